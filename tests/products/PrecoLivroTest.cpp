// The price record's write shared by the pricing screens: a row is written only when it differs from the stored
// one at the stored scale, in the columns it names as changed, the fixed expense stays the company's while it
// equals it, the book variant keeps the previous price, and two workstations inserting one pair end with one row.
#include "PrecoTeste.h"
#include "products/policies/UnPrecoLivro.h"
#include "products/pricing/UnGravacaoPrecificacao.h"

#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class PrecoLivroTest : public PrecoTeste {
protected:
    // The grid row of product 100 in book 1 as stored by the fixture.
    static TLinhaPrecoLivro Linha()
    {
        TLinhaPrecoLivro l;
        l.Livro = 1;
        l.Produto = 100;
        l.Disponivel = true;
        l.PercComissao = 3;
        l.PercComercial = 1;
        l.MargemIdeal = 10;
        l.PrecoFuturo = 17.316;
        l.PrecoAtual = 20;
        l.PercDespFixa = 5; // the company's, as the grid shows it
        l.PercDespFixaEmpresa = 5;
        return l;
    }
    QString registro(int produto = 100)
    {
        return linhas(QStringLiteral("select precodisp, precoperccom, precoperccomercial, precovlvendaatual, precodesc, "
                                     "coalesce(precopercdespfixa::text, 'null'), coalesce(acao, 'null'), "
                                     "coalesce(precoaltusuparcod, 0) from preco where precolpcod = 1 and "
                                     "precoprocod = %1")
                          .arg(produto));
    }
};

