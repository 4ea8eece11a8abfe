// The Sweda printers' readings (printed, or returned as text read in blocks) and the files of the fiscal and detail
// memories written by the maker's library: the driver hands the port to the library for the call and takes it back
// on every path.

#include "VUVuECFSweda.h"

#include "devices/devicelayer/RelogioDispositivo.h"
#include "platform/BibliotecaSweda.h"

#include <QFile>
#include <QFileInfo>

namespace tavoren {

namespace {

const QString kArquivoDLL = QStringLiteral("CONVECF.DLL");

// Pads with zeros on the left and cuts on the right, so the field keeps its width whatever the
// number: 7 in four digits gives "0007", 12345 in four digits gives "1234". A number too wide
// loses its last digits instead of pushing the next field out of place.
QString numero(qint64 n, int Digitos) { return QStringLiteral("%1").arg(n, Digitos, 10, QChar(u'0')).left(Digitos); }

// Dates written for the printer and the library explicitly, whatever the workstation's locale says.
QString ddmmyy(const QDateTime& d) { return d.toString(QStringLiteral("ddMMyy")); }
// The library's ranges take the date with slashes, while the printer's own commands take the six
// bare digits of ddmmyy(). The two are not interchangeable.
QString ddmmyyBarras(const QDateTime& d) { return d.toString(QStringLiteral("dd/MM/yy")); }

} // namespace

// Defined in this file, where the interface behind m_biblioteca is a complete type.
TVUVuECFSweda::~TVUVuECFSweda() = default;

// ---- readings ----------------------------------------------------------------------------------------------------

void TVUVuECFSweda::LeituraX()
{
    abrirDocumento(QStringLiteral("LeituraX"), QStringLiteral("13N"), Tempo(20, 120), QStringLiteral("se a Leitura X foi emitida"));
}

// The serial Leitura X is read on generation 5; for the others the list comes back empty and no
// error is raised, so an empty list does not tell a failed reading from an unsupported one.
void TVUVuECFSweda::LeituraXSerial(QStringList& Linhas)
{
    Linhas.clear();
    if (Geracao == 5)
        LeituraSerialBlocos(QStringLiteral("13|"), Linhas);
}

// Base time in seconds for a fiscal memory reading. The printed readings add one second for each
// reduction or day in the range.
int TVUVuECFSweda::TempoLeituraMemoria() const { return Geracao == 5 ? 40 : Geracao == 2 ? 400 : 180; }

// The printed reading is a document of its own: told by the COO it takes.
void TVUVuECFSweda::LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool Simplificada)
{
    // On generation 5, reductions 10 to 60 go as "1500100060", with "NS" added for the simplified
    // form, and wait 40 + 50 = 90 seconds. Other generations ignore Simplificada. The max keeps a
    // reversed range from shortening the base time.
    abrirDocumento(QStringLiteral("LeituraMemoriaFiscal"),
                   QStringLiteral("15") + numero(ReducaoInicial, 4) + numero(ReducaoFinal, 4) +
                       (Geracao == 5 && Simplificada ? QStringLiteral("NS") : QString()),
                   TempoLeituraMemoria() + std::max(0, ReducaoFinal - ReducaoInicial),
                   QStringLiteral("se a Leitura da Memória Fiscal foi emitida"));
}

void TVUVuECFSweda::LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                bool Simplificada)
{
    // The range goes as two ddMMyy dates, so 1 to 31 January 2024 is "16010124310124" and adds 30
    // seconds to the base time. The explicit qint64 is needed because daysTo() returns one and
    // std::max wants both arguments of one type.
    abrirDocumento(QStringLiteral("LeituraMemoriaFiscal"),
                   QStringLiteral("16") + ddmmyy(DataInicial) + ddmmyy(DataFinal) +
                       (Geracao == 5 && Simplificada ? QStringLiteral("NS") : QString()),
                   TempoLeituraMemoria() + int(std::max<qint64>(0, DataInicial.date().daysTo(DataFinal.date()))),
                   QStringLiteral("se a Leitura da Memória Fiscal foi emitida"));
}

void TVUVuECFSweda::LeituraMemoriaFiscalSerialPorReducao(int ReducaoInicial, int ReducaoFinal, QStringList& Linhas,
                                                         bool Simplificada)
{
    // The "|" after the range is what sets the serial form of command 15 apart from the printed
    // one; the simplified option follows it as "S", not as the "NS" of the printed command.
    LeituraSerialBlocos(QStringLiteral("15") + numero(ReducaoInicial, 4) + numero(ReducaoFinal, 4) + u'|' +
                            (Geracao == 5 && Simplificada ? QStringLiteral("S") : QString()),
                        Linhas);
}

