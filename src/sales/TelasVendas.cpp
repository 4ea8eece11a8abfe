#include "TelasVendas.h"

#include "UnCadastrosVen.h"
#include "UnDMVen.h"
#include "EventosSistema.h"
#include "UnEf.h"
#include "UnFormCarPV.h"
#include "UnFormEstPed.h"
#include "UnFormExc.h"
#include "UnFormPlpg.h"
#include "UnPV.h"
#include "UnPVBalcao.h"
#include "UnPVAprov.h"
#include "UnTelas.h"

namespace tavoren {

void InstalarTelasVendas()
{
    RegistrarClasseTela(QStringLiteral("TFormPV"), [] { return new TFormPV; });
    RegistrarClasseTela(QStringLiteral("TFormPVBalcao"), [] { return new TFormPVBalcao; });
    RegistrarClasseTela(QStringLiteral("TFormPlpg"), [] { return new TFormPlpg; });
    RegistrarClasseTela(QStringLiteral("TFormPVAprov"), [] { return new TFormPVAprov; });
    RegistrarClasseTela(QStringLiteral("TFormCarPV"), [] { return new TFormCarPV; });
    RegistrarClasseTela(QStringLiteral("TFormEstPed"), [] { return new TFormEstPed; });
    RegistrarClasseTela(QStringLiteral("TFormEf"), [] { return new TFormEf; });
    InstalarCadastrosVen();
    DefinirFabricaExclusaoComMotivo([](const QString& origem, TDataSource* fonte) {
        auto dialogo = std::make_unique<TFormExc>();
        dialogo->Origem = origem;
        dialogo->DsOrigem = fonte;
        return std::unique_ptr<QWidget>(std::move(dialogo));
    });
}

} // namespace tavoren
