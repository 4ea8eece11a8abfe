// The older sales and stock report screens offscreen: "Vendas Geral" (clients by product, both prints and both
// exports), clients by head of cattle, the stock report and the stock valued by a price book. Each screen's edge
// cases as one table; the printed pages read back from their PDF, the exports against golden files, typed codes with
// a quote or a letter refused before any statement runs, and each screen opened from the new installation's menu.
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "reports/TelasFiltrosRelatorio.h"
#include "reports/UnDMImpressao.h"
#include "reports/sales/UnRelCliCompPro.h"
#include "reports/sales/UnRelCliQtdeAnimais.h"
#include "reports/stock/UnRelEst.h"
#include "reports/stock/UnRelEstPreco.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/Digitacao.h"
#include "tests/support/DinheiroTela.h"
#include "tests/support/GoldenTeste.h"
#include "tests/support/MenuTeste.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/TextoPdf.h"
#include "framework/widgets/DBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>

namespace tavoren::test {
namespace {

// November 2026 holds invoices 1 to 4 of vendas(), while invoice 5 is dated 2 December, so a
// period case must leave it out and an "any date" case must bring it in. The export test's
// expected file name spells out both dates, so changing them means changing that name too.
const QDate kInicio(2026, 11, 1), kFim(2026, 11, 30);

// Shared fixture for the sales screens and, through EstoqueTest, for the stock screens. SetUp
// signs in user 30 and enters partners and products but no invoices; a test that needs sales calls
// vendas() itself. A print leaves its file path in pdf, and message boxes and dialogs are answered
// through respostas.
class RelatoriosVendasEstoqueTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        // The variable belongs to the whole process, so TearDown unsets it again; otherwise the
        // next test would inherit the path of a temporary folder that is deleted along with this
        // fixture.
        qputenv("TAVOREN_HOME", QFile::encodeName(m_pasta.path()));
        // The signed-in user's code comes back in the stock report's arguments as P_USU=30. The
        // same code is entered below as the sales rep of the three clients.
        Entrar(30, QStringLiteral("tavoren"));
        // The callback captures this fixture and overwrites pdf at each print, so pdf names the
        // latest print and nothing older. A test that expects no print must clear it before the
        // click.
        DMImpressao().Visualizador = [this](const QString& arquivo) { pdf = arquivo; };
        // Clients 50 (no cattle) and 51 (30 head) of rep 30 buy; 52 never bought. Product 10 (supplier 70 in two
        // companies) and 11 are sold; the deleted invoice and the transfer of client 50 count nowhere.
        sql("insert into mun (muncod, mundes, munufsigla, muncodibge) values (99001, 'BRASILIA', 'DF', '5300108');"
            "update par set parmuncod = 99001 where parcod = 1;"
            "insert into par (parcod, pardes, parfan, parmuncod, parfone, parcnpjcpf, parsit) values"
            " (902, 'FILIAL DOIS', 'FILIAL', 99001, '', '', 'A'),"
            " (30, 'VENDEDOR NORTE', 'NORTE', 99001, '', '', 'A'),"
            " (50, 'MERCADO BOM PRECO', 'BOM PRECO', 99001, '6133330000', '12345678901', 'A'),"
            " (51, 'FAZENDA BOA VISTA', 'BOA VISTA', 99001, '6133331111', '11222333000181', 'A'),"
            " (52, 'PADARIA SEM COMPRA', '', 99001, '', '', 'A'),"
            " (70, 'FORNECEDOR RACOES', 'RACOES', 99001, '', '', 'A');"
            "insert into emp (empparcod) values (902) on conflict do nothing;"
            "insert into rca (rcaparcod) values (30);"
            "insert into forn (forparcod) values (70);"
            "insert into cli (cliparcod, clircaparcod, cli_cabecas_gado, cli_av_codigo, cliducomp) values"
            " (50, 30, 0, 4, '2026-11-20'), (51, 30, 30, 4, '2026-11-10'), (52, 30, 5, 4, null);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values"
            " (920, 'VENDA', 'S', 'A', 'VE', 'GC', 'NF'), (921, 'TRANSFERENCIA', 'S', 'A', 'TR', 'GC', 'NF');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'RACOES') on conflict do nothing;"
            "insert into seg (segcod, segdes) values (10, 'RACAO BOVINA'), (11, 'SAL MINERAL') on conflict do nothing;"
            "insert into sseg (ssegcod, ssegdes) values (1, 'SACO 40KG') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prosegcod, prossegcod, prodeppcod, prounem, proncm,"
            " proref, proembmaster) values (10, 'RACAO BOVINA', 1, 10, 1, 1, 'UN', '23099010', 'R10', 10),"
            " (11, 'SAL MINERAL', 1, 11, 1, 1, 'UN', '25010020', 'S11', 0);"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo) values (1, 10, 70, 'P'), (902, 10, 70, 'P');");
    }
    void TearDown() override
    {
        // The callback holds a pointer to this fixture, which is destroyed after the test, so it
        // has to go before another test can print through it.
        DMImpressao().Visualizador = nullptr;
        if (!pdf.isEmpty())
            QFile::remove(pdf);
        FecharTelasDoTeste();
        qunsetenv("TAVOREN_HOME");
        CadastroTest::TearDown();
    }
    // A sales invoice of company `empresa` with its items {product, quantity, bonus, value}.
    void nota(int cod, int numero, const char* serie, int parceiro, int operacao, const char* status,
              const char* emissao, const std::vector<std::vector<double>>& itens, int empresa = 1)
    {
        // The invoice total is the sum of the items' value column, so header and items agree:
        // invoice 1 gets 100 + 50 = 150. It is stored in both nfvl and nfvc.
        double total = 0;
        for (const auto& i : itens)
            total += i[3];
        // Successive arg() calls fill the lowest remaining marker, so the call order decides the
        // meaning: parceiro is %2 and numero %3, the reverse of this function's own parameters,
        // and empresa comes last as %9 although it fills the second column. One date serves both
        // nfdlan and nfdemi.
        sql(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdlan,"
                           " nfdemi, nfvl, nfvc) values (%1, %9, %2, %3, '%4', %5, '%6', '%7', '%7', %8, %8)")
                .arg(cod).arg(parceiro).arg(numero).arg(QLatin1String(serie)).arg(operacao)
                .arg(QLatin1String(status), QLatin1String(emissao)).arg(total).arg(empresa));
        // Incremented before use, so items count from 1; the number goes into both nfiseq and
        // nfiitem.
        int seq = 0;
        // Items are tied to their invoice by number, series, partner and company, not by nfcod.
        // Two invoices may therefore share a number as long as series or company differs, which
        // the cattle test relies on. The item vector must have all four entries, since they are
        // read by index without a check.
        for (const auto& i : itens)
            sql(QStringLiteral("insert into nfi (nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod, nfiseq, nfiitem,"
                               " nfipprocod, nfipuvessegcod, nficfopcod, nfiqtde, nfi_qtde_bon, nfivt, nfipuvemult)"
                               " values (%1, '%2', %3, %8, %4, '%4', %5, 1, 5102, %6, %7, %9, 1)")
                    .arg(numero).arg(QLatin1String(serie)).arg(parceiro).arg(++seq).arg(int(i[0])).arg(i[1])
                    .arg(i[2]).arg(empresa).arg(i[3]));
    }
    // The expected figures come from these rows, with the bonus taken off the quantity. In
    // November product 10 gives client 50 5 - 1 = 4 for 100 and client 51 3 for 60, and product 11
    // gives client 50 2 for 50: 9 units and 210,00. December's invoice adds 4 units and 40,00,
    // making 13 and 250,00. Invoice 3 has status EX and invoice 4 the transfer operation, and both
    // carry large values so that counting either would show at once.
    void vendas()
    {
        nota(1, 101, "1", 50, 920, "FT", "2026-11-05", {{10, 5, 1, 100}, {11, 2, 0, 50}});
        nota(2, 102, "1", 51, 920, "FT", "2026-11-10", {{10, 3, 0, 60}});
        nota(3, 103, "1", 50, 920, "EX", "2026-11-12", {{10, 100, 0, 1000}});
        nota(4, 104, "1", 50, 921, "FT", "2026-11-15", {{10, 7, 0, 700}});
        nota(5, 105, "1", 51, 920, "FT", "2026-12-02", {{11, 4, 0, 40}});
    }
    void sql(const QString& s) { db().exec(s.toUtf8().constData()); }
    void sql(const char* s) { db().exec(s); }
    // The type defaults to QLineEdit, which is why texto() names none, while item() and clicar()
    // ask for a combo box and a button.
    template <class T = QLineEdit> static T* achar(QWidget* f, const char* nome) { return Achar<T>(f, nome); }
    static void texto(QWidget* f, const char* nome, const QString& t) { achar(f, nome)->setText(t); }
    static void item(QWidget* f, const char* nome, int i) { achar<QComboBox>(f, nome)->setCurrentIndex(i); }
    static void clicar(QWidget* f, const char* nome) { achar<QAbstractButton>(f, nome)->click(); }
    // The export dialog answered with the text file.
    void exportarTexto()
    {
        // This must run before the click on tbExportar, because the answer has to be waiting when
        // the dialog opens. It picks the format first and then presses the dialog's button.
        respostas.ResponderDialogo([](QWidget& w) {
            w.findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item1"))->click();
            w.findChild<QPushButton*>(QStringLiteral("bbSelAb"))->click();
            return 0;
        });
    }
    // Reading consumes the file: it is deleted after the read, so a later search of the desktop
    // folder by name pattern does not find leftovers of an earlier export. A file that cannot be
    // opened fails the expectation, but the function goes on and returns empty bytes.
    QByteArray lerArquivo(const QString& nome)
    {
        QFile f(QDir(ObterPastaDesktop()).filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        const QByteArray b = f.readAll();
        f.close();
        f.remove();
        return b;
    }
    static QString golden(const char* nome)
    {
        return CaminhoFonte(TAVOREN_GOLDEN) + QStringLiteral("/") + QLatin1String(nome);
    }

    QTemporaryDir m_pasta;
    ScriptedAnswers respostas;
    // Path of the latest printed PDF, set by the Visualizador callback; empty until something is
    // printed or after a test clears it.
    QString pdf;
};

