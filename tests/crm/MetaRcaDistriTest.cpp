// Goals per business line and day: the daily split to the cent (the remainder on the last working day, a
// percentage premium every day's), the worked example, a save that replaces only its own kind's days, the
// selection's refusals, and the screen's picture.
#include "crm/goals/UnFormMetaRcaDistri.h"
#include "crm/goals/UnMetaRcaDistri.h"
#include "framework/data/Feriados.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include "framework/widgets/DBGrid.h"

#include <QComboBox>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// The result of DeTexto is dereferenced unchecked, so pass only literals that parse as a decimal,
// with a point as the separator.
TDecimal dec(const char* t)
{
    return *TDecimal::DeTexto(QString::fromLatin1(t));
}

// Joined with single spaces, so one string comparison checks the number of days, their order and
// their values together; an empty list gives an empty text, which is what the case of 0 days
// expects.
QString textos(const QList<TDecimal>& l)
{
    QStringList t;
    for (const TDecimal& d : l)
        t << d.Texto();
    return t.join(u' ');
}

TEST(DividirMetaDias, TheDaysAddUpToTheMonthTheRemainderOnTheLast)
{
    // 1000 over 3 days is cut to 333.33, two days take 666.66 and the last gets the 333.34 left.
    // With 0.02 the share of a day is cut to 0.00, so the last day carries the whole amount. No
    // days gives an empty list, not a division by zero.
    const struct {
        const char* total;
        int dias;
        const char* esperado;
    } casos[] = {{"1000", 3, "333.3300 333.3300 333.3400"},
                 {"0.02", 3, "0.0000 0.0000 0.0200"},
                 {"100", 1, "100.0000"},
                 {"100", 0, ""},
                 {"0", 2, "0.0000 0.0000"}};
    for (const auto& c : casos)
        EXPECT_EQ(textos(DividirMetaDias(dec(c.total), c.dias)), QString::fromLatin1(c.esperado)) << c.total;
}

class MetaRcaDistriTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        respostas.AceitarAvisos();
        // The two departments become the two lines of the goal grid. conf_tipo_meta = 1 is the
        // kind the screen saves under, which the save test looks for as md_tipo_meta = 1.
        sql("insert into par (parcod, pardes, parsit) values (30, 'ANA VENDEDORA', 'A') on conflict do nothing;"
            "insert into rca (rcaparcod) values (30);"
            "insert into depp (deppcod, deppdes) values (1, 'ALIMENTOS'), (2, 'BEBIDAS') on conflict do nothing;"
            "update conf set conf_tipo_meta = 1");
    }
    // Leaves the form with representative 30 and a period in 2027, not yet selected. The combo
    // index is the month number (3 is March, 0 no month). MudouPeriodo comes last because it needs
    // both year and month in place; EditDiasUteis is read right after it.
    TFormMetaRcaDistri* tela(int Mes)
    {
        auto* f = abrir<TFormMetaRcaDistri>();
        digitar(f, "EditRCA", QStringLiteral("30"));
        f->EditAno->setText(QStringLiteral("2027"));
        f->ComboMes->setCurrentIndex(Mes);
        f->MudouPeriodo();
        return f;
    }
    // Types a billing goal and its premium into the line of one department. The form must already
    // be in alteration, so callers run tbAlterarClick first, and tbGravarClick is still needed to
    // store the goal. A failed ASSERT here leaves this helper only, not the test that called it.
    static void meta(TFormMetaRcaDistri* f, int Mestre, double Valor, const char* Tipo, double Premio)
    {
        ASSERT_TRUE(f->QMetas.Locate(QStringLiteral("codigo_mestre"), Mestre));
        f->QMetas.Edit();
        f->QMetas[u"mrd_fat_valor"].SetValue(Valor);
        f->QMetas[u"fat_tipo_premio_des"].SetText(QString::fromLatin1(Tipo));
        f->QMetas[u"mrd_fat_premio"].SetValue(Premio);
        f->QMetas.Post();
    }
};

