#include "CTeConversao.h"

#include <array>

namespace tavoren::cte {

namespace {

using namespace dfe::tabela;

constexpr Tabela<TModeloNF, 2> kModeloNF{{{moNF011AAvulsa, "01"}, {moNFProdutor, "04"}}};
constexpr Tabela<TFormaPagamentoCTe, 3> kFormaPagamento{
    {{fpPago, "0", "PAGO"}, {fpAPagar, "1", "A PAGAR"}, {fpOutros, "2", "OUTROS"}}};
constexpr Tabela<TTipoCTe, 7> kTpCTe{{{tcNormal, "0", "NORMAL"},
                                      {tcComplemento, "1", "COMPLEMENTO"},
                                      {tcAnulacao, "2", "ANULAÇÃO"},
                                      {tcSubstituto, "3", "SUBSTITUTO"},
                                      {tcGTVe, "4", "GTVe"},
                                      {tcCTeSimp, "5", "CTeSimp"},
                                      {tcSubstCTeSimp, "6", "SubstCTeSimpl"}}};
constexpr Tabela<TTipoServicoCTe, 9> kTpServ{{{tsNormal, "0", "NORMAL"},
                                              {tsSubcontratacao, "1", "SUBCONTRATAÇÃO"},
                                              {tsRedespacho, "2", "REDESPACHO"},
                                              {tsRedespachoIntermediario, "3", "REDESP. INTERMEDIÁRIO"},
                                              {tsServicoVinculadoMultimodal, "4", "VINC. A MULTIMODAL"},
                                              {tsTransportePessoas, "6", "TRANSP. PESSOAS"},
                                              {tsTransporteValores, "7", "TRANSP. VALORES"},
                                              {tsExcessoBagagem, "8", "EXCESSO BAGAGEM"},
                                              {tsGTV, "9", "GTV"}}};
constexpr Tabela<TRetiraCTe, 2> kRetira{{{rtSim, "0"}, {rtNao, "1"}}};
constexpr Tabela<TTomadorCTe, 5> kTomador{{{tmRemetente, "0", "REMETENTE"},
                                           {tmExpedidor, "1", "EXPEDIDOR"},
                                           {tmRecebedor, "2", "RECEBEDOR"},
                                           {tmDestinatario, "3", "DESTINATARIO"},
                                           {tmOutros, "4", "OUTROS"}}};
constexpr Tabela<TLotacaoCTe, 2> kLotacao{{{ltNao, "0"}, {ltSim, "1"}}};
constexpr Tabela<TDirecaoCTe, 4> kDirecao{{{drNorte, "N"}, {drLeste, "L"}, {drSul, "S"}, {drOeste, "O"}}};
constexpr Tabela<TTipoTrafegoCTe, 4> kTpTrafego{
    {{ttProprio, "0"}, {ttMutuo, "1"}, {ttRodoferroviario, "2"}, {ttRodoviario, "3"}}};
constexpr Tabela<TTipoDataPeriodoCTe, 6> kTpDataPeriodo{{{tdSemData, "0"},
                                                         {tdNaData, "1"},
                                                         {tdAteData, "2"},
                                                         {tdApartirData, "3"},
                                                         {tdNoPeriodo, "4"},
                                                         {tdNaoInformado, "N"}}};
constexpr Tabela<TTipoHorarioCTe, 6> kTpHorario{{{thSemHorario, "0"},
                                                 {thNoHorario, "1"},
                                                 {thAteHorario, "2"},
                                                 {thApartirHorario, "3"},
                                                 {thNoIntervalo, "4"},
                                                 {thNaoInformado, "N"}}};
constexpr Tabela<TTipoDocumentoOutrosCTe, 5> kTpDocumentoOutros{
    {{toDeclaracao, "00"}, {toDutoviario, "10"}, {toCFeSAT, "59"}, {toNFCe, "65"}, {toOutros, "99"}}};
constexpr auto kTpDocumentoAnterior = Sequencia<TTipoDocumentoAnteriorCTe, 15>(
    {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "99"});
constexpr Tabela<TTipoProprietarioCTe, 2> kTpProprietario{{{tpProprio, "P"}, {tpTerceiro, "T"}}};
constexpr Tabela<TFerroviaCTe, 2> kFerrovia{{{fvOrigem, "1"}, {fvDestino, "2"}}};
constexpr Tabela<TIndNegociavelCTe, 2> kIndNegociavel{{{inNaoNegociavel, "0"}, {inNegociavel, "1"}}};
constexpr Tabela<TTipoVeiculoCTe, 2> kTpVeiculo{{{tvTracao, "0"}, {tvReboque, "1"}}};
constexpr auto kTpEspecie = Sequencia<TTipoEspecieCTe, 4>({"1", "2", "3", "4"});
constexpr Tabela<TResponsavelSeguroCTe, 6> kRespSeguro{{{rsRemetente, "0", "REMETENTE"},
                                                        {rsExpedidor, "1", "EXPEDIDOR"},
                                                        {rsRecebedor, "2", "RECEBEDOR"},
                                                        {rsDestinatario, "3", "DESTINATARIO"},
                                                        {rsEmitenteCTe, "4", "EMITENTE"},
                                                        {rsTomadorServico, "5", "TOMADOR SERVICO"}}};
constexpr auto kInfManuseio = Sequencia<TInfManuseioCTe, 16>(
    {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15", "99"});
// im10 to im15 did not exist in layout 2.00.
constexpr Tabela<TInfManuseioCTe, 10> kInfManuseioV2{{{im01, "1"},
                                                      {im02, "2"},
                                                      {im03, "3"},
                                                      {im04, "4"},
                                                      {im05, "5"},
                                                      {im06, "6"},
                                                      {im07, "7"},
                                                      {im08, "8"},
                                                      {im09, "9"},
                                                      {im99, "99"}}};
constexpr auto kUniArtigoPerigoso = Sequencia<TUnidadeArtigoPerigosoCTe, 5>({"1", "2", "3", "4", "5"});
// The values without a code hold the empty one, first, so that an unknown code gives them too.
constexpr Tabela<TTipoFretamentoCTe, 3> kTpFretamento{{{tfNenhum, ""}, {tfEventual, "1"}, {tfContinuo, "2"}}};
constexpr auto kTpComponenteGTV = Sequencia<TTipoComponenteGTVCTe, 6>({"1", "2", "3", "4", "5", "6"});
constexpr auto kTpNumerario = Sequencia<TTipoNumerarioCTe, 2>({"1", "2"});
constexpr Tabela<TCRTCTe, 5> kCRT{
    {{crtNenhum, ""}, {crtTipo1, "1"}, {crtTipo2, "2"}, {crtTipo3, "3"}, {crtTipo4, "4"}}};
constexpr auto kTpMotivo = Sequencia<TTipoMotivoCTe, 4>({"1", "2", "3", "4"});
constexpr Tabela<TTipoPrestacaoCTe, 2> kTpPrestacao{{{tpTotal, "1"}, {tpParcial, "2"}}};

} // namespace

QString ModeloNFToStr(TModeloNF v) { return Para<kModeloNF>(v); }
TModeloNF StrToModeloNF(bool& ok, const QString& s) { return De(ok, s, kModeloNF); }
QString FormaPagamentoToStr(TFormaPagamentoCTe v) { return Para<kFormaPagamento>(v); }
TFormaPagamentoCTe StrToFormaPagamento(bool& ok, const QString& s) { return De(ok, s, kFormaPagamento); }
QString TpCTeToStr(TTipoCTe v) { return Para<kTpCTe>(v); }
TTipoCTe StrToTpCTe(bool& ok, const QString& s) { return De(ok, s, kTpCTe); }
QString TpServToStr(TTipoServicoCTe v) { return Para<kTpServ>(v); }
TTipoServicoCTe StrToTpServ(bool& ok, const QString& s) { return De(ok, s, kTpServ); }
QString RetiraToStr(TRetiraCTe v) { return Para<kRetira>(v); }
TRetiraCTe StrToRetira(bool& ok, const QString& s) { return De(ok, s, kRetira); }
QString TpTomadorToStr(TTomadorCTe v) { return Para<kTomador>(v); }
TTomadorCTe StrToTpTomador(bool& ok, const QString& s) { return De(ok, s, kTomador); }
QString LotacaoToStr(TLotacaoCTe v) { return Para<kLotacao>(v); }
TLotacaoCTe StrToLotacao(bool& ok, const QString& s) { return De(ok, s, kLotacao); }
QString DirecaoToStr(TDirecaoCTe v) { return Para<kDirecao>(v); }
TDirecaoCTe StrToDirecao(bool& ok, const QString& s) { return De(ok, s, kDirecao); }
QString TpTrafegoToStr(TTipoTrafegoCTe v) { return Para<kTpTrafego>(v); }
TTipoTrafegoCTe StrToTpTrafego(bool& ok, const QString& s) { return De(ok, s, kTpTrafego); }
QString TpDataPeriodoToStr(TTipoDataPeriodoCTe v) { return Para<kTpDataPeriodo>(v); }
TTipoDataPeriodoCTe StrToTpDataPeriodo(bool& ok, const QString& s) { return De(ok, s, kTpDataPeriodo); }
QString TpHorarioToStr(TTipoHorarioCTe v) { return Para<kTpHorario>(v); }
TTipoHorarioCTe StrToTpHorario(bool& ok, const QString& s) { return De(ok, s, kTpHorario); }
QString TpDocumentoOutrosToStr(TTipoDocumentoOutrosCTe v) { return Para<kTpDocumentoOutros>(v); }
TTipoDocumentoOutrosCTe StrToTpDocumentoOutros(bool& ok, const QString& s) { return De(ok, s, kTpDocumentoOutros); }
QString TpDocumentoAnteriorToStr(TTipoDocumentoAnteriorCTe v) { return Para<kTpDocumentoAnterior>(v); }
TTipoDocumentoAnteriorCTe StrToTpDocumentoAnterior(bool& ok, const QString& s)
{
    return De(ok, s, kTpDocumentoAnterior);
}
QString TpProprietarioToStr(TTipoProprietarioCTe v) { return Para<kTpProprietario>(v); }
TTipoProprietarioCTe StrToTpProprietario(bool& ok, const QString& s) { return De(ok, s, kTpProprietario); }
QString FerroviaToStr(TFerroviaCTe v) { return Para<kFerrovia>(v); }
TFerroviaCTe StrToFerrovia(bool& ok, const QString& s) { return De(ok, s, kFerrovia); }
QString IndNegociavelToStr(TIndNegociavelCTe v) { return Para<kIndNegociavel>(v); }
TIndNegociavelCTe StrToIndNegociavel(bool& ok, const QString& s) { return De(ok, s, kIndNegociavel); }
QString TpVeiculoToStr(TTipoVeiculoCTe v) { return Para<kTpVeiculo>(v); }
TTipoVeiculoCTe StrToTpVeiculo(bool& ok, const QString& s) { return De(ok, s, kTpVeiculo); }
QString TpEspecieToStr(TTipoEspecieCTe v) { return Para<kTpEspecie>(v); }
TTipoEspecieCTe StrToTpEspecie(bool& ok, const QString& s) { return De(ok, s, kTpEspecie); }
QString RespSeguroToStr(TResponsavelSeguroCTe v) { return Para<kRespSeguro>(v); }
TResponsavelSeguroCTe StrToRespSeguro(bool& ok, const QString& s) { return De(ok, s, kRespSeguro); }
QString InfManuseioToStr(TInfManuseioCTe v) { return Para<kInfManuseio>(v); }
TInfManuseioCTe StrToInfManuseio(bool& ok, const QString& s) { return De(ok, s, kInfManuseio); }
QString InfManuseioV2ToStr(TInfManuseioCTe v) { return Para<kInfManuseioV2>(v); }
TInfManuseioCTe StrToInfManuseioV2(bool& ok, const QString& s) { return De(ok, s, kInfManuseioV2); }
QString UniArtigoPerigosoToStr(TUnidadeArtigoPerigosoCTe v) { return Para<kUniArtigoPerigoso>(v); }
TUnidadeArtigoPerigosoCTe StrToUniArtigoPerigoso(bool& ok, const QString& s) { return De(ok, s, kUniArtigoPerigoso); }
QString TpFretamentoToStr(TTipoFretamentoCTe v) { return Para<kTpFretamento>(v); }
TTipoFretamentoCTe StrToTpFretamento(bool& ok, const QString& s) { return De(ok, s, kTpFretamento); }
QString TpComponenteGTVToStr(TTipoComponenteGTVCTe v) { return Para<kTpComponenteGTV>(v); }
TTipoComponenteGTVCTe StrToTpComponenteGTV(bool& ok, const QString& s) { return De(ok, s, kTpComponenteGTV); }
QString TpNumerarioToStr(TTipoNumerarioCTe v) { return Para<kTpNumerario>(v); }
TTipoNumerarioCTe StrToTpNumerario(bool& ok, const QString& s) { return De(ok, s, kTpNumerario); }
QString CRTCTeToStr(TCRTCTe v) { return Para<kCRT>(v); }
TCRTCTe StrToCRTCTe(bool& ok, const QString& s) { return De(ok, s, kCRT); }
QString TpMotivoToStr(TTipoMotivoCTe v) { return Para<kTpMotivo>(v); }
TTipoMotivoCTe StrToTpMotivo(bool& ok, const QString& s) { return De(ok, s, kTpMotivo); }
QString TpPrestacaoToStr(TTipoPrestacaoCTe v) { return Para<kTpPrestacao>(v); }
TTipoPrestacaoCTe StrToTpPrestacao(bool& ok, const QString& s) { return De(ok, s, kTpPrestacao); }

QString FormaPagamentoToDescricao(TFormaPagamentoCTe v) { return Descricao(v, kFormaPagamento); }
QString TpCTeToDescricao(TTipoCTe v) { return Descricao(v, kTpCTe); }
QString TpServToDescricao(TTipoServicoCTe v) { return Descricao(v, kTpServ); }
QString TpTomadorToDescricao(TTomadorCTe v) { return Descricao(v, kTomador); }
QString RespSeguroToDescricao(TResponsavelSeguroCTe v) { return Descricao(v, kRespSeguro); }

} // namespace tavoren::cte
