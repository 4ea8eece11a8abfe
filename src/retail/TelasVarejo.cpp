#include "TelasVarejo.h"

#include "UnPVvarejo.h"
#include "framework/dispatch/UnTelas.h"

namespace tavoren {

void InstalarTelasVarejo()
{
    RegistrarClasseTela(QStringLiteral("TFormPVvarejo"), [] { return new TFormPVvarejo; });
}

} // namespace tavoren
