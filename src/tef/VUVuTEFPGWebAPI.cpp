#include "VUVuTEFPGWebAPI.h"

#include "VUVuTEFCliSiTefComum.h"
#include "VUVuTEFPGWebCodigos.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/PastaPrograma.h"
#include "framework/data/ValoresRegistro.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <vector>

namespace tavoren {

using namespace pgweb;

namespace {

const char* const kFaltaInstalacao = "É necessário efetuar uma transação de Instalação";
const char* const kNaoInicializada = "Biblioteca PGWebLib não foi inicializada";
const char* const kSemTransacao = "Não foi iniciada uma Transação";
const char* const kFalhaPinPad = "Falha na comunicação com o PIN-pad.";
const char* const kVersaoMinima = "0004.0000.0082.0003";

QString t(const char* s) { return QString::fromUtf8(s); }
QString simNao(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

QString traduzir(const QString& texto)
{
    static const char* const nomes[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
                                          "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
                                          "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
    QString r;
    for (QChar c : texto)
        r += c.unicode() < 32 ? QLatin1Char('[') + QLatin1String(nomes[c.unicode()]) + QLatin1Char(']') : QString(c);
    return r;
}

// A zero-terminated field of the library's record, read up to its size and trimmed.
template <size_t N>
QString campo(const char (&c)[N])
{
    return QString::fromLatin1(c, int(strnlen(c, N))).trimmed();
}

template <size_t N>
void escrever(char (&c)[N], const char* texto)
{
    std::strncpy(c, texto, N - 1);
    c[N - 1] = 0;
}

// Dot-separated parts compared as numbers.
int compararVersoes(const QString& a, const QString& b)
{
    const QStringList pa = a.split(QLatin1Char('.')), pb = b.split(QLatin1Char('.'));
    for (int i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        const int x = i < pa.size() ? pa[i].trimmed().toInt() : 0, y = i < pb.size() ? pb[i].trimmed().toInt() : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool dataValida(const QString& ddmmaa)
{
    if (ddmmaa.size() != 6)
        return false;
    const int ano = QDate::currentDate().year() / 100 * 100 + ddmmaa.mid(4, 2).toInt();
    return QDate(ano, ddmmaa.mid(2, 2).toInt(), ddmmaa.left(2).toInt()).isValid();
}

bool modulo10(const QString& digitos)
{
    if (digitos.size() < 2)
        return false;
    int soma = 0, peso = 2;
    for (int i = int(digitos.size()) - 2; i >= 0; --i) {
        int p = digitos[i].digitValue() * peso;
        soma += p > 9 ? p / 10 + p % 10 : p;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 10;
    return digitos.back().digitValue() == (resto == 0 ? 0 : 10 - resto);
}

// A card number: its first six and last four digits, the rest hidden.
QString cartaoMascarado(const QString& numero)
{
    const QString n = numero.trimmed();
    if (n.size() <= 10)
        return QString(n.size(), QLatin1Char('*'));
    return n.left(6) + QString(n.size() - 10, QLatin1Char('*')) + n.right(4);
}

} // namespace

QString NomeOperacaoPinPad(TVUVuTEFPGWebAPIOperacaoPinPad o)
{
    static const char* const n[] = {"ppGetCard",    "ppGetPIN",      "ppGetData",    "ppGoOnChip",  "ppFinishChip",
                                    "ppConfirmData", "ppGenericCMD", "ppDataConfirmation", "ppDisplay",
                                    "ppGetUserData", "ppWaitEvent",  "ppRemoveCard", "ppGetPINBlock", "ppTestKey",
                                    "ppLerQRCode"};
    return QLatin1String(n[o]);
}

QString ValorParametro(const TVUVuTEFParametros& Lista, int Codigo)
{
    const QString chave = QString::number(Codigo) + QLatin1Char('=');
    for (const QString& l : Lista)
        if (l.startsWith(chave))
            return l.mid(chave.size());
    return {};
}

// ---- life ------------------------------------------------------------------------------------------------------------

TVUVuTEFPGWebAPI::TVUVuTEFPGWebAPI()
{
    const QString permitir = LerValorRegistro(QLatin1String(kConfiguracaoPGWebPermiteAtualizar)).trimmed().toLower();
    PermitirAtualizacaoLib = permitir == QLatin1String("true") || permitir == QLatin1String("1");
    m_timerIdle.setSingleShot(true);
    m_timerIdle.setInterval(300000);
    m_timerIdle.callOnTimeout([this] { ExecutarIdleProc(); });
}

TVUVuTEFPGWebAPI::~TVUVuTEFPGWebAPI()
{
    OnGravarLog = nullptr;
    try {
        DesInicializar();
    } catch (...) {
    }
    m_timerIdle.stop();
    descarregar();
}

void TVUVuTEFPGWebAPI::SetInicializada(bool Valor)
{
    if (Valor == m_inicializada)
        return;
    GravarLog(QStringLiteral("TVUVuTEFPGWebAPI.SetInicializada( ") + simNao(Valor) + QStringLiteral(" )"));
    Valor ? Inicializar() : DesInicializar();
}

void TVUVuTEFPGWebAPI::SetCNPJEstabelecimento(const QString& Valor)
{
    const QString d = DigitosTEF(Valor);
    if (!d.isEmpty() && !ValidarCPFCNPJ(d, QLatin1Char('J')))
        DoException(QStringLiteral("SetCNPJEstabelecimento: CNPJ inválido"));
    m_cnpj = d;
}

void TVUVuTEFPGWebAPI::SetPontoCaptura(const QString& Valor) { m_pontoCaptura = DigitosTEF(Valor).left(11); }

void TVUVuTEFPGWebAPI::GravarLog(const QString& Linha, bool Traduz)
{
    if (!OnGravarLog)
        return;
    bool tratado = false;
    OnGravarLog(Traduz ? traduzir(Linha) : Linha, tratado);
}

void TVUVuTEFPGWebAPI::DoException(const QString& Mensagem)
{
    GravarLog(QStringLiteral("EVUVuTEFPayGoWeb: ") + Mensagem);
    throw EVUVuTEFPayGoWeb(Mensagem);
}

void TVUVuTEFPGWebAPI::falha(int16_t Retorno, const QString& Padrao)
{
    switch (Retorno) {
    case PWRET_NOTINST: DoException(t(kFaltaInstalacao));
    case PWRET_DLLNOTINIT: DoException(t(kNaoInicializada));
    case PWRET_TRNNOTINIT: DoException(t(kSemTransacao));
    case PWRET_PPCOMERR: DoException(t(kFalhaPinPad));
    default: break;
    }
    DoException(Padrao.isEmpty() ? ObterUltimoRetorno() : Padrao);
}

QString TVUVuTEFPGWebAPI::LibFullName()
{
    if (!PathLib.isEmpty()) {
        GravarLog(QStringLiteral("LibFullName: Usando \"PathLib\" informado pela aplicação: ") + PathLib);
        return QDir(PathLib).filePath(QStringLiteral("PGWebLib"));
    }
    // Only a full path: the library is never looked for along the system's search path.
    const QString configurada = LerValorRegistro(QLatin1String(kConfiguracaoBibliotecaPGWeb)).trimmed();
    return configurada.isEmpty() ? ArquivoPastaPrograma(QStringLiteral("PGWebLib")) : configurada;
}

void TVUVuTEFPGWebAPI::carregar()
{
    if (m_carregada)
        return;
    const QString arquivo = LibFullName();
    GravarLog(QStringLiteral("TVUVuTEFPGWebAPI.LoadDLLFunctions - ") + arquivo);
    struct Entrada {
        const char* nome;
        void** ponteiro;
        bool requerida;
    };
    const Entrada entradas[] = {
        {"PW_iInit", reinterpret_cast<void**>(&m_init), true},
        {"PW_iGetResult", reinterpret_cast<void**>(&m_getResult), true},
        {"PW_iNewTransac", reinterpret_cast<void**>(&m_newTransac), true},
        {"PW_iAddParam", reinterpret_cast<void**>(&m_addParam), true},
        {"PW_iExecTransac", reinterpret_cast<void**>(&m_execTransac), true},
        {"PW_iConfirmation", reinterpret_cast<void**>(&m_confirmation), true},
        {"PW_iIdleProc", reinterpret_cast<void**>(&m_idleProc), true},
        {"PW_iGetOperations", &m_getOperations, true},
        {"PW_iPPEventLoop", reinterpret_cast<void**>(&m_ppEventLoop), true},
        {"PW_iPPAbort", reinterpret_cast<void**>(&m_ppAbort), true},
        {"PW_iPPGetCard", reinterpret_cast<void**>(&m_ppGetCard), true},
        {"PW_iPPGetPIN", reinterpret_cast<void**>(&m_ppGetPIN), true},
        {"PW_iPPGetData", reinterpret_cast<void**>(&m_ppGetData), true},
        {"PW_iPPGoOnChip", reinterpret_cast<void**>(&m_ppGoOnChip), true},
        {"PW_iPPFinishChip", reinterpret_cast<void**>(&m_ppFinishChip), true},
        {"PW_iPPConfirmData", reinterpret_cast<void**>(&m_ppConfirmData), true},
        {"PW_iPPGenericCMD", reinterpret_cast<void**>(&m_ppGenericCMD), true},
        {"PW_iPPDisplay", reinterpret_cast<void**>(&m_ppDisplay), true},
        {"PW_iPPGetUserData", reinterpret_cast<void**>(&m_ppGetUserData), true},
        {"PW_iPPWaitEvent", &m_ppWaitEvent, true},
        {"PW_iPPRemoveCard", reinterpret_cast<void**>(&m_ppRemoveCard), true},
        {"PW_iPPGetPINBlock", &m_ppGetPINBlock, false},
        {"PW_iPPCommTest", &m_ppCommTest, false},
        {"PW_iTransactionInquiry", &m_transactionInquiry, true},
        {"PW_iPPDataConfirmation", reinterpret_cast<void**>(&m_ppDataConfirmation), false},
        {"PW_iPPTestKey", reinterpret_cast<void**>(&m_ppTestKey), false},
        {"PW_iWaitConfirmation", &m_waitConfirmation, false},
        {"PW_iGetOperationsEx", &m_getOperationsEx, false},
        {"PW_End", reinterpret_cast<void**>(&m_end), false},
    };
    for (const Entrada& e : entradas) {
        if (*e.ponteiro)
            continue;
        GravarLog(QStringLiteral("   ") + QLatin1String(e.nome));
        if (!m_aberta) {
            m_biblioteca.setFileName(arquivo);
            m_aberta = m_biblioteca.load();
        }
        *e.ponteiro = m_aberta ? reinterpret_cast<void*>(m_biblioteca.resolve(e.nome)) : nullptr;
        if (*e.ponteiro)
            continue;
        if (e.requerida)
            DoException(QStringLiteral("Erro ao carregar a função: %1 de: %2").arg(QLatin1String(e.nome), arquivo));
        GravarLog(QStringLiteral("     Função não requerida: %1 não encontrada em: %2").arg(QLatin1String(e.nome), arquivo));
    }
    m_carregada = true;
}

void TVUVuTEFPGWebAPI::descarregar()
{
    // Only what this object opened: another holder of the same library keeps it.
    if (m_aberta)
        m_biblioteca.unload();
    m_aberta = false;
    m_init = nullptr;
    m_getResult = nullptr;
    m_newTransac = nullptr;
    m_addParam = nullptr;
    m_execTransac = nullptr;
    m_confirmation = nullptr;
    m_idleProc = m_ppAbort = m_ppRemoveCard = m_end = nullptr;
    m_ppEventLoop = nullptr;
    m_ppGetCard = m_ppGetPIN = m_ppGetData = m_ppGoOnChip = m_ppFinishChip = m_ppConfirmData = m_ppGenericCMD =
        m_ppDataConfirmation = m_ppTestKey = nullptr;
    m_ppDisplay = nullptr;
    m_ppGetUserData = nullptr;
    m_getOperations = m_ppWaitEvent = m_ppGetPINBlock = m_ppCommTest = m_transactionInquiry = m_waitConfirmation =
        m_getOperationsEx = nullptr;
    m_carregada = false;
}

void TVUVuTEFPGWebAPI::publicarVariavel(const char* Nome, const QString& Valor)
{
    // The process's environment for the library, and the user's stored environment for its later runs.
    qputenv(Nome, Valor.toLocal8Bit());
    GravarValorRegistro(QStringLiteral("Environment/") + QLatin1String(Nome), Valor);
}

void TVUVuTEFPGWebAPI::Inicializar()
{
    if (m_inicializada)
        return;
    GravarLog(QStringLiteral("TVUVuTEFPGWebAPI.Inicializar"));
    const std::pair<const char*, bool> eventos[] = {{"OnObtemCampo", bool(OnObtemCampo)},
                                                    {"OnExibeMenu", bool(OnExibeMenu)},
                                                    {"OnExibeMensagem", bool(OnExibeMensagem)},
                                                    {"OnAguardaPinPad", bool(OnAguardaPinPad)}};
    for (const auto& [nome, atribuido] : eventos)
        if (!atribuido)
            DoException(QStringLiteral("Evento %1 não atribuido").arg(QLatin1String(nome)));
    if (!OnExibeQRCode && ExibicaoQRCode == qreExibirNoCheckOut)
        ExibicaoQRCode = qreExibirNoPinPad;
    if (DiretorioTrabalho.isEmpty())
        DiretorioTrabalho = QDir(PastaPrograma()).filePath(QStringLiteral("TEF/PGWeb"));
    if (!QDir(DiretorioTrabalho).exists())
        QDir().mkpath(DiretorioTrabalho);
    publicarVariavel("PGWebLibPermiteAtualiza", QStringLiteral("False"));
    if (!m_pontoCaptura.isEmpty())
        publicarVariavel("PontoDeCaptura", m_pontoCaptura);
    if (!m_cnpj.isEmpty())
        publicarVariavel("CPFCNPJ", m_cnpj);
    carregar();
    GravarLog(qEnvironmentVariable("PGWebLibAtualiza").trimmed().toLower() == QLatin1String("true")
                  ? QStringLiteral("Atualização disponível para PGWebLib")
                  : QStringLiteral("PGWebLib sem atualização"));
    GravarLog(QStringLiteral("PW_iInit( ") + DiretorioTrabalho + QStringLiteral(" )"));
    const int16_t r = m_init(QFile::encodeName(DiretorioTrabalho).constData());
    GravarLog(QStringLiteral("  ") + PWRETToString(r));
    if (r == PWRET_WRITERR)
        DoException(QStringLiteral("Falha de gravação no diretório %1").arg(DiretorioTrabalho));
    if (r != PWRET_OK && r != PWRET_INVCALL)
        DoException(ObterUltimoRetorno());
    m_inicializada = true;
    setEmTransacao(false);
    const QString versao = VersaoLib();
    if (compararVersoes(versao, QLatin1String(kVersaoMinima)) < 0)
        DoException(QStringLiteral("Biblioteca %1 tem versão %2, inferior a %3")
                        .arg(LibFullName(), versao, QLatin1String(kVersaoMinima)));
}

void TVUVuTEFPGWebAPI::DesInicializar()
{
    if (!m_inicializada)
        return;
    GravarLog(QStringLiteral("TVUVuTEFPGWebAPI.DesInicializar"));
    if (m_end) {
        GravarLog(QStringLiteral("PW_End"));
        m_end();
    }
    descarregar();
    m_timerIdle.stop();
    publicarVariavel("PGWebLibPermiteAtualiza", simNao(PermitirAtualizacaoLib));
    m_inicializada = false;
}

QString TVUVuTEFPGWebAPI::VersaoLib()
{
    if (!m_inicializada)
        Inicializar();
    IniciarTransacao(PWOPER_VERSION);
    ExecutarTransacao();
    return ValorParametro(DadosDaTransacao, PWINFO_RESULTMSG);
}

void TVUVuTEFPGWebAPI::setEmTransacao(bool Valor)
{
    if (!m_inicializada || Valor == m_emTransacao)
        return;
    m_emTransacao = Valor;
    if (Valor) {
        DadosDaTransacao.clear();
        CartaoNoPinPad = false;
        m_ocultos.clear();
    } else {
        ProgramarProximoIdleProc();
        ExibirMensagem({}, tmTodas, -1);
    }
}

int TVUVuTEFPGWebAPI::CalcularCapacidadesDaAutomacao() const
{
    return 4 + (SuportaSaque ? 1 : 0) + (SuportaDesconto ? 2 : 0) + (SuportaViasDiferenciadas ? 8 : 0)
           + (ImprimirViaClienteReduzida ? 16 : 0) + (UtilizaSaldoTotalVoucher ? 32 : 0) + (CapacidadeExtra64 ? 64 : 0)
           + (CapacidadeExtra128 ? 128 : 0) + (ExibicaoQRCode != qreNaoSuportado ? 256 : 0);
}

void TVUVuTEFPGWebAPI::adicionarDadosObrigatorios()
{
    GravarLog(QStringLiteral("TVUVuTEFPGWebAPI.AdicionarDadosObrigatorios"));
    AdicionarParametro(PWINFO_AUTNAME, m_nomeAplicacao);
    AdicionarParametro(PWINFO_AUTVER, m_versaoAplicacao);
    AdicionarParametro(PWINFO_AUTDEV, m_softwareHouse);
    AdicionarParametro(PWINFO_AUTCAP, QString::number(CalcularCapacidadesDaAutomacao()));
    AdicionarParametro(PWINFO_MERCHADDDATA4, QStringLiteral("VUVuTEFPGWebAPI 1.0.1"));
    if (ExibicaoQRCode == qreExibirNoPinPad || ExibicaoQRCode == qreExibirNoCheckOut)
        AdicionarParametro(PWINFO_DSPQRPREF, ExibicaoQRCode == qreExibirNoCheckOut ? QStringLiteral("2")
                                                                                   : QStringLiteral("1"));
}

// ---- what never reaches the log nor the results kept --------------------------------------------------------------

bool TVUVuTEFPGWebAPI::sensivel(uint16_t i) const
{
    return i == PWINFO_CARDEXPDATE || i == PWINFO_CHOLDERNAME || i == PWINFO_AUTHMNGTUSER
           || i == PWINFO_AUTHTECHUSER || m_ocultos.contains(i);
}

QString TVUVuTEFPGWebAPI::paraLog(uint16_t i, const QString& Valor) const
{
    if (i == PWINFO_CARDFULLPAN)
        return cartaoMascarado(Valor);
    return sensivel(i) && !Valor.isEmpty() ? QStringLiteral("***") : Valor;
}

// ---- transactions ----------------------------------------------------------------------------------------------------

void TVUVuTEFPGWebAPI::IniciarTransacao(uint8_t Operacao, const TVUVuTEFParametros& Parametros)
{
    if (m_emTransacao)
        DoException(QStringLiteral("Já foi iniciada uma Transação"));
    carregar();
    GravarLog(QStringLiteral("PW_iNewTransac( ") + PWOPERToString(Operacao) + QStringLiteral(" )"));
    const int16_t r = m_newTransac(Operacao);
    GravarLog(QStringLiteral("  ") + PWRETToString(r));
    if (r != PWRET_OK)
        falha(r);
    setEmTransacao(true);
    try {
        adicionarDadosObrigatorios();
        auto adicionar = [this](const TVUVuTEFParametros& l) {
            for (const QString& linha : l)
                AdicionarParametro(linha);
        };
        const TVUVuTEFParametros adicionais = ParametrosAdicionais;
        ParametrosAdicionais.clear();
        adicionar(adicionais);
        adicionar(Parametros);
    } catch (const std::exception& e) {
        const QString mensagem = QString::fromUtf8(e.what());
        EstornarTransacaoEmAndamento();
        DoException(mensagem);
    }
}

void TVUVuTEFPGWebAPI::AdicionarParametro(const QString& Linha)
{
    const int p = Linha.indexOf(QLatin1Char('='));
    if (p <= 0)
        return;
    bool ok = false;
    const int codigo = Linha.left(p).trimmed().toInt(&ok);
    if (ok && codigo >= 0 && codigo <= 0xFFFF)
        AdicionarParametro(uint16_t(codigo), Linha.mid(p + 1));
}

void TVUVuTEFPGWebAPI::AdicionarParametro(uint16_t Informacao, const QString& Valor)
{
    carregar();
    GravarLog(QStringLiteral("PW_iAddParam( ") + PWINFOToString(Informacao) + QStringLiteral(", ")
              + paraLog(Informacao, Valor) + QStringLiteral(" )"));
    const int16_t r = m_addParam(Informacao, Valor.toLatin1().constData());
    GravarLog(QStringLiteral("  ") + PWRETToString(r));
    if (r == PWRET_OK)
        return;
    if (r == PWRET_INVPARAM)
        DoException(QStringLiteral("Valor %1 Inválido para parâmetro %2")
                        .arg(paraLog(Informacao, Valor), PWINFOToString(Informacao)));
    falha(r);
}

void TVUVuTEFPGWebAPI::dormir(int Milissegundos)
{
    // The screen keeps running while the library has nothing new.
    QEventLoop laco;
    QTimer::singleShot(Milissegundos, &laco, &QEventLoop::quit);
    laco.exec();
}

bool TVUVuTEFPGWebAPI::ExecutarTransacao()
{
    GravarLog(QStringLiteral("TVUVuTEFPGWebAPI.ExecutarTransacao"));
    UltimoQRCode.clear();
    CartaoNoPinPad = false;
    int16_t resultado = PWRET_CANCEL;
    QString erro;
    std::vector<PW_GetData> dados(kPGWebVagas);
    try {
        try {
            const QString processando = ObterInfo(PWINFO_PROCESSMSG).trimmed();
            if (!processando.isEmpty())
                ExibirMensagem(processando, tmCliente, -1);
            resultado = PWRET_OK;
            while (resultado == PWRET_OK || resultado == PWRET_NOTHING || resultado == PWRET_MOREDATA) {
                int16_t quantidade = kPGWebOferecidas;
                std::memset(dados.data(), 0, sizeof(PW_GetData) * dados.size());
                GravarLog(QStringLiteral("PW_iExecTransac()"));
                resultado = m_execTransac(dados.data(), &quantidade);
                GravarLog(QStringLiteral("  ") + PWRETToString(resultado) + QStringLiteral(", NumParams: ")
                          + QString::number(quantidade));
                if (resultado == PWRET_MOREDATA)
                    resultado = ObterDados(dados.data(), std::clamp<int16_t>(quantidade, 0, kPGWebVagas));
                else if (resultado == PWRET_NOTHING)
                    dormir(300);
                else if (resultado == PWRET_OK)
                    break;
            }
            if (!UltimoQRCode.isEmpty()) {
                UltimoQRCode.clear();
                ExibirQRCode({});
            }
            switch (resultado) {
            case PWRET_OK: break;
            case PWRET_DLLNOTINIT: erro = t(kNaoInicializada); break;
            case PWRET_NOTINST: erro = t(kFaltaInstalacao); break;
            case PWRET_CANCEL: erro = ObterInfo(PWINFO_CNCDSPMSG); break;
            case PWRET_TRNNOTINIT: erro = t(kSemTransacao); break;
            case PWRET_NOMANDATORY: erro = QStringLiteral("Parâmetros obrigatórios não informados"); break;
            default: erro = ObterUltimoRetorno(); break;
            }
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        if (!erro.trimmed().isEmpty()) {
            ExibirMensagem(erro, tmOperador, 5000);
            const QString pinpad = ObterInfo(PWINFO_CNCPPMSG).trimmed();
            if (!pinpad.isEmpty()) {
                GravarLog(QStringLiteral("xPW_iPPDisplay( ") + pinpad + QStringLiteral(" )"));
                GravarLog(QStringLiteral("  ") + PWRETToString(m_ppDisplay(pinpad.toLatin1().constData())));
            }
            EstornarTransacaoEmAndamento();
            if (resultado == PWRET_OK)
                resultado = PWRET_INVCALL;
        }
    } catch (...) {
        ObterDadosDaTransacao();
        DadosDaTransacao << QStringLiteral("%1=%2").arg(int(PWINFO_RET)).arg(resultado);
        setEmTransacao(false);
        throw;
    }
    ObterDadosDaTransacao();
    DadosDaTransacao << QStringLiteral("%1=%2").arg(int(PWINFO_RET)).arg(resultado);
    setEmTransacao(false);
    if (resultado == PWRET_FROMHOSTPENDTRN)
        TratarTransacaoPendente();
    return resultado == PWRET_OK;
}

QString TVUVuTEFPGWebAPI::ObterInfo(uint16_t Informacao)
{
    carregar();
    GravarLog(QStringLiteral("PW_iGetResult( ") + PWINFOToString(Informacao) + QStringLiteral(" )"));
    QByteArray buffer(kPGWebTamanhoResultado + 1, '\0');
    const int16_t r = m_getResult(int16_t(Informacao), buffer.data(), kPGWebTamanhoResultado);
    GravarLog(QStringLiteral("  ") + PWRETToString(r));
    if (r == PWRET_OK) {
        const QString valor = QString::fromLatin1(buffer.constData());
        GravarLog(QStringLiteral("  ") + paraLog(Informacao, valor), true);
        return valor;
    }
    if (r == PWRET_NODATA)
        return {};
    if (r == PWRET_BUFOVFLW)
        DoException(QStringLiteral("O valor da informação solicitada não cabe no Buffer alocado"));
    if (r == PWRET_NOTINST || r == PWRET_TRNNOTINIT || r == PWRET_DLLNOTINIT)
        falha(r);
    DoException(PWRETToString(r));
}

void TVUVuTEFPGWebAPI::ObterDadosDaTransacao()
{
    GravarLog(QStringLiteral("TVUVuTEFPGWebAPI.ObterDadosDaTransacao"));
    DadosDaTransacao.clear();
    QString idle;
    bool temIdle = false;
    try {
        carregar();
        QByteArray buffer(kPGWebTamanhoResultado + 1, '\0');
        for (uint16_t codigo : PWINFOConhecidos()) {
            if (codigo < 2 || codigo > 49040 || codigo == PWINFO_PPINFO)
                continue;
            buffer.fill('\0');
            if (m_getResult(int16_t(codigo), buffer.data(), kPGWebTamanhoResultado) != PWRET_OK)
                continue;
            const QString bruto = QString::fromLatin1(buffer.constData());
            if (codigo == PWINFO_IDLEPROCTIME) {
                idle = bruto;
                temIdle = true;
            }
            // A card's number is kept as its first six and last four digits; the holder, the expiry and what was
            // typed hidden are not kept at all.
            if (sensivel(codigo))
                continue;
            const QString valor = EscaparCliSiTef(codigo == PWINFO_CARDFULLPAN ? cartaoMascarado(bruto) : bruto);
            GravarLog(QStringLiteral("  %1=%2").arg(PWINFOToString(codigo), valor));
            DadosDaTransacao << QStringLiteral("%1=%2").arg(codigo).arg(valor);
        }
    } catch (...) {
        if (temIdle)
            ProgramarProximoIdleProc(idle);
        throw;
    }
    if (temIdle)
        ProgramarProximoIdleProc(idle);
}

QString TVUVuTEFPGWebAPI::ValorDaTransacao(uint16_t Informacao)
{
    if (!DadosDaTransacao.isEmpty())
        return ValorParametro(DadosDaTransacao, Informacao);
    return ObterInfo(Informacao).trimmed();
}

void TVUVuTEFPGWebAPI::FinalizarTransacao(uint32_t Status, const QString& ReqNum, const QString& LocRef,
                                          const QString& ExtRef, const QString& VirtMerch, const QString& AuthSyst)
{
    carregar();
    GravarLog(QStringLiteral("PW_iConfirmation( %1, %2, %3, %4, %5, %6 ) ")
                  .arg(PWCNFToString(Status), ReqNum, LocRef, ExtRef, VirtMerch, AuthSyst));
    const int16_t r = m_confirmation(Status, ReqNum.toLatin1().constData(), LocRef.toLatin1().constData(),
                                     ExtRef.toLatin1().constData(), VirtMerch.toLatin1().constData(),
                                     AuthSyst.toLatin1().constData());
    GravarLog(QStringLiteral("  ") + PWRETToString(r));
    if (r == PWRET_OK)
        return;
    if (r == PWRET_INVALIDTRN)
        DoException(QStringLiteral("A transação informada para confirmação não existe ou já foi confirmada anteriormente"));
    if (r == PWRET_NOTINST || r == PWRET_DLLNOTINIT)
        falha(r);
    DoException(ObterUltimoRetorno());
}

void TVUVuTEFPGWebAPI::EstornarTransacaoEmAndamento()
{
    GravarLog(QStringLiteral("TVUVuTEFPGWebAPI.EstornarTransacaoEmAndamento"));
    if (!m_emTransacao || ObterInfo(PWINFO_CNFREQ).trimmed() != QLatin1String("1"))
        return;
    FinalizarTransacao(PWCNF_REV_ABORT, ObterInfo(PWINFO_REQNUM).trimmed(), ObterInfo(PWINFO_AUTLOCREF).trimmed(),
                       ObterInfo(PWINFO_AUTEXTREF).trimmed(), ObterInfo(PWINFO_VIRTMERCH).trimmed(),
                       ObterInfo(PWINFO_AUTHSYST).trimmed());
}

void TVUVuTEFPGWebAPI::TratarTransacaoPendente()
{
    const QString authSyst = ValorDaTransacao(PWINFO_PNDAUTHSYST), virtMerch = ValorDaTransacao(PWINFO_PNDVIRTMERCH),
                  reqNum = ValorDaTransacao(PWINFO_PNDREQNUM), locRef = ValorDaTransacao(PWINFO_PNDAUTLOCREF),
                  extRef = ValorDaTransacao(PWINFO_PNDAUTEXTREF);
    uint32_t status = PWCNF_CNF_MANU_AUT;
    if (OnTransacaoPendente)
        OnTransacaoPendente(status, reqNum, locRef, extRef, virtMerch, authSyst);
    else if (!ConfirmarTransacoesPendentes)
        status = PWCNF_REV_MANU_AUT;
    if (status != 0)
        FinalizarTransacao(status, reqNum, locRef, extRef, virtMerch, authSyst);
}

int16_t TVUVuTEFPGWebAPI::AbortarTransacao()
{
    GravarLog(QStringLiteral("PW_iPPAbort"));
    const int16_t r = m_ppAbort();
    GravarLog(QStringLiteral("  ") + PWRETToString(r));
    if (r == PWRET_OK)
        return PWRET_CANCEL;
    if (r == PWRET_DLLNOTINIT || r == PWRET_PPCOMERR)
        falha(r);
    DoException(ObterUltimoRetorno());
}

void TVUVuTEFPGWebAPI::ExibirMensagemPinPad(const QString& Mensagem)
{
    carregar();
    const QString m = QString(Mensagem).replace(QLatin1Char('|'), QLatin1Char('\r'));
    GravarLog(QStringLiteral("PW_iPPDisplay( ") + m + QStringLiteral(" )"), true);
    const int16_t r = m_ppDisplay(m.toLatin1().constData());
    GravarLog(QStringLiteral("  ") + PWRETToString(r));
    if (r != PWRET_OK)
        DoException(ObterUltimoRetorno());
}

QString TVUVuTEFPGWebAPI::ObterDadoPinPad(uint16_t Prompt, uint8_t MinimoLength, uint8_t MaximoLength,
                                          int16_t TimeOutSec)
{
    carregar();
    QByteArray buffer(std::max<int>(50, MaximoLength) + 1, '\0');
    GravarLog(QStringLiteral("PW_iPPGetUserData( %1, %2, %3, %4 )")
                  .arg(PWDPINToString(Prompt))
                  .arg(MinimoLength)
                  .arg(MaximoLength)
                  .arg(TimeOutSec));
    const int16_t r = m_ppGetUserData(Prompt, MinimoLength, MaximoLength, TimeOutSec, buffer.data());
    GravarLog(QStringLiteral("  ") + PWRETToString(r));
    switch (r) {
    case PWRET_OK: {
        const QString v = QString::fromLatin1(buffer.constData());
        GravarLog(QStringLiteral("  ") + v, true);
        return v;
    }
    case PWRET_CANCEL: case PWRET_TIMEOUT: case PWRET_PPS_CANCEL: case PWRET_PPS_TIMEOUT: case PWRET_PPS_CANCEL2:
    case PWRET_PPS_TIMEOUT2:
        return {};
    case PWRET_INVCALL: DoException(QStringLiteral("Não é possível capturar dados em um PIN-pad não ABECS"));
    case PWRET_NOTINST: case PWRET_DLLNOTINIT: case PWRET_PPCOMERR: falha(r);
    default: DoException(ObterUltimoRetorno());
    }
}

// ---- idle processing ------------------------------------------------------------------------------------------------

void TVUVuTEFPGWebAPI::ProgramarProximoIdleProc(const QString& Valor)
{
    const QDateTime agora = QDateTime::currentDateTime();
    QString v = Valor;
    if (v.isEmpty()) {
        if (ProximoIdleProc.isValid() && ProximoIdleProc > agora)
            return;
        v = ObterInfo(PWINFO_IDLEPROCTIME).trimmed();
    }
    v = v.trimmed();
    if (v.isEmpty())
        return;
    const int seculo = QDate::currentDate().year() / 100 * 100;
    const QDateTime quando(QDate(seculo + v.mid(0, 2).toInt(), v.mid(2, 2).toInt(), v.mid(4, 2).toInt()),
                           QTime(v.mid(6, 2).toInt(), v.mid(8, 2).toInt(), v.mid(10, 2).toInt()));
    bool digitos = v.size() == 12;
    for (QChar c : v)
        digitos = digitos && c.isDigit();
    if (!digitos || !quando.isValid())
        return;
    if (quando <= agora) {
        ProximoIdleProc = quando;
        ExecutarIdleProc();
        return;
    }
    if (quando != ProximoIdleProc) {
        m_timerIdle.stop();
        m_timerIdle.setInterval(int(std::min<qint64>(300000, agora.msecsTo(quando))));
        m_timerIdle.start();
    }
    ProximoIdleProc = quando;
}

void TVUVuTEFPGWebAPI::ExecutarIdleProc()
{
    m_timerIdle.stop();
    if (!m_inicializada || !m_idleProc)
        return;
    GravarLog(QStringLiteral("PW_iIdleProc"));
    GravarLog(QStringLiteral("  ") + PWRETToString(m_idleProc()));
}

// ---- the data requests ------------------------------------------------------------------------------------------------

TVUVuTEFPGWebAPIDefinicaoCampo TVUVuTEFPGWebAPI::MontarDefinicaoCampo(const PW_GetData& d)
{
    TVUVuTEFPGWebAPIDefinicaoCampo c;
    c.Titulo = campo(d.szPrompt);
    c.MascaraDeCaptura = campo(d.szMascaraDeCaptura);
    c.TiposEntradaPermitidos = std::min<uint8_t>(d.bTiposEntradaPermitidos, 7);
    c.TamanhoMinimo = d.bTamanhoMinimo;
    c.TamanhoMaximo = d.bTamanhoMaximo;
    c.ValorMinimo = d.ulValorMinimo;
    c.ValorMaximo = d.ulValorMaximo;
    c.OcultarDadosDigitados = d.bOcultarDadosDigitados == 1;
    c.ValidacaoDado = d.bValidacaoDado > 6 ? 0 : d.bValidacaoDado;
    c.AceitaNulo = d.bAceitaNulo == 1;
    c.ValorInicial = campo(d.szValorInicial);
    c.TeclasDeAtalho = d.bTeclasDeAtalho == 1;
    c.MsgValidacao = campo(d.szMsgValidacao);
    c.MsgConfirmacao = campo(d.szMsgConfirmacao);
    c.MsgDadoMaior = campo(d.szMsgDadoMaior);
    c.MsgDadoMenor = campo(d.szMsgDadoMenor);
    c.TipoEntradaCodigoBarras = d.bTipoEntradaCodigoBarras;
    c.OmiteMsgAlerta = d.bOmiteMsgAlerta == 1;
    switch (d.wIdentificador) {
    case PWINFO_INSTALLMENTS: c.ValidacaoDado = 102; break;
    case PWINFO_AUTHMNGTUSER:
    case PWINFO_AUTHTECHUSER:
        c.ValidacaoDado = d.wIdentificador == PWINFO_AUTHMNGTUSER ? 100 : 101;
        c.TiposEntradaPermitidos = 7;
        c.OcultarDadosDigitados = true;
        if (c.Titulo.isEmpty())
            c.Titulo = d.wIdentificador == PWINFO_AUTHMNGTUSER ? QStringLiteral("INFORME A SENHA DO GERENTE")
                                                                : QStringLiteral("INFORME A SENHA TÉCNICA");
        break;
    default: break;
    }
    return c;
}

void TVUVuTEFPGWebAPI::registrarDado(int i, const PW_GetData& d)
{
    QStringList l{QStringLiteral(" PW_GetData: %1").arg(i)};
    auto add = [&l](const char* nome, const QString& v) { l << QStringLiteral("  %1: %2").arg(QLatin1String(nome), v); };
    add("wIdentificador", PWINFOToString(d.wIdentificador));
    add("bTipoDeDado", PWDATToString(d.bTipoDeDado));
    add("szPrompt", campo(d.szPrompt));
    add("bNumOpcoesMenu", QString::number(d.bNumOpcoesMenu));
    for (int m = 0; m < std::min<int>(d.bNumOpcoesMenu, 40); ++m) {
        l << QStringLiteral("  vszTextoMenu_%1: %2").arg(m).arg(campo(d.vszTextoMenu[m]));
        l << QStringLiteral("  vszValorMenu_%1: %2").arg(m).arg(campo(d.vszValorMenu[m]));
    }
    add("szMascaraDeCaptura", campo(d.szMascaraDeCaptura));
    add("bTiposEntradaPermitidos", PWTYPToString(d.bTiposEntradaPermitidos));
    add("bTamanhoMinimo", QString::number(d.bTamanhoMinimo));
    add("bTamanhoMaximo", QString::number(d.bTamanhoMaximo));
    add("ulValorMinimo", QString::number(d.ulValorMinimo));
    add("ulValorMaximo", QString::number(d.ulValorMaximo));
    add("bOcultarDadosDigitados", QString::number(d.bOcultarDadosDigitados));
    add("bValidacaoDado", PWVALToString(d.bValidacaoDado));
    add("bAceitaNulo", QString::number(d.bAceitaNulo));
    add("szValorInicial", campo(d.szValorInicial));
    add("bTeclasDeAtalho", QString::number(d.bTeclasDeAtalho));
    add("szMsgValidacao", campo(d.szMsgValidacao));
    add("szMsgConfirmacao", campo(d.szMsgConfirmacao));
    add("szMsgDadoMaior", campo(d.szMsgDadoMaior));
    add("szMsgDadoMenor", campo(d.szMsgDadoMenor));
    add("bCapturarDataVencCartao", QString::number(d.bCapturarDataVencCartao));
    add("ulTipoEntradaCartao", QString::number(d.ulTipoEntradaCartao));
    add("bItemInicial", QString::number(d.bItemInicial));
    add("bNumeroCapturas", QString::number(d.bNumeroCapturas));
    add("szMsgPrevia", campo(d.szMsgPrevia));
    add("bTipoEntradaCodigoBarras", QString::number(d.bTipoEntradaCodigoBarras));
    add("bOmiteMsgAlerta", QString::number(d.bOmiteMsgAlerta));
    add("bIniciaPelaEsquerda", QString::number(d.bIniciaPelaEsquerda));
    add("bNotificarCancelamento", QString::number(d.bNotificarCancelamento));
    add("bAlinhaPelaDireita", QString::number(d.bAlinhaPelaDireita));
    GravarLog(l.join(QStringLiteral("\r\n")));
}

int16_t TVUVuTEFPGWebAPI::ObterDados(PW_GetData* Dados, int16_t Quantidade)
{
    GravarLog(QStringLiteral("TVUVuTEFPGWebAPI.ObterDados( %1 )").arg(Quantidade));
    int16_t r = PWRET_OK;
    for (int i = 0; r == PWRET_OK && i < Quantidade; ++i) {
        PW_GetData& d = Dados[i];
        registrarDado(i, d);
        if (tratarParametrosAdicionais(d))
            continue;
        if (const QString previa = campo(d.szMsgPrevia); !previa.isEmpty())
            ExibirMensagem(previa, tmOperador, 5000);
        const int capturas = std::max<int>(d.bNumeroCapturas, 1);
        for (int c = 0; c < capturas && r == PWRET_OK; ++c) {
            switch (d.bTipoDeDado) {
            case 0: break;
            case PWDAT_MENU: r = obterDadoMenu(d); break;
            case PWDAT_TYPED: case PWDAT_USERAUTH: r = obterDadoDigitado(d); break;
            case PWDAT_CARDINF: r = obterDadoCartao(d, uint16_t(i)); break;
            case PWDAT_PPENTRY: r = realizarOperacaoPinPad(uint16_t(i), ppGetData); break;
            case PWDAT_PPENCPIN: r = realizarOperacaoPinPad(uint16_t(i), ppGetPIN); break;
            case PWDAT_CARDOFF: r = realizarOperacaoPinPad(uint16_t(i), ppGoOnChip); break;
            case PWDAT_CARDONL: r = realizarOperacaoPinPad(uint16_t(i), ppFinishChip); break;
            case PWDAT_PPCONF: r = realizarOperacaoPinPad(uint16_t(i), ppConfirmData); break;
            case PWDAT_BARCODE: r = obterDadoCodBarras(d); break;
            case PWDAT_PPREMCRD:
                if (CartaoNoPinPad) {
                    ExibirMensagem(QStringLiteral("REMOVER O CARTAO"), tmTodas, -1);
                    CartaoNoPinPad = false;
                }
                r = realizarOperacaoPinPad(uint16_t(i), ppRemoveCard);
                break;
            case PWDAT_PPGENCMD: r = realizarOperacaoPinPad(uint16_t(i), ppGenericCMD); break;
            case PWDAT_PPDATAPOSCNF: r = realizarOperacaoPinPad(uint16_t(i), ppDataConfirmation); break;
            case PWDAT_DSPCHECKOUT: r = exibirCheckout(d); break;
            case PWDAT_TSTKEY: r = realizarOperacaoPinPad(uint16_t(i), ppTestKey); break;
            case PWDAT_DSPQRCODE: {
                const QString qr = ObterInfo(PWINFO_AUTHPOSQRCODE);
                if (qr != UltimoQRCode) {
                    UltimoQRCode = qr;
                    ExibirQRCode(qr);
                }
                r = exibirCheckout(d);
                break;
            }
            default: DoException(QStringLiteral("Não sei tratar Tipo de Dado: %1").arg(d.bTipoDeDado));
            }
        }
    }
    return r;
}

int16_t TVUVuTEFPGWebAPI::exibirCheckout(const PW_GetData& d)
{
    if (const QString p = campo(d.szPrompt); !p.isEmpty())
        ExibirMensagem(p, tmCliente, -1);
    if (ChamarOnAguardaPinPad(ppLerQRCode))
        return AbortarTransacao();
    AdicionarParametro(d.wIdentificador, {});
    return PWRET_OK;
}

bool TVUVuTEFPGWebAPI::tratarParametrosAdicionais(const PW_GetData& d)
{
    if (d.bTipoDeDado != PWDAT_MENU && d.bTipoDeDado != PWDAT_TYPED && d.bTipoDeDado != PWDAT_USERAUTH)
        return false;
    QString resposta = ValorParametro(ParametrosAdicionais, d.wIdentificador);
    if (resposta.isEmpty()) {
        switch (d.wIdentificador) {
        case PWINFO_POSID: resposta = m_pontoCaptura; break;
        case PWINFO_DESTTCPIP:
            if (!EnderecoIP.isEmpty()) {
                if (m_portaTCP.isEmpty())
                    m_portaTCP = QStringLiteral("17502");
                resposta = EnderecoIP + QLatin1Char(':') + m_portaTCP;
            }
            break;
        case PWINFO_MERCHCNPJCPF: resposta = DigitosTEF(m_cnpj); break;
        case PWINFO_MERCHNAMEPDC: resposta = NomeEstabelecimento; break;
        case PWINFO_USINGPINPAD: resposta = PortaPinPad >= 0 ? QStringLiteral("1") : QStringLiteral("0"); break;
        case PWINFO_PPCOMMPORT: resposta = QString::number(PortaPinPad); break;
        default: break;
        }
    }
    if (resposta.isEmpty())
        return false;
    GravarLog(QStringLiteral("  ParametrosAdicionais"));
    if (d.bNumOpcoesMenu > 0) {
        bool valido = false;
        for (int m = 0; m < std::min<int>(d.bNumOpcoesMenu, 40) && !valido; ++m)
            valido = campo(d.vszValorMenu[m]) == resposta;
        if (!valido)
            DoException(QStringLiteral("ParametrosAdicionais: Valor %1 é inválido para %2")
                            .arg(resposta, PWINFOToString(d.wIdentificador)));
    }
    AdicionarParametro(d.wIdentificador, resposta);
    return true;
}

int16_t TVUVuTEFPGWebAPI::obterDadoMenu(const PW_GetData& d)
{
    QStringList opcoes;
    const int n = std::min<int>(d.bNumOpcoesMenu, 40);
    for (int m = 0; m < n; ++m)
        opcoes << (d.bTeclasDeAtalho == 1 ? QStringLiteral("%1 - %2").arg(m + 1).arg(campo(d.vszTextoMenu[m]))
                                          : campo(d.vszTextoMenu[m]));
    int item = d.bItemInicial;
    bool cancelado = false;
    const QString titulo = campo(d.szPrompt);
    GravarLog(QStringLiteral("  OnExibeMenu( ") + titulo + QStringLiteral(" )"));
    OnExibeMenu(titulo, opcoes, item, cancelado);
    GravarLog(QStringLiteral("    Resposta: %1, Cancelado: %2").arg(item).arg(simNao(cancelado)));
    cancelado = cancelado || item < 0 || item >= d.bNumOpcoesMenu;
    if (cancelado)
        return PWRET_CANCEL;
    AdicionarParametro(d.wIdentificador, campo(d.vszValorMenu[item]));
    return PWRET_OK;
}

QString TVUVuTEFPGWebAPI::ValidarDadoCapturado(const TVUVuTEFPGWebAPIDefinicaoCampo& c, QString& Resposta)
{
    const QString mensagem = c.MsgValidacao.trimmed();
    bool valido = true;
    switch (c.ValidacaoDado) {
    case PWVAL_Modulo10: case PWVAL_CPF_CNPJ: case PWVAL_MMAA: case PWVAL_DDMMAA:
        Resposta = DigitosTEF(Resposta);
        if (c.ValidacaoDado == PWVAL_Modulo10)
            valido = modulo10(Resposta);
        else if (c.ValidacaoDado == PWVAL_CPF_CNPJ)
            valido = ValidarCPFCNPJ(Resposta, QLatin1Char('A'));
        else if (c.ValidacaoDado == PWVAL_MMAA)
            valido = Resposta.size() == 4 && dataValida(QStringLiteral("01") + Resposta);
        else
            valido = dataValida(Resposta);
        return valido ? QString() : mensagem;
    default: break;
    }
    if (c.ValidacaoDado == PWVAL_NaoVazio && Resposta.isEmpty())
        return mensagem;
    if (c.TiposEntradaPermitidos == 1) {
        bool ok = false;
        qint64 n = Resposta.toLongLong(&ok);
        if (!ok)
            n = -1;
        if (c.ValorMaximo != 0 && n > qint64(c.ValorMaximo))
            return c.MsgDadoMaior;
        if (c.ValorMinimo != 0 && n < qint64(c.ValorMinimo))
            return c.MsgDadoMenor;
    }
    return {};
}

bool TVUVuTEFPGWebAPI::obterCampo(const PW_GetData& d, QString& Resposta)
{
    TVUVuTEFPGWebAPIDefinicaoCampo c = MontarDefinicaoCampo(d);
    // What is typed hidden, and a card's number or expiry, is never logged nor kept.
    const bool oculto = c.OcultarDadosDigitados || d.wIdentificador == PWINFO_CARDFULLPAN
                        || d.wIdentificador == PWINFO_CARDEXPDATE;
    if (c.OcultarDadosDigitados)
        m_ocultos.insert(d.wIdentificador);
    Resposta = c.ValorInicial;
    QString primeira;
    bool validado = false, cancelado = false;
    while (!validado && !cancelado) {
        GravarLog(QStringLiteral("  OnObtemCampo"));
        OnObtemCampo(c, Resposta, validado, cancelado);
        const QString registrada = d.wIdentificador == PWINFO_CARDFULLPAN ? cartaoMascarado(Resposta)
                                   : oculto && !Resposta.isEmpty()       ? QStringLiteral("***")
                                                                         : Resposta;
        GravarLog(QStringLiteral("    Resposta: %1, Valido: %2, Cancelado: %3")
                      .arg(registrada, simNao(validado), simNao(cancelado)));
        if (validado || cancelado)
            break;
        Resposta = Resposta.trimmed();
        QString erro;
        if (c.ValidacaoDado == PWVAL_DuplaDigitacao) {
            if (primeira.isEmpty()) {
                primeira = Resposta;
                c.Titulo = campo(d.szMsgConfirmacao);
                Resposta = c.ValorInicial;
                continue;
            }
            if (Resposta != primeira)
                erro = c.MsgValidacao;
        } else {
            erro = ValidarDadoCapturado(c, Resposta);
        }
        validado = erro.isEmpty();
        if (!validado) {
            if (!c.OmiteMsgAlerta)
                ExibirMensagem(erro, tmOperador, 5000);
            if (c.ValidacaoDado == PWVAL_DuplaDigitacao)
                Resposta = c.ValorInicial;
        }
    }
    return !cancelado;
}

int16_t TVUVuTEFPGWebAPI::obterDadoDigitado(const PW_GetData& d)
{
    QString resposta;
    if (!obterCampo(d, resposta))
        return PWRET_CANCEL;
    if (d.wIdentificador == PWINFO_MERCHCNPJCPF)
        resposta = DigitosTEF(resposta);
    AdicionarParametro(d.wIdentificador, resposta);
    return PWRET_OK;
}

int16_t TVUVuTEFPGWebAPI::obterDadoCodBarras(const PW_GetData& d)
{
    QString resposta;
    if (!obterCampo(d, resposta))
        return PWRET_CANCEL;
    AdicionarParametro(PWINFO_BARCODE, resposta);
    AdicionarParametro(PWINFO_BARCODENTMODE, QString::number(d.bTipoEntradaCodigoBarras));
    return PWRET_OK;
}

int16_t TVUVuTEFPGWebAPI::obterDadoCartao(PW_GetData& d, uint16_t Indice)
{
    if (d.ulTipoEntradaCartao == 1)
        return obterDadoCartaoDigitado(d);
    const int16_t r = realizarOperacaoPinPad(Indice, ppGetCard);
    if (r == PWRET_FALLBACK
        || (d.ulTipoEntradaCartao != 2 && r == PWRET_CANCEL && PerguntarCartaoDigitadoAposCancelarLeitura))
        return obterDadoCartaoDigitado(d);
    return r;
}

int16_t TVUVuTEFPGWebAPI::obterDadoCartaoDigitado(PW_GetData& d)
{
    if (d.bTiposEntradaPermitidos == 0)
        d.bTiposEntradaPermitidos = 1;
    QString resposta;
    if (!obterCampo(d, resposta))
        return PWRET_CANCEL;
    AdicionarParametro(PWINFO_CARDFULLPAN, resposta);
    if (d.bCapturarDataVencCartao != 0)
        return PWRET_OK;
    escrever(d.szPrompt, "VENCIMENTO CARTAO");
    escrever(d.szMascaraDeCaptura, "@@/@@");
    d.bValidacaoDado = PWVAL_MMAA;
    d.szValorInicial[0] = 0;
    d.wIdentificador = PWINFO_CARDEXPDATE;
    if (!obterCampo(d, resposta))
        return PWRET_CANCEL;
    AdicionarParametro(PWINFO_CARDEXPDATE, resposta);
    return PWRET_OK;
}

int16_t TVUVuTEFPGWebAPI::realizarOperacaoPinPad(uint16_t Indice, TVUVuTEFPGWebAPIOperacaoPinPad Operacao)
{
    CartaoNoPinPad = true;
    struct Chamada {
        TVUVuTEFPGWebAPIOperacaoPinPad operacao;
        const char* nome;
        PW_iPPIndice_t funcao;
    };
    const Chamada chamadas[] = {
        {ppGetCard, "PW_iPPGetCard", m_ppGetCard},
        {ppGetPIN, "PW_iPPGetPIN", m_ppGetPIN},
        {ppGetData, "PW_iPPGetData", m_ppGetData},
        {ppGoOnChip, "PW_iPPGoOnChip", m_ppGoOnChip},
        {ppFinishChip, "PW_iPPFinishChip", m_ppFinishChip},
        {ppConfirmData, "PW_iPPConfirmData", m_ppConfirmData},
        {ppGenericCMD, "PW_iPPGenericCMD", m_ppGenericCMD},
        {ppDataConfirmation, "PW_iPPDataConfirmation", m_ppDataConfirmation},
        {ppTestKey, "PW_iPPTestKey", m_ppTestKey},
    };
    int16_t r = PWRET_CANCEL;
    if (Operacao == ppRemoveCard) {
        GravarLog(QStringLiteral("PW_iPPRemoveCard"));
        r = m_ppRemoveCard();
    } else {
        const Chamada* c = std::find_if(std::begin(chamadas), std::end(chamadas),
                                        [Operacao](const Chamada& x) { return x.operacao == Operacao; });
        if (c == std::end(chamadas))
            DoException(QStringLiteral("Parâmetros obrigatórios não informados"));
        GravarLog(QStringLiteral("%1( %2 )").arg(QLatin1String(c->nome)).arg(Indice));
        if (c->funcao)
            r = c->funcao(Indice);
    }
    GravarLog(QStringLiteral("  ") + PWRETToString(r));
    if (r == PWRET_INVPARAM)
        DoException(QStringLiteral("O valor de uiIndex informado não corresponde a uma captura de dados deste tipo."));
    if (r == PWRET_DLLNOTINIT)
        falha(r);
    if (r != PWRET_OK)
        DoException(ObterUltimoRetorno());
    return aguardarOperacaoPinPad(Operacao);
}

int16_t TVUVuTEFPGWebAPI::aguardarOperacaoPinPad(TVUVuTEFPGWebAPIOperacaoPinPad Operacao)
{
    QByteArray display(kPGWebTamanhoDisplay + 1, '\0');
    bool cancelar = false;
    while (!cancelar) {
        GravarLog(QStringLiteral("PW_iPPEventLoop"));
        display.fill('\0');
        const int16_t r = m_ppEventLoop(display.data(), kPGWebTamanhoDisplay);
        GravarLog(QStringLiteral("  ") + PWRETToString(r));
        switch (r) {
        case PWRET_OK: case PWRET_CANCEL: case PWRET_TIMEOUT: case PWRET_FALLBACK: return r;
        case PWRET_DISPLAY: ExibirMensagem(QString::fromLatin1(display.constData()), tmTodas, -1); break;
        case PWRET_NOTHING: dormir(300); break;
        case PWRET_INVCALL: DoException(QStringLiteral("Não há captura de dados no PIN-pad em curso."));
        case PWRET_DLLNOTINIT: case PWRET_PPCOMERR: falha(r);
        default: DoException(ObterUltimoRetorno());
        }
        cancelar = ChamarOnAguardaPinPad(Operacao);
    }
    return AbortarTransacao();
}

void TVUVuTEFPGWebAPI::ExibirMensagem(const QString& Mensagem, TVUVuTEFPGWebAPITerminalMensagem Terminal,
                                      int Milissegundos)
{
    static const char* const terminais[] = {"tmTodas", "tmOperador", "tmCliente"};
    GravarLog(QStringLiteral("  OnExibeMensagem( %1, %2, %3 )")
                  .arg(Mensagem, QLatin1String(terminais[Terminal]))
                  .arg(Milissegundos),
              true);
    QString m = Mensagem;
    if (m.startsWith(QLatin1Char('\r')))
        m.remove(0, 1);
    if (OnExibeMensagem)
        OnExibeMensagem(m, Terminal, Milissegundos);
}

void TVUVuTEFPGWebAPI::ExibirQRCode(const QString& Dados)
{
    GravarLog(QStringLiteral("  OnExibeQRCode( ") + Dados + QStringLiteral(" )"));
    if (OnExibeQRCode)
        OnExibeQRCode(Dados);
}

bool TVUVuTEFPGWebAPI::ChamarOnAguardaPinPad(TVUVuTEFPGWebAPIOperacaoPinPad Operacao)
{
    bool cancelar = false;
    GravarLog(QStringLiteral("  OnAguardaPinPad( ") + NomeOperacaoPinPad(Operacao) + QStringLiteral(" )"));
    if (OnAguardaPinPad)
        OnAguardaPinPad(Operacao, cancelar);
    GravarLog(QStringLiteral("    Cancelado: ") + simNao(cancelar));
    return cancelar;
}

} // namespace tavoren
