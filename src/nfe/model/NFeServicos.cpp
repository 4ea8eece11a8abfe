/*
 * Turns the service, schema, model and version enumerations into the texts and numbers used for
 * them, and some of those texts back into values. Constant tables hold the pairs: Para looks a
 * text up by value and De a value by text, while the schema of a service is found by a linear
 * search and a schema's file stem by its ordinal. A new enumerator therefore needs its entry in
 * the matching table as well as in the header. Nothing here changes after compilation, so calls
 * need no order among themselves.
 */
#include "NFeServicos.h"

#include <array>

namespace tavoren::nfe {

namespace {

using namespace dfe::tabela;

// Three services carry the text "RecepcaoEvento". Reading that text back gives the last of them,
// so snRecepcaoEventoAN must stay below the other two or StrToServicoNFe changes its answer.
constexpr Tabela<TdfeServicoNFe, 17> kServicos{{{snRecepcao, "NfeRecepcao"},
                                                {snRetRecepcao, "NfeRetRecepcao"},
                                                {snCancelamento, "NfeCancelamento"},
                                                {snInutilizacao, "NfeInutilizacao"},
                                                {snConsultaProtocolo, "NfeConsultaProtocolo"},
                                                {snStatusServico, "NfeStatusServico"},
                                                {snConsultaCadastro, "NfeConsultaCadastro"},
                                                {snRecepcaoEvento, "RecepcaoEvento"},
                                                {snRecepcaoEventoUF, "RecepcaoEvento"},
                                                {snRecepcaoEventoAN, "RecepcaoEvento"},
                                                {snConsultaDest, "NfeConsultaDest"},
                                                {snDownloadNF, "NfeDownloadNF"},
                                                {snAutorizacao, "NfeAutorizacao"},
                                                {snRetAutorizacao, "NfeRetAutorizacao"},
                                                {snAdministrarCSCNFCe, "AdministrarCSCNFCe"},
                                                {snDistribuicaoDFe, "NFeDistribuicaoDFe"},
                                                {snEventoEPEC, "EventoEPEC"}}};

// One pair per service, in no order the search depends on. The event services share schenvEvento,
// and snRecepcao shares schNfe with snAutorizacao, so a schema does not lead back to a single
// service.
constexpr std::array<std::pair<TdfeServicoNFe, TSchemaNFe>, 17> kSchemaDoServico{{
    {snRecepcao, schNfe},
    {snRetRecepcao, schconsReciNFe},
    {snCancelamento, schcancNFe},
    {snInutilizacao, schInutNFe},
    {snConsultaProtocolo, schconsSitNFe},
    {snStatusServico, schconsStatServ},
    {snConsultaCadastro, schconsCad},
    {snRecepcaoEvento, schenvEvento},
    {snRecepcaoEventoUF, schenvEvento},
    {snRecepcaoEventoAN, schenvEvento},
    {snConsultaDest, schconsNFeDest},
    {snDownloadNF, schdownloadNFe},
    {snAutorizacao, schNfe},
    {snRetAutorizacao, schretEnviNFe},
    {snAdministrarCSCNFCe, schadmCscNFCe},
    {snDistribuicaoDFe, schdistDFeInt},
    {snEventoEPEC, scheventoEPEC},
}};

// Value names of TSchemaNFe in ordinal order.
constexpr std::array<const char*, 35> kNomesSchema{
    "schErro", "schNfe", "schcancNFe", "schInutNFe", "schEnvCCe", "schEnvEventoCancNFe", "schEnvConfRecebto",
    "schEnvEPEC", "schconsReciNFe", "schconsSitNFe", "schconsStatServ", "schconsCad", "schenvEvento",
    "schconsNFeDest", "schdownloadNFe", "schretEnviNFe", "schadmCscNFCe", "schdistDFeInt", "scheventoEPEC",
    "schCancSubst", "schPedProrrog1", "schPedProrrog2", "schCanPedProrrog1", "schCanPedProrrog2",
    "schManifDestConfirmacao", "schManifDestCiencia", "schManifDestDesconhecimento", "schManifDestOperNaoRealizada",
    "schCompEntrega", "schCancCompEntrega", "schAtorInteressadoNFe", "schInsucessoEntregaNFe",
    "schCancInsucessoEntregaNFe", "schConcFinanceira", "schCancConcFinanceira"};

// The key is the schema and not the event code. Cancellation stands under schcancNFe, the same
// value ServicoNFeToSchema gives for snCancelamento. A schema that is not listed yields an empty
// text.
constexpr Tabela<TSchemaNFe, 19> kNomeSchemaEvento{{{schEnvCCe, "e110110"},
                                                    {schcancNFe, "e110111"},
                                                    {schCancSubst, "e110112"},
                                                    {schEnvEPEC, "e110140"},
                                                    {schPedProrrog1, "e111500"},
                                                    {schPedProrrog2, "e111501"},
                                                    {schCanPedProrrog1, "e111502"},
                                                    {schCanPedProrrog2, "e111503"},
                                                    {schManifDestConfirmacao, "e210200"},
                                                    {schManifDestCiencia, "e210210"},
                                                    {schManifDestDesconhecimento, "e210220"},
                                                    {schManifDestOperNaoRealizada, "e210240"},
                                                    {schCompEntrega, "e110130"},
                                                    {schCancCompEntrega, "e110131"},
                                                    {schAtorInteressadoNFe, "e110150"},
                                                    {schInsucessoEntregaNFe, "e110192"},
                                                    {schCancInsucessoEntregaNFe, "e110193"},
                                                    {schConcFinanceira, "e110750"},
                                                    {schCancConcFinanceira, "e110751"}}};

constexpr Tabela<TdfeModeloDF, 2> kModelo{{{moNFe, "55"}, {moNFCe, "65"}}};
constexpr Tabela<TdfeVersaoDF, 4> kVersao{{{ve200, "2.00"}, {ve300, "3.00"}, {ve310, "3.10"}, {ve400, "4.00"}}};
constexpr Tabela<TdfeVersaoQrCode, 3> kVersaoQrCode{{{veqr000, "0"}, {veqr100, "1"}, {veqr200, "2"}}};

} // namespace

QString ServicoNFeToStr(TdfeServicoNFe v) { return Para<kServicos>(v); }
TdfeServicoNFe StrToServicoNFe(bool& ok, const QString& s) { return De(ok, s, kServicos); }

TSchemaNFe ServicoNFeToSchema(TdfeServicoNFe v)
{
    // Seventeen pairs are few enough to walk through. For snConsultaCadastro the seventh pair
    // matches and schconsCad is returned.
    for (const auto& [servico, schema] : kSchemaDoServico) {
        if (servico == v)
            return schema;
    }
    return schErro;
}

QString SchemaNFeToStr(TSchemaNFe v)
{
    // Adding 3 to the pointer steps over "sch": ordinal 8 is "schconsReciNFe" and gives
    // "consReciNFe". The names must stay in the exact order of TSchemaNFe, since a name inserted
    // elsewhere would shift the stems after it. An ordinal past the table gives a null text
    // instead of reading beyond it.
    return v < kNomesSchema.size() ? QString::fromLatin1(kNomesSchema[v] + 3) : QString();
}

QString TpEventoToNomeSchema(TSchemaNFe v) { return Para<kNomeSchemaEvento>(v); }

QString ModeloDFToStr(TdfeModeloDF v) { return Para<kModelo>(v); }
TdfeModeloDF StrToModeloDF(bool& ok, const QString& s) { return De(ok, s, kModelo); }
QString ModeloDFToPrefixo(TdfeModeloDF v) { return v == moNFCe ? QStringLiteral("NFCe") : QStringLiteral("NFe"); }

QString VersaoDFToStr(TdfeVersaoDF v) { return Para<kVersao>(v); }

double VersaoDFToDbl(TdfeVersaoDF v)
{
    // The switch has no default, which lets a compiler warn when an enumerator is added and not
    // handled. A value cast from outside the enumeration falls through to the 0 below.
    switch (v) {
    case ve200: return 2.0;
    case ve300: return 3.0;
    case ve310: return 3.1;
    case ve400: return 4.0;
    }
    return 0;
}

TdfeVersaoDF DblToVersaoDF(bool& ok, double versao)
{
    ok = true;
    // Each limit is the first number of the next version: 3.05 is still ve300 and 3.10 is ve310.
    // The comparison has no tolerance, so 3.10 must arrive as the same double as the literal, as
    // VersaoDFToDbl returns it.
    if (versao < 3.00)
        return ve200;
    if (versao < 3.10)
        return ve300;
    if (versao < 4.00)
        return ve310;
    return ve400;
}

QString VersaoQrCodeToStr(TdfeVersaoQrCode v) { return Para<kVersaoQrCode>(v); }

double VersaoQrCodeToDbl(TdfeVersaoQrCode v)
{
    // veqr000 has no number of its own and shares the 0 with values outside the enumeration.
    switch (v) {
    case veqr100: return 1.0;
    case veqr200: return 2.0;
    default: return 0;
    }
}

} // namespace tavoren::nfe
