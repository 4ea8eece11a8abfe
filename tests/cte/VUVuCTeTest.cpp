// The CT-e component and its document list: the authority of each emission form, the QR code (with its signature
// under contingency, checked by openssl), documents of every kind signed, verified by xmlsec1 and validated (the
// modal group on its own), loading several documents from one text, and the refusals.
#include "ComponenteCTeTeste.h"
#include "cte/model/CTeException.h"
#include "cte/ws/Conhecimentos.h"
#include "cte/ws/VUVuCTe.h"
#include "cte/ws/VUVuCTeDACTEClass.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QDir>
#include <QTemporaryDir>

using namespace tavoren::cte;
using namespace tavoren::cte::teste;
using namespace Qt::Literals::StringLiterals;
using tavoren::test::AssinaturaTeste;

TEST(VUVuCTe, AuthorityOfTheEmissionFormAndItsServices)
{
    ComponenteCTeTeste t;
    TConfiguracoesCTe& c = t.cte.Configuracoes();
    struct Caso {
        TdfeTipoEmissao forma;
        const char* uf;
        const char16_t* autoridade;
    };
    for (const Caso& caso : {Caso{teDPEC, "SP", u"SVC-RS"}, Caso{teDPEC, "MG", u"SVC-SP"}, Caso{teDPEC, "MT", u"SVC-RS"},
                             Caso{teSVCSP, "RS", u"SVC-SP"}, Caso{teSVCRS, "SP", u"SVC-RS"}, Caso{teNormal, "BA", u"BA"}}) {
        SCOPED_TRACE(caso.uf);
        c.Geral().FormaEmissao = caso.forma;
        c.WebServices().setUF(QString::fromLatin1(caso.uf));
        EXPECT_EQ(t.cte.GetUFFormaEmissao(), QString::fromUtf16(caso.autoridade));
    }

    // An EPEC of SP is looked up in SVC-RS's section; a state that redirects (BA) finds its authority's address.
    c.WebServices().setUF(u"SP"_s);
    c.Geral().FormaEmissao = teDPEC;
    double versao = 0;
    QString url;
    t.cte.LerServicoDeParams(layRecepcaoSinc, versao, url);
    EXPECT_EQ(url, u"https://cte-homologacao.svrs.rs.gov.br/ws/CTeRecepcaoSincV4/CTeRecepcaoSincV4.asmx");
    EXPECT_EQ(versao, 4.0);
    c.Geral().FormaEmissao = teNormal;
    c.WebServices().setUF(u"BA"_s);
    c.Geral().setModeloDF(moCTeOS);
    t.cte.LerServicoDeParams(layRecepcaoOS, versao, url);
    EXPECT_EQ(url, u"https://cte-homologacao.svrs.rs.gov.br/ws/CTeRecepcaoOSV4/CTeRecepcaoOSV4.asmx");
    EXPECT_EQ(t.cte.LerVersaoServico(layStatusServico), u"4.00");
    EXPECT_EQ(t.cte.GetNomeModeloDFe(), u"CTeOS");
    EXPECT_EQ(c.Geral().ModeloDFCodigo(), 67);

    const QString key = ChaveTeste(57, 1, u"11222333000181"_s);
    TConsSitCTe cons{taHomologacao, key, u"4.00"_s};
    EXPECT_EQ(cons.GerarXML(), u"<consSitCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><tpAmb>2"
                               "</tpAmb><xServ>CONSULTAR</xServ><chCTe>"_s + key + u"</chCTe></consSitCTe>"_s);
}

