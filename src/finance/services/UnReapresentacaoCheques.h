#pragma once
// The re-presentation of returned cheques: a cheque title waiting to be presented again ('DR') becomes 'RE', open
// again - payment and settlement dates cleared - and due on the day of the run; its return reason stays and no
// cash movement is written. In the caller's transaction on the connection, or in one of its own; the titles are
// locked in code order and must still be 'DR' once locked, else the whole run is refused by the title's number.
// Each history row goes under the title's own company, whichever company the user is logged into.

#include <QList>

#include <utility>

namespace tavoren {

class TDatabase;

// Re-presents the titles (company, doccod) by the user (employee party code); returns how many.
int ReapresentarCheques(TDatabase& Banco, int Usuario, const QList<std::pair<int, int>>& Titulos);

} // namespace tavoren
