/*
 * Checks what TNFeW writes for model 55 and model 65 documents, mostly by comparing fragments of
 * the XML text and the alerts raised on the way. Nearly every test takes a filled document from
 * NFeCompleta, changes a few fields, passes it to Escrever, with a lambda where writer options
 * matter, and inspects the returned xml, ok flag and alerts. Writing also changes the model: the
 * key in infNFe.Id, cNF, cDV and, before 3.10, the recipient's indIEDest are put back into it, so
 * expectations that read the model must come after the write. Alerts do not stop the writing,
 * which is why a test can demand both a text and the complaint about it. The last test also signs
 * some of its documents and holds them against the schema.
 */
#include "NFeTeste.h"

#include "dfe/DFeFusoHorario.h"
#include "dfe/DFeUtil.h"
#include "nfe/model/NFeW.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace tavoren::nfe;
using namespace tavoren::nfe::teste;

namespace {

// Text of the first element `tag` ('' when absent).
QString Valor(const QString& xml, const QString& tag)
{
    // The optional attribute part must begin with a blank, so looking for "cNF" cannot stop at a
    // longer name that merely starts with it. The captured text excludes '<', so an element
    // holding child elements does not match and the search goes on to a later one. The tag goes
    // into the pattern unescaped and must therefore be a plain name.
    const QRegularExpression re(QLatin1Char('<') + tag + QStringLiteral("(?: [^>]*)?>([^<]*)</") + tag +
                                QLatin1Char('>'));
    return re.match(xml).captured(1);
}

// Counts literal text, not parsed elements, so the caller chooses how much of the opening to give:
// "<pag>" with its bracket for an element without attributes, "<forDia dia=" for one that has
// them.
int Ocorrencias(const QString& xml, const QString& abertura)
{
    return int(xml.count(abertura));
}

QString Alertas(const Escrita& e)
{
    // The order in which the alerts were raised is kept, and the repetition test relies on it when
    // it compares positions in this text.
    return e.alertas.join(QLatin1Char('\n'));
}

// The layout's complaints about the document once signed ('' when it takes it).
QString ErrosAssinado(TNFe nfe)
{
    // The document was taken by value, so whatever this second write puts back into the model
    // stays away from the caller's. The signature template is forced because the signer needs one
    // to fill in. The ok flag is left unread on purpose of use: documents with alerts are signed
    // and judged too.
    const Escrita e = Escrever(nfe, [](TNFeW& w) { w.Opcoes.GerarTagAssinatura = taSempre; });
    QString erro;
    const QString assinado = AssinaturaTeste::Instancia().Assinar(e.xml, erro);
    return assinado.isEmpty() ? QStringLiteral("signing failed: ") + erro : ErrosSchema(assinado);
}

} // namespace

// Covers the random code inside the access key. The key is 44 digits long: 35 digits of state,
// month, issuer, model, series, number and emission type come first, then the 8 digits of cNF,
// then the check digit.
TEST(NFeW, KeyCodeAndCheckDigitAreDrawnAndWrittenBack)
{
    TNFe nfe = NFeCompleta(55);
    // Zero asks the writer to draw a code; the number drawn must come back in the model as well as
    // in the XML.
    nfe.Ide.cNF = 0;
    const Escrita e = Escrever(nfe);
    EXPECT_TRUE(e.ok) << qPrintable(Alertas(e));
    const QString chave = nfe.infNFe.Id.mid(3);
    // Dropping three characters above would hide a wrong prefix, so the prefix is proved here
    // before the rest is used as the key.
    ASSERT_EQ(nfe.infNFe.Id, QStringLiteral("NFe") + chave);
    ASSERT_TRUE(ValidarChaveAcessoDFe(chave));
    EXPECT_GT(nfe.Ide.cNF, 0);
    EXPECT_EQ(Valor(e.xml, "cNF"), chave.mid(35, 8));
    // The model holds a number and the key holds text, so a drawn 1234 has to be compared as
    // 00001234.
    EXPECT_EQ(FormatarComZeros(nfe.Ide.cNF, 8), chave.mid(35, 8));
    EXPECT_EQ(nfe.Ide.cDV, chave.right(1).toInt());
    EXPECT_EQ(Valor(e.xml, "cDV"), chave.right(1));
    EXPECT_TRUE(e.xml.contains(QStringLiteral("<infNFe versao=\"4.00\" Id=\"NFe") + chave + "\">"));
}

