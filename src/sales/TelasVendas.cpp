/*
 * Gives the framework the means to create the sales screens without depending on their classes.
 * InstalarTelasVendas hands over pairs of a screen name and a factory, runs the installer of the
 * sales registers, and supplies the factory of the dialog that deletes with a reason. No screen is
 * built here: each factory only runs when it is called.
 */
#include "TelasVendas.h"

#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/EventosSistema.h"
#include "sales/admin/UnFormAtuPrecPed.h"
#include "sales/admin/UnFormCarPV.h"
#include "sales/admin/UnFormEstPed.h"
#include "sales/admin/UnFormExc.h"
#include "sales/admin/UnFormPlpg.h"
#include "sales/admin/UnFormReCalcCom.h"
#include "sales/admin/UnFrmQtdePV.h"
#include "sales/admin/UnFrmVendasRCA.h"
#include "sales/approval/UnPVAprov.h"
#include "sales/consultation/UnConsultaPV.h"
#include "sales/consultation/UnConsultaPVCar.h"
#include "sales/consultation/UnVenAcumulada.h"
#include "sales/counter/UnPVBalcao.h"
#include "sales/datamodule/UnDMVen.h"
#include "sales/discounts/UnFormAutorizDescEspecial.h"
#include "sales/discounts/UnFormDescPV.h"
#include "sales/finalisation/UnEf.h"
#include "sales/orders/UnPV.h"
#include "sales/registers/UnCadastrosVen.h"
#include "sales/registers/UnFormCLP.h"
#include "sales/registers/UnFormCliPP.h"
#include "sales/registers/UnFormEstGT.h"

namespace tavoren {

// A new screen needs its include above and one more registration here. Nothing ties the text to
// the type, so renaming a class means changing both the string and the lambda.
void InstalarTelasVendas()
{
    // The lambdas capture nothing and keep no pointer to what they create, so each call gives a
    // separate instance that belongs to the caller.
    RegistrarClasseTela(QStringLiteral("TFormPV"), [] { return new TFormPV; });
    RegistrarClasseTela(QStringLiteral("TFormPVBalcao"), [] { return new TFormPVBalcao; });
    RegistrarClasseTela(QStringLiteral("TFormPlpg"), [] { return new TFormPlpg; });
    RegistrarClasseTela(QStringLiteral("TFormPVAprov"), [] { return new TFormPVAprov; });
    RegistrarClasseTela(QStringLiteral("TFormCarPV"), [] { return new TFormCarPV; });
    RegistrarClasseTela(QStringLiteral("TFormEstPed"), [] { return new TFormEstPed; });
    RegistrarClasseTela(QStringLiteral("TFormEf"), [] { return new TFormEf; });
    RegistrarClasseTela(QStringLiteral("TFormCLP"), [] { return new TFormCLP; });
    RegistrarClasseTela(QStringLiteral("TFormCliPP"), [] { return new TFormCliPP; });
    RegistrarClasseTela(QStringLiteral("TFormEstGT"), [] { return new TFormEstGT; });
    RegistrarClasseTela(QStringLiteral("TFormAtuPrecPed"), [] { return new TFormAtuPrecPed; });
    RegistrarClasseTela(QStringLiteral("TFormAutorizDescEspecial"), [] { return new TFormAutorizDescEspecial; });
    RegistrarClasseTela(QStringLiteral("TFormDescPV"), [] { return new TFormDescPV; });
    RegistrarClasseTela(QStringLiteral("TFormConsultaPV"), [] { return new TFormConsultaPV; });
    RegistrarClasseTela(QStringLiteral("TFormConsultaPVCar"), [] { return new TFormConsultaPVCar; });
    RegistrarClasseTela(QStringLiteral("TFormVenAcumulada"), [] { return new TFormVenAcumulada; });
    RegistrarClasseTela(QStringLiteral("TFrmQtdePV"), [] { return new TFrmQtdePV; });
    RegistrarClasseTela(QStringLiteral("TFormReCalcCom"), [] { return new TFormReCalcCom; });
    RegistrarClasseTela(QStringLiteral("TFrmVendasRCA"), [] { return new TFrmVendasRCA; });
    InstalarCadastrosVen();
    // The dialog leaves here with its origin and data source already set. It receives the source
    // as a plain pointer, so the source has to outlive the dialog's use of it.
    DefinirFabricaExclusaoComMotivo([](const QString& origem, TDataSource* fonte) {
        auto dialogo = std::make_unique<TFormExc>();
        dialogo->Origem = origem;
        dialogo->DsOrigem = fonte;
        // The move converts the pointer to the QWidget type, which is also the lambda's return
        // type. The virtual destructor of QWidget lets the dialog be deleted through it.
        return std::unique_ptr<QWidget>(std::move(dialogo));
    });
}

} // namespace tavoren
