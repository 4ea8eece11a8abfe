// The project's signer: its signatures verify with xmlsec1 and with its own check, tampering fails both, the
// signature goes into the text given, the certificate is read and described, and schemas are checked.
#include "NFeTeste.h"

#include "dfe/DFeException.h"
#include "tests/support/ServidorHTTPTeste.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavoren;
using namespace tavoren::nfe;
using namespace tavoren::nfe::teste;

namespace {

const QString kChave = QStringLiteral("35240311222333000181550010000043211202403059");

// A disablement request of layout 4.00, unsigned.
QString Inutilizacao()
{
    return QStringLiteral("<inutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                          "<infInut Id=\"ID35241122233300018155001000000100000000110\"><tpAmb>2</tpAmb>"
                          "<xServ>INUTILIZAR</xServ><cUF>35</cUF><ano>24</ano><CNPJ>11222333000181</CNPJ><mod>55</mod>"
                          "<serie>1</serie><nNFIni>100</nNFIni><nNFFin>110</nNFFin>"
                          "<xJust>Numeracao pulada por falha no sistema emissor</xJust></infInut></inutNFe>");
}

// A correction letter inside its sending batch: the event inherits the layout's namespace from the batch, whose
// root also declares a prefix, so both reach the signed element and SignedInfo only by inheritance.
QString CartaCorrecao()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" versao=\"1.00\">"
                          "<idLote>1</idLote><evento versao=\"1.00\"><infEvento Id=\"ID110110")
           + kChave
           + QStringLiteral("01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chNFe>") + kChave
           + QStringLiteral("</chNFe><dhEvento>2024-03-06T09:15:00-03:00</dhEvento><tpEvento>110110</tpEvento>"
                            "<nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\">"
                            "<descEvento>Carta de Correcao</descEvento><xCorrecao>Endereco do destinatario: "
                            "Rua das Acacias, 15 &amp; fundos</xCorrecao><xCondUso>A Carta de Correcao e disciplinada "
                            "pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de 1970 e pode ser "
                            "utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o "
                            "erro nao esteja relacionado com: I - as variaveis que determinam o valor do imposto tais "
                            "como: base de calculo, aliquota, diferenca de preco, quantidade, valor da operacao ou da "
                            "prestacao; II - a correcao de dados cadastrais que implique mudanca do remetente ou do "
                            "destinatario; III - a data de emissao ou de saida.</xCondUso></detEvento></infEvento>"
                            "</evento></envEvento>");
}

QString DocumentoNFe(int modelo)
{
    TNFe nfe = NFeCompleta(modelo);
    TNFeW w(nfe);
    w.Opcoes.GerarTagAssinatura = taSempre;
    EXPECT_TRUE(w.GerarXml()) << qPrintable(w.Gerador.ListaDeAlertas.join(u'\n'));
    return w.Gerador.ArquivoFormatoXML;
}

struct Documento {
    const char* nome;
    QString xml;
    QString docElement;
    QString infElement;
    QString schema;
};

std::vector<Documento> Documentos()
{
    return {
        {"NF-e", DocumentoNFe(55), QStringLiteral("NFe"), QStringLiteral("infNFe"), QStringLiteral("nfe_v4.00.xsd")},
        {"NFC-e", DocumentoNFe(65), QStringLiteral("NFe"), QStringLiteral("infNFe"), QStringLiteral("nfe_v4.00.xsd")},
        {"inutNFe", Inutilizacao(), QStringLiteral("inutNFe"), QStringLiteral("infInut"),
         QStringLiteral("inutNFe_v4.00.xsd")},
        {"evento", CartaCorrecao(), QStringLiteral("evento"), QStringLiteral("infEvento"),
         QStringLiteral("envCCe_v1.00.xsd")},
        // What canonical XML makes of inherited xml: attributes, prefixes used inside the signed element but
        // declared above it, an undeclared default namespace and a CDATA section (no layout: no schema).
        {"namespaces", QStringLiteral("<lote xmlns=\"urn:a\" xmlns:p=\"urn:p\" xml:lang=\"pt-BR\"><doc><inf Id=\"X1\" "
                                      "b=\"2\" a=\"1\"><p:x>1</p:x><y xmlns=\"\"><z>&#233;</z></y>"
                                      "<w><![CDATA[<&>]]></w><v/></inf></doc></lote>"),
         QStringLiteral("doc"), QStringLiteral("inf"), QString()},
        // The signed element declares a prefix of its own: the Signature beside it, in the parent, does not
        // inherit it.
        {"own declarations", QStringLiteral("<doc><inf xmlns:q=\"urn:q\" Id=\"P1\"><q:a>1</q:a></inf></doc>"),
         QStringLiteral("doc"), QStringLiteral("inf"), QString()},
        // An attribute value and a text longer than the blocks the canonical form is written in.
        {"long pieces", QStringLiteral("<doc><inf Id=\"L1\" a=\"%1\"><t>%2&amp;%3</t></inf></doc>")
                            .arg(QString(20000, u'x'), QString(9000, u'y'), QString(12000, u'z')),
         QStringLiteral("doc"), QStringLiteral("inf"), QString()},
    };
}

