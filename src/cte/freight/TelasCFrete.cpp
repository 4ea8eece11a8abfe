#include "TelasCFrete.h"

#include "UnFrmCFrete.h"
#include "UnFrmCFreteXml.h"
#include "framework/dispatch/UnTelas.h"

namespace tavoren {

void InstalarTelasCFrete()
{
    RegistrarClasseTela(QStringLiteral("TFrmCFrete"), [] { return new TFrmCFrete; });
    RegistrarClasseTela(QStringLiteral("TFrmCFreteXml"), [] { return new TFrmCFreteXml; });
}

} // namespace tavoren
