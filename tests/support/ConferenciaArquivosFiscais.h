#pragma once
// Checkers of the two fiscal files a company hands to the tax authority, written from the files' record rules and
// never from their writers: the fiscal tests and the scenarios read every file they make through them. Each returns
// what it found wrong, one text per fault; an empty list means the file holds.

#include <QByteArray>
#include <QStringList>

namespace tavoren::test {

// The Sintegra file: CR LF after every line, 126 characters each, every field of its record type of its kind and
// width, records 10 and 11 first, the types in order, one record 90 last whose counts are the lines of each type;
// every product code of records 54, 60D, 60I and 74 has exactly one record 75 and every record 75 a product of
// theirs; a record 50 with a base and a rate carries its ICMS.
QStringList ConferirSintegra(const QByteArray& arquivo);

// The electronic fiscal book: every line framed by "|", the fields of each register, money with two decimals and
// dates as ddmmyyyy where the registers have them, blocks in order each opened and closed, x990, 9900, 9990 and 9999
// recounted, each E020 the sum of its E025 lines and each E310 the sum of the E025 lines of its CFOP. `tare` for the
// variant whose C020 and C300 carry the additional fields.
QStringList ConferirLivroEletronico(const QByteArray& arquivo, bool tare = false);

// The adapted fiscal book for the Dexion accounting system: the same rules with its registers (the adapted codes
// REG2 to REG5 in their blocks, four-decimal unit values and quantities), and each E310 and the ICMS and ST of E360
// recounted from block C's items and their REG3 lines.
QStringList ConferirLivroDexion(const QByteArray& arquivo);

} // namespace tavoren::test
