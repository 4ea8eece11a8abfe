// The stock count's service: opening with its refusals and rows, one count per company under two connections,
// finalising and applying its cases as one table, the package a movement carries, a sale after counting, and the
// count numbers of the entry screen with the save that writes every listed row.
#include "ContagemTeste.h"

#include "stock/counts/UnServicoContagemEstoque.h"

#include <chrono>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Runs the stock count's service functions against the fixture's database and compares stock,
// movements and count rows as text read back by SQL. The three helpers fix company 1 and user 2,
// so a test reads as its sequence: open, count, finalise. A count has to be open before rows can
// be saved, and finalising it frees the company for the next one. Differences are taken against
// the stock read when a row is counted, so the order of counting and other stock changes matters.
// Refusals arrive as exceptions whose texts are part of what is checked.
class ServicoContagemEstoqueTest : public ContagemTeste {
public:
    // Returns the key of the new count, which the other helpers take as their first argument. With
    // no arguments it opens a full count over the whole selection; a refusal leaves here as
    // TRecusaContagem.
    int abrir(bool rotativo = false, const TFiltroContagem& filtro = {})
    {
        return AbrirContagemEstoque(dbkuo(), 1, 2, rotativo, filtro);
    }
    // Reads the product's stock and accounting stock at the moment of the call and stores them
    // with the count, so the difference is fixed here and not at finalising. An omitted value is
    // saved as empty, which differs from a count of 0.
    void contar(int contagem, int produto, std::optional<double> c1, std::optional<double> contabil = std::nullopt)
    {
        const QVariantList e = AbrirConsultaValor(QStringLiteral("select estqtde, estqtdecont from est where "
                                                                 "estempparcod = 1 and estprocod = :0"),
                                                  produto)
                                   .toList();
        GravarItemContagem(dbkuo(), contagem, {produto, c1, contabil, e.value(0).toDouble(), e.value(1).toDouble()});
    }
    // The two flags are separate: aplicar moves the stock, while zerar also treats rows left empty
    // as counted zero. The time comes from the database server.
    int finalizar(int contagem, bool aplicar, bool zerar = false)
    {
        return FinalizarContagemEstoque(dbkuo(), {contagem, 1, 2, aplicar, zerar, ObterDataHoraServidor()});
    }
};

