// The order approval screen: every component, its field, caption, place and lookup, in screen order. The behaviour
// is in UnPVAprov.cpp; how to read this: docs/screens.md.

#include "UnPVAprov.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/TaxaEdit.h"

namespace tavoren {

// Builds the screen as one flat list of entries, where nesting comes from position: a Painel,
// Grupo, Abas or Pagina stays open until its matching Fim(), so a missing or extra one moves
// everything after it into another container. TabRetorno is followed by two, the first closing the
// page and the second PageControl1, which leaves PanelTotais outside the tabs and in view on each
// of them. Handlers and widget slots are given as pointers to members of TFormPVAprov, so the list
// names no particular form. Columns declared with Dado carry field rules without a place on
// screen; pvtccod has both a Dado and a Campo.
const TDeclaracaoTela& DeclaracaoFormPVAprov()
{
    using F = TFormPVAprov;
    using namespace Lookups;
    // Tags: "cabecalho" the header panels enabled while editing, "item" the item entry, "total" amounts shown.
    static const TDeclaracaoTela t{
        Tela("FormPVAprov", "Aprovação de Pedidos de Venda - Telemarketing").Dimensoes(1100, 760).Margens(4).Fonte("pv"),
        Dado("pvcod").TituloCampo("Código").Exibicao("00000000"),
        Dado("pvempparcod").TituloCampo("Empresa").Exibicao("00000000"),
        Dado("pvca").Tamanho(2).Fixo(),
        Dado("pvclpcod"), Dado("pvclpcodate"), Dado("pvclippprorrog"), Dado("pvqtdetitensate"), Dado("pv_qtde_cestas"),
        Dado("pvsupparcod"), Dado("pv_av_codigo"), Dado("pv_cg_codigo"), Dado("pvvtatecar"),
        Dado("pvtccod").TituloCampo("Tipo de Cobrança").Obrigatorio(),
        Dado("pvrcaparcod"),   // the twin of pvparcod the client lookup reads, kept in step while editing

        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(60).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbAlterar", "&Alterar").LarguraMinima(60).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(60).Dica("Grava as alterações").AoClicar(&F::tbGravarClick)
              .Em(&F::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(60).AoClicar(&F::tbExcluirClick).Em(&F::tbExcluir),
          Botao("tbBuscar", "&Buscar").LarguraMinima(60).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(60).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbExtrato", "Análise").LarguraMinima(60).AoClicar(&F::tbExtratoClick),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Em(&F::PageControl1),

        Pagina("TabPedido", "Pedido"),
          Grupo("PanelCabecalho", "").Marca("cabecalho"),
            Campo("DBEditCodRem", "pvcodrem", "Ped Remoto").Tamanho(20),
            Campo("DBEditQtdeItens", "pvqtdetitens", "Qtde. Itens").SomenteLeitura().Exibicao("00000"),
            Campo("DBEditDataPedido", "pvdlanc", "Data do Pedido").Exibicao("dd/mm/yyyy").Mascara("!99/99/0000;1;_"),
            Campo("DBEditSta", "pvsta", "Sta").Tamanho(2).Fixo().SomenteLeitura(),
            Linha(),
            Campo("DBEditOperacao", "pvopnfcod", "Operação").TituloCampo("Operação da Nota Fiscal").Obrigatorio()
                .LarguraMaxima(90).AoSair(&F::DBEditOperacaoExit)
                .Lookup(OperacaoSaidaCliente, "bbOperacao", {{"EditOperacaoDes", 3}}),
            Campo("DBEditUF", "pvufmf", "UF").Tamanho(2).Fixo().SomenteLeitura()
                .Lookup(Estado, "bbUF", {}),
            Linha(),
            Campo("DBEditDtProg", "pvdprog", "Programado P/").TituloCampo("Data de Programação").Obrigatorio()
                .Exibicao("dd/mm/yyyy"),
            Campo("DBEditPedCli", "pvpedcli", "Ped Cli").Tamanho(15),
            Linha(),
            Campo("DBEditRCA", "pvparcod", "R.C.A.").LarguraMaxima(90)
                .Lookup(VendedorCliente, "bbRCA", {{"EditRCADes", 3}}),
            Linha(),
            Campo("DBEditCliente", "pvcliparcod", "Cliente").TituloCampo("Cliente").Obrigatorio().LarguraMaxima(90)
                .AoSair(&F::CarregarCliente)
                .Lookup(ClienteRepresentante, "bbCliente", {{"EditClienteDes", 3}})
                .ComBotao("sbCli", "+", &F::sbCliClick),
            Linha(),
            Edit("EditCNPJ", "C.N.P.J./C.P.F.").SomenteLeitura(),
            Edit("EditFantasia", "Nome Fantasia").Colunas(2).SomenteLeitura(),
            Edit("EditLimite", "Limite").Dinheiro().SomenteLeitura().Marca("total"),
            Edit("EditLimiteDisp", "Limite Disponível").Dinheiro().SomenteLeitura().Marca("total"),
            Linha(),
            Campo("DBEditPlano", "pvppcod", "Plano").LarguraMaxima(90).AoSair(&F::DBEditPlanoExit)
                .Lookup(PlanoPagamentoCliente, "bbPlano", {{"EditPlanoDes", 3}}),
            Linha(),
            Campo("DBEditCobranca", "pvtccod", "Cobrança").LarguraMaxima(90).AoSair(&F::DBEditCobrancaExit)
                .Lookup(TipoCobranca, "bbCobranca", {{"EditCobrancaDes", 3}}),
            Linha(),
            Campo("DBEditAvalista", "pvavalparcod", "Avalista").LarguraMaxima(90).SomenteLeitura()
                .AoSair(&F::DBEditAvalistaExit)
                .Lookup(RepresentanteAvalista, "bbAvalista", {{"EditAvalistaDes", 3}}),
            Linha(),
            Campo("DBEditRCAAlt", "pvrcaaltparcod", "R.C.A. Alternativo").LarguraMaxima(90)
                .Lookup(VendedorCliente, "bbRCAAlt", {{"EditRCAAltDes", 3}}),
            Linha(),
            Opcoes("RGSituacao", "", "Situação")
                .Itens({QStringLiteral("Aprovado"), QStringLiteral("Pendente"), QStringLiteral("Rejeitado")}, {})
                .Em(&F::RGSituacao).Colunas(3),
            Check("DBCheckAcompanhamento", "pvacompanhamento", "Acompanhamento").Tamanho(1).Fixo(),
            Check("DBCheckAcompIE", "pv_acompanhamento_inscrestadual", "I.E. para NF AComp.").Tamanho(1).Fixo(),
          Fim(),
          Linha(),
          Abas("PageControlObs"),
            Pagina("TabObs", "Observação da Nota Fiscal"),
              Memo("MemoObs", "").Em(&F::MemoObs),
            Fim(),
          Fim(),
          Linha(),
          Memo("MemoCortes", "").SomenteLeitura().Oculto().Em(&F::MemoCortes).Colunas(8),
        Fim(),

        Pagina("TabItens", "Itens do Pedido"),
          Grupo("GroupBoxItem", "").Colunas(8).Marca("item").Em(&F::GroupBoxItem),
            Edit("EditCodPro", "Produto").AoSair(&F::EditCodProExit),
            Botao("bbPro", "Pro.").AoClicar(&F::bbProClick).Em(&F::bbPro),
            Botao("bbseta", ">").AoClicar(&F::bbsetaClick),
            Edit("EditEmb").Oculto(),
            Edit("EditProDes").Colunas(3).SomenteLeitura(),
            Edit("EditEstoque", "Estoque").SomenteLeitura(),
            Linha(),
            Edit("EditValor", "Valor").Dinheiro().SomenteLeitura(),
            Botao("bbJustificar", "?").Dica("Informações sobre o Preço do Produto.").AoClicar(&F::bbJustificarClick),
            Edit("EditDesconto", "Desconto (%)").AoSair(&F::EditDescontoExit),
            Edit("EditVUn", "Valor Unitário").Dinheiro().SomenteLeitura(),
            Edit("EditVunvend", "Valor Unitário Venda").Dinheiro().AoSair(&F::EditVunvendExit),
            Edit("EditQtde", "Quantidade"),
            Edit("EditPercDesc", "% desc.").Ajuste(&MostrarComoTaxa).SomenteLeitura(),
            Edit("EditPercAum", "% aum.").Ajuste(&MostrarComoTaxa).SomenteLeitura(),
            Edit("EditPromocao", "Promoção").SomenteLeitura(),
          Fim(),
          Linha(),
          Grade("DBGridItens", "pvi",
                {{"pviprocod", "Código", 70}, {"proref", "Referência", 90}, {"ProDes", "Descrição", 260},
                 {"ValorUnit", "Vl. Unit.", 75}, {"pvivv", "Valor", 75}, {"Desconto", "Desc.(R$)", 75},
                 {"DescontoPerc", "Desc.(%)", 70}, {"pvivvate", "Vl. Venda", 75}, {"pviqtde", "Qtde.", 65},
                 {"pviqtdeate", "Qtde Ate.", 70}, {"ValorTotal", "Vl. Total", 85}, {"VlTotalAte", "Vl. Total Ate.", 90}})
              .Em(&F::DBGridItens).Esticada(),
        Fim(),

        Pagina("TabRetorno", "Retorno do Palm"),
          Memo("MemoRetorno", "pvretornofv", "").SomenteLeitura(),
        Fim(),
        Fim(),
        Linha(),

        Grupo("PanelTotais", ""),
          Edit("EditPercDesconto", "%Desconto").AoSair(&F::EditPercDescontoExit),
          Campo("DBEditDesc", "pvdesc", "(-)Desconto").Exibicao("#,##0.00").AoSair(&F::DBEditDescExit),
          Edit("EditSubTotal", "Sub.Total").Dinheiro().SomenteLeitura().Marca("total"),
          Linha(), // the amounts on a line of their own, each shown whole
          Campo("DBEditFrete", "pvfrete", "(+)Frete").TituloCampo("Valor do Frete").Obrigatorio().Exibicao("#,##0.00"),
          Campo("DBEditSeguro", "pv_seguro", "(+)Seguro").TituloCampo("Valor do Seguro").Obrigatorio()
              .Exibicao("#,##0.00"),
          Campo("DBEditValorPedido", "pvvt", "Valor Pedido").SomenteLeitura().Exibicao("#,##0.00"),
          Campo("DBEditValorAtendido", "pvvtate", "Valor Atendido").SomenteLeitura().Exibicao("#,##0.00"),
          Campo("DBEditIndice", "pv_indice", "Índice").Exibicao("#,##0.00"),
          Rotulo("PanelCodigo", "").LarguraMinima(140),
        Fim(),
    };
    // The list is a function-local static: it is built on the first call, and later calls return a
    // reference to that same object, which stays valid until the program's static objects are
    // destroyed. Since it is const and shared by whoever calls, nothing belonging to one open form
    // can be kept in it; a caption, enabled state or value that changes while the form runs
    // belongs on that form's own widgets, reached through members such as tbImprimir or
    // RGSituacao. RGSituacao is declared with an empty column name, so the decision is read and
    // set through Decisao and DefinirDecisao instead of a bound field.
    return t;
}

} // namespace tavoren
