#pragma once
// Base fixture of the register screens' tests: dbkuo on the test's fresh database as the transaction controller's
// database, company 1 logged in (each fixture names its user), and SQL run on the fixture's own connection.

#include "DataSet.h"
#include "DatabaseTest.h"
#include "Digitacao.h"
#include "UnControleTransacao.h"
#include "Sessao.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace tavoren::test {

class CadastroTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        dbkuo().Open(params());
        TControleTransacao::DefinirDatabase(&dbkuo());
        Sessao().Empresa = 1;
    }
    void TearDown() override
    {
        dbkuo().Rollback();
        TControleTransacao::DefinirDatabase(nullptr);
        dbkuo().Close();
        DatabaseTest::TearDown();
    }
    void Entrar(int usuario, const QString& login)
    {
        Sessao().Usuario = usuario;
        Sessao().Login = login;
    }
    void sql(const char* texto) { db().exec(texto); }
    QString valor(const QString& texto) { return db().exec(texto.toUtf8().constData()).text(0, 0); }
};

} // namespace tavoren::test
