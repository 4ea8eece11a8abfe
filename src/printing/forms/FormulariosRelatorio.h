#pragma once
// The invoice forms drawn as reports, the form dispatcher's layouts 39, 41 and 42 (ImpressaoFormulario.h,
// DefinirRelatorioNotas): text placed in inches on report pages (TDMImpressao::ExecutarRelatorioA4 on the maps' frame,
// printing/maps/QuadroMapa.h), per invoice its header, client, payment condition and installments, items, totals and
// the order's observation. 39 is the standard form, every invoice in two copies one below the other; 41 and 42 one
// copy of each invoice, each from a new page, in larger type and their own columns. The forms only read: the printed
// mark is the dispatcher's. See docs/printing.md.

#include "printing/maps/UnDMMapa.h"
#include "reports/ChaveNota.h"

#include <QList>
#include <QString>

namespace tavoren {

// Draws `Notas` (in their order) in the form of `Layout` (39, 41 or 42; any other draws nothing). The output is the
// report's preview: `Impressora`, the port the dispatcher settled, does not steer it. True when the output was
// produced. Database errors reach the caller.
bool ImprimirNotasRelatorio(int Layout, const QList<TChaveNota>& Notas, const QString& Impressora);

// Every text the last run drew, in drawing order (page from 1, inches from the top-left corner).
const QList<TTextoMapa>& TextosNotasRelatorio();

} // namespace tavoren
