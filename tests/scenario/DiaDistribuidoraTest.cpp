// A day at the distributor, end to end and under concurrency, on the harness's database: every step through the
// program's screens and services (tests/scenario/dia), then the evening's books reconciled to the cent. The day's
// short report is printed with the test's output.
#include "tests/scenario/dia/DiaDistribuidora.h"
#include "tests/support/CadastroTest.h"

#include <QFile>

#include <iostream>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class DiaDistribuidoraTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
    }
};

TEST_F(DiaDistribuidoraTest, TheBooksReconcileAtTheEndOfTheDay)
{
    cenario::TDiaDistribuidora dia(params(), 10);
    dia.Executar();
    std::cout << dia.Relatorio().toStdString() << std::endl;
    // Also left beside the test for the test command to show after a passing run.
    QFile relatorio(QStringLiteral("dia-distribuidora.relatorio.txt"));
    if (relatorio.open(QIODevice::WriteOnly | QIODevice::Truncate))
        relatorio.write((dia.Relatorio() + u'\n').toUtf8());
    EXPECT_TRUE(dia.Falhas().isEmpty()) << dia.Falhas().join(u'\n').toStdString();
}

} // namespace
