/*
 * Checks the search lists from the SQL text up to the windows. The first tests need no database:
 * they compare rewritten selects, patterns, limits and converted values as exact strings. The
 * PesquisaTest cases then run searches on rows of par, with a script queued in ScriptedAnswers
 * that shows the window, types into the grid and leaves by Return, Esc or a double click. The
 * script runs inside the call under test, so it may write to the test's local variables, which are
 * checked once that call returns.
 */
#include "DbkuoTest.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tavoren;
using tavoren::test::Digitar;
using tavoren::test::ScriptedAnswers;

namespace {

// ---- the SQL of the column search ------------------------------------------------------------------------------

TEST(ReescreverSQLBusca, FiltersAndSortsByTheColumn)
{
    // The column in front of "like :0" and the one after "order by" are both replaced by the
    // searched one, while the limit and the semicolon stay in place. Searching praccod thus turns
    // "pracdes like :0" into a comparison on PRACCOD cast to text.
    const QString base = QStringLiteral("select praccod,pracdes from prac where pracdes like :0 order by pracdes limit 50;");
    struct Caso {
        QString sql, coluna;
        // obManter keeps the direction already in the select, obAscendente removes a DESC and
        // obDescendente adds one. The expected texts are compared to the last blank.
        TOrdemBusca ordem;
        QString esperado;
    } casos[] = {
        {base, "praccod", TOrdemBusca::obManter,
         "select praccod,pracdes from prac where UPPER(cast(PRACCOD as varchar(254))) like :0 order by PRACCOD limit 50;"},
        // a previous rewrite is replaced, and a descending sort kept by the typed search
        {"select a,b from t where UPPER(cast(A as varchar(254))) LIKE :0 ORDER BY A DESC limit 50", "b",
         TOrdemBusca::obManter, "select a,b from t where UPPER(cast(B as varchar(254))) LIKE :0 ORDER BY B DESC limit 50"},
        {"select a,b from t where a like :0 order by a DESC limit 50", "a", TOrdemBusca::obAscendente,
         "select a,b from t where UPPER(cast(A as varchar(254))) like :0 order by A limit 50"},
        {"select a,b from t where a like :0 order by a limit 50", "a", TOrdemBusca::obDescendente,
         "select a,b from t where UPPER(cast(A as varchar(254))) like :0 order by A DESC  limit 50"},
        // an alias is searched and sorted by its expression
        {"select cestnum, cast(cestdes as varchar(100)) as Descricao from cest where cestnum like :0 order by cestnum",
         "Descricao", TOrdemBusca::obManter,
         "select cestnum, cast(cestdes as varchar(100)) as Descricao from cest where "
         "UPPER(cast(cast(cestdes as varchar(100)) as varchar(254))) like :0 order by cast(cestdes as varchar(100))"},
        // LIKE as a word only: a name that holds it is not the filter
        {"select a, liked from t where a like :0 order by liked", "a", TOrdemBusca::obManter,
         "select a, liked from t where UPPER(cast(A as varchar(254))) like :0 order by A"},
        // literals keep their case; other conditions stay
        {"select clicod,clides from cli where clibloq = 'n' and clides like :0 order by clides", "clicod",
         TOrdemBusca::obManter,
         "select clicod,clides from cli where clibloq = 'n' and UPPER(cast(CLICOD as varchar(254))) like :0 order by CLICOD"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ReescreverSQLBusca(c.sql, c.coluna, c.ordem), c.esperado) << c.sql.toStdString();

    // A column declared without regard to accents: column, pattern and sort in the comparable form, and back.
    DefinirBuscaColuna(QStringLiteral("lugardes"), bcSemAcento);
    // The first case wraps column, pattern and sort; the second searches another column and has to
    // unwrap the pattern to a plain :0 again, keeping DESC. In the third, the alias Lugar leads to
    // the declared column lugardes. The declaration holds whatever the case of the letters:
    // LugarDes finds lugardes.
    const Caso lugares[] = {
        {"select cod, lugardes from t where cod like :0 order by cod limit 50", "LugarDes", TOrdemBusca::obManter,
         "select cod, lugardes from t where f_texto_comparavel(LUGARDES) like f_texto_comparavel(:0) order by "
         "f_texto_comparavel(LUGARDES) limit 50"},
        {"select cod, lugardes from t where f_texto_comparavel(LUGARDES) LIKE f_texto_comparavel(:0) and cod > 0 "
         "order by f_texto_comparavel(LUGARDES) DESC limit 50",
         "cod", TOrdemBusca::obManter,
         "select cod, lugardes from t where UPPER(cast(COD as varchar(254))) LIKE :0 and cod > 0 order by COD DESC "
         "limit 50"},
        {"select c, lugardes as Lugar from t where c like :0 order by c", "Lugar", TOrdemBusca::obDescendente,
         "select c, lugardes as Lugar from t where f_texto_comparavel(lugardes) like f_texto_comparavel(:0) order by "
         "f_texto_comparavel(lugardes) DESC "},
    };
    for (const Caso& c : lugares)
        EXPECT_EQ(ReescreverSQLBusca(c.sql, c.coluna, c.ordem), c.esperado) << c.sql.toStdString();

    // The column name becomes part of the SQL text, so anything that is more than a name raises an
    // error.
    EXPECT_THROW(ReescreverSQLBusca(base, QStringLiteral("pracdes; drop table par"), TOrdemBusca::obManter),
                 EDatabaseError);
    // Without a "like :0" there is no place for the search text, and the rewrite raises an error
    // instead of returning an unfiltered select.
    EXPECT_THROW(ReescreverSQLBusca(QStringLiteral("select a from t order by a"), QStringLiteral("a"),
                                    TOrdemBusca::obManter),
                 EDatabaseError);
}

TEST(MontarPadraoBusca, BlanksMatchAnythingAndTypedWildcardsAreLiteral)
{
    EXPECT_EQ(MontarPadraoBusca(QStringLiteral("AB C"), true), QStringLiteral("%AB%C%"));
    EXPECT_EQ(MontarPadraoBusca(QStringLiteral("AB C"), false), QStringLiteral("AB%C%"));
    EXPECT_EQ(MontarPadraoBusca(QString(), true), QStringLiteral("%%"));
    EXPECT_EQ(MontarPadraoBusca(QStringLiteral("50%_A\\"), false), QStringLiteral("50\\%\\_A\\\\%"));
}

TEST(AjustarLimiteSQL, AppendsTheLimitOnce)
{
    // The limit goes in front of the closing semicolon.
    EXPECT_EQ(AjustarLimiteSQL(QStringLiteral("select a from t;"), true, 50), QStringLiteral("select a from t limit 50;"));
    // A limit already in the select wins over the argument: 10 stays although 200 is asked for.
    EXPECT_EQ(AjustarLimiteSQL(QStringLiteral("select a from t limit 10"), true, 200), QStringLiteral("select a from t limit 10"));
    EXPECT_EQ(AjustarLimiteSQL(QStringLiteral("select a from t LIMIT 10"), true, 200),
              QStringLiteral("select a from t LIMIT 10 limit 200;"));
    // With the flag off no limit is added, and the semicolon is removed.
    EXPECT_EQ(AjustarLimiteSQL(QStringLiteral("select a from t;"), false, 50), QStringLiteral("select a from t"));
}

// Numbers and dates come out in Brazilian form: 1234.5 gives 1.234,50. For a keyed lookup, zero,
// midnight and the first day of 1500 count as "nothing found", just like an empty string.
TEST(ConverterVarianteTexto, TypedValuesAndEmptyResults)
{
    EXPECT_EQ(ConverterVarianteTexto(QVariant(7)), QStringLiteral("7"));
    EXPECT_EQ(ConverterVarianteTexto(QVariant(1234.5)), QStringLiteral("1.234,50"));
    EXPECT_EQ(ConverterVarianteTexto(QVariant(QDate(2024, 3, 21))), QStringLiteral("21/03/2024"));
    EXPECT_EQ(ConverterVarianteTexto(QVariant(true)), QStringLiteral("Verdadeiro"));
    EXPECT_EQ(ConverterVarianteTexto(QVariant()), QString());
    // what a keyed lookup gives for a code that does not exist
    for (const QVariant& v : {QVariant(QString()), QVariant(0), QVariant(0.0), QVariant(QDate(1500, 1, 1)),
                              QVariant(QTime(0, 0)), QVariant(QDateTime(QDate(1500, 1, 1), QTime(0, 0)))})
        EXPECT_TRUE(ResultadoVazio(ConverterResultadoTexto(v))) << v.toString().toStdString();
    EXPECT_FALSE(ResultadoVazio(ConverterResultadoTexto(QVariant(QStringLiteral("X")))));
    // The leading 0 is enough to make the whole list count as empty, even though a text follows
    // it.
    EXPECT_TRUE(ResultadoVazio(ConverterResultadoTexto(QVariantList{0, QStringLiteral("X")})));
}

// ---- the lists against the server ---------------------------------------------------------------------------------

const QString kListaPar = QStringLiteral("select parcod, pardes from par where pardes like :0 order by pardes");

// A screen with a code edit, its description and a search button.
struct Tela : QWidget {
    Tela()
    {
        auto* l = new QVBoxLayout(this);
        // Takes the addresses of the members so that one loop can create and assign all three
        // edits, in the order in which they stand on the screen.
        for (QLineEdit** e : {&EditCodigo, &EditDescricao, &EditFim}) {
            *e = new QLineEdit(this);
            l->addWidget(*e);
        }
        EditCodigo->setObjectName(QStringLiteral("EditCodigo"));
        EditDescricao->setObjectName(QStringLiteral("EditDescricao"));
        EditFim->setObjectName(QStringLiteral("EditFim"));
        Botao = new QPushButton(QStringLiteral("..."), this);
        l->addWidget(Botao);
    }
    QLineEdit* EditCodigo;
    QLineEdit* EditDescricao;
    QLineEdit* EditFim;
    QPushButton* Botao;
};

// The names are chosen to tell a literal match from a wildcard: a typed _ read as a wildcard would
// find JOSEXSILVA as well as JOSE_SILVA. BRUNO and BRUNA share a start, so a short search leaves
// two rows. The remembered search state is reset because it is shared between tests.
class PesquisaTest : public test::DbkuoTest {
protected:
    void SetUp() override
    {
        DbkuoTest::SetUp();
        sql("insert into par (parcod, pardes) values "
            "(10, 'ANA 50% \"CENTRO\"'), (11, 'ANA 50 CENTRO'), (12, 'ANA 5000 CENTRO'), "
            "(13, 'JOSE_SILVA'), (14, 'JOSEXSILVA'), (15, 'BRUNO'), (16, 'BRUNA')");
        TFormPesquisa::Memoria().ColunaBuscaLembrada = 0;
        TFormPesquisa::Memoria().PesquisaAberta = false;
        TFormPesquisa::Memoria().LookupConcluido = false;
    }

    static QString Celula(TFormPesquisa& f, int linha, int coluna)
    {
        // Goes from the grid column to its field and uses the field's index, as a column's place
        // in the grid need not be its place in the select.
        return f.Consulta().RecordDisplayText(linha, f.DBGridB->Columns(coluna)->Field()->Index());
    }
    // The texts of one grid column for the loaded rows, in list order.
    static QStringList Linhas(TFormPesquisa& f, int coluna)
    {
        QStringList r;
        for (int i = 0; i < f.Consulta().RecordCount(); ++i)
            r << Celula(f, i, coluna);
        return r;
    }
    // The whole table as one string, such as "15=BRUNO;16=BRUNA". The explicit order by makes two
    // snapshots comparable, since string_agg promises no order without it.
    QString Fotografia() { return valor("select string_agg(parcod || '=' || pardes, ';' order by parcod) from par"); }
};

TEST_F(PesquisaTest, TypedSearchFindsQuotesAndPercentLiterallyAndChangesNothing)
{
    ScriptedAnswers respostas;
    Tela tela;
    const QString antes = Fotografia();
    QStringList vistas;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& f = static_cast<TFormL&>(w);
        f.show();
        f.DBGridB->SetSelectedIndex(1); // the name column
        // Becomes a pattern with the typed % escaped and the blank as a wildcard; row 10 is the
        // one name that holds 50% followed by a quote and a C.
        Digitar(f.DBGridB, QStringLiteral("50% \"C"));
        vistas = Linhas(f, 1);
        QTest::keyClick(f.DBGridB, Qt::Key_Return);
        return f.ModalResult();
    });
    EXPECT_TRUE(MostrarPesquisa(nullptr, {tela.EditCodigo}, {tela.EditDescricao}, kListaPar, false, true, true));
    EXPECT_EQ(vistas, QStringList{QStringLiteral("ANA 50% \"CENTRO\"")});
    EXPECT_EQ(tela.EditCodigo->text(), QStringLiteral("10"));
    EXPECT_EQ(tela.EditDescricao->text(), QStringLiteral("ANA 50% \"CENTRO\""));
    EXPECT_TRUE(TFormPesquisa::Memoria().LookupConcluido);
    // The flag must be off again after the window closes; while it is on, ValidarCodigoCampo runs
    // nothing.
    EXPECT_FALSE(TFormPesquisa::Memoria().PesquisaAberta);
    EXPECT_EQ(Fotografia(), antes);

