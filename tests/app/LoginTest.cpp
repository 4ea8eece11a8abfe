// The login against the real server: password checked by the database, companies the user may enter, the
// take-over of a login recorded for another workstation, the support login, and the password change.

#include "AppTest.h"
#include "app/UnAlterarSenha.h"
#include "app/UnLogin.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/IPMaquina.h"
#include "framework/widgets/EventosSistema.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Drives EfetuarLogin, PedirCredenciais and the password change against a real database, with the
// screens answered by script. SetUp creates a second company and two users with md5 passwords,
// joao for company 1 and maria for both. A test queues its replies in the order in which the
// screens and questions will appear, then makes one call that consumes them. Outcomes are read
// from the session, the usuonline table, the remembered workstation values and the recorded
// messages.
class LoginTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // EfetuarLogin is called here without the start-up that would normally open the shared
        // connection, so the fixture opens it.
        dbkuo().Open(params());
        // A second company; user "joao" (employee 4) may enter company 1 only; "maria" (5) both.
        sql("insert into par (parcod, pardes, parfan, parcnpjcpf, parierg) values (3, 'FILIAL', 'FILIAL SUL', '*', ''),"
            " (4, 'JOAO', 'JOAO', '*', ''), (5, 'MARIA', 'MARIA', '*', '');"
            "insert into emp (empparcod) values (3);"
            "insert into usu (usulogin, ususenha, usufunparcod) values ('joao', md5('segredo'), 4),"
            " ('maria', md5('Maria!1'), 5);"
            "insert into usuemp values (4, 1), (5, 1), (5, 3)");
        // The remembered company outlives a login, so it is emptied here to keep an earlier test
        // from preselecting one.
        GravarValorRegistro(QStringLiteral("empresa"), QString());
    }

    // The scripted login screen: company, user and password typed, then "Entrar".
    static std::function<int(QWidget&)> entrar(int empresa, const QString& login, const QString& senha)
    {
        // Everything is captured by copy, because the reply runs later, when the login screen
        // opens. Returning mrOk stands for pressing "Entrar".
        return [=](QWidget& janela) {
            auto& tela = dynamic_cast<TFormLogin&>(janela);
            // The blank after the number is part of the search, so company 1 matches "1 EMPRESA
            // PADRÃO" but would not match an entry for company 10.
            const int i = tela.ComboEmp->findText(QString::number(empresa) + QLatin1Char(' '), Qt::MatchStartsWith);
            EXPECT_GE(i, 0) << empresa;
            tela.ComboEmp->setCurrentIndex(i);
            tela.EditUsuario->setText(login);
            tela.EditSenha->setText(senha);
            return int(mrOk);
        };
    }
    // One line for the whole table, in the form company/user@address with entries in a fixed
    // order, so a single comparison shows rows added, removed or changed. An empty table gives an
    // empty text.
    QString online() { return valor("select string_agg(usuonlineempparcod || '/' || usuonlineusuparcod || '@' || "
                                    "usuonlineip, ',' order by usuonlineempparcod, usuonlineusuparcod) from usuonline"); }
};

