/*
 * Exercises the configuration screen, its data module and the ModeloConfig readers against a test
 * database. A typical test seeds rows by SQL, opens the screen with abrir(), presses tbAlterar,
 * works the controls, presses tbGravar and reads the tables back by SQL. Rows that the screen is
 * expected to show on opening are seeded before abrir(). The session, the GanchosFormConf hooks
 * and the dbkuo() connection are global state, so the fixture prepares them for each test. Where a
 * step raises a message box, the ScriptedAnswers object has to be set up before the click or key
 * that raises it.
 */
#include "config/UnDMConf.h"
#include "config/UnFormConf.h"
#include "config/UnModeloConfig.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/DataSet.h"
#include "framework/data/Sessao.h"
#include "framework/search/UnPainelGRID.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosTela.h"
#include "tests/support/DatabaseTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavoren;
using tavoren::test::ScriptedAnswers;

namespace {

// Holds one data module and one screen per test. The screen works on a raw pointer to the module,
// which fixes the order in which both are made and destroyed.
class ConfTest : public tavoren::test::DatabaseTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the connection opened next takes its params().
        DatabaseTest::SetUp();
        dbkuo().Open(params());
        // The ModeloConfig readers look up the row of this company, and the SQL of the tests
        // addresses the same row as confempparcod = 1. Changing it inside a test redirects the
        // readers at once, as the step with company 42 shows.
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
        Sessao().Login = QStringLiteral("tavoren");
        // The hooks are global and may hold a lambda that captures locals of a test, so they are
        // emptied both before and after each one.
        GanchosFormConf() = {};
    }
    void TearDown() override
    {
        // The screen goes before the module it points at. If the screen has already been
        // destroyed, the QPointer yields null and the delete does nothing.
        delete m_tela.data();
        m_dm.reset();
        GanchosFormConf() = {};
        // The connection closes only after the screen and the module are gone, and before the base
        // fixture takes down its part.
        dbkuo().Close();
        DatabaseTest::TearDown();
    }
    // First column of the first row as text, so counts and codes are compared as strings such as
    // "1" in the tests.
    QString valor(const char* texto) { return db().exec(texto).text(0, 0); }

    // Call it once per test: a second call would replace the module while the first screen still
    // points at it. The events are processed so that what showing the window has queued is done
    // before the test reads a control.
    TFormConf& abrir()
    {
        m_dm = std::make_unique<TDMConf>();
        m_tela = new TFormConf(m_dm.get());
        m_tela->show();
        QApplication::processEvents();
        return *m_tela;
    }
    // Finds a child by object name and type. It uses EXPECT because a fatal gtest assertion cannot
    // stand in a function that returns a value; a miss is reported with the name and null is
    // returned.
    template <class T> T* ctl(const char* nome)
    {
        T* w = m_tela->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_TRUE(w) << nome;
        return w;
    }
    // Sends real key events, so the control's own key filter takes part; setText() would go past
    // it and the upper case check on confwebporta would prove nothing. The control is not cleared
    // first.
    void digitar(QWidget* w, const QString& texto)
    {
        w->setFocus();
        QTest::keyClicks(w, texto);
    }

    // The module is owned here. The screen is only watched, and TearDown deletes it explicitly.
    std::unique_ptr<TDMConf> m_dm;
    QPointer<TFormConf> m_tela;
};

