#pragma once
// Where the public lookup services live. Only the request paths are the program's; the servers are settings of
// the workstation (QSettings "Tavoren"/"Tavoren", group "ServicosConsulta", see docs/lookups.md), each a base
// address "http(s)://host[:port][/prefix]" with a default.

#include "platform/ClienteHTTP.h"

#include <QString>

namespace tavoren {

struct TServicosConsulta {
    QString EnderecoCEP;      // postal codes answered in XML: <base>/ws/<cep>/xml/
    QString EnderecoCEPTexto; // postal codes answered as a query string: <base>/web_cep.php?cep=...
    QString EnderecoCNPJ;     // company registry answered in JSON: <base>/v1/cnpj/<cnpj>
    TOpcoesHTTP Http;
};

// The settings, with the defaults for what is not set.
TServicosConsulta ServicosConsulta();

// The base address (trailing '/' dropped) followed by the path.
QString MontarURLServico(const QString& base, const QString& caminho);

} // namespace tavoren
