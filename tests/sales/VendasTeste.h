#pragma once
// Fixture of the sales data module's tests: the support login (every right) and a sales data module of the test's
// own.

#include "sales/datamodule/UnDMVen.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <memory>

namespace tavoren::test {

class VendasTeste : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        dm = std::make_unique<TDMVen>();
    }
    void TearDown() override
    {
        dm.reset();
        CadastroTest::TearDown();
    }
    std::unique_ptr<TDMVen> dm;
    ScriptedAnswers respostas;
};

} // namespace tavoren::test
