/*
 * Gives the order-by-order divergence screen its queries, texts and save step, while the base
 * TFormPedidoCarga holds the common part. The constructor hands the base the order, heading and
 * line queries, keyed by order number and company in that sequence. The overridden methods supply
 * the rest, and saving passes the lines and lots to GravarDivergenciasPedido.
 */
#include "UnFormDivPV.h"

#include "framework/data/Sessao.h"

#include <cmath>

namespace tavoren {

TFormDivPV::TFormDivPV(QWidget* parent)
    : TFormPedidoCarga(
          DeclaracaoFormDivPV(), QStringLiteral("select * from pv where pvcod = :0 and pvempparcod = :1"),
          QStringLiteral("Select (select pardes from par where parcod=pvrcaparcod) as rca,(select pardes from par where "
                         "parcod=pvcliparcod) as cli,(select parcnpjcpf from par where parcod=pvcliparcod) as cnpj,"
                         "(select opnfdes from opnf where opnfcod=pvopnfcod) as opnfdes from pv where pvcod = :0 and "
                         "pvempparcod = :1"),
          QStringLiteral("select pviprocod, proref, prodes, pviuvedes, pviuveun, pviuvemult, pviqtdeate, pviqtdeatecar, "
                         "pviuvecod, pvivltotal, pvivlven from pvi join pro on procod = pviprocod where pvipvcod = :0 "
                         "and pvipvempparcod = :1 order by pviseq, pviprocod, pviuvecod"),
          true, parent)
{
    setWindowTitle(QStringLiteral("Divergência do Pedido"));
    QueryPV.DeclararDinheiro({"pvvltotal", "pvvltotalatecar"});
    QueryPVI.AfterOpen = [](TDataSet& d) { d[u"pviprocod"].SetDisplayFormat(QStringLiteral("00000000")); };
}

QString TFormDivPV::SQLBusca() const
{
    // The name typed stays a bound value, :0, because it is free text; the company is a number
    // from the session and is written into the statement.
    return QStringLiteral("select distinct pvcod, pvempparcod as Empresa, pvcliparcod as CódCli, pardes as Descrição, "
                          "parfan as Fantasia, pvcanal, pvvltotalate from pv join par on parcod = pvcliparcod where "
                          "pvempparcod = ")
           + QString::number(Sessao().Empresa)
           + QStringLiteral(" and pvsta = 'MP' and pardes like :0 order by pardes desc");
}

QString TFormDivPV::AvisoQuantidade() const
{
    return QStringLiteral("A quantidade atendida no carregamento não pode ser maior que a qtde. atendida no pedido.");
}

void TFormDivPV::ItemPostado(TDataSet& d)
{
    // The line's total follows the load quantity, not the attended one, rounded to four decimals:
    // 3 at 1.23456 is 3.70368, scaled to 37036.8, rounded to 37037 and stored as 3.7037.
    d[u"pvivltotal"].SetAsFloat(std::round(d[u"pviqtdeatecar"].AsFloat() * d[u"pvivlven"].AsFloat() * 10000) / 10000);
}

void TFormDivPV::Salvar(int Pedido)
{
    GravarDivergenciasPedido(Sessao().Empresa, Pedido, Linhas(), Lotes(), Sessao().Usuario);
}

} // namespace tavoren
