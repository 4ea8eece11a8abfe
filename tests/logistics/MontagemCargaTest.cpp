// The load assembly by orders: the service under two workstations (one order shared by two loads), the settings
// "A", "M" and "F" as one table, an alteration of a load mapped meanwhile; the order tree (groups, marking around an
// unavailable order, a client split over two localities); the screen driven by its components ("Novo" with its
// filters, the capacity questions as a table, drivers refused, a save that finds an order taken meanwhile).
#include "tests/registers/RegistrosTest.h"

#include "logistics/loads/UnArvoreCarga.h"
#include "logistics/loads/UnFormCar.h"
#include "sales/admin/UnServicoMontagemCarga.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include <chrono>
#include <thread>

namespace tavoren::test {
namespace {

class MontagemCargaTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        // Route 1 with localities 10 and 11; clients 50 (locality 10) and 51 (locality 11); driver 60 with a valid
        // licence, 61 without one; vehicle 1 of 1000 kg and 10 units; orders 20, 21 (client 50) and 22 (client 51)
        // approved on no load, one line of product 100 each at 2 kg and 1 unit a piece.
        sql("insert into rota (rotacod, rotades) values (1, 'SUL');"
            "insert into loc (loccod, locdes, locrotacod, locseq) values (10, 'CENTRO', 1, 1), (11, 'PORTO', 1, 2);"
            "insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values (60, 'JOSE MOTORISTA', 'JOSE', '', 'A'),"
            "  (61, 'PEDRO MOTORISTA', 'PEDRO', '', 'A'), (50, 'MERCADO BOA VISTA LTDA', 'BOA VISTA', '11222333000181', 'A'),"
            "  (51, 'MERCADO PORTO LTDA', 'PORTO', '11222333000262', 'A');"
            "insert into mot (motparcod, motcnhvalidade) values (60, now() + interval '1 year'), (61, null);"
            "insert into vei (veicod, veides, veiplaca, vei_capacidade, vei_volume) values (1, 'CAMINHAO', 'ABC1234', "
            "  1000, 10);"
            "insert into cli (cliparcod, cliloccod) values (50, 10), (51, 11);"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (1, 'VENDA', 'G', 'VE');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod, uvepesobruto, uvevolume) values "
            "  (5002, 100, 'P', 'UN', 1, 1, 2, 1);"
            "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvbloq, pvvltotal, pvvltotalate, "
            "  pvvltotalatecar) values (20, 1, 'AA', 1, 50, 'N', 100, 100, 0), (21, 1, 'AA', 1, 50, 'N', 50, 50, 0), "
            "  (22, 1, 'AA', 1, 51, 'N', 10, 10, 0);"
            "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvessegcod, pviqtde, pviqtdeate, "
            "  pviqtdeatecar, pvivlven) values (20, 1, 100, 1, 1, 5, 5, 5, 20), (21, 1, 100, 1, 1, 2, 2, 2, 25), "
            "  (22, 1, 100, 1, 1, 1, 1, 1, 10);"
            "update conf set confcarregpvsta = 'A', confbloqmotefetpend = 0 where confempparcod = 1");
    }
    static TMontagemCarga montagem(const QList<int>& pedidos, int carga = 0)
    {
        TMontagemCarga m;
        m.Carga = carga;
        m.Empresa = 1;
        m.Veiculo = 1;
        m.Motorista = 60;
        m.Pedidos = pedidos;
        return m;
    }
    // "Novo" with the filter window answered as given, on an open screen.
    void novo(TFormCar* f, const QString& empresa = QString())
    {
        respostas.ResponderDialogo([empresa](QWidget& j) {
            auto& filtro = static_cast<TFormCarNovo&>(j);
            filtro.EditEmpCod->setText(empresa);
            filtro.bbSelecionarClick();
            return 1;
        });
        clicar(f, "tbNovo");
    }
    // The node of an order, or of a client / locality / route, selected and toggled as by the Space key.
    static void alternar(TFormCar* f, int no)
    {
        for (QTreeWidgetItemIterator it(f->TreeView); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == no)
                f->TreeView->setCurrentItem(*it);
        f->AlternarNo();
    }
    static int noCliente(const TArvoreCarga& a, int cliente)
    {
        for (int i = 0; i < a.Nos().size(); ++i)
            if (a.Nos()[i].Nivel == 2 && a.Nos()[i].Codigo == cliente)
                return i;
        return -1;
    }
};

