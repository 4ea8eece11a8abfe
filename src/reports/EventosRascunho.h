#pragma once
// Invoice drafts ("rascunhos"): a plain-text print of issued invoices for a matrix printer, one draft per row of a
// selection, in the draft layout the logged-in company chose (conf.conflayrascunho). The selection is the caller's
// SQL text with its values as bound parameters (":0", ":1" ...); its rows name the invoice by nfnum, nfserie,
// nfparcod and nfempparcod, and its values under either family's name (nfdtemi or nfdemi, nfvl or nfvc ...).
// The port is one the printer dialog gave: "<Arquivo>" writes "Rascunho.txt" on the desktop and opens it in the
// text editor, any other port goes through the text print (ImprimirTextoPorta, which takes listed ports only).
// Printing a draft reads the database only. User-interface thread.

#include <QString>
#include <QVariant>

#include <functional>

namespace tavoren {

class TQuery;
class TImpressaoTexto;

// One pass of a draft layout: a draft per row of the selection, from its first, into `Saida` (its start codes
// first, on a printer), the copy's variant when `Copia`; `AoRascunho` called as each draft starts. Returns the
// drafts written.
using TPassagemRascunho = std::function<int(TQuery& Selecao, TImpressaoTexto& Saida, bool Copia,
                                            const std::function<void()>& AoRascunho)>;

// The frame every draft layout runs on: the selection opened with its values; a pass to `Porta`; with
// `SegundaVia`, a second pass to the company's printer of service "AU" when one is set (through the text print's
// listed ports; "<Arquivo>" goes on in the one desktop file, opened once at the end); one count of both passes
// ("Foi impresso um rascunho." / "Foram impressos n rascunhos.") with `MostrarContagem`; the wait window counting
// the drafts ("Rascunho i de n"). What a port refuses is thrown.
void ImprimirRascunhos(const TPassagemRascunho& Passagem, const QString& Selecao, const QVariant& Parametros,
                       const QString& Porta, bool MostrarContagem, bool SegundaVia);

// Money as the prints write it: "1.234,56".
QString ValorImpressao(double Valor);

// The draft print other subsystems call: reads conflayrascunho of the logged-in company and runs that layout with
// the arguments unchanged. 0 and values outside the layouts print nothing and say nothing; a layout the program
// does not have yet says so (information) and prints nothing. `Quinto` is handed on and read by no layout.
void ImprimirRascunhoNota(const QString& Selecao, const QVariant& Parametros, const QString& Porta,
                          bool MostrarContagem, bool SegundaVia, bool Quinto = false);

// Layout 1 ("lay0001"): condensed half-height drafts, 44 lines a page, nine items a page (ten when there are ten),
// the receivable installments and the totals; with `SegundaVia` the drafts again, without installments and
// prices, titled "AUTORIZACAO DE RECEBIMENTO DE MERCADORIA", on the company's printer of service "AU" when one is
// set. `MostrarContagem`: "Foi impresso um rascunho." / "Foram impressos n rascunhos." at the end.
void ImprimirRascunhoLay0001(const QString& Selecao, const QVariant& Parametros, const QString& Porta,
                             bool MostrarContagem, bool SegundaVia);

} // namespace tavoren
