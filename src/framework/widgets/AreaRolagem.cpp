#include "AreaRolagem.h"

#include <QScrollBar>

namespace tavoren {

TAreaRolagem::TAreaRolagem(QWidget* conteudo, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(conteudo);
}

QSize TAreaRolagem::sizeHint() const
{
    // The contents' own wish, with room for the vertical bar it shows once the window is cut to the display.
    const QWidget* w = widget();
    if (!w)
        return QScrollArea::sizeHint();
    return w->sizeHint() + QSize(verticalScrollBar()->sizeHint().width(), 0);
}

QSize TAreaRolagem::minimumSizeHint() const
{
    // As narrow as the contents need, as low as a few rows: the height is what scrolls.
    const QWidget* w = widget();
    if (!w)
        return QScrollArea::minimumSizeHint();
    return QSize(w->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width(), 120);
}

} // namespace tavoren
