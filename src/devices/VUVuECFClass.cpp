/*
 * Carries a printer driver's commands from the caller to the device and back, and supplies the
 * base behaviour that concrete drivers override. A command goes through EnviaComando, which opens
 * the port, checks the line and marks the exchange as pending; the driver's EnviaComando_ECF does
 * the actual talking, with TransmitirComando and LerResposta as its building blocks. Commands that
 * alter the printer go through ExecutarComandoMemoria, which checks the printer's state before
 * anything is repeated. Tables such as rates and payment forms are loaded on first use and dropped
 * when a load fails. Composite operations call back through the owning component, so they need
 * one.
 */
#include "VUVuECFClass.h"

#include "VUVuECF.h"
#include "VUVuFormMsg.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "devices/devicelayer/VUVuUtil.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoMensagem.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/NumeroCartao.h"
#include "framework/data/PastaPrograma.h"
#include "framework/widgets/EventosMensagem.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QRegularExpression>

#include <cmath>

namespace tavoren {

// Gives the state's identifier as text, for messages. The array is indexed by the enum's integer
// value, so its order must follow the enum: a state inserted in one place has to be inserted at
// the same place in the other, or the names shift and the last value reads past the end.
QString NomeEstado(TVUVuECFEstado Estado)
{
    static const char* nomes[] = {"estNaoInicializada", "estDesconhecido", "estLivre",    "estVenda",
                                  "estPagamento",       "estRelatorio",    "estBloqueada", "estRequerZ",
                                  "estRequerX",         "estNaoFiscal"};
    return QLatin1String(nomes[int(Estado)]);
}

namespace {

// Drops the program's keyboard and mouse input while the driver blocks it.
class TBloqueioEntrada : public QObject {
public:
    // Returning true tells Qt that the event is consumed, so it does not reach its target. Other
    // events, such as painting and timers, return false and go on, which keeps the wait window
    // drawing itself while input is held back.
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress: case QEvent::KeyRelease: case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick: case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }
};

// One filter object for the whole program, created on first use. BloquearMouseTeclado has to
// remove the very object it installed, so both calls come here for it.
TBloqueioEntrada& bloqueio()
{
    static TBloqueioEntrada b;
    return b;
}

// Brings a text to the form in which descriptions are compared. Trailing blanks go in every case,
// since fixed-width descriptions come padded; leading blanks stay and count. Accents and case are
// levelled only when asked for.
QString semAcentosMaiusculo(const QString& t, bool acentos, bool caixa)
{
    QString r = t;
    while (r.endsWith(QLatin1Char(' ')))
        r.chop(1);
    if (acentos)
        r = TiraAcentos(r);
    if (caixa)
        r = r.toUpper();
    return r;
}

// Compares a table description with the one looked for, both normalised by the same rules. When
// not exact, the item is cut to the length of the searched text, which makes it a prefix test:
// "Cartão Crédito" matches "CARTAO" when case and accents are ignored. An empty search text then
// matches the first item tried.
bool descricaoConfere(const QString& item, const QString& procurada, bool exata, bool caixa, bool acentos)
{
    const QString p = semAcentosMaiusculo(procurada, acentos, caixa);
    QString d = semAcentosMaiusculo(item, acentos, caixa);
    if (!exata)
        d = d.left(p.size());
    return d == p;
}

} // namespace

// ---- construction ----------------------------------------------------------------------------------------------

TVUVuECFClass::TVUVuECFClass(TVUVuECF* Owner) : m_owner(Owner), m_device(nullptr)
{
    // The owner is required here because the driver borrows its device and never frees it. The
    // device is put back to its default values before the concrete driver's own constructor runs,
    // so settings made there are the ones that remain.
    if (!Owner)
        throw EVUVuECFErro(QStringLiteral("Essa Classe deve ser instanciada por TVUVuECF"));
    m_device = &Owner->Device();
    m_device->SetDefaultValues();
}

// Builds a driver with neither component nor device. AtribuirDispositivo can supply a device
// later, but whatever goes through Dono still throws. Until a device is set, EmLinha answers true
// and TransmitirComando reports success without sending anything.
TVUVuECFClass::TVUVuECFClass(TSemComponente) : m_owner(nullptr), m_device(nullptr) {}

TVUVuECF* TVUVuECFClass::Componente() const
{
    return m_owner;
}

// The strict form of Componente: it throws instead of returning null. Use Componente where the
// code can go on without an owner, as GetConfigBarras does, and this one where it cannot.
TVUVuECF& TVUVuECFClass::Dono() const
{
    TVUVuECF* c = Componente();
    if (!c)
        throw EVUVuECFErro(QStringLiteral("Essa Classe deve ser instanciada por TVUVuECF"));
    return *c;
}

// Chooses the route for loading one table. Both member pointers must name the same table as
// Tabela, because on the direct route Tabela alone decides which table is thrown away if the load
// fails.
void TVUVuECFClass::CarregarPeloComponente(TTabelaECF Tabela, void (TVUVuECF::*PeloComponente)(),
                                           void (TVUVuECFClass::*Direto)())
{
    // Through the component when it drives this driver, so the load is named for the log and converted there (and
    // guarded there); else guarded here.
    TVUVuECF* c = Componente();
    if (c && c->UsaDriver(this))
        (c->*PeloComponente)();
    else
        CarregarTabela(Tabela, [this, Direto] { (this->*Direto)(); });
}

// Maps each table to its pair of loaders, one on the component and one on the driver. The
// accessors below come here when their table is null. A new table needs a case here, one in
// DescartarTabela and its own accessor.
void TVUVuECFClass::RecarregarTabela(TTabelaECF Tabela)
{
    using T = TTabelaECF;
    switch (Tabela) {
    case T::Aliquotas:
        CarregarPeloComponente(Tabela, &TVUVuECF::CarregaAliquotas, &TVUVuECFClass::CarregaAliquotas);
        break;
    case T::TotalizadoresNaoTributados:
        CarregarPeloComponente(Tabela, &TVUVuECF::CarregaTotalizadoresNaoTributados,
                               &TVUVuECFClass::CarregaTotalizadoresNaoTributados);
        break;
    case T::FormasPagamento:
        CarregarPeloComponente(Tabela, &TVUVuECF::CarregaFormasPagamento, &TVUVuECFClass::CarregaFormasPagamento);
        break;
    case T::RelatoriosGerenciais:
        CarregarPeloComponente(Tabela, &TVUVuECF::CarregaRelatoriosGerenciais, &TVUVuECFClass::CarregaRelatoriosGerenciais);
        break;
    case T::ComprovantesNaoFiscais:
        CarregarPeloComponente(Tabela, &TVUVuECF::CarregaComprovantesNaoFiscais,
                               &TVUVuECFClass::CarregaComprovantesNaoFiscais);
        break;
    case T::UnidadesMedida:
        CarregarPeloComponente(Tabela, &TVUVuECF::CarregaUnidadesMedida, &TVUVuECFClass::CarregaUnidadesMedida);
        break;
    }
}

// Runs a load and, if it fails, drops the table before passing the error on. Loaders create the
// empty table first and fill it afterwards, so without this a failure halfway would leave a
// partial table that the accessors would take as loaded.
void TVUVuECFClass::CarregarTabela(TTabelaECF Tabela, const std::function<void()>& Carregar)
{
    try {
        ExecutarLeitura(Carregar);
    } catch (...) {
        DescartarTabela(Tabela);
        throw;
    }
}

// A null pointer is what marks a table as not loaded, so resetting it makes the next accessor call
// read the printer again. Item pointers taken from the table earlier are dangling after this.
void TVUVuECFClass::DescartarTabela(TTabelaECF Tabela)
{
    switch (Tabela) {
    case TTabelaECF::Aliquotas: m_aliquotas.reset(); break;
    case TTabelaECF::TotalizadoresNaoTributados: m_totalizadores.reset(); break;
    case TTabelaECF::FormasPagamento: m_formasPagamento.reset(); break;
    case TTabelaECF::RelatoriosGerenciais: m_relatorios.reset(); break;
    case TTabelaECF::ComprovantesNaoFiscais: m_cnfs.reset(); break;
    case TTabelaECF::UnidadesMedida: m_unidades.reset(); break;
    }
}

void TVUVuECFClass::AtribuirDispositivo(TVUVuDevice* Dispositivo)
{
    m_device = Dispositivo;
}

// An exception leaving a destructor would end the program, so a failing shutdown is swallowed. The
// input filter is then removed if this driver installed it; otherwise the program would stay deaf
// to keyboard and mouse after the driver is gone.
TVUVuECFClass::~TVUVuECFClass()
{
    try {
        Desativar();
    } catch (...) {
    }
    if (m_inputBloqueado)
        BloquearMouseTeclado(false);
    delete m_formMsg;
}

void TVUVuECFClass::SetAtivo(bool Valor)
{
    Valor ? Ativar() : Desativar();
}

void TVUVuECFClass::SetAguardandoResposta(bool Valor)
{
    // The event fires only on a real change, so Desativar may clear the flag at any time without
    // notifying listeners twice.
    if (Valor == m_aguardandoResposta)
        return;
    m_aguardandoResposta = Valor;
    if (OnAguardandoRespostaChange)
        OnAguardandoRespostaChange(this);
}

void TVUVuECFClass::Ativar()
{
    if (m_ativo)
        return;
    // The log entry is written before the port is opened, so an opening that fails still leaves
    // the model, port and timeout on record. If it throws, the state and m_ativo below keep their
    // old values and Ativar can be called again.
    if (m_device) {
        GravaLog(QStringLiteral("\r\n") + QString(80, u'-') + QStringLiteral("\r\nATIVAR - ")
                 + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yy hh:mm:ss:zzz")) + QStringLiteral(" - Modelo: ")
                 + ModeloStr + QStringLiteral(" - Porta: ") + m_device->Porta() + QStringLiteral(" - TimeOut: ")
                 + QString::number(TimeOut()) + QStringLiteral("\r\n         Device: ") + m_device->DeviceToString()
                 + QStringLiteral("\r\n") + QString(80, u'-') + QStringLiteral("\r\n"));
        m_device->Ativar();
    }
    // An open port says nothing about the printer itself, so the state starts as unknown and not
    // as free.
    Estado = estDesconhecido;
    m_ativo = true;
}

void TVUVuECFClass::Desativar()
{
    // The pending flags and the state are reset even when the driver was not active, so a
    // half-finished exchange cannot leave it marked as busy. m_ativo falls only after the device
    // has closed without an error.
    SetAguardandoResposta(false);
    AguardaImpressao = false;
    Estado = estNaoInicializada;
    if (m_ativo) {
        if (m_device)
            m_device->Desativar();
        m_ativo = false;
    }
}

// Opens the port for a single exchange without touching m_ativo or the state. EnviaComando calls
// it before each command and, when ControlePorta is set, closes the port again afterwards through
// DesativarPorta; a port already open is left as it is.
void TVUVuECFClass::AtivarPorta()
{
    if (m_device && !m_device->Ativo()) {
        GravaLog(QStringLiteral("   Ativando a porta: ") + m_device->Porta());
        m_device->Ativar();
    }
}

void TVUVuECFClass::DesativarPorta()
{
    if (m_device) {
        GravaLog(QStringLiteral("   Desativando a porta: ") + m_device->Porta());
        m_device->Desativar();
    }
}

// The driver counts in whole seconds and the device in milliseconds: 3000 reads as 3, and
// SetTimeOut(3) writes 3000. Without a device the answer is 0 and setting it has no effect.
int TVUVuECFClass::TimeOut() const
{
    return m_device ? m_device->TimeOut() / 1000 : 0;
}

void TVUVuECFClass::SetTimeOut(int Segundos)
{
    if (m_device)
        m_device->SetTimeOut(Segundos * 1000);
}

// ---- the command exchange --------------------------------------------------------------------------------------

