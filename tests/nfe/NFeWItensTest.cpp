// Items of the NF-e writer: every ICMS situation, the other item taxes and the product details, each in a complete
// document signed for real and checked against the published layout; then the writer's own rules, case by case.

#include "NFeTeste.h"

#include "dfe/Gerador.h"
#include "nfe/model/NFeW.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tavoren::nfe;
using namespace tavoren::nfe::teste;

namespace {

// The text of the first item's det group.
QString Det(const QString& xml)
{
    // The space after "det" keeps the search on the opening tag with attributes, so a longer tag
    // such as `<detPag>` does not match. Only the first item is found; later items of the document
    // are never returned.
    const qsizetype a = xml.indexOf(QStringLiteral("<det "));
    const qsizetype b = xml.indexOf(QStringLiteral("</det>"), a);
    // The 6 is the length of "</det>", so the closing tag is part of the result. When either tag
    // is missing the result is empty, which makes a later "contains" check fail but would let a
    // "does not contain" check pass.
    return a < 0 || b < 0 ? QString() : xml.mid(a, b - a + 6);
}

// '' when the document is written without alerts, signs, validates against the layout and its signature verifies.
QString AssinarEValidar(TNFe& nfe)
{
    TNFeW w(nfe);
    // The signature block has to be in the written text before signing, since the signer works on
    // that text.
    w.Opcoes.GerarTagAssinatura = taSempre;
    // Any false result ends the check here and hands back the alert list, so a case that merely
    // raises an alert counts as a failure in the table tests.
    if (!w.GerarXml())
        return QStringLiteral("alerts:\n") + w.Gerador.ListaDeAlertas.join(QLatin1Char('\n'));
    QString erro;
    const QString assinado = AssinaturaTeste::Instancia().Assinar(w.Gerador.ArquivoFormatoXML, erro);
    if (assinado.isEmpty())
        return QStringLiteral("signing failed: ") + erro;
    // The schema is applied to the signed text, not the written one, because the layout requires
    // the Signature element. The item text added to a failure message comes from the unsigned text
    // and shows what the validator complained about.
    const QString schema = ErrosSchema(assinado);
    if (!schema.isEmpty())
        return QStringLiteral("schema: ") + schema + QLatin1Char('\n') + Det(w.Gerador.ArquivoFormatoXML);
    if (!AssinaturaTeste::Instancia().Verificar(assinado, erro))
        return QStringLiteral("signature: ") + erro;
    return {};
}

// Runs each case on its own fresh document, so nothing a case fills in can leak into the next. The
// checks are EXPECT, not ASSERT: a failing case is reported under its name and the rest still run.
void RodarCasos(const std::vector<CasoItem>& casos)
{
    int numero = 500;
    for (const CasoItem& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TNFe nfe = NFeCompleta(55);
        // The increment comes first, so the first case is numbered 501, the second 502, and so on.
        // It is done before `preencher`, which may therefore still replace the number.
        nfe.Ide.nNF = ++numero;
        caso.preencher(nfe, nfe.Det[0]);
        EXPECT_EQ(AssinarEValidar(nfe), QString());
        // The writer may fill fields of the document it is given, so this copy is taken after the
        // signed run and carries what that run left. The piece expected is looked for in a second,
        // plain writing of it.
        TNFe copia = nfe;
        EXPECT_TRUE(Det(Escrever(copia).xml).contains(QString::fromUtf8(caso.esperado)))
            << qPrintable(Det(Escrever(copia).xml));
    }
}

} // namespace

TEST(NFeWItens, EveryIcmsSituationValidatesOnceSigned)
{
    RodarCasos(CasosIcms());
}

TEST(NFeWItens, OtherItemTaxesValidateOnceSigned)
{
    RodarCasos(CasosOutrosImpostos());
}

TEST(NFeWItens, ProductDetailsValidateOnceSigned)
{
    RodarCasos(CasosDetalhesProduto());
}

