#pragma once
// The CT-e component's list of documents. Each Conhecimento holds one document model with its writer and reader,
// the XML as generated or loaded, the signed XML, the writer's alerts, the result of the schema validation and
// the name of its file. The list generates, signs, validates, saves and loads documents; the sending requests take
// the signed XML from it and write the authority's protocol into each document's model.
//
// Signing checks the issuer's CNPJ against the certificate first, always. A document once signed keeps its access
// key: generating it again never draws a new numeric code, so a sending whose answer was lost is found again by
// its key instead of becoming a second document with the same number.

#include "cte/model/CTe.h"
#include "cte/xml/CTeR.h"
#include "cte/xml/CTeW.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace tavoren::cte {

class TConfiguracoesCTe;
class TConhecimentos;
class TVUVuCTe;

class Conhecimento {
public:
    explicit Conhecimento(TConhecimentos& lista);
    Conhecimento(const Conhecimento&) = delete;
    Conhecimento& operator=(const Conhecimento&) = delete;

    TCTe CTe;
    TCTeW CTeW{CTe};
    TCTeR CTeR{CTe};

    QString Alertas;               // the writer's alerts of the last generation, one a line
    QString ErroValidacao;         // of the last validation
    QString ErroValidacaoCompleto; // the same with the validator's text
    QString NomeArq;               // the document's file, once saved or loaded

    // The generated or loaded XML, always with the UTF-8 declaration.
    const QString& XMLOriginal() const { return m_xmlOriginal; }
    // Takes a text as the document's XML (declared UTF-8); it is also the signed XML when it carries a signature.
    void SetXMLOriginal(const QString& xml);
    const QString& XMLAssinado() const { return m_xmlAssinado; }
    // The signed XML, signing first when there is none.
    QString GetXMLAssinado();

    int GetcStat() const { return CTe.procCTe.cStat; }
    QString GetProtocolo() const { return CTe.procCTe.nProt; }
    bool GetConfirmado() const; // protocol 100 or 150
    bool GetProcessado() const;
    QString GetNumID() const; // the access key: the digits of infCte's Id
    // The document's kind by its own fields: mod, and tpCTe 5 or 6 for the simplified CT-e.
    TModeloCTe Modelo() const;

    QString GerarXML();
    // Checks the issuer's CNPJ against the certificate, generates, signs infCte, sets the QR code (outside the
    // signed element) and saves the signed document when the configuration asks for it.
    void Assinar();
    // Validates the modal group (a normal, substitute or simplified CT-e; a CT-e OS by road other than
    // passengers) against its modal schema, then the document against its kind's schema; raises
    // EVUVuCTeException with ErroValidacao (or ErroValidacaoCompleto when the configuration shows schema errors).
    void Validar();
    // Loads one document's XML (bare or processed) into the model.
    bool LerXML(const QString& xml);
    bool GravarXML(const QString& nomeArquivo = {}, const QString& pathArquivo = {});
    QString CalcularNomeArquivo() const; // the key + "-cte.xml"
    QString CalcularPathArquivo();
    QString CalcularNomeArquivoCompleto(const QString& nomeArquivo = {}, const QString& pathArquivo = {});
    // The linked layout's ImprimirDACTE with this document; without one EVUVuCTeException "Componente DACTE não
    // associado." (the program links none).
    void Imprimir();

private:
    TVUVuCTe& Componente() const;
    TConfiguracoesCTe& Configuracoes() const;

    TConhecimentos& m_lista;
    QString m_xmlOriginal;
    QString m_xmlAssinado;
    QString m_chaveAssinada; // the key the document was signed with
};

class TConhecimentos {
public:
    // `owner` must be the CT-e component (TVUVuCTe); anything else raises EVUVuCTeException.
    explicit TConhecimentos(QObject* owner);
    ~TConhecimentos();

    // A new document starting from the configuration: model, layout version, a normal CT-e, this program as its
    // producer, environment and emission form.
    Conhecimento& Add();
    Conhecimento& Items(int i) { return *m_itens.at(size_t(i)); }
    Conhecimento& operator[](int i) { return Items(i); }
    int Count() const { return int(m_itens.size()); }
    void Clear() { m_itens.clear(); }
    // Drops document i (a caller that could not finish building it).
    void Remover(int i) { m_itens.erase(m_itens.begin() + i); }

    void GerarCTe();
    void Assinar();
    void Validar();
    // Reads a file holding one or more documents (bare or processed, one after another); each document added gets
    // the file's name. True when the list then holds a document.
    bool LoadFromFile(const QString& caminhoArquivo, bool gerarCTe = false);
    // The text's kind is the first of CTeOS, GTVe, CTeSimp and CTe whose closing tag it holds; each document runs to
    // the end of its processed wrapper when one closes it, else to its own closing tag.
    bool LoadFromString(const QString& xml, bool gerarCTe = false);

    TVUVuCTe& Componente() const { return m_componente; }
    TConfiguracoesCTe& Configuracoes() const;

private:
    TVUVuCTe& m_componente;
    std::vector<std::unique_ptr<Conhecimento>> m_itens;
};

} // namespace tavoren::cte
