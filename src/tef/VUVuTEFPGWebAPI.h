#pragma once
// The program's interface to the PayGo Web library: loads it from a full path with QLibrary, initialises it in its
// working folder, runs one transaction at a time (start, parameters, the execute loop answering the library's data
// requests through the owner's events), reads the results, confirms or undoes transactions, settles the pending
// transaction the library reports and calls the library's idle processing when it asks for it. Every call is logged;
// card numbers, expiry dates, holders, hidden typed fields and passwords never reach the log nor the results kept.

#include "PGWebLibTipos.h"
#include "VUVuTEFComum.h"

#include <QDateTime>
#include <QLibrary>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace tavoren {

class EVUVuTEFPayGoWeb : public EVUVuTEFErro { using EVUVuTEFErro::EVUVuTEFErro; };

// The library file: the setting "TEF/PGWebLib" (a full path), else "PGWebLib" in the program's folder.
inline constexpr const char* kConfiguracaoBibliotecaPGWeb = "TEF/PGWebLib";
// Whether the library may replace itself (published to it at de-initialisation); off unless this setting is "true".
inline constexpr const char* kConfiguracaoPGWebPermiteAtualizar = "TEF/PGWebPermitirAtualizacaoLib";

enum TVUVuTEFPGWebAPIExibicaoQRCode { qreNaoSuportado, qreAuto, qreExibirNoPinPad, qreExibirNoCheckOut };
enum TVUVuTEFPGWebAPITerminalMensagem { tmTodas, tmOperador, tmCliente };
enum TVUVuTEFPGWebAPIOperacaoPinPad {
    ppGetCard, ppGetPIN, ppGetData, ppGoOnChip, ppFinishChip, ppConfirmData, ppGenericCMD, ppDataConfirmation,
    ppDisplay, ppGetUserData, ppWaitEvent, ppRemoveCard, ppGetPINBlock, ppTestKey, ppLerQRCode
};
QString NomeOperacaoPinPad(TVUVuTEFPGWebAPIOperacaoPinPad Operacao);

// A typed field as the library asks for it.
struct TVUVuTEFPGWebAPIDefinicaoCampo {
    QString Titulo, MascaraDeCaptura;
    uint8_t TiposEntradaPermitidos = 0;
    int TamanhoMinimo = 0, TamanhoMaximo = 0;
    uint32_t ValorMinimo = 0, ValorMaximo = 0;
    bool OcultarDadosDigitados = false;
    uint8_t ValidacaoDado = 0;  // PWVAL; 100 manager password, 101 technician password, 102 installments
    bool AceitaNulo = false;
    QString ValorInicial;
    bool TeclasDeAtalho = false;
    QString MsgValidacao, MsgConfirmacao, MsgDadoMaior, MsgDadoMenor;
    uint8_t TipoEntradaCodigoBarras = 0;
    bool OmiteMsgAlerta = false;
};

using TVUVuTEFPGWebAPIExibeMenu =
    std::function<void(const QString& Titulo, const QStringList& Opcoes, int& ItemSelecionado, bool& Cancelado)>;
using TVUVuTEFPGWebAPIObtemCampo = std::function<void(const TVUVuTEFPGWebAPIDefinicaoCampo& DefinicaoCampo,
                                                      QString& Resposta, bool& Validado, bool& Cancelado)>;
using TVUVuTEFPGWebAPIExibeMensagem =
    std::function<void(const QString& Mensagem, TVUVuTEFPGWebAPITerminalMensagem Terminal, int MilissegundosExibicao)>;
using TVUVuTEFPGWebAPIAguardaPinPad =
    std::function<void(TVUVuTEFPGWebAPIOperacaoPinPad OperacaoPinPad, bool& Cancelar)>;
using TVUVuTEFPGWebAPITransacaoPendente =
    std::function<void(uint32_t& Status, const QString& ReqNum, const QString& LocRef, const QString& ExtRef,
                       const QString& VirtMerch, const QString& AuthSyst)>;

// "code=value" lines.
using TVUVuTEFParametros = QStringList;
QString ValorParametro(const TVUVuTEFParametros& Lista, int Codigo);

class TVUVuTEFPGWebAPI {
public:
    TVUVuTEFPGWebAPI();
    ~TVUVuTEFPGWebAPI();
    TVUVuTEFPGWebAPI(const TVUVuTEFPGWebAPI&) = delete;
    TVUVuTEFPGWebAPI& operator=(const TVUVuTEFPGWebAPI&) = delete;