void TVUVuECFSweda::LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                      QStringList& Linhas, bool Simplificada)
{
    LeituraSerialBlocos(QStringLiteral("16") + ddmmyy(DataInicial) + ddmmyy(DataFinal) + u'|' +
                            (Geracao == 5 && Simplificada ? QStringLiteral("S") : QString()),
                        Linhas);
}

void TVUVuECFSweda::LeituraMFDSerialPorCOO(int COOInicial, int COOFinal, QStringList& Linhas,
                                           const TVUVuECFTipoDocumentoSet&)
{
    // On the other generations Linhas stays as the caller passed it, because the clearing is done
    // inside LeituraSerialBlocos.
    if (Geracao == 5)
        LeituraSerialBlocos(QStringLiteral("55") + numero(COOInicial, 6) + numero(COOFinal, 6) + u'#', Linhas);
    // The pause is taken on every generation, but not when the reading throws.
    RelogioDispositivo().Pausar(300);
}

void TVUVuECFSweda::LeituraMFDSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                            QStringList& Linhas, const TVUVuECFTipoDocumentoSet&)
{
    if (Geracao == 5)
        LeituraSerialBlocos(QStringLiteral("56") + ddmmyy(DataInicial) + ddmmyy(DataFinal) + u'#', Linhas);
    RelogioDispositivo().Pausar(300);
}

// Sends the command, asks for the following blocks with "++" until one carries the end marker
// ".]}", then cuts the joined text into lines. A failure of the first command reaches the caller;
// a failure of a later block ends the reading with the text received so far, so a shortened list
// is a possible result without an exception.
void TVUVuECFSweda::LeituraSerialBlocos(const QString& Comando, QStringList& Linhas)
{
    Linhas.clear();
    // Puts both settings back when the method leaves, by return or by exception. It outlives the
    // handlers below, so the "41" they send still goes under the reading's settings.
    struct Volta {
        TVUVuECFSweda& d;
        bool retentar;
        int inicio;
        ~Volta()
        {
            d.ReTentar = retentar;
            d.TempoInicioMsg = inicio;
        }
    } volta{*this, ReTentar, TempoInicioMsg};
    // Resending is off while blocks are read: "++" carries no block number, so a repeat could not
    // be told from a request for the next block.
    ReTentar = false;
    TempoInicioMsg = 10;
    // Errors of the closing command are swallowed so that they do not take the place of the
    // exception being rethrown, nor discard the text already read.
    auto fimLeitura = [this] {
        try {
            EnviaComando(QStringLiteral("41"));
        } catch (const std::exception&) {
        }
    };
    QString texto;
    try {
        QString r = EnviaComandoComTimeOut(Comando, 10);
        texto = r;
        while (!r.contains(QLatin1String(".]}"))) {
            try {
                r = EnviaComandoComTimeOut(QStringLiteral("++"), 10);
            } catch (const std::exception&) {
                // The reading broke off: what came so far is kept and the printer told the reading ends.
                fimLeitura();
                break;
            }
            texto += r;
        }
    } catch (...) {
        fimLeitura();
        throw;
    }
    texto.remove(QStringLiteral(".]}"));
    // Takes one piece up to its "}" per turn. Since a is at least 1, the text shrinks each time
    // and the loop ends.
    while (!texto.isEmpty()) {
        const int chave = int(texto.indexOf(u'}'));
        // Positions from 1; a last piece without "}" is taken to its end.
        const int a = chave < 0 ? int(texto.size()) + 1 : chave + 1;
        const int mais = int(texto.indexOf(QLatin1String(".+")));
        int p = mais < 0 ? -5 : mais + 1;
        if (mais < 0 || a < p)
            p = -5;
        // A piece may open with a six-character header, ".+" and four more, which is dropped. In
        // ".+0001ABC}" a is 10 and p is 1, so three characters from index 6 give "ABC". Without a
        // header p is -5 and "ABC}" gives mid(0, 3), again "ABC". The max matters for a piece
        // shorter than its header, as mid() reads a length of -1 as the whole rest.
        Linhas << texto.mid(p + 6 - 1, std::max(0, a - p - 6));
        texto = texto.mid(a);
    }
}

