/*
 * Translates payroll months into names, calendar limits and a default due date. The date limits go
 * through ObterMesReferencia, so 13 and 14 share the dates of November and December.
 */
#include "EventosFolha.h"

#include "framework/data/EventosConsulta.h"

namespace tavoren {

int ObterMesReferencia(int Mes)
{
    if (Mes == 13)
        return 11;
    if (Mes == 14)
        return 12;
    return Mes;
}

QString NomeMesFolha(int Mes)
{
    const QStringList itens = ItensMesesFolha();
    // Starting at 1 keeps the prompt at index 0 from being returned as a month name.
    return Mes >= 1 && Mes < itens.size() ? itens[Mes] : QString();
}

QStringList ItensMesesFolha()
{
    return {QStringLiteral("Selecione o Mês"), QStringLiteral("Janeiro"),      QStringLiteral("Fevereiro"),
            QStringLiteral("Março"),           QStringLiteral("Abril"),        QStringLiteral("Maio"),
            QStringLiteral("Junho"),           QStringLiteral("Julho"),        QStringLiteral("Agosto"),
            QStringLiteral("Setembro"),        QStringLiteral("Outubro"),      QStringLiteral("Novembro"),
            QStringLiteral("Dezembro"),        QStringLiteral("13º Novembro"), QStringLiteral("13º Dezembro")};
}

QDate PrimeiroDiaMesFolha(int Ano, int Mes)
{
    const int mes = ObterMesReferencia(Mes);
    return mes >= 1 && mes <= 12 ? QDate(Ano, mes, 1) : QDate();
}

QDate UltimoDiaMesFolha(int Ano, int Mes)
{
    const QDate primeiro = PrimeiroDiaMesFolha(Ano, Mes);
    // For 2024 and month 14: 1 December, then 1 January 2025, then 31 December 2024.
    return primeiro.isValid() ? primeiro.addMonths(1).addDays(-1) : QDate();
}

QDate CalcularVencimentoPadrao(int Ano, int MesCalendario)
{
    // Needs a calendar month from 1 to 12; December rolls into January of the next year.
    QDate dia = QDate(Ano, MesCalendario, 1).addMonths(1);
    for (int uteis = 0; uteis < 4;) {
        // Advancing before the test means the 1st is never counted.
        dia = dia.addDays(1);
        if (VerificarDiaUtil(true, dia))
            ++uteis;
    }
    return dia;
}

} // namespace tavoren
