/*
 * Checks what happens around the input controls of a form: remembering a code and its
 * descriptions, searching with the space bar, walking a grid with Enter, sorting a search list by
 * its titles and turning a product reference into a code. Plain widgets and in-memory datasets
 * serve most tests, while the list and the references run on the test database. The remembered
 * code, the stored texts and the last search column are shared state that outlives a single call,
 * so the order of calls inside a test matters.
 */
#include "DbkuoTest.h"
#include "framework/search/FormL.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/UnBase.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace tavoren;
using tavoren::test::ScriptedAnswers;

namespace {

// Takes the texts in the order of the list, so that several edits can be compared in one
// expectation.
QStringList textos(const QList<QLineEdit*>& edits)
{
    QStringList t;
    for (auto* e : edits)
        t << e->text();
    return t;
}

TEST(CodigoCampoTest, DescriptionsFollowTheCodeTheEditWasEnteredWith)
{
    QWidget tela;
    auto* codigo = new QLineEdit(&tela);
    auto* nome = new QLineEdit(QStringLiteral("CLIENTE SETE"), &tela);
    auto* cidade = new QLineEdit(QStringLiteral("BRASILIA"), &tela);
    const QList<QWidget*> descricoes{nome, cidade};

    // A code typed with leading zeros is remembered without them, with the descriptions it showed.
    codigo->setText(QStringLiteral("007"));
    // The memory has to be switched on before the edit is left: SairCampoCodigo stores the code
    // and the descriptions and then switches it off again.
    AtivarMemoriaCodigo();
    SairCampoCodigo(codigo, descricoes);
    EXPECT_FALSE(MemoriaCodigoAtiva());
    EXPECT_EQ(CodigoMemorizado(), QStringLiteral("7"));
    EXPECT_EQ(TextosGuardados(), (QStringList{QStringLiteral("CLIENTE SETE"), QStringLiteral("BRASILIA")}));

    // A plain code edit blanks its descriptions on a change; the snapshot puts them back, once.
    codigo->setText(QStringLiteral("8"));
    // The edit now holds 8 while 7 is remembered, and that difference is what blanks the
    // descriptions.
    LimparDescricaoCodigoAlterado(codigo, descricoes);
    EXPECT_EQ(textos({nome, cidade}), (QStringList{QString(), QString()}));
    // Mode p writes the stored texts back and empties the snapshot. Its two entries remain as
    // blanks, so a second call would have nothing to restore.
    GuardarTextosCampos(descricoes, u'p');
    EXPECT_EQ(textos({nome, cidade}), (QStringList{QStringLiteral("CLIENTE SETE"), QStringLiteral("BRASILIA")}));
    EXPECT_EQ(TextosGuardados(), (QStringList{QString(), QString()}));

    // Without a remembered code every mode only blanks the snapshot.
    AtivarMemoriaCodigo();
    // Leaving an empty edit with the memory on remembers an empty code, and the next call can then
    // neither store nor restore texts.
    codigo->clear();
    SairCampoCodigo(codigo, descricoes);
    EXPECT_EQ(CodigoMemorizado(), QString());
    GuardarTextosCampos(descricoes, u'r');
    EXPECT_EQ(TextosGuardados(), (QStringList{QString(), QString()}));
}

TEST(CodigoCampoTest, DataAwareCodeEditBlanksOnlyWhenTheTypedCodeDiffersFromTheStoredOne)
{
    TDataSet ds{TFieldDef("cliparcod").DataType(TFieldType::ftInteger)};
    TDataSource fonte(&ds);
    ds.Open();
    ds.Append();
    ds["cliparcod"].SetAsInteger(7);
    ds.Post();

    QWidget tela;
    auto* codigo = new TDBEdit(&tela);
    codigo->SetDataSource(&fonte);
    codigo->SetDataField(QStringLiteral("cliparcod"));
    auto* nome = new QLineEdit(QStringLiteral("CLIENTE SETE"), &tela);
    EXPECT_EQ(codigo->text(), QStringLiteral("7"));

    AtivarMemoriaCodigo();
    // Here the remembered code is read from the field and not from what the edit shows.
    MemorizarCodigoCampo(ds["cliparcod"]);
    EXPECT_EQ(CodigoMemorizado(), QStringLiteral("7"));

    // 007 and 7 are the same code as a number, so leading zeros do not count as a change. 71 below
    // starts with the same digit but is another code.
    for (const char* igual : {"7", "007"}) {
        codigo->setText(QLatin1String(igual));
        LimparDescricaoCodigoAlterado(codigo, {nome});
        EXPECT_EQ(nome->text(), QStringLiteral("CLIENTE SETE")) << igual;
    }
    codigo->setText(QStringLiteral("71"));
    LimparDescricaoCodigoAlterado(codigo, {nome});
    EXPECT_EQ(nome->text(), QString());
}

TEST(CodigoCampoTest, SpaceIsSwallowedAndSearchesOnlyWhereTheCodeMayChange)
{
    TDataSet ds{TFieldDef("cod").DataType(TFieldType::ftInteger)};
    TDataSource fonte(&ds, false);
    ds.Open();
    QWidget tela;
    auto* dbEdit = new TDBEdit(&tela);
    dbEdit->SetDataSource(&fonte);
    dbEdit->SetDataField(QStringLiteral("cod"));
    auto* edit = new QLineEdit(&tela);
    auto* botao = new QPushButton(&tela);
    int cliques = 0;
    QObject::connect(botao, &QPushButton::clicked, [&] { ++cliques; });

    struct Caso {
        QWidget* controle;
        bool editando;
        bool somenteLeitura;
        int cliques;
    };
    // A data-aware edit searches if its dataset is being edited and it is not read-only; a plain
    // edit has no dataset state to respect, so its read-only setting alone decides.
    const Caso casos[] = {
        {dbEdit, false, false, 0}, // browsing: nothing to search for
        {dbEdit, true, false, 1},
        {dbEdit, true, true, 0},
        {edit, false, false, 1},
        {edit, false, true, 0},
    };
    for (const Caso& c : casos) {
        cliques = 0;
        // Brings the dataset to the state the row asks for and leaves it alone if it is there
        // already; the third row reuses the insertion begun by the second.
        if (c.editando && !ds.IsEditing())
            ds.Append();
        if (!c.editando && ds.IsEditing())
            ds.Cancel();
        static_cast<QLineEdit*>(c.controle)->setReadOnly(c.somenteLeitura);
        // Passed by reference: a null character on return means the blank was used up and will not
        // reach the edit, even where no search was started.
        QChar tecla = u' ';
        AcionarPesquisaEspaco(c.controle, tecla, &ds, botao);
        EXPECT_TRUE(tecla.isNull());
        EXPECT_EQ(cliques, c.cliques) << (c.controle == edit ? "plain" : "data-aware") << c.editando
                                      << c.somenteLeitura;
    }
    // Any other key passes through unchanged.
    QChar outra = u'5';
    AcionarPesquisaEspaco(edit, outra, &ds, botao);
    EXPECT_EQ(outra, QChar(u'5'));
}

TEST(GradeTest, EnterWalksTheWritableColumnsAndPostsAtTheEndOfTheRow)
{
    TDataSet ds{TFieldDef("qtde").DataType(TFieldType::ftInteger),
                TFieldDef("prodes").DataType(TFieldType::ftString).Size(40).ReadOnly(),
                TFieldDef("preco").DataType(TFieldType::ftFloat)};
    TDataSource fonte(&ds);
    ds.Open();
    for (int i = 1; i <= 2; ++i) {
        ds.Append();
        ds["qtde"].SetAsInteger(i);
        ds.Post();
    }
    TDBGrid grade;
    grade.SetDataSource(&fonte);
    grade.AdicionarColuna(QStringLiteral("prodes"));
    grade.AdicionarColuna(QStringLiteral("qtde"));
    grade.AdicionarColuna(QStringLiteral("prodes"));
    grade.AdicionarColuna(QStringLiteral("preco"));
    // Two rows are loaded, so starting on the first leaves a next row for Enter to move to. The
    // columns are 0 prodes, 1 qtde, 2 prodes and 3 preco, with both prodes columns read-only.
    ds.First();
    grade.SetSelectedIndex(1);

    ds.Edit();
    ds["qtde"].SetAsInteger(5);
    QChar enter(13);
    // From column 1 the walk passes over 2 and stops at 3. The row is not finished, so the edit
    // stays open.
    AvancarColunaGrade(&grade, enter);
    EXPECT_TRUE(enter.isNull());
    EXPECT_EQ(grade.SelectedIndex(), 3) << "the read-only column is skipped";
    EXPECT_EQ(ds.State(), TDataSetState::dsEdit);

    enter = QChar(13);
    // Column 3 is the last one, so Enter saves the row, moves on to record 2 and skips column 0 to
    // land on qtde.
    AvancarColunaGrade(&grade, enter);
    EXPECT_EQ(ds.State(), TDataSetState::dsBrowse) << "the row is posted";
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_EQ(grade.SelectedIndex(), 1) << "the first writable column of the next row";
    ds.First();
    EXPECT_EQ(ds["qtde"].AsInteger(), 5);

    // Without the field test, a column without a field counts as writable.
    grade.AdicionarColuna(QString(), QStringLiteral("Obs"));
    grade.SetSelectedIndex(3);
    enter = QChar(13);
    // Column 4 has just been added without a field. This function stops on it, while
    // AvancarColunaGrade below passes over it and wraps round to column 1.
    AvancarColunaEditavelGrade(&grade, enter);
    EXPECT_EQ(grade.SelectedIndex(), 4);
    grade.SetSelectedIndex(3);
    enter = QChar(13);
    AvancarColunaGrade(&grade, enter);
    EXPECT_EQ(grade.SelectedIndex(), 1);
}

TEST(PesquisaSQLTest, RewritesTheOrderAndTheLikeOperand)
{
    struct Caso {
        const char* sql;
        const char* coluna;
        bool mesma;
        const char* esperado;
    };
    // Keywords are found in either case, and the column goes in exactly as passed. The like
    // operand is always wrapped in the upper-case cast, and one that is wrapped already, as in the
    // third row, must not be wrapped twice.
    const Caso casos[] = {
        // another column: ascending, the old first term dropped; the statement keeps its own case
        {"select parcod, pardes from par where upper(pardes) like :0 order by pardes, parcod", "PARCOD", false,
         "select parcod, pardes from par where UPPER(cast(PARCOD as varchar(254))) like :0 order by PARCOD, parcod"},
        // the same column again: descending
        {"select parcod, pardes from par where pardes like :0 order by pardes", "PARDES", true,
         "select parcod, pardes from par where UPPER(cast(PARDES as varchar(254))) like :0 order by PARDES DESC "},
        // the same column once more: ascending again, its DESC gone
        {"SELECT PARCOD, PARDES FROM PAR WHERE UPPER(cast(PARDES as varchar(254))) LIKE :0 ORDER BY PARDES DESC ",
         "PARDES", true,
         "SELECT PARCOD, PARDES FROM PAR WHERE UPPER(cast(PARDES as varchar(254))) LIKE :0 ORDER BY PARDES "},
        // an aliased expression sorts by the expression, not by the alias
        {"select parcod, (select mundes from mun where muncod = parmuncod) as cidade from par "
         "where (pardes like :0) order by parcod",
         "CIDADE", false,
         "select parcod, (select mundes from mun where muncod = parmuncod) as cidade from par where "
         "(UPPER(cast((select mundes from mun where muncod = parmuncod) as varchar(254))) like :0) order by "
         "(select mundes from mun where muncod = parmuncod)"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ReordenarSQLPesquisa(QLatin1String(c.sql), QLatin1String(c.coluna), c.mesma),
                  QLatin1String(c.esperado))
            << c.sql;
}

// A small search form with the parts the sorting needs: a query with a like and an order clause, a
// grid and a status bar. The query comes before its source because the source is built from its
// address, and the grid belongs to the client area.
class TFormLista : public TFormBase, public IFormPesquisa {
public:
    TFormLista()
        : QueryLoc_(QStringLiteral("select parcod, pardes as nome from par where pardes like :0 order by parcod"))
        , DsLoc(&QueryLoc_)
        , DBGrid1(new TDBGrid(AreaCliente()))
    {
        DBGrid1->SetDataSource(&DsLoc);
        DBGrid1->AdicionarColuna(QStringLiteral("parcod"), QStringLiteral("Código"));
        DBGrid1->AdicionarColuna(QStringLiteral("nome"), QStringLiteral("Nome"));
        // Passes each title click to the routine under test, which reaches the query through the
        // IFormPesquisa interface.
        DBGrid1->OnTitleClick = [this](TDBGrid&, TColumn& c) { SelecionarColunaBusca(c, this); };
    }
    TQuery* QueryLoc() override { return &QueryLoc_; }
    TQuery QueryLoc_;
    TDataSource DsLoc;
    TDBGrid* DBGrid1;
};

class OrdemPesquisaTest : public tavoren::test::DbkuoTest {};

TEST_F(OrdemPesquisaTest, ClickingATitleSortsTheListAndTwiceTurnsItAround)
{
    sql("insert into par (parcod, pardes) values (10, 'BETA'), (11, 'ALFA'), (12, 'GAMA')");
    auto tela = std::make_unique<TFormLista>();
    // The operand % matches every name, so the lists below differ in order and not in content.
    tela->QueryLoc_.Open(QStringLiteral("%"));
    // Returns the first three names and the number of rows, such as "ALFA,BETA,EMPRESA PADRÃO/"
    // plus the count. The walk ends at Eof, so a test has to call First before it reads a field.
    auto nomes = [&] {
        QStringList n;
        for (tela->QueryLoc_.First(); !tela->QueryLoc_.Eof(); tela->QueryLoc_.Next())
            n << tela->QueryLoc_["nome"].AsString();
        return n.mid(0, 3).join(u',') + QLatin1Char('/') + QString::number(n.size());
    };
    // The last sorted column is shared by all search forms. Left over from elsewhere, it could
    // make the first click count as a second one and sort downwards.
    TFormPesquisa::Memoria().ColunaPesquisa = {};
    TFormPesquisa::Memoria().ColunaBuscaLembrada = 0;

    tela->DBGrid1->ClicarTitulo(1);
    EXPECT_TRUE(tela->QueryLoc_.Active());
    EXPECT_TRUE(nomes().startsWith(QStringLiteral("ALFA,BETA,EMPRESA PADRÃO"))) << nomes().toStdString();
    // The panel shows the alias of the column in capitals, although the rows are sorted by pardes,
    // the expression behind it.
    EXPECT_EQ(tela->StatusBar1->TextoPainel(0), QStringLiteral("Busca por NOME:"));
    EXPECT_EQ(TFormPesquisa::Memoria().ColunaBuscaLembrada, 1);
    EXPECT_TRUE(TFormPesquisa::Memoria().ColunaPesquisa.texto);

    tela->DBGrid1->ClicarTitulo(1);
    EXPECT_TRUE(nomes().startsWith(QStringLiteral("SUPORTE TAVOREN,GAMA,EMPRESA PADRÃO"))) << nomes().toStdString();

    tela->DBGrid1->ClicarTitulo(0);
    tela->QueryLoc_.First();
    EXPECT_EQ(tela->QueryLoc_["parcod"].AsInteger(), 1);
    // A numeric column clears the text mark that the name column had set.
    EXPECT_FALSE(TFormPesquisa::Memoria().ColunaPesquisa.texto);

    tela->DBGrid1->ClicarTitulo(0);
    tela->QueryLoc_.First();
    EXPECT_EQ(tela->QueryLoc_["parcod"].AsInteger(), 12);

    // Re-applied when the list opens again: the remembered column, ascending.
    ReaplicarOrdemPesquisa(tela->DBGrid1);
    tela->QueryLoc_.First();
    // The last click had left the codes descending with 12 on top; applying the order again does
    // not count as another click, so 1 comes first.
    EXPECT_EQ(tela->QueryLoc_["parcod"].AsInteger(), 1);
}

TEST(UtilitariosTest, MonthNamesAndProportions)
{
    EXPECT_EQ(ObterNomeMes(1), QStringLiteral("janeiro"));
    // The name comes without its cedilla; numbers outside 1 to 12 give an empty text.
    EXPECT_EQ(ObterNomeMes(3), QStringLiteral("marco"));
    EXPECT_EQ(ObterNomeMes(12), QStringLiteral("dezembro"));
    EXPECT_EQ(ObterNomeMes(0), QString());
    EXPECT_EQ(ObterNomeMes(13), QString());
    // The product of the last two arguments over the first: 50 * 10 / 200 = 2.5. A zero first
    // argument gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(CalcularProporcional(200, 50, 10), 2.5);
    EXPECT_DOUBLE_EQ(CalcularProporcional(0, 50, 10), 0);
}

class ReferenciaProdutoTest : public tavoren::test::DbkuoTest {};

TEST_F(ReferenciaProdutoTest, AReferenceBecomesTheProductCode)
{
    // Supplier 40 is tied to product 503 through fpe and supplier 41 to product 501 through fae.
    // The reference of 503 merely starts with ABC-1, so the search for ABC-1 under supplier 40
    // finds nothing unless it matches prefixes.
    sql("insert into par (parcod, pardes) values (40, 'FORNECEDOR 40'), (41, 'FORNECEDOR 41');"
        "insert into forn values (40); insert into marcas values (1, 'MARCA'); insert into depp values (1, 'DEP');"
        "insert into pro (procod, prodes, proref, promarcascod, prodeppcod, proncm) values "
        "(501, 'P501', 'ABC-1', 1, 1, '1'), (502, 'P502', 'XYZ''9', 1, 1, '1'), (503, 'P503', 'ABC-1X', 1, 1, '1');"
        "insert into fpe (fpeempparcod, fpeforparcod, fpeprocod) values (1, 40, 503);"
        "insert into fae (faeempparcod, faeforparcod, faeprocod) values (1, 41, 501)");
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    QLineEdit edit;
    struct Caso {
        const char* texto;
        int fornecedor;
        const char* esperado;
        bool aviso;
    };
    const Caso casos[] = {
        {"ABC-1", 0, "501", false},
        {"XYZ'9", 0, "502", false},   // a quote is data, never SQL
        {"ABC-1", 41, "501", false},  // an alternative supplier's product
        {"ABC-1", 40, "", true},      // not among this supplier's products
        {"777", 0, "777", false},     // a number that is no reference: taken as a code
        {"", 0, "", false},
    };
    for (const Caso& c : casos) {
        // The list of messages grows over the whole loop, so each row compares its length before
        // and after the call.
        const auto antes = respostas.TextosMensagens().size();
        edit.setText(QString::fromUtf8(c.texto));
        ConverterReferenciaProduto(&edit, c.fornecedor, 1);
        EXPECT_EQ(edit.text(), QLatin1String(c.esperado)) << c.texto << " " << c.fornecedor;
        EXPECT_EQ(respostas.TextosMensagens().size() > antes, c.aviso) << c.texto;
    }
    // The one row with a warning is the fourth, and the rows after it add none, so its message is
    // still the latest.
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Refência não cadastrada."));
}

} // namespace
