// The client register driven as the user drives it: controls found by name, typed into, toolbar clicked; the
// database checked after each step.

#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/search/FormL.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosTela.h"
#include "platform/DatabaseLocation.h"
#include "registers/clients/UnFormCli.h"
#include "registers/lookups/FormConsultaCNPJReceita2.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/ServidorHTTPTeste.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPointer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

class FormCliTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql("insert into ra values (1, 'MERCADO');"
            "insert into loc values (1, 'CENTRO'); insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgpzmedio) "
            "values (3, '30/60', '30;60', 2, 45), (1, 'A VISTA', '0', 1, 0);"
            "insert into par (parcod, pardes) values (7, 'ANA VENDAS'); "
            "insert into usu (usulogin, usufunparcod) values ('ana', 7);"
            "insert into priv values ('ana', 'formcli', 'S', 'S', 'S'); select setval('seq_par', 100)");
        DefinirMenuAtual(QStringLiteral("formcli"));
    }
    void TearDown() override
    {
        for (QPointer<TFormCli>& f : m_telas)
            delete f.data();
        InstalarManipuladorExcecao({});
        CadastroTest::TearDown();
    }

    TFormCli* abrir()
    {
        auto* f = new TFormCli;
        m_telas << f;
        MostrarAtiva(f);
        return f;
    }
    template <class T = QLineEdit> static T* achar(QWidget* f, const char* nome) { return Achar<T>(f, nome); }
    // Types into the named edit as the user does (the edit's old text replaced).
    static void digitar(QWidget* f, const char* nome, const QString& texto)
    {
        if (auto* e = achar(f, nome))
            Redigitar(e, texto);
    }
    static void clicar(QWidget* f, const char* nome) { achar<QToolButton>(f, nome)->click(); }

    // A new company client: the party data and the general client data; addresses repeated from the party.
    static void preencherNovo(TFormCli* f, const QString& cnpj = QStringLiteral("11222333000181"))
    {
        digitar(f, "DBEditParCNPJCPF", cnpj);
        digitar(f, "DBEdit5", QStringLiteral("ISENTO"));
        digitar(f, "DBEditParDes", QStringLiteral("Comercial Sul Ltda"));
        digitar(f, "DBEditParFan", QStringLiteral("Sul"));
        digitar(f, "DBEditParRua", QStringLiteral("Rua da Praia"));
        digitar(f, "DBEditParBai", QStringLiteral("Centro"));
        digitar(f, "DBEdit13", QStringLiteral("90010000"));
        digitar(f, "DBEditParDDDFone", QStringLiteral("51"));
        digitar(f, "DBEditParFone", QStringLiteral("32120000"));
        digitar(f, "DBEdit10", QStringLiteral("compras@sul.com.br"));
        digitar(f, "DBEditPaisCod", QStringLiteral("1058"));
        digitar(f, "DBEditParMunCod", QStringLiteral("4314902"));
        digitar(f, "DBEditRA", QStringLiteral("1"));
        digitar(f, "DBEditCliContato", QStringLiteral("Joana"));
        f->DBComboContrICMS->Escolher(0);
        f->PageControl1->setCurrentIndex(3);
        digitar(f, "DBEditLocCod", QStringLiteral("1"));
        f->PageControl1->setCurrentIndex(1);
        digitar(f, "DBEditContCob", QStringLiteral("Pedro"));
        auto* repetir = achar<QComboBox>(f, "ComboRepetir");
        repetir->setCurrentIndex(3); // "Entrega e Cobrança"
        emit repetir->activated(3);
    }
    // The search list: the row of the client is chosen.
    static std::function<int(QWidget&)> escolher(int codigo) { return escolherNaLista("cliparcod", codigo); }

    ScriptedAnswers respostas;

private:
    QList<QPointer<TFormCli>> m_telas;
};

