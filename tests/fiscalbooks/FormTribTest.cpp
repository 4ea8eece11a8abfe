// Taxation by NCM, driven by its component names: what a selection lists under each filter, F7 and F8 over an NCM's
// rows and over every NCM's, the save as upserts and deletions by key (with another station saving the same key, and
// with a save that fails), and a group typed here reaching the order's item check and the invoice.

#include "fiscalbooks/taxrules/UnFormTribPro.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/widgets/DBGrid.h"
#include "tests/fiscalbooks/GradeRegrasTeste.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/LivroInstalacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>

namespace tavoren::test {
namespace {

class FormTribTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        SemLivroDaInstalacao(db()); // the combinations are those of the books built here
        Entrar(2, QStringLiteral("tavoren"));
        DefinirMenuAtual(QStringLiteral("formtrib"));
        respostas.AceitarAvisos();
        // The company in SP sells through books of SP and RJ; NCM 10063021 (two products) already has its rule
        // inside SP.
        sql("update par set parmuncod = 3550308 where parcod = 1;"
            "insert into marcas (marcascod, marcasdes) values (1, 'GERAL') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
            "insert into ncm (ncmnum, ncmdes) values ('10063021', 'ARROZ'), ('07133399', 'FEIJAO'), "
            "('10059010', 'MILHO');"
            "insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (1, 'LIVRO SP', 'SP', 1), (2, 'LIVRO RJ', 'RJ', 1);"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021'), "
            "(101, 'FEIJAO', 1, 1, '07133399'), (102, 'MILHO', 1, 1, '10059010'), (103, 'ARROZ INTEGRAL', 1, 1, "
            "'10063021');"
            "insert into est (estempparcod, estprocod) values (1, 100), (1, 101), (1, 102), (1, 103);"
            "insert into gt (gtcod, gtdes) values (1, 'TRIBUTADO'), (2, 'ST'), (3, 'PRODUTO');"
            "insert into trib (tribncm, tribregtribcod, tribuforig, tribufdest, tribgtcod) values "
            "('10063021', 1, 'SP', 'SP', 1)");
        f = new TFormTrib;
        MostrarAtiva(f);
    }
    void TearDown() override
    {
        delete f.data();
        CadastroTest::TearDown();
    }
    QString regras() { return LinhasRegras(f->QueryRegras); }
    void ncm(const char* numero)
    {
        ASSERT_TRUE(f->QueryProdutos.Locate(QStringLiteral("ncmnum"), QString::fromLatin1(numero)));
    }
    void grupo(const char* destino, int valor) { DigitarGrupoRegra(f->QueryRegras, destino, valor); }
    void tecla(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { TeclaRegras(f->DBGridRegras, k, m); }
    bool gravar()
    {
        respostas.Responder(mrYes).Responder(mrOk);
        return f->tbGravarClick();
    }
    QString trib() { return linhas("select tribncm, tribufdest, tribgtcod from trib order by 1, 2"); }

    ScriptedAnswers respostas;
    QPointer<TFormTrib> f;
};

TEST_F(FormTribTest, TheFiltersChooseTheNCMsAndTheirCombinations)
{
    struct Caso {
        int situacao;
        const char* edit;  // a filter typed ('' : none)
        const char* valor;
        const char* ncms;  // the NCMs listed, with their products
        const char* arroz; // the combinations of 10063021 ('-' : not listed)
    };
    const Caso casos[] = {
        {2, "", "", "10063021:2 07133399:1 10059010:1", "SP>RJ::N:N SP>SP:1:S:N"},
        {0, "", "", "10063021:2 07133399:1 10059010:1", "SP>RJ::N:N"},
        {1, "", "", "10063021:2", "SP>SP:1:S:N"},
        {2, "EditNCM", "07133399", "07133399:1", "-"},
        // Regime and states narrow the combinations, never the NCM list.
        {2, "EditUFDestino", "rj", "10063021:2 07133399:1 10059010:1", "SP>RJ::N:N"},
        {2, "EditUFOrigem", "RJ", "10063021:2 07133399:1 10059010:1", ""},
        {2, "EditRegime", "2", "10063021:2 07133399:1 10059010:1", ""},
        // A quote in a state is a letter like any other: nothing matches it.
        {2, "EditUFDestino", "SP' or '1'='1", "10063021:2 07133399:1 10059010:1", ""},
    };
    for (const Caso& c : casos) {
        for (const char* e : {"EditNCM", "EditUFDestino", "EditUFOrigem", "EditRegime"})
            Achar(f, e)->clear();
        f->EscolherSituacao(c.situacao);
        if (*c.edit) // typed without leaving the edit: a code nothing knows would open its list
            Achar(f, c.edit)->setText(QString::fromUtf8(c.valor));
        f->tbSelecionar->click();
        QStringList ncms;
        for (f->QueryProdutos.First(); !f->QueryProdutos.Eof(); f->QueryProdutos.Next())
            ncms << f->QueryProdutos[u"ncmnum"].AsString() + QLatin1Char(':') + f->QueryProdutos[u"qtde_pro"].AsString();
        EXPECT_EQ(ncms.join(QLatin1Char(' ')), QString::fromLatin1(c.ncms)) << c.edit << " " << c.valor;
        if (f->QueryProdutos.Locate(QStringLiteral("ncmnum"), QStringLiteral("10063021")))
            EXPECT_EQ(regras(), QString::fromLatin1(c.arroz)) << c.edit << " " << c.valor;
        else
            EXPECT_STREQ(c.arroz, "-");
        EXPECT_EQ(f->LabelRegistros->text(), QStringLiteral("Número de registros: %1").arg(ncms.size()));
    }
    // "Não tributado" empties and closes the group filter.
    Redigitar(Achar(f, "EditGrupo"), QStringLiteral("1"));
    f->EscolherSituacao(0);
    EXPECT_TRUE(Achar(f, "EditGrupo")->text().isEmpty());
    EXPECT_TRUE(Achar(f, "EditGrupo")->isReadOnly());
    const TConsultaTribPro q = MontarConsultaTrib(TFiltroTribPro{.UFDestino = QStringLiteral("SP' or '1'='1")});
    EXPECT_FALSE(q.Regras.contains(QStringLiteral("'1'='1")));
}

TEST_F(FormTribTest, RepeatingAndSavingWriteEachChangedKeyOnce)
{
    f->tbSelecionar->click();
    // The picture: the NCM list with its product counts above the rice NCM's combinations, one without a rule.
    ncm("10063021");
    FotografarTela(f, {.Abas = "PageControl1",
                       .Aba = 1,
                       .Textos = {{"LabelRegistros", QStringLiteral("Número de registros: 3")},
                                  {"DBGridNCM[0,0]", QStringLiteral("10063021")},
                                  {"DBGridNCM[0,2]", QStringLiteral("2")},
                                  {"DBGridRegras[0,3]", QStringLiteral("RJ")}}});
    f->tbAlterar->click();
    // Saving without a change asks, writes nothing and reports success.
    EXPECT_TRUE(gravar());
    EXPECT_EQ(respostas.Ultima().mensagem, "Tributação por Produto atualizada com sucesso!");
    EXPECT_EQ(trib(), "10063021,SP,1");

    // F8 where every row has a rule changes nothing; F7 sets every row, the current one included.
    f->tbAlterar->click();
    ncm("10063021");
    grupo("RJ", 2);
    respostas.Responder(mrYes);
    tecla(Qt::Key_F8);
    EXPECT_EQ(regras(), "SP>RJ:2:S:S SP>SP:1:S:N");
    grupo("RJ", 3);
    respostas.Responder(mrYes);
    tecla(Qt::Key_F7);
    EXPECT_EQ(regras(), "SP>RJ:3:S:S SP>SP:3:S:S");
    // Ctrl+F7: the same group over every listed NCM, back on the row it started from.
    respostas.Responder(mrYes);
    tecla(Qt::Key_F7, Qt::ControlModifier);
    EXPECT_EQ(respostas.Ultima().mensagem, "Tem certeza que deseja repetir os valores desse NCM para os demais NCMs?");
    EXPECT_EQ(f->QueryProdutos[u"ncmnum"].AsString(), "10063021");
    ncm("10059010");
    EXPECT_EQ(regras(), "SP>RJ:3:S:S SP>SP:3:S:S");

    // Another station saves one of these keys meanwhile: both saves succeed, the later group stays.
    pg::Connection outra;
    outra.open(params());
    outra.exec("begin");
    outra.exec("insert into trib (tribncm, tribregtribcod, tribuforig, tribufdest, tribgtcod) values "
               "('07133399', 1, 'SP', 'RJ', 2)");
    std::thread t = QuandoBloquear([&] { outra.exec("commit"); });
    EXPECT_TRUE(gravar());
    t.join();
    EXPECT_EQ(trib(), "07133399,RJ,3;07133399,SP,3;10059010,RJ,3;10059010,SP,3;10063021,RJ,3;10063021,SP,3");

    // 0 on a ruled row deletes its rule.
    f->tbAlterar->click();
    ncm("10059010");
    grupo("RJ", 0);
    EXPECT_EQ(regras(), "SP>RJ:0:N:S SP>SP:3:S:N");
    EXPECT_TRUE(gravar());
    EXPECT_EQ(valor("select count(*) from trib where tribncm = '10059010'"), "1");

    // A save that fails (a group that does not exist) writes nothing and keeps the screen editing.
    f->tbAlterar->click();
    ncm("07133399");
    grupo("SP", 1);
    grupo("RJ", 999);
    EXPECT_FALSE(gravar());
    EXPECT_TRUE(f->tbGravar->isEnabled());
    EXPECT_EQ(valor("select string_agg(tribgtcod::text, ',' order by tribufdest) from trib where tribncm = '07133399'"),
              "3,3");

    // Esc gives up editing after its question; the changed rows keep their values and marks for a later save.
    respostas.Responder(mrYes);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(respostas.Ultima().mensagem, "Tem certeza que deseja desistir dessa operação?");
    EXPECT_FALSE(f->tbGravar->isEnabled());
    EXPECT_EQ(regras(), "SP>RJ:999:S:S SP>SP:1:S:S");
    f->tbAlterar->click();
    grupo("RJ", 2);
    EXPECT_TRUE(gravar());
    EXPECT_EQ(valor("select string_agg(tribgtcod::text, ',' order by tribufdest) from trib where tribncm = '07133399'"),
              "2,1");
}

// The group set here is what the order's item check and the invoice's item take, unless the product has a rule of
// its own.
TEST_F(FormTribTest, AGroupSetByNCMReachesTheOrderAndTheInvoice)
{
    f->tbSelecionar->click();
    f->tbAlterar->click();
    ncm("07133399");
    grupo("RJ", 2);
    ASSERT_TRUE(gravar());
    // The sale operation imposes no group of its own.
    sql("update opnf set opnfgt = 'N' where opnfcod = 10;"
        "insert into par (parcod, pardes) values (50, 'MERCADO'); insert into cli (cliparcod, clicontricms) "
        "values (50, 'S')");
    EXPECT_EQ(valor("select f_grupo_tributacao_produto(1, 10, 101, 'RJ')"), "2");
    EXPECT_EQ(valor("select nfigtcod from f_grupo_tributacao_item(1, 50, 10, 101, 'RJ')"), "2");
    // The product's own rule comes first.
    sql("insert into tribpro values (101, 1, 'SP', 'RJ', 3)");
    EXPECT_EQ(valor("select f_grupo_tributacao_produto(1, 10, 101, 'RJ')"), "3");
    EXPECT_EQ(valor("select nfigtcod from f_grupo_tributacao_item(1, 50, 10, 101, 'RJ')"), "3");
}

} // namespace
} // namespace tavoren::test
