#pragma once
// A validation failure bound to a dataset field: the message names what to correct, the field is where the user
// corrects it. Screens catch it and show it with MostrarExcecaoDataSet (VerificacoesDataSet.h), which also
// switches to the page holding the field.

#include <QString>

#include <stdexcept>

namespace tavoren {

class TField;

class TExcecaoDataSet : public std::runtime_error {
public:
    // With `focar`, the field's control is focused at once.
    TExcecaoDataSet(const QString& mensagem, TField* campo, bool focar = true);

    QString message() const { return m_mensagem; }
    TField* Campo() const { return m_campo; } // not owned

private:
    QString m_mensagem;
    TField* m_campo;
};

} // namespace tavoren
