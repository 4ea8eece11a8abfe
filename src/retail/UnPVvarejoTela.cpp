// The retail order screen: every component, its field, caption, place and lookup, in screen order. The behaviour is
// in UnPVvarejo.cpp; how to read this: docs/screens.md.

#include "UnPVvarejo.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormPVvarejo()
{
    using F = TFormPVvarejo;
    using B = TFormPedidoBase;
    using namespace Lookups;
    // Tags: "cabecalho" the header's codes and their searches, usable while editing; "edicao" controls usable while
    // editing; "pagamento" the payment page's controls.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({{
        Tela("FormPVvarejo", "Manutenção de Pedidos de Venda - Dirudaro").Dimensoes(1100, 720).Margens(4).Fonte("pv"),
        // The header's columns without a control of their own.
        Dado("pvcod").TituloCampo("Código").Exibicao("00000000"), Dado("pvempparcod"), Dado("pvsta"),
        Dado("pvca").Tamanho(2).Fixo(), Dado("pvtmecod"), Dado("pvclpcod"), Dado("pvclpcodate"), Dado("pvcodrem"),
        Dado("pvqtdetitens"), Dado("pvqtdetitensate"), Dado("pvvtatecar"), Dado("pvcarcod"), Dado("pvdlanc"),
        Dado("pvclippprorrog"), Dado("pvavalparcod"), Dado("pvufmf"), Dado("pvpedcli"), Dado("pvacompanhamento"),
        Dado("pv_qtde_cestas"), Dado("pv_acompanhamento_inscrestadual"), Dado("pvsupparcod"), Dado("pv_av_codigo"),
        Dado("pv_cg_codigo"), Dado("pvrcaaltparcod"), Dado("pvpesobruto"), Dado("pv_numserieecf"), Dado("pvnumped"),
        Dado("pvcadusuparcod"), Dado("pvcadhorario"), Dado("pvusuparcodalterando"),
        // What the order screens' base reads of the header.
        Dado("pvrcaparcod"), Dado("pvplpgcod"), Dado("pvbloq"), Dado("pvsit"),

        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(60).AoClicar(&F::tbNovoClick).Em(&B::tbNovo),
          Botao("tbAlterar", "&Alterar").LarguraMinima(60).AoClicar(&B::tbAlterarClick).Em(&B::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(60).AoClicar(&F::tbGravarClick).Em(&B::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(60).AoClicar(&F::tbExcluirClick).Em(&B::tbExcluir),
          Botao("tbBuscar", "&Buscar").LarguraMinima(60).AoClicar(&F::tbBuscarClick).Em(&B::tbBuscar),
          // The print and the fiscal printer's commands come with the order's invoicing.
          Botao("tbImprimir", "&Imprimir").LarguraMinima(60).Oculto().Em(&F::tbImprimir),
          Botao("tbReducaoZ", "Red. Z").Oculto(),
          Botao("tbLeituraX", "Leit.X").Oculto(),
          Botao("tbCat52", "Cat52").Oculto(),
          Botao("tbAjuda", "A&juda").LarguraMinima(60).AoClicar(&F::tbAjudaClick),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&B::tbSairClick).Em(&B::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Faixa("PanelTitulo", "Pedido - Rarizado"),
        Linha(),
        Abas("PageControl1").Em(&B::PageControl1).Esticada(),

        Pagina("TabCabecalho", "Cabeçalho"),
          Campo("DBEdit1", "pvparcod", "R.C.A.").Tamanho(9).LarguraMaxima(90).Em(&B::DBEditRcaCod)
              .Lookup(Vendedor, "bbRCA", {{"EditRCADes", 4}}),
          Linha(),
          Campo("DBEdit4", "pvcliparcod", "Cliente").Tamanho(9).LarguraMaxima(90).Obrigatorio().Em(&B::DBEditCliCod)
             .Lookup(Cliente, "bbCli", {{"EditCliDes", 3}}).AoSair(&B::DBEditCliCodExit),
          Edit("EditCNPJCPFDes").SomenteLeitura(),
          Linha(),
          Campo("DBEdit6", "pvtccod", "Cob.").Tamanho(9).LarguraMaxima(90).Obrigatorio().Em(&F::DBEdit6)
              .Marca("cabecalho").Lookup(TipoCobrancaVarejo, "bbTC", {{"EditTCDes", 4}}).MarcaBotoes("cabecalho")
              .AoSair(&B::DBEditTcCodExit),
          Linha(),
          Campo("DBEdit7", "pvppcod", "Plano Pag.").Tamanho(9).LarguraMaxima(90).Em(&F::DBEdit7).Marca("cabecalho")
              .Lookup(PlanoPagamentoVarejo, "bbPP", {{"EditCPDes", 4}}).MarcaBotoes("cabecalho")
              .AoSair(&B::DBEditPlpgCodExit),
          Linha(),
          Campo("DBEdit8", "pvopnfcod", "Operação").Tamanho(9).LarguraMaxima(90).Obrigatorio().Em(&F::DBEdit8)
              .Marca("cabecalho").Lookup(OperacaoSaidaVarejo, "bbOPNF", {{"EditOPNFDes", 4}}).MarcaBotoes("cabecalho")
              .AoSair(&B::DBEditOpnfCodExit),
          Linha(),
          Campo("DBEdit3", "pv_apelido", "Apelido").Tamanho(254).Colunas(5).Em(&F::DBEdit3),
          Campo("DBEditUFMF", "pvufmf", "UF").Tamanho(2).LarguraMaxima(50).Marca("edicao"),
          Linha(),
          Memo("MemoObs", "", "Observação para Nota Fiscal").Colunas(5).AlturaMaxima(90).Em(&F::MemoObs),
          Linha(),
          Memo("MemoCortes", "").Colunas(5).AlturaMaxima(90).SomenteLeitura().Em(&F::MemoCortes),
          Esticar(),
        Fim(),

        Pagina("TabItens", "Itens"),
          Grupo("GroupBoxProduto", "Produto").Colunas(8)},
        ProdutoItemPedido("item"), {
            Edit("EditPromocao").Oculto(),
            Rotulo("LabelCesta", "Cesta"),
            Edit("EditCesta").Tamanho(6).LarguraMaxima(60).Marca("item"),
          Fim(),
          Linha(),
          Grupo("GroupBoxDados", "Dados do produto").Colunas(10),
            Edit("EditValor", "Valor").Dinheiro(4).SomenteLeitura(),
            Edit("EditDesconto", "Desconto (%)").AoMudar(&F::EditDescontoChange).Marca("item"),
            Edit("EditVunvend", "Valor Venda").Dinheiro(4).AoMudar(&F::EditVunvendChange).AoSair(&F::EditVlVendaExit)
                .Marca("item"),
            Edit("EditVUn", "Vl. Un.").Dinheiro(4).SomenteLeitura(),
            Edit("Edit_Vl_Unidade_div", "Vl. Unidade").Dinheiro(4).SomenteLeitura(),
            Edit("EditEstoque", "Estoque").SomenteLeitura(),
            Edit("EditQtde", "Quantidade").Marca("item"),
            Botao("bbJustificar", "?").AoClicar(&F::bbOrigemPrecoClick).Marca("item"),
            Edit("EditDesc", "% desc.").Oculto(),
            Edit("Editaum", "% aum.").Oculto(),
          Fim(),
          Linha(),
          tavoren::Grade("DBGrid2", "pvi",
                         {{"pviprocod", "Código", 70}, {"pviqtde", "Qtde", 70}, {"pviprodes", "Descrição", 320},
                          {"pvivunit", "Vl. Un.", 85, ColunaDinheiro}, {"pvivltab", "Valor", 85, ColunaDinheiro},
                          {"pvivvate", "Valor Venda", 85, ColunaDinheiro}, {"pviqtdeate", "Qtde.Atend.", 80},
                          {"pvivt", "Total", 90, ColunaDinheiro}})
              .Esticada().Em(&B::DBGridItens),
        Fim(),

        Pagina("TabEfetivacao", "Efetivação"),
          Painel("PanelBarraEf"),
            Botao("tbGravarEf", "&Gravar").LarguraMinima(60).Marca("pagamento").Em(&F::tbGravarEf),
            Espaco(),
          Fim(),
          Linha(),
          Edit("EditCxCod", "Caixa").Tamanho(3).LarguraMaxima(70).Marca("pagamento")
              .Lookup(Caixa, "bbCx", {{"EditCxDes", 3}}).MarcaBotoes("pagamento"),
          Linha(),
          Edit("EditValorPago", "Valor Pago").Dinheiro().LarguraMaxima(120).Marca("pagamento"),
          Edit("EditTroco", "Troco").Dinheiro().LarguraMaxima(120).SomenteLeitura(),
          Esticar(),
        Fim(),

        Pagina("TabRetornoECF", "Retorno da impressora ECF"),
          Memo("MemoRetornoECF", "").SomenteLeitura().Esticada(),
        Fim(),
        Fim(),
        Linha(),

        Grupo("PanelTotais", ""),
          Campo("DBEdit5", "pvfrete", "(+)Frete").Tamanho(8).Dinheiro().Obrigatorio().Marca("edicao"),
          Campo("DBEdit18", "pv_seguro", "(+)Seguro").Tamanho(8).Dinheiro().Obrigatorio().Marca("edicao"),
          Campo("DBEdit19", "pvdesc", "R$ Desc.").Dinheiro().Marca("edicao").AoEntrar(&F::DBEditVlDescEnter)
              .AoSair(&F::DBEditVlDescExit),
          Edit("Edit10", "% Desc").Marca("edicao").AoEntrar(&F::EditTotalPercDescEnter)
              .AoSair(&F::EditTotalPercDescExit),
          Campo("DBEdit17", "pv_indice", "Índice").Tamanho(8).Marca("edicao"),
          Campo("DBEditValor", "pvvt", "Total").Dinheiro().SomenteLeitura(),
          Edit("Edit11", "Sub.Total").Dinheiro().SomenteLeitura(),
          Campo("DBEdit2", "pvvtate", "Valor Atendido").Dinheiro().SomenteLeitura(),
          Espaco(),
        Fim(),
        Linha(),
        Painel("PanelStatus"),
          Rotulo("PanelCodigo", " Código => ").LarguraMinima(160),
          Opcoes("RGSituacao", "", "Situação")
              .Itens({QStringLiteral("Pedido(Aprovado)"), QStringLiteral("Orçamento(Pendente)")})
              .Em(&F::GrupoSituacao),
          Campo("DBEditProgramado", "pvdprog", "Programado P/").Tamanho(10).Obrigatorio().Marca("edicao"),
          Campo("DBEdit9", "pv_cnpjcpf_ecf", "Cnpj/CPF ECF").Tamanho(14).Marca("edicao"),
          Espaco(),
        Fim(),
    }});
    return t;
}

} // namespace tavoren
