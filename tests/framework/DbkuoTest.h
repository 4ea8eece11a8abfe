#pragma once
// Fixture of the dataset layer tests: dbkuo connected to the test's fresh database, the login values reset.

#include "framework/data/DataSet.h"
#include "framework/data/Sessao.h"
#include "tests/support/DatabaseTest.h"

namespace tavoren::test {

class DbkuoTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        dbkuo().Open(params());
        Sessao().Empresa = 0;
        Sessao().Usuario = 0;
        Sessao().Login.clear();
    }
    void TearDown() override
    {
        dbkuo().Close();
        DatabaseTest::TearDown();
    }
    // Runs SQL on the fixture's own connection (outside dbkuo's transactions).
    void sql(const char* texto) { db().exec(texto); }
    QString valor(const char* texto) { return db().exec(texto).text(0, 0); }
};

} // namespace tavoren::test
