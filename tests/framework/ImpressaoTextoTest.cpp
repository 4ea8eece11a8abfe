// The one run of a text print: a queue receives the set-up once, the lines in Windows-1252 with CR LF, pages and
// copies; the desktop file gets neither set-up nor anything but the text; a refused port writes nothing; a run an
// error leaves open is closed with what it wrote.

#include "framework/data/AvisosSaida.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "platform/PortaDispositivo.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/FilaImpressaoDuplo.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

class ImpressaoTextoTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
    }
    static QByteArray arquivo(const QString& nome)
    {
        QFile f(ObterPastaDesktop() + u'/' + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
    }
    TFilaImpressaoDuplo fila{QStringLiteral("MATRICIAL")};
    AbridorArquivos abridor;
};

TEST_F(ImpressaoTextoTest, ARunWritesSetUpOncePagesAndCopies)
{
    // "AÇÃO €" in Windows-1252, a line of control bytes, and the third line of a two-line page after a form feed.
    const QByteArray kTexto = QByteArray("A\xc7\xc3O \x80\r\n") + "\x1bGB\x1bH\r\n" + "\x0c" "C\r\n" + "\x0c";
    const struct {
        const char* caso;
        QString porta;
        int copias, pagina;
        QByteArray fila, arquivo; // what the queue received and what the desktop file holds
    } casos[] = {
        {"queue, two copies, pages of two lines", QStringLiteral("MATRICIAL"), 2, 2,
         (QByteArray("\x1b@\x1b" "C\x02", 5) + kTexto).repeated(2), "(ausente)"},
        {"desktop file: no set-up", QString::fromLatin1(kPortaArquivo), 1, 2, QByteArray(), kTexto},
    };
    for (const auto& c : casos) {
        QFile::remove(ObterPastaDesktop() + QStringLiteral("/Teste.txt"));
        const qsizetype antes = fila.Recebido().size();
        {
            TImpressaoTexto run(c.porta, QStringLiteral("Teste.txt"), c.copias);
            run.DefinirPagina(c.pagina);
            run.Preparar(QByteArray("\x1b@\x1b" "C\x02", 5));
            run.Preparar("NUNCA"); // once a run
            run.Linha(QStringLiteral("AÇÃO €"));
            run.Linha(QStringLiteral("\x1bGB\x1bH"));
            run.Linha(QStringLiteral("C")); // the third line of a two-line page
            run.SaltarPagina();
            run.Fechar();
            run.Fechar(); // sends once
        }
        EXPECT_EQ(fila.Recebido().mid(antes), c.fila) << c.caso;
        EXPECT_EQ(arquivo(QStringLiteral("Teste.txt")), c.arquivo) << c.caso;
    }
    EXPECT_EQ(abridor.abertos, QStringList{ObterPastaDesktop() + QStringLiteral("/Teste.txt")});
}

// The code page appended to what a run holds: ASCII (long enough for the vectorized pass), Latin-1, the code page's
// own 0x80 to 0x9F, and what it lacks (a C1 control, a character past it) as "?", the bytes before kept.
TEST(Windows1252Test, TextAppendedInTheCodePage)
{
    const QString longo = QString(70, QLatin1Char('x')) + QStringLiteral("|");
    const struct {
        QString texto;
        QByteArray bytes;
    } casos[] = {
        {longo, longo.toLatin1()},
        {longo + QStringLiteral("ÇÃÉ"), longo.toLatin1() + "\xc7\xc3\xc9"},
        {QStringLiteral("€ – ‘x’ Œ"), "\x80 \x96 \x91x\x92 \x8c"},
        {QStringLiteral("a") + QChar(0x81) + QChar(0x0100) + QStringLiteral("b"), "a??b"},
        {QString(), QByteArray()},
    };
    for (const auto& c : casos) {
        QByteArray saida("antes:");
        AcrescentarWindows1252(saida, c.texto);
        EXPECT_EQ(saida, "antes:" + c.bytes) << c.texto.toStdString();
        EXPECT_EQ(TextoWindows1252(c.texto), c.bytes);
    }
}

TEST_F(ImpressaoTextoTest, ARefusedPortWritesNothingAndAnErrorClosesTheRunWithWhatItWrote)
{
    EXPECT_THROW(TImpressaoTexto(QStringLiteral("/tmp/qualquer.txt"), QStringLiteral("x.txt")), EPortaRecusada);
    for (const QString& porta : {QStringLiteral("MATRICIAL"), QString::fromLatin1(kPortaArquivo)}) {
        try {
            TImpressaoTexto run(porta, QStringLiteral("Erro.txt"));
            run.Linha(QStringLiteral("PRIMEIRO"));
            throw std::runtime_error("coluna ausente");
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "coluna ausente");
        }
    }
    EXPECT_EQ(fila.Recebido(), "PRIMEIRO\r\n");
    EXPECT_EQ(arquivo(QStringLiteral("Erro.txt")), "PRIMEIRO\r\n");
    EXPECT_EQ(abridor.abertos, QStringList{ObterPastaDesktop() + QStringLiteral("/Erro.txt")});
}

// Every text print tells the clerk where it went: the file by its name and folder, a printer by its port with the
// copies; a refused port and a machine with no desktop folder tell why nothing was written, and write nothing.
TEST_F(ImpressaoTextoTest, EveryPrintSaysWhereItWentOrWhyItWroteNothing)
{
    const QString pasta = ObterPastaDesktop();
    const struct {
        const char* caso;
        QString porta;
        int copias;
        QString aviso; // '' when the print is refused
    } casos[] = {
        {"desktop file", QString::fromLatin1(kPortaArquivo), 2,
         QStringLiteral("Arquivo gravado: \"Aviso.txt\" na pasta ") + pasta},
        {"queue, one copy", QStringLiteral("MATRICIAL"), 1, QStringLiteral("Enviado à impressora MATRICIAL")},
        {"queue, three copies", QStringLiteral("MATRICIAL"), 3,
         QStringLiteral("Enviado à impressora MATRICIAL: 3 cópias")},
        {"a port no list names", QStringLiteral("/tmp/outro.txt"), 1, QString()},
    };
    for (const auto& c : casos) {
        LimparAvisosSaida();
        try {
            ImprimirTextoEscolhido(c.porta, "LINHA\r\n", QStringLiteral("Aviso.txt"), c.copias);
            EXPECT_FALSE(c.aviso.isEmpty()) << c.caso << ": printed";
        } catch (const EPortaRecusada& e) {
            EXPECT_TRUE(c.aviso.isEmpty()) << c.caso << ": " << e.what();
        }
        EXPECT_EQ(AvisosSaida(), c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso}) << c.caso;
    }

    // No desktop folder: refused naming the file, nothing written to the root folder.
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir semDesktop;
    QFile dirs(semDesktop.filePath(QStringLiteral("user-dirs.dirs")));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DESKTOP_DIR=\"/proc/sem-desktop\"\n");
    dirs.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(semDesktop.path()));
    LimparAvisosSaida();
    EXPECT_EQ(ObterPastaDesktop(), QString());
    try {
        ImprimirTextoEscolhido(QString::fromLatin1(kPortaArquivo), "X", QStringLiteral("SemPasta.txt"));
        ADD_FAILURE() << "written without a desktop folder";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("SemPasta.txt"), std::string::npos) << e.what();
    }
    qputenv("XDG_CONFIG_HOME", xdg);
    EXPECT_FALSE(QFile::exists(QStringLiteral("/SemPasta.txt")));
    EXPECT_TRUE(AvisosSaida().isEmpty());
}

} // namespace
} // namespace tavoren::test