TEST_F(FormCliTest, InsertSaveSearchAlterAndRefusedDelete)
{
    sql("update confclipadrao set ccpvllim = 500, ccpplpgcod = 3"); // the installation's default client
    TFormCli* f = abrir();
    EXPECT_EQ(f->PanelTitulo->text(), "CADASTRO DE CLIENTES [v24.12.04.01]");

    // ---- insert and save
    clicar(f, "tbNovo");
    preencherNovo(f);
    EXPECT_EQ(f->QueryCli[u"cliruaent"].AsString(), "RUA DA PRAIA"); // repeated at once
    clicar(f, "tbGravar");
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
    const int codigo = f->CodigoCliente();
    ASSERT_EQ(codigo, 101);
    EXPECT_EQ(f->QueryCli.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(valor(QStringLiteral("select parcnpjcpf || '|' || pardes || '|' || paremail || '|' || parsit || '|' || "
                                   "parcontricms from par where parcod = %1").arg(codigo)),
              "11222333000181|COMERCIAL SUL LTDA|compras@sul.com.br|A|S");
    // A new client is blocked until the credit department releases it, heads itself and got the defaults.
    EXPECT_EQ(valor(QStringLiteral("select concat_ws('|', clista, cliparcodm, clibloq, clibloqauto, clipz, clilim, "
                                   "cli_plano_pagamento, cliruaent, cliruacob, clicontcob, cli_ie_ent, clicopiaendereco, "
                                   "cli_fun_cad, clibloqobs, cliusuparcodalterando) from cli where cliparcod = %1")
                        .arg(codigo)),
              QStringLiteral("M|%1|S|S|15|500.00|3|RUA DA PRAIA|RUA DA PRAIA|PEDRO|ISENTO|T|2|"
                             "CLIENTE NAO ANALISADO PELO CREDITO|0")
                  .arg(codigo));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from clidglog")), "0");
    EXPECT_EQ(f->QueryCli[u"clilim"].AsFloat(), 500); // loaded again after the defaults

    // ---- search from an empty screen
    clicar(f, "tbSair");
    f = abrir();
    respostas.ResponderDialogo(escolher(codigo));
    clicar(f, "tbBuscar");
    EXPECT_EQ(f->CodigoCliente(), codigo);
    EXPECT_EQ(achar(f, "DBEditParDes")->text(), "COMERCIAL SUL LTDA");
    EXPECT_EQ(achar(f, "EditParMunDes")->text(), "Porto Alegre");
    EXPECT_EQ(achar(f, "EditRADes")->text(), "MERCADO");
    EXPECT_EQ(achar<QComboBox>(f, "ComboRepetir")->currentIndex(), 3);

    // ---- alter: the mark is taken, the changes and one management log row are written, the mark cleared
    clicar(f, "tbAlterar");
    EXPECT_EQ(valor(QStringLiteral("select cliusuparcodalterando from cli where cliparcod = %1").arg(codigo)), "2");
    digitar(f, "DBEditParRua", QStringLiteral("Av Ipiranga"));
    f->PageControl1->setCurrentIndex(4);
    digitar(f, "DBEditLimite", QStringLiteral("1234,56"));
    clicar(f, "tbGravar");
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
    EXPECT_EQ(valor(QStringLiteral("select concat_ws('|', parrua, cliruaent, cliruacob, clilim, "
                                   "cliusuparcodalterando, cli_fun_alt) from cli join par on parcod = cliparcod "
                                   "where cliparcod = %1").arg(codigo)),
              "AV IPIRANGA|AV IPIRANGA|AV IPIRANGA|1234.56|0|2");
    EXPECT_EQ(valor("select concat_ws('|', count(*), max(clidgloglim), max(clidglogbloq), max(clidglogusuparcod)) "
                    "from clidglog"),
              "1|1235.00|S|2");
    EXPECT_EQ(f->ClienteMarcado(), 0);

    // ---- released by the credit department: the new client's note goes with its block
    clicar(f, "tbAlterar");
    achar<QCheckBox>(f, "DBCheckBloq")->click();
    clicar(f, "tbGravar");
    EXPECT_EQ(valor(QStringLiteral("select clibloq || '|' || coalesce(clibloqobs, '') from cli where cliparcod = %1")
                        .arg(codigo)),
              "N|");
    EXPECT_EQ(f->MemoBloqObs->toPlainText(), "");

    // ---- delete refused while an order names the client; allowed once nothing does, the party stays
    sql(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod) values (1, 1, %1)").arg(codigo).toUtf8());
    respostas.Responder(mrOk);
    clicar(f, "tbExcluir");
    EXPECT_EQ(respostas.Ultima().mensagem, "Exclusão Rejeitada. Cliente está sendo utilizado em Pedidos de Venda!");
    EXPECT_EQ(respostas.Ultima().tipo, tmInformacao);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from cli where cliparcod = %1").arg(codigo)), "1");

    sql("delete from pv");
    respostas.Responder(mrYes);
    clicar(f, "tbExcluir");
    EXPECT_EQ(valor(QStringLiteral("select count(*) from cli where cliparcod = %1").arg(codigo)), "0");
    EXPECT_EQ(valor(QStringLiteral("select count(*) from par where parcod = %1").arg(codigo)), "1");
    EXPECT_EQ(f->CodigoCliente(), 0);
}

// Helpers and users find a control by its name: a name given twice (a page of the consultations repeating a
// management edit) leads them to the wrong control, a read-only copy instead of the field to type.
TEST_F(FormCliTest, EveryControlIsNamedOnce)
{
    TFormCli* f = abrir();
    QHash<QString, int> nomes;
    for (QWidget* w : f->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))
            && !qobject_cast<QTabBar*>(w->parentWidget())) // the tab bars' own scroll buttons
            ++nomes[w->objectName()];
    QStringList repetidos;
    for (auto n = nomes.cbegin(); n != nomes.cend(); ++n)
        if (n.value() > 1)
            repetidos << n.key();
    repetidos.sort();
    EXPECT_EQ(repetidos.join(u' '), QString());
}

