/*
 * Builds the two cash flow sheets as one SQL statement each, with the days or months turned into
 * columns, and paints them in pairs of grids. Both statements come from one template that receives
 * the source rows, the date of the opening balance and the number of columns. The constructor
 * builds the widgets, fixes the server's date in m_hoje, wires each pair of grids to its query and
 * then loads both sheets. That date drives the captions, the highlighted column and the query
 * parameters, so it has to be set before any of them.
 */
#include "UnFluxoCaixa.h"

#include "framework/data/EventosConsulta.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"

#include <QPainter>
#include <QTabWidget>
#include <QTimer>

namespace tavoren {

namespace {

// `Fonte`: tipo, descricao, the column k and vl of the period's rows; `Saldo`: the date of the balance before it. Both
// name the day as :hoje, one parameter wherever it stands. The period's bounds truncate a timestamp, not a date: that
// is immutable, so they are constants in the plan, reach the view's branches and their indexes, and are not worked
// out again for every row (date_trunc of a date goes through the session's time zone).
TTrechoSQL SQLFluxoCaixa(const QString& Fonte, const QString& Saldo, int Colunas, const QDate& Hoje)
{
    // One filtered sum per column, named with two digits: k = 3 adds ", sum(v) filter (where k =
    // 3) as vl_03". The grids and the money declarations spell the fields the same way, so the
    // padding must agree in all three places.
    QString pivo;
    for (int k = 1; k <= Colunas; ++k)
        pivo += QStringLiteral(", sum(v) filter (where k = %1) as vl_%2").arg(k).arg(k, 2, 10, QLatin1Char('0'));
    // The left join from generate_series keeps columns without movement, and coalesce lets the
    // running sums pass over them. With a prior balance of 100 and a first column of 50 in and 20
    // out, op and op_acum are 30: it opens at 100 + 30 - 30 = 100 and accumulates 130. An empty
    // second column has a null op and op_acum still 30, so it opens and closes at 130. inad_coluna
    // has no else branch, so the first accumulated overdue cell is empty, not zero, when nothing
    // is overdue there. The two-argument arg() fills %1 and %2 together; the next calls take %3
    // and %4 in that order.
    const QString texto =
        QStringLiteral(
            "with grupo as (select tipo, descricao, k, sum(vl) as vl from (%1) fonte group by tipo, descricao, k), "
            "colunas as (select k, sum(case when tipo = 'ENTRADA' then vl else 0 end) as ent, "
            "  sum(case when tipo not in ('ENTRADA', 'ENTRADA_INADIMPLENTE') then vl else 0 end) as sai, "
            "  sum(case when tipo = 'ENTRADA_INADIMPLENTE' then vl else 0 end) as inad, "
            "  sum(case when tipo = 'ENTRADA_INADIMPLENTE' then vl end) as inad_coluna "
            "  from grupo group by k), "
            "saldo as (select sum(fretsaldovlsaldo) as vl from f_retornar_saldo_anterior(%2)), "
            "serie as (select s.k, c.ent, c.sai, c.inad, c.inad_coluna, c.ent - c.sai as op, "
            "  sum(coalesce(c.ent - c.sai, 0)) over w as op_acum, sum(coalesce(c.inad, 0)) over w as inad_acum "
            "  from generate_series(1, %3) as s(k) left join colunas c on c.k = s.k window w as (order by s.k)), "
            "linhas as ("
            "  select case when tipo = 'ENTRADA' then 2 else 4 end as ordem, cast(tipo as varchar(30)) as tipo, "
            "         cast(descricao as varchar(254)) as descricao, k, vl as v "
            "    from grupo where tipo <> 'ENTRADA_INADIMPLENTE' "
            "  union all "
            "  select r.ordem, cast(r.tipo as varchar(30)), cast(r.descricao as varchar(254)), s.k, r.v "
            "    from serie s cross join saldo cross join lateral (values "
            "      (1, 'SALDO_INICIAL', 'SALDO INICIAL', saldo.vl + s.op_acum - coalesce(s.op, 0)), "
            "      (3, 'TOTAL_ENTRADA', 'TOTAL DAS ENTRADAS', s.ent), "
            "      (5, 'TOTAL_SAIDA', 'TOTAL DAS SAIDAS', s.sai), "
            "      (6, 'SALDO_OPERACIONAL', 'SALDO OPERACIONAL (E-S)', s.op), "
            "      (7, 'SALDO_ACUMULADO', 'SALDO ACUMULADO (SALDO+E-S)', saldo.vl + s.op_acum), "
            "      (8, 'TOTAL_INADIMPLENTE', 'INADIMPLENTES', s.inad), "
            "      (9, 'ACUMULADO_INADIMPLENTE', 'ACUMULADO INADIMPLENTE', "
            "          case when s.k = 1 then s.inad_coluna else s.inad_acum end)"
            "    ) as r(ordem, tipo, descricao, v)) "
            "select ordem, tipo, descricao%4 from linhas group by ordem, tipo, descricao "
            "order by ordem,tipo,descricao desc")
            .arg(Fonte, Saldo)
            .arg(Colunas)
            .arg(pivo);
    return TTrechoSQL(texto, {Hoje});
}

// What a row of the sheets looks like, by its kind.
struct TAparencia {
    QColor Fundo, Texto;
    bool Negrito = false;
    bool Realce = false; // today's column on sky blue
};

// Unlisted kinds fall through to the last line: these are the detail rows, entries and exits by
// description, and they alone set Realce. A new kind of total row needs its own branch here, or it
// is painted as a detail.
TAparencia AparenciaLinha(const QString& tipo)
{
    const QColor verde(0, 128, 0), verdeClaro(187, 238, 187), vermelhoClaro(255, 187, 187);
    if (tipo == QLatin1String("SALDO_INICIAL") || tipo == QLatin1String("SALDO_ACUMULADO"))
        return {verde, Qt::white, true};
    if (tipo == QLatin1String("TOTAL_ENTRADA") || tipo == QLatin1String("SALDO_OPERACIONAL"))
        return {verdeClaro, Qt::black};
    if (tipo == QLatin1String("TOTAL_SAIDA") || tipo == QLatin1String("TOTAL_INADIMPLENTE"))
        return {vermelhoClaro, Qt::black};
    if (tipo == QLatin1String("ACUMULADO_INADIMPLENTE"))
        return {vermelhoClaro, Qt::black, true};
    return {QColor(255, 255, 225), Qt::black, false, true};
}

} // namespace

TTrechoSQL SQLFluxoCaixaDiario(const QDate& Hoje)
{
    // The range runs from the first day of the month to the first day plus one month less one day:
    // any day in February of a leap year gives 1 to 29 February. The sheet has 31 columns in every
    // month; in a shorter one the surplus columns have no source rows, so their totals stay empty
    // while the balances repeat the last day's.
    return SQLFluxoCaixa(QStringLiteral("select tipo, descricao, cast(date_part('day', dt) as integer) as k, vl "
                                        "from sd.vw_fluxo_caixa "
                                        "where dt between cast(date_trunc('month', cast(:hoje as timestamp)) as date) "
                                        "and cast(date_trunc('month', cast(:hoje as timestamp)) "
                                        "+ interval '1 month - 1 day' as date)"),
                         QStringLiteral("cast(date_trunc('month', cast(:hoje as timestamp)) as date)"), 31, Hoje);
}

TTrechoSQL SQLFluxoCaixaMensal(const QDate& Hoje)
{
    // Here k is the month number, the range is 1 January to 31 December of Hoje's year, and the
    // opening balance is asked for at 1 January.
    return SQLFluxoCaixa(QStringLiteral("select tipo, descricao, cast(date_part('month', dt) as integer) as k, vl "
                                        "from sd.vw_fluxo_caixa "
                                        "where dt between cast(date_trunc('year', cast(:hoje as timestamp)) as date) "
                                        "and cast(date_trunc('year', cast(:hoje as timestamp)) "
                                        "+ interval '1 year - 1 day' as date)"),
                         QStringLiteral("cast(date_trunc('year', cast(:hoje as timestamp)) as date)"), 12, Hoje);
}

TFormFluxoCaixa::TFormFluxoCaixa(QWidget* parent)
    : TFormBase(parent), DsDiaria(&QDiaria, false), DsMensal(&QMensal, false)
{
    QDiaria.Name = QStringLiteral("QDiaria");
    QMensal.Name = QStringLiteral("QMensal");
    QStringList dinheiro;
    // The same vl_01 to vl_31 that the statement produces; the monthly query takes the first
    // twelve names of the list.
    for (int k = 1; k <= 31; ++k)
        dinheiro << QStringLiteral("vl_%1").arg(k, 2, 10, QLatin1Char('0'));
    QDiaria.DeclararDinheiro(dinheiro);
    QMensal.DeclararDinheiro(dinheiro.mid(0, 12));
    // Construir fills the widget pointers named by Em() in the declaration, so PageControl1 and
    // the four grids can't be used before this call. The keys "diaria" and "mensal" are the ones
    // the grids name there.
    Componentes.Construir(AreaCliente(), DeclaracaoFormFluxoCaixa(), {{"diaria", &DsDiaria}, {"mensal", &DsMensal}});
    PageControl1->setCurrentIndex(0);

    // Read once per window: a later "Selecionar" reloads the rows for this same day, which keeps
    // the data in step with the captions and the highlight set below.
    m_hoje = ObterDataHoraServidor().date();
    PageControl1->setTabText(0, QStringLiteral("Diário - Mês de ") + ObterNomeMes(m_hoje.month()) +
                                    QStringLiteral(" de ") + QString::number(m_hoje.year()));
    PageControl1->setTabText(1, QStringLiteral("Mensal - Ano de ") + QString::number(m_hoje.year()));
    // Grid columns count from zero and days from one, so day 15 is column 14. The same holds for
    // months and for the index given to ligarGrades.
    DBGridDias->Columns(m_hoje.day() - 1)->SetTitleCaption(QString::number(m_hoje.day()) + QStringLiteral(" (hoje)"));
    DBGridMeses->Columns(m_hoje.month() - 1)->SetTitleCaption(ObterNomeMes(m_hoje.month()) + QStringLiteral("(hoje)"));
    ligarGrades(DBGridDescricaoDias, DBGridDias, QDiaria, m_hoje.day() - 1);
    ligarGrades(DBGridDescricaoMeses, DBGridMeses, QMensal, m_hoje.month() - 1);
    bbSelClick();
}

// Descriptions and values are two grids over one query, so a row number means the same record in
// both. The paint handler keeps a reference to the query, which must therefore outlive the grids'
// painting; here it is a member of the form.
void TFormFluxoCaixa::ligarGrades(TDBGrid* descricao, TDBGrid* valores, TQuery& consulta, int colunaAtual)
{
    for (TDBGrid* g : {descricao, valores}) {
        g->SetReadOnly(true);
        const bool grade = g == valores;
        g->OnDrawColumnCell = [&consulta, descricao, valores, grade, colunaAtual](
                                  TDBGrid& grid, QPainter& p, const QRect& r, int linha, int coluna, TColumn& c,
                                  bool selecionada) {
            // The kind is read by row number and not from the current record, because painting
            // goes through many rows while the query stays on one.
            const TAparencia a =
                AparenciaLinha(consulta.RecordValue(linha, consulta[u"tipo"].Index()).toString().trimmed());
            QColor fundo = a.Fundo;
            if (a.Realce && grade && coluna == colunaAtual)
                fundo = QColor(166, 202, 240);
            // Focus in either grid counts for both, so the selected row shows as one bar across
            // the pair. With focus elsewhere the row goes back to the colours of its kind.
            const bool focada = descricao->hasFocus() || valores->hasFocus();
            p.fillRect(r, selecionada && focada ? grid.palette().highlight().color() : fundo);
            QFont f = p.font();
            f.setBold(a.Negrito);
            p.setFont(f);
            p.setPen(selecionada && focada ? QColor(Qt::white) : a.Texto);
            // A column without a field still gets its background, painted above, but no text.
            if (!c.Field())
                return;
            const bool numero = c.Field()->IsNumeric();
            // Taking the model's display text keeps the number formatted as the grid would show
            // it.
            const QString texto = grid.model()->index(linha, c.Index()).data(Qt::DisplayRole).toString();
            // Bold digits are wider: one point further left per character.
            const int recuo = 2 + (numero && a.Negrito ? int(texto.size()) : 0);
            // For example, a bold "1.234,56" has 8 characters and is inset by 2 + 8 = 10, a normal
            // one by 2.
            p.drawText(numero ? r.adjusted(2, 0, -recuo, 0) : r.adjusted(2, 0, -2, 0),
                       (numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, texto);
        };
    }
    // The right arrow crosses from the descriptions to the values and advances one column,
    // stopping at the last: in the daily sheet index 30 stays 30. The left arrow is swallowed, as
    // there is nothing to the left.
    TEventosControle::De(descricao)->OnKeyDown = [valores](QWidget*, int& tecla, Qt::KeyboardModifiers) {
        if (tecla == Qt::Key_Right) {
            tecla = 0;
            valores->setFocus();
            valores->SetSelectedIndex(qMin(valores->SelectedIndex() + 1, valores->ColumnCount() - 1));
        } else if (tecla == Qt::Key_Left) {
            tecla = 0;
        }
    };
}

void TFormFluxoCaixa::bbSelClick()
{
    ReabrirDataSet(QDiaria, SQLFluxoCaixaDiario(m_hoje));
    ReabrirDataSet(QMensal, SQLFluxoCaixaMensal(m_hoje));
    // Today's column in sight, once the grids show the new rows.
    QTimer::singleShot(0, this, [this] {
        // Row 0 can be relied on because the opening balance row is always returned. The timer has
        // the form as its context, so the call is dropped if the window is destroyed first.
        DBGridDias->scrollTo(DBGridDias->model()->index(0, m_hoje.day() - 1), QAbstractItemView::PositionAtCenter);
        DBGridMeses->scrollTo(DBGridMeses->model()->index(0, m_hoje.month() - 1), QAbstractItemView::PositionAtCenter);
    });
}

// The visible tab decides which query is exported; index 0 is the daily page because it is
// declared first. The time in the file name is written without colons, which Windows does not
// accept in file names.
void TFormFluxoCaixa::tbExportarClick()
{
    const QString momento = ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss"));
    if (PageControl1->currentIndex() == 0)
        MostrarExportacaoArquivo(QDiaria, ObterPastaDesktop() + QStringLiteral("\\Fluxo de Caixa Diário ") + momento);
    else
        MostrarExportacaoArquivo(QMensal, ObterPastaDesktop() + QStringLiteral("\\Fluxo de Caixa Mensal ") + momento);
}

void TFormFluxoCaixa::tbSairClick() { close(); }

} // namespace tavoren
