#pragma once
// The driver block for unsettled loads: a company that sets conf.confbloqmotefetpend (days, above 0) refuses a new
// load to a driver who is blocked (mot.motbloqauto "S") while he still has a load older than those days whose sales
// are not settled, and blocks him when a load is saved for him while he has one. The block is lifted by hand on the
// drivers register. One object per test of one driver.

#include "framework/data/Database.h"

#include <QString>

namespace tavoren {

class ModeloMotorista {
public:
    explicit ModeloMotorista(int Motorista, TDatabase& Banco = dbkuo());

    // False for 0 days or less; otherwise true when the driver has a pending load: one of his, not "EX", created
    // more than `Dias` whole days before the server's date, among whose outgoing invoices (not "EX") one group of a
    // receivable entry is unsettled - its installments' value above that of its installments "E" - or the invoices
    // without an entry are worth more than those of them already finalised.
    bool PossuiPendenciaAcerto(int Dias) const;
    // mot.motbloqauto is "S".
    bool EstaBloqueado() const;
    // mot.motbloqauto := "S".
    void Bloquear() const;

    // The message a blocked driver with a pending load is refused with: "Este motorista possui pendências de acerto
    // (efetivação) de <dias> dias." (the days: ModeloConfig::LerBloqueioMotoristaPendente).
    static QString MensagemPendencia(int Dias);

private:
    int m_motorista;
    TDatabase& m_banco;
};

} // namespace tavoren