TEST_F(FormCliTest, DeleteGuardsInTheirOrder)
{
    sql("insert into par (parcod, pardes) values (50, 'MATRIZ'), (51, 'FILIAL');"
        "insert into cli (cliparcod, clista, cliparcodm) values (50, 'M', 50), (51, 'F', 50);"
        "insert into pv (pvcod, pvcliparcod) values (9, 50); insert into cpr (cprcod, cprparcod) values (9, 50)");
    TFormCli* f = abrir();
    const struct {
        const char* antes;
        const char* mensagem;
    } casos[] = {
        {"", "Exclusão Rejeitada. Cliente possui filial (is)!"},
        {"update cli set clista = 'M', cliparcodm = 51 where cliparcod = 51",
         "Exclusão Rejeitada. Cliente está sendo utilizado em Pedidos de Venda!"},
        {"delete from pv", "Exclusão Rejeitada. Cliente está sendo utilizado em Contas a Pagar e a Receber!"},
        {"delete from cpr; update cli set cliusuparcodalterando = 7 where cliparcod = 50",
         "Exclusão Rejeitada. Cliente está sendo manipulado pelo usuário :ANA VENDAS!"},
    };
    for (const auto& c : casos) {
        sql(c.antes);
        f->QueryCli.Close();
        f->QueryCli.Open(50);
        respostas.Responder(mrOk);
        clicar(f, "tbExcluir");
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
    }
    EXPECT_EQ(valor("select count(*) from cli"), "2");
}

