// The product listing by address and supplier: every component, its caption and place. The behaviour is in
// UnListPro.cpp.

#include "UnListPro.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormListPro()
{
    using F = TFormListPro;
    static const TDeclaracaoTela t{
        Tela("FormListPro", "Listagem de produtos").Dimensoes(420, 160).Margens(4),
        Faixa("PanelTitulo", "LISTAGEM DE PRODUTOS"), Linha(),
        Rotulo("Label1", "Imprime Listagem de produtos agrupados por endereço e"), Linha(),
        Rotulo("Label2", "fornecedor."), Linha(),
        Painel("ToolBar1"),
          Botao("tbGerar", "&Imprimir").LarguraMinima(80).AoClicar(&F::tbGerarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
