// Workstations racing each other around invoicing, each on its own connection and released together, round after
// round: an order's save against the invoicing of another order of the same client (one lock order, no deadlock),
// and the load numbering of the invoicing by order against the load assembly (one numbering, no collision).
#include "FaturamentoTeste.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "invoicing/billing/UnFaturamentoBanco.h"
#include "sales/admin/UnServicoCarregamento.h"
#include "sales/rules/UnGravacaoPedido.h"

#include <latch>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

constexpr int kRodadas = 200;

class CorridasFaturamentoTest : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        // Stock for every round.
        sql("update est set estqtde = 100000, estqtdecont = 100000");
    }
};

// Round after round, order a of client 50 is saved (the order, then the client for its credit, then the stock rows of
// its products, as the order screens save) while order b of the same client and products is invoiced
// (f_realizar_faturamento: its postings take the stock rows and write the client). Neither side may be chosen as a
// deadlock victim.
TEST_F(CorridasFaturamentoTest, AnOrderSaveAndAnInvoicingOfItsClientNeverDeadlock)
{
    TDatabase salva;
    salva.Open(params());
    pg::Connection fatura;
    fatura.open(params());
    TOpcoesGravacaoPedido opcoes;
    opcoes.StatusEscolhido = opcoes.StatusLembrado = QStringLiteral("AA");
    int impasses = 0, outrasFalhas = 0, faturados = 0;
    for (int r = 0; r < kRodadas; ++r) {
        const int a = 1000 + 2 * r, b = a + 1;
        pedido(a, 50, {{100, "1", "10.00"}, {101, "1", "5.00"}});
        pedido(b, 50, {{100, "1", "10.00"}, {101, "1", "5.00"}});
        std::latch largada(3);
        QString erroSalva, resultado;
        std::thread gravar([&] {
            largada.arrive_and_wait();
            static const char dono = 0;
            try {
                TControleTransacao::Executar(salva, &dono, [&] {
                    TGravacaoPedido g(a, 1, opcoes, salva);
                    g.Bloquear();
                    g.AtenderItens();
                });
            } catch (const std::exception& e) {
                erroSalva = QString::fromUtf8(e.what());
            }
        });
        std::thread faturar([&] {
            largada.arrive_and_wait();
            try {
                fatura.exec("begin");
                resultado = FaturamentoTeste::faturar(b, &fatura);
                fatura.exec("commit");
            } catch (const std::exception& e) {
                resultado = QString::fromUtf8(e.what());
                fatura.exec("rollback");
            }
        });
        largada.arrive_and_wait();
        gravar.join();
        faturar.join();
        const bool impasse = erroSalva.contains(QLatin1String("deadlock")) || resultado.contains(QLatin1String("deadlock"));
        impasses += impasse;
        outrasFalhas += !impasse && !erroSalva.isEmpty();
        faturados += resultado.section(QLatin1Char(','), 0, 0).toInt() > 0;
    }
    EXPECT_EQ(impasses, 0);
    EXPECT_EQ(outrasFalhas, 0);
    EXPECT_EQ(faturados, kRodadas);
}

// Round after round, an invoicing by order that makes one load per order (under the invoice numbering, on the
// program's connection) and a load assembly on a second workstation take load numbers at once: every load gets its
// own number, and neither run is refused.
TEST_F(CorridasFaturamentoTest, LoadNumbersOfTheInvoicingAndTheAssemblyNeverCollide)
{
    sql("insert into par (parcod, pardes, parfan, parsit) values (60, 'JOSE MOTORISTA', 'JOSE', 'A');"
        "insert into mot (motparcod) values (60);"
        "insert into vei (veicod, veides, veiplaca) values (1, 'CAMINHAO', 'ABC1234')");
    TDatabase monta;
    monta.Open(params());
    int colisoes = 0;
    for (int r = 0; r < kRodadas; ++r) {
        const int a = 3000 + 2 * r, b = a + 1;
        pedido(a, 50, {{100, "1", "10.00"}});
        pedido(b, 51, {{100, "1", "10.00"}});
        std::latch largada(2);
        QString erroMonta, erroFatura;
        std::thread montar([&] {
            largada.arrive_and_wait();
            try {
                MontarCarga({1, 1, 60, 0, QStringLiteral("Carga")}, {a}, monta);
            } catch (const std::exception& e) {
                erroMonta = QString::fromUtf8(e.what());
            }
        });
        largada.arrive_and_wait();
        static const char dono = 0;
        try {
            TControleTransacao::Executar(&dono, [&] {
                ExecutarComando(QStringLiteral("lock table el in exclusive mode"));
                CriarCargaPedido(1, b, QStringLiteral("ATACADO GOIANO LTDA"));
            });
        } catch (const std::exception& e) {
            erroFatura = QString::fromUtf8(e.what());
        }
        montar.join();
        colisoes += !erroMonta.isEmpty() || !erroFatura.isEmpty();
    }
    EXPECT_EQ(colisoes, 0);
    EXPECT_EQ(linhas("select count(*), count(distinct carnum), min(carnum), max(carnum) from car"),
              QStringLiteral("%1,%1,1,%1").arg(2 * kRodadas));
}

} // namespace
