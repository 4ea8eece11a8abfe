/*
 * Builds the layout of the two tax-rule screens, by product and by NCM, from one shared builder.
 * Each public function gives DeclaracaoRegras what differs (form name, captions, the keys grid and
 * its columns), and the filters, toolbar and rules grid are written once, so a change there
 * reaches both screens. The handlers and widget members named in the layout are those of
 * TFormTribPro, which also serves the NCM screen because TFormTrib derives from it. Each finished
 * declaration is kept in a function static and handed out by reference.
 */
#include "UnFormTribPro.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/AjustesCadastro.h"
#include "framework/widgets/DBGrid.h"

#include <QLabel>
#include <QTabWidget>

namespace tavoren {

namespace {

// A filter's code edit with its list button and descriptions.
TItem Filtro(const char* nome, const char* legenda, const TLookup& lookup, const char* botao,
             std::initializer_list<TDescricaoLookup> descricoes)
{
    // The edit and its buttons get the same mark, "filtro", so every field made here belongs to
    // one marked set. EditGrupo is built without this helper because it takes the mark "grupo"
    // instead.
    return Edit(nome, legenda).LarguraMaxima(90).Lookup(lookup, botao, descricoes).Marca("filtro").MarcaBotoes("filtro");
}

// The screen by product and the one by NCM: the same filters and rules grid, their own list of keys.
struct TChavesTrib {
    const char* Nome;
    const char* Legenda;
    // The object name of the keys grid. It differs per screen ("DBGridProdutos", "DBGridNCM"), yet
    // both grids are tied to the one member DBGridProdutos.
    const char* Grade;
    // Its first character is tested, so it must point to text and not be null: "" gives a plain
    // panel, "NCM's" a captioned group, both named PanelProdutos.
    const char* Titulo; // the keys grid's caption ('' : none)
    // Field, caption and width of each column, in the order shown; the fields have to exist in the
    // rows of the screen's "produtos" source.
    std::vector<TColunaGrade> Colunas;
};

// The items form a flat list whose nesting comes from order alone: a panel, tab set, page, group
// or splitter stays open until its Fim(). The last three Fim() close the splitter, the result page
// and the tabs, so adding or removing a container means adding or removing its Fim() too.
TDeclaracaoTela DeclaracaoRegras(const TChavesTrib& c)
{
    using namespace Lookups;
    using F = TFormTribPro;
    // The order of the RGSituacao options is a contract: positions 0, 1 and 2 are the values of
    // TFiltroTribPro::Situacao, so reordering the texts would change what a selection lists.
    return TDeclaracaoTela{
        Tela(c.Nome, c.Legenda).Dimensoes(1000, 680).Margens(4),
        Painel("ToolBar1"),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(80).AoClicar(&F::tbSelecionarClick).Em(&F::tbSelecionar),
          Botao("tbAlterar", "&Alterar").LarguraMinima(80).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(80).AoClicar([](QObject* tela, QWidget*) {
              // tbGravarClick returns bool, unlike the void handlers passed directly as member
              // pointers, so a lambda wraps it and drops the result. On an object that is not a
              // TFormTribPro the cast gives null and the click does nothing.
              if (auto* f = dynamic_cast<F*>(tela))
                  f->tbGravarClick();
          }).Em(&F::tbGravar),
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
            Filtro("EditFornecedor", "Fornecedor", FornecedorDeProduto, "sbFornecedor", {{"EditFornecedorDes", 4}}),
            Linha(),
            Filtro("EditNCM", "NCM", NCM, "sbNCM", {{"EditNCMDes", 4}}),
            Linha(),
            Filtro("EditFamilia", "Família", Familia, "sbFamilia", {{"EditFamiliaDes", 4}}),
            Linha(),
            Filtro("EditCatComissao", "Cat. Comissão", ComissaoProduto, "sbCatComissao", {{"EditCatComissaoDes", 4}}),
            Linha(),
            Filtro("EditAplicacao", "Aplicação", Aplicacao, "sbAplicacao", {{"EditAplicacaoDes", 4}}),
            Linha(),
            Filtro("EditDepartamento", "Departamento", DepartamentoProduto, "sbDepartamento",
                   {{"EditDepartamentoDes", 4}}),
            Linha(),
            Filtro("EditSecao", "Seção", SecaoDepartamento, "sbSecao", {{"EditSecaoDes", 4}}),
            Linha(),
            Filtro("EditCategoria", "Categoria", CategoriaHierarquia, "sbCategoria", {{"EditCategoriaDes", 4}}),
            Linha(),
            Filtro("EditSubCategoria", "SubCategoria", SubCategoria, "sbSubCategoria", {{"EditSubCategoriaDes", 4}}),
            Linha(),
            Filtro("EditProduto", "Produto", ProdutoEstoqueEmpresa, "sbProduto",
                   {{"EditProdutoDes", 3}, {"EditProdutoEmb", 1}}),
          Fim(),
          Linha(),
          Grupo("GroupBoxTributacao", "Tributação").Colunas(6),
            Filtro("EditRegime", "Regime de tributação", RegimeTributario, "sbRegime", {{"EditRegimeDes", 4}}),
            Linha(),
            Filtro("EditUFOrigem", "UF de Origem", Estado, "sbUFOrigem", {{"EditUFOrigemDes", 4}}),
            Linha(),
            Filtro("EditUFDestino", "UF de Destino", Estado, "sbUFDestino", {{"EditUFDestinoDes", 4}}),
            Linha(),
            Edit("EditGrupo", "Grupo de tributação").LarguraMaxima(90)
                .Lookup(GrupoTributacao, "sbGrupo", {{"EditGrupoDes", 4}}).Marca("grupo").MarcaBotoes("grupo"),
          Fim(),
          Esticar(),
        Fim(),
        Pagina("TabSheetResultado", "Resultado"),
          Divisao("SplitterResultado", Qt::Horizontal).Esticada(),
            *c.Titulo ? Grupo("PanelProdutos", c.Titulo) : Painel("PanelProdutos"),
              tavoren::Grade(c.Grade, "produtos", c.Colunas).Esticada().Em(&F::DBGridProdutos),
              Linha(),
              Rotulo("LabelRegistros", "Número de registros: 0").Em(&F::LabelRegistros),
            Fim(),
            tavoren::Grade("DBGridRegras", "regras",
                           {{"regtribcod", "Cód.Reg.Trib", 70}, {"regtribdes", "Regime de Tributação", 160},
                            {"uforig", "Origem", 50}, {"ufdest", "Destino", 50}, {"gtcod", "Cód.GT", 60},
                            {"gtdes", "Grupo de Tributação", 220}})
                .Esticada().Em(&F::DBGridRegras),
          Fim(),
        Fim(),
        Fim(),
    };
}

} // namespace

const TDeclaracaoTela& DeclaracaoFormTribPro()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const TDeclaracaoTela t = DeclaracaoRegras(
        {"FormTribPro", "Tributação por Produto", "DBGridProdutos", "", {{"procod", "Código", 70}, {"prodes", "Descrição", 300}}});
    return t;
}

const TDeclaracaoTela& DeclaracaoFormTrib()
{
    // The extra column qtde_pro has no counterpart in the product screen, since one NCM row stands
    // for several products.
    static const TDeclaracaoTela t = DeclaracaoRegras(
        {"FormTrib", "Tributação", "DBGridNCM", "NCM's",
         {{"ncmnum", "NCM", 80}, {"ncmdes", "Descrição", 260}, {"qtde_pro", "Qtde Produtos", 90}}});
    return t;
}

} // namespace tavoren
