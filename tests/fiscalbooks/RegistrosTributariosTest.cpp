// The CST, NCM and tax regime registers, driven by their component names: their refusals as one table of cases,
// the CST's memo saved with its row, and one NCM typed on two stations at once saved once.

#include "fiscalbooks/taxrules/UnRegistrosTributarios.h"
#include "framework/crud/EventosPermissao.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPlainTextEdit>
#include <QPointer>

#include <functional>

namespace tavoren::test {
namespace {

// Runs each register through its form and checks both the message shown and what the database
// holds afterwards. carregar() puts an existing row in the form, digitar() changes a control, and
// mensagem() captures what the save or deletion said. The seeded rows are part of the
// expectations: two NCMs, of which a product carries one, and company 1 under regime 2. Forms stay
// open until TearDown(), so the cases of the table share one database and a growing set of forms.
class RegistrosTributariosTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        respostas.AceitarAvisos();
        // Exactly two NCMs are inserted and the cases count on that number. Regimes 2 and 3 may
        // exist already, so they are inserted only if absent, and the company is then set to
        // regime 2 in either case.
        sql("insert into ncm (ncmnum, ncmdes) values ('10063021', 'ARROZ'), ('07133399', 'FEIJAO');"
            "insert into marcas (marcascod, marcasdes) values (1, 'GERAL') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021');"
            "insert into regtrib (regtribcod, regtribdes) values (2, 'LUCRO PRESUMIDO'), (3, 'SIMPLES') "
            "on conflict do nothing;"
            "update emp set empregtribcod = 2 where empparcod = 1;"
            "insert into ccsa (ccsacod, ccsades, ccsatipo) values ('01', 'NORMAL', 'N')");
    }
    void TearDown() override
    {
        // The forms are destroyed before the base fixture ends, including those a refusal left in
        // the middle of an edit.
        for (QPointer<QWidget>& f : m_telas)
            delete f.data();
        CadastroTest::TearDown();
    }
    template <class T> T* abrir(const char* chave)
    {
        DefinirMenuAtual(QString::fromLatin1(chave));
        auto* f = new T;
        m_telas << f;
        MostrarAtiva(f);
        return f;
    }
    static void digitar(QWidget* f, const char* nome, const QString& texto) { Redigitar(Achar(f, nome), texto); }
    // An empty result means that no message appeared during the action, which is how the table
    // below recognises an accepted save.
    QString mensagem(const std::function<void()>& acao)
    {
        const qsizetype antes = respostas.Mensagens().size();
        acao();
        return respostas.Mensagens().size() > antes ? respostas.Ultima().mensagem : QString();
    }
    // Shows the row with the given key: the query is closed first, then opened with the key as its
    // parameter.
    void carregar(TFormBaseCadastro* f, const QVariant& chave)
    {
        f->QueryCadastro.Close();
        f->QueryCadastro.Open(chave);
    }
    // The key is given out by the database, so the tests find it by the NCM number, which they
    // know.
    QVariant ncm(const char* numero) { return valor(QStringLiteral("select ncmcod from ncm where ncmnum = '%1'").arg(
                                              QLatin1String(numero))); }

    ScriptedAnswers respostas;
    QList<QPointer<QWidget>> m_telas;
};

