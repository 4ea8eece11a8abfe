#include "TelasEntrada.h"

#include "framework/dispatch/UnTelas.h"
#include "goods/checks/UnFormEntrCega.h"
#include "goods/entry/UnFormNF.h"
#include "goods/imports/UnFormNFImportacao.h"
#include "goods/maintenance/UnManNFEnt.h"
#include "goods/producer/UnFormNFProd.h"
#include "goods/utilitybills/UnFormNFEntradaAguaEnergiaGas.h"

namespace tavoren {

void InstalarTelasEntrada()
{
    RegistrarClasseTela(QStringLiteral("TFormNF"), [] { return new TFormNF; });
    RegistrarClasseTela(QStringLiteral("TFormNFImportacao"), [] { return new TFormNFImportacao; });
    RegistrarClasseTela(QStringLiteral("TFormNFEntradaAguaEnergiaGas"), [] { return new TFormNFEntradaAguaEnergiaGas; });
    InstalarTelaNFProd();
    InstalarTelasEntradaCega();
    InstalarTelasManutencaoEntrada();
}

} // namespace tavoren
