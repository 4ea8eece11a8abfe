// The product registers driven as the user drives them, one table of cases over every register: a new row saved
// with its key from the register's sequence, a duplicate refused, a deletion refused while the row is in use (by a
// guard, or by the database's foreign key where no guard looks).
#include "ProdutoTeste.h"
#include "TelaTeste.h"
#include "framework/crud/EventosPermissao.h"
#include "products/registers/UnCadastrosProduto.h"

#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// One thing to type: which edit, and the text it receives. preencher types a vector from first to
// last, so the order of the entries is the order in which the screen sees them.
struct Campo {
    const char* nome;  // a name starting with '@' is a code edit, left after typing
    const char* texto;
};

// One register's walk through the table test. Optional texts are given as "" and must not be null,
// because the test reads their first character to decide whether the step applies.
struct Caso {
    const char* classe;
    std::vector<Campo> campos;
    // Run after the save and again after the refused deletion, so it has to find one row, by a
    // text that no earlier row of the register carries.
    const char* consultaChave; // the new row's key, found by what was typed
    const char* sequencia;     // '' : the key was typed
    std::vector<Campo> duplicado;
    const char* recusaDuplicado;
    // May hold several statements. The rows it adds must use the code 900, since the cleanup at
    // the end of a case deletes by that code.
    const char* uso;           // makes the new row used (%1 its key)
    const char* recusaUso;
    bool pergunta;             // the deletion question comes first (the refusal follows it)
    TTipoMensagem tipo;        // of the refusal
};

// Rows saved by one case stay for the cases after it; just the rows coded 900 are removed. The two
// duplicates differ: the brand collides with the fixture's MARCA, while the unit collides with the
// row its own case has just saved, CX/CAIXA against PC/CAIXA, so a different key does not excuse a
// repeated description. The unit's key is text, hence the quotes around its %1.
const Caso kCasos[] = {
    {"TFormMarcas", {{"DBEdit1", "MARCA NOVA"}}, "select marcascod from marcas where marcasdes = 'MARCA NOVA'",
     "seq_marcas", {{"DBEdit1", "MARCA"}}, "A descrição dessa marca está cadastrada",
     "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (900, 'P', %1, 1, '1')",
     "Exclusão Rejeitada. Marca está sendo utilizada em Produtos!", true, tmAdvertencia},
    {"TFormAgrup",
     {{"DBEdit1", "AGRUPADO"}, {"DBEdit4", "REF"}, {"DBEdit3", "CX"}, {"DBEdit2", "CAIXA 12"},
      {"DBEditCodBarras", "789"}},
     "select agr_id from agrupamento where agr_prodes = 'AGRUPADO'", "seq_agrupamento", {}, "",
     "insert into est (estempparcod, estprocod, est_agrupamento) values (1, 900, %1)",
     "Exclusão Rejeitada. Aplicação está sendo utilizada em Produto!", true, tmAdvertencia},
    {"TFormFam", {{"DBEdit1", "FAMILIA"}}, "select famcod from fam where famdes = 'FAMILIA'", "seq_fam", {}, "",
     "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, profamcod) values (900, 'P', 1, 1, '1', %1)",
     "Exclusão Rejeitada. Família está sendo utilizada em Produto!", false, tmInformacao},
    {"TFormUnidade", {{"DBEdit2", "CX"}, {"DBEdit1", "CAIXA"}}, "select uncod from unidade where undes = 'CAIXA'", "",
     {{"DBEdit2", "PC"}, {"DBEdit1", "CAIXA"}}, "Já existe uma unidade com a descrição CAIXA",
     "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (900, 'P', 1, 1, '1');"
     "insert into uve (uveprocod, uvetipo, uvedes, uveun) values (900, 'P', 'CAIXA', '%1')",
     "Exclusão Rejeitada. Unidade está sendo utilizada em Embalagem de Produto!", false, tmInformacao},
    // Only the foreign key knows the products of a department.
    {"TFormDepP", {{"DBEdit3", "BEBIDAS"}}, "select deppcod from depp where deppdes = 'BEBIDAS'", "seq_depp", {}, "",
     "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (900, 'P', 1, %1, '1')",
     "Exclusão Rejeitada. Departamento está sendo utilizado em Produtos!", true, tmAdvertencia},
    {"TFormSecP", {{"DBEdit1", "REFRIGERANTES"}, {"@DBeditDepCod", "1"}},
     "select secpcod from secp where secpdes = 'REFRIGERANTES'", "seq_secp", {}, "",
     "insert into pro (procod, prodes, promarcascod, prodeppcod, prosecpcod, proncm) values (900, 'P', 1, 1, %1, '1')",
     "Exclusão Rejeitada. Seção do Produto está sendo utilizada em Produtos!", true, tmInformacao},
    {"TFormCat", {{"DBEdit3", "COLAS"}}, "select catcod from cat where catdes = 'COLAS'", "seq_cat", {}, "",
     "insert into scat (scatcod, scatdes, scatcatcod) values (900, 'S', %1)",
     "Exclusão Rejeitada. Categoria está sendo utilizada em Sub-Categoria!", false, tmInformacao},
    {"TFormSCat", {{"@DBEdit2", "1"}, {"DBEdit3", "LATA"}}, "select scatcod from scat where scatdes = 'LATA'",
     "seq_scat", {}, "",
     "insert into pro (procod, prodes, promarcascod, prodeppcod, proscatcod, proncm) values (900, 'P', 1, 1, %1, '1')",
     "Exclusão Rejeitada. SubCategoria está sendo utilizada em Segmentos!", true, tmAdvertencia},
};

