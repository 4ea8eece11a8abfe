// The pricing screen offscreen: the selection with bound filters, the keys F7 to F11 for one product and for
// every listed product (and their instant forms), the save row by row writing only what changed on screen,
// the book copy, the rights and the item dialog in simulation.
#include "products/pricing/UnFormPreco.h"

#include "PrecoTeste.h"
#include "TelaTeste.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/FrameValorMinMax.h"
#include "products/pricing/UnFormPrecoCopiaLivro.h"
#include "products/pricing/UnFormPrecoItemBase.h"
#include "products/pricing/UnFrameFormPrecoFiltros.h"
#include "tests/support/ConexaoReencaminhada.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSet>

namespace tavoren::test {
namespace {

class FormPrecoTest : public PrecoTeste, public TelaTeste {
protected:
    void SetUp() override
    {
        PrecoTeste::SetUp();
        Sessao().Login = QStringLiteral("tavoren"); // the support login holds every right
        // Product 100's last entry: 100 from supplier 20 with freight 5 and its rule (freight as a value).
        sql("update est set estvlnfultentr = 100, estvlfreteultentr = 5, estforparcodultentr = 20, estcustoreal = 10,"
            " estcustocompra = 105 where estprocod = 100;"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpefrete, fpefretetipovalor) "
            "values (1, 100, 20, 5, 'V')");
    }
    void TearDown() override
    {
        Fechar();
        SoltarTeclaCtrl(Qt::Key_Control);
        Sessao().Login.clear();
        PrecoTeste::TearDown();
    }

    TFormPreco* abrir()
    {
        f = new TFormPreco;
        Mostrar(f);
        return f;
    }
    void selecionar()
    {
        f->bbSelClick();
        ASSERT_TRUE(f->QueryPreco.Active());
    }
    void alterar()
    {
        f->tbAlterarClick();
        ASSERT_FALSE(f->Consultando());
    }
    // The price grid's column of a field, selected.
    void coluna(const char* campo)
    {
        for (int i = 0; i < f->DBGrid2->ColumnCount(); ++i)
            if (f->DBGrid2->Columns(i)->FieldName == QLatin1String(campo))
                f->DBGrid2->SetSelectedIndex(i);
        ASSERT_EQ(f->CampoSelecionado(), QString::fromLatin1(campo));
    }
    void produto(int codigo) { ASSERT_TRUE(f->QueryPro.Locate("procod", codigo)); }
    // The row of a book of the current product.
    TDataSet& livro(int lp)
    {
        EXPECT_TRUE(f->QueryPreco.Locate("lpcod", lp));
        return f->QueryPreco;
    }
    double em(int pro, int lp, const char* campo)
    {
        produto(pro);
        return livro(lp)[campo].AsFloat();
    }
    void tecla(int key, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(f->DBGrid2, Qt::Key(key), m); }
    void senha() { respostas.ResponderDialogo([](QWidget&) { return int(mrYes); }); }
    // 2,600 more products (1000 to 3599) priced in both books: with 100 and 101, 5,204 rows, three transactions
    // of the save (2,500 rows each, each one's rows read while the server writes the one before).
    void muitosProdutos()
    {
        sql("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, proref) select g, 'PRODUTO ' || g, 1, "
            "1, '19053100', 'R' || g from generate_series(1000, 3599) g;"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult) select 10000 + g, g, 'P', 'UNIDADE', 1 "
            "from generate_series(1000, 3599) g;"
            "insert into est (estempparcod, estprocod, estappcod, estcecod, estcstpiscofinscod, estcustoreal) "
            "select 1, g, 1, 1, '01', 5 from generate_series(1000, 3599) g;"
            "insert into preco (precolpcod, precoprocod, precovlvendafuturo, precovlvendaatual) "
            "select l, g, 10 + g % 7, 10 from generate_series(1000, 3599) g, generate_series(1, 2) l;"
            "insert into preco (precolpcod, precoprocod, precovlvendafuturo, precovlvendaatual) values (2, 100, 1, 1), "
            "(1, 101, 2, 2), (2, 101, 3, 3)");
    }
    // F11 for every listed product (Ctrl held): the column raised by `percentual`, after the password.
    void ajustarTodos(const char* campo, const char* percentual)
    {
        coluna(campo);
        respostas.ResponderTexto(QString::fromLatin1(percentual));
        senha();
        PressionarTeclaCtrl(Qt::Key_Control);
        f->AjustarPercentual();
        SoltarTeclaCtrl(Qt::Key_Control);
    }
    void subirFuturos() { ajustarTodos("precovlvendafuturo", "10"); }
    // The marks of the rows of products before `produto` and of it and after, as the grid shows them.
    QString marcas(int produto)
    {
        QSet<QString> antes, depois;
        const TField &p = f->QueryPreco["procod"], &a = f->QueryPreco["atualizado"];
        f->QueryPreco.VisitarRegistros([&](bool) { (p.AsInteger() < produto ? antes : depois) << a.AsString(); });
        return QStringList(antes.values()).join(u',') + u'/' + QStringList(depois.values()).join(u',');
    }

