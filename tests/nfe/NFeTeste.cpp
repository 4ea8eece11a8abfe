/*
 * Supplies the sample notes the NF-e tests share, and the helpers that write, sign and validate
 * them. NFeCompleta builds a note with one item of 21.00, and the tables of cases pair a name with
 * a function that turns such a note into one particular situation. The item cases also carry a
 * piece of the XML expected for it. Many of those pieces rest on the base amounts, such as 18 % of
 * 21.00 giving 3.78, so a change to the base item's quantity, price or rates makes them wrong.
 * Dates and numbers are fixed, not read from the clock.
 */
#include "NFeTeste.h"

#include "tests/support/CaminhosTeste.h"
#include "tests/support/EscritaTeste.h"

#include "dfe/DFeException.h"
#include "dfe/DFeUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

#ifndef TAVOREN_SCHEMAS_DIR
#error "TAVOREN_SCHEMAS_DIR must name the schema folder"
#endif

namespace tavoren::nfe::teste {

namespace {

// Used both as the issuer of the sample note and inside the keys of ChaveTeste, so the two agree.
const QString kEmitente = QStringLiteral("11222333000181");

// Rounds to cents, halves away from zero. A product such as 1.005 * 100 comes out in binary as
// 100.49999999999999 and would round down; the nudge of 1e-9 in the direction of the sign lifts it
// over the half, giving 1.01. It is too small to matter for amounts that are not at a half.
double Arredondar2(double v)
{
    return std::round(v * 100.0 + (v >= 0 ? 1e-9 : -1e-9)) / 100.0;
}

} // namespace

QString PastaSchemasNFe()
{
    return QDir::cleanPath(tavoren::test::CaminhoFonte(TAVOREN_SCHEMAS_DIR) + QStringLiteral("/nfe/PL_009_V4"));
}

// schema is a bare file name inside PastaSchemasNFe, not a path.
QString ErrosSchema(const QString& xml, const QString& schema)
{
    return tavoren::teste::ErrosSchemaArquivo(xml, PastaSchemasNFe() + QLatin1Char('/') + schema);
}

// Writes and signs in one go. The signature option has to be set before GerarXml, which builds the
// text that is then signed. An empty result comes back when the writer refuses the note; what the
// signing step reports in erro is not passed on, so a caller has only the returned text to judge
// by.
QString NFeAssinada(TNFe& nfe)
{
    TNFeW w(nfe);
    w.Opcoes.GerarTagAssinatura = taSempre;
    if (!w.GerarXml())
        return {};
    QString erro;
    return AssinaturaTeste::Instancia().Assinar(w.Gerador.ArquivoFormatoXML, erro);
}

// Runs f and turns the library's own exception into its message. No exception gives '', so an
// exception with an empty message looks the same as success. Other exception types are not caught
// and reach the test.
QString MensagemDeErro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const dfe::EVUVuDFeException& e) {
        return e.message();
    }
    return {};
}

// Fills assinatura from the text of a signed document, without an XML parser. Each tag has to
// appear without prefix or attributes; its first occurrence in the document is taken, and a tag
// not found leaves an empty value and raises no error.
void LerAssinatura(const QString& xmlAssinado, TSignature& assinatura)
{
    const auto valor = [&xmlAssinado](const QString& tag) {
        // The class [^<]* also crosses line breaks, so base64 text wrapped over several lines is
        // captured whole, breaks included. The tag goes into the pattern unescaped, which suits
        // plain element names only.
        const QRegularExpression re(QLatin1Char('<') + tag + QStringLiteral(">([^<]*)</") + tag + QLatin1Char('>'));
        return re.match(xmlAssinado).captured(1);
    };
    assinatura.DigestValue = valor(QStringLiteral("DigestValue"));
    assinatura.SignatureValue = valor(QStringLiteral("SignatureValue"));
    assinatura.X509Certificate = valor(QStringLiteral("X509Certificate"));
}

// ---- documents ------------------------------------------------------------------------------------------------

QString ChaveTeste(int modelo, int numero)
{
    // Only modelo and numero vary, so equal arguments ask for the same key. numero enters twice,
    // the second time added to 12345678: 10 gives 12345688. The date is fixed here and is not that
    // of NFeCompleta.
    return GerarChaveAcesso(35, QDateTime(QDate(2024, 1, 15), QTime(9, 0)), kEmitente, 1, numero, 1, 12345678 + numero,
                            modelo);
}

// Appends an item with its taxes and adds its amounts to the note's totals in the same step. The
// returned item still belongs to nfe. What a caller changes in it afterwards does not reach the
// totals, so a case that alters a tax leaves ICMSTot as computed here.
TDetCollectionItem& AdicionarItem(TNFe& nfe, const QString& codigo, double quantidade, double valorUnitario)
{
    TDetCollectionItem& item = *nfe.Det.Add();
    // Rounded first, since the tax bases and the totals below use this value and not the raw
    // product.
    const double vProd = Arredondar2(quantidade * valorUnitario);
    TProd& p = item.Prod;
    // Read after Add, so numbering starts at 1 and follows the order of the calls.
    p.nItem = int(nfe.Det.Count());
    p.cProd = codigo;
    p.cEAN = QStringLiteral("SEM GTIN");
    p.xProd = QStringLiteral("PRODUTO DE TESTE ") + codigo;
    p.NCM = QStringLiteral("84715010");
    p.CFOP = QStringLiteral("5102");
    p.uCom = QStringLiteral("UN");
    p.qCom = quantidade;
    p.vUnCom = valorUnitario;
    p.vProd = vProd;
    p.cEANTrib = QStringLiteral("SEM GTIN");
    p.uTrib = QStringLiteral("UN");
    p.qTrib = quantidade;
    p.vUnTrib = valorUnitario;
    p.indTot = itSomaTotalNFe;

    // For 2 x 10.5 the base is 21.00: ICMS is 3.78, PIS 0.3465 rounded to 0.35, COFINS 1.596
    // rounded to 1.60. Each tax is rounded on its own before it is summed. A rate stands twice, as
    // a percentage and as a factor (18.0 and 0.18), and the two have to change together.
    TImposto& i = item.Imposto;
    i.ICMS.orig = oe0;
    i.ICMS.CST = cst00;
    i.ICMS.modBC = dbiValorOperacao;
    i.ICMS.vBC = vProd;
    i.ICMS.pICMS = 18.0;
    i.ICMS.vICMS = Arredondar2(vProd * 0.18);
    i.PIS.CST = pis01;
    i.PIS.vBC = vProd;
    i.PIS.pPIS = 1.65;
    i.PIS.vPIS = Arredondar2(vProd * 0.0165);
    i.COFINS.CST = cof01;
    i.COFINS.vBC = vProd;
    i.COFINS.pCOFINS = 7.6;
    i.COFINS.vCOFINS = Arredondar2(vProd * 0.076);

    // Running sums, so a second item of 10.00 takes vNF from 21.00 to 31.00. vNF is made of vProd
    // alone: freight, discount or ST that a case puts on the item is not counted in it.
    TICMSTot& t = nfe.Total.ICMSTot;
    t.vBC = double(t.vBC) + vProd;
    t.vICMS = double(t.vICMS) + double(i.ICMS.vICMS);
    t.vProd = double(t.vProd) + vProd;
    t.vPIS = double(t.vPIS) + double(i.PIS.vPIS);
    t.vCOFINS = double(t.vCOFINS) + double(i.COFINS.vCOFINS);
    t.vNF = double(t.vNF) + vProd;
    return item;
}

