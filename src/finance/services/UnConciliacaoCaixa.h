#pragma once
// Reconciliation of cash movements: a movement is marked as checked against the money found (cxmvcheckdt, and who
// did it in cxmvcheckusuparcod). A cash drawer, or a bank account not reconciled against its statement (cxusaofx not
// "S"), reconciles a movement at once; a bank account with cxusaofx "S" reconciles it against groups of its bank
// statement lines (cxmvofx): the lines of one company, desk, posting day and direction. A group's "conciliado" is
// what the reconciled, not reversed movements of that desk, day and direction add up to, its "restante" the lines'
// amounts less that. Bank amounts count without their sign (banks give debits negative).

#include "UnExtratoCaixa.h"
#include "framework/data/Database.h"
#include "framework/data/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>

#include <stdexcept>

namespace tavoren {

// The chosen bank lines do not cover the movement; nothing was written.
class ECoberturaConciliacao : public std::runtime_error {
public:
    ECoberturaConciliacao()
        : std::runtime_error("O valor do documento não pode ser maior que a soma dos valores selecionados para a "
                             "conciliação.")
    {
    }
};

// The movement's day, or the day a reconciliation would move it to, is on or before its desk's latest closing: the
// closing's balance was made of that day's movements, so they stay as they were. Nothing was written.
class EDiaFechadoConciliacao : public std::runtime_error {
public:
    EDiaFechadoConciliacao() : std::runtime_error("Data de Conciliação não permitida. Caixa fechado.") {}
};

// True when the desk is a bank account ("BANCO" in any case).
bool CaixaBancario(TDatabase& Banco, int Caixa);
// True when the desk reconciles against bank statement lines: a "BANCO" with cxusaofx "S".
bool ConciliaPorExtratoBancario(TDatabase& Banco, int Caixa);

// Every reconciliation and undo below locks the movement, then its desk as the closing does, and refuses a movement
// of a closed day with EDiaFechadoConciliacao: a closing and a reconciliation of one desk take turns, so a day never
// closes on a reconciliation undone meanwhile. Each runs in one transaction (or the caller's).

// Throws EDiaFechadoConciliacao when the movement's day is closed; a movement not found passes. Without the locks:
// for a screen to refuse before asking anything.
void ConferirDiaAbertoConciliacao(TDatabase& Banco, int Empresa, int Movimento);

// Reconciles one movement now (the server's time) by `Usuario`. A movement reconciled meanwhile by someone else
// keeps that reconciliation. Returns the time written (invalid when nothing changed).
QDateTime ConciliarMovimento(TDatabase& Banco, int Empresa, int Movimento, int Usuario);

// Undoes a movement's reconciliation (time, user and bank line cleared). The caller checks the user's right.
void DesconciliarMovimento(TDatabase& Banco, int Empresa, int Movimento);

// The groups of bank statement lines of the desks whose posting day lies in the period, of one direction ('C', 'D')
// or of both (a null QChar): check (a blank mark), cxmvofxempparcod, cxmvofxcxcod, cxmvofxdtposted (the day), cxmvofxtrntype, valor,
// conciliado, restante; by company, desk, day and direction.
TConsultaExtrato SQLGruposExtratoBancario(const QList<int>& Caixas, QDate De, QDate Ate, QChar Tipo = {});
// The lines of one group: cxmvofxtrntype, cxmvofxdtposted, cxmvofxtrnamt, cxmvofxchecknum, cxmvofxmemo.
TConsultaExtrato SQLLinhasExtratoBancario(const QList<int>& Caixas, QDate Dia, QChar Tipo);

// Reconciles a bank movement against the groups of its desk and direction posted on `Dias`: refused, writing
// nothing, with ECoberturaConciliacao when their remaining amounts, read under the desk's lock, add up to less than
// the movement's value. The movement's reconciliation day becomes the last of `Dias` (the bank's posting day), which
// must be open as well.
void ConciliarPorExtratoBancario(TDatabase& Banco, int Empresa, int Movimento, const QList<QDate>& Dias, int Usuario);

} // namespace tavoren
