#pragma once
// The communication device of the fiscal and label printers: a serial line (QSerialPort), another character device
// written and read as it is (/dev/usb/lp0), or a print queue of the machine that takes the bytes as a raw job and
// answers nothing. Which ports are accepted is the program's one port rule (PortaDispositivo.h): never a plain file.
// Texts sent and read are byte strings held one character per byte. Waits are measured by the device layer's clock
// (RelogioDispositivo.h). User-interface thread.

#include "platform/PortaDispositivo.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

class QSerialPort;

namespace tavoren {

class EVUVuDeviceErro : public std::runtime_error {
public:
    explicit EVUVuDeviceErro(const QString& Mensagem)
        : std::runtime_error(Mensagem.toStdString()), m_mensagem(Mensagem) {}
    QString Mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};
// A read that did not get what it waited for within its time.
class EVUVuDeviceTimeOut : public EVUVuDeviceErro { using EVUVuDeviceErro::EVUVuDeviceErro; };

enum TVUVuDeviceHandShake { hsNenhum, hsXON_XOFF, hsRTS_CTS, hsDTR_DSR };
// What a port is. dtHook: a port the maker's library holds ("USB"), which the program does not open itself.
enum TVUVuDeviceType { dtNenhum, dtFile, dtSerial, dtParallel, dtTCP, dtRawPrinter, dtHook, dtUSB, dtBlueTooth };

// The modem lines of a serial line. A pseudo-terminal has none, so tests give a double of their own.
class IVUVuLinhasModem {
public:
    virtual ~IVUVuLinhasModem() = default;
    virtual void SetDTR(bool Valor) = 0;
    virtual void SetRTS(bool Valor) = 0;
    virtual bool CTS() const = 0;
    virtual bool DSR() const = 0;
};
enum TVUVuDeviceParity { pNone, pOdd, pEven, pMark, pSpace };
enum TVUVuDeviceStop { s1, s1eMeio, s2 };

// What a USB printer says it is. `Tipo`: 0 not identified, 1 a printer of another kind, 2 a label printer.
// `Protocolo`: the label language, 0 unknown, 1 PPLA, 2 PPLB, 3 ZPL II, 4 EPL2, 5 ESC/Label.
struct TVUVuIdentificacaoUSB {
    int Tipo = 0;
    int Protocolo = 0;
};

class TVUVuDevice {
public:
    TVUVuDevice();
    ~TVUVuDevice();
    TVUVuDevice(const TVUVuDevice&) = delete;
    TVUVuDevice& operator=(const TVUVuDevice&) = delete;

    QString Porta() const { return m_porta; }
    void SetPorta(const QString& Porta);
    int Baud = 9600;
    int Data = 8;
    TVUVuDeviceParity Parity = pNone;
    TVUVuDeviceStop Stop = s1;
    TVUVuDeviceHandShake HandShake = hsNenhum;
    bool HardFlow = false;
    bool SoftFlow = false;
    // Let the user interface process its events during waits.
    bool ProcessMessages = true;

    // Milliseconds; at least one second.
    int TimeOut() const { return m_timeOutMs; }
    void SetTimeOut(int Ms);

    // The serial settings back to their defaults (9600 8N1, no flow control).
    void SetDefaultValues();

    // Opens the port; an empty port, a port the rule refuses or one that cannot be opened throws EVUVuDeviceErro
    // naming it. Nothing happens when open.
    void Ativar();
    void Desativar();
    bool Ativo() const;

    // The device can take bytes within `Segundos`: open, and on a serial line with hardware flow control the
    // other side ready (a line that cannot tell its pins counts as ready).
    bool EmLinha(int Segundos) const;
    // Writes the bytes; throws EVUVuDeviceErro when they could not all be written in TimeOut. With
    // SendBytesInterval above 0 they go in blocks of SendBytesCount bytes with that many milliseconds between two
    // blocks (a print queue takes the whole text as one job).
    void EnviaString(const QString& Bytes);
    int SendBytesCount = 1024;
    int SendBytesInterval = 0;
    // What arrives within `Ms`: with `NumBytes` above 0 that many bytes, with a terminator up to and including it,
    // otherwise whatever has arrived once anything has. Throws EVUVuDeviceTimeOut when that did not come in time
    // (bytes already read stay for the next read).
    QString LeString(int Ms, int NumBytes = 0, const QString& Terminador = {});
    // Drops what was received and not read, and what waits to be sent (the purge of both buffers).
    void Limpar();
    // Bytes received and not yet read (without waiting for more).
    int BytesEsperando();
    // One byte within `Ms`; EVUVuDeviceTimeOut when none came.
    int LeByte(int Ms);
    void EnviaByte(int Byte);

    // The modem lines of a serial line: the line's own, or the double given (nullptr: the line's own again). The
    // device does not own the double. A line that cannot tell its pins reads CTS and DSR as ready.
    void SetLinhasModem(IVUVuLinhasModem* Linhas) { m_linhas = Linhas; }
    void SetDTR(bool Valor);
    void SetRTS(bool Valor);
    bool CTS() const;
    bool DSR() const;
    // Milliseconds a write may stay blocked (the other side holding the line) before it fails; 0: TimeOut.
    int DeadLockTimeOut = 0;

    // What the port is: "USB" is the maker's library's (dtHook); COMn and terminal lines dtSerial; LPTn and
    // /dev/lp* dtParallel; /dev/usb/* dtUSB; another device dtFile; a print queue dtRawPrinter; none dtNenhum.
    TVUVuDeviceType DeviceType() const;

    bool IsSerialPort() const;
    // What the printer on the port says it is: a USB printer's device file (/dev/usb/lp0) reports its IEEE 1284
    // device ID; a serial line, a parallel port, a print queue or a port the rule refuses is not identified.
    TVUVuIdentificacaoUSB IdentificarUSB() const;
    // A device ID ("MFG:Zebra;CMD:ZPL;CLS:PRINTER;") read: a label language in its command sets makes a label
    // printer of that language, other command sets a printer of another kind, none at all is not identified.
    static TVUVuIdentificacaoUSB IdentificarDeviceID(const QString& DeviceID);
    // Replaces how a port's device ID is read (tests make a pseudo-terminal a USB printer); an empty function
    // restores the device files' own.
    static void DefinirLeitorDeviceID(std::function<QString(const QString& Caminho)> Leitor);
    // The settings as one line ("Porta=/dev/ttyS0 Baud=9600 Data=8 Parity=N Stop=1 HandShake=RTS/CTS").
    QString DeviceToString() const;
    // The machine's serial ports, at most `Maximo`.
    static QStringList AcharPortasSeriais(int Maximo = 64);
    // Replaces the machine's list of serial ports (tests give theirs); an empty function restores it.
    static void DefinirListaPortasSeriais(std::function<QStringList()> Lista);
    // Makes a write to a port fail before anything goes on the line while `Falha` says so (tests give a line that
    // takes nothing); an empty function restores the ports' own writes.
    static void DefinirFalhaEscrita(std::function<bool(const QString& Porta)> Falha);

private:
    struct Conexao;
    bool lerDisponivel(int realMs);
    void enviarBloco(const QByteArray& Dados);

    QString m_porta;
    int m_timeOutMs = 3000;
    IVUVuLinhasModem* m_linhas = nullptr;
    std::unique_ptr<Conexao> m_conexao;
    QByteArray m_buffer;
};

} // namespace tavoren
