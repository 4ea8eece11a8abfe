// The next-visit dialog: its components in screen order; the behaviour is in UnFrmAddVisita.cpp.

#include "UnFrmAddVisita.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QPlainTextEdit>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFrmAddVisita()
{
    using F = TFrmAddVisita;
    // Tipo() returns the first letter of the chosen item: "Normal" gives N, "Retorno" R, "Pós
    // Venda" P. Rewording or translating an item therefore changes the stored code, and two items
    // must not share an initial.
    static const TDeclaracaoTela t{
        Tela("FrmAddVisita", "AGENDAMENTO DA PRÓXIMA VISITA").Dimensoes(520, 340).Margens(4),
        Memo("memoaddobs", "", "OBSERVAÇÃO").Colunas(3).Esticada().Em(&F::memoaddobs),
        Linha(),
        Rotulo("LabelData", "Data Para Próxima Visita:"),
        Controle<QDateTimeEdit>("DataProVisita").Em(&F::DataProVisita),
        Combo("ComboTipo", "", "Tipo").Itens({"Normal", "Retorno", "Pós Venda"}).Em(&F::ComboTipo),
        Comando("BtnOK", "OK").AoClicar(&F::BtnOKClick),
    };
    return t;
}

} // namespace tavoren
