// The fiscal book screens: the book by CFOP of a fixture month against a file written by hand from its line table
// (notes deleted, of an adjustment operation, of another species or out of the period left out); the page rules on
// the printer (72 rows, the first page 7, two copies each a run of its own, the file without printer codes); the
// reimbursement listing's page breaks at 35, 36 and 37 products; the ordinance-item book's groups and file; the
// inventory book's quantities, its entry rate and its total alone; the launchers' viewer arguments and the ICMS
// assessment without a layout; the PIS/COFINS selection's totals, its bound filters and the print after a change.
#include "fiscalbooks/books/LivrosTexto.h"
#include "fiscalbooks/books/UnFormLFPISCOFINS.h"
#include "fiscalbooks/books/UnLivrosFiscais.h"
#include "framework/data/EventosTexto.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/UnFormImpressoras.h"
#include "framework/widgets/EventosMensagem.h"
#include "printing/manager/UnGerImpr.h"
#include "reports/UnDMImpressao.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/Digitacao.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/GoldenTeste.h"
#include "tests/support/MenuTeste.h"
#include "tests/support/PaginasEscP.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>

#include <memory>

using namespace tavoren;
using namespace tavoren::test;
using namespace Qt::StringLiterals;

namespace {

// The tests put notes and products into the database, work each fiscal screen as a user would and
// compare what leaves it: a desktop file, the bytes in a print queue double, the arguments given
// to the external viewer, or the last report run and the open queries. The fixture's helpers build
// that data and work the controls the screens share, while `PisCofinsTest` adds two notes with
// PIS/COFINS rates. Doubles and queued dialog answers must exist before the click that uses them.
// Many checks read a line by its index, so a change to a book's header moves them.
const QDate kInicio(2026, 11, 1), kFim(2026, 11, 30);

// Fixture for the book screens. It creates parties, operations and the parts of a product
// description but no product, so a test calls `produto(100, ...)` before `nota`, whose items name
// product 100.
class LivrosFiscaisTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, u"tavoren"_s);
        respostas.AceitarAvisos();
        // Operations 911 and 912 are 910 with another type and another species, so a note that
        // uses them is left out for that reason alone. Party 60 supplies, 70 buys, and 71 has no
        // municipality anywhere.
        sql("insert into mun (muncod, mundes, munufsigla, muncodibge) values (99001, 'BRASILIA', 'DF', '5300108');"
            "update par set pardes = 'DISTRIBUIDORA TAVOREN LTDA', parierg = '0712345600199',"
            " parcnpjcpf = '11222333000181', parmuncod = 99001 where parcod = 1;"
            "insert into par (parcod, pardes, parmuncod) values (60, 'FORNECEDOR UM', 99001), (70, 'CLIENTE DF', 99001),"
            " (71, 'SEM MUNICIPIO', null);"
            "insert into cli (cliparcod, climuncodent) values (70, 99001);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values"
            " (910, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF'), (911, 'AJUSTE', 'E', 'A', 'AJ', 'GC', 'NF'),"
            " (912, 'CUPOM', 'E', 'A', 'CO', 'GC', 'CF'), (920, 'VENDA', 'S', 'A', 'VE', 'GC', 'NF');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
            "insert into seg (segcod, segdes) values (1, 'ALIMENTOS') on conflict do nothing;"
            "insert into sseg (ssegcod, ssegdes) values (1, 'PACOTE') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;");
    }
    void TearDown() override
    {
        // Put back to empty so that the printer choice of one test is not found by the next.
        DefinirFabricaEscolhaImpressora({});
        CadastroTest::TearDown();
    }
    // A note and its items: "cfop rate vt bc [isento outros ipi frete descrat]" per item.
    void nota(int cod, int numero, int parceiro, int operacao, const char* status, const char* lancamento,
              const std::vector<std::vector<double>>& itens, const char* emissao = nullptr)
    {
        // Without an issue date the note is issued on the day it is entered.
        const QString e = emissao ? QString::fromLatin1(emissao) : QString::fromLatin1(lancamento);
        // Here the code and the number are separate: tests change notes and items by the code,
        // while the books and the item key use the number. The note's value is 0 until a test sets
        // it.
        db().exec(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta,"
                                 " nfdlan, nfdemi, nfvl) values (%1, 1, %2, %3, '1', %4, '%5', '%6', '%7', 0)")
                      .arg(cod).arg(parceiro).arg(numero).arg(operacao).arg(QLatin1String(status))
                      .arg(QLatin1String(lancamento), e)
                      .toUtf8()
                      .constData());
        // Sequences follow the order of the list from 1; a test that adds an item by hand must go
        // on from there.
        int seq = 0;
        for (const auto& i : itens) {
            // Values left off the end count as 0, so {1102, 17, 50, 50} is a full item. One in the
            // middle cannot be skipped, since the position decides the column.
            const auto v = [&](size_t k) { return k < i.size() ? i[k] : 0.0; };
            // The party is %12 because it is handed over last. nfinfcod is not set here although
            // tests later pick items by it, so they rely on the database filling it in.
            db().exec(QStringLiteral("insert into nfi (nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod, nfiseq,"
                                     " nfiprocod, nficfopcod, nfialiqicms, nfivl, nfibcicms, nfivlisento, nfivloutros,"
                                     " nfivlipi, nfivlfrete, nfivdescrat, nfiqtde, nfipuvemult) values (%1, '1', %12, 1,"
                                     " %2, 100, %3, %4, %5, %6, %7, %8, %9, %10, %11, 1, 1)")
                          .arg(numero).arg(++seq).arg(qint64(v(0))).arg(v(1)).arg(v(2)).arg(v(3)).arg(v(4)).arg(v(5))
                          .arg(v(6)).arg(v(7)).arg(v(8)).arg(parceiro)
                          .toUtf8()
                          .constData());
        }
    }
    void produto(int codigo, const char* segmento)
    {
        // Each product gets a segment with its own code, because the books describe a product by
        // segment, brand and subsegment: product 100 prints as "ARROZ MARCA PACOTE", never as
        // "P100".
        db().exec(QStringLiteral("insert into seg (segcod, segdes) values (%1, '%2') on conflict do nothing;"
                                 "insert into pro (procod, prodes, promarcascod, prosegcod, prossegcod, prodeppcod,"
                                 " prounem, proncm) values (%1, 'P' || %1, 1, %1, 1, 1, 'UN', '10063021')")
                      .arg(codigo).arg(QLatin1String(segmento)).toUtf8().constData());
    }
    // The month's entries of the golden file.
    void mesDeEntradas()
    {
        // The product comes first, since the items refer to it.
        produto(100, "ARROZ");
        nota(1, 1001, 60, 910, "FT", "2026-11-05", {{1102, 17, 100, 100, 0, 2, 5, 3}, {1102, 12, 200, 200}});
        // Entered on the last day of the period, which therefore has to be included.
        nota(2, 1002, 60, 910, "FT", "2026-11-30", {{1102, 17, 50, 50}, {1403, 0, 80, 0, 80, 0, 0, 0, 4}});
        // From here down each note breaks one rule and carries 999, easy to spot in a total. The
        // last one is a sale, which the book of entries must not show.
        nota(3, 1003, 60, 910, "EX", "2026-11-10", {{1102, 17, 999, 999}});
        nota(4, 1004, 60, 911, "FT", "2026-11-10", {{1102, 17, 999, 999}});
        nota(5, 1005, 60, 910, "FT", "2026-12-01", {{1102, 17, 999, 999}});
        nota(6, 1006, 60, 912, "FT", "2026-11-10", {{1102, 17, 999, 999}});
        nota(7, 2001, 70, 920, "FT", "2026-11-10", {{5102, 18, 999, 999}});
    }
    // Returns nothing when the file cannot be opened, which some tests read as "not written".
    QByteArray desktop(const QString& arquivo)
    {
        QFile f(ObterPastaDesktop() + u"/"_s + arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The printer dialog answered with the queue and `copias`.
    void responderImpressora(const TFilaImpressaoDuplo& fila, int copias)
    {
        // The dialog has to be registered and its answer queued before the click on `tbGerar`;
        // each call covers one printing.
        RegistrarDialogoImpressoras();
        // The queue is captured by reference and read only when the dialog opens, so it must still
        // be alive at that moment.
        respostas.ResponderDialogo([&fila, copias](QWidget& janela) {
            auto& d = dynamic_cast<TFormImpressoras&>(janela);
            d.ComboImpressoras->setCurrentIndex(d.Portas.indexOf(fila.Fila()));
            d.SpinEdit1->setValue(copias);
            d.bbOk->click();
            return d.ModalResult();
        });
    }
    // Opens a screen of type T as the active window; the caller owns it.
    template <class T> std::unique_ptr<T> abrir()
    {
        auto f = std::make_unique<T>();
        MostrarAtiva(f.get());
        return f;
    }
    // Button 0 is the printer and 1 the desktop file.
    static void saida(QWidget* f, int indice)
    {
        f->findChild<QAbstractButton*>(u"RadioGroup1_"_s + QString::number(indice))->click();
    }
    static void periodo(TFormLivroFiscal* f, const QDate& inicio, const QDate& fim)
    {
        f->Dti->setDate(inicio);
        // Screens that ask for a single date, such as the inventory, have no Dtf, so the end date
        // is ignored there.
        if (f->Dtf)
            f->Dtf->setDate(fim);
    }

    ScriptedAnswers respostas;
    AbridorArquivos abridor;
};

// Runs the whole month, then an empty one, then a reversed period, on the same open screen.
TEST_F(LivrosFiscaisTest, CfopBookOfTheMonthToFileIsTheHandWrittenBook)
{
    mesDeEntradas();
    auto f = abrir<TFormLFListaCFOP>();
    EXPECT_TRUE(f->windowTitle().startsWith(u"Registro de Entradas/Saídas por CFOP"_s));
    periodo(f.get(), kInicio, kFim);
    f->EditEspecie->setText(u"NF"_s);
    saida(f.get(), 1);
    FotografarTela(f.get(), {.Textos = {{"EditEspecie", u"NF"_s}}});
    f->tbGerar->click();
    const QString nome = u"LFListaCFOP01-11-2026ate30-11-2026.txt"_s;
    const QByteArray arquivo = desktop(nome);
    // The golden file holds every column of the book; the test after this one looks at the tax
    // column alone.
    ConferirGoldenEscrito(arquivo, CaminhoFonte(TAVOREN_GOLDEN "/LFListaCFOP_entradas_novembro.txt"));
    EXPECT_FALSE(arquivo.contains('\x1b') || arquivo.contains('\x0c')) << "no printer codes in the file";
    EXPECT_EQ(abridor.abertos, QStringList{ObterPastaDesktop() + u"/"_s + nome});

    // An empty month: the header and the totals at zero; a period the wrong way round writes nothing.
    periodo(f.get(), QDate(2027, 1, 1), QDate(2027, 1, 31));
    f->tbGerar->click();
    const QStringList vazio =
        QString::fromLatin1(desktop(u"LFListaCFOP01-01-2027ate31-01-2027.txt"_s)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    // With no rows the book is its eight header lines and the closing block, so the totals stand
    // at index 9. The five 0,00 are its five amount columns.
    ASSERT_EQ(vazio.size(), 11);
    EXPECT_EQ(vazio[9].count(u"0,00 "_s), 5);
    periodo(f.get(), kFim, kInicio);
    // Emptied first, so that the check below sees only what the reversed period opened.
    abridor.abertos.clear();
    f->tbGerar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, u"A data de início está posterior a data de fim do período."_s);
    EXPECT_TRUE(abridor.abertos.isEmpty());
}

// Three lines of 0,03 at 18 % carry 0,01 of ICMS each: the book's tax is their 0,03, not the 0,02 of the unrounded sum.
TEST_F(LivrosFiscaisTest, CfopBookTaxIsTheSumOfTheInvoiceLinesTax)
{
    produto(100, "ARROZ");
    nota(1, 2001, 70, 920, "FT", "2026-11-10", {{5102, 18, 0.03, 0.03}, {5102, 18, 0.03, 0.03}, {5102, 18, 0.03, 0.03}});
    auto f = abrir<TFormLFListaCFOP>();
    periodo(f.get(), kInicio, kFim);
    f->EditEspecie->setText(u"NF"_s);
    // Switches the book from entries, the preset, to exits; note 2001 is a sale.
    f->findChild<QAbstractButton*>(u"RGNatureza_1"_s)->click();
    saida(f.get(), 1);
    f->tbGerar->click();
    const QStringList linhas = QString::fromLatin1(desktop(u"LFListaCFOP01-11-2026ate30-11-2026.txt"_s))
                                   .split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_GE(linhas.size(), 10);
    // Index 8 is the first row after the header. The tax is the fifth cell here but the fourth in
    // the totals, where "TOTAL :" takes the place of both CFOP and rate.
    EXPECT_EQ(linhas[8].section(u'|', 5, 5).trimmed(), u"0,03"_s) << linhas[8].toStdString();
    EXPECT_EQ(linhas[10].section(u'|', 4, 4).trimmed(), u"0,03"_s) << linhas[10].toStdString();
}

// Shows the page break and the copies together, by making the rows fill the first page exactly.
TEST_F(LivrosFiscaisTest, CfopBookOnThePrinterBreaksItsPagesAndPrintsEachCopyFromTheFirstPage)
{
    produto(100, "ARROZ");
    // CFOPs 5101 to 5172 give 72 rows; with the 8 header lines that makes 80, and only the totals
    // are left for the second page.
    std::vector<std::vector<double>> itens;
    for (int i = 0; i < 72; ++i)
        itens.push_back({double(5101 + i), 18, 10, 10});
    nota(1, 2001, 70, 920, "FT", "2026-11-10", itens);
    auto f = abrir<TFormLFListaCFOP>();
    periodo(f.get(), kInicio, kFim);
    f->EditEspecie->setText(u"NF"_s);
    f->EditPagina->setText(u"7"_s);
    f->findChild<QAbstractButton*>(u"RGNatureza_1"_s)->click();
    TFilaImpressaoDuplo fila;
    responderImpressora(fila, 2);
    f->tbGerar->click();

    const QByteArray recebido = fila.Recebido();
    const QByteArray preparacao = PreparacaoLivroTexto();
    // The set-up bytes open each run, so counting them counts the runs.
    ASSERT_EQ(recebido.count(preparacao), 2) << "two copies, two runs";
    // The search starts at 1 to pass over the set-up at the very start; what comes before the next
    // one is the first copy.
    const QByteArray copia = recebido.left(recebido.indexOf(preparacao, 1));
    EXPECT_EQ(recebido.mid(copia.size()), copia) << "the second copy is the book again from page 7";
    const TImpressoEscP impresso = LerEscP(copia);
    EXPECT_EQ(impresso.Configuracao, (QStringList{u"ESC x 0"_s, u"ESC P"_s, u"ESC SI"_s, u"ESC 0"_s}));
    // Asserted, since both pages are indexed right below.
    ASSERT_EQ(impresso.Avancos, 2) << "the page break and the end";
    const QStringList primeira = impresso.Paginas[0], segunda = impresso.Paginas[1];
    ASSERT_EQ(primeira.size(), 81) << "80 counted lines and the page's dash line";
    EXPECT_TRUE(primeira[1].contains(u"REGISTRO  DE  SAIDAS  POR  CFOP"_s));
    EXPECT_TRUE(primeira[4].startsWith(u"| Folha : 000007 "_s)) << primeira[4].toStdString();
    EXPECT_TRUE(primeira[79].startsWith(u"|   5172   |   18,00 |"_s)) << "the 72nd row is line 80";
    EXPECT_EQ(primeira[80], QString(135, u'-'));
    ASSERT_EQ(segunda.size(), 11) << "the next header and the totals";
    EXPECT_TRUE(segunda[4].startsWith(u"| Folha : 000008 "_s));
    // 72 rows of 10,00 make 720,00, and 1,80 of tax on each makes 129,60. The totals cover the
    // whole book, not just the page they stand on.
    EXPECT_EQ(segunda[9], u"|      TOTAL :       |"_s + u"            720,00 |"_s + u"            720,00 |"_s
                              + u"            129,60 |"_s + u"              0,00 |"_s + u"              0,00 |"_s);
    EXPECT_EQ(segunda[10], QString(122, u'='));
}

TEST_F(LivrosFiscaisTest, ReimbursementListingBreaksAt35_36And37Products)
{
    // Products 100..136 with a value; 200 without one shows only with "Incluindo ...".
    for (int i = 0; i < 37; ++i)
        produto(100 + i, i == 0 ? "SEGMENTO DE DESCRICAO MUITO LONGA QUE PASSA DO LIMITE DA COL" : "ARROZ");
    // Has a stock row but no reimbursement value, so it stays out of the printed cases and appears
    // in the file once CheckTodos is on.
    produto(200, "SAL");
    // The three counts sit around the page limit: at 35 everything fits on one page, at 36 a
    // second one is needed for the end, and at 37 the first page grows by a line as well.
    const struct {
        int produtos;
        QList<int> linhasPaginas; // lines of each page, dash lines included
    } casos[] = {{35, {80}}, {36, {80, 11}}, {37, {81, 12}}};
    auto f = abrir<TFormListaValorRessarc>();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.produtos);
        // Only the stock rows are replaced for each case; the products stay, and without a row in
        // est they are not listed.
        sql("delete from est");
        // The series starts at 0, so %1 is the count less one: for 35 products it runs from 100 to
        // 134.
        db().exec(QStringLiteral("insert into est (estempparcod, estprocod, estvressarc) select 1, 100 + g, 1234.5 "
                                 "from generate_series(0, %1) g; insert into est (estempparcod, estprocod) values (1, 200)")
                      .arg(c.produtos - 1).toUtf8().constData());
        TFilaImpressaoDuplo fila;
        // Queued anew for each case, since the loop prints once each time.
        responderImpressora(fila, 1);
        saida(f.get(), 0);
        f->tbGerar->click();
        const TImpressoEscP impresso = LerEscP(fila.Recebido());
        QList<int> linhas;
        // What follows the last form feed is an empty page and would add a 0 to the sizes.
        for (const QStringList& p : impresso.Paginas)
            if (!p.isEmpty())
                linhas << int(p.size());
        EXPECT_EQ(linhas, c.linhasPaginas);
        const QStringList todas = impresso.Linhas();
        // Counts the rows with a value over all pages, so product 200 or a row repeated at the
        // break would show.
        EXPECT_EQ(todas.filter(u"|             1.234,50 |"_s).size(), c.produtos);
        EXPECT_EQ(todas.last(), QString(135, u'='));
        // The full description ends in "PACOTE"; the column cuts it after "PA" and the bar stays
        // in place.
        EXPECT_TRUE(todas[8].startsWith(u"|000100    |SEGMENTO DE DESCRICAO MUITO LONGA QUE PASSA DO LIMITE DA COL MARCA PA|"_s))
            << todas[8].toStdString();
    }
    // The file: every product of the company, the missing value as 0,00, and no printer codes.
    f->CheckTodos->setChecked(true);
    saida(f.get(), 1);
    f->tbGerar->click();
    const QByteArray arquivo = desktop(u"ValoresDeRessarcimento.txt"_s);
    EXPECT_FALSE(arquivo.contains('\x1b') || arquivo.contains('\x0c'));
    EXPECT_TRUE(arquivo.contains("|000200    |SAL MARCA PACOTE"));
    EXPECT_TRUE(arquivo.contains("|                 0,00 |"));
}

