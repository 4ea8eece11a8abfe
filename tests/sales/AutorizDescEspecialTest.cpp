// Supervisors' decisions on discount requests: the decision cases as one table, the last of two supervisors
// deciding one request at once standing, an order deleted or invoiced since the refresh left as it is; the special
// authorisation screen marking item requests and its special discount register.
#include "sales/discounts/UnFormAutorizDescEspecial.h"
#include "sales/discounts/UnFormDescPV.h"
#include "sales/discounts/UnParecerDesconto.h"
#include "framework/data/EventosConsulta.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>
#include <QTabWidget>
#include <QToolButton>

#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class AutorizDescEspecialTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        sql("insert into par (parcod, pardes) values (7, 'ANA SUPERVISORA'), (8, 'BETO SUPERVISOR'), "
            "  (50, 'MERCADO BOA VISTA'), (30, 'CARLOS RCA');"
            "insert into usu (usulogin, usufunparcod) values ('ana', 7), ('beto', 8);"
            "insert into cli (cliparcod) values (50); insert into rca (rcaparcod) values (30);"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA'); insert into depp (deppcod, deppdes) values (1, 'M');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021'), (101, 'FEIJAO', 1, 1, '07133319')");
        Entrar(7, QStringLiteral("ana"));
    }
    void TearDown() override
    {
        delete f.data();
        CadastroTest::TearDown();
    }
    // Order 500 of channel `canal` in `status`, blocked, lines of 60,00 and 40,00 and an old total of 1,00; an
    // order-level request (1) and item requests for its two lines (2, 3), all pending.
    void pedido(const char* status = "AA", const char* canal = "TL")
    {
        sql(QStringLiteral(
                "insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvcanal, pvcliparcod, pvrcaparcod, pvbloq, "
                "pvvltotal, pvcadhorario) values (500, 1, '%1', 'APROVADO', '%2', 50, 30, 'S', 1, now());"
                "insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviqtde, pvivltab, pvivlven, pvivltotal) "
                "values (500, 1, 1, 100, 1, 70, 60, 60), (500, 1, 2, 101, 1, 50, 40, 40);"
                "insert into descpv (descpvcod, descpvtipo, descpvpvcod, descpvpviprocod, descpvpviseq, descpvdesctab, "
                "descpvdescsolicitado, descpvcadusuparcod) values (1, 'P', 500, 0, 0, 5, 10, 7), "
                "(2, 'I', 500, 100, 1, 5, 14.29, 7), (3, 'I', 500, 101, 2, 5, 20, 7)")
                .arg(QLatin1String(status), QLatin1String(canal))
                .toUtf8()
                .constData());
    }
    QString estado()
    {
        return valor("select pvsta || '/' || pvbloq || '/' || coalesce(pvbloqobs, '') || '/' || "
                     "cast(pvvltotal as numeric(10,2)) || '/' || cast(pvvltotalatecar as numeric(10,2)) from pv "
                     "where pvcod = 500");
    }
    QString pareceres()
    {
        return valor("select string_agg(descpvcod || coalesce(descpvparecer, '-') || "
                     "coalesce(descpvparecerusuparcod, 0), ' ' order by descpvcod) from descpv");
    }
    QPointer<TFormAutorizDescEspecial> f;
    ScriptedAnswers respostas;
};

