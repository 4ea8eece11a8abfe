#pragma once
// The payment of a supplier's payables with documents of other parties the company holds (received cheques): one
// operation (a pagdoc row) settles the marked titles of both lists and balances the two totals with a difference
// document. When the payables exceed the cheques, the payables are renegotiated ('RN') into one settled payable per
// cheque and one open payable for the rest, all linked to the installments of the replaced titles; when the cheques
// exceed the payables, both sides are settled and a receivable of the excess is laid down in the company's own name.
// It runs in the caller's transaction on the connection, or in one of its own; any failure leaves nothing of it
// written and passes on. See docs/finance.md.

#include "UnBaixaDocumentos.h"
#include "framework/data/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <stdexcept>
#include <utility>

namespace tavoren {

class TDatabase;

// A marked row of either list, as the list holds it.
struct TDocumentoPagamento {
    int Empresa = 0;          // docempparcod: the title's own company, under which its history and movements go
    int Codigo = 0;           // doccod
    QString Status;           // docsta as listed: a title found otherwise once locked is refused
    QString Numero;           // docnum
    QString Parceiro;         // pardes, named by the questions
    int Devedor = 0;          // docdevparcod
    TDecimal Valor;           // docv as listed
    TDecimal DescontoB, JurosB;
    QDate DataPagamento;      // docdpag
    int Conta = 0, TipoCobranca = 0, Banco = 0;
    QString Agencia, ContaCorrente, NotaFiscal;
    // docv - docdescb + docjurosb: what the title is paid with, or pays.
    TDecimal ValorPago() const { return Valor - DescontoB + JurosB; }
};

struct TListaPagamento {
    QList<TDocumentoPagamento> Titulos;
    int Caixa = 0;
    bool Agrupar = false;
};

// What the clerk typed for the difference document.
struct TDocumentoDiferenca {
    int TipoCobranca = 0, Conta = 0, CentroCusto = 0, Caixa = 0;
    QDate Vencimento;
    QString Numero;
    int Banco = 0;            // docbancod, written only when above 0
    QString Agencia, ContaCorrente;
};

struct TPagamentoDocumentos {
    TListaPagamento Pagar, Receber;
    TDocumentoDiferenca Diferenca;
    int Empresa = 0;          // the logged-in company: the receivable of an excess is its own
    int Usuario = 0;          // employee party code of the user
};

// The difference of the two totals: "CPF" and P - R when the payables are larger, "CRO" and R - P when the cheques
// are, empty and 0 when equal.
struct TDiferencaPagamento {
    QString Tipo;
    TDecimal Valor;
};
TDiferencaPagamento CalcularDiferencaPagamento(TDecimal Pagar, TDecimal Receber);
// The sum of the rows' ValorPago, exact.
TDecimal TotalPagamento(const QList<TDocumentoPagamento>& Titulos);

// A refusal of the check before paying: the list (0 the payables, 1 the cheques, 2 the difference document), the
// row of the list's marked titles (-1: none) and the field to focus; `Informacao`: an information box, not a warning.
class TRecusaPagamento : public std::runtime_error {
public:
    TRecusaPagamento(const QString& Mensagem, int Lista, int Linha, QString Campo, bool Informacao)
        : std::runtime_error(Mensagem.toStdString()), Lista(Lista), Linha(Linha), Campo(std::move(Campo)),
          Informacao(Informacao) {}
    int Lista, Linha;
    QString Campo;
    bool Informacao;
};

// The check before paying, stopping at the first failure: marked payables ("Selecione ao menos um documento a
// Pagar."), each list as the settlement checks one (ValidarBaixaDocumentos with its desk and grouping: paid value,
// account and payment date, not settled already, a discount or interest over 10 % asked about - a title of no value
// has none -, no advanced or custody title in a group, the desk open), marked cheques, and for a difference its
// collection type, account, cost centre and due date and, when it settles at once, its desk open today. Refusals
// throw TRecusaPagamento; a No or a closed desk (told through `Dialogo`) gives false.
bool ValidarPagamentoDocumentos(TDatabase& Banco, const TPagamentoDocumentos& Pagamento, const TDialogoBaixa& Dialogo);

struct TResultadoPagamento {
    int Id = 0;               // pagdoc_id, carried by every title settled or laid down (but the renegotiated)
    QList<int> Novos;         // the titles laid down: one per cheque (renegotiation), then the difference
    TDiferencaPagamento Diferenca;
};

// Pays: every title of both lists locked in code order and still open as listed (no settlement date, status and
// value as the list read them; payables 'CPF'/'CPO', cheques 'CRC'/'CRO' of a cheque collection type); the totals
// summed from the rows; then the operation's row and the way its totals ask for. Settlements go through
// BaixarDocumentos (each list with its desk and grouping); the titles it lays down through LancarTitulo, their
// movements through LancarMovimentoCaixa, each with its history; every time is the transaction's. A difference
// document needs its collection type, account and cost centre; one of a collection type that settles at once is
// settled on laying down and, when the type posts to the desk, posts into the difference desk.
TResultadoPagamento PagarComDocumentos(TDatabase& Banco, const TPagamentoDocumentos& Pagamento);

} // namespace tavoren
