// Items of the NF-e writer: every ICMS situation, the other item taxes and the product details, each in a complete
// document signed for real and checked against the published layout; then the writer's own rules, case by case.

#include "NFeTeste.h"

#include "dfe/Gerador.h"
#include "model/NFeW.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tavoren::nfe;
using namespace tavoren::nfe::teste;

namespace {

// The text of the first item's det group.
QString Det(const QString& xml)
{
    const qsizetype a = xml.indexOf(QStringLiteral("<det "));
    const qsizetype b = xml.indexOf(QStringLiteral("</det>"), a);
    return a < 0 || b < 0 ? QString() : xml.mid(a, b - a + 6);
}

// '' when the document is written without alerts, signs, validates against the layout and its signature verifies.
QString AssinarEValidar(TNFe& nfe)
{
    TNFeW w(nfe);
    w.Opcoes.GerarTagAssinatura = taSempre;
    if (!w.GerarXml())
        return QStringLiteral("alerts:\n") + w.Gerador.ListaDeAlertas.join(QLatin1Char('\n'));
    QString erro;
    const QString assinado = AssinaturaTeste::Instancia().Assinar(w.Gerador.ArquivoFormatoXML, erro);
    if (assinado.isEmpty())
        return QStringLiteral("signing failed: ") + erro;
    const QString schema = ErrosSchema(assinado);
    if (!schema.isEmpty())
        return QStringLiteral("schema: ") + schema + QLatin1Char('\n') + Det(w.Gerador.ArquivoFormatoXML);
    if (!AssinaturaTeste::Instancia().Verificar(assinado, erro))
        return QStringLiteral("signature: ") + erro;
    return {};
}

struct Caso {
    const char* nome;
    std::function<void(TNFe&, TDetCollectionItem&)> preencher;
    const char* esperado; // a piece of the written item
};

void RodarCasos(const std::vector<Caso>& casos)
{
    int numero = 500;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TNFe nfe = NFeCompleta(55);
        nfe.Ide.nNF = ++numero;
        caso.preencher(nfe, nfe.Det[0]);
        EXPECT_EQ(AssinarEValidar(nfe), QString());
        TNFe copia = nfe;
        EXPECT_TRUE(Det(Escrever(copia).xml).contains(QString::fromUtf8(caso.esperado)))
            << qPrintable(Det(Escrever(copia).xml));
    }
}

void Simples(TNFe& nfe) { nfe.Emit.CRT = crtSimplesNacional; }

void ST(TICMS& i)
{
    i.modBCST = dbisMargemValorAgregado;
    i.pMVAST = 40;
    i.vBCST = 29.4;
    i.pICMSST = 18;
    i.vICMSST = 1.51;
}

void FCPST(TICMS& i)
{
    i.vBCFCPST = 29.4;
    i.pFCPST = 2;
    i.vFCPST = 0.59;
}

void Retido(TICMS& i)
{
    i.vBCSTRet = 20;
    i.pST = 18;
    i.vICMSSubstituto = 2.1;
    i.vICMSSTRet = 1.5;
    i.vBCFCPSTRet = 20;
    i.pFCPSTRet = 2;
    i.vFCPSTRet = 0.4;
}

void Efetivo(TICMS& i)
{
    i.pRedBCEfet = 10;
    i.vBCEfet = 18.9;
    i.pICMSEfet = 18;
    i.vICMSEfet = 3.4;
}

} // namespace

