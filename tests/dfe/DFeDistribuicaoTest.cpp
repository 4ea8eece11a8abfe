// The distribution messages both families share: the request written by NSU, key or last NSU, and an answer whose
// packed documents (a summary, an event's summary, a processed note, a processed event, and the CT-e's) are read
// into their fields; refusals of a document leave the others read.
#include "dfe/DFeDistribuicao.h"
#include "dfe/DFeGzip.h"
#include "dfe/DFeMensagens.h"

#include <gtest/gtest.h>

using namespace tavoren;
using namespace tavoren::dfe;

namespace {

// A full 44-digit key whose last digit is its modulo 11 check digit: the weighted sum of the first
// 43 digits is 476, 476 mod 11 is 3, and 11 - 3 gives 8. Changing any one digit means working out
// the last one again.
const QString kChave = QStringLiteral("35240311222333000181550010000001231123456788");

// Builds one packed document. The first arg() pads the NSU with zeros to 15 digits, so 1 becomes
// 000000000000001; the second fills in the schema file name and the gzipped, base64-encoded XML.
// The reader has to undo both packing steps to reach the fields.
QString DocZip(int nsu, const char* schema, const QString& xml)
{
    return QStringLiteral("<docZip NSU=\"%1\" schema=\"%2\">%3</docZip>")
        .arg(nsu, 15, 10, QLatin1Char('0'))
        .arg(QLatin1String(schema), CompactarGzipBase64(xml));
}

// Wraps packed documents in a complete answer. With empty docs the loteDistDFeInt group is left
// out altogether, not written empty. The header stays the same either way, so cStat is 138 even
// when no document follows.
QString Resposta(const QString& docs)
{
    return QStringLiteral("<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><tpAmb>2</tpAmb>"
                          "<verAplic>AN_1.5</verAplic><cStat>138</cStat><xMotivo>Documento localizado</xMotivo>"
                          "<dhResp>2024-03-05T10:00:00-03:00</dhResp><ultNSU>000000000000005</ultNSU>"
                          "<maxNSU>000000000000009</maxNSU>") +
           (docs.isEmpty() ? QString() : QStringLiteral("<loteDistDFeInt>") + docs + QStringLiteral("</loteDistDFeInt>")) +
           QStringLiteral("</retDistDFeInt>");
}

// Reads an answer as the given kind, "NFe" unless the caller says otherwise. The check is
// EXPECT_TRUE because the ASSERT_ macros return without a value and cannot be used in a function
// that returns one; after a failure the test goes on with whatever was read.
TRetDistDFeInt Ler(const QString& texto, const char* tipo = "NFe")
{
    TRetDistDFeInt r{QString::fromLatin1(tipo)};
    // LerXml takes its input from Leitor.Arquivo, so the text has to be in place before the call.
    r.Leitor.Arquivo = texto;
    EXPECT_TRUE(r.LerXml());
    return r;
}

// Each row fills the same four fields and checks which query group comes out. An NSU wins over a
// key, a key wins over the last NSU, and with neither the request falls back to distNSU.
TEST(DFeDistribuicao, RequestByNSUKeyOrLastNSU)
{
    // A row gives the field values, one fragment the request must contain and one it must not. The
    // forbidden fragment proves that the groups exclude each other: with NSU 7 and a key both set,
    // consNSU is written and consChNFe is not.
    struct Caso {
        const char* nome;
        const char* nsu;
        const char* chave;
        const char* ult;
        int uf;
        const char* contem;
        const char* naoContem;
    } casos[] = {
        {"one NSU", "123", "", "", 35, "<consNSU><NSU>000000000000123</NSU></consNSU>", "consChNFe"},
        {"NSU and key", "7", "35240311222333000181550010000001231123456788", "", 35, "<consNSU>", "consChNFe"},
        {"key", "", "35240311222333000181550010000001231123456788", "", 35,
         "<consChNFe><chNFe>35240311222333000181550010000001231123456788</chNFe></consChNFe>", "distNSU"},
        {"nothing", "", "", "", 35, "<distNSU><ultNSU>000000000000000</ultNSU></distNSU>", "consNSU"},
        {"15 digits", "", "", "123456789012345", 35, "<ultNSU>123456789012345</ultNSU>", "consNSU"},
        {"no state", "", "", "9", 0, "<tpAmb>2</tpAmb><CNPJ>", "cUFAutor"},
    };
    for (const Caso& c : casos) {
        // A new request for each row, so nothing generated for one row can reach the next. The
        // wrapper element, the key group and the key element are passed in as names, which is how
        // one class serves both families.
        TDistDFeInt d(QStringLiteral("1.01"), kAtributoNameSpaceNFe, QStringLiteral("nfeDadosMsg"),
                      QStringLiteral("consChNFe"), QStringLiteral("chNFe"), true);
        // The "no state" row passes 0 here and expects tpAmb to be followed directly by CNPJ, so a
        // zero state code leaves cUFAutor out. The same row expects tpAmb 2 although the test
        // never sets it, so it also fixes the default environment.
        d.cUFAutor = c.uf;
        // Given with punctuation on purpose: the request must carry the 14 bare digits
        // 11222333000181, and in a CNPJ element.
        d.CNPJCPF = QStringLiteral("11.222.333/0001-81");
        d.NSU = QString::fromLatin1(c.nsu);
        d.chDFe = QString::fromLatin1(c.chave);
        // A short value is padded to 15 digits and an empty one becomes fifteen zeros, while the
        // row that already has 15 digits must come through unchanged.
        d.ultNSU = QString::fromLatin1(c.ult);
        EXPECT_TRUE(d.GerarXML()) << c.nome << qPrintable(d.Gerador.ListaDeAlertas.join(u'\n'));
        const QString& xml = d.Gerador.ArquivoFormatoXML;
        // The namespace and the version belong to distDFeInt; the wrapper around it carries no
        // attributes.
        EXPECT_TRUE(xml.startsWith(QStringLiteral("<nfeDadosMsg><distDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                                                  "versao=\"1.01\">")))
            << c.nome << qPrintable(xml);
        EXPECT_TRUE(xml.contains(QLatin1String(c.contem))) << c.nome << qPrintable(xml);
        EXPECT_FALSE(xml.contains(QLatin1String(c.naoContem))) << c.nome;
        EXPECT_TRUE(xml.contains(QStringLiteral("<CNPJ>11222333000181</CNPJ>")));
        EXPECT_TRUE(xml.endsWith(QStringLiteral("</distDFeInt></nfeDadosMsg>")));
    }
    // The other configuration: CT-e element names and an empty wrapper name, which makes
    // distDFeInt itself the root.
    TDistDFeInt ruim(QStringLiteral("1.01"), kAtributoNameSpaceNFe, {}, QStringLiteral("consChCTe"),
                     QStringLiteral("chCTe"), false);
    // Eleven digits select the CPF element, where the fourteen above selected CNPJ.
    ruim.CNPJCPF = QStringLiteral("12345678909");
    // The same digits as kChave, but ending in 0 where the check digit is 8, so only the check
    // digit can be the reason for the alert.
    ruim.chDFe = QStringLiteral("35240311222333000181550010000001231123456780");
    EXPECT_FALSE(ruim.GerarXML());
    EXPECT_TRUE(ruim.Gerador.ListaDeAlertas.join(u'\n').contains(QStringLiteral("Chave do DFe inválida")));
    // A refused key makes GerarXML return false and adds an alert, yet the text is still
    // generated. Callers therefore have to look at the result and not at whether ArquivoFormatoXML
    // is filled.
    EXPECT_TRUE(ruim.Gerador.ArquivoFormatoXML.startsWith(QStringLiteral("<distDFeInt ")));
    EXPECT_TRUE(ruim.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<CPF>12345678909</CPF><consChCTe><chCTe>")));
}

// Packs five documents into one answer and follows each through unpacking, choice of schema and
// reading. Each kind fills its own member of the item: resDFe for summaries and processed notes,
// resEvento for event summaries, procEvento for processed events.
TEST(DFeDistribuicao, TheThreeSummaryKindsAndTheProcessedDocumentReadIntoTheirFields)
{
    // The escaped ampersand in xNome checks that entities are decoded, and cSitNFe 3 gives the
    // situation directly, unlike the processed note below, where it comes from the protocol.
    const QString resNFe =
        QStringLiteral("<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><chNFe>%1</chNFe>"
                       "<CNPJ>11222333000181</CNPJ><xNome>FORNECEDOR &amp; FILHOS LTDA</xNome><IE>110042490114</IE>"
                       "<dhEmi>2024-03-01T08:30:00-03:00</dhEmi><tpNF>1</tpNF><vNF>1234.56</vNF>"
                       "<digVal>abc=</digVal><dhRecbto>2024-03-01T08:31:00-03:00</dhRecbto>"
                       "<nProt>135240000000017</nProt><cSitNFe>3</cSitNFe></resNFe>")
            .arg(kChave);
    // The author is identified by a CPF here, while the note's summary uses a CNPJ; both end up in
    // a field called CNPJCPF.
    const QString resEvento =
        QStringLiteral("<resEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><cOrgao>35</cOrgao>"
                       "<CPF>12345678909</CPF><chNFe>%1</chNFe><dhEvento>2024-03-02T09:00:00-03:00</dhEvento>"
                       "<tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento><xEvento>Cancelamento</xEvento>"
                       "<dhRecbto>2024-03-02T09:01:00-03:00</dhRecbto><nProt>135240000000018</nProt></resEvento>")
            .arg(kChave);
    // Holds two infEvento elements, the request's and the answer's, with different Ids and some
    // tags in common, so a reader that mixes them up fails. The replace() matches only the %1
    // followed by a quote, which is the one in the request's Id, and appends the sequence 01. It
    // must run before arg(), which would otherwise fill that place with the bare key.
    const QString procEvento =
        QStringLiteral("<procEventoNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><evento versao=\"1.00\">"
                       "<infEvento Id=\"ID210210%1\"><cOrgao>91</cOrgao><tpAmb>2</tpAmb><CNPJ>99888777000166</CNPJ>"
                       "<chNFe>%1</chNFe><dhEvento>2024-03-03T10:00:00-03:00</dhEvento><tpEvento>210210</tpEvento>"
                       "<nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\">"
                       "<descEvento>Ciencia da Operacao</descEvento></detEvento></infEvento></evento>"
                       "<retEvento versao=\"1.00\"><infEvento Id=\"ID891240000000001\"><tpAmb>2</tpAmb>"
                       "<verAplic>AN_1.5</verAplic><cOrgao>91</cOrgao><cStat>135</cStat><xMotivo>Evento registrado"
                       "</xMotivo><chNFe>%1</chNFe><tpEvento>210210</tpEvento><xEvento>Ciencia</xEvento>"
                       "<nSeqEvento>1</nSeqEvento><CNPJDest>99888777000166</CNPJDest>"
                       "<dhRegEvento>2024-03-03T10:00:05-03:00</dhRegEvento><nProt>891240000000001</nProt>"
                       "</infEvento></retEvento></procEventoNFe>")
            .replace(QStringLiteral("%1\""), kChave + QStringLiteral("01\""))
            .arg(kChave);
    // Only the protocol's cStat varies between calls, so a difference in the situation read can
    // come from nowhere else. The first arg() fills the key and the second the status. The
    // recipient has its own CNPJ and name to show that the issuer's are the ones taken.
    const auto procNFe = [&](int cStat) {
        return QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe "
                              "versao=\"4.00\" Id=\"NFe%1\"><ide><tpNF>0</tpNF><dhEmi>2024-03-01T08:30:00-03:00</dhEmi>"
                              "</ide><emit><CNPJ>11222333000181</CNPJ><xNome>FORNECEDOR</xNome><IE>110042490114</IE>"
                              "</emit><dest><CNPJ>99888777000166</CNPJ><xNome>NOS</xNome></dest><total><ICMSTot>"
                              "<vNF>99.90</vNF></ICMSTot></total></infNFe></NFe><protNFe versao=\"4.00\"><infProt>"
                              "<digVal>xyz=</digVal><dhRecbto>2024-03-01T08:31:00-03:00</dhRecbto>"
                              "<nProt>135240000000019</nProt><cStat>%2</cStat></infProt></protNFe></nfeProc>")
            .arg(kChave)
            .arg(cStat);
    };
    // The order here fixes the indexes used below: the item at index i has NSU i + 1.
    const TRetDistDFeInt r = Ler(Resposta(DocZip(1, "resNFe_v1.01.xsd", resNFe) +
                                          DocZip(2, "resEvento_v1.01.xsd", resEvento) +
                                          DocZip(3, "procEventoNFe_v1.00.xsd", procEvento) +
                                          DocZip(4, "procNFe_v4.00.xsd", procNFe(101)) +
                                          DocZip(5, "procNFe_v4.00.xsd", procNFe(100))));
    EXPECT_EQ(r.versao, QStringLiteral("1.01"));
    EXPECT_EQ(r.cStat, 138);
    EXPECT_EQ(r.xMotivo, QStringLiteral("Documento localizado"));
    EXPECT_EQ(r.dhResp, QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    EXPECT_EQ(r.ultNSU, QStringLiteral("000000000000005"));
    EXPECT_EQ(r.maxNSU, QStringLiteral("000000000000009"));
    // Checked before the count and printed on failure, so a document that was turned down shows
    // its reason.
    EXPECT_TRUE(r.Recusados.isEmpty()) << qPrintable(r.Recusados.join(u'\n'));
    // ASSERT stops the test here, because the lines below index the collection up to 4.
    ASSERT_EQ(r.docZip.Count(), 5);

    const TdocZipCollectionItem& resumo = r.docZip[0];
    EXPECT_EQ(resumo.NSU, QStringLiteral("000000000000001"));
    // The kind comes from the schema file name: the part before the underscore, with "sch" in
    // front, names the value, so resNFe_v1.01.xsd gives schresNFe.
    EXPECT_EQ(resumo.schema, schresNFe);
    EXPECT_FALSE(resumo.InfZip.isEmpty());
    // The packed summary had no XML declaration; the reader puts one in front of the unpacked
    // text.
    EXPECT_TRUE(resumo.XML.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><resNFe")));
    const TresDFe& n = resumo.resDFe;
    EXPECT_EQ(n.chDFe, kChave);
    EXPECT_EQ(n.CNPJCPF, QStringLiteral("11222333000181"));
    EXPECT_EQ(n.xNome, QStringLiteral("FORNECEDOR & FILHOS LTDA"));
    EXPECT_EQ(n.IE, QStringLiteral("110042490114"));
    EXPECT_EQ(n.dhEmi, QDateTime(QDate(2024, 3, 1), QTime(8, 30)));
    EXPECT_EQ(n.tpNF, tnSaida);
    // EXPECT_EQ compares doubles exactly, so the field has to convert to the very value that the
    // literal has.
    EXPECT_EQ(double(n.vNF), 1234.56);
    EXPECT_EQ(n.digVal, QStringLiteral("abc="));
    EXPECT_EQ(n.dhRecbto, QDateTime(QDate(2024, 3, 1), QTime(8, 31)));
    EXPECT_EQ(n.nProt, QStringLiteral("135240000000017"));
    EXPECT_EQ(n.cSitDFe, snf3);

    const TdocZipCollectionItem& ev = r.docZip[1];
    EXPECT_EQ(ev.schema, schresEvento);
    const TresEvento& e = ev.resEvento;
    EXPECT_EQ(e.cOrgao, 35);
    EXPECT_EQ(e.CNPJCPF, QStringLiteral("12345678909"));
    EXPECT_EQ(e.chDFe, kChave);
    EXPECT_EQ(e.dhEvento, QDateTime(QDate(2024, 3, 2), QTime(9, 0)));
    EXPECT_EQ(e.tpEvento, teCancelamento);
    EXPECT_EQ(e.nSeqEvento, 1);
    EXPECT_EQ(e.xEvento, QStringLiteral("Cancelamento"));
    EXPECT_EQ(e.nProt, QStringLiteral("135240000000018"));

    const TdocZipCollectionItem& pe = r.docZip[2];
    EXPECT_EQ(pe.schema, schprocEventoNFe);
    const TprocEvento& p = pe.procEvento;
    // The Id is "ID", the event code 210210, the 44-digit key and the sequence 01.
    EXPECT_EQ(p.Id, QStringLiteral("ID210210") + kChave + QStringLiteral("01"));
    EXPECT_EQ(p.cOrgao, 91);
    EXPECT_EQ(p.CNPJ, QStringLiteral("99888777000166"));
    EXPECT_EQ(p.chDFe, kChave);
    EXPECT_EQ(p.tpEvento, teManifDestCiencia);
    EXPECT_EQ(p.nSeqEvento, 1);
    EXPECT_EQ(p.verEvento, QStringLiteral("1.00"));
    // This version is the attribute of detEvento, while verEvento above is an element of
    // infEvento; both hold 1.00 here.
    EXPECT_EQ(p.detEvento.versao, QStringLiteral("1.00"));
    EXPECT_EQ(p.detEvento.descEvento, QStringLiteral("Ciencia da Operacao"));
    EXPECT_EQ(p.RetinfEvento.Id, QStringLiteral("ID891240000000001"));
    EXPECT_EQ(p.RetinfEvento.cStat, 135);
    EXPECT_EQ(p.RetinfEvento.xMotivo, QStringLiteral("Evento registrado"));
    EXPECT_EQ(p.RetinfEvento.tpEvento, teManifDestCiencia);
    EXPECT_EQ(p.RetinfEvento.CNPJDest, QStringLiteral("99888777000166"));
    // Five seconds after the event's own dhEvento, so the two times cannot be confused unnoticed.
    EXPECT_EQ(p.RetinfEvento.dhRegEvento, QDateTime(QDate(2024, 3, 3), QTime(10, 0, 5)));
    EXPECT_EQ(p.RetinfEvento.nProt, QStringLiteral("891240000000001"));

    // A processed note: its key from the Id, issuer, issue, total and protocol; 101 is cancelled, 100 authorised.
    const TresDFe& cancelada = r.docZip[3].resDFe;
    // The Id reads "NFe" followed by the key, and the prefix must be gone.
    EXPECT_EQ(cancelada.chDFe, kChave);
    EXPECT_EQ(cancelada.CNPJCPF, QStringLiteral("11222333000181"));
    EXPECT_EQ(cancelada.xNome, QStringLiteral("FORNECEDOR"));
    EXPECT_EQ(cancelada.tpNF, tnEntrada);
    EXPECT_EQ(double(cancelada.vNF), 99.9);
    EXPECT_EQ(cancelada.nProt, QStringLiteral("135240000000019"));
    EXPECT_EQ(cancelada.cSitDFe, snf3);
    EXPECT_EQ(r.docZip[4].resDFe.cSitDFe, snf1);
}

TEST(DFeDistribuicao, TransportDocumentsAndRefusedDocuments)
{
    // The CT-e family: a processed CT-e without vNF takes vPrest/vTPrest; an event with two export items.
    const QString cteProc = QStringLiteral(
        "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe><infCte versao=\"4.00\" "
        "Id=\"CTe35240311222333000181570010000000011000000010\"><ide><dhEmi>2024-03-01T08:00:00-03:00</dhEmi></ide>"
        "<emit><CNPJ>11222333000181</CNPJ><xNome>TRANSPORTADORA</xNome></emit><vPrest><vTPrest>321.00</vTPrest>"
        "</vPrest></infCte></CTe></cteProc>");
    // This event has neither a tpEvento nor an answer part, and the second item lacks dhEmbarque,
    // so the reader has to get through with those missing.
    const QString eventoCTe = QStringLiteral(
        "<procEventoCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><eventoCTe><infEvento "
        "Id=\"ID11019035240311222333000181570010000000011000000010001\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb>"
        "<CNPJ>11222333000181</CNPJ><chCTe>35240311222333000181570010000000011000000010</chCTe>"
        "<nSeqEvento>1</nSeqEvento><detEvento versao=\"4.00\"><evCTeAverbacao><descEvento>Averbacao</descEvento>"
        "<itensAverbados><dhEmbarque>2024-03-01T10:00:00-03:00</dhEmbarque><nDue>24BR0001</nDue><nItem>1</nItem>"
        "<qItem>5</qItem></itensAverbados><itensAverbados><nDue>24BR0002</nDue><nItem>2</nItem><qItem>7</qItem>"
        "</itensAverbados></evCTeAverbacao></detEvento></infEvento></eventoCTe></procEventoCTe>");
    // The envelope still has the NF-e namespace; it is the kind passed to Ler, together with the
    // schema names, that makes these CT-e documents.
    const TRetDistDFeInt cte = Ler(Resposta(DocZip(1, "procCTe_v4.00.xsd", cteProc) +
                                            DocZip(2, "procEventoCTe_v4.00.xsd", eventoCTe)),
                                   "CTe");
    ASSERT_EQ(cte.docZip.Count(), 2);
    EXPECT_EQ(cte.docZip[0].schema, schprocCTe);
    EXPECT_EQ(cte.docZip[0].resDFe.chDFe, QStringLiteral("35240311222333000181570010000000011000000010"));
    EXPECT_EQ(double(cte.docZip[0].resDFe.vNF), 321.0);
    const TprocEvento& p = cte.docZip[1].procEvento;
    // The key stands in chCTe here and in chNFe for the other family, but lands in the same chDFe.
    EXPECT_EQ(p.chDFe, QStringLiteral("35240311222333000181570010000000011000000010"));
    ASSERT_EQ(p.detEvento.itensAverbados.Count(), 2);
    EXPECT_EQ(p.detEvento.itensAverbados[0].nDue, QStringLiteral("24BR0001"));
    EXPECT_EQ(p.detEvento.itensAverbados[1].qItem, 7);

    // An answer without documents; one that is no answer; a document of an unknown schema, one that does not
    // unpack and one of no kind the reader knows, beside one that reads.
    const TRetDistDFeInt vazia = Ler(Resposta({}));
    EXPECT_EQ(vazia.cStat, 138);
    EXPECT_TRUE(vazia.docZip.IsEmpty());
    // Built by hand because Ler expects LerXml to succeed, and here the foreign root element must
    // make it return false.
    TRetDistDFeInt outra{QStringLiteral("NFe")};
    outra.Leitor.Arquivo = QStringLiteral("<retConsSitNFe/>");
    EXPECT_FALSE(outra.LerXml());
    // A summary with nothing but its key is enough to be read.
    const QString bom = QStringLiteral("<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><chNFe>%1</chNFe></resNFe>")
                            .arg(kChave);
    const TRetDistDFeInt mista = Ler(Resposta(
        DocZip(1, "resXYZ_v1.00.xsd", bom) +
        QStringLiteral("<docZip NSU=\"000000000000002\" schema=\"resNFe_v1.01.xsd\">bm8gZ3ppcA==</docZip>") +
        DocZip(3, "resNFe_v1.01.xsd", QStringLiteral("<outro>x</outro>")) + DocZip(4, "resNFe_v1.01.xsd", bom)));
    // A refused document keeps its place: all four items exist although two were refused, so
    // indexes still follow the order of the answer.
    ASSERT_EQ(mista.docZip.Count(), 4);
    ASSERT_EQ(mista.Recusados.size(), 2) << qPrintable(mista.Recusados.join(u'\n'));
    // Each refusal starts with the NSU of its document, a colon and a space, then the reason. The
    // name in this one shows how the schema value was put together from resXYZ_v1.00.xsd.
    EXPECT_TRUE(mista.Recusados[0].startsWith(QStringLiteral("000000000000001: \"schresXYZ\" não é um valor TSchemaDFe válido.")))
        << qPrintable(mista.Recusados[0]);
    EXPECT_TRUE(mista.Recusados[1].startsWith(QStringLiteral("000000000000002: "))) << qPrintable(mista.Recusados[1]);
    // The third document unpacks and has a known schema, but its root is of no known kind. It is
    // not listed in Recusados; the empty XML is the only sign that it was not read.
    EXPECT_TRUE(mista.docZip[2].XML.isEmpty());
    // The last document reads in full, so the failures before it did not end the loop.
    EXPECT_EQ(mista.docZip[3].resDFe.chDFe, kChave);
}

} // namespace
