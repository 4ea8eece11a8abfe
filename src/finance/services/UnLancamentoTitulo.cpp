/*
 * Writes titles (doc) with their status history (docs) and their links to account installments
 * (cde), and adjusts installments and customer credit beside them. History rows are selected from
 * doc rather than passed in, so a title must be inserted or updated before its history is written.
 * Column names supplied by callers become statement text and are checked first, while their values
 * are bound. No function here opens a transaction, so a caller that needs several writes to stand
 * or fall together must hold one.
 */
#include "UnLancamentoTitulo.h"

#include "UnMovimentoCaixa.h"
#include "framework/data/EventosConsulta.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVariantList>

#include <stdexcept>

namespace tavoren {

int NovoCodigoTitulo(TDatabase& Banco)
{
    return int(ObterProximoValorSequencia(Banco, QStringLiteral("seq_doc")));
}

int LancarTitulo(TDatabase& Banco, const TNovoTitulo& T)
{
    // Column names cannot be bound as parameters, so each key must match this pattern before it is
    // joined into the insert.
    static const QRegularExpression kColuna(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    // Filled from the fields of T; the same names in T.Colunas are passed over, since an insert
    // may not name a column twice.
    static const QStringList kDaRotina{QStringLiteral("docempparcod"), QStringLiteral("doccod"),
                                       QStringLiteral("docsta")};
    QStringList colunas{QStringLiteral("docempparcod"), QStringLiteral("doccod"), QStringLiteral("docsta")};
    QStringList marcas{QStringLiteral(":0"), QStringLiteral(":1"), QStringLiteral(":2")};
    // The 0 keeps the place of the code, which is set further down by its index; these three must
    // stay first and in this order.
    QVariantList valores{T.Empresa, 0, T.Status};
    for (auto i = T.Colunas.constBegin(); i != T.Colunas.constEnd(); ++i) {
        if (!kColuna.match(i.key()).hasMatch())
            throw std::runtime_error(QStringLiteral("Coluna inválida: %1").arg(i.key()).toStdString());
        // A null value leaves its column out of the insert, so the column takes the table's
        // default.
        if (kDaRotina.contains(i.key()) || i.value().isNull())
            continue;
        colunas << i.key();
        // The marker is numbered before its value is appended: the first extra column gets :3,
        // after the three fixed ones.
        marcas << QStringLiteral(":%1").arg(valores.size());
        valores << i.value();
    }
    // Taken after the column check, so a refused title uses up no sequence number.
    const int codigo =
        T.Codigo > 0 ? T.Codigo : NovoCodigoTitulo(Banco);
    valores[1] = codigo;
    ExecutarSQL(Banco,
                QStringLiteral("insert into doc (%1) values (%2)").arg(colunas.join(u','), marcas.join(u',')),
                valores);

    // With no valid date a null is bound, and the history falls back to the title's docdlan, then
    // to the server's time.
    const QVariant data = T.Data.isValid() ? QVariant(T.Data) : QVariant();
    const auto historico = [&](const QString& status) {
        ExecutarSQL(Banco, QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, "
                                          "docsfunparcod) select docempparcod, doccod, :0, "
                                          "coalesce(:1, docdlan, localtimestamp), :2 from doc "
                                          "where docempparcod = :3 and doccod = :4"),
                    {status, data, T.Usuario, T.Empresa, codigo});
    };
    // Every title gets an "LA" row first. One created in another status gets a second row with
    // that status and the same date, and one created as "LA" gets just this row.
    historico(QStringLiteral("LA"));
    if (T.Status != QLatin1String("LA"))
        historico(T.Status);
    // Each link carries the installment's own company, which may differ from the title's.
    for (const TParcelaTitulo& p : T.Parcelas)
        ExecutarSQL(Banco, QStringLiteral("insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, "
                                          "cdedoccod) values (:0, :1, :2, :3)"),
                    {p.Empresa, p.Conta, p.Parcela, codigo});
    return codigo;
}

// Copies the status and its date as they stand in doc, so it must be called after the update that
// changes them. A title that is not found adds no row.
void GravarHistoricoTitulo(TDatabase& Banco, int Empresa, int Titulo, int Usuario)
{
    ExecutarSQL(Banco, QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, "
                                      "docsfunparcod) select docempparcod, doccod, docsta, docdsta, :0 from doc "
                                      "where docempparcod = :1 and doccod = :2"),
                {Usuario, Empresa, Titulo});
}

