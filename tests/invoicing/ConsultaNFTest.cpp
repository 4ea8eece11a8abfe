// The invoice consultation: its search as a table of filters over a few invoices (typed quotes and '%' searched for as
// they stand, "Todos" no filter, a range with only its second value from 0, an invoice listed once however many of
// its items match); the screen over invoices of both invoicing paths with their totals, the result tabs, and the two
// reports' parameters as the viewer receives them.
#include "CargaTeste.h"
#include "FaturamentoTeste.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "invoicing/billing/UnFaturarCarga.h"
#include "invoicing/outgoing/ConsultaNF.h"
#include "invoicing/outgoing/UnConsultaNF.h"
#include "tests/support/ProgramaExterno.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Each test reads the invoices through buscar, which runs the statement from SQLConsultaNF without
// a screen. The expected lists depend on the rows SetUp inserts, so a new invoice of company 1
// dated today can change many rows of the table at once.
class ConsultaNFTest : public FaturamentoTeste {
protected:
    // The script relies on the order of its statements: items are copied from nf, so the invoices
    // come first, and the last update needs them all. Since now() has one value within a
    // statement, the invoices would tie on nfcadhorario; adding nfcod seconds makes invoice 1
    // earlier than 2 and 2 earlier than 3, which fixes the order by launch.
    void SetUp() override
    {
        // The base runs first because the rows below refer to operation 500, clients 50 and 51 and
        // products 100 and 101, none of which is inserted here.
        FaturamentoTeste::SetUp();
        // Invoices 1 to 6 of company 1 today (5 cancelled, 6 of another company), 7 yesterday; invoice 2 has two
        // items of product 100; 3 is of series "X'Y"; the client's addresses name institutions with '%' and '_'.
        sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values"
            " (501, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF'), (502, 'AJUSTE', 'S', 'A', 'AJ', 'G', 'NF');"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfvl, nfvlpro,"
            " nfcadhorario, nfdtemi, nfespecie) values"
            " (1, 1, 50, 1, '1', 500, 'FT', 50, 50, now(), now(), 'NF'),"
            " (2, 1, 50, 2, '1', 500, 'FT', 150, 150, now(), now(), 'NF'),"
            " (3, 1, 51, 3, 'X''Y', 500, 'FT', 99, 99, now(), now(), 'NF'),"
            " (4, 1, 51, 4, '1', 501, 'FT', 10, 10, now(), now(), 'NF'),"
            " (5, 1, 50, 5, '1', 500, 'EX', 10, 10, now(), now(), 'NF'),"
            " (6, 2, 50, 6, '1', 500, 'FT', 10, 10, now(), now(), 'NF'),"
            " (7, 1, 50, 7, '1', 500, 'FT', 10, 10, now() - interval '1 day', now(), 'NF'),"
            " (8, 1, 50, 8, '1', 502, 'FT', 10, 10, now(), now(), 'NF');"
            "insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde, nficfopcod) select nfcod, 1, 101, 1010,"
            " 1, 5102 from nf;"
            "insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde, nficfopcod) values (2, 2, 100, 1000, 1,"
            " 5102), (2, 3, 100, 1000, 2, 5102);"
            "insert into loc (loccod, locdes) values (1, 'CENTRO') on conflict do nothing;"
            "insert into cliend (cliendcod, cliendseq, cliendcliparcod, cliendtipo, cliendrua, cliendbai, cliendmuncod,"
            " cliendloccod, cliendinstituicao, cliendinvestidor) values (1, 1, 50, 'E', 'RUA', 'BAIRRO', 5300108, 1,"
            " 'ESCOLA 50% MAIS', 'FUNDO A'), (2, 1, 51, 'E', 'RUA', 'BAIRRO', 5208707, 1, 'ESCOLA 500', 'FUNDO_B');"
            "update nf set nfcadhorario = nfcadhorario + (nfcod || ' seconds')::interval");
    }
    // The numbers found, in the statement's order.
    QString buscar(const TFiltroConsultaNF& f)
    {
        QVariantList p;
        // SQLConsultaNF both returns the text and fills p with the values to bind, so p must be
        // the same list that Open receives afterwards. A value it rejects is thrown here, before
        // anything is opened.
        TQuery q(SQLConsultaNF(f, p));
        q.Open(p);
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q[u"nfnum"].AsString();
        // An empty result gives an empty string, which is what the rows expecting "" compare with.
        return r.join(u',');
    }
    // Base filter of the table: company 1 with today as both ends of the period. The other fields
    // keep the defaults of TFiltroConsultaNF, so the "untouched" row also checks those defaults.
    TFiltroConsultaNF hoje()
    {
        TFiltroConsultaNF f;
        f.Empresas = {1};
        f.De = f.Ate = QDate::currentDate();
        return f;
    }
};

