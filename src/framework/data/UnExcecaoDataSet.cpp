/*
 * Keeps the message both as the standard exception text and as QString; a null field is accepted.
 */
#include "UnExcecaoDataSet.h"

#include "DataSet.h"

namespace tavoren {

TExcecaoDataSet::TExcecaoDataSet(const QString& mensagem, TField* campo, bool focar)
    : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem), m_campo(campo)
{
    if (focar && campo)
        campo->FocusControl();
}

} // namespace tavoren