// The note the cases start from. Model 55 gets a recipient and an exit time; model 65 gets the
// consumer settings and the QR code data. The item has to be added before the payment, which
// copies the total.
TNFe NFeCompleta(int modelo)
{
    TNFe nfe;
    nfe.infNFe.versao = 4.00;

    TIde& ide = nfe.Ide;
    ide.cUF = 35;
    ide.cNF = 20240305;
    ide.natOp = QStringLiteral("VENDA DE MERCADORIA");
    ide.modelo = modelo;
    ide.serie = 1;
    ide.nNF = 4321;
    ide.dEmi = QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30));
    if (modelo == 55)
        ide.dSaiEnt = QDateTime(QDate(2024, 3, 5), QTime(11, 0, 0));
    ide.tpNF = tnSaida;
    ide.idDest = doInterna;
    ide.cMunFG = 3550308;
    ide.tpImp = modelo == 65 ? tiNFCe : tiRetrato;
    ide.tpEmis = teNormal;
    ide.tpAmb = taHomologacao;
    ide.finNFe = fnNormal;
    ide.indFinal = modelo == 65 ? cfConsumidorFinal : cfNao;
    ide.indPres = pcPresencial;
    ide.procEmi = peAplicativoContribuinte;
    ide.verProc = QStringLiteral("Tavoren 1.0");

    TEmit& e = nfe.Emit;
    e.CNPJCPF = kEmitente;
    e.xNome = QStringLiteral("ORVANE DISTRIBUIDORA LTDA");
    e.xFant = QStringLiteral("ORVANE");
    e.EnderEmit.xLgr = QStringLiteral("RUA DAS FLORES");
    e.EnderEmit.nro = QStringLiteral("100");
    e.EnderEmit.xBairro = QStringLiteral("CENTRO");
    e.EnderEmit.cMun = 3550308;
    e.EnderEmit.xMun = QStringLiteral("SAO PAULO");
    e.EnderEmit.UF = QStringLiteral("SP");
    // Held as a number, so the leading zero of 01001-000 is not there.
    e.EnderEmit.CEP = 1001000;
    // Phone and state registration carry punctuation here, while the recipient's phone below is
    // digits only, so both spellings go through the writer.
    e.EnderEmit.fone = QStringLiteral("(11) 3333-4444");
    e.IE = QStringLiteral("110.042.490.114");
    e.CRT = crtRegimeNormal;

    // Model 65 is left without a recipient; the case NFCeWithConsumer adds one. Issuer and
    // recipient are both in SP, which goes with idDest being doInterna.
    if (modelo == 55) {
        TDest& d = nfe.Dest;
        d.CNPJCPF = QStringLiteral("11444777000161");
        d.xNome = QStringLiteral("CLIENTE EXEMPLO COMERCIO LTDA");
        d.EnderDest.xLgr = QStringLiteral("AVENIDA BRASIL");
        d.EnderDest.nro = QStringLiteral("2000");
        d.EnderDest.xCpl = QStringLiteral("SALA 3");
        d.EnderDest.xBairro = QStringLiteral("JARDIM AMERICA");
        d.EnderDest.cMun = 3509502;
        d.EnderDest.xMun = QStringLiteral("CAMPINAS");
        d.EnderDest.UF = QStringLiteral("SP");
        d.EnderDest.CEP = 13010000;
        d.EnderDest.fone = QStringLiteral("1932323232");
        d.indIEDest = inContribuinte;
        d.IE = QStringLiteral("244.123.457.116");
        d.email = QStringLiteral("compras@cliente.com.br");
    }

    AdicionarItem(nfe, QStringLiteral("001"), 2, 10.5);

    nfe.Transp.modFrete = mfSemFrete;
    TpagCollectionItem& pag = *nfe.pag.New();
    pag.indPag = ipVista;
    pag.tPag = fpDinheiro;
    // 21.00, taken from the total after the item went in. It is a copy: an item added later raises
    // the total and not the payment.
    pag.vPag = double(nfe.Total.ICMSTot.vNF);

    if (modelo == 65) {
        // The key is made for number 4321, the same as nNF above, so the two have to be changed
        // together.
        nfe.infNFeSupl.qrCode = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=") +
                                ChaveTeste(65, 4321) + QStringLiteral("|2|2|1|0123456789ABCDEF0123456789ABCDEF01234567");
        nfe.infNFeSupl.urlChave = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/consulta");
    }
    return nfe;
}

Escrita Escrever(TNFe& nfe, const std::function<void(TNFeW&)>& ajustar)
{
    return tavoren::teste::EscreverCom<TNFeW>(nfe, ajustar);
}

// ---- the writer's tables of cases --------------------------------------------------------------------------------

