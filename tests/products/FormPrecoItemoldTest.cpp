// The older item price formation dialog: the sale values over the chosen presentation price (IRPJ and CSLL too),
// the zero-margin price, the distribution bar's row, and the PIS/COFINS switch left to the opener.
#include "framework/data/FormatoNumero.h"
#include "products/pricing/UnFormPrecoItemold.h"

#include "PrecoTeste.h"

#include <QCheckBox>

namespace tavoren::test {
namespace {

class FormPrecoItemoldTest : public PrecoTeste {
protected:
    TFormPrecoItemold* f = nullptr;
    void SetUp() override
    {
        PrecoTeste::SetUp();
        f = new TFormPrecoItemold;
    }
    void TearDown() override
    {
        delete f;
        PrecoTeste::TearDown();
    }
    QLineEdit* e(const char* nome) { return f->findChild<QLineEdit*>(nome); }
};

TEST_F(FormPrecoItemoldTest, SaleValuesOverThePresentationPriceAndTheDistribution)
{
    for (const auto& [nome, texto] : {std::pair{"EditVlCompra", "100,0000"}, {"EditVlFreteNFEntrada", "5,0000"},
                                      {"EditVlIPIEntrada", "10,0000"}, {"EditVlNFDesc", "2,0000"},
                                      {"EditVlCredICMS", "12,0000"}, {"EditVlCredPisCofins", "9,2500"},
                                      {"EditPercComissao", "30,00"}, {"EditPercIRPJ", "10,00"},
                                      {"EditPercMargemIdeal", "10,00"}, {"EditVlPrecoAtual", "200,0000"}})
        e(nome)->setText(texto);
    f->RecalcularPares();
    f->Calcular();
    EXPECT_EQ(e("EditCustoContabil")->text(), "91,7500");
    EXPECT_EQ(e("EditPercSTP")->text(), "30,00"); // IRPJ is held, not counted
    EXPECT_EQ(e("EditVlPrecoIdealMG")->text(), "152,9167");
    EXPECT_EQ(e("EditVlPMZ")->text(), "137,6250");
    EXPECT_EQ(e("EditVlIRPJ")->text(), "15,2917"); // over the ideal price, whatever the regime
    EXPECT_DOUBLE_EQ(f->Distribuicao.Custo, 60);
    EXPECT_DOUBLE_EQ(f->Distribuicao.Margem, 10);
    EXPECT_DOUBLE_EQ(f->Distribuicao.STP, 30);

    f->SetApresentacao(1); // the future price, 0
    for (const char* v : {"EditVlComissao", "EditVlIRPJ", "EditVlSTP", "EditVlMargemIdeal"})
        EXPECT_EQ(e(v)->text(), "0,0000") << v;
    f->SetApresentacao(2);
    EXPECT_EQ(e("EditVlComissao")->text(), "60,0000");
    // The distribution is the current price's now: its own margin, the cost the rest.
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), f->Distribuicao.Margem), e("EditPercMargemAtual")->text());
    EXPECT_NEAR(f->Distribuicao.Custo + f->Distribuicao.Margem + f->Distribuicao.STP, 100, 1e-9);
    EXPECT_GT(f->Distribuicao.Margem, 10);
    EXPECT_FALSE(f->cbAproveitaCredPisCofins->isEnabled());
}

} // namespace
} // namespace tavoren::test
