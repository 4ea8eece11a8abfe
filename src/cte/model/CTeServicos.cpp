#include "CTeServicos.h"

#include <array>

namespace tavoren::cte {

namespace {

using namespace dfe::tabela;

constexpr auto kVersao = Sequencia<TVersaoCTe, 3>({"2.00", "3.00", "4.00"});
constexpr Tabela<TModeloCTe, 4> kModeloEscrita{{{moCTe, "57"}, {moGTVe, "64"}, {moCTeOS, "67"}, {moCTeSimp, "57"}}};
constexpr Tabela<TModeloCTe, 4> kModeloLeitura{{{moCTe, "57"}, {moGTVe, "64"}, {moCTeOS, "67"}, {moCTeSimp, "58"}}};

// The URL layouts have no entry: neither written nor read.
constexpr Tabela<TLayOutCTe, 14> kServicos{{{layRecepcao, "CTeRecepcao"},
                                            {layRetRecepcao, "CTeRetRecepcao"},
                                            {layCancelamento, "CTeCancelamento"},
                                            {layInutilizacao, "CTeInutilizacao"},
                                            {layConsultaProtocolo, "CTeConsultaProtocolo"},
                                            {layStatusServico, "CTeStatusServico"},
                                            {layConsultaCadastro, "CTeConsultaCadastro"},
                                            {layRecepcaoEvento, "RecepcaoEvento"},
                                            {layRecepcaoEventoAN, "RecepcaoEventoAN"},
                                            {layDistribuicaoDFe, "CTeDistribuicaoDFe"},
                                            {layRecepcaoOS, "CTeRecepcaoOS"},
                                            {layRecepcaoSinc, "CTeRecepcaoSinc"},
                                            {layRecepcaoGTVe, "CTeRecepcaoGTVe"},
                                            {layRecepcaoSimp, "CTeRecepcaoSimp"}}};

// By ordinal of TLayOutCTe.
constexpr std::array<TSchemaCTe, 16> kSchemaDoLayout{
    schCTe,       schconsReciCTe, schcancCTe,    schInutCTe,     schconsSitCTe, schconsStatServCTe,
    schconsCad,   schEventoCTe,   schEventoCTe,  schdistDFeInt,  schCTeOS,      schCTe,
    schGTVe,      schErro,        schErro,       schCTeSimp};

// Value names of TSchemaCTe in ordinal order.
constexpr std::array<const char*, 31> kNomesSchema{
    "schErro", "schCTe", "schCTeOS", "schGTVe", "schcancCTe", "schInutCTe", "schEventoCTe", "schCTeSimp",
    "schconsReciCTe", "schconsSitCTe", "schconsStatServCTe", "schconsCad", "schcteModalAereo",
    "schcteModalAquaviario", "schcteModalDutoviario", "schcteModalFerroviario", "schcteModalRodoviario",
    "schcteMultiModal", "schevEPECCTe", "schevCancCTe", "schevRegMultimodal", "schevCCeCTe", "schdistDFeInt",
    "schcteModalRodoviarioOS", "schevPrestDesacordo", "schevGTV", "schevCECTe", "schevCancCECTe",
    "schevCancPrestDesacordo", "schevIECTe", "schevCancIECTe"};

constexpr Tabela<TdfeTipoEvento, 14> kEventosCTe{{{teNaoMapeado, "-99999"},
                                                  {teCCe, "110110"},
                                                  {teCancelamento, "110111"},
                                                  {teEPEC, "110113"},
                                                  {teMultiModal, "110160"},
                                                  {teGTV, "110170"},
                                                  {teComprovanteEntregaCTe, "110180"},
                                                  {teCancComprovanteEntregaCTe, "110181"},
                                                  {tePrestDesacordo, "610110"},
                                                  {teMDFeAutorizado2, "310610"},
                                                  {teMDFeCancelado2, "310611"},
                                                  {teCancPrestDesacordo, "610111"},
                                                  {teInsucessoEntregaCTe, "110190"},
                                                  {teCancInsucessoEntregaCTe, "110191"}}};

} // namespace

QString VersaoCTeToStr(TVersaoCTe v) { return Para<kVersao>(v); }
TVersaoCTe StrToVersaoCTe(bool& ok, const QString& s) { return De(ok, s, kVersao); }

double VersaoCTeToDbl(TVersaoCTe v)
{
    switch (v) {
    case ve300: return 3;
    case ve400: return 4;
    default: return 2;
    }
}

TVersaoCTe DblToVersaoCTe(bool& ok, double versao)
{
    ok = true;
    if (versao == 3)
        return ve300;
    if (versao == 4)
        return ve400;
    ok = versao == 2;
    return ve200;
}

QString ModeloCTeToStr(TModeloCTe v) { return Para<kModeloEscrita>(v); }
TModeloCTe StrToModeloCTe(bool& ok, const QString& s) { return De(ok, s, kModeloLeitura); }

QString ModeloCTeToPrefixo(TModeloCTe v)
{
    switch (v) {
    case moGTVe: return QStringLiteral("GTVe");
    case moCTeOS: return QStringLiteral("CTeOS");
    case moCTeSimp: return QStringLiteral("CTeSimp");
    default: return QStringLiteral("CTe");
    }
}

QString ModeloCTeToProcessado(TModeloCTe v)
{
    switch (v) {
    case moGTVe: return QStringLiteral("GTVeProc");
    case moCTeOS: return QStringLiteral("cteOSProc");
    case moCTeSimp: return QStringLiteral("cteProcSimp");
    default: return QStringLiteral("cteProc");
    }
}

QString LayOutToServico(TLayOutCTe v) { return Para<kServicos>(v); }
TLayOutCTe ServicoToLayOut(bool& ok, const QString& s) { return De(ok, s, kServicos); }
TSchemaCTe LayOutToSchema(TLayOutCTe v) { return v < kSchemaDoLayout.size() ? kSchemaDoLayout[v] : schErro; }

QString SchemaCTeToStr(TSchemaCTe v)
{
    return v < kNomesSchema.size() ? QString::fromLatin1(kNomesSchema[v] + 3) : QString();
}

QString VersaoModalToStr(TVersaoCTe versao, TdfeModal modal)
{
    if (modal > mdl06)
        return {};
    switch (versao) {
    case ve300: return QStringLiteral("3.00");
    case ve400: return QStringLiteral("4.00");
    default: return QStringLiteral("2.00");
    }
}

TdfeTipoEvento StrToTpEventoCTe(bool& ok, const QString& codigo) { return De(ok, codigo, kEventosCTe); }

void RegistrarEventosCTe() { RegistrarStrToTpEvento(StrToTpEventoCTe, QStringLiteral("CTe")); }

} // namespace tavoren::cte
