#include "DFeXml.h"

#include "DFeException.h"
#include "DFeLimites.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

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

void IniciarLibxml()
{
    static std::once_flag feito;
    std::call_once(feito, [] { xmlInitParser(); });
}

char Maiuscula(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

bool IgualSemCaixa(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (Maiuscula(a[i]) != Maiuscula(b[i]))
            return false;
    }
    return true;
}

QByteArrayView Local(QByteArrayView nome)
{
    const qsizetype p = nome.lastIndexOf(':');
    return p < 0 ? nome : nome.sliced(p + 1);
}

QByteArrayView Vista(const xmlChar* s)
{
    return s ? QByteArrayView(reinterpret_cast<const char*>(s)) : QByteArrayView();
}

// Bytes of the text the parser has gone through (what xmlByteConsumed gives for a text read without conversion).
qsizetype Consumidos(xmlParserCtxtPtr c)
{
    const xmlParserInputPtr in = c->input;
    return qsizetype(in->consumed) + (in->cur - in->base);
}

// The last '<' before `antes`, where a tag that ends there starts. `recuo` is the shortest that tag can be: most
// tags are no longer (a name and nothing else), and no '<' stands inside a tag, so a '<' there is its start.
qsizetype UltimoMenor(const char* texto, qsizetype antes, qsizetype recuo)
{
    if (recuo <= antes && texto[antes - recuo] == '<')
        return antes - recuo;
    const void* p = memrchr(texto, '<', size_t(antes));
    return p ? static_cast<const char*>(p) - texto : 0;
}

