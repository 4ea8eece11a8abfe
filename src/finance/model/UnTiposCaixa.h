#pragma once
// The kinds of a cash desk (cx.cxtipo): a cash drawer, a bank account or a transitory desk.

#include <QString>

namespace tavoren {

enum class TTipoCaixa { Caixa, Banco, Transitorio };

// The kind of a text, compared without regard to case; any other text is a cash drawer.
TTipoCaixa ObterTipoCaixa(const QString& Texto);

} // namespace tavoren
