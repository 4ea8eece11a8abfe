// The desk's telesales order posted against the database: the posting rules as one table of cases (defaults, the
// sellers, the plan question, an order with nothing to serve, the cuts report, the status history, the remote
// code), two desks taking the last units of a product, and an after-post write that fails leaving nothing.
#include "serviceorders/desk/UnGravacaoPedidoApoio.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"

#include <chrono>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Posts orders through GravarPedidoApoio on a real database and reads the tables back, so the
// returned result and the stored rows are both checked. SetUp writes the registers for each test,
// while restaurar puts the orders and reservations back and runs again before each case of a
// table, so no case depends on the one before. The static builders give a valid order, and a case
// changes only the fields it is about. Refusals are compared by their text, and a refused post
// must leave the number of orders unchanged. Register settings are outside restaurar: a test that
// varies them has to reset them itself.
class GravacaoPedidoApoioTest : public CadastroTest {
protected:
    // Rows are inserted in the order of their references: products after brand and department,
    // packaging and stock after products, client and sellers after their entries in par. The
    // orders come last, through restaurar, because they name all of these.
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // ARROZ (100) has 5 free units, FEIJAO (101) 7, SAL (102) none. Client 50 buys on plan 1; the company asks
        // when a plan differs from the client's. Orders 900 ('AP') and 901 ('AA', nothing served) of SAL.
        sql("insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021'), "
            "  (101, 'FEIJAO', 1, 1, '10063021'), (102, 'SAL', 1, 1, '10063021');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod, uvedispven) values "
            "  (5000, 100, 'P', 'UN', 1, 3, 'S'), (5001, 101, 'P', 'UN', 1, 3, 'S'), (5002, 102, 'P', 'UN', 1, 3, 'S');"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes) values (1, 100, 5, 0), (1, 101, 7, 0), "
            "  (1, 102, 0, 0);"
            "insert into pp (ppcod, ppdes, ppclpcod, pp_pz_medio) values (1, 'A VISTA', 3, 0), (2, '30 DIAS', 3, 30);"
            "insert into par (parcod, pardes, parcnpjcpf) values (50, 'CLIENTE', '11444777000161'), (60, 'RCA', ''),"
            "  (61, 'RCA DOIS', '');"
            "insert into cli (cliparcod, cli_plano_pagamento) values (50, 1);"
            "insert into rca (rcaparcod) values (60), (61);"
            "update conf set conf_emi_msg_pp_dife = 'S' where confempparcod = 1;"
            // The seller's commission rule for the products' category; the alternative seller has none.
            "update rca set rcacrcod = 10 where rcaparcod = 60; update est set estcecod = 10;"
            "insert into crce (crceempparcod, crcecrcod, crcececod, crceperccom, crcecarencia) values (1, 10, 10, 2.5, 3)");
        restaurar();
    }
    // The orders of the fixture as they were, every other order removed and nothing reserved.
    void restaurar()
    {
        // Lines and history are deleted before the orders they belong to. Orders 900 and 901 have
        // 4 units of SAL ordered and 0 served, which agrees with the reservations being set to
        // zero. Order 950 exists to hold the remote code R1 for client 50. The history rows carry
        // the text 'X' so that historico can leave them out.
        sql("delete from pvs; delete from pvi; delete from pvix; delete from pv; update est set estqtderes = 0;"
            "insert into pv (pvcod, pvempparcod, pvsta, pvcliparcod, pvparcod, pvopnfcod, pvppcod, pvca, pvdlanc, "
            "  pvcodrem, pvdprog) values (900, 1, 'AP', 50, 60, 213, 1, 'CC', now(), null, current_date), "
            "  (901, 1, 'AA', 50, 60, 213, 1, 'CC', now(), null, current_date), "
            "  (950, 1, 'NC', 50, 60, 213, 1, 'CC', now(), 'R1', current_date);"
            "insert into pvi (pvipvempparcod, pvipvcod, pviseq, pviprocod, pviuvessegcod, pviuvemult, pviqtde, pviqtdeate,"
            "  pvivv) values (1, 900, 1, 102, 3, 1, 4, 0, 2), (1, 901, 1, 102, 3, 1, 4, 0, 2);"
            "insert into pvs (pvspvempparcod, pvspvcod, pvspvsta, pvsobs) values (1, 900, 'NC', 'X'), (1, 900, 'AP', 'X'),"
            "  (1, 901, 'AA', 'X')");
    }
    // Code 0 asks for a new order; 900 or 901 alters that stored order. Plan 1 is the client's
    // own, so the plan question arises only when a case sets another plan. Operation, programmed
    // date and pvca are not filled in, which lets the tests see the values the post gives them.
    static TPedidoApoio pedido(int codigo, const char* status, QList<TItemPedidoApoio> itens)
    {
        TPedidoApoio p;
        p.Pedido = codigo;
        p.Empresa = 1;
        p.Cliente = 50;
        p.Vendedor = 60;
        p.Plano = 1;
        p.TipoCobranca = 1;
        p.Status = QString::fromLatin1(status);
        p.Itens = itens;
        return p;
    }
    // SubSegmento 3 is the uvessegcod of the three packagings in SetUp, so another number would
    // match none of them. Table and sale value start equal, which means no discount and no margin;
    // a test of those limits lowers ValorVenda afterwards.
    static TItemPedidoApoio item(int produto, double quantidade, const char* valor = "2.50")
    {
        TItemPedidoApoio i;
        i.Produto = produto;
        i.SubSegmento = 3;
        i.Quantidade = quantidade;
        i.ValorTabela = i.ValorVenda = QString::fromLatin1(valor);
        return i;
    }
    // Returns the history rows a post wrote as 'status:text:aberto' or 'status:text:fechado',
    // separated by spaces, leaving out the fixture's 'X' rows. A row counts as open while pvsdhf
    // is null. Ordering by ctid follows the physical position of the rows, which here stands for
    // the order of writing. string_agg gives null over no rows, so coalesce turns that into the
    // empty string the cases compare with.
    QString historico(int codigo)
    {
        return valor(QString("select coalesce(string_agg(pvspvsta || ':' || pvsobs || ':' || case when pvsdhf is null "
                             "then 'aberto' else 'fechado' end, ' ' order by ctid), '') from pvs where "
                             "pvspvcod = %1 and pvsobs <> 'X'")
                         .arg(codigo));
    }
};

