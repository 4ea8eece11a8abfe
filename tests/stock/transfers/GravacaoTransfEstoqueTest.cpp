// The save of a transfer: a table of transfers (lots per item, a lot not whole in its packaging, the entry
// operation's refusals, a half packaging, the CFOP by the states, a failing stock function, pending stock), each
// with every stock change of both companies in their product statements; then two workstations transferring A to B
// and B to A at once, numbered consecutively, a failed save giving its number back.
#include "tests/stock/transfers/TransferenciaTeste.h"

#include "framework/data/UnControleTransacao.h"
#include "stock/release/UnServicoAtualizarEntrada.h"

#include <functional>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Calls the save directly, without the screen, and reads the result back by SQL as short texts, so
// that one comparison covers several rows and columns. The cases rest on the base's starting
// figures: company 1's number stands at 500, and product 102 has 60 units in lot 1 and 40 in lot
// 2.
class GravacaoTransfEstoqueTest : public TransferenciaTeste {
protected:
    // An invoice's lots as one text, ordered by product and lot so that the order of insertion
    // doesn't matter. An invoice without lots gives an empty text instead of null, and trim_scale
    // drops trailing zeros, so a stored 5.0000 reads "5".
    QString lotes(int nota)
    {
        return valor(QStringLiteral("select coalesce(string_agg(nfilotenfempparcod || ':' || nfiloteprocod || '/' || "
                                    "nfiloteuvecod || ' lote ' || nfilotelotecod || ' ' || trim_scale(nfiloteqtde) || "
                                    "'=' || trim_scale(nfilotepqtde), ', ' order by nfiloteprocod, nfilotelotecod), '') "
                                    "from nfilote where nfilotenfcod = %1")
                         .arg(nota));
    }
    // Company 1's counter alone: it says nothing of transfers issued by company 20, which has its
    // own.
    QString numeroAtual() { return valor("select elnfnum from el where elempparcod = 1 and ellaycod = 60"); }
};

