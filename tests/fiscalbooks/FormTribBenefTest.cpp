// The taxation by benefit driven offscreen: one page per regime the companies are under (a code outside 1 to 3
// too), each posted row written at once (a cleared one deleted, red), a refused group keeping the rule it had,
// F7/F8 over a page's rows, and the situation filter with a product.

#include "fiscalbooks/taxrules/UnTribBenef.h"
#include "framework/widgets/DBGrid.h"
#include "tests/fiscalbooks/GradeRegrasTeste.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/LivroInstalacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

namespace tavoren::test {
namespace {

class FormTribBenefTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        SemLivroDaInstalacao(db()); // the combinations are those of the books built here
        Entrar(2, QStringLiteral("tavoren"));
        respostas.AceitarAvisos();
        // Company 1 (Lucro Real, SP) sells through books of SP and RJ; company 20 (regime 4, RJ) through RJ.
        sql("insert into regtrib (regtribcod, regtribdes) values (1, 'LUCRO REAL'), (4, 'MEI') on conflict do nothing;"
            "update par set parmuncod = 3550308 where parcod = 1; update emp set empregtribcod = 1 where empparcod = 1;"
            "insert into par (parcod, pardes, parfan, parsit, parmuncod) values (20, 'FILIAL RJ', 'FILIAL', 'A', 3304557);"
            "insert into emp (empparcod, empregtribcod) values (20, 4);"
            "insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (1, 'LIVRO SP', 'SP', 1), (2, 'LIVRO RJ', 'RJ', 1),"
            " (3, 'LIVRO FILIAL', 'RJ', 20);"
            "insert into marcas (marcascod, marcasdes) values (1, 'GERAL') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021'),"
            " (101, 'FEIJAO', 1, 1, '07133399');"
            "insert into est (estempparcod, estprocod) values (1, 100), (1, 101);"
            "insert into benef (benefcod, benefdes) values (7, 'CESTA BASICA'), (8, 'HORTIFRUTI');"
            "insert into gt (gtcod, gtdes) values (1, 'TRIBUTADO'), (2, 'REDUZIDO') on conflict do nothing");
        f = new TFormTribBenef;
        MostrarAtiva(f);
    }
    void TearDown() override
    {
        delete f.data();
        CadastroTest::TearDown();
    }
    // The page's rows as "origin>destination/benefit:group:present".
    QString linhas()
    {
        QStringList r;
        TDataSet& q = f->QTribBenef;
        for (q.First(); !q.Eof(); q.Next())
            r << QStringLiteral("%1>%2/%3:%4:%5")
                     .arg(q[u"uforig"].AsString(), q[u"ufdest"].AsString(), q[u"benefcod"].AsString(),
                          q[u"gtcod"].AsString(), q[u"presente"].AsString());
        return r.join(QLatin1Char(' '));
    }
    QString regras()
    {
        return CadastroTest::linhas("select tribbenefregtribcod, tribbenefuforig, tribbenefufdest, tribbenefprocod,"
                                    " tribbenefbenefcod, tribbenefgtcod from tribbenef order by 1, 2, 3, 4, 5");
    }
    void grupo(const char* destino, int benef, const QVariant& g)
    {
        TDataSet& q = f->QTribBenef;
        for (q.First(); !q.Eof(); q.Next())
            if (q[u"ufdest"].AsString() == QLatin1String(destino) && q[u"benefcod"].AsInteger() == benef) {
                q.Edit();
                q[u"gtcod"].SetValue(g);
                q.Post();
                return;
            }
        FAIL() << destino << benef;
    }
    void produto(int codigo) { ASSERT_TRUE(f->QPro.Locate(QStringLiteral("procod"), codigo)); }
    void tecla(int k)
    {
        respostas.Responder(mrYes);
        f->DBGridTribBenef->SetSelectedIndex(f->DBGridTribBenef->ColumnByFieldName(QStringLiteral("gtcod"))->Index());
        TeclaRegras(f->DBGridTribBenef, k);
    }