TEST(NFeWItens, EveryIcmsSituationValidatesOnceSigned)
{
    RodarCasos({
        {"00 with FCP", [](TNFe&, TDetCollectionItem& d) { d.Imposto.ICMS.pFCP = 2; d.Imposto.ICMS.vFCP = 0.42; },
         "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>21.00</vBC><pICMS>18.0000</pICMS>"
         "<vICMS>3.78</vICMS><pFCP>2.0000</pFCP><vFCP>0.42</vFCP></ICMS00>"},
        {"10", [](TNFe&, TDetCollectionItem& d) {
             TICMS& i = d.Imposto.ICMS;
             i.CST = cst10; i.vBCFCP = 21; i.pFCP = 2; i.vFCP = 0.42; ST(i); FCPST(i);
             i.vICMSSTDeson = 1; i.motDesICMSST = mdi3;
         }, "<vFCPST>0.59</vFCPST><vICMSSTDeson>1.00</vICMSSTDeson><motDesICMSST>3</motDesICMSST></ICMS10>"},
        {"10 partition", [](TNFe&, TDetCollectionItem& d) {
             TICMS& i = d.Imposto.ICMS;
             i.CST = cstPart10; i.pRedBC = 10; ST(i); i.pBCOp = 100; i.UFST = QStringLiteral("RJ");
         }, "<ICMSPart><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>21.00</vBC><pRedBC>10.00</pRedBC>"},
        {"20 relieved", [](TNFe&, TDetCollectionItem& d) {
             TICMS& i = d.Imposto.ICMS;
             i.CST = cst20; i.pRedBC = 10; i.vICMSDeson = 0.38; i.motDesICMS = mdi9; i.indDeduzDeson = iexSim;
         }, "<pRedBC>10.0000</pRedBC><vBC>21.00</vBC>"},
        {"30", [](TNFe&, TDetCollectionItem& d) { d.Imposto.ICMS.CST = cst30; ST(d.Imposto.ICMS); FCPST(d.Imposto.ICMS); },
         "<ICMS30><orig>0</orig><CST>30</CST><modBCST>4</modBCST>"},
        {"40", [](TNFe&, TDetCollectionItem& d) { d.Imposto.ICMS.CST = cst40; }, "<ICMS40><orig>0</orig><CST>40</CST></ICMS40>"},
        {"41 relieved", [](TNFe&, TDetCollectionItem& d) {
             d.Imposto.ICMS.CST = cst41; d.Imposto.ICMS.vICMSDeson = 3.78; d.Imposto.ICMS.motDesICMS = mdi7;
         }, "<CST>41</CST><vICMSDeson>3.78</vICMSDeson><motDesICMS>7</motDesICMS></ICMS40>"},
        {"50", [](TNFe&, TDetCollectionItem& d) { d.Imposto.ICMS.CST = cst50; }, "<CST>50</CST></ICMS40>"},
        {"51 deferred", [](TNFe&, TDetCollectionItem& d) {
             TICMS& i = d.Imposto.ICMS;
             i.CST = cst51; i.modBC = dbiVazio; i.cBenefRBC = QStringLiteral("SP123456"); i.vICMSOp = 3.78;
             i.pDif = 50; i.vICMSDif = 1.89; i.vICMS = 1.89;
         }, "<ICMS51><orig>0</orig><CST>51</CST><pRedBC>0.0000</pRedBC><cBenefRBC>SP123456</cBenefRBC>"},
        {"60 withheld", [](TNFe&, TDetCollectionItem& d) {
             d.Imposto.ICMS.CST = cst60; Retido(d.Imposto.ICMS); Efetivo(d.Imposto.ICMS);
         }, "<ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>20.00</vBCSTRet><pST>18.0000</pST>"},
        {"70", [](TNFe&, TDetCollectionItem& d) {
             TICMS& i = d.Imposto.ICMS; i.CST = cst70; i.pRedBC = 10; ST(i); FCPST(i);
             i.vICMSDeson = 0.38; i.motDesICMS = mdi9;
         }, "<ICMS70><orig>0</orig><CST>70</CST><modBC>3</modBC><pRedBC>10.0000</pRedBC>"},
        {"90", [](TNFe&, TDetCollectionItem& d) { d.Imposto.ICMS.CST = cst90; ST(d.Imposto.ICMS); d.Imposto.ICMS.pMVAST = 45.1234; },
         "<pMVAST>45.12</pMVAST>"},
        {"90 partition", [](TNFe&, TDetCollectionItem& d) {
             TICMS& i = d.Imposto.ICMS; i.CST = cstPart90; ST(i); i.pBCOp = 60; i.UFST = QStringLiteral("MG");
         }, "<pBCOp>60.0000</pBCOp><UFST>MG</UFST></ICMSPart>"},
        {"41 ST passed on", [](TNFe&, TDetCollectionItem& d) {
             TICMS& i = d.Imposto.ICMS; i.CST = cstRep41; Retido(i); i.vBCSTDest = 20; i.vICMSSTDest = 1; Efetivo(i);
         }, "<ICMSST><orig>0</orig><CST>41</CST><vBCSTRet>20.00</vBCSTRet><pST>18.0000</pST>"},
        {"60 ST passed on", [](TNFe&, TDetCollectionItem& d) {
             TICMS& i = d.Imposto.ICMS; i.CST = cstRep60; Retido(i); i.vBCSTDest = 20; i.vICMSSTDest = 1;
         }, "<ICMSST><orig>0</orig><CST>60</CST>"},
        {"02 single-phase", [](TNFe&, TDetCollectionItem& d) {
             TICMS& i = d.Imposto.ICMS; i.CST = cst02; i.qBCMono = 100; i.adRemICMS = 1.2345; i.vICMSMono = 123.45;
         }, "<ICMS02><orig>0</orig><CST>02</CST><qBCMono>100.0000</qBCMono><adRemICMS>1.2345</adRemICMS>"},
        {"15 single-phase, Simples issuer", [](TNFe& n, TDetCollectionItem& d) {
             Simples(n);
             TICMS& i = d.Imposto.ICMS; i.CST = cst15; i.qBCMono = 100; i.adRemICMS = 1.2; i.vICMSMono = 120;
             i.qBCMonoReten = 50; i.adRemICMSReten = 1.1; i.vICMSMonoReten = 55; i.pRedAdRem = 10; i.motRedAdRem = mra9;
         }, "<pRedAdRem>10.00</pRedAdRem><motRedAdRem>9</motRedAdRem></ICMS15>"},
        {"53 single-phase", [](TNFe&, TDetCollectionItem& d) {
             TICMS& i = d.Imposto.ICMS; i.CST = cst53; i.qBCMono = 100; i.adRemICMS = 1.2; i.vICMSMonoOp = 120;
             i.pDif = 50; i.vICMSMonoDif = 60; i.vICMSMono = 60;
         }, "<vICMSMonoDif>60.00</vICMSMonoDif><vICMSMono>60.00</vICMSMono></ICMS53>"},
        {"61 single-phase", [](TNFe&, TDetCollectionItem& d) {
             TICMS& i = d.Imposto.ICMS; i.CST = cst61; i.qBCMonoRet = 100; i.adRemICMSRet = 1.2; i.vICMSMonoRet = 120;
         }, "<ICMS61><orig>0</orig><CST>61</CST><qBCMonoRet>100.0000</qBCMonoRet>"},
        {"CSOSN 101", [](TNFe& n, TDetCollectionItem& d) {
             Simples(n); d.Imposto.ICMS.CSOSN = csosn101; d.Imposto.ICMS.pCredSN = 1.25; d.Imposto.ICMS.vCredICMSSN = 0.26;
         }, "<ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>1.2500</pCredSN><vCredICMSSN>0.26</vCredICMSSN>"},
        {"CSOSN 102", [](TNFe& n, TDetCollectionItem& d) { Simples(n); d.Imposto.ICMS.CSOSN = csosn102; },
         "<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>"},
        {"CSOSN 103", [](TNFe& n, TDetCollectionItem& d) { Simples(n); d.Imposto.ICMS.CSOSN = csosn103; },
         "<ICMSSN102><orig>0</orig><CSOSN>103</CSOSN></ICMSSN102>"},
        {"CSOSN 201", [](TNFe& n, TDetCollectionItem& d) {
             Simples(n); TICMS& i = d.Imposto.ICMS; i.CSOSN = csosn201; ST(i); FCPST(i);
         }, "<pCredSN>0.0000</pCredSN><vCredICMSSN>0.00</vCredICMSSN></ICMSSN201>"},
        {"CSOSN 202", [](TNFe& n, TDetCollectionItem& d) { Simples(n); d.Imposto.ICMS.CSOSN = csosn202; ST(d.Imposto.ICMS); },
         "<ICMSSN202><orig>0</orig><CSOSN>202</CSOSN><modBCST>4</modBCST>"},
        {"CSOSN 203", [](TNFe& n, TDetCollectionItem& d) { Simples(n); d.Imposto.ICMS.CSOSN = csosn203; ST(d.Imposto.ICMS); },
         "<CSOSN>203</CSOSN>"},
        {"CSOSN 300", [](TNFe& n, TDetCollectionItem& d) { Simples(n); d.Imposto.ICMS.CSOSN = csosn300; }, "<CSOSN>300</CSOSN>"},
        {"CSOSN 400", [](TNFe& n, TDetCollectionItem& d) { Simples(n); d.Imposto.ICMS.CSOSN = csosn400; }, "<CSOSN>400</CSOSN>"},
        {"CSOSN 500", [](TNFe& n, TDetCollectionItem& d) {
             Simples(n); d.Imposto.ICMS.CSOSN = csosn500; Retido(d.Imposto.ICMS); Efetivo(d.Imposto.ICMS);
         }, "<ICMSSN500><orig>0</orig><CSOSN>500</CSOSN><vBCSTRet>20.00</vBCSTRet><pST>18.0000</pST>"},
        {"CSOSN 900", [](TNFe& n, TDetCollectionItem& d) {
             n.Emit.CRT = crtMEI; TICMS& i = d.Imposto.ICMS; i.CSOSN = csosn900; ST(i); i.pCredSN = 1; i.vCredICMSSN = 0.21;
         }, "<ICMSSN900><orig>0</orig><CSOSN>900</CSOSN><modBC>3</modBC><vBC>21.00</vBC><pICMS>18.0000</pICMS>"},
    });
}

