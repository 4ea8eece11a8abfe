#pragma once
// The production entry of a food-basket order and its reversal, beside the general entry (UnServicoProducao.h):
// a basket order is entered once, whole. Both work on the connection handed in, joining its running transaction or
// running one of their own, and leave nothing written when they refuse or fail.
//
// Locks, as every production path takes them: the order's op row (for update), then the stock rows of its baskets
// and components in product order (TravarEstoqueProdutos). Stock moves only through MoverEstoque; the company's
// reservations are recomputed last (RecalcularReservas).
//
// What an entry moved is recorded per basket in opmv: the baskets entered (opmvqtde) and the planned baskets not
// produced (opmvperdaentrada), whose components left all the same. The reversal moves back exactly that.

#include "stock/production/UnServicoProducao.h"

#include <QList>
#include <QString>

namespace tavoren {

class TDatabase;

struct TItemEntradaCesta {
    int Cesta = 0;
    double Produzida = 0; // baskets produced (opiqtdeate)
};
struct TEntradaProducaoCesta {
    int Ordem = 0, Empresa = 0, Usuario = 0;
    QString Rotina; // the screen's banner, every movement's routine text
    QList<TItemEntradaCesta> Itens;
};

// The real cost of one basket of the order: its components' real cost in the company times their quantity per
// basket, each component once.
double CustoCestaOrdem(TDatabase& Banco, int Ordem, int Empresa, int Cesta);

// Under the order's lock, refused (TRecusaProducao) unless the order is the company's and still "AA" (another
// workstation may have entered it), and unless every basket of it has a produced quantity above 0 and not above the
// planned one. Then the order becomes "PD"; per basket, in product order: its components leave by the planned
// number of baskets (opiqtde x quantity per basket: 8 of 10 produced still takes the components of 10), the
// produced baskets enter, the basket's real cost becomes the cost of one basket (CustoCestaOrdem), the produced
// quantity is stored and the entry recorded in opmv; the reservations are recomputed.
void LancarEntradaProducaoCesta(TDatabase& Banco, const TEntradaProducaoCesta& Entrada);

// Under the order's lock, refused (TRecusaProducao) unless the order is the company's and "PD", no basket sales
// order not deleted holds it (pv.pvcbopcod), and each basket's free stock covers what the entry put in: the baskets
// the entry entered leave, the components it took come back, the entry is marked reversed, the order is "AA" with
// nothing produced (so that it reserves its components whole again), and the reservations are recomputed. Costs
// stay as they are.
void EstornarEntradaProducaoCesta(TDatabase& Banco, int Ordem, int Empresa, int Usuario, const QString& Rotina);

} // namespace tavoren
