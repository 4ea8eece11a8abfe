#pragma once
// What the settlement lists share: the font of a title's row by its status, and the bank, account and
// collection-type cells - each checked when typed (a code that does not exist, or an account of the other
// direction, is refused), its description written beside it, its list opened on the space bar.

#include <QColor>
#include <QString>

#include <functional>

namespace tavoren {

class TCriadorLookupGrid;
class TDataSet;
class TDBGrid;

// 'AN' blue, 'DR' red, 'AC' green, any other black.
QColor CorStatusTitulo(const QString& Status);

// The amount received of the current row from its discount and interest: valor_pag := docv - docdescb + docjurosb.
void CalcularValorPago(TDataSet& Lista);
// The amount received typed on the current row: below the face value the difference is the discount, above it the
// interest (the other one 0); equal, nothing changes.
void RepartirValorPago(TDataSet& Lista);

// Wires the cells of `Lista` (opened: its fields exist) shown in `Grade`; the grid's lists are added once
// (`AdicionarListas`), the fields' checks at every opening. `Direcao` gives "RECEBER" or "PAGAR".
void LigarCodigosBaixa(TDataSet& Lista, TDBGrid& Grade, TCriadorLookupGrid& Celulas, bool AdicionarListas,
                       const std::function<QString()>& Direcao);

} // namespace tavoren
