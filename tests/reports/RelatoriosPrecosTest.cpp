// The average price reports, the client references listing, the billing goal listing and the registration
// suggestion by price book, offscreen: each screen's edge cases as one table, the printed pages read back from their
// PDF, the exports against golden files, a state typed with a quote, a price book without a payment condition refused,
// and each screen opened from the new installation's menu.
#include "framework/data/EventosConsulta.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/widgets/DBGrid.h"
#include "products/TelasProdutos.h"
#include "products/pricebooks/UnSugCad.h"
#include "reports/TelasFiltrosRelatorio.h"
#include "reports/UnDMImpressao.h"
#include "reports/sales/UnRelMetaFat.h"
#include "reports/sales/UnRelPrecMedio.h"
#include "reports/sales/UnRelRefCli.h"
#include "reports/sales/UnRelVenCpf.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/Digitacao.h"
#include "tests/support/DinheiroTela.h"
#include "tests/support/GoldenTeste.h"
#include "tests/support/MenuTeste.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/TextoPdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace tavoren::test {
namespace {

// Drives each report screen as a user would: a fixture signs in and fills a small catalogue, then
// every test adds the invoices or orders it needs, sets the filters by widget name, clicks the
// button and compares what comes out. Results are read in up to three places: the open query's
// rows, the text of the printed PDF and the exported file. Inside a loop each case first restores
// the filters listed there and then applies its own change. The statements after a loop start from
// the state its last case left. Expected figures follow from the fixture rows, so changing one
// insert moves several totals.
const QDate kInicio(2026, 11, 1), kFim(2026, 11, 30);

// Shared ground for all the screens: the rows they read, short helpers to reach widgets by name,
// and the scripted answers for dialogs. The catalogue is small on purpose, so that a doubled join
// or a missing filter changes a total.
class RelatoriosPrecosTest : public CadastroTest {
protected:
    // Products 10 and 11 differ in what the filters look at. Product 10 has two packagings, the
    // box holding 12 units and weighing 5, the sack weighing 40, and supplier 70 as its main one.
    // Product 11 has one sack of 25 and no supplier row, so a supplier filter drops it.
    void SetUp() override
    {
        CadastroTest::SetUp();
        // The variable belongs to the whole process, so it is set before signing in and removed
        // again in TearDown. Otherwise a later test would inherit the path of a temporary
        // directory that goes away with this fixture.
        qputenv("TAVOREN_HOME", QFile::encodeName(m_pasta.path()));
        Entrar(30, QStringLiteral("tavoren"));
        // Instead of opening a viewer, each print hands over its file path here. Only the latest
        // path is kept, so a test must read the PDF before it prints again.
        DMImpressao().Visualizador = [this](const QString& arquivo) { pdf = arquivo; };
        // Product 10 sells a sack (sub-segment 1) and a box of 12 (2); 11 only a sack. Client 50 lives in DF, supplier
        // 70 too.
        sql("insert into mun (muncod, mundes, munufsigla, muncodibge) values (99001, 'BRASILIA', 'DF', '5300108'),"
            " (99002, 'GOIANIA', 'GO', '5208707');"
            "update par set parmuncod = 99001 where parcod = 1;"
            "insert into par (parcod, pardes, parfan, parmuncod, parfone, parcnpjcpf, parsit) values"
            " (30, 'VENDEDOR NORTE', 'NORTE', 99001, '', '', 'A'),"
            " (50, 'MERCADO BOM PRECO', 'BOM PRECO', 99001, '6133330000', '12345678901', 'A'),"
            " (51, 'FAZENDA BOA VISTA', 'BOA VISTA', 99002, '6233331111', '11222333000181', 'A'),"
            " (70, 'FORNECEDOR RACOES', 'RACOES', 99001, '', '', 'A');"
            "insert into rca (rcaparcod) values (30);"
            "insert into forn (forparcod) values (70);"
            "insert into cli (cliparcod, clircaparcod, climuncodent) values (50, 30, 99001), (51, 30, 99002);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values"
            " (920, 'VENDA', 'S', 'A', 'VE', 'GC', 'NF'), (910, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF'),"
            " (911, 'AJUSTE', 'E', 'A', 'AJ', 'GC', 'NF');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA BOA') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'RACOES') on conflict do nothing;"
            "insert into secp (secpcod, secpdes, secpdeppcod) values (1, 'BOVINOS', 1) on conflict do nothing;"
            "insert into cat (catcod, catdes, catsecpcod) values (1, 'CORTE', 1) on conflict do nothing;"
            "insert into scat (scatcod, scatdes, scatcatcod) values (1, 'ENGORDA', 1) on conflict do nothing;"
            "insert into seg (segcod, segdes, segscatcod) values (10, 'RACAO', 1), (11, 'SAL', 1) on conflict do nothing;"
            "insert into sseg (ssegcod, ssegdes) values (1, 'SACO'), (2, 'CAIXA 12') on conflict do nothing;"
            "insert into unidade (uncod, undes) values ('SC', 'SACO'), ('CX', 'CAIXA') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prosegcod, prossegcod, prodeppcod, prounem, proncm,"
            " proref) values (10, 'RACAO', 1, 10, 1, 1, 'UN', '23099010', 'R10'), (11, 'SAL', 1, 11, 1, 1, 'UN',"
            " '25010020', 'S11');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uvecom, uvepesobruto,"
            " uveestempparcod) values (101, 10, 'P', 'SACO', 'SC', 1, 1, 'S', 40, 1), (102, 10, 'A', 'CAIXA', 'CX', 12, 2,"
            " 'S', 5, 1), (111, 11, 'P', 'SACO', 'SC', 1, 1, 'S', 25, 1);"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo) values (1, 10, 70, 'P');");
    }
    // Undoes the setup from the outside in: the viewer and the printed file first, then the
    // screens, and the base class last, once the screens have been closed.
    void TearDown() override
    {
        // The callback captures this fixture by pointer. Left in place, a print in a later test
        // would write into an object that no longer exists.
        DMImpressao().Visualizador = nullptr;
        if (!pdf.isEmpty())
            QFile::remove(pdf);
        FecharTelasDoTeste();
        qunsetenv("TAVOREN_HOME");
        CadastroTest::TearDown();
    }
    // An invoice of company 1 with its items {product, packaging, quantity, value}.
    void nota(int cod, int numero, int parceiro, int operacao, const char* status, const char* data,
              const std::vector<std::vector<double>>& itens)
    {
        // The header's value is 0, so any amount a report shows for these invoices comes from the
        // items. One date fills the launch, issue and exit columns alike. Note the order of the
        // arguments: the party goes in before the number.
        sql(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdlan,"
                           " nfdemi, nfdsai, nfvl) values (%1, 1, %2, %3, '1', %4, '%5', '%6', '%6', '%6', 0)")
                .arg(cod).arg(parceiro).arg(numero).arg(operacao).arg(QLatin1String(status), QLatin1String(data)));
        // Items carry no invoice code. They belong to their invoice by number, series, party and
        // company, so a test must not reuse a number for the same party. The sequence starts at 1
        // and is written twice, once as a number and once as text.
        int seq = 0;
        for (const auto& i : itens)
            sql(QStringLiteral("insert into nfi (nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod, nfiseq, nfiitem,"
                               " nfipprocod, nfipuvessegcod, nficfopcod, nfiqtde, nfi_qtde_bon, nfivt, nfipuvemult)"
                               " values (%1, '1', %2, 1, %3, '%3', %4, %5, 5102, %6, 0, %7, %8)")
                    .arg(numero).arg(parceiro).arg(++seq).arg(int(i[0])).arg(int(i[1])).arg(i[2]).arg(i[3])
                    .arg(int(i[1]) == 2 ? 12 : 1));
    }
    // One sale, one deleted sale, one purchase and one adjustment, all in November. The live
    // quantities of product 10 are 5 + 1 sold, 10 bought and 3 adjusted. Product 11 has a value of
    // 30 with a quantity of 0, which is the division by zero the averages must survive.
    void notas()
    {
        nota(1, 101, 50, 920, "FT", "2026-11-05", {{10, 1, 5, 100}, {10, 2, 1, 200}, {11, 1, 0, 30}});
        // Large figures on a deleted invoice: if its status were ignored, 100 units and 1000,00
        // would show up at once in every sales total.
        nota(2, 102, 50, 920, "EX", "2026-11-06", {{10, 1, 100, 1000}});
        nota(3, 201, 70, 910, "FT", "2026-11-07", {{10, 1, 10, 150}});
        nota(4, 202, 70, 911, "FT", "2026-11-08", {{10, 1, 3, 0}});
    }
    void sql(const QString& s) { db().exec(s.toUtf8().constData()); }
    void sql(const char* s) { db().exec(s); }
    // The default type is the line edit, the widget most calls want. Combos, buttons and radio
    // buttons have to be named explicitly.
    template <class T = QLineEdit> static T* achar(QWidget* f, const char* nome) { return Achar<T>(f, nome); }
    // Puts the text in without typing it: QLineEdit does not emit editingFinished for setText, so
    // anything a screen does on leaving the field does not run. A test that needs that uses
    // DigitarESair.
    static void texto(QWidget* f, const char* nome, const QString& t) { achar(f, nome)->setText(t); }
    static void item(QWidget* f, const char* nome, int i) { achar<QComboBox>(f, nome)->setCurrentIndex(i); }
    // Goes through the button's own click, so the screen's slot runs as it does for the user. Qt
    // ignores the call on a disabled button.
    static void clicar(QWidget* f, const char* nome) { achar<QAbstractButton>(f, nome)->click(); }
    // Only registers the answer to the export dialog: the second format is picked and the dialog
    // confirmed. It has to be called before the click that opens the dialog, because that click
    // does not return until the dialog has been answered.
    void exportarTexto()
    {
        respostas.ResponderDialogo([](QWidget& w) {
            w.findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item1"))->click();
            w.findChild<QPushButton*>(QStringLiteral("bbSelAb"))->click();
            return 0;
        });
    }
    // Takes a wildcard because the exported name has a variable part after the prefix. Exactly one
    // file may match. The file is deleted after reading, so a second export in the same test is
    // again the only match.
    QByteArray lerArquivo(const QString& padrao)
    {
        const QStringList a = QDir(ObterPastaDesktop()).entryList({padrao}, QDir::Files);
        // An EXPECT and not an ASSERT, since the fatal macros cannot be used in a function that
        // returns a value. With no match the failure is recorded and an empty array goes back to
        // the caller.
        EXPECT_EQ(a.size(), 1) << padrao.toStdString();
        if (a.isEmpty())
            return {};
        QFile f(QDir(ObterPastaDesktop()).filePath(a[0]));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        f.close();
        f.remove();
        return b;
    }
    static QString golden(const char* nome) { return CaminhoFonte(TAVOREN_GOLDEN) + QStringLiteral("/") + QLatin1String(nome); }
    // Flattens the query to one string: the chosen fields joined by a space, the rows by a
    // semicolon. It reads the display text, so number formats such as 150,00 are checked together
    // with the values and the row order. A query without rows gives an empty string, which the
    // cases expecting nothing rely on.
    static QString linhasGrade(TQuery& q, const std::vector<const char16_t*>& campos)
    {
        QStringList l;
        q.VisitarRegistros([&](bool) {
            QStringList c;
            for (const char16_t* campo : campos)
                c << q[campo].DisplayText();
            l << c.join(u' ');
        });
        return l.join(QStringLiteral("; "));
    }