// The normal QR code carries no signature; under EPEC "&sign=" is the certificate's RSA-SHA1 signature of the key's
// digits, which openssl verifies with the certificate's public key.
TEST(VUVuCTe, QRCodeSignedUnderContingency)
{
    ComponenteCTeTeste t;
    const QString chave = ChaveTeste(57, 9, u"11222333000181"_s);
    const QString normal = t.cte.GetURLQRCode(35, taHomologacao, teNormal, u"CTe"_s + chave, 4.0);
    EXPECT_EQ(normal, u"https://homologacao.nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe="_s + chave + u"&tpAmb=2"_s);

    const QString epec = t.cte.GetURLQRCode(35, taHomologacao, teDPEC, chave, 4.0);
    ASSERT_TRUE(epec.startsWith(normal + u"&sign="_s)) << epec.toStdString();
    const QByteArray assinatura = QByteArray::fromBase64(epec.mid(normal.size() + 6).toLatin1());

    const QString openssl = QStandardPaths::findExecutable(u"openssl"_s);
    ASSERT_FALSE(openssl.isEmpty());
    QTemporaryDir pasta;
    const auto gravar = [&pasta](const char* nome, const QByteArray& dados) {
        QFile f(pasta.filePath(QString::fromLatin1(nome)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dados);
        return f.fileName();
    };
    const QString certificado = gravar(
        "cert.pem", "-----BEGIN CERTIFICATE-----\n" +
                        AssinaturaTeste::Instancia().SSL().CertificadoBase64().toLatin1() + "\n-----END CERTIFICATE-----\n");
    QProcess x509;
    x509.start(openssl, {u"x509"_s, u"-in"_s, certificado, u"-pubkey"_s, u"-noout"_s});
    ASSERT_TRUE(x509.waitForFinished(30000));
    const QString publica = gravar("pub.pem", x509.readAllStandardOutput());
    const QString sig = gravar("sig.bin", assinatura);
    const QString mensagem = gravar("chave.txt", chave.toLatin1());
    QProcess verificar;
    verificar.setProcessChannelMode(QProcess::MergedChannels);
    verificar.start(openssl, {u"dgst"_s, u"-sha1"_s, u"-verify"_s, publica, u"-signature"_s, sig, mensagem});
    ASSERT_TRUE(verificar.waitForFinished(30000));
    EXPECT_EQ(verificar.exitCode(), 0) << verificar.readAll().toStdString();
}

// Every kind signed by the run's certificate: verified by xmlsec1, valid (modal and document), with the QR code of
// its key; generating it again with its code cleared keeps the key it was signed with.
TEST(VUVuCTe, EveryKindSignedVerifiedAndValidated)
{
    const FusoDoEstado fuso;
    for (const TDocumentoTeste& d : DocumentosTeste()) {
        SCOPED_TRACE(d.nome);
        ComponenteCTeTeste t;
        Conhecimento& c = t.Novo(d.modelo, d.modal);
        if (d.ajustar)
            d.ajustar(c.CTe);
        ASSERT_NO_THROW(c.Assinar());
        EXPECT_TRUE(c.XMLAssinado().startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QString erro;
        EXPECT_TRUE(AssinaturaTeste::Instancia().Verificar(c.XMLAssinado(), erro, u"infCte"_s)) << erro.toStdString();
        EXPECT_TRUE(c.CTe.infCTeSupl.qrCodCTe.contains(u"chCTe="_s + c.GetNumID())) << c.CTe.infCTeSupl.qrCodCTe.toStdString();
        EXPECT_FALSE(c.CTe.infCTeSupl.qrCodCTe.contains(u"&sign="_s));
        EXPECT_NO_THROW(c.Validar()) << c.ErroValidacaoCompleto.toStdString();
        EXPECT_TRUE(QFile::exists(c.NomeArq)) << c.NomeArq.toStdString();

        const QString chave = c.GetNumID();
        c.CTe.ide.cCT = 0;
        c.GerarXML();
        EXPECT_EQ(c.GetNumID(), chave);
    }
}

TEST(VUVuCTe, ValidationNamesTheModalOrTheDocument)
{
    const FusoDoEstado fuso;
    ComponenteCTeTeste t;
    t.cte.Configuracoes().Geral().ExibirErroSchema = false;
    // A road modal with an RNTRC the modal schema refuses: the modal is named.
    Conhecimento& rodo = t.Novo(moCTe);
    rodo.CTe.infCTeNorm.rodo.RNTRC = u"ABC"_s;
    rodo.Assinar();
    EXPECT_TRUE(Mensagem([&] { rodo.Validar(); }).startsWith(u"Falha na validação do Modal do Conhecimento: 123\r\n"))
        << rodo.ErroValidacaoCompleto.toStdString();
    EXPECT_TRUE(rodo.ErroValidacaoCompleto.contains(u"RNTRC"_s));

    // The document itself: a CFOP the document schema refuses.
    Conhecimento& doc = t.Novo(moCTe);
    doc.CTe.ide.CFOP = 99;
    doc.Assinar();
    EXPECT_TRUE(Mensagem([&] { doc.Validar(); }).startsWith(u"Falha na validação dos dados do Conhecimento: 123"));
    EXPECT_TRUE(doc.ErroValidacaoCompleto.contains(u"CFOP"_s));

    // A CT-e OS carrying passengers (tpServ 6) is validated without its modal; another service is not.
    for (const TTipoServicoCTe servico : {tsTransportePessoas, tsTransporteValores}) {
        Conhecimento& os = t.Novo(moCTeOS);
        os.CTe.ide.tpServ = servico;
        os.CTe.infCTeNorm.rodoOS.TAF = u"1"_s;
        os.Assinar();
        const QString m = Mensagem([&] { os.Validar(); });
        if (servico == tsTransportePessoas)
            EXPECT_EQ(m, u"") << os.ErroValidacaoCompleto.toStdString();
        else
            EXPECT_TRUE(m.startsWith(u"Falha na validação do Modal do Conhecimento")) << m.toStdString();
    }
}

TEST(VUVuCTe, DocumentListLoadsSavesAndRefuses)
{
    const FusoDoEstado fuso;
    ComponenteCTeTeste t;
    TConhecimentos& lista = t.cte.Conhecimentos();

    // Two processed CT-e one after the other: two items, each with its own wrapper and protocol.
    QString texto;
    QStringList chaves;
    for (int numero : {41, 42}) {
        TCTe cte;
        PreencherCTe(cte);
        cte.ide.nCT = numero;
        cte.procCTe.nProt = u"13524000000004"_s + QString::number(numero % 10);
        cte.procCTe.cStat = 100;
        TCTeW w(cte);
        w.GerarXml();
        texto += u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s + w.Gerador.ArquivoFormatoXML + u"\n"_s;
        chaves << w.ChaveCTe;
    }
    ASSERT_TRUE(lista.LoadFromString(texto));
    ASSERT_EQ(lista.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(lista[i].GetNumID(), chaves[i]);
        EXPECT_TRUE(lista[i].XMLOriginal().trimmed().endsWith(u"</cteProc>"));
        EXPECT_EQ(lista[i].CTe.procCTe.nProt, u"13524000000004"_s + QString::number((41 + i) % 10));
        EXPECT_TRUE(lista[i].GetConfirmado());
    }

    // Plain documents: one item per closing tag; a new item starts from the configuration.
    lista.Clear();
    Conhecimento& a = t.Novo(moCTe);
    a.GerarXML();
    Conhecimento& b = t.Novo(moCTe);
    b.CTe.ide.nCT = 124;
    b.GerarXML();
    const QString dois = a.XMLOriginal() + b.XMLOriginal();
    lista.Clear();
    ASSERT_TRUE(lista.LoadFromString(dois));
    EXPECT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista[1].CTe.ide.nCT, 124);
    Conhecimento& novo = lista.Add();
    EXPECT_EQ(novo.CTe.ide.mod, 57);
    EXPECT_EQ(novo.CTe.infCTe.versao, 4.0);
    EXPECT_EQ(novo.CTe.ide.tpAmb, taHomologacao);
    EXPECT_TRUE(novo.CTe.ide.verProc.startsWith(u"Tavoren "));

    // No Id digits: no file name. Another company's CNPJ: not signed.
    EXPECT_EQ(Mensagem([&] { (void)novo.CalcularNomeArquivo(); }), u"ID Inválido. Impossível Salvar XML");
    Conhecimento& outro = t.Novo(moCTe);
    outro.CTe.Emit.CNPJ = u"33000167000101"_s;
    EXPECT_EQ(Mensagem([&] { outro.Assinar(); }), u"O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
    EXPECT_TRUE(outro.XMLAssinado().isEmpty());
    EXPECT_EQ(Mensagem([&] { outro.Imprimir(); }), u"Componente DACTE não associado.");
}

namespace {

// A layout that records the documents it is asked to print.
struct LayoutTeste : TVUVuCTeDACTEClass {
    QList<const TCTe*> impressos;
    void ImprimirDACTE(TCTe* cte) override { impressos << cte; }
};

// The message of whatever `f` raises; '' when it raises nothing.
QString Erro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const tavoren::EVUVuException& e) {
        return e.message();
    }
    return {};
}

} // namespace

