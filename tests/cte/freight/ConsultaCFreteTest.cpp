// The freight bill searches over bills of two companies, both kinds, one without a sender: the entry screen's search
// lists its own kind, newest first, by period, number, invoice number, value, company and carrier, and loads the
// chosen bill; the consultation lists every company and kind, the bill without a sender too, in the order chosen,
// with the current bill's invoices and installments, and exports to the Desktop folder. Each reached as a user
// reaches it, and photographed.
#include "tests/registers/RegistrosTest.h"
#include "tests/support/MenuTeste.h"

#include "cte/freight/TelasCFrete.h"
#include "cte/freight/UnFormCTEBusca.h"
#include "cte/freight/UnFormConsultaCFrete.h"
#include "cte/freight/UnFrmCFrete.h"
#include "framework/routines/FormExportaArq.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>

#include <functional>

namespace tavoren::test {
namespace {

// Drives the freight bill search form and the consultation form against four seeded bills. The
// fixture prepares the base first, then the screens and the rows, and each test runs a table of
// cases: it sets filters through the widgets' names, runs the search and compares the rows left in
// the form's own query. After its table, each test follows one bill further, either back into the
// entry screen that asked for it or through its invoices and installments to the export. Expected
// results rest on the seeded dates, values and links, so changing a seeded bill means tracing the
// cases again.
class ConsultaCFreteTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        InstalarTelasCFrete();
        // Carriers 60 and 62, sender 61; bills (id: kind, company, number, series, launch, issue, total, invoices'
        // value, carrier, sender): 1 (E, 1, 10, "1", today, today-3, 100.00, 300.00, 60, 61, operation 30, CFOP
        // 1352, invoice 1001 and two installments), 2 (E, 2, 11, "U", today-10, today, 250.50, 50.00, 60, none),
        // 3 (S, 1, 12, "1", today, today-3, 100.00, 120.00, 60, 61), 4 (E, 1, 13, "1", today-3, today-3, 80.00,
        // 80.00, 62, 61, invoice 1001 of company 2).
        sql("insert into par (parcod, pardes, parfan, parsit, parcnpjcpf) values (60, 'TRANSPORTES SUL', 'SUL', 'A', "
            "'12345678000195'), (61, 'FABRICA NORTE', 'NORTE', 'A', '11222333000181'), (62, 'RAPIDO OESTE', "
            "'OESTE', 'A', '22333444000190'), (50, 'CLIENTE', 'CLI', 'A', '11111111111') on conflict do nothing;"
            "insert into forn (forparcod) values (60), (61), (62) on conflict do nothing;"
            "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfsit, opnfnat, opnfsta, opnfesp, opnfcpr, opnfcv) "
            "values (30, 'FRETE ENTRADA', 'CT', 'A', 'E', 'C', 'CT', 'S', 'S'), "
            "(100, 'COMPRA', 'CO', 'A', 'E', 'C', 'NF', 'S', 'N') on conflict do nothing;"
            "insert into tc (tccod, tcdes) values (1, 'BOLETO') on conflict do nothing;"
            "insert into cfrete (cfrete_id, cfrete_tipo, cfrete_empparcod, cfrete_conhecimento, cfrete_serie, "
            "cfrete_modelo, cfrete_dlan, cfrete_demi, cfrete_comp_totalserv, cfrete_valornotas, "
            "cfrete_fornecedor_cod, cfrete_remetente_cod, cfrete_opnfcod, cfrete_cfop) values "
            "(1, 'E', 1, 10, '1', '08', current_date, current_date - 3, 100, 300, 60, 61, 30, '1352'), "
            "(2, 'E', 2, 11, 'U', '08', current_date - 10, current_date, 250.50, 50, 60, null, null, '2352'), "
            "(3, 'S', 1, 12, '1', '08', current_date, current_date - 3, 100, 120, 60, 61, null, null), "
            "(4, 'E', 1, 13, '1', '08', current_date - 3, current_date - 3, 80, 80, 62, 61, null, null);"
            "insert into cfpg (cfpg_cfrete_id, cfpgcod, cfpgv, cfpgdvenc, cfpgtccod) values "
            "(1, 1, 50, current_date + 30, 1), (1, 2, 50, current_date + 60, 1);"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfdtemi, nfvl, nfvlpro, nfsta, "
            "nfconhecfretecod) values (501, 1, 50, 1001, '1', 100, current_date, 300, 300, 'SA', 1), "
            "(502, 2, 50, 1001, '1', 100, current_date, 80, 80, 'SA', 4), "
            "(503, 1, 50, 1002, '1', 100, current_date, 20, 20, 'SA', null)");
    }
    // The screens are closed while the base fixture still stands, the reverse of the order in
    // SetUp.
    void TearDown() override
    {
        FecharTelasDoTeste();
        RegistrosTest::TearDown();
    }
    // Reads one column from the first row to the last, so a comparison checks the order as well as
    // the content. The texts are those displayed ("250,50"), which is why they are joined with
    // semicolons and not commas. The walk leaves the query at its end: a test that needs a given
    // row must locate it afterwards.
    static QString listados(TQuery& q, const char* campo)
    {
        QStringList v;
        // A query that is not open gives the same empty text as one without rows.
        if (q.Active())
            for (q.First(); !q.Eof(); q.Next())
                v << q[campo].DisplayText();
        return v.join(u';');
    }
};

