// The users screen driven as the user drives it: controls found by name, typed into, toolbar clicked, tree nodes
// marked with the space bar; the database checked after each step.

#include "config/UnFormUsr.h"
#include "config/UnFormUsrCopiarPermissoes.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosTela.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

// Each test gets the same small menu, companies, employees and one user with rights. The screens
// are built by abrir(), the message boxes and dialogs are answered from respostas, and results are
// read back by SQL.
class FormUsrTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        // Most tests run as the support login; those about a user's own rights log in again as
        // employee 11 before opening the screen or pressing the button.
        Entrar(2, QStringLiteral("tavoren"));
        // Sets the entry whose rights govern the toolbar: a priv row for "formusr" decides which
        // buttons a login gets.
        DefinirMenuAtual(QStringLiteral("formusr"));
        // A small menu (one secret screen), a second company, three employees with function and section, and
        // Bruno: a user with rights on screens, a special right and a company.
        sql("delete from menu; insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menu_secreto) "
            "values (100, 'Cadastros', 100, '', '', 'N'), (101, 'Clientes', 100, '1', 'formcli', 'N'),"
            " (102, 'Fornecedores', 100, '2', 'formforn', 'N'), (200, 'Vendas', 200, '', '', 'N'),"
            " (201, 'Pedidos', 200, '3', 'formpv', 'N'), (202, 'Auditoria', 200, '4', 'formaudit', 'S');"
            "insert into par (parcod, pardes, parfan, parcnpjcpf) values (3, 'FILIAL SUL', 'SUL', ''),"
            " (10, 'ANA LIMA', '', '11122233344'), (11, 'BRUNO REIS', '', ''), (12, 'CARLA DIAS', '', ''),"
            " (13, 'DUDA', '', '');"
            "insert into emp values (3); insert into func values (1, 'VENDEDOR'); insert into depe values (1, 'COMERCIAL');"
            "insert into sece values (1, 1, 'VENDAS');"
            "insert into fun (funparcod, funempparcod, funfunccod, funsecedepecod, funsececod) values"
            " (10, 1, 1, 1, 1), (11, 1, 1, 1, 1), (12, 1, 1, 1, 1);"
            "insert into usu (usulogin, ususenha, usufunparcod, usu_ger_cli, usu_ren_ef_desc) values"
            " ('BRUNO', md5('b123'), 11, 'S', 5);"
            "insert into priv values ('BRUNO', 'formcli', 'S', 'S', 'S'), ('BRUNO', 'formforn', 'S', 'N', 'S'),"
            " ('BRUNO', 'formaudit', 'S', 'S', 'S');"
            "insert into privesp values (11, 'PERMITIR_CANCELAR_NF'); insert into usuemp values (11, 1)");
        // The user id comes from the database, so it is read and not assumed. It is a different
        // number from employee code 11. Screen rights in priv hang on the login, while special
        // rights in privesp and companies in usuemp hang on the employee code.
        m_bruno = valor("select usuid from usu where usulogin = 'BRUNO'").toInt();
    }
    void TearDown() override
    {
        // A screen may already have been destroyed after close(); its QPointer is then null and
        // deleting it does nothing. The screens go before the base fixture is taken down.
        for (QPointer<TFormUsr>& f : m_telas)
            delete f.data();
        CadastroTest::TearDown();
    }

    // May be called several times in one test, as the copy test does; every screen is kept in the
    // list for TearDown.
    TFormUsr* abrir()
    {
        auto* f = new TFormUsr;
        m_telas << f;
        MostrarAtiva(f);
        return f;
    }
    template <class T = QLineEdit> static T* achar(QWidget* f, const char* nome) { return Achar<T>(f, nome); }
    static void digitar(QWidget* f, const char* nome, const QString& texto) { Redigitar(achar(f, nome), texto); }
    static void clicar(QWidget* f, const char* nome) { achar<QToolButton>(f, nome)->click(); }

    // The node whose caption is the text, selected.
    static QTreeWidgetItem* selecionar(TFormUsr* f, const char* texto)
    {
        // The search is recursive because screens are children of their groups. A screen's caption
        // is its shortcut, a dash and its description, as in "2-Fornecedores"; a group without a
        // shortcut shows the description alone.
        const auto nos = f->TreeView1->findItems(QLatin1String(texto), Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(nos.size(), 1) << texto;
        if (nos.isEmpty())
            return nullptr;
        f->TreeView1->setFocus();
        // Making the node current also points the check list at it, so a test selects a node
        // before it reads or sets ticks.
        f->TreeView1->setCurrentItem(nos.first());
        return nos.first();
    }
    // Marks or unmarks the node with the space bar.
    static void alternar(TFormUsr* f, const char* texto)
    {
        // The key acts on the current node, so the node is selected first. It is a toggle: a
        // second call on the same node undoes the first.
        selecionar(f, texto);
        QTest::keyClick(f->TreeView1, Qt::Key_Space);
    }
    // Puts the dataset on the row and runs the grid's double click handler, which toggles the
    // row's mark. If the row is not found, the ASSERT returns before the handler could act on a
    // different one.
    static void marcarLinha(TDBGrid* g, const char* campo, const char* valor)
    {
        ASSERT_TRUE(g->DataSet()->Locate(QLatin1String(campo), QString::fromUtf8(valor))) << valor;
        g->OnDblClick(*g);
    }
    // The search list: the user of that login is chosen.
    std::function<int(QWidget&)> escolher(const char* login)
    {
        // The login is captured as a bare pointer, so the text must last until the dialog has run;
        // the callers pass literals.
        return [login](QWidget& w) {
            // The cast is unchecked: this answer fits only a dialog that is a TFormL2, which is
            // what the search button opens.
            auto& l = static_cast<TFormL2&>(w);
            l.show();
            EXPECT_FALSE(l.QueryLoc.Locate(QStringLiteral("usulogin"), QStringLiteral("tavoren")))
                << "the support login is never listed";
            EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("usulogin"), QLatin1String(login)));
            // Choosing by double click sets the modal result, and that value is handed back as the
            // dialog's answer.
            l.DBGridBDblClick();
            return l.ModalResult();
        };
    }
    // The answer is queued before the click because the search list opens, and is answered, inside
    // it. The ASSERT confirms that the chosen user was really loaded.
    void buscar(TFormUsr* f, const char* login)
    {
        respostas.ResponderDialogo(escolher(login));
        clicar(f, "tbBuscar");
        ASSERT_EQ(f->QueryUsr[u"usulogin"].AsString(), QLatin1String(login));
    }
    // Screen rights as one text, ordered by screen: the letters stand for alter, insert and
    // delete, in that order. A row with S, N, S on suppliers reads "formforn,SNS", and rows are
    // joined by semicolons. A screen without a row does not appear, which is different from one
    // with NNN.
    std::string direitos(const char* login)
    {
        return linhas(QStringLiteral("select privmenuform, priva || privi || prive from priv where privusulogin = '%1' "
                                     "order by 1").arg(QLatin1String(login)))
            .toStdString();
    }

    // One queue for the whole test. Limpar() is called between steps so that a check on the
    // messages does not see those of an earlier step.
    ScriptedAnswers respostas;
    int m_bruno = 0;