namespace {

// Works on the company recipient of the base note: name and address stay, and the CPF replaces the
// CNPJ in the same field. The base note fills IE, so it has to be cleared for a recipient now
// declared a non-contributor.
void PessoaFisica(TNFe& nfe)
{
    nfe.Ide.indFinal = cfConsumidorFinal;
    nfe.Dest.CNPJCPF = QStringLiteral("529.982.247-25");
    nfe.Dest.indIEDest = inNaoContribuinte;
    nfe.Dest.IE.clear();
}

// The identity moves from CNPJCPF to idEstrangeiro, so the former is cleared. CEP and phone are
// emptied, as the Brazilian values of the base note would otherwise remain beside the foreign
// country. The CFOP starts with 7, the group for sales abroad, in step with doExterior, and the
// exporta group is filled as well.
void Estrangeiro(TNFe& nfe)
{
    nfe.Ide.idDest = doExterior;
    TDest& d = nfe.Dest;
    d.CNPJCPF.clear();
    d.idEstrangeiro = QStringLiteral("P12345678");
    d.indIEDest = inNaoContribuinte;
    d.IE.clear();
    d.EnderDest.cPais = 1600;
    d.EnderDest.xPais = QStringLiteral("CHINA");
    d.EnderDest.CEP = 0;
    d.EnderDest.fone.clear();
    nfe.Det[0].Prod.CFOP = QStringLiteral("7102");
    nfe.exporta.UFSaidaPais = QStringLiteral("SP");
    nfe.exporta.xLocExporta = QStringLiteral("PORTO DE SANTOS");
    nfe.exporta.xLocDespacho = QStringLiteral("RECINTO ALFANDEGADO");
}

// Each call marks the note as a return and appends one new reference, which the note still owns.
// The caller then fills one kind of reference in it, such as refNFe or RefNF.
TNFrefCollectionItem& Referencia(TNFe& nfe)
{
    nfe.Ide.finNFe = fnDevolucao;
    return *nfe.Ide.NFref.Add();
}

// Fills the carrier and one volume with two seals, but no vehicle, so the wagon and barge cases
// can use it without one. A caller that wants another carrier overwrites the fields after the
// call.
void Transportadora(TNFe& nfe, TdfeModalidadeFrete modalidade)
{
    TTransp& t = nfe.Transp;
    t.modFrete = modalidade;
    t.Transporta.CNPJCPF = QStringLiteral("11444777000161");
    t.Transporta.xNome = QStringLiteral("TRANSPORTES RAPIDOS LTDA");
    t.Transporta.IE = QStringLiteral("ISENTO");
    t.Transporta.xEnder = QStringLiteral("RODOVIA ANHANGUERA KM 10");
    t.Transporta.xMun = QStringLiteral("SAO PAULO");
    t.Transporta.UF = QStringLiteral("SP");
    TVolCollectionItem& v = *t.Vol.Add();
    v.qVol = 3;
    v.esp = QStringLiteral("CAIXA");
    v.marca = QStringLiteral("ORVANE");
    v.nVol = QStringLiteral("1-3");
    v.pesoL = 12.5;
    v.pesoB = 13.125;
    v.Lacres.New()->nLacre = QStringLiteral("L0001");
    v.Lacres.New()->nLacre = QStringLiteral("L0002");
}

void Veiculo(TNFe& nfe)
{
    nfe.Transp.veicTransp.placa = QStringLiteral("ABC1D23");
    nfe.Transp.veicTransp.UF = QStringLiteral("SP");
    nfe.Transp.veicTransp.RNTC = QStringLiteral("12345678");
    TreboqueCollectionItem& r = *nfe.Transp.Reboque.New();
    r.placa = QStringLiteral("XYZ9K87");
    r.UF = QStringLiteral("MG");
}

// Expects the single payment NFeCompleta made and changes it in place; a note without payments has
// no pag[0] to give. The amount of 21.00 and ipVista remain unless the caller changes them.
TpagCollectionItem& UnicoPagamento(TNFe& nfe, TdfeFormaPagamento forma)
{
    TpagCollectionItem& p = nfe.pag[0];
    p.tPag = forma;
    return p;
}

} // namespace

