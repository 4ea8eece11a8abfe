// The purchase order's item dialog: a percentage, a unit value and a package value of each component kept in step
// over the purchase value, the costs and their comparison with the current ones, the simulation over the product's
// pricing policy, and "&Incluir" writing one row per product into the order with its contribution to the totals.
#include "tests/invoicing/FaturamentoTeste.h"

#include "framework/data/UnControleTransacao.h"
#include "purchasing/UnDMPC.h"
#include "purchasing/UnFormPedCompraIncluiPCI.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// The fixture opens the item dialog over a data module that holds one new order. abrir() fills the
// edits the way the product list would, digitar() types a figure and leaves the edit so that the
// dependent ones are worked out, and e() reads what is shown. The simulation tests look at the
// edits alone, while the inclusion test also reads the rows and totals that reach dm. Since dm
// outlives a dialog, several can be opened one after another over the same order.
class FormPedCompraIncluiPCITest : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        dbkuo().Open(params());
        // Transactions are pointed at the connection just opened; TearDown takes the pointer back
        // before closing it.
        TControleTransacao::DefinirDatabase(&dbkuo());
        // The rates are chosen to be told apart. Operation 701 has none of its own, and the
        // product's CST 91 leads to purchase CST 92 with 1 + 3 = 4 %; operation 700 brings 1,65 +
        // 7,6 = 9,25 %. Packaging 1000 holds 12 units of 0,5 kg.
        sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfpiscofins, opnfpis,"
            " opnfcofins) values (700, 'COMPRA', 'E', 'A', 'CO', 'GC', 'S', 1.65, 7.6),"
            " (701, 'COMPRA SEM PIS', 'E', 'A', 'CO', 'GC', 'N', 0, 0);"
            "insert into regtrib (regtribcod, regtribdes) values (1, 'REGIME NORMAL') on conflict do nothing;"
            "insert into cstpiscofins (cstpiscofins_cod, cstpiscofins_regtribcod, cstpiscofins_aliq_pis,"
            " cstpiscofins_aliq_cofins, cstpiscofins_cstcompra) values ('91', 1, 1.65, 7.6, '92'), ('92', 1, 1, 3, null);"
            "update est set estcstpiscofinscod = '91' where estprocod = 100;"
            "update emp set emppercdespfixa = 5, emppercirpj = 25, empperccsll = 9 where empparcod = 1;"
            "update gt set gtaliqefet = 12, gtcstcod = '000', gtpercredbc = 0 where gtcod = 10;"
            "insert into trib (tribncm, tribregtribcod, tribuforig, tribufdest, tribgtcod) values"
            " ('10063021', 1, 'DF', 'DF', 10);"
            "insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercfrete) values (1, 'LIVRO DF', 'DF', 1, 2);"
            "update conf set conflpcod = 1 where confempparcod = 1;"
            "insert into preco (precolpcod, precoprocod, precoperccom, precoperccomercial, precomargideal,"
            " precovlvendaatual) values (1, 100, 3, 1, 10, 15);"
            "update uve set uvemult = 12, uvepesobruto = 0.5 where uvecod = 1000;");
        dm.Abrir(0);
        // The order's header row must exist, because including an item adds to its totals.
        dm.QueryPC.Append();
    }
    void TearDown() override
    {
        // The dialog works on dm, so it is deleted while dm and the connection are still there.
        delete d.data();
        TControleTransacao::DefinirDatabase(nullptr);
        dbkuo().Close();
        FaturamentoTeste::TearDown();
    }

    // The dialog opened for product 100 in packages of 12, as the product list opens it.
    void abrir(const QString& vlCompra = QStringLiteral("120,00"), const QString& qtde = QStringLiteral("2"))
    {
        d = new TFormPedCompraIncluiPCI(dm);
        d->LimparCamposItem();
        texto("EditProcod", "100");
        texto("EditProDes", "ARROZ");
        texto("EditEmb", "1000");
        texto("EditUveDes", "FARDO");
        texto("EditUN", "FD");
        texto("EditMult", "12");
        texto("EditQtde", qtde);
        // Units are packages times 12, so the default 2 gives 24.
        texto("EditQtdeUnit", QString::number(qtde.toInt() * 12));
        texto("EditVlCompra", vlCompra);
        // Both current costs are 10,0000, which equals the default purchase of 120,00 / 12; the
        // comparison therefore starts at no difference.
        texto("EditcpCustoCompraAtual", "10,0000");
        texto("EditcpCustoContabilAtual", "10,0000");
        d->CarregarDadosFiscaisPreco(100);
        // Operation 701 has no rates of its own, so the credit comes from the product's purchase
        // CST.
        d->CarregarCreditoPisCofins(701);
        MostrarAtiva(d);
        // The dialog opens on the package value; leaving it moves the focus to the quantity, as the user tabs on.
        d->E("EditQtde")->setFocus();
    }
    // Sets the text directly, with no typing and no leaving of the edit; digitar() is the one that
    // acts as a user.
    void texto(const char* nome, const QString& t) { d->E(nome)->setText(t); }
    QString e(const char* nome) { return d->E(nome)->text(); }
    // Types into the edit and leaves it for the quantity edit (or the purchase value, leaving the quantity).
    void digitar(const char* nome, const QString& t)
    {
        Redigitar(d->E(nome), t);
        // The quantity cannot pass the focus to itself, hence the other target. The names are
        // wrapped because comparing two char pointers would compare addresses.
        d->E(QLatin1String(nome) == QLatin1String("EditQtde") ? "EditVlCompra" : "EditQtde")->setFocus();
    }
    QColor cor(const char* nome) { return d->E(nome)->palette().color(QPalette::Text); }
    // Counts the rows of the order's items, whatever the visit reports about each of them.
    int linhasItens()
    {
        int n = 0;
        dm.QueryPCI.VisitarRegistros([&](bool) { ++n; });
        return n;
    }

    TDMPC dm;
    // Null again after each delete in the tests, so TearDown can delete it without asking.
    QPointer<TFormPedCompraIncluiPCI> d;
};

} // namespace

