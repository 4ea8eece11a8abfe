#pragma once
// A transfer of money between two cash desks: a debit 'TR' movement on the sending desk and a credit 'TR' movement
// on the receiving one, each naming the other (cxmvcxmvcodtransf) so that reversing one reverses both, and - when
// it leaves by cheque - the cheque issued on the sending desk's account through the own-cheque numbering. Both
// desks' rows are locked in code order before the closed-day tests, so a closing of the day either counts the
// transfer or, coming first, refuses it. See docs/cash.md.

#include "framework/data/Database.h"
#include "framework/data/Decimal.h"

#include <QDate>
#include <QString>

#include <stdexcept>

namespace tavoren {

// A refusal of the transfer's data, naming the field to be corrected; nothing was written.
class TRecusaTransferenciaCaixa : public std::runtime_error {
public:
    enum TCampo { CaixaOrigem, DataOrigem, CaixaDestino, DataDestino, ContaCredito, ContaDebito, Valor, Cheque };
    TRecusaTransferenciaCaixa(TCampo Campo, const QString& Mensagem)
        : std::runtime_error(Mensagem.toStdString()), Campo(Campo) {}
    TCampo Campo;
};

struct TTransferenciaCaixa {
    int Empresa = 0;
    int Usuario = 0;              // employee party code of the user
    int CaixaOrigem = 0, CaixaDestino = 0;
    int ContaDebito = 0, ContaCredito = 0;
    QDate ConciliacaoDebito, ConciliacaoCredito;
    QString ObservacaoDebito, ObservacaoCredito;
    TDecimal Valor;
    // By cheque: the number typed (0: the account's next) and whether it is the one the screen proposed.
    bool PorCheque = false;
    int NumeroCheque = 0;
    bool NumeroProposto = false;
    QString Emitente;
};

struct TTransferenciaFeita {
    int Debito = 0, Credito = 0; // cxmvcod of the two movements
    int Cheque = 0;              // cheq_id; 0 without a cheque
    int NumeroCheque = 0;
};

// In one transaction of its own (or the caller's on `Banco`): the checks in the screen's order - "Informe de qual
// caixa saíra a transferência.", "Data de Lançamento não permitida. Caixa de envio fechado.", "Informe para qual
// caixa irá a transferência.", "Data de Lançamento não permitida. Caixa de destino fechado.", "A transferência deve
// ser feita entre caixas distintos.", "Informe a Conta Crédito de Transferência.", "Informe a Conta Débito de
// Transferência.", "Informe o valor." - then a missing 'TR' movement type, the cheque and the two movements, their
// history rows dated by the server. Refusals throw TRecusaTransferenciaCaixa; any failure leaves nothing written.
TTransferenciaFeita TransferirEntreCaixas(TDatabase& Banco, const TTransferenciaCaixa& T);

// The two legs of a transfer name each other (cxmvcxmvcodtransf), so that reversing one reverses both, with the
// cheque that paid it (0: none).
void LigarPernasTransferencia(TDatabase& Banco, int Empresa, int Debito, int Credito, int Cheque = 0);

// Whether the collection type is a cheque type (tctdoc 'CH').
bool CobrancaCheque(TDatabase& Banco, int TipoCobranca);

} // namespace tavoren
