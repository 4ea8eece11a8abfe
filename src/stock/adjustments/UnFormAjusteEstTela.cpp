// The stock adjustment screen's components in screen order; the behaviour is in UnFormAjusteEst.cpp
// (docs/screens.md).

#include "UnFormAjusteEst.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace tavoren {

// Builds the screen as one flat list in which order carries the nesting: a Painel or Grupo stays
// open until its Fim(), so PanelItem closes only after the inner GroupBoxEstoque has closed, and
// Linha() breaks the row inside whichever container is open. Em() names the form's pointer for the
// control, and a control without it, such as tbSair, has no pointer in the class. Moving an entry
// therefore changes the layout and possibly its parent, and removing one that has an Em() leaves
// that pointer at its nullptr default.
const TDeclaracaoTela& DeclaracaoFormAjusteEst()
{
    using F = TFormAjusteEst;
    // Initialised on the first call and shared by later ones. It can serve several forms because
    // handlers and controls are given as pointers to members of TFormAjusteEst, never as addresses
    // inside one instance. The item texts are data as well as captions: "G", "GC" and "C" are the
    // kinds GravarAjusteEstoque accepts, and "S" in cbNatureza is the text EstoquePrevistoAjuste
    // compares to subtract, so a friendlier caption here would need a translation before the save.
    // Grid columns are tied by field name, so a renamed column in the lines' query has to be
    // renamed here too.
    static const TDeclaracaoTela t{
        Tela("FormAjusteEst", "Manutenção de Ajustes de Estoque").Dimensoes(1100, 660).Margens(4).Fonte("ajuste"),
        Faixa("PanelTitulo", "AJUSTE DE ESTOQUE [v24.01.17.01]"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).Em(&F::tbAlterar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(70).Em(&F::tbExcluir),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbListagem", "&Listagem").LarguraMinima(70).AoClicar(&F::tbListagemClick).Em(&F::tbListagem),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(70).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxAjuste", "Ajuste"),
          Campo("DBEditCodigo", "ajusteestcod", "Código").LarguraMaxima(80).SomenteLeitura(),
          Campo("DBEditEmpresa", "ajusteestempparcod", "Empresa").LarguraMaxima(70).SomenteLeitura(),
          Campo("DBEditMotivo", "ajusteestmotivo", "Motivo").Tamanho(254).Obrigatorio().Colunas(3).Em(&F::DBEditMotivo),
          Dado("ajusteestesp").TituloCampo("Espécie"), Dado("ajusteestcadhorario"), Dado("ajusteestcadusuparcod"),
          Linha(),
          Opcoes("rgEspecie", "", "Espécie").Itens({"G", "GC", "C"}).ColunasItens(3).Em(&F::rgEspecie),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("PanelItem", "Item").Em(&F::PanelItem),
          Edit("EditProCod", "Produto").LarguraMaxima(90).AoSair(&F::EditProCodExit).Em(&F::EditProCod),
          Botao("bbPro", "Pro.").AoClicar(&F::bbProClick).Em(&F::bbPro),
          Botao("bbseta", ">").AoClicar(&F::bbsetaClick),
          Descricao("EditProDes").Colunas(3).Em(&F::EditProDes),
          Linha(),
          Edit("EditUveCod", "Emb.Cod.").LarguraMaxima(70).AoSair(&F::EditUveCodExit).Em(&F::EditUveCod),
          Edit("EditEmbalagem", "Embalagem").SomenteLeitura().Em(&F::EditEmbalagem),
          Edit("EditMult", "Mult.").LarguraMaxima(60).SomenteLeitura().Em(&F::EditMult),
          Edit("EditUn", "Un").LarguraMaxima(50).SomenteLeitura().Em(&F::EditUn),
          Combo("cbNatureza", "", "Natureza").Itens({"E", "S"}).AoMudar(&F::cbNaturezaChange).Em(&F::cbNatureza),
          Edit("EditQtde", "Quantidade").LarguraMaxima(90).Em(&F::EditQtde),
          Linha(),
          Grupo("GroupBoxEstoque", "Estoque").Colunas(8),
            Edit("EditAtual", "Atual").LarguraMaxima(90).SomenteLeitura().Em(&F::EditAtual),
            Edit("EditUtilizado", "Utilizado").LarguraMaxima(90).SomenteLeitura().Em(&F::EditUtilizado),
            Edit("EditDisponivel", "Disponível").LarguraMaxima(90).SomenteLeitura().Em(&F::EditDisponivel),
            Edit("EditPrevisto", "Previsto").LarguraMaxima(90).SomenteLeitura().Em(&F::EditPrevisto),
            Espaco(),
          Fim(),
        Fim(),
        Linha(),
        Grupo("GroupBoxItens", "Itens").Esticada(),
          tavoren::Grade("DBGridItens", "itens",
                         {{"ajusteestiprocod", "Código", 70}, {"proref", "Referência", 90},
                          {"uvecodbar", "Cod. Barras", 110}, {"prodes", "Descrição", 260},
                          {"ajusteestiuvedes", "Embalagem", 100}, {"ajusteestiuveun", "UN", 40},
                          {"ajusteestiuvemult", "Mult.", 50}, {"ajusteestinatureza", "Natureza", 60},
                          {"ajusteestiqtde", "Qtde.", 70}, {"qtdeest", "Qtde. Est.", 80},
                          {"qtdeestdisp", "Qtde. Est. Disp.", 100}})
              .Esticada().Em(&F::DBGridItens),
        Fim(),
    };
    // The reference stays valid after the return because the object is static; a plain local would
    // be destroyed here and leave the caller a dangling reference.
    return t;
}

} // namespace tavoren
