// The sales order consultation: its selection as a table of filters over a few orders (a quote, '%' and '_' typed
// searched for as they stand, a stray comma refused, no status checked listing nothing); an order without items never
// listed; one with two invoices listed on both rows and counted once; and the screen: the detail tabs of the order
// under the cursor, the row colours, the locked representative and the reports' parameters as the viewer gets them.
#include "framework/data/DataSet.h"
#include "sales/consultation/ConsultaPV.h"
#include "sales/consultation/UnConsultaPV.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Loads a handful of orders into the database and checks what a filter over them lists, at two
// levels. The first fixture hands a filter structure to the function that builds the statement,
// runs the text with the values that came with it, and reduces the rows to a string of order
// codes. The fixture derived from it drives the real form by its component names and reads the
// form's data sets, which follow the cursor of the order list. Both rest on the same seeded rows,
// so a change to one order moves the expected results of many cases.
class ConsultaPVTest : public CadastroTest {
protected:
    // Rows that others refer to go in first: people before companies, representatives and clients,
    // products before packagings, orders before items and invoices. The closing update on the
    // order times adds the order code in seconds, because now() would give today's orders one and
    // the same instant; with it order 10 precedes 11, and so on up to 15, and the expected
    // sequences are fixed.
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Today's orders of company 1: 10 (AA, two invoices, an item cut, nickname with a quote and a '%'), 11 (AP,
        // an observation), 12 (AA, no items), 13 (AB blocked, the counter's), 15 (AA, representative 7); 14 is
        // yesterday's; 16 another company's.
        sql("insert into par (parcod, pardes, parfan, parsit) values (7, 'VENDEDOR SETE', 'SETE', 'A'),"
            " (30, 'CARLOS REPRESENTANTE', 'CARLOS', 'A'), (50, 'MERCADO O''BRIEN', 'OBRIEN', 'A'),"
            " (51, 'LOJA CENTRAL', 'CENTRAL', 'A'), (80, 'FILIAL', 'FILIAL', 'A');"
            "insert into emp (empparcod) values (80);"
            "insert into rca (rcaparcod) values (7), (30);"
            "insert into rota (rotacod, rotades) values (1, 'NORTE');"
            "insert into loc (loccod, locdes, locrotacod) values (1, 'CENTRO', 1) on conflict (loccod) do update set"
            " locrotacod = 1;"
            "insert into cli (cliparcod, cliloccod) values (50, 1), (51, 1);"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat, opnfsit) values"
            " (1, 'VENDA', 'G', 'VE', 'S', 'A');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '1'),"
            " (101, 'FEIJAO', 1, 1, '1');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) values (1000, 100, 'P', 'FARDO', 'UN',"
            " 10), (1010, 101, 'P', 'UNIDADE', 'UN', 1);"
            "insert into est (estempparcod, estprocod) values (1, 100), (1, 101);"
            "insert into pv (pvcod, pvempparcod, pvsta, pvcanal, pvcliparcod, pvrcaparcod, pvopnfcod, pvvltotal,"
            " pvvltotalate, pvnomecliente, pvbloq, pvcadhorario, pvobsped, pvfvcodrem) values"
            " (10, 1, 'AA', 'TL', 50, 30, 1, 100, 90, 'O''BRIEN 50%', 'N', now(), null, '77'),"
            " (11, 1, 'AP', 'TL', 51, 30, 1, 50, 50, 'LOJA 500', 'N', now(), 'ENTREGAR CEDO', null),"
            " (12, 1, 'AA', 'TL', 50, 30, 1, 70, 70, null, 'N', now(), null, null),"
            " (13, 1, 'AB', 'BL', 51, 30, 1, 30, 30, null, 'S', now(), null, null),"
            " (14, 1, 'AA', 'TL', 50, 30, 1, 20, 20, null, 'N', now() - interval '1 day', null, null),"
            " (15, 1, 'AA', 'TL', 51, 7, 1, 40, 40, null, 'N', now(), null, null),"
            " (16, 80, 'AA', 'TL', 51, 30, 1, 40, 40, null, 'N', now(), null, null);"
            "update pv set pvcadhorario = pvcadhorario + (pvcod || ' seconds')::interval;"
            "insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviuvedes, pviqtde, pviqtdeate,"
            " pviqtdeatecar, pvivltotal, pvivlven) values"
            " (10, 1, 1, 100, 1000, 'FARDO', 10, 9, 9, 90, 10), (10, 1, 2, 101, 1010, 'UNIDADE', 1, 1, 1, 0, 0),"
            " (11, 1, 1, 101, 1010, 'UNIDADE', 5, 5, 5, 50, 10), (13, 1, 1, 100, 1000, 'FARDO', 3, 3, 3, 30, 10),"
            " (14, 1, 1, 100, 1000, 'FARDO', 2, 2, 2, 20, 10), (15, 1, 1, 101, 1010, 'UNIDADE', 4, 4, 4, 40, 10),"
            " (16, 80, 1, 101, 1010, 'UNIDADE', 4, 4, 4, 40, 10);"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfpvcod) values"
            " (1, 1, 50, 501, '1', 1, 'FT', 10), (2, 1, 50, 502, '1', 1, 'FT', 10), (3, 1, 50, 503, '1', 1, 'EX', 10)");
    }
    // The baseline the cases start from: company 1, a range of one day, and seven statuses
    // checked. The statuses have to be filled in here, since an empty list makes the consultation
    // return nothing.
    TFiltroConsultaPV hoje()
    {
        TFiltroConsultaPV f;
        f.Empresa = 1;
        f.De = f.Ate = QDate::currentDate();
        f.Status = QStringList{"AP", "AB", "AA", "MP", "MT", "FT", "EX"};
        return f;
    }
    // The orders listed, one per row, in the statement's order.
    QString buscar(const TFiltroConsultaPV& f)
    {
        // The text and its values belong together: the values are bound when the query opens,
        // never pasted into the text here. A refused filter leaves this method as an exception,
        // whose message the caller compares.
        const TTrechoSQL s = SQLConsultaPV(f);
        TQuery q(s.Texto);
        q.Open(s.Valores);
        QStringList r;
        // Repeated codes are kept on purpose, since an order shown on two rows must appear as
        // "10,10". With no rows the join gives an empty string, which is what the cases listing
        // nothing expect.
        for (q.First(); !q.Eof(); q.Next())
            r << q[u"pvcod"].AsString();
        return r.join(u',');
    }
};

