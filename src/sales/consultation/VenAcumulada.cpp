/*
 * Builds one SQL statement out of two subqueries, invoices and sale orders, that each total their
 * figures per day, and joins them on the union of their days. Each subquery starts with its fixed
 * text and the company, takes its filter conditions next and is closed by its group by, so the
 * order of the += lines is the order of the SQL. Nothing is run here; the caller receives the
 * finished fragment.
 */
#include "VenAcumulada.h"

#include "framework/routines/FiltrosConsulta.h"

namespace tavoren {

TTrechoSQL SQLVenAcumulada(const TFiltroVenAcumulada& f)
{
    // The index is clamped, so a kind of 7 reads the exit day and -1 the launch day. The chosen
    // name goes into the text through arg, because a column cannot be a parameter.
    static const char* const dias[] = {"nfdlan", "nfdemi", "nfdsai"};
    const char* dia = dias[qBound(0, f.TipoData, 2)];

    // The invoices of the period, one pass: sales not deleted, bonus, deleted sales and returns.
    TTrechoSQL notas(QStringLiteral(
        "with notas as (select %1 as dia, "
        "sum(case when opnftopnfcod = 'VE' and nfsta <> 'EX' then round(nfivt, 2) end) as faturado, "
        "sum(case when opnftopnfcod = 'VE' and nfsta <> 'EX' then round(nficre * nfiqtde * nfipuvemult, 2) end) as custo, "
        "sum(case when opnftopnfcod = 'VE' and nfsta <> 'EX' then round(nfivt - nficre * nfiqtde * nfipuvemult, 2) end) "
        "as lucro, "
        "sum(case when opnftopnfcod = 'BO' and opnfnat = 'S' and nfsta <> 'EX' then round(nfivt, 2) end) as bonificado, "
        "sum(case when opnftopnfcod = 'VE' and nfsta = 'EX' then round(nfivt, 2) end) as cancelado, "
        "sum(case when opnftopnfcod = 'DC' and nfsta <> 'EX' then round(nfivt, 2) end) as devolvido "
        "from nf join opnf on nfopnfcod = opnfcod join nfi on nfinfcod = nfcod "
        "where nfempparcod = :0 and opnfsta <> 'C' and opnftopnfcod in ('VE', 'BO', 'DC')")
                         .arg(QLatin1String(dia)),
                     {f.Empresa});
    // Every condition from here to the group by must continue the where clause opened above.
    notas += CondicaoPeriodo(dia, f.De, f.Ate);
    notas += CondicaoCodigos("nfnum", f.Numero, QStringLiteral("Número"));
    notas += CondicaoTexto("nfserie", f.Serie);
    notas += CondicaoCodigos("nfparcod", f.Parceiro, QStringLiteral("Parceiro"));
    notas += CondicaoTexto("opnfesp", f.Especie);
    notas += CondicaoCodigos("nfopnfcod", f.Operacao, QStringLiteral("Operação de NF"));
    notas += CondicaoContem("nf_numcontrato", f.Contrato);
    // An invoice without a value is compared as 0, so it can still meet "less than" filters.
    notas += CondicaoFaixaValor("coalesce(nfvc, 0)", f.ModoValor, f.Valor1, f.Valor2);
    // Groups by the day, the first selected column. The trailing comma announces the second
    // subquery.
    notas += QStringLiteral(" group by 1), ");

    // The sale orders of the period by their day of creation.
    TTrechoSQL pedidos(QStringLiteral(
        "pedidos as (select cast(pvdlanc as date) as dia, "
        "sum(round(pviqtdeate * pvivvate, 2)) as atendido, "
        "sum(case when pvsta in ('AA', 'MP', 'MT') then round(pviqtdeate * pvivvate, 2) end) as nao_faturado, "
        "sum(round(pviqtde * pvivvate, 2)) - sum(round(pviqtdeate * pvivvate, 2)) as corte "
        "from pv join pvi on pvipvempparcod = pvempparcod and pvipvcod = pvcod join opnf on pvopnfcod = opnfcod "
        "where pvempparcod = :0 and opnftopnfcod = 'VE' and opnfsta <> 'C' and pvsta in ('AA', 'MP', 'MT', 'FN', 'FT')"),
                       {f.Empresa});
    pedidos += CondicaoPeriodo("pvdlanc", f.De, f.Ate);
    pedidos += CondicaoCodigos("pvcliparcod", f.Parceiro, QStringLiteral("Parceiro"));
    pedidos += CondicaoTexto("opnfesp", f.Especie);
    pedidos += CondicaoCodigos("pvopnfcod", f.Operacao, QStringLiteral("Operação de NF"));
    // For 10 ordered and 8 attended at 5,00, the line adds 40,00 to atendido and 10,00 to corte.
    pedidos += QStringLiteral(" group by 1) ");

    // Both halves number their company as :0, so they are joined as fragments and not as bare
    // strings.
    TTrechoSQL s = notas + pedidos;
    s += QStringLiteral(
        "select to_char(d.dia, 'dd/mm/yyyy') as demi, coalesce(p.atendido, 0) as atendido, "
        "coalesce(p.nao_faturado, 0) as nao_faturado, coalesce(n.faturado, 0) as faturado, "
        "coalesce(n.custo, 0) as custo, coalesce(n.lucro, 0) as lucro, coalesce(n.bonificado, 0) as bonificado, "
        "coalesce(n.cancelado, 0) as cancelado, coalesce(n.devolvido, 0) as devolvido, coalesce(p.corte, 0) as corte "
        "from (select dia from notas union select dia from pedidos) as d "
        "left join notas n on n.dia = d.dia left join pedidos p on p.dia = d.dia "
        "order by d.dia");
    // This only works while the order by is the last text of the statement. It sorts the real
    // date, since as text 01/02 would come before 15/01.
    if (!f.Crescente)
        s += QStringLiteral(" desc");
    return s;
}

} // namespace tavoren