// The whole-document cases. Each function expects a fresh NFeCompleta of the case's model. An
// empty function stands for that note as it is, so whoever uses the table has to test it before
// calling.
std::vector<CasoDocumento> CasosDocumento()
{
    std::vector<CasoDocumento> c = {
        {"CompanyRecipient", 55, {}},
        {"IndividualRecipient", 55, PessoaFisica},
        {"ForeignRecipient", 55, Estrangeiro},
        {"NFCeWithoutConsumer", 65, {}},
        {"NFCeWithConsumer", 65,
         [](TNFe& nfe) {
             // The base note of model 65 has no recipient, so these three fields are all that is
             // filled: no address is given.
             nfe.Dest.CNPJCPF = QStringLiteral("52998224725");
             nfe.Dest.xNome = QStringLiteral("CONSUMIDOR");
             nfe.Dest.indIEDest = inNaoContribuinte;
         }},
        {"ReferencedNFe", 55, [](TNFe& nfe) { Referencia(nfe).refNFe = ChaveTeste(55, 10); }},
        {"ReferencedPaperInvoice", 55,
         [](TNFe& nfe) {
             TRefNF& r = Referencia(nfe).RefNF;
             r.cUF = 35;
             // Two digits of the year, then the month: 2401 is January 2024.
             r.AAMM = QStringLiteral("2401");
             r.CNPJ = QStringLiteral("11.444.777/0001-61");
             r.modelo = 1;
             r.serie = 2;
             r.nNF = 4567;
         }},
        {"ReferencedProducerInvoice", 55,
         [](TNFe& nfe) {
             TRefNFP& r = Referencia(nfe).RefNFP;
             r.cUF = 31;
             r.AAMM = QStringLiteral("2312");
             r.CNPJCPF = QStringLiteral("52998224725");
             r.IE = QStringLiteral("0623079040081");
             r.modelo = QStringLiteral("04");
             r.nNF = 12;
             // The second reference is added directly, as Referencia has already set finNFe. It
             // copies the first and changes the two fields that differ, so r has to stay valid
             // after this Add. The pair covers a producer with a CPF and one with a CNPJ and
             // ISENTO.
             TRefNFP& s = nfe.Ide.NFref.Add()->RefNFP;
             s = r;
             s.CNPJCPF = QStringLiteral("11444777000161");
             s.IE = QStringLiteral("ISENTO");
         }},
        {"ReferencedCTe", 55, [](TNFe& nfe) { Referencia(nfe).refCTe = ChaveTeste(57, 11); }},
        {"ReferencedCoupon", 55,
         [](TNFe& nfe) {
             TRefECF& r = Referencia(nfe).RefECF;
             r.modelo = ecf2D;
             r.nECF = QStringLiteral("1");
             r.nCOO = QStringLiteral("4567");
         }},
        {"FreightTrailersAndVolumes", 55,
         [](TNFe& nfe) {
             Transportadora(nfe, mfContaRemetente);
             Veiculo(nfe);
         }},
        {"FreightRetainedIcms", 55,
         [](TNFe& nfe) {
             Transportadora(nfe, mfContaTerceiros);
             // The withheld tax agrees with its base: 12 % of 100 is 12.
             TretTransp& r = nfe.Transp.retTransp;
             r.vServ = 100;
             r.vBCRet = 100;
             r.pICMSRet = 12;
             r.vICMSRet = 12;
             r.CFOP = QStringLiteral("5.353");
             r.cMunFG = 3550308;
         }},
        {"FreightByWagon", 55,
         [](TNFe& nfe) {
             Transportadora(nfe, mfProprioRemetente);
             nfe.Transp.vagao = QStringLiteral("VAGAO 42");
         }},
        {"FreightByBarge", 55,
         [](TNFe& nfe) {
             Transportadora(nfe, mfProprioDestinatario);
             nfe.Transp.balsa = QStringLiteral("BALSA 7");
         }},
        {"FreightByIndividualCarrier", 55,
         [](TNFe& nfe) {
             Transportadora(nfe, mfContaDestinatario);
             // Has to come after Transportadora, which sets the CNPJ and the IE that are replaced
             // and cleared here.
             nfe.Transp.Transporta.CNPJCPF = QStringLiteral("529.982.247-25");
             nfe.Transp.Transporta.IE.clear();
         }},
        {"BillingWithInstallments", 55,
         [](TNFe& nfe) {
             // Three instalments of 7 make up the 21 of the bill and of the note's payment. They
             // are numbered 001 to 003 and fall due on the 5th of April, May and June, from month
             // 3 + i; a count above 9 would give an invalid month.
             TFat& f = nfe.Cobr.Fat;
             f.nFat = QStringLiteral("4321");
             f.vOrig = 21;
             f.vLiq = 21;
             for (int i = 1; i <= 3; ++i) {
                 TDupCollectionItem& d = *nfe.Cobr.Dup.Add();
                 d.nDup = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
                 d.dVenc = QDateTime(QDate(2024, 3 + i, 5), QTime(0, 0));
                 d.vDup = 7;
             }
             UnicoPagamento(nfe, fpBoletoBancario).indPag = ipPrazo;
         }},
        {"BillingWithoutInvoiceNumber", 55,
         [](TNFe& nfe) {
             // nFat stays empty while the amounts are set, and a single instalment covers the
             // whole 21.
             TFat& f = nfe.Cobr.Fat;
             f.vOrig = 21;
             f.vLiq = 21;
             TDupCollectionItem& d = *nfe.Cobr.Dup.Add();
             d.nDup = QStringLiteral("001");
             d.dVenc = QDateTime(QDate(2024, 4, 5), QTime(0, 0));
             d.vDup = 21;
             UnicoPagamento(nfe, fpBoletoBancario).indPag = ipPrazo;
         }},
        {"CardPaymentWithChange", 65,
         [](TNFe& nfe) {
             // Card 11 plus cash 20 is 31 against a note of 21, hence the change of 10. The change
             // is held by the pag collection and not by one of its payments.
             TpagCollectionItem& p = UnicoPagamento(nfe, fpCartaoDebito);
             p.vPag = 11;
             p.tpIntegra = tip1;
             p.CNPJ = QStringLiteral("11444777000161");
             p.tBand = bc02;
             p.cAut = QStringLiteral("AUT123");
             p.CNPJReceb = QStringLiteral("11222333000181");
             p.idTermPag = QStringLiteral("TERM01");
             TpagCollectionItem& d = *nfe.pag.New();
             d.tPag = fpDinheiro;
             d.vPag = 20;
             nfe.pag.vTroco = 10;
         }},
        {"ClosingGroups", 55,
         [](TNFe& nfe) {
             nfe.Ide.indPres = pcInternet;
             nfe.Ide.indIntermed = iitComIntermediador;
             nfe.infIntermed.CNPJ = QStringLiteral("11444777000161");
             nfe.infIntermed.idCadIntTran = QStringLiteral("loja-orvane");
             TInfAdic& a = nfe.InfAdic;
             a.infAdFisco = QStringLiteral("Documento emitido por ME ou EPP");
             // Holds an ampersand and an angle bracket, which XML needs escaped, together with an
             // accent and a line break.
             a.infCpl = QStringLiteral("Pedido 123 & entrega <rápida>\nSegunda linha");
             TobsContCollectionItem& oc = *a.obsCont.Add();
             oc.xCampo = QStringLiteral("Vendedor");
             oc.xTexto = QStringLiteral("JOAO \"JJ\"");
             TobsFiscoCollectionItem& of = *a.obsFisco.New();
             of.xCampo = QStringLiteral("Regime");
             of.xTexto = QStringLiteral("Especial");
             TprocRefCollectionItem& pr = *a.procRef.New();
             pr.nProc = QStringLiteral("PROC-2024-1");
             pr.indProc = iprSEFAZ;
             pr.tpAto = tac08;
             nfe.compra.xNEmp = QStringLiteral("EMP-1");
             nfe.compra.xPed = QStringLiteral("PED-2");
             nfe.compra.xCont = QStringLiteral("CONT-3");
             TCana& c = nfe.cana;
             c.safra = QStringLiteral("2023/2024");
             c.ref = QStringLiteral("03/2024");
             // Two days of 10.5 give the month's 21, which with the earlier 100 makes 121; 50 less
             // the deduction of 1.5 leaves 48.5.
             for (int d = 1; d <= 2; ++d) {
                 TForDiaCollectionItem& f = *c.forDia.New();
                 f.dia = d;
                 f.qtde = 10.5;
             }
             c.qTotMes = 21;
             c.qTotAnt = 100;
             c.qTotGer = 121;
             TDeducCollectionItem& de = *c.deduc.New();
             de.xDed = QStringLiteral("TAXA");
             de.vDed = 1.5;
             c.vFor = 50;
             c.vTotDed = 1.5;
             c.vLiqFor = 48.5;
             nfe.infRespTec.CNPJ = QStringLiteral("11444777000161");
             nfe.infRespTec.xContato = QStringLiteral("SUPORTE TAVOREN");
             nfe.infRespTec.email = QStringLiteral("suporte@tavoren.example");
             nfe.infRespTec.fone = QStringLiteral("1140040000");
             nfe.Total.retTrib.vRetPIS = 0.5;
             nfe.Total.retTrib.vRetCOFINS = 1.0;
             nfe.autXML.New()->CNPJCPF = QStringLiteral("11444777000161");
             nfe.autXML.New()->CNPJCPF = QStringLiteral("52998224725");
         }},
        {"PickupDeliveryAndContingency", 55,
         [](TNFe& nfe) {
             TRetirada& r = nfe.Retirada;
             r.CNPJCPF = QStringLiteral("11222333000181");
             r.xNome = QStringLiteral("DEPOSITO ORVANE");
             r.xLgr = QStringLiteral("RUA DO DEPOSITO");
             r.nro = QStringLiteral("S/N");
             r.xBairro = QStringLiteral("INDUSTRIAL");
             r.cMun = 3550308;
             r.xMun = QStringLiteral("SAO PAULO");
             r.UF = QStringLiteral("SP");
             TEntrega& e = nfe.Entrega;
             // Copies the pickup address, then replaces the identity and adds the fields pickup
             // leaves unset: postcode, country, phone, email and IE. One note thus has a short and
             // a full address group. Anything assigned to e before this line would be lost.
             e = r;
             e.CNPJCPF = QStringLiteral("52998224725");
             e.xNome = QStringLiteral("RECEBEDOR");
             e.CEP = 13010000;
             e.cPais = 1058;
             e.xPais = QStringLiteral("BRASIL");
             e.fone = QStringLiteral("19 3232-3232");
             e.email = QStringLiteral("recebe@cliente.com.br");
             e.IE = QStringLiteral("244.123.457.116");
             // Contingency emission goes with the time it began and a reason. The start at 9:00
             // lies before the note's emission at 10:20:30.
             nfe.Ide.tpEmis = teContingencia;
             nfe.Ide.dhCont = QDateTime(QDate(2024, 3, 5), QTime(9, 0));
             nfe.Ide.xJust = QStringLiteral("Falha de comunicacao com a autorizadora");
         }},
    };
    // Every payment form, one document each.
    for (int f = fpDinheiro; f <= fpFalhaHardware; ++f) {
        // f is captured by value because the function runs after the loop has ended. The loop
        // steps through the enum as integers, so it takes in the forms between the two ends only
        // while their values are consecutive. These cases share one name, so the name alone does
        // not tell which form failed.
        c.push_back({"PaymentForm", 55, [f](TNFe& nfe) {
                         TpagCollectionItem& p = UnicoPagamento(nfe, TdfeFormaPagamento(f));
                         p.dPag = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
                         if (f == fpOutro)
                             p.xPag = QStringLiteral("PERMUTA");
                         // No payment goes with an amount of zero, in place of the 21.00 copied
                         // from the base note's total.
                         if (f == fpSemPagamento)
                             p.vPag = 0;
                         if (f == fpCartaoCredito || f == fpPixDinamico) {
                             p.CNPJPag = QStringLiteral("11444777000161");
                             p.UFPag = QStringLiteral("SP");
                         }
                     }});
    }
    return c;
}

