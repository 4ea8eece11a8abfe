// Releasing entry invoices: the blocked stock lowered through the stock function (one movement a line), the last
// purchase and entry, the costs and their averages read under the stock row's lock, conf_atualiza_custo_empresas,
// the lot check, an invoice released twice, the caller's transaction, and a transfer waiting for its outgoing NF-e.
#include "tests/invoicing/FaturamentoTeste.h"

#include "framework/data/UnControleTransacao.h"
#include "stock/release/UnPoliticaCustoMedio.h"
#include "stock/release/UnServicoAtualizarEntrada.h"

#include <stdexcept>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class ServicoAtualizacaoEntradaTest : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        dbkuo().Open(params());
        TControleTransacao::DefinirDatabase(&dbkuo());
    }
    void TearDown() override
    {
        TControleTransacao::DefinirDatabase(nullptr);
        dbkuo().Close();
        FaturamentoTeste::TearDown();
    }
    struct Entrada {
        const char* tipo = "CO";
        const char* status = "G";
        const char* bloqueia = "N"; // opnfbloqest
        const char* calculaCusto = "S";
        double qtde = 2, mult = 12; // 24 units
        double estoque = 100, custo = 10;
        double custoLinha = 288; // nficustocompra of the line (12 a unit)
    };
    // Product, operation and invoice `n` (number n, series "7" of supplier 50), waiting for release: its units are
    // in the blocked stock.
    void entrada(int n, const Entrada& e)
    {
        const double q = e.qtde * e.mult;
        sql(QStringLiteral(
                "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (%1, 'PRODUTO %1', 1, 1, "
                "'10063021');"
                "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) values (%1, %1, 'V', 'CAIXA', "
                "'CX', %2);"
                "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, estqtdepend, "
                "estqtdediverg, estcustocompra, estcustoreal, estcustocompramedio) values (1, %1, %3, %3, 0, %4, 0, 0, "
                "%5, %5, %5);"
                "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfbloqest, opnfcv) "
                "values (%1, 'ENTRADA', 'E', 'A', '%6', '%7', '%8', '%9');"
                "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, "
                "nfdtemi) values (%1, 1, 50, %1, '7', %1, 'NA', 'T', date '2026-03-02');"
                "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, "
                "nfiuvecod, nfiqtde, nfiuvemult, nficustocompra, nficustoreal, nfivlunit, nficadhorario) values "
                "(%1, 1, 50, %1, '7', 1, %1, %1, %10, %2, %11, %11, %12, timestamp '2026-03-03 10:00')")
                .arg(n)
                .arg(e.mult)
                .arg(e.estoque)
                .arg(q)
                .arg(e.custo)
                .arg(QLatin1String(e.tipo), QLatin1String(e.status), QLatin1String(e.bloqueia),
                     QLatin1String(e.calculaCusto))
                .arg(e.qtde)
                .arg(e.custoLinha)
                .arg(e.custoLinha / e.qtde)
                .toUtf8()
                .constData());
    }
    int liberar(int n, const char* tipo, bool custos = true)
    {
        TServicoAtualizacaoEntrada s;
        s.AdicionarNota(n, n, QString::fromLatin1(tipo), n, 50, QStringLiteral("7"));
        return s.Atualizar(custos, true);
    }
    // Blocked, last purchase, last entry, its series, purchase cost, average purchase cost.
    QString estado(int n, int empresa = 1)
    {
        return valor(QStringLiteral("select concat_ws(',', estqtdebloq, estqtdeultcompra, estqtdeultentr, "
                                    "coalesce(estserieultentr, '-'), estcustocompra, estcustocompramedio) from est "
                                    "where estprocod = %1 and estempparcod = %2")
                         .arg(n)
                         .arg(empresa));
    }
};

} // namespace

TEST(PoliticaCustoMedioTest, WeighsTheEntryAndNeverDividesByZero)
{
    EXPECT_DOUBLE_EQ(TPoliticaCustoMedio(100, 10).Calcular(50, 12), 10.6667);
    EXPECT_DOUBLE_EQ(TPoliticaCustoMedio(-50, 10).Calcular(50, 12), 100) << "divisor 0 -> 1";
    EXPECT_DOUBLE_EQ(TPoliticaCustoMedio(0, 0).Calcular(24, 12), 12);
}

