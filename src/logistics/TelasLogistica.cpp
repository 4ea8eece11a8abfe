#include "TelasLogistica.h"

#include "UnFormCar.h"
#include "UnFormCategFrota.h"
#include "UnFormMapPed.h"
#include "UnFormComissViagem.h"
#include "UnFormMot.h"
#include "UnFormRelComissaoViag.h"
#include "UnFormVeiculos.h"
#include "UnTelas.h"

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
