#pragma once
// The sending road of the CT-e family: the sending (an asynchronous batch answered by a receipt, or one document to
// a synchronous service answered by its protocol), the batch result polled by receipt, the receipt asked once, and
// the consultation of one document by its access key.
//
// A protocol the authority gives goes into its document (found by access key, its digest compared exactly with the
// signature's), whose processed document is built and saved. A sending whose answer never came back (the time ran
// out, or the connection dropped after the post) is an unknown answer, not a refusal: the document keeps its key and
// signed XML, and the consultation by key tells what became of it.

#include "CTeWebService.h"
#include "cte/model/CTeException.h"
#include "cte/model/RetConsSitCTe.h"
#include "dfe/DFeMensagens.h"
#include "dfe/DFeServicos.h"

namespace tavoren::cte {

// The sending frame (dfe/DFeServicos.h): Lote, Recibo, dhRecbto, TMed, Protocolo, Sincrono (forced on with layout
// 4.00), RespostaDesconhecida.
class TCTeRecepcao : public dfe::TEnvioLoteDFe<TCTeWebService> {
public:
    TCTeRecepcao(TVUVuCTe& componente, TConhecimentos& conhecimentos);

    TVersaoCTe VersaoDF = ve400;
    QString DadosSemCompactar;

protected:
    void Limpar() override;
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarMsgErro(const std::exception& e) override;
    TVersaoCTe VersaoLayout() const override { return VersaoDF; }
    bool Assincrono() const override;

    TConhecimentos& Conhecimentos;

private:
    QString m_chCTe; // of the synchronous answer's protocol, for the log
};

class TCTeRetRecepcao : public TCTeWebService {
public:
    TCTeRetRecepcao(TVUVuCTe& componente, TConhecimentos& conhecimentos);

    QString Recibo;
    QString Protocolo;
    QString ChaveCTe;
    int cMsg = 0;
    QString xMsg;
    TVersaoCTe VersaoDF = ve400;
    dfe::TRetConsReciDFe CTeRetorno{QStringLiteral("CTe")};
    dfe::TAguardar Aguardar; // the wait between queries; the thread's sleep when empty
    int Consultas = 0;       // queries of the last run

    QString GetRecibo() const { return Recibo.trimmed(); }
    // Waits AguardarConsultaRet, then queries while the batch is in processing (105), at most Tentativas + 1
    // times, max(1000, IntervaloTentativas) apart; true when the batch was processed (104) and at least one
    // document of the list is confirmed.
    bool Executar() override;
    // The processed batch's protocols into the documents.
    bool ProcessarProtocolos();

protected:
    TCTeRetRecepcao(TVUVuCTe& componente, TConhecimentos& conhecimentos, TStatusVUVuCTe status);
    void Limpar() override;
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    void FinalizarServico() override;
    QString GerarPrefixoArquivo() override;
    QString GerarMsgLog() override;
    TVersaoCTe VersaoLayout() const override { return VersaoDF; }

    TConhecimentos& Conhecimentos;
    bool m_alteraDocumentos = true;
};

// A receipt asked once: no waiting, the documents left as they are; the caller reads CTeRetorno. True for 104.
class TCTeRecibo : public TCTeRetRecepcao {
public:
    TCTeRecibo(TVUVuCTe& componente, TConhecimentos& conhecimentos);
    bool Executar() override;

protected:
    void FinalizarServico() override;
    QString GerarPrefixoArquivo() override;
    QString GerarMsgLog() override;
};

// The consultation frame (dfe/DFeServicos.h): Protocolo, DhRecbto, ExtrairEventos, EventosRecusados (events whose
// Id is not "ID" + 53 digits).
class TCTeConsulta : public dfe::TConsultaProtocoloDFe<TCTeWebService, EVUVuCTeException> {
public:
    TCTeConsulta(TVUVuCTe& componente, TConhecimentos& conhecimentos);

    TProcCTe protCTe;
    TRetCancCTe RetCancCTe;
    TRetEventoCTeCollection procEventoCTe;
    // The processed document and its events in one (CTeDFe), when the answer holds events for a document of the
    // list; saved as the key + "-CTeDFe.xml" beside the document.
    QString XMLCTeDFe;

    const QString& CTeChave() const { return m_chave; }
    // The digits of an access key; EVUVuCTeException "Chave \"...\" inválida." for one that is not.
    void SetCTeChave(const QString& chave) { DefinirChave(chave); }

protected:
    void Limpar() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarUFSoap() override;
    QString DigestValue() const override { return protCTe.digVal; }

    TConhecimentos& Conhecimentos;

private:
    void AtualizarDocumento(Conhecimento& c, const TRetConsSitCTe& r);
    void SalvarEventos();
};

// Writes an authority's protocol into its document: the digest compared exactly with the signature's (when
// Geral.ValidarDigest), the protocol's fields into procCTe and, for an authorised document, the processed document
// built, stored and saved. `xmlProtocolo` is the protCTe element as the authority wrote it.
void AplicarProtocolo(TVUVuCTe& componente, Conhecimento& c, const TProcCTe& protocolo, const QString& xmlProtocolo,
                      const QString& versao);

} // namespace tavoren::cte