TEST(NFeWItens, ProductRules)
{
    TNFe nfe = NFeCompleta(55);
    // A reference into the document, not a copy: the settings below reach the writer through it,
    // and the check on `p.cEAN` after writing sees what the writer stored there.
    TProd& p = nfe.Det[0].Prod;
    p.cEAN.clear();
    p.cEANTrib = QStringLiteral("789100031550"); // twelve digits, wrong check digit
    // Four digits are enough to raise the NCM alert, yet the value is still written as given. An
    // alert reports a field; it does not drop it.
    p.NCM = QStringLiteral("8471");
    p.qCom = 1.5;
    p.vUnCom = 2.5;
    Escrita e = Escrever(nfe);
    const QString det = Det(e.xml);
    EXPECT_TRUE(det.contains(QStringLiteral("<cEAN>SEM GTIN</cEAN>")));
    EXPECT_EQ(p.cEAN, QStringLiteral("SEM GTIN")); // the document keeps it
    EXPECT_TRUE(det.contains(QStringLiteral("<cEANTrib>789100031550</cEANTrib>")));
    EXPECT_TRUE(det.contains(QStringLiteral("<NCM>8471</NCM>")));
    // Quantity and unit price have different fixed precisions: 1.5 gets four decimals and 2.5 gets
    // ten.
    EXPECT_TRUE(det.contains(QStringLiteral("<qCom>1.5000</qCom><vUnCom>2.5000000000</vUnCom>")));
    EXPECT_EQ(e.alertas.filter(QStringLiteral("ID:I12/cEANTrib")).size(), 1) << qPrintable(e.alertas.join('\n'));
    EXPECT_EQ(e.alertas.filter(QStringLiteral("ID:I05/NCM")).size(), 1);
    // The exact total closes the list: beyond the barcode and NCM alerts nothing else may be
    // raised, including by the "SEM GTIN" that replaced the empty barcode.
    EXPECT_EQ(e.alertas.size(), 2);

    // Layout 3.10: an empty barcode stays empty, without alert; no CEST group rules of 4.00.
    TNFe antiga = NFeCompleta(55);
    antiga.infNFe.versao = 3.10;
    antiga.Det[0].Prod.cEAN.clear();
    antiga.Det[0].Prod.cEANTrib.clear();
    e = Escrever(antiga);
    EXPECT_TRUE(Det(e.xml).contains(QStringLiteral("<cEAN/>"))) << qPrintable(Det(e.xml));
    // The filter matches substrings, so "cEAN" covers alerts on cEANTrib as well.
    EXPECT_TRUE(e.alertas.filter(QStringLiteral("cEAN")).isEmpty());
    EXPECT_TRUE(antiga.Det[0].Prod.cEAN.isEmpty());

    // NFC-e in homologation: the first item's description only.
    TNFe nfce = NFeCompleta(65);
    AdicionarItem(nfce, QStringLiteral("002"), 1, 3);
    e = Escrever(nfce);
    // Counted over the whole XML, not just the first item. With two items, a count of 1 together
    // with the second item's own description shows that the replacement stops at the first.
    EXPECT_EQ(e.xml.count(QStringLiteral("NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL")), 1);
    EXPECT_TRUE(e.xml.contains(QStringLiteral("<xProd>PRODUTO DE TESTE 002</xProd>")));
}

