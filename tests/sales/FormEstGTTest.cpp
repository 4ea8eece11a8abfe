// The special tax groups of a product per pair of states driven by their components' names: the pairs typed into
// the sales data module's cache and written in one transaction at "&Gravar" (none open while the user types, so a
// second connection writing meanwhile is not held), the register's edge cases as one table, a failed save that
// keeps the rows, and an invoice line from SP to RJ taking the group saved.
#include "VendasTeste.h"
#include "framework/data/EventosConsulta.h"
#include "sales/registers/UnFormEstGT.h"
#include "tests/support/Digitacao.h"

#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// The fixture keeps one screen open on product 500 for the whole test. The helpers reach the
// screen's components by name, while grupos() reads the estgt table itself. A row typed but not
// yet saved therefore shows in QueryEstGT() and not in grupos().
class FormEstGTTest : public VendasTeste {
protected:
    void SetUp() override
    {
        VendasTeste::SetUp();
        // The company's municipality is moved to SP, which makes SP the origin state of the
        // invoice line checked at the end of the second test. The two estgt rows each differ from
        // the product under test in one key part, company 9 or product 501, so a delete or save
        // that filters on too little changes them and fails the comparison.
        sql("insert into uf (ufsigla, ufdes) values ('SP', 'SAO PAULO'), ('RJ', 'RIO DE JANEIRO'),"
            " ('MG', 'MINAS GERAIS') on conflict do nothing;"
            "insert into mun (muncod, mundes, munufsigla) values (99003, 'SAO PAULO', 'SP');"
            "update par set parmuncod = 99003 where parcod = 1;"
            "insert into gt (gtcod, gtdes, gtcfopcod, gtcfopncontricms) values (12, 'ST INTERESTADUAL', 6403, 6403),"
            " (13, 'REDUCAO', 6102, 6108) on conflict (gtcod) do update set gtdes = excluded.gtdes;"
            // Another company's and another product's groups stay through every case.
            "insert into estgt values (9, 500, 'SP', 'RJ', 13), (1, 501, 'SP', 'MG', 13)");
        // The screen is created after the rows above, so that choosing the product finds its
        // states and groups in place.
        f = new TFormEstGT;
        MostrarAtiva(f);
        f->EscolherProduto(500, QStringLiteral("ARROZ TIPO 1 5KG"));
    }
    void TearDown() override
    {
        // The form goes before the base class tears down what it was built on. If the form has
        // already been destroyed, the QPointer gives null and the delete does nothing.
        delete f.data();
        VendasTeste::TearDown();
    }
    QLineEdit* achar(const char* nome) { return Achar<QLineEdit>(f, nome); }
    void clicar(const char* nome) { Achar<QAbstractButton>(f, nome)->click(); }
    // A pair typed: origin, destination (its exit may ask the existing-row question), group and Enter.
    void digitar(const char* origem, const char* destino, const char* grupo)
    {
        Redigitar(achar("EditOrigem"), QString::fromLatin1(origem));
        // Focus is moved by hand because the check for an existing pair runs when EditDestino is
        // left. Any answer to it must be queued before this method is called.
        achar("EditDestino")->setFocus();
        Redigitar(achar("EditDestino"), QString::fromLatin1(destino));
        achar("EditGT")->setFocus();
        // An empty group leaves EditGT untouched, which is how the case without a group reaches
        // Enter.
        if (*grupo)
            Redigitar(achar("EditGT"), QString::fromLatin1(grupo));
        achar("EditGT")->setFocus();
        QTest::keyClick(achar("EditGT"), Qt::Key_Return);
    }
    // Ordered by company, product, origin and destination, so the text compares exactly: columns
    // are joined by commas and rows by semicolons.
    QString grupos() { return linhas("select * from estgt order by 1, 2, 3, 4"); }
    // Panel 1 shows the mode, "Consultando" or "Alterando".
    QString status() { return f->StatusBar1->TextoPainel(1); }
    QPointer<TFormEstGT> f;
};

