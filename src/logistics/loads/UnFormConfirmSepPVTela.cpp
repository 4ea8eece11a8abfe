// The picking confirmation's components in screen order; the behaviour is in UnFormConfirmSepPV.cpp and
// UnFormPedidoCarga.cpp (docs/screens.md).

#include "UnFormConfirmSepPV.h"

namespace tavoren {

// The screen's default source is "pv"; the operation's description comes from "nomes" and the
// items from "pvi", so the builder must be given all three.
const TDeclaracaoTela& DeclaracaoFormConfirmSepPV()
{
    using F = TFormConfirmSepPV;
    // Juntar puts three lists together in screen order: the window, the header bar shared through
    // BarraCabecalhoPedidoCarga, and this screen's own rows. A change to that bar therefore
    // reaches any other screen that joins it in.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({{
        Tela("FormConfirmSepPV", "Confirmar Separação de Pedido").Dimensoes(860, 560).Margens(4).Fonte("pv"),
    }, BarraCabecalhoPedidoCarga(), {
        Campo("DBEditOperacao", "pvopnfcod", "Operação").SomenteLeitura(),
        Campo("DBEditOperacaoDes", "opnfdes", "").Fonte("nomes").SomenteLeitura().Colunas(2),
        Linha(),
        Campo("DBEditValor", "pvvtate", "Valor").SomenteLeitura().Dinheiro(),
        Campo("DBEditCanal", "pvca", "Canal de Atend.").SomenteLeitura(),
        Campo("DBEditValorCar", "pvvtatecar", "Valor Car").SomenteLeitura().Dinheiro(),
        Linha(),
        Grade("DBGridItens", "pvi",
              {{"pviprocod", "Produto", 70}, {"prodes", "Descrição", 260}, {"ssegdes", "Embalagem", 110},
               {"pviuveun", "Un", 40}, {"pviuvemult", "Mult", 50}, {"pviqtdeate", "Qtde", 70},
               {"pviqtdeatecar", "Qtde.Atend", 80}})
            .Colunas(7).Esticada().Em(&F::DBGridItens),
    }});
    return t;
}

} // namespace tavoren
