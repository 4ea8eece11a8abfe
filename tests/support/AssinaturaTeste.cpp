/*
 * Signs XML with a company certificate made for the run and checks signatures with the external
 * xmlsec1 program. One shared instance makes the certificate once, writes the authority's PEM to a
 * temporary folder and hands the same PFX and password to the signer. A setup failure is kept as
 * text, and signing and verifying both return it before doing anything else.
 */
#include "AssinaturaTeste.h"

#include <QProcess>
#include <QStandardPaths>

namespace tavoren::test {

namespace {

const QString kEmitente = QStringLiteral("11222333000181");

} // namespace

AssinaturaTeste& AssinaturaTeste::Instancia()
{
    static AssinaturaTeste instancia;
    return instancia;
}

AssinaturaTeste::AssinaturaTeste()
{
    if (!m_pasta.isValid()) {
        m_erroInicial = QStringLiteral("no temporary folder");
        return;
    }
    m_empresa = m_autoridade.CertificadoEmpresa(kEmitente, Senha(), {}, {}, QStringLiteral("ORVANE DISTRIBUIDORA LTDA"));
    m_arquivoCA = m_pasta.filePath(QStringLiteral("ca.pem"));
    if (m_empresa.pfx.isEmpty() || !GravarArquivoTeste(m_arquivoCA, m_autoridade.CertificadoPem()))
        m_erroInicial = QStringLiteral("certificate not made");
    m_ssl.setDadosPFX(m_empresa.pfx);
    m_ssl.setSenha(Senha());
}

bool AssinaturaTeste::Executar(const QStringList& argumentos, QString& erro)
{
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("xmlsec1"));
    if (programa.isEmpty()) {
        erro = QStringLiteral("xmlsec1 not found (scripts/install-deps installs it)");
        return false;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, argumentos);
    // False also when the program fails to start, so both cases end here; the second wait lets the
    // killed process end before p is destroyed.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        erro = QStringLiteral("xmlsec1 did not finish");
        return false;
    }
    // Filled on success too, so callers go by the result and not by an empty erro.
    erro = QString::fromLocal8Bit(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString AssinaturaTeste::Assinar(const QString& xml, QString& erro, const QString& docElement,
                                 const QString& infElement)
{
    if (!m_erroInicial.isEmpty()) {
        erro = m_erroInicial;
        return {};
    }
    try {
        return m_ssl.Assinar(xml, docElement, infElement);
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
        return {};
    }
}

bool AssinaturaTeste::Verificar(const QString& xml, QString& erro, const QString& elemento)
{
    if (!m_erroInicial.isEmpty()) {
        erro = m_erroInicial;
        return false;
    }
    const QString entrada = m_pasta.filePath(QStringLiteral("verificar.xml"));
    if (!GravarArquivoTeste(entrada, xml.toUtf8())) {
        erro = QStringLiteral("input not written");
        return false;
    }
    // The id-attr option names Id as the ID attribute of elemento; without a DTD xmlsec1 could not
    // resolve the signature's reference to it.
    return Executar({QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), m_arquivoCA,
                     QStringLiteral("--id-attr:Id"), elemento, entrada},
                    erro);
}

} // namespace tavoren::test