    // '_' is a character, not "any character"; a blank matches anything; a text column matches anywhere
    struct Caso {
        QString digitado;
        QStringList nomes;
    } casos[] = {
        {QStringLiteral("E_S"), {QStringLiteral("JOSE_SILVA")}},
        {QStringLiteral("BRUN"), {QStringLiteral("BRUNA"), QStringLiteral("BRUNO")}},
        {QStringLiteral("ANA CENTRO"), {QStringLiteral("ANA 50 CENTRO"), QStringLiteral("ANA 50% \"CENTRO\""),
                                        QStringLiteral("ANA 5000 CENTRO")}},
        {QStringLiteral(" X"), {QStringLiteral("JOSEXSILVA")}}, // a leading blank is dropped
    };
    // Each round leaves by Esc, so the call returns false and the edits keep the row chosen
    // before.
    for (const Caso& c : casos) {
        respostas.ResponderDialogo([&](QWidget& w) {
            auto& f = static_cast<TFormL&>(w);
            f.show();
            f.DBGridB->SetSelectedIndex(1);
            Digitar(f.DBGridB, c.digitado);
            vistas = Linhas(f, 1);
            // The server sorts by its own collation. Sorting again here compares by character
            // code, so the expected names in casos have to be written in that order: blank, then
            // %, then 0.
            vistas.sort();
            QTest::keyClick(f.DBGridB, Qt::Key_Escape);
            return f.ModalResult();
        });
        EXPECT_FALSE(MostrarPesquisa(nullptr, {tela.EditCodigo}, {tela.EditDescricao}, kListaPar, false, true, true));
        EXPECT_EQ(vistas, c.nomes) << c.digitado.toStdString();
    }
    EXPECT_EQ(tela.EditCodigo->text(), QStringLiteral("10")); // Esc changed nothing
}

