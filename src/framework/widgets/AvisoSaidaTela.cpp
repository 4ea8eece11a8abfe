#include "AvisoSaidaTela.h"

#include "framework/data/AvisosSaida.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace tavoren {

namespace {

class TFaixaAviso : public QLabel {
public:
    explicit TFaixaAviso(const QString& texto)
        : QLabel(texto, nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    {
        setObjectName(QStringLiteral("AvisoSaida"));
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setWordWrap(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        setMargin(8);
        setStyleSheet(QStringLiteral("background: #fff8d0; color: #202020; border: 1px solid #a08000;"));
        QTimer::singleShot(10000, this, &QWidget::close);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            close();
        QLabel::mousePressEvent(e);
    }
};

QPointer<QWidget> g_faixa;

void mostrar(const QString& texto)
{
    if (!qApp || QThread::currentThread() != qApp->thread())
        return;
    if (g_faixa)
        g_faixa->close();
    auto* faixa = new TFaixaAviso(texto);
    QWidget* janela = QApplication::activeWindow();
    QScreen* tela = janela ? janela->screen() : QGuiApplication::primaryScreen();
    const QRect area = tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect base = janela ? janela->frameGeometry().intersected(area) : area;
    faixa->setMaximumWidth(std::max(200, base.width() - 40));
    faixa->adjustSize();
    // At the foot of the window, inside the display whatever the window's size.
    QPoint p(base.center().x() - faixa->width() / 2, base.bottom() - faixa->height() - 24);
    p.setX(std::clamp(p.x(), area.left(), std::max(area.left(), area.right() - faixa->width())));
    p.setY(std::clamp(p.y(), area.top(), std::max(area.top(), area.bottom() - faixa->height())));
    faixa->move(p);
    faixa->show();
    g_faixa = faixa;
}

} // namespace

void InstalarAvisosSaidaTela() { DefinirExibidorAvisos(&mostrar); }

QWidget* AvisoSaidaVisivel() { return g_faixa.data(); }

} // namespace tavoren
