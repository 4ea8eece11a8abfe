#pragma once
// What the consultations (sales, purchase and production orders, the daily sales summary) share to turn the
// filters as typed into conditions whose every value is bound: code lists, periods of whole days, value ranges,
// texts contained as they stand and the operation-status choices. Each condition starts with " and ", so pieces
// join in order (TTrechoSQL); an empty filter gives an empty piece. Column names come from the program, never from
// what is typed.

#include "framework/data/ComandoSQL.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace tavoren {

// Codes typed into a filter edit (digits and commas): one or several separated by single commas ("12", "12,15").
// Throws std::runtime_error with the message for the user when a comma stands alone ("12,", ",12", "12,,15") or a
// code is not a whole number, naming the filter.
QList<int> LerCodigosFiltro(const QString& Texto, const QString& Filtro);
// " and <Coluna> = any(cast(:n as integer[]))" with the codes of the text bound as one list; empty for an empty text.
TTrechoSQL CondicaoCodigos(const char* Coluna, const QString& Texto, const QString& Filtro);
// " and <Coluna> >= :de and <Coluna> < :ate": from midnight of `De` to the midnight after `Ate`, bound as timestamps,
// so every moment of the last day counts whatever its fraction of a second.
TTrechoSQL CondicaoPeriodo(const char* Coluna, const QDate& De, const QDate& Ate);
// The range of "Maior ou igual a :" (0), "Inferior a   :" (1) and "Entre :" (2) over a numeric expression, values read
// as the clerk types them ("99,5"; an unreadable or empty value counts as 0). Nothing when the first value is empty,
// except "Entre :" with its second value, which then starts at 0.
TTrechoSQL CondicaoFaixaValor(const char* Expressao, int Modo, const QString& Valor1, const QString& Valor2);
// " and <Coluna> like :n" with the text contained as it stands (its '%', '_' and quotes mean themselves); empty for an
// empty text.
TTrechoSQL CondicaoContem(const char* Coluna, const QString& Texto);
// " and <Coluna> = :n" with the trimmed text; empty for an empty text.
TTrechoSQL CondicaoTexto(const char* Coluna, const QString& Texto);
// The operation statuses of the choice "Todas", "GC e C", "GC e G", "G e C", "G", "GC", "C" (by its index); none for
// "Todas" (or an index out of the list).
QStringList StatusOperacaoEscolhidos(int Indice);
// " and <Coluna> = any(cast(:n as text[]))"; empty when the list is empty.
TTrechoSQL CondicaoTextos(const char* Coluna, const QStringList& Textos);

} // namespace tavoren
