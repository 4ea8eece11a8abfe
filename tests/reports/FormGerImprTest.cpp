// The print manager: the layouts of the operation, the chosen one printed with P_USU and the operation's pairs,
// and an operation without layouts closing by itself.

#include "framework/data/Database.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/UnFormGerImpr.h"
#include "tests/support/DatabaseTest.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ScriptedAnswers.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

// Drives the print manager twice on a fixture that opens the database, signs in user 12 and points
// TAVOREN_HOME at a temporary folder. The first test queues its answers, opens the manager through
// its public routine and reads the result from the arguments the viewer double recorded. The
// second builds the form directly and watches it close under the event loop. TearDown puts back
// the session user and the environment, which are shared by the whole process.
class FormGerImprTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        qputenv("TAVOREN_HOME", QFile::encodeName(m_pasta.path()));
        viewer.InstalarVisualizador();
        dbkuo().Open(params());
        Sessao().Usuario = 12;
        InstalarGerenciadorImpressao();
    }
    void TearDown() override
    {
        dbkuo().Close();
        Sessao().Usuario = 0;
        qunsetenv("TAVOREN_HOME");
        DatabaseTest::TearDown();
    }
    QTemporaryDir m_pasta;
    TProgramaExternoDuplo viewer;
    ScriptedAnswers respostas;
};

TEST_F(FormGerImprTest, TheChosenLayoutPrintsWithTheUserAndTheOperationsPairs)
{
    QString titulo;
    respostas.Responder(mrOk); // the PDF's desktop message
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& f = static_cast<TFormGerImpr&>(w);
        titulo = f.windowTitle();
        EXPECT_EQ(f.QueryLayout.RecordCount(), 1);
        f.cbSaida->setCurrentIndex(1);
        f.bbImprimir->click();
        return f.ModalResult();
    });
    MostrarGerenciadorImpressao(QStringLiteral("EXTRATO_PRODUTO"),
                                QStringLiteral("P_EMP=1&P_DTDE=01/03/2024&P_DTATE=31/03/2024&P_PRO=100"));
    EXPECT_EQ(titulo, QStringLiteral("Opções de Layout -> \"EXTRATO_PRODUTO"));
    // The first three arguments are skipped. What remains is ordered: layout path under the
    // temporary home, format, flag, then P_USU=12 from the session ahead of the caller's pairs.
    EXPECT_EQ(viewer.Argumentos().mid(3),
              QStringList({QDir(m_pasta.path()).filePath("relatorios/tv_extrato_produto"), "PDF", "N", "P_USU=12",
                           "P_EMP=1", "P_DTDE=01/03/2024", "P_DTATE=31/03/2024", "P_PRO=100"}));
}

TEST_F(FormGerImprTest, AnOperationWithoutLayoutsClosesWithoutPrinting)
{
    auto* f = new TFormGerImpr(QStringLiteral("SEM_LAYOUT"), QStringLiteral("P_EMP=1"));
    EXPECT_FALSE(f->bbImprimir->isEnabled());
    // The guard turns null if the form deletes itself on closing, so the loop and the final delete
    // never touch a dead pointer; deleting null does nothing.
    QPointer<TFormGerImpr> vivo(f);
    f->show();
    const QDeadlineTimer prazo(5000);
    while (!vivo.isNull() && vivo->isVisible() && !prazo.hasExpired())
        QTest::qWait(10);
    EXPECT_TRUE(vivo.isNull() || !vivo->isVisible());
    delete vivo.data();
}

} // namespace
} // namespace tavoren::test
