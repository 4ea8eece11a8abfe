// The statement of accounts: the live movements booked to an account with a group, of every company, under the
// group, account and reconciliation period, with their count and total; a code that is no number finds nothing;
// and the print with its parameters.
#include "finance/cash/UnDemContas.h"
#include "reports/UnDMImpressao.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>

namespace tavoren::test {
namespace {

// Groups 1 and 2, accounts 900 (group 1), 901 (group 2) and 902 (no group); movements of companies 1 and 2, one
// voided (4), one without an account (5), one on an account without a group (7); movement 1 pays title 1.
const char* const kMovimentos =
    "insert into grupo_conta (gc_id, gc_descricao) values (1, 'RECEITAS'), (2, 'DESPESAS');"
    "insert into conta (conta_id, conta_descricao, conta_tipo, conta_gc_id) values (900, 'VENDAS', 'R', 1),"
    "  (901, 'LUZ', 'D', 2), (902, 'AVULSA', 'D', null);"
    "insert into par (parcod, pardes) values (50, 'MERCADO BOM');"
    "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doc_notafiscal, docobs, docdevparcod, "
    "  docdvenc) values (1, 1, 'CRC', 'BA', 100, '000001', '501', 'PAGO NO BALCAO', 50, '2026-03-10');"
    "insert into cx (cxcod, cxdes) values (81, 'CAIXA DEMONSTRATIVO');"
    "insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmvdlanc, cxmv_d_conc, cxmvsta, "
    "  cxmv_conta_id, cxmvdoccod) values"
    " (1, 1, 81, 'C', 100, '2026-03-10 08:00', '2026-03-10', 'B', 900, 1),"
    " (2, 2, 81, 'C', 40, '2026-03-11 08:00', '2026-03-11', 'B', 900, null),"
    " (1, 3, 81, 'D', 25, '2026-03-10 23:59', '2026-03-10', 'B', 901, null),"
    " (1, 4, 81, 'C', 999, '2026-03-10 08:00', '2026-03-10', 'X', 900, null),"
    " (1, 5, 81, 'C', 77, '2026-03-10 08:00', '2026-03-10', 'B', null, null),"
    " (1, 6, 81, 'D', 5, '2026-03-09 08:00', '2026-03-09', 'B', 901, null),"
    " (1, 7, 81, 'D', 3, '2026-03-10 08:00', '2026-03-10', 'B', 902, null)";

class DemContasTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql(kMovimentos);
    }
    static QString listados(TFormDemContas* f)
    {
        QStringList n;
        f->QueryCxmv.VisitarRegistros([&](bool) { n << f->QueryCxmv[u"cxmvcod"].AsString(); });
        return n.join(u',');
    }
    ScriptedAnswers respostas;
};

