#pragma once
// What travels on a load, corrected after its separation: the divergences of a load (TFormDivCar) or of one order
// (TFormDivPV), the picking confirmation of an order (TFormConfirmSepPV) and the exchange of items in a load
// (TFormTrocaItem). Each save runs in one transaction (TControleTransacao::Executar on the connection given) that
// first locks the orders it writes, in code order, then the stock rows in product order, and re-reads there the
// quantities the screen showed: a line another workstation changed since it was read is named (ELinhasAlteradas)
// and nothing is written. Order lines are written by their whole key (order, company, product and packaging), so a
// sibling packaging of the same product is never touched. Reservations go through the stock functions
// (MoverReserva), each with its movement row. A failure rolls everything back. See docs/loads.md.

#include "framework/data/Database.h"

#include <QList>
#include <QString>

#include <stdexcept>

namespace tavoren {

// ---- spreading a load quantity over the lines of a product -------------------------------------------------------

struct TItemRateio {
    double Atendida = 0;   // pviqtdeate
    double Carregada = 0;  // pviqtdeatecar, the result
};

// Q spread over the lines (in their order), each between 0 and its attended quantity: first in proportion to the
// attended quantities (whole parts), then whole units in passes, then - once no line can take or give a whole unit -
// the fractional rest, line by line. Nothing when the attended total is not above zero.
void RatearQuantidade(QList<TItemRateio>& Itens, double Q);

// ---- the writes --------------------------------------------------------------------------------------------------

// The key of an order line and the load quantity it was read with (`Lida`) and is to carry (`Nova`). The screens
// hand every line and lot they show: all are checked against what the database holds, the changed ones written.
struct TLinhaCarga {
    int Pedido = 0;
    int Produto = 0;
    int Embalagem = 0;   // pviuvecod
    double Lida = 0;
    double Nova = 0;
    QString Descricao;   // the product, for messages
};

struct TLoteCarga {
    int Pedido = 0;
    int Produto = 0;
    int Embalagem = 0;
    int Lote = 0;
    double Lida = 0;
    double Nova = 0;
};

// Lines changed by another workstation since the screen read them: the text names each (order, product, what it
// holds now).
class ELinhasAlteradas : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Refusals of a save the user can mend (a lot mismatch, an order no longer in separation, no stock).
class EDivergencia : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The lot report of lines whose lots do not add up to the line's load quantity ('' when all do): "\r\n" "Produto :"
// product "\r\n" "Qtde    :" quantity "\r\n" "Lotes   :" lots' sum, per mismatch.
QString ConferirLotes(const QList<TLinhaCarga>& Linhas, const QList<TLoteCarga>& Lotes);

// Load divergences of a load of the company: the lines and lots written (value, user, time and the action text on
// the lines; user and server time on the lots); when `Produtos` (the typed products) is not empty, pvvltotalatecar
// of the load's orders that carry one of them recomputed; every order of the load left with nothing loaded and not
// "AP", "EX", "FT" or "FN" taken off it ("AP", its load kept in pvcarcodorig, the note added to pvobsmapa). The
// orders taken off.
QList<int> GravarDivergenciasCarga(int Empresa, int Carga, const QList<TLinhaCarga>& Linhas,
                                   const QList<TLoteCarga>& Lotes, const QList<int>& Produtos, int Usuario,
                                   TDatabase& Banco = dbkuo());

// Divergences of one order of the company: lines (quantity and value) and lots written, the order's pvvltotalatecar
// recomputed. The order stays on its load.
void GravarDivergenciasPedido(int Empresa, int Pedido, const QList<TLinhaCarga>& Linhas,
                              const QList<TLoteCarga>& Lotes, int Usuario, TDatabase& Banco = dbkuo());

// The picking of an order of the company confirmed: its lines' load quantities written and the order set "MT" with
// pvvtatecar recomputed, user and server time. Refused (EDivergencia) when the order is no longer "MP".
void ConfirmarSeparacaoPedido(int Empresa, int Pedido, const QList<TLinhaCarga>& Linhas, int Usuario,
                              TDatabase& Banco = dbkuo());

// ---- exchange of items ----------------------------------------------------------------------------------------

// A substitute for a line of a load's order: the replaced line (product and sale packaging, pviuvessegcod) and the
// substitute's product, packaging (its uve row and sseg code) and quantity in its packaging.
struct TSubstituto {
    int Pedido = 0;
    int ProdutoSubstituido = 0;
    int SegmentoSubstituido = 0;
    int Produto = 0;
    int Embalagem = 0;   // uvecod
    int Segmento = 0;    // uvessegcod
    double Quantidade = 0;
};

// The free stock of a product of the company in whole packages of a multiplier (0 when negative).
double EstoqueLivreEmbalagem(TDatabase& Banco, int Empresa, int Produto, double Multiplicador);

// The substitutes of a load's orders written: each order marked once with a "TROCADO" history row (its latest status
// kept); a substitute already on the order raises that line's four quantities, another becomes a new line copied
// from the replaced one; its quantity in base units reserved (MoverReserva) - checked against the free stock read
// under the stock row's lock, refused (EDivergencia) when more is asked than is free; pvvtatecar of the load's
// orders recomputed. Quantities are whole packages: the line and the reservation carry the same rounded quantity.
void TrocarItensCarga(int Empresa, int Carga, const QList<TSubstituto>& Substitutos, int Usuario,
                      TDatabase& Banco = dbkuo());

} // namespace tavoren
