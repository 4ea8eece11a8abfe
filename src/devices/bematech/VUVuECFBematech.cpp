/*
 * Talks to the printer in framed commands: enviar sets the expected answer length,
 * EnviaComando_ECF frames and sends the command, waits for the acknowledgement and splits the
 * answer into data and the status ST1, ST2 and ST3. The getters are mostly register reads over
 * that path, some of them cached until limparCaches. Ativar must settle StatusEstendido, MFD and
 * Termica first, since frames, answer lengths and register choices depend on them. While
 * ComandoMemoria is on, a doubtful answer sets RespostaIncerta and throws instead of being sent
 * again.
 */
#include "VUVuECFBematech.h"

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "devices/devicelayer/VUVuUtil.h"

#include <QTime>

#include <cmath>

namespace tavoren {

namespace {

const QChar STX(2), ETX(3), ESC(27), FS(28), GS(29);

QString hora()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss:zzz"));
}

// A position outside the answer reads as 0, the same as a status byte with no bit set.
int byteEm(const QString& r, int i)
{
    return i >= 0 && i < r.size() ? (r[i].unicode() & 0xFF) : 0;
}

QString nomeExcecao(const std::exception& e)
{
    // The first match gives the name, so the timeout is tested ahead of the general device error.
    if (dynamic_cast<const EVUVuDeviceTimeOut*>(&e))
        return QStringLiteral("EVUVuDeviceTimeOut");
    if (dynamic_cast<const EVUVuDeviceErro*>(&e))
        return QStringLiteral("EVUVuDeviceErro");
    if (dynamic_cast<const EVUVuECFErro*>(&e))
        return QStringLiteral("EVUVuECFErro");
    return QStringLiteral("Exception");
}

} // namespace

