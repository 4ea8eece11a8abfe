#pragma once
// Document model, layout version and QR-code version of the NF-e family, and the option enumerations of the
// writer and of the DANFE.

#include "dfe/DFeConversao.h"

namespace tavoren::nfe {

using namespace tavoren::dfe;

enum TdfeModeloDF : std::uint8_t { moNFe, moNFCe };
enum TdfeVersaoDF : std::uint8_t { ve200, ve300, ve310, ve400 };
enum TdfeVersaoQrCode : std::uint8_t { veqr000, veqr100, veqr200 };

enum TForcarGeracaoTag : std::uint8_t { fgtNunca, fgtSomenteProducao, fgtSomenteHomologacao, fgtSempre };
enum TdfePercentualTributos : std::uint8_t { ptValorProdutos, ptValorNF, ptPersonalizado };
enum TdfeImprimeDescAcrescItem : std::uint8_t { idaiSempre, idaiNunca, idaiComValor };
enum TImprimirUnidQtdeValor : std::uint8_t { iuComercial, iuTributavel, iuComercialETributavel };
enum TdfeInformacoesDePagamento : std::uint8_t { eipNunca, eipAdicionais, eipQuadro };

} // namespace tavoren::nfe
