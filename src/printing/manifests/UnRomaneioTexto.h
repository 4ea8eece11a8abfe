#pragma once
// The daily invoicing report, which is also the loads' delivery manifest, in its two text layouts: per load a page
// header, the load's header and its closing block (totals, collection types, counts of invoices, bank slips and
// trade bills, localities, deliveries, the gross weight), the fiscal operations in a first pass and the
// management-only ones (marked "*") in a second. In detail (`Resumido` false) layout 1 adds the locality and client
// headers, a line per invoice with its installments two cells a line and its orders, and the client and locality
// footers; layout 2 the client header with blanks for the kilometre reading and the hour, a line per invoice with
// its first order's collection type, plan and seller (an invoice of several orders once) and the client footers,
// and closes each load with the map observations of that load's own orders. For a matrix printer (its ESC/P codes, form feeds, double width)
// or, for the port "<Arquivo>", the file "Romaneio.txt" on the desktop without them. A run only reads the database;
// the loads are bound as values. See docs/printing.md.

#include <QByteArray>
#include <QList>
#include <QString>

namespace tavoren {

// The title the page header carries: the daily report's, or the manifest's when printed on its own.
inline constexpr const char* kTituloFaturamentoDiario = "Relatorio de faturamento diario";
inline constexpr const char* kTituloRomaneioEntrega = "Romaneio de entrega";

// The bytes of a layout for the loads of the logged-in company, to `Porta`; empty when no invoice of those loads is
// found. Throws what the queries throw.
QByteArray TextoRomaneioLayout1(const QList<int>& Cargas, const QString& Porta, const QString& Titulo,
                                bool Resumido = true);
QByteArray TextoRomaneioLayout2(const QList<int>& Cargas, const QString& Porta, const QString& Titulo,
                                bool Resumido = true);

// Printed through the port the printer dialog gave (ImprimirTextoEscolhido); "Não existe nada a ser impresso."
// (information) when nothing is found.
void ImprimirRomaneioLayout1(const QList<int>& Cargas, const QString& Porta, const QString& Titulo,
                             bool Resumido = true);
void ImprimirRomaneioLayout2(const QList<int>& Cargas, const QString& Porta, const QString& Titulo,
                             bool Resumido = true);
// The delivery manifest of the print manager's "ROMANEIO": the engine's second layout with, per locality and
// client, the client's data (room for the kilometre reading and the hour of delivery), its invoices with
// operation, collection type, payment plan and representative, its count and total and the receiver's signature
// lines; the closing block without the map observations.
QByteArray TextoRomaneioEntrega(const QList<int>& Cargas, const QString& Porta);
void ImprimirRomaneioEntrega(const QList<int>& Cargas, const QString& Porta);
// The layout the company chose (conf.ConfLayOutRom: "1" the first, anything else the second).
void ImprimirRomaneio(const QList<int>& Cargas, const QString& Porta, const QString& Titulo, bool Resumido = true);

} // namespace tavoren
