/*
 * Ties each freight bill screen's class name to a function that creates it, so a form is built
 * when that function runs, not at registration.
 */
#include "TelasCFrete.h"

#include "UnFormConsultaCFrete.h"
#include "UnFrmCFrete.h"
#include "UnFrmCFreteXml.h"
#include "framework/dispatch/UnTelas.h"

namespace tavoren {

void InstalarTelasCFrete()
{
    RegistrarClasseTela(QStringLiteral("TFrmCFrete"), [] { return new TFrmCFrete; });
    RegistrarClasseTela(QStringLiteral("TFrmCFreteXml"), [] { return new TFrmCFreteXml; });
    RegistrarClasseTela(QStringLiteral("TFormConsultaCFrete"), [] { return new TFormConsultaCFrete; });
}

} // namespace tavoren
