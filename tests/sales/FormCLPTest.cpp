// The price columns register driven by its components' names: a new column flags every company's price tables and
// gets its price in every channel table; an existing column's days changed and confirmed flag them, anything else
// asks nothing and flags nothing; a column in use is not deleted.
#include "VendasTeste.h"
#include "framework/crud/EventosPermissao.h"
#include "sales/registers/UnFormCLP.h"
#include "sales/rules/UnRegrasPreco.h"

#include <QCheckBox>
#include <QPointer>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Five table names and the same five with "_ncontr". The new-column test loops over this list, so
// a table left out of it goes unchecked.
const char* const kCanais[] = {"tp_tl", "tp_op", "tp_bl", "tp_fv", "tp_av",
                               "tp_tl_ncontr", "tp_op_ncontr", "tp_bl_ncontr", "tp_fv_ncontr", "tp_av_ncontr"};

// Every test starts with the form open and column 5 stored at 30 days, with no company flagged, so
// any flag found later comes from the test's own steps.
class FormCLPTest : public VendasTeste {
protected:
    void SetUp() override
    {
        VendasTeste::SetUp();
        DefinirMenuAtual(QStringLiteral("formclp"));
        // The closing update has no where clause, so it also clears the companies the base fixture
        // created, not just 10 and 11. Column 5 starts with clpcomav 'N', which a later click
        // turns to 'S'.
        sql("insert into par (parcod, pardes) values (10, 'FILIAL 10'), (11, 'FILIAL 11');"
            "insert into emp (empparcod) values (10), (11); insert into conf (confempparcod) values (10), (11);"
            "insert into clp (clpcod, clpdes, clpqtdedias, clp_impr_lp, clpcom, clpcomav) values "
            "(5, '30 DIAS', 30, 'S', 'S', 'N');"
            "update conf set conf_precisa_refazer = 'N'");
        f = new TFormCLP;
        MostrarAtiva(f);
    }
    void TearDown() override
    {
        // The form goes before the base fixture is torn down. If it is already gone the QPointer
        // holds null, and deleting null does nothing.
        delete f.data();
        VendasTeste::TearDown();
    }
    void clicar(const char* nome) { Achar<QAbstractButton>(f, nome)->click(); }
    void digitar(const char* nome, const QString& texto) { Redigitar(Achar(f, nome), texto); }
    void abrirColuna5()
    {
        // The answer is queued before the click, because the list opens inside the click and has
        // to be answered there.
        respostas.ResponderDialogo(escolherNaLista("clpcod", 5));
        clicar("tbBuscar");
    }
    // The companies whose price tables must be rebuilt.
    QString marcadas() { return linhas("select confempparcod from conf where conf_precisa_refazer = 'S' order by 1"); }
    // Read from the table rather than written out as 10 and 11, so the comparison also covers the
    // companies of the base fixture.
    QString todas() { return linhas("select confempparcod from conf order by 1"); }

    QPointer<TFormCLP> f;
};

TEST_F(FormCLPTest, ANewColumnFlagsEveryCompanyAndIsPricedInEveryChannelTable)
{
    clicar("tbNovo");
    EXPECT_TRUE(Achar<QCheckBox>(f, "DBCheckBox1")->isChecked()) << "printed in the price book by default";
    digitar("DBEdit1", QStringLiteral("45 dias"));
    digitar("DBEdit2", QStringLiteral("45"));
    clicar("tbGravar");
    // Typed as "45 dias" but looked up as '45 DIAS', so this also checks that the form stores the
    // description in capitals. The code is read back because the form assigns it.
    const QString codigo = valor("select clpcod from clp where clpdes = '45 DIAS'");
    // Stops the test here, since the code is joined into the SQL below and an empty one would
    // leave a broken statement.
    ASSERT_FALSE(codigo.isEmpty());
    // A '-' stands for null: the two switches nobody touched are stored as null, not as 'N'.
    EXPECT_EQ(linhas("select clpqtdedias, clp_impr_lp, coalesce(clpcom, '-'), coalesce(clpcomav, '-') from clp "
                     "where clpcod = " + codigo),
              QStringLiteral("45,S,-,-"));
    EXPECT_EQ(marcadas(), todas());
    for (const char* tabela : kCanais) {
        SCOPED_TRACE(tabela);
        EXPECT_EQ(valor(QStringLiteral("select count(*) from information_schema.columns where table_name = '%1' and "
                                       "column_name = 'tp_cl_%2'")
                            .arg(QLatin1String(tabela), codigo)),
                  "1");
        // The rule that names the column must agree with the one that physically exists: code 6,
        // for example, would give tp_cl_6 in each table.
        EXPECT_EQ(ObterColunaPrecoTabela(QString::fromLatin1(tabela), codigo.toInt()),
                  QStringLiteral("tp_cl_") + codigo);
    }
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
    EXPECT_TRUE(f->PanelCodigo->text().startsWith(QStringLiteral(" Código => ")));
}

