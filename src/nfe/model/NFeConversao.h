#pragma once
// Enumerations used only by NF-e and NFC-e documents, their conversions to and from the layout's codes (one call
// of the generic lookups over a table each) and the texts the DANFE prints for some codes. Pure, thread-safe.

#include "NFeServicos.h"

namespace tavoren::nfe {

// ---- Identification and issuer ------------------------------------------------------------------------------

enum TdfeIndicadorPagamento : std::uint8_t { ipVista, ipPrazo, ipOutras, ipNenhum };
enum TdfeDestinoOperacao : std::uint8_t { doInterna, doInterestadual, doExterior };
enum TdfeFinalidadeNFe : std::uint8_t { fnNormal, fnComplementar, fnAjuste, fnDevolucao };
enum TdfeConsumidorFinal : std::uint8_t { cfNao, cfConsumidorFinal };
enum TdfePresencaComprador : std::uint8_t {
    pcNao, pcPresencial, pcInternet, pcTeleatendimento, pcEntregaDomicilio, pcPresencialForaEstabelecimento, pcOutros
};
enum TdfeIndIntermed : std::uint8_t { iitVazio, iitSemIntermediador, iitComIntermediador };
enum TdfeECFModRef : std::uint8_t { ecfVazio, ecf2B, ecf2C, ecf2D };
enum TdfeCRT : std::uint8_t { crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal, crtMEI };

// ---- Products and item details ------------------------------------------------------------------------------

enum TdfeIndEscala : std::uint8_t { ieRelevante, ieNaoRelevante, ieVazio };
enum TdfeIndicadorTotal : std::uint8_t { itSomaTotalNFe, itNaoSomaTotalNFe };
enum TdfeTipoViaTransp : std::uint8_t {
    tvt1, tvt2, tvt3, tvt4, tvt5, tvt6, tvt7, tvt8, tvt9, tvt10, tvt11, tvt12, tvt13
};
enum TdfeTipoIntermedio : std::uint8_t { tim1, tim2, tim3 };
enum TdfeTipoOperacao : std::uint8_t { toVendaConcessionaria, toFaturamentoDireto, toVendaDireta, toOutros };
enum TdfeCondicaoVeiculo : std::uint8_t { cvAcabado, cvInacabado, cvSemiAcabado };
enum TdfeTipoArma : std::uint8_t { tarUsoPermitido, tarUsoRestrito };
enum TdfeIndicadorImportacao : std::uint8_t { iimNacional, iimImportado };
enum TtpGuia : std::uint8_t { tgVazio, tg1, tg2, tg3, tg4, tg5, tg6, tg7 };

// ---- Item taxes (255 stands for an empty field where listed) -------------------------------------------------

enum TdfeDeterminacaoBaseIcms : std::uint8_t {
    dbiMargemValorAgregado, dbiPauta, dbiPrecoTabelado, dbiValorOperacao, dbiVazio
};
enum TdfeDeterminacaoBaseIcmsST : std::uint8_t {
    dbisPrecoTabelado, dbisListaNegativa, dbisListaPositiva, dbisListaNeutra, dbisMargemValorAgregado, dbisPauta,
    dbisValorOperacao, dbisVazio = 255
};
enum TdfeMotivoDesoneracaoICMS : std::uint8_t {
    mdi1, mdi2, mdi3, mdi4, mdi5, mdi6, mdi7, mdi8, mdi9, mdi10, mdi11, mdi12, mdi16, mdi90, mdiVazio = 255
};
enum TdfeMotivoReducaoAdRem : std::uint8_t { mra1, mra9 };
enum TdfeCstIpi : std::uint8_t {
    ipi00, ipi49, ipi50, ipi99, ipi01, ipi02, ipi03, ipi04, ipi05, ipi51, ipi52, ipi53, ipi54, ipi55
};
enum TdfeIndicadorSomaPISST : std::uint8_t { ispVazio, ispNaoCompoe, ispCompoe };
enum TdfeIndicadorSomaCOFINSST : std::uint8_t { iscVazio, iscNaoCompoe, iscCompoe };
enum TdfeISSQNcSitTrib : std::uint8_t { istVazio, istNormal, istRetida, istSubstituta, istIsenta };
enum TdfeIndicadorISS : std::uint8_t { iss1, iss2, iss3, iss4, iss5, iss6, iss7 };

// ---- Transport, payment and references -----------------------------------------------------------------------

enum TdfeModalidadeFrete : std::uint8_t {
    mfContaRemetente, mfContaDestinatario, mfContaTerceiros, mfProprioRemetente, mfProprioDestinatario, mfSemFrete
};
enum TdfeIndicadorProcesso : std::uint8_t {
    iprSEFAZ, iprJusticaFederal, iprJusticaEstadual, iprSecexRFB, iprCONFAZ, iprOutros
};
enum TdfeTipoAtoConcessorio : std::uint8_t { tacVazio, tac08, tac10, tac12, tac14, tac15 };
enum TdfeBandeiraCartao : std::uint8_t {
    bc01, bc02, bc03, bc04, bc05, bc06, bc07, bc08, bc09, bc10, bc11, bc12, bc13, bc14, bc15, bc16, bc17, bc18, bc19,
    bc20, bc21, bc22, bc23, bc24, bc25, bc26, bc27, bc99, bcVazio = 255
};
enum TdfeFormaPagamento : std::uint8_t {
    fpDinheiro, fpCheque, fpCartaoCredito, fpCartaoDebito, fpCartaoLoja, fpValeAlimentacao, fpValeRefeicao,
    fpValePresente, fpValeCombustivel, fpDuplicataMercantil, fpBoletoBancario, fpDepositoBancario, fpPixDinamico,
    fpTransferenciaBancaria, fpProgramaFidelidade, fpSemPagamento, fpRegimeEspecial, fpOutro, fpPixEstatico,
    fpCreditoEmLoja, fpFalhaHardware
};

// ---- Event and CSC messages ---------------------------------------------------------------------------------

enum TdfeTipoAutor : std::uint8_t { tau1, tau2, tau3, tau5, tau6, tau9 };
enum TdfeTipoAutorizacao : std::uint8_t { taz0, taz1, tazVazio };
enum TdfeTipoMotivo : std::uint8_t { tmo1, tmo2, tmo3, tmo4 };
enum TdfeIndOperacao : std::uint8_t { ioConsultaCSC, ioNovoCSC, ioRevogaCSC };

// ---- Conversions (from-text: `ok` false and the table's default for an unknown code; never raise) ------------

QString IndPagToStr(TdfeIndicadorPagamento v);
TdfeIndicadorPagamento StrToIndPag(bool& ok, const QString& s);
QString DestinoOperacaoToStr(TdfeDestinoOperacao v);
TdfeDestinoOperacao StrToDestinoOperacao(bool& ok, const QString& s);
QString FinNFeToStr(TdfeFinalidadeNFe v);
TdfeFinalidadeNFe StrToFinNFe(bool& ok, const QString& s);
QString ConsumidorFinalToStr(TdfeConsumidorFinal v);
TdfeConsumidorFinal StrToConsumidorFinal(bool& ok, const QString& s);
QString PresencaCompradorToStr(TdfePresencaComprador v);
TdfePresencaComprador StrToPresencaComprador(bool& ok, const QString& s);
QString IndIntermedToStr(TdfeIndIntermed v);
TdfeIndIntermed StrToIndIntermed(bool& ok, const QString& s);
QString ModECFToStr(TdfeECFModRef v);
TdfeECFModRef StrToModECF(bool& ok, const QString& s);
// The empty text reads as crtRegimeNormal (found); crtRegimeNormal is written "3".
QString CRTToStr(TdfeCRT v);
TdfeCRT StrToCRT(bool& ok, const QString& s);

QString IndEscalaToStr(TdfeIndEscala v);
TdfeIndEscala StrToIndEscala(bool& ok, const QString& s);
QString IndTotToStr(TdfeIndicadorTotal v);
TdfeIndicadorTotal StrToIndTot(bool& ok, const QString& s);
QString TipoViaTranspToStr(TdfeTipoViaTransp v);
TdfeTipoViaTransp StrToTipoViaTransp(bool& ok, const QString& s);
QString TipoIntermedioToStr(TdfeTipoIntermedio v);
TdfeTipoIntermedio StrToTipoIntermedio(bool& ok, const QString& s);
QString TpOpToStr(TdfeTipoOperacao v);
TdfeTipoOperacao StrToTpOp(bool& ok, const QString& s);
QString CondVeicToStr(TdfeCondicaoVeiculo v);
TdfeCondicaoVeiculo StrToCondVeic(bool& ok, const QString& s);
QString TpArmaToStr(TdfeTipoArma v);
TdfeTipoArma StrToTpArma(bool& ok, const QString& s);
QString IndImportToStr(TdfeIndicadorImportacao v);
TdfeIndicadorImportacao StrToIndImport(bool& ok, const QString& s);
// Exact comparison with '' and "1".."7"; anything else throws EVUVuException
// ("Valor string inválido para TtpGuia: <texto>").
QString TtpGuiaToStr(TtpGuia v);
TtpGuia StrToTtpGuia(const QString& s);

QString ModBCToStr(TdfeDeterminacaoBaseIcms v);
TdfeDeterminacaoBaseIcms StrToModBC(bool& ok, const QString& s);
QString ModBCSTToStr(TdfeDeterminacaoBaseIcmsST v);
TdfeDeterminacaoBaseIcmsST StrToModBCST(bool& ok, const QString& s);
QString MotDesICMSToStr(TdfeMotivoDesoneracaoICMS v);
TdfeMotivoDesoneracaoICMS StrToMotDesICMS(bool& ok, const QString& s);
QString MotRedAdRemToStr(TdfeMotivoReducaoAdRem v);
TdfeMotivoReducaoAdRem StrToMotRedAdRem(bool& ok, const QString& s);
QString CSTIPIToStr(TdfeCstIpi v);
TdfeCstIpi StrToCSTIPI(bool& ok, const QString& s);
QString IndSomaPISSTToStr(TdfeIndicadorSomaPISST v);
TdfeIndicadorSomaPISST StrToIndSomaPISST(bool& ok, const QString& s);
QString IndSomaCOFINSSTToStr(TdfeIndicadorSomaCOFINSST v);
TdfeIndicadorSomaCOFINSST StrToIndSomaCOFINSST(bool& ok, const QString& s);
QString ISSQNcSitTribToStr(TdfeISSQNcSitTrib v);
TdfeISSQNcSitTrib StrToCSitTrib(bool& ok, const QString& s);
QString IndISSToStr(TdfeIndicadorISS v);
TdfeIndicadorISS StrToIndISS(bool& ok, const QString& s);

QString ModFreteToStr(TdfeModalidadeFrete v);
TdfeModalidadeFrete StrToModFrete(bool& ok, const QString& s);
QString IndProcToStr(TdfeIndicadorProcesso v);
TdfeIndicadorProcesso StrToIndProc(bool& ok, const QString& s);
QString TipoAtoToStr(TdfeTipoAtoConcessorio v);
TdfeTipoAtoConcessorio StrToTipoAto(bool& ok, const QString& s);
QString TBandToStr(TdfeBandeiraCartao v);
TdfeBandeiraCartao StrToTBand(bool& ok, const QString& s);
QString TPagToStr(TdfeFormaPagamento v);
TdfeFormaPagamento StrToTPag(bool& ok, const QString& s);

QString TpAutorToStr(TdfeTipoAutor v);
TdfeTipoAutor StrToTpAutor(bool& ok, const QString& s);
QString TpAutorizacaoToStr(TdfeTipoAutorizacao v);
TdfeTipoAutorizacao StrToTpAutorizacao(bool& ok, const QString& s);
QString TpMotivoToStr(TdfeTipoMotivo v);
TdfeTipoMotivo StrToTpMotivo(bool& ok, const QString& s);
QString IndOpToStr(TdfeIndOperacao v);
TdfeIndOperacao StrToIndOp(bool& ok, const QString& s);

// ---- Printed descriptions (DANFE) ----------------------------------------------------------------------------

// fpOutro with a free description prints that description; every other case the table's text.
QString TPagToDescricao(TdfeFormaPagamento v, const QString& xPag);
QString IndProcToDescricao(TdfeIndicadorProcesso v);
// Wording of the layout version: ve400 has its own, earlier versions share one.
QString ModFreteToDescricao(TdfeModalidadeFrete v, TdfeVersaoDF versao);
QString TpOpToDescricao(TdfeTipoOperacao v);
QString CondVeicToDescricao(TdfeCondicaoVeiculo v);
QString TpArmaToDescricao(TdfeTipoArma v);
// Vehicle group codes given as numbers; an unknown N prints N followed by "NÃO DEFINIDO"/"NÃO DEFINIDA".
QString TpRestToDescricao(int codigo);
QString EspVeicToDescricao(int codigo);
QString TpVeicToDescricao(int codigo);
// Vehicle group codes given as text, read as integers (non-numeric counts as 0); an unknown code prints the text
// followed by "NÃO DEFINIDA"/"NÃO DEFINIDO".
QString CCorDENATRANToDescricao(const QString& codigo);
QString TpCombToDescricao(const QString& codigo);
// Exactly "R" or "N"; anything else "NÃO DEFINIDA".
QString VINToDescricao(const QString& codigo);

} // namespace tavoren::nfe
