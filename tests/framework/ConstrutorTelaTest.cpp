// Declared screens: the field definitions a declaration gives, and what the builder makes of it (controls,
// labels, places, bindings, members, handlers and lookups).

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

using namespace tavoren;

namespace {

// A lookup that records what it was tied to and describes a code as "D<code>" and "U<code>".
struct LookupTeste : TLookupTela {
    mutable QLineEdit* codigo = nullptr;
    mutable QList<QLineEdit*> descricoes;
    mutable QAbstractButton* botao = nullptr;
    mutable TDataSource* registro = nullptr;
    void Ligar(QLineEdit* c, const QList<QLineEdit*>& d, QAbstractButton* b, TDataSource* r) const override
    {
        codigo = c;
        descricoes = d;
        botao = b;
        registro = r;
    }
    QStringList Descricoes(const QVariant& c, const TDataSet*) const override
    {
        return {QStringLiteral("D") + c.toString(), QStringLiteral("U") + c.toString()};
    }
    bool Existe(const QVariant& c, const TDataSet*) const override { return c.toInt() > 0; }
};
const LookupTeste kLookup;
const LookupTeste kLookupRegistro; // on a plain edit reading another source's record

// Receives the addresses the program asks the system to open.
class ReceptorEnderecos : public QObject {
    Q_OBJECT
public:
    QList<QUrl> abertos;
public slots:
    void abrir(const QUrl& endereco) { abertos << endereco; }
};

struct TelaTeste : QWidget {
    TConstrutorTela Construtor{this};
    TDBEdit* Nome = nullptr;
    QGroupBox* Grupo1 = nullptr;
    QTabWidget* Paginas = nullptr;
    int cliques = 0, entradas = 0, saidas = 0, escolhas = 0, cadastros = 0;
    void Clicar() { ++cliques; }
    void Entrar() { ++entradas; }
    void Sair() { ++saidas; }
};

const TDeclaracaoTela& Declaracao()
{
    static const TDeclaracaoTela t{
        Tela("FormTeste", "Teste").Fonte("a").Margens(3),
        Botao("tbNovo", "&Novo").AoClicar(&TelaTeste::Clicar),
        Espaco(),
        Rotulo("PanelCodigo", "Código"),
        Linha(),
        Abas("Paginas").Em(&TelaTeste::Paginas),
          Pagina("Tab0", "Geral"),
            Campo("EditNome", "nome", "Nome").Colunas(3).Tamanho(20).Obrigatorio().Em(&TelaTeste::Nome)
                .AoEntrar(&TelaTeste::Entrar).AoSair(&TelaTeste::Sair),
            Campo("EditDoc", "doc", "Documento").Fonte("b").Padrao("*"),
            Linha(),
            Campo("EditMun", "mun", "Município").TituloCampo("Município de Entrega").Edicao("000000")
                .Lookup(kLookup, "sbMun", {{"EditMunDes", 2}, {"EditMunUf"}})
                .Cadastro("bbCadMun", [] {}),
            Linha(),
            Opcoes("Situacao", "", "Situação").Itens({"Ativo", "Inativo"}),
            Grupo("Grupo1", "Bloqueio").Colunas(2).Em(&TelaTeste::Grupo1),
              Check("CheckBloq", "bloq", "Bloqueado").Tamanho(1).Fixo().Padrao("S").Marca("gerencial"),
              Combo("ComboTipo", "tipo", "Tipo").Itens({"Nota", "Produtos"}, {"N", "P"}).Marca("gerencial"),
            Fim(),
            Esticar(),
          Fim(),
          Pagina("Tab1", "Endereços"),
            Painel("PanelOculto").Oculto(),
              Campo("EditRua", "rua", "Rua").Oculto(),
            Fim(),
            Abas("Internas"),
              Pagina("TabInterna0", "A"), Fim(),
              Pagina("TabInterna1", "B"),
                Memo("MemoObs", "obs", "Obs"),
              Fim(),
            Fim(),
          Fim(),
          Pagina("Tab2", "Outros"),
            Dado("calc").Tamanho(5).Padrao(15),
            Campo("EditNome2", "nome", "Nome outra vez"),
            Campo("EditEmail", "email", "E-mail").Fonte("b").Email(),
            Edit("EditCodigoB", "Código").Fonte("b").Lookup(kLookupRegistro, "sbCodigoB", {}),
            Grade("GradeB", "b", {{"doc", "Documento", 90}}),
          Fim(),
        Fim(),
    };
    return t;
}

TEST(ConstrutorTela, DeclarationGivesEachFieldOnceWithThePageItStandsOn)
{
    const std::vector<TFieldDef> defs = Declaracao().Campos(QStringLiteral("a"));
    TDataSet ds(defs);
    QStringList nomes;
    for (int i = 0; i < ds.FieldCount(); ++i)
        nomes << ds.Fields(i).FieldName();
    // Source "b" and plain controls are left out; "nome" (on two pages) is defined where it first stands.
    EXPECT_EQ(nomes, (QStringList{"nome", "mun", "bloq", "tipo", "rua", "obs", "calc"}));
    EXPECT_EQ(ds["nome"].DisplayLabel(), "Nome");
    EXPECT_EQ(ds["nome"].Size(), 20);
    EXPECT_TRUE(ds["nome"].Required());
    EXPECT_EQ(ds["mun"].DisplayLabel(), "Município de Entrega");
    EXPECT_EQ(ds["mun"].EditFormat(), "000000");
    EXPECT_TRUE(ds["bloq"].FixedChar());
    const std::pair<const char*, int> tags[] = {{"nome", 0}, {"mun", 0}, {"bloq", 0}, {"rua", 1}, {"obs", 1},
                                                {"calc", 2}};
    for (const auto& [campo, tag] : tags)
        EXPECT_EQ(ds[QString::fromLatin1(campo)].Tag(), tag) << campo;
    EXPECT_EQ(Declaracao().Campos(QStringLiteral("b")).size(), 2u);
    // A new record's values, each with its source.
    using P = QList<QPair<QString, QVariant>>;
    EXPECT_EQ(Declaracao().Padroes(QStringLiteral("a")), (P{{"bloq", QStringLiteral("S")}, {"calc", 15}}));
    EXPECT_EQ(Declaracao().Padroes(QStringLiteral("b")), (P{{"doc", QStringLiteral("*")}}));
}

// A long text's memo is a plain one outside the row's fields, listed for the long texts; an action of the
// framework's on a line reaches the screen's other controls through the builder made for the screen.
TEST(ConstrutorTela, LongTextsStayOutOfTheRowAndLineActionsFindTheScreensLookups)
{
    static const TDeclaracaoTela d{
        Tela("FormTexto", "Texto").Fonte("a"),
        Campo("EditMun", "mun", "Município").Lookup(kLookup, "sbMun", {{"EditMunDes"}}),
        Memo("MemoObs", "obs", "Obs").TextoLongo(),
        Botao("bbAcao", "Ação").AoClicar([](QObject* tela, QWidget* botao) {
            const TConstrutorTela* c = TConstrutorTela::Da(tela);
            const auto* l = c ? c->LookupDoCampo(QStringLiteral("mun")) : nullptr;
            botao->setProperty("achado", l ? l->descricoes.value(0)->objectName() : QString());
        }),
    };
    const TDataSet definidos(d.Campos(QStringLiteral("a")));
    ASSERT_EQ(definidos.FieldCount(), 1);
    EXPECT_EQ(definidos.Fields(0).FieldName(), "mun");
    TDataSet a{TFieldDef("mun").DataType(TFieldType::ftInteger)};
    a.Open();
    a.Append();
    TDataSource da(&a);

    TelaTeste t;
    t.Construtor.Construir(&t, d, {{"a", &da}});
    auto* memo = t.Construtor.Controle<QPlainTextEdit>("MemoObs");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(qobject_cast<TDBMemo*>(memo), nullptr);
    ASSERT_EQ(t.Construtor.TextosLongos().size(), 1);
    EXPECT_EQ(t.Construtor.TextosLongos()[0], qMakePair(memo, QStringLiteral("obs")));
    EXPECT_EQ(t.Construtor.Controle<QLabel>("Label_MemoObs")->text(), "Obs");

    auto* botao = t.Construtor.Controle<QToolButton>("bbAcao");
    botao->click();
    EXPECT_EQ(botao->property("achado").toString(), "EditMunDes");

    QObject outra;
    {
        TConstrutorTela c(&outra);
        EXPECT_EQ(TConstrutorTela::Da(&outra), &c);
    }
    EXPECT_EQ(TConstrutorTela::Da(&outra), nullptr);
}

// A splitter's panes stand in declaration order with their fields still numbered and bound; the stretched pane takes
// the free size, and a hidden pane hides its handle.
TEST(ConstrutorTela, ASplittersPanesAreItsContainers)
{
    static const TDeclaracaoTela d{
        Tela("FormDivisao", "Divisão").Fonte("a").Dimensoes(300, 400),
        Campo("EditNome", "nome", "Nome"),
        Linha(),
        Divisao("Splitter1").Colunas(2).Esticada(),
          Painel("PanelCima").Esticada(),
            Grade("GradeA", "a", {{"nome", "Nome", 90}}).Esticada(),
          Fim(),
          Grupo("GroupBaixo", "Baixo"),
            Campo("EditObs", "obs", "Obs"),
          Fim(),
        Fim(),
    };
    EXPECT_EQ(d.Campos(QStringLiteral("a")).size(), 2u);
    TDataSet a{TFieldDef("nome").DataType(TFieldType::ftString), TFieldDef("obs").DataType(TFieldType::ftString)};
    a.Open();
    a.Append();
    a["obs"].SetAsString(QStringLiteral("NOTA"));
    TDataSource da(&a);

    TelaTeste t;
    t.Construtor.Construir(&t, d, {{"a", &da}});
    auto* divisao = t.Construtor.Controle<QSplitter>("Splitter1");
    ASSERT_NE(divisao, nullptr);
    EXPECT_EQ(divisao->orientation(), Qt::Vertical);
    ASSERT_EQ(divisao->count(), 2);
    EXPECT_EQ(divisao->widget(0), t.Construtor.Controle("PanelCima"));
    EXPECT_EQ(divisao->widget(1), t.Construtor.Controle("GroupBaixo"));
    EXPECT_EQ(t.Construtor.Controle<TDBEdit>("EditObs")->text(), "NOTA");
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    EXPECT_GT(divisao->sizes()[0], divisao->sizes()[1]) << "the stretched pane takes the free height";
    EXPECT_TRUE(divisao->handle(1)->isVisible());
    t.Construtor.Controle("GroupBaixo")->hide();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(divisao->handle(1)->isVisible());
}

// A tab widget's pages scroll, so a tall page never makes it taller: the sizes declared on it are the ones it takes.
TEST(ConstrutorTela, ATabWidgetTakesItsDeclaredSizes)
{
    static const TDeclaracaoTela d{
        Tela("FormAbas", "Abas").Fonte("a"),
        Abas("PageAlta").AlturaMinima(240).LarguraMinima(300),
          Pagina("Tab1", "Um"),
            Campo("EditNome", "nome", "Nome"),
          Fim(),
        Fim(),
        Abas("PageBaixa").AlturaMaxima(28),
          Pagina("Tab2", "Dois"),
          Fim(),
        Fim(),
    };
    TelaTeste t;
    t.Construtor.Construir(&t, d, {});
    EXPECT_EQ(t.Construtor.Controle("PageAlta")->minimumHeight(), 240);
    EXPECT_EQ(t.Construtor.Controle("PageAlta")->minimumWidth(), 300);
    EXPECT_EQ(t.Construtor.Controle("PageBaixa")->maximumHeight(), 28);
}

TEST(ConstrutorTela, BuildsControlsLabelsPlacesAndBindings)
{
    auto texto = [](const char* n) { return TFieldDef(n).DataType(TFieldType::ftString); };
    TDataSet a{texto("nome"), TFieldDef("mun").DataType(TFieldType::ftInteger), texto("bloq"), texto("tipo"),
               texto("rua"), texto("obs")};
    TDataSet b{texto("doc"), texto("email")};
    for (TDataSet* ds : {&a, &b}) {
        ds->Open();
        ds->Append();
    }
    a["nome"].SetAsString(QStringLiteral("ANA"));
    a["mun"].SetAsInteger(43);
    a["bloq"].SetAsString(QStringLiteral("S"));
    b["doc"].SetAsString(QStringLiteral("123"));
    TDataSource da(&a), db(&b);

    TelaTeste t;
    t.Construtor.Construir(&t, Declaracao(), {{"a", &da}, {"b", &db}});
    TConstrutorTela& c = t.Construtor;
    EXPECT_EQ(t.objectName(), "FormTeste");
    EXPECT_EQ(t.windowTitle(), "Teste");
    EXPECT_EQ(t.layout()->contentsMargins().left(), 3);

    // Members and places: a label cell, then the control's cells; a lookup's button and descriptions follow it.
    ASSERT_NE(t.Nome, nullptr);
    EXPECT_EQ(t.Nome, c.Controle<TDBEdit>("EditNome"));
    EXPECT_EQ(t.Nome->text(), "ANA");
    EXPECT_EQ(c.Controle<TDBEdit>("EditDoc")->text(), "123");
    EXPECT_EQ(c.Controle<QLabel>("Label_EditNome")->text(), "Nome");
    auto* pagina = c.Controle("Tab0");
    auto* grade = qobject_cast<QGridLayout*>(pagina->layout());
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->spacing(), 4);
    auto lugar = [&](const char* nome) {
        int linha, coluna, linhas, colunas;
        grade->getItemPosition(grade->indexOf(c.Controle(QLatin1String(nome))), &linha, &coluna, &linhas, &colunas);
        return QStringLiteral("%1,%2,%3").arg(linha).arg(coluna).arg(colunas);
    };
    const std::pair<const char*, const char*> lugares[] = {
        {"Label_EditNome", "0,0,1"}, {"EditNome", "0,1,3"},  {"Label_EditDoc", "0,4,1"}, {"EditDoc", "0,5,1"},
        {"EditMun", "1,1,1"},        {"sbMun", "1,2,1"},     {"EditMunDes", "1,3,2"},    {"EditMunUf", "1,5,1"},
        {"bbCadMun", "1,6,1"},       {"Situacao", "2,0,1"},  {"Grupo1", "2,1,2"}};
    for (const auto& [nome, esperado] : lugares)
        EXPECT_EQ(lugar(nome), QLatin1String(esperado)) << nome;
    EXPECT_EQ(t.Grupo1, c.Controle<QGroupBox>("Grupo1"));
    EXPECT_EQ(t.Paginas, c.Controle<QTabWidget>("Paginas"));
    EXPECT_EQ(t.Paginas->count(), 3);
    EXPECT_EQ(c.Controle<QTabWidget>("Paginas")->tabText(1), "Endereços");
    EXPECT_EQ(c.Controle<QTabWidget>("Internas")->count(), 2);
    EXPECT_EQ(c.Controle<TDBGrid>("GradeB")->ColumnCount(), 1);

