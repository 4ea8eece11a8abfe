#pragma once
// The list page the party registers of drivers and checkers share: its export to the desktop and its print through
// the report project "RelMotSintetico.RAV" (the count as "Qtde").

#include <QString>

namespace tavoren {

class TQuery;

// The list exported (the export dialog) to the desktop file `Nome` + the server's date and time "dd-mm-yyyy hhmmss";
// nothing without a list.
void ExportarRelacaoParceiros(TQuery& Relacao, const QString& Nome);
// "Nao há o que ser Impresso" (warning) for an empty list; otherwise the project over the list.
void ImprimirRelacaoParceiros(TQuery& Relacao);

} // namespace tavoren