TEST_F(ConsultaPVTest, FiltersBindWhatIsTyped)
{
    struct Caso {
        const char* nome;
        std::function<void(TFiltroConsultaPV&)> ajuste;
        const char* pedidos; // or the message
    };
    // The untouched filter gives 10,10,11,13,15: order 10 comes twice for its FT invoices 501 and
    // 502, while its EX invoice 503 adds no third row; 12 has no items, 14 is yesterday's and 16
    // belongs to company 80. The nicknames are chosen to expose wildcards: a free '%' in "50%"
    // would also bring order 11, "LOJA 500", and a free '_' in "LOJA_" would match that same name.
    // In the last case the quotes would make the condition true for every order if the text were
    // pasted into the statement.
    const Caso casos[] = {
        {"untouched: today's orders with items, 10 once per invoice", [](TFiltroConsultaPV&) {}, "10,10,11,13,15"},
        {"descending", [](TFiltroConsultaPV& f) { f.Crescente = false; }, "15,13,11,10,10"},
        {"any date", [](TFiltroConsultaPV& f) { f.QualquerData = true; }, "14,10,10,11,13,15"},
        {"the empty date choice", [](TFiltroConsultaPV& f) { f.TipoData = 2; }, "14,10,10,11,13,15"},
        {"two codes", [](TFiltroConsultaPV& f) { f.Pedidos = QStringLiteral("11, 13"); }, "11,13"},
        {"an order without items", [](TFiltroConsultaPV& f) { f.Pedidos = QStringLiteral("12"); }, ""},
        {"a stray comma", [](TFiltroConsultaPV& f) { f.Pedidos = QStringLiteral("10,,11"); },
         "Vírgula sem código em \"Cod. Pedido\": 10,,11. Separe os códigos com uma vírgula entre cada dois."},
        {"a trailing comma", [](TFiltroConsultaPV& f) { f.Cliente = QStringLiteral("50,"); },
         "Vírgula sem código em \"Cliente\": 50,. Separe os códigos com uma vírgula entre cada dois."},
        {"a code with letters", [](TFiltroConsultaPV& f) { f.Pedidos = QStringLiteral("10 or 1=1"); },
         "Código inválido em \"Cod. Pedido\": 10 or 1=1"},
        {"nickname with a quote", [](TFiltroConsultaPV& f) { f.Apelido = QStringLiteral("O'B"); }, "10,10"},
        {"nickname with a literal %", [](TFiltroConsultaPV& f) { f.Apelido = QStringLiteral("50%"); }, "10,10"},
        {"nickname with a literal _", [](TFiltroConsultaPV& f) { f.Apelido = QStringLiteral("LOJA_"); }, ""},
        {"no status checked", [](TFiltroConsultaPV& f) { f.Status.clear(); }, ""},
        {"pending and blocked", [](TFiltroConsultaPV& f) { f.Status = QStringList{"AP", "AB"}; }, "11,13"},
        {"blocked", [](TFiltroConsultaPV& f) { f.Bloqueados = true; }, "13"},
        {"the counter", [](TFiltroConsultaPV& f) { f.Canal = 2; }, "13"},
        {"product", [](TFiltroConsultaPV& f) { f.Produto = QStringLiteral("100"); }, "10,10,13"},
        {"product and packaging of one item", [](TFiltroConsultaPV& f) {
             // Both conditions must hold on the same item. Order 10 has product 100 in packaging
             // 1000 and product 101 in packaging 1010, so testing each condition against any item
             // of the order would wrongly list it.
             f.Produto = QStringLiteral("100");
             f.Embalagem = QStringLiteral("1010");
         }, ""},
        {"with cuts", [](TFiltroConsultaPV& f) { f.Cortes = 1; }, "10,10"},
        {"value at least", [](TFiltroConsultaPV& f) { f.Valor1 = QStringLiteral("49,5"); }, "10,10,11"},
        {"value between, first empty", [](TFiltroConsultaPV& f) {
             // With the first value empty there is no lower bound, and the upper one is inclusive:
             // order 13 is worth 30 and order 15 exactly 40. Order 14, worth 20, stays out by its
             // date.
             f.ModoValor = 2;
             f.Valor2 = QStringLiteral("40");
         }, "13,15"},
        {"representative", [](TFiltroConsultaPV& f) { f.Representante = QStringLiteral("7"); }, "15"},
        {"route", [](TFiltroConsultaPV& f) { f.Rota = QStringLiteral("1"); }, "10,10,11,13,15"},
        {"operation status C", [](TFiltroConsultaPV& f) { f.StatusOperacao = 6; }, ""},
        {"operation type", [](TFiltroConsultaPV& f) { f.TipoOperacao = QStringLiteral("VE' or 'x'='x"); }, ""},
    };
    for (const Caso& c : casos) {
        // A fresh baseline for each case, so that one adjustment does not carry over into the
        // next.
        TFiltroConsultaPV f = hoje();
        c.ajuste(f);
        QString obtido;
        // The message takes the place of the list, so refusals and listings share one expected
        // column, and an unexpected error shows up as a mismatch under the case's name while the
        // remaining cases still run.
        try {
            obtido = buscar(f);
        } catch (const std::exception& e) {
            obtido = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(obtido, QString::fromUtf8(c.pedidos)) << c.nome;
    }
    // The list comes out in a fixed order of statuses, not in the order given: EX, AP, AA becomes
    // AP, AA, EX. With nothing checked it holds '0', a value no seeded order has as its status,
    // where an empty SQL list would not even parse.
    EXPECT_EQ(MontarListaStatus(QStringList{"EX", "AP", "AA"}), QStringLiteral("'AP','AA','EX'"));
    EXPECT_EQ(MontarListaStatus(QStringList()), QStringLiteral("'0'"));
}

// The screen, driven by its components.
class FormConsultaPVTest : public ConsultaPVTest {
protected:
    // The form goes before the base fixture is taken down. If it has already been destroyed the
    // pointer is null, and deleting null does nothing.
    void TearDown() override
    {
        delete f.data();
        ConsultaPVTest::TearDown();
    }
    // Not part of SetUp, because a test may first have to log in as someone else: the form fixes
    // the representative for whoever is logged in when it opens.
    void abrir()
    {
        f = new TFormConsultaPV;
        MostrarAtiva(f);
    }
    // The click runs its handler before returning, so results can be checked on the next line, but
    // the answers to any message must be queued beforehand. A disabled button ignores the click.
    void clicar(const char* botao) { Achar<QAbstractButton>(f, botao)->click(); }
    QPointer<TFormConsultaPV> f;
    ScriptedAnswers respostas;
};

// One form goes through the whole sequence, and later steps lean on what earlier ones left: the
// cursor position, the checked boxes, the last result and the messages recorded so far.
TEST_F(FormConsultaPVTest, TheSummaryCountsAnOrderOnceAndTheTabsFollowTheOrder)
{
    // Order 10: its history, a deleted item, its line's original packaging, and the sales-force transmission it
    // came in (device order 77 of representative 30) with one item of product 100 in packaging 1000.
    sql("insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsobs) values (1, 10, 2, 'AP', 'DIGITADO'),"
        " (1, 10, 2, 'AA', 'APROVADO');"
        "insert into pvix values (1, 10, 101, 1, 2, 5, 2, now());"
        "update pvi set pvi_orig_uveun = 'UN', pvi_orig_qtde = 100 where pvipvcod = 10 and pviseq = 1;"
        "insert into zarvel.ped (ped_codigo, ped_numped, ped_rcacod, ped_obsretorno, ped_vltotal) values"
        " (5, 77, 30, 'PEDIDO RECEBIDO', 100);"
        "insert into zarvel.pedi (pedi_codigo, pedi_ped_codigo, pedi_ped_rcacod, pedi_procod, pedi_qt) values"
        " (1, 5, 30, 1001000, 10)");
    abrir();
    clicar("tbSelecionar");
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    EXPECT_EQ(f->QueryPV.RecordCount(), 5) << "order 10 on the rows of its two invoices";
    // Totals add each order once: 100 + 50 + 30 + 40 = 220, and served 90 + 50 + 30 + 40 = 210.
    // Summing the five rows would count order 10 twice and give 320 and 300.
    EXPECT_EQ(f->StatusBar1->TextoPainel(2),
              QStringLiteral("Numero de Pedidos: 4    Valor Total: 220,00   Valor Total Atendido: 210,00"));
    EXPECT_EQ(f->QueryAgrupPro.RecordCount(), 2);
    ASSERT_TRUE(f->QueryAgrupPro.Locate(QStringLiteral("pviprocod"), 100));
    // Product 100 is in order 10 with 10 and in order 13 with 3, hence 13 in two orders. Letting
    // the invoices multiply the items would give 23.
    EXPECT_EQ(f->QueryAgrupPro[u"qtde"].AsFloat(), 13);
    EXPECT_EQ(f->QueryAgrupPro[u"qtde_pv"].AsInteger(), 2);

    // The order under the cursor.
    ASSERT_TRUE(f->QueryPV.Locate(QStringLiteral("pvcod"), 10));
    EXPECT_EQ(f->QueryPVI.RecordCount(), 2);
    EXPECT_EQ(f->QueryHistorico.RecordCount(), 2);
    EXPECT_EQ(f->QueryHistorico[u"pardes"].AsString(), QStringLiteral("SUPORTE TAVOREN"));
    EXPECT_EQ(f->QueryItensExcluidos.RecordCount(), 1);
    EXPECT_EQ(f->QueryItensExcluidos[u"prodes"].AsString(), QStringLiteral("FEIJAO"));
    ASSERT_TRUE(f->QueryEmbOrig.Locate(QStringLiteral("pviprocod"), 100));
    EXPECT_EQ(f->QueryEmbOrig[u"pvi_orig_qtde"].AsFloat(), 100);
    // The transmission is found by the order's device number together with its representative, 77
    // and 30; its item then hangs on the transmission's own code, 5.
    EXPECT_EQ(f->QueryFVPed.RecordCount(), 1);
    EXPECT_EQ(f->MemoRetorno->toPlainText(), QStringLiteral("PEDIDO RECEBIDO"));
    ASSERT_EQ(f->QueryFVPedi.RecordCount(), 1);
    // The transmitted item carries the single code 1001000, which the data set shows as two
    // fields, product 100 and packaging 1000.
    EXPECT_EQ(f->QueryFVPedi[u"pedi_procod"].AsInteger(), 100);
    EXPECT_EQ(f->QueryFVPedi[u"pedi_embcod"].AsInteger(), 1000);
    EXPECT_EQ(f->QueryFVPedi[u"uvedes"].AsString(), QStringLiteral("FARDO"));

    // Colours: an item served short red; an order with an observation green, a pending or blocked one red.
    ASSERT_TRUE(f->QueryPVI.Locate(QStringLiteral("pviprocod"), 100));
    // RecNo counts from 1 and the colour functions take a row counted from 0, hence the
    // subtraction.
    EXPECT_EQ(f->CorItem(f->QueryPVI.RecNo() - 1), QColor(Qt::red)) << "9 served of 10";
    ASSERT_TRUE(f->QueryPVI.Locate(QStringLiteral("pviprocod"), 101));
    EXPECT_EQ(f->CorItem(f->QueryPVI.RecNo() - 1), QColor(Qt::black));
    // Locating the order also moves the cursor, so the detail tabs change along with it. The check
    // inside is an EXPECT because a fatal ASSERT cannot be used in a function that returns a
    // value.
    auto corPedido = [&](int pedido) {
        EXPECT_TRUE(f->QueryPV.Locate(QStringLiteral("pvcod"), pedido));
        return f->CorPedido(f->QueryPV.RecNo() - 1);
    };
    EXPECT_EQ(corPedido(11), QColor(0x00, 0x80, 0x00)) << "pending, but with an observation";
    EXPECT_EQ(corPedido(13), QColor(Qt::red)) << "blocked";
    EXPECT_EQ(corPedido(15), QColor(Qt::black));
    // The cursor is on order 15 after the last colour check, and that order has no observation.
    // The next call is made just to move to order 11, its colour being ignored.
    EXPECT_EQ(f->MemoObsPv->toPlainText(), QString());
    corPedido(11);
    EXPECT_EQ(f->MemoObsPv->toPlainText(), QStringLiteral("ENTREGAR CEDO"));
    EXPECT_EQ(f->QueryFVPed.RecordCount(), 0) << "no transmission";
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBGrid2[0,0]", "10"}, {"DBGrid3[0,1]", "101"}, {"PanelBloq", "■ Bloqueados/Pendentes"}}});

    // No status checked: nothing, and a summary of zeros.
    Achar<QCheckBox>(f, "cbMarcarTodos")->click();
    EXPECT_FALSE(Achar<QCheckBox>(f, "cbStaAA")->isChecked());
    clicar("tbSelecionar");
    EXPECT_EQ(f->QueryPV.RecordCount(), 0);
    EXPECT_EQ(f->QueryAgrupPro.RecordCount(), 0);
    EXPECT_EQ(f->StatusBar1->TextoPainel(2),
              QStringLiteral("Numero de Pedidos: 0    Valor Total: 0,00   Valor Total Atendido: 0,00"));
    EXPECT_EQ(f->MontarListaStatus(), QStringLiteral("'0'"));

    // A stray comma is said and changes nothing.
    Achar<QCheckBox>(f, "cbMarcarTodos")->click();
    Achar(f, "Editpvcod")->setText(QStringLiteral("10,"));
    respostas.Responder(mrOk);
    clicar("tbSelecionar");
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Vírgula sem código em \"Cod. Pedido\"")));
    // The zero rows are those of the previous search. The statuses are checked again by now, so a
    // search that had gone ahead for order 10 would have shown two rows.
    EXPECT_EQ(f->QueryPV.RecordCount(), 0);

    // "Salvar Como": order 15 again under a new code.
    Achar(f, "Editpvcod")->setText(QStringLiteral("15"));
    clicar("tbSelecionar");
    const int pedidos = valor("select count(*) from pv").toInt();
    // Two answers in the order they are asked for: yes to the question, then OK to the notice with
    // the new code. The question is message 1 because the comma refusal above was message 0;
    // another message before it would shift the index.
    respostas.Responder(mrYes).Responder(mrOk);
    clicar("ToolButton3");
    EXPECT_TRUE(respostas.TextosMensagens().value(1).startsWith(QStringLiteral("Deseja reaproveitar o pedido: 15")));
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("Novo pedido: "))) << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(valor("select count(*) from pv").toInt(), pedidos + 1);
}