// Each case is posted on a fresh copy of the fixture and compared by refusal text, reservations,
// stored header, history and cuts report. An empty status in the table means that no order may be
// stored, whether the post was refused or the user answered No.
TEST_F(GravacaoPedidoApoioTest, PostingRules)
{
    struct Caso {
        const char* nome;
        TPedidoApoio pedido;
        bool resposta;            // the answer to the plan question
        const char* recusa;       // '' when posted
        const char* status;
        const char* historico;    // the rows written by this post
        const char* reservado;    // estqtderes of ARROZ, FEIJAO and SAL
        const char* cortes;       // the start of the cuts report ('' none)
    };
    // The main seller is 60 as well, set by pedido, so this order names the same seller twice.
    TPedidoApoio iguais = pedido(0, "NC", {item(100, 1)});
    iguais.VendedorAlternativo = 60;
    TPedidoApoio outroPlano = pedido(0, "NC", {item(100, 1)});
    outroPlano.Plano = 2;
    // Two units at 2.50 make 5.00, the same goods that pass on plan 1 in the case of a new AA
    // order. What differs is plan 2, with its average term of 30 days; SetUp gives client 50 no
    // credit limit.
    TPedidoApoio aPrazo = pedido(0, "AA", {item(100, 2)});
    aPrazo.Plano = 2;
    // Kept out of the table because it needs order 950 in place and is posted once, after the
    // loop.
    TPedidoApoio remoto = pedido(0, "NC", {item(100, 1)});
    remoto.CodigoRemoto = QStringLiteral("R1");
    const Caso casos[] = {
        {"a new budget keeps the desk's defaults", pedido(0, "NC", {item(100, 2)}), true, "", "NC",
         "NC:Pedido Não Confirmado. (Orcamento):aberto", "0 0 0", ""},
        {"equal sellers", iguais, true, "O RCA Principal não pode ser igual ao RCA Alternativo .", "", "", "0 0 0", ""},
        {"the plan question answered No", outroPlano, false, "", "", "", "0 0 0", ""},
        {"no items", pedido(0, "NC", {}), true, "Um Pedido deve ter ao menos um Item lançado.", "", "", "0 0 0", ""},
        {"AP to AA without free stock is stored RE", pedido(900, "AA", {item(102, 4)}), true, "", "RE", "",
         "0 0 0", ""},
        {"altered within AA without free stock", pedido(901, "AA", {item(102, 4)}), true, "", "AA", "", "0 0 0",
         "\r\nPedido Recusado.\r\n\r\n102       SAL"},
        {"a new order in AA writes AP, CA and AA", pedido(0, "AA", {item(100, 2)}), true, "", "AA",
         "AP:Pedido Pendente:aberto CA:Crédito Analisado:aberto AA:Aceito Aprovado:aberto", "2 0 0", ""},
        {"10 ordered, 7 served", pedido(0, "AA", {item(101, 10)}), true, "", "AA",
         "AP:Pedido Pendente:aberto CA:Crédito Analisado:aberto AA:Aceito Aprovado:aberto", "0 7 0",
         "\r\nEste pedido apresentou o(s) seguinte(s) corte(s) :\r\n\r\nCod.      Descrição"},
        {"served on a term plan beyond the client's credit", aPrazo, true,
         "Valor ultrapassa o limite de crédito disponível.", "", "", "0 0 0", ""},
        {"the same status writes no history", pedido(900, "AP", {item(102, 4)}), true, "", "AP", "", "0 0 0", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Without this, units reserved by one case would be missing for the next: ARROZ has only
        // 5, and the FEIJAO case takes all 7.
        restaurar();
        const QString pedidosAntes = valor("select count(*) from pv");
        int perguntas = 0;
        TResultadoPedidoApoio r;
        // Recusa gives the text of the refusal, or an empty string when there was none. An empty
        // text does not prove that an order was stored: answering No to the plan question also
        // ends without a message, which is why the count of orders is compared further down.
        const QString recusa = Recusa([&] {
            r = GravarPedidoApoio(dbkuo(), c.pedido, [&](const QString&) {
                // Counted so that the plan case can show the question was put exactly once.
                ++perguntas;
                return c.resposta;
            });
        });
        EXPECT_EQ(recusa, QString::fromUtf8(c.recusa)) << recusa.toStdString();
        // Reservations are checked for refused posts too. trim_scale drops the trailing zeros of
        // the numeric column, so 7 units read '7', and ordering by product gives the sequence
        // ARROZ, FEIJAO, SAL.
        EXPECT_EQ(valor("select string_agg(trim_scale(estqtderes)::text, ' ' order by estprocod) from est where "
                        "estprocod between 100 and 102"),
                  c.reservado);
        // The status is taken from the result and not from the request, because they can differ:
        // order 900 asks for AA, finds no free SAL and is stored as RE.
        if (!QString::fromUtf8(c.status).isEmpty() && recusa.isEmpty()) {
            EXPECT_EQ(r.Status, QString::fromUtf8(c.status));
            // For a new order, CC, 213 and today's date were not in the request, so they can only
            // come from the post.
            EXPECT_EQ(linhas(QString("select pvsta, pvca, pvopnfcod, pvdprog = current_date from pv where pvcod = %1")
                                 .arg(r.Pedido)),
                      QString("%1,CC,213,t").arg(c.status));
            EXPECT_EQ(historico(r.Pedido), QString::fromUtf8(c.historico));
            if (QString::fromUtf8(c.cortes).isEmpty()) {
                EXPECT_EQ(r.Cortes, "");
            } else {
                EXPECT_TRUE(r.Cortes.startsWith(QString::fromUtf8(c.cortes))) << r.Cortes.toStdString();
            }
        } else {
            EXPECT_EQ(valor("select count(*) from pv"), pedidosAntes);
        }
        // The prefix picks a single case, the one on plan 2 that is answered No.
        if (QString::fromUtf8(c.nome).startsWith("the plan")) {
            EXPECT_EQ(perguntas, 1);
        }
        // Ten FEIJAO are ordered with 7 free. The order is worth 10 x 2.50 = 25, the served part 7
        // x 2.50 = 17.50, and one line counts as served. The run of 36 blanks checks the column
        // layout of the report, and trimmed removes the line ends after its last total.
        if (QString::fromUtf8(c.nome).startsWith("10 ordered")) {
            EXPECT_TRUE(r.Cortes.contains(QString("101       FEIJAO") + QString(36, ' ') + "10          7"));
            EXPECT_TRUE(r.Cortes.trimmed().endsWith(QString("Valor Atendido : ") + QString(13, ' ') + "17,50"))
                << r.Cortes.toStdString();
            EXPECT_EQ(valor(QString("select trim_scale(pvvt) || ' ' || trim_scale(pvvtate) || ' ' || trim_scale(pvqtdetitensate) "
                                    "from pv where pvcod = %1").arg(r.Pedido)),
                      "25 17.5 1");
            // An order taking stock carries its seller's commission on its lines.
            EXPECT_EQ(linhas(QString("select pvicecod, trim_scale(pvicrceperccom), pvicrcecarencia, pvialtcrcecrcod is "
                                     "null from pvi where pvipvcod = %1").arg(r.Pedido)),
                      "10,2.5,3,t");
        }
    }
    // The remote code of a new order already used by another order of the client.
    EXPECT_EQ(Recusa([&] { GravarPedidoApoio(dbkuo(), remoto, [](const QString&) { return true; }); }),
              QString::fromUtf8("Código Remoto já cadastrado."));
}

// The desk's own limits: the order's discount against the company's most, the seller's margin over the unit
// values, a sale below the table against the seller's debit/credit balance, an individual client on an operation
// that does not sell to individuals.
TEST_F(GravacaoPedidoApoioTest, TheDesksLimits)
{
    struct Caso {
        const char* nome;
        const char* ajuste;   // the settings of the case
        const char* status;
        const char* recusa;   // '' when posted
    } casos[] = {
        {"20 % off where the company allows 10", "update conf set confpercdescpv = 10", "NC",
         "Esse desconto não é permitido devido ao percentual máximo de desconto no pedido configurado na tela de "
         "parâmentros."},
        {"a margin of 25 % where the seller has 10", "update rca set rcamargempedido = 10 where rcaparcod = 60", "NC",
         "Esse desconto não é permitido devido a margem de pedido deste esse R.C.A. ."},
        {"within both", "", "NC", ""},
        {"below the table beyond the seller's balance", "update conf set conf_critica_deb_cred = 'S'", "AA",
         "Valor ultrapassa o limite de débito/crédito disponível do vendedor."},
        {"the balance is only for an order that takes stock", "update conf set conf_critica_deb_cred = 'S'", "NC", ""},
        {"an individual on an operation that sells to companies only",
         "update par set parcnpjcpf = '52998224725' where parcod = 50; update eol set eol_vende_cpf = 'N' where "
         "eolopnfcod = 213",
         "NC",
         "Essa operação de nota fiscal não permite venda para cliente CPF.\r\nEsse pedido não pode ser gravado nessa "
         "situação.\r\nPara mais detalhes consulte a rotina de manutenção de operação de vendas de mercadoria."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        restaurar();
        // restaurar leaves the registers alone, so the settings changed by the previous case are
        // put back here. The base limits, 50 % discount and 30 % margin, lie above 20 and 25; a
        // case fails only on the limit it lowers.
        sql("update conf set confpercdescpv = 50, conf_critica_deb_cred = 'N'; update rca set rcamargempedido = 30;"
            "update par set parcnpjcpf = '11444777000161' where parcod = 50; update eol set eol_vende_cpf = 'S' where "
            "eolopnfcod = 213");
        // An empty adjustment is skipped, and the case runs on the base settings.
        if (*c.ajuste)
            db().exec(c.ajuste);
        TItemPedidoApoio i = item(100, 1);
        i.ValorVenda = QStringLiteral("2.00"); // 2,50 on the table: 20 % off, a margin of 25 %
        const QString pedidosAntes = valor("select count(*) from pv");
        const QString recusa =
            Recusa([&] { GravarPedidoApoio(dbkuo(), pedido(0, c.status, {i}), [](const QString&) { return true; }); });
        EXPECT_EQ(recusa, QString::fromUtf8(c.recusa));
        // A posted case adds exactly one order and a refused one adds none.
        EXPECT_EQ(valor("select count(*) from pv").toInt(), pedidosAntes.toInt() + (recusa.isEmpty() ? 1 : 0));
    }
}

// The second half of this test relies on the first: ARROZ is used up by then, so the failing order
// uses FEIJAO, which still has 7 free units.
TEST_F(GravacaoPedidoApoioTest, TwoDesksTakeTheLastUnits)
{
    // Each desk needs a connection of its own, as two transactions cannot compete for a row on a
    // single one.
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    const auto sim = [](const QString&) { return true; };
    // The transaction is opened here so that it stays open after the post returns. The 5 units are
    // then reserved but not committed, and the other desk has to wait for them.
    primeira.StartTransaction();
    const TResultadoPedidoApoio a = GravarPedidoApoio(primeira, pedido(0, "AA", {item(100, 5)}), sim);
    TResultadoPedidoApoio b;
    QString erro;
    std::thread outraMesa([&] { erro = Recusa([&] { b = GravarPedidoApoio(segunda, pedido(0, "AA", {item(100, 5)}), sim); }); });
    // Committing before the second desk is waiting would test two posts in sequence, not the
    // contention.
    ASSERT_TRUE(AguardarBloqueio());
    primeira.Commit();
    // b and erro are written by the thread, so they may be read only after the join.
    outraMesa.join();
    EXPECT_EQ(erro, "");
    EXPECT_EQ(a.Atendidas, QList<double>{5});
    // Having waited, the second desk sees 5 of 5 units reserved. Its order is not refused: it is
    // stored as RE with 0 served, and the reservation stays at 5 instead of reaching 10.
    EXPECT_EQ(b.Atendidas, QList<double>{0});
    EXPECT_EQ(b.Status, "RE");
    EXPECT_EQ(valor("select trim_scale(estqtderes) from est where estprocod = 100"), "5");
    EXPECT_EQ(valor("select count(*) from aux_info_est"), "0");
    EXPECT_NE(a.Pedido, b.Pedido);

    // An after-post write refused by the database: nothing of the order stays, nor its reservation.
    sql("create function f_recusar() returns trigger language plpgsql as $$ begin raise exception 'recusado'; end $$;"
        "create trigger recusar before update of pvobspv on pv for each row execute function f_recusar()");
    TPedidoApoio falha = pedido(0, "AA", {item(101, 3)});
    // The comment gives the post something to write to pvobspv, the column guarded by the trigger.
    falha.Comentario.Texto = QStringLiteral("LIGAR ANTES");
    const QString pedidos = valor("select count(*) from pv");
    EXPECT_TRUE(Recusa([&] { GravarPedidoApoio(dbkuo(), falha, sim); }).contains("recusado"));
    // The count already includes the two orders of the desks. No line of FEIJAO may remain either,
    // and its reservation must be back at 0, not at 3.
    EXPECT_EQ(valor("select count(*) from pv"), pedidos);
    EXPECT_EQ(valor("select count(*) from pvi where pviprocod = 101"), "0");
    EXPECT_EQ(valor("select trim_scale(estqtderes) from est where estprocod = 101"), "0");
}

} // namespace

// The collection type's rates a posted line copies are the ones of the order's company, never another company's
// rate for the same category and type.
TEST_F(GravacaoPedidoApoioTest, LinesTakeTheCollectionTypeRatesOfTheOrdersCompany)
{
    // Both rows are for category 10, the seller's, and collection type 1, which pedido sets; they
    // differ in the company alone. A lookup that ignored the company could return the 9s of
    // company 2.
    sql("insert into tc (tccod, tcdes, tctdoc) values (1, 'DINHEIRO', 'DH') on conflict do nothing;"
        "insert into crtc values (2, 10, 1, 9, 9, 9), (1, 10, 1, 2.5, 1, 0.5)");
    const TResultadoPedidoApoio r =
        GravarPedidoApoio(dbkuo(), pedido(0, "AA", {item(100, 1)}), [](const QString&) { return true; });
    // The first three figures come from company 1's crtc row. The last is the commission of the
    // crce rule, which also happens to be 2.5. They print with four decimals because trim_scale is
    // not used here.
    EXPECT_EQ(valor(QString("select pvicrtcperccom || '/' || pvicrtcpercdesc || '/' || pvicrtcpercded || ' ' || "
                            "pvicrceperccom from pvi where pvipvcod = %1")
                        .arg(r.Pedido)),
              QStringLiteral("2.5000/1.0000/0.5000 2.5000"));
}
