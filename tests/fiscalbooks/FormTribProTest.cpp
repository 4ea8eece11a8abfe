// Taxation per product, driven by its component names: the combinations a selection lists, F7 and F8 over a
// product's rows and over every product's, the save of the changed rows, and a cleared group falling back to the
// NCM rule.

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

class FormTribProTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        SemLivroDaInstalacao(db()); // the combinations are those of the books built here
        Entrar(2, QStringLiteral("tavoren"));
        DefinirMenuAtual(QStringLiteral("formtribpro"));
        respostas.AceitarAvisos();
        // The company in SP sells through books of SP and RJ; product 100 already has its rule inside SP.
        sql("update par set parmuncod = 3550308 where parcod = 1;"
            "insert into marcas (marcascod, marcasdes) values (1, 'GERAL') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
            "insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (1, 'LIVRO SP', 'SP', 1), (2, 'LIVRO RJ', 'RJ', 1);"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021'), "
            "(101, 'FEIJAO', 1, 1, '07133399'), (102, 'MILHO', 1, 1, '10059010');"
            "insert into est (estempparcod, estprocod) values (1, 100), (1, 101), (1, 102);"
            "insert into gt (gtcod, gtdes) values (1, 'TRIBUTADO'), (2, 'ST'), (3, 'NCM');"
            "insert into trib (tribncm, tribregtribcod, tribuforig, tribufdest, tribgtcod) values "
            "('07133399', 1, 'SP', 'RJ', 3);"
            "insert into tribpro values (100, 1, 'SP', 'SP', 1)");
        f = new TFormTribPro;
        MostrarAtiva(f);
    }
    void TearDown() override
    {
        delete f.data();
        CadastroTest::TearDown();
    }
    QString regras() { return LinhasRegras(f->QueryRegras); }
    void produto(int codigo) { ASSERT_TRUE(f->QueryProdutos.Locate(QStringLiteral("procod"), codigo)); }
    void grupo(const char* destino, int valor) { DigitarGrupoRegra(f->QueryRegras, destino, valor); }
    void tecla(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { TeclaRegras(f->DBGridRegras, k, m); }

    ScriptedAnswers respostas;
    QPointer<TFormTribPro> f;
};

TEST_F(FormTribProTest, F7AndF8RepeatAGroupAndTheSaveWritesWhatChanged)
{
    f->tbSelecionar->click();
    EXPECT_EQ(f->LabelRegistros->text(), "Número de registros: 3");
    EXPECT_FALSE(f->tbGravar->isEnabled());
    // One row per book state; the one without a rule is drawn in red.
    produto(100);
    EXPECT_EQ(regras(), "SP>RJ::N:N SP>SP:1:S:N");
    produto(101);
    EXPECT_EQ(regras(), "SP>RJ::N:N SP>SP::N:N");
    produto(100);
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBGridProdutos[0,0]", "100"}, {"DBGridRegras[0,0]", "1"}, {"LabelRegistros", "Número de registros: 3"}}});

    f->tbAlterar->click();
    EXPECT_TRUE(f->tbGravar->isEnabled());
    EXPECT_FALSE(f->tbSelecionar->isEnabled());
    // F8 on a product: only the rows without a rule take the group.
    produto(100);
    grupo("SP", 2);
    respostas.Responder(mrYes);
    tecla(Qt::Key_F8);
    EXPECT_EQ(respostas.Ultima().mensagem,
              "Tem certeza que deseja repetir os valores desse estado para os demais estados?");
    EXPECT_EQ(regras(), "SP>RJ:2:S:S SP>SP:2:S:S");
    // Ctrl+F7: every row of every product, back on the row it started from.
    grupo("RJ", 1);
    respostas.Responder(mrYes);
    tecla(Qt::Key_F7, Qt::ControlModifier);
    EXPECT_EQ(respostas.Ultima().mensagem,
              "Tem certeza que deseja repetir os valores desse Produto para os demais Produtos?");
    EXPECT_EQ(f->QueryProdutos[u"procod"].AsInteger(), 100);
    EXPECT_EQ(f->QueryRegras[u"ufdest"].AsString(), "RJ");
    produto(102);
    EXPECT_EQ(regras(), "SP>RJ:1:S:S SP>SP:1:S:S");

    respostas.Responder(mrYes).Responder(mrOk);
    EXPECT_TRUE(f->tbGravarClick());
    EXPECT_EQ(respostas.Ultima().mensagem, "Tributação por Produto atualizada com sucesso!");
    EXPECT_EQ(linhas("select tribproprocod, tribprouforig, tribproufdest, tribprogtcod from tribpro "
                     "order by 1, 3"),
              "100,SP,RJ,1;100,SP,SP,1;101,SP,RJ,1;101,SP,SP,1;102,SP,RJ,1;102,SP,SP,1");
    EXPECT_FALSE(f->tbGravar->isEnabled());

    // A cleared group loses its row; the product takes its NCM rule's group again.
    EXPECT_EQ(valor("select f_grupo_tributacao_produto(1, 0, 101, 'RJ')"), "1");
    f->tbAlterar->click();
    produto(101);
    grupo("RJ", 0);
    EXPECT_EQ(regras(), "SP>RJ:0:N:S SP>SP:1:S:N");
    respostas.Responder(mrYes).Responder(mrOk);
    EXPECT_TRUE(f->tbGravarClick());
    EXPECT_EQ(valor("select count(*) from tribpro where tribproprocod = 101"), "1");
    EXPECT_EQ(valor("select f_grupo_tributacao_produto(1, 0, 101, 'RJ')"), "3");
}

