// A basket order imported from a produced order: the import's cases as one table (a production held by an order,
// given back when that order is deleted; 12,25 with and without fractions; the proposal's discount for the three
// discounts; a client without main rep), and two connections importing one production: one order.
#include "serviceorders/baskets/UnGravacaoPedidoCesta.h"
#include "serviceorders/baskets/UnImportacaoPedidoCesta.h"
#include "tests/support/CadastroTest.h"

#include "framework/data/EventosConsulta.h"
#include "sales/rules/UnGravacaoPedido.h"

#include <functional>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Seeds one production, order 40, and gives the tests two helpers: gravar saves a basket order
// that claims it, and oferecidas lists the productions still open to import. The first test takes
// that production through its states in a fixed order, each step building on the rows the earlier
// ones left. The second opens two connections of its own and lets both claim it. A claim that
// comes too late is expected to surface as an exception, not as a return value.
class ImportacaoPedidoCestaTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Production order 40 (PD) of proposal 7 made 12,25 baskets 210 of client 50, whose main rep is 60.
        sql("insert into app (appcod, appdes, appsigla) select 91, 'CESTA BASICA', 'CB' where not exists (select 1 "
            "  from app where appsigla = 'CB');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (210, 'CESTA A', 1, 1, '1'), "
            "  (301, 'ARROZ', 1, 1, '1');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedivunit, uvessegcod, uvedispven) "
            "  values (6010, 210, 'P', 'CESTA', 'UN', 1, 1, 1, 'S'), (7001, 301, 'P', 'PCT', 'UN', 1, 1, 11, 'S');"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes, estappcod, estcustocompra, estcustoreal) "
            "  values (1, 210, 20, 0, (select appcod from app where appsigla = 'CB'), 0, 0), "
            "  (1, 301, 100, 0, null, 7, 8);"
            "insert into lp (lpcod, lpdes, lpempparcod) values (901, 'LIVRO', 1);"
            "insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values (50, 'CLIENTE', 'CLI', "
            "  '11444777000161', 'A'), (60, 'VENDEDOR', 'VEND', '', 'A');"
            "insert into cli (cliparcod, clilpcod, clilim) values (50, 901, 100000);"
            "insert into plpg (plpgcod, plpgdes, plpgpzmedio) values (2, '30 DIAS', 30);"
            "insert into tc (tccod, tcdes, tctdoc) values (3, 'BOLETO', 'BO');"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (213, 'VENDA', 'G', 'VE') on conflict "
            "  (opnfcod) do update set opnfsta = 'G';"
            "insert into cbprop (cbpropcod, cbpropsta, cbpropdes, cbproplpcod, cbpropcliparcod, cbpropplpgcod, "
            "  cbproptccod, cbpropcbprocod, cbpropvl, cbpropvlven, cbproppercdesc, cbpropobs, cbpropobssep, "
            "  cbpropobsnf) values (7, 'A', 'CESTA A', 901, 50, 2, 3, 210, 81, 72.9, 10, 'PED', 'SEP', 'NF');"
            "insert into op (opcod, opempparcod, opsta, opcbpropcod, opcadhorario) values (40, 1, 'PD', 7, now());"
            "insert into opi (opiopcod, opiprocod, opiqtde, opiqtdeate) values (40, 210, 13, 12.25);"
            "insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde, opimpvl, opimpvlven) values "
            "  (40, 210, 301, 1, 9, 9)");
        // LerImportacaoPedidoCesta reports this code as Representante; a late case of the table
        // sets it back to null to reach the error.
        sql("update cli set clircaparcod = 60 where cliparcod = 50");
    }
    // A new order of the production's baskets, saved on `banco`.
    int gravar(TDatabase& banco)
    {
        // Everything built here is local to the call, which lets the second test run it from two
        // threads, each with its own connection.
        TCabecalhoGravacaoCesta c;
        c.Empresa = 1;
        c.Usuario = 2;
        c.Cliente = 50;
        c.Plano = 2;
        c.Cobranca = 3;
        c.Operacao = 213;
        // This is the claim on the production: it ends up in pvcbopcod, and a second order
        // carrying the same 40 is refused.
        c.OrdemProducao = 40;
        TPedidoCesta p;
        TLinhaCesta l;
        l.Produto = 210;
        l.Embalagem = 6010;
        l.DescricaoEmbalagem = QStringLiteral("CESTA");
        l.Unidade = QStringLiteral("UN");
        l.Sigla = QStringLiteral("CB");
        l.Multiplicador = kUnidadeQuantidade;
        // Quantities are integers in ten-thousandths, so 12 baskets are 120000. The whole 12 is
        // what the import gives for 12,25 when fractions are off.
        l.Quantidade = 12 * kUnidadeQuantidade;
        l.ValorTabela = l.ValorVenda = 9 * kUnidadeValor;
        // 12 baskets at 9,00 give a line total of 108,00; table and sale price are equal, so the
        // line carries no discount.
        l.ValorTotal = ValorQuantidadeCesta(l.ValorVenda, l.Quantidade);
        p.Linhas << l;
        // The totals come from the rows, so this has to follow the append; before it the order
        // would still total zero.
        RecalcularTotaisPedido(p);
        int dono = 0;
        // Returns the new order's code. A refused save leaves through the exception, so callers
        // that expect one must catch it.
        return GravarPedidoCesta(banco, c, p, nullptr, &dono);
    }
    // Joins the offered order numbers with spaces, so no offer at all reads as an empty string.
    QString oferecidas()
    {
        TQuery q(SQLOrdensImportacaoPedidoCesta());
        q.Open(QVariantList{QStringLiteral("%"), 1});
        QStringList l;
        for (q.First(); !q.Eof(); q.Next())
            l << q[u"OP"].AsString();
        return l.join(u' ');
    }
};

