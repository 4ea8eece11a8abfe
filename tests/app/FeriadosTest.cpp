// Holidays: the movable feasts, the yearly upkeep, the holiday test, working days and the calendar screen.

#include "app/UnDMFeriado.h"
#include "app/UnFormCalendarioFeriado.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Feriados.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

// Checks the holiday rules from the date calculation up to the calendar form, using rows in the
// feriados table as the shared state. Tests call the framework functions or drive the form, then
// read the table back with SQL. A row carries its day and month as text, and its year either fixes
// it to that year or is null for every year. Set-up signs in after the base fixture's own set-up.
class FeriadosTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
    }
    // An answer is queued here before the click that opens the dialog, because the handler has to
    // be waiting when the dialog appears.
    ScriptedAnswers respostas;
};

TEST_F(FeriadosTest, MovableFeastsOf2018AndTheUpkeepTwice)
{
    // All four hang on Easter, 1 April 2018: Carnival is 47 days before, Good Friday 2 days before
    // and Corpus Christi 60 days after.
    const QDate esperadas[] = {{2018, 2, 13}, {2018, 3, 30}, {2018, 4, 1}, {2018, 5, 31}};
    for (int tipo = 1; tipo <= 4; ++tipo)
        EXPECT_EQ(CalcularFeriadoMovel(tipo, 2018), esperadas[tipo - 1]) << tipo;
    // A type outside 1 to 4 gives 30 December 1899, the zero date of Delphi's TDateTime, rather
    // than an invalid QDate.
    EXPECT_EQ(CalcularFeriadoMovel(5, 2018), QDate(1899, 12, 30));

    GerarFeriadosMoveis(2018);
    EXPECT_EQ(valor("select string_agg(fer_desc || ' ' || fer_dia || '/' || fer_mes, ', ' order by fer_id) from feriados "
                    "where fer_ano = '2018'"),
              "CARNAVAL 13/2, SEXTA-FEIRA SANTA 30/3, PASCOA 1/4, CORPUS CRISTI 31/5");
    // The holiday test reads them.
    EXPECT_TRUE(VerificarFeriado(QDate(2018, 4, 1)));
    EXPECT_FALSE(VerificarFeriado(QDate(2018, 4, 2)));

    const int ano = ObterDataHoraServidor().date().year();
    sql(QStringLiteral("insert into feriados values (nextval('seq_feriados'), 'VELHO', 'S', '1', '1', '%1')")
            .arg(ano - 2).toUtf8().constData());
    AtualizarFeriadosMoveis();
    // The second run must add nothing: 4 feasts in each of 3 years stay 12 rows, while the row
    // from two years back is gone.
    AtualizarFeriadosMoveis();
    EXPECT_EQ(valor(QStringLiteral("select count(*) from feriados where fer_ano in ('%1','%2','%3')")
                        .arg(ano - 1).arg(ano).arg(ano + 1)),
              "12");
    EXPECT_EQ(valor(QStringLiteral("select count(*) from feriados where fer_ano = '%1'").arg(ano - 2)), "0");
    // A second station's same feast is refused by the key.
    EXPECT_ANY_THROW(sql("insert into feriados values (nextval('seq_feriados'), 'PASCOA', 'N', '1', '4', '2018')"));
}

TEST_F(FeriadosTest, WorkingDaysSkipSecondSundayRows)
{
    // May 2024: 1 May a Wednesday holiday of every year, a "2D" row (Mother's Day) in the same month.
    sql("insert into feriados values (nextval('seq_feriados'), 'TRABALHO', 'S', '1', '5', null),"
        " (nextval('seq_feriados'), 'MAES', 'S', '2D', '5', null),"
        " (nextval('seq_feriados'), 'SO 2020', 'S', '2', '5', '2020')");
    // May 2024 has 23 weekdays, and losing the 1st leaves 22. The 2nd stays a working day because
    // its row belongs to 2020 and "2D" must not be read as day 2.
    const QList<int> dias = ObterDiasUteisMes(2024, 5);
    EXPECT_FALSE(dias.contains(1));
    EXPECT_TRUE(dias.contains(2));
    EXPECT_FALSE(dias.contains(4)); // Saturday
    EXPECT_EQ(dias.size(), 22);
    sql("update conf set conf_trab_sabado = 'S'");
    // The four Saturdays, 4, 11, 18 and 25, now count: 22 + 4 = 26.
    EXPECT_EQ(ObterDiasUteisMes(2024, 5).size(), 26);
    EXPECT_TRUE(VerificarFeriado(QDate(2024, 5, 12)));     // the second Sunday
}