// After "1A" the search text is 1, which finds code 1 and the codes 10 to 16; the 6 that follows
// narrows it to 16. The second Digitar continues the same search, so the refused letter has not
// cleared it.
TEST_F(PesquisaTest, NumberColumnSearchesFromTheStartAndRefusesLetters)
{
    ScriptedAnswers respostas;
    Tela tela;
    QStringList vistas, semLetras;
    QString status;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& f = static_cast<TFormL2&>(w);
        f.show();
        f.DBGridB->SetSelectedIndex(0);
        Digitar(f.DBGridB, QStringLiteral("1A"));
        status = f.TextoBusca();
        vistas = Linhas(f, 0);
        Digitar(f.DBGridB, QStringLiteral("6"));
        semLetras = Linhas(f, 0);
        QTest::keyClick(f.DBGridB, Qt::Key_Return);
        return f.ModalResult();
    });
    // The caller's own query, keyed by code. After the choice it has to stand on the chosen party,
    // which is read back through chamador at the end.
    TQuery chamador(QStringLiteral("select parcod, pardes from par where parcod = :0"));
    TDataSource fonte(&chamador);
    chamador.Open(0);
    EXPECT_TRUE(MostrarPesquisaDataSource(kListaPar, &fonte, nullptr, true));
    EXPECT_EQ(status, QStringLiteral("1")); // the letter was refused
    EXPECT_EQ(vistas, (QStringList{"1", "10", "11", "12", "13", "14", "15", "16"}));
    EXPECT_EQ(semLetras, QStringList{QStringLiteral("16")});
    // the chosen row re-opened the caller's dataset
    EXPECT_EQ(chamador["pardes"].AsString(), QStringLiteral("BRUNA"));
}

