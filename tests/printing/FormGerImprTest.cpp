// The print manager: the parameter text read as whole numbers (and what it refuses), the layouts of an operation in
// key order with the default chosen (or the last), the format group shown for reports only, a report started with
// its pairs and P_USU last, one argument each, and an operation without layouts stopping its caller, saying why.

#include "framework/data/AvisosSaida.h"
#include "framework/data/Database.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "printing/manager/FiltroImpressao.h"
#include "printing/manager/UnGerImpr.h"
#include "tests/support/DatabaseTest.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/Digitacao.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

TEST(FiltroImpressao, TheParameterTextBecomesWholeNumbersOrIsRefused)
{
    using C = TCondicaoImpressao;
    struct Caso {
        const char* texto;
        TFiltroImpressao esperado;
        bool recusado;
    };
    const Caso casos[] = {
        {"P_PVCOD=0,12,13", {C{"P_PVCOD", {0, 12, 13}}}, false},
        {"P_CARCOD=0", {}, false},
        {"P_CARCOD=1);delete", {}, true},
        {"P_CARCOD=15&P_EMP=1", {C{"P_CARCOD", {15}}, C{"P_EMP", {1}}}, false},
        {"P_NFCOD=88&P_CARCOD=0&P_PVCOD=0&P_STA=0", {C{"P_NFCOD", {88}}}, false},
        {"sem igual& P_EMP = 3 ", {C{"P_EMP", {3}}}, false},
        {"P_PVCOD=1,,2", {}, true},
        {"P_PVCOD=1 or 1=1", {}, true},
        {"pvcod=1", {}, true},
        {"P_X;drop=1", {}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        if (c.recusado) {
            EXPECT_THROW(MontarFiltroSQL(QString::fromUtf8(c.texto)), EFiltroImpressao);
            continue;
        }
        EXPECT_EQ(MontarFiltroSQL(QString::fromUtf8(c.texto)), c.esperado);
    }
    // A layout maps the names it takes to its columns and binds the numbers; a name it does not take is refused.
    QMap<QString, QVariant> valores;
    const QMap<QString, QString> colunas{{QStringLiteral("P_CARCOD"), QStringLiteral("pvcarcod")},
                                         {QStringLiteral("P_EMP"), QStringLiteral("pvempparcod")}};
    EXPECT_EQ(CondicaoFiltro(MontarFiltroSQL(QStringLiteral("P_CARCOD=15,16&P_EMP=1")), colunas, valores),
              QStringLiteral(" and pvcarcod = any(cast(string_to_array(:f0, ',') as bigint[])) and pvempparcod = "
                             "any(cast(string_to_array(:f1, ',') as bigint[]))"));
    EXPECT_EQ(valores, (QMap<QString, QVariant>{{"f0", "15,16"}, {"f1", "1"}}));
    EXPECT_THROW(CondicaoFiltro(MontarFiltroSQL(QStringLiteral("P_PVCOD=3")), colunas, valores), EFiltroImpressao);
}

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
        sql("insert into par (parcod, pardes) values (12, 'OPERADOR') on conflict do nothing;"
            "insert into operacaogerimpr (opgerimprsigla) values ('TESTE_OP'), ('UM_LAYOUT');"
            "insert into gerimpr (gerimprrelatorio, gerimprarquivo, gerimpropgerimprcodigo, gerimprtipo, gerimprpadrao)"
            " select 'Relatório A', 'tv_a', opgerimprcodigo, 'J', 'N' from operacaogerimpr where opgerimprsigla = 'TESTE_OP'"
            " union all select 'Nativo B', 'tv_b', opgerimprcodigo, 'N', 'N' from operacaogerimpr where opgerimprsigla = 'TESTE_OP'"
            " union all select 'Único', 'tv_unico', opgerimprcodigo, 'J', 'N' from operacaogerimpr where opgerimprsigla = 'UM_LAYOUT'");
    }
    void TearDown() override
    {
        dbkuo().Close();
        Sessao().Usuario = 0;
        qunsetenv("TAVOREN_HOME");
        DatabaseTest::TearDown();
    }
    void sql(const char* s) { TQuery(QString::fromUtf8(s)).ExecSQL(); }
    static bool formatoVisivel(TFormGerImpr& f) { return !f.RGFormatoSaida->isHidden(); }
    QString relatorio(const char* nome) const { return QDir(m_pasta.path()).filePath(QStringLiteral("relatorios/") + nome); }
    QTemporaryDir m_pasta;
    TProgramaExternoDuplo viewer;
    ScriptedAnswers respostas;
};