class CadastrosProdutoTest : public ProdutoTeste, public TelaTeste {
protected:
    // The base comes first because the rows added here build on its data: section 1 hangs from
    // department 1, and category 1 from section 1. The category and sub-category cases type or
    // pick these codes.
    void SetUp() override
    {
        ProdutoTeste::SetUp();
        Sessao().Login = QStringLiteral("tavoren"); // the support login holds every right
        sql("insert into secp (secpcod, secpdes, secpdeppcod) values (1, 'SECAO BASE', 1);"
            "insert into cat (catcod, catdes, catsecpcod) values (1, 'CATEGORIA BASE', 1)");
    }
    // The screen closes while the product fixture still stands. The session outlives the test
    // object, so the support login is cleared here or it would carry its rights into later tests.
    void TearDown() override
    {
        Fechar();
        Sessao().Login.clear();
        ProdutoTeste::TearDown();
    }
    // The menu entry is set before the form is created and is derived from the class name:
    // "TFormMarcas" loses its T and becomes "formmarcas". Callers do not delete the returned form;
    // the next abrir or TearDown closes it, and the pointer should not be used after that.
    TFormBaseCadastro* abrir(const char* classe)
    {
        Fechar();
        DefinirMenuAtual(QString::fromLatin1(classe).mid(1).toLower());
        auto* f = CriarCadastroProduto(QString::fromLatin1(classe));
        Mostrar(f);
        return f;
    }
    // Key of the row the form is showing, read through the register's own configured key field, so
    // one helper serves numeric and text keys. With no row it gives an empty string, which then
    // fails the comparison instead of reading a missing row.
    static QString codigo(TFormBaseCadastro* f)
    {
        return f->QueryCadastro.IsEmpty() ? QString()
                                          : f->QueryCadastro[f->Modelo()->Configuracao().CampoChave].AsString().trimmed();
    }
    void preencher(const std::vector<Campo>& campos)
    {
        // The marker is skipped with nome + 1: "@DBeditDepCod" types into DBeditDepCod. The texts
        // go through fromUtf8 so that accented literals arrive intact.
        for (const Campo& c : campos)
            if (*c.nome == '@')
                digitarCodigo(c.nome + 1, QString::fromUtf8(c.texto), "tbGravar");
            else
                digitar(c.nome, QString::fromUtf8(c.texto));
    }
};

