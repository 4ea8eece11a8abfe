// The entry taxation screen's components in screen order; the behaviour is in UnFormTribEntrada.cpp.

#include "UnFormTribEntrada.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/AjustesCadastro.h"
#include "framework/widgets/DBGrid.h"

#include <QTabWidget>

namespace tavoren {

namespace {

// Builds one filter row: the code edit, its lookup, the search button and the description fields
// filled beside it. All eight filters of TabSheetFiltros go through here, so they share one width
// and one set of marks; a new filter should be added the same way.
TItem Filtro(const char* nome, const char* legenda, const TLookup& lookup, const char* botao,
             std::initializer_list<TDescricaoLookup> descricoes)
{
    // The edit and its search button both carry the mark "filtro", so that one enable or disable
    // call on that name reaches the two together. Without MarcaBotoes the button would stay
    // outside the group.
    return Edit(nome, legenda).LarguraMaxima(90).Lookup(lookup, botao, descricoes).Marca("filtro").MarcaBotoes("filtro");
}

} // namespace

// Describes the screen as a flat list in which Fim closes the innermost open container; the last
// three close the splitter, the result page and the tabs. Em names the form member that receives
// the built widget. RGSituacao and LabelRegistros have no Em, so they are reached by name and
// renaming them here breaks that search.
const TDeclaracaoTela& DeclaracaoFormTribEntrada()
{
    using namespace Lookups;
    using F = TFormTribEntrada;
    // Built at the first call and shared by every later form, so it must hold nothing that belongs
    // to one instance: only member pointers and a handler that receives its screen. The order of
    // the Itens matters too, since their positions 0, 1 and 2 are the values of Situacao.
    static const TDeclaracaoTela t{
        Tela("FormTribEntrada", "Tributação de Entrada").Dimensoes(1100, 680).Margens(4),
        Faixa("PanelTitulo", "TRIBUTAÇÃO DE ENTRADA[v23.09.13.01]"),
        Linha(),
        Painel("ToolBar1"),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(80).AoClicar(&F::tbSelecionarClick).Em(&F::tbSelecionar),
          Botao("tbAlterar", "&Alterar").LarguraMinima(80).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(80).AoClicar([](QObject* tela, QWidget*) {
              // tbGravarClick returns bool, unlike the other click handlers, so a lambda calls it
              // and drops the result. A screen of another type is ignored.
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
              .ColunasItens(3).Colunas(3),
          Espaco(),
          Linha(),
          Filtro("EditForCod", "Fornecedor", FornecedorDeProduto, "sbFornecedor", {{"EditForDes", 3}, {"EditForFan", 1}}),
          Linha(),
          Filtro("EditProCod", "Produto", ProdutoEstoqueEmpresa, "sbProduto", {{"EditProDes", 3}, {"EditEmbDes", 1}}),
          Linha(),
          Filtro("EditDepCod", "Departamento", DepartamentoProduto, "sbDepartamento", {{"EditDepDes", 4}}),
          Linha(),
          Filtro("EditSecpCod", "Seção", SecaoDepartamento, "sbSecao", {{"EditSecpDes", 4}}),
          Linha(),
          Filtro("EditCatCod", "Categoria", CategoriaHierarquia, "sbCategoria", {{"EditCatDes", 4}}),
          Linha(),
          Filtro("EditScatCod", "SubCategoria", SubCategoria, "sbSubCategoria", {{"EditScatDes", 4}}),
          Linha(),
          Filtro("EditCeCod", "Cat. Comissão", ComissaoProduto, "sbCatComissao", {{"EditCeDes", 4}}),
          Linha(),
          Filtro("EditAppCod", "Aplicação", Aplicacao, "sbAplicacao", {{"EditAppDes", 4}}),
          Esticar(),
        Fim(),
        Pagina("TabSheetResultado", "Resultado"),
          Divisao("SplitterResultado", Qt::Horizontal).Esticada(),
            Grupo("PanelForn", "Fornecedores"),
              tavoren::Grade("DBGridForn", "forn", {{"parcod", "Código", 60}, {"pardes", "Razão", 220},
                                                    {"parfan", "Fantasia", 140}})
                  .Esticada().Em(&F::DBGridForn),
              Linha(),
              Rotulo("LabelRegistros", "Número de registros:"),
            Fim(),
            tavoren::Grade("DBGridTribEntr", "tribentr",
                           {{"procod", "Produto", 60}, {"prodes", "Descrição Produto", 220},
                            {"tribentropnfcod", "OPNF", 50}, {"opnfdes", "Descrição OPNF", 160},
                            {"tribentraliqicms", "Alíq ICMS", 70}, {"tribentraliqicmsenef", "Alíq ICMS Benef.", 90},
                            {"tribentraliqicmsst", "Alíq ICMS ST", 80}, {"tribentriva", "IVA", 60},
                            {"tribentrcfopcod", "CFOP", 50}, {"cfopdes", "Descriçao CFOP", 180},
                            {"tribentrcsticms", "CST", 40}, {"csttributacao", "Descrição CST", 180}})
                .Esticada().Em(&F::DBGridTribEntr),
          Fim(),
        Fim(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
