/*
 * Turns the open receivable installments of the given invoices into titles. One query joins each
 * invoice to its company's setting, its receivable and that receivable's installments in state
 * 'A'; the loop then lays down one title a row through LancarTitulo and moves the installment to
 * 'E'. Since the query takes only 'A', an installment already moved is not picked up by a later
 * call. No transaction is opened here, so a title and its installment's new state hold together
 * only within the caller's.
 */
#include "UnTitulosNota.h"

#include "UnLancamentoTitulo.h"
#include "UnMovimentoCaixa.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"

#include <QStringList>

namespace tavoren {

int LancarTitulosNotas(TDatabase& Banco, const QList<int>& Notas, int Usuario)
{
    if (Notas.isEmpty())
        return 0;
    QStringList codigos;
    for (int n : Notas)
        codigos << QString::number(n);
    // Inner joins throughout: an invoice whose company does not have the setting, or that has no
    // 'CRC' receivable or no open installment, yields no row and is passed over without an error.
    // The codes travel as one text, "12,15", split again by string_to_array, so the statement is
    // the same for a list of any length.
    TQuery q(QStringLiteral(
        "select g.cprpgcprempparcod, g.cprpgcprcod, g.cprpgcod, g.cprpgdvenc, g.cprpgv, g.cprpgtccod, c.cprdevparcod, "
        "c.cprrcaparcod, c.cpr_conta_id, c.cpr_cc_id, n.nfnum, n.nfserie, n.nfdtemi, localtimestamp as agora "
        "from nf n join conf f on f.confempparcod = n.nfempparcod and f.confefetivarauto = 'S' "
        "join cpr c on c.cprnfcod = n.nfcod and c.cprempparcod = n.nfempparcod and c.cprtipo = 'CRC' "
        "join cprpg g on g.cprpgcprempparcod = c.cprempparcod and g.cprpgcprcod = c.cprcod and g.cprpgsta = 'A' "
        "where n.nfcod = any(string_to_array(:0, ',')::integer[]) order by n.nfcod, g.cprpgcod"));
    // Read on the caller's connection, so receivables posted earlier in its still uncommitted
    // transaction are seen.
    q.SetDatabase(&Banco);
    q.Open(codigos.join(u','));
    int feitos = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        TNovoTitulo t;
        t.Empresa = q[u"cprpgcprempparcod"].AsInteger();
        t.Usuario = Usuario;
        // localtimestamp is the start of the transaction in PostgreSQL, so every title of one call
        // carries the same instant.
        const QVariant agora = q[u"agora"].Value();
        const QVariant vencimento = q[u"cprpgdvenc"].Value();
        const QString numero = q[u"nfnum"].AsString();
        // Invoice 1234 of series 1, installment 2, gives docnum "1234-2" and doc_notafiscal
        // "1234-1". The amount goes as decimal text, without passing through a double.
        t.Colunas = {{QStringLiteral("doctipo"), QStringLiteral("CRC")},
                     {QStringLiteral("docdsta"), agora},
                     {QStringLiteral("docfunparcod"), Usuario},
                     {QStringLiteral("docdlan"), agora},
                     {QStringLiteral("docdvenc"), vencimento},
                     {QStringLiteral("docdvenco"), vencimento},
                     {QStringLiteral("docv"), q[u"cprpgv"].AsDecimal().Texto()},
                     {QStringLiteral("doctccod"), q[u"cprpgtccod"].Value()},
                     {QStringLiteral("docdevparcod"), q[u"cprdevparcod"].Value()},
                     {QStringLiteral("docobs"), QStringLiteral("Referente a saida de Mercadoria")},
                     {QStringLiteral("doc_d_competencia"), agora},
                     {QStringLiteral("doc_cart_codigo"), 1},
                     {QStringLiteral("docnum"), numero + QLatin1Char('-') + q[u"cprpgcod"].AsString()},
                     {QStringLiteral("doc_notafiscal"), numero + QLatin1Char('-') + q[u"nfserie"].AsString().trimmed()},
                     {QStringLiteral("doc_conta_id"), q[u"cpr_conta_id"].Value()},
                     {QStringLiteral("docdemi"), q[u"nfdtemi"].Value()},
                     {QStringLiteral("docrcaparcod"), q[u"cprrcaparcod"].Value()},
                     {QStringLiteral("doc_cc_id"), q[u"cpr_cc_id"].Value()}};
        t.Parcelas = {{t.Empresa, q[u"cprpgcprcod"].AsInteger(), q[u"cprpgcod"].AsInteger()}};
        LancarTitulo(Banco, t);
        // Closes this installment only: company, receivable and installment code together are its
        // key.
        ExecutarSQL(Banco,
                    QStringLiteral("update cprpg set cprpgsta = 'E' where cprpgcprempparcod = :0 and cprpgcprcod = :1 "
                                   "and cprpgcod = :2"),
                    {t.Empresa, q[u"cprpgcprcod"].AsInteger(), q[u"cprpgcod"].AsInteger()});
        ++feitos;
    }
    return feitos;
}

} // namespace tavoren
