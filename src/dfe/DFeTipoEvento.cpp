/*
 * Translates event types to their codes, short names and descriptions, and event codes back to
 * types. The forward direction indexes one table by the enumeration's value, while the way back
 * needs a document kind, because one code can belong to several types. That way back goes through
 * a process-wide list of converters, seeded with the NF-e one and extended by registration; a
 * lookup upper-cases the kind, finds its converter and calls it under a read lock. The tables are
 * constant, so the converter list is the only shared state that changes.
 */
#include "DFeTipoEvento.h"

#include <QReadWriteLock>

#include <array>
#include <vector>

namespace tavoren::dfe {

using namespace Qt::StringLiterals;

namespace {

// One row of kEventos, found by position alone: row 0 is teNaoMapeado and row 78
// teRegistroPassagemMDFe. A value inserted in the middle of TdfeTipoEvento needs its row at the
// same place, or every later type takes its neighbour's code and name.
struct Evento {
    // Not unique: "110112" stands in row 7 (teEncerramento) and in row 53
    // (teCancelamentoPorSubstituicao), so this table cannot be searched backwards from a code.
    const char* codigo;
    const char* nome;
};

// By ordinal.
constexpr std::array<Evento, 79> kEventos{{
    {"-99999", "NaoMapeado"},
    {"110110", "CCe"},
    {"110111", "Cancelamento"},
    {"210200", "ManifDestConfirmacao"},
    {"210210", "ManifDestCiencia"},
    {"210220", "ManifDestDesconhecimento"},
    {"210240", "ManifDestOperNaoRealizada"},
    {"110112", "Encerramento"},
    {"110113", "EPEC"},
    {"110114", "InclusaoCondutor"},
    {"110160", "MultiModal"},
    {"310620", "RegistroPassagem"},
    {"510620", "RegistroPassagemBRId"},
    {"110140", "EPECNFe"},
    {"610600", "RegistroCTe"},
    {"610501", "RegistroPassagemNFeCancelado"},
    {"610550", "RegistroPassagemNFeRFID"},
    {"610601", "CTeCancelado"},
    {"610611", "MDFeCancelado"},
    {"990900", "VistoriaSuframa"},
    {"111500", "PedProrrog1"},
    {"111501", "PedProrrog2"},
    {"111502", "CanPedProrrog1"},
    {"111503", "CanPedProrrog2"},
    {"411500", "EventoFiscoPP1"},
    {"411501", "EventoFiscoPP2"},
    {"411502", "EventoFiscoCPP1"},
    {"411503", "EventoFiscoCPP2"},
    {"610500", "RegistroPassagemNFe"},
    {"990910", "ConfInternalizacao"},
    {"000000", "CTeAutorizado"},
    {"610610", "MDFeAutorizado"},
    {"610110", "PrestDesacordo"},
    {"110170", "GTV"},
    {"310610", "MDFeAutorizado2"},
    {"110115", "NaoEmbarque"},
    {"310611", "MDFeCancelado2"},
    {"610614", "MDFeAutorizadoComCTe"},
    {"610510", "RegPasNfeProMDFe"},
    {"610514", "RegPasNfeProMDFeCte"},
    {"610554", "RegPasAutMDFeComCte"},
    {"610615", "CancelamentoMDFeAutComCTe"},
    {"790700", "AverbacaoExportacao"},
    {"240130", "AutCteComplementar"},
    {"240131", "CancCteComplementar"},
    {"240140", "CTeSubstituicao"},
    {"240150", "CTeAnulacao"},
    {"240160", "LiberacaoEPEC"},
    {"240170", "LiberacaoPrazoCanc"},
    {"440130", "AutorizadoRedespacho"},
    {"440140", "AutorizadoRedespIntermed"},
    {"440150", "AutorizadoSubcontratacao"},
    {"440160", "AutorizadoServMultimodal"},
    {"110112", "CancelamentoPorSubstituicao"},
    {"110116", "AlteracaoPoltrona"},
    {"110180", "ComprovanteEntregaCTe"},
    {"110181", "CancComprovanteEntregaCTe"},
    {"110115", "Evento110115"},
    {"240140", "Evento240140"},
    {"240150", "Evento240150"},
    {"240170", "Evento240170"},
    {"110116", "Evento110116"},
    {"110117", "ExcessoBagagem"},
    {"310112", "EncerramentoFisco"},
    {"110130", "ComprEntregaNFe"},
    {"110131", "CancComprEntregaNFe"},
    {"110150", "AtorInteressadoNFe"},
    {"610130", "ComprEntregaCTe"},
    {"610131", "CancComprEntregaCTe"},
    {"110117", "Evento110117"},
    {"110118", "Evento110118"},
    {"610111", "CancPrestDesacordo"},
    {"110190", "InsucessoEntregaCTe"},
    {"110191", "CancInsucessoEntregaCTe"},
    {"110192", "InsucessoEntregaNFe"},
    {"110193", "CancInsucessoEntregaNFe"},
    {"110750", "ConcFinanceira"},
    {"110751", "CancConcFinanceira"},
    {"510630", "RegistroPassagemMDFe"},
}};

// The codes the NF-e converter accepts, paired with their types explicitly, so order carries no
// meaning here. Each code appears once, which settles the ones kEventos repeats: "110112" is the
// cancellation by substitution here, not teEncerramento. A new NF-e event needs an entry here as
// well as its row in kEventos.
constexpr std::array<TdfeCodigoEnum<TdfeTipoEvento>, 36> kEventosNFe{{
    {teNaoMapeado, "-99999"},
    {teCCe, "110110"},
    {teCancelamento, "110111"},
    {teCancelamentoPorSubstituicao, "110112"},
    {teEPECNFe, "110140"},
    {tePedProrrog1, "111500"},
    {tePedProrrog2, "111501"},
    {teCanPedProrrog1, "111502"},
    {teCanPedProrrog2, "111503"},
    {teManifDestConfirmacao, "210200"},
    {teManifDestCiencia, "210210"},
    {teManifDestDesconhecimento, "210220"},
    {teManifDestOperNaoRealizada, "210240"},
    {teRegistroCTe, "610600"},
    {teMDFeAutorizadoComCTe, "610614"},
    {teAverbacaoExportacao, "790700"},
    {teVistoriaSuframa, "990900"},
    {teConfInternalizacao, "990910"},
    {teComprovanteEntregaCTe, "110180"},
    {teRegPasAutMDFeComCte, "610554"},
    {teRegPasNfeProMDFe, "610510"},
    {teCancelamentoMDFeAutComCTe, "610615"},
    {teMDFeAutorizado, "610610"},
    {teComprEntregaNFe, "110130"},
    {teCancComprEntregaNFe, "110131"},
    {teAtorInteressadoNFe, "110150"},
    {teComprEntregaCTe, "610130"},
    {teCancComprEntregaCTe, "610131"},
    {teCTeCancelado, "610601"},
    {teInsucessoEntregaNFe, "110192"},
    {teCancInsucessoEntregaNFe, "110193"},
    {teRegPasNfeProMDFeCte, "610514"},
    {teRegistroPassagemNFe, "610500"},
    {teConcFinanceira, "110750"},
    {teCancConcFinanceira, "110751"},
    {teRegistroPassagemMDFe, "510630"},
}};

// A converter and the kind it serves. The kind is held upper-cased, since lookups upper-case their
// argument and then compare exactly.
struct Conversor {
    TStrToTpEventoFunc conversor;
    QString tipo;
};

// Written while the program starts, read afterwards; the lock only guards a late registration.
struct Registro {
    QReadWriteLock trava;
    // The seed is written "NFE" because it does not pass through the upper-casing in
    // RegistrarStrToTpEvento; as "NFe" it would never match.
    std::vector<Conversor> conversores{{StrToTpEventoNFe, QStringLiteral("NFE")}};
};

Registro& RegistroGlobal()
{
    // Built on the first call, so a registration made by another file's static initialiser finds
    // the list ready whatever the initialisation order.
    static Registro registro;
    return registro;
}

} // namespace

QString TpEventoToStr(TdfeTipoEvento v)
{
    // The enumeration's underlying type is unsigned, so the upper bound is the only check needed:
    // a value from 79 to 255 gives an empty string instead of reading past the table.
    return v < kEventos.size() ? QString::fromLatin1(kEventos[v].codigo) : QString();
}

QString TpEventoToNome(TdfeTipoEvento v)
{
    return v < kEventos.size() ? QString::fromLatin1(kEventos[v].nome) : QString();
}

TdfeTipoEvento StrToTpEventoNFe(bool& ok, const QString& codigo)
{
    // teNaoMapeado is itself listed, under "-99999", so callers should judge success by `ok` and
    // not by the type returned.
    return StrToEnumerado<TdfeTipoEvento>(ok, codigo, kEventosNFe);
}

void RegistrarStrToTpEvento(TStrToTpEventoFunc conversor, const QString& tipoDocumento)
{
    // A null converter is dropped here, because StrToTpEventoDFe calls what it finds without
    // testing it.
    if (!conversor)
        return;
    const QString tipo = tipoDocumento.toUpper();
    Registro& r = RegistroGlobal();
    // The write lock covers both the search and the insertion, so two threads registering the same
    // kind cannot both add it.
    QWriteLocker trava(&r.trava);
    for (const auto& c : r.conversores) {
        // Registering "nfe" or "NFe" ends here, as the seed already holds "NFE".
        if (c.tipo == tipo)
            return;
    }
    r.conversores.push_back({conversor, tipo});
}

TdfeTipoEvento StrToTpEventoDFe(bool& ok, const QString& codigo, const QString& tipoDocumento)
{
    const QString tipo = tipoDocumento.toUpper();
    Registro& r = RegistroGlobal();
    // Held while the converter runs, so a converter must not register another one: it would wait
    // for a write lock that its own thread's read lock blocks.
    QReadLocker trava(&r.trava);
    TdfeTipoEvento resultado = teNaoMapeado;
    for (const auto& c : r.conversores) {
        // No break is needed, since registration keeps kinds unique and at most one entry matches.
        // For example, "110112" with "nfe" becomes kind "NFE", reaches StrToTpEventoNFe and yields
        // teCancelamentoPorSubstituicao.
        if (c.tipo == tipo)
            resultado = c.conversor(ok, codigo);
    }
    return resultado;
}

QString TpEventoToDescricao(TdfeTipoEvento tipo)
{
    // Chosen by type and not by code, so the two types sharing "110112" keep separate texts:
    // "Encerramento" and "Cancelamento por substituicao".
    switch (tipo) {
    case teCCe: return u"Carta de Correcao"_s;
    case teCancelamento: return u"Cancelamento"_s;
    case teManifDestConfirmacao: return u"Confirmacao da Operacao"_s;
    case teManifDestCiencia: return u"Ciencia da Operacao"_s;
    case teManifDestDesconhecimento: return u"Desconhecimento da Operacao"_s;
    case teManifDestOperNaoRealizada: return u"Operacao nao Realizada"_s;
    case teEncerramento: return u"Encerramento"_s;
    // Types with different codes may share a text, here "110113" and "110140", so a description
    // does not identify its type.
    case teEPEC:
    case teEPECNFe: return u"EPEC"_s;
    case teInclusaoCondutor: return u"Inclusao Condutor"_s;
    case teMultiModal: return u"Registro Multimodal"_s;
    case teRegistroPassagem: return u"Registro de Passagem"_s;
    case teRegistroPassagemBRId: return u"Registro de Passagem BRId"_s;
    case teRegistroCTe: return u"CT-e Autorizado para NF-e"_s;
    case teRegistroPassagemNFeCancelado: return u"Registro de Passagem para NF-e Cancelado"_s;
    case teRegistroPassagemNFeRFID: return u"Registro de Passagem para NF-e RFID"_s;
    case teCTeCancelado: return u"CT-e Cancelado"_s;
    case teMDFeCancelado:
    case teMDFeCancelado2: return u"MDF-e Cancelado"_s;
    case teVistoriaSuframa: return u"Vistoria SUFRAMA"_s;
    case tePedProrrog1:
    case tePedProrrog2: return u"Pedido de Prorrogacao"_s;
    case teCanPedProrrog1:
    case teCanPedProrrog2: return u"Cancelamento de Pedido de Prorrogacao"_s;
    case teEventoFiscoPP1:
    case teEventoFiscoPP2:
    case teEventoFiscoCPP1:
    case teEventoFiscoCPP2: return u"Evento Fisco"_s;
    case teRegistroPassagemNFe: return u"Registro de Passagem NF-e"_s;
    case teConfInternalizacao: return u"Confirmacao de Internalizacao da Mercadoria na SUFRAMA"_s;
    case teCTeAutorizado: return u"CT-e Autorizado"_s;
    case teMDFeAutorizado:
    case teMDFeAutorizado2: return u"MDF-e Autorizado"_s;
    case teCancelamentoPorSubstituicao: return u"Cancelamento por substituicao"_s;
    case teComprovanteEntregaCTe: return u"Comprovante de Entrega do CT-e"_s;
    case teCancComprovanteEntregaCTe: return u"Cancelamento do Comprovante de Entrega do CT-e"_s;
    case teGTV: return u"Informacoes da GTV"_s;
    case tePrestDesacordo: return u"Prestacao do Servico em Desacordo"_s;
    case teCancPrestDesacordo: return u"Cancelamento Prestacao do Servico em Desacordo"_s;
    case teInsucessoEntregaCTe: return u"Insucesso na Entrega do CT-e"_s;
    case teCancInsucessoEntregaCTe: return u"Cancelamento do Insucesso de Entrega do CT-e"_s;
    case teComprEntregaNFe: return u"Comprovante de Entrega da NF-e"_s;
    case teCancComprEntregaNFe: return u"Cancelamento Comprovante de Entrega da NF-e"_s;
    case teAtorInteressadoNFe: return u"Ator interessado na NF-e"_s;
    case teInsucessoEntregaNFe: return u"Insucesso na Entrega da NF-e"_s;
    case teCancInsucessoEntregaNFe: return u"Cancelamento Insucesso na Entrega da NF-e"_s;
    case teConcFinanceira: return u"ECONF"_s;
    case teCancConcFinanceira: return u"Cancelamento Conciliação Financeira"_s;
    // Takes types without a text, such as teNaoEmbarque and teEvento110115, and values outside the
    // enumeration. A newly added type also lands here silently until it gets a case.
    default: return {};
    }
}

} // namespace tavoren::dfe