TEST_F(DemContasTest, TheMovementsUnderGroupAccountAndPeriod)
{
    QPointer<TFormDemContas> f = new TFormDemContas;
    MostrarAtiva(f);
    EXPECT_TRUE(f->CheckCrescente->isChecked());
    const struct {
        const char *grupo, *conta;
        bool qualquerData;
        const char *inicio, *fim;
        int ordem;
        bool crescente;
        const char *esperados, *total;
    } casos[] = {
        // Every company's live movements with an account of a group.
        {"", "", true, "", "", 0, true, "1,2,3,6", "170,00"},
        {"1", "", true, "", "", 0, true, "1,2", "140,00"},
        {"001", "", true, "", "", 0, true, "1,2", "140,00"},
        // A group and an account that do not belong together.
        {"1", "901", true, "", "", 0, true, "", "0,00"},
        // The reconciliation date, both days whole.
        {"", "901", false, "2026-03-10", "2026-03-10", 0, true, "3", "25,00"},
        {"", "", false, "2026-03-10", "2026-03-11", 0, true, "1,2,3", "165,00"},
        {"", "", true, "", "", 3, true, "6,3,2,1", "170,00"},
        {"", "", true, "", "", 3, false, "1,2,3,6", "170,00"},
        // Typed text stays a value: a quote names no group, it does not widen the list.
        {"1' or '1'='1", "", true, "", "", 0, true, "", "0,00"},
        {"", "900 or 1=1", true, "", "", 0, true, "", "0,00"},
    };
    for (const auto& c : casos) {
        f->EditGrupo->setText(QString::fromLatin1(c.grupo));
        f->EditConta->setText(QString::fromLatin1(c.conta));
        f->CBQData->setChecked(c.qualquerData);
        if (!c.qualquerData) {
            f->Dti->setDate(QDate::fromString(QLatin1String(c.inicio), Qt::ISODate));
            f->Dtf->setDate(QDate::fromString(QLatin1String(c.fim), Qt::ISODate));
        }
        f->ComboBoxOrdenar->setCurrentIndex(c.ordem);
        f->CheckCrescente->setChecked(c.crescente);
        f->ToolButton3Click();
        EXPECT_EQ(listados(f), QLatin1String(c.esperados)) << c.grupo << "|" << c.conta << "|" << c.inicio;
        EXPECT_EQ(f->PanelSumario->text(), QStringLiteral("Numero de Mov: %1          Valor Total: %2")
                                               .arg(QString::fromLatin1(c.esperados).split(u',', Qt::SkipEmptyParts).size())
                                               .arg(QLatin1String(c.total)))
            << c.grupo << "|" << c.conta;
    }
    // The title's columns through the movement; none for a movement without a title.
    f->EditGrupo->clear();
    f->EditConta->clear();
    f->CBQData->setChecked(true);
    f->ComboBoxOrdenar->setCurrentIndex(0);
    f->ToolButton3Click();
    ASSERT_TRUE(f->QueryCxmv.Locate(QStringLiteral("cxmvcod"), 1));
    EXPECT_EQ(f->QueryCxmv[u"pardes"].AsString() + "|" + f->QueryCxmv[u"docnum"].AsString() + "|" +
                  f->QueryCxmv[u"doc_notafiscal"].AsString() + "|" + f->QueryCxmv[u"gc_descricao"].AsString(),
              QStringLiteral("MERCADO BOM|000001|501|RECEITAS"));
    ASSERT_TRUE(f->QueryCxmv.Locate(QStringLiteral("cxmvcod"), 2));
    EXPECT_TRUE(f->QueryCxmv[u"pardes"].IsNull());
    FotografarTela(f, {.Textos = {{"DBGrid3[0,0]", "1"}, {"LabelPeriodo", "Período"}, {"ComboBoxOrdenar", "Grupo"}}});
    delete f;
}

TEST_F(DemContasTest, ThePrintWithItsParameters)
{
    QPointer<TFormDemContas> f = new TFormDemContas;
    MostrarAtiva(f);
    respostas.AceitarAvisos();
    f->tbImprimirClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não há o que ser Impresso!"));

    f->CBQData->setChecked(true);
    f->ToolButton3Click();
    QString visto;
    DMImpressao().Visualizador = [&](const QString& pdf) { visto = pdf; };
    f->tbImprimirClick();
    DMImpressao().Visualizador = nullptr;
    const TDMImpressao::TExecucao& e = DMImpressao().UltimaExecucao();
    EXPECT_EQ(e.Projeto, QStringLiteral("DemContasDetalhe.RAV"));
    const QString dia = QLocale(QLocale::Portuguese, QLocale::Brazil)
                            .toString(QDate::fromString(linhas("select current_date"), Qt::ISODate),
                                      QStringLiteral("dd 'de' MMMM 'de' yyyy"));
    EXPECT_TRUE(e.Parametro(QStringLiteral("Data")).endsWith(QStringLiteral(", ") + dia))
        << e.Parametro(QStringLiteral("Data")).toStdString();
    EXPECT_EQ(e.Parametro(QStringLiteral("total")), QStringLiteral("170,00"));
    EXPECT_EQ(e.Parametro(QStringLiteral("Qtde")), QStringLiteral("4"));
    EXPECT_EQ(e.Linhas, 4);
    EXPECT_FALSE(visto.isEmpty());
    delete f;
}

} // namespace
} // namespace tavoren::test