// With the states' clocks, a workstation in Manaus issuing for São Paulo at 23:30 of 31 January issues at 00:30
// of 1 February there: the document says so, with São Paulo's offset, and the key's month is February too.
TEST(NFeW, EmissionAndKeyReadTheStatesClock)
{
    // The configuration is copied, since the global object itself is changed below and has to be
    // put back.
    const TTimeZoneConf antes = TimeZoneConfGlobal();
    const QByteArray tz = qgetenv("TZ");
    // An unset TZ and an empty one both read as an empty array, so whether it was set is
    // remembered separately; the restoring below needs it to choose between setting and unsetting.
    const bool tinhaTz = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "America/Manaus");
    TimeZoneConfGlobal().ModoDeteccao = tzDFe;
    TNFe nfe = NFeCompleta(55);
    nfe.Ide.dEmi = QDateTime(QDate(2024, 1, 31), QTime(23, 30));
    nfe.Ide.dSaiEnt = QDateTime(QDate(2024, 1, 31), QTime(23, 45));
    const Escrita e = Escrever(nfe);
    // The clock settings belong to the whole process and are restored before the checks, so tests
    // that run later do not inherit them.
    TimeZoneConfGlobal() = antes;
    if (tinhaTz)
        qputenv("TZ", tz);
    else
        qunsetenv("TZ");
    EXPECT_TRUE(e.ok) << qPrintable(Alertas(e));
    EXPECT_EQ(Valor(e.xml, "dhEmi"), "2024-02-01T00:30:00-03:00");
    EXPECT_EQ(Valor(e.xml, "dhSaiEnt"), "2024-02-01T00:45:00-03:00");
    // Position 5 skips the "NFe" prefix and the two state digits, leaving year and month: 2402
    // although the workstation's date was still in January.
    EXPECT_EQ(nfe.infNFe.Id.mid(5, 4), "2402");
}

// Writes the same document in three layout versions and checks which fields each one carries.
// Every row of the table is one version, and each flag says whether the matching text must be
// present or absent.
TEST(NFeW, LayoutVersionsChooseTheirFields)
{
    struct Caso {
        double versao;
        // Some flags serve more than one field: dhEmi also decides dhSaiEnt, and vICMSDeson also
        // decides vICMSUFDest.
        bool indPag, dhEmi, dEmi, vICMSDeson, vFCP, indIEDest;
    };
    const Caso casos[] = {
        {4.00, false, true, false, true, true, true},
        {3.10, true, true, false, true, false, true},
        {2.00, true, false, true, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.versao);
        TNFe nfe = NFeCompleta(55);
        nfe.infNFe.versao = c.versao;
        // Only the time matters here: version 2.00 is expected to write hSaiEnt as 11:00:00, with
        // no trace of the 1899 day.
        nfe.Ide.hSaiEnt = QDateTime(QDate(1899, 12, 30), QTime(11, 0, 0));
        nfe.Dest.indIEDest = inNaoContribuinte;
        nfe.Total.ICMSTot.vICMSUFDest = 1.5;
        const Escrita e = Escrever(nfe);
        // The neighbouring elements are part of the text searched for, which pins indPag to its
        // place between natOp and mod; an indPag elsewhere in the document would not count.
        EXPECT_EQ(e.xml.contains("</natOp><indPag>0</indPag><mod>"), c.indPag);
        EXPECT_EQ(e.xml.contains("<dhEmi>2024-03-05T10:20:30"), c.dhEmi);
        EXPECT_EQ(e.xml.contains("<dhSaiEnt>2024-03-05T11:00:00"), c.dhEmi);
        EXPECT_EQ(e.xml.contains("<dEmi>2024-03-05</dEmi><dSaiEnt>2024-03-05</dSaiEnt><hSaiEnt>11:00:00</hSaiEnt>"),
                  c.dEmi);
        EXPECT_EQ(e.xml.contains("<vICMSDeson>0.00</vICMSDeson>"), c.vICMSDeson);
        EXPECT_EQ(e.xml.contains("<vICMSUFDest>1.50</vICMSUFDest>"), c.vICMSDeson);
        // For 4.00 one of the three elements is enough to pass, while for the older versions all
        // three must be absent.
        EXPECT_EQ(e.xml.contains("<vFCP>") || e.xml.contains("<vIPIDevol>") || e.xml.contains("<vFCPST>"), c.vFCP);
        EXPECT_EQ(e.xml.contains("<indIEDest>"), c.indIEDest);
        // Before 3.10 the recipient counts as a taxpayer in the document too.
        EXPECT_EQ(nfe.Dest.indIEDest, c.indIEDest ? inNaoContribuinte : inContribuinte);
        // A 3.10 or older NF-e carries no payment group.
        EXPECT_EQ(e.xml.contains("<pag>"), c.versao >= 4.0);
    }
}

