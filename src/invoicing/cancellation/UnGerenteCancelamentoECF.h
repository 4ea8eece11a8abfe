#pragma once
// The cancellation triple of an invoice billed on a fiscal coupon: the general checks, then the coupon's time
// limit - 24 whole hours (fractions cut off) from the invoice's registration to the server's clock. Only the
// factories and the validator's Validar differ from the base (UnGerenteCancelamentoNotaFiscal.h):
//
//     auto g = TGerenteCancelamentoNotaFiscal::Criar<TGerenteCancelamentoECF>(nota, "Cancelamento de ECF");
//     g->Validar();   // refusals before the printer is touched
//     g->Cancelar();  // once the printer cancelled the coupon: one transaction, f_cancelar_nf

#include "UnGerenteCancelamentoNotaFiscal.h"

#include <QDateTime>

namespace tavoren {

// The whole hours from `Registro` to `Agora`, fractions cut off.
qint64 HorasDecorridasCupom(const QDateTime& Registro, const QDateTime& Agora);

class TValidadorCancelamentoECF : public TValidadorCancelamentoNotaFiscal {
public:
    static constexpr int kLimiteHoras = 24;
    using TValidadorCancelamentoNotaFiscal::TValidadorCancelamentoNotaFiscal;
    void Validar() override;

protected:
    void ValidarPrazo();
};

class TCancelamentoECF : public TCancelamentoNotaFiscal {
public:
    using TCancelamentoNotaFiscal::TCancelamentoNotaFiscal;

protected:
    std::unique_ptr<TValidadorCancelamentoNotaFiscal> CriarValidador(int NotaFiscal, int Empresa) const override
    {
        return std::make_unique<TValidadorCancelamentoECF>(NotaFiscal, Empresa);
    }
};

class TGerenteCancelamentoECF : public TGerenteCancelamentoNotaFiscal {
public:
    using TGerenteCancelamentoNotaFiscal::TGerenteCancelamentoNotaFiscal;

protected:
    std::unique_ptr<TCancelamentoNotaFiscal> CriarCancelamento(int NotaFiscal, int Empresa, bool ControleLote,
                                                               const QString& Motivo) const override
    {
        return TCancelamentoNotaFiscal::Criar<TCancelamentoECF>(NotaFiscal, Empresa, ControleLote, Motivo);
    }
};

} // namespace tavoren