TEST_F(ServicoContagemEstoqueTest, OpeningRefusesWhatTheChecksFindAndOtherwiseTakesTheSelection)
{
    // Order 1 is approved and order 2 is being separated, so each adds one to its line of the
    // message. Order 3 is still being typed and must not be counted, or the first line would read
    // 2.
    sql("insert into pv (pvcod, pvempparcod, pvsta, pvsit) values (1, 1, 'AA', 'APROVADO'), (2, 1, 'SP', 'SEPARANDO'),"
        " (3, 1, 'AA', 'DIGITANDO')");
    sql("update est set estqtdebloq = 2 where estprocod = 101; update est set estqtdediverg = 1 where estprocod = 102");
    sql("insert into nf (nfcod, nfempparcod, nfsta) values (900, 1, 'NA')");
    try {
        abrir();
        FAIL() << "opened with orders, blocked and divergent stock";
    } catch (const TRecusaContagem& e) {
        // The size is asserted before the indexing below, which would otherwise run past the end
        // when a message is absent. All the obstacles come together in one refusal instead of
        // stopping at the first.
        ASSERT_EQ(e.Mensagens.size(), 3) << e.what();
        EXPECT_EQ(e.Mensagens[0], QString::fromUtf8("Inventário não pode ser aberto pois existem pedidos em andamento.\r\n1: APROVADOS\r\n"
                                  "1: EM SEPARAÇÃO\r\n0: EM CARREGAMENTO(S)\r\nÉ necessário finalizar os pedidos para "
                                  "dar andamento ao processo de inventário."));
        EXPECT_TRUE(e.Mensagens[1].startsWith("Existem produtos com estoque aguardando atualização da entrada.\r\n1: NOTAS"));
        EXPECT_TRUE(e.Mensagens[2].startsWith("Existem produtos com estoque 'DIVERGENTE'."));
    }
    // A refused opening leaves no header row behind, which a later opening would take for an open
    // count.
    EXPECT_EQ(valor("select count(*) from inventario"), "0");

    // A rotating count is not held back by them; a selection without products is an error and writes nothing.
    TFiltroContagem nenhum;
    // Product 103 has stock but no main supplier, so choosing it alone gives an empty selection.
    nenhum.Produtos = {103};
    try {
        abrir(true, nenhum);
        FAIL();
    } catch (const TRecusaContagem& e) {
        EXPECT_TRUE(e.Erro);
        EXPECT_TRUE(e.Mensagens.value(0).startsWith("Não foram encontrados produtos para os filtros selecionados.\r\r"));
    }
    // An already applied count gives the table a highest key, so the new key can be told from the
    // previous one and the reference to it can be checked.
    sql("insert into inventario (inv_empparcod, inv_sta, inv_parcial) values (1, 'FA', 'N')");
    const int ultima = valor("select max(inv_id) from inventario").toInt();
    sql("insert into lote (lotecod, loteprocod, lotedes, lotepartida, lotedtfab) values (500, 103, 'L500', 'P1', current_date)");
    TFiltroContagem graos;
    // Only FEIJAO belongs to department 2. The orders, the invoice and the blocked and divergent
    // stock are all still in place, so this opening succeeds because it is rotating.
    graos.Departamento = 2;
    const int c = abrir(true, graos);
    EXPECT_GT(c, ultima) << "the key of the insert";
    // Four columns joined: status AB, partial S, the key of the previous count, and user 2. With a
    // previous key of 1 the text would be ABS12.
    EXPECT_EQ(valor(QStringLiteral("select inv_sta || inv_parcial || inv_ultcont || inv_usrid from inventario where "
                                   "inv_id = %1").arg(c)),
              QStringLiteral("ABS%1").arg(ultima) + QStringLiteral("2"));
    EXPECT_EQ(valor(QStringLiteral("select string_agg(i_proid::text, ',' order by i_proid) from itens_inventario where "
                                   "i_inv_id = %1").arg(c)),
              "101");
    EXPECT_EQ(valor(QStringLiteral("select string_agg(illotecod::text, ',') from ilotes_inventario where ilinvcod = %1")
                        .arg(c)),
              "500")
        << "the lots of every stocked product, outside the selection too";
    // Being rotating lifts the checks on orders and stock, but not the rule of one open count per
    // company.
    try {
        abrir(true, graos);
        FAIL();
    } catch (const TRecusaContagem& e) {
        EXPECT_EQ(e.Mensagens.value(0), "Primeiramente finalize o processo de contagem que está aberto!");
    }
}