private:
    QList<QPointer<TFormUsr>> m_telas;
};

TEST_F(FormUsrTest, NewUserWithCompaniesTreeAndSpecialRightsThenAnUntouchedPassword)
{
    // An employee belongs to one user only.
    EXPECT_FALSE(Lookups::FuncionarioLivre.Existe(11, {0}));
    // The argument is the user being edited. Employee 11 is taken for user 0, meaning nobody yet,
    // but still accepted for the user who already has him, so altering that user does not refuse
    // his own employee.
    EXPECT_TRUE(Lookups::FuncionarioLivre.Existe(11, {m_bruno}));

    TFormUsr* f = abrir();
    clicar(f, "tbNovo");
    digitar(f, "DBEditFunCod", QStringLiteral("10"));
    digitar(f, "DBEdit2", QStringLiteral("joao"));
    // The three descriptions come from employee 10's rows in different tables: name, function and
    // section.
    EXPECT_EQ(achar(f, "EditFunDes")->text(), "ANA LIMA");
    EXPECT_EQ(achar(f, "EditFuncDes")->text(), "VENDEDOR");
    EXPECT_EQ(achar(f, "EditSecEDes")->text(), "VENDAS");
    // The password holds an apostrophe and mixed case, so broken quoting or a change of case on
    // the way to the database would show in the later check.
    digitar(f, "EditSenha", QStringLiteral("s3Cr'et"));
    digitar(f, "EditConfirmaSenha", QStringLiteral("s3Cr'et"));

    // A group marked takes the ticks to its screens; a screen's own ticks after that are its own.
    alternar(f, "Cadastros");
    // The panel with the ticks shows for a marked node; in the next test it disappears when the
    // group is unmarked.
    EXPECT_TRUE(f->Panel3->isVisibleTo(f));
    // Ticked on the group, this reaches both of its screens. The delete tick further down is set
    // on suppliers alone, so the save gives clients SNN and suppliers SNS.
    f->ChkListUsu->item(0)->setCheckState(Qt::Checked); // Alterar
    selecionar(f, "2-Fornecedores");
    f->ChkListUsu->item(2)->setCheckState(Qt::Checked); // Excluir
    marcarLinha(f->DBGridPrivEsp, "privacaodes", "PERMITIR_CANCELAR_NF");

    // No company yet: refused on the companies' page.
    respostas.Responder(mrOk);
    // Refused before anything is written: the count below still finds the two users that were
    // there, and the screen turns to the page where the company is missing.
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{"Selecione pelo menos um empresa"});
    EXPECT_EQ(f->PageControl1->tabText(f->PageControl1->currentIndex()), "Empresas");
    EXPECT_EQ(valor("select count(*) from usu"), "2");

    // Company 3 is marked; it is the code expected in usuemp for employee 10.
    marcarLinha(f->DBGridUsuEmp, "pardes", "FILIAL SUL");
    // Drops the refusal from the record, so an empty message list after the second save really
    // means that it raised none.
    respostas.Limpar();
    clicar(f, "tbGravar");
    ASSERT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
    EXPECT_EQ(f->QueryUsr.State(), TDataSetState::dsBrowse);
    // The row's key is the one the screen took from the sequence.
    const int usuid = f->CodigoUsuario();
    EXPECT_EQ(valor(QStringLiteral("select usuid from usu where usulogin = 'JOAO'")).toInt(), usuid);
    // The sequence still stands at the key of the row, so the insert itself did not draw a second
    // number after the screen took its own.
    EXPECT_EQ(valor("select last_value from usu_usuid_seq").toInt(), usuid);
    // The login was typed in lower case and is stored in capitals. The password is compared by the
    // database function against the stored value, giving "t" for a match.
    EXPECT_EQ(valor("select concat_ws('|', usufunparcod, f_senha_confere(ususenha, 's3Cr''et')) from usu where usulogin = 'JOAO'"),
              "10|t");
    EXPECT_EQ(linhas("select usuempempparcod from usuemp where usuempfunparcod = 10"), "3");
    // Just the two screens have rows: the marked group has no screen key of its own and leaves
    // none in priv.
    EXPECT_EQ(direitos("JOAO"), "formcli,SNN;formforn,SNS");
    EXPECT_EQ(linhas("select privespacao from privesp where privespusucod = 10"), "PERMITIR_CANCELAR_NF");
    // The digest never reaches the edits.
    EXPECT_EQ(f->EditSenha->text(), "");

    // Altered with the password edits untouched: the stored password stays.
    clicar(f, "tbAlterar");
    // The login is fixed while altering, unlike during an insert; the priv rows refer to the user
    // by it.
    EXPECT_TRUE(f->DBEdit2->isReadOnly());
    digitar(f, "DBEditDesc", QStringLiteral("7"));
    clicar(f, "tbGravar");
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
    // The discount comes back with the four decimals of its column, so 7 reads "7.0000". The "t"
    // shows that blank password edits did not overwrite the stored password.
    EXPECT_EQ(valor("select concat_ws('|', usu_ren_ef_desc, f_senha_confere(ususenha, 's3Cr''et')) from usu where usuid = "
                    + QString::number(usuid)),
              "7.0000|t");
    EXPECT_EQ(direitos("JOAO"), "formcli,SNN;formforn,SNS");
}

