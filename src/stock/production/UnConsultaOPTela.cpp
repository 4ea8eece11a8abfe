// The production order consultation's components in screen order; the behaviour is in UnConsultaOP.cpp.

#include "UnConsultaOP.h"

#include "framework/search/CatalogoLookups.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tavoren {

// Describes the consultation form as one static table, built on the first call. Controls reach the
// form's code in two ways: those with Em fill a field of the class, and the rest are looked up by
// their quoted name, as Filtro does with EditOPCod, Dti or cbOrdem. Renaming one of the latter
// here still compiles, so the string in UnConsultaOP.cpp has to change with it. The three Lookup
// entries tie a code edit to a search button and a description edit, but the search itself reads
// just the code.
const TDeclaracaoTela& DeclaracaoFormConsultaOP()
{
    using F = TFormConsultaOP;
    using namespace Lookups;
    // Positions carry meaning: TabFiltros is page 0 and TabResultado page 1 of PageControl1, the
    // indexes the form's code sets, and the entries of cbOrdem are read by index too. Grid columns
    // must exist in the query behind the named source: proref and prodes in the opi grid, for
    // instance, come from the join with pro. The run of six Fim at the end closes, in turn,
    // TabLotes, PageControl2, PanelDetalhe, SplitterOP, TabResultado and PageControl1, so a new
    // detail page belongs before the second of them.
    static const TDeclaracaoTela t{
        Tela("FormConsultaOP", "Consulta Ordem de Produção").Dimensoes(1000, 680).Margens(4),
        Faixa("PanelTitulo", "CONSULTA ORDEM DE PRODUÇÃO").Colunas(10),
        Linha(),
        Painel("PanelBarra").Colunas(10),
          Botao("ToolButton3", "&Selecionar").LarguraMinima(80).AoClicar(&F::ToolButton3Click),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Colunas(10).Esticada().Em(&F::PageControl1),
        Pagina("TabFiltros", "Filtros"),
          Grupo("GroupBoxFiltros", "").Colunas(6),
            Edit("EditOPCod", "Cod. O.P ").LarguraMaxima(100),
            Linha(),
            Edit("EditFunCod", "Funcionário").LarguraMaxima(80)
                .Lookup(FuncionarioNaoInativo, "bbFun", {{"EditFunDes", 4}}),
            Linha(),
            Edit("EditMPCod", "Matéria Prima").LarguraMaxima(80)
                .Lookup(MateriaPrimaOrdem, "bbMP", {{"EditMPDes", 4}}),
            Linha(),
            Edit("EditOPICod", "Item Produzido").LarguraMaxima(80)
                .Lookup(ItemProduzidoOrdem, "bbOPI", {{"EditOPIDes", 4}}),
          Fim(),
          Linha(),
          Grupo("GroupBoxPeriodo", "Período").Colunas(6),
            Check("CheckQData", "", "Qualquer Data"),
            Combo("cbTipoDt", "").Itens({"Dt. Lanc."}),
            SeletorData("Dti"),
            SeletorData("Dtf"),
          Fim(),
          Grupo("GroupBoxOrdem", "Ordenar por").Colunas(2),
            Combo("cbOrdem", "").Itens({"Dt. Lanc.", "Código OP"}),
            Check("CheckCrescente", "", "Crescente"),
          Fim(),
          Linha(),
          Grupo("GroupBoxStatus", "Status da Ordem de Produção").Colunas(2),
            Controle<QListWidget>("clbStatus").AlturaMaxima(70).Em(&F::clbStatus),
          Fim(),
          Esticar(),
        Fim(),
        Pagina("TabResultado", "Resultado"),
          Divisao("SplitterOP").Esticada(),
          Grupo("GroupBoxOP", "Ordens de Produção").Esticada(),
            tavoren::Grade("DBGridOP", "op",
                           {{"opcod", "Código", 70}, {"opcadhorario", "Dt. Lanc.", 130}, {"opsta", "Status", 45},
                            {"opcadusuparcod", "Funcionário", 70}, {"pardes", "Nome do Funcionário", 250}})
                .Esticada(),
          Fim(),
          Painel("PanelDetalhe").Esticada(),
          Abas("PageControl2").Esticada().Em(&F::PageControl2),
          Pagina("TabItens", "Itens Produção"),
            tavoren::Grade("DBGridOPI", "opi",
                           {{"opiprocod", "Produto", 60}, {"proref", "Ref.", 70}, {"prodes", "Descrição", 250},
                            {"opiqtde", "Qtde ", 70}, {"opiqtdeate", "Qtde Ate", 70}})
                .Esticada(),
          Fim(),
          Pagina("TabMP", "Matéria-Prima"),
            tavoren::Grade("DBGridOPIMP", "opimp",
                           {{"opimpprocod", "Código", 60}, {"proref", "Ref.", 70}, {"prodes", "Descrição", 250},
                            {"opimpqtde", "Qtde", 70}})
                .Esticada(),
          Fim(),
          Pagina("TabICP", "Itens de Custo"),
            tavoren::Grade("DBGridOPIICP", "opiicp",
                           {{"opiicpicpcod", "Código", 60}, {"icpdes", "Descrição", 250},
                            {"opiicpicpv", "Valor", 90, ColunaDinheiro}})
                .Esticada(),
          Fim(),
          Pagina("TabObs", "Observação "),
            Memo("MemoObs", "").Esticada().SomenteLeitura().Em(&F::MemoObs),
          Fim(),
          Pagina("TabLotes", "Lotes"),
            tavoren::Grade("DBGridLotes", "opilote",
                           {{"lotecod", "Lote", 60}, {"lotedes", "Descrição", 200}, {"lotepartida", "Partida", 100},
                            {"opiloteuvemult", "Mult.", 60}, {"opiloteqtde", "Qtde. Atendida", 90}})
                .Esticada(),
          Fim(),
          Fim(),
          Fim(),
          Fim(),
        Fim(),
        Fim(),
    };
    // Returns the shared table itself, which is const: a change meant for one form has to be made
    // on its built controls.
    return t;
}

} // namespace tavoren
