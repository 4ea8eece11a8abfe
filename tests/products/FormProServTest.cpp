// The service items register driven offscreen: the price and description checks, a save the database refuses that
// keeps what was typed, the "Relação" of service items under its filter, and the deletion guard.
#include "ProdutoTeste.h"
#include "TelaTeste.h"
#include "framework/crud/EventosPermissao.h"
#include "products/record/UnFormProServ.h"

#include <QLabel>
#include <QPlainTextEdit>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormProServTest : public ProdutoTeste, public TelaTeste {
protected:
    void SetUp() override
    {
        ProdutoTeste::SetUp();
        Sessao().Login = QStringLiteral("tavoren");
        DefinirMenuAtual(QStringLiteral("formproserv"));
        sql("insert into proserv (proservdes, proservvl) values ('MONTAGEM DE RACK', 80), ('FRETE LOCAL', 25);"
            "insert into ncm values ('99999999', 'SERVICOS')");
        f = new TFormProServ;
        Mostrar(f);
    }
    void TearDown() override
    {
        Fechar();
        Sessao().Login.clear();
        ProdutoTeste::TearDown();
    }
    QString gravar()
    {
        respostas.AceitarAvisos();
        const int antes = respostas.Mensagens().size();
        clicar("tbGravar");
        return respostas.Mensagens().size() > antes ? respostas.Ultima().mensagem : QString();
    }

    // Types the notes as the user does (the memo writes its field when left).
    void notas(const QString& texto)
    {
        auto* memo = achar<QPlainTextEdit>("MemoObs");
        memo->setFocus();
        memo->selectAll();
        Digitar(memo, texto);
        achar("DBEditValor")->setFocus();
    }

    QPointer<TFormProServ> f;
};

TEST_F(FormProServTest, AFailedSaveKeepsWhatWasTyped)
{
    clicar("tbNovo");
    digitar("DBEditDescricao", QStringLiteral("  MONTAGEM DE RACK "));
    // The price first, the description after it.
    EXPECT_EQ(gravar(), QStringLiteral("O valor do serviço deve ser maior que zero."));
    digitar("DBEditValor", QStringLiteral("150"));
    EXPECT_EQ(gravar(), QStringLiteral("A Descrição: '  MONTAGEM DE RACK ' já está sendo utilizada."));
    EXPECT_EQ(f->estadoAtual(), TEstadoTela::tetInsercao);

    // The database refuses the row: nothing written, the typed item still on screen and saved by the next try.
    sql("create function f_recusa() returns trigger language plpgsql as $$ begin raise exception 'gravacao recusada'; "
        "end $$; create trigger t_recusa before insert on proserv for each row execute function f_recusa()");
    digitar("DBEditDescricao", QStringLiteral("INSTALACAO"));
    digitarCodigo("DBEditNCM", QStringLiteral("99999999"), "DBEditValor");
    notas(QStringLiteral("NO LOCAL DO CLIENTE"));
    EXPECT_TRUE(gravar().contains(QStringLiteral("gravacao recusada")));
    EXPECT_EQ(contar("proserv where proservdes = 'INSTALACAO'"), 0);
    EXPECT_TRUE(f->Editando());
    EXPECT_EQ(achar("DBEditDescricao")->text(), QStringLiteral("INSTALACAO"));
    EXPECT_EQ(achar("EditNcmDes")->text(), QStringLiteral("SERVICOS"));
    sql("drop trigger t_recusa on proserv");
    EXPECT_EQ(gravar(), QString());
    EXPECT_EQ(linhas("select proservdes, proservncm, proservvl, proservobs, proservcadusuparcod from proserv "
                     "where proservcod = 3"),
              QStringLiteral("INSTALACAO,99999999,150.0000,NO LOCAL DO CLIENTE,30"));
    EXPECT_FALSE(f->Editando());

    // Only the notes changed: the alteration writes them and its audit columns.
    clicar("tbAlterar");
    notas(QStringLiteral("COM ESCADA"));
    EXPECT_EQ(gravar(), QString());
    EXPECT_EQ(linhas("select proservobs, proservaltusuparcod is not null from proserv where proservcod = 3"),
              QStringLiteral("COM ESCADA,t"));
}

TEST_F(FormProServTest, TheRelationListsServiceItemsUnderItsFilterAndAnItemInUseIsKept)
{
    digitar("EditRelDes", QStringLiteral("RACK"));
    clicar("bbSelecionar");
    EXPECT_EQ(f->Panel20->text(), QStringLiteral("Qtde Total: 1"));
    EXPECT_EQ(f->QRelServ["proservdes"].AsString(), QStringLiteral("MONTAGEM DE RACK"));
    digitar("EditRelDes", QString());
    clicar("bbSelecionar");
    EXPECT_EQ(f->Panel20->text(), QStringLiteral("Qtde Total: 2"));

    sql("insert into servi values (9, 1)");
    f->QProServ.Open(1);
    respostas.Responder(mrOk);
    clicar("tbExcluir");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Exclusão Rejeitada. Serviço está sendo utilizado Nota Fiscal de Serviço!"));
    f->QProServ.Open(2);
    respostas.Responder(mrYes);
    clicar("tbExcluir");
    EXPECT_EQ(linhas("select proservcod from proserv order by 1"), QStringLiteral("1"));
}

} // namespace
