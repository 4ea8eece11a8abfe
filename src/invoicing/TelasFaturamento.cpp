/*
 * Registers the invoicing screens under their class names, so that one can be created from a
 * string by code that does not know its type. Each name is paired with a lambda that builds the
 * form when invoked, so running the installer creates no form by itself. The same call then sets
 * titles for a few list columns. It has to run before any of these screens is asked for by name.
 */
#include "TelasFaturamento.h"

#include "framework/dispatch/UnTelas.h"
#include "invoicing/billing/UnFormEL.h"
#include "invoicing/billing/UnFormFat.h"
#include "invoicing/billing/UnFormFatPed.h"
#include "invoicing/cancellation/UnEstCancNF.h"
#include "invoicing/cancellation/UnFormCancNF.h"
#include "invoicing/futuresales/UnVendFut.h"
#include "invoicing/operations/UnFormOpNF.h"
#include "invoicing/outgoing/UnComplICMS.h"
#include "invoicing/outgoing/UnConsultaNF.h"
#include "invoicing/outgoing/UnManNFSai.h"
#include "invoicing/outgoing/UnNFCCe.h"
#include "invoicing/outgoing/UnNFCCeServ.h"
#include "invoicing/outgoing/UnNFMF.h"
#include "invoicing/outgoing/UnOutrasNFEs.h"
#include "invoicing/printing/UnImprNF.h"
#include "invoicing/printing/UnImprRascNF.h"
#include "invoicing/printing/UnRelFatDia.h"
#include "invoicing/returns/UnDevNF.h"
#include "invoicing/returns/UnNFDev.h"
#include "invoicing/returns/UnTDVNF.h"
#include "framework/search/FormL.h"

namespace tavoren {

// A further screen takes its header above and one registration here. The compiler does not compare
// the string with the class built beside it, so a misspelt name still compiles and the screen is
// then registered under the wrong key.
void InstalarTelasFaturamento()
{
    // The lambda captures nothing and calls new without a parent, so each invocation gives a
    // separate form whose ownership passes to whoever invoked it.
    RegistrarClasseTela(QStringLiteral("TFormFat"), [] { return new TFormFat; });
    RegistrarClasseTela(QStringLiteral("TFormFatPed"), [] { return new TFormFatPed; });
    RegistrarClasseTela(QStringLiteral("TFormCancNF"), [] { return new TFormCancNF; });
    RegistrarClasseTela(QStringLiteral("TFormEstCancNF"), [] { return new TFormEstCancNF; });
    RegistrarClasseTela(QStringLiteral("TFormConsultaNF"), [] { return new TFormConsultaNF; });
    RegistrarClasseTela(QStringLiteral("TFormOpNF"), [] { return new TFormOpNF; });
    RegistrarClasseTela(QStringLiteral("TFormTDVNF"), [] { return new TFormTDVNF; });
    RegistrarClasseTela(QStringLiteral("TFormDevNF"), [] { return new TFormDevNF; });
    RegistrarClasseTela(QStringLiteral("TFormEL"), [] { return new TFormEL; });
    RegistrarClasseTela(QStringLiteral("TFormNFDev"), [] { return new TFormNFDev; });
    RegistrarClasseTela(QStringLiteral("TFormOutrasNFEs"), [] { return new TFormOutrasNFEs; });
    RegistrarClasseTela(QStringLiteral("TFormComplICMS"), [] { return new TFormComplICMS; });
    RegistrarClasseTela(QStringLiteral("TFormManNFSai"), [] { return new TFormManNFSai; });
    RegistrarClasseTela(QStringLiteral("TFormNFCCe"), [] { return new TFormNFCCe; });
    RegistrarClasseTela(QStringLiteral("TFormNFCCeServ"), [] { return new TFormNFCCeServ; });
    RegistrarClasseTela(QStringLiteral("TFormNFMF"), [] { return new TFormNFMF; });
    RegistrarClasseTela(QStringLiteral("TFormImprNF"), [] { return new TFormImprNF; });
    RegistrarClasseTela(QStringLiteral("TFormImprRascNF"), [] { return new TFormImprRascNF; });
    RegistrarClasseTela(QStringLiteral("TFormRelFatDia"), [] { return new TFormRelFatDia; });
    // The titles set after this last registration are keyed by column name alone, with no screen
    // given, so the one for servvltotal is not confined to a single list.
    RegistrarClasseTela(QStringLiteral("TFormVendFut"), [] { return new TFormVendFut; });
    // Captions of the invoicing columns the lists show without a field of their own.
    DefinirTitulosColunas({{"elempparcod", "Empresa"}, {"servvltotal", "Valor Total"}, {"nfparcod", "Parceiro"}});
}

} // namespace tavoren
