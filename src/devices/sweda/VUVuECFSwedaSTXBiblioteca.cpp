// The Sweda STX printers' files written by the maker's library "CONVECF.DLL": the driver hands its port to the
// library ("SWC.INI" in the program's folder tells it the port) and takes it back, with its activity, on every path.

#include "VUVuECFSwedaSTX.h"

#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "platform/BibliotecaSweda.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QFileInfo>

namespace tavoren {

namespace {

const QString kArquivoDLL = QStringLiteral("CONVECF.DLL");

QString digitos(qint64 n, int Tamanho) { return QString::number(n).rightJustified(Tamanho, u'0'); }
QString ddmmyy(const QDateTime& d) { return d.toString(QStringLiteral("dd/MM/yy")); }

EVUVuECFErro erroDLL(const QString& Texto, int Codigo)
{
    return EVUVuECFErro(Texto + TVUVuECFSwedaSTX::DescricaoErroDLL(Codigo));
}

} // namespace

QString TVUVuECFSwedaSTX::DescricaoErroDLL(int Codigo)
{
    QString t = QStringLiteral("Cod.: ") + QString::number(Codigo);
    switch (Codigo) {
    case 0: return t + QStringLiteral(" - Erro de comunicação.");
    case -1: return t + QStringLiteral(" - Falta movimento em um dos arquivos binários.");
    case -2: return t + QStringLiteral(" - Parâmetro inválido na função.");
    case -3: return t + QStringLiteral(" - Não existe movimento");
    case -27: return t + QStringLiteral(" - Status do ECF diferente de 6,0,0,0 (Ack,St1,St2,St3).");
    case -30: return t + QStringLiteral(" - Não implementado no modelo conectado.");
    default: return t;
    }
}

void TVUVuECFSwedaSTX::CarregaFuncoesDLL()
{
    // Loaded by its whole path, never a bare name searched for along the library path.
    const QString pasta = PastaDLL();
    if (!m_biblioteca)
        m_biblioteca = CarregarBibliotecaSweda(pasta + kArquivoDLL);
    for (const char* r : kRotinasBibliotecaSwedaSTX)
        if (!m_biblioteca || !m_biblioteca->Possui(QLatin1String(r))) {
            m_biblioteca.reset();
            throw EVUVuECFErro(QStringLiteral("Erro ao carregar a função:") + QLatin1String(r) +
                               QStringLiteral(" de: ") + kArquivoDLL);
        }
}

void TVUVuECFSwedaSTX::AbrePortaDLL()
{
    QString d;
    for (const QChar c : Device()->Porta())
        if (c.isDigit())
            d += c;
    const int porta = d.toInt();
    const int baud = Device()->Baud;
    Desativar();
    RelogioDispositivo().Pausar(500);
    // The library's own settings file: only its port, speed, log and folder change.
    IniFile ini(AcharArquivoSemCaixa(PastaAplicacao, QStringLiteral("SWC.INI")));
    ini.setAutoSave(false);
    ini.writeInteger(QStringLiteral("COMUNICAÇÃO"), QStringLiteral("PORTA"), porta);
    ini.writeInteger(QStringLiteral("COMUNICAÇÃO"), QStringLiteral("VELOCIDADE"), baud);
    ini.writeString(QStringLiteral("COMUNICAÇÃO"), QStringLiteral("LOG"), PastaAplicacao + QStringLiteral("LogDLLSweda.txt"));
    ini.writeString(QStringLiteral("SWEDA"), QStringLiteral("DIRETORIO"), PastaAplicacao);
    if (!ini.save())
        throw EVUVuECFErro(QStringLiteral("Erro ao gravar ") + ini.fileName() + QStringLiteral(": ") + ini.errorString());
    const int r = m_biblioteca->AbreConnectC(0, PastaAplicacao);
    if (r != 1)
        throw EVUVuECFErro(QStringLiteral("Erro: ") + QString::number(r) + QStringLiteral(" ao abrir a Porta com:") +
                           QStringLiteral("\r\n") + QStringLiteral("ECF_AbrePortaSerial"));
}

void TVUVuECFSwedaSTX::chamadaBiblioteca(const std::function<void(IBibliotecaSweda&)>& Trabalho, bool IgnorarReativar,
                                         const QString& ArquivoConferir, const QString& FuncaoConferir)
{
    CarregaFuncoesDLL();
    const bool ativo = Ativo();
    std::exception_ptr falha;
    try {
        AbrePortaDLL();
        Trabalho(*m_biblioteca);
    } catch (...) {
        falha = std::current_exception();
    }
    try {
        m_biblioteca->FechaPortaSerial();
    } catch (...) {
    }
    if (ativo) {
        try {
            Ativar();
        } catch (...) {
            if (!IgnorarReativar && !falha)
                throw;
        }
    }
    if (falha)
        std::rethrow_exception(falha);
    if (!ArquivoConferir.isEmpty() && !QFileInfo::exists(ArquivoConferir))
        throw EVUVuECFErro(QStringLiteral("Erro na execução de ") + FuncaoConferir + QStringLiteral(".\r\nArquivo: ") +
                           u'"' + ArquivoConferir + u'"' + QStringLiteral(" não gerado"));
}

void TVUVuECFSwedaSTX::EspelhoMFD_DLLPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                             const QString& NomeArquivo, const TVUVuECFTipoDocumentoSet&)
{
    chamadaBiblioteca(
        [&](IBibliotecaSweda& b) {
            const int r = b.DownloadMFD(NomeArquivo, QStringLiteral("1"), ddmmyy(DataInicial), ddmmyy(DataFinal),
                                        QStringLiteral("0"));
            if (r != 1)
                throw erroDLL(QStringLiteral("Erro ao executar ECF_DownloadMFD.\r\n"), r);
        },
        false, NomeArquivo, QStringLiteral("ECF_DownloadMFD"));
}

