#pragma once
// What the screen tests share: typing as the user types, QString values printed readably when a check fails, and
// the pictures of screens for the documentation.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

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

// Types the edit's text anew and leaves it with Tab, as a clerk fills a code whose lookup runs on leaving.
inline void DigitarESair(QLineEdit* e, const QString& texto)
{
    Redigitar(e, texto);
    QTest::keyClick(e, Qt::Key_Tab);
}

// Shows the screen and makes it the active window, as the user's click would (focus moves, and so OnEnter and
// OnExit, need it); whether it became active. A loaded machine can let the activation lapse: offscreen it is asked
// again before giving up. Under a bare X server (the documentation's pictures) no window manager activates it.
inline bool AtivarJanela(QWidget* w)
{
    w->show();
    const int tentativas = QGuiApplication::platformName() == QLatin1String("offscreen") ? 3 : 1;
    for (int tentativa = 0; tentativa < tentativas; ++tentativa) {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        if (QTest::qWaitForWindowActive(w))
            return true;
    }
    return false;
}

inline void MostrarAtiva(QWidget* w)
{
    const bool ativa = AtivarJanela(w);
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

// What a picture of the documentation is there to show: a page of a tab widget (by name), the texts of named
// controls on the screen - a line edit, label, button, combo box or text box, a list's or tree's current row, or a
// grid's cell as "Grade[row,col]" - each of them visible, and the window within the 1366x768 screen the pictures are made for.
struct TRetrato {
    const char* Abas = nullptr;
    int Aba = -1;
    std::vector<std::pair<const char*, QString>> Textos;
    bool CabeNaTela = true; // false only for a screen known to be larger, said where it is set
    // The picture's file name in the folder TAVOREN_CAPTURAS (else TAVOREN_CAPTURA) names, for a test that takes
    // several; without it TAVOREN_CAPTURA names the file itself.
    const char* Arquivo = nullptr;
};

namespace retrato {

// A grid's cell named "Grade[row,col]": the grid's name, row and column; false for a plain name.
inline bool Celula(const char* nome, QString& grade, int& linha, int& coluna)
{
    const QString n = QString::fromLatin1(nome);
    const qsizetype a = n.indexOf(QLatin1Char('['));
    if (a < 0 || !n.endsWith(QLatin1Char(']')))
        return false;
    grade = n.left(a);
    const QStringList p = n.mid(a + 1, n.size() - a - 2).split(QLatin1Char(','));
    linha = p.value(0).toInt();
    coluna = p.value(1).toInt();
    return true;
}

inline QWidget* Controle(QWidget* tela, const char* nome)
{
    QString grade;
    int l = 0, c = 0;
    const QString procurado = Celula(nome, grade, l, c) ? grade : QString::fromLatin1(nome);
    // A window that is its own text (a notice strip) is named by itself.
    return tela->objectName() == procurado ? tela : tela->findChild<QWidget*>(procurado);
}

// The text a control shows; a null string for a control without text.
inline QString Texto(QWidget* w, const char* nome)
{
    QString grade;
    int l = 0, c = 0;
    if (Celula(nome, grade, l, c)) {
        auto* v = qobject_cast<QAbstractItemView*>(w);
        return v && v->model() ? v->model()->index(l, c).data(Qt::DisplayRole).toString() : QString();
    }
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* e = qobject_cast<QLabel*>(w))
        return e->text();
    if (auto* e = qobject_cast<QAbstractButton*>(w))
        return e->text();
    if (auto* e = qobject_cast<QComboBox*>(w))
        return e->currentText();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        return e->toPlainText();
    if (auto* e = qobject_cast<QTextEdit*>(w))
        return e->toPlainText();
    if (auto* e = qobject_cast<QGroupBox*>(w))
        return e->title();
    // A list or tree: its current row's text.
    if (auto* v = qobject_cast<QAbstractItemView*>(w))
        return v->currentIndex().data(Qt::DisplayRole).toString();
    return {};
}

// Sets what Texto reads (signals held, so no handler runs); false for a grid's cell.
inline bool DefinirTexto(QWidget* w, const QString& t)
{
    const QSignalBlocker bloqueio(w);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(t);
    else if (auto* e = qobject_cast<QLabel*>(w))
        e->setText(t);
    else if (auto* e = qobject_cast<QAbstractButton*>(w))
        e->setText(t);
    else if (auto* e = qobject_cast<QComboBox*>(w)) {
        // A list that takes no typing shows only its items: none chosen is its empty text.
        if (e->isEditable())
            e->setCurrentText(t);
        else
            e->setCurrentIndex(t.isEmpty() ? -1 : e->findText(t));
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        e->setPlainText(t);
    else if (auto* e = qobject_cast<QTextEdit*>(w))
        e->setPlainText(t);
    else if (auto* e = qobject_cast<QGroupBox*>(w))
        e->setTitle(t);
    else
        return false;
    return true;
}

// Paints the widget into a picture, which must not come out empty, and saves it as PNG where TAVOREN_CAPTURA names
// (nowhere when it is not set). Only FotografarTela reaches it, once the screen is checked to show what it is for.
inline void Guardar(QWidget* w, const char* arquivo)
{
    // Layouts changed by the last steps (a button's new caption) are laid out first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QPixmap foto = w->grab();
    EXPECT_FALSE(foto.isNull());
    // An open list or menu is a window of its own: it is painted over the picture where it stands.
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela != w && janela->isVisible() && janela->windowType() == Qt::Popup) {
            QPainter pintor(&foto);
            pintor.drawPixmap(janela->mapToGlobal(QPoint()) - w->mapToGlobal(QPoint()), janela->grab());
        }
    QString destino = qEnvironmentVariable("TAVOREN_CAPTURA");
    if (arquivo) {
        const QString pasta = qEnvironmentVariable("TAVOREN_CAPTURAS", destino);
        destino = pasta.isEmpty() ? QString() : pasta + u'/' + QString::fromUtf8(arquivo);
    }
    if (!destino.isEmpty()) {
        EXPECT_TRUE(foto.save(destino, "PNG"));
    }
}

} // namespace retrato