    QTemporaryDir m_pasta;
    ScriptedAnswers respostas;
    QString pdf;
};

// A product of the retail register (its department on the product, no segment, no packaging marked for purchase),
// bought and sold in the period, is summed under its own description; a hierarchy filter keeps to the segments' tree.
TEST_F(RelatoriosPrecosTest, AveragePriceCountsAProductOutsideTheSegmentsTree)
{
    sql("insert into pro (procod, prodes, promarcascod, prodeppcod, prounem, proncm, proref) values"
        " (12, 'ARROZ TIPO 1 5KG', 1, 1, 'UN', '10063021', 'ARZ-5');"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uvepesobruto, uveestempparcod)"
        " values (121, 12, 'P', 'UNIDADE', 'UN', 1, 1, 5, 1)");
    nota(5, 301, 70, 910, "FT", "2026-11-05", {{12, 1, 10, 150}});
    // Two sales to different clients fall into one line, because the grouping is by product and
    // operation: 4 + 2 = 6 units and 103,60 + 51,80 = 155,40, which averages 25,90.
    nota(6, 302, 50, 920, "FT", "2026-11-05", {{12, 1, 4, 103.6}});
    nota(7, 303, 51, 920, "FT", "2026-11-05", {{12, 1, 2, 51.8}});
    // The guarded pointer turns null if the screen deletes itself on closing, so the delete at the
    // end of the test cannot free it twice.
    QPointer<TFrmRelPrecMedio> f = new TFrmRelPrecMedio;
    MostrarAtiva(f);
    // Both ends are the same day as the invoices, so the period has to include its limits.
    f->DTP1Qui->setDate(QDate(2026, 11, 5));
    f->DTP2Qui->setDate(QDate(2026, 11, 5));
    item(f, "ComboOrdem", 2);
    clicar(f, "ToolButton1");
    EXPECT_EQ(linhasGrade(f->QRelEst, {u"nfipprocod", u"prodes", u"nfopnfcod", u"qtde", u"valor", u"media"}),
              QStringLiteral("12 ARROZ TIPO 1 5KG 910 10 150,00 15,00; 12 ARROZ TIPO 1 5KG 920 6 155,40 25,90"));
    // Department 1 is the one on product 12 itself, and the list still empties: the filter goes by
    // the department reached through segment, category and section, and this product has no
    // segment.
    texto(f, "EditDeppCod", QStringLiteral("1"));
    clicar(f, "ToolButton1");
    EXPECT_TRUE(f->QRelEst.IsEmpty());
    delete f;
}

