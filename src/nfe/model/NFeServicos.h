#pragma once
// Services, message schemas, document model, layout version and QR-code version of the NF-e family, with their
// conversions, and the option enumerations of the writer and of the DANFE. Pure, thread-safe.

#include "dfe/DFeConversao.h"

namespace tavoren::nfe {

using namespace tavoren::dfe;

// The service keys of the services file; the three event services share one key.
enum TdfeServicoNFe : std::uint8_t {
    snRecepcao, snRetRecepcao, snCancelamento, snInutilizacao, snConsultaProtocolo, snStatusServico,
    snConsultaCadastro, snRecepcaoEvento, snRecepcaoEventoUF, snRecepcaoEventoAN, snConsultaDest, snDownloadNF,
    snAutorizacao, snRetAutorizacao, snAdministrarCSCNFCe, snDistribuicaoDFe, snEventoEPEC
};

// Message schemas; the value name without its first three letters is the schema file stem.
enum TSchemaNFe : std::uint8_t {
    schErro, schNfe, schcancNFe, schInutNFe, schEnvCCe, schEnvEventoCancNFe, schEnvConfRecebto, schEnvEPEC,
    schconsReciNFe, schconsSitNFe, schconsStatServ, schconsCad, schenvEvento, schconsNFeDest, schdownloadNFe,
    schretEnviNFe, schadmCscNFCe, schdistDFeInt, scheventoEPEC, schCancSubst, schPedProrrog1, schPedProrrog2,
    schCanPedProrrog1, schCanPedProrrog2, schManifDestConfirmacao, schManifDestCiencia, schManifDestDesconhecimento,
    schManifDestOperNaoRealizada, schCompEntrega, schCancCompEntrega, schAtorInteressadoNFe, schInsucessoEntregaNFe,
    schCancInsucessoEntregaNFe, schConcFinanceira, schCancConcFinanceira
};

enum TdfeModeloDF : std::uint8_t { moNFe, moNFCe };
enum TdfeVersaoDF : std::uint8_t { ve200, ve300, ve310, ve400 };
enum TdfeVersaoQrCode : std::uint8_t { veqr000, veqr100, veqr200 };

enum TForcarGeracaoTag : std::uint8_t { fgtNunca, fgtSomenteProducao, fgtSomenteHomologacao, fgtSempre };
enum TdfePercentualTributos : std::uint8_t { ptValorProdutos, ptValorNF, ptPersonalizado };
enum TdfeImprimeDescAcrescItem : std::uint8_t { idaiSempre, idaiNunca, idaiComValor };
enum TImprimirUnidQtdeValor : std::uint8_t { iuComercial, iuTributavel, iuComercialETributavel };
enum TdfeInformacoesDePagamento : std::uint8_t { eipNunca, eipAdicionais, eipQuadro };

QString ServicoNFeToStr(TdfeServicoNFe v);
// "RecepcaoEvento" reads as snRecepcaoEventoAN (the last of its three pairs); default snRecepcao.
TdfeServicoNFe StrToServicoNFe(bool& ok, const QString& s);
// schErro for a value outside the table.
TSchemaNFe ServicoNFeToSchema(TdfeServicoNFe v);
// The schema file stem: schconsReciNFe -> "consReciNFe".
QString SchemaNFeToStr(TSchemaNFe v);
// The event schema stem ("e110111" for schcancNFe), '' for the schemas that are no event.
QString TpEventoToNomeSchema(TSchemaNFe v);

QString ModeloDFToStr(TdfeModeloDF v);
TdfeModeloDF StrToModeloDF(bool& ok, const QString& s);
// "NFCe" for moNFCe, "NFe" for anything else: prefix of services-file sections and file names.
QString ModeloDFToPrefixo(TdfeModeloDF v);

QString VersaoDFToStr(TdfeVersaoDF v);
double VersaoDFToDbl(TdfeVersaoDF v);
// Classifies any number (below 3.00 -> ve200 ... 4.00 and above -> ve400); `ok` is always true.
TdfeVersaoDF DblToVersaoDF(bool& ok, double versao);

QString VersaoQrCodeToStr(TdfeVersaoQrCode v);
double VersaoQrCodeToDbl(TdfeVersaoQrCode v);

} // namespace tavoren::nfe
