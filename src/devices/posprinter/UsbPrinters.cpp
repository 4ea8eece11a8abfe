/*
 * Drives Elgin and Epson receipt printers through their makers' libraries, on top of the common
 * TVUVuPosPrinterHook. The order of use is Inicializar, Conectar, any number of EnviarDados and
 * LerDados, Desconectar, Finalizar. Elgin's library passes raw bytes both ways. The Epson class
 * instead holds back ESC/POS queries in EnviarDados, and LerDados builds the answer the printer
 * would have sent from the library's status functions.
 */
#include "UsbPrinters.h"

#include <QFile>

namespace tavoren {

// ---- Elgin ----

TElginUSBPrinter::TElginUSBPrinter()
{
    m_nomeFabricante = NomeFabricanteClasse();
    m_nomeBiblioteca = QStringLiteral("HprtPrinter.dll");
}

TElginUSBPrinter::~TElginUSBPrinter()
{
    // Finalizar is called here while this class's overrides still apply; in the base destructor
    // they no longer would. An exception leaving a destructor would end the program, so it is
    // swallowed.
    try {
        Finalizar();
    } catch (...) {
    }
}

bool TElginUSBPrinter::BibliotecaExiste() const { return QFile::exists(CaminhoBiblioteca()); }

void TElginUSBPrinter::CarregarFuncoes()
{
    if (m_inicializada)
        return;
    CarregarFuncao("PrtPrinterCreatorW", xPrtPrinterCreatorW);
    CarregarFuncao("PrtPortOpenW", xPrtPortOpenW);
    CarregarFuncao("PrtPortClose", xPrtPortClose);
    CarregarFuncao("PrtDirectIO", xPrtDirectIO);
}

void TElginUSBPrinter::LiberarFuncoes()
{
    TVUVuPosPrinterHook::LiberarFuncoes();
    // The addresses must not outlive the library they came from.
    xPrtPrinterCreatorW = nullptr;
    xPrtPortOpenW = nullptr;
    xPrtPortClose = nullptr;
    xPrtDirectIO = nullptr;
}

void TElginUSBPrinter::Inicializar()
{
    if (m_inicializada)
        return;
    try {
        // Loads the library first, since the next line already calls through one of its pointers.
        TVUVuPosPrinterHook::Inicializar();
        const int r = xPrtPrinterCreatorW(&m_handle, u"i7");
        if (r != 0)
            throw EVUVuPosPrinterHook(QStringLiteral("Erro ao criar instância do Objeto da impressora ELGIN: %1").arg(r));
    } catch (...) {
        // Undoes a half-done start. With m_inicializada left true, the next call would return at
        // the guard above without a usable handle.
        LiberarFuncoes();
        m_inicializada = false;
        m_handle = nullptr;
        throw;
    }
}

void TElginUSBPrinter::Finalizar()
{
    TVUVuPosPrinterHook::Finalizar();
    m_handle = nullptr;
}

void TElginUSBPrinter::Conectar(const QString& Porta)
{
    if (m_conectada)
        return;
    try {
        TVUVuPosPrinterHook::Conectar(Porta);
        if (xPrtPortOpenW(m_handle, reinterpret_cast<const char16_t*>(m_porta.utf16())) != 0)
            throw EVUVuPosPrinterHook(QStringLiteral("Erro ao Abrir porta %1 da impressora %2").arg(m_porta, m_nomeFabricante));
    } catch (...) {
        // A port that did not open must not count as connected, or Desconectar would try to close
        // it. The error text was built before m_porta is cleared, so it still names the port.
        m_conectada = false;
        m_porta.clear();
        throw;
    }
}

void TElginUSBPrinter::Desconectar()
{
    if (!m_conectada)
        return;
    // A failed close throws before the base's Desconectar runs, so the hook still counts as
    // connected and the call can be tried again.
    if (xPrtPortClose(m_handle) != 0)
        throw EVUVuPosPrinterHook(QStringLiteral("Erro ao Fechar a porta %1 da impressora %2").arg(m_porta, m_nomeFabricante));
    TVUVuPosPrinterHook::Desconectar();
}

void TElginUSBPrinter::EnviarDados(const QByteArray& Dados)
{
    VerificarConectada();
    xPrtDirectIO(m_handle, reinterpret_cast<const unsigned char*>(Dados.constData()), unsigned(Dados.size()), nullptr, 0,
                 nullptr);
}

QByteArray TElginUSBPrinter::LerDados()
{
    VerificarConectada();
    unsigned char buffer[1024];
    unsigned int lidos = 0;
    // One call returns at most 1024 bytes; the count reported by the library is capped at the
    // buffer's size before the copy.
    xPrtDirectIO(m_handle, nullptr, 0, buffer, sizeof buffer, &lidos);
    return QByteArray(reinterpret_cast<const char*>(buffer), int(std::min<unsigned>(lidos, sizeof buffer)));
}

// ---- Epson ----

TEpsonUSBPrinter::TEpsonUSBPrinter()
{
    m_nomeFabricante = NomeFabricanteClasse();
    m_nomeBiblioteca = QStringLiteral("InterfaceEpsonNF.dll");
}

TEpsonUSBPrinter::~TEpsonUSBPrinter()
{
    try {
        Finalizar();
    } catch (...) {
    }
}

bool TEpsonUSBPrinter::BibliotecaExiste() const { return QFile::exists(CaminhoBiblioteca()); }

void TEpsonUSBPrinter::CarregarFuncoes()
{
    if (m_inicializada)
        return;
    CarregarFuncao("IniciaPorta", xIniciaPorta);
    CarregarFuncao("FechaPorta", xFechaPorta);
    CarregarFuncao("ComandoTX", xComandoTX);
    CarregarFuncao("Le_Status", xLe_Status);
    CarregarFuncao("Le_Status_Slip", xLe_Status_Slip);
    CarregarFuncao("Le_Status_Gaveta", xLe_Status_Gaveta);
    CarregarFuncao("LeModelo", xLeModelo);
    CarregarFuncao("LeNumeroSerie", xLeNumeroSerie);
    CarregarFuncao("LeMICR", xLeMICR);
}

void TEpsonUSBPrinter::LiberarFuncoes()
{
    TVUVuPosPrinterHook::LiberarFuncoes();
    xIniciaPorta = nullptr;
    xFechaPorta = nullptr;
    xComandoTX = nullptr;
    xLe_Status = nullptr;
    xLe_Status_Slip = nullptr;
    xLe_Status_Gaveta = nullptr;
    xLeModelo = nullptr;
    xLeNumeroSerie = nullptr;
    xLeMICR = nullptr;
}

void TEpsonUSBPrinter::Inicializar()
{
    TVUVuPosPrinterHook::Inicializar();
    // Queries left over from an earlier session are dropped, and the model is forgotten because
    // another printer may be attached.
    m_statusPedido = 0;
    m_infoPedido = ' ';
    m_modelo.clear();
}

void TEpsonUSBPrinter::Conectar(const QString& Porta)
{
    if (m_conectada)
        return;
    try {
        TVUVuPosPrinterHook::Conectar(Porta);
        if (xIniciaPorta(m_porta.toLatin1().constData()) != 1)
            throw EVUVuPosPrinterHook(QStringLiteral("Erro ao Abrir porta %1 da impressora %2").arg(m_porta, m_nomeFabricante));
    } catch (...) {
        m_conectada = false;
        m_porta.clear();
        throw;
    }
}

void TEpsonUSBPrinter::Desconectar()
{
    if (!m_conectada)
        return;
    if (xFechaPorta() != 1)
        throw EVUVuPosPrinterHook(QStringLiteral("Erro ao Fechar a porta %1 da impressora %2").arg(m_porta, m_nomeFabricante));
    TVUVuPosPrinterHook::Desconectar();
}

void TEpsonUSBPrinter::EnviarDados(const QByteArray& Dados)
{
    VerificarConectada();
    // Queries are noted, not sent: 10 04 02 only sets m_statusPedido to 2 for the next LerDados.
    // They are recognised just at the start of Dados and nothing of that call goes to the printer,
    // so a query needs a call of its own.
    if (Dados.startsWith("\x10\x04")) {
        m_statusPedido = Dados.size() > 2 ? quint8(Dados[2]) : 0;
    } else if (Dados.startsWith("\x1D" "I")) {
        m_infoPedido = Dados.size() > 2 ? Dados[2] : ' ';
    } else if (Dados.startsWith("\x1C" "b")) {
        // The literal above is split because b is a hexadecimal digit and would otherwise be read
        // as part of the escape.
        m_infoPedido = 'b';
    } else if (xComandoTX(Dados.constData(), int(Dados.size())) != 1) {
        throw EVUVuPosPrinterHook(
            QStringLiteral("Erro ao Enviar Dados para porta %1 da impressora %2").arg(m_porta, m_nomeFabricante));
    }
}

QString TEpsonUSBPrinter::modelo()
{
    // Asked once and then remembered; an empty answer is not, so the next call asks again. The
    // buffer has one byte more than the 32 characters.
    if (m_modelo.isEmpty()) {
        char texto[33] = {};
        xLeModelo(texto);
        m_modelo = QString::fromLatin1(texto, int(qstrnlen(texto, 32))).trimmed();
    }
    return m_modelo;
}

QByteArray TEpsonUSBPrinter::LerDados()
{
    VerificarConectada();
    // A pending status query goes before a pending information query. Each is cleared when
    // answered, so a further read without a new query returns nothing.
    if (m_statusPedido != 0) {
        int b = 0;
        switch (m_statusPedido) {
        case 1:
            if (xLe_Status_Gaveta() == 2)
                b |= 1 << 2;
            break;
        case 2:
            // The same Le_Status code lands on different bits by query: 32 sets bit 5 (value 32)
            // here, but bit 6 (value 64) for query 4. Codes not listed give a zero byte.
            switch (xLe_Status()) {
            case 0: b |= 1 << 6; break;
            case 9: b |= 1 << 2; break;
            case 32: b |= 1 << 5; break;
            default: break;
            }
            break;
        case 4:
            switch (xLe_Status()) {
            case 5: b |= 1 << 2; break;
            case 32: b |= 1 << 6; break;
            default: break;
            }
            break;
        case 5: {
            char s[5] = {};
            xLe_Status_Slip(s);
            // Bits 1 and 2 are set in every answer. The status "111" gives 6 + 8 = 14, and "000"
            // gives 6 + 32 + 64 = 102.
            b = 6;
            if (s[0] == '1')
                b |= 1 << 3;
            if (s[1] != '1')
                b |= 1 << 5;
            if (s[2] != '1')
                b |= 1 << 6;
            break;
        }
        default: break;
        }
        m_statusPedido = 0;
        return QByteArray(1, char(b));
    }
    const char pedido = m_infoPedido;
    // Cleared before the switch, so even an unknown query is used up.
    m_infoPedido = ' ';
    switch (pedido) {
    case '2': return QByteArray(1, modelo().contains(QLatin1String("H6000")) ? char(10) : char(2));
    case 'A': return QByteArrayLiteral("A");
    case 'B': return QByteArrayLiteral("_EPSON");
    case 'C': return modelo().toLatin1();
    case 'D': {
        char texto[33] = {};
        if (xLeNumeroSerie(texto) == 1)
            return QByteArray(texto, int(qstrnlen(texto, 32))).trimmed();
        return {};
    }
    default: return {};
    }
}

void RegistrarHooksUSB()
{
    // Each entry pairs the names with a function that builds a new hook on each call and hands its
    // ownership to the caller.
    RegistrarClasseHook({QStringLiteral("TElginUSBPrinter"), TElginUSBPrinter::NomeFabricanteClasse(),
                         [] { return std::make_unique<TElginUSBPrinter>(); }});
    RegistrarClasseHook({QStringLiteral("TEpsonUSBPrinter"), TEpsonUSBPrinter::NomeFabricanteClasse(),
                         [] { return std::make_unique<TEpsonUSBPrinter>(); }});
}

} // namespace tavoren
