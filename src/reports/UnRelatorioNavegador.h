#pragma once
// Reports rendered by the report server: a report name and its parameter text ("NAME=value&...", each value
// already percent-encoded, MontarParametroURL) become the address "<server>/<report>?<parameters>", which the
// report window TFormNavegador fetches and shows (UnFormNavegador.h). The server is the workstation's setting "ServidorRelatorios"
// (QSettings "Tavoren"/"Tavoren"), such as "http://relatorios:8080/jasper". User-interface thread.

#include <QString>
#include <QUrl>

namespace tavoren {

// The report's address on `Servidor`; an empty URL when the server is not an http(s) address.
QUrl MontarEnderecoRelatorio(const QString& Servidor, const QString& Relatorio, const QString& Parametros);

// Opens the report in a new TFormNavegador. Never throws: no server set, or one that makes no address, is a
// warning saying so and nothing is opened. True when the address was handed to the browser.
bool AbrirRelatorioNavegador(const QString& Relatorio, const QString& Parametros);

} // namespace tavoren
