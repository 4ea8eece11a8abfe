// The goal grids and the sales quotas: a row stored at its post (the client and representative bonuses the grid's
// own), a failing store shown and the row read back, F9/F10 over the whole column in one transaction (F10 to the
// cent, halves to even), the text listing's pages, and a quota typed twice refused by name.
#include "crm/goals/UnFormMetaGrade.h"
#include "crm/goals/UnFrmCota_Venda.h"
#include "crm/goals/UnMetasGrade.h"
#include "reports/UnDMImpressao.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include "framework/widgets/DBGrid.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Dereferenced unchecked as well: the literal must parse, with a point as the separator.
TDecimal dec(const char* t)
{
    return *TDecimal::DeTexto(QString::fromLatin1(t));
}

TEST(ReajustarMeta, ToTheCentHalvesToEven)
{
    // The rounding must be done once, from the full product. 0.125 raised by 0.0001 per cent is
    // 0.125000125 and goes up to 0.13; rounded to four decimals first it would become 0.1250, an
    // exact half, and end at 0.12. The result still prints four decimals, the last two being
    // zeros.
    const struct {
        const char *valor, *percentual, *esperado;
    } casos[] = {{"100.005", "10", "110.0100"}, // 110,0055
                 {"100", "10", "110.0000"},
                 {"0.125", "0.0001", "0.1300"},  // 0,125000125: just over the half
                 {"0.125", "-0.0001", "0.1200"}, // 0,124999875: just under it
                 {"10.05", "-50", "5.0200"},     // 5,025: a half, to the even 5,02
                 {"10.07", "-50", "5.0400"},     // 5,035: a half, to the even 5,04
                 {"200", "-100", "0.0000"}};
    for (const auto& c : casos)
        EXPECT_EQ(ReajustarMeta(dec(c.valor), dec(c.percentual)).Texto(), QString::fromLatin1(c.esperado))
            << c.valor << " " << c.percentual;
}

class MetasGradeTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        respostas.AceitarAvisos();
        // Representative 32 is inactive and must stay out of the lists. Each client belongs to a
        // different representative, so a filter on one shows a single client. Only 30 has a goal
        // row, which leaves 31 to show what happens without one, and its 100.005 has a third
        // decimal so that rounding becomes visible.
        sql("insert into par (parcod, pardes, parsit) values (30, 'ANA VENDEDORA', 'A'), (31, 'BRUNO VENDEDOR', 'A'), "
            "  (32, 'CARLA INATIVA', 'I'), (40, 'CLIENTE NORTE', 'A'), (41, 'CLIENTE SUL', 'A') on conflict do nothing;"
            "insert into rca (rcaparcod) values (30), (31), (32);"
            "insert into cli (cliparcod, clircaparcod) values (40, 30), (41, 31);"
            "insert into meta_rca (mr_rcaparcod, mr_valor, mr_mix) values (30, 100.005, 3)");
    }
    template <class T> T* tela(const char* chave)
    {
        return abrir<T>(chave);
    }
    // ReajusteAutomatico and MesmoValor work on the selected column, so this goes before them. The
    // field must have a column in the grid, because the lookup result is used directly.
    static void coluna(TFormMetaGrade* f, const char* campo)
    {
        f->DBGrid1->SetSelectedIndex(f->DBGrid1->ColumnByFieldName(QString::fromLatin1(campo))->Index());
    }
    // Finds the row by the first field of QMetas, which holds the code of the client or
    // representative in each form used here. The Post at the end is what sends the row to the
    // table; no save button is involved.
    static void editar(TFormMetaGrade* f, int parte, const char* campo, const QVariant& v)
    {
        ASSERT_TRUE(f->QMetas.Locate(f->QMetas.Fields(0).FieldName(), parte));
        f->QMetas.Edit();
        f->QMetas[campo].SetValue(v);
        f->QMetas.Post();
    }
};

