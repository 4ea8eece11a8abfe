// The basket production entry and its reversal: the entry's cases as one table driven on the screen (a basket at 0,
// above the plan, 10 and 5 planned with 10 and 4 produced taking the components of 15, baskets already sold, the
// order reopened and listed again), every product's stock equal to its opening plus its movements; two connections
// entering one order.
#include "serviceorders/baskets/UnFormCestaEP.h"
#include "stock/production/UnEntradaProducaoCesta.h"
#include "stock/production/UnServicoProducao.h"
#include "tests/registers/RegistrosTest.h"

#include "framework/data/Sessao.h"
#include "framework/search/FormL.h"

#include <functional>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Fixture for entering and reversing a production order of two baskets. Tests create the order
// with ordem, act on it through the form or the service, and compare all four stocks at once with
// the text from estoque.
class CestaEntradaProducaoTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        // Has to precede the inserts, which look up the 'CB' row of app.
        RegistrosTest::SetUp();
        // ACUCAR (220, 40 boxes of 12, real cost 1,50) and CAFE (221, 10 boxes of 12, 2,00); CESTA B (230) holds 2
        // ACUCAR and 1 CAFE, CESTA C (231) 1 ACUCAR.
        sql("insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (220, 'ACUCAR', 1, 1, '1'), "
            "  (221, 'CAFE', 1, 1, '1'), (230, 'CESTA B', 1, 1, '1'), (231, 'CESTA C', 1, 1, '1');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) values (6020, 220, 'P', 'CX', 'UN', 12), "
            "  (6021, 221, 'P', 'CX', 'UN', 12), (6030, 230, 'P', 'UN', 'UN', 1), (6031, 231, 'P', 'UN', 'UN', 1);"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes, estcustoreal, estappcod) values "
            "  (1, 220, 480, 0, 1.5, null), (1, 221, 120, 0, 2, null), "
            "  (1, 230, 0, 0, 0, (select appcod from app where appsigla = 'CB')), "
            "  (1, 231, 0, 0, 0, (select appcod from app where appsigla = 'CB'));"
            "insert into cbi (cbicbprocod, cbiitemprocod, cbiqtde) values (230, 220, 2), (230, 221, 1), (231, 220, 1)");
        respostas.AceitarAvisos();
    }
    // An open order of 10 CESTA B and 5 CESTA C.
    int ordem()
    {
        TOrdemProducao o;
        o.Empresa = 1;
        o.Usuario = 2;
        // Component quantities are in boxes of 12. The whole order takes 10 x 2 + 5 x 1 = 25 boxes
        // of ACUCAR, or 300 units, and 10 boxes of CAFE, or 120 units, which is all the CAFE there
        // is.
        TItemOrdem b{230, 10, 1, {}}, c{231, 5, 1, {}};
        b.MateriasPrimas = {TMateriaPrimaOrdem{220, 2}, TMateriaPrimaOrdem{221, 1}};
        c.MateriasPrimas = {TMateriaPrimaOrdem{220, 1}};
        o.Itens = {b, c};
        return GravarOrdemProducao(dbkuo(), o);
    }
    // "product:stock" and whether each stock is its opening plus its movements.
    QString estoque()
    {
        // Movements of nature 'E' add and the others subtract, each as quantity times packaging
        // multiplier. For ACUCAR, 480 less 300 gives "220:180"; a stock that disagrees with its
        // movements gets a '!'. The coalesce matters for a product without movements, whose null
        // sum would otherwise be marked as wrong. The openings repeat those of SetUp and must
        // change with them.
        return valor("select string_agg(estprocod || ':' || trim_scale(estqtde) || case when estqtde = (case estprocod "
                     "when 220 then 480 when 221 then 120 else 0 end) + coalesce((select sum(case estmvnatcod when 'E' "
                     "then 1 else -1 end * estmvqtde * estmvuvemult) from estmv where estmvprocod = estprocod and "
                     "estmvempparcod = 1), 0) then '' else '!' end, ' ' order by estprocod) from est where estempparcod "
                     "= 1 and estprocod in (220, 221, 230, 231)");
    }
    // Types b on the first line of the order and c on the second; SetRecNo counts from 1.
    static void produzir(TFormCestaEP* f, double b, double c)
    {
        for (auto [linha, q] : {std::pair{0, b}, std::pair{1, c}}) {
            f->QueryOPI.SetRecNo(linha + 1);
            f->QueryOPI.Edit();
            f->QueryOPI[u"opiqtdeate"].SetAsFloat(q);
            try {
                f->QueryOPI.Post();
            } catch (const EAbort&) {
                // A quantity above the plan makes Post abort. Cancelling drops that edit, so the
                // loop can go on to the other line.
                f->QueryOPI.Cancel();
            }
        }
    }
    // "&Novo" with the order chosen in its dialog.
    void novo(TFormCestaEP* f, int codigo, QStringList* listadas = nullptr)
    {
        // The reply has to be in place before tbNovoClick, which opens the dialog. It runs on the
        // open dialog and returns the result that the double click set.
        respostas.ResponderDialogo([codigo, listadas](QWidget& w) {
            auto& b = static_cast<TFormCestaEPBusca&>(w);
            b.cbProposta->setChecked(false);
            b.cbPropostaClick();
            // The walk leaves the query at its end, so it must come before Locate, which places it
            // on the wanted order for the double click.
            if (listadas)
                for (b.QueryLoc.First(); !b.QueryLoc.Eof(); b.QueryLoc.Next())
                    *listadas << b.QueryLoc[u"opcod"].AsString();
            EXPECT_TRUE(b.QueryLoc.Locate(QStringLiteral("opcod"), codigo));
            b.DBGridBDblClick();
            return b.ModalResult();
        });
        f->tbNovoClick();
    }
    QString ultima() { return respostas.TextosMensagens().value(respostas.TextosMensagens().size() - 1); }
};

