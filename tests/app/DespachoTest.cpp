// The screen opener, the open-screen list and the dispatcher's key lists.

#include "JanelaTest.h"
#include "app/UnMenuArvore.h"
#include "framework/data/AvisosSaida.h"
#include "framework/data/PastaPrograma.h"
#include "framework/dispatch/UnDespacho.h"
#include "tests/support/ProgramaSubstituto.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <QTemporaryDir>

#include <csignal>

namespace tavoren::test {
namespace {

using DespachoTest = JanelaTest;

TEST_F(DespachoTest, KeysOpenTheirScreenOnceInAnyLetterCase)
{
    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("FORMCLI")));
    QWidget* cli = TelaAberta(QStringLiteral("TFormCli"));
    ASSERT_NE(cli, nullptr);
    EXPECT_EQ(cli->objectName(), "FormCli");
    EXPECT_TRUE(cli->isVisible());

    // Again, and through another key of the same screen: brought to the front, no second instance.
    cli->showMinimized();
    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("formcli")));
    EXPECT_EQ(TelaAberta(QStringLiteral("TFormCli")), cli);
    EXPECT_FALSE(cli->isMinimized());

    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("formgc")));
    QWidget* grupo = TelaAberta(QStringLiteral("TFormGrupo_Conta"));
    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("formgrupo_princ")));
    EXPECT_EQ(TelaAberta(QStringLiteral("TFormGrupo_Conta")), grupo);
    EXPECT_EQ(telasAbertas(), 2);

    // A screen not built yet says so under its caption and opens nothing.
    naoConstruida(QStringLiteral("TFormCTe"));
    respostas.Responder(mrOk);
    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("formcte")));
    EXPECT_EQ(respostas.Ultima().mensagem,
              "A tela \"Conhecimento de Transporte\" ainda não está disponível nesta versão do Tavoren.");
    EXPECT_EQ(respostas.Ultima().tipo, tmInformacao);
    EXPECT_EQ(TelaAberta(QStringLiteral("TFormCTe")), nullptr);
    EXPECT_EQ(telasAbertas(), 2);
    // Both additional key maps.
    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("formpp")));
    EXPECT_NE(TelaAberta(QStringLiteral("TFormPlpg")), nullptr);
    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("formtransppedido")));
    // Its caption, then who works and where.
    EXPECT_EQ(TelaAberta(QStringLiteral("TFormTranspPedido"))->windowTitle().section(QStringLiteral(" - ["), 0, 0),
              "Transporte de Pedidos");
}

TEST_F(DespachoTest, UnknownKeyIsNotHandledAndThePanelSaysSo)
{
    EXPECT_FALSE(AbrirMenuForm(QStringLiteral("formquenaoexiste")));

    sql("insert into menu values (900, 'Grupo', 900, '', '', 'S', 'N'), "
        "(901, 'Rotina perdida', 900, '77', 'formquenaoexiste', 'S', 'N')");
    MontarMenuArvore(Sessao().Login, nullptr, QString());
    respostas.Responder(mrOk);
    EXPECT_FALSE(AbrirRotinaMenu(QStringLiteral("Rotina perdida"), QStringLiteral("77")));
    EXPECT_EQ(respostas.Ultima().mensagem, "Tela não encontrada: formquenaoexiste");
    EXPECT_EQ(respostas.Ultima().tipo, tmInformacao);
    EXPECT_EQ(inteiro("select count(*) from hist_acesso"), 0);
}

TEST_F(DespachoTest, ReopenedScreenKeepsOneEntryAndClosedScreensDoNotCount)
{
    QWidget* a = AbrirTela(QStringLiteral("TFormBan"));
    a->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TelaAberta(QStringLiteral("TFormBan")), nullptr);
    EXPECT_EQ(telasAbertas(), 0);
    EXPECT_TRUE(FecharTelasAbertas(ListaTelasAbertas()));

    QWidget* b = AbrirTela(QStringLiteral("TFormBan"));
    int entradas = 0;
    for (TipoForm* e = ListaTelasAbertas(); e; e = e->proximo)
        ++entradas;
    EXPECT_EQ(entradas, 1);
    EXPECT_EQ(ListaTelasAbertas()->form, b);
    EXPECT_TRUE(ListaTelasAbertas()->aberta);
}