QString TVUVuECFClass::EnviaComando(const QString& cmd)
{
    // Clears ComandoLOG on every way out, exceptions included, so the description of one command
    // is not logged again with the next.
    struct Fim {
        TVUVuECFClass& d;
        ~Fim() { d.ComandoLOG.clear(); }
    } fim{*this};
    try {
        AtivarPorta();
        GravaLog(ComandoLOG, true);
        // Reached with the port still closed only when AtivarPorta returned without error but the
        // device does not report itself active.
        if (m_device && !m_device->Ativo())
            throw EVUVuECFNaoInicializado(QStringLiteral("Componente VUVuECF não está Ativo"));
        // The wait loop may process program events, and a handler run from there could send
        // another command in the middle of an exchange. It is refused here, before liberar exists,
        // so the flag of the command still waiting is left alone.
        if (m_aguardandoResposta)
            throw EVUVuECFOcupado(QStringLiteral("Componente VUVuECF ocupado\r\nAguardando resposta do comando anterior"));
        // The line check comes before the exchange is marked as pending, because it can ask the
        // user and can throw; a failure here has nothing to undo. TamanhoRespostaLido must be 0
        // before reading, as LeituraDaResposta compares against it to notice new data and does not
        // reset it.
        VerEmLinha(3);
        TamanhoRespostaLido = 0;
        SetAguardandoResposta(true);
        QString resposta;
        // The closing steps of an exchange, run after success and failure alike.
        // IgnorarErroSemPapel is cleared here and so has to be set again for each command that
        // needs it. The answer is logged before the port closes, which keeps a partial answer on
        // record when the command failed.
        auto liberar = [this] {
            SetAguardandoResposta(false);
            IgnorarErroSemPapel = false;
            GravaLog(QStringLiteral("    RX <- ") + RespostaComando, true);
            if (ControlePorta)
                DesativarPorta();
        };
        try {
            resposta = EnviaComando_ECF(cmd);
        } catch (...) {
            liberar();
            throw;
        }
        liberar();
        return resposta;
    } catch (const std::exception& e) {
        GravaLog(QStringLiteral("\r\n----------------- ERRO -----------------\r\n") + QString::fromStdString(e.what())
                 + QStringLiteral("\r\n") + QString(40, u'-') + QStringLiteral("\r\n"));
        throw;
    }
}

// Raises the timeout for one command and keeps the present TempoInicioMsg as the moment when the
// wait message may start.
QString TVUVuECFClass::EnviaComandoComTimeOut(const QString& cmd, int lTimeOut)
{
    return EnviaComandoComEspera(cmd, lTimeOut, TempoInicioMsg);
}

// Both values can only be lengthened: with a timeout of 3, asking for 10 gives 10 for this
// command, while asking for 2 keeps 3. Restaura puts the former values back even when the command
// throws, so a slow command does not slow the following ones.
QString TVUVuECFClass::EnviaComandoComEspera(const QString& cmd, int lTimeOut, int TempoInicio)
{
    const int timeOutAnterior = TimeOut();
    const int inicioAnterior = TempoInicioMsg;
    struct Restaura {
        TVUVuECFClass& d;
        int timeOut, inicio;
        ~Restaura()
        {
            d.SetTimeOut(timeOut);
            d.TempoInicioMsg = inicio;
        }
    } restaura{*this, timeOutAnterior, inicioAnterior};
    if (lTimeOut > timeOutAnterior)
        SetTimeOut(lTimeOut);
    TempoInicioMsg = std::max(TempoInicioMsg, TempoInicio);
    return EnviaComando(cmd);
}

QString TVUVuECFClass::EnviaComando_ECF(const QString&)
{
    ErroAbstract(QStringLiteral("EnviaComando_ECF"));
}

// Returns true once the text was handed to the device, or when there is no device. False means
// that the sending failed and a retry was chosen: nothing is repeated here, so the caller must
// call again. If the retry is declined, the device error becomes EVUVuECFSemResposta.
bool TVUVuECFClass::TransmitirComando(const QString& cmd)
{
    if (!m_device)
        return true;
    if (!m_device->Ativo())
        m_device->Ativar();
    GravaLog(QStringLiteral("                TX -> ") + cmd, true);
    try {
        m_device->EnviaString(cmd);
        return true;
    } catch (const EVUVuDeviceErro&) {
        if (DoOnMsgRetentar(QStringLiteral("Comandos não estão sendo enviados para Impressora %1 ").arg(ModeloStr),
                            QStringLiteral("TransmitirComando")))
            return false;
        throw EVUVuECFSemResposta(QStringLiteral("Erro ao enviar comandos para a Impressora %1 ").arg(ModeloStr));
    }
}

void TVUVuECFClass::LerResposta()
{
    // The wait window is worth opening only for a long wait: with a timeout of 10 and
    // TempoInicioMsg of 5 the difference is 5, so it opens; with 6 and 5 it is 1 and it does not,
    // unless printing is awaited. FormMsgControla is false while CupomVinculadoCompleto holds its
    // own window, since FormMsgDoProcedure refuses a nested call.
    const bool janela = (ExibeMensagem || BloqueiaMouseTeclado)
                        && (AguardaImpressao || TimeOut() - TempoInicioMsg >= 2) && FormMsgControla
                        && JanelaPrincipalVisivel() != nullptr;
    // Where the original blocked the whole desktop's input, the modal wait window keeps the user off the program.
    if (janela)
        FormMsgDoProcedure([this] { LeituraDaResposta(); }, QChar());
    else
        LeituraDaResposta();

    // LeituraDaResposta reports a timeout by putting this ten-character mark, with its blank, in
    // front of whatever had arrived. Cutting 10 characters leaves the partial answer for the log
    // before the timeout is raised. The text written there and the number cut here must change
    // together.
    if (RespostaComando.startsWith(QLatin1String("VUVuErro:"))) {
        RespostaComando = RespostaComando.mid(10);
        GravaLog(QStringLiteral("RespostaComando: ") + RespostaComando, true);
        throw EVUVuECFTimeOut(QStringLiteral("Impressora %1 não está respondendo").arg(ModeloStr));
    }
}

void TVUVuECFClass::LeituraDaResposta()
{
    if (!m_device)
        return;
    const IRelogioDispositivo& relogio = RelogioDispositivo();
    RespostaComando.clear();
    const bool mensagens = m_formMsg != nullptr && FormMsgControla;
    // limite is the moment when silence becomes a timeout, and it moves forward as data arrives.
    // The wait message has its own clock, which starts TempoInicioMsg seconds from now and then
    // ticks about once a second.
    qint64 limite = relogio.AgoraMs() + qint64(TimeOut()) * 1000;
    const qint64 inicioMsg = relogio.AgoraMs() + qint64(TempoInicioMsg) * 1000;
    qint64 proximaMsg = inicioMsg;
    bool fimLeitura = false;
    try {
        for (;;) {
            const qint64 agora = relogio.AgoraMs();
            if (mensagens && agora >= proximaMsg) {
                // Seconds left before the timeout. With a timeout of 10 and 4 seconds of silence,
                // s is 6 and the difference is 4, so the countdown shows 6. Shortly after new data
                // s is back near 10, the difference is at most 1, and the plain working message is
                // shown instead.
                const int s = int((limite - agora) / 1000);
                const QString msg = TimeOut() - s <= 1 ? MsgTrabalhando : FormatarMensagemOuTexto(MsgAguarde, {s});
                MostraMsgAguarde(msg);
                proximaMsg = agora + 1000;
            }
            if (relogio.AgoraMs() > limite) {
                // When retries are on, the user may extend the wait by a full timeout; the command
                // itself is not sent again. The limit is then tested a second time, so a declined
                // question, or retries being off, ends the loop with the timeout mark set. The
                // window is shrunk to nothing first so that it does not cover the question.
                if (ReTentar) {
                    if (mensagens && m_formMsg)
                        m_formMsg->resize(0, 0);
                    if (DoOnMsgRetentar(QStringLiteral("A impressora %1 não está repondendo.").arg(ModeloStr),
                                        QStringLiteral("LerResposta")))
                        limite = relogio.AgoraMs() + qint64(TimeOut()) * 1000;
                }
                if (relogio.AgoraMs() > limite) {
                    RespostaComando = QStringLiteral("VUVuErro: ") + RespostaComando;
                    break;
                }
            }
            if (!fimLeitura) {
                try {
                    // Whatever arrives is appended, and any growth restarts the timeout: a long
                    // answer may take longer in total than TimeOut as long as no gap exceeds it. A
                    // device error here counts as nothing received yet and costs a pause of 10 ms.
                    RespostaComando += m_device->LeString(100);
                    if (RespostaComando.size() != TamanhoRespostaLido) {
                        limite = relogio.AgoraMs() + qint64(TimeOut()) * 1000;
                        TamanhoRespostaLido = int(RespostaComando.size());
                    }
                } catch (const EVUVuDeviceErro&) {
                    relogio.Pausar(10);
                }
                // The driver decides whether the answer is complete. It gets the text and the
                // limit by reference, so it can trim the one or extend the other. Once it says yes
                // it is not asked again, and the loop moves on to waiting for the printing.
                fimLeitura = VerificaFimLeitura(RespostaComando, limite);
            } else {
                // Without AguardaImpressao the complete answer ends the loop. With it, the printer
                // is polled every 200 ms until VerificaFimImpressao agrees, still under the same
                // limit, so a print that takes longer than this needs the limit extended through
                // that call.
                if (!AguardaImpressao)
                    break;
                if (VerificaFimImpressao(limite))
                    break;
                relogio.Pausar(200);
            }
            if (m_device->ProcessMessages)
                QCoreApplication::processEvents();
        }
    } catch (...) {
        AguardaImpressao = false;
        if (OnMsgAguarde)
            OnMsgAguarde(QString());
        throw;
    }
    // The request to wait for printing holds for one answer only; a driver sets it again for each
    // command that needs it. The empty message tells the listener to take the wait text down, and
    // the error path above does the same.
    AguardaImpressao = false;
    if (OnMsgAguarde)
        OnMsgAguarde(QString());
}

bool TVUVuECFClass::VerificaFimLeitura(QString&, qint64&)
{
    // There is no general way to tell where an answer ends, so a driver that reads through
    // LerResposta must override this.
    throw EVUVuECFErro(QStringLiteral("Erro Function VerificaFimLeitura não implementada em %1 ").arg(ModeloStr));
}

// By default the printing counts as finished when the printer is back in line. A driver with a
// better sign overrides it.
bool TVUVuECFClass::VerificaFimImpressao(qint64&)
{
    return EmLinha(1);
}

bool TVUVuECFClass::EmLinha(int lTimeOut)
{
    return m_device ? m_device->EmLinha(lTimeOut) : true;
}

void TVUVuECFClass::VerEmLinha(int lTimeOut)
{
    // Repeats until the printer is in line or the question is declined. The question is asked only
    // when ReTentar is on, so with it off the first failed check raises EVUVuECFSemResposta.
    while (!EmLinha(lTimeOut)) {
        if (!(ReTentar && DoOnMsgRetentar(QStringLiteral("A impressora %1 não está pronta.").arg(ModeloStr),
                                          QStringLiteral("VerEmLinha"))))
            throw EVUVuECFSemResposta(QStringLiteral("Impressora %1 não está em linha").arg(ModeloStr));
    }
}

// ---- log -------------------------------------------------------------------------------------------------------