TEST_F(MontagemCargaTest, TwoWorkstationsSharingAnOrderPutItOnOneLoadOnly)
{
    TDatabase a, b;
    a.Open(params());
    b.Open(params());
    // Released together for several rounds: whichever wins, the other writes nothing and names order 21.
    for (int rodada = 0; rodada < 10; ++rodada) {
        QString erros[2];
        std::thread t1([&] {
            try {
                GravarMontagemCarga(montagem({20, 21}), a);
            } catch (const std::exception& e) {
                erros[0] = QString::fromUtf8(e.what());
            }
        });
        std::thread t2([&] {
            try {
                GravarMontagemCarga(montagem({21, 22}), b);
            } catch (const std::exception& e) {
                erros[1] = QString::fromUtf8(e.what());
            }
        });
        t1.join();
        t2.join();
        EXPECT_EQ(erros[0].isEmpty() + erros[1].isEmpty(), 1) << rodada;
        EXPECT_EQ(erros[0] + erros[1], EPedidosIndisponiveis::Mensagem({21}));
        EXPECT_EQ(linhas("select count(*), count(distinct carnum) from car"), QStringLiteral("1,1"));
        EXPECT_EQ(linhas("select count(*) from pv where pvcarcod > 0 group by pvcarcod"), QStringLiteral("2"));
        sql("update pv set pvsta = 'AA', pvcarcod = null; delete from cars; delete from car");
    }
}

