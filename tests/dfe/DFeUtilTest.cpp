/*
 * Checks the helpers that build, split and validate the 44-digit access key, the validators of
 * layout codes, and the utilities for hashing, cutting XML, signature templates and municipality
 * lookup. Published keys run both ways: their fields must give the whole key, and the key must
 * give back the same fields. Generated keys hold random digits, so their tests check properties of
 * the result instead of its text. The tests share no state except the one on state clocks, which
 * changes the global time zone settings and has to put them back for whatever runs after it.
 */
#include "dfe/DFeException.h"
#include "dfe/DFeFusoHorario.h"
#include "dfe/DFeUtil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavoren::dfe;

namespace {

// Keys of published documents (the authority's manuals and technical notes), with their fields.
struct ChavePublicada {
    // Positions from 0: state 0-1, year and month 2-5, issuer 6-19, model 20-21, series 22-24,
    // number 25-33, emission type 34, code 35-42, check digit 43. The first key splits as 35 0805
    // 99999090910270 55 001 000000001 5 18005127 3.
    const char* chave;
    int uf;
    // The key holds year and month alone, so the day is set to 1 and has no effect.
    QDate emissao;
    const char* cnpj;
    // Leading zeros are lost in these integers: the third key's code 02819069 is 2819069 here, and
    // the builder has to pad it back to eight digits.
    int modelo, serie, numero, tpEmis, codigo;
};
const ChavePublicada kPublicadas[] = {
    {"35080599999090910270550010000000015180051273", 35, QDate(2008, 5, 1), "99999090910270", 55, 1, 1, 5,
     18005127},
    {"52060433009911002506550120000007800267301615", 52, QDate(2006, 4, 1), "33009911002506", 55, 12, 780, 0,
     26730161},
    {"41180678393592000146558900000006041028190697", 41, QDate(2018, 6, 1), "78393592000146", 55, 890, 604, 1,
     2819069},
};

} // namespace

TEST(ChaveAcesso, PublishedKeysAreBuiltFromTheirFieldsAndTakenApart)
{
    for (const ChavePublicada& p : kPublicadas) {
        const QString chave = QString::fromLatin1(p.chave);
        // Comparing the whole text covers padding, field order and the check digit at once.
        EXPECT_EQ(GerarChaveAcesso(p.uf, QDateTime(p.emissao, QTime(10, 0)), QString::fromLatin1(p.cnpj), p.serie,
                                   p.numero, p.tpEmis, p.codigo, p.modelo),
                  chave);
        EXPECT_TRUE(ValidarChaveAcessoDFe(chave)) << p.chave;
        // The validator must also take the key with its NFe prefix and a blank after each four
        // digits.
        EXPECT_TRUE(ValidarChaveAcessoDFe(QLatin1String("NFe") + FormatarChaveAcesso(chave))) << p.chave;
        EXPECT_EQ(ExtrairUFChave(chave), p.uf);
        EXPECT_EQ(ExtrairModeloChave(chave), QString::number(p.modelo));
        EXPECT_EQ(ExtrairSerieChave(chave), p.serie);
        EXPECT_EQ(ExtrairNumeroChave(chave), p.numero);
        EXPECT_EQ(ExtrairTipoEmissaoChave(chave), p.tpEmis);
        EXPECT_EQ(ExtrairCodigoChave(chave), p.codigo);
        EXPECT_EQ(ExtrairCNPJCPFChave(chave), QString::fromLatin1(p.cnpj));
        EXPECT_EQ(ExtrairDigitoChave(chave), chave.right(1).toInt());
        EXPECT_EQ(ExtrairAnoMesChave(chave), p.emissao.toString(QStringLiteral("yyMM")));
    }
}