TEST(NFeWItens, ProductDetailRulesAndLimits)
{
    TNFe nfe = NFeCompleta(55);
    TProd& p = nfe.Det[0].Prod;
    p.comb.cProdANP = 0; // no fuel group at all, whatever it holds
    p.comb.descANP = QStringLiteral("GASOLINA");
    p.comb.UFcons = QStringLiteral("SP");
    // Two entries serve two rules at once: "ISENTO" is accepted while "ABC123" raises the single
    // cProdANVISA alert, and having two entries exceeds the maximum of one.
    for (const char* codigo : {"ISENTO", "ABC123"}) {
        TmedCollectionItem& m = *p.med.New();
        m.cProdANVISA = QString::fromLatin1(codigo);
        m.vPMC = 10;
    }
    // Gives AB0000 to AB0008, nine well-formed codes. With the malformed one added after the loop
    // there are ten, over the maximum of eight, so the count alert and the content alert each
    // appear once.
    for (int k = 0; k < 9; ++k)
        p.NVE.New()->NVE = QStringLiteral("AB%1").arg(k, 4, 10, QLatin1Char('0'));
    p.NVE.New()->NVE = QStringLiteral("1B0001");
    // Twenty digits long and still rejected, so the check behind this alert looks at more than the
    // length.
    p.nRECOPI = QStringLiteral("20130000000000000001");
    Escrita e = Escrever(nfe);
    const QString det = Det(e.xml);
    EXPECT_FALSE(det.contains(QStringLiteral("<comb>")));
    EXPECT_EQ(det.count(QStringLiteral("<med>")), 2);
    // Entries beyond the maximum are still written: all ten appear although only eight are
    // allowed.
    EXPECT_EQ(det.count(QStringLiteral("<NVE>")), 10);
    const QStringList esperados = {
        QStringLiteral("ID:K01a/cProdANVISA(Código de Produto da ANVISA) - Valor inválido.."),
        QStringLiteral("ID:K01/med(Numero do item) - Número de ocorrências maior que o máximo permitido - Máximo 1."),
        QStringLiteral("ID:I05a/NVE(Numero do item) - Número de ocorrências maior que o máximo permitido - Máximo 8."),
        QStringLiteral("ID:I05a/NVE(Nomenclatura de Valor Aduaneiro e Estatística) - Conteúdo inválido."),
        QStringLiteral("ID:L109/nRECOPI(Número do RECOPI) - Conteúdo inválido."),
    };
    // The text in parentheses tells apart the two NVE alerts, one for the number of entries and
    // one for the content, so each filter must find exactly one.
    for (const QString& alerta : esperados)
        EXPECT_EQ(e.alertas.filter(alerta).size(), 1) << qPrintable(alerta + "\n" + e.alertas.join('\n'));
    EXPECT_EQ(e.alertas.size(), esperados.size()) << qPrintable(e.alertas.join('\n'));
    EXPECT_FALSE(e.ok);

    TNFe glp = NFeCompleta(55);
    // A product code other than zero is what opens the fuel group; compare the first document of
    // this test, where the group's other fields were filled and nothing was written.
    glp.Det[0].Prod.comb.cProdANP = 210203001;
    glp.Det[0].Prod.comb.pGLP = 45.5;
    glp.Det[0].Prod.comb.UFcons = QStringLiteral("SP");
    EXPECT_TRUE(Det(Escrever(glp).xml).contains(QStringLiteral("<pGLP>45.5000</pGLP>")));
}

