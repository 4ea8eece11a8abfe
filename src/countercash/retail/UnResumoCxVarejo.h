#pragma once
// The statements of the retail cash desk's summary ("Resumo"): for a period and the optional filters, the titles
// the desk made of counter invoices ("Efetivadas"), each listed once however many installments, invoices and items
// it paid; the counter invoices' installments still open ("Não Efetivadas"), each listed once, two of one invoice
// with equal value and due date too; the titles' values per collection type; and the two totals, each the sum of
// its own list's rows (a title at its value less its write-off discount plus its interest). Every value is bound.
// Reads only.

#include <QDate>
#include <QString>
#include <QVariantList>

namespace tavoren {

struct TFiltroResumoCxVarejo {
    int Empresa = 0;
    QDate Inicio, Fim;   // the titles' launch day (docdlan), the installments' account entry (cprdlan)
    int Vendedor = 0;    // the orders' rep; 0: any
    int Caixa = 0;       // the titles' desk (doc_cx_ef); 0: any
    int Funcionario = 0; // who made the title (docfunparcod) or the account entry (cprfunparcod); 0: any
};

QString SQLEfetivadasCxVarejo();
QString SQLNaoEfetivadasCxVarejo();
// One row per collection type of the titles, by type: tccod, tctdoc, tcdes, tclancx and "sum" (their docv).
QString SQLResumoCxVarejo();
QString SQLTotalEfetivadoCxVarejo();
QString SQLTotalNaoEfetivadoCxVarejo();
// The values of a statement above, by its markers.
QVariantList ValoresResumoCxVarejo(const QString& SQL, const TFiltroResumoCxVarejo& Filtro);

} // namespace tavoren