namespace {

// Changes the issuer only. The item keeps CST 00 from AdicionarItem, so a case that wants a CSOSN
// has to set it as well.
void Simples(TNFe& nfe) { nfe.Emit.CRT = crtSimplesNacional; }

// Tax substitution on the base item: 21.00 plus a 40 % margin is 29.40, 18 % of that is 5.292, and
// less the item's own 3.78 it leaves 1.512, given as 1.51. The case sets the CST or CSOSN itself.
void ST(TICMS& i)
{
    i.modBCST = dbisMargemValorAgregado;
    i.pMVAST = 40;
    i.vBCST = 29.4;
    i.pICMSST = 18;
    i.vICMSST = 1.51;
}

// 2 % on the same base as ST: 29.40 gives 0.588, rounded to 0.59. Nothing is deducted for the
// item's own FCP.
void FCPST(TICMS& i)
{
    i.vBCFCPST = 29.4;
    i.pFCPST = 2;
    i.vFCPST = 0.59;
}

// Amounts withheld earlier, on a base of 20 and not the item's 21.00: 18 % is 3.60, split into
// 2.10 in vICMSSubstituto and 1.50 in vICMSSTRet; the FCP of 2 % is 0.40.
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

// The base is reduced by 10 %, from 21.00 to 18.90, and 18 % of it is 3.402, given as 3.40.
void Efetivo(TICMS& i)
{
    i.pRedBCEfet = 10;
    i.vBCEfet = 18.9;
    i.pICMSEfet = 18;
    i.vICMSEfet = 3.4;
}

} // namespace