TEST_F(PrecoLivroTest, WritesOnlyWhatDiffersAtTheStoredScale)
{
    struct Caso {
        const char* nome;
        void (*mudar)(TLinhaPrecoLivro&);
        bool grava;
        const char* depois;
    } casos[] = {
        {"the stored row: nothing written", [](TLinhaPrecoLivro&) {}, false,
         "S,3.0000,1.0000,20.0000,0.0000,null,null,0"},
        {"10.1234 -> 10.1239 below the second decimal",
         [](TLinhaPrecoLivro& l) { l.PrecoAtual = 10.1239; }, true,
         "S,3.0000,1.0000,10.1239,0.0000,null,ALTERAÇÃO DE PRECO NA TELA DE PRECIFICAÇÃO,30"},
        {"only the commercial expense", [](TLinhaPrecoLivro& l) { l.PrecoAtual = 10.1239; l.PercComercial = 1.5; }, true,
         "S,3.0000,1.5000,10.1239,0.0000,null,ALTERAÇÃO DE PRECO NA TELA DE PRECIFICAÇÃO,30"},
        {"a fixed expense of its own", [](TLinhaPrecoLivro& l) { l.PrecoAtual = 10.1239; l.PercComercial = 1.5; l.PercDespFixa = 4; },
         true, "S,3.0000,1.5000,10.1239,0.0000,4.0000,ALTERAÇÃO DE PRECO NA TELA DE PRECIFICAÇÃO,30"},
        {"back to the company's: null again",
         [](TLinhaPrecoLivro& l) { l.PrecoAtual = 10.1239; l.PercComercial = 1.5; }, true,
         "S,3.0000,1.5000,10.1239,0.0000,null,ALTERAÇÃO DE PRECO NA TELA DE PRECIFICAÇÃO,30"},
        {"withdrawn from the book, discount 2.5",
         [](TLinhaPrecoLivro& l) { l.PrecoAtual = 10.1239; l.PercComercial = 1.5; l.Disponivel = false; l.PercDesconto = 2.5; },
         true, "N,3.0000,1.5000,10.1239,2.5000,null,ALTERAÇÃO DE PRECO NA TELA DE PRECIFICAÇÃO,30"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TLinhaPrecoLivro l = Linha();
        c.mudar(l);
        EXPECT_EQ(GravarPrecoLivro(l, TVariantePrecoLivro::Precificacao), c.grava);
        EXPECT_EQ(registro(), QString::fromUtf8(c.depois));
    }
    // a row whose fixed expense is the company's follows the company's changes
    sql("update emp set emppercdespfixa = 6 where empparcod = 1");
    EXPECT_EQ(valor("select coalesce(precopercdespfixa, emppercdespfixa) from preco join lp on lpcod = precolpcod "
                    "join emp on empparcod = lpempparcod where precoprocod = 100"),
              QStringLiteral("6.0000"));
}

// A row counts as changed when a value differs from its value before the edit at four decimals, a tie going to the
// even digit; a large value keeps only the decimals of its fifteen digits.
TEST_F(PrecoLivroTest, ARowChangesWhenAValueDiffersAtFourDecimals)
{
    const struct {
        double antes, depois;
        bool alterou;
    } casos[] = {
        {10, 10.00004, false}, {10, 10.00005, false}, {10, 10.00006, true},   {10, 10.00015, true},
        {10, 10.00025, true},  {10, 10.5, true},      {17.316, 17.316, false}, {-3, -3.00004, false},
        {1e12, 1e12 + 0.0003, false}, {1e12, 1e12 + 0.02, true},
    };
    TAlteracaoLinhaPreco alteracao;
    for (const auto& c : casos) {
        TQuery q(QStringLiteral("select cast(:0 as double precision) as precovlvendafuturo"));
        q.SetParams(QVariantList{c.antes});
        q.SetCachedUpdates(true);
        q.Open();
        q.Edit();
        q["precovlvendafuturo"].SetAsFloat(c.depois);
        EXPECT_EQ(alteracao.Alterou(q), c.alterou) << c.antes << " -> " << c.depois;
        q.Cancel();
    }
}

TEST_F(PrecoLivroTest, InsertsANewPairWithTheCompanysFixedExpenseAsNull)
{
    TLinhaPrecoLivro l = Linha();
    l.Livro = 2;
    l.PercDesconto = 2.5;
    l.PercNaoContribuinte = 3;
    EXPECT_TRUE(GravarPrecoLivro(l, TVariantePrecoLivro::Precificacao));
    EXPECT_EQ(linhas("select precodesc, precopercncontr, coalesce(precopercdespfixa::text, 'null'), acao, "
                     "precocadusuparcod, precocadhorario is not null, precoalthorario is null from preco "
                     "where precolpcod = 2"),
              QStringLiteral("2.5000,3.0000,null,INSERCAO DE PRECO NA TELA DE PRECIFICAÇÃO,30,t,t"));
    EXPECT_FALSE(GravarPrecoLivro(l, TVariantePrecoLivro::Precificacao)) << "written again as it is";
}

TEST_F(PrecoLivroTest, ManyRowsAtOnceAreWrittenAsOneByOne)
{
    // The stored row unchanged, the same row of book 2 not stored yet, and a changed copy: the first is left alone,
    // the second inserted, the third updated with its own fixed expense.
    TLinhaPrecoLivro igual = Linha(), nova = Linha(), mudada = Linha();
    nova.Livro = 2;
    mudada.PrecoAtual = 10.1239;
    mudada.PercDespFixa = 4;
    EXPECT_EQ(GravarPrecosLivro({igual}, TVariantePrecoLivro::Precificacao), 0);
    EXPECT_EQ(GravarPrecosLivro({nova, mudada}, TVariantePrecoLivro::Precificacao), 2);
    EXPECT_EQ(registro(), QStringLiteral("S,3.0000,1.0000,10.1239,0.0000,4.0000,ALTERAÇÃO DE PRECO NA TELA DE "
                                         "PRECIFICAÇÃO,30"));
    EXPECT_EQ(valor("select count(*) from preco where precolpcod = 2 and precoprocod = 100 and acao = 'INSERCAO DE "
                    "PRECO NA TELA DE PRECIFICAÇÃO' and precopercdespfixa is null"),
              QStringLiteral("1"));
    mudada.PercDespFixa = 5;
    EXPECT_EQ(GravarPrecosLivro({mudada}, TVariantePrecoLivro::Precificacao), 1) << "back to the company's";
    EXPECT_EQ(valor("select coalesce(precopercdespfixa::text, 'null') from preco where precolpcod = 1 and "
                    "precoprocod = 100"),
              QStringLiteral("null"));
}

TEST_F(PrecoLivroTest, ARowNamingItsChangedColumnsComparesAndWritesOnlyThose)
{
    // Another workstation changed the commission and the current price of the stored row after the grid read it;
    // the grid changed its future price alone. Of the other rows, one changes only its availability, one nothing,
    // and one not stored changes its future price: three statements of different columns in one save.
    sql("update preco set precoperccom = 4, precovlvendaatual = 21 where precolpcod = 1 and precoprocod = 100;"
        "insert into preco (precolpcod, precoprocod, precovlvendaatual) values (1, 101, 7), (2, 100, 9)");
    TLinhaPrecoLivro futuro = Linha(), disponivel = Linha(), nada = Linha(), nova = Linha();
    futuro.PrecoFuturo = 18;
    futuro.Alteradas = cplPrecoFuturo;
    disponivel.Produto = 101;
    disponivel.Disponivel = false;
    disponivel.Alteradas = cplDisponivel;
    nada.Livro = 2;
    nada.Alteradas = 0;
    nova.Livro = 2;
    nova.Produto = 101;
    nova.Alteradas = cplPrecoFuturo;
    EXPECT_EQ(GravarPrecosLivro({futuro, disponivel, nada, nova}, TVariantePrecoLivro::Precificacao), 3);
    EXPECT_EQ(linhas("select precolpcod||'/'||precoprocod, precodisp, precoperccom, precovlvendafuturo, "
                     "precovlvendaatual, coalesce(acao, 'null') from preco order by 1"),
              QStringLiteral("1/100,S,4.0000,18.0000,21.0000,ALTERAÇÃO DE PRECO NA TELA DE PRECIFICAÇÃO;"
                             "1/101,N,0.0000,0.0000,7.0000,ALTERAÇÃO DE PRECO NA TELA DE PRECIFICAÇÃO;"
                             "2/100,S,0.0000,0.0000,9.0000,null;"
                             "2/101,S,3.0000,17.3160,20.0000,INSERCAO DE PRECO NA TELA DE PRECIFICAÇÃO"));
    // Alone, a row naming no column is not written either.
    EXPECT_FALSE(GravarPrecoLivro(nada, TVariantePrecoLivro::Precificacao));
}

TEST_F(PrecoLivroTest, TheBookVariantKeepsThePreviousPriceWhenTheCurrentOneChanges)
{
    TLinhaPrecoLivro l = Linha();
    l.MarkupIdeal = 40;
    EXPECT_TRUE(GravarPrecoLivro(l, TVariantePrecoLivro::Livro)) << "the markup differs";
    EXPECT_EQ(linhas("select precomarkupideal, precoantvlvenda is null, precoanthorario is null from preco "
                     "where precolpcod = 1 and precoprocod = 100"),
              QStringLiteral("40.0000,t,t"));

    l.PrecoAtual = 21.5;
    EXPECT_TRUE(GravarPrecoLivro(l, TVariantePrecoLivro::Livro));
    EXPECT_EQ(linhas("select precovlvendaatual, precoantvlvenda, precoanthorario is not null from preco "
                     "where precolpcod = 1 and precoprocod = 100"),
              QStringLiteral("21.5000,20.0000,t"));
}

TEST_F(PrecoLivroTest, ManyRowsAreLockedInKeyOrderWhateverOrderTheyCome)
{
    // Another workstation holds the first row in key order. The save, given the rows the other way round, waits on
    // it before it has locked the second, so that two saves over one book take turns instead of deadlocking.
    db().exec("insert into preco (precolpcod, precoprocod, precovlvendaatual) values (1, 101, 7)");
    db().exec("begin; select 1 from preco where precolpcod = 1 and precoprocod = 100 for update");
    bool segundaLivre = false;
    std::thread outra = QuandoBloquear([this, &segundaLivre] {
        try {
            db().exec("select 1 from preco where precolpcod = 1 and precoprocod = 101 for update nowait");
            segundaLivre = true;
        } catch (const std::exception&) {
        }
        db().exec(segundaLivre ? "commit" : "rollback");
    });
    TLinhaPrecoLivro primeira = Linha(), segunda = Linha();
    primeira.PrecoAtual = 21;
    segunda.Produto = 101;
    segunda.PrecoAtual = 8;
    EXPECT_EQ(GravarPrecosLivro({segunda, primeira}, TVariantePrecoLivro::Precificacao), 2);
    outra.join();
    EXPECT_TRUE(segundaLivre) << "the later row was locked before the earlier one";
    EXPECT_EQ(valor("select string_agg(precovlvendaatual::text, ',' order by precoprocod) from preco "
                    "where precolpcod = 1"),
              QStringLiteral("21.0000,8.0000"));
}

TEST_F(PrecoLivroTest, TwoWorkstationsInsertingOnePairEndWithOneRow)
{
    // The other workstation inserts the pair and has not committed when this one reads the book: this one finds no
    // row, inserts, and waits on the other's row. The other commits only once this one waits.
    db().exec("begin; insert into preco (precolpcod, precoprocod, precovlvendaatual, acao) "
              "values (1, 101, 7, 'OUTRA ESTACAO')");
    std::thread outra = QuandoBloquear([this] { db().exec("commit"); });
    TLinhaPrecoLivro l = Linha();
    l.Produto = 101;
    l.PrecoAtual = 8.5;
    bool gravou = false;
    EXPECT_NO_THROW(gravou = GravarPrecoLivro(l, TVariantePrecoLivro::Precificacao));
    outra.join();
    EXPECT_TRUE(gravou);
    EXPECT_EQ(registro(101), QStringLiteral("S,3.0000,1.0000,8.5000,0.0000,null,"
                                            "ALTERAÇÃO DE PRECO NA TELA DE PRECIFICAÇÃO,30"));
}

} // namespace
