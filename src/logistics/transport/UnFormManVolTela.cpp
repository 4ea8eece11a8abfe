// The invoice volumes' components in screen order; the behaviour is in UnFormManVol.cpp (docs/screens.md).

#include "UnFormManVol.h"

#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace tavoren {

// The form's constructor uses this twice: Campos("nf") gives QNF its field definitions, and
// Construir then builds the controls. A change to an "nf" field here therefore reaches the dataset
// as well as the screen. The object is a local static, built on the first call and shared by every
// form after that, so it must hold nothing that belongs to one form.
const TDeclaracaoTela& DeclaracaoFormManVol()
{
    using F = TFormManVol;
    // The "nf" fields without SomenteLeitura are volumes, the two weights and species, exactly the
    // values tbGravarClick passes to GravarVolumesNota. Another editable field would need to be
    // passed there too, or its value would be lost when the invoice is reloaded. The order of
    // ComboModo's items is fixed by the form's code, where 1 prints matrix text and 2 shows the
    // Zebra panel. ComboModoChange finds both layout panels by name, so renaming one here means
    // changing it there. Volumes are displayed without decimals, so 2.6 looks like a whole number
    // although the field holds the fraction.
    static const TDeclaracaoTela t{
        Tela("FormManVol", "Manutenção de Volumes").Dimensoes(900, 600).Margens(4).Fonte("nf"),
        Faixa("PanelTitulo", "MANUTENÇÃO DE VOLUMES").Colunas(12),
        Linha(),
        Painel("PanelBarra").Colunas(12),
          Botao("tbBuscar", "Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbAlterar", "Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbImprimir", "Imprimir").LarguraMinima(70).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbSair", "Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Dado("nfcod").TituloCampo("Código"), Dado("nfnumvol"), Dado("nfpvcod").TituloCampo("Pedido"), Dado("nfmodelo"),
        Campo("DBEditNumero", "nfnum", "Número").SomenteLeitura().Exibicao("000000"),
        Campo("DBEditSerie", "nfserie", "Série").SomenteLeitura(),
        Campo("DBEditCliente", "nfparcod", "Cliente").SomenteLeitura(),
        Campo("DBEditClienteDes", "pardes", "").SomenteLeitura().Colunas(3),
        Linha(),
        Campo("DBEditEmissao", "nfdtemi", "Emissão").SomenteLeitura().Exibicao("dd/mm/yyyy"),
        Campo("DBEditSaida", "nfdtsai", "Saída").SomenteLeitura().Exibicao("dd/mm/yyyy"),
        Campo("DBEditValor", "nfvl", "Valor").SomenteLeitura().Dinheiro(),
        Linha(),
        Campo("DBEditVolumes", "nfvol", "Volumes").Exibicao("#,##0"),
        Campo("DBEditPesoBruto", "nfpesobruto", "Peso Bruto").Exibicao("#,##0.000"),
        Campo("DBEditPesoLiq", "nfpesoliq", "Peso Líquido").Exibicao("#,##0.000"),
        Campo("DBEditEspecie", "nfespecievolume", "Espécie").Tamanho(30)
            .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); }),
        Linha(),
        Grupo("GroupBoxImpressao", "Etiquetas").Colunas(12),
          Combo("ComboModo", "", "Modo de Impressão")
              .Itens({"Gráfico  ( Laser,Jato de tinta )", "Caracter  ( matricial )", "Zebra"})
              .AoMudar(&F::ComboModoChange).Em(&F::ComboModo),
          Painel("PanelLayoutGeral"),
            Edit("EditLayout", "LayOut Etiqueta").LarguraMaxima(90).Em(&F::EditLayout)
                .Lookup(Lookups::LayoutGeralEtiqueta, "sbLayout", {{"EditLayoutDes", 2}})
                .Cadastro("bbCadLayout", [] { AbrirTela(QStringLiteral("TFrmConfGEtiq")); }),
          Fim(),
          Painel("PanelLayoutZebra"),
            Edit("EditLayoutZebra", "LayOut Etiqueta").LarguraMaxima(90).Em(&F::EditLayoutZebra)
                .Lookup(Lookups::LayoutEtiqueta, "sbLayoutZebra", {{"EditLayoutZebraDes", 2}}),
          Fim(),
          Check("CheckPrimeira", "", "1a. Impressão").Em(&F::CheckPrimeira),
          Espaco(),
        Fim(),
        Linha(),
        Grade("DBGridItens", "nfi",
              {{"nfpvcod", "Pedido", 60}, {"procod", "Produto", 60}, {"prodes", "Descrição", 240},
               {"uvedes", "Embalagem", 90}, {"nfiqtde", "Qtde", 60}, {"nfivl", "Valor", 80},
               {"nfibcicms", "Base ICMS", 80}, {"nfialiqicms", "Alíq.", 50}, {"nfivlisento", "Isento", 70},
               {"nfivloutros", "Outros", 70}})
            .Colunas(12).Esticada(),
        Linha(),
        Memo("MemoLog", "", "").Colunas(12).AlturaMaxima(80).Em(&F::MemoLog),
    };
    // Callers get a reference to the shared static, which stays valid for the rest of the program.
    return t;
}

} // namespace tavoren
