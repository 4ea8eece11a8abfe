// The basket dialog over an order's data sets: two baskets of 3 give a line of 6 with the stock costs, replacing a
// basket keeps the lines typed by hand, and the refusals (no basket, no count, nothing marked, a product without a
// packaging in the company, the replacement declined) change nothing.
#include "sales/rules/UnAddCesta.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QLineEdit>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// An order screen's data sets as the dialog sees them.
class PedidoTeste : public IPedidoCesta {
public:
    // With cached updates on, what is posted stays in the data sets, so the header and lines exist
    // only in memory. Opening both queries for order 0 gives the test a list holding just the
    // lines it adds, and the header starts with zero items and a zero total.
    PedidoTeste()
    {
        Cab.SetCachedUpdates(true);
        Itens.SetCachedUpdates(true);
        Cab.Open(0);
        Cab.Insert();
        Cab[u"pvqtdetitens"].SetAsInteger(0);
        Cab[u"pvvt"].SetAsFloat(0);
        Cab.Post();
        Itens.Open(0);
    }
    TDataSet& CabecalhoCesta() override { return Cab; }
    TDataSet& ItensCesta() override { return Itens; }
    double PesoTotalCesta() const override { return Peso; }
    void DefinirPesoTotalCesta(double p) override { Peso = p; }
    // 0 stands for an order without a basket; the refusals test relies on it staying so.
    int CestaPedido() const override { return Cesta; }
    void DefinirCestaPedido(int c) override { Cesta = c; }
    // A line typed by hand.
    void Digitada(int produto, double qtde, double valor)
    {
        // pvi_cesta_id is left unset here, so the line reads as basket 0, which is how a typed
        // line differs from a basket's.
        Itens.Append();
        Itens[u"pvipvempparcod"].SetAsInteger(1);
        Itens[u"pviprocod"].SetAsInteger(produto);
        Itens[u"pviuvessegcod"].SetAsInteger(1);
        Itens[u"pviqtde"].SetAsFloat(qtde);
        Itens[u"pvivvate"].SetAsFloat(valor);
        Itens.Post();
        // The header follows the line as a screen would keep it: one more item, and quantity times
        // price added to the total. Typing 1 at 10 and then 2 at 5 gives 2 items and 20.
        Cab.Edit();
        Cab[u"pvqtdetitens"].SetAsInteger(Cab[u"pvqtdetitens"].AsInteger() + 1);
        Cab[u"pvvt"].SetAsFloat(Cab[u"pvvt"].AsFloat() + qtde * valor);
    }
    QString Linhas()
    {
        // Each line becomes product x quantity, c basket, m packaging multiplier, $ cost:
        // "100x6c1m1$12.35" is 6 of product 100 from basket 1. The number format keeps six
        // significant digits, so 12.345 would show whole; 12.35 means the cost was already rounded
        // in the line.
        QStringList l;
        Itens.CheckBrowseMode();
        Itens.VisitarRegistros([&](bool) {
            l << QStringLiteral("%1x%2c%3m%4$%5")
                     .arg(Itens[u"pviprocod"].AsInteger())
                     .arg(Itens[u"pviqtde"].AsFloat())
                     .arg(Itens[u"pvi_cesta_id"].AsInteger())
                     .arg(Itens[u"pviuvemult"].AsInteger())
                     .arg(Itens[u"pvivcre"].AsFloat());
        });
        return l.join(u' ');
    }
    TQuery Cab{"select * from pv where pvcod = :0"};
    TQuery Itens{"select * from pvi where pvipvcod = :0"};
    double Peso = 0;
    int Cesta = 0;
};

class AddCestaTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        // The packaging of product 102 is moved to company 9 while the stock rows are of company
        // 1, which makes basket 2 impossible to include. Rice weighs 5 and beans 1 per packaging,
        // the figures behind the expected weights.
        Entrar(2, QStringLiteral("tavoren"));
        // Basket 1: 3 of rice and 2 of beans; basket 2: 1 of oil, whose product has no packaging in the company.
        sql("insert into marcas (marcascod, marcasdes) values (1, 'BOA'); insert into depp (deppcod, deppdes) "
            "values (1, 'M'); insert into seg (segcod, segdes) values (1, 'ARROZ'), (2, 'FEIJAO'), (3, 'OLEO');"
            "insert into sseg (ssegcod, ssegdes) values (1, '5KG'), (2, '1KG') on conflict (ssegcod) do update set "
            "ssegdes = excluded.ssegdes;"
            "insert into pro (procod, prodes, prosegcod, promarcascod, prodeppcod, proncm) values "
            "  (100, 'ARROZ', 1, 1, 1, '10063021'), (101, 'FEIJAO', 2, 1, 1, '07133319'), (102, 'OLEO', 3, 1, 1, '15079011');"
            "insert into unidade (uncod, undes) values ('PC', 'PECA'), ('UN', 'UNIDADE') on conflict do nothing;"
            "insert into uve (uvecod, uveprocod, uvessegcod, uvemult, uveun, uvepesob) values "
            "  (1, 100, 1, 1, 'PC', 5), (2, 101, 2, 1, 'PC', 1), (3, 102, 2, 1, 'UN', 1);"
            "update uve set uveestempparcod = 9 where uvecod = 3;"
            "insert into est (estempparcod, estprocod, estcre) values (1, 100, 12.345), (1, 101, 7);"
            "insert into cesta (cesta_id, cesta_descricao) values (1, 'CESTA BASICA'), (2, 'CESTA OLEO');"
            "insert into cesta_item values (1, 100, 1, 3), (1, 101, 2, 2), (2, 102, 2, 1)");
    }
    void incluir(TFrmAddCesta& d, const char* cesta, const char* qtde)
    {
        // setText emits no editingFinished, so the basket's items are opened by an explicit call
        // before the button is clicked.
        d.EditCesta->setText(QString::fromLatin1(cesta));
        d.AbrirItensCesta();
        d.EditQtde->setText(QString::fromLatin1(qtde));
        Achar<QToolButton>(&d, "SbIncluir")->click();
    }
    ScriptedAnswers respostas;
};