// The 300 added rows exceed both caps, so the row counts show the caps themselves: 50 in the list
// opened by MostrarPesquisa and 200 in the one opened by MostrarPesquisaDataSource.
TEST_F(PesquisaTest, TitleClicksSortAndListingsStopAt200Rows)
{
    sql("insert into par (parcod, pardes) select g, 'P' || lpad(g::text, 4, '0') from generate_series(100, 399) g");
    ScriptedAnswers respostas;
    Tela tela;
    QStringList primeiros;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& f = static_cast<TFormL&>(w);
        f.show(); // starts on column 0, sorted descending
        primeiros << Celula(f, 0, 0) + "/" + QString::number(f.Consulta().RecordCount());
        f.DBGridB->ClicarTitulo(0); // still descending
        primeiros << Celula(f, 0, 0);
        f.DBGridB->ClicarTitulo(1); // another column: ascending
        // Three names start with ANA, and which comes first depends on the server's collation, so
        // only the common start is compared.
        primeiros << Celula(f, 0, 1).left(3);
        f.DBGridB->ClicarTitulo(1); // the same column again: descending
        primeiros << Celula(f, 0, 1);
        QTest::keyClick(f.DBGridB, Qt::Key_Escape);
        return f.ModalResult();
    });
    EXPECT_FALSE(MostrarPesquisa(nullptr, {tela.EditCodigo}, {tela.EditDescricao}, kListaPar, false, true, true));
    EXPECT_EQ(primeiros, (QStringList{"399/50", "399", "ANA", "SUPORTE TAVOREN"}));

    // Started on another remembered column: ascending by it.
    TFormPesquisa::Memoria().ColunaBuscaLembrada = 1;
    QString primeiro;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& f = static_cast<TFormL&>(w);
        f.show();
        primeiro = Celula(f, 0, 1).left(3);
        QTest::keyClick(f.DBGridB, Qt::Key_Escape);
        return f.ModalResult();
    });
    EXPECT_FALSE(MostrarPesquisa(nullptr, {tela.EditCodigo}, {tela.EditDescricao}, kListaPar, false, true, true));
    EXPECT_EQ(primeiro, QStringLiteral("ANA"));

    int linhas = 0;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& f = static_cast<TFormL2&>(w);
        // Read without showing the window: the rows are already loaded when the script receives
        // it.
        linhas = f.Consulta().RecordCount();
        return int(mrCancel);
    });
    EXPECT_FALSE(MostrarPesquisaDataSource(kListaPar, nullptr, nullptr, true));
    EXPECT_EQ(linhas, 200);
}

