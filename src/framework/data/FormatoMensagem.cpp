/*
 * Fills a format text in one left-to-right pass, copying plain characters and replacing each
 * placeholder with its argument's text. The position of the next argument is the only state
 * carried from one placeholder to the next. The helpers turn a single value into digits, while the
 * pass itself deals with index, width and precision. A mismatch throws an internal type that
 * TentarFormatarMensagem turns into an empty result; the other two public functions build on that
 * one, the first raising ConversionError, the second giving the format back.
 */
#include "FormatoMensagem.h"

#include "ConversionError.h"
#include "FormatoNumero.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tavoren {

namespace {

// Thrown while formatting and caught in TentarFormatarMensagem; it has no detail because callers
// learn only that the format did not fit.
struct Falha {};

// The kinds taken by d, u, x and by "*". A bool or a numeric text is not among them, so "%d" with
// the string "5" is refused rather than converted.
bool inteiro(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool real(const QVariant& v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

bool texto(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QChar || v.typeId() == QMetaType::QByteArray;
}

// Digits grouped by thousands with the program's separator.
QString agrupar(const QString& digitos)
{
    QString out;
    const int n = digitos.size();
    for (int i = 0; i < n; ++i) {
        // n - i is the number of digits still to write, so "1234567" gets a separator before index
        // 1 and index 4: "1.234.567". The i > 0 test keeps "123" from starting with one.
        if (i > 0 && (n - i) % 3 == 0)
            out += SeparadorMilhar;
        out += digitos[i];
    }
    return out;
}

// A fixed text with the program's decimal separator; `milhar` groups the whole part.
QString fixo(double valor, int casas, bool milhar)
{
    QString t = QString::number(std::fabs(valor), 'f', casas);
    QString inteira = t.section(QLatin1Char('.'), 0, 0);
    const QString decimais = t.contains(QLatin1Char('.')) ? t.section(QLatin1Char('.'), 1) : QString();
    if (milhar)
        inteira = agrupar(inteira);
    QString out = inteira;
    if (!decimais.isEmpty())
        out += SeparadorDecimal + decimais;
    // The rounded text is tested, not `valor`: -0.004 with 2 places gives "0,00", which has no
    // digit from 1 to 9, so the minus is dropped.
    const bool zero = QString(out).remove(QRegularExpression(QStringLiteral("[^1-9]"))).isEmpty();
    return (valor < 0 && !zero ? QStringLiteral("-") : QString()) + out;
}

QString cientifico(double valor, int precisao)
{
    // d.dddE+ddd with `precisao` significant digits, the exponent in three digits at least.
    QString t = QString::number(valor, 'e', std::max(precisao, 1) - 1).toUpper();
    // With 1234.5 and a precision of 3, `t` is "1.23E+03" here and the result is "1,23E+003". The
    // sign after the E is kept apart so that the zero padding goes between it and the digits.
    const int e = t.indexOf(QLatin1Char('E'));
    QString mant = t.left(e), exp = t.mid(e + 1);
    const QChar sinal = exp[0];
    exp = exp.mid(1).rightJustified(3, QLatin1Char('0'));
    mant.replace(QLatin1Char('.'), SeparadorDecimal);
    return mant + QLatin1Char('E') + sinal + exp;
}

QString geral(double valor, int precisao)
{
    QString t = QString::number(valor, 'g', std::clamp(precisao, 1, 17));
    t.replace(QLatin1Char('.'), SeparadorDecimal);
    t.replace(QLatin1Char('e'), QLatin1Char('E'));
    return t;
}

QString formatar(const QString& f, const QVariantList& args)
{
    QString out;
    int proximo = 0;
    const int n = f.size();
    auto argumento = [&]() -> const QVariant& {
        if (proximo >= args.size())
            throw Falha{};
        return args[proximo++];
    };
    // Reads a width or a precision at `i` and leaves `i` after it. A "*" uses up an argument
    // before the value does: "%*.*f" with 8, 1 and 2.5 gives five blanks and "2,5".
    auto numero = [&](int& i) -> int {
        if (i < n && f[i] == QLatin1Char('*')) {
            ++i;
            const QVariant& v = argumento();
            if (!inteiro(v))
                throw Falha{};
            return v.toInt();
        }
        // -1 means that no number was written, which the callers tell apart from an explicit 0.
        int valor = -1;
        while (i < n && f[i].isDigit()) {
            valor = std::max(valor, 0) * 10 + f[i].digitValue();
            // Checked at each digit, so the multiplication by ten cannot overflow an int however
            // long the run of digits is.
            if (valor > 100000)
                throw Falha{};
            ++i;
        }
        return valor;
    };
    for (int i = 0; i < n; ++i) {
        if (f[i] != QLatin1Char('%')) {
            out += f[i];
            continue;
        }
        ++i;
        if (i >= n)
            throw Falha{};
        if (f[i] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            continue;
        }
        // An index "n:" chooses the argument of this and the following placeholders.
        int j = i;
        // Looks ahead without moving `i`, because the digits may be a width instead: "%05d" has no
        // colon, so 5 is the width and 42 is padded with three blanks, not zeros.
        while (j < n && f[j].isDigit())
            ++j;
        if (j < n && j > i && f[j] == QLatin1Char(':')) {
            // Indexes count from 0, and the following placeholders go on from there: "%1:s %s"
            // takes the second and third arguments, "%0:s %0:s" the first one twice.
            proximo = f.mid(i, j - i).toInt();
            i = j + 1;
        }
        bool esquerda = false;
        if (i < n && f[i] == QLatin1Char('-')) {
            esquerda = true;
            ++i;
        }
        const int largura = numero(i);
        int precisao = -1;
        if (i < n && f[i] == QLatin1Char('.')) {
            ++i;
            // A point with no digits after it, or a negative "*", counts as precision 0 and not as
            // the type's default.
            precisao = std::max(numero(i), 0);
        }
        if (i >= n)
            throw Falha{};
        const QChar tipo = f[i].toLower();
        QString parte;
        if (tipo == QLatin1Char('d') || tipo == QLatin1Char('u') || tipo == QLatin1Char('x')) {
            const QVariant& v = argumento();
            if (!inteiro(v))
                throw Falha{};
            const qlonglong valor = v.toLongLong();
            if (tipo == QLatin1Char('u') && valor < 0)
                throw Falha{};
            // Hexadecimal shows a negative value as its 64-bit two's complement, so -1 becomes
            // sixteen F's; decimal digits are made without the sign, which is added after the zero
            // padding.
            QString digitos = tipo == QLatin1Char('x') ? QString::number(qulonglong(valor), 16).toUpper()
                                                       : QString::number(valor < 0 ? -valor : valor);
            // Precision counts digits only: "%.3d" with -7 gives "-007".
            if (precisao > digitos.size())
                digitos = digitos.rightJustified(precisao, QLatin1Char('0'));
            parte = (valor < 0 && tipo == QLatin1Char('d') ? QStringLiteral("-") : QString()) + digitos;
        } else if (tipo == QLatin1Char('f') || tipo == QLatin1Char('n') || tipo == QLatin1Char('m')
                   || tipo == QLatin1Char('e') || tipo == QLatin1Char('g')) {
            const QVariant& v = argumento();
            if (!real(v))
                throw Falha{};
            const double valor = v.toDouble();
            if (!std::isfinite(valor))
                throw Falha{};
            if (tipo == QLatin1Char('f'))
                parte = fixo(valor, precisao < 0 ? 2 : std::min(precisao, 18), false);
            else if (tipo == QLatin1Char('n'))
                parte = fixo(valor, precisao < 0 ? 2 : std::min(precisao, 18), true);
            else if (tipo == QLatin1Char('m')) {
                const QString num = fixo(std::fabs(valor), precisao < 0 ? 2 : std::min(precisao, 18), true);
                parte = (valor < 0 ? QStringLiteral("-R$ ") : QStringLiteral("R$ ")) + num;
            } else if (tipo == QLatin1Char('e'))
                parte = cientifico(valor, precisao < 0 ? 15 : precisao);
            else
                parte = geral(valor, precisao < 0 ? 15 : precisao);
        } else if (tipo == QLatin1Char('s')) {
            const QVariant& v = argumento();
            if (!texto(v))
                throw Falha{};
            parte = v.toString();
            if (precisao >= 0)
                parte.truncate(precisao);
        } else {
            throw Falha{};
        }
        // Width only widens: a longer text is left whole, and a negative "*" width pads nothing.
        if (largura > parte.size())
            parte = esquerda ? parte.leftJustified(largura) : parte.rightJustified(largura);
        out += parte;
    }
    return out;
}

} // namespace

QString FormatarMensagem(const QString& Formato, const QVariantList& Argumentos)
{
    if (auto r = TentarFormatarMensagem(Formato, Argumentos))
        return *r;
    throw ConversionError(QStringLiteral("Formato \"%1\" inválido ou incompatível com o argumento").arg(Formato));
}

std::optional<QString> TentarFormatarMensagem(const QString& Formato, const QVariantList& Argumentos)
{
    try {
        return formatar(Formato, Argumentos);
    } catch (const Falha&) {
        return std::nullopt;
    }
}

QString FormatarMensagemOuTexto(const QString& Formato, const QVariantList& Argumentos)
{
    return TentarFormatarMensagem(Formato, Argumentos).value_or(Formato);
}

} // namespace tavoren
