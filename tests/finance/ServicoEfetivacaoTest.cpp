// Finalising installments into titles against the database: what each collection type makes of a title, the
// closed cash desk, the stamp at the last installment, a failure leaving nothing, payment documents with change,
// customer credit and return credit, and two workstations on one installment or one customer's credit.
#include "EfetivacaoTest.h"

#include "finance/services/EventosCaixa.h"
#include "finance/services/UnExcecaoCaixaFechado.h"
#include "finance/services/UnServicoEfetivacaoSemContas.h"
#include "finance/services/UnServicoMarcarComoEfetivada.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnExcecaoDataSet.h"

#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Adds nothing to its base; the name groups the tests. The text compared through escrito() has
// four parts: titles as status and value, installments as entry/number with their state (A open, E
// finalised), cash movements as C or D with their value, and the number of cde links.
class ServicoEfetivacaoTest : public EfetivacaoTest {};

TEST_F(ServicoEfetivacaoTest, EachCollectionTypeMakesItsTitle)
{
    // baixar picks the entry point: true runs Efetivar, false EfetivarSemBaixa, so type 1 appears
    // twice and shows the same installment settled and left open.
    struct Caso {
        int tc;
        bool baixar;
        const char* escrito;
        const char* historico;
    };
    const Caso casos[] = {
        {1, true, "BA 100.00 | 10/1E | C 100.00 | cde 1", "LA BA"},   // settles with cash
        {1, false, "LA 100.00 | 10/1E |  | cde 1", "LA"},             // EfetivarSemBaixa never settles
        {2, true, "LA 100.00 | 10/1E |  | cde 1", "LA"},              // bank slip stays open
        {4, true, "EX 100.00 | 10/1E |  | cde 1", "LA EX"},           // cancel wins over settle, no cash
        {5, true, "BA 100.00 | 10/1E |  | cde 1", "LA BA"},           // settles without cash
    };
    for (const Caso& c : casos) {
        // Note 10 is created again in each case, so the rows of the previous one go first, links
        // and movements before the titles and installments they refer to.
        sql("delete from cxmvs; delete from cxmv; delete from cde; delete from docs; delete from doc; "
            "delete from cprpg; delete from cpr; delete from nfe; delete from nf");
        nota(10, {"100"}, c.tc);
        auto p = parcelas({10});
        p->marcar();
        TServicoEfetivacaoComContas s(TTipoEfetivacao::NF);
        c.baixar ? s.Efetivar(2, 7, p->Ds) : s.EfetivarSemBaixa(2, 7, p->Ds);
        EXPECT_EQ(escrito(), QString::fromLatin1(c.escrito)) << "tc " << c.tc;
        // The status is the second sort key, descending, so rows with an equal docsd still come
        // out as LA before EX or BA.
        EXPECT_EQ(linhas("select string_agg(trim(docsdocsta), ' ' order by docsd, docsdocsta desc) from docs"),
                  QString::fromLatin1(c.historico));
        // The query handed to the service must come back unfiltered, or the screen's grid would go
        // on showing part of the installments.
        EXPECT_FALSE(p->Query.Filtered());
    }
    // The title carries the installment, the desk, the load and the user; the movement links back to it.
    EXPECT_EQ(linhas("select doctipo, docdvenc, doctccod, docnum, docdevparcod, doc_conta_id, doc_cc_id, "
                     "doc_notafiscal, doc_cx_ef, docefetusuparcod, docdonocxcod, doccarcod, docparc, docbancod is null, "
                     "doccxmvcod is null from doc"),
              QStringLiteral("CRC,2026-03-01,5,10-1,50,3,4,10,2,2,2,7,1/1,t,t"));
    // Reopens the installment by hand for a second run with type 1, the one that posts cash. The
    // last case, type 5, left no movement, so the join below finds the new one alone.
    sql("update cprpg set cprpgsta = 'A'; delete from cde; delete from docs; delete from doc;"
        "update cprpg set cprpgtccod = 1, cprpgbancod = 341");
    auto p = parcelas({10});
    TServicoEfetivacaoComContas(TTipoEfetivacao::NF).Efetivar(2, 7, p->marcar().Ds);
    // The join follows cxmvdoccod to the title and the second column compares doccxmvcod with the
    // movement's code, so the link is checked in both directions.
    EXPECT_EQ(linhas("select docbancod, doccxmvcod = cxmvcod, cxmv_conta_id, cxmv_cc_id, cxmvcarcod, cxmvsta, "
                     "trim(tcxmvsigla) from doc join cxmv on cxmvdoccod = doccod "
                     "join tcxmv on tcxmvcod = cxmvtcxmvcod"),
              QStringLiteral("341,t,3,4,0,B,EF"));
}

