/*
 * Pins down the conversions between the NF-e enumerations and the codes, descriptions, schema
 * names and version numbers that stand for them. Simple code tables go through ConferirTabela,
 * which is handed a writer, a reader, the pairs, one enumerator and some texts that are not among
 * the pairs. Conversions with other rules, such as an exception, a text that depends on the
 * version or a key shared by several services, are checked by hand with local arrays and loops.
 * The tests share no state and can run in any order. A new enumerator or code has to be added to
 * its table here as well as to the conversion.
 */
#include "nfe/model/NFeConversao.h"
#include "platform/VUVuException.h"
#include "tests/support/ConversaoCasos.h"

using namespace tavoren::nfe;
using tavoren::teste::ConferirTabela;
using namespace Qt::Literals::StringLiterals;

// Codes are compared as exact text, so an empty string can be a code in one table and a foreign
// text in another. The tables below differ on this point, and a change to one conversion should
// not be copied to the next without checking it.
TEST(NFeConversao, IdentificacaoEEmitente)
{
    // ipNenhum is paired with the empty text, so a blank field is a real value here. That is why
    // the list of foreign texts holds "3" and not the empty string.
    ConferirTabela<TdfeIndicadorPagamento>(IndPagToStr, StrToIndPag,
                                           {{ipVista, u"0"}, {ipPrazo, u"1"}, {ipOutras, u"2"}, {ipNenhum, u""}},
                                           ipVista, {u"3"});
    // No enumerator is paired with the empty text here, so it is listed as foreign next to "0".
    ConferirTabela<TdfeDestinoOperacao>(DestinoOperacaoToStr, StrToDestinoOperacao,
                                        {{doInterna, u"1"}, {doInterestadual, u"2"}, {doExterior, u"3"}}, doInterna,
                                        {u"0", u""});
    ConferirTabela<TdfeFinalidadeNFe>(FinNFeToStr, StrToFinNFe,
                                      {{fnNormal, u"1"}, {fnComplementar, u"2"}, {fnAjuste, u"3"},
                                       {fnDevolucao, u"4"}},
                                      fnNormal, {u"5"});
    ConferirTabela<TdfeConsumidorFinal>(ConsumidorFinalToStr, StrToConsumidorFinal,
                                        {{cfNao, u"0"}, {cfConsumidorFinal, u"1"}}, cfNao, {u"2"});
    // The codes jump from 5 to 9. "6" stands in the foreign list to guard the gap, which a plain
    // range check from 0 to 9 would let through.
    ConferirTabela<TdfePresencaComprador>(PresencaCompradorToStr, StrToPresencaComprador,
                                          {{pcNao, u"0"}, {pcPresencial, u"1"}, {pcInternet, u"2"},
                                           {pcTeleatendimento, u"3"}, {pcEntregaDomicilio, u"4"},
                                           {pcPresencialForaEstabelecimento, u"5"}, {pcOutros, u"9"}},
                                          pcNao, {u"6", u""});
    // The enumerator passed on its own is iitVazio, the same one that owns the empty text. The
    // value alone therefore cannot tell a blank field from a bad code such as "2"; that takes the
    // ok flag.
    ConferirTabela<TdfeIndIntermed>(IndIntermedToStr, StrToIndIntermed,
                                    {{iitVazio, u""}, {iitSemIntermediador, u"0"}, {iitComIntermediador, u"1"}},
                                    iitVazio, {u"2"});
    // Codes must match in full: "2" is a prefix of three codes and is still listed as foreign.
    ConferirTabela<TdfeECFModRef>(ModECFToStr, StrToModECF,
                                  {{ecfVazio, u""}, {ecf2B, u"2B"}, {ecf2C, u"2C"}, {ecf2D, u"2D"}}, ecfVazio,
                                  {u"2E", u"2"});
    // The enumerator passed on its own is crtRegimeNormal, which is not the first of the table.
    // The empty text is left out of both lists because it needs the separate check below.
    ConferirTabela<TdfeCRT>(CRTToStr, StrToCRT,
                            {{crtSimplesNacional, u"1"}, {crtSimplesExcessoReceita, u"2"}, {crtRegimeNormal, u"3"},
                             {crtMEI, u"4"}},
                            crtRegimeNormal, {u"5", u"0"});
    // Starts false so that the check after the call proves that the reader set it. The empty text
    // reads as crtRegimeNormal, yet that value is written as "3", so the pair does not survive a
    // round trip and cannot be a row of the table.
    bool ok = false;
    EXPECT_EQ(StrToCRT(ok, u""_s), crtRegimeNormal); // the empty text is a code of its own
    EXPECT_TRUE(ok);
}

