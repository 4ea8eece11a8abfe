// Food-basket proposals: their exact values (the discount factors halves-to-even on the decimal, the items meeting
// the header's sale value), the screen's cases as one table driven offscreen, a reference basket merged with the
// typed items, a proposal approved elsewhere neither altered nor deleted, and a failing observation write that
// leaves nothing of the save.
#include "serviceorders/baskets/UnFormCestaProp.h"
#include "serviceorders/baskets/UnFormCestaPropBusca.h"
#include "serviceorders/baskets/UnFormCestaPropBuscaPro.h"
#include "devices/labelprinting/TelasEtiquetas.h"
#include "devices/labelprinting/UnFormCestaPropEtiq.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/routines/UnFormImpressoras.h"
#include "tests/devices/labels/ImpressoraEtiquetaSimulada.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/ProgramaExterno.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/ValoresRegistro.h"
#include "framework/search/FormL.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Drives the basket proposal through three layers over one small set of registers: the value
// arithmetic on plain structs, the save and delete functions against the database, and the screens
// with their dialogs offscreen. SetUp plants products, stock, prices, a client and a reference
// basket; the static builders make proposals for direct saving, while the two screen helpers type
// the same kind of proposal as a user would. Answers to questions and dialogs go into a queue
// before the click that raises them, because a modal dialog is answered inside that click. Results
// are then read from the screen's fields and datasets, or by SQL. Expected numbers in the tests
// depend on the quantities and prices planted here, so a change to them reaches far.
class PropostaCestaTest : public RegistrosTest {
protected:
    // Codes are fixed so that tests can name rows directly. Parents are inserted before the rows
    // that refer to them, and the basket's stock row finds its stock type by the sigla 'CB'
    // instead of a fixed code.
    void SetUp() override
    {
        // Goes first: the rows below rely on what it prepares, such as the 'CB' row of app that a
        // subselect reads.
        RegistrosTest::SetUp();
        // ARROZ (200) 60,00 with 50 in stock, FEIJAO (201) 40,00 with 1, OLEO (202) without price; the basket CESTA A
        // (210) holds 2 FEIJAO and 1 OLEO. Book 901, client 50.
        sql("insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (200, 'ARROZ', 1, 1, '1'), (201, 'FEIJAO', 1, 1, '1'),"
            "  (202, 'OLEO', 1, 1, '1'), (210, 'CESTA A', 1, 1, '1');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod, uvedispven) values "
            "  (6000, 200, 'P', 'UN', 1, 3, 'S'), (6001, 201, 'P', 'UN', 1, 3, 'S'), (6002, 202, 'P', 'UN', 1, 3, 'S'),"
            "  (6010, 210, 'P', 'UN', 1, 3, 'S');"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes, estappcod) values (1, 200, 50, 0, null), "
            "  (1, 201, 1, 0, null), (1, 202, 9, 0, null), (1, 210, 0, 0, (select appcod from app where appsigla = 'CB'));"
            "insert into lp (lpcod, lpdes, lpempparcod) values (901, 'LIVRO', 1);"
            "insert into preco (precolpcod, precoprocod, precodisp, precovlvendaatual) values (901, 200, 'S', 60), "
            "  (901, 201, 'S', 40);"
            "insert into cbi (cbicbprocod, cbiitemprocod, cbiqtde) values (210, 201, 2), (210, 202, 1);"
            "insert into par (parcod, pardes, parcnpjcpf, parsit) values (50, 'CLIENTE', '11444777000161', 'A');"
            "insert into cli (cliparcod) values (50);"
            "insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgdisp) values (901, 'A PRAZO', 0, 'S')");
    }
    // Price is in cents and quantity in whole units, so item(200, 6000, 1) is one unit at 60,00.
    // The default availability of 99 is well above the quantities used in these tests. ValorVenda
    // is not set here; distributing the header's sale value fills it.
    static TItemPropostaCesta item(int produto, qint64 preco, qint64 quantidade, double disponivel = 99)
    {
        TItemPropostaCesta i;
        i.Produto = produto;
        i.Descricao = QStringLiteral("P%1").arg(produto);
        i.Preco = preco;
        i.Quantidade = quantidade;
        i.Disponivel = disponivel;
        return i;
    }
    // Builds an unsaved proposal: no code is set, so the first save inserts it. Book 901 and
    // client 50 are the ones planted by SetUp; a test that needs a missing client or a discount
    // changes the field afterwards.
    static TPropostaCesta proposta(QList<TItemPropostaCesta> itens)
    {
        TPropostaCesta p;
        p.Descricao = QStringLiteral("CESTA DO CLIENTE");
        p.LivroPreco = 901;
        p.Cliente = 50;
        // With "C" the client's code is required; the checks of a proposal without client further
        // down start from this value.
        p.ModoCadastro = QStringLiteral("C");
        p.Itens = itens;
        return p;
    }
    // Leaves the screen in typing mode with description, book and client filled and no items.
    // Collection type, plan and basket stay empty, which the tests of the search prerequisites
    // depend on.
    TFormCestaProp* novaProposta()
    {
        auto* f = abrir<TFormCestaProp>("formcestaprop");
        // Comes before the typing: it puts the screen into a new proposal, whose fields are then
        // filled.
        clicar(f, "tbNovo");
        digitar(f, "EditDescricao", "CESTA DO CLIENTE");
        digitar(f, "EditLivro", "901");
        digitar(f, "EditCliente", "50");
        f->ComboCadPro->setCurrentIndex(0);
        return f;
    }
    // Adds one item by calling the screen's handlers directly, without the Enter key. If the
    // product is already in the proposal, the question about it comes up on the way, so its answer
    // has to be queued before this call.
    void incluir(TFormCestaProp* f, int produto, const char* quantidade)
    {
        digitar(f, "EditProCod", QString::number(produto));
        // Looks the product up before the quantity is typed; AdicionarItem then works on the
        // product loaded in the entry. When the answer to a repeated product clears the entry, the
        // quantity that follows has no product to go with.
        f->EditProCodExit();
        digitar(f, "EditQtde", QString::fromLatin1(quantidade));
        f->AdicionarItem();
    }
};

// Needs no proposal: it reads the configuration that exists before a user changes anything. The
// basket's stock type is compared through its sigla, since its numeric code is not fixed by the
// test.
TEST_F(PropostaCestaTest, ANewInstallationHasItsBasketDefaults)
{
    EXPECT_EQ(linhas("select string_agg(appsigla, ' ' order by appsigla) from app where appsigla in ('CB', 'RE')"),
              "CB RE");
    EXPECT_EQ(linhas("select confcbempparcod, (select appsigla from app where appcod = confcbestappcod), "
                     "confcbestcecod from confcb"),
              "1,CB,10");
}

