// The NF-e request frame against the tax authority stand-in: the generic sending, the SOAP header dropped at
// layout 4.00 and restored afterwards, the contingency authority's section chosen by the emission form, the
// component's status while a request runs, and the integrator kept for NFC-e.
#include "ComponenteNFeTeste.h"
#include "tests/support/Digitacao.h"

#include "dfe/DFeMensagens.h"
#include "dfe/Leitor.h"
#include "nfe/ws/NFeWebServices.h"

#include <gtest/gtest.h>

using namespace tavoren;
using namespace tavoren::dfe;
using namespace tavoren::nfe;
using namespace tavoren::nfe::teste;

namespace {

const QString kStatus = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4");

QString ConsStatServ(const QString& versao = QStringLiteral("4.00"))
{
    return QStringLiteral("<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"") + versao +
           QStringLiteral("\"><tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServ>");
}

// A status request on the frame: the address, version, namespace and action found by the frame's lookup.
class TStatusTeste : public TNFeWebService {
public:
    explicit TStatusTeste(TVUVuNFe& c)
        : TNFeWebService(c)
    {
    }
    int cStat = 0;

protected:
    void DefinirServicoEAction() override
    {
        if (Servico.isEmpty())
            Servico = GetUrlWsdl() + QStringLiteral("NFeStatusServico4");
        if (SoapAction.isEmpty())
            SoapAction = Servico + QStringLiteral("/nfeStatusServicoNF");
    }
    void DefinirDadosMsg() override { DadosMsg = ConsStatServ(VersaoServico); }
    bool TratarResposta() override
    {
        RetWS = ConteudoDe(RetornoWS, {"nfeResultMsg"});
        VerificarRetornoVazio();
        TRetConsStatServ r;
        r.XmlRetorno = RetWS;
        r.LerXml();
        cStat = r.cStat;
        return cStat == 107;
    }
    void Limpar() override
    {
        TNFeWebService::Limpar();
        Status = stNFeStatusServico;
    }
};

// An integrator that answers every request with a running service, the answer in its seventh field.
class IntegradorTeste : public TVUVuIntegrador {
public:
    int envios = 0;
    QString envelope; // what it was given to carry
    QString Enviar(int) override
    {
        ++envios;
        envelope = QString::fromUtf8(QByteArray::fromBase64(Parametros.value(QStringLiteral("dados")).toLatin1()));
        const QByteArray resposta =
            "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
            "<nfeResultMsg><retConsStatServ versao=\"4.00\"><cStat>107</cStat></retConsStatServ></nfeResultMsg>"
            "</soap:Body></soap:Envelope>";
        return QStringLiteral("1|0|ok|||x|") + QString::fromLatin1(resposta.toBase64());
    }
};

} // namespace

TEST(NFeWebService, GenericSendingThroughTheFrame)
{
    ComponenteNFeTeste t(true);
    ASSERT_EQ(t.sefaz->Erro(), QString());
    QList<int> estados;
    t.nfe.OnStatusChange = [&] { estados << int(t.nfe.Status()); };
    // An integrator carries NFC-e only: this NF-e component's sending goes over HTTPS and keeps it linked.
    IntegradorTeste integrador;
    t.nfe.setIntegrador(&integrador);

    TNFeEnvioWebService& envio = t.nfe.WebServices().EnvioWebService;
    envio.XMLEnvio = ConsStatServ();
    envio.URLEnvio = t.sefaz->Base() + QStringLiteral("/manual/status");
    envio.SoapAction = kStatus + QStringLiteral("/nfeStatusServicoNF");
    ASSERT_TRUE(envio.Executar()) << qPrintable(envio.RetornoWS);
    EXPECT_TRUE(envio.RetWS.startsWith(QStringLiteral("<nfeResultMsg"))) << qPrintable(envio.RetWS);
    EXPECT_TRUE(envio.RetWS.contains(QStringLiteral("<cStat>107</cStat>")));
    EXPECT_EQ(envio.Versao, QStringLiteral("4.00"));
    EXPECT_EQ(estados, (QList<int>{int(stEnvioWebService), int(stIdle)}));
    EXPECT_EQ(integrador.envios, 0);
    EXPECT_EQ(t.nfe.Integrador(), &integrador);
    // An NFC-e component's request goes through it, named to it as such.
    t.nfe.Configuracoes().Geral().setModeloDF(moNFCe);
    ASSERT_TRUE(envio.Executar());
    EXPECT_EQ(integrador.envios, 1);
    EXPECT_EQ(integrador.NomeDocumento, QStringLiteral("NFCE"));
    EXPECT_TRUE(integrador.envelope.contains(ConsStatServ()));
    EXPECT_TRUE(envio.RetWS.contains(QStringLiteral("<cStat>107</cStat>")));
    EXPECT_EQ(t.sefaz->Pedidos().size(), 1);
    t.nfe.Configuracoes().Geral().setModeloDF(moNFe);
    t.nfe.setIntegrador(nullptr);

    // At 4.00 the envelope carries no header; at 3.10 it does, with the message's version, and the request keeps
    // its header element for the next run either way.
    EXPECT_FALSE(envio.EnvelopeSoap.contains(QStringLiteral("Header")));
    EXPECT_EQ(envio.ElementoCabecalho, QStringLiteral("nfeCabecMsg"));
    t.nfe.Configuracoes().Geral().VersaoDF = ve310;
    envio.XMLEnvio = ConsStatServ(QStringLiteral("3.10"));
    ASSERT_TRUE(envio.Executar());
    EXPECT_TRUE(envio.EnvelopeSoap.contains(QStringLiteral("<soap12:Header><nfeCabecMsg xmlns=\"") + kStatus +
                                            QStringLiteral("/nfeStatusServicoNF\"><cUF>35</cUF><versaoDados>3.10</versaoDados>"
                                                           "</nfeCabecMsg></soap12:Header>")))
        << qPrintable(envio.EnvelopeSoap);
    EXPECT_TRUE(envio.RetWS.contains(QStringLiteral("<cStat>239</cStat>"))); // the stand-in serves 4.00 only
    const QList<test::AutoridadeFiscalTeste::Registro> pedidos = t.sefaz->Pedidos();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0].caminho, QStringLiteral("/manual/status"));
    EXPECT_EQ(pedidos[0].acao, kStatus + QStringLiteral("/nfeStatusServicoNF"));
    EXPECT_FALSE(pedidos[0].cabecalho);
    EXPECT_TRUE(pedidos[1].cabecalho);

    // A failing service: the request's own message and the transport's, and the component idle again.
    t.sefaz->Falhar(QStringLiteral("*"), QStringLiteral("http500"));
    const QString erro = MensagemDeErro([&] { envio.Executar(); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("WebService: ") + kStatus +
                                QStringLiteral("/nfeStatusServicoNF\n- Inativo ou Inoperante tente novamente.\n")))
        << qPrintable(erro);
    EXPECT_EQ(t.nfe.Status(), stIdle);
}

