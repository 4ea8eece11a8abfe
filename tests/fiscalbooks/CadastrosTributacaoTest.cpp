// The tax-rule registers - CFOP, tax benefits, CEST, tax groups, CST, NCM, tax regimes - and the cost-centre tree,
// driven by their component names: each register's edge cases, its deletion guards in order and the keys behind them
// (one NCM typed on two stations saved once), and a group typed on the screen reaching an invoice item.

#include "fiscalbooks/taxrules/UnFormBenf.h"
#include "fiscalbooks/taxrules/UnFormCEST.h"
#include "fiscalbooks/taxrules/UnFormCFOP.h"
#include "fiscalbooks/taxrules/UnFormGT.h"
#include "fiscalbooks/taxrules/UnFrmCentro_Custo.h"
#include "fiscalbooks/taxrules/UnRegistrosTributarios.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "reports/UnDMImpressao.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include <QComboBox>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QPlainTextEdit>
#include <QPointer>

#include <functional>
#include <thread>

namespace tavoren::test {
namespace {

// Answers as scripted; before the deletion question is answered, `AntesDaExclusao` runs (another station's work).
class RespostasComIntervalo : public ScriptedAnswers {
public:
    // Empty by default, and then the class answers just like its base.
    std::function<void()> AntesDaExclusao;
    int ExibirMensagem(TFormMens& janela, const TMensagemExibida& mensagem) override
    {
        // The question is recognised by the start of its text, since deletion refusals and
        // warnings pass through here too. If that wording changes, the hook no longer runs and the
        // test using it loses its interleaving.
        if (AntesDaExclusao && mensagem.mensagem.startsWith(QStringLiteral("tem certeza que deseja excluir"))) {
            AntesDaExclusao();
            // Cleared after one run, so a second deletion question in the same test does not
            // repeat the other station's insert.
            AntesDaExclusao = nullptr;
        }
        // The scripted answer is given after the hook, so the form receives its "yes" when the
        // other station's work is already done.
        return ScriptedAnswers::ExibirMensagem(janela, mensagem);
    }
};

// Tests open screens with abrir, bring a row in with carregar, type with digitar and read the
// outcome with mensagem and SQL. `respostas` must be given its answers before the click that asks
// for them, because the message is answered while the click is still running.
class CadastrosTributacaoTest : public CadastroTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since signing in needs what it prepares. Accepting notices
        // here spares each test from scripting them; the loops that call Limpar ask for it again.
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        respostas.AceitarAvisos();
    }
    void TearDown() override
    {
        // Screens are deleted while the base fixture is still whole. A QPointer turns null when
        // its widget is destroyed elsewhere, and deleting null does nothing, so a screen already
        // gone is not deleted twice.
        for (QPointer<QWidget>& f : m_telas)
            delete f.data();
        CadastroTest::TearDown();
    }
    template <class T> T* abrir(const char* chave)
    {
        // The menu key is set before the screen is built, so it is already current when the
        // constructor of T runs. The fixture owns the screen from the moment it is listed; callers
        // must not delete it.
        DefinirMenuAtual(QString::fromLatin1(chave));
        auto* f = new T;
        m_telas << f;
        MostrarAtiva(f);
        return f;
    }
    // Typing leaves the focus in the field, and click() called from code does not move it as a
    // mouse would. That is why many tests focus another control between the last field typed and
    // the save button.
    static void digitar(QWidget* f, const char* nome, const QString& texto) { Redigitar(Achar(f, nome), texto); }
    // The last message shown by what `acao` did ('' when none).
    QString mensagem(const std::function<void()>& acao)
    {
        // Counting first separates this action's messages from older ones. When several are shown
        // the last is returned, so a refused deletion gives the refusal and not the question; a
        // deletion that succeeds would give the question, so those cases do not read it.
        const qsizetype antes = respostas.Mensagens().size();
        acao();
        return respostas.Mensagens().size() > antes ? respostas.Ultima().mensagem : QString();
    }
    void carregar(TFormBaseCadastro* f, const QVariant& chave)
    {
        // Closed first so the query can be opened again with another key. This puts the row on the
        // screen without going through its search.
        f->QueryCadastro.Close();
        f->QueryCadastro.Open(chave);
    }
    // Two NCMs, one of them carried by a product; a regime the company is under and one SPED code.
    void codigosTributarios()
    {
        // The department, brand and regime rows may already be there, hence "on conflict do
        // nothing". The NCMs get their keys from the database, while the product names its NCM by
        // number. Company 1 is put under regime 2, which makes that regime undeletable below.
        sql("insert into ncm (ncmnum, ncmdes) values ('10063021', 'ARROZ'), ('07133399', 'FEIJAO');"
            "insert into marcas (marcascod, marcasdes) values (1, 'GERAL') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021');"
            "insert into regtrib (regtribcod, regtribdes) values (2, 'LUCRO PRESUMIDO'), (3, 'SIMPLES') "
            "on conflict do nothing;"
            "update emp set empregtribcod = 2 where empparcod = 1;"
            "insert into ccsa (ccsacod, ccsades, ccsatipo) values ('01', 'NORMAL', 'N')");
    }
    QVariant ncm(const char* numero)
    {
        // The key is assigned on insert, so it is looked up by the number the tests know.
        return valor(QStringLiteral("select ncmcod from ncm where ncmnum = '%1'").arg(QLatin1String(numero)));
    }

    RespostasComIntervalo respostas;
    QList<QPointer<QWidget>> m_telas;
};

