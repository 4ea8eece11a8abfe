#pragma once
// The mirror of an entry invoice's blind check ("tv_ficha_entrada_cega", parameter P_ENTRCOD: the invoice), drawn by
// the program through the report runner (TDMImpressao): the invoice's header and the check's state, then every item
// of the check with the invoice quantity beside the counted and refused ones and the difference between what was
// accepted (counted less refused) and the invoice. An item not counted yet shows 0, a withdrawn count blank.

#include <QList>
#include <QStringList>

namespace tavoren {

// The item lines as the mirror prints them: barcode, product, description, packaging, invoice, refused, counted,
// difference; in description and packaging order.
QList<QStringList> ItensFichaEntradaCega(int Nota);

// Runs the mirror of the invoice's check; the user parameter P_USU goes with it, as the report viewer's requests carry.
void ImprimirFichaEntradaCega(int Nota);

} // namespace tavoren
