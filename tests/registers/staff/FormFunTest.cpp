// The employee register driven as the user drives it.

#include "framework/crud/EventosPermissao.h"
#include "registers/staff/UnFormFun.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

namespace tavoren::test {
namespace {

// Exercises the employee form by typing into its named edits and clicking its buttons, then
// compares the screen, the messages and the rows of par and fun. SetUp logs in, sets the current
// menu and seeds two employees before a test calls abrir, which keeps the one open form in m_tela.
// Message answers are queued in respostas before the action that asks for them. Many checks in the
// form run when an edit loses focus, so the tests move the focus on purpose after typing.
class FormFunTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        DefinirMenuAtual(QStringLiteral("formfun"));
        Sessao().Configuracao.NivelMaximoCentroCusto = 2;
        // The two employees differ in what the tests tell apart: 40 is active, in company 20 and
        // department 3; 41 is inactive, in company 1 and department 4. Section code 1 exists in
        // both departments under different names. Setting seq_par to 100 makes 101 the key of the
        // next party.
        sql("insert into depe values (3, 'VENDAS'), (4, 'COMPRAS'); insert into sece values (3, 1, 'BALCAO'), (4, 1, 'NACIONAL');"
            "insert into cx (cxcod, cxdes) values (1, 'CAIXA 1'); insert into func (funccod, funcdes) values (1, 'VENDEDOR');"
            "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (5, 'ADMINISTRATIVO', 2), (6, 'GERAL', 1);"
            "insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values (40, 'MARIA', 'MARIA', '11144477735', 'A'),"
            "(41, 'JOAO', 'JOAO', '39053344705', 'I'), (20, 'FILIAL', 'FILIAL', '', 'A'); insert into emp values (20);"
            "insert into fun (funparcod, funempparcod, funsecedepecod, funsececod, funcxcod, funfunccod, funcentrocustocod, "
            "funadmissao) values (40, 20, 3, 1, 1, 1, 5, '2020-01-10'), (41, 1, 4, 1, 1, 1, 5, '2023-05-02');"
            "insert into usu (usulogin, usufunparcod) values ('maria', 40);"
            "select setval('seq_par', 100)");
    }
    void TearDown() override
    {
        // QPointer turns null when a test has already deleted the form, and deleting null does
        // nothing. The form goes before the base fixture is torn down.
        delete m_tela.data();
        CadastroTest::TearDown();
    }
    // Replaces the tracked pointer without deleting the form it held, so a test that opens a
    // second form must delete the first itself.
    TFormFun* abrir()
    {
        m_tela = new TFormFun;
        MostrarAtiva(m_tela);
        return m_tela;
    }
    static void digitar(QWidget* f, const char* nome, const QString& texto) { Redigitar(Achar(f, nome), texto); }
    static void clicar(QWidget* f, const char* nome) { Achar<QAbstractButton>(f, nome)->click(); }

    ScriptedAnswers respostas;
    QPointer<TFormFun> m_tela;
};