// Four outcomes in turn: a known code, an unknown one resolved through the list, an unknown one
// with nothing to list, and an empty one. The edits keep their contents from step to step, so the
// order of the blocks matters.
TEST_F(PesquisaTest, CodeValidationFindsMissesAndPicks)
{
    ScriptedAnswers respostas;
    Tela tela;
    const QString chave = QStringLiteral("select pardes from par where parcod = :0");

    // a known code fills the description without a list
    tela.EditCodigo->setText(QStringLiteral("15"));
    EXPECT_TRUE(ValidarCodigoCampo(nullptr, tela.EditCodigo, {tela.EditDescricao}, chave, kListaPar, tela.Botao,
                                   true, true));
    EXPECT_EQ(tela.EditDescricao->text(), QStringLiteral("BRUNO"));
    EXPECT_TRUE(respostas.Dialogos().isEmpty());

    // an unknown code opens the list; the user picks a row
    tela.EditCodigo->setText(QStringLiteral("999"));
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& f = static_cast<TFormL&>(w);
        f.show();
        f.DBGridB->SetSelectedIndex(1);
        Digitar(f.DBGridB, QStringLiteral("BRUNA"));
        // Calls the grid's double-click handler directly; here it takes the current row, as Return
        // does in the other tests.
        f.DBGridB->OnDblClick(*f.DBGridB);
        return f.ModalResult();
    });
    EXPECT_TRUE(ValidarCodigoCampo(nullptr, tela.EditCodigo, {tela.EditDescricao}, chave, kListaPar, tela.Botao,
                                   true, true));
    EXPECT_EQ(tela.EditCodigo->text(), QStringLiteral("16"));
    EXPECT_EQ(tela.EditDescricao->text(), QStringLiteral("BRUNA"));
    ASSERT_EQ(respostas.Dialogos().size(), 1);
    EXPECT_EQ(respostas.Dialogos().first().titulo, QStringLiteral("Pesquisar"));

    // an unknown code whose list is empty: "Listagem vazia!" and the group blanked
    tela.EditCodigo->setText(QStringLiteral("998"));
    // Answers the "Listagem vazia!" message. No window is scripted because a list without rows is
    // not offered.
    respostas.Responder(mrOk);
    EXPECT_FALSE(ValidarCodigoCampo(nullptr, tela.EditCodigo, {tela.EditDescricao}, chave,
                                    QStringLiteral("select parcod, pardes from par where pardes like :0 and parcod < 0 order by pardes"),
                                    tela.Botao, true, true));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Listagem vazia!"));
    EXPECT_EQ(tela.EditCodigo->text(), QString());
    EXPECT_EQ(tela.EditDescricao->text(), QString());

    // an empty code blanks the description; nothing runs while a list is open
    tela.EditDescricao->setText(QStringLiteral("X"));
    EXPECT_FALSE(ValidarCodigoCampo(nullptr, tela.EditCodigo, {tela.EditDescricao}, chave, kListaPar, tela.Botao,
                                    true, true));
    EXPECT_EQ(tela.EditDescricao->text(), QString());
    // Sets by hand the state of an open list. Code 15 exists, yet the call returns false and the
    // description stays blank instead of becoming BRUNO. The next SetUp turns the flag off again.
    TFormPesquisa::Memoria().PesquisaAberta = true;
    tela.EditCodigo->setText(QStringLiteral("15"));
    EXPECT_FALSE(ValidarCodigoCampo(nullptr, tela.EditCodigo, {tela.EditDescricao}, chave, kListaPar, tela.Botao,
                                    true, true));
    EXPECT_EQ(tela.EditDescricao->text(), QString());
}

