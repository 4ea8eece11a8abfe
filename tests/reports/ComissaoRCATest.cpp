// The commission per representative offscreen, against invoices, returns and vouchers of the database: the summary's
// figures as one table of cases (the filters, then each representative's row), the detail of the current
// representative, the locked representative, and what the two print buttons send.
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/sales/UnFormRelComissao.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ScriptedAnswers.h"

#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>

#include <memory>

namespace tavoren::test {
namespace {

class ComissaoRCATest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        qputenv("TAVOREN_HOME", QFile::encodeName(m_pasta.path()));
        viewer.InstalarVisualizador();
        Sessao().Usuario = 30;
        // ANA (41): a sale of 1000 at 3 % issued this afternoon (the period's last day counts whole), a return of 1000 at 3 % with a 2 % penalty, a deleted sale, a sale in
        // company 2, an open voucher of 120 due today, a paid one and one due next month. BRUNO (42): only a
        // return of 200 at 2 %, no penalty. CAIO (43): a voucher and no invoice.
        sql("insert into par (parcod, pardes, parfan, parsit) values (41, 'ANA PAULA', 'ANA', 'A'),"
            "(42, 'BRUNO LIMA', 'BRUNO', 'A'), (43, 'CAIO', 'CAIO', 'A'), (50, 'MERCADO CENTRAL', 'CENTRAL', 'A'),"
            "(2, 'FILIAL', 'FILIAL', 'A') on conflict (parcod) do nothing;"
            "insert into emp (empparcod) values (2) on conflict do nothing;"
            "insert into rca (rcaparcod, rcasupparcod) values (41, 70), (42, 71), (43, 70);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values "
            "(500, 'VENDA', 'S', 'A', 'VE', 'GC', 'NF'), (501, 'DEVOLUCAO', 'E', 'A', 'DC', 'GC', 'NF');"
            "insert into tdvnf (tdvnf_id, tdvnf_descricao, tdvnf_penalidade) values (1, 'AVARIA', 2);"
            "insert into nf (nfcod, nfempparcod, nfnum, nfparcod, nfsta, nfopnfcod, nfrcaparcod, nfdtemi, "
            "nfmotivdevolnfcod) values (100, 1, 100, 50, 'FT', 500, 41, current_date + time '15:00', null),"
            "(101, 1, 101, 50, 'FT', 501, 41, current_date, 1), (102, 1, 102, 50, 'EX', 500, 41, current_date, null),"
            "(103, 1, 103, 50, 'FT', 501, 42, current_date, null), (104, 2, 104, 50, 'FT', 500, 41, current_date, null);"
            "insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiqtde, nfivl, nfipcrceperccom) values "
            "(100, 1, 1, 1, 600, 3), (100, 2, 2, 1, 400, 3), (101, 1, 1, 1, 1000, 3), (102, 1, 1, 1, 5000, 3),"
            "(103, 1, 1, 1, 200, 2), (104, 1, 1, 1, 500, 3);"
            "insert into cpr (cprempparcod, cprcod, cprtipo, cprdevparcod) values (1, 900, 'CRV', 41), "
            "(1, 901, 'CRV', 41), (1, 902, 'CRV', 41), (1, 903, 'CRV', 43);"
            "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgsta, cprpgv, cprpgdvenc, cprpgdpag) "
            "values (1, 900, 1, 'A', 120, current_date, null), (1, 901, 1, 'P', 50, current_date, current_date),"
            "(1, 902, 1, 'A', 70, current_date + 40, null), (1, 903, 1, 'A', 30, current_date, null)");
    }
    void TearDown() override
    {
        qunsetenv("TAVOREN_HOME");
        CadastroTest::TearDown();
    }
    // The summary's rows as "name|vl_fat|perc_com_fat|vl_com_fat|vl_dc|perc_com_dc|vl_com_dc|penalty|vale|pag".
    static QStringList Resumo(TFormRelComissao& f)
    {
        QStringList l;
        TQuery& q = f.QueryComissao;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList c{q.FieldByName(u"fat_rca_fan").AsString()};
            for (const char* n : {"vl_fat", "perc_com_fat", "vl_com_fat", "vl_dc", "perc_com_dc", "vl_com_dc",
                                  "fat_penalidade_dc", "vl_vale", "vl_com_pag"})
                c << QString::number(q.FieldByName(QString::fromLatin1(n)).AsFloat(), 'f', 2);
            l << c.join(u'|');
        }
        q.First();
        return l;
    }

    QTemporaryDir m_pasta;
    TProgramaExternoDuplo viewer;
    ScriptedAnswers respostas;
};