// "Clientes X Produtos" and "Produtos X Clientes": the totals are the listed clients' own sums (the deleted invoice and
// the transfer count nowhere), every filter narrows lists and totals alike, and the printed page shows each master
// with its details.
TEST_F(RelatoriosVendasEstoqueTest, SalesByClientAndProductPrints)
{
    vendas();
    // Supplier 60, of a lower code, is a second supplier of product 10 in this company and the principal one of
    // product 11 in the other: each product line names its one supplier (this company's principal first) once.
    sql("insert into par (parcod, pardes, parfan, parmuncod, parfone, parcnpjcpf, parsit) values"
        " (60, 'FORNECEDOR SAL', 'SAL', 99001, '', '', 'A');"
        "insert into forn (forparcod) values (60);"
        "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo) values (1, 10, 60, 'S'), (902, 11, 60, 'P');");
    // QPointer turns null if the screen is destroyed elsewhere, so the delete at the end of the
    // test cannot free it twice.
    QPointer<TFrmRelCliCompPro> f = new TFrmRelCliCompPro;
    MostrarAtiva(f);
    // The period opens on the server's month, no kind chosen.
    const QDate hoje = ObterDataHoraServidor().date();
    EXPECT_EQ(f->Dti->date(), QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(f->Dtf->date(), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    EXPECT_EQ(f->ItemTipo(), -1);

    // Each row changes the filters on top of the state the loop resets, and gives the totals and
    // the texts that must and must not be printed. Client 50 alone: 4 + 2 = 6 units and 100 + 50 =
    // 150,00. Supplier 70 means product 10 alone: 4 + 3 = 7 units and 160,00; since 70 is linked
    // to it in two companies, a join that repeated the sales would give 14 and 320,00.
    const struct {
        const char* caso;
        std::function<void()> filtros;
        const char* qtde;
        const char* valor;
        std::vector<const char*> impresso, ausente;
    } casos[] = {
        {"the period, every client with all its products", [] {}, "9,00", "210,00",
         {"50 - MERCADO BOM PRECO", "51 - FAZENDA BOA VISTA", "10 RACAO BOVINA SACO 40KG FORNECEDOR RACOES 4,00 100,00",
          "11 SAL MINERAL SACO 40KG FORNECEDOR SAL 2,00 50,00", "Vendedor: VENDEDOR NORTE",
          "Qtde Total: 9,00 Valor Total: 210,00"},
         {"PADARIA SEM COMPRA", "1.000,00", "700,00", "RACAO BOVINA SACO 40KG FORNECEDOR SAL"}},
        {"any date", [&] { f->CheckQualquerData->setChecked(true); }, "13,00", "250,00", {"40,00"}, {}},
        {"one client", [&] { texto(f, "EditCli", "50"); }, "6,00", "150,00", {"MERCADO BOM PRECO"}, {"FAZENDA BOA VISTA"}},
        {"a client and a product",
         [&] {
             // Both filters apply together, which leaves the first item of invoice 1: 5 - 1 bonus
             // = 4 units for 100,00.
             texto(f, "EditCli", "50");
             texto(f, "EditPro", "10");
         },
         "4,00", "100,00", {"RACAO BOVINA SACO 40KG"}, {"SAL MINERAL", "FAZENDA BOA VISTA"}},
        {"the supplier's products once, though it supplies in two companies", [&] { texto(f, "EditForCod", "70"); },
         "7,00", "160,00", {"RACAO BOVINA SACO 40KG"}, {"SAL MINERAL"}},
        {"a period without sales",
         [&] {
             // No invoice falls in October, yet this screen still prints a page, with its heading
             // and zero totals. The cattle screen behaves differently and shows a warning instead.
             f->Dti->setDate(QDate(2026, 10, 1));
             f->Dtf->setDate(QDate(2026, 10, 31));
         },
         "0,00", "0,00", {"Clientes X Produtos"}, {"MERCADO BOM PRECO"}},
    };
    // The same screen serves all the cases, so everything a case may touch is put back before its
    // filters run; a new case that changes another field needs that field added to the reset.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        for (const char* e : {"EditCli", "EditPro", "EditForCod", "Edit3"})
            texto(f, e, QString());
        f->CheckQualquerData->setChecked(false);
        f->Dti->setDate(kInicio);
        f->Dtf->setDate(kFim);
        // The kind has to be chosen before printing, because the screen opens with none selected
        // (ItemTipo() is -1).
        achar<QRadioButton>(f, "RadioGroup1_0")->click();
        c.filtros();
        clicar(f, "ToolButton1");
        const TDMImpressao::TExecucao& e = DMImpressao().UltimaExecucao();
        EXPECT_EQ(e.Projeto, QStringLiteral("CliXPro.RAV"));
        EXPECT_EQ(e.Parametro(QStringLiteral("QtdeFinal")), QLatin1String(c.qtde));
        EXPECT_EQ(e.Parametro(QStringLiteral("ValorFinal")), QLatin1String(c.valor));
        EXPECT_EQ(e.Parametro(QStringLiteral("Data")), LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy")));
        const QString impresso = TextoPdf(pdf);
        for (const char* t : c.impresso)
            EXPECT_TRUE(impresso.contains(QString::fromUtf8(t))) << t << "\n" << impresso.toStdString();
        for (const char* t : c.ausente)
            EXPECT_FALSE(impresso.contains(QString::fromUtf8(t))) << t << "\n" << impresso.toStdString();
    }

    // Products X clients: each product with the clients that bought it.
    for (const char* e : {"EditCli", "EditPro", "EditForCod"})
        texto(f, e, QString());
    // The last case left the period at October, so the dates must be set again or this print would
    // be empty. "Any date" is already off, as the loop clears it before each case.
    f->Dti->setDate(kInicio);
    f->Dtf->setDate(kFim);
    achar<QRadioButton>(f, "RadioGroup1_1")->click();
    clicar(f, "ToolButton1");
    EXPECT_EQ(DMImpressao().UltimaExecucao().Projeto, QStringLiteral("ProXCli.RAV"));
    // One line per product and client pair: product 10 with clients 50 and 51, product 11 with
    // client 50.
    EXPECT_EQ(DMImpressao().UltimaExecucao().Linhas, 3);
    const QString impresso = TextoPdf(pdf);
    const qsizetype racao = impresso.indexOf(QStringLiteral("10 - RACAO BOVINA SACO 40KG Fornecedor: FORNECEDOR RACOES"));
    const qsizetype sal = impresso.indexOf(QStringLiteral("11 - SAL MINERAL SACO 40KG"));
    ASSERT_GE(racao, 0) << impresso.toStdString();
    // Stops the test unless product 11 comes after product 10, since the text between the two
    // positions is cut out next and a negative length would take the rest of the page.
    ASSERT_GT(sal, racao);
    // The text from product 10's heading up to product 11's, so the clients found in it are known
    // to be printed under product 10 and not merely somewhere on the page.
    const QString deRacao = impresso.mid(racao, sal - racao);
    EXPECT_TRUE(deRacao.contains(QStringLiteral("MERCADO BOM PRECO")) && deRacao.contains(QStringLiteral("FAZENDA BOA VISTA")));
    EXPECT_TRUE(deRacao.contains(QStringLiteral("4,00 80,00")) || deRacao.contains(QStringLiteral("4,00 100,00")))
        << deRacao.toStdString();
    EXPECT_FALSE(impresso.contains(QStringLiteral("1.000,00")));
    // A client typed as a clerk types it: its name is what the lookup found.
    DigitarESair(achar<QLineEdit>(f, "EditCli"), QStringLiteral("50"));
    FotografarTela(f, {.Textos = {{"Label_EditCli", "Cliente"}, {"GroupBox1", "Período"}, {"EditCli", "50"},
                                  {"EditCliDes", valor("select pardes from par where parcod = 50")}}});
    delete f;
}

// A code or a quantity with a quote or a letter is refused with its message and changes nothing: no statement runs,
// nothing is printed or exported.
TEST_F(RelatoriosVendasEstoqueTest, TypedCodesThatAreNoNumbersAreRefused)
{
    vendas();
    // tela is a factory and not a screen, because each case opens a fresh one and deletes it, so
    // no typed value carries over. In "7O" the second character is the letter O, which is easily
    // misread as a zero. The quantity case presses tbExportar, as that field belongs to the
    // export; the others press ToolButton1.
    const struct {
        const char* caso;
        std::function<QWidget*()> tela;
        const char* edit;
        const char* digitado;
        const char* botao;
        const char* mensagem;
    } casos[] = {
        {"client with a quote", [] { return new TFrmRelCliCompPro; }, "EditCli", "50' or '1'='1", "ToolButton1",
         "\"Cliente\": 50' or '1'='1 não é um número."},
        {"supplier with a letter", [] { return new TFrmRelCliCompPro; }, "EditForCod", "7O", "ToolButton1",
         "\"Fornecedor\": 7O não é um número."},
        {"quantity of the export with two commas", [] { return new TFrmRelCliCompPro; }, "Edit3", "1,,5", "tbExportar",
         "\"Qtde Acima de :\": 1,,5 não é um número."},
        {"number of animals", [] { return new TFrmRelCliQtdeAnimais; }, "EditQtdeAnimais", "abc", "ToolButton1",
         "\"Qtde de Animais\": abc não é um número."},
        {"stock's product", [] { return new TFrmRelEst; }, "EditProCod", "10;drop table est", "ToolButton1",
         "\"Produto\": 10;drop table est não é um número."},
        {"price book", [] { return new TFrmRelEstPreco; }, "EditLP", "1'", "ToolButton1", "\"Livro\": 1' não é um número."},
        {"value condition", [] { return new TFrmRelEstPreco; }, "EditValor", "dez", "ToolButton1",
         "\"Valor\": dez não é um número."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QPointer<QWidget> f = c.tela();
        MostrarAtiva(f);
        // The price screen stops with its own message when no book is given, so a book is filled
        // in to let the value condition reach its number check. The case that mistypes the book
        // itself is left alone, and a screen without EditLP gives null here and is skipped.
        if (QString::fromLatin1(c.edit) != QLatin1String("EditLP"))
            if (auto* lp = f->findChild<QLineEdit*>(QStringLiteral("EditLP")))
                lp->setText(QStringLiteral("1"));
        texto(f, c.edit, QString::fromUtf8(c.digitado));
        // Messages of the previous case are dropped first, because the check below compares the
        // whole list and so demands exactly one message from this click.
        respostas.Limpar();
        respostas.AceitarAvisos();
        pdf.clear();
        clicar(f, c.botao);
        EXPECT_EQ(respostas.TextosMensagens(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(pdf.isEmpty());
        // No dialog may have opened either: the export has to refuse the quantity before it asks
        // for a file format.
        EXPECT_TRUE(respostas.Dialogos().isEmpty());
        delete f;
    }
    // This fixture enters no stock, so the count is 0; the query would fail outright if the text
    // typed into the product field had been run and had dropped the table.
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from est")), QStringLiteral("0"));
}

// The exports: the clients that bought a product (its quantity above a number counting only there), the products a
// client bought of one supplier, an empty export with no completion message.
TEST_F(RelatoriosVendasEstoqueTest, SalesByClientAndProductExports)
{
    vendas();
    QPointer<TFrmRelCliCompPro> f = new TFrmRelCliCompPro;
    MostrarAtiva(f);
    f->Dti->setDate(kInicio);
    f->Dtf->setDate(kFim);
    texto(f, "EditPro", "10");
    texto(f, "Edit2", "1");
    // Setting the text directly stands in for the lookup. The description must be filled in
    // because it becomes part of the export's file name, checked below.
    texto(f, "EditProDes", "RACAO BOVINA SACO 40KG");
    // The limit sits right on client 51, who bought exactly 3 of product 10 in the period, while
    // client 50 has 4 after the bonus. The case thus separates "above 3" from "3 or more".
    texto(f, "Edit3", "3");
    exportarTexto();
    respostas.AceitarAvisos();
    clicar(f, "tbExportar");
    const QString clientes = QStringLiteral("Clientes que compraram RACAO BOVINA SACO 40KG no periodo 01-11-2026 e 30-11-2026");
    ConferirGolden(lerArquivo(clientes + QStringLiteral(".txt")), golden("ClientesQueCompraram.txt"));
    // The text checked is the second message, at index 1. value() gives an empty string when there
    // are fewer, so a missing message fails the comparison and does not crash. The message shows
    // the name without the .txt that the file on disk has.
    EXPECT_EQ(respostas.TextosMensagens().value(1),
              QStringLiteral("Exportação concluída.\n Arquivo: ") + ObterPastaDesktop() + QStringLiteral("\\") + clientes
                  + QStringLiteral(" gerado no Desktop"));

    // The products of client 50 of supplier 70, any date: two blanks between "Produtos" and "do fornecedor".
    respostas.Limpar();
    // EditPro still holds 10 from the first export. Filling in the client as well is what turns
    // the export from a list of clients into a list of the client's products.
    texto(f, "EditCli", "50");
    texto(f, "EditCliDes", "MERCADO BOM PRECO");
    texto(f, "EditForCod", "70");
    texto(f, "EditForDes", "FORNECEDOR RACOES");
    texto(f, "Edit3", "1,,5"); // not read for this export
    // Any date also changes the file name, which now ends in "em qualquer data" where the first
    // export had the two dates.
    f->CheckQualquerData->setChecked(true);
    exportarTexto();
    respostas.AceitarAvisos();
    clicar(f, "tbExportar");
    ConferirGolden(lerArquivo(QStringLiteral("Produtos  do fornecedor FORNECEDOR RACOES que MERCADO BOM PRECO comprou em "
                                             "qualquer data.txt")),
                   golden("ProdutosDoCliente.txt"));

    // Nothing to export: the warning alone, no dialog and no completion.
    respostas.Limpar();
    respostas.AceitarAvisos();
    // Client 52 has no invoice at all, so the result is empty although any date is still accepted.
    // No dialog answer is queued, since none should open, and the malformed quantity left in Edit3
    // must not add a second message.
    texto(f, "EditCli", "52");
    clicar(f, "tbExportar");
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Não há o que ser Exportado!")});
    EXPECT_TRUE(respostas.Dialogos().isEmpty());
    delete f;
}

// Clients by head of cattle: a client once, with its latest sales invoice by date (its number repeats in another
// series and company), the items of that invoice only, and the conditions on the number of animals.
TEST_F(RelatoriosVendasEstoqueTest, ClientsByHeadOfCattle)
{
    vendas();
    // Client 51's invoice 102 exists again in series 2 of company 2, dated before its latest (105 of December).
    nota(6, 102, "2", 51, 920, "FT", "2026-09-01", {{11, 9, 0, 99}}, 902);
    QPointer<TFrmRelCliQtdeAnimais> f = new TFrmRelCliQtdeAnimais;
    MostrarAtiva(f);
    // The comparison index runs 0 "Superior a :", 1 "Inferior a :", 2 "Igual a :", and counts when
    // a number is given: the first case leaves the number blank and still lists client 50, who has
    // no cattle, whereas "0" is a real condition. Client 52 has 5 head and would pass "below 10",
    // but has no sales invoice. The absent "9,00 99,00" is the item of series 2's invoice 102,
    // which would appear if older invoices were printed or items were matched by number alone.
    const struct {
        const char* caso;
        const char* cliente;
        int comparacao;
        const char* animais;
        int clientes; // 0: nothing printed
        std::vector<const char*> impresso, ausente;
    } casos[] = {
        {"every client with a sales invoice, each once", "", 0, "", 2,
         {"MERCADO BOM PRECO", "FAZENDA BOA VISTA", "Última nota: 105/1 de 02/12/2026", "Quantidade de Clientes: 2",
          "123.456.789-01", "11.222.333/0001-81"},
         {"PADARIA SEM COMPRA", "9,00 99,00"}},
        {"\"Igual a :\" 0: no cattle", "", 2, "0", 1, {"MERCADO BOM PRECO", "Cabeças de gado: 0"}, {"FAZENDA BOA VISTA"}},
        {"\"Superior a :\" 10", "", 0, "10", 1, {"FAZENDA BOA VISTA", "Cabeças de gado: 30"}, {"MERCADO BOM PRECO"}},
        {"\"Inferior a :\" 10 leaves out the client who never bought", "", 1, "10", 1, {"MERCADO BOM PRECO"},
         {"PADARIA SEM COMPRA"}},
        {"one client, whatever its cattle", "51", 0, "", 1, {"FAZENDA BOA VISTA", "SAL MINERAL SACO 40KG"}, {"MERCADO"}},
        {"a client who never bought", "52", 0, "", 0, {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case sets all three filters, so no separate reset is needed.
        texto(f, "EditCli", QLatin1String(c.cliente));
        item(f, "ComboFlagV", c.comparacao);
        texto(f, "EditQtdeAnimais", QLatin1String(c.animais));
        respostas.Limpar();
        respostas.AceitarAvisos();
        // Without this the path left by the previous case would make the "nothing printed" check
        // fail.
        pdf.clear();
        clicar(f, "ToolButton1");
        if (c.clientes == 0) {
            EXPECT_TRUE(pdf.isEmpty());
            EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Nestas condições não há o que ser impresso.")});
            // Nothing was printed, so there is no new execution or page to compare.
            continue;
        }
        const TDMImpressao::TExecucao& e = DMImpressao().UltimaExecucao();
        EXPECT_EQ(e.Projeto, QStringLiteral("CliQtdeAnimais.RAV"));
        EXPECT_EQ(e.Parametro(QStringLiteral("QtdeClientes")), QString::number(c.clientes));
        const QString impresso = TextoPdf(pdf);
        for (const char* t : c.impresso)
            EXPECT_TRUE(impresso.contains(QString::fromUtf8(t))) << t << "\n" << impresso.toStdString();
        for (const char* t : c.ausente)
            EXPECT_FALSE(impresso.contains(QString::fromUtf8(t))) << t << "\n" << impresso.toStdString();
    }
    DigitarESair(achar<QLineEdit>(f, "EditCli"), QStringLiteral("52"));
    FotografarTela(f, {.Textos = {{"EditCli", "52"}, {"EditCliDes", valor("select pardes from par where parcod = 52")},
                                  {"Label_ComboFlagV", "Qtde de Animais"}, {"ComboFlagV", "Superior a :"}}});
    delete f;
}

// Adds stock, packagings and price books to the shared partners and products. It enters no
// invoices, so the stock screens are tested on a database without sales.
class EstoqueTest : public RelatoriosVendasEstoqueTest {
protected:
    void SetUp() override
    {
        // Runs first because the rows below refer to products 10 and 11 and company 902, which it
        // creates. The last entry dates are counted back from now(), so the 90-day case does not
        // change its result as time passes.
        RelatoriosVendasEstoqueTest::SetUp();
        // Product 10: a sack (principal) and a pallet of 10 (alternative); 11 with no stock; 12 out of line; company 2
        // holds product 10 too. Books 1 and 2: product 13 is priced in book 2 only.
        sql("insert into seg (segcod, segdes) values (12, 'MILHO'), (13, 'SOJA') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prosegcod, prossegcod, prodeppcod, prounem, proncm, proref,"
            " proembmaster) values (12, 'MILHO FORA DE LINHA', 1, 12, 1, 1, 'UN', '10059010', 'M12', 1),"
            " (13, 'SOJA', 1, 13, 1, 1, 'UN', '12019000', 'J13', 1);"
            "insert into unidade (uncod, undes) values ('SC', 'SACO'), ('PL', 'PALETE') on conflict do nothing;"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) values"
            " (101, 10, 'P', 'SACO', 'SC', 1), (102, 10, 'A', 'PALETE', 'PL', 10), (111, 11, 'P', 'SACO', 'SC', 1),"
            " (121, 12, 'P', 'SACO', 'SC', 1), (131, 13, 'P', 'SACO', 'SC', 1);"
            "insert into regtrib (regtribcod, regtribdes) values (1, 'NORMAL') on conflict do nothing;"
            "update emp set empregtribcod = 1;"
            "insert into cstpiscofins (cstpiscofins_cod, cstpiscofins_regtribcod) values ('01', 1) on conflict do nothing;"
            "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdemin, estdispven,"
            " estforalinha, estcustoreal, estcustocompra, estdtultentr, estcstpiscofinscod) values"
            " (1, 10, 25, 24, 5, 10, 'S', 'N', 50, 45, now() - interval '120 days', '01'),"
            " (1, 11, 0, 0, 0, 2, 'S', 'N', 8, 7, now() - interval '10 days', '01'),"
            " (1, 12, 3, 3, 0, 0, 'S', 'S', 5, 5, null, '01'),"
            " (1, 13, 4, 4, 0, 0, 'S', 'N', 9, 9, null, '01'),"
            " (902, 10, 7, 7, 0, 0, 'S', 'N', 50, 45, null, '01');"
            "insert into lp (lpcod, lpdes) values (1, 'LIVRO DF'), (2, 'LIVRO GO') on conflict do nothing;"
            "insert into preco (precolpcod, precoprocod, precovlvendaatual) values (1, 10, 80), (1, 11, 9.5), (1, 12, 6),"
            " (2, 13, 12), (2, 10, 81);");
    }
};

// The stock report: its edge cases as one table over the grid's rows, the export, and "&Imprimir" through the report
// runner with the filters as parameters.
TEST_F(EstoqueTest, StockReportScreen)
{
    TProgramaExternoDuplo viewer;
    viewer.InstalarVisualizador();
    QPointer<TFrmRelEst> f = new TFrmRelEst;
    MostrarAtiva(f);
    EXPECT_EQ(f->EditEmp->text(), QStringLiteral("1"));
    // click() does nothing on a disabled button, so the print near the end of this test depends on
    // a selection having been run and having enabled it.
    EXPECT_FALSE(achar<QAbstractButton>(f, "tbImprimir")->isEnabled());
    // Reads the query behind the grid, one entry per row: product, packaging, stock, available
    // stock and minimum. The row order is kept, so the same text also checks the sorting.
    const auto linhasGrade = [&] {
        QStringList l;
        f->QRelEst.VisitarRegistros([&](bool) {
            l << QStringLiteral("%1 %2 %3 %4 %5").arg(f->QRelEst[u"estprocod"].AsString(), f->QRelEst[u"uvedes"].AsString(),
                                                      f->QRelEst[u"estqtde"].AsString(), f->QRelEst[u"qtdedisp"].AsString(),
                                                      f->QRelEst[u"estqtdemin"].AsString());
        });
        return l.join(QStringLiteral("; "));
    };
    // Stock and available stock are divided by the packaging's multiplier, the minimum is not:
    // product 10 has 25 with 5 reserved, hence 25 20 10 for the sack and 2,5 2 10 for the pallet
    // of 10. The minimum filter works on the undivided stock, as the pallet's 2,5 against 10 does
    // not list it; product 11 is listed with 0 against 2. Product 12 is out of line and appears
    // nowhere.
    const struct {
        const char* caso;
        std::function<void()> filtros;
        const char* linhas;
    } casos[] = {
        {"the company's rows in line, once per packaging, by description", [] {},
         "10 SACO 25 20 10; 10 PALETE 2,5 2 10; 11 SACO 0 0 2; 13 SACO 4 4 0"},
        {"no company: every company's rows", [&] { texto(f, "EditEmp", QString()); },
         "10 SACO 25 20 10; 10 PALETE 2,5 2 10; 10 SACO 7 7 0; 10 PALETE 0,7 0,7 0; 11 SACO 0 0 2; 13 SACO 4 4 0"},
        {"\"Principal\"", [&] { item(f, "ComboUve", 1); }, "10 SACO 25 20 10; 11 SACO 0 0 2; 13 SACO 4 4 0"},
        {"\"Alternativa\" divided by its multiplier", [&] { item(f, "ComboUve", 2); }, "10 PALETE 2,5 2 10"},
        {"\"Estoque zerado \"", [&] { item(f, "ComboQtde", 2); }, "11 SACO 0 0 2"},
        {"below the minimum", [&] { item(f, "ComboBox1", 3); }, "11 SACO 0 0 2"},
        {"ordered by the converted quantity",
         [&] {
             // Sorting uses the divided quantity, so the pallet's 2,5 comes between 0 and 4 while
             // the same product's sack comes last with 25.
             item(f, "ComboOrdem", 3);
             item(f, "ComboUve", 0);
         },
         "11 SACO 0 0 2; 10 PALETE 2,5 2 10; 13 SACO 4 4 0; 10 SACO 25 20 10"},
        {"the supplier's products", [&] { texto(f, "EditForn", "70"); }, "10 SACO 25 20 10; 10 PALETE 2,5 2 10"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        texto(f, "EditEmp", QStringLiteral("1"));
        texto(f, "EditForn", QString());
        for (const char* combo : {"ComboUve", "ComboQtde", "ComboBox1", "cbSituacao"})
            item(f, combo, 0);
        // Index 1 sorts by description (RACAO, SAL, SOJA), which the expected rows of the other
        // cases rely on.
        item(f, "ComboOrdem", 1);
        c.filtros();
        clicar(f, "ToolButton1");
        EXPECT_EQ(linhasGrade(), QLatin1String(c.linhas));
        EXPECT_EQ(f->contadorRegistro->text(), QStringLiteral("Nº registros: ") + QString::number(f->QRelEst.RecordCount()));
    }

    // Striped rows: the second on $99CCCC.
    clicar(f, "ToolButton1");
    // Lets pending paint and layout events run before the grid is grabbed.
    QApplication::processEvents();
    const QImage img = f->DBGrid1->viewport()->grab().toImage();
    const QRect segunda = f->DBGrid1->visualRect(f->DBGrid1->model()->index(1, 2));
    // The $99CCCC notation stores blue first, then green and red, so it reads as red CC, green CC,
    // blue 99 here. The last case's supplier filter is still set and gives two rows, so the second
    // row exists.
    EXPECT_EQ(QColor(img.pixel(segunda.right() - 3, segunda.center().y())), QColor(0xCC, 0xCC, 0x99));

    // Export of the last selection, every field in order.
    texto(f, "EditForn", QString());
    // The export writes the rows of the last query, not the filters on screen, so the query has to
    // run again after the supplier is cleared and the order changed.
    item(f, "ComboOrdem", 0);
    clicar(f, "ToolButton1");
    exportarTexto();
    respostas.AceitarAvisos();
    clicar(f, "tbExportar");
    // The file name has a variable part, so it is found by pattern. The blank before the asterisk
    // matters: without it the supplier export's files would match as well.
    const QStringList arquivos = QDir(ObterPastaDesktop()).entryList({QStringLiteral("RelatorioDeEstoque *.txt")});
    ASSERT_EQ(arquivos.size(), 1);
    ConferirGolden(lerArquivo(arquivos[0]), golden("RelatorioDeEstoque.txt"));

    // "&Imprimir": the filters to "tv_relacao_estoque", empty codes as "0".
    item(f, "ComboUve", 2);
    // The query is not run again after these two changes, yet P_DISPVENDA=N and P_UVE=2 are
    // expected below: printing reads the filters at the moment of the click, unlike the export,
    // which uses the rows already selected.
    f->CheckDispVen->setChecked(false);
    clicar(f, "tbImprimir");
    const QStringList a = viewer.Argumentos();
    // Index 3 is read next, and the report's own parameters start at index 6. Stopping here keeps
    // a short list from being read past its end.
    ASSERT_GE(a.size(), 6);
    EXPECT_TRUE(a.at(3).endsWith(QStringLiteral("relatorios/tv_relacao_estoque"))) << a.at(3).toStdString();
    EXPECT_EQ(a.mid(6), (QStringList{"P_USU=30", "P_EMP=1", "P_PRO=0", "P_FORN=0", "P_DEPP=0", "P_SECP=0", "P_CAT=0",
                                     "P_SCAT=0", "P_MARCA=0", "P_FAM=0", "P_QTDE=0", "P_ESTMIN=0", "P_DISPVENDA=N",
                                     "P_ORDEM=0", "P_SIT=0", "P_UVE=2"}));
    FotografarTela(f, {.Textos = {{"DBGrid1[0,0]", "10"}, {"EditEmp", "1"}, {"EditEmpDes", "EMPRESA PADRÃO"}, {"Label_ComboBox1", "Estoque mínimo"}, {"ComboBox1", "Todos"}}});
    delete f;
}

// The stock valued by a price book: its edge cases as one table over the rows and the totals line, a master
// packaging of 0 with an empty "Emb Compra", the supplier page and the missing book.
TEST_F(EstoqueTest, StockWithPricesScreen)
{
    QPointer<TFrmRelEstPreco> f = new TFrmRelEstPreco;
    MostrarAtiva(f);
    respostas.AceitarAvisos();
    clicar(f, "ToolButton1");
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Selecione pelo menos o livro de preço.")});
    // Without a book the screen stays on the filter page; a successful query moves to page 1.
    EXPECT_EQ(f->PageControl2->currentIndex(), 0);

    // Display texts are compared because the formatting is part of the test. An empty "Emb Compra"
    // leaves two blanks in a row, as in "11  0,00".
    const auto produtos = [&] {
        QStringList l;
        f->QRelEstPro.VisitarRegistros([&](bool) {
            l << f->QRelEstPro[u"estprocod"].AsString() + u' ' + f->QRelEstPro[u"embcompra"].DisplayText() + u' '
                     + f->QRelEstPro[u"total"].DisplayText();
        });
        return l.join(QStringLiteral("; "));
    };
    // "Emb Compra" is the stock divided by the master packaging: 25 / 10 = 2,5 for product 10, and
    // empty for product 11, whose master packaging is 0. Book 1 values product 10 at 25 * 80 =
    // 2.000,00, with costs 25 * 50 = 1.250,00 and 25 * 45 = 1.125,00. Book 2 gives 25 * 81 + 4 *
    // 12 = 2.073,00, and product 13 adds 4 * 9 = 36,00 to both costs.
    const struct {
        const char* caso;
        std::function<void()> filtros;
        const char* linhas;
        const char* totais;
    } casos[] = {
        {"book 1: out of line and priced in book 2 only are left out; master packaging 0 empty", [] {},
         "10 2,5 2.000,00; 11  0,00",
         "Qtde de Produtos:2     Custo Real: 1.250,00    Custo Compra: 1.125,00        Vlr Venda * Qtde: 2.000,00"},
        {"book 2", [&] { texto(f, "EditLP", "2"); }, "10 2,5 2.025,00; 13 4 48,00",
         "Qtde de Produtos:2     Custo Real: 1.286,00    Custo Compra: 1.161,00        Vlr Venda * Qtde: 2.073,00"},
        {"\"Com Estoque\" with \"Qtde<0\": nothing",
         [&] {
             // The two conditions exclude each other, so the result is empty. The screen must
             // still show the result page with zero totals, and its export button must be
             // disabled.
             item(f, "cbEstoque", 1);
             item(f, "ComboQtde", 3);
         },
         "", "Qtde de Produtos:0     Custo Real: 0,00    Custo Compra: 0,00        Vlr Venda * Qtde: 0,00"},
        {"\"Sem venda a:\" 90", [&] { texto(f, "EditSemVenda", "90"); }, "10 2,5 2.000,00",
         "Qtde de Produtos:1     Custo Real: 1.250,00    Custo Compra: 1.125,00        Vlr Venda * Qtde: 2.000,00"},
        {"\"Valor de Venda\" \"Inferior a :\" 10",
         [&] {
             // The condition is on the unit sale price in the book: product 11 at 9,50 passes and
             // product 10 at 80 does not.
             item(f, "ComboV", 1);
             item(f, "ComboFlagV", 1);
             texto(f, "EditValor", "10");
         },
         "11  0,00", "Qtde de Produtos:1     Custo Real: 0,00    Custo Compra: 0,00        Vlr Venda * Qtde: 0,00"},
        {"the supplier's products", [&] { texto(f, "EditAV2", "70"); }, "10 2,5 2.000,00",
         "Qtde de Produtos:1     Custo Real: 1.250,00    Custo Compra: 1.125,00        Vlr Venda * Qtde: 2.000,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        texto(f, "EditLP", QStringLiteral("1"));
        for (const char* e : {"EditAV2", "EditValor", "EditSemVenda"})
            texto(f, e, QString());
        for (const char* combo : {"ComboV", "ComboFlagV", "ComboQtde", "cbEstoque"})
            item(f, combo, 0);
        // Going back to the filter page first makes the check for page 1 prove that this click
        // moved there, not an earlier one.
        f->PageControl2->setCurrentIndex(0);
        c.filtros();
        clicar(f, "ToolButton1");
        EXPECT_EQ(f->PageControl2->currentIndex(), 1);
        EXPECT_EQ(produtos(), QLatin1String(c.linhas));
        EXPECT_EQ(f->Panel2->text(), QLatin1String(c.totais));
        // The first character of the expected rows is the terminating zero when the text is empty,
        // so export must be enabled exactly in the cases that list products.
        EXPECT_EQ(achar<QAbstractButton>(f, "tbExportar")->isEnabled(), *c.linhas != 0);
    }

    // Per supplier: products without one form a group with an empty supplier.
    texto(f, "EditLP", QStringLiteral("1"));
    // The last case left supplier 70 here, which would hide the group without a supplier.
    texto(f, "EditAV2", QString());
    f->PageControl1->setCurrentIndex(1);
    clicar(f, "ToolButton1");
    QStringList grupos;
    f->QRelEstForn.VisitarRegistros([&](bool) {
        grupos << f->QRelEstForn[u"fpeforparcod"].AsString() + u' ' + f->QRelEstForn[u"total"].DisplayText();
    });
    // Product 10 belongs to supplier 70. Product 11 has no supplier in this fixture and no stock,
    // so its group has an empty code, seen as the leading blank, and a value of 0,00.
    EXPECT_EQ(grupos, (QStringList{"70 2.000,00", " 0,00"}));
    exportarTexto();
    respostas.AceitarAvisos();
    clicar(f, "tbExportar");
    const QStringList arquivos = QDir(ObterPastaDesktop()).entryList({QStringLiteral("RelatorioDeEstoqueFornecedor *.txt")});
    ASSERT_EQ(arquivos.size(), 1);
    ConferirGolden(lerArquivo(arquivos[0]), golden("RelatorioDeEstoqueFornecedor.txt"));
    // Back to the listing by product, with the query run again, because the picture below expects
    // product 10 in the first cell of that grid.
    f->PageControl1->setCurrentIndex(0);
    f->PageControl2->setCurrentIndex(1);
    clicar(f, "ToolButton1");
    FotografarTela(f, {.Abas = "PageControl2", .Aba = 1, .Textos = {{"DBGrid1[0,0]", "10"}, {"Panel5", "REL. POSIÇÃO DO ESTOQUE [V15.01.26.01]"}}});
    delete f;
}

// The four routines of the new installation's menu open their screens.
TEST_F(RelatoriosVendasEstoqueTest, EveryScreenOpensFromTheMenu)
{
    // Runs before the menu is built, so the screens are in place when the menu is asked to open
    // them.
    InstalarTelasFiltrosRelatorio();
    TMenuTeste menu;
    // Each screen's money in its form on a sample row.
    const auto conferir = [](QWidget* tela) {
        // A failed ASSERT returns from this lambda alone, not from the test, so a screen that does
        // not open is reported without a null pointer being used, and the remaining screens are
        // still checked.
        ASSERT_NE(tela, nullptr);
        EXPECT_EQ(DinheiroForaDaForma(tela), QStringList());
    };
    conferir(menu.Rotina<TFrmRelCliCompPro>("Vendas Geral (Clientes X Produto)", "370", "TFrmRelCliCompPro"));
    conferir(menu.Rotina<TFrmRelCliQtdeAnimais>("Relatório Clientes X Quantidade de Animais", "320",
                                                "TFrmRelCliQtdeAnimais"));
    conferir(menu.Rotina<TFrmRelEst>("Relatório de Estoque", "341", "TFrmRelEst"));
    conferir(menu.Rotina<TFrmRelEstPreco>("Relatório de Estoque - Preços", "342", "TFrmRelEstPreco"));
}

} // namespace
} // namespace tavoren::test