    TFormPreco* f = nullptr;
};

TEST_F(FormPrecoTest, SelectionBindsFiltersAndShowsEachProductsBooks)
{
    sql("update est set estqtde = 7 where estprocod = 100 and estempparcod = 1");
    abrir();
    selecionar();
    EXPECT_EQ(f->QueryPro.RecordCount(), 2);
    EXPECT_EQ(f->lbQtdeProd->text(), "2 produto(s) seleionado(s)");
    EXPECT_EQ(f->ClausulaSelecao.size(), 4) << "two products in the two books of company 1";
    produto(100);
    ASSERT_EQ(f->QueryPreco.RecordCount(), 2);
    f->QueryPreco.First();
    EXPECT_EQ(f->QueryPreco["lpdes"].AsString(), "LIVRO RJ") << "books by name";
    EXPECT_EQ(f->QueryPreco["tem_trib"].AsString(), "N") << "no tax rule from SP to RJ";
    EXPECT_EQ(f->QueryPreco["chk"].AsString().trimmed(), "");
    TDataSet& sp = livro(1);
    EXPECT_EQ(sp["chk"].AsString(), "X");
    EXPECT_EQ(sp["tem_trib"].AsString(), "S");
    EXPECT_DOUBLE_EQ(sp["precovlvendaatual"].AsFloat(), 20);
    EXPECT_GT(sp["vlvendaideal"].AsFloat(), 0);
    produto(101);
    EXPECT_EQ(f->QueryPreco.RecordCount(), 2);
    EXPECT_TRUE(f->QueryPreco["precoprocod"].IsNull()) << "101 has no price";

    // Filters are bound: quotes and statements typed into them are values, never SQL.
    f->Filtros->EditUFSigla->setText("S' or '1'='1");
    f->Filtros->EditProCod->setText("100); delete from preco; --");
    selecionar();
    EXPECT_EQ(f->QueryPreco.RecordCount(), 0);
    EXPECT_EQ(contar("preco"), 1);

    const struct {
        int item, tipo;
        const char* de;
        const char* ate;
        int produtos;
    } casos[] = {
        {0, 0, "19,5", "", 1},     // current price >= 19,50: only 100's book 1
        {1, 1, "17,32", "", 2},    // future price <= 17,32: every pair (101's and book 2's count 0)
        {1, 2, "17", "17,4", 1},   // between
        {2, 0, "0", "", 2},        // ideal price >= 0: every pair (worked out only when a filter names it)
        {4, 1, "-1000", "", 0},    // future margin <= -1000: none
    };
    f->bbLimparClick();
    for (const auto& c : casos) {
        f->Filtros->cbPrecoCampo->setCurrentIndex(c.item);
        f->Filtros->FrameValorMinMax1->cbFlag->setCurrentIndex(c.tipo);
        f->Filtros->FrameValorMinMax1->EditVlIni->setText(c.de);
        f->Filtros->FrameValorMinMax1->EditVlFim->setText(c.ate);
        selecionar();
        EXPECT_EQ(f->QueryPro.RecordCount(), c.produtos) << c.de;
        if (f->QueryPro.Locate("procod", 100))
            EXPECT_DOUBLE_EQ(f->QueryPro["qtdetotal"].AsFloat(), 7) << "the stock counted once, whatever books it read";
    }
    f->bbLimparClick();
    f->Filtros->cbCPA->setCurrentIndex(2);        // future price
    f->Filtros->cbCPOperador->setCurrentIndex(3); // less than
    f->Filtros->cbCPB->setCurrentIndex(1);        // current price
    selecionar();
    EXPECT_EQ(f->QueryPro.RecordCount(), 1);
    EXPECT_EQ(f->ClausulaSelecao, (QList<QPair<int, int>>{{100, 1}}));
    // Only products marked in a book: 101 has no price at all, 100 is marked in book 1.
    f->bbLimparClick();
    achar<QCheckBox>("cbPrecodisp")->setChecked(true);
    selecionar();
    ASSERT_EQ(f->QueryPro.RecordCount(), 1);
    EXPECT_EQ(f->QueryPro["procod"].AsInteger(), 100);
    achar<QCheckBox>("cbPrecodisp")->setChecked(false);
    selecionar();
    EXPECT_EQ(f->QueryPro.RecordCount(), 2) << "without a price condition every stocked product is listed";

    // One book chosen: each product's row of that book, its own price or none, whatever the other book holds.
    sql("insert into preco (precolpcod, precoprocod, precovlvendaatual) values (2, 101, 31)");
    const struct {
        const char* livro;
        double preco100, preco101; // -1: no price record
    } porLivro[] = {{"1", 20, -1}, {"2", -1, 31}};
    for (const auto& c : porLivro) {
        f->Filtros->EditLPCod->setText(c.livro);
        selecionar();
        for (const auto& [pro, preco] : {std::pair(100, c.preco100), std::pair(101, c.preco101)}) {
            produto(pro);
            ASSERT_EQ(f->QueryPreco.RecordCount(), 1) << c.livro;
            EXPECT_EQ(f->QueryPreco["lpcod"].AsString(), QString::fromLatin1(c.livro));
            EXPECT_EQ(f->QueryPreco["precoprocod"].IsNull(), preco < 0) << c.livro << ' ' << pro;
            if (preco >= 0)
                EXPECT_DOUBLE_EQ(f->QueryPreco["precovlvendaatual"].AsFloat(), preco) << c.livro << ' ' << pro;
        }
    }
    f->Filtros->EditLPCod->clear();

    // The product lookup: products stocked for sale in the company, with their stock packaging.
    f->PageControl1->setCurrentIndex(0);
    digitarCodigo("EditProCod", "100", "EditMarcaCod");
    EXPECT_EQ(f->Filtros->EditProDes->text(), "ARROZ TIPO 1 5KG");
    EXPECT_EQ(achar("EditUveDes")->text(), "UNIDADE");
}

