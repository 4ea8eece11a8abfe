/*
 * Binds three exported routines by name at construction and forwards each method to its slot,
 * turning the texts into Latin-1 on the way. Possui and the three methods share the slot array,
 * where null means that the load or the lookup failed. No error is raised at construction, so a
 * caller learns of a missing routine from Possui or from a -1 result.
 */
#include "BibliotecaDLLG2.h"

#include <utility>

namespace tavoren {

const char* const kArquivoBibliotecaDLLG2 = "DLLG2_Gerador.dll";
// The position is the link: the methods below read slots 0, 1 and 2 directly, so a change of order
// here must be matched there.
const char* const kRotinasBibliotecaDLLG2[3] = {"Gera_AtoCotepe1704_Periodo_MF", "Gera_AtoCotepe1704_Periodo_MFD", "Gera_PAF"};

namespace {

TCarregadorBibliotecaDLLG2& carregador()
{
    static TCarregadorBibliotecaDLLG2 c;
    return c;
}

[[maybe_unused]] QByteArray t(const QString& s) { return s.toLatin1(); }

} // namespace

TBibliotecaDLLG2::TBibliotecaDLLG2(const QString& Arquivo) : m_biblioteca(Arquivo)
{
    if (!m_biblioteca.load())
        return;
    for (int i = 0; i < 3; ++i)
        m_rotinas[i] = reinterpret_cast<void*>(m_biblioteca.resolve(kRotinasBibliotecaDLLG2[i]));
}

TBibliotecaDLLG2::~TBibliotecaDLLG2()
{
    if (m_biblioteca.isLoaded())
        m_biblioteca.unload();
}

bool TBibliotecaDLLG2::Possui(const QString& Rotina) const
{
    for (int i = 0; i < 3; ++i)
        if (Rotina == QLatin1String(kRotinasBibliotecaDLLG2[i]))
            return m_rotinas[i] != nullptr;
    // A name outside the table gets the same answer as a listed routine that was not found.
    return false;
}

int TBibliotecaDLLG2::GeraAtoCotepe1704PeriodoMF(const QString& Porta, const QString& Modelo, const QString& Destino, const QString& Inicial, const QString& Final)
{
    auto f = reinterpret_cast<int (*)(const char*, const char*, const char*, const char*, const char*)>(m_rotinas[0]);
    return f ? f(t(Porta).constData(), t(Modelo).constData(), t(Destino).constData(), t(Inicial).constData(), t(Final).constData()) : -1;
}

int TBibliotecaDLLG2::GeraAtoCotepe1704PeriodoMFD(const QString& Porta, const QString& Modelo, const QString& Destino, const QString& Inicial, const QString& Final)
{
    auto f = reinterpret_cast<int (*)(const char*, const char*, const char*, const char*, const char*)>(m_rotinas[1]);
    return f ? f(t(Porta).constData(), t(Modelo).constData(), t(Destino).constData(), t(Inicial).constData(), t(Final).constData()) : -1;
}

int TBibliotecaDLLG2::GeraPAF(const QString& Porta, const QString& Modelo, const QString& Destino, const QString& Inicial, const QString& Final)
{
    auto f = reinterpret_cast<int (*)(const char*, const char*, const char*, const char*, const char*)>(m_rotinas[2]);
    return f ? f(t(Porta).constData(), t(Modelo).constData(), t(Destino).constData(), t(Inicial).constData(), t(Final).constData()) : -1;
}

std::unique_ptr<IBibliotecaDLLG2> CarregarBibliotecaDLLG2(const QString& Arquivo)
{
    // An installed loader's result is returned as it is, even a null one; the real file is not
    // tried after it.
    if (carregador())
        return carregador()(Arquivo);
    return std::make_unique<TBibliotecaDLLG2>(Arquivo);
}

TCarregadorBibliotecaDLLG2 InstalarCarregadorBibliotecaDLLG2(TCarregadorBibliotecaDLLG2 Carregador)
{
    return std::exchange(carregador(), std::move(Carregador));
}

} // namespace tavoren
