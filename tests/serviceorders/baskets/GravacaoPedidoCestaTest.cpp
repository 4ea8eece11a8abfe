// The basket order's save as one table (first and second save, a basket of three components, a line discount, a
// product that is no basket, an imported order, credit by one cent, the order discount at its maximum and a
// hundredth over, the deletion of an invoiced order), and what two workstations meet: an order invoiced while it
// is altered, the last baskets sold twice with the stock lock on. A refused save leaves the items as they were and
// est.estqtderes agrees with a recount of the orders after every save.
#include "serviceorders/baskets/UnGravacaoPedidoCesta.h"
#include "tests/support/CadastroTest.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "sales/rules/UnGravacaoPedido.h"

#include <chrono>
#include <functional>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

qint64 v(const char* texto) { return LerNumeroCesta(QString::fromLatin1(texto), kUnidadeValor).value(); }

class GravacaoPedidoCestaTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Basket 210 = 1 ARROZ + 2 FEIJAO + 5 OLEO (10,00, 5,00 and 8,00 in book 901); 304 ACUCAR sold on its own;
        // 305 MACARRAO only in production order 40 (with ARROZ), which made basket 210. Client 50, book 901, 1000,00
        // of credit; plans 2 (30 days) and 4 (cash); the company allows 5 % of order discount.
        sql("insert into app (appcod, appdes, appsigla) select 91, 'CESTA BASICA', 'CB' where not exists (select 1 "
            "  from app where appsigla = 'CB');"
            "insert into app (appcod, appdes, appsigla) values (92, 'MERCEARIA', 'ME');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (210, 'CESTA A', 1, 1, '1'), "
            "  (301, 'ARROZ', 1, 1, '1'), (302, 'FEIJAO', 1, 1, '1'), (303, 'OLEO', 1, 1, '1'), "
            "  (304, 'ACUCAR', 1, 1, '1'), (305, 'MACARRAO', 1, 1, '1');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedivunit, uvessegcod, uvedispven) "
            "  values (6010, 210, 'P', 'CESTA', 'UN', 1, 1, 1, 'S'), (7001, 301, 'P', 'PCT', 'UN', 1, 1, 11, 'S'), "
            "  (7002, 302, 'P', 'PCT', 'UN', 1, 1, 12, 'S'), (7003, 303, 'P', 'LATA', 'UN', 1, 1, 13, 'S'), "
            "  (7004, 304, 'P', 'FARDO', 'UN', 10, 1, 14, 'S'), (7005, 305, 'P', 'PCT', 'UN', 1, 1, 15, 'S');"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes, estappcod, estcustocompra, estcustoreal) "
            "  values (1, 210, 0, 0, (select appcod from app where appsigla = 'CB'), 0, 0), (1, 301, 100, 0, 92, 7, 8), "
            "  (1, 302, 100, 0, 92, 3, 4), (1, 303, 100, 0, 92, 5, 6), (1, 304, 100, 0, 92, 2, 2), "
            "  (1, 305, 100, 0, 92, 1, 1);"
            "insert into cbi (cbicbprocod, cbiitemprocod, cbiqtde) values (210, 301, 1), (210, 302, 2), (210, 303, 5);"
            "insert into lp (lpcod, lpdes, lpempparcod) values (901, 'LIVRO', 1);"
            "insert into preco (precolpcod, precoprocod, precodisp, precovlvendaatual, precodesc, precoaum) values "
            "  (901, 301, 'S', 10, 0, 0), (901, 302, 'S', 5, 0, 0), (901, 303, 'S', 8, 0, 0);"
            "insert into par (parcod, pardes, parcnpjcpf, parsit) values (50, 'CLIENTE', '11444777000161', 'A');"
            "insert into cli (cliparcod, clilpcod, clilim) values (50, 901, 1000);"
            "insert into plpg (plpgcod, plpgdes, plpgpzmedio) values (2, '30 DIAS', 30), (4, 'A VISTA', 0);"
            "insert into tc (tccod, tcdes, tctdoc) values (3, 'BOLETO', 'BO');"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (213, 'VENDA', 'G', 'VE') on conflict (opnfcod) do update set opnfsta = 'G';"
            "update conf set confpercdescpv = 5 where confempparcod = 1;"
            "insert into op (opcod, opempparcod, opsta) values (40, 1, 'PD');"
            "insert into opi (opiopcod, opiprocod, opiqtde, opiqtdeate) values (40, 210, 10, 10);"
            "insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde, opimpvl, opimpvlven) values "
            "  (40, 210, 301, 1, 9, 9), (40, 210, 305, 3, 4, 4)");
    }

    static TCabecalhoGravacaoCesta cabecalho()
    {
        TCabecalhoGravacaoCesta c;
        c.Empresa = 1;
        c.Usuario = 2;
        c.Representante = 0;
        c.Cliente = 50;
        c.Plano = 2;
        c.Cobranca = 3;
        c.Operacao = 213;
        return c;
    }
    // An order of `baskets` baskets 210 at `tabela` sold at `venda` (or another product).
    static TPedidoCesta pedido(const char* quantidade, const char* tabela = "81", const char* venda = "81",
                               int produto = 210)
    {
        TPedidoCesta p;
        TLinhaCesta l;
        l.Produto = produto;
        l.Embalagem = produto == 210 ? 6010 : 7004;
        l.DescricaoEmbalagem = produto == 210 ? QStringLiteral("CESTA") : QStringLiteral("FARDO");
        l.Unidade = QStringLiteral("UN");
        l.Sigla = produto == 210 ? QStringLiteral("CB") : QStringLiteral("ME");
        l.Multiplicador = (produto == 210 ? 1 : 10) * kUnidadeQuantidade;
        l.Quantidade = LerNumeroCesta(QString::fromLatin1(quantidade), kUnidadeQuantidade).value();
        l.ValorTabela = v(tabela);
        l.ValorVenda = v(venda);
        l.ValorTotal = ValorQuantidadeCesta(l.ValorVenda, l.Quantidade);
        l.CustoCompra = v("2");
        l.CustoReal = v("3");
        p.Linhas << l;
        RecalcularTotaisPedido(p);
        return p;
    }
    int gravar(TCabecalhoGravacaoCesta c, TPedidoCesta p, TDatabase& banco)
    {
        int dono = 0;
        return GravarPedidoCesta(banco, c, p, nullptr, &dono);
    }
    void sqlq(const QString& texto) { sql(texto.toUtf8().constData()); }
    // The derived items as "product:quantity:sale value:seq:basket".
    QString itens(int pedido)
    {
        return valor(QStringLiteral("select string_agg(concat_ws(':', pviprocod, pviqtde::float8, pvivlven::float8, "
                                    "pviseq, pvicbprocod, pviuvessegcod), ' ' order by pviseq) from pvi where "
                                    "pvipvcod = %1").arg(pedido));
    }
    // Products whose reservation differs from a recount of the company's orders.
    QString reservaDivergente()
    {
        return valor("select count(*) from est e left join f_reserva_pedidos(1) r on r.procod = e.estprocod where "
                     "e.estempparcod = 1 and coalesce(e.estqtderes,0) <> coalesce(r.qtde,0)");
    }
};