// A good login has three effects checked here: the session is filled, one online row is written
// for this workstation, and user and company are remembered for the next screen.
TEST_F(LoginTest, EntraComASenhaCerta)
{
    ScriptedAnswers respostas;
    respostas.ResponderDialogo([](QWidget& janela) {
        auto& tela = dynamic_cast<TFormLogin&>(janela);
        // The companies: code, a blank, trade name, in code order.
        EXPECT_EQ(tela.ComboEmp->count(), 2);
        EXPECT_EQ(tela.ComboEmp->itemText(1), QStringLiteral("3 FILIAL SUL"));
        EXPECT_EQ(tela.windowTitle(), QStringLiteral("Tavoren - Sistema Integrado de Gestão"));
        EXPECT_EQ(tela.EditSenha->echoMode(), QLineEdit::Password);
        // The checks come first and the typing is left to the common helper, which is built and
        // called on the same window at once.
        return entrar(1, QStringLiteral("joao"), QStringLiteral("segredo"))(janela);
    });
    ASSERT_TRUE(EfetuarLogin());
    EXPECT_EQ(Sessao().Empresa, 1);
    EXPECT_EQ(Sessao().Usuario, 4);
    EXPECT_EQ(Sessao().Login, QStringLiteral("joao"));
    EXPECT_EQ(online(), QStringLiteral("1/4@") + ObterIPMaquina());
    EXPECT_EQ(LerValorRegistro(QStringLiteral("usuario")), QStringLiteral("joao"));
    EXPECT_EQ(LerValorRegistro(QStringLiteral("empresa")), QStringLiteral("1"));
    EXPECT_TRUE(respostas.Mensagens().isEmpty());

    // The next login screen starts with the remembered user and company.
    respostas.ResponderDialogo([](QWidget& janela) {
        auto& tela = dynamic_cast<TFormLogin&>(janela);
        EXPECT_EQ(tela.EditUsuario->text(), QStringLiteral("joao"));
        EXPECT_EQ(tela.ComboEmp->currentText(), QStringLiteral("1 EMPRESA PADRÃO"));
        return int(mrCancel);
    });
    EXPECT_FALSE(EfetuarLogin());
}

// A successful login is the moment when the plain password is at hand, so that is when an md5
// digest can be exchanged for a bcrypt hash. The digest of a user who has not logged in stays as
// it is.
TEST_F(LoginTest, AnOldDigestIsReplacedBySaltedSlowHashAtTheNextLogin)
{
    // joao and maria hold unsalted md5 digests; both given the same password, then joao logs in.
    sql("update usu set ususenha = md5('igual') where usulogin in ('joao', 'maria')");
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    respostas.ResponderDialogo(entrar(1, QStringLiteral("joao"), QStringLiteral("igual")));
    ASSERT_TRUE(EfetuarLogin());
    const QString hash = valor("select ususenha from usu where usulogin = 'joao'");
    // The prefix names the bcrypt variant and a cost of 10, which means 2^10 = 1024 rounds of key
    // setup.
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$2a$10$"))) << qPrintable(hash);
    EXPECT_EQ(valor("select ususenha = md5('igual') from usu where usulogin = 'maria'"), QStringLiteral("t"));
    // The online row is removed so that the next login starts with no earlier one on record.
    sql("delete from usuonline");

    // The new hash lets the same password in again and no other; it is stored once, and salted: the same password
    // of another user hashes to another text.
    respostas.ResponderDialogo(entrar(1, QStringLiteral("joao"), QStringLiteral("igual")));
    ASSERT_TRUE(EfetuarLogin());
    // The identical text shows that a hash already in the new form is not made again; a second
    // hashing would bring a new salt and so a different text.
    EXPECT_EQ(valor("select ususenha from usu where usulogin = 'joao'"), hash);
    sql("delete from usuonline");
    // The wrong letter case must fail. The screen then returns, which is why a Cancel is queued
    // behind it.
    respostas.ResponderDialogo(entrar(1, QStringLiteral("joao"), QStringLiteral("Igual")));
    respostas.ResponderDialogo(int(mrCancel));
    EXPECT_FALSE(EfetuarLogin());
    EXPECT_EQ(respostas.Mensagens().last().mensagem, QStringLiteral("Login e/ou senha incorretos!"));
    respostas.ResponderDialogo(entrar(1, QStringLiteral("maria"), QStringLiteral("igual")));
    ASSERT_TRUE(EfetuarLogin());
    EXPECT_TRUE(valor("select ususenha from usu where usulogin = 'maria'").startsWith(QStringLiteral("$2a$")));
    // Both users have the same password, so two distinct texts can only come from different salts.
    EXPECT_EQ(valor("select count(distinct ususenha) from usu where usulogin in ('joao', 'maria')"), QStringLiteral("2"));
    EXPECT_EQ(valor("select count(*) from usu where f_senha_confere(ususenha, 'igual')"), QStringLiteral("2"));
}

