#pragma once
// Fixture of the main window, menus and dispatcher tests: a connected TDMComp on a fresh database, the support
// login of company 1, the menu bar's items, a private program folder, scripted message boxes, and every screen
// left open by a test closed and forgotten afterwards.

#include "AppTest.h"
#include "app/UnMenuPrincipal.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/CatalogoTelas.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/UnBase.h"
#include "tests/support/MenuTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QDir>

namespace tavoren::test {

class JanelaTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        m_home = qgetenv("TAVOREN_HOME");
        qputenv("TAVOREN_HOME", QFile::encodeName(pasta()));
        criarDMComp();
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
        Sessao().Login = QStringLiteral("tavoren");
        m_menu = std::make_unique<TMenuPrincipal>();
        // The opener, the lists and the handlers are shown on any screen: every screen of the catalogue opens here as
        // a plain screen with its caption. A test of what a screen not built yet says takes its class out
        // (naoConstruida).
        for (std::size_t i = 0; i < kQuantidadeCatalogoTelas; ++i) {
            const QString classe = QString::fromUtf8(kCatalogoTelas[i].classe);
            if (TelaConstruida(classe))
                continue;
            RegistrarClasseTela(classe, [classe] {
                auto* tela = new TFormBase;
                tela->setWindowTitle(LegendaClasseTela(classe));
                return tela;
            });
            m_simples << classe;
        }
        // The rights table comes with the users' part; the tests need its columns only.
        sql("create table if not exists priv (privusulogin varchar(15), privmenuform varchar(60), "
            "priva char(1), privi char(1), prive char(1))");
    }
    void TearDown() override
    {
        FecharTelasDoTeste([](QWidget* w) { return w->objectName() == QLatin1String("FormPrincipal"); });
        for (const QString& classe : m_simples)
            RegistrarClasseTela(classe, {});
        m_menu.reset();
        qputenv("TAVOREN_HOME", m_home);
        AppTest::TearDown();
    }

    // A user with rights to the keys given.
    void usuario(const char* login, int parcod, const QStringList& chaves)
    {
        sql(QStringLiteral("insert into par (parcod, pardes) values (%1, '%2')").arg(parcod).arg(login).toUtf8().constData());
        sql(QStringLiteral("insert into usu (usulogin, usufunparcod) values ('%1', %2)").arg(login).arg(parcod)
                .toUtf8().constData());
        for (const QString& c : chaves)
            sql(QStringLiteral("insert into priv values ('%1', '%2', 'S', 'S', 'S')").arg(login, c).toUtf8().constData());
    }

    // The class opens as a screen not built yet.
    void naoConstruida(const QString& classe) { RegistrarClasseTela(classe, {}); }

    int telasAbertas() const
    {
        int n = 0;
        for (TipoForm* e = ListaTelasAbertas(); e; e = e->proximo)
            n += e->aberta ? 1 : 0;
        return n;
    }

    ScriptedAnswers respostas;

private:
    QStringList m_simples;
    QByteArray m_home;
    std::unique_ptr<TMenuPrincipal> m_menu;
};

} // namespace tavoren::test
