// The percentage and value edit pair: a conversion and one recalculation only when a text changed since the pair
// was entered, the formats of the two figures, a base of 0, read-only edits keeping their colours and key filters
// surviving the pair.
#include "products/pricing/UnPercValorEdits.h"

#include "TelaTeste.h"
#include "framework/widgets/CompCtrl.h"

#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace tavoren;

namespace {

struct Dialogo : test::TelaTeste {
    QWidget* janela = new QWidget;
    QLineEdit* perc = new QLineEdit(janela);
    QLineEdit* base = new QLineEdit(janela);
    QLineEdit* valor = new QLineEdit(janela);
    QLineEdit* outro = new QLineEdit(janela);
    int recalculos = 0;

    Dialogo()
    {
        auto* l = new QVBoxLayout(janela);
        for (QLineEdit* e : {perc, base, valor, outro})
            l->addWidget(e);
        TCompCtrl::Create(perc)->FiltrarDecimal();
        new TPercValorEdits(perc, base, valor, [this] { ++recalculos; }, janela);
        Mostrar(janela);
        outro->setFocus();
    }
    ~Dialogo() { Fechar(); }
    void sair(QLineEdit* e, const QString* texto = nullptr)
    {
        e->setFocus();
        if (texto)
            QTest::keyClicks(e, *texto);
        outro->setFocus();
    }
};

} // namespace

TEST(PercValorEditsTest, ConvertsOnlyWhatWasTypedAndRecalculatesOnce)
{
    Dialogo d;
    d.base->setText("1.234,5000");
    d.perc->setText("5,00");
    d.sair(d.perc); // entered and left untouched
    EXPECT_EQ(d.valor->text(), "");
    EXPECT_EQ(d.recalculos, 0);

    d.perc->setFocus();
    d.perc->clear();
    QTest::keyClicks(d.perc, "1x0"); // the key filter installed before the pair drops the letter
    d.outro->setFocus();
    EXPECT_EQ(d.perc->text(), "10");
    EXPECT_EQ(d.valor->text(), "123,4500");
    EXPECT_EQ(d.recalculos, 1);

    const QString v = "61,725";
    d.valor->setFocus();
    d.valor->clear();
    QTest::keyClicks(d.valor, v);
    d.outro->setFocus();
    EXPECT_EQ(d.perc->text(), "5,00");
    EXPECT_EQ(d.recalculos, 2);

    d.base->setText("0,0000");
    d.valor->setFocus();
    QTest::keyClicks(d.valor, "1");
    d.outro->setFocus();
    EXPECT_EQ(d.perc->text(), "0,00");
}

TEST(PercValorEditsTest, ExitsFiredByProgramConvertEveryFilledPairAndReadOnlyEditsKeepTheirColours)
{
    Dialogo d;
    d.base->setText("200");
    d.perc->setText("2,5");
    TEventosControle::DispararExit(d.perc);
    EXPECT_EQ(d.valor->text(), "5,0000");
    EXPECT_EQ(d.recalculos, 1);

    d.valor->setReadOnly(true);
    const QColor antes = d.valor->palette().color(QPalette::Base);
    d.valor->setFocus();
    EXPECT_EQ(d.valor->palette().color(QPalette::Base), antes);
    d.perc->setFocus();
    EXPECT_NE(d.perc->palette().color(QPalette::Base), antes);
}
