// The production order consultation: the default statuses leave "SP" out and none checked lists every status; the
// period takes whole days or any date; both orders sort either way; an order whose item carries cost items alone is
// listed; the order under the cursor shows its items, their raw materials, cost items and lots, and its observation.
#include "ProducaoTeste.h"

#include "stock/production/UnConsultaOP.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>

#include <functional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Drives the consultation form through its widgets, found by object name, and reads the results
// back from the form's own datasets. A failure can therefore come from the link between a widget
// and its query as well as from the SQL.
class ConsultaOPTest : public ProducaoTeste {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the orders below refer to its products 300 to 303
        // and its cost item 1. Orders 12 and 13 sit just inside the end of their days, one second
        // and half a second before midnight, so a period that stops short of the last instant
        // loses them.
        ProducaoTeste::SetUp();
        // Orders of company 1 by employee 2 (status, created, item: raw materials): 10 AA today 00:00, 300: 301 and
        // 302, with lot 1; 11 SP today, 303: 301; 12 PD yesterday 23:59:59, 300: 301; 13 EX today 23:59:59.5, 300
        // with the cost item alone. 14 is company 2's.
        sql("insert into par (parcod, pardes, parsit) values (2, 'PRODUTOR', 'A') on conflict do nothing;"
            "insert into fun (funparcod, funempparcod) values (2, 1) on conflict do nothing;"
            "insert into op (opcod, opempparcod, opsta, opcadusuparcod, opcadhorario, opobs) values"
            " (10, 1, 'AA', 2, date_trunc('day', localtimestamp), 'FORNADA DA MANHA'),"
            " (11, 1, 'SP', 2, date_trunc('day', localtimestamp) + interval '8 hours', null),"
            " (12, 1, 'PD', 2, date_trunc('day', localtimestamp) - interval '1 second', null),"
            " (13, 1, 'EX', 2, date_trunc('day', localtimestamp) + interval '23:59:59.5', null),"
            " (14, 2, 'AA', 2, localtimestamp, null);"
            "insert into opi (opiopcod, opiprocod, opiqtde, opiqtdeate) values (10, 300, 2, 1), (11, 303, 1, 0),"
            " (12, 300, 1, 1), (13, 300, 1, 0), (14, 300, 1, 0);"
            "insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde) values (10, 300, 301, 5),"
            " (10, 300, 302, 1), (11, 303, 301, 1), (12, 300, 301, 2.5), (14, 300, 301, 2.5);"
            "insert into opiicp (opiicpopiopcod, opiicpopiprocod, opiicpicpcod, opiicpicpv) values (10, 300, 1, 14),"
            " (13, 300, 1, 7);"
            "insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedes) values"
            " (1, 300, 'P-01', current_date, 'PRIMEIRA');"
            "insert into opilote (opiloteopempparcod, opiloteopcod, opiloteprocod, opiloteuvecod, opiloteuvemult,"
            " opilotelotecod, opiloteqtde) values (1, 10, 300, 3000, 1, 1, 12)");
    }
    void TearDown() override
    {
        // The form goes before the base fixture is torn down, so its datasets don't outlive what
        // they were opened on. When no form was made the pointer is null, and deleting null does
        // nothing.
        delete f.data();
        ProducaoTeste::TearDown();
    }
public:
    QCheckBox* caixa(const char* nome) { return Achar<QCheckBox>(f, nome); }
    // Codes in the order the dataset gives them, so one comparison checks both the filter and the
    // sort. The walk leaves the form's cursor at the end; a test of the details has to locate its
    // order again.
    QString listadas()
    {
        QStringList codigos;
        for (f->QOP.First(); !f->QOP.Eof(); f->QOP.Next())
            codigos << f->QOP[u"opcod"].AsString();
        return codigos.join(u',');
    }
    // Becomes null by itself if the form is destroyed elsewhere, which keeps the delete in
    // TearDown from running twice on it.
    QPointer<TFormConsultaOP> f;
};

