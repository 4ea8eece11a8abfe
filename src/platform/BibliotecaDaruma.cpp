/*
 * Resolves nine exported routines when built and calls them through typed function pointers, one
 * slot per routine. The constructor also records the first name it could not find, which
 * RotinaAusente hands out, so a caller can check the whole set once before working. A method whose
 * routine is missing answers 0, which differs from the 1 that means done. Loading goes through a
 * replaceable loader shared by the whole program.
 */
#include "BibliotecaDaruma.h"

#include <utility>

namespace tavoren {

namespace {

// The methods pick their routine by position in this table, and their order differs from it:
// eCarregarBitmapPromocional uses slot 0, eDefinirModoRegistro slot 1. An entry that moves needs
// its method's index changed too.
const char* const kRotinas[9] = {
    "eCarregarBitmapPromocional_ECF_Daruma", "eDefinirModoRegistro_Daruma",     "eDefinirProduto",
    "regAlterarValor_Daruma",                "rGerarEspelhoMFD_ECF_Daruma",     "rGerarRelatorio_ECF_Daruma",
    "rGerarRelatorioOffline_ECF_Daruma",     "rEfetuarDownloadMF_ECF_Daruma",   "rEfetuarDownloadMFD_ECF_Daruma",
};

// A function-local static is built on first use, so it is ready even when another file's static
// initialiser installs a loader.
TCarregadorBibliotecaDaruma& carregador()
{
    static TCarregadorBibliotecaDaruma c;
    return c;
}

using F1 = int (*)(const char*);
using F2 = int (*)(const char*, const char*);
using F3 = int (*)(const char*, const char*, const char*);
using F4 = int (*)(const char*, const char*, const char*, const char*);
using F7 = int (*)(const char*, const char*, const char*, const char*, const char*, const char*, const char*);

QByteArray t(const QString& s) { return s.toLatin1(); }

} // namespace

TBibliotecaDaruma::TBibliotecaDaruma(const QString& Arquivo) : m_biblioteca(Arquivo)
{
    if (!m_biblioteca.load()) {
        // With no library every routine is missing, so the first name in the table is reported; an
        // empty m_ausente therefore also means that the load succeeded.
        m_ausente = QLatin1String(kRotinas[0]);
        return;
    }
    for (int i = 0; i < 9; ++i) {
        m_rotinas[i] = reinterpret_cast<void*>(m_biblioteca.resolve(kRotinas[i]));
        // Only the first gap is recorded, but the loop goes on, so the routines after it still get
        // their addresses and can be called.
        if (!m_rotinas[i] && m_ausente.isEmpty())
            m_ausente = QLatin1String(kRotinas[i]);
    }
}

TBibliotecaDaruma::~TBibliotecaDaruma()
{
    if (m_biblioteca.isLoaded())
        m_biblioteca.unload();
}

int TBibliotecaDaruma::eDefinirModoRegistro(const QString& Modo)
{
    auto f = reinterpret_cast<F1>(m_rotinas[1]);
    return f ? f(t(Modo).constData()) : 0;
}

int TBibliotecaDaruma::regAlterarValor(const QString& Chave, const QString& Valor)
{
    auto f = reinterpret_cast<F2>(m_rotinas[3]);
    return f ? f(t(Chave).constData(), t(Valor).constData()) : 0;
}

int TBibliotecaDaruma::rGerarEspelhoMFD(const QString& Tipo, const QString& Inicial, const QString& Final)
{
    auto f = reinterpret_cast<F3>(m_rotinas[4]);
    return f ? f(t(Tipo).constData(), t(Inicial).constData(), t(Final).constData()) : 0;
}

int TBibliotecaDaruma::rGerarRelatorio(const QString& Finalidade, const QString& Contador, const QString& Inicial,
                                       const QString& Final)
{
    auto f = reinterpret_cast<F4>(m_rotinas[5]);
    return f ? f(t(Finalidade).constData(), t(Contador).constData(), t(Inicial).constData(), t(Final).constData())
             : 0;
}

int TBibliotecaDaruma::rGerarRelatorioOffline(const QString& Finalidade, const QString& Contador,
                                              const QString& Inicial, const QString& Final, const QString& ArquivoMF,
                                              const QString& ArquivoMFD, const QString& ArquivoINF)
{
    auto f = reinterpret_cast<F7>(m_rotinas[6]);
    // The seven converted texts are temporaries that last until this call returns, so the library
    // gets valid pointers without named copies here.
    return f ? f(t(Finalidade).constData(), t(Contador).constData(), t(Inicial).constData(), t(Final).constData(),
                 t(ArquivoMF).constData(), t(ArquivoMFD).constData(), t(ArquivoINF).constData())
             : 0;
}

int TBibliotecaDaruma::rEfetuarDownloadMF(const QString& Arquivo)
{
    auto f = reinterpret_cast<F1>(m_rotinas[7]);
    return f ? f(t(Arquivo).constData()) : 0;
}

int TBibliotecaDaruma::rEfetuarDownloadMFD(const QString& Tipo, const QString& Inicial, const QString& Final,
                                           const QString& Arquivo)
{
    auto f = reinterpret_cast<F4>(m_rotinas[8]);
    return f ? f(t(Tipo).constData(), t(Inicial).constData(), t(Final).constData(), t(Arquivo).constData()) : 0;
}

int TBibliotecaDaruma::eCarregarBitmapPromocional(const QString& Arquivo, const QString& Posicao,
                                                  const QString& Alinhamento)
{
    auto f = reinterpret_cast<F3>(m_rotinas[0]);
    return f ? f(t(Arquivo).constData(), t(Posicao).constData(), t(Alinhamento).constData()) : 0;
}

std::unique_ptr<IBibliotecaDaruma> CarregarBibliotecaDaruma(const QString& Arquivo)
{
    if (carregador())
        return carregador()(Arquivo);
    // A library that fails to load still gives an object, not null; RotinaAusente tells the
    // difference.
    return std::make_unique<TBibliotecaDaruma>(Arquivo);
}

TCarregadorBibliotecaDaruma InstalarCarregadorBibliotecaDaruma(TCarregadorBibliotecaDaruma Carregador)
{
    // Moves the new loader in and hands the old one out in one step, so a test can keep the result
    // and install it again when it ends.
    return std::exchange(carregador(), std::move(Carregador));
}

} // namespace tavoren