// Refusals before the transaction and a failure inside it leave nothing in the database and the screen in edit.
TEST_F(FormCliTest, FailedSaveLeavesNoRowBehind)
{
    TFormCli* f = abrir();
    clicar(f, "tbNovo");
    preencherNovo(f);
    achar<QComboBox>(f, "ComboRepetir")->setCurrentIndex(0); // the addresses stay as they are at the save
    struct Caso {
        const char* campo;
        QVariant valor;
        const char* mensagem;
        int pagina;
    };
    const Caso casos[] = {
        {"cli_ie_ent", QVariant(), "É obrigatório o preenchimento do campo \"Inscr. Estatudal - End. de Entrega\"", 1},
        {"cli_ie_ent", QStringLiteral("123"), "Inscrição Estadual para Entrega está Inválida para o estado RS.", 1},
        {"cli_perc_bon_troca_pv", 100.01,
         "O percentual de desconto para troca e bonificação não pode ultrapassar 100%.", 4},
        {"clidiavenc", 32, "A data de vencimento deve estar entre 1 e 31.", 4},
    };
    for (const Caso& c : casos) {
        const QVariant antes = f->QueryCli[QString::fromLatin1(c.campo)].Value();
        f->QueryCli[QString::fromLatin1(c.campo)].SetValue(c.valor);
        f->PageControl1->setCurrentIndex(0);
        respostas.Responder(mrOk);
        clicar(f, "tbGravar");
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(f->PageControl1->currentIndex(), c.pagina) << c.campo;
        EXPECT_TRUE(f->QueryCli.IsEditing());
        f->QueryCli[QString::fromLatin1(c.campo)].SetValue(antes);
    }
    // Accepted at their bounds.
    f->QueryCli[u"cli_perc_bon_troca_pv"].SetAsFloat(100);
    f->QueryCli[u"clidiavenc"].SetAsInteger(0);

    // The client row is refused by the database once the party row is written: everything rolls back.
    sql("create function recusar() returns trigger language plpgsql as $$ begin raise exception 'cliente recusado'; "
        "end $$; create trigger recusar before insert on cli for each row execute function recusar()");
    respostas.Responder(mrOk);
    clicar(f, "tbGravar");
    EXPECT_TRUE(respostas.Ultima().mensagem.contains("cliente recusado")) << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(valor("select (select count(*) from par where parcod > 100) || '|' || (select count(*) from cli) || '|' || "
                    "(select count(*) from clidglog)"),
              "0|0|0");
    EXPECT_FALSE(dbkuo().InTransaction());

    // Corrected, the same save goes through once.
    sql("drop trigger recusar on cli");
    clicar(f, "tbGravar");
    EXPECT_EQ(valor("select (select count(*) from par where parcod > 100) || '|' || (select count(*) from cli)"), "1|1");
    EXPECT_EQ(f->QueryCli.State(), TDataSetState::dsBrowse);
}

// A workstation that dies while saving a new client leaves no client, or the client with its defaults: its
// connection is cut inside the save's transaction, then right after the commit.
TEST_F(FormCliTest, ASaveCutOffLeavesNoClientOrTheClientWithItsDefaults)
{
    sql("update confclipadrao set ccpvllim = 500, ccpplpgcod = 3"); // the installation's default client
    TFormCli* f = abrir(); // the register's hooks are in place
    TPaginasCliente& paginas = PaginasCliente();
    const TPaginasCliente antes = paginas;
    struct Restaurar {
        TPaginasCliente& p;
        TPaginasCliente a;
        ~Restaurar() { p = a; }
    } restaurar{paginas, antes};
    auto cortar = [this] {
        const QString pid = AbrirConsultaValor(QStringLiteral("select pg_backend_pid()")).toString();
        return [this, pid] { sql(qPrintable(QStringLiteral("select pg_terminate_backend(%1, 5000)").arg(pid))); };
    };
    respostas.AceitarAvisos();

    // Inside the transaction (the side tables are written there): nothing is left.
    auto dentro = cortar();
    paginas.GravarTabelasLaterais = [&](TFormCli& f, int c) {
        antes.GravarTabelasLaterais(f, c);
        dentro();
    };
    clicar(f, "tbNovo");
    preencherNovo(f);
    clicar(f, "tbGravar");
    EXPECT_FALSE(respostas.TextosMensagens().isEmpty());
    EXPECT_EQ(valor("select (select count(*) from par where parcod > 100) || '|' || (select count(*) from cli)"),
              "0|0");
    paginas = antes;

    // Right after the commit (the side tables' cache is confirmed there): the client has its defaults.
    dbkuo().Open(params());
    auto depois = cortar();
    paginas.TabelasLaterais = [&](TFormCli& f) {
        depois();
        return antes.TabelasLaterais(f);
    };
    f = abrir();
    clicar(f, "tbNovo");
    preencherNovo(f, QStringLiteral("04252011000110"));
    clicar(f, "tbGravar");
    EXPECT_EQ(valor("select count(*) || '|' || max(clilim) || '|' || max(cli_plano_pagamento) from cli"), "1|500.00|3");
}