// An attribute value as libxml2's SAX2 gives it without entity substitution: a '&' it decoded comes as "&#38;".
QByteArray ValorAtributo(const xmlChar* inicio, const xmlChar* fim)
{
    QByteArray v(reinterpret_cast<const char*>(inicio), fim - inicio);
    if (v.contains('&'))
        v.replace("&#38;", "&");
    return v;
}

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
    TCanonizador(const TSaidaCanonica& saida, TContextoCanonico herdado)
        : m_saida(saida)
        , m_herdado(std::move(herdado))
    {
        for (const auto& [p, uri] : m_herdado.namespaces)
            m_escopo.push_back({p, uri, -1});
    }

    int Profundidade() const { return m_prof; }

    void Abrir(const TInicioElemento& e)
    {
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
        const int d = m_prof++;
        for (int i = 0; i < e.nNamespaces; ++i)
            m_escopo.push_back({Vista(e.namespaces[2 * i]).toByteArray(), Vista(e.namespaces[2 * i + 1]).toByteArray(), d});

        // The declarations to write: on the apex every namespace in scope; below it those whose value differs
        // from what is in effect in the output (an undeclared default undoes an inherited one with xmlns="").
        std::vector<std::pair<QByteArrayView, QByteArrayView>> declaracoes;
        if (d == 0) {
            for (auto it = m_escopo.rbegin(); it != m_escopo.rend(); ++it) {
                bool visto = false;
                for (const auto& [p, uri] : declaracoes)
                    visto = visto || p == it->prefixo;
                if (!visto)
                    declaracoes.emplace_back(it->prefixo, it->uri);
            }
            std::erase_if(declaracoes, [](const auto& decl) { return decl.second.isEmpty(); });
        } else {
            for (int i = 0; i < e.nNamespaces; ++i) {
                const QByteArrayView p = Vista(e.namespaces[2 * i]);
                const QByteArrayView uri = Vista(e.namespaces[2 * i + 1]);
                const QByteArrayView escrito = Procurar(m_escritos, p);
                if (uri.isEmpty() ? (p.isEmpty() && !escrito.isEmpty()) : escrito != uri)
                    declaracoes.emplace_back(p, uri);
            }
        }
        std::sort(declaracoes.begin(), declaracoes.end());
        for (const auto& [p, uri] : declaracoes)
            m_escritos.push_back({p.toByteArray(), uri.toByteArray(), d});

        struct Atributo {
            QByteArrayView uri;
            QByteArrayView local;
            QByteArrayView prefixo;
            QByteArray valor;
        };
        std::vector<Atributo> atributos;
        for (int i = 0; i < e.nAtributos; ++i) {
            const xmlChar** a = e.atributos + 5 * i;
            atributos.push_back({Vista(a[2]), Vista(a[0]), Vista(a[1]), ValorAtributo(a[3], a[4])});
        }
        if (d == 0) {
            // The xml: attributes the apex inherits, unless it has its own.
            for (const auto& [nome, valor] : m_herdado.atributosXml) {
                bool proprio = false;
                for (const Atributo& a : atributos)
                    proprio = proprio || (a.uri == reinterpret_cast<const char*>(XML_XML_NAMESPACE) && a.local == nome);
                if (!proprio)
                    atributos.push_back({reinterpret_cast<const char*>(XML_XML_NAMESPACE), nome, "xml", valor});
            }
        }
        std::sort(atributos.begin(), atributos.end(), [](const Atributo& a, const Atributo& b) {
            return a.uri != b.uri ? a.uri < b.uri : a.local < b.local;
        });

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
        Anexar(">");
    }

    void Fechar(QByteArrayView local, QByteArrayView prefixo)
    {
        const int d = --m_prof;
        Tag("</", prefixo, local);
        while (!m_escopo.empty() && m_escopo.back().prof == d)
            m_escopo.pop_back();
        while (!m_escritos.empty() && m_escritos.back().prof == d)
            m_escritos.pop_back();
        if (d == 0)
            Descarregar();
    }

    void Texto(QByteArrayView t) { Escapado(t, false); }

    void Instrucao(QByteArrayView alvo, QByteArrayView dados)
    {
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

std::optional<QByteArray> TInicioElemento::Atributo(QByteArrayView nome) const
{
    for (int i = 0; i < nAtributos; ++i) {
        const xmlChar** a = atributos + 5 * i;
        if (!a[1] && Vista(a[0]) == nome)
            return ValorAtributo(a[3], a[4]);
    }
    return std::nullopt;
}

bool TInicioElemento::Nomeado(QByteArrayView nome) const
{
    // Asked of every element: names of another length leave at once.
    const qsizetype resto = nome.size() - local.size();
    if (resto < 0 || (resto > 0 && nome[resto - 1] != ':') || nome.sliced(resto) != local)
        return false;
    return resto == 0 || prefixo == nome.first(resto - 1);
}

// ---- the pass -------------------------------------------------------------------------------------------------

struct TLeituraXML::Analise {
    TLeituraXML* leitura = nullptr;
    const Opcoes* opcoes = nullptr;
    const char* texto = nullptr;
    qsizetype deslocamento = 0; // length of the wrapping element's opening tag
    int profundidade = 0;
    bool doctype = false;
    std::vector<int> abertos;
    // What the elements below inherit: namespaces and xml: attributes in scope, by depth.
    struct Herdado {
        QByteArray nome;
        QByteArray valor;
        int prof;
    };
    std::vector<Herdado> namespaces;
    std::vector<Herdado> atributosXml;
    struct Ativo {
        std::unique_ptr<TCanonizador> canonizador;
        int pulando = -1; // depth of an enveloped signature being left out
    };
    std::vector<Ativo> ativos;

    qsizetype usadoTextos = 0; // of leitura->m_textos
    const xmlChar* ultimaUri = nullptr; // names come from the parser's dictionary: one pointer per text
    int indiceUltimaUri = -1;

    // The namespace of an element, measured once per namespace.
    QByteArrayView VistaUri(const xmlChar* uri)
    {
        if (uri && uri == ultimaUri)
            return leitura->m_uris[size_t(indiceUltimaUri)];
        return Vista(uri);
    }

    int IndiceUri(const xmlChar* uri)
    {
        if (!uri)
            return -1;
        if (uri == ultimaUri)
            return indiceUltimaUri;
        auto& uris = leitura->m_uris;
        const QByteArrayView v = Vista(uri);
        int i = 0;
        while (i < int(uris.size()) && uris[size_t(i)] != v)
            ++i;
        if (i == int(uris.size()))
            uris.push_back(v.toByteArray());
        ultimaUri = uri;
        indiceUltimaUri = i;
        return i;
    }

    static Analise& De(void* ctx) { return *static_cast<Analise*>(static_cast<xmlParserCtxtPtr>(ctx)->_private); }

    TContextoCanonico Contexto() const
    {
        TContextoCanonico c;
        for (auto it = namespaces.rbegin(); it != namespaces.rend(); ++it) {
            bool visto = false;
            for (const auto& [p, u] : c.namespaces)
                visto = visto || p == it->nome;
            if (!visto)
                c.namespaces.emplace_back(it->nome, it->valor);
        }
        for (auto it = atributosXml.rbegin(); it != atributosXml.rend(); ++it) {
            bool visto = false;
            for (const auto& [n, v] : c.atributosXml)
                visto = visto || n == it->nome;
            if (!visto)
                c.atributosXml.emplace_back(it->nome, it->valor);
        }
        return c;
    }

    static void Abrir(void* ctx, const xmlChar* local, const xmlChar* prefixo, const xmlChar* uri, int nNs,
                      const xmlChar** ns, int nAtributos, int nPadrao, const xmlChar** atributos)
    {
        Analise& a = De(ctx);
        const auto c = static_cast<xmlParserCtxtPtr>(ctx);
        if (a.opcoes->arvore)
            xmlSAX2StartElementNs(ctx, local, prefixo, uri, nNs, ns, nAtributos, nPadrao, atributos);
        const int prof = a.profundidade++;
        if (prof == 0)
            return; // the wrapping element
        // The parser stands on the '>' or "/>" that ends the opening tag; the tag began at the last '<' before it
        // (an attribute value holds no '<').
        const qsizetype p = Consumidos(c);
        auto& lista = a.leitura->m_elementos;
        const int indice = int(lista.size());
        // Filled where it stands: a copy of a struct being written stalls the processor on every element.
        TElementoXML& e = lista.emplace_back();
        e.pai = a.abertos.empty() ? -1 : a.abertos.back();
        // Every member given: a struct left to its defaults is cleared first, a cost paid on every element.
        const TInicioElemento inicio{indice,
                                     e.pai,
                                     Vista(local),
                                     Vista(prefixo),
                                     a.VistaUri(uri),
                                     nNs,
                                     ns,
                                     nAtributos,
                                     atributos,
                                     [](const void* analise) { return static_cast<const Analise*>(analise)->Contexto(); },
                                     &a};
        e.tamanhoPrefixo = int(inicio.prefixo.size());
        e.tamanhoNome = int(inicio.local.size() + (inicio.prefixo.isEmpty() ? 0 : inicio.prefixo.size() + 1));
        e.fimAbertura = (a.texto[p] == '/' ? p + 2 : p + 1) - a.deslocamento;
        e.inicio = UltimoMenor(a.texto, p, e.tamanhoNome + 1) - a.deslocamento;
        e.ultimoDescendente = indice;

        e.uri = a.IndiceUri(uri);
        if (a.opcoes->valores) {
            auto& lidos = a.leitura->m_atributos;
            e.primeiroAtributo = int(lidos.size());
            for (int i = 0; i < nNs; ++i) {
                const QByteArrayView p = Vista(ns[2 * i]);
                lidos.push_back({p.isEmpty() ? QByteArray("xmlns") : "xmlns:" + p.toByteArray(),
                                 Vista(ns[2 * i + 1]).toByteArray()});
            }
            for (int i = 0; i < nAtributos; ++i) {
                const xmlChar** at = atributos + 5 * i;
                const QByteArrayView p = Vista(at[1]);
                lidos.push_back({p.isEmpty() ? Vista(at[0]).toByteArray() : p.toByteArray() + ':' + Vista(at[0]).toByteArray(),
                                 ValorAtributo(at[3], at[4])});
            }
            e.nAtributos = int(lidos.size()) - e.primeiroAtributo;
            e.texto = e.fimTexto = a.usadoTextos;
        }
        a.abertos.push_back(indice);

        for (Ativo& ativo : a.ativos) {
            if (ativo.pulando >= 0)
                continue;
            if (a.opcoes->semAssinaturaFilha && ativo.canonizador->Profundidade() == 1 && inicio.local == "Signature" &&
                inicio.uri == kDsig)
                ativo.pulando = prof;
            else
                ativo.canonizador->Abrir(inicio);
        }
        if (a.opcoes->canonicalizar) {
            if (const TSaidaCanonica* saida = a.opcoes->canonicalizar(inicio)) {
                Ativo novo{std::make_unique<TCanonizador>(*saida, inicio.herdado())};
                novo.canonizador->Abrir(inicio);
                a.ativos.push_back(std::move(novo));
            }
        }
        for (int i = 0; i < nNs; ++i)
            a.namespaces.push_back({Vista(ns[2 * i]).toByteArray(), Vista(ns[2 * i + 1]).toByteArray(), prof});
        for (int i = 0; i < nAtributos; ++i) {
            const xmlChar** at = atributos + 5 * i;
            if (at[2] && xmlStrEqual(at[2], XML_XML_NAMESPACE))
                a.atributosXml.push_back({Vista(at[0]).toByteArray(), ValorAtributo(at[3], at[4]), prof});
        }
    }

    static void Fechar(void* ctx, const xmlChar* local, const xmlChar* prefixo, const xmlChar* uri)
    {
        Analise& a = De(ctx);
        const int prof = --a.profundidade;
        if (prof > 0 && !a.abertos.empty()) {
            const auto c = static_cast<xmlParserCtxtPtr>(ctx);
            auto& lista = a.leitura->m_elementos;
            TElementoXML& e = lista[size_t(a.abertos.back())];
            a.abertos.pop_back();
            const qsizetype p = Consumidos(c); // just after the closing '>'
            e.fim = p - a.deslocamento;
            e.inicioFechamento = e.fim == e.fimAbertura ? e.fimAbertura : UltimoMenor(a.texto, p, e.tamanhoNome + 3) - a.deslocamento;
            e.ultimoDescendente = int(lista.size()) - 1;
            e.fimTexto = a.usadoTextos;
            for (auto it = a.ativos.begin(); it != a.ativos.end();) {
                if (it->pulando == prof) {
                    it->pulando = -1;
                } else if (it->pulando < 0) {
                    // The names' lengths were kept at the opening tag.
                    const int tamanhoLocal = e.tamanhoNome - (e.tamanhoPrefixo > 0 ? e.tamanhoPrefixo + 1 : 0);
                    it->canonizador->Fechar(QByteArrayView(local, tamanhoLocal),
                                            QByteArrayView(prefixo, prefixo ? e.tamanhoPrefixo : 0));
                    if (it->canonizador->Profundidade() == 0) {
                        it = a.ativos.erase(it);
                        continue;
                    }
                }
                ++it;
            }
            while (!a.namespaces.empty() && a.namespaces.back().prof == prof)
                a.namespaces.pop_back();
            while (!a.atributosXml.empty() && a.atributosXml.back().prof == prof)
                a.atributosXml.pop_back();
        }
        if (a.opcoes->arvore)
            xmlSAX2EndElementNs(ctx, local, prefixo, uri);
    }

    // Text and CDATA alike: the canonical form writes both as text.
    void Texto(const xmlChar* texto, int n)
    {
        const QByteArrayView t(reinterpret_cast<const char*>(texto), n);
        for (Ativo& ativo : ativos) {
            if (ativo.pulando < 0)
                ativo.canonizador->Texto(t);
        }
        if (opcoes->aoTexto && !abertos.empty())
            opcoes->aoTexto(abertos.back(), t);
        if (opcoes->valores && !abertos.empty()) {
            // Decoded text is never longer than the bytes it came from, which the buffer was sized to.
            QByteArray& textos = leitura->m_textos;
            if (usadoTextos + t.size() > textos.size())
                textos.resize(std::max(2 * textos.size(), usadoTextos + t.size()));
            std::memcpy(textos.data() + usadoTextos, t.data(), size_t(t.size()));
            usadoTextos += t.size();
        }
    }

    static void Caracteres(void* ctx, const xmlChar* texto, int n)
    {
        Analise& a = De(ctx);
        if (a.opcoes->arvore)
            xmlSAX2Characters(ctx, texto, n);
        a.Texto(texto, n);
    }

    static void CData(void* ctx, const xmlChar* texto, int n)
    {
        Analise& a = De(ctx);
        if (a.opcoes->arvore)
            xmlSAX2CDataBlock(ctx, texto, n);
        a.Texto(texto, n);
    }

    static void Instrucao(void* ctx, const xmlChar* alvo, const xmlChar* dados)
    {
        Analise& a = De(ctx);
        if (a.opcoes->arvore)
            xmlSAX2ProcessingInstruction(ctx, alvo, dados);
        for (Ativo& ativo : a.ativos) {
            if (ativo.pulando < 0)
                ativo.canonizador->Instrucao(Vista(alvo), Vista(dados));
        }
    }

    static void Doctype(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        De(ctx).doctype = true;
        xmlStopParser(static_cast<xmlParserCtxtPtr>(ctx));
    }
};

TLeituraXML::TLeituraXML(const QByteArray& bytes, const Opcoes& opcoes)
{
    IniciarLibxml();
    // libxml2 checks an element's attributes against each other: refused here before they cost that.
    VerificarAtributosXML(bytes);
    // The text is read inside an element of its own, which carries the namespaces in force around it: several
    // elements side by side are one document, and a DOCTYPE can only stand where the grammar refuses it.
    QByteArray abertura = "<_";
    for (const auto& [p, uri] : opcoes.contexto.namespaces)
        abertura += (p.isEmpty() ? QByteArray(" xmlns") : " xmlns:" + p) + "=\"" + Escapado(uri) + '"';
    abertura += '>';
    QByteArray texto;
    texto.reserve(abertura.size() + bytes.size() + 4);
    texto.append(abertura).append(bytes).append("</_>");
    // A byte-order mark and the XML declaration only stand at the start of a document: blanked (same length, so
    // every offset holds), they do not stop the text from being read inside the wrapping element.
    char* d = texto.data() + abertura.size();
    qsizetype i = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        std::memset(d, ' ', 3);
        i = 3;
    }
    while (i < bytes.size() && (d[i] == ' ' || d[i] == '\t' || d[i] == '\r' || d[i] == '\n'))
        ++i;
    if (bytes.sliced(i).startsWith("<?xml") && i + 5 < bytes.size() &&
        (d[i + 5] == ' ' || d[i + 5] == '\t' || d[i + 5] == '\r' || d[i + 5] == '\n' || d[i + 5] == '?')) {
        const qsizetype f = bytes.indexOf("?>", i);
        if (f > 0)
            std::memset(d + i, ' ', size_t(f + 2 - i));
    }

    m_elementos.reserve(size_t(bytes.size() / 16)); // about one element in so many bytes of a fiscal document
    if (opcoes.valores)
        m_textos.resize(bytes.size());
    xmlParserCtxtPtr ctxt = xmlCreateMemoryParserCtxt(texto.constData(), int(texto.size()));
    if (!ctxt)
        throw EVUVuDFeException(QStringLiteral("Falha ao preparar a leitura do XML."));
    auto* sax = static_cast<xmlSAXHandler*>(xmlMalloc(sizeof(xmlSAXHandler)));
    std::memset(sax, 0, sizeof(xmlSAXHandler));
    xmlSAXVersion(sax, 2);
    sax->startElementNs = &Analise::Abrir;
    sax->endElementNs = &Analise::Fechar;
    sax->characters = &Analise::Caracteres;
    sax->ignorableWhitespace = &Analise::Caracteres;
    sax->cdataBlock = &Analise::CData;
    sax->processingInstruction = &Analise::Instrucao;
    sax->comment = opcoes.arvore ? &xmlSAX2Comment : nullptr;
    sax->internalSubset = &Analise::Doctype;
    sax->externalSubset = &Analise::Doctype;
    sax->entityDecl = nullptr;
    if (!opcoes.arvore) {
        sax->startDocument = nullptr;
        sax->endDocument = nullptr;
    }
    xmlFree(ctxt->sax);
    ctxt->sax = sax;
    Analise analise;
    analise.leitura = this;
    analise.opcoes = &opcoes;
    analise.texto = texto.constData();
    analise.deslocamento = abertura.size();
    for (const auto& [p, uri] : opcoes.contexto.namespaces)
        analise.namespaces.push_back({p, uri, 0});
    for (const auto& [nome, valor] : opcoes.contexto.atributosXml)
        analise.atributosXml.push_back({nome, valor, 0});
    ctxt->_private = &analise;
    // No XML_PARSE_NOENT, DTDLOAD or DTDATTR: entities are not expanded, nothing outside is loaded; no tree.
    xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlParseDocument(ctxt);
    if (opcoes.valores)
        m_textos.truncate(analise.usadoTextos);

    const bool ok = ctxt->wellFormed && !analise.doctype;
    QString erro;
    if (!ok) {
        const xmlError& e = ctxt->lastError;
        erro = e.message ? QString::fromUtf8(e.message).trimmed() : QStringLiteral("texto incompleto");
        if (e.line > 0)
            erro += QStringLiteral(" (linha %1)").arg(e.line);
    }
    m_doc = ctxt->myDoc;
    ctxt->myDoc = nullptr;
    xmlFreeParserCtxt(ctxt);
    if (ok)
        return;
    if (m_doc) {
        xmlFreeDoc(m_doc);
        m_doc = nullptr;
    }
    m_elementos.clear();
    if (analise.doctype || bytes.contains("<!DOCTYPE"))
        throw EVUVuDFeException(QStringLiteral("XML com declaração DOCTYPE não é aceito."));
    throw EVUVuDFeException(QStringLiteral("XML inválido: ") + erro);
}