TEST_F(ConfTest, ModeloConfigReadsKnownColumnsOnly)
{
    // One column for each kind of reader: a whole number, a letter, a decimal, and an S and an N
    // flag that must come back as true and false.
    db().exec("update conf set confbloqmotefetpend = 7, confcarregpvsta = 'M', confdifcustoentrada = 2.5, "
              "confusaratualizentrada = 'S', confusaratualizprecofuturo = 'N' where confempparcod = 1");
    EXPECT_EQ(ModeloConfig::LerBloqueioMotoristaPendente(), 7);
    EXPECT_EQ(ModeloConfig::LerStatusCarregamentoPedido(), "M");
    EXPECT_DOUBLE_EQ(ModeloConfig::LerDiferencaCustoEntrada(), 2.5);
    EXPECT_TRUE(ModeloConfig::UsarAtualizacaoEntrada());
    EXPECT_FALSE(ModeloConfig::UsarAtualizacaoPrecoFuturo());
    EXPECT_EQ(ModeloConfig::LerConf("CONFRELEASE").toInt(), 13302); // any letter case

    // The preset 99 tells "left alone" apart from "set to zero", which an initial 0 could not do.
    QVariant v = 99;
    ModeloConfig::LerConf(QString(), v); // an empty name does nothing
    EXPECT_EQ(v.toInt(), 99);

    // None of these is a column of conf: an unknown word, a column with further SQL behind it, a
    // number and a star. Each must raise EDatabaseError, and the count that follows shows that the
    // appended delete did not run.
    for (const char* nome : {"naoexiste", "confrelease from conf; delete from conf --", "1", "*"})
        EXPECT_THROW(ModeloConfig::LerConf(QString::fromLatin1(nome)), EDatabaseError) << nome;
    EXPECT_EQ(valor("select count(*) from conf"), "1");

    Sessao().Empresa = 42; // a company without a row reads the typed empty value
    EXPECT_EQ(ModeloConfig::LerBloqueioMotoristaPendente(), 0);
    EXPECT_EQ(ModeloConfig::LerStatusCarregamentoPedido(), "");
}

TEST_F(ConfTest, SavedThroughTheScreenAndReadBack)
{
    // The stored map order is one above the combo index: 2 shows as index 1, and index 0 chosen
    // below is saved as 1. The time is split at its colons, so 08:30:00 gives "08" and "30" in
    // separate combos.
    db().exec("update conf set confmensnf = 'NOTA', confhorarioinireceberfv = '08:30:00', conf_ordem_map = 2 "
              "where confempparcod = 1");
    TFormConf& t = abrir();
    EXPECT_EQ(t.windowTitle().left(24), "Configurações do Sistema");
    EXPECT_EQ(t.MemoMensNF->toPlainText(), "NOTA");
    EXPECT_EQ(t.ComboOrdemMapa->currentIndex(), 1);
    EXPECT_EQ(t.cbHoraIniFV->currentText(), "08");
    EXPECT_EQ(t.cbMinIniFV->currentText(), "30");
    EXPECT_EQ(t.cbHoraFimFV->currentIndex(), -1); // no interval stored
    // While browsing, saving is off; creating and deleting are off as well, even for a login that
    // may alter.
    EXPECT_FALSE(t.tbNovo->isEnabled());
    EXPECT_FALSE(t.tbExcluir->isEnabled());
    EXPECT_FALSE(t.tbGravar->isEnabled());

    t.tbAlterar->click();
    // Fatal on purpose: the typing below means nothing unless the dataset has gone into edit.
    ASSERT_EQ(m_dm->QueryConf.State(), TDataSetState::dsEdit);
    ctl<TDBCheckBox>("confportaria")->click();
    digitar(ctl<TDBEdit>("confwebporta"), "porta8080");
    digitar(ctl<TDBEdit>("conf_jasper_caminho"), "/srv/relatorios");
    digitar(ctl<TDBEdit>("DBEdit1"), "/srv/tavoren");
    // The decimal sign is typed as a comma, and the column reads back as 12.5.
    digitar(ctl<TDBEdit>("conf_perc_fat_cpf"), "12,5");
    // The button position is not always the stored value: button 1 of this group saves "1", while
    // button 0 of confclipz saves "X".
    ctl<TDBRadioGroup>("conf_tipo_frete_padrao")->Botao(1)->click();
    ctl<TDBRadioGroup>("confclipz")->Botao(0)->click();
    t.ComboOrdemMapa->setCurrentIndex(0);
    // The time combos count from zero, so the index is the value: 18, 5 and 0 are saved as
    // 18:05:00 with leading zeros.
    t.cbHoraFimFV->setCurrentIndex(18);
    t.cbMinFimFV->setCurrentIndex(5);
    t.cbSegFimFV->setCurrentIndex(0);
    // Another workstation changes the invoice note meanwhile: an unchanged memo writes nothing over it.
    db().exec("update conf set confmensnf = 'OUTRA' where confempparcod = 1");
    // The counterpart of the untouched note: this memo did change, so it has to be written in the
    // same save that leaves "OUTRA" in place.
    t.MemoObsRomaneio->setPlainText("ROMANEIO");
    t.tbGravar->click();

    EXPECT_EQ(m_dm->QueryConf.State(), TDataSetState::dsBrowse);
    // The column numbers in the checks below follow this select list; confdirinst, the last one,
    // is number 10.
    const auto r = db().exec("select confportaria, confwebporta, conf_jasper_caminho, conf_perc_fat_cpf, "
                             "conf_tipo_frete_padrao, confclipz, conf_ordem_map, confhorariofimreceberfv, "
                             "confmensnf, conf_obs_romaneio, confdirinst from conf where confempparcod = 1");
    EXPECT_EQ(r.text(0, 0), "S");
    EXPECT_EQ(r.text(0, 1), "PORTA8080"); // the screen's key filter folds to upper case
    EXPECT_EQ(r.text(0, 2), "/srv/relatorios"); // ... but not in the report path
    EXPECT_EQ(r.text(0, 10), "/srv/tavoren"); // nor in the installation folder
    EXPECT_EQ(r.text(0, 3).toDouble(), 12.5);
    EXPECT_EQ(r.text(0, 4), "1");
    EXPECT_EQ(r.text(0, 5), "X");
    EXPECT_EQ(r.text(0, 6), "1");
    EXPECT_EQ(r.text(0, 7), "18:05:00");
    EXPECT_EQ(r.text(0, 8), "OUTRA");
    EXPECT_EQ(r.text(0, 9), "ROMANEIO");
    // Reading through ModeloConfig shows that the readers see the new value right after the save,
    // with no change left pending in the dataset.
    EXPECT_EQ(ModeloConfig::LerConf("confwebporta").toString(), "PORTA8080");
    EXPECT_FALSE(m_dm->QueryConf.UpdatesPending());
}