// Every decision sets "AA" ("MP" at the counter) whatever the order's status was, and the totals from its lines;
// the order stays blocked while any request is pending or denied, with the denials' remarks.
TEST_F(AutorizDescEspecialTest, DecisionCases)
{
    struct Caso {
        const char* nome;
        const char* status;
        const char* canal;
        const char* jaDecididas; // requests decided before: "key verdict" pairs, or ""
        QList<int> chaves;
        char parecer;
        const char* obs;
        const char* esperado;
    };
    const Caso casos[] = {
        {"last pending approved releases", "AA", "TL", "2A 3A", {1}, 'A', "", "AA/N//100.00/100.00"},
        {"at the counter it goes to separation", "AA", "BL", "2A 3A", {1}, 'A', "", "MP/N//100.00/100.00"},
        {"another still pending keeps the block", "AB", "TL", "", {2}, 'A', "", "AA/S//100.00/100.00"},
        {"an item denied names its product", "MP", "TL", "1A 3A", {2}, 'N', "MARGEM", "AA/S/ARROZ - MARGEM/100.00/100.00"},
        {"an order request denied", "RE", "TL", "2A 3A", {1}, 'N', "CLIENTE NOVO", "AA/S/ - CLIENTE NOVO/100.00/100.00"},
        {"two items at once", "AA", "TL", "1A", {2, 3}, 'A', "", "AA/N//100.00/100.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sql("delete from descpv; delete from pvi; delete from pv");
        pedido(c.status, c.canal);
        for (const QString& d : QString::fromLatin1(c.jaDecididas).split(u' ', Qt::SkipEmptyParts))
            sql(QStringLiteral("update descpv set descpvparecer = '%1', descpvparecerusuparcod = 8 where descpvcod = %2")
                    .arg(d.right(1), d.left(d.size() - 1))
                    .toUtf8()
                    .constData());
        const TParecerDesconto r =
            RegistrarParecer(c.chaves, QChar::fromLatin1(c.parecer), QString::fromLatin1(c.obs), 7);
        EXPECT_TRUE(r.Gravado) << r.Recusa.toStdString();
        EXPECT_EQ(estado(), QString::fromUtf8(c.esperado));
        EXPECT_EQ(valor("select count(*) from descpv where descpvparecerusuparcod = 7 and descpvparecerhorario is not "
                        "null"),
                  QString::number(c.chaves.size()));
    }
}

// The fault mended: an order deleted or invoiced since the lists were read keeps its status and its requests; the
// supervisor is told why.
TEST_F(AutorizDescEspecialTest, AnOrderDeletedOrInvoicedSinceTheRefreshIsLeftAsItIs)
{
    for (const auto& [status, motivo] : {std::pair{"EX", "excluído"}, {"FT", "faturado"}}) {
        SCOPED_TRACE(status);
        sql("delete from descpv; delete from pvi; delete from pv");
        pedido();
        f = new TFormAutorizDescEspecial;
        f->show();
        ASSERT_EQ(f->QueryPedDescPV.RecordCount(), 1);
        sql(QStringLiteral("update pv set pvsta = '%1' where pvcod = 500").arg(QLatin1String(status)).toUtf8().constData());
        const QString antes = estado() + pareceres();
        respostas.Responder(mrYes).Responder(mrOk);
        Achar<QToolButton>(f, "tbPedAprovar")->click();
        EXPECT_TRUE(respostas.Ultima().mensagem.contains(QString::fromUtf8(motivo))) << respostas.Ultima().mensagem.toStdString();
        EXPECT_EQ(estado() + pareceres(), antes);
        if (QLatin1String(status) == QLatin1String("EX"))
            EXPECT_EQ(f->QueryPedDescPV.RecordCount(), 0) << "the refresh no longer lists it";
        delete f.data();
    }
}

// Two supervisors decide one request at once: the second waits for the order's lock and its decision, committed
// last, stands; the block follows it.
TEST_F(AutorizDescEspecialTest, TheLastOfTwoSimultaneousDecisionsStands)
{
    pedido();
    sql("update descpv set descpvparecer = 'A', descpvparecerusuparcod = 8 where descpvcod in (2, 3)");
    TDatabase trava, ana, beto;
    for (TDatabase* b : {&trava, &ana, &beto})
        b->Open(params());
    // A third workstation holds the order while both decide, so the queue on its row fixes who commits last.
    trava.StartTransaction();
    ExecutarComando(trava, QStringLiteral("select 1 from pv where pvcod = 500 for update"));
    TParecerDesconto ra, rb;
    std::thread a([&] { ra = RegistrarParecer({1}, u'N', QStringLiteral("SEM MARGEM"), 7, ana); });
    ASSERT_TRUE(AguardarBloqueio(1));
    std::thread b([&] { rb = RegistrarParecer({1}, u'A', QString(), 8, beto); });
    ASSERT_TRUE(AguardarBloqueio(2));
    trava.Rollback();
    a.join();
    b.join();
    EXPECT_TRUE(ra.Gravado && rb.Gravado);
    EXPECT_EQ(valor("select descpvparecer || descpvparecerusuparcod || coalesce(descpvparecerobs, '') from descpv "
                    "where descpvcod = 1"),
              "A8");
    EXPECT_EQ(estado(), "AA/N//100.00/100.00");
}

// The screen: the tabs count the pending requests; only the marked rows of the current order are decided, and a
// denial without a remark or without marks writes nothing.
TEST_F(AutorizDescEspecialTest, TheScreenDecidesTheMarkedItemsOfTheCurrentOrder)
{
    pedido();
    f = new TFormAutorizDescEspecial;
    f->resize(1150, 720);
    MostrarAtiva(f);
    EXPECT_EQ(f->PageControl2->tabText(0), QStringLiteral("Requisições por Pedido (1)"));
    EXPECT_EQ(f->PageControl2->tabText(1), QStringLiteral("Requisições por Item (2)"));
    f->PageControl1->setCurrentIndex(0);
    f->PageControl2->setCurrentIndex(1);
    const QString antes = pareceres();
    respostas.Responder(mrYes).Responder(mrOk);
    Achar<QToolButton>(f, "tbItemAprovar")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione pelo menos um Item"));
    respostas.Responder(mrYes).ResponderTexto(QString()).Responder(mrOk);
    Achar<QToolButton>(f, "tbItemNegar")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe uma observação do parecer"));
    EXPECT_EQ(pareceres(), antes);
    // Rice's request marked (the grid's mark column), then approved.
    ASSERT_TRUE(f->QueryItensDescPVIReq.Locate(QStringLiteral("pviprocod"), 100));
    f->DBGridItensReq->setFocus();
    QTest::keyClick(f->DBGridItensReq, Qt::Key_Space);
    EXPECT_EQ(f->ObterItensMarcados(), QStringLiteral("0,2"));
    FotografarTela(f, {.Abas = "PageControl2", .Aba = 1, .Textos = {{"DBGridItensReq[0,0]", QStringLiteral("X")}}});
    respostas.Responder(mrYes);
    Achar<QToolButton>(f, "tbItemAprovar")->click();
    EXPECT_EQ(pareceres(), "1-0 2A7 3-0");
    EXPECT_EQ(estado(), "AA/S//100.00/100.00");
    EXPECT_EQ(f->PageControl2->tabText(1), QStringLiteral("Requisições por Item (1)"));
}

// The special discount register: a percentage of 0 is refused; a discount an order used cannot be changed or deleted.
TEST_F(AutorizDescEspecialTest, ASpentSpecialDiscountStaysAsItIs)
{
    TQuery q(QStringLiteral("select * from descontopv where descpvcod = :0"));
    TDataSource ds(&q, false);
    TDMDescPV dm(&ds);
    q.Open(0);
    q.Insert();
    dm.AoNovoRegistro(q);
    EXPECT_EQ(q[u"descpvsta"].AsString(), "D");
    q[u"descpvcliparcod"].SetAsInteger(50);
    q[u"descpvperc"].SetAsFloat(0);
    EXPECT_EQ(Recusa([&] { dm.AntesGravar(q); }), QStringLiteral("O Percentual de Desconto deve ser maior que Zero."));
    q.Cancel();
    sql("insert into descontopv (descpvcod, descpvsta, descpvcliparcod, descpvperc) values (9, 'U', 50, 3)");
    q.Close();
    q.Open(9);
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(Recusa([&] { q.Edit(); }),
              QStringLiteral("Alteração Rejeitada. Este Desconto já foi utilizado em pedido de venda!"));
    EXPECT_EQ(Recusa([&] { dm.AntesExcluir(q); }),
              QStringLiteral("Exclusão Rejeitada. Este Desconto já foi utilizado em pedido de venda!"));
}

} // namespace