TEST(NFeWItens, OtherItemTaxesValidateOnceSigned)
{
    RodarCasos({
        {"IPI by rate", [](TNFe&, TDetCollectionItem& d) {
             TIPI& i = d.Imposto.IPI; i.CST = ipi50; i.vBC = 21; i.pIPI = 5; i.vIPI = 1.05; i.CNPJProd = QStringLiteral("11444777000161");
         }, "<IPI><CNPJProd>11444777000161</CNPJProd><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>21.00</vBC>"
            "<pIPI>5.0000</pIPI><vIPI>1.05</vIPI></IPITrib></IPI>"},
        {"IPI by unit", [](TNFe&, TDetCollectionItem& d) {
             TIPI& i = d.Imposto.IPI; i.CST = ipi99; i.cEnq = QStringLiteral("301"); i.qUnid = 2; i.vUnid = 0.5; i.vIPI = 1;
         }, "<IPITrib><CST>99</CST><qUnid>2.0000</qUnid><vUnid>0.5000</vUnid><vIPI>1.00</vIPI></IPITrib>"},
        {"IPI not taxed", [](TNFe&, TDetCollectionItem& d) { d.Imposto.IPI.CST = ipi53; d.Imposto.IPI.cEnq = QStringLiteral("301"); },
         "<cEnq>301</cEnq><IPINT><CST>53</CST></IPINT></IPI>"},
        {"import tax", [](TNFe& n, TDetCollectionItem& d) {
             n.Ide.tpNF = tnEntrada; d.Prod.CFOP = QStringLiteral("3102");
             d.Imposto.II.vBC = 21; d.Imposto.II.vDespAdu = 1; d.Imposto.II.vII = 2.1; d.Imposto.II.vIOF = 0.1;
         }, "<II><vBC>21.00</vBC><vDespAdu>1.00</vDespAdu><vII>2.10</vII><vIOF>0.10</vIOF></II>"},
        {"PIS and COFINS by quantity", [](TNFe&, TDetCollectionItem& d) {
             TPIS& p = d.Imposto.PIS; p.CST = pis03; p.qBCProd = 2; p.vAliqProd = 0.1; p.vPIS = 0.2;
             TCOFINS& c = d.Imposto.COFINS; c.CST = cof03; c.qBCProd = 2; c.vAliqProd = 0.3; c.vCOFINS = 0.6;
         }, "<PISQtde><CST>03</CST><qBCProd>2.0000</qBCProd><vAliqProd>0.1000</vAliqProd><vPIS>0.20</vPIS></PISQtde>"},
        {"PIS and COFINS not taxed", [](TNFe&, TDetCollectionItem& d) { d.Imposto.PIS.CST = pis07; d.Imposto.COFINS.CST = cof06; },
         "<PIS><PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSNT><CST>06</CST></COFINSNT></COFINS>"},
        {"PIS and COFINS other, by rate", [](TNFe&, TDetCollectionItem& d) { d.Imposto.PIS.CST = pis49; d.Imposto.COFINS.CST = cof99; },
         "<COFINSOutr><CST>99</CST><vBC>21.00</vBC><pCOFINS>7.6000</pCOFINS>"},
        {"PIS and COFINS other, by quantity", [](TNFe&, TDetCollectionItem& d) {
             TPIS& p = d.Imposto.PIS; p = TPIS(); p.CST = pis99; p.qBCProd = 3; p.vAliqProd = 0.2; p.vPIS = 0.6;
         }, "<PISOutr><CST>99</CST><qBCProd>3.0000</qBCProd><vAliqProd>0.2000</vAliqProd><vPIS>0.60</vPIS></PISOutr>"},
        {"PIS ST and COFINS ST", [](TNFe&, TDetCollectionItem& d) {
             TPISST& p = d.Imposto.PISST; p.vBC = 21; p.pPIS = 1.65; p.vPIS = 0.35; p.indSomaPISST = ispCompoe;
             TCOFINSST& c = d.Imposto.COFINSST; c.qBCProd = 2; c.vAliqProd = 0.5; c.vCOFINS = 1;
         }, "<PISST><vBC>21.00</vBC><pPIS>1.6500</pPIS><vPIS>0.35</vPIS><indSomaPISST>1</indSomaPISST></PISST>"},
        {"service item", [](TNFe&, TDetCollectionItem& d) {
             d.Prod.CFOP = QStringLiteral("5933");
             TISSQN& s = d.Imposto.ISSQN; s.vBC = 21; s.vAliq = 5; s.vISSQN = 1.05; s.cMunFG = 3550308;
             s.cListServ = QStringLiteral("14.01"); s.vDeducao = 1; s.indISS = iss1; s.cServico = QStringLiteral("1401");
             s.indIncentivo = iiNao;
         }, "<ISSQN><vBC>21.00</vBC><vAliq>5.0000</vAliq><vISSQN>1.05</vISSQN><cMunFG>3550308</cMunFG>"
            "<cListServ>14.01</cListServ><vDeducao>1.00</vDeducao><indISS>1</indISS><cServico>1401</cServico>"
            "<indIncentivo>2</indIncentivo></ISSQN>"},
        {"returned taxes", [](TNFe& n, TDetCollectionItem& d) {
             n.Ide.finNFe = fnDevolucao;
             n.Ide.NFref.Add()->refNFe = ChaveTeste(55, 77);
             d.pDevol = 100; d.vIPIDevol = 1.05;
         }, "<impostoDevol><pDevol>100.00</pDevol><IPI><vIPIDevol>1.05</vIPIDevol></IPI></impostoDevol>"},
        {"destination-state ICMS", [](TNFe& n, TDetCollectionItem& d) {
             n.Ide.idDest = doInterestadual; n.Ide.indFinal = cfConsumidorFinal;
             n.Dest.EnderDest.UF = QStringLiteral("RJ"); n.Dest.EnderDest.cMun = 3304557;
             n.Dest.EnderDest.xMun = QStringLiteral("RIO DE JANEIRO"); n.Dest.indIEDest = inNaoContribuinte;
             n.Dest.IE.clear(); d.Prod.CFOP = QStringLiteral("6108");
             TICMSUFDest& u = d.Imposto.ICMSUFDest; u.vBCUFDest = 21; u.vBCFCPUFDest = 21; u.pFCPUFDest = 2;
             u.pICMSUFDest = 20; u.pICMSInter = 12; u.pICMSInterPart = 100; u.vFCPUFDest = 0.42; u.vICMSUFDest = 1.68;
         }, "<pICMSInter>12.00</pICMSInter><pICMSInterPart>100.0000</pICMSInterPart>"},
    });
}

