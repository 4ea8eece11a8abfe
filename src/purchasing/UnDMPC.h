#pragma once
// The purchase order being edited: its header (pc), items (pci) and installments (pcpg), each a cached-update query
// with its update object; nothing is written before Gravar. A new order takes its defaults; the header's post
// checks the required fields, that the programmed delivery is not before the order's creation (date parts) and
// that the order has items, and a new order draws its code from pc_pccod_seq at its first post. Items and
// installments take the order's company as they are made and its code at the save. Each screen makes its own; any
// number live at once. See docs/purchasing.md.

#include "framework/data/DataSet.h"

#include <QObject>

#include <functional>

namespace tavoren {

class TDMPC : public QObject {
    Q_OBJECT
public:
    explicit TDMPC(QObject* Dono = nullptr);

    TUpdateSQL UsPC, USPCI, UsPCPg;
    TQuery QueryPC;   // "... where pccod=:0", with pesototal (the items' gross weight)
    TQuery QueryPCI;  // the items of the order with prodes and each item's pesototal
    TQuery QueryPCPg; // the installments with the collection type's tcdes
    TDataSource DsPC, DsPCI, DsPCPg;

    // Called when a new order is made (the screen puts the focus on its operation).
    std::function<void()> AoNovoPedido;

    // The order of that code, its items and installments following (0: none, ready for Novo).
    void Abrir(int Pedido);
    // Every pending post made and the three caches applied in one transaction (the caller's, or its own, after which
    // they are confirmed), then the company's stock on order recomputed (f_tratar_estoquecompra). A refusal of a
    // post throws and leaves the caches as they were. An order loaded from the database is locked first and its
    // status and last change read again: one excluded or invoiced elsewhere since it was loaded, or altered
    // elsewhere (a second save would add its items to the first's and write its totals over them), is refused with a
    // message and nothing is written.
    // `NaTransacao` runs inside the transaction after the three caches are applied (the screen's own statements).
    void Gravar(const std::function<void()>& NaTransacao = {});
    // The open order ("AA") of that code in the company set "EX" with the exclusion's note and stamps, and the
    // company's stock on order recomputed, in one transaction; false (nothing changed) when the order is no longer
    // open: the conditional update decides, so an order excluded or invoiced elsewhere meanwhile stays as it is.
    bool Excluir(int Pedido, int Empresa);
    // The current item's contribution to the header's totals (its value, components and credits per package times
    // its quantity, and its gross weight) added (Sinal 1) or taken away (-1), in memory: writing an item takes its
    // old contribution away and adds the new one; removing it takes it away.
    void AjustarTotaisItem(int Sinal);

private:
    void TravarPedidoCarregado(int Pedido, int Empresa);
    void QueryPCNewRecord(TDataSet& d);
    void QueryPCBeforePost(TDataSet& d);
    void QueryPCAfterScroll();
    void QueryPCINewRecord(TDataSet& d);
    void QueryPCPgNewRecord(TDataSet& d);

    // The order as loaded: its status and last change, read again under the row's lock at the save.
    QString m_statusCarregado;
    QString m_versaoCarregada;
};

} // namespace tavoren
