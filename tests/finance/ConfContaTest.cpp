// The account configuration screen driven as the clerk does: the shared row made by the first save, both rows in one
// transaction, only what changed written.
#include "finance/registers/UnFormConfConta.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class ConfContaTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql("insert into conta (conta_id, conta_descricao, conta_tipo) values (901, 'TARIFAS', 'D'), "
            "(902, 'JUROS PAGOS', 'D'), (903, 'INATIVA', 'D'); update conta set conta_status = 'I' where conta_id = 903;"
            "insert into par (parcod, pardes) values (50, 'FILIAL'); insert into emp (empparcod) values (50); insert into conf (confempparcod) values (50)");
    }
    ScriptedAnswers respostas;
};

// An empty table: no descriptions, "&Alterar" makes the row and "&Gravar" stores it under key 1 with the company's
// cash adjustment accounts; the other company's row is left alone.
TEST_F(ConfContaTest, AnEmptyTableSavesTheRowUnderKeyOne)
{
    sql("delete from confconta");
    QPointer<TFormConfConta> f = new TFormConfConta;
    MostrarAtiva(f);
    EXPECT_FALSE(f->bbGravar->isEnabled());
    EXPECT_TRUE(Achar(f, "confcontaboltaxa_des")->text().isEmpty());
    f->bbAlterar->click();
    EXPECT_EQ(f->QConfConta.State(), TDataSetState::dsInsert);
    EXPECT_TRUE(f->bbGravar->isEnabled());
    EXPECT_TRUE(Achar<QWidget>(f, "sb_confcontaboltaxa")->isEnabled());
    f->QConfConta[u"confcontaboltaxa"].SetAsInteger(901);
    f->QConfConta[u"confcontavalecontacod"].SetAsInteger(902);
    f->QConf[u"confcontadebtransfcx"].SetAsInteger(901);
    f->bbGravar->click();
    EXPECT_EQ(linhas("select confcontacod, confcontaboltaxa, confcontavalecontacod, confcontafolhacontacod from confconta"),
              QStringLiteral("1,901,902,"));
    EXPECT_EQ(linhas("select confempparcod, confcontadebtransfcx from conf where confempparcod in (1, 50) order by 1"),
              QStringLiteral("1,901;50,"));
    EXPECT_EQ(Achar(f, "confcontaboltaxa_des")->text(), QStringLiteral("TARIFAS"));
    EXPECT_TRUE(f->bbAlterar->isEnabled());
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"PanelTitulo", "CONFIGURAÇÕES DE CONTAS [v24.09.27.01]"}}});
    delete f;
}

// The company's row failing to save rolls the shared row back too, and the screen stays in edit with what was typed.
TEST_F(ConfContaTest, AFailingCompanySaveLeavesTheSharedRowUnchanged)
{
    sql("update confconta set confcontaboltaxa = 901;"
        "create function f_recusa() returns trigger language plpgsql as $$ begin raise exception 'conf recusada'; end $$;"
        "create trigger recusa before update on conf for each row execute function f_recusa()");
    QPointer<TFormConfConta> f = new TFormConfConta;
    MostrarAtiva(f);
    f->bbAlterar->click();
    f->QConfConta[u"confcontaboltaxa"].SetAsInteger(902);
    f->QConf[u"confcontacredtransfcx"].SetAsInteger(901);
    respostas.Responder(mrOk);
    f->bbGravar->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("conf recusada"))) << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(valor("select confcontaboltaxa from confconta"), QStringLiteral("901"));
    EXPECT_TRUE(f->QConfConta.IsEditing());
    EXPECT_EQ(f->QConfConta[u"confcontaboltaxa"].AsInteger(), 902);

    // Mended, the same save goes through.
    sql("drop trigger recusa on conf");
    f->bbGravar->click();
    EXPECT_EQ(linhas("select (select confcontaboltaxa from confconta), confcontacredtransfcx from conf where "
                     "confempparcod = 1"),
              QStringLiteral("902,901"));
    delete f;
}

// A row read before another station's save writes back only the columns changed here; an inactive account is no
// account; leaving with an edit asks, and Cancel keeps the screen.
TEST_F(ConfContaTest, OnlyTheChangedColumnsAreWritten)
{
    QPointer<TFormConfConta> f = new TFormConfConta;
    MostrarAtiva(f);
    f->bbAlterar->click();
    sql("update confconta set confcontaboliof = 902, cfcfolhasalariocontacod = 902"); // another station's save
    f->QConfConta[u"confcontaboltaxa"].SetAsInteger(901);
    f->bbGravar->click();
    EXPECT_EQ(linhas("select confcontaboliof, cfcfolhasalariocontacod, confcontaboltaxa from confconta"),
              QStringLiteral("902,902,901"));

    const auto* juros = f->Componentes.LookupDoCampo(QStringLiteral("confcontaboljuros"), &f->DsConfConta);
    ASSERT_NE(juros, nullptr);
    EXPECT_FALSE(juros->lookup->Existe(QStringLiteral("903"), &f->QConfConta));
    EXPECT_TRUE(juros->lookup->Existe(QStringLiteral("902"), &f->QConfConta));

    f->bbAlterar->click();
    f->QConfConta[u"confcontaboljuros"].SetAsInteger(902);
    respostas.Responder(mrCancel);
    f->close();
    EXPECT_TRUE(f->isVisible());
    respostas.Responder(mrNo);
    f->close();
    EXPECT_EQ(valor("select coalesce(confcontaboljuros, 0) from confconta"), QStringLiteral("0"));
}

} // namespace