TEST(ChaveAcesso, BadKeysAreRefused)
{
    const QString boa = QString::fromLatin1(kPublicadas[0].chave);
    // Recomputes the check digit after a field is changed. Without it the key could be refused for
    // its last digit, and the test would pass without the field ever being examined.
    auto comDigito = [](QString k) {
        int dv = 0;
        CalcularDigitoChave(k.left(43), dv);
        k[43] = QLatin1Char('0' + dv);
        return k;
    };
    // Positions 4 and 5 are the month: 0805 becomes 0813.
    QString mes13 = boa;
    mes13.replace(4, 2, QStringLiteral("13"));
    QString uf99 = boa;
    uf99.replace(0, 2, QStringLiteral("99"));
    // Position 19 is the last check digit of the CNPJ, 0 in this key, so 1 makes the CNPJ wrong
    // while its length stays right.
    QString cnpjRuim = boa;
    cnpjRuim[19] = QLatin1Char('1');
    // Fourteen zeros satisfy the CNPJ's modulo 11 arithmetic, since a sum of 0 gives check digits
    // of 0, so they need a refusal of their own.
    QString cnpjZeros = boa;
    cnpjZeros.replace(6, 14, QString(14, QLatin1Char('0')));
    QString digitoRuim = boa;
    digitoRuim[43] = QLatin1Char('4');
    // The last three keys have 43, 45 and 0 digits: one that is too long must be refused, not cut
    // to 44.
    for (const QString& k : {comDigito(mes13), comDigito(uf99), comDigito(cnpjRuim), comDigito(cnpjZeros), digitoRuim,
                             boa.left(43), boa + QLatin1Char('1'), QString()})
        EXPECT_FALSE(ValidarChaveAcessoDFe(k)) << k.toStdString();
}

TEST(ChaveAcesso, GeneratedForEachFamilyAndIssuer)
{
    const QDateTime emissao(QDate(2024, 3, 5), QTime(9, 0));
    struct C {
        // A prefixo of -1 means none; 7 fixes the first digit of the code.
        int modelo, serie, tpEmis, prefixo;
        const char* documento;
        // The key reserves 14 positions for the issuer, yet a CPF must come back with its own 11
        // digits.
        int tamanhoDocumento;
    } casos[] = {
        {55, 1, 1, -1, "11.222.333/0001-81", 14},
        {65, 1, 9, -1, "11222333000181", 14},
        {57, 1, 1, -1, "11222333000181", 14},
        {57, 1, 3, -1, "111.444.777-35", 11},
        {55, 920, 1, -1, "11144477735", 11}, // producer issuing with CPF
        {58, 1, 1, 7, "11222333000181", 14},
    };
    for (const C& c : casos) {
        // Both 0 and -1 ask for a random code.
        for (int codigo : {0, -1}) {
            const QString k = GerarChaveAcesso(35, emissao, QString::fromLatin1(c.documento), c.serie, 12345678,
                                               c.tpEmis, codigo, c.modelo, c.prefixo);
            // Fatal on failure, because the reads at fixed positions below rely on the length.
            ASSERT_EQ(k.size(), 44);
            EXPECT_TRUE(ValidarChaveAcessoDFe(k)) << k.toStdString();
            EXPECT_EQ(ExtrairCNPJCPFChave(k).size(), c.tamanhoDocumento) << k.toStdString();
            // The code starts after 2 + 4 + 14 + 2 + 3 + 9 + 1 = 35 digits.
            const int sorteado = k.mid(35, 8).toInt();
            if (c.prefixo == -1) {
                EXPECT_NE(sorteado, 12345678);
                EXPECT_FALSE(CodigoDFeProibido(sorteado));
            } else {
                EXPECT_EQ(k.at(35), QLatin1Char('7'));
            }
        }
    }
    // A given code is kept; below -1 counts as 0.
    EXPECT_EQ(GerarChaveAcesso(35, emissao, QStringLiteral("11222333000181"), 1, 1, 1, 42).mid(35, 8), "00000042");
    // This code is random, so only its length can be checked.
    EXPECT_EQ(GerarChaveAcesso(35, emissao, QStringLiteral("11222333000181"), 1, 1, 1, -5).mid(35, 8).size(), 8);
}

TEST(ChaveAcesso, RandomCodesAvoidTheNumberAndForbiddenCodes)
{
    // These are eight equal digits or ascending runs that wrap from 9 to 0, such as 90123456.
    // Converting 01234567 to an integer drops its zero, so the run has to be recognised from
    // 1234567.
    for (const char* proibido : {"00000000", "99999999", "12345678", "90123456", "01234567", "34567890"})
        EXPECT_TRUE(CodigoDFeProibido(QByteArray(proibido).toInt())) << proibido;
    for (const char* permitido : {"12345679", "00000001", "87654321"})
        EXPECT_FALSE(CodigoDFeProibido(QByteArray(permitido).toInt())) << permitido;
    // A single draw would prove little; 300 make a forbidden value likely to show up.
    for (int i = 0; i < 300; ++i) {
        const int c = GerarCodigoDFe(5, 2); // 00 to 98 less 5, 00, 11 ... 99, 01, 12 ... 90
        // Modulo 11 covers the pairs: equal digits leave 0, and ascending ones such as 12 or 78
        // leave 1. The wrap 90 leaves 2 (90 - 88), so it is tested by itself.
        EXPECT_TRUE(c >= 0 && c < 99 && c != 5 && c % 11 != 0 && c % 11 != 1 && c != 90) << c;
    }
}

