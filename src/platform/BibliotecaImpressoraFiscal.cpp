#include "BibliotecaImpressoraFiscal.h"

namespace tavoren {

namespace {

template <class F> F Resolver(QLibrary& biblioteca, const char* nome, QString& erro)
{
    auto f = reinterpret_cast<F>(biblioteca.resolve(nome));
    if (!f && erro.isEmpty())
        erro = biblioteca.errorString();
    return f;
}

} // namespace

TBibliotecaImpressoraFiscal::TBibliotecaImpressoraFiscal(const QString& Arquivo)
    : m_biblioteca(Arquivo)
{
    if (!m_biblioteca.load()) {
        m_erro = m_biblioteca.errorString();
        return;
    }
    m_verificaGaveta = Resolver<int (*)(int*)>(m_biblioteca, "Bematech_FI_VerificaEstadoGaveta", m_erro);
    m_acionaGaveta = Resolver<int (*)()>(m_biblioteca, "Bematech_FI_AcionaGaveta", m_erro);
    m_retorno = Resolver<int (*)(int*, int*, int*, int*)>(m_biblioteca, "Bematech_FI_RetornoImpressoraMFD", m_erro);
    // Older libraries lack it: the serial number then reads as a communication error, the rest still works.
    QString semSerie;
    m_numeroSerie = Resolver<int (*)(char*)>(m_biblioteca, "Bematech_FI_NumeroSerie", semSerie);
}

TBibliotecaImpressoraFiscal::~TBibliotecaImpressoraFiscal()
{
    if (m_biblioteca.isLoaded())
        m_biblioteca.unload();
}

int TBibliotecaImpressoraFiscal::VerificaEstadoGaveta(int& Estado)
{
    return m_verificaGaveta ? m_verificaGaveta(&Estado) : 0;
}

int TBibliotecaImpressoraFiscal::AcionaGaveta()
{
    return m_acionaGaveta ? m_acionaGaveta() : 0;
}

int TBibliotecaImpressoraFiscal::RetornoImpressoraMFD(int& Ack, int& St1, int& St2, int& St3)
{
    return m_retorno ? m_retorno(&Ack, &St1, &St2, &St3) : 0;
}

int TBibliotecaImpressoraFiscal::NumeroSerie(QString& Serie)
{
    if (!m_numeroSerie)
        return 0;
    // The library writes 15 characters; the buffer starts as 15 blanks with room for its terminator.
    char buffer[16] = "               ";
    const int r = m_numeroSerie(buffer);
    buffer[15] = '\0';
    Serie = QString::fromLatin1(buffer).trimmed();
    return r;
}

} // namespace tavoren