TEST(NFeWebService, SectionOfTheEmissionForm)
{
    ComponenteNFeTeste t(true);
    ASSERT_EQ(t.sefaz->Erro(), QString());
    TStatusTeste status(t.nfe);
    struct Caso {
        TdfeTipoEmissao forma;
        const char* caminho;
    };
    const Caso casos[] = {
        {teNormal, "/NFe_SP_H/NfeStatusServico"},
        {teContingencia, "/NFe_SP_H/NfeStatusServico"},
        {teSVCAN, "/NFe_SVC-AN_H/NfeStatusServico"},
        {teSVCRS, "/NFe_SVC-RS_H/NfeStatusServico"},
    };
    for (const Caso& caso : casos) {
        t.nfe.Configuracoes().Geral().FormaEmissao = caso.forma;
        EXPECT_TRUE(status.Executar()) << caso.caminho << ' ' << qPrintable(status.RetornoWS);
        EXPECT_EQ(status.cStat, 107);
        EXPECT_EQ(status.VersaoServico, QStringLiteral("4.00"));
        EXPECT_EQ(t.sefaz->Pedidos().last().caminho, QLatin1String(caso.caminho));
    }
    // The model follows the configuration.
    t.nfe.Configuracoes().Geral().setModeloDF(moNFCe);
    t.nfe.Configuracoes().Geral().FormaEmissao = teNormal;
    EXPECT_TRUE(status.Executar());
    EXPECT_EQ(t.sefaz->Pedidos().last().caminho, QStringLiteral("/NFCe_SP_H/NfeStatusServico"));
    EXPECT_EQ(status.ExtrairModeloChaveAcesso(ChaveTeste(55, 1)), moNFe);
    EXPECT_EQ(status.ExtrairModeloChaveAcesso(QString()), moNFCe);
}
