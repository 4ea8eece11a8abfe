#pragma once
// The reversal of a cash movement with an exclusion reason (the deletion dialog's "formlanccx"): in one
// transaction of its own (or the caller's on `Banco`), the movement's row locked; refused with "Exclusão Rejeitada.
// Caixa fechado." when its reconciliation day is on or before its desk's last closed day, and with "Exclusão
// Rejeitada. Movimento já estornado." unless it is still posted ('B'). The movement becomes 'X' with the reason, its
// open status rows are closed and an 'X' row carries the remark. A transfer between desks ("TR") reverses its other
// movement too - the code in cxmvdoccod, else in cxmvcxmvcodtransf - with the remark + " Estornado automaticamente
// pelo estorno do movimento: " + the code. A reason of 0 is none (NULL). Returns the codes reversed; throws on
// refusal or failure, leaving nothing written.

#include "framework/data/Database.h"

#include <QList>
#include <QString>

namespace tavoren {

class TServicoEstornoLancamentoMovCaixa {
public:
    explicit TServicoEstornoLancamentoMovCaixa(TDatabase& Banco = dbkuo())
        : m_banco(Banco) {}

    QList<int> Estornar(int Empresa, int Movimento, const QString& Observacao, int Motivo);

    // The reversing user and the time stamped on each movement reversed (cxmvfunparcod, cxmvdsis), as the cash
    // reversal screen records who reversed.
    bool CarimbarUsuario = false;

private:
    void EstornarMovimento(int Empresa, int Movimento, const QString& Observacao, int Motivo, bool Vinculado,
                           QList<int>& Estornados);
    TDatabase& m_banco;
};

} // namespace tavoren