TEST(VUVuCTe, ThePrintLayoutLinkedBothWays)
{
    // The base prints nothing: each operation raises its own name.
    TVUVuCTeDACTEClass base;
    const std::pair<const char16_t*, std::function<void()>> operacoes[] = {
        {u"ImprimirDACTE", [&] { base.ImprimirDACTE(); }},
        {u"ImprimirDACTEPDF", [&] { base.ImprimirDACTEPDF(); }},
        {u"ImprimirDACTEPDF", [&] { base.ImprimirDACTEPDF(static_cast<QIODevice*>(nullptr)); }},
        {u"ImprimirEVENTO", [&] { base.ImprimirEVENTO(); }},
        {u"ImprimirEVENTOPDF", [&] { base.ImprimirEVENTOPDF(); }},
        {u"ImprimirEVENTOPDF", [&] { base.ImprimirEVENTOPDF(static_cast<QIODevice*>(nullptr)); }},
        {u"ImprimirINUTILIZACAO", [&] { base.ImprimirINUTILIZACAO(); }},
        {u"ImprimirINUTILIZACAOPDF", [&] { base.ImprimirINUTILIZACAOPDF(); }},
    };
    for (const auto& [nome, operacao] : operacoes)
        EXPECT_EQ(Erro(operacao), QString::fromUtf16(nome));
    EXPECT_EQ(base.TipoDACTE, tiRetrato);
    EXPECT_EQ(base.PosCanhotoLayout, prlPadrao);
    EXPECT_FALSE(base.Cancelada || base.ImprimirHoraSaida || base.EPECEnviado || base.ImprimeDescPorc);

    ComponenteCTeTeste t;
    // A linked layout gets the document to print, and gives new documents its kind of print.
    LayoutTeste layout;
    layout.TipoDACTE = tiPaisagem;
    layout.setVUVuCTE(&t.cte);
    EXPECT_EQ(t.cte.DACTE(), &layout);
    Conhecimento& c = t.cte.Conhecimentos().Add();
    EXPECT_EQ(c.CTe.ide.tpImp, tiPaisagem);
    PreencherCTe(c.CTe, moCTe);
    c.Imprimir();
    EXPECT_EQ(layout.impressos, (QList<const TCTe*>{&c.CTe}));
    // Anything but the CT-e component is refused, and the link stays.
    QObject outro;
    EXPECT_EQ(Erro([&] { layout.setVUVuCTE(&outro); }), u"DACTE deve ser do tipo TVUVuCTE");
    EXPECT_EQ(layout.VUVuCTE(), &t.cte);
    // The PDF sub-folder of the first document: its issuer and model.
    t.cte.Configuracoes().Arquivos().SepararPorCNPJ = true;
    t.cte.Configuracoes().Arquivos().AdicionarLiteral = true;
    const QString pasta = t.pasta.filePath(u"pdf"_s);
    EXPECT_EQ(QDir::cleanPath(layout.MontarPathPDF(pasta)), pasta + u"/"_s + c.CTe.Emit.CNPJ + u"/CTe"_s);
    EXPECT_EQ(base.MontarPathPDF(pasta), pasta) << "no component linked";
    {
        // Another layout linked from the component's side replaces the first, whose back link goes.
        LayoutTeste segundo;
        t.cte.setDACTE(&segundo);
        EXPECT_EQ(segundo.VUVuCTE(), &t.cte);
        EXPECT_EQ(layout.VUVuCTE(), nullptr);
    }
    // A layout destroyed leaves the component without one.
    EXPECT_EQ(t.cte.DACTE(), nullptr);
    EXPECT_EQ(Mensagem([&] { c.Imprimir(); }), u"Componente DACTE não associado.");
}
