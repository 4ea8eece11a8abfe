// The service sheet: its refusals as a table, a sheet whose second item fails to write leaving nothing stored, the
// same product entered twice changing its row, a deleted sheet leaving no item, and the print's request.
#include "crm/clients/UnFichaAtendimento.h"
#include "crm/clients/UnFormFichaAtendimento.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "reports/UnRelatorioJasper.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Part of these tests call GravarFichaAtendimento and ExcluirFichaAtendimento directly, with a
// header from ficha() and lines from item(); the rest go through the screen, either filled by
// preenchida() or typed step by step. On the screen the items stay in QItens and the total in
// LabelVlTotal until tbGravarClick stores the sheet in fa and its items in fai. SetUp provides
// what both ways refer to: client 40, consumer 41, department 7 and products 501 and 502.
class FormFichaAtendimentoTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        respostas.AceitarAvisos();
        sql("insert into par (parcod, pardes, parsit) values (40, 'CLIENTE NORTE', 'A'), (41, 'CONSUMIDOR', 'A');"
            "insert into cli (cliparcod) values (40), (41);"
            "insert into depe (depecod, depedes) values (7, 'QUALIDADE') on conflict do nothing;"
            "insert into marcas (marcascod, marcasdes) values (1, 'GERAL') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'ALIMENTOS') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (501, 'ARROZ', 1, 1, '10063021'), "
            "  (502, 'FEIJAO', 1, 1, '07133319') on conflict do nothing;"
            "insert into est (estempparcod, estprocod) values (1, 501), (1, 502) on conflict do nothing");
    }
    // A complete header that saves as it stands. Tests change a single field of the copy they
    // receive, so a refusal can be traced to that field.
    static TFichaAtendimento ficha()
    {
        TFichaAtendimento f;
        f.Protocolo = QStringLiteral("2027001");
        f.Cliente = 40;
        f.Consumidor = 41;
        f.NotaNumero = 123;
        f.NotaSerie = QStringLiteral("1");
        f.Departamento = 7;
        f.Encaminhamento = QDate(2027, 3, 1);
        f.Reclamante = QStringLiteral("JOSE");
        f.Canal = QStringLiteral("TELEFONE");
        return f;
    }
    // A new sheet on the screen with its header filled and two products, 10,00 and 20,50.
    TFormFichaAtendimento* preenchida()
    {
        // The sheet is returned unsaved and still in edit, with a total of 30,50. Nothing is in
        // the database yet, so a test may throw the form away without cleaning up.
        auto* f = abrir<TFormFichaAtendimento>("formfa");
        f->tbNovoClick();
        f->EditProtocolo->setText(QStringLiteral("777"));
        f->EditCliente->setText(QStringLiteral("40"));
        f->EditConsumidor->setText(QStringLiteral("41"));
        f->EditNota->setText(QStringLiteral("123"));
        f->EditSerie->setText(QStringLiteral("1"));
        f->EditReclamante->setText(QStringLiteral("JOSE"));
        f->EditCanal->setText(QStringLiteral("TELEFONE"));
        f->EditDepartamento->setText(QStringLiteral("7"));
        for (const auto& [produto, valor] : {std::pair{"501", "10,00"}, std::pair{"502", "20,50"}}) {
            f->EditProduto->setText(QString::fromLatin1(produto));
            f->EditVlVenda->setText(QString::fromLatin1(valor));
            f->EditDefeito->setText(QStringLiteral("AMASSADO"));
            f->MemoInfoAdicional->setPlainText(QStringLiteral("CAIXA ABERTA"));
            // EXPECT is used because the ASSERT macros return without a value and so do not
            // compile in a function that returns a pointer.
            EXPECT_TRUE(f->IncluirItem());
        }
        return f;
    }
    static TItemFicha item(int produto, qint64 centavos)
    {
        // The value is passed in cents and held in ten-thousandths, hence the factor of 100: 2050
        // cents become 205000, which is 20,5000.
        return TItemFicha{produto, TDecimal::DeDecimilesimos(centavos * 100), QStringLiteral("AMASSADO"), QString()};
    }
};