TEST_F(AddCestaTest, TwoBasketsOfThreeGiveSixAndAReplacementKeepsTypedLines)
{
    PedidoTeste p;
    p.Digitada(500, 1, 10);
    {
        TFrmAddCesta d(p);
        d.resize(640, 420);
        MostrarAtiva(&d);
        d.EditCesta->setText(QStringLiteral("1"));
        d.AbrirItensCesta();
        d.EditQtde->setText(QStringLiteral("2"));
        // The 3 is the rice of a single basket although 2 baskets are already typed: the grid
        // keeps the basket's own quantity, and the multiplication shows only in the included
        // lines.
        FotografarTela(&d, {.Textos = {{"DBGrid1[0,0]", QStringLiteral("X")}, {"DBGrid1[0,3]", QStringLiteral("3")}}});
        Achar<QToolButton>(&d, "SbIncluir")->click();
    }
    // Two baskets turn 3 of rice into 6 and 2 of beans into 4, after the typed line.
    EXPECT_EQ(p.Linhas(), "500x1c0m0$0 100x6c1m1$12.35 101x4c1m1$7");
    EXPECT_DOUBLE_EQ(p.Peso, 6 * 5 + 4 * 1);
    EXPECT_EQ(p.Cab[u"pvqtdetitens"].AsInteger(), 3);
    EXPECT_EQ(p.Cab[u"pv_qtde_cestas"].AsInteger(), 2);
    EXPECT_EQ(p.Cesta, 1);
    // Typed after the basket, this line leaves the two basket lines in the middle of the list, so
    // the replacement has to remove them from between typed ones.
    p.Digitada(501, 2, 5);

    // Answering No to the replacement changes nothing.
    {
        TFrmAddCesta d(p);
        // The answer is queued before the click, because the question is asked while the click is
        // still running.
        respostas.Responder(mrNo);
        incluir(d, "1", "1");
    }
    EXPECT_EQ(p.Linhas(), "500x1c0m0$0 100x6c1m1$12.35 101x4c1m1$7 501x2c0m0$0");
    // Yes: both basket lines, next to each other, go; the typed ones stay; beans unmarked stay out.
    {
        TFrmAddCesta d(p);
        d.EditCesta->setText(QStringLiteral("1"));
        d.AbrirItensCesta();
        // AlternarMarca acts on the current record, so the cursor must be on the beans first.
        ASSERT_TRUE(d.QCesta.Locate(QStringLiteral("ci_pro_id"), 101));
        d.AlternarMarca();
        respostas.Responder(mrYes);
        d.EditQtde->setText(QStringLiteral("1"));
        Achar<QToolButton>(&d, "SbIncluir")->click();
    }
    // The new basket line goes to the end, after 501, with 1 x 3 of rice.
    EXPECT_EQ(p.Linhas(), "500x1c0m0$0 501x2c0m0$0 100x3c1m1$12.35");
    // The earlier weight of 34 is gone and only the new rice counts.
    EXPECT_DOUBLE_EQ(p.Peso, 3 * 5);
    EXPECT_EQ(p.Cab[u"pvqtdetitens"].AsInteger(), 3);
    // 20 is the typed lines alone, 1 x 10 plus 2 x 5; the basket lines add nothing to the total
    // here.
    EXPECT_DOUBLE_EQ(p.Cab[u"pvvt"].AsFloat(), 20);
}

TEST_F(AddCestaTest, RefusalsChangeNothing)
{
    respostas.AceitarAvisos();
    struct Caso {
        const char* cesta;
        const char* qtde;
        // Items open marked, so toggling each one leaves none marked.
        bool desmarcar;
        const char* mensagem;
    };
    // Each case spoils a single thing and keeps the rest valid, so the message tells which check
    // refused.
    const Caso casos[] = {
        {"A1", "2", false, "Escolha uma cesta."},
        {"1", "", false, "Informe quantas cestas deseja incluir."},
        {"1", "2", true, "Marque os produtos que compõem a cesta."},
        {"2", "1", false, "O produto 102 não tem embalagem na empresa: a cesta não pode ser incluída."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // A fresh order per case keeps one refusal from affecting the next. It is declared before
        // the dialog, which works on it by reference, and so outlives it.
        PedidoTeste p;
        p.Digitada(500, 1, 10);
        TFrmAddCesta d(p);
        d.EditCesta->setText(QString::fromLatin1(c.cesta));
        d.AbrirItensCesta();
        if (c.desmarcar)
            d.QCesta.VisitarRegistros([&](bool) { d.AlternarMarca(); });
        d.EditQtde->setText(QString::fromLatin1(c.qtde));
        Achar<QToolButton>(&d, "SbIncluir")->click();
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(p.Linhas(), "500x1c0m0$0");
        EXPECT_EQ(p.Cesta, 0);
    }
}

} // namespace
