#pragma once
// Renegotiation of titles: open titles of one direction replaced by new ones in one transaction. The old titles
// are locked and must still be open (no settlement date, not in a closed status) once locked, so two workstations
// renegotiating or settling one title never both pass; they become 'RN' with their history row. Each new title
// gets its code, its dates from the transaction's clock, is settled or cancelled at once when its collection type
// says so (a settled one posting an 'RN' movement into the desk when the type posts to the desk), carries the
// history rows of its status and is linked to every installment the old titles came from. What differs between
// receivables and payables is the policy (TPoliticaRenegociacao). See docs/finance.md.

#include "framework/data/Decimal.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantHash>

namespace tavoren {

class TDatabase;

// The variant points of a renegotiation.
struct TPoliticaRenegociacao {
    QString Direcao;                 // "RECEBER" or "PAGAR"
    QStringList Tipos;               // kinds of the candidate titles
    QStringList StatusFechados;      // statuses a candidate may not be in
    QString TipoNovo;                // kind of a title typed on the new-title list
    bool ValorLiquido = false;       // the stored value is docv + docdesc - docjuros (else as typed)
    bool CreditoCliente = false;     // lanc./bai. credit moves cli.clicred, with its clicred rows
    bool ExigeValorConta = false;    // the save refuses a value not above 0 and a title without account
    bool ValidaPrazoCliente = false; // a due date beyond the issue date plus the client's term is refused
    QChar TipoMovimento;             // cxmvtipo of the movement of a title settled on launch
    QStringList DocumentosCobranca;  // kinds (tctdoc) of the candidates' collection types; empty: any
    QString ContaMovimento;          // the movement's account by its name, refused when missing; empty: the old title's
    bool ObservacaoDoAntigo = true;  // a new title without observation takes the old title's

    static const TPoliticaRenegociacao& Receber();
    static const TPoliticaRenegociacao& Pagar();
    // Vouchers ('CRV' titles of 'VL' collection types) paid back: the money into the desk on "RETORNO DE VALE".
    static const TPoliticaRenegociacao& Vale();
};

struct TRenegociacao {
    int Empresa = 0;
    int Usuario = 0;                 // employee party code of the user
    int Caixa = 0;                   // the desk of the movements and the titles' holder
    QList<int> Antigos;              // the ticked old titles, in list order
    // The new titles, in list order: doc columns with their values (amounts as decimal text). doccod, the dates of
    // launch and status, docdvenco, the holder and the status are the save's.
    QList<QVariantHash> Novos;
};

// Renegotiates on `Banco` (inside its running transaction, or in one of its own). Refusals (std::runtime_error, the
// program's messages): an old title gone or no longer open, "Não é possivel realizar um lançamento com valor
// R$0,00.", "Selecione uma conta para o documento renegociado.", "Crédito insuficiente para esse cliente. " when
// the client's credit no longer covers what a new title uses, "É necessário configurar uma conta 'RETORNO DE VALE' "
// when the policy's movement account is missing. Any failure leaves nothing of it written. Returns the
// new titles' codes in list order.
QList<int> RenegociarTitulos(TDatabase& Banco, const TPoliticaRenegociacao& Politica, const TRenegociacao& R);

} // namespace tavoren
