#pragma once
// How the account entry screens' cached rows reach the account tables: the update objects of an account (cpr, by
// company and code) and of its installments (cprpg, by company, account and number). The screens keep the rows in
// cached updates and apply them in their save's transaction; the statements that write them are these.

#include "framework/data/DataSet.h"

namespace tavoren {

// With `SoAlterados` only the columns whose value changed are written.
TUpdateSQL AtualizacaoConta(bool SoAlterados);
TUpdateSQL AtualizacaoParcelasConta(bool SoAlterados);

} // namespace tavoren
