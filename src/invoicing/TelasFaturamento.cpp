#include "TelasFaturamento.h"

#include "UnConsultaNF.h"
#include "UnDevNF.h"
#include "UnFormCancNF.h"
#include "UnFormFat.h"
#include "UnFormFatPed.h"
#include "UnFormOpNF.h"
#include "UnTDVNF.h"
#include "UnTelas.h"

namespace tavoren {

void InstalarTelasFaturamento()
{
    RegistrarClasseTela(QStringLiteral("TFormFat"), [] { return new TFormFat; });
    RegistrarClasseTela(QStringLiteral("TFormFatPed"), [] { return new TFormFatPed; });
    RegistrarClasseTela(QStringLiteral("TFormCancNF"), [] { return new TFormCancNF; });
    RegistrarClasseTela(QStringLiteral("TFormConsultaNF"), [] { return new TFormConsultaNF; });
    RegistrarClasseTela(QStringLiteral("TFormOpNF"), [] { return new TFormOpNF; });
    RegistrarClasseTela(QStringLiteral("TFormTDVNF"), [] { return new TFormTDVNF; });
    RegistrarClasseTela(QStringLiteral("TFormDevNF"), [] { return new TFormDevNF; });
}

} // namespace tavoren
