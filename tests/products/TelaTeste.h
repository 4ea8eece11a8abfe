#pragma once
// What the product screen tests share: a screen shown and active, its controls found by name, typing, clicking and
// choosing a row of a search list.

#include "framework/search/FormL.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>

namespace tavoren::test {

class TelaTeste {
public:
    void Mostrar(QWidget* tela)
    {
        m_tela = tela;
        tela->show();
        QApplication::setActiveWindow(tela);
        const bool ativa = QTest::qWaitForWindowActive(tela);
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            EXPECT_TRUE(ativa);
        }
    }
    void Fechar() { delete m_tela.data(); }

    template <class T = QLineEdit> T* achar(const char* nome)
    {
        T* w = m_tela ? m_tela->findChild<T*>(QLatin1String(nome)) : nullptr;
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    void digitar(const char* nome, const QString& texto) { Redigitar(achar(nome), texto); }
    // Types a code and leaves the edit (to `proximo`), as the user does: its lookup looks it up.
    void digitarCodigo(const char* nome, const QString& texto, const char* proximo)
    {
        digitar(nome, texto);
        achar<QWidget>(proximo)->setFocus();
    }
    void clicar(const char* nome) { achar<QAbstractButton>(nome)->click(); }
    // The next search list (TFormL) takes the row whose `campo` is `valor`.
    void escolher(const QString& campo, const QVariant& valor)
    {
        respostas.ResponderDialogo([campo, valor](QWidget& w) {
            auto& l = static_cast<TFormL&>(w);
            l.show();
            EXPECT_TRUE(l.QueryLoc.Locate(campo, valor)) << campo.toStdString();
            QTest::keyClick(l.DBGridB, Qt::Key_Return);
            return l.ModalResult();
        });
    }
    // The next listing of the screen's own records (TFormL2) takes the row whose `campo` is `valor`.
    void escolherRegistro(const QString& campo, const QVariant& valor)
    {
        respostas.ResponderDialogo([campo, valor](QWidget& w) {
            auto& l = static_cast<TFormL2&>(w);
            l.show();
            EXPECT_TRUE(l.QueryLoc.Locate(campo, valor)) << campo.toStdString();
            l.DBGridBDblClick();
            return l.ModalResult();
        });
    }

    ScriptedAnswers respostas;

protected:
    QPointer<QWidget> m_tela;
};

} // namespace tavoren::test