// Product codes mix letters, single digits and numbers of two digits, and some tables are not in
// code order. The expected pairs are therefore spelled out and not computed from a position.
TEST(NFeConversao, ProdutoEDetalhes)
{
    // A blank text belongs to ieVazio, while ieRelevante is the enumerator passed on its own.
    // Blank and unknown are thus different cases for this reader.
    ConferirTabela<TdfeIndEscala>(IndEscalaToStr, StrToIndEscala,
                                  {{ieRelevante, u"S"}, {ieNaoRelevante, u"N"}, {ieVazio, u""}}, ieRelevante,
                                  {u"X", u"1"});
    // itNaoSomaTotalNFe is passed on its own although it comes second in the table, so the first
    // row must not be taken for the fallback. The empty text is foreign here.
    ConferirTabela<TdfeIndicadorTotal>(IndTotToStr, StrToIndTot,
                                       {{itSomaTotalNFe, u"1"}, {itNaoSomaTotalNFe, u"0"}}, itNaoSomaTotalNFe,
                                       {u"2", u""});
    // These codes carry no leading zero: "1" is in the table and "01" is foreign. Other tables,
    // such as the card brands, have it the other way round, so padding cannot be shared between
    // the conversions.
    ConferirTabela<TdfeTipoViaTransp>(TipoViaTranspToStr, StrToTipoViaTransp,
                                      {{tvt1, u"1"}, {tvt2, u"2"}, {tvt3, u"3"}, {tvt4, u"4"}, {tvt5, u"5"},
                                       {tvt6, u"6"}, {tvt7, u"7"}, {tvt8, u"8"}, {tvt9, u"9"}, {tvt10, u"10"},
                                       {tvt11, u"11"}, {tvt12, u"12"}, {tvt13, u"13"}},
                                      tvt1, {u"14", u"01", u"0"});
    ConferirTabela<TdfeTipoIntermedio>(TipoIntermedioToStr, StrToTipoIntermedio,
                                       {{tim1, u"1"}, {tim2, u"2"}, {tim3, u"3"}}, tim1, {u"4"});
    // toOutros has code "0" but closes the table. Deriving the code from the row number would give
    // it "4", which is the foreign text here.
    ConferirTabela<TdfeTipoOperacao>(TpOpToStr, StrToTpOp,
                                     {{toVendaConcessionaria, u"1"}, {toFaturamentoDireto, u"2"},
                                      {toVendaDireta, u"3"}, {toOutros, u"0"}},
                                     toVendaConcessionaria, {u"4"});
    ConferirTabela<TdfeCondicaoVeiculo>(CondVeicToStr, StrToCondVeic,
                                        {{cvAcabado, u"1"}, {cvInacabado, u"2"}, {cvSemiAcabado, u"3"}}, cvAcabado,
                                        {u"0"});
    ConferirTabela<TdfeTipoArma>(TpArmaToStr, StrToTpArma, {{tarUsoPermitido, u"0"}, {tarUsoRestrito, u"1"}},
                                 tarUsoPermitido, {u"2"});
    ConferirTabela<TdfeIndicadorImportacao>(IndImportToStr, StrToIndImport,
                                            {{iimNacional, u"0"}, {iimImportado, u"1"}}, iimNacional, {u"2"});
}

// This pair works without an ok flag: the reader takes just the text and reports a bad one by
// throwing. Callers that read a guide type have to be ready for EVUVuException.
TEST(NFeConversao, GuiaDeTransitoExigeCodigoExato)
{
    // The index of each entry is the numeric value of the enumerator: 0 goes with the empty text
    // and 3 with "3". Inserting an enumerator in the middle would shift the values and break the
    // casts below.
    const char16_t* codigos[] = {u"", u"1", u"2", u"3", u"4", u"5", u"6", u"7"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(TtpGuiaToStr(static_cast<TtpGuia>(i)), QString::fromUtf16(codigos[i]));
        EXPECT_EQ(StrToTtpGuia(QString::fromUtf16(codigos[i])), static_cast<TtpGuia>(i));
    }
    // Writing is lenient where reading is strict. The value 8 gives the empty text and no
    // exception, which is also what value 0 gives, so the written text does not reveal a value out
    // of range.
    EXPECT_EQ(TtpGuiaToStr(static_cast<TtpGuia>(8)), u"");
    // Near misses of the code "1" are included on purpose: " 1" and "01" must fail, so the reader
    // may neither trim its input nor parse it as a number.
    for (const char16_t* invalido : {u"8", u" 1", u"01", u"x"}) {
        try {
            StrToTtpGuia(QString::fromUtf16(invalido));
            // Reached only if the call returns. The failure is recorded without leaving the test,
            // so the remaining texts are still tried.
            ADD_FAILURE() << "no exception";
        } catch (const tavoren::EVUVuException& e) {
            // The message ends with the rejected text exactly as it came in, so for " 1" the space
            // is kept after the one that follows the colon.
            EXPECT_EQ(e.message(), u"Valor string inválido para TtpGuia: "_s + QString::fromUtf16(invalido));
        }
    }
}