// Integer arithmetic in three scales: cents for prices and the header, ten-thousandths of the
// currency for an item's sale value, ten-thousandths of a percent for the discount. The rule under
// test is that the items' sale values times their quantities add up to the header's sale value
// exactly, whatever rounding each item suffered.
TEST_F(PropostaCestaTest, ExactValuesMeetTheHeader)
{
    struct Caso {
        qint64 desconto;                 // ten-thousandths of a percent
        QList<TItemPropostaCesta> itens;
        qint64 venda;                    // header's sale value, cents
        QList<qint64> vendasItens;       // ten-thousandths
    };
    // First row in numbers: 100,00 less 2,5 % is 97,50 in the header. At 0,98 the items give 58,80
    // and 39,20, together 98,00, so 0,50 too much; ARROZ, the highest, drops to 58,30. Third row:
    // 11,00 less 1 % is 10,89; the items round to 3 x 3,30 and 1,00, together 10,90. Taking 0,01
    // from the first would change the total by 0,03, so the single unit goes to 0,99.
    const Caso casos[] = {
        // 2,5 %: header factor 0,9750, item factor 0,975 -> 0,98 (an exact half goes to even); the highest item
        // gives back 0,50.
        {25000, {item(200, 6000, 1), item(201, 4000, 1)}, 9750, {583000, 392000}},
        // No discount: nothing to distribute.
        {0, {item(200, 150, 2), item(201, 200, 3)}, 900, {15000, 20000}},
        // 3 units cannot take 0,01 evenly: the item of quantity 1 takes it.
        {10000, {item(200, 333, 3), item(201, 101, 1)}, 1089, {33000, 9900}},
    };
    for (const Caso& c : casos) {
        // Copied because the table is const and the distribution writes ValorVenda into the list
        // it is given.
        QList<TItemPropostaCesta> itens = c.itens;
        // The discount is applied once to the whole value, not summed from discounted items; the
        // items are fitted to this figure afterwards.
        const qint64 venda = ValorVendaPropostaCesta(ValorPropostaCesta(itens), c.desconto);
        EXPECT_EQ(venda, c.venda);
        DistribuirValorVendaCesta(itens, venda, c.desconto);
        qint64 soma = 0;
        QList<qint64> valores;
        for (const TItemPropostaCesta& i : itens) {
            soma += i.ValorVenda * i.Quantidade;
            valores << i.ValorVenda;
        }
        // Item values are in ten-thousandths and the header in cents, hence the factor 100: 583000
        // + 392000 = 975000 = 9750 * 100.
        EXPECT_EQ(soma, venda * 100);
        EXPECT_EQ(valores, c.vendasItens);
    }
    // Exact halves go to the even neighbour: 2,5 becomes 2 and 3,5 becomes 4. The negative case
    // shows the same rule below zero, -2,5 becoming -2 and not -3.
    EXPECT_EQ(DividirMeioPar(25, 10), 2);
    EXPECT_EQ(DividirMeioPar(35, 10), 4);
    EXPECT_EQ(DividirMeioPar(-25, 10), -2);
    // The inverse of the sale value: 97,50 out of 100,00 is a discount of 2,5 %, held as 25000.
    EXPECT_EQ(PercentualDescontoPropostaCesta(10000, 9750), 25000);
    // A proposal of value 0 has no percentage to derive; the answer is 0 instead of a division by
    // zero.
    EXPECT_EQ(PercentualDescontoPropostaCesta(0, 9750), 0);
}