QString TVUVuECFClass::ExecutarComandoMemoria(const QString& Nome, const std::function<QString()>& enviar,
                                             const std::function<TVUVuECFConferencia()>& conferir,
                                             const QString& verificar)
{
    // Sends a command that must not be carried out twice. A plain refusal is rethrown. When the
    // answer was lost, conferir asks the printer: done returns an empty text, not done sends once
    // more, and unknown throws without sending. So there are at most two sendings, and a caller
    // may get an empty answer from a command that succeeded.
    for (int envio = 1;; ++envio) {
        std::exception_ptr falha;
        {
            // Volta puts both flags back to their former values when this block ends, which is
            // before conferir runs below. The checking read is thus not itself treated as a
            // command that changes the memory, and a nested call leaves the outer one's flags
            // intact.
            struct Volta {
                bool& b;
                bool valor;
                ~Volta() { b = valor; }
            } volta{ComandoMemoria, ComandoMemoria}, alterando{AlterandoMemoria, AlterandoMemoria};
            ComandoMemoria = true;
            AlterandoMemoria = true;
            // Cleared before each sending, so that a doubt left by an earlier command is not taken
            // for one about this one. Whoever reads the answer sets it to true when the answer
            // cannot be relied on, as SemPapelNaResposta does.
            RespostaIncerta = false;
            try {
                return enviar();
            } catch (...) {
                falha = std::current_exception();
            }
        }
        // The printer stated its answer: its refusal stands.
        if (!RespostaIncerta)
            std::rethrow_exception(falha);
        RespostaIncerta = false;
        GravaLog(QStringLiteral("   ") + Nome + QStringLiteral(": resposta perdida, cortada ou ilegível; conferindo o estado"));
        // Unknown is the starting value, so a check that fails with an exception ends like one
        // that could not decide: nothing is sent again.
        TVUVuECFConferencia c = TVUVuECFConferencia::Desconhecido;
        try {
            c = ExecutarLeitura(conferir);
        } catch (const std::exception& e) {
            GravaLog(QStringLiteral("   ") + Nome + QStringLiteral(": estado não lido: ") + QString::fromUtf8(e.what()));
        }
        if (c == TVUVuECFConferencia::Feito) {
            GravaLog(QStringLiteral("   ") + Nome + QStringLiteral(": feito pela impressora, nada reenviado"));
            return {};
        }
        if (c == TVUVuECFConferencia::NaoFeito) {
            // The second sending was also found not done, so the failure of that sending goes to
            // the caller instead of a third attempt.
            if (envio >= 2)
                std::rethrow_exception(falha);
            GravaLog(QStringLiteral("   ") + Nome + QStringLiteral(": não feito, enviado mais uma vez"));
            continue;
        }
        GravaLog(QStringLiteral("   ") + Nome + QStringLiteral(": estado incerto, nada reenviado"));
        throw EVUVuECFEstadoIncerto(QStringLiteral("A impressora ") + ModeloStr + QStringLiteral(" não confirmou: ")
                                    + Nome + QStringLiteral(".\r\nO comando não foi enviado novamente: verifique ")
                                    + verificar + QStringLiteral(" antes de continuar."));
    }
}

// Doubts a refusal during a memory command: if more bytes are still coming in after it, the
// refusal may have been read out of a garbled answer. True tells the caller so; nothing waiting,
// or a device error, means the refusal stands. The bytes read here are consumed and not kept.
bool TVUVuECFClass::RecusaComRuido(bool Recusa)
{
    if (!ComandoMemoria || !Recusa || !m_device)
        return false;
    try {
        return !m_device->LeString(100).isEmpty();
    } catch (const EVUVuDeviceErro&) {
        return false;
    }
}

void TVUVuECFClass::GravaLog(const QString& AString, bool Traduz)
{
    const QString texto = Traduz ? TraduzirBytesLog(AString) : AString;
    // The handler sees each entry first and, by setting tratado, takes over the writing, so the
    // log file gets nothing for that entry.
    if (OnGravarLog) {
        bool tratado = false;
        OnGravarLog(texto, tratado);
        if (tratado)
            return;
    }
    // Card numbers never whole.
    GravarLinhaLog(ArqLOG, MascararCartoesTexto(texto));
}

// ---- notifications and questions -------------------------------------------------------------------------------

void TVUVuECFClass::DoOnMsgPoucoPapel(const QString& Mensagem)
{
    // A negative MsgPoucoPapel turns the warning off; otherwise it is the number of seconds during
    // which a repeat is held back. With 5, a warning at 10000 ms silences one at 14000 ms, and one
    // at 15001 ms is shown.
    if (MsgPoucoPapel < 0)
        return;
    const qint64 agora = RelogioDispositivo().AgoraMs();
    if (UltimoAvisoPoucoPapel != 0 && agora - UltimoAvisoPoucoPapel <= qint64(MsgPoucoPapel) * 1000)
        return;
    if (OnMsgPoucoPapel)
        OnMsgPoucoPapel(this);
    else
        MostrarMensagem(Mensagem.isEmpty() ? QStringLiteral("Detectado pouco papel") : Mensagem, tmAdvertencia);
    // 0 means that no warning was given yet, so a clock reading of 0 is stored as 1.
    UltimoAvisoPoucoPapel = std::max<qint64>(agora, 1);
}

void TVUVuECFClass::DoOnErrorSemPapel()
{
    // A handler that returns normally suppresses the exception, so the caller cannot take a return
    // from here as proof that there is paper. SemPapelNaResposta therefore throws on its own for
    // memory commands.
    if (IgnorarErroSemPapel)
        return;
    if (OnErrorSemPapel)
        OnErrorSemPapel(this);
    else
        throw EVUVuECFSemPapel(QStringLiteral("FIM DE PAPEL"));
}

void TVUVuECFClass::DoOnChequeEstado(TVUVuECFCHQEstado EstadoAtual, bool& Continuar)
{
    if (OnChequeEstado)
        OnChequeEstado(EstadoAtual, Continuar);
}

bool TVUVuECFClass::DoOnMsgRetentar(const QString& Mensagem, const QString& Situacao)
{
    // The question needs keyboard and mouse, so a block in force is lifted while it is open and
    // put back afterwards. OnMsgRetentar, when set, decides alone and is asked even with ReTentar
    // off; without it, ReTentar off means no question and the answer false.
    const bool bloqueado = m_inputBloqueado;
    if (bloqueado)
        BloquearMouseTeclado(false);
    bool resultado = false;
    if (OnMsgRetentar)
        OnMsgRetentar(Mensagem, Situacao, resultado);
    else if (ReTentar)
        resultado = MostrarMensagem(Mensagem + QStringLiteral("\r\n\r\nDeseja tentar novamente ?"), tmConfirmacao) == mrYes;
    if (bloqueado)
        BloquearMouseTeclado(true);
    return resultado;
}

void TVUVuECFClass::DoException(std::exception_ptr E)
{
    std::rethrow_exception(E);
}

QString TVUVuECFClass::MensagemNaoImplementada(const QString& NomeProcedure) const
{
    // The project has no forum: the message ends with the printer's name.
    return QStringLiteral("Procedure: %1 \r\n não implementada para a Impressora: %2").arg(NomeProcedure, ModeloStr);
}

void TVUVuECFClass::ErroAbstract(const QString& NomeProcedure)
{
    throw EVUVuECFCMDInvalido(MensagemNaoImplementada(NomeProcedure));
}

void TVUVuECFClass::Reporta(const QString& Mensagem)
{
    // Puts the model name wherever the message has "%s" and raises it as an invalid command. It is
    // used for functions a printer lacks, where the text says more than that of ErroAbstract.
    DoException(std::make_exception_ptr(EVUVuECFCMDInvalido(QString(Mensagem).replace(QLatin1String("%s"), ModeloStr))));
}

// ---- wait window -----------------------------------------------------------------------------------------------

void TVUVuECFClass::MostraMsgAguarde(const QString& Mensagem)
{
    // The listener gets the text whether or not a window exists. The window is updated only while
    // visible, and events are then processed so that it repaints, unless the device has
    // ProcessMessages off.
    if (OnMsgAguarde)
        OnMsgAguarde(Mensagem);
    if (m_formMsg && m_formMsg->isVisible() && ExibeMensagem) {
        m_formMsg->Mostrar(Mensagem);
        if (!m_device || m_device->ProcessMessages)
            QCoreApplication::processEvents();
    }
}

bool TVUVuECFClass::FormMsgDoProcedure(const std::function<void()>& Procedure, QChar TeclaParaSair)
{
    // Only one wait window may exist per driver, and the non-null pointer marks it. Libera deletes
    // the window and clears the pointer on every exit, so a failed procedure does not block the
    // next call.
    if (m_formMsg)
        throw EVUVuECFErro(QStringLiteral("Erro. Chamada recurssiva de FormMsgDoProcedure"));
    m_formMsg = new TVUVuFormMsg(*this, Dono().FonteMsg, Dono().CorMsg);
    m_teclaParaSair = TeclaParaSair;
    m_estadoFormMsg = 1;
    m_falhaFormMsg.clear();
    std::exception_ptr falha;
    struct Libera {
        TVUVuECFClass& d;
        ~Libera()
        {
            delete d.m_formMsg;
            d.m_formMsg = nullptr;
        }
    } libera{*this};
    if (BloqueiaMouseTeclado)
        m_formMsg->setWindowModality(Qt::ApplicationModal);
    m_formMsg->show();
    // A failure is kept and not let through at once, so that the message is cleared, the window
    // closed and the main window made active again before the caller sees it.
    try {
        Procedure();
    } catch (const std::exception& e) {
        m_falhaFormMsg = QString::fromStdString(e.what());
        falha = std::current_exception();
    }
    if (OnMsgAguarde)
        OnMsgAguarde(QString());
    // 1 stands for still running. If nothing changed it during the procedure it becomes 2, and
    // otherwise 3, so a normal end can be told from one where the state was touched meanwhile. It
    // is set before close, while the window still exists.
    m_estadoFormMsg = m_estadoFormMsg == 1 ? 2 : 3;
    m_formMsg->close();
    if (QWidget* principal = JanelaPrincipalVisivel())
        principal->activateWindow();
    if (falha)
        std::rethrow_exception(falha);  // the failure as it was raised, its kind kept
    return true;
}

// Waits between two copies so that the first can be torn off. The pause ends after PausaRelatorio
// seconds or as soon as m_estadoFormMsg leaves 1; carriage return is the exit key while it lasts.
// The message is refreshed only when the shown second changes, although the loop turns every 10
// ms.
void TVUVuECFClass::PausarRelatorio(int Via)
{
    const IRelogioDispositivo& relogio = RelogioDispositivo();
    const qint64 fim = relogio.AgoraMs() + qint64(PausaRelatorio) * 1000;
    m_teclaParaSair = QChar(13);
    int ultimo = -1;
    while (relogio.AgoraMs() < fim && m_estadoFormMsg == 1) {
        const int s = int((fim - relogio.AgoraMs()) / 1000);
        if (s != ultimo) {
            MostraMsgAguarde(FormatarMensagemOuTexto(MsgPausaRelatorio, {Via, s}));
            ultimo = s;
        }
        if (!m_device || m_device->ProcessMessages)
            QCoreApplication::processEvents();
        relogio.Pausar(10);
    }
    // The exit key is withdrawn and the state set back to 1, so that cutting one pause short
    // neither skips the next pause nor makes FormMsgDoProcedure take the whole procedure as
    // interrupted.
    m_teclaParaSair = QChar();
    m_estadoFormMsg = 1;
}

void TVUVuECFClass::BloquearMouseTeclado(bool Bloqueia, bool)
{
    // The program's own input (not the desktop's) is held back; what is typed meanwhile is dropped.
    if (Bloqueia == m_inputBloqueado || !qApp)
        return;
    if (Bloqueia)
        qApp->installEventFilter(&bloqueio());
    else
        qApp->removeEventFilter(&bloqueio());
    // Tells the destructor and DoOnMsgRetentar whether this driver has input blocked, so it must
    // change together with the filter. The test above makes a repeated call with the same value do
    // nothing.
    m_inputBloqueado = Bloqueia;
}

// ---- helpers for drivers ---------------------------------------------------------------------------------------

