// Suppliers' documents as other issuers' programs write them (tests/nfe/data: indented with CRLF, a byte-order
// mark, attributes in apostrophes, escaped texts, a CDATA QR code, an nfeProc with its protocol, layouts 3.10 and
// 4.00, UTF-8 and ISO-8859-1, text beyond Latin-1), signed here by the run's certificate and loaded: every value as
// written, the bytes kept as they came and the signature verified on them.

#include "NFeTeste.h"
#include "tests/support/CaminhosTeste.h"

#include "nfe/model/NFeR.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTimeZone>

using namespace tavoren::nfe;
using namespace tavoren::nfe::teste;
using namespace Qt::StringLiterals;

#ifndef TAVOREN_NFE_DADOS
#error "TAVOREN_NFE_DADOS must name the folder of the suppliers' documents"
#endif

namespace {

// The zone is a fixed offset in whole hours, turned into seconds: -3 gives -10800. Equality of
// QDateTime compares instants, so a value at another offset passes when it names the same moment;
// a test that cares about the clock as written must compare time() too.
QDateTime Em(int a, int m, int d, int h, int mi, int s, int offsetHoras)
{
    return QDateTime(QDate(a, m, d), QTime(h, mi, s), QTimeZone(offsetHoras * 3600));
}

// Midnight in local time, for fields whose element holds a date and no offset. The comparison is
// by instant, so the reader has to give local midnight as well.
QDateTime Dia(int a, int m, int d)
{
    return QDateTime(QDate(a, m, d), QTime(0, 0));
}

// The fixture signed by the run's certificate, in the encoding it was written in, its byte-order mark kept.
QByteArray Assinado(const QString& nome)
{
    // TAVOREN_NFE_DADOS has to be a string literal, since the slash is joined to it at compile
    // time.
    QFile f(tavoren::test::CaminhoFonte(TAVOREN_NFE_DADOS "/") + nome);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "fixture not found: " << qPrintable(nome);
        return {};
    }
    QByteArray bytes = f.readAll();
    // The mark is set aside before decoding and put back in front of the result, so the signer
    // gets text that begins with the document itself. Without a mark, bom is empty and the removal
    // takes nothing away.
    const QByteArray bom = bytes.startsWith("\xEF\xBB\xBF") ? bytes.left(3) : QByteArray();
    bytes.remove(0, bom.size());
    static const QRegularExpression declarada(QStringLiteral(R"(encoding=["']([^"']+)["'])"));
    // Latin-1 maps each byte to one character, so the declaration can be searched before the
    // encoding is known. A declared ISO-8859-1 is captured as that name; no declaration gives an
    // empty capture, taken as UTF-8, the default of XML.
    const QByteArray codificacao = declarada.match(QString::fromLatin1(bytes.left(100))).captured(1).toLatin1();
    // The pointer may point into codificacao, which therefore has to live until both converters
    // below are built.
    const char* nomeCodificacao = codificacao.isEmpty() ? "UTF-8" : codificacao.constData();
    QStringDecoder decodificar(nomeCodificacao);
    QString erro;
    // The signer works on text, so the bytes are decoded, signed and encoded again under the same
    // name. Another encoding on the way back would contradict the file's own declaration.
    const QString assinado = AssinaturaTeste::Instancia().Assinar(decodificar.decode(bytes), erro);
    EXPECT_FALSE(assinado.isEmpty()) << qPrintable(erro);
    QStringEncoder codificar(nomeCodificacao);
    // QStringEncoder writes no byte-order mark unless asked to, so the saved one is not doubled.
    return bom + QByteArray(codificar.encode(assinado));
}

// Loads the signed bytes into `nfe` as goods entry does: '' when the bytes are kept as they came and the signature
// verifies on them, for the reader and (a UTF-8 text) for xmlsec1; otherwise what went wrong.
QString Carregar(const QByteArray& bytes, TNFe& nfe, bool utf8 = true)
{
    TNFeR r(nfe);
    r.CarregarXml(bytes);
    // The whole arrays are compared, mark and line ends included: a reader that normalised CRLF or
    // encoded the text anew would fail here even with each value right.
    if (r.XMLOriginal != bytes)
        return u"the bytes loaded were not kept as they came"_s;
    if (r.Assinatura != saValida)
        return u"signature: "_s + r.MotivoAssinatura;
    QString erro;
    // This verification does not go through TNFeR, so a mistake in the reader's own check does not
    // pass unnoticed. It takes a QString, which is why the caller has to say whether the bytes are
    // UTF-8.
    if (utf8 && !AssinaturaTeste::Instancia().Verificar(QString::fromUtf8(bytes), erro))
        return u"xmlsec1: "_s + erro;
    return {};
}

} // namespace