TEST_F(CadastrosTributacaoTest, CFOPsAreTypedCodesThatNeverReturnToThemselves)
{
    auto* f = abrir<TFormCFOP>("formcfop");
    // A new code the national table has.
    f->tbNovo->click();
    // Both fields are filled by the New button before anything is typed; the row saved below keeps
    // these values.
    EXPECT_EQ(f->QueryCadastro[u"cfopnat"].AsString(), "E");
    EXPECT_EQ(f->QueryCadastro[u"cfoporig"].AsString(), "E");
    digitar(f, "DBEditCod", QStringLiteral("5102"));
    // The duplicate is found on saving. The record stays in insertion, so the user corrects the
    // code without typing the rest again, as this test then does on the same record with code 5.
    EXPECT_EQ(mensagem([&] { f->tbGravar->click(); }), "Código Fiscal de Operação já cadastrado.");
    EXPECT_EQ(f->QueryCadastro.State(), TDataSetState::dsInsert);
    // Code 5 is shown with four digits; its description is a long text of its own.
    digitar(f, "DBEditCod", QStringLiteral("5"));
    // The description is set on the text box, not through digitar, so the save has to carry the
    // box's text into the row.
    Achar<QPlainTextEdit>(f, "MemoDes")->setPlainText(QStringLiteral("Código de teste"));
    Achar(f, "DBEditDevolucao")->setFocus();
    EXPECT_EQ(mensagem([&] { f->tbGravar->click(); }), QString());
    EXPECT_EQ(linhas("select cfopnat, cfoporig, cfopdes from cfop where cfopcod = 5"), "E,E,Código de teste");
    // Only the display is padded: the key is the number 5, which is how the statement above finds
    // it.
    EXPECT_EQ(f->QueryCadastro[u"cfopcod"].DisplayText(), "0005");

    // Altered without changing the code: no duplicate is looked for; the description written alone.
    carregar(f, 5102);
    // The code stays 5102, which of course exists; a duplicate search that did not leave out the
    // row itself would refuse this save.
    f->tbAlterar->click();
    Achar<QPlainTextEdit>(f, "MemoDes")->setPlainText(QStringLiteral("Venda de mercadoria"));
    EXPECT_EQ(mensagem([&] { f->tbGravar->click(); }), QString());
    EXPECT_EQ(valor("select cfopdes from cfop where cfopcod = 5102"), "Venda de mercadoria");

    // Its own code as its return CFOP: the lookup does not find it, and its list leaves it out.
    EXPECT_FALSE(Lookups::CFOPDevolucao.Existe(5102, &f->QueryCadastro));
    // 1202 shows that the lookup refuses 5102 for being the record's own code, not for lack of a
    // working query.
    EXPECT_TRUE(Lookups::CFOPDevolucao.Existe(1202, &f->QueryCadastro));
    // The list receives the current record's values, and the code to leave out travels as a
    // parameter.
    EXPECT_TRUE(Lookups::CFOPDevolucao.Listagem(Lookups::CFOPDevolucao.ValoresDe(&f->QueryCadastro))
                    .SQL()
                    .contains(QStringLiteral("cfopcod <> :1")));
    f->tbAlterar->click();
    // Written straight to the field, past the edit box and its lookup, so the refusal has to come
    // from the save itself. The record's own code gets the same message as one that does not
    // exist.
    f->QueryCadastro[u"cfop_devolucao"].SetAsInteger(5102);
    EXPECT_EQ(mensagem([&] { f->tbGravar->click(); }), "Código \"CFOP de Devolução\" inexistente!");
    f->QueryCadastro.Cancel();
}

