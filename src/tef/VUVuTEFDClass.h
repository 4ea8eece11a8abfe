#pragma once
// The card-payment drivers' base: the request being built and the client's answer, the file-exchange protocol
// (request, status and answer files), the approved answers of the sale in progress with their backup files, and
// the recovery of what an earlier run left pending. Drivers belong to the component (VUVuTEFD.h) and reach the
// printer and the operator through it.

#include "VUVuTEFComum.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace tavoren {

class EVUVuTEFDErro : public EVUVuTEFErro { using EVUVuTEFErro::EVUVuTEFErro; };
class EVUVuTEFDGPNaoResponde : public EVUVuTEFDErro { using EVUVuTEFDErro::EVUVuTEFDErro; };
class EVUVuTEFDGPNaoInicializado : public EVUVuTEFDErro { using EVUVuTEFDErro::EVUVuTEFDErro; };
class EVUVuTEFDSTSInvalido : public EVUVuTEFDErro { using EVUVuTEFDErro::EVUVuTEFDErro; };
// A printer command that did not run; the print loops offer to try it again.
class EVUVuTEFDECF : public EVUVuTEFDErro { using EVUVuTEFDErro::EVUVuTEFDErro; };

enum TVUVuTEFDTipo {
    gpNenhum, gpTefDial, gpTefDisc, gpHiperTef, gpCliSiTef, gpTefGpu, gpVeSPague, gpBanese, gpTefAuttar, gpGoodCard,
    gpFoxWin, gpCliDTEF, gpPetrocard, gpCrediShop, gpTicketCar, gpConvCard, gpCappta, gpPayGo, gpPayGoWeb,
    gpCliSiTefModular, gpTefDirecao, gpTefDialScopeGetcard, gpTefElgin
};
enum TVUVuTEFDOperacaoECF {
    opeAbreGerencial, opeFechaGerencial, opePulaLinhas, opeSubTotalizaCupom, opeFechaCupom, opeFechaVinculado,
    opeCancelaCupom, opeImprimePagamentos
};
enum TVUVuTEFDOperacaoMensagem {
    opmOK, opmYesNo, opmExibirMsgOperador, opmRemoverMsgOperador, opmExibirMsgCliente, opmRemoverMsgCliente,
    opmDestaqueVia
};
enum TVUVuTEFDInfoECF { ineSubTotal, ineEstadoECF, ineTotalAPagar };
enum TVUVuTEFDTipoRelatorio { trGerencial, trVinculado };
enum TVUVuTEFDReqEstado { reqNenhum, reqIniciando, reqCriandoArquivo, reqAguardandoResposta, reqConferindoResposta,
                          reqFinalizada };
enum TVUVuTEFDRespEstado { respNenhum, respAguardandoResposta, respProcessando, respConcluida };
enum TVUVuTEFDCliSiTefOperacaoCampo { tcString, tcDouble, tcCMC7, tcBarCode, tcStringMask };

// The modal result of a "yes" to opmYesNo.
inline constexpr int kTEFSim = 6;

QString NomeOperacaoECF(TVUVuTEFDOperacaoECF Operacao);  // "opeAbreGerencial" ...
QString NomeOperacaoMensagem(TVUVuTEFDOperacaoMensagem Operacao);
QString NomeInfoECF(TVUVuTEFDInfoECF Operacao);
QString NomeTipoRelatorio(TVUVuTEFDTipoRelatorio Tipo);
QString NomeEstadoReq(TVUVuTEFDReqEstado Estado);
QString NomeEstadoResp(TVUVuTEFDRespEstado Estado);

// A request: each setter writes its line at once (an empty value removes it).
class TVUVuTEFDReq {
public:
    TVUVuTEFArquivo Conteudo;
    QString Agencia, AgenciaDC, Banco, Cheque, ChequeDC, CMC7, CodigoAutorizacaoTransacao, Conta, ContaDC;
    QDate DataCheque;
    QDateTime DataHoraTransacaoComprovante;
    QString DocumentoPessoa, Finalizacao, Header;
    int ID = 0;
    int Moeda = 0;
    QString NSU, Rede;
    QChar TipoPessoa = QLatin1Char('F');
    double ValorTotal = 0;
    QString DocumentoVinculado;

