// Loads by order, the deletion dialog and the order reversal: two workstations assembling loads (one order on two
// loads, two numbers), a load deleted with a reason for each configured status of its orders, the remark's minimum,
// origins the dialog does not know, the counter order's load, the reversal of an order and of a cash movement, and
// the load screen driven by its components.
#include "finance/services/UnServicoEstornoLancamentoMovCaixa.h"
#include "framework/crud/EventosPermissao.h"
#include "sales/admin/UnFormCarPV.h"
#include "sales/admin/UnFormEstPed.h"
#include "sales/admin/UnFormExc.h"
#include "sales/admin/UnServicoCarregamento.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <chrono>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class CarregamentoTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Driver 60, vehicle 1; client 50; orders 20, 21, 22 approved on no load, each one line of product 100;
        // exclusion reasons 1 (orders) and 2 (loads).
        sql("insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values (60, 'JOSE MOTORISTA', 'JOSE', '', 'A'), "
            "  (50, 'MERCADO BOA VISTA LTDA', 'BOA VISTA', '11222333000181', 'A');"
            "insert into mot (motparcod) values (60);"
            "insert into vei (veicod, veides, veiplaca) values (1, 'CAMINHAO', 'ABC1234');"
            "insert into cli (cliparcod) values (50);"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (1, 'VENDA', 'G', 'VE');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod, uvepesobruto) values "
            "  (5002, 100, 'P', 'UN', 1, 1, 2);"
            "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvbloq, pvvltotal, pvvltotalatecar) values "
            "  (20, 1, 'AA', 1, 50, 'N', 100, 100), (21, 1, 'AA', 1, 50, 'N', 50, 50), (22, 1, 'AA', 1, 50, 'N', 10, 10);"
            "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvessegcod, pviqtde, pviqtdeatecar) values "
            "  (20, 1, 100, 1, 1, 5, 5), (21, 1, 100, 1, 1, 2, 2), (22, 1, 100, 1, 1, 1, 1);"
            "insert into tme (tmecod, tmedes, tmettme) values (1, 'DESISTENCIA', 'P'), (2, 'CARGA ERRADA', 'C'), "
            "  (3, 'LANCAMENTO ERRADO', 'L')");
    }
    static TNovaCarga carga() { return {1, 1, 60, 0, QStringLiteral("Carregamento por Pedido")}; }
    // Two workstations assemble at once: the first holds its transaction open while the second starts. The second's
    // refusal, if any.
    QString duasEstacoes(const QList<int>& primeira, const QList<int>& segunda)
    {
        TDatabase a, b;
        a.Open(params());
        b.Open(params());
        a.StartTransaction();
        MontarCarga(carga(), primeira, a);
        QString erro;
        std::thread outra([&] {
            try {
                MontarCarga(carga(), segunda, b);
            } catch (const std::exception& e) {
                erro = QString::fromUtf8(e.what());
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        a.Commit();
        outra.join();
        return erro;
    }
    // The deletion dialog of an origin over a data source, confirmed with a reason and a remark; the messages.
    QStringList excluir(const QString& origem, TDataSource& fonte, const QString& motivo, const QString& texto)
    {
        TFormExc dialogo;
        dialogo.Origem = origem;
        dialogo.DsOrigem = &fonte;
        MostrarAtiva(&dialogo);
        dialogo.EditMot->setText(motivo);
        dialogo.Memo1->setPlainText(texto);
        respostas.AceitarAvisos();
        Achar<QToolButton>(&dialogo, "ToolButton5")->click();
        return respostas.TextosMensagens();
    }

    ScriptedAnswers respostas;
};

TEST_F(CarregamentoTest, TwoWorkstationsNeverPutOneOrderOnTwoLoads)
{
    // Sharing order 21: the second assembly changes nothing and names it.
    EXPECT_EQ(duasEstacoes({20, 21}, {21, 22}), QStringLiteral("Os pedidos 21 não estão mais disponíveis para carregamento."));
    EXPECT_EQ(linhas("select carnum, carsta from car order by carnum"), QStringLiteral("1,MT"));
    EXPECT_EQ(linhas("select pvcod, pvsta, coalesce(pvcarcod, 0) > 0 from pv order by pvcod"),
              QStringLiteral("20,MT,t;21,MT,t;22,AA,f"));
    // Disjoint orders at once: two loads with different numbers.
    sql("update pv set pvsta = 'AA', pvcarcod = null; delete from car; delete from cars;"
        "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvbloq) values (23, 1, 'AA', 1, 50, 'N');"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvessegcod, pviqtde, pviqtdeatecar) values "
        "  (23, 1, 100, 1, 1, 1, 1)");
    EXPECT_TRUE(duasEstacoes({20, 21}, {22, 23}).isEmpty());
    EXPECT_EQ(linhas("select carnum, count(pvcod) from car join pv on pvcarcod = carcod group by carnum order by carnum"),
              QStringLiteral("1,2;2,2"));
}

// A workstation killed while an order was typed leaves it in typing: a new one at its header "AA" with nothing
// loaded, an alteration of a saved one with the lines its earlier save served (a line set apart, another added and
// not served). Neither is a finished order: the load screen offers neither and an assembly naming one is refused.
TEST_F(CarregamentoTest, AnOrderLeftInTypingIsNeitherOfferedNorLoaded)
{
    sql("insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvopnfcod, pvcliparcod, pvbloq, pvvltotal) values "
        "  (24, 1, 'AA', 'DIGITANDO', 1, 50, 'N', 0), (25, 1, 'AA', 'DIGITANDO', 1, 50, 'N', 30);"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvessegcod, pviqtde, pviqtdeate, "
        "  pviqtdeatecar) values (24, 1, 100, 1, 1, 3, 0, 0), (25, 1, 100, 1, 1, 3, 3, 3), (25, 1, 100, 3, 1, 2, 0, 0)");
    QPointer<TFormCarPV> f = new TFormCarPV;
    MostrarAtiva(f);
    Achar<QToolButton>(f, "tbNovo")->click();
    EXPECT_EQ(f->QueryPV.RecordCount(), 3);
    EXPECT_FALSE(f->QueryPV.Locate(QStringLiteral("pvcod"), 24));
    EXPECT_FALSE(f->QueryPV.Locate(QStringLiteral("pvcod"), 25));
    delete f.data();
    for (int emDigitacao : {24, 25}) {
        EXPECT_THROW(
            {
                try {
                    MontarCarga(carga(), {20, emDigitacao});
                } catch (const ECarregamento& e) {
                    EXPECT_EQ(QString::fromUtf8(e.what()),
                              QStringLiteral("Os pedidos %1 não estão mais disponíveis para carregamento.").arg(emDigitacao));
                    throw;
                }
            },
            ECarregamento);
    }
    EXPECT_EQ(linhas("select count(*) from car"), QStringLiteral("0"));
    // Saved (its typing over), the alteration's order is loaded.
    sql("update pv set pvsit = 'APROVADO' where pvcod = 25");
    EXPECT_EQ(MontarCarga(carga(), {25}).Pedidos, 1);
}

// A load deleted with a reason: "EX" with the reason; its orders back to the configured status, the old load kept
// in pvcarcodorig; an order returned to "FT" unlinks its invoices. A remark of 14 characters is refused, 15 pass.
TEST_F(CarregamentoTest, LoadDeletionReturnsTheOrdersToTheConfiguredStatus)
{
    struct Caso {
        const char* conf;
        const char* bloqueio;
        const char* status;
    };
    for (const Caso& c : {Caso{"A", "N", "AA"}, Caso{"M", "N", "MP"}, Caso{"F", "N", "FT"}, Caso{"", "S", "AB"},
                          Caso{"", "N", "AA"}}) {
        SCOPED_TRACE(c.status);
        db().exec(QStringLiteral("update pv set pvsta = 'AA', pvcarcod = null, pvcarcodorig = null; delete from nf;"
                                 "update conf set confcarregpvsta = nullif('%1',''), conf_usa_bloq_pv = '%2'")
                      .arg(QLatin1String(c.conf), QLatin1String(c.bloqueio))
                      .toUtf8()
                      .constData());
        const TCargaMontada m = MontarCarga(carga(), {20, 21});
        db().exec(QStringLiteral("insert into nf (nfcod, nfpvcod, nfcarcod) values (1, 20, %1)").arg(m.Carga).toUtf8().constData());
        TDMCarregamento dm;
        dm.QCar.Open(QVariantList{m.Carga, 1});
        QStringList mensagens = excluir(QStringLiteral("FORMCARPV"), dm.DsCar, QStringLiteral("2"),
                                        QStringLiteral("CARGA TROCADA."));
        EXPECT_EQ(mensagens.last(), QStringLiteral("Informe a observação da exclusão com no mínimo 15 caracteres."));
        EXPECT_EQ(valor(QStringLiteral("select carsta from car where carcod = %1").arg(m.Carga)), QStringLiteral("MT"));
        mensagens = excluir(QStringLiteral("formcarpv"), dm.DsCar, QStringLiteral("2"), QStringLiteral("CARGA TROCADA!!"));
        EXPECT_EQ(mensagens.last(), QStringLiteral("Exclusão efetuada."));
        EXPECT_EQ(valor(QStringLiteral("select carsta || '/' || cartmecod || '/' || caracao from car where carcod = %1")
                            .arg(m.Carga)),
                  QStringLiteral("EX/2/EXCLUSÃO"));
        EXPECT_EQ(linhas(QStringLiteral("select pvsta, pvcarcod is null, pvcarcodorig = %1 from pv where pvcod in (20,21) "
                                        "order by pvcod")
                             .arg(m.Carga)),
                  QStringLiteral("%1,t,t;%1,t,t").arg(QLatin1String(c.status)));
        EXPECT_EQ(valor("select nfcarcod is null from nf"),
                  QLatin1String(c.status) == QLatin1String("FT") ? QStringLiteral("t") : QStringLiteral("f"));
    }
    // A load the invoicing took is refused and stays as it was.
    const TCargaMontada m = MontarCarga(carga(), {22});
    sql("update car set carsta = 'FT'");
    EXPECT_THROW(TServicoCarregamento(m.Carga, 1).Excluir(2), ECarregamento);
    EXPECT_EQ(valor(QStringLiteral("select carsta from car where carcod = %1").arg(m.Carga)), QStringLiteral("FT"));
}

// A reason of another kind, an origin the dialog does not know: refused, nothing changes. A counter order alone on
// its load takes the load with it; the reservation it held is freed in the same transaction.
TEST_F(CarregamentoTest, OrderDeletionByOriginAndItsCounterLoad)
{
    sql("insert into est (estempparcod, estprocod, estqtde, estqtderes) values (1, 100, 10, 6);"
        "update pvi set pviqtdeate = pviqtdeatecar, pviuvemult = 1");
    const TCargaMontada m = MontarCarga(carga(), {22});
    TQuery pv("select pvcod, pvempparcod from pv where pvcod = :0");
    TDataSource fonte(&pv);
    pv.Open(22);
    EXPECT_EQ(excluir(QStringLiteral("formpvbalcao"), fonte, QStringLiteral("2"), QStringLiteral("CLIENTE DESISTIU DA COMPRA")).last(),
              QStringLiteral("Código \"Motivo\" inexistente!"))
        << "a load's reason is no order's";
    EXPECT_EQ(excluir(QStringLiteral("formxyz"), fonte, QStringLiteral("1"), QStringLiteral("CLIENTE DESISTIU DA COMPRA")).last(),
              QStringLiteral("Exclusão não disponível para esta tela."));
    EXPECT_EQ(valor("select pvsta from pv where pvcod = 22"), QStringLiteral("MT"));
    EXPECT_EQ(excluir(QStringLiteral("formpvbalcao"), fonte, QStringLiteral("1"), QStringLiteral("CLIENTE DESISTIU DA COMPRA")).last(),
              QStringLiteral("Exclusão efetuada."));
    EXPECT_EQ(valor(QStringLiteral("select (select pvsta || '/' || pvtmecod from pv where pvcod = 22) || ' ' || carsta || "
                                   "' ' || (select estqtderes from est) from car where carcod = %1")
                        .arg(m.Carga)),
              QStringLiteral("EX/1 EX 5.0000"));
}

// The reversal: the order back to "AP", its history keeping "AP", "NC" and "FT" only, the stock it held freed; an
// order invoiced meanwhile, or of another company, is refused and nothing changes.
TEST_F(CarregamentoTest, OrderReversal)
{
    sql("insert into est (estempparcod, estprocod, estqtde, estqtderes) values (1, 100, 10, 5);"
        "update pvi set pviqtdeate = 5, pviuvemult = 1 where pvipvcod = 20;"
        "insert into pvs (pvspvempparcod, pvspvcod, pvspvsta) values (1, 20, 'AP'), (1, 20, 'AA'), (1, 20, 'MT'),"
        "  (1, 21, 'FT');"
        "insert into emp (empparcod) select 2 where not exists (select 1 from emp where empparcod = 2);"
        "insert into pv (pvcod, pvempparcod, pvsta, pvcliparcod) values (30, 2, 'AA', 50)");
    QString motivo;
    EXPECT_TRUE(TFormEstPed::EstornarPedido(20, motivo));
    EXPECT_EQ(valor("select pvsta || ' ' || (select string_agg(pvspvsta, ',') from pvs where pvspvcod = 20) || ' ' || "
                    "(select estqtderes from est) from pv where pvcod = 20"),
              QStringLiteral("AP AP 0.0000"));
    EXPECT_FALSE(TFormEstPed::EstornarPedido(21, motivo));
    EXPECT_EQ(motivo, QStringLiteral("Este pedido já foi faturado e não pode ser estornado."));
    EXPECT_FALSE(TFormEstPed::EstornarPedido(30, motivo)) << "another company's order";
    EXPECT_EQ(valor("select string_agg(pvcod || ':' || pvsta, ',' order by pvcod) from pv where pvcod in (21, 30)"),
              QStringLiteral("21:AA,30:AA"));
}

// A cash movement reversed with its reason, a transfer's other movement with it; a closed day refused.
TEST_F(CarregamentoTest, CashMovementReversal)
{
    sql("insert into cx (cxcod, cxdes) values (1, 'CAIXA 1'), (2, 'CAIXA 2');"
        "insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvcxcod, cxmvdlanc, cxmvv, cxmvsta, "
        "  cxmvcxmvcodtransf) values "
        "  (1, 1, (select tcxmvcod from tcxmv where tcxmvsigla = 'TR'), 1, now(), 10, 'B', 2),"
        "  (1, 2, (select tcxmvcod from tcxmv where tcxmvsigla = 'TR'), 2, now(), 10, 'B', 1),"
        "  (1, 3, (select tcxmvcod from tcxmv where tcxmvsigla = 'EF'), 1, now() - interval '5 days', 10, 'B', null);"
        "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (1, 1, now() - interval '2 days')");
    TServicoEstornoLancamentoMovCaixa().Estornar(1, 1, QStringLiteral("LANCADO EM DOBRO"), 3);
    EXPECT_EQ(linhas("select cxmvcod, cxmvsta, cxmvtmecod, (select cxmvsobs from cxmvs where cxmvscxmvcod = cxmvcod and "
                     "cxmvscxmvsta = 'X') from cxmv where cxmvcod in (1, 2) order by cxmvcod"),
              QStringLiteral("1,X,3,LANCADO EM DOBRO;2,X,3,LANCADO EM DOBRO Estornado automaticamente pelo estorno do "
                             "movimento: 1"));
    try {
        TServicoEstornoLancamentoMovCaixa().Estornar(1, 3, QStringLiteral("LANCADO EM DOBRO"), 3);
        ADD_FAILURE() << "a closed day was reversed";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Exclusão Rejeitada. Caixa fechado."));
    }
    EXPECT_EQ(valor("select cxmvsta from cxmv where cxmvcod = 3"), QStringLiteral("B"));
}

// The load screen: "Novo" lists the free approved orders, a space marks one and adds its totals, "Gravar" assembles
// the load; the picture for the documentation.
TEST_F(CarregamentoTest, LoadScreenAssemblesTheMarkedOrders)
{
    sql("update pv set pvbloq = 'S' where pvcod = 22");
    DefinirMenuAtual(QStringLiteral("vencarpv"));
    QPointer<TFormCarPV> f = new TFormCarPV;
    f->resize(1100, 700);
    MostrarAtiva(f);
    Achar<QToolButton>(f, "tbNovo")->click();
    EXPECT_EQ(f->QueryPV.RecordCount(), 2) << "the blocked order is listed apart";
    EXPECT_EQ(f->QueryPVBloq.RecordCount(), 1);
    f->DM.QCar[u"carveicod"].SetAsInteger(1);
    f->DM.QCar[u"carmotparcod"].SetAsInteger(60);
    ASSERT_TRUE(f->QueryPV.Locate(QStringLiteral("pvcod"), 21));
    f->DBGridNF->setFocus();
    QTest::keyClick(f->DBGridNF, Qt::Key_Space);
    EXPECT_EQ(Achar(f, "EditQtde")->text(), QStringLiteral("1"));
    EXPECT_EQ(Achar(f, "EditPeso")->text(), QStringLiteral("4,00"));
    FotografarTela(f, {.Textos = {{"DBGridBloq[0,0]", "1-VE"}, {"DBGridNF[0,0]", "X"}, {"DBEditMot", "60"}, {"DBEditObs", "Carregamento por Pedido"}, {"Label_DBEditConf", "Conferente"}}});
    respostas.Responder(mrYes);
    respostas.AceitarAvisos();
    Achar<QToolButton>(f, "tbGravar")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Número de pedidos montados: 1"));
    EXPECT_EQ(linhas("select pvcod, pvsta from pv where pvcarcod is not null"), QStringLiteral("21,MT"));
    EXPECT_EQ(valor("select carnum || ' ' || carsta || ' ' || carobs from car"), QStringLiteral("1 MT Carregamento por Pedido"));
    delete f.data();
}

} // namespace
