// The common service messages (written ones validate against the layout) and the processed NF-e.
#include "NFeTeste.h"

#include "dfe/DFeFusoHorario.h"
#include "dfe/DFeMensagens.h"
#include "nfe/model/ProcNFe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavoren;
using namespace tavoren::nfe;
using namespace tavoren::nfe::teste;

namespace {

// Builds one protocol as the authority would return it. The number fills both nProt and, after
// "ID", the Id attribute, so a test can check either from one argument. No namespace is declared
// here: inside an answer the element inherits the one of its root.
QString ProtNFe(const QString& chave, const QString& numero)
{
    return QStringLiteral("<protNFe versao=\"4.00\"><infProt Id=\"ID%2\"><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"
                          "<chNFe>%1</chNFe><dhRecbto>2024-03-05T10:21:00-03:00</dhRecbto><nProt>%2</nProt>"
                          "<digVal>q1m0b8bKkq1m0b8bKkq1m0b8bKk=</digVal><cStat>100</cStat>"
                          "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>")
        .arg(chave, numero);
}

// Wraps ready-made protocols in a receipt answer. They are joined on after arg() has run, so the
// placeholder substitution never touches their text. The xMotivo text stays the same for every
// cStat, so only the code tells a finished batch (104) from a pending one (105).
QString RetConsReci(int cStat, const QStringList& protocolos)
{
    return QStringLiteral("<retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                          "<verAplic>SP_NFE_PL009_V4</verAplic><nRec>351000000012345</nRec><cStat>%1</cStat>"
                          "<xMotivo>Lote processado</xMotivo><cUF>35</cUF><dhRecbto>2024-03-05T10:21:00-03:00</dhRecbto>")
               .arg(cStat)
           + protocolos.join(QString()) + QStringLiteral("</retConsReciNFe>");
}

// Saves the text as UTF-8 and returns its path. The QFile closes, and so flushes, when the
// function returns, before the caller hands the path to a reader. A file that can't be opened is
// not reported here; the path comes back all the same and the test fails later, on reading.
QString Gravar(const QTemporaryDir& pasta, const QString& nome, const QString& texto)
{
    const QString arquivo = pasta.filePath(nome);
    QFile f(arquivo);
    if (f.open(QIODevice::WriteOnly))
        f.write(texto.toUtf8());
    return arquivo;
}

} // namespace

