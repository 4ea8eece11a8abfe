#pragma once
// The CT-e component as the cancellation speaks to it: the number disablement and the cancellation event sent
// through the component's own requests (its settings: certificate, state, environment, layout version), their
// answers handed back as they came. See docs/cte.md.

#include "UnServicoCTeCancelamento.h"

namespace tavoren {

namespace cte {
class TVUVuCTe;
}

class TAutoridadeCTe : public ICTeAutoridadeCancelamento {
public:
    explicit TAutoridadeCTe(cte::TVUVuCTe& Componente) : m_componente(Componente) {}

    QString VersaoLayout() const override;
    // The component's disablement request; a justification it refuses (empty, under 15 characters) and a layout
    // without the service raise its error before anything is sent.
    TResposta Inutilizar(const QString& CNPJ, const QString& Justificativa, int Ano, int Modelo, int Serie,
                         int Inicial, int Final) override;
    // The cancellation event (sequence 1, the issuer's CNPJ from the key) through the component's event request. Only
    // the answer for this key counts: an answer that registered no event for it comes back with status 0.
    TResposta EnviarCancelamento(const QString& Chave, const QString& Protocolo,
                                 const QString& Justificativa) override;

private:
    cte::TVUVuCTe& m_componente;
};

} // namespace tavoren
