/*
 * Drives a device through a serial line, a character device or a print queue, chosen by what
 * ResolverPorta makes of the port name. Ativar builds a Conexao, and writing, reading and clearing
 * then branch on its kind until Desativar destroys it. Text travels as Latin-1, one character per
 * byte: EnviaString cuts it into blocks for enviarBloco, while lerDisponivel gathers input in
 * m_buffer, from which LeString takes its answers. Deadlines run on the clock in use. Process-wide
 * hooks can replace the device ID reader and the port list or force a write to fail.
 */
#include "VUVuDevice.h"

#include "RelogioDispositivo.h"
#include "framework/routines/ImpressaoTexto.h"

#include <QCoreApplication>
#include <QFile>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tavoren {

// Exists only while the port is open. A serial line fills `serial`, a character device fills `fd`,
// and a queue leaves both unset. The destructor does the closing, so it also cleans up when Ativar
// throws halfway.
struct TVUVuDevice::Conexao {
    TPortaResolvida porta;
    std::unique_ptr<QSerialPort> serial;
    int fd = -1;  // another character device
    ~Conexao()
    {
        if (serial)
            serial->close();
        if (fd >= 0)
            ::close(fd);
    }
};

TVUVuDevice::TVUVuDevice() = default;

TVUVuDevice::~TVUVuDevice()
{
    Desativar();
}

void TVUVuDevice::SetPorta(const QString& Porta)
{
    if (Porta == m_porta)
        return;
    // The open connection belongs to the old name, so it closes before the name changes. Setting
    // the same name again returned above and keeps the port open.
    Desativar();
    m_porta = Porta;
}

void TVUVuDevice::SetTimeOut(int Ms)
{
    // Never less than a second: 200 is stored as 1000.
    m_timeOutMs = std::max(Ms, 1000);
}

void TVUVuDevice::SetDefaultValues()
{
    Baud = 9600;
    Data = 8;
    Parity = pNone;
    Stop = s1;
    HandShake = hsNenhum;
    HardFlow = false;
    SoftFlow = false;
}

bool TVUVuDevice::Ativo() const
{
    return m_conexao != nullptr;
}

// An open connection answers from the port it resolved; a closed one resolves the name now, and a
// refused name counts as not serial.
bool TVUVuDevice::IsSerialPort() const
{
    if (m_conexao)
        return m_conexao->porta.Tipo == TTipoPorta::Serial;
    try {
        return ResolverPorta(m_porta).Tipo == TTipoPorta::Serial;
    } catch (const EPortaRecusada&) {
        return false;
    }
}

