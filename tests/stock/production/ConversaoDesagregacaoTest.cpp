// Stock conversion and the disaggregation of entry invoices through their services: the conversion cases as one
// table (what moved, the produced order, the final product's costs, the refusals that write nothing); the invoices
// listed for cutting, the preview at the line's unit costs, the cut itself, a run stopping at its first failure,
// and two connections cutting one invoice.
#include "ConversaoTeste.h"

#include "stock/production/UnServicoConversao.h"
#include "stock/production/UnServicoDesagregacao.h"
#include "framework/data/EventosConsulta.h"

#include <chrono>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Calls the services directly and checks what they leave in the database. Conversions go through
// one helper that fixes all but the origins, and the listing and preview statements are compared
// as plain text, one row a line.
class ConversaoDesagregacaoTest : public ConversaoTeste {
protected:
    TResultadoConversao converter(QList<TOrigemConversao> origens)
    {
        TConversaoEstoque c;
        c.Empresa = 1;
        c.Usuario = 2;
        c.ProdutoFinal = 310;
        // The stock movements carry this text as their origin, and the cases look them up by it;
        // change both together.
        c.Rotina = QStringLiteral("CONVERSÃO DE ESTOQUE");
        c.Origens = origens;
        return ConverterEstoque(dbkuo(), c);
    }
    // "code: values" of every row of a statement, one row a line.
    QString linhas(const QString& sql, const QVariantList& valores = {})
    {
        // Rows keep the statement's own order, and decimals come out with a comma, as in 33,333. A
        // statement without rows gives an empty string.
        TQuery q;
        q.SetSQL(sql);
        q.Open(valores);
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList c;
            for (int i = 0; i < q.FieldCount(); ++i)
                c << q.Fields(i).AsString();
            r << c.join(QLatin1Char(' '));
        }
        return r.join(QLatin1Char('\n'));
    }
};