// A new installation as a new user meets it: two workstations started at the same moment on an empty data folder
// both reach the login (one creates the embedded database, the other waits for it and uses it), and the client
// register saves a client whose country and municipality come from the installation's reference data.
TEST_F(FormCliTest, ANewInstallationStartedTwiceAtOnceSavesAClientWithReferencePlaces)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString raiz = pasta.filePath(QStringLiteral("dados/Tavoren/pgsql"));
    struct Parar {
        QString raiz;
        ~Parar() { PgCluster({raiz}).stop(); }
    } parar{raiz};
    const std::pair<const char*, QString> ambiente[] = {
        {"XDG_DATA_HOME", pasta.filePath(QStringLiteral("dados"))},
        {"XDG_CONFIG_HOME", pasta.filePath(QStringLiteral("config"))},
        {"TAVOREN_HOME", pasta.filePath(QStringLiteral("programa"))},
        {"ODBCINI", pasta.filePath(QStringLiteral("odbc.ini"))},
        {"HOME", pasta.path()}};
    QDir().mkpath(pasta.filePath(QStringLiteral("programa")));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [nome, valor] : ambiente)
        env.insert(QLatin1String(nome), valor);
    QProcess estacoes[2];
    for (QProcess& e : estacoes) {
        e.setProcessEnvironment(env);
        e.start(CaminhoCompilacao(TAVOREN_ESTACAO), {});
    }
    for (QProcess& e : estacoes) {
        ASSERT_TRUE(e.waitForFinished(240000));
        EXPECT_EQ(e.exitCode(), 0) << e.readAllStandardError().toStdString();
        EXPECT_EQ(e.readAllStandardOutput().trimmed(), "LOGIN");
    }

    // This workstation starts too, and works on that database.
    struct Ambiente {
        std::vector<std::pair<QByteArray, std::optional<QByteArray>>> antes;
        ~Ambiente()
        {
            for (const auto& [nome, valor] : antes)
                valor ? qputenv(nome.constData(), *valor) : qunsetenv(nome.constData());
        }
    } restaurar;
    for (const auto& [nome, valor] : ambiente) {
        restaurar.antes.emplace_back(nome, qEnvironmentVariableIsSet(nome) ? std::optional(qgetenv(nome))
                                                                          : std::nullopt);
        qputenv(nome, QFile::encodeName(valor));
    }
    const DatabaseLocation local = locateDatabase(QStringLiteral("Tavoren"));
    ASSERT_TRUE(local.embedded);
    EXPECT_TRUE(local.migrations.applied.isEmpty()) << "the first start migrated it";
    pg::Connection banco;
    banco.open(local.params);
    EXPECT_EQ(banco.exec("select (select count(*) from uf) || '|' || (select count(*) from mun) || '|' || "
                         "(select count(*) from pais)")
                  .text(0, 0),
              "28|5571|249");
    // The business branch and the locality have no register of their own yet.
    banco.exec("insert into ra values (1, 'MERCADO'); insert into loc values (1, 'CENTRO')");
    dbkuo().Open(local.params);

    TFormCli* f = abrir();
    clicar(f, "tbNovo");
    preencherNovo(f);
    EXPECT_EQ(achar(f, "EditParMunDes")->text(), "Porto Alegre");
    clicar(f, "tbGravar");
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
    EXPECT_EQ(banco.exec("select concat_ws('|', pardes, parmuncod, parpaiscod, climuncodent, mundes, munufsigla) "
                         "from par join cli on cliparcod = parcod join mun on muncod = parmuncod")
                  .text(0, 0),
              "COMERCIAL SUL LTDA|4314902|1058|4314902|Porto Alegre|RS");
}

