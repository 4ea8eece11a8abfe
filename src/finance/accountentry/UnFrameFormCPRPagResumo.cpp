/*
 * Builds and shows a summary of open and settled titles for a period. A click on select reads the
 * filters into a TFiltroResumoTitulos, turns them into two statements over the same titles, opens
 * both, sets the grid's headings and redraws the chart with its totals line. The grid's rows sit
 * in a query shared through DMCPRRel, so a static pointer records which frame filled it last, and
 * the destructor consults it before closing. The chart's query belongs to the frame. Filters must
 * be validated before either query is touched.
 */
#include "UnFrameFormCPRPagResumo.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "reports/UnDMCPRRel.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <vector>

namespace tavoren {

namespace {

// The statuses counted as open. 'BA' is the settled status and has to stay out of this list, or a
// settled title would be keyed and summed as open. A title whose status is neither here nor 'BA'
// appears on no side.
const char* const kAbertos = "('AC','AN','CS','DD','DR','EP','LA','NE','PT','RE')";

// One column of a grouping's key: its name in the result, its expression over the title's date (%1) and whether
// the rows are ordered by it (the collection type's description is not).
struct TChave {
    const char* Nome;
    const char* Expressao;
    bool Ordena = true;
};

// Gives the key columns in the order in which they are selected, grouped and sorted. Month and day
// carry the columns above them, so that March of two different years makes two rows and not one.
std::vector<TChave> Chaves(TAgrupamentoResumo a)
{
    static const TChave ano{"Ano", "cast(date_part('year',%1) as integer)"};
    static const TChave mes{"Mes", "cast(date_part('month',%1) as integer)"};
    static const TChave dia{"dia", "cast(date_part('day',%1) as integer)"};
    switch (a) {
    // The description is in the key because the statement selects it beside the code; the code
    // alone decides the order.
    case TAgrupamentoResumo::TipoCobranca: return {{"tipoCob", "doctccod"}, {"tcdes", "tcdes", false}};
    case TAgrupamentoResumo::Dia: return {ano, mes, dia};
    case TAgrupamentoResumo::Mes: return {ano, mes};
    case TAgrupamentoResumo::Ano: return {ano};
    }
    // Reached just by a value outside the enum; lerFiltro clamps the combo's index to 0..3, so the
    // frame does not produce one.
    return {};
}

// The one test for "open", used by the filter, the grouping date, the sums and the chart's
// classes, so that these agree on every title.
const QString& Aberto()
{
    static const QString a = QStringLiteral("docsta in ") + QLatin1String(kAbertos);
    return a;
}

// The titles of one side: open and due in the period, or settled in it; of the direction, collection type and
// partner asked for.
TTrechoSQL Condicao(const TFiltroResumoTitulos& f, bool abertos)
{
    // The side chosen here also chooses the date column below: due date for open titles,
    // settlement date for settled ones.
    TTrechoSQL s(abertos ? Aberto() : QStringLiteral("docsta ='BA'"));
    s += f.Pagar ? QStringLiteral(" and doctipo in ('CPF','CPO','CPV') ")
                 : QStringLiteral(" and doctipo in ('CRC','CRO','CRV') ");
    // Each piece numbers its parameters from :0 for itself, so an absent filter leaves no gap in
    // the others.
    if (f.Cobranca)
        s += TTrechoSQL(QStringLiteral(" and tccod = :0"), {*f.Cobranca});
    if (f.Parceiro)
        s += TTrechoSQL(QStringLiteral(" and docdevparcod = :0"), {*f.Parceiro});
    // The period runs from midnight of the first day to 23:59:59 of the last: with 1 to 31 March,
    // a title settled on 31 March at 18:00 is counted.
    s += TTrechoSQL(QStringLiteral(" and %1 between :0 and :1").arg(abertos ? u"docdvenc" : u"docdbai"),
                    {QDateTime(f.Inicio, QTime(0, 0)), QDateTime(f.Fim, QTime(23, 59, 59))});
    return s;
}

// Both sides' titles in one pass over doc (a title is open or settled, never both): the summary's cost is that of
// reading the titles once.
TTrechoSQL Titulos(const TFiltroResumoTitulos& f)
{
    // Each side is wrapped in its own parentheses to keep its conditions together around the "or".
    // The join to tc is an inner one, so a title without a matching collection type is left out of
    // both statements.
    return QStringLiteral(" from doc join tc on tccod = doctccod where (") + Condicao(f, true) +
           QStringLiteral(") or (") + Condicao(f, false) + QStringLiteral(")");
}

const QLocale& Brasil()
{
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

QString Dinheiro(double v) { return FormatFloat(QString::fromLatin1(kFormatoDinheiro), v); }

// A code typed in a filter: none when empty; false when it is no number.
bool LerCodigo(const QLineEdit* e, std::optional<int>& codigo)
{
    // Blanks around the code are ignored, and the result is cleared first so that a code from an
    // earlier reading cannot survive an empty or refused text.
    const QString t = e->text().trimmed();
    codigo.reset();
    if (t.isEmpty())
        return true;
    // Refuses signs, which toInt would accept: "-5" and "+5" both stop here.
    for (QChar c : t)
        if (!c.isDigit())
            return false;
    bool ok = false;
    // Digits alone may still not fit: "99999999999" exceeds an int, ok turns false and the code is
    // refused, not cut.
    const int n = t.toInt(&ok);
    if (ok)
        codigo = n;
    return ok;
}

// The frame whose selection QRes holds: its frame closes it.
QPointer<QObject>& DonoResumo()
{
    // A QPointer turns null by itself when its frame is destroyed, so the comparison in the
    // destructor does not meet a dangling address.
    static QPointer<QObject> dono;
    return dono;
}

} // namespace

// Assembles the select, group and order lists from the same keys. By month this gives year and
// month expressions as Ano and Mes, grouped by those expressions and ordered by "Ano,Mes".
TTrechoSQL SQLResumoTitulos(const TFiltroResumoTitulos& f)
{
    // An open title is keyed by its due date, a settled one by its settlement date.
    const QString data = QStringLiteral("(case when ") + Aberto() + QStringLiteral(" then docdvenc else docdbai end)");
    QStringList saida, grupo, ordem;
    for (const TChave& c : Chaves(f.Agrupamento)) {
        const QString e = QString::fromLatin1(c.Expressao);
        // The collection type's columns have no %1, and QString::arg warns when it finds no place
        // for its argument.
        const QString expressao = e.contains(QLatin1String("%1")) ? e.arg(data) : e;
        saida << expressao + QStringLiteral(" as ") + QLatin1String(c.Nome);
        grupo << expressao;
        if (c.Ordena)
            ordem << QLatin1String(c.Nome);
    }
    // One pass fills both sums: a title adds to its own side and gives null to the other, and
    // coalesce turns a sum of nulls into 0. Open titles of 100 and 50 and a settled one of 80 with
    // docjurosb 5 and docdescb 3 give 150 and 82.
    saida << QStringLiteral("cast(coalesce(sum(case when ") + Aberto() +
                 QStringLiteral(" then docv end), 0) as numeric(14,4)) as valor_aberto")
          << QStringLiteral("cast(coalesce(sum(case when docsta = 'BA' then docv+docjurosb-docdescb end), 0) as "
                            "numeric(14,4)) as valor_recebido");
    return QStringLiteral("select ") + saida.join(u',') + Titulos(f) + QStringLiteral(" group by ") +
           grupo.join(u',') + QStringLiteral(" ORDER BY ") + ordem.join(u',');
}

// The inner select names each title's side and the outer one adds up per side. Ordering by that
// name puts ABERTOS before QUITADOS, on which mostrarGrafico relies when both come back.
TTrechoSQL SQLGraficoResumoTitulos(const TFiltroResumoTitulos& f)
{
    // Every title once, classed by its side: titles of two companies may share a code and their values, so no row
    // may be taken for another's double.
    return QStringLiteral(" select cast(docsta as varchar(254)) as docsta,sum(docv + docjurosb - docdescb) AS TOTAL "
                          "from (select doccod,docv,docjurosb,docdescb,(case when ") +
           Aberto() + QStringLiteral(" then 'ABERTOS' else 'QUITADOS' end) as docsta") + Titulos(f) +
           QStringLiteral(") as j group by docsta order by docsta ");
}

// Construir fills the widget pointers named in the declaration, so everything that touches a
// widget comes after it. The grid's source "res" is the shared one of DMCPRRel.
TFrameFormCPRPagResumo::TFrameFormCPRPagResumo(QWidget* parent) : QFrame(parent), DsResGrafico(&QResGrafico, false)
{
    setObjectName(QStringLiteral("FrameFormCPRPagResumo"));
    QResGrafico.Name = QStringLiteral("QResGrafico");
    QResGrafico.DeclararDinheiro({QStringLiteral("total")});
    Componentes.Construir(this, DeclaracaoFrameFormCPRPagResumo(), {{"res", &DMCPRRel().DsRes}});
    DBGrid2->SetReadOnly(true);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Digits, backspace (8) and Enter (13) pass; any other key is replaced by a null character.
    // LerCodigo still checks the whole text when the filter is read.
    for (QLineEdit* e : {EditResParCod, EditResCobCod})
        TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) {
            if (k != QChar(8) && k != QChar(13) && !k.isDigit())
                k = QChar();
        };
    auto* grafico = new QChart;
    grafico->setTitle(QStringLiteral("Total do Resumo"));
    DBChart1->setChart(grafico);
    const QDate hoje = ObterDataHoraServidor().date();
    DtiResI->setDate(hoje);
    DtiResF->setDate(hoje);
}

TFrameFormCPRPagResumo::~TFrameFormCPRPagResumo()
{
    // Closes the shared query if this frame filled it or no living frame claims it. With two
    // frames open, closing the one that did not select last leaves the other's rows in place.
    if (DonoResumo() == this || !DonoResumo())
        DMCPRRel().QRes.Close();
}

void TFrameFormCPRPagResumo::DefinirDirecao(const QString& Direcao)
{
    // Case and outer blanks do not matter; any other text, an empty one included, means
    // receivables.
    m_pagar = Direcao.trimmed().toUpper() == QLatin1String("PAGAR");
}

// Returns false after warning the user and moving the focus to the refused field. The filter is
// then only partly filled and must not be used.
bool TFrameFormCPRPagResumo::lerFiltro(TFiltroResumoTitulos& f)
{
    f.Pagar = m_pagar;
    f.Inicio = DtiResI->date();
    f.Fim = DtiResF->date();
    // The combo's entries must stand in the order of TAgrupamentoResumo. With nothing selected the
    // index is -1, which becomes 0, the collection type.
    f.Agrupamento = TAgrupamentoResumo(qBound(0, ComboResAgrupar->currentIndex(), 3));
    if (!LerCodigo(EditResParCod, f.Parceiro)) {
        MostrarMensagem(QStringLiteral("Código do parceiro inválido: \"%1\".").arg(EditResParCod->text().trimmed()),
                        tmAdvertencia);
        EditResParCod->setFocus();
        return false;
    }
    if (!LerCodigo(EditResCobCod, f.Cobranca)) {
        MostrarMensagem(
            QStringLiteral("Código do tipo de cobrança inválido: \"%1\".").arg(EditResCobCod->text().trimmed()),
            tmAdvertencia);
        EditResCobCod->setFocus();
        return false;
    }
    return true;
}

void TFrameFormCPRPagResumo::bbResSelClick()
{
    TFiltroResumoTitulos f;
    // Checked before anything is closed, so a mistyped code leaves the previous summary on screen.
    if (!lerFiltro(f))
        return;
    TQuery& q = DMCPRRel().QRes;
    q.Close();
    // Claimed before the query is reopened, so the destructor knows whose rows these are.
    DonoResumo() = this;
    const TTrechoSQL s = SQLResumoTitulos(f);
    if (f.Agrupamento == TAgrupamentoResumo::Mes)
        MostrarMensagem(s.Texto, tmInformacao);
    q.DeclararDinheiro({QStringLiteral("valor_aberto"), QStringLiteral("valor_recebido")});
    try {
        ReabrirDataSet(q, s);
        ReabrirDataSet(QResGrafico, SQLGraficoResumoTitulos(f));
    } catch (const std::exception& e) {
        // Either statement may fail after the other has opened; closing both avoids a summary
        // without the chart's rows that belong to it.
        q.Close();
        QResGrafico.Close();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    struct TTitulo {
        const char* Campo;
        const char* Titulo;
        int Largura; // characters
    };
    // The date titles serve day, month and year alike: a column missing from the result is not
    // found in the grid and is skipped below.
    std::vector<TTitulo> titulos;
    if (f.Agrupamento == TAgrupamentoResumo::TipoCobranca)
        titulos = {{"tipocob", "Cob", 5}, {"tcdes", "Cobrança", 30}};
    else
        titulos = {{"ano", "Ano", 5}, {"mes", "Mês", 4}, {"dia", "Dia", 4}};
    titulos.push_back({"valor_aberto", "Valor em Aberto", 15});
    titulos.push_back({"valor_recebido", "Valor Pago", 15});
    // Turns widths in characters into pixels: with an average character of 7, letra is 8 and a 5
    // character column gets 5 * 8 + 8 = 48.
    const int letra = DBGrid2->fontMetrics().averageCharWidth() + 1;
    for (const TTitulo& t : titulos)
        if (TColumn* c = DBGrid2->ColumnByFieldName(QString::fromLatin1(t.Campo))) {
            c->SetTitleCaption(QString::fromUtf8(t.Titulo));
            c->SetWidth(t.Largura * letra + 8);
        }
    mostrarGrafico();
}

void TFrameFormCPRPagResumo::mostrarGrafico()
{
    QList<std::pair<QString, double>> barras;
    QResGrafico.VisitarRegistros(
        [&](bool) { barras.append({QResGrafico[u"docsta"].AsString().trimmed(), QResGrafico[u"total"].AsFloat()}); });
    m_aberto = m_pago = 0;
    // A side without titles yields no row. Two rows are told apart by their order, a lone one by
    // its name: just QUITADOS with 82 gives 0 open and 82 paid.
    if (barras.size() >= 2) {
        m_aberto = barras.first().second;
        m_pago = barras.last().second;
    } else if (barras.size() == 1) {
        (barras.first().first == QLatin1String("ABERTOS") ? m_aberto : m_pago) = barras.first().second;
    }
    static const QColor cores[] = {QColor(0x1f, 0x5f, 0xbf), QColor(0x2e, 0x9e, 0x44)};
    // The series takes ownership of the bar sets and the chart that of the series, so deleting a
    // chart frees them all.
    auto* serie = new QBarSeries;
    for (int i = 0; i < barras.size(); ++i) {
        auto* barra = new QBarSet(barras[i].first);
        barra->append(barras[i].second);
        barra->setColor(cores[i % 2]);
        serie->append(barra);
    }
    serie->setLabelsVisible(true);
    serie->setLabelsFormat(QStringLiteral("@value"));
    // The default of 6 significant digits would shorten an amount such as 1234567.89 in the
    // labels.
    serie->setLabelsPrecision(15);
    auto* grafico = new QChart;
    grafico->setTitle(QStringLiteral("Total do Resumo"));
    grafico->setLocalizeNumbers(true);
    grafico->setLocale(Brasil());
    grafico->addSeries(serie);
    // The axes are derived from the series already in the chart, so this has to follow addSeries.
    grafico->createDefaultAxes();
    // setChart hands the previous chart back to the caller's ownership; without the delete each
    // selection would leak one.
    QChart* antigo = DBChart1->chart();
    DBChart1->setChart(grafico);
    delete antigo;
    Label30->setText(QStringLiteral("Total de Resgistros: %1         Total em Aberto: %2        Total Pago: %3")
                         .arg(DMCPRRel().QRes.Active() ? DMCPRRel().QRes.RecordCount() : 0)
                         .arg(Dinheiro(m_aberto), Dinheiro(m_pago)));
}

void TFrameFormCPRPagResumo::BitBtn5Click()
{
    // Exports what QRes holds at the click; filters changed since the last selection have no
    // effect on it.
    MostrarExportacaoArquivo(DMCPRRel().QRes, ObterPastaDesktop() + QStringLiteral("\\Resumo de títulos"));
}

} // namespace tavoren
