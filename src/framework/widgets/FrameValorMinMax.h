#pragma once
// A value-range filter: "Maior ou igual a:", "Inferior ou igual a:" or "Entre:" a first and (for "Entre:") a
// second value, turned into a condition to append to a WHERE clause.

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tavoren {

class TFrameValorMinMax : public QWidget {
    Q_OBJECT
public:
    explicit TFrameValorMinMax(QWidget* parent = nullptr);

    // '' unless Preenchido. Kind 0: the values as decimals (0 when not a number), written with four decimals and
    // '.'; kind 1: as integers (0 when not a number). Item 0: " and <col> >= a"; item 1: " and <col> <= a";
    // item 2: " and <col> between a and b". `Coluna` is the program's own column expression, never user text.
    void MontarFiltro(const QString& Coluna, int Tipo, QString& Filtro) const;
    QString MontarFiltro(const QString& Coluna, int Tipo) const;
    // The first value is filled in, or "Entre:" is chosen and the second one is.
    bool Preenchido() const;

    QComboBox* cbFlag;
    QLineEdit* EditVlIni;
    QLabel* Lblentre;
    QLineEdit* EditVlFim;

private:
    void cbFlagChange();
};

} // namespace tavoren