TEST_F(ServicoEfetivacaoTest, ClosedCashDeskRefusesTheDayItClosedAndBefore)
{
    // The closings below are written relative to the database's current_date, so the moment tested
    // comes from the server too; a local clock on another day would shift every case.
    const QDateTime agora = ObterDataHoraServidor();
    struct Caso {
        int diasAtras; // closing day relative to today; -1: never closed
        bool aceito;
    };
    // Closed today is refused, closed yesterday accepted, no closing accepted. -5 puts the closing
    // five days ahead, so today lies before it and is refused. -1 is taken as the mark for no
    // closing and cannot stand for tomorrow.
    for (const Caso c : {Caso{0, false}, Caso{1, true}, Caso{-1, true}, Caso{-5, false}}) {
        sql("delete from cxf where cxfcxcod = 2");
        // For -5 the text becomes "current_date - -5", that is five days from now; the space
        // before %1 keeps the two minus signs from starting an SQL comment.
        if (c.diasAtras != -1)
            executar(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) "
                                    "values (1, 2, current_date - %1 + time '23:00')")
                         .arg(c.diasAtras));
        if (c.aceito)
            EXPECT_NO_THROW(ValidarCaixaAberto(2, agora)) << c.diasAtras;
        else
            EXPECT_THROW(ValidarCaixaAberto(2, agora), TExcecaoCaixaFechado) << c.diasAtras;
    }
    // Depends on the loop's last case: its closing five days ahead is still stored for desk 2, so
    // the service call below meets a closed desk.
    nota(10, {"100"});
    auto p = parcelas({10});
    p->marcar();
    try {
        TServicoEfetivacaoComContas(TTipoEfetivacao::NF).Efetivar(2, 7, p->Ds);
        FAIL();
    } catch (const TExcecaoCaixaFechado& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).startsWith(
            QStringLiteral("Data de Lançamento não permitida. Caixa fechado.\r\nUltimo Fechamento:")));
    }
    // Desk 0 is refused as well, with the same marked installment.
    EXPECT_THROW(TServicoEfetivacaoComContas(TTipoEfetivacao::NF).Efetivar(0, 7, p->Ds), std::runtime_error);
    // After both refusals there is no title, movement or link, and the installment is still A.
    EXPECT_EQ(escrito(), QStringLiteral(" | 10/1A |  | cde 0"));
}

