/*
 * Builds installment lists in two independent passes, amounts and due dates, joined by position.
 */
#include "UnParcelasInfo.h"

#include "EventosTexto.h"

namespace tavoren {

QList<QDateTime> GerarVencimentosParcelas(int Quantidade, bool Mensal, int Intervalo, const QDateTime& Primeiro)
{
    QList<QDateTime> datas;
    if (Quantidade <= 0)
        return datas;
    datas.reserve(Quantidade);
    const QDate inicio = Primeiro.date();
    for (int i = 0; i < Quantidade; ++i) {
        if (!Mensal) {
            // Widened before multiplying, so a long interval times a high index does not overflow
            // int.
            datas.append(Primeiro.addDays(qint64(Intervalo) * i));
            continue;
        }
        // Counted from the first of the starting month, not from the previous due date, so a short
        // month does not pull the later ones back: day 31 gives min(31, 28) = 28 in February and
        // 31 again in March.
        const QDate mes = QDate(inicio.year(), inicio.month(), 1).addMonths(i);
        datas.append(QDateTime(QDate(mes.year(), mes.month(), qMin(inicio.day(), mes.daysInMonth())), QTime(0, 0)));
    }
    return datas;
}

QList<TParcelaInfo> GerarListaParcelas(int Quantidade, bool Mensal, int Intervalo, const QDateTime& Primeiro,
                                       double Total)
{
    QList<TParcelaInfo> lista;
    if (Quantidade <= 0)
        return lista;
    // Both lists are indexed by the same i below, so each must hold Quantidade entries.
    const QList<double> valores = RatearValor(Quantidade, Total);
    const QList<QDateTime> datas = GerarVencimentosParcelas(Quantidade, Mensal, Intervalo, Primeiro);
    lista.reserve(Quantidade);
    for (int i = 0; i < Quantidade; ++i)
        lista.append({i + 1, valores[i], datas[i]});
    return lista;
}

} // namespace tavoren