// ---- the maker's library -----------------------------------------------------------------------------------------

void TVUVuECFSweda::CarregaFuncoesDLL()
{
    // File names are joined straight onto this folder, so it has to end with its separator.
    const QString pasta = PastaDLL();
    if (!QFileInfo::exists(pasta + QStringLiteral("Swmfd.dll")))
        throw EVUVuECFErro(QStringLiteral("Não foi encontrada a dll auxiliar Swmfd.dll."));
    const QString ini = pasta + QStringLiteral("SWC.INI");
    // Removed even when the library is already loaded, so its contents are not carried from one
    // call to the next.
    if (QFileInfo::exists(ini))
        QFile::remove(ini);
    if (!m_biblioteca)
        m_biblioteca = CarregarBibliotecaSweda(pasta + kArquivoDLL);
    // The routines are checked here so that a missing one is reported by name before the port
    // changes hands. The reset makes the next call load the library afresh rather than keep one
    // that failed the check. A library that did not load at all falls in the same branch, under
    // the first routine's name.
    for (const char* r : kRotinasBibliotecaSweda)
        if (!m_biblioteca || !m_biblioteca->Possui(QLatin1String(r))) {
            m_biblioteca.reset();
            throw EVUVuECFErro(QStringLiteral("Erro ao carregar a função:") + QLatin1String(r) +
                               QStringLiteral(" de: ") + kArquivoDLL);
        }
}

// Needs m_biblioteca loaded, so CarregaFuncoesDLL has to come first. The answer 1 means success,
// and other values go into the message.
void TVUVuECFSweda::AbrePortaDLL()
{
    const int r = m_biblioteca->AbrePortaSerial();
    if (r != 1)
        throw EVUVuECFErro(QStringLiteral("Erro: ") + QString::number(r) + QStringLiteral(" ao abrir a Porta com:") +
                           QStringLiteral("\r\n") + QStringLiteral("ECF_AbrePortaSerial"));
}

// Runs Chamada with the port in the library's hands. The order matters: the library is loaded
// while the device is still active, so a missing file throws without disturbing the connection;
// then the device lets the port go, the library opens it, works and closes it, and the device
// takes it again.
void TVUVuECFSweda::ChamadaBiblioteca(const std::function<void(IBibliotecaSweda&)>& Chamada,
                                      const QString& Arquivo, const QString& Funcao, bool IgnorarReativar)
{
    CarregaFuncoesDLL();
    // Kept before Desativar() so that a device found inactive is left inactive.
    const bool ativo = Ativo();
    Desativar();
    // The library closes its port before Ativar() tries to open it. After a failure, reactivation
    // errors are swallowed so that the caller sees the first exception; after a success they are
    // passed on, unless IgnorarReativar is set.
    auto devolver = [&](bool falhou) {
        try {
            m_biblioteca->FechaPortaSerial();
        } catch (...) {
        }
        if (!ativo)
            return;
        if (falhou || IgnorarReativar) {
            try {
                Ativar();
            } catch (...) {
            }
        } else {
            Ativar();
        }
    };
    try {
        AbrePortaDLL();
        Chamada(*m_biblioteca);
    } catch (...) {
        devolver(true);
        throw;
    }
    devolver(false);
    // The library's success code is not taken as enough: the file itself must exist. The test
    // comes after the port is returned, so this exception leaves the driver's connection as it was
    // found.
    if (!QFileInfo::exists(Arquivo))
        throw EVUVuECFErro(QStringLiteral("Erro na execução de ") + Funcao + QStringLiteral(".\r\nArquivo: \"") +
                           Arquivo + QStringLiteral("\" não gerado"));
}

// Tipo tells the library how to read the limits: "1" for dates as dd/MM/yy, "2" for COO numbers of
// six digits. NomeArquivo is passed both as the target and as the file whose presence is checked
// afterwards.
void TVUVuECFSweda::EspelhoMFD(const QString& Tipo, const QString& Inicial, const QString& Final,
                               const QString& NomeArquivo)
{
    ChamadaBiblioteca(
        [&](IBibliotecaSweda& b) {
            GravaLog(QStringLiteral("   xECF_DownloadMFD"));
            const int r = b.DownloadMFD(NomeArquivo, Tipo, Inicial, Final, QStringLiteral("0"));
            if (r != 1)
                throw EVUVuECFErro(QStringLiteral("Erro ao executar ECF_DownloadMFD.\r\nCod.: ") + QString::number(r));
        },
        NomeArquivo, QStringLiteral("ECF_DownloadMFD"));
}

