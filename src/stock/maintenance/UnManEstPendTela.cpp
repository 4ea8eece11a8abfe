// The pending stock screen's components in screen order; the behaviour is in UnManEstPend.cpp (docs/screens.md).

#include "UnManEstPend.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"
#include "stock/counts/UnCtrlContagemEst.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>

namespace tavoren {

// Describes the pending stock screen as data: a static declaration, read top to bottom, names the
// toolbar, the filter group and the grid, and ties them to members of TFormManEstPend. AoClicar
// gives the method a button runs and Em the member that stands for the component, so renaming a
// member in the form means changing it here too.
const TDeclaracaoTela& DeclaracaoFormManEstPend()
{
    using namespace Lookups;
    using F = TFormManEstPend;
    // Built on the first call and reused by later ones. The order of the entries is the layout:
    // Painel and Grupo each open a container that the next Fim closes, so a component moved past a
    // Fim changes parent. "est" in Fonte and in Grade has to stay the same text, and the grid's
    // first entry of each triple has to be a field of that source. The mark "filtros" is on
    // cbDispVen, cbOrdem and cbCrescente but not on cbEstFim, although all four sit in the same
    // group.
    static const TDeclaracaoTela t{
        Tela("FormManEstPend", "Manutenção de estoque pendente").Dimensoes(1100, 680).Margens(4).Fonte("est"),
        Faixa("PanelTitulo", kTituloManEstPend),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Nova").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(70).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxFiltros", "Filtros"),
          FiltroContagem("EditFornCod", "Fornecedor", Fornecedor, "sbForn", "EditFornDes"),
          FiltroContagem("EditDepCod", "Departamento", DepartamentoProduto, "sbDep", "EditDepDes"),
          FiltroContagem("EditSecCod", "Seção", SecaoDepartamento, "sbSec", "EditSecDes"),
          Linha(),
          FiltroContagem("EditCatCod", "Categoria", CategoriaHierarquia, "sbCat", "EditCatDes"),
          FiltroContagem("EditSCatCod", "SubCategoria", SubCategoria, "sbSCat", "EditSCatDes"),
          FiltroContagem("EditMarcaCod", "Marcas", Marca, "sbMarca", "EditMarcaDes"),
          Linha(),
          FiltroContagem("EditFamCod", "Família", Familia, "sbFam", "EditFamDes"),
          Check("cbDispVen", "", "Somente os disponíveis para venda.").Em(&F::cbDispVen).Marca("filtros"),
          Combo("cbOrdem", "", "Ordem").Itens({"Codigo ", "Descrição", "Referência", "Estoque"}).Em(&F::cbOrdem)
              .Marca("filtros"),
          Check("cbCrescente", "", "Crescente").Em(&F::cbCrescente).Marca("filtros"),
          Linha(),
          Combo("cbEstFim", "", "Estoque")
              .Itens({"Liberar para venda.", "Gerar nota fiscal de avaria.", "Converter o estoque para produto outlet.",
                      "Liberar o estoque e fazer nota de devolução para o cliente"})
              .Colunas(3).Em(&F::cbEstFim),
          Espaco(),
        Fim(),
        Linha(),
        tavoren::Grade("DBGrid1", "est",
                       {{"estprocod", "Cod", 70}, {"prodes", "Produto", 300}, {"uvedes", "Embalagem", 110},
                        {"proref", "Referência", 100}, {"uvecodbar", "Cod.Barras", 120}, {"qtde", "Qtde", 90},
                        {"estqtdepend", "Qtde Pend.", 90}})
            .Esticada().Em(&F::DBGrid1),
    };
    // The reference stays valid after the return because the declaration is static; a local one
    // would leave the caller with a dangling reference.
    return t;
}

} // namespace tavoren