TEST_F(GravacaoTransfEstoqueTest, TransfersOfTheTable)
{
    struct TCaso {
        const char* nome;
        // An empty text means nothing to prepare and is not run.
        const char* preparo; // SQL run before the transfer
        int destino, operacao;
        // Product, packaging, quantity in that packaging and unit price. The figures are texts, so
        // that 2.0733 goes in exactly as written.
        QList<TLinha> linhas;
        const char* recusa; // the refusal, or nullptr
        // Must be set when recusa is nullptr, because calling an empty std::function throws. A
        // refused case passes nullptr, as the loop leaves before the call.
        std::function<void(const TTransferenciaGravada&)> conferir;
    };
    const std::vector<TCaso> casos = {
        {"two lot-controlled items draw their own lots",
         "update est set estusacontrolelote = 'S' where estempparcod = 1 and estprocod = 101;"
         "insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedes, ltempparcod, ltestoque) values"
         " (3, 101, 'L3', '2026-01-01', 'LOTE 3', 1, 50);"
         "insert into estlote (estloteempparcod, estloteprocod, estlotelotecod, estloteqtde) values (1, 101, 3, 50)",
         20, 900, {{102, 1020, "70", "2.5"}, {101, 1010, "5", "2.5"}}, nullptr,
         [this](const TTransferenciaGravada& g) {
             // The 70 units of 102 empty lot 1 (60) before taking 10 from lot 2. Product 101 draws
             // from lot 3, so one item's lots don't leak into the other's.
             EXPECT_EQ(lotes(g.Nota), "1:101/1010 lote 3 5=5, 1:102/1020 lote 1 60=60, 1:102/1020 lote 2 10=10");
             // The entry repeats the lots and quantities of the outgoing invoice under company 20.
             EXPECT_EQ(lotes(g.Entrada), "20:101/1010 lote 3 5=5, 20:102/1020 lote 1 60=60, 20:102/1020 lote 2 10=10");
             // Balances after both sides: lot 3 goes from 50 to 45, lot 2 from 40 to 30, and the
             // emptied lot 1 keeps its row at 0 in the origin. The destination gains the
             // quantities sent.
             EXPECT_EQ(valor("select string_agg(estloteempparcod || ':' || estloteprocod || '/' || estlotelotecod ||"
                               " ' ' || trim_scale(estloteqtde), ', ' order by estloteempparcod, estloteprocod, estlotelotecod) from estlote"),
                       "1:101/3 45, 1:102/1 0, 1:102/2 30, 20:101/3 5, 20:102/1 60, 20:102/2 10");
         }},
        {"a lot not whole in its packaging: 5 of 12 is 0,4167",
         "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedispven) values"
         " (1022, 102, 'V', 'CAIXA', 'CX', 12, 'S');"
         "update lote set ltestoque = 5 where lotecod = 1; update estlote set estloteqtde = 5 where estlotelotecod = 1;"
         "update est set estqtde = 45, estqtdecont = 45 where estempparcod = 1 and estprocod = 102;"
         "insert into estmv (estmvempparcod, estmvprocod, estmvnatcod, estmvesp, estmvqtde, estmvuvemult)"
         " values (1, 102, 'S', 'GC', 55, 1)",
         20, 900, {{102, 1022, "1", "2.5"}}, nullptr,
         [this](const TTransferenciaGravada& g) {
             // One box of 12 takes the 5 units of lot 1 and 7 of lot 2: 5/12 is 0.4167 and 7/12 is
             // 0.5833, which still add up to 1 box. The preparation cuts lot 1 to 5, so the stock
             // becomes 5 + 40 = 45; its exit movement of 55 keeps the product statement in step,
             // or the check of stock against movements after this one would differ.
             EXPECT_EQ(lotes(g.Nota), "1:102/1022 lote 1 0.4167=0.4167, 1:102/1022 lote 2 0.5833=0.5833");
             EXPECT_EQ(lotes(g.Entrada), "20:102/1022 lote 1 0.4167=0.4167, 20:102/1022 lote 2 0.5833=0.5833");
         }},
        {"an entry operation without PIS/COFINS situation", "", 20, 908, {{100, 1000, "1", "2.5"}},
         "Não foi encontrada um CST Pis/Cofins de Entrada na operação: 909", nullptr},
        {"an entry operation without the CFOP of the pair", "", 20, 910, {{100, 1000, "1", "2.5"}},
         "Não foi encontrada um CFOP de Entrada na operação: 911", nullptr},
        {"a transfer operation without an entry operation", "", 20, 907, {{100, 1000, "1", "2.5"}},
         "Não foi encontrada uma operação de Entrada correspondente à operação: 907", nullptr},
        {"a half packaging stays 0,5 on the entry, blocking and releasing quantity x 0,5", "", 20, 900,
         {{102, 1021, "10", "2.5"}}, nullptr,
         [this](const TTransferenciaGravada& g) {
             // The factor must survive as 0.5 on the entry item: rounded to a whole number it
             // would change the base units of the 10 packagings.
             EXPECT_EQ(valor(QStringLiteral("select trim_scale(nfiuvemult) || ' ' || trim_scale(nfiqtde) from nfi "
                                              "where nfinfcod = %1").arg(g.Entrada)),
                       "0.5 10");
             // Before the release the destination holds 10 x 0.5 = 5 base units as blocked.
             EXPECT_EQ(valor("select trim_scale(estqtdebloq) from est where estempparcod = 20 and estprocod = 102"), "5");
             // Releasing the entry must undo the same 5 units that the save blocked. The entry is
             // added under its own operation, 901, with the origin, 1, as the other party;
             // Atualizar then reports one invoice.
             TServicoAtualizacaoEntrada s;
             s.AdicionarNota(g.Entrada, g.Numero, "TF", 901, 1, g.Serie);
             EXPECT_EQ(s.Atualizar(true, false), 1);
             EXPECT_EQ(valor("select trim_scale(estqtdebloq) || ' ' || trim_scale(estqtde) from est"
                               " where estempparcod = 20 and estprocod = 102"),
                       "0 5");
         }},
        {"origin and destination in one state take the entry's in-state CFOP", "", 20, 900,
         {{100, 1000, "3", "2.5"}}, nullptr,
         [this](const TTransferenciaGravada& g) {
             // The entry's CFOP begins with 1 when both companies are in one state. The last
             // column is the origin, as the item's other party.
             EXPECT_EQ(valor(QStringLiteral("select nficfopcod || ' ' || nficstpiscofinscod || ' ' || nfinfparcod from "
                                              "nfi where nfinfcod = %1").arg(g.Entrada)),
                       "1152 50 1");
             // The entry mirrors the outgoing invoice: company and party change places (20 and 1),
             // the number is the same, and the operation is the corresponding entry operation 901,
             // not 900. It stays "NA" here, as nothing has released it.
             EXPECT_EQ(valor(QStringLiteral("select nfsta || ' ' || nfempparcod || ' ' || nfparcod || ' ' || nfnum || "
                                              "' ' || nfopnfcod || ' ' || nfespecie || ' ' || nftipoemissao || ' ' || "
                                              "nftipofrete from nf where nfcod = %1").arg(g.Entrada)),
                       QStringLiteral("NA 20 1 %1 901 NF T 0").arg(g.Numero));
             // The outgoing side, company 1 to party 20, worth 3 x 2.5 = 7.5.
             EXPECT_EQ(valor(QStringLiteral("select nfsta || ' ' || nfempparcod || ' ' || nfparcod || ' ' || "
                                              "nftipoemissao || ' ' || trim_scale(nfvl) || ' ' || trim_scale(nfvlpro) "
                                              "|| ' ' || nfmodelo from nf where nfcod = %1").arg(g.Nota)),
                       "FT 1 20 P 7.5 7.5 55");
             // Both invoices get their row in nfe at the save, still without a key.
             EXPECT_EQ(valor(QStringLiteral("select count(*) from nfe where nfenfcod in (%1, %2) and nfechave is null")
                                   .arg(g.Nota).arg(g.Entrada)),
                       "2");
         }},
        {"values below the cent: the invoice's totals are its items' to the cent, as its NF-e states them", "", 20,
         900, {{100, 1000, "3", "2.0733"}, {101, 1010, "1", "1.0051"}}, nullptr,
         [this](const TTransferenciaGravada& g) {
             // 3 x 2.0733 is 6.2199 and 1 x 1.0051 is 1.0051: no rounding reaches the item rows.
             EXPECT_EQ(valor(QStringLiteral("select string_agg(trim_scale(nfivl)::text, ' ' order by nfiprocod) from nfi "
                                              "where nfinfcod = %1").arg(g.Nota)),
                       "6.2199 1.0051"); // the items keep their figures
             // Header totals add the items after rounding each one: 6.22 + 1.01 = 7.23, while the
             // unrounded sum is 7.225. The entry is held to the outgoing invoice's items too, so
             // the two headers can't drift apart by a cent, the ICMS base and value included.
             for (const int nota : {g.Nota, g.Entrada})
                 EXPECT_EQ(valor(QStringLiteral("select concat_ws(' ', trim_scale(nfvl), trim_scale(nfvlpro), "
                                                  "trim_scale(nfbcicms), trim_scale(nfvlicms)) || ' / ' || concat_ws(' ', "
                                                  "trim_scale(i.v), trim_scale(i.v), trim_scale(i.b), trim_scale(i.c)) "
                                                  "from nf, (select sum(round(nfivl, 2)) v, sum(round(nfibcicms, 2)) b, "
                                                  "sum(round(nfivlicms, 2)) c from nfi where nfinfcod = %1) i where "
                                                  "nfcod = %2")
                                     .arg(g.Nota)
                                     .arg(nota))
                               .section(QStringLiteral(" / "), 0, 0),
                           valor(QStringLiteral("select concat_ws(' ', 7.23, 7.23, trim_scale(sum(round(nfibcicms, 2))), "
                                                  "trim_scale(sum(round(nfivlicms, 2)))) from nfi where nfinfcod = %1")
                                     .arg(g.Nota)))
                     << nota;
         }},
        {"different states take the interstate CFOP", "", 21, 900, {{100, 1000, "3", "2.5"}}, nullptr,
         [this](const TTransferenciaGravada& g) {
             // Across states the entry's CFOP begins with 2 and the outgoing one with 6, so each
             // side takes its own code.
             EXPECT_EQ(valor(QStringLiteral("select nficfopcod from nfi where nfinfcod = %1").arg(g.Entrada)), "2152");
             EXPECT_EQ(valor(QStringLiteral("select nficfopcod from nfi where nfinfcod = %1").arg(g.Nota)), "6152");
         }},
        {"a failing stock function leaves neither invoice nor movement, nor the number",
         "create function falhar() returns trigger language plpgsql as $$ begin"
         " raise exception 'estoque indisponivel'; end $$;"
         "create trigger falhar before insert on estmv for each row"
         " when (new.estmvhistorico = 'ENTRADA DE TRANSFERENCIA ENTRE FILIAIS') execute function falhar()",
         20, 900, {{102, 1020, "10", "2.5"}, {100, 1000, "1", "2.5"}}, "estoque indisponivel", nullptr},
        {"an operation keeping pending stock: the origin's pending falls, the destination's stays",
         "select f_insert_estpendmv(1, 100, 1000, 'UNIDADE', 'UN', 1, 'E', 'GC', 30, 'T', 'ABERTURA', 0, 2)", 20, 904,
         {{100, 1001, "2", "2.5"}}, nullptr,
         [this](const TTransferenciaGravada& g) {
             // 2 boxes of 12 are 24 units: the opening 30 pending falls to 6.
             EXPECT_EQ(valor("select trim_scale(estqtdepend) from est where estempparcod = 1 and estprocod = 100"), "6");
             // The entry's own operation keeps no pending stock in this case, so the entry waits
             // for its release.
             EXPECT_EQ(valor(QStringLiteral("select nfsta from nf where nfcod = %1").arg(g.Entrada)), "NA");
         }},
        {"both keeping pending stock: the destination's rises and the entry is released at once",
         "select f_insert_estpendmv(1, 100, 1000, 'UNIDADE', 'UN', 1, 'E', 'GC', 30, 'T', 'ABERTURA', 0, 2)", 20, 905,
         {{100, 1001, "2", "2.5"}}, nullptr,
         [this](const TTransferenciaGravada& g) {
             EXPECT_EQ(valor(QStringLiteral("select nfsta from nf where nfcod = %1").arg(g.Entrada)), "SA");
             // Stock, blocked and pending: the 24 units enter as free stock, with nothing blocked,
             // since the entry is already released.
             EXPECT_EQ(valor("select trim_scale(estqtde) || '/' || trim_scale(estqtdebloq) || '/' || "
                               "trim_scale(estqtdepend) from est where estempparcod = 20 and estprocod = 100"),
                       "24/0/24");
         }},
    };
    for (const TCaso& k : casos) {
        SCOPED_TRACE(k.nome);
        // GoogleTest has already run SetUp for this test, so the pair is closed and opened again
        // for each case. Every case thus starts from number 500, without the rows, lots or failing
        // trigger of an earlier preparation.
        TearDown();
        SetUp();
        if (*k.preparo)
            sql(k.preparo);
        // Read after the preparation, which may itself change stock, so that a difference can come
        // from the save alone.
        const QString antes = estoques();
        const TTransferenciaEstoque t = transferencia(k.destino, k.operacao, k.linhas);
        TTransferenciaGravada g;
        // The text of the exception thrown, or empty when the save went through; g then keeps its
        // default values on a refusal.
        const QString recusa = Recusa([&] { g = GravarTransferenciaEstoque(dbkuo(), t); });
        if (k.recusa) {
            EXPECT_TRUE(recusa.contains(QString::fromUtf8(k.recusa))) << recusa.toStdString();
            // The four counts are texts, so + joins them: "0000" means no invoice, item, lot or
            // transfer movement was left, and one stray invoice would give "1000". This matters
            // most for the failing trigger, which stops just the entry's movement.
            EXPECT_EQ(valor("select count(*) from nf") + valor("select count(*) from nfi") +
                          valor("select count(*) from nfilote") + valor("select count(*) from estmv where "
                                                                        "estmvhistorico like '%TRANSFERENCIA%'"),
                      "0000");
            EXPECT_EQ(estoques(), antes);
            EXPECT_EQ(numeroAtual(), "500") << "the number given back";
            continue;
        }
        // Ends the whole test, not just this case, since the checks below need a saved transfer.
        ASSERT_TRUE(recusa.isEmpty()) << recusa.toStdString();
        EXPECT_EQ(g.Numero, 501);
        EXPECT_EQ(g.Serie, "2");
        k.conferir(g);
        // Comes after the case's own checks, so the release done by the half packaging case is
        // compared as well.
        EXPECT_EQ(extratoDiverge(), "") << "stock and movements of both companies agree";
    }
}

