#pragma once
// The invoice guards the sales, counter, invoicing, cancellation, transport-document and goods-entry code share:
// whether an operation issues an NF-e, whether an invoice may still be altered, whether its return credit is still
// free, whether an NF-e is inside its cancellation window and whether an invoice is active. None keeps state; a
// refusal is a false result with its warning already shown.

#include <QDateTime>
#include <QString>
#include <QVariantList>

namespace tavoren {

// OperacaoEmiteNFe for the operation of that code under the logged-in company.
bool OperacaoEmiteNFePorCodigo(int Operacao);

// An invoice whose operation issues an NF-e may be altered only while no protocol of the tax authority is stored:
// the first of authorisation, cancellation, inutilisation and denial refuses with its warning.
bool ValidarAlteracaoNota(int CodigoNota);
// The same refusal's text without showing it ('' when the invoice may be altered): for a save that asks again inside
// its transaction, once the invoice's rows are locked, and shows it after the rollback.
QString RecusaAlteracaoNota(int CodigoNota);

// The invoice's unused return credit (nfvlcreddevol) covers `Valor`; otherwise the warning naming both.
bool ValidarCreditoDevolucaoDisponivel(int CodigoNota, double Valor);

// True while the authorisation is at most 24 hours old by the server's clock (exactly 24 is still inside);
// `Limite` and `Decorridas` receive the limit and the hours elapsed.
bool DentroDoPrazoCancelamentoNFe(int& Limite, double& Decorridas, const QDateTime& Autorizacao);

// The invoice of that number, series, party and company is not deleted ("EX"); one not found reads as active
// (its status is empty), as the callers look for deleted ones.
bool NotaFiscalAtiva(int Numero, const QString& Serie, int Parceiro, int Empresa);

} // namespace tavoren
