// The import invoice screen: every component in screen order; the behaviour is in UnFormNFImportacao.cpp.

#include "UnFormNFImportacao.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/TaxaEdit.h"

namespace tavoren {

namespace {

using F = TFormNFImportacao;

// A header amount: leaving it recomputes the invoice's value.
TItem Total(const char* nome, const char* campo, const char* legenda)
{
    // The display mask groups thousands and the edit mask does not, so 1234.5 shows with a
    // thousands separator and two decimals but is edited as a bare number with two decimals. The
    // fields built here share one exit handler, so a new header amount that counts in the
    // invoice's value belongs in this helper. The invoice's value itself, nfvl, is declared as a
    // plain Campo: it is the result, and leaving it must not start the same calculation.
    return Campo(nome, campo, legenda).Exibicao("#,##0.00").Edicao("#0.00").LarguraMaxima(110)
        .AoSair(&F::DBEdit5Exit);
}

// An edit of the item panel, white while the invoice is typed.
TItem EditItem(const char* nome, const char* legenda, int largura = 90)
{
    // Besides the item panel, the installment and expense panels build their edits here too, so a
    // change reaches three places. Unlike Campo, no dataset field is named: what is typed stays in
    // the control until the form's code moves it to a record. The mark "edicao" is set on the edit
    // alone, which is why a lookup's buttons get the same mark through a separate MarcaBotoes. The
    // caller can go on chaining, as in EditItem("Edit2", "Valor").Dinheiro(), and 90 is the width
    // limit unless another is passed.
    return Edit(nome, legenda).Marca("edicao").LarguraMaxima(largura);
}

// A sum shown as a label, so it cannot be typed into. The label starts at "0,00" and keeps that
// text until the form's code sets another. The legend becomes the hint only, so the visible
// caption is a separate Rotulo placed just before it, as with LbIPI and lbTotalIPI; the two are to
// be moved together.
TItem Somatorio(const char* rotulo, const char* legenda)
{
    // Aligned to the right so that the cents of the sums line up. The width is a minimum and not a
    // limit, so a long amount is not held to 80.
    return Rotulo(rotulo, "0,00").Dica(legenda).LarguraMinima(80).Alinhamento(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

// One declaration, built on the first call and shared afterwards, covers the header totals and the
// three pages. The data source named on the screen is nf, the invoice header; the installment
// group names cprpg, the expense page nfod and the item page nfi. The item page's EditCFOP goes
// back to nf, as the dialog's EditCFOP also does, because its lookup goes by supplier and the
// supplier, nfparcod, is a header field. A component moved to another page therefore has to have
// its source checked.
const TDeclaracaoTela& DeclaracaoFormNFImportacao()
{
    using namespace Lookups;
    // Each Grupo and Pagina ends at its own Fim(), so a block is moved with it. Description edits
    // such as EditForDes have no line of their own: they are named only in the braces of their
    // Lookup. The expense page repeats some header lookups with a 2 in the name (bbForn2,
    // EditForDes2) to keep names distinct. The three grids are read-only, so rows are changed
    // through the edits above them. The freight options store C and F; F is the value the save
    // tests before it asks for a freight expense.
    static const TDeclaracaoTela t{
        Tela("FormNFImportacao", "Entrada de Importação").Dimensoes(1200, 760).Margens(4).Fonte("nf"),
        Faixa("PanelTitulo", "ENTRADA DE IMPORTAÇÃO [v24.12.17.01]"),
        Linha(),
        Dado("nfcod").TituloCampo("Código"), Dado("nfempparcod").TituloCampo("Empresa"), Dado("nfsta"), Dado("nfespecie"), Dado("nftipoemissao"), Dado("nfmodelo"),
        Dado("nfnum").TituloCampo("Número"), Dado("nfserie").TituloCampo("Série"), Dado("nfarquivoxml"),
        Grupo("GroupTotais", "Totais").Colunas(16),
          Rotulo("LbBC", "BC ICMS"), Somatorio("lbTotalBC", "BC ICMS"),
          Rotulo("LbICMS", "Valor ICMS"), Somatorio("lbTotalICMS", "Valor ICMS"),
          Rotulo("LbFrete", "Frete"), Somatorio("lbTotalFrete", "Frete"),
          Rotulo("LbDesc", "Desconto"), Somatorio("lbTotalDesc", "Desconto"),
          Rotulo("LbIsento", "Isento"), Somatorio("lbTotalIsento", "Isento"),
          Rotulo("LbProdutos", "Valor Produtos"), Somatorio("lbTotalProdutos", "Valor Produtos"),
          Rotulo("LbIPI", "IPI"), Somatorio("lbTotalIPI", "IPI"),
          Rotulo("LbDespNRat", "Despesas Não Rateadas"), Somatorio("lbTotalDespNRat", "Despesas Não Rateadas"),
        Fim(),
        Linha(),
        Abas("PageControl1").Em(&F::PageControl1).Esticada(),
        Pagina("TabNF", "Notas Fiscais"),
          Campo("DBEditOpnfCod", "nfopnfcod", "Operação").LarguraMaxima(80)
              .Lookup(OperacaoImportacao, "bbOpNF", {{"EditOpNFDes", 5}}).MarcaBotoes("edicao")
              .AoSair(&F::AplicarOperacao),
          Linha(),
          Campo("DBEdit1", "nfparcod", "Fornecedor").LarguraMaxima(80)
              .Lookup(Fornecedor, "bbForn", {{"EditForDes", 3}, {"EditForFan", 2}}).MarcaBotoes("edicao")
              .ComBotao("sbaddfor", "+", &F::sbaddforClick).AoEntrar(&F::DBEdit1Enter).AoSair(&F::DBEdit1Exit),
          Linha(),
          Campo("DBEditTranspCod", "nftranspcod", "Transportadora").LarguraMaxima(80)
              .Lookup(Transportadora, "bbTransp", {{"EditTranspDes", 5}}).MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEditPed", "nfpccod", "Pedido").LarguraMaxima(80),
          Edit("EditNFNum", "Número").SomenteLeitura().LarguraMaxima(90),
          Edit("EditNFSerie", "Série").SomenteLeitura().LarguraMaxima(50),
          Combo("cbModelo", "", "Modelo").Em(&F::cbModelo).Itens({"55 - NFe", "01 - Formulário"}),
          Linha(),
          Campo("DBEdit8", "nfcadhorario", "Lançamento").Exibicao("dd/mm/yyyy hh:nn:ss").LarguraMaxima(150).AoSair(&F::DatasExit),
          Campo("DBEdit6", "nfdtemi", "Emissão").Exibicao("dd/mm/yyyy").LarguraMaxima(100).AoSair(&F::DatasExit),
          Campo("DBEdit7", "nfdtsai", "Saída").Exibicao("dd/mm/yyyy").LarguraMaxima(100).AoSair(&F::DatasExit),
          Opcoes("DBRadioGroupTf", "nftipofrete", "Tipo de Frete").Itens({"CIF", "FOB"}, {"C", "F"}),
          Linha(),
          Edit("EditCentroCustoCod", "Centro de Custo").Em(&F::EditCentroCustoCod).LarguraMaxima(80).Marca("edicao")
              .Lookup(CentroCustoNivelMaximo, "bbCentroCusto", {{"EditCentroCustoDes", 3}}).MarcaBotoes("edicao"),
          Edit("EditContaCod", "Conta Gerencial").Em(&F::EditContaCod).LarguraMaxima(80).Marca("edicao")
              .Lookup(ContaAtiva, "bbConta", {{"EditContaDes", 3}}).MarcaBotoes("edicao"),
          Linha(),
          Total("DBEdit5", "nfvlpro", "Vl Produtos"), Total("DBEdit10", "nfbcicms", "BC. ICMS"),
          Total("DBEdit11", "nfvlicms", "Vl. ICMS"), Total("DBEdit14", "nfvlfrete", "Vl. Frete"),
          Total("DBEdit16", "nfvldesc", "Vl. Desconto"), Total("DBEdit17", "nfvlisento", "Vl. Isento"),
          Linha(),
          Total("DBEdit19", "nfvloutrasdesp", "Outras Despesas"), Total("DBEdit18", "nfvlipi", "Vl. IPI"),
          Campo("DBEdit2", "nfvl", "Valor da Nota").Exibicao("#,##0.00").Edicao("#0.00").LarguraMaxima(110),
          Linha(),
          Campo("DBEdit3", "nfpesobruto", "Peso Bruto").LarguraMaxima(100),
          Campo("DBEdit4", "nfpesoliq", "Peso Líquido").LarguraMaxima(100),
          Grupo("GroupVolume", "Volume").Colunas(6),
            Campo("DBEdit20", "nfvol", "Qtde").LarguraMaxima(70),
            Campo("DBEdit21", "nfespecievolume", "Espécie").LarguraMaxima(120),
            Campo("DBEdit22", "nfnumeracaovolume", "Numeração").LarguraMaxima(120),
          Fim(),
          Linha(),
          Memo("Mnfobs", "", "Observação").Em(&F::Mnfobs).Colunas(6).AlturaMaxima(70),
          Linha(),
          Grupo("GroupParcelas", "Condições de Pagamento").Colunas(10).Fonte("cprpg"),
            EditItem("Edit1", "Parcela", 60).AoEntrar(&F::Edit1Enter).AoSair(&F::Edit1Exit), EditItem("EditTCCod", "Tipo de Cobrança", 70)
                .Lookup(TipoCobranca, "bbTC", {{"EditTCDes", 3}}).MarcaBotoes("edicao"),
            EditItem("Edit2", "Valor").Dinheiro(), EditItem("MkVenc", "Vencimento", 100).Mascara("!99/99/9999;1;_"),
            Linha(),
            tavoren::Grade("DBGridCP", "cprpg",
                           {{"cprpgcod", "Parc.", 50}, {"cprpgtccod", "Cobr.", 50}, {"tcdes", "Descrição", 200},
                            {"cprpgv", "Valor", 90}, {"cprpgdvenc", "Vencimento", 90}})
                .SomenteLeitura().Colunas(10).AlturaMaxima(120),
            Linha(),
            Rotulo("LabelTotalParcelas", "Total Parcelas: "), Somatorio("lbTotalParcelas", "Total Parcelas"),
            Rotulo("LabelDifTotalNF", "Diferença Valor Total:"), Somatorio("lbDifTotalNF", "Diferença Valor Total"),
            Espaco(),
          Fim(),
          Esticar(),
        Fim(),
        Pagina("TabDespesas", "Despesas").Fonte("nfod"),
          Grupo("PanelDespesa", "Despesa").Colunas(10),
            EditItem("EditOPNFCod2", "Operação", 70)
                .Lookup(OperacaoDespesaEntrada, "bbOpNF2", {{"EditOpNFDes2", 3}}).MarcaBotoes("edicao"),
            EditItem("EditForCod2", "Fornecedor", 80).Lookup(Fornecedor, "bbForn2", {{"EditForDes2", 3}})
                .MarcaBotoes("edicao"),
            Linha(),
            EditItem("Edit5", "Nota Fiscal", 90).AoSair(&F::DespesaExit),
            EditItem("Edit6", "Serie", 50).Tamanho(4).AoSair(&F::DespesaExit),
            EditItem("MKDEmi", "Dt. Emissão", 100).Mascara("!99/99/9999;1;_").AoSair(&F::DespesaExit),
            EditItem("MKDSaid", "Dt. Saída", 100).Mascara("!99/99/9999;1;_").AoSair(&F::DespesaExit),
            EditItem("Edit7", "B. Cálc. ICMS").Dinheiro().AoSair(&F::DespesaExit),
            EditItem("Edit8", "Valor ICMS").Dinheiro().AoSair(&F::DespesaExit),
            Linha(),
            EditItem("EditTCODCod", "Tipo de Cobrança", 70).Lookup(TipoCobranca, "bbTCOD", {{"EditTCODDes", 3}})
                .MarcaBotoes("edicao"),
            EditItem("Edit9", "Valor Total").Dinheiro().AoSair(&F::DespesaExit),
            EditItem("MKVencDesp", "Vencimento", 100).Mascara("!99/99/9999;1;_"),
            EditItem("EditNFODObs", "Observação", 300).Colunas(3),
          Fim(),
          Linha(),
          tavoren::Grade("DBGridOD", "nfod",
                         {{"OpNFDes", "Operação", 140}, {"FornDes", "Fornecedor", 180}, {"nfodnum", "Nota", 70},
                          {"nfodserie", "Série", 40}, {"nfoddemi", "Dt. Emissão", 80}, {"nfoddsai", "Dt. Saída", 80},
                          {"nfodbcicms", "Bs. Cálc. ICMS", 90}, {"nfodvicms", "Valor ICMS", 80},
                          {"nfodtccod", "Cobr.", 40}, {"TCDes", "Descrição", 120}, {"nfodvc", "Valor Total", 90},
                          {"nfoddvenc", "Vencimento", 80}, {"nfodobs_1", "Observação", 200}})
              .SomenteLeitura().Colunas(10).Esticada(),
          Linha(),
          Rotulo("LabelTotalNFOD", "Total Despesas: "), Somatorio("lbTotalNFOD", "Total Despesas"), Espaco(),
        Fim(),
        Pagina("TabItens", "Itens").Fonte("nfi"),
          Grupo("PanelProduto", "Item").Colunas(12),
            EditItem("Edit10", "Produto", 110).Em(&F::Edit10).AoSair(&F::Edit10Exit),
            Botao("bbPro", "Pro.").Marca("edicao"), Botao("bbseta", ">").Marca("edicao"),
            Botao("sbaddpro", "+").AoClicar(&F::sbaddproClick),
            EditItem("EditProDes", "Descrição", 220).Em(&F::EditProDes).SomenteLeitura(),
            Edit("EditUveCod").Em(&F::EditUveCod).Oculto(),
            EditItem("EditUveDes", "Embalagem", 150).Em(&F::EditUveDes).SomenteLeitura(),
            EditItem("EditUN", "Un.", 50).Em(&F::EditUN).SomenteLeitura(),
            Linha(),
            EditItem("EditQtde", "Qtde.").Em(&F::EditQtde), EditItem("EditMult", "Mult.", 60).Em(&F::EditMult),
            EditItem("EditValor", "Vl. Total").Dinheiro().Em(&F::EditValor).AoSair(&F::EditValorExit),
            Linha(),
            EditItem("EditDespNRat", "Desp. Não Rateadas").Dinheiro(), EditItem("EditOutrasDesp", "Outras Despesas").Dinheiro(),
            EditItem("EditVlIsento", "Vl. Isento").Dinheiro(), EditItem("EditVlOutros", "Vl. Outros").Dinheiro(),
            EditItem("EditCFOP", "CFOP", 70).Tamanho(4).Fonte("nf")
                .Lookup(CFOPEntradaFornecedor, "bbCFOP", {}).MarcaBotoes("edicao"),
            Linha(),
            Grupo("GroupICMS", "ICMS").Colunas(4),
              EditItem("EditCST", "CST", 60).Lookup(CSTICMS, "bbCST", {}).MarcaBotoes("edicao"),
              EditItem("EditAliqICMS", "Alíq.").Ajuste(&MostrarComoTaxa).AoSair(&F::EditAliqICMSExit),
              EditItem("EditBCICMS", "Base").Dinheiro().AoSair(&F::EditAliqICMSExit), EditItem("EditVLICMS", "Valor").Dinheiro(),
            Fim(),
            Grupo("GroupIPI", "IPI").Colunas(4),
              EditItem("EditCSTIPI", "CST", 60).Lookup(CSTIPIEntrada, "bbCSTIPI", {}).MarcaBotoes("edicao"),
              EditItem("EditAliqIPI", "Alíq.").Ajuste(&MostrarComoTaxa),
              EditItem("EditBCIPI", "Base").Dinheiro().AoSair(&F::EditBCIPIExit),
              EditItem("EditVLIPI", "Valor").Dinheiro(),
            Fim(),
            Linha(),
            Grupo("GroupPisCofins", "PIS/COFINS").Colunas(7),
              EditItem("EditCSTPisCofins", "CST", 60).Lookup(CSTPisCofinsEntrada, "bbCSTPisCofins", {})
                  .MarcaBotoes("edicao"),
              EditItem("EditAliqPis", "Alíq. Pis").Ajuste(&MostrarComoTaxa).AoSair(&F::EditAliqPisExit),
              EditItem("EditBCPis", "Base Pis").Dinheiro().AoSair(&F::EditAliqPisExit), EditItem("EditVlPis", "Valor Pis").Dinheiro(),
              EditItem("EditAliqCofins", "Alíq. Cofins").Ajuste(&MostrarComoTaxa).AoSair(&F::EditAliqCofinsExit),
              EditItem("EditBCCofins", "Base Cofins").Dinheiro().AoSair(&F::EditAliqCofinsExit),
              EditItem("EditVlCofins", "Valor Cofins").Dinheiro(),
            Fim(),
            Grupo("GroupII", "Imposto de Importação ( II )").Colunas(3),
              EditItem("EditAliqII", "Alíq.").Ajuste(&MostrarComoTaxa).AoSair(&F::EditAliqIIExit),
              EditItem("EditBCII", "Base").Dinheiro().AoSair(&F::EditAliqIIExit), EditItem("EditVlII", "Valor").Dinheiro(),
            Fim(),
            Linha(),
            Grupo("GroupDI", "Declaração de Importação").Colunas(5),
              EditItem("EditDInum", "Número", 110).Tamanho(12).Dica("Número da declaração de importação"),
              EditItem("EditDIdtReg", "Data Registro", 100).Mascara("!99/99/9999;1;_"),
              EditItem("EditDICodExport", "Cod. Export.", 100), EditItem("EditDIAdicao", "Adição", 60),
              EditItem("EditDIVlSiscomex", "Valor SISCOMEX").Dinheiro(),
            Fim(),
            Grupo("GroupDesembaraco", "Desembaraço Aduaneiro").Colunas(3),
              Combo("cbDIUF", "", "UF").Em(&F::cbDIUF).Marca("edicao").Itens(F::UFs()),
              EditItem("EditDILocal", "Local", 150), EditItem("EditDIDtDesemb", "Data", 100).Mascara("!99/99/9999;1;_"),
            Fim(),
          Fim(),
          Linha(),
          tavoren::Grade("DBGridItens", "nfi",
                         {{"nfiseq", "Seq.", 40}, {"nfiprocod", "Código", 60}, {"nfiuvecod", "Embalagem", 60},
                          {"proref", "Ref.", 60}, {"prodes", "Descrição", 250}, {"nfiuvedes", "Emb.", 80},
                          {"nfiqtde", "Qtde", 70}, {"nfiuvemult", "Mult", 50}, {"nfivl", "Total", 90},
                          {"vlCusto", "Custo Previsto", 90}, {"nficfopcod", "CFOP", 50}, {"nficstcod", "CST ICMS", 60},
                          {"nfialiqicms", "Alíq. ICMS", 60}, {"nfibcicms", "BC ICMS", 90}, {"nfivlicms", "ICMS", 80},
                          {"nficstipicod", "CST IPI", 50}, {"nfialiqipi", "Alíq. IPI", 60}, {"nfivlipi", "IPI", 80},
                          {"nficstpiscofinscod", "CST Pis/Cofins", 60}, {"nfialiqpis", "Alíq. Pis", 60},
                          {"nfivlpis", "Pis", 80}, {"nfialiqcofins", "Alíq. Cofins", 60}, {"nfivlcofins", "Cofins", 80},
                          {"nfiimpaliqii", "Alíq. II", 60}, {"nfiimpvlii", "II", 80},
                          {"nfivloutrasdesp", "Outras Desp.", 80}, {"nfivloutrasdespforn", "Vl Outras Desp. Forn.", 90},
                          {"nfiimpdecimportnum", "DI", 100}, {"nfiimpnumadicao", "Adição", 50},
                          {"nfiimpvlsiscomex", "Siscomex", 80}})
              .SomenteLeitura().Colunas(12).Esticada(),
        Fim(),
    };
    // The reference points at the static object, so it stays valid for as long as the program
    // runs, and being const it cannot be changed through it. Nothing about one particular invoice
    // may go into the table, since each form built from it reads the same one.
    return t;
}

} // namespace tavoren