TEST_F(MetasGradeTest, ARowIsStoredAtItsPostTheBonusesStayTheGridsOwn)
{
    auto* f = tela<TFrmMetaCLI>("frmmetacli");
    EXPECT_FALSE(f->QMetas.Active()) << "the client grid waits for Selecionar";
    digitar(f, "EditRCA", QStringLiteral("30"));
    f->Selecionar();
    ASSERT_EQ(f->QMetas.RecordCount(), 1) << "the RCA filter bound";
    // Client 40 has no row in meta_cliente yet, so this post has to insert one. The mix, never
    // typed, stays null and is printed as a dash.
    editar(f, 40, "mc_valor", 500.0);
    EXPECT_EQ(linhas("select mc_cliparcod || ' ' || mc_valor || ' ' || coalesce(mc_mix::text, '-') from meta_cliente"),
              QStringLiteral("40 500.0000 -")) << "a client without a row gets one";
    // The row exists now, so the same kind of post updates it. The second edit touches nothing but
    // the bonus, and the table must come out of it with that column still null.
    editar(f, 40, "mc_mix", 7);
    editar(f, 40, "mc_bonus_valor", 25.0);
    EXPECT_EQ(linhas("select mc_valor || ' ' || mc_mix || ' ' || coalesce(mc_bonus_valor::text, '-') from meta_cliente"),
              QStringLiteral("500.0000 7 -")) << "updated; the bonus typed is not written";
    // The typed bonus lives on in the grid's dataset, although the table does not have it.
    EXPECT_EQ(f->QMetas[u"mc_bonus_valor"].AsFloat(), 25.0);

    // The support seller stores every column, its bonuses too.
    auto* a = tela<TFormMetaVendedorApoio>("formmetavendedorapoio");
    // Representatives 30 and 31; the inactive 32 is left out.
    ASSERT_EQ(a->QMetas.RecordCount(), 2) << "the active representatives";
    editar(a, 31, "mva_bonus_valor_passivo", 12.5);
    EXPECT_EQ(valor("select mva_bonus_valor_passivo from meta_vendedor_apoio where mva_rcaparcod = 31"),
              QStringLiteral("12.5000"));
}

TEST_F(MetasGradeTest, AFailingStoreIsShownAndTheRowReadAgain)
{
    // Makes the database itself refuse the next value. The existing goal of 100.005 satisfies the
    // check, so the constraint can be added.
    sql("alter table meta_rca add constraint teste_limite check (mr_valor < 1000000)");
    auto* f = tela<TFrmMetaRCA>("frmmetarca");
    // Cleared so that the messages read below come from the failing post.
    respostas.Limpar();
    editar(f, 30, "mr_valor", 2000000.0);
    ASSERT_FALSE(respostas.TextosMensagens().isEmpty());
    // The message must name the representative, so the user can tell which row was refused.
    EXPECT_TRUE(respostas.TextosMensagens().last().contains(QStringLiteral("ANA VENDEDORA")))
        << respostas.TextosMensagens().last().toStdString();
    // The grid must not go on showing 2000000 as if it had been stored; the row is read again and
    // shows the old goal.
    EXPECT_EQ(f->QMetas[u"mr_valor"].AsDecimal().Texto(), QStringLiteral("100.0050")) << "the table's value shown";
    // The refused value must not stay behind as a pending change either.
    EXPECT_FALSE(f->QMetas.UpdatesPending());
}

