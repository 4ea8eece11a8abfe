/*
 * Reads UTF-8 XML in one pass that records where things stand as byte offsets instead of building
 * a tree. The TLeituraXML constructor passes over a byte-order mark and an XML declaration, then
 * Analise walks the bytes, appending elements in document order and feeding text and tags to the
 * callbacks and to the TCanonizador objects at work. TDocumentoXML runs that pass over bytes it
 * owns, takes the tables and answers lookups from them; the offsets hold only for those bytes.
 * Malformed text is thrown inside the pass as TFalhaXML and leaves the constructor as
 * EVUVuDFeException with a line number.
 */
#include "DFeXml.h"

#include "DFeException.h"
#include "DFeLimites.h"

#include <libxml/parser.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace tavoren::dfe {

namespace {

constexpr const char* kDsig = "http://www.w3.org/2000/09/xmldsig#";
constexpr const char* kXmlNs = "http://www.w3.org/XML/1998/namespace";
constexpr const char* kXmlnsNs = "http://www.w3.org/2000/xmlns/";

// libxml2's global set-up must be done before threads use the parser; the once-flag lets
// concurrent first callers wait until it has finished.
void IniciarLibxml()
{
    static std::once_flag feito;
    std::call_once(feito, [] { xmlInitParser(); });
}

// ASCII letters only, whatever the locale: bytes of a multi-byte UTF-8 character pass through
// unchanged, so folding cannot damage one.
char Maiuscula(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

bool IgualSemCaixa(QByteArrayView a, QByteArrayView b)
{
    // Lengths can be compared first because the folding replaces one byte by one byte.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (Maiuscula(a[i]) != Maiuscula(b[i]))
            return false;
    }
    return true;
}

// What follows the last ':', so "ds:Signature" gives "Signature"; a name without ':' comes back
// whole. The result is a view into the caller's bytes.
QByteArrayView Local(QByteArrayView nome)
{
    const qsizetype p = nome.lastIndexOf(':');
    return p < 0 ? nome : nome.sliced(p + 1);
}

// Enough for a value that will stand between double quotes, which is how ArvoreLibxml writes the
// namespace declarations.
QByteArray Escapado(QByteArrayView valor)
{
    QByteArray r;
    for (const char c : valor) {
        switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '"': r += "&quot;"; break;
        default: r += c;
        }
    }
    return r;
}

// Inclusive canonical XML 1.0 (without comments) of one element, written from its events.
class TCanonizador {
public:
    // The sink is kept by reference and called until the apex closes, so it has to outlive this
    // object; the inherited context is moved in and owned.
    TCanonizador(const TSaidaCanonica& saida, TContextoCanonico herdado)
        : m_saida(saida)
        , m_herdado(std::move(herdado))
    {
        // Depth -1 matches no element's depth, so Fechar does not remove the inherited
        // declarations from the scope.
        for (const auto& [p, uri] : m_herdado.namespaces)
            m_escopo.push_back({p, uri, -1});
    }

    // Elements open in this canonical form, not in the whole text: 0 before the apex opens and
    // again once it has closed, which is the sign Analise uses to drop the object.
    int Profundidade() const { return m_prof; }

    void Abrir(const TInicioElemento& e)
    {
        // The apex (m_prof 0) must take the long way even with a bare tag, since it writes the
        // namespaces and xml: attributes it inherits.
        if (m_prof > 0 && e.nNamespaces == 0 && e.nAtributos == 0) {
            // Most elements: nothing to declare, sort or escape.
            ++m_prof;
            Tag("<", e.prefixo, e.local);
            return;
        }
        AbrirComAtributos(e);
    }

    // The apex, and elements with namespace declarations or attributes.
    void AbrirComAtributos(const TInicioElemento& e)
    {
        // The apex gets d = 0, its children 1. The entries pushed below carry d so that Fechar,
        // which computes the same number, removes exactly those.
        const int d = m_prof++;
        // Copied to owned byte arrays: the views in the event point into buffers that the next tag
        // overwrites, while the scope lasts until the element closes.
        for (int i = 0; i < e.nNamespaces; ++i)
            m_escopo.push_back({e.namespaces[i].prefixo.toByteArray(), e.namespaces[i].uri.toByteArray(), d});

        // The declarations to write: on the apex every namespace in scope; below it those whose value differs
        // from what is in effect in the output (an undeclared default undoes an inherited one with xmlns="").
        std::vector<std::pair<QByteArrayView, QByteArrayView>> declaracoes;
        if (d == 0) {
            // Walked from the innermost declaration out, so the first one found for a prefix is
            // the one in effect and later ones are hidden by it.
            for (auto it = m_escopo.rbegin(); it != m_escopo.rend(); ++it) {
                bool visto = false;
                for (const auto& [p, uri] : declaracoes)
                    visto = visto || p == it->prefixo;
                if (!visto)
                    declaracoes.emplace_back(it->prefixo, it->uri);
            }
            // Done after the search, not during it: an empty default must first hide an outer one.
            // At the apex nothing above it in the output needs undoing, so xmlns="" is not
            // written.
            std::erase_if(declaracoes, [](const auto& decl) { return decl.second.isEmpty(); });
        } else {
            for (int i = 0; i < e.nNamespaces; ++i) {
                const QByteArrayView p = e.namespaces[i].prefixo;
                const QByteArrayView uri = e.namespaces[i].uri;
                const QByteArrayView escrito = Procurar(m_escritos, p);
                // With xmlns="u" already written by the parent, a child's xmlns="u" is dropped,
                // xmlns="v" is written, and xmlns="" is written because "u" has to be undone.
                // Where no default is in effect, xmlns="" is dropped.
                if (uri.isEmpty() ? (p.isEmpty() && !escrito.isEmpty()) : escrito != uri)
                    declaracoes.emplace_back(p, uri);
            }
        }
        // Canonical order of declarations is by prefix; the default one has an empty prefix and
        // therefore comes first.
        std::sort(declaracoes.begin(), declaracoes.end());
        // What was written is tracked apart from what is in scope, since a redundant declaration
        // enters the scope but not the output.
        for (const auto& [p, uri] : declaracoes)
            m_escritos.push_back({p.toByteArray(), uri.toByteArray(), d});

        struct Atributo {
            QByteArrayView uri;
            QByteArrayView local;
            QByteArrayView prefixo;
            QByteArrayView valor;
        };
        std::vector<Atributo> atributos;
        for (int i = 0; i < e.nAtributos; ++i) {
            const TAtributoInicio& a = e.atributos[i];
            atributos.push_back({a.uri, a.local, a.prefixo, a.valor});
        }
        if (d == 0) {
            // The xml: attributes the apex inherits, unless it has its own.
            for (const auto& [nome, valor] : m_herdado.atributosXml) {
                // The element's own value wins: with xml:lang="pt" on the apex, an inherited
                // xml:lang="en" is left out.
                bool proprio = false;
                for (const Atributo& a : atributos)
                    proprio = proprio || (a.uri == kXmlNs && a.local == nome);
                if (!proprio)
                    atributos.push_back({kXmlNs, nome, "xml", valor});
            }
        }
        // Canonical order is by namespace URI, then local name, not by prefix. Attributes without
        // a namespace have an empty URI and come first: x:a, b and c are written as b, c, x:a.
        std::sort(atributos.begin(), atributos.end(), [](const Atributo& a, const Atributo& b) {
            return a.uri != b.uri ? a.uri < b.uri : a.local < b.local;
        });

        // Canonical form fixes the sequence: name, then namespace declarations, then attributes,
        // one space before each and values in double quotes.
        Anexar('<');
        Nome(e.prefixo, e.local);
        for (const auto& [p, uri] : declaracoes) {
            Anexar(" xmlns");
            if (!p.isEmpty()) {
                Anexar(':');
                Anexar(p);
            }
            Anexar("=\"");
            Valor(uri);
            Anexar('"');
        }
        for (const Atributo& a : atributos) {
            Anexar(' ');
            Nome(a.prefixo, a.local);
            Anexar("=\"");
            Valor(a.valor);
            Anexar('"');
        }
        // An empty element gets no "/>": Fechar writes its closing tag, so <a/> becomes <a></a>.
        Anexar(">");
    }

    void Fechar(QByteArrayView local, QByteArrayView prefixo)
    {
        // Lowered before use, which gives back the d the element had when it opened; the entries
        // at the top of both stacks with that depth are its own.
        const int d = --m_prof;
        Tag("</", prefixo, local);
        while (!m_escopo.empty() && m_escopo.back().prof == d)
            m_escopo.pop_back();
        while (!m_escritos.empty() && m_escritos.back().prof == d)
            m_escritos.pop_back();
        // Hands over the last, partly filled block. Without it the end of the canonical form would
        // stay in the buffer.
        if (d == 0)
            Descarregar();
    }

