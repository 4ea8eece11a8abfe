// The title summary tab of the receivables and payables screens: the groupings, periods and partner filter as one
// table over both directions, the chart's bars and the totals line, a code that is no number, and the tab on both
// screens.
#include "finance/accountentry/UnFrameFormCPRPagResumo.h"
#include "finance/payables/UnCPRPag.h"
#include "finance/receivables/UnCPRRec.h"
#include "framework/widgets/DBGrid.h"
#include "reports/UnDMCPRRel.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>

#include <memory>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Receivables of two companies and two partners around April 2024, and the same titles as payables (code + 100):
//  1 open, due 10/04, cheque, 100        2 settled 10/04 (due 05/04), bank slip, 200 + 10 interest - 5 discount
//  3 returned for good ('DD'), due 20/04, cheque, 50     4 due in March, settled 02/04, cheque, 300
//  5 due 25/04, settled in May, 70       6 cancelled ('EX'), due 12/04, 999
const char* const kTitulos =
    "insert into par (parcod, pardes, parfan) values (50, 'MERCADO BOM', 'BOM'), (51, 'LOJA NOVA', 'NOVA');"
    "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docjurosb, docdescb, docnum, doctccod, docdvenc, "
    "  docdbai, docdevparcod) values"
    " (1, 1, 'CRC', 'LA', 100, 0, 0, '1', 12, '2024-04-10', null, 50),"
    " (2, 2, 'CRO', 'BA', 200, 10, 5, '2', 13, '2024-04-05', '2024-04-10', 51),"
    " (1, 3, 'CRV', 'DD', 50, 0, 0, '3', 12, '2024-04-20', null, 50),"
    " (1, 4, 'CRC', 'BA', 300, 0, 0, '4', 12, '2024-03-15', '2024-04-02', 50),"
    " (1, 5, 'CRC', 'BA', 70, 0, 0, '5', 12, '2024-04-25', '2024-05-03', 50),"
    " (1, 6, 'CRC', 'EX', 999, 0, 0, '6', 12, '2024-04-12', null, 50);"
    "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docjurosb, docdescb, docnum, doctccod, docdvenc, "
    "  docdbai, docdevparcod) select docempparcod, doccod + 100, case doctipo when 'CRC' then 'CPF' when 'CRO' then "
    "  'CPO' else 'CPV' end, docsta, docv, docjurosb, docdescb, docnum, doctccod, docdvenc, docdbai, docdevparcod "
    "  from doc where doccod < 100";

class ResumoTitulosTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql(kTitulos);
        respostas.AceitarAvisos();
    }
    void TearDown() override
    {
        DMCPRRel().QRes.Close();
        CadastroTest::TearDown();
    }
    std::unique_ptr<TFrameFormCPRPagResumo> frame(const char* direcao)
    {
        auto f = std::make_unique<TFrameFormCPRPagResumo>();
        f->DefinirDirecao(QString::fromLatin1(direcao));
        return f;
    }
    static void selecionar(TFrameFormCPRPagResumo* f, int agrupamento, const char* de, const char* ate,
                           const char* parceiro = "")
    {
        f->ComboResAgrupar->setCurrentIndex(agrupamento);
        f->DtiResI->setDate(QDate::fromString(QString::fromLatin1(de), Qt::ISODate));
        f->DtiResF->setDate(QDate::fromString(QString::fromLatin1(ate), Qt::ISODate));
        f->EditResParCod->setText(QString::fromLatin1(parceiro));
        f->bbResSelClick();
    }
    // The summary's rows as "key columns:open:paid" joined by ';'.
    static QString linhasResumo()
    {
        TQuery& q = DMCPRRel().QRes;
        QStringList r;
        if (!q.Active())
            return QStringLiteral("closed");
        q.VisitarRegistros([&](bool) {
            QStringList c;
            for (int i = 0; i < q.FieldCount() - 2; ++i)
                c << q.Fields(i).AsString();
            r << c.join(u',') + QStringLiteral(":%1:%2")
                                     .arg(q[u"valor_aberto"].AsFloat(), 0, 'f', 2)
                                     .arg(q[u"valor_recebido"].AsFloat(), 0, 'f', 2);
        });
        return r.join(u';');
    }
    // The chart's bars as "label=value".
    static QString barras(TFrameFormCPRPagResumo* f)
    {
        QStringList r;
        for (QAbstractSeries* s : f->DBChart1->chart()->series())
            for (QBarSet* b : static_cast<QBarSeries*>(s)->barSets())
                r << QStringLiteral("%1=%2").arg(b->label()).arg(b->at(0), 0, 'f', 2);
        return r.join(u' ');
    }
    ScriptedAnswers respostas;
};

