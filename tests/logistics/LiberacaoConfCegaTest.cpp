// The analysis and release of picking blind checks: the count spread over the order items, the release's refusals
// (a count above the picking list, a changed apportionment, a volume missing), the orders' totals and flags; two
// supervisors releasing one load; another company's check released under its own company.
#include "tests/logistics/ConfCegaTeste.h"

#include "framework/data/Database.h"
#include "framework/widgets/EventosTela.h"
#include "logistics/checks/UnFormConfCega.h"
#include "logistics/checks/UnModeloConfCega.h"

#include <QAbstractButton>
#include <QTableWidget>

namespace tavoren::test {
namespace {

class LiberacaoConfCegaTest : public ConfCegaTeste {
protected:
    // "order:loaded" of the analysis' items of a product, in their order.
    static QString carga(const TAnaliseConfCega& a, int Produto)
    {
        QStringList r;
        for (const TItemAnalise& i : a.Itens)
            if (i.Produto == Produto)
                r << QStringLiteral("%1:%2").arg(i.Pedido).arg(i.AtendidaCarga);
        return r.join(' ');
    }
    static void volumes(TAnaliseConfCega& a, int v)
    {
        for (TPedidoVolume& p : a.Volumes)
            p.Volume = v;
    }
    // The load 7 of company 1 counted: 100 three, 101 eight (of 3 and 7).
    TAnaliseConfCega cargaContada()
    {
        const int c = Abrir(7);
        for (int i = 0; i < 3; ++i)
            Bipar(c, "100");
        for (int i = 0; i < 8; ++i)
            Bipar(c, "101");
        GravarConfCega(dbkuo(), c, 2);
        TAnaliseConfCega a = CarregarAnaliseConfCega(dbkuo(), c, 1);
        RatearItens(a);
        return a;
    }
};

TEST_F(LiberacaoConfCegaTest, AnOrdersCountIsSpreadAndRefusedAboveItsPickingList)
{
    Usar(false, false);
    const int c = Abrir(22);
    Bipar(c, "100", 10);
    Bipar(c, "101", 1);
    GravarConfCega(dbkuo(), c, 2);
    TAnaliseConfCega a = CarregarAnaliseConfCega(dbkuo(), c, 1);
    ASSERT_EQ(a.Produtos.size(), 3);
    EXPECT_TRUE(a.Produtos[0].Diferente) << "the count against what is stored as loaded";
    RatearItens(a);
    EXPECT_EQ(carga(a, 100), "22:10") << "10 of 10";
    EXPECT_EQ(carga(a, 101), "22:1");
    EXPECT_EQ(carga(a, 102), "22:0") << "counted 0";

    EXPECT_EQ(Recusa([&] { ValidarLiberacao(a); }), QStringLiteral("Preencha o Volume do Pedido."));
    EXPECT_EQ(Recusa([&] { AlterarQuantidadeCarga(a, 0, 11); }),
              QStringLiteral("A qtde. atendida no carregamento não pode ser maior que a qtde. atendida no pedido."));
    AlterarQuantidadeCarga(a, 1, 2); // raised: the sum no longer the count
    EXPECT_EQ(Recusa([&] { ValidarLiberacao(a, QStringLiteral("3")); }),
              QStringLiteral("A quantidade separada não está rateada corretamente.\r\nProduto: 101 - FEIJAO UNIDADE\r\n"
                             "Qtde Separada : 1,00\r\nQtde informada: 2,00"));
    AlterarQuantidadeCarga(a, 1, 1);

    // 12 counted of 10 (written past the counting screen): nothing spread, the release refused with the numbers.
    TAnaliseConfCega acima = a;
    acima.Produtos[0].Separada = 12.0;
    RatearItens(acima);
    EXPECT_EQ(carga(acima, 100), "22:10");
    EXPECT_EQ(Recusa([&] { ValidarLiberacao(acima, QStringLiteral("3")); }),
              QStringLiteral("A quantidade separada não pode ser maior que a quantidade pedida no romaneio.\r\nProduto: "
                             "100 - ARROZ UNIDADE\r\nQtde Separada : 12,00\r\nQtde Romaneio: 10,00"));

    ModeloConfCega::LiberarPedido(dbkuo(), a, QStringLiteral("3"), 2);
    EXPECT_EQ(linhas("select pv_conf_cega_liberado, pvvol, trim_scale(pvvltotalatecar) from pv where pvcod = 22"),
              "S,3,29");
    EXPECT_EQ(linhas("select pviseq, trim_scale(pviqtdeatecar), trim_scale(pvivltotal), pviacao is not null from pvi "
                     "where pvipvcod = 22 order by 1"),
              "1,10,25,f;2,1,4,t;3,0,0,t")
        << "a total already right is left alone";
    EXPECT_EQ(linhas("select distinct pviacao from pvi where pvipvcod = 22 and pviacao is not null"),
              QStringLiteral("ATUALIZACAO DE VALOR TOTAL - ANÁLISE DE CONFERÊNCIA CEGA [v15.04.09.02]"));
    EXPECT_EQ(Recusa([&] { ModeloConfCega::LiberarPedido(dbkuo(), a, QStringLiteral("3"), 2); }),
              QStringLiteral("Este pedido já foi liberado."));
}

TEST_F(LiberacaoConfCegaTest, ALoadsCountIsSpreadOverItsOrdersAndReleasedWithTheirVolumes)
{
    TAnaliseConfCega a = cargaContada();
    EXPECT_EQ(carga(a, 100), "20:1 21:2");
    EXPECT_EQ(carga(a, 101), "20:2 21:6") << "3 and 7 counted 8";
    EXPECT_EQ(a.Volumes.size(), 2);
    volumes(a, 0);
    a.Volumes[0].Volume = 2;
    EXPECT_EQ(Recusa([&] { ValidarLiberacao(a); }), QStringLiteral("Preencha o Volume do Pedido: 21"));

    ModeloConfCega::LiberarCarregamento(dbkuo(), a, {{20, 2}, {21, 5}}, 2);
    EXPECT_EQ(linhas("select car_conf_cega_liberado from car where carempparcod = 1 and carcod = 7"), "S");
    EXPECT_EQ(linhas("select pvcod, pv_conf_cega_liberado, pvvol, trim_scale(pvvltotalatecar) from pv where pvcarcod = 7 "
                     "and pvempparcod = 1 order by 1"),
              "20,S,2,10.5;21,S,5,29");
    EXPECT_EQ(linhas("select carsta, car_conf_cega_liberado from car where carempparcod = 2"), "MP,N");
    EXPECT_EQ(ModeloConfCega::ObterCabecalho(dbkuo(), a.Conf).value("qtdepv").toInt(), 2);
}

// The analysis screen marks in red a product whose count differs from the loaded quantities the database holds, even
// when the screen's apportionment makes them agree; its help button opens the base screen's help.
TEST_F(LiberacaoConfCegaTest, TheScreenMarksCountsThatDifferFromTheStoredLoad)
{
    const int c = cargaContada().Conf.Codigo;
    sql("update pvi set pviqtdeatecar = pviqtdeate where pvipvempparcod = 1 and pvipvcod in (20, 21)");
    TFormConfCega f;
    f.Carregar(c, 1);
    const struct {
        int produto;
        bool vermelho;
    } casos[] = {{100, false} /* 3 counted, 1 + 2 stored */, {101, true} /* 8 counted, 3 + 7 stored, spread to 8 */};
    ASSERT_EQ(f.GridProdutos->rowCount(), 2);
    for (const auto& k : casos) {
        SCOPED_TRACE(k.produto);
        for (int l = 0; l < f.GridProdutos->rowCount(); ++l) {
            if (f.GridProdutos->item(l, 1)->text().toInt() != k.produto)
                continue;
            for (int col = 0; col < f.GridProdutos->columnCount(); ++col)
                EXPECT_EQ(f.GridProdutos->item(l, col)->foreground().color() == QColor(Qt::red), k.vermelho) << col;
        }
    }
    EXPECT_EQ(carga(f.Analise, 101), "20:2 21:6");
    QList<int> ajuda;
    DefinirAjudaAplicacao([&](int contexto) { ajuda << contexto; });
    f.show(); // the screen's help buttons are its own once it is shown
    f.tbAjuda->click();
    DefinirAjudaAplicacao({});
    EXPECT_EQ(ajuda, QList<int>{54});
}

// Both lists of checks, the counting screen's and the analysis', are searched by the load or order and show the
// newest check first.
TEST_F(LiberacaoConfCegaTest, TheChecksAreListedNewestFirst)
{
    const struct {
        bool carga;
        int antigo, novo; // the older check's document is the higher one
    } casos[] = {{true, 8, 7}, {false, 21, 20}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.carga ? "per load" : "per order");
        Usar(k.carga, false);
        const int antiga = Abrir(k.antigo), nova = Abrir(k.novo);
        for (const TConsultaBusca& b : {BuscaConfCega(k.carga, 1), BuscaAnaliseConfCega(k.carga)})
            EXPECT_EQ(linhas(TTrechoSQL(QStringLiteral("select string_agg(cccod::text, ',') from (%1) x").arg(b.SQL()),
                                        QVariantList{QStringLiteral("%")} + b.Valores())),
                      QStringLiteral("%1,%2").arg(nova).arg(antiga));
    }
}

TEST_F(LiberacaoConfCegaTest, AnUncountedProductLoadsNothing)
{
    const int c = Abrir(7);
    Bipar(c, "100");
    GravarConfCega(dbkuo(), c, 2);
    TAnaliseConfCega a = CarregarAnaliseConfCega(dbkuo(), c, 1);
    RatearItens(a);
    EXPECT_EQ(carga(a, 101), "20:0 21:0");
    EXPECT_EQ(carga(a, 100), "20:0 21:1") << "1 and 2 counted 1: each keeps its share less the truncated shortage, "
                                             "the first absorbs the remainder";
}

TEST_F(LiberacaoConfCegaTest, ACheckChangedSinceItWasReadIsRefused)
{
    TAnaliseConfCega a = cargaContada();
    volumes(a, 1);
    sql("update cci set cciqtde = 7 where cciprocod = 101");
    EXPECT_EQ(Recusa([&] { LiberarConfCega(dbkuo(), a, 2); }),
              QStringLiteral("A conferência foi alterada desde que foi carregada. Busque-a novamente."));
    EXPECT_EQ(linhas("select count(*) from pv where pv_conf_cega_liberado = 'S'"), "0");
}

TEST_F(LiberacaoConfCegaTest, TwoSupervisorsReleaseOneLoadOnce)
{
    TAnaliseConfCega a = cargaContada();
    volumes(a, 1);
    TDatabase outra;
    outra.Open(params());
    const TAnaliseConfCega b = [&] {
        TAnaliseConfCega x = CarregarAnaliseConfCega(outra, a.Conf.Codigo, 1);
        RatearItens(x);
        volumes(x, 4);
        return x;
    }();
    LiberarConfCega(outra, b, 3);
    EXPECT_EQ(Recusa([&] { LiberarConfCega(dbkuo(), a, 2); }), QStringLiteral("Este carregamento já foi liberado."));
    outra.Close();
    EXPECT_EQ(linhas("select string_agg(pvvol::text, ',' order by pvcod) from pv where pvcarcod = 7 and pvempparcod = 1"),
              "4,4");
}

TEST_F(LiberacaoConfCegaTest, AnotherCompanysCheckIsReleasedUnderItsOwnCompany)
{
    Usar(true, true, 2);
    const int c = Abrir(7, 2);
    for (int i = 0; i < 4; ++i)
        Bipar(c, "100");
    GravarConfCega(dbkuo(), c, 2);
    // Logged in company 1, the analysis lists company 2's check and releases company 2's load 7.
    EXPECT_EQ(linhas(TTrechoSQL(QStringLiteral("select cccod, ccempparcod from (%1) x")
                                    .arg(BuscaAnaliseConfCega(true).SQL()),
                                {QStringLiteral("7")})),
              QStringLiteral("%1,2").arg(c));
    TAnaliseConfCega a = CarregarAnaliseConfCega(dbkuo(), c, 2);
    RatearItens(a);
    volumes(a, 1);
    LiberarConfCega(dbkuo(), a, 2);
    EXPECT_EQ(linhas("select carempparcod, car_conf_cega_liberado from car where carcod = 7 order by 1"), "1,N;2,S");
    EXPECT_EQ(linhas("select pvcod, pv_conf_cega_liberado, trim_scale(pvvltotalatecar) from pv where pvcarcod = 7 order by 1"),
              "20,N,0;21,N,0;30,S,10");
}

} // namespace
} // namespace tavoren::test
