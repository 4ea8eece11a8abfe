// The main account groups register: a new group's key from seq_gp, and the deletion of a group in use refused,
// by the register's check and by the table's foreign key when another workstation adds a group of accounts naming
// it while it is being deleted.
#include "finance/registers/UnGrupo_Princ.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/search/FormL.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

#include <thread>

namespace tavoren::test {
namespace {

class GrupoPrincTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql("select setval('seq_gp', 20);"
            "insert into grupo_princ (gp_id, gp_descricao, gp_codigo) values (5, 'RECEITAS', '1'), (6, 'DESPESAS', '2');"
            "insert into grupo_conta (gc_id, gc_descricao, gc_gp_id) values (40, 'VENDAS', 5)");
    }
    QPointer<TFormGrupoPrinc> abrir()
    {
        QPointer<TFormGrupoPrinc> f = new TFormGrupoPrinc;
        MostrarAtiva(f);
        return f;
    }
    void buscar(TFormGrupoPrinc* f, int codigo)
    {
        respostas.ResponderDialogo(escolherNaLista("gp_id", codigo));
        f->tbBuscar->click();
        ASSERT_EQ(f->QueryCadastro[u"gp_id"].AsInteger(), codigo);
    }
    ScriptedAnswers respostas;
};

TEST_F(GrupoPrincTest, ANewGroupTakesItsKeyFromTheSequence)
{
    QPointer<TFormGrupoPrinc> f = abrir();
    EXPECT_EQ(f->PanelTitulo->text(), QStringLiteral("GRUPOS PRINCIPAIS"));
    f->tbNovo->click();
    Redigitar(f->findChild<QLineEdit*>(QStringLiteral("DBEdit1")), QStringLiteral("investimentos"));
    Redigitar(f->findChild<QLineEdit*>(QStringLiteral("DBEdit2")), QStringLiteral("3a"));
    f->tbGravar->click();
    EXPECT_EQ(linhas("select gp_id, gp_descricao, gp_codigo from grupo_princ where gp_id > 6"),
              QStringLiteral("21,INVESTIMENTOS,3A"));
    FotografarTela(f, {.Textos = {{"DBEdit1", "INVESTIMENTOS"}, {"DBEdit2", "3A"}, {"Label_DBEdit1", "Descrição"}}});
    delete f;
}

// The check refuses a group in use; a free one goes after the question. A group of accounts added on another
// workstation between the check and the delete is refused by the foreign key with the same message, and both
// rows stay.
TEST_F(GrupoPrincTest, AGroupInUseIsNeverDeleted)
{
    QPointer<TFormGrupoPrinc> f = abrir();
    buscar(f, 5);
    respostas.Responder(mrOk);
    f->tbExcluir->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Exclusão Rejeitada. Grupo Principal está sendo utilizado em Grupo de Contas!"));
    EXPECT_EQ(respostas.Ultima().tipo, tmInformacao);
    EXPECT_EQ(linhas("select count(*) from grupo_princ where gp_id = 5"), QStringLiteral("1"));

    buscar(f, 6);
    pg::Connection outra;
    outra.open(params());
    outra.exec("begin");
    outra.exec("insert into grupo_conta (gc_id, gc_descricao, gc_gp_id) values (41, 'ALUGUEL', 6)");
    // The delete waits on the new group of accounts; once it is committed the key refuses the delete.
    std::thread t = QuandoBloquear([&] { outra.exec("commit"); });
    respostas.Responder(mrYes).AceitarAvisos();
    f->tbExcluir->click();
    t.join();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Exclusão Rejeitada. Grupo Principal está sendo utilizado em Grupo de Contas!"));
    EXPECT_EQ(linhas("select count(*) from grupo_princ where gp_id = 6"), QStringLiteral("1"));
    EXPECT_EQ(linhas("select gc_gp_id from grupo_conta where gc_id = 41"), QStringLiteral("6"));

    sql("delete from grupo_conta where gc_id = 41");
    respostas.Responder(mrYes);
    f->tbExcluir->click();
    EXPECT_EQ(linhas("select count(*) from grupo_princ where gp_id = 6"), QStringLiteral("0"));
    delete f;
}

} // namespace
} // namespace tavoren::test
