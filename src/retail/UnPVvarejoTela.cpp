// The retail order screen: every component, its field, caption, place and lookup, in screen order. The behaviour is
// in UnPVvarejo.cpp; how to read this: docs/screens.md.

#include "UnPVvarejo.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/AjustesCadastro.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/UnBase.h"
#include "framework/widgets/TaxaEdit.h"

namespace tavoren {

// Describes the order screen as one flat run of items instead of building widgets step by step.
// Four helpers return pieces of that run, and DeclaracaoFormPVvarejo joins them with its own
// pieces into a single declaration. Nesting comes only from order: Painel, Grupo, Abas and Pagina
// open a container, and a later Fim closes the innermost one still open, even when the two sit in
// different functions. Actions and widget slots are given as pointers to members of TFormPVvarejo
// or TFormPedidoBase, so the description holds no form instance. The helper below supplies header
// columns as Dado entries, which open no container.
std::vector<TItem> DadosCabecalhoVarejo()
{
    // Most entries give just the column name. The exceptions are pvcod, with a title and an
    // eight-position display mask, pvempparcod, with a title, and pvca, limited to two characters
    // and marked Fixo. The names are plain strings, so the compiler will not catch a misspelt or
    // renamed column. The last four entries are there for the base form, so not finding them used
    // in this screen's own code is no reason to drop them.
    return {
        // The header's columns without a control of their own.
        Dado("pvcod").TituloCampo("Código").Exibicao("00000000"), Dado("pvempparcod").TituloCampo("Empresa"), Dado("pvsta"),
        Dado("pvca").Tamanho(2).Fixo(), Dado("pvtmecod"), Dado("pvclpcod"), Dado("pvclpcodate"), Dado("pvcodrem"),
        Dado("pvqtdetitens"), Dado("pvqtdetitensate"), Dado("pvvtatecar"), Dado("pvcarcod"), Dado("pvdlanc"),
        Dado("pvclippprorrog"), Dado("pvavalparcod"), Dado("pvufmf"), Dado("pvpedcli"), Dado("pvacompanhamento"),
        Dado("pv_qtde_cestas"), Dado("pv_acompanhamento_inscrestadual"), Dado("pvsupparcod"), Dado("pv_av_codigo"),
        Dado("pv_cg_codigo"), Dado("pvrcaaltparcod"), Dado("pvpesobruto"), Dado("pv_numserieecf"), Dado("pvnumped"),
        Dado("pvcadusuparcod"), Dado("pvcadhorario"), Dado("pvusuparcodalterando"),
        // What the order screens' base reads of the header.
        Dado("pvrcaparcod"), Dado("pvplpgcod"), Dado("pvbloq"), Dado("pvsit"),
    };
}

// Builds the contents of the item page in three steps: open the product group, append the shared
// product controls, then append this screen's own controls and the grid. The page itself is opened
// and closed by DeclaracaoFormPVvarejo, so nothing here may close it.
std::vector<TItem> ItensVarejo()
{
    using F = TFormPVvarejo;
    using B = TFormPedidoBase;
    // The list starts with a group that is still open. Its matching Fim comes after EditCesta in
    // the second loop, so whatever is appended before that point lands inside this eight-column
    // group.
    std::vector<TItem> itens{Grupo("GroupBoxProduto", "Produto").Colunas(8)};
    // The shared product controls come from a function instead of being spelled out here, and the
    // tag "item" passed in is the same one used on the editable controls below, so both sets can
    // be addressed together. Changing the tag in one place only would split them.
    for (TItem& i : ProdutoItemPedido("item"))
        itens.push_back(std::move(i));
    // The braced vector is a temporary that lives until the loop ends, so moving its elements out
    // is valid. In this list the controls a user can type in or click carry the tag "item"; the
    // other edits are read-only or hidden. A new input without the tag would be left out when the
    // group is handled by tag. EditDesconto and EditVunvend react on every change, and EditVunvend
    // also has a handler on leaving. The "?" button bbJustificar runs bbOrigemPrecoClick, so
    // search for that name to find its action.
    for (TItem& i : std::vector<TItem>{
            Edit("EditPromocao").Oculto(),
            Rotulo("LabelCesta", "Cesta"),
            Edit("EditCesta").Tamanho(6).LarguraMaxima(60).Marca("item"),
          Fim(),
          Linha(),
          Grupo("GroupBoxDados", "Dados do produto").Colunas(10),
            Edit("EditValor", "Valor").Dinheiro(4).SomenteLeitura(),
            Edit("EditDesconto", "Desconto (%)").Ajuste(&MostrarComoTaxa).AoMudar(&F::EditDescontoChange).Marca("item"),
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
        })
        itens.push_back(std::move(i));
    // Both groups opened in this function are closed by now and the grid stands after them at page
    // level. The next Fim in the joined list therefore closes TabItens; one Fim more or less here
    // would shift the nesting of everything that follows.
    return itens;
}

// Returns only the first part of the toolbar, so the result is not balanced on its own: it must be
// followed directly by the remaining buttons and the Fim that DeclaracaoFormPVvarejo supplies.
std::vector<TItem> InicioBarraVarejo()
{
    using F = TFormPVvarejo;
    using B = TFormPedidoBase;
    return {
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(60).AoClicar(&F::tbNovoClick).Em(&B::tbNovo),
          Botao("tbAlterar", "&Alterar").LarguraMinima(60).AoClicar(&B::tbAlterarClick).Em(&B::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(60).AoClicar(&F::tbGravarClick).Em(&B::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(60).AoClicar(&F::tbExcluirClick).Em(&B::tbExcluir),
          Botao("tbBuscar", "&Buscar").LarguraMinima(60).AoClicar(&F::tbBuscarClick).Em(&B::tbBuscar),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(60).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
    };
}

// Returns a complete group, opened and closed here, so it can be moved among the joined parts
// without upsetting their nesting. Inputs carry the tag "edicao", while the total, subtotal and
// attended value are read-only and have no tag.
std::vector<TItem> TotaisVarejo()
{
    using F = TFormPVvarejo;
    // The order discount has two inputs: DBEdit19 is bound to the pvdesc column, while Edit10
    // takes a percentage and names no column. Both use handlers for entering and leaving instead
    // of one for each change, so their work runs when focus moves, not on every keystroke. This
    // differs from the item discount, whose handler runs on change.
    return {
        Grupo("PanelTotais", ""),
          Campo("DBEdit5", "pvfrete", "(+)Frete").Tamanho(8).Dinheiro().Obrigatorio().Marca("edicao"),
          Campo("DBEdit18", "pv_seguro", "(+)Seguro").Tamanho(8).Dinheiro().Obrigatorio().Marca("edicao"),
          Campo("DBEdit19", "pvdesc", "R$ Desc.").Dinheiro().Marca("edicao").AoEntrar(&F::DBEditVlDescEnter)
              .AoSair(&F::DBEditVlDescExit),
          Edit("Edit10", "% Desc").Ajuste(&MostrarComoTaxa).Marca("edicao").AoEntrar(&F::EditTotalPercDescEnter)
              .AoSair(&F::EditTotalPercDescExit),
          Campo("DBEdit17", "pv_indice", "Índice").Tamanho(8).Marca("edicao"),
          Campo("DBEditValor", "pvvt", "Total").Dinheiro().SomenteLeitura(),
          Edit("Edit11", "Sub.Total").Dinheiro().SomenteLeitura(),
          Campo("DBEdit2", "pvvtate", "Valor Atendido").Dinheiro().SomenteLeitura(),
          Espaco(),
        Fim(),
    };
}

// Joins eight parts whose order is the screen's structure, because containers cross the part
// boundaries. For example, TabItens is opened at the end of the fourth part, ItensVarejo fills it,
// and the first Fim of the sixth part closes it. At the end of that sixth part two Fim in a row
// close TabRetornoECF and then PageControl1, which places the totals and the status panel below
// the tabs instead of inside one. When adding a page or group, recount the Fim entries up to the
// next part.
const TDeclaracaoTela& DeclaracaoFormPVvarejo()
{
    using F = TFormPVvarejo;
    using B = TFormPedidoBase;
    using namespace Lookups;
    // Tags: "cabecalho" the header's codes and their searches, usable while editing; "edicao" controls usable while
    // editing; "pagamento" the payment page's controls.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({{
        Tela("FormPVvarejo", "Manutenção de Pedidos de Venda - Dirudaro").Dimensoes(1100, 720).Margens(4).Fonte("pv"),
    }, DadosCabecalhoVarejo(), InicioBarraVarejo(), {
          Botao("ToolButton2", "Red. Z").LarguraMinima(60).AoClicar(&F::ToolButton2Click),
          Botao("ToolButton6", "Leit.X").LarguraMinima(60).AoClicar(&F::ToolButton6Click),
          Botao("tbCat52", "Cat52").LarguraMinima(60).AoClicar(&F::tbCat52Click),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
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
    }, ItensVarejo(), {
        Fim(),

        Pagina("TabEfetivacao", "Efetivação"),
          Painel("PanelBarraEf"),
            Botao("tbGravarEf", "&Gravar").LarguraMinima(60).Dica("Grava as alterações").Marca("pagamento")
                .AoClicar(&F::tbGravarEfClick).Em(&F::tbGravarEf),
            Espaco(),
          Fim(),
          Linha(),
          Grupo("GroupBoxCaixa", "Caixa").Colunas(3),
            Edit("EditCxCod").Tamanho(3).LarguraMaxima(70).Ajuste(SoDigitos).Marca("pagamento").Em(&F::EditCxCod)
                .Lookup(Caixa, "bbCx", {{"EditCxDes", 2}}).MarcaBotoes("pagamento"),
          Fim(),
          Edit("Edit_uti_valorPago", "Valor Pago").Dinheiro().LarguraMaxima(120).Marca("pagamento")
              .AoMudar(&F::EditValorPagoChange).Em(&F::Edit_uti_valorPago),
          Rotulo("LabelMenos", " - "),
          Edit("Edit_uti_valorAtendido", "Valor Atendido").Dinheiro(4).LarguraMaxima(120).SomenteLeitura()
              .Em(&F::Edit_uti_valorAtendido),
          Rotulo("LabelIgual", " = "),
          Edit("Edit_uti_troco", "Valor Troco").Dinheiro().LarguraMaxima(120).SomenteLeitura().Em(&F::Edit_uti_troco),
          Espaco(),
          Linha(),
          Grupo("GroupBoxParcelas", "Parcelas a Efetivar").Esticada(Qt::Vertical | Qt::Horizontal),
            tavoren::Grade("DBGridCPRPG", "cprpg",
                  {{"check", " ", 22}, {"cprpgdvenc", "D.Venc", 80}, {"cprdocnum", "Nota Fiscal", 80},
                   {"devdes", "Parceiro", 180}, {"devfan", "Fantasia", 130}, {"cprpgtccod", "Cob.", 50},
                   {"tcdes", "Cobrança", 110}, {"cprpgdpag", "Dt. Pag.", 120}, {"cprpgv", "Valor", 85},
                   {"cprpgnumdoc", "Núm. Doc", 100}, {"cprpgbancod", "Banco", 55}, {"cprpgag", "Agência", 60},
                   {"cprpgcc", "Conta. Corr.", 80}, {"cpr_conta_id", "Conta", 60}, {"contades", "Descrição", 130},
                   {"cprpgnn", "Nosso Num.", 90}, {"cprdevparcod", "Cod.Parceiro", 70}, {"cprtipo", "Tipo", 40},
                   {"cprrcaparcod", "Cod. Rca", 60}, {"cpr_cc_id", "Cód.CC", 50}, {"ccdes", "Centro Custo", 130}})
                .Esticada(Qt::Vertical | Qt::Horizontal).Em(&F::DBGridCPRPG),
            Linha(),
            Controle("StatusBar2", [] { return new TBarraStatus(nullptr, {140, 90, 160, 110}); }),
          Fim(),
          Linha(),
          Grupo("GroupBoxDocumentos", "Documentos").Esticada(Qt::Vertical | Qt::Horizontal),
            tavoren::Grade("DBGridDoc", "doc",
                  {{"docdvenc", "D.Venc", 80}, {"doctccod", "Cod.Cob", 50}, {"cobranca", "Cobrança", 110},
                   {"docv", "Valor", 85}, {"doclanccredcli", "Lanc. Crédito", 85}, {"docbaicredcli", "Bai. Crédito", 85},
                   {"doc_notafiscal", "N.Fiscal", 70}, {"docnum", "Doc/Cheque", 110}, {"docbancod", "Cod.Banco", 55},
                   {"banco", "Banco", 120}, {"docag", "Agência", 60}, {"doccc", "C.Corr", 70}, {"docnn", "N.Número", 90},
                   {"doc_cart_codigo", "Carteira", 55}, {"doc_conta_id", "Cod.Conta", 60}, {"conta", "Des.Conta", 130},
                   {"doc_cc_id", "Cód.CC", 50}, {"centro_custo", "Centro Custo", 130},
                   {"doc_arq_remessa", "Arq.Remessa", 120}})
                .Esticada(Qt::Vertical | Qt::Horizontal).Em(&F::DBGridDoc),
            Linha(),
            Controle("StatusBar3", [] { return new TBarraStatus(nullptr, {140, 90, 110, 110, 70, 110}); }),
          Fim(),
          Linha(),
          Controle("StatusBar4", [] { return new TBarraStatus(nullptr, {140, 90, 160, 110}); }).Colunas(8),
        Fim(),

        Pagina("TabRetornoECF", "Retorno da impressora ECF"),
          Memo("MemoRetornoECF", "").SomenteLeitura().Esticada(),
        Fim(),
        Fim(),
        Linha(),

    }, TotaisVarejo(), {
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
    // The declaration is a function-local static: it is built once, on the first call, and later
    // calls return the same object, so the reference stays valid until the program shuts down.
    // Since all forms share it, nothing in it may depend on one form or one order. The status bar
    // factories follow this rule: they capture nothing and create a new bar each time they run.
    return t;
}

} // namespace tavoren
