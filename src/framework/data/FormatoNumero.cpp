/*
 * Writes doubles through masks or in general form, and reads them back from text. Both writers
 * start from detail::Decompor, which gives decimal digits with an exponent, so masks work on
 * digits and not on binary fractions. FormatFloat splits the mask into sections, picks one by
 * sign, measures its placeholders, rounds the digits to its decimals and then emits it; rounding
 * can turn the value into zero, so the section may be picked again. TextoDinheiro parses its text
 * with Qt, as it takes forms TryStrToFloat refuses.
 */
#include "FormatoNumero.h"

#include "DigitosDecimais.h"

#include <charconv>
#include <climits>

namespace tavoren {

using detail::DigitosDecimais;

namespace {

bool EhAspas(QChar c) { return c == u'"' || c == u'\''; }

// Index just past the closing quote of the literal opened at `i` (or the end when it is never closed).
qsizetype FimLiteral(QStringView s, qsizetype i)
{
    const QChar aspa = s[i];
    for (++i; i < s.size(); ++i)
        if (s[i] == aspa)
            return i + 1;
    return s.size();
}

// Splits the mask into at most three sections at ';' outside literals; returns how many there are.
int DividirSecoes(QStringView mascara, QStringView secoes[3])
{
    // "0;(0);-" gives "0", "(0)" and "-". A ';' at the very end still yields an empty section,
    // which FormatFloat passes over for negatives and zeros.
    int n = 0;
    qsizetype ini = 0;
    qsizetype i = 0;
    while (i < mascara.size()) {
        const QChar c = mascara[i];
        if (EhAspas(c)) {
            i = FimLiteral(mascara, i);
            continue;
        }
        if (c == u';') {
            secoes[n++] = mascara.sliced(ini, i - ini);
            ini = i + 1;
            if (n == 2) {
                // The third section runs to the next ';' or the end; anything after that is ignored.
                qsizetype j = ini;
                while (j < mascara.size() && mascara[j] != u';')
                    j = EhAspas(mascara[j]) ? FimLiteral(mascara, j) : j + 1;
                secoes[n++] = mascara.sliced(ini, qMin(j, mascara.size()) - ini);
                return n;
            }
        }
        ++i;
    }
    secoes[n++] = mascara.sliced(ini);
    return n;
}

// The measures of one section, taken before anything is written, because the first placeholder
// must already know how many digits come before it. "#,##0.00" gives digitos 6, indiceDecimal 4,
// primeiroZero 3, ultimoZero 6 and milhar true.
struct InfoSecao {
    int digitos = 0;           // '0' and '#' placeholders
    int indiceDecimal = -1;    // placeholders before the decimal point
    int primeiroZero = INT_MAX; // placeholder index of the first '0'
    int ultimoZero = 0;         // placeholder count up to and including the last '0'
    bool milhar = false;
};

InfoSecao Examinar(QStringView s)
{
    InfoSecao info;
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (EhAspas(c)) {
            i = FimLiteral(s, i);
            continue;
        }
        switch (c.unicode()) {
        case u'#':
            ++info.digitos;
            break;
        case u'0':
            // True only for the first '0', since `digitos` never goes down.
            if (info.digitos < info.primeiroZero)
                info.primeiroZero = info.digitos;
            ++info.digitos;
            info.ultimoZero = info.digitos;
            break;
        case u'.':
            if (info.indiceDecimal < 0)
                info.indiceDecimal = info.digitos;
            break;
        case u',':
            info.milhar = true;
            break;
        default:
            break;
        }
        ++i;
    }
    // Without a point all the placeholders belong to the whole part, so the value is rounded to
    // units.
    if (info.indiceDecimal < 0)
        info.indiceDecimal = info.digitos;
    return info;
}

// Writes one section. For "#,##0.00" and 1234.5 (digits 12345, exp 4), intLen is 4 and decLen 2,
// giving "1.234,50"; for 0.5 intLen is 1, so the three '#' write nothing and the result is "0,50".
// `v` must already be rounded to the section's decimals, or digits beyond the last placeholder are
// lost.
void Emitir(QString& out, QStringView s, const InfoSecao& info, const DigitosDecimais& v, bool sinal,
            QChar sepDecimal, QChar sepMilhar)
{
    const int intValor = v.n > 0 && v.exp > 0 ? v.exp : 0;
    // Everything from the first '0' to the point is forced, '#' included: "00000000" forces eight
    // digits, so 42 becomes "00000042".
    const int intForcado = info.primeiroZero < info.indiceDecimal ? info.indiceDecimal - info.primeiroZero : 0;
    const int intLen = qMax(intValor, intForcado);
    const int decForcado = qMax(0, info.ultimoZero - info.indiceDecimal);
    const int decSignif = v.n > 0 ? qMax(0, v.n - v.exp) : 0;
    const int decLen = qMax(decForcado, decSignif);

    // Digit at power of ten `pot` (0 units, -1 tenths ...).
    auto digito = [&](int pot) -> QChar {
        // The first digit stands at power exp - 1; powers outside the stored digits read as '0',
        // which supplies both leading and trailing zeros.
        const int i = v.exp - 1 - pot;
        return i >= 0 && i < v.n ? QChar(QLatin1Char(v.d[i])) : QChar(u'0');
    };
    auto inteiro = [&](int pot) {
        out += digito(pot);
        // The separator follows the digits at powers 3, 6 and so on; power 0 is left out because 0
        // % 3 is also 0.
        if (info.milhar && pot > 0 && pot % 3 == 0)
            out += sepMilhar;
    };

    if (sinal)
        out += u'-';
    int ph = 0;
    bool pontoVisto = false;
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (EhAspas(c)) {
            const qsizetype fim = FimLiteral(s, i);
            // An unclosed literal is copied up to the end, a closed one without its last quote. A
            // lone quote at the end counts as closed and gives an empty range, which the next test
            // skips.
            const qsizetype fimTexto = fim < s.size() || s[fim - 1] == c ? fim - 1 : fim;
            if (fimTexto > i + 1)
                out += s.sliced(i + 1, fimTexto - i - 1);
            i = fim;
            continue;
        }
        switch (c.unicode()) {
        case u'#':
        case u'0':
            if (ph < info.indiceDecimal) {
                const int pot = info.indiceDecimal - 1 - ph;
                // The first placeholder also writes the digits that the mask has no room for:
                // "00-00" with 12345 gives "123-45".
                if (ph == 0)
                    for (int p = intLen - 1; p > pot; --p)
                        inteiro(p);
                if (pot < intLen)
                    inteiro(pot);
            } else {
                const int j = ph - info.indiceDecimal;
                if (j < decLen)
                    out += digito(-(j + 1));
            }
            ++ph;
            break;
        case u'.':
            if (!pontoVisto) {
                pontoVisto = true;
                // No placeholder before the point: the whole part still has to be written somewhere.
                if (info.indiceDecimal == 0)
                    for (int p = intLen - 1; p >= 0; --p)
                        inteiro(p);
                // The separator appears only if a decimal follows, so "0.##" writes 2 as "2" and
                // 2.5 as "2,5".
                if (decLen > 0)
                    out += sepDecimal;
            }
            break;
        case u',':
            break;
        default:
            out += c;
            break;
        }
        ++i;
    }
}

} // namespace