TEST(ChaveAcesso, DateOfTheKeyIsTheStatesClock)
{
    // 00:30 on 1 April in São Paulo is still 31 March in Manaus: the key takes the state's reading it is given.
    TTimeZoneConf& conf = TimeZoneConfGlobal();
    // conf refers to the global settings, so a copy is kept for the restore at the end. A failed
    // EXPECT does not leave the test, so that restore is still reached.
    const TTimeZoneConf antes = conf;
    conf.ModoDeteccao = tzManual;
    // Must stay equal to the -4 * 3600 seconds used for the expected value.
    conf.setTimeZoneStr(QStringLiteral("-04:00"));
    const QDateTime local(QDate(2024, 4, 1), QTime(0, 30));
    // The time is read in the zone of the machine running the test, so the expected month is
    // computed and not a constant. At -03:00, 00:30 is 03:30 UTC and then 23:30 on 31 March at
    // -04:00, which gives 2403.
    const QDateTime utc = QDateTime(local.date(), local.time(), Qt::LocalTime).toUTC();
    const QDateTime esperado = utc.addSecs(-4 * 3600);
    const QString k = GerarChaveAcesso(13, DataHoraNaUF(local, 13), QStringLiteral("11222333000181"), 1, 1, 1, 42);
    EXPECT_EQ(k.mid(2, 4), QDateTime(esperado.date(), esperado.time()).toString(QStringLiteral("yyMM")));
    // Without the conversion the date is taken as it stands, so 1 April gives 2404.
    EXPECT_EQ(GerarChaveAcesso(13, local, QStringLiteral("11222333000181"), 1, 1, 1, 42).mid(2, 4), "2404");
    conf = antes;
}

TEST(ChaveAcesso, Formatting)
{
    const QString f = FormatarChaveAcesso(QString::fromLatin1(kPublicadas[0].chave));
    EXPECT_EQ(f, "3508 0599 9990 9091 0270 5500 1000 0000 0151 8005 1273");
    EXPECT_EQ(FormatarChaveAcesso(QStringLiteral("123456")), "1234 56");
    // Blanks are trimmed before padding to nine digits: 780 becomes 000000780, then 000.000.780.
    EXPECT_EQ(FormatarNumeroDocumentoFiscal(QStringLiteral(" 780 ")), "000.000.780");
    EXPECT_EQ(FormatarNumeroDocumentoFiscal(QStringLiteral("123456789")), "123.456.789");
}

