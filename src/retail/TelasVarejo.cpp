/*
 * Registers the two retail screens under their class names, each with a factory that creates a new
 * form.
 */
#include "TelasVarejo.h"

#include "UnFormECF.h"
#include "UnPVvarejo.h"
#include "framework/dispatch/UnTelas.h"

namespace tavoren {

void InstalarTelasVarejo()
{
    RegistrarClasseTela(QStringLiteral("TFormPVvarejo"), [] { return new TFormPVvarejo; });
    RegistrarClasseTela(QStringLiteral("TFormECF"), [] { return new TFormECF; });
}

} // namespace tavoren
