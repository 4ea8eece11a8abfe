// The wholesale goals: the indicators of an item over invoiced lines worked out by hand (the goal's first day opens
// them), a cleared item losing its stored row, F7 over the group, a copy stored only by "Gravar", and the picture.
#include "crm/goals/UnFormMetaAtac.h"
#include "crm/goals/UnMetaAtac.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include "framework/data/EventosConsulta.h"
#include "framework/widgets/DBGrid.h"

#include <QComboBox>
#include <QDateEdit>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// SetUp builds a small sales history for representative 30 and goal 900, which covers March 2027
// with a value target of 400 for that representative. The tests load the goal on the screen, with
// Hoje fixed so that results do not depend on the day they run. The indicators are read from QRel
// for the item that is current in QItem, while the targets are edited in QItem and reach metai
// only through tbGravarClick. Representative 31 has no sales and no stored row, so it shows how an
// item without a target behaves.
class FormMetaAtacTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        respostas.AceitarAvisos();
        // Representative 30 with clients 40 and 41; February's sales: 100 + 50 (invoice 1), 150 (2), a return of 20
        // (3); January 300 and 1 March 40 for the quarter; a cancelled 1.000 left out.
        sql("insert into par (parcod, pardes, parsit, pardcad) values (30, 'ANA VENDEDORA', 'A', '2020-01-01'), "
            "  (31, 'BRUNO VENDEDOR', 'A', '2020-01-01'), (40, 'CLIENTE NORTE', 'A', '2027-02-01'), "
            "  (41, 'CLIENTE SUL', 'A', '2010-01-01'), (60, 'FORNECEDOR', 'A', '2010-01-01') on conflict (parcod) do "
            "  update set pardcad = excluded.pardcad;"
            "insert into rca (rcaparcod) values (30), (31);"
            "insert into forn (forparcod) values (60);"
            "insert into cli (cliparcod, clircaparcod) values (40, 30), (41, 30);"
            "insert into cat (catcod, catdes) values (5, 'GRAOS') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'ALIMENTOS') on conflict do nothing;"
            "insert into marcas (marcascod, marcasdes) values (1, 'GERAL') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, procatcod) values "
            "  (501, 'ARROZ', 1, 1, '10063021', 5), (502, 'FEIJAO', 1, 1, '07133319', 5) on conflict do nothing;"
            "insert into est (estempparcod, estprocod) values (1, 501), (1, 502) on conflict do nothing;"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo) values (1, 501, 60, 'P'), (1, 502, 60, 'P');"
            "insert into lp (lpcod, lpdes) values (1, 'LIVRO') on conflict do nothing;"
            "insert into preco (precolpcod, precoprocod, precodisp) values (1, 501, 'S'), (1, 502, 'S') on conflict do "
            "  nothing;"
            "insert into clilp (clilpcliparcod, clilpempparcod, clilplpcod) values (40, 1, 1);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp) values "
            "  (91, 'VENDA', 'S', 'VE', 'G', 'NF'), (92, 'DEVOLUCAO', 'E', 'DC', 'G', 'NF') on conflict do nothing;"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfrcaparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, "
            "  nfcadhorario) values "
            "  (1, 1, 40, 30, 1, '1', 91, 'FT', '2027-02-10', '2027-02-10'), (2, 1, 41, 30, 2, '1', 91, 'FT', "
            "  '2027-02-20', '2027-02-20'), (3, 1, 40, 30, 3, '1', 92, 'FT', '2027-02-25', '2027-02-25'), "
            "  (4, 1, 40, 30, 4, '1', 91, 'FT', '2027-01-15', '2027-01-15'), (5, 1, 41, 30, 5, '1', 91, 'FT', "
            "  '2027-03-01', '2027-03-01'), (6, 1, 41, 30, 6, '1', 91, 'EX', '2027-02-11', '2027-02-11');"
            "insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiqtde, nfivl, nfivltab, nficustocompra, nficadhorario) "
            "  values (1, 1, 501, 1, 100, 110, 60, '2027-02-10'), (1, 2, 502, 1, 50, 50, 30, '2027-02-10'), "
            "  (2, 1, 501, 1, 150, 150, 90, '2027-02-20'), (3, 1, 501, 1, 20, 20, 12, '2027-02-25'), "
            "  (4, 1, 501, 1, 300, 300, 180, '2027-01-15'), (5, 1, 502, 1, 40, 40, 24, '2027-03-01'), "
            "  (6, 1, 501, 1, 1000, 1000, 600, '2027-02-11');"
            "insert into meta (metacod, metades, metasta, metadtini, metadtfim, metagrupo, metaitem) values "
            "  (900, 'MARCO', 'A', '2027-03-01', '2027-03-31', 'EMPRESA', 'VENDEDOR');"
            "insert into metai (metaimetacod, metaigrupocod, metaiitemcod, metaiobjvl, metaiobjvltipo) values "
            "  (900, 1, 30, 400, 'V')");
    }
    // Runs the indicators of representative 30 as if today were hoje and returns them as one line
    // of name=value pairs, so a failed comparison shows every figure together.
    QString indicadores(const QDate& hoje)
    {
        TFormMetaAtac* f = abrir<TFormMetaAtac>("formmetaatac");
        // Set before the goal is loaded, so that loading already sees the fixed day.
        f->Hoje = hoje;
        f->Carregar(900);
        // The indicators belong to the current item, so the cursor must be on representative 30
        // before they are opened.
        EXPECT_TRUE(f->QItem.Locate(QStringLiteral("itemcod"), 30));
        f->AbrirIndicadores();
        // Returning a text that no expectation contains makes the caller fail with a readable
        // reason, instead of reading fields from a closed or empty query.
        if (!f->QRel.Active() || f->QRel.RecordCount() != 1)
            return QStringLiteral("no indicator row");
        QStringList v;
        // The order has to match the expected string: the figures that do not depend on the day
        // come first, and fat_vl_atual starts the part that each expectation completes.
        for (const char* c : {"fat_vl", "cob_meta", "vl_meta", "qt_cli", "qt_cli_pos", "qt_pro", "qt_pro_pos",
                              "tk_med", "med_trim", "margem", "fat_vl_atual", "proj_venda", "qt_cli_novo"})
            v << QStringLiteral("%1=%2").arg(QLatin1String(c), f->QRel[c].AsString());
        return v.join(u' ');
    }
};

