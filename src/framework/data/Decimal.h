#pragma once
// Money as an exact decimal: a whole number of ten-thousandths, the scale of the numeric(15,4) columns. Read from
// and written as decimal text, so an amount goes to and from the database without passing through a double.

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace tavoren {

class TDecimal {
public:
    constexpr TDecimal() = default;
    static constexpr TDecimal DeDecimilesimos(qint64 d) { TDecimal v; v.m_d = d; return v; }

    // "110", "-1234.5", "0,00005", " 12.34 ": '.' or ',' before the decimals, no thousands separator. More than four
    // decimals are rounded to four, a tie going to the even neighbour (10.00005 -> 10.0000, 10.00015 -> 10.0002).
    // Empty or not a number: nothing.
    static std::optional<TDecimal> DeTexto(const QString& Texto);
    // An amount as typed or shown on a screen ("1.234,56", "33,34"): the thousands dots dropped, then DeTexto.
    static std::optional<TDecimal> DeTextoDigitado(const QString& Texto);

    // "110.0000": four decimals, '.', the form the server reads into a numeric column.
    QString Texto() const;
    qint64 Decimilesimos() const { return m_d; }

    friend constexpr TDecimal operator+(TDecimal a, TDecimal b) { return DeDecimilesimos(a.m_d + b.m_d); }
    friend constexpr TDecimal operator-(TDecimal a, TDecimal b) { return DeDecimilesimos(a.m_d - b.m_d); }
    // The exact product rounded to four decimals, a tie going to the even neighbour (a price times a quantity).
    friend TDecimal operator*(TDecimal a, TDecimal b);
    friend constexpr TDecimal operator-(TDecimal a) { return DeDecimilesimos(-a.m_d); }
    friend constexpr auto operator<=>(TDecimal a, TDecimal b) = default;

private:
    qint64 m_d = 0;
};

// Splits `total` into `partes` amounts cut to cents, the first taking the remainder, so they add up to the total
// exactly: 100 / 3 -> 33.34, 33.33, 33.33. Nothing when partes <= 0.
QList<TDecimal> RatearValor(int partes, TDecimal total);

} // namespace tavoren
