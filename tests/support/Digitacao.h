#pragma once
// What the screen tests share: typing as the user types, QString values printed readably when a check fails, and
// the pictures of screens for the documentation.

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace tavoren::test {

// Types the text into the widget key by key (each letter with the key code of its upper case, as a keyboard
// sends it), so that the widget's key handling and filters run.
inline void Digitar(QWidget* w, const QString& texto)
{
    for (QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

// Focuses the widget and types into it.
inline void FocarEDigitar(QWidget* w, const QString& texto)
{
    w->setFocus();
    Digitar(w, texto);
}

// Focuses the edit, deletes its text with Backspace and types the new one.
inline void Redigitar(QLineEdit* e, const QString& texto)
{
    e->setFocus();
    if (!e->text().isEmpty()) {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
    }
    Digitar(e, texto);
}

// Shows the screen and makes it the active window, as the user's click would (focus moves, and so OnEnter and
// OnExit, need it). Under a bare X server (the documentation's pictures) no window manager activates it.
inline void MostrarAtiva(QWidget* w)
{
    w->show();
    QApplication::setActiveWindow(w);
    const bool ativa = QTest::qWaitForWindowActive(w);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        EXPECT_TRUE(ativa);
    }
}

// The child of that name, which must exist.
template <class T = QLineEdit> T* Achar(QWidget* tela, const char* nome)
{
    T* w = tela->findChild<T*>(QLatin1String(nome));
    EXPECT_NE(w, nullptr) << nome;
    return w;
}

// Paints the widget into a picture, which must not come out empty, and saves it as PNG where TAVOREN_CAPTURA names
// (nowhere when it is not set).
inline void FotografarTela(QWidget* w)
{
    // Layouts changed by the last steps (a button's new caption) are laid out first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QPixmap foto = w->grab();
    EXPECT_FALSE(foto.isNull());
    const QString destino = qEnvironmentVariable("TAVOREN_CAPTURA");
    if (!destino.isEmpty()) {
        EXPECT_TRUE(foto.save(destino, "PNG"));
    }
}

} // namespace tavoren::test