// Each row goes through the whole screen, from a new proposal to the save button, and is judged by
// a message and by whether a row reached the database. Rows are independent, except that the
// queries after the loop read what the last one saved, so a row added at the end changes them.
TEST_F(PropostaCestaTest, TheScreensCasesAsATable)
{
    respostas.AceitarAvisos();
    struct Caso {
        const char* nome;
        QList<std::pair<int, const char*>> itens; // product, quantity typed
        // Consumed in the order the questions appear. For a repeated product, mrYes alters, mrNo
        // deletes after a second confirmation, and mrCancel gives up the entry.
        QList<int> respostas;                     // answers to the questions, in order
        const char* mensagem;                     // the last message
        bool gravada;
    };
    // FEIJAO has 1 in stock, so 3 of it raises the short stock question, and OLEO has no price in
    // the book. In the fifth row the Yes given to the stock question does not get round the price
    // check. In the deletion row only one FEIJAO is left, which the stock covers, so the save asks
    // nothing more.
    const Caso casos[] = {
        {"a fractional quantity is refused", {{200, "1,5"}}, {}, "Informe a Qtde que compoe o produto", false},
        {"stock and prices: saved without a question", {{200, "1"}}, {}, "Proposta gravada com sucesso!", true},
        {"an item without price blocks the save", {{200, "1"}, {202, "1"}}, {},
         "Crítica: \r\n** Produto OLEO sem preço de venda.\r\n\r\nNão é possível continuar! Retire o item da proposta ou "
         "precifique-o.",
         false},
        {"short stock answered Yes saves", {{201, "3"}}, {mrYes}, "Proposta gravada com sucesso!", true},
        {"short stock answered Yes still blocks an item without price", {{201, "3"}, {202, "1"}}, {mrYes},
         "Crítica: \r\n** Produto OLEO sem preço de venda.\r\n\r\nNão é possível continuar! Retire o item da proposta ou "
         "precifique-o.",
         false},
        // A product entered again: "Registro já existente"; "&Excluir", confirmed, removes the item (the entry is
        // cleared, so the quantity typed next has no product).
        {"a product entered again and deleted", {{200, "1"}, {201, "1"}, {200, "1"}}, {mrNo, mrYes},
         "Proposta gravada com sucesso!", true},
        {"a product entered again and cancelled", {{200, "1"}, {200, "1"}}, {mrCancel}, "Informe o produto", true},
        // "&Alterar" loads the item into the entry: the quantity typed replaces its own.
        {"a product entered twice is one item", {{200, "1"}, {200, "4"}}, {mrYes}, "Proposta gravada com sucesso!", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Items go before their proposals. Starting from empty tables lets the count after the
        // save be 0 or 1 for this row alone.
        sql("delete from cbpropi; delete from cbprop");
        TFormCestaProp* f = novaProposta();
        // Queued before the items are typed, because some questions come while a product is
        // entered and others only on saving.
        for (int r : c.respostas)
            respostas.Responder(r);
        for (const auto& [produto, quantidade] : c.itens)
            incluir(f, produto, quantidade);
        clicar(f, "tbGravar");
        // Looked for among all the messages, since another may follow it: after a cancelled entry
        // "Informe o produto" appears, and the save still goes on to succeed with the first item.
        EXPECT_TRUE(respostas.TextosMensagens().contains(QString::fromUtf8(c.mensagem)))
            << respostas.TextosMensagens().join('|').toStdString();
        EXPECT_EQ(valor("select count(*) from cbprop"), c.gravada ? "1" : "0");
        // Empties what this case left, so a message such as the success notice cannot satisfy the
        // next one.
        respostas.Limpar();
        f->close();
    }
    // The last one: a single item of 4 ARROZ at 60,00.
    EXPECT_EQ(linhas("select cbpropiprocod, cbpropiqtde, cbpropivl from cbpropi"), "200,4.0000,60.00");
    // 4 x 60,00 = 240,00, and with no discount the sale value is the same. The state is 'P',
    // pending, and the row records the action and screen that wrote it.
    EXPECT_EQ(linhas("select trim(cbpropsta), cbpropvl, cbpropvlven, cbpropacao from cbprop"),
              QString::fromUtf8("P,240.00,240.00,INSERT-Tela Proposta Cesta Básica"));
}

// Enter on the quantity, as the seller types it, adds the item and goes back to the product; Enter elsewhere still
// moves on.
TEST_F(PropostaCestaTest, EnterOnTheQuantityAddsTheItem)
{
    respostas.AceitarAvisos();
    TFormCestaProp* f = novaProposta();
    digitar(f, "EditProCod", "200");
    // Enter here leaves the product's edit, which looks the code up; the description proves that
    // the lookup ran before the quantity is typed.
    QTest::keyClick(f->EditProCod, Qt::Key_Return);
    EXPECT_EQ(f->EditProDes->text(), u"ARROZ");
    digitar(f, "EditQtde", "3");
    QTest::keyClick(f->EditQtde, Qt::Key_Return);
    // Asserted, not merely expected, because the next line reads the first item and would run past
    // an empty list.
    ASSERT_EQ(f->Proposta.Itens.size(), 1);
    EXPECT_EQ(f->Proposta.Itens[0].Quantidade, 3);
    EXPECT_TRUE(f->EditQtde->text().isEmpty());
    // The quantity is emptied and the cursor is back on the product, ready for the next item
    // without the mouse.
    EXPECT_TRUE(f->EditProCod->hasFocus());
}

// "%Desc" and "Vl.Ven" follow each other while the proposal is typed; a proposal of value 0 keeps its discount.
TEST_F(PropostaCestaTest, TheDiscountAndTheSaleValueFollowEachOther)
{
    respostas.AceitarAvisos();
    TFormCestaProp* f = novaProposta();
    // setText does not move the focus, so the edit's exit handler is called by hand in the next
    // step; without it the discount would not be recalculated.
    f->EditValorVenda->setText(QStringLiteral("50,00"));
    f->EditValorVendaExit();
    EXPECT_EQ(f->Proposta.PercentualDesconto, 0); // no items: value 0
    incluir(f, 200, "2"); // 120,00
    // 120,00 less 2,5 % is 117,00. Typing 90,00 as the sale value then goes the other way: 30,00
    // off 120,00 is 25 %, shown with four decimals.
    digitar(f, "EditPercDesc", QStringLiteral("2,5"));
    f->EditPercDescExit();
    EXPECT_EQ(f->EditValorVenda->text(), u"117,00");
    f->EditValorVenda->setText(QStringLiteral("90,00"));
    f->EditValorVendaExit();
    EXPECT_EQ(f->Proposta.PercentualDesconto, 250000); // 25 %
    EXPECT_EQ(f->EditPercDesc->text(), u"25,0000");
    clicar(f, "tbGravar");
    // The value, the discount and the sale value are stored together, so the saved row has to
    // agree with the last of the two that was typed.
    EXPECT_EQ(linhas("select cbpropvl, cbproppercdesc, cbpropvlven from cbprop"), "120.00,25.0000,90.00");
    f->close();
}

// The proposal search's filters: the user's own and pending ones at first, each box and code narrowing or widening
// the list; approved proposals in green.
TEST_F(PropostaCestaTest, TheProposalSearchFilters)
{
    respostas.AceitarAvisos();
    // Proposals 1, 2 and 4 are put under the logged-in user so that the "mine" box has something
    // to keep; number 3 belongs to another seller.
    const int eu = ObterCodigoUsuario().toInt();
    // Four proposals an hour apart, code 4 the newest, which makes the expected order unambiguous.
    // Each row differs in one filtered trait: 1 has the client, 2 is approved, 3 is another
    // user's, 4 comes from basket 210.
    sql(QString("insert into par (parcod, pardes, parfan) values (70, 'OUTRO VENDEDOR', 'OUTRO') on conflict do nothing;"
                "insert into cbprop (cbpropcod, cbpropdes, cbpropsta, cbpropcadusuparcod, cbpropcadhorario, "
                "cbpropcliparcod, cbpropcbprocod) values (1, 'MINHA', 'P', %1, now() - interval '4 hours', 50, null), "
                "(2, 'APROVADA', 'A', %1, now() - interval '3 hours', null, null), "
                "(3, 'DE OUTRO', 'P', 70, now() - interval '2 hours', null, null), "
                "(4, 'DA CESTA', 'P', %1, now() - interval '1 hour', null, 210)")
            .arg(eu)
            .toUtf8()
            .constData());
    struct Caso {
        const char* nome;
        bool minhas, pendente;
        const char* cesta;
        const char* cliente;
        const char* codigos; // newest first
    } casos[] = {
        {"as it opens: mine and pending", true, true, "", "", "4,1"},
        {"approved ones too", true, false, "", "", "4,2,1"},
        {"every user's", false, true, "", "", "4,3,1"},
        {"one basket", false, false, "210", "", "4"},
        {"one client", false, false, "", "50", "1"},
    };
    // A new dialog for each row, so that the boxes it opens with can be checked again and no
    // filter carries over from the row before.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFormCestaPropBusca b;
        MostrarAtiva(&b);
        EXPECT_TRUE(b.cbMinhas->isChecked() && b.cbPendente->isChecked());
        b.cbMinhas->setChecked(c.minhas);
        b.cbPendente->setChecked(c.pendente);
        b.EditCesta->setText(QString::fromLatin1(c.cesta));
        // Called for an empty basket too: the handler runs the list again with the boxes as they
        // were just set.
        b.EditCestaExit();
        if (*c.cliente) { // validated on leaving: its name shown, the list again
            Redigitar(b.EditCliente, QString::fromLatin1(c.cliente));
            // Moving to the grid makes the client's edit lose the focus, which is what triggers
            // its validation.
            b.DBGridB->setFocus();
            EXPECT_EQ(b.EditClienteDes->text(), u"CLIENTE");
        }
        QStringList codigos;
        for (b.QueryLoc.First(); !b.QueryLoc.Eof(); b.QueryLoc.Next())
            codigos << b.QueryLoc[u"cbpropcod"].AsString();
        EXPECT_EQ(codigos.join(u','), QString::fromLatin1(c.codigos));
        // Codes have a single digit here, so finding the character '2' means that proposal 2 is in
        // the list. Only then is there an approved row whose state can be read.
        if (QByteArray(c.codigos).contains('2')) {
            ASSERT_TRUE(b.QueryLoc.Locate(QStringLiteral("cbpropcod"), 2));
            EXPECT_EQ(b.QueryLoc[u"sta"].AsString(), u"Aprovada");
        }
    }
}