void TVUVuECFClass::ImprimirLinhaALinha(const QString& Texto, const QString& Comando,
                                        const std::function<QString(const QString&)>& Enviar)
{
    // An empty text still prints one blank row of the full width, where the splitting below could
    // otherwise leave nothing to send.
    const QString texto = Texto.isEmpty() ? QString(Colunas, u' ') : Texto;
    QStringList linhas = AjustaLinhas(texto, Colunas).split(QLatin1Char('\n'));
    // A text ending in a line break leaves an empty last piece: "a\nb\n" splits into "a", "b" and
    // "", and only the first two are printed. Blank lines inside the text stay.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    for (const QString& linha : linhas) {
        const QString cmd = Comando + linha.leftJustified(Colunas);
        // Each row is a memory command of its own, so a lost answer puts one row in doubt and the
        // message can quote it. An uncertain row throws and the remaining ones are not sent.
        // Enviar replaces the default sending, which allows 6 seconds.
        ExecutarComandoMemoria(
            QStringLiteral("linha do relatório"), [&] { return Enviar ? Enviar(cmd) : EnviaComandoComTimeOut(cmd, 6); },
            LinhaNaoConferida, VerificarLinha(linha));
        // Printers not marked as thermal get 100 ms after each row. The line check that follows is
        // only a courtesy wait: its result and its errors are ignored, since the next command
        // checks the line itself.
        if (!Termica)
            RelogioDispositivo().Pausar(100);
        try {
            EmLinha(1);
        } catch (...) {
        }
    }
}

QString TVUVuECFClass::VerificarLinha(const QString& Linha)
{
    return QStringLiteral("se a linha \"") + Linha.simplified().left(40) + QStringLiteral("\" foi impressa");
}

// Gives the configured folder with a closing slash, or an empty text when none is set. PastaDLL
// turns that empty text into the program's own folder, so use it where a real path is needed.
QString TVUVuECFClass::GetPathDLL() const
{
    const QString p = PathDLL.trimmed();
    return p.isEmpty() || p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
}

QString TVUVuECFClass::PastaDLL() const
{
    const QString p = GetPathDLL();
    return p.isEmpty() ? PastaPrograma() + QLatin1Char('/') : p;
}

const TVUVuECFConfigBarras& TVUVuECFClass::GetConfigBarras() const
{
    // Without a component there is no configuration to refer to, so a static default is returned;
    // a reference to a local object would dangle.
    static const TVUVuECFConfigBarras padrao;
    const TVUVuECF* c = Componente();
    return c ? c->ConfigBarras : padrao;
}

void TVUVuECFClass::IniciaDadosRZ()
{
    // Starts the record from nothing, so data of an earlier Z does not survive in fields that
    // cannot be read now. Each read has its own guard: a printer that fails on one number still
    // supplies the others, and the failed field keeps its cleared value.
    m_dadosRZ.Clear();
    try { m_dadosRZ.DataDaImpressora = Dono().DataHora(); } catch (...) {}
    try { m_dadosRZ.NumSerie = Dono().NumSerie(); } catch (...) {}
    try { m_dadosRZ.NumSerieMFD = Dono().NumSerieMFD(); } catch (...) {}
    try { m_dadosRZ.NumECF = Dono().NumECF(); } catch (...) {}
    try { m_dadosRZ.NumLoja = Dono().NumLoja(); } catch (...) {}
}

void TVUVuECFClass::CupomVinculadoCompleto(const QString& COO, const QString& CodFormaPagto,
                                           const QString& CodComprovanteNaoFiscal, double Valor,
                                           const QStringList& Relatorio, int Vias)
{
    // The opening comes before the guard below, so it still uses the caller's retry setting.
    // Should it fail, nothing has been changed and nothing is printed.
    Dono().AbreCupomVinculado(COO, CodFormaPagto, CodComprovanteNaoFiscal, Valor);
    const bool retentar = ReTentar;
    struct Volta {
        TVUVuECFClass& d;
        bool retentar;
        ~Volta()
        {
            d.ReTentar = retentar;
            d.FormMsgControla = true;
        }
    } volta{*this, retentar};
    // From here until the receipt is closed, the driver does not ask by itself whether to retry; a
    // handler in OnMsgRetentar is still consulted. Volta restores the caller's setting even after
    // a failure.
    ReTentar = false;
    m_vinculadoLinhas = Relatorio;
    m_vinculadoVias = Vias;
    if (!ExibeMensagem) {
        CupomVinculado(m_vinculadoLinhas, m_vinculadoVias);
    } else {
        // One window covers the whole receipt, so LerResposta must not open one for each command:
        // FormMsgDoProcedure would refuse it as recursive. Volta sets the flag back to true at the
        // end.
        FormMsgControla = false;
        FormMsgDoProcedure([this] { CupomVinculado(m_vinculadoLinhas, m_vinculadoVias); }, QChar());
    }
}

double TVUVuECFClass::SomaTotalizadorNaoTributadoIndice(const QString& Indice)
{
    const QString prefixo = Indice.toUpper();
    double soma = 0;
    for (auto* t : *TotalizadoresNaoTributados()) {
        const QString i = t->Indice.toUpper();
        // The character after the prefix must be a digit from 1 to 9, which keeps the two families
        // apart: "F" adds F1 and F2 but not FS1, while "FS" adds FS1. An index equal to the prefix
        // alone is not counted.
        if (i.startsWith(prefixo) && i.size() > prefixo.size() && i[prefixo.size()] >= u'1' && i[prefixo.size()] <= u'9')
            soma += t->Total;
    }
    return ArredondaABNT(soma, 2);
}

// Must be called before the command, since it takes the reference value at once and the returned
// function compares against it later. A change under half a cent counts as none: 100.00 then
// 100.00 is not done, 110.00 is done. If the first read fails, the exception leaves before any
// command is sent.
std::function<TVUVuECFConferencia()> TVUVuECFClass::ConferirPelaMudanca(const std::function<double()>& Ler)
{
    const double antes = ExecutarLeitura(Ler);
    return [Ler, antes] {
        return std::abs(Ler() - antes) < 0.005 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Feito;
    };
}

// For commands that raise a counter by one. With 41 before, 42 afterwards means done and 41 means
// not done; 43 or 40 fits neither and is unknown, so ExecutarComandoMemoria will not send again. A
// counter that wraps around also ends as unknown.
std::function<TVUVuECFConferencia()> TVUVuECFClass::ConferirPeloContador(const std::function<int()>& Ler)
{
    // A counter not read before the command tells nothing after it: the command still goes, unknown if unclear.
    int antes = 0;
    try {
        antes = ExecutarLeitura(Ler);
    } catch (const std::exception& e) {
        GravaLog(QStringLiteral("   contador não lido antes do comando: ") + QString::fromUtf8(e.what()));
        return [] { return TVUVuECFConferencia::Desconhecido; };
    }
    return [Ler, antes] {
        const int agora = Ler();
        if (agora == antes + 1)
            return TVUVuECFConferencia::Feito;
        return agora == antes ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
    };
}

// For closing commands, which need no earlier reading: a document still open was not closed. It
// tells only that nothing is open now, so the caller must be sure that a document was open before
// the command.
std::function<TVUVuECFConferencia()> TVUVuECFClass::ConferirPeloFechamento(const std::function<bool()>& Aberto)
{
    return [Aberto] { return Aberto() ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Feito; };
}

QString TVUVuECFClass::Dinheiro(double Valor)
{
    return FormatFloat(QString::fromLatin1(kFormatoDinheiro), Valor);
}

// ---- table accessors -------------------------------------------------------------------------------------------

TVUVuECFAliquotas* TVUVuECFClass::Aliquotas()
{
    // Loads on first use. The pointer returned belongs to the driver and holds only until the
    // table is loaded again or dropped, so callers should not keep it or its items across a
    // reload. The other table accessors follow the same rule.
    if (!m_aliquotas)
        RecarregarTabela(TTabelaECF::Aliquotas);
    return m_aliquotas.get();
}

TVUVuECFTotalizadoresNaoTributados* TVUVuECFClass::TotalizadoresNaoTributados()
{
    if (!m_totalizadores)
        RecarregarTabela(TTabelaECF::TotalizadoresNaoTributados);
    return m_totalizadores.get();
}

TVUVuECFFormasPagamento* TVUVuECFClass::FormasPagamento()
{
    if (!m_formasPagamento)
        RecarregarTabela(TTabelaECF::FormasPagamento);
    return m_formasPagamento.get();
}

TVUVuECFRelatoriosGerenciais* TVUVuECFClass::RelatoriosGerenciais()
{
    if (!m_relatorios)
        RecarregarTabela(TTabelaECF::RelatoriosGerenciais);
    return m_relatorios.get();
}

TVUVuECFComprovantesNaoFiscais* TVUVuECFClass::ComprovantesNaoFiscais()
{
    if (!m_cnfs)
        RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
    return m_cnfs.get();
}

TVUVuECFUnidadesMedida* TVUVuECFClass::UnidadesMedida()
{
    if (!m_unidades)
        RecarregarTabela(TTabelaECF::UnidadesMedida);
    return m_unidades.get();
}

// ---- identity, counters and totals -----------------------------------------------------------------------------

QString TVUVuECFClass::GetModeloStr() { return ModeloStr; }
// From here on, getters a driver does not override give neutral answers and no error: empty texts,
// zeros, the computer's clock, "001" or "00000". A plausible value is therefore no proof that the
// printer was asked.
QDateTime TVUVuECFClass::GetDataHora() { return QDateTime::currentDateTime(); }
QString TVUVuECFClass::GetNumCupom() { return {}; }
QString TVUVuECFClass::GetNumECF() { return QStringLiteral("001"); }
QString TVUVuECFClass::GetNumLoja() { return QStringLiteral("001"); }
QString TVUVuECFClass::GetNumSerie() { return {}; }
QString TVUVuECFClass::GetNumSerieMFD() { return {}; }
QString TVUVuECFClass::GetNumVersao() { return {}; }
double TVUVuECFClass::GetSubTotal() { return 0; }
double TVUVuECFClass::GetTotalPago() { return 0; }

QString TVUVuECFClass::GetNumReducoesZRestantes()
{
    QStringList linhas;
    LeituraXSerial(linhas);
    // Searches from the end of the X reading, so the last such line wins. The number is taken from
    // column 30 on, which assumes the fixed layout of that line; only its digits are kept. No such
    // line gives an empty text.
    for (int i = int(linhas.size()) - 1; i >= 0; --i) {
        const QString l = linhas[i].toUpper();
        if (l.contains(QStringLiteral("REDUÇÕES RESTANTES:")))
            return ExtrairDigitos(l.mid(29, 40).trimmed()).trimmed();
    }
    return {};
}

QString TVUVuECFClass::GetCNPJ() { return {}; }
QString TVUVuECFClass::GetIE() { return {}; }
QString TVUVuECFClass::GetIM() { return {}; }
QString TVUVuECFClass::GetCliche() { return {}; }
QString TVUVuECFClass::GetUsuarioAtual() { return {}; }