TLeituraXML::~TLeituraXML()
{
    if (m_doc)
        xmlFreeDoc(m_doc);
}

xmlDocPtr TLeituraXML::TomarArvore()
{
    return std::exchange(m_doc, nullptr);
}

// ---- the document ---------------------------------------------------------------------------------------------

TDocumentoXML::TDocumentoXML(const QString& texto)
    : TDocumentoXML(texto.toUtf8())
{
}

TDocumentoXML::TDocumentoXML(QByteArray utf8)
    : TDocumentoXML(std::move(utf8), QByteArray())
{
}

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
    m_chaves.reserve(m_elementos.size());
    for (int i = 0; i < int(m_elementos.size()); ++i)
        m_chaves.push_back(ChaveDoNome(Local(i)));
    for (auto& [i, c] : canonicos)
        m_canonicos.insert(i, std::move(c));
}

const QByteArray* TDocumentoXML::Canonico(int i) const
{
    const auto it = m_canonicos.constFind(i);
    return it == m_canonicos.cend() ? nullptr : &*it;
}

TDocumentoXML::~TDocumentoXML() = default;

QString TDocumentoXML::Conteudo(int i) const
{
    // Trimmed on the bytes where the ends are ASCII (nearly every value), so the text is made once; an end that
    // is not ASCII may be a Unicode blank, which the text's own trimming knows.
    QByteArrayView t = TextoDecodificado(i);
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
    for (int a = e.primeiroAtributo; a < e.primeiroAtributo + e.nAtributos; ++a) {
        if (m_atributos[size_t(a)].nome == nome)
            return &m_atributos[size_t(a)].valor;
    }
    return nullptr;
}

