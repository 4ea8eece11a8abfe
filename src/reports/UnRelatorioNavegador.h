#pragma once
// Reports rendered by the report server: a report name and its parameter text ("NAME=value&...", each value
// already percent-encoded, MontarParametroURL) become the report's address on the logged-in company's report server
// (conf_jasper_*, the configuration screen's "Relatórios Jasper", through TRelatorioWebBrowser) followed by the
// pairs, which the report window TFormNavegador fetches and shows (UnFormNavegador.h). User-interface thread.

#include <QString>

namespace tavoren {

// Opens the report in a new TFormNavegador. Never throws: a company without the server's address, or one that
// makes no address, is a warning saying so and nothing is opened. True when the address was handed to the window.
bool AbrirRelatorioNavegador(const QString& Relatorio, const QString& Parametros);

} // namespace tavoren