TEST_F(FormFichaAtendimentoTest, TheSheetsRefusals)
{
    // Each lambda captures nothing, so it converts to the plain function pointer of the table.
    // Text fields holding "0" or only a space are refused just like empty ones.
    const struct {
        void (*estraga)(TFichaAtendimento&);
        const char* mensagem;
    } casos[] = {
        {[](TFichaAtendimento& f) { f.Protocolo = QStringLiteral("0"); }, "Informe o protocolo."},
        {[](TFichaAtendimento& f) { f.Cliente = 0; }, "Informe o cliente."},
        {[](TFichaAtendimento& f) { f.Consumidor = 0; }, "Informe o consumidor final."},
        {[](TFichaAtendimento& f) { f.NotaNumero = 0; }, "Informe a nota."},
        {[](TFichaAtendimento& f) { f.NotaSerie = QStringLiteral("0"); }, "Informe a serie da nota."},
        {[](TFichaAtendimento& f) { f.Departamento = 0; }, "Informe qual o departamento responsável."},
        {[](TFichaAtendimento& f) { f.Reclamante.clear(); }, "Informe o reclamante."},
        {[](TFichaAtendimento& f) { f.Canal = QStringLiteral(" "); }, "Informe o canal de atendimento."},
    };
    for (const auto& c : casos) {
        // A fresh header for each case keeps the damage of one from carrying over and hiding the
        // message of the next.
        TFichaAtendimento f = ficha();
        c.estraga(f);
        try {
            // The last two arguments are the company and the user; a later test reads them back as
            // faempparcod 1 and facadusuparcod 2.
            GravarFichaAtendimento(dbkuo(), f, {item(501, 1000)}, 1, 2);
            // Reached only when the save did not throw. Without it a refusal that vanished would
            // pass unnoticed.
            ADD_FAILURE() << c.mensagem;
        } catch (const EFichaAtendimento& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.mensagem));
        }
    }
    EXPECT_THROW(GravarFichaAtendimento(dbkuo(), ficha(), {}, 1, 2), EFichaAtendimento) << "no items";
    EXPECT_EQ(valor("select count(*) from fa"), QStringLiteral("0"));
}

TEST_F(FormFichaAtendimentoTest, ASecondItemThatFailsLeavesNothingAndADeletedSheetNoItem)
{
    // The second product does not exist as a product row the key accepts: a repeated product breaks its key.
    EXPECT_ANY_THROW(GravarFichaAtendimento(dbkuo(), ficha(), {item(501, 1000), item(501, 2000)}, 1, 2));
    // The first item is valid by itself, so zeros in both tables show that the header and all the
    // items are stored together or not at all.
    EXPECT_EQ(valor("select (select count(*) from fa) || ' ' || (select count(*) from fai)"), QStringLiteral("0 0"));

    const int codigo = GravarFichaAtendimento(dbkuo(), ficha(), {item(501, 1000), item(502, 2050)}, 1, 2);
    // ficha() sets no total, so favl comes from the items: 10,00 + 20,50 = 30.5000. The status of
    // a sheet not finalised is AA.
    EXPECT_EQ(linhas("select favl || ' ' || fasta || ' ' || faempparcod || ' ' || facadusuparcod from fa"),
              QStringLiteral("30.5000 AA 1 2"));
    ExcluirFichaAtendimento(dbkuo(), codigo);
    EXPECT_EQ(valor("select (select count(*) from fa) || ' ' || (select count(*) from fai)"), QStringLiteral("0 0"));
}

