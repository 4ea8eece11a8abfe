#pragma once
// A validation failure bound to a memo (a multi-line text edit); see UnExcecaoEdit.h.

#include "UnExcecaoEdit.h"

namespace tavoren {

class TExcecaoMemo : public TExcecaoEdit {
public:
    TExcecaoMemo(const QString& mensagem, QWidget* memo, bool focar = true) : TExcecaoEdit(mensagem, memo, focar) {}
    QWidget* Memo() const { return Controle(); }
};

} // namespace tavoren