TEST_F(FormCliTest, EditMarkRefusesASecondWorkstation)
{
    sql("insert into par (parcod, pardes, parcnpjcpf) values (60, 'MERCADO NORTE', '*');"
        "insert into cli (cliparcod, clista, cliparcodm, cli_plano_pagamento) values (60, 'M', 60, 1)");
    TFormCli* a = abrir();
    a->QueryCli.Open(60);
    clicar(a, "tbAlterar");
    ASSERT_TRUE(a->QueryPar.IsEditing());
    EXPECT_EQ(valor("select cliusuparcodalterando from cli where cliparcod = 60"), "2");

    // Another workstation, another user.
    Sessao().Login = QStringLiteral("ana");
    Sessao().Usuario = 7;
    TFormCli* b = abrir();
    b->QueryCli.Open(60);
    respostas.Responder(mrOk);
    clicar(b, "tbAlterar");
    EXPECT_EQ(respostas.Ultima().mensagem,
              "Este cliente não pode ser alterado pois já está sendo pelo usuário :SUPORTE TAVOREN!");
    EXPECT_EQ(respostas.Ultima().tipo, tmInformacao);
    EXPECT_FALSE(b->QueryPar.IsEditing());
    EXPECT_EQ(valor("select cliusuparcodalterando from cli where cliparcod = 60"), "2");

    // Closing the screen that only looked at the client leaves the other's mark alone; closing the editing one
    // clears it, and the client can be altered again.
    b->close();
    EXPECT_EQ(valor("select cliusuparcodalterando from cli where cliparcod = 60"), "2");
    a->close();
    EXPECT_EQ(valor("select cliusuparcodalterando from cli where cliparcod = 60"), "0");
    b = abrir();
    b->QueryCli.Open(60);
    clicar(b, "tbAlterar");
    EXPECT_TRUE(b->QueryPar.IsEditing());
    EXPECT_EQ(valor("select cliusuparcodalterando from cli where cliparcod = 60"), "7");
}

// The long texts load with the client and come back when an edit is abandoned; a save writes the text changed
// and leaves alone the one another station changed meanwhile.
TEST_F(FormCliTest, LongTextsFollowTheClientAndOnlyTheChangedOneIsWritten)
{
    sql("update confclipadrao set ccpvllim = 500, ccpplpgcod = 3"); // the installation's default client
    TFormCli* f = abrir();
    clicar(f, "tbNovo");
    preencherNovo(f);
    auto* obs = achar<QPlainTextEdit>(f, "MemoObs");
    obs->setPlainText(QStringLiteral("CLIENTE ANTIGO"));
    clicar(f, "tbGravar");
    const int codigo = f->CodigoCliente();
    ASSERT_EQ(codigo, 101);
    sql("update cli set clirefent = 'PERTO DA PRACA' where cliparcod = 101");
    f->QueryCli.Close();
    f->QueryCli.Open(codigo);
    EXPECT_EQ(obs->toPlainText(), "CLIENTE ANTIGO");
    EXPECT_EQ(f->MemoRefEnt->toPlainText(), "PERTO DA PRACA");

    // Abandoned: the texts as loaded, the mark released.
    clicar(f, "tbAlterar");
    obs->setPlainText(QStringLiteral("RASCUNHO"));
    respostas.Responder(mrYes);
    QTest::keyClick(obs, Qt::Key_Escape);
    EXPECT_EQ(respostas.Ultima().mensagem, "Deseja realmente desistir da operação?");
    EXPECT_FALSE(f->QueryCli.IsEditing());
    EXPECT_EQ(obs->toPlainText(), "CLIENTE ANTIGO");
    EXPECT_EQ(valor("select cliusuparcodalterando from cli where cliparcod = 101"), "0");

    clicar(f, "tbAlterar");
    obs->setPlainText(QStringLiteral("CLIENTE BOM"));
    sql("update cli set clirefent = 'AO LADO DO BANCO' where cliparcod = 101"); // another station
    clicar(f, "tbGravar");
    EXPECT_EQ(valor("select cliobs || '|' || clirefent || '|' || clibloqobs from cli where cliparcod = 101"),
              "CLIENTE BOM|AO LADO DO BANCO|CLIENTE NAO ANALISADO PELO CREDITO");
    EXPECT_EQ(f->MemoRefEnt->toPlainText(), "AO LADO DO BANCO"); // the client loaded again

    clicar(f, "tbNovo");
    EXPECT_EQ(obs->toPlainText(), "");
    EXPECT_EQ(f->MemoBloqObs->toPlainText(), "");
}

