#pragma once
// The conditions the voucher lists build from their filter edits, each a bound piece of SQL (TTrechoSQL): nothing the
// clerk types enters the statement's text. An empty filter is an empty piece.

#include "framework/data/ComandoSQL.h"

#include <QDate>

namespace tavoren::FiltroVale {

// " and cast(<coluna> as date) between De and Ate".
TTrechoSQL Dias(const char* Coluna, const QDate& De, const QDate& Ate);
// " and <coluna> = <code>": the typed text as a number, text that is no number being 0.
TTrechoSQL Codigo(const char* Coluna, const QString& Texto);
// " and <expressao> like '%<text>%'": the expression's text contains the typed text.
TTrechoSQL Contem(const char* Expressao, const QString& Texto);

} // namespace tavoren::FiltroVale
