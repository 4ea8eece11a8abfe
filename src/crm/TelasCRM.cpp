/*
 * Ties screen class names, as text, to functions that create those screens, so a screen can be
 * opened by name without its opener including its header. Nothing is created while registering:
 * each lambda runs only when its screen is asked for and returns a new object. The registration
 * has to run before the first of these names is requested.
 */
#include "TelasCRM.h"

#include "UnFrmManVisitas.h"
#include "UnFrmReagVisitas.h"
#include "crm/clients/UnFormAdmCarteira.h"
#include "crm/clients/UnFormAdmProspect.h"
#include "crm/clients/UnFormCamp.h"
#include "crm/clients/UnFormFichaAtendimento.h"
#include "crm/clients/UnFormRCAMv.h"
#include "crm/clients/UnFormRCAPro.h"
#include "crm/clients/UnFrmExportCart.h"
#include "crm/clients/UnFrmMalaDireta.h"
#include "crm/clients/UnFormRestrVenda.h"
#include "crm/commissions/UnFormCategoriasComissao.h"
#include "crm/commissions/UnFormCRCE.h"
#include "crm/commissions/UnFormCRTC.h"
#include "crm/goals/UnFormMeta.h"
#include "crm/goals/UnFormMetaAtac.h"
#include "crm/goals/UnFormMetaGrade.h"
#include "crm/goals/UnFormMetaRcaDistri.h"
#include "crm/goals/UnFrmCota_Venda.h"
#include "framework/dispatch/UnTelas.h"

namespace tavoren {

// Adding a CRM screen takes its include above and one line here.
void InstalarTelasCRM()
{
    // The text is the lookup key and the compiler does not check it against the class beside it,
    // so renaming a class must leave the key as its callers write it.
    RegistrarClasseTela(QStringLiteral("TFrmManVisitas"), [] { return new TFrmManVisitas; });
    RegistrarClasseTela(QStringLiteral("TFrmReagVisitas"), [] { return new TFrmReagVisitas; });
    // Takes no name or factory here: what it installs is decided in its own function.
    InstalarCategoriasComissao();
    RegistrarClasseTela(QStringLiteral("TFormCRCE"), [] { return new TFormCRCE; });
    RegistrarClasseTela(QStringLiteral("TFormCRTC"), [] { return new TFormCRTC; });
    RegistrarClasseTela(QStringLiteral("TFormMeta"), [] { return new TFormMeta; });
    RegistrarClasseTela(QStringLiteral("TFormMetaAtac"), [] { return new TFormMetaAtac; });
    RegistrarClasseTela(QStringLiteral("TFrmMetaCLI"), [] { return new TFrmMetaCLI; });
    RegistrarClasseTela(QStringLiteral("TFrmMetaRCA"), [] { return new TFrmMetaRCA; });
    RegistrarClasseTela(QStringLiteral("TFormMetaVendedorApoio"), [] { return new TFormMetaVendedorApoio; });
    RegistrarClasseTela(QStringLiteral("TFormMetaRcaDistri"), [] { return new TFormMetaRcaDistri; });
    RegistrarClasseTela(QStringLiteral("TFrmCota_Venda"), [] { return new TFrmCota_Venda; });
    RegistrarClasseTela(QStringLiteral("TFormAdmCarteira"), [] { return new TFormAdmCarteira; });
    RegistrarClasseTela(QStringLiteral("TFormRestrVenda"), [] { return new TFormRestrVenda; });
    RegistrarClasseTela(QStringLiteral("TFormRCAPro"), [] { return new TFormRCAPro; });
    RegistrarClasseTela(QStringLiteral("TFormRCAMv"), [] { return new TFormRCAMv; });
    RegistrarClasseTela(QStringLiteral("TFormFichaAtendimento"), [] { return new TFormFichaAtendimento; });
    // TFormCamp is only a key: the object is a TFormCadastroVen, which gets its identity from the
    // screen constant and its components from the declaration. TFormCanal_Atendimento below reuses
    // the same class with another pair, so constant and declaration must be changed together.
    RegistrarClasseTela(QStringLiteral("TFormCamp"), [] { return new TFormCadastroVen(kTelaCamp, DeclaracaoFormCamp()); });
    RegistrarClasseTela(QStringLiteral("TFormCanal_Atendimento"),
                        [] { return new TFormCadastroVen(kTelaCanal_Atendimento, DeclaracaoFormCanal_Atendimento()); });
    RegistrarClasseTela(QStringLiteral("TFormAdmProspect"), [] { return new TFormAdmProspect; });
    RegistrarClasseTela(QStringLiteral("TFrmExportCart"), [] { return new TFrmExportCart; });
    RegistrarClasseTela(QStringLiteral("TFrmMalaDireta"), [] { return new TFrmMalaDireta; });
}

} // namespace tavoren
