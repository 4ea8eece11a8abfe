// Cancelling an invoice through the framework and f_cancelar_nf: what invoicing took comes back (stock, batches,
// installments, titles), the reason is kept; the refusals of both kinds as one table; the factories reach the kind
// being built; a failing cancellation leaves nothing; two connections cancelling one invoice cancel it once.
#include "FaturamentoTeste.h"
#include "invoicing/cancellation/UnGerenteCancelamentoNotaFiscalEletronica.h"

#include <latch>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Drives the cancellation manager and f_cancelar_nf against a test database and compares what the
// tables hold before and after. Usually notaFaturada creates an order and invoices it, titulo may
// turn an installment into a title, a manager from Criar is asked to Validar and then Cancelar,
// and estoques, linhas and valor read the outcome back. A refusal arrives as an exception, which
// erro turns into text so that tests can compare messages. Some tests call Cancelar without
// Validar, because it must refuse by itself whatever changed since the manager was created.
class CancelamentoNotaFiscalTest : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        // Neither batch alone holds the 5 units of product 100 that notaFaturada sells, so a sale
        // served from batches has to draw on both (4 + 3 = 7). Each quantity is written to lote
        // and to estlote; the two start equal, and estoques reads both.
        sql("insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedtvenc, lotedes, ltempparcod, "
            "ltestoque) values (1, 100, 'B', '2026-01-01', '2027-06-01', 'LOTE B', 1, 4), (2, 100, 'A', '2026-01-01', "
            "'2027-01-01', 'LOTE A', 1, 3);"
            "insert into estlote (estloteempparcod, estloteprocod, estlotelotecod, estloteqtde) values (1, 100, 1, 4),"
            " (1, 100, 2, 3)");
    }
    // Invoice of an order of two products in two installments; its code.
    int notaFaturada(int pedidoCodigo = 1)
    {
        // 5 x 10.00 plus 3 x 7.50 gives goods worth 72.50. The invoice is then looked up by its
        // order, so the order must have just one invoice at this point.
        pedido(pedidoCodigo, 50, {{100, "5", "10.00"}, {101, "3", "7.50"}}, 2, 1);
        faturar(pedidoCodigo);
        return valor(QStringLiteral("select nfcod from nf where nfpvcod = %1").arg(pedidoCodigo)).toInt();
    }
    QString estoques()
    {
        // Three sections split by '|': stock by product, batch stock in estlote, batch stock in
        // lote. Each is sorted by its first column, so two snapshots can be compared as plain
        // strings and a difference in any one table shows.
        return linhas("select estprocod, estqtde, estqtdecont from est order by 1") + u'|'
               + linhas("select estlotelotecod, estloteqtde from estlote order by 1") + u'|'
               + linhas("select lotecod, ltestoque from lote order by 1");
    }
    // The first installment turned into a title of status `status`.
    void titulo(const char* status)
    {
        // The title is linked to the installment through cde, and the installment goes to 'E' as
        // one that already has its title. Rows are matched by cprpgcod = 1 alone, so call this
        // while a single receivable exists; with two, both first installments would be linked to
        // title 77.
        db().exec(QStringLiteral("insert into doc (docempparcod, doccod, docdevparcod, docsta, docdvenc, docv) values "
                                 "(1, 77, 50, '%1', current_date + 30, 41.25);"
                                 "insert into cde select cprpgcprempparcod, cprpgcprcod, cprpgcod, 77 from cprpg where "
                                 "cprpgcod = 1; update cprpg set cprpgsta = 'E' where cprpgcod = 1")
                      .arg(QLatin1String(status))
                      .toUtf8()
                      .constData());
    }
    static QString erro(const std::function<void()>& f)
    {
        // An empty result means that f threw nothing, which is how the tests express "accepted".
        // The text is read as UTF-8 because the messages carry accents.
        try {
            f();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
};

TEST_F(CancelamentoNotaFiscalTest, CancellingGivesBackWhatInvoicingTookAndKeepsTheReason)
{
    const QString antes = estoques();
    const int nota = notaFaturada();
    // Without this check the later comparison with antes would also pass if invoicing had never
    // touched the stock.
    ASSERT_NE(estoques(), antes);
    titulo("LA");

    auto g = TGerenteCancelamentoNotaFiscal::Criar(nota, QStringLiteral("Cancelamento [v1] - CLIENTE DESISTIU"));
    EXPECT_EQ(g->Empresa(), 1);
    EXPECT_EQ(g->Pedido(), 1);
    g->Validar();
    EXPECT_TRUE(g->Cancelar());

    EXPECT_EQ(estoques(), antes);
    // The return is posted as new entry movements, one for each product with the full quantity
    // sold, 5 and 3.
    EXPECT_EQ(linhas("select estmvprocod, estmvnatcod, estmvqtde, estmvrotina from estmv where estmvnatcod = 'E' "
                     "order by 1"),
              QStringLiteral("100,E,5.0000,Cancelamento;101,E,3.0000,Cancelamento"));
    // Both installments end in 'X': the first, which had become title 77, and the second, which
    // never had a title.
    EXPECT_EQ(linhas("select cprpgcod, cprpgsta from cprpg order by 1"), QStringLiteral("1,X;2,X"));
    EXPECT_EQ(linhas("select docsta from doc"), QStringLiteral("EX"));
    EXPECT_EQ(linhas("select docsdocsta, docsfunparcod from docs"), QStringLiteral("EX,2"));
    EXPECT_EQ(linhas("select nfsta from nf"), QStringLiteral("EX"));
    // The 'FT' row is closed (its nfsdhf is filled) and the 'EX' row stays open as the current
    // status. Should both start at the same instant, the descending status puts 'FT' first and
    // keeps the result stable.
    EXPECT_EQ(linhas("select nfsnfsta, nfsobs, nfsparcod, nfsdhf is null from nfs order by nfsdhi, nfsnfsta desc"),
              QStringLiteral("FT,,2,f;EX,Cancelamento [v1] - CLIENTE DESISTIU,2,t"));
    // The reason also reaches the NF-e record, although this manager is of the plain kind.
    EXPECT_EQ(linhas("select nfecancmotivo, nfecancusuparcod, nfecancdthorario is not null from nfe"),
              QStringLiteral("Cancelamento [v1] - CLIENTE DESISTIU,2,t"));
    EXPECT_EQ(linhas("select pvsta, pvacao from pv where pvcod = 1"),
              QStringLiteral("EX,UPDATE - EXCLUSAO DE PEDIDO - "));

    // The order may be made available again as a copy (the fixture's orders took codes by hand).
    sql("select setval('pv_pvcod_seq', 100)");
    // Asked on the same manager after the cancellation; the new order's code is then reported
    // through Mensagem.
    ASSERT_TRUE(g->PodeDisponibilizarPedido());
    g->DisponibilizarPedido();
    EXPECT_TRUE(g->Mensagem().contains(QStringLiteral(" - Novo pedido: "))) << g->Mensagem().toStdString();
}

// The refusals, in the order the checks run; nothing is written by a refused attempt.
TEST_F(CancelamentoNotaFiscalTest, RefusalsOfBothKinds)
{
    const int nota = notaFaturada();
    // Invoice 900 is a transfer from company 1 to branch 3. Its entry counterpart, inserted later
    // as 901, has the two companies swapped and the same number 55 and series '1'. Operation 602
    // serves the return invoice 902.
    sql("insert into par (parcod, pardes, parfan, parsit) values (3, 'FILIAL DOIS LTDA', 'FILIAL DOIS', 'A');"
        "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values"
        " (600, 'TRANSF SAIDA', 'S', 'A', 'TF', 'G', 'NF'), (601, 'TRANSF ENTRADA', 'E', 'A', 'TF', 'G', 'NF'),"
        " (602, 'DEVOLUCAO', 'E', 'A', 'DV', 'G', 'NF');"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao) values"
        " (900, 1, 3, 55, '1', 600, 'FT', 'P')");
    struct Caso {
        // SQL run before the case; its effects stay in place for the rows that follow.
        const char* preparo;
        int nota; // 0: the sale's invoice
        bool eletronica;
        const char* mensagem; // '' accepted
    };
    // The rows form a sequence and cannot be reordered on their own. For example, 900 is
    // cancelled, restored to 'FT', then blocked by entry invoice 901 and released once 901 is
    // 'EX'. The electronic rows likewise set one nfe_..._nprot column at a time and blank the
    // previous one, so that each is shown to be enough by itself.
    const Caso casos[] = {
        {"", 0, false, ""},
        {"update nf set nfsta = 'EX' where nfcod = 900", 900, false, "Esta nota fical já está cancelada"},
        {"update nf set nfsta = 'FT' where nfcod = 900", 900, false, ""}, // no entry invoice at the branch
        {"insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao) values"
         " (901, 3, 1, 55, '1', 601, 'FT', 'T')",
         900, false,
         "Para inutilizar/cancelar uma nota de saida de transferencia, é necessário primeiramente cancelar a nota de "
         "entrada por transferência entre filiais.\r\nNúmero  : 55\r\nSérie   : 1\r\nEmpresa : FILIAL DOIS"},
        {"update nf set nfsta = 'EX' where nfcod = 901", 900, false, ""},
        {"insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdevolnfcod) values"
         " (902, 1, 50, 7, '2', 602, 'EX', {nota})",
         0, false, ""},
        {"update nf set nfsta = 'FT' where nfcod = 902", 0, false,
         "Para inutilizar/cancelar uma nota, é necessário primeiramente cancelar quaisquer notas de devolução.\r\n"
         "Número  : 7\r\nSérie   : 2"},
        {"update nf set nfsta = 'EX' where nfcod = 902; update conf set conf_usa_nfe = 'N'", 0, true, ""},
        {"update conf set conf_usa_nfe = 'S'", 0, true,
         "Essa nota não foi enviada para a receita. \r\nPara cancelar essa nota é necessário primeiramente enviar e "
         "cancelar na receita."},
        {"update nfe set nfe_infprot_nprot = '153000000000001'", 0, true,
         "Essa nota não foi cancelada nem inutilizada na receita. \r\nPara cancelar essa nota é necessário "
         "primeiramente cancelar ou inutilizar na receita."},
        {"update nfe set nfe_infinut_nprot = '153000000000002'", 0, true, ""},
        {"update nfe set nfe_infinut_nprot = '', nfe_infdeneg_nprot = '153000000000003'", 0, true, ""},
        {"update nfe set nfe_infdeneg_nprot = '', nfe_infcanc_nprot = '153000000000004'", 0, true, ""},
        {"update nfe set nfe_infcanc_nprot = '', nfe_infprot_nprot = ''; update opnf set opnfsta = 'G' where opnfcod "
         "= 500",
         0, true, ""},
    };
    for (const Caso& c : casos) {
        // The sale's code is known only at run time, so it is put in place of {nota} here.
        db().exec(QString::fromUtf8(c.preparo).replace(QStringLiteral("{nota}"), QString::number(nota)).toUtf8().constData());
        const int codigo = c.nota ? c.nota : nota;
        // Creation and validation both run inside erro, so a refusal from either is caught.
        // Cancelar is not called, which leaves the invoices usable for the next row.
        const QString obtido = erro([&] {
            auto g = c.eletronica
                         ? std::unique_ptr<TGerenteCancelamentoNotaFiscal>(
                               TGerenteCancelamentoNotaFiscal::Criar<TGerenteCancelamentoNotaFiscalEletronica>(codigo, {}))
                         : TGerenteCancelamentoNotaFiscal::Criar(codigo, {});
            g->Validar();
        });
        EXPECT_EQ(obtido, QString::fromUtf8(c.mensagem)) << c.preparo;
    }
    // Without the right (the support login holds every action); a cancelled invoice is refused as such first.
    Entrar(2, QStringLiteral("joao"));
    // The last row left the sale's invoice acceptable, so the missing right is the only thing that
    // can refuse it here.
    EXPECT_EQ(erro([&] { TGerenteCancelamentoNotaFiscal::Criar(nota, {})->Validar(); }),
              QStringLiteral("Você não possui permissão para cancelar notas fiscais."));
    sql("update nf set nfsta = 'EX' where nfcod = 900");
    // The user still lacks the right, yet the status message comes out: the status is checked
    // before the permission.
    EXPECT_EQ(erro([&] { TGerenteCancelamentoNotaFiscal::Criar(900, {})->Validar(); }),
              QStringLiteral("Esta nota fical já está cancelada"));
    // The right is granted without entering again, and the next validation must already see it.
    sql("insert into privesp (privespusucod, privespacao) values (2, 'PERMITIR_CANCELAR_NF')");
    EXPECT_EQ(erro([&] { TGerenteCancelamentoNotaFiscal::Criar(nota, {})->Validar(); }), QString());
    // After all these validations, accepted and refused, the sale's invoice still has its original
    // status.
    EXPECT_EQ(valor("select nfsta from nf where nfcod = " + QString::number(nota)), QStringLiteral("FT"));
}

