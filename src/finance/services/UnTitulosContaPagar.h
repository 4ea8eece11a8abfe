#pragma once
// The titles of payable installments: an installment's title ('LA' with its history row and link, the entry's
// apportionment pointed at it, f_tratar_cpr called with it), and the approval of a pending installment, which
// creates that title once however many workstations approve it.

#include "framework/data/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVariantHash>

namespace tavoren {

class TDatabase;

// Creates the title of installment (company, entry, installment) on `Banco`'s running transaction: values from
// the entry and the installment as stored, the due date `Vencimento` (invalid: the installment's own); its 'LA'
// history row dated the entry's launch, its link `cde`, every apportionment row of the entry pointed at it, then
// f_tratar_cpr with its code. `Colunas` are doc columns the caller sets over those read. Returns the title's code.
int GerarTituloParcelaPagar(TDatabase& Banco, int Empresa, int Conta, int Parcela, QDate Vencimento, int Usuario,
                            const QVariantHash& Colunas = {});

// Approves one pending installment in a transaction of its own (or the caller's): its status moves from 'P' to
// 'E' by its key and, only when that row changed, its title is created (GerarTituloParcelaPagar); the entry becomes
// 'A' once none of its installments is 'P'. False, with nothing written, when the installment was no longer 'P'
// (another workstation approved it). Any failure leaves nothing of it written and passes on.
bool AprovarParcelaPagar(TDatabase& Banco, int Empresa, int Conta, int Parcela, QDate Vencimento, int Usuario);

// The titles of a payable account saved on its entry screen, inside the save's transaction: its installments locked
// (an approval running on another workstation is waited for and its titles seen), refused with "Esta conta já possui
// títulos (aprovada em outra estação). Nada foi gravado." when any title of the account stands; otherwise one title
// per installment of `Parcelas`, in that order, each pending installment becoming 'E'.
void GerarTitulosContaPagar(TDatabase& Banco, int Empresa, int Conta, const QList<int>& Parcelas, int Usuario);

// A payable account born of an invoice (goods entry, with or without its purchase order: the invoice itself, "NF",
// and each of its other documents, "OD"), with its installments and, unless it waits for the payables
// authorisation, one title per installment.
struct TParcelaContaPagarNota {
    int Numero = 0;
    QDate Vencimento;
    TDecimal Valor;
    int TipoCobranca = 0; // 0: none
};
struct TContaPagarNota {
    int Empresa = 0, Nota = 0, Parceiro = 0, Usuario = 0; // Nota: cprnfcod, 0 none
    int Servico = 0;                         // cprservcod: the service bill, 0 none (Parceiro 0: no party)
    QString Modelo = QStringLiteral("NF");   // cprmodg
    QString Documento, Serie, NotaFiscal;    // cprdocnum, cprdocserie, cpr_notafiscal (and the titles' doc_notafiscal)
    QVariant ContaGerencial, CentroCusto;    // NULL when none
    QDateTime Emissao, Lancamento;           // cprdemi, cprdlan
    QDateTime Momento;                       // the save's time: installments' competence, titles' dates; invalid: Lancamento
    QDateTime LancamentoParcela;             // the installments' cprpg_d_lanc; invalid: Momento
    QString Observacao;                      // cprobs
    QString ObservacaoTitulo;                // the titles' docobs; empty: Observacao
    bool NotaFiscalPorParcela = false;       // the titles' doc_notafiscal: NotaFiscal + "-" + its installment's code
    bool AguardaAutorizacao = false;         // account and installments 'P', no titles yet
    // A late invoice keeps each installment as invoiced ('D', no title) and adds the one actually due, its due date
    // moved by the late days and pointing at the invoiced one (cprpgcodo); its title keeps the invoiced due date. The
    // installments are then numbered from 1 in list order, two codes each.
    int DiasAtraso = 0;
    TDecimal Vendor;                         // vendor charges spread over the installments (RatearValor)
    QList<TParcelaContaPagarNota> Parcelas;
};
// Lays the account down on `Banco`'s running transaction (or one of its own): its code from the company's
// seq_cpr<company>, its total the installments' plus the vendor charges, every installment "n / count", then the
// titles (GerarTituloParcelaPagar) unless it waits for authorisation. Returns the account's code.
int LancarContaPagarNota(TDatabase& Banco, const TContaPagarNota& Conta);

// Removes the payable accounts of an invoice (cprnfcod) with their installments and titles, the titles locked
// first: refused, with nothing removed, while any of them is settled ('BA'), advanced ('AN') or in custody ('CS')
// - their money moved and only a reversal may undo it.
void ExcluirContasPagarNota(TDatabase& Banco, int Empresa, int Nota);

// What cancelling a payable account found when it refused.
struct TCancelamentoContaPagar {
    bool Baixada = false;  // a title settled: the settlement must be reversed first
    QStringList Outros;    // titles in a status that cannot be cancelled ("Documento <n> (parcela <p>): <status>")
    bool Cancelada() const { return !Baixada && Outros.isEmpty(); }
};
// Cancels a payable account in one transaction (the caller's or its own): its titles locked in code order and read
// once locked; when none is settled and every one is 'LA' or 'EX', the 'LA' ones become 'EX' with their history
// rows and every installment 'X'. Otherwise nothing is written and the result says why.
TCancelamentoContaPagar CancelarContaPagar(TDatabase& Banco, int Empresa, int Conta, int Usuario);

} // namespace tavoren