// Each case starts from the base item with CST 00 and lists only what differs. Whatever it does
// not overwrite stays set, such as vBC 21.00, 18 % and 3.78. The third member is a piece of the
// XML for that item, which pins the order of the elements and their number of decimals. The note's
// totals are not adjusted to the new tax.
std::vector<CasoItem> CasosIcms()
{
    return {
        {"00 with FCP", [](TNFe&, TDetCollectionItem& d) { d.Imposto.ICMS.pFCP = 2; d.Imposto.ICMS.vFCP = 0.42; },
         "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>21.00</vBC><pICMS>18.0000</pICMS>"
         "<vICMS>3.78</vICMS><pFCP>2.0000</pFCP><vFCP>0.42</vFCP></ICMS00>"},
        {"10", [](TNFe&, TDetCollectionItem& d) {
             TICMS& i = d.Imposto.ICMS;
             // The item's own FCP is 2 % of 21.00, 0.42. The expected piece is the end of the
             // group, where the relieved ST comes after the FCP on ST.
             i.CST = cst10; i.vBCFCP = 21; i.pFCP = 2; i.vFCP = 0.42; ST(i); FCPST(i);
             i.vICMSSTDeson = 1; i.motDesICMSST = mdi3;
         }, "<vFCPST>0.59</vFCPST><vICMSSTDeson>1.00</vICMSSTDeson><motDesICMSST>3</motDesICMSST></ICMS10>"},
        {"10 partition", [](TNFe&, TDetCollectionItem& d) {
             TICMS& i = d.Imposto.ICMS;
             // The partition form goes to ICMSPart, still under CST 10. There pRedBC follows vBC
             // and has two decimals; in the ICMS20 case below it comes before vBC and has four.
             i.CST = cstPart10; i.pRedBC = 10; ST(i); i.pBCOp = 100; i.UFST = QStringLiteral("RJ");
         }, "<ICMSPart><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>21.00</vBC><pRedBC>10.00</pRedBC>"},
        {"20 relieved", [](TNFe&, TDetCollectionItem& d) {
             TICMS& i = d.Imposto.ICMS;
             // The relief is the tax on the part taken out of the base: 10 % of 21.00 is 2.10, and
             // 18 % of that is 0.378, rounded to 0.38.
             i.CST = cst20; i.pRedBC = 10; i.vICMSDeson = 0.38; i.motDesICMS = mdi9; i.indDeduzDeson = iexSim;
         }, "<pRedBC>10.0000</pRedBC><vBC>21.00</vBC>"},
        {"30", [](TNFe&, TDetCollectionItem& d) { d.Imposto.ICMS.CST = cst30; ST(d.Imposto.ICMS); FCPST(d.Imposto.ICMS); },
         "<ICMS30><orig>0</orig><CST>30</CST><modBCST>4</modBCST>"},
        {"40", [](TNFe&, TDetCollectionItem& d) { d.Imposto.ICMS.CST = cst40; }, "<ICMS40><orig>0</orig><CST>40</CST></ICMS40>"},
        {"41 relieved", [](TNFe&, TDetCollectionItem& d) {
             // Relieves the whole 3.78 the base item would owe. CST 40, 41 and 50 share the
             // element ICMS40.
             d.Imposto.ICMS.CST = cst41; d.Imposto.ICMS.vICMSDeson = 3.78; d.Imposto.ICMS.motDesICMS = mdi7;
         }, "<CST>41</CST><vICMSDeson>3.78</vICMSDeson><motDesICMS>7</motDesICMS></ICMS40>"},
        {"50", [](TNFe&, TDetCollectionItem& d) { d.Imposto.ICMS.CST = cst50; }, "<CST>50</CST></ICMS40>"},
        {"51 deferred", [](TNFe&, TDetCollectionItem& d) {
             TICMS& i = d.Imposto.ICMS;
             // Emptying modBC removes that element, so pRedBC follows CST directly, expected as
             // 0.0000 though no reduction was set. Half of 3.78 is deferred, 1.89, and the other
             // 1.89 is due.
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
             // cstRep41 also prints CST 41 but goes to ICMSST, unlike cst41 in the case above,
             // which goes to ICMS40.
             TICMS& i = d.Imposto.ICMS; i.CST = cstRep41; Retido(i); i.vBCSTDest = 20; i.vICMSSTDest = 1; Efetivo(i);
         }, "<ICMSST><orig>0</orig><CST>41</CST><vBCSTRet>20.00</vBCSTRet><pST>18.0000</pST>"},
        {"60 ST passed on", [](TNFe&, TDetCollectionItem& d) {
             TICMS& i = d.Imposto.ICMS; i.CST = cstRep60; Retido(i); i.vBCSTDest = 20; i.vICMSSTDest = 1;
         }, "<ICMSST><orig>0</orig><CST>60</CST>"},
        {"02 single-phase", [](TNFe&, TDetCollectionItem& d) {
             // Single-phase tax is a quantity times a fixed amount per unit: 100 x 1.2345 =
             // 123.45. The base item's vBC and pICMS are still set, yet qBCMono is expected right
             // after CST.
             TICMS& i = d.Imposto.ICMS; i.CST = cst02; i.qBCMono = 100; i.adRemICMS = 1.2345; i.vICMSMono = 123.45;
         }, "<ICMS02><orig>0</orig><CST>02</CST><qBCMono>100.0000</qBCMono><adRemICMS>1.2345</adRemICMS>"},
        {"15 single-phase, Simples issuer", [](TNFe& n, TDetCollectionItem& d) {
             Simples(n);
             // A Simples issuer with a CST and no CSOSN: the item is expected in ICMS15 all the
             // same. The amounts are 100 x 1.2 = 120 and 50 x 1.1 = 55.
             TICMS& i = d.Imposto.ICMS; i.CST = cst15; i.qBCMono = 100; i.adRemICMS = 1.2; i.vICMSMono = 120;
             i.qBCMonoReten = 50; i.adRemICMSReten = 1.1; i.vICMSMonoReten = 55; i.pRedAdRem = 10; i.motRedAdRem = mra9;
         }, "<pRedAdRem>10.00</pRedAdRem><motRedAdRem>9</motRedAdRem></ICMS15>"},
        {"53 single-phase", [](TNFe&, TDetCollectionItem& d) {
             // 100 x 1.2 = 120 before deferral; half of it, 60, is deferred and 60 is left to pay.
             TICMS& i = d.Imposto.ICMS; i.CST = cst53; i.qBCMono = 100; i.adRemICMS = 1.2; i.vICMSMonoOp = 120;
             i.pDif = 50; i.vICMSMonoDif = 60; i.vICMSMono = 60;
         }, "<vICMSMonoDif>60.00</vICMSMonoDif><vICMSMono>60.00</vICMSMono></ICMS53>"},
        {"61 single-phase", [](TNFe&, TDetCollectionItem& d) {
             TICMS& i = d.Imposto.ICMS; i.CST = cst61; i.qBCMonoRet = 100; i.adRemICMSRet = 1.2; i.vICMSMonoRet = 120;
         }, "<ICMS61><orig>0</orig><CST>61</CST><qBCMonoRet>100.0000</qBCMonoRet>"},
        {"CSOSN 101", [](TNFe& n, TDetCollectionItem& d) {
             // 1.25 % of 21.00 is 0.2625, given as 0.26.
             Simples(n); d.Imposto.ICMS.CSOSN = csosn101; d.Imposto.ICMS.pCredSN = 1.25; d.Imposto.ICMS.vCredICMSSN = 0.26;
         }, "<ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>1.2500</pCredSN><vCredICMSSN>0.26</vCredICMSSN>"},
        {"CSOSN 102", [](TNFe& n, TDetCollectionItem& d) { Simples(n); d.Imposto.ICMS.CSOSN = csosn102; },
         "<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>"},
        {"CSOSN 103", [](TNFe& n, TDetCollectionItem& d) { Simples(n); d.Imposto.ICMS.CSOSN = csosn103; },
         "<ICMSSN102><orig>0</orig><CSOSN>103</CSOSN></ICMSSN102>"},
        {"CSOSN 201", [](TNFe& n, TDetCollectionItem& d) {
             // The credit fields are left unset here and are still expected, as zeros, at the end
             // of the group.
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
             // The issuer is crtMEI here and the item is still written by its CSOSN. The base
             // item's modBC, vBC and pICMS remain and are expected in the group.
             n.Emit.CRT = crtMEI; TICMS& i = d.Imposto.ICMS; i.CSOSN = csosn900; ST(i); i.pCredSN = 1; i.vCredICMSSN = 0.21;
         }, "<ICMSSN900><orig>0</orig><CSOSN>900</CSOSN><modBC>3</modBC><vBC>21.00</vBC><pICMS>18.0000</pICMS>"},
    };
}