    void Clear();
    void GravaInformacao(int Identificacao, int Sequencia, const QString& Texto);
    QString LeInformacao(int Identificacao, int Sequencia = 0) const;

    void SetAgencia(const QString& V);
    void SetAgenciaDC(const QString& V);
    void SetBanco(const QString& V);
    void SetCheque(const QString& V);
    void SetChequeDC(const QString& V);
    void SetCMC7(const QString& V);
    void SetCodigoAutorizacaoTransacao(const QString& V);
    void SetConta(const QString& V);
    void SetContaDC(const QString& V);
    void SetDataCheque(const QDate& V);
    void SetDataHoraTransacaoComprovante(const QDateTime& V);
    void SetDocumentoPessoa(const QString& V);
    void SetFinalizacao(const QString& V);
    void SetHeader(const QString& V);
    void SetID(int V);
    void SetMoeda(int V);
    void SetNSU(const QString& V);
    void SetRede(const QString& V);
    void SetTipoPessoa(QChar V);
    void SetValorTotal(double V);
    void SetDocumentoVinculado(const QString& V);
};

// The answer as the component keeps it.
class TVUVuTEFDResp : public TVUVuTEFResp {
public:
    TVUVuTEFDResp() = default;
    TVUVuTEFDTipo TipoGP = gpNenhum;
    int OrdemPagamento = 0;
    QString IndiceFPG_ECF;

    // A new answer of the same kind holding a copy of this one.
    virtual std::unique_ptr<TVUVuTEFDResp> Clonar() const;
    void Assign(const TVUVuTEFResp& Origem) override;
    void ProcessarTipoInterno(const TVUVuTEFLinha& Linha) override;
    void Clear() override;
    void SetIndiceFPG_ECF(const QString& Valor);
    void SetOrdemPagamento(int Valor);
    // Kept for the owner's events: a raw field of the answer.
    void GravaInformacao(int Identificacao, int Sequencia, const QString& Texto)
    {
        Conteudo.GravaInformacao(Identificacao, Sequencia, Texto);
    }
};

// The answer of a file-exchange client, derived from its lines.
class TVUVuTEFDRespTXT : public TVUVuTEFDResp {
public:
    std::unique_ptr<TVUVuTEFDResp> Clonar() const override;
    bool GetTransacaoAprovada() const override;
    void ConverterConteudo() override;
};

class TVUVuTEFDRespostasPendentes {
public:
    int Count() const { return int(m_itens.size()); }
    TVUVuTEFDResp* operator[](int i) const { return m_itens.at(size_t(i)).get(); }
    TVUVuTEFDResp* Add(std::unique_ptr<TVUVuTEFDResp> Resp);
    void Clear() { m_itens.clear(); }
    double SaldoAPagar = 0;
    // What the printer still expects once the approved answers not yet registered there are paid.
    double SaldoRestante() const;
    // The networks' discounts with the sign the coupon's subtotal takes.
    double TotalDesconto() const;

private:
    std::vector<std::unique_ptr<TVUVuTEFDResp>> m_itens;
};

struct TVUVuTEFDGrupoRespostasPendentes {
    QString IndiceFPG_ECF;
    int OrdemPagamento = 0;
    double Total = 0;
};
using TVUVuTEFDArrayGrupoRespostasPendentes = QList<TVUVuTEFDGrupoRespostasPendentes>;

// The cheque of a CHQ request.
struct TVUVuTEFDCheque {
    QString CMC7;
    QChar TipoPessoa = QLatin1Char(' ');
    QString DocumentoPessoa;
    QDate DataCheque;
    QString Banco, Agencia, AgenciaDC, Conta, ContaDC, Cheque, ChequeDC, Compensacao;
};

class TVUVuTEFD;

