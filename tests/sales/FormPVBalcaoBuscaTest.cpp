// The counter order search: the logged-in company's counter orders with a value, by the status, operation and
// period filters, newest first; a choice re-opens the counter screen's order.
#include "sales/counter/UnPVBalcaoBusca.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QTest>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormPVBalcaoBuscaTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql("insert into par (parcod, pardes, parfan) values (50, 'MERCADO BOA VISTA', 'BOA VISTA');"
            "insert into cli (cliparcod) values (50);"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (1, 'VENDA', 'G', 'VE'), "
            "  (2, 'VENDA FISCAL', 'C', 'VE');"
            "insert into emp (empparcod) select 2 where not exists (select 1 from emp where empparcod = 2)");
    }
    void pedido(int codigo, const char* status, const char* canal = "BL", int empresa = 1, double total = 100,
                int operacao = 1, int dias = 0)
    {
        db().exec(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvcanal, pvcliparcod, pvopnfcod, pvvltotal, "
                                 "pvcadhorario) values (%1, %2, '%3', '%4', 50, %5, %6, now() - interval '%7 days')")
                      .arg(codigo)
                      .arg(empresa)
                      .arg(QLatin1String(status), QLatin1String(canal))
                      .arg(operacao > 0 ? QString::number(operacao) : QStringLiteral("null"))
                      .arg(total)
                      .arg(dias)
                      .toUtf8()
                      .constData());
    }
    static QStringList listados(TFormPVBalcaoBusca& b)
    {
        QStringList r;
        for (b.QueryLoc.First(); !b.QueryLoc.Eof(); b.QueryLoc.Next())
            r << b.QueryLoc[u"pvcod"].AsString() + QLatin1Char(':') + b.QueryLoc[u"pvsta"].AsString();
        return r;
    }
};

TEST_F(FormPVBalcaoBuscaTest, ListsTheCompanysCounterOrdersUnderTheFilters)
{
    pedido(1, "AA");
    pedido(2, "MP");
    pedido(3, "MT");
    pedido(4, "AP");              // budget: unchecked at first
    pedido(5, "FT");              // invoiced: unchecked at first
    pedido(6, "AA", "BL", 2);     // another company: never
    pedido(7, "AA", "BL", 1, 0);  // no value: never
    pedido(8, "AA", "TL");        // not a counter order
    pedido(9, "AA", "BL", 1, 100, 2);  // fiscal operation: "C" unchecked
    pedido(10, "AA", "BL", 1, 100, 0); // no operation: always passes
    pedido(11, "AA", "BL", 1, 100, 1, 10); // before the period
    TQuery cabecalho(QStringLiteral("select * from pv where pvcod = :0 and pvempparcod = :1"));
    TFormPVBalcaoBusca b(cabecalho);
    b.show();
    EXPECT_EQ(listados(b), (QStringList{QStringLiteral("10:VENDA"), QStringLiteral("3:NO CAIXA"),
                                        QStringLiteral("2:SEPARANDO"), QStringLiteral("1:VENDA")}));
    b.cbFT->setChecked(true);
    b.CBC->setChecked(true);
    b.Selecionar();
    EXPECT_EQ(listados(b).first(), QStringLiteral("10:VENDA"));
    EXPECT_TRUE(listados(b).contains(QStringLiteral("9:VENDA")));
    EXPECT_TRUE(listados(b).contains(QStringLiteral("5:FATURADO")));
    EXPECT_FALSE(listados(b).join(u',').contains(QStringLiteral("6:")));

    // Choosing the current row re-opens the counter screen's order.
    b.QueryLoc.First();
    b.DBGridBDblClick();
    EXPECT_EQ(b.ModalResult(), int(mrOk));
    ASSERT_TRUE(cabecalho.Active());
    EXPECT_EQ(cabecalho[u"pvcod"].AsInteger(), 10);
}

} // namespace