// A representative without the right to see others' sales: his own code, locked, on the screen and in the reports,
// whatever the edit is made to hold. The reports get the filters in their order.
TEST_F(FormConsultaPVTest, ALockedRepresentativeAndTheReportsParameters)
{
    // Replaces the user logged in by SetUp, and must come before the form is opened.
    Entrar(7, QStringLiteral("vendedor"));
    abrir();
    EXPECT_EQ(Achar(f, "EditRcaCod")->text() + Achar(f, "EditRcaDes")->text(), QStringLiteral("7VENDEDOR SETE"));
    EXPECT_TRUE(Achar(f, "EditRcaCod")->isReadOnly());
    EXPECT_FALSE(Achar<QToolButton>(f, "bbRca")->isEnabled());
    // Read-only stops typing, not setText, so the edit really receives 30. The search must still
    // use 7: order 15 alone is listed, whereas representative 30 would bring 10, 11 and 13.
    Achar(f, "EditRcaCod")->setText(QStringLiteral("30"));
    clicar("tbSelecionar");
    EXPECT_EQ(f->QueryPV.RecordCount(), 1);
    EXPECT_EQ(f->QueryPV[u"pvcod"].AsInteger(), 15);

    // Has to exist before the print button is clicked, so that it receives the launch and its
    // arguments.
    TProgramaExternoDuplo viewer;
    Achar<QComboBox>(f, "cbCanalAtendimento")->setCurrentIndex(2);
    Achar<QCheckBox>(f, "cbStaEX")->setChecked(false);
    Achar(f, "Editcli")->setText(QStringLiteral("51"));
    clicar("bbImprimirSintetico");
    QStringList a = viewer.Argumentos();
    // Fatal, because the positions read below would be out of range in a shorter list.
    ASSERT_GT(a.size(), 6) << a.join(u'|').toStdString();
    EXPECT_TRUE(a[3].endsWith(QStringLiteral("/relatorios/tv_consulta_pedido_sintetico")));
    EXPECT_EQ(a[4], QStringLiteral("VIS"));
    const QString hoje = QDate::currentDate().toString(Qt::ISODate);
    // The filters start at position 6, after the report's path at 3 and the output at 4, and are
    // compared in sequence. Filters left empty go as 0, the channel at index 2 goes as BL, and EX
    // is missing from the statuses since its box was cleared. Both dates come from the one
    // argument, as arg() replaces every %1.
    EXPECT_EQ(a.mid(6).join(u'|'),
              QStringLiteral("P_USU=7|P_DTQD=N|P_DTDE=%1|P_DTATE=%1|P_EMP=1|P_PVCOD=0|P_TC=0|P_CLI=51|P_GRUPOCLI=0|"
                             "P_RCA=7|P_PRO=0|P_AV=0|P_TOPNF=Todos|P_PEDCLI=0|P_PROM=0|P_OPNFCOD=0|P_CANAL=BL|P_CARR=0|"
                             "P_PVSTA='AP','AB','AA','MP','MT','FT'|P_LOC=0|P_ROTA=0|P_CLASSIF=0|P_CORTE=0")
                  .arg(hoje));

    // The grouped report: the channel by its index, no promoter; its own format choice.
    Achar<QRadioButton>(f, "rgFormatoAgrupPro_1")->setChecked(true);
    // Set before the click because the notice about the generated file arrives later, while events
    // are being processed, and needs an answer ready by then.
    respostas.AceitarAvisos();
    clicar("bbImprimirAgrupPro");
    a = viewer.Argumentos();
    EXPECT_TRUE(a.value(3).endsWith(QStringLiteral("/relatorios/tv_lista_pv_agrup_produto")));
    EXPECT_EQ(a.value(4), QStringLiteral("PDF"));
    EXPECT_TRUE(a.contains(QStringLiteral("P_CANAL=2")));
    EXPECT_FALSE(a.filter(QStringLiteral("P_PROM=")).size());
    EXPECT_TRUE(a.contains(QStringLiteral("P_RCA=7")));
    // The file's notice comes when the viewer ends: within this test, not in whichever screen runs the events next.
    EXPECT_TRUE(TProgramaExternoDuplo::Aguardar([&] {
        return respostas.TextosMensagens().filter(QStringLiteral("Arquivo gerado com sucesso")).size() == 1;
    }));
}

} // namespace