// The factories run once the object is built and reach the kind's override.
TEST_F(CancelamentoNotaFiscalTest, FactoriesReachTheKindBeingBuilt)
{
    const int nota = notaFaturada();
    // In C++ a virtual call made while a base constructor runs does not reach the derived
    // override. Calling the factories there would give the plain cancellation and validator even
    // for this electronic manager.
    auto g = TGerenteCancelamentoNotaFiscal::Criar<TGerenteCancelamentoNotaFiscalEletronica>(nota, {});
    // ASSERT rather than EXPECT, because the next lines index element 0.
    ASSERT_EQ(g->Cancelamentos().size(), 1u);
    EXPECT_NE(dynamic_cast<TCancelamentoNotaFiscalEletronica*>(g->Cancelamentos()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<TValidadorCancelamentoNotaFiscalEletronica*>(g->Cancelamentos()[0]->Validador()), nullptr);
    auto b = TGerenteCancelamentoNotaFiscal::Criar(nota, {});
    EXPECT_EQ(dynamic_cast<TCancelamentoNotaFiscalEletronica*>(b->Cancelamentos()[0].get()), nullptr);
    EXPECT_EQ(dynamic_cast<TValidadorCancelamentoNotaFiscalEletronica*>(b->Cancelamentos()[0]->Validador()), nullptr);
}

// A settled title refuses inside the transaction: nothing stays, the order not excluded. An invoice without an order
// is cancelled and no order changes.
TEST_F(CancelamentoNotaFiscalTest, AFailedCancellationLeavesNothingAndAnInvoiceWithoutOrderChangesNoOrder)
{
    const int nota = notaFaturada();
    // Taken after invoicing: a failed cancellation must leave the stock as sold, not as it was
    // before the sale.
    const QString depois = estoques();
    titulo("BA");
    auto g = TGerenteCancelamentoNotaFiscal::Criar(nota, QStringLiteral("motivo"));
    // Validar is called outside erro, so it has to accept: the settled title is detected only by
    // Cancelar.
    g->Validar();
    const QString e = erro([&] { g->Cancelar(); });
    // The manager puts the invoice's code in front, and the reason follows on the next line.
    EXPECT_TRUE(e.startsWith(QStringLiteral("Erro ao cancelar Nota Fiscal Código: %1\r\n").arg(nota))) << e.toStdString();
    EXPECT_TRUE(e.contains(QStringLiteral("título baixado ou renegociado (título 77)"))) << e.toStdString();
    EXPECT_EQ(estoques(), depois);
    EXPECT_EQ(linhas("select nfsta from nf union all select pvsta from pv union all select docsta from doc"),
              QStringLiteral("FT;FT;BA"));
    // The first installment keeps the 'E' set by titulo and the second its 'A', so nothing was
    // undone halfway.
    EXPECT_EQ(linhas("select cprpgsta from cprpg order by cprpgcod"), QStringLiteral("E;A"));

    // The title goes back to 'LA' so that it no longer refuses, and nfpvcod = 0 detaches the
    // invoice from its order.
    sql("update doc set docsta = 'LA'; update nf set nfpvcod = 0");
    auto s = TGerenteCancelamentoNotaFiscal::Criar(nota, {});
    EXPECT_FALSE(s->PodeDisponibilizarPedido());
    EXPECT_TRUE(s->Cancelar());
    // The invoice is cancelled while the order, no longer linked to it, stays 'FT'.
    EXPECT_EQ(linhas("select nfsta from nf union all select pvsta from pv"), QStringLiteral("EX;FT"));
}

// Two workstations cancel one invoice: the second waits for the first's lock and then finds it cancelled, either way
// round; the stock comes back once.
TEST_F(CancelamentoNotaFiscalTest, TwoConnectionsCancelOneInvoiceOnce)
{
    const QString antes = estoques();
    const int primeira = notaFaturada(1);
    const int segunda = notaFaturada(2);
    pg::Connection b;
    b.open(params());
    const QByteArray cancelarEmB = QStringLiteral("select f_cancelar_nf(%1, 2, 'outra estação')").arg(primeira).toUtf8();

    // the other workstation first: this one's manager waits, then refuses
    b.exec("begin");
    // Runs inside the transaction just opened on b, so the invoice stays locked and the
    // cancellation invisible to others until the commit.
    b.exec(cancelarEmB.constData());
    std::latch largada(1);
    // The commit needs its own thread because this one will be blocked in Cancelar. Until the join
    // only that thread uses b.
    std::thread outra([&] {
        largada.count_down();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        b.exec("commit");
    });
    largada.wait();
    auto g = TGerenteCancelamentoNotaFiscal::Criar(primeira, {});
    const QString e = erro([&] { g->Cancelar(); });
    outra.join();
    EXPECT_EQ(e, QStringLiteral("Erro ao cancelar Nota Fiscal Código: %1\r\nEsta nota fical já está cancelada").arg(primeira));

    // this workstation first: the other waits and the database refuses it
    auto h = TGerenteCancelamentoNotaFiscal::Criar(segunda, {});
    // The outer transaction keeps the lock held after Cancelar returns. If Cancelar committed on
    // its own, the other connection would have nothing to wait for.
    TControleTransacao::Iniciar(this);
    h->Cancelar(); // joins this transaction
    QString outraErro;
    std::latch largada2(1);
    std::thread terceira([&] {
        largada2.count_down();
        // An exception leaving a thread function ends the program, so erro catches it there.
        // outraErro is read only after the join.
        outraErro = erro([&] {
            b.exec(QStringLiteral("select f_cancelar_nf(%1, 2)").arg(segunda).toUtf8().constData());
        });
    });
    largada2.wait();
    // The latch only tells that the thread has started; the pause gives its statement time to
    // reach the lock. If it arrives late the refusal is the same, only without the wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    TControleTransacao::Confirmar(this);
    terceira.join();
    EXPECT_TRUE(outraErro.contains(QStringLiteral("Esta nota fical já está cancelada"))) << outraErro.toStdString();

    EXPECT_EQ(estoques(), antes);
    // Two invoices with two products each give 4 entry movements; a repeated cancellation of
    // either would add two more.
    EXPECT_EQ(valor("select count(*) from estmv where estmvnatcod = 'E'"), QStringLiteral("4"));
    EXPECT_EQ(linhas("select count(*) from nfs where nfsnfsta = 'EX' group by nfsnfnum order by 1"),
              QStringLiteral("1;1"));
}

} // namespace