// The text with its Signature element taken out.
QString SemAssinatura(const QString& xml)
{
    static const QRegularExpression re(QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">.*</Signature>"),
                                       QRegularExpression::DotMatchesEverythingOption |
                                           QRegularExpression::InvertedGreedinessOption);
    return QString(xml).remove(re);
}

} // namespace

TEST(DFeSSL, SignedDocumentsVerifyWithXmlsecAndValidate)
{
    AssinaturaTeste& a = AssinaturaTeste::Instancia();
    for (const Documento& d : Documentos()) {
        SCOPED_TRACE(d.nome);
        QString erro;
        const QString assinado = a.Assinar(d.xml, erro, d.docElement, d.infElement);
        ASSERT_FALSE(assinado.isEmpty()) << qPrintable(erro);
        EXPECT_TRUE(a.Verificar(assinado, erro, d.infElement)) << qPrintable(erro);
        EXPECT_TRUE(a.SSL().VerificarAssinatura(assinado, erro, d.infElement)) << qPrintable(erro);
        if (!d.schema.isEmpty()) {
            EXPECT_EQ(ErrosSchema(assinado, d.schema), QString());
        }
        // Nothing but the signature was added: the rest of the text is the bytes given.
        EXPECT_EQ(SemAssinatura(assinado), SemAssinatura(d.xml));
        EXPECT_EQ(assinado.count(QStringLiteral("<Signature ")), 1);
    }
}

