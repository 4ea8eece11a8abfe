#pragma once
// Saving a delivery of a future sale: an outgoing invoice of a delivery operation ("SR") that points back at the sale
// it draws from (nfvendfutnfcod, nfvendfutnum, nfvendfutserie). One transaction, its locks in the house's order: the
// number from the operation's layout (f_seqnf, inside the transaction, so a failed save gives it back), then the
// sale's invoice row, under which what remains of each item and lot is read again - two workstations delivering the
// last units of one sale are served one after the other and the second is refused, naming the product -, then the
// client's kept stock (estcli), then the stock rows through src/stock/services (the goods and their lots out). The
// header, items, lots and the NF-e row the issuer program reads are written in the same transaction; after the
// commit the company's blocked stock is recomputed. Every value is bound.
//
// The values of an item are the sale item's in proportion to the quantity delivered (each column rounded once to the
// cent, a half to the even cent); the header's totals are the items' sums. A client in the Federal District takes no
// substituted ICMS: the sale's share of it travels as other expenses.

#include <QList>
#include <QString>
#include <QVariantMap>

namespace tavoren {

class TDatabase;

// The screen's title, the stock movements' routine text.
inline constexpr const char* kTituloEntregaVendaFutura = "ENTREGA DE VENDA FUTURA [v21.01.04.01]";

struct TEntregaVendaFutura {
    // The header as the screen built it from the sale (nf columns: company, client, status, dates, the operation, the
    // sale link, representatives, order ...). Completed by the save: nfcod, nfnum, nfserie, species, totals.
    QVariantMap Cabecalho;
    // The items and lots as typed (nfi / nfilote columns); rows without a quantity above 0 are left out.
    QList<QVariantMap> Itens;
    QList<QVariantMap> Lotes;
    QString Observacao; // nfobs; empty: none written
    int Usuario = 0;
};

// The checks that need no lock, in the screen's order, each refusal with its message: the operation, some quantity,
// a sale of a management-only operation ("G") delivered only under another "G" operation, and the lots of each item
// adding up to it.
void ValidarEntregaVendaFutura(TDatabase& Banco, const TEntregaVendaFutura& Entrega);

// Saves the delivery (ValidarEntregaVendaFutura first); its nfcod. `Banco` null: the transaction controller's
// database and transaction (joined when one runs); otherwise that connection, in a transaction of its own unless one
// runs there. Throws with the user's message; nothing is written then and the number is not taken.
int GravarEntregaVendaFutura(TEntregaVendaFutura& Entrega, TDatabase* Banco = nullptr);

// What remains to deliver of a product and packaging of sale `Venda` (company `Empresa`): its quantity on the sale
// less what the deliveries not cancelled took of it; and the same for a lot.
double QuantidadeRestanteEntrega(TDatabase& Banco, int Venda, int Empresa, int Produto, int Embalagem);
double QuantidadeRestanteLoteEntrega(TDatabase& Banco, int Venda, int Produto, int Embalagem, int Lote);

// The message of an item whose lots do not add up to its quantity.
QString MensagemSomaLotesEntrega(int Produto, double SomaLotes, double Quantidade);

} // namespace tavoren
