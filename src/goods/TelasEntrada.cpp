#include "TelasEntrada.h"

#include "UnFormNF.h"
#include "UnTelas.h"

namespace tavoren {

void InstalarTelasEntrada()
{
    RegistrarClasseTela(QStringLiteral("TFormNF"), [] { return new TFormNF; });
}

} // namespace tavoren
