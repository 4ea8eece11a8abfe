#pragma once
// What the item price formation dialogs share: the outcome `Confirmado`, the OK and cancel buttons with the
// simulation label, Enter as Tab, Esc, the percent/value pairs and the exits that a dialog fires after being filled.
//
// Only OK accepts: `Confirmado` turns true in bbOK's click and nowhere else, so a key, Esc, "&Cancelar" or the close
// box leave it false and the opener applies nothing. In simulation (SetSimulacao(true)) OK is disabled, so such a
// dialog can never be accepted; Esc after typing there asks "Deseja realmente desistir da operação?" first.

#include <QDialog>

#include <initializer_list>
#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tavoren {

class TFormPrecoItemBase : public QDialog {
    Q_OBJECT
public:
    explicit TFormPrecoItemBase(QWidget* parent = nullptr);

    bool Confirmado = false;
    QPushButton* bbOK;
    QPushButton* BitBtn1; // "&Cancelar"
    QLabel* lbSimulacao;

    // The full recalculation of the dialog's figures.
    virtual void Calcular() = 0;

    // Simulation: OK disabled and the label shown.
    void SetSimulacao(bool simulacao);
    bool Simulacao() const;

    // Fires the exit handlers of `edits` in order, as leaving each would (filled pairs convert and recalculate).
    static void DispararSaidas(std::initializer_list<QLineEdit*> edits);

    // The edit of that name (every figure of the dialogs is a plain edit holding formatted text).
    QLineEdit* E(const char* nome) const;
    // The number an edit's text makes (ConverterTextoNumero).
    double N(const char* nome) const;
    // A value "#,##0.0000" / a percentage "#,##0.00" into the edit.
    void V(const char* nome, double valor) const;
    void P(const char* nome, double percentual) const;
    // The value edit := base x the percentage edit / 100 (AplicarPercentual).
    void Sobre(const char* percentual, const char* valor, double base) const;
    // The font turns red when the reference's number is greater than the edit's, black otherwise.
    void MarcarAbaixoReferencia(const char* nome, const char* referencia) const;

protected:
    // One pair per (percentage edit, value edit) over `base`, recalculating through Calcular.
    void CriarPares(QLineEdit* base, std::initializer_list<std::pair<QLineEdit*, QLineEdit*>> pares);
    // The bottom panel (simulation label, OK, cancel) for the dialog's layout.
    QWidget* PainelBotoes();

    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_painel;
    bool m_digitou = false; // a key reached the dialog since it opened
};

} // namespace tavoren