TEST_F(PesquisaTest, MultipleChoiceWritesSeveralCodesOrOneRow)
{
    ScriptedAnswers respostas;
    Tela tela;
    // Queues a script that marks the given rows and confirms with Return. The row numbers are
    // captured by value because the script runs after marcar has returned.
    auto marcar = [&](QList<int> linhas) {
        respostas.ResponderDialogo([linhas](QWidget& w) {
            auto& f = static_cast<TFormLAvanc&>(w);
            f.show();
            // The name is column 2 in this window, not column 1 as in the other lists.
            f.DBGridB->SetSelectedIndex(2);
            Digitar(f.DBGridB, QStringLiteral("BRUN"));
            for (int l : linhas) {
                // Record numbers start at 1. After "BRUN" the list holds BRUNA and BRUNO, so {1,
                // 2} marks codes 16 and 15, in that order.
                f.Consulta().SetRecNo(l);
                f.DBGridB->OnDblClick(*f.DBGridB);
            }
            QTest::keyClick(f.DBGridB, Qt::Key_Return);
            return f.ModalResult();
        });
    };
    marcar({1, 2});
    EXPECT_TRUE(MostrarPesquisaMultipla(nullptr, {tela.EditCodigo}, {tela.EditDescricao}, kListaPar, false, true, false));
    // With several rows marked, the code edit holds the word VÁRIOS and the description edit the
    // codes; code that reads these edits has to test for the word first.
    EXPECT_EQ(tela.EditCodigo->text(), QStringLiteral("VÁRIOS"));
    EXPECT_EQ(tela.EditDescricao->text(), QStringLiteral("16,15"));
    // Here the filter text starts with a comma, in front of the first code.
    EXPECT_EQ(ObterTextoFiltroVarios(tela.EditCodigo, tela.EditDescricao, true), QStringLiteral(",16,15"));

    marcar({}); // Enter with nothing marked takes the current row
    EXPECT_TRUE(MostrarPesquisaMultipla(nullptr, {tela.EditCodigo}, {tela.EditDescricao}, kListaPar, false, true, false));
    EXPECT_EQ(tela.EditCodigo->text(), QStringLiteral("16"));
    EXPECT_EQ(tela.EditDescricao->text(), QStringLiteral("BRUNA"));
}

} // namespace
