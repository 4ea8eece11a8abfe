// The purchase order consultation over orders of two companies: an order without representative is listed, every
// row with its company; the period takes whole days, the value range its bounds, the product each order once, no
// status lists nothing with a message; the export goes to the Desktop folder; the copy of an order equals its source
// but for code, status, user and dates, and counts in the stock on order.
#include "tests/invoicing/FaturamentoTeste.h"

#include "framework/routines/FormExportaArq.h"
#include "purchasing/UnFormConsultaPC.h"
#include "reports/UnRelatorioJasper.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>

#include <functional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Drives the consultation form through its named controls against a seeded database, then compares
// the form's datasets, the messages shown and the stored rows with expected values. SetUp adds
// five orders to the base fixture's data; each test creates its own form in f, shows it, and
// scripts its answers in respostas before the click that needs them. The expected lists are worked
// out from that seed, so a change to an order's total, date, status or items must be carried into
// the case table and the copy test.
class ConsultaPCTest : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        // The base runs first because the orders refer to rows not inserted here, such as products
        // 100 and 101. Totals and times sit just at the edges of the filters: 99.99 and 200.01 lie
        // one cent outside 100 to 200, and order 5, half a second before midnight, would be lost
        // by a period ending at 23:59:59. The orders carry fixed codes, which do not advance the
        // sequence, so it is set to 5 at the end and the next code drawn is 6.
        FaturamentoTeste::SetUp();
        // Supplier 60 (type CO) with representative 61; orders (company, representative, total, created, status):
        // 1 (1, 61, 100.00, today, AA, product 100), 2 (1, none, 200.00, today, FT, 101 with two installments),
        // 3 (2, 61, 150.00, today, AA, 100 and 101), 4 (1, 61, 99.99, yesterday 23:59:59, EX),
        // 5 (1, 61, 200.01, today 23:59:59.5, AA).
        sql("insert into par (parcod, pardes, parsit) values (2, 'COMPRADOR', 'A') on conflict do nothing;"
            "insert into tforn (tforcod, tfordes) values ('CO', 'COMERCIO') on conflict do nothing;"
            "insert into par (parcod, pardes, parcnpjcpf, parsit) values (60, 'DISTRIBUIDORA NORTE', '11222333000181',"
            " 'A');"
            "insert into par (parcod, pardes, parsit, pardddcel, parcel, paremail) values"
            " (61, 'ANA REPRESENTANTE', 'A', '61', '99999-0000', 'ana@norte.com.br');"
            "insert into forn (forparcod, fortforcod) values (60, 'CO');"
            "insert into rep (repparcod) values (61);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta) values"
            " (700, 'COMPRA', 'E', 'A', 'CO', 'GC');"
            "insert into pc (pccod, pcempparcod, pcforparcod, pcrepparcod, pcopnfcod, pcplpgcod, pctccod,"
            " pccadusuparcod, pcsta, pcvltotal, pcvlfrete, pcdtprog, pcobs, pccadhorario) values"
            " (1, 1, 60, 61, 700, 2, 2, 2, 'AA', 100, 0, current_date, 'PRIMEIRO', localtimestamp),"
            " (2, 1, 60, null, 700, 2, 2, 2, 'FT', 200, 5, current_date + 3, 'SEM REPRESENTANTE', localtimestamp),"
            " (3, 2, 60, 61, 700, 2, 2, 2, 'AA', 150, 0, current_date, null, localtimestamp),"
            " (4, 1, 60, 61, 700, 2, 2, 2, 'EX', 99.99, 0, current_date, null,"
            "  date_trunc('day', localtimestamp) - interval '1 second'),"
            " (5, 1, 60, 61, 700, 2, 2, 2, 'AA', 200.01, 0, current_date, null,"
            "  date_trunc('day', localtimestamp) + interval '23:59:59.5');"
            "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciqtde, pciuvemult, pcivl) values"
            " (1, 1, 100, 1000, 2, 6, 50), (2, 1, 101, 1010, 4, 12, 50), (3, 2, 100, 1000, 1, 1, 75),"
            " (3, 2, 101, 1010, 1, 1, 75);"
            "insert into pcpg (pcpgpccod, pcpgcod, pcpgpcempparcod, pcpgtccod, pcpgvl, pcpgdtvenc) values"
            " (2, 1, 1, 2, 100, current_date + 30), (2, 2, 1, 2, 100, current_date + 60);"
            "select setval('pc_pccod_seq', 5)");
    }
    void TearDown() override
    {
        // The form is destroyed before the base fixture is taken down, while what it was opened on
        // still stands. A test that ended before creating a form leaves f null, and deleting null
        // does nothing.
        delete f.data();
        FaturamentoTeste::TearDown();
    }