TEST_F(MetasGradeTest, F10ReadjustsTheFirstColumnToTheCentAndF9FillsAColumnWhole)
{
    auto* f = tela<TFrmMetaRCA>("frmmetarca");
    // The percentage applies to the goal value. With the mix column selected the call must leave
    // the 3 alone, where a 10 per cent raise would have changed it.
    coluna(f, "mr_mix");
    f->ReajusteAutomatico(QStringLiteral("10"));
    EXPECT_EQ(valor("select mr_mix from meta_rca where mr_rcaparcod = 30"), QStringLiteral("3")) << "not on the mix";
    coluna(f, "mr_valor");
    // Zero and a text that is no number both leave the column as it is. The third decimal proves
    // it for zero: a run at 0 per cent would still round 100.005 to the cent.
    for (const char* nada : {"0", "abc"}) {
        f->ReajusteAutomatico(QString::fromLatin1(nada));
        EXPECT_EQ(valor("select mr_valor from meta_rca where mr_rcaparcod = 30"), QStringLiteral("100.0050")) << nada;
    }
    // 100.005 plus 10 per cent is 110.0055, stored as 110.01. Representative 31 has no goal to
    // raise, and the query also shows that no row was created for him.
    f->ReajusteAutomatico(QStringLiteral("10"));
    EXPECT_EQ(linhas("select mr_rcaparcod || ' ' || coalesce(mr_valor::text, '-') from meta_rca order by 1"),
              QStringLiteral("30 110.0100")) << "a row without a goal stays without";
    // After going through the whole column the cursor is on the first record.
    EXPECT_EQ(f->QMetas.RecNo(), 1);
    EXPECT_EQ(f->StatusBar1->TextoPainel(1), QString()) << "the progress cleared";

    coluna(f, "mr_mix");
    f->MesmoValor(QStringLiteral("abc"));
    EXPECT_EQ(linhas("select mr_rcaparcod || ' ' || coalesce(mr_mix::text, '-') from meta_rca order by 1"),
              QStringLiteral("30 3")) << "a text that is no number: nothing stored";
    // Unlike the readjustment, this fill also reaches representative 31 and creates the row he did
    // not have.
    f->MesmoValor(QStringLiteral("9"));
    EXPECT_EQ(linhas("select mr_rcaparcod || ' ' || coalesce(mr_mix::text, '-') from meta_rca order by 1"),
              QStringLiteral("30 9;31 9"));
}

TEST_F(MetasGradeTest, TheListingPagesAndItsPrint)
{
    auto* c = tela<TFrmMetaCLI>("frmmetacli");
    respostas.Limpar();
    // No representative has been selected, so the print stops at this message; comparing the whole
    // list shows that it is the only one.
    c->tbImprimirClick();
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("VOCÊ DEVE PRIMEIRO SELECIONAR UM R.C.A E A LOCALIDADE.")});

    // One arg call replaces every %1, so the code and the name share the number. With 30 and 31
    // the listing now has 72 rows, enough to spill onto a second page.
    for (int i = 0; i < 70; ++i)
        sql(QStringLiteral("insert into par (parcod, pardes, parsit) values (%1, 'REP %1', 'A'); insert into rca "
                           "(rcaparcod) values (%1)")
                .arg(100 + i)
                .toUtf8()
                .constData());
    auto* f = tela<TFrmMetaRCA>("frmmetarca");
    const QList<QStringList> p = f->PaginasListagem();
    // The first page takes 62 of the 72 rows and the second the other 10.
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0][2], QStringLiteral(" METAS DOS R.C.A.s"));
    // Each line starts with a space. The title is at index 2, the column headings at 3 and the
    // first row at 5, after five heading lines.
    EXPECT_EQ(p[0][3], u' ' + QStringLiteral("R.C.A.s ").leftJustified(66) + QStringLiteral(" VL VENDA ") +
                           QStringLiteral("    QTD MIX "));
    EXPECT_EQ(p[0].size(), 5 + 62 + 1) << "64 counted lines, then the rule of 131";
    EXPECT_EQ(p[0].last(), u' ' + QString(131, u'-'));
    // The code is filled with zeros to five digits, the name padded to 58 and the value
    // right-aligned in ten characters. The listing prints 100.005 as 100,01, whereas ReajustarMeta
    // takes a half to the even cent.
    EXPECT_EQ(p[0][5], QStringLiteral("   00030-") + QStringLiteral("ANA VENDEDORA").leftJustified(58) +
                           QStringLiteral("    100,01") + QStringLiteral("       00003"));
    EXPECT_EQ(p[1].size(), 5 + 10 + 1) << "the rest and the closing rule";
    // The closing rule is shorter than the one that ends a full page, so the two can be told
    // apart.
    EXPECT_EQ(p[1].last(), u' ' + QString(88, u'-'));

    QString pdf;
    // The viewer is replaced by a lambda that notes the path of the PDF. It holds a reference to
    // the local pdf and DMImpressao outlives this test, so it has to be taken out again before pdf
    // goes out of scope.
    DMImpressao().Visualizador = [&pdf](const QString& arquivo) { pdf = arquivo; };
    f->tbImprimirClick();
    DMImpressao().Visualizador = nullptr;
    EXPECT_FALSE(pdf.isEmpty());
    // Heading lines and rules count as printed lines too: 68 on the first page and 16 on the
    // second make 84.
    EXPECT_EQ(DMImpressao().UltimaExecucao().Linhas, p[0].size() + p[1].size());
}

