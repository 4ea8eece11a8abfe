// The cash flow: both sheets over a fixture month (a past April, 30 days), their rows as the running balances carry
// them; an empty database still shows the fixed rows; the screen's captions, today's column, colours and export.
#include "finance/cash/UnFluxoCaixa.h"
#include "framework/data/EventosConsulta.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace tavoren::test {
namespace {

// The balance before the year 40 (31 December) and before April 140 (20 March). In April: day 1 VENDAS 30 in,
// LUZ 12 out; day 2 an overdue receivable of 50 alone; day 3 VENDAS 5 in and a payable of 7; day 5 an overdue
// receivable of 20; day 30 LUZ 8 out; a voided movement of 1000 on day 2. The receivables fell due long ago, so the
// view counts them overdue whatever today is.
const char* const kFluxo =
    "insert into tc (tccod, tcdes) values (71, 'BOLETO FLUXO');"
    "insert into conta (conta_id, conta_descricao, conta_tipo) values (900, 'VENDAS', 'R'), (901, 'LUZ', 'D');"
    "insert into cx (cxcod, cxdes) values (81, 'CAIXA FLUXO');"
    "insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmvdlanc, cxmv_d_conc, cxmvsta, "
    "  cxmv_conta_id) values"
    " (1, 1, 81, 'C', 40, '2025-12-31 08:00', '2025-12-31', 'B', 900),"
    " (1, 2, 81, 'C', 100, '2026-03-20 08:00', '2026-03-20', 'B', 900),"
    " (1, 3, 81, 'C', 30, '2026-04-01 08:00', '2026-04-01', 'B', 900),"
    " (1, 4, 81, 'D', 12, '2026-04-01 09:00', '2026-04-01', 'B', 901),"
    " (1, 5, 81, 'C', 5, '2026-04-03 08:00', '2026-04-03', 'B', 900),"
    " (1, 6, 81, 'D', 8, '2026-04-30 08:00', '2026-04-30', 'B', 901),"
    " (1, 7, 81, 'C', 1000, '2026-04-02 08:00', '2026-04-02', 'X', 900);"
    "insert into doc (docempparcod, doccod, doctipo, docsta, docdvenc, docv, doctccod) values"
    " (1, 1, 'CRC', 'LA', '2026-04-02', 50, 71), (1, 2, 'CRC', 'LA', '2026-04-05', 20, 71),"
    " (1, 3, 'CPF', 'LA', '2026-04-03', 7, 71)";

// A sheet as "row|column" -> the value ("" empty, else two decimals).
QMap<QString, QString> Folha(const TTrechoSQL& consulta, int colunas)
{
    TQuery q;
    q.SetSQL(consulta.Texto);
    q.SetParams(consulta.Valores);
    AbrirDataSet(q);
    QMap<QString, QString> m;
    for (q.First(); !q.Eof(); q.Next())
        for (int k = 1; k <= colunas; ++k) {
            const TField& c = q[QStringLiteral("vl_%1").arg(k, 2, 10, QLatin1Char('0'))];
            m.insert(q[u"descricao"].AsString() + u'|' + QString::number(k),
                     c.IsNull() ? QString() : QString::number(c.AsFloat(), 'f', 2));
        }
    return m;
}

QStringList Descricoes(const TTrechoSQL& consulta)
{
    TQuery q;
    q.SetSQL(consulta.Texto);
    q.SetParams(consulta.Valores);
    AbrirDataSet(q);
    QStringList d;
    for (q.First(); !q.Eof(); q.Next())
        d << q[u"descricao"].AsString();
    return d;
}

class FluxoCaixaTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
    }
    ScriptedAnswers respostas;
};