// Finalises one invoice in three rounds and looks at its stamp after each: it must stay empty
// while any installment of the invoice is open, whichever entry that installment belongs to.
TEST_F(ServicoEfetivacaoTest, TheInvoiceIsStampedAtItsLastInstallment)
{
    nota(10, {"100", "100", "100"}, 2);
    // a second entry of the same invoice, open too
    sql("insert into cpr (cprempparcod, cprcod, cprtipo, cprnfcod, cprdevparcod) values (1, 11, 'CRC', 10, 50);"
        "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgsta, cprpgv, cprpgtccod) "
        "values (1, 11, 1, 'A', 5, 2)");
    // The installments are selected by invoice, so the row of entry 11 is in this query too. The
    // numbers given to marcar are row positions in the query, not installment codes.
    auto p = parcelas({10});
    TServicoEfetivacaoComContas(TTipoEfetivacao::NF).Efetivar(2, 7, p->marcar({1, 2}).Ds);
    EXPECT_EQ(linhas("select nfefetusuparcod is null from nf"), QStringLiteral("t"));
    p = parcelas({10});
    // The two finalised installments have left the selection; 10/3 and 11/1 remain.
    EXPECT_EQ(p->Query.RecordCount(), 2);
    // The row is found by its entry and marked by the position it turns out to have, so the test
    // does not depend on which of the two rows comes first.
    p->Query.Locate(QStringLiteral("cprpgcprcod"), 10);
    TServicoEfetivacaoComContas(TTipoEfetivacao::NF).Efetivar(2, 7, p->marcar({p->Query.RecNo()}).Ds);
    EXPECT_EQ(linhas("select nfefetusuparcod is null from nf"), QStringLiteral("t")) << "the other entry is open";

    // An installment already linked to a title (a bank return) gets no second title and still closes the invoice.
    sql("insert into cde values (1, 11, 1, 999)");
    p = parcelas({10});
    TServicoEfetivacaoComContas(TTipoEfetivacao::NF).Efetivar(2, 7, p->marcar().Ds);
    // Three titles for four finalised installments: 11/1, worth 5.00, adds none. The four links
    // are the three written by the service and the one inserted by hand.
    EXPECT_EQ(escrito(), QStringLiteral("LA 100.00, LA 100.00, LA 100.00 | 10/1E 10/2E 10/3E 11/1E |  | cde 4"));
    EXPECT_EQ(linhas("select nfefetusuparcod, nfefetdt is not null from nf"), QStringLiteral("2,t"));
}

// Two refusals on the same pair of invoices, the second reached only after the cause of the first
// is removed. The state is compared once at the end, covering both.
TEST_F(ServicoEfetivacaoTest, RefusalsBeforeAnyWrite)
{
    // Return credit on any marked installment's invoice, not only the one under the cursor.
    nota(10, {"100"});
    nota(20, {"50"}, 1, "30");
    auto p = parcelas({10, 20});
    p->marcar();
    p->Query.First();
    try {
        TServicoEfetivacaoComContas(TTipoEfetivacao::NF).Efetivar(2, 7, p->Ds);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  QStringLiteral("É necessário primeiramente fazer o desdobramento da devolução.\r\nValor Dev.:30,00"));
    }
    // A cheque without its number, except on service notes.
    sql("update nf set nfvlcreddevol = 0; update cprpg set cprpgtccod = 3, cprpgbancod = 1, cprpgag = '1', "
        "cprpgcc = '2', cprpgnumdoc = null where cprpgcprcod = 20");
    // Opened again so that the rows carry the cheque data just written. The return credit had to
    // be cleared too, or the first refusal would answer again. Bank, branch and account are
    // filled, which leaves the number as the one thing to complain about.
    p = parcelas({10, 20});
    try {
        TServicoEfetivacaoComContas(TTipoEfetivacao::NF).Efetivar(2, 7, p->marcar().Ds);
        FAIL();
    } catch (const TExcecaoDataSet& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Informe o número do cheque."));
        // The exception carries the field as well as the text, so a caller can tell which column
        // of the installment is at fault.
        EXPECT_EQ(e.Campo()->FieldName(), QStringLiteral("cprpgnumdoc"));
    }
    // Installment 10/1 had nothing wrong with it and is still open: one bad row holds back the
    // whole selection.
    EXPECT_EQ(escrito(), QStringLiteral(" | 10/1A 20/1A |  | cde 0"));
    EXPECT_FALSE(p->Query.Filtered());
}

