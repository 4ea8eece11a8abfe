#pragma once
// The card-payment (TEF) component: one driver per kind of card-payment client, the one in use, the approved
// answers of the sale in progress, and every printer command and operator message turned into one of its events.
// Everything runs on the main thread; the waits hand each turn to the owner (OnAguardaResp) inside a local event
// loop, so the screen stays alive and may interrupt.

#include "VUVuTEFDArquivos.h"
#include "VUVuTEFDBanese.h"
#include "VUVuTEFDCappta.h"
#include "VUVuTEFDClass.h"
#include "VUVuTEFDCliDTEF.h"
#include "VUVuTEFDCliSiTef.h"
#include "VUVuTEFDPayGoWeb.h"
#include "VUVuTEFDTicketCar.h"
#include "VUVuTEFDVeSPague.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>

namespace tavoren {

struct TVUVuTEFDIdentificacao {
    QString NomeAplicacao, VersaoAplicacao, SoftwareHouse, RazaoSocial, RegistroCertificacao;
};

// A setting whose assignment passes through a rule (a check, a limit, the drivers that follow it).
template <class T>
class TVUVuTEFDPropriedade {
public:
    TVUVuTEFDPropriedade(T Valor, std::function<T(const T& Anterior, const T& Novo)> Regra)
        : m_valor(Valor), m_regra(std::move(Regra))
    {
    }
    operator T() const { return m_valor; }
    TVUVuTEFDPropriedade& operator=(const T& Novo)
    {
        m_valor = m_regra(m_valor, Novo);
        return *this;
    }

private:
    T m_valor;
    std::function<T(const T&, const T&)> m_regra;
};

class TVUVuTEFD : public QObject {
    Q_OBJECT
public:
    explicit TVUVuTEFD(QObject* parent = nullptr);
    ~TVUVuTEFD() override;

    // ---- settings ----
    TVUVuTEFDIdentificacao Identificacao;
    TVUVuTEFDPropriedade<bool> MultiplosCartoes;
    TVUVuTEFDPropriedade<int> NumeroMaximoCartoes;
    bool ExibirMsgAutenticacao = true;
    TVUVuTEFDPropriedade<bool> AutoEfetuarPagamento;
    TVUVuTEFDPropriedade<bool> AutoFinalizarCupom;
    TVUVuTEFDPropriedade<bool> AutoAtivarGP;
    TVUVuTEFDPropriedade<int> NumVias;
    bool ImprimirViaClienteReduzida = false;
    TVUVuTEFDPropriedade<int> EsperaSTS;
    TVUVuTEFDPropriedade<int> EsperaSleep;
    int EsperaMinimaMensagemFinal = 5;
    bool CHQEmGerencial = false;
    double TrocoMaximo = 0;
    bool SuportaSaque = true;
    bool SuportaDesconto = true;
    bool ConfirmarAntesDosComprovantes = false;
    // Empty reads as the program's folder followed by "TEF".
    QString PathBackup() const;
    void SetPathBackup(const QString& Valor);
    QString ArqLOG() const { return m_arqLog; }
    // Passed on to every driver still holding the component's previous value.
    void SetArqLOG(const QString& Valor);

    // The file-exchange clients, each with its files and program under the clients' folder.
    TVUVuTEFDClassTXT TEFDial, TEFDisc, TEFHiper, TEFGPU, TEFGood, TEFFoxWin, TEFPetrocard, TEFCrediShop, TEFConvCard,
        TEFCliSiTefModular, TEFDirecao, TEFElgin;
    TVUVuTEFDAuttar TEFAuttar;
    TVUVuTEFDPayGo TEFPayGo;
    TVUVuTEFDCliSiTef TEFCliSiTef;
    TVUVuTEFDPayGoWeb TEFPayGoWeb;
    TVUVuTEFDVeSPague TEFVeSPague;
    TVUVuTEFDCliDTEF TEFCliDTEF;
    TVUVuTEFDBanese TEFBanese;
    TVUVuTEFDTicketCar TEFTicketCar;
    TVUVuTEFDCappta TEFCappta;

    // ---- state ----
    TVUVuTEFDTipo GPAtual() const { return m_gpAtual; }
    void SetGPAtual(TVUVuTEFDTipo Tipo);
    TVUVuTEFDClass* TEF() const { return m_atual; }  // the current driver (nullptr for a kind not present here)
    TVUVuTEFDClass* Driver(TVUVuTEFDTipo Tipo) const;
    // Makes the kind current (unless gpNenhum) and answers whether its driver is initialised.
    bool Inicializado(TVUVuTEFDTipo Tipo = gpNenhum);
    bool BloqueioAtivo() const { return m_bloqueio; }
    TVUVuTEFDRespostasPendentes& RespostasPendentes() { return m_pendentes; }
    TVUVuTEFDReqEstado EstadoReq() const { return m_estadoReq; }
    TVUVuTEFDRespEstado EstadoResp() const { return m_estadoResp; }
    TVUVuTEFDReq& Req();
    TVUVuTEFDResp& Resp();
    QString ArqResp() const;
    QString ArqSTS() const;

    // ---- operations ----
    void Inicializar(TVUVuTEFDTipo Tipo = gpNenhum);
    void DesInicializar(TVUVuTEFDTipo Tipo = gpNenhum);
    bool PRE(double Valor, const QString& DocumentoVinculado = {}, int Moeda = 0);
    void CNF(const QString& Rede, const QString& NSU, const QString& Finalizacao, const QString& DocumentoVinculado);
    void ConfirmarTransacoesPendentes(bool ApagarRespostasPendentes = true);
    void ImprimirTransacoesPendentes();
    void CancelarTransacoesPendentes();
    void ApagarRespostasPendentes();
    void FinalizarCupom(bool DesbloquearMouseTecladoNoTermino = true);
    TVUVuTEFDArrayGrupoRespostasPendentes AgruparRespostasPendentes() const;

