/*
 * Downloads the printer's memory for the chosen period and splits it into one file per day. The
 * download happens once, and the loop then asks the library for each day's file from that same
 * download. Each file is generated beside the download and copied to the destination, and only
 * successful copies enter ArquivosGerados.
 */
#include "UnFormCat52.h"

#include "devices/VUVuECF.h"
#include "fiscalbooks/printerimports/LeituraArquivoImpressora.h"
#include "framework/data/EventosConsulta.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/EventosImpressoraFiscal.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace tavoren {

TFormCat52::TFormCat52(QWidget* parent) : TFormBase(parent), Tela(this)
{
    setObjectName(QStringLiteral("FormCat52"));
    setWindowTitle(QStringLiteral("Salvar Arquivo CAT-52"));
    Tela.Construir(AreaCliente(), DeclaracaoFormCat52(), {});
    for (QDateEdit* d : {dtpDataIni, dtpDataFim}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
}

void TFormCat52::FormShow()
{
    TFormBase::FormShow();
    // The period starts as today by the server's clock, not by this machine's.
    const QDate hoje = ObterDataHoraServidor().date();
    dtpDataIni->setDate(hoje);
    dtpDataFim->setDate(hoje);
    EditArquivos->setText(QDir::toNativeSeparators(ObterPastaDesktop()));
}

void TFormCat52::bbRCAClick()
{
    EscolherDiretorio(EditArquivos);
}

bool TFormCat52::BaixarMFD(const QString& Arquivo)
{
    // A file left by an earlier download must not pass for the result of this one.
    QFile::remove(Arquivo);
    const int r = BibliotecaImpressoraFiscal().DownloadMFD(Arquivo, QStringLiteral("1"),
                                                           dtpDataIni->date().toString(QStringLiteral("ddMMyyyy")),
                                                           dtpDataFim->date().toString(QStringLiteral("ddMMyyyy")),
                                                           QStringLiteral("0"));
    return MostrarRetornoImpressoraFiscal(r);
}

void TFormCat52::GerarCAT52Dia(const QString& ArquivoMFD, const QDate& Dia, const QString& Pasta,
                               const QString& Serie)
{
    // The library writes the day's file in the work folder; it is then copied over any earlier one of that day.
    const QString nome = TVUVuECF::NomeArqCAT52(QStringLiteral("BE"), Serie, Dia);
    const QString gerado = QFileInfo(ArquivoMFD).absolutePath() + u'/' + nome;
    const int r = BibliotecaImpressoraFiscal().GeraRegistrosCAT52MFDEx(
        ArquivoMFD, Dia.toString(QStringLiteral("dd/MM/yyyy")), gerado);
    // A good return code is not enough: a day for which no file appeared is skipped without a
    // copy.
    if (!MostrarRetornoImpressoraFiscal(r) || !QFile::exists(gerado))
        return;
    const QString destino = QDir(Pasta).filePath(nome);
    // QFile::copy refuses to overwrite, so the earlier file has to go first.
    QFile::remove(destino);
    if (QFile::copy(gerado, destino))
        ArquivosGerados << destino;
    else
        MostrarMensagem(QStringLiteral("Não foi possível gravar o arquivo ") + destino, tmAdvertencia);
}

void TFormCat52::BitBtn7Click()
{
    ArquivosGerados.clear();
    const QString pasta = QDir::fromNativeSeparators(EditArquivos->text().trimmed());
    if (pasta.isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a pasta dos Arquivos que serão gerados."), tmAdvertencia);
        return;
    }
    // The work folder object has to outlive the loop below, which reads the download and writes
    // the day files there.
    TPastaTrabalho trabalho;
    const QString mfd = trabalho.Arquivo(QStringLiteral("download.mfd"));
    if (!BaixarMFD(mfd)) {
        MostrarMensagem(QStringLiteral("Não foi possível fazer o download do Arquivo MFD da memória da impressora."),
                        tmAdvertencia);
        return;
    }
    QString serie;
    BibliotecaImpressoraFiscal().NumeroSerie(serie);
    // Both ends count: 1 to 3 March is 2 days apart, plus 1, giving 3 files; equal dates give 1.
    const qint64 dias = qAbs(dtpDataIni->date().daysTo(dtpDataFim->date())) + 1;
    for (qint64 i = 0; i < dias; ++i)
        GerarCAT52Dia(mfd, dtpDataIni->date().addDays(i), pasta, serie);
    close();
}

} // namespace tavoren
