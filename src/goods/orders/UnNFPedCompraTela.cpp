// The goods entry against purchase orders: every component, its caption and place. The behaviour is in
// UnNFPedCompra.cpp; how to read this: docs/screens.md.

#include "UnNFPedCompra.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTextEdit>

namespace tavoren {

namespace {

using F = TFormNFPedCompra;

// A value of the tax box: money, decimal keys only (the edit's own filter of a float field).
TItem Valor(const char* nome, const char* campo, const char* legenda)
{
    // The display pattern groups thousands and the edit pattern does not, so a value of 12345.6 is
    // shown grouped with two decimals but typed without any group sign. The item is returned by
    // value, so a caller can still chain onto it: the discount adds its exit handler and the total
    // its field title.
    return Campo(nome, campo, legenda).Exibicao("#,##0.00").Edicao("#0.00").LarguraMaxima(110).Marca("edicao");
}

// Unlike Valor, this helper takes the exit handler as a parameter, because the issue, exit and
// entry dates each run their own method on leaving. aoSair is a pointer to a member of the form
// and is not bound to an object, so it can sit in a declaration that knows no form instance. A
// handler has to stay void and without arguments to fit here.
TItem Data(const char* nome, const char* campo, const char* legenda, void (F::*aoSair)())
{
    // Here mm stands for the month, in the manner of the form's own format strings; Qt's date
    // patterns need MM for it, since mm means minutes there. Do not swap the two notations when
    // copying a pattern between this declaration and the toString or fromString calls of the form.
    return Campo(nome, campo, legenda).Exibicao("dd/mm/yyyy").Mascara("99/99/9999").LarguraMaxima(100)
        .AoSair(aoSair).Marca("edicao");
}

// The capture's log: read-only rich text of its HTML.
QWidget* LogCaptura()
{
    // The widget is made without a parent, so it belongs to whoever called the function until it
    // is placed in a layout or given a parent. The declaration below hands over the function
    // itself and not a widget, since a single static declaration could not lend one widget to
    // several forms.
    auto* t = new QTextEdit;
    // Read-only stops typing and pasting by the user, not changes made by code, so the form can
    // still fill the log; its text can also still be selected and copied.
    t->setReadOnly(true);
    // With the bar shown at all times, the width left for the text does not change when the log
    // outgrows the box, so lines already shown are not wrapped anew at that moment.
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return t;
}

} // namespace

// The screen is one flat list read from top to bottom: Painel, Grupo, Abas and Pagina open a
// container, the items after them go inside it, and Fim closes the innermost one still open. The
// indentation is for the reader only, so a Fim lost or added shifts what follows into the wrong
// container. Em ties an item to a member of the form, which the behaviour then uses directly, as
// ConferirNota does with cbModelo and PageControl1.
const TDeclaracaoTela& DeclaracaoFormNFPedCompra()
{
    using namespace Lookups;
    // Some texts and places here are relied on by the form's code. ConferirNota stores the first
    // two characters of the cbModelo text in nfmodelo, so "55 - NFe" gives 55 and a new model has
    // to begin with its two-character code. It also goes to page index 0 when the note has no
    // items, so TabItensPedido has to stay the first page. The freight options store C and F, and
    // F is what that check compares. nfnfechave is shown on two pages, editable under the header
    // and read-only beside the protocol.
    static const TDeclaracaoTela t{
        Tela("FormNFPedCompra", "Entrada de Mercadoria").Dimensoes(1200, 720).Margens(4).Fonte("nf"),
        Faixa("PanelTitulo", "ENTRADA DE MERCADORIA [v19.05.20.01]"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(64).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbGravar", "&Gravar").LarguraMinima(64).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(64).AoClicar(&F::tbExcluirClick),
          Botao("tbCalcular", "Calcular Nota").LarguraMinima(90).AoClicar(&F::tbCalcularClick).Em(&F::tbCalcular),
          Botao("tbCapturarXML", "Capturar XML").LarguraMinima(90).AoClicar(&F::tbCapturarXMLClick)
              .Em(&F::tbCapturarXML),
          Botao("tbBuscar", "&Buscar").LarguraMinima(64).AoClicar(&F::tbBuscarClick),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(64).AoClicar(&F::tbImprimirClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(64),
          Botao("tbSair", "&Sair").LarguraMinima(64).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        // Columns the header keeps without a control of its own.
        Dado("nfcod").TituloCampo("Código"), Dado("nfempparcod").TituloCampo("Empresa"), Dado("nfsta"), Dado("nffunparcod"), Dado("nf_p_form"), Dado("nfmodelo"),
        Dado("nftipoemissao"), Dado("nfdevpar"), Dado("nfsupparcod"), Dado("nf_av_codigo"), Dado("nf_cg_codigo"),
        Dado("nfrcaparcod"), Dado("nfcadhorario").TituloCampo("Dt. Lançamento"), Dado("nfcadusuparcod").TituloCampo("Usuário"), Dado("nfobs"),
        Grupo("GroupBoxPedido", "Pedido de Compra"),
          Edit("EditPedido", "Pedido").Em(&F::EditPedido).LarguraMaxima(80).SomenteLeitura(),
          Edit("EditCNPJ", "CNPJ").Em(&F::EditCNPJ).LarguraMaxima(150).SomenteLeitura(),
          Edit("EditFornecedor", "Fornecedor").Em(&F::EditFornecedor).Colunas(3).LarguraMinima(320).SomenteLeitura(),
          Campo("DBEditForn", "nfparcod", "Código").LarguraMaxima(80).SomenteLeitura(),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Em(&F::PageControl1).Esticada(),
        Pagina("TabItensPedido", "Itens do Pedido"),
          tavoren::Grade("DBGridPCI", "pci",
                         {{"pciprocod", "Código", 70}, {"proref", "Ref.", 90}, {"prodes", "Descrição", 320},
                          {"pciuveun", "UN", 40}, {"pciprcompra", "Vl. Compra", 100}, {"pciuvemult", "Mult", 60},
                          {"pciqtde", "Qtde Pedida", 90}, {"pciqtdeent", "Qtde. Entrada", 100}})
              .Esticada().Em(&F::DBGridPCI),
        Fim(),
        Pagina("TabCabecalho", "Cabeçalho da Nota"),
          Campo("DBEditOperacao", "nfopnfcod", "Operação").LarguraMaxima(70).Obrigatorio().TituloCampo("Operação")
              .Lookup(OperacaoEntradaPedido, "bbOperacao", {{"EditOperacaoDes", 4}}).MarcaBotoes("edicao")
              .Marca("edicao"),
          Linha(),
          Campo("DBEditNumero", "nfnum", "Número").LarguraMaxima(90).Obrigatorio().TituloCampo("Número")
              .AoSair(&F::DBEditNumeroExit).Marca("numero"),
          Campo("DBEditSerie", "nfserie", "Série").Tamanho(4).LarguraMaxima(50).Obrigatorio().TituloCampo("Série")
              .AoSair(&F::DBEditNumeroExit).Marca("numero"),
          Combo("cbModelo", "", "Modelo").Itens({"55 - NFe", "01 - Formulário"}).Em(&F::cbModelo),
          Campo("DBEditChave", "nfnfechave", "Chave de Acesso").Tamanho(60).Colunas(3).Marca("edicao"),
          Linha(),
          Data("DBEditDemi", "nfdemi", "Emissão", &F::DBEditDemiExit),
          Data("DBEditDsai", "nfdsai", "Saída", &F::DBEditDsaiExit),
          Data("DBEditDlan", "nfdlan", "Lançamento", &F::DBEditDlanExit),
          Campo("DBEditHlan", "nfhlan", "Hora").LarguraMaxima(80).SomenteLeitura(),
          Campo("DBEditDiasAtraso", "nfqtdediasp", "Dias de Atraso").LarguraMaxima(60).SomenteLeitura(),
          Linha(),
          Opcoes("DBRadioGroupTf", "nftf", "Tipo de Frete").Itens({"CIF", "FOB"}, {"C", "F"}).Colunas(2),
          Linha(),
          Grupo("GroupBoxImposto", "Cálculo do Imposto").Colunas(10),
            Valor("DBEditBCICMS", "nfbcicms", "Base ICMS"), Valor("DBEditVICMS", "nfvicms", "Valor ICMS"),
            Valor("DBEditBCICMSSub", "nfbcicmssub", "Base ICMS Subst."),
            Valor("DBEditVICMSSub", "nfvicmssub", "Valor ICMS Subst."), Valor("DBEditVP", "nfvp", "Valor Produtos"),
            Linha(),
            Valor("DBEditVF", "nfvf", "Frete"), Valor("DBEditVS", "nfvs", "Seguro"),
            Valor("DBEditVODesp", "nfvodesp", "Outras Despesas"), Valor("DBEditVIPI", "nfvipi", "IPI"),
            Valor("DBEditVODesc", "nfvodesc", "Desconto").AoSair(&F::DBEditDescExit),
            Linha(),
            Valor("DBEditVIsento", "nfvisento", "Isento"), Valor("DBEditVOutros", "nfvoutros", "Outros"),
            Valor("DBEditVC", "nfvc", "Valor Total").TituloCampo("Valor Total"),
          Fim(),
          Linha(),
          Memo("MemoObs", "", "Observação").Em(&F::MemoObs).Colunas(6).AlturaMaxima(70),
          Esticar(),
        Fim(),
        Pagina("TabDespesas", "Despesas"),
          tavoren::Grade("DBGridNFOD", "nfod",
                         {{"nfodopnfcod", "Operação", 70}, {"nfodforparcod", "Fornecedor", 80}, {"nfodnum", "Número", 80},
                          {"nfodserie", "Série", 50}, {"nfoddemi", "Emissão", 90}, {"nfoddsai", "Saída", 90},
                          {"nfodbcicms", "Base ICMS", 90}, {"nfodvicms", "ICMS", 80}, {"nfodtccod", "Cobrança", 70},
                          {"nfodvc", "Total", 90}, {"nfoddvenc", "Vencimento", 90}})
              .Esticada(),
        Fim(),
        Pagina("TabItensNota", "Itens da Nota"),
          tavoren::Grade("DBGridNFI", "nfi",
                         {{"nfipprocod", "Código", 60}, {"nfipuveun", "Embalagem", 70}, {"proref", "Ref.", 80},
                          {"prodes", "Descrição", 220}, {"nfippcod", "Pedido", 60}, {"nfiqtde", "Qtde", 60},
                          {"nfipuvemult", "Mult", 50}, {"nfivt", "Total", 90}, {"nfialiqicms", "Aliq ICMS", 60},
                          {"nfivbcicms", "BC ICMS", 80}, {"nfivisento", "Isento", 70}, {"nfivoutros", "Outros", 70},
                          {"nfivbcicmsret", "BC ICMS Subst", 90}, {"nfivret", "ICMS Subst", 80},
                          {"nfivipi", "IPI", 70}, {"nfigtcst", "CST", 40}, {"nfigtcfopcod", "CFOP", 50},
                          {"nfivdespnrat", "Desp. Não Rat.", 90}, {"nfipercbonpr", "% B. Prod.", 70},
                          {"nfipercbonfi", "% B. Fin.", 70}, {"nfivdesprat", "Desp. Rat.", 80},
                          {"nfivendor", "Vendor", 60}, {"nfi_frete", "Frete", 70}, {"nfi_seguro", "Seguro", 70}})
              .Esticada().Em(&F::DBGridNFI),
          Linha(),
          Painel("PanelLotes").Em(&F::PanelLotes),
            Grupo("GroupBoxLotesUsados", "Lotes usados").Colunas(1),
              tavoren::Grade("DBGridLotes", "nfilote", {{"nfiltnumero", "Número", 140}, {"nfiltqtde", "Qtde", 70}})
                  .Colunas(4).AlturaMaxima(110).Em(&F::DBGridLotes),
              Linha(),
              Edit("EditLtNumero", "Número").Em(&F::EditLtNumero).LarguraMaxima(140).Marca("lote"),
              Edit("EditLtQtde", "Qtde").Em(&F::EditLtQtde).LarguraMaxima(70).Marca("lote"),
            Fim(),
            Grupo("GroupBoxDadosLote", "Dados do lote").Colunas(1),
              Campo("DBEditLtNumero", "ltnumero", "Número").Fonte("lote").Tamanho(40).LarguraMaxima(140)
                  .Marca("dadoslote"),
              Rotulo("LabelValidade", "Data de Validade"), SeletorData("DateValidade").Em(&F::DateValidade),
              Linha(),
              Campo("DBEditLtClassificacao", "ltclassificacao", "Classificação").Fonte("lote").Colunas(3)
                  .Marca("dadoslote"),
              Linha(),
              Comando("bbEditarLote", "Editar").AoClicar(&F::bbEditarLoteClick).Em(&F::bbEditarLote),
              Comando("bbGravarLote", "Gravar").AoClicar(&F::bbGravarLoteClick).Em(&F::bbGravarLote),
              Comando("bbCancelarLote", "Cancelar").AoClicar(&F::bbCancelarLoteClick).Em(&F::bbCancelarLote),
            Fim(),
            Espaco(),
          Fim(),
        Fim(),
        Pagina("TabPagamento", "Pagamento"),
          Edit("EditParcela", "Parcela").Em(&F::EditParcela).LarguraMaxima(50).AoSair(&F::EditParcelaExit)
              .Marca("pagamento"),
          Edit("EditTipoCobranca", "Tipo de Cobrança").Em(&F::EditTipoCobranca).LarguraMaxima(60)
              .Lookup(TipoCobranca, "bbTipoCobranca", {{"EditTipoCobrancaDes", 2}}).Marca("pagamento")
              .MarcaBotoes("pagamento"),
          Edit("EditValorParcela", "Valor").Dinheiro().Em(&F::EditValorParcela).LarguraMaxima(100).Marca("pagamento"),
          Edit("EditVencimento", "Vencimento").Mascara("!99/99/9999;1;_").Em(&F::EditVencimento).LarguraMaxima(100).Marca("pagamento"),
          Espaco(),
          Linha(),
          tavoren::Grade("DBGridNFPg", "nfpg",
                         {{"nfpgcod", "Parcela", 60}, {"nfpgtccod", "Tipo de Cobrança", 110},
                          {"nfpgv", "Valor", 100}, {"nfpgdvenc", "Vencimento", 100}})
              .Colunas(8).Esticada().Em(&F::DBGridNFPg),
        Fim(),
        Pagina("TabXML", "Arquivo XML"),
          Dado("nf_html_importacao"), Dado("nfs_ws_retorno_infprot_msg"), Dado("nfs_ws_retorno_infprot_tpamb"),
          Dado("nfs_ws_retorno_infprot_veraplic"), Dado("nfs_ws_retorno_infprot_digval"),
          Dado("nfs_ws_retorno_infprot_cstat"),
          Campo("DBEditChaveXML", "nfnfechave", "Chave de Acesso").Tamanho(60).Colunas(3).SomenteLeitura(),
          Campo("DBEditProtocolo", "nfs_ws_retorno_infprot_nprot", "Protocolo").LarguraMaxima(160).SomenteLeitura(),
          Campo("DBEditProtData", "nfs_ws_retorno_infprot_dhrecbto", "Recebimento").LarguraMaxima(180)
              .SomenteLeitura(),
          Espaco(),
          Linha(),
          Controle("RichEditXML", LogCaptura).Colunas(12).Esticada(Qt::Horizontal | Qt::Vertical).Em(&F::RichEditXML),
        Fim(),
        Fim(),
        Linha(),
        Controle<QProgressBar>("ProgressBar1").Em(&F::ProgressBar1).Oculto(),
    };
    // The list is built once, on the first call, and the same constant object is returned from
    // then on. Because it is shared, nothing that belongs to one open form may be kept in it:
    // members are given as pointers to members, and the log widget as a function that makes it.
    return t;
}

} // namespace tavoren
