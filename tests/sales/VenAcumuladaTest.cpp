// The daily sales summary over three days: a day with orders and no invoice is one row; a deleted sale counts in
// "cancelado" only, a return in "devolvido" only, an operation of status "C" nowhere; values are rounded per item
// before they are summed; the filters narrow what they can, their values bound; and the screen shows one row per day.
#include "framework/data/DataSet.h"
#include "sales/consultation/UnVenAcumulada.h"
#include "sales/consultation/VenAcumulada.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QDateEdit>
#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class VenAcumuladaTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Two days ago (D1): a sale of two items of 0,005 each (no cost), a bonus, a deleted sale, a
        // return, a sale of an operation of status "C", and an order of two items served 0,005 each (8 of 10).
        // Yesterday (D2): an approved order and nothing invoiced. Today: an order of client 51 only.
        sql("insert into par (parcod, pardes, parsit) values (50, 'MERCADO', 'A'), (51, 'LOJA', 'A');"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat, opnfsit, opnfesp) values"
            " (1, 'VENDA', 'G', 'VE', 'S', 'A', 'NF'), (2, 'BONIFICACAO', 'G', 'BO', 'S', 'A', 'NF'),"
            " (3, 'DEVOLUCAO', 'G', 'DC', 'E', 'A', 'NF'), (4, 'VENDA CONTABIL', 'C', 'VE', 'S', 'A', 'NF');"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdemi, nfdlan, nfvc) values"
            " (1, 1, 50, 1, '1', 1, 'FT', current_date - 2, current_date - 2, 10),"
            " (2, 1, 50, 2, '1', 2, 'FT', current_date - 2, current_date - 2, 7),"
            " (3, 1, 50, 3, '1', 1, 'EX', current_date - 2, current_date - 2, 5),"
            " (4, 1, 50, 4, '1', 3, 'FT', current_date - 2, current_date - 2, 3),"
            " (5, 1, 50, 5, '1', 4, 'FT', current_date - 2, current_date - 2, 100),"
            " (6, 2, 50, 6, '1', 1, 'FT', current_date - 2, current_date - 2, 100);"
            "insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiqtde, nfipuvemult, nfivt, nficre) values"
            " (1, 1, 1, 1, 1, 0.005, 0), (1, 2, 1, 1, 1, 0.005, 0), (2, 1, 1, 1, 1, 7, 0), (3, 1, 1, 1, 1, 5, 0),"
            " (4, 1, 1, 1, 1, 3, 0), (5, 1, 1, 1, 1, 100, 0), (6, 1, 1, 1, 1, 100, 0);"
            "insert into pv (pvcod, pvempparcod, pvsta, pvcliparcod, pvopnfcod, pvdlanc) values"
            " (10, 1, 'FT', 50, 1, current_date - 2 + time '10:00'), (11, 1, 'AA', 50, 1, current_date - 1 + time"
            " '23:59:59.5'), (12, 1, 'AA', 51, 1, now()), (13, 1, 'AP', 50, 1, current_date - 1), (14, 1, 'AA', 50, 4,"
            " current_date - 1);"
            "insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviqtde, pviqtdeate, pvivvate) values"
            " (10, 1, 1, 1, 1, 1, 0.005), (10, 1, 2, 1, 1, 1, 0.005), (10, 1, 3, 1, 10, 8, 1),"
            " (11, 1, 1, 1, 5, 5, 1), (12, 1, 1, 1, 2, 2, 1), (13, 1, 1, 1, 9, 9, 1), (14, 1, 1, 1, 9, 9, 1)");
    }
    // The rows of the summary, "day: atendido nao_faturado faturado custo lucro bonificado cancelado devolvido corte".
    QStringList resumir(const TFiltroVenAcumulada& f)
    {
        const TTrechoSQL s = SQLVenAcumulada(f);
        TQuery q(s.Texto);
        q.Open(s.Valores);
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList v;
            for (int i = 1; i < q.FieldCount(); ++i)
                v << QString::number(q.Fields(i).AsFloat());
            const QDate dia = QDate::fromString(q[u"demi"].AsString(), QStringLiteral("dd/MM/yyyy"));
            r << QString::number(dia.daysTo(QDate::currentDate())) + QStringLiteral("d: ") + v.join(u' ');
        }
        return r;
    }
    TFiltroVenAcumulada periodo()
    {
        TFiltroVenAcumulada f;
        f.Empresa = 1;
        f.De = QDate::currentDate().addDays(-2);
        f.Ate = QDate::currentDate();
        return f;
    }
};

