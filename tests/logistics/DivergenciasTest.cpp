// What travels on a load corrected after separation: the spreading of a load quantity (whole units, then the
// fractional rest, which used to loop for ever), the divergences of a load and of an order, the picking
// confirmation and the item exchange - each save naming a line another workstation changed, never touching a
// sibling packaging, writing all or nothing; two workstations exchanging the last units never reserve more than is
// free.
#include "tests/registers/RegistrosTest.h"

#include "framework/dispatch/UnTelas.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "logistics/TelasLogistica.h"
#include "logistics/loads/UnFormConfirmSepPV.h"
#include "logistics/loads/UnFormDivCar.h"
#include "logistics/loads/UnFormDivPV.h"
#include "logistics/loads/UnFormTrocaItem.h"
#include "logistics/loads/UnServicoDivergencias.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

#include <thread>

namespace tavoren::test {
namespace {

// The first tests call the services directly and read the result back with linhas; the later ones
// drive the screens that save the same data. A service receives each line with the quantity read
// and the new one, and compares the first with the database before writing. Screen tests queue the
// answers to dialogs in respostas before the click that opens them, since that click does not
// return until the dialog is closed. Several tests install a trigger that makes the server refuse
// the order's update, to prove that the lines written before it are undone.
class DivergenciasTest : public RegistrosTest {
protected:
    // Load 900 attends 10 + 30 + 5 = 45 units of product 100, besides one box on order 20. No
    // order line holds product 101, so its 4 reserved units belong to no order here. Order 23 on
    // load 901 gives a second workstation something to change without touching load 900.
    void SetUp() override
    {
        RegistrosTest::SetUp();
        // Load 900 mapped; orders 20 and 21 on it in separation, 22 invoiced. Product 100 in two packagings (UN and
        // CX of 12), 101 in UN; stock of 101: 5 free.
        sql("insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values (50, 'MERCADO BOA VISTA LTDA', "
            "  'BOA VISTA', '11222333000181', 'A');"
            "insert into cli (cliparcod) values (50);"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into sseg (ssegcod, ssegdes) values (1, 'UNIDADE'), (2, 'CAIXA');"
            "insert into unidade (uncod, undes) values ('CX', 'CAIXA') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, "
            "  '10063021'), (101, 'FEIJAO', 1, 1, '07133319');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod, uveun, uvecom) values "
            "  (5002, 100, 'P', 'UN', 1, 1, 'UN', 'S'), (5003, 100, 'P', 'CX', 12, 2, 'CX', 'S'), "
            "  (5010, 101, 'P', 'UN', 1, 1, 'UN', 'S');"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes) values (1, 100, 100, 0), (1, 101, 9, 4);"
            "insert into car (carcod, carempparcod, carsta) values (900, 1, 'MP'), (901, 1, 'MP');"
            "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi) values (1, 900, 'MT', now()), "
            "  (1, 900, 'MP', now()), (1, 901, 'MP', now());"
            "insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvcliparcod, pvcarcod, pvtccod, pvppcod) values "
            "  (20, 1, 'MP', 'APROVADO', 50, 900, 3, 4), (21, 1, 'MP', 'APROVADO', 50, 900, 3, 4), "
            "  (22, 1, 'FT', 'APROVADO', 50, 900, 3, 4), (23, 1, 'MP', 'APROVADO', 50, 901, 3, 4);"
            "insert into pvs (pvspvempparcod, pvspvcod, pvspvsta, pvsdhi) values (1, 20, 'MP', now() - interval '1 "
            "  hour'), (1, 21, 'MP', now() - interval '1 hour'), (1, 23, 'MP', now() - interval '1 hour');"
            "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviuvessegcod, pviqtde, "
            "  pviqtdeate, pviqtdeatecar, pvivlven, pvivvate, pvivltotal) values "
            "  (20, 1, 100, 5002, 1, 1, 10, 10, 10, 2, 2, 20), (20, 1, 100, 5003, 2, 2, 1, 1, 1, 24, 24, 24), "
            "  (21, 1, 100, 5002, 1, 1, 30, 30, 30, 2, 2, 60), (22, 1, 100, 5002, 1, 1, 5, 5, 5, 2, 2, 10), "
            "  (23, 1, 100, 5002, 1, 1, 3, 3, 3, 2, 2, 6);");
    }
    // The next listing (TFormL2) answered with the row of that code; the codes it offered gathered.
    void escolher(int codigo, QList<int>* oferecidos = nullptr)
    {
        // The answer is only queued here, so call this before the click that opens the listing; a
        // list passed in must still exist then. The cast is unchecked: the next dialog has to be a
        // TFormL2.
        respostas.ResponderDialogo([codigo, oferecidos](QWidget& w) {
            auto& l = static_cast<TFormL2&>(w);
            // Without a list to fill, the condition ends the loop at once.
            for (int i = 0; oferecidos && i < l.QueryLoc.RecordCount(); ++i)
                *oferecidos << l.QueryLoc.RecordValue(i, 0).toInt();
            // The code is looked up in the first column, whatever its name, so one helper serves
            // listings of loads and of orders.
            EXPECT_TRUE(l.QueryLoc.Locate(l.QueryLoc.Fields(0).FieldName(), codigo));
            l.DBGridBDblClick();
            return l.ModalResult();
        });
    }
    // The product is fixed at 100. "lida" is what the caller claims to have read and "nova" what
    // it wants written; a wrong "lida" makes the save refuse.
    static TLinhaCarga linha(int pedido, int embalagem, double lida, double nova)
    {
        return TLinhaCarga{pedido, 100, embalagem, lida, nova, QStringLiteral("ARROZ")};
    }
};

TEST_F(DivergenciasTest, SpreadsALoadQuantityOverTheLines)
{
    // In the case of 0.2, the three lines hold 1.5, which is 1.3 too much: the first two give up
    // 0.5 each and the third 0.3, leaving 0.2. No line there can give a whole unit, so the
    // fractional step has to finish the work alone.
    struct Caso {
        const char* nome;
        QList<double> atendidas;
        double q;
        QList<double> esperadas;
    } casos[] = {
        {"10 and 30 to 20", {10, 30}, 20, {5, 15}},
        {"1, 1, 1 to 1: two whole units taken off the first lines", {1, 1, 1}, 1, {0, 0, 1}},
        {"the attended total puts every line back", {4, 7, 2}, 13, {4, 7, 2}},
        {"0.2 over three lines of 0.5: no whole unit to give, the rest placed", {0.5, 0.5, 0.5}, 0.2, {0, 0, 0.2}},
        {"a fraction taken from the first line", {0.75, 0.75}, 1.2, {0.45, 0.75}},
        {"a whole unit, then the fractional rest", {2.5, 0.5, 0.5}, 1, {0, 0.5, 0.5}},
        {"down to nothing", {3, 2}, 0, {0, 0}},
    };
    for (const Caso& c : casos) {
        QList<TItemRateio> itens;
        // Both numbers of an item start at the attended quantity; the call below rewrites
        // Carregada in place.
        for (double a : c.atendidas)
            itens << TItemRateio{a, a};
        RatearQuantidade(itens, c.q);
        QList<double> r;
        double soma = 0;
        for (const TItemRateio& i : itens) {
            r << i.Carregada;
            soma += i.Carregada;
        }
        // The lines are compared exactly, so a rounding residue in one of them fails the case.
        // Only the sum, added up here from decimals, gets a tolerance.
        EXPECT_EQ(r, c.esperadas) << c.nome;
        EXPECT_NEAR(soma, c.q, 1e-9) << c.nome;
    }
}

TEST_F(DivergenciasTest, LoadDivergencesWriteByWholeKeyTakeEmptyOrdersOffAndNameChangedLines)
{
    // Order 21 emptied leaves the load "AP" with its note; 22 ("FT") stays whatever it holds; the CX line of 20 is
    // not touched.
    const QList<int> fora = GravarDivergenciasCarga(1, 900, {linha(20, 5002, 10, 5), linha(21, 5002, 30, 0),
                                                             linha(22, 5002, 5, 0)},
                                                    {}, {100}, 2);
    // The result names the orders taken off the load. Order 20 still holds 5 units and a box,
    // while 21 lost its one line.
    EXPECT_EQ(fora, QList<int>{21});
    // The total follows the quantity: 5 x 2.00 = 10. The box line shows neither user nor action,
    // which proves that the update's key includes the packaging and not just order and product.
    EXPECT_EQ(linhas("select pvipvcod, pviuvecod, pviqtdeatecar::float, pvivltotal::float, pvialtusuparcod, pviacao "
                     "from pvi where pvipvcod in (20, 21) order by 1, 2"),
              QStringLiteral("20,5002,5,10,2,ALTERADO PELO LANCAMENTO DE DIVERGENCIAS;20,5003,1,24,,;"
                             "21,5002,0,0,2,ALTERADO PELO LANCAMENTO DE DIVERGENCIAS"));
    // Order 20 is worth 5 x 2.00 + 24.00 = 34. Order 21 is detached with load number 0, not null
    // (linhas shows a null as empty), and the load it came from is kept in pvcarcodorig.
    EXPECT_EQ(linhas("select pvcod, pvsta, pvcarcod, coalesce(pvcarcodorig, 0), coalesce(pvobsmapa, ''), "
                     "pvvltotalatecar::float from pv where pvcod in (20, 21, 22) order by 1"),
              QStringLiteral("20,MP,900,0,,34;21,AP,0,900,- Pedido removido automaticamente do carregamento  pela "
                             "rotina de lançamento de divergência.,0;22,FT,900,0,,0"));

    // Another workstation changed 20's line since: named, nothing written.
    sql("update pvi set pviqtdeatecar = 7 where pvipvcod = 20 and pviuvecod = 5002");
    // The first line claims 5 where the row now holds 7; the box line, read as 1, is correct and
    // would be written if lines were saved one by one.
    try {
        GravarDivergenciasCarga(1, 900, {linha(20, 5002, 5, 4), linha(20, 5003, 1, 0)}, {}, {100}, 2);
        // Without this the test would pass when the save raises nothing at all.
        ADD_FAILURE() << "no refusal";
    } catch (const ELinhasAlteradas& e) {
        // The message carries the quantity found now, so the user can see what the other
        // workstation left.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Pedido 20, produto 100 - ARROZ: agora com 7")))
            << e.what();
    }
    // The box still at 1 shows that the valid line was held back together with the stale one.
    EXPECT_EQ(linhas("select pviqtdeatecar::float from pvi where pvipvcod = 20 order by pviuvecod"), QStringLiteral("7;1"));
}

TEST_F(DivergenciasTest, LotsMustAddUpToTheirLine)
{
    sql("insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedes) values (1, 100, 'A1', '2026-01-01', "
        "  'LOTE A1'), (2, 100, 'A2', '2026-01-01', 'LOTE A2');"
        "insert into pvilote (pvilotepvipvcod, pvilotepvempparcod, pviloteprocod, pviloteuvecod, pvilotelotecod, "
        "  pviloteqtde, pviloteqtdeatecar) values (20, 1, 100, 5002, 1, 6, 6), (20, 1, 100, 5002, 2, 4, 4);");
    // The last two numbers of a lot are the quantity read and the new one. Here both lots stay as
    // they were, 6 + 4 = 10, while their line goes down to 8.
    const QList<TLoteCarga> naoAjustados{{20, 100, 5002, 1, 6, 6}, {20, 100, 5002, 2, 4, 4}};
    try {
        GravarDivergenciasPedido(1, 20, {linha(20, 5002, 10, 8)}, naoAjustados, 2);
        ADD_FAILURE() << "no refusal";
    } catch (const EDivergencia& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("\r\nProduto :ARROZ\r\nQtde    :8,00\r\nLotes   :10,00"));
    }
    // Lowering lot 2 from 4 to 2 gives 6 + 2 = 8, which matches the line. The order is then worth
    // 8 x 2.00 + 24.00 = 40.
    GravarDivergenciasPedido(1, 20, {linha(20, 5002, 10, 8)}, {{20, 100, 5002, 1, 6, 6}, {20, 100, 5002, 2, 4, 2}}, 2);
    // Lot 1 was sent with an unchanged quantity and gets no user stamp; only lot 2 is marked with
    // user 2.
    EXPECT_EQ(linhas("select pvilotelotecod, pviloteqtdeatecar::float, coalesce(pvilotealtusuparcod, 0) from pvilote "
                     "order by 1"),
              QStringLiteral("1,6,0;2,2,2"));
    // The order keeps its load; its value is the sum of its lines, the CX line untouched.
    EXPECT_EQ(linhas("select pvsta, pvcarcod, pvvltotalatecar::float from pv where pvcod = 20"),
              QStringLiteral("MP,900,40"));
    EXPECT_EQ(linhas("select pviqtdeatecar::float from pvi where pvipvcod = 20 order by pviuvecod"),
              QStringLiteral("8;1"));
}

