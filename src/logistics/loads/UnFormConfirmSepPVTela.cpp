// The picking confirmation's components in screen order; the behaviour is in UnFormConfirmSepPV.cpp and
// UnFormPedidoCarga.cpp (docs/screens.md).

#include "UnFormConfirmSepPV.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormConfirmSepPV()
{
    using F = TFormConfirmSepPV;
    static const TDeclaracaoTela t{
        Tela("FormConfirmSepPV", "Confirmar Separação de Pedido").Dimensoes(860, 560).Margens(4).Fonte("pv"),
        Painel("ToolBar1"),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Campo("DBEditPedido", "pvcod", "Pedido").SomenteLeitura().Exibicao("000000"),
        Campo("DBEditCliente", "pvcliparcod", "Cliente").SomenteLeitura(),
        Campo("DBEditClienteDes", "cli", "").Fonte("nomes").SomenteLeitura().Colunas(3),
        Edit("EditCNPJ", "CNPJ/CPF").SomenteLeitura(),
        Linha(),
        Campo("DBEditRCA", "rca", "Representante").Fonte("nomes").SomenteLeitura().Colunas(2),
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
    };
    return t;
}

} // namespace tavoren
