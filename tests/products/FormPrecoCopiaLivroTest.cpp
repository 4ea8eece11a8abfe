// Choosing a book copy: the base never among the targets, the marked targets in list order, and the refusals
// before anything is chosen.
#include "products/pricing/UnFormPrecoCopiaLivro.h"

#include "PrecoTeste.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/ScriptedAnswers.h"

namespace tavoren::test {
namespace {

// Takes the copy dialog through one scenario whose steps build on each other: confirming with no
// base, with a base but no mark, and finally with both. Each answer is queued before the click
// that asks for it, and the last message tells which refusal was met. Only the last confirmation
// is expected to set Confirmado, the base and the targets.
class FormPrecoCopiaLivroTest : public PrecoTeste {
protected:
    ScriptedAnswers respostas;
};

TEST_F(FormPrecoCopiaLivroTest, MarkedTargetsInListOrderAndTheBaseNeverListed)
{
    sql("insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (3, 'LIVRO 3', 'SP', 1), (7, 'LIVRO 7', 'SP', 1)");
    TFormPrecoCopiaLivro f;
    respostas.Responder(mrOk);
    f.bbCopiarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, "Selecione o Livro Base.");

    MostrarAtiva(&f);
    f.EditLPCod->setFocus();
    Redigitar(f.EditLPCod, "2");
    f.DBGridLP->setFocus();
    EXPECT_EQ(f.EditLPDes->text(), "LIVRO RJ");
    ASSERT_EQ(f.QueryLP.RecordCount(), 3); // 1, 3 and 7

    respostas.Responder(mrOk);
    f.bbCopiarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, "Selecione o(s) livro(s) onde deseja aplicar a cópia");

    // Marked as 7 and then 3, so the {3, 7} expected below can only come from the list's order,
    // not the order of marking.
    for (int livro : {7, 3}) {
        ASSERT_TRUE(f.QueryLP.Locate("lpcod", livro));
        f.AlternarMarca();
    }
    respostas.Responder(mrYes);
    f.bbCopiarClick();
    EXPECT_EQ(respostas.Ultima().mensagem,
              "Tem certeza que deseja copiar o livro 2 - LIVRO RJ para os livros selecionados?");
    EXPECT_TRUE(f.Confirmado);
    EXPECT_EQ(f.LivroBase, 2);
    EXPECT_EQ(f.LivrosAlvo, (QList<int>{3, 7}));

    f.AlternarTodos(); // all marked, then none
    f.AlternarTodos();
    f.QueryLP.First();
    EXPECT_EQ(f.QueryLP["check"].AsString().trimmed(), "");
}

} // namespace
} // namespace tavoren::test
