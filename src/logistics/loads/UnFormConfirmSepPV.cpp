/*
 * Supplies what the picking confirmation adds to the shared order screen TFormPedidoCarga: the
 * statements for the order, its names and its items, the search listing, the quantity warning and
 * the save. The constructor hands the statements to the base, and the overrides fill in the steps
 * that differ. Search and save both work on the session's company.
 */
#include "UnFormConfirmSepPV.h"

#include "framework/data/Sessao.h"

namespace tavoren {

// In all three statements :0 is the order and :1 the company. Items with nothing attended are left
// out, as they have nothing to load.
TFormConfirmSepPV::TFormConfirmSepPV(QWidget* parent)
    : TFormPedidoCarga(
          DeclaracaoFormConfirmSepPV(), QStringLiteral("select * from pv where pvcod=:0  and pvempparcod=:1"),
          QStringLiteral("Select (select pardes from par where parcod=pvparcod) as rca,(select pardes from par where "
                         "parcod=pvcliparcod) as cli,(select parcnpjcpf from par where parcod=pvcliparcod) as cnpj,"
                         "(select opnfdes from opnf where opnfcod=pvopnfcod) as opnfdes From pv Where pvcod = :0 and "
                         "pvempparcod = :1"),
          QStringLiteral("select pviprocod, prodes, ssegdes, pviuveun, pviuvemult, pviqtdeate, pviqtdeatecar, pviuvecod "
                         "from pvi join pro on procod = pviprocod left join sseg on ssegcod = pviuvessegcod where "
                         "pvipvcod = :0 and pvipvempparcod = :1 and pviqtdeate > 0 order by pviseq, pviprocod"),
          false, parent)
{
    setWindowTitle(QStringLiteral("Confirmar Separação de Pedido"));
    QueryPV.DeclararDinheiro({"pvvtate", "pvvtatecar"});
}

QString TFormConfirmSepPV::SQLBusca() const
{
    // The company is written into the text because :0, the name pattern, is the listing's only
    // parameter.
    return QStringLiteral("Select pvcod,pvempparcod,pvcliparcod,pardes as Descrição,parfan as Fantasia,pvca,pvvtate "
                          "from pv join par on pvempparcod = ")
           + QString::number(Sessao().Empresa)
           + QStringLiteral(" and pvsta = 'MP' and pvcliparcod = parcod and pardes like :0 order by pardes desc");
}

QString TFormConfirmSepPV::AvisoQuantidade() const
{
    return QStringLiteral("A quantidade atendida no carregamento não pode ser maior que a qtde. atendida no pedido.");
}

void TFormConfirmSepPV::Salvar(int Pedido)
{
    ConfirmarSeparacaoPedido(Sessao().Empresa, Pedido, Linhas(), Sessao().Usuario);
}

} // namespace tavoren
