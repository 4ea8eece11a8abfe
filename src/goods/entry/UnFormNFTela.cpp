// The goods entry screen: every component, its caption and place. The behaviour is in UnFormNF.cpp; how to read
// this: docs/screens.md.

#include "CatalogoLookups.h"
#include "DBGrid.h"
#include "UnFormNF.h"

namespace tavoren {

namespace {

using F = TFormNF;

TItem Valor(const char* nome, const char* campo, const char* legenda)
{
    return Campo(nome, campo, legenda).Exibicao("#,##0.00").Edicao("#0.00").LarguraMaxima(110);
}

TItem EditItem(const char* nome, const char* legenda, QLineEdit* TFormNF::*membro)
{
    return Edit(nome, legenda).Em(membro).Marca("item").LarguraMaxima(90);
}

// A running total of the items: the sum of the column, "#,##0.00".
TItem Total(const char* rotulo)
{
    return Rotulo(rotulo, "0,00").LarguraMinima(80).Alinhamento(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

const TDeclaracaoTela& DeclaracaoFormNF()
{
    using namespace Lookups;
    static const TDeclaracaoTela t{
        Tela("FormNF", "Entrada de Mercadoria").Dimensoes(1200, 760).Margens(4).Fonte("nf"),
        Faixa("PanelTitulo", "ENTRADA DE MERCADORIA [v25.02.19.01]"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(64).AoClicar(&F::tbNovoClick),
          Botao("tbAlterar", "&Alterar").LarguraMinima(64).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(64).AoClicar(&F::tbGravarClick),
          Botao("tbExcluir", "&Excluir").LarguraMinima(64).AoClicar(&F::tbExcluirClick),
          Botao("tbBuscar", "&Buscar").LarguraMinima(64).AoClicar(&F::tbBuscarClick),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(64).AoClicar(&F::tbImprimirClick),
          Botao("tbAtualizar", "A&tualizar NF").LarguraMinima(90).AoClicar(&F::tbAtualizarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(64).AoClicar(&F::tbAjudaClick),
          Botao("tbEntradaFrete", "Frete - Entrada").LarguraMinima(100).AoClicar(&F::tbEntradaFreteClick),
          Botao("tbSair", "&Sair").LarguraMinima(64).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        // Columns the header keeps without a control of their own.
        Dado("nfcod"), Dado("nfempparcod"), Dado("nfsta"), Dado("nfespecie"), Dado("nftipoemissao"),
        Dado("nfmodelo"), Dado("nfcadusuparcod"), Dado("nfsupparcod"), Dado("nfdevolnfcod"), Dado("nfconhecfretecod"),
        Dado("nfvlcreddevol"), Dado("nfvloutros"),
        Abas("PageControl1").Em(&F::PageControl1).Esticada(),
        Pagina("TabNF", "Notas Fiscais"),
          Campo("DBEditOPNFCod", "nfopnfcod", "Operação").LarguraMaxima(70)
              .Lookup(OperacaoEntrada, "bbOpNF", {{"EditOpNFDes", 4}}).MarcaBotoes("edicao"),
          Linha(),
          Rotulo("LabelFor", "Fornecedor").Em(&F::LabelFor),
          Edit("EditCNPJ").Em(&F::EditCNPJ).LarguraMaxima(140).AoEntrar(&F::EditCNPJEnter).AoSair(&F::EditCNPJExit),
          Botao("bbForn", "...").AoClicar(&F::bbFornClick).Marca("edicao"),
          Descricao("EditForDes").Em(&F::EditForDes).Colunas(2),
          Descricao("EditForFan").Em(&F::EditForFan).Colunas(2),
          Campo("DBEdit1", "nfparcod", "Código").Oculto(),
          Linha(),
          Campo("DBEditNFNum", "nfnum", "Número").Tamanho(8).LarguraMaxima(90).AoSair(&F::DBEditNFNumExit),
          Campo("DBEditNFSerie", "nfserie", "Série").Tamanho(4).LarguraMaxima(50).AoSair(&F::DBEditNFNumExit),
          Combo("cbModelo", "", "Modelo").Itens({"55 - NFe", "01 - Formulário"}),
          Campo("DBEditPed", "nfpccod", "Pedido").LarguraMaxima(80).SomenteLeitura(),
          Linha(),
          Campo("DBEdit6", "nfdtemi", "Emissão").Exibicao("dd/mm/yyyy").LarguraMaxima(100).AoSair(&F::DBEdit6Exit),
          Campo("DBEdit7", "nfdtsai", "Saída").Exibicao("dd/mm/yyyy").LarguraMaxima(100).AoSair(&F::DBEdit7Exit),
          Campo("DBEditNFCadHorario", "nfcadhorario", "Lançamento").Exibicao("dd/mm/yyyy hh:nn:ss").LarguraMaxima(150)
              .AoSair(&F::DBEditNFCadHorarioExit),
          Linha(),
          Valor("DBEdit2", "nfvl", "Valor Total"), Valor("DBEdit5", "nfvlpro", "Valor Produtos"),
          Valor("DBEdit10", "nfbcicms", "BC ICMS"), Valor("DBEdit11", "nfvlicms", "Valor ICMS"),
          Linha(),
          Valor("DBEdit12", "nfbcicmsst", "BC ICMS ST"), Valor("DBEdit13", "nfvlicmsst", "Valor ICMS ST"),
          Valor("DBEdit14", "nfvlfrete", "Frete"), Valor("DBEdit15", "nfvlseguro", "Seguro"),
          Linha(),
          Valor("DBEdit16", "nfvldesc", "Desconto"), Valor("DBEdit17", "nfvlisento", "Isento"),
          Valor("DBEdit18", "nfvlipi", "IPI"), Valor("DBEdit19", "nfvloutrasdesp", "Outras Despesas"),
          Linha(),
          Edit("EditCentroCustoCod", "Centro de Custo").Em(&F::EditCentroCustoCod).LarguraMaxima(70)
              .Lookup(CentroCustoNivelMaximo, "bbCentroCusto", {{"EditCentroCustoDes", 2}}).MarcaBotoes("edicao"),
          Edit("EditContaCod", "Conta Gerencial").Em(&F::EditContaCod).LarguraMaxima(70)
              .Lookup(ContaAtiva, "bbConta", {{"EditContaDes", 2}}).MarcaBotoes("edicao"),
          Linha(),
          Opcoes("DBRadioGroupTf", "nftipofrete", "Tipo de Frete").Itens({"CIF", "FOB"}, {"C", "F"}),
          Campo("DBEditNFVol", "nfvol", "Volumes").LarguraMaxima(80).AoSair(&F::DBEdit7Exit),
          Campo("DBEditNFPesoBruto", "nfpesobruto", "Peso Bruto").LarguraMaxima(100).AoSair(&F::DBEdit7Exit),
          Linha(),
          Grupo("GroupNFDev", "Devolução Referente a Nota Fiscal ").Em(&F::GroupNFDev).Colunas(8),
            Campo("DBEdit23", "nfdevolnum", "Número").LarguraMaxima(90).AoSair(&F::DBEdit23Exit),
            Campo("DBEdit24", "nfdevolserie", "Série").Tamanho(4).LarguraMaxima(50).AoSair(&F::DBEdit23Exit),
            Campo("DBEdit25", "nfmotivdevolnfcod", "Motivo").LarguraMaxima(60),
            Campo("DBEditRca", "nfrcaparcod", "RCA").LarguraMaxima(70),
            Descricao("EditRcaDes").Colunas(2),
          Fim(),
          Linha(),
          Memo("Mnfobs", "", "Observação").Colunas(8).AlturaMaxima(60),
          Esticar(),
        Fim(),
        Pagina("TabItens", "Itens").Fonte("nfi"),
          Grupo("PanelProduto", "Item").Colunas(12),
            Botao("bbPro", "Pro.").Em(&F::bbPro).AoClicar(&F::bbProClick).Marca("edicao"),
            Botao("bbseta", "»").AoClicar(&F::bbsetaClick),
            Edit("Edit10", "Produto").Em(&F::Edit10).Marca("item").LarguraMaxima(120)
                .AoEntrar(&F::Edit10Enter).AoSair(&F::Edit10Exit),
            Edit("EditUveCod").Em(&F::EditUveCod).Oculto(),
            Descricao("EditProDes").Em(&F::EditProDes).Colunas(3),
            Descricao("EditUveDes").Em(&F::EditUveDes).Colunas(2),
            Descricao("EditUN").Em(&F::EditUN).LarguraMaxima(50),
            Linha(),
            EditItem("EditQtde", "Qtde.", &F::EditQtde),
            EditItem("EditQtdePend", "Qtde. Pend.", &F::EditQtdePend).Oculto(),
            EditItem("EditMult", "Mult.", &F::EditMult),
            EditItem("EditValor", "Vl. Total", &F::EditValor).AoSair(&F::EditValorExit),
            EditItem("EditDesc", "Desc.", &F::EditDesc),
            EditItem("EditCFOP", "CFOP", &F::EditCFOP),
            Linha(),
            EditItem("EditCST", "CST", &F::EditCST),
            EditItem("EditAliqICMS", "Alíq. ICMS", &F::EditAliqICMS),
            EditItem("EditBCICMS", "BC ICMS", &F::EditBCICMS),
            EditItem("EditVLICMS", "Vl. ICMS", &F::EditVLICMS),
            EditItem("EditBCST", "BC ST", &F::EditBCST),
            EditItem("EditVLICMSST", "Vl. ICMS ST", &F::EditVLICMSST),
            Linha(),
            EditItem("EditVLIPI", "Vl. IPI", &F::EditVLIPI),
            EditItem("EditVlIsento", "Vl. Isento", &F::EditVlIsento),
            EditItem("EditVlOutros", "Vl. Outros", &F::EditVlOutros),
            Edit("EditVlOutrasDespForn", "Vl. Desp. Forn.").Em(&F::EditVlOutrasDespForn).SomenteLeitura()
                .LarguraMaxima(90),
            EditItem("EditDespNRat", "Desp. N Rateadas", &F::EditDespNRat),
            Espaco(),
          Fim(),
          Linha(),
          tavoren::Grade("DBGrid2", "nfi",
                         {{"nfiprocod", "Produto", 60}, {"prodes", "Descrição", 240}, {"uvedes", "Embalagem", 120},
                          {"nfiqtde", "Qtde", 60}, {"nfiqtdedevolpend", "Qtde Pend", 60}, {"nfiuvemult", "Mult.", 50},
                          {"nfivl", "Vl. Total", 90}, {"nfivldesc", "Desc.", 70}, {"nficstcod", "CST", 40},
                          {"nficfopcod", "CFOP", 50}, {"nfibcicms", "BC ICMS", 80}, {"nfivlicms", "Vl. ICMS", 80},
                          {"nfivlicmsst", "Vl. ST", 70}, {"nfivlipi", "Vl. IPI", 70}, {"vlCusto", "Custo Previsto", 90}})
              .SomenteLeitura().Colunas(12).Esticada(),
          Linha(),
          Painel("PanelTotais").Colunas(12),
            Rotulo("LabelTotalBCICMS", "BC ICMS:"), Total("lbTotalBCICMS"),
            Rotulo("LabelTotalVLICMS", "Valor ICMS:"), Total("lbTotalVLICMS"),
            Rotulo("LabelTotalBCICMSST", "BC ICMS ST:"), Total("lbTotalBCICMSST"),
            Rotulo("LabelTotalVLICMSST", "Valor ICMS ST:"), Total("lbTotalVLICMSST"),
            Rotulo("LabelTotalFrete", "Frete:"), Total("lbTotalFrete"),
            Rotulo("LabelTotalSeguro", "Seguro:"), Total("lbTotalSeguro"),
            Linha(),
            Rotulo("LabelTotalDesconto", "Desconto:"), Total("lbTotalDesconto"),
            Rotulo("LabelTotalIsento", "Isento:"), Total("lbTotalIsento"),
            Rotulo("LabelTotalIPI", "IPI:"), Total("lbTotalIPI"),
            Rotulo("LabelTotalVlProdutos", "Valor Produtos:"), Total("lbTotalVlProdutos"),
            Rotulo("LabelTotalDespNaoRateadas", "Despesas Não Rateadas"), Total("lbTotalDespNaoRateadas"),
            Espaco(),
          Fim(),
        Fim(),
        Pagina("TabXML", "Import.XML").Fonte("nfe"),
          Campo("DBEdit28", "nfechave", "Chave").Tamanho(60).Colunas(4),
          Linha(),
          Campo("DBEditProt", "nfe_infprot_nprot", "Protocolo").SomenteLeitura().Colunas(2),
          Campo("DBEditProtData", "nfe_infprot_dhrecbto", "Recebimento").SomenteLeitura(),
          Esticar(),
        Fim(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