// Covers the grouping, the order of the rows and the exclusions in one small April book, worked
// out from five items that count or are left out.
TEST_F(LivrosFiscaisTest, OrdinanceItemBookGroupsByIssueMonthCfopAndItemUnderItsOwnFile)
{
    produto(100, "ARROZ");
    // A second party with a municipality, so that the April groups come from another party than
    // the March one.
    sql("insert into par (parcod, pardes, parmuncod) values (72, 'OUTRO', 99001)");
    nota(1, 2001, 70, 920, "FT", "2026-04-10", {{5102, 18, 100, 100}}, "2026-03-30");
    // The 5202 item of 70,00 is there to be left out, while the 5102 beside it counts.
    nota(2, 2002, 72, 920, "FT", "2026-04-11", {{5102, 18, 50, 50}, {5202, 18, 70, 70}});
    nota(3, 2003, 71, 920, "FT", "2026-04-12", {{5102, 18, 40, 40}}); // its party has no municipality
    // `nota` sets neither item nor rate, so they are added here. The insert gives note 2002 a
    // third item, sequence 3, under "10" at 1 %, next to its "9" at 0 %.
    sql("update nfi set nfiitem = case nfiseq when 1 then '10' else '9' end, nfialiqtare = 2 where nfinfcod = 1;"
        "update nfi set nfiitem = '9', nfialiqtare = 0 where nfinfcod = 2;"
        "insert into nfi (nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod, nfiseq, nfiprocod, nficfopcod, nfivl,"
        " nfibcicms, nfiitem, nfialiqtare) values (2002, '1', 72, 1, 3, 100, 5102, 30, 30, '10', 1)");
    auto f = abrir<TFormLFRegItem>();
    periodo(f.get(), QDate(2026, 4, 1), QDate(2026, 4, 30));
    f->EditEspecie->setText(u"NF"_s);
    saida(f.get(), 1);
    f->tbGerar->click();
    const QStringList linhas = QString::fromLatin1(desktop(u"LFRegItem01-04-2026ate30-04-2026.txt"_s))
                                   .split(u"\r\n"_s, Qt::SkipEmptyParts);
    // Eight header lines, three groups, a separator, the totals at index 12 and the closing line.
    ASSERT_EQ(linhas.size(), 14) << linhas.join(u'\n').toStdString();
    // Builds the expected row cell by cell with its padding, so the checks cover the column widths
    // as well as the values. The CFOP is fixed, as 5102 is the only one left in the book.
    const auto linha = [](const char* mes, const char* item, const char* base, const char* icms) {
        return u"|"_s + AlinharTexto(QString::fromLatin1(mes), 22, u'c', false) + u"|       5102        |"_s
               + AlinharTexto(QString::fromLatin1(item), 15, u'c', false) + u"|"_s
               + QString::fromLatin1(base).rightJustified(27) + u"   |"_s + QString::fromLatin1(icms).rightJustified(27)
               + u"   |"_s;
    };
    // 100,00 at 2 % is 2,00; the month comes from the issue date.
    EXPECT_EQ(linhas[8], linha("03/2026", "10", "100,00", "2,00")) << "issued in March, entered in April";
    EXPECT_EQ(linhas[9], linha("04/2026", "10", "30,00", "0,30")) << "\"10\" before \"9\"";
    EXPECT_EQ(linhas[10], linha("04/2026", "9", "50,00", "0,00"));
    // 100 + 30 + 50 = 180,00 and 2,00 + 0,30 + 0,00 = 2,30. The 70 of CFOP 5202 and the 40 of
    // party 71 are not in it.
    EXPECT_TRUE(linhas[12].contains(u"180,00"_s) && linhas[12].contains(u"2,30"_s)) << "5202 is never in the book";
    // Both books name their file by the period, so only the prefix keeps them apart.
    EXPECT_TRUE(desktop(u"LFListaCFOP01-04-2026ate30-04-2026.txt"_s).isEmpty()) << "the CFOP book's file untouched";
}

