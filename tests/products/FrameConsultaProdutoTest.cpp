// The product registers' consultation tab on its own: the listing under each supplier type and filter, printed
// through the report project (read back with pdftotext) and exported (read back), and the lot statement.
#include "ProdutoTeste.h"
#include "TelaTeste.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/widgets/EventosMensagem.h"
#include "products/record/UnFrameConsultaProduto.h"
#include "reports/UnDMImpressao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Drives the consultation frame through its own widgets against a freshly seeded database, and
// checks what ends up in its queries, in the printed PDF, in the exported file and in the
// parameters handed to the print manager. SetUp seeds five products that differ in one respect
// each, so an expected result can be traced to the row that causes it. The tests fill filters,
// click a button and then walk the frame's query. Answers to messages and dialogs are queued in
// the scripted answers before the click that raises them. Hooks that a test installs globally are
// set back to nullptr before it ends.
class FrameConsultaProdutoTest : public ProdutoTeste, public TelaTeste {
protected:
    void SetUp() override
    {
        ProdutoTeste::SetUp();
        Sessao().Login = QStringLiteral("tavoren");
        // 1: main 20, alternative 21; 2: main 21, department 2; 3: no main packaging; 4: no supplier; 5: another
        // company's only. Product 1 has a rule of its own for SP > SP, 2 only its NCM's.
        sql("insert into depp values (2, 'BEBIDAS');"
            "insert into gt (gtcod, gtdes, gtaliqicms, gtstiva, gtcstcod) values (1, 'NCM', 18, 0, '00'), "
            " (2, 'PRODUTO', 12, 40, '10');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, proref) values "
            " (1, 'FEIJAO', 1, 1, '1905', 'R1'), (2, 'SUCO', 1, 2, '1905', 'R2'), (3, 'ARROZ', 1, 1, '1905', ''), "
            " (4, 'SAL', 1, 1, '1905', ''), (5, 'OLEO', 1, 1, '1905', '');"
            "insert into est (estempparcod, estprocod, estappcod, estcecod, estdispfv) values (1, 1, 1, 1, 'S'), "
            " (1, 2, 1, 1, 'N'), (1, 3, 1, 1, 'S'), (1, 4, 1, 1, 'S'), (10, 5, 1, 1, 'S');"
            "insert into uve (uveprocod, uvetipo, uvedes, uveun) values (1, 'P', 'PACOTE 1KG', 'UN'), "
            " (2, 'P', 'GARRAFA', 'UN'), (3, 'A', 'FARDO', 'UN'), (4, 'P', 'PACOTE', 'UN'), (5, 'P', 'LATA', 'UN');"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpecodproforn) values "
            " (1, 1, 20, 'P', 'A1'), (1, 1, 21, 'A', 'B1'), (1, 2, 21, 'P', 'B2'), (1, 3, 20, 'P', 'A3'), "
            " (10, 5, 20, 'P', 'A5');"
            "update par set parfan = 'FORN B' where parcod = 21;"
            "insert into trib values ('1905', 1, 'SP', 'SP', 1);"
            "insert into tribpro values (1, 1, 'SP', 'SP', 2)");
        // Created after the login and the rows are in place, so whatever the frame reads while
        // opening already finds them.
        f = new TFrameConsultaProduto;
        Mostrar(f);
    }
    void TearDown() override
    {
        // The frame goes first, while the login and the database it was opened with still exist;
        // the login is shared session state and is cleared so it does not reach the next test.
        Fechar();
        Sessao().Login.clear();
        ProdutoTeste::TearDown();
    }
    // The listing for a supplier type, a supplier and a department: the rows "product:supplier".
    QString listar(int tipo, const QString& fornecedor = {}, const QString& departamento = {})
    {
        // All three filters are written on each call, so an omitted argument clears what the
        // previous call left. The availability combo is not touched here and keeps its value
        // between calls.
        f->cbTipoForn->setCurrentIndex(tipo);
        achar("EditForCod")->setText(fornecedor);
        achar("EditRelDepCod")->setText(departamento);
        clicar("bbSelVend");
        QStringList l;
        for (f->QRelPro.First(); !f->QRelPro.Eof(); f->QRelPro.Next())
            l << f->QRelPro["procod"].AsString() + u':' + f->QRelPro["fpeforparcod"].AsString();
        // Rows are joined in the query's order, so a comparison also checks the sorting; an empty
        // listing gives an empty string.
        return l.join(u' ');
    }

    // Becomes null by itself once the frame is destroyed, so it does not dangle after the
    // teardown.
    QPointer<TFrameConsultaProduto> f;
};