TEST(DFeMensagens, StatusReceiptAndRegistryMessages)
{
    TConsStatServ status(QStringLiteral("4.00"), true, QString(), kAtributoNameSpaceNFe);
    status.tpAmb = taHomologacao;
    status.cUF = 35;
    const QString xml = status.GerarXML();
    // The whole text is compared, so element order, the namespace and the absence of an XML
    // declaration are all fixed by this expectation.
    EXPECT_EQ(xml, QStringLiteral("<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                                  "<cUF>35</cUF><xServ>STATUS</xServ></consStatServ>"));
    EXPECT_EQ(ErrosSchema(xml, QStringLiteral("consStatServ_v4.00.xsd")), QString());

    TConsReciDFe recibo(QStringLiteral("4.00"), QStringLiteral("NFe"), kAtributoNameSpaceNFe);
    recibo.nRec = QStringLiteral("351000000012345");
    EXPECT_TRUE(recibo.GerarXML()) << qPrintable(recibo.Gerador.ListaDeAlertas.join(u'\n'));
    EXPECT_EQ(ErrosSchema(recibo.Gerador.ArquivoFormatoXML, QStringLiteral("consReciNFe_v4.00.xsd")), QString());
    // The same receipt number without its last digit: 14 digits instead of 15. The generator that
    // has just succeeded must now return false and list the alert.
    recibo.nRec = QStringLiteral("35100000001234");
    EXPECT_FALSE(recibo.GerarXML());
    EXPECT_TRUE(recibo.Gerador.ListaDeAlertas.join(u'\n').contains(QStringLiteral("BP04")));

    TConsCad cad;
    cad.Versao = QStringLiteral("2.00");
    cad.UF = QStringLiteral("SP");
    cad.IE = QStringLiteral("110042490114");
    // The CNPJ is filled in along with the IE on purpose: the query identifies the taxpayer by one
    // of them, and the IE wins.
    cad.CNPJ = QStringLiteral("11222333000181");
    const QString consulta = cad.GerarXML();
    EXPECT_TRUE(consulta.contains(QStringLiteral("<IE>110042490114</IE>")));
    EXPECT_FALSE(consulta.contains(QStringLiteral("<CNPJ>")));
    EXPECT_EQ(ErrosSchema(consulta, QStringLiteral("consCad_v2.00.xsd")), QString());
}

TEST(DFeMensagens, AnswersRead)
{
    TRetConsStatServ status;
    // Nothing has been given to read yet, which is a plain false and not an exception.
    EXPECT_FALSE(status.LerXml());
    status.XmlRetorno = QStringLiteral(
        "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
        "<verAplic>SP_NFE_PL009_V4</verAplic><cStat>107</cStat><xMotivo>Servi&#231;o em Opera&#231;&#227;o</xMotivo>"
        "<cUF>35</cUF><dhRecbto>2024-03-05T10:21:00-03:00</dhRecbto><tMed>1</tMed></retConsStatServ>");
    ASSERT_TRUE(status.LerXml());
    EXPECT_EQ(status.cStat, 107);
    EXPECT_EQ(status.xMotivo, QStringLiteral("Serviço em Operação"));
    // The time is expected as written, 10:21, with the -03:00 not applied. On a machine set to
    // UTC, a reader that converted it would give 13:21 and fail here.
    EXPECT_EQ(status.dhRecbto, QDateTime(QDate(2024, 3, 5), QTime(10, 21)));
    EXPECT_EQ(status.tMed, 1);
    // cStat is never closed, so the text is not well-formed XML. The object still holds the values
    // of the good answer, and the return value is what tells the two apart.
    status.XmlRetorno = QStringLiteral("<retConsStatServ><cStat>107</retConsStatServ>");
    EXPECT_FALSE(status.LerXml());

    const QString chave1 = ChaveTeste(55, 1), chave2 = ChaveTeste(55, 2), chave3 = ChaveTeste(55, 3);
    TRetConsReciDFe recibo(QStringLiteral("NFe"));
    recibo.Leitor.Arquivo = RetConsReci(104, {ProtNFe(chave1, QStringLiteral("135240000000001")),
                                              ProtNFe(chave2, QStringLiteral("135240000000002")),
                                              ProtNFe(chave3, QStringLiteral("135240000000003"))});
    ASSERT_TRUE(recibo.LerXml());
    ASSERT_EQ(recibo.ProtDFe.Count(), 3);
    // The middle entry shows that the order of the answer is kept and that each protocol's fields
    // come from its own element, not from the first or last one.
    EXPECT_EQ(recibo.ProtDFe[1].chDFe, chave2);
    EXPECT_EQ(recibo.ProtDFe[1].nProt, QStringLiteral("135240000000002"));
    EXPECT_EQ(recibo.ProtDFe[1].Id, QStringLiteral("ID135240000000002"));
    // Besides the parsed fields, the protocol's own XML is kept, starting at its opening tag.
    EXPECT_TRUE(recibo.ProtDFe[1].XMLprotDFe.startsWith(QStringLiteral("<protNFe versao=\"4.00\"><infProt")));
    EXPECT_EQ(recibo.nRec, QStringLiteral("351000000012345"));
    // A batch still in processing carries no protocols, whatever the answer holds.
    recibo.Leitor.Arquivo = RetConsReci(105, {ProtNFe(chave1, QStringLiteral("135240000000001"))});
    ASSERT_TRUE(recibo.LerXml());
    // The same object held three protocols from the previous answer, so this also shows that
    // reading drops the old list.
    EXPECT_EQ(recibo.ProtDFe.Count(), 0);
    // Well-formed, but with a root that is not a receipt answer: refused rather than read as an
    // empty one.
    recibo.Leitor.Arquivo = QStringLiteral("<outra/>");
    EXPECT_FALSE(recibo.LerXml());

    TRetConsCad cad;
    cad.XmlRetorno = QStringLiteral(
        "<retConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><infCons><verAplic>SP</verAplic>"
        "<cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrência</xMotivo><UF>SP</UF><CNPJ>181</CNPJ>"
        "<dhCons>2024-03-05T10:21:00-03:00</dhCons><cUF>35</cUF><infCad><IE>110042490114</IE><CNPJ>11222333000181</CNPJ>"
        "<UF>SP</UF><cSit>1</cSit><indCredNFe>1</indCredNFe><indCredCTe>4</indCredCTe><xNome>ORVANE LTDA</xNome>"
        "<dIniAtiv>2001-02-03</dIniAtiv><ender><xLgr>RUA DAS FLORES</xLgr><nro>100</nro><cMun>3550308</cMun>"
        "<xMun>SAO PAULO</xMun><CEP>1001000</CEP></ender></infCad></infCons></retConsCad>");
    ASSERT_TRUE(cad.LerXml());
    // The answer carries 181, as if its leading zeros had been lost, and the reader pads it to 14
    // digits. It must also be the query's own CNPJ, not the 11222333000181 of the infCad entry
    // further down.
    EXPECT_EQ(cad.CNPJ, QStringLiteral("00000000000181"));
    // An absent CPF stays empty; padding it like the CNPJ would turn it into a row of zeros.
    EXPECT_EQ(cad.CPF, QString());
    EXPECT_EQ(cad.cStat, 111);
    ASSERT_EQ(cad.InfCad.Count(), 1);
    EXPECT_EQ(cad.InfCad[0].xNome, QStringLiteral("ORVANE LTDA"));
    EXPECT_EQ(cad.InfCad[0].dIniAtiv, QDate(2001, 2, 3));
    EXPECT_EQ(cad.InfCad[0].cMun, 3550308);
    // The CEP is held as a number, so a leading zero can't be kept: 01001000 and 1001000 are the
    // same value.
    EXPECT_EQ(cad.InfCad[0].CEP, 1001000);
}

// The signature covers the document's content, so joining it with its protocol must not rewrite
// it. The test checks the result against the schema, then the signature, then the text itself.
TEST(ProcNFe, ProcessedDocumentKeepsTheSignedBytes)
{
    TNFe nfe = NFeCompleta(55);
    const QString assinado = NFeAssinada(nfe);
    ASSERT_FALSE(assinado.isEmpty());
    // The Id is "NFe" followed by the access key; dropping three characters leaves the key that
    // the protocol must name.
    const QString chave = nfe.infNFe.Id.mid(3);
    QString erro;

    TProcNFe p;
    p.Versao = QStringLiteral("4.00");
    p.XMLNFe = assinado;
    p.XMLProt = ProtNFe(chave, QStringLiteral("135240000000123"));
    ASSERT_TRUE(p.GerarXML()) << qPrintable(p.Gerador.ListaDeAlertas.join(u'\n'));
    const QString proc = p.Gerador.ArquivoFormatoXML;
    EXPECT_EQ(ErrosSchema(proc, QStringLiteral("procNFe_v4.00.xsd")), QString());
    EXPECT_TRUE(AssinaturaTeste::Instancia().Verificar(proc, erro)) << qPrintable(erro);
    // Stricter than the signature check, which works on canonical XML and would accept, for
    // instance, attributes in another order.
    EXPECT_TRUE(proc.contains(assinado));

    // One of the two texts alone is an alert, not a success.
    TProcNFe so;
    so.Versao = QStringLiteral("4.00");
    so.XMLNFe = assinado;
    EXPECT_FALSE(so.GerarXML());
    EXPECT_TRUE(so.Gerador.ArquivoFormatoXML.isEmpty());
    EXPECT_TRUE(so.Gerador.ListaDeAlertas.join(u'\n').contains(QStringLiteral("Numero do protocolo")));
    // Now the opposite half: a protocol without its document. The object is reused, so the
    // document text has to be cleared first.
    so.XMLNFe.clear();
    so.XMLProt = ProtNFe(chave, QStringLiteral("135240000000123"));
    EXPECT_FALSE(so.GerarXML());
}

// Takes the protocol from each source in turn: a receipt answer, a consultation answer, and the
// object's own fields. All three use the same signed document on disk, and the last part names
// files that don't exist.
TEST(ProcNFe, ProtocolFromAnswerFilesOrFields)
{
    QTemporaryDir pasta;
    TNFe nfe = NFeCompleta(55);
    const QString assinado = NFeAssinada(nfe);
    ASSERT_FALSE(assinado.isEmpty());
    const QString chave = nfe.infNFe.Id.mid(3);
    const QString arquivoNFe = Gravar(pasta, QStringLiteral("nfe.xml"), assinado);

    // The receipt's protocol of this document, among others.
    TProcNFe recibo;
    recibo.Versao = QStringLiteral("4.00");
    recibo.ArquivoNFe = arquivoNFe;
    recibo.nProt = QStringLiteral("999"); // a number filled in beforehand takes no other document's protocol
    // The matching protocol sits between two of other documents, so taking the first or the last
    // one would fail. The choice has to go by access key, and the 999 set above is replaced by the
    // number found.
    recibo.ArquivoRetConsReci = Gravar(pasta, QStringLiteral("recibo.xml"),
                                       RetConsReci(104, {ProtNFe(ChaveTeste(55, 9), QStringLiteral("135240000000009")),
                                                         ProtNFe(chave, QStringLiteral("135240000000002")),
                                                         ProtNFe(ChaveTeste(55, 8), QStringLiteral("135240000000008"))}));
    ASSERT_TRUE(recibo.GerarXML()) << qPrintable(recibo.Gerador.ListaDeAlertas.join(u'\n'));
    EXPECT_EQ(recibo.nProt, QStringLiteral("135240000000002"));
    EXPECT_TRUE(recibo.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<nProt>135240000000002</nProt>")));
    EXPECT_EQ(ErrosSchema(recibo.Gerador.ArquivoFormatoXML, QStringLiteral("procNFe_v4.00.xsd")), QString());

    // A cancelled document's consultation: the number of the cancellation.
    TProcNFe consulta;
    consulta.Versao = QStringLiteral("4.00");
    consulta.ArquivoNFe = arquivoNFe;
    // The answer holds two numbers, 135240000000123 in protNFe and 135240000000456 in infCanc, and
    // the second must win. Its infProt has no Id, so the one expected below has to be built from
    // the chosen number.
    consulta.ArquivoRetConsSit = Gravar(
        pasta, QStringLiteral("sit.xml"),
        QStringLiteral("<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                       "<verAplic>SP_NFE_PL009_V4</verAplic><cStat>101</cStat><xMotivo>Cancelamento de NF-e homologado</xMotivo>"
                       "<cUF>35</cUF><dhRecbto>2024-03-06T08:00:00-03:00</dhRecbto><chNFe>") +
            chave +
            QStringLiteral("</chNFe><protNFe versao=\"4.00\"><infProt><nProt>135240000000123</nProt></infProt></protNFe>"
                           "<infCanc><nProt>135240000000456</nProt></infCanc></retConsSitNFe>"));
    ASSERT_TRUE(consulta.GerarXML()) << qPrintable(consulta.Gerador.ListaDeAlertas.join(u'\n'));
    EXPECT_EQ(consulta.nProt, QStringLiteral("135240000000456"));
    EXPECT_TRUE(consulta.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<infProt Id=\"ID135240000000456\">")));

    // Composed from the fields: the receipt time with the state's offset from 3.10 on, none before; an Id
    // already prefixed stays as it is.
    TimeZoneConfGlobal().ModoDeteccao = tzManual;
    // A fixed offset keeps the expected text the same whatever zone the machine is in.
    TimeZoneConfGlobal().setTimeZoneStr(QStringLiteral("-03:00"));
    // The "<" closing the 2.00 text is part of the check: the next tag must follow the seconds
    // directly, so an offset written there would fail.
    for (const auto& [versao, dh] : {std::pair{"4.00", "2024-03-05T10:21:00-03:00"}, std::pair{"2.00", "2024-03-05T10:21:00<"}}) {
        TProcNFe campos;
        campos.Versao = QString::fromLatin1(versao);
        campos.ArquivoNFe = arquivoNFe;
        campos.nProt = QStringLiteral("ID135240000000777");
        campos.verAplic = QStringLiteral("SP_NFE_PL009_V4");
        campos.dhRecbto = QDateTime(QDate(2024, 3, 5), QTime(10, 21));
        campos.cStat = 100;
        ASSERT_TRUE(campos.GerarXML()) << qPrintable(campos.Gerador.ListaDeAlertas.join(u'\n'));
        EXPECT_TRUE(campos.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<dhRecbto>") + QString::fromLatin1(dh)));
        EXPECT_TRUE(campos.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<infProt Id=\"ID135240000000777\">")));
    }
    // The configuration is shared by the whole process; without this line the fixed offset would
    // carry over to tests that run later.
    TimeZoneConfGlobal().ModoDeteccao = tzSistema;

    // Missing files are alerts.
    TProcNFe faltando;
    faltando.ArquivoNFe = pasta.filePath(QStringLiteral("nao.xml"));
    faltando.ArquivoRetConsReci = pasta.filePath(QStringLiteral("nao-recibo.xml"));
    // Both alerts are expected from a single call, so the first missing file must not stop the
    // check of the second.
    EXPECT_FALSE(faltando.GerarXML());
    const QString alertas = faltando.Gerador.ListaDeAlertas.join(u'\n');
    EXPECT_TRUE(alertas.contains(QStringLiteral("XR04"))) << qPrintable(alertas);
    EXPECT_TRUE(alertas.contains(QStringLiteral("XR06"))) << qPrintable(alertas);
}