// Five refused attempts run inside a single EfetuarLogin call, which keeps showing the screen
// until it is cancelled. None may leave an online row or a login in the session.
TEST_F(LoginTest, FalhasMostramATelaDeNovo)
{
    struct Caso {
        int empresa;
        const char* login;
        const char* senha;
        const char* mensagem;
    };
    // Unknown user, wrong password and empty password share one message, so the text does not
    // reveal which part was wrong. The entry with quotes must be treated as ordinary text and fail
    // the same way. Only a correct password for a company without access gets the other message.
    const Caso casos[] = {
        {1, "joao", "errada", "Login e/ou senha incorretos!"},
        {1, "JOAO", "segredo", "Login e/ou senha incorretos!"}, // the login is compared exactly
        {1, "joao", "", "Login e/ou senha incorretos!"},
        {1, "joao'--", "x' or '1'='1", "Login e/ou senha incorretos!"},
        {3, "joao", "segredo", "O usuário digitado não possui acesso à empresa selecionada!"},
    };
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    QString anterior;
    for (const Caso& c : casos) {
        // The replies are merely queued here and run later in this order. The variable anterior is
        // therefore shared by reference: each reply checks the user left by the one before and
        // then stores its own.
        respostas.ResponderDialogo([&, c](QWidget& janela) {
            auto& tela = dynamic_cast<TFormLogin&>(janela);
            EXPECT_EQ(tela.EditUsuario->text(), anterior) << "the screen comes back as it was";
            anterior = QString::fromUtf8(c.login);
            return entrar(c.empresa, QString::fromUtf8(c.login), QString::fromUtf8(c.senha))(janela);
        });
    }
    respostas.ResponderDialogo(mrCancel);
    // The first reply expects an empty user field, so the remembered user has to be cleared before
    // the login starts.
    GravarValorRegistro(QStringLiteral("usuario"), QString());
    EXPECT_FALSE(EfetuarLogin());
    QStringList esperadas;
    for (const Caso& c : casos)
        esperadas << QString::fromUtf8(c.mensagem);
    EXPECT_EQ(respostas.TextosMensagens(), esperadas);
    for (const TMensagemExibida& m : respostas.Mensagens())
        EXPECT_EQ(m.tipo, tmAdvertencia);
    EXPECT_TRUE(online().isEmpty());
    EXPECT_TRUE(Sessao().Login.isEmpty());
    // Left with "Sair": the company chosen last is still recorded.
    EXPECT_EQ(Sessao().Empresa, 3);
    EXPECT_EQ(LerValorRegistro(QStringLiteral("empresa")), QStringLiteral("3"));
}

