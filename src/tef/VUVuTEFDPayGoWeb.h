#pragma once
// The PayGo Web driver: no exchange files; every operation is one transaction of the PayGo Web library through its
// interface (VUVuTEFPGWebAPI.h), whose results become the driver's answer. Confirmation, undo and cancellation go to
// the library's confirmation call; the base's answer processing, vouchers, payments and backups are used unchanged.

#include "VUVuTEFDClass.h"
#include "VUVuTEFPGWebAPI.h"

#include <functional>

namespace tavoren {

// The answer: one line per library result (identification = PWINFO code, sequence 0), converted into the answer's
// fields, its two vouchers and its installments.
class TVUVuTEFDRespPayGoWeb : public TVUVuTEFDResp {
public:
    TVUVuTEFDRespPayGoWeb() { TipoGP = gpPayGoWeb; }
    std::unique_ptr<TVUVuTEFDResp> Clonar() const override;
    void ConverterConteudo() override;
};

using TVUVuTEFDAvaliarTransacaoPendente =
    std::function<void(uint32_t& Status, const QString& Mensagem, TVUVuTEFDResp& Resp)>;

class TVUVuTEFDPayGoWeb : public TVUVuTEFDClass {
public:
    explicit TVUVuTEFDPayGoWeb(TVUVuTEFD& Owner);

    TVUVuTEFPGWebAPI& API() { return m_api; }
    uint16_t OperacaoATV = pgweb::PWOPER_NULL, OperacaoADM = pgweb::PWOPER_ADMIN, OperacaoCRT = pgweb::PWOPER_SALE,
             OperacaoCHQ = pgweb::PWOPER_CHECKINQ, OperacaoCNC = pgweb::PWOPER_SALEVOID,
             OperacaoPRE = pgweb::PWOPER_PREPAID;
    TVUVuTEFDAvaliarTransacaoPendente OnAvaliarTransacaoPendente;

    void LerRespostaRequisicao() override {}
    void FinalizarResposta(bool) override {}
    void Inicializar() override;
    void DesInicializar() override;
    void AtivarGP() override;
    void VerificaAtivo() override {}
    void VerificarTransacoesPendentesClass(bool AguardarEstadoECF) override;
    std::unique_ptr<TVUVuTEFDResp> CriarResposta(TVUVuTEFDTipo Tipo) const override;

    void ATV() override;
    bool ADM() override;
    bool CRT(double Valor, const QString& IndiceECF, const QString& DocumentoVinculado = {}, int Moeda = 0) override;
    bool CDP(const QString& EntidadeCliente, QString& Resposta) override;
    bool CHQ(double Valor, const QString& IndiceECF, const QString& DocumentoVinculado,
             const TVUVuTEFDCheque& Cheque) override;
    void NCN() override;
    void NCN(const QString& Rede, const QString& NSU, const QString& Finalizacao, double Valor = 0,
             const QString& DocumentoVinculado = {}) override;
    void CNF() override;
    void CNF(const QString& Rede, const QString& NSU, const QString& Finalizacao,
             const QString& DocumentoVinculado = {}) override;
    bool CNC() override;
    bool CNC(const QString& Rede, const QString& NSU, const QDateTime& DataHoraTransacao, double Valor,
             const QString& CodigoAutorizacaoTransacao = {}) override;
    bool PRE(double Valor, const QString& DocumentoVinculado = {}, int Moeda = 0) override;
    void ExibirMensagemPinPad(const QString& Mensagem) override;

    void FazerRequisicao(uint16_t Operacao, const QString& Header, const TVUVuTEFParametros& Extras, int Moeda,
                         const QString& DocumentoVinculado, double Valor);
    bool RealizarTransacao();
    void ObterDadosTransacao();
    void FinalizarTransacao(uint32_t Status, const QString& ReqNum, const QString& LocRef, const QString& ExtRef,
                            const QString& VirtMerch, const QString& AuthSyst);
    void AvaliarTransacaoPendenteAPI(uint32_t& Status, const QString& ReqNum, const QString& LocRef,
                                     const QString& ExtRef, const QString& VirtMerch, const QString& AuthSyst);

private:
    // The answer a confirmation is for: the pending card with those keys, else the current answer.
    const TVUVuTEFDResp& respostaDe(const QString& Rede, const QString& NSU, const QString& Finalizacao);
    void finalizar(uint32_t Status, const QString& Rede, const QString& NSU, const QString& Finalizacao);

    TVUVuTEFPGWebAPI m_api;
    int m_contador = 0;
};

} // namespace tavoren
