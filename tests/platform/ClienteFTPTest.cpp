// The FTP client against Debian's pyftpdlib on loopback (tests/support/servidor_ftp.py), which records every
// command: files received byte for byte after MODE S in active mode on one connection, a refused password named
// with nothing sent, FTPS refused by a server without TLS and accepted, verified, by one with a certificate the test
// makes, which takes no file over a clear data connection: the files reach it under TLS.

#include "platform/ClienteFTP.h"
#include "tests/support/ServidorFTPTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavoren;

namespace {

using ServidorFTP = tavoren::test::TServidorFTPTeste;

class ClienteFTPTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!ServidorFTP::Disponivel())
            GTEST_SKIP() << "python3-pyftpdlib e python3-openssl (scripts/install-deps) não instalados";
        // Two files, one with every byte value, so no conversion of line ends or characters goes unseen.
        QByteArray binario;
        for (int i = 0; i < 256; ++i)
            binario += char(i);
        m_arquivos = {Escrever("ROI1122233300018101122026083015.txt", QByteArray(126, 'X') + "\r\n" + binario),
                      Escrever("ROI1122233300018102122026083016.txt", "90\r\n")};
    }
    QString Escrever(const QString& nome, const QByteArray& dados)
    {
        QFile f(m_local.filePath(nome));
        f.open(QIODevice::WriteOnly);
        f.write(dados);
        return f.fileName();
    }
    static QByteArray Ler(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
    }
    TConexaoFTP Conexao(const ServidorFTP& s) const
    {
        TConexaoFTP c;
        c.Host = "127.0.0.1";
        c.Porta = s.Porta();
        c.Usuario = "roi";
        c.Senha = "s3gr3d0!";
        c.TempoLimiteMs = 20000;
        return c;
    }
    QTemporaryDir m_local;
    QStringList m_arquivos;
};

TEST_F(ClienteFTPTest, ArquivosChegamIntactosEmModoAtivoDepoisDeModeS)
{
    ServidorFTP s;
    ASSERT_GT(s.Porta(), 0);
    QStringList enviando;
    TEventosFTP ev;
    ev.Enviando = [&](const QString& a) { enviando << a; };
    EnviarArquivosFTP(Conexao(s), m_arquivos, ev);
    EXPECT_EQ(enviando, m_arquivos);
    for (const QString& a : m_arquivos)
        EXPECT_EQ(Ler(QDir(s.Recebidos()).filePath(QFileInfo(a).fileName())), Ler(a)) << a.toStdString();
    const QStringList c = s.Comandos();
    // One login for both files; MODE S before each STOR; PORT, never a passive command.
    EXPECT_EQ(c.filter(QRegularExpression("^USER ")).size(), 1) << c.join(" | ").toStdString();
    EXPECT_EQ(c.filter(QRegularExpression("^STOR ")),
              (QStringList{"STOR ROI1122233300018101122026083015.txt", "STOR ROI1122233300018102122026083016.txt"}));
    EXPECT_EQ(c.filter(QRegularExpression("^PORT ")).size(), 2);
    EXPECT_TRUE(c.filter(QRegularExpression("^(PASV|EPSV|APPE)")).isEmpty()) << c.join(" | ").toStdString();
    for (int i = 0; i < c.size(); ++i)
        if (c[i].startsWith("STOR ")) {
            const auto antes = c.mid(0, i);
            EXPECT_TRUE(antes.lastIndexOf("MODE S") > antes.lastIndexOf(QRegularExpression("^STOR ")));
        }
    // A second sending replaces the files rather than appending.
    EnviarArquivosFTP(Conexao(s), {m_arquivos[1]});
    EXPECT_EQ(Ler(QDir(s.Recebidos()).filePath(QFileInfo(m_arquivos[1]).fileName())), "90\r\n");
}

