#pragma once
// The pending (damaged goods) and divergent quantities of est set by hand or released, through the stock functions
// (f_insert_estpendmv, f_insert_estdivergmv): each change a movement row, each product's stock row locked first (in
// product order) and its quantity read again under the lock, so two users moving one product take turns and the
// second sees what the first left. Inside the caller's transaction; a refusal throws std::runtime_error with the text
// the user reads and writes nothing of its own. See docs/stock-maintenance.md.

#include <QList>
#include <QString>

namespace tavoren {

class TDatabase;

// One product's pending quantity released for sale: `Quantidade` packages of `Multiplicador` base units of the
// packaging given.
struct TLiberacaoPendente {
    int Produto = 0, Embalagem = 0;
    QString DescricaoEmbalagem, Unidade;
    double Multiplicador = 1, Quantidade = 0;
};

// Every line released ('S' out of pending, kind "GC"), in product order under the stock locks: a line above what its
// product still holds pending in the company (another user released it meanwhile) refuses the whole release naming
// the product, the pending and the quantity. Lines of zero are skipped. The movements made.
int LiberarEstoquePendente(TDatabase& Banco, int Empresa, QList<TLiberacaoPendente> Linhas, const QString& Rotina,
                           const QString& Historico, int Usuario);

// A product's pending quantity (base units) set to `Quantidade`: the difference from what it holds, read under its
// lock, recorded as one movement. More set aside than the free stock holds is refused ("A quantidade disponível ...")
// and so is a negative value. The quantity it held before.
double DefinirEstoquePendente(TDatabase& Banco, int Empresa, int Produto, double Quantidade, const QString& Rotina,
                              const QString& Historico, int Usuario);

// A product's divergent quantity (base units) set to `Quantidade` while it still holds `Lida`, the value the user's
// screen read: the difference recorded as one movement and true. When another user changed it meanwhile, nothing is
// written, `Atual` gets what it holds now and the answer is false. A negative value is refused.
bool DefinirEstoqueDivergente(TDatabase& Banco, int Empresa, int Produto, double Lida, double Quantidade,
                              const QString& Rotina, const QString& Historico, int Usuario, double& Atual);

} // namespace tavoren