// Each product tests one rule: 100 the choice of the rate, 101 and 102 the rounding of the
// quantity, 103 a balance of zero.
TEST_F(LivrosFiscaisTest, InventoryBookRoundsEachSumAndValuesAtTheLatestPurchaseRateOfTheCompany)
{
    for (int p : {100, 101, 102, 103})
        produto(p, p == 100 ? "ARROZ" : p == 101 ? "FEIJAO" : p == 102 ? "MILHO" : "SAL");
    // estcre is the unit cost the book starts from. Party 60 also becomes a company here, so that
    // it can have an entry of its own below.
    sql("insert into est (estempparcod, estprocod, estcre) values (1, 100, 10), (1, 101, 4), (1, 102, 1), (1, 103, 2);"
        "insert into emp (empparcod) values (60) on conflict do nothing;");
    // 100: 5 in at 12 % then 17 % (the latest), another company's entry at 7 % later still.
    nota(1, 1001, 60, 910, "FT", "2026-10-01", {{1102, 12, 10, 10}});
    nota(2, 1002, 60, 910, "FT", "2026-10-20", {{1102, 17, 10, 10}});
    // Quantities 2 and 3 give the 5 of product 100. The entry of company 60 is the latest of all,
    // yet neither its 1 unit nor its 7 % may count in the book of company 1.
    sql("update nfi set nfiqtde = 2 where nfinfcod = 1; update nfi set nfiqtde = 3 where nfinfcod = 2;"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdlan) values"
        " (9, 60, 60, 1009, '1', 910, 'FT', '2026-10-25');"
        "insert into nfi (nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod, nfiseq, nfiprocod, nficfopcod,"
        " nfialiqicms, nfiqtde, nfipuvemult) values (1009, '1', 60, 60, 1, 100, 1102, 7, 1, 1);");
    // 101: 2,5 in gives 2; 102: 3,5 in gives 4 (no purchase rate: full cost); 103: 10 in, 10 out.
    nota(3, 1003, 60, 910, "FT", "2026-10-02", {{1102, 0, 1, 1}, {1102, 0, 1, 1}});
    // `nota` writes items for product 100, so they are pointed to their real product afterwards.
    // Both sums lie halfway between whole numbers and go to the even one: 2,5 to 2 and 3,5 to 4.
    sql("update nfi set nfiprocod = 101, nfiqtde = 2.5 where nfinfcod = 3 and nfiseq = 1;"
        "update nfi set nfiprocod = 102, nfiqtde = 3.5 where nfinfcod = 3 and nfiseq = 2;");
    nota(4, 1004, 60, 910, "FT", "2026-10-03", {{1102, 0, 1, 1}});
    nota(5, 2005, 70, 920, "FT", "2026-10-04", {{5102, 0, 1, 1}});
    // The entry and the sale of product 103 are set to 10 each; they cancel out and it gets no
    // row, although its stock row has a cost.
    sql("update nfi set nfiprocod = 103, nfiqtde = 10 where nfinfcod in (4, 5);"
        "update nfi set nfialiqicms = 0 where nfinfcod = 3;");
    // The rate of 101 and 102 is that of note 3 (0 %): their purchase entries carry no ICMS.
    auto f = abrir<TFormLFRegInvCredito>();
    // The inventory takes a single date, the day up to which movements count.
    f->Dti->setDate(QDate(2026, 10, 31));
    saida(f.get(), 1);
    f->tbGerar->click();
    const QStringList linhas = QString::fromLatin1(desktop(u"LFInventario31-10-2026.txt"_s))
                                   .split(u"\r\n"_s, Qt::SkipEmptyParts);
    // Ten header lines, three rows, a separator, the total and the closing line.
    ASSERT_EQ(linhas.size(), 16) << linhas.join(u'\n').toStdString();
    const auto linha = [](int codigo, const char* des, const char* qtde, const char* unitario, const char* total) {
        return u" |"_s + QString::number(codigo).rightJustified(10) + u" | "_s
               + QString::fromLatin1(des).leftJustified(57) + u"| UN |"_s + QString::fromLatin1(qtde).rightJustified(16)
               + u" |"_s + QString::fromLatin1(unitario).rightJustified(14) + u" |"_s
               + QString::fromLatin1(total).rightJustified(18) + u" |"_s;
    };
    // The unit value is the cost less the rate: 10,00 less 17 % is 8,30, and five of them 41,50.
    // At the older 12 % it would be 8,80, at the other company's 7 % 9,30.
    EXPECT_EQ(linhas[10], linha(100, "ARROZ MARCA PACOTE", "5,00", "8,30", "41,50"));
    EXPECT_EQ(linhas[11], linha(101, "FEIJAO MARCA PACOTE", "2,00", "4,00", "8,00"));
    EXPECT_EQ(linhas[12], linha(102, "MILHO MARCA PACOTE", "4,00", "1,00", "4,00"));
    const QString total = linhas[14];
    // 41,50 + 8,00 + 4,00 = 53,50.
    EXPECT_TRUE(total.endsWith(u"53,50 |"_s)) << total.toStdString();
    EXPECT_EQ(total.size(), 132);

    f->CheckTotal->setChecked(true);
    f->tbGerar->click();
    const QStringList soTotal = QString::fromLatin1(desktop(u"LFInventario31-10-2026.txt"_s))
                                    .split(u"\r\n"_s, Qt::SkipEmptyParts);
    // Three lines fewer than before, exactly the rows, which moves the total from index 14 to 11
    // with its text unchanged.
    EXPECT_EQ(soTotal.size(), 13);
    EXPECT_EQ(soTotal[11], total);
}

