/*
 * Creates, approves, removes and cancels payable accounts together with their titles. Approval,
 * the entry screen and the invoice path all create titles through GerarTituloParcelaPagar, which
 * reads the stored entry and installment, so both must be inserted before it is called. It opens
 * no transaction of its own; the other functions wrap their work in TControleTransacao::Executar,
 * so an exception undoes the accounts, installments and titles together. Later checks, removal and
 * cancellation reach the titles through the link table cde.
 */
#include "UnTitulosContaPagar.h"

#include "UnDMCPR.h"
#include "UnLancamentoTitulo.h"
#include "UnMovimentoCaixa.h"
#include "framework/data/UnControleTransacao.h"

#include <QVariant>

#include <stdexcept>

namespace tavoren {

// Builds the title from one joined row, then uses the code LancarTitulo returns for the
// apportionment and for f_tratar_cpr, so the title must come first. It does not look at the
// installment's status or at existing titles: keeping a second title from being made is up to the
// callers.
int GerarTituloParcelaPagar(TDatabase& Banco, int Empresa, int Conta, int Parcela, QDate Vencimento, int Usuario,
                            const QVariantHash& Colunas)
{
    // The title's columns as the entry and the installment hold them, each named as its doc column.
    const pg::Result r = ExecutarSQL(
        Banco,
        QStringLiteral(
            "select c.cprtipo as doctipo, c.cprdlan as docdsta, c.cprdlan as docdlan, "
            "coalesce(:0, p.cprpgdvenc) as docdvenc, p.cprpgv as docv, p.cprpgtccod as doctccod, "
            "p.cprpgdescv as docdesc, p.cprpgmoradiav as docjuros, c.cprparcod as docdevparcod, c.cprobs as docobs, "
            "p.cprpgdvenco as docdvenco, p.cprpg_d_competencia as doc_d_competencia, "
            "coalesce(c.cpr_cart_codigo, 1) as doc_cart_codigo, cast(c.cprdocnum as varchar(20)) as doc_notafiscal, "
            "cast(c.cprdocnum as varchar(20)) as docnum, c.cpr_conta_id as doc_conta_id, c.cprdemi as docdemi, "
            "c.cpr_cc_id as doc_cc_id, c.cprrcaparcod as docrcaparcod, p.cprpgparc as docparc, "
            "coalesce(c.cprprovisionado, 'N') as docprovisionado "
            "from cpr c join cprpg p on p.cprpgcprempparcod = c.cprempparcod and p.cprpgcprcod = c.cprcod "
            "where c.cprempparcod = :1 and c.cprcod = :2 and p.cprpgcod = :3"),
        {Vencimento.isValid() ? QVariant(Vencimento) : QVariant(), Empresa, Conta, Parcela});
    if (r.rows() == 0)
        throw std::runtime_error(
            QStringLiteral("A parcela %1 da conta %2 não existe.").arg(Parcela).arg(Conta).toStdString());
    TNovoTitulo t;
    t.Empresa = Empresa;
    t.Usuario = Usuario;
    t.Parcelas = {{Empresa, Conta, Parcela}};
    // The query's aliases are doc column names, so the row is copied without a mapping, and a
    // further column needs only its alias in the select. A NULL travels as an empty QVariant,
    // which keeps it distinct from an empty text.
    for (int c = 0; c < r.columns(); ++c)
        t.Colunas.insert(r.columnName(c), r.isNull(0, c) ? QVariant() : QVariant(r.text(0, c)));
    t.Colunas.insert(QStringLiteral("docfunparcod"), Usuario);
    // Inserted last so that the caller's columns replace those read: a doc_notafiscal given here
    // wins over the one taken from cprdocnum, and even docfunparcod could be overridden.
    t.Colunas.insert(Colunas);
    const int titulo = LancarTitulo(Banco, t);
    // Matches by account, not by installment: when three installments get titles in turn, each
    // title takes over the same rows and the third one keeps them.
    ExecutarSQL(Banco, QStringLiteral("update rateio_conta set rc_doccod = :0 where rc_cprcod = :1 "
                                      "and rc_cprempparcod = :2"),
                {titulo, Conta, Empresa});
    ExecutarSQL(Banco, QStringLiteral("select * from f_tratar_cpr(:0)"), {titulo});
    return titulo;
}

bool AprovarParcelaPagar(TDatabase& Banco, int Empresa, int Conta, int Parcela, QDate Vencimento, int Usuario)
{
    return TControleTransacao::Executar(Banco, [&] {
        // The key update takes the row: a second approver waits here and then finds it 'E', changing nothing.
        const pg::Result marcada = ExecutarSQL(
            Banco,
            QStringLiteral("update cprpg set cprpgsta = 'E' where cprpgcprempparcod = :0 and cprpgcprcod = :1 "
                           "and cprpgcod = :2 and cprpgsta = 'P' returning cprpgcod"),
            {Empresa, Conta, Parcela});
        if (marcada.rows() == 0)
            return false;
        // If this throws, the status change above is rolled back with it, so the installment is
        // 'P' again and can be approved later.
        GerarTituloParcelaPagar(Banco, Empresa, Conta, Parcela, Vencimento, Usuario);
        // Sees the status change made above in the same transaction. With installments 1 in 'E'
        // and 2 just approved, no 'P' is left and the entry becomes 'A'; with a third still 'P' it
        // stays as it is.
        ExecutarSQL(Banco,
                    QStringLiteral("update cpr set cprsta = 'A' where cprempparcod = :0 and cprcod = :1 "
                                   "and cprsta = 'P' and not exists (select 1 from cprpg "
                                   "where cprpgcprempparcod = :2 and cprpgcprcod = :3 and cprpgsta = 'P')"),
                    {Empresa, Conta, Empresa, Conta});
        return true;
    });
}

void GerarTitulosContaPagar(TDatabase& Banco, int Empresa, int Conta, const QList<int>& Parcelas, int Usuario)
{
    TControleTransacao::Executar(Banco, [&] {
        // The locks come before the title check on purpose: checking first could miss a title that
        // a running approval has yet to commit. The fixed order by code makes concurrent callers
        // take the rows in the same sequence.
        ExecutarSQL(Banco, QStringLiteral("select 1 from cprpg where cprpgcprempparcod = :0 and cprpgcprcod = :1 "
                                          "order by cprpgcod for update"),
                    {Empresa, Conta});
        // Titles in 'EX' do not count, so an account whose titles were all cancelled may receive
        // new ones.
        if (ExecutarSQL(Banco,
                        QStringLiteral("select 1 from cde c join doc d on d.doccod = c.cdedoccod and d.docempparcod = "
                                       "c.cdecprpgcprempparcod where c.cdecprpgcprempparcod = :0 and "
                                       "c.cdecprpgcprcod = :1 and d.docsta <> 'EX' limit 1"),
                        {Empresa, Conta})
                .rows() > 0)
            throw std::runtime_error("Esta conta já possui títulos (aprovada em outra estação). Nada foi gravado.");
        for (int parcela : Parcelas) {
            // The invalid date makes the title take the installment's stored due date.
            GerarTituloParcelaPagar(Banco, Empresa, Conta, parcela, QDate(), Usuario);
            // Only a pending installment changes status; one in another status still gets its
            // title but keeps that status.
            ExecutarSQL(Banco,
                        QStringLiteral("update cprpg set cprpgsta = 'E' where cprpgcprempparcod = :0 and "
                                       "cprpgcprcod = :1 and cprpgcod = :2 and cprpgsta = 'P'"),
                        {Empresa, Conta, parcela});
        }
    });
}

// Inserts the account first, then walks the installments, inserting each one before its title
// because the title is read back from the stored row. Without installments the account is still
// written, its total being the vendor charges alone.
int LancarContaPagarNota(TDatabase& Banco, const TContaPagarNota& Conta)
{
    return TControleTransacao::Executar(Banco, [&] {
        const int quantidade = int(Conta.Parcelas.size());
        const QList<TDecimal> vendor = quantidade > 0 ? RatearValor(quantidade, Conta.Vendor) : QList<TDecimal>();
        // The total starts from the vendor charges: 10.00 of charges and two installments of
        // 100.00 give 210.00. The same charges are added to the installments below as the shares
        // from RatearValor.
        TDecimal total = Conta.Vendor;
        for (const TParcelaContaPagarNota& p : Conta.Parcelas)
            total = total + p.Valor;
        const int codigo =
            ExecutarSQL(Banco, QStringLiteral("select nextval(cast(:0 as text))"),
                        {SequenciaContas(Conta.Empresa)})
                .text(0, 0)
                .toInt();
        const QString situacao = Conta.AguardaAutorizacao ? QStringLiteral("P") : QStringLiteral("A");
        const QVariant parceiro = Conta.Parceiro > 0 ? QVariant(Conta.Parceiro) : QVariant(); // a bill may have none
        ExecutarSQL(Banco,
                    QStringLiteral("insert into cpr (cprempparcod, cprcod, cprnfcod, cprtipo, cpr_conta_id, cpr_cc_id, "
                                   "cprmodg, cprparcod, cprdevparcod, cprdocnum, cprdocserie, cprprev, cprdemi, cprdlan, "
                                   "cprvt, cprobs, cprfunparcod, cpr_cart_codigo, cpr_notafiscal, cprnat, cprsta, cprservcod) "
                                   "values (:0, :1, :2, 'CPF', :3, :4, :5, :6, :7, :8, :9, 'N', :10, :11, :12, :13, :14, 1, "
                                   ":15, 'A', :16, :17)"),
                    {Conta.Empresa, codigo, Conta.Nota > 0 ? QVariant(Conta.Nota) : QVariant(), Conta.ContaGerencial,
                     Conta.CentroCusto, Conta.Modelo, parceiro, parceiro, Conta.Documento, Conta.Serie,
                     Conta.Emissao, Conta.Lancamento, total.Texto(), Conta.Observacao, Conta.Usuario, Conta.NotaFiscal,
                     situacao, Conta.Servico > 0 ? QVariant(Conta.Servico) : QVariant()});
        // The dates fall back in a chain: without Momento the launch date serves as competence,
        // and without LancamentoParcela the installments' launch takes whatever that first step
        // chose.
        const QDateTime momento = Conta.Momento.isValid() ? Conta.Momento : Conta.Lancamento;
        const QDateTime lancamento = Conta.LancamentoParcela.isValid() ? Conta.LancamentoParcela : momento;
        const QString parcela = QStringLiteral(
            "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpgv, cprpgsta, "
            "cprpgcodo, cprpgtccod, cprpgmoradiav, cprpgdescv, cprpgfunparcod, cprpg_d_lanc, cprpg_d_competencia, "
            "cprpgparc) values (:0, :1, :2, :3, :4, :5::numeric, :6, :7, :8, 0, 0, :9, :10, :11, :12)");
        const bool atrasada = Conta.DiasAtraso > 0;
        for (int i = 0; i < quantidade; ++i) {
            const TParcelaContaPagarNota& p = Conta.Parcelas[i];
            const TDecimal valor = p.Valor + vendor.value(i);
            const QVariant cobranca = p.TipoCobranca > 0 ? QVariant(p.TipoCobranca) : QVariant();
            // Late: codes 2i+1 (as invoiced) and 2i+2 (as due); otherwise the installment's own number.
            const int numero = atrasada ? 2 * i + 2 : p.Numero;
            const QString texto = QStringLiteral("%1 / %2").arg(atrasada ? i + 1 : p.Numero).arg(quantidade);
            // The invoiced row is written first, since the due row that follows names its code in
            // cprpgcodo.
            if (atrasada)
                ExecutarSQL(Banco, parcela,
                            {Conta.Empresa, codigo, numero - 1, p.Vencimento, p.Vencimento, valor.Texto(),
                             QStringLiteral("D"), QVariant(), cobranca, Conta.Usuario, lancamento, momento, texto});
            // Five days late on a due date of the 10th stores the 15th in cprpgdvenc and the 10th
            // in cprpgdvenco. Without authorisation to wait for, the status is 'E' from the start
            // because the title follows at once.
            ExecutarSQL(Banco, parcela,
                        {Conta.Empresa, codigo, numero, atrasada ? p.Vencimento.addDays(Conta.DiasAtraso) : p.Vencimento,
                         p.Vencimento, valor.Texto(), Conta.AguardaAutorizacao ? situacao : QStringLiteral("E"),
                         atrasada ? QVariant(numero - 1) : QVariant(), cobranca, Conta.Usuario, lancamento, momento,
                         texto});
            // Left in 'P' without a title, which is the state AprovarParcelaPagar looks for when
            // it later creates it.
            if (Conta.AguardaAutorizacao)
                continue;
            QVariantHash titulo;
            if (!Conta.ObservacaoTitulo.isEmpty())
                titulo.insert(QStringLiteral("docobs"), Conta.ObservacaoTitulo);
            // With one number per installment, note 123 and installment code 4 give "123-4"; for a
            // late invoice the suffixes are therefore 2, 4, 6. An empty note leaves the value read
            // from cprdocnum.
            if (!Conta.NotaFiscal.isEmpty())
                titulo.insert(QStringLiteral("doc_notafiscal"),
                              Conta.NotaFiscalPorParcela ? Conta.NotaFiscal + QStringLiteral("-%1").arg(numero)
                                                         : Conta.NotaFiscal);
            if (Conta.Momento.isValid()) {
                titulo.insert(QStringLiteral("docdsta"), Conta.Momento);
                titulo.insert(QStringLiteral("docdlan"), Conta.Momento);
            }
            // The invoiced due date is passed explicitly, otherwise a late installment's title
            // would take the moved date from the stored row.
            GerarTituloParcelaPagar(Banco, Conta.Empresa, codigo, numero, p.Vencimento, Conta.Usuario, titulo);
        }
        return codigo;
    });
}

// Finds the titles through the accounts of the invoice and locks them in code order, so a
// settlement cannot change their status between the check and the deletes. Accounts without
// titles, such as those awaiting authorisation, skip both loops and are removed by the last three
// deletes.
void ExcluirContasPagarNota(TDatabase& Banco, int Empresa, int Nota)
{
    TControleTransacao::Executar(Banco, [&] {
        const pg::Result t = ExecutarSQL(
            Banco,
            QStringLiteral("select d.doccod, trim(d.docsta), coalesce(d.docparc, '') from doc d "
                           "where d.docempparcod = :0 and d.doccod in (select cdedoccod from cde join cpr on "
                           "cprcod = cdecprpgcprcod and cprempparcod = cdecprpgcprempparcod where cprnfcod = :1 and "
                           "cprempparcod = :2) order by d.doccod for update"),
            {Empresa, Nota, Empresa});
        for (int i = 0; i < t.rows(); ++i) {
            const QString status = t.text(i, 1);
            if (status == QLatin1String("BA") || status == QLatin1String("AN") || status == QLatin1String("CS"))
                throw std::runtime_error(
                    QStringLiteral("A parcela %1 desta nota já foi baixada (título %2, situação %3): estorne a baixa "
                                   "antes de excluir a nota.")
                        .arg(t.text(i, 2).trimmed(), t.text(i, 0), status)
                        .toStdString());
        }
        for (int i = 0; i < t.rows(); ++i) {
            // History and link rows go before the title they refer to. The order title code, then
            // company, is shared by the three statements below.
            const QVariantList chave{t.text(i, 0).toInt(), Empresa};
            ExecutarSQL(Banco, QStringLiteral("delete from docs where docsdoccod = :0 and docsdocempparcod = :1"), chave);
            ExecutarSQL(Banco, QStringLiteral("delete from cde where cdedoccod = :0 and cdecprpgcprempparcod = :1"), chave);
            ExecutarSQL(Banco, QStringLiteral("delete from doc where doccod = :0 and docempparcod = :1"), chave);
        }
        // The apportionment and the installments are found by looking up the invoice in cpr, so
        // the cpr rows must be deleted last; without them these subqueries would match nothing.
        ExecutarSQL(Banco, QStringLiteral("delete from rateio_conta where rc_cprcod in (select cprcod from cpr where "
                                          "cprnfcod = :0 and cprempparcod = :1) and rc_cprempparcod = :2"),
                    {Nota, Empresa, Empresa});
        ExecutarSQL(Banco, QStringLiteral("delete from cprpg where cprpgcprcod in (select cprcod from cpr where "
                                          "cprnfcod = :0 and cprempparcod = :1) and cprpgcprempparcod = :2"),
                    {Nota, Empresa, Empresa});
        ExecutarSQL(Banco, QStringLiteral("delete from cpr where cprnfcod = :0 and cprempparcod = :1"), {Nota, Empresa});
    });
}

TCancelamentoContaPagar CancelarContaPagar(TDatabase& Banco, int Empresa, int Conta, int Usuario)
{
    return TControleTransacao::Executar(Banco, [&] {
        TCancelamentoContaPagar r;
        const pg::Result t = ExecutarSQL(
            Banco,
            QStringLiteral("select d.doccod, trim(d.docsta), coalesce(d.docnum, ''), coalesce(d.docparc, '') "
                           "from doc d where d.docempparcod = :0 and d.doccod in (select cdedoccod from cde "
                           "where cdecprpgcprcod = :1 and cdecprpgcprempparcod = :2) order by d.doccod for update"),
            {Empresa, Conta, Empresa});
        // Reads every title before deciding, so the caller gets all the obstacles at once:
        // statuses 'LA', 'EX' and 'AN' leave one line in Outros, for the 'AN' title, and nothing
        // is cancelled.
        for (int i = 0; i < t.rows(); ++i) {
            const QString status = t.text(i, 1);
            if (status == QLatin1String("BA"))
                r.Baixada = true;
            else if (status != QLatin1String("LA") && status != QLatin1String("EX"))
                r.Outros << QStringLiteral("Documento %1 (parcela %2): %3")
                                .arg(t.text(i, 2), t.text(i, 3).trimmed(), status);
        }
        if (!r.Cancelada())
            return r;
        for (int i = 0; i < t.rows(); ++i) {
            // Titles already in 'EX' are skipped, so their status date is not overwritten and no
            // second history row is asked for.
            if (t.text(i, 1) != QLatin1String("LA"))
                continue;
            const int titulo = t.text(i, 0).toInt();
            ExecutarSQL(Banco, QStringLiteral("update doc set docsta = 'EX', docdsta = localtimestamp "
                                              "where docempparcod = :0 and doccod = :1"),
                        {Empresa, titulo});
            GravarHistoricoTitulo(Banco, Empresa, titulo, Usuario);
        }
        // Also reached when the account has no titles at all, in which case cancelling the
        // installments is the whole work.
        CancelarParcelasConta(Banco, Empresa, Conta);
        return r;
    });
}

} // namespace tavoren
