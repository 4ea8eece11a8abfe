/*
 * The name "TFormCTe" gets a factory that builds a new form per call.
 */
#include "TelasCTe.h"

#include "UnFormCTe.h"
#include "framework/dispatch/UnTelas.h"

namespace tavoren {

void InstalarTelasCTe()
{
    RegistrarClasseTela(QStringLiteral("TFormCTe"), [] { return new TFormCTe; });
}

} // namespace tavoren