TEST_F(FrameConsultaProdutoTest, TheListingJoinsTheSupplierRowOfTheChosenType)
{
    struct Caso {
        int tipo;
        const char* fornecedor;
        const char* departamento;
        const char* esperado;
    };
    // Type 0 "Todos", 1 "Principal", 2 "Alternativo". Products without a main packaging (3) or a supplier (4), or
    // stocked only elsewhere (5), are never listed.
    const Caso casos[] = {
        {0, "", "", "1:20 2:21"},   {1, "", "", "1:20 2:21"},  {2, "", "", "1:21"},
        {0, "21", "", "1:21 2:21"}, {1, "21", "", "2:21"},     {2, "21", "", "1:21"},
        {2, "20", "", ""},          {0, "", "2", "2:21"},      {0, "1 or 1=1", "", ""},
    };
    // Product 1 has supplier 20 as 'P' and 21 as 'A'. Type 0 without a supplier gives it one row,
    // "1:20", while supplier 21 switches it to "1:21". Type 2 with supplier 20 is empty because 20
    // is an alternative of no product. A supplier text that is no code, "1 or 1=1", must list
    // nothing rather than everything.
    for (const Caso& c : casos)
        EXPECT_EQ(listar(c.tipo, QString::fromLatin1(c.fornecedor), QString::fromLatin1(c.departamento)),
                  QString::fromLatin1(c.esperado))
            << c.tipo << " " << c.fornecedor << " " << c.departamento;

    // The sales-force availability, and the columns of one row: the product's own rule stands over its NCM's.
    f->cbDispVenda->setCurrentIndex(2);
    // Index 2 leaves the products whose estdispfv is 'N', here product 2 alone.
    EXPECT_EQ(listar(0), QStringLiteral("2:21"));
    // Put back by hand because listar() leaves this combo alone; otherwise the total below would
    // be 1.
    f->cbDispVenda->setCurrentIndex(0);
    listar(0);
    EXPECT_EQ(f->Panel20->text(), QStringLiteral("Qtde Total: 2"));
    EXPECT_EQ(f->PageControl4->currentIndex(), 1);
    f->QRelPro.First();
    // CST 10 and rate 12 come from gt row 2, reached through tribpro; the NCM's row 1 would have
    // given 00 and 18.
    EXPECT_EQ(QStringList({f->QRelPro["uvedes"].AsString(), f->QRelPro["csticms"].AsString(),
                           f->QRelPro["aliqicms"].AsString(), f->QRelPro["st"].AsString(),
                           f->QRelPro["fornecedor"].AsString()})
                  .join(u'|'),
              QStringLiteral("PACOTE 1KG|10|12|S|FORNECEDOR A"));
    f->QRelPro.Next();
    // Product 2 has no row in tribpro and falls back to its NCM's 18. Its supplier appears under
    // the parfan that SetUp gave to 21.
    EXPECT_EQ(f->QRelPro["fornecedor"].AsString() + u'|' + f->QRelPro["aliqicms"].AsString(),
              QStringLiteral("FORN B|18"));
}

TEST_F(FrameConsultaProdutoTest, TheListingIsPrintedAndExported)
{
    // Nothing listed: nothing to print.
    respostas.Responder(mrOk);
    // Clicked before any listing has been made, so the query has no rows to print.
    clicar("BitBtn2");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nestas condições não há o que ser impresso."));
    EXPECT_EQ(respostas.Ultima().tipo, tmInformacao);

    QString pdf;
    // Receives the PDF's path instead of having it displayed. The lambda holds a reference to the
    // local variable, so it is removed right after the click.
    DMImpressao().Visualizador = [&pdf](const QString& arquivo) { pdf = arquivo; };
    listar(0);
    clicar("BitBtn2");
    DMImpressao().Visualizador = nullptr;
    const TDMImpressao::TExecucao& e = DMImpressao().UltimaExecucao();
    EXPECT_EQ(e.Projeto, QStringLiteral("RelPro.RAV"));
    EXPECT_EQ(e.Parametro(QStringLiteral("Total")), QStringLiteral("2"));
    ASSERT_EQ(pdf, e.Pdf);
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also fails when pdftotext cannot be started, so the tool has to be installed where the tests
    // run.
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString impresso = QString::fromUtf8(texto.readAllStandardOutput());
    for (const char* esperado : {"RELPRO", "Total: 2", "FEIJAO", "SUCO", "Total de registros: 2"})
        EXPECT_TRUE(impresso.contains(QString::fromUtf8(esperado))) << esperado << "\n" << impresso.toStdString();
    EXPECT_FALSE(impresso.contains(QStringLiteral("ARROZ")));
    QFile::remove(pdf);

    // Exported as a text file on the desktop, named after the listing and the server's time.
    const QDir desktop(ObterPastaDesktop());
    const QString filtro = QStringLiteral("Listagem de Produtos *.txt");
    // Earlier exports are deleted so that the single file expected afterwards can only be the new
    // one. Any file on the desktop matching the pattern is lost.
    for (const QString& velho : desktop.entryList({filtro}))
        QFile::remove(desktop.filePath(velho));
    // Runs while the export dialog is open: picks the format, then clicks the button that must
    // write the file, since the dialog itself is answered with mrCancel.
    respostas.ResponderDialogo([](QWidget& w) {
        w.findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item1"))->click();
        w.findChild<QPushButton*>(QStringLiteral("bbSelAb"))->click();
        return int(mrCancel);
    });
    respostas.AceitarAvisos();
    clicar("BitBtn1");
    const QStringList arquivos = desktop.entryList({filtro});
    ASSERT_EQ(arquivos.size(), 1);
    // Checks the shape of the name, such as "Listagem de Produtos 05-03-2026 091500.txt", not that
    // the time is right.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Listagem de Produtos \\d\\d-\\d\\d-\\d{4} \\d{6}\\.txt$"))
                    .match(arquivos.first())
                    .hasMatch())
        << arquivos.first().toStdString();
    QFile arquivo(desktop.filePath(arquivos.first()));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString exportado = QString::fromUtf8(arquivo.readAll());
    arquivo.close();
    QFile::remove(arquivo.fileName());
    EXPECT_TRUE(exportado.contains(QStringLiteral("FEIJAO"))) << exportado.toStdString();
    EXPECT_TRUE(exportado.contains(QStringLiteral("SUCO")));
    // Product 1 has two supplier rows, yet must be exported once.
    EXPECT_EQ(exportado.count(QStringLiteral("PACOTE 1KG")), 1);
}

