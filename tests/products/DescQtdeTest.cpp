// The quantity discount policy screen driven offscreen: conflicts between active policies with and without a book,
// the bands, the in-use test (also inside the save's transaction), duplicate and the status toggle.
#include "PrecoTeste.h"
#include "TelaTeste.h"
#include "framework/crud/EventosPermissao.h"
#include "products/promotions/UnFormDescQtde.h"

#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Drives the policy form through its own widgets and reads the outcome in three places: the
// collected messages, the form's data sets and the tables. The helpers build on each other: nova()
// fills a new policy and enters its first band through banda(), and nothing is stored until
// gravar() is called.
class DescQtdeTest : public PrecoTeste, public TelaTeste {
protected:
    void SetUp() override
    {
        PrecoTeste::SetUp();
        Sessao().Login = QStringLiteral("tavoren");
        DefinirMenuAtual(QStringLiteral("formdescqtde"));
        // Two orders that differ in status: the in-use test first hangs its item on order 1
        // ('AP'), then moves it to order 2 ('EX') to show that the policy is free again.
        sql("insert into par (parcod, pardes) values (40, 'CLIENTE');"
            "insert into pv (pvcod, pvempparcod, pvcliparcod, pvsta) values (1, 1, 40, 'AP'), (2, 1, 40, 'EX')");
        f = new TFormDescQtde;
        Mostrar(f);
    }
    void TearDown() override
    {
        // The screen goes first, while the session login and the base fixture it was opened under
        // still exist.
        Fechar();
        Sessao().Login.clear();
        PrecoTeste::TearDown();
    }
    // A new policy of product 100's unit, with the book when given, and one band 1 to 10 at 5 %.
    void nova(const QString& descricao, const QString& livro = {})
    {
        clicar("tbNovo");
        digitar("DBEdit1", descricao);
        digitarCodigo("DBEditProcod", QStringLiteral("101"), "DBEdit1");
        // An empty book leaves the edit untouched, which is not the same input as typing 0.
        if (!livro.isEmpty())
            digitarCodigo("DBEditLPCod", livro, "DBEdit1");
        banda("1", "10", "5", "");
    }
    // Values are typed as text with a decimal comma, and an empty string stands for a rate or
    // value not given. Return in the last edit submits the band, so a refusal appears as the
    // latest message and adds no row.
    void banda(const QString& de, const QString& ate, const QString& taxa, const QString& vl)
    {
        digitar("EditQtDE", de);
        digitar("EditQtAte", ate);
        digitar("EditTaxa", taxa);
        digitar("EditVl", vl);
        QTest::keyClick(f->EditVl, Qt::Key_Return);
    }
    // Returns the refusal text, or an empty string when the save raised no message. Messages
    // accumulate, so the count before the click tells a new one from a leftover: 2 before and 2
    // after gives empty, 2 before and 3 after gives the last.
    QString gravar()
    {
        respostas.AceitarAvisos();
        const int antes = respostas.Mensagens().size();
        clicar("tbGravar");
        return respostas.Mensagens().size() > antes ? respostas.Ultima().mensagem : QString();
    }

    QPointer<TFormDescQtde> f;
};

