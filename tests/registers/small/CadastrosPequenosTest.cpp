// The small registers of suppliers and staff - supplier types, distributions, departments, sections, job
// functions and occupation codes - driven by their component names.

#include "framework/crud/EventosPermissao.h"
#include "registers/small/UnFormCBO.h"
#include "registers/small/UnFormDepE.h"
#include "registers/small/UnFormDistr.h"
#include "registers/small/UnFormFunc.h"
#include "registers/small/UnFormSecE.h"
#include "registers/small/UnFormTipoForn.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace tavoren::test {
namespace {

// Exercises small register forms through their widgets and toolbar buttons, then checks the saved
// rows with SQL. Each test opens a form with abrir, types into edits found by component name and
// clicks save, delete or search. Answers to message boxes must be queued in respostas before the
// click that raises them, and the last message is read back afterwards. The seeded codes and
// sequence positions are shared ground for the expected numbers, so changing one in SetUp changes
// results further down.
class CadastrosPequenosTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // After setval the next value drawn is one higher, so the first new distribution gets 21
        // and the first new job function 31. The department sequence starts past the seeded codes
        // 3 and 4.
        sql("insert into cbo (cbocod, cbodes) values (411005, 'AUXILIAR DE ESCRITORIO'), (521110, 'VENDEDOR');"
            "insert into depe (depecod, depedes) values (3, 'VENDAS'), (4, 'COMPRAS');"
            "select setval('seq_depe', 10); select setval('seq_distri', 20); select setval('seq_func', 30)");
    }
    void TearDown() override
    {
        // A form already destroyed has left a null QPointer here, and deleting null does nothing,
        // so no form is deleted twice. The forms go before the base class tears down.
        for (QPointer<QWidget>& f : m_telas)
            delete f.data();
        CadastroTest::TearDown();
    }
    // The menu key is set before the form is constructed, so the constructor already runs under
    // it. The form stays alive until TearDown; callers must not delete it through the returned
    // pointer while expecting to use it again.
    template <class T> T* abrir(const char* chave)
    {
        DefinirMenuAtual(QString::fromLatin1(chave));
        auto* f = new T;
        m_telas << f;
        MostrarAtiva(f);
        return f;
    }
    static void digitar(QWidget* f, const char* nome, const QString& texto) { Redigitar(Achar(f, nome), texto); }
    static QToolButton* botao(QWidget* f, const char* nome) { return Achar<QToolButton>(f, nome); }

    // Answers are queued in the order the boxes will appear: Yes then Ok means a confirmation
    // followed by a notice.
    ScriptedAnswers respostas;
    QList<QPointer<QWidget>> m_telas;
};

// The code is typed by the user here, not drawn from a sequence, so a new record starts with it
// blank. Lower case input is stored in capitals: "re" becomes RE.
TEST_F(CadastrosPequenosTest, SupplierTypesAreTypedCodesFoundByCodeAndKeptWhileUsed)
{
    // The installation's first type is there from the start; this register is looked at without it.
    EXPECT_EQ(linhas("select tforcod, tfordes from tforn"), "FO,FORNECEDOR DE MERCADORIAS");
    // Without this the seeded FO row would appear in the list below and the later count would be 3
    // instead of 2.
    sql("delete from tforn");
    auto* f = abrir<TFormTipoForn>("formtipoforn");
    f->tbNovo->click();
    EXPECT_EQ(f->QueryCadastro[u"tforcod"].AsString(), "");
    digitar(f, "DBEdit1", QStringLiteral("re"));
    digitar(f, "DBEdit2", QStringLiteral("revenda"));
    f->tbGravar->click();
    f->tbNovo->click();
    digitar(f, "DBEdit1", QStringLiteral("SE"));
    digitar(f, "DBEdit2", QStringLiteral("servico"));
    f->tbGravar->click();
    EXPECT_EQ(linhas("select tforcod, tfordes from tforn order by tforcod"), "RE,REVENDA;SE,SERVICO");
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();

    // The search looks for the typed text in the code.
    respostas.ResponderDialogo([](QWidget& w) {
        // The cast is unchecked, so it relies on the search button opening a TFormL2.
        auto& l = static_cast<TFormL2&>(w);
        EXPECT_TRUE(l.QueryLoc.SQL().contains("where tforcod like :0 order by tfordes"));
        EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("tforcod"), QStringLiteral("RE")));
        // The double click handler is called directly, and the modal result it leaves is returned
        // as the dialog's answer. The form was last on SE, so finding REVENDA afterwards proves
        // that the chosen row was loaded.
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    f->tbBuscar->click();
    EXPECT_EQ(f->QueryCadastro[u"tfordes"].AsString(), "REVENDA");

    // A type a supplier names is kept by the database; its refusal is shown and the type stays on the screen.
    sql("insert into par (parcod, pardes) values (50, 'FORNECEDOR'); insert into forn (forparcod, fortforcod) "
        "values (50, 'RE')");
    // Yes answers the delete confirmation and Ok closes the refusal that follows it.
    respostas.Responder(mrYes).Responder(mrOk);
    f->tbExcluir->click();
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    EXPECT_EQ(valor("select count(*) from tforn"), "2");
    EXPECT_EQ(f->QueryCadastro[u"tfordes"].AsString(), "REVENDA");
}

