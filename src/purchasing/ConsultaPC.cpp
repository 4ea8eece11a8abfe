/*
 * Builds the purchase order query as text plus bound values, without running it. A fixed select
 * ends in "where true", each filter in use then appends its own condition, and the order by comes
 * last. A typed code that is not a number ends the build with an exception before anything is
 * returned.
 */
#include "ConsultaPC.h"

#include "framework/data/EventosConsulta.h"
#include "framework/routines/FiltrosConsulta.h"

namespace tavoren {

TTrechoSQL SQLConsultaPC(const TFiltroConsultaPC& f)
{
    // "where true" lets each condition start with " and" without knowing whether it is the first.
    // The coalesce around area code and number keeps a null half from turning the whole phone text
    // null.
    TTrechoSQL s(QStringLiteral(
        "select pcempparcod, pccod, pccadhorario, pcsta, pcvlfrete, pcvlst, pcvlipi, pcvloutrasdesp, pcvldespforn, "
        "pcvldesc, pcvlicms, pcvlpiscofins, pcdtprog, pctipofrete, pcvltotal, "
        "cast(substr(pcobs, 1, 254) as varchar(254)) as pcobs, opnfcod, opnfdes, "
        "forn.parcod as forn_parcod, forn.pardes as forn_pardes, forn.parcnpjcpf as forn_parcnpjcpf, "
        "forn.parierg as forn_parierg, plpgcod, plpgdes, tccod, tcdes, r.parcod as r_parcod, r.pardes as r_pardes, "
        "cast(coalesce(r.pardddcel, '') || ' ' || coalesce(r.parcel, '') as varchar(40)) as r_cel, "
        "cast(coalesce(r.pardddfone, '') || ' ' || coalesce(r.parfone, '') as varchar(40)) as r_fone, "
        "r.paremail as r_email, fun.parcod as fun_parcod, fun.pardes as fun_pardes "
        "from pc "
        "join opnf on opnfcod = pcopnfcod "
        "join par forn on forn.parcod = pcforparcod "
        "join par fun on fun.parcod = pccadusuparcod "
        "left join par r on r.parcod = pcrepparcod "
        "join plpg on plpgcod = pcplpgcod "
        "join tc on tccod = pctccod "
        "where true"));
    // With QualquerData set, De and Ate are ignored even when filled.
    if (!f.QualquerData)
        s += CondicaoPeriodo("pccadhorario", f.De, f.Ate);
    s += CondicaoCodigos("pccod", f.Pedido, QStringLiteral("Cod. Pedido"));
    s += CondicaoCodigos("pcforparcod", f.Fornecedor, QStringLiteral("Fornecedor"));
    s += CondicaoCodigos("pcrepparcod", f.Representante, QStringLiteral("Representante"));
    s += CondicaoCodigos("opnfcod", f.Operacao, QStringLiteral("Operação"));
    // Tested with exists rather than a join to the items, which would repeat an order once per
    // matching item.
    const QList<int> produtos = LerCodigosFiltro(f.Produto, QStringLiteral("Produto"));
    if (!produtos.isEmpty())
        s += TTrechoSQL(QStringLiteral(" and exists (select 1 from pci where pcipccod = pccod and pcipcempparcod = "
                                       "pcempparcod and pciprocod = any(cast(:0 as integer[])))"),
                        {ListaInteiros(produtos)});
    // No status lists nothing: an empty list matches no order.
    s += TTrechoSQL(QStringLiteral(" and pcsta = any(cast(:0 as text[]))"), {ListaTextos(f.Status)});
    // An order with a null total is compared as 0.
    s += CondicaoFaixaValor("cast(coalesce(pcvltotal, 0) as numeric(14,4))", f.ModoValor, f.Valor1, f.Valor2);
    static const char* const ordens[] = {"pccod", "pccadhorario", "pcdtprog", "pcvltotal"};
    // A column name cannot be bound as a value, so it comes from the fixed list, with Ordem
    // clamped to it: -1 sorts by pccod and 7 by pcvltotal. A column added to the list needs the
    // upper bound raised too.
    s += QStringLiteral(" order by %1 desc").arg(QLatin1String(ordens[qBound(0, f.Ordem, 3)]));
    return s;
}

} // namespace tavoren
