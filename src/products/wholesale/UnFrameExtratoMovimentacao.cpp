/*
 * Shows the stock movements of one product in the session's company over a period, with opening
 * balance, entries, exits and closing balance. The constructor builds the components from their
 * declaration and sets both dates to today, but runs no query. The search button opens the query
 * with CodigoProduto, which this code only reads, and works out the four totals from the rows it
 * got. The print button does not use those rows: it hands the same product, company and dates to
 * the print manager, so it reflects the dates on screen even when no search was made with them.
 */
#include "UnFrameExtratoMovimentacao.h"

#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"

#include <QDateEdit>
#include <QLabel>

#include <stdexcept>

namespace tavoren {

// Declared here by hand for the constructor's use; the definition must keep this signature and
// stay in namespace tavoren, outside the unnamed namespace below, or the link fails.
const TDeclaracaoTela& DeclaracaoFrameExtratoMovimentacao();

namespace {

// The period is bound as timestamps, from the start day's midnight to the midnight after the end day, so the index
// on (product, company, time) serves it and the last second of the end day is in.
const char* const kExtrato =
    "select estmvcod, procod, prodes, estmvuvedes, estmvuveun, estmvuvemult, estmvcadhorario, "
    "       estmvestqtde as qtdeantesmov, estmvestqtde, estmvnatcod, "
    "       cast(case when estmvnatcod = 'S' then 'Saiu' else 'Entrou' end as varchar(10)) as natureza, "
    "       estmvuvemult * estmvqtde as qtdemov, "
    "       case when estmvnatcod = 'E' then estmvestqtde + estmvqtde * estmvuvemult "
    "            else estmvestqtde - estmvqtde * estmvuvemult end as qtdedepoismov, "
    "       cast(estmvhistorico as varchar(120)) as estmvhistorico, estmvdoccod, fun.parfan, estmvesp, "
    "       opnfcod, opnfdes, estmvrotina, "
    "       cast(case "
    "         when trim(estmvhistorico) in ('LANCAMENTO DE DEVOLUÇÃO PARA FORNECEDOR', "
    "                                       'LANCAMENTO ENTRADA DE MERCADORIA', "
    "                                       'ENTRADA - IMPORTACAO DE MERCADORIA') "
    "           then 'NF: ' || estmvdoccod "
    "         when trim(estmvhistorico) in ('FATURAMENTO PEDIDO DE VENDA', 'CANCELAMENTO DE NOTAFISCAL', "
    "                                       'EXCLUSÃO DE ENTRADA DE MERCADORIA', "
    "                                       'LANCAMENTO DE DEVOLUÇÃO DE CLIENTE SEM DOC CLIENTE') "
    "           then 'NF: ' || coalesce(cast(nfnum as text), '') "
    "         when trim(estmvhistorico) = 'LANCAMENTO DE CONTAGEM DE ESTOQUE' and estmvdoccod > 0 "
    "           then 'Inventário: ' || estmvdoccod "
    "         else '' end as varchar(40)) as doccod "
    "from estmv "
    "     join pro on procod = estmvprocod "
    "     join par fun on fun.parcod = estmvcadusuparcod "
    "     left join opnf on opnfcod = estmvopnfcod "
    "     left join nf on nfcod = estmvdoccod "
    "where estmvprocod = :0 and estmvempparcod = :1 and estmvesp in ('G', 'GC') "
    "  and estmvcadhorario >= :2 and estmvcadhorario < :3 "
    "order by estmvcod";

// Text of a balance for the labels: grouped thousands and always two decimals, so zero shows both
// decimals instead of an empty text.
QString Valor(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}

} // namespace

// DsEstMv receives the address of QueryEstMv. Members are initialised in the order the class
// declares them, not the order of this list, so keep the query declared before its source.
TFrameFormProConsultaExtratoMovimentacao::TFrameFormProConsultaExtratoMovimentacao(QWidget* parent)
    : QFrame(parent), QueryEstMv(kExtrato), DsEstMv(&QueryEstMv, false)
{
    setObjectName(QStringLiteral("FrameFormProConsultaExtratoMovimentacao"));
    QueryEstMv.Name = QStringLiteral("QueryEstMv");
    // Must come before the lines below: it creates the date edits and the grid they use. The key
    // "estmv" has to match the source name used in the declaration.
    Componentes.Construir(this, DeclaracaoFrameExtratoMovimentacao(), {{"estmv", &DsEstMv}});
    // Read once, so both dates agree even if midnight passes between the two calls.
    const QDate hoje = QDate::currentDate();
    DTPEstIni->setDate(hoje);
    DTPEstFim->setDate(hoje);
    // Movements out in red.
    auto* grade = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridDocAb"));
    // Takes over the painting of the cells, so it has to call DefaultDrawColumnCell itself or they
    // would stay blank.
    grade->OnDrawColumnCell = [this](TDBGrid& g, QPainter& canvas, const QRect& rect, int linha, int,
                                     TColumn& coluna, bool selecionada) {
        // Read by row number and not from the current record, since one repaint covers many rows.
        const bool saida = QueryEstMv.RecordValue(linha, QueryEstMv[u"estmvnatcod"].Index()).toString()
                           == QLatin1String("S");
        g.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada, saida ? QColor(Qt::red) : QColor());
    };
}

