/*
 * Checks the event-type conversions against a table with one row per enumerator, in the enum's
 * order, so a row's index is cast straight to the value it describes. The first test runs each row
 * through the code and name lookups and, where marked, back through the NF-e converter. The second
 * covers the registry that picks a converter by document kind. That registry is reached through
 * free functions and outlives a test, so what is registered here stays for the rest of the
 * process.
 */
#include "dfe/DFeTipoEvento.h"

#include <gtest/gtest.h>

using namespace tavoren::dfe;
using namespace Qt::Literals::StringLiterals;

namespace {

// By ordinal: code, name, and whether the NF-e converter reads the code as this value.
const struct {
    // Codes are not unique: 110112 is both Encerramento (index 7) and CancelamentoPorSubstituicao
    // (index 53). Value to code therefore works for every row, but code to value only for one of
    // the rows sharing a code. Rows must keep the enum's order; inserting one in the middle shifts
    // all those after it.
    const char16_t* codigo;
    const char16_t* nome;
    bool nfe;
} kEventos[] = {
    {u"-99999", u"NaoMapeado", true},
    {u"110110", u"CCe", true},
    {u"110111", u"Cancelamento", true},
    {u"210200", u"ManifDestConfirmacao", true},
    {u"210210", u"ManifDestCiencia", true},
    {u"210220", u"ManifDestDesconhecimento", true},
    {u"210240", u"ManifDestOperNaoRealizada", true},
    {u"110112", u"Encerramento", false},
    {u"110113", u"EPEC", false},
    {u"110114", u"InclusaoCondutor", false},
    {u"110160", u"MultiModal", false},
    {u"310620", u"RegistroPassagem", false},
    {u"510620", u"RegistroPassagemBRId", false},
    {u"110140", u"EPECNFe", true},
    {u"610600", u"RegistroCTe", true},
    {u"610501", u"RegistroPassagemNFeCancelado", false},
    {u"610550", u"RegistroPassagemNFeRFID", false},
    {u"610601", u"CTeCancelado", true},
    {u"610611", u"MDFeCancelado", false},
    {u"990900", u"VistoriaSuframa", true},
    {u"111500", u"PedProrrog1", true},
    {u"111501", u"PedProrrog2", true},
    {u"111502", u"CanPedProrrog1", true},
    {u"111503", u"CanPedProrrog2", true},
    {u"411500", u"EventoFiscoPP1", false},
    {u"411501", u"EventoFiscoPP2", false},
    {u"411502", u"EventoFiscoCPP1", false},
    {u"411503", u"EventoFiscoCPP2", false},
    {u"610500", u"RegistroPassagemNFe", true},
    {u"990910", u"ConfInternalizacao", true},
    {u"000000", u"CTeAutorizado", false},
    {u"610610", u"MDFeAutorizado", true},
    {u"610110", u"PrestDesacordo", false},
    {u"110170", u"GTV", false},
    {u"310610", u"MDFeAutorizado2", false},
    {u"110115", u"NaoEmbarque", false},
    {u"310611", u"MDFeCancelado2", false},
    {u"610614", u"MDFeAutorizadoComCTe", true},
    {u"610510", u"RegPasNfeProMDFe", true},
    {u"610514", u"RegPasNfeProMDFeCte", true},
    {u"610554", u"RegPasAutMDFeComCte", true},
    {u"610615", u"CancelamentoMDFeAutComCTe", true},
    {u"790700", u"AverbacaoExportacao", true},
    {u"240130", u"AutCteComplementar", false},
    {u"240131", u"CancCteComplementar", false},
    {u"240140", u"CTeSubstituicao", false},
    {u"240150", u"CTeAnulacao", false},
    {u"240160", u"LiberacaoEPEC", false},
    {u"240170", u"LiberacaoPrazoCanc", false},
    {u"440130", u"AutorizadoRedespacho", false},
    {u"440140", u"AutorizadoRedespIntermed", false},
    {u"440150", u"AutorizadoSubcontratacao", false},
    {u"440160", u"AutorizadoServMultimodal", false},
    {u"110112", u"CancelamentoPorSubstituicao", true},
    {u"110116", u"AlteracaoPoltrona", false},
    {u"110180", u"ComprovanteEntregaCTe", true},
    {u"110181", u"CancComprovanteEntregaCTe", false},
    {u"110115", u"Evento110115", false},
    {u"240140", u"Evento240140", false},
    {u"240150", u"Evento240150", false},
    {u"240170", u"Evento240170", false},
    {u"110116", u"Evento110116", false},
    {u"110117", u"ExcessoBagagem", false},
    {u"310112", u"EncerramentoFisco", false},
    {u"110130", u"ComprEntregaNFe", true},
    {u"110131", u"CancComprEntregaNFe", true},
    {u"110150", u"AtorInteressadoNFe", true},
    {u"610130", u"ComprEntregaCTe", true},
    {u"610131", u"CancComprEntregaCTe", true},
    {u"110117", u"Evento110117", false},
    {u"110118", u"Evento110118", false},
    {u"610111", u"CancPrestDesacordo", false},
    {u"110190", u"InsucessoEntregaCTe", false},
    {u"110191", u"CancInsucessoEntregaCTe", false},
    {u"110192", u"InsucessoEntregaNFe", true},
    {u"110193", u"CancInsucessoEntregaNFe", true},
    {u"110750", u"ConcFinanceira", true},
    {u"110751", u"CancConcFinanceira", true},
    {u"510630", u"RegistroPassagemMDFe", true},
};

TdfeTipoEvento ConversorDeTeste(bool& ok, const QString&)
{
    ok = true;
    return teGTV;
}

} // namespace

