/*
 * Builds the description of a price quotation screen: a title band, a toolbar, the price book, the
 * filters and the result grid. The toolbar comes from BarraListaPreco, made for the same form
 * class, and Juntar sets it between the title and the book group. Controls given a member pointer
 * through Em become fields of the form, while the others are known by name. The grid reads the
 * source called "cotacao", so whoever builds the screen has to supply a source under that name.
 */
#include "UnFormConsultaPreco.h"

#include "UnPartesListasPreco.h"
#include "framework/search/CatalogoLookups.h"

#include <QCheckBox>
#include <QComboBox>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormConsultaPreco()
{
    using F = TFormConsultaPreco;
    using namespace Lookups;
    // The description holds member pointers but no form instance, so one static copy, built on the
    // first call, can serve any number of forms. The grid's field names must be columns of the
    // query behind it. Departamento, Seção, Categoria and Subcategoria are declared without
    // Lookup, unlike the supplier, brand, family and product filters, so nothing here links their
    // buttons to a search.
    static const TDeclaracaoTela d = TDeclaracaoTela::Juntar({{
        Tela("FormConsultaPreco", "Cotação de Preço").Dimensoes(1200, 680).Margens(4),
        Faixa("PanelTitulo", "CONSULTA DE PREÇOS [v16.09.29.01]"), Linha(),
        },
        BarraListaPreco<F>(), {
        Grupo("GroupBoxLivro", "Livro Base"),
          Edit("EditLP").LarguraMaxima(80).Em(&F::EditLP).Lookup(LivroPreco, "bbLP", {{"EditLPDes", 3}}),
        Fim(), Linha(),
        Grupo("GroupBoxFiltros", "Filtros"),
          Edit("EditFornCod", "Fornecedor").LarguraMaxima(90).Lookup(Fornecedor, "bbForn", {{"EditFornDes", 3}}), Linha(),
          Grupo("GroupBoxDepartamentalizacao", "Departamentalização").Colunas(6),
            Edit("EditDep", "Departamento").LarguraMaxima(70), Botao("bbDep", "..."), Descricao("EditDepDes"),
            Edit("EditSec", "Seção").LarguraMaxima(70), Botao("bbSec", "..."), Descricao("EditSecpDes"), Linha(),
            Edit("EditCat", "Categoria").LarguraMaxima(70), Botao("bbCat", "..."), Descricao("EditCatDes"),
            Edit("EditSubCat", "Subcategoria").LarguraMaxima(70), Botao("bbSubCat", "..."),
            Descricao("EditSubcatDes"),
          Fim(), Linha(),
          Edit("EditMarcasCod", "Marcas").LarguraMaxima(90).Lookup(Marca, "bbMarcas", {{"EditMarcasDes", 3}}), Linha(),
          Edit("EditFam", "Família").LarguraMaxima(90).Lookup(Familia, "bbFam", {{"EditFamDes", 3}}), Linha(),
          Edit("EditProCod", "Produto").LarguraMaxima(90)
              .Lookup(ProdutoEmbalagemPrincipalEmpresa, "bbPro", {{"EditProDes", 2}, {"EditEmbDes"}, {"Edit1"}}),
          Linha(),
          Combo("cbEstoque", "", "Estoque").Itens({"Todos", "Com Estoque", "Sem Estoque"}).Em(&F::cbEstoque),
          Check("cbDispVen", "", "Apenas disponíveis p/ Venda").Colunas(2).Em(&F::cbDispVen),
        Fim(), Linha(),
        Grade("DBGridPrecos", "cotacao",
              {{"procod", "Produto", 60}, {"prodes", "Descrição", 240}, {"uvedes", "Embalagem", 100},
               {"uvemult", "Mult.", 50}, {"preco", "Preço Base", 80, ColunaDinheiro},
               {"precounit", "Preço Unit", 80, ColunaDinheiro}, {"preco1", "Preço 1", 75, ColunaDinheiro},
               {"preco2", "Preço 2", 75, ColunaDinheiro}, {"preco3", "Preço 3", 75, ColunaDinheiro},
               {"preco4", "Preço 4", 75, ColunaDinheiro}, {"preco5", "Preço 5", 75, ColunaDinheiro},
               {"preco6", "Preço 6", 75, ColunaDinheiro}, {"preco7", "Preço 7", 75, ColunaDinheiro},
               {"preco8", "Preço 8", 75, ColunaDinheiro}})
            .Em(&F::DBGridPrecos).Esticada(),
    }});
    return d;
}

} // namespace tavoren
