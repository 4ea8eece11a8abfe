#pragma once
// Event types of every document family with their six-digit codes and short names, the NF-e converter from
// code to type, and the registry through which code that knows only a document kind's name ("NFe", "CTe")
// converts an event code with that kind's converter (the same code means different events in different
// families, so a converter belongs to one family).

#include "DFeConversao.h"

namespace tavoren::dfe {

enum TdfeTipoEvento : std::uint8_t {
    teNaoMapeado, teCCe, teCancelamento, teManifDestConfirmacao, teManifDestCiencia, teManifDestDesconhecimento,
    teManifDestOperNaoRealizada, teEncerramento, teEPEC, teInclusaoCondutor, teMultiModal, teRegistroPassagem,
    teRegistroPassagemBRId, teEPECNFe, teRegistroCTe, teRegistroPassagemNFeCancelado, teRegistroPassagemNFeRFID,
    teCTeCancelado, teMDFeCancelado, teVistoriaSuframa, tePedProrrog1, tePedProrrog2, teCanPedProrrog1,
    teCanPedProrrog2, teEventoFiscoPP1, teEventoFiscoPP2, teEventoFiscoCPP1, teEventoFiscoCPP2,
    teRegistroPassagemNFe, teConfInternalizacao, teCTeAutorizado, teMDFeAutorizado, tePrestDesacordo, teGTV,
    teMDFeAutorizado2, teNaoEmbarque, teMDFeCancelado2, teMDFeAutorizadoComCTe, teRegPasNfeProMDFe,
    teRegPasNfeProMDFeCte, teRegPasAutMDFeComCte, teCancelamentoMDFeAutComCTe, teAverbacaoExportacao,
    teAutCteComplementar, teCancCteComplementar, teCTeSubstituicao, teCTeAnulacao, teLiberacaoEPEC,
    teLiberacaoPrazoCanc, teAutorizadoRedespacho, teAutorizadoRedespIntermed, teAutorizadoSubcontratacao,
    teAutorizadoServMultimodal, teCancelamentoPorSubstituicao, teAlteracaoPoltrona, teComprovanteEntregaCTe,
    teCancComprovanteEntregaCTe, teEvento110115, teEvento240140, teEvento240150, teEvento240170, teEvento110116,
    teExcessoBagagem, teEncerramentoFisco, teComprEntregaNFe, teCancComprEntregaNFe, teAtorInteressadoNFe,
    teComprEntregaCTe, teCancComprEntregaCTe, teEvento110117, teEvento110118, teCancPrestDesacordo,
    teInsucessoEntregaCTe, teCancInsucessoEntregaCTe, teInsucessoEntregaNFe, teCancInsucessoEntregaNFe,
    teConcFinanceira, teCancConcFinanceira, teRegistroPassagemMDFe
};

// The code written in tpEvento; every value has one ('' only for a value outside the enumeration).
QString TpEventoToStr(TdfeTipoEvento v);
// Short name, used as the literal folder name of the event's files. Values the layouts leave unnamed get their
// value name without "te" ("ComprovanteEntregaCTe", "Evento110115"), so no two types share a folder.
QString TpEventoToNome(TdfeTipoEvento v);
// The description an event request writes in descEvento, for the types of every family that have one ('' for
// the others). "Comprovante de Entrega do CT-e", "MDF-e Autorizado" ...
QString TpEventoToDescricao(TdfeTipoEvento v);
// The NF-e converter: "110112" is teCancelamentoPorSubstituicao; a code that is no NF-e event gives
// teNaoMapeado and a false flag.
TdfeTipoEvento StrToTpEventoNFe(bool& ok, const QString& codigo);

using TStrToTpEventoFunc = TdfeTipoEvento (*)(bool& ok, const QString& codigo);

// Registers a converter under a document kind (compared upper-cased); a kind already registered keeps its first
// converter. The NF-e converter is registered under "NFe" from the start.
void RegistrarStrToTpEvento(TStrToTpEventoFunc conversor, const QString& tipoDocumento);
// Converts with the kind's converter; for a kind nobody registered the result is teNaoMapeado and `ok` is left
// as the caller had it.
TdfeTipoEvento StrToTpEventoDFe(bool& ok, const QString& codigo, const QString& tipoDocumento);

} // namespace tavoren::dfe