// The tax tables look alike but do not share codes. Many of them reserve a blank enumerator for an
// empty text, which keeps a missing field apart from code "0".
TEST(NFeConversao, ImpostosDoItem)
{
    // Code "0" and the empty text are two different values here, dbiMargemValorAgregado and
    // dbiVazio. Treating a blank as zero would turn a missing field into a real choice.
    ConferirTabela<TdfeDeterminacaoBaseIcms>(ModBCToStr, StrToModBC,
                                             {{dbiMargemValorAgregado, u"0"}, {dbiPauta, u"1"},
                                              {dbiPrecoTabelado, u"2"}, {dbiValorOperacao, u"3"}, {dbiVazio, u""}},
                                             dbiMargemValorAgregado, {u"4"});
    // The same notion has another code than in the table above: the value added margin is "0"
    // there and "4" here, and the price table is "2" there and "0" here. The two enumerations
    // cannot be cast into one another.
    ConferirTabela<TdfeDeterminacaoBaseIcmsST>(ModBCSTToStr, StrToModBCST,
                                               {{dbisPrecoTabelado, u"0"}, {dbisListaNegativa, u"1"},
                                                {dbisListaPositiva, u"2"}, {dbisListaNeutra, u"3"},
                                                {dbisMargemValorAgregado, u"4"}, {dbisPauta, u"5"},
                                                {dbisValorOperacao, u"6"}, {dbisVazio, u""}},
                                               dbisPrecoTabelado, {u"7"});
    // The codes run from 1 to 12 and then jump to 16 and 90. "13" checks the first gap and "01"
    // checks that a padded number is not accepted as "1".
    ConferirTabela<TdfeMotivoDesoneracaoICMS>(MotDesICMSToStr, StrToMotDesICMS,
                                              {{mdi1, u"1"}, {mdi2, u"2"}, {mdi3, u"3"}, {mdi4, u"4"},
                                               {mdi5, u"5"}, {mdi6, u"6"}, {mdi7, u"7"}, {mdi8, u"8"},
                                               {mdi9, u"9"}, {mdi10, u"10"}, {mdi11, u"11"}, {mdi12, u"12"},
                                               {mdi16, u"16"}, {mdi90, u"90"}, {mdiVazio, u""}},
                                              mdi1, {u"13", u"01"});
    // Two codes with a wide gap between them, so "2" is foreign although it lies between 1 and 9.
    ConferirTabela<TdfeMotivoReducaoAdRem>(MotRedAdRemToStr, StrToMotRedAdRem, {{mra1, u"1"}, {mra9, u"9"}}, mra1,
                                           {u"2"});
    // IPI codes have two digits and keep their leading zero: ipi00 is "00", and the lone "0" is
    // foreign. The rows are not in numeric order, since "01" follows "99".
    ConferirTabela<TdfeCstIpi>(CSTIPIToStr, StrToCSTIPI,
                               {{ipi00, u"00"}, {ipi49, u"49"}, {ipi50, u"50"}, {ipi99, u"99"}, {ipi01, u"01"},
                                {ipi02, u"02"}, {ipi03, u"03"}, {ipi04, u"04"}, {ipi05, u"05"}, {ipi51, u"51"},
                                {ipi52, u"52"}, {ipi53, u"53"}, {ipi54, u"54"}, {ipi55, u"55"}},
                               ipi00, {u"0", u"56"});
    // This table and the next have the same codes but separate enumerations and functions. A
    // change to the codes has to be made for both.
    ConferirTabela<TdfeIndicadorSomaPISST>(IndSomaPISSTToStr, StrToIndSomaPISST,
                                           {{ispVazio, u""}, {ispNaoCompoe, u"0"}, {ispCompoe, u"1"}}, ispVazio,
                                           {u"2"});
    ConferirTabela<TdfeIndicadorSomaCOFINSST>(IndSomaCOFINSSTToStr, StrToIndSomaCOFINSST,
                                              {{iscVazio, u""}, {iscNaoCompoe, u"0"}, {iscCompoe, u"1"}}, iscVazio,
                                              {u"2"});
    // Letters serve as codes, and the blank istVazio is the enumerator passed on its own. A
    // foreign "X" and an empty text can then lead to the same value with a different ok flag.
    ConferirTabela<TdfeISSQNcSitTrib>(ISSQNcSitTribToStr, StrToCSitTrib,
                                      {{istVazio, u""}, {istNormal, u"N"}, {istRetida, u"R"},
                                       {istSubstituta, u"S"}, {istIsenta, u"I"}},
                                      istVazio, {u"X"});
    ConferirTabela<TdfeIndicadorISS>(IndISSToStr, StrToIndISS,
                                     {{iss1, u"1"}, {iss2, u"2"}, {iss3, u"3"}, {iss4, u"4"}, {iss5, u"5"},
                                      {iss6, u"6"}, {iss7, u"7"}},
                                     iss1, {u"8", u"0"});
    // A value outside its table writes nothing.
    EXPECT_EQ(ModBCSTToStr(static_cast<TdfeDeterminacaoBaseIcmsST>(7)), u"");
    // Both enumerations also have a blank member that is written as the empty text. An empty
    // result therefore does not show whether the value was blank or unknown.
    EXPECT_EQ(MotDesICMSToStr(static_cast<TdfeMotivoDesoneracaoICMS>(20)), u"");
}