// "Salv.Como": a saved proposal copied into a new one at today's prices, without its discount and invoice note,
// saved pending under a new code; refused while typing.
TEST_F(PropostaCestaTest, ACopyIsANewProposalAtTodaysPrices)
{
    respostas.AceitarAvisos();
    // ARROZ 2 x 60,00 and FEIJAO 1 x 40,00. Discount and both notes are filled so that the copy
    // can show which of them it drops.
    TPropostaCesta p = proposta({item(200, 6000, 2), item(201, 4000, 1)});
    p.PercentualDesconto = 25000;
    p.Observacao = QStringLiteral("OBS");
    p.ObservacaoNota = QStringLiteral("NOTA");
    const int codigo = GravarPropostaCesta(dbkuo(), p);
    // Approval and the new price come after the save: the original keeps 60,00 in its items, and a
    // copy that merely repeated them would fail the comparison with 7000.
    sql(QString("update cbprop set cbpropsta = 'A' where cbpropcod = %1;"
                "update preco set precovlvendaatual = 70 where precoprocod = 200")
            .arg(codigo)
            .toUtf8()
            .constData());
    auto* f = abrir<TFormCestaProp>("formcestaprop");
    f->Carregar(codigo);
    // An approved proposal can be copied, even though it can no longer be altered.
    ASSERT_TRUE(f->tbSalvarComo->isEnabled());
    respostas.Responder(mrNo);
    f->tbSalvarComoClick();
    // Answering No leaves the loaded proposal as it was, still under its own code.
    EXPECT_EQ(f->Proposta.Codigo, codigo);
    respostas.Responder(mrYes);
    f->tbSalvarComoClick();
    // Code 0 marks the copy as not saved yet; saving it inserts a row and the original stays
    // untouched.
    EXPECT_EQ(f->Proposta.Codigo, 0);
    EXPECT_TRUE(f->Editando);
    QStringList itens;
    for (const TItemPropostaCesta& i : f->Proposta.Itens)
        itens << QStringLiteral("%1x%2@%3").arg(i.Produto).arg(i.Quantidade).arg(i.Preco);
    // Quantities come from the original, prices from the book: ARROZ now at 70,00, FEIJAO still at
    // 40,00.
    EXPECT_EQ(itens.join(' '), "200x2@7000 201x1@4000");
    respostas.Responder(mrYes);
    f->tbSalvarComoClick();
    EXPECT_EQ(respostas.TextosMensagens().last(), u"Necessário gravar dados antes de copiar proposta.");
    clicar(f, "tbGravar");
    // 2 x 70,00 + 40,00 = 180,00 without discount. The observation goes along with the copy while
    // the invoice note is null. The original's code is excluded, so the row read is the copy.
    EXPECT_EQ(linhas(QString("select trim(cbpropsta), cbpropvl, cbproppercdesc, cbpropobs, cbpropobsnf is null from "
                             "cbprop where cbpropcod <> %1")
                         .arg(codigo)),
              QStringLiteral("P,180.00,0.0000,OBS,t"))
        << respostas.TextosMensagens().join(u'|').toStdString();
    f->close();
}

// The item's product search opens only with book, collection type and plan; the chosen product is loaded into the
// entry with its price and stock.
TEST_F(PropostaCestaTest, TheProductSearchLoadsTheEntry)
{
    respostas.AceitarAvisos();
    TFormCestaProp* f = novaProposta();
    // The book is already filled by novaProposta, so the first thing missing is the collection
    // type; once that is typed the plan is asked for.
    f->bbProClick();
    EXPECT_EQ(respostas.TextosMensagens().last(), u"Informe a Cobrança.");
    digitar(f, "EditCobranca", "10");
    f->bbProClick();
    EXPECT_EQ(respostas.TextosMensagens().last(), u"Informe o Plano de Pagamento.");
    digitar(f, "EditPlano", "901");
    QString linhasLista;
    // Queued before the click, because bbProClick does not return until the dialog closes. The
    // function plays the user: it reads the list, goes to ARROZ and double-clicks, and the
    // resulting ModalResult is what the screen receives.
    respostas.ResponderDialogo([&linhasLista](QWidget& w) {
        // The cast is unchecked: it relies on this click opening the product search and no other
        // dialog.
        auto& b = static_cast<TFormCestaPropBuscaPro&>(w);
        b.show();
        QStringList l;
        for (b.QueryLoc.First(); !b.QueryLoc.Eof(); b.QueryLoc.Next())
            l << b.QueryLoc[u"procod"].AsString() + u':' + b.QueryLoc[u"estdisp"].AsString();
        linhasLista = l.join(u' ');
        EXPECT_TRUE(b.QueryLoc.Locate(QStringLiteral("procod"), 200));
        b.DBGridBDblClick();
        return b.ModalResult();
    });
    f->bbProClick();
    EXPECT_EQ(linhasLista, QStringLiteral("200:50 210:0 201:1 202:9")); // by description
    EXPECT_EQ(f->EditProCod->text(), u"200");
    EXPECT_EQ(f->EditProDes->text(), u"ARROZ");
    EXPECT_EQ(f->EditPreco->text(), u"60,00");
    f->close();
}

// Two screens work on the same proposal: one merges a reference basket without saving, the other
// opens what the database holds. The difference between the two shows that the merge stays in
// memory until a save.
TEST_F(PropostaCestaTest, AReferenceBasketMergesWithTheTypedItems)
{
    respostas.AceitarAvisos();
    TFormCestaProp* f = novaProposta();
    // 5 FEIJAO against a stock of 1, so saving asks about short stock; the quantity also differs
    // from the basket's 2, which makes the replacement visible.
    incluir(f, 201, "5");
    incluir(f, 200, "1");
    // Saved (short stock accepted), then altered: the reference basket's FEIJAO takes the saved item's place, OLEO
    // comes in without price.
    respostas.Responder(mrYes);
    clicar(f, "tbGravar");
    EXPECT_EQ(valor("select count(*) from cbpropi"), "2");
    clicar(f, "tbAlterar");
    digitar(f, "EditCesta", "210");
    respostas.Responder(mrYes);
    f->CarregarCestaReferencia();
    QStringList itens;
    for (const TItemPropostaCesta& i : f->Proposta.Itens)
        itens << QStringLiteral("%1x%2@%3").arg(i.Produto).arg(i.Quantidade).arg(i.Preco);
    // FEIJAO has the basket's 2, neither the typed 5 nor the sum 7, and appears once. ARROZ, which
    // the basket lacks, stays. OLEO has no price in the book and comes in at 0.
    EXPECT_EQ(itens.join(' '), "200x1@6000 201x2@4000 202x1@0");
    // Reopened by its code on another screen: the saved items.
    const int codigo = f->Proposta.Codigo;
    auto* outra = abrir<TFormCestaProp>("formcestaprop");
    // Closed without a choice: nothing shown.
    respostas.ResponderDialogo(mrCancel);
    clicar(outra, "tbBuscar");
    EXPECT_TRUE(outra->EditDescricao->text().isEmpty());
    // Takes the code by value and picks the row by it, so the choice does not depend on where the
    // proposal stands in the list.
    respostas.ResponderDialogo([codigo](QWidget& w) {
        auto& b = static_cast<TFormCestaPropBusca&>(w);
        b.show();
        EXPECT_TRUE(b.QueryLoc.Locate(QStringLiteral("cbpropcod"), codigo));
        b.DBGridBDblClick();
        return b.ModalResult();
    });
    clicar(outra, "tbBuscar");
    EXPECT_EQ(outra->EditDescricao->text(), "CESTA DO CLIENTE");
    for (const auto& [nome, texto] : {std::pair{"EditLivroDes", "LIVRO"}, {"EditClienteDes", "CLIENTE"}})
        EXPECT_EQ(Achar<QLineEdit>(outra, nome)->text(), QString::fromLatin1(texto)) << nome;
    // Two items, not three: the merge on the first screen has not been saved.
    EXPECT_EQ(outra->Proposta.Itens.size(), 2);
    EXPECT_TRUE(outra->tbAlterar->isEnabled());
    outra->close();
    f->PageControlProposta->setCurrentIndex(1);
    // The grid's keys are row and column with rows counted from 0, so FEIJAO, the second item, is
    // at [1,1]. The tab is opened first, since the items' grid is on it.
    FotografarTela(f, TRetrato{.Abas = "PageControlProposta", .Aba = 1,
                               .Textos = {{"DBGridItens[1,1]", "FEIJAO"}, {"DBGridItens[2,1]", "OLEO"},
                                          {"LabelItens", "Itens: 3"}, {"LabelSemPreco", QString::fromUtf8("Sem Preço")}}});
}

