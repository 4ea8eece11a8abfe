#pragma once
// XML from outside (answers of the authorities, suppliers' documents, texts to sign) read by libxml2 with entity
// expansion, DTD loading and network access off; a DOCTYPE is refused before anything it declares is read. Every
// element's place in the UTF-8 bytes read is kept, so that callers cut groups out of the original text, or put a
// signature into it, instead of writing a tree out again.
//
// The text may hold one document or several elements side by side (a file of documents, a group cut out of a
// larger one); an XML declaration at its start is allowed.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <libxml/tree.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tavoren::dfe {

// Where an element stands in the bytes read.
struct TElementoXML {
    xmlNodePtr no = nullptr;        // its node, when a tree was built
    qsizetype inicio = 0;           // '<' of the opening tag
    qsizetype fimAbertura = 0;      // just after the opening tag
    qsizetype inicioFechamento = 0; // '<' of the closing tag (= fimAbertura for an empty-element tag)
    qsizetype fim = 0;              // just after the closing tag
    int pai = -1;                   // index of the parent element, -1 at the top of the text
    int ultimoDescendente = 0;      // index of the last element inside it (its own index when none)
};

// What an element inherits from around the text it is read in: the namespaces in scope (prefix, '' for the
// default, and URI) and the xml: attributes (local name and value).
struct TContextoCanonico {
    std::vector<std::pair<QByteArray, QByteArray>> namespaces;
    std::vector<std::pair<QByteArray, QByteArray>> atributosXml;
};

using TSaidaCanonica = std::function<void(const char* dados, int tamanho)>;

// An opening tag as the pass meets it (libxml2's SAX2 arguments, valid during the call).
struct TInicioElemento {
    int indice = 0;
    int pai = -1;
    QByteArrayView local;
    QByteArrayView prefixo;
    QByteArrayView uri;
    int nNamespaces = 0;
    const xmlChar** namespaces = nullptr; // prefix, URI pairs declared on the element
    int nAtributos = 0;
    const xmlChar** atributos = nullptr; // local, prefix, URI, value, end of value per attribute
    // What the element inherits: the namespaces in scope where it stands and the xml: attributes above it.
    std::function<TContextoCanonico()> herdado;
    // The value of an attribute without prefix, decoded; nothing when absent.
    std::optional<QByteArray> Atributo(QByteArrayView nome) const;
    // The name, qualified or its local part, compared exactly.
    bool Nomeado(QByteArrayView nome) const;
};

// One pass of libxml2's parser over a text: it records where each element stands, may build the tree, and writes
// the inclusive canonical XML 1.0 (without comments) of the elements a caller picks while they stream by. Each of
// those is the apex of a document subset, with the namespaces in scope and the xml: attributes it inherits, so
// the cost follows the text's size.
class TLeituraXML {
public:
    struct Opcoes {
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

    // Throws EVUVuDFeException naming the fault (libxml2's message and line) when the text is not well-formed
    // XML or declares a DOCTYPE.
    TLeituraXML(const QByteArray& utf8, const Opcoes& opcoes);
    ~TLeituraXML();
    TLeituraXML(const TLeituraXML&) = delete;
    TLeituraXML& operator=(const TLeituraXML&) = delete;

    std::vector<TElementoXML>& Elementos() { return m_elementos; }
    // The tree (with Opcoes::arvore), handed over to the caller.
    xmlDocPtr TomarArvore();

private:
    struct Analise;
    std::vector<TElementoXML> m_elementos;
    xmlDocPtr m_doc = nullptr;
};

// A text read into a tree, for reading values and cutting groups.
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
    xmlDocPtr Doc() const { return m_doc; }
    // Every element in document order (an element's descendants follow it up to ultimoDescendente).
    const std::vector<Elemento>& Elementos() const { return m_elementos; }
    int Indice(xmlNodePtr no) const; // -1 for a node that is no element of this document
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
    void Nomeados(QByteArrayView nome, int primeiro, int ultimo, bool ignorarCaixa,
                  const std::function<bool(int)>& achou) const;

    // The first eight letters of a local name in upper case, as one number: names that differ there differ.
    static quint64 ChaveDoNome(QByteArrayView local);
    quint64 Chave(int i) const { return m_chaves[size_t(i)]; } // that of element i

    // Helpers on the tree.
    static bool NomeIgual(xmlNodePtr no, QByteArrayView nome, bool ignorarCaixa = false);
    static QString Conteudo(xmlNodePtr no); // text of the element, entities decoded, trimmed
    static QString Atributo(xmlNodePtr no, QByteArrayView nome); // '' when absent
    // The attribute (qualified name as written; "xmlns" / "xmlns:p" read the namespace declarations), or nothing.
    static std::optional<QString> AtributoSe(xmlNodePtr no, QByteArrayView nome);
    static xmlNodePtr Filho(xmlNodePtr no, QByteArrayView nome, const char* nameSpace = nullptr);

private:
    // The elements whose local name is that of `nome`, without regard to ASCII case.
    const std::vector<int>& PorNome(QByteArrayView nome) const;

    QByteArray m_bytes;
    xmlDocPtr m_doc = nullptr;
    std::vector<Elemento> m_elementos;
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
