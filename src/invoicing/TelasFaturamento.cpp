#include "TelasFaturamento.h"

#include "UnFormFat.h"
#include "UnFormFatPed.h"
#include "UnTelas.h"

namespace tavoren {

void InstalarTelasFaturamento()
{
    RegistrarClasseTela(QStringLiteral("TFormFat"), [] { return new TFormFat; });
    RegistrarClasseTela(QStringLiteral("TFormFatPed"), [] { return new TFormFatPed; });
}

} // namespace tavoren