TEST_F(FormPrecoTest, KeysForOneProductAndForEveryProduct)
{
    sql("insert into preco (precolpcod, precoprocod, precovlvendafuturo, precovlvendaatual, precoperccom) "
        "values (1, 101, 0, 7, 2)");
    abrir();
    selecionar();
    alterar();
    produto(100);

    // F11: future prices of the current product raised 10 %, rounded to the stored scale.
    coluna("precovlvendafuturo");
    respostas.ResponderTexto("10");
    tecla(Qt::Key_F11);
    EXPECT_DOUBLE_EQ(em(100, 1, "precovlvendafuturo"), 19.0476);
    EXPECT_EQ(f->QueryPreco["atualizado"].AsString(), "N");
    EXPECT_DOUBLE_EQ(em(101, 1, "precovlvendafuturo"), 0) << "another product is left alone";

    // F9 into a column outside the seven values does nothing; into the discount it fills every book of 100.
    produto(100);
    coluna("custocontabil");
    tecla(Qt::Key_F9);
    coluna("precodesc");
    respostas.ResponderTexto("2,5");
    tecla(Qt::Key_F9);
    EXPECT_DOUBLE_EQ(em(100, 1, "precodesc"), 2.5);
    EXPECT_DOUBLE_EQ(em(100, 2, "precodesc"), 2.5);

    // F7: the ideal price becomes the future price.
    produto(100);
    respostas.Responder(mrYes);
    tecla(Qt::Key_F7);
    const double futuro = em(100, 1, "precovlvendafuturo");
    EXPECT_DOUBLE_EQ(futuro, f->QueryPreco["vlvendaideal"].AsFloat());
    EXPECT_GT(futuro, 0);

    // F8 for every listed product (Ctrl held after the first question): an empty future price is skipped, counted.
    respostas.Responder(mrYes);
    senha();
    respostas.Responder(mrOk);
    PressionarTeclaCtrl(Qt::Key_Control);
    f->AtribuirPrecoFuturoAtual();
    EXPECT_EQ(f->FuturosVaziosIgnorados, 2) << "101 in both books (F7 gave 100 a future price in both)";
    EXPECT_EQ(respostas.Ultima().mensagem, "2 livro(s) sem Preço Futuro mantiveram o Preço Atual.");
    EXPECT_DOUBLE_EQ(em(100, 1, "precovlvendaatual"), em(100, 1, "precovlvendafuturo"));
    EXPECT_DOUBLE_EQ(em(101, 1, "precovlvendaatual"), 7);

    // F3 with Ctrl marks every book of every product after the password.
    senha();
    tecla(Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(livro(2)["chk"].AsString(), "X");
    produto(101);
    EXPECT_EQ(livro(2)["chk"].AsString(), "X");
    SoltarTeclaCtrl(Qt::Key_Control);

    // F11 for every product: the password, then each listed product in turn.
    ajustarTodos("precoperccom", "50");
    EXPECT_DOUBLE_EQ(em(100, 1, "precoperccom"), 4.5);
    EXPECT_DOUBLE_EQ(em(101, 1, "precoperccom"), 3);
    EXPECT_EQ(contar("preco where precovlvendaatual <> 20 and precoprocod = 100"), 0) << "nothing saved yet";
}

TEST_F(FormPrecoTest, InstantFormsChangeTheSelectedPairsAtOnce)
{
    sql("insert into preco (precolpcod, precoprocod, precovlvendafuturo, precovlvendaatual) values (2, 100, 0, 8),"
        " (1, 101, 30, 25)");
    abrir();
    selecionar();
    alterar();
    coluna("precovlvendafuturo");

    // Ctrl+F8 answered No at the instant question does nothing.
    respostas.Responder(mrNo);
    tecla(Qt::Key_F8, Qt::ControlModifier);
    EXPECT_FALSE(f->Consultando());

    respostas.Responder(mrYes).Responder(mrYes);
    senha();
    respostas.Responder(mrOk);
    tecla(Qt::Key_F8, Qt::ControlModifier);
    EXPECT_EQ(respostas.Ultima().mensagem, "1 livro(s) sem Preço Futuro mantiveram o Preço Atual.");
    EXPECT_EQ(valor("select string_agg(precovlvendaatual::text, ' ' order by precoprocod, precolpcod) from preco"),
              "17.3160 8.0000 30.0000");
    EXPECT_TRUE(f->Consultando()) << "selected again";

    alterar();
    coluna("precovlvendafuturo");
    respostas.Responder(mrYes).ResponderTexto("5");
    senha();
    tecla(Qt::Key_F11, Qt::ControlModifier);
    EXPECT_EQ(valor("select string_agg(precovlvendafuturo::text, ' ' order by precoprocod, precolpcod) from preco"),
              "18.1818 0.0000 31.5000");

    alterar();
    coluna("precodesc");
    respostas.Responder(mrYes).ResponderTexto("3,25");
    senha();
    tecla(Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(contar("preco where precodesc = 3.25"), 3);
}

TEST_F(FormPrecoTest, SaveWritesOnlyWhatChangedOnScreen)
{
    abrir();
    selecionar();
    alterar();
    produto(100);
    TDataSet& q = livro(1);
    q.Edit();
    q["estvlfreteultentr"].SetAsFloat(8);
    q["precovlvendafuturo"].SetAsFloat(18);
    q.Post();
    EXPECT_EQ(q["atualizado"].AsString(), "N");
    produto(101);
    TDataSet& novo = livro(1);
    novo.Edit();
    novo["precovlvendafuturo"].SetAsFloat(9);
    novo.Post();

    // Another workstation releases a goods entry and changes the commission meanwhile: the columns the screen did
    // not change keep what it wrote.
    sql("update est set estcustocompra = 99 where estprocod = 100;"
        "update preco set precoperccom = 4 where precolpcod = 1 and precoprocod = 100");
    respostas.Responder(mrYes);
    f->tbGravarClick();
    EXPECT_TRUE(f->Consultando());
    EXPECT_EQ(valor("select precovlvendafuturo||' '||precoperccom from preco where precolpcod = 1 and precoprocod = 100"),
              "18.0000 4.0000");
    EXPECT_EQ(valor("select precovlvendafuturo||' '||acao from preco where precolpcod = 1 and precoprocod = 101"),
              "9.0000 INSERCAO DE PRECO NA TELA DE PRECIFICAÇÃO");
    EXPECT_EQ(valor("select estvlfreteultentr||' '||estcustocompra from est where estprocod = 100"), "8.000000 99.0000");
    EXPECT_EQ(valor("select fpefrete||' '||fpefretetipovalor from fpe where fpeprocod = 100"), "8.0000 V");
    produto(100);
    EXPECT_EQ(livro(1)["atualizado"].AsString(), "S");
    EXPECT_DOUBLE_EQ(livro(2)["estvlfreteultentr"].AsFloat(), 8) << "the same stock row in the other book";

    // A column the screen changed that another workstation changed too: reported, nothing of the save written.
    alterar();
    produto(100);
    TDataSet& r = livro(1);
    r.Edit();
    r["estvlfreteultentr"].SetAsFloat(9);
    r["precovlvendafuturo"].SetAsFloat(19);
    r.Post();
    sql("update est set estvlfreteultentr = 7 where estprocod = 100");
    respostas.Responder(mrYes).Responder(mrOk);
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, "O custo do produto 100 na empresa 1 foi alterado por outra estação depois "
                                           "da seleção. Selecione novamente.");
    EXPECT_EQ(valor("select precovlvendafuturo from preco where precolpcod = 1 and precoprocod = 100"), "18.0000");
    EXPECT_EQ(valor("select estvlfreteultentr from est where estprocod = 100"), "7.000000");
    EXPECT_FALSE(f->Consultando());
    EXPECT_EQ(livro(1)["atualizado"].AsString(), "N") << "the row stays changed";
}

TEST_F(FormPrecoTest, FailureMidSaveKeepsTheRowsBeforeItAndASecondSaveContinues)
{
    // Product 101's price refused once: its row's statements roll back together, 100's row stays saved.
    RecusarPreco(101);
    abrir();
    selecionar();
    alterar();
    for (int p : {100, 101}) {
        produto(p);
        TDataSet& q = livro(1);
        q.Edit();
        q["precovlvendaatual"].SetAsFloat(50);
        q["estvlfreteultentr"].SetAsFloat(6);
        q.Post();
    }
    respostas.Responder(mrYes).Responder(mrOk);
    f->tbGravarClick();
    EXPECT_NE(respostas.Ultima().mensagem.indexOf("recusado"), -1);
    EXPECT_EQ(valor("select precovlvendaatual||' '||estvlfreteultentr from preco join est on estprocod = precoprocod "
                    "where precoprocod = 100 and precolpcod = 1"),
              "50.0000 6.000000");
    EXPECT_EQ(valor("select coalesce(estvlfreteultentr, 0) from est where estprocod = 101"), "0.000000")
        << "the failing row's stock columns rolled back with its price";
    EXPECT_EQ(contar("preco where precoprocod = 101"), 0);
    EXPECT_EQ(em(100, 1, "precovlvendaatual"), 50);
    EXPECT_EQ(f->QueryPreco["atualizado"].AsString(), "S");
    EXPECT_EQ(em(101, 1, "precovlvendaatual"), 50);
    EXPECT_EQ(f->QueryPreco["atualizado"].AsString(), "N");

    LiberarPreco();
    respostas.Responder(mrYes);
    f->tbGravarClick();
    EXPECT_TRUE(f->Consultando());
    EXPECT_EQ(valor("select precovlvendaatual||' '||estvlfreteultentr from preco join est on estprocod = precoprocod "
                    "where precoprocod = 101 and precolpcod = 1"),
              "50.0000 6.000000");
    EXPECT_EQ(valor("select fpefrete from fpe where fpeprocod = 100"), "6.0000") << "written once, by the first save";
}

TEST_F(FormPrecoTest, SaveOfSeveralTransactionsFailingInTheSecondKeepsTheRowsBeforeIt)
{
    // Product 3000's price is refused, in the second transaction: the third's rows, read meanwhile, are not written
    // either.
    muitosProdutos();
    RecusarPreco(3000);
    abrir();
    selecionar();
    ASSERT_EQ(f->QueryPro.RecordCount(), 2602);
    alterar();
    subirFuturos();
    const QString subiram = QStringLiteral("preco where precovlvendafuturo = round((case precoprocod when 100 then case "
                                           "precolpcod when 1 then 17.316 else 1 end when 101 then precolpcod + 1 else "
                                           "10 + precoprocod % 7 end) * 1.1, 4) and precoprocod %1");

    respostas.Responder(mrYes).Responder(mrOk);
    f->tbGravarClick();
    EXPECT_NE(respostas.Ultima().mensagem.indexOf("recusado"), -1);
    EXPECT_EQ(contar(subiram.arg("< 3000")), 4004) << "both transactions before it and its own rows before 3000";
    EXPECT_EQ(contar(subiram.arg(">= 3000")), 0);
    EXPECT_EQ(marcas(3000), "S/N");

    LiberarPreco();
    respostas.Responder(mrYes);
    f->tbGravarClick();
    EXPECT_TRUE(f->Consultando());
    EXPECT_EQ(contar(subiram.arg(">= 0")), 5204);
    EXPECT_EQ(marcas(3000), "S/S");
}

// The connection cut in the second of the save's three transactions, at each point a restart or a cut network
// meets it: before a statement's answer, after the queue's last answer and before its sync's, and with the commit
// on its way. The save ends in the one message that the work was undone, nothing of that transaction (nor of the
// third) is in preco, est or fpe, its rows stay unsaved, and the save again writes each of them once. A commit
// made by the server whose answer was lost ends as a save done, the next transaction on the new connection.
TEST_F(FormPrecoTest, AConnectionCutInTheSecondTransactionUndoesItAndSavingAgainWritesItOnce)
{
    muitosProdutos();
    // Product 3000 (the second transaction's: its rows are the 4,005th and 4,006th) has a last entry and its rule.
    sql("update est set estvlnfultentr = 100, estvlfreteultentr = 5, estforparcodultentr = 20 where estprocod = 3000;"
        "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpefrete, fpefretetipovalor) "
        "values (1, 3000, 20, 5, 'V');"
        "create table antes as select precolpcod, precoprocod, precovlvendafuturo from preco;"
        "create table escritas (tabela text, produto integer);"
        "create function contar_escrita() returns trigger language plpgsql as $$ begin insert into escritas values "
        "(tg_table_name, (to_jsonb(new) ->> tg_argv[0])::integer); return null; end $$;"
        "create trigger contar after insert or update on preco for each row execute function contar_escrita('precoprocod');"
        "create trigger contar after insert or update on est for each row execute function contar_escrita('estprocod');"
        "create trigger contar after insert or update on fpe for each row execute function contar_escrita('fpeprocod')");
    test::ConexaoReencaminhada conexao(params());
    test::ReencaminhadorPg& rele = conexao.Rele;
    respostas.AceitarAvisos();
    abrir();
    // What the rows of products from `de` hold: raised futures, 3000's freight in est and fpe, the writes.
    auto gravado = [&](int de) {
        return linhas(QStringLiteral(
                          "select (select count(*) from preco p join antes a using (precolpcod, precoprocod) where "
                          "p.precoprocod >= %1 and p.precovlvendafuturo = round(a.precovlvendafuturo * 1.1, 4)), "
                          "(select estvlfreteultentr::numeric(6, 2) from est where estprocod = 3000), "
                          "(select fpefrete::numeric(6, 2) from fpe where fpeprocod = 3000), "
                          "(select string_agg(tabela || ':' || n, ' ' order by tabela) from (select tabela, "
                          "count(*) n from escritas where produto >= %1 group by tabela) e)")
                          .arg(de));
    };
    // In place of a cut, the server ends the session (its farewell, a FATAL error, met by the queue): the batch is
    // undone as by a cut, never written again in halves.
    const auto encerrar = [&](int processo) {
        sql(qPrintable(QStringLiteral("select pg_terminate_backend(%1, 5000)").arg(processo)));
    };
    const struct {
        const char* caso;
        test::ReencaminhadorPg::Ponto ponto;
        const char* trecho;
        TTrabalhoPerdido trabalho;
        bool encerrada = false;
    } cortes[] = {
        {"before the price update's answer", test::ReencaminhadorPg::AntesDoResultado, "with v as",
         TTrabalhoPerdido::Desfeito},
        {"after the queue's last answer, before its sync's", test::ReencaminhadorPg::AntesDaSincronizacao, "with v as",
         TTrabalhoPerdido::Desfeito},
        {"the commit on its way", test::ReencaminhadorPg::AntesDoEnvio, "COMMIT", TTrabalhoPerdido::Desfeito},
        {"the commit made, its answer lost", test::ReencaminhadorPg::AntesDoResultado, "COMMIT",
         TTrabalhoPerdido::Concluido},
        {"the session ended by the server while the price update runs", test::ReencaminhadorPg::AntesDoResultado,
         "with v as", TTrabalhoPerdido::Desfeito, true},
    };
    for (const auto& c : cortes) {
        SCOPED_TRACE(c.caso);
        sql("update preco p set precovlvendafuturo = a.precovlvendafuturo from antes a where (a.precolpcod, "
            "a.precoprocod) = (p.precolpcod, p.precoprocod) and a.precovlvendafuturo <> p.precovlvendafuturo;"
            "update est set estvlfreteultentr = 5 where estprocod = 3000; update fpe set fpefrete = 5;"
            "delete from escritas");
        selecionar();
        alterar();
        subirFuturos();
        produto(3000);
        TDataSet& q = livro(1);
        q.Edit();
        q["estvlfreteultentr"].SetAsFloat(8);
        q.Post();

        const bool desfeito = c.trabalho == TTrabalhoPerdido::Desfeito;
        rele.Cortar({{c.ponto, c.trecho, 2, c.encerrada ? encerrar : std::function<void(int)>()}});
        respostas.Limpar();
        respostas.Responder(mrYes);
        f->tbGravarClick();
        EXPECT_TRUE(rele.Cortou());
        EXPECT_EQ(respostas.TextosMensagens(),
                  (QStringList{QStringLiteral("Tem certeza que deseja gravar essa precificação?"),
                               MensagemConexaoPerdida(c.trabalho, true)}))
            << "told once";
        EXPECT_EQ(f->Consultando(), !desfeito);
        // The first transaction's rows (products up to 2247) saved; the second's and the third's untouched.
        EXPECT_EQ(gravado(0), desfeito ? "2500,5.00,5.00,preco:2500" : "5204,8.00,8.00,est:1 fpe:1 preco:5204");
        EXPECT_EQ(marcas(2248), desfeito ? "S/N" : "S/S");

        if (desfeito) {
            respostas.Limpar();
            respostas.Responder(mrYes);
            f->tbGravarClick();
            EXPECT_TRUE(f->Consultando());
            EXPECT_EQ(respostas.TextosMensagens().size(), 1);
        }
        EXPECT_EQ(gravado(0), "5204,8.00,8.00,est:1 fpe:1 preco:5204") << "every row written once";
        EXPECT_EQ(marcas(2248), "S/S");
    }
}

// Two workstations on product 100's rows in both books of company 1, step by step: each save leaves the tables
// holding what it meant and keeps every column the other workstation wrote meanwhile. The stock row's purchase
// value, shown in both books, follows each save in the other book's row, so a later save of that row writes no
// stale value back; book 2's row, inserted by a save, is a stored record from then on, and its next save writes
// only what changed.
TEST_F(FormPrecoTest, TwoWorkstationsStepByStepKeepWhatEachSaveMeantAndTheOthersColumns)
{
    abrir();
    selecionar();
    auto mudar = [&](int lp, const char* campo, double v) {
        alterar();
        produto(100);
        TDataSet& q = livro(lp);
        q.Edit();
        q[campo].SetAsFloat(v);
        q.Post();
        respostas.Responder(mrYes);
        f->tbGravarClick();
        EXPECT_TRUE(f->Consultando());
    };
    const struct {
        const char* caso;
        std::function<void()> fazer;
        const char* tabelas; // est's purchase value and cost | each book's future price / commission
        double livro2;       // the purchase value book 2's row shows
    } passos[] = {
        {"this one: book 1's purchase value 100 to 120", [&] { mudar(1, "estvlnfultentr", 120); },
         "120.00 105.00|1=17.32/3.00", 120},
        {"this one: book 1's purchase value 120 to 150", [&] { mudar(1, "estvlnfultentr", 150); },
         "150.00 105.00|1=17.32/3.00", 150},
        {"the other: the purchase cost", [&] { sql("update est set estcustocompra = 99 where estprocod = 100"); },
         "150.00 99.00|1=17.32/3.00", 150},
        {"this one: only book 2's future price, its record inserted", [&] { mudar(2, "precovlvendafuturo", 30); },
         "150.00 99.00|1=17.32/3.00 2=30.00/0.00", 150},
        {"the other: book 2's commission",
         [&] { sql("update preco set precoperccom = 4 where precolpcod = 2 and precoprocod = 100"); },
         "150.00 99.00|1=17.32/3.00 2=30.00/4.00", 150},
        {"this one: book 2's future price again", [&] { mudar(2, "precovlvendafuturo", 31); },
         "150.00 99.00|1=17.32/3.00 2=31.00/4.00", 150},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.caso);
        p.fazer();
        EXPECT_EQ(valor("select (select estvlnfultentr::numeric(8, 2) || ' ' || estcustocompra::numeric(8, 2) from est "
                        "where estprocod = 100) || '|' || (select string_agg(precolpcod || '=' || "
                        "precovlvendafuturo::numeric(8, 2) || '/' || precoperccom::numeric(8, 2), ' ' order by "
                        "precolpcod) from preco where precoprocod = 100)"),
                  QString::fromLatin1(p.tabelas));
        EXPECT_DOUBLE_EQ(em(100, 2, "estvlnfultentr"), p.livro2);
    }
}

