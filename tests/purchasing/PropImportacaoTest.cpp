// The import proposal's data module and service: a new proposal's defaults and code, the expenses spread over the
// items by value and counted once in the landed cost, the items' freight and discount derived once however often it
// is saved, the costs of the database, the tax codes kept; a save of a proposal saved elsewhere since it was loaded
// refused; the deletion and its refusals.
#include "PropostaImportacaoTeste.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "purchasing/UnServicoPropImportacao.h"
#include "tests/support/ScriptedAnswers.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

class PropImportacaoTest : public PropostaImportacaoTeste {
protected:
    // A new proposal of supplier 20 for client 50 at FOB rate 5, header expenses 2,00, freight 4,00 per package.
    void nova(TDMPropImportacao& dm, TServicoPropImportacao& s)
    {
        s.Novo();
        dm.QPI[u"piparcod"].SetAsInteger(20);
        dm.QPI[u"picliparcod"].SetAsInteger(50);
        dm.QPI[u"pivldolar"].SetAsFloat(5);
        dm.QPI[u"piptax"].SetAsFloat(2);
        dm.QPI[u"pivloutrasdesp"].SetAsFloat(2);
        dm.QPI[u"pivlfrete"].SetAsFloat(4);
    }
    ScriptedAnswers respostas;
};

TEST_F(PropImportacaoTest, ExpensesAreSpreadByValueAndCountedOnceWhateverTheSaves)
{
    TDMPropImportacao dm;
    TServicoPropImportacao s(QStringLiteral("PROPOSTA"), dm);
    nova(dm, s);
    EXPECT_EQ(dm.QPI[u"pitipofrete"].AsString(), QStringLiteral("C"));
    EXPECT_EQ(dm.QPI[u"pista"].AsString(), QStringLiteral("AA"));
    // Nothing written without items.
    EXPECT_THROW(s.Gravar(), std::runtime_error);
    EXPECT_EQ(linhas("select count(*) from pi"), QStringLiteral("0"));
    dm.QPI.Edit();
    item(dm, 100, 1000, 3, 100);      // no freight of its own: 4,00 x 3
    item(dm, 101, 1010, 2, 200, 7.5); // its own freight kept
    dm.QPII.Edit();
    dm.QPII[u"piivldesc"].SetAsFloat(1.25); // 1,25 a package, as the first save reads it
    dm.QPII.Post();
    despesa(dm, 1, 10);
    despesa(dm, 2, 5.5);
    s.Gravar();
    const int codigo = dm.QPI[u"picod"].AsInteger();
    EXPECT_GT(codigo, 0);
    const QString esperado = QStringLiteral("100,1,12.0000,0.0000,5.8300;101,2,7.5000,2.5000,11.6700");
    const QString itens = QStringLiteral("select piiprocod, piiseq, piivlfrete, piivldesc, piivloutrasdesp from pii "
                                         "where piipicod = %1 order by piiseq")
                              .arg(codigo);
    EXPECT_EQ(linhas(itens), esperado) << "17,50 spread 1:2, adding up to the total";
    EXPECT_EQ(linhas(QStringLiteral("select sum(piivloutrasdesp) from pii where piipicod = %1").arg(codigo)),
              QStringLiteral("17.5000"));
    EXPECT_EQ(linhas(QStringLiteral("select piodcod, piodtopcod from piod where piodpicod = %1 order by 1").arg(codigo)),
              QStringLiteral("1,1;2,2"));
    // The landed cost: every item's cost per package times its packages, the expenses in it once.
    EXPECT_EQ(linhas(QStringLiteral("select sum(piicustocompra * piiqtde)::numeric(15,2) from pii where piipicod = %1")
                         .arg(codigo)),
              QStringLiteral("334.50")) << "300 + 19,50 freight + 17,50 expenses - 2,50 discount";
    EXPECT_EQ(linhas(QStringLiteral("select piicustocompra, piicustoreal from pii where piipicod = %1 order by piiseq")
                         .arg(codigo)),
              QStringLiteral("39.2767,39.2767;108.3350,108.3350"));
    TDecimal custo;
    dm.QPII.VisitarRegistros([&](bool) { custo = custo + CustoTotalItemProposta(dm.QPII); });
    EXPECT_EQ(custo.Texto(), QStringLiteral("334.5000")) << "the grid's cost counts the expenses once too";

    // Saved again: the same code, freight, discount and shares.
    s.Alterar();
    s.Gravar();
    EXPECT_EQ(dm.QPI[u"picod"].AsInteger(), codigo);
    EXPECT_EQ(linhas(itens), esperado);
    EXPECT_EQ(linhas("select count(*), max(pidolarptax) from pi"), QStringLiteral("1,5.1000"));
}

