// The item exchange's components in screen order; the behaviour is in UnFormTrocaItem.cpp (docs/screens.md).

#include "UnFormTrocaItem.h"

#include <QTableWidget>

namespace tavoren {

// The names and marks here are used as keys by the form. mudarEstado finds the buttons by name and
// enables the controls marked "edicao", the constructor looks up "GroupBoxSubstitutos", and
// "itens" and "ipv" must match the sources passed to Construir. Renaming one here without the form
// would leave its control disconnected.
const TDeclaracaoTela& DeclaracaoFormTrocaItem()
{
    using F = TFormTrocaItem;
    // Built once and then shared by later calls. Em ties a control to the form's pointer member,
    // and the form's constructor uses those pointers as soon as Construir returns. EditEmbalagem
    // is hidden but needed: the packaging list writes the chosen code into it and
    // LocalizarSubstituto reads it back. EditProdutoDes and EditEstoque carry no "edicao" mark
    // because the lookup fills them.
    static const TDeclaracaoTela t{
        Tela("FormTrocaItem", "Trocar Itens do Carregamento").Dimensoes(910, 660).Margens(4).Fonte("car"),
        Painel("ToolBar1"),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Faixa("PanelTitulo", "TROCA DE ITENS").Colunas(6),
        Linha(),
        Campo("DBEditCarga", "carcod", "Carregamento").SomenteLeitura(),
        Campo("DBEditEmpresa", "carempparcod", "Empresa").SomenteLeitura(),
        Campo("DBEditStatus", "carsta", "Status").SomenteLeitura(),
        Espaco(),
        Linha(),
        Grupo("GroupBoxProdutos", "Produtos").Colunas(6),
          Grade("DBGridItens", "itens",
                {{"procod", "Código", 70}, {"prodes", "Descrição", 300}, {"pviqtdeate", "Qtde.", 70},
                 {"qtde", "Qtde. Car.", 80}, {"proemb", "Embalagem", 100}, {"estend", "Endereçamento", 120}})
              .Esticada().Em(&F::DBGridItens),
        Fim(),
        Linha(),
        Grupo("GroupBoxItens", "Itens do Carregamento").Colunas(3),
          Grade("DBGridIPV", "ipv",
                {{"pvipvcod", "Pedido", 70}, {"pvsta", "Status", 50}, {"pvsdhi", "Início", 120},
                 {"pviqtdeate", "Qtde.", 70}, {"pviqtdeatecar", "Qtde. Atend. Car.", 110}})
              .AlturaMinima(160).Em(&F::DBGridIPV),
        Fim(),
        Grupo("GroupBoxSubstitutos", "Ítens Substitutos").Colunas(3),
          Edit("EditProduto", "Produto").Marca("edicao").Em(&F::EditProduto),
          Edit("EditProdutoDes", "").SomenteLeitura().Colunas(2).Estilo("background: #ffffe1;").Em(&F::EditProdutoDes),
          Edit("EditEmbalagem", "").Oculto().Em(&F::EditEmbalagem),
          Linha(),
          Edit("EditEstoque", "Estoque").SomenteLeitura().Estilo("background: #ffffe1;").Em(&F::EditEstoque),
          Edit("EditQuantidade", "Quantidade").Marca("edicao").Em(&F::EditQuantidade),
          Linha(),
          Controle<QTableWidget>("GridSubstitutos").Colunas(3).AlturaMinima(120).Em(&F::GridSubstitutos),
        Fim(),
    };
    return t;
}

} // namespace tavoren