TEST_F(MetaRcaDistriTest, TheWorkedExample)
{
    // The 22 days are given by hand, so the example does not depend on the working days of the
    // real month.
    QList<int> dias;
    for (int d = 1; d <= 22; ++d)
        dias << d;
    // Billing of 44000 with a premium of 220 by value, mix of 110 with a premium of 2.5 per cent.
    // Over 22 days that is 2000, 10 and 5 a day, while the percentage stays 2.5 on each day
    // because it is not divided.
    const TMetaNegocio m{1, dec("44000"), QStringLiteral("V"), dec("220"), dec("110"), QStringLiteral("P"), dec("2.5")};
    GravarMetasRcaDistri(dbkuo(), 30, 3, 2027, 1, 22, {m}, dias);
    // Equal minimum and maximum show that all 22 rows hold the same amount, which a sum would not.
    EXPECT_EQ(linhas("select count(*) || ' ' || min(md_fat_valor) || ' ' || max(md_fat_valor) || ' ' || "
                     "min(md_fat_premio) || ' ' || max(md_fat_premio) || ' ' || min(md_mix_valor) || ' ' || "
                     "max(md_mix_valor) || ' ' || min(md_mix_premio) || ' ' || max(md_mix_premio) || ' ' || "
                     "min(md_fat_tipo_premio) || min(md_mix_tipo_premio) from meta_dia"),
              QStringLiteral("22 2000.00 2000.00 10.0000 10.0000 5.00 5.00 2.5000 2.5000 VP"));
    // The month's own row keeps the undivided goal, next to the number of days it was split over.
    EXPECT_EQ(linhas("select mrd_qtde_diasuteis || ' ' || mrd_fat_valor || ' ' || mrd_mix_premio from metarcadistri"),
              QStringLiteral("22 44000.00 2.5000"));
}

TEST_F(MetaRcaDistriTest, ASaveReplacesItsKindsDaysToTheCentAndLeavesTheOtherKinds)
{
    // The expected texts are built from this list, so they follow the calendar instead of a fixed
    // count.
    const QList<int> uteis = ObterDiasUteisMes(2027, 3);
    ASSERT_GE(uteis.size(), 3);
    // Another kind's day of the same master code, and a day of another month.
    sql("insert into meta_dia values (30, 1, 2, '2027-03-10', 77, 'V', 0, 0, '', 0), (30, 1, 1, '2027-04-05', 5, 'V', 0, "
        "0, '', 0)");
    auto* f = tela(3);
    EXPECT_EQ(f->EditDiasUteis->text(), QString::number(uteis.size()));
    ASSERT_TRUE(f->tbSelecionarClick());
    ASSERT_EQ(f->QMetas.RecordCount(), 2) << "every department, with or without a goal";
    f->tbAlterarClick();
    ASSERT_TRUE(f->Alterando());
    // Department 2 is left untouched on purpose: its line must still be stored, with 0.00 and a
    // blank premium type, hence the two spaces in the expected text.
    meta(f, 1, 1000.0, "V", 10.0);
    ASSERT_TRUE(f->tbGravarClick());
    // The first round checks the first save and the second round checks the repeated one, which
    // must give the same rows.
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_EQ(linhas("select mrd_mestre_cod || ' ' || mrd_fat_valor || ' ' || mrd_fat_tipo_premio || ' ' || "
                         "mrd_qtde_diasuteis from metarcadistri order by 1"),
                  QStringLiteral("1 1000.00 V %1;2 0.00  %1").arg(uteis.size()))
            << "a line left empty stored as 0";
        // The filters on kind and date keep out the two rows inserted by hand; the April row would
        // otherwise make department 1 add up to 1005 with one day too many.
        EXPECT_EQ(linhas("select md_mestre_cod || ' ' || count(*) || ' ' || sum(md_fat_valor) || ' ' || "
                         "sum(md_fat_premio) from meta_dia where md_tipo_meta = 1 and md_data < '2027-04-01' "
                         "group by md_mestre_cod order by 1"),
                  QStringLiteral("1 %1 1000.00 10.0000;2 %1 0.00 0.0000").arg(uteis.size()))
            << "the days add up to the month";
        const QString ultimo = QDate(2027, 3, uteis.last()).toString(Qt::ISODate);
        // Integer division drops the fraction of a cent. With 22 days, for example, each gets 4545
        // cents and the last 100000 - 4545 * 21 = 4555, that is 45.55.
        const qint64 centavos = 100000 / uteis.size();
        // DeDecimilesimos counts ten-thousandths, hence the cents times 100. Texto writes four
        // decimals and the column two, so the last two characters are cut.
        EXPECT_EQ(valor("select md_fat_valor from meta_dia where md_mestre_cod = 1 and md_tipo_meta = 1 and "
                        "md_data = '" + ultimo + "'"),
                  TDecimal::DeDecimilesimos((100000 - centavos * (uteis.size() - 1)) * 100).Texto().chopped(2))
            << "the remainder on the last working day";
        // Saved again: replaced, never doubled.
        f->tbAlterarClick();
        ASSERT_TRUE(f->tbGravarClick());
    }
    // Both rows inserted by hand come through the repeated saves unchanged: the delete is bounded
    // by kind and by month.
    EXPECT_EQ(linhas("select md_tipo_meta || ' ' || md_data::date || ' ' || md_fat_valor from meta_dia where "
                     "md_tipo_meta = 2 or md_data >= '2027-04-01' order by 1"),
              QStringLiteral("1 2027-04-05 5.00;2 2027-03-10 77.00"));
}

