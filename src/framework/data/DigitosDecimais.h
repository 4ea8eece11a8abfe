#pragma once
// A double seen as the decimal text the program shows for it: at most 15 significant digits, the precision at
// which money values written as text read back unchanged. Formatting, truncation and rounding of amounts all
// work on these digits, so 2.675 rounds to 2.68 and 0.1 + 0.2 truncates to 0.30, as a user reading the value
// expects, instead of following the binary noise of the double.

namespace tavoren::detail {

struct DigitosDecimais {
    char d[24] = {};        // significant digits '0'..'9', no trailing zeros
    int n = 0;              // number of digits; 0 means the value is zero
    int exp = 0;            // |value| = 0.d[0]d[1]...d[n-1] x 10^exp
    bool negativo = false;
    bool especial = false;  // NaN or infinity: the other fields are meaningless
    bool infinito = false;
};

// Decomposes |v| into at most `precisao` (1..17) significant digits, the last one rounded to nearest.
DigitosDecimais Decompor(double v, int precisao = 15);
// Rounds to `casas` decimals (negative: to tens, hundreds ...), halves away from zero, or with `paraPar` to the
// even digit (100.00035 -> 100.0004, 100.00025 -> 100.0002).
void Arredondar(DigitosDecimais& x, int casas, bool paraPar = false);
// Drops every digit after `casas` decimals.
void Truncar(DigitosDecimais& x, int casas);
// Back to the nearest double; a zero result is +0.
double Recompor(const DigitosDecimais& x);

} // namespace tavoren::detail
