// Freight bills: the save's checks as one table, the posting of incoming and outgoing bills (payable or
// receivable, titles unless payables are authorised), a rebuild cancelling the old titles, a settled title locking
// the bill, the deletion unlinking and zeroing, the apportionment's rounding and two workstations linking one invoice.
#include "tests/registers/RegistrosTest.h"

#include "cte/freight/UnDMCFrete.h"
#include "cte/freight/UnFrmCFrete.h"
#include "cte/freight/UnLancamentoCFrete.h"
#include "framework/data/EventosConsulta.h"
#include "framework/widgets/ControlesDados.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <atomic>
#include <chrono>
#include <thread>

namespace tavoren::test {
namespace {

const char* const CNPJ = "12345678000195";

// An access key of the carrier's CNPJ with that series (3 digits) and number (9 digits).
QString Chave(const QString& cnpj, const QString& serie, const QString& numero)
{
    // The parts add up to 44 digits: 6 + 14 (CNPJ) + 2 (model 57) + 3 (series) + 9 (number) + 10.
    // The tail is constant, so callers must pass series and number already padded with zeros, or
    // the length check answers instead of the one under test.
    return QStringLiteral("352612") + cnpj + QStringLiteral("57") + serie + numero + QStringLiteral("1000000010");
}

TDecimal D(const char* texto)
{
    // The parse result is dereferenced unchecked, so pass only well-formed literals, with a point
    // as the decimal mark.
    return *TDecimal::DeTexto(QString::fromLatin1(texto));
}

// Tests drive the data module directly through novo and gravar, then read the outcome back from
// the database with financeiro and titulos, whose compact texts show entries and titles at a
// glance.
class ConhecimentoFreteTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        // Carrier 60; operation 30 posts and calculates cost, 31 neither; invoices 1001 (two items, 300,00 of
        // products) and 1002 of company 1, 1003 cancelled, 1004 of company 2; a regime whose CST 50 needs a rate.
        sql("insert into par (parcod, pardes, parfan, parsit, parcnpjcpf) values (60, 'TRANSPORTES SUL', 'SUL', 'A', "
            "'12345678000195'), (50, 'CLIENTE', 'CLI', 'A', '11111111111') on conflict do nothing;"
            "insert into forn (forparcod) values (60) on conflict do nothing;"
            "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfsit, opnfnat, opnfsta, opnfesp, opnfcpr, opnfcv) "
            "values (30, 'FRETE ENTRADA', 'CT', 'A', 'E', 'C', 'CT', 'S', 'S'), "
            "(31, 'FRETE SEM CONTA', 'CT', 'A', 'E', 'C', 'CT', 'N', 'N'), "
            "(100, 'COMPRA', 'CO', 'A', 'E', 'C', 'NF', 'S', 'N') on conflict do nothing;"
            "insert into tc (tccod, tcdes) values (1, 'BOLETO') on conflict do nothing;"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfdtemi, nfvl, nfvlpro, nfsta) "
            "values (501, 1, 50, 1001, '1', 100, current_date, 300, 300, 'SA'), "
            "(502, 1, 50, 1002, '1', 100, current_date, 200, 200, 'SA'), "
            "(503, 1, 50, 1003, '1', 100, current_date, 50, 50, 'EX'), "
            "(504, 2, 50, 1004, '1', 100, current_date, 50, 50, 'SA');"
            "insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nfiqtde, nfivl, nfiuvemult) values "
            "(501, 7, 1, 10, 100, 1), (501, 8, 1, 4, 200, 1)");
        // The insert leaves existing stock rows alone, so the update is what guarantees products 7
        // and 8 start with zero freight. CST 50 comes with a mandatory rate of 1.65 that cannot be
        // edited; CST 70 has rate 0, is not mandatory and can be edited.
        sql("insert into est (estprocod, estempparcod) values (7, 1), (8, 1) on conflict do nothing;"
            "update est set estvlfreteultentr = 0 where estprocod in (7, 8);"
            "insert into regtrib (regtribcod, regtribdes) values (9, 'LUCRO REAL') on conflict do nothing;"
            "update emp set empregtribcod = 9 where empparcod = 1;"
            "insert into cstpiscofins (cstpiscofins_cod, cstpiscofins_regtribcod, cstpiscofins_descricao, "
            "cstpiscofins_nat, cstpiscofins_aliq_pis, cstpiscofins_aliq_obrigatoria, cstpiscofins_aliq_editavel) "
            "values ('50', 9, 'COM CREDITO', 'E', 1.65, 'S', 'N'), ('70', 9, 'SEM CREDITO', 'E', 0, 'N', 'S') "
            "on conflict do nothing");
    }
    // A new bill on the data module: number 15, series "1", model "08", carrier 60, operation 30, total 100,00,
    // invoice 501 and two installments of 50,00.
    static void novo(TDMCFrete& m, const char* tipo = "E", int operacao = 30)
    {
        // The bill is left unposted in Append while its invoice and installments are posted, so
        // that a test can still change any column before gravar saves everything.
        m.Abrir(0);
        TQuery& c = m.QCFrete;
        c.Append();
        c[u"cfrete_tipo"].SetAsString(QString::fromLatin1(tipo));
        c[u"cfrete_conhecimento"].SetAsInteger(15);
        c[u"cfrete_serie"].SetAsString(QStringLiteral("1"));
        c[u"cfrete_modelo"].SetAsString(QStringLiteral("08"));
        c[u"cfrete_fornecedor_cod"].SetAsInteger(60);
        c[u"cfrete_opnfcod"].SetAsInteger(operacao);
        c[u"cfrete_comp_totalserv"].SetAsDecimal(D("100"));
        nota(m, 501);
        // Installments 1 and 2 fall due in 30 and 60 days and add up to the bill's 100,00.
        for (int i = 1; i <= 2; ++i) {
            m.QCfpg.Append();
            m.QCfpg[u"cfpgcod"].SetAsInteger(i);
            m.QCfpg[u"cfpgv"].SetAsDecimal(D("50"));
            m.QCfpg[u"cfpgdvenc"].SetAsDate(QDate::currentDate().addDays(30 * i));
            m.QCfpg[u"cfpgtccod"].SetAsInteger(1);
            m.QCfpg[u"tcdes"].SetAsString(QStringLiteral("BOLETO"));
            m.QCfpg.Post();
        }
    }
    static void nota(TDMCFrete& m, int nfcod)
    {
        // Only the invoice's code is given. Number, series, company and status, which the refusals
        // depend on, are not supplied here and have to come from the nf row.
        m.QNotas.Append();
        m.QNotas[u"nfcod"].SetAsInteger(nfcod);
        m.QNotas.Post();
    }
    // The refusal's text of a save, empty when it saved.
    static QString gravar(TDMCFrete& m, bool calculaCusto = true)
    {
        // Refusals and any other standard exception, a database error included, come back as text,
        // so a comparison with the expected message also catches an unexpected failure.
        try {
            GravarConhecimentoFrete(m, calculaCusto);
        } catch (const std::exception& e) {
            // A failed save may have left the dataset out of editing. It is put back so that the
            // bill is in the same state after every failure.
            if (!m.QCFrete.IsEditing())
                m.QCFrete.Edit();
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    QString financeiro()
    {
        // One row per entry, as type:status:installments, oldest entry first. "CPO::1E,2E" is a
        // CPO entry with null status whose installments 1 and 2 are both "E". The join is inner,
        // so an entry without installments would not show at all.
        return linhas("select cprtipo || ':' || coalesce(cprsta, '') || ':' || string_agg(cprpgcod || cprpgsta, ',' "
                      "order by cprpgcod) from cpr join cprpg on cprpgcprempparcod = cprempparcod and cprpgcprcod = "
                      "cprcod where cprmodg = 'CT' group by cprcod, cprtipo, cprsta order by cprcod");
    }
    QString titulos()
    {
        // Counts titles by status over the whole database, not for one bill: "EX,2;LA,2" means two
        // of each. Titles cancelled earlier in the same test therefore stay in the count.
        return linhas("select docsta, count(*) from doc where docobs = 'Referente a Conhecimento de Transporte.' "
                      "group by docsta order by docsta");
    }
};

TEST_F(ConhecimentoFreteTest, TheApportionmentRoundsEachStepHalfToEvenAtSixPlaces)
{
    struct Caso {
        const char *item, *produtos, *total, *quantidade, *participacao, *frete, *unitario;
    };
    // Each step starts from the rounded result before it. 200/300 gives 0.666667, times 100 gives
    // 66.666700, over quantity 4 gives 16.666675. Rounding only at the end would give 66.666667
    // for the freight and fail the second row.
    const Caso casos[] = {
        {"100", "300", "100", "10", "0.333333", "33.333300", "3.333330"},
        {"200", "300", "100", "4", "0.666667", "66.666700", "16.666675"},
        {"0.0001", "200", "100", "1", "0.000000", "0.000000", "0.000000"}, // 0.0000005: half, down to even
        {"0.0003", "200", "100", "1", "0.000002", "0.000200", "0.000200"}, // 0.0000015: half, up to even
    };
    for (const Caso& c : casos) {
        const TRateioItemFrete r = RatearItemFrete(D(c.item), D(c.produtos), D(c.total), D(c.quantidade));
        // Compared as text so that the trailing zeros count too: six places must be there even
        // when the value is zero.
        EXPECT_EQ(TextoMilionesimos(r.Participacao), QString::fromLatin1(c.participacao)) << c.item;
        EXPECT_EQ(TextoMilionesimos(r.Frete), QString::fromLatin1(c.frete)) << c.item;
        EXPECT_EQ(TextoMilionesimos(r.FreteUnitario), QString::fromLatin1(c.unitario)) << c.item;
    }
    // Products' total and quantity are the two divisors. Zero in either must throw instead of
    // yielding a share.
    EXPECT_THROW(RatearItemFrete(D("1"), D("0"), D("100"), D("1")), std::runtime_error);
    EXPECT_THROW(RatearItemFrete(D("1"), D("10"), D("100"), D("0")), std::runtime_error);
}

// Each case starts from a bill that would save, changes one thing and names the start of the
// refusal it must cause. Cases with an empty expected text prove that the neighbouring valid value
// still passes.
TEST_F(ConhecimentoFreteTest, TheSaveRefusesWhatItMustAndWritesNothingThen)
{
    // A bill already saved for the duplicate's case.
    sql("insert into cfrete (cfrete_id, cfrete_empparcod, cfrete_conhecimento, cfrete_serie, cfrete_fornecedor_cod, "
        "cfrete_modelo, cfrete_chave) values (900, 1, 77, '1', 60, '57', '" "35261212345678000195570010000000771000000010" "')");
    struct Caso {
        const char* nome;
        std::function<void(TDMCFrete&)> ajustar;
        QString esperado; // the refusal's start; empty: saved
    };
    const QString cnpj = QString::fromLatin1(CNPJ);
    auto modelo57 = [](const QString& chave) {
        // The key is captured by value because the returned function is kept in the table and runs
        // long after modelo57's reference parameter has gone.
        return [chave](TDMCFrete& m) {
            m.QCFrete[u"cfrete_modelo"].SetAsString(QStringLiteral("57"));
            m.QCFrete[u"cfrete_chave"].SetAsString(chave);
        };
    };
    // Two rows also pin down how duplicates are recognised. Bill 77 is refused although the saved
    // one is model 57 and the new one 08, so the model does not tell bills apart. The duplicate
    // key holds number 77 while the bill says 15, yet the duplicate is what gets reported, so that
    // check must come before the number's comparison.
    const Caso casos[] = {
        {"no invoice", [](TDMCFrete& m) { m.QNotas.Delete(); },
         QStringLiteral("É necessário informar pelo menos uma nota referente a esse Conhecimento de Frete")},
        {"57 without key", modelo57({}), QStringLiteral("Para documentos com modelo 57 é necessário informar a chave do CT-e.")},
        {"67 without key", [](TDMCFrete& m) { m.QCFrete[u"cfrete_modelo"].SetAsString(QStringLiteral("67")); },
         QStringLiteral("Para documentos com modelo 67 é necessário informar a chave do CT-e.")},
        {"key number", modelo57(Chave(cnpj, QStringLiteral("001"), QStringLiteral("000000016"))),
         QStringLiteral("Número de conhecimento na chave diferente do número de conhecimento informado.\r\n"
                        "Número da conhecimento na chave  :16\r\nNúmero da conhecimento informado :15")},
        {"series 01 against 001",
         [&](TDMCFrete& m) {
             // The key's 001 is read as 1, but the typed series is compared as typed: "1" passes
             // in the last row while "01" is refused here.
             modelo57(Chave(cnpj, QStringLiteral("001"), QStringLiteral("000000015")))(m);
             m.QCFrete[u"cfrete_serie"].SetAsString(QStringLiteral("01"));
         },
         QStringLiteral("Série do conhecimento na chave diferente da série informada.\r\nSérie na chave  :1\r\n"
                        "Série informada :01")},
        {"key CNPJ", modelo57(Chave(QStringLiteral("99999999000199"), QStringLiteral("001"), QStringLiteral("000000015"))),
         QStringLiteral("CNPJ do fornecedor do conhecimento na chave diferente do fornecedor informado.")},
        {"short key", modelo57(QStringLiteral("3526")), QStringLiteral("A chave do CT-e deve ter 44 dígitos.")},
        {"duplicate", [](TDMCFrete& m) { m.QCFrete[u"cfrete_conhecimento"].SetAsInteger(77); },
         QStringLiteral("Já existe um Conhecimento de Frete com: \r\nConhecimento: 77\r\n       Série: 1\r\n  "
                        "Fornecedor: 60\r\n")},
        {"duplicate key", modelo57(QStringLiteral("35261212345678000195570010000000771000000010")),
         QStringLiteral("Já existe um Conhecimento de Frete com a chave informada: ")},
        {"PIS rate required", [](TDMCFrete& m) { m.QCFrete[u"cfrete_cstpiscofinscod"].SetAsString(QStringLiteral("50")); },
         QStringLiteral("A CST PIS: 50 necessita obrigatoriamente de uma alíquota.")},
        {"PIS rate not required", [](TDMCFrete& m) { m.QCFrete[u"cfrete_cstpiscofinscod"].SetAsString(QStringLiteral("70")); },
         {}},
        {"08 without key", [](TDMCFrete&) {}, {}},
        {"series 1 against 001", modelo57(Chave(cnpj, QStringLiteral("001"), QStringLiteral("000000015"))), {}},
    };
    for (const Caso& caso : casos) {
        // A fresh module per case, so no edit or posted installment of a refused bill reaches the
        // next one.
        TDMCFrete m;
        novo(m);
        caso.ajustar(m);
        const QString r = gravar(m);
        if (caso.esperado.isEmpty()) {
            EXPECT_EQ(r, QString()) << caso.nome;
            // Undone for the next case: the saved bill deleted again.
            ExcluirConhecimentoFrete(m);
        } else {
            // Only the start is compared, since some refusals continue after the expected text.
            EXPECT_TRUE(r.startsWith(caso.esperado)) << caso.nome << ": " << r.toStdString();
            // The one bill left is 900, inserted above. Together with no linked invoice, this
            // shows that the refused save left neither a bill nor a link behind.
            EXPECT_EQ(linhas("select count(*) from cfrete"), u"1") << caso.nome;
            EXPECT_EQ(linhas("select count(*) from nf where nfconhecfretecod is not null"), u"0") << caso.nome;
        }
    }
    // The cases that saved were deleted again, but deletion cancels an entry instead of removing
    // it. So the check looks for installments other than "X", not for an empty cpr.
    EXPECT_EQ(linhas("select count(*) from cpr where cprmodg = 'CT' and exists (select 1 from cprpg where "
                     "cprpgcprcod = cprcod and cprpgsta <> 'X')"),
              u"0");
}

TEST_F(ConhecimentoFreteTest, AnIncomingBillPostsAPayableWithTitlesAndARebuildCancelsThem)
{
    // The same module is kept through saving, altering, locking and deleting, so each stage starts
    // from the state the one before it left; the stages cannot be reordered.
    TDMCFrete m;
    novo(m);
    ASSERT_EQ(gravar(m), QString());
    const QString id = linhas("select cfrete_id from cfrete");
    // novo never fills in the company, so the 1 has to be set on the way to the saved row.
    EXPECT_EQ(linhas("select cfrete_tipo, cfrete_empparcod from cfrete"), u"E,1");
    EXPECT_EQ(linhas("select cfpgcod, cfpgv from cfpg order by 1"), u"1,50.00;2,50.00");
    EXPECT_EQ(financeiro(), u"CPO::1E,2E");
    EXPECT_EQ(titulos(), u"LA,2");
    EXPECT_EQ(linhas("select nfnum, coalesce(nfconhecfretecod::text, '-') from nf where nfempparcod = 1 order by 1"),
              QStringLiteral("1001,%1;1002,-;1003,-").arg(id));
    // 100,00 over 300,00: the items' freight and their products' unit freight, all six places kept.
    EXPECT_EQ(linhas("select nfiprocod, nfivlfreteconhecfrete from nfi order by 1"), u"7,33.333300;8,66.666700");
    // Stock receives the freight per unit, not per item: 33.333300 over 10 units is 3.333330, and
    // 66.666700 over 4 is 16.666675.
    EXPECT_EQ(linhas("select estprocod, estvlfreteultentr from est where estprocod in (7, 8) order by 1"),
              u"7,3.333330;8,16.666675");
    EXPECT_NE(linhas("select nficustocompra from nfi where nfiprocod = 7"), u"");

    // Altered without touching installments, number, series or carrier: the entry stays as it is.
    m.QCFrete.Edit();
    // A note is a column the entry does not depend on. Were the entry rebuilt at each save, the
    // next check would show a cancelled one in front of it.
    m.QCFrete[u"cfrete_obs"].SetAsString(QStringLiteral("CONFERIDO"));
    ASSERT_EQ(gravar(m), QString());
    EXPECT_EQ(financeiro(), u"CPO::1E,2E");
    EXPECT_EQ(titulos(), u"LA,2");

    // An installment changed: the old entry cancelled ("X", its titles "EX"), a new one with new titles.
    m.QCFrete.Edit();
    m.QCfpg.First();
    m.QCfpg.Edit();
    // The installments now add up to 110 against a bill of 100, and the save is still expected to
    // succeed: their sum is not a ground for refusal here.
    m.QCfpg[u"cfpgv"].SetAsDecimal(D("60"));
    m.QCfpg.Post();
    ASSERT_EQ(gravar(m), QString());
    // The cancelled entry is kept and comes first because the rows are ordered by cprcod; the new
    // one has a higher code.
    EXPECT_EQ(financeiro(), u"CPO::1X,2X;CPO::1E,2E");
    EXPECT_EQ(titulos(), u"EX,2;LA,2");

    // A settled title locks the bill: no deletion, no change of its number or installments.
    sql("update doc set docsta = 'BA' where docsta = 'LA' and doccod = (select min(doccod) from doc where docsta = 'LA')");
    // One settled title out of the two live ones is enough to lock the whole bill, identified here
    // by number, series, carrier and company.
    EXPECT_FALSE(PodeAlterarFinanceiro(15, QStringLiteral("1"), 60, 1));
    EXPECT_THROW(ExcluirConhecimentoFrete(m), TRecusaConhecimentoFrete);
    m.QCFrete.Edit();
    m.QCFrete[u"cfrete_conhecimento"].SetAsInteger(16);
    EXPECT_TRUE(gravar(m).startsWith(QStringLiteral("O Financeiro desse Conhecimento de Frete já foi baixado")));
    // Read from the database, because the module still holds the refused 16 in its edit buffer.
    EXPECT_EQ(linhas("select cfrete_conhecimento from cfrete"), u"15");

    // Settlement reversed: the deletion unlinks and zeroes, and cancels the entry.
    sql("update doc set docsta = 'LA' where docsta = 'BA'");
    // The bill is loaded again so that the deletion works on the stored number 15 and not on the
    // refused edit to 16.
    m.Abrir(id.toInt());
    ExcluirConhecimentoFrete(m);
    EXPECT_EQ(linhas("select count(*) from cfrete"), u"0");
    EXPECT_EQ(linhas("select count(*) from cfpg"), u"0");
    EXPECT_EQ(linhas("select count(*) from nf where nfconhecfretecod is not null"), u"0");
    // Zeroed, not set to null: the items and, below, the stock rows go back to 0.000000 once their
    // bill is gone.
    EXPECT_EQ(linhas("select nfiprocod, nfivlfreteconhecfrete from nfi order by 1"), u"7,0.000000;8,0.000000");
    EXPECT_EQ(linhas("select estprocod, estvlfreteultentr from est where estprocod in (7, 8) order by 1"),
              u"7,0.000000;8,0.000000");
    // Both entries outlive the bill, all installments "X". Two entries of two titles each make the
    // four "EX" titles counted below.
    EXPECT_EQ(financeiro(), u"CPO::1X,2X;CPO::1X,2X");
    EXPECT_EQ(titulos(), u"EX,4");
}

TEST_F(ConhecimentoFreteTest, AnOutgoingBillIsAReceivableAndAuthorisedPayablesHaveNoTitles)
{
    {
        TDMCFrete m;
        // The bill is outgoing and uses operation 31, and a receivable is still expected. Cost
        // calculation is switched off by gravar's argument, not worked out from the operation
        // inside the helper.
        novo(m, "S", 31);
        ASSERT_EQ(gravar(m, false), QString());
        EXPECT_EQ(financeiro(), u"CRO::1E,2E");
        EXPECT_EQ(titulos(), u"LA,2");
        // Without cost calculation the invoice is linked, its items untouched.
        EXPECT_EQ(linhas("select count(*) from nf where nfconhecfretecod is not null"), u"1");
        EXPECT_EQ(linhas("select coalesce(nfivlfreteconhecfrete, 0) from nfi order by nfiprocod"), u"0;0");
        // Frees invoice 501, which the second half links again. Without it, that save would be
        // refused as already linked. The cancelled receivable remains and is the first entry in
        // the later check.
        ExcluirConhecimentoFrete(m);
    }
    // Set before the second module is created, so that its whole life runs with authorised
    // payables.
    sql("update conf set confusaautorizacaocpag = 'S' where confempparcod = 1");
    TDMCFrete m;
    novo(m);
    ASSERT_EQ(gravar(m), QString());
    // With authorisation the payable waits as "P", entry and installments alike, instead of going
    // straight to "E".
    EXPECT_EQ(financeiro(), u"CRO::1X,2X;CPO:P:1P,2P");
    // These two are the deleted receivable's titles. No "LA" row beside them means the payable
    // created none.
    EXPECT_EQ(titulos(), u"EX,2");
}

TEST_F(ConhecimentoFreteTest, OnlyAnUnlinkedInvoiceOfTheCompanyIsLinked)
{
    // Bill 900 takes invoice 502, so one linked invoice and one bill exist before any case runs;
    // the counts in the loop are measured against that.
    sql("insert into cfrete (cfrete_id, cfrete_empparcod, cfrete_conhecimento, cfrete_serie, cfrete_fornecedor_cod) "
        "values (900, 1, 77, '1', 60); update nf set nfconhecfretecod = 900 where nfcod = 502");
    struct Caso {
        int nota;
        QString esperado;
    };
    const Caso casos[] = {
        {502, QStringLiteral("A nota fiscal 1002/1 já está vinculada ao Conhecimento de Frete 900.")},
        {503, QStringLiteral("A nota fiscal 1003/1 está cancelada.")},
        {504, QStringLiteral("A nota fiscal 1004/1 não é desta empresa.")},
    };
    for (const Caso& c : casos) {
        TDMCFrete m;
        novo(m);
        // The bad invoice is added after 501, which is valid. A save that linked 501 before
        // meeting the bad one must undo that link too, or the count of linked invoices below would
        // be 2.
        nota(m, c.nota);
        EXPECT_EQ(gravar(m), c.esperado);
        EXPECT_EQ(linhas("select count(*) from cfrete"), u"1");
        EXPECT_EQ(linhas("select count(*) from nf where nfconhecfretecod is not null"), u"1");
    }
}

// Two workstations linking one invoice: the other's bill takes it first and holds its row; this save waits, then
// finds it taken and is refused naming it, nothing of it written.
class ConhecimentoFreteDuasEstacoesTest : public ConhecimentoFreteTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, so the company, invoices and other rows are in place
        // before the second station connects.
        ConhecimentoFreteTest::SetUp();
        outra.Open(params());
    }
    void TearDown() override
    {
        // A test that ends before the commit would leave the invoice's row locked and could block
        // the base fixture's clean-up. After a commit there is nothing left to roll back.
        outra.Rollback();
        outra.Close();
        ConhecimentoFreteTest::TearDown();
    }
    // A second connection with the same parameters. PostgreSQL makes one transaction wait for
    // another's row lock only between separate sessions, so the contest cannot be staged on one
    // connection.
    TDatabase outra;
};

