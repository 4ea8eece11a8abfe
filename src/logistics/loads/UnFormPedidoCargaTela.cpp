// What the load-correction screens of an order declare alike; each screen's own components are in its UnXxxTela.cpp.

#include "UnFormPedidoCarga.h"

namespace tavoren {

// Returns by value the leading items that each order screen puts before its own components. The
// names are a contract with TFormPedidoCarga: mudarEstado finds the buttons, and lerNomes finds
// EditCNPJ, by these exact strings, and a name that does not match is skipped without an error.
// "nomes" is the source key given to Construir.
std::vector<TItem> BarraCabecalhoPedidoCarga()
{
    using F = TFormPedidoCarga;
    return {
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
    };
}

} // namespace tavoren
