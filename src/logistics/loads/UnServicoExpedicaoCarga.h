#pragma once
// The expedition of a load and the removal of orders or invoices from one, each in one transaction
// (TControleTransacao::Executar on the connection given) that first locks the load's row, so the tests that decide
// what may be done run under the lock: two workstations expediting one load write one "AT" row, and a removal never
// races another writer of the load. Status moves go through f_mudar_status_carga (the open history row closed, the
// new one opened, car.carsta set). A failure rolls everything back. See docs/loads.md.

#include "framework/data/Database.h"
#include "sales/admin/UnServicoCarregamento.h"

#include <QList>
#include <QString>

namespace tavoren {

// Expedites the load: "AT" with "Carregamento Expedido.". Refused with "Este carregamento já foi Expedido." when
// it has an "AT" history row, and with "Este carregamento não mais está disponível para expedição." when it is
// gone or deleted ("EX").
void ExpedirCarga(int Empresa, int Carga, TDatabase& Banco = dbkuo());
// True when the load has an "AT" history row.
bool CargaExpedida(int Empresa, int Carga, TDatabase& Banco = dbkuo());

struct TPedidoCarga {
    int Empresa = 0;
    int Pedido = 0;
};

struct TRetiradaCarga {
    int Retirados = 0;      // orders or invoices taken off
    bool Excluida = false;  // the load was left empty and became "EX"
};

// Orders taken off an assembled load ("MT", of any company): each goes back to "AA", or "AB" when the logged-in
// company's conf_usa_bloq_pv is "S", off the load; an invoiced order ("FT") and one no longer on this load stay as
// they are. A load left without orders becomes "EX" with its history row. Refused with "Este carregamento não mais
// está disponível para alteração." when the load is no longer "MT".
TRetiradaCarga RetirarPedidosCarga(int EmpresaCarga, int Carga, const QList<TPedidoCarga>& Pedidos,
                                   TDatabase& Banco = dbkuo());

struct TNotaRetirada {
    int Numero = 0;
    QString Serie;
    int Empresa = 0;
    int Parceiro = 0;
};

// Invoices taken off a load of the company: load, carrier, vehicle, driver and delivery order cleared, their sales
// order off the load, each only while it is still on this load with an open ("A") installment of its receivable;
// any other refuses the whole removal, naming it. A load left without invoices of the company becomes "EX" with
// "Carregamento excluido em 'Retirar nota de Carregamento'. Não há mais notas nesse carregamento.".
TRetiradaCarga RetirarNotasCarga(int Empresa, int Carga, const QList<TNotaRetirada>& Notas,
                                 TDatabase& Banco = dbkuo());

} // namespace tavoren