TNoXML TNoXML::PrimeiroFilho() const
{
    if (m_indice < 0 || m_doc->Elementos()[size_t(m_indice)].ultimoDescendente == m_indice)
        return {};
    return TNoXML(m_doc, m_indice + 1);
}

TNoXML TNoXML::Proximo() const
{
    if (m_indice < 0)
        return {};
    const auto& elementos = m_doc->Elementos();
    const int seguinte = elementos[size_t(m_indice)].ultimoDescendente + 1;
    if (seguinte >= int(elementos.size()) || elementos[size_t(seguinte)].pai != elementos[size_t(m_indice)].pai)
        return {};
    return TNoXML(m_doc, seguinte);
}

QByteArray TDocumentoXML::Trecho(int i) const
{
    const Elemento& e = m_elementos[size_t(i)];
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
    const QByteArrayView l = dfe::Local(nome);
    const auto it = m_porNome.find(std::string_view(l.data(), size_t(l.size())));
    return it == m_porNome.end() ? nenhum : it->second;
}

int TDocumentoXML::ProximoNomeado(QByteArrayView local, quint64 chave, int de, int ultimo, bool ignorarCaixa) const
{
    const quint64* chaves = m_chaves.data();
    for (int i = de; i <= ultimo; ++i) {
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
        return true;
    });
    return r;
}