    // A hidden line hides its label too; a hidden panel stays hidden.
    EXPECT_TRUE(c.Controle("EditRua")->isHidden());
    EXPECT_TRUE(c.Controle("Label_EditRua")->isHidden());
    EXPECT_TRUE(c.Controle("PanelOculto")->isHidden());

    // Bound controls of each kind; a plain option group keeps ItemIndex.
    EXPECT_TRUE(c.Controle<QCheckBox>("CheckBloq")->isChecked());
    EXPECT_EQ(c.Controle<TDBComboBox>("ComboTipo")->Values(), (QStringList{"N", "P"}));
    EXPECT_EQ(c.Marcados(QStringLiteral("gerencial")),
              (QList<QWidget*>{c.Controle("CheckBloq"), c.Controle("ComboTipo")}));
    auto* situacao = c.Controle<QGroupBox>("Situacao");
    EXPECT_EQ(situacao->property("ItemIndex").toInt(), -1);
    situacao->findChild<QRadioButton*>(QStringLiteral("Situacao_1"))->setChecked(true);
    EXPECT_EQ(situacao->property("ItemIndex").toInt(), 1);

    // Handlers of the lines run the screen's members.
    c.Controle<QToolButton>("tbNovo")->click();
    EXPECT_EQ(t.cliques, 1);
    TEventosControle::Existente(t.Nome)->OnEnter(t.Nome);
    TEventosControle::Existente(t.Nome)->OnExit(t.Nome);
    EXPECT_EQ(t.entradas, 1);
    EXPECT_EQ(t.saidas, 1);