// Calls the save, delete and check functions without a screen. It covers the state being judged by
// the database at the time of writing, and a save being one unit: if a step fails, nothing of it
// remains.
TEST_F(PropostaCestaTest, ApprovedElsewhereOrAFailingMemoChangesNothing)
{
    TPropostaCesta p = proposta({item(200, 6000, 1), item(201, 4000, 1)});
    p.PercentualDesconto = 25000;
    const int codigo = GravarPropostaCesta(dbkuo(), p);
    // Same figures as the first row of the value table, now as stored: 39,20 and 58,30.
    EXPECT_EQ(linhas(QString("select cbpropivlven from cbpropi where cbpropicbpropcod = %1 order by 1").arg(codigo)),
              "39.2000;58.3000");
    // Compared inside the database, on its own decimals, so no conversion to floating point can
    // hide a difference: 58,30 + 39,20 = 97,50.
    EXPECT_EQ(linhas(QString("select sum(cbpropivlven * cbpropiqtde) = (select cbpropvlven from cbprop where cbpropcod "
                             "= %1) from cbpropi where cbpropicbpropcod = %1").arg(codigo)),
              "t");

    // Approved by another workstation after this one loaded it.
    sql("update cbprop set cbpropsta = 'A'");
    p.Descricao = QStringLiteral("OUTRA");
    // The first save left the code in p, so this one is an alteration of the same proposal. It is
    // refused although p itself knows nothing of the approval: the state comes from the database.
    EXPECT_EQ(Recusa([&] { GravarPropostaCesta(dbkuo(), p); }), QString::fromUtf8(kPropostaAprovadaAlterar));
    EXPECT_EQ(Recusa([&] { ExcluirPropostaCesta(dbkuo(), codigo); }), QString::fromUtf8(kPropostaAprovadaExcluir));
    // Neither the new description nor the deletion got through; the row and both items are as
    // first saved.
    EXPECT_EQ(linhas("select cbpropdes, (select count(*) from cbpropi) from cbprop"), "CESTA DO CLIENTE,2");

    // A pending one is deleted whole.
    sql("update cbprop set cbpropsta = 'P'");
    ExcluirPropostaCesta(dbkuo(), codigo);
    EXPECT_EQ(linhas("select (select count(*) from cbprop), (select count(*) from cbpropi)"), "0,0");

    // An observation write refused by the database: neither row nor items stay.
    sql("create function f_recusar() returns trigger language plpgsql as $$ begin raise exception 'recusado'; end $$;"
        "create trigger recusar before update of cbpropobs on cbprop for each row execute function f_recusar()");
    // The trigger fires on an update that sets cbpropobs, not on the insert. The refusal therefore
    // arrives after the proposal's row was written, which is the moment when a save that was not
    // undone would leave something behind.
    TPropostaCesta nova = proposta({item(200, 6000, 1)});
    nova.Observacao = QStringLiteral("ENTREGAR CEDO");
    EXPECT_TRUE(Recusa([&] { GravarPropostaCesta(dbkuo(), nova); }).contains("recusado"));
    // Zero in both tables: the failure of the observation takes the inserted row and its item with
    // it.
    EXPECT_EQ(linhas("select (select count(*) from cbprop), (select count(*) from cbpropi)"), "0,0");

    // The row's checks in their order.
    TPropostaCesta semCliente = proposta({item(200, 6000, 1)});
    semCliente.Cliente = 0;
    // Mode "C" without a client. The next check fills in a client to be registered, with a name
    // but no CNPJ, and gets the message about the CNPJ instead.
    EXPECT_EQ(Recusa([&] { VerificarPropostaCesta(semCliente); }),
              QString::fromUtf8("Para cliente carteira é necessário informá-lo!"));
    semCliente.ClienteCadastrado = QStringLiteral("S");
    semCliente.ClienteNome = QStringLiteral("MERCADO");
    EXPECT_EQ(Recusa([&] { VerificarPropostaCesta(semCliente); }), QString::fromUtf8("Informe o CNPJ do cliente!"));
    semCliente = proposta({item(200, 6000, 1)});
    // Client 50 is back, so the mode is the only thing wrong: "A" requires a reference basket, and
    // the proposal has none.
    semCliente.ModoCadastro = QStringLiteral("A");
    EXPECT_EQ(Recusa([&] { VerificarPropostaCesta(semCliente); }), QString::fromUtf8("Informe a cesta de referência!"));
}

TEST_F(PropostaCestaTest, AccumulatedSalesByPresentation)
{
    // This month: a sale of ARROZ (dept 1) 30,00 and FEIJAO (dept 2) 10,00, a return of 5,00 of ARROZ; last month's
    // sale is outside the period.
    sql("insert into depp (deppcod, deppdes) values (2, 'LIMPEZA');"
        "update pro set prodeppcod = 2 where procod = 201;"
        "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfsit, opnfnat, opnfsta) values (910, 'VENDA', 'VE', 'A', "
        "'S', 'GC'), (920, 'DEVOLUCAO', 'DC', 'A', 'E', 'GC');"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfopnfcod, nfdtemi, nfsta) values "
        "(1, 1, 50, 1, 910, current_date, 'NF'), (2, 1, 50, 2, 920, current_date, 'NF'), "
        "(3, 1, 50, 3, 910, current_date - 40, 'NF');"
        "insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nfiqtde, nfiuvemult, nfivl, nficustoreal) values "
        "(1, 200, 6000, 3, 1, 30, 7), (1, 201, 6001, 1, 1, 10, 4), (2, 200, 6000, 1, 1, 5, 7), (3, 200, 6000, 1, 1, 99, 7)");
    // The period runs from the first of the month to today: on the 17th, adding -17 + 1 = -16 days
    // gives the 1st. A sale 40 days old is before that on whatever day the test runs, as no month
    // has more than 31 days.
    const QDate hoje = QDate::currentDate();
    const QVariantList periodo{1, hoje.addDays(-hoje.day() + 1), hoje};
    TQuery q;
    q.SetSQL(SQLVendasAcumuladas(QStringLiteral("Departamento"), true));
    q.Open(periodo);
    QStringList linhasVendas;
    q.VisitarRegistros([&](bool) {
        linhasVendas << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                            .arg(q[u"tipo"].AsString(), q[u"descricao"].AsString(), q[u"part"].AsString(),
                                 q[u"vl_fat"].AsString(), q[u"custo_fat"].AsString(), q[u"vl_dc"].AsString(),
                                 q[u"vl_ven_apurada"].AsString());
    });
    // For MERCEARIA, 30 of the 40 sold is 75 %; its cost is 3 units x 7 = 21, and the return of 5
    // leaves 25. The return lowers the net sale but not the billed value, the share or the cost.
    // The last row adds the departments up.
    EXPECT_EQ(linhasVendas.join(QStringLiteral(" | ")),
              "D MERCEARIA 75 30 21 5 25 | D LIMPEZA 25 10 4 0 10 | T Total 100 40 25 5 35");
    // Every presentation runs.
    for (const QString& a : ApresentacoesVendasAcumuladas()) {
        SCOPED_TRACE(a.toStdString());
        q.SetSQL(SQLVendasAcumuladas(a, false));
        EXPECT_NO_THROW(q.Open(periodo));
        // The same sales are grouped differently each time, so only the number of rows is checked
        // here; the figures were checked by department above.
        EXPECT_GE(q.RecordCount(), 2);
    }
}

