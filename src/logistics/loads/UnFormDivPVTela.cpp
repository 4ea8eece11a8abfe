// The order divergences' components in screen order; the behaviour is in UnFormDivPV.cpp and UnFormPedidoCarga.cpp
// (docs/screens.md).

#include "UnFormDivPV.h"

namespace tavoren {

// The grid's fields must match the columns of the line query in TFormDivPV's constructor, and
// "opnfdes" comes from the source "nomes", the others in the heading from "pv". Renaming a column
// there means renaming it here.
const TDeclaracaoTela& DeclaracaoFormDivPV()
{
    using F = TFormDivPV;
    // Three lists are joined in order, with the shared BarraCabecalhoPedidoCarga between the Tela
    // entry and this screen's own fields. The first list must keep Tela at its head, since it sets
    // the default source "pv". The joined result is built once and reused.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({{
        Tela("FormDivPV", "Divergência do Pedido").Dimensoes(900, 600).Margens(4).Fonte("pv"),
    }, BarraCabecalhoPedidoCarga(), {
        Campo("DBEditOperacaoDes", "opnfdes", "Operação").Fonte("nomes").SomenteLeitura().Colunas(2),
        Campo("DBEditCanal", "pvcanal", "Canal de Atend.").SomenteLeitura(),
        Linha(),
        Campo("DBEditValor", "pvvltotal", "Valor").SomenteLeitura().Dinheiro(),
        Campo("DBEditValorCar", "pvvltotalatecar", "Valor Car").SomenteLeitura().Dinheiro(),
        Linha(),
        Grade("DBGridItens", "pvi",
              {{"pviprocod", "Produto", 70}, {"proref", "Referência", 90}, {"prodes", "Descrição", 250},
               {"pviuvedes", "Embalagem", 100}, {"pviuveun", "Un", 40}, {"pviuvemult", "Mult", 50},
               {"pviqtdeate", "Qtde.Ate", 70}, {"pviqtdeatecar", "Qtde.Ate.Car", 85}})
            .Colunas(7).Esticada().Em(&F::DBGridItens),
        Linha(),
        Grupo("GroupBoxLotes", "Lotes").Colunas(7).Em(&F::GroupBoxLotes),
          Grade("DBGridLotes", "lote",
                {{"pvilotelotecod", "Lote", 60}, {"lotedes", "Descrição", 250}, {"pviloteqtde", "Qtde.", 70},
                 {"pviloteqtdeatecar", "Qtde. Atendida Car.", 120}})
              .AlturaMaxima(140).Em(&F::DBGridLotes),
        Fim(),
    }});
    return t;
}

} // namespace tavoren