TEST(NFeWItens, IcmsRules)
{
    // One rule: `preparar` changes the complete document, the writer's options or both, then the
    // first item's text is searched for `contem` and, when given, for the absence of `naoContem`.
    struct Regra {
        const char* nome;
        std::function<void(TNFe&, TNFeW&)> preparar;
        const char* contem;
        const char* naoContem;
    };
    const std::vector<Regra> regras = {
        {"the regime decides: Simples with a CST", [](TNFe& n, TNFeW&) { n.Emit.CRT = crtSimplesNacional; },
         "<ICMS><ICMSSN><orig>0</orig><CSOSN/></ICMSSN></ICMS>", nullptr},
        {"the regime decides: normal with a CSOSN", [](TNFe& n, TNFeW&) {
             // The issuer stays under the normal regime, so the writer looks at CST, which is
             // empty here, and ignores the CSOSN that was set. The result is the unnamed ICMS
             // group with an empty CST.
             n.Det[0].Imposto.ICMS.CST = cstVazio; n.Det[0].Imposto.ICMS.CSOSN = csosn102;
         }, "<ICMS><ICMS><orig>0</orig><CST/></ICMS></ICMS>", nullptr},
        {"FCP rate alone writes its value too", [](TNFe& n, TNFeW&) { n.Det[0].Imposto.ICMS.pFCP = 2; },
         "<pFCP>2.0000</pFCP><vFCP>0.00</vFCP>", nullptr},
        {"relief of 20 in 3.10 has no deduction flag", [](TNFe& n, TNFeW&) {
             n.infNFe.versao = 3.10; TICMS& i = n.Det[0].Imposto.ICMS;
             // All three relief fields are set, but in 3.10 only the amount and the reason come
             // out.
             i.CST = cst20; i.vICMSDeson = 1; i.motDesICMS = mdi9; i.indDeduzDeson = iexSim;
         }, "<vICMSDeson>1.00</vICMSDeson><motDesICMS>9</motDesICMS></ICMS20>", "indDeduzDeson"},
        {"relief of 70 from 3.00", [](TNFe& n, TNFeW&) {
             n.infNFe.versao = 3.00; TICMS& i = n.Det[0].Imposto.ICMS; i.CST = cst70; i.vICMSDeson = 1;
         }, "<vICMSDeson>1.00</vICMSDeson>", nullptr},
        {"relief of 20 not before 3.10", [](TNFe& n, TNFeW&) {
             // The relief amount is set as in the 3.10 case; under 3.00 the group must close
             // straight after vICMS.
             n.infNFe.versao = 3.00; TICMS& i = n.Det[0].Imposto.ICMS; i.CST = cst20; i.vICMSDeson = 1;
         }, "</vICMS></ICMS20>", "vICMSDeson"},
        {"40 in 2.00 writes its amount only when filled", [](TNFe& n, TNFeW&) {
             // The amount has to be zeroed because the complete document brings one for its taxed
             // item; otherwise vICMS would follow the CST.
             n.infNFe.versao = 2.00; n.Det[0].Imposto.ICMS.CST = cst40; n.Det[0].Imposto.ICMS.vICMS = 0;
         }, "<ICMS40><orig>0</orig><CST>40</CST></ICMS40>", nullptr},
        {"60 withheld block forced in homologation", [](TNFe& n, TNFeW& w) {
             n.Det[0].Imposto.ICMS.CST = cst60; w.Opcoes.ForcarGerarTagRejeicao938 = fgtSomenteHomologacao;
         }, "<ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST>"
            "<vICMSSubstituto>0.00</vICMSSubstituto><vICMSSTRet>0.00</vICMSSTRet></ICMS60>", nullptr},
        {"60 withheld block not forced in production", [](TNFe& n, TNFeW& w) {
             // Same option as the case before; only the environment differs, and the group now
             // ends after the CST.
             n.Ide.tpAmb = taProducao; n.Det[0].Imposto.ICMS.CST = cst60;
             w.Opcoes.ForcarGerarTagRejeicao938 = fgtSomenteHomologacao;
         }, "<ICMS60><orig>0</orig><CST>60</CST></ICMS60>", nullptr},
        {"effective rates forced only for a final consumer", [](TNFe& n, TNFeW& w) {
             // Forcing alone is not enough: the recipient's final-consumer mark stays as the
             // complete document has it, and the effective rates are left out. The next case sets
             // that mark and gets them at zero.
             n.Det[0].Imposto.ICMS.CST = cst60; w.Opcoes.ForcarGerarTagRejeicao906 = fgtSempre;
         }, "<CST>60</CST></ICMS60>", "pRedBCEfet"},
        {"effective rates forced for a final consumer", [](TNFe& n, TNFeW& w) {
             n.Ide.indFinal = cfConsumidorFinal; n.Det[0].Imposto.ICMS.CST = cst60;
             w.Opcoes.ForcarGerarTagRejeicao906 = fgtSempre;
         }, "<pRedBCEfet>0.0000</pRedBCEfet><vBCEfet>0.00</vBCEfet>", nullptr},
        {"90 without values", [](TNFe& n, TNFeW&) {
             // The reset must come before the CST. It clears the base, rate and amount of the ICMS
             // 00 item, which would otherwise be written in the ICMS90 group.
             TICMS& i = n.Det[0].Imposto.ICMS; i = TICMS(); i.CST = cst90;
         }, "<ICMS90><orig>0</orig><CST>90</CST></ICMS90>", nullptr},
        {"60 passed on opens ICMS60 before 4.00", [](TNFe& n, TNFeW&) {
             n.infNFe.versao = 3.10; n.Det[0].Imposto.ICMS.CST = cstRep60; n.Det[0].Imposto.ICMS.vBCSTDest = 5;
         }, "<ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>0.00</vBCSTRet><vICMSSTRet>0.00</vICMSSTRet>"
            "<vBCSTDest>5.00</vBCSTDest>", nullptr},
        {"10 partition without UFST nor pBCOp", [](TNFe& n, TNFeW&) {
             // The FCP base and the ST relief are set on purpose and must not appear: the group
             // closes right after vICMSST, and "FCP" as a bare substring rules out every tag that
             // contains it.
             TICMS& i = n.Det[0].Imposto.ICMS; i.CST = cstPart10; i.vBCFCP = 1; i.vICMSSTDeson = 1;
         }, "<vICMSST>0.00</vICMSST></ICMSPart>", "FCP"},
        {"CSOSN 900 without credit rate", [](TNFe& n, TNFeW&) {
             n.Emit.CRT = crtSimplesNacional; n.Det[0].Imposto.ICMS.CSOSN = csosn900;
             // A credit amount without its rate is dropped, so the group ends after vICMS.
             n.Det[0].Imposto.ICMS.vCredICMSSN = 1;
         }, "<vICMS>3.78</vICMS></ICMSSN900>", "CredICMSSN"},
        {"CSOSN 400 leaves an unset origin out", [](TNFe& n, TNFeW&) {
             n.Emit.CRT = crtSimplesNacional; n.Det[0].Imposto.ICMS.CSOSN = csosn400; n.Det[0].Imposto.ICMS.orig = oeVazio;
         }, "<ICMSSN102><CSOSN>400</CSOSN></ICMSSN102>", nullptr},
        {"15 without ad rem reduction", [](TNFe& n, TNFeW&) {
             n.Det[0].Imposto.ICMS.CST = cst15; n.Det[0].Imposto.ICMS.motRedAdRem = mra9;
         }, "<vICMSMonoReten>0.00</vICMSMonoReten></ICMS15>", "RedAdRem"},
    };
    for (const Regra& r : regras) {
        SCOPED_TRACE(r.nome);
        TNFe nfe = NFeCompleta(55);
        // The writer is built before `preparar` because some cases set its options. Changes made
        // to `nfe` afterwards still count, since the writer reads the document when it generates.
        TNFeW w(nfe);
        r.preparar(nfe, w);
        // The result is ignored on purpose: several cases are incomplete documents, and only the
        // item's text is judged here.
        w.GerarXml();
        const QString det = Det(w.Gerador.ArquivoFormatoXML);
        EXPECT_TRUE(det.contains(QString::fromLatin1(r.contem))) << qPrintable(det);
        // A null pointer means there is nothing to exclude. It has to be skipped, as an empty
        // string is contained in any text and the check would fail.
        if (r.naoContem) {
            EXPECT_FALSE(det.contains(QString::fromLatin1(r.naoContem))) << qPrintable(det);
        }
    }
}

