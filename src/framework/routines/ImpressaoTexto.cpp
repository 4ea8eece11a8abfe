/*
 * Encodes text as Windows-1252, gathers it into print runs and delivers it to a device, a print
 * queue or a desktop file. TImpressaoTexto keeps the whole run in memory and sends nothing until
 * Fechar, which passes it to ImprimirTextoEscolhido for the copies. Each printer copy then goes
 * through ImprimirTextoPorta, which checks the port against the registered list, writes a spool
 * file and only then sends. The source of the machine's queues is a replaceable function shared by
 * the process, and it affects both the choice list and the port check.
 */
#include "ImpressaoTexto.h"

#include "EventosExportacao.h"
#include "framework/data/AvisosSaida.h"
#include "framework/data/DataSet.h"
#include "platform/PortaDispositivo.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <stdexcept>

namespace tavoren {

namespace {
void gravar(const QString& caminho, const QByteArray& texto, bool truncar)
{
    QFile f(caminho);
    const QIODevice::OpenMode modo = QIODevice::WriteOnly | (truncar ? QIODevice::Truncate : QIODevice::OpenModeFlag{});
    // The flush forces buffered bytes out while the error can still be raised; left to the file's
    // destructor, a full disk would go unnoticed. A short write counts as a failure too.
    if (!f.open(modo) || f.write(texto) != texto.size() || !f.flush())
        throw std::runtime_error(("Não foi possível gravar em " + caminho + ": " + f.errorString()).toStdString());
}

std::function<QStringList()>& fonteFilas()
{
    static std::function<QStringList()> fonte;
    return fonte;
}

QStringList filasDaMaquina()
{
    return fonteFilas() ? fonteFilas()() : QPrinterInfo::availablePrinterNames();
}
} // namespace

QString SQLImpressorasCadastradas() { return QStringLiteral("select * from impressora order by impr_nome"); }

QList<TImpressoraTexto> ImpressorasTexto()
{
    QList<TImpressoraTexto> lista;
    TQuery q(SQLImpressorasCadastradas());
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        lista.append({q[u"impr_nome"].AsString(), q[u"impr_porta"].AsString().trimmed()});
    // A queue's name serves as both its name and its port, so the caller treats queues and
    // registered printers alike. A queue that is also registered appears twice here.
    for (const QString& fila : filasDaMaquina())
        lista.append({fila, fila});
    return lista;
}

QStringList PortasImpressaoTexto()
{
    QStringList portas;
    for (const TImpressoraTexto& i : ImpressorasTexto())
        portas << i.Porta;
    TQuery servicos(QStringLiteral("select distinct esiimp from esi"));
    servicos.Open();
    for (servicos.First(); !servicos.Eof(); servicos.Next())
        portas << servicos[u"esiimp"].AsString().trimmed();
    // A printer registered without a port yields an empty text; dropping it makes
    // VerificarPortaImpressao refuse an empty port instead of finding it in the list.
    portas.removeAll(QString());
    portas.removeDuplicates();
    return portas;
}

void DefinirFilasImpressao(std::function<QStringList()> Fonte)
{
    fonteFilas() = std::move(Fonte);
}

QString ArquivoSpoolImpressao(const QString& Porta)
{
    QString nome = Porta;
    // Slashes and dots become '_', so a port cannot add folders to the path: "/dev/usb/lp0" gives
    // "_dev_usb_lp0".
    nome.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    const QString pasta =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/spool");
    // The result is not tested here: if the folder cannot be made, opening the spool file in
    // gravar fails and raises the error.
    QDir().mkpath(pasta);
    return pasta + QLatin1Char('/') + nome + QLatin1Char('-')
           + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmsszzz")) + QStringLiteral(".prn");
}

TPortaResolvida VerificarPortaImpressao(const QString& Porta)
{
    const QString porta = Porta.trimmed();
    // The comparison is exact, case included, after trimming. The list is read again from the
    // database and the machine at each check, so a port removed meanwhile is refused.
    if (!PortasImpressaoTexto().contains(porta))
        throw EPortaRecusada(QStringLiteral("A porta \"%1\" não está entre as impressoras cadastradas nem entre as "
                                            "filas de impressão desta máquina.")
                                 .arg(Porta));
    return ResolverPorta(porta);
}

QString ImprimirTextoPorta(const QString& Porta, const QByteArray& Texto)
{
    const QString porta = Porta.trimmed();
    // Must stay ahead of the spool file, so that a refused port leaves nothing on disk.
    const TPortaResolvida destino = VerificarPortaImpressao(porta);
    const QString spool = ArquivoSpoolImpressao(porta);
    // Written for devices as well as queues; it stays on disk afterwards, even when sending fails,
    // and for a queue it is the file lp reads.
    gravar(spool, Texto, true);
    if (destino.Tipo != TTipoPorta::Fila) {
        gravar(destino.Caminho, Texto, false); // a device is written as it is
        return spool;
    }
    QProcess lp;
    lp.start(QStringLiteral("lp"),
             {QStringLiteral("-d"), destino.Caminho, QStringLiteral("-o"), QStringLiteral("raw"), spool});
    // Blocks the calling thread for up to 5 seconds for the start and 30 for the end. Success
    // means that lp accepted the job, not that the paper came out.
    if (!lp.waitForStarted(5000) || !lp.waitForFinished(30000) || lp.exitStatus() != QProcess::NormalExit
        || lp.exitCode() != 0)
        throw std::runtime_error(("Não foi possível enviar à impressora " + porta + ": "
                                  + QString::fromLocal8Bit(lp.readAllStandardError()).trimmed() + lp.errorString())
                                     .toStdString());
    return spool;
}

void ImprimirTextoEscolhido(const QString& Porta, const QByteArray& Texto, const QString& ArquivoDesktop, int Copias,
                            const std::function<void()>& AntesDoEditor)
{
    // Zero or a negative count still prints once.
    const int copias = std::max(Copias, 1);
    if (Porta == QLatin1String(kPortaArquivo)) {
        // Without a desktop folder the name alone would land in the root folder.
        const QString pasta = ObterPastaDesktop();
        if (pasta.isEmpty())
            throw std::runtime_error(("Não foi possível gravar " + ArquivoDesktop
                                      + ": esta máquina não tem pasta de Área de Trabalho.")
                                         .toStdString());
        const QString caminho = pasta + QLatin1Char('/') + ArquivoDesktop;
        // Each copy rewrites the same file and asks the desktop to open it again; the callback
        // runs in the first pass only.
        for (int copia = 0; copia < copias; ++copia) {
            gravar(caminho, Texto, true);
            if (copia == 0 && AntesDoEditor)
                AntesDoEditor();
            QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
        }
        AvisarSaida(AvisoArquivoGravado(caminho));
        return;
    }
    // Each copy is checked, spooled and sent on its own. If the second of three fails, the first
    // has already gone and the notice below is not shown.
    for (int copia = 0; copia < copias; ++copia)
        ImprimirTextoPorta(Porta, Texto);
    AvisarSaida(AvisoEnviadoImpressora(Porta.trimmed(), copias));
}

namespace {
// 0x80 to 0x9F of the code page; the rest of 0x00 to 0xFF is Latin-1's.
const char16_t k80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                          0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
} // namespace

QString TextoDeWindows1252(const QByteArray& Bytes)
{
    QString saida;
    saida.reserve(Bytes.size());
    for (const char c : Bytes) {
        // char may be signed, so without the cast a byte such as 0xE7 would be negative and fail
        // the range tests.
        const auto b = static_cast<unsigned char>(c);
        // The range tests come first and keep the index within the 32 entries: 0x85 reads entry 5,
        // U+2026. A zero entry, as for 0x81, falls through to the character of the same number.
        saida += b >= 0x80 && b < 0xA0 && k80[b - 0x80] ? QChar(k80[b - 0x80]) : QChar(b);
    }
    return saida;
}

void AcrescentarWindows1252(QByteArray& Saida, QStringView Texto)
{
    const qsizetype inicio = Saida.size();
    Saida.resize(inicio + Texto.size());
    char* p = Saida.data() + inicio;
    // Written in place into the room made once: Latin-1 as it is, the code page's own 0x80-0x9F looked up.
    for (const QChar c : Texto) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *p++ = char(u);
            continue;
        }
        // Stays '?' unless the table holds the character: U+2026 is found at entry 5 and becomes
        // 0x85. U+0081 is not found, so bytes undefined in the code page do not survive a round
        // trip.
        char b = '?';
        for (int i = 0; i < 32; ++i)
            if (k80[i] && k80[i] == u)
                b = char(0x80 + i);
        *p++ = b;
    }
}