TEST_F(ServicoAtualizacaoEntradaTest, ReleasesBlockedStockLastEntryAndCosts)
{
    struct Caso {
        const char* nome;
        Entrada e;
        bool custos;
        const char* esperado; // blocked, last purchase, last entry, series, cost, average cost
    };
    const auto com = [](auto f) {
        Entrada e;
        f(e);
        return e;
    };
    const Caso casos[] = {
        {"2 boxes of 12, no blocked entry: 24 unblocked, last purchase and entry", {}, true,
         "0.0000,24.0000,24.0000,7,12.0000,10.3871"},
        {"blocked entry of a bonus: unblocked, last entry only",
         com([](Entrada& e) { e.tipo = "BO"; e.bloqueia = "S"; }), true,
         "0.0000,0.0000,24.0000,7,12.0000,10.3871"},
        {"blocked entry of another type: stays blocked, no series",
         com([](Entrada& e) { e.bloqueia = "S"; }), true, "24.0000,0.0000,24.0000,-,12.0000,10.3871"},
        {"100 at 10,0000 and 50 units at 600,00: 12,0000, average 10,6667",
         com([](Entrada& e) { e.qtde = 50; e.mult = 1; e.custoLinha = 600; }), true,
         "0.0000,50.0000,50.0000,7,12.0000,10.6667"},
        {"stock read as -50 with 50 entering: divisor 1",
         com([](Entrada& e) { e.qtde = 50; e.mult = 1; e.custoLinha = 600; e.estoque = -50; }), true,
         "0.0000,50.0000,50.0000,7,12.0000,100.0000"},
        {"costs off: quantities and last entry only", {}, false, "0.0000,24.0000,24.0000,7,10.0000,10.0000"},
        {"an operation that moves no cost", com([](Entrada& e) { e.calculaCusto = "N"; }), true,
         "0.0000,24.0000,24.0000,7,10.0000,10.0000"},
        {"accounting stock with costs: only the averages", com([](Entrada& e) { e.status = "C"; }), true,
         "24.0000,0.0000,0.0000,-,10.0000,10.3871"},
    };
    int n = 600;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        entrada(++n, c.e);
        EXPECT_EQ(liberar(n, c.e.tipo, c.custos), 1);
        EXPECT_EQ(estado(n), QLatin1String(c.esperado));
        EXPECT_EQ(valor(QStringLiteral("select nfsta from nf where nfcod = %1").arg(n)), "SA");
    }
    // Each unblocking is a movement of the blocked stock, in the product's statement.
    EXPECT_EQ(valor("select string_agg(concat_ws(':', estmvprocod, estmvnatcod, estmvqtde * estmvuvemult, "
                    "estmvhistorico), ',' order by estmvprocod) from estbloqmv"),
              "601:S:24.00000000:LIBERACAO DE NOTA DE ENTRADA,602:S:24.00000000:LIBERACAO DE NOTA DE ENTRADA,"
              "604:S:50.00000000:LIBERACAO DE NOTA DE ENTRADA,605:S:50.00000000:LIBERACAO DE NOTA DE ENTRADA,"
              "606:S:24.00000000:LIBERACAO DE NOTA DE ENTRADA,607:S:24.00000000:LIBERACAO DE NOTA DE ENTRADA");
}

