// The item dialogs' shared outcome: only OK accepts. Keys, Esc, "&Cancelar" and the close box leave Confirmado
// false; a simulation cannot be accepted and asks before being left after typing.
#include "products/pricing/UnFormPrecoItemBase.h"

#include "TelaTeste.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tavoren;

namespace {

// Leaves a minimal pricing dialog in several ways, in simulation and out of it, and checks whether
// it counts as confirmed and whether it closed. The derived dialog supplies one percentage and
// value pair over a base edit, and only counts its calculations. Each row of the table gets a
// fresh dialog, types a percentage, queues an answer where a question is expected, and then
// leaves.
class Dialogo : public TFormPrecoItemBase {
public:
    QLineEdit* EditPerc = new QLineEdit(this);
    QLineEdit* EditBase = new QLineEdit(this);
    QLineEdit* EditVl = new QLineEdit(this);
    int calculos = 0;
    Dialogo()
    {
        auto* l = new QVBoxLayout(this);
        for (QLineEdit* e : {EditPerc, EditBase, EditVl})
            l->addWidget(e);
        l->addWidget(PainelBotoes());
        CriarPares(EditBase, {{EditPerc, EditVl}});
    }
    void Calcular() override { ++calculos; }
};

} // namespace

TEST(FormPrecoItemBaseTest, OnlyOkAccepts)
{
    enum Saida { Ok, Cancelar, Esc, FecharJanela };
    struct Caso {
        const char* nome;
        bool simulacao;
        Saida saida;
        int resposta; // to "Deseja realmente desistir da operação?", 0 when not asked
        bool confirmado, fechado;
    } casos[] = {
        {"OK", false, Ok, 0, true, true},
        {"cancel after typing", false, Cancelar, 0, false, true},
        {"Esc after typing", false, Esc, 0, false, true},
        {"close box after typing", false, FecharJanela, 0, false, true},
        {"simulation: Esc after typing, answered No", true, Esc, mrNo, false, false},
        {"simulation: Esc after typing, answered Yes", true, Esc, mrYes, false, true},
        {"simulation: close box after typing, Yes", true, FecharJanela, mrYes, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        test::TelaTeste t;
        auto* d = new Dialogo;
        // The base must be there before the percentage is typed: 10 % of 100 is the 10,0000
        // expected after Enter.
        d->EditBase->setText("100");
        d->SetSimulacao(c.simulacao);
        // The dialog is not shown yet, so isVisible would be false in every case; isVisibleTo
        // tells whether the label would appear along with it.
        EXPECT_EQ(d->lbSimulacao->isVisibleTo(d), c.simulacao);
        EXPECT_EQ(d->bbOK->isEnabled(), !c.simulacao);
        t.Mostrar(d);
        d->EditPerc->setFocus();
        QTest::keyClicks(d->EditPerc, "10");
        QTest::keyClick(d->EditPerc, Qt::Key_Return); // Enter moves on: the pair converts
        EXPECT_EQ(d->EditVl->text(), "10,0000");
        EXPECT_EQ(d->calculos, 1);
        if (c.resposta)
            t.respostas.Responder(c.resposta);
        switch (c.saida) {
        case Ok: d->bbOK->click(); break;
        case Cancelar: d->BitBtn1->click(); break;
        case Esc: QTest::keyClick(d->EditVl, Qt::Key_Escape); break;
        case FecharJanela: d->close(); break;
        }
        EXPECT_EQ(d->Confirmado, c.confirmado);
        EXPECT_EQ(d->isVisible(), !c.fechado);
        // An answer still queued here would mean that the question this row expects was never
        // asked.
        EXPECT_FALSE(t.respostas.Pendentes());
        t.Fechar();
    }
}