TEST_F(ConfTest, SecretsAreNeverShownAndKeptUntilRetyped)
{
    db().exec("update conf set conf_regua_email_senha = 'Segredo1' where confempparcod = 1");
    db().exec("insert into pdv.pdv (pdvdes, pdvlojacod, pdvusu, pdvpass) values ('CAIXA 1', 1, 'pdv', 'SenhaPdv')");
    TFormConf& t = abrir();
    auto* senha = ctl<TDBEdit>("conf_regua_email_senha");
    EXPECT_EQ(senha->text(), "");
    EXPECT_EQ(senha->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(senha->placeholderText().isEmpty()); // says a password is stored, not which
    // Sweeps the line edits of the whole screen, so a secret that turned up in some other control
    // would be caught too. The failure text names the control and leaves out its content.
    for (QLineEdit* e : t.findChildren<QLineEdit*>())
        EXPECT_FALSE(e->text().contains("Segredo1") || e->text().contains("SenhaPdv")) << e->objectName().toStdString();
    TDBGrid* pdv = t.DBGridPDVi;
    // The column is found by field name, so the test does not depend on the order of the grid's
    // columns.
    const int colSenha = pdv->ColumnByFieldName("pdvpass")->Index();
    ASSERT_EQ(pdv->model()->rowCount(), 1);
    EXPECT_EQ(pdv->model()->index(0, colSenha).data().toString(), "");
    // The edit role is checked apart from the display role, because Qt's standard cell editor
    // fills itself from it: a cell could look empty and still reveal the value once opened.
    EXPECT_EQ(pdv->model()->index(0, colSenha).data(Qt::EditRole).toString(), "");

    // Saving other changes keeps the stored secrets.
    t.tbAlterar->click();
    digitar(ctl<TDBEdit>("conf_regua_host"), "smtp");
    // With an empty text this sends no key and only gives the edit the focus. Visiting the field
    // without typing must not count as clearing the password.
    digitar(senha, "");
    t.tbGravar->click();
    EXPECT_EQ(valor("select conf_regua_email_senha from conf"), "Segredo1");
    EXPECT_EQ(valor("select pdvpass from pdv.pdv"), "SenhaPdv");

    // A new one typed replaces it, with its letter case.
    t.tbAlterar->click();
    digitar(senha, "NovaSenha");
    // setData() returning true means that the grid accepted the value; the table is checked after
    // the save.
    EXPECT_TRUE(pdv->model()->setData(pdv->model()->index(0, colSenha), "OutraPdv"));
    t.tbGravar->click();
    EXPECT_EQ(valor("select conf_regua_email_senha from conf"), "NovaSenha");
    EXPECT_EQ(valor("select pdvpass from pdv.pdv"), "OutraPdv");
    // The edit goes blank again after saving, so the new password is not left on the screen
    // either.
    EXPECT_EQ(senha->text(), "");
}

TEST_F(ConfTest, WithoutTheAlterRightTheScreenOnlyShows)
{
    // The rights depend on the login and on the current menu entry, so both are set before the
    // screen is built.
    Sessao().Login = QStringLiteral("joao"); // no rights row for the configuration entry
    DefinirMenuAtual(QStringLiteral("formconf"));
    TFormConf& t = abrir();
    EXPECT_FALSE(t.tbAlterar->isEnabled());
    EXPECT_FALSE(t.tbNovo->isEnabled());
    EXPECT_FALSE(t.tbExcluir->isEnabled());
    // A click on a disabled Qt button does nothing. The typing and the check box that follow then
    // act on a dataset in browse, and neither may switch it to edit.
    t.tbAlterar->click();
    digitar(ctl<TDBEdit>("confwebporta"), "X");
    ctl<TDBCheckBox>("confportaria")->click();
    EXPECT_EQ(m_dm->QueryConf.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(ctl<TDBEdit>("confwebporta")->text(), "");
}

TEST_F(ConfTest, RangeCheckAndDependentControls)
{
    TFormConf& t = abrir();
    t.tbAlterar->click();

    // The first click stores S and shows the dependent panel, the second hides it again.
    // isHidden() reads the panel's own flag, so the answer does not depend on which page of the
    // screen is in front.
    auto* porPedido = ctl<TDBCheckBox>("DBCheckBox6");
    auto* layout = ctl<QWidget>("confmappvlay");
    porPedido->click();
    EXPECT_EQ(m_dm->QueryConf["confmappv"].AsString(), "S");
    EXPECT_FALSE(layout->isHidden());
    porPedido->click();
    EXPECT_TRUE(layout->isHidden());

    ctl<TDBCheckBox>("conf_alt_cx_func")->click();    // S
    // The two options are tied in both directions: checking this one turns the grouping on, and
    // turning the grouping off takes this one back to N.
    ctl<TDBCheckBox>("DBCheckBox23")->click();        // grouping with distinct collections checks the grouping
    EXPECT_EQ(m_dm->QueryConf["conf_agrup_doc_baixa"].AsString(), "S");
    ctl<TDBCheckBox>("DBCheckBox4")->click();         // unchecking the grouping unchecks it again
    EXPECT_EQ(m_dm->QueryConf["conf_permite_agrup_cob_dist"].AsString(), "N");

    struct Caso {
        const char* valor;
        const char* mensagem;
    };
    // One value beyond each end of the range, 150 above 100 and -1 below 0, because each end has
    // its own message.
    const Caso casos[] = {
        {"150", "O valor de: percentual de limite de faturamento para CPF deve ser menor que 100,00"},
        {"-1", "O valor de: percentual de limite de faturamento para CPF deve ser maior que 0,00"},
    };
    for (const Caso& c : casos) {
        // The value goes straight into the dataset, past the edit's key filter, so it is the check
        // made on saving that has to stop it.
        m_dm->QueryConf["conf_perc_fat_cpf"].SetAsString(QString::fromLatin1(c.valor));
        // A new object for each case, so the count of one message covers this save alone.
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        t.tbGravar->click();
        ASSERT_EQ(respostas.Mensagens().size(), 1);
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(m_dm->QueryConf.State(), TDataSetState::dsEdit); // the save stops, the row stays in edit
    }
    // Neither refused value reached the table; coalesce makes an empty column read as 0.
    EXPECT_EQ(valor("select coalesce(conf_perc_fat_cpf, 0) from conf"), "0");
}

TEST_F(ConfTest, CollectionRuleEditor)
{
    TFormConf& t = abrir();
    t.tbAlterar->click();
    // Enters one rule as a user would: days, message, SMS text, then Enter (character 13) handed
    // to the SMS edit's key handler. That takes the rule in and empties the days edit for the next
    // one.
    auto regra = [&](const char* dias, const char* msg, const char* sms) {
        t.EditDias->setText(QString::fromLatin1(dias));
        t.MemoRegua->setPlainText(QString::fromLatin1(msg));
        t.EditSMS->setText(QString::fromLatin1(sms));
        QChar enter(13);
        t.EditSMSKeyPress(enter);
    };
    regra("10", "Mensagem de dez dias", "SMS 10");
    regra("20", "Vinte", "SMS 20");
    EXPECT_EQ(t.EditDias->text(), "");
    // The rules are saved together with the configuration, so both rows are counted after this
    // click.
    t.tbGravar->click();
    EXPECT_EQ(valor("select count(*) from confreguacob where confreguacob_empparcod = 1"), "2");

    t.tbAlterar->click();
    {
        ScriptedAnswers respostas; // a rule of 10 days typed again: alter it
        // Yes means altering: the stored texts of the 10 day rule come back into the edits. The
        // exit handler is called directly because setText() moves no focus.
        respostas.Responder(mrYes);
        t.EditDias->setText("10");
        t.EditDiasExit();
        EXPECT_EQ(respostas.Ultima().mensagem, "Registro já existente. O que deseja fazer?");
        EXPECT_EQ(t.MemoRegua->toPlainText(), "Mensagem de dez dias");
        EXPECT_EQ(t.EditSMS->text(), "SMS 10");
    }
    {
        ScriptedAnswers respostas; // ... or delete it
        // Answers are used in order: No declines the altering, Yes then accepts the deletion.
        // After the save just the rule of 10 days is left.
        respostas.Responder(mrNo).Responder(mrYes);
        t.EditDias->setText("20");
        t.EditDiasExit();
    }
    t.tbGravar->click();
    EXPECT_EQ(valor("select string_agg(confreguacob_dias::text, ',') from confreguacob"), "10");
}

TEST_F(ConfTest, LookupDescriptionsAndTheCollectionTypePanel)
{
    // The configuration row stores only code 3; the name shown beside it has to come from this cx
    // row.
    db().exec("insert into cx (cxcod, cxdes) values (3, 'CAIXA BALCAO')");
    db().exec("insert into tc (tccod, tcdes) values (5, 'BOLETO'), (6, 'CHEQUE')");
    db().exec("update conf set conf_cx_pvvarejo = 3 where confempparcod = 1");
    TFormConf& t = abrir();
    EXPECT_EQ(ctl<QLineEdit>("Edit_conf_cx_pvvarejo_des")->text(), "CAIXA BALCAO");
    EXPECT_FALSE(ctl<QWidget>("bb_conf_cx_pvvarejo")->isEnabled()); // lookup buttons only while altering
    EXPECT_FALSE(t.EditCodTC->isEnabled());

    t.tbAlterar->click();
    EXPECT_TRUE(t.EditCodTC->isEnabled());
    // The installation's default client pays in cash (DINHEIRO first); two more types follow it.
    EXPECT_EQ(t.DBGridCliPadraoTC->model()->index(0, 1).data().toString(), "DINHEIRO");
    // The client already has a type at sequence 1, so the new ones take 2 and 3. Each pass fills
    // the three edits and GravarLinha() turns them into a grid row; the tables are checked after
    // the save.
    for (const auto& [cod, des, seq] : {std::tuple{"5", "BOLETO", "2"}, std::tuple{"6", "CHEQUE", "3"}}) {
        t.EditCodTC->setText(QString::fromLatin1(cod));
        t.EditDesTC->setText(QString::fromLatin1(des));
        t.EditSeqTC->setText(QString::fromLatin1(seq));
        t.PainelTC->GravarLinha();
    }
    t.tbGravar->click();
    EXPECT_EQ(valor("select string_agg(ccptctccod || ':' || ccptcseq, ',' order by ccptcseq) from confclipadraotc"),
              "10:1,5:2,6:3");
    // Row 2 is the third line: the grid still shows the rows in sequence order after the save.
    EXPECT_EQ(t.DBGridCliPadraoTC->model()->index(2, 1).data().toString(), "CHEQUE");
    // The installation's one default-client row; nothing typed for it adds none.
    EXPECT_EQ(valor("select count(*) from confclipadrao"), "1");
}

// The defaults of a new basket product, which the basket register and the proposal approval refuse without (their
// messages send the clerk to this page), are typed on the page "Cesta Básica" and saved into the company's row.
TEST_F(ConfTest, TheBasketDefaultsAreTypedOnTheirPage)
{
    // The codes typed below need these rows behind them, since the brand's description is looked
    // up from its code.
    db().exec("insert into marcas (marcascod, marcasdes) values (7, 'CESTAS'); "
              "insert into depp (deppcod, deppdes) values (8, 'CESTA BASICA')");
    // Guards the starting point. Empty columns read as "0:0", whereas a missing company row would
    // give an empty text and stop the test here.
    ASSERT_EQ(valor("select coalesce(confcbpromarcascod, 0) || ':' || coalesce(confcbprodepcod, 0) from confcb "
                    "where confcbempparcod = 1"),
              "0:0");
    TFormConf& t = abrir();
    t.tbAlterar->click();
    digitar(ctl<QLineEdit>("confcbpromarcascod"), QStringLiteral("7"));
    digitar(ctl<QLineEdit>("confcbprodepcod"), QStringLiteral("8"));
    // Moves the focus on, so that the last code typed is left before the screen is checked and
    // saved.
    ctl<QLineEdit>("confcbproncm")->setFocus();
    EXPECT_EQ(ctl<QLineEdit>("Edit_confcbpromarcascod_des")->text(), "CESTAS");
    t.tbGravar->click();
    EXPECT_EQ(valor("select confcbpromarcascod || ':' || confcbprodepcod from confcb where confcbempparcod = 1"),
              "7:8");
}

TEST_F(ConfTest, TestMessageUsesTheRuleSettings)
{
    // The values differ from one another, and the two encryption flags are opposite, so a pair of
    // swapped arguments would show. The column conf_regua_tsl feeds the tls argument.
    db().exec("update conf set conf_regua_host = 'smtp.x', conf_regua_porta = '587', conf_regua_email = 'u@x', "
              "conf_regua_email_senha = 'Pw', conf_regua_from = 'f@x', conf_regua_assunto = 'Cobrança', "
              "conf_regua_ssl = 'N', conf_regua_tsl = 'S' where confempparcod = 1");
    db().exec("insert into confreguacob (confreguacob_empparcod, confreguacob_dias, confreguacob_mensagem) "
              "values (1, 5, 'Sua fatura vence em 5 dias')");
    QStringList enviado;
    // Takes the place of the real sending and records the arguments in order. It captures a local
    // by reference, which holds because the click happens inside this test and TearDown empties
    // the hook.
    GanchosFormConf().EnviarEmailTeste = [&](const QString& host, const QString& porta, const QString& usuario,
                                             const QString& senha, const QString& de, const QString& nome, bool ssl,
                                             bool tls, const QString& corpo) {
        enviado = {host, porta, usuario, senha, de, nome, ssl ? "S" : "N", tls ? "S" : "N", corpo};
    };
    TFormConf& t = abrir();
    ScriptedAnswers r;
    r.AceitarAvisos();
    // Works while browsing, without tbAlterar. The recorded password is the stored one, although
    // the screen shows its edit blank.
    t.bbTestar->click();
    EXPECT_EQ(enviado, (QStringList{"smtp.x", "587", "u@x", "Pw", "f@x", "Cobrança", "N", "S",
                                    "Sua fatura vence em 5 dias"}));
    EXPECT_EQ(r.Ultima().tipo, tmInformacao);
}

TEST_F(ConfTest, NewDefaultClientPriceBookTakesItsState)
{
    // Two books with different states: had the state been kept from the first book, 4, the saved
    // row would say SP and not MG.
    db().exec("insert into lp (lpcod, lpdes, lpuf) values (4, 'LIVRO SP', 'SP'), (7, 'LIVRO MG', 'MG')");
    TFormConf& t = abrir();
    t.tbAlterar->click();
    TDataSet& lp = m_dm->QConfCliPadraoLP;
    ASSERT_EQ(lp.State(), TDataSetState::dsInsert);   // altering opens an empty side table for insert
    EXPECT_EQ(lp["ccplplpcod"].AsInteger(), 4);        // the first price book
    // Only the book is set. The company and the state in the saved row "1:MG:7" are filled in by
    // the module or the screen.
    lp["ccplplpcod"].SetAsInteger(7);
    t.tbGravar->click();
    EXPECT_EQ(valor("select ccplpempparcod || ':' || ccplpuf || ':' || ccplplpcod from confclipadraolp"), "1:MG:7");
}

// The printers the system offers typed in their grid while the configuration is altered: Insert adds a row whose
// port keeps its letters as typed, Ctrl+Delete removes one after the question; without altering the keys do nothing.
TEST_F(ConfTest, PrintersAreTypedInTheirGridAndSavedWithTheConfiguration)
{
    db().exec("insert into impressora (impr_nome, impr_porta) values ('BALCAO', 'fila_balcao')");
    TFormConf& t = abrir();
    TDBGrid* g = t.DBGridImpressora;
    TDataSet& q = m_dm->QImpressora;
    // Types into one grid cell: makes it current, opens its editor and sends the keys. The editor
    // must hold the focus and lie inside the grid, otherwise the text would go elsewhere. The
    // ASSERT leaves the lambda, not the whole test.
    const auto celula = [&](int linha, const char* campo, const QString& texto) {
        g->setFocus();
        g->setCurrentIndex(g->model()->index(linha, g->ColumnByFieldName(QString::fromLatin1(campo))->Index()));
        g->edit(g->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor && g->isAncestorOf(editor)) << campo;
        QTest::keyClicks(editor, texto);
        // Giving the focus back to the grid closes the editor and hands its text to the row; the
        // pending events are then processed before the next cell is opened.
        g->setFocus();
        QApplication::processEvents();
    };
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Insert);
    EXPECT_EQ(q.RecordCount(), 1); // not altering: nothing added

    t.tbAlterar->click();
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Insert);
    ASSERT_EQ(q.State(), TDataSetState::dsInsert);
    // Row 0 is the printer seeded above, so the inserted one is row 1.
    celula(1, "impr_nome", QStringLiteral("ETIQUETAS"));
    celula(1, "impr_porta", QStringLiteral("/dev/pts/Lb7"));
    t.tbGravar->click();
    EXPECT_EQ(valor("select string_agg(impr_nome || '=' || impr_porta, ',' order by impr_nome) from impressora"),
              "BALCAO=fila_balcao,ETIQUETAS=/dev/pts/Lb7");

    t.tbAlterar->click();
    // Ctrl+Delete works on the current record, so the cursor is put on the row that is to go.
    ASSERT_TRUE(q.Locate(QStringLiteral("impr_nome"), QStringLiteral("ETIQUETAS")));
    ScriptedAnswers respostas;
    respostas.Responder(mrYes);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Delete, Qt::ControlModifier);
    // Just the start of the question is compared, enough to prove that it names the right printer.
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Deseja realmente excluir esta impressora ETIQUETAS")))
        << respostas.Ultima().mensagem.toStdString();
    // The deletion is saved with the configuration, like the insertion before it.
    t.tbGravar->click();
    EXPECT_EQ(valor("select string_agg(impr_nome, ',') from impressora"), "BALCAO");
}

} // namespace
