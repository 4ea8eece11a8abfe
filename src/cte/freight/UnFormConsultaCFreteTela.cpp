// The freight bill consultation's components in screen order; the behaviour is in UnFormConsultaCFrete.cpp.

#include "UnFormConsultaCFrete.h"

#include "framework/routines/FaixaValorTela.h"
#include "framework/search/CatalogoLookups.h"

#include <QTabWidget>

namespace tavoren {

// Declares the whole consultation screen as one flat list, where a container stays open until its
// Fim, so the nesting depends on order alone. The source keys "cfrete", "nf" and "cfpg" must match
// those the form's constructor passes, and the control names are the ones Filtro looks up. Em
// stores each page control in the form's member, which the form needs to turn pages. Of the two
// main pages the filters come first and the result second, and tbSelecionarClick relies on that by
// going to index 1.
const TDeclaracaoTela& DeclaracaoFormConsultaCFrete()
{
    using F = TFormConsultaCFrete;
    using namespace Lookups;
    // Juntar is used because the value range group comes as a ready block, placed between two
    // hand-written lists. The nesting runs across the joints: "TabFiltros" opens in the first list
    // and is closed in the third, after "gbOrdem". At the end, once "TabFinanceiro" has its own
    // Fim, five more close PageControl2, PanelDetalhe, SplitterCFrete, TabResultado and
    // PageControl1, in that order. A container added or removed without its Fim would shift
    // everything after it to another parent.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({{
        Tela("FormConsultaCFrete", "Consultar Conhecimento de Frete").Dimensoes(1000, 680).Margens(4),
        Faixa("PanelTitulo", "CONSULTAR CONHECIMENTO DE FRETE").Colunas(10),
        Linha(),
        Painel("PanelBarra").Colunas(10),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(80).AoClicar(&F::tbSelecionarClick),
          Botao("tbExportar", "Exportar").LarguraMinima(70).AoClicar(&F::tbExportarClick),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Colunas(10).Esticada().Em(&F::PageControl1),
        Pagina("TabFiltros", "Filtros"),
          Edit("EditOpnf", "Operação").LarguraMaxima(80).Lookup(OperacaoFiscal, "bbOpnf", {{"EditOpnfDes", 3}}),
          Linha(),
          Edit("EditForn", "Fornecedor").LarguraMaxima(80).Lookup(Fornecedor, "bbForn", {{"EditFornDes", 3}}),
          Linha(),
          Edit("EditRem", "Remetente").LarguraMaxima(80).Lookup(Fornecedor, "bbRem", {{"EditRemDes", 3}}),
          Linha(),
          Edit("EditCFOP", "CFOP").LarguraMaxima(80).Lookup(CFOP, "bbCFOP", {{"EditCFOPDes", 3}}),
          Linha(),
          Edit("EditNumero", "Número").LarguraMaxima(100),
          Edit("EditSerie", "Série").LarguraMaxima(60),
          Edit("EditSubSerie", "Sub-série").LarguraMaxima(60),
          Espaco(),
          Linha(),
          Grupo("gbData", "Data").Colunas(6),
            Combo("cbTipoData", "").Itens({"Dt. Lançamento", "Dt. Emissão"}),
            SeletorData("Dti"),
            SeletorData("Dtf"),
            Check("CheckQData", "", "Qualquer Data"),
          Fim(),
          Linha(),
          }, GrupoFaixaValor("gbValor", "Valor das Notas"), {
          Linha(),
          Grupo("gbOrdem", "Ordenar por").Colunas(3),
            Combo("cbOrdem", "").Itens({"Dt. Lançamento", "Dt. Emissão", "Número", "Valor"}),
            Check("CheckCrescente", "", "Crescente"),
          Fim(),
          Esticar(),
        Fim(),
        Pagina("TabResultado", "Resultado"),
          Divisao("SplitterCFrete").Esticada(),
          Painel("PanelCFrete").Esticada(),
          tavoren::Grade("DBGridCFrete", "cfrete",
                         {{"cfrete_conhecimento", "Número", 70}, {"cfrete_dlan", "Dt. Cad.", 80},
                          {"cfrete_demi", "Dt. Emi.", 80}, {"cfrete_fornecedor_cod", "Cód. Transp.", 70},
                          {"t_pardes", "Descrição Transp.", 200}, {"t_parfan", "Fantasia Transp.", 130},
                          {"cfrete_remetente_cod", "Cód. Remet.", 70}, {"r_pardes", "Descrição Remet.", 200},
                          {"r_parfan", "Fantasia Remet.", 130},
                          {"cfrete_valornotas", "Valor Notas", 90, ColunaDinheiro}})
              .SomenteLeitura().Esticada(),
          Fim(),
          Painel("PanelDetalhe").Esticada(),
          Abas("PageControl2").Esticada().Em(&F::PageControl2),
          Pagina("TabNotas", "Notas Fiscais"),
            tavoren::Grade("DBGridNotas", "nf",
                           {{"nfcod", "Código", 70}, {"nfnum", "Número", 70}, {"nfserie", "Série", 45},
                            {"nfparcod", "Parceiro", 60}, {"pardes", "Descrição", 220},
                            {"nfvl", "Valor", 90, ColunaDinheiro}})
                .SomenteLeitura().Esticada(),
          Fim(),
          Pagina("TabFinanceiro", "Financeiro"),
            tavoren::Grade("DBGridParcelas", "cfpg",
                           {{"cfpgcod", "Parcela", 50}, {"cfpgdvenc", "Vencimento", 90}, {"cfpgtccod", "Cob.", 40},
                            {"tcdes", "Descrição", 150}, {"cfpgv", "Valor", 90, ColunaDinheiro}})
                .SomenteLeitura().Esticada(),
          Fim(),
          Fim(),
          Fim(),
          Fim(),
        Fim(),
        Fim(),
    }});
    // The reference points to the static above, so it stays valid for as long as the program runs.
    return t;
}

} // namespace tavoren
