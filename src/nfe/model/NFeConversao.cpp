/*
 * Translates the enumerated fields of NF-e and NFC-e documents to and from the layout's text
 * codes, and supplies the Portuguese texts printed for some of them. Most fields have one constant
 * table, which Para reads to write a code, De to parse one and Descricao to find the printed text,
 * so a new code normally means a new enumerator plus a new row. TtpGuia is handled apart, by an
 * array indexed by ordinal and a parser that throws instead of reporting through a flag. Vehicle
 * codes that have no enum use number-to-text arrays, searched by the small helpers in the unnamed
 * namespace. The tables are constant and no call leaves state behind, so the functions can be
 * called in any order.
 */
#include "NFeConversao.h"

#include "platform/VUVuException.h"

#include <array>

namespace tavoren::nfe {

namespace {

using namespace dfe::tabela;

// In this and the other row tables each enumerator is paired explicitly with its code, because
// ordinals and codes often differ. The first row also counts: as the kCRT note says, it holds the
// table's default, so moving another row to the top changes what an unknown text yields.
constexpr Tabela<TdfeIndicadorPagamento, 4> kIndPag{
    {{ipVista, "0"}, {ipPrazo, "1"}, {ipOutras, "2"}, {ipNenhum, ""}}};
// Codes run one ahead of the ordinals here: doInterestadual has ordinal 1 but is written "2".
// Casting a code to the enum, or the reverse, would pick the wrong destination.
constexpr Tabela<TdfeDestinoOperacao, 3> kIdDest{{{doInterna, "1"}, {doInterestadual, "2"}, {doExterior, "3"}}};
constexpr Tabela<TdfeFinalidadeNFe, 4> kFinNFe{
    {{fnNormal, "1"}, {fnComplementar, "2"}, {fnAjuste, "3"}, {fnDevolucao, "4"}}};
constexpr Tabela<TdfeConsumidorFinal, 2> kIndFinal{{{cfNao, "0"}, {cfConsumidorFinal, "1"}}};
// The codes jump from "5" to "9", so pcOutros (ordinal 6) is written "9", and the texts "6" to "8"
// are unknown to this table.
constexpr Tabela<TdfePresencaComprador, 7> kIndPres{{{pcNao, "0"},
                                                     {pcPresencial, "1"},
                                                     {pcInternet, "2"},
                                                     {pcTeleatendimento, "3"},
                                                     {pcEntregaDomicilio, "4"},
                                                     {pcPresencialForaEstabelecimento, "5"},
                                                     {pcOutros, "9"}}};
// The enum reserves ordinal 0 for iitVazio, which puts the other two one ahead of their codes:
// iitSemIntermediador is ordinal 1 and is written "0".
constexpr Tabela<TdfeIndIntermed, 3> kIndIntermed{
    {{iitVazio, ""}, {iitSemIntermediador, "0"}, {iitComIntermediador, "1"}}};
constexpr Tabela<TdfeECFModRef, 4> kModECF{{{ecfVazio, ""}, {ecf2B, "2B"}, {ecf2C, "2C"}, {ecf2D, "2D"}}};
// The empty text first: it is the default and reads as found; the later "3" is what crtRegimeNormal writes.
constexpr Tabela<TdfeCRT, 5> kCRT{{{crtRegimeNormal, ""},
                                   {crtSimplesNacional, "1"},
                                   {crtSimplesExcessoReceita, "2"},
                                   {crtRegimeNormal, "3"},
                                   {crtMEI, "4"}}};

constexpr Tabela<TdfeIndEscala, 3> kIndEscala{{{ieRelevante, "S"}, {ieNaoRelevante, "N"}, {ieVazio, ""}}};
// Ordinals and codes are reversed: itSomaTotalNFe is ordinal 0 but is written "1", and
// itNaoSomaTotalNFe is ordinal 1 and is written "0". A zero-initialised field therefore means that
// the item counts towards the total, and a plain cast between number and enum would invert the
// meaning.
constexpr Tabela<TdfeIndicadorTotal, 2> kIndTot{{{itNaoSomaTotalNFe, "0"}, {itSomaTotalNFe, "1"}}};
// Sequencia is given only the texts, so each one belongs to the enumerator at the same position:
// tvt1 has ordinal 0 and takes "1", tvt13 has ordinal 12 and takes "13". The list and the enum
// have to be extended together and in the same order.
constexpr auto kTipoViaTransp = Sequencia<TdfeTipoViaTransp, 13>(
    {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"});
constexpr Tabela<TdfeTipoIntermedio, 3> kTipoIntermedio{{{tim1, "1"}, {tim2, "2"}, {tim3, "3"}}};
// The third column is the text for the DANFE, and it repeats the code in front. toOutros is the
// last enumerator (ordinal 3) although its code is "0".
constexpr Tabela<TdfeTipoOperacao, 4> kTpOp{{{toVendaConcessionaria, "1", "1-VENDA CONCESSIONÁRIA"},
                                             {toFaturamentoDireto, "2", "2-FAT. DIRETO CONS. FINAL"},
                                             {toVendaDireta, "3", "3-VENDA DIRETA"},
                                             {toOutros, "0", "0-OUTROS"}}};
constexpr Tabela<TdfeCondicaoVeiculo, 3> kCondVeic{{{cvAcabado, "1", "1-ACABADO"},
                                                    {cvInacabado, "2", "2-INACABADO"},
                                                    {cvSemiAcabado, "3", "3-SEMI-ACABADO"}}};
constexpr Tabela<TdfeTipoArma, 2> kTpArma{
    {{tarUsoPermitido, "0", "0-USO PERMITIDO"}, {tarUsoRestrito, "1", "1-USO RESTRITO"}}};
constexpr Tabela<TdfeIndicadorImportacao, 2> kIndImport{{{iimNacional, "0"}, {iimImportado, "1"}}};
// Indexed directly by the TtpGuia ordinal, so position is meaning: tgVazio owns index 0 and tg1 to
// tg7 own the indexes equal to their digit. An enumerator added without its entry here would be
// written as an empty text by the bounds check in TtpGuiaToStr.
constexpr std::array<const char*, 8> kTpGuia{"", "1", "2", "3", "4", "5", "6", "7"};

constexpr Tabela<TdfeDeterminacaoBaseIcms, 5> kModBC{{{dbiMargemValorAgregado, "0"},
                                                      {dbiPauta, "1"},
                                                      {dbiPrecoTabelado, "2"},
                                                      {dbiValorOperacao, "3"},
                                                      {dbiVazio, ""}}};
// dbisVazio has the value 255, not the next ordinal, so this enum can't index an array of eight
// entries. It has to be matched against the enumerator stored in each row.
constexpr Tabela<TdfeDeterminacaoBaseIcmsST, 8> kModBCST{{{dbisPrecoTabelado, "0"},
                                                          {dbisListaNegativa, "1"},
                                                          {dbisListaPositiva, "2"},
                                                          {dbisListaNeutra, "3"},
                                                          {dbisMargemValorAgregado, "4"},
                                                          {dbisPauta, "5"},
                                                          {dbisValorOperacao, "6"},
                                                          {dbisVazio, ""}}};
// Ordinals follow the codes, one behind, only up to mdi12. After that mdi16 is ordinal 12 and
// mdi90 is ordinal 13, while mdiVazio is 255, so the number in the enumerator's name matches the
// code but the stored value doesn't.
constexpr Tabela<TdfeMotivoDesoneracaoICMS, 15> kMotDesICMS{{{mdi1, "1"},
                                                             {mdi2, "2"},
                                                             {mdi3, "3"},
                                                             {mdi4, "4"},
                                                             {mdi5, "5"},
                                                             {mdi6, "6"},
                                                             {mdi7, "7"},
                                                             {mdi8, "8"},
                                                             {mdi9, "9"},
                                                             {mdi10, "10"},
                                                             {mdi11, "11"},
                                                             {mdi12, "12"},
                                                             {mdi16, "16"},
                                                             {mdi90, "90"},
                                                             {mdiVazio, ""}}};
constexpr Tabela<TdfeMotivoReducaoAdRem, 2> kMotRedAdRem{{{mra1, "1"}, {mra9, "9"}}};
// The order looks unsorted but copies the enum, where ipi00, ipi49, ipi50 and ipi99 come before
// ipi01. Since pairing goes by position, "01" is fifth and falls on ipi01, ordinal 4. Sorting the
// texts alone would give "01" to ipi49 and shift many others without any compile error.
constexpr auto kCSTIPI = Sequencia<TdfeCstIpi, 14>(
    {"00", "49", "50", "99", "01", "02", "03", "04", "05", "51", "52", "53", "54", "55"});
// Same codes as the COFINS ST table below, but over a distinct enum. Unscoped enums don't convert
// implicitly into one another, so a PIS ST value can't be assigned to a COFINS ST field by
// accident.
constexpr Tabela<TdfeIndicadorSomaPISST, 3> kIndSomaPISST{{{ispVazio, ""}, {ispNaoCompoe, "0"}, {ispCompoe, "1"}}};
constexpr Tabela<TdfeIndicadorSomaCOFINSST, 3> kIndSomaCOFINSST{
    {{iscVazio, ""}, {iscNaoCompoe, "0"}, {iscCompoe, "1"}}};
constexpr Tabela<TdfeISSQNcSitTrib, 5> kCSitTrib{{{istVazio, ""},
                                                  {istNormal, "N"},
                                                  {istRetida, "R"},
                                                  {istSubstituta, "S"},
                                                  {istIsenta, "I"}}};
constexpr auto kIndISS = Sequencia<TdfeIndicadorISS, 7>({"1", "2", "3", "4", "5", "6", "7"});

// Current wording, also the table used for reading and writing the code in all layout versions.
// mfSemFrete is ordinal 5 but code "9".
constexpr Tabela<TdfeModalidadeFrete, 6> kModFrete{{{mfContaRemetente, "0", "0 - REMETENTE"},
                                                    {mfContaDestinatario, "1", "1 - DESTINATARIO"},
                                                    {mfContaTerceiros, "2", "2 - TERCEIROS"},
                                                    {mfProprioRemetente, "3", "3 - PROP/REMT"},
                                                    {mfProprioDestinatario, "4", "4 - PROP/DEST"},
                                                    {mfSemFrete, "9", "9 - SEM FRETE"}}};
// Wording of the layouts before 4.00 (descriptions only).
constexpr Tabela<TdfeModalidadeFrete, 6> kModFreteAntes400{{{mfContaRemetente, "0", "0 - EMITENTE"},
                                                            {mfContaDestinatario, "1", "1 - DEST/REM"},
                                                            {mfContaTerceiros, "2", "2 - TERCEIROS"},
                                                            {mfProprioRemetente, "3", "3 - PROP/REMT"},
                                                            {mfProprioDestinatario, "4", "4 - PROP/DEST"},
                                                            {mfSemFrete, "9", "9 - SEM FRETE"}}};
// Unlike the freight and vehicle tables, the printed text here leaves out the code: iprCONFAZ
// prints "CONFAZ", not "4 - CONFAZ". Code that wants both has to add the code itself.
constexpr Tabela<TdfeIndicadorProcesso, 6> kIndProc{{{iprSEFAZ, "0", "SEFAZ"},
                                                     {iprJusticaFederal, "1", "JUSTIÇA FEDERAL"},
                                                     {iprJusticaEstadual, "2", "JUSTIÇA ESTADUAL"},
                                                     {iprSecexRFB, "3", "SECEX / RFB"},
                                                     {iprCONFAZ, "4", "CONFAZ"},
                                                     {iprOutros, "9", "OUTROS"}}};
// The leading zero is part of the code: tac08 is written "08". The ordinal is unrelated to it,
// tac08 being 1 and tac15 being 5.
constexpr Tabela<TdfeTipoAtoConcessorio, 6> kTipoAto{
    {{tacVazio, ""}, {tac08, "08"}, {tac10, "10"}, {tac12, "12"}, {tac14, "14"}, {tac15, "15"}}};
// Codes are two digits wide and run without a gap up to "27", then jump to "99", so bc99 is
// ordinal 27 and "28" is not a known code. bcVazio is 255, outside the run of ordinals.
constexpr Tabela<TdfeBandeiraCartao, 29> kTBand{
    {{bc01, "01"}, {bc02, "02"}, {bc03, "03"}, {bc04, "04"}, {bc05, "05"}, {bc06, "06"}, {bc07, "07"}, {bc08, "08"},
     {bc09, "09"}, {bc10, "10"}, {bc11, "11"}, {bc12, "12"}, {bc13, "13"}, {bc14, "14"}, {bc15, "15"}, {bc16, "16"},
     {bc17, "17"}, {bc18, "18"}, {bc19, "19"}, {bc20, "20"}, {bc21, "21"}, {bc22, "22"}, {bc23, "23"}, {bc24, "24"},
     {bc25, "25"}, {bc26, "26"}, {bc27, "27"}, {bc99, "99"}, {bcVazio, ""}}};
// The rows follow the enum, in which the codes "20" to "22" come after "99". Ordinals don't track
// the codes: fpCartaoLoja is 4 for "05", and the next one, fpValeAlimentacao, is 5 for "10".
// Inserting an enumerator in the middle would renumber the later ones, which matters wherever an
// ordinal is stored.
constexpr Tabela<TdfeFormaPagamento, 21> kTPag{{{fpDinheiro, "01", "Dinheiro"},
                                                {fpCheque, "02", "Cheque"},
                                                {fpCartaoCredito, "03", "Cartão de Crédito"},
                                                {fpCartaoDebito, "04", "Cartão de Débito"},
                                                {fpCartaoLoja, "05", "Cartão da Loja (Private Label)"},
                                                {fpValeAlimentacao, "10", "Vale Alimentação"},
                                                {fpValeRefeicao, "11", "Vale Refeição"},
                                                {fpValePresente, "12", "Vale Presente"},
                                                {fpValeCombustivel, "13", "Vale Combustível"},
                                                {fpDuplicataMercantil, "14", "Duplicata Mercantil"},
                                                {fpBoletoBancario, "15", "Boleto Bancário"},
                                                {fpDepositoBancario, "16", "Deposito Bancário"},
                                                {fpPixDinamico, "17", "PIX - Dinâmico"},
                                                {fpTransferenciaBancaria, "18", "Transferência Bancária"},
                                                {fpProgramaFidelidade, "19", "Programa Fidelidade"},
                                                {fpSemPagamento, "90", "Sem Pagamento"},
                                                {fpRegimeEspecial, "98", "Regime Especial NFF"},
                                                {fpOutro, "99", "Outro"},
                                                {fpPixEstatico, "20", "PIX - Estático"},
                                                {fpCreditoEmLoja, "21", "Crédito em Loja"},
                                                {fpFalhaHardware, "22", "Falha de hardware do sistema emissor"}}};

// Code "4" has no row, so tau5 is ordinal 3, tau6 is 4 and tau9 is 5.
constexpr Tabela<TdfeTipoAutor, 6> kTpAutor{
    {{tau1, "1"}, {tau2, "2"}, {tau3, "3"}, {tau5, "5"}, {tau6, "6"}, {tau9, "9"}}};
constexpr Tabela<TdfeTipoAutorizacao, 3> kTpAutorizacao{{{taz0, "0"}, {taz1, "1"}, {tazVazio, ""}}};
constexpr Tabela<TdfeTipoMotivo, 4> kTpMotivo{{{tmo1, "1"}, {tmo2, "2"}, {tmo3, "3"}, {tmo4, "4"}}};
constexpr Tabela<TdfeIndOperacao, 3> kIndOp{{{ioConsultaCSC, "1"}, {ioNovoCSC, "2"}, {ioRevogaCSC, "3"}}};

// Vehicle groups printed by number: (code, text).
using TextoNumero = std::pair<int, const char*>;
// The codes go from 4 straight to 9, so these arrays are searched by number and not indexed. This
// is also the one vehicle array with a row for 0. The size must equal the number of rows: too many
// fail to compile, and a missing one leaves a trailing row of code 0 with a null text.
constexpr std::array<TextoNumero, 6> kTpRest{{{0, "0-NÃO HÁ"},
                                              {1, "1-ALIENAÇÃO FIDUCIÁRIA"},
                                              {2, "2-RESERVA DE DOMICÍLIO"},
                                              {3, "3-RESERVA DE DOMÍNIO"},
                                              {4, "4-PENHOR DE VEÍCULOS"},
                                              {9, "9-OUTRAS"}}};
// From here on the printed number is padded to two digits inside the text itself: code 1 prints
// "01-PASSAGEIRO". Nothing formats it at run time, so a new row has to carry its own padding.
constexpr std::array<TextoNumero, 7> kEspVeic{{{1, "01-PASSAGEIRO"},
                                               {2, "02-CARGA"},
                                               {3, "03-MISTO"},
                                               {4, "04-CORRIDA"},
                                               {5, "05-TRAÇÃO"},
                                               {6, "06-ESPECIAL"},
                                               {7, "07-COLEÇÃO"}}};
constexpr std::array<TextoNumero, 26> kTpVeic{{{1, "01-BICICLETA"},         {2, "02-CICLOMOTOR"},
                                               {3, "03-MOTONETA"},          {4, "04-MOTOCICLETA"},
                                               {5, "05-TRICICLO"},          {6, "06-AUTOMÓVEL"},
                                               {7, "07-MICROONIBUS"},       {8, "08-ONIBUS"},
                                               {9, "09-BONDE"},             {10, "10-REBOQUE"},
                                               {11, "11-SEMI-REBOQUE"},     {12, "12-CHARRETE"},
                                               {13, "13-CAMIONETA"},        {14, "14-CAMINHÃO"},
                                               {15, "15-CARROÇA"},          {16, "16-CARRO DE MÃO"},
                                               {17, "17-CAMINHÃO TRATOR"},  {18, "18-TRATOR DE RODAS"},
                                               {19, "19-TRATOR DE ESTEIRAS"}, {20, "20-TRATOR MISTO"},
                                               {21, "21-QUADRICICLO"},      {22, "22-CHASSI/PLATAFORMA"},
                                               {23, "23-CAMINHONETE"},      {24, "24-SIDE-CAR"},
                                               {25, "25-UTILITÁRIO"},       {26, "26-MOTOR-CASA"}}};
constexpr std::array<TextoNumero, 16> kCCorDENATRAN{{{1, "01-AMARELO"},  {2, "02-AZUL"},     {3, "03-BEGE"},
                                                     {4, "04-BRANCA"},   {5, "05-CINZA"},    {6, "06-DOURADA"},
                                                     {7, "07-GRENÁ"},    {8, "08-LARANJA"},  {9, "09-MARROM"},
                                                     {10, "10-PRATA"},   {11, "11-PRETA"},   {12, "12-ROSA"},
                                                     {13, "13-ROXA"},    {14, "14-VERDE"},   {15, "15-VERMELHA"},
                                                     {16, "16-FANTASIA"}}};
constexpr std::array<TextoNumero, 18> kTpComb{{{1, "01-ÁLCOOL"},
                                               {2, "02-GASOLINA"},
                                               {3, "03-DIESEL"},
                                               {4, "04-GASOGÊNIO"},
                                               {5, "05-GÁS METANO"},
                                               {6, "06-ELETRICO/F INTERNA"},
                                               {7, "07-ELETRICO/F EXTERNA"},
                                               {8, "08-GASOLINA/GNC"},
                                               {9, "09-ÁLCOOL/GNC"},
                                               {10, "10-DIESEL / GNC"},
                                               {11, "11-VIDE CAMPO OBSERVAÇÃO"},
                                               {12, "12-ÁLCOOL/GNV"},
                                               {13, "13-GASOLINA/GNV"},
                                               {14, "14-DIESEL/GNV"},
                                               {15, "15-GÁS NATURAL VEICULAR"},
                                               {16, "16-ÁLCOOL/GASOLINA"},
                                               {17, "17-GASOLINA/ÁLCOOL/GNV"},
                                               {18, "18-GASOLINA/ELÉTRICO"}}};

// Linear search for the first row with this number. The result points to a string literal, so it
// stays valid for the whole run and must not be freed; nullptr means that the code is not listed,
// and both callers test for it.
template <std::size_t N>
const char* TextoDoNumero(int codigo, const std::array<TextoNumero, N>& t)
{
    for (const auto& [numero, texto] : t) {
        if (numero == codigo)
            return texto;
    }
    return nullptr;
}

// Gives the table's text, or the number joined to naoDefinido for an unlisted code, so that the
// printed document still shows what was received.
template <std::size_t N>
QString DescricaoNumero(int codigo, const std::array<TextoNumero, N>& t, const char* naoDefinido)
{
    // The literals hold accented letters as UTF-8, hence fromUtf8; reading them as Latin-1 would
    // print two wrong characters for each accent.
    if (const char* texto = TextoDoNumero(codigo, t))
        return QString::fromUtf8(texto);
    // No separator is added: code 7 against kTpRest gives "7NÃO DEFINIDO".
    return QString::number(codigo) + QString::fromUtf8(naoDefinido);
}

// Counterpart of DescricaoNumero for fields kept as text. The search uses the parsed integer, so
// "4" and "04" both find row 4, but the fallback prints the text exactly as it came.
template <std::size_t N>
QString DescricaoTexto(const QString& codigo, const std::array<TextoNumero, N>& t, const char* naoDefinido)
{
    bool numerico = false;
    int numero = codigo.toInt(&numerico);
    // Non-numeric text is looked up as 0. The two arrays used with this helper start at 1, so it
    // ends in the fallback: "abc" gives "abc" followed by naoDefinido. With an array that has a
    // row 0, such as kTpRest, the same input would print that row's text instead.
    if (!numerico)
        numero = 0;
    if (const char* texto = TextoDoNumero(numero, t))
        return QString::fromUtf8(texto);
    return codigo + QString::fromUtf8(naoDefinido);
}

// Masculine and feminine forms of the fallback; each description function passes the one that
// agrees with the field it prints.
constexpr const char* kNaoDefinido = "NÃO DEFINIDO";
constexpr const char* kNaoDefinida = "NÃO DEFINIDA";

} // namespace

// The conversions come in pairs, and both halves must name the same table or a value would not
// survive being written and read back. Para takes the table as a template argument, fixed at
// compile time, while De receives it as an ordinary argument.
QString IndPagToStr(TdfeIndicadorPagamento v) { return Para<kIndPag>(v); }
// ok has to be checked before the result is used, since a failed read still returns a valid
// enumerator. An unlisted text such as "7" clears ok and yields the table's default, here ipVista,
// which can't be told apart from a real "0" by the value alone.
TdfeIndicadorPagamento StrToIndPag(bool& ok, const QString& s) { return De(ok, s, kIndPag); }
QString DestinoOperacaoToStr(TdfeDestinoOperacao v) { return Para<kIdDest>(v); }
TdfeDestinoOperacao StrToDestinoOperacao(bool& ok, const QString& s) { return De(ok, s, kIdDest); }
QString FinNFeToStr(TdfeFinalidadeNFe v) { return Para<kFinNFe>(v); }
TdfeFinalidadeNFe StrToFinNFe(bool& ok, const QString& s) { return De(ok, s, kFinNFe); }
QString ConsumidorFinalToStr(TdfeConsumidorFinal v) { return Para<kIndFinal>(v); }
TdfeConsumidorFinal StrToConsumidorFinal(bool& ok, const QString& s) { return De(ok, s, kIndFinal); }
QString PresencaCompradorToStr(TdfePresencaComprador v) { return Para<kIndPres>(v); }
TdfePresencaComprador StrToPresencaComprador(bool& ok, const QString& s) { return De(ok, s, kIndPres); }
QString IndIntermedToStr(TdfeIndIntermed v) { return Para<kIndIntermed>(v); }
TdfeIndIntermed StrToIndIntermed(bool& ok, const QString& s) { return De(ok, s, kIndIntermed); }
QString ModECFToStr(TdfeECFModRef v) { return Para<kModECF>(v); }
TdfeECFModRef StrToModECF(bool& ok, const QString& s) { return De(ok, s, kModECF); }
QString CRTToStr(TdfeCRT v) { return Para<kCRT>(v); }
TdfeCRT StrToCRT(bool& ok, const QString& s) { return De(ok, s, kCRT); }

QString IndEscalaToStr(TdfeIndEscala v) { return Para<kIndEscala>(v); }
TdfeIndEscala StrToIndEscala(bool& ok, const QString& s) { return De(ok, s, kIndEscala); }
QString IndTotToStr(TdfeIndicadorTotal v) { return Para<kIndTot>(v); }
TdfeIndicadorTotal StrToIndTot(bool& ok, const QString& s) { return De(ok, s, kIndTot); }
QString TipoViaTranspToStr(TdfeTipoViaTransp v) { return Para<kTipoViaTransp>(v); }
TdfeTipoViaTransp StrToTipoViaTransp(bool& ok, const QString& s) { return De(ok, s, kTipoViaTransp); }
QString TipoIntermedioToStr(TdfeTipoIntermedio v) { return Para<kTipoIntermedio>(v); }
TdfeTipoIntermedio StrToTipoIntermedio(bool& ok, const QString& s) { return De(ok, s, kTipoIntermedio); }
QString TpOpToStr(TdfeTipoOperacao v) { return Para<kTpOp>(v); }
TdfeTipoOperacao StrToTpOp(bool& ok, const QString& s) { return De(ok, s, kTpOp); }
QString CondVeicToStr(TdfeCondicaoVeiculo v) { return Para<kCondVeic>(v); }
TdfeCondicaoVeiculo StrToCondVeic(bool& ok, const QString& s) { return De(ok, s, kCondVeic); }
QString TpArmaToStr(TdfeTipoArma v) { return Para<kTpArma>(v); }
TdfeTipoArma StrToTpArma(bool& ok, const QString& s) { return De(ok, s, kTpArma); }
QString IndImportToStr(TdfeIndicadorImportacao v) { return Para<kIndImport>(v); }
TdfeIndicadorImportacao StrToIndImport(bool& ok, const QString& s) { return De(ok, s, kIndImport); }

// Works by ordinal instead of searching rows: tg3 is ordinal 3 and gives "3". The enum's
// underlying type is unsigned, so the upper bound is the only one to test.
QString TtpGuiaToStr(TtpGuia v)
{
    // An ordinal outside the table (a value cast from bad data) writes nothing rather than reading past it.
    return v < kTpGuia.size() ? QString::fromLatin1(kTpGuia[v]) : QString();
}

// Has no ok flag, so callers must be ready for the exception. The comparison is on the whole text,
// without trimming or number parsing: "3" gives tg3, while "03" or " 3" throws.
TtpGuia StrToTtpGuia(const QString& s)
{
    // The index that matches is itself the ordinal, which makes the cast valid only while kTpGuia
    // and the enum have the same order and length.
    for (std::size_t i = 0; i < kTpGuia.size(); ++i) {
        if (s == QLatin1String(kTpGuia[i]))
            return static_cast<TtpGuia>(i);
    }
    // The message quotes the rejected text, so the bad value can be found in the document being
    // read.
    throw EVUVuException(QStringLiteral("Valor string inválido para TtpGuia: %1").arg(s));
}

QString ModBCToStr(TdfeDeterminacaoBaseIcms v) { return Para<kModBC>(v); }
TdfeDeterminacaoBaseIcms StrToModBC(bool& ok, const QString& s) { return De(ok, s, kModBC); }
QString ModBCSTToStr(TdfeDeterminacaoBaseIcmsST v) { return Para<kModBCST>(v); }
TdfeDeterminacaoBaseIcmsST StrToModBCST(bool& ok, const QString& s) { return De(ok, s, kModBCST); }
QString MotDesICMSToStr(TdfeMotivoDesoneracaoICMS v) { return Para<kMotDesICMS>(v); }
TdfeMotivoDesoneracaoICMS StrToMotDesICMS(bool& ok, const QString& s) { return De(ok, s, kMotDesICMS); }
QString MotRedAdRemToStr(TdfeMotivoReducaoAdRem v) { return Para<kMotRedAdRem>(v); }
TdfeMotivoReducaoAdRem StrToMotRedAdRem(bool& ok, const QString& s) { return De(ok, s, kMotRedAdRem); }
QString CSTIPIToStr(TdfeCstIpi v) { return Para<kCSTIPI>(v); }
TdfeCstIpi StrToCSTIPI(bool& ok, const QString& s) { return De(ok, s, kCSTIPI); }
QString IndSomaPISSTToStr(TdfeIndicadorSomaPISST v) { return Para<kIndSomaPISST>(v); }
TdfeIndicadorSomaPISST StrToIndSomaPISST(bool& ok, const QString& s) { return De(ok, s, kIndSomaPISST); }
QString IndSomaCOFINSSTToStr(TdfeIndicadorSomaCOFINSST v) { return Para<kIndSomaCOFINSST>(v); }
TdfeIndicadorSomaCOFINSST StrToIndSomaCOFINSST(bool& ok, const QString& s) { return De(ok, s, kIndSomaCOFINSST); }
QString ISSQNcSitTribToStr(TdfeISSQNcSitTrib v) { return Para<kCSitTrib>(v); }
TdfeISSQNcSitTrib StrToCSitTrib(bool& ok, const QString& s) { return De(ok, s, kCSitTrib); }
QString IndISSToStr(TdfeIndicadorISS v) { return Para<kIndISS>(v); }
TdfeIndicadorISS StrToIndISS(bool& ok, const QString& s) { return De(ok, s, kIndISS); }

QString ModFreteToStr(TdfeModalidadeFrete v) { return Para<kModFrete>(v); }
// kModFreteAntes400 has the same enum type, so the compiler wouldn't object to it here. Its codes
// are equal to those of kModFrete, which is why reading needs no layout version.
TdfeModalidadeFrete StrToModFrete(bool& ok, const QString& s) { return De(ok, s, kModFrete); }
QString IndProcToStr(TdfeIndicadorProcesso v) { return Para<kIndProc>(v); }
TdfeIndicadorProcesso StrToIndProc(bool& ok, const QString& s) { return De(ok, s, kIndProc); }
QString TipoAtoToStr(TdfeTipoAtoConcessorio v) { return Para<kTipoAto>(v); }
TdfeTipoAtoConcessorio StrToTipoAto(bool& ok, const QString& s) { return De(ok, s, kTipoAto); }
QString TBandToStr(TdfeBandeiraCartao v) { return Para<kTBand>(v); }
TdfeBandeiraCartao StrToTBand(bool& ok, const QString& s) { return De(ok, s, kTBand); }
QString TPagToStr(TdfeFormaPagamento v) { return Para<kTPag>(v); }
TdfeFormaPagamento StrToTPag(bool& ok, const QString& s) { return De(ok, s, kTPag); }

QString TpAutorToStr(TdfeTipoAutor v) { return Para<kTpAutor>(v); }
TdfeTipoAutor StrToTpAutor(bool& ok, const QString& s) { return De(ok, s, kTpAutor); }
QString TpAutorizacaoToStr(TdfeTipoAutorizacao v) { return Para<kTpAutorizacao>(v); }
TdfeTipoAutorizacao StrToTpAutorizacao(bool& ok, const QString& s) { return De(ok, s, kTpAutorizacao); }
QString TpMotivoToStr(TdfeTipoMotivo v) { return Para<kTpMotivo>(v); }
TdfeTipoMotivo StrToTpMotivo(bool& ok, const QString& s) { return De(ok, s, kTpMotivo); }
QString IndOpToStr(TdfeIndOperacao v) { return Para<kIndOp>(v); }
TdfeIndOperacao StrToIndOp(bool& ok, const QString& s) { return De(ok, s, kIndOp); }

// xPag counts only for fpOutro. With fpOutro and "Permuta" the result is "Permuta"; with
// fpPixDinamico the same xPag is ignored and "PIX - Dinâmico" is printed.
QString TPagToDescricao(TdfeFormaPagamento v, const QString& xPag)
{
    // An empty xPag falls through to the table, so fpOutro then prints "Outro" and not a blank.
    if (v == fpOutro && !xPag.isEmpty())
        return xPag;
    return Descricao(v, kTPag);
}

QString IndProcToDescricao(TdfeIndicadorProcesso v) { return Descricao(v, kIndProc); }

// Only the wording depends on the version, and only for two codes: mfContaRemetente prints "0 -
// REMETENTE" under ve400 and "0 - EMITENTE" otherwise, mfContaDestinatario "1 - DESTINATARIO" or
// "1 - DEST/REM".
QString ModFreteToDescricao(TdfeModalidadeFrete v, TdfeVersaoDF versao)
{
    // The test is for equality, so every value other than ve400 gets the older wording. A further
    // version added to TdfeVersaoDF would get it too unless this condition is extended.
    return versao == ve400 ? Descricao(v, kModFrete) : Descricao(v, kModFreteAntes400);
}

QString TpOpToDescricao(TdfeTipoOperacao v) { return Descricao(v, kTpOp); }
QString CondVeicToDescricao(TdfeCondicaoVeiculo v) { return Descricao(v, kCondVeic); }
QString TpArmaToDescricao(TdfeTipoArma v) { return Descricao(v, kTpArma); }

// Code 0 is a listed value here and prints "0-NÃO HÁ", whereas 5 to 8 are unlisted: 5 prints "5NÃO
// DEFINIDO".
QString TpRestToDescricao(int codigo) { return DescricaoNumero(codigo, kTpRest, kNaoDefinido); }
QString EspVeicToDescricao(int codigo) { return DescricaoNumero(codigo, kEspVeic, kNaoDefinida); }
QString TpVeicToDescricao(int codigo) { return DescricaoNumero(codigo, kTpVeic, kNaoDefinido); }
// "04" prints "04-BRANCA" and so does "4"; "17" is past the last row and prints "17NÃO DEFINIDA".
QString CCorDENATRANToDescricao(const QString& codigo) { return DescricaoTexto(codigo, kCCorDENATRAN, kNaoDefinida); }
QString TpCombToDescricao(const QString& codigo) { return DescricaoTexto(codigo, kTpComb, kNaoDefinido); }

// The codes are letters, so the numeric helpers don't apply. The comparison is case-sensitive, "r"
// counting as unknown, and unlike the other vehicle fields the fallback doesn't show the code
// received.
QString VINToDescricao(const QString& codigo)
{
    if (codigo == QLatin1String("R"))
        return QStringLiteral("R-REMARCADO");
    if (codigo == QLatin1String("N"))
        return QStringLiteral("N-NORMAL");
    return QString::fromUtf8(kNaoDefinida);
}

} // namespace tavoren::nfe