// As in CasosIcms, each case changes the base item in place. PIS and COFINS already hold 1.65 %
// and 7.6 % on 21.00, and a case that changes only their CST leaves those values set.
std::vector<CasoItem> CasosOutrosImpostos()
{
    return {
        {"IPI by rate", [](TNFe&, TDetCollectionItem& d) {
             // 5 % of 21.00 is 1.05. cEnq is not set here, and 999 is expected in its place.
             TIPI& i = d.Imposto.IPI; i.CST = ipi50; i.vBC = 21; i.pIPI = 5; i.vIPI = 1.05; i.CNPJProd = QStringLiteral("11444777000161");
         }, "<IPI><CNPJProd>11444777000161</CNPJProd><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>21.00</vBC>"
            "<pIPI>5.0000</pIPI><vIPI>1.05</vIPI></IPITrib></IPI>"},
        {"IPI by unit", [](TNFe&, TDetCollectionItem& d) {
             // By quantity, 2 x 0.5 = 1. vBC and pIPI are left unset, and the group carries qUnid
             // and vUnid in their place.
             TIPI& i = d.Imposto.IPI; i.CST = ipi99; i.cEnq = QStringLiteral("301"); i.qUnid = 2; i.vUnid = 0.5; i.vIPI = 1;
         }, "<IPITrib><CST>99</CST><qUnid>2.0000</qUnid><vUnid>0.5000</vUnid><vIPI>1.00</vIPI></IPITrib>"},
        {"IPI not taxed", [](TNFe&, TDetCollectionItem& d) { d.Imposto.IPI.CST = ipi53; d.Imposto.IPI.cEnq = QStringLiteral("301"); },
         "<cEnq>301</cEnq><IPINT><CST>53</CST></IPINT></IPI>"},
        {"import tax", [](TNFe& n, TDetCollectionItem& d) {
             n.Ide.tpNF = tnEntrada; d.Prod.CFOP = QStringLiteral("3102");
             d.Imposto.II.vBC = 21; d.Imposto.II.vDespAdu = 1; d.Imposto.II.vII = 2.1; d.Imposto.II.vIOF = 0.1;
         }, "<II><vBC>21.00</vBC><vDespAdu>1.00</vDespAdu><vII>2.10</vII><vIOF>0.10</vIOF></II>"},
        {"PIS and COFINS by quantity", [](TNFe&, TDetCollectionItem& d) {
             // 2 x 0.1 = 0.20 and 2 x 0.3 = 0.60. vBC and the percentage are still set from the
             // base item, but the expected group holds the quantity fields alone, so here the CST
             // decides and not which fields are filled.
             TPIS& p = d.Imposto.PIS; p.CST = pis03; p.qBCProd = 2; p.vAliqProd = 0.1; p.vPIS = 0.2;
             TCOFINS& c = d.Imposto.COFINS; c.CST = cof03; c.qBCProd = 2; c.vAliqProd = 0.3; c.vCOFINS = 0.6;
         }, "<PISQtde><CST>03</CST><qBCProd>2.0000</qBCProd><vAliqProd>0.1000</vAliqProd><vPIS>0.20</vPIS></PISQtde>"},
        {"PIS and COFINS not taxed", [](TNFe&, TDetCollectionItem& d) { d.Imposto.PIS.CST = pis07; d.Imposto.COFINS.CST = cof06; },
         "<PIS><PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSNT><CST>06</CST></COFINSNT></COFINS>"},
        {"PIS and COFINS other, by rate", [](TNFe&, TDetCollectionItem& d) { d.Imposto.PIS.CST = pis49; d.Imposto.COFINS.CST = cof99; },
         "<COFINSOutr><CST>99</CST><vBC>21.00</vBC><pCOFINS>7.6000</pCOFINS>"},
        {"PIS and COFINS other, by quantity", [](TNFe&, TDetCollectionItem& d) {
             // TPIS() wipes the rate fields of the base item first. The PISOutr group can go by
             // rate or by quantity, and with vBC and pPIS left in place this would not be a case
             // by quantity alone. 3 x 0.2 gives 0.60; COFINS keeps its base values.
             TPIS& p = d.Imposto.PIS; p = TPIS(); p.CST = pis99; p.qBCProd = 3; p.vAliqProd = 0.2; p.vPIS = 0.6;
         }, "<PISOutr><CST>99</CST><qBCProd>3.0000</qBCProd><vAliqProd>0.2000</vAliqProd><vPIS>0.60</vPIS></PISOutr>"},
        {"PIS ST and COFINS ST", [](TNFe&, TDetCollectionItem& d) {
             // Covers both ways in one item: PISST by rate, where 1.65 % of 21.00 is 0.3465 and so
             // 0.35, and COFINSST by quantity, 2 x 0.5 = 1.
             TPISST& p = d.Imposto.PISST; p.vBC = 21; p.pPIS = 1.65; p.vPIS = 0.35; p.indSomaPISST = ispCompoe;
             TCOFINSST& c = d.Imposto.COFINSST; c.qBCProd = 2; c.vAliqProd = 0.5; c.vCOFINS = 1;
         }, "<PISST><vBC>21.00</vBC><pPIS>1.6500</pPIS><vPIS>0.35</vPIS><indSomaPISST>1</indSomaPISST></PISST>"},
        {"service item", [](TNFe&, TDetCollectionItem& d) {
             d.Prod.CFOP = QStringLiteral("5933");
             // vBC stays at 21 beside a vDeducao of 1, so the tax is 5 % of 21, 1.05.
             TISSQN& s = d.Imposto.ISSQN; s.vBC = 21; s.vAliq = 5; s.vISSQN = 1.05; s.cMunFG = 3550308;
             s.cListServ = QStringLiteral("14.01"); s.vDeducao = 1; s.indISS = iss1; s.cServico = QStringLiteral("1401");
             s.indIncentivo = iiNao;
         }, "<ISSQN><vBC>21.00</vBC><vAliq>5.0000</vAliq><vISSQN>1.05</vISSQN><cMunFG>3550308</cMunFG>"
            "<cListServ>14.01</cListServ><vDeducao>1.00</vDeducao><indISS>1</indISS><cServico>1401</cServico>"
            "<indIncentivo>2</indIncentivo></ISSQN>"},
        {"returned taxes", [](TNFe& n, TDetCollectionItem& d) {
             n.Ide.finNFe = fnDevolucao;
             // A return names the note it gives back, so a reference with a key of its own number
             // goes with fnDevolucao.
             n.Ide.NFref.Add()->refNFe = ChaveTeste(55, 77);
             d.pDevol = 100; d.vIPIDevol = 1.05;
         }, "<impostoDevol><pDevol>100.00</pDevol><IPI><vIPIDevol>1.05</vIPIDevol></IPI></impostoDevol>"},
        {"destination-state ICMS", [](TNFe& n, TDetCollectionItem& d) {
             // A sale to a non-contributor in another state. State, city, city code and CFOP
             // change together with idDest, as they have to agree; the base note has them all
             // inside SP.
             n.Ide.idDest = doInterestadual; n.Ide.indFinal = cfConsumidorFinal;
             n.Dest.EnderDest.UF = QStringLiteral("RJ"); n.Dest.EnderDest.cMun = 3304557;
             n.Dest.EnderDest.xMun = QStringLiteral("RIO DE JANEIRO"); n.Dest.indIEDest = inNaoContribuinte;
             n.Dest.IE.clear(); d.Prod.CFOP = QStringLiteral("6108");
             // The destination rate of 20 % less the interstate 12 % is 8 %, and 8 % of 21.00 is
             // 1.68, all of it for the destination since the share is 100 %. FCP is 2 %, 0.42.
             TICMSUFDest& u = d.Imposto.ICMSUFDest; u.vBCUFDest = 21; u.vBCFCPUFDest = 21; u.pFCPUFDest = 2;
             u.pICMSUFDest = 20; u.pICMSInter = 12; u.pICMSInterPart = 100; u.vFCPUFDest = 0.42; u.vICMSUFDest = 1.68;
         }, "<pICMSInter>12.00</pICMSInter><pICMSInterPart>100.0000</pICMSInterPart>"},
    };
}

