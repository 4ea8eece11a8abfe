// The re-presentation of cheques: every component, its caption and place. The behaviour is in UnFormReapDoc.cpp;
// how to read this: docs/screens.md.

#include "UnFormReapDoc.h"

#include "framework/widgets/DBGrid.h"

namespace tavoren {

// The grid's field names must be columns that SQLChequesReapresentar selects.
const TDeclaracaoTela& DeclaracaoFormReapDoc()
{
    using F = TFormReapDoc;
    // The three Fim in a row close, from the inside out, the cheque group, the page and the tabs.
    // Both the screen and the grid name the source "doc", which the form's constructor binds to
    // DsDoc when it calls Construir. check has to remain the first grid column, since the
    // constructor takes Columns(0) for the marks.
    static const TDeclaracaoTela t{
        Tela("FormReapDoc", "Reapresentação de Cheques").Dimensoes(1000, 620).Margens(4).Fonte("doc"),
        Painel("PanelBarra"),
          Botao("tbGravar", "&Gravar").LarguraMinima(80).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(80).AoClicar(&F::tbSelecionarClick).Em(&F::tbSelecionar),
          Botao("tbAjuda", "A&juda").LarguraMinima(80).Em(&F::tbAjuda),
          Botao("tbSair", "&Sair").LarguraMinima(80).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Esticada(),
        Pagina("TabReapresentacao", "Reapresentação de Cheques"),
          Grupo("GroupBoxCheques", "Cheques a Reapresentar").Esticada(),
            tavoren::Grade("DBGrid1", "doc",
                           {{"check", " ", 20}, {"docdvenc", "DVenc", 85}, {"tcdes", "Cobrança", 120},
                            {"docv", "Valor", 85, ColunaDinheiro}, {"docnum", "Documento", 90},
                            {"docbancod", "Banco", 55}, {"docag", "Agência", 60}, {"doccc", "CCorr", 80},
                            {"docdesc", "Desc", 75, ColunaDinheiro}, {"docjuros", "Juros", 75, ColunaDinheiro},
                            {"doctdvchcod", "Tipo", 45}, {"tdvchdes", "Devolução", 200}})
                .Esticada().Em(&F::DBGrid1),
          Fim(),
        Fim(),
        Fim(),
        Linha(),
        Controle("StatusBar2", [] { return new TBarraStatus(nullptr, {220, 150}); }).Em(&F::StatusBar2),
    };
    // Built once, on the first call; the reference stays valid while the program runs, and forms
    // opened later reuse the same declaration.
    return t;
}

} // namespace tavoren
