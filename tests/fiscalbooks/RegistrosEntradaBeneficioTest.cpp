// The entry tax group and tax benefit registers driven by their component names: a new group's defaults, its CST
// required, its message saved with it (also on a new group), and the deletion guards of both registers in order.

#include "fiscalbooks/taxrules/UnBenef.h"
#include "fiscalbooks/taxrules/UnGtEntr.h"
#include "framework/crud/EventosPermissao.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <functional>

namespace tavoren::test {
namespace {

// Drives the two registers as a clerk would, by finding controls by name, and then checks the
// database. abrir() creates a form and notes it in m_telas, digitar() types into a named control,
// and mensagem() runs an action and returns the message it raised. The scripted answers stand in
// for the clerk at every dialog, so an action that asks for confirmation needs its answer queued
// beforehand. TearDown() destroys the forms while the base fixture is still up.
class RegistrosEntradaBeneficioTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        respostas.AceitarAvisos();
        // The code may already be in the table, in which case its existing description stays;
        // tests should read the description back and not assume this one.
        sql("insert into cfop (cfopcod, cfopdes, cfopnat) values (1102, 'COMPRA PARA COMERCIALIZACAO', 'E') "
            "on conflict do nothing");
    }
    void TearDown() override
    {
        // Forms go before the base class clears up. The QPointer of a form already destroyed is
        // null, and deleting null does nothing.
        for (QPointer<QWidget>& f : m_telas)
            delete f.data();
        CadastroTest::TearDown();
    }
    // The menu key is set before the form is constructed, so that it is already current when the
    // constructor runs. The form is shown and active on return, as the focus changes in the tests
    // need.
    template <class T> T* abrir(const char* chave)
    {
        DefinirMenuAtual(QString::fromLatin1(chave));
        auto* f = new T;
        m_telas << f;
        MostrarAtiva(f);
        return f;
    }
    static void digitar(QWidget* f, const char* nome, const QString& texto) { Redigitar(Achar(f, nome), texto); }
    // Returns the last message raised during the action, or an empty text if there was none.
    // Comparing the count before and after keeps an older message from being taken for a new one;
    // if an action raises several, only the last is returned.
    QString mensagem(const std::function<void()>& acao)
    {
        const qsizetype antes = respostas.Mensagens().size();
        acao();
        return respostas.Mensagens().size() > antes ? respostas.Ultima().mensagem : QString();
    }

    ScriptedAnswers respostas;
    QList<QPointer<QWidget>> m_telas;
};

// The first save is refused for the lack of a CST and the same record, still open, is then
// completed and saved. That way the test also shows that a refusal loses nothing already entered,
// the message included.
TEST_F(RegistrosEntradaBeneficioTest, ANewEntryGroupKeepsItsMessageAndNeedsItsCST)
{
    auto* f = abrir<TFormGtEntr>("formgtentr");
    f->tbNovo->click();
    EXPECT_EQ(f->ComboModBC->currentIndex(), 0);
    EXPECT_EQ(f->ComboModBCST->currentIndex(), 0);
    EXPECT_FALSE(Achar<QCheckBox>(f, "DBCheckBox1")->isChecked());
    digitar(f, "DBEdit10", QStringLiteral("compra de fora"));
    digitar(f, "DBEdit3", QStringLiteral("12"));
    digitar(f, "DBEdit1", QStringLiteral("1102"));
    // Indexes 3 and 4 differ from each other and from the default 0, so the row read back shows
    // that each box is saved to its own column.
    f->ComboModBC->setCurrentIndex(3);
    f->ComboModBCST->setCurrentIndex(4);
    Achar<QPlainTextEdit>(f, "MemoMens")->setFocus();
    QTest::keyClicks(Achar<QPlainTextEdit>(f, "MemoMens"), QStringLiteral("ICMS RECOLHIDO NA ENTRADA"));
    // Moves the focus out of the memo so that the typing is finished before the save.
    Achar(f, "DBEdit10")->setFocus();
    // Without its CST nothing is saved.
    EXPECT_TRUE(mensagem([&] { f->tbGravar->click(); }).startsWith(QStringLiteral("É obrigatório o preenchimento do campo")));
    EXPECT_EQ(valor("select count(*) from gtentr"), "0");
    digitar(f, "DBEdit11", QStringLiteral("000"));
    Achar(f, "DBEdit10")->setFocus();
    EXPECT_EQ(mensagem([&] { f->tbGravar->click(); }), QString());
    // The description is stored in capitals although typed in small letters, and the N comes from
    // the check box left clear. The cast to float8 reads the rate as plain 12, free of any
    // trailing zeros.
    EXPECT_EQ(linhas("select gtentr_des, gtentr_aliqicms::float8, gtentr_cfopcod, gtentr_cst, gtentr_isento,"
                     " gtentr_modbcicms, gtentr_modbcicmsret, gtentr_mens from gtentr"),
              "COMPRA DE FORA,12,1102,000,N,3,4,ICMS RECOLHIDO NA ENTRADA");
    // Compared with the table and not with a literal, because the seeding leaves an existing row
    // for 1102 untouched.
    EXPECT_EQ(Achar<QLineEdit>(f, "EditCFOPDes")->text(), valor("select cfopdes from cfop where cfopcod = 1102"));
}