TEST_F(DivergenciasTest, PickingConfirmationSetsAssembledOrWritesNothing)
{
    // With 9 units confirmed the order is worth 9 x 2.00 + 24.00 = 42, the untouched box included.
    ConfirmarSeparacaoPedido(1, 20, {linha(20, 5002, 10, 9)}, 2);
    EXPECT_EQ(linhas("select pvsta, pvvtatecar::float, pvusuparcod from pv where pvcod = 20"), QStringLiteral("MT,42,2"));
    EXPECT_EQ(linhas("select pviqtdeatecar::float from pvi where pvipvcod = 20 order by pviuvecod"),
              QStringLiteral("9;1"));
    // Not in separation any more: refused, the quantities kept.
    EXPECT_THROW(ConfirmarSeparacaoPedido(1, 20, {linha(20, 5002, 9, 1)}, 2), EDivergencia);
    // The refused call gave the right quantity read, 9, so it was the order's status "MT" that
    // stopped it and not a stale line.
    EXPECT_EQ(linhas("select pviqtdeatecar::float from pvi where pvipvcod = 20 and pviuvecod = 5002"),
              QStringLiteral("9"));
    // A failure after the lines were written (the order's update refused by the server) leaves it "MP" as it was.
    sql("create function f_recusar() returns trigger language plpgsql as $$ begin raise exception 'recusado'; end $$;"
        "create trigger recusar before update of pvsta on pv for each row when (new.pvsta = 'MT') execute function "
        "f_recusar();");
    // The error comes from the server and not from the service's own checks, so no particular type
    // is asked for. The 30 read below proves that lines and order are written in one transaction.
    EXPECT_ANY_THROW(ConfirmarSeparacaoPedido(1, 21, {linha(21, 5002, 30, 12)}, 2));
    EXPECT_EQ(linhas("select pvsta, pviqtdeatecar::float from pv join pvi on pvipvcod = pvcod where pvcod = 21"),
              QStringLiteral("MP,30"));
}

