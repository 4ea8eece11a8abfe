// The save of a stock adjustment: its refusals and movements as one table (base units against the stock: 3 x 12 of
// 30 free refused, 2 x 12 taken), and two connections taking the last units of a product.
#include "tests/stock/counts/ContagemTeste.h"

#include "stock/adjustments/UnGravacaoAjusteEst.h"

#include <chrono>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Saves adjustments straight through GravarAjusteEstoque, with no screen, and compares the refusal
// text, the stock and the movements left in the database. Both tests start from the stock prepared
// in SetUp and build their lines with caixas.
class GravacaoAjusteEstTest : public ContagemTeste {
protected:
    void SetUp() override
    {
        // The base fixture goes first, so that the update below works on its data.
        ContagemTeste::SetUp();
        // 30 units of ARROZ free: 50 less 20 reserved.
        sql("update est set estqtderes = 20 where estprocod = 100");
    }
    // The quantity is in boxes, not units: with the multiplier of 12, caixas("S", 3) takes 36
    // units.
    static TItemAjusteEstoque caixas(const char* natureza, double quantidade)
    {
        return {100, 1001, QStringLiteral("CAIXA"), QStringLiteral("CX"), 12, QString::fromLatin1(natureza), quantidade};
    }
};

TEST_F(GravacaoAjusteEstTest, LinesAreCheckedInBaseUnitsAndMoveTheirKind)
{
    struct Caso {
        const char* nome;
        const char* especie;
        QList<TItemAjusteEstoque> itens;
        const char* recusa; // the refusal's start, '' when saved
        const char* estoque; // ARROZ after it
        const char* movimentos;
    };
    // The order matters, because the cases share one database and a saved case changes the stock
    // for the next. The refusals run first and leave 50/50; then S 2 gives 26/50, GC E 1 adds 12
    // to both for 38/62, and C S 1 takes 12 from the second figure only, for 38/50.
    const Caso casos[] = {
        {"3 x 12 of 30 free", "G", {caixas("S", 3)},
         "A quantidade informada resulta em estoque menor que a soma das quantidades reservadas, bloqueadas e pendentes "
         "para esse produto.\r\nMult: 12\r\nQtde. Atual: 50\r\nQTde. Utilizada: 20\r\nQtde. Informada: 3\r\nQtde. "
         "Prevista: 14\r\n",
         "100:50/50", ""},
        {"two lines of one product counted together", "G", {caixas("S", 1), caixas("S", 2)}, "A quantidade informada",
         "100:50/50", ""},
        {"no lines", "G", {}, "Informe pelo menos um produto para ajuste.", "100:50/50", ""},
        {"quantity 0", "G", {caixas("E", 0)}, "A Quantidade deve ser maior que zero.", "100:50/50", ""},
        {"2 x 12 taken to the reserved stock", "G", {caixas("S", 2)}, "", "100:26/50", "100 G S 2"},
        {"GC moves both", "GC", {caixas("E", 1)}, "", "100:38/62", "100 GC E 1"},
        {"C the accounting stock alone", "C", {caixas("S", 1)}, "", "100:38/50", "100 C S 1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Stays 0 when the save throws, which is how the movement checks further down are skipped
        // for a refusal.
        int codigo = 0;
        const QString recusa = Recusa([&] {
            codigo = GravarAjusteEstoque(dbkuo(), {1, 2, QStringLiteral("quebra"), QString::fromLatin1(c.especie), c.itens});
        });
        // An empty expectation needs its own branch, since startsWith with an empty text would
        // accept any refusal.
        EXPECT_TRUE(*c.recusa ? recusa.startsWith(QString::fromUtf8(c.recusa)) : recusa.isEmpty())
            << recusa.toStdString();
        EXPECT_EQ(estoques().section(QLatin1Char(' '), 0, 0), c.estoque);
        if (codigo > 0) {
            EXPECT_EQ(movimentos(codigo), c.movimentos);
            // The reason is typed as "quebra" and expected back in capitals, with a single item
            // line.
            EXPECT_EQ(valor(QStringLiteral("select ajusteestmotivo || ':' || ajusteestesp || ':' || count(*) from "
                                           "ajusteest join ajusteesti on ajusteestiajusteestcod = ajusteestcod where "
                                           "ajusteestcod = %1 group by ajusteestmotivo, ajusteestesp").arg(codigo)),
                      QStringLiteral("QUEBRA:%1:1").arg(QString::fromLatin1(c.especie)));
        }
    }
    EXPECT_EQ(valor("select count(*) from ajusteest"), "3") << "a refused one leaves nothing";
}

TEST_F(GravacaoAjusteEstTest, TwoConnectionsTakingTheLastUnitsOneSaves)
{
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    primeira.StartTransaction();
    // Left uncommitted, so that the second save starts while these 24 units are still pending.
    GravarAjusteEstoque(primeira, {1, 2, QStringLiteral("PERDA"), QStringLiteral("G"), {caixas("S", 2)}});
    QString erro;
    std::thread outraEstacao([&] {
        // An exception leaving the thread function would end the whole test program, so its text
        // is kept for the check after the join.
        try {
            GravarAjusteEstoque(segunda, {1, 3, QStringLiteral("PERDA"), QStringLiteral("G"), {caixas("S", 2)}});
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    // Gives the other thread time to reach its save before the commit.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    primeira.Commit();
    // Joined only after the commit: a second save waiting on the first transaction could never
    // finish otherwise. erro is read only from here on.
    outraEstacao.join();
    // With 26 left, another 24 would leave 2, below the 20 reserved.
    EXPECT_TRUE(erro.startsWith("A quantidade informada resulta em estoque menor")) << erro.toStdString();
    EXPECT_EQ(estoques().section(QLatin1Char(' '), 0, 0), "100:26/50");
    EXPECT_EQ(valor("select count(*) from ajusteest"), "1");
}

} // namespace