void TVUVuECFSwedaSTX::EspelhoMFD_DLLPorCOO(int COOInicial, int COOFinal, const QString& NomeArquivo,
                                            const TVUVuECFTipoDocumentoSet&)
{
    chamadaBiblioteca(
        [&](IBibliotecaSweda& b) {
            const int r = b.DownloadMFD(NomeArquivo, QStringLiteral("2"), digitos(COOInicial, 6),
                                        digitos(COOFinal, 6), QStringLiteral("0"));
            if (r != 1)
                throw erroDLL(QStringLiteral("Erro ao executar ECF_DownloadMFD.\r\n"), r);
        },
        false, NomeArquivo, QStringLiteral("ECF_DownloadMFD"));
}

namespace {

// "MF.BIN" beside the requested file, written again by the library.
QString binarioMF(IBibliotecaSweda& b, const QString& NomeArquivo)
{
    const QString bin = QFileInfo(NomeArquivo).absolutePath() + QStringLiteral("/MF.BIN");
    if (QFileInfo::exists(bin))
        QFile::remove(bin);
    const int r = b.DownloadMF(bin);
    if (r != 1)
        throw EVUVuECFErro(QStringLiteral("Erro ao executar xECFDownloadMF\r\nCod.: ") + QString::number(r));
    return bin;
}

} // namespace

void TVUVuECFSwedaSTX::ArquivoMFD_DLLPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                             const QString& NomeArquivo, const TVUVuECFTipoDocumentoSet&,
                                             TVUVuECFFinalizaArqMFD Finalidade)
{
    chamadaBiblioteca(
        [&](IBibliotecaSweda& b) {
            const QString di = ddmmyy(DataInicial), df = ddmmyy(DataFinal);
            int r;
            if (int(Finalidade) == 2) {
                r = b.DownloadMF(QStringLiteral("VUVu.MF"));
                if (r != 1)
                    throw erroDLL(QStringLiteral("Erro ao executar ECF_DownloadMF.\r\n"), r);
                r = b.ReproduzirMemoriaFiscalMFD(QStringLiteral("3"), di, df, NomeArquivo, QStringLiteral("TMP.MF"));
            } else {
                const QString bin = int(Finalidade) == 0 ? binarioMF(b, NomeArquivo) : QString();
                r = b.ReproduzirMemoriaFiscalMFD(QStringLiteral("2"), di, df, NomeArquivo, bin);
            }
            if (r != 1)
                throw erroDLL(QStringLiteral("Erro ao executar ECF_ReproduzirMemoriaFiscalMFD.\r\n"), r);
        },
        false, NomeArquivo, QStringLiteral("ECF_DownloadMFD"));
}

