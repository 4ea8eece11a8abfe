// The taxation by benefit's components in screen order; the behaviour is in UnTribBenef.cpp.

#include "UnTribBenef.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/AjustesCadastro.h"
#include "framework/widgets/DBGrid.h"

#include <QLabel>
#include <QTabWidget>

namespace tavoren {

namespace {

// Builds one filter line: an edit for the code, the button that opens its search and the edits
// that show what the lookup found. The edit and its button both carry the mark "filtro", so code
// that picks widgets by that mark reaches them together. The numbers given with the description
// edits add up to 4 on each line, as with 3 for EditProDes and 1 for EditEmbDes; keep to that sum
// so that the lines stay even.
TItem Filtro(const char* nome, const char* legenda, const TLookup& lookup, const char* botao,
             std::initializer_list<TDescricaoLookup> descricoes)
{
    return Edit(nome, legenda).LarguraMaxima(90).Lookup(lookup, botao, descricoes).Marca("filtro").MarcaBotoes("filtro");
}

} // namespace

// The list is flat and the nesting comes from its order: a panel, group, page, splitter or tab set
// stays open until its own Fim(), so moving or dropping one Fim() puts the items after it in
// another container. The four at the end close PanelRegras, SplitterResultado, TabSheetResultado
// and PageControl1. Em() names the form member that receives the built widget, and the word after
// a grid's name is the key of its data source.
const TDeclaracaoTela& DeclaracaoFormTribBenef()
{
    using namespace Lookups;
    using F = TFormTribBenef;
    // A static local is built on the first call and lives until the program ends, so the returned
    // reference stays valid. EditGTE is written out instead of going through Filtro because it
    // carries the mark "grupo", which keeps it and its button apart from the "filtro" widgets.
    // PageControl2 is declared without pages and with a height limit of 28, which leaves room for
    // its tabs above the rules grid and little else.
    static const TDeclaracaoTela t{
        Tela("FormTribBenef", "Tributação por Benefício").Dimensoes(1000, 680).Margens(4),
        Faixa("PanelTitulo", "TRIBUTAÇÃO POR BENEFÍCIO  [V14.09.08.01]"),
        Linha(),
        Painel("ToolBar1"),
          Botao("tbBuscar", "&Selecionar").LarguraMinima(80).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbSair", "&Sair").LarguraMinima(80).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Colunas(6).Esticada().Em(&F::PageControl1),
        Pagina("TabSheetFiltros", "Filtros"),
          Opcoes("RGSituacao", "", "Situação")
              .Itens({QStringLiteral("Não tributado"), QStringLiteral("Tributado"), QStringLiteral("Todos")})
              .ColunasItens(3).Colunas(3).AoMudar(&F::SituacaoClick),
          Espaco(),
          Linha(),
          Grupo("GroupBoxProduto", "Produto").Colunas(6),
            Filtro("EditForCod", "Fornecedor", FornecedorDeProduto, "sbFornecedor", {{"EditForDes", 4}}),
            Linha(),
            Filtro("EditNcm", "NCM", NCM, "sbNCM", {{"EditNcmDes", 4}}),
            Linha(),
            Filtro("EditRelFamCod", "Família", Familia, "sbFamilia", {{"EditRelFamDes", 4}}),
            Linha(),
            Filtro("EditRelDepCod", "Departamento", DepartamentoProduto, "sbDepartamento", {{"EditRelDepDes", 4}}),
            Linha(),
            Filtro("EditRelSecpCod", "Seção", SecaoDepartamento, "sbSecao", {{"EditRelSecpDes", 4}}),
            Linha(),
            Filtro("EditRelCatCod", "Categoria", CategoriaHierarquia, "sbCategoria", {{"EditRelCatDes", 4}}),
            Linha(),
            Filtro("EditRelScatCod", "SubCategoria", SubCategoria, "sbSubCategoria", {{"EditRelScatDes", 4}}),
            Linha(),
            Filtro("EditProCod", "Produto", ProdutoEstoqueEmpresa, "sbProduto", {{"EditProDes", 3}, {"EditEmbDes", 1}}),
            Linha(),
            Filtro("EditRelCeCod", "Cat. Comissão", ComissaoProduto, "sbCatComissao", {{"EditRelCeDes", 4}}),
            Linha(),
            Filtro("EditRelAppCod", "Aplicação", Aplicacao, "sbAplicacao", {{"EditRelAppDes", 4}}),
          Fim(),
          Linha(),
          Grupo("GroupBoxTributacao", "Tributação").Colunas(6),
            Filtro("EditRegTrib", "Regime de tributação", RegimeTributario, "sbRegime", {{"EditRegTribDes", 4}}),
            Linha(),
            Edit("EditGTE", "Grupo de tributação").LarguraMaxima(90)
                .Lookup(GrupoTributacao, "sbGrupo", {{"EditGTEDes", 4}}).Marca("grupo").MarcaBotoes("grupo"),
            Linha(),
            Filtro("EditUFOrig", "UF de Origem", Estado, "sbUFOrigem", {{"EditUFOrigDes", 4}}),
            Linha(),
            Filtro("EditUFDest", "UF de Destino", Estado, "sbUFDestino", {{"EditUFDestDes", 4}}),
          Fim(),
          Esticar(),
        Fim(),
        Pagina("TabSheetResultado", "Resultado"),
          Divisao("SplitterResultado", Qt::Horizontal).Esticada(),
            Grupo("PanelProdutos", "Produtos"),
              tavoren::Grade("DBGridPro", "pro", {{"procod", "Codigo", 70}, {"prodes", "Descrição", 260}})
                  .Esticada().Em(&F::DBGridPro),
              Linha(),
              Rotulo("LabelRegistros", "Número de registros: 0").Em(&F::LabelRegistros),
            Fim(),
            Painel("PanelRegras"),
              Abas("PageControl2").AlturaMaxima(28).Em(&F::PageControl2),
              Fim(),
              Linha(),
              tavoren::Grade("DBGridTribBenef", "tribbenef",
                             {{"regtribcod", "Cód.Reg.Trib", 70}, {"regtribdes", "Regime de Tributação", 150},
                              {"uforig", "Origem", 50}, {"ufdest", "Destino", 50}, {"benefcod", "Cód.Benef.", 60},
                              {"benefdes", "Benefício", 160}, {"gtcod", "Cód.GT", 60},
                              {"gtdes", "Grupo de Tributação", 200}})
                  .Esticada().Em(&F::DBGridTribBenef),
            Fim(),
          Fim(),
        Fim(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