TEST_F(LivrosFiscaisTest, InventoryBookOnThePrinterEndsAFullPageWithItsMarginedDashLine)
{
    // 71 products in stock: 10 header lines and 70 rows fill the first page, the 71st opens the second.
    sql("insert into seg (segcod, segdes) values (1000, 'ITEM') on conflict do nothing;"
        "insert into pro (procod, prodes, promarcascod, prosegcod, prossegcod, prodeppcod, prounem, proncm)"
        " select 1000 + g, 'ITEM ' || g, 1, 1000, 1, 1, 'UN', '10063021' from generate_series(1, 71) g;"
        "insert into est (estempparcod, estprocod, estcre) select 1, 1000 + g, 2 from generate_series(1, 71) g;"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdlan) values"
        " (1, 1, 60, 1001, '1', 910, 'FT', '2026-10-01');"
        "insert into nfi (nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod, nfiseq, nfiprocod, nficfopcod,"
        " nfialiqicms, nfiqtde, nfipuvemult) select 1001, '1', 60, 1, g, 1000 + g, 1102, 0, 1, 1"
        " from generate_series(1, 71) g;");
    auto f = abrir<TFormLFRegInvCredito>();
    f->Dti->setDate(QDate(2026, 10, 31));
    f->EditPagina->setText(u"7"_s);
    TFilaImpressaoDuplo fila;
    responderImpressora(fila, 1);
    saida(f.get(), 0);
    f->tbGerar->click();
    const TImpressoEscP impresso = LerEscP(fila.Recebido());
    EXPECT_EQ(impresso.Configuracao, (QStringList{u"ESC x 0"_s, u"ESC P"_s, u"ESC SI"_s, u"ESC 0"_s}));
    ASSERT_EQ(impresso.Avancos, 2);
    ASSERT_EQ(impresso.Paginas[0].size(), 81);
    // Unlike the CFOP book, this one leaves a blank column at the left: a space and 131 dashes, as
    // wide as its total line.
    EXPECT_EQ(impresso.Paginas[0][80], u" "_s + QString(131, u'-'));
    EXPECT_TRUE(impresso.Paginas[0][4].startsWith(u" | Folha : 000007 "_s));
    // Ten header lines, the 71st product at index 10, a separator, the total at 12 and the closing
    // line.
    ASSERT_EQ(impresso.Paginas[1].size(), 14);
    EXPECT_TRUE(impresso.Paginas[1][4].startsWith(u" | Folha : 000008 "_s));
    // Equal descriptions come in the server's order: one of the products, whichever.
    EXPECT_TRUE(impresso.Paginas[1][10].startsWith(u" |      10"_s)
                && impresso.Paginas[1][10].contains(u" | ITEM MARCA PACOTE "_s))
        << impresso.Paginas[1][10].toStdString();
    // 71 times 2,00, so the total includes the rows of the first page.
    EXPECT_TRUE(impresso.Paginas[1][12].endsWith(u"142,00 |"_s)) << impresso.Paginas[1][12].toStdString();
}

