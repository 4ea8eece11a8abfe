/*
 * Turns the server's column types and cell texts into the dataset's own. TipoCampoPg picks the
 * field type from the type number, TamanhoCampoPg and CasasCampoPg unpack the column's modifier,
 * and LerValorPg parses a cell according to its field type. A date or time that cannot be parsed
 * becomes an empty QVariant, while a number that cannot be parsed stays 0.
 */
#include "ValoresPg.h"

#include <QFileInfo>

#include <charconv>
#include <cstring>
#include <ctime>

namespace tavoren {

TFieldType TipoCampoPg(unsigned int oid)
{
    switch (oid) {
    case 16: return TFieldType::ftBoolean;
    case 20: return TFieldType::ftLargeint;
    case 21: return TFieldType::ftSmallint;
    case 23: return TFieldType::ftInteger;
    case 26: return TFieldType::ftLargeint; // oid
    case 700:
    case 701:
    case 1700: return TFieldType::ftFloat;
    case 1082: return TFieldType::ftDate;
    case 1083:
    case 1266: return TFieldType::ftTime;
    case 1114:
    case 1184: return TFieldType::ftDateTime;
    case 25:
    case 114:
    case 3802: return TFieldType::ftMemo;
    case 1043:
    case 19:
    case 2950: return TFieldType::ftString;
    case 1042:
    case 18: return TFieldType::ftFixedChar;
    case 17: return TFieldType::ftBlob;
    default: return TFieldType::ftUnknown;
    }
}

int TamanhoCampoPg(unsigned int oid, int modificador)
{
    // The modifier is the declared length plus 4, so varchar(50) arrives as 54 and gives 50; a
    // column declared without a length has -1 and ends at 0.
    if ((oid == 1043 || oid == 1042) && modificador >= 4)
        return modificador - 4;
    if (oid == 18)
        return 1;
    return 0;
}

int CasasCampoPg(unsigned int oid, int modificador)
{
    // numeric's modifier is ((precision << 16) | scale) + 4.
    if (oid == 1700 && modificador >= 4)
        return (modificador - 4) & 0xffff;
    return -1;
}

namespace {

// Reads n digits at p; -1 when one is not a digit.
int digitos(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

QDate lerData(const char* p, int n)
{
    // yyyy-mm-dd (years beyond 9999 have more digits)
    int i = 0;
    // The year's length sets where the rest is: 2024-03-15 gives i = 4, with dashes at 4 and 7 and
    // a length of at least 10. "infinity" has no leading digits and stops at the next test.
    while (i < n && p[i] >= '0' && p[i] <= '9')
        ++i;
    if (i < 4 || i + 6 > n || p[i] != '-' || p[i + 3] != '-')
        return {};
    if (n > i + 6 && std::memchr(p + i + 6, 'B', size_t(n - i - 6))) // " BC"
        return {};
    return QDate(digitos(p, i), digitos(p + i + 1, 2), digitos(p + i + 4, 2));
}

// Local date-times are converted with the C library, which re-reads the zone file on every conversion while TZ is
// unset. Naming the same file in TZ keeps the zone and stops the re-reads (a statement's date-times cost a stat
// each otherwise).
} // namespace

void FixarZonaLocal()
{
    // The static's initialiser runs once, however often LerValorPg calls this function. A TZ
    // already set is respected, and tzset must come after the new value for the C library to take
    // it up.
    static const bool feito = [] {
        if (!qEnvironmentVariableIsSet("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime"))) {
            qputenv("TZ", ":/etc/localtime");
            tzset();
        }
        return true;
    }();
    (void)feito;
}

namespace {

QTime lerHora(const char* p, int n)
{
    if (n < 8 || p[2] != ':' || p[5] != ':')
        return {};
    int ms = 0;
    if (n > 9 && p[8] == '.') {
        // Each digit is worth a tenth of the one before: .789 gives 700 + 80 + 9. After the third
        // digit fator is 0, so finer digits are cut, not rounded: .1239 gives 123.
        int fator = 100;
        for (int i = 9; i < n && p[i] >= '0' && p[i] <= '9'; ++i) {
            ms += (p[i] - '0') * fator;
            fator /= 10;
        }
    }
    int h = digitos(p, 2);
    if (h == 24) // 24:00:00 is a valid time of the server
        return QTime(23, 59, 59, 999);
    return QTime(h, digitos(p + 3, 2), digitos(p + 6, 2), ms);
}

} // namespace

QVariant LerValorPg(const char* p, int n, TFieldType tipo)
{
    switch (tipo) {
    case TFieldType::ftBoolean:
        return QVariant(n > 0 && p[0] == 't');
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger: {
        int v = 0;
        std::from_chars(p, p + n, v);
        return QVariant(v);
    }
    case TFieldType::ftLargeint: {
        qlonglong v = 0;
        std::from_chars(p, p + n, v);
        return QVariant(v);
    }
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency: {
        double v = 0;
        const char* inicio = p;
        // from_chars accepts a leading minus but not a plus.
        if (n > 0 && *p == '+')
            ++inicio;
        std::from_chars(inicio, p + n, v);
        return QVariant(v);
    }
    case TFieldType::ftDate: {
        const QDate d = lerData(p, n);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case TFieldType::ftTime: {
        const QTime t = lerHora(p, n);
        return t.isValid() ? QVariant(t) : QVariant();
    }
    case TFieldType::ftDateTime: {
        FixarZonaLocal();
        // Without a space the text is not a date followed by a time, as with "infinity", and the
        // value is empty.
        const char* espaco = static_cast<const char*>(std::memchr(p, ' ', size_t(n)));
        if (!espaco)
            return QVariant();
        const QDate d = lerData(p, int(espaco - p));
        const QTime t = lerHora(espaco + 1, int(p + n - espaco - 1));
        if (!d.isValid() || !t.isValid())
            return QVariant();
        return QVariant(QDateTime(d, t));
    }
    case TFieldType::ftFixedChar: {
        // The server pads char(n) with blanks up to its length; they are not part of the value.
        while (n > 0 && p[n - 1] == ' ')
            --n;
        return QVariant(QString::fromUtf8(p, n));
    }
    case TFieldType::ftBlob:
        if (n >= 2 && p[0] == '\\' && p[1] == 'x')
            return QVariant(QByteArray::fromHex(QByteArray::fromRawData(p + 2, n - 2)));
        return QVariant(QByteArray(p, n));
    default:
        return QVariant(QString::fromUtf8(p, n));
    }
}

} // namespace tavoren