// The deletion of each register: the guards in the order of the register, each refusing while its row exists, and
// the keys refusing what the guards do not look for (by name); the row goes once nothing names it.
TEST_F(CadastrosTributacaoTest, DeletionsAreRefusedByNameWhileAnythingNamesTheRow)
{
    // The rows to be deleted and those needed to name them: benefit 1, group 71, and centre 20
    // with its child 21. Group 70 and client 50 serve to hold a reference; the NCM is there for
    // the tax rule that names group 71.
    sql("insert into beneficios (ben_id, ben_des, ben_cbenef) values (1, 'CESTA BASICA', 'DF000001');"
        "insert into gt (gtcod, gtdes) values (70, 'SEM USO'), (71, 'USADO');"
        "insert into centro_custo (cc_id, cc_descricao, cc_nivel, cc_pai_id) values (20, 'RAIZ', 0, 0), "
        "(21, 'FILHO', 1, 20);"
        "insert into par (parcod, pardes) values (50, 'MERCADO'); insert into cli (cliparcod) values (50);"
        "insert into ncm (ncmnum, ncmdes) values ('19059090', 'PAES')");
    // One refusal and its release. `uso` and `liberar` are statements run around the click, and
    // `restantes` counts the row itself: 1 after the refusal, 0 once it is deleted.
    struct Caso {
        const char* caso;
        std::function<TFormBaseCadastro*()> abrir;
        QVariant chave;
        const char* uso;      // the row that names it
        const char* recusa;   // its refusal
        const char* liberar;  // what takes the use away
        const char* restantes;
    };
    // In the cases marked "pela chave" no guard looks for the use, so the database key refuses and
    // the message must still name the register in the guards' wording. The order counts for centre
    // 20: its child from the set-up refuses first, which is why that use is just "select 1", and
    // releasing it deletes the child so the next case meets the operation alone.
    const Caso casos[] = {
        {"CFOP de um grupo", [this] { return abrir<TFormCFOP>("formcfop"); }, 5949,
         "update gt set gtcfopcod = 5949 where gtcod = 70",
         "Exclusão Rejeitada. C.F.O.P. está sendo utilizado em Grupos de Tributações!",
         "update gt set gtcfopcod = null", "select count(*) from cfop where cfopcod = 5949"},
        {"CFOP de não contribuinte, pela chave", [this] { return abrir<TFormCFOP>("formcfop"); }, 5949,
         "update gt set gtncontribcfopcod = 5949 where gtcod = 70",
         "Exclusão Rejeitada. C.F.O.P. está sendo utilizado em Grupos de Tributações!",
         "update gt set gtncontribcfopcod = null", "select count(*) from cfop where cfopcod = 5949"},
        {"CFOP de uma operação, pela chave", [this] { return abrir<TFormCFOP>("formcfop"); }, 5949,
         "update opnf set opnfcfopcodincontricms = 5949 where opnfcod = 10",
         "Exclusão Rejeitada. C.F.O.P. está sendo utilizado em Operações da Nota Fiscal!",
         "update opnf set opnfcfopcodincontricms = null", "select count(*) from cfop where cfopcod = 5949"},
        {"benefício de um cliente", [this] { return abrir<TFormBenf>("formbenf"); }, 1,
         "update cli set clibeneficio = 1", "Exclusão Rejeitada. Benefício Fiscal está sendo utilizado em Cliente.",
         "update cli set clibeneficio = null", "select count(*) from beneficios"},
        {"benefício de um produto", [this] { return abrir<TFormBenf>("formbenf"); }, 1,
         "insert into ben_trib (ben_trib_pro_id, ben_trib_ben_id) values (1, 1)",
         "Exclusão Rejeitada. Benefício Fiscal está sendo utilizado em Produto.", "delete from ben_trib",
         "select count(*) from beneficios"},
        {"benefício só de um grupo, pela chave", [this] { return abrir<TFormBenf>("formbenf"); }, 1,
         "update gt set gt_ben_id_nao_contr = 1 where gtcod = 70",
         "Exclusão Rejeitada. Benefício Fiscal está sendo utilizado em Grupos de Tributações.",
         "update gt set gt_ben_id_nao_contr = null", "select count(*) from beneficios"},
        {"grupo de uma regra de NCM", [this] { return abrir<TFormGT>("formgt"); }, 71,
         "insert into trib values ('19059090', 1, 'DF', 'DF', 71)",
         "Exclusão Rejeitada. Grupo de Tributação está sendo utilizado em Produto!", "delete from trib",
         "select count(*) from gt where gtcod = 71"},
        {"grupo só de uma regra de produto, pela chave", [this] { return abrir<TFormGT>("formgt"); }, 71,
         "insert into tribpro values (1, 1, 'DF', 'GO', 71)",
         "Exclusão Rejeitada. Grupo de Tributação está sendo utilizado em Tributação por Produto!",
         "delete from tribpro", "select count(*) from gt where gtcod = 71"},
        {"grupo especial, pela chave", [this] { return abrir<TFormGT>("formgt"); }, 71,
         "insert into estgt values (1, 1, 'DF', 'GO', 71)",
         "Exclusão Rejeitada. Grupo de Tributação está sendo utilizado em Grupos de Tributações Especiais!",
         "delete from estgt", "select count(*) from gt where gtcod = 71"},
        {"grupo de uma operação, pela chave", [this] { return abrir<TFormGT>("formgt"); }, 71,
         "update opnf set opnfgtcodi = 71 where opnfcod = 10",
         "Exclusão Rejeitada. Grupo de Tributação está sendo utilizado em Operações da Nota Fiscal!",
         "update opnf set opnfgtcodi = 31", "select count(*) from gt where gtcod = 71"},
        {"centro superior de outro", [this] { return abrir<TFrmCentro_Custo>("frmcentro_custo"); }, 20, "select 1",
         "Exclusão Rejeitada. Centro de Custo já é SUPERIOR do Centro de Custo FILHO!",
         "delete from centro_custo where cc_id = 21", "select count(*) from centro_custo where cc_id = 20"},
        {"centro de uma operação", [this] { return abrir<TFrmCentro_Custo>("frmcentro_custo"); }, 20,
         "update opnf set opnf_cc_id = 20 where opnfcod = 10",
         "Exclusão Rejeitada. Centro de Custo está sendo utilizada em Operações da Nota Fiscal!",
         "update opnf set opnf_cc_id = 10", "select count(*) from centro_custo where cc_id = 20"},
    };
    for (const Caso& c : casos) {
        TFormBaseCadastro* f = c.abrir();
        // The row is loaded before the use is written, so nothing read with the record can reveal
        // it; the refusal must come from a look at the database during the deletion.
        carregar(f, c.chave);
        sql(c.uso);
        respostas.Responder(mrYes);
        EXPECT_EQ(mensagem([&] { f->tbExcluir->click(); }), QString::fromUtf8(c.recusa)) << c.caso;
        // The row is still in the table, and the next check asks that it is also still on the
        // screen, so a refusal does not leave the form empty.
        EXPECT_EQ(valor(QString::fromLatin1(c.restantes)), "1") << c.caso;
        EXPECT_FALSE(f->QueryCadastro.IsEmpty()) << c.caso;
        // Each use is taken away before the next case, so a refusal has one possible cause.
        // Answers left over are dropped too, or they would be given to the next screen's
        // questions.
        sql(c.liberar);
        respostas.Limpar();
        respostas.AceitarAvisos();
    }
    // Nothing names them now.
    for (const Caso& c : {casos[0], casos[3], casos[6], casos[10]}) {
        // One case for each register: CFOP 5949, benefit 1, group 71 and centre 20. Their uses
        // were released in the loop above, so this pass also shows that the refusals came from
        // those uses and nothing else.
        TFormBaseCadastro* f = c.abrir();
        carregar(f, c.chave);
        respostas.Responder(mrYes);
        f->tbExcluir->click();
        EXPECT_EQ(valor(QString::fromLatin1(c.restantes)), "0") << c.caso;
    }
}

// A group only a product rule names is kept, and so is one that another station starts to use while the user
// answers the deletion question.
TEST_F(CadastrosTributacaoTest, AUseCommittedByAnotherStationMidDeleteKeepsTheGroup)
{
    sql("insert into gt (gtcod, gtdes) values (72, 'ST AUTOPECAS')");
    auto* f = abrir<TFormGT>("formgt");
    carregar(f, 72);
    // A second connection stands for the other station. It opens no transaction, so its insert is
    // committed as soon as it runs.
    pg::Connection outra;
    outra.open(params());
    // The insert happens with the question already on the screen. Whatever was checked before
    // asking is out of date by then, so what is left to stop the deletion is the key on the
    // special groups' table.
    respostas.AntesDaExclusao = [&] { outra.exec("insert into estgt values (1, 1, 'DF', 'SP', 72)"); };
    respostas.Responder(mrYes);
    EXPECT_EQ(mensagem([&] { f->tbExcluir->click(); }),
              "Exclusão Rejeitada. Grupo de Tributação está sendo utilizado em Grupos de Tributações Especiais!");
    // The failed deletion must leave both the row and the record shown, description included, so
    // the user can go on working with the group.
    EXPECT_EQ(valor("select count(*) from gt where gtcod = 72"), "1");
    EXPECT_EQ(f->QueryCadastro[u"gtdes"].AsString(), "ST AUTOPECAS");
}