TEST_F(FormFichaAtendimentoTest, TheScreenKeepsOneRowPerProductAndAsksThePrint)
{
    auto* f = abrir<TFormFichaAtendimento>("formfa");
    f->tbNovoClick();
    Redigitar(f->EditProtocolo, QStringLiteral("555"));
    f->EditCliente->setText(QStringLiteral("40"));
    f->EditConsumidor->setText(QStringLiteral("41"));
    Redigitar(f->EditNota, QStringLiteral("123"));
    Redigitar(f->EditSerie, QStringLiteral("1"));
    f->EditReclamante->setText(QStringLiteral("JOSE"));
    f->EditCanal->setText(QStringLiteral("TELEFONE"));
    f->EditDepartamento->setText(QStringLiteral("7"));
    respostas.Limpar();
    // The header is complete and only the items are missing, so the refusal has to be the one
    // about the product.
    EXPECT_FALSE(f->tbGravarClick());
    EXPECT_EQ(respostas.TextosMensagens().value(0), QStringLiteral("Informe o produto."));
    // The same product goes in twice. The second value replaces the first, so the total must be
    // 12,50; adding them would give 22,50.
    for (const char* valor : {"10,00", "12,50"}) {
        f->EditProduto->setText(QStringLiteral("501"));
        f->EditVlVenda->setText(QString::fromLatin1(valor));
        f->EditDefeito->setText(QStringLiteral("AMASSADO"));
        ASSERT_TRUE(f->IncluirItem());
    }
    EXPECT_EQ(f->QItens.RecordCount(), 1) << "the same product changes its row";
    EXPECT_EQ(f->LabelVlTotal->text(), QStringLiteral("Vl. Total: 12,50"));
    f->DBCBFinalizado->setChecked(true);
    // setChecked does not emit Qt's clicked signal, so the handler is called by hand.
    f->DBCBFinalizadoClick();
    ASSERT_TRUE(f->tbGravarClick()) << respostas.TextosMensagens().join(u'|').toStdString();
    // The test gives no closing date, yet fadtfech must not be null: finalising the sheet fills it
    // in. The status becomes FA.
    EXPECT_EQ(linhas("select faprotocolo || ' ' || fasta || ' ' || (fadtfech is not null) || ' ' || favl from fa"),
              QStringLiteral("555 FA true 12.5000"));
    EXPECT_EQ(linhas("select faiprocod || ' ' || faiprovl from fai"), QStringLiteral("501 12.5000"));

    QString pedido;
    // The hook receives the report request in place of a real print, and the lambda keeps its name
    // and parameters as text. It writes to pedido by reference, so pedido must outlive the click.
    f->Imprimir = [&](const TRelatorioVisualizador& r) { pedido = r.Nome() + u' ' + r.Parametros().join(u' '); };
    f->tbImprimirClick();
    EXPECT_EQ(pedido, QStringLiteral("tv_ficha_atendimento P_USU=2 P_FACOD=%1").arg(f->Codigo()));
    FotografarTela(f, TRetrato{nullptr, -1, {{"EditProtocolo", QStringLiteral("555")},
                                            {"EditReclamante", QStringLiteral("JOSE")}}});
}

