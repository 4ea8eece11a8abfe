#include "BibliotecaLeitura.h"

#include <utility>

namespace tavoren {

const char* const kArquivoBibliotecaLeitura = "Leitura.dll";
const char* const kRotinasBibliotecaLeitura[1] = {"DLLReadLeMemorias"};

namespace {

TCarregadorBibliotecaLeitura& carregador()
{
    static TCarregadorBibliotecaLeitura c;
    return c;
}

[[maybe_unused]] QByteArray t(const QString& s) { return s.toLatin1(); }

} // namespace

TBibliotecaLeitura::TBibliotecaLeitura(const QString& Arquivo) : m_biblioteca(Arquivo)
{
    if (!m_biblioteca.load())
        return;
    for (int i = 0; i < 1; ++i)
        m_rotinas[i] = reinterpret_cast<void*>(m_biblioteca.resolve(kRotinasBibliotecaLeitura[i]));
}

TBibliotecaLeitura::~TBibliotecaLeitura()
{
    if (m_biblioteca.isLoaded())
        m_biblioteca.unload();
}

bool TBibliotecaLeitura::Possui(const QString& Rotina) const
{
    for (int i = 0; i < 1; ++i)
        if (Rotina == QLatin1String(kRotinasBibliotecaLeitura[i]))
            return m_rotinas[i] != nullptr;
    return false;
}

int TBibliotecaLeitura::DLLReadLeMemorias(const QString& Porta, const QString& Binario, const QString& NumSerie, char Modo)
{
    auto f = reinterpret_cast<int (*)(const char*, const char*, const char*, char)>(m_rotinas[0]);
    return f ? f(t(Porta).constData(), t(Binario).constData(), t(NumSerie).constData(), Modo) : -1;
}

std::unique_ptr<IBibliotecaLeitura> CarregarBibliotecaLeitura(const QString& Arquivo)
{
    if (carregador())
        return carregador()(Arquivo);
    return std::make_unique<TBibliotecaLeitura>(Arquivo);
}

TCarregadorBibliotecaLeitura InstalarCarregadorBibliotecaLeitura(TCarregadorBibliotecaLeitura Carregador)
{
    return std::exchange(carregador(), std::move(Carregador));
}

} // namespace tavoren
