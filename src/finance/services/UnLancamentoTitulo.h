#pragma once
// The one routine that lays down a title: its doc row, its history rows and its links to the installments it pays;
// and the history row of a change of its status.
// The entry screens, the approval of payables, the renegotiation and the finalisation all lay their titles down
// through it, so what a new title must carry is kept in one place.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantHash>
#include <QVariantList>

#include <utility>

namespace tavoren {

class TDatabase;

// One installment of an account (cprpg) a title pays.
struct TParcelaTitulo {
    int Empresa = 0, Conta = 0, Parcela = 0;
};

struct TNovoTitulo {
    int Empresa = 0;
    int Codigo = 0;                 // 0: the next of seq_doc
    QString Status = QStringLiteral("LA"); // the status it is born in: 'LA', or 'BA' / 'EX' (settled, cancelled)
    QDateTime Data;                 // of its history rows; invalid: its docdlan, else the transaction's time
    int Usuario = 0;                // of its history rows
    // Every other doc column the caller sets (plain identifiers), amounts as decimal text; NULL values are left to
    // the column's default. docempparcod, doccod and docsta are the routine's.
    QVariantHash Colunas;
    QList<TParcelaTitulo> Parcelas; // the installments it pays (cde)
};

// A new title's code (seq_doc, one sequence for every company).
int NovoCodigoTitulo(TDatabase& Banco);

// Inserts the title with its 'LA' history row (and the row of the status it is born in, when another) and its
// links, on `Banco`'s running transaction. A column name that is not a plain identifier throws std::runtime_error
// before anything is written. Returns the title's code.
int LancarTitulo(TDatabase& Banco, const TNovoTitulo& Titulo);

// The title's status as it stands now (docsta, at docdsta) into its history, by `Usuario`: what every change of a
// title's status leaves behind.
void GravarHistoricoTitulo(TDatabase& Banco, int Empresa, int Titulo, int Usuario);
// The same row at the transaction's time: what a change that leaves the status as it was (a move to another
// portfolio) leaves behind, after the status's own row.
void GravarHistoricoTituloAgora(TDatabase& Banco, int Empresa, int Titulo, int Usuario);

// Updates one title (company, code): `Atribuicoes` ("docsta = 'CS', docfunparcod = :0", markers numbered from 0 with
// `Valores`) followed by each of `Colunas` set to its value, bound. A column not in `Permitidas` throws
// std::logic_error before anything is written: only what a save may change reaches the row.
void AlterarColunasTitulo(TDatabase& Banco, int Empresa, int Titulo, const QString& Atribuicoes, QVariantList Valores,
                          const QList<std::pair<QString, QVariant>>& Colunas, const QStringList& Permitidas);
// Throws std::logic_error naming the first of `Colunas` not in `Permitidas`.
void ExigirColunasPermitidas(const QList<std::pair<QString, QVariant>>& Colunas, const QStringList& Permitidas);

// The account's installments marked cancelled ("X").
void CancelarParcelasConta(TDatabase& Banco, int Empresa, int Conta);
// The client's credit lowered by `Valor` (a number as text, "10.00"); false, nothing lowered, when the credit is less.
bool DebitarCreditoCliente(TDatabase& Banco, int Cliente, const QString& Valor);
// The client's credit raised by `Valor` (a number as text); false when there is no such client.
bool CreditarCliente(TDatabase& Banco, int Cliente, const QString& Valor);

} // namespace tavoren