TEST_F(ServicoEfetivacaoTest, AFailureAtTheThirdOfFiveLeavesNothing)
{
    nota(10, {"10", "20", "30", "40", "50"});
    auto p = parcelas({10});
    p->marcar();
    // The third installment's cash movement falls on the desk's closed day: the database refuses it.
    p->Query.SetRecNo(3);
    // The date is changed in the opened query, which is what the service receives; desk 1 is used
    // in this test, not desk 2 as in the others.
    p->Query.Edit();
    p->Query["cprpgdpag"].SetAsDate(QDate(2026, 1, 5));
    p->Query.Post();
    EXPECT_THROW(TServicoEfetivacaoComContas(TTipoEfetivacao::NF).Efetivar(1, 7, p->Ds), std::exception);
    // Installments 1 and 2 come before the failing one and must be open again too, so the five
    // stand or fall as one transaction.
    EXPECT_EQ(escrito(), QStringLiteral(" | 10/1A 10/2A 10/3A 10/4A 10/5A |  | cde 0"));
    // The title history is not part of escrito(), so it is counted separately.
    EXPECT_EQ(linhas("select count(*) from docs"), QStringLiteral("0"));
    // A transaction left open after the exception would hold its locks and swallow the next save
    // on this connection.
    EXPECT_FALSE(dbkuo().InTransaction());
}

// Both workstations hold the installment marked and open; the first holds its transaction while the second starts.
TEST_F(ServicoEfetivacaoTest, TwoWorkstationsFinaliseOneInstallmentOnce)
{
    nota(10, {"100"});
    // A second connection plays the other workstation; row locks only work between separate
    // database sessions.
    TDatabase outro;
    outro.Open(params());
    auto p1 = parcelas({10});
    // Both queries are opened before either save, so each still shows the installment as open. The
    // second save must therefore look at the database again and not rely on its own rows.
    auto p2 = parcelas({10}, outro);
    p1->marcar();
    p2->marcar();

    // The test opens the transaction itself, so what Efetivar writes stays uncommitted, and its
    // locks held, until the Commit further down.
    dbkuo().StartTransaction();
    TServicoEfetivacaoComContas(TTipoEfetivacao::NF).Efetivar(2, 7, p1->Ds);
    QString recusa;
    // The exception is caught inside the thread, since one leaving a thread function ends the
    // program. recusa is read after join, so the two threads never touch it at once.
    std::thread segundo([&] {
        try {
            TServicoEfetivacaoComContas(TTipoEfetivacao::NF, outro).Efetivar(2, 7, p2->Ds);
        } catch (const std::exception& e) {
            recusa = QString::fromStdString(e.what());
        }
    });
    // Time for the second save to reach the lock. On a slow machine it may start after the commit
    // instead; it then finds the installment finalised and is refused just the same.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Must come before join: the second save waits for this transaction, and joining first would
    // leave both waiting for good.
    dbkuo().Commit();
    segundo.join();
    EXPECT_TRUE(recusa.startsWith(QStringLiteral("A parcela 1/1 (conta 10) não está mais em aberto"))) << recusa.toStdString();
    EXPECT_EQ(escrito(), QStringLiteral("BA 100.00 | 10/1E | C 100.00 | cde 1"));
    EXPECT_FALSE(outro.InTransaction());
    outro.Close();
}

// ---- payment documents -------------------------------------------------------------------------------------------

