#include "TelasFinanceiro.h"

#include "TelasCaixa.h"

#include "UnFormBaiEst.h"
#include "UnFormBaiRC.h"
#include "UnFormCx.h"
#include "UnFormRenDocCReceb.h"
#include "UnCPRPag.h"
#include "UnFormCpagAprov.h"
#include "UnFormRenDocCPag.h"
#include "UnCPRRec.h"
#include "UnFormHistDoc.h"
#include "EventosSistema.h"
#include "UnTelas.h"

namespace tavoren {

void InstalarTelasFinanceiro()
{
    InstalarTelasCaixa();
    RegistrarClasseTela(QStringLiteral("TFormBaiRC"), [] { return new TFormBaiRC; });
    RegistrarClasseTela(QStringLiteral("TFormBaiEst"), [] { return new TFormBaiEst; });
    RegistrarClasseTela(QStringLiteral("TFormBaiEstCP"), [] { return new TFormBaiEstCP; });
    RegistrarClasseTela(QStringLiteral("TFormBaiEstCR"), [] { return new TFormBaiEstCR; });
    RegistrarClasseTela(QStringLiteral("TFormCx"), [] { return new TFormCx; });
    RegistrarClasseTela(QStringLiteral("TFormRenDocCReceb"), [] { return new TFormRenDocCReceb; });
    RegistrarClasseTela(QStringLiteral("TFormCpagAprov"), [] { return new TFormCpagAprov; });
    RegistrarClasseTela(QStringLiteral("TFormCPRPag"), [] { return new TFormCPRPag; });
    RegistrarClasseTela(QStringLiteral("TFormRenDocCPag"), [] { return new TFormRenDocCPag; });
    RegistrarClasseTela(QStringLiteral("TFormCPRRec"), [] { return new TFormCPRRec; });
    RegistrarClasseTela(QStringLiteral("TFormHistDoc"), [] { return new TFormHistDoc(0); });
    DefinirFabricaHistoricoDocumento(
        [](const QVariant& documento) { return std::make_unique<TFormHistDoc>(documento.toInt()); });
}

} // namespace tavoren
