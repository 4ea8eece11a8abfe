// Written documents, signed for real, against the published layout's schemas; the signature is then verified.

#include "NFeTeste.h"

#include "dfe/DFeUtil.h"
#include "model/NFeW.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <functional>

using namespace tavoren::nfe;
using namespace tavoren::nfe::teste;

namespace {

struct Caso {
    const char* nome;
    int modelo;
    std::function<void(TNFe&)> preencher;
};

void PessoaFisica(TNFe& nfe)
{
    nfe.Ide.indFinal = cfConsumidorFinal;
    nfe.Dest.CNPJCPF = QStringLiteral("529.982.247-25");
    nfe.Dest.indIEDest = inNaoContribuinte;
    nfe.Dest.IE.clear();
}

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

TNFrefCollectionItem& Referencia(TNFe& nfe)
{
    nfe.Ide.finNFe = fnDevolucao;
    return *nfe.Ide.NFref.Add();
}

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

TpagCollectionItem& UnicoPagamento(TNFe& nfe, TdfeFormaPagamento forma)
{
    TpagCollectionItem& p = nfe.pag[0];
    p.tPag = forma;
    return p;
}

std::vector<Caso> Casos()
{
    std::vector<Caso> c = {
        {"CompanyRecipient", 55, {}},
        {"IndividualRecipient", 55, PessoaFisica},
        {"ForeignRecipient", 55, Estrangeiro},
        {"NFCeWithoutConsumer", 65, {}},
        {"NFCeWithConsumer", 65,
         [](TNFe& nfe) {
             nfe.Dest.CNPJCPF = QStringLiteral("52998224725");
             nfe.Dest.xNome = QStringLiteral("CONSUMIDOR");
             nfe.Dest.indIEDest = inNaoContribuinte;
         }},
        {"ReferencedNFe", 55, [](TNFe& nfe) { Referencia(nfe).refNFe = ChaveTeste(55, 10); }},
        {"ReferencedPaperInvoice", 55,
         [](TNFe& nfe) {
             TRefNF& r = Referencia(nfe).RefNF;
             r.cUF = 35;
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
             nfe.Transp.Transporta.CNPJCPF = QStringLiteral("529.982.247-25");
             nfe.Transp.Transporta.IE.clear();
         }},
        {"BillingWithInstallments", 55,
         [](TNFe& nfe) {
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
             e = r;
             e.CNPJCPF = QStringLiteral("52998224725");
             e.xNome = QStringLiteral("RECEBEDOR");
             e.CEP = 13010000;
             e.cPais = 1058;
             e.xPais = QStringLiteral("BRASIL");
             e.fone = QStringLiteral("19 3232-3232");
             e.email = QStringLiteral("recebe@cliente.com.br");
             e.IE = QStringLiteral("244.123.457.116");
             nfe.Ide.tpEmis = teContingencia;
             nfe.Ide.dhCont = QDateTime(QDate(2024, 3, 5), QTime(9, 0));
             nfe.Ide.xJust = QStringLiteral("Falha de comunicacao com a autorizadora");
         }},
    };
    // Every payment form, one document each.
    for (int f = fpDinheiro; f <= fpFalhaHardware; ++f) {
        c.push_back({"PaymentForm", 55, [f](TNFe& nfe) {
                         TpagCollectionItem& p = UnicoPagamento(nfe, TdfeFormaPagamento(f));
                         p.dPag = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
                         if (f == fpOutro)
                             p.xPag = QStringLiteral("PERMUTA");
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

// Writes with an empty signature template, signs with xmlsec1 and checks schema and signature.
QString AssinarEValidar(TNFe& nfe, QString& assinado)
{
    TNFeW w(nfe);
    w.Opcoes.GerarTagAssinatura = taSempre;
    w.IdCSRT = 1;
    w.CSRT = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    if (!w.GerarXml())
        return QStringLiteral("alerts:\n") + w.Gerador.ListaDeAlertas.join(QLatin1Char('\n'));
    QString erro;
    assinado = AssinaturaTeste::Instancia().Assinar(w.Gerador.ArquivoFormatoXML, erro);
    if (assinado.isEmpty())
        return QStringLiteral("signing failed: ") + erro;
    const QString schema = ErrosSchema(assinado);
    if (!schema.isEmpty())
        return QStringLiteral("schema: ") + schema + QLatin1Char('\n') + w.Gerador.ArquivoFormatoXML;
    if (!AssinaturaTeste::Instancia().Verificar(assinado, erro))
        return QStringLiteral("signature: ") + erro;
    return {};
}

} // namespace

TEST(NFeWSchema, RepresentativeDocumentsValidateOnceSigned)
{
    int numero = 100;
    for (const Caso& caso : Casos()) {
        TNFe nfe = NFeCompleta(caso.modelo);
        nfe.Ide.nNF = ++numero;
        if (caso.preencher)
            caso.preencher(nfe);
        SCOPED_TRACE(std::string(caso.nome) + " " + std::to_string(numero));
        QString assinado;
        EXPECT_EQ(AssinarEValidar(nfe, assinado), QString());
    }
}

TEST(NFeWSchema, SignedDocumentWrittenAgainAsProcessedDocument)
{
    TNFe nfe = NFeCompleta(55);
    QString assinado;
    ASSERT_EQ(AssinarEValidar(nfe, assinado), QString());

    // The signature read back into the model is written again as it was: the document still verifies, now inside
    // the processed document with its protocol.
    LerAssinatura(assinado, nfe.signature);
    nfe.procNFe.nProt = QStringLiteral("135240000000123");
    nfe.procNFe.tpAmb = taHomologacao;
    nfe.procNFe.verAplic = QStringLiteral("SP_NFE_PL009_V4");
    nfe.procNFe.chNFe = nfe.infNFe.Id.mid(3);
    nfe.procNFe.dhRecbto = QDateTime(QDate(2024, 3, 5), QTime(10, 21, 0));
    nfe.procNFe.digVal = nfe.signature.DigestValue;
    nfe.procNFe.cStat = 100;
    nfe.procNFe.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
    TNFeW w(nfe);
    ASSERT_TRUE(w.GerarXml()) << qPrintable(w.Gerador.ListaDeAlertas.join('\n'));
    const QString proc = w.Gerador.ArquivoFormatoXML;
    ASSERT_TRUE(proc.startsWith(QStringLiteral("<nfeProc")));
    EXPECT_EQ(ErrosSchema(proc, QStringLiteral("procNFe_v4.00.xsd")), QString());
    QString erro;
    EXPECT_TRUE(AssinaturaTeste::Instancia().Verificar(proc, erro)) << qPrintable(erro);

    // A changed amount breaks the signature.
    QString alterado = proc;
    alterado.replace(QStringLiteral("<vNF>21.00</vNF>"), QStringLiteral("<vNF>12.00</vNF>"));
    ASSERT_NE(alterado, proc);
    EXPECT_FALSE(AssinaturaTeste::Instancia().Verificar(alterado, erro));
}

TEST(NFeWSchema, MissingSchemaIsAnErrorNotAPass)
{
    EXPECT_FALSE(ErrosSchema(QStringLiteral("<NFe/>"), QStringLiteral("nao_existe.xsd")).isEmpty());
    // The layout's folder itself must be there for the tests above to mean anything.
    EXPECT_TRUE(QFileInfo::exists(PastaSchemasNFe() + QStringLiteral("/nfe_v4.00.xsd"))) << qPrintable(PastaSchemasNFe());
}
