#pragma once
// The weighted average cost of a stock after an entry: (q0 x c0 + q x c) / (q0 + q), to four decimals. A divisor of
// exactly 0 (a stock read as -q) divides by 1 instead.

namespace tavoren {

class TPoliticaCustoMedio {
public:
    TPoliticaCustoMedio(double QuantidadeEstoque, double CustoAtual) : m_q0(QuantidadeEstoque), m_c0(CustoAtual) {}
    double Calcular(double QuantidadeEntrada, double CustoEntrada) const;

private:
    double m_q0, m_c0;
};

} // namespace tavoren
