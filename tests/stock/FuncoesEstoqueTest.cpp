// The stock functions of the database: an entry line of 3 packages of 12 moves 36 base units in the kinds its
// operation names, and the blocked stock recomputed from the entry invoices that hold it; free stock; the movement
// row and the product's statement; the reservation recomputed; the stock on order recomputed from open purchase
// orders, counting an order committed by another workstation meanwhile.
#include "tests/invoicing/FaturamentoTeste.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "products/wholesale/UnFrameExtratoMovimentacao.h"
#include "sales/rules/UnReservaEstoque.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QDateEdit>

#include <chrono>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FuncoesEstoqueTest : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        dbkuo().Open(params());
    }
    void TearDown() override
    {
        dbkuo().Close();
        FaturamentoTeste::TearDown();
    }
    // Product `p` with 100 in sale and accounting stock and a box of 12.
    void produto(int p)
    {
        sql(QStringLiteral("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (%1, 'PRODUTO %1', 1, 1, '10063021');"
                           "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) values "
                           "(%1, %1, 'V', 'CAIXA 12', 'CX', 12);"
                           "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, "
                           "estqtdepend, estqtdediverg) values (1, %1, 100, 100, 0, 0, 0, 0)")
                .arg(p)
                .toUtf8()
                .constData());
    }
    // An entry line of `quantidade` boxes of 12 of product `p` (its box), all of them blocked, in company 1.
    static TEntradaEstoqueNota caixas(int p, double quantidade, const char* status)
    {
        TEntradaEstoqueNota e;
        e.Empresa = 1;
        e.Produto = p;
        e.Embalagem = p;
        e.DescricaoEmbalagem = QStringLiteral("CAIXA 12");
        e.Unidade = QStringLiteral("CX");
        e.Multiplicador = 12;
        e.Quantidade = quantidade;
        e.QuantidadeBloqueada = quantidade;
        e.StatusOperacao = QLatin1String(status);
        e.Rotina = QStringLiteral("ENTRADA");
        e.Usuario = 7;
        return e;
    }
    void sql(const QString& texto) { FaturamentoTeste::sql(texto.toUtf8().constData()); }
    using FaturamentoTeste::sql;
};