// A double click on an item: "Alterar" puts it back into the edits, "Excluir" (confirmed) lowers the total by its
// value, "Cancelar" clears the edits; outside an edit nothing is asked.
TEST_F(FormFichaAtendimentoTest, TheItemCorrectionByDoubleClick)
{
    // The answers are used up in order. The first replies to the question about the existing item,
    // where Yes stands for Alterar, No for Excluir and Cancel for Cancelar; after Excluir the
    // second confirms or declines. A confirmed deletion of product 502 leaves 30,50 - 20,50 =
    // 10,00.
    const struct {
        const char* caso;
        std::vector<int> respostas;
        int itens;
        const char* total;
        const char* produto, *valor, *defeito;
    } casos[] = {
        {"Alterar", {mrYes}, 2, "Vl. Total: 30,50", "502", "20,50", "AMASSADO"},
        {"Excluir, confirmed", {mrNo, mrYes}, 1, "Vl. Total: 10,00", "", "1,00", ""},
        {"Excluir, not confirmed", {mrNo, mrNo}, 2, "Vl. Total: 30,50", "", "1,00", ""},
        {"Cancelar", {mrCancel}, 2, "Vl. Total: 30,50", "", "1,00", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        auto* f = preenchida();
        // Typed before the double click so that Alterar can be seen to replace it with the item's
        // 20,50; in the other cases 1,00 is what the edit must show afterwards.
        f->EditVlVenda->setText(QStringLiteral("1,00"));
        // The double click acts on the current row of QItens, so the cursor is placed on product
        // 502 first.
        ASSERT_TRUE(f->QItens.Locate(QStringLiteral("faiprocod"), 502));
        // The click puts the focus in the grid first.
        f->DBGrid2->setFocus();
        respostas.Limpar();
        for (int r : c.respostas)
            respostas.Responder(r);
        f->DBGrid2DblClick();
        EXPECT_EQ(respostas.TextosMensagens().value(0), QStringLiteral("Registro já existente. O que deseja fazer?"));
        EXPECT_EQ(f->QItens.RecordCount(), c.itens);
        EXPECT_EQ(f->LabelVlTotal->text(), QString::fromLatin1(c.total));
        EXPECT_EQ(f->EditProduto->text(), QString::fromLatin1(c.produto));
        EXPECT_EQ(f->EditVlVenda->text(), QString::fromLatin1(c.valor));
        EXPECT_EQ(f->EditDefeito->text(), QString::fromLatin1(c.defeito));
        // Only Alterar brings the item back, so only here can it be entered again.
        if (QLatin1String(c.caso) == QLatin1String("Alterar")) {
            EXPECT_EQ(f->MemoInfoAdicional->toPlainText(), QStringLiteral("CAIXA ABERTA"));
            // The defect text comes back fully selected, so the first key typed replaces it.
            EXPECT_EQ(f->EditDefeito->selectedText(), QStringLiteral("AMASSADO"));
            // Entered again with a new value: the total changes by the difference only.
            f->EditVlVenda->setText(QStringLiteral("25,00"));
            // The old value leaves the total as the new one enters: 30,50 - 20,50 + 25,00 = 35,00.
            // Counting the item twice would give 55,50.
            ASSERT_TRUE(f->IncluirItem());
            EXPECT_EQ(f->LabelVlTotal->text(), QStringLiteral("Vl. Total: 35,00"));
        }
        // The form goes with its unsaved sheet, so the next case opens a new one with the same two
        // items.
        delete f;
    }
    // A sheet only shown: nothing asked.
    const int codigo = GravarFichaAtendimento(dbkuo(), ficha(), {item(501, 1000)}, 1, 2);
    auto* f = abrir<TFormFichaAtendimento>("formfa");
    f->Carregar(codigo);
    respostas.Limpar();
    f->DBGrid2DblClick();
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty());
    EXPECT_EQ(f->QItens.RecordCount(), 1);
}