TEST_F(DescQtdeTest, ConflictsOfActivePoliciesWithAndWithoutABook)
{
    const struct {
        const char* existente; // the book of an active policy already stored ('' none, "null" stored empty)
        const char* sta;
        const char* livro;     // the book of the new one
        bool recusada;
    } casos[] = {
        {"null", "A", "", true},   // no book on either side: both book 0
        {"0", "A", "", true},
        {"1", "A", "", false},
        {"1", "A", "1", true},
        {"1", "A", "2", false},
        {"null", "I", "", false},  // an inactive one conflicts with nothing
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.existente) + " " + c.livro);
        // Bands must disappear with their policy here, otherwise those saved by an earlier
        // accepted case would push the band count below past 1.
        sql("delete from descqtde");
        // The book goes in unquoted, so "null" becomes an SQL null while "0" and "1" become
        // numbers. The fixed code 50 lets the refusal name this row and lets the band count leave
        // it out.
        sql(QStringLiteral("insert into descqtde (dqcod, dqsta, dqprocod, dquvecod, dqlpcod) values (50, '%1', 101, "
                           "1010, %2)")
                .arg(QLatin1String(c.sta), QLatin1String(c.existente)));
        nova(QStringLiteral("POLITICA"), QString::fromLatin1(c.livro));
        const QString recusa = gravar();
        if (c.recusada) {
            EXPECT_EQ(recusa, QStringLiteral("Já existe um Desconto por QTDE cadastrado para esse produto, cód: 50"));
            EXPECT_EQ(contar(QStringLiteral("descqtde")), 1);
            EXPECT_TRUE(f->Editando());
            // A refused save leaves the form editing; cancelling lets the next case start from a
            // new policy.
            f->Controle()->Cancelar();
        } else {
            EXPECT_TRUE(recusa.isEmpty()) << recusa.toStdString();
            EXPECT_EQ(contar(QStringLiteral("descqtde")), 2);
            EXPECT_EQ(contar(QStringLiteral("descqtdei where dqidqcod <> 50")), 1);
        }
        respostas.Limpar();
    }
    // the database holds the same rule whoever writes
    sql("delete from descqtde; insert into descqtde (dqsta, dqprocod, dquvecod) values ('A', 101, 1010)");
    // The first row leaves the book out and this one gives 0, yet they collide: no book and book 0
    // count as the same key.
    EXPECT_THROW(sql("insert into descqtde (dqsta, dqprocod, dquvecod, dqlpcod) values ('A', 101, 1010, 0)"),
                 std::exception);
}

TEST_F(DescQtdeTest, BandsAreCheckedAndAPolicyWithoutThemIsRefusedFirst)
{
    // This active policy would also conflict with the new one, so getting the band message shows
    // that the bands are checked before the conflict.
    sql("insert into descqtde (dqcod, dqsta, dqprocod, dquvecod) values (50, 'A', 101, 1010)");
    clicar("tbNovo");
    digitarCodigo("DBEditProcod", QStringLiteral("101"), "DBEdit1");
    EXPECT_EQ(gravar(), QStringLiteral("Informe pelo menos um intervalo com sua respectiva taxa."));
    // Rate and value exclude each other: 5 % together with 2,50 is refused.
    banda("1", "10", "5", "2,50");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Informar o '% Desconto' ou 'R$ Valor' para o calculo do desconto."));
    banda("10", "1", "5", "");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("A quantidade final do intervalo deve ser maior ou igual à quantidade inicial."));
    EXPECT_TRUE(f->DM->QIDescQtde.IsEmpty());
    banda("1", "10", "5", "");
    banda("11", "20", "", "3,5");
    EXPECT_EQ(f->DM->QIDescQtde.RecordCount(), 2);
    // the range of a band: "mrAlterar" loads all four values
    respostas.Responder(mrYes);
    digitar("EditQtDE", QStringLiteral("11"));
    digitar("EditQtAte", QStringLiteral("20"));
    // Leaving the final quantity with 11 to 20 typed finds the stored band, and the yes queued
    // above loads it; 3,5 was never retyped.
    f->EditTaxa->setFocus();
    EXPECT_EQ(f->EditVl->text(), QStringLiteral("3,5"));
}

