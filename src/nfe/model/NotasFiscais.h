#pragma once
// The NF-e component's list of documents, the document-list frame (dfe/DFeColecaoDocumentos.h) filled with the
// NF-e's model, writer and reader. Each NotaFiscal holds one document; the list generates, signs, validates, saves
// and loads documents; the sending requests take the signed XML from it and write the authority's protocol into
// each document's model. What is the NF-e's own: the writer's options of the family, an NFC-e's QR code after
// signing, the schema by the model's authorisation, the folders and the DANFE.

#include "NFe.h"
#include "NFeException.h"
#include "NFeR.h"
#include "NFeW.h"
#include "dfe/DFeColecaoDocumentos.h"

#include <QObject>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace tavoren::nfe {

class TConfiguracoesNFe;
class TVUVuDFeDANFeReport;
class TNotasFiscais;
class TVUVuNFe;

class NotaFiscal : public dfe::TDocumentoDFe<NotaFiscal, TNotasFiscais> {
public:
    using Excecao = EVUVuNFeException;

    explicit NotaFiscal(TNotasFiscais& lista);

    TNFe NFe;
    TNFeW NFeW{NFe};
    TNFeR NFeR{NFe};

    int CStat() const { return NFe.procNFe.cStat; }
    QString Msg() const { return NFe.procNFe.xMotivo; }
    bool Confirmada() const; // protocol 100 or 150
    bool Processada() const;
    QString NumID() const; // the access key: the digits of infNFe's Id

    // Signing (the frame's Assinar) signs infNFe, then adds an NFC-e's QR code and consultation address.
    // Validates the signed (or else the generated) XML against the layout's schema; raises EVUVuNFeException with
    // ErroValidacao (or ErroValidacaoCompleto when the configuration shows schema errors) on failure.
    void Validar();
    // The name is the key + "-nfe.xml".
    QString CalcularPathArquivo();
    // The DANFE of this document through the component's print component, on the printer or as PDF; without
    // one EVUVuNFeException "Componente DANFe não associado." (DANFCe for an NFC-e).
    void Imprimir();
    void ImprimirPDF();

private:
    friend class dfe::TDocumentoDFe<NotaFiscal, TNotasFiscais>;
    TVUVuDFeDANFeReport& DANFE() const; // the linked print component, or the error naming the model's

    // What the frame asks of the family.
    TNFeW& Escritor() { return NFeW; }
    TNFeR& Leitor() { return NFeR; }
    const QString& IdDocumento() const { return NFe.infNFe.Id; }
    int& CodigoNumerico() { return NFe.Ide.cNF; }
    QString Chave() const { return NumID(); }
    const QString& CNPJEmitente() const { return NFe.Emit.CNPJCPF; }
    TSignature& Assinatura() { return NFe.signature; }
    static std::pair<QString, QString> ElementoAssinado() { return {QStringLiteral("NFe"), QStringLiteral("infNFe")}; }
    static QString SufixoArquivo() { return QStringLiteral("-nfe.xml"); }
    void OpcoesEscritor(TConfiguracoesNFe& c);
    void AposAssinar();
    bool SalvarAssinado() const;
};

class TNotasFiscais : public dfe::TListaDocumentosDFe<TNotasFiscais, NotaFiscal, TVUVuNFe, EVUVuNFeException> {
public:
    static constexpr dfe::TTipoXML kTipoXML = dfe::TTipoXML::NFe;

    // `owner` must be the NF-e component (TVUVuNFe); anything else raises EVUVuNFeException.
    explicit TNotasFiscais(QObject* owner);
    ~TNotasFiscais();

    // A new document starting from the configuration: model, layout version, environment, emission form,
    // exit note paid at sight, this program as its producer.
    NotaFiscal& Add();
    void Delete(int i) { Excluir(i); }

    void GerarNFe() { GerarTodos(); }
    // Every document's DANFE; without a print component EVUVuNFeException "Componente DANFE não associado.".
    void Imprimir();
    void ImprimirPDF();
    // Each document of the text (NFe or nfeProc, one after another) ends with the processed document that holds it.
    bool LoadFromString(const QString& xml, bool gerarNFe = false);

    TConfiguracoesNFe& Configuracoes() const;

private:
    TVUVuDFeDANFeReport& DANFE() const;
};

} // namespace tavoren::nfe
