// Installments from a total, a count, a first date and an interval: the split (the first takes the remainder) and
// the due dates, every n days or monthly on the first date's day (the month's last day where it has none).
#include "framework/data/UnParcelasInfo.h"

#include <gtest/gtest.h>

using namespace tavoren;

namespace {

QString Listar(const QList<TParcelaInfo>& parcelas)
{
    QStringList r;
    for (const TParcelaInfo& p : parcelas)
        r << QStringLiteral("%1:%2@%3")
                 .arg(p.Numero)
                 .arg(p.Valor, 0, 'f', 2)
                 .arg(p.Vencimento.toString(QStringLiteral("dd/MM/yyyy hh:mm")));
    return r.join(u' ');
}

} // namespace

TEST(ParcelasInfo, SplitsAndDueDatesAsATable)
{
    const QDateTime meioDia(QDate(2025, 1, 10), QTime(12, 30));
    struct Caso {
        int quantidade;
        bool mensal;
        int intervalo;
        QDateTime primeiro;
        double total;
        const char* esperado;
    } casos[] = {
        {3, false, 30, meioDia, 100.00, "1:33.34@10/01/2025 12:30 2:33.33@09/02/2025 12:30 3:33.33@11/03/2025 12:30"},
        {4, false, 30, meioDia, 10.00,
         "1:2.50@10/01/2025 12:30 2:2.50@09/02/2025 12:30 3:2.50@11/03/2025 12:30 4:2.50@10/04/2025 12:30"},
        {3, false, 7, meioDia, 0.05, "1:0.03@10/01/2025 12:30 2:0.01@17/01/2025 12:30 3:0.01@24/01/2025 12:30"},
        {1, false, 30, meioDia, 59.90, "1:59.90@10/01/2025 12:30"},
        // Monthly: the time of day dropped, the year turned after December.
        {3, true, 0, QDateTime(QDate(2025, 11, 15), QTime(9, 0)), 90,
         "1:30.00@15/11/2025 00:00 2:30.00@15/12/2025 00:00 3:30.00@15/01/2026 00:00"},
        // A day the later month lacks falls on its last day, and the next month has its own day back.
        {3, true, 0, QDateTime(QDate(2025, 1, 31), QTime(0, 0)), 30,
         "1:10.00@31/01/2025 00:00 2:10.00@28/02/2025 00:00 3:10.00@31/03/2025 00:00"},
        {2, true, 0, QDateTime(QDate(2024, 1, 30), QTime(0, 0)), 20, "1:10.00@30/01/2024 00:00 2:10.00@29/02/2024 00:00"},
        {0, false, 30, meioDia, 100, ""},
        {-1, true, 30, meioDia, 100, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Listar(GerarListaParcelas(c.quantidade, c.mensal, c.intervalo, c.primeiro, c.total)),
                  QString::fromLatin1(c.esperado))
            << c.quantidade << (c.mensal ? " monthly from " : " every n days from ")
            << qPrintable(c.primeiro.toString(Qt::ISODate));
}
