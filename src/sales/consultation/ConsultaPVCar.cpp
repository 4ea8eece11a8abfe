/*
 * Composes the statements for a descent from routes to the localities of a route and then to the
 * orders of a locality. All of them take joins, company and filters from origem. Routes and
 * localities pass through porPedido, which folds item lines into one row per order, and then
 * through totais, which adds those rows up by place. The order list groups origem directly, as its
 * rows are already orders.
 */
#include "ConsultaPVCar.h"

#include "framework/routines/FiltrosConsulta.h"

namespace tavoren {

namespace {

// The orders with their joins, company and filters.
TTrechoSQL origem(const TFiltroConsultaPVCar& f)
{
    // The text starts at "from" because the callers put their own column list before it. par is
    // joined on the client, so an unprefixed parcod, here and in the callers, is the client's
    // code.
    TTrechoSQL s(QStringLiteral(
        " from pv "
        "join par on pvcliparcod = parcod "
        "join pvi on pvipvcod = pvcod and pvipvempparcod = pvempparcod "
        "join pro on procod = pviprocod "
        "join uve on uvecod = f_embalagem_da_linha(pviuvecod, pviprocod, pviuvessegcod, pvempparcod) "
        "join tc on pvtccod = tccod "
        "join pp on pvppcod = ppcod "
        "join cli on cliparcod = parcod "
        "join loc on loccod = cliloccod "
        "join rota on rotacod = locrotacod "
        "join opnf on opnfcod = pvopnfcod "
        "where pvempparcod = :0"),
        {f.Empresa});
    s += CondicaoTextos("opnfsta", StatusOperacaoEscolhidos(f.StatusOperacao));
    s += CondicaoCodigos("parcod", f.Cliente, QStringLiteral("Cliente"));
    if (!f.StatusPedido.trimmed().isEmpty())
        s += TTrechoSQL(QStringLiteral(" and pvsta = :0"), {f.StatusPedido.trimmed()});
    if (!f.QualquerData)
        s += CondicaoPeriodo("pvdlanc", f.De, f.Ate);
    s += CondicaoCodigos("pvcarcod", f.Carregamento, QStringLiteral("Carregamento"));
    s += CondicaoCodigos("opnfcod", f.Operacao, QStringLiteral("Operação"));
    // The range tests pvvt, while the totals add pvvtate, so the sum shown for a place need not
    // lie within the typed range.
    s += CondicaoFaixaValor("coalesce(pvvt, 0)", f.ModoValor, f.Valor1, f.Valor2);
    s += CondicaoCodigos("pvparcod", f.Representante, QStringLiteral("R.C.A."));
    s += CondicaoCodigos("pvrcaaltparcod", f.RepresentanteAlternativo, QStringLiteral("R.C.A. Alt."));
    s += CondicaoContem("pv_apelido", f.Apelido);
    if (f.StatusEmbalagem == 1)
        s += QStringLiteral(" and pv_sta_emb = 'O'");
    else if (f.StatusEmbalagem == 2)
        s += QStringLiteral(" and pv_sta_emb = 'C'");
    return s;
}

// The orders of `origem` one row each, with the place columns asked for, its served value, its items' weight and
// their number.
TTrechoSQL porPedido(const TFiltroConsultaPVCar& f, const QString& colunas, const TTrechoSQL& extra)
{
    // Joining the items repeats pvvtate on each line, so it is grouped and not summed. A packaging
    // without weight counts as 0: lines of 2 x 1.5 and 3 x no weight give a peso of 3.
    TTrechoSQL s(QStringLiteral("select pvempparcod, pvcod, pvvtate, cliparcod, ") + colunas
                 + QStringLiteral(", sum(coalesce(uvepesobruto, 0) * pviqtdeate) as peso, count(procod) as itens"));
    s += origem(f);
    s += extra;
    s += QStringLiteral(" group by pvempparcod, pvcod, pvvtate, cliparcod, ") + colunas;
    return s;
}

TTrechoSQL totais(const TFiltroConsultaPVCar& f, const QString& colunas, const TTrechoSQL& extra)
{
    // An order worth 100 with three lines arrives as one row, adding 100 and not 300, with 3
    // items. Two orders of one client count as two orders and one client.
    TTrechoSQL s(QStringLiteral("select ") + colunas
                 + QStringLiteral(", sum(pvvtate) as valor, sum(peso) as peso, count(*) as qtde_pedidos, "
                                  "count(distinct cliparcod) as qtde_clientes, sum(itens) as qtde_itens from ("));
    s += porPedido(f, colunas, extra);
    // colunas is reused outside the subquery, so it must hold bare column names with the code
    // first: from "rotacod, rotades" the sort takes "rotacod".
    s += QStringLiteral(") as pedidos group by ") + colunas + QStringLiteral(" order by ")
         + colunas.section(u',', 0, 0);
    return s;
}

} // namespace

TTrechoSQL SQLRotasPVCar(const TFiltroConsultaPVCar& f)
{
    return totais(f, QStringLiteral("rotacod, rotades"), CondicaoCodigos("rotacod", f.Rota, QStringLiteral("Rota")));
}

TTrechoSQL SQLLocalidadesPVCar(const TFiltroConsultaPVCar& f, int Rota)
{
    // The opened route and the typed route filter both apply, so a route outside the typed codes
    // gives no rows.
    TTrechoSQL extra(QStringLiteral(" and locrotacod = :0"), {Rota});
    extra += CondicaoCodigos("rotacod", f.Rota, QStringLiteral("Rota"));
    return totais(f, QStringLiteral("loccod, locdes"), extra);
}

TTrechoSQL SQLPedidosPVCar(const TFiltroConsultaPVCar& f, int Localidade)
{
    // The representative's name comes from a subselect with its own alias, since par already
    // stands for the client in the join.
    TTrechoSQL s(QStringLiteral(
        "select pvempparcod, pvsta, pvcod, parcod, pardes, pv_apelido, pvvt, pvvtate, tcdes, pvdlanc, pvdprog, "
        "pvcarcod, pvopnfcod, pvvtatecar, ppcod, ppdes, pvretornofv, parcnpjcpf, parierg, opnfdes, parfan, "
        "cast((select v.pardes from par v where v.parcod = pvparcod) as varchar(254)) as vendedor, "
        "pvvtate as valor, sum(coalesce(uvepesobruto, 0) * pviqtdeate) as peso, count(procod) as qtde_itens"));
    s += origem(f);
    s += TTrechoSQL(QStringLiteral(" and cliloccod = :0"), {Localidade});
    // The product is sought through a second alias of pvi, not on the joined lines. Filtering the
    // joined lines would cut peso and qtde_itens down to the matching product, while here they
    // cover the whole order. Embalagem is read inside this branch, as a refinement of the product.
    if (!f.Produto.trimmed().isEmpty()) {
        s += QStringLiteral(" and exists (select 1 from pvi i where i.pvipvcod = pvcod and i.pvipvempparcod = pvempparcod");
        s += CondicaoCodigos("i.pviprocod", f.Produto, QStringLiteral("Produto"));
        s += CondicaoCodigos("i.pviuvessegcod", f.Embalagem, QStringLiteral("Embalagem"));
        s += QStringLiteral(")");
    }
    // pvparcod and pvalthorario are grouped though they are not output columns, because the name
    // subselect and the sort use them. A new sort column has to be added here too.
    s += QStringLiteral(
        " group by pvempparcod, pvsta, pvcod, pvparcod, parcod, pardes, pv_apelido, pvvt, pvvtate, tcdes, pvdlanc, "
        "pvdprog, pvalthorario, pvcarcod, pvopnfcod, pvvtatecar, ppcod, ppdes, pvretornofv, parcnpjcpf, parierg, opnfdes, "
        "parfan");
    // "Dt. Emissão" and "Dt. Saída" name no column of the order: its last alteration and its programmed date.
    static const char* const ordens[] = {"pvdlanc", "pvalthorario", "pvdprog", "pvparcod", "pvcarcod"};
    const QString desc = f.Crescente ? QString() : QStringLiteral(" desc");
    // The index is clamped, so -1 from a combo with no selection sorts by pvdlanc. Ordem 2
    // descending gives "pvdprog desc, pvcod desc".
    s += QStringLiteral(" order by %1%2, pvcod%2").arg(QLatin1String(ordens[qBound(0, f.Ordem, 4)]), desc);
    return s;
}

} // namespace tavoren
