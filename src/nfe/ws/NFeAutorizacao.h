#pragma once
// The authorisation road of the NF-e family: the service status, the batch sending (asynchronous, answered by a
// receipt, or synchronous, answered by the protocol), the batch result polled by receipt, the receipt asked once,
// and the consultation of one document by its access key.
//
// A protocol the authority gives goes into its document (found by access key), whose processed document (nfeProc)
// is built and saved. A sending whose answer never came back (the time ran out, or the connection dropped after the
// post) is an unknown answer, not a refusal: the document keeps its key and signed XML, and the consultation by key
// tells what became of it.

#include "NFeWebService.h"
#include "dfe/DFeMensagens.h"
#include "dfe/DFeServicos.h"

#include <QDateTime>

#include <functional>

namespace tavoren::nfe {

class NotaFiscal;
class TNotasFiscais;

// The header and the protocols of an answer that carries protNFe elements (the synchronous sending's retEnviNFe,
// the consultation's retConsSitNFe).
class TRetConsSitNFe {
public:
    QString XmlRetorno;
    QString versao;
    TdfeTipoAmbiente tpAmb = taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    QString chNFe;
    QString nRec;
    int tMed = 0;
    TProtDFeCollection protNFe;  // every protNFe of the answer, in order
    int cStatCanc = 0;           // infCanc of an older layout's cancellation
    QString nProtCanc;
    QDateTime dhRecbtoCanc;
    QStringList procEventoNFe;   // every procEventoNFe of the answer as it stood
    // False for an empty answer or a text that is not XML.
    bool LerXml();
};

using dfe::TAguardar;

// The shared authority of Rio Grande do Sul answers some states' status requests with its clock an hour ahead
// outside daylight-saving time: a receipt time from that host more than 50 seconds off `agora`, in a state not then
// in daylight-saving time, is taken back one hour; any other is returned unchanged.
QDateTime CorrigirRecebimentoSVRS(const QString& url, const QDateTime& recebido, int cUF,
                                  const QDateTime& agora = QDateTime::currentDateTime());

// The status frame (dfe/DFeServicos.h): dhRecbto (corrected for the shared authority's clock), TMed, dhRetorno, xObs.
class TNFeStatusServico : public dfe::TStatusServicoDFe<TNFeWebService> {
public:
    explicit TNFeStatusServico(TVUVuNFe& componente);

protected:
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgErro(const std::exception& e) override;
};

// The sending frame (dfe/DFeServicos.h): Lote, Recibo, dhRecbto, TMed, Protocolo, Sincrono, RespostaDesconhecida.
class TNFeRecepcao : public dfe::TEnvioLoteDFe<TNFeWebService> {
public:
    TNFeRecepcao(TVUVuNFe& componente, TNotasFiscais& notas);
    bool Zipado = false; // the batch goes as gzip in Base64 (nfeDadosMsgZip)
    TdfeVersaoDF VersaoDF = ve400;

protected:
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarMsgErro(const std::exception& e) override;
    bool Assincrono() const override { return !Sincrono; }

    TNotasFiscais& NotasFiscais;
};

class TNFeRetRecepcao : public TNFeWebService {
public:
    TNFeRetRecepcao(TVUVuNFe& componente, TNotasFiscais& notas);
    QString Recibo;
    QString Protocolo;
    QString ChaveNFe;
    int cMsg = 0;
    QString xMsg;
    TRetConsReciDFe NFeRetorno{QStringLiteral("NFe")};
    TAguardar Aguardar; // the wait between queries; the thread's sleep when empty
    int Consultas = 0;  // queries of the last run

    QString GetRecibo() const { return Recibo.trimmed(); }
    // Waits, then queries while the batch is in processing (105), at most Tentativas + 1 times; true when the
    // batch was processed and at least one document of the list is confirmed.
    bool Executar() override;

protected:
    void Limpar() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    void FinalizarServico() override;
    QString GerarPrefixoArquivo() override;
    QString GerarMsgLog() override;

    // For a request of the same road announcing another status.
    TNFeRetRecepcao(TVUVuNFe& componente, TNotasFiscais& notas, TStatusVUVuNFe status);

    TNotasFiscais& NotasFiscais;
    bool m_alteraNotas = true; // the protocols go into the documents

private:
    bool TratarProcessado();
};

// The result of a receipt asked once: no waiting, and the documents are left as they are. True for 104.
class TNFeRecibo : public TNFeRetRecepcao {
public:
    TNFeRecibo(TVUVuNFe& componente, TNotasFiscais& notas);
    bool Executar() override;

protected:
    QString GerarPrefixoArquivo() override;
    void FinalizarServico() override;
};

// The consultation frame (dfe/DFeServicos.h): Protocolo, DhRecbto, ExtrairEventos, EventosRecusados (events whose
// Id is no run of 52 digits).
class TNFeConsulta : public dfe::TConsultaProtocoloDFe<TNFeWebService, EVUVuNFeException> {
public:
    TNFeConsulta(TVUVuNFe& componente, TNotasFiscais& notas);
    TProtDFeCollectionItem protNFe;
    QStringList procEventoNFe; // the events the answer holds, each as it stood
    // The processed document and its events in one (NFeDFe), when the answer holds events for a document of the
    // list; saved as the key + "-NFeDFe.xml" beside the document.
    QString XMLNFeDFe;

    const QString& NFeChave() const { return m_chave; }
    // The digits of an access key; EVUVuNFeException "Chave \"...\" inválida." for one that is not.
    void SetNFeChave(const QString& chave) { DefinirChave(chave); }

protected:
    void Limpar() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarUFSoap() override;
    QString DigestValue() const override { return protNFe.digVal; }

    TNotasFiscais& NotasFiscais;

private:
    void SalvarEventos();
};

// Writes an authority's protocol into its document: the digest compared exactly with the signature's, the
// protocol's fields into procNFe and, for an authorised document, the processed document built, stored and saved.
// `salvarSempre` saves also when only processed documents are to be kept.
void AplicarProtocolo(TVUVuNFe& componente, NotaFiscal& nota, const TProtDFeCollectionItem& protocolo,
                      const QString& versao, bool salvarSempre = false);

} // namespace tavoren::nfe