TEST_F(ServicoEfetivacaoTest, PaymentDocumentsCoverTheInstallments)
{
    // documentos fills the payment documents of a case. The arguments of incluir are the
    // collection type, the document kind, the value, the change, the amount put to credit and the
    // credit used.
    struct Caso {
        const char* nome;
        QList<const char*> parcelas;
        std::function<void(TDocumentos&)> documentos;
        const char* escrito;
    };
    // Value less change must equal the installments: 30 + (50 - 10) + 30 = 100 for 60 + 40. Each
    // document is linked to each installment, so three documents over two installments give cde 6.
    // Change is a debit of its own beside the full amount received, and 99.999 matches 100 once
    // rounded to the cent.
    const Caso casos[] = {
        {"100 + 50 by one 150", {"100", "50"}, [](TDocumentos& d) { d.incluir(2, "BO", "150"); },
         "LA 150.00 | 10/1E 10/2E |  | cde 2"},
        {"cheques and cash", {"60", "40"},
         [](TDocumentos& d) { d.incluir(5, "DP", "30").incluir(1, "DH", "50", "10").incluir(4, "PE", "30"); },
         "BA 30.00, BA 50.00, EX 30.00 | 10/1E 10/2E | D 10.00, C 50.00 | cde 6"},
        {"beyond the cent", {"99.999"}, [](TDocumentos& d) { d.incluir(2, "BO", "100"); },
         "LA 100.00 | 10/1E |  | cde 1"},
        {"120 cash, 20 change", {"100"}, [](TDocumentos& d) { d.incluir(1, "DH", "120", "20"); },
         "BA 120.00 | 10/1E | D 20.00, C 120.00 | cde 1"},
    };
    for (const Caso& c : casos) {
        sql("delete from cxmvs; delete from cxmv; delete from cde; delete from docs; delete from doc; "
            "delete from cprpg; delete from cpr; delete from nfe; delete from nf");
        // The installments are of type 2, yet the titles come out as BA or EX where the documents
        // are of types 1, 5 and 4: with documents, it is their type that decides.
        nota(10, c.parcelas, 2);
        auto p = parcelas({10});
        TDocumentos d;
        c.documentos(d);
        TServicoEfetivacaoComContas(TTipoEfetivacao::NF).EfetivarComDocumentos(2, 7, p->marcar().Ds, d.Ds);
        EXPECT_EQ(escrito(), QString::fromLatin1(c.escrito)) << c.nome;
        // The document rows live as pending changes in their query; after a save none may remain,
        // or they could be applied a second time.
        EXPECT_FALSE(d.Query.UpdatesPending()) << c.nome;
    }
    // The change goes to the change account; the money to the entry's account; a settled title has LA then BA.
    EXPECT_EQ(linhas("select string_agg(cxmvtipo || cxmv_conta_id, ' ' order by cxmvcod) from cxmv"),
              QStringLiteral("D9 C3"));
    // The loop ends with the 120 cash case, so there is a single title left to read here.
    EXPECT_EQ(linhas("select docdvenco, doccarcod, docefetcxcod, docdonousuparcod from doc limit 1"),
              QStringLiteral("2026-03-01,7,2,2"));
}

// Without a load code only one invoice that is on no load is finalised (a counter sale paid on the spot); an
// invoice of a load, or two invoices, still need the load.
TEST_F(ServicoEfetivacaoTest, WithoutALoadOnlyOneInvoiceOnNoLoad)
{
    // Note 10 keeps its load 7; the update below gives 11 a null load and 12 a zero, and both have
    // to count as being on no load.
    nota(10, {"100"}, 2);
    nota(11, {"60", "40"}, 2);
    nota(12, {"30"}, 2);
    sql("update nf set nfcarcod = null where nfcod = 11; update nf set nfcarcod = 0 where nfcod = 12");
    // Tries one payment with load 0 and returns the refusal's text, or an empty string when it
    // passes. The installments are read again on every call, since an earlier one may have changed
    // them.
    const auto efetivar = [&](const QList<int>& notas, const char* total) {
        auto p = parcelas(notas);
        TDocumentos d;
        d.incluir(2, "BO", total);
        try {
            TServicoEfetivacaoComContas(TTipoEfetivacao::NF).EfetivarComDocumentos(2, 0, p->marcar().Ds, d.Ds);
        } catch (const std::exception& e) {
            return QString::fromStdString(e.what());
        }
        return QString();
    };
    const QString semCarga = QStringLiteral("Informe o Carregamento da Efetivação");
    EXPECT_EQ(efetivar({10}, "100"), semCarga) << "an invoice of load 7";
    // 130 is the exact sum of 100 and 30, so the totals agree and the missing load is the sole
    // ground for refusal.
    EXPECT_EQ(efetivar({11, 12}, "130"), semCarga) << "two invoices";
    EXPECT_EQ(escrito(), QStringLiteral(" | 10/1A 11/1A 11/2A 12/1A |  | cde 0"));
    EXPECT_EQ(efetivar({11}, "100"), QString());
    EXPECT_EQ(escrito(), QStringLiteral("LA 100.00 | 10/1A 11/1E 11/2E 12/1A |  | cde 2"));
    // A missing load may be stored as null or as 0; coalesce accepts either.
    EXPECT_EQ(linhas("select coalesce(doccarcod, 0) from doc"), QStringLiteral("0"));
}

