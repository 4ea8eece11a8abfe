#pragma once
// The reversal of a cash movement with an exclusion reason (the deletion dialog's "formlanccx"): in one
// transaction of its own (or the caller's on `Banco`), the movement's row locked, refused with "Exclusão Rejeitada.
// Caixa fechado." when its day is closed on its cash desk and with "Exclusão Rejeitada. Movimento já estornado."
// when it was reversed before; the movement "X" with the reason and a status row carrying the remark. A transfer
// between desks ("TR") reverses its other movement (cxmvcxmvcodtransf) too, with the remark + " Estornado
// automaticamente pelo estorno do movimento: " + the code. Throws on refusal or failure, leaving nothing written.

#include "Database.h"

#include <QString>

namespace tavoren {

class TServicoEstornoLancamentoMovCaixa {
public:
    explicit TServicoEstornoLancamentoMovCaixa(TDatabase& Banco = dbkuo())
        : m_banco(Banco) {}

    void Estornar(int Empresa, int Movimento, const QString& Observacao, int Motivo);

private:
    void estornarUm(int Empresa, int Movimento, const QString& Observacao, int Motivo, bool Vinculado);
    TDatabase& m_banco;
};

} // namespace tavoren
