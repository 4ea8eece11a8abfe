// The bulk approval of basket proposals: every component and its place. Behaviour: UnFormCestaPropAprov.cpp.

#include "UnFormCestaPropAprov.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>
#include <QLabel>

namespace tavoren {

// Built once, on the first call, and returned by reference to every window after that. It holds
// pointers to members of the form class, not widgets, so one declaration serves any number of
// instances; each window's widgets are created when its constructor passes this to Construir.
const TDeclaracaoTela& DeclaracaoFormCestaPropAprov()
{
    using F = TFormCestaPropAprov;
    // Several names here are also used by the form's code. The grid sources "prop" and "itens"
    // must match the keys given to Construir, and the fields "check" and "qtproduz" are compared
    // by name in the click handlers. The mark column must stay first, because MarcarTodas changes
    // the title of column 0. Each Fim closes the nearest open panel or group.
    static const TDeclaracaoTela t{
        Tela("FormCestaPropAprov", "Aprovação de Proposta Cesta Básica").Dimensoes(1100, 640).Margens(4),
        Faixa("PanelTitulo", "APROVAÇÃO PROPOSTA CESTA BÁSICA [V13.7.11.1]"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbSelecionar", "Se&lecionar").LarguraMinima(80).AoClicar(&F::tbSelecionarClick).Em(&F::tbSelecionar),
          Botao("tbAplicar", "&Aplicar").LarguraMinima(80).AoClicar(&F::tbAplicarClick).Em(&F::tbAplicar),
          Botao("tbAjuda", "A&juda").LarguraMinima(80),
          Botao("tbSair", "&Sair").LarguraMinima(80).Em(&F::tbSair),
          Rotulo("LabelProgresso", "").Em(&F::LabelProgresso),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupPropostas", "Propostas").Esticada(),
          tavoren::Grade("DBGridNF", "prop",
                         {{"check", "", 15}, {"cbpropcod", "Código", 70}, {"dtlan", "Dt.Lan", 70},
                          {"cbpropdes", "Proposta", 240}, {"qtproduz", "Qt.Produz", 70},
                          {"cbpropvl", "Valor", 90, ColunaDinheiro}, {"percdesc", "%Desc", 70},
                          {"total", "Vl.Ven", 90, ColunaDinheiro}, {"plpgdes", "Pl.Pag", 140},
                          {"clides", "Cliente", 180}, {"rcades", "Vendedor", 140}})
              .Esticada().Em(&F::DBGridNF),
        Fim(),
        Linha(),
        Grupo("GroupItens", "Itens").Esticada(),
          tavoren::Grade("DBGridItens", "itens",
                         {{"cbpropiprocod", "Cód.Produto", 90}, {"prodes", "Produto", 300},
                          {"cbpropivl", "Valor", 90, ColunaDinheiro}, {"cbpropipercdesc", "%Desc", 70},
                          {"cbpropivlven", "Vl.Ven", 90, ColunaDinheiro}, {"cbpropiqtde", "Qtde", 70}})
              .Esticada().Em(&F::DBGridItens),
        Fim(),
    };
    return t;
}

} // namespace tavoren
