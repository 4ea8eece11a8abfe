/*
 * Ties a validation message to the control at fault, focusing it when thrown, if asked, and again
 * when shown.
 */
#include "UnExcecaoEdit.h"

#include "EventosMensagem.h"

namespace tavoren {

namespace {

void Focar(QWidget* w)
{
    // A destroyed or disabled control is skipped.
    if (w && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

} // namespace

TExcecaoEdit::TExcecaoEdit(const QString& mensagem, QWidget* controle, bool focar)
    : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem), m_controle(controle)
{
    if (focar)
        Focar(controle);
}

void TExcecaoEdit::Mostrar() const
{
    Focar(m_controle);
    MostrarMensagem(m_mensagem, tmAdvertencia);
}

} // namespace tavoren