QByteArray TextoWindows1252(const QString& Texto)
{
    QByteArray saida;
    saida.reserve(Texto.size());
    AcrescentarWindows1252(saida, Texto);
    return saida;
}

TImpressaoTexto::TImpressaoTexto(const QString& Porta, const QString& ArquivoDesktop, int Copias)
    : m_porta(Porta.trimmed()), m_arquivoDesktop(ArquivoDesktop), m_copias(std::max(Copias, 1)),
      m_arquivo(m_porta == QLatin1String(kPortaArquivo))
{
    // A throw here leaves no object, so the destructor does not run and nothing is sent. The
    // desktop choice is not a real port and skips the check.
    if (!m_arquivo)
        VerificarPortaImpressao(m_porta);
}

TImpressaoTexto::~TImpressaoTexto()
{
    if (m_fechada)
        return;
    try {
        // Exceptions must not leave a destructor, least of all while another one is unwinding the
        // stack, when the program would terminate. No callback is passed on this path.
        Fechar();
    } catch (const std::exception&) {
        // The error that left the run open is the one the caller sees.
    }
}

void TImpressaoTexto::Preparar(const QByteArray& Sequencia, bool TambemArquivo)
{
    if (m_preparada)
        return;
    // Marked even when the bytes are withheld from the desktop file, so a later call with
    // TambemArquivo set still writes nothing.
    m_preparada = true;
    if (!m_arquivo || TambemArquivo)
        m_texto += Sequencia;
}

