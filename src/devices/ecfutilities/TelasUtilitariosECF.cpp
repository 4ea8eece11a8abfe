/*
 * Ties four screen class names to factories that build a parentless instance on request, so the
 * screen opener can create them by name; a name is found only after this function has run.
 */
#include "TelasUtilitariosECF.h"

#include "UnFormCancelaCupomECF.h"
#include "UnFormCat52.h"
#include "UnFormECFUtil.h"
#include "UnFormMaqECF.h"
#include "framework/dispatch/UnTelas.h"

namespace tavoren {

void InstalarTelasUtilitariosECF()
{
    RegistrarClasseTela(QStringLiteral("TFormECFUtil"), [] { return new TFormECFUtil; });
    RegistrarClasseTela(QStringLiteral("TFormCancelaCupomECF"), [] { return new TFormCancelaCupomECF; });
    RegistrarClasseTela(QStringLiteral("TFormCat52"), [] { return new TFormCat52; });
    RegistrarClasseTela(QStringLiteral("TFormMaqECF"), [] { return new TFormMaqECF; });
}

} // namespace tavoren
