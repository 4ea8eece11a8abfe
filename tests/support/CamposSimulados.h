#pragma once
// The fixed-width fields the simulated printers write their answers with: numbers in so many digits, amounts in
// cents, texts padded or cut, a value put at a position of an answer.

#include <QByteArray>
#include <QString>

#include <cmath>

namespace tavoren::test::campos {

// A whole number in `Digitos` digits, zero-padded (cut to them when longer).
inline QByteArray num(qint64 n, int Digitos) { return QByteArray::number(n).rightJustified(Digitos, '0', true); }
inline QByteArray cent(double v, int Digitos) { return num(std::llround(v * 100), Digitos); }
inline QByteArray txt(const QString& t, int Tamanho) { return t.toLatin1().leftJustified(Tamanho, ' ', true); }
// `Valor` written over `r` from position `Pos` (from 1), the text growing with blanks when shorter.
inline void por(QByteArray& r, int Pos, const QByteArray& Valor)
{
    if (r.size() < Pos - 1 + Valor.size())
        r = r.leftJustified(Pos - 1 + Valor.size(), ' ');
    r.replace(Pos - 1, Valor.size(), Valor);
}

} // namespace tavoren::test::campos