    ScriptedAnswers respostas;
    QPointer<TFormTribBenef> f;
};

TEST_F(FormTribBenefTest, EachPostedRowIsWrittenAtOnce)
{
    // A page per regime of the companies, whatever its code.
    EXPECT_EQ(f->Regimes(), (QList<int>{1, 4}));
    EXPECT_EQ(f->PageControl2->tabText(1), "4 - MEI");
    f->tbBuscarClick();
    produto(100);
    EXPECT_EQ(linhas(), "SP>RJ/7::N SP>RJ/8::N SP>SP/7::N SP>SP/8::N");
    f->EscolherRegime(4);
    EXPECT_EQ(linhas(), "RJ>RJ/7::N RJ>RJ/8::N");
    f->EscolherRegime(1);

    grupo("RJ", 7, 1);
    EXPECT_EQ(regras(), "1,SP,RJ,100,7,1");
    EXPECT_EQ(f->QTribBenef[u"gtdes"].AsString(), "TRIBUTADO");
    // A group not registered is refused: the rule stays as it was.
    EXPECT_ANY_THROW(grupo("RJ", 7, 999));
    f->QTribBenef.Cancel();
    EXPECT_EQ(regras(), "1,SP,RJ,100,7,1");
    grupo("RJ", 7, 2);
    EXPECT_EQ(regras(), "1,SP,RJ,100,7,2");
    // Cleared: deleted at once, the row red again.
    grupo("RJ", 7, QVariant());
    EXPECT_EQ(regras(), "");
    EXPECT_EQ(linhas(), "SP>RJ/7::N SP>RJ/8::N SP>SP/7::N SP>SP/8::N");

    // F7 writes one rule per row of the page; F8 over a page all of whose rows have rules changes nothing.
    grupo("SP", 8, 1);
    tecla(Qt::Key_F7);
    EXPECT_EQ(regras(), "1,SP,RJ,100,7,1;1,SP,RJ,100,8,1;1,SP,SP,100,7,1;1,SP,SP,100,8,1");
    grupo("RJ", 8, 2);
    tecla(Qt::Key_F8);
    EXPECT_EQ(regras(), "1,SP,RJ,100,7,1;1,SP,RJ,100,8,2;1,SP,SP,100,7,1;1,SP,SP,100,8,1");
    EXPECT_EQ(linhas(), "SP>RJ/7:1:S SP>RJ/8:2:S SP>SP/7:1:S SP>SP/8:1:S");
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBGridPro[0,0]", "100"}, {"DBGridTribBenef[0,0]", "1"}, {"LabelRegistros", "Número de registros: 2"}}}); // docs/taxrules-tribbenef.png
}

TEST_F(FormTribBenefTest, NotTaxedListsAProductWhileOneCombinationHasNoRule)
{
    const auto listados = [&] {
        f->tbBuscarClick();
        QStringList r;
        for (f->QPro.First(); !f->QPro.Eof(); f->QPro.Next())
            r << f->QPro[u"procod"].AsString();
        return r.join(QLatin1Char(' '));
    };
    f->Componentes.Controle<QLineEdit>(QStringLiteral("EditProCod"))->setText(QStringLiteral("100"));
    f->EscolherSituacao(0);
    EXPECT_EQ(listados(), "100");
    // One combination of the company that stocks it still without a rule, then none.
    sql("insert into tribbenef select 1, 'SP', d, 100, b, 1 from unnest(array['SP', 'RJ']) d, unnest(array[7, 8]) b"
        " where (d, b) <> ('RJ', 8)");
    EXPECT_EQ(listados(), "100");
    sql("insert into tribbenef values (1, 'SP', 'RJ', 100, 8, 2)");
    EXPECT_EQ(listados(), "");
    f->EscolherSituacao(1);
    EXPECT_EQ(listados(), "100");
    f->EscolherSituacao(2);
    f->Componentes.Controle<QLineEdit>(QStringLiteral("EditProCod"))->clear();
    EXPECT_EQ(listados(), "100 101");
}

} // namespace
} // namespace tavoren::test
