#pragma once
// XML from outside (answers of the authorities, suppliers' documents, texts to sign) read without entities of its
// own, DTDs or network access: only the five predefined entities and character references are decoded, and a
// DOCTYPE is refused. Every element's place in the UTF-8 bytes read is kept, so that callers cut groups out of the
// original text, or put a signature into it, instead of writing a tree out again.
//
// The text may hold one document or several elements side by side (a file of documents, a group cut out of a
// larger one); an XML declaration at its start is allowed.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <libxml/tree.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tavoren::dfe {

// Where an element stands in the bytes read, and what the pass kept of it.
struct TElementoXML {
    qsizetype inicio = 0;           // '<' of the opening tag (its qualified name follows)
    qsizetype fimAbertura = 0;      // just after the opening tag
    qsizetype inicioFechamento = 0; // '<' of the closing tag (= fimAbertura for an empty-element tag)
    qsizetype fim = 0;              // just after the closing tag
    int pai = -1;                   // index of the parent element, -1 at the top of the text
    int ultimoDescendente = 0;      // index of the last element inside it (its own index when none)
    int tamanhoNome = 0;            // of the qualified name
    int tamanhoPrefixo = 0;         // of the prefix, 0 when none
    int uri = -1;                   // its namespace in TLeituraXML::Uris(), -1 when none
    // With Opcoes::valores: its attributes and namespace declarations in TLeituraXML::Atributos(), and its text
    // (that of its descendants included, in document order) in TLeituraXML::Textos().
    int primeiroAtributo = 0;
    int nAtributos = 0;
    qsizetype texto = 0;
    qsizetype fimTexto = 0;
};

// An attribute as the pass kept it: the qualified name as written ("xmlns" / "xmlns:p" for a namespace
// declaration) and the value decoded.
struct TAtributoXML {
    QByteArray nome;
    QByteArray valor;
};

// What an element inherits from around the text it is read in: the namespaces in scope (prefix, '' for the
// default, and URI) and the xml: attributes (local name and value).
struct TContextoCanonico {
    std::vector<std::pair<QByteArray, QByteArray>> namespaces;
    std::vector<std::pair<QByteArray, QByteArray>> atributosXml;
};

using TSaidaCanonica = std::function<void(const char* dados, int tamanho)>;

// A namespace declared on an opening tag, and an attribute of it (its value decoded), as the pass meets them.
struct TNamespaceXML {
    QByteArrayView prefixo; // '' for the default namespace
    QByteArrayView uri;
};
struct TAtributoInicio {
    QByteArrayView local;
    QByteArrayView prefixo;
    QByteArrayView uri;
    QByteArrayView valor;
};

// An opening tag as the pass meets it (valid during the call).
struct TInicioElemento {
    int indice = 0;
    int pai = -1;
    QByteArrayView local;
    QByteArrayView prefixo;
    QByteArrayView uri;
    int nNamespaces = 0;
    const TNamespaceXML* namespaces = nullptr; // declared on the element
    int nAtributos = 0;
    const TAtributoInicio* atributos = nullptr;
    // What the element inherits: the namespaces in scope where it stands and the xml: attributes above it.
    TContextoCanonico herdado() const { return contextoDe(passagem); }
    TContextoCanonico (*contextoDe)(const void* passagem) = nullptr;
    const void* passagem = nullptr;
    // The value of an attribute without prefix, decoded; nothing when absent.
    std::optional<QByteArray> Atributo(QByteArrayView nome) const;
    // The name, qualified or its local part, compared exactly.
    bool Nomeado(QByteArrayView nome) const;
};

// One pass over a text: it checks that the text is well-formed XML 1.0 with namespaces, records where each element
// stands, and writes the inclusive canonical XML 1.0 (without comments) of the elements a caller picks while they
// stream by. Each of those is the apex of a document subset, with the namespaces in scope and the xml: attributes
// it inherits, so the cost follows the text's size. The pass is the project's own: libxml2 builds a tree only when
// one is asked for (its schema validator walks it).
class TLeituraXML {
public:
    struct Opcoes {
        // Keeps the elements' attributes and texts (TElementoXML::primeiroAtributo, texto).
        bool valores = false;
        // Builds libxml2's tree as well (for its schema validator), under a wrapping element of its own.
        bool arvore = false;
        // Namespaces and xml: attributes in force around the text.
        TContextoCanonico contexto;
        // Asked at every opening tag: a sink makes the element canonicalised into it; none leaves it.
        std::function<const TSaidaCanonica*(const TInicioElemento&)> canonicalizar;
        // Leaves out the XML-DSig Signature children of the elements canonicalised (the enveloped signature).
        bool semAssinaturaFilha = false;
        // Told of the text inside an element (decoded, possibly in pieces).
        std::function<void(int indice, QByteArrayView texto)> aoTexto;
    };

