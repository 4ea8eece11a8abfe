/*
 * Prints or exports the rows of a listing. Printing goes from tbImprimirClick, which makes sure
 * there is a query, to DMImpressao, which is given RvSysListagemPrint as the drawing step; that
 * method walks Query1 from first to last row and then puts its cursor back. Column widths are
 * measured once, under the first header, and reused for the rows and the later pages.
 */
#include "UnFormImpr.h"

#include "PaginaRelatorio.h"
#include "UnDMImpressao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/widgets/EventosMensagem.h"

#include <QAbstractButton>
#include <QDir>
#include <QVBoxLayout>

namespace tavoren {

namespace {

// Where the listing's columns stop: the first one past it is the last printed.
constexpr double kLimiteColunas = 15.0;
constexpr double kMargem = 0.3, kDireita = 20.0;
// Lines a page holds, counted from its header (whose 4 lines leave 66 for the rows).
constexpr int kLinhasPagina = 70;

} // namespace

TFormImpr::TFormImpr(QWidget* parent) : TFormListagemImpressao(parent)
{
    auto* barra = new QWidget(AreaCliente());
    Layout->insertWidget(0, barra);
    Componentes.Construir(barra, DeclaracaoFormImpr());
    RichEdit1->setEnabled(false);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TFormImpr::tbImprimirClick()
{
    if (!Query1()) {
        MostrarMensagem(QStringLiteral("Nada foi impresso: a listagem não tem registros."), tmInformacao);
        return;
    }
    DMImpressao().ExecutarRelatorioA4(QStringLiteral("Listagem"),
                                      [this](QPdfWriter& Pdf, QPainter& Pintor) { RvSysListagemPrint(Pdf, Pintor); });
}

void TFormImpr::tbExportarClick()
{
    if (!Query1())
        return;
    // The time is written without colons because Windows does not accept them in file names.
    const QString nome = QDir(ObterPastaDesktop())
                             .filePath(QStringLiteral("Carteira ")
                                       + ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
    MostrarExportacaoArquivo(*Query1(), nome);
}

void TFormImpr::ToolButton3Click() { close(); }

// Needs Query1 to be set, which tbImprimirClick checks before printing. y is the position on the
// page in centimetres and linhas the lines counted on it; proximaLinha moves both together.
void TFormImpr::RvSysListagemPrint(QPdfWriter& Pdf, QPainter& Pintor)
{
    TPaginaRelatorio pagina(Pdf, Pintor, 0);
    TQuery& q = *Query1();
    const QString local = LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy"));
    QList<int> caracteres;
    QList<double> larguras;
    int paginas = 0, linhas = 0, registros = 0;
    double y = 0;
    const auto proximaLinha = [&](int n = 1) {
        y += n * pagina.AlturaLinhaCm();
        linhas += n;
    };
    const auto cabecalho = [&] {
        ++paginas;
        y = 0.5;
        linhas = 0;
        pagina.FonteCm(10, true);
        pagina.TextoCm(kMargem, y, TituloListagem.leftJustified(80));
        pagina.FonteCm(10, false);
        pagina.TextoCm(kDireita - pagina.LarguraCm(local), y, local);
        // Moves y without counting a line. The rest of the header adds 1 + 1 + 2 = 4 to linhas, so
        // 70 - 4 = 66 rows fit.
        y += pagina.AlturaLinhaCm();
        const QString numero = QStringLiteral("Pagina: %1").arg(paginas, 4, 10, QLatin1Char('0'));
        // "Pagina: 0001" has 12 characters, so it starts at 30 - 12 = 18 cm.
        pagina.TextoCm(30.0 - numero.size(), y, numero);
        proximaLinha();
        pagina.TracoCm(kMargem, kDireita, y);
        proximaLinha();
        pagina.FonteCm(10, true);
        // Empty on the first page: that pass fixes how many columns there are and how wide, and
        // later headers reuse the result so that the columns line up.
        const bool medir = caracteres.isEmpty();
        double x = kMargem;
        for (int i = 0; i < q.FieldCount() && (medir || i < caracteres.size()); ++i) {
            const QString rotulo = q.Fields(i).DisplayLabel();
            if (medir) {
                caracteres << q.Fields(i).DisplayWidth() + 2;
                larguras << pagina.LarguraCm(rotulo.leftJustified(caracteres[i], QLatin1Char(' '), true));
            }
            pagina.TextoCm(x, y, RemoverAcentos(rotulo).toUpper().leftJustified(caracteres[i], QLatin1Char(' '), true));
            x += larguras[i] + 2;
            // Tested after drawing, so the column that crosses the limit is still printed. With
            // widths of 6, 5 and 4 cm, x goes 0.3, 8.3, 15.3: the second column is the last and
            // the third is left out.
            if (medir && x > kLimiteColunas)
                break;
        }
        pagina.FonteCm(10, false);
        proximaLinha(2);
    };

    TControlesDesligados desligados(q);
    // The loop moves the query's cursor; the bookmark lets the end of the method return to the row
    // that was current.
    const TBookmark marca = q.GetBookmark();
    cabecalho();
    pagina.FonteCm(8, false);
    for (q.First(); !q.Eof(); q.Next()) {
        // Tested before a row is drawn, so 66 rows stay on one page and the 67th opens the second.
        // The closing total is not tested and goes right below the last row.
        if (linhas >= kLinhasPagina) {
            pagina.TracoCm(kMargem, kDireita, y);
            pagina.NovaPagina();
            cabecalho();
            pagina.FonteCm(8, false);
        }
        double x = kMargem;
        for (int i = 0; i < caracteres.size(); ++i) {
            pagina.TextoCm(x, y, q.Fields(i).AsString().leftJustified(caracteres[i], QLatin1Char(' '), true));
            x += larguras[i] + 2;
        }
        proximaLinha();
        ++registros;
    }
    pagina.TracoCm(kMargem, kDireita, y);
    proximaLinha();
    pagina.FonteCm(8, true);
    pagina.TextoCm(kMargem, y, QStringLiteral("Total de registros: %1").arg(registros));
    pagina.FonteCm(8, false);
    proximaLinha();
    pagina.TracoCm(kMargem, kDireita, y);
    if (q.BookmarkValid(marca))
        q.GotoBookmark(marca);
}

void InstalarTelaListagemImpressao()
{
    DefinirFabricaListagemImpressao([] { return std::make_unique<TFormImpr>(); });
}

} // namespace tavoren