// The same two payments are written three times, as the fixture already brings one and the card is
// added to it. The card item is changed between the writes through the reference taken here.
TEST(NFeW, PaymentGroupsByVersionAndModel)
{
    TNFe nfe = NFeCompleta(65);
    TpagCollectionItem& cartao = *nfe.pag.New();
    cartao.tPag = fpCartaoCredito;
    cartao.vPag = 5;
    cartao.tBand = bc02; // no integration type: no card group
    cartao.cAut = QStringLiteral("123");
    nfe.pag.vTroco = 5;
    Escrita e = Escrever(nfe);
    EXPECT_EQ(Ocorrencias(e.xml, "<pag>"), 1);
    EXPECT_EQ(Ocorrencias(e.xml, "<detPag>"), 2);
    EXPECT_TRUE(e.xml.contains("</detPag><vTroco>5.00</vTroco></pag>"));
    EXPECT_FALSE(e.xml.contains("<card>"));

    // In 3.10 each payment becomes a pag group of its own, so two payments give two groups with no
    // detPag inside, and the change is dropped.
    nfe.infNFe.versao = 3.10;
    e = Escrever(nfe);
    EXPECT_EQ(Ocorrencias(e.xml, "<pag>"), 2);
    EXPECT_FALSE(e.xml.contains("<detPag>"));
    EXPECT_FALSE(e.xml.contains("<vTroco>"));

    nfe.infNFe.versao = 4.00;
    // The integration type is what lets the card group out: brand and authorisation code were set
    // from the start and did not appear without it.
    cartao.tpIntegra = tip2;
    e = Escrever(nfe);
    EXPECT_TRUE(e.xml.contains("<card><tpIntegra>2</tpIntegra><tBand>02</tBand><cAut>123</cAut></card>"));
}

// Follows the conditions under which a model 65 document names its recipient: nothing known, only
// a foreign state, then a CPF alone.
TEST(NFeW, ConsumerRecipientOfNFCe)
{
    TNFe nfe = NFeCompleta(65);
    EXPECT_FALSE(Escrever(nfe).xml.contains("<dest>"));
    // The state "EX" is enough to bring the group out, even with no document number for the
    // recipient.
    nfe.Dest.EnderDest.UF = QStringLiteral("EX");
    EXPECT_TRUE(Escrever(nfe).xml.contains("<dest>"));
    // Starting from a blank recipient removes the "EX" set above, which would otherwise still
    // influence the next write.
    nfe.Dest = TDest();
    nfe.Dest.CNPJCPF = QStringLiteral("52998224725");
    nfe.Dest.indIEDest = inNaoContribuinte;
    const Escrita e = Escrever(nfe);
    // A consumer without address: no enderDest, no name required.
    EXPECT_TRUE(e.xml.contains("<dest><CPF>52998224725</CPF><xNome>NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR "
                               "FISCAL</xNome><indIEDest>9</indIEDest></dest>"))
        << qPrintable(e.xml);
}

// Checks how state registrations are written for issuer and recipient, first as ordinary data and
// then with their validation switched on.
TEST(NFeW, RegistrationsOfIssuerAndRecipient)
{
    TNFe nfe = NFeCompleta(55);
    // In the homologation environment the recipient's name is replaced by a fixed notice, so
    // production is needed to see the real one.
    nfe.Ide.tpAmb = taProducao;
    nfe.Dest.indIEDest = inIsento;
    nfe.Dest.IE = QStringLiteral("ISENTO");
    Escrita e = Escrever(nfe);
    EXPECT_EQ(Valor(e.xml, "IE"), "110042490114"); // the issuer's, reduced to digits
    // An exempt recipient gets no IE element, although the model holds the word ISENTO.
    EXPECT_FALSE(e.xml.contains("<indIEDest>2</indIEDest><IE>"));
    EXPECT_EQ(Valor(e.xml, "xNome").left(5), "ORVAN");
    EXPECT_TRUE(e.xml.contains("<xNome>CLIENTE EXEMPLO COMERCIO LTDA</xNome>"));

    nfe.Emit.IE = QStringLiteral("ISENTO");
    nfe.Dest.indIEDest = inContribuinte;
    nfe.Dest.IE = QStringLiteral("12.345");
    // With validation on, ISENTO passes unchanged for the issuer, while the recipient's "12.345"
    // is reduced to 12345, still written, and reported as invalid.
    e = Escrever(nfe, [](TNFeW& w) { w.Opcoes.setValidarInscricoes(true); });
    EXPECT_TRUE(e.xml.contains("<IE>ISENTO</IE><CRT>3</CRT>"));
    EXPECT_TRUE(e.xml.contains("<indIEDest>1</indIEDest><IE>12345</IE>"));
    EXPECT_TRUE(Alertas(e).contains("ID:E17/IE(Inscrição Estadual) - Conteúdo inválido")) << qPrintable(Alertas(e));
    EXPECT_FALSE(e.ok);
}