TEST_F(ServicoEfetivacaoTest, PaymentDocumentRefusalsLeaveNothing)
{
    // One installment of 100 on an invoice with 50 of return credit. The same marked query serves
    // every attempt below, so each refusal must also leave it fit for the next.
    nota(10, {"100"}, 2, "50");
    auto p = parcelas({10});
    p->marcar();
    const auto recusa = [&](TDocumentos& d, int carregamento = 7) {
        try {
            TServicoEfetivacaoComContas(TTipoEfetivacao::NF).EfetivarComDocumentos(2, carregamento, p->Ds, d.Ds);
        } catch (const std::exception& e) {
            return QString::fromStdString(e.what());
        }
        return QString();
    };
    TDocumentos d1;
    d1.incluir(2, "BO", "100");
    EXPECT_EQ(recusa(d1, 0), QStringLiteral("Informe o Carregamento da Efetivação"));
    TDocumentos d2;
    d2.incluir(2, "BO", "90");
    EXPECT_EQ(recusa(d2), QStringLiteral("Soma total das parcelas não confere com a soma total dos documentos."
                                         "Soma Títulos a Efetivar: 100,00\r\nSoma Documentos        : 90,00"));
    // Return credit of 50: a "DC" document of 60 is refused and rolled back instead of passing unrecorded.
    TDocumentos d3;
    // 60 + 40 equals the installment's 100, so the check of totals passes and the refusal comes
    // from the 50 available.
    d3.incluir(6, "DC", "60").incluir(2, "BO", "40");
    EXPECT_EQ(recusa(d3), QStringLiteral("Saldo para devolução insuficiente.\r\nSaldo disponível: 50,00\r\n"
                                         "Valor Lançado   : 60,00"));
    // Customer credit of 100: 120 used is refused.
    TDocumentos d4;
    // Credit used counts towards the total: 0 + 120 - 20 = 100. The negative second document
    // balances the sum, so that the customer's balance of 100 is what stops the 120.
    d4.incluir(2, "BO", "0", "0", "0", "120").incluir(2, "BO", "-20");
    EXPECT_TRUE(recusa(d4).startsWith(QStringLiteral("Crédito insuficiente para esse cliente.")));
    EXPECT_EQ(escrito(), QStringLiteral(" | 10/1A |  | cde 0"));
    EXPECT_EQ(linhas("select c.clicred::numeric(15,2), n.nfvlcreddevol::numeric(15,2), (select count(*) from clicred) "
                     "from cli c, nf n"),
              QStringLiteral("100.00,50.00,0"));

    // Within both: 40 of return credit, 30 of credit used, 10 put to credit.
    TDocumentos d5;
    // Credit used adds to the total and credit given takes from it: 40 + 40 - 10 + 30 = 100.
    d5.incluir(6, "DC", "40").incluir(2, "BO", "40", "0", "10", "30");
    EXPECT_EQ(recusa(d5), QString());
    // Customer credit 100 + 10 - 30 = 80; return credit 50 - 40 = 10.
    EXPECT_EQ(linhas("select c.clicred::numeric(15,2), n.nfvlcreddevol::numeric(15,2) from cli c, nf n"),
              QStringLiteral("80.00,10.00"));
    // The ledger gets one row for each direction, not a net debit of 20.
    EXPECT_EQ(linhas("select string_agg(clicredtipo || clicredv::numeric(15,2) || ' ' || clicredobs, '; ' "
                     "order by clicredtipo) from clicred"),
              QStringLiteral("C10.00 LANÇAMENTO EFETUADO NA EFETIVAÇÃO; D30.00 LANÇAMENTO EFETUADO NA EFETIVAÇÃO"));
}

