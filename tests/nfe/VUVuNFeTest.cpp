// The NF-e component, its configuration and its document list: settings and folders, the authorisation layout,
// the NFC-e QR code, and documents generated, signed (checked by xmlsec1), validated, saved and loaded.
#include "ComponenteNFeTeste.h"
#include "tests/support/Digitacao.h"

#include "dfe/DFeFusoHorario.h"
#include "dfe/DFeUtil.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <openssl/evp.h>

using namespace tavoren;
using namespace tavoren::dfe;
using namespace tavoren::nfe;
using namespace tavoren::nfe::teste;

namespace {

// SHA-1 of a text in upper-case hexadecimal, by OpenSSL.
QString Sha1(const QString& texto)
{
    // The hash covers the UTF-8 bytes. n receives the digest's length, 20 for SHA-1, out of a
    // buffer sized for the largest digest, giving 40 hexadecimal digits.
    const QByteArray b = texto.toUtf8();
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(b.constData(), size_t(b.size()), md, &n, EVP_sha1(), nullptr);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(md), int(n)).toHex().toUpper());
}

// A new document of the list filled as the complete sample of its model.
NotaFiscal& Nova(TVUVuNFe& nfe, int modelo = 55)
{
    // Add fills verProc, and assigning the sample then replaces the whole NFe, so that one field
    // is carried across. The other values Add set are lost, and the document's model is the
    // argument's, not the configuration's. The reference is to the list's own item and ends with
    // Clear.
    NotaFiscal& n = nfe.NotasFiscais().Add();
    const QString verProc = n.NFe.Ide.verProc;
    n.NFe = NFeCompleta(modelo);
    n.NFe.Ide.verProc = verProc;
    return n;
}

} // namespace

