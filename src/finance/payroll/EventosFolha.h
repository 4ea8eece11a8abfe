#pragma once
// What the payroll's month means: 1 to 12 the calendar months, 13 the 13th salary paid with November, 14 the one
// paid with December. The 13th-salary payrolls take their month's advances and dates.

#include <QDate>
#include <QString>
#include <QStringList>

namespace tavoren {

// The calendar month a payroll month uses: 1 to 12 themselves, 13 November, 14 December.
int ObterMesReferencia(int Mes);
// "Janeiro" ... "Dezembro", "13º Novembro", "13º Dezembro"; '' for any other month.
QString NomeMesFolha(int Mes);
// The month list of the screens: "Selecione o Mês", then the fourteen months (item index = payroll month).
QStringList ItensMesesFolha();
// The first and the last day of the payroll month's calendar month in the year; invalid dates for a month that is
// none (0: no payroll yet).
QDate PrimeiroDiaMesFolha(int Ano, int Mes);
QDate UltimoDiaMesFolha(int Ano, int Mes);

// The default due date of a payroll's payables: the fourth working day (VerificarDiaUtil, holidays included) after
// the first day of the month following the calendar month - the fifth working day of that month when the first
// is one.
QDate CalcularVencimentoPadrao(int Ano, int MesCalendario);

} // namespace tavoren