TEST(DFeSSL, TamperingFailsBothVerifiers)
{
    AssinaturaTeste& a = AssinaturaTeste::Instancia();
    QString erro;
    const QString assinado = a.Assinar(DocumentoNFe(55), erro);
    ASSERT_FALSE(assinado.isEmpty()) << qPrintable(erro);
    const QString digest = QRegularExpression(QStringLiteral("<DigestValue>([^<]+)</DigestValue>")).match(assinado).captured(1);
    const QString certificado =
        QRegularExpression(QStringLiteral("<X509Certificate>([^<]+)</X509Certificate>")).match(assinado).captured(1);
    const QString valor =
        QRegularExpression(QStringLiteral("<SignatureValue>([^<]+)</SignatureValue>")).match(assinado).captured(1);
    const QString id = QRegularExpression(QStringLiteral("Id=\"(NFe\\d{44})\"")).match(assinado).captured(1);
    ASSERT_FALSE(digest.isEmpty());
    ASSERT_FALSE(valor.isEmpty());
    ASSERT_FALSE(id.isEmpty());
    QString outroValor = valor;
    outroValor[10] = outroValor[10] == u'A' ? u'B' : u'A';

    // Another company's certificate from the same authority: trusted, but not the key that signed.
    const test::AutoridadeTeste::Empresa outra =
        a.Autoridade().CertificadoEmpresa(QStringLiteral("11444777000161"), QStringLiteral("x"));
    QString outroCertificado = QString::fromLatin1(outra.certificadoPem);
    outroCertificado.remove(QRegularExpression(QStringLiteral("-----[A-Z ]+-----|\\s")));

    const struct {
        const char* nome;
        QString de, para;
        QString de2 = {}, para2 = {}; // a second change made with the first
    } alteracoes[] = {
        {"value", QStringLiteral("<vNF>21.00</vNF>"), QStringLiteral("<vNF>12.00</vNF>")},
        {"digest", digest, QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAA=")},
        {"signature value", valor, outroValor},
        {"certificate", certificado, outroCertificado},
        {"reference URI", QStringLiteral("URI=\"#") + id, QStringLiteral("URI=\"#X") + id},
        // The signed Id moved to another element, which the Reference URI then names.
        {"reference moved", QStringLiteral("Id=\"") + id, QStringLiteral("Id=\"X") + id, QStringLiteral("<ide>"),
         QStringLiteral("<ide Id=\"") + id + QStringLiteral("\">")},
    };
    for (const auto& alt : alteracoes) {
        SCOPED_TRACE(alt.nome);
        QString alterado = assinado;
        alterado.replace(alt.de, alt.para);
        if (!alt.de2.isEmpty())
            alterado.replace(alt.de2, alt.para2);
        ASSERT_NE(alterado, assinado);
        EXPECT_FALSE(a.Verificar(alterado, erro));
        EXPECT_FALSE(a.SSL().VerificarAssinatura(alterado, erro, QStringLiteral("infNFe")));
        EXPECT_FALSE(erro.isEmpty());
        EXPECT_FALSE(a.SSL().VerificarAssinatura(alterado, erro));
    }

    // Base64 broken into lines, as other programs write it (outside SignedInfo, so nothing signed changes).
    const auto emLinhas = [](QString b64) {
        for (qsizetype i = b64.size() - 64; i > 0; i -= 64)
            b64.insert(i, QStringLiteral("&#13;\n "));
        return QStringLiteral("\n") + b64 + QStringLiteral("\t");
    };
    QString quebrado = assinado;
    quebrado.replace(valor, emLinhas(valor)).replace(certificado, emLinhas(certificado));
    ASSERT_NE(quebrado, assinado);
    EXPECT_TRUE(a.SSL().VerificarAssinatura(quebrado, erro, QStringLiteral("infNFe"))) << qPrintable(erro);

    // A second element carrying the signed Id (a wrapped copy) is refused by the own check.
    QString duplicado = assinado;
    duplicado.replace(QStringLiteral("</NFe>"), QStringLiteral("<copia Id=\"") + id + QStringLiteral("\"/></NFe>"));
    EXPECT_FALSE(a.SSL().VerificarAssinatura(duplicado, erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("Mais de um elemento"))) << qPrintable(erro);
}

TEST(DFeSSL, SignsWhereTheTextSaysAndTheHookMayTakeOver)
{
    AssinaturaTeste& a = AssinaturaTeste::Instancia();
    dfe::TDFeSSL& ssl = a.SSL();
    QString erro;
    // No template: the signature becomes the last child of the document element; an earlier signature is
    // replaced, not repeated; an element to sign that is not there is an error.
    const QString inut = ssl.Assinar(Inutilizacao(), QStringLiteral("inutNFe"), QStringLiteral("infInut"));
    EXPECT_TRUE(inut.endsWith(QStringLiteral("</Signature></inutNFe>")));
    const QString denovo = ssl.Assinar(inut, QStringLiteral("inutNFe"), QStringLiteral("infInut"));
    EXPECT_EQ(denovo.count(QStringLiteral("<Signature ")), 1);
    EXPECT_TRUE(ssl.VerificarAssinatura(denovo, erro, QStringLiteral("infInut"))) << qPrintable(erro);
    EXPECT_THROW(ssl.Assinar(Inutilizacao(), QStringLiteral("inutNFe"), QStringLiteral("infNFe")), dfe::EVUVuDFeException);
    EXPECT_THROW(ssl.Assinar(QStringLiteral("<inutNFe><infInut"), QStringLiteral("inutNFe"), QStringLiteral("infInut")),
                 dfe::EVUVuDFeException);

    // Two events in one batch: each call signs the next unsigned one.
    QString lote = CartaCorrecao();
    lote.replace(QStringLiteral("</evento></envEvento>"),
                 QStringLiteral("</evento>") + CartaCorrecao().section(QStringLiteral("<idLote>1</idLote>"), 1)
                                                   .replace(QStringLiteral("01\"><cOrgao>"), QStringLiteral("02\"><cOrgao>")));
    lote = ssl.Assinar(ssl.Assinar(lote, QStringLiteral("evento"), QStringLiteral("infEvento")), QStringLiteral("evento"),
                       QStringLiteral("infEvento"));
    EXPECT_EQ(lote.count(QStringLiteral("<Signature ")), 2);
    EXPECT_TRUE(ssl.VerificarAssinatura(lote, erro)) << qPrintable(erro);

    ssl.OnAntesDeAssinar = [](QString& xml, const QString&, const QString& inf, const QString&, const QString&,
                              const QString&) {
        if (inf == QLatin1String("infInut"))
            xml = QStringLiteral("<assinado-fora/>");
    };
    EXPECT_EQ(ssl.Assinar(Inutilizacao(), QStringLiteral("inutNFe"), QStringLiteral("infInut")),
              QStringLiteral("<assinado-fora/>"));
    ssl.OnAntesDeAssinar = nullptr;
}

TEST(DFeSSL, CertificateReadDescribedAndRefused)
{
    AssinaturaTeste& a = AssinaturaTeste::Instancia();
    dfe::TDFeSSL& ssl = a.SSL();
    EXPECT_EQ(ssl.CertCNPJ(), QStringLiteral("11222333000181"));
    EXPECT_EQ(ssl.CertRazaoSocial(), QStringLiteral("ORVANE DISTRIBUIDORA LTDA"));
    EXPECT_GT(ssl.CertDataVenc(), QDateTime::currentDateTime().addDays(29));
    EXPECT_FALSE(ssl.CertNumeroSerie().isEmpty());
    EXPECT_TRUE(ssl.CertIssuerName().contains(QStringLiteral("AC TAVOREN TESTE")));

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("empresa.pfx"));
    ASSERT_TRUE(test::GravarArquivoTeste(arquivo, a.Empresa().pfx));

    // A wrong password says so and never shows the password tried.
    dfe::TDFeSSL errado;
    errado.setArquivoPFX(arquivo);
    errado.setSenha(QStringLiteral("segredo-errado"));
    try {
        errado.CarregarCertificado();
        ADD_FAILURE() << "a wrong password opened the certificate";
    } catch (const dfe::EVUVuDFeException& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("senha incorreta"))) << qPrintable(e.message());
        EXPECT_FALSE(e.message().contains(QStringLiteral("segredo-errado")));
    }
    errado.setSenha(a.Senha());
    EXPECT_EQ(errado.CertCNPJ(), QStringLiteral("11222333000181"));

    // Chosen by serial number from the certificates folder.
    dfe::TDFeSSL porSerie;
    porSerie.setPastaCertificados(pasta.path());
    porSerie.setNumeroSerie(ssl.CertNumeroSerie());
    porSerie.setSenha(a.Senha());
    EXPECT_EQ(porSerie.CertCNPJ(), QStringLiteral("11222333000181"));
    porSerie.setNumeroSerie(QStringLiteral("ABCDEF"));
    EXPECT_THROW(porSerie.CarregarCertificado(), dfe::EVUVuDFeException);

    // A PFX address is only followed over verified HTTPS.
    test::ServidorHTTPTeste http;
    http.Responder("/empresa.pfx", {200, a.Empresa().pfx, "application/x-pkcs12"});
    dfe::TDFeSSL remoto;
    remoto.setSenha(a.Senha());
    remoto.setURLPFX(http.Base() + QStringLiteral("/empresa.pfx"));
    EXPECT_THROW(remoto.CarregarCertificado(), dfe::EVUVuDFeException);
    EXPECT_TRUE(http.Pedidos().isEmpty());
    const auto [certServidor, chaveServidor] = a.Autoridade().CertificadoServidor();
    test::ServidorHTTPTeste https(certServidor, chaveServidor);
    https.Responder("/empresa.pfx", {200, a.Empresa().pfx, "application/x-pkcs12"});
    remoto.setURLPFX(https.Base() + QStringLiteral("/empresa.pfx"));
    EXPECT_THROW(remoto.CarregarCertificado(), dfe::EVUVuDFeException); // authority not trusted yet
    remoto.ArquivoCA = pasta.filePath(QStringLiteral("ca.pem"));
    ASSERT_TRUE(test::GravarArquivoTeste(remoto.ArquivoCA, a.Autoridade().CertificadoPem()));
    EXPECT_EQ(remoto.CertCNPJ(), QStringLiteral("11222333000181"));
}