TEST(Validadores, CodesOfTheLayouts)
{
    // The calls run while the array is being filled, so on failure nome is what tells which one
    // went wrong. Many entries pair a valid value with one that breaks a single rule: 3550308
    // passes and 3550309 fails by its check digit alone.
    struct C {
        const char* nome;
        bool resultado, esperado;
    } casos[] = {
        {"UF 35", ValidarCodigoUF(35), true},
        {"UF 91", ValidarCodigoUF(91), true},
        {"UF 99", ValidarCodigoUF(99), false},
        {"UF 20", ValidarCodigoUF(20), false},
        {"SP", ValidarUF(QStringLiteral("SP")), true},
        {"EX", ValidarUF(QStringLiteral("EX")), true},
        {"sp", ValidarUF(QStringLiteral("sp")), false},
        {"XX", ValidarUF(QStringLiteral("XX")), false},
        {"AAMM 0812", ValidarAAMM(QStringLiteral("0812")), true},
        {"AAMM 0813", ValidarAAMM(QStringLiteral("0813")), false},
        {"AAMM 0800", ValidarAAMM(QStringLiteral("0800")), false},
        {"AAMM 08a1", ValidarAAMM(QStringLiteral("08a1")), false},
        {"AAMM 081", ValidarAAMM(QStringLiteral("081")), false},
        {"São Paulo", ValidarCodigoMunicipio(3550308), true},
        {"São Paulo + 1", ValidarCodigoMunicipio(3550309), false},
        {"Rio de Janeiro", ValidarCodigoMunicipio(3304557), true},
        {"Brasília", ValidarCodigoMunicipio(5300108), true},
        {"abroad", ValidarCodigoMunicipio(9999999), true},
        {"exception list", ValidarCodigoMunicipio(2201919), true},
        {"near the exception list", ValidarCodigoMunicipio(2201910), false},
        {"no state", ValidarCodigoMunicipio(9950308), false},
        {"zero middle", ValidarCodigoMunicipio(3500006), false},
        {"six digits", ValidarCodigoMunicipio(355030), false},
        {"SUFRAMA", ValidarISUF(QStringLiteral("200106023")), true},
        {"SUFRAMA wrong digit", ValidarISUF(QStringLiteral("200106024")), false},
        {"SUFRAMA short", ValidarISUF(QStringLiteral("20010602")), false},
        {"service 101", ValidarCListServ(101), true},
        {"service 109", ValidarCListServ(109), false},
        {"service 1707", ValidarCListServ(1707), false},
        {"service 4001", ValidarCListServ(4001), true},
        {"model 2 in 4.00", ValidarMod(2, 4.0), true},
        {"model 2 in 3.10", ValidarMod(2, 3.1), false},
        {"model 1 in 3.10", ValidarMod(1, 3.1), true},
        {"model 4 in 4.00", ValidarMod(4, 4.0), false},
        {"NVE", ValidarNVE(QStringLiteral("AB1234")), true},
        {"NVE digit first", ValidarNVE(QStringLiteral("A11234")), false},
        {"NVE short", ValidarNVE(QStringLiteral("AB123")), false},
        {"RECOPI", ValidarRECOPI(QStringLiteral("12345678901234567837")), true},
        {"RECOPI wrong last", ValidarRECOPI(QStringLiteral("12345678901234567838")), false},
        {"RECOPI 19 digits", ValidarRECOPI(QStringLiteral("1234567890123456783")), false},
        {"RECOPI 21 digits", ValidarRECOPI(QStringLiteral("123456789012345678370")), false},
        {"CNPJ", ValidarCNPJ(QStringLiteral("11222333000181")), true},
        {"CNPJ of zeros", ValidarCNPJ(QStringLiteral("00000000000000")), false},
        {"CPF", ValidarCPF(QStringLiteral("11144477735")), true},
        {"CPF of zeros", ValidarCPF(QStringLiteral("00000000000")), false},
        {"CNPJ or CPF", ValidarCNPJouCPF(QStringLiteral("111.444.777-35")), true},
        {"IE of SP", ValidarIE(QStringLiteral("110.042.490.114"), QStringLiteral("SP")), true},
        {"IE of SP wrong digit", ValidarIE(QStringLiteral("110.042.490.115"), QStringLiteral("SP")), false},
        {"IE exempt", ValidarIE(QStringLiteral("ISENTO"), QStringLiteral("MG")), true},
        {"signed", XmlEstaAssinado(QStringLiteral("<a><Signature xmlns=\"x\"/></a>")), true},
        {"not signed", XmlEstaAssinado(QStringLiteral("<a/>")), false},
    };
    for (const C& c : casos)
        EXPECT_EQ(c.resultado, c.esperado) << c.nome;

    // There are three outcomes: 1 for a code in the table, 0 for a right check digit that the
    // table lacks, and -1 for a malformed code. Testing the result as a boolean would take -1 as
    // valid.
    EXPECT_EQ(ValidarCodigoPais(1058), 1);
    EXPECT_EQ(ValidarCodigoPais(132), 1);  // a table code written without its leading zero
    EXPECT_EQ(ValidarCodigoPais(1066), 0); // right check digit, not in the table
    EXPECT_EQ(ValidarCodigoPais(1057), -1);
    EXPECT_EQ(ValidarCodigoPais(12345), -1);
}

