/*
 * Connects the register screens to the dispatcher by class name and sets how shared columns are
 * searched and titled. Each registration pairs a name with a small factory, so no screen is built
 * here; a form comes into being only when its factory is called. The search and caption settings
 * are keyed by column name alone, without naming a screen or table.
 */
#include "TelasCadastros.h"

#include "framework/dispatch/UnTelas.h"
#include "framework/search/FormL.h"
#include "registers/clients/UnFormCli.h"
#include "registers/clients/UnFormExt.h"
#include "registers/companies/UnFormEmp.h"
#include "registers/places/UnFormLoc.h"
#include "registers/places/UnFormMun.h"
#include "registers/places/UnFormPais.h"
#include "registers/places/UnFormUF.h"
#include "registers/small/UnFormApp.h"
#include "registers/small/UnFormCBO.h"
#include "registers/small/UnFormCliente_Grupo.h"
#include "registers/small/UnFormDepE.h"
#include "registers/small/UnFormDistr.h"
#include "registers/small/UnFormFunc.h"
#include "registers/small/UnFormPCred.h"
#include "registers/small/UnFormSecE.h"
#include "registers/small/UnFormTipoForn.h"
#include "registers/staff/UnFormAdmRCA.h"
#include "registers/staff/UnFormConferente.h"
#include "registers/staff/UnFormFun.h"
#include "registers/staff/UnFormProm.h"
#include "registers/staff/UnFormRCA.h"
#include "registers/staff/UnFormSup.h"
#include "registers/suppliers/UnFormForn.h"
#include "registers/suppliers/UnFormRep.h"

namespace tavoren {

void InstalarTelasCadastros()
{
    // The text is the key and the lambda the constructor call, and the compiler does not compare
    // them: a misspelt name still builds but registers the screen under the wrong key. A new
    // screen needs its header above and a line here, and its form must be constructible without
    // arguments.
    RegistrarClasseTela(QStringLiteral("TFormCli"), [] { return new TFormCli; });
    RegistrarClasseTela(QStringLiteral("TFormApp"), [] { return new TFormApp; });
    RegistrarClasseTela(QStringLiteral("TFormTipoForn"), [] { return new TFormTipoForn; });
    RegistrarClasseTela(QStringLiteral("TFormDistr"), [] { return new TFormDistr; });
    RegistrarClasseTela(QStringLiteral("TFormDepE"), [] { return new TFormDepE; });
    RegistrarClasseTela(QStringLiteral("TFormSecE"), [] { return new TFormSecE; });
    RegistrarClasseTela(QStringLiteral("TFormFunc"), [] { return new TFormFunc; });
    RegistrarClasseTela(QStringLiteral("TFormCBO"), [] { return new TFormCBO; });
    RegistrarClasseTela(QStringLiteral("TFormRCA"), [] { return new TFormRCA; });
    RegistrarClasseTela(QStringLiteral("TFormFun"), [] { return new TFormFun; });
    RegistrarClasseTela(QStringLiteral("TFormForn"), [] { return new TFormForn; });
    RegistrarClasseTela(QStringLiteral("TFormAdmRCA"), [] { return new TFormAdmRCA; });
    RegistrarClasseTela(QStringLiteral("TFormExt"), [] { return new TFormExt; });
    // No include above carries this form's name; its declaration comes in through one of the other
    // register headers.
    RegistrarClasseTela(QStringLiteral("TFormVInscr"), [] { return new TFormVInscr; });
    RegistrarClasseTela(QStringLiteral("TFormLoc"), [] { return new TFormLoc; });
    RegistrarClasseTela(QStringLiteral("TFormMun"), [] { return new TFormMun; });
    RegistrarClasseTela(QStringLiteral("TFormUF"), [] { return new TFormUF; });
    RegistrarClasseTela(QStringLiteral("TFormPais"), [] { return new TFormPais; });
    RegistrarClasseTela(QStringLiteral("TFormCliente_Grupo"), [] { return new TFormCliente_Grupo; });
    RegistrarClasseTela(QStringLiteral("TFormPCred"), [] { return new TFormPCred; });
    RegistrarClasseTela(QStringLiteral("TFormEmp"), [] { return new TFormEmp; });
    RegistrarClasseTela(QStringLiteral("TFormRep"), [] { return new TFormRep; });
    RegistrarClasseTela(QStringLiteral("TFormProm"), [] { return new TFormProm; });
    RegistrarClasseTela(QStringLiteral("TFormSup"), [] { return new TFormSup; });
    RegistrarClasseTela(QStringLiteral("TFormConferente"), [] { return new TFormConferente; });
    // Place names are kept as the reference writes them and found without regard to case and accents; a
    // municipality's name from its start.
    DefinirBuscaColuna(QStringLiteral("mundes"), bcInicio | bcSemAcento);
    // Without bcInicio the typed text may stand anywhere in the name, so "grosso" finds "Mato
    // Grosso". For mundes the name has to begin with it: "sao" finds "São Paulo", "paulo" does
    // not.
    DefinirBuscaColuna(QStringLiteral("ufdes"), bcSemAcento);
    DefinirBuscaColuna(QStringLiteral("paisdes"), bcSemAcento);
    // Captions of the party columns the lists show without a field of their own.
    DefinirTitulosColunas({{"parcod", "Código"}, {"pardes", "Razão Social"}, {"parsit", "Situação"}, {"codigo", "Código"}});
}

} // namespace tavoren
