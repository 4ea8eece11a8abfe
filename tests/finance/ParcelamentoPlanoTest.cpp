// Installments proposed by a payment plan: the amount split to cents with the remainder on the first, due dates
// from the server's clock by the plan's day counts, the session's shift days, and working days and holidays when
// the company asks for them.
#include "finance/services/UnParcelamentoPlano.h"
#include "framework/data/ConversionError.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "tests/support/CadastroTest.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Saves a payment condition as plan 7, builds a TParcelamentoPlano from it and compares the
// proposed installments with worked examples. The condition comes from the database, while the
// shift days and the working-day and holiday switches come from the session. Both must therefore
// be in place before the plan object is constructed, as its installments are read straight
// afterwards. One test covers how the amount and the day counts are split, the other how due dates
// move off weekends and holidays.
class ParcelamentoPlanoTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
    }
    void TearDown() override
    {
        // These switches live on the session, not on the fixture, so they are put back here. A
        // leftover shift would displace the exact dates the weekend test expects.
        Sessao().Configuracao.ParcelasDiaSemana = false;
        Sessao().Configuracao.ParcelasFeriado = false;
        Sessao().DiasAcrescimoParcelas = 0;
        CadastroTest::TearDown();
    }
    // Plan 7 with the condition (NULL for nullptr).
    void Plano(const char* condicao)
    {
        // Deleting first lets one test store several conditions under the same code in turn.
        db().exec("delete from plpg where plpgcod = 7");
        if (condicao)
            db().execParams("insert into plpg (plpgcod, plpgdes, plpgcondicao) values (7, 'PLANO', $1)",
                            {QByteArray(condicao)});
        else
            db().exec("insert into plpg (plpgcod, plpgdes) values (7, 'PLANO')");
    }
    // Takes only well-formed decimal text, because the parsed result is dereferenced directly.
    static TDecimal D(const char* texto) { return *TDecimal::DeTexto(QString::fromLatin1(texto)); }
    // "33.3400@30": each installment's value and its days after the base date, in order.
    static QStringList Resumo(const TParcelamentoPlano& p)
    {
        QStringList r;
        for (int i = 0; i < p.Parcelas.size(); ++i) {
            const TParcela& x = p.Parcelas[i];
            EXPECT_EQ(x.Numero, i + 1);
            // daysTo compares calendar dates and ignores the time of day, so the count is whole
            // days.
            r << x.Valor.Texto() + u'@' + QString::number(p.DataBase.daysTo(x.Vencimento));
        }
        return r;
    }
};

