#pragma once
// The cheque number typed into a document grid: six digits, or a CMC-7 band read by a band reader, whose bank,
// agency, account and number fill the row. Only titles whose collection type is a cheque ("CH") are checked.

#include "framework/data/DataSet.h"

#include <QString>

namespace tavoren {

// The text of the document-number cell last validated on any document grid; the check reads it.
QString UltimoNumeroDocumento();
void DefinirUltimoNumeroDocumento(const QString& Texto);

// Nothing when no number was validated or the type is not a cheque. A band (34 characters with its separators at
// 1, 10, 21 and 34) fills bank, agency, account and number; one that cannot be read empties the number. Any other
// text must be 6 digits, not all zeros: otherwise "O Número do cheque deve ter um formato de 6 dígitos - 000000."
// and the number emptied. A refusal aborts silently (EAbort) after its message.
void ValidarNumeroCheque(TField& Numero, int TipoCobranca, TField& Banco, TField& Agencia, TField& Conta);

} // namespace tavoren
