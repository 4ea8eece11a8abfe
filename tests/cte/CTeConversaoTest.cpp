/*
 * Checks the conversions between the CT-e enumerations and their texts with plain function calls,
 * without a component, a network or a file. The first test hands one code table after another to
 * ConferirTabela: the writer, the reader, the pairs of value and code, the value expected for an
 * unknown code, and some codes the reader must refuse. The second takes the conversions that fit
 * no such table: numbers to versions, layouts to schemas, prefixes and descriptions. The third
 * goes through the shared event reader, which finds its converter by the document kind and so
 * needs RegistrarEventosCTe called first.
 */
#include "cte/model/CTeConversao.h"
#include "cte/model/CTeServicos.h"
#include "tests/support/ConversaoCasos.h"

using namespace tavoren::cte;
using tavoren::teste::ConferirTabela;
using namespace Qt::Literals::StringLiterals;

// Every code table of the CT-e both ways: each value writes its code, each code (in either letter case) reads
// back as its value, and unknown codes give the first value with a false flag.
TEST(CTeConversao, CadaTabelaNosDoisSentidos)
{
    // The codes are two characters wide and are compared whole: "1" is refused although "01" is
    // listed, so a caller that has a number must pad it first.
    ConferirTabela<TModeloNF>(ModeloNFToStr, StrToModeloNF, {{moNF011AAvulsa, u"01"}, {moNFProdutor, u"04"}},
                              moNF011AAvulsa, {u"1", u"55"});
    ConferirTabela<TFormaPagamentoCTe>(FormaPagamentoToStr, StrToFormaPagamento,
                                       {{fpPago, u"0"}, {fpAPagar, u"1"}, {fpOutros, u"2"}}, fpPago, {u"3"});
    // The empty text is refused here. It gives tcNormal just as "0" does, so only the flag tells a
    // missing tag from a normal CT-e.
    ConferirTabela<TTipoCTe>(TpCTeToStr, StrToTpCTe,
                             {{tcNormal, u"0"}, {tcComplemento, u"1"}, {tcAnulacao, u"2"}, {tcSubstituto, u"3"},
                              {tcGTVe, u"4"}, {tcCTeSimp, u"5"}, {tcSubstCTeSimp, u"6"}},
                             tcNormal, {u"7", u"n", u""});
    // The codes skip 5, so a code cannot be computed from a value's place in the list:
    // tsTransportePessoas stands sixth and writes "6", while tsNormal stands first and writes "0".
    // "10" is refused as a whole and not read by its first digit.
    ConferirTabela<TTipoServicoCTe>(TpServToStr, StrToTpServ,
                                    {{tsNormal, u"0"}, {tsSubcontratacao, u"1"}, {tsRedespacho, u"2"},
                                     {tsRedespachoIntermediario, u"3"}, {tsServicoVinculadoMultimodal, u"4"},
                                     {tsTransportePessoas, u"6"}, {tsTransporteValores, u"7"},
                                     {tsExcessoBagagem, u"8"}, {tsGTV, u"9"}},
                                    tsNormal, {u"5", u"10"});
    // Zero means yes in this table and no in the LotacaoToStr table below, so the two cannot share
    // a yes/no converter.
    ConferirTabela<TRetiraCTe>(RetiraToStr, StrToRetira, {{rtSim, u"0"}, {rtNao, u"1"}}, rtSim, {u"2"});
    ConferirTabela<TTomadorCTe>(TpTomadorToStr, StrToTpTomador,
                                {{tmRemetente, u"0"}, {tmExpedidor, u"1"}, {tmRecebedor, u"2"},
                                 {tmDestinatario, u"3"}, {tmOutros, u"4"}},
                                tmRemetente, {u"5"});
    ConferirTabela<TLotacaoCTe>(LotacaoToStr, StrToLotacao, {{ltNao, u"0"}, {ltSim, u"1"}}, ltNao, {u"2"});
    // drOeste is the letter O. The digit "0" in the refused list makes sure the two are not taken
    // for each other.
    ConferirTabela<TDirecaoCTe>(DirecaoToStr, StrToDirecao,
                                {{drNorte, u"N"}, {drLeste, u"L"}, {drSul, u"S"}, {drOeste, u"O"}}, drNorte,
                                {u"X", u"0"});
    ConferirTabela<TTipoTrafegoCTe>(TpTrafegoToStr, StrToTpTrafego,
                                    {{ttProprio, u"0"}, {ttMutuo, u"1"}, {ttRodoferroviario, u"2"},
                                     {ttRodoviario, u"3"}},
                                    ttProprio, {u"4"});
    // One letter stands among the digits. Since codes read in either case, "n" must give
    // tdNaoInformado as "N" does.
    ConferirTabela<TTipoDataPeriodoCTe>(TpDataPeriodoToStr, StrToTpDataPeriodo,
                                        {{tdSemData, u"0"}, {tdNaData, u"1"}, {tdAteData, u"2"},
                                         {tdApartirData, u"3"}, {tdNoPeriodo, u"4"}, {tdNaoInformado, u"N"}},
                                        tdSemData, {u"5"});
    ConferirTabela<TTipoHorarioCTe>(TpHorarioToStr, StrToTpHorario,
                                    {{thSemHorario, u"0"}, {thNoHorario, u"1"}, {thAteHorario, u"2"},
                                     {thApartirHorario, u"3"}, {thNoIntervalo, u"4"}, {thNaoInformado, u"N"}},
                                    thSemHorario, {u"5"});
    // The codes are sparse, and zero needs both digits: "00" is toDeclaracao, "0" is refused. The
    // refused "01" also yields toDeclaracao, but with a false flag.
    ConferirTabela<TTipoDocumentoOutrosCTe>(TpDocumentoOutrosToStr, StrToTpDocumentoOutros,
                                            {{toDeclaracao, u"00"}, {toDutoviario, u"10"}, {toCFeSAT, u"59"},
                                             {toNFCe, u"65"}, {toOutros, u"99"}},
                                            toDeclaracao, {u"0", u"01"});
    // The codes run from 00 to 13 and then jump to 99, so "14", the first after the run, has to be
    // refused and not taken for daTipo99.
    ConferirTabela<TTipoDocumentoAnteriorCTe>(
        TpDocumentoAnteriorToStr, StrToTpDocumentoAnterior,
        {{daTipo00, u"00"}, {daTipo01, u"01"}, {daTipo02, u"02"}, {daTipo03, u"03"}, {daTipo04, u"04"},
         {daTipo05, u"05"}, {daTipo06, u"06"}, {daTipo07, u"07"}, {daTipo08, u"08"}, {daTipo09, u"09"},
         {daTipo10, u"10"}, {daTipo11, u"11"}, {daTipo12, u"12"}, {daTipo13, u"13"}, {daTipo99, u"99"}},
        daTipo00, {u"14", u"1"});
    ConferirTabela<TTipoProprietarioCTe>(TpProprietarioToStr, StrToTpProprietario,
                                         {{tpProprio, u"P"}, {tpTerceiro, u"T"}}, tpProprio, {u"0"});
    // This table starts at "1". Zero is therefore an unknown code here, though it still returns
    // fvOrigem together with the false flag.
    ConferirTabela<TFerroviaCTe>(FerroviaToStr, StrToFerrovia, {{fvOrigem, u"1"}, {fvDestino, u"2"}}, fvOrigem,
                                 {u"0"});
    ConferirTabela<TIndNegociavelCTe>(IndNegociavelToStr, StrToIndNegociavel,
                                      {{inNaoNegociavel, u"0"}, {inNegociavel, u"1"}}, inNaoNegociavel, {u"2"});
    ConferirTabela<TTipoVeiculoCTe>(TpVeiculoToStr, StrToTpVeiculo, {{tvTracao, u"0"}, {tvReboque, u"1"}},
                                    tvTracao, {u"2"});
    ConferirTabela<TTipoEspecieCTe>(TpEspecieToStr, StrToTpEspecie,
                                    {{esTipo1, u"1"}, {esTipo2, u"2"}, {esTipo3, u"3"}, {esTipo4, u"4"}}, esTipo1,
                                    {u"5", u"0"});
    ConferirTabela<TResponsavelSeguroCTe>(RespSeguroToStr, StrToRespSeguro,
                                          {{rsRemetente, u"0"}, {rsExpedidor, u"1"}, {rsRecebedor, u"2"},
                                           {rsDestinatario, u"3"}, {rsEmitenteCTe, u"4"}, {rsTomadorServico, u"5"}},
                                          rsRemetente, {u"6"});
    // These are the two-digit codes. "1" is refused here but is the proper code of im01 in the
    // next table, so the converter has to be chosen by layout before reading.
    ConferirTabela<TInfManuseioCTe>(InfManuseioToStr, StrToInfManuseio,
                                    {{im01, u"01"}, {im02, u"02"}, {im03, u"03"}, {im04, u"04"}, {im05, u"05"},
                                     {im06, u"06"}, {im07, u"07"}, {im08, u"08"}, {im09, u"09"}, {im10, u"10"},
                                     {im11, u"11"}, {im12, u"12"}, {im13, u"13"}, {im14, u"14"}, {im15, u"15"},
                                     {im99, u"99"}},
                                    im01, {u"1", u"16"});
    // Layout 2.00: one digit, and the handling codes 10 to 15 did not exist.
    ConferirTabela<TInfManuseioCTe>(InfManuseioV2ToStr, StrToInfManuseioV2,
                                    {{im01, u"1"}, {im02, u"2"}, {im03, u"3"}, {im04, u"4"}, {im05, u"5"},
                                     {im06, u"6"}, {im07, u"7"}, {im08, u"8"}, {im09, u"9"}, {im99, u"99"}},
                                    im01, {u"01", u"10", u"12", u""});
    // A value with no code in the old layout writes an empty text and never its two-digit code,
    // which the old reader would refuse: "10" and "12" are in its refused list above.
    for (TInfManuseioCTe v : {im10, im11, im12, im13, im14, im15})
        EXPECT_EQ(InfManuseioV2ToStr(v), u"") << int(v);
    ConferirTabela<TUnidadeArtigoPerigosoCTe>(UniArtigoPerigosoToStr, StrToUniArtigoPerigoso,
                                              {{uaTipo1, u"1"}, {uaTipo2, u"2"}, {uaTipo3, u"3"}, {uaTipo4, u"4"},
                                               {uaTipo5, u"5"}},
                                              uaTipo1, {u"6"});
    // The values without a code write the empty text, so the writer leaves their tags out.
    ConferirTabela<TTipoFretamentoCTe>(TpFretamentoToStr, StrToTpFretamento,
                                       {{tfNenhum, u""}, {tfEventual, u"1"}, {tfContinuo, u"2"}}, tfNenhum,
                                       {u"0", u"3"});
    ConferirTabela<TTipoComponenteGTVCTe>(TpComponenteGTVToStr, StrToTpComponenteGTV,
                                          {{cgTipo1, u"1"}, {cgTipo2, u"2"}, {cgTipo3, u"3"}, {cgTipo4, u"4"},
                                           {cgTipo5, u"5"}, {cgTipo6, u"6"}},
                                          cgTipo1, {u"7"});
    ConferirTabela<TTipoNumerarioCTe>(TpNumerarioToStr, StrToTpNumerario, {{tnTipo1, u"1"}, {tnTipo2, u"2"}},
                                      tnTipo1, {u"3"});
    // The empty text is a listed code here, so it reads back as crtNenhum with a true flag. "0"
    // gives the same value with a false flag.
    ConferirTabela<TCRTCTe>(CRTCTeToStr, StrToCRTCTe,
                            {{crtNenhum, u""}, {crtTipo1, u"1"}, {crtTipo2, u"2"}, {crtTipo3, u"3"},
                             {crtTipo4, u"4"}},
                            crtNenhum, {u"5", u"0"});
    ConferirTabela<TTipoMotivoCTe>(TpMotivoToStr, StrToTpMotivo,
                                   {{mtTipo1, u"1"}, {mtTipo2, u"2"}, {mtTipo3, u"3"}, {mtTipo4, u"4"}}, mtTipo1,
                                   {u"5"});
    ConferirTabela<TTipoPrestacaoCTe>(TpPrestacaoToStr, StrToTpPrestacao, {{tpTotal, u"1"}, {tpParcial, u"2"}},
                                      tpTotal, {u"0"});

    // The whole text must match: "4" is refused although "4.00" is known. Because ve200 is what a
    // refusal returns, a caller that ignores the flag would handle "3.10" as layout 2.00.
    ConferirTabela<TVersaoCTe>(VersaoCTeToStr, StrToVersaoCTe, {{ve200, u"2.00"}, {ve300, u"3.00"}, {ve400, u"4.00"}},
                               ve200, {u"3.10", u"4"});
    // The simplified CT-e writes model 57 and reads only from "58".
    ConferirTabela<TModeloCTe>(ModeloCTeToStr, nullptr,
                               {{moCTe, u"57"}, {moGTVe, u"64"}, {moCTeOS, u"67"}, {moCTeSimp, u"57"}}, moCTe, {});
    // The two directions are checked by separate calls, a null function leaving one out, because
    // they disagree on moCTeSimp. Written it gives "57", and "57" reads as moCTe, so the model
    // does not survive a trip through its own code.
    ConferirTabela<TModeloCTe>(nullptr, StrToModeloCTe,
                               {{moCTe, u"57"}, {moGTVe, u"64"}, {moCTeOS, u"67"}, {moCTeSimp, u"58"}}, moCTe,
                               {u"55", u"65"});
    // The event layouts carry no CTe prefix in their service names, unlike the rest of the table,
    // so a name cannot be built from a common prefix.
    ConferirTabela<TLayOutCTe>(LayOutToServico, ServicoToLayOut,
                               {{layRecepcao, u"CTeRecepcao"}, {layRetRecepcao, u"CTeRetRecepcao"},
                                {layCancelamento, u"CTeCancelamento"}, {layInutilizacao, u"CTeInutilizacao"},
                                {layConsultaProtocolo, u"CTeConsultaProtocolo"},
                                {layStatusServico, u"CTeStatusServico"},
                                {layConsultaCadastro, u"CTeConsultaCadastro"}, {layRecepcaoEvento, u"RecepcaoEvento"},
                                {layRecepcaoEventoAN, u"RecepcaoEventoAN"},
                                {layDistribuicaoDFe, u"CTeDistribuicaoDFe"}, {layRecepcaoOS, u"CTeRecepcaoOS"},
                                {layRecepcaoSinc, u"CTeRecepcaoSinc"}, {layRecepcaoGTVe, u"CTeRecepcaoGTVe"},
                                {layRecepcaoSimp, u"CTeRecepcaoSimp"}},
                               layRecepcao, {u"URL-QRCode", u"URL-ConsultaCTe", u""});
    // The two address layouts are no services. They write an empty text, and the reader refuses
    // both the empty text and "URL-QRCode", so there is no way back from the text to these
    // layouts.
    EXPECT_EQ(LayOutToServico(layURLQRCode), u"");
    EXPECT_EQ(LayOutToServico(layURLConsultaCTe), u"");

    // The CT-e's event codes; the code of a value is the shared layer's.
    ConferirTabela<TdfeTipoEvento>(TpEventoToStr, StrToTpEventoCTe,
                                   {{teNaoMapeado, u"-99999"}, {teCCe, u"110110"}, {teCancelamento, u"110111"},
                                    {teEPEC, u"110113"}, {teMultiModal, u"110160"}, {teGTV, u"110170"},
                                    {teComprovanteEntregaCTe, u"110180"}, {teCancComprovanteEntregaCTe, u"110181"},
                                    {tePrestDesacordo, u"610110"}, {teMDFeAutorizado2, u"310610"},
                                    {teMDFeCancelado2, u"310611"}, {teCancPrestDesacordo, u"610111"},
                                    {teInsucessoEntregaCTe, u"110190"}, {teCancInsucessoEntregaCTe, u"110191"}},
                                   teNaoMapeado, {u"210200", u"110112", u"110140", u""});
}

