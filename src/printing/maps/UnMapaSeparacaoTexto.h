#pragma once
// The text picking map, layout 0: for a load (or a list of orders without one), one line per product and
// packaging to pick, grouped by stock address, in pages of 62 counted lines, for a matrix printer (its ESC/P codes)
// or for the file "Mapa.txt" on the desktop ("<Arquivo>"), opened afterwards. A run only reads the database; the
// mark is the dispatcher's (UnMapaSeparacao.h).

#include <QByteArray>
#include <QString>

namespace tavoren {

// Prints the map of load `Carga` of company `EmpresaCarga` (the load row's company; every other query uses the
// logged-in company), or with `Carga` 0 of the orders `Pedidos` ("(1,2,3)"), to `Porta`. A load no longer mappable
// ("EX", "AT", "EF") gives "Este carregamento não mais está disponível para mapeamento." (warning) and no output; a
// failure of the output gives "Erro na Impressão!\r\n1 - Verifique se a impressora está on-line.\r\n2 - Utilize o
// ambiente de ReImpressão do Mapa de separação." (information); both only with `MostrarMensagens`.
void ImprimirMapaSeparacaoPadrao(int EmpresaCarga, int Carga, const QString& Pedidos, const QString& Porta,
                                 bool MostrarMensagens);

// The bytes the map writes to `Porta` (a port: opening sequence, form feeds; "<Arquivo>": neither), without
// writing them. Throws what the queries throw.
QByteArray TextoMapaSeparacaoPadrao(int EmpresaCarga, int Carga, const QString& Pedidos, const QString& Porta);

} // namespace tavoren