// Covers the empty signature template and the wrapping of a document together with its protocol.
TEST(NFeW, SignatureBlockAndProcessedDocument)
{
    TNFe nfe = NFeCompleta(65);
    Escrita e = Escrever(nfe);
    EXPECT_FALSE(e.xml.contains("<Signature"));
    EXPECT_TRUE(e.xml.startsWith("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe"));
    e = Escrever(nfe, [](TNFeW& w) { w.Opcoes.GerarTagAssinatura = taSempre; });
    EXPECT_TRUE(e.xml.contains("<DigestValue></DigestValue>"));
    // The reference has to repeat the Id of infNFe, because that is the element the signature
    // covers. The Id is read from the model after the write that filled it in.
    EXPECT_TRUE(e.xml.contains(QStringLiteral("<Reference URI=\"#") + nfe.infNFe.Id + "\">"));
    EXPECT_TRUE(e.xml.endsWith("</Signature></NFe>"));

    nfe.procNFe.nProt = QStringLiteral("135240000000001");
    nfe.procNFe.tpAmb = taHomologacao;
    nfe.procNFe.verAplic = QStringLiteral("SP_NFCE_1");
    nfe.procNFe.chNFe = nfe.infNFe.Id.mid(3);
    nfe.procNFe.dhRecbto = QDateTime(QDate(2024, 3, 5), QTime(10, 21, 0));
    // A made-up digest is enough here, as this test looks only at the text and verifies no
    // signature.
    nfe.procNFe.digVal = QStringLiteral("abc=");
    nfe.procNFe.cStat = 100;
    // The angle brackets and the ampersand are there to show that text coming from the protocol is
    // escaped like any other.
    nfe.procNFe.xMotivo = QStringLiteral("Autorizado o uso da NF-e <teste> & cia");
    e = Escrever(nfe, [](TNFeW& w) { w.Opcoes.GerarTagAssinatura = taNunca; });
    EXPECT_TRUE(e.xml.startsWith("<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe xmlns="));
    EXPECT_TRUE(e.xml.contains("</NFe><protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFCE_1</verAplic>"));
    EXPECT_TRUE(e.xml.contains("<dhRecbto>2024-03-05T10:21:00"));
    // Protocol texts are escaped; no cMsg without a message.
    EXPECT_TRUE(e.xml.contains("<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e &lt;teste&gt; &amp; cia</xMotivo>"
                               "</infProt></protNFe></nfeProc>"));
}

TEST(NFeW, QrCodeAndKeyAddress)
{
    TNFe nfe = NFeCompleta(65);
    nfe.infNFeSupl.urlChave = QStringLiteral("https://consulta.example/nfce?a=1&b=2");
    Escrita e = Escrever(nfe);
    // No QR code was given, so the writer builds the address itself. Only the part before the
    // parameters is compared.
    EXPECT_TRUE(e.xml.contains("<qrCode>https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p="));
    EXPECT_TRUE(e.xml.contains("<urlChave>https://consulta.example/nfce?a=1&amp;b=2</urlChave></infNFeSupl>"));

    // A QR code already in the model is written instead of a built one, inside CDATA. The "]]>" in
    // it would end the section early, so it has to be split: "]]" stays in the first section, and
    // a new one is opened that begins with ">". In the expected text this reads x=]]]]><![CDATA[>.
    nfe.infNFeSupl.qrCode = QStringLiteral("https://nfce.example/qr?chNFe=1&nVersao=100&x=]]>") + QString(60, 'A');
    e = Escrever(nfe);
    EXPECT_TRUE(e.xml.contains("<qrCode><![CDATA[https://nfce.example/qr?chNFe=1&nVersao=100&x=]]]]><![CDATA[>"))
        << qPrintable(e.xml);
}

