// Prospects: the selection's edge cases as a table, the removal (a valid document inactivated, any other removed
// with its visits; a failure named and nothing removed), and a prospect removed while another connection saves an
// order for it: never an order left without its client, whichever locks the client first.
#include "crm/clients/UnAdmProspect.h"
#include "crm/clients/UnFormAdmProspect.h"
#include "sales/rules/UnGravacaoPedido.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include <chrono>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Every test starts from the same four clients, of which only 70 and 71 count as prospects. 70 has
// no document and 71 a valid one, the difference that decides between removal and inactivation.
class FormAdmProspectTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        respostas.AceitarAvisos();
        // 70 and 71 are prospects (71 with a valid CNPJ, 3 animals); 72 of area 1 has a cancelled invoice; 73 is of
        // area 2.
        sql("insert into mun (muncod, mundes, munufsigla) values (900, 'SEDE', 'SP') on conflict do nothing;"
            "insert into area_venda (av_codigo, av_descricao) values (1, 'PROSPECTS'), (2, 'NORTE') on conflict do nothing;"
            "insert into ra (racod, rades) values (1, 'VAREJO') on conflict do nothing;"
            "insert into par (parcod, pardes, parcnpjcpf, parmuncod, parsit, pardcad) values "
            "  (30, 'ANA VENDEDORA', '', 900, 'A', '2020-01-01'), "
            "  (70, 'PROSPECT SEM DOC', '', 900, 'A', '2027-03-01 18:30'), "
            "  (71, 'PROSPECT CNPJ', '11222333000181', 900, 'A', '2027-02-01'), "
            "  (72, 'CLIENTE CANCELADO', '', 900, 'A', '2027-03-01'), (73, 'CLIENTE NORTE', '', 900, 'A', '2027-03-01');"
            "insert into rca (rcaparcod) values (30);"
            "insert into cli (cliparcod, cli_av_codigo, cliracod, clircaparcod, cli_cabecas_gado) values "
            "  (70, 1, 1, 30, null), (71, 1, 1, 30, 3), (72, 1, 1, 30, null), (73, 2, 1, 30, null);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp) values "
            "  (1, 'VENDA', 'S', 'VE', 'G', 'NF') on conflict do nothing;"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta) values "
            "  (1, 1, 72, 1, '1', 1, 'EX');"
            "insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao, "
            "  visitas_cod_vendedor_realizou, visitas_obs) values (70, '2027-03-02', '2027-03-02 10:00', 30, 'PRIMEIRA'), "
            "  (71, '2027-03-02', '2027-03-02 11:00', 30, 'CNPJ');"
            "insert into visita_comentario (vc_visitas_cod, vc_comentario) select visitas_cod, 'OLA' from visitas");
    }
    // Joins the codes the selection returns into one text, so order and content are compared
    // together. With no rows string_agg gives null, which is compared as an empty text.
    QString lista(const TFiltroProspect& f)
    {
        const TTrechoSQL s = SQLProspects(f);
        return linhas(TTrechoSQL(QStringLiteral("select string_agg(cliparcod::text, ',') from (") + s.Texto +
                                     QStringLiteral(") s"),
                                 s.Valores));
    }
};