TEST(NFeWItens, ProductDetailsValidateOnceSigned)
{
    RodarCasos({
        {"barcodes, benefit, presumed credit, observations", [](TNFe&, TDetCollectionItem& d) {
             TProd& p = d.Prod;
             p.cEAN = QStringLiteral("7891000315507"); p.cEANTrib = QStringLiteral("7891000315507");
             p.cBarra = QStringLiteral("ABC123"); p.CEST = QStringLiteral("17.007.00"); p.indEscala = ieRelevante;
             p.cBenef = QStringLiteral("SP070001");
             TCredPresumidoCollectionItem& c = *p.CredPresumido.New();
             c.cCredPresumido = QStringLiteral("SP000001"); c.pCredPresumido = 2; c.vCredPresumido = 0.42;
             p.NVE.New()->NVE = QStringLiteral("AA0001");
             p.EXTIPI = QStringLiteral("01"); p.vFrete = 1; p.vSeg = 0.5; p.vDesc = 0.25; p.vOutro = 0.1;
             p.xPed = QStringLiteral("PED-1"); p.nItemPed = QStringLiteral("10"); p.nFCI = QStringLiteral("B01F70AF-10BF-4B1F-848C-65FF57F616FE");
             d.infAdProd = QStringLiteral("Uso & cuidado <frágil>");
             d.obsCont.xCampo = QStringLiteral("Lote"); d.obsCont.xTexto = QStringLiteral("L-01");
             d.obsFisco.xCampo = QStringLiteral("Nota"); d.obsFisco.xTexto = QStringLiteral("Isento");
         }, "<gCred><cCredPresumido>SP000001</cCredPresumido><pCredPresumido>2.0000</pCredPresumido>"},
        {"import declaration with additions", [](TNFe& n, TDetCollectionItem& d) {
             n.Ide.tpNF = tnEntrada; d.Prod.CFOP = QStringLiteral("3102");
             TDICollectionItem& di = *d.Prod.DI.New();
             di.nDI = QStringLiteral("2412345678"); di.dDI = QDateTime(QDate(2024, 2, 1), QTime(0, 0));
             di.xLocDesemb = QStringLiteral("PORTO DE SANTOS"); di.UFDesemb = QStringLiteral("SP");
             di.dDesemb = QDateTime(QDate(2024, 2, 3), QTime(0, 0)); di.tpViaTransp = tvt1; di.vAFRMM = 12.5;
             di.tpIntermedio = tim2; di.CNPJ = QStringLiteral("11444777000161"); di.UFTerceiro = QStringLiteral("RJ");
             di.cExportador = QStringLiteral("EXP-9");
             TAdiCollectionItem& a = *di.adi.New();
             a.nAdicao = 1; a.nSeqAdic = 1; a.cFabricante = QStringLiteral("FAB-1"); a.vDescDI = 0.5;
             d.Imposto.II.vBC = 21;
         }, "<DI><nDI>2412345678</nDI><dDI>2024-02-01</dDI><xLocDesemb>PORTO DE SANTOS</xLocDesemb>"},
        {"export detail and traceability", [](TNFe&, TDetCollectionItem& d) {
             TdetExportCollectionItem& e = *d.Prod.detExport.New();
             e.nRE = QStringLiteral("000000000000"); e.chNFe = ChaveTeste(55, 88); e.qExport = 2;
             TRastroCollectionItem& r = *d.Prod.rastro.New();
             r.nLote = QStringLiteral("L2024"); r.qLote = 2; r.dFab = QDateTime(QDate(2024, 1, 10), QTime(0, 0));
             r.dVal = QDateTime(QDate(2025, 1, 10), QTime(0, 0)); r.cAgreg = QStringLiteral("AG1");
         }, "<rastro><nLote>L2024</nLote><qLote>2.000</qLote><dFab>2024-01-10</dFab>"},
        {"vehicle", [](TNFe&, TDetCollectionItem& d) {
             TveicProd& v = d.Prod.veicProd;
             v.tpOp = toVendaConcessionaria; v.chassi = QStringLiteral("9BWZZZ377VT004251"); v.cCor = QStringLiteral("1");
             v.xCor = QStringLiteral("BRANCO"); v.pot = QStringLiteral("110"); v.cilin = QStringLiteral("1600");
             v.pesoL = QStringLiteral("1100"); v.pesoB = QStringLiteral("1200"); v.nSerie = QStringLiteral("123");
             v.tpComb = QStringLiteral("16"); v.nMotor = QStringLiteral("MOT123"); v.CMT = QStringLiteral("1.5000");
             v.dist = QStringLiteral("2500"); v.anoMod = 2024; v.anoFab = 2023; v.tpPint = QStringLiteral("S");
             v.tpVeic = 6; v.espVeic = 1; v.VIN = QStringLiteral("N"); v.condVeic = cvAcabado;
             v.cMod = QStringLiteral("123456"); v.cCorDENATRAN = QStringLiteral("16"); v.lota = 5; v.tpRest = 0;
         }, "<veicProd><tpOp>1</tpOp><chassi>9BWZZZ377VT004251</chassi>"},
        {"medicine", [](TNFe&, TDetCollectionItem& d) {
             TmedCollectionItem& m = *d.Prod.med.New();
             m.cProdANVISA = QStringLiteral("ISENTO"); m.xMotivoIsencao = QStringLiteral("Uso hospitalar"); m.vPMC = 30;
         }, "<med><cProdANVISA>ISENTO</cProdANVISA><xMotivoIsencao>Uso hospitalar</xMotivoIsencao><vPMC>30.00</vPMC></med>"},
        {"weapons", [](TNFe&, TDetCollectionItem& d) {
             for (int k = 0; k < 2; ++k) {
                 TarmaCollectionItem& a = *d.Prod.arma.New();
                 a.tpArma = tarUsoRestrito; a.nSerie = QStringLiteral("S%1").arg(k); a.nCano = QStringLiteral("C1");
                 a.descr = QStringLiteral("PISTOLA CALIBRE .380");
             }
         }, "<arma><tpArma>1</tpArma><nSerie>S0</nSerie><nCano>C1</nCano>"},
        {"fuel with CIDE, nozzle and origin", [](TNFe&, TDetCollectionItem& d) {
             TComb& c = d.Prod.comb;
             c.cProdANP = 320102001; c.descANP = QStringLiteral("GASOLINA C COMUM"); c.CODIF = QStringLiteral("123");
             c.qTemp = 2; c.UFcons = QStringLiteral("SP"); c.CIDE.qBCProd = 2; c.CIDE.vAliqProd = 0.1; c.CIDE.vCIDE = 0.2;
             c.encerrante.nBico = 1; c.encerrante.nBomba = 2; c.encerrante.nTanque = 3;
             c.encerrante.vEncIni = 1000; c.encerrante.vEncFin = 1002; c.pBio = 12;
             TorigCombCollectionItem& o = *c.origComb.New(); o.indImport = iimImportado; o.cUFOrig = 35; o.pOrig = 100;
         }, "<comb><cProdANP>320102001</cProdANP><descANP>GASOLINA C COMUM</descANP><CODIF>123</CODIF>"},
        {"liquefied petroleum gas", [](TNFe&, TDetCollectionItem& d) {
             TComb& c = d.Prod.comb;
             c.cProdANP = 210203001; c.descANP = QStringLiteral("GLP"); c.pGLP = 100; c.pGNn = 0; c.pGNi = 0;
             c.vPart = 5; c.UFcons = QStringLiteral("SP");
         }, "<pGLP>100.00</pGLP><pGNn>0.0000</pGNn><pGNi>0.0000</pGNi><vPart>5.00</vPart>"},
        {"RECOPI", [](TNFe&, TDetCollectionItem& d) { d.Prod.nRECOPI = QStringLiteral("20130000000000000025"); },
         "<nRECOPI>20130000000000000025</nRECOPI>"},
    });
}

