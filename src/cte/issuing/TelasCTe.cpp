#include "TelasCTe.h"

#include "UnFormCTe.h"
#include "UnTelas.h"

namespace tavoren {

void InstalarTelasCTe()
{
    RegistrarClasseTela(QStringLiteral("TFormCTe"), [] { return new TFormCTe; });
}

} // namespace tavoren
