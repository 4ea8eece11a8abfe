#pragma once
// The load assembly by orders saved in one transaction: a new load numbered by the company's one load numbering, or
// an open load locked and judged open again inside the transaction; each order put on it by one statement that
// matches only while the order is still loadable by its company's setting (conf.confcarregpvsta: "A" from "AA",
// "M" from "MP", "F" from "FT") and on no load, so two workstations assembling loads that share an order never put
// it on both: the second moves no row, rolls everything back and names it. Locks in the shared order: the numbering
// lock, the load, the orders in code order. See docs/loads.md.

#include "UnServicoCarregamento.h"
#include "framework/data/Database.h"

#include <QList>
#include <QString>

namespace tavoren {

// Orders that stopped being loadable between the tree and the save; nothing was written.
class EPedidosIndisponiveis : public ECarregamento {
public:
    explicit EPedidosIndisponiveis(const QList<int>& Pedidos);
    const QList<int>& Pedidos() const { return m_pedidos; }
    // "O pedido 12 não está disponível ..." or "Os pedidos 12, 15 não estão disponíveis ..." ending with the quoted
    // "Gravar" the user presses again.
    static QString Mensagem(const QList<int>& Pedidos);

private:
    QList<int> m_pedidos;
};

struct TMontagemCarga {
    int Carga = 0; // 0: a new load
    int Empresa = 0;
    int Veiculo = 0, Motorista = 0, Transportadora = 0, Conferente = 0;
    QString Observacao;
    QString ConferenciaCegaLiberada = QStringLiteral("S");
    QList<int> Pedidos; // the orders to put on the load
};

struct TCargaGravada {
    int Carga = 0;
    int Numero = 0;
};

// The condition an order's row must meet to go on a load, over pv (and its operation opnf when `ConferenciaCega`):
// loadable by its own company's setting, not blocked (unless `Desbloqueado` is false: blocked ones counted apart);
// with the blind check of kind 0 in use, released by it unless its operation's opnfsta is "C".
QString CondicaoPedidoCarregavel(bool ConferenciaCega, bool Desbloqueado = true);
// The logged-in company uses the blind check of kind 0 (conf_usa_conf_cega "S", conf_tipo_conf_cega 0).
bool ExigeConferenciaCega(int Empresa, TDatabase& Banco = dbkuo());

// Saves the assembly. A new load: number and code drawn inside the transaction, "MT" with its history row, the
// creating user and time and the action "INSERT-TELA MONTAGEM DE CARREGAMENTO". An existing load: locked, refused when
// no longer open ("Este carregamento não mais está disponível para alteração."), its vehicle, driver, carrier,
// checker and observation changed (no audit column). Then the orders, the driver block and, when the load company
// loads invoiced orders, the load "FT" with its invoices given the load, driver and vehicle. Throws
// EPedidosIndisponiveis (or ECarregamento) after rolling back.
TCargaGravada GravarMontagemCarga(const TMontagemCarga& Montagem, TDatabase& Banco = dbkuo());

} // namespace tavoren