    // Throws EVUVuDFeException naming the fault and its line when the text is not well-formed XML or declares a
    // DOCTYPE.
    TLeituraXML(const QByteArray& utf8, const Opcoes& opcoes);
    ~TLeituraXML();
    TLeituraXML(const TLeituraXML&) = delete;
    TLeituraXML& operator=(const TLeituraXML&) = delete;

    std::vector<TElementoXML>& Elementos() { return m_elementos; }
    std::vector<QByteArray>& Uris() { return m_uris; }
    std::vector<TAtributoXML>& Atributos() { return m_atributos; }
    QByteArray& Textos() { return m_textos; }
    // The tree (with Opcoes::arvore), handed over to the caller.
    xmlDocPtr TomarArvore();

private:
    struct Analise;
    std::vector<TElementoXML> m_elementos;
    std::vector<QByteArray> m_uris;
    std::vector<TAtributoXML> m_atributos;
    QByteArray m_textos;
    xmlDocPtr m_doc = nullptr;
};

class TDocumentoXML;

// An element of a TDocumentoXML (which must outlive it); false when there is none.
class TNoXML {
public:
    TNoXML() = default;
    TNoXML(const TDocumentoXML* doc, int indice)
        : m_doc(doc)
        , m_indice(doc ? indice : -1)
    {
    }
    explicit operator bool() const { return m_indice >= 0; }
    int Indice() const { return m_indice; }
    const TDocumentoXML* Documento() const { return m_doc; }
    // Its first child element, the next element beside it: none at the end.
    TNoXML PrimeiroFilho() const;
    TNoXML Proximo() const;

private:
    const TDocumentoXML* m_doc = nullptr;
    int m_indice = -1;
};

// A text read once, for reading values and cutting groups: the elements with their names, attributes and texts
// as the pass gave them (no tree is built).
class TDocumentoXML {
public:
    using Elemento = TElementoXML;

    // Throws EVUVuDFeException when the text is not well-formed XML or declares a DOCTYPE.
    explicit TDocumentoXML(const QString& texto);
    explicit TDocumentoXML(QByteArray utf8);
    // Also keeps, taken in the same pass, the canonical form (as Opcoes::canonicalizar writes it, enveloped
    // Signature children left out) of every element that carries the attribute `atributoId` and of every XML-DSig
    // SignedInfo: what checking a signature needs, without reading the text again.
    TDocumentoXML(QByteArray utf8, const QByteArray& atributoId);
    ~TDocumentoXML();
    TDocumentoXML(const TDocumentoXML&) = delete;
    TDocumentoXML& operator=(const TDocumentoXML&) = delete;

    // The UTF-8 text every offset refers to.
    const QByteArray& Bytes() const { return m_bytes; }
    // Every element in document order (an element's descendants follow it up to ultimoDescendente).
    const std::vector<Elemento>& Elementos() const { return m_elementos; }
    TNoXML No(int i) const { return TNoXML(this, i >= 0 && i < int(m_elementos.size()) ? i : -1); }
    // Element i's names as written and its namespace ('' when none).
    QByteArrayView Nome(int i) const
    {
        const Elemento& e = m_elementos[size_t(i)];
        return QByteArrayView(m_bytes.constData() + e.inicio + 1, e.tamanhoNome);
    }
    QByteArrayView Local(int i) const
    {
        const Elemento& e = m_elementos[size_t(i)];
        const int de = e.tamanhoPrefixo > 0 ? e.tamanhoPrefixo + 1 : 0;
        return QByteArrayView(m_bytes.constData() + e.inicio + 1 + de, e.tamanhoNome - de);
    }
    QByteArrayView Prefixo(int i) const
    {
        const Elemento& e = m_elementos[size_t(i)];
        return QByteArrayView(m_bytes.constData() + e.inicio + 1, e.tamanhoPrefixo);
    }
    QByteArrayView Uri(int i) const
    {
        const int u = m_elementos[size_t(i)].uri;
        return u < 0 ? QByteArrayView() : QByteArrayView(m_uris[size_t(u)]);
    }
    // The canonical form of element i kept while parsing, or null.
    const QByteArray* Canonico(int i) const;
    // The original text of element i, tags included.
    QString Texto(int i) const;
    QByteArray Trecho(int i) const;

