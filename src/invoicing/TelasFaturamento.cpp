#include "TelasFaturamento.h"

#include "UnFormFat.h"
#include "UnTelas.h"

namespace tavoren {

void InstalarTelasFaturamento()
{
    RegistrarClasseTela(QStringLiteral("TFormFat"), [] { return new TFormFat; });
}

} // namespace tavoren