QString FormatFloat(const QString& mascara, double valor)
{
    return FormatFloat(mascara, valor, SeparadorDecimal, SeparadorMilhar);
}

QString FormatFloat(const QString& mascaraTexto, double valor, QChar separadorDecimal, QChar separadorMilhar)
{
    const QStringView mascara(mascaraTexto);
    const DigitosDecimais bruto = detail::Decompor(valor);
    // Not-a-number and infinities have no digits to place, so they ignore the mask.
    if (bruto.especial)
        return !bruto.infinito ? QStringLiteral("NAN") : bruto.negativo ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (mascara.isEmpty())
        return FloatToStr(valor);

    QStringView secoes[3];
    const int nSecoes = DividirSecoes(mascara, secoes);
    // A missing or empty third section sends zeros to the first one.
    auto secaoZero = [&] { return nSecoes >= 3 && !secoes[2].isEmpty() ? 2 : 0; };

    int sec = 0;
    if (bruto.n == 0)
        sec = secaoZero();
    else if (bruto.negativo && nSecoes >= 2 && !secoes[1].isEmpty())
        sec = 1;

    InfoSecao info = Examinar(secoes[sec]);
    DigitosDecimais v = bruto;
    // The section has to be chosen before rounding, since its placeholders set the number of
    // decimals. With "0.00;(0.00);-", -0.001 starts in the second section, rounds to zero and ends
    // in the third as "-".
    detail::Arredondar(v, info.digitos - info.indiceDecimal);
    if (v.n == 0 && bruto.n != 0) {
        // Rounded away to nothing: it is written as a zero, never as "-0".
        const int secZ = secaoZero();
        if (secZ != sec) {
            sec = secZ;
            info = Examinar(secoes[sec]);
        }
    }
    // Only the first section can be empty here, as the others are chosen only when they have text:
    // ";(0)" writes 2.5 as "2,5".
    if (secoes[sec].isEmpty())
        return FloatToStr(valor);

    QString out;
    out.reserve(secoes[sec].size() + 24);
    // The minus is added only in the first section; a negative section brings its own marks, so -5
    // is "-5" with "0" and "(5)" with "0;(0)".
    Emitir(out, secoes[sec], info, v, sec == 0 && v.n != 0 && v.negativo, separadorDecimal, separadorMilhar);
    return out;
}

