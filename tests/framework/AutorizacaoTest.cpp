// Special rights of actions and the password confirmation, against the server.

#include "DbkuoTest.h"
#include "framework/crud/EventosAcesso.h"
#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/widgets/EventosAutorizacao.h"
#include "framework/widgets/UnMensSenha.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tavoren;
using tavoren::test::ScriptedAnswers;

namespace {

class AutorizacaoTest : public test::DbkuoTest {
protected:
    void SetUp() override
    {
        DbkuoTest::SetUp();
        // Ana holds an action; Bruno holds one stored with trailing blanks; Carla is a sales representative.
        sql("insert into par (parcod, pardes) values (10, 'ANA'), (11, 'BRUNO'), (12, 'CARLA');"
            "insert into usu (usulogin, ususenha, usufunparcod) values ('ANA', md5('pa''ss'), 10),"
            " ('BRUNO', md5('b'), 11), ('CARLA', md5('c'), 12);"
            "insert into privesp values (10, 'PERMITIR_CANCELAR_NF'), (11, 'PERMITIR_CANCELAR_NF   '),"
            " (12, 'VISUALIZAR_VENDA_DE_TERCEIROS');"
            "insert into rca (rcaparcod) values (11), (12)");
    }
    static void entrar(int usuario, const char* login)
    {
        Sessao().Usuario = usuario;
        Sessao().Login = QString::fromLatin1(login);
    }
};

TEST_F(AutorizacaoTest, RightsOfActionsByLoginStoredNameAndRepresentative)
{
    struct Caso {
        int usuario;
        const char* login;
        bool modelo;       // ModeloPrivAcaoUsuario::PermitirCancelarNF
        bool acesso;       // PossuiPrivilegioAcao("PERMITIR_CANCELAR_NF")
        bool vendaTerceiros; // ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros
    };
    const Caso casos[] = {
        {2, "tavoren", true, false, true},  // the support login holds every right of the model, none of the older check
        {10, "ANA", true, true, true},      // held; not a representative
        {11, "BRUNO", true, false, false},  // stored with trailing blanks; a representative without the right
        {12, "CARLA", false, false, true},  // a representative with the right
        {13, "NINGUEM", false, false, true},
    };
    for (const Caso& c : casos) {
        entrar(c.usuario, c.login);
        EXPECT_EQ(ModeloPrivAcaoUsuario::PermitirCancelarNF(), c.modelo) << c.login;
        EXPECT_EQ(PossuiPrivilegioAcao(QStringLiteral("PERMITIR_CANCELAR_NF")), c.acesso) << c.login;
        EXPECT_EQ(ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros(), c.vendaTerceiros) << c.login;
    }
    // Every action the model asks for is in the list the users screen offers.
    EXPECT_EQ(valor("select count(*) from privacao"), "26");
}

// The dialog as the user answers it: the password typed, then OK, Enter, "Cancelar" or Esc.
std::function<int(QWidget&)> responder(const QString& senha, const char* como)
{
    return [senha, como = QString::fromLatin1(como)](QWidget& w) {
        auto& d = static_cast<TFormMensSenha&>(w);
        d.show();
        QApplication::setActiveWindow(&d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(QApplication::focusWidget(), d.EditSenha);
        EXPECT_EQ(d.windowTitle(), "Confirmar Ação");
        test::Digitar(d.EditSenha, senha);
        if (como == QLatin1String("ok"))
            d.bbOk->click();
        else if (como == QLatin1String("enter"))
            QTest::keyClick(d.EditSenha, Qt::Key_Return);
        else if (como == QLatin1String("cancelar"))
            d.bbCancel->click();
        else
            QTest::keyClick(d.EditSenha, Qt::Key_Escape);
        return d.ModalResult() ? d.ModalResult() : int(mrCancel);
    };
}

TEST_F(AutorizacaoTest, PasswordConfirmationChecksTheUsersOwnPassword)
{
    entrar(10, "ana");
    struct Caso {
        const char* senha;
        const char* como;
        int resultado;
    };
    const Caso casos[] = {
        {"pa'ss", "ok", mrYes},       // typed as it stands (no upper case), bound
        {"pa'ss", "enter", mrYes},
        {"PA'SS", "ok", mrNo},
        {"b", "ok", mrNo},            // another user's password
        {"pa'ss", "cancelar", mrNo},
        {"pa'ss", "esc", mrCancel},
    };
    for (const Caso& c : casos) {
        ScriptedAnswers respostas;
        respostas.ResponderDialogo(responder(QString::fromLatin1(c.senha), c.como));
        if (c.resultado != mrYes)
            respostas.Responder(mrOk);
        EXPECT_EQ(ConfirmarAcaoSenha(QStringLiteral("Atualizar o custo de 300 produtos?")), c.resultado)
            << c.senha << " " << c.como;
        EXPECT_EQ(respostas.TextosMensagens(),
                  c.resultado == mrYes ? QStringList() : QStringList{QStringLiteral("Senha Incorreta!")})
            << c.senha << " " << c.como;
    }
}

TEST_F(AutorizacaoTest, PasswordDialogShowsTheLoginAndScrollsOnlyALongMessage)
{
    entrar(10, "ana");
    for (const int linhas : {3, 10}) {
        QStringList texto;
        for (int i = 1; i < linhas; ++i)
            texto << QStringLiteral("linha %1").arg(i);
        ScriptedAnswers respostas;
        respostas.ResponderDialogo([&](QWidget& w) {
            auto& d = static_cast<TFormMensSenha&>(w);
            d.show();
            EXPECT_TRUE(d.Memo1->toPlainText().startsWith(QStringLiteral("ANA\nlinha 1")));
            EXPECT_EQ(d.Memo1->verticalScrollBarPolicy(),
                      linhas >= 8 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff) << linhas;
            d.bbCancel->click();
            return d.ModalResult();
        });
        respostas.Responder(mrOk);
        ConfirmarAcaoSenha(texto.join(QLatin1Char('\n')));
    }
}

} // namespace
