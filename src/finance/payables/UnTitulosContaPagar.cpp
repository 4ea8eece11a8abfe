/*
 * Turns a stored payable installment into a title, either directly or as part of approving it.
 * Approval first claims the installment by changing its status, then creates the title, and last
 * looks at whether the whole entry is done. The statements share one transaction, and their order
 * matters because the later ones use rows and the code produced by the earlier ones.
 */
#include "UnTitulosContaPagar.h"

#include "UnMovimentoCaixa.h"

#include <QVariant>

#include <stdexcept>

namespace tavoren {

int GerarTituloParcelaPagar(TDatabase& Banco, int Empresa, int Conta, int Parcela, QDate Vencimento, int Usuario)
{
    // The code is drawn before the insert because the history, link and apportionment statements
    // need it too. A sequence does not roll back, so a failed run leaves a gap in the numbering.
    const int titulo = ExecutarSQL(Banco, QStringLiteral("select nextval('seq_doc')")).text(0, 0).toInt();
    // An invalid Vencimento is bound as null, and coalesce then falls back to the installment's
    // own due date. With an installment due on the 5th and Vencimento on the 10th, docdvenc gets
    // the 10th while docdvenco still copies the stored cprpgdvenco. The casts cut a document
    // number at 20 characters without an error.
    const pg::Result r = ExecutarSQL(
        Banco,
        QStringLiteral(
            "insert into doc (docempparcod, doccod, doctipo, docsta, docdsta, docfunparcod, docdlan, docdvenc, docv, "
            "doctccod, docdesc, docjuros, docdevparcod, docobs, docdvenco, doc_d_competencia, doc_cart_codigo, "
            "doc_notafiscal, docnum, doc_conta_id, docdemi, doc_cc_id, docrcaparcod, docparc, docprovisionado) "
            "select c.cprempparcod, :0, c.cprtipo, 'LA', c.cprdlan, :1, c.cprdlan, coalesce(:2, p.cprpgdvenc), "
            "p.cprpgv, p.cprpgtccod, p.cprpgdescv, p.cprpgmoradiav, c.cprparcod, c.cprobs, p.cprpgdvenco, "
            "p.cprpg_d_competencia, coalesce(c.cpr_cart_codigo, 1), cast(c.cprdocnum as varchar(20)), "
            "cast(c.cprdocnum as varchar(20)), c.cpr_conta_id, c.cprdemi, c.cpr_cc_id, c.cprrcaparcod, p.cprpgparc, "
            "coalesce(c.cprprovisionado, 'N') "
            "from cpr c join cprpg p on p.cprpgcprempparcod = c.cprempparcod and p.cprpgcprcod = c.cprcod "
            "where c.cprempparcod = :3 and c.cprcod = :4 and p.cprpgcod = :5 returning doccod"),
        {titulo, Usuario, Vencimento.isValid() ? QVariant(Vencimento) : QVariant(), Empresa, Conta, Parcela});
    // The insert selects from the join, so an unknown key inserts nothing and raises no database
    // error. Throwing here stops the statements below from referring to a title that does not
    // exist.
    if (r.rows() == 0)
        throw std::runtime_error(
            QStringLiteral("A parcela %1 da conta %2 não existe.").arg(Parcela).arg(Conta).toStdString());
    ExecutarSQL(Banco,
                QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) "
                               "select docempparcod, doccod, 'LA', docdlan, :0 from doc "
                               "where docempparcod = :1 and doccod = :2"),
                {Usuario, Empresa, titulo});
    ExecutarSQL(Banco, QStringLiteral("insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) "
                                      "values (:0, :1, :2, :3)"),
                {Empresa, Conta, Parcela, titulo});
    ExecutarSQL(Banco, QStringLiteral("update rateio_conta set rc_doccod = :0 where rc_cprcod = :1 "
                                      "and rc_cprempparcod = :2"),
                {titulo, Conta, Empresa});
    // Comes last so that the function finds the title and its related rows already written; its
    // result is not used.
    ExecutarSQL(Banco, QStringLiteral("select * from f_tratar_cpr(:0)"), {titulo});
    return titulo;
}

bool AprovarParcelaPagar(TDatabase& Banco, int Empresa, int Conta, int Parcela, QDate Vencimento, int Usuario)
{
    return EmTransacao(Banco, [&] {
        // The key update takes the row: a second approver waits here and then finds it 'E', changing nothing.
        const pg::Result marcada = ExecutarSQL(
            Banco,
            QStringLiteral("update cprpg set cprpgsta = 'E' where cprpgcprempparcod = :0 and cprpgcprcod = :1 "
                           "and cprpgcod = :2 and cprpgsta = 'P' returning cprpgcod"),
            {Empresa, Conta, Parcela});
        // Also the outcome when the key matches no installment at all.
        if (marcada.rows() == 0)
            return false;
        GerarTituloParcelaPagar(Banco, Empresa, Conta, Parcela, Vencimento, Usuario);
        // This sees the status change made above. With two pending installments, approving the
        // first leaves the entry at 'P' and approving the second makes it 'A'. An entry in another
        // status is left alone.
        ExecutarSQL(Banco,
                    QStringLiteral("update cpr set cprsta = 'A' where cprempparcod = :0 and cprcod = :1 "
                                   "and cprsta = 'P' and not exists (select 1 from cprpg "
                                   "where cprpgcprempparcod = :2 and cprpgcprcod = :3 and cprpgsta = 'P')"),
                    {Empresa, Conta, Empresa, Conta});
        return true;
    });
}

} // namespace tavoren
