#pragma once
// Cheques the bank sent back unpaid. Each cheque returned - a receivable title settled ('BA'), advanced ('AN') or in
// custody ('CS') - goes back open ('LA') under the returned-cheque collection type (kind 'CHDV') with its return
// date, reason and the returning employee, its payment and settlement dates cleared, and its history row; the desk
// that held it until now gets a debit movement 'CHDV' of its face value with its history row (closed at once); the
// client who gave it is blocked, the remark naming the cheque; the cheque then belongs to the desk typed. Every row
// of a cheque is written under the cheque's own company, whatever company is logged in.
//
// One transaction (the caller's on `Banco`, or one of its own): the clients and then the titles are locked in code
// order, and each title is judged again under its lock (TravarTitulos), so of two stations returning one cheque the
// second is refused and debits nothing. Every check runs before anything is written; any refusal or failure leaves
// nothing of the call written and passes on (std::runtime_error, with the program's message).

#include <QDate>
#include <QList>
#include <QString>

namespace tavoren {

class TDatabase;

struct TChequeDevolvido {
    int Empresa = 0;
    int Codigo = 0;     // doccod
    int Motivo = 0;     // tdvchcod; 0: none given
    QDate Devolucao;    // doccheqdevdt, also the debit's reconciliation day
};

struct TOpcoesDevolucao {
    int Caixa = 0;      // the desk that holds the returned cheques from now on
    QDate Data;         // the return date of the screen, checked against the typed desk's closing
    int Usuario = 0;    // the employee party code of the user
};

// The returned-cheque collection type and cash movement type; 0 when none is registered.
int CobrancaChequeDevolvido(TDatabase& Banco);
int TipoMovimentoChequeDevolvido(TDatabase& Banco);

// The checks, in this order: "Informe o Caixa."; the typed desk closed on the return date ("Data de Lançamento não
// permitida. Caixa fechado."); no 'CHDV' collection type or movement type (their messages); a cheque without a
// reason ("Informe o motivo de devolução do documento <docnum>."); a cheque no longer 'BA', 'AN' or 'CS'
// (TravarTitulos's refusal naming it); a cheque held by no desk; the holding desk closed on the cheque's return day
// (the typed desk's message). Returns the numbers (docnum) of the cheques returned, in the list's order.
QList<QString> DevolverCheques(TDatabase& Banco, const QList<TChequeDevolvido>& Cheques, const TOpcoesDevolucao& Opcoes);

} // namespace tavoren
