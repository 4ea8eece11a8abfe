// The import proposal screen: every component, its field, caption, place and lookup, in screen order. The behaviour
// is in UnFormPropImportacao.cpp; how to read this: docs/screens.md.

#include "UnFormPropImportacao.h"

#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// A Campo names a column of the proposal after its component name, while an Edit names only a
// caption, so the item and expense panels have no column here and their values must be moved by
// code. Marca puts a control in a group and MarcaBotoes does the same for the buttons a Lookup
// creates, so an edit with a lookup needs both for its buttons to follow it. Header amounts
// declared SomenteLeitura, such as DBEditBCICMS and DBEditIPI, carry no "edicao" tag. Each Grupo,
// Pagina and the Abas end at their own Fim; a Grade takes none.
const TDeclaracaoTela& DeclaracaoFormPropImportacao()
{
    using F = TFormPropImportacao;
    using namespace Lookups;
    // Tags: "edicao" the header's edits usable while the proposal is inserted or altered, "item" the item panel,
    // "despesa" the expense panel.
    static const TDeclaracaoTela t{
        Tela("FormPropImportacao", "Proposta de Importação").Dimensoes(1180, 740).Margens(4).Fonte("pi"),
        Faixa("PanelTitulo", "PROPOSTA DE IMPORTAÇÃO [v23.01.30.01]").Colunas(8), Linha(),
        Abas("PageControl1").Colunas(8).Esticada().Em(&F::PageControl1),
        Pagina("TabNotas", "Notas Fiscais"),
          Grupo("GroupBoxCabecalho", "Proposta").Colunas(10),
            Campo("DBEditForn", "piparcod", "Fornecedor").LarguraMaxima(90).Marca("edicao")
                .Lookup(Fornecedor, "bbForn", {{"EditFornDes", 4}, {"EditFornFan", 2}}).MarcaBotoes("edicao")
                .ComBotao("sbForn", "+", &F::sbFornClick),
            Linha(),
            Campo("DBEditCli", "picliparcod", "Cliente").LarguraMaxima(90).Marca("edicao")
                .Lookup(Cliente, "bbCli", {{"EditCliDes", 4}}).MarcaBotoes("edicao")
                .ComBotao("sbCli", "+", &F::sbCliClick),
            Descricao("EditCliFan").Colunas(2), Linha(),
            Campo("DBEditVlNota", "pivl", "Valor da Nota").Dinheiro().LarguraMaxima(90).Marca("edicao"),
            Campo("DBEditVlPro", "pivlpro", "Valor Produtos").Dinheiro().LarguraMaxima(90).Marca("edicao"),
            Campo("DBEditBCICMS", "pibcicms", "BC. ICMS").Dinheiro().LarguraMaxima(90).SomenteLeitura(),
            Campo("DBEditVlICMS", "pivlicms", "Vl. ICMS").Dinheiro().LarguraMaxima(90).SomenteLeitura(),
            Campo("DBEditVlFrete", "pivlfrete", "Vl. Frete").Dinheiro().LarguraMaxima(90).Marca("edicao")
                .Dica("Frete por embalagem dos itens sem frete próprio"), Linha(),
            Campo("DBEditDesconto", "pivldesc", "Desconto").Dinheiro().LarguraMaxima(90).SomenteLeitura(),
            Campo("DBEditIsento", "pivlisento", "Isento").Dinheiro().LarguraMaxima(90).SomenteLeitura(),
            Campo("DBEditIPI", "pivlipi", "IPI").Dinheiro().LarguraMaxima(90).SomenteLeitura(),
            Campo("DBEditOutrasDesp", "pivloutrasdesp", "Outras Desp.").Dinheiro().LarguraMaxima(90).Marca("edicao"),
            Campo("DBEditCambioFOB", "pivldolar", "Cambio FOB").Dinheiro(2, 4)
                .LarguraMaxima(90).Marca("edicao"), Linha(),
            Campo("DBEditCambioFrete", "pivldolarfrete", "Cambio Frete").Dinheiro(2, 4)
                .LarguraMaxima(90).Marca("edicao"),
            Campo("DBEditTaxaFuel", "pitaxafuel", "Taxa Fuel").Exibicao("#,##0.00")
                .LarguraMaxima(90).Marca("edicao"),
            Campo("DBEditPTAX", "piptax", "PTAX").Exibicao("#,##0.00").LarguraMaxima(90).Marca("edicao"),
            Campo("DBEditPesoBruto", "pipesobruto", "Peso Bruto").Exibicao("#,##0.000")
                .LarguraMaxima(90).Marca("edicao"),
            Campo("DBEditPesoLiq", "pipesoliq", "Peso Liq.").Exibicao("#,##0.000").LarguraMaxima(90).Marca("edicao"), Linha(),
            Campo("DBEditAdicoes", "piadicao", "Adições").LarguraMaxima(90).Marca("edicao"),
            Campo("DBEditTaxaOrigem", "pitaxaorigem", "Taxa Origem").Dinheiro().LarguraMaxima(90).Marca("edicao"),
            Campo("DBEditNumCotacao", "pinum", "Num. Cotação").LarguraMaxima(90).Marca("edicao"),
            Campo("DBEditNumProcesso", "pinumproc", "Num. Processo").LarguraMaxima(90).Marca("edicao"),
          Fim(), Linha(),
          Grupo("GroupBoxItem", "Item").Colunas(10),
            Edit("EditProCod", "Produto").Largura(80).Marca("item"), Botao("bbPro", "Pro.").Marca("item"),
            Botao("bbseta", ">").Marca("item"), Botao("sbaddpro", "+").AoClicar(&F::sbaddproClick),
            Edit("EditUveCod").Oculto(),
            Descricao("EditProDes").Colunas(2), Descricao("EditProRef"), Descricao("EditUveDes"), Descricao("EditUveUn"),
            Linha(),
            Edit("EditQtde", "Qtde.").Largura(80).Marca("item"),
            Edit("EditMult", "Mult.").Largura(80).Marca("item"),
            Edit("EditVlUnit", "Vl. Unit").Dinheiro(2, 4).Largura(80).Marca("item"),
            Edit("EditVlTotal", "Vl. Total").Dinheiro().Largura(80).Marca("item"),
            Edit("EditFrete", "Frete").Dinheiro().Largura(80).Marca("item"), Linha(),
            Edit("EditAliqMC", "Alíq M.C.").Largura(80).Marca("item"),
            Edit("EditMarinhaMerc", "Marinha Merc.").Dinheiro().Largura(80).Marca("item"),
            Edit("EditTaxaForn", "Taxa Fornecedor").Dinheiro().Largura(80).Marca("item"),
            Edit("EditSiscomex", "Valor SISCOMEX").Dinheiro()
                .Largura(80).Marca("item"),
            Edit("EditOutrasDesp", "Outras Despesas").Dinheiro().Largura(80).SomenteLeitura(), Linha(),
            Edit("EditDespNRat", "Desp. Não Rateadas").Dinheiro().Largura(80).Marca("item")
                .Dica("Despesas que não são divididas, item a item, automaticamente pelo sistema,\rou seja, despesas "
                      "rateadas manualmente, distribuídas entre os itens necessários"),
            Edit("EditVlOutros", "Vl. Outros").Dinheiro().Largura(80).Marca("item"),
            Edit("EditVlIsento", "Vl. Isento").Dinheiro().Largura(80).Marca("item"),
            Edit("EditAliqII", "Alíq II").Largura(80).Marca("item"),
            Edit("EditBCII", "Base de Cálc. II").Dinheiro().Largura(80).Marca("item"), Linha(),
            Edit("EditVlII", "Valor II").Dinheiro().Largura(80).Marca("item"),
            Edit("EditAliqIPI", "Alíq IPI").Largura(80).Marca("item"),
            Edit("EditBCIPI", "Base de Cálc. IPI").Dinheiro().Largura(80).Marca("item"),
            Edit("EditVlIPI", "Valor IPI").Dinheiro().Largura(80).Marca("item"),
            Edit("EditAliqPIS", "Alíq PIS").Largura(80).Marca("item"), Linha(),
            Edit("EditBCPIS", "BC. PIS").Dinheiro().Largura(80).Marca("item"),
            Edit("EditVlPIS", "Vl. PIS").Dinheiro().Largura(80).Marca("item"),
            Edit("EditAliqCOFINS", "Alíq COFINS").Largura(80).Marca("item"),
            Edit("EditBCCOFINS", "BC. COFINS").Dinheiro().Largura(80).Marca("item"),
            Edit("EditVlCOFINS", "Vl. COFINS").Dinheiro().Largura(80).Marca("item"), Linha(),
            Edit("EditAliqICMS", "Alíq. ICMS").Largura(80).Marca("item"),
            Edit("EditBCICMS", "Base de Cálc. ICMS").Dinheiro().Largura(80).Marca("item"),
            Edit("EditVlICMS", "Valor ICMS").Dinheiro().Largura(80).Marca("item"),
            Edit("EditPeriodo", "Periodo").Largura(80).Marca("item"),
            Edit("EditVlArmazenagem", "Vl. Armazenagem").Dinheiro().Largura(80).Marca("item"), Linha(),
            Edit("EditTaxaDestBRL", "Taxa Dest. BRL").Dinheiro().Largura(80).Marca("item"),
            Edit("EditAssTecnica", "Ass. Tecnica").Dinheiro().Largura(80).Marca("item"),
            Edit("EditFretePorto", "Frete porto").Dinheiro().Largura(80).Marca("item"),
            Edit("EditFreteCliente", "Frete cliente").Dinheiro().Largura(80).Marca("item"),
            Edit("EditTaxaBancaria", "Taxa Bancaria").Dinheiro().Largura(80).Marca("item"), Linha(),
            Botao("bbFrete", "Frete por Zona").Marca("item"),
            Botao("bbSiscomex", "Tabela SISCOMEX").Marca("item"),
          Fim(), Linha(),
          Grade("DBGridPII", "pii",
                {{"piiprocod", "Código", 60}, {"piiuvecod", "Embalagem", 70}, {"proref", "Ref.", 70},
                 {"prodes", "Descrição", 220}, {"piiuvedes", "Emb.", 80}, {"piiqtde", "Qtde", 60},
                 {"piiuvemult", "Mult", 50}, {"piivl", "Total", 90}, {"piivlfrete", "Frete", 80},
                 {"piialiqfrete", "Alíq", 50}, {"piivlmarinhamerc", "Marinha Merc.", 90}, {"piivldesc", "Desc.", 70},
                 {"vlCusto", "", 90}, {"piialiqicms", "Aliq ICMS", 60}, {"piibcicms", "BC. ICMS", 90},
                 {"piivlicms", "Vl. ICMS", 80}, {"piialiqicmsst", "Alíq ICMS ST", 70}, {"piibcicmsst", "BC ICMS ST", 80},
                 {"piivlicmsst", "Vl ICMS ST", 80}, {"piialiqipi", "Alíq IPI", 60}, {"piibcipi", "BC. IPI", 80},
                 {"piivlipi", "Vl IPI", 80}, {"piialiqpis", "Alíq Pis", 60}, {"piivlpis", "VL Pis", 80},
                 {"piialiqcofins", "Alíq Cofins", 60}, {"piivlcofins", "Vl Cofins", 80}, {"piivlisento", "Vl Isento", 80},
                 {"piivloutros", "Vl Outros", 80}, {"piivloutrasdesp", "Vl Outras Desp.", 90},
                 {"piivldesprat", "Desp. Rat.", 80}, {"piivldespnrat", "Vl Desp Não Rat.", 90},
                 {"piivlseguro", "Vl Seguro", 80}, {"piiimpvlsiscomex", "Vl Siscomex", 80},
                 {"piitaxaforn", "Vl Taxa Forn.", 80}, {"piitaxaorigem", "Vl Taxa Orig.", 80}})
              .Colunas(10).Esticada().AlturaMinima(150).SomenteLeitura().Em(&F::DBGridPII),
          Linha(),
          Grupo("GroupBoxTotais", "Totais").Colunas(12),
            Rotulo("LabelTotProdutos", "Valor Produtos: 0,00"), Rotulo("LabelTotFrete", "Frete: 0,00"),
            Rotulo("LabelTotTaxaForn", "Taxa Fornecedor: 0,00"), Rotulo("LabelTotTaxaOrigem", "Taxa Origem: 0,00"),
            Rotulo("LabelTotAduaneiro", "Valor Aduaneiro: 0,00"), Rotulo("LabelTotDesconto", "Desconto: 0,00"), Linha(),
            Rotulo("LabelTotIsento", "Isento: 0,00"), Rotulo("LabelTotOutrasDesp", "Outras Despesas: 0,00"),
            Rotulo("LabelTotDespNRat", "Despesas Não Rateadas: 0,00"), Rotulo("LabelTotSeguro", "Seguro: 0,00"),
            Rotulo("LabelTotIPI", "IPI: 0,00"), Rotulo("LabelTotII", "II: 0,00"), Linha(),
            Rotulo("LabelTotPis", "Pis: 0,00"), Rotulo("LabelTotCofins", "Cofins: 0,00"),
            Rotulo("LabelTotSiscomex", "Siscomex: 0,00"), Rotulo("LabelTotBCICMS", "BC ICMS: 0,00"),
            Rotulo("LabelTotVlICMS", "Valor ICMS: 0,00"), Rotulo("LabelTotCusto", "Custo Total: 0,00"),
          Fim(),
        Fim(),
        Pagina("TabDespesas", "Despesas"),
          Grupo("GroupBoxDespesa", "Despesa").Colunas(8),
            Edit("EditTopCod", "Tipo").Largura(80).Marca("despesa")
                .Lookup(TipoDespesaImportacao, "bbTop", {{"EditTopDes", 3}}).MarcaBotoes("despesa"),
            Edit("EditCambioDesp", "Cambio").Dinheiro(2, 4).LarguraMaxima(100).Marca("despesa"),
            Edit("EditVlDespesa", "Valor Total").Dinheiro().LarguraMaxima(120).Marca("despesa"), Espaco(),
          Fim(), Linha(),
          Grade("DBGridPIOD", "piod",
                {{"TopDes", "Tipo de Operação", 260}, {"piodvldolar", "Valor Cambio", 100},
                 {"piodvc", "Valor Total", 110}})
              .Colunas(8).Esticada().SomenteLeitura().Em(&F::DBGridPIOD),
          Linha(),
          Rotulo("LabelTotalDespesas", "Total Despesas: 0,00").Colunas(4),
        Fim(),
        Pagina("TabObservacoes", "Observações"),
          Memo("MemoObs", "", "Observação").Colunas(8).Esticada(),
        Fim(),
        Fim(),
    };
    // The same object is returned at each call. It holds member pointers and texts but no control
    // or value of an open screen, so the "0,00" in the total labels is only their first caption.
    return t;
}

} // namespace tavoren