TEST_F(FormUsrTest, UnmarkedGroupLosesItsScreensAndAScreenWithoutTicksGetsNNN)
{
    // Bruno keeps his own users (the screen key is not in this menu, so no save touches it).
    sql("insert into priv values ('BRUNO', 'formusr', 'S', 'S', 'S')");
    // The logged in user edits himself here, which is the case that calls for the menu to be
    // rebuilt.
    Entrar(11, QStringLiteral("BRUNO"));
    int remontagens = 0;
    // This hook is global and captures a local counter by reference, so it is emptied at the end
    // of the test.
    ServicosJanelaPrincipal().RemontarMenu = [&] { ++remontagens; };
    TFormUsr* f = abrir();
    buscar(f, "BRUNO");
    // Bruno's rights as the tree shows them: the secret screen unmarked.
    auto marcado = [&](const char* texto) { return NoMarcado(selecionar(f, texto)); };
    // The group counts as marked because screens under it are.
    EXPECT_TRUE(marcado("Cadastros"));
    EXPECT_TRUE(marcado("1-Clientes"));
    EXPECT_EQ(f->ChkListUsu->item(1)->checkState(), Qt::Checked);
    EXPECT_FALSE(marcado("Vendas"));
    // He does have a priv row for this screen, SSS, yet the tree leaves it unmarked. A save of the
    // marked nodes therefore drops that row, as the result below shows.
    EXPECT_FALSE(marcado("4-Auditoria"));
    // Nothing changes while only browsing.
    alternar(f, "Cadastros");
    EXPECT_TRUE(marcado("Cadastros"));

    clicar(f, "tbAlterar");
    // Unmarking the group also unmarks the screens below it, and their ticks go out of view.
    alternar(f, "Cadastros");
    EXPECT_FALSE(marcado("2-Fornecedores"));
    EXPECT_FALSE(f->Panel3->isVisibleTo(f));
    // The three ticks are cleared before the node is marked, so the save has to write a row with
    // NNN. Marked without ticks is thus kept apart from unmarked, which leaves no row.
    selecionar(f, "3-Pedidos");
    for (int i = 0; i < 3; ++i)
        f->ChkListUsu->item(i)->setCheckState(Qt::Unchecked);
    alternar(f, "3-Pedidos");
    EXPECT_TRUE(marcado("Vendas")) << "a marked screen marks its group";
    clicar(f, "tbGravar");
    ASSERT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
    // The rows of the unmarked group and of the secret screen are gone. The row for formusr stays
    // because that key is not in the tree, so the save had no node for it.
    EXPECT_EQ(direitos("BRUNO"), "formpv,NNN;formusr,SSS");
    // Password, special right and company were not touched, so rewriting the screen rights must
    // leave them as they were.
    EXPECT_EQ(valor("select ususenha = md5('b123') from usu where usulogin = 'BRUNO'"), "t");
    EXPECT_EQ(linhas("select privespacao from privesp where privespusucod = 11"), "PERMITIR_CANCELAR_NF");
    EXPECT_EQ(linhas("select usuempempparcod from usuemp where usuempfunparcod = 11"), "1");
    // His own rights changed: the main window's menu tree is built again once the screen closes.
    EXPECT_EQ(remontagens, 0);
    // The rebuild waits for the closing of the screen, so one call is counted however the rights
    // changed before it.
    f->close();
    EXPECT_EQ(remontagens, 1);
    ServicosJanelaPrincipal() = {};
}

