// The purchase order consultation's components in screen order; the behaviour is in UnFormConsultaPC.cpp.

#include "UnFormConsultaPC.h"

#include "framework/routines/FaixaValorTela.h"
#include "framework/search/CatalogoLookups.h"

#include <QPlainTextEdit>
#include <QTabWidget>

namespace tavoren {

// Describes the screen as one flat sequence: Painel, Grupo, Abas, Pagina and Divisao open a
// container, the controls that follow go into it, and Fim() closes the innermost one still open.
// The indentation is the sole sign of that nesting, so a control added or moved has to keep the
// count of Fim() right. The run of six at the end closes, in order, TabObs, PageControl2,
// PanelDetalhe, SplitterPedido, TabResultado and PageControl1; one too few or too many would upset
// the containers around it.
const TDeclaracaoTela& DeclaracaoFormConsultaPC()
{
    using F = TFormConsultaPC;
    using namespace Lookups;
    // GrupoFaixaValor supplies the value range group as a piece of its own, and Juntar joins it
    // between the controls before and after it. The outer pieces do not balance alone:
    // PageControl1 and TabFiltros open in the first and close in the last, so they make sense just
    // in this order. The static is built at the first call and reused by later ones. It can be
    // shared between windows because the click handlers and the targets of Em() are pointers to
    // members, not to an object.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({{
        Tela("FormConsultaPC", "Consulta Pedido de Compra").Dimensoes(1100, 720).Margens(4),
        Faixa("PanelTitulo", "CONSULTA PEDIDO DE COMPRA").Colunas(10),
        Linha(),
        Painel("PanelBarra").Colunas(10),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(80).AoClicar(&F::tbSelecionarClick),
          Botao("ToolButton5", "Exportar").LarguraMinima(70).AoClicar(&F::ToolButton5Click),
          Botao("tbImprimir", "Imprimir").LarguraMinima(70).AoClicar(&F::tbImprimirClick),
          Botao("tbSalvar", "&Salvar Como").LarguraMinima(80).AoClicar(&F::tbSalvarClick),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Colunas(10).Esticada().Em(&F::PageControl1),
        Pagina("TabFiltros", "Filtros"),
          Grupo("gbPeriodo", "Período").Colunas(6),
            Check("CheckQData", "", "Qualquer Data"),
            SeletorData("Dti"),
            SeletorData("Dtf"),
          Fim(),
          Linha(),
          Edit("Editpccod", "Cod. Pedido").LarguraMaxima(120),
          Linha(),
          Edit("Editforn", "Fornecedor").LarguraMaxima(80)
              .Lookup(FornecedorPedidoCompra, "bbForn", {{"EditfornDes", 3}}),
          Linha(),
          Edit("EditRepCod", "Representante").LarguraMaxima(80)
              .Lookup(RepresentanteNaoInativo, "bbRep", {{"EditRepDes", 3}}),
          Linha(),
          Edit("EditOpnfCod", "Operação").LarguraMaxima(80)
              .Lookup(OperacaoPedidoCompra, "bbOpnf", {{"EditOpnfDes", 3}}),
          Linha(),
          Edit("EditProCod", "Produto").LarguraMaxima(80).Lookup(Produto, "bbPro", {{"EditProDes", 3}}),
          Linha(),
          }, GrupoFaixaValor("gbValor", "Valor do Pedido"), {
          Linha(),
          Grupo("gbSta", "Status").Colunas(3),
            Check("chkAA", "", "AA - Aceito Aprovado"),
            Check("chkFT", "", "FT - Faturado"),
            Check("chkEX", "", "EX - Excluído"),
          Fim(),
          Grupo("gbOrdem", "Ordenar por").Colunas(2),
            Combo("cbOrdem", "").Itens({"Nº Pedido", "Dt.Emissão", "Dt.Programação", "Vl.Total"}),
          Fim(),
          Esticar(),
        Fim(),
        Pagina("TabResultado", "Resultado"),
          Divisao("SplitterPedido").Esticada(),
          Painel("PanelPedidos").Esticada(),
          tavoren::Grade("DBGridPC", "pc",
                         {{"pcempparcod", "Empresa", 50}, {"pccod", "Pedido", 60}, {"pccadhorario", "Dt.Lanc.", 120},
                          {"pcsta", "Sta", 35}, {"forn_parcod", "Fornecedor", 60}, {"forn_pardes", "Nome do Fornecedor", 200},
                          {"forn_parcnpjcpf", "CNPJ/CPF", 120}, {"forn_parierg", "I.E./RG", 100},
                          {"pcvltotal", "Vl.Total", 90, ColunaDinheiro}, {"pcdtprog", "Dt. Prog.", 80},
                          {"pcvlfrete", "Vl.Frete", 80, ColunaDinheiro}, {"pcvlipi", "Vl.IPI", 80, ColunaDinheiro},
                          {"pcvlst", "Vl.ST", 80, ColunaDinheiro},
                          {"pcvloutrasdesp", "Outras Desp.", 80, ColunaDinheiro},
                          {"pcvldespforn", "Desp. Forn.", 80, ColunaDinheiro},
                          {"pcvldesc", "Vl.Desc.", 80, ColunaDinheiro}, {"pcvlicms", "Cred. ICMS", 80, ColunaDinheiro},
                          {"pcvlpiscofins", "Cred. PIS/COFINS", 90, ColunaDinheiro}, {"pctipofrete", "Frete", 40},
                          {"opnfcod", "Operação", 60}, {"opnfdes", "Desc. Operação", 150}, {"plpgcod", "Plano", 50},
                          {"plpgdes", "Desc. Plano", 100}, {"tccod", "Cob.", 40}, {"tcdes", "Cobrança", 100},
                          {"r_parcod", "Representante", 70}, {"r_pardes", "Nome do Representante", 150}, {"r_cel", "Celular", 100},
                          {"r_fone", "Fone", 100}, {"r_email", "E-mail", 150}, {"fun_parcod", "Usuário", 60},
                          {"fun_pardes", "Nome do Funcionário", 150}})
              .Esticada(),
          Fim(),
          Painel("PanelDetalhe").Esticada(),
          Abas("PageControl2").Esticada().Em(&F::PageControl2),
          Pagina("TabItens", "Itens"),
            tavoren::Grade("DBGridPCI", "pci",
                           {{"pciprocod", "Produto", 60}, {"proref", "Ref.", 60}, {"prodes", "Descrição", 200},
                            {"uvedes", "Embalagem", 100}, {"uveun", "Un", 30}, {"pciuvemult", "Mult.", 50},
                            {"pcimultentr", "Mult. Entr.", 60}, {"pciqtde", "Qtde", 60},
                            {"pcivl", "Valor", 80, ColunaDinheiro}, {"pcivldesc", "Desconto", 80, ColunaDinheiro},
                            {"pcivlipi", "IPI", 70, ColunaDinheiro},
                            {"pcivlcredicms", "Cred. ICMS", 70, ColunaDinheiro},
                            {"pcivlst", "ST", 70, ColunaDinheiro}, {"pcivlfrete", "Frete", 70, ColunaDinheiro},
                            {"pcivloutrasdesp", "Outras Desp.", 80, ColunaDinheiro}})
                .Esticada(),
          Fim(),
          Pagina("TabParcelas", "Parcelas"),
            tavoren::Grade("DBGridPCPG", "pcpg",
                           {{"pcpgcod", "Nº", 40}, {"pcpgdtvenc", "Vencimento", 90}, {"tctdoc", "Doc.", 40},
                            {"pcpgtccod", "Cob.", 40}, {"tcdes", "Descrição", 150},
                            {"pcpgvl", "Valor", 90, ColunaDinheiro}})
                .Esticada(),
          Fim(),
          Pagina("TabObs", "Observação do Pedido"),
            Memo("MemoObs", "").Esticada().SomenteLeitura().Em(&F::MemoObs),
          Fim(),
          Fim(),
          Fim(),
          Fim(),
        Fim(),
        Fim(),
    }});
    // The reference stays valid after the return because t is static; with an ordinary local it
    // would dangle. Control names, grid keys such as "pc", "pci" and "pcpg", and column names are
    // plain text, so the compiler does not check them. Renaming Editforn or chkAA above still
    // compiles, but code that asks for the control by its old name no longer matches it. The same
    // care applies to a column, whose name has to agree with a field of the query behind its grid.
    return t;
}

} // namespace tavoren
