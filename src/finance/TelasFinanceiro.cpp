#include "TelasFinanceiro.h"

#include "UnFormBaiEst.h"
#include "UnFormBaiRC.h"
#include "UnFormCx.h"
#include "UnFormRenDocCReceb.h"
#include "UnTelas.h"

namespace tavoren {

void InstalarTelasFinanceiro()
{
    RegistrarClasseTela(QStringLiteral("TFormBaiRC"), [] { return new TFormBaiRC; });
    RegistrarClasseTela(QStringLiteral("TFormBaiEst"), [] { return new TFormBaiEst; });
    RegistrarClasseTela(QStringLiteral("TFormBaiEstCP"), [] { return new TFormBaiEstCP; });
    RegistrarClasseTela(QStringLiteral("TFormBaiEstCR"), [] { return new TFormBaiEstCR; });
    RegistrarClasseTela(QStringLiteral("TFormCx"), [] { return new TFormCx; });
    RegistrarClasseTela(QStringLiteral("TFormRenDocCReceb"), [] { return new TFormRenDocCReceb; });
}

} // namespace tavoren