// "Consultar" brings the company registry's data into a new client's party, and leaving a CEP without a street
// brings its address: the services of the workstation's settings, stood in for here.
TEST_F(FormCliTest, TheRegistryAndTheCepFillTheClient)
{
    test::ServidorHTTPTeste servidor;
    servidor.Responder("/v1/cnpj/11222333000181",
                       {200, R"({"status":"OK","cnpj":"11.222.333/0001-81","abertura":"15/03/2001",
                                 "nome":"ATACADO DO SUL LTDA","fantasia":"ATACADO SUL","logradouro":"RUA DOS ANDRADAS",
                                 "numero":"1001","complemento":"","cep":"90.020-007","bairro":"CENTRO HISTORICO",
                                 "municipio":"PORTO ALEGRE","uf":"RS","email":"compras@atacadosul.com.br",
                                 "telefone":"(51) 3221-0000","situacao":"ATIVA"})",
                        "application/json; charset=utf-8"});
    servidor.Responder("/ws/01001000/xml/",
                       {200, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xmlcep><cep>01001-000</cep>"
                             "<logradouro>Praça da Sé</logradouro><bairro>Sé</bairro><localidade>São Paulo</localidade>"
                             "<uf>SP</uf><ibge>3550308</ibge></xmlcep>",
                        "application/xml; charset=utf-8"});
    struct Servicos {
        explicit Servicos(const QString& base)
        {
            QSettings s(QStringLiteral("Tavoren"), QStringLiteral("Tavoren"));
            s.setValue("ServicosConsulta/EnderecoCNPJ", base);
            s.setValue("ServicosConsulta/EnderecoCEP", base);
        }
        ~Servicos() { QSettings(QStringLiteral("Tavoren"), QStringLiteral("Tavoren")).remove("ServicosConsulta"); }
    } servicos(servidor.Base());

    TFormCli* f = abrir();
    clicar(f, "tbNovo");
    digitar(f, "DBEditParCNPJCPF", QStringLiteral("11222333000181"));
    digitar(f, "DBEdit5", QStringLiteral("ISENTO"));
    respostas.ResponderDialogo([](QWidget& janela) {
        auto& d = dynamic_cast<TFormConsultaCNPJReceita2&>(janela);
        d.bbComsultar->click();
        d.BitBtn1->click();
        return d.ModalResult();
    });
    clicar(f, "bbConsultarCNPJ");
    EXPECT_EQ(f->QueryPar[u"pardes"].AsString(), "ATACADO DO SUL LTDA");
    EXPECT_EQ(f->QueryPar[u"parmuncod"].AsInteger(), 4314902);
    EXPECT_EQ(achar(f, "EditParMunDes")->text(), "Porto Alegre");
    EXPECT_EQ(achar(f, "EditParMunUf")->text(), "RS");

    f->PageControl1->setCurrentIndex(1);
    digitar(f, "DBEdit18", QStringLiteral("01001000"));
    achar(f, "DBEditFoneEnt")->setFocus();
    EXPECT_EQ(f->QueryCli[u"cliruaent"].AsString() + '|' + f->QueryCli[u"clibaient"].AsString() + '|'
                  + f->QueryCli[u"climuncodent"].AsString(),
              "Praça da Sé|Sé|3550308");
    EXPECT_EQ(achar(f, "EditMunDesEnt")->text(), "São Paulo");
    EXPECT_EQ(achar(f, "EditMunUfEnt")->text(), "SP");
    EXPECT_EQ(servidor.Pedidos(), (QList<QByteArray>{"/v1/cnpj/11222333000181", "/ws/01001000/xml/"}));
}

