#include "BibliotecaSweda.h"

#include <utility>

namespace tavoren {

const char* const kRotinasBibliotecaSweda[5] = {"ECF_AbrePortaSerial", "ECF_FechaPortaSerial", "ECF_DownloadMFD",
                                                "ECF_DownloadMF", "ECF_ReproduzirMemoriaFiscalMFD"};
const char* const kRotinasBibliotecaSwedaSTX[6] = {"ECF_AbreConnectC", "ECF_FechaPortaSerial", "ECF_DownloadMFD",
                                                   "ECF_DownloadMF", "ECF_ReproduzirMemoriaFiscalMFD",
                                                   "ECF_GeraRegistrosCAT52MFD"};

namespace {

// Every routine's name by its slot in the table of the loaded library.
const char* const kTodas[7] = {"ECF_AbrePortaSerial", "ECF_FechaPortaSerial", "ECF_DownloadMFD", "ECF_DownloadMF",
                               "ECF_ReproduzirMemoriaFiscalMFD", "ECF_AbreConnectC", "ECF_GeraRegistrosCAT52MFD"};

} // namespace

namespace {

TCarregadorBibliotecaSweda& carregador()
{
    static TCarregadorBibliotecaSweda c;
    return c;
}

QByteArray t(const QString& s) { return s.toLatin1(); }

// The maker's calling convention on its own platform; here the library's plain C one.
using F0 = int (*)();
using F1 = int (*)(const char*);
using F2 = int (*)(const char*, const char*);
using FIS = int (*)(int, const char*);
using F5 = int (*)(const char*, const char*, const char*, const char*, const char*);

} // namespace

TBibliotecaSweda::TBibliotecaSweda(const QString& Arquivo) : m_biblioteca(Arquivo)
{
    if (!m_biblioteca.load())
        return;
    for (int i = 0; i < 7; ++i)
        m_rotinas[i] = reinterpret_cast<void*>(m_biblioteca.resolve(kTodas[i]));
}

TBibliotecaSweda::~TBibliotecaSweda()
{
    if (m_biblioteca.isLoaded())
        m_biblioteca.unload();
}

bool TBibliotecaSweda::Possui(const QString& Rotina) const
{
    for (int i = 0; i < 7; ++i)
        if (Rotina == QLatin1String(kTodas[i]))
            return m_rotinas[i] != nullptr;
    return false;
}

int TBibliotecaSweda::AbrePortaSerial()
{
    auto f = reinterpret_cast<F0>(m_rotinas[0]);
    return f ? f() : -1;
}

int TBibliotecaSweda::FechaPortaSerial()
{
    auto f = reinterpret_cast<F0>(m_rotinas[1]);
    return f ? f() : -1;
}

int TBibliotecaSweda::DownloadMFD(const QString& Arquivo, const QString& Tipo, const QString& Inicial,
                                  const QString& Final, const QString& Final2)
{
    auto f = reinterpret_cast<F5>(m_rotinas[2]);
    return f ? f(t(Arquivo).constData(), t(Tipo).constData(), t(Inicial).constData(), t(Final).constData(),
                 t(Final2).constData())
             : -1;
}

int TBibliotecaSweda::DownloadMF(const QString& Arquivo)
{
    auto f = reinterpret_cast<F1>(m_rotinas[3]);
    return f ? f(t(Arquivo).constData()) : -1;
}

int TBibliotecaSweda::ReproduzirMemoriaFiscalMFD(const QString& Tipo, const QString& Inicial, const QString& Final,
                                                 const QString& Arquivo, const QString& ArquivoMF)
{
    auto f = reinterpret_cast<F5>(m_rotinas[4]);
    return f ? f(t(Tipo).constData(), t(Inicial).constData(), t(Final).constData(), t(Arquivo).constData(),
                 t(ArquivoMF).constData())
             : -1;
}

int TBibliotecaSweda::AbreConnectC(int Modo, const QString& Pasta)
{
    auto f = reinterpret_cast<FIS>(m_rotinas[5]);
    return f ? f(Modo, t(Pasta).constData()) : -1;
}

int TBibliotecaSweda::GeraRegistrosCAT52MFD(const QString& ArquivoMF, const QString& Data)
{
    auto f = reinterpret_cast<F2>(m_rotinas[6]);
    return f ? f(t(ArquivoMF).constData(), t(Data).constData()) : -1;
}

std::unique_ptr<IBibliotecaSweda> CarregarBibliotecaSweda(const QString& Arquivo)
{
    if (carregador())
        return carregador()(Arquivo);
    return std::make_unique<TBibliotecaSweda>(Arquivo);
}

TCarregadorBibliotecaSweda InstalarCarregadorBibliotecaSweda(TCarregadorBibliotecaSweda Carregador)
{
    return std::exchange(carregador(), std::move(Carregador));
}

} // namespace tavoren
