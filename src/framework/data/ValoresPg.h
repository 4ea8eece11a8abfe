#pragma once
// How the dataset layer reads the server's text results: the field type of a column type and the value of a
// cell. Used by queries and by the query routines.

#include "DataSet.h"

#include <QVariant>

namespace tavoren {

TFieldType TipoCampoPg(unsigned int oid);
// Size of a column of that type and modifier: n of varchar(n)/char(n); 0 otherwise.
int TamanhoCampoPg(unsigned int oid, int modificador);
// Decimal places of a numeric(p, s) column: s; -1 for any other type and for numeric without a scale.
int CasasCampoPg(unsigned int oid, int modificador);
// The value of a non-NULL cell in text form. Dates the server cannot show ("infinity", BC dates) read as NULL.
QVariant LerValorPg(const char* texto, int tamanho, TFieldType tipo);

// Keeps the C library from re-reading the time zone file on every local date-time conversion (sets TZ to the
// same zone when it is unset). Called when the connection opens.
void FixarZonaLocal();

} // namespace tavoren
