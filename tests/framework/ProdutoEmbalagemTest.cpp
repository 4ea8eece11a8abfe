/*
 * Checks how ValidarProdutoEmbalagem turns a typed product code, reference or bar code into a
 * product, one of its packagings and a description. The fixture seeds a small database and owns
 * the widgets the call reads and fills; Validar reloads them before each call, so no text carries
 * over from the previous one. Dialogs that open during a call are answered by handlers queued in
 * ScriptedAnswers beforehand.
 */
#include "DbkuoTest.h"
#include "framework/search/FormL.h"
#include "framework/search/ProdutoEmbalagem.h"
#include "framework/widgets/EventosFormulario.h"
#include "tests/support/ScriptedAnswers.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tavoren;
using tavoren::test::ScriptedAnswers;

namespace {

// The caller's own product list, passed to each validation; the refusal test expects it to open
// when the typed text leads to no saleable product.
const char* const kListaCaller = "select procod, prosegcod, prodes from pro where prodes like :0 order by prodes";

class ProdutoEmbalagemTest : public test::DbkuoTest {
protected:
    void SetUp() override
    {
        DbkuoTest::SetUp();
        // Company 1 decides which uve and est rows count: packaging 24 of product 601 is marked
        // for sale only under company 90, so it must not turn up.
        Sessao().Empresa = 1;
        // This flag outlives a test, and one test sets it; left true, a validation would return
        // false without doing anything.
        TFormPesquisa::Memoria().PesquisaAberta = false;
        // 601: one saleable packaging of company 1 (others closed to sale or of another company); 602: two;
        // 603: its stock row is closed to sale.
        sql("insert into par (parcod, pardes) values (90, 'OUTRA EMPRESA'); insert into emp (empparcod) values (90);"
            "insert into marcas values (1, 'MARCA'); insert into depp values (1, 'DEP');"
            "insert into seg (segcod, segdes) values (1, 'SEG');"
            "insert into sseg values (10, 'UN'), (12, 'CX12'), (24, 'CX24');"
            "insert into pro (procod, prodes, proref, promarcascod, prodeppcod, proncm, prosegcod) values "
            "(601, 'P601', 'R-601', 1, 1, '1', 1), (602, 'P602', 'R-602', 1, 1, '1', 1), "
            "(603, 'P603', 'R-603', 1, 1, '1', 1);"
            "insert into uve (uveprocod, uveestempparcod, uvessegcod, uvecom, uve_cod_barras) values "
            "(601, 1, 10, 'S', '7890601'), (601, 1, 12, 'N', null), (601, 90, 24, 'S', null), "
            "(602, 1, 10, 'S', '7890602'), (602, 1, 12, 'S', '7890612'), (603, 1, 10, 'S', '7890603');"
            "insert into est (estempparcod, estprocod, estdispven) values (1, 601, 'S'), (1, 602, 'S'), "
            "(1, 603, 'N'), (90, 601, 'S')");
    }

    QLineEdit codigo, embalagem, descricao;
    QPushButton botao{QStringLiteral("Pro.")};

