#include "TelasLogistica.h"

#include "framework/dispatch/UnTelas.h"
#include "logistics/fleet/UnFormCategFrota.h"
#include "logistics/fleet/UnFormComissViagem.h"
#include "logistics/fleet/UnFormMot.h"
#include "logistics/fleet/UnFormRelComissaoViag.h"
#include "logistics/fleet/UnFormVeiculos.h"
#include "logistics/loads/UnFormCar.h"
#include "logistics/loads/UnFormMapPed.h"

namespace tavoren {

void InstalarTelasLogistica()
{
    RegistrarClasseTela(QStringLiteral("TFormCar"), [] { return new TFormCar; });
    RegistrarClasseTela(QStringLiteral("TFormMapPed"), [] { return new TFormMapPed; });
    RegistrarClasseTela(QStringLiteral("TFormMot"), [] { return new TFormMot; });
    RegistrarClasseTela(QStringLiteral("TFormVeiculos"), [] { return new TFormVeiculos; });
    RegistrarClasseTela(QStringLiteral("TFormCategFrota"), [] { return new TFormCategFrota; });
    RegistrarClasseTela(QStringLiteral("TFormComissRegiao"), [] { return new TFormComissRegiao; });
    RegistrarClasseTela(QStringLiteral("TFormComissViagem"), [] { return new TFormComissViagem; });
    RegistrarClasseTela(QStringLiteral("TFormRelComissaoViag"), [] { return new TFormRelComissaoViag; });
}

} // namespace tavoren
