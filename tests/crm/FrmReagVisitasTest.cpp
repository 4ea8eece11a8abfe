// Visit rescheduling: a new screen lists the open visits entered today, the marked ones moved in one transaction
// (a visit closed meanwhile kept and counted apart, every other column untouched), nothing marked refused.
#include "crm/UnFrmReagVisitas.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include "framework/data/EventosConsulta.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Drives the rescheduling screen against the database: SetUp stores visits that belong in the list
// beside visits that must stay out of it, and the tests select, mark and reschedule through the
// screen's own handlers, then read the table back. Messages are collected in respostas, where a
// test can check their text.
class FrmReagVisitasTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        respostas.AceitarAvisos();
        sql("insert into mun (muncod, mundes, munufsigla) values (1, 'PORTO ALEGRE', 'RS') on conflict do nothing;"
            "insert into area_venda (av_codigo, av_descricao) values (1, 'PROSPECTS'), (2, 'CAPITAL') on conflict do "
            "  nothing;"
            "insert into par (parcod, pardes, parmuncod, parsit) values (101, 'ALFA AGRO', 1, 'A'), "
            "  (102, 'BETA RURAL', 1, 'A'), (103, 'GAMA', 1, 'A'), (60, 'VENDEDOR UM', 1, 'A');"
            "insert into cli (cliparcod, cli_av_codigo) values (101, 2), (102, 1), (103, 2)");
        // Open visits of 101 and 102 entered today; 103's open visit entered last month; a closed one of 101.
        for (int c : {101, 102, 103})
            ExecutarComando(QStringLiteral("insert into visitas (visitas_cliparcod, visitas_tipo, visitas_data_agendamento, "
                                           "visitas_cod_vendedor, visitas_nat, visitas_obs) values (:0, 'R', "
                                           "'2027-03-01 09:00', 60, 'E', 'TEXTO')"),
                            c);
        // Neither of these two may be listed: 103's visit is open but was entered 30 days ago, and
        // this second visit of 101 is recent but already closed. That leaves the two rows the test
        // expects after Selecionar.
        sql("update visitas set visitas_dlan = now() - interval '30 days' where visitas_cliparcod = 103;"
            "insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao, "
            "  visitas_cod_vendedor_realizou) values (101, '2026-12-01', '2026-12-02', 60)");
    }
};

TEST_F(FrmReagVisitasTest, TheMarkedOpenVisitsMoveInOneTransaction)
{
    auto* f = abrir<TFrmReagVisitas>("frmreagvisitas");
    EXPECT_FALSE(f->CheckVisitaQualquer->isChecked());
    f->Selecionar();
    ASSERT_EQ(f->QueryVisitas.RecordCount(), 2) << "the open visits entered today";
    respostas.Limpar();
    EXPECT_EQ(f->BtnReagendarClick(), -1);
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Marque algum cliente.")});

    // Every row marked; 102's visit is closed meanwhile by another workstation.
    f->Marcacao->ClicarTitulo(*f->DBGridVisitas->Columns(0));
    f->Marcacao->ClicarTitulo(*f->DBGridVisitas->Columns(0));
    // The list was read before this update, so the screen still holds 102 as open. With two rows
    // marked the outcome has to split into 1 moved and 1 kept, which works only if the closing
    // date is checked in the table at the time of writing.
    sql("update visitas set visitas_data_realizacao = now() where visitas_cliparcod = 102");
    f->DataReagendamento->setDate(QDate(2027, 4, 5));
    // Drops the refusal recorded above, so that value(0) below is the message of this click.
    respostas.Limpar();
    EXPECT_EQ(f->BtnReagendarClick(), 1);
    EXPECT_EQ(respostas.TextosMensagens().value(0),
              QStringLiteral("Visitas reagendadas: 1.\r\nVisitas já realizadas, mantidas: 1."));
    // Joining with || yields null if one part is null, so the compared columns must be filled.
    // 101's closed visit falls outside the where clause, while 102 is named in it because it is
    // closed by now. RE is type R followed by nature E.
    EXPECT_EQ(linhas("select visitas_cliparcod || ' ' || visitas_data_agendamento::date || ' ' || visitas_tipo || "
                     "visitas_nat || ' ' || visitas_obs || ' ' || visitas_cod_vendedor from visitas where "
                     "visitas_data_realizacao is null or visitas_cliparcod = 102 order by 1"),
              QStringLiteral("101 2027-04-05 RE TEXTO 60;102 2027-03-01 RE TEXTO 60;103 2027-03-01 RE TEXTO 60"))
        << "only the date moves; the closed and the unmarked visits keep theirs";
    // 101 stays listed although its visit now lies in April, since it is still open and its entry
    // day did not change. 102 has left the list as closed, so 2 rows become 1.
    EXPECT_EQ(f->QueryVisitas.RecordCount(), 1) << "the list run again";
}

TEST_F(FrmReagVisitasTest, ScreenRenders)
{
    auto* f = abrir<TFrmReagVisitas>("frmreagvisitas");
    f->Selecionar();
    // Marks the row under the cursor, which is the first one after the selection, hence the X
    // expected in cell [0,0].
    f->Marcacao->AlternarMarcacao();
    FotografarTela(f, TRetrato{"PageControl1", 1, {{"DBGridVisitas[0,0]", QStringLiteral("X")},
                                                  {"BtnReagendar", QStringLiteral("Reagendar Visita")}}});
}

} // namespace