TEST_F(CestaEntradaProducaoTest, TheEntrysCasesOnTheScreen)
{
    const int op = ordem();
    const QString codigo = QString::number(op);
    auto* f = abrir<TFormCestaEP>("formcestaep");
    // The cases are steps of one story on one form and one order, so their sequence matters: the
    // second relies on the entry left open by the first, and the reversals need the entry made by
    // the third.
    struct Caso {
        const char* nome;
        std::function<void()> passo;
        const char* mensagem; // the last message
        const char* status;
        const char* estoque;  // product:stock of 220 221 230 231 ('!' when not opening + movements)
    };
    const char* abertura = "220:480 221:120 230:0 231:0";
    const Caso casos[] = {
        {"a basket at 0", [&] { novo(f, op); produzir(f, 10, 0); f->tbGravarClick(); },
         "Não foi informada nenhuma quantidade produzida para o produto: CESTA C - UN!", "AA", abertura},
        {"above the plan", [&] { produzir(f, 11, 5); },
         "A quantidade produzida não pode ser maior que a quantidade que se planejava produzir", "AA", abertura},
        {"10 and 5 planned, 10 and 4 produced: the components of 15 leave",
         [&] {
             // Components leave by the plan and not by what was produced: ACUCAR drops by 25 boxes
             // to 180, where going by 10 and 4 baskets would leave 192. The baskets themselves
             // enter as produced, 10 and 4.
             produzir(f, 10, 4);
             respostas.Responder(mrYes);
             f->tbGravarClick();
         },
         "Entrada de produção gravada com sucesso!", "PD", "220:180 221:0 230:10 231:4"},
        {"baskets already sold",
         [&] {
             // With 1 of the 4 CESTA C reserved only 3 are free, fewer than the reversal has to
             // take back.
             sql("update est set estqtderes = 1 where estprocod = 231");
             respostas.Responder(mrYes);
             f->tbExcluirClick();
         },
         "A Cesta não pode ser excluída pois não há quantidade em estoque para o produto: CESTA C", "PD",
         "220:180 221:0 230:10 231:4"},
        {"reversed: reopened",
         [&] {
             // Frees the reserved basket, so that the same click now goes through and every stock
             // returns to its opening.
             sql("update est set estqtderes = 0 where estprocod = 231");
             respostas.Responder(mrYes);
             f->tbExcluirClick();
         },
         "Entrada de Produção cancelada.", "AA", abertura},
    };
    // Status and stock are read after each step, so a refused step must also show that it left
    // both as they were.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.passo();
        EXPECT_EQ(ultima(), QString::fromUtf8(c.mensagem)) << respostas.TextosMensagens().join('|').toStdString();
        EXPECT_EQ(valor("select opsta from op where opcod = " + codigo), c.status);
        EXPECT_EQ(estoque(), c.estoque);
    }
    // One basket's real cost: 2 x 1,50 + 1 x 2,00 and 1 x 1,50; the entry's produced quantities, cleared again by
    // the reversal, so that the reopened order reserves its components whole (25 and 10 boxes).
    EXPECT_EQ(valor("select string_agg(trim_scale(estcustoreal)::text, ' ' order by estprocod) from est where estprocod in "
                    "(230, 231)"),
              "5 1.5");
    EXPECT_EQ(valor("select string_agg(trim_scale(opiqtdeate)::text, ' ' order by opiprocod) from opi where opiopcod = " +
                    codigo),
              "0 0");
    EXPECT_EQ(valor("select string_agg(trim_scale(estqtderes)::text, ' ' order by estprocod) from est where estprocod in "
                    "(220, 221)"),
              "300 120");
    // Listed again in the dialog, and entered again.
    QStringList listadas;
    novo(f, op, &listadas);
    EXPECT_TRUE(listadas.contains(codigo));
    // Stops here if the order did not open for entry, since the steps below would then have
    // nothing to type on.
    ASSERT_TRUE(f->Lancando());
    produzir(f, 10, 5);
    respostas.Responder(mrYes);
    f->tbGravarClick();
    // With all 5 CESTA C produced the components end at the same figures as with 4, since the plan
    // is the same.
    EXPECT_EQ(estoque(), "220:180 221:0 230:10 231:5");
    // A produced order a basket order holds is no longer reversed.
    sql(("insert into pv (pvcod, pvempparcod, pvsta, pvcbopcod) values (900, 1, 'AA', " + codigo.toStdString() + ")")
            .c_str());
    respostas.Responder(mrYes);
    f->tbExcluirClick();
    EXPECT_EQ(ultima(), "Exclusão Rejeitada. Ordem de Produção está sendo utilizada no Pedido de Venda 900!");
    EXPECT_EQ(valor("select opsta from op where opcod = " + codigo), "PD");
    FotografarTela(f, TRetrato{.Textos = {{"DBGrid3[0,0]", "230"}, {"EditCodigo", "1"}, {"EditFuncionario", "2 - SUPORTE TAVOREN"}, {"Label_EditCodigo", "Código"}}});
}