class CotaVendaTest : public MetasGradeTest {};

TEST_F(CotaVendaTest, AQuotaTypedTwiceIsRefusedByNameAndKeptForCorrection)
{
    // Product 501 alone gets a stock row in company 1; 502 is left without one for the check at
    // the end. The quota of 10 for representative 30 and product 501 is the one the test then
    // repeats.
    sql("insert into seg (segcod, segdes) values (1, 'ARROZ') on conflict do nothing;"
        "insert into marcas (marcascod, marcasdes) values (1, 'BOM') on conflict do nothing;"
        "insert into sseg (ssegcod, ssegdes) values (1, '5KG') on conflict do nothing;"
        "insert into depp (deppcod, deppdes) values (1, 'ALIMENTOS') on conflict do nothing;"
        "insert into pro (procod, prodes, prosegcod, promarcascod, prossegcod, prodeppcod, proncm) values "
        "  (501, 'ARROZ', 1, 1, 1, 1, '10063021'), (502, 'FEIJAO', 1, 1, 1, 1, '07133319') on conflict do nothing;"
        "insert into est (estempparcod, estprocod) values (1, 501) on conflict do nothing;"
        "insert into cota_venda values (30, 501, 10)");
    auto* f = abrir<TFrmCota_Venda>("frmcota_venda");
    ASSERT_EQ(f->QCota.RecordCount(), 1);
    EXPECT_EQ(f->QCota[u"vendedor"].AsString(), QStringLiteral("ANA VENDEDORA"));
    EXPECT_EQ(f->QCota[u"Produto"].AsString(), QStringLiteral("ARROZ BOM 5KG"));
    // Repeats the pair 30 and 501 with another quantity, so the refusal can only come from
    // representative and product. The names are filled in as well, since the message has to quote
    // them.
    f->QCota.Append();
    f->QCota[u"cv_ven_id"].SetValue(30);
    f->QCota[u"vendedor"].SetValue(QStringLiteral("ANA VENDEDORA"));
    f->QCota[u"cv_pro_id"].SetValue(501);
    f->QCota[u"Produto"].SetValue(QStringLiteral("ARROZ BOM 5KG"));
    f->QCota[u"cv_qtde"].SetValue(-4);
    respostas.Limpar();
    // The refusal is raised as EAbort after its message has been shown, and it leaves the record
    // in edit mode.
    EXPECT_THROW(f->QCota.Post(), EAbort);
    EXPECT_EQ(respostas.TextosMensagens().value(0),
              QStringLiteral("Já existe uma cota do vendedor ANA VENDEDORA para o produto ARROZ BOM 5KG."));
    EXPECT_TRUE(f->QCota.IsEditing()) << "kept for correction";
    // Changing the product makes the pair unique, and the same record can be posted without typing
    // the rest again.
    f->QCota[u"cv_pro_id"].SetValue(502);
    f->QCota.Post();
    EXPECT_EQ(linhas("select cv_ven_id || ':' || cv_pro_id || ':' || cv_qtde from cota_venda order by 1"),
              QStringLiteral("30:501:10;30:502:-4")) << "a negative quota is accepted";
    EXPECT_FALSE(f->QCota.UpdatesPending());

    // A product without a stock row in the company shows no description.
    f->Carregar();
    ASSERT_TRUE(f->QCota.Locate(QStringLiteral("cv_pro_id"), 502));
    EXPECT_EQ(f->QCota[u"Produto"].AsString(), QString());
    // The answer is queued first because the question is asked inside ExcluirCota. The current row
    // is the one just located, so 502 goes and the quota of 501 remains.
    respostas.Responder(mrYes);
    f->ExcluirCota();
    EXPECT_EQ(valor("select count(*) from cota_venda"), QStringLiteral("1"));
}

} // namespace