TEST_F(FormCLPTest, OnlyAConfirmedChangeOfAColumnsDaysFlagsTheCompanies)
{
    abrirColuna5();
    EXPECT_EQ(Achar(f, "DBEdit1")->text(), QStringLiteral("30 DIAS"));
    // Description, switches, and days changed and back: nothing asked, nothing flagged.
    const std::function<void()> alteracoes[] = {
        [&] { digitar("DBEdit1", QStringLiteral("TRINTA DIAS")); },
        [&] { Achar<QCheckBox>(f, "DBCheckBox3")->click(); },
        [&] {
            // The days go 30, 60, 30 before the save, so what counts is the value being saved
            // against the stored one, not whether the field was touched.
            digitar("DBEdit2", QStringLiteral("60"));
            digitar("DBEdit2", QStringLiteral("30"));
        },
    };
    for (const auto& alterar : alteracoes) {
        clicar("tbAlterar");
        alterar();
        clicar("tbGravar");
        EXPECT_FALSE(f->QueryCLP().IsEditing());
    }
    // Shows that the three saves really wrote; otherwise the absence of questions and flags below
    // would prove nothing.
    EXPECT_EQ(linhas("select clpdes, clpqtdedias, clpcomav from clp where clpcod = 5"),
              QStringLiteral("TRINTA DIAS,30,S"));
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
    EXPECT_EQ(marcadas(), QString());

    // Days changed: No keeps the column in alteration, nothing written; Yes saves and flags every company.
    clicar("tbAlterar");
    digitar("DBEdit2", QStringLiteral("35"));
    respostas.Responder(mrNo);
    clicar("tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("A alteração na quantidade de dias da coluna resultará num recalculo dos preço. O "
                             "processo pode levar alguns minutos. Tem certeza que deseja continuar?"));
    EXPECT_TRUE(f->QueryCLP().IsEditing());
    EXPECT_EQ(valor("select clpqtdedias from clp where clpcod = 5"), "30");
    EXPECT_EQ(marcadas(), QString());
    // Saved again without pressing "tbAlterar" or retyping: the 35 survived the No and is written
    // once the answer is Yes.
    respostas.Responder(mrYes);
    clicar("tbGravar");
    EXPECT_FALSE(f->QueryCLP().IsEditing());
    EXPECT_EQ(valor("select clpqtdedias from clp where clpcod = 5"), "35");
    EXPECT_EQ(marcadas(), todas());
}

TEST_F(FormCLPTest, AColumnInUseIsNotDeleted)
{
    const struct {
        const char* uso;
        const char* recusa;
    } usos[] = {
        {"insert into lp (lpcod, lpdes) values (1, 'LIVRO'); insert into lpclp (lpclplpcod, lpclpclpcod) values (1, 5)",
         "Exclusão Rejeitada. Coluna está sendo utilizada em Livro de Preços!"},
        {"insert into pp (ppcod, ppdes, ppclpcod) values (1, 'A VISTA', 5)",
         "Exclusão Rejeitada. Coluna está sendo utilizada em Planos de Pagamento!"},
        {"insert into clipp (clippcliparcod, clippppcod, clippclpcod) values (1, 2, 5)",
         "Exclusão Rejeitada. Coluna está sendo utilizada em Planos de Pagamento do Cliente!"},
    };
    // Opened once for all the cases: a refused deletion leaves the form on column 5, ready for the
    // next click.
    abrirColuna5();
    for (const auto& u : usos) {
        SCOPED_TRACE(u.recusa);
        // Clears the previous case's use, so each refusal can only come from the table its own
        // insert fills.
        sql("delete from lpclp; delete from pp; delete from clipp");
        sql(u.uso);
        respostas.Responder(mrOk);
        clicar("tbExcluir");
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(u.recusa));
        EXPECT_EQ(respostas.Ultima().tipo, int(tmInformacao));
        EXPECT_EQ(valor("select count(*) from clp where clpcod = 5"), "1");
    }
    // With no use left the same button asks for confirmation instead of refusing, and Yes removes
    // the row.
    sql("delete from lpclp; delete from pp; delete from clipp");
    respostas.Responder(mrYes);
    clicar("tbExcluir");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("tem certeza que deseja excluir a Coluna do Livro de Preço\r\n\"30 DIAS\"?"));
    EXPECT_EQ(valor("select count(*) from clp where clpcod = 5"), "0");
}

} // namespace