// The cases run in order on the same data and later ones rely on earlier ones: the counts of 2
// hold until the unused NCM is deleted, and the new one is added after that. A case that adds or
// removes rows must be placed with this in mind.
TEST_F(RegistrosTributariosTest, EachRegisterRefusesWhatItMust)
{
    // Each case is judged twice, by the message its action returns and by a query afterwards, so a
    // refusal that shows its message but saves anyway still fails.
    struct Caso {
        const char* caso;
        std::function<QString()> acao;
        const char* mensagem;    // '' : accepted
        const char* verificacao; // a statement and what it reads afterwards
        const char* esperado;
    };
    const Caso casos[] = {
        {"NCM of 7 digits",
         [this] {
             auto* f = abrir<TFormNCM>("formncm");
             f->tbNovo->click();
             // Seven digits here and nine in the next case, one on each side of the required
             // eight.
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
             // This number is seeded, so the length check passes and the refusal must come from
             // the search for duplicates.
             digitar(f, "DBEdit2", QStringLiteral("07133399"));
             digitar(f, "DBEdit1", QStringLiteral("outro"));
             return mensagem([&] { f->tbGravar->click(); });
         },
         "NCM 07133399 já cadastrado.", "select count(*) from ncm where ncmnum = '07133399'", "1"},
        {"NCM a product carries is not altered",
         [this] {
             auto* f = abrir<TFormNCM>("formncm");
             carregar(f, ncm("10063021"));
             // The refusal comes at the Alterar button, before anything can be typed, and the text
             // is the same as for a deletion.
             const QString m = mensagem([&] { f->tbAlterar->click(); });
             // The dataset must not have entered editing; otherwise the clerk could change the
             // record after the refusal.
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
             f->tbExcluir->click();
             // An empty text is returned outright and the message is not examined; the query that
             // finds only the other NCM is what proves the deletion.
             return QString();
         },
         "", "select string_agg(ncmnum, ',') from ncm", "10063021"},
        {"NCM of 8 digits, its identity from the sequence",
         [this] {
             auto* f = abrir<TFormNCM>("formncm");
             f->tbNovo->click();
             // A number not seeded and of the right length. The key is checked only for being
             // above zero, as its exact value depends on the sequence.
             digitar(f, "DBEdit2", QStringLiteral("11010010"));
             digitar(f, "DBEdit1", QStringLiteral("farinha"));
             Achar(f, "DBEdit2")->setFocus();
             return mensagem([&] { f->tbGravar->click(); });
         },
         "", "select ncmdes, ncmcod > 0 from ncm where ncmnum = '11010010'", "FARINHA,t"},
        {"CST changed to a code that exists",
         [this] {
             auto* f = abrir<TFormCadCst>("formcadcst");
             carregar(f, valor("select cstid from cst where cstcod = '010'"));
             f->tbAlterar->click();
             // Code 010 is renamed to 000, which another row holds; the check that 010 still
             // exists shows that the row was left as it was.
             digitar(f, "DBEdit7", QStringLiteral("000"));
             return mensagem([&] { f->tbGravar->click(); });
         },
         "Código de Substituição tributária já cadastrado.", "select count(*) from cst where cstcod = '010'", "1"},
        {"CST saved with its own code and a new text",
         [this] {
             auto* f = abrir<TFormCadCst>("formcadcst");
             // The code is not changed here, so the search for duplicates has to leave out the row
             // being saved, or no CST could be edited.
             carregar(f, valor("select cstid from cst where cstcod = '000'"));
             // The memo shows code "000" too, and its text goes with the row.
             auto* memo = Achar<QPlainTextEdit>(f, "MemoDes");
             EXPECT_EQ(memo->toPlainText(), "Tributada integralmente");
             f->tbAlterar->click();
             memo->setPlainText(QStringLiteral("Tributada integralmente - revisto"));
             return mensagem([&] { f->tbGravar->click(); });
         },
         "", "select csttributacao from cst where cstcod = '000'", "Tributada integralmente - revisto"},
        {"regime a company is under",
         [this] {
             auto* f = abrir<TFormRegTrib>("formregtrib");
             // Regime 2 is the one SetUp() gave to company 1.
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
             // Written straight to the field, after the focus has left the description, so the
             // code need not come from a list of valid ones. Only 01 is seeded; 99 must be found
             // lacking at the save.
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
             // The same entry as in the case before, now with the seeded code. The earlier refusal
             // must have saved nothing, as the query here expects a single LUCRO REAL.
             f->QueryCadastro[u"regtribccsacod"].SetAsString(QStringLiteral("01"));
             return mensagem([&] { f->tbGravar->click(); });
         },
         "", "select regtribcod > 3, regtribccsacod from regtrib where regtribdes = 'LUCRO REAL'", "t,01"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.acao(), QString::fromUtf8(c.mensagem)) << c.caso;
        EXPECT_EQ(linhas(c.verificacao), QString::fromUtf8(c.esperado)) << c.caso;
    }
}

// Another station commits the same NCM while this one writes it: the key refuses the second row and the clerk gets
// the register's own message, the record kept to be corrected.
TEST_F(RegistrosTributariosTest, OneNCMTypedOnTwoStationsIsSavedOnce)
{
    // Filled in completely before the other station begins, so that only the save itself remains
    // to meet the open transaction.
    auto* f = abrir<TFormNCM>("formncm");
    f->tbNovo->click();
    digitar(f, "DBEdit2", QStringLiteral("11010010"));
    digitar(f, "DBEdit1", QStringLiteral("farinha"));
    Achar(f, "DBEdit2")->setFocus();
    pg::Connection outra;
    outra.open(params());
    // Without an explicit transaction the insert would be committed at once, and the form's
    // ordinary search would find it.
    outra.exec("begin");
    outra.exec("insert into ncm (ncmnum, ncmdes) values ('11010010', 'FARINHA DE TRIGO')");
    // The save blocks the thread it runs on, so the commit has to come from another one; it is
    // prepared before the click for that reason.
    std::thread t = QuandoBloquear([&] { outra.exec("commit"); });
    EXPECT_EQ(mensagem([&] { f->tbGravar->click(); }), "NCM 11010010 já cadastrado.");
    // The thread's work uses outra by reference, so it must be finished before outra goes out of
    // scope; a thread destroyed without a join would also end the program.
    t.join();
    // One row, with the text of the other station: the form neither added a second nor overwrote
    // the first.
    EXPECT_EQ(linhas("select ncmdes from ncm where ncmnum = '11010010'"), "FARINHA DE TRIGO");
    // The record stays open for editing, so the clerk can correct the number without typing
    // everything again.
    EXPECT_TRUE(f->QueryCadastro.IsEditing());
}

} // namespace
} // namespace tavoren::test