void TVUVuECFSweda::EspelhoMFD_DLLPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                          const QString& NomeArquivo, const TVUVuECFTipoDocumentoSet&)
{
    EspelhoMFD(QStringLiteral("1"), ddmmyyBarras(DataInicial), ddmmyyBarras(DataFinal), NomeArquivo);
}

void TVUVuECFSweda::EspelhoMFD_DLLPorCOO(int COOInicial, int COOFinal, const QString& NomeArquivo,
                                         const TVUVuECFTipoDocumentoSet&)
{
    EspelhoMFD(QStringLiteral("2"), numero(COOInicial, 6), numero(COOFinal, 6), NomeArquivo);
}

// Works in two steps: downloads the fiscal memory into MF.BIN, in the same folder as the requested
// file, then has the library turn that binary into NomeArquivo for the range. MF.BIN stays there
// afterwards.
void TVUVuECFSweda::ArquivoMFD(const std::function<std::pair<QString, QString>()>& Faixa, const QString& NomeArquivo)
{
    const QString binario = QFileInfo(NomeArquivo).absolutePath() + QStringLiteral("/MF.BIN");
    ChamadaBiblioteca(
        [&](IBibliotecaSweda& b) {
            // The range is worked out before anything is deleted or downloaded, so an unknown
            // counter type costs no download. It is still inside the library call, so its
            // exception also gives the port back.
            const auto [inicial, final_] = Faixa();
            // An MF.BIN from an earlier run is removed so that it is not mistaken for this
            // download.
            if (QFileInfo::exists(binario))
                QFile::remove(binario);
            int r = b.DownloadMF(binario);
            if (r != 1)
                throw EVUVuECFErro(QStringLiteral("Erro ao executar xECFDownloadMF\r\nCod.: ") + QString::number(r));
            r = b.ReproduzirMemoriaFiscalMFD(QStringLiteral("2"), inicial, final_, NomeArquivo, binario);
            if (r != 1)
                throw EVUVuECFErro(QStringLiteral("Erro ao executar xECF_ReproduzirMemoriaFiscalMFD.\r\nCod.: ") +
                                   QString::number(r));
        },
        NomeArquivo, QStringLiteral("ECF_DownloadMFD"));
}

void TVUVuECFSweda::ArquivoMFD_DLLPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                          const QString& NomeArquivo, const TVUVuECFTipoDocumentoSet&,
                                          TVUVuECFFinalizaArqMFD)
{
    ArquivoMFD([&] { return std::make_pair(ddmmyyBarras(DataInicial), ddmmyyBarras(DataFinal)); }, NomeArquivo);
}

void TVUVuECFSweda::ArquivoMFD_DLLPorCOO(int COOInicial, int COOFinal, const QString& NomeArquivo,
                                         const TVUVuECFTipoDocumentoSet&, TVUVuECFFinalizaArqMFD,
                                         TVUVuECFTipoContador TipoContador)
{
    // The width depends on the counter: reduction 12 goes as "0012", COO 123 as "0000123". The COO
    // has seven digits here, against six in EspelhoMFD_DLLPorCOO.
    ArquivoMFD(
        [&] {
            if (TipoContador == tpcCRZ)
                return std::make_pair(numero(COOInicial, 4), numero(COOFinal, 4));
            if (TipoContador == tpcCOO)
                return std::make_pair(numero(COOInicial, 7), numero(COOFinal, 7));
            throw EVUVuECFErro(QStringLiteral("Tipo de contador desconhecido, tipos válidos: CRZ, COO"));
        },
        NomeArquivo);
}

void TVUVuECFSweda::ArquivoMF_Binario_DLL(const QString& NomeArquivo)
{
    // The last argument is IgnorarReativar: once the binary has been written, a device that cannot
    // be reactivated does not turn the download into an error.
    ChamadaBiblioteca(
        [&](IBibliotecaSweda& b) {
            GravaLog(QStringLiteral("   xECF_DownloadMF"));
            // The whole path, so the file lands where it was asked for and not in the library's working folder.
            const int r = b.DownloadMF(NomeArquivo);
            if (r != 1)
                throw EVUVuECFErro(QStringLiteral("Erro ao executar ECF_DownloadMF.\r\nCod.: ") + QString::number(r));
        },
        NomeArquivo, QStringLiteral("ECF_DownloadMF"), true);
}

} // namespace tavoren
