// The divergent quantity screen's components; the behaviour is in UnMnQtdeDiverg.cpp (docs/screens.md).

#include "UnMnQtdeDiverg.h"

#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Declares the divergent quantity screen as static data, a bar with the exit button over a
// stretched grid, which the form's constructor hands to its component builder.
const TDeclaracaoTela& DeclaracaoFormMnQtdeDiverg()
{
    using F = TFormMnQtdeDiverg;
    // The constructor looks for "estqtdediverg" among these columns to decide which one can be
    // edited, and its source map must supply "est".
    static const TDeclaracaoTela t{
        Tela("FormMnQtdeDiverg", "Manutenção da Quantidade Divergente").Dimensoes(820, 600).Margens(4).Fonte("est"),
        Painel("PanelBarra"),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        tavoren::Grade("DBGrid", "est",
                       {{"estprocod", "Prod", 70}, {"proref", "Ref.", 100}, {"descricao", "Descrição", 400},
                        {"estqtdediverg", "Qdte. Diverg.", 100}})
            .Esticada().Em(&F::DBGrid),
    };
    return t;
}

} // namespace tavoren