TEST_F(FormPrecoTest, SimulationClosedChangesNothingAndRightsGateChanges)
{
    abrir();
    selecionar();
    produto(100);
    livro(1);
    respostas.ResponderDialogo([](QWidget& w) {
        auto& d = static_cast<TFormPrecoItemBase&>(w);
        EXPECT_FALSE(d.findChild<QWidget*>("bbOK")->isEnabled()) << "simulation in consultation";
        d.findChild<QLineEdit*>("EditPercMargemIdeal")->setText("30,00");
        return int(mrCancel);
    });
    tecla(Qt::Key_F2);
    EXPECT_DOUBLE_EQ(f->QueryPreco["precomargideal"].AsFloat(), 10);
    EXPECT_EQ(f->QueryPreco["atualizado"].AsString(), "S");

    // Altering: an accepted dialog on a book without taxation changes nothing and says why.
    alterar();
    livro(2);
    respostas.ResponderDialogo([](QWidget& w) {
        auto& d = static_cast<TFormPrecoItemBase&>(w);
        d.findChild<QLineEdit*>("EditPercMargemIdeal")->setText("30,00");
        d.findChild<QAbstractButton*>("bbOK")->click();
        return int(mrOk);
    });
    respostas.Responder(mrOk);
    tecla(Qt::Key_F2);
    EXPECT_EQ(respostas.Ultima().mensagem,
              "Não é possível aplicar alterações à esse livro pois esse produto não possui tributação");
    EXPECT_EQ(f->QueryPreco["atualizado"].AsString(), "S");
    // The mark column's title twice: every book of the product marked, then none.
    f->DBGrid1->ClicarTitulo(0);
    EXPECT_EQ(livro(2)["chk"].AsString(), "X");
    f->DBGrid1->ClicarTitulo(0);
    EXPECT_EQ(livro(1)["chk"].AsString().trimmed(), "");
    // Esc while altering asks before going back to consultation; the changed rows stay changed.
    respostas.Responder(mrYes);
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(f->Consultando());
    EXPECT_EQ(livro(1)["atualizado"].AsString(), "N");
    Fechar();

    // Without the alter right nothing changes prices: no alteration, no save, no copy, no instant update.
    Sessao().Login = QStringLiteral("ana");
    abrir();
    selecionar();
    EXPECT_FALSE(Achar<QWidget>(f, "tbAlterar")->isEnabled());
    EXPECT_FALSE(Achar<QWidget>(f, "bbCopiarLivro")->isEnabled());
    f->tbAlterarClick();
    EXPECT_TRUE(f->Consultando());
    tecla(Qt::Key_F8, Qt::ControlModifier);
    f->bbCopiarLivroClick();
    EXPECT_EQ(valor("select precovlvendaatual from preco"), "20.0000");
}

