// The entry tax rules created by the save's routine: two workstations saving the first entry of one product,
// supplier and operation at once end with one rule, created by the first; the second leaves it as it is.
#include "framework/data/Database.h"
#include "goods/services/UnTributacaoEntrada.h"
#include "tests/support/CadastroTest.h"

#include <chrono>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class TributacaoEntradaTest : public CadastroTest {};

TEST_F(TributacaoEntradaTest, TwoSavesOfTheFirstEntryEndWithOneRule)
{
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    const QList<TItemTributacaoEntrada> itens{{100, 12, 1102, QStringLiteral("000"), 0},
                                              {101, 18, 1403, QStringLiteral("060"), 0}};
    primeira.StartTransaction();
    const QList<int> criadosPrimeira = CadastrarTributacaoEntrada(primeira, 1, 60, 500, itens);
    QList<int> criadosSegunda{-1};
    QString erro;
    std::thread outra([&] {
        try {
            segunda.StartTransaction();
            // The other entry typed 7 % for product 100: the first's rule stays.
            criadosSegunda = CadastrarTributacaoEntrada(segunda, 1, 60, 500, {{100, 7, 1102, QStringLiteral("000"), 0}});
            segunda.Commit();
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    primeira.Commit();
    outra.join();
    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(criadosPrimeira, (QList<int>{100, 101}));
    EXPECT_TRUE(criadosSegunda.isEmpty());
    EXPECT_EQ(linhas("select tribentrprocod, tribentraliqicms, tribentrcfopcod, tribentrcsticms from tribentr order by 1"),
              QStringLiteral("100,12.0000,1102,000;101,18.0000,1403,060"));
    const TRegraTributacaoEntrada regra = LerRegraTributacaoEntrada(1, 100, 60, 500);
    EXPECT_TRUE(regra.Existe);
    EXPECT_EQ(regra.AliqICMS, 12);
    EXPECT_FALSE(LerRegraTributacaoEntrada(1, 100, 61, 500).Existe);
}

} // namespace
