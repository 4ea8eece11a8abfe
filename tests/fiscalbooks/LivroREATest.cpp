// The REA by item and CFOP: a fixture November to the desktop file against the book written by hand from its line
// table, the same bytes with the printer's set-up and form feeds on a matrix printer of a pseudo-terminal (two
// copies, each from the typed first page); the page rules at 80 lines, before the credits at 76 and before a
// summary at 78; the report's edge cases as one table; the screen from its menu routine.
#include "fiscalbooks/books/LivrosTexto.h"
#include "fiscalbooks/books/UnLivrosFiscais.h"
#include "framework/data/EventosConsulta.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/UnFormImpressoras.h"
#include "framework/widgets/EventosMensagem.h"
#include "tests/devices/labels/ImpressoraEtiquetaSimulada.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/Digitacao.h"
#include "tests/support/MenuTeste.h"
#include "tests/support/PaginasEscP.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>

#include <functional>
#include <memory>

using namespace tavoren;
using namespace tavoren::test;
using namespace Qt::StringLiterals;

namespace {

// Each test writes notes straight into the database, drives the REA screen through its widgets and
// reads back what came out, either from the desktop file or from the bytes a simulated printer
// received. `nota` is the one way in for data and a click on `tbGerar` starts each report, so the
// notes, the output choice and the queued answer to the printer dialog must be in place before
// that click. `LerREA` boils a book down to its group and summary lines, for the tests where the
// layout is not the point. The exact layout is held by the golden file alone.
const QDate kInicio(2026, 11, 1), kFim(2026, 11, 30);
// The name carries the period, so it matches only while the screen holds kInicio and kFim, as
// `abrir` sets them.
const QString kArquivo = u"LF_REA_01-11-2026ate30-11-2026.txt"_s;

// An item of a note: CFOP, total, REA item and REA rate; the product 100 unless given.
struct TItemREA {
    int cfop;
    double total;
    // A null pointer is stored as SQL null, not as an empty text; the sorting case in EdgeCases
    // depends on it.
    const char* item;
    // In percent: 100 at 2 gives 2,00 of ICMS.
    double aliquota;
    // Product 100 has a stock row in company 1 and 101 has none, which is enough to keep an item
    // out of the book.
    int produto = 100;
};

// Fixture for the REA tests: it holds the master data, the note builder, the month of the golden
// file and the helpers that work the screen and the printer dialog.
class LivroREATest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, u"tavoren"_s);
        respostas.AceitarAvisos();
        // The rows differ in one respect at a time. Party 70 has no municipality in par but gets
        // one through cli, 72 has its own, and 71 has neither, so its notes stay out. Of the
        // operations, 920 feeds the debits and 921 the credits; 922, 923 and 925 differ from them
        // by type and 924 by species. Giving 71 a municipality or 101 a stock row would change the
        // expected books.
        sql("insert into mun (muncod, mundes, munufsigla, muncodibge) values (99001, 'BRASILIA', 'DF', '5300108');"
            "update par set pardes = 'DISTRIBUIDORA TAVOREN LTDA', parierg = '0712345600199',"
            " parcnpjcpf = '11222333000181', parmuncod = 99001 where parcod = 1;"
            "insert into par (parcod, pardes, parmuncod) values (70, 'CLIENTE DF', null), (71, 'SEM MUNICIPIO', null),"
            " (72, 'OUTRO', 99001);"
            "insert into cli (cliparcod, climuncodent) values (70, 99001);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values"
            " (920, 'VENDA', 'S', 'A', 'VE', 'GC', 'NF'), (921, 'DEVOLUCAO DE CLIENTE', 'E', 'A', 'DC', 'GC', 'NF'),"
            " (922, 'AJUSTE', 'S', 'A', 'AJ', 'GC', 'NF'), (923, 'SAIDA DF', 'S', 'A', 'DF', 'GC', 'NF'),"
            " (924, 'CUPOM', 'S', 'A', 'VE', 'GC', 'CF'), (925, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
            "insert into seg (segcod, segdes) values (1, 'ALIMENTOS') on conflict do nothing;"
            "insert into sseg (ssegcod, ssegdes) values (1, 'PACOTE') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prosegcod, prossegcod, prodeppcod, prounem, proncm)"
            " values (100, 'ARROZ', 1, 1, 1, 1, 'UN', '10063021'), (101, 'SEM ESTOQUE', 1, 1, 1, 1, 'UN', '10063021');"
            "insert into est (estempparcod, estprocod) values (1, 100);");
    }
    void TearDown() override
    {
        // An empty factory goes back in, so that a printer choice set up by one test does not
        // reach the next.
        DefinirFabricaEscolhaImpressora({});
        CadastroTest::TearDown();
    }
    // `numero` serves as both the note's code and its number, so it must be unique within a test.
    // Without `emissao` the note is issued on the day it is entered; the two dates matter apart,
    // since the entry date selects the note and the issue date names its month in the book.
    void nota(int numero, int parceiro, int operacao, const char* lancamento, const std::vector<TItemREA>& itens,
              const char* emissao = nullptr, const char* status = "FT")
    {
        // The note's own value is written as 0, so amounts in the book can come only from the
        // items.
        db().exec(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdlan,"
                                 " nfdemi, nfvl) values (%1, 1, %2, %1, '1', %3, '%4', '%5', '%6', 0)")
                      .arg(numero).arg(parceiro).arg(operacao).arg(QLatin1String(status), QLatin1String(lancamento),
                                                                 QLatin1String(emissao ? emissao : lancamento))
                      .toUtf8()
                      .constData());
        // Items are numbered from 1 in the order of the list, which lets a case change one of them
        // afterwards by its nfiseq.
        int seq = 0;
        // Items hang on the note by number, series, party and company. The total goes into both
        // nfivl and nfibcicms, so these tests do not tell the two columns apart.
        for (const TItemREA& i : itens)
            db().exec(QStringLiteral("insert into nfi (nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod, nfiseq, nfiprocod,"
                                     " nficfopcod, nfivl, nfibcicms, nfiitem, nfialiqtare, nfiqtde, nfipuvemult) values"
                                     " (%1, '1', %2, 1, %3, %4, %5, %6, %6, %7, %8, 1, 1)")
                          .arg(numero).arg(parceiro).arg(++seq).arg(i.produto).arg(i.cfop).arg(i.total)
                          .arg(i.item ? QString(u"'"_s + QLatin1String(i.item) + u"'"_s) : u"null"_s)
                          .arg(i.aliquota)
                          .toUtf8()
                          .constData());
    }
    // The month of the hand-written book, with a note of each kind the report leaves out.
    void mes()
    {
        // The 5102 items under "10" of this note and of 2002 join: 100 + 200,50 = 300,50, at 2 %
        // 6,01. Item "9" is a group of its own and 5202 is left out.
        nota(2001, 70, 920, "2026-11-10", {{5102, 100, "10", 2}, {5102, 50, "9", 1}, {5202, 70, "10", 2}});
        nota(2002, 72, 920, "2026-11-12", {{5102, 200.5, "10", 2}, {6102, 1000.25, "10", 0}});
        // Entered in November but issued in October, so it forms a separate 10/2026 group: 80 at
        // 2,5 % is 2,00.
        nota(2003, 70, 920, "2026-11-03", {{5102, 80, "10", 2.5}}, "2026-10-31");
        nota(3001, 70, 921, "2026-11-20", {{1202, 40, "10", 2}});
        // From here each note fails one condition: the adjustment operation, the status, the party
        // without a municipality, the day after the period. The 999 would stand out in any total
        // it slipped into.
        nota(2004, 70, 922, "2026-11-10", {{5102, 999, "10", 2}});
        nota(2005, 70, 920, "2026-11-10", {{5102, 999, "10", 2}}, nullptr, "EX");
        nota(2006, 71, 920, "2026-11-10", {{5102, 999, "10", 2}});
        nota(2007, 70, 920, "2026-12-01", {{5102, 999, "10", 2}});
    }
    // Shows the screen as the active window, which the focus check needs, and gives it the period
    // that kArquivo names.
    std::unique_ptr<TFormLFREA> abrir()
    {
        auto f = std::make_unique<TFormLFREA>();
        MostrarAtiva(f.get());
        f->Dti->setDate(kInicio);
        f->Dtf->setDate(kFim);
        return f;
    }
    // Index 0 sends the book to the printer and 1 to the desktop file. The button is clicked, not
    // just set, so the screen reacts as it does to a user.
    static void saida(QWidget* f, int indice)
    {
        f->findChild<QAbstractButton*>(u"RadioGroup1_"_s + QString::number(indice))->click();
    }
    // A file that cannot be opened reads as empty, so an empty result stands for "nothing was
    // written".
    QByteArray desktop(const QString& arquivo = kArquivo)
    {
        QFile f(ObterPastaDesktop() + u"/"_s + arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Read as raw bytes, so the comparison covers line ends and encoding too.
    QByteArray golden()
    {
        QFile f(CaminhoFonte(TAVOREN_GOLDEN "/LF_REA_novembro.txt"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        return f.readAll();
    }
    // A matrix printer registered on a pseudo-terminal; the printer dialog answered with it and `copias`.
    void imprimirEm(TImpressoraEtiquetaSimulada& terminal, int copias)
    {
        // The page test calls this once for each case with the same terminal, hence the conflict
        // clause.
        db().exec(QStringLiteral("insert into impressora (impr_nome, impr_porta) values ('MATRICIAL', '%1')"
                                 " on conflict do nothing")
                      .arg(terminal.Porta())
                      .toUtf8()
                      .constData());
        RegistrarDialogoImpressoras();
        // The answer runs later, when the screen opens the dialog, so the port and the number of
        // copies are captured by value. One call queues one answer, good for one click on
        // `tbGerar`.
        respostas.ResponderDialogo([porta = terminal.Porta(), copias](QWidget& janela) {
            auto& d = dynamic_cast<TFormImpressoras&>(janela);
            // The combo is set by the port's position in Portas, which relies on both lists having
            // the same order.
            d.ComboImpressoras->setCurrentIndex(d.Portas.indexOf(porta));
            d.SpinEdit1->setValue(copias);
            d.bbOk->click();
            return d.ModalResult();
        });
    }

    ScriptedAnswers respostas;
    AbridorArquivos abridor;
};

// The group lines of a REA text ("mm/yyyy cfop item base icms"), the debits' and the credits' apart, and its three
// summary lines ("label base icms").
struct TLeituraREA {
    // Cells are trimmed and joined by one space, so an empty item leaves two spaces in a row:
    // "11/2026 5102  1,00 0,02".
    QStringList Debitos, Creditos, Resumos;
};
// Recognises lines by their shape: five cells between bars split into seven parts, three cells
// into five.
TLeituraREA LerREA(const QStringList& linhas)
{
    TLeituraREA r;
    // Turns true at the first credits title and never back, which works because the debits come
    // first in the book.
    bool credito = false;
    for (const QString& l : linhas) {
        if (l.contains(u"C R E D I T O"_s))
            credito = true;
        const QStringList c = l.split(u'|');
        // The month cell tells a group from a heading of the same shape: seven characters, a slash
        // third and a digit first. The length is tested before the characters are indexed.
        if (c.size() == 7 && c[1].trimmed().size() == 7 && c[1].trimmed()[2] == u'/' && c[1].trimmed()[0].isDigit())
            (credito ? r.Creditos : r.Debitos)
                << QStringList{c[1].trimmed(), c[2].trimmed(), c[3].trimmed(), c[4].trimmed(), c[5].trimmed()}.join(u' ');
        else if (c.size() == 5 && c[1].trimmed().endsWith(u':'))
            r.Resumos << QStringList{c[1].trimmed(), c[2].trimmed(), c[3].trimmed()}.join(u' ');
    }
    return r;
}
// For the file: decodes Windows-1252 and splits at CR LF. Printer output goes through the other
// overload, already cut into lines.
TLeituraREA LerREA(const QByteArray& texto)
{
    return LerREA(TextoDeWindows1252(texto).split(u"\r\n"_s, Qt::SkipEmptyParts));
}

TEST_F(LivroREATest, MonthToTheFileIsTheHandWrittenBook)
{
    mes();
    auto f = abrir();
    EXPECT_TRUE(f->windowTitle().startsWith(u"REA - POR ITEM E CFOP"_s)) << f->windowTitle().toStdString();
    EXPECT_EQ(f->tbGerar->toolTip(), u"Registro de Saídas - REA POR ITEM E CFOP"_s);
    saida(f.get(), 1);
    FotografarTela(f.get(), {.Textos = {{"PanelTitulo", u"REA - POR ITEM E CFOP"_s}, {"EditEspecie", u"NF"_s}}});
    f->tbGerar->click();
    const QByteArray arquivo = desktop();
    // Compared, never rewritten: the book was laid out by hand.
    EXPECT_EQ(arquivo, golden());
    EXPECT_EQ(abridor.abertos, QStringList{ObterPastaDesktop() + u"/"_s + kArquivo});

    // "Listar somente o total": the headers and the summaries, no group.
    f->CheckTotal->setChecked(true);
    // Writes over the file of the first run; `arquivo` still holds the earlier bytes for the
    // comparisons below.
    f->tbGerar->click();
    const TLeituraREA total = LerREA(desktop());
    EXPECT_TRUE(total.Debitos.isEmpty() && total.Creditos.isEmpty());
    EXPECT_EQ(total.Resumos, LerREA(arquivo).Resumos);
    // The month makes five groups, four debits and one credit, and just those lines go.
    EXPECT_EQ(desktop().count("\r\n"), arquivo.count("\r\n") - 5);

    // The end before the start: the message, the focus on the start, no file.
    QFile::remove(ObterPastaDesktop() + u"/"_s + kArquivo);
    // The earlier file was removed first, so the empty read at the end cannot be a leftover.
    f->Dti->setDate(kFim);
    f->Dtf->setDate(kInicio);
    f->tbGerar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, u"A data de início está posterior a data de fim do período."_s);
    EXPECT_TRUE(f->Dti->hasFocus());
    EXPECT_TRUE(desktop().isEmpty());
}

// Builds the expected bytes from the golden file, so printer and file are held to the same text
// apart from the page number and the control codes.
TEST_F(LivroREATest, OnAPrinterEachCopyIsTheBookWithItsSetUpAndFormFeedsFromTheTypedPage)
{
    mes();
    TImpressoraEtiquetaSimulada terminal;
    imprimirEm(terminal, 2);
    auto f = abrir();
    f->EditPagina->setText(u"7"_s);
    saida(f.get(), 0);
    f->tbGerar->click();
    QByteArray copia = golden();
    copia.replace("| Folha : 000001 ", "| Folha : 000007 ");
    // The length 9 is given because the set-up holds a zero byte, at which a plain C string would
    // end. The last "0" is a literal of its own, or it would be read as part of the hex escape.
    copia = QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0", 9) + copia + '\x0c';
    // The copies are equal to the byte, so the second starts again at page 7 instead of going on
    // to 8.
    EXPECT_EQ(terminal.Recebido(), copia + copia);
    EXPECT_TRUE(abridor.abertos.isEmpty());

    // The dialog cancelled: nothing reaches the printer.
    respostas.ResponderDialogo([](QWidget& janela) {
        auto& d = dynamic_cast<TFormImpressoras&>(janela);
        d.bbCancelar->click();
        return d.ModalResult();
    });
    f->tbGerar->click();
    // `Recebido` gives only what arrived since its last call; the two copies read above do not
    // come back here.
    EXPECT_TRUE(terminal.Recebido().isEmpty());
}

// A page holds 81 lines; the credits open a page of their own when 76 are written, a summary when 78 are.
TEST_F(LivroREATest, PagesBreakPastEightyLinesBeforeTheCreditsAtSeventySixAndBeforeASummaryAtSeventyEight)
{
    // The sizes follow from fixed blocks: 11 header lines, 2 for a section's summary, 5 for the
    // credits' heading and 3 for the total. With 62 debits and 1 credit, 11 + 62 + 2 = 75, so the
    // credits stay; 5 + 1 more fill the page at 81, and the second holds 11 + 2 + 3 = 16. One more
    // debit makes 76 and moves the credits over, leaving 76 and 17.
    const struct {
        const char* caso;
        int debitos, creditos;
        QList<int> paginas;     // lines of each page, its closing dash line left out
        const char* secao2;     // the section of the second page's header
        const char* linha12;    // how the second page's body starts (its 12th line)
    } casos[] = {
        {"the 70th group is line 81, the summary breaks at 81", 70, 0, {81, 23}, "D E B I T O", "|---"},
        {"the 71st group opens the next page", 71, 0, {81, 24}, "D E B I T O", "|       11/2026"},
        {"the debits' summary at 78 and 79; the credits at 79 break", 66, 0, {79, 16}, "C R E D I T O", "|---"},
        {"78 lines before the debits' summary: it breaks", 67, 0, {78, 23}, "D E B I T O", "|---"},
        {"75 lines before the credits: they stay", 62, 1, {81, 16}, "C R E D I T O", "|---"},
        {"76 lines before the credits: they break", 63, 1, {76, 17}, "C R E D I T O", "|       11/2026"},
        {"78 lines before the total: it breaks", 0, 58, {78, 14}, "C R E D I T O", "|---"},
    };
    TImpressoraEtiquetaSimulada terminal;
    auto f = abrir();
    saida(f.get(), 0);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Items go before the notes they belong to; clearing both lets each case use numbers 2001
        // and 3001 again.
        sql("delete from nfi; delete from nf");
        std::vector<TItemREA> debitos, creditos;
        // A CFOP of its own makes each item a group, thus one line. The 71 of the longest case end
        // at 5171; from 5201 on, the run would meet codes the book leaves out and the count would
        // fall short.
        for (int i = 0; i < c.debitos; ++i)
            debitos.push_back({5101 + i, 10, "1", 1});
        for (int i = 0; i < c.creditos; ++i)
            creditos.push_back({1101 + i, 1, "1", 1});
        if (!debitos.empty())
            nota(2001, 70, 920, "2026-11-10", debitos);
        if (!creditos.empty())
            nota(3001, 70, 921, "2026-11-20", creditos);
        imprimirEm(terminal, 1);
        f->tbGerar->click();
        const TImpressoEscP impresso = LerEscP(terminal.Recebido());
        EXPECT_EQ(impresso.Configuracao, (QStringList{u"ESC x 0"_s, u"ESC P"_s, u"ESC SI"_s, u"ESC 0"_s}));
        // Asserted, because the pages are indexed below. Text after the last form feed would show
        // up as a third page.
        ASSERT_EQ(impresso.Avancos, 2) << "the page break and the end";
        ASSERT_EQ(impresso.Paginas.size(), 2) << "nothing after the last form feed";
        const QStringList primeira = impresso.Paginas[0], segunda = impresso.Paginas[1];
        ASSERT_FALSE(primeira.isEmpty());
        EXPECT_EQ(primeira.last(), QString(135, u'-'));
        // The first page is counted without its dash line; the second has none and ends with the
        // closing line of equal signs.
        EXPECT_EQ((QList<int>{int(primeira.size()) - 1, int(segunda.size())}), c.paginas);
        ASSERT_GE(segunda.size(), 12);
        EXPECT_TRUE(segunda[4].startsWith(u"| Folha : 000002 "_s)) << segunda[4].toStdString();
        EXPECT_TRUE(segunda[7].contains(QLatin1String(c.secao2))) << segunda[7].toStdString();
        EXPECT_TRUE(segunda[11].startsWith(QLatin1String(c.linha12))) << segunda[11].toStdString();
        EXPECT_EQ(segunda.last(), QString(122, u'='));
        // Read across both pages, so a group lost or printed twice at the break changes the
        // counts.
        const TLeituraREA r = LerREA(impresso.Linhas());
        EXPECT_EQ(r.Debitos.size(), c.debitos);
        EXPECT_EQ(r.Creditos.size(), c.creditos);
    }
}

TEST_F(LivroREATest, EdgeCases)
{
    using TMes = std::function<void()>;
    // `mes` runs inside the loop, after the tables are emptied, so each case holds only its own
    // notes.
    const struct {
        const char* caso;
        TMes mes;
        QStringList debitos, creditos, resumos;
    } casos[] = {
        {"a period without notes: the sections and the summaries at 0,00", [] {}, {}, {},
         {"Debito : 0,00 0,00", "Credito : 0,00 0,00", "TOTAL : 0,00 0,00"}},
        {"two notes' items of one month, CFOP and item make one group",
         [this] {
             // Different notes, days and parties still make one group; 133,33 at 2 % is 2,6666,
             // shown as 2,67.
             nota(2001, 70, 920, "2026-11-05", {{5102, 100, "10", 2}});
             nota(2002, 72, 920, "2026-11-25", {{5102, 33.33, "10", 2}});
         },
         {"11/2026 5102 10 133,33 2,67"}, {},
         {"Debito : 133,33 2,67", "Credito : 0,00 0,00", "TOTAL : 133,33 2,67"}},
        {"a rate of 0 adds to the base only; no rate is 0 too",
         [this] {
             nota(2001, 70, 920, "2026-11-05", {{5102, 100, "10", 0}, {5102, 50, "10", 2}});
             // The first item loses its rate, yet its 100 stays in the base: 150,00 with 1,00 of
             // ICMS, which is 2 % of the other 50.
             sql("update nfi set nfialiqtare = null where nfiseq = 1");
         },
         {"11/2026 5102 10 150,00 1,00"}, {},
         {"Debito : 150,00 1,00", "Credito : 0,00 0,00", "TOTAL : 150,00 1,00"}},
        {"entered in the period, issued the month before: that month",
         [this] { nota(2001, 70, 920, "2026-11-01", {{5102, 100, "10", 2}}, "2026-10-31"); },
         {"10/2026 5102 10 100,00 2,00"}, {},
         {"Debito : 100,00 2,00", "Credito : 0,00 0,00", "TOTAL : 100,00 2,00"}},
        {"CFOP 5201, 5202, 6201 and 6202 and a product without stock in the company left out",
         [this] {
             // Only the last item counts. The return of product 101 shows that the stock rule
             // holds for the credits too.
             nota(2001, 70, 920, "2026-11-05",
                    {{5201, 1, "10", 2}, {5202, 1, "10", 2}, {6201, 1, "10", 2}, {6202, 1, "10", 2},
                     {5102, 1, "10", 2, 101}, {5102, 10, "10", 2}});
             nota(3001, 70, 921, "2026-11-06", {{1202, 7, "10", 2, 101}});
         },
         {"11/2026 5102 10 10,00 0,20"}, {},
         {"Debito : 10,00 0,20", "Credito : 0,00 0,00", "TOTAL : 10,00 0,20"}},
        {"adjustments, DF, deleted, another species, out of the period or without a municipality: none",
         [this] {
             nota(2001, 70, 922, "2026-11-05", {{5102, 1, "10", 2}});
             nota(2002, 70, 923, "2026-11-05", {{5102, 1, "10", 2}});
             nota(2003, 70, 920, "2026-11-05", {{5102, 1, "10", 2}}, nullptr, "EX");
             nota(2004, 70, 920, "2026-11-05", {{5102, 1, "10", 2}}, nullptr, "XX");
             nota(2005, 70, 924, "2026-11-05", {{5102, 1, "10", 2}});
             nota(2006, 70, 920, "2026-12-01", {{5102, 1, "10", 2}});
             nota(2007, 71, 920, "2026-11-05", {{5102, 1, "10", 2}});
             // The one note that belongs in the book, entered on the last day, which shows the end
             // date is included.
             nota(2008, 70, 920, "2026-11-30", {{5102, 3, "10", 2}});
             nota(3001, 70, 925, "2026-11-05", {{1102, 1, "10", 2}});
         },
         {"11/2026 5102 10 3,00 0,06"}, {},
         {"Debito : 3,00 0,06", "Credito : 0,00 0,00", "TOTAL : 3,00 0,06"}},
        {"returns past the sales: the net negative; groups by CFOP as a number, items by their text",
         [this] {
             // As text, "1202" would come before "201", and as numbers 9 before 10; the expected
             // order shows which way each column sorts. The item without a code sorts first. Net:
             // 102,00 - 520,00 = -418,00 and 2,04 - 10,40 = -8,36.
             nota(2001, 70, 920, "2026-11-05", {{5102, 100, "9", 2}, {5102, 1, "10", 2}, {5102, 1, nullptr, 2}});
             nota(3001, 70, 921, "2026-11-06", {{1202, 500, "10", 2}, {201, 20, "10", 2}});
         },
         {"11/2026 5102  1,00 0,02", "11/2026 5102 10 1,00 0,02", "11/2026 5102 9 100,00 2,00"},
         {"11/2026 201 10 20,00 0,40", "11/2026 1202 10 500,00 10,00"},
         {"Debito : 102,00 2,04", "Credito : 520,00 10,40", "TOTAL : -418,00 -8,36"}},
        {"the totals add the groups as their lines show them",
         [this] {
             // Each group's tax is 0,005 and prints as 0,01, so the total is 0,03; adding before
             // rounding would start from 0,015.
             nota(2001, 70, 920, "2026-11-05", {{5102, 0.25, "1", 2}, {5102, 0.25, "2", 2}, {5102, 0.25, "3", 2}});
         },
         {"11/2026 5102 1 0,25 0,01", "11/2026 5102 2 0,25 0,01", "11/2026 5102 3 0,25 0,01"}, {},
         {"Debito : 0,75 0,03", "Credito : 0,00 0,00", "TOTAL : 0,75 0,03"}},
    };
    auto f = abrir();
    saida(f.get(), 1);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        sql("delete from nfi; delete from nf");
        c.mes();
        f->tbGerar->click();
        const QByteArray texto = desktop();
        const TLeituraREA r = LerREA(texto);
        EXPECT_EQ(r.Debitos, c.debitos);
        EXPECT_EQ(r.Creditos, c.creditos);
        EXPECT_EQ(r.Resumos, c.resumos);
        EXPECT_TRUE(texto.endsWith(QByteArray(122, '=') + "\r\n"));
        // Each section title appears once, even with nothing under it, as long as the case fits on
        // one page.
        EXPECT_EQ(texto.count("D E B I T O") + texto.count("C R E D I T O"), 2);
    }
}

TEST_F(LivroREATest, TheMenuRoutineOpensTheScreen)
{
    // The screens must be installed before the menu looks for the class.
    InstalarTelasLivros();
    TMenuTeste menu;
    auto* f = menu.Rotina<TFormLFREA>("REA - por Item e CFOP", "295", "TFormLFREA");
    ASSERT_TRUE(f);
    // The starting date is the server's, not the workstation's.
    EXPECT_EQ(f->Dti->date(), ObterDataHoraServidor().date());
    EXPECT_EQ(f->EditEspecie->text(), u"NF"_s);
    EXPECT_FALSE(f->CheckTotal->isChecked());
    // Printing is the preset output, so a test that wants the file has to choose it.
    EXPECT_TRUE(f->findChild<QAbstractButton*>(u"RadioGroup1_0"_s)->isChecked());
}

} // namespace