// The cases share one base and are not reset between them: three are saved, so the number moves on
// and is read afresh for each case.
TEST_F(GravacaoTransfEstoqueTest, TheDatesOfTheHeader)
{
    // Days from the server's date; a gap above three days asks, eleven and more with its own question.
    struct {
        int emissao, saida;
        bool sim;             // the answer to a question
        const char* mensagem; // the refusal or the question asked, nullptr: saved without one
        bool grava;
    } casos[] = {
        {1, 1, true, "Data de emissão não pode ser posterior à data atual.", false},
        {0, -1, true, "Data de emissão não pode ser posterior à data de saída.", false},
        {-1, 1, true, "A data de saída não pode ser posterior à data atual.", false},
        {-3, 0, true, nullptr, true},
        {-5, 0, false, "A data de saída pode estar errada. Ela supera em três dias a data de emissão. Deseja continuar?",
         false},
        {-5, 0, true, "A data de saída pode estar errada.", true},
        {-12, 0, true, "A data de saída não pode exceder em mais de dez dias a data de emissão!", true},
    };
    // The server's date, not the workstation's, because the stored dates are compared with the
    // server's current_date below.
    const QDate hoje = ObterDataHoraServidor().date();
    for (const auto& k : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(k.emissao).arg(k.saida).arg(k.sim).toStdString());
        const QString numero = numeroAtual();
        TTransferenciaEstoque t = transferencia(20, 900, {{101, 1010, "1", "2.5"}});
        t.Emissao = hoje.addDays(k.emissao);
        t.Saida = hoje.addDays(k.saida);
        QString perguntada;
        // Keeps the question and gives the case's answer. It holds references to this iteration's
        // variables, so it is valid just for the save below.
        t.Confirmar = [&](const QString& p) {
            perguntada = p;
            return k.sim;
        };
        TTransferenciaGravada g;
        const QString recusa = Recusa([&] { g = GravarTransferenciaEstoque(dbkuo(), t); });
        // A question goes before a refusal, so a case answered "no" is judged by what was asked
        // and not by how the save then stopped.
        const QString mostrada = perguntada.isEmpty() ? recusa : perguntada;
        if (k.mensagem)
            EXPECT_TRUE(mostrada.startsWith(QString::fromUtf8(k.mensagem))) << mostrada.toStdString();
        else
            EXPECT_EQ(mostrada, "");
        // An invoice code above zero marks a save; otherwise g is still at its default.
        EXPECT_EQ(g.Nota > 0, k.grava);
        if (!k.grava) {
            EXPECT_EQ(numeroAtual(), numero) << "no number taken";
            continue;
        }
        // A confirmed question must leave the dates as given: issued 5 days ago and leaving today
        // reads "-5 0".
        EXPECT_EQ(valor(QStringLiteral("select (date(nfdtemi) - current_date) || ' ' || (date(nfdtsai) - current_date) from nf "
                                       "where nfcod = %1").arg(g.Nota)),
                  QStringLiteral("%1 %2").arg(k.emissao).arg(k.saida));
    }
}

