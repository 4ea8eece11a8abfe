/*
 * Sizes a small panel to one line of text, centres it and brings it to the front, and turns a key
 * press into a change of state on the driver. The panel keeps no state of the work itself. It
 * reads and sets the driver's EstadoFormMsg, in which 1 blocks closing and 3 is what the exit key
 * sets.
 */
#include "VUVuFormMsg.h"

#include "VUVuECFClass.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace tavoren {

QWidget* JanelaPrincipalVisivel()
{
    if (QWidget* ativa = QApplication::activeWindow(); ativa && !qobject_cast<TVUVuFormMsg*>(ativa))
        return ativa;
    // Without a usable active window, the first visible plain window that is not modal is taken.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<TVUVuFormMsg*>(w) && !w->isModal() && w->windowType() == Qt::Window)
            return w;
    return nullptr;
}

TVUVuFormMsg::TVUVuFormMsg(TVUVuECFClass& Driver, const QFont& Fonte, const QColor& Cor)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_driver(Driver)
{
    setObjectName(QStringLiteral("FormMsgAguarde"));
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("LabelMensagem"));
    m_label->move(10, 5);
    setFont(Fonte);
    QPalette p = palette();
    p.setColor(QPalette::Window, Cor);
    p.setColor(QPalette::WindowText, palette().color(QPalette::HighlightedText));
    setPalette(p);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("TVUVuFormMsg { border: 1px solid palette(window-text); }"));
    resize(0, 0);
}

QString TVUVuFormMsg::Texto() const
{
    return m_label->text();
}

void TVUVuFormMsg::Mostrar(const QString& Mensagem)
{
    QString texto = Mensagem;
    // The height is worked out for a single line, so line breaks become blanks.
    texto.replace(QLatin1Char('\n'), QLatin1Char(' '));
    m_label->setText(texto);
    m_label->adjustSize();
    const QFontMetrics fm(font());
    const int largura = fm.horizontalAdvance(texto) + 20, altura = fm.height() + 10;
    // A difference of up to 4 pixels is ignored, so small changes in the text do not make the
    // window jump. The zero size from the constructor makes the first message pass this test.
    if (std::abs(width() - largura) > 4 || std::abs(height() - altura) > 4) {
        resize(largura, altura);
        QRect area;
        if (QWidget* principal = JanelaPrincipalVisivel())
            area = principal->frameGeometry();
        else if (QScreen* tela = QApplication::primaryScreen())
            area = tela->availableGeometry();
        move(area.center() - QPoint(largura / 2, altura / 2));
    }
    if (!isActiveWindow()) {
        raise();
        activateWindow();
    }
    setFocus();
}

void TVUVuFormMsg::keyPressEvent(QKeyEvent* event)
{
    const QChar sair = m_driver.TeclaParaSair();
    const QString texto = event->text().toUpper();
    bool igual = !sair.isNull() && !texto.isEmpty() && texto[0] == sair.toUpper();
    // Enter is also matched by key code, so the keypad's key counts whatever text the event
    // carries.
    if (!sair.isNull() && sair == QChar(13) && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        igual = true;
    if (igual && m_driver.EstadoFormMsg() != 3)
        m_driver.SetEstadoFormMsg(3);
    event->accept();
}

void TVUVuFormMsg::closeEvent(QCloseEvent* event)
{
    if (m_driver.EstadoFormMsg() == 1)
        event->ignore();
    else
        event->accept();
}

} // namespace tavoren