// A register opened by a "+" while a modal screen waits (the client register the coupon opens) comes over it and takes
// the input; opened with no modal screen up, it stays a plain window.
TEST_F(DespachoTest, AScreenOpenedOverAModalOneTakesTheInput)
{
    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("formra")));
    QWidget* ramo = TelaAberta(QStringLiteral("TFormRA"));
    ASSERT_NE(ramo, nullptr);
    EXPECT_EQ(ramo->windowModality(), Qt::NonModal);
    ramo->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QWidget modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &modal);
    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("formra")));
    ramo = TelaAberta(QStringLiteral("TFormRA"));
    ASSERT_NE(ramo, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), ramo) << "the register is above the modal screen";
    ramo->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QApplication::activeModalWidget(), &modal);
}

TEST_F(DespachoTest, GoalsScreenKeepsTheModeItWasOpenedIn)
{
    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("formmetarcadistri")));
    QWidget* meta = TelaAberta(QStringLiteral("TFormMeta"));
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->property("TipoGrupo").toInt(), 1);
    EXPECT_EQ(meta->property("TipoItem").toInt(), 11);
    EXPECT_TRUE(meta->property("MostrarGrupo").toBool());

    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("formmetaemprca")));
    EXPECT_EQ(TelaAberta(QStringLiteral("TFormMeta")), meta);
    EXPECT_EQ(meta->property("TipoItem").toInt(), 11);
}

TEST_F(DespachoTest, UserDefinedReportOpensItsFilterScreenWithoutAWorkingFile)
{
    QTemporaryDir cwd;
    const QString anterior = QDir::currentPath();
    QDir::setCurrent(cwd.path());
    sql("insert into relatorio values (5, 'Vendas por Rota', '<relatorio/>')");
    sql("insert into menurel values (1, 'Vendas por Rota', 0, '501', 'relvendasrota', 'S', 'N', 5)");
    sql("insert into menurel values (2, 'Sem relatorio', 0, '502', 'relsem', 'S', 'N', null)");
    // The reports' library makes the screen from the report's row; here a stand-in records what it was given.
    QList<QPair<int, QString>> pedidos;
    DefinirAberturaRelatorioUsuario([&pedidos](int codigo, const QString& descricao) -> QWidget* {
        pedidos.append({codigo, descricao});
        auto* w = new QWidget;
        w->setWindowTitle(descricao);
        return w;
    });

    EXPECT_TRUE(AbrirMenuForm(QStringLiteral("relvendasrota")));
    EXPECT_FALSE(AbrirMenuForm(QStringLiteral("relsem")));
    EXPECT_FALSE(AbrirMenuForm(QStringLiteral("relnenhum")));
    QDir::setCurrent(anterior);
    DefinirAberturaRelatorioUsuario({});

    EXPECT_EQ(pedidos, (QList<QPair<int, QString>>{{5, QStringLiteral("Vendas por Rota")}}));
    EXPECT_TRUE(QDir(cwd.path()).entryList(QDir::Files).isEmpty()) << "no working file in the current folder";
    ASSERT_NE(ListaTelasAbertas(), nullptr);
    QWidget* filtro = ListaTelasAbertas()->form;
    EXPECT_EQ(filtro->windowTitle(), "Vendas por Rota");
    EXPECT_TRUE(filtro->isVisible());
}

// ---- sibling programs -----------------------------------------------------------------------------------------------

