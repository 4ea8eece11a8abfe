/*
 * Supports turning a finished production order into a basket order. One query lists the
 * candidates, another reads the chosen one with its proposal, client and stock into a plain
 * structure, and a formatter renders its quantity. Reading takes no lock, so a candidate may be
 * taken by someone else before the save; the locking check repeats the conditions inside the
 * save's transaction and has the last word.
 */
#include "UnImportacaoPedidoCesta.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "sales/rules/UnGravacaoPedido.h"

#include <cmath>

namespace tavoren {

// The 'EX' test sits in the join and not in the where clause: a deleted order then fails to join,
// pvcbopcod comes out null and its production order is offered again. The pattern is matched
// against the code as text, so "12%" finds both 12 and 120.
QString SQLOrdensImportacaoPedidoCesta()
{
    // :0 the typed pattern, :1 the company.
    return QStringLiteral(
        "select opcbpropcod as \"Proposta\", opcod as \"OP\", opcadhorario as \"Horario\", cliparcod as \"CodCli\", "
        "c.parfan as \"Cliente\", v.parfan as \"Vendedor\" from op join cbprop on opcbpropcod = cbpropcod join cli on "
        "cliparcod = cbpropcliparcod join par c on c.parcod = cliparcod left join par v on v.parcod = "
        "cbpropcadusuparcod left join pv on pvcbopcod = opcod and pvempparcod = opempparcod and coalesce(pvsta, '') "
        "<> 'EX' where cast(opcod as varchar(60)) like :0 and opempparcod = :1 and pvcbopcod is null and opsta = 'PD' "
        "order by opcod desc limit 100");
}

TImportacaoPedidoCesta LerImportacaoPedidoCesta(TDatabase& Banco, int Ordem, int Empresa)
{
    TImportacaoPedidoCesta r;
    // Column order is the contract with the numbered reads below, so a new column belongs at the
    // end. Free stock is divided by the packaging's multiplier: 130 in stock less 10 blocked and
    // 20 reserved, by 4, gives 25. A multiplier of 0 gives null instead of a division error.
    const QVariantList l = AbrirConsultaValorPorNumero(
                               Banco,
                               QStringLiteral(
                                   "select opcod, cbpropcod, cliparcod, cbpropplpgcod, cbproptccod, cbpropcbprocod, "
                                   "opiqtdeate, cbpropvl, cbpropvlven, cbproppercdesc, uvecod, "
                                   "coalesce((estqtde-coalesce(estqtdebloq,0)-coalesce(estqtderes,0)-coalesce("
                                   "estqtdediverg,0)-coalesce(estqtdepend,0)),0)/nullif(uvemult, 0) as estqtdedisp, "
                                   "cbpropobs, cbpropobssep, cbpropobsnf, appsigla, coalesce(clircaparcod, 0) from op "
                                   "join opi on opcod = opiopcod join cbprop on cbpropcod = opcbpropcod join est on "
                                   "estprocod = cbpropcbprocod and estempparcod = opempparcod join app on appcod = "
                                   "estappcod join uve on uveprocod = cbpropcbprocod and uvetipo = 'P' join cli on "
                                   "cliparcod = cbpropcliparcod join par on parcod = cliparcod where opcod =:0 and "
                                   "opempparcod = :1 and opsta = 'PD' order by opiprocod limit 1"),
                               QVariantList{Ordem, Empresa})
                               .toList();
    // QList::value returns an empty QVariant past the end, so an empty list reads as 0 here and
    // the default structure goes back.
    if (l.value(0).toInt() <= 0)
        return r;
    if (l.value(16).toInt() <= 0)
        throw std::runtime_error("RCA principal não informado no cadastro do cliente.");
    r.Ordem = l.value(0).toInt();
    r.Proposta = l.value(1).toInt();
    r.Cliente = l.value(2).toInt();
    r.Plano = l.value(3).toInt();
    r.Cobranca = l.value(4).toInt();
    r.Cesta = l.value(5).toInt();
    r.Quantidade = l.value(6).toDouble();
    r.Valor = l.value(7).toDouble();
    r.ValorVenda = l.value(8).toDouble();
    r.PercentualDesconto = l.value(9).toDouble();
    r.Embalagem = l.value(10).toInt();
    r.Disponivel = l.value(11).toDouble();
    r.Observacao = l.value(12).toString();
    r.ObservacaoSeparacao = l.value(13).toString();
    r.ObservacaoNota = l.value(14).toString();
    r.Aplicacao = l.value(15).toString().trimmed();
    r.Representante = l.value(16).toInt();
    return r;
}

// Without fractions the value is rounded half away from zero before formatting: 12.5 shows as 13.
QString QuantidadeImportacaoPedidoCesta(double Quantidade, bool Fracionada)
{
    return Fracionada ? FormatFloat(QStringLiteral("#,##0.00"), Quantidade)
                      : FormatFloat(QStringLiteral("#,##0"), double(std::llround(Quantidade)));
}

// Has to run inside a transaction, and before the order stores its pvcbopcod: the row lock makes a
// second save of the same production wait until the first one ends, and only then look for a
// holder.
void TravarOrdemProducaoCesta(TDatabase& Banco, int Ordem, int Empresa, int Pedido)
{
    const QString sta = AbrirConsultaValorPorNumero(Banco,
                                                    QStringLiteral("select opsta from op where opcod = :0 and "
                                                                   "opempparcod = :1 for update"),
                                                    QVariantList{Ordem, Empresa})
                            .toString()
                            .trimmed();
    if (sta != QLatin1String("PD"))
        throw EGravacaoPedido(
            QStringLiteral("A Ordem de Produção %1 não está produzida nesta empresa.").arg(Ordem).toStdString());
    // The order being saved is left out, so saving an imported order again does not collide with
    // itself. A null status counts as not deleted and still holds the production order.
    const int outro = AbrirConsultaValorPorNumero(Banco,
                                                  QStringLiteral("select pvcod from pv where pvcbopcod = :0 and "
                                                                 "pvempparcod = :1 and pvcod <> :2 and "
                                                                 "coalesce(pvsta, '') <> 'EX' order by pvcod limit 1"),
                                                  QVariantList{Ordem, Empresa, Pedido})
                          .toInt();
    if (outro > 0)
        throw EGravacaoPedido(QStringLiteral("A Ordem de Produção %1 já foi importada no Pedido %2.")
                                  .arg(Ordem)
                                  .arg(outro)
                                  .toStdString());
}

} // namespace tavoren