TEST_F(GravacaoPedidoCestaTest, TheSaveAsATable)
{
    struct Caso {
        const char* nome;
        std::function<void(TCabecalhoGravacaoCesta&, TPedidoCesta&)> preparar;
        QString itens;   // '' when refused
        QString recusa;  // the start of the refusal
    };
    const QString credito = QStringLiteral("Valor ultrapassa o limite de crédito disponível do cliente");
    const Caso casos[] = {
        {"2 baskets of 1, 2 and 5: items by description, the basket's own segment code kept", [](auto&, auto&) {},
         "301:2:10:1:210:11 302:4:5:2:210:12 303:10:8:3:210:13", ""},
        {"a 10 % line: each component 10 % below its price",
         [](auto&, TPedidoCesta& p) { p = pedido("2", "81", "72,9"); },
         "301:2:9:1:210:11 302:4:4.5:2:210:12 303:10:7.2:3:210:13", ""},
        {"a product that is no basket: one item of itself", [](auto&, TPedidoCesta& p) { p = pedido("3", "20", "20", 304); },
         "304:3:20:1:304:14", ""},
        {"an imported order: the production order's materials, not the composition",
         [](TCabecalhoGravacaoCesta& c, auto&) { c.OrdemProducao = 40; }, "301:2:9:1:210:11 305:6:4:2:210:15", ""},
        {"one cent over credit on a 30 days plan", [](auto&, TPedidoCesta& p) { p = pedido("1", "1000,01", "1000,01"); },
         "", credito},
        {"exactly the credit", [](auto&, TPedidoCesta& p) { p = pedido("1", "1000", "1000"); }, "301:1:10:1:210:11 "
         "302:2:5:2:210:12 303:5:8:3:210:13", ""},
        {"the same on a cash plan is never refused for credit",
         [](TCabecalhoGravacaoCesta& c, TPedidoCesta& p) { c.Plano = 4; p = pedido("1", "1000,01", "1000,01"); },
         "301:1:10:1:210:11 302:2:5:2:210:12 303:5:8:3:210:13", ""},
        {"the maximum order discount", [](TCabecalhoGravacaoCesta& c, auto&) { c.PercentualDesconto = "5"; },
         "301:2:10:1:210:11 302:4:5:2:210:12 303:10:8:3:210:13", ""},
        {"a hundredth more", [](TCabecalhoGravacaoCesta& c, auto&) { c.PercentualDesconto = "5,01"; }, "",
         "Esse desconto não é permitido"},
        {"no collection type", [](TCabecalhoGravacaoCesta& c, auto&) { c.Cobranca = 0; }, "",
         "O campo Cobrança deve ser informado."},
        {"no line", [](auto&, TPedidoCesta& p) { p = TPedidoCesta(); }, "", "Um Pedido deve ter ao menos um Item"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        sql("delete from pvi; delete from pvicb; delete from pv; update est set estqtderes = 0");
        TCabecalhoGravacaoCesta c = cabecalho();
        TPedidoCesta p = pedido("2");
        k.preparar(c, p);
        const QString antes = valor("select count(*) || '/' || coalesce(max(pvcod),0) from pv");
        try {
            const int n = gravar(c, p, dbkuo());
            EXPECT_TRUE(k.recusa.isEmpty());
            EXPECT_EQ(itens(n), k.itens);
            EXPECT_EQ(valor(QStringLiteral("select (pvcod = pvnumped)::text || pvcadusuparcod || pvcanal || pvsta || "
                                           "coalesce(pvaltusuparcod::text, '-') from pv where pvcod = %1").arg(n)),
                      "true2BRAA-");
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(k.recusa)) << e.what();
            EXPECT_FALSE(k.recusa.isEmpty());
            EXPECT_EQ(valor("select count(*) || '/' || coalesce(max(pvcod),0) from pv"), antes) << "nothing written";
        }
        EXPECT_EQ(reservaDivergente(), "0");
    }
}

