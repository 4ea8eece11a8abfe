#pragma once
// "Informações sobre o Preço do Produto.": how an order item's price was formed (price book, promotion, column,
// final price). The order screens fill the memos and show it; Esc or OK closes it.

#include "framework/widgets/UnBase.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace tavoren {

class TFormDuvida : public TFormBase {
    Q_OBJECT
public:
    TFormDuvida();

    // Each group's frame; the explanation hides those it leaves empty, and the notice when it has none.
    QWidget* PanelLivro;
    QWidget* PanelPromocao;
    QWidget* PanelColuna;
    QWidget* PanelPrecoFinal;
    QWidget* PanelInfo;
    QPlainTextEdit* MemoLivro;
    QPlainTextEdit* MemoPromo;
    QPlainTextEdit* MemoCol;
    QPlainTextEdit* MemoINFO;
    QPlainTextEdit* MemoPreco;
    QPushButton* bbOk;

    // Scroll bars only on the memos that hold 8 lines or more.
    void FormShow() override;
};

} // namespace tavoren