TEST_F(ConhecimentoFreteDuasEstacoesTest, OneBillGetsTheInvoice)
{
    sql("insert into cfrete (cfrete_id, cfrete_empparcod, cfrete_conhecimento, cfrete_serie, cfrete_fornecedor_cod) "
        "values (900, 1, 77, '1', 60)");
    outra.StartTransaction();
    // Left uncommitted on purpose: the update keeps the row of invoice 501 locked until the thread
    // below commits.
    ExecutarComando(outra, QStringLiteral("update nf set nfconhecfretecod = 900 where nfcod = 501 and "
                                          "nfconhecfretecod is null"));
    // The process id of the session that will do the saving, taken before the thread starts
    // because that connection is busy once the save is waiting.
    const QVariant tela = AbrirConsultaValor(QStringLiteral("select pg_backend_pid()"));
    std::atomic<bool> fim = false;
    // The save blocks this thread, so another one has to release the lock. It watches through the
    // second connection until the save is seen waiting for a lock, which proves that the two
    // really met. Until the join, only this thread uses that connection.
    std::thread confirmar([&] {
        const QString espera = QStringLiteral("select count(*) from pg_stat_activity where pid = %1 and "
                                              "wait_event_type = 'Lock'")
                                   .arg(tela.toInt());
        // At most 1000 rounds with 10 ms pauses, some ten seconds plus the queries. If the save
        // never waits, the loop still ends and the commit follows, so the test fails on its checks
        // and does not hang.
        for (int i = 0; i < 1000 && !fim; ++i) {
            if (AbrirConsultaValor(outra, espera).toInt() > 0)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Runs however the loop ended, because a save that is waiting can go on only after this
        // commit.
        outra.Commit();
    });
    TDMCFrete m;
    novo(m);
    const QString r = gravar(m);
    // Tells the thread to stop polling when the save returned without being seen waiting.
    fim = true;
    // Must come before the thread object is destroyed, since destroying a joinable std::thread
    // terminates the program. It also makes sure the other station's commit is done before the
    // database is read.
    confirmar.join();
    EXPECT_EQ(r, QStringLiteral("A nota fiscal 1001/1 já está vinculada ao Conhecimento de Frete 900."));
    EXPECT_EQ(linhas("select cfrete_id from cfrete"), u"900");
    EXPECT_EQ(linhas("select nfconhecfretecod from nf where nfcod = 501"), u"900");
    // No entry at all, not even a cancelled one: the refused save was undone as a whole, not
    // compensated afterwards.
    EXPECT_EQ(linhas("select count(*) from cpr where cprmodg = 'CT'"), u"0");
}

// The screen: a bill typed, its invoice chosen by number, its installments in the panel and saved; the search
// offers the screen's own kind; the deletion asks first.
TEST_F(ConhecimentoFreteTest, TheScreenEntersSavesAndDeletesABill)
{
    auto* f = abrir<TFrmCFrete>("frmcfrete_ent");
    EXPECT_EQ(f->windowTitle().section(QStringLiteral(" - ["), 0, 0), u"CONHECIMENTO DE FRETE - Entrada");
    respostas.AceitarAvisos();
    clicar(f, "tbNovo");
    // A reference to the form's own dataset, so values set here go through the same field events
    // as typed ones and show on the screen.
    TQuery& c = f->DM->QCFrete;
    ASSERT_TRUE(c.IsEditing());
    digitar(f, "DBEditNum", QStringLiteral("15"));
    digitar(f, "DBEditSerie", QStringLiteral("1"));
    f->ComboBoxModelo->setCurrentIndex(1); // 08 - CT
    digitar(f, "DBEditOpNF", QStringLiteral("30"));
    digitar(f, "DBEditForn", QStringLiteral("60"));
    digitar(f, "DBEditTotal", QStringLiteral("100,00"));
    // The composition page holds a control for every typed column of the bill.
    for (const char* nome :
         {"DBEditConsigEnd", "DBEditConsigCid", "DBEditConsigUF", "DBEditConsigCEP", "DBEditConsigInscr",
          "DBEditRedespEnd", "DBEditRedespCid", "DBEditRedespCEP", "DBEditVeiMarca", "DBEditVeiLocal", "DBEditCubagem",
          "DBEditIdEtiqueta", "DBEditPreViagem", "DBEditUsuario", "DBEditFrota", "DBEditRota", "DBEditDtAgendamento",
          "DBEditCompTAS", "DBEditCompGRIS", "DBEditCompCAT", "DBEditCompDesp", "DBEditCompITR", "DBEditCompSuframa"})
        EXPECT_NE(f->findChild<QWidget*>(QLatin1String(nome)), nullptr) << nome;
    digitar(f, "DBEditConsigEnd", QStringLiteral("RUA DAS PALMEIRAS 10"));
    digitar(f, "DBEditRedespCid", QStringLiteral("CAMPINAS"));
    digitar(f, "DBEditVeiMarca", QStringLiteral("VOLVO"));
    digitar(f, "DBEditCubagem", QStringLiteral("12 M3"));
    digitar(f, "DBEditIdEtiqueta", QStringLiteral("ET-77"));
    digitar(f, "DBEditRota", QStringLiteral("ROTA SUL"));
    digitar(f, "DBEditCompTAS", QStringLiteral("1,50"));
    digitar(f, "DBEditCompSuframa", QStringLiteral("2,25"));
    // Takes the focus off the last typed field, so that no control is in the middle of an entry
    // when the dataset is changed directly.
    f->DBEditOpNF->setFocus();
    // The PIS/COFINS CST 50 brings its rate and locks it.
    c[u"cfrete_cstpiscofinscod"].SetAsString(QStringLiteral("50"));
    // The 1.65 of the fixture's CST 50 shown with four places. The read-only field follows from
    // that CST being marked as not editable.
    EXPECT_EQ(c[u"cfrete_aliq_pis"].AsDecimal().Texto(), u"1.6500");
    EXPECT_TRUE(f->DBEditAliqPis->isReadOnly());
    // An invoice of another company or cancelled is not found by its number; 1001 is.
    for (const char* numero : {"1004", "1003"}) {
        // Both numbers exist in nf, 1004 under company 2 and 1003 cancelled, so an empty series
        // shows that the search filters them out and not merely that the number is unknown.
        digitar(f, "EditNFNum", QString::fromLatin1(numero));
        // The exit handler is called directly, so the search runs here whether or not the field
        // has lost focus.
        f->EditNFNumExit();
        EXPECT_EQ(f->EditNFSerie->text(), u"") << numero;
    }
    digitar(f, "EditNFNum", QStringLiteral("1001"));
    f->EditNFNumExit();
    EXPECT_EQ(f->EditNFParDes->text(), u"CLIENTE");
    Achar<QPushButton>(f, "bbIncluirNF")->click();
    EXPECT_EQ(f->DM->QNotas.RecordCount(), 1);
    // An installment numbered 0, of no charge type or of no value is refused with the culprit focused, nothing added.
    EXPECT_TRUE(f->EditParcela->isEnabled() && !f->EditParcela->isReadOnly());
    // Each row spoils one field and keeps the others valid, so the message and the focused field
    // can only come from that one. A blank value and 0,00 must end in the same refusal.
    const struct {
        const char *parcela, *cobranca, *valor, *mensagem, *foco;
    } recusas[] = {
        {"0", "1", "100,00", "Informe a Parcela.", "EditParcela"},
        {"1", "", "100,00", "Informe o Tipo de Cobrança.", "EditTCParc"},
        {"1", "1", "0,00", "Informe o Valor.", "EditValorParc"},
        {"1", "1", "", "Informe o Valor.", "EditValorParc"},
    };
    for (const auto& r : recusas) {
        digitar(f, "EditParcela", QString::fromLatin1(r.parcela));
        digitar(f, "EditTCParc", QString::fromLatin1(r.cobranca));
        digitar(f, "EditValorParc", QString::fromLatin1(r.valor));
        digitar(f, "EditVencimento", QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
        f->EditVencimento->setFocus();
        // Messages of the previous row are dropped, otherwise the joined text would hold several.
        // Accepting is set again after the clearing so that the refusal's message gets its answer.
        respostas.Limpar();
        respostas.AceitarAvisos();
        QTest::keyClick(f->EditVencimento, Qt::Key_Return);
        EXPECT_EQ(respostas.TextosMensagens().join(u'|'), QString::fromUtf8(r.mensagem)) << r.mensagem << r.valor;
        // focusWidget() is null when no widget of the application has the focus; the empty name
        // then fails the comparison instead of crashing.
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                  QLatin1String(r.foco))
            << r.mensagem;
        EXPECT_EQ(f->DM->QCfpg.RecordCount(), 0) << r.mensagem;
    }
    // One installment through the panel: Enter on the due date writes it.
    digitar(f, "EditParcela", QStringLiteral("1"));
    // All four fields are typed again because the last refused row left the value blank.
    digitar(f, "EditTCParc", QStringLiteral("1"));
    digitar(f, "EditValorParc", QStringLiteral("100,00"));
    digitar(f, "EditVencimento", QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
    f->EditVencimento->setFocus();
    QTest::keyClick(f->EditVencimento, Qt::Key_Return);
    EXPECT_EQ(f->DM->QCfpg.RecordCount(), 1);
    clicar(f, "tbGravar");
    // An assertion, because the database checks below mean nothing for an unsaved bill; the
    // messages shown are printed to tell why.
    ASSERT_FALSE(c.IsEditing()) << respostas.TextosMensagens().join(u'|').toStdString();
    // Values typed with a decimal comma, such as 100,00, come back from the database with a point.
    EXPECT_EQ(linhas("select cfrete_conhecimento, cfrete_modelo, cfrete_tipo, cfrete_frete, cfrete_comp_totalserv, "
                     "cfrete_aliq_pis from cfrete"),
              u"15,08,E,0,100.00,1.6500");
    EXPECT_EQ(financeiro(), u"CPO::1E");
    EXPECT_EQ(linhas("select cfrete_consignatario_end, cfrete_redespacho_cid, cfrete_veimarca, cfrete_cubagem, "
                     "cfrete_idetiqueta, cfrete_rota, cfrete_comp_tas, cfrete_comp_suframa from cfrete"),
              u"RUA DAS PALMEIRAS 10,CAMPINAS,VOLVO,12 M3,ET-77,ROTA SUL,1.50,2.25");

    // Deletion asks first; "No" keeps it.
    respostas.Responder(mrNo);
    EXPECT_FALSE(f->Excluir());
    EXPECT_EQ(linhas("select count(*) from cfrete"), u"1");
    respostas.Responder(mrYes);
    EXPECT_TRUE(f->Excluir());
    EXPECT_EQ(linhas("select count(*) from cfrete"), u"0");
}

} // namespace
} // namespace tavoren::test
