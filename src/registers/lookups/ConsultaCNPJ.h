#pragma once
// The registration data of a company by its CNPJ, from the company-registry service that answers in JSON.

#include "ServicosConsulta.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace tavoren {

// The reply members the program reads, in the order of the consultation dialog.
const QStringList& CamposConsultaCNPJ();

// GET <base>/v1/cnpj/<14 digits>: each member of CamposConsultaCNPJ() with its text ('' when missing or not a
// string). Throws EConsultaServico ("Informe o CNPJ.", "O CNPJ deve ser composto por 14 dígitos." before any
// request; the service's own error message; an unreadable answer) or the transport's EErroHTTP.
QHash<QString, QString> ConsultarCNPJ(const QString& cnpj, const TServicosConsulta& servicos);

} // namespace tavoren