QDateTime TVUVuECFBematech::DataHoraImpressora(const QString& t)
{
    // The digits are day, month and two of the year, which lands in 2000 to 2099: 07 gives 2007.
    // Hour, minute and second count only when all twelve digits are there. A bad time falls back
    // to midnight, a bad date gives a null QDateTime.
    const QDate d(2000 + t.mid(4, 2).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
    const QTime h = t.size() >= 12 ? QTime(t.mid(6, 2).toInt(), t.mid(8, 2).toInt(), t.mid(10, 2).toInt()) : QTime(0, 0);
    return d.isValid() ? QDateTime(d, h.isValid() ? h : QTime(0, 0)) : QDateTime();
}

TVUVuECFBematech::TVUVuECFBematech(TVUVuECF* Owner)
    : TVUVuECFClass(Owner), m_modelos(std::make_unique<TVUVuCHQModelos>())
{
    Device()->HandShake = hsRTS_CTS;
    ModeloStr = QStringLiteral("Bematech");
    PrefixoArquivoCAT52 = QStringLiteral("BE");
    PaginaDeCodigo = 850;
    IdentificaConsumidorRodape = true;
    // Gives the caches their "not read yet" values, among them the blank in CacheArredonda.
    limparCaches();
}

TVUVuECFBematech::~TVUVuECFBematech() = default;

// Forgets what was read from the printer, so that a new activation does not answer with values
// from the one before. The sum of payments, which GetTotalPago falls back on, also starts again
// from 0.
void TVUVuECFBematech::limparCaches()
{
    CacheNumVersao.clear();
    CacheNumECF.clear();
    CacheNumLoja.clear();
    CacheNumCRO.clear();
    CacheSubModelo.clear();
    CacheUsuarioAtual.clear();
    CacheTotalizadores.clear();
    CacheCOOInicial.clear();
    CacheArredonda = u' ';
    TotalPagoAcumulado = 0;
    esquecerNaoFiscal();
}

// Runs f with ReTentar off, for probes whose failure is an answer in itself. The guard's
// destructor puts the former value back even when f throws, so nested calls leave the outer
// setting intact.
template <typename F>
auto TVUVuECFBematech::semRetentar(F&& f) -> decltype(f())
{
    struct Volta {
        TVUVuECFBematech& d;
        bool valor;
        ~Volta() { d.ReTentar = valor; }
    } volta{*this, ReTentar};
    ReTentar = false;
    return f();
}

// ---- the frame and the exchange --------------------------------------------------------------------------------

QString TVUVuECFBematech::MontaFrame(const QString& cmd) const
{
    if (cmd.isEmpty())
        return {};
    QString c = cmd;
    // The lead byte tells the printer which kind of status to answer with: FS for the extended
    // one, ESC for the two plain bytes. A command that brings its own lead keeps it.
    if (c[0] != ESC && c[0] != FS)
        c.prepend(StatusEstendido ? FS : ESC);
    // The length counts the command and the two checksum bytes, not STX or itself. Command 19 with
    // extended status becomes 28, 19, so the length is 4, the sum is 47 and the frame is 2, 4, 0,
    // 28, 19, 47, 0.
    const int n = int(c.size()) + 2;
    int soma = 0;
    for (const QChar ch : c)
        soma += ch.unicode() & 0xFF;
    // Length and checksum both go low byte first.
    return QString(STX) + QChar(n % 256) + QChar(n / 256) + c + QChar(soma % 256) + QChar((soma / 256) % 256);
}

QString TVUVuECFBematech::enviar(const QString& cmd, int Tamanho, int Segundos, bool Imprime)
{
    // The expected length holds for one exchange only; the guard resets it to 0 on every way out,
    // so the next command does not inherit it.
    struct Volta {
        TVUVuECFBematech& d;
        ~Volta() { d.TamanhoResposta = 0; }
    } volta{*this};
    // From 0 up this is the exact count of data bytes ahead of the status. A negative value means
    // an answer of unknown length that ends in ETX.
    TamanhoResposta = Tamanho;
    AguardaImpressao = Imprime;
    // Without a positive Segundos the driver's usual time limit applies.
    return Segundos > 0 ? EnviaComandoComTimeOut(cmd, Segundos) : EnviaComando(cmd);
}

QString TVUVuECFBematech::enviarMemoria(const QString& Nome, const QString& cmd,
                                        const std::function<TVUVuECFConferencia()>& conferir, const QString& verificar,
                                        int Tamanho, int Segundos, bool Imprime)
{
    // Both steps are handed over as callables and not run here. The check runs inside lendoEstado,
    // so that its reads are treated as reads of state.
    return ExecutarComandoMemoria(
        Nome, [&] { return enviar(cmd, Tamanho, Segundos, Imprime); },
        [&] { return lendoEstado(conferir); }, verificar);
}

int TVUVuECFBematech::estadoCupom()
{
    // Register 17 is a set of flags; GetEstado takes bit 0x01 as a sale, 0x02 as payment and 0x08
    // as blocked.
    return byteRegistrador(17);
}

// One exchange in four steps: send until an acknowledgement is valid, read the answer, split data
// from status, then judge the status. It returns the data alone; an error reported by the printer
// leaves as EVUVuECFSemResposta, apart from lack of paper, which has its own path.
QString TVUVuECFBematech::EnviaComando_ECF(const QString& cmd)
{
    struct Volta {
        TVUVuECFBematech& d;
        ~Volta() { d.TamanhoResposta = 0; }
    } volta{*this};
    ACK = 0;
    ST1 = ST2 = 0;
    ST3 = 0;
    FalhasFimImpressao = 0;
    RespostaComando.clear();
    ComandoEnviado.clear();
    // Command 19 asks for the status itself; under it, bit 1 of ST1 is not counted as an error
    // further down.
    m_comandoStatus = cmd == QString(QChar(19));
    const QString quadro = MontaFrame(cmd);
    TVUVuDevice& porta = *Device();
    porta.DeadLockTimeOut = 2000;

    int falhas = 0;
    while (!AckValido(ACK)) {
        ACK = 0;
        porta.Limpar();
        // A frame that was not taken is sent again without raising falhas, which counts only
        // missing, refused or invalid acknowledgements.
        if (!TransmitirComando(quadro))
            continue;
        ComandoEnviado = quadro;
        try {
            // TimeOut is in seconds and LeByte takes milliseconds. A device error becomes ACK 0
            // and so joins the "no answer" case below.
            ACK = porta.LeByte(TimeOut() * 1000);
        } catch (const EVUVuDeviceErro&) {
            ACK = 0;
        }
        GravaLog(QStringLiteral("   ") + hora() + QStringLiteral(" RX <- ACK = ") + QString::number(ACK)
                 + QStringLiteral(" Falha: ") + QString::number(falhas));
        // The three cases throw into the handler just below, so that they share one retry policy
        // and the same exception can leave through its bare throw.
        try {
            if (ACK == 0)
                throw EVUVuECFSemResposta(QStringLiteral("Impressora ") + ModeloStr + QStringLiteral(" não responde (ACK = 0)"));
            if (ACK == 21)
                throw EVUVuECFSemResposta(QStringLiteral("Impressora ") + ModeloStr
                                          + QStringLiteral(" não reconheceu o Comando\r\n (ACK = 21)"));
            if (!AckValido(ACK))
                throw EVUVuECFSemResposta(QStringLiteral("Erro. Resposta da Impressora ") + ModeloStr
                                          + QStringLiteral(" inválida\r\n (ACK = %1)").arg(ACK));
        } catch (const EVUVuECFSemResposta& e) {
            // A NAK is one byte alone: with more behind it, it was noise on the line.
            const bool ruido = RecusaComRuido(ACK == 21);
            porta.Limpar();
            // A command that changes the printer's memory is not sent again blind: a lost or garbled
            // acknowledgement may follow a command the printer did (a NAK is the printer refusing the frame).
            if (ComandoMemoria && (ACK != 21 || ruido)) {
                RespostaIncerta = true;
                throw;
            }
            ++falhas;
            // The first two failures are resent after 100 ms without asking. The third asks the
            // user, and as falhas is not reset, each failure after that asks again at once.
            if (falhas < 3) {
                RelogioDispositivo().Pausar(100);
                continue;
            }
            if (!DoOnMsgRetentar(e.Mensagem()
                                     + QStringLiteral("\r\n\r\nSe o problema persistir, verifique os cabos, ou\r\n"
                                                      "experimente desligar a impressora durante 5 seg,\r\n"
                                                      "liga-la novamente, e repetir a operação..."),
                                 QStringLiteral("LerACK")))
                throw;
        }
    }

    if (ACK == 255 && AlterandoMemoria) {
        // A memory command's acknowledgement is the plain ACK here: 255 stands as often for noise on the line as for
        // a printer that took the frame, and the printer is read back instead.
        porta.Limpar();
        RespostaIncerta = true;
        throw EVUVuECFSemResposta(QStringLiteral("Erro. Resposta da Impressora ") + ModeloStr
                                  + QStringLiteral(" inválida\r\n (ACK = 255)"));
    }

    try {
        // The expected length must still be set here, as VerificaFimLeitura uses it to tell when
        // the answer is complete.
        LerResposta();
    } catch (...) {
        // The status lost or cut after the acknowledgement: the command may be done.
        if (ComandoMemoria)
            RespostaIncerta = true;
        throw;
    }

    const QString& r = RespostaComando;
    const int L = int(r.size());
    const int t = TamanhoResposta;
    // A fixed answer is its data and status bytes and nothing more: bytes behind them are noise on the line, and
    // the status before them is not believed either.
    if (ComandoMemoria && t >= 0 && L > t + (StatusEstendido ? 4 : 2)) {
        RespostaIncerta = true;
        throw EVUVuECFSemResposta(QStringLiteral("Erro. Resposta da Impressora ") + ModeloStr
                                  + QStringLiteral(" inválida\r\n (%1 bytes)").arg(L));
    }
    QString dados;
    // With a fixed length the data comes first. For 3 data bytes and extended status, ST1 is at
    // index 3, ST2 at 4 and ST3 at 5 and 6, low byte first.
    if (t >= 0) {
        ST1 = quint8(byteEm(r, t));
        ST2 = quint8(byteEm(r, t + 1));
        if (StatusEstendido)
            ST3 = quint16(byteEm(r, t + 2) + 256 * byteEm(r, t + 3));
        dados = r.left(t);
    } else {
        // With an unknown length the status comes first. The data follows it and the last byte,
        // the terminator, is dropped: 20 bytes with extended status leave 15 of data.
        ST1 = quint8(byteEm(r, 0));
        ST2 = quint8(byteEm(r, 1));
        if (StatusEstendido) {
            ST3 = quint16(byteEm(r, 2) + 256 * byteEm(r, 3));
            dados = r.mid(4, std::max(L - 5, 0));
        } else {
            dados = r.mid(2, std::max(L - 3, 0));
        }
    }

    // With extended status an error has its code and a success none: status bytes that disagree are noise, never a
    // printer's answer to believe.
    if (ComandoMemoria && StatusEstendido) {
        // Bit 0x40 is masked out because low paper is a warning that can come with a success.
        const bool bits = (ST1 & ~0x40) != 0 || ST2 != 0;
        const bool codigo = ST3 != 0;
        if (bits != codigo || ST3 > 218) {
            RespostaIncerta = true;
            throw EVUVuECFSemResposta(QStringLiteral("Erro. Resposta da Impressora ") + ModeloStr
                                      + QStringLiteral(" inválida\r\n (ST1 = %1, ST2 = %2, ST3 = %3)").arg(ST1).arg(ST2).arg(ST3));
        }
    }

    // Reads of state stay quiet, so that checking a command does not raise the low paper warning
    // again.
    if ((ST1 & 0x40) && !m_lendoEstado)
        DoOnMsgPoucoPapel();

    QString erro;
    if (StatusEstendido) {
        // A code alone is not enough: at least one of the two status bytes must be set as well.
        if (ST3 >= 1 && ST3 <= 218 && ST1 + ST2 != 0)
            erro = TextoST3(ST3) + QStringLiteral("\r\n");
    } else {
        // Each set bit adds a line of text, except bit 6, the low paper warning handled above. An
        // ST1 of 0x44 therefore adds only the text of bit 2.
        for (int i = 0; i < 8; ++i) {
            if ((ST1 & (1 << i)) && i != 6 && !(i == 1 && m_comandoStatus))
                erro += TextoST1(i) + QStringLiteral("\r\n");
            if (ST2 & (1 << i))
                erro += TextoST2(i) + QStringLiteral("\r\n");
        }
    }
    if (!erro.isEmpty()) {
        erro = QStringLiteral("Erro retornado pela Impressora: ") + ModeloStr + QStringLiteral("\r\n\r\n") + erro;
        // Out of paper: with extended status its bit or code; on an older printer its bit alone (paper low aside) -
        // with other bits the status is not the printer's.
        const bool semPapel = StatusEstendido ? (ST1 & 0x80) || ST3 == 11 : (ST1 & 0x80) && !(ST1 & 0x3F) && !ST2;
        if (semPapel) {
            // Out of paper before or after the printer acted: a memory command is left to its conference.
            if (!m_lendoEstado)
                SemPapelNaResposta(erro);
        } else {
            // The older printers' two status bytes carry neither a code nor a check: a garbled status reads as any
            // refusal, so under a memory command or its reads the printer is read back (or asked again) instead,
            // but for the refusal the caller expects (a closing sent blind). Any refusal with bytes behind it was
            // noise.
            if (ComandoMemoria && ((!StatusEstendido && !m_recusaEsperada) || RecusaComRuido(true)))
                RespostaIncerta = true;
            throw EVUVuECFSemResposta(erro);
        }
    } else {
        // The pause follows successful commands only.
        RelogioDispositivo().Pausar(IntervaloAposComando);
    }
    return dados;
}

// Says whether the answer read so far is complete. It may add bytes to Retorno and move the
// deadline.
bool TVUVuECFBematech::VerificaFimLeitura(QString& Retorno, qint64& TempoLimite)
{
    const int t = TamanhoResposta;
    // Reaching the length is enough. Extra bytes do not hold up the reading; for a memory command
    // EnviaComando_ECF rejects them afterwards.
    if (t >= 0)
        return Retorno.size() >= t + (StatusEstendido ? 4 : 2);
    // An error status carries no data; with extended status its error code follows the two bytes.
    if (Retorno.size() >= 2 && (byteEm(Retorno, 0) != 0 || byteEm(Retorno, 1) != 0))
        return Retorno.size() >= (StatusEstendido ? 4 : 2);
    // ETX is looked for near the end only, and finding it is not yet proof, since a data byte can
    // have the same value. The line must also stay silent for the wait below.
    if (!Retorno.right(6).contains(ETX))
        return false;
    try {
        const QString mais = Device()->LeString(1000);
        if (!mais.isEmpty()) {
            Retorno += mais;
            // More bytes arrived, so the ETX was not the end: the full time limit starts again and
            // the caller goes on reading.
            TempoLimite = RelogioDispositivo().AgoraMs() + qint64(TimeOut()) * 1000;
            return false;
        }
    } catch (const EVUVuDeviceErro&) {
    }
    return true;
}

// Asks for the status straight on the port, not through EnviaComando_ECF, which would reset ACK,
// ST1, ST2 and the sent command of the exchange still under way. True means the printer answered
// with a valid acknowledgement and two status bytes.
bool TVUVuECFBematech::VerificaFimImpressao(qint64& TempoLimite)
{
    // A printer off line is waited for and does not count as a failure.
    if (!EmLinha(1)) {
        RelogioDispositivo().Pausar(100);
        GravaLog(QStringLiteral("   ") + hora() + QStringLiteral(" VerificaFimImpressao: ECF fora de linha"));
        return false;
    }
    int byte = 0;
    try {
        GravaLog(QStringLiteral("   ") + hora() + QStringLiteral(" VerificaFimImpressao: Pedindo o Status (19)"));
        TVUVuDevice& porta = *Device();
        porta.Limpar();
        porta.EnviaString(MontaFrame(QString(QChar(19))));
        byte = porta.LeByte(1500);
        if (!AckValido(byte))
            throw EVUVuECFErro(QStringLiteral("ACK não válido"));
        GravaLog(QStringLiteral("   ") + hora() + QStringLiteral(" VerificaFimImpressao: ACK = ") + QString::number(byte)
                 + QStringLiteral(", OK... Aguardando ST1 e ST2"));
        // A valid acknowledgement shows the printer is alive, so the deadline moves on and the
        // failures start again from 0.
        TempoLimite = RelogioDispositivo().AgoraMs() + qint64(TimeOut()) * 1000;
        FalhasFimImpressao = 0;
        return porta.LeString(2000, 2).size() == 2;
    } catch (const std::exception& e) {
        GravaLog(QStringLiteral("   ") + hora() + QStringLiteral(" VerificaFimImpressao: ACK = ") + QString::number(byte)
                 + QStringLiteral(" - Falhas = ") + QString::number(FalhasFimImpressao) + QStringLiteral(" - Erro: ")
                 + nomeExcecao(e) + QLatin1Char(' ') + QString::fromStdString(e.what()));
        // Only a missing or invalid acknowledgement counts, and only while the answer's length is
        // unknown. The eleventh in a row ends the wait with an exception.
        if (!AckValido(byte) && TamanhoResposta < 0)
            ++FalhasFimImpressao;
    }
    if (FalhasFimImpressao > 10)
        throw EVUVuECFSemResposta(QStringLiteral("VerificaFimImpressao: Impressora ") + ModeloStr
                                  + QStringLiteral(" não está em linha"));
    return false;
}

// ---- activation and state --------------------------------------------------------------------------------------

void TVUVuECFBematech::Ativar()
{
    // A second call on an active driver returns here and keeps the caches.
    if (Ativo())
        return;
    if (Device()->DeviceType() != dtSerial)
        throw EVUVuECFErro(QStringLiteral("A impressora: ") + ModeloStr
                           + QStringLiteral(" requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)"));
    TVUVuECFClass::Ativar();
    // Caches and model flags are emptied before the first read, or the getters below would answer
    // for the printer used before.
    limparCaches();
    MFD = Termica = false;
    try {
        // Extended status is tried first, with retries off, as an older printer is expected to
        // fail here. The second attempt uses the plain lead, and its failure is a real one that
        // reaches the caller.
        StatusEstendido = true;
        try {
            semRetentar([this] { return enviar(QString(QChar(19))); });
        } catch (const std::exception&) {
            StatusEstendido = false;
            enviar(QString(QChar(19)));
        }
        if (!AckValido(ACK))
            throw EVUVuECFNaoInicializado(QStringLiteral("Erro inicializando a impressora ") + ModeloStr);
        // The version must be read before the rest, because GetNumVersao also finds out MFD,
        // Termica and StatusEstendido, by which later getters choose their registers.
        GetNumVersao();
        UsuarioAtual();
        if (GetNumSerie().left(4) == QLatin1String("5708"))
            Colunas = 40;
    } catch (...) {
        // Any failure after the port was opened closes it again before the error goes on.
        Desativar();
        throw;
    }
}

TVUVuECFEstado TVUVuECFBematech::GetEstado()
{
    Estado = estNaoInicializada;
    if (!Ativo())
        return Estado;
    Estado = estDesconhecido;
    const int b = byteRegistrador(17);
    // Payment is tested before sale, so flags of 0x03, with both bits set, give estPagamento.
    if (b & 0x02)
        Estado = estPagamento;
    else if (b & 0x01)
        Estado = estVenda;
    else if (b & 0x08)
        Estado = estBloqueada;
    else if (MFD && Termica) {
        // Register 65 tells an open non-fiscal document or report apart, on thermal MFD models
        // only. A failed read is ignored and the state is then settled by the dates below.
        try {
            const int c = byteRegistrador(65);
            if (c & 0x01)
                Estado = estNaoFiscal;
            else if (c & 0x06)
                Estado = estRelatorio;
        } catch (const std::exception&) {
        }
    }
    if (Estado == estDesconhecido) {
        Estado = estLivre;
        const QDateTime movimento = GetDataMovimento();
        // A day left open calls for the Z only from two in the morning: with yesterday's movement
        // the printer still counts as free at 01:30 and gives estRequerZ at 02:00. A missing date
        // on either side leaves it free.
        const QDateTime agora = GetDataHora();
        if (movimento.isValid() && agora.isValid() && movimento.date() < agora.date()
            && QDateTime(agora.date(), QTime(0, 0)).secsTo(agora) >= 2 * 3600)
            Estado = estRequerZ;
    }
    return Estado;
}

// ---- registers -------------------------------------------------------------------------------------------------

QString TVUVuECFBematech::BCDParaTexto(const QString& Bytes)
{
    // Each byte gives two characters, so 0x12 0x34 becomes "1234". Halves above 9 come out as A to
    // F, which is how bcdLido recognises a garbled answer.
    static const char hex[] = "0123456789ABCDEF";
    QString r;
    r.reserve(Bytes.size() * 2);
    for (const QChar c : Bytes) {
        const int b = c.unicode() & 0xFF;
        r += QLatin1Char(hex[b >> 4]);
        r += QLatin1Char(hex[b & 15]);
    }
    return r;
}

QString TVUVuECFBematech::RetornaInfoECF(const QString& Registrador)
{
    bool ok = false;
    int r = Registrador.trimmed().toInt(&ok);
    // A text that is not a number reads register 0, and other values are wrapped into one byte:
    // 300 becomes 44 and -1 becomes 255.
    if (!ok)
        r = 0;
    r = ((r % 256) + 256) % 256;
    bool bcd = false;
    // The register decides the length to wait for and whether its bytes are packed digits. Raw
    // data is returned untrimmed, so that flag bytes keep their position.
    const int n = TamanhoRegistrador(r, &bcd);
    const QString dados = enviar(QStringLiteral("#") + QChar(r), n);
    return bcd ? bcdLido(dados).trimmed() : dados;
}

QString TVUVuECFBematech::bcdLido(const QString& Dados)
{
    const QString t = BCDParaTexto(Dados);
    // Only a memory command and its checks reject such digits; elsewhere the text passes on as it
    // is.
    if (ComandoMemoria)
        for (const QChar c : t)
            if (c > u'9') {
                // A digit no BCD holds: the answer was garbled.
                RespostaIncerta = true;
                throw EVUVuECFSemResposta(QStringLiteral("Erro. Resposta da Impressora ") + ModeloStr
                                          + QStringLiteral(" inválida\r\n (") + t + u')');
            }
    return t;
}

int TVUVuECFBematech::byteRegistrador(int Registrador)
{
    // Meant for registers that come back raw: from a packed one this would be the character code
    // of its first digit.
    const QString r = RetornaInfoECF(QString::number(Registrador));
    return byteEm(r, 0);
}

double TVUVuECFBematech::valorBCD(const QString& Digitos, int De, int Ate, double Divisor)
{
    // De and Ate are positions from 1, both included: on "00012345", 3 to 8 with a divisor of 100
    // takes "012345" and gives 123.45. A start beyond the text gives 0.
    if (De > Digitos.size())
        return 0;
    return Digitos.mid(De - 1, Ate - De + 1).toDouble() / Divisor;
}

double TVUVuECFBematech::firmware()
{
    // The version text becomes a number that can be compared, "010001" being 10001; an unreadable
    // one counts as 0, below any minimum.
    bool ok = false;
    const double v = GetNumVersao().trimmed().toDouble(&ok);
    return ok ? v : 0;
}

QString TVUVuECFBematech::LerTotalizadores()
{
    // One block holds all the totals, so the getters that go through totalizador share a single
    // exchange until the cache is emptied. Older printers send a shorter block and get 15 seconds
    // for it instead of 5.
    if (CacheTotalizadores.isEmpty())
        CacheTotalizadores = MFD || StatusEstendido ? enviar(QStringLiteral("W"), 436, 5)
                                                    : enviar(QString(ESC), 219, 15);
    return CacheTotalizadores;
}

double TVUVuECFBematech::totalizador(int Posicao)
{
    const QString t = LerTotalizadores();
    // Posicao counts bytes from 1 and each total takes seven, that is fourteen digits with two
    // decimals. Positions past the end give 0: the 219-byte block of older printers has nothing at
    // 407 and beyond.
    if (Posicao + 6 > t.size())
        return 0;
    return BCDParaTexto(t.mid(Posicao - 1, 7)).toDouble() / 100;
}

QString TVUVuECFBematech::UsuarioAtual()
{
    if (CacheUsuarioAtual.isEmpty()) {
        bool ok = false;
        // Passing through a number drops leading zeros, so "0001" becomes "1"; an unreadable
        // answer counts as user 1.
        const int n = GetUsuarioAtual().trimmed().toInt(&ok);
        CacheUsuarioAtual = QString::number(ok ? n : 1);
    }
    return CacheUsuarioAtual;
}

// ---- getters ---------------------------------------------------------------------------------------------------

QDateTime TVUVuECFBematech::GetDataHora() { return DataHoraImpressora(RetornaInfoECF(QStringLiteral("23"))); }
// Three packed bytes make six digits: 0x00 0x12 0x34 gives "001234".
QString TVUVuECFBematech::GetNumCupom() { return bcdLido(enviar(QString(QChar(30)), 3)).trimmed(); }

QString TVUVuECFBematech::GetNumECF()
{
    if (CacheNumECF.isEmpty())
        CacheNumECF = RetornaInfoECF(QStringLiteral("14"));
    return CacheNumECF;
}

QString TVUVuECFBematech::GetNumLoja()
{
    if (CacheNumLoja.isEmpty())
        CacheNumLoja = RetornaInfoECF(QStringLiteral("15"));
    return CacheNumLoja;
}

QString TVUVuECFBematech::GetNumCRO()
{
    if (CacheNumCRO.isEmpty())
        CacheNumCRO = RetornaInfoECF(QStringLiteral("10"));
    return CacheNumCRO;
}

QString TVUVuECFBematech::GetNumSerie()
{
    if (StatusEstendido) {
        // Register 40 is tried first, without retries, as a printer may refuse it; register 0 then
        // serves as the fallback.
        try {
            return semRetentar([this] { return RetornaInfoECF(QStringLiteral("40")); }).trimmed();
        } catch (const std::exception&) {
        }
    }
    return RetornaInfoECF(QStringLiteral("0")).trimmed();
}

QString TVUVuECFBematech::GetNumSerieMFD() { return MFD ? RetornaInfoECF(QStringLiteral("58")) : QString(); }

QString TVUVuECFBematech::GetNumVersao()
{
    if (!CacheNumVersao.isEmpty())
        return CacheNumVersao;
    // Works out the model along with the version. An answer from register 41 proves extended
    // status, and register 60 then names the submodel. If 41 fails, the printer is taken as no MFD
    // and its version is read from register 1.
    semRetentar([this] {
        try {
            CacheNumVersao = RetornaInfoECF(QStringLiteral("41")).trimmed();
            StatusEstendido = true;
            try {
                const QString s = RetornaInfoECF(QStringLiteral("60")).trimmed();
                CacheSubModelo = s.mid(15, 20).trimmed();
                // The text of register 60 decides both flags at once. If that read fails they keep
                // their values and the version still stands.
                MFD = Termica = s.contains(QLatin1String("TH ")) || s.contains(QLatin1String("VIRTUAL "));
            } catch (const std::exception&) {
            }
        } catch (const std::exception&) {
            MFD = false;
            CacheNumVersao = RetornaInfoECF(QStringLiteral("1")).trimmed();
        }
        return 0;
    });
    return CacheNumVersao;
}

double TVUVuECFBematech::GetSubTotal()
{
    // An open non-fiscal document has its subtotal in register 66; otherwise the GS command gives
    // it as seven packed bytes in cents.
    if (MFD && (byteRegistrador(65) & 0x01))
        return RetornaInfoECF(QStringLiteral("66")).toDouble() / 100;
    return bcdLido(enviar(QString(GS), 7)).toDouble() / 100;
}

double TVUVuECFBematech::GetTotalPago()
{
    bool ok = false;
    const double v = RetornaInfoECF(QStringLiteral("22")).toDouble(&ok);
    // When the register's text is not a number, the sum kept by the driver itself is returned.
    return ok ? ArredondaMeio(v / 100, 2) : TotalPagoAcumulado;
}

QString TVUVuECFBematech::GetNumReducoesZRestantes() { return MFD ? RetornaInfoECF(QStringLiteral("59")) : QString(); }

QString TVUVuECFBematech::GetCNPJ()
{
    // Older printers keep the three registrations together in register 2, in fields of 18
    // characters: CNPJ from 0, IE from 18 and IM from 36.
    return StatusEstendido ? RetornaInfoECF(QStringLiteral("42")) : RetornaInfoECF(QStringLiteral("2")).trimmed().mid(0, 18);
}

QString TVUVuECFBematech::GetIE()
{
    return StatusEstendido ? RetornaInfoECF(QStringLiteral("43")) : RetornaInfoECF(QStringLiteral("2")).trimmed().mid(18, 18);
}

QString TVUVuECFBematech::GetIM()
{
    return StatusEstendido ? RetornaInfoECF(QStringLiteral("44")) : RetornaInfoECF(QStringLiteral("2")).trimmed().mid(36, 18);
}

QString TVUVuECFBematech::GetCliche() { return RetornaInfoECF(QStringLiteral("13")); }
QString TVUVuECFBematech::GetUsuarioAtual() { return RetornaInfoECF(QStringLiteral("11")); }

QDateTime TVUVuECFBematech::GetDataHoraSB()
{
    // Asked only of a free printer; in any other state the result is a null date.
    return GetEstado() == estLivre ? TVUVuECFClass::GetDataHoraSB() : QDateTime();
}

QString TVUVuECFBematech::GetSubModeloECF()
{
    if (!StatusEstendido)
        return {};
    if (CacheSubModelo.isEmpty())
        CacheSubModelo = RetornaInfoECF(QStringLiteral("60")).trimmed();
    return CacheSubModelo;
}

QString TVUVuECFBematech::GetPAF() { return TextoPAF; }

QDateTime TVUVuECFBematech::GetDataMovimento()
{
    const QString d = RetornaInfoECF(QStringLiteral("27"));
    // Six zeros mean there is no date. Only the date part is passed on, so the time is midnight.
    return d.left(6) == QLatin1String("000000") ? QDateTime() : DataHoraImpressora(d.left(6));
}

QDateTime TVUVuECFBematech::GetDataHoraUltimaReducaoZ()
{
    const QString d = RetornaInfoECF(QStringLiteral("26"));
    // Here the whole text is passed on, so the time of day is kept when the register gives it.
    return d.left(6) == QLatin1String("000000") ? QDateTime() : DataHoraImpressora(d);
}

double TVUVuECFBematech::GetGrandeTotal() { return ArredondaMeio(RetornaInfoECF(QStringLiteral("3")).toDouble() / 100, 2); }

QString TVUVuECFBematech::GetNumCCF() { return registradorMFD(55); }

QString TVUVuECFBematech::registradorMFD(int Registrador)
{
    // Printers without MFD, and reads that fail, give an empty text instead of an exception, so
    // the counters read this way are optional to the caller.
    if (!MFD)
        return {};
    try {
        return RetornaInfoECF(QString::number(Registrador));
    } catch (const std::exception&) {
        return {};
    }
}

QString TVUVuECFBematech::GetNumGNF() { return RetornaInfoECF(QStringLiteral("7")); }
QString TVUVuECFBematech::GetNumCFC() { return RetornaInfoECF(QStringLiteral("8")); }
QString TVUVuECFBematech::GetNumGNFC() { return RetornaInfoECF(QStringLiteral("53")); }
QString TVUVuECFBematech::GetNumCRZ() { return RetornaInfoECF(QStringLiteral("9")); }
QString TVUVuECFBematech::GetNumCFD() { return RetornaInfoECF(QStringLiteral("56")); }
QString TVUVuECFBematech::GetNumNCN() { return RetornaInfoECF(QStringLiteral("57")); }

QString TVUVuECFBematech::GetNumGRG() { return registradorMFD(54); }

QString TVUVuECFBematech::GetNumCDC() { return registradorMFD(52); }

QString TVUVuECFBematech::GetNumCCDC() { return QStringLiteral("0000"); }

double TVUVuECFBematech::GetVendaBruta()
{
    // The result is the grand total less the figure in digits 3 to 20 of the block read below. If
    // the block cannot be read, that figure is 0 and the whole grand total is returned.
    const double gt = GetGrandeTotal();
    double anterior = 0;
    try {
        const QString d = BCDParaTexto(enviar(QStringLiteral(">7"), 308, 5));
        anterior = valorBCD(d, 3, 20);
        // A side effect that GetNumCOOInicial relies on: digits 569 to 574 of the block plus one
        // are kept as the first COO, "001234" giving "001235".
        CacheCOOInicial = QStringLiteral("%1").arg(d.mid(568, 6).toInt() + 1, 6, 10, QLatin1Char('0'));
    } catch (const std::exception&) {
        anterior = 0;
    }
    return ArredondaMeio(gt - anterior, 2);
}

double TVUVuECFBematech::GetTotalTroco()
{
    // The blank after "#" is register number 32, asked for directly with its own length and 8
    // seconds. The total is in ten packed bytes from index 1343, with four decimals.
    const QString d = enviar(QStringLiteral("# "), 1925, 8);
    return ArredondaMeio(BCDParaTexto(d.mid(1343, 10)).toDouble() / 10000, 4);
}

double TVUVuECFBematech::GetTotalAcrescimos() { return RetornaInfoECF(QStringLiteral("30")).toDouble() / 100; }
double TVUVuECFBematech::GetTotalCancelamentos() { return RetornaInfoECF(QStringLiteral("4")).toDouble() / 100; }
double TVUVuECFBematech::GetTotalDescontos() { return RetornaInfoECF(QStringLiteral("5")).toDouble() / 100; }
double TVUVuECFBematech::GetTotalIsencao() { return totalizador(113); }
double TVUVuECFBematech::GetTotalNaoTributado() { return totalizador(120); }
double TVUVuECFBematech::GetTotalSubstituicaoTributaria() { return totalizador(127); }
double TVUVuECFBematech::GetTotalIsencaoISSQN() { return totalizador(134); }
double TVUVuECFBematech::GetTotalNaoTributadoISSQN() { return totalizador(141); }
double TVUVuECFBematech::GetTotalSubstituicaoTributariaISSQN() { return totalizador(148); }
double TVUVuECFBematech::GetTotalDescontosISSQN() { return totalizador(176); }
double TVUVuECFBematech::GetTotalAcrescimosISSQN() { return totalizador(183); }
double TVUVuECFBematech::GetTotalCancelamentosISSQN() { return totalizador(190); }
double TVUVuECFBematech::GetTotalDescontosOPNF() { return totalizador(407); }
double TVUVuECFBematech::GetTotalAcrescimosOPNF() { return totalizador(414); }
double TVUVuECFBematech::GetTotalCancelamentosOPNF() { return totalizador(421); }

QString TVUVuECFBematech::GetNumCOOInicial()
{
    if (MFD) {
        try {
            // The number in the last six digits, plus 2, is held to the current coupon at most:
            // 100 becomes 102, but only 101 while the printer is at 101. A 0 leaves the cache as
            // it was.
            int n = RetornaInfoECF(QStringLiteral("72")).mid(6, 6).toInt();
            if (n > 0)
                n = std::min(n + 2, GetNumCupom().toInt());
            if (n > 0)
                CacheCOOInicial = QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
        } catch (const std::exception&) {
            CacheCOOInicial.clear();
        }
    }
    // Called for its side effect of filling CacheCOOInicial; the amount it returns is not used.
    if (CacheCOOInicial.isEmpty())
        GetVendaBruta();
    return CacheCOOInicial;
}

int TVUVuECFBematech::GetNumUltimoItem() { return RetornaInfoECF(QStringLiteral("12")).toInt(); }
bool TVUVuECFBematech::GetGavetaAberta() { return byteEm(enviar(QString(QChar(23)), 1), 0) != 0; }
// Sends nothing: this is the status of the last exchange, so it is only as recent as that command.
bool TVUVuECFBematech::GetPoucoPapel() { return ST1 & 0x40; }
bool TVUVuECFBematech::GetHorarioVerao() { return byteRegistrador(17) & 0x04; }

bool TVUVuECFBematech::GetArredonda()
{
    // A blank means not read yet; after the first read the answer comes from the cache.
    if (CacheArredonda == u' ')
        CacheArredonda = byteRegistrador(28) != 0 ? u'S' : u'N';
    return CacheArredonda == u'S';
}

// Bit 0x20 is set while no cheque is in place, hence the negation.
bool TVUVuECFBematech::GetChequePronto() { return !(byteEm(enviar(QStringLiteral(">0"), 1), 0) & 0x20); }
bool TVUVuECFBematech::GetPermiteISS() { return MFD && (byteRegistrador(76) & 0x10); }

// ---- formatting tags and barcodes ------------------------------------------------------------------------------

QString TVUVuECFBematech::TraduzirTag(const QString& Tag)
{
    // The literals are split before a letter or digit such as "E" or "4" because a hex escape
    // would otherwise swallow it as one more digit. A tag that is not in the table gives an empty
    // text.
    static const struct {
        const char* tag;
        const char* bytes;
    } tags[] = {{"<e>", "\x0E"},     {"</e>", "\x14"},     {"<n>", "\x1B" "E"}, {"</n>", "\x1B" "F"},
                {"<s>", "\x1B-\x01"}, {"</s>", "\x1B-"},    {"<c>", "\x1B\x0F"}, {"</c>", "\x12"},
                {"<i>", "\x1B" "4"},  {"</i>", "\x1B" "5"}};
    const QString t = Tag.toLower();
    for (const auto& e : tags)
        if (t == QLatin1String(e.tag)) {
            QString r = QLatin1String(e.bytes);
            // The command ends in a zero byte, which a C string cannot carry, so it is added here.
            if (t == QLatin1String("</s>"))
                r += QChar(0);
            return r;
        }
    return {};
}

QString TVUVuECFBematech::TraduzirTagBloco(const QString& Tag, const QString& Conteudo)
{
    static const struct {
        const char* tag;
        int tipo;
        int largura;  // padded on the left with '0' to this; 0: as is; -1: code 39 and Codabar
    } barras[] = {{"<ean8>", 'D', 7},    {"<ean13>", 'C', 12}, {"<upca>", 'A', 11},  {"<inter>", 'F', 0},
                  {"<code93>", 'H', 0},  {"<code128>", 'I', 0}, {"<msi>", 130, 0},   {"<code39>", 'E', -1},
                  {"<codabar>", 'G', -1}};
    const QString tag = Tag.toLower();
    for (const auto& b : barras) {
        if (tag != QLatin1String(b.tag))
            continue;
        QString codigo = Conteudo.trimmed();
        // Filled up with zeros but never cut: "789" as ean13 becomes "000000000789".
        if (b.largura > 0)
            codigo = codigo.rightJustified(b.largura, u'0');
        // These two types need firmware 10001 or later; on an older one the result is empty and
        // neither bars nor text are printed.
        if (b.largura < 0) {
            if (firmware() < 10001)
                return {};
            if (!codigo.startsWith(u'*'))
                codigo.prepend(u'*');
            // The code must stand between two asterisks: "ABC" becomes "*ABC*". The size test
            // covers a lone "*", which both starts and ends with one and still needs its partner.
            if (!codigo.endsWith(u'*') || codigo.size() == 1)
                codigo.append(u'*');
        }
        const TVUVuECFConfigBarras& c = GetConfigBarras();
        // A width or height of 0 asks for the default, 2 and 50; other values are held to the
        // range allowed here, so a width of 9 becomes 4.
        const int largura = c.LarguraLinha == 0 ? 2 : std::clamp(c.LarguraLinha, 2, 4);
        const int altura = c.Altura == 0 ? 50 : std::clamp(c.Altura, 1, 255);
        const int margem = std::max(c.Margem, 0);
        // Width, height, margin and the setting for the readable text go ahead of the print
        // command, which carries type, length and code. The margin is two bytes, low byte first,
        // and the length a single one.
        return GS + QStringLiteral("w") + QChar(largura) + GS + QStringLiteral("h") + QChar(altura) + GS
               + QStringLiteral("k") + QChar(132) + QChar(margem % 256) + QChar((margem / 256) % 256) + GS
               + QStringLiteral("H") + QChar(c.MostrarCodigo ? 2 : 0) + GS + QStringLiteral("k") + QChar(b.tipo)
               + QChar(int(codigo.size()) & 0xFF) + codigo;
    }
    // Unlike TraduzirTag, an unknown tag here gives its content back unchanged.
    return Conteudo;
}

} // namespace tavoren
