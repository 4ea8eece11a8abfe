// The invoice forms drawn as reports (layouts 39, 41, 42) by the texts they draw: their edge cases as one table, and
// through the form dispatcher the printed marks (one "IM" row per invoice with its reason; none after an output that
// was not produced).
#include "tests/invoicing/FaturamentoTeste.h"

#include "framework/data/Sessao.h"
#include "printing/forms/FormulariosRelatorio.h"
#include "printing/forms/ImpressaoFormulario.h"
#include "reports/UnDMImpressao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Prints invoices that each test makes for itself and compares the texts the forms drew with the
// expected ones. An order is saved and invoiced, then its dates are fixed, and only after that can
// its key be looked up and printed. The first two tests call the report routine directly and read
// back the texts of its last run; the third goes through the dispatcher and reads invoice status
// and history from the database. The preview callback and the dispatcher's report routine outlive
// a single test, so they are set up and taken down around each one.
class FormulariosRelatorioTest : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        // The base goes first: the statements below change products and a client that must already
        // exist.
        FaturamentoTeste::SetUp();
        // Takes the place of a viewer window: the preview only leaves the path of its PDF in
        // m_pdf, which the tests then look for on disk.
        DMImpressao().Visualizador = [this](const QString& pdf) { m_pdf = pdf; };
        // Products 300 to 340 on sub-segment 1 of segment 1; client 50's delivery block; payment terms; plans of four
        // and five installments.
        sql("insert into seg (segcod, segdes) values (1, 'MERCEARIA') on conflict do nothing;"
            "insert into sseg (ssegcod, ssegdes) values (1, 'FARDO 10'), (2, 'CAIXA 12') on conflict do nothing;"
            "update pro set prossegcod = 1, prosegcod = 1;"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, proref, prossegcod, prosegcod) select"
            " 300 + g, 'PRODUTO ' || (300 + g), 1, 1, '10063021', 'R' || g, 1, 1 from generate_series(0, 40) g;"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uveestprocod, uvessegcod,"
            " uveestempparcod, uvepesobruto, uvepesoliq, uvevolume) select (300 + g) * 10, 300 + g, 'V', 'FARDO',"
            " 'FD', 1, 300 + g, 1, 1, 1, 1, 1 from generate_series(0, 40) g;"
            "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, estqtdepend,"
            " estqtdediverg, estgtcode, estgtcodi, estcustoreal) select 1, 300 + g, 500, 500, 0, 0, 0, 0, 10, 11, 1"
            " from generate_series(0, 40) g;"
            "update par set parcnpjcpf = '11222333000181', parierg = '0712345600155', parfan = 'CENTRAL' where"
            " parcod = 50;"
            "update cli set cliruaent = 'RUA DAS FLORES', clibaient = 'CENTRO', clicepent = '70000000', clifoneent ="
            " '6133330000' where cliparcod = 50;"
            "insert into pp (ppcod, ppdes) values (3, 'PRAZO 30') on conflict do nothing;"
            "insert into plpg (plpgcod, plpgdes, plpgnumparc, plpgdisp, plpgcondicao) values (4, '4X', 4, 'S',"
            " '30;60;90;120'), (5, '5X', 5, 'S', '30;60;90;120;150');"
            "insert into par (parcod, pardes, parcnpjcpf, parmuncod, parsit) values (60, 'AVALISTA SILVA',"
            " '12345678901', 5300108, 'A')");
    }
    void TearDown() override
    {
        // The callback holds this fixture's address. Left in place, a print in a later test would
        // write to an object that is gone.
        DMImpressao().Visualizador = {};
        // Removes the routine the dispatcher test installed, the last of which reports failure for
        // whatever it is asked to print; a later test would inherit it.
        DefinirRelatorioNotas({});
        FaturamentoTeste::TearDown();
    }
    // An invoiced order of client 50 with `itens` lines of products 300 on (2 of each at 3,50), its dates fixed.
    void nota(int pedido, int itens, int plano = 1)
    {
        QList<TLinha> linhas;
        // The fixture adds products 300 to 340, so it provides for at most 41 lines: with `itens`
        // 41 the last one is product 340.
        for (int i = 0; i < itens; ++i)
            linhas.append({300 + i, "2", "3.50"});
        // The parameter `pedido` hides the base's method of that name, hence the qualified call.
        FaturamentoTeste::pedido(pedido, 50, linhas, plano, 2);
        faturar(pedido);
        fixar(pedido);
    }
    // Needs an invoice already made for the order: both updates find their rows through nf and
    // change nothing when there is none.
    void fixar(int pedido)
    {
        // The due dates move first, by their distance from the old issue date: an installment due
        // 30 days after issue becomes 2026-03-02 + 30 = 2026-04-01. With the two updates swapped,
        // the distance would be measured from the new issue date and the printed dates would
        // depend on the day of the run.
        sql(QStringLiteral("update cprpg set cprpgdvenc = date '2026-03-02' + (cprpgdvenc - nfdemi::date) from cpr "
                           "join nf on nfcod = cprnfcod where cprpgcprcod = cprcod and nfpvcod = %1;"
                           "update nf set nfdemi = '2026-03-02', nfppcod = 3, nfpesob = 12.5 where nfpvcod = %1")
                .arg(pedido)
                .toUtf8()
                .constData());
    }
    TChaveNota chave(int pedido)
    {
        // The four key fields travel as one comma-separated text, in the order the key's
        // initializer takes them. Missing fields read as 0 or an empty text through value(), so a
        // wrong order number shows up as a key matching no invoice rather than as an index out of
        // range.
        const QStringList c = valor(QStringLiteral("select nfempparcod || ',' || nfparcod || ',' || nfnum || ',' || "
                                                   "nfserie from nf where nfpvcod = %1")
                                        .arg(pedido))
                                  .split(u',');
        return {c.value(0).toInt(), c.value(1).toInt(), c.value(2).toInt(), c.value(3)};
    }
    QList<TChaveNota> chaves(std::initializer_list<int> pedidos)
    {
        QList<TChaveNota> c;
        for (int p : pedidos)
            c << chave(p);
        return c;
    }
    // The texts drawn on `pagina` (0: every page).
    static QStringList textos(int pagina = 0)
    {
        QStringList t;
        // The list belongs to the latest run of the report routine, so it has to be read before
        // the next form is printed.
        for (const TTextoMapa& x : TextosNotasRelatorio())
            if (pagina == 0 || x.Pagina == pagina)
                t << x.Texto;
        return t;
    }
    static int paginas()
    {
        // The last text's page stands for the page count, which holds as long as texts are listed
        // in page order. The test for an empty list is needed because last() may not be called on
        // one.
        return TextosNotasRelatorio().isEmpty() ? 0 : TextosNotasRelatorio().last().Pagina;
    }
    static int contar(const QStringList& t, const QString& inicio)
    {
        int n = 0;
        // Adds 1 for a text that begins with `inicio`; a match further inside a text does not
        // count.
        for (const QString& s : t)
            n += s.startsWith(inicio);
        return n;
    }
    QString m_pdf;
};