TEST_F(MontagemCargaTest, TheCompanySettingDecidesWhichOrdersGoAndHowTheyLand)
{
    sql("insert into nf (nfcod, nfempparcod, nfnum, nfserie, nfpvcod, nfsta) values (900, 1, 77, '1', 20, 'N')");
    const struct {
        const char* config;
        const char* status;   // of order 20 before
        const char* carga;    // the load's status after
        const char* pedido;   // order 20's status and whether it is on the load
        const char* nota;     // invoice 900's load, driver, vehicle
    } casos[] = {
        {"A", "AA", "MT", "MT,t", "f,,"},
        {"M", "MP", "MT", "MT,t", "f,,"},
        {"F", "FT", "FT", "FT,t", "t,60,1"},
        {"", "AA", "", "AA,f", "f,,"},
    };
    for (const auto& c : casos) {
        sql(QStringLiteral("update conf set confcarregpvsta = '%1' where confempparcod = 1; update pv set pvsta = '%2' "
                           "where pvcod = 20")
                .arg(QLatin1String(c.config), QLatin1String(c.status))
                .toUtf8()
                .constData());
        QString erro;
        try {
            GravarMontagemCarga(montagem({20}));
        } catch (const EPedidosIndisponiveis& e) {
            erro = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(erro.isEmpty(), *c.carga != 0) << c.config;
        EXPECT_EQ(linhas("select trim(carsta) from car"), QString::fromLatin1(c.carga)) << c.config;
        EXPECT_EQ(linhas("select pvsta, coalesce(pvcarcod,0) > 0 from pv where pvcod = 20"), QString::fromLatin1(c.pedido))
            << c.config;
        EXPECT_EQ(linhas("select coalesce(nfcarcod,0) > 0, nfmotparcod, nfveicod from nf where nfcod = 900"),
                  QString::fromLatin1(c.nota))
            << c.config;
        sql("update pv set pvcarcod = null, pvvltotalatecar = 0; update nf set nfcarcod = null, nfmotparcod = null, "
            "nfveicod = null, nfcarcodorig = null; delete from cars; delete from car");
    }
    // "A": the loaded value is the items' loaded quantity by price.
    sql("update conf set confcarregpvsta = 'A'; update pv set pvsta = 'AA'");
    GravarMontagemCarga(montagem({20, 21}));
    EXPECT_EQ(linhas("select pvcod, pvvltotalatecar from pv where pvcarcod > 0 order by pvcod"),
              QStringLiteral("20,100.0000;21,50.0000"));
}

TEST_F(MontagemCargaTest, AnAlterationAddsOrdersOnlyWhileTheLoadIsOpen)
{
    const TCargaGravada c = GravarMontagemCarga(montagem({20}));
    GravarMontagemCarga(montagem({21}, c.Carga));
    EXPECT_EQ(linhas("select pvcod from pv where pvcarcod = " + QString::number(c.Carga) + " order by pvcod"),
              QStringLiteral("20;21"));
    // Mapped meanwhile by another workstation: the alteration writes nothing.
    sql("update car set carsta = 'MP'");
    EXPECT_THROW(GravarMontagemCarga(montagem({22}, c.Carga)), ECarregamento);
    EXPECT_EQ(linhas("select coalesce(pvcarcod,0) from pv where pvcod = 22"), QStringLiteral("0"));
}

TEST_F(MontagemCargaTest, TheTreeGroupsMarksAroundAnUnavailableOrderAndKeepsItsTotals)
{
    // Order 23 of client 50 delivered in locality 11 (through a delivery address): client 50 is last of locality 10
    // and first of locality 11, so no second client node starts, while locality 11 takes its totals.
    sql("insert into mun (muncod, mundes, munufsigla) values (4314902, 'PORTO ALEGRE', 'RS') on conflict do nothing;"
        "insert into cliend (cliendcod, cliendseq, cliendcliparcod, cliendtipo, cliendrua, cliendbai, cliendmuncod, "
        "  cliendloccod) values (7, 1, 50, 'E', 'RUA A', 'CENTRO', 4314902, 11);"
        "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvcliendcod, pvbloq, pvvltotal, pvvltotalate) "
        "  values (23, 1, 'AA', 1, 50, 7, 'N', 30, 30);"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvessegcod, pviqtde, pviqtdeate, "
        "  pviqtdeatecar, pvivlven) values (23, 1, 100, 1, 1, 3, 3, 3, 10)");
    auto* f = abrir<TFormCar>("formcar");
    novo(f);
    const TArvoreCarga& a = f->Arvore;
    QStringList nos;
    for (const TNoCarga& n : a.Nos())
        nos << QString::number(n.Nivel) + ":" + QString::number(n.Codigo);
    EXPECT_EQ(nos.join(' '), QStringLiteral("0:1 1:10 2:50 3:20 3:21 1:11 3:23 2:51 3:22"));
    EXPECT_TRUE(a.Nos()[0].Texto.startsWith(QStringLiteral("ROTA: 00000001  SUL")));
    EXPECT_EQ(a.Nos()[3].Texto.left(40), QStringLiteral("PEDIDO:0020   EMP:1  VALOR:   100,00  OP"));
    QStringList grupos;
    for (const TTotalGrupo& g : a.Grupos())
        grupos << QString(g.Tipo) + QString::number(g.Codigo) + "=" + QString::number(g.Totais.Pedidos) + "/"
                      + QString::number(g.Totais.Entregas) + "/" + QString::number(g.Totais.Valor);
    EXPECT_EQ(grupos.join(' '), QStringLiteral("L10=2/1/150 C50=3/1/180 C51=1/1/10 L11=2/1/40 R1=4/2/190"));
    EXPECT_EQ(a.Livres().Pedidos, 4);
    EXPECT_EQ(a.Livres().Entregas, 2) << "one delivery per client node";

    // Order 21 taken by another workstation: marking client 50 then saving shows it unavailable, takes its
    // totals off and writes nothing; the client node stays marked around it; it can no longer be marked.
    sql("update pv set pvsta = 'MT', pvcarcod = 999 where pvcod = 21");
    alternar(f, noCliente(a, 50));
    f->resize(1180, 640);
    FotografarTela(f, {.Textos = {{"TreeView[0,0]", "ROTA: 00000001  SUL"}, {"DBEditSta", "MT"}, {"EditEntregas", "3"}, {"LabelDadosCodigo", "00000050"}}, .Arquivo = "montagem-carregamento.png"});
    EXPECT_EQ(f->DM.Totais().Qtde, 3);
    EXPECT_EQ(f->DM.Totais().Valor, 180);
    EXPECT_EQ(a.Livres().Pedidos, 1);
    EXPECT_EQ(a.Livres().Entregas, 1) << "client 51 alone is left free";
    respostas.AceitarAvisos();
    digitar(f, "DBEditVei", "1");
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.TextosMensagens().last(), EPedidosIndisponiveis::Mensagem({21}));
    EXPECT_EQ(linhas("select count(*) from car"), QStringLiteral("0"));
    EXPECT_EQ(a.Nos()[a.NoPedido(21)].Marca, 2);
    EXPECT_EQ(a.Nos()[noCliente(a, 50)].Marca, 1);
    EXPECT_EQ(f->DM.Totais().Qtde, 2);
    EXPECT_EQ(f->DM.Totais().Valor, 130);
    alternar(f, a.NoPedido(21));
    EXPECT_EQ(a.Nos()[a.NoPedido(21)].Marca, 2);
    // Unmarking the client takes off exactly the two still marked; marking it again leaves 21 out.
    alternar(f, noCliente(a, 50));
    EXPECT_EQ(f->DM.Totais().Qtde, 0);
    EXPECT_EQ(a.Nos()[1].Marca, 0) << "locality 10 has no marked order left";
    alternar(f, noCliente(a, 50));
    EXPECT_EQ(a.PedidosMarcados(true), (QList<int>{20, 23}));
    respostas.Limpar();
    clicar(f, "tbGravar");
    EXPECT_EQ(linhas("select pvcod, pvsta from pv where pvcarcod = (select carcod from car) order by pvcod"),
              QStringLiteral("20,MT;23,MT"));
    EXPECT_EQ(linhas("select carnum, trim(carsta), caracao, carveicod from car"),
              QStringLiteral("1,MT,INSERT-TELA MONTAGEM DE CARREGAMENTO,1"));
    EXPECT_EQ(f->DM.QCar.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(a.PedidosMarcados(false), (QList<int>{20, 23})) << "the saved load shown with its orders marked";
}

TEST_F(MontagemCargaTest, NovoFollowsItsFiltersAndNamesTheBlockedOrders)
{
    sql("insert into emp (empparcod) values (2) on conflict do nothing;"
        "update pv set pvempparcod = 2 where pvcod = 22; update pvi set pvipvempparcod = 2 where pvipvcod = 22;"
        "insert into conf (confempparcod, confcarregpvsta) values (2, 'A') on conflict (confempparcod) do update set "
        "  confcarregpvsta = 'A';"
        "update pv set pvbloq = 'S' where pvcod = 21");
    auto* f = abrir<TFormCar>("formcar");
    respostas.AceitarAvisos();
    novo(f, "2");
    EXPECT_EQ(TFormCar::UltimoFiltro().Empresas, QStringLiteral("2"));
    EXPECT_EQ(f->Arvore.PedidosMarcados(false), QList<int>());
    EXPECT_EQ(f->Arvore.Pedidos().size(), 1);
    EXPECT_EQ(f->Arvore.Pedidos().first().Pedido, 22);
    f->DM.QCar.Cancel();
    f->DM.QCar.CancelUpdates();
    respostas.Limpar();
    novo(f, "1");
    EXPECT_EQ(respostas.TextosMensagens(),
              QStringList{QStringLiteral("Existem pedidos bloqueados para essa configuração de busca.\r\nPedidos:  21")});
    EXPECT_EQ(f->Arvore.Pedidos().size(), 1);
    f->DM.QCar.Cancel();
    f->DM.QCar.CancelUpdates();
    // Nothing loadable: the warning, and no load inserted.
    sql("update conf set confcarregpvsta = '' where confempparcod = 1");
    respostas.Limpar();
    novo(f, "1");
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Não existe pedido disponível para carregamento.")});
    EXPECT_NE(f->DM.QCar.State(), TDataSetState::dsInsert);
    TFormCar::UltimoFiltro() = {};
}

TEST_F(MontagemCargaTest, CapacityQuestionsAtTheTenPercentMargins)
{
    const struct {
        double percentual;
        TQuestaoLimite questao;
    } casos[] = {{89, TQuestaoLimite::Inferior}, {90, TQuestaoLimite::Nenhuma}, {95, TQuestaoLimite::Nenhuma},
                 {110, TQuestaoLimite::Nenhuma}, {111, TQuestaoLimite::Superior}, {0, TQuestaoLimite::Inferior}};
    for (const auto& c : casos)
        EXPECT_EQ(QuestaoLimite(1000, c.percentual * 10), c.questao) << c.percentual;
    EXPECT_EQ(QuestaoLimite(0, 50), TQuestaoLimite::Nenhuma) << "no limit asks nothing";
    // On the screen: orders 20 and 21 weigh 14 kg; a capacity of 12 asks the SUPERIOR question, "Não" stops.
    auto* f = abrir<TFormCar>("formcar");
    respostas.AceitarAvisos();
    novo(f);
    alternar(f, noCliente(f->Arvore, 50));
    digitar(f, "DBEditVei", "1");
    digitar(f, "DBEditObs", "x");
    EXPECT_EQ(f->EditCapacidade->text(), QStringLiteral("1000"));
    EXPECT_EQ(f->ProgressBar->value(), 70) << "7 of 10 units of volume";
    f->EditCapacidade->setText(QStringLiteral("12"));
    f->EditVolumeTotal->clear();
    respostas.Responder(mrNo);
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("O peso do carregamento está SUPERIOR em mais de 10% ao limite estabelecido.\r\nDeseja "
                             "realmente continuar?"));
    EXPECT_EQ(linhas("select count(*) from car"), QStringLiteral("0"));
    EXPECT_EQ(f->DM.QCar.State(), TDataSetState::dsInsert);
}