TEST(NFeWItens, ProductRules)
{
    TNFe nfe = NFeCompleta(55);
    TProd& p = nfe.Det[0].Prod;
    p.cEAN.clear();
    p.cEANTrib = QStringLiteral("789100031550"); // twelve digits, wrong check digit
    p.NCM = QStringLiteral("8471");
    p.qCom = 1.5;
    p.vUnCom = 2.5;
    Escrita e = Escrever(nfe);
    const QString det = Det(e.xml);
    EXPECT_TRUE(det.contains(QStringLiteral("<cEAN>SEM GTIN</cEAN>")));
    EXPECT_EQ(p.cEAN, QStringLiteral("SEM GTIN")); // the document keeps it
    EXPECT_TRUE(det.contains(QStringLiteral("<cEANTrib>789100031550</cEANTrib>")));
    EXPECT_TRUE(det.contains(QStringLiteral("<NCM>8471</NCM>")));
    EXPECT_TRUE(det.contains(QStringLiteral("<qCom>1.5000</qCom><vUnCom>2.5000000000</vUnCom>")));
    EXPECT_EQ(e.alertas.filter(QStringLiteral("ID:I12/cEANTrib")).size(), 1) << qPrintable(e.alertas.join('\n'));
    EXPECT_EQ(e.alertas.filter(QStringLiteral("ID:I05/NCM")).size(), 1);
    EXPECT_EQ(e.alertas.size(), 2);

    // Layout 3.10: an empty barcode stays empty, without alert; no CEST group rules of 4.00.
    TNFe antiga = NFeCompleta(55);
    antiga.infNFe.versao = 3.10;
    antiga.Det[0].Prod.cEAN.clear();
    antiga.Det[0].Prod.cEANTrib.clear();
    e = Escrever(antiga);
    EXPECT_TRUE(Det(e.xml).contains(QStringLiteral("<cEAN/>"))) << qPrintable(Det(e.xml));
    EXPECT_TRUE(e.alertas.filter(QStringLiteral("cEAN")).isEmpty());
    EXPECT_TRUE(antiga.Det[0].Prod.cEAN.isEmpty());

    // NFC-e in homologation: the first item's description only.
    TNFe nfce = NFeCompleta(65);
    AdicionarItem(nfce, QStringLiteral("002"), 1, 3);
    e = Escrever(nfce);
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
    for (const char* codigo : {"ISENTO", "ABC123"}) {
        TmedCollectionItem& m = *p.med.New();
        m.cProdANVISA = QString::fromLatin1(codigo);
        m.vPMC = 10;
    }
    for (int k = 0; k < 9; ++k)
        p.NVE.New()->NVE = QStringLiteral("AB%1").arg(k, 4, 10, QLatin1Char('0'));
    p.NVE.New()->NVE = QStringLiteral("1B0001");
    p.nRECOPI = QStringLiteral("20130000000000000001");
    Escrita e = Escrever(nfe);
    const QString det = Det(e.xml);
    EXPECT_FALSE(det.contains(QStringLiteral("<comb>")));
    EXPECT_EQ(det.count(QStringLiteral("<med>")), 2);
    EXPECT_EQ(det.count(QStringLiteral("<NVE>")), 10);
    const QStringList esperados = {
        QStringLiteral("ID:K01a/cProdANVISA(Código de Produto da ANVISA) - Valor inválido.."),
        QStringLiteral("ID:K01/med(Numero do item) - Número de ocorrências maior que o máximo permitido - Máximo 1."),
        QStringLiteral("ID:I05a/NVE(Numero do item) - Número de ocorrências maior que o máximo permitido - Máximo 8."),
        QStringLiteral("ID:I05a/NVE(Nomenclatura de Valor Aduaneiro e Estatística) - Conteúdo inválido."),
        QStringLiteral("ID:L109/nRECOPI(Número do RECOPI) - Conteúdo inválido."),
    };
    for (const QString& alerta : esperados)
        EXPECT_EQ(e.alertas.filter(alerta).size(), 1) << qPrintable(alerta + "\n" + e.alertas.join('\n'));
    EXPECT_EQ(e.alertas.size(), esperados.size()) << qPrintable(e.alertas.join('\n'));
    EXPECT_FALSE(e.ok);

    TNFe glp = NFeCompleta(55);
    glp.Det[0].Prod.comb.cProdANP = 210203001;
    glp.Det[0].Prod.comb.pGLP = 45.5;
    glp.Det[0].Prod.comb.UFcons = QStringLiteral("SP");
    EXPECT_TRUE(Det(Escrever(glp).xml).contains(QStringLiteral("<pGLP>45.5000</pGLP>")));
}