    // The lookup was tied to its edit, descriptions and button, and fills the descriptions from the field.
    EXPECT_EQ(kLookup.codigo, c.Controle("EditMun"));
    EXPECT_EQ(kLookup.botao, c.Controle("sbMun"));
    EXPECT_EQ(kLookup.registro, nullptr); // a bound edit reads its own record
    EXPECT_EQ(kLookupRegistro.codigo, c.Controle("EditCodigoB"));
    EXPECT_EQ(kLookupRegistro.registro, &db);
    EXPECT_EQ(kLookup.descricoes, (QList<QLineEdit*>{c.Controle<QLineEdit>("EditMunDes"), c.Controle<QLineEdit>("EditMunUf")}));
    EXPECT_TRUE(c.Controle<QLineEdit>("EditMunDes")->isReadOnly());
    c.PreencherDescricoes(&db); // another source: nothing
    EXPECT_EQ(c.Controle<QLineEdit>("EditMunDes")->text(), "");
    c.PreencherDescricoes();
    EXPECT_EQ(c.Controle<QLineEdit>("EditMunDes")->text(), "D43");
    EXPECT_EQ(c.Controle<QLineEdit>("EditMunUf")->text(), "U43");
    a["mun"].Clear();
    c.PreencherDescricoes(&da);
    EXPECT_EQ(c.Controle<QLineEdit>("EditMunUf")->text(), "");

