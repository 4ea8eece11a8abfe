/*
 * Covers the Validar checks, which throw an exception with a message when a value is not
 * acceptable, and TMemoCRUD, which loads and saves a text column through a memo. The checks on
 * fields and controls are mostly tables of cases run through Erro, which turns the exception into
 * its message, so an empty expected text means that the check passed. The tests also follow the
 * focus, because a failing check moves it to the control concerned unless told not to.
 */
#include "DbkuoTest.h"
#include "framework/widgets/UnMemoCRUDHelper.h"
#include "framework/widgets/UnValidacoesEditUtil.h"
#include "framework/widgets/UnValidacoesMemoUtil.h"
#include "framework/widgets/UnValidacoesUtil.h"
#include "tests/support/ScriptedAnswers.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace tavoren;
using tavoren::test::ScriptedAnswers;

namespace {

// Adds nothing to the base fixture; only the memo test uses its database helpers, sql and valor.
class ValidacoesTest : public test::DbkuoTest {};

// The message a check throws ('' when it passes).
template <class E>
QString Erro(const std::function<void()>& verificacao)
{
    // Only E is caught. An exception of another type leaves the helper and fails the test, so the
    // tables pin the type thrown as well as the message.
    try {
        verificacao();
        return {};
    } catch (const E& e) {
        return e.message();
    }
}

TEST_F(ValidacoesTest, ChecagensDeCampo)
{
    QWidget janela;
    auto* edit = new QLineEdit(&janela);
    new QVBoxLayout(&janela);
    janela.layout()->addWidget(edit);
    janela.show();
    // Built from field definitions, with no query behind it. One appended row stays pending
    // through the whole table, and each case overwrites both values. The messages quote the
    // display labels, not the field names.
    TDataSet t{TFieldDef("nome").DataType(TFieldType::ftString).Size(10).DisplayLabel("Nome"),
               TFieldDef("valor").DataType(TFieldType::ftFloat).DisplayLabel("Valor")};
    t.Open();
    t.Append();
    TField& nome = t["nome"];
    TField& valor = t["valor"];
    // Gives the field a control to focus when a check on it fails; nome has none.
    valor.SetFocusWidget(edit);

    struct Caso {
        const char* descricao;
        QVariant nome, valor;
        std::function<void()> checagem;
        QString esperado;
    };
    const QString vazio;
    // The lambdas hold the fields by reference and run only after the loop has stored the case's
    // values. An empty {} message selects the default text. Limits are inclusive although the
    // messages say greater or less: for 1 to 10, the value 1 passes and 0.5 fails with "maior que
    // 1,00". Tamanho applies the same wording to the text's length, so AB, with 2 characters
    // against a minimum of 3, reports 3,00.
    const std::vector<Caso> casos = {
        {"preenchido vazio", QString(), 1, [&] { Validar::Preenchido(nome); }, "Preencha o campo: Nome"},
        {"preenchido", "A", 1, [&] { Validar::Preenchido(nome); }, vazio},
        {"mensagem própria", QString(), 1, [&] { Validar::Preenchido(nome, "Informe o nome"); }, "Informe o nome"},
        {"não nulo", "A", QVariant(), [&] { Validar::NaoNulo(valor); }, "Preencha o campo: Valor"},
        {"zero não é nulo", "A", 0, [&] { Validar::NaoNulo(valor); }, vazio},
        {"nulo lê zero", "A", QVariant(), [&] { Validar::MaiorQueZero(valor); }, "O campo: Valor deve ser maior que zero"},
        {"negativo", "A", -1, [&] { Validar::NaoNuloMaiorQueZero(valor); }, "O campo: Valor deve ser maior que zero"},
        {"nulo antes", "A", QVariant(), [&] { Validar::NaoNuloMaiorQueZero(valor, "X"); }, "X"},
        {"positivo", "A", 0.01, [&] { Validar::NaoNuloMaiorQueZero(valor); }, vazio},
        {"mínimo incluído", "A", 1, [&] { Validar::Intervalo(valor, {}, 1, 10); }, vazio},
        {"máximo incluído", "A", 10, [&] { Validar::Intervalo(valor, {}, 1, 10); }, vazio},
        {"abaixo", "A", 0.5, [&] { Validar::Intervalo(valor, {}, 1, 10); }, "O valor de: Valor deve ser maior que 1,00"},
        {"acima", "A", 1234.5, [&] { Validar::Intervalo(valor, {}, 1, 1000); },
         "O valor de: Valor deve ser menor que 1.000,00"},
        {"curto", "AB", 1, [&] { Validar::Tamanho(nome, {}, 3, 5); }, "O valor de: Nome deve ser maior que 3,00"},
        {"longo", "ABCDEF", 1, [&] { Validar::Tamanho(nome, {}, 3, 5); }, "O valor de: Nome deve ser menor que 5,00"},
        {"tamanho certo", "ABC", 1, [&] { Validar::Tamanho(nome, {}, 3, 5); }, vazio},
    };
    for (const Caso& c : casos) {
        nome.SetValue(c.nome);
        valor.SetValue(c.valor);
        janela.setFocus();
        EXPECT_EQ(Erro<TExcecaoDataSet>(c.checagem), c.esperado) << c.descricao;
    }
    // The field travels with the exception and its control is focused.
    valor.SetValue(0);
    // The window takes the focus first, so finding it on the edit afterwards proves that the check
    // moved it.
    janela.setFocus();
    try {
        Validar::MaiorQueZero(valor);
        FAIL();
    } catch (const TExcecaoDataSet& e) {
        // Addresses are compared: the exception must point to the very field that failed, not to a
        // copy.
        EXPECT_EQ(e.Campo(), &valor);
        EXPECT_EQ(janela.focusWidget(), edit);
    }
    // Drops the row left pending by the table, then posts a new one so that the dataset holds one
    // stored record. Deleting that record leaves it empty for the second check.
    t.Cancel();
    t.Append();
    t.Post();
    EXPECT_NO_THROW(Validar::DataSetNaoVazio(t, QStringLiteral("Sem itens")));
    t.Delete();
    try {
        Validar::DataSetNaoVazio(t, QStringLiteral("Sem itens"));
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Sem itens");
    }
}

TEST_F(ValidacoesTest, ChecagensDeControleEMemo)
{
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* edit = new QLineEdit;
    auto* memo = new QPlainTextEdit;
    // These controls have no dataset field, so the messages name them by their tool tip.
    edit->setToolTip(QStringLiteral("Quantidade"));
    memo->setToolTip(QStringLiteral("Observação"));
    layout->addWidget(edit);
    layout->addWidget(memo);
    janela.show();

    struct Caso {
        const char* texto;
        std::function<void()> checagem;
        QString esperado;
    };
    const QString naoMaior = QStringLiteral("O campo: Quantidade deve ser maior que zero");
    const QString simNao = QStringLiteral("Informe o valor para \"Ativo\", \"S\" para Sim ou \"N\" para Não");
    // Numbers are read with a decimal comma and a thousands point, so 1.000,50 is above zero. Text
    // that is no number, such as abc, gets the same message as 0,00, while an empty edit fails the
    // filled check first. EditSimNao takes capitals only: s is refused.
    const std::vector<Caso> casos = {
        {"", [&] { Validar::EditPreenchido(edit); }, "Preencha o campo: Quantidade"},
        {"", [&] { Validar::EditPreenchidoMaiorQueZero(edit); }, "Preencha o campo: Quantidade"},
        {"1.000,50", [&] { Validar::EditPreenchidoMaiorQueZero(edit); }, QString()},
        {"0,00", [&] { Validar::EditMaiorQueZero(edit); }, naoMaior},
        {"-3", [&] { Validar::EditMaiorQueZero(edit, "Positivo!"); }, "Positivo!"},
        {"abc", [&] { Validar::EditMaiorQueZero(edit); }, naoMaior},
        {"S", [&] { Validar::EditSimNao(edit, "Ativo"); }, QString()},
        {"N", [&] { Validar::EditSimNao(edit, "Ativo"); }, QString()},
        {"", [&] { Validar::EditSimNao(edit, "Ativo"); }, simNao},
        {"s", [&] { Validar::EditSimNao(edit, "Ativo"); }, simNao},
    };
    for (const Caso& c : casos) {
        edit->setText(QString::fromUtf8(c.texto));
        // The memo holds the focus before each check, so a failing one has to move it to the edit.
        memo->setFocus();
        EXPECT_EQ(Erro<TExcecaoEdit>(c.checagem), c.esperado) << c.texto;
        if (!c.esperado.isEmpty()) {
            EXPECT_EQ(janela.focusWidget(), edit) << c.texto;
        }
    }
    // Without the focus flag the control is focused only when the exception is shown.
    edit->clear();
    memo->setFocus();
    try {
        Validar::EditPreenchido(edit, {}, false);
        FAIL();
    } catch (const TExcecaoEdit& e) {
        EXPECT_EQ(janela.focusWidget(), memo);
        ScriptedAnswers respostas;
        // Set up before Mostrar, which shows the warning; Ultima then gives the message and type
        // that were shown.
        respostas.AceitarAvisos();
        e.Mostrar();
        EXPECT_EQ(janela.focusWidget(), edit);
        EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Preencha o campo: Quantidade"));
        EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    }
    // The focus leaves the memo's reach first, so the failing check on the empty memo must bring
    // it there.
    edit->setFocus();
    EXPECT_EQ(Erro<TExcecaoMemo>([&] { Validar::MemoPreenchido(memo); }), QStringLiteral("Preencha o campo: Observação"));
    EXPECT_EQ(janela.focusWidget(), memo);
    memo->setPlainText(QStringLiteral("ok"));
    EXPECT_EQ(Erro<TExcecaoMemo>([&] { Validar::MemoPreenchido(memo); }), QString());
}

TEST_F(ValidacoesTest, MemoEmPassoComAColuna)
{
    sql("create table nota (id integer primary key, obs text); insert into nota values (1, 'primeira'), (2, null)");
    TQuery q(QStringLiteral("select id from nota order by id"));
    q.Open();
    QPlainTextEdit memo;
    // The key is the query's own field, so after q moves, the next Carregar or Gravar works on the
    // new row. In the update, :0 is the text and :1 the key.
    TMemoCRUD crud(&memo, q["id"], QStringLiteral("select obs from nota where id = :0"),
                   QStringLiteral("update nota set obs = :0 where id = :1"));
    crud.Carregar();
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("primeira"));
    // Changes the row behind the memo, which still shows primeira; a save without typing would
    // overwrite this value.
    sql("update nota set obs = 'de outro' where id = 1");
    EXPECT_FALSE(crud.Gravar()) << "nothing typed: nothing written";
    EXPECT_EQ(valor("select obs from nota where id = 1"), QStringLiteral("de outro"));

    q.Next();
    // Row 2 holds NULL in obs, which loads as an empty memo.
    crud.Carregar();
    EXPECT_TRUE(memo.toPlainText().isEmpty());
    // The line break and the quotes must come back from the column unchanged.
    memo.setPlainText(QStringLiteral("linha 1\nlinha 2 'aspas'"));
    EXPECT_TRUE(crud.Gravar());
    EXPECT_EQ(valor("select obs from nota where id = 2"), QStringLiteral("linha 1\nlinha 2 'aspas'"));
    // A successful save clears the changed state, so a second one with nothing new typed returns
    // false.
    EXPECT_FALSE(crud.Gravar());

    // A NULL key clears the memo without running the (here invalid) query.
    TDataSet vazio{TFieldDef("id").DataType(TFieldType::ftInteger)};
    vazio.Open();
    // No id is assigned to the appended row, which makes its key NULL.
    vazio.Append();
    TMemoCRUD semChave(&memo, vazio["id"], QStringLiteral("select from nada"), QString());
    // The memo still shows the text of row 2 at this point, so the empty text checked next proves
    // the clearing.
    EXPECT_NO_THROW(semChave.Carregar());
    EXPECT_TRUE(memo.toPlainText().isEmpty());
}

} // namespace