void TVUVuDevice::Ativar()
{
    if (m_conexao)
        return;
    if (m_porta.trimmed().isEmpty())
        throw EVUVuDeviceErro(QStringLiteral("Porta não definida"));
    // Stays local until everything has succeeded. A throw on the way leaves m_conexao null, so
    // Ativo() remains false.
    auto c = std::make_unique<Conexao>();
    try {
        c->porta = ResolverPorta(m_porta);
    } catch (const EPortaRecusada& e) {
        throw EVUVuDeviceErro(e.Mensagem());
    }
    m_buffer.clear();
    switch (c->porta.Tipo) {
    case TTipoPorta::Serial: {
        c->serial = std::make_unique<QSerialPort>();
        QSerialPort& s = *c->serial;
        s.setPortName(c->porta.Caminho);
        if (!s.open(QIODevice::ReadWrite))
            throw EVUVuDeviceErro(QStringLiteral("Erro ao abrir a porta %1: %2").arg(m_porta, s.errorString()));
        // A line that refuses a setting (a pseudo-terminal has no modem pins) still carries the bytes.
        s.setBaudRate(Baud > 0 ? Baud : 9600);
        s.setDataBits(QSerialPort::DataBits(std::clamp(Data, 5, 8)));
        // Indexed by Parity, so the order must follow the enumeration, as must the letters in
        // DeviceToString.
        static const QSerialPort::Parity paridades[] = {QSerialPort::NoParity, QSerialPort::OddParity,
                                                        QSerialPort::EvenParity, QSerialPort::MarkParity,
                                                        QSerialPort::SpaceParity};
        s.setParity(paridades[Parity]);
        s.setStopBits(Stop == s2 ? QSerialPort::TwoStop : Stop == s1eMeio ? QSerialPort::OneAndHalfStop
                                                                           : QSerialPort::OneStop);
        // Hardware control wins when both kinds are requested.
        if (HandShake == hsRTS_CTS || HardFlow)
            s.setFlowControl(QSerialPort::HardwareControl);
        else if (HandShake == hsXON_XOFF || SoftFlow)
            s.setFlowControl(QSerialPort::SoftwareControl);
        else
            s.setFlowControl(QSerialPort::NoFlowControl);
        // QSerialPort has no DTR/DSR flow control: the line is raised here and EmLinha watches
        // DSR.
        if (HandShake == hsDTR_DSR)
            s.setDataTerminalReady(true);
        // pinoPronto takes a pending error to mean that the line has no pins, so an error left by
        // a refused setting must not survive.
        s.clearError();
        break;
    }
    case TTipoPorta::Dispositivo: {
        const QByteArray caminho = QFile::encodeName(c->porta.Caminho);
        // Non-blocking, so that a full device returns control to enviarBloco, which can then keep
        // its deadline, and so that Limpar's read loop ends once the device is empty.
        c->fd = ::open(caminho.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        // Some devices accept only writing; for these errors a second attempt asks for no read
        // access.
        if (c->fd < 0 && (errno == EACCES || errno == EINVAL || errno == EROFS))
            c->fd = ::open(caminho.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (c->fd < 0)
            throw EVUVuDeviceErro(
                QStringLiteral("Erro ao abrir a porta %1: %2").arg(m_porta, QString::fromLocal8Bit(std::strerror(errno))));
        break;
    }
    // Nothing to hold open: enviarBloco hands each block to ImprimirTextoPorta by the path.
    case TTipoPorta::Fila:
        break;
    }
    m_conexao = std::move(c);
}

// Does nothing harmful on a closed port. Bytes received but not yet read are dropped with the
// connection.
void TVUVuDevice::Desativar()
{
    m_conexao.reset();
    m_buffer.clear();
}

// Waits for the pin of the chosen handshake, looking every 50 ms. Without such a handshake, or on
// a port that isn't serial, being open is enough. The pin is read before the deadline is checked,
// so 0 seconds still looks once.
bool TVUVuDevice::EmLinha(int Segundos) const
{
    if (!m_conexao)
        return false;
    if (!m_conexao->serial || !(HandShake == hsRTS_CTS || HandShake == hsDTR_DSR || HardFlow))
        return true;
    const IRelogioDispositivo& relogio = RelogioDispositivo();
    const qint64 limite = relogio.AgoraMs() + qint64(std::max(Segundos, 0)) * 1000;
    for (;;) {
        if (HandShake == hsDTR_DSR ? DSR() : CTS())
            return true;
        if (relogio.AgoraMs() >= limite)
            return false;
        relogio.Pausar(50);
    }
}

namespace {
// A pin of the line; true when the line cannot tell its pins (a pseudo-terminal).
bool pinoPronto(QSerialPort& s, QSerialPort::PinoutSignal pino)
{
    // The pins must be read before the error is checked, because this call is what raises it.
    const QSerialPort::PinoutSignals sinais = s.pinoutSignals();
    if (s.error() != QSerialPort::NoError) {
        s.clearError();
        return true;
    }
    return sinais.testFlag(pino);
}
} // namespace

// m_linhas, when set, answers instead of the port. Otherwise a closed or non-serial port reports
// true, as there is no pin to hold the caller back.
bool TVUVuDevice::CTS() const
{
    if (m_linhas)
        return m_linhas->CTS();
    return !m_conexao || !m_conexao->serial || pinoPronto(*m_conexao->serial, QSerialPort::ClearToSendSignal);
}

bool TVUVuDevice::DSR() const
{
    if (m_linhas)
        return m_linhas->DSR();
    return !m_conexao || !m_conexao->serial || pinoPronto(*m_conexao->serial, QSerialPort::DataSetReadySignal);
}

void TVUVuDevice::SetDTR(bool Valor)
{
    if (m_linhas)
        m_linhas->SetDTR(Valor);
    else if (m_conexao && m_conexao->serial) {
        m_conexao->serial->setDataTerminalReady(Valor);
        // A line without the pin would leave an error that pinoPronto could mistake for its own.
        m_conexao->serial->clearError();
    }
}

void TVUVuDevice::SetRTS(bool Valor)
{
    // Under hardware flow control RTS belongs to the port, so the request is ignored.
    if (m_linhas)
        m_linhas->SetRTS(Valor);
    else if (m_conexao && m_conexao->serial && m_conexao->serial->flowControl() != QSerialPort::HardwareControl) {
        m_conexao->serial->setRequestToSend(Valor);
        m_conexao->serial->clearError();
    }
}

// Judges by the name alone, open or not. "USB" is compared before ResolverPorta is asked. For a
// character device the resolved path decides: /dev/usb/lp0 gives dtUSB, /dev/lp0 gives dtParallel
// and an unlisted path gives dtFile.
TVUVuDeviceType TVUVuDevice::DeviceType() const
{
    const QString p = m_porta.trimmed();
    if (p.isEmpty())
        return dtNenhum;
    if (p.compare(QLatin1String("USB"), Qt::CaseInsensitive) == 0)
        return dtHook;
    TPortaResolvida r;
    try {
        r = ResolverPorta(p);
    } catch (const EPortaRecusada&) {
        return dtNenhum;
    }
    switch (r.Tipo) {
    case TTipoPorta::Serial:
        return dtSerial;
    case TTipoPorta::Fila:
        return dtRawPrinter;
    case TTipoPorta::Dispositivo:
        break;
    }
    if (r.Caminho.startsWith(QLatin1String("/dev/usb/")))
        return dtUSB;
    if (r.Caminho.startsWith(QLatin1String("/dev/lp")) || r.Caminho.startsWith(QLatin1String("/dev/parport")))
        return dtParallel;
    return dtFile;
}

// Counts bytes left over from earlier reads as well as those just collected. On a serial line the
// collection may still wait 1 ms, the minimum in lerDisponivel.
int TVUVuDevice::BytesEsperando()
{
    if (!m_conexao)
        return 0;
    lerDisponivel(0);
    return int(m_buffer.size());
}

// Silence throws EVUVuDeviceTimeOut from LeString, so it isn't reported as a 0 byte.
int TVUVuDevice::LeByte(int Ms)
{
    const QString b = LeString(Ms, 1);
    return b.isEmpty() ? 0 : b[0].unicode() & 0xFF;
}

void TVUVuDevice::EnviaByte(int Byte)
{
    EnviaString(QString(QChar(Byte & 0xFF)));
}

void TVUVuDevice::EnviaString(const QString& Bytes)
{
    if (!m_conexao)
        throw EVUVuDeviceErro(QStringLiteral("Porta %1 não está aberta").arg(m_porta));
    const QByteArray dados = Bytes.toLatin1();
    // A queue gets the whole text at once, since every enviarBloco is a separate call to
    // ImprimirTextoPorta.
    if (SendBytesInterval <= 0 || m_conexao->porta.Tipo == TTipoPorta::Fila) {
        enviarBloco(dados);
        return;
    }
    const qsizetype bloco = std::max(SendBytesCount, 1);
    // With 10 bytes and SendBytesCount 4, the blocks are 4, 4 and 2 bytes, with two pauses between
    // them and none before the first.
    for (qsizetype p = 0; p < dados.size(); p += bloco) {
        if (p > 0)
            RelogioDispositivo().Pausar(SendBytesInterval);
        enviarBloco(dados.mid(p, bloco));
    }
}

namespace {

// One static shared by all devices; returning a reference lets the setter and enviarBloco use the
// same object. An empty function means no forced failure.
std::function<bool(const QString&)>& falhaEscrita()
{
    static std::function<bool(const QString&)> falha;
    return falha;
}

} // namespace

void TVUVuDevice::DefinirFalhaEscrita(std::function<bool(const QString&)> Falha) { falhaEscrita() = std::move(Falha); }

// Returns once the block has been written or handed to the queue, and throws EVUVuDeviceErro
// otherwise. Needs an open connection, which EnviaString has checked.
void TVUVuDevice::enviarBloco(const QByteArray& dados)
{
    if (falhaEscrita() && falhaEscrita()(m_porta))
        throw EVUVuDeviceErro(QStringLiteral("Erro ao escrever na porta %1: a linha não aceitou os dados").arg(m_porta));
    switch (m_conexao->porta.Tipo) {
    case TTipoPorta::Serial: {
        QSerialPort& s = *m_conexao->serial;
        if (s.write(dados) != dados.size())
            throw EVUVuDeviceErro(QStringLiteral("Erro ao escrever na porta %1: %2").arg(m_porta, s.errorString()));
        // write() only fills the port's own buffer, so the loop waits for it to drain. A positive
        // DeadLockTimeOut replaces the general time-out.
        const qint64 limite = RelogioDispositivo().AgoraMs() + (DeadLockTimeOut > 0 ? DeadLockTimeOut : m_timeOutMs);
        while (s.bytesToWrite() > 0) {
            // Waiting in slices of 100 ms of the device clock; a slice without progress is an
            // error only if bytes remain and the deadline has passed.
            if (!s.waitForBytesWritten(RelogioDispositivo().EmTempoReal(100)) && s.bytesToWrite() > 0
                && RelogioDispositivo().AgoraMs() >= limite)
                throw EVUVuDeviceErro(QStringLiteral("Erro ao escrever na porta %1: tempo esgotado").arg(m_porta));
        }
        break;
    }
    case TTipoPorta::Dispositivo: {
        qsizetype feito = 0;
        const qint64 limite = RelogioDispositivo().AgoraMs() + m_timeOutMs;
        while (feito < dados.size()) {
            // The device may take only part: if 60 of 100 bytes go, the next write starts at byte
            // 60 with 40 left.
            const ssize_t n = ::write(m_conexao->fd, dados.constData() + feito, size_t(dados.size() - feito));
            if (n > 0) {
                feito += n;
                continue;
            }
            // EAGAIN means the device is full for now and EINTR that a signal interrupted the
            // call; both are retried until the deadline.
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                throw EVUVuDeviceErro(QStringLiteral("Erro ao escrever na porta %1: %2")
                                          .arg(m_porta, QString::fromLocal8Bit(std::strerror(errno))));
            if (RelogioDispositivo().AgoraMs() >= limite)
                throw EVUVuDeviceErro(QStringLiteral("Erro ao escrever na porta %1: tempo esgotado").arg(m_porta));
            RelogioDispositivo().Pausar(10);
        }
        break;
    }
    case TTipoPorta::Fila:
        try {
            ImprimirTextoPorta(m_conexao->porta.Caminho, dados);
        } catch (const std::exception& e) {
            // Rethrown as the device's own error, so callers handle a failed queue like a failed
            // line.
            throw EVUVuDeviceErro(QString::fromStdString(e.what()));
        }
        break;
    }
}

// Waits up to `realMs` real milliseconds for bytes and appends what came to the buffer; true when any came.
bool TVUVuDevice::lerDisponivel(int realMs)
{
    switch (m_conexao->porta.Tipo) {
    case TTipoPorta::Serial: {
        QSerialPort& s = *m_conexao->serial;
        // waitForReadyRead waits for new bytes, so it is skipped when some are already there.
        if (s.bytesAvailable() == 0)
            s.waitForReadyRead(std::max(realMs, 1));
        const QByteArray lido = s.readAll();
        m_buffer += lido;
        return !lido.isEmpty();
    }
    case TTipoPorta::Dispositivo: {
        pollfd p{m_conexao->fd, POLLIN, 0};
        // poll treats a negative time-out as endless, hence the floor of 0.
        if (::poll(&p, 1, std::max(realMs, 0)) <= 0 || !(p.revents & POLLIN))
            return false;
        char bloco[4096];
        const ssize_t n = ::read(m_conexao->fd, bloco, sizeof bloco);
        if (n <= 0)
            return false;
        m_buffer.append(bloco, n);
        return true;
    }
    case TTipoPorta::Fila:
        // A queue never answers. Sleeping keeps LeString from spinning until its deadline; the
        // time is already real, so it doesn't go through Pausar.
        QThread::msleep(ulong(std::max(realMs, 0)));
        return false;
    }
    return false;
}

// A positive NumBytes asks for exactly that many bytes and ignores the terminator; otherwise a
// terminator ends the answer and is included in it; with neither, whatever has arrived is
// returned. Given "AB;CD" and the terminator ";", it returns "AB;" and leaves "CD" for the next
// call.
QString TVUVuDevice::LeString(int Ms, int NumBytes, const QString& Terminador)
{
    if (!m_conexao)
        throw EVUVuDeviceErro(QStringLiteral("Porta %1 não está aberta").arg(m_porta));
    const IRelogioDispositivo& relogio = RelogioDispositivo();
    const qint64 limite = relogio.AgoraMs() + std::max(Ms, 0);
    const QByteArray fim = Terminador.toLatin1();
    // How many bytes the answer takes from the front of the buffer, or -1 while it is incomplete.
    auto pronto = [&]() -> qsizetype {
        if (NumBytes > 0)
            return m_buffer.size() >= NumBytes ? NumBytes : -1;
        if (!fim.isEmpty()) {
            const qsizetype p = m_buffer.indexOf(fim);
            return p < 0 ? -1 : p + fim.size();
        }
        return m_buffer.isEmpty() ? -1 : m_buffer.size();
    };
    for (;;) {
        // The buffer is tried before the time, so an answer already received is returned even when
        // Ms is 0.
        if (const qsizetype n = pronto(); n >= 0) {
            const QString r = QString::fromLatin1(m_buffer.left(n));
            m_buffer.remove(0, n);
            return r;
        }
        const qint64 resta = limite - relogio.AgoraMs();
        // An incomplete answer stays in m_buffer, where a later call can finish it unless Limpar
        // or Desativar comes first.
        if (resta <= 0)
            throw EVUVuDeviceTimeOut(QStringLiteral("Tempo esgotado lendo a porta %1").arg(m_porta));
        // The remaining time is in device-clock milliseconds but lerDisponivel waits in real ones;
        // at factor 10, a slice of 50 becomes 5.
        lerDisponivel(relogio.EmTempoReal(int(std::min<qint64>(resta, 50))));
    }
}

void TVUVuDevice::Limpar()
{
    m_buffer.clear();
    if (!m_conexao)
        return;
    if (m_conexao->serial) {
        // Discards both directions, including output not yet sent.
        m_conexao->serial->clear();
        m_conexao->serial->readAll();
    } else if (m_conexao->fd >= 0) {
        char bloco[4096];
        while (::read(m_conexao->fd, bloco, sizeof bloco) > 0) {
        }
    }
}

// The time-out is shown in whole seconds, so 1500 ms appears as 1.
QString TVUVuDevice::DeviceToString() const
{
    static const char* paridades = "NOEMS";
    static const char* apertos[] = {"Nenhum", "XON/XOFF", "RTS/CTS", "DTR/DSR"};
    return QStringLiteral("Porta=%1 Baud=%2 Data=%3 Parity=%4 Stop=%5 HandShake=%6 TimeOut=%7")
        .arg(m_porta)
        .arg(Baud)
        .arg(Data)
        .arg(QLatin1Char(paridades[Parity]))
        .arg(Stop == s2 ? QStringLiteral("2") : Stop == s1eMeio ? QStringLiteral("1,5") : QStringLiteral("1"))
        .arg(QLatin1String(apertos[HandShake]))
        .arg(m_timeOutMs / 1000);
}

namespace {

std::function<QString(const QString&)>& leitorDeviceID()
{
    static std::function<QString(const QString&)> leitor;
    return leitor;
}

// The IEEE 1284 device ID of a USB printer's device file (the printer class driver's LPIOC_GET_DEVICE_ID: two
// bytes of length, big-endian and counting themselves, then the text); empty for any other device.
QString lerDeviceIDArquivo(const QString& caminho)
{
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    unsigned char buffer[1024] = {};
    // The request carries the buffer size, which tells the driver how much it may copy.
    const unsigned long pedido = _IOC(_IOC_READ, 'P', 1, sizeof buffer);
    const int r = ::ioctl(fd, pedido, buffer);
    ::close(fd);
    if (r < 0)
        return {};
    // Length bytes 0 and 107 leave 105 of text. A length below 2 gives 0, and a larger one than
    // the buffer holds is cut to 1022. qstrnlen then stops at a zero byte, if one comes earlier.
    const int tamanho = std::clamp((buffer[0] << 8 | buffer[1]) - 2, 0, int(sizeof buffer) - 2);
    return QString::fromLatin1(reinterpret_cast<const char*>(buffer + 2), qstrnlen(reinterpret_cast<const char*>(buffer + 2), size_t(tamanho)));
}

} // namespace

void TVUVuDevice::DefinirLeitorDeviceID(std::function<QString(const QString&)> Leitor)
{
    leitorDeviceID() = std::move(Leitor);
}

// Collects the commands of the CMD and COMMAND SET fields, then looks for a known label language.
// "CMD:ESC/POS,ZPL II;" becomes ESCPOS, which sets Tipo 1, and ZPLII, which starts with ZPL and
// returns {2, 3}. Without any command the default value is returned.
TVUVuIdentificacaoUSB TVUVuDevice::IdentificarDeviceID(const QString& DeviceID)
{
    QStringList comandos;
    for (const QString& campo : DeviceID.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype dois = campo.indexOf(QLatin1Char(':'));
        if (dois < 0)
            continue;
        const QString chave = campo.left(dois).trimmed().toUpper();
        if (chave == QLatin1String("CMD") || chave == QLatin1String("COMMAND SET"))
            comandos += campo.mid(dois + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    TVUVuIdentificacaoUSB r;
    for (QString c : comandos) {
        // Spelling variants collapse before the comparison: "ESC/Label" and "esc-label" both
        // become ESCLABEL.
        c = c.toUpper().remove(QLatin1Char(' ')).remove(QLatin1Char('/')).remove(QLatin1Char('-'));
        if (c.isEmpty())
            continue;
        static const struct {
            const char* prefixo;
            int protocolo;
        } linguagens[] = {{"PPLA", 1}, {"PPLB", 2}, {"ZPL", 3}, {"EPL", 4}, {"ESCLABEL", 5}};
        for (const auto& l : linguagens)
            if (c.startsWith(QLatin1String(l.prefixo)))
                return {2, l.protocolo};
        // Provisional: a later command in the list may still name a label language.
        r.Tipo = 1;
    }
    return r;
}

TVUVuIdentificacaoUSB TVUVuDevice::IdentificarUSB() const
{
    TPortaResolvida porta;
    try {
        porta = ResolverPorta(m_porta);
    } catch (const EPortaRecusada&) {
        return {};
    }
    // The installed reader comes before the check of the port's kind, so it can answer for a
    // serial line or a queue too.
    if (leitorDeviceID())
        return IdentificarDeviceID(leitorDeviceID()(porta.Caminho));
    if (porta.Tipo != TTipoPorta::Dispositivo)
        return {};
    return IdentificarDeviceID(lerDeviceIDArquivo(porta.Caminho));
}

namespace {
std::function<QStringList()>& listaPortas()
{
    static std::function<QStringList()> lista;
    return lista;
}
} // namespace

void TVUVuDevice::DefinirListaPortasSeriais(std::function<QStringList()> Lista)
{
    listaPortas() = std::move(Lista);
}

QStringList TVUVuDevice::AcharPortasSeriais(int Maximo)
{
    QStringList portas;
    if (listaPortas()) {
        portas = listaPortas()();
    } else {
        for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
            portas << info.systemLocation();
    }
    // A negative Maximo returns the whole list and 0 returns none.
    return portas.mid(0, Maximo);
}

} // namespace tavoren