    // At a save, the code typed in the focused lookup edit must name a row; other controls pass.
    a["mun"].SetAsInteger(-1);
    EXPECT_THROW(c.ValidarCodigoExistente(c.Controle("EditMun")), std::runtime_error);
    a["mun"].SetAsInteger(7);
    EXPECT_NO_THROW(c.ValidarCodigoExistente(c.Controle("EditMun")));
    EXPECT_NO_THROW(c.ValidarCodigoExistente(t.Nome));

    // An address keeps its letters as typed and opens with a double click.
    ReceptorEnderecos receptor;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &receptor, "abrir");
    auto* email = c.Controle<QLineEdit>("EditEmail");
    EXPECT_TRUE(email->property("Minusculas").toBool());
    email->setText(QStringLiteral(" compras@sul.com.br "));
    QTest::mouseDClick(email, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    EXPECT_EQ(receptor.abertos, QList<QUrl>{QUrl(QStringLiteral("mailto:compras@sul.com.br"))});
}

} // namespace

#include "ConstrutorTelaTest.moc"

namespace {

// A selection screen: a filter group above the tabs, a page with the list and its period, another page with its own
// filter; "Selecionar" reopens the list with what the filters select.
struct TelaSelecao : QWidget {
    TConstrutorTela Construtor{this};
    TDataSet Lista{TFieldDef("doc").DataType(TFieldType::ftString).Size(10)};
    TDataSource Fonte{&Lista};
    bool comLinha = false;
    void Selecionar()
    {
        Lista.Close();
        Lista.Open();
        if (comLinha) {
            Lista.Append();
            Lista[u"doc"].SetAsString(QStringLiteral("X"));
            Lista.Post();
        }
    }
    void Outro() {}
};

const TDeclaracaoTela& DeclaracaoSelecao()
{
    static const TDeclaracaoTela t{
        Tela("FormSelecao", "Seleção"),
        Botao("tbSelecionar", "&Selecionar").AoClicar(&TelaSelecao::Selecionar),
        Botao("tbOutro", "&Outro").AoClicar(&TelaSelecao::Outro),
        Linha(),
        Grupo("GroupBoxFiltro", "Filtro"),
          Combo("cbSituacao", "", "Situação").Itens({QStringLiteral("Todos os Títulos"), QStringLiteral("Antecipados")}),
          Combo("cbTipoData", "", "Período").Itens({QStringLiteral("Dt. Lançamento")}),
          SeletorData("DTPInicio"), Rotulo("LabelA", "a"), SeletorData("DTPFim"),
          Check("CheckQData", "", "Qualquer Data"),
          Edit("EditDoc", "Documento"),
          Edit("EditVazio", "Nota Fiscal"),
        Fim(),
        Linha(),
        Abas("PageControl1"),
          Pagina("TabAbertos", "Documentos em Aberto"),
            Grade("DBGridDoc", "lista", {{"doc", "Documento", 90}}),
          Fim(),
          Pagina("TabBaixados", "Documentos Baixados"),
            Edit("EditDocQ", "Documento Baixado"),
          Fim(),
        Fim(),
    };
    return t;
}

} // namespace

