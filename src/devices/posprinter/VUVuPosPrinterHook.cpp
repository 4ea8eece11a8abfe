/*
 * Keeps the life cycle of a USB receipt-printer hook and the process-wide list from which hooks
 * are created by maker. Inicializar resolves the library's functions through CarregarFuncoes,
 * Conectar then marks the port as open, and Finalizar undoes both in reverse. The base only tracks
 * state and checks it: its EnviarDados sends nothing and its LerDados returns no bytes, so real
 * traffic belongs to the derived hooks.
 */
#include "VUVuPosPrinterHook.h"

#include "framework/data/PastaPrograma.h"

namespace tavoren {

TVUVuPosPrinterHook::TVUVuPosPrinterHook() = default;

TVUVuPosPrinterHook::~TVUVuPosPrinterHook()
{
    // A derived hook has finished its own part already; what is left is the library.
    try {
        // Virtual calls made during destruction reach this class's Desconectar and LiberarFuncoes,
        // not a derived override. An exception must not leave a destructor, hence the catch-all.
        Finalizar();
    } catch (...) {
    }
}

QString TVUVuPosPrinterHook::CaminhoBiblioteca() const { return ArquivoPastaPrograma(m_nomeBiblioteca); }

void TVUVuPosPrinterHook::VerificarInicializada() const
{
    if (!m_inicializada)
        throw EVUVuPosPrinterHook(QStringLiteral("%1 não foi inicializada").arg(NomeClasse()));
}

void TVUVuPosPrinterHook::VerificarConectada() const
{
    if (!m_conectada)
        throw EVUVuPosPrinterHook(QStringLiteral("Não conectado a impressora %1").arg(m_nomeFabricante));
}

void TVUVuPosPrinterHook::LiberarFuncoes()
{
    if (m_inicializada && m_biblioteca.isLoaded())
        m_biblioteca.unload();
}

QFunctionPointer TVUVuPosPrinterHook::resolver(const char* Nome)
{
    if (!m_biblioteca.isLoaded()) {
        // By its full path in the program's folder, never a name searched for along the library path.
        m_biblioteca.setFileName(CaminhoBiblioteca());
        m_biblioteca.load();
    }
    QFunctionPointer f = m_biblioteca.isLoaded() ? m_biblioteca.resolve(Nome) : nullptr;
    if (!f)
        throw EVUVuPosPrinterHook(QStringLiteral("Erro ao carregar a função: %1 na Biblioteca: %2")
                                      .arg(QLatin1String(Nome), m_nomeBiblioteca));
    return f;
}

void TVUVuPosPrinterHook::Inicializar()
{
    if (m_inicializada)
        return;
    // The flag is set only after this returns, so a missing function leaves the hook uninitialised
    // and a later call tries again.
    CarregarFuncoes();
    m_inicializada = true;
    m_conectada = false;
    m_porta.clear();
}

void TVUVuPosPrinterHook::Finalizar()
{
    if (!m_inicializada)
        return;
    Desconectar();
    // Must run before the flag is cleared, because LiberarFuncoes unloads only while
    // m_inicializada is true.
    LiberarFuncoes();
    m_inicializada = false;
}

void TVUVuPosPrinterHook::Conectar(const QString& Porta)
{
    if (m_conectada)
        return;
    const QString prefixo = Porta.left(3).toUpper();
    // The length test matters: an empty or two-letter prefix such as "US" would also be found
    // inside "USB|DLL". "usb001" becomes "USB", while "COM1" stays as given.
    m_porta = prefixo.size() == 3 && QStringLiteral("USB|DLL").contains(prefixo) ? QStringLiteral("USB") : Porta;
    VerificarInicializada();
    m_conectada = true;
}

void TVUVuPosPrinterHook::Desconectar()
{
    if (!m_conectada)
        return;
    m_porta.clear();
    m_conectada = false;
}

void TVUVuPosPrinterHook::EnviarDados(const QByteArray&) { VerificarConectada(); }

QByteArray TVUVuPosPrinterHook::LerDados()
{
    VerificarConectada();
    return {};
}

void RegistrarHooksUSB();  // UsbPrinters.cpp

namespace {
// The hooks of this folder enter the list the first time anyone looks at it.
std::vector<TClasseHook>& armazem()
{
    static std::vector<TClasseHook> classes;
    return classes;
}
std::vector<TClasseHook>& lista()
{
    static const bool iniciada = [] {
        RegistrarHooksUSB();
        return true;
    }();
    (void)iniciada;
    return armazem();
}
} // namespace

void RegistrarClasseHook(const TClasseHook& Classe)
{
    // Goes to armazem() directly, since lista() would re-enter its own static initialiser when a
    // hook registers from there.
    for (const auto& c : armazem())
        if (c.Nome == Classe.Nome)
            return;
    armazem().push_back(Classe);
}

const std::vector<TClasseHook>& ClassesHook() { return lista(); }

std::unique_ptr<TVUVuPosPrinterHook> CriarHook(const QString& NomeFabricante)
{
    for (const auto& c : lista())
        if (c.NomeFabricante.compare(NomeFabricante, Qt::CaseInsensitive) == 0)
            return c.Criar();
    return nullptr;
}

} // namespace tavoren