TEST_F(VenAcumuladaTest, OneRowPerDayEachValueWhereItBelongs)
{
    struct Caso {
        const char* nome;
        std::function<void(TFiltroVenAcumulada&)> ajuste;
        QStringList linhas; // days ago: atendido nao_faturado faturado custo lucro bonificado cancelado devolvido corte
    };
    const Caso casos[] = {
        {"the period", [](TFiltroVenAcumulada&) {},
         {"2d: 8.02 0 0.02 0 0.02 7 5 3 2", "1d: 5 5 0 0 0 0 0 0 0", "0d: 2 2 0 0 0 0 0 0 0"}},
        {"descending", [](TFiltroVenAcumulada& f) { f.Crescente = false; },
         {"0d: 2 2 0 0 0 0 0 0 0", "1d: 5 5 0 0 0 0 0 0 0", "2d: 8.02 0 0.02 0 0.02 7 5 3 2"}},
        {"yesterday: its last second counts", [](TFiltroVenAcumulada& f) { f.De = f.Ate = QDate::currentDate().addDays(-1); },
         {"1d: 5 5 0 0 0 0 0 0 0"}},
        {"a partner: orders and invoices", [](TFiltroVenAcumulada& f) { f.Parceiro = QStringLiteral("51"); },
         {"0d: 2 2 0 0 0 0 0 0 0"}},
        {"an invoice number: the invoices", [](TFiltroVenAcumulada& f) { f.Numero = QStringLiteral("2,4"); },
         {"2d: 8.02 0 0 0 0 7 0 3 2", "1d: 5 5 0 0 0 0 0 0 0", "0d: 2 2 0 0 0 0 0 0 0"}},
        {"an invoice value at least 6", [](TFiltroVenAcumulada& f) { f.Valor1 = QStringLiteral("6"); },
         {"2d: 8.02 0 0.02 0 0.02 7 0 0 2", "1d: 5 5 0 0 0 0 0 0 0", "0d: 2 2 0 0 0 0 0 0 0"}},
        {"a species that would end the text", [](TFiltroVenAcumulada& f) { f.Especie = QStringLiteral("NF' or '1'='1"); },
         {}},
        {"a contract with a literal %", [](TFiltroVenAcumulada& f) { f.Contrato = QStringLiteral("%"); },
         {"2d: 8.02 0 0 0 0 0 0 0 2", "1d: 5 5 0 0 0 0 0 0 0", "0d: 2 2 0 0 0 0 0 0 0"}},
    };
    for (const Caso& c : casos) {
        TFiltroVenAcumulada f = periodo();
        c.ajuste(f);
        EXPECT_EQ(resumir(f), c.linhas) << c.nome;
    }
    TFiltroVenAcumulada f = periodo();
    f.Operacao = QStringLiteral("1,");
    EXPECT_EQ(Recusa([&] { SQLVenAcumulada(f); }),
              QStringLiteral("Vírgula sem código em \"Operação de NF\": 1,. Separe os códigos com uma vírgula entre cada dois."));
}

TEST_F(VenAcumuladaTest, TheScreenShowsTheDaysOfThePeriod)
{
    QPointer<TFormVenAcumulada> f = new TFormVenAcumulada;
    MostrarAtiva(f);
    EXPECT_TRUE(f->windowTitle().endsWith(QStringLiteral(" - Entrada")));
    EXPECT_EQ(Achar(f, "Edit2")->text(), QStringLiteral("NF"));
    Achar<QAbstractButton>(f, "ToolButton3")->click();
    EXPECT_EQ(f->QueryPai.RecordCount(), 1) << "today alone at opening";
    Achar<QDateEdit>(f, "Dti")->setDate(QDate::currentDate().addDays(-2));
    Achar<QAbstractButton>(f, "ToolButton3")->click();
    ASSERT_EQ(f->QueryPai.RecordCount(), 3);
    EXPECT_EQ(f->QueryPai.Fields(0).FieldName(), QStringLiteral("demi"));
    EXPECT_EQ(f->QueryPai[u"faturado"].DisplayText(), QStringLiteral("0,02"));
    EXPECT_EQ(f->QueryPai[u"atendido"].DisplayText(), QStringLiteral("8,02"));
    FotografarTela(f, {.Textos = {{"DBGrid2[0,1]", "8,02"}, {"Edit2", "NF"}, {"Label_Edit2", "Espécie"}, {"CBApresentacao", "teste"}}});
    delete f.data();
}

} // namespace
