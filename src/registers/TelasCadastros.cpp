#include "TelasCadastros.h"

#include "FormL.h"
#include "UnFormAdmRCA.h"
#include "UnFormApp.h"
#include "UnFormCBO.h"
#include "UnFormCli.h"
#include "UnFormCliente_Grupo.h"
#include "UnFormConferente.h"
#include "UnFormDepE.h"
#include "UnFormDistr.h"
#include "UnFormEmp.h"
#include "UnFormExt.h"
#include "UnFormForn.h"
#include "UnFormFun.h"
#include "UnFormFunc.h"
#include "UnFormLoc.h"
#include "UnFormMun.h"
#include "UnFormPCred.h"
#include "UnFormPais.h"
#include "UnFormProm.h"
#include "UnFormRCA.h"
#include "UnFormRep.h"
#include "UnFormSecE.h"
#include "UnFormSup.h"
#include "UnFormTipoForn.h"
#include "UnFormUF.h"
#include "UnTelas.h"

namespace tavoren {

void InstalarTelasCadastros()
{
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
    DefinirBuscaColuna(QStringLiteral("ufdes"), bcSemAcento);
    DefinirBuscaColuna(QStringLiteral("paisdes"), bcSemAcento);
}

} // namespace tavoren
