// The request base against the loopback HTTPS server of tests/support, which requires a client certificate of the
// test authority: the SOAP envelope, saved files, retries, the certificate's validity, the server's authority, a
// stalled server, the integrator and the transmit handler.
#include "NFeTeste.h"

#include "dfe/DFeException.h"
#include "dfe/DFeMensagens.h"
#include "dfe/DFeWebService.h"
#include "dfe/VUVuDFe.h"
#include "tests/support/ServidorHTTPTeste.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavoren;
using namespace tavoren::dfe;
using namespace tavoren::nfe::teste;

namespace {

// The tests build the expected namespace and action from this same constant, so a change here
// moves the sent text and the expectation together. An accidental edit of the address would
// therefore not show up as a failure.
const QString kServico = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4");
// One answer shared by every way in: HTTP body, base64 field of the integrator and text set by the
// transmit handler. Its cStat of 107 is what makes TratarResposta, and so Executar, return true.
const QByteArray kResposta =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\">"
    "<soap:Body><nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4\">"
    "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
    "<verAplic>SP_NFE_PL009_V4</verAplic><cStat>107</cStat><xMotivo>Servico em Operacao</xMotivo><cUF>35</cUF>"
    "<dhRecbto>2024-03-05T10:21:00-03:00</dhRecbto><tMed>1</tMed></retConsStatServ></nfeResultMsg></soap:Body>"
    "</soap:Envelope>";

// The smallest request the base can run: Executar calls these overrides, and the test reads what
// they leave behind. The class name is itself checked, since the log is expected to hold "Inicio
// TStatusTeste".
class TStatusTeste : public TDFeWebService {
public:
    using TDFeWebService::TDFeWebService;
    // Read again through DefinirURL on each run, so one object can be pointed at another route
    // between two calls of Executar.
    QString Endereco;
    // Becomes the action parameter of the Content-Type; the value "*" makes the request go out
    // without that parameter.
    QString Acao = kServico + QStringLiteral("/nfeStatusServicoNF");
    int cStat = 0;

protected:
    void DefinirURL() override { URL = Endereco; }
    void DefinirServicoEAction() override
    {
        Servico = kServico;
        SoapAction = Acao;
    }
    void DefinirDadosMsg() override
    {
        TConsStatServ c(QStringLiteral("4.00"), true, QString(), kAtributoNameSpaceNFe);
        c.cUF = 35;
        DadosMsg = c.GerarXML();
    }
    // Placed in the header right after cUF, which the envelope check expects as adjacent text.
    QString GerarVersaoDadosSoap() override { return QStringLiteral("<versaoDados>4.00</versaoDados>"); }
    // Works on RetornoWS, which the base has filled by the time it calls this. The group goes into
    // RetWS first, because VerificarRetornoVazio and the reader after it both depend on that
    // extraction. Any status other than 107 makes the run return false without an exception.
    bool TratarResposta() override
    {
        TLeitor l;
        l.Arquivo = RetornoWS;
        RetWS = l.ExtrairGrupo(1, QStringLiteral("retConsStatServ"));
        VerificarRetornoVazio();
        TRetConsStatServ r;
        r.XmlRetorno = RetWS;
        r.LerXml();
        cStat = r.cStat;
        return cStat == 107;
    }
};

class IntegradorTeste : public TVUVuIntegrador {
public:
    QString resposta;
    // Ignores its argument and hands back the text the test chose. Parametros, inherited, still
    // holds what the request put there, so a test can inspect it afterwards.
    QString Enviar(int) override { return resposta; }
};

// A component with the run's company certificate, trusting the test authority, saving into `pasta`.
struct Ambiente {
    // Declared before the component, so it is destroyed after it: the CA file and the saved
    // documents exist for the component's whole life.
    QTemporaryDir pasta;
    TVUVuDFe componente;
    Ambiente()
    {
        AssinaturaTeste& a = AssinaturaTeste::Instancia();
        TConfiguracoes& c = componente.Configuracoes();
        c.Certificados().setDadosPFX(a.Empresa().pfx);
        c.Certificados().setSenha(a.Senha());
        // The CA is configured by path, not by content, so the PEM has to be on disk before
        // setArquivoCA names it. It lies outside "docs", which keeps it out of the listing of
        // saved files.
        const QString ca = pasta.filePath(QStringLiteral("ca.pem"));
        test::GravarArquivoTeste(ca, a.Autoridade().CertificadoPem());
        c.Certificados().setArquivoCA(ca);
        c.Arquivos().setPathSalvar(pasta.filePath(QStringLiteral("docs")));
        // Ample for a loopback answer; the stalled server's test lowers it to 800 so that it ends
        // quickly.
        c.WebServices().setTimeOut(10000);
    }
};

// The loopback server with a certificate of the test authority, requiring a client certificate of it.
test::ServidorHTTPTeste::TLS TlsServidor()
{
    test::AutoridadeTeste& autoridade = AssinaturaTeste::Instancia().Autoridade();
    const auto [certificado, chave] = autoridade.CertificadoServidor();
    // The third member is the authority the server checks clients against, separate from the one
    // that signed its own certificate. Here both are the same; the unknown authority test makes
    // them differ.
    return {certificado, chave, autoridade.CertificadoPem()};
}

} // namespace