    // ---- settings ----
    QString DiretorioTrabalho;  // empty: the program's folder followed by "TEF/PGWeb"
    QString PathLib;            // a folder given by the application, in place of the setting
    QString CNPJEstabelecimento() const { return m_cnpj; }
    void SetCNPJEstabelecimento(const QString& Valor);
    QString PontoCaptura() const { return m_pontoCaptura; }
    void SetPontoCaptura(const QString& Valor);
    QString EnderecoIP;
    QString PortaTCP() const { return m_portaTCP; }
    void SetPortaTCP(const QString& Valor) { m_portaTCP = Valor.trimmed(); }
    int PortaPinPad = 0;
    QString NomeAplicacao() const { return m_nomeAplicacao; }
    void SetNomeAplicacao(const QString& Valor) { m_nomeAplicacao = Valor.trimmed().left(128); }
    QString VersaoAplicacao() const { return m_versaoAplicacao; }
    void SetVersaoAplicacao(const QString& Valor) { m_versaoAplicacao = Valor.trimmed().left(128); }
    QString SoftwareHouse() const { return m_softwareHouse; }
    void SetSoftwareHouse(const QString& Valor) { m_softwareHouse = Valor.trimmed().left(50); }
    QString NomeEstabelecimento;
    bool SuportaSaque = false, SuportaDesconto = false, ImprimirViaClienteReduzida = false;
    bool SuportaViasDiferenciadas = true;
    bool UtilizaSaldoTotalVoucher = false;
    bool CapacidadeExtra64 = false, CapacidadeExtra128 = true;
    TVUVuTEFPGWebAPIExibicaoQRCode ExibicaoQRCode = qreAuto;
    bool ConfirmarTransacoesPendentes = true;
    bool PerguntarCartaoDigitadoAposCancelarLeitura = false;
    bool PermitirAtualizacaoLib = false;  // see kConfiguracaoPGWebPermiteAtualizar

    // ---- state ----
    bool Inicializada() const { return m_inicializada; }
    void SetInicializada(bool Valor);
    bool EmTransacao() const { return m_emTransacao; }
    bool DLLCarregada() const { return m_carregada; }
    TVUVuTEFParametros DadosDaTransacao;
    TVUVuTEFParametros ParametrosAdicionais;
    QString UltimoQRCode;
    bool CartaoNoPinPad = false;
    QDateTime ProximoIdleProc;
    const QTimer& TimerIdle() const { return m_timerIdle; }

    // ---- events ----
    std::function<void(const QString& Linha, bool& Tratado)> OnGravarLog;
    TVUVuTEFPGWebAPIExibeMenu OnExibeMenu;
    TVUVuTEFPGWebAPIObtemCampo OnObtemCampo;
    TVUVuTEFPGWebAPIExibeMensagem OnExibeMensagem;
    TVUVuTEFPGWebAPIAguardaPinPad OnAguardaPinPad;
    std::function<void(const QString& Dados)> OnExibeQRCode;
    TVUVuTEFPGWebAPITransacaoPendente OnTransacaoPendente;

    // ---- operations ----
    void Inicializar();
    void DesInicializar();
    void IniciarTransacao(uint8_t Operacao, const TVUVuTEFParametros& Parametros = {});
    void AdicionarParametro(uint16_t Informacao, const QString& Valor);
    void AdicionarParametro(const QString& Linha);
    bool ExecutarTransacao();
    QString ObterInfo(uint16_t Informacao);
    QString ObterUltimoRetorno() { return ObterInfo(pgweb::PWINFO_RESULTMSG); }
    void ObterDadosDaTransacao();
    QString ValorDaTransacao(uint16_t Informacao);
    void FinalizarTransacao(uint32_t Status, const QString& ReqNum, const QString& LocRef, const QString& ExtRef,
                            const QString& VirtMerch, const QString& AuthSyst);
    void EstornarTransacaoEmAndamento();
    void TratarTransacaoPendente();
    int16_t AbortarTransacao();
    void ExibirMensagemPinPad(const QString& Mensagem);
    QString ObterDadoPinPad(uint16_t Prompt, uint8_t MinimoLength, uint8_t MaximoLength, int16_t TimeOutSec);
    QString VersaoLib();
    QString LibFullName();
    int CalcularCapacidadesDaAutomacao() const;
    void ProgramarProximoIdleProc(const QString& Valor = {});
    void ExecutarIdleProc();
    void GravarLog(const QString& Linha, bool Traduz = false);
    [[noreturn]] void DoException(const QString& Mensagem);

