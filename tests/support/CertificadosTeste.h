#pragma once
// Certificates made by the tests with OpenSSL: a certificate authority of their own, server certificates for
// loopback, and company certificates (RSA-2048, the CNPJ in the ICP-Brasil otherName and after ':' in the common
// name) as PKCS#12 files with a password, valid when the test says.
//
//   test::AutoridadeTeste ca("AC TESTE");
//   auto [cert, chave] = ca.CertificadoServidor();                 // PEM, for 127.0.0.1 and localhost
//   QByteArray pfx = ca.CertificadoEmpresa("11222333000181", "senha"); // valid from an hour ago for 30 days

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <utility>

namespace tavoren::test {

class AutoridadeTeste {
public:
    explicit AutoridadeTeste(const QString& nome);
    ~AutoridadeTeste();
    AutoridadeTeste(const AutoridadeTeste&) = delete;
    AutoridadeTeste& operator=(const AutoridadeTeste&) = delete;

    QByteArray CertificadoPem() const;

    // Certificate and key (PEM) of a server on loopback.
    std::pair<QByteArray, QByteArray> CertificadoServidor();

    struct Empresa {
        QByteArray pfx;            // PKCS#12 with the key, the certificate and this authority's certificate
        QByteArray certificadoPem;
        QByteArray chavePem;
    };
    // A company certificate valid from `inicio` to `fim` (default: an hour ago to 30 days ahead).
    Empresa CertificadoEmpresa(const QString& cnpj, const QString& senha, const QDateTime& inicio = {},
                               const QDateTime& fim = {}, const QString& razaoSocial = QStringLiteral("EMPRESA TESTE"));

private:
    struct Dados;
    std::unique_ptr<Dados> d;
};

// Writes `conteudo` to `caminho` readable by its owner only; false when it cannot.
bool GravarArquivoTeste(const QString& caminho, const QByteArray& conteudo);

} // namespace tavoren::test