// A use of a cost centre another station has written but not yet committed holds the centre: the delete waits for
// it and is refused by the use's name, the centre kept.
TEST_F(CadastrosTributacaoTest, ACostCentreUseInFlightOnAnotherStationKeepsTheCentre)
{
    // The payable and the document exist beforehand with no cost centre, since two of the cases
    // only update them to name centre 30.
    sql("insert into centro_custo (cc_id, cc_descricao, cc_nivel, cc_pai_id) values (30, 'OBRAS', 0, 0);"
        "insert into cpr (cprempparcod, cprcod) values (1, 3) on conflict do nothing;"
        "insert into doc (docempparcod, doccod, doctipo, docsta, docv) values (1, 3, 'CPF', 'LA', 1)");
    // The last case has its own wording. The child is not committed when the guard looks, so the
    // guard cannot see it and the refusal comes from the key, which says "de outro Centro de
    // Custo" where the guard would give the child's name.
    const struct {
        const char *uso, *recusa;
    } casos[] = {
        {"insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvdlanc, cxmvv, cxmvsta, cxmv_cc_id) "
         "values (1, 3, 1, now(), 5, 'X', 30)",
         "Exclusão Rejeitada. Centro de Custo está sendo utilizado em Movimentação de caixa!"},
        {"update cpr set cpr_cc_id = 30 where cprcod = 3",
         "Exclusão Rejeitada. Centro de Custo está sendo utilizado em Contas a Pagar/Receber (CPR)!"},
        {"update doc set doc_cc_id = 30 where doccod = 3",
         "Exclusão Rejeitada. Centro de Custo está sendo utilizado em Contas a Pagar/Receber (DOC)!"},
        {"insert into centro_custo (cc_id, cc_descricao, cc_nivel, cc_pai_id) values (31, 'OBRA NORTE', 1, 30)",
         "Exclusão Rejeitada. Centro de Custo já é SUPERIOR de outro Centro de Custo!"},
    };
    for (const auto& c : casos) {
        auto* f = abrir<TFrmCentro_Custo>("frmcentro_custo");
        carregar(f, 30);
        pg::Connection outra;
        outra.open(params());
        // With the transaction open, the use is invisible to other connections yet already holds
        // the centre it names; without "begin" it would be committed at once and this would be an
        // ordinary refusal.
        outra.exec("begin");
        outra.exec(c.uso);
        // Prepared before the click because the deletion blocks this thread until the other
        // transaction ends; a commit placed after the click would never be reached.
        std::thread t = QuandoBloquear([&] { outra.exec("commit"); });
        respostas.Responder(mrYes);
        respostas.AceitarAvisos();
        EXPECT_EQ(mensagem([&] { f->tbExcluir->click(); }), QString::fromUtf8(c.recusa)) << c.uso;
        // The thread uses `outra`, which is destroyed at the end of this pass, and a std::thread
        // destroyed without being joined ends the program.
        t.join();
        EXPECT_EQ(valor("select count(*) from centro_custo where cc_id = 30"), "1") << c.uso;
        // All the undoing statements run after every case; those with nothing to undo change no
        // row. Centre 30 is then free for the next use.
        sql("delete from cxmv where cxmvcod = 3; update cpr set cpr_cc_id = null; update doc set doc_cc_id = null;"
            "delete from centro_custo where cc_id = 31");
        respostas.Limpar();
    }
}

TEST_F(CadastrosTributacaoTest, BenefitsKeepTheirDatesAndNullsWhereNothingWasTyped)
{
    auto* f = abrir<TFormBenf>("formbenf");
    f->tbNovo->click();
    // New puts the cursor on the description, where typing starts.
    EXPECT_EQ(QApplication::focusWidget(), Achar(f, "DBEditDes"));
    digitar(f, "DBEditDes", QStringLiteral("isencao hortifruti"));
    Achar<QWidget>(f, "MemoObs")->setFocus();
    EXPECT_EQ(mensagem([&] { f->tbGravar->click(); }), QString());
    // Fields left blank are stored as null, not as empty text or a default date, and the
    // description typed in small letters is stored in capitals.
    EXPECT_EQ(linhas("select ben_des, ben_cbenef is null, ben_dtini is null, ben_dtfim is null from beneficios"),
              "ISENCAO HORTIFRUTI,t,t,t");
    // The saved benefit is still on the screen, so it can be altered without loading it again.
    f->tbAlterar->click();
    digitar(f, "DBEditCBenef", QStringLiteral("df000002"));
    // Dates are typed day first: 01/02/2024 must be stored as 2024-02-01, the first of February. A
    // reading by month first would give 2 January and fail below.
    digitar(f, "DTPDtIni", QStringLiteral("01/02/2024"));
    digitar(f, "DTPDtFim", QStringLiteral("31/12/2024"));
    Achar(f, "DBEditDes")->setFocus();
    EXPECT_EQ(mensagem([&] { f->tbGravar->click(); }), QString());
    EXPECT_EQ(linhas("select ben_cbenef, ben_dtini, ben_dtfim from beneficios"), "DF000002,2024-02-01,2024-12-31");
}

TEST_F(CadastrosTributacaoTest, CESTNumbersAreUnique)
{
    // The number is text and is the key the screen loads by, so its leading zero must survive both
    // typing and loading.
    sql("insert into cest (cestnum, cestdes) values ('0100100', 'CATALISADORES')");
    auto* f = abrir<TFormCEST>("formcest");
    f->tbNovo->click();
    digitar(f, "DBEditNum", QStringLiteral("0100100"));
    digitar(f, "DBEditDes", QStringLiteral("outro"));
    EXPECT_EQ(mensagem([&] { f->tbGravar->click(); }), "O CEST número \"0100100\" já está cadastrado.");
    EXPECT_EQ(f->QueryCadastro.State(), TDataSetState::dsInsert);
    // The refused insertion is dropped before another row is loaded into the same query.
    f->QueryCadastro.Cancel();
    carregar(f, QStringLiteral("0100100"));
    f->tbAlterar->click();
    digitar(f, "DBEditItem", QStringLiteral("1"));
    Achar(f, "DBEditDes")->setFocus();
    // Altered under its own number: the row found with that number is itself, so it is not a
    // duplicate.
    EXPECT_EQ(mensagem([&] { f->tbGravar->click(); }), QString());
    EXPECT_EQ(linhas("select cestnum, cestitem, cestdes from cest"), "0100100,1,CATALISADORES");
    respostas.Responder(mrYes);
    f->tbExcluir->click();
    EXPECT_EQ(valor("select count(*) from cest"), "0");
}