TEST_F(FormUsrTest, DuplicateGivesTheTreeAndSpecialRightsToTheNewLogin)
{
    TFormUsr* f = abrir();
    buscar(f, "BRUNO");
    // Puts the dataset into insert with the loaded user's fields carried over. Employee and login
    // belong to one user each, so they are typed anew.
    clicar(f, "tbDuplicar");
    EXPECT_EQ(f->QueryUsr.State(), TDataSetState::dsInsert);
    EXPECT_EQ(f->QueryUsr[u"usu_ger_cli"].AsString(), "S");
    digitar(f, "DBEditFunCod", QStringLiteral("12"));
    digitar(f, "DBEdit2", QStringLiteral("carla"));
    // A company has to be marked here because the save refuses a user without one.
    marcarLinha(f->DBGridUsuEmp, "pardes", "EMPRESA PADRÃO");
    clicar(f, "tbGravar");
    ASSERT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
    // The copy follows the tree, where the secret screen is unmarked: formaudit is missing from
    // the new login while the original still has it.
    EXPECT_EQ(direitos("CARLA"), "formcli,SSS;formforn,SNS");
    EXPECT_EQ(direitos("BRUNO"), "formaudit,SSS;formcli,SSS;formforn,SNS") << "the original keeps its own";
    EXPECT_EQ(linhas("select privespacao from privesp where privespusucod = 12"), "PERMITIR_CANCELAR_NF");
    // The last part checks that no password was carried over: manager flag and discount are
    // copied, ususenha is null.
    EXPECT_EQ(valor("select concat_ws('|', usu_ger_cli, usu_ren_ef_desc, ususenha is null) from usu where "
                    "usulogin = 'CARLA'"),
              "S|5.0000|t");
}

