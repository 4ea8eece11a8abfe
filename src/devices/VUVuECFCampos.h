#pragma once
// The fixed-width fields most printer protocols build their commands from and cut their answers into: numbers
// in so many digits, amounts in cents, texts padded or cut, positions counted from 1, dates in "ddmmyy", and the
// shortest decimal form with the Brazilian separator some printers take their quantities in.

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cmath>

namespace tavoren::campos {

// A whole number in `Largura` digits, zero-padded on the left (the last `Largura` digits when longer).
inline QString num(qint64 Valor, int Largura)
{
    return QStringLiteral("%1").arg(Valor, Largura, 10, QLatin1Char('0')).right(Largura);
}
// An amount times 10^Casas, rounded, as a whole number.
inline qint64 escala(double Valor, int Casas = 2) { return qint64(std::llround(Valor * std::pow(10.0, Casas))); }
// An amount in cents in `Largura` digits.
inline QString centavos(double Valor, int Largura) { return num(escala(Valor), Largura); }
// Filled with blanks on the right to `Largura` and cut to it.
inline QString preenche(const QString& Texto, int Largura) { return Texto.leftJustified(Largura, u' ', true); }
// `Tamanho` characters from position `De` (from 1).
inline QString pos(const QString& Texto, int De, int Tamanho) { return Texto.mid(De - 1, Tamanho); }
// The character at position `Posicao` (from 1); a blank beyond the text.
inline QChar car(const QString& Texto, int Posicao)
{
    return Posicao >= 1 && Posicao <= Texto.size() ? Texto[Posicao - 1] : QChar(u' ');
}
// A whole number; 0 when the field is not one.
inline qint64 inteiro(const QString& Campo)
{
    bool ok = false;
    const qint64 v = Campo.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}
// A field of digits in cents as an amount; 0 when it is not a number.
inline double valor(const QString& Campo, int Casas = 2) { return double(inteiro(Campo)) / std::pow(10.0, Casas); }
// The value in its shortest decimal form with "," as the separator ("1,5", "3", "0,333").
inline QString numero(double Valor)
{
    QString s = QString::number(Valor, 'f', 9);
    while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.')))
        s.chop(1);
    if (s == u"-0")
        s = QStringLiteral("0");
    return s.replace(u'.', u',');
}
// "ddmmyy" (two-digit year of 2000 onwards) as a date; invalid when it is not one.
inline QDate data(const QString& ddmmyy)
{
    const QString d = ddmmyy.trimmed();
    if (d.size() != 6)
        return {};
    return QDate(2000 + d.mid(4, 2).toInt(), d.mid(2, 2).toInt(), d.left(2).toInt());
}
inline QString ddmmyy(const QDate& Data) { return Data.toString(QStringLiteral("ddMMyy")); }
inline QString b(int Byte) { return QString(QChar(Byte & 0xFF)); }

} // namespace tavoren::campos
