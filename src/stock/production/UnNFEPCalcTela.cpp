// The produced-quantity calculator's components; the behaviour is in UnNFEPCalc.cpp.

#include "UnNFEPCalc.h"

#include <QLineEdit>

namespace tavoren {

// Hands out one shared description by reference. It holds member pointers rather than widgets, so
// the same table serves every instance of the form.
const TDeclaracaoTela& DeclaracaoFormNFEPCalc()
{
    using F = TFormNFEPCalc;
    // The members named in Em start as nullptr, and the form's constructor writes to the two
    // descriptions right after Construir; an entry removed here would leave its pointer null
    // there.
    static const TDeclaracaoTela t{
        Tela("FormNFEPCalc", "Calcular Quantidade Produzida").Dimensoes(520, 240).Margens(4),
        Grupo("GroupBoxEP", "Embalagem Produzida"),
          Edit("EditEPProdes", "Descrição").Colunas(3).SomenteLeitura().Em(&F::EditEPProdes),
          Edit("EditQtdeCalc", "Qtde. Calculada").LarguraMaxima(100).SomenteLeitura().Em(&F::EditQtdeCalc),
        Fim(),
        Linha(),
        Grupo("GroupBoxEE", "Embalagem de Estoque"),
          Edit("EditEEProdes", "Descrição").Colunas(3).SomenteLeitura().Em(&F::EditEEProdes),
          Edit("EditQtdeInfo", "Qtde. Informada").LarguraMaxima(100).AoSair(&F::EditQtdeInfoExit)
              .Em(&F::EditQtdeInfo),
        Fim(),
        Linha(),
        Espaco(),
        Comando("bbOK", "&OK").AoClicar(&F::bbOKClick),
        Comando("bbCancelar", "&Cancelar").AoClicar(&F::bbCancelarClick),
    };
    return t;
}

} // namespace tavoren
