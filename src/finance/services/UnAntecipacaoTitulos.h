#pragma once
// Anticipation of receivable titles: each title's value is credited at once to a cash desk, the anticipation fee
// (interest at a monthly rate over the days to its due date) and, for card titles, the card operation fee are
// debited, and the title becomes 'AN' (advanced) while it stays open. The reversal is EstornarAntecipacaoDocumentos
// (UnBaixaDocumentos.h).
//
// AnteciparTitulos runs in the caller's transaction on the connection, or in one of its own; any failure leaves
// nothing of the list written and passes on. The titles are locked in code order and must still be open ('LA',
// no settlement date) once locked, so of two workstations writing one title the second is refused by the title's
// number. Each title's amounts are computed again from its row as locked and the rate, date and card rate the list
// gives it, with the same expressions the list shows (SQLTaxasAntecipacao): the fees rounded once to the cent, the
// net value from the rounded fees. Only the columns the anticipation changes are written. Every time written is the
// transaction's. See docs/finance.md.

#include "framework/data/ComandoSQL.h"
#include "framework/data/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <utility>

namespace tavoren {

class TDatabase;

// The radio group "Tipo de Título": the collection-type documents each kind selects and the movement type it posts.
enum class TTipoTituloAntecipacao { Cheque = 0, Boleto = 1, Cartao = 2 };

// "CH"; "BO"; "POSC", "POSD", "POST", "TEFC", "TEFD".
const QStringList& DocumentosTipoAntecipacao(TTipoTituloAntecipacao Tipo);
// "ANCH", "ANBO", "ANCR".
QString SiglaMovimentoAntecipacao(TTipoTituloAntecipacao Tipo);

// The amounts of anticipating a title, as the columns "numdias", "vltaxa" (the fee) and "vltaxacartao" (the card
// operation fee) over the title's "docv" and "docdvenc" of the statement they go into, for the rate (% a month), the
// anticipation date, compound or simple interest and the card rate (% of the value) given: values bound, the card
// rate an expression of the statement (a column, or a bound marker). The net value is "docv - vltaxa - vltaxacartao",
// which a statement around them selects. The list and the anticipation compute with this one definition.
TTrechoSQL SQLTaxasAntecipacao(const QVariant& Taxa, const QVariant& Data, bool Compostos,
                               const TTrechoSQL& TaxaCartao);

struct TTaxasAntecipacao {
    int Dias = 0;
    TDecimal Taxa, TaxaCartao, Liquido;
};
// One title's amounts (a row of the list edited): one statement.
TTaxasAntecipacao CalcularTaxasAntecipacao(TDatabase& Banco, TDecimal Valor, QDate Vencimento, TDecimal Taxa,
                                           QDate Data, bool Compostos, TDecimal TaxaCartao);

struct TAntecipacao {
    TTipoTituloAntecipacao Tipo = TTipoTituloAntecipacao::Cheque;
    bool Compostos = true;    // "Juros composto"; false: "Juros simples"
    int Caixa = 0;
    int Usuario = 0;          // employee party code of the user
};

struct TTituloAntecipacao {
    int Empresa = 0;
    int Codigo = 0;           // doccod
    TDecimal Taxa;            // doctaxaantecip, % a month
    QDate Data;               // docantecipdt, the movements' reconciliation date
    TDecimal TaxaCartao;      // doctaxacartao, % of the value: card titles only, 0 for the other kinds
};

// A refusal before anything is written: a warning (the cash desk: `Caixa`) or an information (the configuration).
class TRecusaAntecipacao : public std::runtime_error {
public:
    TRecusaAntecipacao(const QString& Mensagem, bool Advertencia, bool Caixa = false)
        : std::runtime_error(Mensagem.toStdString()), Advertencia(Advertencia), Caixa(Caixa) {}
    bool Advertencia;
    bool Caixa;
};

// What an anticipation of the kind needs, in order: a cash desk ("Informe o Caixa."), the fee account of the account
// configuration, the kind's movement type and, for cards, the operation fee's account. Throws TRecusaAntecipacao.
void ValidarAntecipacao(TDatabase& Banco, const TAntecipacao& Antecipacao);

// Anticipates the titles, in list order: for each, on the desk and dated its anticipation date, a 'C' movement of its
// value on its account, a 'D' of the fee on the fee account when above 0 and, for a card, a 'D' of the operation fee
// on its account when above 0, each with its history row; the title 'AN' with its history row, the desk, rates,
// date, user and `doccxmvcod` the last movement. Refused before anything stands: what ValidarAntecipacao refuses, an
// empty list, a title no longer open or of another kind, a desk closed on an anticipation date. Returns the
// movements' codes in the order written.
QList<int> AnteciparTitulos(TDatabase& Banco, const TAntecipacao& Antecipacao,
                            const QList<TTituloAntecipacao>& Titulos);

} // namespace tavoren
