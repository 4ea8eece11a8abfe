#include "DFeDocumentos.h"

#include "platform/DocumentoFiscal.h"
#include "platform/InscricaoEstadual.h"

namespace tavoren::dfe {

namespace {
// A number of zeros passes the check-digit rule, but in a fiscal document it only stands for a number left empty
// (the generator zero-fills a required empty CNPJ), which the authority refuses.
bool SoZeros(const QString& texto)
{
    for (QChar c : texto)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}
} // namespace

bool ValidarCNPJ(const QString& texto) { return !SoZeros(texto) && documento::cnpjValido(texto); }
bool ValidarCPF(const QString& texto) { return !SoZeros(texto) && documento::cpfValido(texto); }
bool ValidarIE(const QString& ie, const QString& uf) { return inscricao::inscricaoEstadualValida(ie, uf); }

} // namespace tavoren::dfe