    // The button's caption selects how the text is read: product code, reference or bar code. The
    // description starts as ANTIGA so that a test can tell a rewritten or blanked one from one
    // left alone.
    bool Validar(const QString& texto, const QString& tipo, const QString& emb = {})
    {
        codigo.setText(texto);
        embalagem.setText(emb);
        descricao.setText(QStringLiteral("ANTIGA"));
        botao.setText(tipo);
        return ValidarProdutoEmbalagem(&codigo, &embalagem, &botao, QString::fromLatin1(kListaCaller), {&descricao});
    }
};

TEST_F(ProdutoEmbalagemTest, FindsTheSaleablePackagingByCodeReferenceOrBarCode)
{
    ScriptedAnswers respostas;
    struct Caso {
        const char *texto, *tipo, *produto, *embalagem, *descricao;
    };
    // Company 1 has packagings 10 ('S') and 12 ('N') for 601, so 10 is the single candidate. The
    // description joins the segment, brand and packaging names: SEG, MARCA and UN.
    const Caso casos[] = {
        {"601", "Pro.", "601", "10", "SEG MARCA UN"},
        {"R-601", "Ref.", "601", "10", "SEG MARCA UN"},
        {"7890612", "Cód.", "602", "12", "SEG MARCA CX12"}, // the count is that bar code's packagings only
    };
    for (const Caso& c : casos) {
        EXPECT_TRUE(Validar(QString::fromUtf8(c.texto), QString::fromUtf8(c.tipo))) << c.texto;
        EXPECT_EQ(codigo.text(), QLatin1String(c.produto)) << c.texto;
        EXPECT_EQ(embalagem.text(), QLatin1String(c.embalagem)) << c.texto;
        EXPECT_EQ(descricao.text(), QLatin1String(c.descricao)) << c.texto;
    }
    EXPECT_TRUE(respostas.Dialogos().isEmpty());

    // A packaging already given only describes it.
    EXPECT_TRUE(Validar(QStringLiteral("602"), QStringLiteral("Pro."), QStringLiteral("12")));
    EXPECT_EQ(descricao.text(), QStringLiteral("SEG MARCA CX12"));

    // Several saleable packagings: the product's packaging list decides.
    QStringList embalagens;
    // The handler runs inside the Validar call below, while the packaging list is open, so it has
    // to be queued first.
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& f = static_cast<TFormPesquisa&>(w);
        for (int i = 0; i < f.Consulta().RecordCount(); ++i)
            embalagens << f.Consulta().RecordDisplayText(i, f.Consulta().FieldByName(QStringLiteral("embalagem")).Index());
        f.show();
        // Stops on the row of packaging 12, which the seed puts in the list; that row is the
        // loop's only exit. CX12 sorts before UN, so the first row already matches.
        for (f.Consulta().First(); f.Consulta()["embalagem"].AsInteger() != 12;)
            f.Consulta().Next();
        // The double click chooses the current row, and the form's ModalResult becomes the
        // dialog's answer.
        f.DBGridB->OnDblClick(*f.DBGridB);
        return f.ModalResult();
    });
    EXPECT_TRUE(Validar(QStringLiteral("602"), QStringLiteral("Pro.")));
    EXPECT_EQ(embalagens, (QStringList{QStringLiteral("12"), QStringLiteral("10")})); // by description
    EXPECT_EQ(codigo.text(), QStringLiteral("602"));
    EXPECT_EQ(embalagem.text(), QStringLiteral("12"));
    EXPECT_EQ(descricao.text(), QStringLiteral("SEG MARCA CX12"));
}

TEST_F(ProdutoEmbalagemTest, RefusalsOpenTheCallersListOrChangeNothing)
{
    ScriptedAnswers respostas;
    // Not sellable here, unknown, or letters for a code: the caller's list opens and the result is false.
    for (const auto& [texto, tipo] : {std::pair{"603", "Pro."}, std::pair{"R-999", "Ref."}, std::pair{"6O1", "Pro."},
                                      std::pair{"x' or 1=1 --", "Cód."}}) {
        // The dialogs add up over the loop, so each case is measured from its own starting count:
        // exactly one more may open.
        const auto antes = respostas.Dialogos().size();
        // The dialog here is a TFormL, the caller's list, and not the TFormPesquisa that shows
        // packagings.
        respostas.ResponderDialogo([](QWidget& w) { // Esc on the list
            static_cast<TFormL&>(w).QueryLoc.Close();
            return int(mrCancel);
        });
        EXPECT_FALSE(Validar(QString::fromUtf8(texto), QString::fromUtf8(tipo))) << texto;
        EXPECT_EQ(respostas.Dialogos().size(), antes + 1) << texto;
        EXPECT_EQ(embalagem.text(), QString()) << texto;
    }

    // An empty code blanks the packaging and the description and sets the remember flag.
    AtivarMemoriaCodigo();
    SairCampoCodigo(&codigo);
    // Packaging 12 and ANTIGA are filled in on entry, so the blanks checked next come from the
    // call itself.
    EXPECT_FALSE(Validar(QString(), QStringLiteral("Pro."), QStringLiteral("12")));
    EXPECT_EQ(embalagem.text(), QString());
    EXPECT_EQ(descricao.text(), QString());
    EXPECT_TRUE(MemoriaCodigoAtiva());

    // Nothing while a list is open.
    TFormPesquisa::Memoria().PesquisaAberta = true;
    // The first test shows 601 passing, so the refusal comes from the flag alone.
    EXPECT_FALSE(Validar(QStringLiteral("601"), QStringLiteral("Pro.")));
    EXPECT_EQ(descricao.text(), QStringLiteral("ANTIGA"));
    EXPECT_EQ(embalagem.text(), QString());
    TFormPesquisa::Memoria().PesquisaAberta = false;
}

} // namespace