TEST_F(FormEstGTTest, CasosDoCadastro)
{
    // Both rows sort after company 1 with product 500, so each expected text is the product's own
    // rows followed by this one.
    const QString outros = QStringLiteral("1,501,SP,MG,13;9,500,SP,RJ,13");
    struct Caso {
        const char* nome;
        const char* antes; // rows of the product there before
        std::function<void()> passos;
        QString mensagem;  // the last message shown ('' none)
        QString depois;    // estgt afterwards
    } casos[] = {
        {"SP, RJ e 12 num produto sem grupos: uma linha", "",
         [this] {
             clicar("tbAlterar");
             digitar("SP", "RJ", "12");
             clicar("tbGravar");
         },
         "", "1,500,SP,RJ,12;" + outros},
        {"SP, RJ outra vez pergunta; Alterar traz o grupo e troca", "(1, 500, 'SP', 'RJ', 12)",
         [this] {
             clicar("tbAlterar");
             // Queued before the typing, since the question comes up as soon as the focus leaves
             // EditDestino.
             respostas.Responder(mrYes); // Alterar
             Redigitar(achar("EditOrigem"), "SP");
             achar("EditDestino")->setFocus();
             Redigitar(achar("EditDestino"), "RJ");
             achar("EditGT")->setFocus();
             EXPECT_EQ(respostas.Ultima().mensagem, "Registro já existente. O que deseja fazer?");
             EXPECT_EQ(achar("EditGT")->text() + '|' + achar("EditGTDes")->text(), "12|ST INTERESTADUAL");
             Redigitar(achar("EditGT"), "13");
             QTest::keyClick(achar("EditGT"), Qt::Key_Return);
             // Still one row: group 13 replaced 12 in the pair already there, with no second SP to
             // RJ row added.
             EXPECT_EQ(f->QueryEstGT().RecordCount(), 1);
             clicar("tbGravar");
         },
         "Registro já existente. O que deseja fazer?", "1,500,SP,RJ,13;" + outros},
        {"gravar depois de excluir todas as linhas é recusado com a descrição", "(1, 500, 'SP', 'RJ', 12)",
         [this] {
             clicar("tbAlterar");
             respostas.Responder(mrNo);  // Excluir
             respostas.Responder(mrYes); // its confirmation, where asked
             Redigitar(achar("EditOrigem"), "SP");
             achar("EditDestino")->setFocus();
             Redigitar(achar("EditDestino"), "RJ");
             achar("EditGT")->setFocus();
             respostas.Limpar();
             respostas.Responder(mrOk);
             clicar("tbGravar");
             // The refused save leaves the screen in alteration. The exclusion was made only in
             // the cache, so the table still holds group 12.
             EXPECT_EQ(status(), "Alterando");
         },
         "Informe ao menos uma Tributação Especial para o Produto: ARROZ TIPO 1 5KG",
         "1,500,SP,RJ,12;" + outros},
        {"Excluir leva todos os grupos do produto na empresa", "(1, 500, 'SP', 'RJ', 12), (1, 500, 'SP', 'MG', 13)",
         [this] {
             respostas.Responder(mrYes);
             // Works straight from consultation and needs no "&Gravar": both pairs leave the table
             // once confirmed.
             clicar("tbExcluir");
         },
         "Tem certeza que deseja excluir?", outros},
        {"Esc e Sim descartam o que foi digitado desde Alterar", "(1, 500, 'SP', 'RJ', 12)",
         [this] {
             clicar("tbAlterar");
             digitar("SP", "MG", "13");
             // One row loaded and one typed; Esc brings the count back to one.
             EXPECT_EQ(f->QueryEstGT().RecordCount(), 2);
             respostas.Responder(mrYes);
             QTest::keyClick(f, Qt::Key_Escape);
             EXPECT_EQ(status(), "Consultando");
             EXPECT_EQ(f->QueryEstGT().RecordCount(), 1);
         },
         "Deseja realmente desistir da operação?", "1,500,SP,RJ,12;" + outros},
        {"sem destino", "",
         [this] {
             clicar("tbAlterar");
             respostas.Responder(mrOk);
             digitar("SP", "", "12");
         },
         "Informe o Estado de Destino.", outros},
        {"sem grupo", "",
         [this] {
             clicar("tbAlterar");
             respostas.Responder(mrOk);
             digitar("SP", "RJ", "");
             EXPECT_TRUE(f->QueryEstGT().IsEmpty());
         },
         "Informe o grupo de tributação.", outros},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Limited to company 1 and product 500, so the rows in `outros` last through the loop.
        sql("delete from estgt where estgtestempparcod = 1 and estgtestprocod = 500");
        if (*c.antes)
            sql(("insert into estgt values " + std::string(c.antes)).c_str());
        // Chosen again so the screen reads the rows just inserted, not those of the previous case.
        f->EscolherProduto(500, QStringLiteral("ARROZ TIPO 1 5KG"));
        respostas.Limpar();
        c.passos();
        EXPECT_EQ(respostas.Mensagens().isEmpty() ? QString() : respostas.Ultima().mensagem, c.mensagem);
        EXPECT_EQ(grupos(), c.depois);
        // Cases that end with a refusal are still in alteration. Esc with a Yes gives the changes
        // up, so the next case starts from consultation.
        if (f->Alterando()) {
            respostas.Responder(mrYes);
            QTest::keyClick(f, Qt::Key_Escape);
        }
        EXPECT_FALSE(dbkuo().InTransaction());
    }
}