TEST_F(FormMetaAtacTest, IndicatorsAgainstFiguresWorkedOutByHand)
{
    // Billed 320 (the return's line counts as movement), net 300; two invoices, two clients, two products; goal 400;
    // cost of goods 180 - 12 = 168; the quarter 640 / 3; 1 March's 40 this month; client 40 is new.
    const QString comum = QStringLiteral("fat_vl=320 cob_meta=80 vl_meta=400 qt_cli=2 qt_cli_pos=2 qt_pro=2 "
                                         "qt_pro_pos=2 tk_med=160 med_trim=213,33 margem=44 fat_vl_atual=");
    EXPECT_EQ(indicadores(QDate(2027, 3, 1)), comum + QStringLiteral("40 proj_venda=320 qt_cli_novo=1"))
        << "on the goal's first day the projection is the month itself";
    // Up to 20 February the month holds 100 + 50 + 150 = 300; the return of the 25th has not
    // happened yet on that day.
    EXPECT_EQ(indicadores(QDate(2027, 2, 20)), comum + QStringLiteral("300 proj_venda=320 qt_cli_novo=1"))
        << "before it too (this month: 1 to 20 February)";
    EXPECT_EQ(indicadores(QDate(2027, 3, 11)), comum + QStringLiteral("40 proj_venda=960 qt_cli_novo=1"))
        << "ten days in: 320 / 10 x 30";
}

