/*
 * Wraps six exported routines: the constructor resolves them into an array, Possui tells which
 * were found, and each method casts its own slot to the routine's signature and calls it. A load
 * failure leaves the slots null, and a method with a null slot answers -1 instead of calling. The
 * port is opened and closed by separate methods, and nothing here calls them on the caller's
 * behalf.
 */
#include "BibliotecaElgin.h"

#include <utility>

namespace tavoren {

const char* const kArquivoBibliotecaElgin = "Elgin.dll";
// Slot i holds the address of name i, and the methods use fixed indexes 0 to 5; the array size in
// the header and both loops follow this count.
const char* const kRotinasBibliotecaElgin[6] = {"Elgin_AbrePortaSerial", "Elgin_FechaPortaSerial", "Elgin_DownloadMFD", "Elgin_FormatoDadosMFD", "Elgin_LeMemoriasBinario", "Elgin_GeraArquivoATO17Binario"};

namespace {

TCarregadorBibliotecaElgin& carregador()
{
    static TCarregadorBibliotecaElgin c;
    return c;
}

[[maybe_unused]] QByteArray t(const QString& s) { return s.toLatin1(); }

} // namespace

TBibliotecaElgin::TBibliotecaElgin(const QString& Arquivo) : m_biblioteca(Arquivo)
{
    // Returning early keeps the null slots set by the member's initialiser, so the object stays
    // usable and its methods answer -1.
    if (!m_biblioteca.load())
        return;
    for (int i = 0; i < 6; ++i)
        m_rotinas[i] = reinterpret_cast<void*>(m_biblioteca.resolve(kRotinasBibliotecaElgin[i]));
}

TBibliotecaElgin::~TBibliotecaElgin()
{
    // The destructor only releases the library. A caller that opened the port calls
    // FechaPortaSerial while the object still exists.
    if (m_biblioteca.isLoaded())
        m_biblioteca.unload();
}

bool TBibliotecaElgin::Possui(const QString& Rotina) const
{
    for (int i = 0; i < 6; ++i)
        if (Rotina == QLatin1String(kRotinasBibliotecaElgin[i]))
            return m_rotinas[i] != nullptr;
    return false;
}

int TBibliotecaElgin::AbrePortaSerial()
{
    auto f = reinterpret_cast<int (*)()>(m_rotinas[0]);
    return f ? f() : -1;
}

int TBibliotecaElgin::FechaPortaSerial()
{
    auto f = reinterpret_cast<int (*)()>(m_rotinas[1]);
    return f ? f() : -1;
}

int TBibliotecaElgin::DownloadMFD(const QString& Arquivo, const QString& Tipo, const QString& Inicial, const QString& Final, const QString& Usuario)
{
    auto f = reinterpret_cast<int (*)(const char*, const char*, const char*, const char*, const char*)>(m_rotinas[2]);
    return f ? f(t(Arquivo).constData(), t(Tipo).constData(), t(Inicial).constData(), t(Final).constData(), t(Usuario).constData()) : -1;
}

int TBibliotecaElgin::FormatoDadosMFD(const QString& Origem, const QString& Destino, const QString& Formato, const QString& Tipo, const QString& Inicial, const QString& Final, const QString& Usuario)
{
    auto f = reinterpret_cast<int (*)(const char*, const char*, const char*, const char*, const char*, const char*, const char*)>(m_rotinas[3]);
    return f ? f(t(Origem).constData(), t(Destino).constData(), t(Formato).constData(), t(Tipo).constData(), t(Inicial).constData(), t(Final).constData(), t(Usuario).constData()) : -1;
}

int TBibliotecaElgin::LeMemoriasBinario(const QString& Arquivo, const QString& NumSerie, int Modo)
{
    auto f = reinterpret_cast<int (*)(const char*, const char*, int)>(m_rotinas[4]);
    return f ? f(t(Arquivo).constData(), t(NumSerie).constData(), Modo) : -1;
}

int TBibliotecaElgin::GeraArquivoATO17Binario(const QString& Binario, const QString& Destino, const QString& Inicial, const QString& Final, char Periodo, const QString& Usuario, const QString& TipoArquivo)
{
    auto f = reinterpret_cast<int (*)(const char*, const char*, const char*, const char*, char, const char*, const char*)>(m_rotinas[5]);
    // Periodo goes by value as a single char while its neighbours go as text pointers, so the cast
    // above must keep that position as char.
    return f ? f(t(Binario).constData(), t(Destino).constData(), t(Inicial).constData(), t(Final).constData(), Periodo, t(Usuario).constData(), t(TipoArquivo).constData()) : -1;
}

std::unique_ptr<IBibliotecaElgin> CarregarBibliotecaElgin(const QString& Arquivo)
{
    // An empty std::function tests false, which is how the state before any installation leads to
    // the real file.
    if (carregador())
        return carregador()(Arquivo);
    return std::make_unique<TBibliotecaElgin>(Arquivo);
}

TCarregadorBibliotecaElgin InstalarCarregadorBibliotecaElgin(TCarregadorBibliotecaElgin Carregador)
{
    return std::exchange(carregador(), std::move(Carregador));
}

} // namespace tavoren
