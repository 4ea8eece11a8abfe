// The stock movement statement frame: the period's movements of species G and GC (one at 23:59 of the last day),
// the balances, an empty period, no product, and the print manager's parameters.
#include "ProdutoTeste.h"
#include "framework/widgets/EventosMensagem.h"
#include "products/wholesale/UnFrameExtratoMovimentacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Drives the frame through its buttons and compares query rows, balance labels and messages with
// seven seeded movements. Three of them form the March statement of product 100 in company 1. The
// other four each miss it for one reason (date, species or company), so a filter that lets one
// through changes the rows.
class ExtratoMovimentacaoTest : public ProdutoTeste {
protected:
    void SetUp() override
    {
        ProdutoTeste::SetUp();
        // With the multiplier the quantities chain: 10 before, 5 x 12 = 60 in gives 70, 8 out
        // gives 62, 2 out gives 60. Document 7 has a row in nf with number 4512 and document 3 has
        // none, so the statement is expected to show 4512 for the one and the plain code 3 for the
        // other.
        sql("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '1');"
            "insert into nf (nfcod, nfnum) values (7, 4512);"
            "insert into estmv (estmvempparcod, estmvprocod, estmvcadhorario, estmvestqtde, estmvqtde, estmvuvemult, "
            "                   estmvnatcod, estmvhistorico, estmvdoccod, estmvcadusuparcod, estmvesp) values "
            " (1, 100, '2024-02-29 23:59:59', 0, 10, 1, 'E', 'X', 0, 30, 'G'),"          // before the period
            " (1, 100, '2024-03-01 00:00:00', 10, 5, 12, 'E', 'LANCAMENTO ENTRADA DE MERCADORIA', 3, 30, 'G'),"
            " (1, 100, '2024-03-10 10:00:00', 70, 8, 1, 'S', 'FATURAMENTO PEDIDO DE VENDA', 7, 30, 'GC'),"
            " (1, 100, '2024-03-10 11:00:00', 62, 100, 1, 'S', 'OUTRA', 0, 30, 'X'),"     // another species
            " (2, 100, '2024-03-10 11:00:00', 62, 100, 1, 'S', 'OUTRA', 0, 30, 'G'),"     // another company
            " (1, 100, '2024-03-31 23:59:59', 62, 2, 1, 'S', 'LANCAMENTO DE CONTAGEM DE ESTOQUE', 9, 30, 'G'),"
            " (1, 100, '2024-04-01 00:00:00', 60, 1, 1, 'S', 'X', 0, 30, 'G')");           // after it
        Sessao().Login = QStringLiteral("tavoren");
    }
    // The login set in SetUp lives in the session, outside the fixture, so it is cleared here or
    // it would reach the next test.
    void TearDown() override
    {
        Sessao().Login.clear();
        ProdutoTeste::TearDown();
    }
    // Returns the label texts rather than numbers, which also checks the captions and the two
    // decimals after a comma.
    QStringList saldos() const
    {
        return {f.lbSaldoInicial->text(), f.lbEntrada->text(), f.lbSaida->text(), f.lbSaldoFinal->text()};
    }
    void periodo(QDate de, QDate ate)
    {
        f.DTPEstIni->setDate(de);
        f.DTPEstFim->setDate(ate);
    }

    // Declared before the frame, so it is built first and destroyed last. Both exist before SetUp
    // inserts the rows.
    ScriptedAnswers respostas;
    TFrameFormProConsultaExtratoMovimentacao f;
};

TEST_F(ExtratoMovimentacaoTest, ThePeriodsMovementsAndBalances)
{
    f.CodigoProduto = 100;
    periodo(QDate(2024, 3, 1), QDate(2024, 3, 31));
    f.findChild<QPushButton*>("bbSelAb")->click();
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty());
    QStringList linhas;
    for (f.QueryEstMv.First(); !f.QueryEstMv.Eof(); f.QueryEstMv.Next())
        linhas << f.QueryEstMv["doccod"].AsString() + "|" + f.QueryEstMv["natureza"].AsString() + "|" +
                      QString::number(f.QueryEstMv["qtdemov"].AsFloat()) + "|" +
                      QString::number(f.QueryEstMv["qtdedepoismov"].AsFloat());
    EXPECT_EQ(linhas, QStringList({"NF: 3|Entrou|60|70", "NF: 4512|Saiu|8|62", "Inventário: 9|Saiu|2|60"}));
    EXPECT_EQ(saldos(), QStringList({"Saldo inicial: 10,00", "Entrada: 60,00", "Saída: 10,00", "Saldo: 60,00"}));

    // A period without movements: empty, all at 0.
    periodo(QDate(2024, 5, 1), QDate(2024, 5, 2));
    f.findChild<QPushButton*>("bbSelAb")->click();
    EXPECT_TRUE(f.QueryEstMv.IsEmpty());
    EXPECT_EQ(saldos(), QStringList({"Saldo inicial: 0,00", "Entrada: 0,00", "Saída: 0,00", "Saldo: 0,00"}));

    // No product: said so, the statement as it was.
    periodo(QDate(2024, 3, 1), QDate(2024, 3, 31));
    // Loads March again after the empty period, so that the refusal below has three rows and a
    // balance of 60,00 to leave in place.
    f.findChild<QPushButton*>("bbSelAb")->click();
    f.CodigoProduto = 0;
    respostas.Responder(mrOk);
    f.findChild<QPushButton*>("bbSelAb")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione o produto no botão 'Buscar'. "));
    EXPECT_EQ(f.QueryEstMv.RecordCount(), 3);
    EXPECT_EQ(saldos().last(), QStringLiteral("Saldo: 60,00"));
}

TEST_F(ExtratoMovimentacaoTest, PrintingHandsThePeriodAndProductToThePrintManager)
{
    QString operacao, parametros;
    // The factory holds the two strings by reference, so it has to be reset before they go out of
    // scope. It records its arguments and returns an empty widget as the dialog.
    DefinirFabricaGerenciadorImpressao([&](const QString& o, const QString& p) {
        operacao = o;
        parametros = p;
        return std::make_unique<QWidget>();
    });
    respostas.ResponderDialogo(mrCancel);
    f.CodigoProduto = 100;
    periodo(QDate(2024, 3, 1), QDate(2024, 3, 31));
    f.findChild<QPushButton*>("bbImprExtPro")->click();
    DefinirFabricaGerenciadorImpressao(nullptr);
    EXPECT_EQ(operacao, QStringLiteral("EXTRATO_PRODUTO"));
    EXPECT_EQ(parametros, QStringLiteral("P_EMP=1&P_DTDE=01/03/2024&P_DTATE=31/03/2024&P_PRO=100"));
}

} // namespace