void TImpressaoTexto::Linha(const QString& Texto)
{
    if (m_linhasPagina > 0 && m_linhas + 1 > m_linhasPagina)
        SaltarPagina();
    m_texto += TextoWindows1252(Texto);
    m_texto += "\r\n";
    ++m_linhas;
}

void TImpressaoTexto::Bytes(const QByteArray& Dados) { m_texto += Dados; }

void TImpressaoTexto::SaltarPagina()
{
    m_texto += '\x0c';
    m_linhas = 0;
}

void TImpressaoTexto::Fechar(const std::function<void()>& AntesDoEditor)
{
    if (m_fechada)
        return;
    // Set before sending, so when the sending throws, the destructor does not send the run a
    // second time.
    m_fechada = true;
    ImprimirTextoEscolhido(m_porta, m_texto, m_arquivoDesktop, m_copias, AntesDoEditor);
}

QPageSize PapelPeloNome(const QString& Nome)
{
    // Compares with Qt's own size names, ignoring case and outer spaces: " letter " finds Letter,
    // while an empty or unknown name ends at A4.
    for (int i = 0; i < QPageSize::LastPageSize; ++i)
        if (QPageSize::name(QPageSize::PageSizeId(i)).compare(Nome.trimmed(), Qt::CaseInsensitive) == 0)
            return QPageSize(QPageSize::PageSizeId(i));
    return QPageSize(QPageSize::A4);
}

} // namespace tavoren