// Both directions alike over the four groupings: an open and a settled title of the same day in the two columns of
// one key, a title due in the range but settled after it nowhere, 'DD' open, March's title paid in April counted by
// its settlement date only, every company's titles, a partner narrowing every part; the chart and the totals line.
TEST_F(ResumoTitulosTest, GroupingsPeriodsAndPartnerInBothDirections)
{
    const struct {
        int agrupamento;
        const char *de, *ate, *parceiro, *linhas, *barras, *rotulo;
    } casos[] = {
        {0, "2024-04-01", "2024-04-30", "", "12,CHEQUE:150.00:300.00;13,BOLETO:0.00:205.00",
         "ABERTOS=150.00 QUITADOS=505.00", "Total de Resgistros: 2         Total em Aberto: 150,00        Total Pago: 505,00"},
        {1, "2024-04-01", "2024-04-30", "", "2024,4,2:0.00:300.00;2024,4,10:100.00:205.00;2024,4,20:50.00:0.00",
         "ABERTOS=150.00 QUITADOS=505.00", "Total de Resgistros: 3         Total em Aberto: 150,00        Total Pago: 505,00"},
        {2, "2024-04-01", "2024-04-30", "", "2024,4:150.00:505.00", "ABERTOS=150.00 QUITADOS=505.00",
         "Total de Resgistros: 1         Total em Aberto: 150,00        Total Pago: 505,00"},
        {3, "2024-01-01", "2024-12-31", "", "2024:150.00:575.00", "ABERTOS=150.00 QUITADOS=575.00",
         "Total de Resgistros: 1         Total em Aberto: 150,00        Total Pago: 575,00"},
        {0, "2024-04-01", "2024-04-30", "50", "12,CHEQUE:150.00:300.00", "ABERTOS=150.00 QUITADOS=300.00",
         "Total de Resgistros: 1         Total em Aberto: 150,00        Total Pago: 300,00"},
        {1, "2024-04-01", "2024-04-30", "51", "2024,4,10:0.00:205.00", "QUITADOS=205.00",
         "Total de Resgistros: 1         Total em Aberto: 0,00        Total Pago: 205,00"},
        {2, "2024-03-01", "2024-03-31", "", "", "", "Total de Resgistros: 0         Total em Aberto: 0,00        Total Pago: 0,00"},
        {0, "2024-04-01", "2024-04-05", "", "12,CHEQUE:0.00:300.00", "QUITADOS=300.00",
         "Total de Resgistros: 1         Total em Aberto: 0,00        Total Pago: 300,00"},
        {3, "2024-04-30", "2024-04-01", "", "", "", "Total de Resgistros: 0         Total em Aberto: 0,00        Total Pago: 0,00"},
    };
    for (const char* direcao : {"RECEBER", "PAGAR"}) {
        auto f = frame(direcao);
        for (const auto& c : casos) {
            selecionar(f.get(), c.agrupamento, c.de, c.ate, c.parceiro);
            const QString onde = QStringLiteral("%1 %2 %3..%4 %5").arg(QLatin1String(direcao)).arg(c.agrupamento)
                                     .arg(QLatin1String(c.de), QLatin1String(c.ate), QLatin1String(c.parceiro));
            EXPECT_EQ(linhasResumo(), QString::fromLatin1(c.linhas)) << onde.toStdString();
            EXPECT_EQ(barras(f.get()), QString::fromLatin1(c.barras)) << onde.toStdString();
            EXPECT_EQ(f->Label30->text(), QString::fromUtf8(c.rotulo)) << onde.toStdString();
        }
    }
}

