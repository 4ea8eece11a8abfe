#pragma once
// Vouchers ("vales"): money handed out of a cash desk to an employee, a sales representative or a driver, who owes it
// back. A voucher is an account entry 'CRV' (cpr) with one installment (cprpg), held by a TDMCprCprpg; one title per
// installment ('LA', with its history row and link, laid down by GerarTituloParcela) and, for each title, the desk's
// debit movement 'VL' of the installment's value (LancarMovimentoCaixa, its history row closed at once), to which the
// title points (doccxmvcod).
//
// Both calls run in one transaction, the caller's on `Banco` or one of their own, and leave nothing of themselves
// written when they fail. An existing voucher's row is locked first, then its titles in code order, and what refuses
// is judged under those locks, so a voucher settled by another station meanwhile is refused here. A movement is never
// deleted: it is reversed ('X', with its history row) by TServicoEstornoLancamentoMovCaixa, which refuses a movement
// of a closed day. No history row of a title is deleted.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace tavoren {

class TDatabase;
class TDMCprCprpg;

struct TDadosVale {
    int Caixa = 0;           // the desk the money leaves
    QDate Conciliacao;       // the movement's reconciliation day
    QString Grupo;           // doc_vale: "FUN", "RCA" or "MOT"
    QDateTime Data;          // the working date-time: the movement's posting
    int Usuario = 0;         // the employee party code of the user
};

// "Esse Vale possui títulos que já foram baixados.\r\n Não é possível fazer a alteração": a title of the voucher
// advanced, settled or in custody. Empty when none.
QString RecusaAlteracaoVale(TDatabase& Banco, int Empresa, int Conta);

// Saves the voucher held by `Vale` (entry and installment posted in their caches; `Novo`: an entry not stored yet).
// An existing voucher first has each live title of its installments cancelled ('EX', the remark extended, its history
// row), the title's voucher movements reversed and its links removed, and its titles take the entry's party and
// remark; then the caches are applied and every installment gets its new title and movement. Refusals: the
// alteration's (RecusaAlteracaoVale), no movement type 'VL', a closed day (the movement's or the reversal's). The
// caches are confirmed after a commit of the call's own; in the caller's transaction, by the caller after its commit.
void GravarVale(TDatabase& Banco, TDMCprCprpg& Vale, const TDadosVale& Dados, bool Novo);

// Deletes a voucher: refused while a title of it is settled ("Exclusão cancelada!\r\nEsta conta possui parcelas que
// já foram baixadas; primeiro, deve-se estornar a baixa destas parcelas !"); otherwise every title linked to it
// cancelled ('EX', the remark extended, its history row), its voucher movements reversed, and its links,
// installments, apportionment and entry deleted. The titles stay, cancelled and without links.
void ExcluirVale(TDatabase& Banco, int Empresa, int Conta, int Usuario);

} // namespace tavoren
