/*
 * Builds the SQL of the "Resumo" page and the values for its markers. Two base queries list the
 * titles made and the installments still open; the summary and both totals wrap these texts as
 * subselects, so a changed filter reaches list and total together. All the texts share one marker
 * numbering, which ValoresResumoCxVarejo follows.
 */
#include "UnResumoCxVarejo.h"

#include "framework/data/ComandoSQL.h"

namespace tavoren {

namespace {

// Markers: :0 company, :1 first day, :2 last day, :3 rep, :4 desk, :5 employee.

// The counter orders (channel "BL") of an invoice, of the rep when one is given: their nickname.
const char* const kPedidosNota =
    "select min(pv_apelido) as pv_apelido from nfi "
    "join pv on pvcod = nfippcod and pvempparcod = nfinfempparcod and pvca = 'BL' "
    "and (cast(:3 as integer) = 0 or pvparcod = cast(:3 as integer)) "
    "where nfinfnum = nf.nfnum and nfinfserie = nf.nfserie and nfinfparcod = nf.nfparcod "
    "and nfinfempparcod = nf.nfempparcod having count(*) > 0";

} // namespace

// An aggregate without "group by" gives one row even over nothing; "having count(*) > 0" removes
// it, so titles without a matching counter order drop out. A plain join would repeat a title:
// 100,00 linked to three installments would add up to 300,00.
QString SQLEfetivadasCxVarejo()
{
    // A title once, with the nickname of the counter orders of the invoices it paid.
    return QStringLiteral(
               "select d.doccod, par.parcod, par.pardes, d.docv, d.docjuros, d.docdesc, coalesce(d.docdescb, 0) as "
               "docdescb, coalesce(d.docjurosb, 0) as docjurosb, d.docdlan, d.docdvenc, tc.tccod, tc.tctdoc, "
               "tc.tcdes, tc.tclancx, d.docbancod, d.docag, d.doccc, d.docnum, d.doc_notafiscal, o.pv_apelido "
               "from doc d "
               "join par on par.parcod = d.docdevparcod "
               "join tc on tc.tccod = d.doctccod "
               "join lateral (select min(n.pv_apelido) as pv_apelido from cde "
               "  join cpr on cprcod = cdecprpgcprcod and cprempparcod = cdecprpgcprempparcod "
               "  join nf on nf.nfnum = cprdocnum and nf.nfserie = cprdocserie and nf.nfparcod = cprparcod "
               "   and nf.nfempparcod = cprempparcod "
               "  join lateral (%1) n on true "
               "  where cdecprpgcprempparcod = d.docempparcod and cdedoccod = d.doccod having count(*) > 0) o on true "
               "where d.docempparcod = :0 and d.docsta not in ('EX', 'RN') "
               "and cast(d.docdlan as date) between cast(:1 as date) and cast(:2 as date) "
               "and (cast(:4 as integer) = 0 or d.doc_cx_ef = cast(:4 as integer)) "
               "and (cast(:5 as integer) = 0 or d.docfunparcod = cast(:5 as integer)) "
               "order by d.docdlan, d.doccod")
        .arg(QLatin1String(kPedidosNota));
}

// The period tests cprdlan, not the due date. Marker :4 does not occur, so the desk does not
// narrow this list.
QString SQLNaoEfetivadasCxVarejo()
{
    // An installment once: its key is in the row.
    return QStringLiteral(
               "select nf.nfnum, nf.nfserie, nf.nfparcod, par.parcod, par.pardes, cprpgv, cprpgdvenc, nf.nfpvcarcod, "
               "nf.nfempparcod, tc.tccod, tc.tctdoc, tc.tcdes, cprpgbancod, cprpgag, cprpgcc, nf.nfrcaparcod, "
               "cliloccod, parfone, o.pv_apelido, cprdlan, cprpgcprcod, cprpgcod "
               "from cprpg "
               "join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
               "join nf on nf.nfnum = cprdocnum and nf.nfserie = cprdocserie and nf.nfparcod = cprparcod "
               " and nf.nfempparcod = cprempparcod "
               "join par on par.parcod = nf.nfparcod "
               "join cli on cliparcod = par.parcod "
               "join tc on tc.tccod = cprpgtccod "
               "join lateral (%1) o on true "
               "where cprpgcprempparcod = :0 and cprpgsta not in ('E', 'X', 'D') "
               "and cast(cprdlan as date) between cast(:1 as date) and cast(:2 as date) "
               "and (cast(:5 as integer) = 0 or cprfunparcod = cast(:5 as integer)) "
               "order by cprdlan, cprpgcprcod, cprpgcod")
        .arg(QLatin1String(kPedidosNota));
}

QString SQLResumoCxVarejo()
{
    // Adds docv alone: a title of 100,00 with docdescb 5,00 and docjurosb 2,00 counts as 100,00
    // here but as 97,00 in SQLTotalEfetivadoCxVarejo.
    return QStringLiteral("select tccod, tctdoc, tcdes, tclancx, sum(docv) as sum from (%1) e "
                          "group by tccod, tctdoc, tcdes, tclancx order by tccod")
        .arg(SQLEfetivadasCxVarejo());
}

QString SQLTotalEfetivadoCxVarejo()
{
    // The outer coalesce turns the null sum of an empty period into 0.
    return QStringLiteral("select coalesce(sum(docv - docdescb + docjurosb), 0) from (%1) e")
        .arg(SQLEfetivadasCxVarejo());
}

QString SQLTotalNaoEfetivadoCxVarejo()
{
    // Gives one row even when nothing is open.
    return QStringLiteral("select coalesce(sum(cprpgv), 0) from (%1) n").arg(SQLNaoEfetivadasCxVarejo());
}

QVariantList ValoresResumoCxVarejo(const QString& SQL, const TFiltroResumoCxVarejo& f)
{
    // The position in the list is the marker number, so Caixa must stay fifth to be :4. A new
    // filter goes at the end, as :6.
    return ValoresPorNumeroMarcador(SQL, {f.Empresa, f.Inicio, f.Fim, f.Vendedor, f.Caixa, f.Funcionario});
}

} // namespace tavoren
