#pragma once
// The menu of the card client (CliSiTef): a title, its options and "&OK", "&Cancelar", "&Reiniciar". OK answers
// the option chosen, Reiniciar sends the client back to its previous menu, Cancelar answers neither.

#include "UnFormClienteTEF.h"

class QListWidget;

namespace tavoren {

class TForm4 : public TFormClienteTEF {
    Q_OBJECT
public:
    TForm4(const QString& Titulo, const QStringList& Opcoes, QWidget* parent = nullptr);

    QListWidget* ListBox1;

    // Shows the menu modally: OK sets `ItemSelecionado` to the chosen option's index, Reiniciar sets `VoltarMenu`.
    void Executar(int& ItemSelecionado, bool& VoltarMenu);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace tavoren
