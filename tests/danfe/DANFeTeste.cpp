/*
 * Builds authorised invoices for the tests and reads back PDFs by running external command-line
 * programs. The PDF helpers pass their arguments to Executar, which finds the program, waits for
 * it and returns its standard output for them to parse. Failures are recorded as non-fatal gtest
 * failures, so a helper still returns a value and the calling test carries on. Nothing is kept
 * between calls, so the helpers can be used in any order once the PDF exists.
 */
#include "DANFeTeste.h"
#include "tests/support/CapturaPdf.h"

#include "dfe/DFeUtil.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavoren::nfe::teste {

void Adicionar(TVUVuNFe& componente, std::initializer_list<TNFe> notas)
{
    for (const TNFe& nota : notas)
        componente.NotasFiscais().Add().NFe = nota;
}

TNFe NotaAutorizada(int numero)
{
    // The Id and the protocol's chNFe both come from ChaveTeste(55, numero), so they name the same
    // invoice; change numero or the model in all places together.
    TNFe nfe = NFeCompleta(55);
    nfe.Ide.nNF = numero;
    nfe.Ide.tpAmb = taProducao;
    nfe.infNFe.Id = QStringLiteral("NFe") + ChaveTeste(55, numero);
    nfe.procNFe.tpAmb = taProducao;
    nfe.procNFe.chNFe = ChaveTeste(55, numero);
    nfe.procNFe.cStat = 100;
    nfe.procNFe.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
    nfe.procNFe.nProt = QStringLiteral("135240000012345");
    nfe.procNFe.dhRecbto = QDateTime(QDate(2024, 3, 5), QTime(10, 25, 7));
    return nfe;
}

// Tops the invoice up to quantidade items and never removes any. With one item present and
// quantidade 3, it adds ITEM 002 and ITEM 003.
void ComItens(TNFe& nfe, int quantidade)
{
    for (int i = int(nfe.Det.Count()) + 1; i <= quantidade; ++i)
        AdicionarItem(nfe, QStringLiteral("ITEM %1").arg(i, 3, 10, QLatin1Char('0')), 1, 2.5);
}

QString Executar(const QString& programa, const QStringList& argumentos)
{
    const QString caminho = QStandardPaths::findExecutable(programa);
    if (caminho.isEmpty()) {
        ADD_FAILURE() << programa.toStdString() << " not found (scripts/install-deps installs it)";
        return {};
    }
    QProcess p;
    p.start(caminho, argumentos);
    // Also false when the program could not start. The second wait lets the killed process end
    // before QProcess is destroyed.
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << programa.toStdString() << " did not finish";
        return {};
    }
    // Output is returned even after a bad exit code, so callers may parse partial text.
    const QString saida = QString::fromUtf8(p.readAllStandardOutput());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        ADD_FAILURE() << programa.toStdString() << " failed: " << p.readAllStandardError().toStdString();
    return saida;
}

QString TextoPDF(const QString& arquivo, int pagina)
{
    QStringList argumentos;
    // Zero or a negative page leaves out the range, which extracts the whole document.
    if (pagina > 0)
        argumentos << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l")
                   << QString::number(pagina);
    argumentos << QStringLiteral("-enc") << QStringLiteral("UTF-8") << arquivo << QStringLiteral("-");
    return Executar(QStringLiteral("pdftotext"), argumentos);
}

QString InfoPDF(const QString& arquivo, const QString& campo)
{
    const QString info =
        Executar(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), arquivo});
    // The colon keeps a field from matching a longer name that starts the same way. A missing
    // field gives an empty string, which PaginasPDF turns into 0.
    for (const QString& linha : info.split(QLatin1Char('\n')))
        if (linha.startsWith(campo + QLatin1Char(':')))
            return linha.mid(campo.size() + 1).trimmed();
    return {};
}

int PaginasPDF(const QString& arquivo)
{
    return InfoPDF(arquivo, QStringLiteral("Pages")).toInt();
}

QPointF PosicaoPalavra(const QString& arquivo, const QString& palavra, int pagina)
{
    const QString html = Executar(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(pagina),
                                   QStringLiteral("-l"), QString::number(pagina), arquivo, QStringLiteral("-")});
    const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>") +
                                QRegularExpression::escape(palavra) + QStringLiteral("</word>"));
    const QRegularExpressionMatch m = re.match(html);
    // First match on the page, in points from the top left; (-1, -1) means not found.
    return m.hasMatch() ? QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QPointF(-1, -1);
}

QStringList CodigosDeBarras(const QString& arquivo, int pagina, const QRectF& recorte)
{
    QTemporaryDir pasta;
    const QString base = pasta.filePath(QStringLiteral("pagina"));
    QStringList argumentos{QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(pagina),
                           QStringLiteral("-l"), QString::number(pagina)};
    if (!recorte.isEmpty()) {
        // PDF points are 1/72 inch and the image is 300 dpi, so 100 points become 417 pixels.
        const auto px = [](double pontos) { return QString::number(qRound(pontos * 300 / 72)); };
        argumentos << QStringLiteral("-x") << px(recorte.x()) << QStringLiteral("-y") << px(recorte.y())
                   << QStringLiteral("-W") << px(recorte.width()) << QStringLiteral("-H") << px(recorte.height());
    }
    // With -singlefile the image is named exactly base.png, without a page number, which the next
    // call relies on.
    Executar(QStringLiteral("pdftoppm"), argumentos << arquivo << base);
    // zbarimg exits non-zero when it finds no code, so a page without barcodes also records a test
    // failure.
    const QString saida = Executar(QStringLiteral("zbarimg"),
                                   {QStringLiteral("--quiet"), QStringLiteral("--raw"), base + QStringLiteral(".png")});
    return saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void CapturarPagina(const QString& arquivo, const QString& nome)
{
    tavoren::test::CapturarPaginaPdf(arquivo, nome);
}

} // namespace tavoren::nfe::teste
