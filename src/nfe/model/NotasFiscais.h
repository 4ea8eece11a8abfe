#pragma once
// The NF-e component's list of documents. Each NotaFiscal holds one document model with its writer and reader,
// the XML as generated or loaded, the signed XML, the writer's alerts, the result of the schema validation and
// the name of its file. The list generates, signs, validates, saves and loads documents; the sending requests
// take the signed XML from it and write the authority's protocol into each document's model.
//
// Signing checks the issuer's CNPJ against the certificate's first, always. A document once signed keeps its
// access key: generating it again never draws a new numeric code, so a sending whose answer was lost is found
// again by its key instead of becoming a second note with the same number.

#include "NFe.h"
#include "NFeR.h"
#include "NFeW.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace tavoren::nfe {

class TConfiguracoesNFe;
class TVUVuDFeDANFeReport;
class TNotasFiscais;
class TVUVuNFe;

class NotaFiscal {
public:
    explicit NotaFiscal(TNotasFiscais& lista);
    NotaFiscal(const NotaFiscal&) = delete;
    NotaFiscal& operator=(const NotaFiscal&) = delete;

    TNFe NFe;
    TNFeW NFeW{NFe};
    TNFeR NFeR{NFe};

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

    int CStat() const { return NFe.procNFe.cStat; }
    QString Msg() const { return NFe.procNFe.xMotivo; }
    bool Confirmada() const; // protocol 100 or 150
    bool Processada() const;
    QString NumID() const; // the access key: the digits of infNFe's Id

    QString GerarXML();
    // Checks the issuer's CNPJ against the certificate, generates, signs infNFe, adds an NFC-e's QR code and
    // consultation address, and saves the signed document when the configuration asks for it.
    void Assinar();
    // Validates the signed (or else the generated) XML against the layout's schema; raises EVUVuNFeException with
    // ErroValidacao (or ErroValidacaoCompleto when the configuration shows schema errors) on failure.
    void Validar();
    // Loads one document's XML (NFe or nfeProc) into the model.
    bool LerXML(const QString& xml);
    bool GravarXML(const QString& nomeArquivo = {}, const QString& pathArquivo = {});
    QString CalcularNomeArquivo() const; // the key + "-nfe.xml"
    QString CalcularPathArquivo();
    QString CalcularNomeArquivoCompleto(const QString& nomeArquivo = {}, const QString& pathArquivo = {});
    // The DANFE of this document through the component's print component, on the printer or as PDF; without
    // one EVUVuNFeException "Componente DANFe não associado." (DANFCe for an NFC-e).
    void Imprimir();
    void ImprimirPDF();

private:
    friend class TNotasFiscais;
    TVUVuNFe& Componente() const;
    TVUVuDFeDANFeReport& DANFE() const; // the linked print component, or the error naming the model's
    TConfiguracoesNFe& Configuracoes() const;

    TNotasFiscais& m_lista;
    QString m_xmlOriginal;
    QString m_xmlAssinado;
    QString m_chaveAssinada; // the key the document was signed with
};

class TNotasFiscais {
public:
    // `owner` must be the NF-e component (TVUVuNFe); anything else raises EVUVuNFeException.
    explicit TNotasFiscais(QObject* owner);
    ~TNotasFiscais();

    // A new document starting from the configuration: model, layout version, environment, emission form,
    // exit note paid at sight, this program as its producer.
    NotaFiscal& Add();
    NotaFiscal& Items(int i) { return *m_itens.at(size_t(i)); }
    NotaFiscal& operator[](int i) { return Items(i); }
    int Count() const { return int(m_itens.size()); }
    void Clear() { m_itens.clear(); }
    void Delete(int i) { m_itens.erase(m_itens.begin() + i); }
    // Takes every document out, in order, leaving the list empty; Devolver puts documents taken from this list back
    // at its end (one of another list raises EVUVuNFeException). A sending request takes the whole list, so a list
    // longer than one batch is sent a part at a time this way.
    std::vector<std::unique_ptr<NotaFiscal>> Retirar();
    void Devolver(std::vector<std::unique_ptr<NotaFiscal>> notas);

    void GerarNFe();
    void Assinar();
    void Validar();
    // Every document's DANFE; without a print component EVUVuNFeException "Componente DANFE não associado.".
    void Imprimir();
    void ImprimirPDF();
    // Reads a file holding one or more documents (NFe or nfeProc, one after another); each document added gets
    // the file's name. True when the list then holds a document.
    bool LoadFromFile(const QString& caminhoArquivo, bool gerarNFe = false);
    bool LoadFromString(const QString& xml, bool gerarNFe = false);

    TVUVuNFe& Componente() const { return m_componente; }
    TConfiguracoesNFe& Configuracoes() const;

private:
    TVUVuDFeDANFeReport& DANFE() const;

    TVUVuNFe& m_componente;
    std::vector<std::unique_ptr<NotaFiscal>> m_itens;
};

} // namespace tavoren::nfe
