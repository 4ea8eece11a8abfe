#include "TelasServicos.h"

#include "UnPVServ.h"
#include "framework/dispatch/UnTelas.h"

namespace tavoren {

void InstalarTelasServicos()
{
    RegistrarClasseTela(QStringLiteral("TFormPVServ"), [] { return new TFormPVServ; });
}

} // namespace tavoren
