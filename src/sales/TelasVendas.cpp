#include "TelasVendas.h"

#include "UnCadastrosVen.h"
#include "UnDMVen.h"
#include "UnFormPlpg.h"
#include "UnPV.h"
#include "UnTelas.h"

namespace tavoren {

void InstalarTelasVendas()
{
    RegistrarClasseTela(QStringLiteral("TFormPV"), [] { return new TFormPV; });
    RegistrarClasseTela(QStringLiteral("TFormPlpg"), [] { return new TFormPlpg; });
    InstalarCadastrosVen();
}

} // namespace tavoren
