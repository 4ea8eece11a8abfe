#include "TelasVendas.h"

#include "UnCadastrosVen.h"
#include "UnDMVen.h"
#include "UnEf.h"
#include "UnFormCarPV.h"
#include "UnFormEstPed.h"
#include "UnFormPlpg.h"
#include "UnPV.h"
#include "UnPVAprov.h"
#include "UnTelas.h"

namespace tavoren {

void InstalarTelasVendas()
{
    RegistrarClasseTela(QStringLiteral("TFormPV"), [] { return new TFormPV; });
    RegistrarClasseTela(QStringLiteral("TFormPlpg"), [] { return new TFormPlpg; });
    RegistrarClasseTela(QStringLiteral("TFormPVAprov"), [] { return new TFormPVAprov; });
    RegistrarClasseTela(QStringLiteral("TFormCarPV"), [] { return new TFormCarPV; });
    RegistrarClasseTela(QStringLiteral("TFormEstPed"), [] { return new TFormEstPed; });
    RegistrarClasseTela(QStringLiteral("TFormEf"), [] { return new TFormEf; });
    InstalarCadastrosVen();
}

} // namespace tavoren
