#pragma once
// Choosing a price book copy: a base book and the target books (every other book, marked by a double click on
// the first column or all at once by its title). The dialog only chooses; the pricing screen copies.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"

#include <QDialog>
#include <QList>

namespace tavoren {

class TFormPrecoCopiaLivro : public QDialog {
    Q_OBJECT
public:
    explicit TFormPrecoCopiaLivro(QWidget* parent = nullptr);

    // Results, read by the opener.
    bool Confirmado = false;
    int LivroBase = 0;
    QList<int> LivrosAlvo; // the marked books in list order

    QLineEdit* EditLPCod = nullptr;
    QLineEdit* EditLPDes = nullptr;
    QLabel* lbQtdeProd = nullptr; // set by the opener
    TDBGrid* DBGridLP = nullptr;
    TQuery QueryLP;
    TDataSource DsLP;
    TConstrutorTela Tela;

    void bbCopiarClick();
    // Marks or unmarks the current target (double click on the first column).
    void AlternarMarca();
    // Every target marked ("X") or none, as the first column's title.
    void AlternarTodos();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CarregarAlvos();
};

} // namespace tavoren
