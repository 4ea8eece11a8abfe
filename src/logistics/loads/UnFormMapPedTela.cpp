// The separation by order's components in screen order; the behaviour is in UnFormMapPed.cpp (docs/screens.md).

#include "UnFormMapPed.h"
#include "framework/widgets/DBGrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QTabWidget>

namespace tavoren {

// Declares a screen of a toolbar above two tabs, each tab holding one grid built by the same local
// helper over a different source key. The list is flat: a panel, tab set or page stays open until
// its Fim, so the order of the entries is the layout and a misplaced Fim moves controls into
// another container. Em ties a control to a member pointer of TFormMapPed, and AoClicar ties a
// button to its handler.
const TDeclaracaoTela& DeclaracaoFormMapPed()
{
    using F = TFormMapPed;
    // One list over either query: approved orders, and orders in separation.
    const auto grade = [](const char* nome, const char* fonte) {
        // Both sources have to supply all of these field names, because the two grids share the
        // column list.
        return tavoren::Grade(nome, fonte,
                              {{"check", " ", 20}, {"pvdtlan", "Dt.Lan", 80}, {"pvcod", "Pedido", 70},
                               {"pvvltotalate", "Vl.Total", 85}, {"plpgdes", "Pl.Pg", 110},
                               {"clicod", "Cód.Cliente", 75}, {"clides", "Cliente", 200},
                               {"locdes", "Localidade", 130}, {"rotades", "Rota", 110}, {"vencod", "Cód.Vendedor", 80},
                               {"vendes", "Vendedor", 150}});
    };
    // Built once, on the first call. It holds pointers to members rather than to a form, so it is
    // not tied to one instance.
    static const TDeclaracaoTela t{
        Tela("FormMapPed", "Separação por Pedido").Dimensoes(1100, 600).Margens(4),
        Painel("PanelBarra"),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(70).AoClicar(&F::tbSelecionarClick).Em(&F::tbSelecionar),
          Botao("tbDevolver", "&Devolver").LarguraMinima(70).AoClicar(&F::tbDevolverClick).Em(&F::tbDevolver),
          Botao("tbImprMapa", "Impr.Mapa").LarguraMinima(70).AoClicar(&F::tbImprMapaClick).Em(&F::tbImprMapa),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl").Em(&F::PageControl).Esticada(),
          Pagina("TabNaoMapeados", "Pedidos não Mapeados"),
            grade("DBGridPV", "pv").Esticada().Em(&F::DBGridPV),
          Fim(),
          Pagina("TabMapeados", "Pedidos Mapeados"),
            Rotulo("LabelPeriodo", "Dt.Lançamento"), SeletorData("DTPInicio").Em(&F::DTPInicio),
            Rotulo("LabelA", "a"), SeletorData("DTPFim").Em(&F::DTPFim),
            Check("CheckQualquerData", "", "Qualquer Data").Em(&F::CheckQualquerData),
            Espaco(),
            Linha(),
            grade("DBGridPVMap", "pvmap").Colunas(6).Esticada().Em(&F::DBGridPVMap),
          Fim(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
