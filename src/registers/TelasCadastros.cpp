#include "TelasCadastros.h"

#include "FormL.h"
#include "UnFormAdmRCA.h"
#include "UnFormApp.h"
#include "UnFormCBO.h"
#include "UnFormCli.h"
#include "UnFormDepE.h"
#include "UnFormDistr.h"
#include "UnFormExt.h"
#include "UnFormForn.h"
#include "UnFormFun.h"
#include "UnFormFunc.h"
#include "UnFormRCA.h"
#include "UnFormSecE.h"
#include "UnFormTipoForn.h"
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
    // Place names are kept as the reference writes them and found without regard to case and accents; a
    // municipality's name from its start.
    DefinirBuscaColuna(QStringLiteral("mundes"), bcInicio | bcSemAcento);
    DefinirBuscaColuna(QStringLiteral("ufdes"), bcSemAcento);
    DefinirBuscaColuna(QStringLiteral("paisdes"), bcSemAcento);
}

} // namespace tavoren
