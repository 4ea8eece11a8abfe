// The item price formation dialog: the purchase and accounting cost from the entry, the ideal price over the STP
// and margin, IRPJ and CSLL by the company's tax regime, the presentation price, the purchase value carrying the
// entry costs kept as percentages, and the last entry read for the product.
#include "products/pricing/UnFormPrecoItem.h"

#include "PrecoTeste.h"
#include "framework/widgets/EventosControle.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

namespace tavoren::test {
namespace {

// Checks the item price dialog's figures from edits filled by name, and its import variant on a
// dialog of its own. The fixture makes a new dialog for each test, and a shared example entry
// gives the tests common numbers to start from. Filling an edit by code is followed by explicit
// calls to convert the pairs and calculate, while the purchase value test types and moves the
// focus instead. Database rows are changed before the call that has to read them.
class FormPrecoItemTest : public PrecoTeste {
protected:
    TFormPrecoItem* f = nullptr;
    ScriptedAnswers respostas;
    void SetUp() override
    {
        PrecoTeste::SetUp();
        f = new TFormPrecoItem;
    }
    void TearDown() override
    {
        // The dialog is destroyed before the base fixture's teardown, the reverse of the order in
        // SetUp.
        delete f;
        PrecoTeste::TearDown();
    }
    QLineEdit* e(const char* nome) { return f->findChild<QLineEdit*>(nome); }
    void preencher(std::initializer_list<std::pair<const char*, const char*>> valores)
    {
        for (const auto& [nome, texto] : valores)
            e(nome)->setText(texto);
    }
    // The example entry: purchase 100, freight 5, IPI 10, discount 2, ICMS 12, PIS/COFINS credit 9,25.
    void entrada()
    {
        preencher({{"EditVlCompra", "100,0000"}, {"EditVlFreteNFEntrada", "5,0000"}, {"EditVlIPIEntrada", "10,0000"},
                   {"EditVlNFDesc", "2,0000"}, {"EditFinalVlCredICMS", "12,0000"}, {"EditVlCredPisCofins", "9,2500"},
                   {"EditPercComissao", "30,00"}, {"EditPercMargemIdeal", "10,00"}, {"EditPercIRPJ", "15,00"}});
        // The pairs come first so that the entry values also exist as percentages of the purchase
        // value, such as freight 5 over 100 as 5,00.
        f->RecalcularPares();
        f->Calcular();
    }
};

TEST_F(FormPrecoItemTest, CostsIdealPriceAndIncomeTaxesOfTheExample)
{
    entrada();
    // 100 + 5 freight + 10 IPI - 2 discount = 113; taking off the credits of 12 and 9,25 leaves
    // the accounting cost of 91,75.
    EXPECT_EQ(e("EditCustoCompra")->text(), "113,0000");
    EXPECT_EQ(e("EditCustoContabil")->text(), "91,7500");
    EXPECT_EQ(e("EditPercSTP")->text(), "30,00");
    // The accounting cost over what STP and margin leave of the price: 91,75 / (1 - 0,30 - 0,10) =
    // 152,9167.
    EXPECT_EQ(e("EditPIVl")->text(), "152,9167");
    EXPECT_EQ(e("EditPIVlPrecoFinal")->text(), "152,9167");
    EXPECT_EQ(e("EditPercFreteNFEntrada")->text(), "5,00"); // the pairs gave the entry percentages
    EXPECT_EQ(e("EditVlMargemIdeal")->text(), "15,2917");
    // 15 % of the margin value 15,2917 is 2,2938; under the regime set below, 15 % of the price
    // 152,9167 is 22,9375.
    EXPECT_EQ(e("EditVlIRPJ")->text(), "2,2938"); // regime 1: over the margin value
    EXPECT_EQ(e("EditPAPercMargem")->text(), "0,00"); // no current price
    // A price of 0 over a cost above 0 is a markup of -100 %, while the margin, which would divide
    // by that price, shows 0.
    EXPECT_EQ(e("EditPAPercMark")->text(), "-100,00");

    sql("insert into regtrib values (3, 'SIMPLES', 'N'); update emp set empregtribcod = 3 where empparcod = 1");
    f->Calcular();
    EXPECT_EQ(e("EditVlIRPJ")->text(), "22,9375"); // over the ideal price

    const QString ipi = e("EditPIVlIPIVenda")->text();
    e("EditVlPrecoAtual")->setText("200,0000");
    f->SetApresentacao(1);
    // The sale values now follow the current price: 30 % of 200 is 60, and the accounting cost
    // 91,75 plus that 60 gives the 151,75 below.
    EXPECT_EQ(e("EditVlComissao")->text(), "60,0000");
    EXPECT_EQ(e("EditPIPMZ")->text(), "151,7500");
    EXPECT_EQ(e("EditPIVlIPIVenda")->text(), ipi);

    f->cbAproveitaCred->click();
    // The click turns the credit off, so the ICMS of 12 returns to the cost: 91,75 + 12 = 103,75.
    EXPECT_EQ(e("EditCustoContabil")->text(), "103,7500");
}

TEST_F(FormPrecoItemTest, ANewPurchaseValueCarriesTheEntryPercentagesAndTheLastEntryIsRead)
{
    sql("insert into par (parcod, pardes) values (77, 'FORNECEDOR X') on conflict (parcod) do update set pardes = 'FORNECEDOR X';"
        "update est set estdtultentr = '2026-03-05', estnfultentr = 1234, estserieultentr = '1', "
        "  estforparcodultentr = 77 where estprocod = 100");
    e("EditProcod")->setText("100");
    f->CarregarUltimaEntrada();
    EXPECT_EQ(e("EditUltEntrData")->text(), "05/03/2026");
    EXPECT_EQ(e("EditUltEntrPardes")->text(), "FORNECEDOR X");

    entrada();
    MostrarAtiva(f);
    e("EditVlCompra")->setFocus();
    Redigitar(e("EditVlCompra"), "200");
    // Moving the focus ends the edit. The kept percentages are applied to 200, giving freight 10,
    // IPI 20 and discount 4, hence a cost of 226.
    e("EditVlPrecoAtual")->setFocus();
    EXPECT_EQ(e("EditVlFreteNFEntrada")->text(), "10,0000");
    EXPECT_EQ(e("EditCustoCompra")->text(), "226,0000");
}

TEST_F(FormPrecoItemTest, TheImportDialogsCustomsValueBasesAndChargesInTheCost)
{
    TFormPrecoItemDRE d;
    for (const auto& [nome, texto] :
         {std::pair{"EditVlCompra", "1.000,0000"}, {"EditVlFreteNFEntrada", "100,0000"}, {"EditVlII", "110,0000"},
          {"EditVlIPIEntrada", "121,0000"}, {"EditVlImpPis", "23,1000"}, {"EditVlImpCofins", "106,1500"},
          {"EditAliqICMS", "18,00"}, {"EditVlAduaneiro", "5,0000"}, {"EditPercComissao", "30,00"},
          {"EditPercMargemIdeal", "10,00"}, {"EditProcod", "100"}})
        d.findChild<QLineEdit*>(nome)->setText(texto);
    d.RecalcularPares();
    d.Calcular();
    auto texto = [&d](const char* nome) { return d.findChild<QLineEdit*>(nome)->text(); };
    EXPECT_EQ(texto("EditVlAduaneiro"), "1.100,0000"); // a typed customs value does not last
    // The bases build up: customs value 1000 + 100 = 1100, and with the II of 110 the IPI base is
    // 1210.
    EXPECT_EQ(texto("EditBCIPI"), "1.210,0000");
    // The ICMS is part of its own base: 1460,25 / (1 - 0,18) = 1780,79.
    EXPECT_EQ(texto("EditBCICMS"), "1780,79");
    EXPECT_EQ(texto("EditPercII"), "10,00"); // over the customs value
    EXPECT_EQ(texto("EditCustoCompra"), "1.460,2500"); // 1000 + 100 + 121 + 110 + 23,10 + 106,15
    EXPECT_EQ(texto("EditPIVl"), texto("EditVlPrecoIdealMG"));

    sql("update est set estvlfreteportoultentr = 1234.5 where estprocod = 100");
    respostas.AceitarAvisos();
    d.MostrarOrigemDespesas();
    const QString mens = respostas.Ultima().mensagem;
    // Both separator styles are accepted, so the check does not depend on the number format in
    // force.
    EXPECT_TRUE(mens.startsWith(".: ORIGEM DAS DESPESAS :.\n1) Frete Porto: 1.234,50") ||
                mens.startsWith(".: ORIGEM DAS DESPESAS :.\n1) Frete Porto: 1,234.50"))
        << mens.toStdString();
    EXPECT_TRUE(mens.endsWith("10) Tx. Transação: 0.00") || mens.endsWith("10) Tx. Transação: 0,00"))
        << mens.toStdString();
}

TEST_F(FormPrecoItemTest, DialogRenders)
{
    entrada();
    e("EditVlPrecoAtual")->setText("150,0000");
    f->Calcular();
    // Shown as the clerk sees it on a 1366x768 display: its panels scroll, its buttons in reach below them.
    f->show();
    // Lets pending layout events run before positions and heights are read.
    QApplication::processEvents();
    auto* ok = f->findChild<QPushButton*>(QStringLiteral("bbOK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_LE(ok->mapTo(f, QPoint(0, ok->height())).y(), f->height());
    // height() leaves out the window frame, so the frame's minimum is added before comparing with
    // the smallest display.
    EXPECT_LE(f->height() + kMolduraMinima.height(), kTelaMinima.height());
    FotografarTela(f, {nullptr, -1,
                       {{"EditVlPrecoAtual", QStringLiteral("150,0000")}, {"EditCustoCompra", QStringLiteral("113,0000")},
                        {"EditPIVl", QStringLiteral("152,9167")}}});
}

} // namespace
} // namespace tavoren::test