TEST_F(FormPrecoTest, SimulationPanelMenuExportAndClosing)
{
    abrir();
    respostas.Responder(mrOk);
    f->ToolButton1Click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Não há nada a ser exportado");

    selecionar();
    produto(100);
    livro(1);
    clicar("bbSim");
    EXPECT_FALSE(f->gbSimulacao->isHidden());
    EXPECT_EQ(achar<QAbstractButton>("bbSim")->text(), "Fechar Simulação (F1)");
    auto precos = [this] {
        QStringList p;
        for (f->QuerySim.First(); !f->QuerySim.Eof(); f->QuerySim.Next())
            p << f->QuerySim["uvedes"].AsString() + ' ' + QString::number(f->QuerySim["preco"].AsFloat());
        return p.join(", ");
    };
    EXPECT_EQ(precos(), "UNIDADE 20, FARDO 6 114") << "the sales packagings over the current price";
    clicar("rgPrecoBase_1");
    EXPECT_EQ(precos(), "UNIDADE 17.316, FARDO 6 98.7012");

    // A book title searches the product's books; the export lists every product's rows and comes back to this one's.
    respostas.ResponderTexto("livro sp");
    f->DBGrid1->ClicarTitulo(2);
    EXPECT_EQ(f->QueryPreco["lpcod"].AsInteger(), 1);
    respostas.ResponderDialogo([this](QWidget&) {
        EXPECT_EQ(f->QueryPreco.RecordCount(), 4);
        return int(mrCancel);
    });
    f->ToolButton1Click();
    EXPECT_EQ(f->QueryPreco.RecordCount(), 2);

    auto* detalhado = f->findChild<QAction*>("Detalhado1");
    detalhado->trigger();
    EXPECT_EQ(detalhado->text(), "Ocultar Imposto Detalhado");
    EXPECT_TRUE(f->DBGrid2->ColumnByFieldName("gtaliqefet")->Visible());
    EXPECT_FALSE(f->DBGrid2->ColumnByFieldName("percfederal")->Visible());

    // Closing while altering asks to save: Cancel keeps the screen open.
    alterar();
    respostas.Responder(mrCancel);
    f->close();
    EXPECT_TRUE(f->isVisible());
    respostas.Responder(mrNo);
    f->close();
    EXPECT_FALSE(f->isVisible()) << "closed without saving";
}

