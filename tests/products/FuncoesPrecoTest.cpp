// The database's price functions as their callers use them: the sale price per packaging from the price in force,
// restricted by the search text; the policy's total percentage; the book of a client at each level; the rebuilding
// of a derived book; the base prices.
#include "PrecoTeste.h"
#include "framework/data/UnPoliticaPreco.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FuncoesPrecoTest : public PrecoTeste {
protected:
    // The rows of product 100's packagings in book 1 for a search text (SQL literal or null).
    QString precos(const char* texto)
    {
        return linhas(QStringLiteral("select fprprocod, fprembcod, fprvltab, fprvlven, round(fprindiceipi, 4), "
                                     "round(fprindicest, 4) from f_preco(1, null, null, null, null, %1, null) "
                                     "order by fprembcod")
                          .arg(QLatin1String(texto)));
    }
};

TEST_F(FuncoesPrecoTest, PricesEachSalesPackagingFromThePriceInForceOnly)
{
    // the unit at 20; the pack of 6 at -5 %: 20 x 6 x 0.95; the caixa is not for sale
    EXPECT_EQ(precos("'100'"), QStringLiteral("100,1000,20.0000,20.0000,0.1000,0.1320;"
                                              "100,1001,114.0000,114.0000,0.1000,0.1320"));

    // a future price leaves the sale price alone until it is made the current one
    sql("update preco set precovlvendafuturo = 25 where precolpcod = 1 and precoprocod = 100");
    EXPECT_EQ(precos("'100'"), QStringLiteral("100,1000,20.0000,20.0000,0.1000,0.1320;"
                                              "100,1001,114.0000,114.0000,0.1000,0.1320"));
    sql("update preco set precovlvendaatual = precovlvendafuturo where precolpcod = 1");
    EXPECT_EQ(precos("'100'"), QStringLiteral("100,1000,25.0000,25.0000,0.1000,0.1320;"
                                              "100,1001,142.5000,142.5000,0.1000,0.1320"));

    // withdrawn from the book: no price
    sql("update preco set precodisp = 'N' where precolpcod = 1");
    EXPECT_EQ(precos("'100'"), QString());
}

TEST_F(FuncoesPrecoTest, TheSearchTextNamesTheProductsPriced)
{
    sql("insert into preco (precolpcod, precoprocod, precovlvendaatual) values (1, 101, 7)");
    const struct {
        const char* texto;
        const char* produtos;
    } casos[] = {
        {"'100'", "100,100"},              // the product code
        {"'ARZ-5'", "100,100"},            // a reference
        {"'7891234567895'", "100,100"},    // a barcode
        {"'%CARIOCA%'", "101"},            // a description with wildcards
        {"'%KG%'", "100,100,101"},
        {"'ARROZ TIPO 1 5KG'", ""},        // a description is only searched with wildcards
        {"'99999999999'", ""},             // digits beyond a code
        {"null", "100,100,101"},           // no text: every product of the book
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(linhas(QStringLiteral("select fprprocod from f_preco(1, null, null, null, null, %1, null) "
                                        "order by fprprocod, fprembcod")
                             .arg(QLatin1String(c.texto))),
                  QString::fromLatin1(c.produtos).replace(QLatin1Char(','), QLatin1Char(';')));
    }
    // at most the limit's products; the five-argument form joined on product and packaging
    EXPECT_EQ(valor("select count(distinct fprprocod) from f_preco(1, null, null, null, null, '%KG%', 1)"), "1");
    EXPECT_EQ(linhas("select round(fprvlven, 2) from pro join uve on uveprocod = procod "
                     "join f_preco(1, 30, 0, 1, 1) on fprprocod = procod and fprembcod = uvecod where procod = 101"),
              QStringLiteral("7.00"));
}

TEST_F(FuncoesPrecoTest, TheTotalPercentageIsThePolicys)
{
    sql("insert into preco (precolpcod, precoprocod, precoperccom, precoperccomercial, precopercoutrasdespvenda, "
        "precopercdespfixa, precovlvendaatual) values (1, 101, 2.5, 0.75, 1.25, 4, 7)");
    // the same figures in the sale price policy: the book's freight, the tax group's ICMS (none for 101's NCM),
    // PIS and COFINS, the row's percentages and fixed expense (the company's when the row has none)
    TPoliticaPreco arroz;
    arroz.Despesas = {3, 2, 1, 0};
    arroz.Impostos.PercICMS = 12;
    arroz.Impostos.PercPIS = 1.65;
    arroz.Impostos.PercCOFINS = 7.6;
    arroz.Previsao.PercDespFixa = 5;
    TPoliticaPreco feijao;
    feijao.Despesas = {2.5, 2, 0.75, 1.25};
    feijao.Impostos.PercPIS = 1.65;
    feijao.Impostos.PercCOFINS = 7.6;
    feijao.Previsao.PercDespFixa = 4;
    EXPECT_EQ(linhas("select fprprocod, fprstp from f_preco(1, null, null, null, null, '%KG%', null) "
                     "where fprembcod in (1000, 1010) order by 1"),
              QStringLiteral("100,%1;101,%2")
                  .arg(arroz.CalcularPercentualTotal(), 0, 'f', 4)
                  .arg(feijao.CalcularPercentualTotal(), 0, 'f', 4));
}

