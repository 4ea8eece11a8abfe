// The desktop report viewer's request and command line, the viewer stood in for by a program that records its
// arguments.

#include "framework/data/Database.h"
#include "framework/data/Sessao.h"
#include "reports/UnRelatorioJasper.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ScriptedAnswers.h"

#include <QDir>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

// Runs each test against a temporary program folder and a viewer that only records what it was
// started with. User 12 and the alias Tavoren_Ext are set here because both turn up in the
// expected command lines.
class RelatorioJasperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("TAVOREN_HOME", QFile::encodeName(m_pasta.path()));
        viewer.InstalarVisualizador();
        Sessao().Usuario = 12;
        dbkuo().AliasName = QStringLiteral("Tavoren_Ext");
    }
    // The variable and the alias belong to the whole process, so they are put back for the tests
    // that run after this one.
    void TearDown() override
    {
        qunsetenv("TAVOREN_HOME");
        dbkuo().AliasName = QStringLiteral("Tavoren");
    }
    QString pasta(const char* nome) const { return QDir(m_pasta.path()).filePath(QString::fromLatin1(nome)); }

    // Declared first and therefore destroyed last: the folder outlives the viewer double and the
    // scripted answers.
    QTemporaryDir m_pasta;
    TProgramaExternoDuplo viewer;
    ScriptedAnswers respostas;
};

TEST_F(RelatorioJasperTest, ParametersKeepTheirOrderAndEmptyValuesBecomeZero)
{
    // P_USU=12 leads the list without being added here; it comes from the session's user. A null
    // text becomes 0 while a single blank is kept as a value, and the flag of a date decides
    // whether its time follows: false gives 2024-03-05, true gives 2024-03-05T14:07:09.
    TRelatorioVisualizador r(QStringLiteral("tv_demonstrativo_efetivacao"));
    r.AdicionarParametro(QStringLiteral("P_FORN"), QString());
    r.AdicionarParametro(QStringLiteral("P_OBS"), QStringLiteral(" "));
    r.AdicionarParametroInteiro(QStringLiteral("P_CAR"), -345);
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), true, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(r.Parametros(), QStringList({"P_USU=12", "P_FORN=0", "P_OBS= ", "P_CAR=-345", "P_DTDE=2024-03-05",
                                           "P_DTATE=2024-03-05T14:07:09"}));
}

TEST_F(RelatorioJasperTest, TheViewerGetsOneArgumentPerItemAndTheDesktopMessageOnlyForFiles)
{
    // Kind 7 is none of the known ones: its format is an empty argument that still takes its
    // place, so the "N" and the parameters after it do not shift.
    const struct {
        int tipo;
        const char* formato;
        bool mensagem;
    } casos[] = {{0, "VIS", false}, {1, "PDF", true}, {2, "XLS", true}, {3, "HTML", false}, {7, "", false}};
    for (const auto& c : casos) {
        respostas.Limpar();
        if (c.mensagem)
            respostas.Responder(mrOk);
        TRelatorioVisualizador r(QStringLiteral("tv_lista_funcionario"));
        r.AdicionarParametro(QStringLiteral("P_FUN"), QStringLiteral("ANA MARIA")); // a blank stays inside its value
        EXPECT_TRUE(r.Executar(c.tipo));
        EXPECT_EQ(viewer.Argumentos(),
                  QStringList({"-jar", pasta("jasperviewer.jar"), "Tavoren_Ext", pasta("relatorios/tv_lista_funcionario"),
                               QString::fromLatin1(c.formato), "N", "P_USU=12", "P_FUN=ANA MARIA"}))
            << c.tipo;
        // The file is announced once the viewer ended, which the program does not wait for.
        TProgramaExternoDuplo::Aguardar([&] { return !c.mensagem || !respostas.TextosMensagens().isEmpty(); });
        // Where no message is due the wait above returns at once; this pause gives a wrong or
        // second message time to appear before the list is compared.
        QTest::qWait(50);
        EXPECT_EQ(respostas.TextosMensagens(),
                  c.mensagem ? QStringList{"Arquivo gerado com sucesso na sua Área de trabalho."} : QStringList())
            << c.tipo;
    }
}

TEST_F(RelatorioJasperTest, AViewerEndingInErrorIsAWarningWithItsOutputAndNoFileIsAnnounced)
{
    // Kind 1 would announce a file and kind 0 would not, yet a failed viewer must give the same
    // single warning for both.
    for (const int tipo : {1, 0}) {
        respostas.Limpar();
        respostas.Responder(mrOk);
        viewer.Falhar(QStringLiteral("relatório inexistente: tv_nada"));
        TRelatorioVisualizador r(QStringLiteral("tv_nada"));
        EXPECT_TRUE(r.Executar(tipo)); // it started; the program goes on at once
        // Nothing may be said yet, since Executar returns before the viewer's end is known; the
        // warning arrives during the wait on the next line.
        EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << tipo;
        EXPECT_TRUE(TProgramaExternoDuplo::Aguardar([&] { return !respostas.TextosMensagens().isEmpty(); })) << tipo;
        EXPECT_EQ(respostas.TextosMensagens(),
                  QStringList{"O relatório não foi gerado: o visualizador de relatórios terminou com erro (código 1).\n"
                              "relatório inexistente: tv_nada"})
            << tipo;
        EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
        viewer.Argumentos();
    }
    viewer.Falhar(QString());
}

TEST_F(RelatorioJasperTest, AViewerThatCannotStartIsReportedAndNoFileIsAnnounced)
{
    // The Java program is set to a path that does not exist in the folder. Unlike a viewer that
    // starts and then fails, this makes Executar itself return false, with the warning already
    // given.
    GravarValorRegistro(QStringLiteral("ProgramaJava"), pasta("sem-java"));
    respostas.Responder(mrOk);
    EXPECT_FALSE(TRelatorioVisualizador(QStringLiteral("tv_ficha_cliente")).Executar(1));
    EXPECT_EQ(respostas.TextosMensagens(),
              QStringList{QStringLiteral("Não foi possível iniciar o visualizador de relatórios (%1).").arg(pasta("sem-java"))});
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
}

TEST_F(RelatorioJasperTest, AViewerNotInstalledIsReportedAndNothingStarts)
{
    // Only the jar is removed, so the refusal has to come from looking for that file before any
    // start. The message shows its path with the platform's separators.
    QFile::remove(pasta("jasperviewer.jar"));
    respostas.Responder(mrOk);
    EXPECT_FALSE(TRelatorioVisualizador(QStringLiteral("tv_extrato_caixa")).Executar(0));
    EXPECT_EQ(respostas.TextosMensagens(),
              QStringList{QStringLiteral("O relatório não foi aberto: o visualizador de relatórios não está instalado "
                                         "(falta \"%1\"). Instale o visualizador e os relatórios na pasta do programa.")
                              .arg(QDir::toNativeSeparators(pasta("jasperviewer.jar")))});
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    // The recorder is asked as well, because a false result alone would not prove that no process
    // ran.
    EXPECT_TRUE(viewer.Argumentos(200).isEmpty());
}

} // namespace
} // namespace tavoren::test