// A group typed on the screen: its sequence number, its defaults, its message, its copy; and the invoice item of a
// product under it carries its situation, reduction, ST rate and message, which the invoicing reads under names of
// its own.
TEST_F(CadastrosTributacaoTest, AGroupTypedOnTheScreenReachesTheInvoiceItem)
{
    // setval marks 40 as used, so the next number is 41 for the group typed here and 42 for its
    // copy.
    sql("select setval('seq_gt', 40)");
    auto* f = abrir<TFormGT>("formgt");
    f->tbNovo->click();
    digitar(f, "DBEditDes", QStringLiteral("st reduzida"));
    Achar(f, "DBEditAliq")->setFocus();
    EXPECT_EQ(mensagem([&] { f->tbGravar->click(); }), QString());
    // Only the description was typed. The exemption flag and the calculation modes must still be
    // filled, since a null there would reach the tax calculation; each mode is read under both of
    // its column names.
    EXPECT_EQ(linhas("select gtcod, gtdes, gtisento, gtmodalidbcicms, gtstmodalidbcicms, gtncontribmodalidbcicms, "
                     "gtmodbcicms, gtmodbcicmsret, gtmodbcicmsncontr from gt where gtdes = 'ST REDUZIDA'"),
              "41,ST REDUZIDA,N,0,0,0,0,0,0");
    // The panel pads the new code to four digits, 41 as 0041.
    EXPECT_EQ(f->PanelCodigo->text(), " Código => 0041");

    f->tbAlterar->click();
    digitar(f, "DBEditCST", QStringLiteral("070"));
    digitar(f, "DBEditAliq", QStringLiteral("18"));
    digitar(f, "DBEditRed", QStringLiteral("70"));
    digitar(f, "DBEditSTAliq", QStringLiteral("18"));
    digitar(f, "DBEditSTIVA", QStringLiteral("40"));
    digitar(f, "DBEditCFOP", QStringLiteral("5403"));
    digitar(f, "DBEditNCCFOP", QStringLiteral("5405"));
    // The index in the list is the value stored: position 4 is read back below as 4.
    Achar<QComboBox>(f, "ComboModalidadeST")->setCurrentIndex(4);
    Achar<QPlainTextEdit>(f, "MemoMensagem")->setPlainText(QStringLiteral("ICMS RETIDO POR ST"));
    Achar(f, "DBEditDes")->setFocus();
    EXPECT_EQ(mensagem([&] { f->tbGravar->click(); }), QString());
    // These are the names the invoicing reads, not those the screen writes. Finding the typed
    // values here shows that both hold the same data; 5405, typed as the non-contributor CFOP,
    // comes back as gtcfopncontricms.
    EXPECT_EQ(linhas("select gtcst, gtpercrbcicms, gtaliqicmsret, gtaliqiva, gtmodbcicmsret, gtmens, gtcfopncontricms "
                     "from gt where gtcod = 41"),
              "070,70.0000,18.0000,40.0000,4,ICMS RETIDO POR ST,5405");

    // An exit CFOP only: an entry code opens the list instead.
    f->tbAlterar->click();
    // The answer is queued before typing, as the list opens when the field is left and would
    // otherwise find no answer waiting.
    respostas.ResponderDialogo(mrCancel);
    digitar(f, "DBEditECFCFOP", QStringLiteral("1102"));
    Achar(f, "DBEditDes")->setFocus();
    // Exactly one dialog: 1102 is an entry code, so the field does not accept it and offers the
    // list, and cancelling that does not open it again.
    EXPECT_EQ(respostas.Dialogos().size(), 1);
    f->QueryCadastro.Cancel();

    // Invoiced to a contributor under the sale operation: the item carries the group.
    sql("insert into par (parcod, pardes) values (50, 'MERCADO'); insert into cli (cliparcod, clicontricms) "
        "values (50, 'S')");
    // An item of 100,00. The reduction is the share kept, so the base is 70,00 and 18% of it is
    // 12,60. The ST base starts from the full value, 100,00 plus 40% = 140,00; 18% of that is
    // 25,20, less the 12,60 already charged = 12,60.
    EXPECT_EQ(linhas("select nfigtcst, nfigtpercrbcicms, nfigtaliqicmsret, nfigtmens, nfivbcicms, nfivlicms, "
                     "nfivbcicmsret, nfivret from f_calcular_impostos_item(1, 50, 10, 1, 'DF', 41, 5403, 100, 1)"),
              "070,70.0000,18.0000,ICMS RETIDO POR ST,70.00,12.60,140.00,12.60");

    // "Duplicar": the same rates, codes and message under a new code.
    f->tbCopiar->click();
    EXPECT_EQ(f->QueryCadastro[u"gtdes"].AsString(), "ST REDUZIDA - COPIA");
    // The combo has to follow the copied record too; left on its first entry, it could save mode 0
    // over the 4.
    EXPECT_EQ(Achar<QComboBox>(f, "ComboModalidadeST")->currentIndex(), 4);
    Achar(f, "DBEditDes")->setFocus();
    EXPECT_EQ(mensagem([&] { f->tbGravar->click(); }), QString());
    // The copy is read under the screen's column names, and the values are the ones the original
    // showed under the invoicing's names.
    EXPECT_EQ(linhas("select gtcod, gtcstcod, gtpercredbc, gtstaliqicms, gtstmodalidbcicms, gtmensagem from gt "
                     "where gtdes = 'ST REDUZIDA - COPIA'"),
              "42,070,70.0000,18.0000,4,ICMS RETIDO POR ST");
    // The screen is larger than the pictures' 1366x768.
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBEditAliq", "18,00"}, {"DBEditAliqEfet", "0,00"}, {"Label_ComboModalidade", "Modalidade B.Calc.ICMS"}, {"ComboModalidade", "0 - Margem Valor Agregado (%)"}}, .CabeNaTela = false});
}

