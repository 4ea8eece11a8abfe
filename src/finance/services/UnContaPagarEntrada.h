#pragma once
// The payable account of an entry document (a supplier's entry note, or one of its other documents): the account,
// its installments and one title per installment, laid down through LancarTitulo, on the caller's transaction.
// A note that arrived late keeps each installment as invoiced ('D') and adds the one actually due, its due date
// moved by the late days and pointing at the invoiced one (cprpgcodo); the title keeps the invoiced due date.

#include "Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace tavoren {

class TDatabase;

struct TParcelaContaEntrada {
    QDate Vencimento;
    TDecimal Valor;
    int TipoCobranca = 0;
};

struct TContaPagarEntrada {
    int Empresa = 0, Parceiro = 0, Usuario = 0;
    int ContaFinanceira = 0, CentroCusto = 0; // 0: none
    QString Modelo;                          // cprmodg: "NF" the note, "OD" another document
    int Numero = 0;                          // the document's number
    QString Serie;
    QDateTime Emissao;                       // the document's issue (cprdemi, the titles' docdemi)
    QDate Lancamento;                        // the entry date (cprdlan)
    QDateTime Agora;                         // the save's time (installments' launch, titles' dates)
    QString Observacao, ObservacaoTitulo;    // cprobs, docobs
    QString NotaFiscal;                      // cpr_notafiscal; the titles' doc_notafiscal is it + "-" + installment
    int Nota = 0;                            // the entry note's nfcod (cprnfcod), 0 none
    int DiasAtraso = 0;
    // The vendor charges spread over the installments (RatearValor: cents, the first taking the rest).
    TDecimal Vendor;
    QList<TParcelaContaEntrada> Parcelas;
};

// Writes the account (its code the next of seq_cpr<company>, made when missing), its installments numbered from 1
// in the given order and their titles. Returns the account's code.
int LancarContaPagarEntrada(TDatabase& Banco, const TContaPagarEntrada& Conta);

} // namespace tavoren
