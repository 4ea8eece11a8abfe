#pragma once
// The save of an entry invoice's lots (TFormEntrLote), in one transaction on the connection handed in (joining the
// caller's when one runs):
//   1. the invoice's row is locked (`for update`) and the save refused unless the invoice still waits for its release
//      ("NA"): a note released, or deleted, at another workstation keeps its lots;
//   2. the invoice's lot rows are read as they stand under that lock - never as a screen loaded them - and each
//      leaves the lot stock ('S', "BAIXANDO LOTE ..."), while each row handed in enters it ('E', "ALIMENTANDO LOTE
//      ..."): quantity and pending quantity through the stock functions (MoverLotesNota, every change with its movement
//      row), lot by lot in (product, lot) order, so two saves sharing lots take their rows in one order;
//   3. the invoice's rows become the ones handed in: a row no longer there deleted, one whose quantities changed
//      updated (user and server time with it), a new one inserted with the invoice's keys and the lot's number,
//      validity and classification (the other column family's readers, the entry against orders among them, read
//      those).
// So of two workstations saving one invoice's lots the last one's rows stand, and the lot stock matches them. Rows are
// keyed by invoice, product, packaging and lot; a row without packaging (written by the entry against orders) moves in
// the packaging of its product's line. A refusal (TRecusaLotesEntrada) or any failure leaves nothing written. See
// docs/stock.md.

#include <QList>
#include <QString>

#include <stdexcept>

namespace tavoren {

class TDatabase;

// One lot row of an entry invoice's line: its product, lot and packaging, the quantity in packages and, on a customer
// return, the quantity still pending.
struct TNFILote {
    int Produto = 0;
    int Lote = 0;
    double Quantidade = 0;
    double QuantidadePendente = 0;
    int Embalagem = 0; // 0: a row without packaging
    QString DescricaoEmbalagem, Unidade;
    double Multiplicador = 0; // 0: the stored row's, or its line's
};

struct TGravacaoEntrLote {
    int Nota = 0;             // nfcod
    QList<TNFILote> Lotes;    // every lot row of the invoice as it must stand after the save
    QString Rotina;           // the movements' routine text (the screen's heading)
    int Usuario = 0;
};

// The save refused before anything was written (the invoice gone or released, a lot of another product, a row given
// twice); the text is the user's.
class TRecusaLotesEntrada : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void GravarEntrLote(TDatabase& Banco, const TGravacaoEntrLote& Gravacao);

} // namespace tavoren