    // ---- the data requests (the capture dispatcher) ----
    int16_t ObterDados(pgweb::PW_GetData* Dados, int16_t Quantidade);
    void ExibirMensagem(const QString& Mensagem, TVUVuTEFPGWebAPITerminalMensagem Terminal, int Milissegundos);
    void ExibirQRCode(const QString& Dados);
    bool ChamarOnAguardaPinPad(TVUVuTEFPGWebAPIOperacaoPinPad Operacao);
    // Checks one typed answer (it may keep only its digits); the message when it is invalid, else empty.
    static QString ValidarDadoCapturado(const TVUVuTEFPGWebAPIDefinicaoCampo& Definicao, QString& Resposta);
    static TVUVuTEFPGWebAPIDefinicaoCampo MontarDefinicaoCampo(const pgweb::PW_GetData& Dado);

private:
    void carregar();
    void descarregar();
    void setEmTransacao(bool Valor);
    void adicionarDadosObrigatorios();
    void publicarVariavel(const char* Nome, const QString& Valor);
    [[noreturn]] void falha(int16_t Retorno, const QString& Padrao = {});
    QString paraLog(uint16_t Informacao, const QString& Valor) const;
    bool sensivel(uint16_t Informacao) const;
    static void dormir(int Milissegundos);

    bool tratarParametrosAdicionais(const pgweb::PW_GetData& Dado);
    int16_t obterDadoMenu(const pgweb::PW_GetData& Dado);
    int16_t obterDadoDigitado(const pgweb::PW_GetData& Dado);
    int16_t obterDadoCartao(pgweb::PW_GetData& Dado, uint16_t Indice);
    int16_t obterDadoCartaoDigitado(pgweb::PW_GetData& Dado);
    int16_t obterDadoCodBarras(const pgweb::PW_GetData& Dado);
    bool obterCampo(const pgweb::PW_GetData& Dado, QString& Resposta);
    int16_t realizarOperacaoPinPad(uint16_t Indice, TVUVuTEFPGWebAPIOperacaoPinPad Operacao);
    int16_t aguardarOperacaoPinPad(TVUVuTEFPGWebAPIOperacaoPinPad Operacao);
    int16_t exibirCheckout(const pgweb::PW_GetData& Dado);
    void registrarDado(int Indice, const pgweb::PW_GetData& Dado);

    bool m_inicializada = false, m_emTransacao = false, m_carregada = false, m_aberta = false;
    QString m_cnpj, m_pontoCaptura, m_portaTCP, m_nomeAplicacao, m_versaoAplicacao, m_softwareHouse;
    QTimer m_timerIdle;
    QLibrary m_biblioteca;
    // Codes of this transaction whose answers were typed hidden: never logged nor kept.
    QSet<uint16_t> m_ocultos;

    pgweb::PW_iInit_t m_init = nullptr;
    pgweb::PW_iGetResult_t m_getResult = nullptr;
    pgweb::PW_iNewTransac_t m_newTransac = nullptr;
    pgweb::PW_iAddParam_t m_addParam = nullptr;
    pgweb::PW_iExecTransac_t m_execTransac = nullptr;
    pgweb::PW_iConfirmation_t m_confirmation = nullptr;
    pgweb::PW_iSemArgumentos_t m_idleProc = nullptr, m_ppAbort = nullptr, m_ppRemoveCard = nullptr, m_end = nullptr;
    pgweb::PW_iPPEventLoop_t m_ppEventLoop = nullptr;
    pgweb::PW_iPPIndice_t m_ppGetCard = nullptr, m_ppGetPIN = nullptr, m_ppGetData = nullptr, m_ppGoOnChip = nullptr,
                          m_ppFinishChip = nullptr, m_ppConfirmData = nullptr, m_ppGenericCMD = nullptr,
                          m_ppDataConfirmation = nullptr, m_ppTestKey = nullptr;
    pgweb::PW_iPPDisplay_t m_ppDisplay = nullptr;
    pgweb::PW_iPPGetUserData_t m_ppGetUserData = nullptr;
    void *m_getOperations = nullptr, *m_ppWaitEvent = nullptr, *m_ppGetPINBlock = nullptr, *m_ppCommTest = nullptr,
         *m_transactionInquiry = nullptr, *m_waitConfirmation = nullptr, *m_getOperationsEx = nullptr;
};

} // namespace tavoren