TEST_F(FormFunTest, ANewEmployeeIsSavedWithItsPlaceInTheCompany)
{
    TFormFun* f = abrir();
    EXPECT_TRUE(f->PageControl1->isTabVisible(2)); // the support login holds every right
    clicar(f, "tbNovo");
    // A login can be created only for an employee that is already stored; the button comes alive
    // after the save below.
    EXPECT_FALSE(Achar<QWidget>(f, "tbCriarUsuario")->isEnabled());
    digitar(f, "DBEditParDes", QStringLiteral("Carla Souza"));
    digitar(f, "DBEditParCNPJCPF", QStringLiteral("52998224725"));
    digitar(f, "DBEditMunCod", QStringLiteral("4314902"));
    digitar(f, "DBEditParRG", QStringLiteral("556677"));
    f->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(Achar(f, "EditEmpDes")->text(), "EMPRESA PADRÃO");

    // The section needs the department first.
    respostas.Responder(mrOk);
    digitar(f, "DBEditSecCod", QStringLiteral("1"));
    // Leaving the section edit triggers its check. The refusal empties the edit and sends the
    // focus to the department, overriding the move to DBEditCxCod asked for here.
    Achar(f, "DBEditCxCod")->setFocus();
    EXPECT_EQ(respostas.Ultima().mensagem, "Informe o Departamento");
    EXPECT_EQ(Achar(f, "DBEditSecCod")->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), Achar<QWidget>(f, "DBEditDepCod"));

    // The order matters: the department comes before the section, which would be refused again
    // without it.
    for (const auto& [edit, texto] : {std::pair{"DBEditDepCod", "3"}, std::pair{"DBEditSecCod", "1"},
                                      std::pair{"DBEditCxCod", "1"}, std::pair{"DBEditFuncCod", "1"},
                                      std::pair{"DBEditCCCod", "5"}, std::pair{"DBEditAdmissao", "01/02/2024"}})
        digitar(f, edit, QString::fromLatin1(texto));
    Achar(f, "DBEditMatricula")->setFocus();
    // Section 1 of department 3 is BALCAO; NACIONAL here would mean that the department had been
    // left out of the lookup.
    EXPECT_EQ(Achar(f, "EditSecDes")->text(), "BALCAO");
    clicar(f, "tbGravar");
    // The one message is the earlier section refusal, so the save itself raised none.
    EXPECT_EQ(respostas.TextosMensagens().size(), 1) << respostas.TextosMensagens().join('|').toStdString();
    // Names are stored in capitals, and parfan, which was never typed, takes the value of pardes.
    EXPECT_EQ(linhas("select pardes, parfan, parcnpjcpf, parrg from par where parcod = 101"),
              "CARLA SOUZA,CARLA SOUZA,52998224725,556677");
    // Company 1 was not typed either: it was filled in by the form. The two user columns hold 2,
    // the code given to Entrar.
    EXPECT_EQ(linhas("select funempparcod, funsecedepecod, funsececod, funcxcod, funfunccod, funcentrocustocod, "
                     "funusucad, funusualt, fundcad is not null from fun where funparcod = 101"),
              "1,3,1,1,1,5,2,2,t");
    EXPECT_TRUE(Achar<QWidget>(f, "tbCriarUsuario")->isEnabled());
    EXPECT_EQ(Achar(f, "EditUsuCad")->text(), "SUPORTE TAVOREN");
    QApplication::processEvents();
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBEditCCCod", "5"}, {"DBEditCxCod", "1"}, {"Label_DBEditAdicionalFixo", "Adicional Fixo"}}}); // docs/employees.png
}

// A CPF of a party that is already an employee, in any company, brings that employee up.
TEST_F(FormFunTest, AnExistingCPFBringsItsEmployeeUp)
{
    // Taken before the insert starts, to show at the end that the abandoned new record left no row
    // behind.
    const QString antes = valor("select count(*) from fun");
    TFormFun* f = abrir();
    clicar(f, "tbNovo");
    respostas.Responder(mrOk);
    digitar(f, "DBEditParCNPJCPF", QStringLiteral("11144477735"));
    // The CPF is looked up as its edit loses the focus, so the message appears here and not while
    // typing.
    Achar(f, "DBEditParDes")->setFocus();
    EXPECT_EQ(respostas.Ultima().mensagem, "Registro já Cadastrado!");
    EXPECT_EQ(f->Codigo(), 40);
    // Employee 40 belongs to company 20, not to the company 1 a new record starts with, so the
    // search is not limited to that company.
    EXPECT_EQ(f->QueryFun[u"funempparcod"].AsInteger(), 20);
    EXPECT_EQ(Achar(f, "DBEditParDes")->text(), "MARIA");
    EXPECT_FALSE(f->QueryPar.IsEditing());
    EXPECT_EQ(valor("select count(*) from fun"), antes);
}

TEST_F(FormFunTest, ThePayrollPageIsHiddenWithoutTheRight)
{
    // The three S rights cover the form itself; the payroll page needs a special right of its own,
    // which they do not imply.
    sql("insert into par (parcod, pardes) values (7, 'ANA'); insert into usu (usulogin, usufunparcod) values ('ana', 7);"
        "insert into priv values ('ana', 'formfun', 'S', 'S', 'S')");
    Entrar(7, QStringLiteral("ana"));
    TFormFun* f = abrir();
    EXPECT_FALSE(f->PageControl1->isTabVisible(2));
    // The special right is granted between two forms, and the second one sees it without a new
    // login.
    delete f;
    sql("insert into privesp (privespusucod, privespacao) values (7, 'PERMITIR_ACESSO_DADOS_FOLHA_PAGAMENTO')");
    f = abrir();
    EXPECT_TRUE(f->PageControl1->isTabVisible(2));
}