// Both entries of the first call replace the unit line of order 20, found by product 100 and its
// code 1 from sseg. Whether a line is raised or added depends on the substitute's packaging
// already being in the order.
TEST_F(DivergenciasTest, ExchangeRaisesOrAddsLinesReservesThroughTheStockFunctionsAndMarksOnce)
{
    // 101 UN for 20's ARROZ UN (a new line copied from it); 100 CX for 21's ARROZ UN (20 already has CX: raised).
    TrocarItensCarga(1, 900, {{20, 100, 1, 101, 5010, 1, 2}, {20, 100, 1, 100, 5003, 2, 1}}, 2);
    // The box line goes from 1 to 2. The new line takes the next pviseq, 3, keeps the price 2 of
    // the line it was copied from and records the replaced product, 100, in pviprocodst. The
    // replaced unit line keeps its 10.
    EXPECT_EQ(linhas("select pviprocod, pviuvecod, pviseq, pviqtde::float, pviqtdeate::float, pviqtdeatecar::float, "
                     "pviqtdest::float, coalesce(pviprocodst, 0), pvivvate::float from pvi where pvipvcod = 20 order by "
                     "pviseq"),
              QStringLiteral("100,5002,1,10,10,10,0,0,2;100,5003,2,2,2,2,1,0,24;101,5010,3,2,2,2,10,100,2"));
    // Reservations are held in units: one box adds 12 to product 100, and 2 units raise product
    // 101 from 4 to 6.
    EXPECT_EQ(linhas("select estprocod, estqtderes::float from est order by 1"), QStringLiteral("100,12;101,6"));
    // One stock movement is written for each of the two products.
    EXPECT_EQ(linhas("select count(*) from estresmv where estmvprocod in (100, 101)"), QStringLiteral("2"));
    EXPECT_EQ(linhas("select pvspvsta, pvsobs from pvs where pvspvcod = 20 and pvsobs = 'TROCADO'"),
              QStringLiteral("MP,TROCADO"));
    // 10 x 2.00 + 2 x 24.00 + 2 x 2.00 = 72.
    EXPECT_EQ(linhas("select pvvtatecar::float from pv where pvcod = 20"), QStringLiteral("72"));
    // A second exchange writes no second "TROCADO" row; the shown stock (3 free of 101) passes, one more is refused.
    EXPECT_EQ(EstoqueLivreEmbalagem(dbkuo(), 1, 101, 1), 3);
    // Of 9 in stock 6 are reserved, so 4 is one more than is free. Asking for exactly 3 next must
    // pass and leave nothing.
    EXPECT_THROW(TrocarItensCarga(1, 900, {{21, 100, 1, 101, 5010, 1, 4}}, 2), EDivergencia);
    TrocarItensCarga(1, 900, {{20, 100, 1, 101, 5010, 1, 3}}, 2);
    EXPECT_EQ(linhas("select count(*) from pvs where pvspvcod = 20 and pvsobs = 'TROCADO'"), QStringLiteral("1"));
    EXPECT_EQ(EstoqueLivreEmbalagem(dbkuo(), 1, 101, 1), 0);
}

