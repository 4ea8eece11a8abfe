// Separation by order: nothing for a company that does not separate by order; an order programmed for tomorrow not
// offered; a cut item asked first; an order invoiced meanwhile neither mapped nor sent back, and named; the print
// manager's parameter.
#include "tests/registers/RegistrosTest.h"

#include "framework/widgets/EventosMensagem.h"
#include "logistics/loads/UnFormInfoPedidoCorte.h"
#include "logistics/loads/UnFormMapPed.h"
#include "sales/admin/UnServicoSeparacaoPedido.h"

#include <QCheckBox>
#include <QTabWidget>

namespace tavoren::test {
namespace {

class SeparacaoPedidoTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        // Client 50; orders 20 and 22 approved today, 21 programmed for tomorrow; 22 has a cut item.
        sql("insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values (50, 'MERCADO BOA VISTA LTDA', "
            "  'BOA VISTA', '11222333000181', 'A');"
            "insert into cli (cliparcod) values (50);"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (1, 'VENDA', 'G', 'VE');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod) values (5002, 100, 'P', 'UN', 1, 1);"
            "insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvopnfcod, pvcliparcod, pvbloq, pvvltotalate, pvcadhorario, "
            "  pvdtprog) values (20, 1, 'AA', 'APROVADO', 1, 50, 'N', 100, now(), now()), (21, 1, 'AA', 'APROVADO', 1, "
            "  50, 'N', 50, now(), now() + interval '1 day'), (22, 1, 'AA', 'APROVADO', 1, 50, 'N', 10, now(), now());"
            "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviuvessegcod, pviqtde, pviqtdeate) "
            "  values (20, 1, 100, 5002, 1, 1, 5, 5), (21, 1, 100, 5002, 1, 1, 2, 2), (22, 1, 100, 5002, 1, 1, 2, 1);"
            "update conf set confmappv = 'S' where confempparcod = 1");
        // The factory queues its own mrOk when it is called, so that answer lines up behind the
        // dialog answers a test queued beforehand. It captures this, which ties it to the life of
        // the fixture.
        DefinirFabricaGerenciadorImpressao([this](const QString& o, const QString& p) {
            impressos << o + ' ' + p;
            respostas.ResponderDialogo(mrOk);
            return std::make_unique<QWidget>();
        });
    }
    void TearDown() override
    {
        // The factory holds a pointer to this fixture, and gtest builds a new fixture for each
        // test, so it must be gone before this object is destroyed.
        DefinirFabricaGerenciadorImpressao(nullptr);
        RegistrosTest::TearDown();
    }
    static QList<int> listados(TQuery& q)
    {
        // Reads by record index, leaving the cursor where it is. A closed query gives the same
        // empty list as an open one without rows.
        QList<int> r;
        if (q.Active())
            for (int i = 0; i < q.RecordCount(); ++i)
                r << q.RecordValue(i, q[u"pvcod"].Index()).toInt();
        return r;
    }
    static void marcar(TQuery& q, const QList<int>& pedidos)
    {
        // An ASSERT here returns from this helper only, so the calling test goes on after a
        // missing order. Post comes before the next Locate, so that the mark is settled before the
        // cursor moves.
        for (int p : pedidos) {
            ASSERT_TRUE(q.Locate(QStringLiteral("pvcod"), p)) << p;
            q.Edit();
            q[u"check"].SetAsString(QStringLiteral("X"));
            q.Post();
        }
    }
    QStringList impressos;
};