TEST_F(FormUsrTest, CopyAddsOrReplacesTheScreenRights)
{
    // Origin Carla: clients and suppliers; destination Bruno: clients (own letters), suppliers and the secret one.
    sql("insert into usu (usulogin, usufunparcod) values ('CARLA', 12);"
        "insert into priv values ('CARLA', 'formcli', 'N', 'N', 'N'), ('CARLA', 'formpv', 'S', 'N', 'N')");
    const int carla = valor("select usuid from usu where usulogin = 'CARLA'").toInt();
    struct Caso {
        const char* botao;
        const char* pergunta;
        const char* resultado;
    };
    // Clients tell the two buttons apart. Adding keeps the destination's own SSS and brings in
    // orders; replacing leaves exactly the origin's rows, so clients become NNN and the secret
    // screen's row goes.
    const Caso casos[] = {
        {"bbEntrada", "Tem certeza que deseja adicionar as permissões do usuário CARLA DIAS ao usuário BRUNO REIS?",
         "formaudit,SSS;formcli,SSS;formforn,SNS;formpv,SNN"},
        {"bbSaida",
         "Tem certeza que deseja substituir as permissões do usuário usuário BRUNO REIS pelas permissões do usuário "
         "CARLA DIAS?",
         "formcli,NNN;formpv,SNN"},
    };
    for (const Caso& c : casos) {
        // A new screen for each button, closed at the end of the pass, so nothing loaded in the
        // first case carries over.
        TFormUsr* f = abrir();
        buscar(f, "BRUNO");
        respostas.Limpar();
        // Runs inside the click on tbCopiar below, so the locals it captures by reference are
        // still alive. The answers to the messages it raises are queued before that click.
        respostas.ResponderDialogo([&](QWidget& w) {
            auto& d = static_cast<TFormUsrCopiarPermissoes&>(w);
            MostrarAtiva(&d);
            EXPECT_EQ(d.windowTitle(), "Copiar Permissões");
            // Without an origin: refused, the dialog stays.
            d.findChild<QPushButton*>(QLatin1String(c.botao))->click();
            // A modal result of 0 means that the dialog was not closed by the refusal.
            EXPECT_EQ(d.ModalResult(), 0);
            Redigitar(d.EditUsrCod, QString::number(m_bruno));
            d.EditUsrDes->setFocus(); // the destination itself is no origin: the list of the others opens
            Redigitar(d.EditUsrCod, QString::number(carla));
            d.EditUsrDes->setFocus();
            EXPECT_EQ(d.EditUsrLogin->text(), "CARLA");
            d.findChild<QPushButton*>(QLatin1String(c.botao))->click();
            return d.ModalResult();
        });
        // The answers are taken in the order in which the dialog asks: question and refusal
        // without an origin, then, after the list, question and success with one.
        respostas.Responder(mrYes).Responder(mrOk); // no origin: the question, then "Informe ..."
        respostas.ResponderDialogo(mrCancel);        // the list of other users, left
        respostas.Responder(mrYes).Responder(mrOk);
        clicar(f, "tbCopiar");
        // The question comes even without an origin and then has an empty name in it, so the first
        // expected text is the same sentence with the name taken out.
        const QStringList esperadas{QString::fromUtf8(c.pergunta).replace(QStringLiteral("CARLA DIAS"), QString()),
                                    QStringLiteral("Informe o usuário de Origem"), QString::fromUtf8(c.pergunta),
                                    QStringLiteral("Permissões copiadas com sucesso")};
        EXPECT_EQ(respostas.TextosMensagens().join('|').toStdString(), esperadas.join('|').toStdString()) << c.botao;
        EXPECT_EQ(direitos("BRUNO"), c.resultado) << c.botao;
        // The destination had no right on orders before, so this mark can only come from the copy,
        // and it shows without searching the user again.
        EXPECT_TRUE(NoMarcado(selecionar(f, "3-Pedidos"))) << "the screen shows the copied rights";
        EXPECT_EQ(direitos("CARLA"), "formcli,NNN;formpv,SNN");
        f->close();
        // Puts the destination's three rows back, so the second button starts from the same rights
        // as the first.
        sql("delete from priv where privusulogin = 'BRUNO'; insert into priv values ('BRUNO', 'formcli', 'S', 'S', "
            "'S'), ('BRUNO', 'formforn', 'S', 'N', 'S'), ('BRUNO', 'formaudit', 'S', 'S', 'S')");
    }
}

