#include "Gtin.h"

namespace tavoren::documento {

namespace {

// Prefixes of numbers that never circulate as trade items: restricted circulation inside a company or country
// (020-029, 040-049, 200-299) and the coupon and refund ranges (980-999).
bool PrefixoRestrito(int prefixo)
{
    return (prefixo >= 20 && prefixo <= 29) || (prefixo >= 40 && prefixo <= 49) ||
           (prefixo >= 200 && prefixo <= 299) || prefixo >= 980;
}

} // namespace

QString validarGtin(QStringView codigo)
{
    // One pass over the characters, two at a time: any non-digit is the first reason; meanwhile the digits in
    // even and in odd places are summed apart for the check digit.
    const qsizetype n = codigo.size();
    const char16_t* p = codigo.utf16();
    unsigned somaPar = 0, somaImpar = 0;
    bool outro = false;
    qsizetype i = 0;
    for (; i + 1 < n; i += 2) {
        const unsigned a = unsigned(p[i]) - u'0';
        const unsigned b = unsigned(p[i + 1]) - u'0';
        outro |= (a > 9) | (b > 9);
        somaPar += a;
        somaImpar += b;
    }
    if (i < n) {
        const unsigned a = unsigned(p[i]) - u'0';
        outro |= a > 9;
        somaPar += a;
    }
    if (outro)
        return QStringLiteral("GTIN deve conter somente dígitos");
    if (n != 8 && n != 12 && n != 13 && n != 14)
        return QStringLiteral("GTIN deve ter 8, 12, 13 ou 14 dígitos");
    // Weights 3 and 1 alternate from the right, the check digit itself weighing 1: the places of its parity
    // weigh 1, the others 3.
    const unsigned ultimo = unsigned(p[n - 1]) - u'0';
    const unsigned soma = (n - 1) % 2 == 0 ? somaPar + 3 * somaImpar : 3 * somaPar + somaImpar;
    if ((10 - (soma - ultimo) % 10) % 10 != ultimo)
        return QStringLiteral("Dígito verificador do GTIN inválido");
    if (n == 8)
        return {}; // GTIN-8 numbers are assigned one by one, not by prefix
    // The prefix of the number as GTIN-13: a GTIN-12 gains a leading zero, a GTIN-14 loses its packaging
    // indicator.
    const auto digito = [p](qsizetype k) { return int(p[k] - u'0'); };
    const qsizetype inicio = n == 14 ? 1 : 0;
    const int prefixo = n == 12 ? digito(0) * 10 + digito(1)
                                : digito(inicio) * 100 + digito(inicio + 1) * 10 + digito(inicio + 2);
    if (PrefixoRestrito(prefixo))
        return QStringLiteral("Prefixo do GTIN inválido");
    return {};
}

} // namespace tavoren::documento
