#pragma once
// The CMC-7 line printed in magnetic ink at the foot of a Brazilian cheque: 34 characters, three fields of digits
// between separators, each field guarded by a modulo-10 check digit. See docs/documents.md.
//
//   pos 1     '<' (or '.')           pos 2-4   bank        pos 5-8   agency      pos 9   check of field 2
//   pos 10    '<' (or '.')           pos 11-13 clearing    pos 14-19 cheque no.  pos 20  kind of cheque
//   pos 21    '>' (or '.')           pos 22    check of field 1 (bank + agency)
//   pos 23-32 account                pos 33    check of the account            pos 34  ':' ('.', '<', '?', 'C')

#include <QStringView>

namespace tavoren::cmc7 {

// The separators in place (the characters above, as readers write them) and every other character a digit.
bool formatoValido(QStringView linha);

// formatoValido and the three check digits fit.
bool linhaValida(QStringView linha);

// The modulo-10 digit of a field: weights 2, 1, 2 ... from the rightmost digit, the digits of each product
// added, the digit completes the sum to the next ten. -1 when the text holds a non-digit.
int digitoModulo10(QStringView digitos);

} // namespace tavoren::cmc7