    // Elements in [primeiro, ultimo] whose name is `nome` (qualified or local part, exactly; `ignorarCaixa`:
    // ASCII letters compared without regard to case), in document order.
    std::vector<int> Procurar(QByteArrayView nome, int primeiro, int ultimo, bool ignorarCaixa) const;
    int PrimeiroNomeado(QByteArrayView nome, int primeiro, int ultimo, bool ignorarCaixa) const;
    // Calls `achou(i)` for the elements of [primeiro, ultimo] named `nome`, in order, while it answers true.
    template <typename F>
    void Nomeados(QByteArrayView nome, int primeiro, int ultimo, bool ignorarCaixa, F&& achou) const
    {
        Nomeados(nome, ChaveDoNome(nome), primeiro, ultimo, ignorarCaixa, std::forward<F>(achou));
    }
    // The same for a caller that has the name's key (ChaveDoNome(nome)) already. The readers ask it for every
    // field: the callback is called in place, not through a function object.
    template <typename F>
    void Nomeados(QByteArrayView nome, quint64 chave, int primeiro, int ultimo, bool ignorarCaixa, F&& achou) const
    {
        primeiro = std::max(primeiro, 0);
        ultimo = std::min(ultimo, int(m_elementos.size()) - 1);
        if (nome.isEmpty() || primeiro > ultimo)
            return;
        // Looking through the names' first letters costs about a cycle an element: cheaper than making the index
        // unless the range is large (a document of many thousand elements).
        // (A name is a few letters: looked through here rather than by a library call.)
        if (ultimo - primeiro < 4096 && std::find(nome.begin(), nome.end(), ':') == nome.end()) {
            // Most elements are passed over by the first letters of their names, without reading the names.
            for (int i = ProximoNomeado(nome, chave, primeiro, ultimo, ignorarCaixa); i >= 0 && achou(i);
                 i = ProximoNomeado(nome, chave, i + 1, ultimo, ignorarCaixa)) {
            }
            return;
        }
        const std::vector<int>& candidatos = PorNome(nome);
        for (auto it = std::lower_bound(candidatos.begin(), candidatos.end(), primeiro);
             it != candidatos.end() && *it <= ultimo; ++it) {
            if (NomeIgual(No(*it), nome, ignorarCaixa) && !achou(*it))
                return;
        }
    }

    // The first eight letters of a local name in upper case, as one number: names that differ there differ.
    static constexpr quint64 ChaveDoNome(QByteArrayView local)
    {
        quint64 k = 0;
        const qsizetype n = local.size() < 8 ? local.size() : 8;
        for (qsizetype i = 0; i < n; ++i) {
            const uchar c = uchar(local.data()[i]);
            k |= quint64(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c) << (8 * i);
        }
        return k;
    }
    quint64 Chave(int i) const { return m_chaves[size_t(i)]; } // that of element i

    // The element's text (its descendants' included), decoded and trimmed.
    QString Conteudo(int i) const;
    // Its text decoded, untrimmed, as the pass kept it.
    QByteArrayView TextoDecodificado(int i) const
    {
        const Elemento& e = m_elementos[size_t(i)];
        return QByteArrayView(m_textos.constData() + e.texto, e.fimTexto - e.texto);
    }
    // The attribute (qualified name as written; "xmlns" / "xmlns:p" read the namespace declarations), or nothing.
    const QByteArray* AtributoBruto(int i, QByteArrayView nome) const;

    // Helpers on an element; a missing element gives nothing.
    static bool NomeIgual(TNoXML no, QByteArrayView nome, bool ignorarCaixa = false);
    static QString Conteudo(TNoXML no);
    static QString Atributo(TNoXML no, QByteArrayView nome); // '' when absent
    static std::optional<QString> AtributoSe(TNoXML no, QByteArrayView nome);
    // Its first child element named `nome` (local name; in namespace `nameSpace` when given).
    static TNoXML Filho(TNoXML no, QByteArrayView nome, const char* nameSpace = nullptr);

private:
    // The first element of [de, ultimo] whose local name is `local` and whose key is `chave`, or -1.
    int ProximoNomeado(QByteArrayView local, quint64 chave, int de, int ultimo, bool ignorarCaixa) const;
    // The elements whose local name is that of `nome`, without regard to ASCII case.
    const std::vector<int>& PorNome(QByteArrayView nome) const;

    QByteArray m_bytes;
    std::vector<Elemento> m_elementos;
    std::vector<QByteArray> m_uris;
    std::vector<TAtributoXML> m_atributos;
    QByteArray m_textos;
    std::vector<quint64> m_chaves; // per element, the first letters of its local name (Nomeados)
    // Local names hashed and compared without regard to ASCII case, looked up without copying the name asked.
    struct THashNome {
        using is_transparent = void;
        std::size_t operator()(std::string_view nome) const noexcept;
    };
    struct TIgualNome {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const noexcept;
    };
    mutable std::unordered_map<std::string, std::vector<int>, THashNome, TIgualNome> m_porNome; // made on first use
    QHash<int, QByteArray> m_canonicos; // element -> its canonical form, when kept
};

} // namespace tavoren::dfe