public:
    // These helpers are public because the case lambdas reach them through a ConsultaPCTest
    // reference: a test class derived from the fixture may not use protected members through a
    // reference to its base.
    void clicar(const char* botao) { Achar<QAbstractButton>(f, botao)->click(); }
    QCheckBox* caixa(const char* nome) { return Achar<QCheckBox>(f, nome); }
    QComboBox* combo(const char* nome) { return Achar<QComboBox>(f, nome); }
    // The listed orders' codes, in the list's order.
    QString listados()
    {
        QStringList codigos;
        // A query that is not open gives the empty text, the same as one without rows. The walk
        // moves the form's own cursor, so a test that needs a certain order must position on it
        // again with Locate.
        if (f->QPC.Active())
            for (f->QPC.First(); !f->QPC.Eof(); f->QPC.Next())
                codigos << f->QPC[u"pccod"].AsString();
        return codigos.join(u',');
    }
    QPointer<TFormConsultaPC> f;
    ScriptedAnswers respostas;
};

TEST_F(ConsultaPCTest, TheFiltersListTheirOrders)
{
    f = new TFormConsultaPC;
    MostrarAtiva(f);
    respostas.AceitarAvisos();
    struct Caso {
        const char* caso;
        std::function<void(ConsultaPCTest&)> filtrar;
        // Codes joined as listados() returns them, so each case checks the sequence of the rows as
        // well as which ones are chosen.
        const char* pedidos;
    };
    const auto qualquerData = [](ConsultaPCTest& t) { t.caixa("CheckQData")->setChecked(true); };
    // Builds the step that fills in a value range: modo 0 is at least v1, 1 is below v1 and 2 is
    // from v1 to v2. It lifts the period too, otherwise order 4 of yesterday, the only one below
    // 100, could not appear. The inner lambda captures by value because the parameters are gone
    // when it runs.
    const auto faixa = [qualquerData](int modo, const char* v1, const char* v2) {
        return [=](ConsultaPCTest& t) {
            qualquerData(t);
            t.combo("ComboFlagV")->setCurrentIndex(modo);
            Achar(t.f, "Edit1")->setText(QString::fromLatin1(v1));
            Achar(t.f, "Edit3")->setText(QString::fromLatin1(v2));
        };
    };
    // In mode 2 an empty first value counts as 0, so up to 150 gives 99.99, 100.00 and 150.00,
    // orders 4, 3 and 1. In mode 0 an empty first value switches the range off and the 10 in the
    // second edit is ignored. Cases that do not lift the period leave out order 4, which is why
    // representative 61 gives 5,3,1 without it.
    const Caso casos[] = {
        {"today, whole day, no representative and the other company listed", [](ConsultaPCTest&) {}, "5,3,2,1"},
        {"any date", qualquerData, "5,4,3,2,1"},
        {"between 100 and 200 inclusive", faixa(2, "100", "200"), "3,2,1"},
        {"between with the second value alone starts at 0", faixa(2, "", "150"), "4,3,1"},
        {"at least 150", faixa(0, "150", ""), "5,3,2"},
        {"below 100", faixa(1, "100", ""), "4"},
        {"first value empty: no range", faixa(0, "", "10"), "5,4,3,2,1"},
        {"a product lists each order once",
         [](ConsultaPCTest& t) { Achar(t.f, "EditProCod")->setText(QStringLiteral("101")); }, "3,2"},
        {"the representative",
         [](ConsultaPCTest& t) { Achar(t.f, "EditRepCod")->setText(QStringLiteral("61")); }, "5,3,1"},
        {"the order code", [](ConsultaPCTest& t) { Achar(t.f, "Editpccod")->setText(QStringLiteral("3")); }, "3"},
        {"invoiced only",
         [](ConsultaPCTest& t) {
             t.caixa("chkAA")->setChecked(false);
             t.caixa("chkEX")->setChecked(false);
         },
         "2"},
        {"by total, descending",
         [qualquerData](ConsultaPCTest& t) {
             qualquerData(t);
             // Index 3 sorts by total: 200.01, 200.00, 150.00, 100.00, 99.99. As the last case of
             // the table, it leaves this sort set for the steps after the loop.
             t.combo("cbOrdem")->setCurrentIndex(3);
         },
         "5,2,3,1,4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // One form serves all the cases, so every control that the table touches is put back to
        // its default first. A new case that touches another control needs it reset here as well,
        // or its setting carries over into the following cases.
        caixa("CheckQData")->setChecked(false);
        for (const char* s : {"chkAA", "chkFT", "chkEX"})
            caixa(s)->setChecked(true);
        for (const char* e : {"Edit1", "Edit3", "EditProCod", "EditRepCod", "Editpccod"})
            Achar(f, e)->clear();
        combo("ComboFlagV")->setCurrentIndex(0);
        combo("cbOrdem")->setCurrentIndex(0);
        c.filtrar(*this);
        // Cleared after the filters are set and just before the click, so that the last message
        // read below comes from this search and not from an earlier case.
        respostas.Limpar();
        clicar("tbSelecionar");
        EXPECT_EQ(listados(), QString::fromLatin1(c.pedidos));
        // Stops here on an empty list, since constLast() needs at least one element.
        ASSERT_FALSE(respostas.TextosMensagens().isEmpty());
        EXPECT_EQ(respostas.TextosMensagens().constLast(), f->QPC.SQL()) << "the statement's text is shown";
    }

    // Each row carries its company; the order under the cursor shows its items, installments and observation.
    caixa("CheckQData")->setChecked(true);
    clicar("tbSelecionar");
    ASSERT_TRUE(f->QPC.Locate(QStringLiteral("pccod"), 3));
    EXPECT_EQ(f->QPC[u"pcempparcod"].AsInteger(), 2);
    // The item and installment datasets follow the order's cursor, so moving it with Locate is
    // enough to load them: order 3 has products 100 and 101.
    EXPECT_EQ(f->QPCI.RecordCount(), 2);
    ASSERT_TRUE(f->QPC.Locate(QStringLiteral("pccod"), 2));
    // Order 2 has no representative; its row must still be listed, with the representative's
    // columns null.
    EXPECT_TRUE(f->QPC[u"r_parcod"].IsNull());
    EXPECT_EQ(f->QPC[u"pcvltotal"].DisplayText(), QStringLiteral("200,00"));
    EXPECT_EQ(f->QPCpg.RecordCount(), 2);
    EXPECT_EQ(f->QPCpg[u"tcdes"].AsString(), QStringLiteral("BOLETO"));
    EXPECT_EQ(f->MemoObs->toPlainText(), QStringLiteral("SEM REPRESENTANTE"));
    f->PageControl2->setCurrentIndex(1);
    // Cells are given as row and column counted from 0. The sort by total is still set, so the
    // rows are orders 5, 2, 3, 1, 4: row 1 is order 2, and row 2 is order 3 with company 2 in
    // column 0. The installment grid shows order 2, where the cursor was left.
    FotografarTela(f, {"PageControl2", 1,
                       {{"DBGridPC[1,1]", QStringLiteral("2")}, {"DBGridPC[1,25]", QString()},
                        {"DBGridPC[2,0]", QStringLiteral("2")}, {"DBGridPC[2,1]", QStringLiteral("3")},
                        {"DBGridPCPG[1,5]", QStringLiteral("100,00")}}});

    // No status checked lists nothing and says why.
    for (const char* s : {"chkAA", "chkFT", "chkEX"})
        caixa(s)->setChecked(false);
    respostas.Limpar();
    clicar("tbSelecionar");
    // The list held orders before this click, so the empty text also shows that the former result
    // is dropped.
    EXPECT_EQ(listados(), QString());
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Marque ao menos um status do pedido.")});

    // Nothing listed, nothing to export; a list goes to the export dialog under a name on the Desktop folder.
    respostas.Limpar();
    clicar("ToolButton5");
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Não há o que ser Exportado!")});
    caixa("chkAA")->setChecked(true);
    clicar("tbSelecionar");
    QString arquivo;
    // The answer must be scripted before the click, which runs the dialog. The handler copies the
    // proposed name while the dialog still exists and then cancels. The static_cast is not checked
    // at run time, so the export dialog has to be the next one opened.
    respostas.ResponderDialogo([&arquivo](QWidget& w) {
        arquivo = static_cast<TFormExportaArq&>(w).NomeArquivo;
        return int(mrCancel);
    });
    clicar("ToolButton5");
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The folder is escaped because a path can hold characters with a meaning in a regular
    // expression, the backslash above all.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(desktop)
                                   + QStringLiteral("\\\\Consulta de Pedidos \\d\\d-\\d\\d-\\d{4} \\d{6}$"))
                    .match(arquivo)
                    .hasMatch())
        << arquivo.toStdString();

    // The report takes the same filters.
    caixa("chkAA")->setChecked(true);
    caixa("chkFT")->setChecked(true);
    combo("ComboFlagV")->setCurrentIndex(2);
    Achar(f, "Edit1")->setText(QStringLiteral("100"));
    Achar(f, "Edit3")->clear();
    TRelatorioJasper r(QStringLiteral("tv_relacao_pedido_compra"));
    f->PreencherRelatorio(r);
    EXPECT_EQ(r.Parametros().mid(1, 2), QStringList({QStringLiteral("P_DTQD=S"), QStringLiteral("P_DTDE=") +
                                                     QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))}));
    // The value type is the combo's index plus one, so index 2 gives 3. P_ORDEM=3 comes from the
    // sort left by the last filter case, and the emptied second value is passed as 0.00. Edits
    // without a code are passed as 0.
    EXPECT_EQ(r.Parametros().mid(4).join(u' '),
              QStringLiteral("P_EMP=1 P_PCCOD=0 P_FORN=0 P_REPR=0 P_PRO=0 P_TIPOVL=3 P_VLINI=100.0000 P_VLFIN=0.00 "
                             "P_STA='AA','FT' P_ORDEM=3"));
}

