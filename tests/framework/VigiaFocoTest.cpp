#include "framework/widgets/EventosControle.h"
#include "framework/widgets/UnBase.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tavoren;

namespace {

// A screen whose focus watches reach a member of its own, as the program's screens do: the member dies before the
// base screen and its controls, and a watch still running then dereferences it.
class TTelaVigiada : public TFormBase {
public:
    explicit TTelaVigiada(QWidget* parent = nullptr) : TFormBase(parent)
    {
        auto* layout = new QVBoxLayout(AreaCliente());
        Fora = new QLineEdit;
        layout->addWidget(Fora);
        // The group is watched before it is placed on the screen, as a panel built apart is.
        Grupo = new QGroupBox;
        AoSairDoGrupo(Grupo, [this] { Saidas->append(QStringLiteral("grupo")); });
        auto* g = new QVBoxLayout(Grupo);
        Dentro = new QLineEdit;
        g->addWidget(Dentro);
        Dentro2 = new QLineEdit;
        g->addWidget(Dentro2);
        layout->addWidget(Grupo);
        Depois = new QLineEdit;
        layout->addWidget(Depois);
        // Leaving the group, also for no control at all.
        VigiarFoco(this, [this](QWidget* antes, QWidget* depois) {
            if (antes && Grupo->isAncestorOf(antes) && !(depois && Grupo->isAncestorOf(depois)))
                Saidas->append(QStringLiteral("tela"));
        });
    }
    QLineEdit *Fora, *Dentro, *Dentro2, *Depois;
    QGroupBox* Grupo;
    std::unique_ptr<QStringList> Saidas = std::make_unique<QStringList>();
};

void Ativar(QWidget* janela)
{
    janela->show();
    QApplication::setActiveWindow(janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
}

TEST(VigiaFocoTest, LeavingTheGroupRunsItsWatchesMovesInsideItOrIntoItDoNot)
{
    TTelaVigiada tela;
    Ativar(&tela);
    tela.Fora->setFocus();
    tela.Dentro->setFocus();
    tela.Dentro2->setFocus();
    EXPECT_TRUE(tela.Saidas->isEmpty());
    tela.Depois->setFocus();
    EXPECT_EQ(tela.Saidas->join(u','), QStringLiteral("grupo,tela"));
}

// The focus in the group when the screen goes: the controls' deletion moves it out of the group, and no watch may
// run on the half-destroyed screen (without the cut, a crash on its member).
TEST(VigiaFocoTest, AScreenDestroyedWithTheFocusInAWatchedGroupRunsNoWatch)
{
    struct Caso {
        const char* nome;
        // Shows a new screen with the focus in its group and returns what destroys it.
        std::function<std::function<void()>(QPointer<TTelaVigiada>&)> montar;
    };
    const Caso casos[] = {
        {"its own window",
         [](QPointer<TTelaVigiada>& tela) -> std::function<void()> {
             tela = new TTelaVigiada;
             Ativar(tela);
             return [&tela] { delete tela.data(); };
         }},
        {"inside a window that goes",
         [](QPointer<TTelaVigiada>& tela) -> std::function<void()> {
             auto* janela = new QWidget;
             auto* layout = new QVBoxLayout(janela);
             layout->addWidget(new QLineEdit);
             tela = new TTelaVigiada;
             layout->addWidget(tela);
             Ativar(janela);
             return [janela] { delete janela; };
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QPointer<TTelaVigiada> tela;
        const auto destruir = caso.montar(tela);
        ASSERT_TRUE(tela);
        tela->Dentro->setFocus();
        ASSERT_TRUE(tela->Dentro->hasFocus());
        destruir();
        EXPECT_TRUE(tela.isNull());
    }
}

} // namespace
