#pragma once
// Real enveloped signatures for the fiscal-document families' tests: made by the project's signer (TDFeSSL) with a
// company certificate made for the run, then verified by xmlsec1 on its own.

#include "CertificadosTeste.h"
#include "dfe/DFeSSL.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tavoren::test {

// An authority and a company certificate (RSA-2048, CNPJ 11222333000181) made once per test run; documents are
// signed by TDFeSSL with it and verified by xmlsec1 against the authority. The document to sign may carry the
// empty Signature block written by the writer as the template. The element names default to the NF-e's.
class AssinaturaTeste {
public:
    static AssinaturaTeste& Instancia();

    // The signed document, or '' with `erro` holding the reason.
    QString Assinar(const QString& xml, QString& erro, const QString& docElement = QStringLiteral("NFe"),
                    const QString& infElement = QStringLiteral("infNFe"));
    // True when xmlsec1 verifies the signature of `xml` (the signed element `elemento` carries the Id) with a
    // certificate issued by the run's authority; `erro` holds xmlsec1's messages.
    bool Verificar(const QString& xml, QString& erro, const QString& elemento = QStringLiteral("infNFe"));

    // The signer, configured with the run's certificate.
    dfe::TDFeSSL& SSL() { return m_ssl; }
    AutoridadeTeste& Autoridade() { return m_autoridade; }
    const AutoridadeTeste::Empresa& Empresa() const { return m_empresa; }
    QString Senha() const { return QStringLiteral("s3nh@ teste"); }
    QString Pasta() const { return m_pasta.path(); }

private:
    AssinaturaTeste();
    bool Executar(const QStringList& argumentos, QString& erro);

    QTemporaryDir m_pasta;
    AutoridadeTeste m_autoridade{QStringLiteral("AC TAVOREN TESTE")};
    AutoridadeTeste::Empresa m_empresa;
    QString m_arquivoCA;
    dfe::TDFeSSL m_ssl;
    QString m_erroInicial;
};

} // namespace tavoren::test
