/*
 * Passes three checks of Brazilian identifiers on to the functions of documento and inscricao,
 * adding no rule here.
 */
#include "DFeDocumentos.h"

#include "DocumentoFiscal.h"
#include "InscricaoEstadual.h"

namespace tavoren::dfe {

bool ValidarCNPJ(const QString& texto) { return documento::cnpjValido(texto); }
bool ValidarCPF(const QString& texto) { return documento::cpfValido(texto); }
bool ValidarIE(const QString& ie, const QString& uf) { return inscricao::inscricaoEstadualValida(ie, uf); }

} // namespace tavoren::dfe
