/*
 * Holds the dashboard's queries, the statements they run and the sources that grids bind to. The
 * statements are put together from shared text pieces, so that a sum, its detail and its chart
 * select the same titles. The constructor gives each query its name, SQL and money fields but
 * opens none; that is left to the screen. The exception is the desk statement, which follows the
 * desks query: opening or scrolling that one reruns it for the current desk and reports a caption
 * through AoMostrarExtrato. DMBG() hands out one shared module, built on demand.
 */
#include "UnDMBG.h"

#include "framework/data/FormatoNumero.h"

#include <QPointer>

namespace tavoren {

namespace {

// Each desk's last closing: its day and balance.
const char* const kUltimoFechamento =
    "with ult as (select distinct on (cxfcxcod) cxfcxcod, cast(cxfdfech as date) as mxf_dfech, "
    "cxfsaldo as saldo_anterior from cxf order by cxfcxcod, cxfdfech desc, cxfcod desc) ";

// The movements a desk's balance takes since its last closing (`u`), settled ones only.
const char* const kPeriodoMovimentos =
    "m.cxmvcxcod = cx.cxcod and m.cxmvsta = 'B' and case when u.mxf_dfech is null then m.cxmv_d_conc < current_date "
    "else m.cxmv_d_conc > u.mxf_dfech and m.cxmv_d_conc <= current_date end";

// Accounts of type R or E add and all others subtract: a movement of 100 counts 100 on an R
// account and -100 on any type outside the two, or on a null one. The statement using it must name
// the tables m and c.
const char* const kValorAssinado = "case when c.conta_tipo in ('R', 'E') then m.cxmvv else -m.cxmvv end";

// Titles still owed: neither settled, renegotiated nor deleted.
const char* const kEmAberto = "d.docsta not in ('BA', 'RN', 'EX')";

// A collection type's sum and its share of the selection's total (0 when the total is 0).
QString PorCobranca(const QString& Condicao)
{
    // The window sum runs over the grouped rows, so it is the total of the whole selection: groups
    // of 30 and 90 give shares of 25 and 75. nullif turns a total of 0 into null, which avoids a
    // division by zero, and coalesce brings the share back to 0. The join with par returns no
    // column but drops titles without a party, as the detail and the chart do too.
    return QStringLiteral(
               "select t.tccod, t.tcdes, t.tctdoc, sum(d.docv) as valor, "
               "coalesce(sum(d.docv) * 100 / nullif(sum(sum(d.docv)) over (), 0), 0) as part "
               "from doc d join par p on p.parcod = d.docdevparcod join tc t on t.tccod = d.doctccod "
               "where %1 and %2 group by t.tccod, t.tcdes, t.tctdoc order by valor desc")
        .arg(QLatin1String(kEmAberto), Condicao);
}

// The titles one by one: `Extras` after the party's name, the issue as `Lancamento`.
QString Detalhe(const QString& Condicao, const QString& Extras, const QString& Juncoes, const QString& Lancamento,
                const QString& Ordem)
{
    // Extras must end in a comma and Juncoes in a space, because they are pasted straight in front
    // of the next column and of the where; both may be empty. greatest keeps the days late from
    // going below 0: a title due in five days gives 0, one ten days past gives 10. Ordem may use
    // the alias atraso.
    return QStringLiteral(
               "select d.doccod, p.parcod, p.pardes, %1 t.tctdoc, d.docsta, %2 as docdlan, "
               "greatest(current_date - d.docdvenc, 0) as atraso, d.docnum, d.docbancod, d.docag, d.doccc, d.docv, "
               "f_calc_juros(d.docempparcod, d.docdvenc, d.docv, 'J') as juros "
               "from doc d join par p on p.parcod = d.docdevparcod join tc t on t.tccod = d.doctccod %3"
               "where %4 and %5 order by %6")
        .arg(Extras, Lancamento, Juncoes, QLatin1String(kEmAberto), Condicao, Ordem);
}

const char* const kVencidos = "d.doctipo in ('CRC', 'CRO') and d.docdvenc < current_date";

// The stock at cost of the rows available for sale, each row's amount in cents before summing; its share of every
// such row's cost.
QString EstoquePor(const QString& Colunas, const QString& Juncoes, const QString& Ordem)
{
    // Colunas is pasted into both the select and the group by, so it can't contain aliases. Two
    // rows worth 1.004 each count 1.00 + 1.00 = 2.00, where rounding only the sum would give 2.01.
    // The divisor is a subselect of its own, without Juncoes, so a join that drops or repeats
    // stock rows changes a group's cost but never the total it is compared with.
    return QStringLiteral(
               "select %1, sum(round(e.estqtde * e.estcre, 2)) as custo, "
               "coalesce(sum(round(e.estqtde * e.estcre, 2)) * 100 / nullif((select sum(round(t.estqtde * t.estcre, 2)) "
               "from est t join pro tp on tp.procod = t.estprocod where t.estdispven = 'S'), 0), 0) as part "
               "from est e join pro r on r.procod = e.estprocod %2 where e.estdispven = 'S' group by %1 %3")
        .arg(Colunas, Juncoes, Ordem);
}

// A QPointer becomes null when its object is destroyed, so DMBG() can tell that the module is gone
// instead of returning a dangling pointer.
QPointer<TDMBG>& Atual()
{
    static QPointer<TDMBG> dm;
    return dm;
}

} // namespace

namespace SQLBalanco {

QString Caixa()
{
    // The period stands in the join's condition and not in a where, so a desk without new
    // movements keeps its row and its last balance; the having then removes desks with neither a
    // movement nor a closing. A closing at 500.00 followed by 120.00 in and 20.00 out gives
    // 600.00. Movements dated on the closing day are left out, as only later ones are added to the
    // closing balance.
    return QLatin1String(kUltimoFechamento) +
           QStringLiteral("select cx.cxcod, cx.cxdes, u.saldo_anterior, u.mxf_dfech, "
                          "coalesce(sum(%1), 0) + coalesce(u.saldo_anterior, 0) as saldo "
                          "from cx left join ult u on u.cxfcxcod = cx.cxcod "
                          "left join (cxmv m join conta c on c.conta_id = m.cxmv_conta_id) on %2 "
                          "group by cx.cxcod, cx.cxdes, u.saldo_anterior, u.mxf_dfech "
                          "having count(m.cxmvcod) > 0 or u.mxf_dfech is not null order by cx.cxcod")
               .arg(QLatin1String(kValorAssinado), QLatin1String(kPeriodoMovimentos));
}

QString Extrato()
{
    // Uses the same sign and period as Caixa, so its lines explain the step from saldo_anterior to
    // saldo. Movements are inner joined, so a desk without any gives no rows. The document and its
    // party are left joined, because a movement without a document must still be listed.
    return QLatin1String(kUltimoFechamento) +
           QStringLiteral("select cx.cxcod, cx.cxdes, coalesce(u.saldo_anterior, 0) as saldo_anterior, m.cxmvcod, "
                          "d.docnum as documento, d.doc_notafiscal, c.conta_descricao, "
                          "cast(substr(p.pardes, 1, 30) as varchar(30)) as pardes, %1 as cxmvv "
                          "from cx left join ult u on u.cxfcxcod = cx.cxcod "
                          "join cxmv m on %2 join conta c on c.conta_id = m.cxmv_conta_id "
                          "left join doc d on d.docempparcod = m.cxmvempparcod and d.doccod = m.cxmvdoccod "
                          "left join par p on p.parcod = d.docdevparcod "
                          "left join tcxmv tm on tm.tcxmvcod = m.cxmvtcxmvcod "
                          "where cx.cxcod = :0 order by m.cxmvcod")
               .arg(QLatin1String(kValorAssinado), QLatin1String(kPeriodoMovimentos));
}

QString TitulosHoje(bool Det, bool Pagar)
{
    // The marker takes the kind of title, which the screen sets at each reopening. For the sums it
    // is all that separates receivables from payables: Pagar changes only the detail.
    const QString condicao = QStringLiteral("d.doctipo = :0 and d.docdvenc = current_date");
    if (!Det)
        return PorCobranca(condicao);
    // The left join keeps titles whose party has no row in forn; their fortforcod is just null.
    if (Pagar)
        return Detalhe(condicao, QStringLiteral("f.fortforcod,"),
                       QStringLiteral("left join forn f on f.forparcod = p.parcod "), QStringLiteral("d.docdlan"),
                       QStringLiteral("d.doccod, p.pardes"));
    return Detalhe(condicao, QString(), QString(), QStringLiteral("cast(d.docdlan as date)"),
                   QStringLiteral("d.doccod, p.pardes"));
}

QString Inadimplencia()
{
    // Takes no parameter, as both receivable kinds are fixed in the condition. The due date must
    // be before today, so a title due today is on the receivables pages and not here.
    return PorCobranca(QLatin1String(kVencidos));
}

QString InadimplenciaDetalhe()
{
    // doctipo is added because this list mixes two kinds. The longest overdue come first, and
    // parties with equal delay go by name.
    return Detalhe(QLatin1String(kVencidos), QStringLiteral("d.doctipo,"), QString(),
                   QStringLiteral("cast(d.docdlan as date)"), QStringLiteral("atraso desc, p.pardes"));
}

// Both ends of a slice are inclusive and a null end means no limit: 30 days late falls in the
// first, 31 in the second, 61 in the third. CorAtraso colours the detail's rows by the same
// limits, so change them together. The labels are sorted as text, which puts the one starting with
// a letter last.
QString InadimplenciaGrafico()
{
    // The three slices always, an empty one at 0.
    return QStringLiteral(
               "select cast(f.atraso as varchar(20)) as atraso, coalesce(sum(v.docv), 0) as valor "
               "from (values ('30 Dias', 1, 30), ('60 Dias', 31, 60), ('Mais de 60 Dias', 61, null)) f (atraso, de, ate) "
               "left join (select d.docv, current_date - d.docdvenc as dias from doc d "
               "join par p on p.parcod = d.docdevparcod join tc t on t.tccod = d.doctccod where %1 and %2) v "
               "on v.dias >= f.de and (f.ate is null or v.dias <= f.ate) group by f.atraso order by 1")
        .arg(QLatin1String(kEmAberto), QLatin1String(kVencidos));
}

QString EstoqueDepartamento()
{
    // The joins climb from the product through seg, scat, cat and secp to depp. A product with a
    // gap on the way is missing from the rows but still counts in the divisor, so the shares may
    // add up to less than 100.
    return EstoquePor(QStringLiteral("dp.deppcod, dp.deppdes"),
                      QStringLiteral("join seg s on s.segcod = r.prosegcod join scat sc on sc.scatcod = s.segscatcod "
                                     "join cat ca on ca.catcod = sc.scatcatcod join secp se on se.secpcod = ca.catsecpcod "
                                     "join depp dp on dp.deppcod = se.secpdeppcod"),
                      QStringLiteral("order by part desc"));
}

QString EstoqueFornecedor()
{
    // A product of several suppliers counts for each of them: the shares may add up to more than 100.
    return EstoquePor(QStringLiteral("fp.parcod, fp.pardes"),
                      QStringLiteral("join fpe on fpe.fpeempparcod = e.estempparcod and fpe.fpeprocod = e.estprocod "
                                     "join par fp on fp.parcod = fpe.fpeforparcod"),
                      QString());
}

// The two halves of the union are matched by position, so both must list their amounts in the same
// order and put 0 where they have none; the outer sum then merges them. The cut is what was
// ordered less what was served: 10 ordered and 8 served at 5.00 give 50.00 - 40.00 = 10.00. A
// deleted sales invoice counts only as cancelado. Grouping by parcod as well as by name keeps
// namesakes apart.
QString Vendas()
{
    // One line per representative of any of the day's sources (orders, invoices, bonuses, deleted invoices and
    // returns), each line's amount in cents before summing.
    return QStringLiteral(
        "select cast(p.pardes as varchar(254)) as rca, sum(v.atendido) as atendido, sum(v.faturado) as faturado, "
        "sum(v.custo) as custo, sum(v.bonificado) as bonificado, sum(v.cancelado) as cancelado, "
        "sum(v.devolvido) as devolvido, sum(v.corte) as corte from ("
        "select pv.pvparcod as parcod, sum(round(i.pviqtdeate * i.pvivvate, 2)) as atendido, 0 as faturado, "
        "0 as custo, 0 as bonificado, 0 as cancelado, 0 as devolvido, "
        "sum(round(i.pviqtde * i.pvivvate, 2)) - sum(round(i.pviqtdeate * i.pvivvate, 2)) as corte "
        "from pv join opnf o on o.opnfcod = pv.pvopnfcod join pvi i on i.pvipvcod = pv.pvcod "
        "where cast(pv.pvdlanc as date) = current_date and pv.pvempparcod = :0 and o.opnftopnfcod = 'VE' "
        "and o.opnfsta <> 'C' and pv.pvsta in ('AA', 'MP', 'MT', 'FN', 'FT') group by pv.pvparcod "
        "union all "
        "select n.nfrcaparcod, 0, "
        "sum(case when o.opnftopnfcod = 'VE' and n.nfsta <> 'EX' then round(i.nfivt, 2) else 0 end), "
        "sum(case when o.opnftopnfcod = 'VE' and n.nfsta <> 'EX' then round(i.nficre * i.nfiqtde * i.nfipuvemult, 2) "
        "else 0 end), "
        "sum(case when o.opnftopnfcod = 'BO' and o.opnfnat = 'S' and n.nfsta <> 'EX' then round(i.nfivt, 2) else 0 end), "
        "sum(case when o.opnftopnfcod = 'VE' and n.nfsta = 'EX' then round(i.nfivt, 2) else 0 end), "
        "sum(case when o.opnftopnfcod = 'DC' and n.nfsta <> 'EX' then round(i.nfivt, 2) else 0 end), 0 "
        "from nf n join opnf o on o.opnfcod = n.nfopnfcod "
        "join nfi i on i.nfinfempparcod = n.nfempparcod and i.nfinfparcod = n.nfparcod and i.nfinfnum = n.nfnum "
        "and i.nfinfserie = n.nfserie "
        "where n.nfdemi = current_date and n.nfempparcod = :0 and o.opnfsta <> 'C' "
        "and (o.opnftopnfcod in ('VE', 'DC') or (o.opnftopnfcod = 'BO' and o.opnfnat = 'S')) "
        "group by n.nfrcaparcod) v "
        "join par p on p.parcod = v.parcod group by p.parcod, p.pardes order by atendido, rca");
}

} // namespace SQLBalanco

TDMBG::TDMBG(QObject* Dono)
    : QObject(Dono),
      DSCaixa(&QueryCaixa, false), DSExtrato(&QueryExtrato, false), DSCR(&QueryCR, false),
      DSCR_Det(&QueryCR_Det, false), DSCP(&QueryCP, false), DSCP_Det(&QueryCP_Det, false), DSInad(&QueryInad, false),
      DSInad_Det(&QueryInad_Det, false), DSInad_Grafico(&QueryInad_Grafico, false),
      DSEst_Dep(&QueryEst_Dep, false), DSEst_Forn(&QueryEst_Forn, false), DSVen(&QueryVen, false)
{
    setObjectName(QStringLiteral("DMBG"));
    // One row per query: its name, its statement and the fields declared as money. Percentages
    // such as part are left out of that list. A new amount in a statement needs its field added
    // here too.
    const struct {
        TQuery* Query;
        const char* Nome;
        QString SQL;
        QStringList Dinheiro;
    } consultas[] = {
        {&QueryCaixa, "QueryCaixa", SQLBalanco::Caixa(), {"saldo_anterior", "saldo"}},
        {&QueryExtrato, "QueryExtrato", SQLBalanco::Extrato(), {"saldo_anterior", "cxmvv"}},
        {&QueryCR, "QueryCR", SQLBalanco::TitulosHoje(false, false), {"valor"}},
        {&QueryCR_Det, "QueryCR_Det", SQLBalanco::TitulosHoje(true, false), {"docv", "juros"}},
        {&QueryCP, "QueryCP", SQLBalanco::TitulosHoje(false, true), {"valor"}},
        {&QueryCP_Det, "QueryCP_Det", SQLBalanco::TitulosHoje(true, true), {"docv", "juros"}},
        {&QueryInad, "QueryInad", SQLBalanco::Inadimplencia(), {"valor"}},
        {&QueryInad_Det, "QueryInad_Det", SQLBalanco::InadimplenciaDetalhe(), {"docv", "juros"}},
        {&QueryInad_Grafico, "QueryInad_Grafico", SQLBalanco::InadimplenciaGrafico(), {"valor"}},
        {&QueryEst_Dep, "QueryEst_Dep", SQLBalanco::EstoqueDepartamento(), {"custo"}},
        {&QueryEst_Forn, "QueryEst_Forn", SQLBalanco::EstoqueFornecedor(), {"custo"}},
        {&QueryVen, "QueryVen", SQLBalanco::Vendas(),
         {"atendido", "faturado", "custo", "bonificado", "cancelado", "devolvido", "corte"}},
    };
    for (const auto& c : consultas) {
        c.Query->Name = QString::fromLatin1(c.Nome);
        c.Query->SetSQL(c.SQL);
        c.Query->DeclararDinheiro(c.Dinheiro);
    }
    QueryCaixa.AfterScroll = [this](TDataSet&) { QueryCaixaAfterScroll(); };
    // Handled besides the scroll so that the first desk has its statement as soon as the query
    // opens, and so that an open without desks clears the previous one.
    QueryCaixa.AfterOpen = [this](TDataSet&) { QueryCaixaAfterScroll(); };
    // The first module built is the one DMBG() returns; another built while it lives does not
    // replace it.
    if (!Atual())
        Atual() = this;
}

TDMBG::~TDMBG()
{
    // Both handlers hold this pointer. They are removed before the members go, so that nothing the
    // query does while it is destroyed can call into a module half gone.
    QueryCaixa.AfterScroll = nullptr;
    QueryCaixa.AfterOpen = nullptr;
}

void TDMBG::QueryCaixaAfterScroll()
{
    if (!QueryCaixa.Active())
        return;
    const bool vazio = QueryCaixa.IsEmpty();
    QueryExtrato.Close();
    // With no desks the marker still gets a value, 0, and the statement is reopened all the same,
    // so the rows of an earlier desk don't stay in the grid.
    QueryExtrato.SetParams(vazio ? 0 : QueryCaixa[u"cxcod"].AsInteger());
    QueryExtrato.Open();
    // The rows are already refreshed at this point; only the caption needs a listener.
    if (!AoMostrarExtrato)
        return;
    if (vazio) {
        AoMostrarExtrato(QStringLiteral("Extrato de Caixa/Bancos"));
        return;
    }
    // Null for a desk that has never been closed; the caption then has an empty text in place of
    // the date.
    const TField& fechamento = QueryCaixa[u"mxf_dfech"];
    // arg with three texts fills the markers in a single pass, so a "%2" inside a desk's name is
    // not taken for a marker.
    AoMostrarExtrato(QStringLiteral("Extrato do Caixa %1 Saldo em %2: %3")
                         .arg(QueryCaixa[u"cxdes"].AsString(),
                              fechamento.IsNull() ? QString()
                                                  : fechamento.AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy")),
                              FormatFloat(QStringLiteral("#,##0.00"), QueryCaixa[u"saldo_anterior"].AsFloat())));
}

TDMBG& DMBG()
{
    // A living module built elsewhere has precedence. Otherwise a static one without an owner is
    // built on this call and lasts until the program ends.
    if (!Atual()) {
        static TDMBG daExecucao;
        Atual() = &daExecucao;
    }
    return *Atual();
}

} // namespace tavoren
