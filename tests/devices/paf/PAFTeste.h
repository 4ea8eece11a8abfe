#pragma once
// What the PAF files' tests share: a data folder of the test's own (the settings with the keys, the RFD folders),
// keys made with the openssl program, and the openssl program's own check of an EAD line.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavoren::test {

inline QByteArray LerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void GravarArquivo(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    f.write(dados);
}

// Runs openssl with an argument vector; its output, or the error text on failure.
inline bool OpenSSL(const QStringList& argumentos, QByteArray* saida = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("openssl"), argumentos);
    if (!p.waitForFinished(30000))
        return false;
    if (saida)
        *saida = p.readAllStandardOutput() + p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The public PEM of a private key text, written in `pasta`.
inline QString ChavePublica(const QString& pasta, const QByteArray& privada)
{
    static int n = 0;
    const QString entrada = pasta + QStringLiteral("/p-%1.pem").arg(++n);
    const QString saida = entrada + QStringLiteral(".pub");
    GravarArquivo(entrada, privada);
    EXPECT_TRUE(OpenSSL({QStringLiteral("pkey"), QStringLiteral("-in"), entrada, QStringLiteral("-pubout"),
                         QStringLiteral("-out"), saida}));
    return saida;
}

// Whether the file's last line, "EAD" + hex, is the MD5/RSA signature of every byte before it, by openssl.
inline bool EADConfere(const QString& pasta, const QByteArray& arquivo, const QString& publica)
{
    // The line is the file's last 259 bytes (the hexadecimal digits may hold "EAD" themselves).
    const qsizetype p = arquivo.size() - 259;
    if (p < 0 || arquivo.mid(p, 3) != "EAD")
        return false;
    const QString dados = pasta + QStringLiteral("/dados.bin");
    const QString assinatura = pasta + QStringLiteral("/assinatura.bin");
    GravarArquivo(dados, arquivo.left(p));
    GravarArquivo(assinatura, QByteArray::fromHex(arquivo.mid(p + 3)));
    QByteArray saida;
    const bool ok = OpenSSL({QStringLiteral("dgst"), QStringLiteral("-md5"), QStringLiteral("-verify"), publica,
                             QStringLiteral("-signature"), assinatura, dados},
                            &saida);
    return ok && saida.contains("Verified OK");
}

class PastaDadosPAF : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        anterior = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(pasta.filePath(QStringLiteral("dados"))));
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", anterior); }

    // A new 1024-bit RSA key: its private PEM, with the public PEM beside it in `publica`.
    QByteArray NovaChave(const QString& publica)
    {
        const QString privada = pasta.filePath(QStringLiteral("privada-%1.pem").arg(++chaves));
        EXPECT_TRUE(OpenSSL({QStringLiteral("genrsa"), QStringLiteral("-out"), privada, QStringLiteral("1024")}));
        EXPECT_TRUE(OpenSSL({QStringLiteral("rsa"), QStringLiteral("-in"), privada, QStringLiteral("-pubout"),
                             QStringLiteral("-out"), publica}));
        return LerArquivo(privada);
    }
    QString Publica(const QByteArray& privada) { return ChavePublica(pasta.path(), privada); }
    bool EADConfere(const QByteArray& arquivo, const QString& publica) { return tavoren::test::EADConfere(pasta.path(), arquivo, publica); }

    QTemporaryDir pasta;
    QByteArray anterior;
    int chaves = 0;
};

} // namespace tavoren::test
