// The desk's order print and deletion: no order prints nothing, an order hands the report its parameters; a
// deletion under another user's mark names the user and deletes nothing; a deletion through the dialog leaves the
// page empty and gives the reservation back.
#include "tests/serviceorders/MesaApoioTest.h"

#include "reports/UnDMImpressao.h"
#include "sales/admin/UnFormExc.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Adds one saved order to the desk's data. The tests drive the screen's buttons, then compare the
// messages, the report's parameters and the database rows.
class PedidoApoioExclusaoTest : public MesaApoioTest {
protected:
    void SetUp() override
    {
        // Has to run first: order 900 points at the client, seller, plan, collection type and
        // product inserted there, and the update below needs the stock row to exist.
        MesaApoioTest::SetUp();
        // Order 900 of client 50 holds 4 boxes of ARROZ (48 units reserved).
        sql("insert into pv (pvcod, pvempparcod, pvsta, pvcliparcod, pvparcod, pvopnfcod, pvppcod, pvtccod, pvca, "
            "  pvdlanc, pvdprog, pvobs, pvobspv, pvobsmap, pvdadoscob) values (900, 1, 'AA', 50, 60, 213, 1, 1, "
            "  'CC', now(), current_date, 'OBS NF', 'COMENTARIO', 'MAPA', 'COBRANCA');"
            "insert into pvi (pvipvempparcod, pvipvcod, pviseq, pviprocod, pviuvessegcod, pviuvemult, pviqtde, "
            "  pviqtdeate, pvivv) values (1, 900, 1, 100, 3, 12, 4, 4, 100);"
            "update est set estqtderes = 48 where estprocod = 100;"
            "insert into tme (tmecod, tmedes, tmettme) values (1, 'DESISTENCIA', 'P') on conflict do nothing");
        // An empty viewer keeps the print from opening a window; the tests read the run from
        // UltimaExecucao instead.
        DMImpressao().Visualizador = [](const QString&) {};
    }
    TFrmApoio* mesaComPedido()
    {
        TFrmApoio* f = abrir<TFrmApoio>("frmapoio");
        // Puts the order on the page without the search dialog. The values are positional: order
        // 900, then company 1.
        f->QueryPV.Close();
        f->QueryPV.Open(QVariantList{900, 1});
        return f;
    }
};

TEST_F(PedidoApoioExclusaoTest, ThePrintGivesTheReportTheOrdersParameters)
{
    respostas.AceitarAvisos();
    TFrmApoio* f = abrir<TFrmApoio>("frmapoio");
    // Kept for comparison because an earlier run may already have left a project name here, so
    // expecting an empty one could fail.
    const QString antes = DMImpressao().UltimaExecucao().Projeto;
    f->tbPedido->click();
    EXPECT_EQ(respostas.TextosMensagens().last(), QStringLiteral("Nestas condições não há o que ser impresso."));
    EXPECT_EQ(DMImpressao().UltimaExecucao().Projeto, antes);
    EXPECT_TRUE(f->tbPedido->isEnabled());

    f = mesaComPedido();
    f->tbPedido->click();
    const auto& r = DMImpressao().UltimaExecucao();
    EXPECT_TRUE(r.ArquivoProjeto.endsWith(QStringLiteral("RAV/Pedido.RAV"))) << r.ArquivoProjeto.toStdString();
    const QStringList cabecalho = CabecalhoVorizira();
    EXPECT_EQ(r.Parametro("Quelmar1"), cabecalho.value(0));
    EXPECT_EQ(r.Parametro("Quelmar2"), cabecalho.value(1));
    EXPECT_TRUE(r.Parametro("Quelmar2").startsWith(QStringLiteral("CNPJ:")));
    EXPECT_EQ(r.Parametro("ObsPed"), QStringLiteral("OBS NF"));
    EXPECT_EQ(r.Parametro("ObsPedCom"), QStringLiteral("COMENTARIO"));
    EXPECT_EQ(r.Parametro("ObsPedMap"), QStringLiteral("MAPA"));
    EXPECT_EQ(r.Parametro("ObsCob"), QStringLiteral("COBRANCA"));
    EXPECT_TRUE(r.Parametro("Operacao").startsWith(QStringLiteral("213-")));
    // The order is dated by the clock, so only the " de " of a date in words is compared, not a
    // fixed text.
    EXPECT_TRUE(r.Parametro("Data").contains(QStringLiteral(" de "))) << r.Parametro("Data").toStdString();
    EXPECT_TRUE(f->tbPedido->isEnabled());
}

TEST_F(PedidoApoioExclusaoTest, DeletionUnderAnotherUsersMarkAndThroughTheDialog)
{
    respostas.AceitarAvisos();
    // User 60 is the seller registered as 'RCA', the name the refusal must end with.
    sql("update pv set pvusuparcodalterando = 60 where pvcod = 900");
    TFrmApoio* f = mesaComPedido();
    f->tbExcluirClick();
    EXPECT_EQ(respostas.TextosMensagens().last(),
              QStringLiteral("Exclusão Rejeitada. Pedido está sendo manipulado pelo usuário :RCA!"));
    // A refusal changes neither the status nor the reservation of 4 boxes x 12 = 48 units.
    EXPECT_EQ(linhas("select pvsta, (select estqtderes::int from est where estprocod = 100) from pv where pvcod = 900"),
              "AA,48");

    sql("update pv set pvusuparcodalterando = 0 where pvcod = 900");
    // Queued before the click, since the dialog is answered while tbExcluirClick is still running.
    // Reason 1 is the 'DESISTENCIA' row from SetUp.
    respostas.ResponderDialogo([](QWidget& w) {
        auto& exc = static_cast<TFormExc&>(w);
        exc.EditMot->setText(QStringLiteral("1"));
        exc.Memo1->setPlainText(QStringLiteral("CLIENTE DESISTIU DA COMPRA"));
        exc.ToolButton5Click();
        return exc.ModalResult();
    });
    f->tbExcluirClick();
    // The order's row remains, marked EX with reason 1, and the reservation goes from 48 to 48 - 4
    // x 12 = 0.
    EXPECT_EQ(linhas("select pvsta, pvtmecod, (select estqtderes::int from est where estprocod = 100) from pv where "
                     "pvcod = 900"),
              "EX,1,0")
        << respostas.TextosMensagens().join('|').toStdString();
    EXPECT_TRUE(f->QueryPV.IsEmpty());
    EXPECT_FALSE(f->tbExcluir->isEnabled());
}

} // namespace
