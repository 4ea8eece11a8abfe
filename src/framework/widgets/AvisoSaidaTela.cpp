#include "AvisoSaidaTela.h"

#include "framework/data/AvisosSaida.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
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
        setMargin(4);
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
    const QRect moldura = janela ? janela->frameGeometry() : area;
    const QRect base = moldura.intersected(area);
    faixa->setMaximumWidth(std::max(200, base.width() - 40));
    // As wide as its text on one line, up to the window's width (adjustSize would stop a window at two thirds of the
    // display and cut the text's end there), as tall as its lines then.
    const auto dimensionar = [faixa] {
        faixa->ensurePolished();
        const int bordas = faixa->width() - faixa->contentsRect().width();
        const int linha = faixa->fontMetrics().horizontalAdvance(faixa->text()) + 2 * faixa->margin() + bordas
                          + 2 * std::max(0, faixa->indent()) + 4;
        const int largura = std::min(faixa->maximumWidth(), std::max(linha, 200));
        faixa->resize(largura, faixa->wordWrap() ? faixa->heightForWidth(largura) : faixa->height());
    };
    dimensionar();
    // Never over the window's fields: below the window where the display has room for it, else over the window's
    // status line (its foot, where no field stands), else at the window's lower edge.
    int y = base.bottom() + 1 - faixa->height();
    const QStatusBar* barra = janela ? janela->findChild<QStatusBar*>() : nullptr;
    if (janela && moldura.bottom() + faixa->height() <= area.bottom()) {
        y = moldura.bottom() + 1;
    } else if (barra && barra->isVisible()) {
        // As tall as the status line, on one line: the whole text in its hint.
        faixa->setWordWrap(false);
        faixa->setMargin(1);
        faixa->setToolTip(texto);
        faixa->setFixedHeight(barra->height());
        const int bordas = faixa->width() - faixa->contentsRect().width() + 2 * faixa->margin() + 8;
        faixa->setText(faixa->fontMetrics().elidedText(texto, Qt::ElideMiddle, faixa->maximumWidth() - bordas));
        dimensionar();
        y = barra->mapToGlobal(QPoint(0, 0)).y();
    }
    QPoint p(base.center().x() - faixa->width() / 2, y);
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