// The price scenarios: the sale value at +3 % .. -3 % and each column's commission on the sale value itself, halves
// to even at the cent; on the screen they follow the items.
TEST_F(PropostaCestaTest, ThePriceScenariosFollowTheSaleValue)
{
    // Writes each scenario as value/percentage/commission, in cents and hundredths of a percent:
    // 52/275/1 is 0,52 with 2,75 % and 0,01.
    const auto valores = [](qint64 venda) {
        QStringList l;
        for (const TCenarioPropostaCesta& c : CenariosPropostaCesta(venda))
            l << QStringLiteral("%1/%2/%3").arg(c.Valor).arg(c.PercentualComissao).arg(c.Comissao);
        return l.join(u' ');
    };
    // 0,50 at +1 % is 0,505: an exact half, to even (0,50); 2,75 % of 0,50 is 0,01375 -> 0,01.
    EXPECT_EQ(valores(50), "52/275/1 51/250/1 50/225/1 50/200/1 50/150/1 49/100/0 48/50/0");
    // The commission is taken on 120,00 in each column: 2,75 % gives 3,30, while on the first
    // column's own 123,60 it would be 3,40.
    EXPECT_EQ(valores(12000), "12360/275/330 12240/250/300 12120/225/270 12000/200/240 11880/150/180 11760/100/120 "
                              "11640/50/60");
    respostas.AceitarAvisos();
    TFormCestaProp* f = novaProposta();
    incluir(f, 200, "2"); // 120,00
    QStringList linhasGrade;
    // The grid is turned on its side: three rows, one each for value, percentage and commission,
    // and the scenarios in columns c1 to c7. Nothing asks for it to be filled; adding the item was
    // enough.
    for (f->Cenarios.First(); !f->Cenarios.Eof(); f->Cenarios.Next()) {
        QStringList l{f->Cenarios[u"linha"].AsString()};
        for (int i = 1; i <= 7; ++i)
            l << f->Cenarios[QStringLiteral("c%1").arg(i)].AsString();
        linhasGrade << l.join(u' ');
    }
    EXPECT_EQ(linhasGrade.join(u'|'), "Vl.Ven 123,60 122,40 121,20 120,00 118,80 117,60 116,40|"
                                      "%Com 2,75 2,50 2,25 2,00 1,50 1,00 0,50|"
                                      "R$ Com 3,30 3,00 2,70 2,40 1,80 1,20 0,60");
    f->close();
}