TEST_F(LoginTest, LoginEmOutraMaquinaTomadoOuNao)
{
    // Before the test, maria is recorded in companies 1 and 3 on one other workstation and joao in
    // company 1 on another. The rows of joao show whether the take-over reaches too far.
    sql("insert into usuonline values (1, 5, '10.0.0.9', now()), (3, 5, '10.0.0.9', now()), (1, 4, '10.0.0.7', now())");
    const QString pergunta = QStringLiteral("O usuário já esta logado na maquina: 10.0.0.9, deseja utilizar o login "
                                            "nesse computador?");
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();

    // No: nothing changes.
    respostas.ResponderDialogo(entrar(1, QStringLiteral("maria"), QStringLiteral("Maria!1")))
        .Responder(mrNo)
        .ResponderDialogo(mrCancel);
    EXPECT_FALSE(EfetuarLogin());
    EXPECT_EQ(respostas.TextosMensagens(), (QStringList{pergunta, QStringLiteral("Por favor, utilize outro usuário!")}));
    EXPECT_EQ(respostas.Mensagens().first().tipo, tmConfirmacao);
    EXPECT_EQ(online(), QStringLiteral("1/4@10.0.0.7,1/5@10.0.0.9,3/5@10.0.0.9"));

    // Yes: every row of the user goes, then a second "Entrar" logs in here.
    respostas.ResponderDialogo(entrar(1, QStringLiteral("maria"), QStringLiteral("Maria!1")))
        .Responder(mrYes)
        .ResponderDialogo(entrar(1, QStringLiteral("maria"), QStringLiteral("Maria!1")));
    ASSERT_TRUE(EfetuarLogin());
    // The recorder still holds the two messages of the first half, so the comparison skips them.
    EXPECT_EQ(respostas.TextosMensagens().mid(2),
              (QStringList{pergunta, QStringLiteral("Por favor, realize novamente o login!")}));
    // Just one row may remain for maria, company 1 on this workstation: the take-over also removed
    // the row of company 3, which she was not entering.
    EXPECT_EQ(valor("select string_agg(usuonlineempparcod || '@' || usuonlineip, ',') from usuonline "
                    "where usuonlineusuparcod = 5"),
              QStringLiteral("1@") + ObterIPMaquina());
    EXPECT_EQ(inteiro("select count(*) from usuonline where usuonlineusuparcod = 4"), 1) << "others untouched";
    EXPECT_EQ(Sessao().Usuario, 5);

    // Recorded for company 1, the same user enters company 3 without a question.
    respostas.ResponderDialogo(entrar(3, QStringLiteral("maria"), QStringLiteral("Maria!1")));
    ASSERT_TRUE(EfetuarLogin());
    // Four is two messages from each half above, so the entry into company 3 added none.
    EXPECT_EQ(respostas.TextosMensagens().size(), 4);
    EXPECT_EQ(inteiro("select count(*) from usuonline where usuonlineusuparcod = 5"), 2);
}

// A workstation killed while altering a client leaves its login row and its mark behind. The mark keeps others
// out while that login stands; when its user logs in again (the old login taken over) the mark is free.
TEST_F(LoginTest, MarcaDeEstacaoMortaLiberadaNoProximoLogin)
{
    sql("insert into par (parcod, pardes) values (50, 'CLIENTE'); insert into cli (cliparcod) values (50)");
    const QString cliente = QStringLiteral("cliente");
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    respostas.ResponderDialogo(entrar(1, QStringLiteral("maria"), QStringLiteral("Maria!1")));
    ASSERT_TRUE(EfetuarLogin());
    // The number of this login ties its online row to the marks it sets; it is kept to compare
    // with the number of the next login.
    const qint64 primeira = Sessao().Numero;
    const QByteArray linha = "select count(*) from usuonline where usuonlinesessao = " + QByteArray::number(primeira);
    EXPECT_EQ(inteiro(linha.constData()), 1);
    // A result of 0 means the mark was obtained. Otherwise the code of the user who holds it comes
    // back, as the 5 below shows.
    ASSERT_EQ(MarcarRegistroSeLivre(cliente, 50, 5), 0);

    // Killed: nothing was released. Another user is refused while the dead login stands.
    Sessao().Numero = 0;
    EXPECT_EQ(MarcarRegistroSeLivre(cliente, 50, 4), 5);

    respostas.ResponderDialogo(entrar(1, QStringLiteral("maria"), QStringLiteral("Maria!1")))
        .Responder(mrYes)
        .ResponderDialogo(entrar(1, QStringLiteral("maria"), QStringLiteral("Maria!1")));
    ASSERT_TRUE(EfetuarLogin());
    // The new login has a higher number, so the mark set under the old one no longer belongs to a
    // standing login and reads as free.
    EXPECT_GT(Sessao().Numero, primeira);
    EXPECT_EQ(ObterUsuarioEmAlteracao(cliente, 50), 0);
    EXPECT_EQ(MarcarRegistroSeLivre(cliente, 50, 4, 0), 0);
}