// Differs from GravarHistoricoTitulo in the date: now() is the start of the transaction, so rows
// written in the same transaction share one time.
void GravarHistoricoTituloAgora(TDatabase& Banco, int Empresa, int Titulo, int Usuario)
{
    ExecutarSQL(Banco, QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, "
                                      "docsfunparcod) select docempparcod, doccod, docsta, now(), :0 from doc "
                                      "where docempparcod = :1 and doccod = :2"),
                {Usuario, Empresa, Titulo});
}

// Throws logic_error because a column outside the list is a mistake in the calling code, not
// something the user entered.
void ExigirColunasPermitidas(const QList<std::pair<QString, QVariant>>& Colunas, const QStringList& Permitidas)
{
    for (const auto& c : Colunas)
        if (!Permitidas.contains(c.first))
            throw std::logic_error("coluna não permitida nesta gravação: " + c.first.toStdString());
}

// Atribuicoes is ready SQL whose markers count from :0 over Valores, and the columns continue that
// numbering. With "docsta = :0", one value and two columns, the columns get :1 and :2 and the key
// :3 and :4. Valores is taken by value, so the caller's list does not grow.
void AlterarColunasTitulo(TDatabase& Banco, int Empresa, int Titulo, const QString& Atribuicoes, QVariantList Valores,
                          const QList<std::pair<QString, QVariant>>& Colunas, const QStringList& Permitidas)
{
    ExigirColunasPermitidas(Colunas, Permitidas);
    QStringList partes;
    if (!Atribuicoes.isEmpty())
        partes << Atribuicoes;
    for (const auto& [coluna, valor] : Colunas) {
        partes << QStringLiteral("%1 = :%2").arg(coluna).arg(Valores.size());
        Valores << valor;
    }
    // Nothing to set would make an invalid update, so the call ends without touching the title.
    if (partes.isEmpty())
        return;
    // The key's numbers come from the size before Empresa and Titulo are appended, so this must
    // precede the append.
    const QString sql = QStringLiteral("update doc set ") + partes.join(QStringLiteral(", ")) +
                        QStringLiteral(" where docempparcod = :%1 and doccod = :%2").arg(Valores.size()).arg(Valores.size() + 1);
    Valores << Empresa << Titulo;
    ExecutarSQL(Banco, sql, Valores);
}

// Marks all installments of the account, whatever their present status.
void CancelarParcelasConta(TDatabase& Banco, int Empresa, int Conta)
{
    ExecutarSQL(Banco, QStringLiteral("update cprpg set cprpgsta = 'X' where cprpgcprcod = :0 and cprpgcprempparcod = :1"),
                {Conta, Empresa});
}

// Test and subtraction are one statement, so two debits at once cannot both spend the same
// balance: with 100 of credit, a debit of 80 leaves 20 and a second 80 changes no row. False means
// too little credit, a null credit or no such customer.
bool DebitarCreditoCliente(TDatabase& Banco, int Cliente, const QString& Valor)
{
    const pg::Result r = ExecutarSQL(Banco, QStringLiteral("update cli set clicred = clicred - :0 where cliparcod = :1 "
                                                           "and clicred >= :2"),
                                     {Valor, Cliente, Valor});
    return r.commandTuples().toInt() > 0;
}

// A null credit counts as 0, so the result is false only when no customer has this code.
bool CreditarCliente(TDatabase& Banco, int Cliente, const QString& Valor)
{
    const pg::Result r = ExecutarSQL(Banco, QStringLiteral("update cli set clicred = coalesce(clicred, 0) + :0 where "
                                                           "cliparcod = :1"),
                                     {Valor, Cliente});
    return r.commandTuples().toInt() > 0;
}

} // namespace tavoren