// The toolbar's prints and the lists' prerequisites as one table: each step's message, or the report the viewer
// was started with.
TEST_F(PropostaCestaTest, ThePrintsAndTheListsChecksAsATable)
{
    respostas.AceitarAvisos();
    // Takes the viewer's place and keeps the arguments it was started with, so the prints can be
    // checked without a report being opened.
    TProgramaExternoDuplo viewer;
    TPropostaCesta p = proposta({item(200, 6000, 1)});
    const int codigo = GravarPropostaCesta(dbkuo(), p);
    const QString usuario = QStringLiteral("P_USU=") + ObterCodigoUsuario().toString();
    auto* f = abrir<TFormCestaProp>("formcestaprop");
    struct Caso {
        const char* nome;
        std::function<void()> passo;
        const char* mensagem;  // the last message ('' none)
        QStringList relatorio; // report, then its parameters after P_USU (empty: none started)
    };
    // The steps share one screen and build on each other, so their order matters: the proposal is
    // loaded in the third, approved in the sixth, and a new one is begun in "not while typing".
    // From there book, collection type and plan are typed one at a time, each uncovering the next
    // message.
    const Caso casos[] = {
        {"no proposal: no print", [&] { f->tbImprimirClick(); }, "Busque uma proposta.", {}},
        {"no proposal: no production map", [&] { f->tbImprimirProducaoClick(); }, "Selecione a proposta.", {}},
        {"the proposal", [&] { f->Carregar(codigo); clicar(f, "tbImprimir"); }, "",
         {"ym_cb_proposta", QStringLiteral("P_CBPROP=%1").arg(codigo)}},
        {"with unit values", [&] { clicar(f, "tbImprimirValor"); }, "",
         {"ym_cb_proposta", QStringLiteral("P_CBPROP=%1").arg(codigo), "P_VLUNIT=S"}},
        {"a pending one has no production map", [&] { clicar(f, "tbImprimirProducao"); },
         "É necessário aprovar a proposta antes de imprimir a ordem de produção.", {}},
        {"an approved one has", [&] { sql("update cbprop set cbpropsta = 'A'"); f->Carregar(codigo); clicar(f, "tbImprimirProducao"); },
         "", {"ym_cb_mapa_producao", QStringLiteral("P_OPCBPROPCOD=%1").arg(codigo)}},
        {"not while typing", [&] { clicar(f, "tbNovo"); f->tbImprimirClick(); },
         "É necessário gravar os dados antes de imprimir proposta.", {}},
        {"a municipality needs the state", [&] { f->bbClienteMunClick(); }, "Informe a UF!", {}},
        {"a reference basket needs the book", [&] { f->bbCestaClick(); }, "Informe o Livro de Preço.", {}},
        {"then the collection type", [&] { digitar(f, "EditLivro", "901"); f->bbCestaClick(); }, "Informe a Cobrança.", {}},
        {"then the plan", [&] { digitar(f, "EditCobranca", "10"); f->bbCestaClick(); }, "Informe o Plano de Pagamento.", {}},
        {"a reservation needs the product", [&] { f->ConsultarReservaClick(); }, "Informe o produto!", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        respostas.Limpar();
        // Removes the arguments recorded by the previous step; otherwise a step that starts
        // nothing would seem to have started the last report.
        QFile::remove(qEnvironmentVariable("TAVOREN_REGISTRO_ARGUMENTOS"));
        c.passo();
        // With no messages the index is -1, and value() then returns an empty string, which
        // matches the empty text in the table.
        EXPECT_EQ(respostas.TextosMensagens().value(respostas.TextosMensagens().size() - 1), QString::fromUtf8(c.mensagem));
        const QStringList argumentos = viewer.Argumentos(c.relatorio.isEmpty() ? 200 : 5000);
        if (c.relatorio.isEmpty()) {
            EXPECT_TRUE(argumentos.isEmpty()) << argumentos.join('|').toStdString();
            continue;
        }
        // Four leading arguments plus "VIS", "N" and the user make seven at least. The assertion
        // also guards the reads by index that follow.
        ASSERT_GE(argumentos.size(), 7) << argumentos.join('|').toStdString();
        EXPECT_TRUE(argumentos[3].endsWith(QStringLiteral("/relatorios/") + c.relatorio[0]));
        // Everything after the report's path is compared, so a parameter too many fails as well:
        // "P_VLUNIT=S" may appear only in the print with unit values.
        EXPECT_EQ(argumentos.mid(4), QStringList({"VIS", "N", usuario}) + c.relatorio.mid(1));
    }
    f->close();
}

// The proposal's codes show their descriptions; a reference basket chosen from its list brings its components, a
// typed one is only checked; a municipality is listed within the state typed.
TEST_F(PropostaCestaTest, TheCodeEditsLookTheirCodesUp)
{
    respostas.AceitarAvisos();
    // Two municipalities in the state that will be typed and one in another, so a list that
    // ignored the state would show three.
    sql("insert into uf (ufsigla, ufdes) values ('ZZ', 'TESTE');"
        "insert into mun (muncod, mundes, munufsigla) values (9901, 'CIDADE DO NORTE', 'ZZ'), "
        "(9902, 'CIDADE DO SUL', 'ZZ'), (9903, 'CIDADE DE FORA', 'RS')");
    TFormCestaProp* f = novaProposta();
    digitar(f, "EditCobranca", "10");
    digitar(f, "EditPlano", "901");
    digitar(f, "EditCesta", "210");
    f->EditQtde->setFocus(); // leaves the basket's edit
    const auto descricao = [f](const char* nome) { return Achar<QLineEdit>(f, nome)->text(); };
    EXPECT_EQ(descricao("EditLivroDes"), u"LIVRO");
    // Collection type 10 is not among the rows planted by this test or by SetUp; it is the one the
    // basket's default configuration names.
    EXPECT_EQ(descricao("EditCobrancaDes"), u"DINHEIRO");
    EXPECT_EQ(descricao("EditPlanoDes"), u"A PRAZO");
    EXPECT_EQ(descricao("EditClienteDes"), u"CLIENTE");
    EXPECT_EQ(descricao("EditCestaDes"), u"CESTA A");
    // Typing the basket's code and leaving the edit shows its description but brings no items;
    // choosing it from the list, below, does.
    EXPECT_TRUE(f->Proposta.Itens.isEmpty());
    // The list's descriptions read, then the row of the code chosen.
    QStringList lista;
    // Only queues the answer, so it has to be followed by the click that opens the list. The
    // list's texts land in lista during that click and are there to be read after it. The column
    // is the caption under which that list shows its code.
    const auto escolher = [&](const char* coluna, int codigo) {
        lista.clear();
        respostas.ResponderDialogo([&lista, coluna, codigo](QWidget& w) {
            auto& l = static_cast<TFormL&>(w);
            l.show();
            for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
                lista << l.QueryLoc.Fields(1).AsString();
            EXPECT_TRUE(l.QueryLoc.Locate(QString::fromUtf8(coluna), codigo));
            l.DBGridBDblClick();
            return l.ModalResult();
        });
    };
    escolher("Código", 210);
    f->bbCestaClick();
    EXPECT_EQ(lista, QStringList{"CESTA A"}); // baskets only
    QStringList itens;
    for (const TItemPropostaCesta& i : f->Proposta.Itens)
        itens << QStringLiteral("%1x%2@%3").arg(i.Produto).arg(i.Quantidade).arg(i.Preco);
    // The basket's components with their own quantities, priced from book 901; OLEO has no price
    // there and stays at 0.
    EXPECT_EQ(itens.join(' '), "201x2@4000 202x1@0");
    // The state's municipalities only.
    digitar(f, "EditClienteUf", "ZZ");
    escolher("código", 9902);
    f->bbClienteMunClick();
    // Sorted so that the comparison is about which municipalities are listed, not about their
    // order.
    lista.sort();
    EXPECT_EQ(lista, QStringList({"CIDADE DO NORTE", "CIDADE DO SUL"}));
    EXPECT_EQ(f->EditClienteMun->text(), u"9902");
    EXPECT_EQ(descricao("EditClienteMunDes"), u"CIDADE DO SUL");
    f->close();
}

// "Consulta Reserva": the open production orders consuming a product, newest first, and the product's stock;
// "Histórico de Compras do Cliente": the client's invoices of the period and the chosen one's items.
TEST_F(PropostaCestaTest, TheReservationAndThePurchaseHistory)
{
    respostas.AceitarAvisos();
    TPropostaCesta p = proposta({item(201, 4000, 2)});
    const int codigo = GravarPropostaCesta(dbkuo(), p);
    // Order 7 makes 3 baskets for this proposal and order 8 makes 1 without a proposal; each
    // basket takes 2 FEIJAO. Order 9 is as recent but in state 'PD', and order 7 also consumes
    // OLEO: neither may show up in a query for FEIJAO.
    sql(QString("update par set parfan = 'MERCADINHO' where parcod = 50;"
                "update est set estqtde = 40, estqtderes = 6, estqtdebloq = 2, estqtdediverg = 1, estqtdepend = 3 "
                "where estprocod = 201 and estempparcod = 1;"
                "insert into op (opcod, opempparcod, opsta, opcadusuparcod, opcadhorario, opcbpropcod) values "
                "(7, 1, 'AA', %2, now() - interval '1 day', %1), (8, 1, 'AA', %2, now(), null), "
                "(9, 1, 'PD', %2, now(), %1);"
                "insert into opi (opiopcod, opiprocod, opiqtde) values (7, 210, 3), (8, 210, 1), (9, 210, 5);"
                "insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde) values (7, 210, 201, 2), "
                "(8, 210, 201, 2), (9, 210, 201, 2), (7, 210, 202, 1)")
            .arg(codigo)
            .arg(ObterCodigoUsuario().toInt())
            .toUtf8()
            .constData());
    auto* f = abrir<TFormCestaProp>("formcestaprop");
    f->Carregar(codigo);
    digitar(f, "EditReservaPro", "201");
    f->ConsultarReservaClick();
    QStringList reserva;
    f->QueryReserva.VisitarRegistros([&](bool) {
        reserva << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(f->QueryReserva[u"op"].AsString(), f->QueryReserva[u"qtdecb"].AsString(),
                            f->QueryReserva[u"qtdemp"].AsString(), f->QueryReserva[u"cliente"].AsString(),
                            f->QueryReserva[u"cesta"].AsString());
    });
    // Consumption is baskets times units per basket: 3 x 2 = 6 for order 7 and 1 x 2 = 2 for order
    // 8. Without a proposal order 8 has no client, hence the two spaces in a row.
    EXPECT_EQ(reserva.join(u'|'), "OP-0008 1 2  CESTA A|OP-0007 3 6 MERCADINHO CESTA A");
    QStringList estoque;
    for (QLineEdit* e : {f->EditEstFisico, f->EditEstBloqueado, f->EditEstReservado, f->EditEstDivergencia,
                         f->EditEstPendente, f->EditEstDisponivel})
        estoque << e->text();
    // Available is what is left of the physical stock after the rest is taken off: 40 - 2 - 6 - 1
    // - 3 = 28.
    EXPECT_EQ(estoque.join(u' '), "40 2 6 1 3 28");

    sql("insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfsit, opnfnat, opnfsta) values (910, 'VENDA', 'VE', 'A', "
        "'S', 'GC');"
        "insert into par (parcod, pardes) values (51, 'OUTRO CLIENTE');"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfdtemi, nfsta) values "
        "(1, 1, 50, 11, '1', 910, current_date, 'NF'), (2, 1, 51, 12, '1', 910, current_date, 'NF'), "
        "(3, 1, 50, 13, '1', 910, current_date - 40, 'NF');"
        "insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nfiuveun, nfiqtde, nfiuvemult, nfivl, nfiseq) values "
        "(1, 201, 6001, 'UN', 3, 1, 120, 1), (1, 200, 6000, 'UN', 1, 1, 60.5, 2), (2, 200, 6000, 'UN', 1, 1, 60, 1), "
        "(3, 200, 6000, 'UN', 1, 1, 60, 1)");
    // The server's date, because the invoices are dated with the database's current_date and the
    // period has to end on that same day.
    const QDate hoje = ObterDataHoraServidor().date();
    f->EditHistInicio->setText(hoje.addDays(-hoje.day() + 1).toString(QStringLiteral("dd/MM/yyyy")));
    f->EditHistFim->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
    f->SelecionarHistoricoClick();
    QStringList notas;
    f->QueryHistorico.VisitarRegistros([&](bool) {
        notas << QStringLiteral("%1 %2 %3 %4").arg(f->QueryHistorico[u"parcod"].AsString(),
                                                   f->QueryHistorico[u"nfnum"].AsString(),
                                                   f->QueryHistorico[u"valor"].AsString(),
                                                   f->QueryHistorico[u"opnfdes"].AsString());
    });
    // The client comes from the loaded proposal. Invoice 12 is another client's and 13 is 40 days
    // old, so only 11 is left, worth 120 + 60,5 = 180,5.
    EXPECT_EQ(notas.join(u'|'), "50 11 180,5 VENDA");
    QStringList itens;
    f->QueryHistoricoItens.VisitarRegistros([&](bool) {
        itens << QStringLiteral("%1 %2 %3").arg(f->QueryHistoricoItens[u"prodes"].AsString(),
                                                f->QueryHistoricoItens[u"qtde"].AsString(),
                                                f->QueryHistoricoItens[u"vlunit"].AsString());
    });
    // The unit value is derived from the line: 120 for 3 FEIJAO is 40. The lines keep the order of
    // their sequence in the invoice.
    EXPECT_EQ(itens.join(u'|'), "FEIJAO 3 40|ARROZ 1 60,5");
    // Another search empties the history.
    respostas.ResponderDialogo(mrCancel);
    clicar(f, "tbBuscar");
    // The history is closed even though the search was cancelled, so the purchases of one client
    // cannot stay beside a proposal of another.
    EXPECT_FALSE(f->QueryHistorico.Active());
    f->close();
}