TEST_F(FormAdmProspectTest, TheSelectionsEdgeCases)
{
    // Starts from a default filter and changes only what the case names, so the cases also fix the
    // defaults: any date, ascending by name and a limit above the two prospects.
    const auto com = [](auto&& ajuste) {
        TFiltroProspect f;
        ajuste(f);
        return f;
    };
    // By name 71 comes first, since CNPJ sorts before SEM DOC. 70 was registered at 18:30 and
    // still falls on its day. With only an upper bound of 2 animals, 70 is listed although its
    // number is null, and 71 with 3 is not. The quoted state is compared as a whole and matches
    // nobody. 72 and 73 appear in no case: a cancelled invoice or another area is enough to keep a
    // client out.
    const struct {
        const char* caso;
        TFiltroProspect filtro;
        const char* esperado;
    } casos[] = {
        {"every prospect, by name", com([](TFiltroProspect&) {}), "71,70"},
        {"code, descending", com([](TFiltroProspect& f) { f.Ordem = 0; f.Decrescente = true; }), "71,70"},
        {"limit 0 lists none", com([](TFiltroProspect& f) { f.Limite = 0; }), ""},
        {"a day of registration, any time of it",
         com([](TFiltroProspect& f) { f.QualquerData = false; f.CadastroDe = f.CadastroAte = QDate(2027, 3, 1); }), "70"},
        {"between with the second value only",
         com([](TFiltroProspect& f) { f.ComparacaoAnimais = 2; f.Animais2 = 2; }), "70"},
        {"at least 3 animals", com([](TFiltroProspect& f) { f.Animais1 = 3; }), "71"},
        {"CNPJ", com([](TFiltroProspect& f) { f.Documento = 2; }), "71"},
        {"the state, bound", com([](TFiltroProspect& f) { f.UF = QStringLiteral("sp' or '1'='1"); }), ""},
        {"orders by purchases go by name", com([](TFiltroProspect& f) { f.Ordem = 3; }), "71,70"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(lista(c.filtro), QString::fromLatin1(c.esperado)) << c.caso;
}

TEST_F(FormAdmProspectTest, MarkedProspectsAreRemovedOrInactivatedAndAFailureIsNamed)
{
    auto* f = abrir<TFormAdmProspect>("formadmprospect");
    f->tbSelecionarClick();
    ASSERT_EQ(f->QueryCli.RecordCount(), 2);
    ASSERT_TRUE(f->QueryCli.Locate(QStringLiteral("cliparcod"), 70));
    // The visit text follows the current record, so it is read right after locating 70 and before
    // moving on to 71.
    EXPECT_TRUE(f->MemoVisita->toPlainText().contains(QStringLiteral("Observação :PRIMEIRA")));
    f->Marcacao->AlternarMarcacao();
    ASSERT_TRUE(f->QueryCli.Locate(QStringLiteral("cliparcod"), 71));
    f->Marcacao->AlternarMarcacao();

    // Meanwhile an order names 70: nothing is removed and the prospect is named.
    sql("insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod) values (5, 1, 'AA', 1, 70)");
    respostas.Limpar();
    // False tells the caller that nothing was done, and the message names the client by code and
    // name with the reason.
    EXPECT_FALSE(f->ToolButton1Click());
    EXPECT_TRUE(respostas.TextosMensagens().value(0).startsWith(QStringLiteral("O cliente 70 - PROSPECT SEM DOC não é "
                                                                               "mais um prospect: um pedido")))
        << respostas.TextosMensagens().value(0).toStdString();
    EXPECT_EQ(linhas("select count(*) from cli where cliparcod in (70, 71)"), QStringLiteral("2"));
    // 71 alone could have been inactivated, but it is still active: all marked clients succeed
    // together or none is changed.
    EXPECT_EQ(linhas("select parsit from par where parcod = 71"), QStringLiteral("A"));
    EXPECT_TRUE(f->QueryCli.Active()) << "the list stays, its marks too";

    sql("delete from pv where pvcod = 5");
    // Runs again without selecting or marking anew, which works only because the failed attempt
    // kept the list and its marks.
    ASSERT_TRUE(f->ToolButton1Click());
    EXPECT_EQ(linhas("select count(*) from cli where cliparcod = 70"), QStringLiteral("0"));
    EXPECT_EQ(linhas("select count(*) from par where parcod = 70"), QStringLiteral("0"));
    EXPECT_EQ(linhas("select count(*) from visitas where visitas_cliparcod = 70"), QStringLiteral("0"));
    // The result reads status, visits of 71, and comments of all visits. Two comments were seeded,
    // so the single one left shows that the comment on 70's visit went together with the visit.
    EXPECT_EQ(linhas("select parsit || ' ' || (select count(*) from visitas where visitas_cliparcod = 71) || ' ' || "
                     "(select count(*) from visita_comentario) from par where parcod = 71"),
              QStringLiteral("I 1 1")) << "a valid CNPJ only inactivated, keeping its visit";
    // After a successful removal the list would still show clients that are gone, so it is closed.
    EXPECT_FALSE(f->QueryCli.Active());
}

TEST_F(FormAdmProspectTest, AnOrderSavedWhileTheProspectIsRemovedNeverLosesItsClient)
{
    // The document is empty, so the removal deletes this client; one with a valid document would
    // only be inactivated and no order could lose it.
    const TProspect prospect{70, QStringLiteral("PROSPECT SEM DOC"), QString()};
    // The removal takes the client first: the order saving meanwhile waits for it and is refused.
    {
        TDatabase outra;
        outra.Open(params());
        char dono = 0;
        // The address of dono identifies who opened the transaction, and Confirmar has to receive
        // the same one. Because the transaction is already open here, the removal inside it does
        // not commit, and its locks last until the confirmation below.
        TControleTransacao::Iniciar(&dono);
        ExcluirProspects(dbkuo(), {prospect});
        QString erro;
        // The order is saved on its own connection and thread, since it has to wait while this
        // thread still holds the client.
        std::thread pedido([&] {
            try {
                // The order's row and the lock share one transaction, so when Bloquear refuses the
                // missing client the inserted row is taken back as well.
                TControleTransacao::Executar(outra, &outra, [&] {
                    ExecutarComando(outra, QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, "
                                                          "pvcliparcod) values (6, 1, 'AA', 1, 70)"));
                    TGravacaoPedido g(6, 1, {QStringLiteral("AA"), QStringLiteral("AA"), true, false}, outra);
                    g.Bloquear();
                });
            } catch (const std::exception& e) {
                // The text is kept and checked only after the join, as an exception cannot pass
                // from one thread to another.
                erro = QString::fromUtf8(e.what());
            }
        });
        // Gives the order time to reach the lock. Should the thread start later than that, the
        // client is already gone and the refusal is the same, so the pause decides only whether
        // the wait itself is exercised.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        TControleTransacao::Confirmar(&dono);
        pedido.join();
        EXPECT_EQ(erro, QStringLiteral("O cliente do pedido não está mais cadastrado."));
    }
    // Looks for any order whose client no longer exists, the state both halves of this test must
    // exclude.
    EXPECT_EQ(linhas("select count(*) from pv where pvcliparcod not in (select cliparcod from cli)"), QStringLiteral("0"));

    // The order takes the client first: the removal waits for it and then sees the order.
    sql("insert into par (parcod, pardes, parmuncod, parsit) values (74, 'OUTRO PROSPECT', 900, 'A');"
        "insert into cli (cliparcod, cli_av_codigo, cliracod) values (74, 1, 1)");
    TDatabase outra;
    outra.Open(params());
    outra.StartTransaction();
    ExecutarComando(outra, QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod) values "
                                          "(7, 1, 'AA', 1, 74)"));
    // Holds the client's row as an order being saved would, with the order itself still
    // uncommitted and so invisible to other connections.
    ExecutarComando(outra, QStringLiteral("select 1 from cli where cliparcod = 74 for update"));
    QString erro;
    std::thread remocao([&] {
        // The removal needs a connection of its own: on the one holding the lock it would not wait
        // at all.
        TDatabase terceira;
        terceira.Open(params());
        try {
            ExcluirProspects(terceira, {TProspect{74, QStringLiteral("OUTRO PROSPECT"), QString()}});
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The commit makes the order visible and frees the client in one step, so the waiting removal
    // must look for orders after it gets the lock. A search made before the wait would miss order
    // 7.
    outra.Commit();
    remocao.join();
    EXPECT_TRUE(erro.contains(QStringLiteral("um pedido"))) << erro.toStdString();
    // The client survives the refused removal, and so order 7 keeps its client.
    EXPECT_EQ(linhas("select count(*) from cli where cliparcod = 74"), QStringLiteral("1"));
}

TEST_F(FormAdmProspectTest, ScreenRenders)
{
    auto* f = abrir<TFormAdmProspect>("formadmprospect");
    f->tbSelecionarClick();
    // The picture is taken with 70 current and marked, so it also shows that prospect's visit
    // text. The expected cell text confirms the list was filled before the image was made.
    ASSERT_TRUE(f->QueryCli.Locate(QStringLiteral("cliparcod"), 70));
    f->Marcacao->AlternarMarcacao();
    FotografarTela(f, TRetrato{"PageControl1", 1, {{"DBGrid1[1,2]", QStringLiteral("PROSPECT SEM DOC")}}});
}

} // namespace