TEST_F(ClienteFTPTest, SenhaRecusadaNomeiaArquivoENadaEhEnviado)
{
    ServidorFTP s;
    ASSERT_GT(s.Porta(), 0);
    TConexaoFTP c = Conexao(s);
    c.Senha = "errada-123";
    try {
        EnviarArquivosFTP(c, m_arquivos);
        FAIL() << "enviou com a senha errada";
    } catch (const EErroFTP& e) {
        const QString m = QString::fromUtf8(e.what());
        EXPECT_TRUE(m.contains("ROI1122233300018101122026083015.txt")) << e.what();
        EXPECT_TRUE(m.contains("usuário ou senha recusados")) << e.what();
        EXPECT_TRUE(m.contains("Não enviados: ROI1122233300018102122026083016.txt")) << e.what();
        EXPECT_FALSE(m.contains("errada-123")) << e.what();
        EXPECT_EQ(e.NaoEnviados(), QStringList{"ROI1122233300018102122026083016.txt"});
    }
    EXPECT_TRUE(QDir(s.Recebidos()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(s.Comandos().filter(QRegularExpression("^(MODE|STOR|PORT)")).isEmpty())
        << s.Comandos().join(" | ").toStdString();
}

TEST_F(ClienteFTPTest, FTPSExigidoRecusaServidorSemTLSEAceitaOCertificadoConfiado)
{
    {
        ServidorFTP s;
        ASSERT_GT(s.Porta(), 0);
        TConexaoFTP c = Conexao(s);
        c.FTPS = true;
        try {
            EnviarArquivosFTP(c, m_arquivos);
            FAIL() << "enviou sem TLS";
        } catch (const EErroFTP& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains("ROI1122233300018101122026083015.txt")) << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains("TLS")) << e.what();
            EXPECT_EQ(e.NaoEnviados().size(), 1);
        }
        EXPECT_TRUE(s.Comandos().filter(QRegularExpression("^(USER|PASS|STOR)")).isEmpty())
            << s.Comandos().join(" | ").toStdString();
    }
    // A certificate for 127.0.0.1, itself the one authority trusted.
    QTemporaryDir pki;
    const QString cert = pki.filePath("servidor.pem"), chave = pki.filePath("chave.pem");
    ASSERT_EQ(QProcess::execute("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", chave, "-out",
                                            cert, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                                            "subjectAltName=IP:127.0.0.1"}),
              0);
    ServidorFTP s(cert, chave);
    ASSERT_GT(s.Porta(), 0);
    // The stand-in takes no file over a clear data connection (a client that never asks for PROT P), so the sending
    // below proves the data went under TLS.
    const QString claro = QStringLiteral(
        "import ftplib, io, ssl, sys\n"
        "f = ftplib.FTP_TLS(context=ssl.create_default_context(cafile=sys.argv[1]))\n"
        "f.connect('127.0.0.1', int(sys.argv[2])); f.login('roi', 's3gr3d0!')\n"
        "try:\n    f.storbinary('STOR claro.txt', io.BytesIO(b'x')); print('aceito')\n"
        "except ftplib.error_perm as e:\n    print(str(e)[:3])\n");
    QProcess py;
    py.start("/usr/bin/python3", {"-c", claro, cert, QString::number(s.Porta())});
    ASSERT_TRUE(py.waitForFinished(20000));
    const QByteArray resposta = py.readAllStandardOutput().trimmed();
    EXPECT_TRUE(resposta == "522" || resposta == "550") << resposta.toStdString() << py.readAllStandardError().toStdString();
    EXPECT_EQ(s.Recebido("claro.txt"), "(ausente)");

    TConexaoFTP c = Conexao(s);
    c.FTPS = true;
    c.ArquivoCA = cert;
    EnviarArquivosFTP(c, m_arquivos);
    for (const QString& a : m_arquivos)
        EXPECT_EQ(Ler(QDir(s.Recebidos()).filePath(QFileInfo(a).fileName())), Ler(a)) << a.toStdString();
    const QStringList comandos = s.Comandos();
    EXPECT_TRUE(comandos.contains("AUTH TLS")) << comandos.join(" | ").toStdString();
    EXPECT_TRUE(comandos.contains("PROT P")) << comandos.join(" | ").toStdString();
    EXPECT_FALSE(comandos.contains("PROT C")) << comandos.join(" | ").toStdString();
    // Without that authority the same server is not trusted.
    c.ArquivoCA = m_arquivos[1];
    EXPECT_THROW(EnviarArquivosFTP(c, m_arquivos), EErroFTP);
}

} // namespace
