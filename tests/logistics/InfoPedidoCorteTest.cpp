// The cut items confirmation on its own: which items count as cut, when the dialog is shown, and the answer.
#include "logistics/loads/UnFormInfoPedidoCorte.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPushButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class InfoPedidoCorteTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Order 30: 10 ordered, 7 attended; 31: 10 ordered, 12 attended; 32: everything attended.
        sql("insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021'),"
            "  (101, 'FEIJAO', 1, 1, '07133399');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod) values (5002, 100, 'P', 'PACOTE', 1, 1),"
            "  (5003, 101, 'P', 'FARDO', 1, 1);"
            "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviqtde, pviqtdeate) values"
            "  (30, 1, 100, 1, 5002, 1, 10, 7), (30, 1, 101, 2, 5003, 1, 4, 4), (31, 1, 101, 1, 5003, 1, 10, 12),"
            "  (32, 1, 100, 1, 5002, 1, 10, 10)");
    }
    ScriptedAnswers respostas;
};

TEST_F(InfoPedidoCorteTest, CutItemsAreAskedAboutAndFullAttendanceGoesOn)
{
    struct Caso {
        const char* nome;
        QList<int> pedidos;
        const char* lista;
        const char* cortes; // "order:product" of the rows found
    };
    const Caso casos[] = {
        {"attended below the order", {30}, "0,30", "30:100"},
        {"attended above the order", {31}, "0,31", "31:101"},
        {"attended in full", {32}, "0,32", ""},
        {"no order added", {}, "0", ""},
        {"several orders", {32, 31, 30}, "0,32,31,30", "30:100 31:101"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFormInfoPedidoCorte corte;
        for (int p : c.pedidos)
            corte.AdicionarPedido(p);
        EXPECT_EQ(corte.Pedidos(), QString::fromLatin1(c.lista));
        corte.Consultar();
        QStringList achados;
        for (corte.QInfoCorte.First(); !corte.QInfoCorte.Eof(); corte.QInfoCorte.Next())
            achados << corte.QInfoCorte[u"pvipvcod"].AsString() + u':' + corte.QInfoCorte[u"pviprocod"].AsString();
        EXPECT_EQ(achados.join(u' '), QString::fromLatin1(c.cortes));
        EXPECT_EQ(corte.PossuiCorte(), !achados.isEmpty());
    }

    // Full attendance goes on without showing anything (a dialog shown would need an answer).
    {
        TFormInfoPedidoCorte corte;
        corte.AdicionarPedido(32);
        EXPECT_TRUE(corte.Confirmar());
    }
    // With a cut the dialog asks; "Sim" goes on, "Não" does not.
    for (const auto& [botao, segue] : {std::pair{"bbSim", true}, std::pair{"bbNao", false}}) {
        TFormInfoPedidoCorte corte;
        corte.DefinirPedidos(QStringLiteral("0,30,32"));
        respostas.ResponderDialogo([nome = botao](QWidget& w) {
            w.findChild<QPushButton*>(QLatin1String(nome))->click();
            return 0;
        });
        EXPECT_EQ(corte.Confirmar(), segue) << botao;
        EXPECT_FALSE(corte.QInfoCorte.Active()) << "closing closes the query";
    }
    // A list that is not codes never reaches the statement.
    TFormInfoPedidoCorte corte;
    corte.DefinirPedidos(QStringLiteral("0,30) or (1=1"));
    EXPECT_ANY_THROW(corte.Consultar());
}

} // namespace
