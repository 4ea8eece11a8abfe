/*
 * Pairs three screen class names with factories that build the matching form when asked, so the
 * opener can create a cash desk screen from its name alone.
 */
#include "TelasCaixaBalcao.h"

#include "UnFormCaixaBalcao.h"
#include "UnFormCaixaBalcaoTEF.h"
#include "framework/dispatch/UnTelas.h"
#include "countercash/retail/UnFrmCxVarejo.h"

namespace tavoren {

void InstalarTelasCaixaBalcao()
{
    RegistrarClasseTela(QStringLiteral("TFormCaixaBalcao"), [] { return new TFormCaixaBalcao; });
    RegistrarClasseTela(QStringLiteral("TFormCaixaBalcaoTEF"), [] { return new TFormCaixaBalcaoTEF; });
    RegistrarClasseTela(QStringLiteral("TFrmCxVarejo"), [] { return new TFrmCxVarejo; });
}

} // namespace tavoren