// An entry invoice's line of 3 boxes of 12, entered through f_insert_estmv and its blocked stock recomputed
// (f_tratar_bloqueada, f_corrige_bloq): each kind moves its stock by 36, the blocked stock holds what invoices waiting
// for release (or released on an operation that keeps stock blocked, bonuses apart) hold, adjustments and "PA"
// entries block nothing. The movement records the kind and the stock before it.
TEST_F(FuncoesEstoqueTest, AnEntryMovesItsKindsAndBlocksWhatItsInvoiceHolds)
{
    struct Caso {
        const char* especie;
        const char* tipo;
        const char* situacao;  // the invoice's nfsta
        const char* bloqueia;  // opnfbloqest
        const char* esperado;  // estqtde,estqtdecont,estqtdebloq;estmvesp,estmvestqtde
    };
    const Caso casos[] = {
        {"G", "CO", "NA", "N", "136.0000,100.0000,36.0000;G,100.0000"},
        {"C", "CO", "NA", "N", "100.0000,136.0000,0.0000;C,100.0000"},
        {"GC", "CO", "NA", "N", "136.0000,136.0000,36.0000;GC,100.0000"},
        {"GC", "AJ", "NA", "N", "136.0000,136.0000,0.0000;GC,100.0000"},
        {"GC", "PA", "NA", "N", "136.0000,136.0000,0.0000;GC,100.0000"},
        {"GC", "CO", "SA", "N", "136.0000,136.0000,0.0000;GC,100.0000"},
        {"GC", "CO", "SA", "S", "136.0000,136.0000,36.0000;GC,100.0000"},
        {"GC", "BO", "SA", "S", "136.0000,136.0000,0.0000;GC,100.0000"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        const int p = 300 + n++;
        produto(p);
        sql(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfbloqest) "
                           "values (%1, 'ENTRADA', 'E', 'A', '%2', '%3', '%4');"
                           "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta) values "
                           "(%1, 1, 50, %1, '1', %1, '%5');"
                           "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, "
                           "nfiprocod, nfiuvecod, nfiqtde, nfiuvemult) values (%1, 1, 50, %1, '1', 1, %1, %1, 3, 12);"
                           "select f_insert_estmv(1, %1, %1, 'CAIXA 12', 'CX', 12, 'E', '%3', 3, 'ENTRADA', "
                           "'LANCAMENTO ENTRADA DE MERCADORIA', %1, 7)")
                .arg(p)
                .arg(QLatin1String(c.tipo), QLatin1String(c.especie), QLatin1String(c.bloqueia),
                     QLatin1String(c.situacao)));
    }
    sql("select f_tratar_bloqueada(1)");
    n = 0;
    for (const Caso& c : casos) {
        const int p = 300 + n++;
        EXPECT_EQ(valor(QStringLiteral("select concat_ws(',', estqtde, estqtdecont, estqtdebloq) || ';' || "
                                       "(select concat_ws(',', estmvesp, estmvestqtde) from estmv where estmvprocod = "
                                       "%1) from est where estprocod = %1")
                            .arg(p)),
                  QLatin1String(c.esperado))
            << c.especie << ' ' << c.tipo << ' ' << c.situacao << ' ' << c.bloqueia;
    }
    // Each correction is a movement of the blocked stock; a second run finds nothing to correct.
    EXPECT_EQ(valor("select string_agg(concat_ws(':', estmvprocod, estmvnatcod, estmvqtde, estmvestqtde), ',' "
                    "order by estmvprocod) from estbloqmv"),
              QStringLiteral("300:E:36.0000:0.0000,302:E:36.0000:0.0000,306:E:36.0000:0.0000"));
    EXPECT_EQ(valor("select f_corrige_bloq(1)"), QStringLiteral("0"));
    // Blocked stock no invoice holds (set by hand) goes, with its movement; named products are corrected alone.
    sql("update est set estqtdebloq = 5 where estprocod in (301, 303)");
    EXPECT_EQ(valor("select f_tratar_bloqueada(1, array[303, 304])"), QStringLiteral("1"));
    EXPECT_EQ(valor("select string_agg(estprocod || ':' || estqtdebloq, ',' order by estprocod) from est where "
                    "estprocod in (301, 303)"),
              QStringLiteral("301:5.0000,303:0.0000"));
    EXPECT_EQ(valor("select f_corrige_bloq(1)"), QStringLiteral("1"));
    EXPECT_EQ(valor("select concat_ws(':', estmvnatcod, estmvqtde, estmvestqtde) from estbloqmv where "
                    "estmvprocod = 301"),
              QStringLiteral("S:5.0000:5.0000"));
}

// An entry line through EntrarEstoqueNotas: its blocked stock goes in when the line enters and out when the invoice is
// deleted, whatever the operation's nature moves the sale stock by (an exit-nature operation entered on the goods
// entry takes sale stock out and still blocks the goods).
TEST_F(FuncoesEstoqueTest, AnEntryLineBlocksItsGoodsWhateverItsNature)
{
    const struct {
        const char* direcao;
        const char* bloqueio;
        const char* esperado; // estqtde,estqtdebloq;the blocked movement's direction
    } casos[] = {
        {"E", "E", "136.0000,36.0000;E"},
        {"S", "E", "64.0000,36.0000;E"},
        {"S", "S", "64.0000,0.0000;S"}, // the deletion of an entry that held 36 blocked
    };
    int p = 320;
    for (const auto& c : casos) {
        produto(p);
        if (QLatin1String(c.bloqueio) == QLatin1String("S"))
            sql(QStringLiteral("update est set estqtdebloq = 36 where estprocod = %1").arg(p));
        TEntradaEstoqueNota e = caixas(p, 3, "G");
        e.Direcao = QLatin1String(c.direcao);
        e.DirecaoBloqueio = QLatin1String(c.bloqueio);
        e.Historico = QStringLiteral("LANCAMENTO ENTRADA DE MERCADORIA");
        e.Documento = p;
        EntrarEstoqueNotas(dbkuo(), {e});
        EXPECT_EQ(valor(QStringLiteral("select concat_ws(',', estqtde, estqtdebloq) || ';' || (select estmvnatcod from "
                                       "estbloqmv where estmvprocod = %1) from est where estprocod = %1")
                            .arg(p)),
                  QLatin1String(c.esperado))
            << c.direcao << ' ' << c.bloqueio;
        ++p;
    }
}