// Optional product groups added to the base item, whose ICMS, PIS and COFINS stay as AdicionarItem
// set them. The expected piece often covers just the start of the group.
std::vector<CasoItem> CasosDetalhesProduto()
{
    return {
        {"barcodes, benefit, presumed credit, observations", [](TNFe&, TDetCollectionItem& d) {
             TProd& p = d.Prod;
             p.cEAN = QStringLiteral("7891000315507"); p.cEANTrib = QStringLiteral("7891000315507");
             p.cBarra = QStringLiteral("ABC123"); p.CEST = QStringLiteral("17.007.00"); p.indEscala = ieRelevante;
             p.cBenef = QStringLiteral("SP070001");
             TCredPresumidoCollectionItem& c = *p.CredPresumido.New();
             c.cCredPresumido = QStringLiteral("SP000001"); c.pCredPresumido = 2; c.vCredPresumido = 0.42;
             p.NVE.New()->NVE = QStringLiteral("AA0001");
             // These charges and the discount stay on the item: the note's totals still show
             // 21.00.
             p.EXTIPI = QStringLiteral("01"); p.vFrete = 1; p.vSeg = 0.5; p.vDesc = 0.25; p.vOutro = 0.1;
             p.xPed = QStringLiteral("PED-1"); p.nItemPed = QStringLiteral("10"); p.nFCI = QStringLiteral("B01F70AF-10BF-4B1F-848C-65FF57F616FE");
             d.infAdProd = QStringLiteral("Uso & cuidado <frágil>");
             d.obsCont.xCampo = QStringLiteral("Lote"); d.obsCont.xTexto = QStringLiteral("L-01");
             d.obsFisco.xCampo = QStringLiteral("Nota"); d.obsFisco.xTexto = QStringLiteral("Isento");
         }, "<gCred><cCredPresumido>SP000001</cCredPresumido><pCredPresumido>2.0000</pCredPresumido>"},
        {"import declaration with additions", [](TNFe& n, TDetCollectionItem& d) {
             // A CFOP starting with 3 is for entries from abroad, so tpNF changes along with it.
             n.Ide.tpNF = tnEntrada; d.Prod.CFOP = QStringLiteral("3102");
             TDICollectionItem& di = *d.Prod.DI.New();
             di.nDI = QStringLiteral("2412345678"); di.dDI = QDateTime(QDate(2024, 2, 1), QTime(0, 0));
             di.xLocDesemb = QStringLiteral("PORTO DE SANTOS"); di.UFDesemb = QStringLiteral("SP");
             di.dDesemb = QDateTime(QDate(2024, 2, 3), QTime(0, 0)); di.tpViaTransp = tvt1; di.vAFRMM = 12.5;
             di.tpIntermedio = tim2; di.CNPJ = QStringLiteral("11444777000161"); di.UFTerceiro = QStringLiteral("RJ");
             di.cExportador = QStringLiteral("EXP-9");
             // Additions belong to their declaration and not to the product, so they are created
             // through di.
             TAdiCollectionItem& a = *di.adi.New();
             a.nAdicao = 1; a.nSeqAdic = 1; a.cFabricante = QStringLiteral("FAB-1"); a.vDescDI = 0.5;
             d.Imposto.II.vBC = 21;
         }, "<DI><nDI>2412345678</nDI><dDI>2024-02-01</dDI><xLocDesemb>PORTO DE SANTOS</xLocDesemb>"},
        {"export detail and traceability", [](TNFe&, TDetCollectionItem& d) {
             TdetExportCollectionItem& e = *d.Prod.detExport.New();
             // qExport and the qLote below both equal the 2 units of the item.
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
             // CMT is a string here, unlike the years and lota, so the four decimals of 1.5000 are
             // part of the value given.
             v.tpComb = QStringLiteral("16"); v.nMotor = QStringLiteral("MOT123"); v.CMT = QStringLiteral("1.5000");
             v.dist = QStringLiteral("2500"); v.anoMod = 2024; v.anoFab = 2023; v.tpPint = QStringLiteral("S");
             v.tpVeic = 6; v.espVeic = 1; v.VIN = QStringLiteral("N"); v.condVeic = cvAcabado;
             v.cMod = QStringLiteral("123456"); v.cCorDENATRAN = QStringLiteral("16"); v.lota = 5; v.tpRest = 0;
         }, "<veicProd><tpOp>1</tpOp><chassi>9BWZZZ377VT004251</chassi>"},
        {"medicine", [](TNFe&, TDetCollectionItem& d) {
             TmedCollectionItem& m = *d.Prod.med.New();
             // ISENTO takes the place of the registration number of an exempt product, and the
             // reason is given beside it.
             m.cProdANVISA = QStringLiteral("ISENTO"); m.xMotivoIsencao = QStringLiteral("Uso hospitalar"); m.vPMC = 30;
         }, "<med><cProdANVISA>ISENTO</cProdANVISA><xMotivoIsencao>Uso hospitalar</xMotivoIsencao><vPMC>30.00</vPMC></med>"},
        {"weapons", [](TNFe&, TDetCollectionItem& d) {
             // Two weapons, S0 and S1; the expected piece is the beginning of the first.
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
             // The meter readings differ by 1002 - 1000 = 2, the quantity of the item, just as
             // CIDE above is charged on 2 units: 2 x 0.1 = 0.20.
             c.encerrante.vEncIni = 1000; c.encerrante.vEncFin = 1002; c.pBio = 12;
             TorigCombCollectionItem& o = *c.origComb.New(); o.indImport = iimImportado; o.cUFOrig = 35; o.pOrig = 100;
         }, "<comb><cProdANP>320102001</cProdANP><descANP>GASOLINA C COMUM</descANP><CODIF>123</CODIF>"},
        {"liquefied petroleum gas", [](TNFe&, TDetCollectionItem& d) {
             TComb& c = d.Prod.comb;
             // The three shares add up to 100. pGNn and pGNi are set to 0 and expected as 0.0000,
             // not left out, while pGLP has two decimals.
             c.cProdANP = 210203001; c.descANP = QStringLiteral("GLP"); c.pGLP = 100; c.pGNn = 0; c.pGNi = 0;
             c.vPart = 5; c.UFcons = QStringLiteral("SP");
         }, "<pGLP>100.00</pGLP><pGNn>0.0000</pGNn><pGNi>0.0000</pGNi><vPart>5.00</vPart>"},
        {"RECOPI", [](TNFe&, TDetCollectionItem& d) { d.Prod.nRECOPI = QStringLiteral("20130000000000000025"); },
         "<nRECOPI>20130000000000000025</nRECOPI>"},
    };
}

} // namespace tavoren::nfe::teste
