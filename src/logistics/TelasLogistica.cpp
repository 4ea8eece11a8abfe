/*
 * Maps screen class names to functions that build them, so logistics screens can be opened by name
 * without the caller including their headers. A single function does the whole job: it hands one
 * name and one factory per screen to the registry, passes the blind-check group to its own
 * installer, and finally supplies titles for database columns. Nothing is built while it runs,
 * because each lambda holds only the recipe for its screen. It has no state of its own; the
 * entries live with the dispatch framework.
 */
#include "TelasLogistica.h"

#include "framework/dispatch/UnTelas.h"
#include "logistics/checks/UnFormLancConfCega.h"
#include "logistics/fleet/UnFormCategFrota.h"
#include "logistics/fleet/UnFormComissViagem.h"
#include "logistics/fleet/UnFormMot.h"
#include "logistics/fleet/UnFormPortaria.h"
#include "logistics/fleet/UnFormPortariaOcorr.h"
#include "logistics/fleet/UnFormServico.h"
#include "logistics/fleet/UnFormVeiculos.h"
#include "logistics/loads/UnFormAdmCarreg.h"
#include "logistics/loads/UnFormCar.h"
#include "logistics/loads/UnFormCarNf.h"
#include "logistics/loads/UnFormExped.h"
#include "logistics/loads/UnFormImprMapas.h"
#include "logistics/loads/UnFormLCar.h"
#include "logistics/loads/UnFormRelFechCarga.h"
#include "logistics/loads/UnFormRetCar.h"
#include "logistics/loads/UnFormMapPed.h"
#include "logistics/loads/UnFormConfirmSepPV.h"
#include "logistics/loads/UnFormDivCar.h"
#include "logistics/loads/UnFormDivPV.h"
#include "logistics/loads/UnFormTrocaItem.h"
#include "logistics/transport/UnFormCtrlTranspNF.h"
#include "logistics/transport/UnFormManVol.h"
#include "logistics/transport/UnFormManVolumePedido.h"
#include "logistics/transport/UnFormTranspPedido.h"
#include "logistics/transport/UnFormZona.h"
#include "logistics/transport/UnFrmCtrlLote.h"
#include "framework/search/FormL.h"

namespace tavoren {

// Has to run before a logistics screen is asked for by name, since these calls are what supply the
// names. To add a screen, include its header above and add one line here whose text matches the
// class name exactly. The compiler checks the class after new but not the quoted text, so a typing
// error there still builds and leaves the screen registered under the wrong name.
void InstalarTelasLogistica()
{
    // The lambda captures nothing and returns a fresh object on every call, so two openings never
    // share a form through it. It passes no parent, which leaves the returned pointer to whoever
    // called the factory.
    RegistrarClasseTela(QStringLiteral("TFormCar"), [] { return new TFormCar; });
    RegistrarClasseTela(QStringLiteral("TFormMapPed"), [] { return new TFormMapPed; });
    RegistrarClasseTela(QStringLiteral("TFormCarNf"), [] { return new TFormCarNf; });
    RegistrarClasseTela(QStringLiteral("TFormExped"), [] { return new TFormExped; });
    // This screen and the next have no include carrying their own names; several classes here
    // share a header with a related form, so search by class name rather than by file name.
    RegistrarClasseTela(QStringLiteral("TFormRetPedCar"), [] { return new TFormRetPedCar; });
    RegistrarClasseTela(QStringLiteral("TFormRetNFCar"), [] { return new TFormRetNFCar; });
    RegistrarClasseTela(QStringLiteral("TFormImprRom"), [] { return new TFormImprRom; });
    RegistrarClasseTela(QStringLiteral("TFormImprMapaNF"), [] { return new TFormImprMapaNF; });
    RegistrarClasseTela(QStringLiteral("TFormReImprMapa"), [] { return new TFormReImprMapa; });
    RegistrarClasseTela(QStringLiteral("TFormImprMapaColeta"), [] { return new TFormImprMapaColeta; });
    RegistrarClasseTela(QStringLiteral("TFormDivPV"), [] { return new TFormDivPV; });
    RegistrarClasseTela(QStringLiteral("TFormDivCar"), [] { return new TFormDivCar; });
    RegistrarClasseTela(QStringLiteral("TFormConfirmSepPV"), [] { return new TFormConfirmSepPV; });
    RegistrarClasseTela(QStringLiteral("TFormTrocaItem"), [] { return new TFormTrocaItem; });
    RegistrarClasseTela(QStringLiteral("TFormAdmCarreg"), [] { return new TFormAdmCarreg; });
    RegistrarClasseTela(QStringLiteral("TFormRelFechCarga"), [] { return new TFormRelFechCarga; });
    RegistrarClasseTela(QStringLiteral("TFormLCar"), [] { return new TFormLCar; });
    RegistrarClasseTela(QStringLiteral("TFormMot"), [] { return new TFormMot; });
    RegistrarClasseTela(QStringLiteral("TFormVeiculos"), [] { return new TFormVeiculos; });
    RegistrarClasseTela(QStringLiteral("TFormCategFrota"), [] { return new TFormCategFrota; });
    RegistrarClasseTela(QStringLiteral("TFormComissRegiao"), [] { return new TFormComissRegiao; });
    RegistrarClasseTela(QStringLiteral("TFormComissViagem"), [] { return new TFormComissViagem; });
    // The blind-check screens are registered by their own installer, so a change to that group
    // belongs there. TFormConfCega, for one, is not among the names listed directly in this
    // function.
    InstalarTelasConferenciaCega();
    RegistrarClasseTela(QStringLiteral("TFormServicoDePortaria"), [] { return new TFormServicoDePortaria; });
    RegistrarClasseTela(QStringLiteral("TFormPortariaOcorr"), [] { return new TFormPortariaOcorr; });
    RegistrarClasseTela(QStringLiteral("TFormPortaria"), [] { return new TFormPortaria; });
    RegistrarClasseTela(QStringLiteral("TFormTipoServico"), [] { return new TFormTipoServico; });
    RegistrarClasseTela(QStringLiteral("TFormServico"), [] { return new TFormServico; });
    RegistrarClasseTela(QStringLiteral("TFormManVolumePedido"), [] { return new TFormManVolumePedido; });
    RegistrarClasseTela(QStringLiteral("TFormTranspPedido"), [] { return new TFormTranspPedido; });
    RegistrarClasseTela(QStringLiteral("TFormZona"), [] { return new TFormZona; });
    RegistrarClasseTela(QStringLiteral("TFormManVol"), [] { return new TFormManVol; });
    RegistrarClasseTela(QStringLiteral("TFrmCtrlLote"), [] { return new TFrmCtrlLote; });
    RegistrarClasseTela(QStringLiteral("TFormCtrlTranspNF"), [] { return new TFormCtrlTranspNF; });
    // Captions of the load and order columns the logistics lists show without a field of their own.
    DefinirTitulosColunas({{"carcod", "Carregamento"}, {"carempparcod", "Empresa"}, {"carsta", "Situação"},
                           {"pvcod", "Pedido"}, {"pvempparcod", "Empresa"}, {"pvcliparcod", "Cliente"},
                           {"pvca", "Canal de Atend."}, {"pvvtate", "Total Atendido"}, {"pvcanal", "Canal"},
                           {"pvvltotalate", "Total Atendido"}});
}

} // namespace tavoren