TEST_F(CadastrosTributacaoTest, CostCentresFormATreeNoDeeperThanTheCompanysLevel)
{
    // Levels count from zero, so a maximum of 2 allows three of them: 0, 1 and 2. The setting must
    // be in place before the saves below compare with it.
    Sessao().Configuracao.NivelMaximoCentroCusto = 2;
    // Centre 10 becomes a second root for the moves further down, and the new centres are numbered
    // from 31.
    sql("update centro_custo set cc_nivel = 0, cc_codigo = '1' where cc_id = 10; select setval('seq_cc', 30)");
    auto* f = abrir<TFrmCentro_Custo>("frmcentro_custo");
    // Returns the message of the save, empty when it was accepted. `pai` is the parent's key, not
    // its code, and is left blank for a root.
    const auto novo = [&](const char* codigo, const char* descricao, const char* pai) {
        f->tbNovo->click();
        digitar(f, "DBEditCodigo", QString::fromLatin1(codigo));
        digitar(f, "DBEditDescricao", QString::fromLatin1(descricao));
        digitar(f, "DBEditPai", QString::fromLatin1(pai));
        Achar(f, "DBEditCodigo")->setFocus();
        return mensagem([&] { f->tbGravar->click(); });
    };
    EXPECT_EQ(novo("2", "ADMINISTRATIVO", ""), QString());
    EXPECT_EQ(novo("2.1", "PESSOAL", "31"), QString());
    EXPECT_EQ(novo("2.1.1", "FOLHA", "32"), QString());
    // The level was never typed: it is worked out as the parent's plus one, 0 for 31, 1 for 32 and
    // 2 for 33. A root has 0 as its parent, not null.
    EXPECT_EQ(linhas("select cc_id, cc_codigo, cc_nivel, cc_pai_id from centro_custo where cc_id > 30 order by cc_id"),
              "31,2,0,0;32,2.1,1,31;33,2.1.1,2,32");
    // A level-2 cost centre is no parent, nor is a cost centre its own.
    EXPECT_FALSE(Lookups::CentroCustoSuperior.Existe(33, &f->QueryCadastro));
    EXPECT_FALSE(Lookups::CentroCustoSuperior.Existe(33, &f->QueryCadastro));
    // The code another one has.
    EXPECT_EQ(novo("2.1", "OUTRO", ""), "Esse código de Centro de Custo já está sendo utilizado");
    // The refused centre is abandoned so that the same screen can load another row.
    f->QueryCadastro.Cancel();

    // Moves: a subtree under a root keeps its shape, one level deeper; past the deepest level, or under a cost
    // centre below it, refused with nothing changed.
    carregar(f, 32);
    // The lookup depends on the record loaded: for 32 it refuses 33, its child, and 32 itself,
    // either of which would close a circle in the tree, and accepts 10.
    EXPECT_FALSE(Lookups::CentroCustoSuperior.Existe(33, &f->QueryCadastro)) << "below it";
    EXPECT_FALSE(Lookups::CentroCustoSuperior.Existe(32, &f->QueryCadastro)) << "itself";
    EXPECT_TRUE(Lookups::CentroCustoSuperior.Existe(10, &f->QueryCadastro));
    f->tbAlterar->click();
    // Set on the field directly, since the edit box would turn 33 away; the save must make the
    // check again by itself.
    f->QueryCadastro[u"cc_pai_id"].SetAsInteger(33);
    Achar(f, "DBEditCodigo")->setFocus();
    EXPECT_EQ(mensagem([&] { f->tbGravar->click(); }),
              "O Centro Custo Superior não pode ser o próprio Centro de Custo nem um dos que estão abaixo dele.");
    f->QueryCadastro.Cancel();
    carregar(f, 31);
    f->tbAlterar->click();
    digitar(f, "DBEditPai", QStringLiteral("10"));
    Achar(f, "DBEditCodigo")->setFocus();
    // Under 10 the centre would go to level 1, its child 32 to level 2 and 33 to level 3, past the
    // limit of 2. The whole branch has to be measured, because 31 alone would fit.
    EXPECT_EQ(mensagem([&] { f->tbGravar->click(); }),
              "O Centro de Custo (ou um dos que estão abaixo dele) passaria do nível máximo de Centro de Custo da "
              "empresa (2).");
    f->QueryCadastro.Cancel();
    // A refused move must not leave part of the branch renumbered: the three levels are those of
    // the first listing.
    EXPECT_EQ(linhas("select cc_id, cc_nivel from centro_custo where cc_id > 30 order by cc_id"), "31,0;32,1;33,2");
    carregar(f, 32);
    f->tbAlterar->click();
    digitar(f, "DBEditPai", QStringLiteral("10"));
    Achar(f, "DBEditCodigo")->setFocus();
    EXPECT_EQ(mensagem([&] { f->tbGravar->click(); }), QString());
    // Centre 10 is at level 0, so 32 is at level 1 and 33 at level 2, just within the limit. Only
    // 32 changes parent; 33 still hangs from it and moves along.
    EXPECT_EQ(linhas("select cc_id, cc_nivel, cc_pai_id from centro_custo where cc_id > 30 order by cc_id"),
              "31,0,0;32,1,10;33,2,32");
    // Altered without changing its code.
    f->tbAlterar->click();
    // The code is still 2.1, held by this very centre, so the duplicate check must leave the
    // record itself out.
    digitar(f, "DBEditDescricao", QStringLiteral("recursos humanos"));
    Achar(f, "DBEditCodigo")->setFocus();
    EXPECT_EQ(mensagem([&] { f->tbGravar->click(); }), QString());

    // The printed tree, three levels under each root.
    QString pdf;
    // Receives the path of the report instead of showing it. It captures a local variable of this
    // test, so it has to be removed before the test ends.
    DMImpressao().Visualizador = [&](const QString& p) { pdf = p; };
    f->tbListagem->click();
    // Only the file name is compared, as the folder depends on where the tests run.
    EXPECT_EQ(DMImpressao().UltimaExecucao().ArquivoProjeto.section(QLatin1Char('/'), -1), "RelCentroCusto.RAV");
    EXPECT_EQ(DMImpressao().UltimaExecucao().Linhas, 4);
    EXPECT_FALSE(pdf.isEmpty());
    // No centre is left at level 0, so the listing has no root to start from and finds nothing,
    // although the centres are still in the table.
    sql("update centro_custo set cc_nivel = 1 where cc_nivel = 0");
    EXPECT_EQ(mensagem([&] { f->tbListagem->click(); }), "Nestas condições não há o que ser impresso.");
    // DMImpressao outlives this test; a later report would otherwise write into the local variable
    // that no longer exists.
    DMImpressao().Visualizador = nullptr;
}

