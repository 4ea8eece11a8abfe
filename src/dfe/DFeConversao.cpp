/*
 * Translates fiscal-document enumerations to layout codes and back, mostly through constant
 * tables. Para takes a table as template argument and answers from texts built on that table's
 * first use. De scans the table it is given, sets ok, and falls back to the first entry when
 * nothing matches. The position of an entry is therefore behaviour: the first one is the default
 * for unknown text. State codes and schema names have lookups of their own, and the schema one
 * throws where the others report through ok or an empty result.
 */
#include "DFeConversao.h"

#include "platform/VUVuException.h"

#include <array>

namespace tavoren::dfe {

namespace {

using namespace tabela;

// The count in the type has to equal the number of entries. Extra entries do not compile, but
// missing ones would be filled with a null codigo, which both lookup directions read as a C
// string. This applies to each table with a written-out size.
constexpr Tabela<TdfeTipoImpressao, 6> kTpImp{{{tiSemGeracao, "0"},
                                                {tiRetrato, "1"},
                                                {tiPaisagem, "2"},
                                                {tiSimplificado, "3"},
                                                {tiNFCe, "4"},
                                                {tiMsgEletronica, "5"}}};

// Codes run one ahead of the ordinals: teNormal is 0 and has "1", teOffLine is 8 and has "9".
// Convert through the table, not with a cast.
constexpr Tabela<TdfeTipoEmissao, 9> kTpEmis{{{teNormal, "1"},
                                               {teContingencia, "2"},
                                               {teSCAN, "3"},
                                               {teDPEC, "4"},
                                               {teFSDA, "5"},
                                               {teSVCAN, "6"},
                                               {teSVCRS, "7"},
                                               {teSVCSP, "8"},
                                               {teOffLine, "9"}}};

// taProducao is first, so unknown text comes back as taProducao with ok false. A caller that
// ignores ok would take unreadable input for production.
constexpr Tabela<TdfeTipoAmbiente, 2> kTpAmb{{{taProducao, "1"}, {taHomologacao, "2"}}};

constexpr Tabela<TdfeProcessoEmissao, 4> kProcEmi{{{peAplicativoContribuinte, "0"},
                                                   {peAvulsaFisco, "1"},
                                                   {peAvulsaContribuinte, "2"},
                                                   {peContribuinteAplicativoFisco, "3"}}};

// Unknown text falls back to tnEntrada with ok false, the same value a genuine "0" gives with ok
// true; only the flag tells them apart.
constexpr Tabela<TdfeTipoNFe, 2> kTpNF{{{tnEntrada, "0"}, {tnSaida, "1"}}};

// The codes have a gap: inNaoContribuinte has ordinal 2 but code "9", so text "3" matches nothing
// and yields inContribuinte with ok false.
constexpr Tabela<TdfeIndicadorIEDest, 3> kIndIEDest{
    {{inContribuinte, "1"}, {inIsento, "2"}, {inNaoContribuinte, "9"}}};

// oeVazio is kept last so that oe0 is the fallback: text "12" gives oe0 with ok false, not
// oeVazio.
constexpr Tabela<TdfeOrigemMercadoria, 11> kOrig{{{oe0, "0"},
                                                  {oe1, "1"},
                                                  {oe2, "2"},
                                                  {oe3, "3"},
                                                  {oe4, "4"},
                                                  {oe5, "5"},
                                                  {oe6, "6"},
                                                  {oe7, "7"},
                                                  {oe8, "8"},
                                                  {oe9, "9"},
                                                  {oeVazio, ""}}};

// Here the Vazio value comes first, unlike in kOrig, so an unknown code such as "104" reads as
// csosnVazio with ok false.
constexpr Tabela<TdfeCSOSNIcms, 11> kCSOSN{{{csosnVazio, ""},
                                            {csosn101, "101"},
                                            {csosn102, "102"},
                                            {csosn103, "103"},
                                            {csosn201, "201"},
                                            {csosn202, "202"},
                                            {csosn203, "203"},
                                            {csosn300, "300"},
                                            {csosn400, "400"},
                                            {csosn500, "500"},
                                            {csosn900, "900"}}};

// Written: the plain CST of the group, so five variants share a code with their base value.
constexpr Tabela<TdfeCSTIcms, 25> kCSTIcmsEscrita{{{cst00, "00"},      {cst10, "10"},     {cst20, "20"},
                                                   {cst30, "30"},      {cst40, "40"},     {cst41, "41"},
                                                   {cst45, "45"},      {cst50, "50"},     {cst51, "51"},
                                                   {cst60, "60"},      {cst70, "70"},     {cst80, "80"},
                                                   {cst81, "81"},      {cst90, "90"},     {cstPart10, "10"},
                                                   {cstPart90, "90"},  {cstRep41, "41"},  {cstVazio, ""},
                                                   {cstICMSOutraUF, "90"}, {cstICMSSN, "SN"}, {cstRep60, "60"},
                                                   {cst02, "02"},      {cst15, "15"},     {cst53, "53"},
                                                   {cst61, "61"}}};

// Read: empty first (the default), and a marker of its own for each variant.
constexpr Tabela<TdfeCSTIcms, 25> kCSTIcmsLeitura{{{cstVazio, ""},        {cst00, "00"},     {cst10, "10"},
                                                   {cst20, "20"},         {cst30, "30"},     {cst40, "40"},
                                                   {cst41, "41"},         {cst45, "45"},     {cst50, "50"},
                                                   {cst51, "51"},         {cst60, "60"},     {cst70, "70"},
                                                   {cst80, "80"},         {cst81, "81"},     {cst90, "90"},
                                                   {cstICMSOutraUF, "91"}, {cstICMSSN, "SN"}, {cstPart10, "10part"},
                                                   {cstPart90, "90part"}, {cstRep41, "41rep"}, {cstRep60, "60rep"},
                                                   {cst02, "02"},         {cst15, "15"},     {cst53, "53"},
                                                   {cst61, "61"}}};

// Several values share one suffix (cst40, cst41 and cst50 all give "06"), so this table serves
// only the value-to-text direction. Read backwards, "06" would always give cst50, the last match.
// Values left out of the table get an empty text.
constexpr Tabela<TdfeCSTIcms, 21> kCSTIcmsIdGrupo{{{cst00, "02"},     {cst10, "03"},     {cst20, "04"},
                                                   {cst30, "05"},     {cst40, "06"},     {cst41, "06"},
                                                   {cst50, "06"},     {cst51, "07"},     {cst60, "08"},
                                                   {cst70, "09"},     {cst80, "10"},     {cst81, "11"},
                                                   {cst90, "10"},     {cstPart10, "10a"}, {cstPart90, "10a"},
                                                   {cstRep41, "10b"}, {cstRep60, "10b"}, {cst02, "13"},
                                                   {cst15, "14"},     {cst53, "15"},     {cst61, "16"}}};

// PIS and COFINS share their 33 codes: ordinal N has code N.
constexpr std::array<const char*, 33> kCodigosPisCofins{"01", "02", "03", "04", "05", "06", "07", "08", "09",
                                                        "49", "50", "51", "52", "53", "54", "55", "56", "60",
                                                        "61", "62", "63", "64", "65", "66", "67", "70", "71",
                                                        "72", "73", "74", "75", "98", "99"};

// Sequencia casts each index to the enumeration, so the enumerators must stay in the order of the
// code list. Index 9, for example, is pis49 and gets "49". Inserting a code in one place only
// would shift all later pairs.
constexpr auto kCSTPIS = Sequencia<TdfeCstPis>(kCodigosPisCofins);
// Built from the same list as kCSTPIS, so a change there affects both enumerations, and
// TdfeCstCofins must keep the matching order: index 32 is cof99 and gets "99".
constexpr auto kCSTCOFINS = Sequencia<TdfeCstCofins>(kCodigosPisCofins);

// The negative value is "2" here, while kIndicador uses "0" for it. Text "0" matches nothing in
// this table and yields iiSim with ok false.
constexpr Tabela<TdfeIndicadorIncentivo, 2> kIndIncentivo{{{iiSim, "1"}, {iiNao, "2"}}};

// rtiNenhum is the last enumerator (ordinal 6) but the first entry, which makes it the default for
// unknown text. The ordinals do not follow the codes: rti1 is 0 and has "1".
constexpr Tabela<TdfeRegTribISSQN, 7> kRegTribISSQN{
    {{rtiNenhum, "0"}, {rti1, "1"}, {rti2, "2"}, {rti3, "3"}, {rti4, "4"}, {rti5, "5"}, {rti6, "6"}}};

// Used only for writing, by IndicadorExToStr, so the order of these entries selects no default.
constexpr Tabela<TdfeIndicadorEx, 3> kIndicadorEx{{{iexVazio, ""}, {iexSim, "1"}, {iexNao, "0"}}};

constexpr Tabela<TdfeTipoIntegracaoPagamento, 3> kTpIntegra{{{tipVazio, ""}, {tip1, "1"}, {tip2, "2"}}};

// Codes are compared as whole texts, leading zero included: "03" gives trd03, but "3" gives trd00
// with ok false.
constexpr Tabela<TdfeTipoRodado, 7> kTpRod{
    {{trd00, "00"}, {trd01, "01"}, {trd02, "02"}, {trd03, "03"}, {trd04, "04"}, {trd05, "05"}, {trd06, "06"}}};

constexpr Tabela<TdfeTipoCarroceria, 6> kTpCar{
    {{tcr00, "00"}, {tcr01, "01"}, {tcr02, "02"}, {tcr03, "03"}, {tcr04, "04"}, {tcr05, "05"}}};

constexpr Tabela<TdfeUnidTransp, 7> kTpUnidTransp{
    {{utr1, "1"}, {utr2, "2"}, {utr3, "3"}, {utr4, "4"}, {utr5, "5"}, {utr6, "6"}, {utr7, "7"}}};

constexpr Tabela<TdfeUnidCarga, 4> kTpUnidCarga{{{ucg1, "1"}, {ucg2, "2"}, {ucg3, "3"}, {ucg4, "4"}}};

constexpr Tabela<TdfeTipoProprietario, 3> kTpProp{{{tpp0, "0"}, {tpp1, "1"}, {tpp2, "2"}}};

constexpr Tabela<TdfeUnidMed, 6> kCUnid{
    {{umd00, "00"}, {umd01, "01"}, {umd02, "02"}, {umd03, "03"}, {umd04, "04"}, {umd05, "05"}}};

// Codes start at "01" while ordinals start at 0, so mdl01 is 0 and mdl06 is 5. Unknown text reads
// as mdl01 with ok false.
constexpr Tabela<TdfeModal, 6> kModal{
    {{mdl01, "01"}, {mdl02, "02"}, {mdl03, "03"}, {mdl04, "04"}, {mdl05, "05"}, {mdl06, "06"}}};

constexpr Tabela<TdfeTipoNavegacao, 2> kTpNav{{{tnv0, "0"}, {tnv1, "1"}}};

// indSim is first, so unreadable text yields the affirmative value with ok false. Check ok before
// acting on the result.
constexpr Tabela<TdfeIndicador, 2> kIndicador{{{indSim, "1"}, {indNao, "0"}}};

// Used only for reading, by StrToCSitNFe; snf1 is the answer for unknown text, with ok false.
constexpr Tabela<TdfeSituacaoNFe, 4> kCSitNFe{{{snf1, "1"}, {snf2, "2"}, {snf3, "3"}, {snf4, "4"}}};

// Searched in this order (alphabetical by abbreviation).
constexpr std::array<std::pair<int, const char*>, 27> kUFs{{{12, "AC"}, {27, "AL"}, {16, "AP"}, {13, "AM"},
                                                             {29, "BA"}, {23, "CE"}, {53, "DF"}, {32, "ES"},
                                                             {52, "GO"}, {21, "MA"}, {51, "MT"}, {50, "MS"},
                                                             {31, "MG"}, {15, "PA"}, {25, "PB"}, {41, "PR"},
                                                             {26, "PE"}, {22, "PI"}, {33, "RJ"}, {24, "RN"},
                                                             {43, "RS"}, {11, "RO"}, {14, "RR"}, {42, "SC"},
                                                             {35, "SP"}, {28, "SE"}, {17, "TO"}}};

// The texts carry the "sch" prefix because StrToSchemaDFe adds it before searching. The first
// entry never serves as a default there, since a failed search throws.
constexpr Tabela<TSchemaDFe, 15> kSchemaDFe{{{schresNFe, "schresNFe"},
                                             {schresEvento, "schresEvento"},
                                             {schprocNFe, "schprocNFe"},
                                             {schprocEventoNFe, "schprocEventoNFe"},
                                             {schresCTe, "schresCTe"},
                                             {schprocCTe, "schprocCTe"},
                                             {schprocCTeOS, "schprocCTeOS"},
                                             {schprocEventoCTe, "schprocEventoCTe"},
                                             {schresMDFe, "schresMDFe"},
                                             {schprocMDFe, "schprocMDFe"},
                                             {schprocEventoMDFe, "schprocEventoMDFe"},
                                             {schresBPe, "schresBPe"},
                                             {schprocBPe, "schprocBPe"},
                                             {schprocEventoBPe, "schprocEventoBPe"},
                                             {schprocGTVe, "schprocGTVe"}}};

} // namespace

// Para holds a function-local static for each table: the first call builds it, under C++'s
// thread-safe static initialisation, and later calls index it by the value's byte. The returned
// text points into that static storage instead of owning a copy. A value absent from the table
// gives an empty text.
QString TpImpToStr(TdfeTipoImpressao v) { return Para<kTpImp>(v); }
// De resets ok on entry, so the flag describes the latest call only. A caller that reads several
// fields with one flag must test it after each, or a later success hides an earlier failure.
TdfeTipoImpressao StrToTpImp(bool& ok, const QString& s) { return De(ok, s, kTpImp); }
QString TpEmisToStr(TdfeTipoEmissao v) { return Para<kTpEmis>(v); }
TdfeTipoEmissao StrToTpEmis(bool& ok, const QString& s) { return De(ok, s, kTpEmis); }
QString TpAmbToStr(TdfeTipoAmbiente v) { return Para<kTpAmb>(v); }
TdfeTipoAmbiente StrToTpAmb(bool& ok, const QString& s) { return De(ok, s, kTpAmb); }
QString ProcEmiToStr(TdfeProcessoEmissao v) { return Para<kProcEmi>(v); }
TdfeProcessoEmissao StrToProcEmi(bool& ok, const QString& s) { return De(ok, s, kProcEmi); }
QString TpNFToStr(TdfeTipoNFe v) { return Para<kTpNF>(v); }
TdfeTipoNFe StrToTpNF(bool& ok, const QString& s) { return De(ok, s, kTpNF); }
QString IndIEDestToStr(TdfeIndicadorIEDest v) { return Para<kIndIEDest>(v); }
TdfeIndicadorIEDest StrToIndIEDest(bool& ok, const QString& s) { return De(ok, s, kIndIEDest); }

QString OrigToStr(TdfeOrigemMercadoria v) { return Para<kOrig>(v); }
TdfeOrigemMercadoria StrToOrig(bool& ok, const QString& s) { return De(ok, s, kOrig); }
QString CSOSNToStr(TdfeCSOSNIcms v) { return Para<kCSOSN>(v); }
TdfeCSOSNIcms StrToCSOSN(bool& ok, const QString& s) { return De(ok, s, kCSOSN); }
// Writing and reading use different tables, so a round trip can change the value: cstPart10 is
// written "10", which StrToCSTICMS reads as cst10, and cstICMSOutraUF is written "90", which reads
// as cst90.
QString CSTICMSToStr(TdfeCSTIcms v) { return Para<kCSTIcmsEscrita>(v); }
// The variants are reached only through their markers, so a caller that knows the group must pass
// "10part", not "10", to get cstPart10.
TdfeCSTIcms StrToCSTICMS(bool& ok, const QString& s) { return De(ok, s, kCSTIcmsLeitura); }
QString CSTPISToStr(TdfeCstPis v) { return Para<kCSTPIS>(v); }
TdfeCstPis StrToCSTPIS(bool& ok, const QString& s) { return De(ok, s, kCSTPIS); }
QString CSTCOFINSToStr(TdfeCstCofins v) { return Para<kCSTCOFINS>(v); }
TdfeCstCofins StrToCSTCOFINS(bool& ok, const QString& s) { return De(ok, s, kCSTCOFINS); }
QString IndIncentivoToStr(TdfeIndicadorIncentivo v) { return Para<kIndIncentivo>(v); }
TdfeIndicadorIncentivo StrToIndIncentivo(bool& ok, const QString& s) { return De(ok, s, kIndIncentivo); }
QString RegTribISSQNToStr(TdfeRegTribISSQN v) { return Para<kRegTribISSQN>(v); }
TdfeRegTribISSQN StrToRegTribISSQN(bool& ok, const QString& s) { return De(ok, s, kRegTribISSQN); }
QString IndicadorExToStr(TdfeIndicadorEx v) { return Para<kIndicadorEx>(v); }
QString TpIntegraToStr(TdfeTipoIntegracaoPagamento v) { return Para<kTpIntegra>(v); }
TdfeTipoIntegracaoPagamento StrToTpIntegra(bool& ok, const QString& s) { return De(ok, s, kTpIntegra); }

QString TpRodToStr(TdfeTipoRodado v) { return Para<kTpRod>(v); }
TdfeTipoRodado StrToTpRod(bool& ok, const QString& s) { return De(ok, s, kTpRod); }
QString TpCarToStr(TdfeTipoCarroceria v) { return Para<kTpCar>(v); }
TdfeTipoCarroceria StrToTpCar(bool& ok, const QString& s) { return De(ok, s, kTpCar); }
QString TpUnidTranspToStr(TdfeUnidTransp v) { return Para<kTpUnidTransp>(v); }
TdfeUnidTransp StrToTpUnidTransp(bool& ok, const QString& s) { return De(ok, s, kTpUnidTransp); }
QString TpUnidCargaToStr(TdfeUnidCarga v) { return Para<kTpUnidCarga>(v); }
TdfeUnidCarga StrToTpUnidCarga(bool& ok, const QString& s) { return De(ok, s, kTpUnidCarga); }
QString TpPropToStr(TdfeTipoProprietario v) { return Para<kTpProp>(v); }
TdfeTipoProprietario StrToTpProp(bool& ok, const QString& s) { return De(ok, s, kTpProp); }
QString CUnidToStr(TdfeUnidMed v) { return Para<kCUnid>(v); }
TdfeUnidMed StrToCUnid(bool& ok, const QString& s) { return De(ok, s, kCUnid); }
QString ModalToStr(TdfeModal v) { return Para<kModal>(v); }
TdfeModal StrToModal(bool& ok, const QString& s) { return De(ok, s, kModal); }
QString TpNavToStr(TdfeTipoNavegacao v) { return Para<kTpNav>(v); }
TdfeTipoNavegacao StrToTpNav(bool& ok, const QString& s) { return De(ok, s, kTpNav); }
QString IndicadorToStr(TdfeIndicador v) { return Para<kIndicador>(v); }
TdfeIndicador StrToIndicador(bool& ok, const QString& s) { return De(ok, s, kIndicador); }
TdfeSituacaoNFe StrToCSitNFe(bool& ok, const QString& s) { return De(ok, s, kCSitNFe); }

// Variants part from their base value here: cst90 gives "10" but cstPart90 gives "10a".
QString CSTICMSToIdGrupo(TdfeCSTIcms v) { return Para<kCSTIcmsIdGrupo>(v); }

// Several codes share a group, named after the lowest of them: csosn300 gives "102" here, while
// CSOSNToStr still gives "300" for the code itself.
QString CSOSNToGrupo(TdfeCSOSNIcms v)
{
    switch (v) {
    case csosn101: return QStringLiteral("101");
    case csosn102:
    case csosn103:
    case csosn300:
    case csosn400: return QStringLiteral("102");
    case csosn201: return QStringLiteral("201");
    case csosn202:
    case csosn203: return QStringLiteral("202");
    case csosn500: return QStringLiteral("500");
    case csosn900: return QStringLiteral("900");
    default: return QString();
    }
}

// The cases must be grouped exactly as in CSOSNToGrupo, so that name and ID point to the same
// group: csosn203 gives "202" there and "10f" here. A new CSOSN value needs a case in both, or it
// falls to the empty default.
QString CSOSNToIdGrupo(TdfeCSOSNIcms v)
{
    switch (v) {
    case csosn101: return QStringLiteral("10c");
    case csosn102:
    case csosn103:
    case csosn300:
    case csosn400: return QStringLiteral("10d");
    case csosn201: return QStringLiteral("10e");
    case csosn202:
    case csosn203: return QStringLiteral("10f");
    case csosn500: return QStringLiteral("10g");
    case csosn900: return QStringLiteral("10h");
    default: return QString();
    }
}

// The inverse of UFToCUF, also for unknown input: that function answers 0, which is no entry's
// number, so 0 gives an empty text here.
QString CUFToUF(int codigo)
{
    for (const auto& [numero, sigla] : kUFs) {
        if (numero == codigo)
            return QString::fromLatin1(sigla);
    }
    return QString();
}

// The match is exact and case-sensitive, unlike the lookups made through De: "SP" gives 35, but
// "sp" gives 0.
int UFToCUF(const QString& uf)
{
    for (const auto& [numero, sigla] : kUFs) {
        if (uf == QLatin1String(sigla))
            return numero;
    }
    return 0;
}

// Reduces the schema name to a table key in steps: "procNFe_v4.00.xsd" is cut to "procNFe",
// becomes "schprocNFe" and matches schprocNFe.
TSchemaDFe StrToSchemaDFe(const QString& schema)
{
    // Only the first underscore counts, and it is what removes version and extension together. A
    // name without one is kept whole, so "procNFe.xsd" keeps its extension, matches nothing and
    // throws.
    const qsizetype sublinhado = schema.indexOf(QLatin1Char('_'));
    QString nome = sublinhado < 0 ? schema : schema.left(sublinhado);
    // Names that already start with "sch" are left alone, so both forms are accepted. This test is
    // case-sensitive, while the search that follows ignores case.
    if (!nome.startsWith(QLatin1String("sch"), Qt::CaseSensitive))
        nome.prepend(QLatin1String("sch"));
    bool ok = false;
    // On failure De still returns the first entry, schresNFe, so ok has to be tested before valor
    // is used. The exception text quotes the shortened, prefixed name, not the argument:
    // "abc_v4.00.xsd" is reported as "schabc".
    const TSchemaDFe valor = De(ok, nome, kSchemaDFe);
    if (!ok)
        throw EVUVuException(QStringLiteral("\"%1\" não é um valor TSchemaDFe válido.").arg(nome));
    return valor;
}

} // namespace tavoren::dfe
