// The pricing row and the item dialogs: filled from the row (the benefit in the final ICMS credit), and the figures
// written back only when OK accepted; a dialog cancelled, closed or simulated leaves the row as it was.
#include "products/pricing/UnContratoPrecoItem.h"

#include "PrecoTeste.h"
#include "framework/data/DataSet.h"
#include "products/pricing/UnFormPrecoItem.h"
#include "products/pricing/UnFormPrecoItemold.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QPushButton>

#include <memory>

namespace tavoren::test {
namespace {

// Gives the tests a pricing row built without tables, and the scripted answers for the questions a
// dialog asks.
class ContratoPrecoItemTest : public PrecoTeste {
protected:
    // The columns the pricing screen's row holds for the dialogs.
    std::unique_ptr<TQuery> linha()
    {
        // A select of constants yields one row with known figures. Costs add up to 100 + 5 + 10 -
        // 2 = 113, and estcustocompra starts at 0 so that a written 113 stands out.
        // chkgravapercipi is the one 'N' among the chkgrava flags, so a dialog that ignored the
        // row's flags would show.
        auto q = std::make_unique<TQuery>(
            "select 100 as procod, 'ARROZ' as prodes, 'UNIDADE' as uvedes, 1 as lpcod, 'LIVRO SP' as lpdes, "
            "'SP' as lpuf, 100.0 as estvlnfultentr, 5.0 as estvlfreteultentr, 10.0 as estvlipiultentr, "
            "0.0 as estvlstultentr, 0.0 as estvloutrosultentr, 0.0 as estvloutrosdespfornultentr, "
            "2.0 as estvldescultentr, 0.0 as estcustocompra, 12.0 as estvlcredicmsultentr, "
            "12.0 as estperccredicmsultentr, 12.0 as perccredicmsefet, 12.0 as vlcredicmsefet, "
            "0.0 as estvlcredipiultentr, 0.0 as estperccredipiultentr, 9.25 as estvlcredpiscofinsultentr, "
            "9.25 as estperccredpiscofinsultentr, 0.0 as estcustoreal, 30.0 as precoperccom, "
            "0.0 as precoperccomercial, 0.0 as precopercoutrasdespvenda, 0.0 as lppercfrete, 0.0 as gtaliqefet, "
            "0.0 as gtaliqefetorig, 0.0 as estaliqipi, 0.0 as cstpiscofins_aliq_pis, "
            "0.0 as cstpiscofins_aliq_cofins, 0.0 as emppercirpj, 0.0 as empperccsll, 0.0 as emppercdespfixa, "
            "0.0 as precopercdespfixa, 10.0 as precomargideal, 0.0 as vlvendaideal, 17.0 as precovlvendafuturo, "
            "20.0 as precovlvendaatual, 0.0 as precodesc, 0.0 as precoaum, 'S' as estaprovcredicms, "
            "'S' as empaprovcredpiscofins, 'S' as estaprovcredipi, 'S' as chkgravapercfrete, "
            "'N' as chkgravapercipi, 'S' as chkgravapercst, 'S' as chkgravapercoutrasdesp, "
            "'S' as chkgravapercoutrasdespforn, 0.0 as gtperccredicmsbenef, 'S' as tem_trib");
        // Edits stay in memory; a select of constants has no table to receive them.
        q->SetCachedUpdates(true);
        q->Open();
        return q;
    }
    ScriptedAnswers respostas;
};

TEST_F(ContratoPrecoItemTest, FilledFromTheRowAndWrittenBackOnlyWhenAccepted)
{
    enum Saida { Ok, Cancelar, FecharJanela };
    // OK is disabled in a simulation, so that case can leave by the window's closing alone.
    const struct {
        const char* nome;
        bool simulacao;
        Saida saida;
        bool aplicado;
    } casos[] = {{"OK", false, Ok, true},
                 {"cancelled", false, Cancelar, false},
                 {"closed by its box after typing", false, FecharJanela, false},
                 {"simulation closed", true, FecharJanela, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto q = linha();
        (*q)["precopercoutrasdespvenda"].SetReadOnly(true); // as the pricing screen's grid shows it
        TFormPrecoItem d;
        PreencherPrecoItem(d, *q, c.simulacao);
        // Purchase cost is 113. Taking off the credits of 12 and 9.25 leaves 91.75. The price sets
        // aside 30 % and the 10 % margin: 91.75 / (1 - 0.40) = 152.9167.
        EXPECT_EQ(d.E("EditCustoCompra")->text(), "113,0000");
        EXPECT_EQ(d.E("EditCustoContabil")->text(), "91,7500");
        EXPECT_EQ(d.E("EditPIVl")->text(), "152,9167");
        EXPECT_EQ(d.findChild<QAbstractButton*>("bbValorFPEIPI")->text(), "$");
        EXPECT_EQ(d.bbOK->isEnabled(), !c.simulacao);
        // Typed after the figures were checked, with the decimal comma the edits use. These two
        // values tell a written row from an untouched one.
        d.E("EditPercMargemIdeal")->setText("12,00");
        d.E("EditPercOutrasDespVenda")->setText("2,50");
        // Closing a simulation is confirmed by a question. The plain closing is run with no answer
        // waiting.
        if (c.simulacao)
            respostas.Responder(mrYes);
        switch (c.saida) {
        case Ok: d.bbOK->click(); break;
        case Cancelar: d.BitBtn1->click(); break;
        case FecharJanela:
            // The dialog is shown first so that the key press reaches a visible edit and close()
            // acts on an open window.
            d.show();
            QTest::keyClick(d.E("EditPercMargemIdeal"), Qt::Key_1);
            d.close();
            break;
        }
        // The return value says whether the row was written, and the row is then checked column by
        // column, so neither can be right alone.
        EXPECT_EQ(AplicarPrecoItem(d, *q), c.aplicado);
        EXPECT_EQ((*q)["precomargideal"].AsFloat(), c.aplicado ? 12 : 10);
        // This column was made read-only above, yet the accepted 2,50 must still reach it. The
        // write may not depend on what the grid lets the user edit.
        EXPECT_EQ((*q)["precopercoutrasdespvenda"].AsFloat(), c.aplicado ? 2.5 : 0);
        EXPECT_EQ((*q)["estcustocompra"].AsFloat(), c.aplicado ? 113 : 0);
        if (c.aplicado) {
            EXPECT_EQ((*q)["chkgravapercipi"].AsString(), "N");
        }
    }
}

TEST_F(ContratoPrecoItemTest, TheBenefitGoesToTheFinalIcmsCreditAndAnUntaxedRowIsNotWritten)
{
    auto q = linha();
    // The row has to be in edit state to take the two values, and posted before the dialog reads
    // it.
    q->Edit();
    (*q)["gtperccredicmsbenef"].SetAsFloat(7);
    (*q)["tem_trib"].SetAsString("N");
    q->Post();
    TFormPrecoItemold d;
    PreencherPrecoItem(d, *q, false);
    // The benefit's 7 stands in the final credit in place of the 12 the row carries as its ICMS
    // credit.
    EXPECT_EQ(d.E("EditFinalVlCredICMS")->text(), "7,0000");
    EXPECT_EQ(d.E("EditVlPrecoFuturo")->text(), "17,0000");
    d.bbOK->click();
    // OK was accepted, so the refusal to write comes from tem_trib being 'N'; the purchase cost
    // keeps its initial 0.
    EXPECT_FALSE(AplicarPrecoItem(d, *q));
    EXPECT_EQ((*q)["estcustocompra"].AsFloat(), 0);
}

} // namespace
} // namespace tavoren::test
