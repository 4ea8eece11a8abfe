#pragma once
// Validation failures bound to a plain control (TExcecaoEdit) or a memo (TExcecaoMemo): the message names what to
// correct; Mostrar focuses the input and shows the message as a warning.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <stdexcept>

namespace tavoren {

class TExcecaoEdit : public std::runtime_error {
public:
    // With `focar`, the control is focused at once.
    TExcecaoEdit(const QString& mensagem, QWidget* controle, bool focar = true);

    QString message() const { return m_mensagem; }
    QWidget* Controle() const { return m_controle; } // not owned; nullptr once destroyed
    // Focuses the control and shows the message (kind 4).
    void Mostrar() const;

private:
    QString m_mensagem;
    QPointer<QWidget> m_controle;
};

} // namespace tavoren
