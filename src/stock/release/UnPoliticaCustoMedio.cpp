/*
 * Averages cost by quantity: 10 in stock at 2.00 and 5 entering at 3.50 give 37.5 / 15 = 2.5.
 */
#include "UnPoliticaCustoMedio.h"

#include "framework/data/Arredondamento.h"

namespace tavoren {

double TPoliticaCustoMedio::Calcular(double QuantidadeEntrada, double CustoEntrada) const
{
    double divisor = m_q0 + QuantidadeEntrada;
    if (divisor == 0)
        divisor = 1;
    return ArredondarValor((m_q0 * m_c0 + QuantidadeEntrada * CustoEntrada) / divisor, 4);
}

} // namespace tavoren
