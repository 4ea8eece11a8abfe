// A month at the distributor, end to end: the week on the main road as its first week, the service desk's week, the
// prints' week and the month's end, each evening's books over the month to the cent
// (tests/scenario/dia/MesDistribuidora.h). The month's short report, naming the run's artefacts folder, is printed
// with the test's output and left beside the test for the test command to show.
#include "tests/scenario/dia/MesDistribuidora.h"
#include "tests/support/CadastroTest.h"

#include <QFile>

#include <iostream>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class MesDistribuidoraTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
    }
};

TEST_F(MesDistribuidoraTest, EveryEveningOfTheMonthTheBooksReconcile)
{
    cenario::TMesDistribuidora mes(params(), 1);
    mes.ExecutarMes();
    std::cout << mes.Relatorio().toStdString() << std::endl;
    QFile relatorio(QStringLiteral("mes-distribuidora.relatorio.txt"));
    if (relatorio.open(QIODevice::WriteOnly | QIODevice::Truncate))
        relatorio.write((mes.Relatorio() + u'\n').toUtf8());
    EXPECT_TRUE(mes.Falhas().isEmpty()) << mes.Falhas().join(u'\n').toStdString();
}

} // namespace
