// The PIS/COFINS report screen's components in screen order; the behaviour is in UnFormLFPISCOFINS.cpp
// (docs/screens.md).

#include "UnFormLFPISCOFINS.h"

#include "framework/search/CatalogoLookups.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

// Describes the controls that the constructor of TFormLFPISCOFINS hands to Construir. Em ties a
// control to a member pointer, and AoClicar and AoMudar tie it to a method. Controls without Em
// that the behaviour needs, such as rdNatureza, RGEx, RGImpressao and LabelE, are looked up there
// by the name written here. A name changed on one side only raises no error when compiling: the
// lookup finds nothing and the code falls back, so a renamed RGEx would leave the filter on notes
// that are not deleted, whatever the user chose.
const TDeclaracaoTela& DeclaracaoFormLFPISCOFINS()
{
    using F = TFormLFPISCOFINS;
    // The order of the option texts is a contract with the behaviour code, which sees only the
    // index. "Dt. Saída" in ComboData is index 2 and selects nfdsai, ComboBox1 follows the array
    // of five ordering columns, index 2 of ComboFlagV shows the second limit, and the second
    // options of rdNatureza and RGImpressao mean exits and the detailed print. The grids take "nf"
    // and "nfi" from the sources passed to Construir, and their field names must match the columns
    // and aliases of the two queries. Each Painel and Grupo is closed by its own Fim.
    static const TDeclaracaoTela t{
        Tela("FormLFPISCOFINS", "Relatório de PIS/COFINS").Dimensoes(1300, 660).Margens(4),
        Faixa("PanelTitulo", "RELATÓRIO DE PIS/COFINS").Colunas(10),
        Linha(),
        Painel("ToolBar1").Colunas(10),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(70).AoClicar(&F::tbSelecionarClick).Em(&F::tbSelecionar),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(70).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbAjuda", "A&juda").LarguraMinima(70).Dica("Conteúdo de Ajudas"),
          Botao("tbSair", "&Sair").LarguraMinima(70).Dica("Retorna").AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("PanelFiltros", "").Colunas(10),
          Painel("PanelFiltro1").Colunas(10),
            Opcoes("rdNatureza", "", "Natureza").Itens({"Entrada", "Saída"}).ColunasItens(2).Colunas(2)
                .AoMudar(&F::rdNaturezaClick),
            Edit("Editpar", "Parceiro").LarguraMaxima(80)
                .Lookup(Lookups::ParceiroNaturezaNota, "bbpar", {{"EditparDes", 3}}).Em(&F::Editpar),
            Edit("Editnfnum", "Número").LarguraMinima(80).LarguraMaxima(90).Em(&F::Editnfnum),
            Edit("EditSerie", "Série").Tamanho(3).LarguraMinima(50).LarguraMaxima(50).Em(&F::EditSerie),
          Fim(),
          Linha(),
          Painel("PanelFiltro2").Colunas(10),
            Edit("EditOpnfCod", "Operação de NF").LarguraMaxima(80)
                .Lookup(Lookups::OperacaoFiscalAtiva, "bbOPNF", {{"EditOPNFDes", 3}}).Em(&F::EditOpnfCod),
            Edit("Edit2", "Espécie").Tamanho(6).LarguraMinima(60).LarguraMaxima(60).Em(&F::Edit2),
            Edit("EditCarCod", "Carregamento").LarguraMinima(70).LarguraMaxima(80)
                .Lookup(Lookups::CarregamentoEmAberto, "bbCar", {}).Em(&F::EditCarCod),
            Opcoes("RGEx", "", "Mostrar").Itens({"Não Excluídas", "Excluídas"}).ColunasItens(2).Colunas(2),
          Fim(),
          Linha(),
          Painel("PanelFiltro3").Colunas(10),
            Check("CheckQData", "", "Qualquer Data").Em(&F::CheckQData),
            Combo("ComboData", "", "Data").Itens({"Dt. Lançamento", "Dt. Emissão", "Dt. Saída"}).LarguraMaxima(130)
                .Em(&F::ComboData),
            SeletorData("Dti").LarguraMaxima(120).Em(&F::Dti),
            SeletorData("Dtf").LarguraMaxima(120).Em(&F::Dtf),
            Combo("ComboFlagV", "", "Valor da Nota Fiscal")
                .Itens({"Maior ou igual a :", "Inferior a   :", "Entre :"})
                .LarguraMaxima(140).AoMudar(&F::ComboFlagVChange).Em(&F::ComboFlagV),
            Edit("Edit1", "").LarguraMinima(70).LarguraMaxima(90).Em(&F::Edit1),
            Rotulo("LabelE", "e"),
            Edit("Edit3", "").LarguraMinima(70).LarguraMaxima(90).Em(&F::Edit3),
            Espaco(),
          Fim(),
          Linha(),
          Painel("PanelFiltro4").Colunas(10),
            Combo("ComboBox1", "", "Ordenar por")
                .Itens({"Dt. Lançamento", "Dt. Emissão", "Dt. Saída", "Parceiro", "Carregamento"}).LarguraMaxima(130)
                .Em(&F::ComboBox1),
            Check("CheckBox1", "", "Crescente").Em(&F::CheckBox1),
            Opcoes("RGImpressao", "", "Opções de Impressão").Itens({"Sintético", "Analítico"}).ColunasItens(2)
                .Colunas(2),
            Espaco(),
          Fim(),
        Fim(),
        Linha(),
        Rotulo("LabelNF", "Nota Fiscal"),
        Linha(),
        Grade("DBGridNF", "nf",
              {{"nfnum", "Número", 80}, {"nfserie", "Série", 45}, {"nfparcod", "Parceiro", 70},
               {"pardes", "Nome", 200}, {"nfsta", "Status", 50}, {"nfdemi", "Emissão", 85}, {"nfdsai", "Saída", 85},
               {"nfopnfcod", "Operação", 70}, {"opnftopnfcod", "Tipo Op.", 60},
               {"nfvc", "Valor Total", 95, ColunaDinheiro}, {"bcpc", "Tributado", 95, ColunaDinheiro},
               {"isentopiscofins", "Isento", 95, ColunaDinheiro}, {"apuracao", "Apuração P/C", 95, ColunaDinheiro}})
            .Colunas(10).Esticada().Em(&F::DBGridNF),
        Linha(),
        Rotulo("LabelNFI", "Itens da Nota Fiscal"),
        Linha(),
        Grade("DBGridNFI", "nfi",
              {{"nfinfnum", "Numero", 70}, {"nfinfserie", "Serie", 45}, {"nfipprocod", "Produto", 65},
               {"prodes", "Descrição", 160}, {"nfiqtde", "Qtde", 60}, {"nfivt", "Valor total", 90, ColunaDinheiro},
               {"nfivbcicms", "B.Calc ICMS", 90, ColunaDinheiro}, {"nfipuveun", "UN", 40},
               {"nfivv", "Valor de Venda", 90, ColunaDinheiro}, {"nfipis", "PIS%", 55, ColunaDinheiro},
               {"nficofins", "COFINS%", 60, ColunaDinheiro}, {"pc", "PIS+COFINS%", 80, ColunaDinheiro},
               {"reducao", "Redução", 60, ColunaDinheiro}, {"bcpiscofins", "B.Calc PIS COFINS", 100, ColunaDinheiro},
               {"apuracao", "Apuração P/C", 90, ColunaDinheiro}})
            .Colunas(10).Esticada().Em(&F::DBGridNFI),
        Linha(),
        Rotulo("PanelTotais", "").Colunas(10).Em(&F::PanelTotais),
    };
    // The description is built on the first call and lives until the program ends, so the
    // reference stays valid for the callers. Form instances share it, which works because it holds
    // pointers to members of the class and not to one object's controls.
    return t;
}

} // namespace tavoren