TEST_F(FormPedCompraIncluiPCITest, ComponentsFollowWhicheverFigureIsTyped)
{
    struct Passo {
        const char* edit;
        const char* texto;
    };
    // Steps are typed in order and the expected texts read at the end. An edit keeps what was
    // typed ("5"), while a calculated one is formatted ("10,00"). Tracing the new purchase value:
    // 240 / 12 = 20 a unit, freight 5 % = 1 and IPI 10 % = 2, so the cost is 23. Credits reduce
    // the accounting cost instead: 10 - 1,20 - 0,40 = 8,40, or 100,80 for the package.
    struct Caso {
        const char* nome;
        std::vector<Passo> passos;
        std::vector<std::pair<const char*, const char*>> esperado;
    } casos[] = {
        {"12 packages of 120,00: 10,0000 a unit; freight 5 % per unit and per package",
         {{"EditPercFrete", "5"}},
         {{"EditVlUnCompra", "10,0000"}, {"EditVlUnFrete", "0,5000"}, {"EditVlFrete", "6,0000"},
          {"EditCustoCompra", "10,5000"}, {"EditTotCustoCompra", "126,00"}}},
        {"a unit freight of 1,00 gives 10 % and 12,0000 a package",
         {{"EditVlUnFrete", "1,00"}},
         {{"EditPercFrete", "10,00"}, {"EditVlFrete", "12,0000"}}},
        {"a package discount of 6,00 gives 5 % and 0,5000 a unit",
         {{"EditVlDesc", "6,00"}},
         {{"EditPercDesc", "5,00"}, {"EditVlUnDesc", "0,5000"}, {"EditCustoCompra", "9,5000"}}},
        {"a new purchase value keeps every percentage",
         {{"EditPercFrete", "5"}, {"EditPercIPI", "10"}, {"EditVlCompra", "240,00"}},
         {{"EditVlUnCompra", "20,0000"}, {"EditPercFrete", "5"}, {"EditVlUnFrete", "1,0000"},
          {"EditVlFrete", "12,0000"}, {"EditVlUnIPI", "2,0000"}, {"EditCustoCompra", "23,0000"}}},
        {"a unit value typed: the package value follows",
         {{"EditVlUnCompra", "11,5"}},
         {{"EditVlCompra", "138,00"}}},
        {"a unit value of 0 turns a typed value into 0,00 percent",
         {{"EditVlCompra", "0"}, {"EditVlUnFrete", "1,00"}},
         {{"EditPercFrete", "0,00"}, {"EditVlFrete", "0,0000"}}},
        {"credits: ICMS 12 % and PIS/COFINS 4 % off the accounting cost",
         {{"EditPercCredICMS", "12"}},
         {{"EditPercCredPisCofins", "4,00"}, {"EditVlUnCredICMS", "1,2000"}, {"EditVlUnCredPisCofins", "0,4000"},
          {"EditCustoContabil", "8,4000"}, {"EditTotCustoContabil", "100,80"}}},
        {"the quantity in packages gives the units",
         {{"EditQtde", "3"}},
         {{"EditQtdeUnit", "36"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new dialog for each case, since a percentage left by the last one would enter the
        // costs.
        abrir();
        for (const Passo& p : c.passos)
            digitar(p.edit, QString::fromUtf8(p.texto));
        for (const auto& [nome, valor] : c.esperado)
            EXPECT_EQ(e(nome), QString::fromUtf8(valor)) << nome;
        delete d.data();
    }
}

TEST_F(FormPedCompraIncluiPCITest, ComparisonAndCreditSwitch)
{
    // 10 % above the current cost: relative to the new one, in red; 10 % below: relative to the current, in green.
    const struct {
        const char* vlCompra;
        const char* diferenca;
        QColor cor;
    } casos[] = {{"132,00", "9,09", QColor(0xFF, 0, 0)}, {"108,00", "10,00", QColor(0, 0x80, 0)},
                 {"120,00", "0,00", QColor(Qt::black)}};
    // 132,00 is 11 a unit against 10, and 1 / 11 = 9,09 %; 108,00 is 9 a unit, and 1 / 10 = 10,00
    // %. The figure has no sign, so the colour alone tells a rise from a fall.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.vlCompra);
        abrir(QString::fromLatin1(c.vlCompra));
        EXPECT_EQ(e("EditcpCustoCompraDifer"), c.diferenca);
        EXPECT_EQ(cor("EditcpCustoCompraDifer"), c.cor);
        delete d.data();
    }

    abrir();
    digitar("EditPercCredICMS", "12");
    EXPECT_EQ(e("EditCustoContabil"), "8,4000");
    // The box starts checked, so this click gives up the ICMS credit. The 4 % of PIS/COFINS still
    // counts: 10 - 0,40 = 9,60.
    d->cbAproveitaCred->click();
    EXPECT_EQ(e("EditCustoContabil"), "9,6000") << "the ICMS credit no longer taken";
    EXPECT_EQ(e("EditVlUnCredICMS"), "1,2000") << "the credit stays as typed";
    // Either way of locking the three credit edits is accepted, read-only or disabled.
    for (const char* n : {"EditPercCredICMS", "EditVlUnCredICMS", "EditVlCredICMS"})
        EXPECT_TRUE(d->E(n)->isReadOnly() || !d->E(n)->isEnabled()) << n;
}

TEST_F(FormPedCompraIncluiPCITest, TaxDataAndSimulation)
{
    abrir();
    // The tax data is found from the product's NCM and the two states in trib, which lead to tax
    // group 10; the price book is the one set in conf.
    EXPECT_EQ(e("EditNCM"), "10063021");
    EXPECT_EQ(e("EditGTCod"), "10");
    EXPECT_EQ(e("EditAliq"), "12,00");
    EXPECT_EQ(e("EditCST"), "000");
    EXPECT_EQ(e("EditLPDes"), "LIVRO DF");
    // STP: commission 3 + freight 2 + commercial 1 + ICMS 12 + PIS 1,65 + COFINS 7,6 + fixed 5 = 32,25.
    EXPECT_EQ(e("EditSTP"), "32,25");
    EXPECT_EQ(e("EditMargIdeal"), "10,00");
    EXPECT_EQ(e("EditPrecoAtual"), "15,00");
    // The current cost is estcustoreal 3: 3 / (1 - 42,25 %) = 5,19. The purchase's accounting cost is 10,0000 less
    // the PIS/COFINS credit of the purchase CST (4 %): 9,6000, priced 16,62.
    EXPECT_EQ(e("EditPercCredPisCofins"), "4,00");
    EXPECT_EQ(e("EditCustoContabil"), "9,6000");
    // The divisor takes the ideal margin as well: 32,25 + 10 = 42,25 %. So 3 / 0,5775 = 5,19 and
    // 9,6 / 0,5775 = 16,62.
    EXPECT_EQ(e("EditPrecoIdeal"), "5,19");
    EXPECT_EQ(e("EditPreco"), "16,62");
    // Red marks a rise here too: 16,62 lies above both the 5,19 of the current cost and the
    // current price of 15,00.
    EXPECT_EQ(cor("EditPrecoDifer"), QColor(0xFF, 0, 0));
    // Margin at the current price 15,00 with the new cost: 100 - (32,25 + 9,6 / 15 x 100) = 3,75.
    EXPECT_EQ(e("EditMarg"), "3,75");

    // Loading the credit again with another operation replaces the 4 % and recalculates the value:
    // 9,25 % of 10,0000 is 0,9250.
    d->CarregarCreditoPisCofins(700);
    EXPECT_EQ(e("EditPercCredPisCofins"), "9,25") << "the operation's own rates";
    EXPECT_EQ(e("EditVlUnCredPisCofins"), "0,9250");
    FotografarTela(d, {.Textos = {{"EditAliq", "12,00"}, {"EditCST", "000"}, {"Label_EditAliq", "Alíq."}}});
}

TEST_F(FormPedCompraIncluiPCITest, IncludingWritesOneRowPerProduct)
{
    ScriptedAnswers respostas;
    // Refusals: the dialog stays open and nothing is written.
    const struct {
        const char* nome;
        const char* sql;
        std::vector<std::pair<const char*, const char*>> textos;
        const char* mensagem;
    } recusas[] = {
        {"blocked for purchase", "update pro set pronaocompra = 'S' where procod = 100", {},
         "Produto bloqueado para compra."},
        {"no quantity", "", {{"EditQtde", ""}}, "O campo Qt.Compra precisa ser prenchido"},
        {"no purchase value", "", {{"EditVlUnCompra", ""}}, "O campo Pr.Compra precisa ser prenchido"},
        {"no product", "", {{"EditProcod", ""}}, "Selecione o Produto."},
    };
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.nome);
        // The product is blocked before the dialog opens; the edits of the other cases are emptied
        // afterwards, since abrir() fills them.
        if (*r.sql)
            sql(r.sql);
        abrir();
        for (const auto& [nome, t] : r.textos)
            texto(nome, t);
        // The answer to the message must be waiting before the click that raises it.
        respostas.Responder(mrOk);
        d->bbIncluirItem->click();
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(r.mensagem));
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(linhasItens(), 0);
        delete d.data();
        // Undoes the block for the cases that follow; for the others it changes nothing.
        sql("update pro set pronaocompra = 'N'");
    }

    // 2 packages of 120,00 with 5 % freight: 240,00 and 12,00 of freight, 2 x 12 x 0,5 kg.
    int gravados = 0, marcado = 0;
    abrir();
    // Both callbacks write to locals of the test, so the dialog is deleted before these go out of
    // scope.
    d->AoGravarItem = [&] { ++gravados; };
    d->AoIncluirProduto = [&](int p) { marcado = p; };
    digitar("EditPercFrete", "5");
    d->bbIncluirItem->click();
    // The dialog is hidden but not deleted, which is why its edits can still be read further down.
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(gravados, 1);
    EXPECT_EQ(marcado, 100);
    ASSERT_EQ(linhasItens(), 1);
    // The quantity counts packages, the purchase value and cost are per unit, and the freight is
    // per package: 5 % of 120,00.
    EXPECT_EQ(dm.QueryPCI[u"pciqtde"].AsDecimal().Texto(), "2.0000");
    EXPECT_EQ(dm.QueryPCI[u"pcivlun"].AsDecimal().Texto(), "10.0000");
    EXPECT_EQ(dm.QueryPCI[u"pcivlfrete"].AsDecimal().Texto(), "6.0000");
    EXPECT_EQ(dm.QueryPCI[u"pcicustocompra"].AsDecimal().Texto(), "10.5000");
    EXPECT_EQ(dm.QueryPC[u"pcvltotal"].AsDecimal().Texto(), "240.0000");
    EXPECT_EQ(dm.QueryPC[u"pcvlfrete"].AsDecimal().Texto(), "12.0000");
    EXPECT_EQ(dm.QueryPC[u"pesototal"].AsDecimal().Texto(), "12.0000");
    EXPECT_TRUE(e("EditVlUnCompra").isEmpty()) << "closing clears the unit value";
    delete d.data();

    // The same product again, now 3 packages under another packaging: its row and contribution replaced.
    abrir(QStringLiteral("100,00"), QStringLiteral("3"));
    texto("EditEmb", "1001");
    d->bbIncluirItem->click();
    ASSERT_EQ(linhasItens(), 1) << "the order never holds a product twice";
    EXPECT_EQ(dm.QueryPCI[u"pciuvecod"].AsInteger(), 1001);
    EXPECT_EQ(dm.QueryPC[u"pcvltotal"].AsDecimal().Texto(), "300.0000");
    EXPECT_EQ(dm.QueryPC[u"pcvlfrete"].AsDecimal().Texto(), "0.0000");
    delete d.data();

    // A quantity of 0 is accepted and adds nothing.
    abrir(QStringLiteral("50,00"), QStringLiteral("0"));
    // Changed after the opening, because abrir() always fills in product 100.
    texto("EditProcod", "101");
    texto("EditEmb", "1010");
    d->bbIncluirItem->click();
    EXPECT_EQ(linhasItens(), 2);
    EXPECT_EQ(dm.QueryPCI[u"pciqtde"].AsDecimal().Texto(), "0.0000");
    EXPECT_EQ(dm.QueryPC[u"pcvltotal"].AsDecimal().Texto(), "300.0000");
    delete d.data();

    // Esc asks; No keeps the dialog, Yes closes it writing nothing.
    abrir(QStringLiteral("10,00"), QStringLiteral("1"));
    // A product the order does not hold yet, so writing it would raise the count to 3.
    texto("EditProcod", "102");
    // Answers are used in the order queued: No for the first Esc, Yes for the second.
    respostas.Responder(mrNo).Responder(mrYes);
    QTest::keyClick(d->E("EditQtde"), Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    QTest::keyClick(d->E("EditQtde"), Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(respostas.Ultima().mensagem, "Deseja realmente desistir da operação?");
    EXPECT_EQ(linhasItens(), 2);
}