// The forms' edge cases, one row each on invoices made for it.
TEST_F(FormulariosRelatorioTest, TheFormsByTheTextsTheyDraw)
{
    nota(2291, 41);
    nota(2292, 3, 4);
    nota(2293, 2, 2);
    // Gives the two installments values of different width: 1.000,00 takes eight characters and
    // 123,45 six, which decides whether the bar after the value still fits.
    sql("update cprpg set cprpgv = 1000 from cpr join nf on nfcod = cprnfcod where cprpgcprcod = cprcod and"
        " nfpvcod = 2293 and cprpgcod = 1;"
        "update cprpg set cprpgv = 123.45 from cpr join nf on nfcod = cprnfcod where cprpgcprcod = cprcod and"
        " nfpvcod = 2293 and cprpgcod = 2");
    // Two identical lines of one product, quantity and value in one order.
    FaturamentoTeste::pedido(2294, 50, {{300, "2", "3.50"}, {300, "2", "3.50"}}, 1, 2);
    // Invoicing must come before fixar, which works on the invoice and its installments.
    faturar(2294);
    fixar(2294);
    nota(2295, 1);
    nota(2296, 1);
    // Written after the invoicing, each on one order only, so that the other order shows the form
    // without a guarantor or an observation.
    sql("update pv set pvavalparcod = 60 where pvcod = 2296;"
        "update pv set pvobs = 'ENTREGAR PELA MANHA' where pvcod = 2295");
    const QString n2293 = valor("select nfnum from nf where nfpvcod = 2293");

    const struct {
        const char* caso;
        int layout;
        std::initializer_list<int> pedidos;
        // Run after the row's form is printed. An ASSERT that fails in here leaves only this
        // function, so the remaining rows are still checked.
        std::function<void()> conferir;
    } casos[] = {
        {"41 items in the standard form: 40 on the first page, two rules, the header again, item 41", 39, {2291},
         [&] {
             EXPECT_EQ(contar(textos(1), QStringLiteral("PRODUTO ")), 40);
             const QStringList p2 = textos(2);
             ASSERT_FALSE(p2.isEmpty());
             EXPECT_TRUE(p2.first().startsWith(QStringLiteral("PEDIDO: 0002291"))) << p2.first().toStdString();
             // A pattern given to indexOf on a string list must match the whole text, so the
             // trailing " *" lets the padded description through. An index above 0 puts item 41
             // (300 + 40) after the repeated header.
             EXPECT_EQ(p2.indexOf(QRegularExpression(QStringLiteral("PRODUTO 340 *"))) > 0, true);
             // Both copies, each counting the invoice's 41 items.
             EXPECT_EQ(contar(textos(), QStringLiteral("QTDE DE ITENS: 0041")), 2);
         }},
        {"four installments: one line of four cells, then an empty line and the rule", 41, {2292},
         [&] {
             const QStringList t = textos();
             // Matches only a single text holding both the first and the fourth installment; four
             // separate lines would give -1.
             const qsizetype i = t.indexOf(QRegularExpression(QStringLiteral("\\d+-1 .*\\d+-4 .*")));
             ASSERT_GE(i, 0) << t.join(u'\n').toStdString();
             EXPECT_EQ(t[i].size(), 4 * 28 + 3);
             EXPECT_EQ(t[i + 1], QString()) << "the empty line after a full one";
             EXPECT_TRUE(t[i + 2].startsWith(QStringLiteral("QTD"))) << "the rule, then the headings";
         }},
        {"1.000,00 loses its bar, 123,45 keeps it", 42, {2293},
         [&] {
             const QStringList t = textos();
             const qsizetype i = t.indexOf(QRegularExpression(QStringLiteral("\\d+-1 .*")));
             ASSERT_GE(i, 0);
             // The date is the fixed issue date plus 30 days, and "3-2" is already the start of
             // the second installment's cell, with no bar before it.
             EXPECT_TRUE(t[i].contains(QStringLiteral("01/04/2026 1.000,00 3-2"))) << t[i].toStdString();
             EXPECT_FALSE(t[i].contains(QStringLiteral("1.000,00 |")));
             EXPECT_TRUE(t[i].endsWith(QStringLiteral("123,45 |"))) << t[i].toStdString();
             // contains() on the list wants a text equal to the whole string; the joined texts
             // also find the number inside a longer text or split over neighbouring ones.
             EXPECT_TRUE(t.contains(QStringLiteral("CONTROLE: ") + n2293.rightJustified(6, u'0')) ||
                         t.join(QString()).contains(QStringLiteral("CONTROLE: ") + n2293.rightJustified(6, u'0')));
         }},
        {"identical rows print once in the standard form", 39, {2294},
         [&] { EXPECT_EQ(contar(textos(), QStringLiteral("PRODUTO 300")), 2) << "once in each copy"; }},
        {"identical rows print once in form 41", 41, {2294},
         [&] { EXPECT_EQ(contar(textos(), QStringLiteral("PRODUTO 300")), 1); }},
        {"identical rows print twice in form 42, its description composed", 42, {2294},
         [&] { EXPECT_EQ(contar(textos(), QStringLiteral("MERCEARIA MARCA FARDO 10")), 2) << textos().join(u'\n').toStdString(); }},
        {"three invoices under 39: each in its two copies, each from a new page", 39, {2295, 2296, 2292},
         [&] {
             EXPECT_EQ(paginas(), 3);
             for (int pagina = 1; pagina <= 3; ++pagina)
                 EXPECT_EQ(contar(textos(pagina), QStringLiteral("PEDIDO: ")), 2) << pagina;
             EXPECT_EQ(contar(textos(1), QStringLiteral("ENTREGAR PELA MANHA")), 2) << "the observation in both";
         }},
        {"three invoices under 41: one copy each, each on its page", 41, {2295, 2296, 2292},
         [&] {
             EXPECT_EQ(paginas(), 3);
             for (int pagina = 1; pagina <= 3; ++pagina)
                 EXPECT_EQ(contar(textos(pagina), QStringLiteral("PEDIDO: ")), 1) << pagina;
         }},
        {"a guarantor's line only where the order has one", 41, {2295, 2296},
         [&] {
             EXPECT_EQ(contar(textos(1), QStringLiteral("Avalista: ")), 0);
             // Pages follow the order of the keys, so 2296, second in the list, is on page 2.
             EXPECT_EQ(contar(textos(2), QStringLiteral("Avalista: AVALISTA SILVA - 12345678901  codigo: 60")), 1);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Without this, a row whose preview never came would pass on the file of the row before
        // it.
        m_pdf.clear();
        const QList<TChaveNota> notas = [&] {
            QList<TChaveNota> n;
            for (int p : c.pedidos)
                n << chave(p);
            return n;
        }();
        EXPECT_TRUE(ImprimirNotasRelatorio(c.layout, notas, QStringLiteral("LPT1")));
        EXPECT_TRUE(QFile::exists(m_pdf)) << "the preview shown";
        c.conferir();
    }
    // The forms only read: no status moved, no history written.
    EXPECT_EQ(valor("select count(*) from nfs where nfsnfsta = 'IM'"), QStringLiteral("0"));
}

// A quantity 0 (a complement invoice) prints its unit price as 0,00 instead of stopping the run; the supply line only
// with conf_usa_abastecimento 'S'.
TEST_F(FormulariosRelatorioTest, AComplementInvoiceAndTheSupplyLine)
{
    nota(2297, 2);
    // Only product 300's line drops to 0; product 301 keeps its 2, so the run has to go on past
    // the zero line.
    sql("update nfi set nfiqtde = 0 from nf where nfpvcod = 2297 and nfinfnum = nfnum and nfinfserie = nfserie and"
        " nfiprocod = 300");
    for (const char* abastecimento : {"N", "S"}) {
        SCOPED_TRACE(abastecimento);
        sql(QStringLiteral("update conf set conf_usa_abastecimento = '%1'").arg(QLatin1String(abastecimento))
                .toUtf8()
                .constData());
        ASSERT_TRUE(ImprimirNotasRelatorio(39, {chave(2297)}, QStringLiteral("LPT1")));
        const QList<TTextoMapa>& t = TextosNotasRelatorio();
        bool zero = false;
        // An item's texts follow one another: quantity, description and, five places after the
        // quantity, the unit price. The bound i + 5 keeps that last access inside the list. `zero`
        // is set again at each match, so the last copy's line decides.
        for (qsizetype i = 0; i + 5 < t.size(); ++i)
            if (t[i].Texto.startsWith(QStringLiteral("0    ")) && t[i + 1].Texto.startsWith(QStringLiteral("PRODUTO 300")))
                zero = t[i + 5].Texto == QStringLiteral("      0,00") && t[i + 5].X == 5.8;
        EXPECT_TRUE(zero);
        // The line is expected twice because form 39 draws two copies of the invoice.
        EXPECT_EQ(contar(textos(), QStringLiteral("RESP. ABAST.: CLIENTE ")), *abastecimento == 'S' ? 2 : 0);
    }
}

// Through the dispatcher with the drawn forms: 41 marks each of three invoices once, a reprint's reason on its row
// and the status kept; 39 marks nothing; an output that was not produced marks nothing.
TEST_F(FormulariosRelatorioTest, TheDispatchersMarksAfterTheDrawnForms)
{
    nota(2298, 1);
    nota(2299, 2);
    FaturamentoTeste::pedido(22910, 50, {{302, "1", "3.50"}}, 1, 2);
    faturar(22910);
    fixar(22910);
    // One entry per invoice: order, status, number of "IM" rows, their reasons, as in
    // "2298:IM:1:". The coalesce matters because string_agg over no rows is null, and a null would
    // swallow the whole entry.
    const auto marcas = [this] {
        return linhas("select nfpvcod || ':' || nfsta || ':' || (select count(*) || ':' || coalesce(string_agg(nfsobs, "
                      "','), '') from nfs where nfsnfnum = nfnum and nfsnfserie = nfserie and nfsnfparcod = nfparcod and "
                      "nfsnfsta = 'IM') from nf where nfpvcod in (2298, 2299, 22910) order by nfpvcod");
    };
    // The status is read after invoicing instead of being written as a literal; it serves both to
    // reset the invoices and to build the expected texts.
    const QString inicial = valor("select nfsta from nf where nfpvcod = 2298");
    const auto imprimir = [](int layout, const QString& observacao) {
        TSelecaoNotasFormulario s;
        s.Empresa = 1;
        s.Pedidos = {2298, 2299, 22910};
        TOpcoesImpressaoFormulario o;
        o.Impressora = QStringLiteral("LPT1");
        o.Observacao = observacao;
        o.Interativo = false;
        ImprimirNotasFormulario(s, o);
    };
    const auto reiniciar = [&] {
        // Clears history and status for all invoices, because the first row leaves them in "IM"
        // and the later rows expect the initial status and their own history rows only.
        sql(QStringLiteral("delete from nfs; update nf set nfsta = '%1'").arg(inicial).toUtf8().constData());
    };
    const struct {
        const char* caso;
        int layout;
        const char* observacao;
        std::function<void()> preparo;
        QString marcas;
    } casos[] = {
        {"a first print: IM, one row each", 41, "", [] { DefinirRelatorioNotas(&ImprimirNotasRelatorio); },
         "2298:IM:1:;2299:IM:1:;22910:IM:1:"},
        {"a reprint: its reason on one row each, the status kept", 42, "PAPEL ENROSCOU",
         [] { DefinirRelatorioNotas(&ImprimirNotasRelatorio); },
         QStringLiteral("2298:%1:1:PAPEL ENROSCOU;2299:%1:1:PAPEL ENROSCOU;22910:%1:1:PAPEL ENROSCOU").arg(inicial)},
        {"39 marks nothing", 39, "", [] { DefinirRelatorioNotas(&ImprimirNotasRelatorio); },
         QStringLiteral("2298:%1:0:;2299:%1:0:;22910:%1:0:").arg(inicial)},
        {"a routine whose output was cancelled", 42, "",
         [] { DefinirRelatorioNotas([](int, const QList<TChaveNota>&, const QString&) { return false; }); },
         QStringLiteral("2298:%1:0:;2299:%1:0:;22910:%1:0:").arg(inicial)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        reiniciar();
        // The form is chosen by this setting, since neither the selection nor the options passed
        // to the dispatcher carry a layout; it must be stored before the run.
        sql(QStringLiteral("update eol set eollaycod = %1").arg(c.layout).toUtf8().constData());
        // A new object for each row, so the messages checked at the end are those of this run
        // alone.
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        // Installs the routine the dispatcher will call. The last row's stub returns false without
        // drawing, and the expected marks are then 0 for each invoice with the status unchanged.
        c.preparo();
        imprimir(c.layout, QString::fromLatin1(c.observacao));
        EXPECT_EQ(marcas(), c.marcas) << m_pdf.toStdString();
        EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join(u'\n').toStdString();
    }
}

} // namespace
