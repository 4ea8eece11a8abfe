// The supplier's product list of the purchase order: the suggestion and excess from turnover, lead time, margin,
// available stock and the supplier's package; which products a supplier type lists; which invoices are sales.
#include "tests/invoicing/FaturamentoTeste.h"

#include "framework/data/DataSet.h"
#include "purchasing/UnListaProdutosCompra.h"

#include <functional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class ListaProdutosCompraTest : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        dbkuo().Open(params());
        // Supplier 20 delivers 100 (packages of 6) and 101 as main supplier, 102 (out of line) and 103 as
        // alternative; its lead time is 10 days and its safety margin 5.
        sql("insert into par (parcod, pardes, parsit) values (20, 'FORNECEDOR VINTE', 'A');"
            "insert into forn (forparcod, forpze, formargsegest) values (20, 10, 5);"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (103, 'ACUCAR', 1, 1, '1701');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) values (1030, 103, 'V', 'FARDO', 'FD', 1);"
            "insert into est (estempparcod, estprocod, estqtde) values (1, 103, 0);"
            "update est set estqtde = 8 where estprocod = 100;"
            "update est set estqtdemin = 10 where estprocod = 101;"
            "update est set estforalinha = 'S' where estprocod = 102;"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult) values (1, 100, 20, 'P', 6),"
            " (1, 101, 20, 'P', 1), (1, 102, 20, 'P', 1), (1, 103, 20, 'A', 1);"
            // Sales of 100: 150 on the first day of last month and 30 today (180 in 90 days: 2 a day); an excluded
            // invoice and a bonus invoice of today do not count.
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta) values"
            " (501, 'BONIFICACAO', 'S', 'A', 'BV', 'GC');"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfsta, nfopnfcod, nfdtemi) values"
            " (9001, 1, 50, 1, 'FT', 500, date_trunc('month', current_date) - interval '1 month'),"
            " (9002, 1, 50, 2, 'FT', 500, now()), (9003, 1, 50, 3, 'EX', 500, now()),"
            " (9004, 1, 50, 4, 'FT', 501, now());"
            "insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nfiqtde, nfiuvemult, nfivl) values"
            " (9001, 100, 1000, 150, 1, 1), (9002, 100, 1000, 15, 2, 1), (9003, 100, 1000, 1000, 1, 1),"
            " (9004, 100, 1000, 1000, 1, 1);");
    }
    void TearDown() override
    {
        dbkuo().Close();
        FaturamentoTeste::TearDown();
    }
    // The products the list shows, in its order.
    QList<int> produtos(const TFiltroProdutosCompra& f)
    {
        const TConsultaProdutosCompra c = MontarListaProdutosCompra(f);
        q.SetSQL(c.SQL);
        q.Open(c.Parametros);
        QList<int> lista;
        for (q.First(); !q.Eof(); q.Next())
            lista << q[u"est_pro_cod"].AsInteger();
        return lista;
    }
    QString figura(int produto, const char16_t* coluna)
    {
        return q.Locate(QStringLiteral("est_pro_cod"), produto) ? q[coluna].AsString() : QStringLiteral("-");
    }
    static TFiltroProdutosCompra filtro()
    {
        TFiltroProdutosCompra f;
        f.Empresa = 1;
        f.Fornecedor = 20;
        f.Ordem = TFiltroProdutosCompra::OrdemCodigo;
        f.Decrescente = false;
        return f;
    }
    TQuery q;
};

} // namespace

TEST_F(ListaProdutosCompraTest, SuggestionAndExcessFromTurnoverLeadMarginAndPackage)
{
    TFiltroProdutosCompra f = filtro();
    f.Presentes = {100};
    EXPECT_EQ(produtos(f), QList<int>({100, 101, 103}));
    struct Caso {
        int produto;
        const char16_t* coluna;
        double esperado;
    } casos[] = {
        // 2 a day, lead 10, margin 5, 8 available, packages of 6: min 20, ideal 30, 22 units; 5 packages, 4 to buy
        {100, u"est_girodia", 2},      {100, u"est_qtmin", 20},       {100, u"qtideal", 30},
        {100, u"qtsug", 22},           {100, u"qtexesso", 0},         {100, u"for_qtideal", 5},
        {100, u"for_est_qtmin", 3},    {100, u"for_qtsug", 4},        {100, u"est_duracaodisp", 4},
        // sales of the months: last month's 150, today's 15 packagings of 2 = 30; excluded and bonus left out
        {100, u"qtant1", 150},         {100, u"qtatual", 30},         {100, u"qtant2", 0},
        {100, u"for_qtant1", 25},
        // 101: minimum 10 and 100 available: nothing to buy, 90 in excess
        {101, u"est_qtmin", 10},       {101, u"qtsug", 0},            {101, u"qtexesso", 90},
        {101, u"for_qtsug", 0},        {101, u"for_qtexesso", 90},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.produto).arg(QString::fromUtf16(c.coluna)).toStdString());
        ASSERT_TRUE(q.Locate(QStringLiteral("est_pro_cod"), c.produto));
        EXPECT_NEAR(q[c.coluna].AsFloat(), c.esperado, 0.005);
    }
    EXPECT_EQ(figura(100, u"presente"), QStringLiteral("S"));
    EXPECT_EQ(figura(101, u"presente").trimmed(), QString());
    EXPECT_EQ(figura(100, u"est_uve_des"), QStringLiteral("6 X FARDO"));
    EXPECT_EQ(figura(100, u"des_mes_atual").size(), 3);
}

TEST_F(ListaProdutosCompraTest, SupplierTypeConditionAndTypedTextChooseTheRows)
{
    struct Caso {
        const char* nome;
        std::function<void(TFiltroProdutosCompra&)> ajuste;
        QList<int> esperado;
    } casos[] = {
        {"main supplier only: no alternative product", [](auto& f) { f.Tipo = TFiltroProdutosCompra::Principal; },
         {100, 101}},
        {"alternative only", [](auto& f) { f.Tipo = TFiltroProdutosCompra::Alternativo; }, {103}},
        {"with a suggestion", [](auto& f) { f.Condicao = TFiltroProdutosCompra::ComSugestao; }, {100}},
        {"with an excess", [](auto& f) { f.Condicao = TFiltroProdutosCompra::ComExcesso; }, {101}},
        {"a part of the description", [](auto& f) { f.Busca = QStringLiteral("ARR"); }, {100}},
        {"a part of the code", [](auto& f) { f.Busca = QStringLiteral("03"); }, {103}},
        {"a quote typed is a character like any other", [](auto& f) { f.Busca = QStringLiteral("A' OR '1'='1"); },
         {}},
        {"one product", [](auto& f) { f.Produto = 101; }, {101}},
        {"another supplier's list", [](auto& f) { f.Fornecedor = 21; }, {}},
        {"by description", [](auto& f) { f.Ordem = TFiltroProdutosCompra::OrdemDescricao; }, {103, 100, 101}},
        {"no order chosen: by description", [](auto& f) { f.Ordem = TFiltroProdutosCompra::SemOrdem; },
         {103, 100, 101}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFiltroProdutosCompra f = filtro();
        c.ajuste(f);
        EXPECT_EQ(produtos(f), c.esperado);
    }
}
