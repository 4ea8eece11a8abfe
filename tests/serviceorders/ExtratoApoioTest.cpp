// The desk's client statement as one table of cases: days without purchase, the sales total of one company, a title
// due today and orders without a representative seller.
#include "tests/serviceorders/MesaApoioTest.h"

#include "serviceorders/desk/UnExtratoApoio.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Adds nothing to the desk's fixture; it gives these tests a suite name of their own.
class ExtratoApoioTest : public MesaApoioTest {};

TEST_F(ExtratoApoioTest, TheStatementsCases)
{
    respostas.AceitarAvisos();
    // An operation 901 already there is turned into a sale, so the result does not depend on what
    // the fixture inserted. Party 61 is entered as a party only, for the seller who is no
    // representative; 2 is the second company.
    sql("insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat) values (901, 'VENDA', 'VE', 'S') "
        "  on conflict (opnfcod) do update set opnftopnfcod = 'VE', opnfnat = 'S';"
        "insert into par (parcod, pardes, parsit) values (2, 'FILIAL', 'A'), (61, 'NAO RCA', 'A') on conflict do nothing");
    struct Caso {
        const char* nome;
        const char* dados;
        const char* edit;
        const char* esperado;
    };
    // The rows of each case stay for the following ones, so the order matters: the largest
    // purchase of 250,00 is company 2's invoice from the case before, while the deleted one of 999
    // counts in neither figure. 10 days and 5 hours read as 10, whole days elapsed.
    const Caso casos[] = {
        {"no orders", "", "EditDiasSemComprar", ""},
        {"budgets, deleted and rejected only",
         "insert into pv (pvcod, pvempparcod, pvsta, pvcliparcod, pvparcod, pvppcod, pvtccod, pvopnfcod, pvdlanc) values "
         "(800, 1, 'NC', 50, 60, 1, 1, 901, now()), (801, 1, 'EX', 50, 60, 1, 1, 901, now()), "
         "(802, 1, 'RJ', 50, 60, 1, 1, 901, now())",
         "EditDiasSemComprar", ""},
        {"an invoiced order 10 days and 5 hours ago",
         "insert into pv (pvcod, pvempparcod, pvsta, pvcliparcod, pvparcod, pvppcod, pvtccod, pvopnfcod, pvdlanc) values "
         "(803, 1, 'FT', 50, 60, 1, 1, 901, now() - interval '10 days 5 hours')",
         "EditDiasSemComprar", "10"},
        {"sales total of the logged-in company only",
         "insert into nf (nfcod, nfempparcod, nfparcod, nfopnfcod, nfvc, nfsta, nfdemi, nfnum, nfserie) values "
         "(700, 1, 50, 901, 100, 'IM', current_date, 1, '1'), (701, 2, 50, 901, 250, 'IM', current_date, 2, '1'), "
         "(702, 1, 50, 901, 999, 'EX', current_date, 3, '1')",
         "EditAcumulado", "100,00"},
        {"largest purchase of every company", "", "EditMaiorCompra", "250,00"},
        {"a title due today is overdue",
         "insert into doc (docempparcod, doccod, doctipo, docdevparcod, doctccod, docsta, docdvenc, docdlan, docv) "
         "values (1, 1, 'CRC', 50, 1, 'AN', current_date, current_date, 80)",
         "EditVencido", "80,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A case without data only reads what the earlier ones inserted.
        if (*c.dados)
            sql(c.dados);
        // A new screen for each case, so its figures are read after the insert.
        TFrmApoio* f = novoPedido();
        EXPECT_EQ(Achar<QLineEdit>(f, c.edit)->text(), QString::fromUtf8(c.esperado));
        // This check hangs on the case's name: renaming the case would drop it without a failure.
        if (QString::fromUtf8(c.nome).startsWith(QStringLiteral("a title"))) {
            ASSERT_EQ(f->QueryExt.RecordCount(), 1);
            // Due today counts as overdue in EditVencido although the days late are still 0.
            EXPECT_EQ(f->QueryExt[u"atraso"].AsInteger(), 0);
        }
        // The order begun by novoPedido() is cancelled before the screen is deleted.
        f->CancelarPedido();
        delete f;
    }

    // Orders of a seller who is no representative, or without a plan, are in neither order tab.
    sql("insert into pv (pvcod, pvempparcod, pvsta, pvcliparcod, pvparcod, pvppcod, pvtccod, pvopnfcod, pvdlanc) values "
        "(804, 1, 'AA', 50, 61, 1, 1, 901, now()), (805, 1, 'AA', 50, 60, null, 1, 901, now()), "
        "(806, 1, 'AA', 50, 60, 1, 1, 901, now())");
    TFrmApoio* f = novoPedido();
    // Sorted as text, which matches the numeric order here because all the codes have three
    // digits.
    const auto codigos = [](TQuery& q) {
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q[u"pvcod"].AsString();
        r.sort(); // orders typed in one statement share their time
        return r.join(u' ');
    };
    // 800 is the budget left by the table above. 804 has seller 61 and 805 no plan, so 806 alone
    // joins it; deleted, rejected and invoiced orders belong to the history.
    EXPECT_EQ(codigos(f->QiPV), QStringLiteral("800 806"));
    EXPECT_EQ(codigos(f->QHistPV), QStringLiteral("801 802 803"));
    f->PageControlPrincipal->setCurrentIndex(0);
    f->PageControlCliente->setCurrentIndex(3);
    f->PageControlExtrato->setCurrentIndex(2);
    // The window state is cleared before the resize so that the picture has a fixed size.
    f->setWindowState(Qt::WindowNoState);
    f->resize(1280, 720);
    FotografarTela(f, {"PageControlExtrato", 2, {{"EditVencido", QStringLiteral("80,00")}}});
    f->CancelarPedido();
    delete f;
}

// The open titles with their interest to today at the company's monthly rate, pro rata per day late, and its fee
// once late; a title not yet due carries neither, a settled one is not listed.
TEST_F(ExtratoApoioTest, OpenTitlesCarryTheirInterestToToday)
{
    // Title 1: 3 % a month is 0,1 % a day, so 10 days on 100,00 give 1,00 of interest; with the
    // fee of 2,00 the amount is 103,00. Title 3 is the settled one.
    sql("update conf set conf_tx_juros = 3, conf_mora = 2 where confempparcod = 1;"
        "insert into doc (docempparcod, doccod, doctipo, docdevparcod, doctccod, docsta, docdvenc, docdlan, docv, "
        "  docnum, docparc) values "
        "(1, 1, 'CRC', 50, 1, 'AN', current_date - 10, current_date - 40, 100, '1', 1), "
        "(1, 2, 'CRC', 50, 1, 'AN', current_date + 5, current_date - 25, 40, '2', 1), "
        "(1, 3, 'CRC', 50, 1, 'BA', current_date - 20, current_date - 50, 70, '3', 1)");
    // The statement's SQL is run directly, without the screen, with the client as its only
    // parameter.
    TQuery q(SQLTitulosAbertosApoio());
    q.Open(QVariantList{50});
    ASSERT_EQ(q.RecordCount(), 2);
    struct Linha {
        const char* docnum;
        int atraso;
        double juros, montante;
    };
    // Rows are compared by position, so the title due first must come first. The one due in 5 days
    // shows 0 days late, not -5.
    const Linha esperadas[] = {{"1", 10, 1.00, 103.00}, {"2", 0, 0, 40.00}};
    for (const Linha& e : esperadas) {
        SCOPED_TRACE(e.docnum);
        EXPECT_EQ(q[u"docnum"].AsString().trimmed(), QString::fromLatin1(e.docnum));
        EXPECT_EQ(q[u"atraso"].AsInteger(), e.atraso);
        EXPECT_DOUBLE_EQ(q[u"juros"].AsFloat(), e.juros);
        EXPECT_DOUBLE_EQ(q[u"montante"].AsFloat(), e.montante);
        q.Next();
    }
}

} // namespace