// Lines posted in one call move as one call per line would, in the list's order: two lines of one product chain
// their stock before each movement (sale, pending, blocked), a line with MoverEstoque off only unblocks, and texts
// with quotes and accents reach the rows as they are.
TEST_F(FuncoesEstoqueTest, LinesInOneCallMoveAsLineByLine)
{
    produto(330);
    produto(331);
    sql("update est set estqtdebloq = 12 where estprocod = 331");
    auto linha = [](int produto, double quantidade, const char* status) {
        TEntradaEstoqueNota e = caixas(produto, quantidade, status);
        e.Historico = QStringLiteral("ENTRADA D'ÁGUA \\ \"1\"");
        e.TipoOrigem = QStringLiteral("ENTRADA MERCADORIA");
        e.Documento = 9;
        e.Usuario = 7;
        e.Parceiro = 60;
        return e;
    };
    TEntradaEstoqueNota a = linha(330, 3, "G"), b = linha(330, 2, "GC"), c = linha(331, 1, "G");
    a.QuantidadePendente = 1;
    b.QuantidadePendente = 2;
    b.HistoricoPendente = QStringLiteral("PENDENTE");
    b.Embalagem = 0;
    c.MoverEstoque = false;
    c.DirecaoBloqueio = QStringLiteral("S");
    EntrarEstoqueNotas(dbkuo(), {a, b, c});

    // Each movement: product, direction, quantity, stock before it (and the sale movement's kind and origin).
    const char* movimentos =
        "select string_agg(concat_ws(',', estmvprocod, estmvnatcod, estmvqtde, estmvestqtde, estmvesp, estmvorigem, "
        "estmvopnfcod), ';' order by estmvcod) from estmv where estmvprocod in (330, 331)";
    EXPECT_EQ(valor(movimentos), QStringLiteral("330,E,3.0000,100.0000,G,ENTRADA MERCADORIA;"
                                                "330,E,2.0000,136.0000,GC,ENTRADA MERCADORIA"));
    EXPECT_EQ(valor("select string_agg(concat_ws(',', estmvprocod, estmvnatcod, estmvqtde, estmvestqtde, "
                    "estmvhistorico), ';' order by estmvcod) from estpendmv where estmvprocod in (330, 331)"),
              QStringLiteral("330,E,1.0000,0.0000,ENTRADA D'ÁGUA \\ \"1\";330,E,2.0000,12.0000,PENDENTE"));
    EXPECT_EQ(valor("select string_agg(concat_ws(',', estmvprocod, estmvnatcod, estmvqtde, estmvestqtde), ';' "
                    "order by estmvcod) from estbloqmv where estmvprocod in (330, 331)"),
              QStringLiteral("330,E,3.0000,0.0000;330,E,2.0000,36.0000;331,S,1.0000,12.0000"));
    EXPECT_EQ(valor("select string_agg(concat_ws(',', estprocod, estqtde, estqtdecont, estqtdebloq, estqtdepend), ';' "
                    "order by estprocod) from est where estprocod in (330, 331)"),
              QStringLiteral("330,160.0000,124.0000,60.0000,36.0000;331,100.0000,100.0000,0.0000,0.0000"));
    EXPECT_EQ(valor("select string_agg(distinct estmvhistorico, ';') from estmv where estmvprocod = 330"),
              QStringLiteral("ENTRADA D'ÁGUA \\ \"1\""));
}

