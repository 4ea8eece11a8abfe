#include "TelasCRM.h"

#include "UnFrmManVisitas.h"
#include "crm/clients/UnFormAdmCarteira.h"
#include "crm/commissions/UnFormCategoriasComissao.h"
#include "crm/commissions/UnFormCRCE.h"
#include "crm/commissions/UnFormCRTC.h"
#include "crm/goals/UnFormMeta.h"
#include "framework/dispatch/UnTelas.h"

namespace tavoren {

void InstalarTelasCRM()
{
    RegistrarClasseTela(QStringLiteral("TFrmManVisitas"), [] { return new TFrmManVisitas; });
    InstalarCategoriasComissao();
    RegistrarClasseTela(QStringLiteral("TFormCRCE"), [] { return new TFormCRCE; });
    RegistrarClasseTela(QStringLiteral("TFormCRTC"), [] { return new TFormCRTC; });
    RegistrarClasseTela(QStringLiteral("TFormMeta"), [] { return new TFormMeta; });
    RegistrarClasseTela(QStringLiteral("TFormAdmCarteira"), [] { return new TFormAdmCarteira; });
}

} // namespace tavoren
