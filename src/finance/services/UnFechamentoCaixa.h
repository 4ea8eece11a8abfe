#pragma once
// The daily closing of a cash desk and its reversal. Each runs in one transaction (or the caller's on `Banco`) that
// first locks the desk's row for update: a movement being posted on the desk (whose closed-day trigger holds the row
// for share) either commits before the closing reads the day, and is counted, or waits and meets the closed day.

#include "framework/data/Database.h"

#include <QDate>
#include <QString>

namespace tavoren {

// The last closed day as the closing sees it: the desk's latest closing; without one the day before its first
// movement not reversed; without either the day before `Data` (a desk with nothing to close starts at the closing
// date instead of at 01/01/1500).
QDate UltimoDiaFechado(TDatabase& Banco, int Caixa, QDate Data);

// Closes every day after the last closed day up to `Data`: one closing row per day with the running balance - the
// previous closing's balance plus the day's posted ('B') movements by reconciliation day, each signed by its
// account's kind ('R', 'E' credit; any other debit). Refused, writing nothing, with "Os movimentos desta data já
// foram fechados neste caixa!" when `Data` is not later than the last closed day, and with "Existem <n> movimentos
// não conciliados ..." listing their document numbers when a movement not reversed from the latest closing to
// `Data` is not reconciled. Returns the number of days closed.
int FecharCaixa(TDatabase& Banco, int Empresa, int Caixa, QDate Data, int Usuario);

// Whether the desk has a closing on `Data` or later.
bool ExisteFechamentoDesde(TDatabase& Banco, int Caixa, QDate Data);

// Removes the desk's closings from `Data` on, keeping each in hcxf with who reversed it and when; "Não há estorno para
// ser realizado!" when there is none. Returns the number of closings removed.
int EstornarFechamento(TDatabase& Banco, int Caixa, QDate Data, int Usuario);

} // namespace tavoren