TEST_F(FormMetaAtacTest, AClearedItemLosesItsRowAndACopyIsStoredByGravar)
{
    TFormMetaAtac* f = abrir<TFormMetaAtac>("formmetaatac");
    f->Hoje = QDate(2027, 3, 1);
    f->Carregar(900);
    EXPECT_EQ(f->Formato(), 0);
    ASSERT_EQ(f->QItem.RecordCount(), 2) << "every active representative is an item of the company";
    f->tbAlterarClick();
    ASSERT_TRUE(f->QItem.Locate(QStringLiteral("itemcod"), 31));
    f->QItem.Edit();
    // Item 31 gets a products target but no type, and saving must refuse that pair until the type
    // is given.
    f->QItem[u"metaiobjpospro"].SetValue(12.0);
    f->QItem.Post();
    respostas.Limpar();
    EXPECT_FALSE(f->tbGravarClick());
    EXPECT_EQ(respostas.TextosMensagens().value(0), QStringLiteral("Informe o tipo da P.Produto."));
    f->QItem.Edit();
    // Typed in lower case on purpose: the stored rows below hold a capital P.
    f->QItem[u"metaiobjposprotipo"].SetValue(QStringLiteral("p"));
    f->QItem.Post();
    // F7 on the products column: every item of the group gets 12 and loses its value target.
    f->DBGridItem->SetSelectedIndex(f->DBGridItem->ColumnByFieldName(QStringLiteral("metaiobjpospro"))->Index());
    // F7 asks before it overwrites the group, and the answer must be waiting when RepetirValores
    // raises the question.
    respostas.Responder(mrYes);
    f->RepetirValores(true);
    respostas.Limpar();
    EXPECT_FALSE(f->tbGravarClick()) << "item 30 got the target without its type";
    EXPECT_EQ(respostas.TextosMensagens().value(0), QStringLiteral("Informe o tipo da P.Produto."));
    // The same repetition on the type column copies the type of item 31 to item 30, which
    // completes both rows and lets the save through.
    f->DBGridItem->SetSelectedIndex(f->DBGridItem->ColumnByFieldName(QStringLiteral("metaiobjposprotipo"))->Index());
    respostas.Responder(mrYes);
    f->RepetirValores(true);
    respostas.Limpar();
    ASSERT_TRUE(f->tbGravarClick()) << respostas.TextosMensagens().join(u'|').toStdString();
    // The dash stands for null. Item 30 began with a value target of 400, so the dash on its line
    // shows that the target was really cleared.
    EXPECT_EQ(linhas("select metaiitemcod || ' ' || coalesce(metaiobjvl::text, '-') || ' ' || metaiobjpospro || ' ' || "
                     "coalesce(metaiobjposprotipo, '-') from metai where metaimetacod = 900 order by 1"),
              QStringLiteral("30 - 12.0000 P;31 - 12.0000 P")) << "F7 cleared the value targets";

    f->tbAlterarClick();
    for (int item : {30, 31}) {
        ASSERT_TRUE(f->QItem.Locate(QStringLiteral("itemcod"), item));
        f->QItem.Edit();
        // Zero leaves item 30 without any target, although its type is still filled in, and that
        // is enough for its stored row to go. Item 31 goes from 12 to 5 and stays.
        f->QItem[u"metaiobjpospro"].SetValue(item == 30 ? 0.0 : 5.0);
        f->QItem.Post();
    }
    ASSERT_TRUE(f->tbGravarClick());
    EXPECT_EQ(linhas("select metaiitemcod || ' ' || metaiobjpospro from metai where metaimetacod = 900 order by 1"),
              QStringLiteral("31 5.0000")) << "the item cleared lost its row";

    f->tbCopiarClick();
    EXPECT_TRUE(f->Editando());
    EXPECT_EQ(valor("select count(*) from meta"), QStringLiteral("1")) << "nothing stored before Gravar";
    ASSERT_TRUE(f->QItem.Locate(QStringLiteral("itemcod"), 31));
    // The copy carries the targets along while it exists only on the screen.
    EXPECT_EQ(f->QItem[u"metaiobjpospro"].AsFloat(), 5.0);
    ASSERT_TRUE(f->tbGravarClick());
    // The copy gets a code the test does not know in advance, so it is found as the goal that is
    // not 900. It has a single item, since item 30 had no stored target to take along.
    EXPECT_EQ(linhas("select metades || ' ' || metaiitemcod || ' ' || metaiobjpospro || ' ' || metaiobjposprotipo from "
                     "meta join metai on metaimetacod = metacod where metacod <> 900"),
              QStringLiteral("MARCO - CÓPIA 31 5.0000 P"));
}

TEST_F(FormMetaAtacTest, ScreenRenders)
{
    TFormMetaAtac* f = abrir<TFormMetaAtac>("formmetaatac");
    f->Hoje = QDate(2027, 3, 1);
    f->Carregar(900);
    // Representative 30 is the one with sales, so its row gives the picture a billed value to
    // check: the 320 worked out above, shown with two decimals.
    ASSERT_TRUE(f->QItem.Locate(QStringLiteral("itemcod"), 30));
    f->AbrirIndicadores();
    FotografarTela(f, TRetrato{nullptr, -1, {{"PanelCodigo", QStringLiteral(" Código => 900")},
                                            {"DBGridRel[0,1]", QStringLiteral("320,00")}}});
}

} // namespace
