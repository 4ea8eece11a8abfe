#pragma once
// The text picking maps: one frame for every text layout - the preparation queries, a counting pass and a printing
// pass of the same body (so the footers know the number of pages), pages of 62 counted lines, the blocks (page
// header, address header, item, address footer, observations, totals with the localities) and the output to a
// matrix printer (its ESC/P codes) or to a file on the desktop ("<Arquivo>"), opened afterwards. What a layout
// changes (column widths, the address, description and value columns, the observation, whether an address starts
// a page) is its model's data. A run only reads the database; the mark is the dispatcher's (UnMapaSeparacao.h).

#include <QByteArray>
#include <QString>

namespace tavoren {

// Layout 0: for a load (or, with `Carga` 0, the orders `Pedidos`, "(1,2,3)"), one line per product and packaging to
// pick, grouped by stock address (est.estend, its short form when empty), a page per address when the company
// breaks by address. `EmpresaCarga` is the load row's company; every other query uses the logged-in company. A load
// no longer mappable ("EX", "AT", "EF") gives "Este carregamento não mais está disponível para mapeamento."
// (warning) and no output; a failure of the output gives "Erro na Impressão!\r\n1 - Verifique se a impressora está
// on-line.\r\n2 - Utilize o ambiente de ReImpressão do Mapa de separação." (information); both only with
// `MostrarMensagens`. True when the map was delivered.
bool ImprimirMapaSeparacaoPadrao(int EmpresaCarga, int Carga, const QString& Pedidos, const QString& Porta,
                                 bool MostrarMensagens);

// The bytes the map writes to `Porta` (a port: opening sequence, form feeds; "<Arquivo>": neither), without
// writing them. Throws what the queries throw.
QByteArray TextoMapaSeparacaoPadrao(int EmpresaCarga, int Carga, const QString& Pedidos, const QString& Porta);

// Layout 4: the map of a load as layout 0 draws it, with each order's map observation (pv.pvobsmap) among the
// observations, which it prints whatever the company's option says. Same checks, output and messages.
bool ImprimirMapaSeparacaoLayout4(int EmpresaCarga, int Carga, const QString& Porta, bool MostrarMensagens);
QByteArray TextoMapaSeparacaoLayout4(int EmpresaCarga, int Carga, const QString& Porta);

// The maps of one load on 66-line forms: the page header once, at the top (its title lines on a printer only,
// layout 11's everywhere), later pages begin with the block that broke the page, the totals on the current page.
// Layout 1: code, description, the packaging's sale price (f_vv) and the mean value, quantities by the company's
// fraction option. Layout 2: layout 1 without prices, quantities whole. Layout 3: layout 2 with the reference and
// the boxes and signatures under every address. Layout 11: layout 3 under an order header per order, the boxes and
// signatures once at the end. Same checks, output and messages as layout 0.
bool ImprimirMapaSeparacaoLayout1(int EmpresaCarga, int Carga, const QString& Porta, bool MostrarMensagens);
bool ImprimirMapaSeparacaoLayout2(int EmpresaCarga, int Carga, const QString& Porta, bool MostrarMensagens);
bool ImprimirMapaSeparacaoLayout3(int EmpresaCarga, int Carga, const QString& Porta, bool MostrarMensagens);
bool ImprimirMapaSeparacaoLayout11(int EmpresaCarga, int Carga, const QString& Porta, bool MostrarMensagens);
// The bytes of layout 1, 2, 3 or 11 (`Layout`) to `Porta`, without writing them.
QByteArray TextoMapaSeparacaoFolha(int Layout, int EmpresaCarga, int Carga, const QString& Porta);
bool ImprimirMapaSeparacaoFolha(int Layout, int EmpresaCarga, int Carga, const QString& Porta, bool MostrarMensagens);

} // namespace tavoren