    void Texto(QByteArrayView t) { Escapado(t, false); }

    void Instrucao(QByteArrayView alvo, QByteArrayView dados)
    {
        // The data is written without escaping, as canonical XML has it; line ends were already
        // made LF by the pass.
        Anexar("<?");
        Anexar(alvo);
        if (!dados.isEmpty()) {
            Anexar(' ');
            Anexar(dados);
        }
        Anexar("?>");
    }

private:
    static constexpr qsizetype kBloco = 16384;
    struct Ns {
        QByteArray prefixo;
        QByteArray uri;
        int prof;
    };

    // Searches from the top of the stack, so the innermost value wins. An unknown prefix gives an
    // empty view, the same as one bound to ''.
    static QByteArrayView Procurar(const std::vector<Ns>& pilha, QByteArrayView prefixo)
    {
        for (auto it = pilha.rbegin(); it != pilha.rend(); ++it) {
            if (it->prefixo == prefixo)
                return it->uri;
        }
        return {};
    }

    // The output gathers in a block handed to the sink when full (and at the apex's end). Each piece is written
    // into room made for it at once: most elements are two short tags and a short text.
    char* Reservar(qsizetype n)
    {
        // With 16380 bytes used and 10 asked for, 16390 exceeds 16384: the block goes to the sink
        // and writing restarts at 0. A piece larger than the buffer replaces it, which loses
        // nothing because the flush came first. The caller advances m_usado after writing.
        if (m_usado + n > m_tamanho) {
            Descarregar();
            if (n > m_tamanho) {
                m_buffer = std::make_unique_for_overwrite<char[]>(size_t(n));
                m_tamanho = n;
            }
        }
        return m_buffer.get() + m_usado;
    }

    static char* Copiar(char* destino, QByteArrayView t)
    {
        std::memcpy(destino, t.data(), size_t(t.size()));
        return destino + t.size();
    }

    void Anexar(QByteArrayView t)
    {
        Copiar(Reservar(t.size()), t);
        m_usado += t.size();
    }

    void Anexar(char c)
    {
        *Reservar(1) = c;
        ++m_usado;
    }

    // The tag of an element with nothing to declare: `abertura` ("<" or "</"), the name and '>'.
    void Tag(QByteArrayView abertura, QByteArrayView prefixo, QByteArrayView local)
    {
        // The exact length, since the bytes are then written without further checks: "</", "ds",
        // "X" need 2 + (2 + 1) + 1 + 1 = 7, which is "</ds:X>".
        const qsizetype n = abertura.size() + (prefixo.isEmpty() ? 0 : prefixo.size() + 1) + local.size() + 1;
        char* d = Copiar(Reservar(n), abertura);
        if (!prefixo.isEmpty()) {
            d = Copiar(d, prefixo);
            *d++ = ':';
        }
        *Copiar(d, local) = '>';
        m_usado += n;
    }

    void Descarregar()
    {
        // The sink is not called for an empty block.
        if (m_usado > 0)
            m_saida(m_buffer.get(), int(m_usado));
        m_usado = 0;
    }

    void Nome(QByteArrayView prefixo, QByteArrayView local)
    {
        if (!prefixo.isEmpty()) {
            Anexar(prefixo);
            Anexar(':');
        }
        Anexar(local);
    }

    void Valor(QByteArrayView t) { Escapado(t, true); }

    // Text escaped as canonical XML writes it: in text '&', '<', '>' and CR; in attribute values '&', '<', '"',
    // tab, LF and CR.
    void Escapado(QByteArrayView t, bool atributo)
    {
        // The characters that may be replaced; the others (nearly all) are copied in runs.
        static constexpr std::array<bool, 256> kEspecial = [] {
            std::array<bool, 256> e{};
            for (const char c : {'&', '<', '>', '"', '\t', '\n', '\r'})
                e[uchar(c)] = true;
            return e;
        }();
        // Start of the run not written yet; everything before it is already in the output.
        qsizetype de = 0;
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (!kEspecial[uchar(t[i])])
                continue;
            const char* troca = nullptr;
            switch (t[i]) {
            case '&': troca = "&amp;"; break;
            case '<': troca = "&lt;"; break;
            case '>': troca = atributo ? nullptr : "&gt;"; break;
            case '"': troca = atributo ? "&quot;" : nullptr; break;
            case '\t': troca = atributo ? "&#x9;" : nullptr; break;
            case '\n': troca = atributo ? "&#xA;" : nullptr; break;
            case '\r': troca = "&#xD;"; break;
            default: break;
            }
            // A character that stays as it is here, such as '"' in text, just remains in the run.
            // For the text a"b&c the pieces written are a"b, then &amp;, then c.
            if (!troca)
                continue;
            Anexar(t.sliced(de, i - de));
            Anexar(QByteArrayView(troca));
            de = i + 1;
        }
        Anexar(t.sliced(de));
    }

    const TSaidaCanonica& m_saida;
    TContextoCanonico m_herdado;
    std::vector<Ns> m_escopo;   // namespaces in scope
    std::vector<Ns> m_escritos; // namespaces in effect in the output
    int m_prof = 0;
    std::unique_ptr<char[]> m_buffer = std::make_unique_for_overwrite<char[]>(size_t(kBloco));
    qsizetype m_tamanho = kBloco;
    qsizetype m_usado = 0;
};

} // namespace

// Finds attributes without a prefix only. An attribute present with an empty value gives an empty
// array, an absent one gives nullopt.
std::optional<QByteArray> TInicioElemento::Atributo(QByteArrayView nome) const
{
    for (int i = 0; i < nAtributos; ++i) {
        if (atributos[i].prefixo.isEmpty() && atributos[i].local == nome)
            return atributos[i].valor.toByteArray();
    }
    return std::nullopt;
}

bool TInicioElemento::Nomeado(QByteArrayView nome) const
{
    // Asked of every element: names of another length leave at once.
    const qsizetype resto = nome.size() - local.size();
    // For "ds:Signature" (12 bytes) against local "Signature" (9), resto is 3: nome[2] must be ':'
    // and the last 9 bytes must match.
    if (resto < 0 || (resto > 0 && nome[resto - 1] != ':') || nome.sliced(resto) != local)
        return false;
    // A name asked for without a prefix matches the element whatever its prefix is; with one, the
    // prefix must be the same as written.
    return resto == 0 || prefixo == nome.first(resto - 1);
}

// ---- the pass -------------------------------------------------------------------------------------------------