TEST_F(ConversaoDesagregacaoTest, ConversionCases)
{
    // Costs are the origins' own, weighted by the units each one yields, and they replace those of
    // 310 without averaging in its 3 units in stock. For 6 units from 312 and 4 from 313, purchase
    // is (6 x 10 + 4 x 5) / 10 = 8, accounting (6 x 12 + 4 x 6) / 10 = 9.6 and last entry (6 x 9 +
    // 4 x 4) / 10 = 7.
    const struct {
        const char* caso;
        QList<TOrigemConversao> origens;
        const char* recusa;      // empty: converted
        double total;
        const char* movimentos;  // of the order, in order
        const char* materias;    // opimp: origin=quantity
        const char* custos;      // the final product's purchase/accounting/last entry
        const char* estoques;    // 310..313
    } casos[] = {
        {"2 x 12 gives 24 with the origin's costs", {{311, 2}}, "", 24, "311 S 2, 310 E 24", "311=2", "24/30/20",
         "310:27 311:8 312:5 313:5"},
        {"origins at zero are left out; 6 and 4 give 10 in one movement", {{311, 0}, {312, 1}, {313, 1}}, "", 10,
         "312 S 1, 313 S 1, 310 E 10", "312=1 313=1", "8/9.6/7", "310:13 311:10 312:4 313:4"},
        {"all at zero", {{311, 0}, {312, 0}}, "Informe a quantidade em pelo menos um dos itens", 0, "", "", "1/1/1",
         "310:3 311:10 312:5 313:5"},
        {"above the free stock (5 less 1 reserved)", {{311, 1}, {312, 4.5}},
         "Estoque insuficiente para a conversão.\r\nProduto: 312 - FARDO 6\r\n Qtde: 4,500\r\n Qtde Disp: 4,000", 0,
         "", "", "1/1/1", "310:3 311:10 312:5 313:5"},
        {"an origin of no conversion of the product", {{301, 1}},
         "O produto 301 - FARINHA não é origem de conversão deste produto.", 0, "", "", "1/1/1",
         "310:3 311:10 312:5 313:5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QString recusa;
        TResultadoConversao r;
        // A refusal arrives as an exception and leaves the result as constructed, so the checks
        // below run for both outcomes: a refused case must show total 0, no movements and no raw
        // materials.
        try {
            r = converter(c.origens);
        } catch (const TRecusaProducao& e) {
            recusa = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(recusa, QString::fromUtf8(c.recusa));
        EXPECT_EQ(r.Total, c.total);
        EXPECT_EQ(movimentosDe(r.Ordem, "CONVERSÃO DE ESTOQUE"), QString::fromUtf8(c.movimentos));
        EXPECT_EQ(valor(QStringLiteral("select string_agg(opimpprocod || '=' || trim_scale(opimpqtde), ' ' order by "
                                       "opimpprocod) from opimp where opimpopiopcod = %1").arg(r.Ordem)),
                  QString::fromUtf8(c.materias));
        EXPECT_EQ(valor("select trim_scale(round(estcustocompra, 4)) || '/' || trim_scale(round(estcustoreal, 4)) || "
                        "'/' || trim_scale(round(estvlnfultentr, 4)) from est where estprocod = 310"),
                  QString::fromUtf8(c.custos));
        // In the case of insufficient stock 311 alone would have passed, yet it must still hold
        // 10: one refused origin undoes the whole conversion.
        EXPECT_EQ(estoquesDe("310, 311, 312, 313"), QString::fromUtf8(c.estoques));
        // Counting all orders works because the fixture creates none and each case deletes its
        // own. A converted order is written already finished, with the quantity made equal to the
        // quantity ordered and no cost items.
        if (*c.recusa)
            EXPECT_EQ(valor("select count(*) from op"), "0") << "a refusal writes no order";
        else
            EXPECT_EQ(valor(QStringLiteral("select opsta || ' ' || opacao || ' ' || trim_scale(opiqtde) || '/' || "
                                           "trim_scale(opiqtdeate) || ' ' || opiprocod || ' ' || (select count(*) from "
                                           "opiicp) from op join opi on opiopcod = opcod where opcod = %1")
                                .arg(r.Ordem)),
                      QString::fromUtf8("PD TELA DE ORDEM DE PRODUÇÃO - INSERÇÃO DE ORDEM %1/%1 310 0").arg(c.total));
        // Back to the fixture's stock and costs for the next case.
        sql("delete from opimp; delete from opi; delete from op; delete from est where estprocod between 310 and 313;"
            "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estcustocompra, estcustoreal,"
            " estvlnfultentr) values (1, 310, 3, 3, 0, 1, 1, 1), (1, 311, 10, 10, 0, 24, 30, 20),"
            " (1, 312, 5, 5, 1, 10, 12, 9), (1, 313, 5, 5, 0, 5, 6, 4)");
    }
}

TEST_F(ConversaoDesagregacaoTest, InvoicesListedAndCutsPreviewedAtTheUnitCosts)
{
    // Released entries of a main product only: not excluded, waiting, of a "DC" operation, already cut or without
    // a main product.
    EXPECT_EQ(linhas(QStringLiteral("select nfcod, qtitemnf, qtitem, opnf, vl from (%1) l").arg(SQLNotasDesagregacao())),
              "1001 1 1 CO-910(GC) 1000\n1007 1 1 CO-910(GC) 50");
    // The line's 1000/800 over 100 units gives 10/8 a unit, so 60 % is 60 units worth 600 and 480.
    EXPECT_EQ(linhas(SQLCortesNota(), QVariantList{1001, 320}), "321 PERNIL 100 60 60 600 480\n322 COSTELA 100 40 40 400 320");
    // The quantity is rounded before it is valued: 33.333 % of 10 becomes 3.33, and 3.33 x 5 =
    // 16.65 and x 4 = 13.32. The unrounded share would give 16.67 and 13.33.
    EXPECT_EQ(linhas(SQLCortesNota(), QVariantList{1007, 324}), "325 TERCO 10 33,333 3,33 16,65 13,32");
    // Two units of 50 in a package of 2 make a base quantity of 100: the cuts take their share of it.
    sql("update nfi set nfiqtde = 50, nfiuvemult = 2 where nfinfcod = 1001");
    // The line's costs are unchanged and spread over the 100 base units, not the 50 packages, so
    // the unit costs remain 10/8.
    EXPECT_EQ(linhas(SQLCortesNota(), QVariantList{1001, 320}), "321 PERNIL 100 60 60 600 480\n322 COSTELA 100 40 40 400 320");
    // The counts are of distinct products: a main product on two lines counts once, one of no cut only in the first.
    sql("insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde, nfiuvemult, nfivl, nfivlunit, nficustocompra,"
        " nficustoreal) values (1007, 2, 324, 3240, 1, 1, 5, 5, 5, 4), (1007, 3, 310, 3100, 1, 1, 10, 10, 10, 10),"
        " (1007, 4, 320, 3200, 1, 1, 10, 10, 10, 8)");
    // Invoice 1007 now has 324 twice, 310 and 320: three distinct products, of which 324 and 320
    // have cuts.
    EXPECT_EQ(linhas(QStringLiteral("select nfcod, qtitemnf, qtitem from (%1) l").arg(SQLNotasDesagregacao())),
              "1001 1 1\n1007 3 2");
}

TEST_F(ConversaoDesagregacaoTest, CuttingMovesStockValuesTheCutsAndStopsAtTheFirstFailure)
{
    QList<std::pair<int, int>> progresso;
    // The order of the invoices matters: 1007 succeeds, 1002 is excluded and fails, and 1001 must
    // not be reached. The failure is returned in the result, not thrown.
    const TResultadoDesagregacao r = DesagregarNotas(dbkuo(), {1007, 1002, 1001}, 2, [&](int feitas, int total) {
        progresso << std::pair{feitas, total};
    });
    EXPECT_EQ(r.Desagregadas, 1);
    // This is the invoice's code, while the message below names its number, 502.
    EXPECT_EQ(r.NotaFalha, 1002);
    EXPECT_TRUE(r.Erro.contains(QString::fromUtf8("A nota fiscal 502 não pode ser desagregada."))) << r.Erro.toStdString();
    // Progress is reported after an invoice succeeds, so the failed one adds no call.
    EXPECT_EQ(progresso, (QList<std::pair<int, int>>{{1, 3}}));
    // The cut of 1007 made before the failure stays: 324 went from 10 to 0 and 325 gained 3.33,
    // while 320 is untouched.
    EXPECT_EQ(estoquesDe("320, 321, 322, 324, 325"), "320:500 321:0 322:0 324:0 325:3.33");

    // The stopped run left 1001 uncut, so it can still be cut by itself.
    GerarDesagregacao(dbkuo(), 1001, 2);
    EXPECT_EQ(movimentosDe(1001, "NF"), "320 S 100, 321 E 60, 322 E 40");
    EXPECT_EQ(estoquesDe("320, 321, 322"), "320:400 321:60 322:40");
    // The cut records hold the value of the whole quantity, while the stock rows checked next hold
    // unit costs: 600 / 60 = 10 and 480 / 60 = 8.
    EXPECT_EQ(valor("select string_agg(nfdesagprocod || '=' || trim_scale(nfdesagqtde) || '/' || "
                    "trim_scale(nfdesagcustocompra) || '/' || trim_scale(nfdesagcustoreal), ' ' order by nfdesagprocod) "
                    "from nfdesag where nfdesagnfcod = 1001"),
              "321=60/600/480 322=40/400/320");
    EXPECT_EQ(valor("select string_agg(estprocod || '=' || trim_scale(estcustocompra) || '/' || trim_scale(estcustoreal), "
                    "' ' order by estprocod) from est where estprocod in (321, 322)"),
              "321=10/8 322=10/8");
    EXPECT_EQ(valor("select count(*) from nf where nfcod = 1001 and nfdesaghorario is not null and nfdesagusuparcod = 2"),
              "1");
    // Both invoices the list started with, 1007 and 1001, are cut by now.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from (%1) l").arg(SQLNotasDesagregacao())), "0");
    // Called for a single invoice, the service throws its refusal, and the stock must be the same
    // afterwards.
    try {
        GerarDesagregacao(dbkuo(), 1001, 2);
        ADD_FAILURE() << "cut twice";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8("A nota fiscal 501 já foi desagregada.")))
            << e.what();
    }
    EXPECT_EQ(estoquesDe("320, 321, 322"), "320:400 321:60 322:40");
}

