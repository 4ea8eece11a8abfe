// The price suggestions: the highlight and price cases as one table; then offscreen, over entry invoices saved by
// the goods entry screen, the period's last second included and the next day left out, an item whose stock row
// lacks a PIS/COFINS situation listed at rate 0, the suggestion of each item as the table computes it, and nothing
// written by the screen.
#include "products/costs/UnFormSugestao_Preco.h"

#include "TelaTeste.h"
#include "framework/data/EventosConsulta.h"
#include "framework/widgets/DBGrid.h"
#include "tests/goods/EntradaTeste.h"
#include "tests/support/CadastroTest.h"

#include <QCheckBox>
#include <QDateEdit>

#include <cmath>

namespace tavoren::test {
namespace {

TEST(SugestaoPreco, HighlightAndPricesAsTheCostsMove)
{
    struct Caso {
        double entrada, atual, destaque;
        bool destacar;
    };
    const Caso casos[] = {
        {10.00, 9.00, 10, true},     // a rise of 10 % of the entry cost
        {10.00, 9.10, 10, false},    // 9 %
        {9.00, 10.00, 10, true},     // a fall of 10 % of the current cost
        {9.00, 10.00, 10.5, false},
        {10.004, 10.001, 0, false},  // the same cents: never
        {10.006, 10.001, 0, true},   // a cent apart: any move with 0 %
    };
    for (const Caso& c : casos) {
        TEntradaSugestaoPreco e;
        e.CustoEntrada = c.entrada;
        e.CustoAtual = c.atual;
        e.PercDestaque = c.destaque;
        EXPECT_EQ(CalcularSugestaoPreco(e).Destacar, c.destacar) << c.entrada << " " << c.atual << " " << c.destaque;
    }

    // Cost 10, freight 2, commission 3, ICMS 12, PIS 1.65 + COFINS 7.6 + IPI 10.75 (20), fixed 5, margin 8.
    TEntradaSugestaoPreco e{.CustoEntrada = 10, .PercFrete = 2, .PercComissao = 3, .AliqICMS = 12, .AliqIPI = 10.75,
                            .AliqPis = 1.65, .AliqCofins = 7.6, .PercDespFixa = 5, .MargemIdeal = 8,
                            .PrecoFuturo = 0, .PrecoAtual = 25};
    TSugestaoPreco s = CalcularSugestaoPreco(e);
    EXPECT_DOUBLE_EQ(s.PercFederal, 20);
    EXPECT_DOUBLE_EQ(*s.PrecoMargemZero, 10 / 0.58);
    EXPECT_DOUBLE_EQ(*s.PrecoIdeal, 10 / 0.50);
    EXPECT_DOUBLE_EQ(s.MargemFutura, 0) << "no future price: no negative margin";
    EXPECT_DOUBLE_EQ(s.MargemAtual, 100 - (40 + 42));
    // No price record: the ideal price is the zero-margin price.
    e.MargemIdeal = 0;
    s = CalcularSugestaoPreco(e);
    EXPECT_DOUBLE_EQ(*s.PrecoIdeal, *s.PrecoMargemZero);
    // 100 % or more of the price in costs and taxes: no price.
    e.MargemIdeal = 58;
    s = CalcularSugestaoPreco(e);
    EXPECT_TRUE(s.PrecoMargemZero.has_value());
    EXPECT_FALSE(s.PrecoIdeal.has_value());
    e.PercDespFixa = 70;
    EXPECT_FALSE(CalcularSugestaoPreco(e).PrecoMargemZero.has_value());
}

class SugestaoPrecoTelaTest : public CadastroTest, public TelaTeste {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        Sessao().Configuracao.NivelMaximoCentroCusto = 1;
        sql("insert into par (parcod, pardes, parfan, parsit, parcnpjcpf) values"
            " (60, 'FORNECEDOR SUL LTDA', 'SUL', 'A', '11222333000181');"
            "insert into forn (forparcod) values (60);"
            "insert into tc (tccod, tcdes) values (1, 'BOLETO') on conflict do nothing;"
            "insert into conta (conta_id, conta_descricao, conta_tipo) values (901, 'COMPRAS', 'D');"
            "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (3, 'COMERCIAL', 1);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnftipoemissaonf,"
            " opnf_cc_id, opnf_conta_id, opnfcpr) values"
            " (500, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF', 'T', 3, 901, 'S');"
            "update conf set confusaautorizacaocpag = 'N', confusaratualizentrada = 'S' where confempparcod = 1;");
        sql(kCadastrosEntrada);
        sql("insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult) values (1, 100, 60, 'P', 6), "
            "(1, 101, 60, 'P', 12)");
        // The book of company 1 with 2 % freight; 100 priced in it (commission 3, margin 10, prices 30 and 28).
        sql("update emp set emppercdespfixa = 5 where empparcod = 1;"
            "insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercfrete) values (1, 'LIVRO SP', 'SP', 1, 2);"
            "insert into preco (precolpcod, precoprocod, precoperccom, precomargideal, precovlvendafuturo, "
            "  precovlvendaatual) values (1, 100, 3, 10, 30, 28)");
        respostas.AceitarAvisos();
    }
    void TearDown() override
    {
        Fechar();
        CadastroTest::TearDown();
    }
    // An entry of the rice saved by the goods entry screen; its key.
    int salvarEntrada(int numero)
    {
        auto* f = new TFormNF;
        MostrarAtiva(f);
        NovaEntrada(f, 500, "11222333000181");
        ItemEntrada(f, "100", "10", "100,00");
        CabecalhoEntrada(f, numero, {{1, "100,00"}});
        Achar<QAbstractButton>(f, "tbGravar")->click();
        EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nota fiscal gravada com sucesso!"));
        const int nota = f->QueryNF[u"nfcod"].AsInteger();
        delete f;
        return nota;
    }
    QString banco()
    {
        return valor("select string_agg(t, ';') from (select nfcod || nfsta || nfcadhorario as t from nf union all "
                     "select estprocod || ':' || estcustoreal from est union all select precoprocod || ':' || "
                     "precovlvendafuturo from preco order by 1) x");
    }
};

TEST_F(SugestaoPrecoTelaTest, TheSavedEntriesOfThePeriodAndTheirItemsSuggestions)
{
    const QDate dia(2026, 3, 31);
    const int ultima = salvarEntrada(501), seguinte = salvarEntrada(502);
    // Registered at the period's last second, and at the next midnight; the rice's stock row later loses its
    // PIS/COFINS situation, and its current cost lies far below its entry cost.
    sql(QStringLiteral("update nf set nfcadhorario = '2026-03-31 23:59:59.6' where nfcod = %1;"
                       "update nf set nfcadhorario = '2026-04-01 00:00' where nfcod = %2;"
                       "update est set estcstpiscofinscod = '77', estcustoreal = 0.5 where estprocod = 100 and "
                       "estempparcod = 1")
            .arg(ultima)
            .arg(seguinte)
            .toUtf8()
            .constData());
    const QString antes = banco();

    auto* f = new TFormSugestao_Preco;
    Mostrar(f);
    EXPECT_TRUE(f->CheckSomente->isChecked());
    EXPECT_FALSE(achar<QAbstractButton>("tbImprimir")->isEnabled());
    f->Dinicio->setDate(dia);
    f->Dfim->setDate(dia.addDays(-1));
    f->EditLPCod->setText(QStringLiteral("1"));
    respostas.Responder(mrOk);
    clicar("tbSelecionar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("A data de início deve ser igual ou anterior a data final."));
    f->Dfim->setDate(dia);
    clicar("tbSelecionar");
    ASSERT_EQ(f->QueryNF.RecordCount(), 1);
    EXPECT_EQ(f->QueryNF["nfcod"].AsInteger(), ultima);
    EXPECT_TRUE(achar<QAbstractButton>("tbImprimir")->isEnabled());

    ASSERT_EQ(f->QueryNFI.RecordCount(), 1) << "the rice without a PIS/COFINS situation stays";
    TDataSet& i = f->QueryNFI;
    EXPECT_EQ(i["nfiprocod"].AsInteger(), 100);
    EXPECT_DOUBLE_EQ(i["cstpiscofins_aliq_pis"].AsFloat(), 0);
    EXPECT_DOUBLE_EQ(i["cstpiscofins_aliq_cofins"].AsFloat(), 0);
    EXPECT_DOUBLE_EQ(i["precoperccom"].AsFloat(), 3);
    const double custo = i["nficustoreal"].AsFloat();
    ASSERT_GT(custo, 0.5);
    TEntradaSugestaoPreco e{.CustoEntrada = custo, .CustoAtual = 0.5, .PercFrete = 2, .PercComissao = 3,
                            .PercDespFixa = 5, .MargemIdeal = 10,
                            .PrecoFuturo = 30, .PrecoAtual = 28, .PercDestaque = 10};
    const TSugestaoPreco s = CalcularSugestaoPreco(e);
    EXPECT_NEAR(i["vlvendaideal"].AsFloat(), *s.PrecoIdeal, 1e-9);
    EXPECT_NEAR(i["margatual"].AsFloat(), s.MargemAtual, 1e-9);
    EXPECT_EQ(i["destacar"].AsString(), QStringLiteral("S"));
    FotografarTela(f);

    // The entries already released come too when asked, and the screen wrote nothing.
    sql(QStringLiteral("update nf set nfsta = 'SA' where nfcod = %1").arg(ultima).toUtf8().constData());
    const QString liberada = banco();
    clicar("tbSelecionar");
    EXPECT_EQ(f->QueryNF.RecordCount(), 0);
    f->CheckSomente->setChecked(false);
    clicar("tbSelecionar");
    EXPECT_EQ(f->QueryNF.RecordCount(), 1);
    EXPECT_EQ(banco(), liberada);
    EXPECT_NE(antes, liberada);
}

} // namespace
} // namespace tavoren::test