// "Etiquetas" only for a proposal sent to production (an order not deleted); the dialog prints the proposal's code
// with the layout kept from its last print, and refuses without layouts.
TEST_F(PropostaCestaTest, TheLabelsOfAProposalSentToProduction)
{
    respostas.AceitarAvisos();
    TPropostaCesta p = proposta({item(200, 6000, 1)});
    const int codigo = GravarPropostaCesta(dbkuo(), p);
    auto* f = abrir<TFormCestaProp>("formcestaprop");
    // Three situations: no order at all, an order in state 'EX', which counts as deleted, and an
    // order in 'AA'. Only the last enables the button.
    for (const char* estado : {"", "EX", "AA"}) {
        SCOPED_TRACE(estado);
        if (*estado)
            sql(QString("delete from op; insert into op (opcod, opempparcod, opsta, opcbpropcod) values (7, 1, '%1', %2)")
                    .arg(QLatin1String(estado))
                    .arg(codigo)
                    .toUtf8()
                    .constData());
        // Loaded again in each round, since the button's state is settled when the proposal is
        // loaded; the order changed in the database would not show otherwise.
        f->Carregar(codigo);
        EXPECT_EQ(f->tbEtiquetas->isEnabled(), QByteArray(estado) == "AA");
    }
    // Opened by its class with the proposal's code; without layouts nothing prints.
    InstalarTelasEtiquetas();
    // The dialog receives the code from the screen. It returns mrCancel because the refused print
    // does not close it.
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& d = static_cast<TFormCestaPropEtiq&>(w);
        d.show();
        EXPECT_EQ(d.EditCodigo->text(), QString::number(codigo));
        d.tbImprimirClick();
        return int(mrCancel);
    });
    clicar(f, "tbEtiquetas");
    EXPECT_EQ(respostas.TextosMensagens().last(), QString::fromUtf8("Não há layout's de Etiquetas disponíveis."));
    TImpressoraEtiquetaSimulada impressora;
    // The view gives the proposal's columns the names procod and prodes, so the layout's field
    // 'prodes' prints the proposal's description. The simulated printer's port goes into both the
    // printer and the layouts, which brings the output back to the test.
    sql(QString("insert into impressora (impr_nome, impr_porta) values ('ETIQUETAS', '%1');"
                "create view vw_etiqueta_cesta as select cbpropcod as procod, cbpropdes as prodes from cbprop;"
                "insert into layetiq (leempparcod, lecod, ledes, letipo, leview, lemodelo, leporta, lecolunas, "
                "le_dif_colunas) values (1, 60, 'A GONDOLA', 0, 'vw_etiqueta', 1, '%1', 1, 300), "
                "(1, 61, 'CESTAS', 0, 'vw_etiqueta_cesta', 1, '%1', 1, 300);"
                "insert into layetiq_it (itempparcod, itlecod, itcampo, itfonte, itmultiplicadorh, itmultiplicadorv, "
                "itvertical, ithorizontal) values (1, 61, 'prodes', 2, 1, 1, 20, 10)")
            .arg(impressora.Porta())
            .toUtf8()
            .constData());
    // Stands for the layout kept from an earlier print. It names 61 and not 60, so merely opening
    // on the first layout by code or by name would not pass.
    GravarValorRegistro(QStringLiteral("cesta_prop_etiq_lecod"), QStringLiteral("61"));
    TFormCestaPropEtiq etiquetas;
    // Set before the dialog is shown, as it opens already on this proposal.
    etiquetas.setProperty("Proposta", codigo);
    MostrarAtiva(&etiquetas);
    EXPECT_EQ(etiquetas.QueryLayouts[u"lecod"].AsInteger(), 61);
    etiquetas.EditQtde->setText(QStringLiteral("x")); // not a number: one label
    // Has to come before the print, which asks for the printer through this dialog; the answer
    // queued next accepts the printer it proposes.
    RegistrarDialogoImpressoras();
    respostas.ResponderDialogo(mrOk); // the layout's printer, chosen first
    etiquetas.tbImprimirClick();
    // Counted, not just found: an unreadable quantity must give exactly one label.
    EXPECT_EQ(impressora.Recebido().count("CESTA DO CLIENTE"), 1) << impressora.Recebido().toStdString();
    // Clears the kept layout, which is stored outside the dialog and would otherwise be proposed
    // again the next time one opens.
    GravarValorRegistro(QStringLiteral("cesta_prop_etiq_lecod"), QString());
    f->close();
}

} // namespace