TEST_F(GravacaoPedidoCestaTest, ASecondSaveStampsTheAlterationAndRebuildsTheItems)
{
    TCabecalhoGravacaoCesta c = cabecalho();
    TPedidoCesta p = pedido("2");
    c.Pedido = gravar(c, p, dbkuo());
    EXPECT_EQ(valor(QStringLiteral("select concat_ws(':', pvicadusuparcod, pvicadhorario is not null, "
                                   "coalesce(pvicanal,'-'), pviqtdeate::float8) from pvicb where pvipvcod = %1").arg(c.Pedido)),
              "2:t:-:2");
    // Another screen changed the items meanwhile: they are all replaced by what the line derives.
    sqlq(QStringLiteral("update pvi set pviqtde = 99 where pvipvcod = %1; insert into pvi (pvipvcod, pvipvempparcod, "
                       "pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, pvivv) values (%1, 1, 304, "
                       "7004, 9, 1, 1, 10, 1); update est set estqtderes = estqtderes + 10 where estprocod = 304")
             .arg(c.Pedido));
    c.StatusLembrado = "AA";
    MarcarRegistroEmAlteracao(true, "pedido", c.Pedido, 2);
    p = pedido("3");
    EXPECT_EQ(gravar(c, p, dbkuo()), c.Pedido);
    EXPECT_EQ(itens(c.Pedido), "301:3:10:1:210:11 302:6:5:2:210:12 303:15:8:3:210:13");
    EXPECT_EQ(valor(QStringLiteral("select concat_ws(':', pvaltusuparcod, pvalthorario is not null, pvvol::float8, "
                                   "pvvltotal::float8, pvusuparcodalterando) from pv where pvcod = %1").arg(c.Pedido)),
              "2:t:3:243:0");
    EXPECT_EQ(valor(QStringLiteral("select concat_ws(':', pvicadusuparcod, pvialtusuparcod, pvicanal, pviqtde::float8) "
                                   "from pvicb where pvipvcod = %1").arg(c.Pedido)),
              "2:2:BR:3");
    EXPECT_EQ(valor("select estqtderes::float8 from est where estprocod = 303"), "15");
    EXPECT_EQ(reservaDivergente(), "0");

    // Another user's mark is not the saver's to clear.
    sqlq(QStringLiteral("update pv set pvusuparcodalterando = 7 where pvcod = %1").arg(c.Pedido));
    gravar(c, p, dbkuo());
    EXPECT_EQ(valor(QStringLiteral("select pvusuparcodalterando from pv where pvcod = %1").arg(c.Pedido)), "7");

    // A save made to fail (credit) leaves the order, its line and items as they were.
    const QString antes = itens(c.Pedido) + valor("select string_agg(pviqtde::text, ',') from pvicb") +
                          valor("select string_agg(estqtderes::text, ',' order by estprocod) from est");
    sql("update cli set clilim = 10 where cliparcod = 50");
    EXPECT_THROW(gravar(c, pedido("4"), dbkuo()), EGravacaoPedido);
    EXPECT_EQ(itens(c.Pedido) + valor("select string_agg(pviqtde::text, ',') from pvicb") +
                  valor("select string_agg(estqtderes::text, ',' order by estprocod) from est"),
              antes);

    // Invoiced: the deletion is refused before anything is asked.
    EXPECT_EQ(RecusaExclusaoPedidoCesta(dbkuo(), c.Pedido, 1), "");
    sqlq(QStringLiteral("update pv set pvsta = 'FT' where pvcod = %1").arg(c.Pedido));
    EXPECT_EQ(RecusaExclusaoPedidoCesta(dbkuo(), c.Pedido, 1), "Não é permitido excluir pedido já faturado.");
}