// The support login enters a company with its password alone. An online row for the same user on
// another workstation neither raises the take-over question nor changes, and no new row is
// written.
TEST_F(LoginTest, SuporteEntraEmQualquerEmpresaSemRegistro)
{
    sql("insert into usuonline values (3, 2, '10.0.0.9', now())");
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    respostas.ResponderDialogo(entrar(3, QStringLiteral("tavoren"), QStringLiteral("nao-e-esta")))
        .ResponderDialogo(entrar(3, QStringLiteral("tavoren"), cluster().secrets().supportPassword));
    ASSERT_TRUE(EfetuarLogin());
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Login e/ou senha incorretos!")});
    EXPECT_EQ(Sessao().Empresa, 3);
    EXPECT_EQ(Sessao().Usuario, 2);
    EXPECT_EQ(Sessao().Login, QStringLiteral("tavoren"));
    EXPECT_EQ(online(), QStringLiteral("3/2@10.0.0.9")) << "neither asked nor recorded";
}

TEST_F(LoginTest, SemEmpresasNinguemEntra)
{
    // Rows that refer to a company have to go before emp itself, or the foreign keys would reject
    // the deletion.
    sql("delete from conf; delete from usuemp; delete from fun; delete from eol; delete from el; delete from lpclp; "
        "delete from lp; delete from emp");
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    respostas.ResponderDialogo([](QWidget& janela) {
        auto& tela = dynamic_cast<TFormLogin&>(janela);
        EXPECT_EQ(tela.ComboEmp->count(), 0);
        tela.EditUsuario->setText(QStringLiteral("tavoren"));
        // This lambda captures nothing, so it fetches the password from the static instance
        // instead of a fixture member. The password is the right one, which leaves the missing
        // company as the reason for the refusal.
        tela.EditSenha->setText(TestCluster::instance().secrets().supportPassword);
        return int(mrOk);
    });
    respostas.ResponderDialogo(mrCancel);
    EXPECT_FALSE(EfetuarLogin());
    EXPECT_EQ(respostas.TextosMensagens(),
              QStringList{QStringLiteral("O usuário digitado não possui acesso à empresa selecionada!")});
    EXPECT_EQ(Sessao().Empresa, 0);
}

// The form is used directly, without EfetuarLogin, so just its keys are tested: Return moves from
// user to password and then accepts, and Escape rejects.
TEST_F(LoginTest, TeclasDaTela)
{
    TFormLogin tela;
    tela.FormShow();
    tela.show();
    QApplication::setActiveWindow(&tela);
    // Qt reports a focus widget only for the active window, so the focus checks have to wait for
    // the activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    EXPECT_EQ(QApplication::focusWidget(), tela.EditUsuario);
    QTest::keyClick(tela.EditUsuario, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), tela.EditSenha);
    EXPECT_TRUE(tela.isVisible());
    QTest::keyClicks(tela.EditSenha, QStringLiteral("aB"));
    EXPECT_EQ(tela.EditSenha->text(), QStringLiteral("aB")) << "the password is taken as typed";
    QTest::keyClick(tela.EditSenha, Qt::Key_Return);
    EXPECT_EQ(tela.result(), int(QDialog::Accepted));
    tela.show();
    // Accepting had hidden the form and left Accepted as its result; showing it again and clearing
    // the result gives Escape a fresh start.
    tela.setResult(0);
    QTest::keyClick(tela.EditUsuario, Qt::Key_Escape);
    EXPECT_EQ(tela.result(), int(QDialog::Rejected));
    EXPECT_FALSE(tela.isVisible());
}