// The code edit shows 0 while the record is new. Saving gives it 21, the value after the 20 set in
// SetUp, and the panel pads it to four digits.
TEST_F(CadastrosPequenosTest, ANewDistributionShowsZeroUntilSavedThenItsSequenceValue)
{
    auto* f = abrir<TFormDistr>("formdistr");
    EXPECT_EQ(f->PanelTitulo->text(), "DISTRIBUIÇÕES");
    f->tbNovo->click();
    EXPECT_EQ(Achar(f, "DBEdit1")->text(), "0");
    digitar(f, "DBEdit2", QStringLiteral("linha seca"));
    f->tbGravar->click();
    EXPECT_EQ(linhas("select distri_cod, distri_des from distri"), "21,LINHA SECA");
    EXPECT_EQ(f->PanelCodigo->text(), " Código => 0021");
}

// Every guard of the small registers: the record stays while the row naming it exists, and goes once it is gone.
TEST_F(CadastrosPequenosTest, DeletionGuards)
{
    // Each row to be deleted gets one row naming it: supplier 50 names distribution 1, employee 60
    // names section 1 of department 3, section 1 of department 4 names that department, and
    // function 1 names occupation 521110.
    sql("insert into distri values (1, 'FRIOS'); insert into sece values (3, 1, 'BALCAO'), (4, 1, 'NACIONAL');"
        "insert into func (funccod, funcdes, funcsigla, funccbocod) values (1, 'VENDEDOR', 'VD', 521110);"
        "insert into par (parcod, pardes) values (50, 'FORNECEDOR'), (60, 'ANA');"
        "insert into forn (forparcod, forn_distri_cod) values (50, 1);"
        "insert into fun (funparcod, funempparcod, funsecedepecod, funsececod) values (60, 1, 3, 1)");
    // One guard: how to open the form, the key of the record, the expected refusal, the SQL that
    // removes the reference, and a count that must go from 1 to 0.
    struct Caso {
        std::function<TFormBaseCadastro*()> abrir;
        QVariant chave;
        const char* mensagem;
        const char* liberar;
        const char* restantes;
    };
    // The section's key is a pair, department 3 and section 1. The last case uses department 4
    // because the case before it deletes the only section of department 3, which would leave
    // nothing to refuse.
    const Caso casos[] = {
        {[this] { return abrir<TFormDistr>("formdistr"); }, 1,
         "Exclusão Rejeitada. Distribuição está sendo utilizada em Fornecedor!",
         "update forn set forn_distri_cod = null", "select count(*) from distri"},
        {[this] { return abrir<TFormSecE>("formsece"); }, QVariantList{3, 1},
         "Exclusão Rejeitada. Seção da Empresa está sendo utilizada em Funcionários!", "delete from fun",
         "select count(*) from sece where secedepecod = 3"},
        {[this] { return abrir<TFormDepE>("formdepe"); }, 4,
         "Exclusão Rejeitada. Departamento está sendo utilizado em Seções da Empresa!",
         "delete from sece where secedepecod = 4", "select count(*) from depe where depecod = 4"},
    };
    for (const Caso& c : casos) {
        TFormBaseCadastro* f = c.abrir();
        f->QueryCadastro.Close();
        f->QueryCadastro.Open(c.chave);
        // A single Ok is enough: these guards refuse before any confirmation is asked. Once the
        // reference is gone, the second click asks and needs the Yes.
        respostas.Responder(mrOk);
        f->tbExcluir->click();
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(respostas.Ultima().tipo, tmInformacao);
        EXPECT_EQ(valor(QString::fromLatin1(c.restantes)), "1") << c.mensagem;
        sql(c.liberar);
        respostas.Responder(mrYes);
        f->tbExcluir->click();
        EXPECT_EQ(valor(QString::fromLatin1(c.restantes)), "0") << c.mensagem;
    }

    // The occupation code: refused by its data module, as a warning.
    auto* cbo = abrir<TFormCBO>("formcbo");
    cbo->DMCBO.Q.Open(521110);
    // Unlike the guards above, this refusal comes after the confirmation, so two answers are
    // queued.
    respostas.Responder(mrYes).Responder(mrOk);
    cbo->tbExcluir->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Exclusão Rejeitada. C.B.O está sendo utilizado em Funções!");
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    EXPECT_EQ(valor("select count(*) from cbo where cbocod = 521110"), "1");
    // The refused record is still loaded, which lets the second delete below run without opening
    // it again.
    EXPECT_EQ(cbo->DMCBO.Q[u"cbodes"].AsString(), "VENDEDOR");
    sql("delete from func");
    respostas.Responder(mrYes);
    cbo->tbExcluir->click();
    EXPECT_EQ(valor("select count(*) from cbo where cbocod = 521110"), "0");
}

