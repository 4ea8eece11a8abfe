/*
 * Connects the fiscal-book and tax-rule screens to the screen opener, pairing class names with
 * factories for some and calling the install functions of the other screens' modules. It has to
 * run before one of these screens is opened by name.
 */
#include "TelasLivrosFiscais.h"

#include "fiscalbooks/accounting/UnAmbienteDexion.h"
#include "fiscalbooks/books/UnLFApPISCOFINS.h"
#include "fiscalbooks/books/UnLivrosFiscais.h"
#include "fiscalbooks/printerimports/UnImportaECF.h"
#include "fiscalbooks/confrontation/UnFrmConfrontoFiscal.h"
#include "fiscalbooks/electronicbook/UnLivro_Eletronico.h"
#include "fiscalbooks/sintegra/UnFormROI.h"
#include "fiscalbooks/sintegra/UnFormSintegra.h"
#include "fiscalbooks/taxrules/UnFormBenf.h"
#include "fiscalbooks/taxrules/UnFormCEST.h"
#include "fiscalbooks/taxrules/UnFormCFOP.h"
#include "fiscalbooks/taxrules/UnFormGT.h"
#include "fiscalbooks/taxrules/UnFormTribPro.h"
#include "fiscalbooks/taxrules/UnRegistrosTributarios.h"
#include "fiscalbooks/taxrules/UnFrmCentro_Custo.h"
#include "fiscalbooks/taxrules/UnTribEmpTransf.h"
#include "fiscalbooks/taxrules/UnFormTribEntrada.h"
#include "fiscalbooks/taxrules/UnBenef.h"
#include "fiscalbooks/taxrules/UnGtEntr.h"
#include "fiscalbooks/taxrules/UnTribBenef.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/FormL.h"

namespace tavoren {

// No screen is built while this runs. The lambdas are kept as factories, and a screen comes into
// being when its factory is called; it is created without a parent, so whoever calls the factory
// takes charge of it.
void InstalarTelasLivrosFiscais()
{
    // The text is the lookup key. Nothing ties it to the class inside the lambda, so renaming a
    // class means changing both, along with the places that open the screen by that text.
    RegistrarClasseTela(QStringLiteral("TFormCFOP"), [] { return new TFormCFOP; });
    RegistrarClasseTela(QStringLiteral("TFormBenf"), [] { return new TFormBenf; });
    RegistrarClasseTela(QStringLiteral("TFormCEST"), [] { return new TFormCEST; });
    RegistrarClasseTela(QStringLiteral("TFormGT"), [] { return new TFormGT; });
    RegistrarClasseTela(QStringLiteral("TFrmCentro_Custo"), [] { return new TFrmCentro_Custo; });
    RegistrarClasseTela(QStringLiteral("TFormTribPro"), [] { return new TFormTribPro; });
    RegistrarClasseTela(QStringLiteral("TFormTrib"), [] { return new TFormTrib; });
    RegistrarClasseTela(QStringLiteral("TFormCadCst"), [] { return new TFormCadCst; });
    RegistrarClasseTela(QStringLiteral("TFormNCM"), [] { return new TFormNCM; });
    RegistrarClasseTela(QStringLiteral("TFormRegTrib"), [] { return new TFormRegTrib; });
    RegistrarClasseTela(QStringLiteral("TFormTribEmpTransf"), [] { return new TFormTribEmpTransf; });
    RegistrarClasseTela(QStringLiteral("TFormTribEntrada"), [] { return new TFormTribEntrada; });
    RegistrarClasseTela(QStringLiteral("TFormGtEntr"), [] { return new TFormGtEntr; });
    RegistrarClasseTela(QStringLiteral("TFormBenef"), [] { return new TFormBenef; });
    RegistrarClasseTela(QStringLiteral("TFormTribBenef"), [] { return new TFormTribBenef; });
    RegistrarClasseTela(QStringLiteral("TFormLFApPISCOFINS"), [] { return new TFormLFApPISCOFINS; });
    RegistrarClasseTela(QStringLiteral("TFormImportaECF"), [] { return new TFormImportaECF; });
    // From here on the names and factories live in the screens' own modules; to change one of
    // those registrations, look there.
    InstalarTelaLivroEletronico();
    InstalarTelaAmbienteDexion();
    InstalarTelaSintegra();
    InstalarTelaROI();
    InstalarTelaConfrontoFiscal();
    InstalarTelasLivros();
    // The title is tied to the field name, not to one of the screens above.
    DefinirTitulosColunas({{"csttributacao", "Tributação"}});
}

} // namespace tavoren
