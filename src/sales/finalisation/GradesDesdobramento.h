#pragma once
// The grids of a split of receivable installments into payment documents, as the load finalisation screen (TFormEf)
// and the counter cash desk's settlement panel (TPainelDesdobramento) both show them: the installments
// (SQLParcelasEfetivacao's columns and the panel's alike, marked in "check") and the payment documents
// (SQLDocumentosEfetivacao).

#include "framework/data/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>

namespace tavoren {

class TCodigosGrade;
class TDataSet;
class TDBGrid;
class TField;
class TGridCustomizado;

// The installments' code columns: collection type, active account and cost centre of the deepest level, each with
// its description. `AoEspaco`: space elsewhere (marking the row). Made before the grid's other helpers, whose key
// press it takes.
TCodigosGrade* CodigosParcelas(TDBGrid* Grade, std::function<void()> AoEspaco);
// The payment documents' code columns: collection type, bank, active account and cost centre of the deepest level.
TCodigosGrade* CodigosDocumentos(TDBGrid* Grade);
// A title click on an installment column searches it ("Busca de Parcelas").
TGridCustomizado* BuscaParcelas(TDBGrid* Grade);

// The installments are never added nor removed here; their amounts show as money.
void PrepararParcelas(TDataSet& Parcelas);
// While the documents' grid has the focus the installments show only the marked ones, so the current installment,
// whose data a new document takes, is always a marked one.
void MostrarMarcadasAoDigitarDocumentos(TDBGrid* Documentos, TDataSet& Parcelas);

// The documents' fields, once their data set is open: amounts shown as money, a due date before 1900 refused.
void PrepararCamposDocumentos(TDataSet& Documentos);
// A new document needs a marked installment under the cursor: otherwise "Indique o Parceiro padrão ..." and EAbort.
void ExigirParcelaMarcada(TDataSet& Parcelas);
// What a new document takes from the installment under the cursor, its status "LA" stamped `Agora`: company, issue
// date, debtor, representative, account and cost centre with their descriptions, wallet, invoice, due and
// competence dates; no discount or interest; the user's.
void PreencherDocumentoDaParcela(TDataSet& Documento, TDataSet& Parcela, const QDateTime& Agora);
// The description and document kind of the document's collection type; the kind is returned.
QString PreencherCobrancaDocumento(TDataSet& Documento);
// What the payment documents cover (value less change less credit launched plus credit used), and how many they are.
TDecimal CoberturaDocumentos(TDataSet& Documentos, int* Quantidade = nullptr);
// The debtor's credit balance less the credit the documents use; the debtor is the documents', else the current
// installment's (0 without either).
TDecimal CreditoRestanteDocumentos(TDataSet& Documentos, TDataSet& Parcelas);
// A due date left before `Hoje` is confirmed; No puts `Anterior` back (false).
bool VencimentoConfirmado(TField& Vencimento, const QDate& Hoje, const QString& Anterior);

// Closing a screen on a load: when the load still has open receivable installments in the company, as the
// database holds them now (an installment settled on the screen no longer counts), the clerk confirms; true when
// the screen may close.
bool FecharComParcelasDaCarga(int Carga, int Empresa);

} // namespace tavoren