// Payment documents post cash too: a desk closed on the posting day refuses them before anything is written.
TEST_F(ServicoEfetivacaoTest, PaymentDocumentsRefusedOnAClosedCashDesk)
{
    // The closing hour is 08:00, yet the whole day counts as closed: a payment later the same day
    // is refused too.
    sql("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (1, 2, current_date + time '08:00')");
    nota(10, {"100"}, 2);
    auto p = parcelas({10});
    p->marcar();
    TDocumentos d;
    d.incluir(1, "DH", "100");
    EXPECT_THROW(TServicoEfetivacaoComContas(TTipoEfetivacao::NF).EfetivarComDocumentos(2, 7, p->Ds, d.Ds),
                 TExcecaoCaixaFechado);
    EXPECT_EQ(escrito(), QStringLiteral(" | 10/1A |  | cde 0"));
}

// A card's number typed in full is kept in the title and posted with its movement as its last four digits, with
// documents and without; other numbers, and numbers of other kinds, stay as typed.
TEST_F(ServicoEfetivacaoTest, CardNumbersAreKeptAsTheirLastFourDigits)
{
    struct Caso {
        const char* digitado;
        const char* guardado;
    };
    // Spaces and dashes do not count as digits. Numbers of 13, 16 and 19 digits are shortened; 12
    // and 20 digits, one outside each end, stay whole, and so does a text with letters.
    for (const Caso c : {Caso{"4111111111111111", "1111"}, Caso{"4111 1111 1111 1234", "1234"},
                         Caso{"5500-0000-0000-0004", "0004"}, Caso{"4222222222222", "2222"},
                         Caso{"6011000990139424123", "4123"}, Caso{"411111111111", "411111111111"},
                         Caso{"41111111111111111111", "41111111111111111111"}, Caso{"NSU 123456", "NSU 123456"}})
        EXPECT_EQ(MascararNumeroCartao(QString::fromLatin1(c.digitado)), QString::fromLatin1(c.guardado))
            << c.digitado;

    // Type 7 settles and posts cash, so the number passes through both places where it is stored,
    // the title and the movement.
    sql("insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tccancdoc, tclancx, tctipo) values "
        "(7, 'CARTAO CREDITO', 'CC', 'S', 'N', 'S', 'CARTAO_CREDITO')");
    nota(10, {"100"}, 2);
    TDocumentos d;
    d.incluir(7, "CC", "60").incluir(3, "CH", "40");
    d.Query.First();
    d.Query.Edit();
    d.Query["docnum"].SetAsString(QStringLiteral("4111 1111 1111 1111"));
    d.Query.Post();
    d.Query.Last();
    d.Query.Edit();
    // The same digits as the card, now on a cheque: they must survive whole, which shows that the
    // kind of document decides and not the look of the number.
    d.Query["docnum"].SetAsString(QStringLiteral("4111111111111111"));
    // A cheque is refused while its data is incomplete, so bank, branch and account are filled
    // along with the number.
    d.Query["docbancod"].SetAsInteger(341);
    d.Query["docag"].SetAsString(QStringLiteral("0001"));
    d.Query["doccc"].SetAsString(QStringLiteral("12345"));
    d.Query.Post();
    auto p = parcelas({10});
    TServicoEfetivacaoComContas(TTipoEfetivacao::NF).EfetivarComDocumentos(2, 7, p->marcar().Ds, d.Ds);
    EXPECT_EQ(linhas("select string_agg(doctccod || ':' || docnum, ' ' order by doccod) from doc"),
              QStringLiteral("7:1111 3:4111111111111111"));
    // string_agg skips nulls and would list every number stored, so a lone 1111 means that no
    // movement holds the full one.
    EXPECT_EQ(linhas("select string_agg(cxmvnumdoc, ' ') from cxmv"), QStringLiteral("1111"));

    // An installment of a card type finalised without documents.
    nota(11, {"80"}, 7);
    // Without documents the number comes from the installment itself, so it is typed there before
    // the query is opened.
    sql("update cprpg set cprpgnumdoc = '5500000000000004' where cprpgcprcod = 11");
    auto q = parcelas({11});
    TServicoEfetivacaoComContas(TTipoEfetivacao::NF).Efetivar(2, 7, q->marcar().Ds);
    EXPECT_EQ(linhas("select docnum from doc where doctccod = 7 and docv = 80"), QStringLiteral("0004"));
    // Looks for the leading digits anywhere in the movement's number, so a partly shortened number
    // would be found too.
    EXPECT_EQ(linhas("select count(*) from cxmv where cxmvnumdoc like '%5500%'"), QStringLiteral("0"));
}

