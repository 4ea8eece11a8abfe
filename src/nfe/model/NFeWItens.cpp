// Items of the NF-e writer: product, product details and item taxes.
// Placeholder bodies: the item groups are written here.

#include "model/NFeW.h"

namespace tavoren::nfe {

void TNFeW::GerarDet() {}
void TNFeW::GerarDetProdDIadi(int, int) {}
void TNFeW::GerarDetProd(int) {}
void TNFeW::GerarDetProdNVE(int) {}
void TNFeW::GerarDetProdgCred(int) {}
void TNFeW::GerarDetProdDI(int) {}
void TNFeW::GerarDetProddetExport(int) {}
void TNFeW::GerarDetProdRastro(int) {}
void TNFeW::GerarDetProdVeicProd(int) {}
void TNFeW::GerarDetProdMed(int) {}
void TNFeW::GerarDetProdArma(int) {}
void TNFeW::GerarDetProdComb(int) {}
void TNFeW::GerarDetProdCombCIDE(int) {}
void TNFeW::GerarDetProdCombEncerrante(int) {}
void TNFeW::GerarDetProdCombOrigComb(int) {}
void TNFeW::GerarDetProdCombICMS(int) {}
void TNFeW::GerarDetProdCombICMSInter(int) {}
void TNFeW::GerarDetProdCombICMSCons(int) {}
void TNFeW::GerarDetImposto(int) {}
void TNFeW::GerarICMS(int) {}
void TNFeW::GerarIPI(int) {}
void TNFeW::GerarII(int) {}
void TNFeW::GerarPIS(int) {}
void TNFeW::GerarPISST(int) {}
void TNFeW::GerarCOFINS(int) {}
void TNFeW::GerarCOFINSST(int) {}
void TNFeW::GerarISSQN(int) {}
void TNFeW::GerarICMSUFDest(int) {}
void TNFeW::GerarImpostoDevol(int) {}
void TNFeW::GerarObsItem(int) {}

} // namespace tavoren::nfe