// Without the management right its controls stay read-only, and a new client gets the first cash plan.
TEST_F(FormCliTest, WithoutManagementRightTheCashPlanIsTaken)
{
    Sessao().Login = QStringLiteral("ana");
    Sessao().Usuario = 7;
    TFormCli* f = abrir();
    EXPECT_FALSE(f->DireitoGerencial);
    clicar(f, "tbNovo");
    EXPECT_TRUE(achar(f, "DBEditLimite")->isReadOnly());
    EXPECT_FALSE(achar<QWidget>(f, "DBCheckBloq")->isEnabled());
    preencherNovo(f, QStringLiteral("52998224725"));
    f->QueryCli[u"clipz"].Clear();
    clicar(f, "tbGravar");
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
    EXPECT_EQ(valor("select cli_plano_pagamento || '|' || clipz || '|' || cli_fun_cad from cli"), "1|0|7");
}

// The controls of optional features show, with their labels, only where the company uses them.
TEST_F(FormCliTest, TheCompanysSettingsShowTheirControls)
{
    for (const bool usa : {false, true}) {
        sql(qPrintable(QStringLiteral("update conf set conf_usa_clicabecas_gado = '%1', conf_usa_abastecimento = '%1', "
                                      "conf_usa_clicodcliimpor = '%1' where confempparcod = 1")
                           .arg(usa ? "S" : "N")));
        TFormCli* f = abrir();
        for (const char* nome : {"PanelCabecasGado", "GroupBoxAbastecimento", "LabelCodCliImpor", "DBEditCodCliImpor"})
            EXPECT_EQ(achar<QWidget>(f, nome)->isVisibleTo(f), usa) << nome << " " << usa;
        delete f;
    }
}

// A picture of the register with a client loaded (saved where TAVOREN_CAPTURA names, for the documentation).
// The client card is the report "tv_ficha_cliente" in the desktop report viewer, for a loaded client only.
TEST_F(FormCliTest, TheCardShowsTheLoadedClientInTheReportViewer)
{
    TProgramaExternoDuplo viewer;
    sql("insert into par (parcod, pardes) values (50, 'MERCADO BOM'); insert into cli (cliparcod) values (50)");
    TFormCli* f = abrir();
    respostas.Responder(mrOk);
    clicar(f, "tbFicha");
    EXPECT_EQ(respostas.Ultima().mensagem, "Busque um Cliente.");
    f->QueryCli.Close();
    f->QueryCli.Open(50);
    clicar(f, "tbFicha");
    const QStringList argumentos = viewer.Argumentos();
    ASSERT_EQ(argumentos.size(), 8) << argumentos.join('|').toStdString();
    EXPECT_TRUE(argumentos[3].endsWith("/relatorios/tv_ficha_cliente"));
    EXPECT_EQ(argumentos.mid(4), QStringList({"VIS", "N", "P_USU=2", "P_PARCOD=50"}));
}

TEST_F(FormCliTest, RegisterRenders)
{
    TFormCli* f = abrir();
    clicar(f, "tbNovo");
    preencherNovo(f);
    clicar(f, "tbGravar");
    f->PageControl1->setCurrentIndex(0);
    QApplication::processEvents();
    FotografarTela(f, {"PageControl1", 0, {{"DBEditParDes", QStringLiteral("COMERCIAL SUL LTDA")},
                                           {"DBEditParCNPJCPF", QStringLiteral("11.222.333/0001-81")}}});
}

} // namespace
} // namespace tavoren::test
