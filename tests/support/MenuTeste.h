#pragma once
// The screens' tests that open screens from the menu: the menu bar's items and the new installation's menu panel
// of the support login while it lives, the screen a routine opens shown active, and every screen left open by the
// test closed and forgotten at its end.

#include "Digitacao.h"
#include "app/UnMenuArvore.h"
#include "app/UnMenuPrincipal.h"
#include "framework/dispatch/UnTelas.h"

#include <QApplication>
#include <QList>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tavoren::test {

// Every screen a test opened, closed and forgotten; with `tambem`, the other top-level windows it picks as well.
inline void FecharTelasDoTeste(const std::function<bool(QWidget*)>& tambem = {})
{
    // Guarded: a screen's destructor may take another top-level window with it (its dialog, its wait window).
    QList<QPointer<QWidget>> janelas;
    for (QWidget* w : QApplication::topLevelWidgets())
        janelas << w;
    for (const QPointer<QWidget>& w : janelas)
        if (w && (w->property("ClasseTela").isValid() || (tambem && tambem(w))))
            delete w.data();
    LimparTelasAbertas(ListaTelasAbertas());
}

class TMenuTeste {
public:
    TMenuTeste() : m_menu(std::make_unique<TMenuPrincipal>()) { MontarMenuArvore(QStringLiteral("tavoren"), nullptr, QString()); }
    ~TMenuTeste()
    {
        FecharTelasDoTeste();
        m_menu.reset();
    }
    TMenuTeste(const TMenuTeste&) = delete;
    TMenuTeste& operator=(const TMenuTeste&) = delete;

    // The screen of class `classe` the panel's routine (description and shortcut) opens, shown active.
    template <class T> T* Rotina(const char* descricao, const char* atalho, const char* classe)
    {
        EXPECT_TRUE(AbrirRotinaMenu(QString::fromUtf8(descricao), QString::fromLatin1(atalho)));
        auto* f = qobject_cast<T*>(TelaAberta(QString::fromLatin1(classe)));
        if (f)
            MostrarAtiva(f);
        return f;
    }

private:
    std::unique_ptr<TMenuPrincipal> m_menu;
};

} // namespace tavoren::test
