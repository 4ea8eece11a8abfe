#pragma once
// Amounts, quantities and rates of the fiscal-document models: a fixed-point number with exactly four decimal
// places held in a 64-bit integer (the value times 10,000). Assigning a double rounds it to four places, halves
// away from zero; reading it gives the double back. Arithmetic is done in double and stored back.

#include <cmath>
#include <cstdint>
#include <limits>

namespace tavoren::dfe {

class Currency {
public:
    constexpr Currency() = default;
    Currency(double valor) : m_bruto(Arredondar(valor)) {} // NOLINT: implicit by design, as a numeric field
    Currency(int valor) : m_bruto(std::int64_t(valor) * kEscala) {}

    operator double() const { return toDouble(); } // NOLINT: implicit by design
    double toDouble() const { return double(m_bruto) / kEscala; }

    // The value times 10,000, as stored.
    std::int64_t bruto() const { return m_bruto; }
    static Currency DeBruto(std::int64_t bruto)
    {
        Currency c;
        c.m_bruto = bruto;
        return c;
    }

    bool IsZero() const { return m_bruto == 0; }
    // The stored values themselves (four places), not their doubles.
    bool operator==(const Currency& outra) const { return m_bruto == outra.m_bruto; }

private:
    static constexpr std::int64_t kEscala = 10000;

    static std::int64_t Arredondar(double valor)
    {
        // Most fields a document leaves out are read as 0.
        if (valor == 0 || std::isnan(valor))
            return 0;
        const double escalado = std::fabs(valor) * kEscala;
        // Out of range saturates instead of overflowing.
        if (escalado >= 9.2e18)
            return valor < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
        double inteiro = std::floor(escalado);
        // A half that the binary form stores a hair below (1.00005 * 10000 = 10000.4999...) still rounds up.
        if (escalado - inteiro >= 0.5 - 1e-7)
            inteiro += 1;
        const auto bruto = static_cast<std::int64_t>(inteiro);
        return valor < 0 ? -bruto : bruto;
    }

    std::int64_t m_bruto = 0;
};

} // namespace tavoren::dfe