// The status as saved, shown read-only; a finalised sheet keeps its closing date at a later save; the focus colours;
// the "+" opening the client register once.
TEST_F(FormFichaAtendimentoTest, StatusClosingDateFocusColoursAndTheClientRegister)
{
    auto* f = preenchida();
    auto* status = Achar<QWidget>(f, "RGStatus");
    EXPECT_FALSE(status->isEnabled());
    EXPECT_TRUE(Achar<QRadioButton>(f, "RGStatus_0")->isChecked()) << "a new sheet is open";
    f->DBCBFinalizado->setChecked(true);
    f->DBCBFinalizadoClick();
    // Set after the tick, so that nothing the click handler does to the date can replace it. The
    // fixed past day also makes a later save that stamped the current date show up in the query
    // below.
    f->DTPFechamento->setDate(QDate(2027, 2, 10));
    ASSERT_TRUE(f->tbGravarClick()) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_TRUE(Achar<QRadioButton>(f, "RGStatus_1")->isChecked()) << "closed";
    EXPECT_FALSE(f->DBCBFinalizado->isEnabled());
    f->tbAlterarClick();
    // The first check covers the state after saving; this one covers entering alteration, where
    // the other fields open again but this box must stay locked.
    EXPECT_FALSE(f->DBCBFinalizado->isEnabled()) << "a finalised sheet cannot be reopened";
    f->EditReclamante->setText(QStringLiteral("MARIA"));
    ASSERT_TRUE(f->tbGravarClick());
    EXPECT_EQ(linhas("select fasta || ' ' || fadtfech::date || ' ' || fareclamante from fa"),
              QStringLiteral("FA 2027-02-10 MARIA"));

    // The focus colours of the protocol, claimant and channel.
    f->tbAlterarClick();
    // Each edit is checked twice, with the focus and after it moves to EditUrl. Pending events are
    // processed before each reading so that the focus change has taken effect when the palette is
    // read.
    for (QLineEdit* e : {f->EditProtocolo, f->EditReclamante, f->EditCanal}) {
        e->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(e->palette().color(QPalette::Active, QPalette::Base), QColor(0x00, 0x80, 0xC0)) << e->objectName().toStdString();
        f->EditUrl->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(e->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white)) << e->objectName().toStdString();
    }

    // "+": the client register, one of it.
    int criadas = 0;
    // The factory counts how often the class is created and returns an empty widget, so the test
    // needs no real client register.
    RegistrarClasseTela(QStringLiteral("TFormCli"), [&criadas] {
        ++criadas;
        return new QWidget;
    });
    Achar<QAbstractButton>(f, "sbCli")->click();
    // A second button for the same register: it must bring back the window already open, so the
    // count stays at 1.
    Achar<QAbstractButton>(f, "SpeedButton1")->click();
    EXPECT_EQ(criadas, 1);
    QWidget* cadastro = TelaAberta(QStringLiteral("TFormCli"));
    ASSERT_NE(cadastro, nullptr);
    EXPECT_TRUE(cadastro->isVisible());
    // Removed by the test so that the register does not stay open after it.
    delete cadastro;
}

TEST_F(FormFichaAtendimentoTest, TheSearchListsEveryCompanysSheets)
{
    for (const auto& [protocolo, empresa] : {std::pair{"100", 1}, std::pair{"99", 2}, std::pair{"20", 1}}) {
        TFichaAtendimento ficha_ = ficha();
        // The trailing underscore is needed: a variable called ficha would hide the function
        // ficha() inside its own initialiser.
        ficha_.Protocolo = QString::fromLatin1(protocolo);
        GravarFichaAtendimento(dbkuo(), ficha_, {item(501, 1000)}, empresa, 2);
    }
    auto* f = abrir<TFormFichaAtendimento>("formfa");
    QStringList listados;
    // The handler plays the user while tbBuscarClick waits on the dialog, so it is registered
    // before the click. Casting to a reference throws if some other dialog appears. It collects
    // every listed protocol, then picks sheet 99 by a double click and hands back the result this
    // gave the dialog.
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& l = dynamic_cast<TFormPesquisa&>(w);
        l.show();
        TQuery& q = l.Consulta();
        q.VisitarRegistros([&](bool) { listados << q[u"protocolo"].AsString().trimmed(); });
        EXPECT_TRUE(q.Locate(QStringLiteral("protocolo"), QStringLiteral("99")));
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    f->tbBuscarClick();
    // The list orders by the column it is searched by (the framework's list); every company's sheets are there.
    listados.sort();
    // The protocols are compared as text, so 100 sorts before 20 and 20 before 99.
    EXPECT_EQ(listados, (QStringList{"100", "20", "99"}));
    EXPECT_EQ(f->EditProtocolo->text(), QStringLiteral("99")) << "another company's sheet";
}

} // namespace
