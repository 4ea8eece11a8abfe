#pragma once
// A percentage edit and a value edit kept in step over a base amount shown in a third edit: the user types an
// expense, a tax or a margin either way and, on leaving the edit, the other one follows and the dialog recalculates.
//
//     new TPercValorEdits(EditPercComissao, EditPIVl, EditVlComissao, [this] { Calcular(); }, this);
//
// The pair takes over the enter and exit handlers of both edits (replacing any colour hooks); their key filters
// stay. Every figure is read from its edit's text at the moment of use, so each carries the precision it is shown
// with. A conversion happens only when one of the two texts changed since one of them was last entered: entering
// and leaving without typing recalculates nothing, while a dialog that fills the edits by program and then fires
// their exits (DispararExit) gets every pair converted.
//
// A second value over a second base (a value per unit and per package of the same percentage) makes a trio: leaving
// the percentage sets both values; leaving either value sets the percentage from it and then the other value from
// the percentage.

#include <QObject>

#include <functional>

class QLineEdit;

namespace tavoren {

class TPercValorEdits : public QObject {
    Q_OBJECT
public:
    TPercValorEdits(QLineEdit* percentual, QLineEdit* base, QLineEdit* valor, std::function<void()> recalcular,
                    QObject* parent);
    TPercValorEdits(QLineEdit* percentual, QLineEdit* base, QLineEdit* valor, QLineEdit* base2, QLineEdit* valor2,
                    std::function<void()> recalcular, QObject* parent);

    bool Alterado = false;
    QLineEdit* const EditPercentual;
    QLineEdit* const EditValor;
    QLineEdit* const EditBase;
    QLineEdit* const EditValor2 = nullptr; // the trio's second value and its base
    QLineEdit* const EditBase2 = nullptr;

    // Both values := their base x the percentage / 100, as leaving the percentage does (the flag set first).
    void AplicarPercentualValores();

private:
    void Entrar(QWidget* edit);
    void Sair(QWidget* edit);
    std::function<void()> m_recalcular;
};

// Value := base x percentage / 100, "#,##0.0000". False, touching nothing, when `aplicar` is false.
bool AplicarPercentual(bool aplicar, QLineEdit* percentual, QLineEdit* valor, double base);
// Percentage := value / base x 100, "#,##0.00"; 0 for a base of 0 or less. False, touching nothing, when `aplicar`
// is false.
bool CalcularPercentual(bool aplicar, QLineEdit* percentual, QLineEdit* valor, double base);

} // namespace tavoren