// A list moving each product once and a list moving a product twice both record, per movement, the stock of its
// kind before it (a product's earlier movements of the list counted, a missing stock row made at 0), and leave the
// stock each product's movements add up to.
TEST_F(FuncoesEstoqueTest, AListRecordsTheStockBeforeEachMovementWhetherItsProductsRepeatOrNot)
{
    for (int p = 340; p <= 346; ++p)
        produto(p);
    sql("delete from est where estprocod in (343, 346)");
    struct Caso {
        const char* produtos;
        const char* direcoes;
        const char* especies;
        const char* quantidades;
        const char* movimentos; // product, direction, packages, stock before, kind
        const char* estoque;    // product, sale stock, accounting stock
    };
    const Caso casos[] = {
        {"340,341,340,343", "E,S,s,E", "G,C,GC,G", "1.5,2,3,5",
         "340,E,1.5000,100.0000,G;341,S,2.0000,100.0000,C;340,S,3.0000,101.5000,GC;343,E,5.0000,0.0000,G",
         "340,98.5000,97.0000;341,100.0000,96.0000;343,5.0000,0.0000"},
        {"344,345,346", "E,S,E", "G,C,", "1,2,3",
         "344,E,1.0000,100.0000,G;345,S,2.0000,100.0000,C;346,E,3.0000,0.0000,G",
         "344,101.0000,100.0000;345,100.0000,96.0000;346,3.0000,0.0000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.produtos);
        // The second product of each list moves in packages of 2.
        sql(QStringLiteral("select count(*) from (select f_insert_estmv_lista(array_fill(1, array[n]), p, p, "
                           "array_fill(cast('UN' as text), array[n]), array_fill(cast('UN' as text), array[n]), "
                           "(select array_agg(case when o = 2 then 2 else 1 end order by o) from "
                           "generate_series(1, n) o), "
                           "string_to_array('%2', ','), string_to_array('%3', ','), cast(string_to_array('%4', ',') "
                           "as numeric[]), 'TESTE', array_fill(cast('LISTA' as text), array[n]), array_fill(1, "
                           "array[n]), array_fill(7, array[n]), array_fill(0, array[n]), array_fill(0, array[n]), "
                           "array_fill(cast('' as text), array[n])) from (select cast(string_to_array('%1', ',') as "
                           "integer[]) as p, cardinality(string_to_array('%1', ',')) as n) l) f")
                .arg(QLatin1String(c.produtos), QLatin1String(c.direcoes), QLatin1String(c.especies),
                     QLatin1String(c.quantidades)));
        const QString lista = QStringLiteral("(%1)").arg(QLatin1String(c.produtos));
        EXPECT_EQ(valor(QStringLiteral("select string_agg(concat_ws(',', estmvprocod, estmvnatcod, estmvqtde, "
                                       "estmvestqtde, estmvesp), ';' order by estmvcod) from estmv where estmvprocod "
                                       "in %1")
                            .arg(lista)),
                  QLatin1String(c.movimentos));
        EXPECT_EQ(valor(QStringLiteral("select string_agg(concat_ws(',', estprocod, estqtde, estqtdecont), ';' order "
                                       "by estprocod) from est where estprocod in %1")
                            .arg(lista)),
                  QLatin1String(c.estoque));
    }
}

// Locking a document's products makes the missing stock rows with zeros and holds every row (a product listed twice
// among them) until the transaction ends: another workstation reaching one of them, made or not, waits for it.
TEST_F(FuncoesEstoqueTest, LockingProductsMakesTheMissingRowsAndHoldsEveryOne)
{
    produto(350);
    produto(352);
    sql("delete from est where estprocod = 352");
    TDatabase outra;
    outra.Open(params());
    dbkuo().StartTransaction();
    TravarEstoqueProdutos(dbkuo(), 1, {352, 350, 351, 350});
    for (int p : {350, 351, 352}) {
        SCOPED_TRACE(p);
        outra.StartTransaction();
        AbrirConsultaValor(outra, QStringLiteral("set local lock_timeout = '100ms'"));
        QString erro;
        try {
            AbrirConsultaValor(outra, QStringLiteral("select f_est_travar(1, :0)"), p);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        EXPECT_TRUE(erro.contains(QLatin1String("lock timeout"))) << erro.toStdString();
        outra.Rollback();
    }
    dbkuo().Commit();
    EXPECT_EQ(linhas("select estprocod, estqtde, estqtdecont, estqtderes from est where estprocod between 350 and 352 "
                     "order by estprocod"),
              QStringLiteral("350,100.0000,100.0000,0.0000;351,0.0000,0.0000,0.0000;352,0.0000,0.0000,0.0000"));
    outra.Close();
}

// Free stock takes reserved, blocked, pending and divergent stock off; the variant that keeps pending goods
// available leaves the pending stock in. A movement of 36 out of 100 shows 100 before it and 64 after it in the
// product's statement, which lists every movement of the sale stock whichever form of the function made it.
TEST_F(FuncoesEstoqueTest, FreeStockAndTheStatementOfTheMovements)
{
    sql("update est set estqtderes = 10, estqtdebloq = 5, estqtdepend = 3, estqtdediverg = 2 where estprocod = 100");
    EXPECT_EQ(valor(QStringLiteral("select concat_ws(',', %1, %2) from est where estprocod = 100")
                        .arg(SQLEstoqueDisponivel(), SQLEstoqueDisponivelComPendentes())),
              QStringLiteral("80.0000,83.0000"));

    sql("select f_insert_estmv(1, 100, 1000, 'CAIXA 12', 'CX', 12, 'S', 'G', 3, 'TESTE', 'SAIDA', 1, 7);"
        "select f_insert_estmv(1, 100, 1000, 'FARDO', 'FD', 1, 'E', 'GC', 4, 'TESTE', 'ENTRADA', 2, 7, 50, 0, "
        "'DEVOLUCAO FORNECEDOR');"
        "select f_insert_estmv(1, 100, 1000, 'FARDO', 'FD', 1, 'E', 'C', 9, 'TESTE', 'SO CONTABIL', 3, 7)");
    Sessao().Empresa = 1;
    TFrameFormProConsultaExtratoMovimentacao extrato;
    extrato.CodigoProduto = 100;
    extrato.DTPEstIni->setDate(QDate::currentDate().addDays(-1));
    extrato.DTPEstFim->setDate(QDate::currentDate());
    extrato.bbSelAbClick();
    QStringList linhas;
    for (extrato.QueryEstMv.First(); !extrato.QueryEstMv.Eof(); extrato.QueryEstMv.Next())
        linhas << QStringList{extrato.QueryEstMv[u"estmvesp"].AsString(), extrato.QueryEstMv[u"natureza"].AsString(),
                              extrato.QueryEstMv[u"qtdeantesmov"].AsString(),
                              extrato.QueryEstMv[u"qtdedepoismov"].AsString()}
                      .join(u',');
    EXPECT_EQ(linhas.join(u';'), QStringLiteral("G,Saiu,100,64;GC,Entrou,64,68"));
    EXPECT_EQ(valor("select concat_ws(',', estqtde, estqtdecont) from est where estprocod = 100"),
              QStringLiteral("68.0000,113.0000"));
}

// The reservation recomputed from the orders (f_corrige_res is f_tratar_reserva): a reservation no order holds goes,
// with its movement.
TEST_F(FuncoesEstoqueTest, TheReservationIsRecomputedFromTheOrders)
{
    pedido(1, 50, {{100, "5", "10.00"}});
    sql("update est set estqtderes = 2 where estprocod in (100, 101)");
    EXPECT_EQ(valor("select f_corrige_res(1)"), QStringLiteral("2"));
    EXPECT_EQ(valor("select string_agg(concat_ws(':', estprocod, estqtderes), ',' order by estprocod) from est "
                    "where estprocod in (100, 101)"),
              QStringLiteral("100:5.0000,101:0.0000"));
    EXPECT_EQ(valor("select string_agg(concat_ws(':', estmvprocod, estmvnatcod, estmvqtde), ',' order by estmvprocod) "
                    "from estresmv"),
              QStringLiteral("100:E:3.0000,101:S:2.0000"));
}

// Stock on order: the open purchase orders' items in base units (packages x packaging units per package x the
// packaging's multiplier), excluded and invoiced orders left out. A second workstation saving an order while the
// first recomputes waits for it and then counts both orders.
TEST_F(FuncoesEstoqueTest, StockOnOrderCountsAnOrderCommittedMeanwhile)
{
    produto(300);
    // An order of 2 packages of 6 boxes of 12 (144 units) and one of 5 units of product 100, then one excluded and
    // one invoiced.
    auto pedidoCompra = [](int codigo, const char* status, int produto, int embalagem, const char* qtde,
                           const char* mult) {
        return QStringLiteral("insert into pc (pccod, pcempparcod, pcsta, pcforparcod) values (%1, 1, '%2', 50);"
                              "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciqtde, pciuvemult) "
                              "values (%1, 1, %3, %4, %5, %6);")
            .arg(codigo)
            .arg(QLatin1String(status))
            .arg(produto)
            .arg(embalagem)
            .arg(QLatin1String(qtde), QLatin1String(mult))
            .toUtf8();
    };
    sql(pedidoCompra(1, "AA", 300, 300, "2", "6").constData());
    sql(pedidoCompra(2, "EX", 300, 300, "9", "1").constData());
    sql(pedidoCompra(3, "FT", 100, 1000, "9", "1").constData());

    pg::Connection a, b;
    a.open(params());
    b.open(params());
    a.exec("begin");
    a.exec(pedidoCompra(4, "AA", 100, 1000, "5", "1").constData());
    a.exec("select f_tratar_estoquecompra(1)");
    std::thread t([&] {
        b.exec("begin");
        b.exec(pedidoCompra(5, "AA", 300, 300, "1", "1").constData());
        b.exec("select f_tratar_estoquecompra(1)");
        b.exec("commit");
    });
    for (int i = 0; i < 500 && valor("select count(*) from pg_stat_activity where datname = current_database() "
                                     "and wait_event_type = 'Lock'").toInt() < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    a.exec("commit");
    t.join();
    EXPECT_EQ(valor("select string_agg(concat_ws(':', estprocod, estqtdecompra), ',' order by estprocod) from est "
                    "where estempparcod = 1"),
              QStringLiteral("100:5.0000,101:0.0000,102:0.0000,300:156.0000"));
}

// The purchase order's goods-entry column set follows from the order screen's at save, so an order typed on the
// order screen reaches goods entry with its values; what the goods entry writes itself is left alone. One row per
// product of an order.
TEST_F(FuncoesEstoqueTest, AnOrderReachesGoodsEntryWithItsValues)
{
    sql("insert into pc (pccod, pcempparcod, pcsta, pcforparcod, pcvltotal, pcvlfrete, pcvlipi, pcvldesc, "
        "pccadhorario) values (1, 1, 'AA', 50, 240, 12, 24, 6, '2026-03-02 10:00');"
        "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciqtde, pciuvemult, pcivl, pcivlun, "
        "pcivlfrete, pcivlipi, pcivldesc, pciperccredicms, pcivlcredicms) values "
        "(1, 1, 100, 1000, 2, 12, 120, 10, 6, 12, 3, 12, 14.4);"
        "insert into pcpg (pcpgpccod, pcpgpcempparcod, pcpgcod, pcpgtccod, pcpgvl, pcpgdtvenc) values "
        "(1, 1, 1, 2, 135, '2026-04-01'), (1, 1, 2, 2, 135, '2026-05-01')");
    const char* const entrada =
        "select concat_ws(',', pcvt, pcvt_custo_frete, pcvt_custo_vipi, pcvt_vdesc, pcvt_prcontabil, pcdemi) || ';' || "
        "(select concat_ws(',', pciprcompra, pci_custo_frete, pci_custo_vipi, pci_valor_vdesc, pcialiqicms, "
        "pci_valor_vbcicms, pci_credicms, pciqtdeent) from pci where pcipccod = 1) || ';' || "
        "(select string_agg(concat_ws(',', pcpgvalor, pcpgpz, pcpgperc, pcpgdvenc), '/' order by pcpgcod) from pcpg "
        "where pcpgpccod = 1) from pc where pccod = 1";
    const QString esperado = QStringLiteral(
        "240.00,12.00,24.00,6.00,270.00,2026-03-02;240.0000,12.0000,24.0000,6.0000,12.0000,240.0000,28.8000,0.0000;"
        "135.00,30,50.000000,2026-04-01/135.00,60,50.000000,2026-05-01");
    EXPECT_EQ(valor(entrada), esperado);

    // The goods entry's own writes keep the derived values.
    sql("update pci set pciqtdeent = 1 where pcipccod = 1;"
        "update pc set pcsta = 'FT', pc_pcsobs = 'FATURADO' where pccod = 1");
    EXPECT_EQ(valor(entrada), QString(esperado).replace(QStringLiteral(",0.0000;"), QStringLiteral(",1.0000;")));

    EXPECT_THROW(sql("insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciqtde) values "
                     "(1, 1, 100, 1000, 1)"),
                 std::exception);
}

} // namespace
