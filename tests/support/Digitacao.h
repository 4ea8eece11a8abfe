#pragma once
// What the screen tests share: typing as the user types, and QString values printed readably when a check fails.

#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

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

} // namespace tavoren::test
