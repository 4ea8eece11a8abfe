#pragma once
// Invoice drafts ("rascunhos"): a plain-text print of issued invoices for a matrix printer, one draft per row of a
// selection. Other subsystems hand over the invoices' keys and get the draft layout the logged-in company chose
// (conf.conflayrascunho); the print manager hands its layout a selection of its own. A layout's selection is SQL
// text with its values as bound parameters (":0", ":1" ...); its rows name the invoice by nfnum, nfserie, nfparcod
// and nfempparcod, and carry nf's columns under both names of each twin (nfdtemi and nfdemi, nfvl and nfvc ...).
// The port is one the printer dialog gave: "<Arquivo>" writes "Rascunho.txt" on the desktop and opens it in the
// text editor, any other port goes through the text print (ImprimirTextoPorta, which takes listed ports only).
// Printing a draft reads the database only. User-interface thread.

#include "reports/ChaveNota.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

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

// The drafts' selection over `Condicao` (a condition on nf, opnf and pv): one row per invoice not excluded
// ('EX'), with opnfnat, opnfdes, every column of nf (both names of each twin, nfppcod), the aliases p_carcod,
// p_nfcod, p_pvcod and p_sta (2 for an operation of status "GC" or "C", else 1), and the order's pvnomecliente
// and pvecfcpf; the derived table is named t.
QString SQLSelecaoRascunho(const QString& Condicao);

// The party and client row of an invoice's party (:0): a client with its delivery address, a party that is not a
// client with its own address and locality 0 (cliparcod, pardes, parcnpjcpf, parierg, parfan, cliruaent, clibaient,
// clicepent, mundes, clifoneent, munufsigla, clicontricms, cliloccod, clihoraent, sabado); with the delivery number
// (clinroent) when `ComNumero`.
QString SQLClienteRascunho(bool ComNumero);

// Who restocks a party's shelves, as drafts and forms print it: "RESP. ABAST.: CLIENTE ", "RESP. ABAST.: ENTREGADOR "
// or "RESP. ABAST.: " with the employee's code and name.
QString LinhaAbastecimento(int Parceiro);

// The selection of the invoices of `Notas`, by load, party and number; `Valores` gets its bound values.
QString SelecaoRascunhoNotas(const QList<TChaveNota>& Notas, QVariantList& Valores);

// The draft print other subsystems call: reads conflayrascunho of the logged-in company and runs that layout (1
// layout 1, 2 TEMBRAVI, 3 MURKO, 4 QUENTARO, 5 layout 3, 6 SOLMIRET, 7 DARNUPEL, which takes no second copy) on the
// invoices of `Notas` (an excluded one is left out; no keys, nothing at all). 0 and values outside 1 to 7 print
// nothing and say nothing. `Quinto` is handed on and read by no layout.
void ImprimirRascunhoNota(const QList<TChaveNota>& Notas, const QString& Porta, bool MostrarContagem,
                          bool SegundaVia, bool Quinto = false);

// Layout 1 ("lay0001"): condensed half-height drafts, 44 lines a page, nine items a page (ten when there are ten),
// the receivable installments and the totals; with `SegundaVia` the drafts again, without installments and
// prices, titled "AUTORIZACAO DE RECEBIMENTO DE MERCADORIA", on the company's printer of service "AU" when one is
// set. `MostrarContagem`: "Foi impresso um rascunho." / "Foram impressos n rascunhos." at the end.
void ImprimirRascunhoLay0001(const QString& Selecao, const QVariant& Parametros, const QString& Porta,
                             bool MostrarContagem, bool SegundaVia);

// Layout 2 ("lay0002", the print manager's only): layout 1 with a consumer named on the order (pvnomecliente and
// its pvecfcpf) in place of the client's code, trade name and document, a discount column in the first pass and
// no number in the address.
void ImprimirRascunhoLay0002(const QString& Selecao, const QVariant& Parametros, const QString& Porta,
                             bool MostrarContagem, bool SegundaVia);

// Layout 3 ("lay0003", conflayrascunho 5): 10 cpi on 66-line forms under a double-width "RASCUNHO", the client (or
// the consumer named on the order), the installments four to a line, 37 items on one page or else 36 a page, the
// totals with the gross weight and the order's note; the second copy is the goods receipt, without installments
// and prices. The selection names the invoice by nfcod.
void ImprimirRascunhoLay0003(const QString& Selecao, const QVariant& Parametros, const QString& Porta,
                             bool MostrarContagem, bool SegundaVia);

// QUENTARO ("LAY_RASCUNHO_QUENTARO", conflayrascunho 4): the 80-column priced draft in the printer's own setting
// (no printer codes), 39 items a page or 40 on one, the installments four to a line, the totals at line 50 with the
// gross weight and the order's observation; the second copy the goods receipt in 10 pitch on 66-line forms, without
// installments and prices. A quantity 0 prints the unit price 0,00.
void ImprimirRascunhoQuentaro(const QString& Selecao, const QVariant& Parametros, const QString& Porta,
                              bool MostrarContagem, bool SegundaVia);

// MURKO ("LAY_RASCUNHO_MURKO", conflayrascunho 3): the delivery and separation manifest "ROMANEIO DE ENTREGA E
// SEPARAÇÃO" on 66-line forms, without prices: 36 items a page or 37 on one, the installments, the totals at line 40,
// the receipt statement, signature lines and stamp box, the order's observation; a footer or observation line that
// would pass the form begins a new page with the header. The second copy is the goods receipt.
void ImprimirRascunhoMurko(const QString& Selecao, const QVariant& Parametros, const QString& Porta,
                           bool MostrarContagem, bool SegundaVia);

// TEMBRAVI ("LAY_RASCUNHO_TEMBRAVI", conflayrascunho 2): MURKO's page without its title, receipt, signatures and
// stamp, with the items' unit and total prices (a price wider than its 10 columns widens the line, never cut), the
// totals at line 50; the second copy is MURKO's goods receipt.
void ImprimirRascunhoTembravi(const QString& Selecao, const QVariant& Parametros, const QString& Porta,
                              bool MostrarContagem, bool SegundaVia);

// DARNUPEL ("LAY_RASCUNHO_DARNUPEL", conflayrascunho 7): 129 condensed columns on 44-line forms, a one-column margin,
// the client by the order's nickname (pv_apelido) when it has one, 27 items on one page or else 26 a page with the
// whole head again, the totals at line 36 with the gross value and the discount, two lines of the observation. No
// second copy; the form feeds between drafts reach the file too.
void ImprimirRascunhoDarnupel(const QString& Selecao, const QVariant& Parametros, const QString& Porta,
                              bool MostrarContagem);

// SOLMIRET ("LAY_RASCUNHO_SOLMIRET", conflayrascunho 6): condensed on 44-line forms with an 8-column margin, the
// run's time beside the issue date, the client block between ESC 2 and ESC 0 with the order's guarantor, the items
// with their prices (a quantity 0 at 0,00), the totals at line 27 with the volumes and the whole observation; a line
// past 83 starts after a form feed and a line end, and every draft ends with both (the file too). The second copy is
// the goods receipt, without installments and prices.
void ImprimirRascunhoSolmiret(const QString& Selecao, const QVariant& Parametros, const QString& Porta,
                              bool MostrarContagem, bool SegundaVia);

} // namespace tavoren
