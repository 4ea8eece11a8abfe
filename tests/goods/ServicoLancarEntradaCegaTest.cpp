// The blind check of an entry invoice inside the caller's transaction: one header, one row per item with nothing
// counted yet, its action text; a rollback of the caller leaves none.
#include "goods/services/UnServicoLancarEntradaCega.h"
#include "tests/support/CadastroTest.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

class ServicoLancarEntradaCegaTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("estoque"));
        // One product in two packagings and another one.
        sql("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta) values (40, 1, 1, 7, '1', 'NA');"
            "insert into nfi (nfinfcod, nfinfempparcod, nfiprocod, nfiuvecod, nfiqtde) values"
            " (40, 1, 100, 1, 12), (40, 1, 100, 2, 3), (40, 1, 101, 5, 2.5)");
    }
};

TEST_F(ServicoLancarEntradaCegaTest, CreatedInTheCallersTransactionAndGoneWithItsRollback)
{
    int dono = 0;
    int codigo = 0;
    TControleTransacao::Iniciar(&dono);
    codigo = TServicoLancarEntradaCega(40).Lancar();
    // Still the caller's: nothing committed yet, the service's confirmation did not end the transaction.
    EXPECT_TRUE(TControleTransacao::EhDono(&dono));
    EXPECT_EQ(linhas("select count(*) from entrcega"), QStringLiteral("0"));
    TControleTransacao::Confirmar(&dono);

    EXPECT_GT(codigo, 0);
    EXPECT_EQ(linhas("select entrcegacodigo, entrceganfcod, entrcegasta, entrcegaacao, entrcegacadusuparcod, "
                     "entrcegacadhorario is not null from entrcega"),
              QStringLiteral("%1,40,P ,INSERÇÃO - CRIAÇÃO DE ENTRADA CEGA,2,t").arg(codigo));
    EXPECT_EQ(linhas("select entrcegaientrcegacodigo, entrcegaiprocod, entrcegaiuvecod, entrcegaiqtdenf, "
                     "entrcegaiqtdeconfer, entrcegaiqtdedevol, entrcegaicadusuparcod from entrcegai order by 2, 3"),
              QStringLiteral("%1,100,1,12,0,0,2;%1,100,2,3,0,0,2;%1,101,5,2.5,0,0,2").arg(codigo));

    TControleTransacao::Iniciar(&dono);
    TServicoLancarEntradaCega(40).Lancar();
    TControleTransacao::Cancelar(&dono);
    EXPECT_EQ(linhas("select count(*) from entrcega"), QStringLiteral("1"));
    EXPECT_EQ(linhas("select count(*) from entrcegai"), QStringLiteral("3"));
}

} // namespace
