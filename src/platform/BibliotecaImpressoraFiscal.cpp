/*
 * Binds the BEMAFI32 library's functions by name and calls them through typed pointers. The
 * constructor loads the file and looks up the drawer, status and serial number functions once; the
 * other library calls go through `Funcao`, which looks the name up again at each use. Either way a
 * function that is not found gives 0, the code of a communication error, so callers meet a missing
 * library as a printer that does not answer. Texts go out as zero-terminated Latin-1 and come back
 * through blank-filled buffers. The free functions at the end turn a return code into text for the
 * clerk and create the library object, through a loader kept in one process-wide slot.
 */
#include "BibliotecaImpressoraFiscal.h"
#include "IniFile.h"

#include <QFileInfo>

#include <utility>

namespace tavoren {

namespace {

// Looks `nome` up and casts it to the pointer type `F`. Nothing checks that cast: `F` must match
// the library's real signature, or the call corrupts its arguments.
template <class F> F Resolver(QLibrary& biblioteca, const char* nome, QString& erro)
{
    auto f = reinterpret_cast<F>(biblioteca.resolve(nome));
    // The first failure is the one kept; later ones do not overwrite it, so `erro` names the first
    // function that was missing.
    if (!f && erro.isEmpty())
        erro = biblioteca.errorString();
    return f;
}

} // namespace

// Never throws on a missing file: the object stays usable, with its pointers null and the reason
// in `m_erro`.
TBibliotecaImpressoraFiscal::TBibliotecaImpressoraFiscal(const QString& Arquivo)
    : m_biblioteca(Arquivo)
{
    // Loading here, before any lookup, matters because `QLibrary::resolve` would itself try to
    // load the file; the early return leaves the pointers at their null defaults.
    if (!m_biblioteca.load()) {
        m_erro = m_biblioteca.errorString();
        return;
    }
    // These three share `m_erro` and are the ones `Carregada()` asks for: lacking one of them, the
    // library counts as not loaded although its file is.
    m_verificaGaveta = Resolver<int (*)(int*)>(m_biblioteca, "Bematech_FI_VerificaEstadoGaveta", m_erro);
    m_acionaGaveta = Resolver<int (*)()>(m_biblioteca, "Bematech_FI_AcionaGaveta", m_erro);
    m_retorno = Resolver<int (*)(int*, int*, int*, int*)>(m_biblioteca, "Bematech_FI_RetornoImpressoraMFD", m_erro);
    // Older libraries lack it: the serial number then reads as a communication error, the rest still works.
    QString semSerie;
    // The failure text goes to a local that is dropped, so a library lacking just this function
    // still has an empty `Erro()` and a true `Carregada()`.
    m_numeroSerie = Resolver<int (*)(char*)>(m_biblioteca, "Bematech_FI_NumeroSerie", semSerie);
}

// QLibrary's own destructor does not unload the file, hence the explicit call. Pointers taken from
// the library must not be used after this object is gone.
TBibliotecaImpressoraFiscal::~TBibliotecaImpressoraFiscal()
{
    if (m_biblioteca.isLoaded())
        m_biblioteca.unload();
}

// When the function is missing, `Estado` keeps the caller's value. As 0 there means an open
// drawer, test the return code before reading it.
int TBibliotecaImpressoraFiscal::VerificaEstadoGaveta(int& Estado)
{
    return m_verificaGaveta ? m_verificaGaveta(&Estado) : 0;
}

int TBibliotecaImpressoraFiscal::AcionaGaveta()
{
    return m_acionaGaveta ? m_acionaGaveta() : 0;
}

// The four values mean something just when the return code says the call was done; with no
// function they keep what the caller put in them.
int TBibliotecaImpressoraFiscal::RetornoImpressoraMFD(int& Ack, int& St1, int& St2, int& St3)
{
    return m_retorno ? m_retorno(&Ack, &St1, &St2, &St3) : 0;
}

// `Serie` is replaced whenever the function exists, whatever code it returns; if the library wrote
// nothing, the 15 blanks trim down to an empty text.
int TBibliotecaImpressoraFiscal::NumeroSerie(QString& Serie)
{
    if (!m_numeroSerie)
        return 0;
    // The library writes 15 characters; the buffer starts as 15 blanks with room for its terminator.
    char buffer[16] = "               ";
    const int r = m_numeroSerie(buffer);
    // Ends the text again in case the library wrote over the sixteenth byte; `fromLatin1` reads up
    // to the first zero.
    buffer[15] = '\0';
    Serie = QString::fromLatin1(buffer).trimmed();
    return r;
}

// The `isLoaded` test keeps `resolve` from trying to load again a file that failed in the
// constructor. The result is not cached, and the caller casts it to the signature it needs.
void* TBibliotecaImpressoraFiscal::Funcao(const char* Nome)
{
    return m_biblioteca.isLoaded() ? reinterpret_cast<void*>(m_biblioteca.resolve(Nome)) : nullptr;
}

namespace {

// The library takes ANSI texts; the printer's code page is Latin-1 for what the program sends.
QByteArray Ansi(const QString& Texto)
{
    // Characters outside Latin-1 do not survive this conversion, so paths and names passed to the
    // library must keep to that set.
    return Texto.toLatin1();
}

// A text of `Tamanho` blanks the library writes over, read back without its terminator.
struct TBuffer {
    // QByteArray keeps a zero byte after its contents, so a text that fills all `Tamanho` places
    // is still terminated. `Tamanho` must be at least the length the library writes, which it is
    // not told.
    explicit TBuffer(int Tamanho) : dados(Tamanho, ' ') {}
    char* ponteiro() { return dados.data(); }
    // Stops at the first zero or at the buffer's size. Blanks the library left in place stay in
    // the text; callers that do not want them trim it.
    QString texto() const { return QString::fromLatin1(dados.constData(), qstrnlen(dados.constData(), dados.size())); }
    QByteArray dados;
};

} // namespace

int TBibliotecaImpressoraFiscal::NumeroCupom(QString& Numero)
{
    auto f = reinterpret_cast<int (*)(char*)>(Funcao("Bematech_FI_NumeroCupom"));
    if (!f)
        return 0;
    TBuffer b(6);
    const int r = f(b.ponteiro());
    Numero = b.texto().trimmed();
    return r;
}

int TBibliotecaImpressoraFiscal::VerificaTotalizadoresParciais(QString& Totais)
{
    auto f = reinterpret_cast<int (*)(char*)>(Funcao("Bematech_FI_VerificaTotalizadoresParciais"));
    if (!f)
        return 0;
    TBuffer b(445);
    const int r = f(b.ponteiro());
    // Not trimmed, unlike the coupon number: the totals are told apart by their position in the
    // text, so blanks must stay where they are.
    Totais = b.texto();
    return r;
}

int TBibliotecaImpressoraFiscal::LeituraX()
{
    auto f = reinterpret_cast<int (*)()>(Funcao("Bematech_FI_LeituraX"));
    return f ? f() : 0;
}

int TBibliotecaImpressoraFiscal::ReducaoZ()
{
    auto f = reinterpret_cast<int (*)(const char*, const char*)>(Funcao("Bematech_FI_ReducaoZ"));
    // Both text arguments go as null; this class gives the caller no way to fill them.
    return f ? f(nullptr, nullptr) : 0;
}

int TBibliotecaImpressoraFiscal::CancelaCupom()
{
    auto f = reinterpret_cast<int (*)()>(Funcao("Bematech_FI_CancelaCupom"));
    return f ? f() : 0;
}

int TBibliotecaImpressoraFiscal::LeituraMemoriaFiscalData(const QString& Inicio, const QString& Fim)
{
    auto f = reinterpret_cast<int (*)(const char*, const char*)>(Funcao("Bematech_FI_LeituraMemoriaFiscalData"));
    // The temporaries made by `Ansi` live until the end of the whole expression, so their pointers
    // hold during the call. Storing such a `constData()` in a variable first would leave it
    // dangling. The calls below rely on the same rule.
    return f ? f(Ansi(Inicio).constData(), Ansi(Fim).constData()) : 0;
}

int TBibliotecaImpressoraFiscal::DownloadMFD(const QString& Arquivo, const QString& Tipo, const QString& Inicio,
                                             const QString& Fim, const QString& Usuario)
{
    using F = int (*)(const char*, const char*, const char*, const char*, const char*);
    auto f = reinterpret_cast<F>(Funcao("Bematech_FI_DownloadMFD"));
    return f ? f(Ansi(Arquivo).constData(), Ansi(Tipo).constData(), Ansi(Inicio).constData(),
                 Ansi(Fim).constData(), Ansi(Usuario).constData())
             : 0;
}

int TBibliotecaImpressoraFiscal::FormatoDadosMFD(const QString& ArquivoMFD, const QString& Destino,
                                                 const QString& Formato, const QString& TipoDownload,
                                                 const QString& Inicio, const QString& Fim, const QString& Usuario)
{
    using F = int (*)(const char*, const char*, const char*, const char*, const char*, const char*, const char*);
    auto f = reinterpret_cast<F>(Funcao("Bematech_FI_FormatoDadosMFD"));
    return f ? f(Ansi(ArquivoMFD).constData(), Ansi(Destino).constData(), Ansi(Formato).constData(),
                 Ansi(TipoDownload).constData(), Ansi(Inicio).constData(), Ansi(Fim).constData(),
                 Ansi(Usuario).constData())
             : 0;
}

int TBibliotecaImpressoraFiscal::GeraRegistrosCAT52MFDEx(const QString& ArquivoMFD, const QString& Dia,
                                                         const QString& Destino)
{
    using F = int (*)(const char*, const char*, const char*);
    auto f = reinterpret_cast<F>(Funcao("Bematech_FI_GeraRegistrosCAT52MFDEx"));
    const QByteArray destino = Ansi(Destino);
    // An empty `Destino` goes as a null pointer, not as an empty text, which is how the library is
    // told to choose the place itself.
    return f ? f(Ansi(ArquivoMFD).constData(), Ansi(Dia).constData(), Destino.isEmpty() ? nullptr : destino.constData())
             : 0;
}

int TBibliotecaImpressoraFiscal::GeraRegistrosSpedCompleto(const TParametrosSped& p)
{
    using F = int (*)(const char*, const char*, const char*, const char*, const char*, const char*, const char*,
                      const char*, const char*, const char*, const char*);
    auto f = reinterpret_cast<F>(Funcao("Bematech_FI_GeraRegistrosSpedCompleto"));
    if (!f)
        return 0;
    // The array owns the converted texts until the function returns. Its order is the library's
    // argument order, and since all eleven are plain texts, the compiler would not notice two of
    // them swapped.
    const QByteArray a[] = {Ansi(p.Origem),      Ansi(p.Destino),       Ansi(p.Inicio),      Ansi(p.Fim),
                            Ansi(p.Perfil),      Ansi(p.CFOP),          Ansi(p.CodigoObs),   Ansi(p.AliquotaPIS),
                            Ansi(p.AliquotaCOFINS), Ansi(p.Empresa),    Ansi(p.Municipio)};
    return f(a[0].constData(), a[1].constData(), a[2].constData(), a[3].constData(), a[4].constData(),
             a[5].constData(), a[6].constData(), a[7].constData(), a[8].constData(), a[9].constData(),
             a[10].constData());
}

int TBibliotecaImpressoraFiscal::RelatorioSintegraMFD(const TParametrosSintegra& p)
{
    using F = int (*)(int, const char*, const char*, const char*, const char*, const char*, const char*, const char*,
                      const char*, const char*, const char*, const char*, const char*, const char*);
    auto f = reinterpret_cast<F>(Funcao("Bematech_FI_RelatorioSintegraMFD"));
    if (!f)
        return 0;
    const QByteArray a[] = {Ansi(p.Arquivo), Ansi(p.Mes),    Ansi(p.Ano),    Ansi(p.RazaoSocial), Ansi(p.Endereco),
                            Ansi(p.Numero),  Ansi(p.Complemento), Ansi(p.Bairro), Ansi(p.Cidade), Ansi(p.CEP),
                            Ansi(p.Telefone), Ansi(p.Fax),   Ansi(p.Contato)};
    // `Relatorios` comes first as a number, so the indexes run one behind the arguments: `a[0]`,
    // the file, is the second argument and `a[12]`, the contact, the fourteenth.
    return f(p.Relatorios, a[0].constData(), a[1].constData(), a[2].constData(), a[3].constData(), a[4].constData(),
             a[5].constData(), a[6].constData(), a[7].constData(), a[8].constData(), a[9].constData(),
             a[10].constData(), a[11].constData(), a[12].constData());
}

// False for any name when the library file did not load.
bool TBibliotecaImpressoraFiscal::PossuiFuncao(const QString& Nome)
{
    return Funcao(Nome.toLatin1().constData()) != nullptr;
}

int TBibliotecaImpressoraFiscal::VersaoDll(QString& Versao)
{
    auto f = reinterpret_cast<int (*)(char*)>(Funcao("Bematech_FI_VersaoDll"));
    if (!f)
        return 0;
    TBuffer b(10);
    const int r = f(b.ponteiro());
    // Left untrimmed: if the library writes "6,1,1,6" without a terminator, three of the ten
    // blanks follow it; with one, the text ends there.
    Versao = b.texto();
    return r;
}

int TBibliotecaImpressoraFiscal::ReloadINIFile()
{
    auto f = reinterpret_cast<int (*)()>(Funcao("Bematech_FI_ReloadINIFile"));
    return f ? f() : 0;
}

int TBibliotecaImpressoraFiscal::AbrePortaSerial()
{
    auto f = reinterpret_cast<int (*)()>(Funcao("Bematech_FI_AbrePortaSerial"));
    return f ? f() : 0;
}

int TBibliotecaImpressoraFiscal::FechaPortaSerial()
{
    auto f = reinterpret_cast<int (*)()>(Funcao("Bematech_FI_FechaPortaSerial"));
    return f ? f() : 0;
}

int TBibliotecaImpressoraFiscal::EspelhoMFD(const QString& Arquivo, const QString& Inicio, const QString& Fim,
                                            const QString& Tipo, const QString& Usuario, const QString& Chave1,
                                            const QString& Chave2)
{
    using F = int (*)(const char*, const char*, const char*, const char*, const char*, const char*, const char*);
    auto f = reinterpret_cast<F>(Funcao("Bematech_FI_EspelhoMFD"));
    if (!f)
        return 0;
    const QByteArray a[] = {Ansi(Arquivo), Ansi(Inicio), Ansi(Fim), Ansi(Tipo), Ansi(Usuario), Ansi(Chave1),
                            Ansi(Chave2)};
    return f(a[0].constData(), a[1].constData(), a[2].constData(), a[3].constData(), a[4].constData(),
             a[5].constData(), a[6].constData());
}

int TBibliotecaImpressoraFiscal::ArquivoMFDPath(const QString& Origem, const QString& Arquivo, const QString& Inicio,
                                                const QString& Fim, const QString& Tipo, const QString& Usuario,
                                                int Finalidade, const QString& Chave1, const QString& Chave2,
                                                int Assinar)
{
    using F = int (*)(const char*, const char*, const char*, const char*, const char*, const char*, int, const char*,
                      const char*, int);
    auto f = reinterpret_cast<F>(Funcao("Bematech_FI_ArquivoMFDPath"));
    if (!f)
        return 0;
    const QByteArray a[] = {Ansi(Origem), Ansi(Arquivo), Ansi(Inicio), Ansi(Fim), Ansi(Tipo), Ansi(Usuario),
                            Ansi(Chave1), Ansi(Chave2)};
    // A null origin means reading from the printer. `Finalidade` sits between the user and the
    // first key, so the keys are `a[6]` and `a[7]` but the eighth and ninth arguments.
    return f(Origem.isEmpty() ? nullptr : a[0].constData(), a[1].constData(), a[2].constData(), a[3].constData(),
             a[4].constData(), a[5].constData(), Finalidade, a[6].constData(), a[7].constData(), Assinar);
}

int TBibliotecaImpressoraFiscal::DownloadMF(const QString& Arquivo)
{
    auto f = reinterpret_cast<int (*)(const char*)>(Funcao("Bematech_FI_DownloadMF"));
    return f ? f(Ansi(Arquivo).constData()) : 0;
}

int TBibliotecaImpressoraFiscal::GeraRegistrosCAT52MFD(const QString& ArquivoMFD, const QString& Dia)
{
    auto f = reinterpret_cast<int (*)(const char*, const char*)>(Funcao("Bematech_FI_GeraRegistrosCAT52MFD"));
    return f ? f(Ansi(ArquivoMFD).constData(), Ansi(Dia).constData()) : 0;
}

// Looks in the library's own folder. Once loaded, QLibrary gives the full file name; before that,
// a relative name is resolved against the current directory. The file is opened at each call, so a
// changed port is seen the next time.
QString TBibliotecaImpressoraFiscal::Porta() const
{
    const QString pasta = QFileInfo(m_biblioteca.fileName()).absolutePath();
    return IniFile(AcharArquivoSemCaixa(pasta, QStringLiteral("BemaFI32.INI")))
        .readString(QStringLiteral("Sistema"), QStringLiteral("Porta"));
}

namespace {

// One row per known code: its text in UTF-8 and whether it is shown as an error (true) or a
// warning (false).
struct TCodigoRetorno {
    int codigo;
    const char* texto;
    bool erro;
};

// Success (1) has no row, nor do codes such as -9 to -17; for these the lookup gives an empty
// text.
const TCodigoRetorno kRetornos[] = {
    {0, "Erro de Comunicação !", true},
    {-1, "Erro de Execução na Função. Verifique!", true},
    {-2, "Parâmetro Inválido !", true},
    {-3, "Alíquota não programada !", false},
    {-4, "Arquivo BemaFI32.INI não encontrado. Verifique!", false},
    {-5, "Erro ao Abrir a Porta de Comunicação", true},
    {-6, "Impressora Desligada ou Desconectada", false},
    {-7, "Banco Não Cadastrado no Arquivo BemaFI32.ini", false},
    {-8, "Erro ao Criar ou Gravar no Arquivo Retorno.txt ou Status.txt", true},
    {-18, "Não foi possível abrir arquivo INTPOS.001 !", false},
    {-19, "Parâmetro diferentes !", false},
    {-20, "Transação cancelada pelo Operador !", false},
    {-21, "A Transação não foi aprovada !", false},
    {-22, "Não foi possível terminal a Impressão !", false},
    {-23, "Não foi possível terminal a Operação !", false},
    {-24, "Forma de pagamento não programada.", false},
    {-25, "Totalizador não fiscal não programado.", false},
    {-26, "Transação já Efetuada !", false},
    {-27, "Status da impressora diferente de 6,0,0 (ACK, ST1 e ST2).", false},
    {-28, "Não há Informações para serem Impressas !", false},
};

// The slot shared by loading and installing, empty until a loader is put in. Being local to the
// function, it is built on first use and does not depend on the order in which static objects
// start.
TCarregadorBibliotecaImpressoraFiscal& carregador()
{
    static TCarregadorBibliotecaImpressoraFiscal c;
    return c;
}

} // namespace

// For example, -5 with port " COM1 " gives "Erro ao Abrir a Porta de Comunicação\nPorta COM1: a
// impressora fiscal não respondeu."; -4 gives just its row's text, with no port line.
QString MensagemRetornoImpressoraFiscal(int Codigo, bool* Erro, const QString& Porta)
{
    for (const TCodigoRetorno& r : kRetornos)
        if (r.codigo == Codigo) {
            if (Erro)
                *Erro = r.erro;
            QString texto = QString::fromUtf8(r.texto);
            // The clerk is told where to look: which port, and that the printer there gave no answer.
            if (Codigo == 0 || Codigo == -5 || Codigo == -6)
                texto += Porta.trimmed().isEmpty()
                             ? QStringLiteral("\nA porta da impressora fiscal não está configurada (BemaFI32.ini).")
                             : QStringLiteral("\nPorta ") + Porta.trimmed()
                                   + QStringLiteral(": a impressora fiscal não respondeu.");
            return texto;
        }
    // `*Erro` is not written for an unknown code, so the caller should set it beforehand or look
    // at the empty text first.
    return {};
}

// Without an installed loader the result is non-null even when the file fails to load; that
// failure shows up as 0 from the calls.
std::shared_ptr<IBibliotecaImpressoraFiscal> CarregarBibliotecaImpressoraFiscal(const QString& Arquivo)
{
    if (carregador())
        return carregador()(Arquivo);
    return std::make_shared<TBibliotecaImpressoraFiscal>(Arquivo);
}

TCarregadorBibliotecaImpressoraFiscal
InstalarCarregadorBibliotecaImpressoraFiscal(TCarregadorBibliotecaImpressoraFiscal Carregador)
{
    // Keeping the returned loader and installing it again puts the previous state back, which lets
    // replacements nest.
    return std::exchange(carregador(), std::move(Carregador));
}

} // namespace tavoren
