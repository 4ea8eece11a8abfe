// The visit maintenance screen: the selection by its criteria (typed values bound, the order column from its
// list), the marks and the scheduling of the marked clients in one transaction - a client keeps one open visit even
// when two workstations schedule it at once - and the viewer opened from the visit list.
#include "crm/UnFrmManVisitas.h"
#include "crm/UnFrmManVisitasVisu.h"
#include "crm/UnSelecaoVisitas.h"
#include "crm/UnServicoVisitas.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class ManVisitasTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        // Two towns; client 101 delivers in the other; 102 is a prospect; 103 is inactive; 104's town is unknown.
        sql("insert into mun (muncod, mundes, munufsigla) values (1, 'PORTO ALEGRE', 'RS'), (2, 'SAO PAULO', 'SP');"
            "insert into area_venda (av_codigo, av_descricao) values (1, 'PROSPECTS'), (2, 'CAPITAL');"
            "insert into par (parcod, pardes, parmuncod, parsit) values (101, 'ALFA AGRO', 1, 'A'), "
            "  (102, 'BETA RURAL', 1, 'A'), (103, 'GAMA INATIVA', 2, 'I'), (104, 'DELTA SEM CIDADE', 99, 'A'), "
            "  (105, 'O''BRIEN 50% LTDA', 1, 'A'), (106, 'O''BRIEN 500 LTDA', 1, 'A'), "
            "  (60, 'VENDEDOR UM', 1, 'A'), (61, 'VENDEDOR DOIS', 1, 'A');"
            "insert into cli (cliparcod, cli_av_codigo, cli_cabecas_gado, climuncodent, cliducomp) values "
            "  (101, 2, 10, 2, '2026-03-20'), (102, 1, null, null, '2026-03-10'), (103, 2, 0, null, null), "
            "  (104, 2, 0, null, null), (105, 2, 0, null, null), (106, 2, 0, null, null);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp) values "
            "  (1, 'VENDA', 'S', 'VE', 'C', 'NF'), (2, 'REMESSA', 'S', 'RE', 'C', 'NF');"
            "insert into nf (nfcod, nfempparcod, nfnum, nfparcod, nfsta, nfvl, nfopnfcod, nfdlan) values "
            "  (1, 1, 1, 101, 'FA', 600, 1, '2026-03-05'), (2, 1, 2, 101, 'FA', 500, 1, '2026-03-20'), "
            "  (3, 1, 3, 102, 'FA', 200, 1, '2026-01-10'), (4, 1, 4, 102, 'EX', 5000, 1, '2026-03-10'), "
            "  (5, 1, 5, 102, 'FA', 9000, 2, '2026-03-10')");
        // 101: two closed visits (N, R) and an open one (P); 102 an open one; 103 a closed one.
        visita(101, "N", true, 60);
        visita(101, "R", true, 61);
        visita(101, "P", false, 60);
        visita(102, "N", false, 61);
        visita(103, "N", true, 60);
    }
    void visita(int cliente, const char* tipo, bool realizada, int vendedor)
    {
        ExecutarComando(QStringLiteral("insert into visitas (visitas_cliparcod, visitas_tipo, visitas_data_agendamento, "
                                       "visitas_data_realizacao, visitas_cod_vendedor, visitas_cod_vendedor_realizou, "
                                       "visitas_nat, visitas_obs) values (:0, :1, '2026-03-01 09:00', :2, :3, :4, 'I', "
                                       "'VISITA')"),
                        QVariantList{cliente, QString::fromLatin1(tipo),
                                     realizada ? QVariant(QDateTime(QDate(2026, 3, 2), QTime(10, 0))) : QVariant(),
                                     vendedor, realizada ? QVariant(vendedor) : QVariant()});
    }
    // The rows of a statement as "client/type" (visits) or "client" (clients), sorted.
    QString visitas(const TFiltroManVisitas& f)
    {
        QStringList l = linhas(TTrechoSQL("select cliparcod || '/' || visitas_tipo from visitas v join (")
                               + SQLVisitasManutencao(f) + QStringLiteral(") s on s.visitas_cod = v.visitas_cod"))
                            .split(u';', Qt::SkipEmptyParts);
        l.sort();
        return l.join(u' ');
    }
    QString clientes(const TFiltroManVisitas& f)
    {
        QStringList l = linhas(TTrechoSQL("select cliparcod from (") + SQLClientesManutencao(f) + QStringLiteral(") s"))
                            .split(u';', Qt::SkipEmptyParts);
        l.sort();
        return l.join(u' ');
    }
    TFrmManVisitas* tela()
    {
        auto* f = abrir<TFrmManVisitas>("frmmanvisitas");
        return f;
    }
    static void marcar(TFrmManVisitas* f, int cliente)
    {
        ASSERT_TRUE(f->QueryClientes.Locate(QStringLiteral("cliparcod"), cliente)) << cliente;
        f->AlternarMarca();
    }
};