TEST_F(ParcelamentoPlanoTest, AnAmountIsSplitByThePlansDayCountsFromTheServersClock)
{
    struct Caso {
        const char* condicao;
        const char* valor;
        int acrescimo;
        QStringList esperado;
    };
    // Shares are cut down to cents and the first takes what is left: 100 / 3 gives 33.33 three
    // times, 99.99 in all, so the first becomes 33.34. Likewise 0.05 / 2 gives 0.02 twice and the
    // first becomes 0.03. Shift days add to each count, so 15 and 45 with 3 fall on 18 and 48. A
    // blank or NULL condition gives no installments.
    const Caso casos[] = {
        {"30;60;90", "100", 0, {"33.3400@30", "33.3300@60", "33.3300@90"}},
        {"30;60", "0.05", 0, {"0.0300@30", "0.0200@60"}},
        {"30;60;90;", "90", 0, {"30.0000@30", "30.0000@60", "30.0000@90"}},
        {"0", "10", 0, {"10.0000@0"}},
        {" 15 ; 45", "10", 3, {"5.0000@18", "5.0000@48"}},
        {"", "100", 0, {}},
        {"  ", "100", 0, {}},
        {nullptr, "100", 0, {}},
    };
    for (const Caso& c : casos) {
        const QString nome = QString::fromLatin1(c.condicao ? c.condicao : "NULL");
        Plano(c.condicao);
        Sessao().DiasAcrescimoParcelas = c.acrescimo;
        const TParcelamentoPlano p(7, D(c.valor));
        EXPECT_EQ(Resumo(p), c.esperado) << nome.toStdString();
        EXPECT_EQ(p.QuantidadeParcelas, c.esperado.size()) << nome.toStdString();
        EXPECT_EQ(p.Plano, 7);
        EXPECT_EQ(p.Valor, D(c.valor));
        // The base is the server's time, not the workstation's.
        EXPECT_LE(std::abs(p.DataBase.secsTo(QDateTime::fromString(valor("select to_char(now(), "
                                                                          "'YYYY-MM-DD\"T\"HH24:MI:SS')"),
                                                                    Qt::ISODate))),
                  120);
    }
    // The condition reads back with a closing separator even when it was stored without one.
    Plano("30;60;90");
    EXPECT_EQ(TParcelamentoPlano(7, D("1")).Condicao, QStringLiteral("30;60;90;"));
    // A plan that does not exist proposes nothing.
    EXPECT_TRUE(TParcelamentoPlano(99, D("100")).Parcelas.isEmpty());
    Plano("30;x;90");
    EXPECT_THROW(TParcelamentoPlano(7, D("100")), ConversionError);
    // An empty entry between separators is refused, unlike the single trailing separator accepted
    // in the cases above.
    Plano("30;;90");
    EXPECT_THROW(TParcelamentoPlano(7, D("100")), ConversionError);
}

TEST_F(ParcelamentoPlanoTest, WithWorkingDaysOnlyAWeekendOrHolidayDueDateMovesToTheNextWorkingDay)
{
    // Day counts falling on the next Saturday, Sunday and Monday from the server's date.
    const QDate hoje = ObterDataHoraServidor().date();
    // Qt numbers Monday 1 to Sunday 7. A Wednesday gives 6 - 3 = 3, a Saturday 0 + 7 = 7 and a
    // Sunday -1 + 7 = 6, so the result stays between 1 and 7 and never means today.
    const int sabado = 6 - hoje.dayOfWeek() + (hoje.dayOfWeek() >= 6 ? 7 : 0);
    const QString condicao = QStringLiteral("%1;%2;%3").arg(sabado).arg(sabado + 1).arg(sabado + 2);
    Plano(condicao.toLatin1().constData());
    const QDate segunda = hoje.addDays(sabado + 2);
    ASSERT_EQ(segunda.dayOfWeek(), 1);
    db().execParams("insert into feriadosmv (fermv_data, fermv_desc) values ($1, 'FERIADO')",
                    {segunda.toString(Qt::ISODate).toLatin1()});
    struct Caso {
        const char* nome;
        bool diaSemana, feriado;
        QList<QDate> esperado;
    };
    // The Monday is a holiday in all three cases, but it moves a date only when the holiday switch
    // is on. Then Saturday and Sunday pass over it as well, and all three installments share the
    // Tuesday.
    const Caso casos[] = {
        {"any day", false, false, {hoje.addDays(sabado), hoje.addDays(sabado + 1), segunda}},
        {"working days", true, false, {segunda, segunda, segunda}},
        {"working days and holidays", true, true, {segunda.addDays(1), segunda.addDays(1), segunda.addDays(1)}},
    };
    for (const Caso& c : casos) {
        Sessao().Configuracao.ParcelasDiaSemana = c.diaSemana;
        Sessao().Configuracao.ParcelasFeriado = c.feriado;
        const TParcelamentoPlano p(7, D("90"));
        QList<QDate> datas;
        for (const TParcela& x : p.Parcelas) {
            datas << x.Vencimento.date();
            // Moving a due date changes its day only; the time stays that of the base date.
            EXPECT_EQ(x.Vencimento.time(), p.DataBase.time()) << c.nome;
        }
        EXPECT_EQ(datas, c.esperado) << c.nome;
    }
}

} // namespace