TEST_F(FormUsrTest, DeletedUserLeavesNoRightsAndTheLoggedInUserIsKept)
{
    TFormUsr* f = abrir();
    buscar(f, "BRUNO");
    // Logged in as Bruno: refused.
    Entrar(11, QStringLiteral("BRUNO"));
    respostas.Limpar();
    // The refusal comes after the confirmation: message 0 is the question answered with Yes,
    // message 1 the reason, closed with OK.
    respostas.Responder(mrYes).Responder(mrOk);
    clicar(f, "tbExcluir");
    EXPECT_EQ(respostas.TextosMensagens().value(1),
              "Não se pode excluir este usuário porque ele está logado nesta sessão.");
    EXPECT_EQ(valor("select count(*) from usu where usulogin = 'BRUNO'"), "1");

    Entrar(2, QStringLiteral("tavoren"));
    respostas.Limpar();
    respostas.Responder(mrYes);
    clicar(f, "tbExcluir");
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{"tem certeza que deseja excluir o Usuário\r\n\"BRUNO\"?"});
    EXPECT_EQ(valor("select count(*) from usu where usulogin = 'BRUNO'"), "0");
    // One sum over the three tables: screen rights by login, special rights and companies by
    // employee code 11. A row left behind in any of them makes it more than 0.
    EXPECT_EQ(valor("select (select count(*) from priv where privusulogin = 'BRUNO') + (select count(*) from privesp "
                    "where privespusucod = 11) + (select count(*) from usuemp where usuempfunparcod = 11)"),
              "0");
    // No user is loaded after the deletion, so the rights tree is emptied too.
    EXPECT_EQ(f->TreeView1->topLevelItemCount(), 0);
}