TEST(DFeSSL, SchemaValidationMessages)
{
    dfe::TDFeSSL ssl;
    QString erro;
    EXPECT_FALSE(ssl.Validar(QStringLiteral("<a/>"), QString(), erro));
    EXPECT_EQ(erro, QStringLiteral("Arquivo de Schema não especificado"));
    EXPECT_FALSE(ssl.Validar(QStringLiteral("<a/>"), QStringLiteral("/nao/existe.xsd"), erro));
    EXPECT_EQ(erro, QStringLiteral("Arquivo\n/nao/existe.xsd\nNão encontrado"));
    const QString schema = PastaSchemasNFe() + QStringLiteral("/inutNFe_v4.00.xsd");
    EXPECT_FALSE(ssl.Validar(Inutilizacao(), schema, erro)); // the layout requires the signature
    const QString assinada = AssinaturaTeste::Instancia().SSL().Assinar(Inutilizacao(), QStringLiteral("inutNFe"),
                                                                       QStringLiteral("infInut"));
    EXPECT_TRUE(ssl.Validar(assinada, schema, erro)) << qPrintable(erro);
    QString errada = assinada;
    errada.replace(QStringLiteral("<ano>24</ano>"), QStringLiteral("<ano>2024</ano>"));
    EXPECT_FALSE(ssl.Validar(errada, schema, erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("ano"))) << qPrintable(erro);
}