// The cases share one database and run from top to bottom: offered, imported, refused, given back,
// then the client stripped of its rep. Moving one changes what the later ones find.
TEST_F(ImportacaoPedidoCestaTest, TheImportsCases)
{
    struct Caso {
        const char* nome;
        // A function and not a value, because each step must run in the loop, after the steps
        // before it, and not while the table is being built.
        std::function<QString()> obter;
        // May contain %P, which stands for the number of the imported order; that number is not
        // known yet when the table is built.
        const char* esperado;
    };
    // Filled by the case that imports the production and read by the later ones through the
    // reference capture.
    int pedido = 0;
    const Caso casos[] = {
        {"offered while no order holds it", [&] { return oferecidas(); }, "40"},
        {"the production read: client, its main rep, terms, basket, the proposal's discount for the three",
         [&] {
             const TImportacaoPedidoCesta i = LerImportacaoPedidoCesta(dbkuo(), 40, 1);
             return QStringLiteral("%1 %2 %3 %4 %5/%6 %7 %8 %9 %10|%11|%12")
                 .arg(i.Cliente).arg(i.Representante).arg(i.Plano).arg(i.Cobranca).arg(i.Cesta).arg(i.Embalagem)
                 .arg(i.Valor).arg(i.ValorVenda).arg(i.PercentualDesconto).arg(i.Observacao, i.ObservacaoSeparacao,
                                                                              i.ObservacaoNota);
         },
         "50 60 2 3 210/6010 81 72.9 10 PED|SEP|NF"},
        {"12,25 with fractions", [] { return QuantidadeImportacaoPedidoCesta(12.25, true); }, "12,25"},
        {"12,25 without", [] { return QuantidadeImportacaoPedidoCesta(12.25, false); }, "12"},
        {"imported: no longer offered", [&] { pedido = gravar(dbkuo()); return oferecidas(); }, ""},
        {"a second order of it refused",
         [&] {
             // Only the save's own exception type is turned into text here; another type escapes
             // and fails the test, and no exception gives an empty string that cannot match.
             try {
                 gravar(dbkuo());
             } catch (const EGravacaoPedido& e) {
                 return QString::fromUtf8(e.what());
             }
             return QString();
         },
         "A Ordem de Produção 40 já foi importada no Pedido %P."},
        {"the order deleted gives it back",
         [&] {
             // The update touches only the status, so the order's row stays in pv; the offer has
             // to disregard orders marked EX.
             sql(("update pv set pvsta = 'EX' where pvcod = " + std::to_string(pedido)).c_str());
             return oferecidas();
         },
         "40"},
        {"a client without main rep",
         [&] {
             // The rep stays null for the next case too, which therefore also shows that a
             // production of another company reads as order 0 before the missing rep can raise its
             // error.
             sql("update cli set clircaparcod = null where cliparcod = 50");
             try {
                 LerImportacaoPedidoCesta(dbkuo(), 40, 1);
             } catch (const std::exception& e) {
                 return QString::fromUtf8(e.what());
             }
             return QString();
         },
         "RCA principal não informado no cadastro do cliente."},
        {"another company's production reads as none", [] { return QString::number(LerImportacaoPedidoCesta(dbkuo(), 40, 2).Ordem); },
         "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The case that sets pedido has no %P in its expected text, so it does not matter which of
        // the two arguments is evaluated first.
        EXPECT_EQ(c.obter(), QString::fromUtf8(c.esperado).replace(QStringLiteral("%P"), QString::number(pedido)));
    }
}

TEST_F(ImportacaoPedidoCestaTest, TwoConnectionsImportOneProductionOneOrder)
{
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    // Keeps the first order uncommitted while the other connection tries to import the same
    // production.
    primeira.StartTransaction();
    const int um = gravar(primeira);
    QString erro;
    std::thread outra([&] {
        try {
            gravar(segunda);
        } catch (const std::exception& e) {
            // An exception leaving the thread's function would end the whole program, so it is
            // kept as text and compared after the join.
            erro = QString::fromUtf8(e.what());
        }
    });
    // Gives the second save time to start while the first is still open. The result does not hang
    // on it: a thread that starts later meets the committed order and must be refused as well.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The commit has to come before the join: a second save waiting for the first transaction
    // would otherwise never finish.
    primeira.Commit();
    outra.join();
    EXPECT_EQ(erro, QStringLiteral("A Ordem de Produção 40 já foi importada no Pedido %1.").arg(um));
    // Counts the rows whatever their status, so a second order left behind by the refused save
    // would show.
    EXPECT_EQ(valor("select count(*) from pv where pvcbopcod = 40"), "1");
}

} // namespace
