// The purchase order screen: every component, its field, caption, place and lookup, in screen order. The behaviour
// is in UnFormPedCompra.cpp; how to read this: docs/screens.md.

#include "UnFormPedCompra.h"

#include "framework/dispatch/UnDespacho.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/FrameValorMinMax.h"

namespace tavoren {

// Campo binds a control to a dataset field, by default of "pc", while Edit, Combo and Check hold
// values that belong to no field. Em ties a control to a member of TFormPedCompra, so those
// members exist for code by pointer and the other controls by name. The grids name their own
// sources ("prod", "pci", "pcpg", "chegar"), and GroupBoxFicha switches the source to "prod" for
// the fields inside it, which makes the product sheet follow the row selected in
// DBGrid_ListaProdutos. Each Marca must match a tag that the screen's code enables or disables.
const TDeclaracaoTela& DeclaracaoFormPedCompra()
{
    using F = TFormPedCompra;
    using namespace Lookups;
    // Tags: "edicao" the controls usable only while the order is being inserted or altered, "fornecedor" the
    // supplier and operation edits with their buttons (also only while the order has no item), "parcela" the
    // installment panel, "totais" the header's totals.
    static const TDeclaracaoTela t{
        Tela("FormPedCompra", "Manutenção de Pedidos de Compra").Dimensoes(1120, 720).Margens(4).Fonte("pc"),
        Faixa("PanelTitulo", "MANUTENÇÃO DE PEDIDOS DE COMPRA [v25.03.10.01]").Colunas(8), Linha(),
        Abas("PageControl1").Colunas(8).Esticada().Em(&F::PageControl1),
        Pagina("TabCabecalho", "Cabecalho"),
          Campo("DBEditPCCod", "pccod", "Pedido").SomenteLeitura().LarguraMaxima(100),
          Campo("DBEditSta", "pcsta", "Status").SomenteLeitura().LarguraMaxima(50),
          Campo("DBEditCadHorario", "pccadhorario", "Lançamento").SomenteLeitura().Exibicao("dd/mm/yyyy hh:nn")
              .LarguraMaxima(130),
          Campo("DBEditDtProg", "pcdtprog", "Previsão Entrega").Mascara("!99/99/9999;1;_").Exibicao("dd/mm/yyyy")
              .LarguraMaxima(100).Marca("edicao"),
          Espaco(), Linha(),
          Campo("DBEditFor", "pcforparcod", "Fornecedor").LarguraMaxima(100).Marca("fornecedor")
              .Lookup(Fornecedor, "bbFor", {{"EditForDes", 5}}).MarcaBotoes("fornecedor"), Linha(),
          Campo("DBEditOpnfCod", "pcopnfcod", "Operação").LarguraMaxima(100).Marca("fornecedor")
              .Lookup(OperacaoPedidoCompra, "bbOPNF", {{"EditOPNFDes", 5}}).MarcaBotoes("fornecedor"), Linha(),
          Campo("DBEditPlpg", "pcplpgcod", "Plano de Pagamento").LarguraMaxima(100).Marca("edicao")
              .Lookup(PlanoPagamentoDisponivel, "bbPP", {{"EditPPDes", 5}}).MarcaBotoes("edicao"), Linha(),
          Campo("DBEditTcCod", "pctccod", "Tipo de Cobrança").LarguraMaxima(100).Marca("edicao")
              .Lookup(TipoCobrancaCompra, "bbTC", {{"EditTCDes", 5}}).MarcaBotoes("edicao"), Linha(),
          Opcoes("DBRGTF", "pctipofrete", "Frete").Itens({"CIF", "FOB"}, {"C", "F"}).Colunas(2).Marca("edicao"),
          Linha(),
          Campo("DBEditRep", "pcrepparcod", "Representante").LarguraMaxima(100).Marca("edicao")
              .Lookup(RepresentanteFornecedor, "bbRep",
                      {{"EditRepDes", 2}, {"Editrepcel"}, {"EditRepFone"}, {"EditRepEmail"}})
              .MarcaBotoes("edicao").Cadastro("sbRep", AcaoAbrirMenuForm("formrep")),
          Linha(),
          Grupo("GroupBoxTotais", "Totais").Colunas(8),
            Campo("DBEditVlFrete", "pcvlfrete", "Frete").SomenteLeitura().Exibicao("#,##0.00"),
            Campo("DBEditVlIPI", "pcvlipi", "IPI").SomenteLeitura().Exibicao("#,##0.00"),
            Campo("DBEditVlST", "pcvlst", "ST").SomenteLeitura().Exibicao("#,##0.00"),
            Campo("DBEditVlOutras", "pcvloutrasdesp", "Outras Desp.").SomenteLeitura().Exibicao("#,##0.00"), Linha(),
            Campo("DBEditVlDespForn", "pcvldespforn", "Desp. Forn.").SomenteLeitura().Exibicao("#,##0.00"),
            Campo("DBEditVlDesc", "pcvldesc", "Desconto").SomenteLeitura().Exibicao("#,##0.00"),
            Campo("DBEditVlICMS", "pcvlicms", "Créd. ICMS").SomenteLeitura().Exibicao("#,##0.00"),
            Campo("DBEditVlPisCofins", "pcvlpiscofins", "Créd. PIS/COFINS").SomenteLeitura().Exibicao("#,##0.00"),
          Fim(), Linha(),
          Memo("MemoObsPC", "", "Observação").Colunas(7).Esticada(),
        Fim(),
        Pagina("TabBusca", "Itens/Busca"),
          Grupo("GroupBoxFiltros", "Filtros ( Ctrl + F )").Colunas(8),
            Edit("EditDeppCod", "Departamento").LarguraMaxima(70).Marca("edicao"), Botao("bbDepp", "...").Marca("edicao"),
            Descricao("EditDeppDes").Colunas(2),
            Edit("EditSecpCod", "Seção").LarguraMaxima(70).Marca("edicao"), Botao("bbSecp", "...").Marca("edicao"),
            Descricao("EditSecpDes").Colunas(2), Linha(),
            Edit("EditCatCod", "Categoria").LarguraMaxima(70).Marca("edicao"), Botao("bbCat", "...").Marca("edicao"),
            Descricao("EditCatDes").Colunas(2),
            Edit("EditSCatCod", "Sub-Categoria").LarguraMaxima(70).Marca("edicao"),
            Botao("bbSCat", "...").Marca("edicao"), Descricao("EditSCatDes").Colunas(2), Linha(),
            Edit("EditPro", "Produto").LarguraMaxima(70).Marca("edicao").Em(&F::EditPro),
            Botao("bbPro", "...").Marca("edicao"), Descricao("EditProDes").Colunas(2).Em(&F::EditProDes),
            Combo("cbTipoFornecedor", "", "Tipo Fornecedor").Itens({"Principal", "Alternativo", "Principal/Alternativo"})
                .Colunas(2).Marca("edicao").Em(&F::cbTipoFornecedor),
            Linha(),
            Combo("cbOrdem", "", "Ordem").Itens({"Código", "Descrição", "Giro do Dia ", ""}).Marca("edicao")
                .Em(&F::cbOrdem),
            Check("cbDesc", "", "Decrescente").Marca("edicao").Em(&F::cbDesc),
            Combo("cbCondicao", "", "Condição").Itens({"Todos", "com sugestão de Compra", "com excesso"}).Colunas(2)
                .Marca("edicao").Em(&F::cbCondicao),
            Controle<TFrameValorMinMax>("FrameEstMin").Colunas(3).Marca("edicao").Em(&F::FrameEstMin)
                .Dica("Estoque mínimo"),
          Fim(), Linha(),
          Edit("EditBusca", "Busca").Colunas(6).Marca("edicao").Em(&F::EditBusca),
          Comando("bbSelPro", "&Selecionar").Marca("edicao").AoClicar(&F::bbSelProClick), Linha(),
          Grade("DBGrid_ListaProdutos", "prod",
                {{"fpecodproforn", "Cód. Fornecedor", 90}, {"est_pro_cod", "Código", 60},
                 {"est_pro_des", "Descrição", 240}, {"est_uve_des", "Embalagem", 130}, {"est_uve_un", "Master", 50},
                 {"for_qtsug", "Qtde. Sugerida", 90}, {"for_est_vlultentr", "Vl Ult. Entrada", 90},
                 {"for_est_qtultentr", "Qtde Ult. Entrada", 100}, {"est_dtultentr", "Dt. Ult Entrada", 90},
                 {"for_est_custocompra", "Custo Compra", 90}})
              .Colunas(8).Esticada().SomenteLeitura().Marca("edicao").Em(&F::DBGrid_ListaProdutos),
          Linha(),
          Grupo("GroupBoxFicha", "Ficha Técnica do Produto").Colunas(8).Fonte("prod"),
            Grupo("GroupBoxUnidade", "Unidade").Colunas(4),
              Campo("FichaPrazo", "forpze", "Prazo Forn.").SomenteLeitura(),
              Campo("FichaIdeal", "qtideal", "Ideal").SomenteLeitura().Exibicao("#,##0"),
              Campo("FichaDisp", "est_qtdisp", "Disponível").SomenteLeitura().Exibicao("#,##0"),
              Campo("FichaChegar", "est_qtcompra", "A Chegar").SomenteLeitura().Exibicao("#,##0"), Linha(),
              Campo("FichaExcesso", "qtexesso", "Excesso").SomenteLeitura().Exibicao("#,##0"),
              Campo("FichaSugestao", "qtsug", "Sugestão").SomenteLeitura().Exibicao("#,##0"),
              Campo("FichaGiro", "est_girodia", "Giro(Diário)").SomenteLeitura().Exibicao("#,##0.00"),
              Campo("FichaMinimo", "est_qtmin", "Mínimo").SomenteLeitura().Exibicao("#,##0"), Linha(),
              Campo("FichaDuracao", "est_duracao", "Duração").SomenteLeitura().Exibicao("#,##0.00"),
              Campo("FichaMargem", "formargsegest", "Margem").SomenteLeitura(),
              Campo("FichaAnt3", "qtant3", "90-").SomenteLeitura().Exibicao("#,##0"),
              Campo("FichaAnt2", "qtant2", "60-").SomenteLeitura().Exibicao("#,##0"), Linha(),
              Campo("FichaAnt1", "qtant1", "30-").SomenteLeitura().Exibicao("#,##0"),
              Campo("FichaAtual", "qtatual", "Atual").SomenteLeitura().Exibicao("#,##0"),
            Fim(),
            Grupo("GroupBoxEmbalagem", "Embalagem de Fornecedor").Colunas(4),
              Campo("FichaForIdeal", "for_qtideal", "Ideal").SomenteLeitura().Exibicao("#,##0"),
              Campo("FichaForDisp", "for_est_qtdisp", "Disponível").SomenteLeitura().Exibicao("#,##0.00"),
              Campo("FichaForChegar", "for_est_qtcompra", "A Chegar").SomenteLeitura().Exibicao("#,##0.00"), Linha(),
              Campo("FichaForExcesso", "for_qtexesso", "Excesso").SomenteLeitura().Exibicao("#,##0.00"),
              Campo("FichaForSugestao", "for_qtsug", "Sugestão").SomenteLeitura().Exibicao("#,##0"),
              Campo("FichaForMinimo", "for_est_qtmin", "Mínimo").SomenteLeitura().Exibicao("#,##0"), Linha(),
              Campo("FichaForGiro", "for_est_girodia", "Giro(Diário)").SomenteLeitura().Exibicao("#,##0.00"),
              Campo("FichaForAnt1", "for_qtant1", "30-").SomenteLeitura().Exibicao("#,##0.00"),
              Campo("FichaForAtual", "for_qtatual", "Atual").SomenteLeitura().Exibicao("#,##0.00"),
            Fim(),
            Comando("bbJustificar", "Pedidos a Chegar").AoClicar(&F::bbJustificarClick),
          Fim(),
        Fim(),
        Pagina("TabInseridos", "Itens/Inseridos"),
          Grade("DBGridPCI", "pci",
                {{"pciprocod", "Produto", 60}, {"prodes", "Descrição", 260}, {"pesototal", "Peso", 70},
                 {"pciuvedes", "Embalagem", 120}, {"pciqtde", "Quantidade", 80}, {"pciuvemult", "Mult.", 50},
                 {"pcivlun", "Vl. Unitário", 90}, {"vltotal", "Total", 100}})
              .Colunas(8).Esticada().SomenteLeitura().Em(&F::DBGridPCI),
        Fim(),
        Pagina("TabPagamento", "Pagamento"),
          Grade("DBGridPCPG", "pcpg",
                {{"pcpgcod", "Parcela", 60}, {"pcpgtccod", "Cobrança", 70}, {"tcdes", "Descrição", 220},
                 {"pcpgvl", "Valor", 100}, {"pcpgdtvenc", "Vencimento", 100}})
              .Colunas(8).Esticada().SomenteLeitura().Em(&F::DBGridPCPG),
          Linha(),
          Painel("PanelPCPG").Colunas(8),
            Edit("Edit_pcpg_cod", "Parcela").LarguraMaxima(60).Marca("parcela").Em(&F::Edit_pcpg_cod),
            Edit("Edit_pcpg_tccod", "Cobrança").LarguraMaxima(70).Marca("parcela").Em(&F::Edit_pcpg_tccod),
            Botao("bb_pcpg_tc", "...").Marca("parcela"),
            Descricao("Edit_pcpg_tcdes").Colunas(2).Em(&F::Edit_pcpg_tcdes),
            Edit("Edit_pcpg_valor", "Valor").Dinheiro().LarguraMaxima(100).Marca("parcela").Em(&F::Edit_pcpg_valor),
            Edit("Edit_pcpg_venc", "Vencimento").LarguraMaxima(100).Mascara("!99/99/9999;1;_").Marca("parcela")
                .Em(&F::Edit_pcpg_venc),
          Fim(),
        Fim(),
        Pagina("TabPedidosAChegar", "Pedidos a Chegar"),
          Descricao("EditChegarProduto").Colunas(6), Comando("bbOk", "&Ok").AoClicar(&F::bbOkClick), Linha(),
          Grade("DBGridPedidosAChegar", "chegar",
                {{"pccod", "Pedido", 80}, {"pcforparcod", "Fornecedor", 80}, {"pardes", "Nome", 260},
                 {"pcdtprog", "Dt. Programada", 100}, {"pciqtde", "Embalagens", 80}, {"pciuvemult", "Mult.", 60},
                 {"qtdetotal", "Qtde Total", 90}})
              .Colunas(8).Esticada().SomenteLeitura(),
        Fim(),
        Fim(), Linha(),
        Rotulo("LabelVlProdutos", "Valor Produtos:"),
        Campo("DBEditVlTotal", "pcvltotal", "").SomenteLeitura().Exibicao("#,##0.00").LarguraMaxima(120),
        Rotulo("LabelPeso", "Peso Total (kg):"),
        Campo("DBEditPeso", "pesototal", "").SomenteLeitura().Exibicao("#,##0.00").LarguraMaxima(120),
        Espaco(),
    };
    // The declaration is built at the first call and shared by reference afterwards, so it may
    // hold nothing that varies between two openings of the screen. Each Pagina, Grupo, Painel and
    // the Abas are closed by their own Fim: the last two close the incoming orders page and then
    // PageControl1, which is why the products' value and the total weight lie below the tabs and
    // stay in sight on each page. An item added after those two Fim would land in that bottom row,
    // and one Fim too few would pull the row into the last page.
    return t;
}

} // namespace tavoren