TEST_F(FeriadosTest, CalendarMonthsAndAHolidayEnteredByClick)
{
    QPointer<TFormCalendarioFeriado> f = new TFormCalendarioFeriado;
    MostrarAtiva(f);
    f->Calendario->MostrarMes(QDate(2020, 3, 10));
    // The 42 cells start on a Sunday. As 1 March 2020 is itself a Sunday, a whole week of February
    // comes first.
    EXPECT_EQ(f->Calendario->Dias[0].Data, QDate(2020, 2, 23));
    EXPECT_EQ(f->Calendario->Dias[41].Data, QDate(2020, 4, 4));
    f->Calendario->MostrarMes(QDate(2022, 1, 31));
    EXPECT_EQ(f->Calendario->Dias[0].Data, QDate(2021, 12, 26));
    f->Calendario->MesSelecionado(QDate(2022, 2, 1));
    // Moving on from 31 January gives the last day of February, not the 1st that was passed in.
    EXPECT_EQ(f->Calendario->DataAtual, QDate(2022, 2, 28));

    // 14 February 2022 (a Monday): a holiday of that year only.
    respostas.ResponderDialogo([](QWidget& w) {
        Redigitar(Achar<QLineEdit>(&w, "DBEdit1"), QStringLiteral("carnaval local"));
        Achar<QAbstractButton>(&w, "cbAno")->click();
        Achar<QAbstractButton>(&w, "bbSalvar")->click();
        return int(mrOk);
    });
    // The grid starts on Sunday 30 January, so the 14th is Dias[15], 2 * 7 + 1: weeks count from 0
    // and weekdays from 1.
    f->Calendario->PainelDiaClick(2, 2);
    // The description typed in lower case is stored in capitals, and the year stored is the
    // current one, not the 2022 on display.
    EXPECT_EQ(valor("select fer_desc || ':' || fer_dia || '/' || fer_mes || ':' || fer_ano || ':' || fer_fixo from "
                    "feriados where fer_desc like 'CARNAVAL L%'"),
              QString("CARNAVAL LOCAL:14/2:%1:S").arg(QDate::currentDate().year()));
    // In that year the day is drawn as a holiday and listed.
    const QDate dia(QDate::currentDate().year(), 2, 14);
    f->Calendario->MostrarMes(dia);
    const auto celula = std::find_if(f->Calendario->Dias.begin(), f->Calendario->Dias.end(),
                                     [&](const TInfoPainel& c) { return c.Data == dia; });
    // Stops here if the day is missing, since the next line dereferences the iterator.
    ASSERT_NE(celula, f->Calendario->Dias.end());
    EXPECT_TRUE(celula->Feriado);
    EXPECT_TRUE(f->MemoFeriados->toPlainText().contains(QLatin1String("14 - CARNAVAL LOCAL")));
    FotografarTela(f, {.Textos = {{"LabelDica", "Clique em um dia para adicionar/remover/alterar um Feriado"},
                                  {"PanelDia01", QString::number(f->Calendario->Dias[0].Data.day())}}});
    // Clicks go by grid position, so February 2022 has to be shown again first.
    f->Calendario->MostrarMes(QDate(2022, 2, 1));

    // A day left without a holiday on cancel leaves no row.
    respostas.ResponderDialogo(mrCancel);
    f->Calendario->PainelDiaClick(2, 3);
    // The one row left is the holiday saved above.
    EXPECT_EQ(valor("select count(*) from feriados where fer_fixo = 'S'"), "1");
    delete f.data();
}

} // namespace
} // namespace tavoren::test