TEST_F(CadastrosPequenosTest, SectionsAreNumberedWithinTheirDepartment)
{
    auto* f = abrir<TFormSecE>("formsece");
    // Saves one section and returns the number the form holds afterwards. Numbering restarts in
    // each department: 1 and 2 in department 3, then 1 again in department 4.
    auto nova = [&](const char* departamento, const char* descricao) {
        f->tbNovo->click();
        EXPECT_TRUE(Achar<QWidget>(f, "bbDepE")->isEnabled());
        digitar(f, "DBEdit2", QString::fromLatin1(departamento));
        digitar(f, "DBEdit3", QString::fromLatin1(descricao));
        f->tbGravar->click();
        return f->QueryCadastro[u"sececod"].AsInteger();
    };
    EXPECT_EQ(nova("3", "balcao"), 1);
    EXPECT_EQ(Achar(f, "EditDepeDes")->text(), "VENDAS");
    EXPECT_EQ(nova("3", "externa"), 2);
    EXPECT_EQ(nova("4", "nacional"), 1);
    EXPECT_EQ(linhas("select secedepecod, sececod, secedes from sece order by 1, 2"),
              "3,1,BALCAO;3,2,EXTERNA;4,1,NACIONAL");
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();

    // An existing section keeps its department.
    f->tbAlterar->click();
    EXPECT_TRUE(Achar(f, "DBEdit2")->isReadOnly());
    EXPECT_FALSE(Achar<QWidget>(f, "bbDepE")->isEnabled());
    f->QueryCadastro.Cancel();

    // An unknown department in the focused edit stops the save.
    f->tbNovo->click();
    digitar(f, "DBEdit3", QStringLiteral("sem departamento"));
    // The department is typed last and keeps the focus, since click() on a button does not move
    // it. The code has therefore not been checked by leaving the edit, and the save itself has to
    // catch it.
    Achar(f, "DBEdit2")->setFocus();
    Digitar(Achar(f, "DBEdit2"), QStringLiteral("99"));
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Código \"Departamento\" inexistente!");
    EXPECT_EQ(valor("select count(*) from sece"), "3");
}

