/*
 * Maps screen class names to factories, so that a service-order, basket or desk screen can be
 * opened from its name alone. Registering builds no form: each lambda captures nothing and creates
 * a new form only when it is called.
 */
#include "TelasServicos.h"

#include "UnPVServ.h"
#include "serviceorders/baskets/UnCesta.h"
#include "serviceorders/baskets/UnCestaTroca.h"
#include "serviceorders/baskets/UnFormCestaEP.h"
#include "serviceorders/baskets/UnFormCestaOP.h"
#include "serviceorders/baskets/UnFormCestaProp.h"
#include "serviceorders/baskets/UnFormCestaPropAprov.h"
#include "serviceorders/baskets/UnFormPVCB.h"
#include "serviceorders/desk/UnFrmApoio.h"
#include "framework/dispatch/UnTelas.h"

namespace tavoren {

void InstalarTelasServicos()
{
    // The key is a plain string that the compiler does not compare with the class in the lambda,
    // so a renamed class or a copied line still compiles when the two no longer agree.
    RegistrarClasseTela(QStringLiteral("TFormPVServ"), [] { return new TFormPVServ; });
    RegistrarClasseTela(QStringLiteral("TFrmApoio"), [] { return new TFrmApoio; });
    RegistrarClasseTela(QStringLiteral("TFormCestaProp"), [] { return new TFormCestaProp; });
    RegistrarClasseTela(QStringLiteral("TFormCesta"), [] { return new TFormCesta; });
    RegistrarClasseTela(QStringLiteral("TFormCestaOP"), [] { return new TFormCestaOP; });
    RegistrarClasseTela(QStringLiteral("TFormCestaEP"), [] { return new TFormCestaEP; });
    RegistrarClasseTela(QStringLiteral("TFormCestaPropAprov"), [] { return new TFormCestaPropAprov; });
    RegistrarClasseTela(QStringLiteral("TFormCestaTroca"), [] { return new TFormCestaTroca; });
    RegistrarClasseTela(QStringLiteral("TFormPVCB"), [] { return new TFormPVCB; });
}

} // namespace tavoren
