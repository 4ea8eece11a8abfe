/*
 * Installs two field handlers: reading gives empty text, and writing passes on only non-empty
 * text.
 */
#include "CampoSegredo.h"

namespace tavoren {

void ProtegerCampoSegredo(TField& campo)
{
    campo.OnGetText = [](TField&, QString& texto, bool) { texto.clear(); };
    campo.OnSetText = [](TField& f, const QString& texto) {
        if (!texto.isEmpty())
            f.SetAsString(texto);
    };
}

} // namespace tavoren