TEST(DFeWebService, EnvelopeSentWithTheClientCertificateAndAnswerRead)
{
    Ambiente amb;
    test::ServidorHTTPTeste servidor(TlsServidor());
    servidor.Responder("/ws/status", {200, kResposta, "application/soap+xml; charset=utf-8"});
    TStatusTeste ws(amb.componente);
    ws.Endereco = servidor.Base() + QStringLiteral("/ws/status");
    // These two stems yield four names: each is saved as the bare message and, with "-soap" added,
    // as the whole envelope.
    ws.ArqEnv = QStringLiteral("ped-sta");
    ws.ArqResp = QStringLiteral("sta");
    amb.componente.Configuracoes().WebServices().Salvar = true;
    ASSERT_TRUE(ws.Executar()) << qPrintable(ws.RetornoWS);
    EXPECT_EQ(ws.cStat, 107);

    const QList<test::ServidorHTTPTeste::Requisicao> pedidos = servidor.Requisicoes();
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(pedidos.size(), 1);
    const test::ServidorHTTPTeste::Requisicao& p = pedidos.front();
    EXPECT_EQ(p.metodo, "POST");
    // SOAP 1.2 carries the action inside the Content-Type, quoted, and not in a header of its own.
    EXPECT_EQ(p.Cabecalho("Content-Type"),
              "application/soap+xml; charset=utf-8; action=\"" + (kServico + QStringLiteral("/nfeStatusServicoNF")).toUtf8() + '"');
    EXPECT_TRUE(p.corpo.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope xmlns:xsi="));
    EXPECT_TRUE(p.corpo.contains("<soap12:Header><nfeCabecMsg xmlns=\"" + kServico.toUtf8() +
                                 "\"><cUF>35</cUF><versaoDados>4.00</versaoDados></nfeCabecMsg></soap12:Header>"));
    // The message must follow the opening nfeDadosMsg directly: an XML declaration between them
    // would make the envelope malformed.
    EXPECT_TRUE(p.corpo.contains("<soap12:Body><nfeDadosMsg xmlns=\"" + kServico.toUtf8() + "\"><consStatServ "));
    EXPECT_EQ(ErrosSchema(ws.DadosMsg, QStringLiteral("consStatServ_v4.00.xsd")), QString());

    // Message, envelope and answer saved under the time-stamp prefix.
    const QStringList salvos = QDir(amb.pasta.filePath(QStringLiteral("docs"))).entryList(QDir::Files);
    // The anchors and the digits keep the names apart. Without them "sta.xml" would also match the
    // end of "ped-sta.xml", and the count of one would fail.
    for (const char* fim : {"ped-sta.xml", "ped-sta-soap.xml", "sta.xml", "sta-soap.xml"})
        EXPECT_EQ(salvos.filter(QRegularExpression(QStringLiteral("^\\d{14}-") + QLatin1String(fim) + u'$')).size(), 1)
            << fim << qPrintable(salvos.join(u' '));

    // Without a header element and with no SOAP action.
    TStatusTeste semCabecalho(amb.componente);
    semCabecalho.Endereco = ws.Endereco;
    semCabecalho.ElementoCabecalho.clear();
    semCabecalho.Acao = QStringLiteral("*");
    ASSERT_TRUE(semCabecalho.Executar());
    // The server has by now logged two requests, so the newest is the one without a header.
    const test::ServidorHTTPTeste::Requisicao ultimo = servidor.Requisicoes().last();
    EXPECT_FALSE(ultimo.corpo.contains("Header"));
    EXPECT_EQ(ultimo.Cabecalho("Content-Type"), "application/soap+xml; charset=utf-8");
}

TEST(DFeWebService, RetriesAndFailures)
{
    Ambiente amb;
    test::ServidorHTTPTeste servidor(TlsServidor());
    // The answers are given in order: the first request gets 503 and the second gets 200, so a
    // single retry is enough to succeed.
    servidor.Responder("/ws/instavel", QList<test::ServidorHTTPTeste::Resposta>{{503, "ocupado"}, {200, kResposta}});
    servidor.Responder("/ws/fora", {500, "<soap:Fault>falha interna</soap:Fault>"});
    servidor.NaoResponder("/ws/parado");

    int tentativas = 0;
    // Asks for a retry on the first failure only. On "/ws/instavel" the 503 raises the counter to
    // 1 and the second send succeeds. On "/ws/fora", with the counter reset, the second 500 raises
    // it to 2, no retry is asked for and the error surfaces. Both routes thus see two requests.
    amb.componente.OnTransmitError = [&tentativas](int http, int, const QString&, const QString&, const QString&,
                                                   bool& retentar, bool&) {
        ++tentativas;
        retentar = tentativas == 1;
        EXPECT_GE(http, 500);
    };
    TStatusTeste ws(amb.componente);
    ws.Endereco = servidor.Base() + QStringLiteral("/ws/instavel");
    EXPECT_TRUE(ws.Executar());
    EXPECT_EQ(servidor.Pedidos().count("/ws/instavel"), 2);

    // Retried once, failing again: the failure reaches the error routine with the server's answer.
    tentativas = 0;
    ws.Endereco = servidor.Base() + QStringLiteral("/ws/fora");
    const QString erro = MensagemDeErro([&] { ws.Executar(); });
    EXPECT_TRUE(erro.contains(QStringLiteral("respondeu com o erro HTTP 500"))) << qPrintable(erro);
    EXPECT_TRUE(erro.contains(QStringLiteral("falha interna")));
    EXPECT_EQ(servidor.Pedidos().count("/ws/fora"), 2);
    // The runs below go without a retry handler, so what they show is the base's own treatment of
    // the failure.
    amb.componente.OnTransmitError = nullptr;

    // A stalled server ends within the time-out with a clear message.
    amb.componente.Configuracoes().WebServices().setTimeOut(800);
    ws.Endereco = servidor.Base() + QStringLiteral("/ws/parado");
    EXPECT_EQ(MensagemDeErro([&] { ws.Executar(); }), QStringLiteral("O serviço em ") + servidor.Base().mid(8) +
                                              QStringLiteral(" não respondeu a tempo."));

    // A log handler that treats errors turns them into a false result.
    QStringList log;
    // Marking the error line as handled is what makes Executar return false where the run above
    // threw. Other lines stay unhandled and are just collected.
    amb.componente.OnGerarLog = [&log](const QString& linha, bool& tratado) {
        log << linha;
        tratado = linha.startsWith(QStringLiteral("ERRO: "));
    };
    // The address is still the stalled route, so this run waits out the time-out once more.
    EXPECT_FALSE(ws.Executar());
    EXPECT_TRUE(log.contains(QStringLiteral("Inicio TStatusTeste")));
    EXPECT_TRUE(log.last().startsWith(QStringLiteral("ERRO: O serviço em ")));
}

TEST(DFeWebService, CertificatesOnBothSides)
{
    AssinaturaTeste& a = AssinaturaTeste::Instancia();
    // Shared by the first two cases, and its route would answer 200. An empty request list
    // therefore proves that nothing got through, which holds only while no case before it
    // succeeds.
    test::ServidorHTTPTeste servidor(TlsServidor());
    servidor.Responder("/ws/status", {200, kResposta});

    // An expired certificate stops the send before anything leaves.
    {
        Ambiente amb;
        // Taken once, so that the certificate's dates and the date expected in the message come
        // from the same instant.
        const QDateTime agora = QDateTime::currentDateTimeUtc();
        const auto vencido = a.Autoridade().CertificadoEmpresa(QStringLiteral("11222333000181"), a.Senha(),
                                                               agora.addDays(-400), agora.addDays(-1));
        amb.componente.Configuracoes().Certificados().setDadosPFX(vencido.pfx);
        TStatusTeste ws(amb.componente);
        ws.Endereco = servidor.Base() + QStringLiteral("/ws/status");
        // The message shows the expiry as a local date, hence toLocalTime: an expiry at 01:00 UTC
        // falls on the previous day in a zone three hours behind.
        EXPECT_EQ(MensagemDeErro([&] { ws.Executar(); }),
                  QStringLiteral("Data de Validade do Certificado já expirou: ") +
                      agora.addDays(-1).toLocalTime().toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_TRUE(servidor.Pedidos().isEmpty());
    }
    // Without a client certificate the server refuses the connection.
    {
        Ambiente amb;
        // Empty data replaces the certificate set by Ambiente. Only the presence of an error is
        // checked below, not its wording.
        amb.componente.Configuracoes().Certificados().setDadosPFX({});
        TStatusTeste ws(amb.componente);
        ws.Endereco = servidor.Base() + QStringLiteral("/ws/status");
        EXPECT_FALSE(MensagemDeErro([&] { ws.Executar(); }).isEmpty());
        EXPECT_TRUE(servidor.Pedidos().isEmpty());
    }
    // Never over clear text.
    {
        Ambiente amb;
        // Built without TLS, so its base address is plain HTTP. The route exists, and the empty
        // request list shows that the scheme is checked before sending.
        test::ServidorHTTPTeste http;
        http.Responder("/ws/status", {200, kResposta});
        TStatusTeste ws(amb.componente);
        ws.Endereco = http.Base() + QStringLiteral("/ws/status");
        EXPECT_TRUE(MensagemDeErro([&] { ws.Executar(); }).startsWith(QStringLiteral("O serviço só é acessado por HTTPS")));
        EXPECT_TRUE(http.Pedidos().isEmpty());
    }
    // A server whose certificate another authority signed is refused.
    {
        Ambiente amb;
        test::AutoridadeTeste outra(QStringLiteral("AC DESCONHECIDA"));
        const auto [certificado, chave] = outra.CertificadoServidor();
        // The server still accepts the client's certificate, as it checks it against the run's
        // authority. The refusal can then come only from the client's distrust of the server's
        // certificate.
        test::ServidorHTTPTeste estranho({certificado, chave, a.Autoridade().CertificadoPem()});
        estranho.Responder("/ws/status", {200, kResposta});
        TStatusTeste ws(amb.componente);
        ws.Endereco = estranho.Base() + QStringLiteral("/ws/status");
        const QString erro = MensagemDeErro([&] { ws.Executar(); });
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha na conexão segura com o serviço em "))) << qPrintable(erro);
        EXPECT_TRUE(estranho.Pedidos().isEmpty());
    }
}

TEST(DFeWebService, IntegratorAndTransmitHandler)
{
    Ambiente amb;
    TStatusTeste ws(amb.componente);
    // No server is started in this test, so a successful run shows that the integrator or the
    // handler took the place of the network.
    ws.Endereco = QStringLiteral("https://127.0.0.1:1/nunca");

    IntegradorTeste integrador;
    amb.componente.setIntegrador(&integrador);
    // Too few fields: the answer is split at "|" and a lone "1" is rejected as a whole.
    integrador.resposta = QStringLiteral("1");
    EXPECT_EQ(MensagemDeErro([&] { ws.Executar(); }), QStringLiteral("Resposta do Integrador inválida"));
    // With four fields there is no answer to read, and the third one is reported as the error
    // text.
    integrador.resposta = QStringLiteral("1|2|Sessão recusada|4");
    EXPECT_EQ(MensagemDeErro([&] { ws.Executar(); }), QStringLiteral("Sessão recusada"));
    // The seventh field holds the answer in base64, after six separators; decoded, it goes through
    // TratarResposta like an HTTP body.
    integrador.resposta = QStringLiteral("1|2|3|4|5|6|") + QString::fromLatin1(kResposta.toBase64());
    EXPECT_TRUE(ws.Executar());
    EXPECT_EQ(integrador.Parametros.value(QStringLiteral("versaoDados")), QString());
    EXPECT_EQ(QByteArray::fromBase64(integrador.Parametros.value(QStringLiteral("dados")).toLatin1()),
              ws.EnvelopeSoap.toUtf8());
    // The component holds a plain pointer, and the integrator, declared after amb, is destroyed
    // first. Clearing it also lets the next runs reach OnTransmit.
    amb.componente.setIntegrador(nullptr);

    QString enviado;
    // Stands in for the HTTP exchange: it receives the envelope and must supply both the answer
    // and the status.
    amb.componente.OnTransmit = [&enviado](const QString& dados, const QString&, const QString&, const QString&,
                                           QString& resposta, int& http, int&) {
        enviado = dados;
        resposta = QString::fromUtf8(kResposta);
        http = 200;
    };
    EXPECT_TRUE(ws.Executar());
    EXPECT_EQ(enviado, ws.EnvelopeSoap);
    // Sets nothing but the internal error; a non-zero value there is enough to fail the run with
    // the generic message.
    amb.componente.OnTransmit = [](const QString&, const QString&, const QString&, const QString&, QString&, int&,
                                   int& interno) { interno = 5; };
    EXPECT_EQ(MensagemDeErro([&] { ws.Executar(); }), QStringLiteral("Erro ao Transmitir"));
}
