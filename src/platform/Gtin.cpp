#include "Gtin.h"

namespace tavoren::documento {

namespace {

// Check digit of the digits before the last one: weights 3 and 1 alternating from the right.
int DigitoGtin(QStringView corpo)
{
    int soma = 0;
    int peso = 3;
    for (qsizetype i = corpo.size() - 1; i >= 0; --i) {
        soma += (corpo[i].unicode() - '0') * peso;
        peso = 4 - peso;
    }
    return (10 - soma % 10) % 10;
}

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
    for (QChar c : codigo)
        if (c.unicode() < '0' || c.unicode() > '9')
            return QStringLiteral("GTIN deve conter somente dígitos");
    const qsizetype n = codigo.size();
    if (n != 8 && n != 12 && n != 13 && n != 14)
        return QStringLiteral("GTIN deve ter 8, 12, 13 ou 14 dígitos");
    if (DigitoGtin(codigo.first(n - 1)) != codigo[n - 1].unicode() - '0')
        return QStringLiteral("Dígito verificador do GTIN inválido");
    if (n == 8)
        return {}; // GTIN-8 numbers are assigned one by one, not by prefix
    // The prefix of the number as GTIN-13: a GTIN-12 gains a leading zero, a GTIN-14 loses its packaging
    // indicator.
    const QStringView treze = n == 14 ? codigo.last(13) : codigo;
    const auto digito = [&treze](int i) { return treze[i].unicode() - '0'; };
    const int prefixo = n == 12 ? 10 * digito(0) + digito(1) : 100 * digito(0) + 10 * digito(1) + digito(2);
    if (PrefixoRestrito(prefixo))
        return QStringLiteral("Prefixo do GTIN inválido");
    return {};
}

} // namespace tavoren::documento
