/*
 * Reads decimal text into whole ten-thousandths, writes it back, and multiplies and splits such
 * amounts, all in integer arithmetic. DeTexto gathers the digits first and rounds once at the end,
 * on the magnitude, before the sign is applied. The product is rounded by the same tie rule, while
 * the split cuts and hands the difference to the first part.
 */
#include "Decimal.h"

#include <limits>

namespace tavoren {

std::optional<TDecimal> TDecimal::DeTextoDigitado(const QString& Texto)
{
    // Every point counts as a thousands mark, so 12.34 typed here reads as 1234.
    return DeTexto(QString(Texto).remove(u'.'));
}

std::optional<TDecimal> TDecimal::DeTexto(const QString& Texto)
{
    const QString t = Texto.trimmed();
    qsizetype i = 0;
    const bool negativo = i < t.size() && t[i] == QLatin1Char('-');
    if (negativo || (i < t.size() && t[i] == QLatin1Char('+')))
        ++i;
    qint64 inteiro = 0;
    qint64 frac = 0;       // the first four decimals
    int casas = 0;
    bool digito = false, separador = false;
    int seguinte = -1;     // the fifth decimal
    bool restoNaoZero = false; // any decimal after the fifth
    // Tested before each new digit: from this value, ten times it plus 9, scaled by 10000 with
    // four decimals and a round-up, still fits in 64 bits.
    constexpr qint64 limite = (std::numeric_limits<qint64>::max() / 10000 - 9) / 10;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (separador)
                return std::nullopt;
            separador = true;
            continue;
        }
        // isDigit also accepts digits of other scripts, which the subtraction below could not turn
        // into 0 to 9.
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
        digito = true;
        const int d = c.unicode() - '0';
        if (!separador) {
            if (inteiro > limite)
                return std::nullopt;
            inteiro = inteiro * 10 + d;
        } else if (casas < 4) {
            frac = frac * 10 + d;
            ++casas;
        } else if (seguinte < 0) {
            seguinte = d;
        } else if (d != 0) {
            restoNaoZero = true;
        }
    }
    if (!digito)
        return std::nullopt;
    for (; casas < 4; ++casas)
        frac *= 10;
    qint64 d = inteiro * 10000 + frac;
    if (seguinte > 5 || (seguinte == 5 && (restoNaoZero || d % 2 != 0)))
        ++d;
    return DeDecimilesimos(negativo ? -d : d);
}

QString TDecimal::Texto() const
{
    // The sign is written apart, because -0.5 has a whole part of 0 and would lose it.
    const qint64 a = m_d < 0 ? -m_d : m_d;
    return QStringLiteral("%1%2.%3")
        .arg(m_d < 0 ? QStringLiteral("-") : QString())
        .arg(a / 10000)
        .arg(a % 10000, 4, 10, QLatin1Char('0'));
}

TDecimal operator*(TDecimal a, TDecimal b)
{
    // Both factors carry the scale, so the product has it twice: 0.0003 x 0.5 is 3 x 5000 = 15000,
    // quotient 1 and rest 5000, a tie on an odd digit, giving 2.
    const __int128 p = static_cast<__int128>(a.m_d) * b.m_d;
    __int128 q = p / 10000;
    const __int128 r = p % 10000; // same sign as p
    const __int128 metade = r < 0 ? -r : r;
    if (metade > 5000 || (metade == 5000 && (q % 2 != 0)))
        q += p < 0 ? -1 : 1;
    return TDecimal::DeDecimilesimos(static_cast<qint64>(q));
}

QList<TDecimal> RatearValor(int partes, TDecimal total)
{
    QList<TDecimal> valores;
    if (partes <= 0)
        return valores;
    const qint64 parte = total.Decimilesimos() / partes / 100 * 100; // toward zero, to the cent
    valores.fill(TDecimal::DeDecimilesimos(parte), partes);
    // Digits below a cent land here too: 10.0050 in 2 parts gives 5.0050 and 5.0000.
    valores[0] = TDecimal::DeDecimilesimos(total.Decimilesimos() - parte * (partes - 1));
    return valores;
}

} // namespace tavoren