TEST_F(LoginTest, CredenciaisDoSupervisorNaoMudamAEmpresa)
{
    // The session says company 3 and the remembered value says 1. The screen must follow the
    // session and offer that company alone, locked, since a supervisor's credentials must not move
    // the running session.
    Sessao().Empresa = 3;
    GravarValorRegistro(QStringLiteral("empresa"), QStringLiteral("1"));
    ScriptedAnswers respostas;
    respostas.ResponderDialogo([](QWidget& janela) {
        auto& tela = dynamic_cast<TFormLogin&>(janela);
        EXPECT_EQ(tela.ComboEmp->count(), 1);
        EXPECT_EQ(tela.ComboEmp->currentText(), QStringLiteral("3 FILIAL SUL"));
        EXPECT_FALSE(tela.ComboEmp->isEnabled());
        tela.EditUsuario->setText(QStringLiteral("maria"));
        tela.EditSenha->setText(QStringLiteral("Maria!1"));
        return int(mrOk);
    });
    QString login, senha;
    ASSERT_TRUE(PedirCredenciais(login, senha));
    EXPECT_EQ(login, QStringLiteral("maria"));
    EXPECT_EQ(senha, QStringLiteral("Maria!1"));
    EXPECT_EQ(Sessao().Empresa, 3);
    // Asking for credentials is no login: nothing is recorded in usuonline, and the caller just
    // receives the two texts.
    EXPECT_TRUE(online().isEmpty());
    respostas.ResponderDialogo(mrCancel);
    EXPECT_FALSE(PedirCredenciais(login, senha));
    EXPECT_EQ(Sessao().Empresa, 3);
}

TEST_F(LoginTest, AlteracaoDaSenha)
{
    // The password screen is given no user, so the login in the session decides whose password
    // changes.
    Sessao().Login = QStringLiteral("joao");
    auto* tela = new TFrmAlterarSenha;
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    struct Caso {
        const char* atual;
        const char* nova;
        const char* confirmacao;
        const char* mensagem;
        const char* senhaFinal;
    };
    // The cases build on each other: the third one changes the password to nova 'x', so the later
    // ones give that as the current password. The last column is the password that must be valid
    // after the case, whether or not it was changed.
    const Caso casos[] = {
        {"errada", "nova", "nova", "Senha atual não confere", "segredo"},
        {"segredo", "nova", "Nova", "Nova senha não confere com a confirmação", "segredo"},
        {"segredo", "nova 'x'", "nova 'x'", "Senha alterada com sucesso.", "nova 'x'"},
        // An empty password is refused: the old one stays.
        {"nova 'x'", "", "", "Informe a nova senha: a senha não pode ficar vazia.", "nova 'x'"},
        // So is one of blanks only, a space or several, or a tab.
        {"nova 'x'", " ", " ", "Informe a nova senha: a senha não pode ficar vazia.", "nova 'x'"},
        {"nova 'x'", "   ", "   ", "Informe a nova senha: a senha não pode ficar vazia.", "nova 'x'"},
        {"nova 'x'", " \t ", " \t ", "Informe a nova senha: a senha não pode ficar vazia.", "nova 'x'"},
    };
    for (const Caso& c : casos) {
        tela->EditSenhaAnt->setText(QString::fromUtf8(c.atual));
        tela->EditSenhaNova->setText(QString::fromUtf8(c.nova));
        tela->EditSenhaConfNova->setText(QString::fromUtf8(c.confirmacao));
        tela->bbSelAb->click();
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(respostas.Ultima().tipo,
                  respostas.Ultima().mensagem.startsWith(QStringLiteral("Senha alterada")) ? tmInformacao : tmAdvertencia);
        // The server itself checks the stored hash. The password goes into an SQL literal, so its
        // quotes are doubled: nova 'x' becomes nova ''x''.
        EXPECT_EQ(valor(QByteArray("select f_senha_confere(ususenha, '")
                            .append(QByteArray(c.senhaFinal).replace("'", "''"))
                            .append("') from usu where usulogin = 'joao'")),
                  QStringLiteral("t"))
            << c.mensagem;
    }
    // Shows that the digest from the setup is gone from the table after the successful change.
    EXPECT_EQ(valor("select count(*) from usu where ususenha = md5('segredo')"), QStringLiteral("0"));
    delete tela;
}

} // namespace
