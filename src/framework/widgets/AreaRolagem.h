#pragma once
// A scroll area that asks for its contents' whole size: a window holding it takes the size its contents want, and
// where the display is smaller (AjustarJanelaTela) the contents scroll instead of pushing the window's buttons out of
// reach. Its contents resize with it; no frame of its own.
//
//     auto* rolagem = new TAreaRolagem(conteudo, this);
//     layout->addWidget(rolagem);

#include <QScrollArea>

namespace tavoren {

class TAreaRolagem : public QScrollArea {
    Q_OBJECT
public:
    explicit TAreaRolagem(QWidget* conteudo, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace tavoren
