// The book's item pricing dialog: markup-driven and margin-driven under the retail policy (IRPJ and CSLL inside
// the STP), no price at 100 % or more, and an edit left as it was entered recalculating nothing.
#include "products/pricing/UnFormPrecoItemLivro.h"

#include "PrecoTeste.h"
#include "framework/widgets/EventosControle.h"

#include <QCheckBox>

namespace tavoren::test {
namespace {

class FormPrecoItemLivroTest : public PrecoTeste {
protected:
    TFormPrecoItemLivro* f = nullptr;
    void SetUp() override
    {
        PrecoTeste::SetUp();
        f = new TFormPrecoItemLivro;
    }
    void TearDown() override
    {
        delete f;
        PrecoTeste::TearDown();
    }
    QLineEdit* e(const char* nome) { return f->findChild<QLineEdit*>(nome); }
    QString t(const char* nome) { return e(nome)->text(); }
    // Purchase value 100 with an ICMS credit of 10: purchase cost 100, accounting cost 90; STP 30 of which IRPJ 4
    // and CSLL 3.
    void custos(const char* compra = "100,0000", const char* credito = "10,0000")
    {
        for (const auto& [nome, texto] : {std::pair{"EditVlCompra", compra}, {"EditVlCredICMS", credito},
                                          {"EditPercICMS", "18,00"}, {"EditPercComissao", "5,00"},
                                          {"EditPercIRPJ", "4,00"}, {"EditPercCSLL", "3,00"}})
            e(nome)->setText(texto);
    }
};

TEST_F(FormPrecoItemLivroTest, MarkupAndMarginDrivenPrices)
{
    const struct {
        const char* caso;
        const char* compra, *credito;
        const char* markup; // typed and markup-driven when not null, else the margin below margin-driven
        const char* margem;
        const char* precoIdeal, *margemIdeal, *markupIdeal;
    } casos[] = {
        {"markup 50", "100,0000", "10,0000", "50,0000", nullptr, "150,0000", "10,0000", "50,00"},
        {"margin 10", "100,0000", "10,0000", nullptr, "10,00", "150,0000", "10,00", "50,00"},
        // The markup has no price over a purchase cost of 0: the margin counts 0 (and the markup at the price is 0).
        {"no purchase cost", "0,0000", "0,0000", "50,0000", nullptr, "0,0000", "0,0000", "0,00"},
    };
    for (const auto& c : casos) {
        custos(c.compra, c.credito);
        if (c.markup) {
            e("EditPercMarkupIdeal")->setText(c.markup);
            f->CalcularAbertura();
        } else {
            e("EditPercMargemIdeal")->setText(c.margem);
            f->Calcular(TFormPrecoItemLivro::PorMargem);
        }
        EXPECT_EQ(t("EditPercSTP"), "30,00") << c.caso;
        EXPECT_EQ(t("EditVlPrecoIdealMG"), c.precoIdeal) << c.caso;
        EXPECT_EQ(t("EditPercMargemIdeal"), c.margemIdeal) << c.caso;
        EXPECT_EQ(t("EditPercMarkupIdeal"), c.markupIdeal) << c.caso;
    }
    EXPECT_EQ(t("EditCustoContabil"), "0,0000") << "no purchase value, nothing to credit";
    custos();
    e("EditPercMarkupIdeal")->setText("50,0000");
    f->CalcularAbertura();
    EXPECT_EQ(t("EditCustoCompra"), "100,0000");
    EXPECT_EQ(t("EditCustoContabil"), "90,0000");
    EXPECT_EQ(t("EditVlPMZ"), "128,5714");
    EXPECT_EQ(t("EditVlIRPJ"), "6,0000") << "IRPJ over the ideal price";
    EXPECT_DOUBLE_EQ(f->Distribuicao.Custo, 60);
    EXPECT_EQ(f->findChild<QCheckBox*>("cbAproveitaCredIPI"), nullptr) << "no IPI credit";
    EXPECT_TRUE(f->cbAproveitaCredPisCofins->isEnabled());

    // Expenses, taxes and margin of 100 % or more: no price, and the reason in the ideal price's hint.
    e("EditPercComissao")->setText("75,00");
    f->Calcular(TFormPrecoItemLivro::PorMargem);
    EXPECT_EQ(t("EditVlPMZ"), "0,0000");
    EXPECT_EQ(t("EditVlPrecoIdealMG"), "0,0000");
    EXPECT_FALSE(e("EditVlPrecoIdealMG")->toolTip().isEmpty());
}

TEST_F(FormPrecoItemLivroTest, AnEditLeftUnchangedRecalculatesNothing)
{
    custos();
    e("EditPercMarkupIdeal")->setText("50,0000");
    f->CalcularAbertura();
    for (const char* nome : {"EditPercICMS", "EditPercMarkupIdeal"}) {
        e("EditVlPMZ")->setText("-");
        TEventosControle::DispararEnter(e(nome));
        TEventosControle::DispararExit(e(nome));
        EXPECT_EQ(t("EditVlPMZ"), "-") << nome;
    }
    // Changed, the ICMS recalculates margin-driven: the margin stays, the price and markup follow.
    TEventosControle::DispararEnter(e("EditPercICMS"));
    e("EditPercICMS")->setText("8,00");
    TEventosControle::DispararExit(e("EditPercICMS"));
    EXPECT_EQ(t("EditPercMargemIdeal"), "10,0000");
    EXPECT_EQ(t("EditVlPrecoIdealMG"), "128,5714");
    EXPECT_EQ(t("EditPercMarkupIdeal"), "28,57");
    // Changed, the markup recalculates markup-driven: the price is the markup's, the margin follows.
    TEventosControle::DispararEnter(e("EditPercMarkupIdeal"));
    e("EditPercMarkupIdeal")->setText("80,00");
    TEventosControle::DispararExit(e("EditPercMarkupIdeal"));
    EXPECT_EQ(t("EditVlPrecoIdealMG"), "180,0000");
    EXPECT_EQ(t("EditPercMargemIdeal"), "30,0000");
}

TEST_F(FormPrecoItemLivroTest, DialogRenders)
{
    custos();
    for (const auto& [nome, texto] : {std::pair{"EditPercMarkupIdeal", "50,0000"}, {"EditVlPrecoAtual", "140,0000"},
                                      {"EditVlPrecoFuturo", "150,0000"}, {"EditProcod", "100"},
                                      {"EditProDes", "ARROZ TIPO 1 5KG"}, {"EditLPCod", "1"}, {"EditLPDes", "LIVRO SP"}})
        e(nome)->setText(texto);
    f->CalcularAbertura();
    f->SetSimulacao(true);
    f->show();
    FotografarTela(f, {nullptr, -1,
                       {{"EditVlPrecoIdealMG", QStringLiteral("150,0000")}, {"EditPercMargemIdeal", QStringLiteral("10,0000")},
                        {"lbSimulacao", QStringLiteral("**** SIMULAÇÃO ****")}}});
}

} // namespace
} // namespace tavoren::test