TEST_F(SeparacaoPedidoTest, MapsAndSendsBackOnlyOrdersStillInTheStatusTheyLeave)
{
    auto* f = abrir<TFormMapPed>("formmapped");
    // Order 20 has 5 of 5 attended and order 22 has 1 of 2, which makes 22 the one with a cut
    // item.
    EXPECT_EQ(listados(f->QueryPV), (QList<int>{20, 22})) << "21 is programmed for tomorrow";
    marcar(f->QueryPV, {20, 22});
    // Order 22 invoiced by another workstation while the list was shown; the cut item of 22 is asked first.
    sql("update pv set pvsta = 'FT' where pvcod = 22");
    // Answers are queued before the click, because the handler runs its questions inside clicar
    // and returns only when they are done.
    respostas.Responder(mrYes);
    // The cast holds only while the cut item form is the first dialog to open; the print manager's
    // answer is queued later, by the factory.
    respostas.ResponderDialogo([](QWidget& j) {
        static_cast<TFormInfoPedidoCorte&>(j).bbSimClick();
        return 1;
    });
    respostas.AceitarAvisos();
    clicar(f, "tbImprMapa");
    EXPECT_EQ(respostas.Dialogos().size(), 2) << "the cut items asked, then the print manager";
    EXPECT_EQ(respostas.TextosMensagens(),
              (QStringList{QStringLiteral("Tem certeza que deseja emitir o mapa de separação do(s) pedido(s) "
                                          "selecionado(s)?"),
                           QStringLiteral("O pedido 22 não está mais disponível e não foi mapeado."),
                           QStringLiteral("Número de pedidos mapeados: 1")}));
    // Order 22 was marked too but has dropped out of the parameter: 0, then 20 alone.
    EXPECT_EQ(impressos, QStringList{QStringLiteral("MAPA_SEP_PED P_PVCOD=0,20")});
    EXPECT_EQ(linhas("select pvcod, pvsta from pv order by pvcod"), QStringLiteral("20,MP;21,AA;22,FT"));

    // Mapped page: 20 and 23 (invoiced meanwhile) sent back; 20 returns approved, 23 stays as it is.
    sql("insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvopnfcod, pvcliparcod, pvbloq, pvvltotalate, pvcadhorario) "
        "values (23, 1, 'MP', 'APROVADO', 1, 50, 'N', 5, now() - interval '3 days')");
    // Order 23 was registered three days ago, so the period is lifted before the page changes. No
    // select click follows: the mapped list has to be loaded by the time it is read.
    f->CheckQualquerData->setChecked(true);
    f->PageControl->setCurrentIndex(1);
    EXPECT_EQ(listados(f->QueryPVMap), (QList<int>{20, 23}));
    marcar(f->QueryPVMap, {20, 23});
    // The status changes after the marking, so the list on screen still shows 23 as mapped and
    // only a check made while sending back can notice.
    sql("update pv set pvsta = 'FT' where pvcod = 23");
    respostas.Limpar();
    respostas.Responder(mrYes);
    respostas.AceitarAvisos();
    clicar(f, "tbDevolver");
    EXPECT_EQ(respostas.TextosMensagens().last(), QStringLiteral("O pedido 23 não está mais disponível e não foi devolvido."));
    // The same run returns 20 from MP to AA and leaves 23 at FT, so one unavailable order does not
    // hold back the other.
    EXPECT_EQ(linhas("select pvcod, pvsta from pv where pvcod in (20, 23) order by pvcod"), QStringLiteral("20,AA;23,FT"));
    f->PageControl->setCurrentIndex(0);
    FotografarTela(f, {.Abas = "PageControl", .Aba = 0, .Textos = {{"DBGridPV[0,2]", "20"}, {"tbDevolver", "&Devolver"}}, .Arquivo = "separacao-pedido.png"});
}

TEST_F(SeparacaoPedidoTest, ACompanyThatDoesNotSeparateByOrderSeesNothing)
{
    // SetUp leaves confmappv at 'S'; it is switched off before the form opens, with the same
    // orders still in the table.
    sql("update conf set confmappv = 'N' where confempparcod = 1");
    auto* f = abrir<TFormMapPed>("formmapped");
    // Both pages are tried with an explicit selection, so an empty list cannot come merely from
    // nothing having been asked.
    for (int pagina : {0, 1}) {
        f->PageControl->setCurrentIndex(pagina);
        clicar(f, "tbSelecionar");
        EXPECT_EQ(listados(pagina ? f->QueryPVMap : f->QueryPV), QList<int>()) << pagina;
        EXPECT_FALSE(f->tbImprMapa->isEnabled());
    }
    // The 0 leads a list of two orders just as it led the single 20 in the other test, with the
    // numbers kept in the order given.
    EXPECT_EQ(ParametroMapaPedidos({1234, 1240}), QStringLiteral("P_PVCOD=0,1234,1240"));
}

} // namespace
} // namespace tavoren::test
