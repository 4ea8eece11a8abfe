/*
 * Ties the class names of the goods entry screens to factories that the screen opener can call,
 * partly here and partly through the installers of other units, then sets the shared column
 * captions.
 */
#include "TelasEntrada.h"

#include "framework/dispatch/UnTelas.h"
#include "goods/checks/UnFormEntrCega.h"
#include "goods/entry/UnFormNF.h"
#include "goods/imports/UnFormNFImportacao.h"
#include "goods/maintenance/UnManNFEnt.h"
#include "goods/producer/UnFormNFProd.h"
#include "goods/utilitybills/UnFormNFEntradaAguaEnergiaGas.h"
#include "framework/search/FormL.h"

namespace tavoren {

void InstalarTelasEntrada()
{
    // The factory only runs when a screen is asked for; registering builds no form.
    RegistrarClasseTela(QStringLiteral("TFormNF"), [] { return new TFormNF; });
    RegistrarClasseTela(QStringLiteral("TFormNFImportacao"), [] { return new TFormNFImportacao; });
    RegistrarClasseTela(QStringLiteral("TFormNFEntradaAguaEnergiaGas"), [] { return new TFormNFEntradaAguaEnergiaGas; });
    InstalarTelaNFProd();
    // Registers TFormEntrCega in its own unit, so a further blind check screen belongs there.
    InstalarTelasEntradaCega();
    InstalarTelasManutencaoEntrada();
    // Captions of the invoice columns the entry lists show without a field of their own.
    DefinirTitulosColunas({{"nfcod", "Código"}, {"nfnum", "Número"}, {"nfserie", "Série"}, {"nfdlan", "Dt. Lançamento"},
                           {"nfvc", "Valor Contábil"}, {"nfvl", "Valor"}, {"nfcadhorario", "Dt. Cadastro"},
                           {"nfcadusuparcod", "Usuário"}, {"dt_lanc", "Dt. Lançamento"}});
}

} // namespace tavoren
