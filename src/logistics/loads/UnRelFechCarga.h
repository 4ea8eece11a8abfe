#pragma once
// The load closing report ("Romaneio de entrega"): per load and, within it, per client locality, every invoice of the
// company on the load with its receivable installments, its order's payment plan and its representative, with a
// total per locality and per load. Drawn on A4 landscape pages (the print module's PDF of texts, TPdfTexto, previewed
// by the viewer), positions in centimetres from the paper's corner. Each load starts on a page of its own under its header
// and ends with its own totals; a page that fills up closes with a rule and the next one repeats the load's header.
// Everything is read up front in a few statements, whatever the number of invoices. See docs/loads.md.

#include <QList>
#include <QString>

namespace tavoren {

struct TResultadoFechamento {
    int Notas = 0;   // invoices printed; 0: nothing was drawn
    int Paginas = 0;
    QString Pdf;
};

// The invoices of `Cargas` (load codes) of the company `Empresa`, not cancelled, by load, delivery order, locality,
// client and number.
QString SQLNotasFechamento();

// Reads and draws the report of the loads; nothing is drawn when they hold no invoice of the company.
TResultadoFechamento ImprimirFechamentoCarga(const QList<int>& Cargas, int Empresa);

} // namespace tavoren
