#pragma once
// What the condensed forms of layouts 35, 37, 31 and 40 print alike: 37's installment entry (the one of 31 and 40
// too), the page mark "01/02" and the vehicle and order values 37's preparation gives 31 and 40.

#include "FormularioTexto.h"

namespace tavoren {

// "01/02": the form and the forms of the invoice.
QString MarcaFolhasCondensada(const TNotaFormulario& Nota);
// The installment at the query's row: " |0012-1 BO 02/04/2026 1.000,00" right-aligned in 30, cut from the left.
QString ParcelaCondensada(TQuery& Parcelas);
// The first `Maximo` installments (the query left at its first row), one entry after another.
QString ParcelasCondensadas(const TNotaFormulario& Nota, int Maximo);
// The exit mark of 31 and 40: an exit operation (opnfnat 'S'), and any other.
bool SaidaCondensada(const TNotaFormulario& Nota);
bool SemSaidaCondensada(const TNotaFormulario& Nota);
// A number of the invoice list, a client or carrier column, the order statement's value as text.
QString CampoNotaCondensada(const TNotaFormulario& Nota, const char* Coluna, const char* Mascara);
// The client's document, trade name and code of the stub ("11.222.333/0001-81 - MERCADO - 50").
QString StubClienteCondensada(const TNotaFormulario& Nota);

} // namespace tavoren

namespace tavoren {

// Layout 37's rules for its sisters: layout 35's run in condensed elite on forms of `Linhas` lines (no bytes
// opening the forms), the observation after the company's message at 146, the order with its payment plan.
TRegrasFormulario RegrasCondensadaElite(int Layout, int Linhas);
// Per invoice: "veiplaca" and "veiufplaca" of the invoice's vehicle.
void PrepararVeiculoCondensada(TNotaFormulario& Nota);

} // namespace tavoren