void TVUVuECFSwedaSTX::ArquivoMFD_DLLPorCOO(int COOInicial, int COOFinal, const QString& NomeArquivo,
                                            const TVUVuECFTipoDocumentoSet&, TVUVuECFFinalizaArqMFD Finalidade,
                                            TVUVuECFTipoContador TipoContador)
{
    chamadaBiblioteca(
        [&](IBibliotecaSweda& b) {
            const int n = TipoContador == tpcCRZ ? 4 : 7;
            const QString tipo = int(Finalidade) == 2 ? QStringLiteral("3") : QStringLiteral("2");
            const QString bin = int(Finalidade) == 0 ? binarioMF(b, NomeArquivo) : QString();
            const int r = b.ReproduzirMemoriaFiscalMFD(tipo, digitos(COOInicial, n), digitos(COOFinal, n),
                                                       NomeArquivo, bin);
            if (r != 1)
                throw erroDLL(QStringLiteral("Erro ao executar xECF_ReproduzirMemoriaFiscalMFD.\r\n"), r);
        },
        false, NomeArquivo, QStringLiteral("ECF_DownloadMFD"));
}

void TVUVuECFSwedaSTX::ArquivoMF_Binario_DLL(const QString& NomeArquivo)
{
    const QString serie = GetNumSerie();
    const QString esperado = PastaAplicacao + QStringLiteral("SWEDA/") + serie + u'/' + serie + QStringLiteral(".MF");
    GravaLog(QStringLiteral("  Arquivo Binario deve estar em: ") + esperado);
    chamadaBiblioteca(
        [&](IBibliotecaSweda& b) {
            GravaLog(QStringLiteral("   xECF_DownloadMF"));
            const int r = b.DownloadMF(QFileInfo(NomeArquivo).fileName());
            if (r != 1)
                throw erroDLL(QStringLiteral("Erro ao executar ECF_DownloadMF.\r\n"), r);
            // The library writes in its own folder: the file goes where it was asked for, never onto itself.
            if (QFileInfo::exists(esperado) && QFileInfo(esperado).absoluteFilePath() != QFileInfo(NomeArquivo).absoluteFilePath()) {
                QFile::remove(NomeArquivo);
                QFile::copy(esperado, NomeArquivo);
            }
        },
        true, NomeArquivo, QStringLiteral("ECF_DownloadMF"));
}

void TVUVuECFSwedaSTX::ArquivoMFD_Binario_DLL(TVUVuECFTipoFaixa Tipo, const QString& NomeArquivo,
                                              const QString& Inicial, const QString& Final)
{
    const QString serie = GetNumSerie();
    const QString esperado =
        PastaAplicacao + QStringLiteral("SWEDA/") + serie + u'/' + GetNumSerieMFD() + QStringLiteral(".MFD");
    GravaLog(QStringLiteral("  Arquivo Binario deve estar em: ") + esperado);
    const QString tipo = Tipo == tfData ? QStringLiteral("1") : Tipo == tfCOO ? QStringLiteral("2") : QStringLiteral("0");
    chamadaBiblioteca(
        [&](IBibliotecaSweda& b) {
            GravaLog(QStringLiteral("   xECF_DownloadMFD"));
            const int r = b.DownloadMFD(QFileInfo(NomeArquivo).fileName(), tipo, Inicial, Final, QStringLiteral("0"));
            if (r != 1)
                throw erroDLL(QStringLiteral("Erro ao executar ECF_DownloadMFD.\r\n"), r);
            if (QFileInfo::exists(esperado) && QFileInfo(esperado).absoluteFilePath() != QFileInfo(NomeArquivo).absoluteFilePath()) {
                QFile::remove(NomeArquivo);
                QFile::copy(esperado, NomeArquivo);
            }
        },
        true, NomeArquivo, QStringLiteral("ECF_DownloadMFD"));
}

void TVUVuECFSwedaSTX::GerarArquivosCAT52(const QDate& DataInicial, const QDate& DataFinal, const QString&,
                                          const QString&)
{
    chamadaBiblioteca(
        [&](IBibliotecaSweda& b) {
            GravaLog(QStringLiteral("   xECF_DownloadMF"));
            int r = b.DownloadMF(QStringLiteral("VUVu.MF"));
            if (r != 1)
                throw erroDLL(QStringLiteral("Erro ao executar ECF_DownloadMF.\r\n"), r);
            // The first day always, then one day at a time up to the last.
            QDate d = DataInicial;
            do {
                const QString dia = d.toString(QStringLiteral("dd/MM/yyyy"));
                r = b.GeraRegistrosCAT52MFD(QStringLiteral("VUVu.MF"), dia);
                if (r != 1)
                    throw EVUVuECFErro(QStringLiteral("Erro ao executar ECF_DownloadMF.\r\n") + DescricaoErroDLL(r) +
                                       QStringLiteral("\r\n") + QStringLiteral("Para a data de: ") + u'"' + dia + u'"');
                d = d.addDays(1);
            } while (d <= DataFinal);
        },
        true, {}, {});
}

} // namespace tavoren