// Freight and process codes are single digits, while payment, card brand and concession codes are
// padded to two. The foreign texts include the unpadded forms to keep the two styles apart.
TEST(NFeConversao, TransportePagamentoEReferencias)
{
    // mfSemFrete is "9" and follows directly after "4", so the code differs from the position in
    // the table. "5" is the first text in the gap.
    ConferirTabela<TdfeModalidadeFrete>(ModFreteToStr, StrToModFrete,
                                        {{mfContaRemetente, u"0"}, {mfContaDestinatario, u"1"},
                                         {mfContaTerceiros, u"2"}, {mfProprioRemetente, u"3"},
                                         {mfProprioDestinatario, u"4"}, {mfSemFrete, u"9"}},
                                        mfContaRemetente, {u"5"});
    ConferirTabela<TdfeIndicadorProcesso>(IndProcToStr, StrToIndProc,
                                          {{iprSEFAZ, u"0"}, {iprJusticaFederal, u"1"}, {iprJusticaEstadual, u"2"},
                                           {iprSecexRFB, u"3"}, {iprCONFAZ, u"4"}, {iprOutros, u"9"}},
                                          iprSEFAZ, {u"5"});
    // Leading zeros count: "08" is a code and "8" is foreign. "09" falls in one of the gaps
    // between the listed codes.
    ConferirTabela<TdfeTipoAtoConcessorio>(TipoAtoToStr, StrToTipoAto,
                                           {{tacVazio, u""}, {tac08, u"08"}, {tac10, u"10"}, {tac12, u"12"},
                                            {tac14, u"14"}, {tac15, u"15"}},
                                           tacVazio, {u"8", u"09"});
    // The codes are dense from "01" to "27" and end with a separate "99". "28" and "98" test both
    // edges of that gap, and "1" tests that the zero is required. A blank has its own member,
    // bcVazio, while bc01 is the enumerator passed on its own.
    ConferirTabela<TdfeBandeiraCartao>(TBandToStr, StrToTBand,
                                       {{bc01, u"01"}, {bc02, u"02"}, {bc03, u"03"}, {bc04, u"04"}, {bc05, u"05"},
                                        {bc06, u"06"}, {bc07, u"07"}, {bc08, u"08"}, {bc09, u"09"}, {bc10, u"10"},
                                        {bc11, u"11"}, {bc12, u"12"}, {bc13, u"13"}, {bc14, u"14"}, {bc15, u"15"},
                                        {bc16, u"16"}, {bc17, u"17"}, {bc18, u"18"}, {bc19, u"19"}, {bc20, u"20"},
                                        {bc21, u"21"}, {bc22, u"22"}, {bc23, u"23"}, {bc24, u"24"}, {bc25, u"25"},
                                        {bc26, u"26"}, {bc27, u"27"}, {bc99, u"99"}, {bcVazio, u""}},
                                       bc01, {u"1", u"28", u"98"});
    // Rows are not in code order: "20", "21" and "22" come after "99". "06" falls in the gap
    // between "05" and "10". Unlike the card brand, a payment form has no blank member, so the
    // empty text is foreign.
    ConferirTabela<TdfeFormaPagamento>(TPagToStr, StrToTPag,
                                       {{fpDinheiro, u"01"}, {fpCheque, u"02"}, {fpCartaoCredito, u"03"},
                                        {fpCartaoDebito, u"04"}, {fpCartaoLoja, u"05"}, {fpValeAlimentacao, u"10"},
                                        {fpValeRefeicao, u"11"}, {fpValePresente, u"12"},
                                        {fpValeCombustivel, u"13"}, {fpDuplicataMercantil, u"14"},
                                        {fpBoletoBancario, u"15"}, {fpDepositoBancario, u"16"},
                                        {fpPixDinamico, u"17"}, {fpTransferenciaBancaria, u"18"},
                                        {fpProgramaFidelidade, u"19"}, {fpSemPagamento, u"90"},
                                        {fpRegimeEspecial, u"98"}, {fpOutro, u"99"}, {fpPixEstatico, u"20"},
                                        {fpCreditoEmLoja, u"21"}, {fpFalhaHardware, u"22"}},
                                       fpDinheiro, {u"1", u"06", u""});
}

// Event authors, authorisations, reasons and the CSC operations use single digits, but where the
// numbering starts and where it has gaps varies by table.
TEST(NFeConversao, EventosECSC)
{
    // The codes skip 4, 7 and 8, so "4" is foreign although it lies within the range.
    ConferirTabela<TdfeTipoAutor>(TpAutorToStr, StrToTpAutor,
                                  {{tau1, u"1"}, {tau2, u"2"}, {tau3, u"3"}, {tau5, u"5"}, {tau6, u"6"},
                                   {tau9, u"9"}},
                                  tau1, {u"4", u"0"});
    // "0" is a real answer and the empty text means that none was given; they read as taz0 and
    // tazVazio.
    ConferirTabela<TdfeTipoAutorizacao>(TpAutorizacaoToStr, StrToTpAutorizacao,
                                        {{taz0, u"0"}, {taz1, u"1"}, {tazVazio, u""}}, taz0, {u"2"});
    ConferirTabela<TdfeTipoMotivo>(TpMotivoToStr, StrToTpMotivo, {{tmo1, u"1"}, {tmo2, u"2"}, {tmo3, u"3"},
                                                                  {tmo4, u"4"}},
                                   tmo1, {u"5"});
    ConferirTabela<TdfeIndOperacao>(IndOpToStr, StrToIndOp,
                                    {{ioConsultaCSC, u"1"}, {ioNovoCSC, u"2"}, {ioRevogaCSC, u"3"}}, ioConsultaCSC,
                                    {u"0"});
}