TEST_F(FrameConsultaProdutoTest, TheLotStatementListsEachLotOfAnItemOnItsOwnLine)
{
    respostas.Responder(mrOk);
    clicar("bbSelExtLote");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione o produto no botão 'Buscar'. "));

    // Note 100 is an entry of 50 split into lots of 30 and 20, note 200 an exit of 8 without lots,
    // and note 300 falls on 1 April, just past the period asked for.
    sql("insert into opnf (opnfcod, opnftopnfcod, opnfnat) values (5102, 1, 'S'), (1102, 2, 'E');"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfopnfcod, nfdtemi, nfcadhorario) values "
        " (1, 1, 20, 100, 1102, '2026-03-02', '2026-03-02 08:00'), (2, 1, 21, 200, 5102, '2026-03-05', "
        " '2026-03-05 09:00'), (3, 1, 21, 300, 5102, '2026-04-01', '2026-04-01 09:00');"
        "insert into nfi (nfinfcod, nfiprocod, nfiqtde) values (1, 1, 50), (2, 1, 8), (3, 1, 1);"
        "insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedtvenc, lotelab, lotedes) values "
        " (1, 1, 'P1', '2026-01-10', '2027-01-10', 'LAB', 'L1'), (2, 1, 'P2', '2026-02-10', '2027-02-10', 'LAB', 'L2');"
        "insert into nfilote values (1, 1, 1, 30), (1, 1, 2, 20)");
    f->DefinirProduto(1);
    f->DTPExtLoteIni->setDate(QDate(2026, 3, 1));
    f->DTPExtLoteFim->setDate(QDate(2026, 3, 31));
    clicar("bbSelExtLote");
    QStringList l;
    for (f->QueryExtLote.First(); !f->QueryExtLote.Eof(); f->QueryExtLote.Next())
        l << f->QueryExtLote["nfnum"].AsString() + u' ' + f->QueryExtLote["qtentr"].AsString() + u' '
                 + f->QueryExtLote["qtsaida"].AsString() + u' ' + f->QueryExtLote["lote"].AsString();
    // Both lots share one field, separated by a line break, so the entry stays one row and its 50
    // is not repeated. Note 200 has no lot text, hence the trailing blank.
    EXPECT_EQ(l, QStringList({"100 50 0 * PART: P1 FAB:01/26 VENC: 01/27 FAB: LAB QT: 30\n"
                              "* PART: P2 FAB:02/26 VENC: 02/27 FAB: LAB QT: 20",
                              "200 0 8 "}));

    // Its print: the print manager for "EXTRATO_LOTE" with the company, the period and the product.
    QString operacao, parametros;
    // The factory records its arguments and returns an empty widget, which the queued mrCancel
    // closes. It refers to local variables, so it is reset before the checks.
    DefinirFabricaGerenciadorImpressao([&](const QString& o, const QString& p) {
        operacao = o;
        parametros = p;
        return std::make_unique<QWidget>();
    });
    respostas.ResponderDialogo(mrCancel);
    clicar("bbImprExtLote");
    DefinirFabricaGerenciadorImpressao(nullptr);
    EXPECT_EQ(operacao, QStringLiteral("EXTRATO_LOTE"));
    EXPECT_EQ(parametros, QStringLiteral("P_EMP=1&P_DTDE=01/03/2026&P_DTATE=31/03/2026&P_PRO=1"));
}

} // namespace