// A click that opens a list and leaves it empty writes over the list what the selection looked for: the list's page
// and the plain filters the clerk filled, in their order (the period's dates together, a check box by its caption),
// none of another page's; a list that came with rows or that the click did not open says nothing.
TEST(ConstrutorTela, AnEmptySelectionSaysWhatItLookedFor)
{
    TelaSelecao tela;
    tela.Construtor.Construir(&tela, DeclaracaoSelecao(), {{"lista", &tela.Fonte}});
    auto* grade = tela.Construtor.Controle<TDBGrid>(QStringLiteral("DBGridDoc"));
    tela.Construtor.Controle<QDateTimeEdit>(QStringLiteral("DTPInicio"))->setDate(QDate(2027, 1, 3));
    tela.Construtor.Controle<QDateTimeEdit>(QStringLiteral("DTPFim"))->setDate(QDate(2027, 1, 31));
    tela.Construtor.Controle<QLineEdit>(QStringLiteral("EditDoc"))->setText(QStringLiteral("123"));
    tela.Construtor.Controle<QLineEdit>(QStringLiteral("EditDocQ"))->setText(QStringLiteral("999"));
    tela.show();
    const auto clicar = [&](const char* botao) {
        tela.Construtor.Controle<QAbstractButton>(QString::fromLatin1(botao))->click();
        return grade->TextoVazio();
    };
    EXPECT_EQ(clicar("tbSelecionar"), u"Nenhum registro em \"Documentos em Aberto\" atende à seleção (Situação: Todos os "
                                      u"Títulos; Período: Dt. Lançamento 03/01/2027 a 31/01/2027; Documento: 123).");
    tela.Construtor.Controle<QCheckBox>(QStringLiteral("CheckQData"))->setChecked(true);
    EXPECT_TRUE(clicar("tbSelecionar").contains(u"; Qualquer Data; Documento: 123)."));
    // The list shows rows: nothing said; reopened empty by another path, the last selection's words come back.
    tela.comLinha = true;
    EXPECT_EQ(clicar("tbSelecionar"), QString());
    tela.comLinha = false;
    tela.Selecionar();
    EXPECT_FALSE(grade->TextoVazio().isEmpty());
    // A click that opens nothing writes nothing new.
    grade->DefinirTextoVazio(QString());
    EXPECT_EQ(clicar("tbOutro"), QString());
}