TEST_F(DivergenciasTest, TwoWorkstationsExchangingTheLastUnitsNeverReserveMoreThanIsFree)
{
    // Each thread gets a connection of its own, handed to the service as its last argument; on a
    // shared one the two exchanges would not compete as separate sessions.
    TDatabase a, b;
    a.Open(params());
    b.Open(params());
    // One slot for each thread, read only after the joins, so no lock is needed. Storing the text
    // also keeps an exception from leaving its thread, which would end the program.
    QString erros[2];
    const auto trocar = [](TDatabase& banco, int carga, int pedido, QString& erro) {
        try {
            TrocarItensCarga(1, carga, {{pedido, 100, 1, 101, 5010, 1, 5}}, 2, banco);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    };
    // Loads and orders differ between the two, so the stock row of product 101 is what they
    // contend for: 5 are free and each wants all 5.
    std::thread t1([&] { trocar(a, 900, 20, erros[0]); });
    std::thread t2([&] { trocar(b, 901, 23, erros[1]); });
    t1.join();
    t2.join();
    // Exactly one of the two must succeed; which one is left to chance.
    EXPECT_EQ(erros[0].isEmpty() + erros[1].isEmpty(), 1) << erros[0].toStdString() << erros[1].toStdString();
    // One of the texts is empty, so joining them gives the loser's message whoever lost.
    // "disponível 0" shows that the loser saw the stock after the winner's reservation.
    EXPECT_EQ(erros[0] + erros[1], QStringLiteral("Estoque insuficiente do produto 101: disponível 0, pedido 5."));
    // The 4 reserved before plus the winner's 5 make 9, the whole stock. The single line counted
    // next shows that the loser left none behind.
    EXPECT_EQ(linhas("select estqtderes::float from est where estprocod = 101"), QStringLiteral("9"));
    EXPECT_EQ(linhas("select count(*) from pvi where pviprocod = 101"), QStringLiteral("1"));
}

// The main menu's items open them by class (the divergences' item choosing by conf.confmappv: the routine test of
// the main window opens every routine of the new installation's menu).
TEST_F(DivergenciasTest, TheScreensAreRegisteredForTheirMenuItems)
{
    // The classes have to be registered before CriarTelaClasse can build them by name. They are
    // registered without the namespace, while Qt's meta object reports it, hence the prefix in the
    // comparison.
    InstalarTelasLogistica();
    EXPECT_EQ(linhas("select menuform from menu where menudes = 'Divergências'"), QStringLiteral("formdivpv"));
    for (const char* classe : {"TFormDivCar", "TFormDivPV", "TFormConfirmSepPV", "TFormTrocaItem"}) {
        std::unique_ptr<QWidget> w(CriarTelaClasse(QString::fromLatin1(classe)));
        EXPECT_EQ(QString::fromLatin1(w->metaObject()->className()), QStringLiteral("tavoren::") + classe);
    }
}

TEST_F(DivergenciasTest, LoadDivergencesScreenSpreadsATypedQuantityAndSavesIt)
{
    auto* f = abrir<TFormDivCar>("formdivpv");
    // The answer is queued first because tbNovo opens the listing.
    escolher(900);
    clicar(f, "tbNovo");
    ASSERT_EQ(f->Carga(), 900);
    clicar(f, "tbAlterar");
    ASSERT_TRUE(f->Alterando());
    // AplicarQuantidade works on the current item, so the unit packaging has to be located before
    // a quantity is typed.
    ASSERT_TRUE(f->QueryItens.Locate(QStringLiteral("procod;uvecod"), QVariantList{100, 5002}));
    respostas.AceitarAvisos();
    // Above the attended total: refused.
    EXPECT_FALSE(f->AplicarQuantidade(46));
    EXPECT_EQ(respostas.TextosMensagens().last(),
              QStringLiteral("A qtde. atendida no carregamento não pode ser maior que a qtde atendida no pedido."));
    // 45 attended (10, 30, 5) to 20: shares 5, 14, 3, then two whole units off the first lines.
    EXPECT_TRUE(f->AplicarQuantidade(20));
    QList<double> carregadas;
    for (f->QueryIPV.First(); !f->QueryIPV.Eof(); f->QueryIPV.Next())
        carregadas << f->QueryIPV[u"pviqtdeatecar"].AsFloat();
    // The exact shares of 20 are 4.44, 13.33 and 2.22; rounded up to 5, 14 and 3 they make 22.
    // Taking the excess of two from the first lines gives 4, 13 and 3.
    EXPECT_EQ(carregadas, (QList<double>{4, 13, 3}));
    FotografarTela(f, {.Textos = {{"DBGridIPV[0,0]", "20"}, {"DBGridItens[0,0]", "100"}, {"DBEditCarga", "900"}, {"DBEditEntregas", "0"}, {"Label_DBEditCarga", "Carregamento"}}, .Arquivo = "divergencias-carregamento.png"});
    // The save asks for confirmation, and its answer has to be waiting before the click.
    respostas.Responder(mrYes);
    clicar(f, "tbGravar");
    EXPECT_FALSE(f->Alterando()) << respostas.TextosMensagens().join(QStringLiteral(" | ")).toStdString();
    // Order 23 is filtered out because it travels on load 901. The line of the invoiced order 22
    // is corrected too, from 5 to 3.
    EXPECT_EQ(linhas("select pvipvcod, pviuvecod, pviqtdeatecar::float from pvi where pviprocod = 100 and pvipvcod < 23 "
                     "order by 1, 2"),
              QStringLiteral("20,5002,4;20,5003,1;21,5002,13;22,5002,3"));
    // 4 x 2.00 + 24.00 = 32, with the box of order 20 as it was.
    EXPECT_EQ(linhas("select pvvltotalatecar::float from pv where pvcod = 20"), QStringLiteral("32"));
    EXPECT_TRUE(f->Digitadas().isEmpty());
}

TEST_F(DivergenciasTest, OrderDivergencesScreenTouchesNoOtherPackagingAndAFailedSaveChangesNothing)
{
    // This must be set before the screen is opened: the same "formdivpv" then gives the
    // divergences by order instead of by load.
    sql("update conf set confmappv = 'S' where confempparcod = 1");
    auto* f = abrir<TFormDivPV>("formdivpv");
    f->AbrirPedido(20);
    clicar(f, "tbAlterar");
    ASSERT_TRUE(f->Alterando());
    ASSERT_TRUE(f->QueryPVI.Locate(QStringLiteral("pviuvecod"), 5002));
    respostas.AceitarAvisos();
    f->QueryPVI.Edit();
    f->QueryPVI[u"pviqtdeatecar"].SetAsFloat(11);
    // Order 20 attends 10 units, so 11 is refused at Post. The record stays in edit, which is why
    // 7 can be set next without a new Edit.
    EXPECT_THROW(f->QueryPVI.Post(), EAbort);
    EXPECT_EQ(respostas.TextosMensagens().last(),
              QStringLiteral("A quantidade atendida no carregamento não pode ser maior que a qtde. atendida no pedido."));
    f->QueryPVI[u"pviqtdeatecar"].SetAsFloat(7);
    f->QueryPVI.Post();
    // Post already recalculates the line's total, 7 x 2.00, before anything is saved.
    EXPECT_EQ(f->QueryPVI[u"pvivltotal"].AsFloat(), 14);

    // The order's update refused by the server: shown, the order "MP" with its old quantities.
    sql("create function f_recusar() returns trigger language plpgsql as $$ begin raise exception 'gravação "
        "recusada'; end $$;"
        "create trigger recusar before update of pvvltotalatecar on pv for each row execute function f_recusar();");
    respostas.Responder(mrYes);
    clicar(f, "tbGravar");
    // The screen must stay in edit after the failure, because the second click further down saves
    // the same typed 7 without entering it again.
    EXPECT_TRUE(f->Alterando());
    EXPECT_TRUE(respostas.TextosMensagens().last().contains(QStringLiteral("gravação recusada")));
    EXPECT_EQ(linhas("select pvsta, pviuvecod, pviqtdeatecar::float from pv join pvi on pvipvcod = pvcod where pvcod = "
                     "20 order by 2"),
              QStringLiteral("MP,5002,10;MP,5003,1"));

    sql("drop trigger recusar on pv");
    // The first answer was used up by the failed attempt, so the second save needs its own.
    respostas.Responder(mrYes);
    clicar(f, "tbGravar");
    EXPECT_FALSE(f->Alterando());
    EXPECT_EQ(linhas("select pviuvecod, pviqtdeatecar::float, pvivltotal::float from pvi where pvipvcod = 20 order by 1"),
              QStringLiteral("5002,7,14;5003,1,24"));
    // 7 x 2.00 + 24.00 = 38. The order stays "MP" on load 900, as a divergence corrects quantities
    // without confirming the picking.
    EXPECT_EQ(linhas("select pvsta, pvcarcod, pvvltotalatecar::float from pv where pvcod = 20"), QStringLiteral("MP,900,38"));
}

TEST_F(DivergenciasTest, PickingConfirmationScreenOffersOnlyOrdersInSeparationAndSavesAllOrNothing)
{
    auto* f = abrir<TFormConfirmSepPV>("formconfirmseppv");
    QList<int> oferecidos;
    escolher(20, &oferecidos);
    clicar(f, "tbBuscar");
    // Only the set of orders offered matters here, not the listing's order. Order 23 is among them
    // although it is on another load.
    std::sort(oferecidos.begin(), oferecidos.end());
    EXPECT_EQ(oferecidos, (QList<int>{20, 21, 23})) << "22 is invoiced";
    ASSERT_EQ(f->Pedido(), 20);
    clicar(f, "tbAlterar");
    ASSERT_TRUE(f->QueryPVI.Locate(QStringLiteral("pviuvecod"), 5002));
    f->QueryPVI.Edit();
    f->QueryPVI[u"pviqtdeatecar"].SetAsFloat(9);
    f->QueryPVI.Post();

    sql("create function f_recusar() returns trigger language plpgsql as $$ begin raise exception 'gravação "
        "recusada'; end $$;"
        "create trigger recusar before update of pvsta on pv for each row execute function f_recusar();");
    respostas.AceitarAvisos();
    clicar(f, "tbGravar");
    // Staying in edit keeps the typed 9 for the second attempt, once the trigger is gone.
    EXPECT_TRUE(f->Alterando());
    EXPECT_TRUE(respostas.TextosMensagens().last().contains(QStringLiteral("gravação recusada")));
    EXPECT_EQ(linhas("select pvsta, pviuvecod, pviqtdeatecar::float from pv join pvi on pvipvcod = pvcod where pvcod = "
                     "20 order by 2"),
              QStringLiteral("MP,5002,10;MP,5003,1"));

    sql("drop trigger recusar on pv");
    clicar(f, "tbGravar");
    EXPECT_FALSE(f->Alterando());
    // 9 x 2.00 + 24.00 = 42, the value that the service gives for the same quantities.
    EXPECT_EQ(linhas("select pvsta, pvvtatecar::float from pv where pvcod = 20"), QStringLiteral("MT,42"));
    EXPECT_EQ(linhas("select pviuvecod, pviqtdeatecar::float from pvi where pvipvcod = 20 order by 1"),
              QStringLiteral("5002,9;5003,1"));
    // The order is now "MT" and no longer in separation, so the screen must not let it be changed
    // again.
    EXPECT_FALSE(Achar<QToolButton>(f, "tbAlterar")->isEnabled());
}

TEST_F(DivergenciasTest, ExchangeScreenKeepsToTheFreeStockAndShowsAFailedSave)
{
    // 902 invoiced once, 903 never mapped: neither offered.
    sql("insert into car (carcod, carempparcod, carsta) values (902, 1, 'MP'), (903, 1, 'MT');"
        "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi) values (1, 902, 'MP', now()), "
        "  (1, 902, 'FT', now()), (1, 903, 'MT', now());");
    auto* f = abrir<TFormTrocaItem>("formtrocaitem");
    // Opening brought the reservations to what the orders hold (none here): 5 of 101 made free again.
    EXPECT_EQ(linhas("select estqtderes::float from est where estprocod = 101"), QStringLiteral("0"));
    // With no reservation left, a stock of 5 means 5 free. This has to follow the opening of the
    // screen, which rewrites the reservations.
    sql("update est set estqtde = 5 where estprocod = 101");
    QList<int> oferecidas;
    escolher(900, &oferecidas);
    clicar(f, "tbBuscar");
    // The list is not sorted first, so the order of the listing, highest load first, is tested as
    // well.
    EXPECT_EQ(oferecidas, (QList<int>{901, 900}));
    ASSERT_EQ(f->Carga(), 900);
    clicar(f, "tbAlterar");
    // Item and order line both have to be current before an entry, as the substitute is attached
    // to them.
    ASSERT_TRUE(f->QueryItens.Locate(QStringLiteral("procod;ssegcod"), QVariantList{100, 1}));
    ASSERT_TRUE(f->QueryIPV.Locate(QStringLiteral("pvipvcod"), 20));
    respostas.AceitarAvisos();
    // Enters a substitute as a user would: the product has to be found before its quantity is
    // typed. False means that one of the two steps refused.
    const auto substituto = [&](const char* quantidade) {
        f->EditProduto->setText(QStringLiteral("101"));
        if (!f->LocalizarSubstituto())
            return false;
        f->EditQuantidade->setText(QString::fromLatin1(quantidade));
        return f->AdicionarSubstituto();
    };
    // A code the company does not sell lists its products to choose one; leaving the group clears the entry.
    f->EditProduto->setText(QStringLiteral("999"));
    // This listing is a TFormL and its code column is found by name, so escolher does not fit
    // here.
    respostas.ResponderDialogo([](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        l.show();
        EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("Código"), 101));
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    EXPECT_TRUE(f->LocalizarSubstituto());
    EXPECT_EQ(f->EditProduto->text(), QStringLiteral("101"));
    EXPECT_FALSE(f->EditProdutoDes->text().isEmpty());
    // The focus has to be inside the entry group first; moving it from there to the grid is what
    // clears the fields.
    f->EditQuantidade->setFocus();
    f->DBGridIPV->setFocus();
    EXPECT_EQ(f->EditProduto->text(), QString());
    EXPECT_EQ(f->EditProdutoDes->text(), QString());
    // 5 free: one more refused, the shown stock accepted.
    EXPECT_FALSE(substituto("6"));
    EXPECT_EQ(respostas.TextosMensagens().last(), QStringLiteral("Essa quantidade é maior que a quantidade disponivel."));
    // 5 equals the free stock and passes, so the limit itself is allowed.
    EXPECT_TRUE(substituto("5"));
    // Another item of the same product: the first substitute took the stock shown.
    ASSERT_TRUE(f->QueryIPV.Locate(QStringLiteral("pvipvcod"), 21));
    // Nothing has been reserved in the database yet. The screen deducts its own pending
    // substitutes, 5 - 5 = 0, even when they belong to another order.
    EXPECT_FALSE(substituto("1"));
    EXPECT_EQ(respostas.TextosMensagens().last(), QStringLiteral("Não existe estoque deste produto."));
    ASSERT_TRUE(f->QueryIPV.Locate(QStringLiteral("pvipvcod"), 20));
    // Back on order 20, the one accepted substitute is listed and the refused entries left no row.
    EXPECT_EQ(f->GridSubstitutos->rowCount(), 1);
    FotografarTela(f, {.Textos = {{"DBGridIPV[0,0]", "20"}, {"DBGridItens[0,0]", "100"}, {"DBEditCarga", "900"}, {"DBEditEmpresa", "1"}, {"Label_DBEditCarga", "Carregamento"}}, .Arquivo = "troca-itens.png"});

    // Another workstation reserved 2 meanwhile: the save is refused, shown, and the substitute kept.
    sql("update est set estqtderes = 2 where estprocod = 101");
    clicar(f, "tbGravar");
    EXPECT_TRUE(f->Alterando());
    // The save checks the stock again instead of relying on what the screen showed: 5 in stock
    // less 2 reserved leaves 3.
    EXPECT_EQ(respostas.TextosMensagens().last(),
              QStringLiteral("Estoque insuficiente do produto 101: disponível 3, pedido 5."));
    // The kept substitute is what the next click saves once the 2 units are released.
    EXPECT_EQ(f->Substitutos().size(), 1);
    EXPECT_EQ(linhas("select count(*) from pvi where pviprocod = 101"), QStringLiteral("0"));
    sql("update est set estqtderes = 0 where estprocod = 101");
    clicar(f, "tbGravar");
    EXPECT_FALSE(f->Alterando());
    EXPECT_EQ(linhas("select pvipvcod, pviqtde::float, pviprocodst from pvi where pviprocod = 101"),
              QStringLiteral("20,5,100"));
    // The 5 exchanged units are reserved once; the refused attempt added nothing.
    EXPECT_EQ(linhas("select estqtderes::float from est where estprocod = 101"), QStringLiteral("5"));
}

} // namespace
} // namespace tavoren::test
