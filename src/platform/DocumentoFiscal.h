#pragma once
// Check digits of the Brazilian federal tax numbers: CPF (persons, 11 digits) and CNPJ (companies, 14 digits).
// Pure rules over digit texts, shared by the screens' routines and the fiscal-document library. See
// docs/documents.md.

#include <QString>
#include <QStringView>

namespace tavoren::documento {

// True when the text is exactly 11 (CPF) or 14 (CNPJ) decimal digits whose last two are the modulo-11 check
// digits of the rest. Any other character, blank or punctuation included, makes the number invalid: callers
// strip the punctuation first. Numbers of one repeated digit pass when their check digits fit (11111111111).
bool cpfValido(QStringView digitos);
bool cnpjValido(QStringView digitos);

// The two check digits (as text) of the first 9 digits of a CPF / the first 12 of a CNPJ; '' when the text is not
// exactly that many digits.
QString digitosVerificadoresCpf(QStringView noveDigitos);
QString digitosVerificadoresCnpj(QStringView dozeDigitos);

// CPF 52998224725 -> "529.982.247-25"; CNPJ 11222333000181 -> "11.222.333/0001-81". Other lengths are returned
// as they are.
QString formatarCpfCnpj(QStringView digitos);

} // namespace tavoren::documento