// The average price per product and operation: deleted invoices left out, each item once though its product sells
// two packagings, a quantity of 0 averaging 0,00, the order and the empty period; printed and exported.
TEST_F(RelatoriosPrecosTest, AveragePricePerProductAndOperation)
{
    notas();
    QPointer<TFrmRelPrecMedio> f = new TFrmRelPrecMedio;
    MostrarAtiva(f);
    // The first totals are 10 + 3 + 6 + 0 = 19 units and 150 + 0 + 300 + 30 = 480,00, so 480 / 19
    // = 25,26. The overall average divides the sums and is not an average of the lines. Had the
    // two packagings of product 10 doubled its items, its sale would read 12 units and 600,00.
    const struct {
        const char* caso;
        std::function<void()> filtros;
        const char* linhas;
        const char* totais;
    } casos[] = {
        {"the period", [] {},
         "10 910 10 150,00 15,00; 10 911 3 0,00 0,00; 10 920 6 300,00 50,00; 11 920 0 30,00 0,00",
         "Totais             Qtde: 19             Valor: 480,00             Média: 25,26"},
        {"by value, descending",
         [&] {
             // Clearing the box turns the order around: 300, 150, 30, 0 by value.
             item(f, "ComboOrdem", 5);
             f->CheckBox1->setChecked(false);
         },
         "10 920 6 300,00 50,00; 10 910 10 150,00 15,00; 11 920 0 30,00 0,00; 10 911 3 0,00 0,00",
         "Totais             Qtde: 19             Valor: 480,00             Média: 25,26"},
        {"the main supplier's products", [&] { texto(f, "EditForCod", "70"); },
         "10 910 10 150,00 15,00; 10 911 3 0,00 0,00; 10 920 6 300,00 50,00",
         "Totais             Qtde: 19             Valor: 450,00             Média: 23,68"},
        {"a period without invoices",
         [&] {
             // No invoice is dated in October, so both sums are 0 and the average must come out as
             // 0,00 instead of a division by zero.
             f->DTP1Qui->setDate(QDate(2026, 10, 1));
             f->DTP2Qui->setDate(QDate(2026, 10, 31));
         },
         "", "Totais             Qtde: 0             Valor: 0,00             Média: 0,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Every filter that a case may touch is put back here before the case applies its own, so
        // the cases do not depend on their order.
        f->DTP1Qui->setDate(kInicio);
        f->DTP2Qui->setDate(kFim);
        texto(f, "EditForCod", QString());
        item(f, "ComboOrdem", 2);
        f->CheckBox1->setChecked(true);
        c.filtros();
        clicar(f, "ToolButton1");
        EXPECT_EQ(linhasGrade(f->QRelEst, {u"nfipprocod", u"nfopnfcod", u"qtde", u"valor", u"media"}),
                  QLatin1String(c.linhas));
        EXPECT_EQ(f->Panel1->text(), QString::fromUtf8(c.totais));
    }
    // Nothing to print.
    respostas.AceitarAvisos();
    // Relies on the empty October period being the last case of the table: the selection on the
    // screen has no rows at this point, and the print button answers with a message instead of a
    // report.
    clicar(f, "tbImprimir");
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Nestas condições não há o que ser impresso.")});

    // Back to November. The selection has to be run again before printing, because the one still
    // open is the empty one.
    f->DTP1Qui->setDate(kInicio);
    f->DTP2Qui->setDate(kFim);
    item(f, "ComboOrdem", 0);
    clicar(f, "ToolButton1");
    clicar(f, "tbImprimir");
    // The record of the last run shows which report was asked for and the totals passed to it as
    // parameters. They must agree with the panel checked above.
    const TDMImpressao::TExecucao& e = DMImpressao().UltimaExecucao();
    EXPECT_EQ(e.Projeto, QStringLiteral("PrecoMedio.RAV"));
    EXPECT_EQ(e.Parametro(QStringLiteral("qtde")), QStringLiteral("19"));
    EXPECT_EQ(e.Parametro(QStringLiteral("valor")), QStringLiteral("480,00"));
    EXPECT_EQ(e.Parametro(QStringLiteral("media")), QStringLiteral("25,26"));
    const QString impresso = TextoPdf(pdf);
    // Fragments are written with single spaces, as they come out of the PDF text, while the
    // panel's own text pads its totals with runs of spaces. They prove that a line is present, not
    // where it stands on the page.
    for (const char* t : {"RACAO MARCA BOA SACO", "VENDA", "300,00 50,00", "Totais Qtde: 19 Valor: 480,00 Média: 25,26"})
        EXPECT_TRUE(impresso.contains(QString::fromUtf8(t))) << t << "\n" << impresso.toStdString();
    exportarTexto();
    respostas.AceitarAvisos();
    clicar(f, "ToolButton4");
    ConferirGolden(lerArquivo(QStringLiteral("PreçoMedio *.txt")), golden("PrecoMedio.txt"));
    FotografarTela(f, {.Textos = {{"DBGrid1[0,0]", "10"}, {"LabelData", "Data"}, {"ComboOrdem", "Codigo"}}});
    delete f;
}

// Entries and exits per product and packaging: adjustments and deleted invoices left out, base-unit totals, the
// weight, the party's state compared as a bound text (a quote in it is only a character); printed and exported.
TEST_F(RelatoriosPrecosTest, EntriesAndExitsPerProductAndPackaging)
{
    notas();
    QPointer<TFrmRelNFI> f = new TFrmRelNFI;
    MostrarAtiva(f);
    // Totals here are in base units: 5 sacks + 1 box of 12 + 0 = 17, and 330 / 17 = 19,41. The box
    // line keeps its quantity of 1 but averages 200 / 12 = 16,67. The weight is per packaging: 5 x
    // 40 + 1 x 5 = 205. For the entries it is 10 x 40 = 400.
    const struct {
        const char* caso;
        int natureza, modoUF;
        const char* uf;
        const char* linhas;
        const char* totais;
    } casos[] = {
        {"exits: one row per packaging, the box averaged per unit", 1, 0, "",
         "10 5 100,00 20,00 200,00; 10 1 200,00 16,67 5,00; 11 0 30,00 0,00 0,00",
         "Totais             Qtde: 17             Valor: 330,00             Média: 19,41                  Peso: 205,00"},
        {"entries without the adjustment", 0, 0, "", "10 10 150,00 15,00 400,00",
         "Totais             Qtde: 10             Valor: 150,00             Média: 15,00                  Peso: 400,00"},
        {"exits to clients outside DF", 1, 2, "DF", "",
         "Totais             Qtde: 0             Valor: 0,00             Média: 0,00                  Peso: 0,00"},
        {"exits to clients in DF", 1, 1, "DF", "10 5 100,00 20,00 200,00; 10 1 200,00 16,67 5,00; 11 0 30,00 0,00 0,00",
         "Totais             Qtde: 17             Valor: 330,00             Média: 19,41                  Peso: 205,00"},
        {"a state typed with a quote", 1, 1, "D'F", "",
         "Totais             Qtde: 0             Valor: 0,00             Média: 0,00                  Peso: 0,00"},
        {"entries from suppliers outside DF", 0, 2, "DF", "",
         "Totais             Qtde: 0             Valor: 0,00             Média: 0,00                  Peso: 0,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        f->Dti->setDate(kInicio);
        f->Dtf->setDate(kFim);
        // Entries or exits is a pair of radio buttons, so one of them is clicked in every case.
        // Leaving it out would carry over the choice of the case before.
        achar<QRadioButton>(f, c.natureza == 1 ? "rdNatureza_1" : "rdNatureza_0")->click();
        // Index 0 compares no state, 1 keeps parties of the typed state and 2 keeps those outside
        // it. Client 50 and supplier 70 are both in DF, so index 2 with DF leaves nothing on
        // either side.
        item(f, "ComboUF", c.modoUF);
        texto(f, "EditUF", QString::fromUtf8(c.uf));
        clicar(f, "ToolButton1");
        EXPECT_EQ(linhasGrade(f->QRelEst, {u"nfipprocod", u"qtde", u"valor", u"media", u"peso"}), QLatin1String(c.linhas));
        EXPECT_EQ(f->Panel1->text(), QString::fromUtf8(c.totais));
    }
    // The last case ended on entries with no rows. Exits without a state are selected again so
    // that there is something to print and export; the dates are still those set in the loop.
    achar<QRadioButton>(f, "rdNatureza_1")->click();
    item(f, "ComboUF", 0);
    clicar(f, "ToolButton1");
    clicar(f, "tbImprimir");
    const TDMImpressao::TExecucao& e = DMImpressao().UltimaExecucao();
    EXPECT_EQ(e.Projeto, QStringLiteral("RelNFI.RAV"));
    EXPECT_EQ(e.Parametro(QStringLiteral("DataFiltro")), QStringLiteral("De: 01/11/2026 até 30/11/2026"));
    EXPECT_EQ(e.Parametro(QStringLiteral("peso")), QStringLiteral("205,00"));
    EXPECT_TRUE(TextoPdf(pdf).contains(QStringLiteral("Peso: 205,00")));
    exportarTexto();
    respostas.AceitarAvisos();
    clicar(f, "ToolButton4");
    // This screen's export shares the file prefix of the average price report. The two do not
    // meet, because each test reads and removes its own file.
    ConferirGolden(lerArquivo(QStringLiteral("PreçoMedio *.txt")), golden("EntradasSaidas.txt"));
    delete f;
}

// The client references: at most five references and two bank references a client, the registered or the delivery
// city, the first collection type; the export's six lines a client, of one client and of two.
TEST_F(RelatoriosPrecosTest, ClientReferencesListing)
{
    // Moves the registered city of client 50 away from its delivery city, so that the two city
    // filters give different answers. Seven references and three bank references exceed the limits
    // of five and two, and client 51 has type 901 only as its second collection type.
    sql("update par set parmuncod = 99002 where parcod = 50;" // registered in GO, delivered in DF
        "insert into loc (loccod, locdes) values (1, 'CENTRO') on conflict do nothing;"
        "insert into ra (racod, rades) values (1, 'MERCADOS') on conflict do nothing;"
        "update cli set cliloccod = 1, cliracod = 1;"
        "insert into ban (bancod, bandes) values (1, 'BANCO UM'), (2, 'BANCO DOIS'), (3, 'BANCO TRES') on conflict do nothing;"
        "insert into clir (clircliparcod, clircod, clircontato, clirfone) select 50, g, 'REF ' || g, '61' || g"
        " from generate_series(1, 7) g;"
        "insert into clir (clircliparcod, clircod, clircontato, clirfone) values (51, 1, 'REF UNICA', '62');"
        "insert into cliban (clibanid, clibancliparcod, clibanbancod, clibancontato) values (1, 50, 1, 'GERENTE 1'),"
        " (2, 50, 2, 'GERENTE 2'), (3, 50, 3, 'GERENTE 3'), (4, 51, 1, 'GERENTE UNICO');"
        "insert into tc (tccod, tcdes) values (901, 'BOLETO'), (902, 'CHEQUE') on conflict do nothing;"
        "insert into clitc (clitccliparcod, clitcseq, clitctccod) values (50, 1, 901), (51, 1, 902), (51, 2, 901);");
    QPointer<TFrmRelRefCli> f = new TFrmRelRefCli;
    MostrarAtiva(f);
    // Both clients are registered in 99002, but only 51 has its delivery there. Type 901 finds 50
    // alone, since for 51 it comes second, after 902.
    const struct {
        const char* caso;
        std::function<void()> filtros;
        const char* clientes;
    } casos[] = {
        {"every client", [] {}, "51; 50"},
        {"registered city GO", [&] {
             texto(f, "EditFMunCod", "99002");
             item(f, "ComboEnd", 0);
         }, "51; 50"},
        {"delivery city GO", [&] {
             texto(f, "EditFMunCod", "99002");
             item(f, "ComboEnd", 1);
         }, "51"},
        {"first collection type 901", [&] { texto(f, "EditTcCod", "901"); }, "50"},
        {"state typed with a quote", [&] { texto(f, "EditFUF", "D'F"); }, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The three texts and the city choice are cleared before each case, so that a filter is
        // tested on its own and not combined with the previous one.
        for (const char* e : {"EditFMunCod", "EditTcCod", "EditFUF"})
            texto(f, e, QString());
        item(f, "ComboEnd", 0);
        c.filtros();
        clicar(f, "bbSelecionar");
        EXPECT_EQ(linhasGrade(f->QCli, {u"cliparcod"}), QLatin1String(c.clientes));
    }
    // The last case left a state that matches nobody, so the texts are emptied once more to bring
    // both clients back.
    for (const char* e : {"EditFMunCod", "EditTcCod", "EditFUF"})
        texto(f, e, QString());
    clicar(f, "bbSelecionar");
    // The list runs 51, 50, so the last row is client 50, the one with too many references. The
    // two detail queries follow the current client: 5 of its 7 references and 2 of its 3 bank
    // references remain.
    f->QCli.Last();
    EXPECT_EQ(f->QRef.RecordCount(), 5);
    EXPECT_EQ(f->QRefBanc.RecordCount(), 2);
    EXPECT_EQ(f->StatusBar1->TextoPainel(2), QStringLiteral("Qtde de Clientes: 2"));
    // The print walks all the clients and not just the current row: the single references of
    // client 51 must appear beside the capped ones of client 50.
    clicar(f, "tbImprimir");
    EXPECT_EQ(DMImpressao().UltimaExecucao().Projeto, QStringLiteral("RelCliRef.RAV"));
    const QString impresso = TextoPdf(pdf);
    for (const char* t : {"REF 5", "GERENTE 2", "REF UNICA", "GERENTE UNICO"})
        EXPECT_TRUE(impresso.contains(QString::fromUtf8(t))) << t << "\n" << impresso.toStdString();
    for (const char* t : {"REF 6", "GERENTE 3"})
        EXPECT_FALSE(impresso.contains(QString::fromUtf8(t))) << t;
    // The export of client 51 alone: six lines.
    texto(f, "EditTcCod", "902");
    // Type 902 is the first collection type of client 51 only, so the export holds that client
    // alone.
    clicar(f, "bbSelecionar");
    clicar(f, "ToolButton1");
    ConferirGolden(lerArquivo(QStringLiteral("Relacao_de_Referencias_clientes *.txt")), golden("RelacaoReferencias.txt"));
    // Both clients, each left with one reference and one bank reference: six lines a client.
    sql("delete from clir where clircliparcod = 50 and clircod > 1; delete from cliban where clibanid in (2, 3)");
    texto(f, "EditTcCod", QString());
    clicar(f, "bbSelecionar");
    clicar(f, "ToolButton1");
    const QByteArray dois = lerArquivo(QStringLiteral("Relacao_de_Referencias_clientes *.txt"));
    EXPECT_EQ(dois.count('\n'), 12);
    ConferirGolden(dois, golden("RelacaoReferenciasDoisClientes.txt"));
    // No client has this state. The export of an empty list must end in a message, and it is the
    // only message expected in the whole test.
    texto(f, "EditFUF", "XX");
    clicar(f, "bbSelecionar");
    respostas.AceitarAvisos();
    clicar(f, "ToolButton1");
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Não há o que ser exportado.")});
    delete f;
}

// The billing goal listing: an order with two invoices and a repeated history row is listed per combination and
// totalled once; row 36 starts page 2; the periods, "Qualquer Data" on both (every company's orders) and the
// representative as one table.
TEST_F(RelatoriosPrecosTest, BillingGoalListing)
{
    // Order 1 (100,00): two invoices and two "FT" rows. Orders 2..40 (10,00 each): one invoice, one row each.
    sql("insert into pv (pvcod, pvempparcod, pvcliparcod, pvsta, pvvt, pvrcaparcod) values (1, 1, 50, 'FT', 100, 30);"
        "insert into pv (pvcod, pvempparcod, pvcliparcod, pvsta, pvvt, pvrcaparcod) select g, 1, 51, 'FT', 10, 30"
        " from generate_series(2, 40) g;"
        "insert into pvs (pvspvempparcod, pvspvcod, pvspvsta, pvsdhi) select 1, g, s, timestamp '2026-11-03 10:00'"
        " from generate_series(1, 40) g, unnest(array['AP', 'AA', 'FT']) s;"
        "insert into pvs (pvspvempparcod, pvspvcod, pvspvsta, pvsdhi) values (1, 1, 'FT', '2026-11-04 09:00');");
    // Two invoices of 50,00 share the order's 100,00. Together with the order's two "FT" rows they
    // make 2 x 2 = 4 printed rows, while the order counts once in the total. Adding up the rows
    // would give 4 x 100 + 390 = 790,00 instead of 490,00.
    nota(1, 501, 50, 920, "FT", "2026-11-03", {{10, 1, 1, 50}});
    nota(2, 502, 50, 920, "FT", "2026-11-04", {{10, 1, 1, 50}});
    // The invoice helper leaves the order number of an item empty, so it is filled in here for the
    // first two. The remaining invoices are numbered 600 + order, which lets a printed pair such
    // as 632 32 identify its order at a glance.
    sql("update nfi set nfippcod = 1 where nfinfnum in (501, 502);"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdlan, nfdemi, nfvl)"
        " select 10 + g, 1, 51, 600 + g, '1', 920, 'FT', '2026-11-03', '2026-11-03', 10 from generate_series(2, 40) g;"
        "insert into nfi (nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod, nfiseq, nfipprocod, nfipuvessegcod,"
        " nficfopcod, nfiqtde, nfivt, nfipuvemult, nfippcod) select 600 + g, '1', 51, 1, 1, 10, 1, 5102, 1, 10, 1, g"
        " from generate_series(2, 40) g;");
    QPointer<TFrmRelMetaFat> f = new TFrmRelMetaFat;
    MostrarAtiva(f);
    // The screen has two separate periods, one for the sale and one for the invoicing. Both cover
    // November, the month in which all the rows so far were moved and invoiced.
    for (QDateEdit* d : {f->DtVi, f->DtFi})
        d->setDate(kInicio);
    for (QDateEdit* d : {f->DtVf, f->DtFf})
        d->setDate(kFim);
    item(f, "ComboBox1", 7);
    clicar(f, "ToolButton1");
    EXPECT_EQ(DMImpressao().UltimaExecucao().Projeto, QStringLiteral("RelMetaFat"));
    // The pages are read one at a time, since the break is what is being checked. Order 1 takes
    // four rows, so order g stands in row g + 3: order 32 closes page 1 in row 35 and order 33
    // opens page 2.
    const QString primeira = TextoPdf(pdf, 1, 1), segunda = TextoPdf(pdf, 2, 2);
    EXPECT_TRUE(primeira.contains(QStringLiteral("META DE FATURAMENTO")));
    EXPECT_TRUE(primeira.contains(QStringLiteral("Pagina: 1")));
    // Order 1's four combinations (two invoices by two "FT" rows) are rows 1 to 4; order 33 is row 36.
    EXPECT_EQ(primeira.count(QStringLiteral("MERCADO BOM PRECO")), 4) << primeira.toStdString();
    // The spaces around the two numbers keep the fragment from matching inside longer ones.
    EXPECT_TRUE(primeira.contains(QStringLiteral(" 632 32 ")) ) << primeira.toStdString();
    EXPECT_FALSE(primeira.contains(QStringLiteral(" 633 33 ")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("Pagina: 2"))) << segunda.toStdString();
    EXPECT_TRUE(segunda.contains(QStringLiteral(" 633 33 "))) << segunda.toStdString();
    // 100,00 once and 39 orders of 10,00.
    EXPECT_TRUE(segunda.contains(QStringLiteral("Total: 490,00"))) << segunda.toStdString();

    // Orders 41 (10,00, company 1) and 42 (20,00, company 2) moved in October: outside the periods above.
    sql("insert into par (parcod, pardes) values (2, 'FILIAL') on conflict do nothing;"
        "insert into emp (empparcod) values (2) on conflict do nothing;"
        "insert into pv (pvcod, pvempparcod, pvcliparcod, pvsta, pvvt, pvrcaparcod) values (41, 1, 51, 'FT', 10, 30),"
        " (42, 2, 51, 'FT', 20, 30);"
        "insert into pvs (pvspvempparcod, pvspvcod, pvspvsta, pvsdhi) select e, g, s, timestamp '2026-10-05 10:00'"
        " from (values (1, 41), (2, 42)) o (e, g), unnest(array['AP', 'AA', 'FT']) s;"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdlan, nfdemi, nfvl) values"
        " (141, 1, 51, 641, '1', 920, 'FT', '2026-10-05', '2026-10-05', 10),"
        " (142, 2, 51, 642, '1', 920, 'FT', '2026-10-05', '2026-10-05', 20);"
        "insert into nfi (nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod, nfiseq, nfipprocod, nfipuvessegcod,"
        " nficfopcod, nfiqtde, nfivt, nfipuvemult, nfippcod) values (641, '1', 51, 1, 1, 10, 1, 5102, 1, 10, 1, 41),"
        " (642, '1', 51, 2, 1, 10, 1, 5102, 1, 20, 1, 42);");
    // Orders 41 and 42 exist from here on, so the first case also shows that they stay out of
    // November's 490,00. With both dates open the total is 490 + 10 + 20 = 520,00. With only the
    // sale date open, order 41 is still held back by its October invoice. Party 51 is a client and
    // has no orders as representative, so only the header and 0,00 are left.
    const struct {
        const char* caso;
        std::function<void()> filtros;
        std::vector<const char*> impresso, ausente;
    } casos[] = {
        {"both periods", [] {}, {"Total: 490,00", " 633 33 "}, {" 641 41 ", " 642 42 "}},
        {"both \"Qualquer Data\": every month and every company",
         [&] {
             f->CheckQDV->setChecked(true);
             f->CheckQDF->setChecked(true);
         },
         {"Total: 520,00", " 641 41 ", " 642 42 ", " 501 1 "}, {}},
        {"any sale date, invoiced in the period", [&] { f->CheckQDV->setChecked(true); }, {"Total: 490,00"},
         {" 641 41 "}},
        {"a representative with nothing invoiced: the header and 0,00", [&] { texto(f, "EditRca", "51"); },
         {"META DE FATURAMENTO", "VENDENDOR:", "Total: 0,00"}, {"MERCADO BOM PRECO"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Both boxes are cleared each time, because a case only ever ticks them.
        f->CheckQDV->setChecked(false);
        f->CheckQDF->setChecked(false);
        texto(f, "EditRca", QString());
        c.filtros();
        clicar(f, "ToolButton1");
        // Read again after every click: each print replaces the stored path with that of its own
        // file.
        const QString impresso = TextoPdf(pdf);
        for (const char* t : c.impresso)
            EXPECT_TRUE(impresso.contains(QString::fromUtf8(t))) << t << "\n" << impresso.toStdString();
        for (const char* t : c.ausente)
            EXPECT_FALSE(impresso.contains(QString::fromUtf8(t))) << t << "\n" << impresso.toStdString();
    }
    // The second character is the letter O, not a zero. The text is refused with a message naming
    // the field and what was typed.
    texto(f, "EditRca", "3O");
    respostas.AceitarAvisos();
    clicar(f, "ToolButton1");
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("\"Vendedor\": 3O não é um número.")});
    delete f;
}

// The registration suggestion: the channel's table and the book's shortest condition name the price column; a book
// without a condition is refused; boxes above 1 or the single unit; the search by a column's title; a retyped price
// stays in the print; unmarking.
TEST_F(RelatoriosPrecosTest, RegistrationSuggestionByPriceBook)
{
    // The book's two conditions last 30 and 7 days, and the shorter one is number 2, so prices
    // must come from tp_cl_2. Each row holds a different value in the two columns, which exposes a
    // wrong choice. The sack of product 10 also has a price there, yet it must not be listed,
    // because boxes exist.
    sql("insert into app (appcod, appdes, appcom) values (1, 'VENDA', 'S') on conflict (appcod) do update set appcom = 'S';"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uvecom, uve_cod_barras,"
        " uveestempparcod, uveseq) values (103, 10, 'A', 'CAIXA 6', 'CX', 6, 3, 'S', '7890000000063', 1, 3);"
        "update uve set uvedivunit = uvemult;"
        "update uve set uve_cod_barras = '78900000000' || uvecod, uveseq = uvecod - 100 where uvecod in (101, 102, 111);"
        "insert into sseg (ssegcod, ssegdes) values (3, 'CAIXA 6') on conflict do nothing;"
        "insert into est (estempparcod, estprocod, estdispven, estappcod) values (1, 10, 'S', 1), (1, 11, 'S', 1);"
        "insert into lp (lpcod, lpdes) values (1, 'LIVRO DF'), (2, 'LIVRO SEM PRAZO') on conflict do nothing;"
        "insert into clp (clpcod, clpdes, clpqtdedias) values (1, '30 DIAS', 30), (2, '7 DIAS', 7) on conflict do nothing;"
        "alter table tp_tl add column if not exists tp_cl_1 numeric(15, 4);"
        "alter table tp_tl add column if not exists tp_cl_2 numeric(15, 4);"
        "insert into lpclp (lpclplpcod, lpclpclpcod) values (1, 1), (1, 2);"
        "insert into tp_tl (tp_cl_lpcod, tp_cl_procod, tp_cl_ssegcod, tp_cl_1, tp_cl_2) values"
        " (1, 10, 1, 9, 8), (1, 10, 2, 120, 96), (1, 10, 3, 66, 48), (1, 11, 1, 5, 4);");
    QPointer<TFrmSugCad> f = new TFrmSugCad;
    MostrarAtiva(f);
    // In the accepted case the table holds the price of the whole packaging, and the unit price is
    // derived from it: 96 / 12 = 8,00 and 48 / 6 = 8,00, while the sack of product 11 has 4,00 for
    // both. Book 1 has to stay last, since the rest of the test works on the selection it opens.
    const struct {
        const char* caso;
        const char* livro;
        const char* mensagem;
        const char* linhas; // null: no selection open
    } selecoes[] = {
        {"no price book", "", "Selecione pelo menos o livro de preço.", nullptr},
        {"a book without a payment condition", "2",
         "O livro de preço 2 não tem condição de pagamento: não há coluna de preço a mostrar.", nullptr},
        {"book 1: the 7-day condition's column; product 10's boxes of 6 and 12, product 11's sack", "1", nullptr,
         "X 10 12 8,00 96,00; X 10 6 8,00 48,00; X 11 1 4,00 4,00"},
    };
    for (const auto& c : selecoes) {
        SCOPED_TRACE(c.caso);
        // Messages of the previous case are dropped, because each case compares the complete list,
        // and the accepted one expects an empty list.
        respostas.Limpar();
        respostas.AceitarAvisos();
        texto(f, "EditLP", QString::fromLatin1(c.livro));
        texto(f, "EditLPDes", *c.livro == '1' ? QStringLiteral("LIVRO DF") : QString());
        clicar(f, "ToolButton1");
        EXPECT_EQ(respostas.TextosMensagens(), c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
        // A refused book must leave the selection closed, not open and empty.
        EXPECT_EQ(f->QSugCad.Active(), c.linhas != nullptr);
        if (c.linhas)
            EXPECT_EQ(linhasGrade(f->QSugCad, {u"x", u"uveestprocod", u"uvemult", u"vun", u"vcx"}),
                      QLatin1String(c.linhas));
    }
    // A data column's title asks for a text and goes to the first row whose value starts with it, any case.
    const struct {
        // Rows are 1 for the box of 12, 2 for the box of 6 and 3 for product 11. Two searches
        // start at row 3 and end above it, so the search covers the whole list and not only the
        // rows below the current one. Rows 1 and 2 both have reference R10, and the first of them
        // wins.
        const char* caso;
        int coluna;
        std::optional<QString> resposta; // none: the box cancelled
        const char* pergunta;
        int inicio, linha; // the current row before and after, 1-based
        const char* mensagem;
    } buscas[] = {
        {"a product typed in lower case", 2, QStringLiteral("sal"), "Informe (o/a) Produto.", 1, 3, nullptr},
        {"a bar code's start", 1, QStringLiteral("7890000000063"), "Informe (o/a) Código de Barras.", 3, 2, nullptr},
        {"a reference", 3, QStringLiteral("r1"), "Informe (o/a) Referência.", 3, 1, nullptr},
        {"inside the text, not its start: not found, the row kept", 2, QStringLiteral("MARCA"),
         "Informe (o/a) Produto.", 2, 2, "Produto não encontrado."},
        {"the box cancelled", 2, std::nullopt, "Informe (o/a) Produto.", 2, 2, nullptr},
    };
    for (const auto& c : buscas) {
        SCOPED_TRACE(c.caso);
        respostas.Limpar();
        respostas.AceitarAvisos();
        if (c.resposta)
            respostas.ResponderTexto(*c.resposta);
        else
            respostas.CancelarTexto();
        // The starting row is set in every case, so that a row which should not move can be told
        // from one that was found.
        f->QSugCad.SetRecNo(c.inicio);
        f->DBGrid1TitleClick(c.coluna);
        // Stops the test here when no question was asked, because the next lines index the first
        // entry. A cancelled box counts as asked too.
        ASSERT_EQ(respostas.Entradas().size(), 1);
        EXPECT_EQ(respostas.Entradas()[0].titulo, QStringLiteral("Busca de Produto"));
        EXPECT_EQ(respostas.Entradas()[0].nome, QString::fromUtf8(c.pergunta));
        EXPECT_EQ(f->QSugCad.RecNo(), c.linha);
        EXPECT_EQ(respostas.TextosMensagens(), c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
    }
    // 2,50 typed as the unit price of the box of 12.
    f->QSugCad.First();
    // The edit goes to the row in the selection: posting a unit price of 2,50 must recompute the
    // box price as 2,50 x 12 = 30,00.
    f->QSugCad.Edit();
    f->QSugCad[u"vun"].SetAsFloat(2.5);
    f->QSugCad.Post();
    EXPECT_EQ(f->QSugCad[u"vcx"].DisplayText(), QStringLiteral("30,00"));
    // The sack unmarked by a double click.
    f->QSugCad.Last();
    // Acts on the current row, which the call to Last has put on the sack of product 11. Two
    // marked rows are left for the print.
    f->DBGrid1DblClick();
    clicar(f, "tbImprimir");
    QString impresso = TextoPdf(pdf);
    // The retyped box and the untouched one both appear, and the footer counts the marked rows
    // only.
    for (const char* t : {"Pagina: 0001", "Livro de preço: 1 - LIVRO DF", "MARCA BOA", "ENGORDA", "2,50 30,00",
                          "8,00 48,00", "Totais: 2 Ítens"})
        EXPECT_TRUE(impresso.contains(QString::fromUtf8(t))) << t << "\n" << impresso.toStdString();
    EXPECT_FALSE(impresso.contains(QStringLiteral("Sugestão de Cadastro"))); // no title chosen
    EXPECT_FALSE(impresso.contains(QStringLiteral("SAL MARCA BOA SACO")));
    // The retyped price lives in the selection alone. The stored price of the box of 12 is still
    // 96, shown with the four decimals of its column.
    EXPECT_EQ(linhas(QStringLiteral("select tp_cl_2 from tp_tl where tp_cl_procod = 10 and tp_cl_ssegcod = 2")),
              QStringLiteral("96.0000"));
    // Every row unmarked by the mark column's title, then marked again.
    f->DBGrid1TitleClick(0);
    item(f, "ComboBoxTitulo", 1);
    clicar(f, "tbImprimir");
    impresso = TextoPdf(pdf);
    EXPECT_TRUE(impresso.contains(QStringLiteral("Totais: 0 Ítens"))) << impresso.toStdString();
    EXPECT_TRUE(impresso.contains(QStringLiteral("Tabela de Preço")));
    // With nothing marked, the same click marks every row, including the sack that was unmarked by
    // hand, so the export has all three.
    f->DBGrid1TitleClick(0);
    exportarTexto();
    respostas.AceitarAvisos();
    clicar(f, "tbExportar");
    ConferirGolden(lerArquivo(QStringLiteral("Sugestao De Cadastro *.txt")), golden("SugestaoCadastro.txt"));
    FotografarTela(f, {.Textos = {{"DBGrid1[0,0]", "X"}, {"EditLP", "1"}, {"EditLPDes", "LIVRO DF"}, {"Label_ComboBoxTitulo", "Título"}, {"ComboBoxTitulo", "Tabela de Preço"}}});
    delete f;
}

// Sales to individuals: each item's debit against its product's latest purchase, an adjustment never crediting, a
// zero quantity and a purchase rounding to 0 giving 0,00, companies and deleted invoices left out, both layouts.
TEST_F(RelatoriosPrecosTest, SalesToIndividualsWithIcmsDebitAndCredit)
{
    sql("update par set parcnpjcpf = '12345678901' where parcod = 50;"
        "insert into seg (segcod, segdes, segscatcod) values (12, 'MILHO', 1), (13, 'SOJA', 1) on conflict do nothing;"
        "insert into pro (procod, prodes, promarcascod, prosegcod, prossegcod, prodeppcod, prounem, proncm) values"
        " (12, 'MILHO', 1, 12, 1, 1, 'UN', '10059010'), (13, 'SOJA', 1, 13, 1, 1, 'UN', '12019000');");
    // {product, quantity, rate, base, total} per item.
    const auto nota = [this](int cod, int numero, int parceiro, int operacao, const char* status, const char* data,
                             const std::vector<std::vector<double>>& itens) {
        sql(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdlan,"
                           " nfdemi, nfvl, nfvc, nfbcicms, nfvicms, nfpvcarcod) values (%1, 1, %2, %3, '1', %4, '%5', '%6',"
                           " '%6', 0, 0, 0, 0, 7)")
                .arg(cod).arg(parceiro).arg(numero).arg(operacao).arg(QLatin1String(status), QLatin1String(data)));
        int seq = 0;
        for (const auto& i : itens)
            sql(QStringLiteral("insert into nfi (nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod, nfiseq, nfiitem,"
                               " nfipprocod, nfipuvessegcod, nficfopcod, nfiqtde, nfialiqicms, nfivbcicms, nfivt,"
                               " nfipuvemult) values (%1, '1', %2, 1, %3, '%3', %4, 1, 5102, %5, %6, %7, %8, 1)")
                    .arg(numero).arg(parceiro).arg(++seq).arg(int(i[0])).arg(i[1]).arg(i[2]).arg(i[3]).arg(i[4]));
    };
    // The purchases that give the credit. They are dated in October, outside the report's period,
    // so the search for the latest purchase must not be limited by it. The quantities 2,5 and 0,4
    // are there for the rounding.
    nota(1, 201, 70, 910, "FT", "2026-10-01", {{10, 10, 12, 50, 60}, {12, 2.5, 12, 25, 30}, {13, 0.4, 12, 4, 4}});
    // Newer than the real purchase of product 10, so it would be taken if adjustments counted. The
    // 2 units sold on invoice 101 would then earn 1000 x 2 x 18% = 360,00, a figure that must not
    // appear in the print.
    nota(2, 202, 70, 911, "FT", "2026-10-20", {{10, 1, 18, 1000, 1000}}); // an adjustment, newer
    // Debit: 100 x 18% = 18,00, 10 x 12% = 1,20 and nothing for the zero quantity, 19,20 in all.
    // Credit: 50 / 10 x 2 x 12% = 1,20 for product 10 and 25 / 2 x 1 x 12% = 1,50 for product 12,
    // 2,70 in all. That leaves 16,50.
    nota(3, 101, 50, 920, "FT", "2026-11-05", {{10, 2, 18, 100, 100}, {12, 1, 12, 10, 10}, {11, 0, 18, 50, 5}});
    nota(4, 102, 51, 920, "FT", "2026-11-05", {{10, 1, 18, 100, 100}}); // a company
    nota(5, 103, 50, 920, "EX", "2026-11-05", {{10, 1, 18, 100, 100}}); // deleted
    // Product 13 was bought in a quantity of 0,4, which rounds to 0, so there is no credit and the
    // debit of 10 x 10% = 1,00 stays whole.
    nota(6, 104, 50, 920, "FT", "2026-11-06", {{13, 1, 10, 10, 10}});
    // Debit and credit cancel out: 5 x 12% = 0,60 against 50 / 10 x 1 x 12% = 0,60. The three
    // invoices add up to 20,80 of debit, 3,30 of credit and 17,50 of difference.
    nota(7, 105, 50, 920, "FT", "2026-11-07", {{10, 1, 12, 5, 5}});
    QPointer<TFrmRelVenCPF> f = new TFrmRelVenCPF;
    MostrarAtiva(f);
    // The case without a layout must stay first. The loop restores the dates, the check box and
    // the CPF but not the layout, so once the analytic button has been clicked the cases after it
    // print that layout as well.
    const struct {
        const char* caso;
        std::function<void()> filtros;
        std::vector<const char*> impresso, ausente;
    } casos[] = {
        {"no layout chosen: synthetic", [] {},
         {"Periodo: 01/11/2026 até 30/11/2026", "Debito", "101 7 0,00 0,00 0,00 19,20 2,70 16,50", "104 7 0,00 0,00 0,00 1,00 0,00 1,00",
          "105 7 0,00 0,00 0,00 0,60 0,60 0,00", "Total Débito: 20,80", "Total Crédito: 3,30", "Total de Débito: 17,50"},
         {"102", "103", "360,00"}},
        {"analytic",
         [&] { achar<QRadioButton>(f, "RadioGroup1_0")->click(); },
         {"Nota de entrada: 000201 serie: 1", "Não existem entradas para esse produto.", "18,00", "1,20",
          "2 12,00 30,00 12% 25,00 1,50", "SubTotal de Débito: 16,50", "Apuração: 0,00", "Total de Débito: 17,50"},
         {"000202", "360,00"}},
        {"any date", [&] { f->CheckQqData->setChecked(true); }, {"Periodo : Qualquer Data"}, {}},
        {"a company's CNPJ typed", [&] { texto(f, "EditCPF", "11222333000181"); }, {"Apuração Total: 0,00"}, {"102 7"}},
        {"a CPF with a quote", [&] { texto(f, "EditCPF", "1' or '1'='1"); }, {"Apuração Total: 0,00"}, {"101 7"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        f->DtmI->setDate(kInicio);
        f->DtmF->setDate(kFim);
        f->CheckQqData->setChecked(false);
        texto(f, "EditCPF", QString());
        c.filtros();
        clicar(f, "BitBtn2");
        EXPECT_EQ(DMImpressao().UltimaExecucao().Projeto, QStringLiteral("RelVenCPF"));
        const QString impresso = TextoPdf(pdf);
        // A fragment is searched for in the whole text of the print. Numbers listed as absent,
        // such as 102, must therefore not occur by chance in another column when the data above is
        // changed.
        for (const char* t : c.impresso)
            EXPECT_TRUE(impresso.contains(QString::fromUtf8(t))) << t << "\n" << impresso.toStdString();
        for (const char* t : c.ausente)
            EXPECT_FALSE(impresso.contains(QString::fromUtf8(t))) << t << "\n" << impresso.toStdString();
    }
    // The item arithmetic's edges.
    const struct {
        // Calls the two functions directly, without a screen. Halves go to the even neighbour: 2,5
        // becomes 2, so 25 / 2 x 12% = 1,50, and 3,5 becomes 4, so 35 / 4 x 12% = 1,05. A quantity
        // of 0 gives no debit even with a base of 50 at 18%.
        double qtde, aliquota, base, qtdeCompra, baseCompra, aliquotaCompra, debito, credito;
    } contas[] = {
        {0, 18, 50, 10, 50, 12, 0, 0},        // a zero quantity
        {1, 10, 10, 0.4, 4, 12, 1, 0},        // a purchase rounding to 0
        {1, 12, 10, 2.5, 25, 12, 1.2, 1.5},   // 2.5 rounds to 2
        {1, 12, 10, 3.5, 35, 12, 1.2, 1.05},  // 3.5 rounds to 4
    };
    for (const auto& c : contas) {
        EXPECT_DOUBLE_EQ(DebitoItemVenCPF(c.qtde, c.aliquota, c.base), c.debito);
        EXPECT_DOUBLE_EQ(CreditoItemVenCPF(c.qtde, c.qtdeCompra, c.baseCompra, c.aliquotaCompra), c.credito);
    }
    // The client's CPF typed as a clerk types it: the name beside it is what the lookup found.
    DigitarESair(achar<QLineEdit>(f, "EditCPF"), QStringLiteral("12345678901"));
    FotografarTela(f, {.Textos = {{"Label_EditCPF", "CPF"}, {"EditCPF", "12345678901"},
                                  {"EditCPRDes", valor("select pardes from par where parcnpjcpf = '12345678901'")}}});
    delete f;
}

// The routines of the new installation's menu and the menu bar's "Meta X Faturamento" open the screens.
TEST_F(RelatoriosPrecosTest, EveryScreenOpensFromTheMenu)
{
    // The two installers make the screens known before the menu is asked to open them, so they
    // come first.
    InstalarTelasFiltrosRelatorio();
    InstalarTelasProdutos();
    TMenuTeste menu;
    // The null check is fatal only inside this lambda: it protects the line after it, and the test
    // goes on to the next screen. The second check expects an empty list of money fields that are
    // out of form.
    const auto conferir = [](QWidget* tela) {
        ASSERT_NE(tela, nullptr);
        EXPECT_EQ(DinheiroForaDaForma(tela), QStringList());
    };
    conferir(menu.Rotina<TFrmSugCad>("Sugestão de Cadastro", "33", "TFrmSugCad"));
    conferir(menu.Rotina<TFrmRelPrecMedio>("Relatório de Preço Médio", "345", "TFrmRelPrecMedio"));
    conferir(menu.Rotina<TFrmRelNFI>("Entradas e Saídas por Produto", "308", "TFrmRelNFI"));
    conferir(menu.Rotina<TFrmRelRefCli>("Relação de Referências de Clientes", "112", "TFrmRelRefCli"));
    conferir(menu.Rotina<TFrmRelVenCPF>("Vendas X CNPJ/CPF", "371", "TFrmRelVenCPF"));
    // This screen is opened by an item of the menu bar and not by a routine, so it is looked up
    // among the open screens afterwards. If the item does not run, the test stops before that
    // lookup.
    ASSERT_TRUE(ExecutarItemMenu(QStringLiteral("RelMeta")));
    conferir(TelaAberta(QStringLiteral("TFrmRelMetaFat")));
}

} // namespace
} // namespace tavoren::test