TEST_F(MontagemCargaTest, DriversRefusedForPendingSettlementOrLicence)
{
    // Driver 62 blocked with a load of 40 days whose invoice is not finalised; the company blocks at 30 days.
    sql("insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values (62, 'LUIS MOTORISTA', 'LUIS', '', 'A');"
        "insert into mot (motparcod, motcnhvalidade, motbloqauto) values (62, now() + interval '1 year', 'S');"
        "insert into car (carcod, carempparcod, carnum, carsta, carmotparcod, carcadhorario) values (500, 1, 99, 'FT', "
        "  62, now() - interval '40 days');"
        "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat) values (2, 'VENDA S', 'G', 'VE', 'S');"
        "insert into nf (nfcod, nfempparcod, nfnum, nfserie, nfcarcod, nfopnfcod, nfsta, nfvl) values (901, 1, 78, "
        "  '1', 500, 2, 'N', 100);"
        "update conf set confbloqmotefetpend = 30 where confempparcod = 1");
    auto* f = abrir<TFormCar>("formcar");
    respostas.AceitarAvisos();
    novo(f);
    const struct {
        const char* motorista;
        const char* mensagem;
    } casos[] = {{"62", "Este motorista possui pendências de acerto (efetivação) de 30 dias."},
                 {"61", "Este motorista esta com a CNH vencida"},
                 {"60", nullptr}};
    for (const auto& c : casos) {
        respostas.Limpar();
        respostas.AceitarAvisos();
        digitar(f, "DBEditMot", QString::fromLatin1(c.motorista));
        digitar(f, "DBEditObs", QStringLiteral("x"));
        EXPECT_EQ(respostas.TextosMensagens(),
                  c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList())
            << c.motorista;
        EXPECT_EQ(f->DM.QCar[u"carmotparcod"].AsInteger(), c.mensagem ? 0 : QString(c.motorista).toInt());
    }
}

} // namespace
} // namespace tavoren::test
