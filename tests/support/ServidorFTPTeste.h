#pragma once
// The tax authority's FTP server stood in for by Debian's pyftpdlib on loopback (tests/support/servidor_ftp.py):
// user "roi", password "s3gr3d0!", a folder of its own where the files arrive, every command it gets recorded (the
// password as "***"). Given a certificate and key, it requires TLS on the control connection and on every data
// connection (a transfer over a clear one is refused). Disponivel() is false
// when python3-pyftpdlib or python3-openssl (scripts/install-deps) is missing.

#include "CaminhosTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace tavoren::test {

class TServidorFTPTeste {
public:
    static bool Disponivel()
    {
        return QProcess::execute(QStringLiteral("/usr/bin/python3"),
                                 {QStringLiteral("-c"), QStringLiteral("import pyftpdlib, OpenSSL")}) == 0;
    }
    static QString Usuario() { return QStringLiteral("roi"); }
    static QString Senha() { return QStringLiteral("s3gr3d0!"); }

    explicit TServidorFTPTeste(const QString& Certificado = {}, const QString& Chave = {})
    {
        QDir(m_pasta.path()).mkdir(QStringLiteral("recebidos"));
        QStringList args{CaminhoFonte("tests/support/servidor_ftp.py"), Recebidos(), Usuario(), Senha(), Registro()};
        if (!Certificado.isEmpty())
            args << Certificado << Chave;
        m_processo.start(QStringLiteral("/usr/bin/python3"), args);
        if (m_processo.waitForReadyRead(10000))
            m_porta = m_processo.readLine().trimmed().toInt();
    }
    ~TServidorFTPTeste()
    {
        m_processo.kill();
        m_processo.waitForFinished(5000);
    }
    TServidorFTPTeste(const TServidorFTPTeste&) = delete;
    TServidorFTPTeste& operator=(const TServidorFTPTeste&) = delete;

    // 0 when the server did not start.
    int Porta() const { return m_porta; }
    QString Recebidos() const { return m_pasta.filePath(QStringLiteral("recebidos")); }
    // A file as it arrived ("(ausente)" when it did not).
    QByteArray Recebido(const QString& Nome) const
    {
        QFile f(QDir(Recebidos()).filePath(Nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
    }
    QString Registro() const { return m_pasta.filePath(QStringLiteral("comandos.log")); }
    QStringList Comandos() const
    {
        QFile f(Registro());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_pasta;
    QProcess m_processo;
    int m_porta = 0;
};

} // namespace tavoren::test
