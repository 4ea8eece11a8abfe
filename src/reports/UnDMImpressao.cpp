/*
 * Turns reports into PDF files in the temporary folder and hands them to the viewer. Project runs
 * go through Executar, which gathers parameters and logo, calls a painting function, checks that
 * the file exists and then records the run. Page and text reports take a shorter way, from
 * novaExecucao through the drawing to mostrar, with no parameters or logo. On both ways the PDF
 * must be finished before it is shown, and a failed run leaves m_ultima as it was.
 */
#include "UnDMImpressao.h"

#include "PdfTexto.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/AvisosSaida.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/PastaPrograma.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosMensagem.h"

#include <QDesktopServices>
#include <stdexcept>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QUrl>

namespace tavoren {

namespace {

// A4 in points, with its margins.
constexpr int kResolucao = 72;
// In points, as kResolucao is 72 dots an inch: 28 are a little under one centimetre.
constexpr int kMargem = 28;

} // namespace

// Searches from the end, so a pair appended by the caller wins: with six standard pairs, a
// caller's EmpDes at index 6 is found before the standard one at index 1. An unknown name gives an
// empty string, as does a parameter set to nothing.
QString TDMImpressao::TExecucao::Parametro(const QString& Nome) const
{
    // The last setting of a name is the one the project sees.
    for (qsizetype i = Parametros.size() - 1; i >= 0; --i)
        if (Parametros[i].first == Nome)
            return Parametros[i].second;
    return QString();
}

TDMImpressao& DMImpressao()
{
    static TDMImpressao modulo;
    return modulo;
}

QString LocalEDataImpressao(const QString& Formato)
{
    const QString cidade =
        AbrirConsultaValor(QStringLiteral("select mundes from par join mun on parcod=:0 and parmuncod=muncod"),
                           Sessao().Empresa)
            .toString();
    return cidade + QStringLiteral(", ")
           + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(ObterDataHoraServidor(), Formato);
}

QStringList CabecalhoVorizira()
{
    const QVariantList empresa =
        AbrirConsultaValor(QStringLiteral("select pardes,parcnpjcpf,parierg,parrua,parbai,mundes,munufsigla,parcep,"
                                          "parfone,parfax from par left join mun on parmuncod=muncod where parcod=:0"),
                           Sessao().Empresa)
            .toList();
    // The numbers are positions in the SELECT above, so a column added in the middle shifts the
    // ones after it. A position the row does not have reads as empty text.
    const auto e = [&](int i) { return empresa.value(i).toString(); };
    return {e(0), QStringLiteral("CNPJ:") + FormatarCPFCNPJ(e(1)) + QStringLiteral("  Inscr.Est.:") + e(2),
            e(3) + QStringLiteral(", ") + e(4) + QStringLiteral(", ") + e(5) + QStringLiteral("-") + e(6),
            e(7) + QStringLiteral(" Fone: ") + e(8) + QStringLiteral(", Fax: ") + e(9)};
}

TDMImpressao::TParametros TDMImpressao::ParametrosPadrao() const
{
    const int empresa = Sessao().Empresa;
    const QVariantList e =
        AbrirConsultaValor(QStringLiteral("select pardes,parbai,parrua,parfone,parcnpjcpf,parierg,mundes,munufsigla "
                                          "from par join emp on empparcod = parcod and parcod = :0 "
                                          "left join mun on muncod = parmuncod"),
                           empresa)
            .toList();
    // Positions again, in another order than they print: street "Rua A" (2), district "Centro"
    // (1), city "Recife" (6) and state "PE" (7) make EmpEndereco "Rua A - Centro - Recife/PE".
    auto coluna = [&](int i) { return e.value(i).toString(); };
    return {
        {QStringLiteral("Data"), LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy 'às' hh:mm:ss"))},
        {QStringLiteral("EmpDes"), coluna(0)},
        {QStringLiteral("EmpEndereco"), coluna(2) + QStringLiteral(" - ") + coluna(1) + QStringLiteral(" - ") + coluna(6)
                                            + QLatin1Char('/') + coluna(7)},
        {QStringLiteral("EmpFone"), coluna(3)},
        {QStringLiteral("EmpCNPJ"), FormatarCPFCNPJ(coluna(4))},
        {QStringLiteral("EmpIE"), coluna(5)},
    };
}

void TDMImpressao::ExecutarProjetoRave(const QString& Arquivo, const QStringList& Nomes, const QStringList& Valores,
                                       TDataSet* Dados, TDataSet* Detalhe)
{
    // Carries the count from the painting function to the last one. Executar draws first, then
    // counts, then completes, all before it returns, so capturing this local by reference holds.
    int detalhe = 0;
    Executar(
        Arquivo, Nomes, Valores,
        [&](const TExecucao& e, const QString& logo) { detalhe = Desenhar(e, Dados, Detalhe, logo); },
        [&] { return Dados && Dados->Active() ? Dados->RecordCount() : 0; },
        [&](TExecucao& e) {
            e.LinhasDetalhe = detalhe;
            for (const TDataSet* d : {static_cast<const TDataSet*>(Dados), static_cast<const TDataSet*>(Detalhe)})
                if (d)
                    e.Conexoes << d->Name;
        });
}

void TDMImpressao::ExecutarProjetoRave(const QString& Arquivo, const QStringList& Nomes, const QStringList& Valores,
                                       const TDesenhoProjeto& Desenho, int Linhas)
{
    Executar(
        Arquivo, Nomes, Valores,
        [&](const TExecucao& e, const QString&) {
            // The painter is declared after the writer and so is destroyed first. The file is
            // finished when this function returns, and Executar can then look for it.
            QPdfWriter pdf(e.Pdf);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setResolution(kResolucao);
            pdf.setTitle(QFileInfo(e.Projeto).completeBaseName());
            QPainter p(&pdf);
            Desenho(pdf, p, e);
        },
        [Linhas] { return Linhas; });
}

bool TDMImpressao::ExecutarRelatorioA4(const QString& Relatorio, const TDesenhoRelatorio& Desenho, bool Paisagem)
{
    return executarPagina(Relatorio, QPageSize(QPageSize::A4), Paisagem, kResolucao, Desenho);
}

bool TDMImpressao::ExecutarRelatorioPapel(const QString& Relatorio, const QPageSize& Papel, int Resolucao,
                                          const TDesenhoRelatorio& Desenho)
{
    return executarPagina(Relatorio, Papel, false, Resolucao, Desenho);
}

// Fills in the name and the path only; parameters and counts stay empty for these reports. The
// stamp goes down to the millisecond so that repeated prints get files of their own.
TDMImpressao::TExecucao TDMImpressao::novaExecucao(const QString& Relatorio) const
{
    TExecucao execucao;
    execucao.Projeto = Relatorio;
    execucao.Pdf = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                       .filePath(QStringLiteral("%1-%2.pdf")
                                     .arg(Relatorio, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmsszzz"))));
    return execucao;
}

void TDMImpressao::mostrar(const TExecucao& Execucao)
{
    // Stored before the viewer is called, so a Visualizador that reads UltimaExecucao already
    // finds this run.
    m_ultima = Execucao;
    if (Visualizador)
        Visualizador(Execucao.Pdf);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(Execucao.Pdf));
    AvisarSaida(AvisoArquivoGravado(Execucao.Pdf));
}

bool TDMImpressao::executarPagina(const QString& Relatorio, const QPageSize& Papel, bool Paisagem, int Resolucao,
                                  const TDesenhoRelatorio& Desenho)
{
    const TExecucao execucao = novaExecucao(Relatorio);
    {
        // The inner block ends the painter and then the writer, which completes the file before
        // mostrar opens it.
        QPdfWriter pdf(execucao.Pdf);
        pdf.setPageSize(Papel);
        pdf.setPageOrientation(Paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(Resolucao);
        pdf.setTitle(Relatorio);
        QPainter p(&pdf);
        // A painter that did not start means the file could not be opened for writing. Desenho is
        // not called then.
        if (!p.isActive()) {
            AvisarSaida(QStringLiteral("Nada foi gravado: o relatório %1 não pôde ser escrito em %2.")
                            .arg(Relatorio, execucao.Pdf));
            return false;
        }
        Desenho(pdf, p);
    }
    mostrar(execucao);
    return true;
}

bool TDMImpressao::ExecutarRelatorioTexto(const QString& Relatorio, const QSizeF& Pagina,
                                          const std::function<void(TPdfTexto& Pdf)>& Desenho)
{
    const TExecucao execucao = novaExecucao(Relatorio);
    TPdfTexto pdf(Pagina, Relatorio);
    Desenho(pdf);
    if (!pdf.Gravar(execucao.Pdf)) {
        AvisarSaida(QStringLiteral("Nada foi gravado: o relatório %1 não pôde ser escrito em %2.")
                        .arg(Relatorio, execucao.Pdf));
        return false;
    }
    mostrar(execucao);
    return true;
}

// Pintar must leave a finished PDF at the run's path when it returns; Linhas and Completar are
// called after it, in that order. An exception from any of them reaches the caller before the run
// is recorded or shown.
void TDMImpressao::Executar(const QString& Arquivo, const QStringList& Nomes, const QStringList& Valores,
                            const std::function<void(const TExecucao&, const QString& Logo)>& Pintar,
                            const std::function<int()>& Linhas, const std::function<void(TExecucao&)>& Completar)
{
    TExecucao execucao;
    execucao.Projeto = Arquivo;
    execucao.ArquivoProjeto = QDir(PastaPrograma()).filePath(QStringLiteral("RAV/") + Arquivo);
    execucao.Parametros = ParametrosPadrao();
    // Taken before the caller's pairs are added: it marks where they start, and Desenhar lists
    // from this index on.
    execucao.QuantidadePadrao = int(execucao.Parametros.size());
    for (qsizetype i = 0; i < Nomes.size(); ++i)
        execucao.Parametros.append({Nomes[i], Valores.value(i)});

    // A logo that is configured but missing is said once; the print goes on without it.
    QString logo = AbrirConsultaValor(QStringLiteral(" select conf_arq_logo from conf where confempparcod =:0"),
                                      Sessao().Empresa)
                       .toString()
                       .trimmed();
    if (!logo.isEmpty() && !QFile::exists(logo)) {
        MostrarMensagem(QStringLiteral("O arquivo: ") + logo + QStringLiteral(" não foi encontrado."), tmAdvertencia);
        logo.clear();
    }

    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    execucao.Pdf = QDir(pasta).filePath(QStringLiteral("%1-%2.pdf")
                                            .arg(QFileInfo(Arquivo).completeBaseName(),
                                                 QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmsszzz"))));
    Pintar(execucao, logo);
    if (!QFile::exists(execucao.Pdf))
        throw std::runtime_error(
            ("O relatório " + Arquivo + " não pôde ser gravado em " + execucao.Pdf).toStdString());
    execucao.Linhas = Linhas();
    if (Completar)
        Completar(execucao);
    m_ultima = execucao;
    if (Visualizador)
        Visualizador(execucao.Pdf);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(execucao.Pdf));
    AvisarSaida(AvisoArquivoGravado(execucao.Pdf));
}

// Lays the listing out from top to bottom with `y` as the cursor: the local functions print at `y`
// and move it on, so the order of their calls is the order on the page. Without an open Dados the
// PDF ends after the parameters.
int TDMImpressao::Desenhar(const TExecucao& Execucao, TDataSet* Dados, TDataSet* Detalhe, const QString& Logo)
{
    QPdfWriter pdf(Execucao.Pdf);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(kResolucao);
    pdf.setTitle(QFileInfo(Execucao.Projeto).completeBaseName());
    QPainter p(&pdf);
    const int largura = pdf.width() - 2 * kMargem, altura = pdf.height() - 2 * kMargem;
    QFont fonte(QStringLiteral("Monospace"), 8);
    fonte.setStyleHint(QFont::TypeWriter);
    int y = kMargem, pagina = 0;

    auto linha = [&](const QString& texto, bool negrito = false) {
        fonte.setBold(negrito);
        p.setFont(fonte);
        const int h = QFontMetrics(fonte).height();
        p.drawText(QRect(kMargem, y, largura, h), Qt::AlignLeft | Qt::AlignVCenter, texto);
        y += h;
    };
    auto regua = [&] {
        p.drawLine(kMargem, y + 2, kMargem + largura, y + 2);
        y += 6;
    };
    // Runs for the first page and again for each new one, so it resets `y` itself. The page number
    // is padded with zeros: page 3 prints "0003".
    auto cabecalho = [&] {
        ++pagina;
        y = kMargem;
        if (!Logo.isEmpty()) {
            const QImage imagem(Logo);
            if (!imagem.isNull())
                p.drawImage(QRect(kMargem + largura - 90, y, 90, 45), imagem.scaled(90, 45, Qt::KeepAspectRatio));
        }
        linha(QFileInfo(Execucao.Projeto).completeBaseName().toUpper(), true);
        for (const char* nome : {"EmpDes", "EmpEndereco", "EmpFone", "EmpCNPJ", "EmpIE", "Data"})
            linha(Execucao.Parametro(QString::fromLatin1(nome)));
        linha(QStringLiteral("Pagina: ") + QStringLiteral("%1").arg(pagina, 4, 10, QLatin1Char('0')));
        regua();
    };

    cabecalho();
    // Only the caller's pairs, and only on the first page. One that replaced a standard name shows
    // in the header and once more here.
    for (qsizetype i = Execucao.QuantidadePadrao; i < Execucao.Parametros.size(); ++i)
        linha(Execucao.Parametros[i].first + QStringLiteral(": ") + Execucao.Parametros[i].second);
    regua();
    if (!Dados || !Dados->Active())
        return 0;

    // The columns that fit the page's width (the detail's after an indent), each as wide as its field's display width
    // (or its title); fields by their position, as a detail reopened for each row makes its fields again.
    struct TColuna {
        int campo;
        int caracteres;
    };
    // The font asked for is monospaced, so one letter's width serves to count columns in
    // characters.
    const int porCaractere = QFontMetrics(fonte).horizontalAdvance(QLatin1Char('M'));
    constexpr int kRecuo = 4;
    const auto colunasDe = [&](const TDataSet& d, int recuo) {
        QList<TColuna> colunas;
        int usados = recuo;
        for (int i = 0; i < d.FieldCount(); ++i) {
            const TField& f = d.Fields(i);
            if (!f.Visible())
                continue;
            // The display width is capped at 40 but a longer title is not, and 2 characters are
            // added. A title of 4 over a width of 60 gives 40 + 2 = 42; a title of 12 over a width
            // of 5 gives 14.
            const int n = qMax(int(f.DisplayLabel().size()), qMin(f.DisplayWidth(), 40)) + 2;
            // Stops at the first column that does not fit; later ones are left out even when
            // narrower.
            if ((usados + n) * porCaractere > largura)
                break;
            colunas.append({i, n});
            usados += n;
        }
        return colunas;
    };
    // Cuts to n - 1 and pads to n, so a blank always parts two columns: with n = 6, "ABCDEFG"
    // becomes "ABCDE ".
    auto texto = [](const QString& t, int n) { return t.left(n - 1).leftJustified(n, QLatin1Char(' ')); };
    auto titulosDe = [&](const TDataSet& d, const QList<TColuna>& colunas, int recuo) {
        QString t(recuo, QLatin1Char(' '));
        for (const TColuna& c : colunas)
            t += texto(RemoverAcentos(d.Fields(c.campo).DisplayLabel()).toUpper(), c.caracteres);
        linha(t, true);
    };
    auto linhaDe = [&](const TDataSet& d, const QList<TColuna>& colunas, int recuo) {
        QString t(recuo, QLatin1Char(' '));
        for (const TColuna& c : colunas)
            t += texto(d.Fields(c.campo).DisplayText(), c.caracteres);
        return t;
    };
    const QList<TColuna> colunas = colunasDe(*Dados, 0);
    // Has to be called before a row is printed, because linha itself does not look at the foot of
    // the page.
    const auto novaPaginaSeCheia = [&] {
        if (y + QFontMetrics(fonte).height() > kMargem + altura) {
            pdf.newPage();
            cabecalho();
            titulosDe(*Dados, colunas, 0);
        }
    };
    titulosDe(*Dados, colunas, 0);
    TControlesDesligados desligados(*Dados);
    int registros = 0, detalhes = 0;
    for (Dados->First(); !Dados->Eof(); Dados->Next()) {
        novaPaginaSeCheia();
        linha(linhaDe(*Dados, colunas, 0));
        ++registros;
        // The detail follows the row just printed.
        if (!Detalhe || !Detalhe->Active() || Detalhe->IsEmpty())
            continue;
        // Worked out again for each row of Dados, since the kept positions hold only for the
        // fields the detail has now.
        const QList<TColuna> colunasDetalhe = colunasDe(*Detalhe, kRecuo);
        novaPaginaSeCheia();
        titulosDe(*Detalhe, colunasDetalhe, kRecuo);
        for (Detalhe->First(); !Detalhe->Eof(); Detalhe->Next()) {
            novaPaginaSeCheia();
            linha(linhaDe(*Detalhe, colunasDetalhe, kRecuo));
            ++detalhes;
        }
        Detalhe->First();
    }
    // The loop stopped past the last row; this puts Dados back on its first one.
    Dados->First();
    regua();
    linha(QStringLiteral("Total de registros: ") + QString::number(registros), true);
    regua();
    return detalhes;
}

} // namespace tavoren
