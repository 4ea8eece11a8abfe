/*
 * Checks that a code edit and its description edit stay in step, first through the SQL text built
 * for them, then on a live screen. The fixture builds a Tela, attaches a TCriadorLookup to its
 * widgets and hands it a callback that supplies the SQL on request and counts each request. A test
 * types a code and moves the focus away; the lookup then queries, fills the description or opens
 * the search window. ScriptedAnswers plays the user in that window, so an answer has to be queued
 * before the key or focus change that opens it.
 */
#include "DbkuoTest.h"
#include "framework/search/FormL.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/UnBase.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tavoren;
using tavoren::test::ScriptedAnswers;

namespace {

// The first column is the key, and its alias must stay out of the conditions: "cestnum as CEST" is
// listed with its alias but filtered and sorted as plain cestnum.
TEST(TCriadorSQL, BuildsTheTwoSelects)
{
    const TCriadorSQL ban(QStringLiteral("ban"), QStringLiteral("bancod"), QStringLiteral("bandes as Descricao"));
    EXPECT_EQ(ban.SQLCodigo(), QStringLiteral(" select bandes as Descricao from ban  where bancod = :0 "));
    EXPECT_EQ(ban.SQLListagem(), QStringLiteral("select bancod as Codigo,bandes as Descricao  from ban  where "
                                                "cast(bancod as varchar(20)) like :0  order by bancod"));
    const TCriadorSQL cest(QStringLiteral("cest"), QStringLiteral("cestnum as CEST"), QStringLiteral("cestdes"));
    EXPECT_EQ(cest.SQLListagem(), QStringLiteral("select cestnum as CEST,cestdes  from cest  where "
                                                 "cast(cestnum as varchar(20)) like :0  order by cestnum"));

    // From a whole select the first column is taken as the key: praccod leaves the column list of
    // the code select, where pracdes remains, and becomes its condition.
    const TCriadorSQL semWhere = TCriadorSQL::CreateSelect(QStringLiteral("select praccod, pracdes from prac"));
    EXPECT_EQ(semWhere.SQLCodigo(), QStringLiteral("SELECT pracdes from prac WHERE   praccod = :0"));
    EXPECT_EQ(semWhere.SQLListagem(), QStringLiteral("select praccod, pracdes from prac WHERE   cast(praccod as "
                                                     "varchar(20)) like :0  order by praccod"));
    // With a where already present, the key condition goes in front of it, joined by "and", so the
    // cliativo test still holds. The prefix in c.clicod is kept and "as cod" is dropped.
    const TCriadorSQL comWhere =
        TCriadorSQL::CreateSelect(QStringLiteral("select c.clicod as cod, p.pardes from cli c where c.cliativo = 'S'"));
    EXPECT_EQ(comWhere.SQLCodigo(),
              QStringLiteral("SELECT p.pardes from cli c where  c.clicod = :0 and c.cliativo = 'S'"));
}

// EditDes and Botao refuse the focus, so it passes from EditCodigo straight to EditFim. A test
// reads the focus of EditFim to see that the lookup moved on after a choice.
struct Tela : TFormBase {
    Tela()
    {
        auto* l = new QVBoxLayout(AreaCliente());
        auto edit = [&](const char* nome) {
            auto* e = new QLineEdit(AreaCliente());
            e->setObjectName(QLatin1String(nome));
            l->addWidget(e);
            return e;
        };
        EditCodigo = edit("EditCodigo");
        EditDes = edit("EditDes");
        EditDes->setReadOnly(true);
        EditDes->setFocusPolicy(Qt::NoFocus);
        Botao = new QPushButton(QStringLiteral("..."), AreaCliente());
        Botao->setObjectName(QStringLiteral("Botao"));
        Botao->setFocusPolicy(Qt::NoFocus);
        l->addWidget(Botao);
        EditFim = edit("EditFim");
    }
    QLineEdit* EditCodigo;
    QLineEdit* EditDes;
    QPushButton* Botao;
    QLineEdit* EditFim;
};

class LookupTest : public test::DbkuoTest {
protected:
    void SetUp() override
    {
        DbkuoTest::SetUp();
        sql("insert into par (parcod, pardes) values (15, 'BRUNO'), (16, 'BRUNA'), (160, 'BRUNELLA')");
        // Memoria() is shared between tests. A flag left on or a remembered column would change
        // how the next search starts.
        TFormPesquisa::Memoria().PesquisaAberta = false;
        TFormPesquisa::Memoria().LookupConcluido = false;
        TFormPesquisa::Memoria().ColunaBuscaLembrada = 0;
        tela = new Tela;
        tela->show();
        QApplication::setActiveWindow(tela);
        // Focus moves between the edits take effect only in an active window. If the wait fails,
        // SetUp ends here with lookup still null; googletest then skips the test body but still
        // runs TearDown, which deletes the screen.
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela));
        lookup = new TCriadorLookup(tela->EditCodigo, {tela->EditDes}, tela->Botao,
                                    [this](QWidget*, quint8 tipo, QString& s) {
                                        ++pedidos[tipo];
                                        s = tipo == 1 ? QStringLiteral("select pardes from par where parcod = :0")
                                                      : QStringLiteral("select parcod, pardes from par where "
                                                                       "pardes like :0 order by pardes");
                                    });
    }
    void TearDown() override
    {
        delete tela;
        DbkuoTest::TearDown();
    }
    // Types a code into the code edit and leaves it, as the user does.
    void DigitarESair(const QString& texto)
    {
        test::Redigitar(tela->EditCodigo, texto);
        tela->EditFim->setFocus();
    }
    // Builds the script for one search window: filter column 1, the name, by the given text and
    // take the current row with Return. The text is captured by value because the script runs
    // after this function has returned. The window must be a TFormL, as the cast is unchecked.
    static std::function<int(QWidget&)> Escolher(const QString& busca)
    {
        return [busca](QWidget& w) {
            auto& f = static_cast<TFormL&>(w);
            f.show();
            f.DBGridB->SetSelectedIndex(1);
            test::Digitar(f.DBGridB, busca);
            QTest::keyClick(f.DBGridB, Qt::Key_Return);
            return f.ModalResult();
        };
    }

    Tela* tela = nullptr;
    TCriadorLookup* lookup = nullptr;
    int pedidos[3] = {0, 0, 0};
};

