#include "TelasCaixaBalcao.h"

#include "UnFormCaixaBalcao.h"
#include "UnTelas.h"

namespace tavoren {

void InstalarTelasCaixaBalcao()
{
    RegistrarClasseTela(QStringLiteral("TFormCaixaBalcao"), [] { return new TFormCaixaBalcao; });
}

} // namespace tavoren