TEST_F(CadastrosProdutoTest, EachRegisterSavesRefusesADuplicateAndKeepsARowInUse)
{
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.classe);
        TFormBaseCadastro* f = abrir(c.classe);
        clicar("tbNovo");
        // The category's section is picked, not typed. The choice is queued before the button is
        // clicked, because the list it opens is answered during that click; row 1 is the section
        // SetUp inserted.
        if (QLatin1String(c.classe) == QLatin1String("TFormCat")) {
            EXPECT_TRUE(achar("DBEdit2")->isReadOnly()) << "a new category takes its section from the list";
            escolher(QStringLiteral("Codigo"), 1);
            clicar("bbSecP");
            EXPECT_EQ(achar("EditSecPDes")->text(), QStringLiteral("SECAO BASE"));
        }
        preencher(c.campos);
        clicar("tbGravar");
        EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
        // The key is read back from the table, not from the form, so it proves the row was
        // written. The ASSERT ends the whole test when it is empty, as the steps below put this
        // key into SQL.
        const QString chave = valor(QString::fromUtf8(c.consultaChave));
        ASSERT_FALSE(chave.isEmpty());
        // After a sequence hands out a number, last_value is that number, so equality shows that
        // the key came from it and that no further number was drawn. The unit has no sequence and
        // skips this.
        if (*c.sequencia) {
            EXPECT_EQ(chave, valor(QStringLiteral("select last_value from ") + QString::fromLatin1(c.sequencia)));
        }
        EXPECT_EQ(codigo(f), chave);

        if (*c.recusaDuplicado) {
            clicar("tbNovo");
            preencher(c.duplicado);
            // Queued before the click, since the refusal appears and waits for its answer while
            // the save is still running.
            respostas.Responder(mrOk);
            clicar("tbGravar");
            EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.recusaDuplicado));
            EXPECT_TRUE(f->QueryCadastro.IsEditing()) << "the typed row stays to be corrected";
            // Leaves the refused row and brings the saved one back. Without this the deletion
            // below would act on the wrong row.
            f->QueryCadastro.Cancel();
            f->QueryCadastro.Open(chave);
        }

        sql(QString::fromUtf8(c.uso).arg(chave));
        // Answers are consumed in order: Yes for the question, then OK for the refusal. Where the
        // register refuses without asking, a queued Yes would go to the refusal instead.
        if (c.pergunta)
            respostas.Responder(mrYes);
        respostas.Responder(mrOk);
        clicar("tbExcluir");
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.recusaUso));
        EXPECT_EQ(respostas.Ultima().tipo, c.tipo);
        EXPECT_EQ(valor(QString::fromUtf8(c.consultaChave)), chave) << "the row stays";
        EXPECT_EQ(codigo(f), chave) << "and is still shown";
        // Packagings and stock rows go before product 900, which they name.
        sql("delete from uve where uveprocod = 900; delete from est where estprocod = 900; delete from pro where "
            "procod = 900; delete from scat where scatcod = 900");
        // Drops the recorded messages, or the next case's check that its save showed none would
        // see this refusal.
        respostas.Limpar();
    }
}

TEST_F(CadastrosProdutoTest, ABrandKeepsItsOwnDescriptionAndAFreeRowIsDeleted)
{
    TFormBaseCadastro* f = abrir("TFormMarcas");
    // Brand 1 is the fixture's MARCA, so the test retypes the description the row already has.
    f->QueryCadastro.Open(1);
    clicar("tbAlterar");
    digitar("DBEdit1", QStringLiteral("MARCA"));
    clicar("tbGravar");
    EXPECT_FALSE(f->QueryCadastro.IsEditing()) << "its own description is no duplicate";
    // One answer is enough here: nothing uses the brand, so no refusal follows and the last
    // message recorded is the question itself.
    respostas.Responder(mrYes);
    clicar("tbExcluir");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("tem certeza que deseja excluir a Marca\r\n\"MARCA\"?"));
    EXPECT_EQ(contar(QStringLiteral("marcas")), 0);
}

TEST_F(CadastrosProdutoTest, ASubCategoryShowsEveryLevelAboveAndIsFoundByItsCategory)
{
    // The null description makes the row findable by its code alone. Its chain is sub-category 5,
    // category 1, section 1, department 1, and the three edits checked below are filled from those
    // levels.
    sql("insert into scat (scatcod, scatdes, scatcatcod) values (5, null, 1)");
    abrir("TFormSCat");
    escolherRegistro(QStringLiteral("codigo"), 5);
    clicar("tbBuscar");
    EXPECT_EQ(achar("EditCatDes")->text(), QStringLiteral("CATEGORIA BASE"));
    EXPECT_EQ(achar("EditSecPDes")->text(), QStringLiteral("SECAO BASE"));
    EXPECT_EQ(achar("EditDepPDes")->text(), QStringLiteral("DEPARTAMENTO"));
}

} // namespace