// One workstation invoices the order (its row locked to the commit) while another saves its alteration: the save
// waits, re-reads the status and is refused; nothing of it is written.
TEST_F(GravacaoPedidoCestaTest, AnOrderInvoicedWhileAlteredIsRefused)
{
    TCabecalhoGravacaoCesta c = cabecalho();
    c.Pedido = gravar(c, pedido("2"), dbkuo());
    c.StatusLembrado = "AA";
    const QString antes = itens(c.Pedido);
    TDatabase faturamento, outra;
    faturamento.Open(params());
    outra.Open(params());
    faturamento.StartTransaction();
    ExecutarComando(faturamento, QStringLiteral("update pv set pvsta = 'FT' where pvcod = :0"), c.Pedido);
    QString erro;
    std::thread t([&] {
        try {
            gravar(c, pedido("5"), outra);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    faturamento.Commit();
    t.join();
    EXPECT_TRUE(erro.contains("disponível para alteração")) << erro.toStdString();
    EXPECT_EQ(itens(c.Pedido), antes);
    EXPECT_EQ(valor("select pviqtde::float8 from pvicb"), "2");
}

// Three ARROZ left and the stock lock on: two workstations sell two baskets each; the second reads stock after the
// first commits and is refused.
TEST_F(GravacaoPedidoCestaTest, TwoSellTheLastBaskets)
{
    sql("update est set estqtde = 3 where estprocod = 301;"
        "update conf set conftravaprodutosemestoque = 'S' where confempparcod = 1");
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    primeira.StartTransaction();
    gravar(cabecalho(), pedido("2"), primeira);
    QString erro;
    std::thread t([&] {
        try {
            gravar(cabecalho(), pedido("2"), segunda);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    primeira.Commit();
    t.join();
    EXPECT_TRUE(erro.startsWith("Essa quantidade é maior que a quantidade disponivel.")) << erro.toStdString();
    EXPECT_TRUE(erro.contains("ARROZ"));
    EXPECT_EQ(valor("select count(*) from pv"), "1");
    EXPECT_EQ(valor("select estqtderes::float8 from est where estprocod = 301"), "2");
    EXPECT_EQ(reservaDivergente(), "0");
    // Altering the saved order to the same two baskets needs nothing beyond what it holds.
    TCabecalhoGravacaoCesta c = cabecalho();
    c.Pedido = valor("select pvcod from pv").toInt();
    c.StatusLembrado = "AA";
    EXPECT_NO_THROW(gravar(c, pedido("2"), dbkuo()));
    EXPECT_THROW(gravar(c, pedido("4"), dbkuo()), EGravacaoPedido);
}

} // namespace