namespace {

// Where the text stops being well-formed, and why.
struct TFalhaXML {
    // Byte offset into the text read; the constructor of TLeituraXML turns it into a line number.
    qsizetype onde;
    QString motivo;
};

// Bytes by what they may be. Most of a fiscal document is ASCII names and values, classified by one lookup.
enum : uchar {
    kTexto = 1,      // continues a run of text as it is
    kValor = 2,      // continues a run of an attribute value as it is
    kInicioNome = 4, // starts a name
    kNome = 8,       // continues one
    kBranco = 16,
};
constexpr std::array<uchar, 256> kClasses = [] {
    std::array<uchar, 256> t{};
    for (int c = 0x20; c < 0x80; ++c)
        t[size_t(c)] = kTexto | kValor;
    // ']' ends the fast run so that Ler can look for "]]>"; '<' and '&' end it because they begin
    // markup and references. '>' alone is ordinary text.
    for (const char c : {'<', '&', ']'})
        t[uchar(c)] &= uchar(~kTexto);
    // Both quotes leave the run: one of them ends the value, and LerValor takes the other as an
    // ordinary character.
    for (const char c : {'<', '&', '"', '\''})
        t[uchar(c)] &= uchar(~kValor);
    // Tab and LF are plain text but not plain value bytes, since in a value they turn into spaces.
    // CR is in neither class because it must be rewritten in both places.
    t['\t'] |= kTexto;
    t['\n'] |= kTexto;
    for (int c = 'a'; c <= 'z'; ++c)
        t[size_t(c)] |= kInicioNome | kNome;
    for (int c = 'A'; c <= 'Z'; ++c)
        t[size_t(c)] |= kInicioNome | kNome;
    // ':' is in neither name class, so LerNome stops at it and can note its place.
    t['_'] |= kInicioNome | kNome;
    for (int c = '0'; c <= '9'; ++c)
        t[size_t(c)] |= kNome;
    t['.'] |= kNome;
    t['-'] |= kNome;
    for (const char c : {' ', '\t', '\n', '\r'})
        t[uchar(c)] |= kBranco;
    return t;
}();

// XML 1.0 (fifth edition): the characters a document may hold, and those that start and continue a name.
bool EhCaractere(char32_t c)
{
    // Leaves out the control characters other than tab, LF and CR, the surrogates, U+FFFE, U+FFFF
    // and what lies past U+10FFFF.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

bool IniciaNome(char32_t c)
{
    // ':' is absent although XML lets a name start with it: LerNome deals with it separately.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 0xC0 && c <= 0xD6) ||
           (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
           (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
           (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool ContinuaNome(char32_t c)
{
    return IniciaNome(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

void AnexarUtf8(std::string& destino, char32_t c)
{
    // Expects a value EhCaractere has accepted. For U+00E7 the second branch gives 0xC0 | 3 = 0xC3
    // and 0x80 | 0x27 = 0xA7.
    if (c < 0x80) {
        destino += char(c);
    } else if (c < 0x800) {
        destino += char(0xC0 | (c >> 6));
        destino += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        destino += char(0xE0 | (c >> 12));
        destino += char(0x80 | ((c >> 6) & 0x3F));
        destino += char(0x80 | (c & 0x3F));
    } else {
        destino += char(0xF0 | (c >> 18));
        destino += char(0x80 | ((c >> 12) & 0x3F));
        destino += char(0x80 | ((c >> 6) & 0x3F));
        destino += char(0x80 | (c & 0x3F));
    }
}

// Past this many elements open, a text is refused (libxml2's limit, which answers and documents were read with).
constexpr int kProfundidadeMaxima = 256;
// In bytes, not characters, and counting the prefix and its ':'.
constexpr qsizetype kNomeMaximo = 50000;
constexpr qsizetype kValorMaximo = 10000000;

} // namespace

// The state of one pass, alive only while the constructor of TLeituraXML runs. Ler drives it; the
// other methods read at `p` and leave it after what they consumed. Failures are thrown, so callers
// do not check results.
struct TLeituraXML::Analise {
    TLeituraXML* leitura = nullptr;
    const Opcoes* opcoes = nullptr;
    const char* s = nullptr; // the text read
    qsizetype n = 0;
    qsizetype p = 0; // where the pass stands
    // Starts at 1 so that elements have depth 1 or more, while the context given in the options is
    // stored with depth 0 and is not removed when an element closes.
    int profundidade = 1; // elements open, counting the text's own top
    std::vector<int> abertos; // the elements open, by index

    // What the elements below inherit: namespaces and xml: attributes in scope, by depth. A namespace's place in
    // TLeituraXML::Uris() is found when an element first stands in it.
    struct Herdado {
        QByteArray nome;
        QByteArray valor;
        int prof;
        // -2 means not looked up yet; IndiceUri replaces it by the index.
        int uri = -2;
    };
    // Used as a stack: inner declarations come after outer ones, lookups go from the back, and
    // Fechar removes the entries of the depth it closes.
    std::vector<Herdado> namespaces;
    std::vector<Herdado> atributosXml;
    size_t nsHerdados = 0; // of `namespaces`, those in scope around the element being opened
    struct Ativo {
        std::unique_ptr<TCanonizador> canonizador;
        int pulando = -1; // depth of an enveloped signature being left out
    };
    std::vector<Ativo> ativos;
    qsizetype usadoTextos = 0; // of leitura->m_textos

    // An opening tag being read: its attributes and declarations, values decoded into `valores` when they are
    // not the bytes as they stand.
    struct Lido {
        qsizetype nome;
        int tamanho;
        int prefixo; // length of the prefix, 0 when none
        // An offset into the text or, when `decodificado`, into `valores`. It is not a pointer
        // because `valores` may move while later attributes of the tag are added.
        qsizetype valor;
        qsizetype tamanhoValor;
        bool decodificado; // the value is in `valores`, not in the text
    };
    // This and the three buffers after it are emptied and used again for the next tag, which keeps
    // their capacity; views into them last only until then.
    std::vector<Lido> lidos;
    std::string valores;
    std::vector<TNamespaceXML> declarados;
    std::vector<TAtributoInicio> atributos;

    [[noreturn]] void Falhar(qsizetype onde, const QString& motivo) const { throw TFalhaXML{onde, motivo}; }

    QByteArrayView Bytes(qsizetype de, qsizetype tamanho) const { return QByteArrayView(s + de, tamanho); }

    // The character at `de` (UTF-8, not ASCII), its length in `tamanho`; a text that is not UTF-8, or a character
    // XML does not allow, fails.
    char32_t Caractere(qsizetype de, int& tamanho) const
    {
        const uchar c = uchar(s[de]);
        char32_t v = 0;
        char32_t minimo = 0;
        // Lead bytes start at C2 because C0 and C1 could only begin an overlong form of an ASCII
        // character.
        if (c >= 0xC2 && c <= 0xDF) {
            tamanho = 2;
            v = c & 0x1F;
            minimo = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            tamanho = 3;
            v = c & 0x0F;
            minimo = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            tamanho = 4;
            v = c & 0x07;
            minimo = 0x10000;
        } else {
            Falhar(de, QStringLiteral("o texto não é UTF-8 válido"));
        }
        // Checked before the continuation bytes are read, so a character cut off at the end of the
        // text does not read past it.
        if (de + tamanho > n)
            Falhar(de, QStringLiteral("o texto não é UTF-8 válido"));
        for (int i = 1; i < tamanho; ++i) {
            const uchar k = uchar(s[de + i]);
            if ((k & 0xC0) != 0x80)
                Falhar(de, QStringLiteral("o texto não é UTF-8 válido"));
            v = (v << 6) | (k & 0x3F);
        }
        // Refuses a value written with more bytes than it needs: E0 80 AF decodes to 0x2F, below
        // the 0x800 that three bytes must reach.
        if (v < minimo)
            Falhar(de, QStringLiteral("o texto não é UTF-8 válido"));
        // Also catches what the byte patterns let through: ED A0 80 decodes to the surrogate
        // U+D800, and F4 90 80 80 to U+110000.
        if (!EhCaractere(v))
            Falhar(de, QStringLiteral("caractere não permitido em XML (U+%1)").arg(uint(v), 4, 16, QLatin1Char('0')));
        return v;
    }

    // A byte that is neither ASCII text nor the start of a character: a control character, or not UTF-8.
    [[noreturn]] void FalharByte(qsizetype de) const
    {
        const uchar c = uchar(s[de]);
        if (c < 0x20)
            Falhar(de, QStringLiteral("caractere não permitido em XML (U+%1)").arg(uint(c), 4, 16, QLatin1Char('0')));
        int t = 0;
        // Expected to throw with the more exact reason; the Falhar after it keeps the promise that
        // this method does not return.
        Caractere(de, t);
        Falhar(de, QStringLiteral("o texto não é UTF-8 válido"));
    }

    // The length of the character at `de` in a comment, CDATA section or instruction (any that XML allows).
    int TamanhoCaractere(qsizetype de) const
    {
        const uchar c = uchar(s[de]);
        if (c >= 0x80) {
            int t = 0;
            Caractere(de, t);
            return t;
        }
        // Tab, LF and CR pass with length 1. A caller that must turn CR into LF tests for it
        // before calling.
        if (c < 0x20 && !(kClasses[c] & kBranco))
            FalharByte(de);
        return 1;
    }

    void EsperarFim(qsizetype faltam, const char* oque) const
    {
        // Placed at the end of the text, so the message gives its last line. Callers use this
        // before looking at s[p] and the bytes after it.
        if (p + faltam > n)
            Falhar(n, QStringLiteral("o texto termina dentro de %1").arg(QString::fromUtf8(oque)));
    }

    bool PularBrancos()
    {
        const qsizetype de = p;
        qsizetype q = p;
        while (q < n && (kClasses[uchar(s[q])] & kBranco))
            ++q;
        p = q;
        // Tells whether there was a blank, which Abertura needs: one is required before an
        // attribute but optional around '='.
        return q > de;
    }

    // An XML Name at p; its length is returned, and the place of its first ':' (-1 when none) put in
    // `doisPontos`.
    int LerNome(qsizetype& doisPontos)
    {
        const qsizetype de = p;
        qsizetype q = p;
        doisPontos = -1;
        // The first character has its own test, as digits, '-' and '.' continue a name but do not
        // start it. ':' and non-ASCII bytes are left for the loop to judge.
        if (q < n && (kClasses[uchar(s[q])] & kInicioNome))
            ++q;
        else if (q >= n || (uchar(s[q]) < 0x80 && s[q] != ':'))
            Falhar(q, QStringLiteral("nome esperado"));
        for (;;) {
            // Names are ASCII letters nearly always: one lookup a byte.
            while (q < n && (kClasses[uchar(s[q])] & kNome))
                ++q;
            if (q >= n)
                break;
            const uchar c = uchar(s[q]);
            if (c == ':') {
                // Only the first ':' is kept: "a:b:c" is later split into prefix "a" and local
                // part "b:c".
                if (doisPontos < 0)
                    doisPontos = q;
                ++q;
                continue;
            }
            if (c < 0x80)
                break;
            int t = 0;
            const char32_t v = Caractere(q, t);
            // At the first position the stricter test applies. A character that fails it leaves q
            // at `de`, which the check after the loop reports as a missing name.
            if (!(q == de ? IniciaNome(v) : ContinuaNome(v)))
                break;
            q += t;
        }
        p = q;
        if (p == de)
            Falhar(p, QStringLiteral("nome esperado"));
        if (p - de > kNomeMaximo)
            Falhar(de, QStringLiteral("nome longo demais"));
        return int(p - de);
    }

    int LerNome()
    {
        qsizetype doisPontos = -1;
        return LerNome(doisPontos);
    }

    // The prefix of a qualified name, read up to its first ':' (at `doisPontos`), when a local part follows. A
    // name that is no QName (":a", "a:", "a:1") is taken whole, without prefix, in no namespace: groups cut out
    // of a larger text, whose declarations stayed behind, are read as they stand.
    int Prefixo(qsizetype de, int tamanho, qsizetype doisPontos) const
    {
        // Rules out no colon (-1), one at the start (":a") and one at the end ("a:"). For "ds:Id"
        // read at 10 the colon stands at 12 and the prefix length is 12 - 10 = 2.
        if (doisPontos <= de || doisPontos + 1 >= de + tamanho)
            return 0;
        const uchar c = uchar(s[doisPontos + 1]);
        if (c < 0x80)
            return (kClasses[c] & kInicioNome) ? int(doisPontos - de) : 0;
        int t = 0;
        return IniciaNome(Caractere(doisPontos + 1, t)) ? int(doisPontos - de) : 0;
    }

    // At '&': the character it stands for, appended to `destino`; the pass goes past the ';'.
    void Referencia(std::string& destino)
    {
        // The '&' is stepped over, but its place is kept so that failures here point at the start
        // of the reference.
        const qsizetype de = p++;
        if (p < n && s[p] == '#') {
            ++p;
            const bool hexa = p < n && s[p] == 'x';
            if (hexa)
                ++p;
            char32_t v = 0;
            const qsizetype digitos = p;
            while (p < n && s[p] != ';') {
                const char c = s[p];
                int d = -1;
                if (c >= '0' && c <= '9')
                    d = c - '0';
                else if (hexa && c >= 'a' && c <= 'f')
                    d = c - 'a' + 10;
                else if (hexa && c >= 'A' && c <= 'F')
                    d = c - 'A' + 10;
                if (d < 0)
                    Falhar(de, QStringLiteral("referência de caractere inválida"));
                // Held at 0x110000, just past the last character, so a long row of digits cannot
                // wrap round to a valid value. For &#x41; it goes 4, then 4 * 16 + 1 = 65, which
                // is 'A'.
                v = std::min<char32_t>(v * (hexa ? 16 : 10) + char32_t(d), 0x110000);
                ++p;
            }
            // Covers a reference with no end, one without digits (&#; or &#x;) and a number that
            // is no XML character, such as &#0;.
            if (p >= n || p == digitos || !EhCaractere(v))
                Falhar(de, QStringLiteral("referência de caractere inválida"));
            ++p;
            AnexarUtf8(destino, v);
            return;
        }
        const int t = p < n ? LerNome() : 0;
        if (p >= n || s[p] != ';')
            Falhar(de, QStringLiteral("'&' fora de uma referência"));
        const QByteArrayView nome = Bytes(p - t, t);
        ++p;
        // The five entities XML defines by itself. Others would need a DTD, which is not read, so
        // they fail below.
        static constexpr std::pair<const char*, char> kPredefinidas[] = {
            {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
        for (const auto& [e, c] : kPredefinidas) {
            if (nome == e) {
                destino += c;
                return;
            }
        }
        Falhar(de, QStringLiteral("entidade não definida: &%1;").arg(QString::fromUtf8(nome)));
    }

    // A quoted attribute value at p, decoded (references, and blanks made spaces as XML reads a value).
    void LerValor(Lido& l)
    {
        const char aspas = p < n ? s[p] : '\0';
        if (aspas != '"' && aspas != '\'')
            Falhar(p, QStringLiteral("valor de atributo sem aspas"));
        const qsizetype de = ++p;
        // Tries the usual case first: if the run ends at the closing quote, the value is a slice
        // of the text and nothing is copied.
        while (p < n && (kClasses[uchar(s[p])] & kValor))
            ++p;
        if (p < n && s[p] == aspas) {
            l.valor = de;
            l.tamanhoValor = p - de;
            l.decodificado = false;
            ++p;
            return;
        }
        // The value needs rewriting, or is not plain ASCII: it is gathered after the values
        // already decoded for this tag, beginning with the run just scanned.
        l.valor = qsizetype(valores.size());
        l.decodificado = true;
        valores.append(s + de, size_t(p - de));
        for (;;) {
            if (p >= n)
                Falhar(de, QStringLiteral("valor de atributo sem fim"));
            const char c = s[p];
            if (c == aspas) {
                ++p;
                break;
            }
            if (kClasses[uchar(c)] & kValor) {
                const qsizetype run = p;
                while (p < n && (kClasses[uchar(s[p])] & kValor))
                    ++p;
                valores.append(s + run, size_t(p - run));
            } else if (c == '"' || c == '\'') {
                valores += c;
                ++p;
            } else if (c == '<') {
                Falhar(p, QStringLiteral("'<' em valor de atributo"));
            } else if (c == '&') {
                // The decoded character goes in directly, without the blank handling below: &#xA;
                // stays an LF, while a line break typed in the value becomes a space.
                Referencia(valores);
            } else if (c == '\t' || c == '\n') {
                valores += ' ';
                ++p;
            } else if (c == '\r') {
                valores += ' ';
                // CR LF counts as one line end and gives one space, not two.
                p += p + 1 < n && s[p + 1] == '\n' ? 2 : 1;
            } else if (uchar(c) >= 0x80) {
                int t = 0;
                Caractere(p, t);
                valores.append(s + p, size_t(t));
                p += t;
            } else {
                FalharByte(p);
            }
        }
        l.tamanhoValor = qsizetype(valores.size()) - l.valor;
        if (l.tamanhoValor > kValorMaximo)
            Falhar(de, QStringLiteral("valor de atributo longo demais"));
    }

    QByteArrayView Valor(const Lido& l) const
    {
        // The view lasts until `valores` changes, that is, until the next tag is read; what must
        // live longer is copied.
        return l.decodificado ? QByteArrayView(valores.data() + l.valor, l.tamanhoValor) : Bytes(l.valor, l.tamanhoValor);
    }

    // The namespace a prefix stands for where the pass is ('' for the default); none when not declared.
    Herdado* Namespace(QByteArrayView prefixo)
    {
        // Most elements ask for the default namespace: lengths compared first.
        for (auto it = namespaces.rbegin(); it != namespaces.rend(); ++it) {
            if (it->nome.size() == prefixo.size() &&
                (prefixo.isEmpty() || std::memcmp(it->nome.constData(), prefixo.data(), size_t(prefixo.size())) == 0))
                return &*it;
        }
        return nullptr;
    }

    int IndiceUri(Herdado& ns)
    {
        // Looked up once per declaration and remembered, so the elements under it do not search
        // the list again. Equal URIs share one place, whatever their prefixes.
        if (ns.uri == -2) {
            auto& uris = leitura->m_uris;
            ns.uri = int(std::find(uris.begin(), uris.end(), ns.valor) - uris.begin());
            if (ns.uri == int(uris.size()))
                uris.push_back(ns.valor);
        }
        return ns.uri;
    }

    // ---- the grammar ----

    void Ler(qsizetype inicio)
    {
        // No single root is required: several elements may stand side by side at the top, each
        // with parent -1, and an empty text simply gives no elements.
        p = inicio;
        std::string referencia;
        while (p < n) {
            // A run of text: passed on as it stands, up to markup, a reference or a CR. (The place is kept in a
            // local: a member would be written back on every byte.)
            const qsizetype de = p;
            qsizetype q = p;
            while (q < n) {
                const uchar c = uchar(s[q]);
                if (kClasses[c] & kTexto) {
                    ++q;
                } else if (c == ']') {
                    if (q + 2 < n && s[q + 1] == ']' && s[q + 2] == '>')
                        Falhar(q, QStringLiteral("']]>' fora de uma seção CDATA"));
                    ++q;
                } else if (c >= 0x80) {
                    int t = 0;
                    Caractere(q, t);
                    q += t;
                } else {
                    break;
                }
            }
            p = q;
            if (p > de)
                Texto(Bytes(de, p - de));
            if (p >= n)
                break;
            const char c = s[p];
            if (c == '<') {
                Marcacao();
            } else if (c == '&') {
                // The decoded character is handed on as a piece of its own, so "a&lt;b" reaches
                // Texto as "a", "<" and "b". Receivers must join the pieces.
                referencia.clear();
                Referencia(referencia);
                Texto(QByteArrayView(referencia.data(), qsizetype(referencia.size())));
            } else if (c == '\r') {
                // A line ends in LF, whatever it was written with.
                Texto("\n");
                p += p + 1 < n && s[p + 1] == '\n' ? 2 : 1;
            } else {
                FalharByte(p);
            }
        }
        // `onde` is the end of the text, but the element named is the innermost one left open.
        if (!abertos.empty()) {
            const TElementoXML& e = leitura->m_elementos[size_t(abertos.back())];
            Falhar(n, QStringLiteral("o texto termina com <%1> aberto").arg(QString::fromUtf8(Bytes(e.inicio + 1, e.tamanhoNome))));
        }
    }

    void Marcacao()
    {
        EsperarFim(2, "uma marcação");
        const char c = s[p + 1];
        if (c == '/')
            Fechamento();
        else if (c == '?')
            Instrucao();
        else if (c == '!')
            ComentarioOuCData();
        else
            Abertura();
    }

    void ComentarioOuCData()
    {
        const qsizetype de = p;
        const QByteArrayView resto = Bytes(p, n - p);
        if (resto.startsWith("<!--")) {
            p += 4;
            for (;;) {
                EsperarFim(3, "um comentário");
                const uchar c = uchar(s[p]);
                if (c == '-' && s[p + 1] == '-') {
                    // XML forbids "--" inside a comment, so the two hyphens must be the start of
                    // "-->". The comment itself is dropped.
                    if (s[p + 2] != '>')
                        Falhar(p, QStringLiteral("'--' dentro de um comentário"));
                    p += 3;
                    return;
                }
                p += TamanhoCaractere(p);
            }
        }
        if (resto.startsWith("<![CDATA[")) {
            p += 9;
            // Start of the piece not yet handed on. For a, CR LF, b the section yields "a", "\n"
            // and "b"; markup characters inside it are plain text.
            qsizetype trecho = p;
            for (;;) {
                EsperarFim(3, "uma seção CDATA");
                const uchar c = uchar(s[p]);
                if (c == ']' && s[p + 1] == ']' && s[p + 2] == '>') {
                    if (p > trecho)
                        Texto(Bytes(trecho, p - trecho));
                    p += 3;
                    return;
                }
                if (c == '\r') {
                    if (p > trecho)
                        Texto(Bytes(trecho, p - trecho));
                    Texto("\n");
                    // Reading s[p + 1] stays inside the text because EsperarFim has just made sure
                    // of three bytes.
                    p += s[p + 1] == '\n' ? 2 : 1;
                    trecho = p;
                } else {
                    p += TamanhoCaractere(p);
                }
            }
        }
        Falhar(de, QStringLiteral("marcação '<!' desconhecida")); // a DOCTYPE is named where the text is refused
    }

    void Instrucao()
    {
        const qsizetype de = p;
        p += 2;
        const int t = LerNome();
        const QByteArrayView alvo = Bytes(p - t, t);
        // Setting bit 0x20 makes ASCII letters lower case, so "XML" and "Xml" are refused too. A
        // declaration at the start of the text was passed over before the pass began.
        if (alvo.size() == 3 && (alvo[0] | 0x20) == 'x' && (alvo[1] | 0x20) == 'm' && (alvo[2] | 0x20) == 'l')
            Falhar(de, QStringLiteral("declaração XML fora do início do texto"));
        // Collected in a copy since CR and CR LF have to become LF. The blanks between target and
        // data are not part of it.
        std::string dados;
        if (!(p + 1 < n && s[p] == '?' && s[p + 1] == '>')) {
            if (!PularBrancos())
                Falhar(p, QStringLiteral("instrução de processamento malformada"));
            for (;;) {
                EsperarFim(2, "uma instrução de processamento");
                const uchar c = uchar(s[p]);
                if (c == '?' && s[p + 1] == '>')
                    break;
                if (c == '\r') {
                    dados += '\n';
                    p += s[p + 1] == '\n' ? 2 : 1;
                } else {
                    const int k = TamanhoCaractere(p);
                    dados.append(s + p, size_t(k));
                    p += k;
                }
            }
        }
        p += 2;
        // Canonical forms are the only receivers, so an instruction outside their elements, or
        // inside a signature being left out, goes nowhere.
        for (Ativo& ativo : ativos) {
            if (ativo.pulando < 0)
                ativo.canonizador->Instrucao(alvo, QByteArrayView(dados.data(), qsizetype(dados.size())));
        }
    }

    void Abertura()
    {
        const qsizetype inicio = p++;
        // Opening the 256th nested element finds `profundidade` at 256 and passes; the 257th finds
        // 257 and fails.
        if (profundidade > kProfundidadeMaxima)
            Falhar(inicio, QStringLiteral("elementos aninhados além de %1 níveis").arg(kProfundidadeMaxima));
        qsizetype doisPontos = -1;
        const int tamanhoNome = LerNome(doisPontos);
        const int prefixo = Prefixo(inicio + 1, tamanhoNome, doisPontos);
        lidos.clear();
        valores.clear();
        for (;;) {
            const bool branco = PularBrancos();
            EsperarFim(1, "uma tag");
            // EsperarFim has made sure there is a byte here. '/' ends the loop too, and the '>'
            // after it is checked below.
            if (s[p] == '>' || s[p] == '/')
                break;
            if (!branco)
                Falhar(p, QStringLiteral("espaço esperado antes do atributo"));
            Lido& l = lidos.emplace_back();
            l.nome = p;
            l.tamanho = LerNome(doisPontos);
            l.prefixo = Prefixo(l.nome, l.tamanho, doisPontos);
            PularBrancos();
            if (p >= n || s[p] != '=')
                Falhar(p, QStringLiteral("'=' esperado depois do atributo"));
            ++p;
            PularBrancos();
            LerValor(l);
        }
        bool vazio = false;
        if (s[p] == '/') {
            if (p + 1 >= n || s[p + 1] != '>')
                Falhar(p, QStringLiteral("'>' esperado"));
            vazio = true;
            ++p;
        }
        // `p` must be past the '>' before Abrir, which records it as the end of the opening tag.
        ++p;
        Abrir(inicio, tamanhoNome, prefixo);
        // Opened and closed as two events, so <a/> reaches the canonical forms as <a></a> does.
        if (vazio)
            Fechar();
    }

    // The names, namespaces and values of the opening tag read, checked and handed on.
    void Abrir(qsizetype inicio, int tamanhoNome, int tamanhoPrefixo)
    {
        // Read before the increase; Fechar reads it after the decrease, so both see the same
        // number for one element.
        const int prof = profundidade++;
        declarados.clear();
        atributos.clear();
        // Declarations first: they apply to the element's own name and attributes.
        for (const Lido& l : lidos) {
            const QByteArrayView nome = Bytes(l.nome, l.tamanho);
            const bool padrao = nome == "xmlns";
            if (!padrao && !(l.prefixo == 5 && nome.startsWith("xmlns")))
                continue;
            // 6 is the length of "xmlns:", which leaves "ds" of "xmlns:ds". The default
            // declaration is stored under an empty prefix.
            const QByteArrayView prefixo = padrao ? QByteArrayView("") : nome.sliced(6);
            const QByteArrayView uri = Valor(l);
            // What cannot be declared is passed over, as libxml2 does (the text is read, the namespace not
            // bound): the xml prefix and namespace, which are always bound, the xmlns ones, and a prefix undone.
            if (prefixo == "xml" || uri == kXmlNs || uri == kXmlnsNs || prefixo == "xmlns" || (uri.isEmpty() && !padrao))
                continue;
            for (const TNamespaceXML& d : declarados) {
                if (d.prefixo == prefixo)
                    Falhar(l.nome, QStringLiteral("namespace declarado duas vezes: %1").arg(QString::fromUtf8(nome)));
            }
            declarados.push_back({prefixo, uri});
        }
        // Noted before the element's own declarations are pushed, so Contexto can tell inherited
        // ones from those the element brings itself.
        nsHerdados = namespaces.size();
        for (const TNamespaceXML& d : declarados)
            namespaces.push_back({d.prefixo.toByteArray(), d.uri.toByteArray(), prof});
        for (const Lido& l : lidos) {
            const QByteArrayView nome = Bytes(l.nome, l.tamanho);
            if (nome == "xmlns" || (l.prefixo == 5 && nome.startsWith("xmlns")))
                continue;
            TAtributoInicio& a = atributos.emplace_back();
            a.prefixo = nome.first(l.prefixo);
            a.local = nome.sliced(l.prefixo > 0 ? l.prefixo + 1 : 0);
            a.valor = Valor(l);
            // An attribute without a prefix is in no namespace: the default declaration does not
            // apply to it, unlike to the element's name below.
            if (l.prefixo > 0) {
                if (a.prefixo == "xml") {
                    a.uri = kXmlNs;
                } else {
                    const Herdado* ns = Namespace(a.prefixo);
                    if (ns)
                        a.uri = ns->valor; // an undeclared prefix leaves it in no namespace
                }
            }
            // Compares the new attribute with the ones before it, so the work grows with the
            // square of their number.
            for (size_t j = 0; j + 1 < atributos.size(); ++j) {
                const TAtributoInicio& b = atributos[j];
                if (b.local == a.local && b.prefixo == a.prefixo)
                    Falhar(l.nome, QStringLiteral("atributo repetido: %1").arg(QString::fromUtf8(nome)));
            }
        }

        const QByteArrayView nome = Bytes(inicio + 1, tamanhoNome);
        const QByteArrayView prefixo = nome.first(tamanhoPrefixo);
        const bool xml = tamanhoPrefixo == 3 && prefixo == "xml";
        // Taken after the pushes above, since it points into `namespaces` and growth of the vector
        // would invalidate it.
        Herdado* ns = xml ? nullptr : Namespace(prefixo); // none for an undeclared prefix
        if (ns && ns->valor.isEmpty())
            ns = nullptr; // xmlns="": in no namespace

        auto& lista = leitura->m_elementos;
        const int indice = int(lista.size());
        // Filled where it stands: a copy of a struct being written stalls the processor on every element.
        TElementoXML& e = lista.emplace_back();
        e.pai = abertos.empty() ? -1 : abertos.back();
        e.inicio = inicio;
        e.fimAbertura = p;
        e.tamanhoNome = tamanhoNome;
        e.tamanhoPrefixo = tamanhoPrefixo;
        // Stands for "no descendants" until Fechar knows the real last one.
        e.ultimoDescendente = indice;
        QByteArrayView uri;
        if (ns) {
            e.uri = IndiceUri(*ns);
            uri = ns->valor;
        } else if (xml) {
            // The xml prefix needs no declaration and is not in `namespaces`, so a temporary entry
            // serves to find its place in the URI list.
            Herdado sempre{"xml", kXmlNs, prof};
            e.uri = IndiceUri(sempre);
            uri = kXmlNs;
        }
        // Holds views and pointers into this pass's buffers, good only during the calls below. The
        // context is given as a function because building it costs a walk that few elements need.
        const TInicioElemento abertura{indice,
                                       e.pai,
                                       nome.sliced(tamanhoPrefixo > 0 ? tamanhoPrefixo + 1 : 0),
                                       prefixo,
                                       uri,
                                       int(declarados.size()),
                                       declarados.data(),
                                       int(atributos.size()),
                                       atributos.data(),
                                       [](const void* analise) { return static_cast<const Analise*>(analise)->Contexto(); },
                                       this};
        if (opcoes->valores) {
            auto& guardados = leitura->m_atributos;
            // Declarations are stored first and under their written names ("xmlns", "xmlns:ds"),
            // so AtributoBruto finds them like other attributes.
            e.primeiroAtributo = int(guardados.size());
            for (const TNamespaceXML& d : declarados)
                guardados.push_back({d.prefixo.isEmpty() ? QByteArray("xmlns") : "xmlns:" + d.prefixo.toByteArray(), d.uri.toByteArray()});
            for (const TAtributoInicio& a : atributos) {
                guardados.push_back({a.prefixo.isEmpty() ? a.local.toByteArray() : a.prefixo.toByteArray() + ':' + a.local.toByteArray(),
                                a.valor.toByteArray()});
            }
            e.nAtributos = int(guardados.size()) - e.primeiroAtributo;
            // The element's text is the range from here to the point reached at its closing,
            // descendants included: in <a>x<b>y</b>z</a>, a has 0 to 3 and b has 1 to 2.
            e.texto = e.fimTexto = usadoTextos;
        }
        abertos.push_back(indice);

        for (Ativo& ativo : ativos) {
            if (ativo.pulando >= 0)
                continue;
            // Depth 1 means that only the apex is open, so this concerns a Signature directly
            // under it; deeper ones are written. The depth kept in `pulando` lets Fechar see where
            // the omission ends.
            if (opcoes->semAssinaturaFilha && ativo.canonizador->Profundidade() == 1 && abertura.local == "Signature" &&
                abertura.uri == kDsig)
                ativo.pulando = prof;
            else
                ativo.canonizador->Abrir(abertura);
        }
        // Comes after the loop above so that the new canonical form does not receive its own apex
        // twice. Elements may nest here: an outer form goes on alongside the inner one.
        if (opcoes->canonicalizar) {
            if (const TSaidaCanonica* saida = opcoes->canonicalizar(abertura)) {
                Ativo novo{std::make_unique<TCanonizador>(*saida, abertura.herdado())};
                novo.canonizador->Abrir(abertura);
                ativos.push_back(std::move(novo));
            }
        }
        // Pushed last, after the context may have been taken: that one must hold what the element
        // inherits, not its own xml: attributes.
        for (const TAtributoInicio& a : atributos) {
            if (a.uri == kXmlNs)
                atributosXml.push_back({a.local.toByteArray(), a.valor.toByteArray(), prof});
        }
    }

    void Fechamento()
    {
        const qsizetype inicio = p;
        p += 2;
        if (abertos.empty())
            Falhar(inicio, QStringLiteral("tag de fechamento sem abertura"));
        const TElementoXML& e = leitura->m_elementos[size_t(abertos.back())];
        // Nearly always the name of the element open, which was read and checked at its opening: compared as
        // bytes, and a name that goes on past them is read to say what it is.
        const qsizetype t = e.tamanhoNome;
        const char* esperado = s + e.inicio + 1;
        const char* aqui = s + p;
        // One byte must follow the name, as aqui[t] is read next. That byte is what tells </ab>
        // from </a>.
        bool mesmo = p + t < n;
        for (qsizetype i = 0; mesmo && i < t; ++i)
            mesmo = aqui[i] == esperado[i];
        mesmo = mesmo && (aqui[t] == '>' || (kClasses[uchar(aqui[t])] & kBranco));
        if (!mesmo) {
            const int lido = LerNome();
            Falhar(inicio, QStringLiteral("</%1> fecha <%2>")
                               .arg(QString::fromUtf8(Bytes(inicio + 2, lido)), QString::fromUtf8(Bytes(e.inicio + 1, t))));
        }
        p += t;
        PularBrancos();
        if (p >= n || s[p] != '>')
            Falhar(p, QStringLiteral("'>' esperado"));
        ++p;
        Fechar(inicio);
    }

    // The element open last ends: at p, after its closing tag that starts at `fechamento` (none for `<a/>`).
    void Fechar(qsizetype fechamento = -1)
    {
        // Back to the depth the element had in Abrir, the number its entries in the stacks carry.
        const int prof = --profundidade;
        auto& lista = leitura->m_elementos;
        TElementoXML& e = lista[size_t(abertos.back())];
        abertos.pop_back();
        e.fim = p;
        // For <a>xy</a> at 0 the content lies between 3 and 5 and the element ends at 9. For <a/>
        // both limits are 4, so its content is empty.
        e.inicioFechamento = fechamento < 0 ? e.fimAbertura : fechamento;
        // Elements are appended as they open, so the last one in the list now is the last inside
        // this one, or this one itself.
        e.ultimoDescendente = int(lista.size()) - 1;
        e.fimTexto = usadoTextos;
        const QByteArrayView nome = Bytes(e.inicio + 1, e.tamanhoNome);
        const QByteArrayView prefixo = nome.first(e.tamanhoPrefixo);
        const QByteArrayView local = nome.sliced(e.tamanhoPrefixo > 0 ? e.tamanhoPrefixo + 1 : 0);
        for (auto it = ativos.begin(); it != ativos.end();) {
            // This is the end of the signature left out: writing resumes, but its own closing tag
            // is not written, as its opening was not either.
            if (it->pulando == prof) {
                it->pulando = -1;
            } else if (it->pulando < 0) {
                it->canonizador->Fechar(local, prefixo);
                // The apex has closed and the block has been flushed; the form is complete and
                // takes no more events.
                if (it->canonizador->Profundidade() == 0) {
                    it = ativos.erase(it);
                    continue;
                }
            }
            ++it;
        }
        while (!namespaces.empty() && namespaces.back().prof == prof)
            namespaces.pop_back();
        while (!atributosXml.empty() && atributosXml.back().prof == prof)
            atributosXml.pop_back();
    }

    TContextoCanonico Contexto() const
    {
        TContextoCanonico c;
        // Starts at the last inherited declaration and goes outwards, passing over the element's
        // own. With 5 entries, 3 of them inherited, it visits the indices 2, 1 and 0.
        for (auto it = namespaces.rend() - qsizetype(nsHerdados); it != namespaces.rend(); ++it) {
            bool visto = false;
            for (const auto& [p, u] : c.namespaces)
                visto = visto || p == it->nome;
            if (!visto)
                c.namespaces.emplace_back(it->nome, it->valor);
        }
        // The whole stack is inherited here, since Abrir adds the element's own xml: attributes
        // later.
        for (auto it = atributosXml.rbegin(); it != atributosXml.rend(); ++it) {
            bool visto = false;
            for (const auto& [n, v] : c.atributosXml)
                visto = visto || n == it->nome;
            if (!visto)
                c.atributosXml.emplace_back(it->nome, it->valor);
        }
        return c;
    }

    // Text and CDATA alike (the canonical form writes both as text), decoded, in pieces.
    void Texto(QByteArrayView t)
    {
        if (abertos.empty())
            return; // between the elements of the text
        // Forms that are leaving out a signature do not get its text, but `aoTexto` and the stored
        // text do.
        for (Ativo& ativo : ativos) {
            if (ativo.pulando < 0)
                ativo.canonizador->Texto(t);
        }
        if (opcoes->aoTexto)
            opcoes->aoTexto(abertos.back(), t);
        if (opcoes->valores) {
            // Decoded text is never longer than the bytes it came from, which the buffer was sized to.
            QByteArray& textos = leitura->m_textos;
            if (usadoTextos + t.size() > textos.size())
                textos.resize(std::max(2 * textos.size(), usadoTextos + t.size()));
            std::memcpy(textos.data() + usadoTextos, t.data(), size_t(t.size()));
            usadoTextos += t.size();
        }
    }
};

namespace {

// libxml2's tree of a text (read inside an element of its own, as the pass reads it), for its schema validator.
xmlDocPtr ArvoreLibxml(const QByteArray& bytes, qsizetype inicio, const TContextoCanonico& contexto)
{
    IniciarLibxml();
    // The wrapper carries the inherited declarations, so prefixes used in a cut-out group resolve.
    // It also makes one document of a text with several elements at the top.
    QByteArray abertura = "<_";
    for (const auto& [p, uri] : contexto.namespaces)
        abertura += (p.isEmpty() ? QByteArray(" xmlns") : " xmlns:" + p) + "=\"" + Escapado(uri) + '"';
    abertura += '>';
    QByteArray texto;
    texto.reserve(abertura.size() + bytes.size() + 4);
    // Starts at `inicio` because an XML declaration is not allowed inside an element.
    texto.append(abertura).append(bytes.sliced(inicio)).append("</_>");
    // NONET keeps libxml2 from fetching over the network, and the other two flags keep its
    // messages off the error output; failure shows as a null result.
    xmlDocPtr doc = xmlReadMemory(texto.constData(), int(texto.size()), nullptr, "UTF-8",
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
        throw EVUVuDFeException(QStringLiteral("XML inválido: a árvore do texto não pôde ser montada"));
    return doc;
}

} // namespace

TLeituraXML::TLeituraXML(const QByteArray& bytes, const Opcoes& opcoes)
{
    // Each attribute of a tag is checked against the others: refused here before they cost that.
    VerificarAtributosXML(bytes);
    // A byte-order mark and an XML declaration stand only at the start, and are passed over.
    qsizetype inicio = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    qsizetype i = inicio;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    // The byte after "<?xml" is tested so that an instruction such as <?xml-stylesheet ...?> is
    // not taken for the declaration.
    if (bytes.sliced(i).startsWith("<?xml") && i + 5 < bytes.size() &&
        (bytes[i + 5] == ' ' || bytes[i + 5] == '\t' || bytes[i + 5] == '\r' || bytes[i + 5] == '\n' || bytes[i + 5] == '?')) {
        const qsizetype f = bytes.indexOf("?>", i);
        // Without a "?>" the start stays where it was, and the pass then refuses the declaration
        // as malformed.
        if (f > 0)
            inicio = f + 2;
    }

    m_elementos.reserve(size_t(bytes.size() / 16)); // about one element in so many bytes of a fiscal document
    if (opcoes.valores)
        m_textos.resize(bytes.size());
    Analise analise;
    analise.leitura = this;
    analise.opcoes = &opcoes;
    analise.s = bytes.constData();
    analise.n = bytes.size();
    // Depth 0 puts the given context under the elements, which start at 1, so it remains in scope
    // for the whole pass.
    for (const auto& [p, uri] : opcoes.contexto.namespaces)
        analise.namespaces.push_back({p, uri, 0});
    for (const auto& [nome, valor] : opcoes.contexto.atributosXml)
        analise.atributosXml.push_back({nome, valor, 0});
    try {
        analise.Ler(inicio);
    } catch (const TFalhaXML& f) {
        m_elementos.clear();
        m_atributos.clear();
        m_textos.clear();
        // Looked for only once the pass has failed, to give a clearer reason than an unknown "<!"
        // marking.
        if (bytes.contains("<!DOCTYPE"))
            throw EVUVuDFeException(QStringLiteral("XML com declaração DOCTYPE não é aceito."));
        // Counts the line feeds before the failure from the first byte, declaration included: with
        // two of them before it, the line is 3.
        const qsizetype linha = 1 + std::count(bytes.constData(), bytes.constData() + std::min(f.onde, bytes.size()), '\n');
        throw EVUVuDFeException(QStringLiteral("XML inválido: %1 (linha %2)").arg(f.motivo).arg(linha));
    }
    // The buffer was sized to the whole text, tags included; what the decoded text did not use is
    // cut off.
    if (opcoes.valores)
        m_textos.truncate(analise.usadoTextos);
    // Built last, so libxml2 sees only text that this pass has already accepted. The destructor
    // frees the tree unless TomarArvore takes it.
    if (opcoes.arvore)
        m_doc = ArvoreLibxml(bytes, inicio, opcoes.contexto);
}

TLeituraXML::~TLeituraXML()
{
    if (m_doc)
        xmlFreeDoc(m_doc);
}

xmlDocPtr TLeituraXML::TomarArvore()
{
    // Ownership passes to the caller, who frees the tree with xmlFreeDoc; a second call gives
    // null.
    return std::exchange(m_doc, nullptr);
}

// ---- the document ---------------------------------------------------------------------------------------------

TDocumentoXML::TDocumentoXML(const QString& texto)
    : TDocumentoXML(texto.toUtf8())
{
}

// An empty attribute name asks for no canonical forms.
TDocumentoXML::TDocumentoXML(QByteArray utf8)
    : TDocumentoXML(std::move(utf8), QByteArray())
{
}

// Keeps the canonical form of the elements that carry the attribute `atributoId` and of the
// XML-DSig SignedInfo, made during the same pass. They are stored by element index, for Canonico.
TDocumentoXML::TDocumentoXML(QByteArray utf8, const QByteArray& atributoId)
    : m_bytes(std::move(utf8))
{
    TLeituraXML::Opcoes opcoes;
    opcoes.valores = true;
    // One buffer and sink per element kept; deques keep each where the pass was told it is.
    std::deque<std::pair<int, QByteArray>> canonicos;
    std::deque<TSaidaCanonica> saidas;
    if (!atributoId.isEmpty()) {
        opcoes.semAssinaturaFilha = true;
        opcoes.canonicalizar = [&](const TInicioElemento& e) -> const TSaidaCanonica* {
            // Presence is enough, whatever the value. SignedInfo is recognised by its namespace,
            // so its prefix does not matter.
            if (!(e.local == "SignedInfo" && e.uri == kDsig) && !e.Atributo(atributoId))
                return nullptr;
            QByteArray* destino = &canonicos.emplace_back(e.indice, QByteArray()).second;
            return &saidas.emplace_back([destino](const char* d, int n) { destino->append(d, n); });
        };
    }
    TLeituraXML leitura(m_bytes, opcoes);
    m_elementos = std::move(leitura.Elementos());
    m_uris = std::move(leitura.Uris());
    m_atributos = std::move(leitura.Atributos());
    m_textos = std::move(leitura.Textos());
    // One key per element at the same index, which ProximoNomeado relies on to reject other names
    // without comparing them.
    m_chaves.reserve(m_elementos.size());
    for (int i = 0; i < int(m_elementos.size()); ++i)
        m_chaves.push_back(ChaveDoNome(Local(i)));
    for (auto& [i, c] : canonicos)
        m_canonicos.insert(i, std::move(c));
}

const QByteArray* TDocumentoXML::Canonico(int i) const
{
    // Null for an element whose form was not kept. The pointer is to the document's own copy.
    const auto it = m_canonicos.constFind(i);
    return it == m_canonicos.cend() ? nullptr : &*it;
}

TDocumentoXML::~TDocumentoXML() = default;

QString TDocumentoXML::Conteudo(int i) const
{
    // Trimmed on the bytes where the ends are ASCII (nearly every value), so the text is made once; an end that
    // is not ASCII may be a Unicode blank, which the text's own trimming knows.
    QByteArrayView t = TextoDecodificado(i);
    // Space and the range 0x09 to 0x0D, that is tab, LF, vertical tab, form feed and CR.
    const auto branco = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!t.isEmpty() && branco(t.front()))
        t = t.sliced(1);
    while (!t.isEmpty() && branco(t.back()))
        t.chop(1);
    if (t.isEmpty())
        return QString();
    if (uchar(t.front()) >= 0x80 || uchar(t.back()) >= 0x80)
        return QString::fromUtf8(t).trimmed();
    return QString::fromUtf8(t);
}

const QByteArray* TDocumentoXML::AtributoBruto(int i, QByteArrayView nome) const
{
    const Elemento& e = m_elementos[size_t(i)];
    // The name is compared as written, prefix included: "xmlns:ds" finds that declaration, "ds"
    // does not.
    for (int a = e.primeiroAtributo; a < e.primeiroAtributo + e.nAtributos; ++a) {
        if (m_atributos[size_t(a)].nome == nome)
            return &m_atributos[size_t(a)].valor;
    }
    return nullptr;
}

TNoXML TNoXML::PrimeiroFilho() const
{
    // Elements are in document order, so a first child, if there is one, stands right after its
    // parent; no descendants means no child.
    if (m_indice < 0 || m_doc->Elementos()[size_t(m_indice)].ultimoDescendente == m_indice)
        return {};
    return TNoXML(m_doc, m_indice + 1);
}

TNoXML TNoXML::Proximo() const
{
    if (m_indice < 0)
        return {};
    const auto& elementos = m_doc->Elementos();
    // Jumps over the whole subtree. In <a><b><c/></b><d/></a>, numbered 0 to 3, b ends at 2 and 3
    // has the same parent, so d follows b. From c the same step also reaches 3, whose parent
    // differs, so c has no sibling.
    const int seguinte = elementos[size_t(m_indice)].ultimoDescendente + 1;
    if (seguinte >= int(elementos.size()) || elementos[size_t(seguinte)].pai != elementos[size_t(m_indice)].pai)
        return {};
    return TNoXML(m_doc, seguinte);
}

QByteArray TDocumentoXML::Trecho(int i) const
{
    const Elemento& e = m_elementos[size_t(i)];
    // The element's bytes as they stand in the text, tags included; nothing is decoded or
    // canonicalised.
    return m_bytes.sliced(e.inicio, e.fim - e.inicio);
}

QString TDocumentoXML::Texto(int i) const
{
    const Elemento& e = m_elementos[size_t(i)];
    return QString::fromUtf8(m_bytes.constData() + e.inicio, e.fim - e.inicio);
}

std::size_t TDocumentoXML::THashNome::operator()(std::string_view nome) const noexcept
{
    std::size_t h = 14695981039346656037ull; // FNV-1a
    // Letters are folded because TIgualNome ignores case: names it calls equal must have equal
    // hashes, or lookups would miss them.
    for (const char c : nome)
        h = (h ^ std::size_t(static_cast<unsigned char>(Maiuscula(c)))) * 1099511628211ull;
    return h;
}

bool TDocumentoXML::TIgualNome::operator()(std::string_view a, std::string_view b) const noexcept
{
    return IgualSemCaixa(QByteArrayView(a.data(), qsizetype(a.size())), QByteArrayView(b.data(), qsizetype(b.size())));
}

const std::vector<int>& TDocumentoXML::PorNome(QByteArrayView nome) const
{
    // The index is built at the first request and kept, so this const method writes to m_porNome
    // then. Indices are added in rising order, which leaves each list in document order.
    if (m_porNome.empty() && !m_elementos.empty()) {
        for (int i = 0; i < int(m_elementos.size()); ++i) {
            const QByteArrayView l = Local(i);
            const std::string_view local(l.data(), size_t(l.size()));
            auto it = m_porNome.find(local);
            if (it == m_porNome.end())
                it = m_porNome.emplace(std::string(local), std::vector<int>()).first;
            it->second.push_back(i);
        }
    }
    static const std::vector<int> nenhum;
    // A prefix in the name asked for is dropped, and the match ignores case: "ds:Signature" and
    // "signature" give the same list. `dfe::` picks the free function over the member of that
    // name.
    const QByteArrayView l = dfe::Local(nome);
    const auto it = m_porNome.find(std::string_view(l.data(), size_t(l.size())));
    return it == m_porNome.end() ? nenhum : it->second;
}

int TDocumentoXML::ProximoNomeado(QByteArrayView local, quint64 chave, int de, int ultimo, bool ignorarCaixa) const
{
    const quint64* chaves = m_chaves.data();
    for (int i = de; i <= ultimo; ++i) {
        // The key is a cheap first filter and the names are still compared after it, so `chave`
        // must be computed as the ones in m_chaves are. Both ends of the range are included; -1
        // means none.
        if (chaves[i] != chave)
            continue;
        const QByteArrayView l = Local(i);
        if (ignorarCaixa ? IgualSemCaixa(l, local) : l == local)
            return i;
    }
    return -1;
}

std::vector<int> TDocumentoXML::Procurar(QByteArrayView nome, int primeiro, int ultimo, bool ignorarCaixa) const
{
    std::vector<int> r;
    Nomeados(nome, primeiro, ultimo, ignorarCaixa, [&r](int i) {
        r.push_back(i);
        // True asks for the next match, so all of them in the range are gathered.
        return true;
    });
    return r;
}

int TDocumentoXML::PrimeiroNomeado(QByteArrayView nome, int primeiro, int ultimo, bool ignorarCaixa) const
{
    int r = -1;
    Nomeados(nome, primeiro, ultimo, ignorarCaixa, [&r](int i) {
        r = i;
        // False ends the search at the first match; with none, r stays -1.
        return false;
    });
    return r;
}

bool TDocumentoXML::NomeIgual(TNoXML no, QByteArrayView nome, bool ignorarCaixa)
{
    if (!no)
        return false;
    const auto igual = [ignorarCaixa](QByteArrayView a, QByteArrayView b) {
        return ignorarCaixa ? IgualSemCaixa(a, b) : a == b;
    };
    const TDocumentoXML& doc = *no.Documento();
    const qsizetype doisPontos = nome.indexOf(':');
    // Without a prefix in `nome`, the element's own prefix is not looked at.
    if (doisPontos < 0)
        return igual(doc.Local(no.Indice()), nome);
    // Prefixes are compared as text, not by the namespace they stand for: "ds:X" does not match an
    // element written sig:X, even with the same URI.
    return igual(doc.Prefixo(no.Indice()), nome.first(doisPontos)) && igual(doc.Local(no.Indice()), nome.sliced(doisPontos + 1));
}

QString TDocumentoXML::Conteudo(TNoXML no)
{
    return no ? no.Documento()->Conteudo(no.Indice()) : QString();
}

QString TDocumentoXML::Atributo(TNoXML no, QByteArrayView nome)
{
    // An absent attribute and an empty one both give an empty string; AtributoSe tells them apart.
    return AtributoSe(no, nome).value_or(QString());
}

std::optional<QString> TDocumentoXML::AtributoSe(TNoXML no, QByteArrayView nome)
{
    const QByteArray* v = no ? no.Documento()->AtributoBruto(no.Indice(), nome) : nullptr;
    return v ? std::optional<QString>(QString::fromUtf8(*v)) : std::nullopt;
}

TNoXML TDocumentoXML::Filho(TNoXML no, QByteArrayView nome, const char* nameSpace)
{
    // Looks at direct children only, in document order, and compares names with regard to case. A
    // null `nameSpace` accepts a child from whatever namespace.
    for (TNoXML c = no.PrimeiroFilho(); c; c = c.Proximo()) {
        const TDocumentoXML& doc = *c.Documento();
        if (doc.Local(c.Indice()) == nome && (!nameSpace || doc.Uri(c.Indice()) == QByteArrayView(nameSpace)))
            return c;
    }
    return {};
}

} // namespace tavoren::dfe