// The criteria one at a time over the same diary: which visits and which clients each lists.
TEST_F(ManVisitasTest, EachCriterionNarrowsTheListsAsItSays)
{
    struct Caso {
        const char* nome;
        std::function<void(TFiltroManVisitas&)> criterio;
        const char* visitas;
        const char* clientes;
    } casos[] = {
        {"no criterion: every visit of a client whose town exists, the inactive's too; active clients only",
         [](TFiltroManVisitas&) {}, "101/N 101/P 101/R 102/N 103/N", "101 102 105 106"},
        {"the delivery address: a client without a delivery town is in neither list",
         [](TFiltroManVisitas& f) { f.EnderecoEntrega = true; }, "101/N 101/P 101/R", "101"},
        {"clients without an open visit and pending visits: no visit",
         [](TFiltroManVisitas& f) {
             f.SemVisitaAberta = true;
             f.Situacao = 0;
         },
         "", "105 106"},
        {"sales of at least 1000 and exactly two closed visits",
         [](TFiltroManVisitas& f) {
             f.ValorAcumulado = {TComparacaoFaixa::MaiorOuIgual, 1000.0, {}};
             f.QtdeRealizadas = 2;
         },
         "101/N 101/P 101/R", "101"},
        {"a purchase period: clients without sale invoices in it leave both lists",
         [](TFiltroManVisitas& f) { f.UltimaCompra = {false, QDate(2026, 3, 1), QDate(2026, 3, 31)}; },
         "101/N 101/P 101/R", "101"},
        {"type Retorno", [](TFiltroManVisitas& f) { f.Tipo = 2; }, "101/R", "101 102 105 106"},
        {"closed visits of one seller",
         [](TFiltroManVisitas& f) {
             f.Situacao = 1;
             f.VendedorVisita = 61;
         },
         "101/R", "101 102 105 106"},
        {"animals between 5 and 20", [](TFiltroManVisitas& f) { f.Animais = {TComparacaoFaixa::Entre, 5.0, 20.0}; },
         "101/N 101/P 101/R", "101"},
        {"animals below 1: a missing count is 0",
         [](TFiltroManVisitas& f) { f.Animais = {TComparacaoFaixa::Inferior, 1.0, {}}; }, "102/N 103/N",
         "102 105 106"},
        {"the state SP", [](TFiltroManVisitas& f) { f.UF = QStringLiteral("sp"); }, "103/N", ""},
        {"a state typed with a quote is a value, not SQL",
         [](TFiltroManVisitas& f) { f.UF = QStringLiteral("RS' or '1'='1"); }, "", ""},
        {"a prospect's sales area", [](TFiltroManVisitas& f) { f.Area = 1; }, "102/N", "102"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFiltroManVisitas f;
        f.Empresa = 1;
        c.criterio(f);
        EXPECT_EQ(visitas(f), QString::fromUtf8(c.visitas));
        EXPECT_EQ(clientes(f), QString::fromUtf8(c.clientes));
    }
}

// The order column comes from the list by index (an index outside it takes the default), and the limit is bound.
TEST_F(ManVisitasTest, OrderAndLimitComeFromTheListsAndAreBound)
{
    TFiltroManVisitas f;
    f.Empresa = 1;
    f.OrdemClientes = int(OrdensClientes().indexOf(QStringLiteral("Razão")));
    f.ClientesDecrescente = true;
    EXPECT_TRUE(linhas(SQLClientesManutencao(f)).startsWith("Ativo,106"));
    f.OrdemClientes = 99;
    f.ClientesDecrescente = false;
    f.Limite = 1;
    EXPECT_TRUE(linhas(SQLClientesManutencao(f)).startsWith("Ativo,101,"));
    EXPECT_EQ(linhas(SQLClientesManutencao(f)).count(u';'), 0);
    EXPECT_FALSE(SQLClientesManutencao(f).Texto.contains(QLatin1String("limit 1")));
    EXPECT_EQ(OrdensVisitas().size(), 24);
    EXPECT_EQ(OrdensClientes().size(), 13);
}

// The screen: "Selecionar" fills both lists and the totals; marks; scheduling the marked clients moves 101's open
// visit (type, scheduler and text restated, even an empty text) and gives 105 a new one; marks are cleared.
TEST_F(ManVisitasTest, MarkedClientsAreScheduledOrTheirOpenVisitMoved)
{
    respostas.AceitarAvisos();
    TFrmManVisitas* f = tela();
    EXPECT_FALSE(f->BtnIncluirVisita->isEnabled());
    clicar(f, "tbSelecionar");
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    EXPECT_EQ(f->QueryVisitas.RecordCount(), 5);
    EXPECT_EQ(f->LabelVisitasSelecionadas->text(), "Visitas Selecionadas: 5");
    EXPECT_EQ(f->LabelVisitasPendentes->text(), "Visitas Pendentes: 2");
    EXPECT_EQ(f->LabelClientesSelecionados->text(), "Clientes Selecionados: 3");
    EXPECT_EQ(f->LabelProspects->text(), "Prospects: 1");
    EXPECT_EQ(f->LabelQtdeClientes->text(), "Qtde de clientes : 4");
    EXPECT_TRUE(f->BtnIncluirVisita->isEnabled());

    f->BtnIncluirVisita->click();
    EXPECT_EQ(respostas.TextosMensagens().join('|'), "Marque algum cliente.");

    const QDateTime data(QDate(2027, 5, 10), QTime(8, 30));
    f->DataAgendamento->setDateTime(data);
    f->ComboNatureza->setCurrentIndex(1);
    marcar(f, 105);
    marcar(f, 101);
    marcar(f, 102);
    marcar(f, 102); // unmarked again
    f->BtnIncluirVisita->click();
    EXPECT_EQ(linhas("select visitas_cliparcod, visitas_tipo, visitas_nat, visitas_cod_vendedor, "
                     "coalesce(visitas_obs, '<nulo>'), visitas_data_agendamento from visitas where "
                     "visitas_data_realizacao is null order by visitas_cliparcod"),
              "101,N,E,2,,2027-05-10 08:30:00;102,N,I,61,VISITA,2026-03-01 09:00:00;105,N,E,2,,2027-05-10 08:30:00");
    EXPECT_EQ(valor("select visitas_funparcod from visitas where visitas_cliparcod = 105"), "2");
    // A client whose visits are all closed gets a new one.
    const int nova = AgendarOuReagendarVisita(dbkuo(), {103, data, 2, QStringLiteral("NOVA")});
    EXPECT_EQ(valor(QString("select count(*) || '/' || count(visitas_data_realizacao) from visitas where "
                            "visitas_cliparcod = 103 and visitas_cod <= %1").arg(nova)),
              "2/1");
    int marcados = 0;
    f->QueryClientes.VisitarRegistros([&](bool) { marcados += f->QueryClientes[u"chk"].AsString() == u"X"; });
    EXPECT_EQ(marcados, 0);

    // A click on the mark column's title marks every row, a second one clears them.
    TColumn* chk = f->DBGridClientes->ColumnByFieldName(QStringLiteral("chk"));
    f->DBGridClientesTitleClick(*chk);
    f->QueryClientes.VisitarRegistros([&](bool) { marcados += f->QueryClientes[u"chk"].AsString() == u"X"; });
    EXPECT_EQ(marcados, 4);
    EXPECT_EQ(chk->TitleCaption(), "X");
    f->DBGridClientesTitleClick(*chk);
    EXPECT_EQ(chk->TitleCaption(), " ");
}

// The column search of the client list takes what is typed as it stands: a quote and "%" are plain characters.
TEST_F(ManVisitasTest, ColumnSearchMatchesAQuoteAndPercentLiterally)
{
    respostas.AceitarAvisos();
    TFrmManVisitas* f = tela();
    clicar(f, "tbSelecionar");
    TColumn* razao = f->DBGridClientes->ColumnByFieldName(QStringLiteral("razao"));
    respostas.ResponderTexto(QStringLiteral("o'brien 50%"));
    f->DBGridClientesTitleClick(*razao);
    EXPECT_EQ(f->QueryClientes[u"cliparcod"].AsInteger(), 105);
    respostas.ResponderTexto(QStringLiteral("O'BRIEN 5%0"));
    f->DBGridClientesTitleClick(*razao);
    EXPECT_EQ(respostas.Ultima().mensagem, "Cliente não encontrado.");
    EXPECT_EQ(respostas.Entradas().value(0).nome, "Informe (o/a) Razão.");
    EXPECT_EQ(respostas.Entradas().value(0).titulo, "Busca de Cliente");
}

// Two workstations schedule client 105 at once: the other's new visit is still uncommitted when the screen
// schedules; the screen waits on the open-visit key and then restates that visit. One open visit remains.
TEST_F(ManVisitasTest, TwoWorkstationsSchedulingOneClientLeaveOneOpenVisit)
{
    respostas.AceitarAvisos();
    TFrmManVisitas* f = tela();
    clicar(f, "tbSelecionar");
    TDatabase outra;
    outra.Open(params());
    outra.StartTransaction();
    AgendarOuReagendarVisita(outra, {105, QDateTime(QDate(2027, 1, 1), QTime(9, 0)), 61, QStringLiteral("DA OUTRA"),
                                     QStringLiteral("N"), QStringLiteral("I")});
    std::thread estacao = QuandoBloquear([&] { outra.Commit(); });
    f->MemoTexto->setPlainText(QStringLiteral("DA TELA"));
    marcar(f, 105);
    f->BtnIncluirVisita->click();
    estacao.join();
    EXPECT_EQ(linhas("select count(*), max(visitas_obs), max(visitas_cod_vendedor) from visitas where "
                     "visitas_cliparcod = 105 and visitas_data_realizacao is null"),
              "1,DA TELA,2");
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty());
}