// The driver base: the file-exchange protocol, answer processing, the backups of answers and the recovery of
// what an earlier run left pending. Library drivers override the operations and keep the bookkeeping.
class TVUVuTEFDClass {
public:
    TVUVuTEFDClass(TVUVuTEFD& Owner, TVUVuTEFDTipo Tipo, const QString& Nome);
    virtual ~TVUVuTEFDClass();

    TVUVuTEFDTipo Tipo() const { return m_tipo; }
    QString Name() const { return m_nome; }
    TVUVuTEFD& Owner() const { return m_owner; }

    // ---- settings ----
    QString ArqLOG;
    bool LogDebug = false;
    bool Habilitado = false;
    bool AutoAtivarGP = true;
    int EsperaSTS = 7;
    bool SalvarArquivoBackup = true;
    int NumVias() const { return m_numVias; }
    virtual void SetNumVias(int Valor) { m_numVias = Valor; }
    QString ArqTemp() const { return m_arqTemp; }
    QString ArqReq() const { return m_arqReq; }
    QString ArqSTS() const { return m_arqSTS; }
    QString ArqResp() const { return m_arqResp; }
    QString GPExeName() const { return m_gpExeName; }
    void SetArqTemp(const QString& V) { m_arqTemp = V.trimmed(); }
    void SetArqReq(const QString& V) { m_arqReq = V.trimmed(); }
    void SetArqSTS(const QString& V) { m_arqSTS = V.trimmed(); }
    void SetArqResp(const QString& V) { m_arqResp = V.trimmed(); }
    void SetGPExeName(const QString& V) { m_gpExeName = V.trimmed(); }

    // ---- state ----
    bool Inicializado() const { return m_inicializado; }
    TVUVuTEFDReq& Req() { return m_req; }
    TVUVuTEFDResp& Resp() { return *m_resp; }
    bool RequisicaoEmAndamento() const { return m_emAndamento; }

    // ---- the protocol ----
    virtual void IniciarRequisicao(const QString& Header, int ID = 0);
    virtual void AdicionarIdentificacao() {}
    virtual void FinalizarRequisicao();
    virtual bool ValidarRespostaRequisicao();
    virtual void LerRespostaRequisicao();
    virtual void FinalizarResposta(bool ApagarArqResp);
    virtual QString CopiarResposta();
    virtual void ProcessarResposta();
    virtual bool ProcessarRespostaPagamento(const QString& IndiceECF, double Valor);
    virtual void VerificarIniciouRequisicao();
    virtual void ImprimirRelatorio();
    virtual void ConfirmarEReimprimirTransacoesPendentes();
    virtual void VerificarTransacaoPagamento(double Valor);
    virtual bool TransacaoEPagamento(const QString& Header) const;

    virtual void Inicializar();
    virtual void DesInicializar();
    virtual void AtivarGP();
    virtual void VerificaAtivo();
    virtual void VerificarTransacoesPendentesClass(bool AguardarEstadoECF);
    virtual void CancelarTransacoesPendentesClass();
    virtual void ConfirmarTransacoesAnteriores();

    // ---- the operations ----
    virtual void ATV();
    virtual bool ADM();
    virtual bool CRT(double Valor, const QString& IndiceECF, const QString& DocumentoVinculado = {}, int Moeda = 0);
    virtual bool CDP(const QString& EntidadeCliente, QString& Resposta);
    virtual bool CHQ(double Valor, const QString& IndiceECF, const QString& DocumentoVinculado,
                     const TVUVuTEFDCheque& Cheque);
    virtual void NCN();
    virtual void NCN(const QString& Rede, const QString& NSU, const QString& Finalizacao, double Valor = 0,
                     const QString& DocumentoVinculado = {});
    virtual void CNF();
    virtual void CNF(const QString& Rede, const QString& NSU, const QString& Finalizacao,
                     const QString& DocumentoVinculado = {});
    virtual bool CNC();
    virtual bool CNC(const QString& Rede, const QString& NSU, const QDateTime& DataHoraTransacao, double Valor,
                     const QString& CodigoAutorizacaoTransacao = {});
    virtual bool PRE(double Valor, const QString& DocumentoVinculado = {}, int Moeda = 0);
    virtual void ExibirMensagemPinPad(const QString& Mensagem);