// Checks the arguments that reach the viewer process, where a value with spaces must still arrive
// whole.
TEST_F(LivrosFiscaisTest, LaunchersHandEachPairAsOneArgument)
{
    QTemporaryDir pasta;
    // Points the program to a temporary folder for the length of this test.
    qputenv("TAVOREN_HOME", QFile::encodeName(pasta.path()));
    // A shared_ptr runs its deleter even when it holds null, so this works as a scope guard: the
    // variable is unset on leaving the test, also when an ASSERT returns early. Being declared
    // after the folder, it acts before the folder is removed.
    const std::shared_ptr<void> desfazer(nullptr, [](void*) { qunsetenv("TAVOREN_HOME"); });
    // Takes the place of the external viewer and keeps the arguments of the last start.
    TProgramaExternoDuplo viewer;
    sql("update par set parfan = 'MARIA' where parcod = 2");
    const struct {
        const char* fantasia;
        // Gives back a bare pointer because the screens are of different classes; the loop takes
        // ownership at once.
        std::function<TFormLivroFiscal*()> abrir;
        const char* relatorio;
        QStringList pares;
    } casos[] = {
        {"MARIA", [] { return new TFormLFCredOut; }, "tv_fiscal_icms_credito_outorg",
         {"P_EMP=1", "P_USU=MARIA", "P_DTINI=2026-11-01", "P_DTFIM=2026-11-30"}},
        {"MARIA D'ÁVILA SILVA", [] { return new TFormLFRegSaiCPF; }, "tv_fiscal_icms_saida_pfpj",
         {"P_EMP=1", "P_USU=MARIA D'ÁVILA SILVA", "P_DTINI=2026-11-01", "P_DTFIM=2026-11-30"}},
        {"", [] { return new TFrmLFApVenCPF; }, "tv_fiscal_saidas_cpf",
         {"P_EMP=1", "P_USU=", "P_DTINI=2026-11-01", "P_DTFIM=2026-11-30"}},
        {"MARIA", [] { return new TFormLFRegInv; }, "tv_fiscal_icms_registro_inventario",
         {"P_EMP=1", "P_USU=MARIA", "P_DTINI=2026-11-01"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.relatorio);
        db().exec(QStringLiteral("update par set parfan = '%1' where parcod = 2")
                      .arg(QString::fromUtf8(c.fantasia).replace(u"'"_s, u"''"_s))
                      .toUtf8()
                      .constData());
        std::unique_ptr<TFormLivroFiscal> f(c.abrir());
        MostrarAtiva(f.get());
        periodo(f.get(), kInicio, kFim);
        f->tbGerar->click();
        const QStringList argumentos = viewer.Argumentos();
        // `value` gives an empty text when there are too few arguments, so the check fails with
        // its message instead of reading outside the list.
        EXPECT_TRUE(argumentos.value(3).endsWith(u"relatorios/"_s + QLatin1String(c.relatorio)))
            << argumentos.join(u' ').toStdString();
        EXPECT_EQ(argumentos.value(4), u"VIS"_s);
        // Compares everything from index 6 to the end, so an extra argument fails as well.
        EXPECT_EQ(argumentos.mid(6), c.pares);
    }
    // The assessment: the pairs with the date type, and without a layout a message instead of silence.
    auto f = abrir<TFormLFApICMS>();
    periodo(f.get(), kInicio, kFim);
    f->findChild<QAbstractButton*>(u"RGTipoData_2"_s)->click();
    // The name is MARIA again because the last case of the loop left it so.
    EXPECT_EQ(f->Parametros(), (QStringList{"P_EMP=1", "P_USU=MARIA", "P_TPDT=2", "P_DTINI=2026-11-01",
                                            "P_DTFIM=2026-11-30"}));
    // The single-text form puts a space before each pair, the first included.
    EXPECT_EQ(TextoParametrosLivroFiscal(f->Parametros()),
              u" P_EMP=1 P_USU=MARIA P_TPDT=2 P_DTINI=2026-11-01 P_DTFIM=2026-11-30"_s);
    // The new installation's layout: the viewer gets the pairs, one argument each, and the user's code last.
    InstalarGerenciadorImpressao();
    // Another scope guard: the print manager factory is global and would otherwise stay for later
    // tests.
    const std::shared_ptr<void> semGerenciador(nullptr, [](void*) { DefinirFabricaGerenciadorImpressao(nullptr); });
    // With a layout registered, the manager opens and waits for a choice, so its answer must be
    // queued before the click.
    respostas.ResponderDialogo([](QWidget& w) {
        auto& g = dynamic_cast<TFormGerImpr&>(w);
        EXPECT_EQ(g.QueryLay[u"gerimprarquivo"].AsString(), u"tv_fiscal_icms_apuracao"_s);
        g.bbImpr->click();
        return g.ModalResult();
    });
    f->tbGerar->click();
    const QStringList argumentos = viewer.Argumentos();
    EXPECT_TRUE(argumentos.value(3).endsWith(u"relatorios/tv_fiscal_icms_apuracao"_s))
        << argumentos.join(u' ').toStdString();
    // P_USU comes twice, first with the name and last with the user's code; the order is part of
    // what is checked.
    EXPECT_EQ(argumentos.mid(6), (QStringList{"P_EMP=1", "P_USU=MARIA", "P_TPDT=2", "P_DTINI=2026-11-01",
                                              "P_DTFIM=2026-11-30", "P_USU=2"}));
    // Removes the operation's layouts but not the operation, so the next click finds nothing to
    // offer and must say so.
    sql("delete from gerimpr where gerimpropgerimprcodigo = (select opgerimprcodigo from operacaogerimpr where "
        "opgerimprsigla = 'APURACAO_ICMS')");
    f->tbGerar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, u"Nenhum layout de impressão está cadastrado para a apuração do ICMS "
                                           "(operação APURACAO_ICMS do gerenciador de impressão)."_s);
    // The exits relation: its own pairs after the user's code, the company cleared sending 0.
    auto r = abrir<TFormRelFiscalIcmsRegSaida>();
    periodo(r.get(), kInicio, kFim);
    // A cleared company is sent as P_EMP=0 instead of dropping the pair, so the list keeps its
    // length.
    r->EditEmp->clear();
    r->findChild<QAbstractButton*>(u"RGOrigem_3"_s)->click();
    EXPECT_EQ(r->Parametros(), (QStringList{"P_TPDT=1", "P_DTDE=2026-11-01", "P_DTATE=2026-11-30", "P_EMP=0",
                                            "P_ORIGEM=3", "P_ORDEM=1"}));
}

