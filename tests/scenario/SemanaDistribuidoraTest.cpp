// A week on the main road, end to end: Monday's buying and goods entries, three days of selling, Friday's money,
// and each evening's books reconciled to the cent (tests/scenario/dia/SemanaDistribuidora.h). The week's short
// report is printed with the test's output and left beside the test for the test command to show.
#include "tests/scenario/dia/SemanaDistribuidora.h"
#include "tests/support/CadastroTest.h"

#include <QFile>

#include <iostream>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class SemanaDistribuidoraTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
    }
};

TEST_F(SemanaDistribuidoraTest, EveryEveningTheBooksReconcile)
{
    cenario::TSemanaDistribuidora semana(params(), 1);
    semana.ExecutarSemana();
    std::cout << semana.Relatorio().toStdString() << std::endl;
    QFile relatorio(QStringLiteral("semana-distribuidora.relatorio.txt"));
    if (relatorio.open(QIODevice::WriteOnly | QIODevice::Truncate))
        relatorio.write((semana.Relatorio() + u'\n').toUtf8());
    EXPECT_TRUE(semana.Falhas().isEmpty()) << semana.Falhas().join(u'\n').toStdString();
}

} // namespace
