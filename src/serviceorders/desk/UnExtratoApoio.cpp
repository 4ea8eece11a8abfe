/*
 * Holds the read-only SQL of the client statement and runs two small figures itself. The SQL
 * functions only return text, so the caller opens it and binds the values in the order of the
 * placeholders. AcumuladoClienteApoio and DiasSemComprarApoio instead open their query at once.
 * Both fetch a row count beside the figure, so that a client with nothing to count gives nullopt
 * and not a zero that looks like a result. No state is kept between calls.
 */
#include "UnExtratoApoio.h"

#include "framework/data/EventosConsulta.h"

#include <QVariantList>

namespace tavoren {

// A title due in the future shows an atraso of 0 because of the greatest(): due on the 10th and
// read on the 15th gives 5, due tomorrow gives 0. The two lateral calls differ only in 'J' and
// 'M', the interest alone and the amount. The oldest due date comes first.
QString SQLTitulosAbertosApoio()
{
    // The interest in its row form, in the FROM list, is inlined into the plan; the scalar form is a function call
    // for every title, a tenfold cost on a client of thousands of titles.
    return QStringLiteral(
        "select docempparcod, docnum, docparc, docdvenc, docdlan, docsta, tctdoc, docv, "
        "greatest(current_date - docdvenc, 0) as atraso, j.fcalcjurosvljuros as juros, "
        "m.fcalcjurosvljuros as montante, docbancod, docag, doccc "
        "from doc join cli on docdevparcod = cliparcod and doctipo in ('CRC','CRO') "
        "join tc on doctccod = tccod "
        "cross join lateral f_calc_juros(docempparcod, docdvenc, docv, 'J', current_date) j "
        "cross join lateral f_calc_juros(docempparcod, docdvenc, docv, 'M', current_date) m "
        "where docsta in ('AC','AN','DD','DR','EP','LA','NE','PT','RE') and docdevparcod = :0 order by docdvenc");
}

QString SQLDadosComprasApoio()
{
    // Three scalar subselects without a FROM give exactly one row, even for a client with no
    // invoices or titles, and the coalesces turn the missing figures into 0. Unpaid titles have no
    // docdpag, so their difference is null and max() passes over them.
    return QStringLiteral(
        "select (select coalesce(max(nfvc), 0) from nf join opnf on nfopnfcod = opnfcod and opnftopnfcod = 'VE' "
        "         where nfparcod = :0 and coalesce(nfsta, '') <> 'EX') as maior_compra, "
        "       (select coalesce(max(docdpag - docdvenco), 0) from doc where docdevparcod = :0 "
        "         and coalesce(docsta, '') <> 'EX') as maior_atraso, "
        "       (select coalesce(sum(docv), 0) from doc where docdevparcod = :0 and docdpag is null "
        "         and docdvenc <= current_date and coalesce(docsta, '') <> 'EX') as vencido");
}

QString SQLNotasApoio()
{
    // The carrier is left-joined and the seller is a subselect, so an invoice without either is
    // still listed, with that name empty.
    return QStringLiteral(
        "select nfdemi, nfnum, nfserie, nfvc, nfvf, nfvs, nfsta, opnfcod, opnfdes, opnftopnfcod, nftranspcod, "
        "t.pardes as transportadora, (select v.pardes from par v where v.parcod = nfrcaparcod) as vendedor, "
        "nfparcod, nfempparcod "
        "from nf join opnf on nfopnfcod = opnfcod left join par t on t.parcod = nftranspcod "
        "where nfparcod = :0 order by nfdemi desc");
}

QString SQLItensNotaApoio()
{
    // The coalesce on nfinfnum lets a line stored without a number be found by passing 0. The unit
    // value is derived, 150.00 over 3 units giving 50.00, and a zero quantity gives 0 instead of a
    // division error.
    return QStringLiteral(
        "select nfiprocod, trim(coalesce(segdes, '') || ' ' || coalesce(marcasdes, '') || ' ' || coalesce(ssegdes, "
        "'')) as produto, nfiuveun, nfiqtde, case when nfiqtde = 0 then 0 else nfivt / nfiqtde end as vlun, nfivt "
        "from nfi join pro on procod = nfiprocod left join seg on segcod = prosegcod "
        "left join marcas on marcascod = promarcascod left join sseg on ssegcod = nfipuvessegcod "
        "where nfinfparcod = :0 and coalesce(nfinfnum, 0) = :1 and coalesce(nfinfserie, '') = :2 and nfinfempparcod = :3");
}

QString SQLPedidosApoio(bool Historico)
{
    // The two conditions complement each other, so an order appears in exactly one of the two
    // lists; the coalesce puts an order without status among the pending ones. Freight and
    // insurance may be null and then add 0 to the total.
    return QStringLiteral(
               "select pvcod, pvempparcod, pvdlanc, pvsta, pvvt, pvfrete, pvvlseguro, "
               "coalesce(pvvt, 0) + coalesce(pvfrete, 0) + coalesce(pvvlseguro, 0) as total, ppdes, tcdes, "
               "v.pardes as vendedor, opnfdes, pvdprog, pvcarcod, pvpedcli, pvcodrem, left(pvobs, 254) as obs "
               "from pv join par c on c.parcod = pvcliparcod join rca on rcaparcod = pvparcod "
               "join par v on v.parcod = rcaparcod join pp on ppcod = pvppcod join tc on tccod = pvtccod "
               "join opnf on opnfcod = pvopnfcod where pvcliparcod = :0 and ")
           + (Historico ? QStringLiteral("pvsta in ('FT','EX','RJ','RE')")
                        : QStringLiteral("coalesce(pvsta, '') not in ('FT','EX','RJ','RE')"))
           + QStringLiteral(" order by pvdlanc desc");
}

QString SQLItensPedidoApoio()
{
    // The discount compares table and sale value: 200.00 sold at 150.00 gives 25.00 percent. A
    // null or zero table value gives 0, which also avoids dividing by zero.
    return QStringLiteral(
        "select pviprocod, trim(coalesce(segdes, '') || ' ' || coalesce(ssegdes, '')) as produto, pvivv, "
        "case when coalesce(pvivtab, 0) = 0 then 0 else round((pvivtab - pvivvate) / pvivtab * 100, 2) end as "
        "percdesc, pvivvate, pviqtde, pvivvate * pviqtde as total, pvivtab "
        "from pvi join pro on procod = pviprocod left join seg on segcod = prosegcod "
        "left join sseg on ssegcod = pviuvessegcod where pvipvcod = :0 and pvipvempparcod = :1 order by pviseq");
}

std::optional<double> AcumuladoClienteApoio(int Cliente, int Empresa)
{
    // Two columns come back as one list: the count first, then the sum.
    const QVariantList v = AbrirConsultaValor(
        QStringLiteral("select count(*), sum(nfvc) from nf join opnf on nfopnfcod = opnfcod and opnftopnfcod = 'VE' "
                       "and opnfnat = 'S' where nfparcod = :0 and coalesce(nfsta, '') <> 'EX' and nfempparcod = :1"),
        QVariantList{Cliente, Empresa})
                               .toList();
    // The sum over no rows is null and would read as 0.0, so the count decides whether there is a
    // figure.
    if (v.value(0).toInt() == 0)
        return std::nullopt;
    return v.value(1).toDouble();
}

std::optional<int> DiasSemComprarApoio(int Cliente, int Empresa)
{
    // The latest of the orders counted: a budget typed today is no purchase.
    const QVariantList v =
        AbrirConsultaValor(QStringLiteral("select count(pvcod), floor(extract(epoch from (now() - max(pvdlanc))) / "
                                          "86400)::int from pv where pvcliparcod=:0 and pvempparcod=:1 and (pvsta not "
                                          "in('EX','NC','RJ'))"),
                           QVariantList{Cliente, Empresa})
            .toList();
    if (v.value(0).toInt() <= 0)
        return std::nullopt;
    // The days are floored in the statement: an order 47 hours old counts as 1 day.
    return v.value(1).toInt();
}

} // namespace tavoren
