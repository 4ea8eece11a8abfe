#include "TelasCadastros.h"

#include "FormL.h"
#include "UnFormCli.h"
#include "UnTelas.h"

namespace tavoren {

void InstalarTelasCadastros()
{
    RegistrarClasseTela(QStringLiteral("TFormCli"), [] { return new TFormCli; });
    // Municipality names are searched from their start.
    DefinirColunaBuscaInicio(QStringLiteral("mundes"));
}

} // namespace tavoren
