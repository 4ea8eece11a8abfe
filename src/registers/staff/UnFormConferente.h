#pragma once
// The checker register "Conferência": the goods checkers the loading screens name, each a party with a
// `conferente` row and its category; the situation is chosen on the screen. Its second page lists the checkers by
// situation and category, exports the list and prints it (RelMotSintetico.RAV). Deleting a checker leaves its
// party. Opened by the dispatcher key "formconferente".

#include "UnFormCadastroParceiroRelacao.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormConferente();

class TFormConferente : public TFormCadastroParceiroRelacao {
    Q_OBJECT
public:
    explicit TFormConferente(QWidget* parent = nullptr);
};

} // namespace tavoren