class ProgramasTest : public JanelaTest {
protected:
    void SetUp() override
    {
        JanelaTest::SetUp();
        m_odbc = qgetenv("ODBCINI");
        QFile ini(pasta() + QStringLiteral("/odbc.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Tavoren]\nServername=db.local\nPort=5433\nDatabase=tavoren\nUsername=prog\nPassword=s e\n");
        ini.close();
        qputenv("ODBCINI", QFile::encodeName(ini.fileName()));
        dbkuo().AliasName = QStringLiteral("Tavoren");
        Sessao().Login = QStringLiteral("maria");
        // The keys' programs under names of this test's own (programas.ini): a stand-in waits under its name, so
        // test runs at once would otherwise see each other's program running.
        QFile programas(pasta() + QStringLiteral("/programas.ini"));
        ASSERT_TRUE(programas.open(QIODevice::WriteOnly));
        programas.write(QStringLiteral("[Programas]\nnfe40=%1\nformsped=%2\n")
                            .arg(proprio(QStringLiteral("nfe40")), proprio(QStringLiteral("formsped")))
                            .toUtf8());
    }
    void TearDown() override
    {
        // Stop the stand-ins this test started: the processes whose program lies in its folder.
        PararProgramasSubstitutos(pasta());
        qputenv("ODBCINI", m_odbc);
        JanelaTest::TearDown();
    }
    // This test's program of a key ("nfe40" -> "nfe40-<process>").
    static QString proprio(const QString& chave)
    {
        return chave + u'-' + QString::number(QCoreApplication::applicationPid());
    }
    // A stand-in program of the program's folder that writes its arguments, one per line, then waits.
    void programa(const QString& nome) { CriarProgramaSubstituto(pasta(), nome); }
    // The arguments of the starts of a stand-in, once `inicios` of them have written theirs (bounded wait).
    QStringList chamadas(const QString& nome, int inicios = 1) { return ChamadasProgramaSubstituto(pasta(), nome, inicios); }

private:
    QByteArray m_odbc;
};

TEST_F(ProgramasTest, ArgumentsCarryTheConnectionAndLoginInOrder)
{
    const TDadosConexao d = ObterDadosConexao();
    EXPECT_EQ(ParametrosAplicativoExterno(d, QString()),
              (QStringList{"db.local", "5433", "prog", "s e", "tavoren", "1", "2", "maria"}));
    EXPECT_EQ(ParametrosAplicativoExterno(d, QStringLiteral("X")).last(), "X");

    programa(QStringLiteral("formsped"));
    EXPECT_GT(ExecutarAplicativoExterno(QStringLiteral("formsped"), QString()), 0);
    EXPECT_EQ(chamadas(QStringLiteral("formsped")),
              (QStringList{"[db.local]", "[5433]", "[prog]", "[s e]", "[tavoren]", "[1]", "[2]", "[maria]"}));
    // A missing program fails silently.
    EXPECT_EQ(ExecutarAplicativoExterno(QStringLiteral("naoexiste"), QString()), 0);
}

// On the embedded database no data source names the connection: a sibling program gets the connection's own data
// (its socket folder as the server), not a refusal after every invoice.
TEST_F(ProgramasTest, OnTheEmbeddedDatabaseTheConnectionsOwnDataAreHanded)
{
    dbkuo().AliasName = QStringLiteral("SemFonte");
    const pg::ConnectionParams& p = dbkuo().Params();
    const TDadosConexao d = ObterDadosConexao();
    EXPECT_EQ(ParametrosAplicativoExterno(d, QString()),
              (QStringList{p.host, QString::number(p.port), p.user, p.password, p.database, "1", "2", "maria"}));
}

TEST_F(ProgramasTest, MissingConnectionDataIsReported)
{
    QFile ini(pasta() + QStringLiteral("/odbc.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[Tavoren]\nServername=db.local\nDatabase=tavoren\nUsername=prog\n");
    ini.close();
    try {
        ObterDadosConexao();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Não foi encontrado informações da Senha do Banco de Dados no ODBC.");
    }
}

TEST_F(ProgramasTest, RunningProgramIsFoundAndNotStartedTwice)
{
    const QString nfe = proprio(QStringLiteral("nfe40")), sped = proprio(QStringLiteral("formsped"));
    programa(nfe);
    programa(sped);
    EXPECT_FALSE(VerificarProcessoExecucao(nfe));
    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("nfe40")));
    ASSERT_FALSE(chamadas(nfe).isEmpty());
    // The stand-in takes its program name once its shell has handed over (bounded wait).
    for (int i = 0; i < 1500 && !VerificarProcessoExecucao(nfe.toUpper()); ++i)
        QThread::msleep(20);
    EXPECT_TRUE(VerificarProcessoExecucao(nfe.toUpper()));
    EXPECT_TRUE(VerificarProcessoExecucao(pasta() + u'/' + nfe));
    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("nfe40")));
    EXPECT_EQ(chamadas(nfe).size(), 8); // one start

    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("formsped")));
    ASSERT_FALSE(chamadas(sped).isEmpty());
    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("formsped")));
    EXPECT_EQ(chamadas(sped, 2).size(), 16); // two starts
}

