#pragma once
// "Atualizar Custo" (key "formatualcusto"): a new cost for one product over a period of dates, written by the
// database function f_atualizar_custo (db/functions/produto.sql: the costs of the company's sale items of the
// product in the period) after the user confirms with the password. The function's answer is shown in the memo;
// "Custo Atualizado." only when it answered success (codigo above 0), its refusal as a warning otherwise.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace tavoren {

class TFormAtualCusto : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAtualCusto(QWidget* parent = nullptr);

    TConstrutorTela Tela;
    QLineEdit *EditProCod = nullptr, *EditProDes = nullptr, *EditCusto = nullptr;
    QDateEdit *Dtinicio = nullptr, *Dtfim = nullptr;
    QPlainTextEdit* MemoRetorno = nullptr;

    void tbCalcularClick();
    void tbSairClick() { close(); }

    // The checks before the call: a product and a cost above 0 (the warning shown and its edit focused).
    bool ValidarDados();
    // The call and its answer; true when the function answered success.
    bool AtualizarCusto();
};

const TDeclaracaoTela& DeclaracaoFormAtualCusto();

} // namespace tavoren