TEST_F(LivrosFiscaisTest, EveryScreenOpensFromItsMenuRoutineAndTheCfopBookRunsFromThere)
{
    InstalarTelasLivros();
    // Only the CFOP book at the end needs these notes; the loop just opens the screens.
    mesDeEntradas();
    TMenuTeste menu;
    // The routine's name and the window title are separate on purpose, since they differ for some
    // screens: "Registro de Saídas por CNPJ/CPF" opens a window titled "Registro de Saídas".
    const struct {
        const char *rotina, *atalho, *classe, *titulo;
    } casos[] = {
        {"Apuração de Venda para CPF", "287", "TFrmLFApVenCPF", "Apuração de Venda para CPF"},
        {"Fiscal - Relação de Registros de Saída ICMS", "289", "TFormRelFiscalIcmsRegSaida",
         "Fiscal - Relação de Registros de Saída ICMS"},
        {"Listagem do Valor de Ressarcimento de ICMS", "292", "TFormListaValorRessarc",
         "Listagem do valor de ressarcimento de ICMS"},
        {"Registro de Apuração do ICMS", "296", "TFormLFApICMS", "Registro de Apuração do ICMS"},
        {"Registro de Crédito Outorgado", "297", "TFormLFCredOut", "Registro de Crédito Outorgado"},
        {"Registro de Entradas", "298", "TFormLFRegEnt", "Registro de Entradas"},
        {"Registro de Inventário", "300", "TFormLFRegInv", "Registro de Inventário"},
        {"Registro de Inventário - Crédito", "301", "TFormLFRegInvCredito", "Registro de Inventário  - credito"},
        {"Registro de Saídas por CNPJ/CPF", "302", "TFormLFRegSaiCPF", "Registro de Saídas"},
        {"Registro de Saídas por Item da Portaria e por CFOP", "303", "TFormLFRegItem",
         "Registro de Saídas por Item da Portaria e por CFOP"},
        {"Relatório de PIS/COFINS", "304", "TFormLFPISCOFINS", "Relatório de PIS/COFINS"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.classe);
        // Asked for as a plain QWidget because the classes vary; the class name in the table says
        // which screen must open.
        QWidget* f = menu.Rotina<QWidget>(c.rotina, c.atalho, c.classe);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->windowTitle().startsWith(QString::fromUtf8(c.titulo))) << f->windowTitle().toStdString();
    }
    // The month's end: the book by CFOP from its routine to the desktop file.
    auto* f = menu.Rotina<TFormLFListaCFOP>("Registro de Entradas/Saídas por CFOP", "299", "TFormLFListaCFOP");
    ASSERT_TRUE(f);
    periodo(f, kInicio, kFim);
    f->EditEspecie->setText(u"NF"_s);
    saida(f, 1);
    f->tbGerar->click();
    // The same golden file as in the direct test, so the way through the menu has to give the same
    // book.
    ConferirGoldenEscrito(desktop(u"LFListaCFOP01-11-2026ate30-11-2026.txt"_s),
                   CaminhoFonte(TAVOREN_GOLDEN "/LFListaCFOP_entradas_novembro.txt"));
}