TEST_F(CestaEntradaProducaoTest, TwoConnectionsEnterOneOrderOnce)
{
    const int op = ordem();
    // Each side needs its own connection: a transaction belongs to a connection, and one alone
    // could not compete with itself.
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    TEntradaProducaoCesta en;
    en.Ordem = op;
    en.Empresa = 1;
    en.Usuario = 2;
    en.Rotina = RotinaEntradaProducaoCesta();
    en.Itens = {{230, 10}, {231, 5}};
    // The transaction is opened here and kept open after the entry, so the second connection meets
    // the order while the first's changes are still uncommitted.
    primeira.StartTransaction();
    LancarEntradaProducaoCesta(primeira, en);
    QString erro;
    std::thread outraEstacao([&] {
        // An exception that left the thread's function would end the whole program, so its text is
        // kept for the check below.
        try {
            LancarEntradaProducaoCesta(segunda, en);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    // Gives the other thread time to reach the order before the commit. If it starts later than
    // that, it finds the order already entered and the same refusal is expected.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    primeira.Commit();
    // Joining before erro is read makes sure the thread has finished writing it.
    outraEstacao.join();
    EXPECT_EQ(erro, "Esta Ordem de Produção não está mais aberta para entrada de produção (status PD).");
    // The stock has moved by a single entry: 300 units of ACUCAR and 120 of CAFE out, 10 and 5
    // baskets in.
    EXPECT_EQ(estoque(), "220:180 221:0 230:10 231:5");
    EXPECT_EQ(valor("select count(*) from opmv where opmvopcod = " + QString::number(op)), "2");
}

} // namespace
