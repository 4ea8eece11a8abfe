#pragma once
// Installments from a total, a count, a first due date and an interval: the amounts split by RatearValor (the first
// takes the remainder) and the due dates every `Intervalo` days or monthly on the first date's day. The service
// orders generate and re-split their negotiated installments with it.

#include <QDateTime>
#include <QList>

namespace tavoren {

struct TParcelaInfo {
    int Numero = 0; // 1-based
    double Valor = 0;
    QDateTime Vencimento;
};

// `Quantidade` due dates from `Primeiro`. Every `Intervalo` days (the first date's time of day kept), or monthly: the
// first date's day in each following month, the month's last day where it has no such day (31/01 -> 28/02, 31/03),
// time of day dropped. None for a count of 0 or less.
QList<QDateTime> GerarVencimentosParcelas(int Quantidade, bool Mensal, int Intervalo, const QDateTime& Primeiro);

// Installment i: number i + 1, value i of RatearValor(Quantidade, Total), due date i of GerarVencimentosParcelas.
QList<TParcelaInfo> GerarListaParcelas(int Quantidade, bool Mensal, int Intervalo, const QDateTime& Primeiro,
                                       double Total);

} // namespace tavoren