TEST(Validadores, RegistrationsDatedByTheCurrentYear)
{
    // Years come from today's date, so the expectations hold whenever the test runs.
    const QString ano = QDate::currentDate().toString(QStringLiteral("yy"));
    const QString longe = QDate::currentDate().addYears(5).toString(QStringLiteral("yy"));

    EXPECT_TRUE(ValidarNRE(QString()));
    // Twelve zeros pass, yet zeros after a real year are refused below: once a year is given, the
    // number cannot be 0.
    EXPECT_TRUE(ValidarNRE(QStringLiteral("000000000000")));
    EXPECT_TRUE(ValidarNRE(ano + QStringLiteral("0000000001")));
    EXPECT_FALSE(ValidarNRE(ano + QStringLiteral("0000000000")));
    EXPECT_FALSE(ValidarNRE(longe + QStringLiteral("0000000001")));
    EXPECT_FALSE(ValidarNRE(ano + QStringLiteral("00000001")));

    // Exactly one last digit checks a drawback act of this year; none of one five years away.
    int aceitos = 0;
    int aceitosLonge = 0;
    for (int d = 0; d <= 9; ++d) {
        // A bool adds 0 or 1, so the sums count accepted digits. A count of one shows that the
        // check digit is enforced without repeating its formula here.
        aceitos += ValidarDrawback(ano + QStringLiteral("123456") + QString::number(d));
        aceitosLonge += ValidarDrawback(longe + QStringLiteral("123456") + QString::number(d));
        if (ValidarDrawback(ano + QStringLiteral("123456") + QString::number(d))) {
            // Writing the year with four digits must not change which last digit is right.
            EXPECT_TRUE(ValidarDrawback(QStringLiteral("20") + ano + QStringLiteral("123456") + QString::number(d)));
        }
    }
    EXPECT_EQ(aceitos, 1);
    EXPECT_EQ(aceitosLonge, 0);
    EXPECT_FALSE(ValidarDrawback(ano + QStringLiteral("12345")));
    // Nine characters as required, but one is a blank.
    EXPECT_FALSE(ValidarDrawback(ano + QStringLiteral("1234 56")));
}

TEST(Util, CsrtHashOfThePublishedExample)
{
    // The hash is the Base64 of a SHA-1 over the code followed by the key: 20 bytes give the 28
    // characters expected.
    EXPECT_EQ(CalcularHashCSRT(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"),
                               QStringLiteral("41180678393592000146558900000006041028190697")),
              "aWv6LeEM4X6u4+qBI2OYZ8grigw=");
}

TEST(Util, DocumentGroupCutFromXml)
{
    const QString ns = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
    const QString decl = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    const QString proc = decl + QStringLiteral("<nfeProc versao=\"4.00\" xmlns=\"%1\"><NFe xmlns=\"%1\"><infNFe>x"
                                               "</infNFe></NFe><protNFe/></nfeProc>").arg(ns);
    // The XML declaration is carried over to the cut text, and the xmlns that NFe already has must
    // not be added twice.
    EXPECT_EQ(ExtrairGrupoDFe(proc, QStringLiteral("NFe"), ns),
              decl + QStringLiteral("<NFe xmlns=\"%1\"><infNFe>x</infNFe></NFe>").arg(ns));
    // With no xmlns on the group the given one is put in, while the versao attribute and the
    // blanks between tags are dropped.
    const QString semNs = QStringLiteral("<a><NFe versao=\"1\"> <b>1</b> </NFe></a>");
    EXPECT_EQ(ExtrairGrupoDFe(semNs, QStringLiteral("NFe"), ns),
              QStringLiteral("<NFe xmlns=\"%1\"><b>1</b></NFe>").arg(ns));
    EXPECT_TRUE(ExtrairGrupoDFe(semNs, QStringLiteral("CTe"), ns).isEmpty());
    // NFeX begins with NFe, so the name has to be matched to its end.
    EXPECT_TRUE(ExtrairGrupoDFe(QStringLiteral("<a><NFeX>1</NFeX></a>"), QStringLiteral("NFe"), ns).isEmpty());
}