TEST_F(MetaRcaDistriTest, SelectingRefusesWhatIsMissing)
{
    // Each case leaves out one of the three inputs and fills the other two, so the message can
    // come from that one alone.
    const struct {
        const char *ano, *rca;
        int mes;
        const char* mensagem;
    } casos[] = {{"", "30", 3, "Insira um Ano válido."},
                 {"2027", "30", 0, "Selecione um Mês válido."},
                 {"2027", "", 3, "Selecione um R.C.A. válido."}};
    auto* f = abrir<TFormMetaRcaDistri>();
    for (const auto& c : casos) {
        // The form is shared by the cases, so every input is written again each round; a value
        // left from the case before would hide the refusal.
        digitar(f, "EditRCA", QString::fromLatin1(c.rca));
        f->EditAno->setText(QString::fromLatin1(c.ano));
        f->ComboMes->setCurrentIndex(c.mes);
        f->MudouPeriodo();
        // Cleared after the typing, so that the first message read is the one from the selection.
        respostas.Limpar();
        EXPECT_FALSE(f->tbSelecionarClick());
        EXPECT_EQ(respostas.TextosMensagens().value(0), QString::fromUtf8(c.mensagem));
        EXPECT_FALSE(f->QMetas.Active());
    }
    // No selection has succeeded yet, so the alteration has no lines to work on and answers with a
    // message.
    respostas.Limpar();
    f->tbAlterarClick();
    EXPECT_EQ(respostas.TextosMensagens().value(0),
              QStringLiteral("Não foi encontrado nenhuma definição de negócio para as metas."));
}

TEST_F(MetaRcaDistriTest, ScreenRenders)
{
    auto* f = tela(3);
    ASSERT_TRUE(f->tbSelecionarClick());
    f->tbAlterarClick();
    meta(f, 1, 44000.0, "V", 220.0);
    // Cells are addressed as row and column from 0: the goal appears in Brazilian format and the
    // premium type V as the word Valor. Nothing is saved before the picture.
    FotografarTela(f, TRetrato{nullptr, -1, {{"DBGrid1[0,2]", QStringLiteral("44.000,00")},
                                            {"DBGrid1[0,3]", QStringLiteral("Valor")}}});
}

} // namespace