QString FloatToStr(double valor)
{
    const DigitosDecimais v = detail::Decompor(valor);
    if (v.especial)
        return !v.infinito ? QStringLiteral("NAN") : v.negativo ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (v.n == 0)
        return QStringLiteral("0");
    QString out;
    out.reserve(v.n + 8);
    if (v.negativo)
        out += u'-';
    // exp is one more than the power of the first digit, so 1E14 is written out in full and 1E15
    // is not; at the small end 0,00001 is written out and 1E-6 is not.
    if (v.exp > 15 || v.exp < -4) {
        out += QLatin1Char(v.d[0]);
        if (v.n > 1) {
            out += SeparadorDecimal;
            out += QLatin1StringView(v.d + 1, v.n - 1);
        }
        out += u'E';
        out += QString::number(v.exp - 1);
    } else if (v.exp <= 0) {
        out += u'0';
        out += SeparadorDecimal;
        // With exp -1 and the digit 5 this adds one zero: "0,05".
        out += QString(-v.exp, u'0');
        out += QLatin1StringView(v.d, v.n);
    } else {
        out += QLatin1StringView(v.d, qMin(v.n, v.exp));
        if (v.n < v.exp)
            out += QString(v.exp - v.n, u'0');
        else if (v.n > v.exp) {
            out += SeparadorDecimal;
            out += QLatin1StringView(v.d + v.exp, v.n - v.exp);
        }
    }
    return out;
}

bool TryStrToFloat(QStringView texto, double& valor)
{
    texto = texto.trimmed();
    // Each character adds at most one byte to `buf`, so the limit of 64 is what keeps the writes
    // inside its 72.
    if (texto.isEmpty() || texto.size() > 64)
        return false;
    // Check the shape first: from_chars alone would also take "inf", "nan" and hexadecimal forms.
    char buf[72];
    int n = 0;
    qsizetype i = 0;
    // A leading '+' is accepted but not copied, because from_chars does not take one.
    if (texto[i] == u'-' || texto[i] == u'+') {
        if (texto[i] == u'-')
            buf[n++] = '-';
        ++i;
    }
    int digitos = 0;
    while (i < texto.size() && texto[i].isDigit() && texto[i].unicode() < 128) {
        buf[n++] = char(texto[i].unicode());
        ++digitos;
        ++i;
    }
    if (i < texto.size() && texto[i] == SeparadorDecimal) {
        buf[n++] = '.';
        ++i;
        while (i < texto.size() && texto[i].unicode() >= '0' && texto[i].unicode() <= '9') {
            buf[n++] = char(texto[i].unicode());
            ++digitos;
            ++i;
        }
    }
    // ",5" and "5," both pass, while a lone sign or comma does not.
    if (digitos == 0)
        return false;
    if (i < texto.size() && (texto[i] == u'E' || texto[i] == u'e')) {
        buf[n++] = 'e';
        ++i;
        if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+'))
            buf[n++] = char(texto[i++].unicode());
        int expDigitos = 0;
        while (i < texto.size() && texto[i].unicode() >= '0' && texto[i].unicode() <= '9') {
            buf[n++] = char(texto[i].unicode());
            ++expDigitos;
            ++i;
        }
        if (expDigitos == 0)
            return false;
    }
    // Whatever is left over refuses the text, so "1.234,5" fails at its point.
    if (i != texto.size())
        return false;
    double v = 0;
    const auto res = std::from_chars(buf, buf + n, v);
    // A number outside the range of a double, such as "1E999", is refused here, before `valor` is
    // touched.
    if (res.ec != std::errc() || res.ptr != buf + n)
        return false;
    valor = v;
    return true;
}

double StrToFloatDef(QStringView texto, double padrao)
{
    double v = padrao;
    return TryStrToFloat(texto, v) ? v : padrao;
}

QString TextoDinheiro(const QString& texto, int casas, int ate)
{
    QString t = texto.trimmed();
    // The comma decides how points are read: "1.234,5" becomes 1234.5 and then "1.234,50", while
    // "1.234" has no comma, so its point is decimal and the result is "1,23".
    if (t.contains(u',')) { // the Brazilian form: its points are thousands
        t.remove(u'.');
        t.replace(u',', u'.');
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || t.isEmpty())
        return texto;
    return FormatFloat(FormatoDinheiro(casas, ate), v);
}

} // namespace tavoren
