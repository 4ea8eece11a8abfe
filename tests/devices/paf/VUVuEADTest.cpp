// The file signature checked by the openssl program with the public half of the key that signed it.
#include "devices/paf/ChavesPAF.h"
#include "devices/paf/VUVuEAD.h"
#include "framework/data/PastaPrograma.h"
#include "tests/devices/paf/PAFTeste.h"

#include <QBuffer>
#include <QFileInfo>

namespace tavoren::test {
namespace {

using EAD = PastaDadosPAF;

QString mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EVUVuEADException& e) {
        return e.message();
    }
    return {};
}

TEST_F(EAD, LinhaAssinadaConfereNoOpenSSLEmCadaForma)
{
    const QString publica = pasta.filePath(QStringLiteral("publica.pem"));
    const QByteArray chave = NovaChave(publica);
    TVUVuEAD ead;
    ead.OnGetChavePrivada = [&](QString& c) { c = QString::fromLatin1(chave); };
    const QString arquivo = pasta.filePath(QStringLiteral("arquivo.txt"));
    auto assinar = [&](bool remover) { return ead.AssinarArquivoComEAD(arquivo, remover).toLatin1(); };

    struct Caso {
        const char* nome;
        QByteArray conteudo;
        int assinaturas;  // without removal before the last
        bool remover;     // the last signing
        QByteArray antes; // what precedes the last EAD line
    };
    const Caso casos[] = {
        {"sem quebra no fim", "A\r\nB", 0, false, "A\r\nB\r\n"},
        {"termina em LF", "A\nB\n", 0, false, "A\nB\n"},
        {"assinado de novo sem remover", "A\r\n", 1, false, {}},
        {"assinado de novo removendo", "A\r\n", 1, true, "A\r\n"},
    };
    for (const Caso& c : casos) {
        GravarArquivo(arquivo, c.conteudo);
        QByteArray primeira;
        for (int i = 0; i < c.assinaturas; ++i)
            primeira = assinar(false);
        const QByteArray ultima = assinar(c.remover);
        const QByteArray final = LerArquivo(arquivo);
        EXPECT_EQ(ultima.size(), 259) << c.nome;
        EXPECT_TRUE(final.endsWith(ultima)) << c.nome << ": no line break after the EAD line";
        const QByteArray antes = c.antes.isEmpty() ? c.conteudo + primeira + "\r\n" : c.antes;
        EXPECT_EQ(final, antes + ultima) << c.nome;
        EXPECT_TRUE(EADConfere(final, publica)) << c.nome;
        QByteArray alterado = final;
        alterado[0] = 'Z';
        EXPECT_FALSE(EADConfere(alterado, publica)) << c.nome << ": a changed byte fails the check";
    }
}

TEST_F(EAD, LeituraEDescarteDaLinhaEAD)
{
    TVUVuEAD ead;
    const QByteArray linha = "EAD" + QByteArray(256, 'A');
    struct Caso {
        QByteArray conteudo;
        QByteArray lida;
    };
    const Caso casos[] = {
        {"X\r\n" + linha, linha},
        {"X\r\n" + linha + "\r\n", linha + "\r\n"},
        {"X\r\n" + linha.toLower(), linha},
        {"X\r\nEAD" + QByteArray(100, 'A'), {}},             // shorter than 259
        {"X\r\n" + QByteArray(259, 'B'), {}},                // not an EAD line
    };
    for (const Caso& c : casos) {
        QBuffer b;
        b.setData(c.conteudo);
        b.open(QIODevice::ReadOnly);
        EXPECT_EQ(ead.ObterEAD(b).toLatin1(), c.lida) << c.conteudo.left(20).toStdString();
    }
    ead.SetBufferSize(100);
    EXPECT_EQ(ead.BufferSize(), 1024);
}

TEST_F(EAD, ChavePadraoVemDaConfiguracaoEModuloSozinhoNaoAssina)
{
    TVUVuEAD ead;
    ead.OnGetChavePrivada = [](QString& c) { c.clear(); };
    const QString arquivo = pasta.filePath(QStringLiteral("arquivo.txt"));
    GravarArquivo(arquivo, "linha\r\n");
    ead.AssinarArquivoComEAD(arquivo, false);
    // The default key was written once, readable by its owner only, and is the key that signed.
    const QString pem = ArquivoPastaDados(QStringLiteral("paf/ead.pem"));
    EXPECT_EQ(QFileInfo(pem).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_TRUE(EADConfere(LerArquivo(arquivo), Publica(LerArquivo(pem))));

    // Another key configured signs instead.
    const QString publica = pasta.filePath(QStringLiteral("outra.pub"));
    const QByteArray outra = NovaChave(publica);
    const QString arquivoChave = pasta.filePath(QStringLiteral("outra.pem"));
    GravarArquivo(arquivoChave, outra);
    GravarChavePAF(QStringLiteral("ArquivoChavePrivada"), arquivoChave);
    GravarArquivo(arquivo, "linha\r\n");
    ead.AssinarArquivoComEAD(arquivo, false);
    EXPECT_TRUE(EADConfere(LerArquivo(arquivo), publica));

    struct Caso {
        QString chave, mensagem;
    };
    const Caso casos[] = {
        {QStringLiteral("<modulo>C0FFEE</modulo><expoente_publico>010001</expoente_publico>"),
         QStringLiteral("Erro ao ler a Chave")},
        {QStringLiteral("<MODULO>C0FFEE</MODULO><Expoente_Publico>3</Expoente_Publico>"),
         QStringLiteral("Erro ao ler a Chave")},  // tags of any case
        {QStringLiteral("<modulo></modulo><expoente_publico>3</expoente_publico>"),
         QStringLiteral("Erro: Modulo não informada")},
        {QStringLiteral("<modulo>AB</modulo><expoente_publico></expoente_publico>"),
         QStringLiteral("Erro: Expoente não informado")},
        {QStringLiteral("<modulo>AB</modulo><expoente_publico>XYZ</expoente_publico>"),
         QStringLiteral("Erro: Expoente inválido")},
        {QStringLiteral("<modulo>GG</modulo><expoente_publico>3</expoente_publico>"), QStringLiteral("Erro: Modulo inválido")},
        {QStringLiteral("-----BEGIN RSA PRIVATE KEY-----\nAAAA\n-----END RSA PRIVATE KEY-----"),
         QStringLiteral("Erro ao ler a Chave")},
    };
    GravarArquivo(arquivo, "linha\r\n");
    for (const Caso& c : casos) {
        ead.OnGetChavePrivada = [&](QString& k) { k = c.chave; };
        EXPECT_EQ(mensagem([&] { ead.AssinarArquivoComEAD(arquivo, true); }), c.mensagem) << c.chave.toStdString();
    }
}

} // namespace
} // namespace tavoren::test