TEST_F(FormPrecoTest, BookCopyReplacesTheTargetsPricesOfTheListedProducts)
{
    sql("insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (3, 'LIVRO 3', 'SP', 1);"
        "insert into preco (precolpcod, precoprocod, precovlvendaatual) values (2, 101, 4), (3, 100, 1)");
    abrir();
    selecionar();
    respostas.ResponderDialogo([](QWidget& w) {
        auto& d = static_cast<TFormPrecoCopiaLivro&>(w);
        EXPECT_EQ(d.lbQtdeProd->text(), "Aplicar ao(s) 2 selecionado(s)");
        d.Confirmado = true;
        d.LivroBase = 1;
        d.LivrosAlvo = {2, 3};
        return int(mrOk);
    });
    respostas.Responder(mrOk);
    f->bbCopiarLivroClick();
    EXPECT_EQ(respostas.Ultima().mensagem, "Livro Copiado com Sucesso.");
    EXPECT_EQ(valor("select string_agg(precolpcod||':'||precoprocod||':'||precovlvendaatual, ' ' "
                    "order by precolpcod, precoprocod) from preco where precolpcod > 1"),
              "2:100:20.0000 3:100:20.0000")
        << "101 has no price in the base book: it loses its prices in the targets";
    EXPECT_EQ(contar("preco where precolpcod > 1 and acao = 'PRECIFICAÇÃO - CÓPIA DE LIVRO'"), 2);
}

TEST_F(FormPrecoTest, ScreenRenders)
{
    sql("update conf set confnumcasadecpreco = 2 where confempparcod = 1");
    abrir();
    f->resize(1280, 720);
    selecionar();
    produto(100);
    FotografarTela(f, {"PageControl1", 1, {{"lbQtdeProd", QStringLiteral("2 produto(s) seleionado(s)")},
                                           {"DBGrid6[0,0]", QStringLiteral("100")}, {"DBGrid1[0,2]", QStringLiteral("LIVRO RJ")}}});
}

} // namespace
} // namespace tavoren::test
