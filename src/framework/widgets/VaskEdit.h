#pragma once
// The in-house edit: upper-case text, the focus colours of its own, and an optional digits-only key rule.

#include <QLineEdit>

namespace tavoren {

class TVaskEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(bool SomenteNumeros READ SomenteNumeros WRITE SetSomenteNumeros)
public:
    explicit TVaskEdit(QWidget* parent = nullptr);

    // Only digits, ',', Backspace and Enter are typed (applied after the control's OnKeyPress).
    bool SomenteNumeros() const { return m_somenteNumeros; }
    void SetSomenteNumeros(bool somente) { m_somenteNumeros = somente; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_somenteNumeros = false;
};

} // namespace tavoren
