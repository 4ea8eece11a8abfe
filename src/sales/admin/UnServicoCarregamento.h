#pragma once
// Loads by order: assembling a load from approved orders and deleting a load with a reason, its orders going back
// to the status the company configures (conf.confcarregpvsta). Both in one transaction each, on the program's
// connection or a second workstation's. See docs/approval.md.
//
// Assembly under two workstations: the load's number is taken inside the transaction from the company's load
// numbering (f_proximo_numero_carga, under the company's load-numbering lock, the first lock of the assembly) and the
// key car_numero (company, carnum) refuses a duplicate; each marked order is moved only while it is still "AA" on no
// load with something loaded, else everything rolls back and the orders are named.

#include "framework/data/Database.h"

#include <QList>
#include <QString>
#include <stdexcept>

namespace tavoren {

// An assembly or deletion refused (the message is for the user).
class ECarregamento : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TNovaCarga {
    int Empresa = 0;
    int Veiculo = 0;
    int Motorista = 0;
    int Conferente = 0;
    QString Observacao;
};

struct TCargaMontada {
    int Carga = 0;   // carcod
    int Numero = 0;  // carnum
    int Pedidos = 0;
};

// The one numbering of loads, for every path that makes one: the company's next load number (its highest + 1), the
// company's load numbering held by the running transaction to its end. A numbering lock: taken before any order,
// client or stock row of the transaction (BloquearNumeracaoCarga when the number is needed only later).
int ProximoNumeroCarga(int Empresa, TDatabase& Banco = dbkuo());
// The company's load numbering held by this transaction until it ends.
void BloquearNumeracaoCarga(int Empresa, TDatabase& Banco = dbkuo());
// The load marked assembled ("MT") with its history text, by `Usuario`.
void MarcarCargaMontada(TDatabase& Banco, int Empresa, int Carga, const QString& Historico, const QVariant& Usuario);
// A new load's code (car_carcod_seq).
int NovoCodigoCarga(TDatabase& Banco);
// The order put on the load.
void LigarPedidoCarga(int Carga, int Pedido, int Empresa, TDatabase& Banco = dbkuo());
// The load's orders locked (for update) in code order, the order in which every path over a load takes them; their
// codes.
QList<int> TravarPedidosCarga(int Carga, int Empresa, TDatabase& Banco = dbkuo());

// A load in "MT" with the orders on it ("MT", the load, the user, the load's creation time), and its status row,
// in one transaction (the caller's when one runs on `Banco`). An order that is no longer "AA" on no load of the
// company refuses the whole assembly: "Os pedidos ... não estão mais disponíveis para carregamento." with the codes.
TCargaMontada MontarCarga(const TNovaCarga& Carga, const QList<int>& Pedidos, TDatabase& Banco = dbkuo());

class TServicoCarregamento {
public:
    TServicoCarregamento(int Carga, int Empresa, TDatabase& Banco = dbkuo());

    // Refuses ("Exclusão Cancelada! Este carregamento não mais está disponível para exclusão.") a load in "FT", or
    // in "MP" unless the load company's confexccarmap is "S".
    void ValidarExclusao();
    // The load "EX" with the reason, its orders back (EstornarPedido), in one transaction; the load's row locked
    // and validated inside it. Throws after rolling back.
    void Excluir(int Motivo);
    // Inside the load invoicing, its orders locked: every order of the load with nothing loaded (no line with a
    // loaded quantity, such as one left at its header by a workstation that died while it was typed) taken off the
    // load by EstornarPedido, so the load is never invoiced with an order left without its invoice. Their codes.
    QList<int> RetirarPedidosSemCarga();
    // What the user is told of them: "O pedido <n> não tem itens carregados e foi retirado do carregamento." (or the
    // plural with the codes joined by ", ").
    static QString AvisoRetirados(const QList<int>& Pedidos);
    // One order off the load: its status by conf.confcarregpvsta of its company ('A' "AA", 'M' "MP", 'F' "FT",
    // otherwise "AB" when the logged-in company's conf_usa_bloq_pv is "S", else "AA"), pvcarcodorig := the load,
    // pvcarcod := null; an order now "FT" has its invoices unlinked from the load.
    void EstornarPedido(int Pedido);

private:
    int m_carga, m_empresa;
    TDatabase& m_banco;
};

} // namespace tavoren
