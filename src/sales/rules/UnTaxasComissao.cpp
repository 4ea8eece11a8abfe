/*
 * Reads commission rates from crtc and writes them onto an order's lines in pvi, on the connection
 * the caller passes. The overload without rates takes its two codes from the pv row, so both must
 * be stored there before the call.
 */
#include "UnTaxasComissao.h"

#include "framework/data/EventosConsulta.h"

namespace tavoren {

TTaxasTipoCobranca LerTaxasTipoCobranca(TDatabase& Banco, int Vendedor, int TipoCobranca, int Empresa)
{
    const QVariantList r =
        AbrirConsultaValor(Banco,
                           QStringLiteral("select crtcperccom,crtcpercdesc,crtcpercded from rca join tc on "
                                          "rcaparcod=:0 and tccod=:1 join crtc on crtccrcod=rcacrcod and "
                                          "crtctccod=tccod and crtcempparcod=:2"),
                           QVariantList{Vendedor, TipoCobranca, Empresa})
            .toList();
    // With no matching row the list is empty, and value() past its end gives an invalid QVariant
    // that converts to 0.
    return {r.value(0).toDouble(), r.value(1).toDouble(), r.value(2).toDouble()};
}

void CopiarTaxasTipoCobranca(TDatabase& Banco, int Pedido, int Empresa, const TTaxasTipoCobranca& Taxas)
{
    // Rates of 0 are written too: without a matching crtc row the lines lose whatever rates they
    // held.
    ExecutarComando(Banco,
                    QStringLiteral("update pvi set pvicrtcperccom = :0, pvicrtcpercdesc = :1, pvicrtcpercded = :2 "
                                   "where pvipvcod = :3 and pvipvempparcod = :4"),
                    QVariantList{Taxas.Comissao, Taxas.Desconto, Taxas.Deducao, Pedido, Empresa});
}

void CopiarTaxasTipoCobranca(TDatabase& Banco, int Pedido, int Empresa)
{
    const QVariantList pv = AbrirConsultaValor(Banco,
                                               QStringLiteral("select pvparcod, pvtccod from pv where pvcod = :0 "
                                                              "and pvempparcod = :1"),
                                               QVariantList{Pedido, Empresa})
                                .toList();
    CopiarTaxasTipoCobranca(Banco, Pedido, Empresa,
                            LerTaxasTipoCobranca(Banco, pv.value(0).toInt(), pv.value(1).toInt(), Empresa));
}

} // namespace tavoren
