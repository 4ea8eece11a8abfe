// The stock count entry screen's components in screen order; the behaviour is in UnContagemEst.cpp
// (docs/screens.md).

#include "UnContagemEst.h"
#include "UnCtrlContagemEst.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>

namespace tavoren {

namespace {

using F = TFrmContagemEst;

} // namespace

// Declares the controls that UnContagemEst.cpp works with, some through Em() pointers and some by
// name: tbImprimirClick looks up "EditFornCod" and "EditFornDes" as text, so renaming them
// compiles but breaks the report's supplier line. The controls marked "filtros" are disabled
// together while a count is being entered, which keeps the chosen count number and filters in step
// with the list loaded.
const TDeclaracaoTela& DeclaracaoFrmContagemEst()
{
    using namespace Lookups;
    // The order of the items is part of the logic, since the screen reads indexes and not
    // captions. In cbContagem index 1 is count 2; in cbOrdem index 3 sorts by e.estqtde; in
    // rgCondicao 1 keeps stock above zero and 2 keeps zero or less. Inserting an option in the
    // middle shifts these meanings without any error. The source name "est" must equal the one the
    // constructor passes to Construir with DsEst.
    static const TDeclaracaoTela t{
        Tela("FrmContagemEst", "Contagem de Estoque").Dimensoes(1100, 680).Margens(4).Fonte("est"),
        Faixa("PanelTitulo", "CONTAGEM DE ESTOQUE [V24.05.02.01]"),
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
          Check("cbImprimeEstoque", "", "Imprime Estoque").Em(&F::cbImprimeEstoque).Marca("filtros"),
          Linha(),
          Combo("cbContagem", "", "Contagem").Itens({"Contagem 1", "Contagem 2"}).Em(&F::cbContagem).Marca("filtros"),
          Combo("cbOrdem", "", "Ordem").Itens({"Codigo ", "Descrição", "Referência", "Estoque"}).Em(&F::cbOrdem)
              .Marca("filtros"),
          Check("cbCrescente", "", "Crescente").Em(&F::cbCrescente).Marca("filtros"),
          Opcoes("rgCondicao", "", "Condição do estoque").Itens({"Todos", "Estoque Positivo", "Estoque Zero/Negativo"})
              .ColunasItens(3).Em(&F::rgCondicao).Marca("filtros"),
          Espaco(),
        Fim(),
        Linha(),
        tavoren::Grade("DBGrid1", "est",
                       {{"estprocod", "Código", 70}, {"prodes", "Descrição", 320}, {"uvedes", "Emb", 100},
                        {"uvecodbar", "Cód Barras", 120}, {"proref", "Referência", 100}, {"qtde", "Qtde", 90},
                        {"estqtde", "Estoque", 90}})
            .Esticada().Em(&F::DBGrid1),
    };
    // Callers share this one object, which is const, so state belonging to one open form has to
    // live in the form itself.
    return t;
}

} // namespace tavoren