TEST(NFeRFornecedor, Layout310WithByteOrderMarkCrlfAndApostrophes)
{
    const QByteArray bytes = Assinado(u"fornecedor-310-bom-crlf.xml"_s);
    // Guards the fixture: had the mark or the CRLF been lost on disk or in signing, the values
    // below could still match and the test would not try what its name says.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF") && bytes.contains("\r\n"));
    TNFe nfe;
    const QString erro = Carregar(bytes, nfe);
    ASSERT_TRUE(erro.isEmpty()) << qPrintable(erro);

    EXPECT_EQ(nfe.infNFe.Id, u"NFe35181161585865000151550010000048211123456784"_s);
    EXPECT_DOUBLE_EQ(nfe.infNFe.versao, 3.10);
    const TIde& ide = nfe.Ide;
    // These numbers agree with the key in Id, which splits into 35, 1811, 61585865000151, 55, 001,
    // 000004821, 1, 12345678 and 4: state, year and month, issuer, model, series, number, emission
    // type, code and check digit.
    EXPECT_EQ(ide.cUF, 35);
    EXPECT_EQ(ide.cNF, 12345678);
    EXPECT_EQ(ide.natOp, u"VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS"_s);
    EXPECT_EQ(ide.indPag, ipPrazo);
    EXPECT_EQ(ide.modelo, 55);
    EXPECT_EQ(ide.nNF, 4821);
    // Summer time of 2018: the clock as written and its offset.
    EXPECT_EQ(ide.dEmi, Em(2018, 11, 20, 9, 15, 0, -2));
    // The equality above would also hold for 08:15 at -03:00, the same 11:15 UTC; this line pins
    // the clock to 09:15.
    EXPECT_EQ(ide.dEmi.time(), QTime(9, 15));
    EXPECT_EQ(ide.dSaiEnt, Em(2018, 11, 20, 14, 0, 0, -2));
    EXPECT_EQ(ide.tpNF, tnSaida);
    EXPECT_EQ(ide.cMunFG, 3550308);
    EXPECT_EQ(ide.tpImp, tiRetrato);
    EXPECT_EQ(ide.cDV, 4);
    EXPECT_EQ(ide.tpAmb, taProducao);
    EXPECT_EQ(ide.indPres, pcOutros);
    EXPECT_EQ(ide.verProc, u"ERP Atlas 5.2"_s);

    EXPECT_EQ(nfe.Emit.CNPJCPF, u"61585865000151"_s);
    EXPECT_EQ(nfe.Emit.xFant, u"São Jorge & Filhos"_s);
    EXPECT_EQ(nfe.Emit.EnderEmit.xCpl, u"GALPAO 3"_s);
    // CEP is an integer in the model, so the leading zero of 01208001 is not in it.
    EXPECT_EQ(nfe.Emit.EnderEmit.CEP, 1208001);
    EXPECT_EQ(nfe.Emit.IE, u"110042490114"_s);
    EXPECT_EQ(nfe.Emit.CRT, crtRegimeNormal);
    EXPECT_EQ(nfe.Dest.CNPJCPF, u"11222333000181"_s);
    EXPECT_EQ(nfe.Dest.indIEDest, inContribuinte);
    EXPECT_EQ(nfe.Dest.email, u"compras@orvane.example"_s);
    EXPECT_EQ(nfe.Dest.EnderDest.xMun, u"CAMPINAS"_s);

    ASSERT_EQ(nfe.Det.Count(), 2);
    const TDetCollectionItem& a = nfe.Det[0];
    EXPECT_EQ(a.Prod.nItem, 1);
    EXPECT_EQ(a.Prod.xProd, u"Parafuso M6 <inox> 30mm"_s);
    EXPECT_EQ(a.Prod.CFOP, u"5102"_s);
    EXPECT_DOUBLE_EQ(double(a.Prod.qCom), 100);
    EXPECT_DOUBLE_EQ(a.Prod.vUnCom, 0.45);
    EXPECT_DOUBLE_EQ(double(a.Imposto.vTotTrib), 14.51);
    EXPECT_EQ(a.Imposto.ICMS.CST, cst00);
    EXPECT_DOUBLE_EQ(double(a.Imposto.ICMS.vICMS), 8.10);
    EXPECT_EQ(a.Imposto.IPI.cEnq, u"999"_s);
    EXPECT_EQ(a.Imposto.IPI.CST, ipi50);
    EXPECT_DOUBLE_EQ(double(a.Imposto.IPI.vIPI), 2.25);
    EXPECT_EQ(a.Imposto.PIS.CST, pis01);
    EXPECT_DOUBLE_EQ(double(a.Imposto.COFINS.vCOFINS), 3.42);
    // The second item does have such a note, so a search that ran past the end of this det would
    // find it here.
    EXPECT_TRUE(a.infAdProd.isEmpty());
    const TDetCollectionItem& b = nfe.Det[1];
    // Some of these characters do not exist in ISO-8859-1; they arrive whole because decoding,
    // signing and encoding all stay in UTF-8.
    EXPECT_EQ(b.Prod.xProd, u"Chá verde 抹茶 – caixa 20 un"_s);
    EXPECT_TRUE(b.Prod.cEAN.isEmpty());
    EXPECT_EQ(b.Imposto.ICMS.orig, oe2);
    EXPECT_EQ(b.Imposto.ICMS.CST, cst20);
    EXPECT_DOUBLE_EQ(double(b.Imposto.ICMS.pRedBC), 33.33);
    EXPECT_EQ(b.Imposto.IPI.CST, ipi53);
    EXPECT_EQ(b.Imposto.IPI.cEnq, u"301"_s);
    EXPECT_EQ(b.infAdProd, u"Lote Ω-7 · validade 12/2019"_s);

    EXPECT_DOUBLE_EQ(double(nfe.Total.ICMSTot.vNF), 103.95);
    EXPECT_EQ(nfe.Transp.Transporta.IE, u"ISENTO"_s);
    ASSERT_EQ(nfe.Transp.Vol.Count(), 1);
    EXPECT_DOUBLE_EQ(double(nfe.Transp.Vol[0].pesoB), 8.1);
    EXPECT_EQ(nfe.Cobr.Fat.nFat, u"4821"_s);
    ASSERT_EQ(nfe.Cobr.Dup.Count(), 2);
    EXPECT_EQ(nfe.Cobr.Dup[1].dVenc, Dia(2019, 1, 19));
    EXPECT_DOUBLE_EQ(double(nfe.Cobr.Dup[1].vDup), 51.97);
    EXPECT_EQ(nfe.InfAdic.infCpl, u"Pedido nº 1234 & entrega <urgente> – conferir volumes"_s);
    // A 3.10 NF-e carries no payment group; a bare NFe no protocol.
    EXPECT_EQ(nfe.pag.Count(), 0);
    EXPECT_TRUE(nfe.procNFe.nProt.isEmpty());
    // The reference is a # followed by the Id of infNFe, which ties the signature to that element.
    EXPECT_EQ(nfe.signature.URI, u"#NFe35181161585865000151550010000048211123456784"_s);
}

