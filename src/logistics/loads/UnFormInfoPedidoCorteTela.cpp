// The cut items confirmation: every component, its field, caption and place. Behaviour: UnFormInfoPedidoCorte.cpp.

#include "UnFormInfoPedidoCorte.h"

namespace tavoren {

// The "corte" key must match the one the form's constructor pairs with DsInfoCorte, and the first
// string of a column must be a name selected by QInfoCorte.
const TDeclaracaoTela& DeclaracaoFormInfoPedidoCorte()
{
    using F = TFormInfoPedidoCorte;
    // tbSair and bbNao share bbNaoClick, which just closes, so leaving by either one does not set
    // Resposta; bbSim is the one button that lets Confirmar return true after the dialog.
    static const TDeclaracaoTela t{
        Tela("FormInfoPedidoCorte", "Informações de Corte do Pedido").Dimensoes(760, 420).Margens(4).Fonte("corte"),
        Painel("PanelBarra"),
          Botao("tbSair", "&Sair").AoClicar(&F::bbNaoClick),
          Espaco(),
        Fim(),
        Linha(),
        tavoren::Grade("DBGridCorte", "corte",
                       {{"pvipvcod", "Pedido", 70}, {"pviprocod", "Código Produto", 100}, {"prodes", "Descricao", 260},
                        {"uvedes", "Embalagem", 100}, {"pviqtde", "Qtde", 70}, {"pviqtdeate", "Qtde Atendida", 90}})
            .Esticada(),
        Linha(),
        Painel("PanelPergunta"),
          Rotulo("LabelPergunta", "Dos pedidos selecionados, os itens acima possuem corte, Deseja continuar?"),
          Espaco(),
          Comando("bbSim", "&Sim").AoClicar(&F::bbSimClick),
          Comando("bbNao", "&Não").AoClicar(&F::bbNaoClick),
        Fim(),
    };
    return t;
}

} // namespace tavoren