// Adds to the book fixture one taxed and one exempt note, whose totals can be followed by hand.
class PisCofinsTest : public LivrosFiscaisTest {
protected:
    void SetUp() override
    {
        // The base comes first: it signs in and creates the parties and operations these notes
        // use.
        LivrosFiscaisTest::SetUp();
        produto(100, "ARROZ");
        // Note 1001: 1.000,00 at 1,65 + 7,60 with 20 % reduction; note 1002: exempt items only.
        nota(1, 1001, 60, 910, "FT", "2026-11-05", {{1102, 0, 1000, 1000}});
        nota(2, 1002, 60, 910, "FT", "2026-11-06", {{1102, 0, 300, 300}, {1102, 0, 200, 200}});
        // Note 1 gets 1,65 + 7,60 = 9,25 % with a reduction of 20, note 2 a rate of 0 on both
        // items. nfvl is brought up to the sum of the items, 1000 and 300 + 200, since `nota`
        // leaves it at 0.
        sql("update nfi set nfialiqpis = 1.65, nfialiqcofins = 7.6, nfipercredpiscofins = 20 where nfinfcod = 1;"
            "update nfi set nfialiqpis = 0, nfialiqcofins = 0 where nfinfcod = 2;"
            "update nf set nfvl = 1000 where nfcod = 1; update nf set nfvl = 500 where nfcod = 2;"
            "update nfi set nfipuvessegcod = 1, nfipuveun = 'UN', nfivv = nfivt where nfinfcod in (1, 2);");
    }
};

