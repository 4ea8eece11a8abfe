#pragma once
// Fixture of the small registers' tests: the support login on company 1, the screens opened on the harness's
// database and freed after the test, typing and clicking by component name.

#include "framework/crud/EventosPermissao.h"
#include "framework/widgets/EventosTela.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>
#include <QToolButton>

namespace tavoren::test {

class RegistrosTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
    }
    void TearDown() override
    {
        for (QPointer<QWidget>& f : m_telas)
            delete f.data();
        InstalarManipuladorExcecao({});
        CadastroTest::TearDown();
    }
    // The screen, opened under its menu key (its rights) and made the active window.
    template <class T> T* abrir(const char* chave = "")
    {
        DefinirMenuAtual(QString::fromLatin1(chave));
        auto* f = new T;
        m_telas << f;
        MostrarAtiva(f);
        return f;
    }
    // Types into the named edit as the user does (its old text replaced).
    static void digitar(QWidget* f, const char* nome, const QString& texto)
    {
        if (auto* e = Achar(f, nome))
            Redigitar(e, texto);
    }
    static void clicar(QWidget* f, const char* nome)
    {
        if (auto* b = Achar<QToolButton>(f, nome))
            b->click();
    }
    static QString texto(QWidget* f, const char* nome)
    {
        auto* e = Achar(f, nome);
        return e ? e->text() : QString();
    }

    ScriptedAnswers respostas;

private:
    QList<QPointer<QWidget>> m_telas;
};

} // namespace tavoren::test