TEST(NFeRFornecedor, ProcessedNFCeWithCdataQrCode)
{
    const QByteArray bytes = Assinado(u"fornecedor-400-nfceproc.xml"_s);
    TNFe nfe;
    const QString erro = Carregar(bytes, nfe);
    ASSERT_TRUE(erro.isEmpty()) << qPrintable(erro);

    const TProcNFe& p = nfe.procNFe;
    EXPECT_EQ(p.Versao, u"4.00"_s);
    EXPECT_EQ(p.tpAmb, taHomologacao);
    EXPECT_EQ(p.verAplic, u"PR-v4_7_49"_s);
    EXPECT_EQ(p.chNFe, u"41240277314520000132650010000009181876543218"_s);
    EXPECT_EQ(p.dhRecbto, Em(2024, 2, 15, 18, 42, 9, -3));
    EXPECT_EQ(p.nProt, u"141240000123456"_s);
    EXPECT_EQ(p.digVal, u"Pq1x7c0RmtWZ1aB0v4p3HfYJ1gE="_s);
    EXPECT_EQ(p.cStat, 100);
    EXPECT_EQ(p.xMotivo, u"Autorizado o uso da NF-e"_s);

    EXPECT_EQ(nfe.Ide.modelo, 65);
    EXPECT_EQ(nfe.Ide.tpImp, tiNFCe);
    EXPECT_EQ(nfe.Ide.indIntermed, iitSemIntermediador);
    // No recipient: a consumer not identified; an address without a country is in Brazil.
    EXPECT_EQ(nfe.Dest.indIEDest, inNaoContribuinte);
    EXPECT_EQ(nfe.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(nfe.Emit.EnderEmit.xPais, u"BRASIL"_s);

    ASSERT_EQ(nfe.Det.Count(), 2);
    const TProd& cafe = nfe.Det[1].Prod;
    EXPECT_EQ(cafe.xProd, u"Café torrado e moído 500g"_s);
    EXPECT_EQ(cafe.CEST, u"1709600"_s);
    EXPECT_EQ(cafe.indEscala, ieRelevante);
    const TICMS& icms = nfe.Det[1].Imposto.ICMS;
    EXPECT_EQ(icms.CST, cst60);
    EXPECT_DOUBLE_EQ(double(icms.vBCSTRet), 11.2);
    EXPECT_DOUBLE_EQ(double(icms.pST), 19);
    EXPECT_DOUBLE_EQ(double(icms.vICMSSTRet), 2.13);
    EXPECT_EQ(nfe.Det[1].Imposto.PIS.CST, pis04);

    ASSERT_EQ(nfe.pag.Count(), 2);
    EXPECT_EQ(nfe.pag[0].tPag, fpCartaoCredito);
    EXPECT_EQ(nfe.pag[0].tpIntegra, tip2);
    EXPECT_EQ(nfe.pag[0].CNPJ, u"01027058000191"_s);
    EXPECT_EQ(nfe.pag[0].tBand, bc01);
    EXPECT_EQ(nfe.pag[0].cAut, u"A1B2C3"_s);
    EXPECT_EQ(nfe.pag[1].tPag, fpDinheiro);
    EXPECT_DOUBLE_EQ(double(nfe.pag[1].vPag), 5);
    // The change is kept on the payment list itself, not on one of its entries.
    EXPECT_DOUBLE_EQ(double(nfe.pag.vTroco), 2.12);
    EXPECT_EQ(nfe.infRespTec.xContato, u"Suporte PDV"_s);
    EXPECT_EQ(nfe.InfAdic.infCpl, u"Obrigado pela preferência! Volte sempre."_s);
    // The QR code as the CDATA section holds it: its ampersands and nothing of the section's markers.
    EXPECT_TRUE(nfe.infNFeSupl.qrCode.startsWith(u"http://www.fazenda.pr.gov.br/nfce/qrcode?chNFe=4124"_s));
    EXPECT_TRUE(nfe.infNFeSupl.qrCode.contains(u"&nVersao=100&tpAmb=2&"_s));
    EXPECT_TRUE(nfe.infNFeSupl.qrCode.endsWith(u"&cHashQRCode=2B8D3E2C7A1F0E9D8C7B6A5F4E3D2C1B0A9F8E7D"_s));
    EXPECT_EQ(nfe.infNFeSupl.urlChave, u"http://www.fazenda.pr.gov.br/nfce/consulta"_s);
}

TEST(NFeRFornecedor, Latin1DocumentWithCharacterReferences)
{
    const QByteArray bytes = Assinado(u"fornecedor-400-latin1.xml"_s);
    // The single byte ED for í shows that Assinado went back to ISO-8859-1, since UTF-8 would give
    // C3 AD. The escape stops before the n because n is no hexadecimal digit.
    ASSERT_TRUE(bytes.contains("Latic\xEDnios")); // the file's own bytes: ISO-8859-1
    TNFe nfe;
    // The reader's check only: Verificar hands xmlsec1 the text as UTF-8, which this declaration does not name.
    const QString erro = Carregar(bytes, nfe, false);
    ASSERT_TRUE(erro.isEmpty()) << qPrintable(erro);

    EXPECT_EQ(nfe.infNFe.Id, u"NFe31240343317827000169550020000150061000246808"_s);
    // The key in Id ends in 1, 00024680 and 8; the code between them loses its leading zeros as an
    // integer.
    EXPECT_EQ(nfe.Ide.cNF, 24680);
    EXPECT_EQ(nfe.Ide.natOp, u"Venda de produção do estabelecimento"_s);
    EXPECT_EQ(nfe.Ide.dEmi, Em(2024, 3, 18, 7, 5, 33, -3));
    EXPECT_EQ(nfe.Ide.idDest, doInterestadual);
    EXPECT_EQ(nfe.Emit.xNome, u"Laticínios Serra da Mantiqueira Ltda"_s);
    EXPECT_EQ(nfe.Emit.CRT, crtSimplesNacional);
    EXPECT_EQ(nfe.Emit.EnderEmit.nro, u"S/N"_s);
    EXPECT_EQ(nfe.Dest.EnderDest.xPais, u"Brasil"_s);
    ASSERT_EQ(nfe.autXML.Count(), 1);
    EXPECT_EQ(nfe.autXML[0].CNPJCPF, u"52998224725"_s);

    ASSERT_EQ(nfe.Det.Count(), 2);
    const TProd& queijo = nfe.Det[0].Prod;
    // The dash is not in ISO-8859-1, so the file can carry it only as a character reference, which
    // the reader has to resolve. The same goes for the euro sign in infCpl.
    EXPECT_EQ(queijo.xProd, u"Queijo minas padrão – peça ~1kg"_s);
    EXPECT_DOUBLE_EQ(double(queijo.qCom), 12.345);
    ASSERT_EQ(queijo.rastro.Count(), 1);
    EXPECT_EQ(queijo.rastro[0].nLote, u"L2403-17"_s);
    EXPECT_EQ(queijo.rastro[0].dVal, Dia(2024, 5, 16));
    // An issuer under Simples Nacional, as CRT says above, states a CSOSN in place of a CST, so
    // the reader has to fill the other field.
    EXPECT_EQ(nfe.Det[0].Imposto.ICMS.CSOSN, csosn102);
    EXPECT_EQ(nfe.Det[0].Imposto.PIS.CST, pis99);
    EXPECT_EQ(nfe.Det[1].Imposto.ICMS.CSOSN, csosn500);
    EXPECT_DOUBLE_EQ(double(nfe.Det[1].Imposto.ICMS.vICMSSTRet), 12.4);

    EXPECT_EQ(nfe.Transp.modFrete, mfContaDestinatario);
    EXPECT_EQ(nfe.Transp.Transporta.CNPJCPF, u"52998224725"_s);
    EXPECT_EQ(nfe.Transp.Transporta.xNome, u"José Antônio Frete"_s);
    EXPECT_EQ(nfe.Transp.veicTransp.placa, u"HMG4E21"_s);
    ASSERT_EQ(nfe.pag.Count(), 1);
    EXPECT_EQ(nfe.pag[0].tPag, fpBoletoBancario);
    EXPECT_EQ(nfe.pag[0].indPag, ipPrazo);
    EXPECT_EQ(nfe.InfAdic.infCpl, u"Cotação do dia: 1 € = R$ 5,42. Conservar entre 2 °C e 8 °C."_s);
    ASSERT_EQ(nfe.InfAdic.obsCont.Count(), 1);
    EXPECT_EQ(nfe.InfAdic.obsCont[0].xCampo, u"Representante"_s);
    EXPECT_EQ(nfe.InfAdic.obsCont[0].xTexto, u"Sr. Conceição"_s);
}

// A changed value does not stop the loading: the model holds what the document says and the signature check
// tells that it was changed. A document without signature says so.
TEST(NFeRFornecedor, ChangedOrUnsignedDocumentStillLoads)
{
    QByteArray alterado = Assinado(u"fornecedor-310-bom-crlf.xml"_s);
    // Changed after signing and inside infNFe, the part the signature covers, so its digest no
    // longer matches. If the text were not found, nothing would be replaced and the check for
    // saInvalida below would fail.
    alterado.replace("<vNF>103.95</vNF>", "<vNF>13.95</vNF>");
    TNFe nfe;
    TNFeR r(nfe);
    // True means that the document was loaded, not that its signature holds; a caller has to look
    // at Assinatura for that.
    ASSERT_TRUE(r.CarregarXml(alterado));
    EXPECT_EQ(r.Assinatura, saInvalida);
    EXPECT_FALSE(r.MotivoAssinatura.isEmpty());
    EXPECT_DOUBLE_EQ(double(nfe.Total.ICMSTot.vNF), 13.95);

    // The fixture is read straight from disk, without Assinado, so it has no signature. That state
    // has its own value, saAusente, apart from the saInvalida of a changed document.
    QFile f(tavoren::test::CaminhoFonte(TAVOREN_NFE_DADOS "/fornecedor-400-nfceproc.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TNFe semAssinatura;
    TNFeR s(semAssinatura);
    ASSERT_TRUE(s.CarregarXml(f.readAll()));
    EXPECT_EQ(s.Assinatura, saAusente);
    EXPECT_TRUE(semAssinatura.signature.DigestValue.isEmpty());
    EXPECT_EQ(semAssinatura.Det.Count(), 2);
}