// Everything runs inside one try, and the labels are written only after the last row is summed, so
// a failed search leaves the earlier totals in place.
void TFrameFormProConsultaExtratoMovimentacao::bbSelAbClick()
{
    try {
        // Zero or less means no product chosen. Throwing sends the text to the same message box as
        // a database error and skips the query.
        if (CodigoProduto <= 0)
            throw std::runtime_error("Selecione o produto no botão 'Buscar'. ");
        const QDateTime de(DTPEstIni->date(), QTime(0, 0));
        // The end is exclusive: for 01/03 to 31/03 the bounds are 01/03 00:00 and 01/04 00:00. An
        // end date before the start gives an empty result, not an error.
        const QDateTime ate(DTPEstFim->date().addDays(1), QTime(0, 0));
        // The values go to :0 to :3 by position; product and company are both codes, so swapping
        // them would raise no error and only return wrong rows.
        QueryEstMv.Open(QVariantList{CodigoProduto, Sessao().Empresa, de, ate});
        // The rows are all read: the balances come from them.
        const int natureza = QueryEstMv[u"estmvnatcod"].Index();
        // qtdemov is already multiplied by the packaging: 2 boxes of 12 count as 24.
        const int quantidade = QueryEstMv[u"qtdemov"].Index();
        // With no movement in the period all of these stay at zero, and so do the labels.
        double inicial = 0, entrada = 0, saida = 0;
        for (int linha = 0; linha < QueryEstMv.RecordCount(); ++linha) {
            // The opening balance is the stock before the first movement, which holds only because
            // the query sorts by estmvcod.
            if (linha == 0)
                inicial = QueryEstMv.RecordValue(0, QueryEstMv[u"qtdeantesmov"].Index()).toDouble();
            const QString nat = QueryEstMv.RecordValue(linha, natureza).toString();
            const double q = QueryEstMv.RecordValue(linha, quantidade).toDouble();
            if (nat == QLatin1String("E"))
                entrada += q;
            else if (nat == QLatin1String("S"))
                saida += q;
        }
        lbSaldoInicial->setText(QStringLiteral("Saldo inicial: ") + Valor(inicial));
        lbEntrada->setText(QStringLiteral("Entrada: ") + Valor(entrada));
        lbSaida->setText(QStringLiteral("Saída: ") + Valor(saida));
        // Calculated from the sums, not read from the last row: 100 at the start, 24 in and 30 out
        // give 94.
        lbSaldoFinal->setText(QStringLiteral("Saldo: ") + Valor(inicial + entrada - saida));
    } catch (const std::exception& e) {
        // what() returns bytes, and the text thrown above has accents, hence the decoding as
        // UTF-8.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// Sends the end date as the user sees it; the extra day added for the search's upper bound is not
// applied here.
void TFrameFormProConsultaExtratoMovimentacao::bbImprExtProClick()
{
    // Capital MM is the month; in Qt formats mm would give minutes.
    const QString f = QStringLiteral("dd/MM/yyyy");
    // Each arg call fills the lowest markers left, so the order matters: company, then both dates
    // in one call, then product. Company 1 and product 25 give P_EMP=1 and P_PRO=25, with the
    // dates between them.
    MostrarGerenciadorImpressao(QStringLiteral("EXTRATO_PRODUTO"),
                                QStringLiteral("P_EMP=%1&P_DTDE=%2&P_DTATE=%3&P_PRO=%4")
                                    .arg(Sessao().Empresa)
                                    .arg(DTPEstIni->date().toString(f), DTPEstFim->date().toString(f))
                                    .arg(CodigoProduto));
}

} // namespace tavoren