    // ---- services for the drivers: each becomes one of the events below ----
    int DoExibeMsg(TVUVuTEFDOperacaoMensagem Operacao, const QString& Mensagem, bool IniciarTempo = false);
    void DoExibeQRCode(const QString& Dados);
    int ComandarECF(TVUVuTEFDOperacaoECF Operacao);
    void ECFSubtotaliza(double DescAcre);
    void ECFPagamento(const QString& Indice, double Valor);
    void ECFAbreVinculado(const QString& COO, const QString& Indice, double Valor);
    int ECFImprimeVia(TVUVuTEFDTipoRelatorio TipoRelatorio, int Via, const QStringList& ImagemComprovante);
    // Asks OnInfoECF until it answers; a failure asks "Impressora não responde.\r\nDeseja continuar ?".
    QString InfoECF(TVUVuTEFDInfoECF Operacao);
    double InfoECFAsDouble(TVUVuTEFDInfoECF Operacao, double Padrao = 0);
    // The printer's state letter, checked.
    QChar EstadoECF();
    void BloquearMouseTeclado(bool Bloqueia);
    void LimparTeclado();
    void RestaurarFocoAplicacao();
    void AguardarTempoMinimoDeExibicao(const QElapsedTimer& Exibida);
    void SetEstadoReq(TVUVuTEFDReqEstado Estado);
    void SetEstadoResp(TVUVuTEFDRespEstado Estado);
    // One turn of a wait: EsperaSleep milliseconds in which the program's events keep running.
    void Dormir(int Milissegundos = -1);
    // The component's own lines go to the current driver's log.
    void GravaLog(const QString& Linha);
    // A driver's line: OnGravarLog, then its file (card numbers cut to their last four digits).
    void GravaLogDriver(TVUVuTEFDTipo GP, const QString& Arquivo, const QString& Linha);

    // ---- events ----
    std::function<void(const QString& Arquivo, int SegundosTimeOut, bool& Interromper)> OnAguardaResp;
    std::function<void(TVUVuTEFDOperacaoMensagem Operacao, const QString& Mensagem, int& AModalResult)> OnExibeMsg;
    std::function<void(const QString& Dados)> OnExibeQRCode;
    std::function<void(bool Bloqueia, bool& Tratado)> OnBloqueiaMouseTeclado;
    std::function<void(bool& Tratado)> OnRestauraFocoAplicacao;
    std::function<void(bool& Tratado)> OnLimpaTeclado;
    std::function<void(TVUVuTEFDOperacaoECF Operacao, TVUVuTEFDResp& Resp, int& RetornoECF)> OnComandaECF;
    std::function<void(double DescAcre, int& RetornoECF)> OnComandaECFSubtotaliza;
    std::function<void(const QString& IndiceECF, double Valor, int& RetornoECF)> OnComandaECFPagamento;
    std::function<void(const QString& COO, const QString& IndiceECF, double Valor, int& RetornoECF)>
        OnComandaECFAbreVinculado;
    std::function<void(TVUVuTEFDTipoRelatorio TipoRelatorio, int Via, const QStringList& ImagemComprovante,
                       int& RetornoECF)>
        OnComandaECFImprimeVia;
    std::function<void(TVUVuTEFDInfoECF Operacao, QString& RetornoECF)> OnInfoECF;
    std::function<void(TVUVuTEFDReq& Req)> OnAntesFinalizarRequisicao;
    std::function<void(TVUVuTEFDRespostasPendentes& RespostasPendentes)> OnDepoisConfirmarTransacoes;
    std::function<void(TVUVuTEFDRespostasPendentes& RespostasPendentes)> OnDepoisCancelarTransacoes;
    std::function<void(TVUVuTEFDResp& RespostaPendente)> OnAntesCancelarTransacao;
    std::function<void(TVUVuTEFDReqEstado EstadoReq)> OnMudaEstadoReq;
    std::function<void(TVUVuTEFDRespEstado EstadoResp)> OnMudaEstadoResp;
    std::function<void(TVUVuTEFDTipo GP, const QString& ALogLine, bool& Tratado)> OnGravarLog;

private:
    void verificarEventos(TVUVuTEFDTipo Tipo) const;
    void semPendentes(const char* Propriedade) const;
    void imprimirResposta(TVUVuTEFDResp& Resp, bool Gerencial, bool Ultima, QString& Autenticacao);
    void fecharDocumentoAberto(QChar Estado);
    void removerMensagens(bool Operador, bool Cliente);

    // Dial's Scope-Getcard form: reached by its kind only.
    TVUVuTEFDDialScopeGetcard m_dialScopeGetcard;
    std::vector<TVUVuTEFDClass*> m_drivers;
    TVUVuTEFDClass* m_atual = nullptr;
    QString m_pathBackup;
    QString m_arqLog;
    TVUVuTEFDTipo m_gpAtual = gpNenhum;
    bool m_bloqueio = false;
    TVUVuTEFDRespostasPendentes m_pendentes;
    TVUVuTEFDReqEstado m_estadoReq = reqNenhum;
    TVUVuTEFDRespEstado m_estadoResp = respNenhum;
    QElapsedTimer m_msgFinalOperador, m_msgFinalCliente;
    TVUVuTEFDReq m_reqVazia;
    TVUVuTEFDResp m_respVazia;
};

} // namespace tavoren