// Several layouts, none the default: the last is chosen, a native one, without the format group; back on the
// report the group shows with the format chosen last; "Exibe parametros" shows what the viewer is given.
TEST_F(FormGerImprTest, TheLastLayoutWithoutADefaultAndTheReportsPairsWithTheUserLast)
{
    respostas.AceitarAvisos();
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& f = static_cast<TFormGerImpr&>(w);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Gerenciador de Impressão - [v22.08.12.01]"));
        EXPECT_EQ(f.GroupBox1->title(), QStringLiteral("Opções de Layout -> \"TESTE_OP\""));
        EXPECT_EQ(f.QueryLay.RecordCount(), 2);
        EXPECT_EQ(f.QueryLay[u"gerimprarquivo"].AsString(), QStringLiteral("tv_b"));
        EXPECT_FALSE(formatoVisivel(f));
        f.QueryLay.First();
        f.show();
        FotografarTela(&f, {.Textos = {{"GroupBox1", QStringLiteral("Opções de Layout -> \"TESTE_OP\"")}}});
        EXPECT_TRUE(formatoVisivel(f));
        f.RGFormatoSaida->findChild<QRadioButton*>(QStringLiteral("RGFormatoSaida_6"))->click();
        f.QueryLay.Last();
        f.QueryLay.First();
        EXPECT_TRUE(formatoVisivel(f));
        EXPECT_EQ(f.RGFormatoSaida->property("ItemIndex").toInt(), 6);
        f.cbExibSQL->setChecked(true);
        f.bbImpr->click();
        return f.ModalResult();
    });
    MostrarGerenciadorImpressao(QStringLiteral("TESTE_OP"), QStringLiteral("P_CARCOD=15&P_EMP=1"));
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("P_CARCOD=15 P_EMP=1 P_USU=12 ")});
    EXPECT_EQ(viewer.Argumentos().mid(3),
              QStringList({relatorio("tv_a"), "DOCX", "N", "P_CARCOD=15", "P_EMP=1", "P_USU=12"}));
}

// The eight formats each send their code; Enter in the grid prints the one layout, which opens chosen. Pairs
// separated by spaces are one argument each too.
TEST_F(FormGerImprTest, EveryFormatSendsItsCodeAndEnterPrints)
{
    respostas.AceitarAvisos();
    for (int i = 0; i < CodigosFormatoSaida().size(); ++i) {
        SCOPED_TRACE(i);
        respostas.ResponderDialogo([i](QWidget& w) {
            auto& f = static_cast<TFormGerImpr&>(w);
            EXPECT_EQ(f.QueryLay[u"gerimprarquivo"].AsString(), QStringLiteral("tv_unico"));
            f.RGFormatoSaida->findChild<QRadioButton*>(QStringLiteral("RGFormatoSaida_%1").arg(i))->click();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(f.DBGrid1, &enter);
            return f.ModalResult();
        });
        MostrarGerenciadorImpressao(QStringLiteral("UM_LAYOUT"), QStringLiteral("P_EMP=1 P_DTDE=01/03/2024"));
        EXPECT_EQ(viewer.Argumentos().mid(4),
                  QStringList({CodigosFormatoSaida()[i], "N", "P_EMP=1", "P_DTDE=01/03/2024", "P_USU=12"}));
    }
    EXPECT_EQ(CodigosFormatoSaida(), QStringList({"VIS", "XLS", "PDF", "TXT", "CSV", "HTML", "DOCX", "IMPR"}));
}

// The default layout is chosen when there is one; the moved reports keep printing; a native layout given a value
// that is not a whole number prints nothing and says so, the dialog staying open.
TEST_F(FormGerImprTest, TheDefaultLayoutAndAValueThatIsNotANumber)
{
    sql("update gerimpr set gerimprpadrao = 'S' where gerimprarquivo = 'tv_a'");
    respostas.AceitarAvisos();
    bool aberto = false;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& f = static_cast<TFormGerImpr&>(w);
        EXPECT_EQ(f.QueryLay[u"gerimprarquivo"].AsString(), QStringLiteral("tv_a"));
        f.QueryLay.Last();
        f.bbImpr->click();
        aberto = f.ModalResult() == 0;
        return int(mrCancel);
    });
    MostrarGerenciadorImpressao(QStringLiteral("TESTE_OP"), QStringLiteral("P_CARCOD=1);delete"));
    EXPECT_TRUE(aberto);
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Parâmetro de impressão inválido: P_CARCOD=1);delete")});
    EXPECT_TRUE(respostas.Dialogos().size() == 1) << "no printer asked";

    respostas.ResponderDialogo([&](QWidget& w) {
        auto& f = static_cast<TFormGerImpr&>(w);
        EXPECT_EQ(f.QueryLay[u"gerimprrelatorio"].AsString(), QStringLiteral("Extrato de movimentação do produto"));
        f.bbImpr->click();
        return f.ModalResult();
    });
    MostrarGerenciadorImpressao(QStringLiteral("EXTRATO_PRODUTO"), QStringLiteral("P_PRO=100"));
    EXPECT_EQ(viewer.Argumentos().mid(3), QStringList({relatorio("tv_extrato_produto"), "VIS", "N", "P_PRO=100", "P_USU=12"}));
}

// No layout for the operation: the abort, before any dialog is shown, and the clerk told why nothing printed.
TEST_F(FormGerImprTest, AnOperationWithoutLayoutsAbortsItsCaller)
{
    LimparAvisosSaida();
    EXPECT_THROW(MostrarGerenciadorImpressao(QStringLiteral("SEM_LAYOUT"), QStringLiteral("P_EMP=1")), EAbort);
    EXPECT_TRUE(respostas.Dialogos().isEmpty());
    EXPECT_EQ(AvisosSaida(), QStringList{QStringLiteral("Nada foi impresso: a operação de impressão \"SEM_LAYOUT\" "
                                                        "não tem layout cadastrado.")});
}

} // namespace
} // namespace tavoren::test
