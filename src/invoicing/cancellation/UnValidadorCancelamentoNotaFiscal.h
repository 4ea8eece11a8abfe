#pragma once
// The checks before an outgoing invoice is cancelled: not cancelled already, the user's right, a transfer's entry
// invoice at the receiving branch cancelled first, no valid return invoice referring to it. Each refusal is a
// std::runtime_error carrying the user's message. The checks read the database when they run; the manager runs them
// again inside its transaction once the invoice row is locked (UnGerenteCancelamentoNotaFiscal.h).

#include "framework/data/EventosFiscais.h"

namespace tavoren {

class TValidadorCancelamentoNotaFiscal {
public:
    TValidadorCancelamentoNotaFiscal(int NotaFiscal, int Empresa);
    virtual ~TValidadorCancelamentoNotaFiscal() = default;

    // ValidarNotaCancelada, ValidarPermissao, ValidarNotaTransferencia, ValidarNotasDevolucao, in this order.
    virtual void Validar();

    int NotaFiscal() const { return m_nota; }
    int Empresa() const { return m_empresa; }
    // The invoice's operation (nfopnfcod), read when the validator is made.
    const RegistroOperacaoFiscal& TipoOperacao() const { return m_operacao; }

protected:
    void ValidarNotaCancelada();
    void ValidarPermissao();
    void ValidarNotaTransferencia();
    void ValidarNotasDevolucao();

private:
    int m_nota;
    int m_empresa;
    RegistroOperacaoFiscal m_operacao;
};

} // namespace tavoren