// The national code tables hold every situation the NF-e layout in force accepts, and nothing it refuses.
TEST_F(CadastrosTributacaoTest, SituationCodesAreTheLayoutsEnumerations)
{
    const QString pasta = CaminhoFonte(TAVOREN_SCHEMAS_DIR) + QStringLiteral("/nfe/PL_009_V4/");
    const QString xsd = pasta + QStringLiteral("leiauteNFe_v4.00.xsd");
    QFile f(xsd);
    // Without the schema there is nothing to compare with, so the test stops here and names the
    // path it looked for.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << xsd.toStdString();
    const QString texto = QString::fromUtf8(f.readAll());
    // The search is limited to the ICMS part of the layout because other taxes have CST elements
    // of their own, with other codes. The end is looked for from the start found, so it is the
    // first one after it.
    const qsizetype inicio = texto.indexOf(QStringLiteral("<xs:element name=\"ICMS\">"));
    const qsizetype fim = texto.indexOf(QStringLiteral("<xs:element name=\"II\""), inicio);
    const QString icms = texto.mid(inicio, fim - inicio);
    // Collects the codes listed inside every element of the given name. The block match stops at
    // the nearest closing tag and runs across lines. A set is used because the same code can
    // appear in more than one ICMS group.
    const auto enumeracoes = [&](const QString& elemento) {
        QSet<QString> v;
        const QRegularExpression bloco(QStringLiteral("<xs:element name=\"%1\">(.*?)</xs:element>").arg(elemento),
                                       QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpression valor(QStringLiteral("enumeration value=\"(\\d+)\""));
        for (auto b = bloco.globalMatch(icms); b.hasNext();)
            for (auto e = valor.globalMatch(b.next().captured(1)); e.hasNext();)
                v.insert(e.next().captured(1));
        return v;
    };
    const QSet<QString> situacoes = enumeracoes(QStringLiteral("CST"));
    QSet<QString> origens;
    {
        // The origins are a named type declared apart from the ICMS element, so they are looked
        // for in the whole text and not in the part cut out above.
        const qsizetype t = texto.indexOf(QStringLiteral("<xs:simpleType name=\"Torig\">"));
        const QString tipo = texto.mid(t, texto.indexOf(QStringLiteral("</xs:simpleType>"), t) - t);
        const QRegularExpression valor(QStringLiteral("enumeration value=\"(\\d+)\""));
        for (auto e = valor.globalMatch(tipo); e.hasNext();)
            origens.insert(e.next().captured(1));
    }
    // With no origin the combinations below would come out empty, which would be reported as wrong
    // codes in the table instead of a schema that was not understood.
    ASSERT_FALSE(origens.isEmpty());
    QStringList esperados;
    // The table's code is the origin digit followed by the two digits of the situation: origin 0
    // with situation 10 gives "010".
    for (const QString& o : origens)
        for (const QString& s : situacoes)
            esperados << o + s;
    // A set has no fixed order. Sorted as text, codes of equal length fall in the order the
    // statement asks for, so the two joined lists can be compared whole.
    esperados.sort();
    const QSet<QString> codigosSN = enumeracoes(QStringLiteral("CSOSN"));
    QStringList csosn(codigosSN.begin(), codigosSN.end());
    csosn.sort();
    // A floor against a pattern that finds too little; comparing short lists would say less about
    // the cause than stopping here.
    ASSERT_GE(situacoes.size(), 15);
    EXPECT_EQ(linhas("select string_agg(cstcod, ',' order by cstcod) from cst"), esperados.join(QLatin1Char(',')));
    // These codes carry no origin digit. They are numbers in the table and are cast to text for
    // joining; with three digits each, numeric and text order agree.
    EXPECT_EQ(linhas("select string_agg(cast(csosncod as text), ',' order by csosncod) from csosn"),
              csosn.join(QLatin1Char(',')));
}

// The CST, NCM and tax regime registers' refusals, one case each.
TEST_F(CadastrosTributacaoTest, EachCodeRegisterRefusesWhatItMust)
{
    // Run once for the whole table: the cases share these rows and each finds what the previous
    // ones left.
    codigosTributarios();
    struct Caso {
        const char* caso;
        std::function<QString()> acao;
        const char* mensagem;    // '' : accepted
        const char* verificacao; // a statement and what it reads afterwards
        const char* esperado;
    };
    // The order matters. Two NCMs exist and the refused cases must keep that count; the deletion
    // then leaves 10063021 alone, and only after it is 11010010 added. A case that inserts or
    // deletes, placed earlier, would change the counts expected after it.
    const Caso casos[] = {
        {"NCM of 7 digits",
         [this] {
             // Seven digits here and nine in the next case test both sides of the required eight.
             auto* f = abrir<TFormNCM>("formncm");
             f->tbNovo->click();
             digitar(f, "DBEdit2", QStringLiteral("1234567"));
             digitar(f, "DBEdit1", QStringLiteral("trigo"));
             return mensagem([&] { f->tbGravar->click(); });
         },
         "O código deve possuir 8 dígitos.", "select count(*) from ncm", "2"},
        {"NCM of 9 digits",
         [this] {
             auto* f = abrir<TFormNCM>("formncm");
             f->tbNovo->click();
             digitar(f, "DBEdit2", QStringLiteral("123456789"));
             digitar(f, "DBEdit1", QStringLiteral("trigo"));
             return mensagem([&] { f->tbGravar->click(); });
         },
         "O código deve possuir 8 dígitos.", "select count(*) from ncm", "2"},
        {"NCM already registered",
         [this] {
             auto* f = abrir<TFormNCM>("formncm");
             f->tbNovo->click();
             digitar(f, "DBEdit2", QStringLiteral("07133399"));
             digitar(f, "DBEdit1", QStringLiteral("outro"));
             return mensagem([&] { f->tbGravar->click(); });
         },
         "NCM 07133399 já cadastrado.", "select count(*) from ncm where ncmnum = '07133399'", "1"},
        {"NCM a product carries is not altered",
         [this] {
             auto* f = abrir<TFormNCM>("formncm");
             carregar(f, ncm("10063021"));
             // The refusal comes on pressing Alter, not on saving, so the record must not have
             // entered editing. The text is the one used for deletion, the same as in the next
             // case.
             const QString m = mensagem([&] { f->tbAlterar->click(); });
             EXPECT_EQ(f->QueryCadastro.State(), TDataSetState::dsBrowse);
             return m;
         },
         "Exclusão Rejeitada. NCM está sendo utilizado em Produto!", "select count(*) from ncm", "2"},
        {"NCM a product carries is not deleted",
         [this] {
             auto* f = abrir<TFormNCM>("formncm");
             carregar(f, ncm("10063021"));
             respostas.Responder(mrYes);
             return mensagem([&] { f->tbExcluir->click(); });
         },
         "Exclusão Rejeitada. NCM está sendo utilizado em Produto!", "select count(*) from ncm", "2"},
        {"NCM no product carries is deleted",
         [this] {
             auto* f = abrir<TFormNCM>("formncm");
             carregar(f, ncm("07133399"));
             respostas.Responder(mrYes);
             // Clicked without reading the message, because the confirmation question would be the
             // last one shown. The case returns an empty text and leaves the proof to the
             // statement.
             f->tbExcluir->click();
             return QString();
         },
         "", "select string_agg(ncmnum, ',') from ncm", "10063021"},
        {"NCM of 8 digits, its identity from the sequence",
         [this] {
             auto* f = abrir<TFormNCM>("formncm");
             f->tbNovo->click();
             digitar(f, "DBEdit2", QStringLiteral("11010010"));
             digitar(f, "DBEdit1", QStringLiteral("farinha"));
             // Leaves the description before saving. The statement then asks just for a positive
             // key, since the exact number depends on how many the sequence has given out.
             Achar(f, "DBEdit2")->setFocus();
             return mensagem([&] { f->tbGravar->click(); });
         },
         "", "select ncmdes, ncmcod > 0 from ncm where ncmnum = '11010010'", "FARINHA,t"},
        {"CST changed to a code that exists",
         [this] {
             auto* f = abrir<TFormCadCst>("formcadcst");
             // The register loads by its internal key, so the code is turned into it first. The
             // statement afterwards checks that 010 is still there, not overwritten by 000.
             carregar(f, valor("select cstid from cst where cstcod = '010'"));
             f->tbAlterar->click();
             digitar(f, "DBEdit7", QStringLiteral("000"));
             return mensagem([&] { f->tbGravar->click(); });
         },
         "Código de Substituição tributária já cadastrado.", "select count(*) from cst where cstcod = '010'", "1"},
        {"CST saved with its own code and a new text",
         [this] {
             auto* f = abrir<TFormCadCst>("formcadcst");
             carregar(f, valor("select cstid from cst where cstcod = '000'"));
             // The memo shows code "000" too, and its text goes with the row.
             auto* memo = Achar<QPlainTextEdit>(f, "MemoDes");
             // The text box must be filled when the row is loaded; if it were empty, saving would
             // erase the description.
             EXPECT_EQ(memo->toPlainText(), "Tributada integralmente");
             f->tbAlterar->click();
             memo->setPlainText(QStringLiteral("Tributada integralmente - revisto"));
             return mensagem([&] { f->tbGravar->click(); });
         },
         "", "select csttributacao from cst where cstcod = '000'", "Tributada integralmente - revisto"},
        {"regime a company is under",
         [this] {
             auto* f = abrir<TFormRegTrib>("formregtrib");
             // codigosTributarios put company 1 under this regime, which is what refuses the
             // deletion.
             carregar(f, 2);
             respostas.Responder(mrYes);
             return mensagem([&] { f->tbExcluir->click(); });
         },
         "Não é possivel excluir esse Regime de tributação pois já está sendo utilizado no Cadastro de Empresa",
         "select count(*) from regtrib where regtribcod = 2", "1"},
        {"regime with a CCSA that does not exist",
         [this] {
             auto* f = abrir<TFormRegTrib>("formregtrib");
             f->tbNovo->click();
             digitar(f, "DBEdit1", QStringLiteral("lucro real"));
             Achar<QWidget>(f, "DBRadioGroup1")->setFocus();
             // Set on the field, past any lookup on the screen, so the save has to find out by
             // itself that CCSA 99 does not exist; only 01 was inserted.
             f->QueryCadastro[u"regtribccsacod"].SetAsString(QStringLiteral("99"));
             return mensagem([&] { f->tbGravar->click(); });
         },
         "Código \"CCSA\" inexistente!", "select count(*) from regtrib where regtribdes = 'LUCRO REAL'", "0"},
        {"regime's key from its sequence, past the three known ones",
         [this] {
             auto* f = abrir<TFormRegTrib>("formregtrib");
             f->tbNovo->click();
             digitar(f, "DBEdit1", QStringLiteral("lucro real"));
             Achar<QWidget>(f, "DBRadioGroup1")->setFocus();
             f->QueryCadastro[u"regtribccsacod"].SetAsString(QStringLiteral("01"));
             // The same steps as the case before with a CCSA that exists, so the code alone makes
             // the difference. The key must be above 3, or it would collide with a regime already
             // known.
             return mensagem([&] { f->tbGravar->click(); });
         },
         "", "select regtribcod > 3, regtribccsacod from regtrib where regtribdes = 'LUCRO REAL'", "t,01"},
    };
    for (const Caso& c : casos) {
        // The message is compared first and the database read afterwards, so a case fails both
        // when the wrong thing is said and when the right thing is said but the row was changed
        // anyway.
        EXPECT_EQ(c.acao(), QString::fromUtf8(c.mensagem)) << c.caso;
        EXPECT_EQ(linhas(c.verificacao), QString::fromUtf8(c.esperado)) << c.caso;
    }
}

// Another station commits the same NCM while this one writes it: the key refuses the second row and the clerk gets
// the register's own message, the record kept to be corrected.
TEST_F(CadastrosTributacaoTest, OneNCMTypedOnTwoStationsIsSavedOnce)
{
    codigosTributarios();
    auto* f = abrir<TFormNCM>("formncm");
    f->tbNovo->click();
    digitar(f, "DBEdit2", QStringLiteral("11010010"));
    digitar(f, "DBEdit1", QStringLiteral("farinha"));
    Achar(f, "DBEdit2")->setFocus();
    pg::Connection outra;
    outra.open(params());
    // The other station's row is written but not committed, so this station's own search for the
    // number cannot see it and the save goes on to the insert.
    outra.exec("begin");
    outra.exec("insert into ncm (ncmnum, ncmdes) values ('11010010', 'FARINHA DE TRIGO')");
    // The insert with the same number waits for the other transaction to end, and this thread
    // waits with it, so the commit has to come from another thread, prepared before the click.
    std::thread t = QuandoBloquear([&] { outra.exec("commit"); });
    // The same message as an ordinary duplicate, though here it comes from the unique key refusing
    // the insert after the commit.
    EXPECT_EQ(mensagem([&] { f->tbGravar->click(); }), "NCM 11010010 já cadastrado.");
    // Joined before the rows are read and before `outra`, which the thread uses, goes out of
    // scope.
    t.join();
    // One row, with the other station's description: the second save neither added a row nor
    // changed the first.
    EXPECT_EQ(linhas("select ncmdes from ncm where ncmnum = '11010010'"), "FARINHA DE TRIGO");
    EXPECT_TRUE(f->QueryCadastro.IsEditing());
}

} // namespace
} // namespace tavoren::test