TEST_F(FormFunTest, DeletionGuards)
{
    // All four tables refer to employee 41 at the same time, so each refusal also shows which
    // check comes first.
    sql("insert into gce (gceempparcod, gcefunparcod, gcecatcod) values (1, 41, 1);"
        "insert into pc (pccod, pccadusuparcod) values (1, 41);"
        "insert into nf (nfcod, nfaltusuparcod) values (1, 41); insert into cpr (cprcod, cprfunparcod) values (1, 41)");
    TFormFun* f = abrir();
    f->Abrir(41);
    const struct {
        // Statement run before the attempt. It clears the table named by the previous refusal, so
        // the cases must stay in the order of the form's checks: purchase orders are reported only
        // once gce is empty.
        const char* liberar;
        const char* mensagem;
    } casos[] = {
        {"", "Exclusão Rejeitada. Funcionário está sendo utilizado em Gerentes de Categorias!"},
        {"delete from gce", "Exclusão Rejeitada. Funcionário está sendo utilizado em Pedidos de Compra!"},
        {"delete from pc", "Exclusão Rejeitada. Funcionário está sendo utilizado em Notas Fiscais!"},
        {"delete from nf", "Exclusão Rejeitada. Funcionário está sendo utilizado em Contas a Pagar e a Receber!"},
    };
    for (const auto& c : casos) {
        sql(c.liberar);
        respostas.Responder(mrOk);
        clicar(f, "tbExcluir");
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
        EXPECT_EQ(valor("select count(*) from fun where funparcod = 41"), "1");
    }
    sql("delete from cpr");

    // The logged-in user's own employee row.
    Entrar(41, QStringLiteral("joao"));
    respostas.Responder(mrOk);
    clicar(f, "tbExcluir");
    EXPECT_EQ(respostas.Ultima().mensagem, "Não se pode excluir este funcionário porque ele está logado nesta sessão.");
    Entrar(2, QStringLiteral("tavoren"));
    respostas.Responder(mrYes);
    clicar(f, "tbExcluir");
    EXPECT_EQ(respostas.Ultima().mensagem, "tem certeza que deseja excluir o Funcionário\r\n\"JOAO\"?");
    // Only the employee row goes; the party stays, since other registers may share it.
    EXPECT_EQ(valor("select count(*) from fun where funparcod = 41"), "0");
    EXPECT_EQ(valor("select count(*) from par where parcod = 41"), "1");
}

TEST_F(FormFunTest, TheListSelectsWithItsFiltersAndPrintsInTheReportViewer)
{
    TFormFun* f = abrir();
    f->PageControl1->setCurrentIndex(3);
    auto* situacao = Achar<QComboBox>(f, "ComboSituacao");
    auto* ordem = Achar<QComboBox>(f, "ComboOrdem");
    const struct {
        // Combo indexes. Situation 0 lists both employees, 1 the active one and 2 the inactive
        // one; orders 0 and 1 give the same two in opposite sequence.
        int situacao, ordem;
        const char* departamento;
        const char* codigos;
    } casos[] = {{0, 0, "", "41,40"}, {0, 2, "", "41,40"}, {1, 0, "", "40"}, {2, 0, "", "41"}, {0, 0, "3", "40"},
                 {0, 1, "", "40,41"}};
    for (const auto& c : casos) {
        situacao->setCurrentIndex(c.situacao);
        ordem->setCurrentIndex(c.ordem);
        Achar(f, "EditDepFiltro")->setText(QString::fromLatin1(c.departamento));
        clicar(f, "bbSelecionar");
        QStringList codigos;
        for (f->QRel.First(); !f->QRel.Eof(); f->QRel.Next())
            codigos << f->QRel[u"parcod"].AsString();
        EXPECT_EQ(codigos.join(','), QString::fromLatin1(c.codigos)) << c.situacao << c.ordem << c.departamento;
        EXPECT_EQ(Achar<QLabel>(f, "LabelQtde")->text(), QStringLiteral("Qtde Registros:%1").arg(codigos.size()));
    }
    // A filter's text never reaches the statement.
    Achar(f, "EditDepFiltro")->setText(QStringLiteral("3 or 1=1"));
    // Taken as SQL the text would match every employee; taken as a value it matches no department
    // and the list is empty.
    clicar(f, "bbSelecionar");
    EXPECT_EQ(f->QRel.RecordCount(), 0);

    // Takes the place of the external viewer and records its arguments, so it must exist before
    // the print button is clicked.
    TProgramaExternoDuplo viewer;
    Achar(f, "EditDepFiltro")->setText(QStringLiteral("3"));
    situacao->setCurrentIndex(1);
    ordem->setCurrentIndex(2);
    // Printing without a new selection shows that the report takes the filters from the controls
    // as they stand, not from the last list.
    clicar(f, "bbImprimir");
    // The first four arguments are skipped. P_STA and P_ORDEM carry the combo indexes and P_USU
    // the logged-in user's code.
    EXPECT_EQ(viewer.Argumentos().mid(4),
              QStringList({"VIS", "N", "P_USU=2", "P_FUN=0", "P_DEPP=3", "P_STA=1", "P_ORDEM=2"}));
}

} // namespace
} // namespace tavoren::test