// The routine where the invoice prints send the clerk for a DANFE, "Nota Fiscal Eletrônica" (shortcut 189, key "nfe"),
// starts the NF-e issuer, as its own key does.
TEST_F(ProgramasTest, TheNFeRoutineStartsTheNFeIssuer)
{
    const QString nfe = proprio(QStringLiteral("nfe40"));
    programa(nfe);
    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("nfe")));
    EXPECT_EQ(chamadas(nfe).size(), 8);
}

// A program key whose program is not in the program's folder says so, naming the program as the clerk knows it (the
// routine "Nota Fiscal Eletrônica", 189, starts "nfe40": the NF-e issuer), its file and the folder; one that starts
// says nothing. Every sibling program the dispatcher starts has its name, as the screen dispatcher's lists give them.
TEST_F(ProgramasTest, AProgramThatDoesNotStartIsSaid)
{
    const QString pastaPrograma = QDir::toNativeSeparators(PastaPrograma());
    const auto ausente = [&](const QString& nome, const QString& arquivo) {
        return QStringList{QStringLiteral("Nada foi aberto: %1, o programa \"%2\", não foi encontrado ou não pôde ser "
                                          "iniciado na pasta %3.")
                               .arg(nome, arquivo, pastaPrograma)};
    };
    const std::pair<const char*, const char*> nomes[] = {
        {"nfe", "o emissor de NF-e (Nota Fiscal Eletrônica)"},
        {"nfse40", "o emissor de NFS-e (Nota Fiscal de Serviço Eletrônica)"},
        {"formspedpiscofins", "o gerador do SPED Contribuições (PIS/COFINS)"},
        {"mdfe", "o emissor de MDF-e (Manifesto Eletrônico de Documentos Fiscais)"},
        {"cte", "o emissor de CT-e (Conhecimento de Transporte Eletrônico)"},
        {"brasil", "o programa do Banco do Brasil"}};
    for (const auto& [chave, nome] : nomes) {
        LimparAvisosSaida();
        ASSERT_TRUE(AbrirMenuForm(QString::fromLatin1(chave))) << chave;
        const QString arquivo = qstrcmp(chave, "nfe") == 0 ? proprio(QStringLiteral("nfe40")) : QString::fromLatin1(chave);
        EXPECT_EQ(AvisosSaida(), ausente(QString::fromUtf8(nome), arquivo)) << chave;
    }
    // Every program of the dispatcher's lists is named.
    for (const char* chave : {"formsped", "formrobonfe", "formservidorsefaz", "formspedpiscofins", "formdoce",
                              "formcomodequip", "formcomodcontrato", "formpro", "nfe40", "mdfe", "lancvale", "quelbo",
                              "nfse40", "nfsex", "nfce40", "sicredi", "sicoob", "banrisul", "bradesco", "brasil", "itau",
                              "safra", "caixa", "santander", "brb", "exportarpdv", "conciliacaobancaria",
                              "mapacegoconsolidado", "cte", "fluxocaixa", "atualizatavoren", "negociacaodoc",
                              "exportardexion", "contpag", "contrec", "reguacob", "posicaoestoque", "fatagrupado",
                              "proenderecamento"}) {
        LimparAvisosSaida();
        ASSERT_TRUE(AbrirMenuForm(QString::fromLatin1(chave))) << chave;
        ASSERT_EQ(AvisosSaida().size(), 1) << chave;
        EXPECT_FALSE(AvisosSaida().first().startsWith(QStringLiteral("Nada foi aberto: o programa \"")))
            << AvisosSaida().first().toStdString();
    }
    programa(proprio(QStringLiteral("formsped")));
    LimparAvisosSaida();
    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("formsped")));
    EXPECT_TRUE(AvisosSaida().isEmpty());
}

} // namespace
} // namespace tavoren::test
