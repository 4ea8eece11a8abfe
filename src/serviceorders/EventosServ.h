#pragma once
// Cancellation of a service order: whether it may be cancelled, and the cancellation itself; the NF-e actions the
// service-order screen reaches through the invoicing library, which installs them.

#include <QString>

#include <functional>

class QWidget;

namespace tavoren {

struct TAcoesNFeServico {
    // The NF-e sending window of the order, modal.
    std::function<void(int Codigo, QWidget* Pai)> Enviar;
    // The cancellation with its justification, the NF-e's at the tax authority first when the order is invoiced.
    std::function<void(int Codigo, const QString& Justificativa)> Cancelar;
};
// Empty until the invoicing library installs them (InstalarNFeServico).
TAcoesNFeServico& AcoesNFeServico();

// Returns when service order `Codigo` may be cancelled, raises with the reason otherwise. An order not invoiced
// ("AA", "SA", "NA") always may. An invoiced one: unless the user holds PERMITIR_CANCELAR_NF, none of its titles
// finalised; then its NF-e denied or disabled, or authorised no more than 24 hours ago.
void ValidarCancelamentoServico(int Codigo);

// Cancels service order `Codigo` ("EX"), releases the product invoices attached to it and, for an invoiced order,
// cancels its receivable and gives the client back its last note number; shows "Nota Fiscal cancelada.". An order
// already "EX" raises "Esta nota já está cancelada". An order of a management-only operation ("G") has no NF-e
// checks, but once invoiced its finalised titles keep it as they keep any other, unless PERMITIR_CANCELAR_NF. One transaction (the caller's when one is open): a failure
// leaves nothing of it and raises "Erro ao cancelar Nota Fiscal: <cause>".
void CancelarServico(int Codigo);

} // namespace tavoren