TEST_F(FuncoesPrecoTest, TheBookOfAClientAtEachLevel)
{
    sql("insert into par (parcod, pardes) values (200, 'CLIENTE');"
        "insert into cli (cliparcod) values (200);"
        "insert into loc (loccod, locdes) values (1, 'CENTRO');"
        "insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (3, 'LIVRO CLIENTE', 'SP', 1), (4, 'LIVRO EMPRESA', "
        "'SP', 1), (5, 'LIVRO FILIAL', 'SP', 10), (6, 'LIVRO GERAL', 'SP', null)");
    const struct {
        const char* nome;
        const char* mudanca;
        const char* comEmpresa; // f_livro_do_cliente(200, 1)
        const char* semEmpresa; // f_livro_do_cliente(200)
    } niveis[] = {
        {"nothing at all", "select 1", "0", "0"},
        {"the company's default book", "update conf set conflpcod = 2 where confempparcod = 1", "2", "0"},
        {"the locality's book", "update loc set loclpcod = 1; update cli set cliloccod = 1", "1", "1"},
        {"the client's own book", "update cli set clilpcod = 3", "3", "3"},
        {"a book of another company is not the client's there", "update cli set clilpcod = 5", "1", "5"},
        {"a book of no company is", "update cli set clilpcod = 6", "6", "6"},
        {"the client's book in the company",
         "insert into clilp (clilpcliparcod, clilpempparcod, clilplpcod) values (200, 1, 4)", "4", "6"},
    };
    for (const auto& n : niveis) {
        SCOPED_TRACE(n.nome);
        sql(n.mudanca);
        EXPECT_EQ(valor("select f_livro_do_cliente(200, 1)"), QLatin1String(n.comEmpresa));
        EXPECT_EQ(valor("select f_livro_do_cliente(200)"), QLatin1String(n.semEmpresa));
    }
    EXPECT_EQ(valor("select f_livro_do_cliente(999, 1)"), "2") << "an unknown client: the company's default";
}

TEST_F(FuncoesPrecoTest, ADerivedBookIsRebuiltFromItsBase)
{
    sql("update preco set precodesc = 2, precoaum = 3 where precolpcod = 1;"
        "insert into preco (precolpcod, precoprocod, precovlvendafuturo, precovlvendaatual) values (1, 101, 10.0003, 8);"
        "insert into lp (lpcod, lpdes, lpuf, lpempparcod, lplpcod, lplpperc, lpaplicmgideallpbase) "
        "values (3, 'LIVRO DERIVADO', 'SP', 1, 1, 50, 'S')");
    EXPECT_EQ(valor("select f_copiar_livro(3)"), "2");
    // raised by 50 %, four decimals with a tie to the even digit (10.0003 x 1.5 = 15.00045); the margin applied,
    // discount and increase not
    const QString esperado = QStringLiteral("100,25.9740,30.0000,10.0000,0.0000,0.0000,PRECIFICAÇÃO - CÓPIA DE LIVRO;"
                                            "101,15.0004,12.0000,0.0000,0.0000,0.0000,PRECIFICAÇÃO - CÓPIA DE LIVRO");
    const char* consulta = "select precoprocod, precovlvendafuturo, precovlvendaatual, precomargideal, precodesc, "
                           "precoaum, acao from preco where precolpcod = 3 order by 1";
    EXPECT_EQ(linhas(consulta), esperado);
    EXPECT_EQ(valor("select f_copiar_livro(3)"), "0") << "nothing changed: nothing rewritten";

    // the base's current price changes: the derived row keeps the one it replaces as its previous price
    sql("update preco set precovlvendaatual = 22 where precolpcod = 1 and precoprocod = 100;"
        "update lp set lpaplicdesclpbase = 'S' where lpcod = 3");
    EXPECT_EQ(valor("select f_copiar_livro(3)"), "1");
    EXPECT_EQ(linhas("select precovlvendaatual, precoantvlvenda, precoanthorario is not null, precodesc from preco "
                     "where precolpcod = 3 and precoprocod = 100"),
              QStringLiteral("33.0000,30.0000,t,2.0000"));
    EXPECT_EQ(valor("select f_copiar_livro(1)"), "0") << "a book without a base";
}

TEST_F(FuncoesPrecoTest, BasePricesOfEverySalesPackaging)
{
    EXPECT_EQ(linhas("select fprbaseprocod, fprbaselpcod, fprbaseembcod, fprbasevl1 from f_preco_base() "
                     "order by fprbaseembcod"),
              QStringLiteral("100,1,1000,20.0000;100,1,1001,114.0000"));
}

} // namespace