TEST(CTeConversao, ConversoesForaDeTabela)
{
    bool ok = true;
    // One number, the version it must give, and whether the conversion must report success.
    struct Versao {
        double numero;
        TVersaoCTe versao;
        bool ok;
    };
    // Numbers are matched and not rounded to the nearest version: 3.1 and 4.0001 both end as ve200
    // with a false flag.
    for (const Versao& c : {Versao{2, ve200, true}, Versao{3, ve300, true}, Versao{4, ve400, true},
                            Versao{3.1, ve200, false}, Versao{0, ve200, false}, Versao{4.0001, ve200, false}}) {
        // The flag starts as the opposite of what is expected, so the converter has to write it in
        // both outcomes. For 2 it starts false and must turn true; for 3.1 it starts true and must
        // turn false.
        ok = !c.ok;
        EXPECT_EQ(DblToVersaoCTe(ok, c.numero), c.versao) << c.numero;
        EXPECT_EQ(ok, c.ok) << c.numero;
        // Only an accepted number can make the return trip: 3.1 came back as ve200, whose number
        // is 2.
        if (c.ok) {
            EXPECT_EQ(VersaoCTeToDbl(c.versao), c.numero);
        }
    }

    EXPECT_EQ(ModeloCTeToPrefixo(moCTe), u"CTe");
    EXPECT_EQ(ModeloCTeToPrefixo(moGTVe), u"GTVe");
    EXPECT_EQ(ModeloCTeToPrefixo(moCTeOS), u"CTeOS");
    EXPECT_EQ(ModeloCTeToPrefixo(moCTeSimp), u"CTeSimp");
    // A number outside the enumeration falls back to the plain CT-e prefix, where the schema and
    // modal writers below answer such a number with an empty text.
    EXPECT_EQ(ModeloCTeToPrefixo(static_cast<TModeloCTe>(9)), u"CTe");

    struct Schema {
        TLayOutCTe layout;
        TSchemaCTe schema;
        const char16_t* nome;
    };
    // Each row checks two steps, layout to schema and schema to name. Several layouts share a
    // schema (layRecepcao and layRecepcaoSinc both give schCTe), so the mapping cannot be
    // reversed. A layout without a schema gives schErro, whose name is the text "Erro" and not an
    // empty one.
    for (const Schema& c : {Schema{layRecepcao, schCTe, u"CTe"}, Schema{layRetRecepcao, schconsReciCTe, u"consReciCTe"},
                            Schema{layRecepcaoEventoAN, schEventoCTe, u"EventoCTe"},
                            Schema{layConsultaCadastro, schconsCad, u"consCad"},
                            Schema{layRecepcaoSinc, schCTe, u"CTe"}, Schema{layRecepcaoOS, schCTeOS, u"CTeOS"},
                            Schema{layRecepcaoGTVe, schGTVe, u"GTVe"}, Schema{layRecepcaoSimp, schCTeSimp, u"CTeSimp"},
                            Schema{layURLQRCode, schErro, u"Erro"}, Schema{layURLConsultaCTe, schErro, u"Erro"}}) {
        EXPECT_EQ(LayOutToSchema(c.layout), c.schema) << int(c.layout);
        EXPECT_EQ(SchemaCTeToStr(c.schema), QString::fromUtf16(c.nome));
    }
    // The name is the enumerator without its "sch" prefix and with its letter case kept, so
    // schevCancIECTe gives "evCancIECTe".
    EXPECT_EQ(SchemaCTeToStr(schcteModalRodoviarioOS), u"cteModalRodoviarioOS");
    EXPECT_EQ(SchemaCTeToStr(schevCancIECTe), u"evCancIECTe");
    EXPECT_EQ(SchemaCTeToStr(static_cast<TSchemaCTe>(31)), u"");

    // The modal's version follows the layout's version and is the same for all six modals.
    for (TdfeModal modal : {mdl01, mdl02, mdl03, mdl04, mdl05, mdl06}) {
        EXPECT_EQ(VersaoModalToStr(ve200, modal), u"2.00");
        EXPECT_EQ(VersaoModalToStr(ve300, modal), u"3.00");
        EXPECT_EQ(VersaoModalToStr(ve400, modal), u"4.00");
    }
    // The modal is checked even when the version is a known one: ve400 with a number that is none
    // of the six writes nothing.
    EXPECT_EQ(VersaoModalToStr(ve400, static_cast<TdfeModal>(6)), u"");

    // Descriptions are compared letter for letter, accents and abbreviations included, so
    // rewording one breaks this test even though no code changes.
    EXPECT_EQ(FormaPagamentoToDescricao(fpAPagar), u"A PAGAR");
    EXPECT_EQ(TpCTeToDescricao(tcAnulacao), u"ANULAÇÃO");
    EXPECT_EQ(TpCTeToDescricao(tcSubstCTeSimp), u"SubstCTeSimpl");
    EXPECT_EQ(TpServToDescricao(tsRedespachoIntermediario), u"REDESP. INTERMEDIÁRIO");
    EXPECT_EQ(TpTomadorToDescricao(tmDestinatario), u"DESTINATARIO");
    EXPECT_EQ(RespSeguroToDescricao(rsTomadorServico), u"TOMADOR SERVICO");
}

// The shared readers convert a CT-e event code by the kind's name once the family has registered its converter:
// "110112" is no CT-e event, though the NF-e knows it.
TEST(CTeConversao, EventosPeloRegistroDoTipoDeDocumento)
{
    // The registration is repeated on purpose: a second call must leave the converter working as
    // the first did.
    RegistrarEventosCTe();
    RegistrarEventosCTe();
    bool ok = false;
    EXPECT_EQ(StrToTpEventoDFe(ok, u"110180"_s, u"CTe"_s), teComprovanteEntregaCTe);
    EXPECT_TRUE(ok);
    // The kind is found in any letter case, "cte" as well as "CTe". The flag is still true from
    // the call before, so this refusal has to clear it.
    EXPECT_EQ(StrToTpEventoDFe(ok, u"110112"_s, u"cte"_s), teNaoMapeado);
    EXPECT_FALSE(ok);
    // The same code under another kind shows that registering the CT-e converter leaves the NF-e
    // one in place.
    EXPECT_EQ(StrToTpEventoDFe(ok, u"110112"_s, u"NFe"_s), teCancelamentoPorSubstituicao);
    EXPECT_TRUE(ok);
}
