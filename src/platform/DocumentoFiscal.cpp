/*
 * Checks, computes and formats the two tax numbers over plain digit text. One modulo-11 sum serves
 * both: confere recomputes the last two digits of a whole number, calcular produces them for a
 * number still without them, and the public functions differ in the length and highest weight they
 * pass. Length and digits are tested before the arithmetic, which has no checks of its own.
 */
#include "DocumentoFiscal.h"

namespace tavoren::documento {

namespace {

// Accepts ASCII 0 to 9 only, so digito's subtraction stays within 0..9; empty text passes and is
// left to the callers' length test.
bool somenteDigitos(QStringView t)
{
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

int digito(QStringView t, qsizetype i) { return t[i].unicode() - u'0'; }

// Modulo 11 over `n` digits, weights 2, 3 ... `pesoMaximo` from the rightmost digit and again from 2; remainders
// 0 and 1 give 0.
int modulo11(QStringView t, qsizetype n, int pesoMaximo)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = n - 1; i >= 0; --i) {
        soma += digito(t, i) * peso;
        peso = peso == pesoMaximo ? 2 : peso + 1;
    }
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

bool confere(QStringView t, qsizetype tamanho, int pesoMaximo)
{
    if (t.size() != tamanho || !somenteDigitos(t))
        return false;
    // The second digit also covers the first: for 52998224725 the nine-digit sum is 295, remainder
    // 9, digit 2; with that 2 included it is 347, remainder 6, digit 5.
    return modulo11(t, tamanho - 2, pesoMaximo) == digito(t, tamanho - 2)
           && modulo11(t, tamanho - 1, pesoMaximo) == digito(t, tamanho - 1);
}

QString calcular(QStringView base, qsizetype tamanho, int pesoMaximo)
{
    if (base.size() != tamanho || !somenteDigitos(base))
        return {};
    QString t = base.toString();
    t += QChar(u'0' + modulo11(t, tamanho, pesoMaximo));
    t += QChar(u'0' + modulo11(t, tamanho + 1, pesoMaximo));
    return t.right(2);
}

} // namespace

// A CPF's weights run 2..11 from the right without wrapping; a CNPJ's wrap after 9.
bool cpfValido(QStringView digitos) { return confere(digitos, 11, 11); }
bool cnpjValido(QStringView digitos) { return confere(digitos, 14, 9); }
QString digitosVerificadoresCpf(QStringView noveDigitos) { return calcular(noveDigitos, 9, 11); }
QString digitosVerificadoresCnpj(QStringView dozeDigitos) { return calcular(dozeDigitos, 12, 9); }

QString formatarCpfCnpj(QStringView d)
{
    QString t;
    // Only the length picks the layout; the characters are not checked.
    if (d.size() == 11) {
        t.reserve(14);
        t.append(d.left(3)).append(u'.').append(d.mid(3, 3)).append(u'.').append(d.mid(6, 3)).append(u'-')
            .append(d.mid(9));
    } else if (d.size() == 14) {
        t.reserve(18);
        t.append(d.left(2)).append(u'.').append(d.mid(2, 3)).append(u'.').append(d.mid(5, 3)).append(u'/')
            .append(d.mid(8, 4)).append(u'-').append(d.mid(12));
    } else {
        t = d.toString();
    }
    return t;
}

} // namespace tavoren::documento