// A product on two lines of one invoice: each line unblocks its units and averages over the cost the previous one
// left; the row ends with the later line's values, column by column (a later line of no cost keeps the earlier
// line's cost and last-entry value, and still moves the averages).
TEST_F(ServicoAtualizacaoEntradaTest, TwoLinesOfOneProductEndWithTheLaterLinesValues)
{
    const struct {
        int nota;
        double custoSegunda; // nficustocompra of the second line (1 box of 12)
        const char* esperado; // blocked, last entry qty and time, cost, average, real cost, average, last value
    } casos[] = {
        {910, 180, "0.0000,12.0000,2026-03-03 11:00:00,15.0000,12.3214,15.0000,12.3214,15.0000"},
        {911, 0, "0.0000,12.0000,2026-03-03 11:00:00,12.0000,10.7143,12.0000,10.7143,12.0000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        entrada(c.nota, {});
        sql(QStringLiteral("update est set estqtdebloq = 36 where estprocod = %1;"
                           "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, "
                           "nfiprocod, nfiuvecod, nfiqtde, nfiuvemult, nficustocompra, nficustoreal, nfivlunit, "
                           "nficadhorario) values (%1, 1, 50, %1, '7', 2, %1, %1, 1, 12, %2, %2, %3, "
                           "timestamp '2026-03-03 11:00')")
                .arg(c.nota)
                .arg(c.custoSegunda)
                .arg(c.custoSegunda)
                .toUtf8()
                .constData());
        EXPECT_EQ(liberar(c.nota, "CO"), 1);
        EXPECT_EQ(valor(QStringLiteral("select concat_ws(',', estqtdebloq, estqtdeultentr, estdtultentr, "
                                       "estcustocompra, estcustocompramedio, estcustoreal, estcustorealmedio, "
                                       "estvlnfultentr) from est where estprocod = %1")
                            .arg(c.nota)),
                  QLatin1String(c.esperado));
        EXPECT_EQ(valor(QStringLiteral("select string_agg(concat_ws(':', estmvnatcod, estmvqtde, estmvestqtde), ',' "
                                       "order by estmvcod) from estbloqmv where estmvprocod = %1")
                            .arg(c.nota)),
                  QStringLiteral("S:2.0000:36.0000,S:1.0000:12.0000"));
    }
}

TEST_F(ServicoAtualizacaoEntradaTest, CostsReachEveryCompanyWhenConfigured)
{
    sql("insert into par (parcod, pardes, parsit) values (60, 'FILIAL', 'A'); insert into emp (empparcod) values (60);"
        "update conf set conf_atualiza_custo_empresas = 'S' where confempparcod = 1");
    entrada(700, {});
    sql("insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, estqtdepend, "
        "estqtdediverg, estcustocompra) values (60, 700, 0, 0, 0, 5, 0, 0, 8)");
    liberar(700, "CO");
    EXPECT_EQ(estado(700), "0.0000,24.0000,24.0000,7,12.0000,10.3871");
    EXPECT_EQ(estado(700, 60), "5.0000,0.0000,0.0000,-,12.0000,10.3871")
        << "the costs everywhere; blocked stock and last entry only in the invoice's company";
}

TEST_F(ServicoAtualizacaoEntradaTest, RefusalsAndRepeatedReleasesChangeNothing)
{
    // A lot-controlled line without its lots: refused naming the invoice, nothing written.
    entrada(800, {});
    sql("update est set estusacontrolelote = 'S' where estprocod = 800");
    try {
        liberar(800, "CO");
        ADD_FAILURE() << "lots missing";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("As notas abaixo têm produtos com Lotes a serem lançados.\r\nÉ necessário fazer a "
                                 "entrada dos lotes antes de liberar as notas.\r\n\r\n800"));
    }
    EXPECT_EQ(valor("select nfsta from nf where nfcod = 800"), "NA");
    EXPECT_EQ(estado(800), "24.0000,0.0000,0.0000,-,10.0000,10.0000");
    sql("insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedes) values (1, 800, 'A', current_date, 'A');"
        "insert into nfilote (nfilotenfcod, nfiloteprocod, nfilotelotecod, nfiloteqtde) values (800, 800, 1, 2)");
    EXPECT_EQ(liberar(800, "CO"), 1) << "the lots complete";

    // Released once only: a second release (another workstation's, say) leaves the blocked stock alone.
    entrada(801, {});
    EXPECT_EQ(liberar(801, "CO"), 1);
    EXPECT_EQ(liberar(801, "CO"), 0);
    EXPECT_EQ(estado(801), "0.0000,24.0000,24.0000,7,12.0000,10.3871");

    // Inside the caller's transaction: its rollback undoes the release.
    entrada(802, {});
    try {
        TControleTransacao::Executar(this, [&] {
            liberar(802, "CO");
            throw std::runtime_error("later step failed");
        });
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(valor("select nfsta from nf where nfcod = 802"), "NA");
    EXPECT_EQ(estado(802), "24.0000,0.0000,0.0000,-,10.0000,10.0000");
    EXPECT_EQ(valor("select count(*) from estbloqmv where estmvprocod = 802"), "0");
}

TEST_F(ServicoAtualizacaoEntradaTest, ATransferWaitsForItsOutgoingNFe)
{
    // Company 902 sent invoice 60 (series "7") to company 1 on an NF-e operation; company 1 uses NF-e.
    Entrada e;
    e.tipo = "TF";
    e.status = "GC";
    entrada(60, e);
    sql("update opnf set opnfesp = 'NF' where opnfcod = 60;"
        "update conf set conf_usa_nfe = 'S' where confempparcod = 1;"
        "insert into par (parcod, pardes) values (902, 'FILIAL');"
        "insert into emp (empparcod) values (902) on conflict do nothing;"
        "update nf set nfparcod = 902 where nfcod = 60;"
        "insert into nfe (nfe_nfcod, nfenfcod) values (60, 60), (61, 61);"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta) values"
        " (61, 902, 1, 60, '7', 500, 'FT')");
    const auto liberarTransferencia = [] {
        TServicoAtualizacaoEntrada s;
        s.AdicionarNota(60, 60, QStringLiteral("TF"), 60, 902, QStringLiteral("7"));
        return s.Atualizar(true, true);
    };
    // Not yet authorised: refused naming the invoice, nothing released.
    EXPECT_EQ(Recusa([&] { liberarTransferencia(); }),
              QStringLiteral("As notas abaixo não tiveram sua saida enviada para Receita Federal. \r\nÉ necessário "
                             "enviá-las antes de dar entrada nestas notas.\r\n\r\n60"));
    EXPECT_EQ(valor("select nfsta from nf where nfcod = 60"), "NA");
    EXPECT_EQ(estado(60), "24.0000,0.0000,0.0000,-,10.0000,10.0000");
    // Authorised: released, the outgoing NF-e's key and protocol kept with the entry.
    sql("update nfe set nfechave = '53261200000000000190550070000000601000000601', nfe_infprot_nprot = "
        "'153260000000001' where nfenfcod = 61");
    EXPECT_EQ(liberarTransferencia(), 1);
    EXPECT_EQ(valor("select nfsta from nf where nfcod = 60"), "SA");
    EXPECT_EQ(valor("select nfechave || ',' || nfe_infprot_nprot from nfe where nfenfcod = 60"),
              "53261200000000000190550070000000601000000601,153260000000001");
}