QDateTime TVUVuECFClass::GetDataHoraSB()
{
    bool ok = false;
    // The fiscal memory reading is limited to the last Z reduction by using its number as both
    // ends of the range. A counter that is not a number falls back to 1.
    int n = GetNumCRZ().trimmed().toInt(&ok);
    if (!ok)
        n = 1;
    QStringList linhas;
    LeituraMemoriaFiscalSerialPorReducao(n, n, linhas, false);
    int i = 0;
    while (i < linhas.size() && !linhas[i].contains(QLatin1String("SOFTWARE B")))
        ++i;
    // Steps past the heading. When it was not found, i is already beyond the end, the loop below
    // does not run and the result is an invalid date.
    ++i;
    // Version lines start with three pairs of digits separated by dots. Blank lines before the
    // first of them are skipped; after it, the first line of another kind ends the run, and the
    // last version line seen is the one used.
    static const QRegularExpression data(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d"));
    QString candidato;
    for (; i < linhas.size(); ++i) {
        const QString l = linhas[i].trimmed();
        if (data.match(l).hasMatch())
            candidato = l;
        else if (l.isEmpty() && candidato.isEmpty())
            continue;
        else
            break;
    }
    if (candidato.isEmpty())
        return {};
    // The date is located by its first slash and the time by its first colon, each two characters
    // into its field. In "01.00.01 15/03/2010 10:20:30" they stand at 11 and 22, so the pieces
    // start at 9 and 20: "15/03/2010" and "10:20:30".
    const int barra = int(candidato.indexOf(QLatin1Char('/'))), doisPontos = int(candidato.indexOf(QLatin1Char(':')));
    if (barra < 2 || doisPontos < 2)
        return {};
    const QString texto = candidato.mid(barra - 2, 10) + QLatin1Char(' ') + candidato.mid(doisPontos - 2, 8);
    return QDateTime::fromString(texto, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

QString TVUVuECFClass::GetSubModeloECF() { return {}; }
QString TVUVuECFClass::GetPAF() { return {}; }
QDateTime TVUVuECFClass::GetDataMovimento() { return QDateTime::currentDateTime(); }
QDateTime TVUVuECFClass::GetDataHoraUltimaReducaoZ() { return {}; }
double TVUVuECFClass::GetGrandeTotal() { return 0; }
QString TVUVuECFClass::GetNumCRO() { return QStringLiteral("001"); }
QString TVUVuECFClass::GetNumCCF() { return {}; }
QString TVUVuECFClass::GetNumGNF() { return {}; }
QString TVUVuECFClass::GetNumGRG() { return {}; }
QString TVUVuECFClass::GetNumCDC() { return {}; }
QString TVUVuECFClass::GetNumCFC() { return {}; }
QString TVUVuECFClass::GetNumGNFC() { return {}; }
QString TVUVuECFClass::GetNumCRZ() { return QStringLiteral("00000"); }
QString TVUVuECFClass::GetNumCFD() { return {}; }
QString TVUVuECFClass::GetNumNCN() { return {}; }
QString TVUVuECFClass::GetNumCCDC() { return {}; }
double TVUVuECFClass::GetVendaBruta() { return 0; }
double TVUVuECFClass::GetTotalTroco() { return 0; }
double TVUVuECFClass::GetTotalAcrescimos() { return 0; }
double TVUVuECFClass::GetTotalCancelamentos() { return 0; }
double TVUVuECFClass::GetTotalCancelamentosEmAberto() { return 0; }
double TVUVuECFClass::GetTotalDescontos() { return 0; }
double TVUVuECFClass::GetTotalSubstituicaoTributaria() { return 0; }
double TVUVuECFClass::GetTotalNaoTributado() { return 0; }
double TVUVuECFClass::GetTotalIsencao() { return 0; }

double TVUVuECFClass::GetTotalNaoFiscal()
{
    // Any failure gives 0, including a driver that does not implement the reading of these totals.
    // So 0 can mean either no movement or no answer.
    try {
        LerTotaisComprovanteNaoFiscal();
        double soma = 0;
        for (auto* c : *ComprovantesNaoFiscais())
            soma += c->Total;
        return soma;
    } catch (...) {
        return 0;
    }
}

double TVUVuECFClass::GetTotalAcrescimosISSQN() { return 0; }
double TVUVuECFClass::GetTotalCancelamentosISSQN() { return 0; }
double TVUVuECFClass::GetTotalCancelamentosEmAbertoISSQN() { return 0; }
double TVUVuECFClass::GetTotalDescontosISSQN() { return 0; }
double TVUVuECFClass::GetTotalIsencaoISSQN() { return 0; }
double TVUVuECFClass::GetTotalNaoTributadoISSQN() { return 0; }
double TVUVuECFClass::GetTotalSubstituicaoTributariaISSQN() { return 0; }
double TVUVuECFClass::GetTotalAcrescimosOPNF() { return 0; }
double TVUVuECFClass::GetTotalCancelamentosOPNF() { return 0; }
double TVUVuECFClass::GetTotalDescontosOPNF() { return 0; }
QString TVUVuECFClass::GetNumCOOInicial() { return {}; }
int TVUVuECFClass::GetNumUltimoItem() { return 0; }
QString TVUVuECFClass::GetDadosUltimaReducaoZ() { ErroAbstract(QStringLiteral("DadosUltimaReducaoZ")); }

QString TVUVuECFClass::GetDadosReducaoZ()
{
    // Collects the data of a Z reduction one step at a time through the component. passo swallows
    // the error of its step, so an unsupported counter costs only its own field, which keeps its
    // cleared value. In a step with several statements, those after the failing one are skipped
    // too.
    TVUVuECF& c = Dono();
    TVUVuECFDadosRZ& rz = m_dadosRZ;
    auto passo = [](const std::function<void()>& f) {
        try {
            f();
        } catch (...) {
        }
    };
    // Counters come as text: "000123" becomes 123, and an empty or unreadable one becomes 0.
    auto numero = [](const QString& t) {
        bool ok = false;
        const int v = t.trimmed().toInt(&ok);
        return ok ? v : 0;
    };
    IniciaDadosRZ();
    passo([&] { rz.SetDataDoMovimento(c.DataMovimento()); });
    passo([&] { rz.NumCOOInicial = c.NumCOOInicial(); });
    passo([&] { rz.COO = numero(c.NumCupom()); });
    passo([&] { rz.GNF = numero(c.NumGNF()); });
    passo([&] { rz.CRO = numero(c.NumCRO()); });
    passo([&] { rz.CRZ = numero(c.NumCRZ()); });
    passo([&] { rz.CCF = numero(c.NumCCF()); });
    passo([&] { rz.CDC = numero(c.NumCDC()); });
    passo([&] { rz.CFC = numero(c.NumCFC()); });
    passo([&] { rz.GRG = numero(c.NumGRG()); });
    passo([&] { rz.GNFC = numero(c.NumGNFC()); });
    passo([&] { rz.CFD = numero(c.NumCFD()); });
    passo([&] { rz.NCN = numero(c.NumNCN()); });
    passo([&] { rz.CCDC = numero(c.NumCCDC()); });
    passo([&] { rz.GrandeTotal = c.GrandeTotal(); });
    passo([&] { rz.VendaBruta = c.VendaBruta(); });
    // Cancellations still open are added to the settled ones. Both are read in one step, so if
    // either fails the field stays cleared and does not show half the sum.
    passo([&] { rz.TotalCancelamentos = c.TotalCancelamentos() + c.TotalCancelamentosEmAberto(); });
    passo([&] { rz.TotalDescontos = c.TotalDescontos(); });
    passo([&] { rz.TotalAcrescimos = c.TotalAcrescimos(); });
    passo([&] { rz.TotalCancelamentosISSQN = GetTotalCancelamentosEmAbertoISSQN() + c.TotalCancelamentosISSQN(); });
    passo([&] { rz.TotalDescontosISSQN = c.TotalDescontosISSQN(); });
    passo([&] { rz.TotalAcrescimosISSQN = c.TotalAcrescimosISSQN(); });
    passo([&] { rz.TotalCancelamentosOPNF = c.TotalCancelamentosOPNF(); });
    passo([&] { rz.TotalDescontosOPNF = c.TotalDescontosOPNF(); });
    passo([&] { rz.TotalAcrescimosOPNF = c.TotalAcrescimosOPNF(); });
    passo([&] {
        c.CarregaAliquotas();
        c.LerTotaisAliquota();
        static const QRegularExpression digitos(QStringLiteral("^\\d+$"));
        // Keeps the rates above zero, and those at zero only when their index is all digits: index
        // "03" at 0 stays, index "T1" at 0 is left out. Copies are stored because loading the
        // table again frees its items.
        for (auto* a : *c.Aliquotas())
            if (a->Aliquota > 0 || digitos.match(a->Indice).hasMatch()) {
                auto* copia = new TVUVuECFAliquota;
                copia->Assign(*a);
                rz.AdicionaAliquota(copia);
            }
    });
    passo([&] { rz.TotalSubstituicaoTributaria = c.TotalSubstituicaoTributaria(); });
    passo([&] { rz.TotalIsencao = c.TotalIsencao(); });
    passo([&] { rz.TotalNaoTributado = c.TotalNaoTributado(); });
    passo([&] { rz.TotalSubstituicaoTributariaISSQN = c.TotalSubstituicaoTributariaISSQN(); });
    passo([&] { rz.TotalIsencaoISSQN = c.TotalIsencaoISSQN(); });
    passo([&] { rz.TotalNaoTributadoISSQN = c.TotalNaoTributadoISSQN(); });
    passo([&] {
        c.CarregaComprovantesNaoFiscais();
        c.LerTotaisComprovanteNaoFiscal();
        for (auto* cnf : *c.ComprovantesNaoFiscais()) {
            auto* copia = new TVUVuECFComprovanteNaoFiscal;
            copia->Assign(*cnf);
            rz.TotalizadoresNaoFiscais.Add(copia);
        }
        rz.TotalNaoFiscal = c.TotalNaoFiscal();
    });
    passo([&] {
        c.CarregaRelatoriosGerenciais();
        for (auto* rg : *c.RelatoriosGerenciais()) {
            auto* copia = new TVUVuECFRelatorioGerencial;
            copia->Assign(*rg);
            rz.RelatoriosGerenciais.Add(copia);
        }
    });
    passo([&] {
        c.CarregaFormasPagamento();
        c.LerTotaisFormaPagamento();
        for (auto* fp : *c.FormasPagamento()) {
            auto* copia = new TVUVuECFFormaPagamento;
            copia->Assign(*fp);
            rz.MeiosDePagamento.Add(copia);
        }
        rz.TotalTroco = GetTotalTroco();
    });
    // The computed values come after all the reading steps and just before the text is built, so
    // they work on every field that could be read.
    rz.CalculaValoresVirtuais();
    return rz.MontaDadosReducaoZ();
}

TVUVuECFEstado TVUVuECFClass::GetEstado() { return Estado; }
bool TVUVuECFClass::GetGavetaAberta() { return false; }
bool TVUVuECFClass::GetPoucoPapel() { return false; }
bool TVUVuECFClass::GetHorarioVerao() { return false; }
bool TVUVuECFClass::GetArredonda() { return false; }
bool TVUVuECFClass::GetChequePronto() { return true; }
// The printer is taken to allow ISS when it has a municipal registration. The base GetIM is empty,
// so a driver that does not supply one answers no.
bool TVUVuECFClass::GetPermiteISS() { return !GetIM().trimmed().isEmpty(); }
TVUVuECFTipoDocumento TVUVuECFClass::GetTipoUltimoDocumento() { return docNaoReconhecido; }

// ---- settings and exchange -------------------------------------------------------------------------------------

void TVUVuECFClass::SetDecimaisPreco(int Value) { DecimaisPreco = Value; }
void TVUVuECFClass::SetDecimaisQtd(int Value) { DecimaisQtd = Value; }

void TVUVuECFClass::RelatorioGerencial(const QStringList& Relatorio, int Vias, int)
{
    // Prints the whole text once per copy on a report that is already open, then closes it. With 2
    // copies the order is print, feed, cut, pause, print, close: nothing is fed or cut after the
    // last. With 0 copies it only closes. The calls go through the component, so a driver without
    // one throws.
    for (int via = 1; via <= Vias; ++via) {
        MostraMsgAguarde(FormatarMensagemOuTexto(MsgRelatorio, {QStringLiteral("Relatório Gerencial"), via}));
        Dono().LinhaRelatorioGerencial(Relatorio.join(QLatin1Char('\n')), 0);
        if (via < Vias) {
            Dono().PulaLinhas(0);
            Dono().CortaPapel(false);
            PausarRelatorio(via);
        }
    }
    MostraMsgAguarde(QStringLiteral("Fechando Relatório Gerencial"));
    Dono().FechaRelatorio();
}

void TVUVuECFClass::CupomVinculado(const QStringList& Relatorio, int Vias)
{
    // Works like RelatorioGerencial, but with the linked receipt's own line command.
    // CupomVinculadoCompleto opens the receipt and then comes here; a direct caller must have
    // opened it.
    for (int via = 1; via <= Vias; ++via) {
        MostraMsgAguarde(FormatarMensagemOuTexto(MsgRelatorio, {QStringLiteral("Cupom Vinculado"), via}));
        Dono().LinhaCupomVinculado(Relatorio.join(QLatin1Char('\n')));
        if (via < Vias) {
            Dono().PulaLinhas(0);
            Dono().CortaPapel(false);
            PausarRelatorio(via);
        }
    }
    MostraMsgAguarde(QStringLiteral("Fechando Cupom Vinculado"));
    Dono().FechaRelatorio();
}

// ---- tables ----------------------------------------------------------------------------------------------------

void TVUVuECFClass::CarregaAliquotas() { m_aliquotas = std::make_unique<TVUVuECFAliquotas>(); }
void TVUVuECFClass::LerTotaisAliquota() { ErroAbstract(QStringLiteral("LerTotaisAliquota")); }

TVUVuECFAliquota* TVUVuECFClass::AchaICMSAliquotaPorValor(double Aliquota, QChar Tipo)
{
    // Any type other than S or T means no preference, so the first rate with that value is taken.
    // Both rates pass through the same rounding to two places, which makes comparing them with ==
    // workable for values that went through different calculations.
    const QChar tipo = Tipo == u'S' || Tipo == u'T' ? Tipo : QChar(u' ');
    const double procurada = ArredondaMeio(Aliquota, 2);
    for (auto* a : *Aliquotas())
        if (ArredondaMeio(a->Aliquota, 2) == procurada && (tipo == u' ' || a->Tipo() == tipo))
            return a;
    return nullptr;
}

// Resolves what the caller wrote as a rate and rewrites AliquotaICMS with the index to use. A null
// return is no failure for the untaxed kinds: the index is then in the text. An index given after
// S or T that is not in the table also returns null, without an exception, so callers must look at
// both results.
TVUVuECFAliquota* TVUVuECFClass::AchaICMSAliquotaPorTexto(QString& AliquotaICMS)
{
    Aliquotas();
    const QString recebido = AliquotaICMS;
    const QString texto = AliquotaICMS.trimmed().toUpper();
    auto digito = [&texto](int i) {
        // A missing or non-digit character counts as 1, and the number is held between 1 and 3:
        // "F" becomes "F1", "N2" stays "N2" and "I5" becomes "I3".
        const int n = i < texto.size() && texto[i].isDigit() ? texto[i].digitValue() : 1;
        return QString::number(std::clamp(n, 1, 3));
    };
    auto naoTributado = [&](const QString& indice) -> TVUVuECFAliquota* {
        // The text is changed before the check. The index must exist among the untaxed totalizers:
        // with the base table "F1" passes and "F2" is refused.
        AliquotaICMS = indice;
        if (AchaTotalizadorNaoTributadoIndice(indice))
            return nullptr;
        throw EVUVuECFCMDInvalido(QStringLiteral("Aliquota inválida: ") + indice);
    };
    const QChar primeiro = texto.isEmpty() ? QChar() : texto[0];
    TVUVuECFAliquota* achada = nullptr;
    if (primeiro == u'F' || primeiro == u'I' || primeiro == u'N') {
        if (texto.size() > 1 && texto[1] == u'S')
            return naoTributado(texto.left(2) + digito(2));
        return naoTributado(QString(primeiro) + digito(1));
    } else if (primeiro == u'S') {
        // Accepts the letters in either order and turns them to the table's form: "SI" becomes
        // "IS1" and "SF2" becomes "FS2". Only when no such letter follows is the S read as a
        // prefix to a rate's index, so "S03" looks for index "03".
        if (texto.size() > 1 && (texto[1] == u'I' || texto[1] == u'N' || texto[1] == u'F'))
            return naoTributado(QString(texto[1]) + QLatin1Char('S') + digito(2));
        AliquotaICMS = texto.mid(1);
        achada = AchaICMSIndice(AliquotaICMS);
    } else if (primeiro == u'T') {
        AliquotaICMS = texto.mid(1);
        achada = AchaICMSIndice(AliquotaICMS);
    } else {
        QString numero = texto;
        QChar tipo = u' ';
        // A letter at the end narrows the search by type: "18.00T" is split into T and "18.00",
        // which becomes "18,00" for the conversion, and then a rate of 18 of type T is looked for.
        // Without the letter either type will do.
        if (numero.endsWith(u'S') || numero.endsWith(u'T')) {
            tipo = numero.back();
            numero.chop(1);
        }
        numero.replace(QLatin1Char('.'), QLatin1Char(','));
        double valor = 0;
        if (numero.isEmpty() || !TryStrToFloat(numero, valor))
            throw EVUVuECFCMDInvalido(QStringLiteral("Aliquota inválida: ") + recebido);
        achada = AchaICMSAliquotaPorValor(valor, tipo);
        if (!achada)
            throw EVUVuECFCMDInvalido(QStringLiteral("Aliquota não encontrada: ") + recebido);
    }
    if (achada)
        AliquotaICMS = achada->Indice;
    return achada;
}

TVUVuECFAliquota* TVUVuECFClass::AchaICMSIndice(const QString& Indice)
{
    for (auto* a : *Aliquotas())
        if (a->Indice.toUpper() == Indice.toUpper())
            return a;
    return nullptr;
}

void TVUVuECFClass::ProgramaAliquota(double, QChar, const QString&) { ErroAbstract(QStringLiteral("ProgramaAliquota")); }

void TVUVuECFClass::CarregaTotalizadoresNaoTributados()
{
    // The base set has one totalizer of each kind, plus the three for services when MFD is set.
    // AchaICMSAliquotaPorTexto accepts only indices found here, and
    // LerTotaisTotalizadoresNaoTributados fills exactly these six, so a driver that adds more must
    // override that reading too.
    m_totalizadores = std::make_unique<TVUVuECFTotalizadoresNaoTributados>();
    for (const char* i : {"F1", "I1", "N1"}) {
        auto* t = m_totalizadores->New();
        t->Indice = QLatin1String(i);
        t->SetTipo(u'T');
    }
    if (MFD)
        for (const char* i : {"FS1", "IS1", "NS1"}) {
            auto* t = m_totalizadores->New();
            t->Indice = QLatin1String(i);
            t->SetTipo(u'S');
        }
}

void TVUVuECFClass::LerTotaisTotalizadoresNaoTributados()
{
    // Items with any other index keep the total they had; they are not set to zero.
    for (auto* t : *TotalizadoresNaoTributados()) {
        if (t->Indice == QLatin1String("F1"))
            t->Total = GetTotalSubstituicaoTributaria();
        else if (t->Indice == QLatin1String("I1"))
            t->Total = GetTotalIsencao();
        else if (t->Indice == QLatin1String("N1"))
            t->Total = GetTotalNaoTributado();
        else if (t->Indice == QLatin1String("FS1"))
            t->Total = GetTotalSubstituicaoTributariaISSQN();
        else if (t->Indice == QLatin1String("IS1"))
            t->Total = GetTotalIsencaoISSQN();
        else if (t->Indice == QLatin1String("NS1"))
            t->Total = GetTotalNaoTributadoISSQN();
    }
}

TVUVuECFTotalizadorNaoTributado* TVUVuECFClass::AchaTotalizadorNaoTributadoIndice(const QString& Indice)
{
    for (auto* t : *TotalizadoresNaoTributados())
        if (t->Indice.toUpper() == Indice.toUpper())
            return t;
    return nullptr;
}

void TVUVuECFClass::CarregaFormasPagamento() { m_formasPagamento = std::make_unique<TVUVuECFFormasPagamento>(); }
void TVUVuECFClass::LerTotaisFormaPagamento() { ErroAbstract(QStringLiteral("LerTotaisFormaPagamento")); }

TVUVuECFFormaPagamento* TVUVuECFClass::AchaFPGDescricao(const QString& Descricao, bool BuscaExata, bool IgnorarCase,
                                                        bool IgnorarAcentos)
{
    for (auto* f : *FormasPagamento())
        if (descricaoConfere(f->Descricao, Descricao, BuscaExata, IgnorarCase, IgnorarAcentos))
            return f;
    return nullptr;
}

TVUVuECFFormaPagamento* TVUVuECFClass::AchaFPGIndice(const QString& Indice)
{
    for (auto* f : *FormasPagamento())
        if (f->Indice == Indice)
            return f;
    return nullptr;
}

void TVUVuECFClass::ProgramaFormaPagamento(QString&, bool, const QString&)
{
    ErroAbstract(QStringLiteral("ProgramaFormaPagamento"));
}

void TVUVuECFClass::CarregaRelatoriosGerenciais() { m_relatorios = std::make_unique<TVUVuECFRelatoriosGerenciais>(); }
void TVUVuECFClass::LerTotaisRelatoriosGerenciais() { ErroAbstract(QStringLiteral("LerTotaisRelatoriosGerenciais")); }

TVUVuECFRelatorioGerencial* TVUVuECFClass::AchaRGDescricao(const QString& Descricao, bool BuscaExata, bool IgnorarCase)
{
    for (auto* r : *RelatoriosGerenciais())
        if (descricaoConfere(r->Descricao, Descricao, BuscaExata, IgnorarCase, false))
            return r;
    return nullptr;
}

TVUVuECFRelatorioGerencial* TVUVuECFClass::AchaRGIndice(const QString& Indice)
{
    for (auto* r : *RelatoriosGerenciais())
        if (r->Indice == Indice)
            return r;
    return nullptr;
}

void TVUVuECFClass::ProgramaRelatorioGerencial(QString&, const QString&)
{
    ErroAbstract(QStringLiteral("ProgramaRelatóriosGerenciais"));
}

void TVUVuECFClass::CarregaComprovantesNaoFiscais() { m_cnfs = std::make_unique<TVUVuECFComprovantesNaoFiscais>(); }
void TVUVuECFClass::LerTotaisComprovanteNaoFiscal() { ErroAbstract(QStringLiteral("LerTotaisComprovanteNaoFiscal")); }

TVUVuECFComprovanteNaoFiscal* TVUVuECFClass::AchaCNFDescricao(const QString& Descricao, bool BuscaExata,
                                                              bool IgnorarCase)
{
    for (auto* c : *ComprovantesNaoFiscais())
        if (descricaoConfere(c->Descricao, Descricao, BuscaExata, IgnorarCase, false))
            return c;
    return nullptr;
}

TVUVuECFComprovanteNaoFiscal* TVUVuECFClass::AchaCNFIndice(const QString& Indice)
{
    for (auto* c : *ComprovantesNaoFiscais())
        if (c->Indice == Indice)
            return c;
    return nullptr;
}

TVUVuECFComprovanteNaoFiscal* TVUVuECFClass::AchaCNFFormaPagamento(const QString& Indice)
{
    for (auto* c : *ComprovantesNaoFiscais())
        if (c->FormaPagamento == Indice)
            return c;
    return nullptr;
}

void TVUVuECFClass::ProgramaComprovanteNaoFiscal(QString&, const QString&, const QString&)
{
    ErroAbstract(QStringLiteral("ProgramaComprovanteNaoFiscal"));
}

void TVUVuECFClass::CarregaUnidadesMedida() { m_unidades = std::make_unique<TVUVuECFUnidadesMedida>(); }

TVUVuECFUnidadeMedida* TVUVuECFClass::AchaUMDDescricao(const QString& Descricao)
{
    // Units are matched without regard to case and to blanks at both ends, but accents count. The
    // search by index below compares the text as it is.
    const QString d = Descricao.trimmed().toUpper();
    for (auto* u : *UnidadesMedida())
        if (u->Descricao.trimmed().toUpper() == d)
            return u;
    return nullptr;
}

TVUVuECFUnidadeMedida* TVUVuECFClass::AchaUMDIndice(const QString& Indice)
{
    for (auto* u : *UnidadesMedida())
        if (u->Indice == Indice)
            return u;
    return nullptr;
}

void TVUVuECFClass::ProgramaUnidadeMedida(QString&) { ErroAbstract(QStringLiteral("ProgramaUnidadeMedida")); }

// ---- fiscal coupon ---------------------------------------------------------------------------------------------

void TVUVuECFClass::AbreCupom() { ErroAbstract(QStringLiteral("AbreCupom")); }

void TVUVuECFClass::AbreBilhetePassagem(const QString&, const QString&, const QString&, const QString&,
                                        const QDateTime&, const QString&, const QString&, TVUVuECFTipoBilhete,
                                        const QString&, const QString&, const QString&, const QString&)
{
    ErroAbstract(QStringLiteral("AbreBilhetePassagem"));
}

void TVUVuECFClass::LegendaInmetroProximoItem() { ErroAbstract(QStringLiteral("LegendaInmetroProximoItem")); }

void TVUVuECFClass::VendeItem(const QString&, const QString&, const QString&, double, double, double, const QString&,
                              const QString&, const QString&, int)
{
    ErroAbstract(QStringLiteral("VendeItem"));
}

void TVUVuECFClass::VendeItemEx(const QString&, const QString&, const QString&, double, double, double,
                                const QString&, const QString&, const QString&, int)
{
    ErroAbstract(QStringLiteral("VendeItemEx"));
}

void TVUVuECFClass::DescontoAcrescimoItemAnterior(double, const QString&, const QString&, int)
{
    ErroAbstract(QStringLiteral("DescontoAcrescimoItemAnterior"));
}

void TVUVuECFClass::SubtotalizaCupom(double, const QString&) { ErroAbstract(QStringLiteral("SubtotalizaCupom")); }

void TVUVuECFClass::CancelaDescontoAcrescimoSubTotal(QChar)
{
    ErroAbstract(QStringLiteral("CancelaDescontoAcrescimoSubTotal"));
}

void TVUVuECFClass::EfetuaPagamento(const QString&, double, const QString&, bool, int)
{
    ErroAbstract(QStringLiteral("EfetuaPagamento"));
}

void TVUVuECFClass::EstornaPagamento(const QString&, const QString&, double, const QString&)
{
    ErroAbstract(QStringLiteral("EstornaPagamento"));
}

void TVUVuECFClass::FechaCupom(const QString&, int) { ErroAbstract(QStringLiteral("FechaCupom")); }
void TVUVuECFClass::CancelaCupom(int) { ErroAbstract(QStringLiteral("CancelaCupom")); }
void TVUVuECFClass::CancelaItemVendido(int) { ErroAbstract(QStringLiteral("CancelaItemVendido")); }
void TVUVuECFClass::CancelaItemVendidoParcial(int, double) { ErroAbstract(QStringLiteral("CancelaItemVendidoParcial")); }

void TVUVuECFClass::CancelaDescontoAcrescimoItem(int, const QString&)
{
    ErroAbstract(QStringLiteral("CancelaDescontoAcrescimoItem"));
}

// ---- non-fiscal receipts ---------------------------------------------------------------------------------------

void TVUVuECFClass::NaoFiscalCompleto(const QString& CodCNF, double Valor, const QString& CodFormaPagto,
                                      const QString& Obs, int IndiceBMP)
{
    NaoFiscalCompletoPorPassos(CodCNF, Valor, CodFormaPagto, [&] { Dono().FechaNaoFiscal(Obs, IndiceBMP); });
}

void TVUVuECFClass::NaoFiscalCompletoPorPassos(const QString& CodCNF, double Valor, const QString& CodFormaPagto,
                                               const std::function<void()>& Fechar, const std::function<bool()>& Aberto)
{
    // The opening stands outside the try: if it fails, no receipt of ours exists, and a
    // cancellation could hit an earlier document.
    Dono().AbreNaoFiscal({}, {}, {});
    // After a payment or a closing left unknown the cancellation could pay the receipt again, or take the receipt
    // just printed or the document before it.
    bool pagando = false;
    try {
        Dono().RegistraItemNaoFiscal(CodCNF, Valor, {});
        Dono().SubtotalizaNaoFiscal(0, {});
        pagando = true;
        Dono().EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, {}, false);
        Fechar();
    } catch (const EVUVuECFEstadoIncerto&) {
        // An unknown outcome before the payment can still be settled by cancelling, since nothing
        // was paid. From the payment on it goes to the caller as it is. Where the driver can tell,
        // a receipt that is no longer open is not cancelled in either branch.
        if (pagando || (Aberto && !Aberto()))
            throw;
        CancelarNaoFiscalCompleto(std::current_exception());
    } catch (...) {
        if (Aberto && !Aberto())
            throw;
        CancelarNaoFiscalCompleto(std::current_exception());
    }
}

void TVUVuECFClass::CancelarNaoFiscalCompleto(std::exception_ptr Falha)
{
    // The receipt cancelled, the outcome is certain: the clerk is told it was not made. A cancellation that fails
    // leaves the first failure, one left unknown its own question.
    try {
        Dono().CancelaNaoFiscal();
    } catch (const EVUVuECFEstadoIncerto&) {
        throw;
    } catch (...) {
        std::rethrow_exception(Falha);
    }
    // This function does not return normally: reaching this point means that the cancellation
    // worked, and the caller gets EVUVuECFDocumentoCancelado with the first failure turned into a
    // readable cause.
    QString causa;
    try {
        std::rethrow_exception(Falha);
    } catch (const EVUVuECFEstadoIncerto&) {
        causa = QStringLiteral("a impressora ") + ModeloStr + QStringLiteral(" não respondeu com clareza");
    } catch (const EVUVuECFErro& e) {
        causa = e.Mensagem();
    } catch (const std::exception& e) {
        causa = QString::fromUtf8(e.what());
    }
    throw EVUVuECFDocumentoCancelado(QStringLiteral("O comprovante não fiscal não foi emitido (") + causa
                                     + QStringLiteral(") e foi cancelado na impressora ") + ModeloStr
                                     + QStringLiteral("."));
}

void TVUVuECFClass::AbreNaoFiscal(const QString&, const QString&, const QString&)
{
    ErroAbstract(QStringLiteral("AbreNaoFiscal"));
}

void TVUVuECFClass::RegistraItemNaoFiscal(const QString&, double, const QString&)
{
    ErroAbstract(QStringLiteral("RegistraItemNaoFiscal"));
}

void TVUVuECFClass::SubtotalizaNaoFiscal(double DescontoAcrescimo, const QString& MensagemRodape)
{
    // By default a non-fiscal receipt uses the fiscal coupon's commands for its subtotal, payment,
    // closing and cancellation. Printers with separate commands override these; the opening and
    // the items have no such fallback.
    SubtotalizaCupom(DescontoAcrescimo, MensagemRodape);
}

void TVUVuECFClass::EfetuaPagamentoNaoFiscal(const QString& CodFormaPagto, double Valor, const QString& Observacao,
                                             bool ImprimeVinculado)
{
    EfetuaPagamento(CodFormaPagto, Valor, Observacao, ImprimeVinculado, 0);
}

void TVUVuECFClass::FechaNaoFiscal(const QString& Observacao, int IndiceBMP) { FechaCupom(Observacao, IndiceBMP); }
void TVUVuECFClass::CancelaNaoFiscal() { CancelaCupom(0); }
void TVUVuECFClass::CancelaItemNaoFiscal(int) { ErroAbstract(QStringLiteral("CancelaItemNaoFiscal")); }

void TVUVuECFClass::Sangria(double Valor, const QString& Obs, const QString& DescricaoCNF, const QString& DescricaoFPG,
                            int)
{
    // Turns the two descriptions into indices before anything is opened, so a missing entry leaves
    // the printer untouched. Both must match in full, ignoring case; accents count. Suprimento
    // uses the same path with its own descriptions.
    TVUVuECFComprovanteNaoFiscal* cnf = AchaCNFDescricao(DescricaoCNF, true, true);
    if (!cnf)
        throw EVUVuECFErro(QStringLiteral("Não existe nenhum Comprovante Não Fiscal cadastrado como: \"%1\" ").arg(DescricaoCNF));
    TVUVuECFFormaPagamento* fpg = AchaFPGDescricao(DescricaoFPG, true, true, false);
    if (!fpg)
        throw EVUVuECFErro(QStringLiteral("Não existe nenhuma Forma de Pagamento cadastrada como: \"%1\" ").arg(DescricaoFPG));
    NaoFiscalCompleto(cnf->Indice, Valor, fpg->Indice, Obs, 0);
}

void TVUVuECFClass::Suprimento(double Valor, const QString& Obs, const QString& DescricaoCNF,
                               const QString& DescricaoFPG, int IndiceBMP)
{
    Sangria(Valor, Obs, DescricaoCNF, DescricaoFPG, IndiceBMP);
}

int TVUVuECFClass::EstornaCCD(bool) { ErroAbstract(QStringLiteral("EstornaCCD")); }

// ---- drawer, readings, reports ---------------------------------------------------------------------------------

void TVUVuECFClass::AbreGaveta() { Reporta(QStringLiteral("A Impressora %s não manipula Gavetas")); }
void TVUVuECFClass::LeituraX() { ErroAbstract(QStringLiteral("LeituraX")); }
void TVUVuECFClass::LeituraXSerial(QStringList&) { ErroAbstract(QStringLiteral("LeituraXSerial")); }
void TVUVuECFClass::ReducaoZ(const QDateTime&) { ErroAbstract(QStringLiteral("ReducaoZ")); }
void TVUVuECFClass::AbreRelatorioGerencial(int) { ErroAbstract(QStringLiteral("AbreRelatorioGerencial")); }
void TVUVuECFClass::LinhaRelatorioGerencial(const QString&, int) { ErroAbstract(QStringLiteral("LinhaRelatorioGerencial")); }

void TVUVuECFClass::AbreCupomVinculado(const QString&, const QString&, const QString&, double)
{
    ErroAbstract(QStringLiteral("AbreCupomVinculado"));
}

void TVUVuECFClass::LinhaCupomVinculado(const QString&) { ErroAbstract(QStringLiteral("LinhaCupomVinculado")); }
void TVUVuECFClass::SegundaViaVinculado() { ErroAbstract(QStringLiteral("SegundaViaVinculado")); }
void TVUVuECFClass::ReimpressaoVinculado() { ErroAbstract(QStringLiteral("ReimpressãoVinculado")); }
void TVUVuECFClass::FechaRelatorio() { ErroAbstract(QStringLiteral("FechaRelatorio")); }

void TVUVuECFClass::PulaLinhas(int NumLinhas)
{
    // 0 asks for the configured distance between coupons, and a negative count sends an empty
    // text. The feeds go out as a report line, so a driver that needs another command while no
    // report is open must override this.
    const int n = NumLinhas == 0 ? LinhasEntreCupons : NumLinhas;
    LinhaRelatorioGerencial(QString(std::max(n, 0), QChar(10)), 0);
}

void TVUVuECFClass::CortaPapel(bool)
{
    // The base has no cutter command: it feeds three lines so that the paper can be torn by hand,
    // whatever kind of cut was asked for.
    LinhaRelatorioGerencial(QString(3, QChar(10)), 0);
}

// ---- cheques ---------------------------------------------------------------------------------------------------

void TVUVuECFClass::ImprimeCheque(const QString&, double, const QString&, const QString&, const QDateTime&,
                                  const QString&)
{
    Reporta(QStringLiteral("Rotina de Impressão de Cheques não implementada para Impressora %s "));
}

void TVUVuECFClass::CancelaImpressaoCheque() { ErroAbstract(QStringLiteral("CancelaImpressaoCheque")); }

QString TVUVuECFClass::LeituraCMC7()
{
    Reporta(QStringLiteral("Rotina de Leitura de CMC7 de Cheques não implementada para Impressora %s "));
    return {};
}

// ---- settings and recovery -------------------------------------------------------------------------------------

void TVUVuECFClass::MudaHorarioVerao() { ErroAbstract(QStringLiteral("MudaHorarioVerao")); }

void TVUVuECFClass::MudaHorarioVeraoPara(bool)
{
    ErroAbstract(QStringLiteral("MudaHorarioVerao(EHorarioVerao: Boolean)"));
}

void TVUVuECFClass::MudaArredondamento(bool) { ErroAbstract(QStringLiteral("MudaArredondamento")); }

void TVUVuECFClass::RecarregaTabelas()
{
    // A report left open is closed first; most often there is none and the printer's refusal is
    // ignored. The three loads are not guarded, so the first failure stops the rest.
    try {
        Dono().FechaRelatorio();
    } catch (...) {
    }
    Dono().CarregaAliquotas();
    Dono().CarregaFormasPagamento();
    Dono().CarregaComprovantesNaoFiscais();
}

void TVUVuECFClass::CorrigeEstadoErro(bool ReducaoZ)
{
    // Each step here changes the printer's memory: its failure reaches the caller, and after an unknown one nothing
    // more is sent. A Z that failed is not followed by a coupon's cancellation, which with no coupon open takes the
    // last one sold, nor by a second Z.
    switch (GetEstado()) {
    case estVenda: case estPagamento:
        CancelaCupom(0);
        break;
    case estRelatorio:
        FechaRelatorio();
        break;
    case estBloqueada:
        DoException(std::make_exception_ptr(
            EVUVuECFCMDInvalido(QStringLiteral("Reduçao Z de hoje já emitida, ECF bloqueado até as 00:00"))));
        break;
    case estRequerZ:
        // The parameter hides the method of the same name, hence this->. With the parameter false
        // nothing is sent, and the printer goes on requiring its Z.
        if (ReducaoZ)
            this->ReducaoZ(QDateTime::currentDateTime());
        break;
    case estRequerX:
        LeituraX();
        break;
    case estNaoFiscal:
        CancelaNaoFiscal();
        break;
    default:
        break;
    }
    // A document still open (a receipt the printer would not cancel, a linked receipt it names non-fiscal): closed
    // or cancelled in turn. Only the document the printer names: a receipt's cancellation, with none open, may take
    // the last coupon, and nothing is sent on a state that could not be read. A refusal is kept for the caller in
    // case the document stays open; an unknown step stops here.
    const auto aberto = [](TVUVuECFEstado e) { return e == estNaoFiscal || e == estRelatorio; };
    struct TTentativa {
        bool soNaoFiscal;
        std::function<void()> enviar;
    };
    const TTentativa tentativas[] = {{true, [this] { FechaNaoFiscal({}, 0); }},
                                     {true, [this] { CancelaNaoFiscal(); }},
                                     {false, [this] { FechaRelatorio(); }}};
    std::exception_ptr recusa;
    // The state is read again before each attempt, because the previous one may have closed the
    // document. If closing a receipt is refused and it still reads estNaoFiscal, the cancellation
    // follows; if the state is then free, the function returns and the refusal is forgotten.
    for (const TTentativa& t : tentativas) {
        const TVUVuECFEstado estado = GetEstado();
        if (!aberto(estado))
            return;
        if (t.soNaoFiscal && estado != estNaoFiscal)
            continue;
        try {
            t.enviar();
        } catch (const EVUVuECFEstadoIncerto&) {
            throw;
        } catch (...) {
            recusa = std::current_exception();
        }
    }
    // The last attempt may have closed the document even though an earlier one was refused, so the
    // state is read once more before the refusal is reported.
    if (recusa && aberto(GetEstado()))
        std::rethrow_exception(recusa);
}

void TVUVuECFClass::AjustaImpactoAgulhas(int)
{
    Reporta(QStringLiteral("A Impressora %s não permite ajustar o Impacto das Agulhas"));
}

// ---- fiscal memory and files -----------------------------------------------------------------------------------

void TVUVuECFClass::LeituraMemoriaFiscalPorData(const QDateTime&, const QDateTime&, bool)
{
    ErroAbstract(QStringLiteral("LeituraMemoriaFiscal"));
}

void TVUVuECFClass::LeituraMemoriaFiscalPorReducao(int, int, bool) { ErroAbstract(QStringLiteral("LeituraMemoriaFiscal")); }

void TVUVuECFClass::LeituraMemoriaFiscalSerialPorData(const QDateTime&, const QDateTime&, QStringList&, bool)
{
    ErroAbstract(QStringLiteral("LeituraMemoriaFiscalSerial"));
}

void TVUVuECFClass::LeituraMemoriaFiscalSerialPorReducao(int, int, QStringList&, bool)
{
    ErroAbstract(QStringLiteral("LeituraMemoriaFiscalSerial"));
}

void TVUVuECFClass::LeituraMFDSerialPorData(const QDateTime&, const QDateTime&, QStringList&,
                                            const TVUVuECFTipoDocumentoSet&)
{
    ErroAbstract(QStringLiteral("LeituraMFDSerial"));
}

void TVUVuECFClass::LeituraMFDSerialPorCOO(int, int, QStringList&, const TVUVuECFTipoDocumentoSet&)
{
    ErroAbstract(QStringLiteral("LeituraMFDSerial"));
}

void TVUVuECFClass::EspelhoMFD_DLLPorData(const QDateTime&, const QDateTime&, const QString&,
                                          const TVUVuECFTipoDocumentoSet&)
{
    ErroAbstract(QStringLiteral("EspelhoMFD_DLL"));
}

void TVUVuECFClass::EspelhoMFD_DLLPorCOO(int, int, const QString&, const TVUVuECFTipoDocumentoSet&)
{
    ErroAbstract(QStringLiteral("EspelhoMFD_DLL"));
}

void TVUVuECFClass::ArquivoMFD_DLLPorData(const QDateTime&, const QDateTime&, const QString&,
                                          const TVUVuECFTipoDocumentoSet&, TVUVuECFFinalizaArqMFD)
{
    ErroAbstract(QStringLiteral("ArquivoMFD_DLL"));
}

void TVUVuECFClass::ArquivoMFD_DLLPorCOO(int, int, const QString&, const TVUVuECFTipoDocumentoSet&,
                                         TVUVuECFFinalizaArqMFD, TVUVuECFTipoContador)
{
    ErroAbstract(QStringLiteral("ArquivoMFD_DLL"));
}

void TVUVuECFClass::ArquivoMF_Binario_DLL(const QString&) { ErroAbstract(QStringLiteral("ArquivoMF_Binario_DLL")); }

void TVUVuECFClass::ArquivoMFD_Binario_DLL(TVUVuECFTipoFaixa, const QString&, const QString&, const QString&)
{
    ErroAbstract(QStringLiteral("ArquivoMFD_Binario_DLL"));
}

void TVUVuECFClass::GerarArquivosCAT52(const QDate& DataInicial, const QDate& DataFinal, const QString& DirArquivos,
                                       const QString& NumSerie)
{
    // An empty serial number is asked of the printer once, before the loop, so all the files carry
    // the same one.
    const QString serie = NumSerie.isEmpty() ? GetNumSerie() : NumSerie;
    QString pasta = DirArquivos;
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    QDate dia = DataInicial;
    // One file per day, both ends included: from the 1st to the 3rd gives three files. The test
    // comes at the end, so the first day is generated even when the final date is earlier.
    do {
        const QDateTime d(dia, QTime(0, 0));
        ArquivoMFD_DLLPorData(d, d, pasta + NomeArqCAT52(PrefixoArquivoCAT52, serie, dia), {docTodos}, finCAT52);
        dia = dia.addDays(1);
    } while (dia <= DataFinal);
}

// ---- PAF, operator, registers, text ----------------------------------------------------------------------------

void TVUVuECFClass::IdentificaOperador(const QString&) {}
void TVUVuECFClass::IdentificaPAF(const QString&, const QString&) { ErroAbstract(QStringLiteral("IdentificaPAF")); }
QString TVUVuECFClass::RetornaInfoECF(const QString&) { ErroAbstract(QStringLiteral("RetornaInfoECF")); }

bool TVUVuECFClass::TestaPodeAbrirCupom()
{
    QString mensagem;
    // Answers true only for estLivre. Each other state is raised through DoException as an invalid
    // command with its reason, so callers learn of a refusal by the exception and not by false.
    switch (const TVUVuECFEstado estado = GetEstado()) {
    case estLivre:
        return true;
    case estNaoInicializada:
        mensagem = QStringLiteral("Impressora nao foi Inicializada (Ativo = false)");
        break;
    case estVenda:
        mensagem = QStringLiteral("Cupom Fiscal aberto");
        break;
    case estBloqueada:
        mensagem = QStringLiteral("Reduçao Z de hoje já emitida, ECF bloqueado até as 00:00");
        break;
    case estRequerZ:
        mensagem = QStringLiteral("Redução Z de dia anterior não emitida.\n Imprima uma Redução Z para poder vender");
        break;
    case estRequerX:
        mensagem = QStringLiteral("A impressora %1 requer Leitura X todo inicio de dia.\n Imprima uma Leitura X para poder vender")
                       .arg(ModeloStr);
        break;
    default:
        mensagem = QStringLiteral("Estado da impressora %1  é \r\n %2 (não é Livre) ").arg(ModeloStr, NomeEstado(estado));
        break;
    }
    DoException(std::make_exception_ptr(EVUVuECFCMDInvalido(mensagem)));
    return false;
}

bool TVUVuECFClass::DecodificaTexto(QChar, const QString&, QString&) { ErroAbstract(QStringLiteral("DecodificaTexto")); }

void TVUVuECFClass::ProgramarBitmapPromocional(int, const QString&, int)
{
    ErroAbstract(QStringLiteral("ProgramarBitmapPromocional"));
}

QString TVUVuECFClass::TraduzirTag(const QString&) { return {}; }

QString TVUVuECFClass::TraduzirTagBloco(const QString& Tag, const QString& Conteudo)
{
    // Builds the closing tag from the opening one by dropping its first character and putting the
    // closing mark in front, then translates each separately. The content between them is passed
    // on untouched. The tag is lowered first, so drivers need only know lower-case tags.
    const QString tag = Tag.toLower();
    return TraduzirTag(tag) + Conteudo + TraduzirTag(QStringLiteral("</") + tag.mid(1));
}

bool TVUVuECFClass::ContemTagCodigoBarras(const QString& Texto)
{
    static const char* tags[] = {"<ean8>",   "<ean13>", "<std>",   "<inter>",    "<code11>",   "<code39>",
                                 "<code93>", "<code128>", "<upca>", "<upce>",     "<codabar>",  "<msi>",
                                 "<code128a>", "<code128b>", "<code128c>", "<qrcode>"};
    // The test looks for opening tags in lower case exactly as listed; a tag written in capitals
    // is not found, so lower the text first if that matters.
    for (const char* t : tags)
        if (Texto.contains(QLatin1String(t)))
            return true;
    return false;
}

QString TVUVuECFClass::CodificarPaginaDeCodigo(const QString& Texto)
{
    return CodificarPagina(Texto, PaginaDeCodigo);
}

QString TVUVuECFClass::DecodificarPaginaDeCodigo(const QString& Texto)
{
    return DecodificarPagina(Texto, PaginaDeCodigo);
}

// ---- commands that change the memory: shared pieces ----------------------------------------------------------

void TVUVuECFClass::LinhaAntesDoFechamento(const QString& Verificar, const std::function<QString()>& Enviar)
{
    // For a text line printed just before a document is closed. If it is unknown whether it was
    // printed, that is only logged, so the closing can still go out and the document is not left
    // open over one line. A clear refusal still reaches the caller.
    try {
        ExecutarComandoMemoria(QStringLiteral("linha do documento"), Enviar, LinhaNaoConferida, Verificar);
    } catch (const EVUVuECFEstadoIncerto& e) {
        GravaLog(QStringLiteral("   ") + e.Mensagem());
    }
}

void TVUVuECFClass::SemPapelNaResposta(const QString& Mensagem)
{
    // For a memory command, out of paper leaves it open whether the command was carried out.
    // RespostaIncerta must be set before the notification, which may itself throw;
    // ExecutarComandoMemoria then checks the printer's state and does not take this as a refusal.
    const bool memoria = AlterandoMemoria;
    if (memoria)
        RespostaIncerta = true;
    DoOnErrorSemPapel();
    // Reached when the notification returned normally, through a handler or because the error is
    // being ignored. The exception keeps an unconfirmed memory command from passing as successful;
    // outside such commands the caller simply goes on.
    if (memoria)
        throw EVUVuECFSemResposta(Mensagem);
}

} // namespace tavoren
