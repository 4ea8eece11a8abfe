#pragma once
// Layout versions, document models, web-service layouts, message schemas and event codes of the CT-e family,
// with their conversions. Pure, thread-safe (the registration of the event converter is guarded by the layer).

#include "dfe/DFeConversao.h"
#include "dfe/DFeTipoEvento.h"

namespace tavoren::cte {

using namespace tavoren::dfe;

enum TVersaoCTe : std::uint8_t { ve200, ve300, ve400 };
// The simplified CT-e carries model 57 in its key and in `mod`: it is told apart by tpCTe 5 or 6, never by its
// model code. "58" only reads as it.
enum TModeloCTe : std::uint8_t { moCTe, moGTVe, moCTeOS, moCTeSimp };

enum TSchemaCTe : std::uint8_t {
    schErro, schCTe, schCTeOS, schGTVe, schcancCTe, schInutCTe, schEventoCTe, schCTeSimp, schconsReciCTe,
    schconsSitCTe, schconsStatServCTe, schconsCad, schcteModalAereo, schcteModalAquaviario, schcteModalDutoviario,
    schcteModalFerroviario, schcteModalRodoviario, schcteMultiModal, schevEPECCTe, schevCancCTe, schevRegMultimodal,
    schevCCeCTe, schdistDFeInt, schcteModalRodoviarioOS, schevPrestDesacordo, schevGTV, schevCECTe, schevCancCECTe,
    schevCancPrestDesacordo, schevIECTe, schevCancIECTe
};

// The web services; the two URL layouts stand for the addresses "URL-QRCode" and "URL-ConsultaCTe", which are no
// service names.
enum TLayOutCTe : std::uint8_t {
    layRecepcao, layRetRecepcao, layCancelamento, layInutilizacao, layConsultaProtocolo, layStatusServico,
    layConsultaCadastro, layRecepcaoEvento, layRecepcaoEventoAN, layDistribuicaoDFe, layRecepcaoOS, layRecepcaoSinc,
    layRecepcaoGTVe, layURLQRCode, layURLConsultaCTe, layRecepcaoSimp
};

QString VersaoCTeToStr(TVersaoCTe v);
TVersaoCTe StrToVersaoCTe(bool& ok, const QString& s);
double VersaoCTeToDbl(TVersaoCTe v);
// Exactly 2, 3 or 4; any other number clears `ok` and gives ve200.
TVersaoCTe DblToVersaoCTe(bool& ok, double versao);

// moCTeSimp writes "57".
QString ModeloCTeToStr(TModeloCTe v);
TModeloCTe StrToModeloCTe(bool& ok, const QString& s);
// The kind's name in tag, service and schema names: "GTVe", "CTeOS", "CTeSimp", else "CTe".
QString ModeloCTeToPrefixo(TModeloCTe v);

// The processed document's element: "cteProc", "cteOSProc", "GTVeProc", and "cteProcSimp" for the simplified CT-e
// (the name of the official schema).
QString ModeloCTeToProcessado(TModeloCTe v);

// The service name keying the address list; '' for the two URL layouts, and no name reads as them.
QString LayOutToServico(TLayOutCTe v);
TLayOutCTe ServicoToLayOut(bool& ok, const QString& s);
// The schema of the message sent; schErro for the URL layouts.
TSchemaCTe LayOutToSchema(TLayOutCTe v);
// The schema file stem: schconsReciCTe -> "consReciCTe".
QString SchemaCTeToStr(TSchemaCTe v);

// The versaoModal attribute of a modal group: the document's version ("2.00" below 3.00) for each of the six
// modals; '' for a value that is no modal.
QString VersaoModalToStr(TVersaoCTe versao, TdfeModal modal);

// The CT-e's event codes: the fourteen of the layout (delivery proof "110180" included); any other code, an NF-e
// one such as "210200" too, clears `ok` and gives teNaoMapeado. Writing goes through TpEventoToStr.
TdfeTipoEvento StrToTpEventoCTe(bool& ok, const QString& codigo);
// Registers StrToTpEventoCTe under the kind "CTe" with the layer's converter registry; the program's start-up calls
// it, and calling it again changes nothing.
void RegistrarEventosCTe();

} // namespace tavoren::cte