TEST(NFeWItens, OtherTaxRules)
{
    struct Regra {
        const char* nome;
        std::function<void(TNFe&, TNFeW&)> preparar;
        const char* contem;
        const char* naoContem;
        // Start of an alert that must appear exactly once; null leaves the alerts unchecked for
        // that case.
        const char* alerta;
    };
    const std::vector<Regra> regras = {
        {"an NFC-e never carries IPI", [](TNFe& n, TNFeW&) {
             // The base document in this table is model 65, so this case leaves the model alone.
             // The cases that need the NF-e rules set `modelo` to 55 themselves.
             n.Det[0].Imposto.IPI.vBC = 100; n.Det[0].Imposto.IPI.pIPI = 5;
         }, "</imposto>", "<IPI>", nullptr},
        {"IPI left at its defaults", [](TNFe& n, TNFeW&) { n.Ide.modelo = 55; n.Det[0].Imposto.IPI.cSelo = QStringLiteral("S1"); },
         "</ICMS>", "<IPI>", nullptr},
        {"IPI with a base gets the default legal code", [](TNFe& n, TNFeW&) {
             // A base alone opens the group: the CST 00 and the legal code 999 are not set by the
             // case, they come from the defaults.
             n.Ide.modelo = 55; n.Det[0].Imposto.IPI.vBC = 100;
         }, "<cEnq>999</cEnq><IPITrib><CST>00</CST><vBC>100.00</vBC>", nullptr, nullptr},
        {"IPI not taxed left out by option", [](TNFe& n, TNFeW& w) {
             n.Ide.modelo = 55; n.Det[0].Imposto.IPI.CST = ipi52; w.Opcoes.setGerarTagIPIparaNaoTributado(false);
         }, "</ICMS>", "<IPI>", nullptr},
        {"IPI class of framing before 4.00 only", [](TNFe& n, TNFeW&) {
             n.Ide.modelo = 55; n.infNFe.versao = 3.10; n.Det[0].Imposto.IPI.CST = ipi52;
             n.Det[0].Imposto.IPI.clEnq = QStringLiteral("A1");
         }, "<IPI><clEnq>A1</clEnq><cEnq>999</cEnq><IPINT><CST>52</CST></IPINT></IPI>", nullptr, nullptr},
        {"IPI with both forms takes the unit form", [](TNFe& n, TNFeW&) {
             // Base and rate (10 at 5) compete with quantity and unit value (1 at 2). The unit
             // form is written, the rate is not, and one alert reports the conflict.
             n.Ide.modelo = 55; TIPI& i = n.Det[0].Imposto.IPI; i.vBC = 10; i.pIPI = 5; i.qUnid = 1; i.vUnid = 2;
         }, "<IPITrib><CST>00</CST><qUnid>1.0000</qUnid>", "<pIPI>", "ID:O07/IPITrib(IPI Tributável)"},
        {"an import writes II even at zero", [](TNFe& n, TNFeW&) { n.Det[0].Prod.CFOP = QStringLiteral("3102"); },
         "<II><vBC>0.00</vBC><vDespAdu>0.00</vDespAdu><vII>0.00</vII><vIOF>0.00</vIOF></II>", nullptr, nullptr},
        {"NFC-e PIS taxed but empty is left out", [](TNFe& n, TNFeW&) { n.Det[0].Imposto.PIS = TPIS(); },
         "<COFINS>", "<PIS>", nullptr},
        {"NFC-e PIS not taxed is written", [](TNFe& n, TNFeW&) { n.Det[0].Imposto.PIS = TPIS(); n.Det[0].Imposto.PIS.CST = pis07; },
         "<PIS><PISNT><CST>07</CST></PISNT></PIS>", nullptr, nullptr},
        {"NF-e PIS taxed and empty is written", [](TNFe& n, TNFeW&) { n.Ide.modelo = 55; n.Det[0].Imposto.PIS = TPIS(); },
         "<PISAliq><CST>01</CST><vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.00</vPIS></PISAliq>", nullptr, nullptr},
        {"PIS other with both forms", [](TNFe& n, TNFeW&) {
             TPIS& p = n.Det[0].Imposto.PIS; p.CST = pis99; p.vBC = 100; p.pPIS = 1.65; p.qBCProd = 10;
         }, "<PISOutr><CST>99</CST><qBCProd>10.0000</qBCProd>", nullptr, "ID:Q05/PISOutr(Grupo PIS outras operações)"},
        {"PIS ST with both forms writes two groups", [](TNFe& n, TNFeW&) {
             // Unlike the IPI and the PIS "other" cases, both forms are written here, each in its
             // own PISST group, along with the alert. COFINS ST, below, expects a unit-form group
             // and its own alert.
             TPISST& p = n.Det[0].Imposto.PISST; p.vBC = 10; p.pPIS = 1; p.qBCProd = 2; p.vAliqProd = 1;
         }, "</PISST><PISST><qBCProd>2.0000</qBCProd>", nullptr, "ID:R01/PISST("},
        {"COFINS ST unit form", [](TNFe& n, TNFeW&) {
             TCOFINSST& c = n.Det[0].Imposto.COFINSST; c.vBC = 10; c.pCOFINS = 1; c.qBCProd = 2; c.vAliqProd = 1;
         }, "<COFINSST><qBCProd>2.0000</qBCProd><vAliqProd>1.0000</vAliqProd><vCOFINS>0.00</vCOFINS></COFINSST>",
         nullptr, "ID:T01/COFINSST(Grupo de COFINS Substituição Tributária)"},
        {"a service item in 3.10 has IPI and ISSQN, no ICMS", [](TNFe& n, TNFeW&) {
             n.Ide.modelo = 55; n.infNFe.versao = 3.10; TDetCollectionItem& d = n.Det[0];
             // The service data is what turns the item into a service: the ICMS of the complete
             // document is still filled, yet ISSQN takes its place, right after the IPI opened by
             // the base of 10.
             d.Imposto.IPI.vBC = 10; d.Imposto.ISSQN.cSitTrib = istNormal; d.Imposto.ISSQN.cMunFG = 3550308;
             d.Imposto.ISSQN.cListServ = QStringLiteral("14.01");
         }, "</IPI><ISSQN>", "<ICMS>", nullptr},
        {"service list checked by its number", [](TNFe& n, TNFeW& w) {
             // The list check is an option, switched on here. Code 99.01 raises the alert but is
             // still written as given.
             w.Opcoes.setValidarListaServicos(true); TISSQN& s = n.Det[0].Imposto.ISSQN;
             s.cMunFG = 1234567; s.cListServ = QStringLiteral("99.01");
         }, "<cListServ>99.01</cListServ>", "<ICMS>", "ID:U06/cListServ(Lista Prestação de Serviços) - Conteúdo inválido"},
        {"destination-state ICMS in 3.10 has no FCP base", [](TNFe& n, TNFeW&) {
             n.infNFe.versao = 3.10; TICMSUFDest& u = n.Det[0].Imposto.ICMSUFDest;
             u.pICMSInterPart = 40; u.pICMSInter = 12; u.vBCFCPUFDest = 5;
         }, "<pICMSInter>12.00</pICMSInter>", "vBCFCPUFDest", nullptr},
        {"observation names are escaped and alerted when too long", [](TNFe& n, TNFeW&) {
             // The name has 24 characters before escaping, which is already too long. Quotes and
             // angle brackets must be escaped because the name is written as an attribute, and the
             // text is not cut.
             n.Det[0].obsCont.xCampo = QStringLiteral("Campo \"longo\" <de> 25 ch"); n.Det[0].obsCont.xTexto = QStringLiteral("x");
         }, "<obsItem><obsCont xCampo=\"Campo &quot;longo&quot; &lt;de&gt; 25 ch\"><xTexto>x</xTexto></obsCont></obsItem>",
         nullptr, "ID:VA03/xCampo(Identificação do Campo) - Tamanho maior que o máximo permitido"},
    };
    for (const Regra& r : regras) {
        SCOPED_TRACE(r.nome);
        TNFe nfe = NFeCompleta(65);
        TNFeW w(nfe);
        r.preparar(nfe, w);
        w.GerarXml();
        const QString det = Det(w.Gerador.ArquivoFormatoXML);
        EXPECT_TRUE(det.contains(QString::fromUtf8(r.contem))) << qPrintable(det);
        if (r.naoContem) {
            EXPECT_FALSE(det.contains(QString::fromUtf8(r.naoContem))) << qPrintable(det);
        }
        // Exactly one match is required, so an alert raised twice fails just like a missing one.
        if (r.alerta) {
            EXPECT_EQ(w.Gerador.ListaDeAlertas.filter(QString::fromUtf8(r.alerta)).size(), 1)
                << qPrintable(w.Gerador.ListaDeAlertas.join('\n'));
        }
    }
    // The default legal code written once stays in the document.
    TNFe nfe = NFeCompleta(55);
    nfe.Det[0].Imposto.IPI.vBC = 100;
    // Writing has a side effect on the document: the default legal code is stored back in it, so a
    // later reader of `nfe` sees the same value as the XML.
    Escrever(nfe);
    EXPECT_EQ(nfe.Det[0].Imposto.IPI.cEnq, QStringLiteral("999"));
}
