#pragma once
// What the card client's dialogs share: the title panel on top, the client's control in the middle and the buttons
// "&OK", "&Cancelar", "&Reiniciar" (Cancelar and Reiniciar close with mrCancel and mrRetry; OK is the dialog's).

#include <QDialog>

class QLabel;
class QPushButton;

namespace tavoren {

class TFormClienteTEF : public QDialog {
    Q_OBJECT
public:
    QLabel* Panel1;
    QPushButton* BitBtn1;  // &OK
    QPushButton* BitBtn2;  // &Cancelar
    QPushButton* BitBtn3;  // &Reiniciar

protected:
    TFormClienteTEF(const QString& Nome, const QString& Caption, const QString& Titulo, QWidget* parent);
    // Puts the client's control between the title and the buttons.
    void Montar(QWidget* Controle, int Largura, int Altura);
};

} // namespace tavoren
