#pragma once
// Fixture of the start-up and connection data module tests: a fresh database that the connection data module
// connects through a stand-in for the data source lookup, the login values reset, a private program folder.

#include "app/UnDMComp.h"
#include "framework/data/DataSet.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosTela.h"
#include "tests/support/DatabaseTest.h"

#include <QTemporaryDir>

namespace tavoren::test {

class AppTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Sessao().Empresa = 0;
        Sessao().Usuario = 0;
        Sessao().Login.clear();
        ASSERT_TRUE(m_pasta.isValid());
    }
    void TearDown() override
    {
        m_dm.reset();
        dbkuo().Close();
        InstalarManipuladorExcecao({});
        DatabaseTest::TearDown();
    }

    // Where the alias points: this test's database.
    std::function<DatabaseLocation(const QString&)> localizador()
    {
        return [this](const QString& alias) {
            aliasPedido = alias;
            DatabaseLocation l;
            l.params = params();
            return l;
        };
    }
    TDMComp& criarDMComp(const QStringList& argumentos = {QStringLiteral("tavoren")})
    {
        TDMComp::TOpcoes o;
        o.argumentos = argumentos;
        o.localizarBanco = localizador();
        m_dm.reset(); // the old module disconnects dbkuo when it goes
        m_dm = std::make_unique<TDMComp>(std::move(o));
        return *m_dm;
    }
    TDMComp& dm() { return *m_dm; }

    QString pasta() const { return m_pasta.path(); }
    void sql(const char* texto) { db().exec(texto); }
    QString valor(const char* texto) { return db().exec(texto).text(0, 0); }
    int inteiro(const char* texto) { return valor(texto).toInt(); }

    QString aliasPedido;

private:
    QTemporaryDir m_pasta;
    std::unique_ptr<TDMComp> m_dm;
};

} // namespace tavoren::test
