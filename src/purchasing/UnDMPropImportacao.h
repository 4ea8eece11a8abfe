#pragma once
// The import proposal being edited: its header (pi), items (pii) and process expenses (piod), each a cached-update
// query with its update object; nothing is written before the service's Gravar. A new proposal takes its company,
// user, freight type "C" and status; the header's post spreads the expenses over the items by value, derives each
// item's freight and discount, refuses a proposal without items and draws the code from pi_picod_seq the first
// time. The item's cost per package (vlCusto) is kept with the row. Each screen makes its own. See
// docs/purchasing.md.

#include "framework/data/DataSet.h"

#include <QObject>

#include <functional>

namespace tavoren {

class TDMPropImportacao : public QObject {
    Q_OBJECT
public:
    explicit TDMPropImportacao(QObject* Dono = nullptr);

    TUpdateSQL UsPI, UsPII, UsPIOD;
    TQuery QPI;   // "select * from pi where picod=:0" with piversao, the number the save compares
    TQuery QPII;  // the items in piiseq order with prodes, uvedes, proref and vlCusto
    TQuery QPIOD; // the expenses with the type's TopDes
    TQuery ExecQuery;
    TDataSource DsPI, DsPII, DsPIOD;

    // Called after the header row changed (the code shown, foreign mode decided, details reopened), with whether
    // the supplier is foreign (its country not 1058).
    std::function<void(bool Estrangeiro)> AoMudarProposta;

    // The proposal of that code with its items and expenses (0: none).
    void Abrir(int Proposta);
    void QPIAfterScroll();
    // Every item's share of the expenses (the piod rows and the header's other expenses) by its value, the shares
    // adding up to the total; an item without freight takes the header's freight per package times its quantity;
    // its discount is its per-package discount times its quantity.
    void RatearDespesasItens();
    // The version read with the header: what the save finds under the row's lock, or the proposal changed since.
    int VersaoCarregada() const { return m_versao; }

private:
    void QPINewRecord(TDataSet& d);
    void QPIBeforePost(TDataSet& d);
    void QPIINewRecord(TDataSet& d);

    int m_versao = -1; // -1: no stored proposal loaded
};

// An item's cost as the grid counts it: value, IPI, expenses, freight, insurance and ST less the discount; per
// package, over the quantity (0 without quantity), to four places.
TDecimal CustoTotalItemProposta(const TDataSet& Itens);
TDecimal CustoItemProposta(const TDataSet& Itens);

} // namespace tavoren