TEST_F(ConversaoDesagregacaoTest, TwoConnectionsCuttingOneInvoiceEnterTheCutsOnce)
{
    // Two connections of their own, because the overlap needs one transaction still open while the
    // other session works.
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    primeira.StartTransaction();
    // Run inside the open transaction, so the cut is done but the other connection can't see it
    // yet.
    ExecutarComando(primeira, QStringLiteral("select * from f_gerar_desagregacao(1001, 2)"));
    QString erro;
    std::thread outraEstacao([&] {
        // An exception leaving a thread's function would end the whole test program, so it is
        // caught here and kept as text. The text is read only after the join.
        try {
            GerarDesagregacao(segunda, 1001, 3);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    // Gives the second connection time to reach the invoice while the first cut is uncommitted. If
    // it starts later than this, it meets the committed cut and the expected refusal is the same.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The commit has to come before the join: the other thread may be waiting for this
    // transaction, and joining first could then block for good.
    primeira.Commit();
    outraEstacao.join();
    EXPECT_TRUE(erro.contains(QString::fromUtf8("já foi desagregada"))) << erro.toStdString();
    EXPECT_EQ(estoquesDe("320, 321, 322"), "320:400 321:60 322:40");
    // One row each for 321 and 322; a second cut that got through would show here or in the stock
    // above.
    EXPECT_EQ(valor("select count(*) from nfdesag"), "2");
}

} // namespace
