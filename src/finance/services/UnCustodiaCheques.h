#pragma once
// Cheque custody and its reversal. Custody takes open receivable cheques ('LA', no settlement date) into custody
// ('CS', custody and status time the transaction's), each with its history row, and credits the typed desk with a
// 'CR' movement of the amount received (face value - discount + interest), one per cheque or one for a group; a
// cheque whose collection type does not post to the cash desk goes into custody without one. The reversal gives one
// cheque back the status it had before ('LA' when none), debits an 'EL' movement of the same amount on the desk of
// the movement the title points to and deletes the cheque's 'CS' history rows, writing none. Every row of a cheque
// is written under the cheque's own company, whatever company is logged in.
//
// Both lock the titles through TravarTitulos (UnTravaTitulos.h) and judge them again under the lock, so of two
// stations custodying (or reversing) one cheque the second is refused by the cheque's number and writes nothing.
// Custody runs in the caller's transaction or one of its own; a reversal always in one of its own per cheque.
// Every check runs before anything is written; a refusal throws std::runtime_error with the program's message.

#include "framework/data/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <utility>

namespace tavoren {

class TDatabase;

// One movement of custody, as LancarMovimentoCustodia writes it.
struct TMovimentoCustodia {
    bool Agrupado = false;
    int Empresa = 0;
    int Caixa = 0;
    int Usuario = 0;
    QDateTime Data;            // posting time; invalid: the transaction's
    TDecimal Valor, Desconto, Juros;
    QString Numero;            // cxmvnumdoc
    int Titulo = 0;            // the movement's title (a single cheque's)
    int Conta = 0, CentroCusto = 0, TipoCobranca = 0;
    QDate Pagamento;           // cxmv_d_conc
    QStringList NotasFiscais;  // a group's remark, joined by ","
    QList<int> Titulos;        // every cheque the movement pays: each points to it (doccxmvcod)
};

// The movement of `M` ('C', type 'CR', status 'B', with its closed history row), every cheque of `Titulos` pointing
// to it; 0 and nothing written when the collection type does not post to the cash desk. Throws "É necessário
// configurar um tipo de movimentação de caixa com a sigla CR (Custódia de titulos a receber) " without a 'CR' type.
int LancarMovimentoCustodia(TDatabase& Banco, const TMovimentoCustodia& M);

// A cheque of the custody list: what the clerk set and, for the checks' messages, what the list shows.
struct TChequeCustodia {
    int Empresa = 0;
    int Codigo = 0;            // doccod
    TDecimal DescontoB, JurosB;
    QDate Pagamento;           // docdpag
    // Columns the clerk edited in the list, written as given: docnum, doctccod, docbancod, docag, doccc,
    // doc_conta_id, doc_notafiscal. Any other name throws std::logic_error before anything is written.
    QList<std::pair<QString, QVariant>> Alterados;
    // Read by ValidarCustodia only.
    TDecimal Valor;            // docv
    QString Numero, Parceiro, Cobranca; // docnum, pardes, tcdes
    int TipoCobranca = 0;
};

struct TOpcoesCustodia {
    int Caixa = 0;
    int Usuario = 0;               // employee party code of the user
    bool Agrupar = false;          // one movement for the cheques
    bool CobrancasDistintas = false; // a group may mix collection types: only those that post to the cash join
};

// How the checks ask and tell: a confirmation (true: Yes), a warning and an information.
struct TDialogoCustodia {
    std::function<bool(const QString&)> Confirmar;
    std::function<void(const QString&)> Avisar, Informar;
};

// The checks before custody, row by row in list order, stopping at the first failure (false): a discount above 10 %
// of the face value asked about; a group of one collection type given another; interest above 10 % asked about;
// no payment date. Then the desk: given ("Informe o Caixa."), and open today and on every payment date (the
// movements' days): "Data de Lançamento não permitida. Caixa fechado." (a warning).
bool ValidarCustodia(TDatabase& Banco, const QList<TChequeCustodia>& Cheques, const TOpcoesCustodia& Opcoes,
                     const TDialogoCustodia& Dialogo);

// Takes the cheques into custody in list order. Refused before anything is written: an empty list, no desk, a
// cheque without payment date, the desk closed today or on a payment date, a cheque no longer open once locked.
// Returns the movements' codes in the order written.
QList<int> CustodiarCheques(TDatabase& Banco, const QList<TChequeCustodia>& Cheques, const TOpcoesCustodia& Opcoes);

struct TEstornoCustodia {
    int Empresa = 0;
    int Codigo = 0;
    bool MesmaData = true;     // the competence is the custody's own (its payment date, its movement's day)
    QDate Competencia;         // otherwise this one
    int Usuario = 0;
};

// Reverses one cheque's custody in a transaction of its own, the title locked and still 'CS'. When the title points
// to a movement: its desk must be open on the competence date ("A Antecipação de custódia de cheque: <doccod>  não
// pode ser estornada, o caixa <desk> - <name> deste movimento já está fechado." with both dates), the 'EL' debit is
// written on it with the account 'ESTORNO DE CUSTODIA DE CHEQUE' (none: "É necessário configurar uma conta
// 'ESTORNO DE CUSTODIA DE CHEQUE' ") and the title points to it. Returns the new movement's code, 0 when none.
int EstornarCustodiaCheque(TDatabase& Banco, const TEstornoCustodia& Estorno);

} // namespace tavoren
