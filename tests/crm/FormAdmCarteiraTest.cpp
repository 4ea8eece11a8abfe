// The portfolio administration screen: the selection from the typed criteria, marks, the apply's refusals and the
// apply of the marked clients only.
#include "crm/clients/UnFormAdmCarteira.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include "framework/widgets/DBGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Clients 101 and 102 are active and 103 is inactive, so a search for active ones has to find two.
// Nobody has a locality, a price book or a purchase at first; each test adds what it needs.
class FormAdmCarteiraTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        respostas.AceitarAvisos();
        sql("insert into loc (loccod, locdes) values (7, 'CENTRO') on conflict do nothing;"
            "insert into par (parcod, pardes, parfan, parsit, parcnpjcpf) values (101, 'ARMAZEM BOA VISTA', 'BOA VISTA', "
            "  'A', '11222333000181'), (102, 'MERCADO SAO JOSE', 'SAO JOSE', 'A', '12345678909'), "
            "  (103, 'PADARIA CENTRAL', 'CENTRAL', 'I', '22333444000155');"
            "insert into cli (cliparcod, clilim) values (101, 500), (102, 800), (103, 100)");
    }
    TFormAdmCarteira* tela() { return abrir<TFormAdmCarteira>("formadmcarteira"); }
    // The mark is toggled on the current record, so the client must be located first, and a second
    // call would unmark it. ASSERT_TRUE needs a function returning void; when it fails it leaves
    // this helper before toggling, and the calling test goes on.
    static void marcar(TFormAdmCarteira* f, int cliente)
    {
        ASSERT_TRUE(f->QueryCli.Locate(QStringLiteral("cliparcod"), cliente)) << cliente;
        f->AlternarMarca();
    }
};

TEST_F(FormAdmCarteiraTest, SelectsMarksAndAppliesToTheMarkedOnly)
{
    TFormAdmCarteira* f = tela();
    // Export stays disabled until a selection has filled the list.
    EXPECT_FALSE(f->tbExportar->isEnabled());
    f->CheckQualquerData->setChecked(true);
    f->ComboSituacao->setCurrentText(QStringLiteral("Ativo"));
    clicar(f, "tbSelecionar");
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    EXPECT_EQ(f->QueryCli.RecordCount(), 2);
    EXPECT_TRUE(f->tbExportar->isEnabled());

    // Nothing marked: refused.
    f->EditALoc->setText(QStringLiteral("7"));
    f->bbAplicarClick();
    EXPECT_EQ(respostas.TextosMensagens().last(), QStringLiteral("Informe os Clientes para alteração."));

    marcar(f, 102);
    // The answer is queued before the click, because the apply asks its question while the handler
    // is still running.
    respostas.Responder(6);
    f->bbAplicarClick();
    EXPECT_EQ(respostas.TextosMensagens().last(), QStringLiteral("Número de Clientes alterados: 1"));
    // Only 102 was marked, so 101 stays without a locality although it is in the same list.
    EXPECT_EQ(linhas("select cliparcod || ':' || coalesce(cliloccod, 0) from cli order by 1"),
              QStringLiteral("101:0;102:7;103:0"));
}

TEST_F(FormAdmCarteiraTest, APriceBookNeedsTheFiltersState)
{
    TFormAdmCarteira* f = tela();
    // With no selection open the apply asks for one. This is a different message from the one for
    // an open list without marks.
    f->bbAplicarClick();
    EXPECT_EQ(respostas.TextosMensagens().last(), QStringLiteral("Selecione os Clientes para alteração."));
    f->CheckQualquerData->setChecked(true);
    clicar(f, "tbSelecionar");
    marcar(f, 101);
    // The selection was made without a state, so its clients could belong to several. The apply
    // refuses the book and returns to the filter tab, where the state is typed.
    f->EditALP->setText(QStringLiteral("1"));
    f->bbAplicarClick();
    EXPECT_EQ(respostas.TextosMensagens().last(),
              QStringLiteral("Para aplicar Livro de Preços é necessário selecionar clientes de um mesmo Estado."));
    EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    EXPECT_EQ(valor("select count(*) from clilp"), QStringLiteral("0"));
    // Typing a state closes the selection and drops the book.
    Redigitar(f->EditFUF, QStringLiteral("RS"));
    // The list no longer matches the filter once the state changes, so it is closed, and the book
    // chosen under the old filter is cleared with it.
    EXPECT_FALSE(f->QueryCli.Active());
    EXPECT_TRUE(f->EditALP->text().isEmpty());
}

// The price-book search of the apply tab needs the filter's state: without it, the filter tab, its state focused
// and the warning, and no list; with it, the books of that state listed.
TEST_F(FormAdmCarteiraTest, APriceBookSearchAsksForTheFiltersStateFirst)
{
    sql("insert into lp (lpcod, lpdes, lpuf) values (1, 'LIVRO RS', 'RS') on conflict do nothing");
    TFormAdmCarteira* f = tela();
    f->PageControl1->setCurrentIndex(2);
    // Earlier messages are dropped so that the exact comparison below sees only what this click
    // produced.
    respostas.Limpar();
    clicar(f, "bbALP");
    EXPECT_EQ(respostas.TextosMensagens(),
              QStringList{QStringLiteral("Para aplicar livro de preços informe a UF no Filtro de Clientes")});
    EXPECT_TRUE(respostas.Dialogos().isEmpty()) << "no list opened";
    EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    EXPECT_EQ(f->focusWidget(), f->EditFUF);

    Redigitar(f->EditFUF, QStringLiteral("RS"));
    f->PageControl1->setCurrentIndex(2);
    respostas.Limpar();
    // The list opens as a dialog that waits for an answer, so a cancel is queued first; one dialog
    // recorded and no message is the expected outcome.
    respostas.ResponderDialogo(mrCancel);
    clicar(f, "bbALP");
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(respostas.Dialogos().size(), 1) << "the state's books listed";
}

// "Cliente sem venda": "Sim" lists the clients that never bought, "Não" those that did.
TEST_F(FormAdmCarteiraTest, ClientsWithoutSalesYesAndNo)
{
    sql("update cli set cliducomp = '2026-01-10' where cliparcod = 101");
    TFormAdmCarteira* f = tela();
    f->CheckQualquerData->setChecked(true);
    f->ComboSituacao->setCurrentText(QStringLiteral("Ativo"));
    // Only 101 has a last purchase, so "Sim" leaves 102 and "Não" leaves 101. Client 103 never
    // bought either, but the active filter keeps it out of all three results.
    for (const auto& [escolha, clientes] : {std::pair{"Sim", "102"}, {"Não", "101"}, {"Todos", "101;102"}}) {
        f->ComboSemVenda->setCurrentText(QString::fromUtf8(escolha));
        clicar(f, "tbSelecionar");
        QStringList achados;
        for (f->QueryCli.First(); !f->QueryCli.Eof(); f->QueryCli.Next())
            achados << f->QueryCli[u"cliparcod"].AsString();
        // Sorted as text, so the comparison does not depend on the order in which the screen lists
        // the clients.
        achados.sort();
        EXPECT_EQ(achados.join(u';'), QString::fromLatin1(clientes)) << escolha;
    }
}

TEST_F(FormAdmCarteiraTest, ScreenPicture)
{
    TFormAdmCarteira* f = tela();
    f->CheckQualquerData->setChecked(true);
    clicar(f, "tbSelecionar");
    marcar(f, 101);
    // One client is marked before the picture, and the expected X ties the image to a list that
    // really shows the mark.
    FotografarTela(f, TRetrato{"PageControl1", 1, {{"DBGridCli[0,0]", "X"}}});
}

} // namespace