// A failure on one marked client schedules none of them and is told.
TEST_F(ManVisitasTest, AFailureSchedulesNoneOfTheMarkedClients)
{
    respostas.AceitarAvisos();
    TFrmManVisitas* f = tela();
    clicar(f, "tbSelecionar");
    sql("create function f_recusa_106() returns trigger language plpgsql as $$ begin "
        "if new.visitas_cliparcod = 106 then raise exception 'cliente bloqueado para visitas'; end if; return new; end $$;"
        "create trigger recusa_106 before insert on visitas for each row execute function f_recusa_106()");
    marcar(f, 105);
    marcar(f, 106);
    f->BtnIncluirVisita->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith("Nenhuma visita foi agendada."));
    EXPECT_TRUE(respostas.Ultima().mensagem.contains("cliente bloqueado para visitas"));
    EXPECT_EQ(valor("select count(*) from visitas where visitas_cliparcod in (105, 106)"), "0");
    EXPECT_TRUE(f->BtnIncluirVisita->isEnabled());
}

// "Visualizar" opens the viewer in supervisor mode on the visit under the cursor; its second item names the
// client's kind.
TEST_F(ManVisitasTest, VisualizarOpensTheViewerOnTheVisitUnderTheCursor)
{
    TFrmManVisitas* f = tela();
    clicar(f, "tbSelecionar");
    const int aberta = VisitaAbertaCliente(dbkuo(), 102);
    ASSERT_TRUE(f->QueryVisitas.Locate(QStringLiteral("visitas_cod"), aberta));
    EXPECT_EQ(f->SegundoItemMenu(), "Expurgar");
    QString modo;
    int visita = 0;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& v = static_cast<TFrmManVisitasVisu&>(w);
        modo = v.Modo();
        visita = v.Visita();
        return int(mrCancel);
    });
    f->VisualizarClick();
    EXPECT_EQ(modo, "G");
    EXPECT_EQ(visita, aberta);
    ASSERT_TRUE(f->QueryVisitas.Locate(QStringLiteral("cliparcod"), 101));
    EXPECT_EQ(f->SegundoItemMenu(), "Lista Marrom");
}

TEST_F(ManVisitasTest, FilterPicture)
{
    TFrmManVisitas* f = tela();
    FotografarTela(f, TRetrato{"PageControl1", 0, {{"EditLimite", ""}}});
}

TEST_F(ManVisitasTest, ScreenPicture)
{
    TFrmManVisitas* f = tela();
    clicar(f, "tbSelecionar");
    f->PageControl1->setCurrentIndex(2);
    marcar(f, 101);
    FotografarTela(f, TRetrato{"PageControl1", 2, {{"LabelQtdeClientes", "Qtde de clientes : 4"}}});
}

} // namespace
