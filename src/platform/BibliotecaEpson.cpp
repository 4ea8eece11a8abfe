/*
 * Resolves the library's routines at construction, eight from a table and one more by a separate
 * name, and calls them through casts to their signatures. Methods with a missing routine answer
 * -1. The two sending methods differ from the rest: they pass the command bytes unconverted, lend
 * the library zero-filled buffers and copy the text back to the caller. The factory puts an
 * installed loader ahead of the real file.
 */
#include "BibliotecaEpson.h"

#include <utility>

namespace tavoren {

const char* const kRotinasBibliotecaEpson[8] = {
    "EPSON_Serial_Abrir_Porta",       "EPSON_Serial_Fechar_Porta",      "EPSON_Config_Habilita_EAD",
    "EPSON_Send_From_FileEXX",        "EPSON_Obter_Dados_MF_MFD",       "EPSON_Obter_Arquivos_Binarios",
    "EPSON_Obter_Arquivo_Binario_MF", "EPSON_Obter_Arquivo_Binario_MFD",
};

// Kept out of the table, whose eight entries fill slots 0 to 7; this one takes slot 8. Its name
// lacks only the last X of the table's fourth entry, so the two are easily confused.
const char* const kRotinaEpsonSendFromFileEX = "EPSON_Send_From_FileEX";

namespace {

TCarregadorBibliotecaEpson& carregador()
{
    static TCarregadorBibliotecaEpson c;
    return c;
}

QByteArray t(const QString& s) { return s.toLatin1(); }

} // namespace

TBibliotecaEpson::TBibliotecaEpson(const QString& Arquivo) : m_biblioteca(Arquivo)
{
    if (!m_biblioteca.load())
        return;
    for (int i = 0; i < 8; ++i)
        m_rotinas[i] = reinterpret_cast<void*>(m_biblioteca.resolve(kRotinasBibliotecaEpson[i]));
    m_rotinas[8] = reinterpret_cast<void*>(m_biblioteca.resolve(kRotinaEpsonSendFromFileEX));
}

TBibliotecaEpson::~TBibliotecaEpson()
{
    if (m_biblioteca.isLoaded())
        m_biblioteca.unload();
}

bool TBibliotecaEpson::Possui(const QString& Rotina) const
{
    for (int i = 0; i < 8; ++i)
        if (Rotina == QLatin1String(kRotinasBibliotecaEpson[i]))
            return m_rotinas[i] != nullptr;
    // The loop covers just the table, so the ninth routine needs its own test. The comparison is
    // on the whole name, so the EX and EXX spellings never match each other.
    if (Rotina == QLatin1String(kRotinaEpsonSendFromFileEX))
        return m_rotinas[8] != nullptr;
    return false;
}

int TBibliotecaEpson::SerialAbrirPorta(int Baud, int Porta)
{
    auto f = reinterpret_cast<int (*)(int, int)>(m_rotinas[0]);
    return f ? f(Baud, Porta) : -1;
}

int TBibliotecaEpson::SerialFecharPorta()
{
    auto f = reinterpret_cast<int (*)()>(m_rotinas[1]);
    return f ? f() : -1;
}

int TBibliotecaEpson::ConfigHabilitaEAD(int Habilita)
{
    auto f = reinterpret_cast<int (*)(int)>(m_rotinas[2]);
    return f ? f(Habilita) : -1;
}

int TBibliotecaEpson::SendFromFileEXX(const QByteArray& Comando, QByteArray& Status, QByteArray& Resposta)
{
    auto f = reinterpret_cast<int (*)(const char*, char*, char*)>(m_rotinas[3]);
    // Leaves before touching Status and Resposta, so after this -1 both still hold what the caller
    // had in them.
    if (!f)
        return -1;
    // Each size is the usable length plus one for the terminator: 20 + 1 and 4096 + 1. The zero
    // fill makes an untouched buffer read as empty text.
    QByteArray status(21, '\0'), resposta(4097, '\0');
    const int r = f(Comando.constData(), status.data(), resposta.data());
    // The library writes at most its buffers; the last byte stays a terminator whatever it wrote.
    status[20] = '\0';
    resposta[4096] = '\0';
    // Building from a char pointer copies up to the first zero byte, so a 5-character status comes
    // back with size 5, not 21. Bytes after a zero inside the answer are dropped.
    Status = QByteArray(status.constData());
    Resposta = QByteArray(resposta.constData());
    return r;
}

int TBibliotecaEpson::SendFromFileEX(const QByteArray& Comando, QByteArray& Resposta)
{
    auto f = reinterpret_cast<int (*)(const char*, char*)>(m_rotinas[8]);
    if (!f)
        return -1;
    // This variant has no status buffer and takes a longer answer, up to 65536 bytes plus the
    // terminator.
    QByteArray resposta(65537, '\0');
    const int r = f(Comando.constData(), resposta.data());
    resposta[65536] = '\0';
    // The answer is copied out whatever r is, so the caller also gets the text that came with an
    // error code.
    Resposta = QByteArray(resposta.constData());
    return r;
}

int TBibliotecaEpson::ObterDadosMFMFD(const QString& Inicial, const QString& Final, int TipoFaixa, int Documentos,
                                      int TipoGeracao, int TipoArquivo, const QString& Prefixo)
{
    auto f = reinterpret_cast<int (*)(const char*, const char*, int, int, int, int, const char*)>(m_rotinas[4]);
    // The four integers sit between the two range texts and the prefix, in the order of the cast;
    // being all int, two swapped ones would still compile.
    return f ? f(t(Inicial).constData(), t(Final).constData(), TipoFaixa, Documentos, TipoGeracao, TipoArquivo,
                 t(Prefixo).constData())
             : -1;
}

int TBibliotecaEpson::ObterArquivosBinarios(const QString& Inicial, const QString& Final, int TipoFaixa,
                                            const QString& ArquivoMF, const QString& ArquivoMFD)
{
    auto f = reinterpret_cast<int (*)(const char*, const char*, int, const char*, const char*)>(m_rotinas[5]);
    return f ? f(t(Inicial).constData(), t(Final).constData(), TipoFaixa, t(ArquivoMF).constData(),
                 t(ArquivoMFD).constData())
             : -1;
}

int TBibliotecaEpson::ObterArquivoBinarioMF(const QString& Arquivo)
{
    auto f = reinterpret_cast<int (*)(const char*)>(m_rotinas[6]);
    return f ? f(t(Arquivo).constData()) : -1;
}

int TBibliotecaEpson::ObterArquivoBinarioMFD(const QString& Arquivo)
{
    auto f = reinterpret_cast<int (*)(const char*)>(m_rotinas[7]);
    return f ? f(t(Arquivo).constData()) : -1;
}

std::unique_ptr<IBibliotecaEpson> CarregarBibliotecaEpson(const QString& Arquivo)
{
    if (carregador())
        return carregador()(Arquivo);
    return std::make_unique<TBibliotecaEpson>(Arquivo);
}

TCarregadorBibliotecaEpson InstalarCarregadorBibliotecaEpson(TCarregadorBibliotecaEpson Carregador)
{
    return std::exchange(carregador(), std::move(Carregador));
}

} // namespace tavoren