// Descriptions are meant for people and are compared letter by letter, accents and spacing
// included. Some start with the code of the value, others are plain names, so their texts cannot
// be parsed back in one common way.
TEST(NFeConversao, DescricoesDeEnumeracoes)
{
    // Pairs each payment form with its full text. The arrays hold UTF-16 literals, which is why
    // the loops convert them with fromUtf16 before comparing.
    const struct {
        TdfeFormaPagamento valor;
        const char16_t* texto;
    } pagamentos[] = {{fpDinheiro, u"Dinheiro"},
                      {fpCheque, u"Cheque"},
                      {fpCartaoCredito, u"Cartão de Crédito"},
                      {fpCartaoDebito, u"Cartão de Débito"},
                      {fpCartaoLoja, u"Cartão da Loja (Private Label)"},
                      {fpValeAlimentacao, u"Vale Alimentação"},
                      {fpValeRefeicao, u"Vale Refeição"},
                      {fpValePresente, u"Vale Presente"},
                      {fpValeCombustivel, u"Vale Combustível"},
                      {fpDuplicataMercantil, u"Duplicata Mercantil"},
                      {fpBoletoBancario, u"Boleto Bancário"},
                      {fpDepositoBancario, u"Deposito Bancário"},
                      {fpPixDinamico, u"PIX - Dinâmico"},
                      {fpTransferenciaBancaria, u"Transferência Bancária"},
                      {fpProgramaFidelidade, u"Programa Fidelidade"},
                      {fpSemPagamento, u"Sem Pagamento"},
                      {fpRegimeEspecial, u"Regime Especial NFF"},
                      {fpOutro, u"Outro"},
                      {fpPixEstatico, u"PIX - Estático"},
                      {fpCreditoEmLoja, u"Crédito em Loja"},
                      {fpFalhaHardware, u"Falha de hardware do sistema emissor"}};
    for (const auto& p : pagamentos)
        EXPECT_EQ(TPagToDescricao(p.valor, QString()), QString::fromUtf16(p.texto));
    // The second argument replaces the text of fpOutro when it is filled in; with an empty one the
    // loop above expects "Outro". For fpDinheiro on the next line the same argument has no effect.
    EXPECT_EQ(TPagToDescricao(fpOutro, u"Permuta"_s), u"Permuta");
    EXPECT_EQ(TPagToDescricao(fpDinheiro, u"Permuta"_s), u"Dinheiro");
    // 40 matches none of the payment forms, and the result is empty and not the text of fpOutro.
    EXPECT_EQ(TPagToDescricao(static_cast<TdfeFormaPagamento>(40), QString()), u"");

    // Indexed by the numeric value of the enumerator and not by its code: "OUTROS" is entry 5
    // although iprOutros is written as "9".
    const char16_t* processos[] = {u"SEFAZ", u"JUSTIÇA FEDERAL", u"JUSTIÇA ESTADUAL", u"SECEX / RFB", u"CONFAZ",
                                   u"OUTROS"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(IndProcToDescricao(static_cast<TdfeIndicadorProcesso>(i)), QString::fromUtf16(processos[i]));

    // The wording depends on the version of the layout. Only the first two texts differ between
    // the arrays, for example "0 - EMITENTE" before 4.00 and "0 - REMETENTE" from ve400.
    const char16_t* freteAntigo[] = {u"0 - EMITENTE", u"1 - DEST/REM", u"2 - TERCEIROS", u"3 - PROP/REMT",
                                     u"4 - PROP/DEST", u"9 - SEM FRETE"};
    const char16_t* frete400[] = {u"0 - REMETENTE", u"1 - DESTINATARIO", u"2 - TERCEIROS", u"3 - PROP/REMT",
                                  u"4 - PROP/DEST", u"9 - SEM FRETE"};
    // The cast takes the position, while the text starts with the code. For i = 5 the value is
    // mfSemFrete and the expected text begins with "9", so the two numbers must not be mixed up.
    for (int i = 0; i < 6; ++i) {
        const auto mf = static_cast<TdfeModalidadeFrete>(i);
        // The three older versions share one set of texts, so a new branch for one of them would
        // show up here.
        for (TdfeVersaoDF v : {ve200, ve300, ve310})
            EXPECT_EQ(ModFreteToDescricao(mf, v), QString::fromUtf16(freteAntigo[i]));
        EXPECT_EQ(ModFreteToDescricao(mf, ve400), QString::fromUtf16(frete400[i]));
    }

    // These texts join code and name with a bare hyphen, without the spaces of the freight texts.
    // The number is the written code, hence "0-OUTROS" for the last member.
    EXPECT_EQ(TpOpToDescricao(toVendaConcessionaria), u"1-VENDA CONCESSIONÁRIA");
    EXPECT_EQ(TpOpToDescricao(toFaturamentoDireto), u"2-FAT. DIRETO CONS. FINAL");
    EXPECT_EQ(TpOpToDescricao(toVendaDireta), u"3-VENDA DIRETA");
    EXPECT_EQ(TpOpToDescricao(toOutros), u"0-OUTROS");
    EXPECT_EQ(CondVeicToDescricao(cvAcabado), u"1-ACABADO");
    EXPECT_EQ(CondVeicToDescricao(cvInacabado), u"2-INACABADO");
    EXPECT_EQ(CondVeicToDescricao(cvSemiAcabado), u"3-SEMI-ACABADO");
    EXPECT_EQ(TpArmaToDescricao(tarUsoPermitido), u"0-USO PERMITIDO");
    EXPECT_EQ(TpArmaToDescricao(tarUsoRestrito), u"1-USO RESTRITO");
    // The cast takes a numeric value, not a code. Code "3" belongs to cvSemiAcabado, which has a
    // text, yet value 3 has none, so the values and the codes are not the same numbers.
    EXPECT_EQ(CondVeicToDescricao(static_cast<TdfeCondicaoVeiculo>(3)), u"");
}

// Vehicle descriptions start from raw codes and not from enumerations, so bad input is ordinary.
// Apart from the VIN, a code outside the table is repeated in front of the "not defined" wording,
// which lets the reader of a printout see what was received.
TEST(NFeConversao, DescricoesDoVeiculo)
{
    // Integer codes with their texts. Species and types are padded to two digits when known, so 1
    // gives "01-PASSAGEIRO", while unknown ones are repeated as they are: 0 gives "0NÃO DEFINIDA"
    // and -1 gives "-1NÃO DEFINIDO", with no separator. Restrictions are not padded. The gender of
    // the wording also varies between the tables.
    const struct {
        int codigo;
        const char16_t* texto;
    } restricoes[] = {{0, u"0-NÃO HÁ"},
                      {1, u"1-ALIENAÇÃO FIDUCIÁRIA"},
                      {2, u"2-RESERVA DE DOMICÍLIO"},
                      {3, u"3-RESERVA DE DOMÍNIO"},
                      {4, u"4-PENHOR DE VEÍCULOS"},
                      {9, u"9-OUTRAS"},
                      {5, u"5NÃO DEFINIDO"}},
      especies[] = {{1, u"01-PASSAGEIRO"}, {2, u"02-CARGA"},    {3, u"03-MISTO"},   {4, u"04-CORRIDA"},
                    {5, u"05-TRAÇÃO"},     {6, u"06-ESPECIAL"}, {7, u"07-COLEÇÃO"}, {0, u"0NÃO DEFINIDA"},
                    {8, u"8NÃO DEFINIDA"}},
      tipos[] = {{1, u"01-BICICLETA"},         {2, u"02-CICLOMOTOR"},      {3, u"03-MOTONETA"},
                 {4, u"04-MOTOCICLETA"},       {5, u"05-TRICICLO"},        {6, u"06-AUTOMÓVEL"},
                 {7, u"07-MICROONIBUS"},       {8, u"08-ONIBUS"},          {9, u"09-BONDE"},
                 {10, u"10-REBOQUE"},          {11, u"11-SEMI-REBOQUE"},   {12, u"12-CHARRETE"},
                 {13, u"13-CAMIONETA"},        {14, u"14-CAMINHÃO"},       {15, u"15-CARROÇA"},
                 {16, u"16-CARRO DE MÃO"},     {17, u"17-CAMINHÃO TRATOR"}, {18, u"18-TRATOR DE RODAS"},
                 {19, u"19-TRATOR DE ESTEIRAS"}, {20, u"20-TRATOR MISTO"},  {21, u"21-QUADRICICLO"},
                 {22, u"22-CHASSI/PLATAFORMA"}, {23, u"23-CAMINHONETE"},    {24, u"24-SIDE-CAR"},
                 {25, u"25-UTILITÁRIO"},       {26, u"26-MOTOR-CASA"},     {27, u"27NÃO DEFINIDO"},
                 {-1, u"-1NÃO DEFINIDO"}};
    for (const auto& c : restricoes)
        EXPECT_EQ(TpRestToDescricao(c.codigo), QString::fromUtf16(c.texto));
    for (const auto& c : especies)
        EXPECT_EQ(EspVeicToDescricao(c.codigo), QString::fromUtf16(c.texto));
    for (const auto& c : tipos)
        EXPECT_EQ(TpVeicToDescricao(c.codigo), QString::fromUtf16(c.texto));

    // Codes that arrive as text. Numbers are matched by value, so "1" and "01" give the same
    // colour and "018" is fuel 18. Text that is no number, such as "AZ" or "GNV", is repeated
    // before the wording, and an empty code leaves the wording alone.
    const struct {
        const char16_t* codigo;
        const char16_t* texto;
    } cores[] = {{u"1", u"01-AMARELO"},  {u"01", u"01-AMARELO"},  {u"2", u"02-AZUL"},     {u"3", u"03-BEGE"},
                 {u"4", u"04-BRANCA"},   {u"5", u"05-CINZA"},     {u"6", u"06-DOURADA"},  {u"7", u"07-GRENÁ"},
                 {u"8", u"08-LARANJA"},  {u"9", u"09-MARROM"},    {u"10", u"10-PRATA"},   {u"11", u"11-PRETA"},
                 {u"12", u"12-ROSA"},    {u"13", u"13-ROXA"},     {u"14", u"14-VERDE"},   {u"15", u"15-VERMELHA"},
                 {u"16", u"16-FANTASIA"}, {u"17", u"17NÃO DEFINIDA"}, {u"AZ", u"AZNÃO DEFINIDA"},
                 {u"", u"NÃO DEFINIDA"}},
      combustiveis[] = {{u"1", u"01-ÁLCOOL"},
                        {u"2", u"02-GASOLINA"},
                        {u"3", u"03-DIESEL"},
                        {u"4", u"04-GASOGÊNIO"},
                        {u"5", u"05-GÁS METANO"},
                        {u"6", u"06-ELETRICO/F INTERNA"},
                        {u"7", u"07-ELETRICO/F EXTERNA"},
                        {u"8", u"08-GASOLINA/GNC"},
                        {u"9", u"09-ÁLCOOL/GNC"},
                        {u"10", u"10-DIESEL / GNC"},
                        {u"11", u"11-VIDE CAMPO OBSERVAÇÃO"},
                        {u"12", u"12-ÁLCOOL/GNV"},
                        {u"13", u"13-GASOLINA/GNV"},
                        {u"14", u"14-DIESEL/GNV"},
                        {u"15", u"15-GÁS NATURAL VEICULAR"},
                        {u"16", u"16-ÁLCOOL/GASOLINA"},
                        {u"17", u"17-GASOLINA/ÁLCOOL/GNV"},
                        {u"018", u"18-GASOLINA/ELÉTRICO"},
                        {u"19", u"19NÃO DEFINIDO"},
                        {u"GNV", u"GNVNÃO DEFINIDO"}},
      vins[] = {{u"R", u"R-REMARCADO"}, {u"N", u"N-NORMAL"}, {u"r", u"NÃO DEFINIDA"}, {u"", u"NÃO DEFINIDA"},
                {u"RN", u"NÃO DEFINIDA"}};
    for (const auto& c : cores)
        EXPECT_EQ(CCorDENATRANToDescricao(QString::fromUtf16(c.codigo)), QString::fromUtf16(c.texto));
    for (const auto& c : combustiveis)
        EXPECT_EQ(TpCombToDescricao(QString::fromUtf16(c.codigo)), QString::fromUtf16(c.texto));
    // The VIN code must be exactly "R" or "N". Lower case "r" and the longer "RN" fail, and here
    // the rejected text is not repeated in the result.
    for (const auto& c : vins)
        EXPECT_EQ(VINToDescricao(QString::fromUtf16(c.codigo)), QString::fromUtf16(c.texto));
}

// A service leads to two things: the key it is looked up by and the schema its message is checked
// under. Event schemas have a further mapping to a name built from the event number.
TEST(NFeConversao, ServicosESchemas)
{
    // One row per service, with its key and schema. Keys and schemas may repeat: snRecepcao and
    // snAutorizacao share schNfe, and three event services share both.
    const struct {
        TdfeServicoNFe servico;
        const char16_t* chave;
        TSchemaNFe schema;
    } servicos[] = {{snRecepcao, u"NfeRecepcao", schNfe},
                    {snRetRecepcao, u"NfeRetRecepcao", schconsReciNFe},
                    {snCancelamento, u"NfeCancelamento", schcancNFe},
                    {snInutilizacao, u"NfeInutilizacao", schInutNFe},
                    {snConsultaProtocolo, u"NfeConsultaProtocolo", schconsSitNFe},
                    {snStatusServico, u"NfeStatusServico", schconsStatServ},
                    {snConsultaCadastro, u"NfeConsultaCadastro", schconsCad},
                    {snRecepcaoEvento, u"RecepcaoEvento", schenvEvento},
                    {snRecepcaoEventoUF, u"RecepcaoEvento", schenvEvento},
                    {snRecepcaoEventoAN, u"RecepcaoEvento", schenvEvento},
                    {snConsultaDest, u"NfeConsultaDest", schconsNFeDest},
                    {snDownloadNF, u"NfeDownloadNF", schdownloadNFe},
                    {snAutorizacao, u"NfeAutorizacao", schNfe},
                    {snRetAutorizacao, u"NfeRetAutorizacao", schretEnviNFe},
                    {snAdministrarCSCNFCe, u"AdministrarCSCNFCe", schadmCscNFCe},
                    {snDistribuicaoDFe, u"NFeDistribuicaoDFe", schdistDFeInt},
                    {snEventoEPEC, u"EventoEPEC", scheventoEPEC}};
    for (const auto& s : servicos) {
        // Adds the number of the service to the output of a failed check, since the lines below
        // are the same for every row.
        SCOPED_TRACE(int(s.servico));
        EXPECT_EQ(ServicoNFeToStr(s.servico), QString::fromUtf16(s.chave));
        EXPECT_EQ(ServicoNFeToSchema(s.servico), s.schema);
        // Declared inside the loop so that a success in one pass cannot hide a failure in the
        // next.
        bool ok = false;
        // The key is upper-cased first to prove that reading ignores case, although writing keeps
        // the mixed case of the table.
        const TdfeServicoNFe lido = StrToServicoNFe(ok, QString::fromUtf16(s.chave).toUpper());
        EXPECT_TRUE(ok);
        // The three event services share their key; it reads as the last of them.
        EXPECT_EQ(lido, s.schema == schenvEvento ? snRecepcaoEventoAN : s.servico);
    }
    // Starts true this time, so the check below proves that the reader clears it. The returned
    // snRecepcao is also a valid service, so callers must look at ok before they use the value.
    bool ok = true;
    EXPECT_EQ(StrToServicoNFe(ok, u"URL-QRCode"_s), snRecepcao);
    EXPECT_FALSE(ok);
    // None of the services above leads to schErro, so 17 lies outside them and the error schema
    // marks an unknown service.
    EXPECT_EQ(ServicoNFeToSchema(static_cast<TdfeServicoNFe>(17)), schErro);

    // The text is the name of the enumerator without "sch", with its case kept: "Nfe" starts with
    // a capital and "distDFeInt" does not.
    EXPECT_EQ(SchemaNFeToStr(schErro), u"Erro");
    EXPECT_EQ(SchemaNFeToStr(schNfe), u"Nfe");
    EXPECT_EQ(SchemaNFeToStr(schdistDFeInt), u"distDFeInt");
    EXPECT_EQ(SchemaNFeToStr(schCancConcFinanceira), u"CancConcFinanceira");

    // Schemas tied to one event give "e" followed by the six digits of the event type, such as
    // "e110111" for schcancNFe. The last three rows have no single event and give an empty name,
    // which callers have to handle.
    const struct {
        TSchemaNFe schema;
        const char16_t* evento;
    } eventos[] = {{schEnvCCe, u"e110110"},
                   {schcancNFe, u"e110111"},
                   {schCancSubst, u"e110112"},
                   {schEnvEPEC, u"e110140"},
                   {schPedProrrog1, u"e111500"},
                   {schPedProrrog2, u"e111501"},
                   {schCanPedProrrog1, u"e111502"},
                   {schCanPedProrrog2, u"e111503"},
                   {schManifDestConfirmacao, u"e210200"},
                   {schManifDestCiencia, u"e210210"},
                   {schManifDestDesconhecimento, u"e210220"},
                   {schManifDestOperNaoRealizada, u"e210240"},
                   {schCompEntrega, u"e110130"},
                   {schCancCompEntrega, u"e110131"},
                   {schAtorInteressadoNFe, u"e110150"},
                   {schInsucessoEntregaNFe, u"e110192"},
                   {schCancInsucessoEntregaNFe, u"e110193"},
                   {schConcFinanceira, u"e110750"},
                   {schCancConcFinanceira, u"e110751"},
                   {schEnvEventoCancNFe, u""},
                   {schenvEvento, u""},
                   {schErro, u""}};
    // The number of the schema is added to the message because several rows expect the same empty
    // text.
    for (const auto& e : eventos)
        EXPECT_EQ(TpEventoToNomeSchema(e.schema), QString::fromUtf16(e.evento)) << int(e.schema);
}

// Document models, layout versions and QR Code versions. Versions exist as text and as a number,
// and reading a number is tolerant where reading a model code is exact.
TEST(NFeConversao, ModelosEVersoes)
{
    ConferirTabela<TdfeModeloDF>(ModeloDFToStr, StrToModeloDF, {{moNFe, u"55"}, {moNFCe, u"65"}}, moNFe,
                                 {u"57", u""});
    EXPECT_EQ(ModeloDFToPrefixo(moNFe), u"NFe");
    EXPECT_EQ(ModeloDFToPrefixo(moNFCe), u"NFCe");
    // An unknown model still gets the prefix "NFe" and not an empty text, so the prefix does not
    // prove that the model is valid.
    EXPECT_EQ(ModeloDFToPrefixo(static_cast<TdfeModeloDF>(5)), u"NFe");

    // Text and number are kept side by side because the text has two decimals, "3.10", which the
    // number 3.1 does not preserve.
    const struct {
        TdfeVersaoDF versao;
        const char16_t* texto;
        double numero;
    } versoes[] = {{ve200, u"2.00", 2.0}, {ve300, u"3.00", 3.0}, {ve310, u"3.10", 3.1}, {ve400, u"4.00", 4.0}};
    for (const auto& v : versoes) {
        EXPECT_EQ(VersaoDFToStr(v.versao), QString::fromUtf16(v.texto));
        // An exact comparison of doubles is intended: both sides come from the same short
        // constants and no arithmetic takes place.
        EXPECT_EQ(VersaoDFToDbl(v.versao), v.numero);
        bool ok = false;
        EXPECT_EQ(DblToVersaoDF(ok, v.numero), v.versao);
        EXPECT_TRUE(ok);
    }
    // A number between two versions reads as the highest version that does not exceed it: 2.99
    // gives ve200, 3.099 gives ve300 and 3.5 gives ve310. Below the first version the result is
    // ve200, and above the last it is ve400. ok is true in these cases too, so it does not mean
    // that the number was an exact version.
    const struct {
        double numero;
        TdfeVersaoDF versao;
    } faixas[] = {{1.0, ve200}, {2.99, ve200}, {3.05, ve300}, {3.099, ve300}, {3.5, ve310}, {5.0, ve400}};
    for (const auto& f : faixas) {
        bool ok = false;
        EXPECT_EQ(DblToVersaoDF(ok, f.numero), f.versao) << f.numero;
        EXPECT_TRUE(ok);
    }

    // QR Code versions are written as a bare digit without decimals, unlike the layout versions,
    // and veqr000 stands for zero in both forms.
    EXPECT_EQ(VersaoQrCodeToStr(veqr000), u"0");
    EXPECT_EQ(VersaoQrCodeToStr(veqr100), u"1");
    EXPECT_EQ(VersaoQrCodeToStr(veqr200), u"2");
    EXPECT_EQ(VersaoQrCodeToDbl(veqr000), 0.0);
    EXPECT_EQ(VersaoQrCodeToDbl(veqr100), 1.0);
    EXPECT_EQ(VersaoQrCodeToDbl(veqr200), 2.0);
}
