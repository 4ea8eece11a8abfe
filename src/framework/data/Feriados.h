#pragma once
// The movable feasts computed from Easter, the yearly upkeep of the holiday table and the working days of a month.

#include <QDate>
#include <QList>

namespace tavoren {

// 1 Carnival, 2 Good Friday, 3 Easter Sunday, 4 Corpus Christi of the year; any other kind the zero date.
QDate CalcularFeriadoMovel(int Tipo, int Ano);
// The year's four movable feasts, unless present. Two stations at once insert them once (a unique key decides).
void GerarFeriadosMoveis(int Ano);
// Removes the holidays bound to that year (those of every year stay).
void ExcluirFeriadosAno(int Ano);
// The upkeep at start-up, Y the server's year: the holidays of Y - 2 removed, the feasts of Y, Y - 1, Y + 1 made.
void AtualizarFeriadosMoveis();
// The working days of the month, ascending: Sundays, holidays and (unless the company works on Saturdays)
// Saturdays left out.
QList<int> ObterDiasUteisMes(int Ano, int Mes);

} // namespace tavoren