// The grid's titles for each grouping, money shown as money, and "Mês a Mês" showing its statement first.
TEST_F(ResumoTitulosTest, ColumnsAndTheMonthlyStatementShown)
{
    auto f = frame("RECEBER");
    const struct {
        int agrupamento;
        const char* titulos;
    } casos[] = {{0, "Cob|Cobrança|Valor em Aberto|Valor Pago"},
                 {1, "Ano|Mês|Dia|Valor em Aberto|Valor Pago"},
                 {2, "Ano|Mês|Valor em Aberto|Valor Pago"},
                 {3, "Ano|Valor em Aberto|Valor Pago"}};
    for (const auto& c : casos) {
        const int antes = int(respostas.TextosMensagens().size());
        selecionar(f.get(), c.agrupamento, "2024-04-01", "2024-04-30");
        QStringList titulos;
        for (int i = 0; i < f->DBGrid2->ColumnCount(); ++i)
            titulos << f->DBGrid2->Columns(i)->TitleCaption();
        EXPECT_EQ(titulos.join(u'|'), QString::fromUtf8(c.titulos));
        EXPECT_EQ(int(respostas.TextosMensagens().size()) - antes, c.agrupamento == 2 ? 1 : 0);
        if (c.agrupamento == 2) {
            EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QLatin1String("select "))) << respostas.Ultima().mensagem.toStdString();
            EXPECT_EQ(respostas.Ultima().tipo, int(tmInformacao));
        }
    }
    EXPECT_EQ(DMCPRRel().QRes[u"valor_recebido"].DisplayText(), QStringLiteral("505,00"));
}

// A collection type or partner typed with a letter is answered with a message; nothing is selected.
TEST_F(ResumoTitulosTest, ACodeThatIsNoNumberIsRefusedWithAMessage)
{
    auto f = frame("PAGAR");
    selecionar(f.get(), 0, "2024-04-01", "2024-04-30");
    ASSERT_TRUE(DMCPRRel().QRes.Active());
    const struct {
        const char *parceiro, *cobranca, *mensagem;
    } casos[] = {{"", "1A", "Código do tipo de cobrança inválido: \"1A\"."},
                 {"5O", "", "Código do parceiro inválido: \"5O\"."}};
    for (const auto& c : casos) {
        f->EditResCobCod->setText(QString::fromLatin1(c.cobranca));
        selecionar(f.get(), 0, "2024-04-01", "2024-04-30", c.parceiro);
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(respostas.Ultima().tipo, int(tmAdvertencia));
    }
    f->EditResCobCod->setText(QStringLiteral("13"));
    selecionar(f.get(), 0, "2024-04-01", "2024-04-30");
    EXPECT_EQ(linhasResumo(), QStringLiteral("13,BOLETO:0.00:205.00"));
    // Nothing to export after an empty selection.
    selecionar(f.get(), 0, "2023-01-01", "2023-01-31");
    f->BitBtn5Click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não há o que ser Exportado!"));
}

// The tab on a screen, of the screen's direction, selected and pictured for the documentation.
template <class Tela> void AbaDaTela(const char* direcao)
{
    QPointer<Tela> t = new Tela;
    ASSERT_NE(t->FrameFormCPRPagResumo1, nullptr);
    EXPECT_EQ(t->FrameFormCPRPagResumo1->Direcao(), QLatin1String(direcao));
    MostrarAtiva(t);
    t->PageControl1->setCurrentIndex(t->PageControl1->count() - 1);
    EXPECT_EQ(t->PageControl1->tabText(t->PageControl1->currentIndex()), QStringLiteral("Resumo de Títulos"));
    TFrameFormCPRPagResumo* f = t->FrameFormCPRPagResumo1;
    f->DtiResI->setDate(QDate(2024, 4, 1));
    f->DtiResF->setDate(QDate(2024, 4, 30));
    f->bbResSelClick();
    EXPECT_EQ(DMCPRRel().QRes.RecordCount(), 2);
    FotografarTela(t, {.Abas = "PageControl1", .Aba = t->PageControl1->currentIndex(),
                       .Textos = {{"Label30", f->Label30->text()}, {"DBGrid2[0,1]", QStringLiteral("CHEQUE")}}});
    t->close();
    delete t;
}

TEST_F(ResumoTitulosTest, TheReceivablesScreensTab) { AbaDaTela<TFormCPRRec>("RECEBER"); }

TEST_F(ResumoTitulosTest, ThePayablesScreensTab) { AbaDaTela<TFormCPRPag>("PAGAR"); }

} // namespace