// Scrolls every area that holds the control until it is in view: a picture of what lies below a tall screen's fold.
inline void RolarAteVer(QWidget* controle)
{
    // Laid out first: a scroll worked out on stale geometry is undone by the next layout.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget* p = controle ? controle->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p))
            area->ensureWidgetVisible(controle, 0, 0);
}

// Whether the screen shows what the picture is there to show, and what it shows otherwise.
inline testing::AssertionResult MostraRetrato(QWidget* tela, const TRetrato& r)
{
    QStringList faltas;
    if (r.Abas) {
        auto* abas = tela->findChild<QTabWidget*>(QLatin1String(r.Abas));
        if (!abas)
            faltas << QStringLiteral("no tab widget %1").arg(QLatin1String(r.Abas));
        else if (abas->currentIndex() != r.Aba || !abas->currentWidget() || !abas->currentWidget()->isVisible())
            faltas << QStringLiteral("page %1 of %2 shown, not %3")
                          .arg(abas->currentIndex())
                          .arg(QLatin1String(r.Abas))
                          .arg(r.Aba);
    }
    for (const auto& [nome, esperado] : r.Textos) {
        QWidget* w = retrato::Controle(tela, nome);
        if (!w) {
            faltas << QStringLiteral("no control %1").arg(QLatin1String(nome));
            continue;
        }
        const QString texto = retrato::Texto(w, nome);
        if (!w->isVisible() || texto != esperado)
            faltas << QStringLiteral("%1 %2 \"%3\", not \"%4\"")
                          .arg(QLatin1String(nome), w->isVisible() ? QStringLiteral("shows") : QStringLiteral("hidden,"),
                               texto, esperado);
    }
    const QSize tamanho = tela->frameGeometry().size().expandedTo(tela->size());
    if (r.CabeNaTela && (tamanho.width() > 1366 || tamanho.height() > 768))
        faltas << QStringLiteral("window %1x%2, beyond 1366x768").arg(tamanho.width()).arg(tamanho.height());
    if (faltas.isEmpty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << faltas.join(QStringLiteral("; ")).toStdString();
}

// The picture taken once the screen shows what it is there to show. Each thing it must show is then planted wrong
// in turn (another page, a text emptied or a grid hidden, the window too large) and the check must see it, so that
// a blank or wrong screen cannot pass; the screen is put back as it was after each.
inline void FotografarTela(QWidget* tela, const TRetrato& r)
{
    ASSERT_TRUE(tela->isVisible()) << "a picture of a screen not shown";
    EXPECT_TRUE(r.Abas || !r.Textos.empty()) << "a picture that names nothing it is there to show";
    EXPECT_TRUE(MostraRetrato(tela, r));
    if (r.Abas) {
        if (auto* abas = tela->findChild<QTabWidget*>(QLatin1String(r.Abas)); abas && abas->count() > 1) {
            const QSignalBlocker bloqueio(abas);
            const int aba = abas->currentIndex();
            abas->setCurrentIndex(aba == 0 ? 1 : 0);
            EXPECT_FALSE(MostraRetrato(tela, r)) << "another page shown passes";
            abas->setCurrentIndex(aba);
        }
    }
    for (const auto& [nome, esperado] : r.Textos) {
        QWidget* w = retrato::Controle(tela, nome);
        if (!w)
            continue;
        const QString antes = retrato::Texto(w, nome);
        if (!esperado.isEmpty() && retrato::DefinirTexto(w, QString())) {
            EXPECT_FALSE(MostraRetrato(tela, r)) << nome << " emptied passes";
            retrato::DefinirTexto(w, antes);
        }
        w->hide();
        EXPECT_FALSE(MostraRetrato(tela, r)) << nome << " hidden passes";
        w->show();
    }
    const QSize tamanho = tela->size();
    if (r.CabeNaTela) {
        tela->resize(1400, 800);
        // A window of a fixed size cannot be made larger, so it cannot leave the screen either.
        if (tela->size() != tamanho) {
            EXPECT_FALSE(MostraRetrato(tela, r)) << "a window beyond the screen passes";
        }
        tela->resize(tamanho);
    }
    EXPECT_TRUE(MostraRetrato(tela, r)) << "the screen put back";
    retrato::Guardar(tela, r.Arquivo);
}

} // namespace tavoren::test