TEST_F(ConsultaPCTest, ACopyIsANewOpenOrderCountedOnOrder)
{
    // Turns an order's rows in one table into a single text without the columns named in %2.
    // Sorting by the JSON text makes the comparison independent of row order. Every column not
    // named is compared, so a new column must either be copied or be added to the lists below.
    const char* semChave = "select jsonb_agg(j order by j::text) from (select to_jsonb(%1) - array[%2] as j from %1 "
                           "where %3 = %4) s";
    auto linhas = [&](const char* tabela, const char* excluidas, const char* chave, int pedido) {
        return valor(QString::fromLatin1(semChave)
                         .arg(QLatin1String(tabela), QLatin1String(excluidas), QLatin1String(chave))
                         .arg(pedido));
    };
    // Columns in which a copy may differ from its source. Status, user, creation, programmed date
    // and due dates are left out here and checked on their own further down.
    const char* pcFora = "'pccod','pcsta','pccadusuparcod','pccadhorario','pcdtprog','pcacao','pcdlan','pcdemi'";
    const char* pciFora = "'pcipccod','pcicadhorario','pcicadusuparcod'";
    const char* pcpgFora = "'pcpgpccod','pcpgdtvenc','pcpgdvenc','pcpgpz'";
    EXPECT_EQ(valor("select trim_scale(estqtdecompra) from est where estempparcod = 1 and estprocod = 101"),
              QStringLiteral("0"));
    // Another user makes the copy.
    sql("insert into par (parcod, pardes, parsit) values (5, 'OUTRO COMPRADOR', 'A') on conflict do nothing");
    // The source was entered by user 2, so finding 5 in the copy shows that the user comes from
    // the session.
    Sessao().Usuario = 5;

    f = new TFormConsultaPC;
    MostrarAtiva(f);
    respostas.AceitarAvisos();
    clicar("tbSalvar");
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Selecione pelo menos um pedido de compra")})
        << "nothing listed yet";

    Achar(f, "Editpccod")->setText(QStringLiteral("2"));
    clicar("tbSelecionar");
    respostas.Limpar();
    respostas.Responder(mrYes);
    clicar("tbSalvar");
    const QString novo = valor("select max(pccod) from pc");
    // The checks below name order 6 literally, so the test stops if the copy got another code.
    ASSERT_EQ(novo, QStringLiteral("6"));
    ASSERT_EQ(respostas.TextosMensagens().size(), 2);
    EXPECT_EQ(respostas.TextosMensagens()[0], QStringLiteral("Tem certeza que deseja copiar o pedido: 2?"));
    EXPECT_EQ(respostas.TextosMensagens()[1], QStringLiteral("O pedido 2 foi copiado com sucesso.\r\nPedido Novo:6"));
    EXPECT_EQ(listados(), QStringLiteral("2")) << "the list is not refreshed";

    EXPECT_EQ(linhas("pc", pcFora, "pccod", 6), linhas("pc", pcFora, "pccod", 2));
    EXPECT_EQ(linhas("pci", pciFora, "pcipccod", 6), linhas("pci", pciFora, "pcipccod", 2));
    EXPECT_EQ(linhas("pcpg", pcpgFora, "pcpgpccod", 6), linhas("pcpg", pcpgFora, "pcpgpccod", 2));
    EXPECT_EQ(valor("select pcsta || ' ' || pccadusuparcod || ' ' || (pcdtprog = current_date + 3) || ' ' ||"
                    " (cast(pccadhorario as date) = current_date) from pc where pccod = 6"),
              QStringLiteral("AA 5 true true"));
    EXPECT_EQ(valor("select string_agg(pcpgdtvenc - current_date || '', ',' order by pcpgcod) from pcpg"
                    " where pcpgpccod = 6"),
              QStringLiteral("30,60"))
        << "each installment as many days after the new creation";
    // Only the copy counts: 4 x 12 = 48. Its source has the same item but status FT, and order 3
    // belongs to company 2.
    EXPECT_EQ(valor("select trim_scale(estqtdecompra) from est where estempparcod = 1 and estprocod = 101"),
              QStringLiteral("48"))
        << "4 packages of 12 of the copy on order";

    // A failure of the database is a warning.
    sql("delete from pc where pccod = 2");
    respostas.Limpar();
    respostas.Responder(mrYes);
    // The list was not refreshed after the delete, so order 2 is still the selected one. The first
    // message is the confirmation again, the second the failure.
    clicar("tbSalvar");
    ASSERT_EQ(respostas.TextosMensagens().size(), 2);
    EXPECT_TRUE(respostas.TextosMensagens()[1].contains(QStringLiteral("Pedido de compra 2 não encontrado.")))
        << respostas.TextosMensagens()[1].toStdString();
}

} // namespace