TEST_F(FormUsrTest, TwoStationsSavingOneNewLoginMakeOneRow)
{
    TFormUsr* f = abrir();
    clicar(f, "tbNovo");
    digitar(f, "DBEditFunCod", QStringLiteral("12"));
    digitar(f, "DBEdit2", QStringLiteral("duda"));
    marcarLinha(f->DBGridUsuEmp, "pardes", "EMPRESA PADRÃO");
    // The other station saves the same login between this one's check and its insert.
    f->QueryUsr.AfterPost = [this](TDataSet&) {
        // Uses employee 13, where this station uses 12, so the row that survives tells whose save
        // went through.
        sql("insert into usu (usulogin, usufunparcod) values ('DUDA', 13)");
    };
    respostas.Responder(mrOk);
    // The early check finds the login free, so it is the database that turns the insert down; the
    // user must get the plain message and not a raw error.
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{"Login já cadastrado. Escolha outro."});
    // One row, with the other station's employee. The marked company must not have been left
    // behind for employee 12 either.
    EXPECT_EQ(valor("select string_agg(usufunparcod::text, ',') from usu where usulogin = 'DUDA'"), "13");
    EXPECT_EQ(valor("select count(*) from usuemp where usuempfunparcod = 12"), "0");
    // Still being inserted: another login saves.
    f->QueryUsr.AfterPost = nullptr;
    // The failed save leaves the screen inserting, so the login can still be corrected; while
    // altering it would be read only.
    EXPECT_FALSE(f->DBEdit2->isReadOnly());
    digitar(f, "DBEdit2", QStringLiteral("duda2"));
    respostas.Limpar();
    clicar(f, "tbGravar");
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
    EXPECT_EQ(valor("select usufunparcod from usu where usulogin = 'DUDA2'"), "12");
    // The company was not marked again, so the mark made before the failed save has survived it.
    EXPECT_EQ(valor("select count(*) from usuemp where usuempfunparcod = 12"), "1");
}

TEST_F(FormUsrTest, ActionsFollowTheScreenRights)
{
    // Bruno may insert users, not alter or delete them: duplicating makes a user, copying changes one.
    sql("insert into priv values ('BRUNO', 'formusr', 'N', 'S', 'N')");
    // Logs in before the screen is opened, so its buttons are set from this user's row and not
    // from the support login's.
    Entrar(11, QStringLiteral("BRUNO"));
    TFormUsr* f = abrir();
    buscar(f, "BRUNO");
    // Duplicating goes with the insert right and copying with the alter right; searching stays
    // available.
    const std::pair<const char*, bool> botoes[] = {{"tbNovo", true},     {"tbAlterar", false}, {"tbExcluir", false},
                                                   {"tbDuplicar", true}, {"tbCopiar", false},  {"tbBuscar", true}};
    for (const auto& [nome, ativo] : botoes)
        EXPECT_EQ(achar<QToolButton>(f, nome)->isEnabled(), ativo) << nome;
    // Calls the handler directly, past the disabled button. No answer is queued for a dialog, so
    // the handler has to turn the call down by itself.
    f->tbCopiarClick();
    EXPECT_EQ(f->QueryUsr.State(), TDataSetState::dsBrowse);
}

// A picture of the screen with a user loaded (saved where TAVOREN_CAPTURA names, for the documentation).
TEST_F(FormUsrTest, ScreenRenders)
{
    TFormUsr* f = abrir();
    buscar(f, "BRUNO");
    // The node selected next lies inside a group, which must be open for it to be in the picture.
    f->TreeView1->expandAll();
    selecionar(f, "1-Clientes");
    // Lets the layout and painting that are still queued finish before the picture is taken.
    QApplication::processEvents();
    FotografarTela(f, {nullptr, -1, {{"DBEdit2", QStringLiteral("BRUNO")}, {"TreeView1", QStringLiteral("1-Clientes")}}});
}

} // namespace
} // namespace tavoren::test
