// The counter order's save in one transaction: two workstations taking the last units, the counter load made once,
// the hand-over ("MP") skipped by a budget and an order blocked for separation, a failed hand-over leaving nothing,
// lines of one product kept apart, and the credit skipped by the payment type's kind.
#include "sales/counter/UnGravacaoPVBalcao.h"
#include "sales/counter/UnPedidoBalcao.h"
#include "tests/support/CadastroTest.h"

#include <chrono>
#include <functional>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Every test starts from two identical counter orders competing for the same stock. Tests of the
// save call gravar and then read the tables back with SQL, so they check what was stored as well
// as the returned result. The last tests call the validation and draft functions directly, without
// saving an order.
class GravacaoPVBalcaoTest : public CadastroTest {
protected:
    void SetUp() override
    {
        // The quantities are chosen to collide: each order asks for 3 of the 5 units, so both
        // cannot be served in full. Each is worth 3 x 20 = 60, well within the limit of 1000, so
        // credit does not interfere unless a test lowers it.
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Product 100 by the unit, 5 in stock, the lock on; client 50 with 1000,00 of credit; counter orders 1 and 2
        // ("AA" as typed), one line of 3 units at 20,00 each.
        sql("insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod, uvedispven) values "
            "  (5002, 100, 'A', 'UN', 1, 1, 'S');"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes) values (1, 100, 5, 0);"
            "insert into par (parcod, pardes, parcnpjcpf) values (50, 'CLIENTE', '12345678000199');"
            "insert into cli (cliparcod, clilim) values (50, 1000);"
            "insert into plpg (plpgcod, plpgdes, plpgpzmedio) values (2, '30 DIAS', 30);"
            "insert into tc (tccod, tcdes, tctdoc) values (3, 'BOLETO', 'BO');"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (1, 'VENDA', 'G', 'VE');"
            "update conf set conftravaprodutosemestoque = 'S' where confempparcod = 1;"
            "insert into pv (pvcod, pvempparcod, pvsta, pvcanal, pvopnfcod, pvcliparcod, pvplpgcod, pvtccod, "
            "  pvcadhorario) values (1, 1, 'AA', 'BL', 1, 50, 2, 3, now()), (2, 1, 'AA', 'BL', 1, 50, 2, 3, now());"
            "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviuvessegcod, pviqtde, "
            "  pviqtdeate, pviuvemult, pvivv) values (1, 1, 100, 5002, 1, 1, 3, 0, 1, 20), "
            "  (2, 1, 100, 5002, 1, 1, 3, 0, 1, 20)");
    }
    // The connection is a parameter so that two saves can run on separate ones at the same time.
    // The status chosen on screen and the one remembered from before are passed separately,
    // because a repeated save may find them different.
    static TResultadoGravacaoBalcao gravar(int pedido, TDatabase& banco, const char* status = "AA",
                                           const char* lembrado = "AA", bool bloquearSeparacao = false)
    {
        TOpcoesGravacaoBalcao o;
        o.StatusEscolhido = QString::fromLatin1(status);
        o.StatusLembrado = QString::fromLatin1(lembrado);
        o.AlterarMapeado = true;
        o.BloquearSeparacao = bloquearSeparacao;
        return TGravacaoPVBalcao(pedido, 1, o, banco).Gravar();
    }
    // Everything a save writes, as one text.
    QString tabelas()
    {
        // concat_ws skips null columns, so an order without a load still yields its text.
        // string_agg over no rows is null and would make the whole result null, so pv, pvi and est
        // each need at least one row for the comparison to mean anything.
        return db().exec("select (select string_agg(concat_ws(':', pvcod, pvsta, pvsit, pvcarcod, pvvltotal, "
                         "pvvltotalate, pvusuparcodalterando), ' ' order by pvcod) from pv) || ' | ' || (select "
                         "string_agg(concat_ws(':', pvipvcod, pviseq, pviqtde, pviqtdeate, pvivltotal), ' ' order by "
                         "pvipvcod, pviseq) from pvi) || ' | ' || (select string_agg(estqtderes::text, ',') from est) "
                         "|| ' | ' || (select count(*) from car) || '/' || (select count(*) from cars) || '/' || "
                         "(select count(*) from pvs)")
            .text(0, 0);
    }
};

