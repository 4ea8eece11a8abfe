#include "TelasCadastros.h"

#include "FormL.h"
#include "UnFormApp.h"
#include "UnFormCli.h"
#include "UnTelas.h"

namespace tavoren {

void InstalarTelasCadastros()
{
    RegistrarClasseTela(QStringLiteral("TFormCli"), [] { return new TFormCli; });
    RegistrarClasseTela(QStringLiteral("TFormApp"), [] { return new TFormApp; });
    // Place names are kept as the reference writes them and found without regard to case and accents; a
    // municipality's name from its start.
    DefinirBuscaColuna(QStringLiteral("mundes"), bcInicio | bcSemAcento);
    DefinirBuscaColuna(QStringLiteral("ufdes"), bcSemAcento);
    DefinirBuscaColuna(QStringLiteral("paisdes"), bcSemAcento);
}

} // namespace tavoren