TEST(NFeWItens, IcmsRules)
{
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
             n.Det[0].Imposto.ICMS.CST = cstVazio; n.Det[0].Imposto.ICMS.CSOSN = csosn102;
         }, "<ICMS><ICMS><orig>0</orig><CST/></ICMS></ICMS>", nullptr},
        {"FCP rate alone writes its value too", [](TNFe& n, TNFeW&) { n.Det[0].Imposto.ICMS.pFCP = 2; },
         "<pFCP>2.0000</pFCP><vFCP>0.00</vFCP>", nullptr},
        {"relief of 20 in 3.10 has no deduction flag", [](TNFe& n, TNFeW&) {
             n.infNFe.versao = 3.10; TICMS& i = n.Det[0].Imposto.ICMS;
             i.CST = cst20; i.vICMSDeson = 1; i.motDesICMS = mdi9; i.indDeduzDeson = iexSim;
         }, "<vICMSDeson>1.00</vICMSDeson><motDesICMS>9</motDesICMS></ICMS20>", "indDeduzDeson"},
        {"relief of 70 from 3.00", [](TNFe& n, TNFeW&) {
             n.infNFe.versao = 3.00; TICMS& i = n.Det[0].Imposto.ICMS; i.CST = cst70; i.vICMSDeson = 1;
         }, "<vICMSDeson>1.00</vICMSDeson>", nullptr},
        {"relief of 20 not before 3.10", [](TNFe& n, TNFeW&) {
             n.infNFe.versao = 3.00; TICMS& i = n.Det[0].Imposto.ICMS; i.CST = cst20; i.vICMSDeson = 1;
         }, "</vICMS></ICMS20>", "vICMSDeson"},
        {"40 in 2.00 writes its amount only when filled", [](TNFe& n, TNFeW&) {
             n.infNFe.versao = 2.00; n.Det[0].Imposto.ICMS.CST = cst40; n.Det[0].Imposto.ICMS.vICMS = 0;
         }, "<ICMS40><orig>0</orig><CST>40</CST></ICMS40>", nullptr},
        {"60 withheld block forced in homologation", [](TNFe& n, TNFeW& w) {
             n.Det[0].Imposto.ICMS.CST = cst60; w.Opcoes.ForcarGerarTagRejeicao938 = fgtSomenteHomologacao;
         }, "<ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST>"
            "<vICMSSubstituto>0.00</vICMSSubstituto><vICMSSTRet>0.00</vICMSSTRet></ICMS60>", nullptr},
        {"60 withheld block not forced in production", [](TNFe& n, TNFeW& w) {
             n.Ide.tpAmb = taProducao; n.Det[0].Imposto.ICMS.CST = cst60;
             w.Opcoes.ForcarGerarTagRejeicao938 = fgtSomenteHomologacao;
         }, "<ICMS60><orig>0</orig><CST>60</CST></ICMS60>", nullptr},
        {"effective rates forced only for a final consumer", [](TNFe& n, TNFeW& w) {
             n.Det[0].Imposto.ICMS.CST = cst60; w.Opcoes.ForcarGerarTagRejeicao906 = fgtSempre;
         }, "<CST>60</CST></ICMS60>", "pRedBCEfet"},
        {"effective rates forced for a final consumer", [](TNFe& n, TNFeW& w) {
             n.Ide.indFinal = cfConsumidorFinal; n.Det[0].Imposto.ICMS.CST = cst60;
             w.Opcoes.ForcarGerarTagRejeicao906 = fgtSempre;
         }, "<pRedBCEfet>0.0000</pRedBCEfet><vBCEfet>0.00</vBCEfet>", nullptr},
        {"90 without values", [](TNFe& n, TNFeW&) {
             TICMS& i = n.Det[0].Imposto.ICMS; i = TICMS(); i.CST = cst90;
         }, "<ICMS90><orig>0</orig><CST>90</CST></ICMS90>", nullptr},
        {"60 passed on opens ICMS60 before 4.00", [](TNFe& n, TNFeW&) {
             n.infNFe.versao = 3.10; n.Det[0].Imposto.ICMS.CST = cstRep60; n.Det[0].Imposto.ICMS.vBCSTDest = 5;
         }, "<ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>0.00</vBCSTRet><vICMSSTRet>0.00</vICMSSTRet>"
            "<vBCSTDest>5.00</vBCSTDest>", nullptr},
        {"10 partition without UFST nor pBCOp", [](TNFe& n, TNFeW&) {
             TICMS& i = n.Det[0].Imposto.ICMS; i.CST = cstPart10; i.vBCFCP = 1; i.vICMSSTDeson = 1;
         }, "<vICMSST>0.00</vICMSST></ICMSPart>", "FCP"},
        {"CSOSN 900 without credit rate", [](TNFe& n, TNFeW&) {
             n.Emit.CRT = crtSimplesNacional; n.Det[0].Imposto.ICMS.CSOSN = csosn900;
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
        TNFeW w(nfe);
        r.preparar(nfe, w);
        w.GerarXml();
        const QString det = Det(w.Gerador.ArquivoFormatoXML);
        EXPECT_TRUE(det.contains(QString::fromLatin1(r.contem))) << qPrintable(det);
        if (r.naoContem)
            EXPECT_FALSE(det.contains(QString::fromLatin1(r.naoContem))) << qPrintable(det);
    }
}

