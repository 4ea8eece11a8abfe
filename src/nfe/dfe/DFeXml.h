#pragma once
// XML from outside (answers of the authorities, suppliers' documents, texts to sign) read by libxml2 with entity
// expansion, DTD loading and network access off; a DOCTYPE is refused before anything it declares is read. The
// document remembers where each element stands in the UTF-8 bytes it was read from, so that callers cut groups
// out of the original text, or put a signature into it, instead of writing the tree out again.
//
// The text may hold one document or several elements side by side (a file of documents, a group cut out of a
// larger one); an XML declaration at its start is allowed.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <libxml/tree.h>

#include <memory>
#include <optional>
#include <vector>

namespace tavoren::dfe {

class TDocumentoXML {
public:
    struct Elemento {
        xmlNodePtr no = nullptr;
        qsizetype inicio = 0;           // '<' of the opening tag
        qsizetype fimAbertura = 0;      // just after the opening tag
        qsizetype inicioFechamento = 0; // '<' of the closing tag (= fimAbertura for an empty-element tag)
        qsizetype fim = 0;              // just after the closing tag
        int ultimoDescendente = 0;      // index of the last element inside it (its own index when none)
    };

    // Throws EVUVuDFeException naming the fault (libxml2's message and line) when the text is not well-formed
    // XML or declares a DOCTYPE.
    explicit TDocumentoXML(const QString& texto);
    explicit TDocumentoXML(QByteArray utf8);
    ~TDocumentoXML();
    TDocumentoXML(const TDocumentoXML&) = delete;
    TDocumentoXML& operator=(const TDocumentoXML&) = delete;

    // The UTF-8 text every offset refers to.
    const QByteArray& Bytes() const { return m_bytes; }
    xmlDocPtr Doc() const { return m_doc; }
    // Every element in document order (an element's descendants follow it up to ultimoDescendente).
    const std::vector<Elemento>& Elementos() const { return m_elementos; }
    int Indice(xmlNodePtr no) const; // -1 for a node that is no element of this document
    // The original text of element i, tags included.
    QString Texto(int i) const;
    QByteArray Trecho(int i) const;

    // Elements in [primeiro, ultimo] whose name is `nome` (qualified or local part, exactly; `ignorarCaixa`:
    // ASCII letters compared without regard to case), in document order.
    std::vector<int> Procurar(QByteArrayView nome, int primeiro, int ultimo, bool ignorarCaixa) const;
    int PrimeiroNomeado(QByteArrayView nome, int primeiro, int ultimo, bool ignorarCaixa) const;

    // Helpers on the tree.
    static bool NomeIgual(xmlNodePtr no, QByteArrayView nome, bool ignorarCaixa = false);
    static QString Conteudo(xmlNodePtr no); // text of the element, entities decoded, trimmed
    static QString Atributo(xmlNodePtr no, QByteArrayView nome); // '' when absent
    // The attribute (qualified name as written; "xmlns" / "xmlns:p" read the namespace declarations), or nothing.
    static std::optional<QString> AtributoSe(xmlNodePtr no, QByteArrayView nome);
    static xmlNodePtr Filho(xmlNodePtr no, QByteArrayView nome, const char* nameSpace = nullptr);

private:
    struct Analise;
    void Ler();
    const std::vector<int>& PorNome(const QByteArray& chave) const;

    QByteArray m_bytes;
    xmlDocPtr m_doc = nullptr;
    std::vector<Elemento> m_elementos;
    mutable QHash<QByteArray, std::vector<int>> m_porNome; // upper-cased local name -> elements, made on first use
};

// Inclusive canonical XML 1.0 without comments of the subtree of `no` as the apex of a document subset: the
// namespaces in scope and the xml: attributes it inherits from `ancestrais` (nearest first; by default the
// ancestors of `no`) are rendered on it. `excluir`, when inside the subtree, is left out (the enveloped
// signature). The subtree is copied into a document of its own, so the cost follows its size.
QByteArray CanonicalizarSubarvore(xmlNodePtr no, const std::vector<xmlNodePtr>& ancestrais = {},
                                  xmlNodePtr excluir = nullptr);
std::vector<xmlNodePtr> Ancestrais(xmlNodePtr no);

} // namespace tavoren::dfe
