// The lookups' HTTPS: the peer's certificate is verified against the system's store or the configured authorities.
#include "registers/lookups/ConsultaCEP.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/ServidorHTTPTeste.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavoren;

// Runs one CEP lookup twice against the same loopback TLS server. With default settings the
// certificate's authority is unknown, so the constructor must throw EErroHTTP of type Seguranca;
// once ArquivoCA names a file holding that authority's certificate, the same address must answer.
TEST(ConexaoSegura, UnknownAuthorityRefusedConfiguredOneTrusted)
{
    test::AutoridadeTeste autoridade(QStringLiteral("AC LOOPBACK"));
    const auto [certificado, chave] = autoridade.CertificadoServidor();
    ASSERT_FALSE(certificado.isEmpty());
    test::ServidorHTTPTeste servidor(certificado, chave);
    servidor.Responder("/ws/01001000/xml/", {200, "<xmlcep><cep>01001-000</cep><uf>SP</uf></xmlcep>"});
    TServicosConsulta s;
    s.EnderecoCEP = servidor.Base();
    s.Http.TempoLimiteMs = 5000;

    QString falha;
    try {
        TConsultaCEP consulta(QStringLiteral("01001000"), s);
    } catch (const EErroHTTP& e) {
        falha = e.Mensagem();
        EXPECT_EQ(e.Tipo(), EErroHTTP::Seguranca);
    }
    EXPECT_TRUE(falha.startsWith("Falha na conexão segura com o serviço em " + servidor.Base().mid(8) + ": "))
        << falha.toStdString();
    // The refusal comes before the request is sent, so the server has recorded no path.
    EXPECT_TRUE(servidor.Pedidos().isEmpty());

    QTemporaryDir pasta;
    s.Http.ArquivoCA = pasta.filePath("ca.pem");
    ASSERT_TRUE(test::GravarArquivoTeste(s.Http.ArquivoCA, autoridade.CertificadoPem()));
    TConsultaCEP consulta(QStringLiteral("01001000"), s);
    EXPECT_EQ(consulta.Cep, "01001-000");
    EXPECT_EQ(consulta.Uf, "SP");
}