TEST_F(ConsultaCFreteTest, TheEntrySearchListsItsOwnKindByEveryFilterAndLoadsTheChosenBill)
{
    // One search: the kind given to the form, the filter to fill in and what must come out.
    struct Caso {
        const char* caso;
        const char* tipo;
        std::function<void(QWidget*)> filtrar;
        const char* bills; // ids, or the message when refused
    };
    // Lifts the period. Without it bill 2, launched ten days ago, stays outside the default
    // window.
    const auto qualquer = [](QWidget* b) { Achar<QCheckBox>(b, "CheckQData")->setChecked(true); };
    // Builds a filter that fills in one field with the period lifted, so that field alone narrows
    // the list. The returned function copies what it captures, and the pointers stay valid because
    // they are string literals.
    const auto editar = [qualquer](const char* edit, const char* valor) {
        return [=](QWidget* b) {
            qualquer(b);
            Achar(b, edit)->setText(QString::fromUtf8(valor));
        };
    };
    // The order falls with the id and number, not with the launch date: 4,2,1, although bill 1 was
    // launched today and bill 4 three days ago. Invoice number 1001 finds two bills because
    // invoices 501 and 502 carry it in different companies, linked to bills 1 and 4.
    const Caso casos[] = {
        {"the last seven days of launch", "E", [](QWidget*) {}, "4,1"},
        {"any date: every incoming bill of every company, newest first", "E", qualquer, "4,2,1"},
        {"the outgoing screen's own kind", "S", qualquer, "3"},
        {"today's issue",
         "E", [](QWidget* b) {
             // Index 1 makes the period apply to the issue date instead of the launch date.
             Achar<QComboBox>(b, "cbTipoData")->setCurrentIndex(1);
             // Bills 1 and 4 were issued three days ago, so the period must start today to leave
             // bill 2 alone in the list.
             Achar<QDateEdit>(b, "DTPInicio")->setDate(QDate::currentDate());
         },
         "2"},
        {"the number", "E", editar("EditCTe", "10"), "1"},
        {"an invoice number: every bill linked to an invoice of it", "E", editar("EditNFe", "1001"), "4,1"},
        {"the value as typed", "E", editar("EditValor", "250,50"), "2"},
        {"the company", "E", editar("EditEmpresa", "2"), "2"},
        {"the carrier", "E", editar("EditParceiro", "62"), "4"},
        {"a number that is none", "E", editar("EditCTe", "10,,11"),
         "Vírgula sem código em \"CTe\": 10,,11. Separe os códigos com uma vírgula entre cada dois."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new form for each case, so no filter carries over to the next.
        TFormCTEBusca b(QString::fromLatin1(c.tipo));
        respostas.AceitarAvisos();
        // Emptied before the filter is set, so the messages compared below belong to this case.
        respostas.Limpar();
        c.filtrar(&b);
        b.Selecionar();
        QString esperado = QString::fromUtf8(c.bills);
        // The first character tells ids from a message. It must exist: front() needs a text that
        // is not empty, so a case expecting no rows can't be written as "". The table's commas
        // become the semicolons that listados puts between rows.
        if (esperado.front().isDigit())
            EXPECT_EQ(listados(b.QueryLoc, "cfrete_id"), esperado.replace(u',', u';'));
        else
            EXPECT_EQ(respostas.TextosMensagens(), QStringList{esperado});
    }

    // From the incoming entry screen: the bill chosen with Enter is the one it shows; an empty list chooses none.
    TMenuTeste menu;
    // The number of the menu routine and the class name go together with the title; this one opens
    // the incoming kind, so the dialog below lists bills 4, 2 and 1.
    auto* f = menu.Rotina<TFrmCFrete>("Conhecimento de Frete - Entrada", "248", "TFrmCFrete");
    ASSERT_TRUE(f);
    // Registered before the click that opens the dialog, because the function runs while that
    // click is still waiting for its answer. The cast holds only as long as the button opens the
    // search form.
    respostas.ResponderDialogo([](QWidget& w) {
        auto& b = static_cast<TFormCTEBusca&>(w);
        Achar<QLineEdit>(&b, "EditCTe")->setText(QStringLiteral("99"));
        b.Selecionar();
        b.Escolher();
        // No bill has number 99, so choosing must leave the result at 0, which keeps the dialog
        // open for the second search.
        EXPECT_EQ(b.ModalResult(), 0);
        Achar<QCheckBox>(&b, "CheckQData")->setChecked(true);
        Achar<QLineEdit>(&b, "EditCTe")->clear();
        b.Selecionar();
        // Bill 2 is the middle row of 4,2,1, so getting it back proves that the current row is
        // taken and not the first.
        EXPECT_TRUE(b.QueryLoc.Locate(QStringLiteral("cfrete_id"), 2));
        b.DBGridLoc->setFocus();
        QTest::keyClick(b.DBGridLoc, Qt::Key_Return);
        // Enter on the grid has set this result; it is what the entry screen receives as the
        // dialog's answer.
        return b.ModalResult();
    });
    clicar(f, "tbBuscar");
    // The id and the number are both checked: the first shows which bill was asked for, the second
    // that its record was loaded.
    EXPECT_EQ(f->DM->Id(), 2);
    EXPECT_EQ(f->DM->QCFrete[u"cfrete_conhecimento"].AsInteger(), 11);

    TFormCTEBusca b(QStringLiteral("E"));
    MostrarAtiva(&b);
    Achar<QCheckBox>(&b, "CheckQData")->setChecked(true);
    // Carrier 60 keeps the incoming bills 2 and 1 and drops bill 4, which belongs to carrier 62.
    // The grid's first two rows in the photograph are therefore 2 and 1.
    digitar(&b, "EditParceiro", QStringLiteral("60"));
    b.DBGridLoc->setFocus();
    b.Selecionar();
    FotografarTela(&b, {nullptr, -1,
                        {{"EditParceiroDes", QStringLiteral("TRANSPORTES SUL")}, {"DBGridLoc[0,0]", QStringLiteral("2")}, {"DBGridLoc[1,0]", QStringLiteral("1")},
                         {"DBGridLoc[0,7]", QStringLiteral("250,50")}}});
}

TEST_F(ConsultaCFreteTest, TheConsultationListsEveryBillInTheChosenOrderWithItsInvoicesAndInstallments)
{
    TMenuTeste menu;
    // QPointer becomes null if the screen is destroyed, so the test holds no dangling pointer to
    // it.
    QPointer<TFormConsultaCFrete> f =
        menu.Rotina<TFormConsultaCFrete>("Consultar Conhecimento de Frete", "250", "TFormConsultaCFrete");
    ASSERT_TRUE(f);
    respostas.AceitarAvisos();
    // Unlike in the entry search test, the expected values are bill numbers (10 to 13), not ids.
    struct Caso {
        const char* caso;
        std::function<void(QWidget*)> filtrar;
        const char* numeros;
    };
    const auto qualquer = [](QWidget* t) { Achar<QCheckBox>(t, "CheckQData")->setChecked(true); };
    const auto editar = [qualquer](const char* edit, const char* valor) {
        return [=](QWidget* t) {
            qualquer(t);
            Achar(t, edit)->setText(QString::fromUtf8(valor));
        };
    };
    // The default period here is today, so only 10 and 12 appear untouched. Sender 61 leaves out
    // bill 11, which has none, though the unfiltered list must keep it. A minimum of 100 on the
    // invoices' value keeps 300 and 120 and drops 50 and 80.
    const Caso casos[] = {
        {"launched today, both kinds", [](QWidget*) {}, "10,12"},
        {"any date: every company, the bill without a sender too", qualquer, "10,11,12,13"},
        {"issued today", [](QWidget* t) { Achar<QComboBox>(t, "cbTipoData")->setCurrentIndex(1); }, "11"},
        {"by the invoices' value, descending",
         [qualquer](QWidget* t) {
             qualquer(t);
             // Index 3 orders by the invoices' value: 300, 120, 80, 50 descending gives
             // 10,12,13,11, an order that neither the number nor the launch date would give.
             Achar<QComboBox>(t, "cbOrdem")->setCurrentIndex(3);
             Achar<QCheckBox>(t, "CheckCrescente")->setChecked(false);
         },
         "10,12,13,11"},
        {"the series typed in lower case", editar("EditSerie", "u"), "11"},
        {"the operation", editar("EditOpnf", "30"), "10"},
        {"the CFOP", editar("EditCFOP", "2352"), "11"},
        {"the carrier", editar("EditForn", "62"), "13"},
        {"the sender", editar("EditRem", "61"), "10,12,13"},
        {"the number", editar("EditNumero", "12"), "12"},
        {"invoices of at least 100,00", editar("Edit1", "100"), "10,12"},
    };
    // One screen serves all the cases, so each starts by putting back every control that any case
    // changes. A case that uses another field must add it to this reset.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        Achar<QCheckBox>(f, "CheckQData")->setChecked(false);
        Achar<QCheckBox>(f, "CheckCrescente")->setChecked(true);
        for (const char* e : {"EditSerie", "EditOpnf", "EditCFOP", "EditForn", "EditRem", "EditNumero", "Edit1"})
            Achar(f, e)->clear();
        Achar<QComboBox>(f, "cbTipoData")->setCurrentIndex(0);
        // Index 2 is the order by number that the other cases expect, ascending.
        Achar<QComboBox>(f, "cbOrdem")->setCurrentIndex(2);
        c.filtrar(f);
        clicar(f, "tbSelecionar");
        EXPECT_EQ(listados(f->QCFrete, "cfrete_conhecimento"), QString::fromLatin1(c.numeros).replace(u',', u';'));
    }
    // The fields still hold the last case's filter; only the direction changes. The check is on
    // the end of the SQL text, so the direction must be the last word of the statement.
    Achar<QCheckBox>(f, "CheckCrescente")->setChecked(false);
    clicar(f, "tbSelecionar");
    EXPECT_TRUE(f->QCFrete.SQL().endsWith(u" Desc")) << f->QCFrete.SQL().toStdString();

    // The bill under the cursor shows its invoices and installments.
    Achar(f, "Edit1")->clear();
    Achar<QCheckBox>(f, "CheckCrescente")->setChecked(true);
    Achar<QCheckBox>(f, "CheckQData")->setChecked(true);
    clicar(f, "tbSelecionar");
    // Puts the cursor on bill 1; the invoice and installment queries read next must follow it.
    ASSERT_TRUE(f->QCFrete.Locate(QStringLiteral("cfrete_id"), 1));
    // Invoice 502 has the same number but belongs to bill 4, and 503 is linked to no bill, so
    // exactly one row is right.
    EXPECT_EQ(listados(f->QNotas, "nfnum"), u"1001");
    EXPECT_EQ(listados(f->QParcelas, "cfpgv"), u"50,00;50,00");
    // Reading the installments has left their query at its end. Both use payment type 1, so either
    // row gives the same name.
    EXPECT_EQ(f->QParcelas[u"tcdes"].AsString(), u"BOLETO");
    EXPECT_EQ(f->QCFrete[u"cfrete_valornotas"].DisplayText(), u"300,00");
    // Searching has moved the screen to its second page, where the list is.
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    f->PageControl2->setCurrentIndex(1);
    // Row 1 of the grid is bill 11, the one without a sender, hence the empty cell in column 7.
    FotografarTela(f, {"PageControl2", 1,
                       {{"DBGridCFrete[0,0]", QStringLiteral("10")}, {"DBGridCFrete[1,7]", QString()},
                        {"DBGridParcelas[0,4]", QStringLiteral("50,00")}}});

    // The export: nothing listed says so; a list goes to the export dialog under a name in the Desktop folder.
    Achar(f, "EditNumero")->setText(QStringLiteral("99"));
    // The period is still lifted, so the list is empty because of number 99 alone.
    clicar(f, "tbSelecionar");
    respostas.Limpar();
    clicar(f, "tbExportar");
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Não há o que ser Exportado!")});
    Achar(f, "EditNumero")->clear();
    clicar(f, "tbSelecionar");
    QString arquivo;
    // Takes the proposed name while the dialog exists, then cancels, so no file is written. The
    // variable is captured by reference and filled during the click below.
    respostas.ResponderDialogo([&arquivo](QWidget& w) {
        arquivo = static_cast<TFormExportaArq&>(w).NomeArquivo;
        return int(mrCancel);
    });
    clicar(f, "tbExportar");
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The folder is escaped because a path may hold characters with a meaning in a regular
    // expression. The name ends in date and time, as in "05-03-2026 101500", with no extension.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(desktop)
                                   + QStringLiteral("\\\\Consulta de conhecimento de frete \\d\\d-\\d\\d-\\d{4} \\d{6}$"))
                    .match(arquivo)
                    .hasMatch())
        << arquivo.toStdString();
}

} // namespace
} // namespace tavoren::test