TEST_F(DescQtdeTest, APolicyInUseIsNeitherAlteredNorDeletedEvenWhenTakenWhileEdited)
{
    nova(QStringLiteral("POLITICA"));
    EXPECT_TRUE(gravar().isEmpty());
    const QString codigo = valor("select dqcod from descqtde");
    // an order takes it while it is being altered: the save is refused inside its transaction
    clicar("tbAlterar");
    // Editing began while the policy was free, so only a check made during the save can notice the
    // order item inserted next.
    digitar("DBEdit1", QStringLiteral("OUTRA"));
    sql(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pvidescqtdecod) values "
                       "(1, 1, 101, 1010, %1)").arg(codigo));
    EXPECT_TRUE(gravar().startsWith(QStringLiteral("Essa Política já está sendo utilizada.\r\nPedido : 1\r\nProduto: 101")));
    // The refused save left the stored description as it was.
    EXPECT_EQ(valor("select dqdescricao from descqtde"), QStringLiteral("POLITICA"));
    f->Controle()->Cancelar();
    // Reopening makes the form read the policy again, now with the order item present.
    f->DM->QDescQtde.Open(codigo.toInt());
    // shown in use: no alteration, no deletion
    clicar("tbAlterar");
    EXPECT_FALSE(f->Editando());
    // With a yes ready for a confirmation, the row surviving cannot be put down to a declined
    // question.
    respostas.Responder(mrYes);
    clicar("tbExcluir");
    EXPECT_EQ(contar(QStringLiteral("descqtde")), 1);
    // an order deleted ('EX') does not count
    sql("update pvi set pvipvcod = 2");
    f->DM->QDescQtde.Open(codigo.toInt());
    respostas.Responder(mrYes);
    clicar("tbExcluir");
    EXPECT_EQ(contar(QStringLiteral("descqtde")), 0);
    EXPECT_EQ(contar(QStringLiteral("descqtdei")), 0) << "its bands go with it";
}

TEST_F(DescQtdeTest, ADuplicateKeepsTheBandsAndIsRefusedWhileTheSourceIsActive)
{
    nova(QStringLiteral("POLITICA"));
    banda("11", "20", "", "3,5");
    EXPECT_TRUE(gravar().isEmpty());
    clicar("tbDuplicar");
    EXPECT_EQ(f->DBEdit1->text(), QStringLiteral("POLITICA - COPIA"));
    EXPECT_EQ(gravar(), QStringLiteral("Já existe um Desconto por QTDE cadastrado para esse produto, cód: 1"));
    f->Controle()->Cancelar();
    // Back to the source after the cancelled copy, so that the toggle acts on policy 1.
    f->DM->QDescQtde.Open(1);
    clicar("tbAtivarDesativar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Política desativada."));
    EXPECT_EQ(valor("select dqsta from descqtde"), QStringLiteral("I"));
    clicar("tbDuplicar");
    EXPECT_TRUE(gravar().isEmpty());
    // Both bands reach copy 2. The side left empty is stored as 0, and the typed 3,5 reads back as
    // 3.5.
    EXPECT_EQ(linhas("select dqiqtde, dqiqtate, dqitaxa, dqivl from descqtdei where dqidqcod = 2 order by dqiqtde"),
              QStringLiteral("1,10,5,0;11,20,0,3.5"));
    // reactivating the source while the copy is active is refused
    f->DM->QDescQtde.Open(1);
    // Activation obeys the same conflict rule as saving: copy 2 is now the active one, so it is
    // named and policy 1 stays 'I'.
    clicar("tbAtivarDesativar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Já existe um Desconto por QTDE cadastrado para esse produto, cód: 2"));
    EXPECT_EQ(valor("select dqsta from descqtde where dqcod = 1"), QStringLiteral("I"));
}

} // namespace

namespace {

TEST_F(DescQtdeTest, ScreenRenders)
{
    nova(QStringLiteral("DESCONTO FEIJAO ATACADO"), QStringLiteral("1"));
    banda("11", "50", "8", "");
    banda("51", "999", "", "6,90");
    digitarCodigo("DBEditEmpCod", QStringLiteral("1"), "DBEdit1");
    // The picture is taken of a stored policy, so the save has to pass without a message first.
    EXPECT_TRUE(gravar().isEmpty());
    FotografarTela(f, {.Textos = {{"DBGridItens[0,0]", "1"}, {"DBEdit1", "DESCONTO FEIJAO ATACADO"}, {"DBEditEmpCod", "1"}, {"Label_DBEdit1", "Descrição"}}});
}

} // namespace