int TDocumentoXML::PrimeiroNomeado(QByteArrayView nome, int primeiro, int ultimo, bool ignorarCaixa) const
{
    int r = -1;
    Nomeados(nome, primeiro, ultimo, ignorarCaixa, [&r](int i) {
        r = i;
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
    if (doisPontos < 0)
        return igual(doc.Local(no.Indice()), nome);
    return igual(doc.Prefixo(no.Indice()), nome.first(doisPontos)) && igual(doc.Local(no.Indice()), nome.sliced(doisPontos + 1));
}

QString TDocumentoXML::Conteudo(TNoXML no)
{
    return no ? no.Documento()->Conteudo(no.Indice()) : QString();
}

QString TDocumentoXML::Atributo(TNoXML no, QByteArrayView nome)
{
    return AtributoSe(no, nome).value_or(QString());
}

std::optional<QString> TDocumentoXML::AtributoSe(TNoXML no, QByteArrayView nome)
{
    const QByteArray* v = no ? no.Documento()->AtributoBruto(no.Indice(), nome) : nullptr;
    return v ? std::optional<QString>(QString::fromUtf8(*v)) : std::nullopt;
}

TNoXML TDocumentoXML::Filho(TNoXML no, QByteArrayView nome, const char* nameSpace)
{
    for (TNoXML c = no.PrimeiroFilho(); c; c = c.Proximo()) {
        const TDocumentoXML& doc = *c.Documento();
        if (doc.Local(c.Indice()) == nome && (!nameSpace || doc.Uri(c.Indice()) == QByteArrayView(nameSpace)))
            return c;
    }
    return {};
}

} // namespace tavoren::dfe
