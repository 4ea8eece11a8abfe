#include "TelasCFrete.h"

#include "UnFrmCFrete.h"
#include "framework/dispatch/UnTelas.h"

namespace tavoren {

void InstalarTelasCFrete()
{
    RegistrarClasseTela(QStringLiteral("TFrmCFrete"), [] { return new TFrmCFrete; });
}

} // namespace tavoren