// Two workstations each pay an invoice with 80 of the customer's 100 of credit: one passes, the balance stays 20.
TEST_F(ServicoEfetivacaoTest, TwoWorkstationsSpendOneCustomerCredit)
{
    // Either 80 fits in the balance of 100 but the two together, 160, do not, so the outcome rests
    // on the second save reading the balance after the first has lowered it.
    nota(10, {"80"}, 2);
    nota(20, {"80"}, 2);
    TDatabase outro;
    outro.Open(params());
    auto p1 = parcelas({10});
    auto p2 = parcelas({20}, outro);
    p1->marcar();
    p2->marcar();
    TDocumentos d1, d2;
    // A document of value 0 with 80 of credit used: the credit alone covers the installment.
    d1.incluir(2, "BO", "0", "0", "0", "80");
    d2.incluir(2, "BO", "0", "0", "0", "80");

    dbkuo().StartTransaction();
    // Leaves the lowered balance uncommitted, so the other workstation has to wait for it before
    // it can judge its own 80.
    TServicoEfetivacaoComContas(TTipoEfetivacao::NF).EfetivarComDocumentos(2, 7, p1->Ds, d1.Ds);
    QString recusa;
    std::thread segundo([&] {
        try {
            TServicoEfetivacaoComContas(TTipoEfetivacao::NF, outro).EfetivarComDocumentos(2, 7, p2->Ds, d2.Ds);
        } catch (const std::exception& e) {
            recusa = QString::fromStdString(e.what());
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    dbkuo().Commit();
    segundo.join();
    EXPECT_TRUE(recusa.startsWith(QStringLiteral("Crédito insuficiente para esse cliente."))) << recusa.toStdString();
    EXPECT_EQ(linhas("select clicred::numeric(15,2) from cli"), QStringLiteral("20.00"));
    // The refused invoice keeps its installment open and can still be paid another way.
    EXPECT_EQ(linhas("select string_agg(cprpgcprcod || cprpgsta, ' ' order by cprpgcprcod) from cprpg"),
              QStringLiteral("10E 20A"));
    outro.Close();
}

TEST_F(ServicoEfetivacaoTest, DocumentsWithoutReceivablesAreStamped)
{
    sql("insert into serv (servcod, servempparcod, servsta) values (5, 1, 'FT'), (6, 1, 'FT')");
    // chk is not a column of the table but an empty text made by the select, wide enough for the X
    // that marks a row.
    TQuery q("select servcod as codigo, cast('' as varchar(1)) as chk from serv order by servcod");
    // With cached updates the posted mark stays in the query's memory; there is no table column it
    // could be written to.
    q.SetCachedUpdates(true);
    q.Open();
    TDataSource ds(&q);
    // The cursor is on the first row after opening, which the order by makes code 5; code 6 stays
    // unmarked and must come out without a stamp.
    q.Edit();
    q["chk"].SetAsString(QStringLiteral("X"));
    q.Post();
    // This service takes neither desk nor load: it makes no titles or movements and just stamps
    // the marked documents with user and time.
    TServicoEfetivacaoSemContas(TTipoEfetivacao::SE).Efetivar(ds);
    EXPECT_EQ(linhas("select servcod, servefetusuparcod, servefetdt is not null from serv order by servcod"),
              QStringLiteral("5,2,t;6,,f"));
    EXPECT_FALSE(q.Filtered());
    bool ok = true;
    // Lower case is accepted. Success is reported through ok, so the result means something only
    // while ok is true; the unknown code below is judged by ok alone.
    EXPECT_EQ(StrToTipoEfetivacao(QStringLiteral("ct"), ok), TTipoEfetivacao::CT);
    EXPECT_TRUE(ok);
    StrToTipoEfetivacao(QStringLiteral("XX"), ok);
    EXPECT_FALSE(ok);
}

} // namespace
