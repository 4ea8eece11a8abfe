// The cash movement statement: every component, its caption and place. The behaviour is in UnFrmExtrMovCx.cpp; how
// to read this: docs/screens.md.

#include "UnFrmExtrMovCx.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QProgressBar>

namespace tavoren {

namespace {

using F = TFrmExtrMovCx;

// A summary grid of the statement. The four summary pages share these columns, so the query behind
// each source must return fields named codigo, descricao, credito, debito and diferenca. The
// source name has to be one of the keys given to Construir in the form's constructor: contas,
// grupos, cc or caixas. A column added here appears on all four pages.
TItem Resumo(const char* grade, const char* fonte)
{
    // The last three fields are declared as money in the form's constructor, for each of the four
    // queries; a new amount column needs the same declaration there to be treated alike.
    return tavoren::Grade(grade, fonte,
                          {{"codigo", "Código", 70}, {"descricao", "Descrição", 320}, {"credito", "Crédito", 110},
                           {"debito", "Débito", 110}, {"diferenca", "Diferença", 110}})
        .Esticada();
}

// An amount under the movements grid. It is not bound to a field: atualizarTotais writes the
// formatted text after each successful listing, so the edit shows nothing computed until the first
// one.
TItem Total(const char* nome, const char* legenda)
{
    // Read only, because a figure typed here would be lost at the next listing and is read by
    // nothing in the form.
    return Edit(nome, legenda).Dinheiro().SomenteLeitura().LarguraMaxima(120).Alinhamento(Qt::AlignRight);
}

} // namespace

// The declaration is a static built at the first call and shared by every instance of the form.
// That is why it refers to controls and handlers by pointers to members, such as &F::EditCxCod,
// and not by addresses: Construir applies them to the form it is given, so two open statements
// each have their own controls.
const TDeclaracaoTela& DeclaracaoFrmExtrMovCx()
{
    using namespace Lookups;
    // Read in order, as a tree: a panel, page, splitter or group takes the items after it until
    // its Fim, so a Fim lost or added moves the rest into another container. The form depends on
    // several positions and names: "Movimentos" must stay the second page, the items of each
    // Opcoes keep their order because they are compared by index, and the description edits named
    // in the Lookup entries are fetched by those names. "PanelOFX" and "ProgressBar1" start hidden
    // and are shown by the form's code when needed.
    static const TDeclaracaoTela t{
        Tela("FrmExtrMovCx", "Extrato de Movimentação de Caixa").Dimensoes(1100, 680).Margens(4).Fonte("mov"),
        Painel("PanelBarra"),
          Botao("bbSelecionar", "&Selecionar").LarguraMinima(80).AoClicar(&F::Selecionar),
          Botao("bbImprimir", "&Imprimir").LarguraMinima(80).AoClicar(&F::bbImprimirClick),
          Botao("bbResumo", "&Resumo").LarguraMinima(80).AoClicar(&F::bbResumoClick),
          Botao("bbExportar", "Exportar Mov").LarguraMinima(80).AoClicar(&F::bbExportarClick),
          Botao("bbConciliar", "&Conciliar").LarguraMinima(80).AoClicar(&F::bbConciliarClick).Em(&F::bbConciliar),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1"),
        Pagina("TabFiltros", "Filtros"),
          Edit("EditCxCod", "Caixa").LarguraMaxima(90).Em(&F::EditCxCod)
              .Lookup(CaixaAtivo, "sbCx", {{"EditCxDes", 4}}),
          Linha(),
          Rotulo("LabelPeriodo", "Período"), SeletorData("DTPDe").Em(&F::DTPDe), Rotulo("LabelA", "a"),
          SeletorData("DTPAte").Em(&F::DTPAte),
          Opcoes("rgTipoData", "", "").Itens({"Dt. Conciliação", "Dt. Lançamento"}).Colunas(2),
          Linha(),
          Edit("EditParCod", "Parceiro").LarguraMaxima(90).Em(&F::EditParCod)
              .Lookup(Parceiro, "sbPar", {{"EditParDes", 4}}),
          Linha(),
          Edit("EditVlIni", "Valor do Movimento Entre").LarguraMaxima(120).Em(&F::EditVlIni),
          Rotulo("LabelE", "e"), Edit("EditVlFim").LarguraMaxima(120).Em(&F::EditVlFim),
          Espaco(),
          Linha(),
          Edit("EditTCCod", "Tipo de Cobrança").LarguraMaxima(90).Em(&F::EditTCCod)
              .Lookup(TipoCobranca, "sbTC", {{"EditTCDes", 4}}),
          Linha(),
          Edit("EditContaCod", "Conta").LarguraMaxima(90).Em(&F::EditContaCod)
              .Lookup(Conta, "sbConta", {{"EditContaDes", 4}}),
          Linha(),
          Edit("EditDoc", "Doc/ Nota Fiscal").LarguraMaxima(160).Minusculas().Em(&F::EditDoc),
          Linha(),
          Edit("EditEmpCod", "Empresa").LarguraMaxima(90).Em(&F::EditEmpCod)
              .Lookup(Empresa, "sbEmp", {{"EditEmpDes", 4}}),
          Linha(),
          Edit("EditCCCod", "Centro de Custo").LarguraMaxima(90).Em(&F::EditCCCod)
              .Lookup(CentroCusto, "sbCC", {{"EditCCDes", 4}}),
          Linha(),
          Opcoes("rgLayout", "", "Layout Impressão").Itens({"Layout - 1", "Layout - 2"}).Colunas(2),
          Opcoes("rgNatureza", "", "Natureza").Itens({"Todos", "Débito", "Crédito"}).Colunas(2).Oculto(),
          Esticar(),
        Fim(),
        Pagina("TabMovimentos", "Movimentos"),
          // The bank statement lines below a splitter: shown only for one bank account.
          Divisao("SplitterMov").Colunas(10).Esticada(),
            Painel("PanelMov").Esticada(),
              tavoren::Grade("DBGridMov", "mov",
                             {{"check", " ", 20}, {"cxmvempparcod", "Empresa", 55}, {"caixa", "Caixa", 160},
                              {"cxmv_cod", "Cod.Mov", 60}, {"cxmv_d_conc", "Dt.Conc", 80}, {"cxmv_dlanc", "Dt.Lan", 80},
                              {"credito", "Crédito", 90}, {"debito", "Débito", 90}, {"acumulado", "Acumulado", 100},
                              {"cxmv_conta_id", "Cód.Conta", 60}, {"conta", "Conta", 160}, {"tipodoc", "Tipo.Doc", 55},
                              {"doc_notafiscal", "NF", 80}, {"parc", "Parcela", 55}, {"parceiro", "Parceiro", 180},
                              {"cxmv_cc_id", "Cód.Centro.Custo", 70}, {"cc", "Centro de Custo", 140},
                              {"observacao", "Obs", 200}, {"funcionario", "Funcionário", 140},
                              {"historico", "Histórico", 180}})
                  .Colunas(10).Esticada().Em(&F::DBGridMov),
              Linha(),
              Rotulo("LabelQtdeMov", "(Duplo clique no registro para marcar/desmarcar o movimento como 'Verificado') "
                                     "Qtde de Registros: 0").Colunas(6),
              Rotulo("LabelSelecionados", "Movimentos selecionados: 0").Colunas(2),
              Opcoes("rgVerificados", "", "Movimentos Verificados").Itens({"Todos", "Conciliados", "Não Conciliados"})
                  .Colunas(2),
              Linha(),
              Total("EditSaldoInicial", "Saldo Inicial").Em(&F::EditSaldoInicial),
              Total("EditSaldoFinal", "Saldo Final").Em(&F::EditSaldoFinal),
              Total("EditEntradas", "Entradas").Em(&F::EditEntradas),
              Total("EditSaidas", "Saídas").Em(&F::EditSaidas),
              Total("EditDiferenca", "Diferença").Em(&F::EditDiferenca),
              Controle<QProgressBar>("ProgressBar1").Colunas(2).Oculto().Em(&F::ProgressBar1),
              Espaco(),
            Fim(),
            Grupo("PanelOFX", "Extrato OFX").Oculto().Em(&F::PanelOFX),
              tavoren::Grade("DBGridOFX", "ofx",
                             {{"cxmvofxdtposted", "Dt.Doc", 85}, {"cxmvofxtrntype", "Tipo", 40}, {"valor", "Valor", 110},
                              {"conciliado", "Conciliado", 110}, {"restante", "Restante", 110}})
                  .LarguraMaxima(520).Esticada(),
              tavoren::Grade("DBGridOFXLinhas", "ofxlinhas",
                             {{"cxmvofxtrnamt", "Valor", 110}, {"cxmvofxchecknum", "Documento", 110},
                              {"cxmvofxmemo", "Descrição", 320}})
                  .Colunas(2).Esticada(),
            Fim(),
          Fim(),
        Fim(),
        Pagina("TabContas", "Contas"), Resumo("DBGridContas", "contas"), Fim(),
        Pagina("TabGrupos", "Grupo de Contas"), Resumo("DBGridGrupos", "grupos"), Fim(),
        Pagina("TabCC", "Centro de Custos"), Resumo("DBGridCC", "cc"), Fim(),
        Pagina("TabCaixas", "Caixas"), Resumo("DBGridCaixas", "caixas"), Fim(),
        Fim(),
    };
    // The reference stays valid until the program ends, so a form may keep using it after the
    // call.
    return t;
}

} // namespace tavoren
