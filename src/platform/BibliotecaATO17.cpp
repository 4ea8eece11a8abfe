/*
 * Looks up the library's one routine when the object is built and keeps its address, which Possui
 * reports on and DLLATO17GeraArquivo calls. A failed load raises nothing: the address stays null
 * and the call answers -1. The factory at the end gives callers either this class or whatever an
 * installed loader makes, the loader being held in a function-local static.
 */
#include "BibliotecaATO17.h"

#include <utility>

namespace tavoren {

const char* const kArquivoBibliotecaATO17 = "ATO17.dll";
const char* const kRotinasBibliotecaATO17[1] = {"DLLATO17GeraArquivo"};

namespace {

TCarregadorBibliotecaATO17& carregador()
{
    static TCarregadorBibliotecaATO17 c;
    return c;
}

[[maybe_unused]] QByteArray t(const QString& s) { return s.toLatin1(); }

} // namespace

TBibliotecaATO17::TBibliotecaATO17(const QString& Arquivo) : m_biblioteca(Arquivo)
{
    if (!m_biblioteca.load())
        return;
    for (int i = 0; i < 1; ++i)
        m_rotinas[i] = reinterpret_cast<void*>(m_biblioteca.resolve(kRotinasBibliotecaATO17[i]));
}

TBibliotecaATO17::~TBibliotecaATO17()
{
    if (m_biblioteca.isLoaded())
        m_biblioteca.unload();
}

bool TBibliotecaATO17::Possui(const QString& Rotina) const
{
    for (int i = 0; i < 1; ++i)
        if (Rotina == QLatin1String(kRotinasBibliotecaATO17[i]))
            return m_rotinas[i] != nullptr;
    return false;
}

int TBibliotecaATO17::DLLATO17GeraArquivo(const QString& Binario, const QString& Destino, const QString& Inicial, const QString& Final, char Periodo, const QString& Modo, const QString& TipoArquivo)
{
    auto f = reinterpret_cast<int (*)(const char*, const char*, const char*, const char*, char, const char*, const char*)>(m_rotinas[0]);
    // Each t() temporary lives until the full expression ends, so the pointers are valid during
    // the call and not after it. The -1 for a missing routine stays apart from the 0 of success.
    return f ? f(t(Binario).constData(), t(Destino).constData(), t(Inicial).constData(), t(Final).constData(), Periodo, t(Modo).constData(), t(TipoArquivo).constData()) : -1;
}

std::unique_ptr<IBibliotecaATO17> CarregarBibliotecaATO17(const QString& Arquivo)
{
    if (carregador())
        return carregador()(Arquivo);
    return std::make_unique<TBibliotecaATO17>(Arquivo);
}

TCarregadorBibliotecaATO17 InstalarCarregadorBibliotecaATO17(TCarregadorBibliotecaATO17 Carregador)
{
    return std::exchange(carregador(), std::move(Carregador));
}

} // namespace tavoren