TEST_F(ConsultaOPTest, TheFiltersListTheirOrders)
{
    ScriptedAnswers respostas;
    f = new TFormConsultaOP;
    MostrarAtiva(f);
    struct Caso {
        const char* caso;
        std::function<void(ConsultaOPTest&)> filtrar;
        const char* ordens;
    };
    // Nothing checked means no status filter, so order 11 (SP) joins 10 and 13 of today.
    const auto semStatus = [](ConsultaOPTest& t) {
        for (int i = 0; i < t.f->clbStatus->count(); ++i)
            t.f->clbStatus->item(i)->setCheckState(Qt::Unchecked);
    };
    // Brings in order 12 of yesterday, which sorts first by creation time: 12, 10, 13.
    const auto qualquerData = [](ConsultaOPTest& t) { t.caixa("CheckQData")->setChecked(true); };
    // Order 14 belongs to company 2 and is in none of the expected lists, so each case also checks
    // the company filter.
    const Caso casos[] = {
        {"today with the default statuses: no SP, the order of cost items alone listed", [](ConsultaOPTest&) {},
         "10,13"},
        {"no status checked: every status", semStatus, "10,11,13"},
        {"any date", qualquerData, "12,10,13"},
        {"yesterday's whole day",
         [](ConsultaOPTest& t) {
             // Both ends have to move: with the first date alone the period would still reach
             // today and list 10 and 13 too.
             for (const char* d : {"Dti", "Dtf"})
                 Achar<QDateEdit>(t.f, d)->setDate(QDate::currentDate().addDays(-1));
         },
         "12"},
        {"descending", [](ConsultaOPTest& t) { t.caixa("CheckCrescente")->setChecked(false); }, "13,10"},
        {"by code, descending",
         [qualquerData](ConsultaOPTest& t) {
             qualquerData(t);
             // Descending by creation would give 13,10,12, so 13,12,10 can only come from the sort
             // by code.
             Achar<QComboBox>(t.f, "cbOrdem")->setCurrentIndex(1);
             t.caixa("CheckCrescente")->setChecked(false);
         },
         "13,12,10"},
        {"a raw material",
         [qualquerData](ConsultaOPTest& t) {
             qualquerData(t);
             // Only order 10 uses 302. Order 12 makes the same product from 301 alone, so a filter
             // on the item made instead of the raw material would list it as well.
             Achar(t.f, "EditMPCod")->setText(QStringLiteral("302"));
         },
         "10"},
        {"an item made, every status",
         [semStatus](ConsultaOPTest& t) {
             // The one order of company 1 that makes 303 has status SP, so the status filter must
             // be lifted first.
             semStatus(t);
             Achar(t.f, "EditOPICod")->setText(QStringLiteral("303"));
         },
         "11"},
        {"the employee and the code",
         [](ConsultaOPTest& t) {
             // Employee 2 entered all the orders, so here the code does the narrowing and the
             // employee filter has only to keep order 13.
             Achar(t.f, "EditFunCod")->setText(QStringLiteral("2"));
             Achar(t.f, "EditOPCod")->setText(QStringLiteral("13"));
         },
         "13"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // One form serves all cases, so each filter is put back before the next case changes it.
        // Even with every entry checked, order 11 (SP) is expected to stay out.
        for (int i = 0; i < f->clbStatus->count(); ++i)
            f->clbStatus->item(i)->setCheckState(Qt::Checked);
        caixa("CheckQData")->setChecked(false);
        caixa("CheckCrescente")->setChecked(true);
        Achar<QComboBox>(f, "cbOrdem")->setCurrentIndex(0);
        for (const char* d : {"Dti", "Dtf"})
            Achar<QDateEdit>(f, d)->setDate(QDate::currentDate());
        for (const char* e : {"EditOPCod", "EditFunCod", "EditMPCod", "EditOPICod"})
            Achar(f, e)->clear();
        // Runs after the reset and before the click, so a case states only what differs from the
        // defaults.
        c.filtrar(*this);
        Achar<QAbstractButton>(f, "ToolButton3")->click();
        EXPECT_EQ(listadas(), QString::fromLatin1(c.ordens));
        // The count comes from the same dataset, so this checks the panel's text; the right number
        // of orders is settled by the line above.
        EXPECT_EQ(f->StatusBar1->TextoPainel(2), QStringLiteral("Numero de OPs: %1").arg(f->QOP.RecordCount()));
    }
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty());

    // The details follow the order and the item under the cursor.
    caixa("CheckQData")->setChecked(true);
    // The last case left code 13 here, which would hide order 10. The employee filter it also left
    // does no harm, as every order is of employee 2.
    Achar(f, "EditOPCod")->clear();
    Achar<QAbstractButton>(f, "ToolButton3")->click();
    // Moving the cursor is the only action taken: the expectations that follow depend on the
    // detail datasets and the memo refreshing by themselves.
    ASSERT_TRUE(f->QOP.Locate(QStringLiteral("opcod"), 10));
    EXPECT_EQ(f->QOPI[u"prodes"].AsString(), QStringLiteral("PAO"));
    EXPECT_EQ(f->QOPIMP.RecordCount(), 2);
    EXPECT_EQ(f->QOPIICP[u"opiicpicpv"].DisplayText(), QStringLiteral("14,00"));
    EXPECT_EQ(f->QOPILote[u"lotepartida"].AsString(), QStringLiteral("P-01"));
    EXPECT_EQ(f->MemoObs->toPlainText(), QStringLiteral("FORNADA DA MANHA"));
    f->PageControl2->setCurrentIndex(1);
    // The cells are given as row and column from zero: the list is 12, 10, 13, so order 10 stands
    // in row 1.
    FotografarTela(f, {"PageControl2", 1,
                       {{"DBGridOP[1,0]", QStringLiteral("10")}, {"DBGridOPIMP[0,2]", QStringLiteral("FARINHA")},
                        {"DBGridOPIMP[1,2]", QStringLiteral("FERMENTO")}}});
    // Coming from order 10, which has raw materials, a lot and an observation, shows that an order
    // without them empties the details instead of keeping the previous rows.
    ASSERT_TRUE(f->QOP.Locate(QStringLiteral("opcod"), 13));
    EXPECT_EQ(f->QOPIMP.RecordCount(), 0);
    EXPECT_EQ(f->QOPIICP[u"icpdes"].AsString(), QStringLiteral("MAO DE OBRA"));
    EXPECT_EQ(f->QOPILote.RecordCount(), 0);
    EXPECT_EQ(f->MemoObs->toPlainText(), QString());
}

} // namespace
