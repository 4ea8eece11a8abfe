#pragma once
// What the payable and receivable entry screens share: splitting an account's total into installments with their
// due dates, the title (with its first history row and link) of a new installment, and cancelling an account.

#include "framework/data/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

namespace tavoren {

class TDatabase;
class TDataSet;
class TDMCprCprpg;

struct TParcelaGerada {
    int Numero = 0;
    TDecimal Valor;
    QDate Vencimento;
};

// `Quantidade` installments of `Total`, cut to cents with the remainder on the first (100,00 in 3: 33,34, 33,33,
// 33,33). Installment i (from 0) falls due on `Primeiro` + i x `Intervalo` days or, with `MesmoDia`, on the same day
// i months later - the month's last day when it is shorter (31/01: 28/02, 31/03). Nothing for a quantity below 1.
QList<TParcelaGerada> GerarParcelas(int Quantidade, TDecimal Total, QDate Primeiro, int Intervalo, bool MesmoDia);

// The title of one installment of a new account: its doc row ('LA', launched and dated at the account's launch),
// the 'LA' history row and the link to the installment. Returns the title's code (seq_doc).
struct TTituloParcela {
    int Empresa = 0, Conta = 0, Parcela = 0, Usuario = 0;
    QString Tipo;                    // cprtipo
    QDateTime Lancamento;            // cprdlan
    QDate Vencimento, VencimentoOriginal, Competencia, Emissao;
    TDecimal Valor, Desconto, Juros;
    int TipoCobranca = 0, Parceiro = 0, Carteira = 0, ContaFinanceira = 0;
    QVariant CentroCusto, Vendedor;  // NULL when none
    QString Observacao, Documento, Rotulo; // cprobs, cprdocnum as text, cprpgparc
    QString Vale;                    // doc_vale, a voucher's party group ("FUN", "RCA", "MOT"); empty: none
};
int GerarTituloParcela(TDatabase& Banco, const TTituloParcela& T);
// The title of an installment as a screen holds the entry (`Conta`, a cpr row) and the installment (`Parcela`, a
// cprpg row) in its datasets, laid down for `Usuario`.
TTituloParcela TituloParcelaDados(const TDataSet& Conta, const TDataSet& Parcela, int Usuario);

// Cancels an account in one transaction (the caller's or its own): its titles locked, then refused while any of
// them is settled ('BA'), advanced ('AN') or in custody ('CS') - their money moved and only a reversal may undo it;
// otherwise every title 'EX' with the note appended to its remark and its history row, and the installments 'X'.
// Refusals throw std::runtime_error with the program's message; any failure leaves nothing of it written.
void CancelarConta(TDatabase& Banco, int Empresa, int Conta, int Usuario);

// Saves an account entry held by `Conta` (both datasets posted, on `Banco`) with its titles, in the caller's
// transaction or one of its own, after which the caches (and those of `Outros`, applied after the installments:
// the apportionment) are confirmed. An entry being altered is locked first, its titles after it in code order, and
// everything below is read again under those locks, so two workstations saving one entry write one set of titles:
// - an installment stored but no longer held has its live title retired ('EX', the note appended to its remark,
//   its history row) and its links deleted, before the installments are applied;
// - the titles take the entry's party and remark;
// - each installment as stored keeps its live title (not 'RN' or 'EX') when value, due date, collection type,
//   interest, discount and competence agree; otherwise that title becomes 'RN' and a new one is laid down through
//   GerarTituloParcela - which is also what an installment of a new entry without a title gets.
// A settled title that is retired or renegotiated first has its settlement reversed through
// EstornarBaixaDocumentos (refused on a closed day; its history stays); an advanced or custody one refuses the save
// (std::runtime_error). Any failure leaves nothing of it written and the caches pending.
void GravarContaComTitulos(TDatabase& Banco, TDMCprCprpg& Conta, const QList<TDataSet*>& Outros, bool Nova,
                           int Usuario);

} // namespace tavoren
