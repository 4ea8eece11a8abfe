#include "Cmc7.h"

namespace tavoren::cmc7 {

bool formatoValido(QStringView l)
{
    if (l.size() != 34)
        return false;
    auto um = [](QChar c, QStringView aceitos) { return aceitos.contains(c); };
    if (!um(l[0], u".<") || !um(l[9], u".<") || !um(l[20], u".>") || !um(l[33], u".:<?C"))
        return false;
    for (qsizetype i = 0; i < 33; ++i) {
        if (i == 0 || i == 9 || i == 20)
            continue;
        if (l[i] < u'0' || l[i] > u'9')
            return false;
    }
    return true;
}

int digitoModulo10(QStringView digitos)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const QChar c = digitos[i];
        if (c < u'0' || c > u'9')
            return -1;
        const int p = (c.unicode() - u'0') * peso;
        soma += p / 10 + p % 10;
        peso = 3 - peso;
    }
    return (10 - soma % 10) % 10;
}

bool linhaValida(QStringView l)
{
    if (!formatoValido(l))
        return false;
    auto dv = [&](qsizetype i) { return l[i].unicode() - u'0'; };
    // The check digit of each field sits in another field: bank and agency are checked at 22, the clearing,
    // number and kind at 9.
    return digitoModulo10(l.mid(1, 7)) == dv(21) && digitoModulo10(l.mid(10, 10)) == dv(8)
           && digitoModulo10(l.mid(22, 10)) == dv(32);
}

} // namespace tavoren::cmc7