// Another workstation numbers a section of the same department while this one saves: each gets its own number.
TEST_F(CadastrosPequenosTest, RacingSectionsGetDistinctNumbers)
{
    sql("insert into sece values (3, 1, 'BALCAO')");
    auto* f = abrir<TFormSecE>("formsece");
    f->tbNovo->click();
    digitar(f, "DBEdit2", QStringLiteral("3"));
    digitar(f, "DBEdit3", QStringLiteral("externa"));

    std::atomic<bool> numerou{false};
    std::thread outra([&] {
        // The other station needs a connection of its own, because its transaction must stay open
        // while the form saves on another one.
        pg::Connection c;
        c.open(params());
        // The lock on the department's row is held until the commit. With BALCAO at 1, this insert
        // takes 2, which leaves 3 for the form.
        c.exec("begin; select depecod from depe where depecod = 3 for update;"
               "insert into sece (secedepecod, sececod, secedes) "
               "select 3, max(sececod) + 1, 'DA OUTRA ESTACAO' from sece where secedepecod = 3");
        // Set only after the lock and the insert are in place, so the form cannot save first and
        // take number 2.
        numerou = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        c.exec("commit");
    });
    while (!numerou)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    f->tbGravar->click(); // waits for the other station's transaction
    // Joined before the checks, since destroying a thread that is still joinable ends the program.
    outra.join();

    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
    EXPECT_EQ(linhas("select sececod, secedes from sece where secedepecod = 3 order by 1"),
              "1,BALCAO;2,DA OUTRA ESTACAO;3,EXTERNA");
    // The form must show the number actually stored, not one worked out before the wait.
    EXPECT_EQ(f->QueryCadastro[u"sececod"].AsInteger(), 3);
}

TEST_F(CadastrosPequenosTest, AJobFunctionTakesItsCodeAndNamesItsOccupation)
{
    auto* f = abrir<TFormFunc>("formfunc");
    EXPECT_TRUE(f->tbListagem->isHidden());
    EXPECT_TRUE(f->tbAjuda->isHidden());
    f->tbNovo->click();
    digitar(f, "DBEdit2", QStringLiteral("vendedor externo"));
    digitar(f, "DBEdit3", QStringLiteral("ve"));
    // The decimal comma is accepted as typed, and 2,5 is stored as 2.5000.
    digitar(f, "DBEdit4", QStringLiteral("2,5"));
    digitar(f, "DBEdit5", QStringLiteral("521110"));
    // Moves the focus off the occupation code so that its description has been looked up before it
    // is checked.
    Achar(f, "DBEdit2")->setFocus();
    EXPECT_EQ(Achar(f, "EditCBODes")->text(), "VENDEDOR");
    f->tbGravar->click();
    EXPECT_EQ(linhas("select funccod, funcdes, funcsigla, func_desconto, funccbocod from func"),
              "31,VENDEDOR EXTERNO,VE,2.5000,521110");
}

TEST_F(CadastrosPequenosTest, TheOccupationCodesKeyDecidesWhetherACodeIsTaken)
{
    auto* f = abrir<TFormCBO>("formcbo");
    // This form keeps its record in the data module's query, so state and fields are read from
    // there.
    TQuery& q = f->DMCBO.Q;
    auto novo = [&](const char* codigo, const char* descricao) {
        f->tbNovo->click();
        EXPECT_EQ(q[u"cbocod"].AsInteger(), 0);
        digitar(f, "DBEdit1", QString::fromLatin1(codigo));
        digitar(f, "DBEdit2", QString::fromLatin1(descricao));
        f->tbGravar->click();
    };
    novo("251205", "economista");
    EXPECT_EQ(valor("select cbodes from cbo where cbocod = 251205"), "ECONOMISTA");

    // A new code already registered, and an existing one changed to it: refused with the register's message.
    respostas.Responder(mrOk);
    novo("411005", "outro auxiliar");
    EXPECT_EQ(respostas.Ultima().mensagem, "Código Brasileiro de Ocupação já cadastrado.");
    EXPECT_TRUE(q.IsEditing());
    // The refused record is still being edited and has to be dropped before another one is opened.
    q.Cancel();
    q.CancelUpdates();

    q.Open(251205);
    f->tbAlterar->click();
    digitar(f, "DBEdit1", QStringLiteral("521110"));
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Código Brasileiro de Ocupação já cadastrado.");
    EXPECT_EQ(valor("select count(*) from cbo where cbocod = 251205"), "1");

    // Saved unchanged, or with its description changed only, it is accepted.
    digitar(f, "DBEdit1", QStringLiteral("251205"));
    digitar(f, "DBEdit2", QStringLiteral("economista chefe"));
    f->tbGravar->click();
    EXPECT_EQ(valor("select cbodes from cbo where cbocod = 251205"), "ECONOMISTA CHEFE");
    EXPECT_EQ(valor("select count(*) from cbo"), "3");
    // Only the two refusals produced a message; the accepted saves were silent.
    EXPECT_EQ(respostas.TextosMensagens().size(), 2);
}

} // namespace
} // namespace tavoren::test