TEST_F(GravacaoTransfEstoqueTest, TwoWorkstationsTransferBothWaysAtOnce)
{
    // Company 20 needs stock of its own to send back; the quantities equal company 1's.
    sql("insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, estqtdepend,"
        " estqtdediverg, estforalinha, estcustoreal, estcstpiscofinscod, estusacontrolelote) values"
        " (20, 100, 200, 200, 0, 0, 0, 0, 'N', 2.5, '01', 'N'), (20, 101, 50, 50, 0, 0, 0, 0, 'N', 2.5, '01', 'N')");
    // One connection for each thread, so the two saves run in separate sessions and really compete
    // for the same stock rows.
    TDatabase a, b;
    a.Open(params());
    b.Open(params());
    // The two transfers cross in direction and also list their products in opposite order, the
    // arrangement most likely to deadlock if rows were locked in the order of the items. Both are
    // built before a thread starts, so the threads do nothing but save.
    const TTransferenciaEstoque ab = transferencia(20, 900, {{101, 1010, "1", "2.5"}, {100, 1000, "1", "2.5"}}, 1, &a);
    const TTransferenciaEstoque ba = transferencia(1, 900, {{100, 1000, "1", "2.5"}, {101, 1010, "1", "2.5"}}, 20, &b);
    QStringList erros;
    QList<int> numerosA, numerosB;
    for (int rodada = 0; rodada < 8; ++rodada) {
        std::thread outra([&] {
            // An exception leaving a thread's function would end the whole program, so it is kept
            // as text and reported after the rounds.
            try {
                numerosB << GravarTransferenciaEstoque(b, ba).Numero;
            } catch (const std::exception& e) {
                erros << QString::fromUtf8(e.what());
            }
        });
        try {
            numerosA << GravarTransferenciaEstoque(a, ab).Numero;
        } catch (const std::exception& e) {
            erros << QString::fromUtf8(e.what());
        }
        // Both saves of a round end before the next begins, and the numbers are read after the
        // last join.
        outra.join();
    }
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    // Each origin counts on its own, without gaps or repeats: 1 from 501 and 20 from 701.
    EXPECT_EQ(numerosA, (QList<int>{501, 502, 503, 504, 505, 506, 507, 508}));
    EXPECT_EQ(numerosB, (QList<int>{701, 702, 703, 704, 705, 706, 707, 708}));
    // Each company sent 8 and received 8 of both products, so the stock is back at 200 and 50,
    // with the 8 received still blocked until their entries are released.
    EXPECT_EQ(valor("select string_agg(estempparcod || ':' || estprocod || ' ' || trim_scale(estqtde) || '/' ||"
                    " trim_scale(estqtdebloq), ', ' order by estempparcod, estprocod) from est where estprocod in (100, 101)"),
              "1:100 200/8, 1:101 50/8, 20:100 200/8, 20:101 50/8");

    // A save that fails after its number was drawn gives it back: the next one takes it.
    sql("create function falhar() returns trigger language plpgsql as $$ begin raise exception 'falhou'; end $$;"
        "create trigger falhar before insert on nfe for each row execute function falhar()");
    // The trigger fires at the insert into nfe, by which time 509 was already drawn.
    EXPECT_EQ(Recusa([&] { GravarTransferenciaEstoque(a, ab); }).contains("falhou"), true);
    sql("drop trigger falhar on nfe");
    // 509 and not 510; it also shows that connection a is usable again after the failed save.
    EXPECT_EQ(GravarTransferenciaEstoque(a, ab).Numero, 509);
}

} // namespace