TEST_F(LookupTest, LeavingTheCodeFindsMissesAndPicks)
{
    ScriptedAnswers respostas;
    DigitarESair(QStringLiteral("15"));
    EXPECT_EQ(tela->EditDes->text(), QStringLiteral("BRUNO"));
    EXPECT_TRUE(respostas.Dialogos().isEmpty());
    EXPECT_EQ(pedidos[1], 1);

    // back in and out without a change: no query
    tela->EditCodigo->setFocus();
    tela->EditFim->setFocus();
    EXPECT_EQ(pedidos[1], 1);
    EXPECT_EQ(tela->EditDes->text(), QStringLiteral("BRUNO"));

    // an unknown code opens the list; the row taken fills the group
    respostas.ResponderDialogo(Escolher(QStringLiteral("BRUNA")));
    DigitarESair(QStringLiteral("999"));
    EXPECT_EQ(tela->EditCodigo->text(), QStringLiteral("16"));
    EXPECT_EQ(tela->EditDes->text(), QStringLiteral("BRUNA"));
    EXPECT_EQ(respostas.Dialogos().size(), 1);

    // letters never reach the code; an empty code runs nothing
    DigitarESair(QStringLiteral("1X5"));
    EXPECT_EQ(tela->EditCodigo->text(), QStringLiteral("15"));
    // Read after "1X5", which ran its own query as 15, so the comparison covers the empty code
    // alone.
    const int antes = pedidos[1];
    DigitarESair(QString());
    EXPECT_EQ(pedidos[1], antes);
    EXPECT_EQ(tela->EditDes->text(), QString());
}

TEST_F(LookupTest, SpaceOpensTheListAndIsSwallowed)
{
    ScriptedAnswers respostas;
    respostas.ResponderDialogo(Escolher(QStringLiteral("BRUNO")));
    tela->EditCodigo->setFocus();
    QTest::keyClick(tela->EditCodigo, Qt::Key_Space);
    EXPECT_EQ(tela->EditCodigo->text(), QStringLiteral("15"));
    EXPECT_EQ(tela->EditDes->text(), QStringLiteral("BRUNO"));
    EXPECT_TRUE(tela->EditFim->hasFocus()); // the focus moved on after the choice

    tela->EditCodigo->setReadOnly(true);
    tela->EditCodigo->setFocus();
    QTest::keyClick(tela->EditCodigo, Qt::Key_Space);
    // Still the one window from the first half: a read-only edit does not open the list.
    EXPECT_EQ(respostas.Dialogos().size(), 1);
    EXPECT_EQ(tela->EditCodigo->text(), QStringLiteral("15"));
}

TEST_F(LookupTest, ValidationByListingTakesOneRowAndFindsTypedWildcardsLiterally)
{
    ScriptedAnswers respostas;
    lookup->ValidarPeloCodigo = false;
    lookup->FiltroNumerico = false;
    DigitarESair(QStringLiteral("16"));
    // The code is matched as a whole. A match on the start would find 16 and 160, two rows, and
    // would need the list.
    EXPECT_EQ(tela->EditDes->text(), QStringLiteral("BRUNA"));
    EXPECT_TRUE(respostas.Dialogos().isEmpty());

    // "16%" matches no code literally: the whole list is shown instead of 16 or 160 being taken silently
    int linhas = 0;
    respostas.ResponderDialogo([&](QWidget& w) {
        linhas = static_cast<TFormL&>(w).QueryLoc.RecordCount();
        static_cast<TFormL&>(w).close();
        return int(mrCancel);
    });
    DigitarESair(QStringLiteral("16%"));
    EXPECT_EQ(respostas.Dialogos().size(), 1);
    // The three rows added in SetUp and two that were already in the table.
    EXPECT_EQ(linhas, 5); // every party
    EXPECT_EQ(tela->EditCodigo->text(), QStringLiteral("16%"));
}

TEST_F(LookupTest, CodesForAnInListAreQuotedLiterals)
{
    tela->EditCodigo->setText(QStringLiteral("VÁRIOS"));
    tela->EditDes->setText(QStringLiteral("3,4"));
    EXPECT_EQ(lookup->ObterCodigosSQL(), QStringLiteral("'3','4'"));
    tela->EditDes->setText(QStringLiteral("3') or ('1'='1"));
    // The text holds no comma, so it is one code; its four quotes are doubled and it stays a
    // single literal.
    EXPECT_EQ(lookup->ObterCodigosSQL(), QStringLiteral("'3'') or (''1''=''1'"));
    tela->EditDes->clear();
    // No codes give an empty string, not an empty pair of quotes.
    EXPECT_EQ(lookup->ObterCodigosSQL(), QString());
    tela->EditCodigo->setText(QStringLiteral("7"));
    EXPECT_EQ(lookup->ObterCodigosSQL(), QStringLiteral("'7'"));
}

} // namespace