TEST_F(FormTribProTest, TheSituationAndTheFiltersChooseTheRows)
{
    // "Não tributado": the group filter is cleared and closed; only combinations without a rule.
    Redigitar(Achar(f, "EditGrupo"), QStringLiteral("1"));
    f->EscolherSituacao(0);
    EXPECT_TRUE(Achar(f, "EditGrupo")->text().isEmpty());
    EXPECT_TRUE(Achar(f, "EditGrupo")->isReadOnly());
    f->tbSelecionar->click();
    produto(100);
    EXPECT_EQ(regras(), "SP>RJ::N:N");
    EXPECT_EQ(f->LabelRegistros->text(), "Número de registros: 3");
    // "Tributado" with a destination: only product 100's rule inside the state.
    f->EscolherSituacao(1);
    EXPECT_FALSE(Achar(f, "EditGrupo")->isReadOnly());
    Redigitar(Achar(f, "EditUFDestino"), QStringLiteral("sp"));
    f->tbSelecionar->click();
    EXPECT_EQ(f->LabelRegistros->text(), "Número de registros: 1");
    EXPECT_EQ(regras(), "SP>SP:1:S:N");
    // Texts reach the statement bound: a quote is a value like any other.
    TFiltroTribPro filtro;
    filtro.NCM = QStringLiteral("1006' or '1'='1");
    const TConsultaTribPro c = MontarConsultaTribPro(filtro);
    EXPECT_FALSE(c.Regras.contains(QStringLiteral("1006")));
    EXPECT_EQ(c.Valores, QVariantList{filtro.NCM});
}

// "Todos" listing nothing says what is missing and where it is kept: each join of the selection taken away in turn,
// the first that no row passes named.
TEST_F(FormTribProTest, AnEmptySelectionNamesWhatIsMissing)
{
    const struct {
        const char* tira;
        const char* rotulo;
    } casos[] = {
        {"delete from lp", "Número de registros: 0 (nenhuma empresa tem livro de preço (os estados de destino são os "
                           "dos livros): Preços > Livro de Preço, atalho 42)"},
        {"update par set parmuncod = null where parcod = 1",
         "Número de registros: 0 (nenhuma empresa tem o seu município: Cadastros > Empresas, atalho 4)"},
        {"delete from est", "Número de registros: 0 (nenhum produto tem estoque numa empresa: Produtos > Produtos "
                            "Varejo, atalho 28)"},
    };
    for (const auto& c : casos) {
        sql(c.tira);
        f->tbSelecionar->click();
        EXPECT_EQ(f->LabelRegistros->text(), QString::fromUtf8(c.rotulo)) << c.tira;
    }
}

} // namespace
} // namespace tavoren::test