TEST_F(PropImportacaoTest, TaxCodesAndClearanceDataAndANewProposalsObservationAreKept)
{
    TDMPropImportacao dm;
    TServicoPropImportacao s(QStringLiteral("PROPOSTA"), dm);
    nova(dm, s);
    item(dm, 100, 1000, 1, 50);
    dm.QPII.Edit();
    dm.QPII[u"piicstcod"].SetAsString(QStringLiteral("100"));
    dm.QPII[u"piicfopcod"].SetAsInteger(3102);
    dm.QPII[u"piicstipicod"].SetAsString(QStringLiteral("49"));
    dm.QPII[u"piicstpiscofinscod"].SetAsString(QStringLiteral("50"));
    dm.QPII[u"piiimpcodexportador"].SetAsString(QStringLiteral("EXP-9"));
    dm.QPII[u"piiimpufdesembaraco"].SetAsString(QStringLiteral("SP"));
    dm.QPII[u"piiimplocaldesembaraco"].SetAsString(QStringLiteral("SANTOS"));
    dm.QPII[u"piiimpdtdesembaraco"].SetAsDate(QDate(2026, 12, 1));
    dm.QPII.Post();
    s.Gravar([] { ExecutarComando(QStringLiteral("update pi set piobs = 'URGENTE' where picod = :0"), 1); });
    EXPECT_EQ(linhas("select piicstcod, piicfopcod, piicstipicod, piicstpiscofinscod, piiimpcodexportador, "
                     "piiimpufdesembaraco, piiimplocaldesembaraco, piiimpdtdesembaraco from pii"),
              QStringLiteral("100,3102,49,50,EXP-9,SP,SANTOS,2026-12-01"));
    EXPECT_EQ(linhas("select picod, piobs from pi"), QStringLiteral("1,URGENTE"))
        << "the observation written in the save's transaction, under the code just drawn";
}

TEST_F(PropImportacaoTest, ASecondStationsSaveOfTheSameProposalIsRefused)
{
    TDMPropImportacao a, b;
    TServicoPropImportacao sa(QStringLiteral("PROPOSTA"), a), sb(QStringLiteral("PROPOSTA"), b);
    nova(a, sa);
    item(a, 100, 1000, 1, 100);
    sa.Gravar();
    const int codigo = a.QPI[u"picod"].AsInteger();
    b.Abrir(codigo);
    // Both alter it; the first adds an item and saves.
    sa.Alterar();
    sb.Alterar();
    item(a, 101, 1010, 1, 300);
    a.QPI[u"pivl"].SetAsFloat(400);
    sa.Gravar();
    b.QPI[u"pivl"].SetAsFloat(100);
    try {
        sb.Gravar();
        ADD_FAILURE() << "the second save went through";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Gravação Cancelada! Esta proposta foi gravada em outra estação depois de carregada.\r\n"
                               "Busque a proposta novamente para alterá-la.");
    }
    EXPECT_EQ(linhas(QStringLiteral("select pivl, (select sum(piivl) from pii where piipicod = picod) from pi where "
                                    "picod = %1")
                         .arg(codigo)),
              QStringLiteral("400.0000,400.0000")) << "the header still sums its items";
    // Loaded again, the second station saves.
    b.QPI.CancelUpdates();
    b.Abrir(codigo);
    sb.Alterar();
    sb.Gravar();
    EXPECT_EQ(linhas("select count(*) from pii"), QStringLiteral("2"));
}

TEST_F(PropImportacaoTest, DeletionSetsTheStatusAndRefusesADeletedOrOrderedProposal)
{
    TDMPropImportacao dm;
    TServicoPropImportacao s(QStringLiteral("PROPOSTA"), dm);
    nova(dm, s);
    item(dm, 100, 1000, 1, 100);
    s.Gravar();
    const int codigo = dm.QPI[u"picod"].AsInteger();
    // A live order holds it: refused; the order excluded, the proposal goes.
    sql(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvsta, pvpropcod) values (900, 1, 50, 'AB', %1)")
            .arg(codigo)
            .toUtf8()
            .constData());
    respostas.AceitarAvisos();
    EXPECT_FALSE(s.Excluir());
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Esta proposta está no pedido de venda 900 e não pode ser excluída."));
    sql("update pv set pvsta = 'EX' where pvcod = 900");
    EXPECT_TRUE(s.Excluir());
    EXPECT_EQ(linhas("select pista, (select count(*) from pii) from pi"), QStringLiteral("EX,1"));
    EXPECT_FALSE(s.Excluir());
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Esta proposta já foi excluída!"));
    EXPECT_THROW(s.Alterar(), std::runtime_error);
}

} // namespace