// Puts one entry too many into each of four lists: 11 against 10, 121 against 120, 6 against 5 and
// 32 against 31. The surplus entries must still be written, with a single alert for each list.
TEST(NFeW, RepetitionLimitsWriteEveryEntryAndOneAlert)
{
    TNFe nfe = NFeCompleta(55);
    for (int i = 0; i < 11; ++i)
        nfe.autXML.New()->CNPJCPF = QStringLiteral("11444777000161");
    for (int i = 0; i < 121; ++i) {
        TDupCollectionItem& d = *nfe.Cobr.Dup.Add();
        // Numbers run from 001 to 121, padded to three digits.
        d.nDup = QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        d.dVenc = QDateTime(QDate(2024, 4, 5), QTime(0, 0));
        d.vDup = 1;
    }
    for (int i = 0; i < 6; ++i)
        nfe.Transp.Reboque.New()->placa = QStringLiteral("ABC1D23");
    // An invalid state in the first trailer gives an alert raised while the trailers are being
    // written, which the order check below uses as its marker.
    nfe.Transp.Reboque[0].UF = QStringLiteral("XX");
    nfe.cana.safra = QStringLiteral("2023/2024");
    nfe.cana.ref = QStringLiteral("03/2024");
    for (int i = 0; i < 32; ++i) {
        TForDiaCollectionItem& f = *nfe.cana.forDia.New();
        f.dia = i + 1;
        f.qtde = 1;
    }
    const Escrita e = Escrever(nfe);
    const QString a = Alertas(e);
    EXPECT_EQ(Ocorrencias(e.xml, "<autXML>"), 11);
    EXPECT_EQ(Ocorrencias(e.xml, "<dup>"), 121);
    EXPECT_EQ(Ocorrencias(e.xml, "<reboque>"), 6);
    EXPECT_EQ(Ocorrencias(e.xml, "<forDia dia="), 32);
    // Four limits plus the trailer's state make five. The entry with day 32 therefore adds no
    // alert of its own.
    EXPECT_EQ(e.alertas.size(), 5) << qPrintable(a);
    EXPECT_TRUE(a.contains("ID:G50/autXML() - Número de ocorrências maior que o máximo permitido - Máximo 10."));
    EXPECT_TRUE(a.contains("ID:Y07/dup(Numero do item) - Número de ocorrências maior que o máximo permitido - Máximo 120."));
    EXPECT_TRUE(a.contains("ID:X22/reboque(Reboque) - Número de ocorrências maior que o máximo permitido - Máximo 5."));
    EXPECT_TRUE(a.contains("Máximo 31."));

    // The trailer limit is reported before the trailers are written.
    EXPECT_LT(a.indexOf("ID:X22/reboque"), a.indexOf("ID:X24/UF")) << qPrintable(a);

    // Index 31 is the 32nd entry; removing it leaves exactly the permitted 31, which shows that
    // the limit itself is still accepted.
    nfe.cana.forDia.Delete(31);
    EXPECT_FALSE(Alertas(Escrever(nfe)).contains("Máximo 31."));
}

// Checks when the invoice amounts are written as zero and when they are left out, then a bill made
// up of a single instalment.
TEST(NFeW, BillingFieldsByOptionAndVersion)
{
    TNFe nfe = NFeCompleta(55);
    nfe.Cobr.Fat.nFat = QStringLiteral("4321");
    Escrita e = Escrever(nfe);
    EXPECT_TRUE(e.xml.contains("<cobr><fat><nFat>4321</nFat><vOrig>0.00</vOrig><vDesc>0.00</vDesc><vLiq>0.00</vLiq>"
                               "</fat></cobr>"));
    // With the option off, zero amounts disappear and only the number remains. The next write sets
    // no option, and its zero amounts are back.
    e = Escrever(nfe, [](TNFeW& w) { w.Opcoes.CamposFatObrigatorios = false; });
    EXPECT_TRUE(e.xml.contains("<cobr><fat><nFat>4321</nFat></fat></cobr>"));
    // The invoice number is optional: without one the amounts are written alone.
    nfe.Cobr.Fat.nFat.clear();
    nfe.Cobr.Fat.vOrig = 21;
    e = Escrever(nfe);
    EXPECT_TRUE(e.ok) << qPrintable(Alertas(e));
    EXPECT_TRUE(e.xml.contains("<cobr><fat><vOrig>21.00</vOrig><vDesc>0.00</vDesc><vLiq>0.00</vLiq></fat></cobr>"));

    nfe.infNFe.versao = 3.10;
    // Clearing the invoice also removes the 21.00 set above, so no fat group may appear. The
    // instalment has neither number nor due date, and both are simply left out.
    nfe.Cobr.Fat = TFat();
    nfe.Cobr.Dup.Add()->vDup = 7.5;
    e = Escrever(nfe);
    EXPECT_TRUE(e.xml.contains("<cobr><dup><vDup>7.50</vDup></dup></cobr>"));
}