TEST(DFeTipoEvento, CodigosNomesEConversorNFe)
{
    // Fixes the number of rows at 79, which the out-of-range check at the end of this test relies
    // on.
    ASSERT_EQ(std::size(kEventos), 79u);
    for (std::size_t i = 0; i < std::size(kEventos); ++i) {
        const auto v = static_cast<TdfeTipoEvento>(i);
        const QString codigo = QString::fromUtf16(kEventos[i].codigo);
        // Adds the row's code to any failure message inside the loop.
        SCOPED_TRACE(codigo.toStdString());
        EXPECT_EQ(TpEventoToStr(v), codigo);
        EXPECT_EQ(TpEventoToNome(v), QString::fromUtf16(kEventos[i].nome));
        // A false row is skipped, not checked for refusal, since its code may be valid for NF-e
        // under another value, as 110112 is.
        if (kEventos[i].nfe) {
            // Starts as false so that the converter has to set it.
            bool ok = false;
            EXPECT_EQ(StrToTpEventoNFe(ok, codigo), v);
            EXPECT_TRUE(ok);
        }
    }
    bool ok = true;
    // An unknown code gives teNaoMapeado and clears the flag. The code -99999 gives the value at
    // index 0 with the flag true, so only the flag tells a failure from a real match.
    EXPECT_EQ(StrToTpEventoNFe(ok, u"110113"_s), teNaoMapeado); // an MDF-e/CT-e event
    EXPECT_FALSE(ok);
    // The last valid ordinal is 78; one past it must give an empty text.
    EXPECT_EQ(TpEventoToStr(static_cast<TdfeTipoEvento>(79)), u"");
}

TEST(DFeTipoEvento, RegistroPorTipoDeDocumento)
{
    // The kind is matched without regard to case: "nfe" and "NFE" find the converter registered
    // for NF-e, which this test expects to be in place already.
    bool ok = false;
    EXPECT_EQ(StrToTpEventoDFe(ok, u"110111"_s, u"nfe"_s), teCancelamento);
    EXPECT_TRUE(ok);

    // Nothing registered for the kind: the flag is left alone.
    ok = true;
    EXPECT_EQ(StrToTpEventoDFe(ok, u"110111"_s, u"MDFeTeste"_s), teNaoMapeado);
    EXPECT_TRUE(ok);
    // The same call starting from false; only the two together show that the flag is untouched and
    // not merely set to a fixed value.
    ok = false;
    StrToTpEventoDFe(ok, u"110111"_s, u"MDFeTeste"_s);
    EXPECT_FALSE(ok);

    // The first registration of a kind stays.
    RegistrarStrToTpEvento(ConversorDeTeste, u"NFe"_s);
    // Had the second registration replaced the first, this would be teGTV.
    EXPECT_EQ(StrToTpEventoDFe(ok, u"110112"_s, u"NFE"_s), teCancelamentoPorSubstituicao);
    RegistrarStrToTpEvento(ConversorDeTeste, u"TesteDoc"_s);
    // Proves that registering does work for a new kind, so the result above is due to the earlier
    // entry and not to a call without effect.
    EXPECT_EQ(StrToTpEventoDFe(ok, u"qualquer"_s, u"testedoc"_s), teGTV);
}
