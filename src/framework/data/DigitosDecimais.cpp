/*
 * Takes a double apart into decimal digits, cuts or rounds those digits, and builds a double
 * again. Decompor comes first, Arredondar or Truncar then change the digits in place, and Recompor
 * ends the path. Each step leaves the digits without trailing zeros, and the next one relies on
 * that.
 */
#include "DigitosDecimais.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace tavoren::detail {

namespace {

// Gives zero a single form, without digits, exponent or sign, so -0.001 rounded to two decimals
// does not come back as a negative zero.
void RemoverZerosFinais(DigitosDecimais& x)
{
    while (x.n > 0 && x.d[x.n - 1] == '0')
        --x.n;
    if (x.n == 0) {
        x.exp = 0;
        x.negativo = false;
    }
}

} // namespace

DigitosDecimais Decompor(double v, int precisao)
{
    DigitosDecimais x;
    if (!std::isfinite(v)) {
        x.especial = true;
        x.infinito = std::isinf(v);
        x.negativo = std::signbit(v) && x.infinito;
        return x;
    }
    if (v == 0.0)
        return x;
    if (precisao < 1)
        precisao = 1;
    if (precisao > 17)
        precisao = 17;
    x.negativo = v < 0;
    // "d.ddddde+XX": shortest route from a double to correctly rounded decimal digits.
    char buf[48];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, precisao - 1);
    const char* p = buf;
    const char* fim = res.ptr;
    while (p < fim && *p != 'e') {
        if (*p != '.')
            x.d[x.n++] = *p;
        ++p;
    }
    int e = 0;
    // from_chars does not accept a leading plus, so it is stepped over; a minus is left for it to
    // read.
    if (p < fim)
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), fim, e);
    // The text has one digit before its point and the struct has none: 2.675 is 2.675e+00 there
    // and 0.2675 x 10^1 here.
    x.exp = e + 1;
    RemoverZerosFinais(x);
    return x;
}

void Arredondar(DigitosDecimais& x, int casas, bool paraPar)
{
    if (x.especial || x.n == 0)
        return;
    // How many leading digits stay: 2.675 to two decimals keeps 1 + 2 = 3 of 2675, and the 5 after
    // them turns 267 into 268.
    const int manter = x.exp + casas;
    if (manter >= x.n)
        return;
    // The value is below a tenth of the last place kept, so it can only round to zero.
    if (manter < 0) {
        x.n = 0;
        RemoverZerosFinais(x);
        return;
    }
    // Trailing zeros are gone, so a '5' followed by nothing is an exact half.
    const bool metade = x.d[manter] == '5' && manter + 1 == x.n;
    const bool anteriorPar = manter == 0 || (x.d[manter - 1] - '0') % 2 == 0;
    const bool subir = paraPar && metade ? !anteriorPar : x.d[manter] >= '5';
    x.n = manter;
    if (subir) {
        int i = x.n - 1;
        // Nines that overflow become trailing zeros and are dropped: 1299 goes to 13. When all are
        // nines, as in 9.99 to one decimal, a single 1 remains and the exponent grows, giving 10.
        while (i >= 0 && x.d[i] == '9')
            --i;
        if (i < 0) {
            x.d[0] = '1';
            x.n = 1;
            ++x.exp;
        } else {
            ++x.d[i];
            x.n = i + 1;
        }
    }
    RemoverZerosFinais(x);
}

void Truncar(DigitosDecimais& x, int casas)
{
    if (x.especial || x.n == 0)
        return;
    const int manter = x.exp + casas;
    if (manter >= x.n)
        return;
    x.n = manter < 0 ? 0 : manter;
    RemoverZerosFinais(x);
}

double Recompor(const DigitosDecimais& x)
{
    if (x.especial) {
        if (!x.infinito)
            return std::nan("");
        return x.negativo ? -HUGE_VAL : HUGE_VAL;
    }
    if (x.n == 0)
        return 0.0;
    // "0.ddd" followed by the exponent: from_chars rounds correctly to the nearest double.
    char buf[48];
    char* p = buf;
    *p++ = '0';
    *p++ = '.';
    // 268 with exponent 1 is written as 0.268e1 and read as 2.68.
    std::memcpy(p, x.d, x.n);
    p += x.n;
    *p++ = 'e';
    p = std::to_chars(p, buf + sizeof buf, x.exp).ptr;
    double v = 0;
    std::from_chars(buf, p, v);
    return x.negativo ? -v : v;
}

} // namespace tavoren::detail
