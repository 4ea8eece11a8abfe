#pragma once
// Yes/no flags written to the database as one letter.

#include <QString>

namespace tavoren {

// "S" for true, "N" for false.
QString ConverterBooleanoSN(bool valor);

} // namespace tavoren
