#include "TelasProdutos.h"

#include "UnFormLP.h"
#include "UnTelas.h"

namespace tavoren {

void InstalarTelasProdutos()
{
    RegistrarClasseTela(QStringLiteral("TFormLP"), [] { return new TFormLP; });
}

} // namespace tavoren