TEST_F(FluxoCaixaTest, BothSheetsOverAFixtureMonth)
{
    sql(kFluxo);
    const QDate abril(2026, 4, 15);
    EXPECT_EQ(Descricoes(SQLFluxoCaixaDiario(abril)),
              (QStringList{"SALDO INICIAL", "VENDAS", "TOTAL DAS ENTRADAS", "LUZ", "A PAGAR - BOLETO FLUXO",
                           "TOTAL DAS SAIDAS", "SALDO OPERACIONAL (E-S)", "SALDO ACUMULADO (SALDO+E-S)",
                           "INADIMPLENTES", "ACUMULADO INADIMPLENTE"}));
    const QMap<QString, QString> dia = Folha(SQLFluxoCaixaDiario(abril), 31);
    const QMap<QString, QString> mes = Folha(SQLFluxoCaixaMensal(abril), 12);
    const struct {
        const QMap<QString, QString>* folha;
        const char* linha;
        int coluna;
        const char* valor;
    } casos[] = {
        // Day 1 opens on the balance before the month; the accumulated balance adds day 1's operating balance.
        {&dia, "SALDO INICIAL", 1, "140.00"},
        {&dia, "VENDAS", 1, "30.00"},
        {&dia, "LUZ", 1, "12.00"},
        {&dia, "SALDO OPERACIONAL (E-S)", 1, "18.00"},
        {&dia, "SALDO ACUMULADO (SALDO+E-S)", 1, "158.00"},
        // The opening of day k is the accumulated balance of day k - 1.
        {&dia, "SALDO INICIAL", 2, "158.00"},
        {&dia, "SALDO INICIAL", 4, "156.00"},
        {&dia, "SALDO ACUMULADO (SALDO+E-S)", 3, "156.00"},
        // Overdue entries never move the balances; the voided movement is not counted.
        {&dia, "TOTAL DAS ENTRADAS", 2, "0.00"},
        {&dia, "SALDO OPERACIONAL (E-S)", 2, "0.00"},
        {&dia, "SALDO ACUMULADO (SALDO+E-S)", 2, "158.00"},
        {&dia, "INADIMPLENTES", 2, "50.00"},
        {&dia, "INADIMPLENTES", 1, "0.00"},
        {&dia, "ACUMULADO INADIMPLENTE", 1, ""},
        {&dia, "ACUMULADO INADIMPLENTE", 2, "50.00"},
        {&dia, "ACUMULADO INADIMPLENTE", 5, "70.00"},
        {&dia, "A PAGAR - BOLETO FLUXO", 3, "7.00"},
        {&dia, "TOTAL DAS SAIDAS", 3, "7.00"},
        // A day without rows is empty in the sums; the running rows go on through it.
        {&dia, "TOTAL DAS ENTRADAS", 4, ""},
        {&dia, "SALDO OPERACIONAL (E-S)", 4, ""},
        {&dia, "INADIMPLENTES", 4, ""},
        {&dia, "VENDAS", 2, ""},
        {&dia, "SALDO ACUMULADO (SALDO+E-S)", 30, "148.00"},
        // April has 30 days: day 31 is empty in the sums and carries the last balance.
        {&dia, "TOTAL DAS SAIDAS", 31, ""},
        {&dia, "SALDO INICIAL", 31, "148.00"},
        {&dia, "SALDO ACUMULADO (SALDO+E-S)", 31, "148.00"},
        {&dia, "ACUMULADO INADIMPLENTE", 31, "70.00"},
        // The year: January opens on the balance before it; March's movement, April's month.
        {&mes, "SALDO INICIAL", 1, "40.00"},
        {&mes, "TOTAL DAS ENTRADAS", 1, ""},
        {&mes, "SALDO ACUMULADO (SALDO+E-S)", 1, "40.00"},
        {&mes, "SALDO INICIAL", 3, "40.00"},
        {&mes, "VENDAS", 3, "100.00"},
        {&mes, "SALDO INICIAL", 4, "140.00"},
        {&mes, "TOTAL DAS ENTRADAS", 4, "35.00"},
        {&mes, "TOTAL DAS SAIDAS", 4, "27.00"},
        {&mes, "SALDO ACUMULADO (SALDO+E-S)", 4, "148.00"},
        {&mes, "INADIMPLENTES", 4, "70.00"},
        {&mes, "ACUMULADO INADIMPLENTE", 1, ""},
        {&mes, "ACUMULADO INADIMPLENTE", 12, "70.00"},
        {&mes, "SALDO INICIAL", 12, "148.00"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.folha->value(QLatin1String(c.linha) + u'|' + QString::number(c.coluna), QStringLiteral("?")),
                  QLatin1String(c.valor))
            << (c.folha == &dia ? "dia " : "mês ") << c.linha << " " << c.coluna;
}

// Without any source row both sheets hold their fixed rows; the screen names its sheets and today's column by the
// server's date, paints the rows by kind and exports the shown sheet.
TEST_F(FluxoCaixaTest, TheScreenOnAnEmptyDatabase)
{
    QPointer<TFormFluxoCaixa> f = new TFormFluxoCaixa;
    MostrarAtiva(f);
    const QDate hoje = ObterDataHoraServidor().date();
    const QStringList fixas{"SALDO INICIAL",     "TOTAL DAS ENTRADAS",          "TOTAL DAS SAIDAS",
                            "SALDO OPERACIONAL (E-S)", "SALDO ACUMULADO (SALDO+E-S)", "INADIMPLENTES",
                            "ACUMULADO INADIMPLENTE"};
    for (TQuery* q : {&f->QDiaria, &f->QMensal}) {
        QStringList d;
        q->VisitarRegistros([&](bool) { d << (*q)[u"descricao"].AsString(); });
        EXPECT_EQ(d, fixas);
    }
    EXPECT_TRUE(f->PageControl1->tabText(0).startsWith(QStringLiteral("Diário - Mês de ")));
    EXPECT_TRUE(f->PageControl1->tabText(0).endsWith(QStringLiteral(" de ") + QString::number(hoje.year())));
    EXPECT_EQ(f->PageControl1->tabText(1), QStringLiteral("Mensal - Ano de ") + QString::number(hoje.year()));
    EXPECT_EQ(f->DBGridDias->Columns(hoje.day() - 1)->TitleCaption(), QString::number(hoje.day()) + " (hoje)");
    EXPECT_TRUE(f->DBGridMeses->Columns(hoje.month() - 1)->TitleCaption().endsWith(QStringLiteral("(hoje)")));

    // The first row (SALDO INICIAL) on green, the second (TOTAL DAS ENTRADAS) on light green.
    f->resize(1280, 640);
    QApplication::processEvents();
    const QImage img = f->DBGridDias->viewport()->grab().toImage();
    // Today's column, which the sheet scrolls to.
    const QRect primeira = f->DBGridDias->visualRect(f->DBGridDias->model()->index(0, hoje.day() - 1));
    const QRect segunda = f->DBGridDias->visualRect(f->DBGridDias->model()->index(1, hoje.day() - 1));
    EXPECT_EQ(QColor(img.pixel(primeira.left() + 3, primeira.center().y())), QColor(0, 128, 0));
    EXPECT_EQ(QColor(img.pixel(segunda.left() + 3, segunda.center().y())), QColor(187, 238, 187));

    // Export of the monthly sheet: its file on the desktop.
    f->PageControl1->setCurrentIndex(1);
    respostas.ResponderDialogo([](QWidget& w) {
        w.findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item1"))->click();
        w.findChild<QPushButton*>(QStringLiteral("bbSelAb"))->click();
        return int(mrCancel);
    });
    respostas.AceitarAvisos();
    f->tbExportarClick();
    const QStringList arquivos =
        QDir(ObterPastaDesktop()).entryList({QStringLiteral("Fluxo de Caixa Mensal *.txt")}, QDir::Files);
    ASSERT_EQ(arquivos.size(), 1) << ObterPastaDesktop().toStdString();
    QFile::remove(QDir(ObterPastaDesktop()).filePath(arquivos[0]));

    // Today's movements, selected again: money as the clerk reads it.
    sql("insert into conta (conta_id, conta_descricao, conta_tipo) values (900, 'VENDAS', 'R'), (901, 'LUZ', 'D');"
        "insert into cx (cxcod, cxdes) values (81, 'CAIXA FLUXO');"
        "insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmvdlanc, cxmv_d_conc, cxmvsta, "
        "  cxmv_conta_id) values (1, 1, 81, 'C', 1234.5, now(), current_date, 'B', 900),"
        "  (1, 2, 81, 'D', 25.9, now(), current_date, 'B', 901)");
    f->PageControl1->setCurrentIndex(0);
    f->bbSelClick();
    ASSERT_TRUE(f->QDiaria.Locate(QStringLiteral("descricao"), QStringLiteral("VENDAS")));
    const int linha = f->QDiaria.RecNo() - 1;
    EXPECT_EQ(f->DBGridDias->model()->index(linha, hoje.day() - 1).data().toString(), QStringLiteral("1.234,50"));
    QApplication::processEvents();
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBGridDescricaoDias[0,0]", "SALDO INICIAL"}, {"DBGridDias[0,0]", "0,00"}}});
    delete f;
}

} // namespace
} // namespace tavoren::test