TEST_F(GravacaoPVBalcaoTest, TwoWorkstationsShareTheLastUnits)
{
    // Each workstation needs its own connection, since two transactions cannot be open side by
    // side on one.
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    QString erro;
    // The transaction is opened here, outside the save, so that the first order's reservation
    // stays uncommitted while the second save starts.
    primeira.StartTransaction();
    const TResultadoGravacaoBalcao r1 = gravar(1, primeira);
    TResultadoGravacaoBalcao r2;
    std::thread outra([&] {
        // An exception leaving a thread's function would end the whole program, so it is kept as
        // text and checked after the join.
        try {
            r2 = gravar(2, segunda);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    // The pause gives the second save time to run into the uncommitted first one. Should the
    // thread start later than that, the expected figures are the same, only without the overlap.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    primeira.Commit();
    // r2 and erro are written by the other thread, so they may be read only after this join.
    outra.join();
    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_FALSE(r1.CortadoEstoque);
    EXPECT_TRUE(r2.CortadoEstoque) << "the second workstation read stock after the first committed";
    // The first order takes 3 of the 5 units, leaving 2 for the second, which had asked for 3.
    // Together they reserve 5, never more than the stock.
    EXPECT_EQ(valor("select string_agg(pviqtdeate::text, ',' order by pvipvcod) from pvi"), QStringLiteral("3.0000,2.0000"));
    EXPECT_EQ(valor("select estqtderes from est"), QStringLiteral("5.0000"));
    EXPECT_EQ(valor("select string_agg(pvsta || carnum, ',' order by pvcod) from pv join car on carcod = pvcarcod"),
              QStringLiteral("MP1,MP2"));
}

TEST_F(GravacaoPVBalcaoTest, SavingTwiceHandsOverWithOneLoad)
{
    // An open status entry is planted, with no end time, so that the saves have something to
    // close.
    sql("insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsdhi) values (1, 1, 2, 'AA', now())");
    const TResultadoGravacaoBalcao r = gravar(1, dbkuo());
    EXPECT_EQ(r.Status, QStringLiteral("MP"));
    EXPECT_TRUE(r.Mapear);
    EXPECT_GT(r.Carga, 0);
    // The second save still chooses AA but remembers MP, as a screen would after the first
    // hand-over. The order stays MP and the load comes back as 0 because none was created.
    const TResultadoGravacaoBalcao de_novo = gravar(1, dbkuo(), "AA", "MP");
    EXPECT_EQ(de_novo.Status, QStringLiteral("MP"));
    EXPECT_EQ(de_novo.Carga, 0);
    EXPECT_EQ(valor("select count(*) || ':' || min(carsta) || ':' || min(caracao) from car"),
              QStringLiteral("1:MT:CARREGAMENTO VIA PEDIDO BALCAO"));
    EXPECT_EQ(valor("select estqtderes from est"), QStringLiteral("3.0000")) << "saved again, nothing reserved twice";
    // Here true marks an entry without an end time. The planted AA entry and the first MP entry
    // are closed, and just the latest MP entry remains open.
    EXPECT_EQ(valor("select string_agg(pvspvsta || (pvsdhf is null)::text, ',' order by pvsdhi, pvspvsta) from pvs"),
              QStringLiteral("AAfalse,MPfalse,MPtrue"));
}

TEST_F(GravacaoPVBalcaoTest, BudgetsAndOrdersBlockedForSeparationStayOut)
{
    struct Caso {
        const char* status;
        bool bloquear;
        const char* esperado; // status, situation, load, reservation
    };
    // A budget stays blocked, with no load and nothing reserved. An order blocked for separation
    // turns from AA into AB: it is approved and reserves its 3 units, but gets no load either.
    for (const Caso& c : {Caso{"AP", false, "AP:BLOQUEADO:0:0.0000"}, Caso{"AA", true, "AB:APROVADO:0:3.0000"}}) {
        // Status, load, reservation and served quantities are all put back, so the second case
        // does not inherit what the first one wrote.
        sql("update pv set pvsta = 'AP', pvcarcod = null; delete from car; update est set estqtderes = 0;"
            "update pvi set pviqtdeate = 0");
        const TResultadoGravacaoBalcao r = gravar(1, dbkuo(), c.status, "AP", c.bloquear);
        EXPECT_FALSE(r.Mapear) << c.status;
        // The load is coalesced to 0 because a null in the concatenation would make the whole text
        // null.
        EXPECT_EQ(valor("select pvsta || ':' || pvsit || ':' || coalesce(pvcarcod,0) || ':' || (select estqtderes "
                        "from est) from pv where pvcod = 1"),
                  QString::fromLatin1(c.esperado));
    }
}

TEST_F(GravacaoPVBalcaoTest, AFailedHandOverLeavesEveryTableAsBefore)
{
    // The trigger refuses only the update that sets MP, so the save fails at the hand-over and
    // whatever it wrote earlier has to be undone.
    sql("create function falhar_entrega() returns trigger language plpgsql as $$ begin "
        "if new.pvsta = 'MP' then raise exception 'entrega recusada'; end if; return new; end $$;"
        "create trigger falhar_entrega before update on pv for each row execute function falhar_entrega()");
    const QString antes = tabelas();
    EXPECT_THROW(gravar(1, dbkuo()), std::exception);
    EXPECT_EQ(tabelas(), antes);
}

TEST_F(GravacaoPVBalcaoTest, TwoLinesOfOneProductKeepTheirQuantities)
{
    // With 10 in stock, both lines fit (3 + 4 = 7), so a changed quantity could not be explained
    // by a stock cut.
    sql("update est set estqtde = 10;"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviuvessegcod, pviqtde, pviqtdeate, "
        "  pviuvemult, pvivv) values (1, 1, 100, 5002, 2, 1, 4, 0, 1, 10)");
    gravar(1, dbkuo());
    // Each line keeps its own quantity and price: 3 x 20 = 60 and 4 x 10 = 40, which add up to the
    // order total of 100. Were lines matched by product alone, one would take the other's figures.
    EXPECT_EQ(valor("select string_agg(pviqtde || '/' || pviqtdeate || '/' || pvivltotal, ',' order by pviseq) from "
                    "pvi where pvipvcod = 1"),
              QStringLiteral("3.0000/3.0000/60.0000,4.0000/4.0000/40.0000"));
    EXPECT_EQ(valor("select pvvltotal from pv where pvcod = 1"), QStringLiteral("100.0000"));
}

TEST_F(GravacaoPVBalcaoTest, TheCreditIsSkippedByThePaymentTypesKind)
{
    // With a limit of 0, the order's 60 exceeds the credit in every case, so the payment type's
    // kind alone decides the outcome.
    sql("update cli set clilim = 0");
    struct Caso {
        const char* tipo;
        bool recusado;
    };
    for (const Caso& c : {Caso{"BO", true}, Caso{"PIX", false}, Caso{"DH", false}, Caso{"POSC", false}}) {
        db().exec(QStringLiteral("update tc set tctdoc = '%1'").arg(QLatin1String(c.tipo)).toUtf8().constData());
        // An accepted case leaves the order handed over with a load and a reservation, so these
        // are cleared before the next kind is tried.
        sql("update pv set pvsta = 'AA', pvcarcod = null; delete from car; update est set estqtderes = 0");
        bool recusado = false;
        try {
            gravar(1, dbkuo());
        } catch (const EGravacaoPedido& e) {
            // The message is matched by its beginning only, so the test does not depend on the
            // text that follows.
            recusado = QString::fromUtf8(e.what()).startsWith(QStringLiteral("Valor ultrapassa o limite"));
        }
        EXPECT_EQ(recusado, c.recusado) << c.tipo;
    }
}

TEST_F(GravacaoPVBalcaoTest, TheChecksBeforeTheTransactionNameTheirField)
{
    // Client 60 becomes the configured counter consumer, who has to be named. Type 3 accepts
    // average terms from 0 to 60 days and type 4 only 0, so plan 2, with 30 days, suits the first
    // and not the second. The update precedes the insert so that type 4 keeps its own range.
    sql("insert into par (parcod, pardes) values (60, 'CONSUMIDOR'), (70, 'VENDEDOR');"
        "insert into cli (cliparcod) values (60);"
        "update conf set conf_cli_pvvarejo = 60, conf_apel_obrig_pvvarejo = 'S' where confempparcod = 1;"
        "update tc set tcpzmediomin = 0, tcpzmediomax = 60;"
        "insert into tc (tccod, tcdes, tctdoc, tcpzmediomin, tcpzmediomax) values (4, 'DINHEIRO', 'DH', 0, 0)");
    // The values are positional and must follow the order of the structure's fields. This header
    // passes every check, which lets each case below blame its refusal on what it changes.
    const TCabecalhoPVBalcao valido{1, 1, QStringLiteral("AA"), 70, 50, 3, 2, 1, QString(), QString(), 0};
    struct Caso {
        const char* nome;
        std::function<void(TCabecalhoPVBalcao&)> mudar;
        const char* campo; // '' when accepted
        const char* mensagem;
    };
    // Order 99 is refused because it has no rows in pvi. The document 11111111112 has the right
    // length but a wrong last check digit, which would have to be 1.
    const std::vector<Caso> casos{
        {"valid", [](TCabecalhoPVBalcao&) {}, "", ""},
        {"cash type on a 30-day plan", [](TCabecalhoPVBalcao& c) { c.TipoCobranca = 4; }, "pvtccod",
         "Cobrança inválida para esse plano de pagamento"},
        {"no rep", [](TCabecalhoPVBalcao& c) { c.Representante = 0; }, "pvrcaparcod", "Informe o Vendedor (RCA)."},
        {"no plan", [](TCabecalhoPVBalcao& c) { c.Plano = 0; }, "pvplpgcod", "Informe o Plano de Pagamento."},
        {"no lines", [](TCabecalhoPVBalcao& c) { c.Pedido = 99; }, "", "Um Pedido deve ter ao menos um Item lançado."},
        {"final consumer unnamed", [](TCabecalhoPVBalcao& c) { c.Cliente = 60; }, "pvnomecliente",
         "É necessário informar o Consumidor Final."},
        {"budget skips the consumer", [](TCabecalhoPVBalcao& c) { c.Cliente = 60; c.Status = QStringLiteral("AP"); },
         "", ""},
        {"bad document", [](TCabecalhoPVBalcao& c) { c.DocumentoConsumidor = QStringLiteral("11111111112"); },
         "pvecfcpf", "CNPJ/CPF - Consumidor Final Inválido."},
        {"index on a fiscal operation", [](TCabecalhoPVBalcao& c) { c.Indice = 2; }, "", ""},
    };
    for (const Caso& c : casos) {
        // Each case alters a fresh copy, so no change carries over to the next.
        TCabecalhoPVBalcao cab = valido;
        c.mudar(cab);
        QString campo, mensagem;
        try {
            ValidarGravacaoPVBalcao(cab);
        } catch (const ERecusaPVBalcao& e) {
            campo = e.Campo;
            mensagem = QString::fromUtf8(e.what());
        }
        // The message is what tells a refusal from an acceptance: the order without lines is
        // refused with an empty field name too.
        EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem)) << c.nome;
        EXPECT_EQ(campo, QString::fromUtf8(c.campo)) << c.nome;
    }
    // The index is refused for an operation that is not managerial only.
    sql("update opnf set opnfsta = 'C'");
    // The same index of 2 was accepted in the table above while opnfsta was G; only the
    // operation's status differs now.
    TCabecalhoPVBalcao cab = valido;
    cab.Indice = 2;
    EXPECT_THROW(ValidarGravacaoPVBalcao(cab), ERecusaPVBalcao);
}

TEST_F(GravacaoPVBalcaoTest, AnNFCeGoesOnlyToAClientOfTheCompanysState)
{
    // The state is reached through the municipality: the company is placed in SP and client 50 in
    // RJ. Operation 1 is tied to layout 7, whose model is 65. The layouts may already exist, hence
    // the update on conflict.
    sql("insert into mun (muncod, mundes, munufsigla) values (901, 'SEDE', 'SP'), (902, 'RIO', 'RJ');"
        "update par set parmuncod = 901 where parcod = 1; update par set parmuncod = 902 where parcod = 50;"
        "insert into lay (laycod, laydes, laymodelo) values (7, 'NFCE', '65'), (8, 'NFE', '55')"
        " on conflict (laycod) do update set laydes = excluded.laydes, laymodelo = excluded.laymodelo;"
        "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 1, 7)");
    EXPECT_THROW(
        {
            try {
                ValidarUFClienteNFCe(1, 1, 50);
            } catch (const ERecusaPVBalcao& e) {
                EXPECT_EQ(e.Campo, QStringLiteral("pvcliparcod"));
                EXPECT_STREQ(e.what(), "UF do cliente diferente da UF da empresa para emissão de NFCe.");
                // The exception is thrown again after its field and text are checked, because
                // EXPECT_THROW has to see it leave the block. If nothing were thrown, the inner
                // checks would be skipped and EXPECT_THROW itself would fail.
                throw;
            }
        },
        ERecusaPVBalcao);
    sql("update par set parmuncod = 901 where parcod = 50");
    EXPECT_NO_THROW(ValidarUFClienteNFCe(1, 1, 50)); // same state
    // The states are made different again, so that only the change to layout 8, model 55, can
    // explain the acceptance.
    sql("update par set parmuncod = 902 where parcod = 50; update eol set eollaycod = 8");
    EXPECT_NO_THROW(ValidarUFClienteNFCe(1, 1, 50)); // an NF-e layout
    // The client is still in the other state here; without a layout row the difference is not
    // looked at.
    sql("delete from eol");
    EXPECT_NO_THROW(ValidarUFClienteNFCe(1, 1, 50)); // no layout for the operation
}

TEST_F(GravacaoPVBalcaoTest, ADraftDeclinedIsExcludedAndFreesItsStock)
{
    // Both orders become drafts of user 2, and order 1 holds 3 reserved units for the discard to
    // release.
    sql("update pv set pvsit = 'DIGITANDO', pvcadusuparcod = 2; update pv set pvcliparcod = null where pvcod = 2;"
        "update pvi set pviqtdeate = 3 where pvipvcod = 1; update est set estqtderes = 3");
    EXPECT_EQ(ProcurarPedidoDigitacao(2, 1), 1) << "a draft without client is never offered";
    // Another user's search returns 0, meaning no draft was found, although order 1 is still
    // waiting.
    EXPECT_EQ(ProcurarPedidoDigitacao(3, 1), 0);
    DescartarPedidoDigitacao(1, 1);
    // Discarding keeps the row and marks it EX, while the reservation goes from 3 back to 0.
    EXPECT_EQ(valor("select pvsta from pv where pvcod = 1"), QStringLiteral("EX"));
    EXPECT_EQ(valor("select estqtderes from est"), QStringLiteral("0.0000"));
    // The excluded order is no longer offered, and order 2 still has no client, so nothing is left
    // to find.
    EXPECT_EQ(ProcurarPedidoDigitacao(2, 1), 0);
}

} // namespace