TEST(NFeWItens, OtherTaxRules)
{
    struct Regra {
        const char* nome;
        std::function<void(TNFe&, TNFeW&)> preparar;
        const char* contem;
        const char* naoContem;
        const char* alerta;
    };
    const std::vector<Regra> regras = {
        {"an NFC-e never carries IPI", [](TNFe& n, TNFeW&) {
             n.Det[0].Imposto.IPI.vBC = 100; n.Det[0].Imposto.IPI.pIPI = 5;
         }, "</imposto>", "<IPI>", nullptr},
        {"IPI left at its defaults", [](TNFe& n, TNFeW&) { n.Ide.modelo = 55; n.Det[0].Imposto.IPI.cSelo = QStringLiteral("S1"); },
         "</ICMS>", "<IPI>", nullptr},
        {"IPI with a base gets the default legal code", [](TNFe& n, TNFeW&) {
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
             TPISST& p = n.Det[0].Imposto.PISST; p.vBC = 10; p.pPIS = 1; p.qBCProd = 2; p.vAliqProd = 1;
         }, "</PISST><PISST><qBCProd>2.0000</qBCProd>", nullptr, "ID:R01/PISST("},
        {"COFINS ST unit form", [](TNFe& n, TNFeW&) {
             TCOFINSST& c = n.Det[0].Imposto.COFINSST; c.vBC = 10; c.pCOFINS = 1; c.qBCProd = 2; c.vAliqProd = 1;
         }, "<COFINSST><qBCProd>2.0000</qBCProd><vAliqProd>1.0000</vAliqProd><vCOFINS>0.00</vCOFINS></COFINSST>",
         nullptr, "ID:T01/COFINSST(Grupo de COFINS Substituição Tributária)"},
        {"a service item in 3.10 has IPI and ISSQN, no ICMS", [](TNFe& n, TNFeW&) {
             n.Ide.modelo = 55; n.infNFe.versao = 3.10; TDetCollectionItem& d = n.Det[0];
             d.Imposto.IPI.vBC = 10; d.Imposto.ISSQN.cSitTrib = istNormal; d.Imposto.ISSQN.cMunFG = 3550308;
             d.Imposto.ISSQN.cListServ = QStringLiteral("14.01");
         }, "</IPI><ISSQN>", "<ICMS>", nullptr},
        {"service list checked by its number", [](TNFe& n, TNFeW& w) {
             w.Opcoes.setValidarListaServicos(true); TISSQN& s = n.Det[0].Imposto.ISSQN;
             s.cMunFG = 1234567; s.cListServ = QStringLiteral("99.01");
         }, "<cListServ>99.01</cListServ>", "<ICMS>", "ID:U06/cListServ(Lista Prestação de Serviços) - Conteúdo inválido"},
        {"destination-state ICMS in 3.10 has no FCP base", [](TNFe& n, TNFeW&) {
             n.infNFe.versao = 3.10; TICMSUFDest& u = n.Det[0].Imposto.ICMSUFDest;
             u.pICMSInterPart = 40; u.pICMSInter = 12; u.vBCFCPUFDest = 5;
         }, "<pICMSInter>12.00</pICMSInter>", "vBCFCPUFDest", nullptr},
        {"observation names are escaped and alerted when too long", [](TNFe& n, TNFeW&) {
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
        if (r.naoContem)
            EXPECT_FALSE(det.contains(QString::fromUtf8(r.naoContem))) << qPrintable(det);
        if (r.alerta)
            EXPECT_EQ(w.Gerador.ListaDeAlertas.filter(QString::fromUtf8(r.alerta)).size(), 1)
                << qPrintable(w.Gerador.ListaDeAlertas.join('\n'));
    }
    // The default legal code written once stays in the document.
    TNFe nfe = NFeCompleta(55);
    nfe.Det[0].Imposto.IPI.vBC = 100;
    Escrever(nfe);
    EXPECT_EQ(nfe.Det[0].Imposto.IPI.cEnq, QStringLiteral("999"));
}
