/*
 * Describes as data the window of the product price list: one text filter, a three-way stock
 * choice and the result grid. The Em entries name the TFormListaPrecoProduto pointers that receive
 * the controls, and AoMudar names the method run when the stock choice changes.
 */
#include "UnFormListaPrecoProduto.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormListaPrecoProduto()
{
    using F = TFormListaPrecoProduto;
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid. The grid's column names must match fields of the dataset bound as "preco".
    static const TDeclaracaoTela d{
        Tela("FormListaPrecoProduto", "Lista de Preço por Produto").Dimensoes(1150, 620).Margens(4),
        Faixa("PanelTitulo", "LISTA DE PREÇO POR PRODUTO [v21.07.27.1]"), Linha(),
        Grupo("GroupBoxFiltros", "Filtros"),
          Rotulo("Label1", "Informe o Cód.Barras ou o Cód.Produto ou a Referência ou a Descrição:").Colunas(3), Linha(),
          Edit("EditParametro").Colunas(3).Em(&F::EditParametro),
          Opcoes("rgEstoque", "", "Estoque").Itens({"Todos", "Com Estoque", "Sem Estoque"}).ColunasItens(3)
              .AoMudar(&F::rgEstoqueClick).Em(&F::rgEstoque),
        Fim(), Linha(),
        Grade("DBGridPreco", "preco",
              {{"procod", "Cód.Produto", 75}, {"proref", "Referência", 90}, {"prodesreduzida", "Produto", 220},
               {"uvecodbar", "Cód.Barras", 110}, {"uvedes", "Embalagem", 120}, {"uveun", "UN", 35},
               {"uvedispven", "Disp.Venda", 65}, {"estqtde", "Qt.Estoque", 75},
               {"vlbase", "Preço", 80, ColunaDinheiro}, {"vlunit", "Preço.Unit", 80, ColunaDinheiro},
               {"aliipi", "Aliq.IPI", 65, ColunaDinheiro}, {"vl", "Preço c/Imp", 85, ColunaDinheiro}})
            .Em(&F::DBGridPreco).Esticada(),
    };
    return d;
}

} // namespace tavoren