// Covers the carrier's registration under validation and the escaping of the xCampo attributes.
TEST(NFeW, CarrierRegistrationAndObservationAttributes)
{
    TNFe nfe = NFeCompleta(55);
    TTransporta& t = nfe.Transp.Transporta;
    t.CNPJCPF = QStringLiteral("11444777000161");
    t.xNome = QStringLiteral("TRANSPORTES & CIA");
    t.IE = QStringLiteral("ISENTO");
    t.UF = QStringLiteral("SP");
    Escrita e = Escrever(nfe, [](TNFeW& w) { w.Opcoes.setValidarInscricoes(true); });
    EXPECT_TRUE(e.xml.contains("<transporta><CNPJ>11444777000161</CNPJ><xNome>TRANSPORTES &amp; CIA</xNome>"
                               "<IE>ISENTO</IE><UF>SP</UF></transporta>"));
    EXPECT_TRUE(e.ok) << qPrintable(Alertas(e));

    // The separators are stripped and 1234 is written, but the number fails validation and raises
    // its alert, as it does for the recipient.
    t.IE = QStringLiteral("12.3-4");
    nfe.InfAdic.obsCont.Add()->xCampo = QStringLiteral(" a\"b<c ");
    nfe.InfAdic.obsCont[0].xTexto = QStringLiteral("texto");
    TobsFiscoCollectionItem& f = *nfe.InfAdic.obsFisco.New();
    f.xCampo = QStringLiteral("  CAMPO  ");
    f.xTexto = QStringLiteral("fisco");
    e = Escrever(nfe, [](TNFeW& w) { w.Opcoes.setValidarInscricoes(true); });
    EXPECT_TRUE(e.xml.contains("<IE>1234</IE>"));
    EXPECT_TRUE(Alertas(e).contains("ID:X07/IE(Inscrição Estadual) - Conteúdo inválido"));
    // obsCont keeps the value as stored, obsFisco trims it; both escaped.
    EXPECT_TRUE(e.xml.contains("<obsCont xCampo=\" a&quot;b&lt;c \"><xTexto>texto</xTexto></obsCont>"));
    EXPECT_TRUE(e.xml.contains("<obsFisco xCampo=\"CAMPO\"><xTexto>fisco</xTexto></obsFisco>"));
}

// The hash is written only when both the identifier and the CSRT are given to the writer; with the
// identifier alone the group ends at the telephone.
TEST(NFeW, TechnicalResponsibleHash)
{
    TNFe nfe = NFeCompleta(55);
    nfe.infRespTec.CNPJ = QStringLiteral("11444777000161");
    nfe.infRespTec.xContato = QStringLiteral("SUPORTE");
    nfe.infRespTec.email = QStringLiteral("suporte@tavoren.example");
    nfe.infRespTec.fone = QStringLiteral("1140040000");
    Escrita e = Escrever(nfe, [](TNFeW& w) { w.IdCSRT = 1; });
    EXPECT_TRUE(e.xml.contains("<fone>1140040000</fone></infRespTec>"));
    EXPECT_FALSE(e.xml.contains("<idCSRT>"));
    e = Escrever(nfe, [](TNFeW& w) {
        w.IdCSRT = 1;
        w.CSRT = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    });
    // The identifier 1 is padded to 01. The hash depends on the access key, so the expected value
    // is computed from the key this very write left in the model.
    EXPECT_TRUE(e.xml.contains(QStringLiteral("<idCSRT>01</idCSRT><hashCSRT>") +
                               CalcularHashCSRT(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"),
                                                nfe.infNFe.Id.mid(3)) +
                               "</hashCSRT>"));
    // The CSRT only feeds the hash and must not appear in the document itself.
    EXPECT_FALSE(e.xml.contains("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"));
}

