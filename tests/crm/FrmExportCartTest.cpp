// The portfolio export: the file against a golden text (the last purchase's date and value of one invoice, even
// with two invoices of one day), the success message only when a file was written, and the print's request.
#include "crm/clients/UnFrmExportCart.h"
#include "framework/routines/FormExportaArq.h"
#include "reports/UnDMImpressao.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/Digitacao.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Runs the portfolio export and print with the desktop redirected to a temporary folder. SetUp
// writes a user-dirs.dirs file there, points XDG_CONFIG_HOME at it and seeds three clients in two
// areas; TearDown puts the variable back. exportar() prepares the answer to the export dialog,
// then starts the export and returns the file's path, which is empty when nothing was written.
class FrmExportCartTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        respostas.AceitarAvisos();
        // The folder has to exist first, because QFile creates a file but not its parent
        // directories.
        ASSERT_TRUE(QDir().mkpath(m_pasta.filePath(QStringLiteral("config"))));
        QFile dirs(m_pasta.filePath(QStringLiteral("config/user-dirs.dirs")));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DESKTOP_DIR=\"" + m_pasta.filePath(QStringLiteral("Desktop")).toUtf8() + "/\"\n");
        // Closing flushes the line to disk before the export looks up the desktop folder.
        dirs.close();
        // Kept before it is overwritten; a null array means the variable was not set at all.
        m_config = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_pasta.filePath(QStringLiteral("config")).toUtf8());
        // Clients 40 (area 2, two invoices on its latest day, a closed visit) and 41 (area 2, nothing), 42 (area 3).
        sql("insert into mun (muncod, mundes, munufsigla) values (900, 'SEDE', 'SP') on conflict do nothing;"
            "insert into area_venda (av_codigo, av_descricao) values (2, 'NORTE'), (3, 'SUL') on conflict do nothing;"
            "insert into par (parcod, pardes, parfone, parcel, parmuncod, parsit) values "
            "  (30, 'ANA VENDEDORA', '', '', 900, 'A'), (40, 'MERCADO BOM', '6133330000', '61999990000', 900, 'A'), "
            "  (41, 'ARMAZEM ZE', null, null, 900, 'A'), (42, 'PADARIA SUL', '', '', 900, 'A');"
            "insert into rca (rcaparcod) values (30);"
            "insert into cli (cliparcod, cli_av_codigo, cli_cabecas_gado, clircaparcod) values (40, 2, 120, 30), "
            "  (41, 2, null, 30), (42, 3, 5, 30);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp) values "
            "  (91, 'VENDA', 'S', 'VE', 'G', 'NF') on conflict do nothing;"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdemi, nfvc) values "
            "  (1, 1, 40, 1, '1', 91, 'FT', '2026-11-02', 80), (2, 1, 40, 2, '1', 91, 'FT', '2026-12-10', 150.5), "
            "  (3, 1, 40, 3, '1', 91, 'FT', '2026-12-10', 99.9), (4, 1, 40, 4, '1', 91, 'EX', '2026-12-20', 1000);"
            "insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao) "
            "  values (40, '2026-12-01', '2026-12-03 10:00')");
    }
    void TearDown() override
    {
        // An unset variable is removed again rather than set to empty, so tests that follow in
        // this process see the environment as it was.
        m_config.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", m_config);
        RegistrosTest::TearDown();
    }
    QString exportar(TFrmExportCart* f, const char* botao)
    {
        // The answer is registered before the click below, because the dialog runs inside
        // tbExportarClick().
        respostas.ResponderDialogo([=](QWidget& w) {
            // The file format is chosen only when exporting; with "BitBtn1" the dialog is left
            // without touching it.
            if (QLatin1String(botao) == QLatin1String("bbSelAb"))
                w.findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item1"))->click();
            w.findChild<QPushButton*>(QString::fromLatin1(botao))->click();
            return int(mrCancel);
        });
        // Messages from earlier steps go, so the ones checked afterwards belong to this export.
        respostas.Limpar();
        return f->tbExportarClick();
    }
    QTemporaryDir m_pasta;
    QByteArray m_config;
};

TEST_F(FrmExportCartTest, ThePortfolioFileAgainstItsGoldenText)
{
    auto* f = abrir<TFrmExportCart>("frmexportcart");
    // Area 2 takes in clients 40 and 41 and leaves out 42, which is in area 3.
    digitar(f, "EditArea", QStringLiteral("2"));
    EXPECT_TRUE(exportar(f, "BitBtn1").isEmpty()) << "Sair writes nothing";
    EXPECT_FALSE(respostas.TextosMensagens().contains(QStringLiteral("Exportação concluída. Arquivo Carteira.txt gerado no Desktop")));

    const QString arquivo = exportar(f, "bbSelAb");
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_EQ(respostas.TextosMensagens().last(), QStringLiteral("Exportação concluída. Arquivo Carteira.txt gerado no Desktop"));
    QFile lido(arquivo), golden(CaminhoFonte(TAVOREN_GOLDEN_CRM "/Carteira.txt"));
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // The whole text is compared. Invoices 2 and 3 share 10 December with values 150.5 and 99.9,
    // so listing client 40 twice or adding the two up would show here.
    EXPECT_EQ(QString::fromUtf8(lido.readAll()), QString::fromUtf8(golden.readAll()));

    // An area without clients: nothing written, no success.
    QFile::remove(arquivo);
    digitar(f, "EditArea", QStringLiteral("7"));
    respostas.Limpar();
    EXPECT_TRUE(f->tbExportarClick().isEmpty());
    // The full list is compared, so a success message beside this one would fail too.
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Não há o que ser Exportado!")});
    // The first export's file was removed above, so its absence shows that this run wrote none.
    EXPECT_FALSE(QFile::exists(arquivo));
}

TEST_F(FrmExportCartTest, ThePrintsRequest)
{
    auto* f = abrir<TFrmExportCart>("frmexportcart");
    QString pdf;
    // The callback stores the path in the local `pdf` instead of opening a viewer.
    DMImpressao().Visualizador = [&pdf](const QString& a) { pdf = a; };
    f->tbImprimirClick();
    // Reset before the test ends, since the callback refers to a local variable that would no
    // longer exist.
    DMImpressao().Visualizador = nullptr;
    const TDMImpressao::TExecucao& e = DMImpressao().UltimaExecucao();
    EXPECT_EQ(e.Projeto, QStringLiteral("Carteira.RAV"));
    EXPECT_EQ(e.Parametro(QStringLiteral("QtdeClientes")), QStringLiteral("3")) << "every area";
    EXPECT_FALSE(e.Parametro(QStringLiteral("Data")).isEmpty());
    // One row per client: client 40 has four invoices but counts once.
    EXPECT_EQ(e.Linhas, 3);
    // No client is in area 7, so this print ends in a message, worded differently from the
    // export's.
    digitar(f, "EditArea", QStringLiteral("7"));
    respostas.Limpar();
    f->tbImprimirClick();
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Nestas condições não há o que ser impresso.")});
}

} // namespace