TEST_F(ComissaoRCATest, TheSummaryFiguresAsOneTable)
{
    const QString ana = QStringLiteral("ANA (Cód: 41)|1000.00|3.00|30.00|1000.00|5.00|50.00|2.00|120.00|-140.00");
    const QString bruno = QStringLiteral("BRUNO (Cód: 42)|0.00|0.00|0.00|200.00|2.00|4.00|0.00|0.00|-4.00");
    const struct {
        const char* caso;
        const char *empresa, *supervisor;
        QStringList linhas;
    } casos[] = {
        // A return pays no sales commission: 50.00 lost (3 % + 2 %), the open voucher of 120 due today, nothing
        // of the deleted sale; BRUNO's returns alone leave a negative commission and 0.00 %.
        {"company 1", "1", "", {ana, bruno}},
        {"every company: ANA's sale in company 2 too", "", "",
         {QStringLiteral("ANA (Cód: 41)|1500.00|3.00|45.00|1000.00|5.00|50.00|2.00|120.00|-125.00"), bruno}},
        {"a company typed as text selects every one", "abc", "",
         {QStringLiteral("ANA (Cód: 41)|1500.00|3.00|45.00|1000.00|5.00|50.00|2.00|120.00|-125.00"), bruno}},
        {"supervisor 71", "1", "71", {bruno}},
        {"a company without invoices", "9", "", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TFormRelComissao f;
        f.show();
        EXPECT_EQ(f.PageControl1->currentIndex(), 0);
        f.EditEmp->setText(QString::fromLatin1(c.empresa));
        f.EditSup->setText(QString::fromLatin1(c.supervisor));
        Achar<QAbstractButton>(&f, "bbSelecionar")->click();
        EXPECT_EQ(f.PageControl1->currentIndex(), 1);
        EXPECT_EQ(Resumo(f), c.linhas);
    }
    // The period selects both the invoices and the vouchers: tomorrow has none.
    TFormRelComissao f;
    f.Dti->setDate(f.Dti->date().addDays(1));
    f.Dtf->setDate(f.Dti->date());
    f.bbSelecionarClick();
    EXPECT_TRUE(Resumo(f).isEmpty());
    EXPECT_TRUE(f.QueryComissaoDoc.IsEmpty());
}

TEST_F(ComissaoRCATest, TheDetailFollowsTheCurrentRepresentative)
{
    TFormRelComissao f;
    f.show();
    f.EditEmp->setText(QStringLiteral("1"));
    f.bbSelecionarClick();
    const auto detalhe = [&] {
        QStringList l;
        TQuery& q = f.QueryComissaoDoc;
        for (q.First(); !q.Eof(); q.Next())
            l << QStringList{q.FieldByName(u"fat_nf_num").AsString(), q.FieldByName(u"natureza").AsString(),
                             q.FieldByName(u"qt_itens").AsString(),
                             QString::number(q.FieldByName(u"vl").AsFloat(), 'f', 2),
                             QString::number(q.FieldByName(u"perc_com").AsFloat(), 'f', 2),
                             QString::number(q.FieldByName(u"vl_com").AsFloat(), 'f', 2),
                             q.FieldByName(u"fat_par_despadrao").AsString()}
                     .join(u'|');
        return l;
    };
    // In the order of their emission: the morning's return before the afternoon's sale.
    EXPECT_EQ(detalhe(), QStringList({"101|DC-501|1|1000.00|3.00|50.00|MERCADO CENTRAL",
                                      "100|VE-500|2|1000.00|3.00|30.00|MERCADO CENTRAL"}));
    f.QueryComissao.Next();
    EXPECT_EQ(detalhe(), QStringList({"103|DC-501|1|200.00|2.00|4.00|MERCADO CENTRAL"}));
    // The grids show money as money.
    auto* g = Achar<TDBGrid>(&f, "DBGrid1");
    EXPECT_EQ(g->model()->index(1, 4).data().toString(), QStringLiteral("200,00"));
    // The detail's print: the current representative.
    respostas.AceitarAvisos();
    Achar<QAbstractButton>(&f, "bbImprimirDoc")->click();
    const QString hoje = f.Dti->date().toString(QStringLiteral("yyyy-MM-dd"));
    const QStringList a = viewer.Argumentos();
    ASSERT_GE(a.size(), 6);
    EXPECT_TRUE(a.at(3).endsWith(QStringLiteral("relatorios/tv_comissao_vendedor_doc")));
    EXPECT_EQ(a.mid(6), QStringList({"P_USU=30", "P_DTDE=" + hoje, "P_DTATE=" + hoje, "P_EMP=1", "P_RCA=42"}));
    // An empty result: P_RCA=0.
    f.EditEmp->setText(QStringLiteral("9"));
    f.bbSelecionarClick();
    Achar<QAbstractButton>(&f, "bbImprimirDoc")->click();
    EXPECT_EQ(viewer.Argumentos().mid(6).value(4), QStringLiteral("P_RCA=0"));
}

TEST_F(ComissaoRCATest, TheSummaryPrintsThroughThePrintManager)
{
    QStringList abertos;
    DefinirFabricaGerenciadorImpressao([&](const QString& operacao, const QString& parametros) {
        abertos << operacao + u' ' + parametros;
        return std::make_unique<QDialog>();
    });
    TFormRelComissao f;
    f.EditEmp->setText(QStringLiteral("1"));
    f.EditSup->setText(QStringLiteral("x"));
    respostas.ResponderDialogo(int(mrCancel));
    Achar<QAbstractButton>(&f, "bbImprimir")->click();
    const QString dia = f.Dti->date().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(abertos, QStringList({"RELATORIO_COMISSAO_VENDEDOR P_DTDE=" + dia + "&P_DTATE=" + dia +
                                    "&P_EMP=1&P_SUP=0&P_USU=30"}));
    DefinirFabricaGerenciadorImpressao(nullptr);
}

TEST_F(ComissaoRCATest, ALockedRepresentativeSeesHisOwnRowOnly)
{
    Sessao().Usuario = 42;
    TFormRelComissao f;
    f.bbSelecionarClick();
    EXPECT_EQ(Resumo(f), QStringList({"BRUNO (Cód: 42)|0.00|0.00|0.00|200.00|2.00|4.00|0.00|0.00|-4.00"}));
}

// docs/relatorio-comissao-rca.png: the commission page after a selection.
TEST_F(ComissaoRCATest, Screenshot)
{
    TFormRelComissao f;
    f.show();
    f.EditEmp->setText(QStringLiteral("1"));
    f.bbSelecionarClick();
    FotografarTela(&f, {.Abas = "PageControl1",
                        .Aba = 1,
                        .Textos = {{"DBGrid1[0,0]", "ANA (Cód: 41)"},
                                   {"DBGrid1[0,1]", "1.000,00"},
                                   {"DBGrid1[0,9]", "-140,00"},
                                   {"DBGrid2[0,5]", "DC-501"},
                                   {"bbImprimirDoc", "&Imprimir Det."}}});
}

} // namespace
} // namespace tavoren::test
