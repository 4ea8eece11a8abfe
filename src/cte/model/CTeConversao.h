#pragma once
// The CT-e's own coded fields: one enumeration per field with the pair of conversions (value -> code written in
// the XML, code read -> value), each a table over the shared lookups of dfe/DFeConversao.h. The codes the CT-e
// shares with the other documents (environment, emission, modal, CST, vehicle and unit types ...) are the layer's.
// A value without a code writes the empty text, which the writer takes as "leave the tag out". Pure, thread-safe.

#include "dfe/DFeConversao.h"

namespace tavoren::cte {

using namespace tavoren::dfe;

enum TModeloNF : std::uint8_t { moNF011AAvulsa, moNFProdutor };
enum TFormaPagamentoCTe : std::uint8_t { fpPago, fpAPagar, fpOutros };
enum TTipoCTe : std::uint8_t { tcNormal, tcComplemento, tcAnulacao, tcSubstituto, tcGTVe, tcCTeSimp, tcSubstCTeSimp };
// No value has the code "5".
enum TTipoServicoCTe : std::uint8_t {
    tsNormal, tsSubcontratacao, tsRedespacho, tsRedespachoIntermediario, tsServicoVinculadoMultimodal,
    tsTransportePessoas, tsTransporteValores, tsExcessoBagagem, tsGTV
};
enum TRetiraCTe : std::uint8_t { rtSim, rtNao };
enum TTomadorCTe : std::uint8_t { tmRemetente, tmExpedidor, tmRecebedor, tmDestinatario, tmOutros };
enum TLotacaoCTe : std::uint8_t { ltNao, ltSim };
enum TDirecaoCTe : std::uint8_t { drNorte, drLeste, drSul, drOeste };
enum TTipoTrafegoCTe : std::uint8_t { ttProprio, ttMutuo, ttRodoferroviario, ttRodoviario };
enum TTipoDataPeriodoCTe : std::uint8_t { tdSemData, tdNaData, tdAteData, tdApartirData, tdNoPeriodo, tdNaoInformado };
enum TTipoHorarioCTe : std::uint8_t {
    thSemHorario, thNoHorario, thAteHorario, thApartirHorario, thNoIntervalo, thNaoInformado
};
enum TTipoDocumentoOutrosCTe : std::uint8_t { toDeclaracao, toDutoviario, toCFeSAT, toNFCe, toOutros };
// The layout's table of previous paper documents: "00" to "13", then "99".
enum TTipoDocumentoAnteriorCTe : std::uint8_t {
    daTipo00, daTipo01, daTipo02, daTipo03, daTipo04, daTipo05, daTipo06, daTipo07, daTipo08, daTipo09, daTipo10,
    daTipo11, daTipo12, daTipo13, daTipo99
};
enum TTipoProprietarioCTe : std::uint8_t { tpProprio, tpTerceiro };
enum TFerroviaCTe : std::uint8_t { fvOrigem, fvDestino };
enum TIndNegociavelCTe : std::uint8_t { inNaoNegociavel, inNegociavel };
enum TTipoVeiculoCTe : std::uint8_t { tvTracao, tvReboque };
enum TTipoEspecieCTe : std::uint8_t { esTipo1, esTipo2, esTipo3, esTipo4 };
enum TResponsavelSeguroCTe : std::uint8_t {
    rsRemetente, rsExpedidor, rsRecebedor, rsDestinatario, rsEmitenteCTe, rsTomadorServico
};
enum TInfManuseioCTe : std::uint8_t {
    im01, im02, im03, im04, im05, im06, im07, im08, im09, im10, im11, im12, im13, im14, im15, im99
};
enum TUnidadeArtigoPerigosoCTe : std::uint8_t { uaTipo1, uaTipo2, uaTipo3, uaTipo4, uaTipo5 };
enum TTipoFretamentoCTe : std::uint8_t { tfNenhum, tfEventual, tfContinuo };
enum TTipoComponenteGTVCTe : std::uint8_t { cgTipo1, cgTipo2, cgTipo3, cgTipo4, cgTipo5, cgTipo6 };
enum TTipoNumerarioCTe : std::uint8_t { tnTipo1, tnTipo2 };
enum TCRTCTe : std::uint8_t { crtNenhum, crtTipo1, crtTipo2, crtTipo3, crtTipo4 };
enum TTipoMotivoCTe : std::uint8_t { mtTipo1, mtTipo2, mtTipo3, mtTipo4 };
enum TTipoPrestacaoCTe : std::uint8_t { tpTotal, tpParcial };

// From-text conversions never raise: an unknown code clears `ok` and gives the enumeration's first value.

QString ModeloNFToStr(TModeloNF v);
TModeloNF StrToModeloNF(bool& ok, const QString& s);
QString FormaPagamentoToStr(TFormaPagamentoCTe v);
TFormaPagamentoCTe StrToFormaPagamento(bool& ok, const QString& s);
QString TpCTeToStr(TTipoCTe v);
TTipoCTe StrToTpCTe(bool& ok, const QString& s);
QString TpServToStr(TTipoServicoCTe v);
TTipoServicoCTe StrToTpServ(bool& ok, const QString& s);
QString RetiraToStr(TRetiraCTe v);
TRetiraCTe StrToRetira(bool& ok, const QString& s);
QString TpTomadorToStr(TTomadorCTe v);
TTomadorCTe StrToTpTomador(bool& ok, const QString& s);
QString LotacaoToStr(TLotacaoCTe v);
TLotacaoCTe StrToLotacao(bool& ok, const QString& s);
QString DirecaoToStr(TDirecaoCTe v);
TDirecaoCTe StrToDirecao(bool& ok, const QString& s);
QString TpTrafegoToStr(TTipoTrafegoCTe v);
TTipoTrafegoCTe StrToTpTrafego(bool& ok, const QString& s);
QString TpDataPeriodoToStr(TTipoDataPeriodoCTe v);
TTipoDataPeriodoCTe StrToTpDataPeriodo(bool& ok, const QString& s);
QString TpHorarioToStr(TTipoHorarioCTe v);
TTipoHorarioCTe StrToTpHorario(bool& ok, const QString& s);
QString TpDocumentoOutrosToStr(TTipoDocumentoOutrosCTe v);
TTipoDocumentoOutrosCTe StrToTpDocumentoOutros(bool& ok, const QString& s);
QString TpDocumentoAnteriorToStr(TTipoDocumentoAnteriorCTe v);
TTipoDocumentoAnteriorCTe StrToTpDocumentoAnterior(bool& ok, const QString& s);
QString TpProprietarioToStr(TTipoProprietarioCTe v);
TTipoProprietarioCTe StrToTpProprietario(bool& ok, const QString& s);
QString FerroviaToStr(TFerroviaCTe v);
TFerroviaCTe StrToFerrovia(bool& ok, const QString& s);
QString IndNegociavelToStr(TIndNegociavelCTe v);
TIndNegociavelCTe StrToIndNegociavel(bool& ok, const QString& s);
QString TpVeiculoToStr(TTipoVeiculoCTe v);
TTipoVeiculoCTe StrToTpVeiculo(bool& ok, const QString& s);
QString TpEspecieToStr(TTipoEspecieCTe v);
TTipoEspecieCTe StrToTpEspecie(bool& ok, const QString& s);
QString RespSeguroToStr(TResponsavelSeguroCTe v);
TResponsavelSeguroCTe StrToRespSeguro(bool& ok, const QString& s);
// Layouts 3.00 and 4.00: "01" to "15" and "99".
QString InfManuseioToStr(TInfManuseioCTe v);
TInfManuseioCTe StrToInfManuseio(bool& ok, const QString& s);
// Layout 2.00: "1" to "9" and "99"; im10 to im15 have no code there (written empty, never read).
QString InfManuseioV2ToStr(TInfManuseioCTe v);
TInfManuseioCTe StrToInfManuseioV2(bool& ok, const QString& s);
QString UniArtigoPerigosoToStr(TUnidadeArtigoPerigosoCTe v);
TUnidadeArtigoPerigosoCTe StrToUniArtigoPerigoso(bool& ok, const QString& s);
// tfNenhum has the empty code.
QString TpFretamentoToStr(TTipoFretamentoCTe v);
TTipoFretamentoCTe StrToTpFretamento(bool& ok, const QString& s);
QString TpComponenteGTVToStr(TTipoComponenteGTVCTe v);
TTipoComponenteGTVCTe StrToTpComponenteGTV(bool& ok, const QString& s);
QString TpNumerarioToStr(TTipoNumerarioCTe v);
TTipoNumerarioCTe StrToTpNumerario(bool& ok, const QString& s);
// crtNenhum has the empty code.
QString CRTCTeToStr(TCRTCTe v);
TCRTCTe StrToCRTCTe(bool& ok, const QString& s);
QString TpMotivoToStr(TTipoMotivoCTe v);
TTipoMotivoCTe StrToTpMotivo(bool& ok, const QString& s);
QString TpPrestacaoToStr(TTipoPrestacaoCTe v);
TTipoPrestacaoCTe StrToTpPrestacao(bool& ok, const QString& s);

// The printed words of a code ("A PAGAR", "SUBCONTRATAÇÃO" ...); '' for a value without one.
QString FormaPagamentoToDescricao(TFormaPagamentoCTe v);
QString TpCTeToDescricao(TTipoCTe v);
QString TpServToDescricao(TTipoServicoCTe v);
QString TpTomadorToDescricao(TTomadorCTe v);
QString RespSeguroToDescricao(TResponsavelSeguroCTe v);

} // namespace tavoren::cte