// Calls AjustarMunicipioUF directly rather than writing a document, with a small municipality file
// of its own so that the result does not depend on any installed table.
TEST(NFeW, MunicipalityNormalisation)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QFile f(pasta.filePath("VUVuIBGE.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("3550308;SAO PAULO;SP\n3509502;CAMPINAS;SP\n");
    // Closing flushes the two lines to disk; the writer opens the file by itself and would
    // otherwise be able to find it empty.
    f.close();

    TNFe nfe = NFeCompleta(55);
    TNFeW w(nfe);
    // Starting at -1 lets the later expectation of 0 prove that the call really assigned the
    // value.
    int cMun = -1;
    QString xMun, uf;
    // With country 1600 the given city is replaced by the values for abroad, even though
    // normalisation has not been switched on yet.
    w.AjustarMunicipioUF(1600, 3550308, "SAO PAULO", "SP", cMun, xMun, uf);
    EXPECT_EQ(cMun, 9999999);
    EXPECT_EQ(xMun, "EXTERIOR");
    EXPECT_EQ(uf, "EX");
    w.AjustarMunicipioUF(1058, 0, "CAMPINAS", "SP", cMun, xMun, uf);
    EXPECT_EQ(cMun, 0); // normalisation off
    w.Opcoes.NormatizarMunicipios = true;
    w.Opcoes.PathArquivoMunicipios = pasta.path();
    // The lookup works in both directions: here name and state lead to the code, and in the next
    // call the code alone leads to name and state.
    w.AjustarMunicipioUF(1058, 0, "CAMPINAS", "SP", cMun, xMun, uf);
    EXPECT_EQ(cMun, 3509502);
    w.AjustarMunicipioUF(1058, 3550308, "", "", cMun, xMun, uf);
    EXPECT_EQ(xMun, "SAO PAULO");
    EXPECT_EQ(uf, "SP");
}

// Place names reach the document as it is given them (the register keeps the reference's accents and letter case):
// accents are valid in xMun and stay, unless the options strip them; the letter case is never changed.
TEST(NFeW, AccentedPlaceNamesAsTheOptionsSay)
{
    struct Caso {
        // The expected texts are as they stand in the XML, so the apostrophe appears as &#39; in
        // both. Stripping accents turns Água into Agua but leaves the apostrophe alone.
        QString nome, comAcentos, semAcentos;
    } casos[] = {
        {"São Paulo", "São Paulo", "Sao Paulo"},
        {"Itaú de Minas", "Itaú de Minas", "Itau de Minas"},
        {"Olho d'Água das Flores", "Olho d&#39;Água das Flores", "Olho d&#39;Agua das Flores"},
        {"Santa Bárbara d'Oeste", "Santa Bárbara d&#39;Oeste", "Santa Barbara d&#39;Oeste"},
    };
    for (const Caso& c : casos) {
        for (const bool retirar : {false, true}) {
            SCOPED_TRACE(c.nome.toStdString() + (retirar ? " without accents" : ""));
            TNFe nfe = NFeCompleta(55);
            nfe.Emit.EnderEmit.xMun = c.nome;
            nfe.Dest.EnderDest.xMun = c.nome;
            const Escrita e = Escrever(nfe, [&](TNFeW& w) { w.Gerador.Opcoes.RetirarAcentos = retirar; });
            EXPECT_TRUE(e.ok) << qPrintable(Alertas(e));
            // Two occurrences are required because issuer and recipient were given the same city;
            // one alone would mean that the two addresses are treated differently.
            EXPECT_EQ(Ocorrencias(e.xml, "<xMun>" + (retirar ? c.semAcentos : c.comAcentos) + "</xMun>"), 2)
                << qPrintable(e.xml);
        }
    }
}

// Each row damages a fresh document in one way and names the alert that must follow. New rows need
// no other change, as the loop below does the rest.
TEST(NFeW, InvalidValuesAndEmptyGroupsRaiseTheirAlerts)
{
    struct Caso {
        const char* alerta;
        std::function<void(TNFe&)> estragar;
        // Rows that leave this out check the alert only.
        bool leiauteRecusa = false; // the layout refuses the document: checked once signed
    };
    const Caso casos[] = {
        {"ID:B02/cUF(Código IBGE da UF) - Conteúdo inválido", [](TNFe& n) { n.Ide.cUF = 99; }},
        {"ID:B12/cMunFG(Código do Município FG) - Conteúdo inválido", [](TNFe& n) { n.Ide.cMunFG = 3550309; }},
        {"ID:B13/refNFe(Chave de acesso das NF-e referenciadas) - Conteúdo inválido",
         [](TNFe& n) { n.Ide.NFref.Add()->refNFe = ChaveTeste(55, 1).left(43) + QLatin1Char('0'); }},
        {"ID:B16/AAMM(Ano e Mês) - Periodo inválido",
         [](TNFe& n) {
             // Month 13 is the fault in this reference; the rest of the values stay plausible so
             // that the period is what gets reported.
             TRefNF& r = n.Ide.NFref.Add()->RefNF;
             r = {35, QStringLiteral("2413"), QStringLiteral("11444777000161"), 1, 1, 1};
         }},
        {"ID:B18/mod(Modelo do Documento Fiscal) - Modelo de documento inválido",
         [](TNFe& n) {
             TRefNF& r = n.Ide.NFref.Add()->RefNF;
             // Here the period is valid and the fourth value, the model, is 3 instead of the 1
             // used in the row above.
             r = {35, QStringLiteral("2401"), QStringLiteral("11444777000161"), 3, 1, 1};
         }},
        {"ID:E12/UF(Sigla da UF) - Conteúdo inválido", [](TNFe& n) { n.Dest.EnderDest.UF = QStringLiteral("sp"); }},
        {"ID:E14/cPais(Código do País) - Conteúdo inválido", [](TNFe& n) { n.Dest.EnderDest.cPais = 1059; }},
        {"ID:C17/IE(Inscrição Estadual) - Nenhum valor informado", [](TNFe& n) { n.Emit.IE.clear(); }},
        {"ID:X20/UF(Sigla da UF) - Conteúdo inválido",
         [](TNFe& n) {
             n.Transp.veicTransp.placa = QStringLiteral("ABC1D23");
             n.Transp.veicTransp.UF = QStringLiteral("XX");
         }},
        {"ID:ZO5/xCampo(Identificação do Campo) - Tamanho maior que o máximo permitido",
         [](TNFe& n) {
             TobsContCollectionItem& o = *n.InfAdic.obsCont.Add();
             // One character more than the 20 allowed, with the text filled in so that only the
             // length is wrong.
             o.xCampo = QString(21, QLatin1Char('A'));
             o.xTexto = QStringLiteral("x");
         }},
        {"ID:ZO8/xCampo(Identificação do Campo) - Nenhum valor informado",
         [](TNFe& n) { n.InfAdic.obsFisco.New()->xTexto = QStringLiteral("x"); }},
        // Groups the layout requires, left with nothing to hold.
        {"ID:YA01a/detPag(Grupo Detalhamento do Pagamento) - Nenhum valor informado", [](TNFe& n) { n.pag.Clear(); },
         true},
        {"ID:H01/det(Detalhamento de Produtos e Serviços) - Nenhum valor informado", [](TNFe& n) { n.Det.Clear(); },
         true},
        {"ID:B12a/NFref(Documento Fiscal Referenciado) - Nenhum valor informado",
         [](TNFe& n) {
             n.Ide.finNFe = fnDevolucao;
             // The entry is added but left blank: the list is not empty, yet it has nothing to
             // write.
             n.Ide.NFref.Add();
         },
         true},
        {"ID:ZC04/forDia(Grupo de Fornecimento diário de cana) - Nenhum valor informado",
         [](TNFe& n) {
             // Harvest and reference month bring the sugar cane group into being, while its list
             // of daily supplies stays empty.
             n.cana.safra = QStringLiteral("2023/2024");
             n.cana.ref = QStringLiteral("03/2024");
         },
         true},
        {"ID:U01/ISSQN(Grupo do ISSQN) - Nenhum valor informado",
         [](TNFe& n) { n.Det[0].Imposto.ISSQN.cSitTrib = istNormal; }, true},
        // The layout knows three interstate rates.
        {"ID:NA09/pICMSInter(Alíquota interestadual das UF envolvidas) - Conteúdo inválido",
         [](TNFe& n) {
             TICMSUFDest& u = n.Det[0].Imposto.ICMSUFDest;
             u.pICMSInterPart = 100;
             u.pICMSInter = 5;
         },
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.alerta);
        TNFe nfe = NFeCompleta(55);
        c.estragar(nfe);
        const Escrita e = Escrever(nfe, [](TNFeW& w) { w.Opcoes.setValidarInscricoes(true); });
        // A single alert is enough to make the write report failure.
        EXPECT_FALSE(e.ok);
        EXPECT_TRUE(Alertas(e).contains(QString::fromUtf8(c.alerta))) << qPrintable(Alertas(e));
        if (c.leiauteRecusa) {
            // Only a non-empty answer is required; its wording is not compared. The document
            // passed on has already been written once, so its key is in place.
            EXPECT_FALSE(ErrosAssinado(nfe).isEmpty());
        }
    }
}
