#include "TelasCadastros.h"

#include "UnFormCli.h"
#include "UnTelas.h"

namespace tavoren {

void InstalarTelasCadastros()
{
    RegistrarClasseTela(QStringLiteral("TFormCli"), [] { return new TFormCli; });
}

} // namespace tavoren