// One use at a time is created, the deletion tried, and the use removed again, so each refusal can
// only come from the use of its own case. The last loop then shows that the same rows can be
// deleted once free.
TEST_F(RegistrosEntradaBeneficioTest, DeletionsAreRefusedWhileAnythingNamesTheRow)
{
    sql("insert into gtentr (gtentrcod, gtentr_des, gtentr_cst) values (5, 'COMPRA', '000');"
        "insert into benef (benefcod, benefdes) values (7, 'CESTA BASICA');"
        "insert into par (parcod, pardes) values (50, 'MERCADO'); insert into cli (cliparcod) values (50);"
        "insert into regtrib (regtribcod, regtribdes) values (1, 'LUCRO REAL') on conflict do nothing;"
        "insert into marcas (marcascod, marcasdes) values (1, 'GERAL') on conflict do nothing;"
        "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021');"
        "insert into gt (gtcod, gtdes) values (1, 'TRIBUTADO') on conflict do nothing");
    // uso creates the reference and liberar takes it away; restantes counts the rows of the
    // register, which must still be 1 after the refusal. abrir returns the common base class, as
    // the loop needs only its query and its delete button.
    struct Caso {
        const char* caso;
        std::function<TFormBaseCadastro*()> abrir;
        int chave;
        const char* uso;
        const char* recusa;
        const char* liberar;
        const char* restantes;
    };
    const Caso casos[] = {
        {"grupo de um produto do fornecedor", [this] { return abrir<TFormGtEntr>("formgtentr"); }, 5,
         "insert into fpt (fptforparcod, fptprocod, fptgtentrcod) values (50, 100, 5)",
         "Exclusão Rejeitada. Grupo de Tributação de Entrada está sendo utilizado em Produto do Fornecedor.",
         "delete from fpt", "select count(*) from gtentr"},
        {"benefício de um cliente", [this] { return abrir<TFormBenef>("formbenef"); }, 7,
         "update cli set clibenefcod = 7", "Exclusão Rejeitada. Benefício Tributário está sendo utilizado em Cliente.",
         "update cli set clibenefcod = null", "select count(*) from benef"},
        {"benefício de uma regra", [this] { return abrir<TFormBenef>("formbenef"); }, 7,
         "insert into tribbenef values (1, 'SP', 'RJ', 100, 7, 1)",
         "Exclusão Rejeitada. Benefício Tributário está sendo utilizado em Produto.", "delete from tribbenef",
         "select count(*) from benef"},
        {"benefício de uma empresa, pela chave", [this] { return abrir<TFormBenef>("formbenef"); }, 7,
         "update emp set empbenefcod = 7 where empparcod = 1",
         "Exclusão Rejeitada. Benefício Tributário está sendo utilizado em Empresa.",
         "update emp set empbenefcod = null", "select count(*) from benef"},
    };
    for (const Caso& c : casos) {
        TFormBaseCadastro* f = c.abrir();
        // The form is reopened on the row by key: the query has to be closed before it can take
        // another key.
        f->QueryCadastro.Close();
        f->QueryCadastro.Open(c.chave);
        // The use is created after the record was loaded, as if from another station, so the form
        // must look for it at the moment of deletion.
        sql(c.uso);
        respostas.Responder(mrYes);
        EXPECT_EQ(mensagem([&] { f->tbExcluir->click(); }), QString::fromUtf8(c.recusa)) << c.caso;
        EXPECT_EQ(valor(QString::fromLatin1(c.restantes)), "1") << c.caso;
        sql(c.liberar);
        // Starts the next case with no answer left over, then accepts plain notices again as in
        // SetUp().
        respostas.Limpar();
        respostas.AceitarAvisos();
    }
    // Nothing names them now: deleted after the question.
    for (const Caso& c : {casos[0], casos[1]}) {
        TFormBaseCadastro* f = c.abrir();
        f->QueryCadastro.Close();
        f->QueryCadastro.Open(c.chave);
        respostas.Responder(mrYes);
        f->tbExcluir->click();
        EXPECT_EQ(valor(QString::fromLatin1(c.restantes)), "0") << c.caso;
    }
}

// The rates are typed with a decimal comma, "2,5", and must be stored as the number 2.5; entry and
// exit differ so that swapped columns would show.
TEST_F(RegistrosEntradaBeneficioTest, ABenefitKeepsItsReductions)
{
    auto* f = abrir<TFormBenef>("formbenef");
    f->tbNovo->click();
    digitar(f, "DBEdit1", QStringLiteral("cesta basica"));
    digitar(f, "DBEdit2", QStringLiteral("2,5"));
    digitar(f, "DBEdit3", QStringLiteral("4"));
    Achar(f, "DBEdit1")->setFocus();
    EXPECT_EQ(mensagem([&] { f->tbGravar->click(); }), QString());
    EXPECT_EQ(linhas("select benefdes, benefredaliqentrada::float8, benefredaliqsaida::float8 from benef"),
              "CESTA BASICA,2.5,4");
}

} // namespace
} // namespace tavoren::test
