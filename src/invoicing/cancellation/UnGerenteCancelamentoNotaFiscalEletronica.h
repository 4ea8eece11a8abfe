/*
 * Chains two factory overrides so that a manager made through Criar builds an electronic
 * cancellation, which in turn builds the electronic validator; the transaction, lock and database
 * call stay the base's.
 */
#pragma once
// The cancellation triple of invoices whose operation may issue an NF-e: only the factories differ from the base.

#include "UnGerenteCancelamentoNotaFiscal.h"
#include "UnValidadorCancelamentoNotaFiscalEletronica.h"

namespace tavoren {

class TCancelamentoNotaFiscalEletronica : public TCancelamentoNotaFiscal {
public:
    using TCancelamentoNotaFiscal::TCancelamentoNotaFiscal;

protected:
    std::unique_ptr<TValidadorCancelamentoNotaFiscal> CriarValidador(int NotaFiscal, int Empresa) const override
    {
        return std::make_unique<TValidadorCancelamentoNotaFiscalEletronica>(NotaFiscal, Empresa);
    }
};

// The inherited constructor lets the base's Criar build this kind with the same arguments.
class TGerenteCancelamentoNotaFiscalEletronica : public TGerenteCancelamentoNotaFiscal {
public:
    using TGerenteCancelamentoNotaFiscal::TGerenteCancelamentoNotaFiscal;

protected:
    std::unique_ptr<TCancelamentoNotaFiscal> CriarCancelamento(int NotaFiscal, int Empresa, bool ControleLote,
                                                               const QString& Motivo) const override
    {
        // Going through Criar rather than make_unique is what attaches the validator; without it
        // Validar would raise a logic_error.
        return TCancelamentoNotaFiscal::Criar<TCancelamentoNotaFiscalEletronica>(NotaFiscal, Empresa, ControleLote,
                                                                                 Motivo);
    }
};

} // namespace tavoren
