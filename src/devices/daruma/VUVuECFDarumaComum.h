#pragma once
// What the three files of the Daruma driver share: the control bytes and the fixed-width fields of its commands.

#include <QChar>
#include <QString>

#include <cmath>

namespace tavoren::daruma {

inline const QChar NUL(0), CR(13), LF(10), ESC(27), FS(28), GS(29), FF(255);

// The character at `i` (from 0); NUL beyond the text.
inline QChar em(const QString& Texto, qsizetype i) { return i >= 0 && i < Texto.size() ? Texto[i] : QChar(); }
inline QString b(int Byte) { return QString(QChar(Byte & 0xFF)); }
// A whole number in `Largura` digits, zero-padded on the left.
inline QString num(qint64 Valor, int Largura) { return QStringLiteral("%1").arg(Valor, Largura, 10, QLatin1Char('0')); }
inline qint64 centavos(double Valor) { return qint64(std::llround(Valor * 100)); }
// Cut to `Largura` characters.
inline QString corta(const QString& Texto, int Largura) { return Texto.left(Largura); }
// Filled with blanks on the right to `Largura` (and cut to it).
inline QString preenche(const QString& Texto, int Largura) { return Texto.leftJustified(Largura, u' ', true); }
// Positions `De` to `Ate` counted from 1.
inline QString pos(const QString& Texto, int De, int Ate) { return Texto.mid(De - 1, Ate - De + 1); }
// A money field in cents: 0 when it is not a number.
inline double valor(const QString& Campo)
{
    bool ok = false;
    const qint64 v = Campo.trimmed().toLongLong(&ok);
    return ok ? std::round(double(v)) / 100.0 : 0.0;
}
inline int inteiro(const QString& Campo)
{
    bool ok = false;
    const int v = Campo.trimmed().toInt(&ok);
    return ok ? v : 0;
}
// One hexadecimal digit at position `Posicao` (from 1); -1 when it is not one.
inline int hexa(const QString& Texto, int Posicao)
{
    bool ok = false;
    const int v = Texto.mid(Posicao - 1, 1).toInt(&ok, 16);
    return ok && Texto.size() >= Posicao ? v : -1;
}

} // namespace tavoren::daruma