    void GravaLog(const QString& Texto, bool Traduz = false);
    void VerificarInicializado() const;
    virtual std::unique_ptr<TVUVuTEFDResp> CriarResposta(TVUVuTEFDTipo Tipo) const;
    // The file-exchange drivers' answer is checked against the request; a library driver's answer is its own.
    virtual bool RespostaDeArquivo() const { return false; }
    // This driver's backup files in the backup folder, in the folder's order.
    QStringList ArquivosBackup() const;
    // The backups in the order they are settled: what was never confirmed, cancellations and administrative answers
    // first (the newest first), confirmed payments last. Reads each into the answer.
    QStringList ArquivosBackupParaDesfazer();
    // Asks whether to try a failed step again (confirmation, undo, a file's deletion); false ends the retries.
    bool tentarNovamente(const QString& Pergunta);

protected:
    void SetResp(std::unique_ptr<TVUVuTEFDResp> Resp);
    // "Request" and "answer" of the plain operations: the answer's approval, its processing, and always its end.
    bool requisicaoResposta();
    // The answer processed, and its end (the client's file deleted) also when processing fails.
    void processarEFinalizarResposta();
    void setEmAndamento(bool v) { m_emAndamento = v; }
    // CNF and NCN: the transaction's keys, no answer awaited.
    void finalizacao(const QString& Header, QString Rede, QString NSU, QString Finalizacao,
                     QString DocumentoVinculado);
    int proximoID() { return ++m_ultimoID; }
    // The payment of a client without answer files: the answer backed up and pending, paid at the printer when
    // the component pays at once, and the coupon finished once nothing is left to pay.
    bool pagamentoSemArquivo(const QString& IndiceECF, double Valor);
    // The clients that answer in their own time: waits for the file in turns of EsperaSleep, at least one, with no
    // limit (the owner interrupts through OnAguardaResp, the flag kept for the next wait), the request marked in
    // progress meanwhile. Whether it came.
    bool aguardarArquivoSemLimite(const QString& Arquivo, bool& Interromper);
    // Receipt lines of a library or single-line client in one managerial report (the answer backed up first), the
    // printer freed before each retry; with MensagemSegundos >= 0 "IMPRIMINDO..." stays that long after a print,
    // mouse and keyboard blocked meanwhile. Whether it was printed.
    bool imprimirComprovantesGerencial(const QStringList& Linhas, int MensagemSegundos);
    // Registers a pending payment at the printer, as the operator's retries allow; false when given up.
    bool efetuarPagamentoECF(TVUVuTEFDResp& Copia, const QString& IndiceECF, double Valor, bool ContarCheque);

    TVUVuTEFD& m_owner;
    bool m_inicializado = false;
    TVUVuTEFDReq m_req;
    std::unique_ptr<TVUVuTEFDResp> m_resp;

private:
    TVUVuTEFDTipo m_tipo;
    QString m_nome;
    int m_numVias = 2;
    QString m_arqTemp, m_arqReq, m_arqSTS, m_arqResp, m_gpExeName;
    int m_ultimoID = 0;
    bool m_emAndamento = false;
};

// A file-exchange client: request, status and answer files in folders the settings give.
class TVUVuTEFDClassTXT : public TVUVuTEFDClass {
public:
    TVUVuTEFDClassTXT(TVUVuTEFD& Owner, TVUVuTEFDTipo Tipo, const QString& Nome);
    // A client of the family with its name, files and program under the clients' folder (VUVuTEFDArquivos.h).
    TVUVuTEFDClassTXT(TVUVuTEFD& Owner, TVUVuTEFDTipo Tipo);
    bool RespostaDeArquivo() const override { return true; }
};

} // namespace tavoren