TEST_F(FormEstGTTest, OutraConexaoNaoEsperaEGravacaoQueFalhaGuardaAsLinhas)
{
    clicar("tbAlterar");
    EXPECT_EQ(status(), "Alterando");
    digitar("SP", "RJ", "12");
    EXPECT_FALSE(dbkuo().InTransaction()) << "nothing held while the user types";
    // Another station saving meanwhile, what an order's save reads and writes of the product's rules included.
    sql("set lock_timeout = '2s';"
        "begin; select * from estgt where estgtestprocod = 500 for update;"
        "insert into estgt values (1, 502, 'SP', 'RJ', 12); delete from estgt where estgtestprocod = 502; commit");

    // The trigger makes the insert fail inside the database, after the screen's own checks have
    // passed, so the save has to roll back.
    sql("create function recusar() returns trigger language plpgsql as $$ begin raise exception 'estgt recusado'; "
        "end $$; create trigger recusar before insert on estgt for each row execute function recusar()");
    respostas.Responder(mrOk);
    clicar("tbGravar");
    EXPECT_TRUE(respostas.Ultima().mensagem.contains("estgt recusado")) << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(status(), "Alterando");
    // The typed pair stays pending in the cache, so the later save needs no retyping.
    EXPECT_TRUE(f->QueryEstGT().UpdatesPending());
    EXPECT_FALSE(dbkuo().InTransaction());
    // Company 9 also has a row for product 500, hence the filter on the company.
    EXPECT_EQ(valor("select count(*) from estgt where estgtestprocod = 500 and estgtestempparcod = 1"), "0");

    sql("drop trigger recusar on estgt");
    FotografarTela(f, {nullptr, 0, {{"EditProDes", QStringLiteral("ARROZ TIPO 1 5KG")},
                                    {"DBGrid1[0,0]", QStringLiteral("SP")},
                                    {"DBGrid1[0,3]", QStringLiteral("ST INTERESTADUAL")}}});
    // Nothing is typed again: the row kept from the failed save is written now that the trigger is
    // gone.
    clicar("tbGravar");
    EXPECT_EQ(status(), "Consultando");
    // An invoice line of the product from SP (the company) to RJ takes the special group and its CFOP.
    sql("insert into par (parcod, pardes) values (60, 'CLIENTE RJ'); insert into cli (cliparcod, clicontricms)"
        " values (60, 'S'); insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp)"
        " values (920, 'VENDA', 'S', 'A', 'VE', 'GC', 'NF')");
    // Group 12 has 6403 in both of its CFOP columns, so the expected CFOP is the same whichever
    // one is taken.
    EXPECT_EQ(linhas("select nfigtcod, nfigtcfopcod from f_grupo_tributacao_item(1, 60, 920, 500, 'RJ')"),
              "12,6403");
    // The only SP to MG row belongs to product 501, so product 500 gets group 0.
    EXPECT_EQ(linhas("select nfigtcod from f_grupo_tributacao_item(1, 60, 920, 500, 'MG')"), "0");
}

} // namespace