TEST(ConfiguracoesNFe, SettingsIniAndFolders)
{
    QTemporaryDir pasta;
    TVUVuNFe nfe;
    TConfiguracoesNFe& c = nfe.Configuracoes();
    EXPECT_EQ(c.SecaoIni, QStringLiteral("NFe"));
    EXPECT_EQ(c.WebServices().NomeRecurso, QStringLiteral("VUVuNFeServicos"));
    TGeralConfNFe& g = c.Geral();
    EXPECT_EQ(g.VersaoDF, ve400);
    EXPECT_EQ(g.ModeloDFCodigo(), 55);
    g.setModeloDF(moNFCe);
    EXPECT_EQ(g.ModeloDFCodigo(), 65);
    EXPECT_EQ(nfe.GetNomeModeloDFe(), QStringLiteral("NFCe"));
    // IdCSC holds a number padded to six digits: a text that is no number becomes 000000, not an
    // error.
    g.setIdCSC(QStringLiteral("abc"));
    EXPECT_EQ(g.IdCSC(), QStringLiteral("000000"));
    g.setIdCSC(QStringLiteral("1"));
    EXPECT_EQ(g.IdCSC(), QStringLiteral("000001"));
    g.setCSC(QStringLiteral("  SEGREDO-123  "));
    EXPECT_EQ(g.CSC(), QStringLiteral("SEGREDO-123"));
    g.ForcarGerarTagRejeicao938 = fgtSomenteHomologacao;
    c.Arquivos().SalvarApenasNFeProcessadas = true;
    c.Arquivos().PathNFe = pasta.filePath(QStringLiteral("nfe"));

    // Written in the family's section, the file its owner's alone (it holds the CSC), and read back.
    const QString arquivo = pasta.filePath(QStringLiteral("nfe.ini"));
    {
        // With automatic saving off, GravarIni only fills the object, and save writes the file
        // once and reports failure. The block ends ini before the file is read back.
        IniFile ini(arquivo);
        ini.setAutoSave(false);
        c.GravarIni(ini);
        ASSERT_TRUE(ini.save());
    }
    EXPECT_EQ(QFile::permissions(arquivo) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    const IniFile lido(arquivo);
    EXPECT_EQ(lido.readString(QStringLiteral("NFe"), QStringLiteral("CSC")), QStringLiteral("SEGREDO-123"));
    EXPECT_EQ(lido.readInteger(QStringLiteral("NFe"), QStringLiteral("TagNT2018005")), int(fgtSomenteHomologacao));
    TVUVuNFe outra;
    outra.Configuracoes().LerIni(lido);
    EXPECT_EQ(outra.Configuracoes().Geral().ModeloDFCodigo(), 65);
    EXPECT_EQ(outra.Configuracoes().Geral().IdCSC(), QStringLiteral("000001"));
    EXPECT_EQ(outra.Configuracoes().Geral().CSC(), QStringLiteral("SEGREDO-123"));
    EXPECT_TRUE(outra.Configuracoes().Arquivos().SalvarApenasNFeProcessadas);
    EXPECT_EQ(outra.Configuracoes().Arquivos().PathNFe, pasta.filePath(QStringLiteral("nfe")));

    // Folders: the model's literal level (none for a model of another family), the event's name.
    TArquivosConfNFe& a = c.Arquivos();
    a.PathNFe.clear();
    a.setPathSalvar(pasta.filePath(QStringLiteral("docs")));
    a.AdicionarLiteral = true;
    EXPECT_EQ(a.GetPathNFe({}, {}, {}, 65), pasta.filePath(QStringLiteral("docs/NFCe")));
    // 57 has no literal name here, so the path stays at docs; cleanPath drops a closing slash
    // before the comparison.
    EXPECT_EQ(QDir::cleanPath(a.GetPathNFe({}, {}, {}, 57)), pasta.filePath(QStringLiteral("docs")));
    EXPECT_EQ(a.GetPathEvento(teCancelamento, QStringLiteral("11222333000181")),
              pasta.filePath(QStringLiteral("docs/Evento/")) + TpEventoToNome(teCancelamento));
    EXPECT_TRUE(QDir(a.GetPathEvento(teCancelamento)).exists());
}

TEST(VUVuNFe, LayoutsServicesAndSchemas)
{
    ComponenteNFeTeste t;
    // 13 and 35 are the codes of Amazonas and São Paulo. At 3.10 the NFC-e answer depends on the
    // state, at 4.00 Amazonas counts too, and at 3.00 not even an NF-e does.
    EXPECT_FALSE(TVUVuNFe::EhAutorizacao(ve310, moNFCe, 13));
    EXPECT_TRUE(TVUVuNFe::EhAutorizacao(ve310, moNFCe, 35));
    EXPECT_FALSE(TVUVuNFe::EhAutorizacao(ve300, moNFe, 35));
    EXPECT_TRUE(TVUVuNFe::EhAutorizacao(ve400, moNFCe, 13));
    EXPECT_TRUE(TVUVuNFe::CstatCancelada(135));
    EXPECT_FALSE(TVUVuNFe::CstatConfirmada(101));

    // The program's services file: the state's section, or the contingency authority of the emission form.
    double versao = 0;
    QString url, servico, acao;
    t.nfe.LerServicoDeParams(snStatusServico, versao, url, servico, acao);
    EXPECT_EQ(url, QStringLiteral("https://homologacao.nfe.fazenda.sp.gov.br/ws/nfestatusservico4.asmx"));
    EXPECT_EQ(servico, QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4"));
    EXPECT_EQ(versao, 4.00);
    // The emission form alone moves the look-up from the state's section to the contingency one,
    // and it stays set for the rest of the test.
    t.nfe.Configuracoes().Geral().FormaEmissao = teSVCAN;
    t.nfe.LerServicoDeParams(snStatusServico, versao, url, servico, acao);
    EXPECT_EQ(url, QStringLiteral("https://hom.svc.fazenda.gov.br/NFeStatusServico4/NFeStatusServico4.asmx"));
    EXPECT_EQ(t.nfe.LerVersaoDeParams(snStatusServico), QStringLiteral("4.00"));

    EXPECT_EQ(t.nfe.NomeServicoParaNomeSchema(QStringLiteral("NfeConsultaProtocolo")), QStringLiteral("consSitNFe"));
    // A service without an XML request of its own has no schema; the empty name says so without an
    // exception.
    EXPECT_EQ(t.nfe.NomeServicoParaNomeSchema(QStringLiteral("URL-QRCode")), QString());
    EXPECT_TRUE(t.nfe.GerarNomeArqSchema(snAutorizacao, 4.00).endsWith(QStringLiteral("/nfe_v4.00.xsd")));
    // 110140 is the EPEC event's code, part of the file's name. QFile::exists then shows that the
    // name built matches a schema really present, not just a pattern.
    const QString epec = t.nfe.GerarNomeArqSchemaEvento(schEnvEPEC, 1.00);
    EXPECT_TRUE(epec.endsWith(QStringLiteral("/e110140NFe_v1.00.xsd"))) << qPrintable(epec);
    EXPECT_TRUE(QFile::exists(epec));
    EXPECT_TRUE(QFile::exists(t.nfe.GerarNomeArqSchemaEvento(schcancNFe, 1.00)));
    EXPECT_EQ(t.nfe.GerarNomeArqSchemaEvento(schcancNFe, 0), QString());
}

TEST(VUVuNFe, NFCeQRCode)
{
    ComponenteNFeTeste t;
    TGeralConfNFe& g = t.nfe.Configuracoes().Geral();
    // Kept as 000003. The cases below expect that padded form at version 1 and the bare 3 at
    // version 2.
    g.setIdCSC(QStringLiteral("3"));
    g.setCSC(QStringLiteral("ABCDEF123456"));
    const QString chave = ChaveTeste(65, 10);
    // A fixed offset of three hours behind UTC keeps the emission text, and so the hash, the same
    // on machines in other time zones.
    const QDateTime emissao(QDate(2024, 1, 15), QTime(9, 0), QTimeZone(-3 * 3600));
    const QString digest = QStringLiteral("Dg+/=");
    // The digest's text is encoded character by character, not decoded from Base64: D is 44, g is
    // 67, + is 2b, / is 2f and = is 3d.
    const QString digestHex = QStringLiteral("44672b2f3d"); // lower case for São Paulo
    const QString dhEmi = DataHoraComFuso(emissao, 35);
    const QString dhEmiHex = QString::fromLatin1(dhEmi.toUtf8().toHex());

    // Each case is split where the hash needs it: parametros and idToken are hashed and also
    // appear in the address, while separador appears only in the address.
    struct Caso {
        const char* nome;
        TdfeVersaoQrCode versao;
        QString chave;
        QString destino;
        QString parametros; // up to the token id
        QString idToken;
        QString separador;
    };
    QString offline = chave;
    // Index 34 of the 44-digit key is the emission type, and 9 marks offline contingency.
    // GetURLQRCode gets no emission form as an argument, so the key's digit is what tells the two
    // version 2 cases apart.
    offline[34] = u'9';
    int dv = 0;
    // The changed digit invalidates the last one, so the check digit is computed again over the
    // first 43 and put back as the 44th.
    CalcularDigitoChave(offline.left(43), dv);
    offline = offline.left(43) + QString::number(dv);
    // Version 1 spells out each value and leaves out cDest altogether without a recipient. Version
    // 2 online carries only key, version, environment and token id, even with a recipient given;
    // offline adds the day of emission, the total and the digest: 15, 21.00 and the hexadecimal
    // text, for 15 January 2024.
    const Caso casos[] = {
        {"version 1 with recipient", veqr100, chave, QStringLiteral("12345678909"),
         QStringLiteral("chNFe=") + chave + QStringLiteral("&nVersao=100&tpAmb=2&cDest=12345678909&dhEmi=") + dhEmiHex +
             QStringLiteral("&vNF=21.00&vICMS=3.78&digVal=") + digestHex + QStringLiteral("&cIdToken="),
         QStringLiteral("000003"), QStringLiteral("&cHashQRCode=")},
        {"version 1 without recipient", veqr100, chave, QString(),
         QStringLiteral("chNFe=") + chave + QStringLiteral("&nVersao=100&tpAmb=2&dhEmi=") + dhEmiHex +
             QStringLiteral("&vNF=21.00&vICMS=3.78&digVal=") + digestHex + QStringLiteral("&cIdToken="),
         QStringLiteral("000003"), QStringLiteral("&cHashQRCode=")},
        {"version 2 online", veqr200, chave, QStringLiteral("12345678909"), chave + QStringLiteral("|2|2|"),
         QStringLiteral("3"), QStringLiteral("|")},
        {"version 2 offline", veqr200, offline, QString(),
         offline + QStringLiteral("|2|2|") + dhEmi.mid(8, 2) + QStringLiteral("|21.00|") + digestHex + u'|',
         QStringLiteral("3"), QStringLiteral("|")},
    };
    for (const Caso& caso : casos) {
        g.VersaoQRCode = caso.versao;
        const QString qr = t.nfe.GetURLQRCode(35, taHomologacao, caso.chave, caso.destino, emissao, 21, 3.78, digest, 4.00);
        // The secret follows the token id with nothing between them, and the separator is left
        // out: for version 2 online the hashed text is the key, |2|2|3 and then the CSC.
        const QString hash = Sha1(caso.parametros + caso.idToken + QStringLiteral("ABCDEF123456"));
        const QString base = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode");
        const QString esperado = base + (caso.versao == veqr200 ? QStringLiteral("?p=") : QStringLiteral("?")) +
                                 caso.parametros + caso.idToken + caso.separador + hash;
        EXPECT_EQ(qr, esperado) << caso.nome;
    }

    // Without the taxpayer's secret there is no QR code, rather than a hash anyone could compute.
    g.setCSC(QString());
    const QString erro = MensagemDeErro([&] {
        t.nfe.GetURLQRCode(35, taHomologacao, chave, {}, emissao, 21, 3.78, digest, 4.00);
    });
    EXPECT_TRUE(erro.contains(QStringLiteral("CSC"))) << qPrintable(erro);
}

TEST(NotasFiscais, NewDocumentsStartFromTheConfiguration)
{
    ComponenteNFeTeste t;
    TConfiguracoesNFe& c = t.nfe.Configuracoes();
    c.Geral().setModeloDF(moNFCe);
    c.Geral().VersaoDF = ve310;
    c.Geral().FormaEmissao = teOffLine;
    NotaFiscal& n = t.nfe.NotasFiscais().Add();
    EXPECT_EQ(n.NFe.Ide.modelo, 65);
    EXPECT_EQ(n.NFe.infNFe.versao, 3.10);
    EXPECT_EQ(n.NFe.Ide.tpAmb, taHomologacao);
    EXPECT_EQ(n.NFe.Ide.tpEmis, teOffLine);
    EXPECT_EQ(n.NFe.Ide.tpNF, tnSaida);
    EXPECT_EQ(n.NFe.Emit.EnderEmit.nro, QStringLiteral("SEM NUMERO"));
    EXPECT_TRUE(n.NFe.Ide.verProc.startsWith(QStringLiteral("Tavoren "))) << qPrintable(n.NFe.Ide.verProc);

    QObject outro;
    try {
        TNotasFiscais lista(&outro);
        ADD_FAILURE() << "an owner that is no NF-e component was taken";
    } catch (const EVUVuNFeException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("AOwner deve ser do tipo TVUVuNFe"));
    }
}

TEST(NotasFiscais, SignedDocumentsVerifyValidateAndKeepTheirKey)
{
    ComponenteNFeTeste t;
    TArquivosConfNFe& a = t.nfe.Configuracoes().Arquivos();
    a.AdicionarLiteral = true;
    NotaFiscal& n = Nova(t.nfe);
    // A handler before signing no longer switches the certificate check off.
    bool chamado = false;
    t.nfe.OnAntesDeAssinar() = [&chamado](QString&, const QString&, const QString&, const QString&, const QString&,
                                          const QString&) { chamado = true; };
    n.Assinar();
    EXPECT_TRUE(chamado);
    QString erro;
    EXPECT_TRUE(AssinaturaTeste::Instancia().Verificar(n.XMLAssinado(), erro)) << qPrintable(erro);
    EXPECT_EQ(n.XMLOriginal(), n.XMLAssinado());
    EXPECT_TRUE(n.XMLAssinado().startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe ")));
    // Assinar also fills the signature in the NFe object, not only in the text. Its URI is # and
    // the Id of infNFe, the element the signature covers.
    EXPECT_FALSE(n.NFe.signature.SignatureValue.isEmpty());
    EXPECT_EQ(n.NFe.signature.URI, QStringLiteral("#") + n.NFe.infNFe.Id);
    EXPECT_NO_THROW(n.Validar());

    // Saved under its key in the NF-e folder; with SalvarApenasNFeProcessadas signing saves nothing.
    const QString salvo = t.pasta.filePath(QStringLiteral("docs/NFe/")) + n.NumID() + QStringLiteral("-nfe.xml");
    EXPECT_EQ(n.NomeArq, salvo);
    EXPECT_TRUE(QFile::exists(salvo));

    // Signed again with its code cleared (as a document read without it would have): the same key.
    const QString chave = n.NumID();
    n.NFe.Ide.cNF = 0;
    a.SalvarApenasNFeProcessadas = true;
    // Removed so that its absence after the second signing shows nothing was written; the setting
    // above would not delete a file already there.
    QFile::remove(salvo);
    n.Assinar();
    EXPECT_EQ(n.NumID(), chave);
    EXPECT_FALSE(QFile::exists(salvo));
    EXPECT_TRUE(AssinaturaTeste::Instancia().Verificar(n.XMLAssinado(), erro)) << qPrintable(erro);
    // Another number is another key: the file's name follows it within its folder.
    n.NFe.Ide.nNF = 4400;
    n.GerarXML();
    EXPECT_NE(n.NumID(), chave);
    EXPECT_EQ(n.NomeArq, t.pasta.filePath(QStringLiteral("docs/NFe/")) + n.NumID() + QStringLiteral("-nfe.xml"));

    // Another company's document is refused before anything is generated.
    NotaFiscal& outra = Nova(t.nfe);
    outra.NFe.Emit.CNPJCPF = QStringLiteral("11444777000161");
    EXPECT_EQ(MensagemDeErro([&] { outra.Assinar(); }),
              QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital"));
    EXPECT_TRUE(outra.XMLOriginal().isEmpty());
    // Branch 0001 of this root takes the check digits 81, so 00 makes the number itself invalid
    // and gives a different error from another company's valid number.
    outra.NFe.Emit.CNPJCPF = QStringLiteral("11222333000100");
    EXPECT_TRUE(MensagemDeErro([&] { outra.Assinar(); }).startsWith(QStringLiteral("Erro CNPJ Documento: ")));

    // Validation failures: a document the schema refuses, and a text with no NFe.
    NotaFiscal& invalida = Nova(t.nfe);
    invalida.NFe.Ide.natOp.clear();
    invalida.Assinar();
    const QString falha = MensagemDeErro([&] { invalida.Validar(); });
    EXPECT_TRUE(falha.startsWith(QStringLiteral("Falha na validação dos dados da nota: 4321\n"))) << qPrintable(falha);
    EXPECT_TRUE(falha.contains(QStringLiteral("natOp"))) << qPrintable(falha);
    EXPECT_EQ(falha, invalida.ErroValidacaoCompleto);
    EXPECT_TRUE(invalida.ErroValidacao.contains(QStringLiteral("natOp"))); // the writer's alert
    // With schema errors hidden the exception carries the short ErroValidacao;
    // ErroValidacaoCompleto is still filled in, as the last check relies on.
    t.nfe.Configuracoes().Geral().ExibirErroSchema = false;
    EXPECT_EQ(MensagemDeErro([&] { invalida.Validar(); }), invalida.ErroValidacao);
    invalida.SetXMLOriginal(QStringLiteral("<outro/>"));
    // The message is dropped because, with ExibirErroSchema still false, it is the short one; the
    // call is made for the text it leaves in ErroValidacaoCompleto.
    MensagemDeErro([&] { invalida.Validar(); });
    EXPECT_TRUE(invalida.ErroValidacaoCompleto.endsWith(QStringLiteral("\nNFe não encontrada no XML")));
}

TEST(NotasFiscais, NFCeSignedWithQRCodeAndConsultationAddress)
{
    ComponenteNFeTeste t;
    t.nfe.Configuracoes().Geral().setModeloDF(moNFCe);
    NotaFiscal& n = Nova(t.nfe, 65);
    // The sample's own group is emptied, so the address and QR code checked below can only have
    // been made by Assinar.
    n.NFe.infNFeSupl = {};
    n.Assinar();
    QString erro;
    EXPECT_TRUE(AssinaturaTeste::Instancia().Verificar(n.XMLAssinado(), erro)) << qPrintable(erro);
    EXPECT_NO_THROW(n.Validar()) << qPrintable(n.ErroValidacaoCompleto);
    EXPECT_EQ(n.NFe.infNFeSupl.urlChave, QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/consulta"));
    EXPECT_TRUE(n.XMLAssinado().contains(QStringLiteral("<urlChave>") + n.NFe.infNFeSupl.urlChave));
    // The QR code's hash, recomputed: SHA-1 of its parameters, the token id and the CSC.
    const QString qr = n.NFe.infNFeSupl.qrCode;
    const QString parametros = qr.mid(qr.indexOf(QStringLiteral("?p=")) + 3);
    const QStringList campos = parametros.split(u'|');
    // Five fields mean the online form of version 2: key, version, environment, token id and hash.
    // An offline code would have eight. The id is the bare 1, without padding.
    ASSERT_EQ(campos.size(), 5) << qPrintable(qr);
    EXPECT_EQ(campos[0], n.NumID());
    EXPECT_EQ(campos[3], QStringLiteral("1"));
    // Cutting at the last bar takes off the hash and its separator, which leaves exactly the text
    // that was hashed before the CSC.
    EXPECT_EQ(campos[4], Sha1(parametros.left(parametros.lastIndexOf(u'|')) + QStringLiteral("CSC-DE-TESTE-0123456789")));
    // The group stands outside the signed element, before the signature.
    EXPECT_LT(n.XMLAssinado().indexOf(QStringLiteral("<infNFeSupl>")), n.XMLAssinado().indexOf(QStringLiteral("<Signature")));

    t.nfe.Configuracoes().Geral().setCSC(QString());
    // The QR code is built while signing, so an NFC-e cannot be signed without the CSC.
    EXPECT_TRUE(MensagemDeErro([&] { Nova(t.nfe, 65).Assinar(); }).contains(QStringLiteral("CSC")));
}

TEST(NotasFiscais, LoadingFilesAndStrings)
{
    ComponenteNFeTeste t;
    NotaFiscal& a = Nova(t.nfe);
    a.Assinar();
    NotaFiscal& b = Nova(t.nfe);
    b.NFe.Ide.nNF = 4322;
    b.Assinar();
    // Copies are taken because Clear removes the items a and b refer to.
    const QString primeiro = a.XMLAssinado();
    const QString segundo = b.XMLAssinado();
    const QString chave = a.NumID();
    t.nfe.NotasFiscais().Clear();

    // Two documents one after the other, each with its declaration: two items named after the file.
    const QString arquivo = t.pasta.filePath(QStringLiteral("duas.xml"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Two roots and two declarations are not one well-formed XML document, so the loader has to
    // cut the text into documents before parsing.
    f.write(primeiro.toUtf8() + "\r\n" + segundo.toUtf8());
    f.close();
    TNotasFiscais& lista = t.nfe.NotasFiscais();
    ASSERT_TRUE(lista.LoadFromFile(arquivo));
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista[0].NFe.Ide.nNF, 4321);
    EXPECT_EQ(lista[1].NFe.Ide.nNF, 4322);
    EXPECT_EQ(lista[0].NomeArq, arquivo);
    EXPECT_EQ(lista[1].NomeArq, arquivo);
    // A loaded signed document is given as loaded, and verifies.
    EXPECT_EQ(lista[1].GetXMLAssinado(), segundo);
    QString erro;
    EXPECT_TRUE(AssinaturaTeste::Instancia().Verificar(lista[1].GetXMLAssinado(), erro)) << qPrintable(erro);

    // A byte-order mark and the declaration change nothing.
    lista.Clear();
    QString semDeclaracao = primeiro;
    semDeclaracao.remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*\\?>")));
    ASSERT_TRUE(lista.LoadFromString(QChar(0xFEFF) + primeiro));
    ASSERT_TRUE(lista.LoadFromString(semDeclaracao));
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista[0].NumID(), lista[1].NumID());
    EXPECT_EQ(lista[0].XMLAssinado(), lista[1].XMLAssinado());

    // A processed document loads the NFe with its protocol, then a bare NFe after it.
    lista.Clear();
    // Built from the text without its declaration, since XML allows one only at the very start of
    // a document. digVal is a plain x: loading does not refuse a protocol whose digest differs
    // from the document's.
    const QString proc = QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">") +
                         semDeclaracao +
                         QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP</verAplic><chNFe>") +
                         chave + QStringLiteral("</chNFe><dhRecbto>2024-03-05T10:21:00-03:00</dhRecbto>"
                                                        "<nProt>135240000000001</nProt><digVal>x</digVal><cStat>100</cStat>"
                                                        "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>");
    ASSERT_TRUE(lista.LoadFromString(proc + segundo));
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista[0].NFe.procNFe.nProt, QStringLiteral("135240000000001"));
    // The protocol's cStat 100 makes the item confirmed; the bare NFe has no protocol and stays
    // unconfirmed.
    EXPECT_TRUE(lista[0].Confirmada());
    EXPECT_EQ(lista[1].NFe.Ide.nNF, 4322);
    EXPECT_FALSE(lista[1].Confirmada());

    // A text that is no document adds nothing half-read.
    lista.Clear();
    // infNFe is never closed, so parsing fails; the count of 0 shows that no empty item is left in
    // the list.
    EXPECT_THROW(lista.LoadFromString(QStringLiteral("<NFe><infNFe></NFe>")), EVUVuDFeException);
    EXPECT_EQ(lista.Count(), 0);
}

TEST(VUVuNFe, PrintComponentLink)
{
    ComponenteNFeTeste t;
    NotaFiscal& sem = Nova(t.nfe, 65);
    // Without a print component the item's error names the DANFCe, after its model 65, while the
    // list's names the DANFE.
    EXPECT_EQ(MensagemDeErro([&] { sem.Imprimir(); }), QStringLiteral("Componente DANFCe não associado."));
    EXPECT_EQ(MensagemDeErro([&] { t.nfe.NotasFiscais().ImprimirPDF(); }), QStringLiteral("Componente DANFE não associado."));

    // Declared after t and so destroyed before it: the print component goes while t.nfe still
    // links to it, and the link has to be cleared from that side. setDANFE takes a plain pointer
    // and the test keeps ownership.
    auto danfe = std::make_unique<TVUVuDFeDANFeReport>();
    danfe->setTipoDANFE(tiPaisagem);
    t.nfe.setDANFE(danfe.get());
    EXPECT_EQ(danfe->VUVuNFe(), &t.nfe);
    // The new document takes its print layout from the linked component; it is also the second
    // item, beside sem, that the count below includes.
    EXPECT_EQ(t.nfe.NotasFiscais().Add().NFe.Ide.tpImp, tiPaisagem);
    EXPECT_EQ(danfe->ComponenteNFe()->NotasFiscaisCount(), 2);
    // The document reaches the print component (the base prints nothing of its own).
    EXPECT_EQ(MensagemDeErro([&] { sem.ImprimirPDF(); }),
              QStringLiteral("ImprimirDANFEPDF não implementado em: TVUVuDFeDANFeReport"));
}