// The first connection opens a count and holds its transaction while the second tries the same.
// The second cannot see the uncommitted row, so it must wait for the first and then look again, or
// both would open.
TEST_F(ServicoContagemEstoqueTest, TwoConnectionsOpeningACountOfOneCompanyOpenOne)
{
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    primeira.StartTransaction();
    AbrirContagemEstoque(primeira, 1, 2, false, {});
    QString erro;
    // The call may block, so it runs in its own thread on its own connection. The exception is
    // caught inside because one leaving a thread's function ends the whole program; erro stays
    // empty if the opening succeeds.
    std::thread outraEstacao([&] {
        try {
            AbrirContagemEstoque(segunda, 1, 3, false, {});
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    // Gives the other thread time to reach the opening while the first transaction is still
    // uncommitted.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The commit has to come before the join: a second connection waiting for this transaction
    // would never finish, and the join would hang. The join also makes it valid to read erro
    // afterwards.
    primeira.Commit();
    outraEstacao.join();
    EXPECT_EQ(erro, "Primeiramente finalize o processo de contagem que está aberto!");
    EXPECT_EQ(valor("select count(*) from inventario where inv_sta = 'AB'"), "1");
    EXPECT_EQ(valor("select count(*) from itens_inventario"), "4") << "100, 101, 102 and 104 (no supplier for 103)";
}

TEST_F(ServicoContagemEstoqueTest, FinalisingAppliesEveryRowAsItWasCounted)
{
    // One row of the table: how to count, whether to zero empty rows, and what is expected before
    // and after finalising. The function receives the test itself, so the lambdas can call its
    // helpers without capturing anything.
    struct Caso {
        const char* nome;
        bool rotativo;
        std::function<void(ServicoContagemEstoqueTest&, int)> contar;
        bool zerar;
        bool algoContado;
        bool divergente;
        const char* estoques;
        const char* movimentos;
    };
    // In the second case 100 goes from 50 to 55 and its accounting stock from 50 to 48, giving an
    // entry of 5 and an exit of 2. 102 has no accounting count, so only its stock moves. In the
    // third case 101 and 102 are empty and lose both stocks, and 103 has no row in the count.
    const Caso casos[] = {
        {"nothing typed: FN, no question, nothing moved", false, [](auto&, int) {}, false, false, false,
         "100:50/50 101:20/20 102:30/30 103:5/5 104:7/7", ""},
        {"signed differences, a zero one posts nothing", false,
         [](auto& t, int c) {
             t.contar(c, 100, 55, 48);
             t.contar(c, 101, 20);
             t.contar(c, 102, 25);
         },
         false, true, true, "100:55/48 101:20/20 102:25/30 103:5/5 104:7/7", "100 G E 5, 100 C S 2, 102 G S 5"},
        {"Zerar Estoque: empty rows leave whole, out of line ones stay", false, [](auto& t, int c) { t.contar(c, 100, 45); },
         true, true, true, "100:45/50 101:0/0 102:0/0 103:5/5 104:7/7",
         "100 G S 5, 101 G S 20, 101 C S 20, 102 G S 30, 102 C S 30"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case must end finalised, or this opening would be refused in the next round.
        const int c = abrir(caso.rotativo);
        caso.contar(*this, c);
        // Both questions are asked before finalising, while the count is open and the stock has
        // not moved.
        EXPECT_EQ(ContagemComAlgoContado(dbkuo(), c), caso.algoContado);
        EXPECT_EQ(ContagensProdutosDivergentes(dbkuo(), c), caso.divergente);
        // Applies only when there is something to apply, so the first case ends as FN with no
        // movement and the others as FA.
        finalizar(c, caso.algoContado || caso.zerar, caso.zerar);
        EXPECT_EQ(estoques(), caso.estoques);
        EXPECT_EQ(movimentos(c), caso.movimentos);
        EXPECT_EQ(valor(QStringLiteral("select inv_sta from inventario where inv_id = %1").arg(c)),
                  caso.algoContado || caso.zerar ? "FA" : "FN");
        // Back to the fixture's stock for the next case.
        sql("update est set estqtde = v.q, estqtdecont = v.q from (values (100, 50), (101, 20), (102, 30)) v(p, q) "
            "where estprocod = v.p and estempparcod = 1");
    }

    // An applied count keeps the stock it moved from and the time it was applied.
    const int ultima = valor("select max(inv_id) from inventario where inv_sta = 'FA'").toInt();
    // The highest applied count is that of the last case. Its row for 101 still says 20 although
    // applying took the stock to 0.
    EXPECT_EQ(valor(QStringLiteral("select i_estqtde || '/' || i_estqtdecont from itens_inventario where i_inv_id = %1 "
                                   "and i_proid = 101").arg(ultima)),
              "20.0000/20.0000");
    // The five movements of the zeroing case: one for 100 and two each for 101 and 102.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from estmv where estmvdoccod = %1 and estmvhistorico = "
                                   "'LANCAMENTO DE CONTAGEM DE ESTOQUE' and estmvrotina = '%2' and estmvorigem = "
                                   "'CONTAGEM ESTOQUE'").arg(ultima).arg(RotinaControleContagem())),
              "5");
}

// A movement carries its product's selling package of the lowest code, whatever other packages it has; a product
// without one moves with an empty package.
TEST_F(ServicoContagemEstoqueTest, MovementsCarryTheProductsFirstSellingPackage)
{
    // Product 101 already has 1010 and now gets 1011 and then 1009, so the lowest code is the last
    // one inserted and order of insertion cannot give the right answer. Product 102 loses its only
    // package.
    sql("insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvecodbar, uvedispven) values"
        " (1011, 101, 'P', 'PACOTE', 'UN', 1, '7890000001011', 'S'), (1009, 101, 'P', 'FARDO', 'CX', 6,"
        " '7890000001009', 'S'); delete from uve where uveprocod = 102");
    const int c = abrir();
    contar(c, 100, 55);
    contar(c, 101, 25);
    contar(c, 102, 25);
    finalizar(c, true);
    // The empty package has to be stored as empty text: joining a null gives null in SQL, and
    // string_agg would then drop 102 from the list.
    EXPECT_EQ(valor(QStringLiteral("select string_agg(estmvprocod || ' ' || estmvuvedes || '/' || estmvuveun, ', ' "
                                   "order by estmvcod) from estmv where estmvdoccod = %1")
                        .arg(c)),
              "100 UNIDADE/UN, 101 FARDO/CX, 102 /");
}

TEST_F(ServicoContagemEstoqueTest, RotatingLotsAndRefusalsOfFinalising)
{
    // The two lots add up to the 30 in stock of product 102, so product and lots agree before
    // anything is counted.
    sql("update est set estusacontrolelote = 'S' where estprocod = 102;"
        "insert into lote (lotecod, loteprocod, lotedes, lotepartida, lotedtfab) values (500, 102, 'L500', 'P1', current_date), (501, 102, 'L501', 'P2', current_date);"
        "insert into estlote (estloteempparcod, estloteprocod, estlotelotecod, estloteqtde) values (1, 102, 500, 10),"
        " (1, 102, 501, 20)");
    const int c = abrir(true);
    EXPECT_TRUE(ContagemComAlgoContado(dbkuo(), c)) << "any lot row counts as counted";
    contar(c, 102, 28);
    // The lots come to 10 + 17 = 27 against 28 for the product, which the check reports. Changing
    // the second lot to 18 below closes the gap.
    GravarLoteContagem(dbkuo(), c, {102, 500, 10, std::nullopt, 10});
    GravarLoteContagem(dbkuo(), c, {102, 501, 17, std::nullopt, 20});
    EXPECT_EQ(ConferirLotesContagem(dbkuo(), c),
              "A Quatidade informada no produto é diferente das quantidades informadas no(s) lote(s).\r\nProduto: 102 - "
              "OLEO\r\nQtde. Produto: 28,00\r\nQtde. Lote   : 27,00");
    GravarLoteContagem(dbkuo(), c, {102, 501, 18, std::nullopt, 20});
    EXPECT_EQ(ConferirLotesContagem(dbkuo(), c), "");
    // A second count of 1 in every lot disagrees with the first counts of 10 and 18.
    sql(QStringLiteral("update ilotes_inventario set ilqtde2 = 1 where ilinvcod = %1").arg(c).toUtf8().constData());
    EXPECT_TRUE(ContagensLotesDivergentes(dbkuo(), c));

    // Zeroing a row below its reserved stock stops it all: rolled back, the count still open.
    sql("update est set estqtderes = 3 where estprocod = 101");
    // Product 101 was not counted, so zeroing would take it from 20 to 0, below the 3 reserved.
    // The valid count of 102 must not be applied either.
    EXPECT_TRUE(Recusa([&] { finalizar(c, true, true); }).startsWith("As quantidades das contagens não podem ser menores"));
    EXPECT_EQ(valor(QStringLiteral("select inv_sta from inventario where inv_id = %1").arg(c)), "AB");
    EXPECT_EQ(estoques(), "100:50/50 101:20/20 102:30/30 103:5/5 104:7/7");
    sql("update est set estqtderes = 0 where estprocod = 101");

    // Without zeroing, the empty rows of 100 and 101 are left alone and only 102 moves, from 30 to
    // 28.
    finalizar(c, true);
    EXPECT_EQ(movimentos(c), "102 G S 2");
    EXPECT_EQ(valor(QStringLiteral("select estmvhistorico from estmv where estmvdoccod = %1").arg(c)),
              "LANCAMENTO DE CONTAGEM DE ESTOQUE ROTATIVO");
    // Lot 500 was counted as it stood and keeps its 10; lot 501 goes from 20 to 18.
    EXPECT_EQ(valor("select string_agg(estlotelotecod || ':' || trim_scale(estloteqtde), ' ' order by estlotelotecod) "
                    "from estlote where estloteprocod = 102"),
              "500:10 501:18");
    EXPECT_EQ(valor(QStringLiteral("select estlotemvhistorico from estlotemv where estlotemvdoccod = %1").arg(c)),
              "LANCAMENTO DE CONTAGEM DE ESTOQUE");
    // The status is checked again when finalising, so a second station still showing the count as
    // open cannot post the difference twice.
    EXPECT_EQ(Recusa([&] { finalizar(c, true); }),
              QStringLiteral("A contagem %1 não está mais aberta: ela foi finalizada em outra estação.").arg(c));
    EXPECT_EQ(movimentos(c), "102 G S 2") << "applied once";
}

// The count of 40 against 50 fixes a difference of -10. The sale then takes 3, leaving 47, and
// applying the difference gives 37. Setting the stock to the counted 40 would bring the sold units
// back.
TEST_F(ServicoContagemEstoqueTest, ASaleAfterCountingLeavesThroughItsOwnMovement)
{
    const int c = abrir();
    contar(c, 100, 40);
    ExecutarComando(QStringLiteral("select f_insert_estmv(1, 100, 1000, 'UNIDADE', 'UN', 1, 'S', 'G', 3, 'VENDA', "
                                   "'VENDA', 77, 2)"));
    finalizar(c, true);
    // Takes the first entry of the list, product 100; the accounting stock stays at 50 because
    // neither step touched it.
    EXPECT_EQ(estoques().section(QLatin1Char(' '), 0, 0), "100:37/50") << "the count less the sale";
}

TEST_F(ServicoContagemEstoqueTest, OneUserHoldsACountNumberAndTheSaveWritesEveryListedRow)
{
    // The result has three meanings: -1 when no count is open, 0 when the number is now held by
    // the caller, and otherwise the code of the user holding it.
    EXPECT_EQ(TomarNumeroContagem(dbkuo(), 1, 1, 2), -1) << "no open count";
    const int c = abrir();
    EXPECT_EQ(TomarNumeroContagem(dbkuo(), 1, 1, 2), 0);
    EXPECT_EQ(TomarNumeroContagem(dbkuo(), 1, 1, 3), 2) << "held by user 2";
    EXPECT_EQ(DescreverDetentorContagem(dbkuo(), 3), "3 - CONTADOR DOIS");
    EXPECT_EQ(TomarNumeroContagem(dbkuo(), 1, 1, 2), 0) << "taken again by its holder";
    EXPECT_EQ(TomarNumeroContagem(dbkuo(), 1, 2, 3), 0) << "the other number is free";

    // A count typed on the control screen after the list was loaded is overwritten; an emptied one empties.
    contar(c, 101, 99);
    // Each entry is product, count and the stock the list showed. The empty value for 101 replaces
    // the 99 just written.
    GravarContagemDigitada(dbkuo(), 1, 1, 2, {{100, 48, 50}, {101, std::nullopt, 20}});
    // Only rows in the saved list carry the user, so 102 is absent. The difference of 100 is 48 -
    // 50 = -2, and an empty count has an empty difference; the dashes keep its row from vanishing
    // as null.
    EXPECT_EQ(valor(QStringLiteral("select string_agg(i_proid || ':' || coalesce(trim_scale(i_qtde1)::text, '-') || "
                                   "':' || coalesce(trim_scale(i_dif_estoque)::text, '-') || ':' || i_usr1, ' ' order "
                                   "by i_proid) from itens_inventario where i_inv_id = %1 and i_usr1 is not null")
                        .arg(c)),
              "100:48:-2:2 101:-:-:2");
    // The save records the number last counted and sets its holder back to 0 together with the
    // rows.
    EXPECT_EQ(valor(QStringLiteral("select inv_ultcont || ':' || inv_funparcod_contando_1 from inventario where inv_id "
                                   "= %1").arg(c)),
              "1:0");
    EXPECT_EQ(TomarNumeroContagem(dbkuo(), 1, 1, 3), 0) << "given back by the save";

    GravarContagemDigitada(dbkuo(), 1, 2, 3, {{100, 47, 50}});
    // Against a stock of 50, a second count of 47 would make -3, but the -2 of count 1 stays.
    EXPECT_EQ(valor(QStringLiteral("select trim_scale(i_qtde2) || ':' || trim_scale(i_dif_estoque) from "
                                   "itens_inventario where i_inv_id = %1 and i_proid = 100").arg(c)),
              "47:-2")
        << "count 2 never changes the difference";
    EXPECT_EQ(valor(QStringLiteral("select inv_ultcont from inventario where inv_id = %1").arg(c)), "2");
    // Finalising without applying also closes the count, so a save arriving later finds none open
    // and is refused.
    finalizar(c, false);
    EXPECT_EQ(Recusa([&] { GravarContagemDigitada(dbkuo(), 1, 1, 2, {{100, 1, 50}}); }),
              "Primeiramente deve se iniciar o processo de contagem na tela Controle de Estoque.");
}

} // namespace