TEST(Util, SignatureTemplateAndReferenceUri)
{
    // The '#' before the Id is added by the function, and true asks for the X509Data part. Digest,
    // signature and certificate are left empty to be filled in later.
    const QString t = SignatureElement(QStringLiteral("NFe35"), true);
    EXPECT_EQ(t,
              "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
              "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" />"
              "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\" />"
              "<Reference URI=\"#NFe35\"><Transforms>"
              "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\" />"
              "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" /></Transforms>"
              "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\" />"
              "<DigestValue></DigestValue></Reference></SignedInfo><SignatureValue></SignatureValue>"
              "<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo></Signature>");
    // An empty reference gives a URI without '#', which in XML signatures means the whole
    // document. The two Id texts are inserted as given, so they bring their own leading blank.
    const QString t256 = SignatureElement({}, false, QStringLiteral(" Id=\"S1\""), dgstSHA256,
                                          QStringLiteral(" Id=\"V1\""));
    EXPECT_TRUE(t256.startsWith("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"S1\">"));
    EXPECT_TRUE(t256.contains("xmldsig-more#rsa-sha256\" />"));
    EXPECT_TRUE(t256.contains("xmlenc#sha256\" />"));
    EXPECT_TRUE(t256.contains("<Reference URI=\"\">"));
    EXPECT_TRUE(t256.contains("<SignatureValue Id=\"V1\"></SignatureValue><KeyInfo></KeyInfo>"));

    const QString xml = QStringLiteral("<NFe><infNFe Id=\"NFe3508\" versao=\"4.00\"><a Id=\"x\"/></infNFe></NFe>");
    // With no element named, the first Id in the text wins, ahead of the one on a.
    EXPECT_EQ(ExtraiURI(xml), "NFe3508");
    EXPECT_EQ(ExtraiURI(xml, QStringLiteral("a")), "x");
    EXPECT_EQ(ExtraiURI(QStringLiteral("<inutNFe><infInut ID=\"ID35\"/></inutNFe>"), {}, QStringLiteral("ID")),
              "ID35");
    EXPECT_TRUE(ExtraiURI(QStringLiteral("<a/>")).isEmpty());
    // A reference read from outside goes back into the template as the same attribute value.
    const QString uri = ExtraiURI(QStringLiteral("<a Id=\"x&amp;&lt;y\"/>"));
    // Entities are decoded on reading and encoded again on writing; missing either step would make
    // the reference differ from the Id it names.
    EXPECT_EQ(uri, "x&<y");
    EXPECT_TRUE(SignatureElement(uri, false).contains("<Reference URI=\"#x&amp;&lt;y\">"));
    // Malformed attributes throw, so they cannot be confused with the empty result that means no
    // Id.
    EXPECT_THROW(ExtraiURI(QStringLiteral("<a Id=x/>")), EVUVuDFeException);
    EXPECT_THROW(ExtraiURI(QStringLiteral("<a Id=\"x")), EVUVuDFeException);
}

TEST(Util, MunicipalitiesFromTheLocalitiesFile)
{
    QTemporaryDir dir;
    QFile f(QDir(dir.path()).filePath(QStringLiteral("VUVuIBGE.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("3550308;São Paulo;SP\n3304557;Rio de Janeiro;RJ\n3509502;Campinas;SP\n");
    // Closing flushes the buffered text; the lookup could otherwise read an incomplete file.
    f.close();

    QString nome, uf;
    EXPECT_TRUE(ObterMunicipioPorCodigo(3509502, nome, dir.path(), true, uf));
    EXPECT_EQ(nome, QStringLiteral("Campinas"));
    EXPECT_EQ(uf, QStringLiteral("SP"));
    EXPECT_FALSE(ObterMunicipioPorCodigo(9909502, nome, dir.path(), true, uf)); // no such state: not searched
    // A failed lookup clears both outputs, so Campinas and SP from the call before do not linger.
    EXPECT_TRUE(nome.isEmpty() && uf.isEmpty());
    // Names match without regard to case or accents, but the state must agree: Campinas in RJ
    // gives 0.
    EXPECT_EQ(ObterCodigoMunicipio(QStringLiteral("sao paulo"), QStringLiteral("SP"), dir.path()), 3550308);
    EXPECT_EQ(ObterCodigoMunicipio(QStringLiteral("Campinas"), QStringLiteral("RJ"), dir.path()), 0);

    QTemporaryDir vazio;
    // This code was in the first directory's file, so data read there must not answer for another
    // directory. The fourth argument decides what a missing file means: true throws, false just
    // returns false.
    EXPECT_THROW(ObterMunicipioPorCodigo(3550308, nome, vazio.path(), true, uf), EVUVuDFeException);
    EXPECT_FALSE(ObterMunicipioPorCodigo(3550308, nome, vazio.path(), false, uf));
}
