#pragma once
// The closed-cash check of the finalisation services.

#include <QDateTime>

namespace tavoren {

class TDatabase;

// Throws "Informe o Caixa." for a desk of 0 or less, and TExcecaoCaixaFechado when the desk's last closing in the
// logged-in company falls on the posting day or later (by day). A desk never closed is open.
void ValidarCaixaAberto(TDatabase& Banco, int Caixa, const QDateTime& Data);
void ValidarCaixaAberto(int Caixa, const QDateTime& Data);

} // namespace tavoren