TEST_F(PisCofinsTest, SelectionTotalsTheAssessmentNetOfTheReductionAndPrintsWhatItShows)
{
    auto f = abrir<TFormLFPISCOFINS>();
    EXPECT_TRUE(f->windowTitle().startsWith(u"Relatório de PIS/COFINS - Entrada"_s)) << f->windowTitle().toStdString();
    f->Dti->setDate(kInicio);
    f->Dtf->setDate(kFim);
    f->tbSelecionarClick();
    ASSERT_EQ(f->QueryNF.RecordCount(), 2);
    EXPECT_EQ(f->QueryNF[u"nfnum"].AsInteger(), 1001);
    EXPECT_DOUBLE_EQ(f->QueryNF[u"bcpc"].AsFloat(), 1000);
    // 9,25 % of the full 1000. The note and item rows show the tax before the reduction; only the
    // totals panel takes it off.
    EXPECT_DOUBLE_EQ(f->QueryNF[u"apuracao"].AsFloat(), 92.5);
    ASSERT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(f->QueryNFI[u"pc"].AsFloat(), 9.25);
    // 1000 less 20 %.
    EXPECT_DOUBLE_EQ(f->QueryNFI[u"bcpiscofins"].AsFloat(), 800);
    EXPECT_DOUBLE_EQ(f->QueryNFI[u"apuracao"].AsFloat(), 92.5);
    FotografarTela(f.get(), {.Textos = {{"DBGridNF[0,0]", u"1001"_s}, {"DBGridNFI[0,3]", u"ARROZ MARCA PACOTE"_s}}});
    f->QueryNF.Next();
    // The exempt note has no taxed base; its whole 500 appears in the exempt column.
    EXPECT_DOUBLE_EQ(f->QueryNF[u"bcpc"].AsFloat(), 0);
    EXPECT_DOUBLE_EQ(f->QueryNF[u"isentopiscofins"].AsFloat(), 500);
    EXPECT_EQ(f->QueryNFI.RecordCount(), 2) << "the items follow the note";
    // 9,25 % of the reduced 800 is 74,00, and the exempt 500 adds nothing to it.
    EXPECT_EQ(f->PanelTotais->text(), u"Qtde de Notas: 2   Valor Total das Notas: 1.500,00   Valor Total dos Produtos:"
                                      " 1.500,00   Tributado: 1.000,00   Isento: 500,00   Apuração: 74,00"_s);

    // The print carries the exempt and the taxed totals under their own names.
    QStringList pdf;
    // Takes the generated document's path instead of opening a viewer; the guard below restores
    // the default even if the test stops early.
    DMImpressao().Visualizador = [&pdf](const QString& p) { pdf << p; };
    const std::shared_ptr<void> desfazer(nullptr, [](void*) { DMImpressao().Visualizador = {}; });
    f->tbImprimirClick();
    const auto& e = DMImpressao().UltimaExecucao();
    EXPECT_TRUE(e.Projeto.endsWith(u"RelNFPISCOFINS.rav"_s)) << e.Projeto.toStdString();
    EXPECT_EQ(e.Parametro(u"Totalisento"_s), u"500,00"_s);
    EXPECT_EQ(e.Parametro(u"TotalTrib"_s), u"1.000,00"_s);
    EXPECT_EQ(e.Parametro(u"TotalApuracao"_s), u"74,00"_s);
    EXPECT_EQ(e.Parametro(u"QtdeClientes"_s), u"2"_s);
    EXPECT_EQ(e.Conexoes, QStringList{u"QueryNF"_s});
    // The summary print hands over the notes alone, so no item row is counted.
    EXPECT_EQ(e.LinhasDetalhe, 0);

    // The detailed print hands the report the notes and their items: each note's items printed under it.
    auto* analitico = f->findChild<QAbstractButton*>(u"RGImpressao_1"_s);
    ASSERT_TRUE(analitico);
    analitico->click();
    f->tbImprimirClick();
    const auto& d = DMImpressao().UltimaExecucao();
    EXPECT_TRUE(d.Projeto.endsWith(u"RelNFNFIPISCOFINS.rav"_s)) << d.Projeto.toStdString();
    EXPECT_EQ(d.Conexoes, (QStringList{u"QueryNF"_s, u"QueryNFI"_s}));
    EXPECT_EQ(d.Linhas, 2);
    EXPECT_EQ(d.LinhasDetalhe, 3) << "one item of note 1001, two of 1002";
    // The cursor was on note 1002 before printing. The detailed report walks through the notes to
    // fetch their items, and the screen must not be left at the end of the list.
    EXPECT_EQ(f->QueryNF[u"nfnum"].AsInteger(), 1001) << "the grid back on its first note";
    EXPECT_EQ(f->QueryNFI.RecordCount(), 1) << "with its items";
    // Back to the summary print, which the filter check below uses.
    f->findChild<QAbstractButton*>(u"RGImpressao_0"_s)->click();

    // A filter changed after the selection: the print selects again, its totals those of the note printed.
    f->Editnfnum->setText(u"1002"_s);
    // No new selection is made by hand: the old one held two notes, so the single record and the
    // 0,00 can come only from the print selecting again.
    f->tbImprimirClick();
    EXPECT_EQ(f->QueryNF.RecordCount(), 1);
    EXPECT_EQ(DMImpressao().UltimaExecucao().Parametro(u"TotalApuracao"_s), u"0,00"_s);
    EXPECT_EQ(DMImpressao().UltimaExecucao().Parametro(u"Totalisento"_s), u"500,00"_s);
}

TEST_F(PisCofinsTest, TypedFiltersAreBoundValuesAndABadCodeChangesNothing)
{
    auto f = abrir<TFormLFPISCOFINS>();
    // This test sets no period and still expects both November notes.
    f->CheckQData->setChecked(true);
    f->tbSelecionarClick();
    ASSERT_EQ(f->QueryNF.RecordCount(), 2);
    // A comma in a code (the key filter lets it through) no longer reaches the statement.
    f->Editnfnum->setText(u"1001,1"_s);
    // The code is checked before the query is touched, which is why the two notes are still there
    // afterwards.
    f->tbSelecionarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, u"O número da nota fiscal deve ser um número inteiro."_s);
    EXPECT_EQ(f->QueryNF.RecordCount(), 2) << "the last selection stays";
    // A series with a quote is a value, not SQL.
    f->Editnfnum->clear();
    f->EditSerie->setText(u"1' OR '1'='1"_s);
    f->tbSelecionarClick();
    // Open but empty: the text was compared as a series that no note has. Put into the statement
    // as it stands, its OR would have matched every note.
    EXPECT_TRUE(f->QueryNF.Active());
    EXPECT_EQ(f->QueryNF.RecordCount(), 0);
    f->tbImprimirClick();
    EXPECT_EQ(respostas.Ultima().mensagem, u"Não há o que ser impresso!"_s);
    // Between 0 and a second value only; descending by party.
    f->EditSerie->clear();
    // With 600 as the upper value, note 1002 at 500 stays and 1001 at 1000 goes.
    f->ComboFlagV->setCurrentIndex(2);
    f->Edit3->setText(u"600"_s);
    f->tbSelecionarClick();
    ASSERT_EQ(f->QueryNF.RecordCount(), 1);
    EXPECT_EQ(f->QueryNF[u"nfnum"].AsInteger(), 1002);
    // "100" is only the start of 1002 and still finds it; "9" matches no note in the selection and
    // gives the message.
    EXPECT_TRUE(f->BuscarNota(u"nfnum"_s, u"100"_s));
    EXPECT_FALSE(f->BuscarNota(u"nfnum"_s, u"9"_s));
    EXPECT_EQ(respostas.Ultima().mensagem, u"NF não encontrada."_s);
}

} // namespace