TEST_F(ConsultaNFTest, FiltersBindWhatIsTyped)
{
    struct Caso {
        const char* nome;
        // Changes only the fields the row is about, on a filter freshly made by hoje().
        std::function<void(TFiltroConsultaNF&)> ajuste;
        const char* numeros; // or the message
    };
    // Invoice 8 appears in no expected list, not even in the row for status G, which its operation
    // 502 has, so something other than that status keeps it out. The rows with '%' and '_' tell a
    // literal from a wildcard: as a wildcard, "50%" would also match 'ESCOLA 500' and bring
    // invoice 3, and "O_" would match the "O " of 'FUNDO A' and bring 1 and 2. In "99,5" the comma
    // is the decimal mark: 150 passes and 99 does not.
    const Caso casos[] = {
        {"untouched: company's outgoing valid invoices of today, by launch", [](TFiltroConsultaNF&) {}, "1,2,3"},
        {"descending", [](TFiltroConsultaNF& f) { f.Crescente = false; }, "3,2,1"},
        {"cancelled", [](TFiltroConsultaNF& f) { f.Mostrar = 1; }, "5"},
        {"both natures", [](TFiltroConsultaNF& f) { f.Natureza = 2; }, "1,2,3,4"},
        {"two companies", [](TFiltroConsultaNF& f) { f.Empresas = {1, 2}; }, "1,2,3,6"},
        {"any date", [](TFiltroConsultaNF& f) { f.QualquerData = true; }, "7,1,2,3"},
        {"series with a quote", [](TFiltroConsultaNF& f) { f.Serie = QStringLiteral("X'Y"); }, "3"},
        {"series that would end the text", [](TFiltroConsultaNF& f) { f.Serie = QStringLiteral("1' or '1'='1"); }, ""},
        {"numbers", [](TFiltroConsultaNF& f) { f.Numero = QStringLiteral("1,3"); }, "1,3"},
        {"product of two items: once", [](TFiltroConsultaNF& f) { f.Produto = QStringLiteral("100"); }, "2"},
        {"product and packaging of one item", [](TFiltroConsultaNF& f) {
             // Invoice 2 has product 100 in packaging 1000 and product 101 in packaging 1010. Both
             // conditions must hold for the same item, so nothing is found; testing them on
             // separate items would return invoice 2.
             f.Produto = QStringLiteral("100");
             f.Embalagem = QStringLiteral("1010");
         }, ""},
        {"institution with a literal %", [](TFiltroConsultaNF& f) { f.Instituicao = QStringLiteral("50%"); }, "1,2"},
        {"institution \"Todos\"", [](TFiltroConsultaNF& f) { f.Instituicao = QStringLiteral("Todos"); }, "1,2,3"},
        {"investor with a literal _", [](TFiltroConsultaNF& f) { f.Investidor = QStringLiteral("O_"); }, "3"},
        {"value between, first empty", [](TFiltroConsultaNF& f) {
             // The range becomes 0 to 99 with the end included: 50 and 99 pass, 150 does not.
             f.ModoValor = 2;
             f.Valor2 = QStringLiteral("99");
         }, "1,3"},
        {"value at least", [](TFiltroConsultaNF& f) { f.Valor1 = QStringLiteral("99,5"); }, "2"},
        {"numbers between, first empty", [](TFiltroConsultaNF& f) {
             // Same rule for numbers: 0 to 2 keeps invoices 1 and 2.
             f.ModoNumero = 2;
             f.Numero2 = QStringLiteral("2");
         }, "1,2"},
        {"numbers below", [](TFiltroConsultaNF& f) {
             // The limit itself is left out, so invoice 3 is not listed.
             f.ModoNumero = 1;
             f.Numero1 = QStringLiteral("3");
         }, "1,2"},
        {"state equal", [](TFiltroConsultaNF& f) {
             // Invoice 3 is the only one of the day's three whose client is 51, and the state is
             // found through that client's address.
             f.ModoUF = 1;
             f.UF = QStringLiteral("GO");
         }, "3"},
        {"state different, with a quote", [](TFiltroConsultaNF& f) {
             // No address has the state "G'O", so all three invoices differ from it. The quote
             // must reach the database as part of the value, or the statement would fail.
             f.ModoUF = 2;
             f.UF = QStringLiteral("G'O");
         }, "1,2,3"},
        {"operation status G only", [](TFiltroConsultaNF& f) { f.StatusOperacao = 4; }, ""},
        {"a number with letters", [](TFiltroConsultaNF& f) { f.Numero = QStringLiteral("1a"); },
         "Valor inválido em \"Número\": 1a"},
    };
    for (const Caso& c : casos) {
        TFiltroConsultaNF f = hoje();
        c.ajuste(f);
        QString obtido;
        try {
            // A rejected value ends in an exception whose message takes the place of the numbers,
            // so one comparison serves both kinds of row. An unexpected database error shows up
            // the same way, as a mismatch under the row's name.
            obtido = buscar(f);
        } catch (const std::exception& e) {
            obtido = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(obtido, QString::fromUtf8(c.numeros)) << c.nome;
    }
}

// The screen over invoices of both invoicing paths.
class FormConsultaNFTest : public CargaTeste {
protected:
    void TearDown() override
    {
        // The form goes before the base tears down, so its open queries do not outlive the
        // fixture. QPointer turns null if the form has already been destroyed, and deleting null
        // does nothing.
        delete f.data();
        CargaTeste::TearDown();
    }
    // click() runs the connected handlers before it returns, so answers to the dialogs a button
    // opens have to be queued before this call. On a disabled button it does nothing.
    void clicar(const char* botao) { Achar<QAbstractButton>(f, botao)->click(); }
    QPointer<TFormConsultaNF> f;
};

TEST_F(FormConsultaNFTest, BothPathsShowTheirTotalsAndTheReportsGetTheFilters)
{
    TDadosFaturamento d;
    d.Transportadora = 70;
    d.Veiculo = 1;
    d.Motorista = 60;
    // Order 20 is invoiced here and order 21 by the database function below. Both are asserted,
    // not just expected, because the counts and totals further down need the two invoices.
    ASSERT_TRUE(FaturarCarga(0, 1, {20}, d, QString(), false)); // the workstation's path
    const pg::Result r = db().exec("select * from f_realizar_faturamento(2, 1, 21, 0, now()::timestamp, "
                                   "now()::timestamp, 0, 0, 0) limit 1"); // the database's
    ASSERT_GT(r.text(0, 0).toInt(), 0) << r.text(0, 3).toStdString();
    // Only the invoice of order 21 gets an observation, so the memo shows whether the screen
    // follows the cursor. The address with an investor is inserted before the form is created, as
    // the investor list is checked right after it is shown.
    sql("update nf set nfobs = 'ENTREGAR CEDO' where nfpvcod = 21;"
        "insert into loc (loccod, locdes) values (1, 'CENTRO') on conflict do nothing;"
        "insert into cliend (cliendcod, cliendseq, cliendcliparcod, cliendtipo, cliendrua, cliendbai, cliendmuncod,"
        " cliendloccod, cliendinvestidor) values (1, 1, 50, 'E', 'RUA', 'BAIRRO', 4314902, 1, 'FUNDO A B')");

    f = new TFormConsultaNF;
    MostrarAtiva(f);
    EXPECT_EQ(Achar(f, "EditEmp")->text(), QStringLiteral("1"));
    EXPECT_EQ(Achar<QComboBox>(f, "cbInvestidor")->count(), 2);
    clicar("tbSelecionar");
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    EXPECT_EQ(f->QueryNF.RecordCount(), 2);
    EXPECT_EQ(f->StatusBar1->TextoPainel(2),
              QStringLiteral("Numero de Notas: 2   Valor Venda (Produtos): 101,90   Valor Total: 101,90"));
    // The same total read straight from the table, so the status bar is checked against the stored
    // values and not only against a fixed text: 101.9000 there, 101,90 on screen.
    EXPECT_EQ(linhas("select sum(nfvl) from nf"), QStringLiteral("101.9000"));

    // The invoice under the cursor: items, installments, history and observation.
    ASSERT_TRUE(f->QueryNF.Locate(QStringLiteral("nfpvcod"), 21));
    EXPECT_EQ(f->QueryNFI.RecordCount(), 2);
    EXPECT_EQ(f->QnEf.RecordCount(), 1);
    EXPECT_EQ(f->QueryHistorico.RecordCount(), 1);
    EXPECT_EQ(f->QueryHistorico[u"nfsnfsta"].AsString(), QStringLiteral("FT"));
    EXPECT_EQ(f->Memo1->toPlainText(), QStringLiteral("ENTREGAR CEDO"));
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBGrid2[0,0]", "1"}, {"DBGrid3[0,1]", "100"}, {"PanelTitulo", "CONSULTAR NOTA FISCAL [v25.01.31.01]"}}});

    // "Lotes" follows the item under the cursor: the batches of its product.
    sql("insert into nfilote (nfilotenfcod, nfiloteprocod, nfilotelotecod, nfiloteqtde) select nfcod, 100, 5, 3 from nf"
        " where nfpvcod = 21");
    // The batch was inserted after the invoice had been loaded, so the scroll handler is called by
    // hand to read the details again. Without it the item's batches could still be those read
    // earlier.
    f->QueryNFAfterScroll();
    ASSERT_TRUE(f->QueryNFI.Locate(QStringLiteral("nfiprocod"), 100));
    EXPECT_GT(f->QueryNFILote.RecordCount(), 0);
    // The batch inserted above is of product 100 only, so moving to product 101 has to empty the
    // list.
    ASSERT_TRUE(f->QueryNFI.Locate(QStringLiteral("nfiprocod"), 101));
    EXPECT_EQ(f->QueryNFILote.RecordCount(), 0);

    // A click on a result column's title searches that column.
    auto* notas = Achar<TDBGrid>(f, "DBGrid2");
    // The answer is queued first because the title click asks for the text while its handler runs.
    // The cursor was on order 21, so reaching 20 proves that the search moved it; this is also the
    // invoice that "&Salvar como" reuses next.
    respostas.ResponderTexto(QStringLiteral("20"));
    notas->OnTitleClick(*notas, *notas->ColumnByFieldName(QStringLiteral("nfpvcod")));
    EXPECT_EQ(f->QueryNF[u"nfpvcod"].AsInteger(), 20);

    // "&Salvar como": the invoice's order again, as a new one.
    const QString pedidos = valor("select count(*) from pv");
    // Two answers in the order of the dialogs: yes to the question, then OK to the message that
    // gives the new order.
    respostas.Responder(mrYes).Responder(mrOk);
    clicar("ToolButton3");
    EXPECT_TRUE(respostas.TextosMensagens().value(0).startsWith(QStringLiteral("Deseja reaproveitar a nota fiscal: ")));
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral(" - Novo pedido: ")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(valor("select count(*) from pv").toInt(), pedidos.toInt() + 1);
    respostas.Limpar();

    // The reports: the filters as the viewer's arguments, a text with blanks one argument.
    TProgramaExternoDuplo viewer;
    clicar("bbImprimirNF");
    QStringList a = viewer.Argumentos();
    // Guards the direct access to a[3]. The report's path is at index 3 and its own parameters
    // begin at index 6.
    ASSERT_GT(a.size(), 6) << a.join(u'|').toStdString();
    EXPECT_TRUE(a[3].endsWith(QStringLiteral("/relatorios/tv_consulta_nf")));
    EXPECT_EQ(a.mid(6, 3), (QStringList{"P_USU=2", "P_EMP=1", "P_DTQD=N"}));
    // With no operation type chosen, P_TOPNFA is S and the list holds just '0'. Once VE is typed,
    // the second report gets P_TOPNFA=N and '0','VE'.
    EXPECT_TRUE(a.contains(QStringLiteral("P_TOPNFA=S")));
    EXPECT_TRUE(a.contains(QStringLiteral("P_TOPNF='0'")));
    EXPECT_TRUE(a.contains(QStringLiteral("P_INVESTIDOR=Todos")));
    EXPECT_TRUE(a.contains(QStringLiteral("P_CLI=0")));

    Achar(f, "EditTipoOpnfCod")->setText(QStringLiteral("VE"));
    // The blanks of 'FUNDO A B' reach the report as underscores, FUNDO_A_B, which keeps the name
    // in a single argument.
    Achar<QComboBox>(f, "cbInvestidor")->setCurrentText(QStringLiteral("FUNDO A B"));
    clicar("bbImprimirNFItens");
    a = viewer.Argumentos();
    EXPECT_TRUE(a.value(3).endsWith(QStringLiteral("/relatorios/tv_consulta_nf_itens")));
    const QString hoje = QDate::currentDate().toString(Qt::ISODate);
    // Comparing the joined list checks names, values and order together, and also that no
    // parameter is missing or extra. A new filter in the report therefore has to be added here at
    // its exact position. arg() replaces both %1 with the same date, as the period is still today
    // only.
    EXPECT_EQ(a.mid(6).join(u'|'),
              QStringLiteral("P_USU=2|P_EMP=1|P_DTQD=N|P_TPDT=0|P_DTDE=%1|P_DTATE=%1|P_CLI=0|P_GRUPOCLI=0|P_RCA=0|"
                             "P_RCAALT=0|P_PRO=0|P_OPNF=0|P_TOPNFA=N|P_TOPNF='0','VE'|P_TC=0|P_NFSTA=0|P_NF=0|P_SERIE=0|"
                             "P_ESPECIE=0|P_CARR=0|P_AV=0|P_PLPG=0|P_UVE=0|P_CFOP=0|P_FORN=0|P_LOTE=0|P_STAOPNF=0|P_NAT=1|"
                             "P_CBUF=0|P_UF=0|P_SITREC=0|P_CBVLNF=0|P_VLININF=0|P_VLFIMNF=0|P_CBQTDENF=0|P_QTDEININF=0|"
                             "P_QTDEFIMNF=0|P_NFDEVOL=0|P_NFDEVOLSERIE=0|P_ORDEM=0|P_INVESTIDOR=FUNDO_A_B|"
                             "P_INSTITUICAO=Todos|P_TRANSP=0|P_COMBONFDEVOL=0")
                  .arg(hoje));

    // Export of an empty result is refused.
    Achar(f, "Editnfnum")->setText(QStringLiteral("999999"));
    clicar("tbSelecionar");
    respostas.Responder(mrOk);
    clicar("ToolButton5");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não há o que ser Exportado!"));
}

// The NF-e state chooses what "Mostrar" shows; a representative without the right to see others' sales has his own
// code in the representative filter, locked.
TEST_F(FormConsultaNFTest, TheNFeStateSetsMostrarAndARepresentativeSeesOnlyHisOwn)
{
    // The party, the representative and the user share code 7; that is how the screen can find the
    // representative of whoever is logged in. The rows and the login must come before the form is
    // created, because the filter is already filled when it is shown.
    sql("insert into par (parcod, pardes, parsit) values (7, 'VENDEDOR UM', 'A'); insert into rca (rcaparcod) values (7)");
    Entrar(7, QStringLiteral("vendedor"));
    f = new TFormConsultaNF;
    MostrarAtiva(f);
    EXPECT_EQ(Achar(f, "EditRcaCod")->text() + Achar(f, "EditRcaDes")->text(), QStringLiteral("7VENDEDOR UM"));
    EXPECT_TRUE(Achar(f, "EditRcaCod")->isReadOnly());
    EXPECT_FALSE(Achar<QToolButton>(f, "bbRca")->isEnabled());
    // The lock is not only visual: the filter used by the search carries the code without anything
    // being typed.
    EXPECT_EQ(f->Filtro().Representante, QStringLiteral("7"));

    // as the user picks an entry
    auto escolher = [&](const char* lista, const char* texto) {
        auto* c = Achar<QComboBox>(f, lista);
        // Changing the index from code does not emit activated, which Qt sends only for a choice
        // by the user, so it is emitted by hand on the next line.
        c->setCurrentIndex(c->findText(QString::fromUtf8(texto)));
        emit c->activated(c->currentIndex());
    };
    escolher("CBSitReceita", "Canceladas");
    EXPECT_EQ(f->Filtro().Mostrar, 1);
    escolher("CBSitReceita", "Autorizada");
    EXPECT_EQ(f->Filtro().Mostrar, 0);
    // Puts Mostrar back to 1 after "Autorizada" set it to 0, so the next check can tell that
    // choosing "Sim" for returned invoices leaves it alone.
    escolher("CBSitReceita", "Canceladas");
    escolher("ComboNfDevol", "Sim");
    EXPECT_EQ(f->Filtro().Mostrar, 1);
    EXPECT_EQ(f->Filtro().NotaDevolvida, 1);
}

// Companies, operations and operation types picked several at once in their lists: "VÁRIOS" with the codes, the
// search keeps to them and the reports get the lists. A company the user is not linked to gets no description.
TEST_F(FormConsultaNFTest, SeveralCompaniesOperationsAndTypesFromTheLists)
{
    // Each invoice left out fails a single condition of the picks made below: 3 has a type not
    // picked, 4 is of company 81, and 6 is of type VE, which is picked, but of operation 4, which
    // is not. If one filter were ignored, exactly its invoice would show up. User 2 is linked to
    // companies 1 and 80 but not to 81. The last update spaces the launches by a second per code,
    // so the order found is fixed.
    sql("insert into par (parcod, pardes, parfan, parsit) values (80, 'FILIAL NORTE', 'NORTE', 'A'),"
        " (81, 'FILIAL SUL', 'SUL', 'A');"
        "insert into emp (empparcod) values (80), (81); insert into usuemp values (2, 1), (2, 80) on conflict do nothing;"
        "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfesp, opnfnat, opnfsit) values"
        " (2, 'BONIFICACAO', 'G', 'BO', 'NF', 'S', 'A'), (3, 'REMESSA', 'G', 'RE', 'NF', 'S', 'A'),"
        " (4, 'VENDA BALCAO', 'G', 'VE', 'NF', 'S', 'A');"
        "insert into topnf (topnfcod, topnfdes) values ('VE', 'VENDA'), ('BO', 'BONIFICACAO'), ('RE', 'REMESSA')"
        " on conflict do nothing;"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfvl, nfvlpro, nfcadhorario,"
        " nfdtemi) values (1, 1, 50, 1, '1', 1, 'FT', 10, 10, now(), now()), (2, 80, 50, 2, '1', 2, 'FT', 20, 20, now(),"
        " now()), (3, 1, 50, 3, '1', 3, 'FT', 30, 30, now(), now()), (4, 81, 50, 4, '1', 1, 'FT', 40, 40, now(), now()),"
        " (5, 1, 50, 5, '1', 2, 'FT', 50, 50, now(), now()), (6, 1, 50, 6, '1', 4, 'FT', 60, 60, now(), now());"
        "insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde) select nfcod, 1, 100, 5002, 1 from nf;"
        "update nf set nfcadhorario = nfcadhorario + (nfcod || ' seconds')::interval");
    f = new TFormConsultaNF;
    MostrarAtiva(f);

    // Marks the rows whose code is among `codigos` and confirms the list.
    auto marcar = [&](QStringList codigos) {
        // The answer runs later, when the button opens the list, so the codes are captured by
        // value; a reference to marcar's parameter would be dangling by then.
        respostas.ResponderDialogo([codigos](QWidget& w) {
            auto& l = static_cast<TFormLAvanc&>(w);
            l.show();
            TQuery& q = l.Consulta();
            for (const QString& c : codigos) {
                EXPECT_TRUE(q.Locate(q.Fields(1).FieldName(), c)) << c.toStdString();
                // The double click marks the row under the cursor, so Locate has to reach the
                // right one first. Return then confirms the list with all the marks.
                l.DBGridB->OnDblClick(*l.DBGridB);
            }
            QTest::keyClick(l.DBGridB, Qt::Key_Return);
            return l.ModalResult();
        });
    };
    // The codes are sorted before comparing because the order in which the list returns them is
    // not part of what is tested.
    auto lista = [&](const char* edit) {
        QStringList c = Achar(f, edit)->text().split(u',');
        c.sort();
        return c.join(u',');
    };
    marcar({"1", "80"});
    clicar("bbEmp");
    EXPECT_EQ(Achar(f, "EditEmp")->text(), QStringLiteral("VÁRIOS"));
    EXPECT_EQ(lista("EditEmpDes"), QStringLiteral("1,80"));
    marcar({"1", "2", "3"});
    clicar("bbOpnf");
    EXPECT_EQ(Achar(f, "EditOpnfCod")->text(), QStringLiteral("VÁRIOS"));
    EXPECT_EQ(lista("EditOPNFDes"), QStringLiteral("1,2,3"));
    marcar({"VE", "BO"});
    clicar("bbTipoOpnf");
    EXPECT_EQ(Achar(f, "EditTipoOpnfCod")->text(), QStringLiteral("VÁRIOS"));
    EXPECT_EQ(lista("EditTipoOpnfDes"), QStringLiteral("BO,VE"));

    clicar("tbSelecionar");
    QStringList notas;
    for (f->QueryNF.First(); !f->QueryNF.Eof(); f->QueryNF.Next())
        notas << f->QueryNF[u"nfnum"].AsString();
    // Compared as found, without sorting, so the order by launch is checked as well.
    EXPECT_EQ(notas, (QStringList{"1", "2", "5"})) << "3: another type; 4: another company; 6: another operation";

    TProgramaExternoDuplo viewer;
    clicar("bbImprimirNF");
    const QStringList a = viewer.Argumentos();
    // The expected values come from the description fields, which hold the codes when several are
    // picked, so whatever order the list gave must reach the report unchanged.
    for (const QString& p : {QStringLiteral("P_EMP=") + Achar(f, "EditEmpDes")->text(),
                             QStringLiteral("P_OPNF=") + Achar(f, "EditOPNFDes")->text(), QStringLiteral("P_TOPNFA=N")})
        EXPECT_TRUE(a.contains(p)) << p.toStdString();
    // Types picked in the list go out quoted one by one and without the leading '0' that a typed
    // code gets. Either order is accepted.
    const QString topnf = a.filter(QStringLiteral("P_TOPNF=")).value(0);
    EXPECT_TRUE(topnf == QLatin1String("P_TOPNF='VE','BO'") || topnf == QLatin1String("P_TOPNF='BO','VE'"))
        << topnf.toStdString();

    // Only active companies linked to the user are described.
    sql("insert into par (parcod, pardes, parsit) values (82, 'FILIAL INATIVA', 'I');"
        "insert into emp (empparcod) values (82); insert into usuemp values (2, 82)");
    EXPECT_EQ(Lookups::EmpresaUsuario.Descricao(80), QStringLiteral("FILIAL NORTE"));
    EXPECT_EQ(Lookups::EmpresaUsuario.Descricao(81), QString()) << "not linked";
    EXPECT_EQ(Lookups::EmpresaUsuario.Descricao(82), QString()) << "inactive";
}

} // namespace
