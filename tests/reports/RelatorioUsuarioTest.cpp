// User reports: the definition's edge cases and its round trip through the report's row as one table; the designer
// offscreen - five filters saved, the report opened from its menu key and run in the viewer stand-in, a save that
// fails on the menu row, two connections editing two reports - a lookup SELECT that would write refused at save,
// the lookup run on the reporting role, and the designer's and a generated filter screen's pictures.
#include "framework/data/EventosConsulta.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/TelasFiltrosRelatorio.h"
#include "reports/UnDMRelatorio.h"
#include "reports/UnDadosRelatorioJasper.h"
#include "reports/UnFormAddFiltroJasper.h"
#include "reports/UnFormCriacaoFiltrosJasper.h"
#include "reports/UnFormFiltroJasperArquivo.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>

namespace tavoren::test {
namespace {

// Fixture for the designer, the generated filter screens and the stored definitions. It joins the
// test database of CadastroTest with a temporary program folder, a viewer that records its
// arguments and scripted dialog answers, and offers helpers that work the designer through its own
// widgets.
class RelatorioUsuarioTest : public CadastroTest {
protected:
    void SetUp() override
    {
        // The base comes first: the steps below log in and reach the cluster's secrets, which need
        // its database.
        CadastroTest::SetUp();
        qputenv("TAVOREN_HOME", QFile::encodeName(m_pasta.path()));
        viewer.InstalarVisualizador();
        // User 30 is the P_USU=30 that heads the parameters expected in the run tests.
        Entrar(30, QStringLiteral("tavoren"));
        // The reporting role's password is handed over as a function that reads it from the test
        // cluster when asked; it captures the fixture, so it must not be called once the fixture
        // is gone.
        DefinirSenhaConsulta([this] { return cluster().secrets().reportPassword; });
        InstalarTelasFiltrosRelatorio();
        // A PDF run's announcement may come when the viewer ends, after the test's own messages.
        respostas.AceitarAvisos();
        DefinirMenuAtual(QStringLiteral("formrel"));
        // The process's folder holds no definition, before or after.
        QDir::setCurrent(m_pasta.path());
    }
    void TearDown() override
    {
        // Screens opened by the tests go first, then the reporting connection their lookups may
        // use, and the base's teardown comes last.
        FecharTelasAbertas(ListaTelasAbertas());
        LimparTelasAbertas(ListaTelasAbertas());
        FecharBancoConsultaRelatorios();
        // The current folder was set to the temporary one, so a definition written to a relative
        // path would show up here. Definitions belong in the report's row; the "rel12.xml" kind of
        // name is only a window title.
        EXPECT_TRUE(QDir(m_pasta.path()).entryList({QStringLiteral("*.xml")}).isEmpty());
        qunsetenv("TAVOREN_HOME");
        CadastroTest::TearDown();
    }

    // The viewer's report (behind its folder) and parameters of the last start.
    QStringList enviados(QString* relatorio = nullptr)
    {
        const QStringList a = viewer.Argumentos();
        // A start has six fixed arguments before the parameters: -jar, the jar, the alias, the
        // report, the format and "N". Fewer than six means there was no complete start, and the
        // result is an empty list.
        if (a.size() < 6)
            return {};
        if (relatorio)
            *relatorio = QDir(m_pasta.path()).relativeFilePath(a.at(3));
        return a.mid(6);
    }

    // The new-filter dialog answered with a name and a kind (0 Valor .. 4 Radio).
    void novoFiltro(TFormCriacaoFiltrosJasper& f, const QString& nome, int tipo)
    {
        // The answer is queued before the click, because the dialog is handled inside the click's
        // own call. The cast is unchecked: the next dialog to open has to be the new-filter one.
        respostas.ResponderDialogo([nome, tipo](QWidget& w) {
            auto& d = static_cast<TFormAddFiltroJasper&>(w);
            d.EditNome->setText(nome);
            d.findChild<QRadioButton*>(QStringLiteral("rgTipo_") + QString::number(tipo))->setChecked(true);
            d.bbOkClick();
            return d.ModalResult();
        });
        f.NovoFiltro1Click();
    }
    // An attribute of the current filter typed into its value cell.
    void atributo(TFormCriacaoFiltrosJasper& f, const QString& nome, const QString& valor)
    {
        for (int i = 0; i < f.sgAtributos->rowCount(); ++i)
            if (f.sgAtributos->item(i, 0)->text() == nome) {
                // Qt reports a current cell only when it changes. Leaving the grid first makes the
                // next call count as a change even when this cell was already current, so the
                // right editor is opened for it.
                f.sgAtributos->setCurrentCell(-1, -1);
                f.sgAtributos->setCurrentCell(i, 1);
                // A widget is visible only if its window is shown, so the form must have gone
                // through MostrarAtiva before this helper is used; otherwise a long text would be
                // typed into the cell instead of the memo.
                if (f.gbMultiLinha->isVisible())
                    f.MemoMultLinha->setPlainText(valor);
                else
                    f.sgAtributos->item(i, 1)->setText(valor);
                return;
            }
        // Records a failure without stopping the test, so later failures may only follow from this
        // one.
        ADD_FAILURE() << "no attribute " << nome.toStdString();
    }
    void selecionar(TFormCriacaoFiltrosJasper& f, const QString& nome)
    {
        // Relies on the grid having one row for each item, in the definition's order.
        f.vlParametros->selectRow(f.Dados().IndiceItem(nome));
    }
    // A new report typed with its filters: the five kinds, the lookup's SELECT given.
    void novoRelatorio(TFormCriacaoFiltrosJasper& f, const QString& nome, const QString& sqlBusca)
    {
        // Each atributo call works on the current filter, which is the one novoFiltro has just
        // added, so the calls must stay grouped below their filter. The order in which filters are
        // added is also the order of the parameters in the run test.
        f.tbNovo->click();
        Redigitar(Achar(&f, "DBEdit1"), nome);
        Redigitar(Achar(&f, "DBEdit2"), QStringLiteral("tv_vendas.jasper"));
        // The menu group goes straight into the menu row's field; it is expected back as 19000 in
        // menurel after the save.
        f.DM().QMenuRel[u"menugrupo"].SetAsInteger(19000);
        novoFiltro(f, QStringLiteral("P_EMP"), 0);
        atributo(f, QStringLiteral("Rotulo"), QStringLiteral("Empresa"));
        novoFiltro(f, QStringLiteral("P_DTINI"), 1);
        atributo(f, QStringLiteral("PosY"), QStringLiteral("150"));
        atributo(f, QStringLiteral("Rotulo"), QStringLiteral("Data inicial"));
        novoFiltro(f, QStringLiteral("P_TIPO"), 4);
        atributo(f, QStringLiteral("PosX"), QStringLiteral("200"));
        atributo(f, QStringLiteral("Itens"), QStringLiteral("Analítico\nSintético"));
        atributo(f, QStringLiteral("Largura"), QStringLiteral("180"));
        atributo(f, QStringLiteral("Altura"), QStringLiteral("60"));
        atributo(f, QStringLiteral("QtdeColunas"), QStringLiteral("2"));
        novoFiltro(f, QStringLiteral("P_ORDEM"), 3);
        atributo(f, QStringLiteral("PosY"), QStringLiteral("200"));
        // A CR LF break together with '&' and '<' in one value: the two choices must split
        // properly and the markup characters must survive being stored as XML.
        atributo(f, QStringLiteral("Itens"), QStringLiteral("Data\r\nValor & <quantidade>"));
        novoFiltro(f, QStringLiteral("P_CLI"), 2);
        atributo(f, QStringLiteral("PosY"), QStringLiteral("250"));
        atributo(f, QStringLiteral("Largura2"), QStringLiteral("200"));
        atributo(f, QStringLiteral("SQL"), sqlBusca);
    }

    QTemporaryDir m_pasta;
    TProgramaExternoDuplo viewer;
    ScriptedAnswers respostas;
};

// ---- the definition -----------------------------------------------------------------------------------------------

QStringList Nomes(const TDadosRelatorioJasper& d)
{
    QStringList r;
    for (const auto& i : d.Items)
        r << i->Nome();
    return r;
}

// Adds items given as class and name pairs and returns the same definition, not a copy. The texts
// are read as Latin-1, so the names must be plain ASCII.
TDadosRelatorioJasper& ComItens(TDadosRelatorioJasper& d, std::initializer_list<std::pair<const char*, const char*>> itens)
{
    for (const auto& [classe, nome] : itens)
        d.AdicionarItem(QString::fromLatin1(classe))->AtribuirPropriedade(QStringLiteral("Nome"), QString::fromLatin1(nome));
    return d;
}

TEST_F(RelatorioUsuarioTest, TheDefinitionsEdgeCasesAndItsRoundTripThroughTheRow)
{
    // The rows below share this database and run in order: the round trip writes to report 5, a
    // later row creates report 12, and the last one deletes it. Moving or removing a row can break
    // those after it.
    sql("insert into relatorio (relatoriocod, relatoriodes, relatorioarqjasper) values (5, 'R', 'tv_r')");
    const struct {
        const char* caso;
        std::function<void()> verificar;
    } casos[] = {
        {"no items reads back with no items",
         [] {
             TDadosRelatorioJasper d, e;
             d.Jasper = QStringLiteral("tv_x");
             e.Carregar(d.Salvar());
             EXPECT_TRUE(e.Items.empty());
             EXPECT_TRUE(e.ClasseItems.isEmpty());
             EXPECT_EQ(e.Jasper, "tv_x");
         }},
        {"the first up and the last down change nothing; a move keeps the classes aligned",
         [] {
             // A at the top, C at the bottom and the unknown name X leave A, B, C as they were.
             // Moving A down then gives B, A, C, and the class list must swap the same two places,
             // since it runs parallel to the items.
             TDadosRelatorioJasper d;
             ComItens(d, {{"TItemCampoValor", "A"}, {"TItemCampoData", "B"}, {"TItemCampoRadio", "C"}});
             d.SubirItem(QStringLiteral("A"));
             d.DescerItem(QStringLiteral("C"));
             d.MoverItem(QStringLiteral("X"), 0);
             EXPECT_EQ(Nomes(d), QStringList({"A", "B", "C"}));
             d.DescerItem(QStringLiteral("A"));
             EXPECT_EQ(Nomes(d), QStringList({"B", "A", "C"}));
             EXPECT_EQ(d.ClasseItems, QStringList({"TItemCampoData", "TItemCampoValor", "TItemCampoRadio"}));
         }},
        {"removing a name two items share removes the first",
         [] {
             // The names are equal, so the class that remains tells which one went: the date item
             // is left, hence the value item, added first, was removed.
             TDadosRelatorioJasper d;
             ComItens(d, {{"TItemCampoValor", "P"}, {"TItemCampoData", "P"}});
             d.RemoverItem(QStringLiteral("P"));
             ASSERT_EQ(d.Items.size(), 1u);
             EXPECT_EQ(d.ClasseItems, QStringList({"TItemCampoData"}));
         }},
        {"an unregistered class is refused by name, on adding and on reading",
         [] {
             TDadosRelatorioJasper d;
             EXPECT_EQ(Recusa([&] { d.AdicionarItem(QStringLiteral("TItemFalso")); }), "Classe Não Registrada. TItemFalso");
             ComItens(d, {{"TItemCampoValor", "P"}});
             // AdicionarItem refuses the false class, so a text holding it can only be made by
             // changing the name in a valid one. After the refusal the definition must hold no
             // half-read items.
             QString xml = d.Salvar();
             xml.replace(QStringLiteral(">TItemCampoValor<"), QStringLiteral(">TItemFalso<"));
             TDadosRelatorioJasper e;
             EXPECT_EQ(Recusa([&] { e.Carregar(xml); }), "Classe Não Registrada. TItemFalso");
             EXPECT_TRUE(e.Items.empty());
         }},
        {"text that is no definition, or brings a document type, is refused",
         [] {
             TDadosRelatorioJasper e;
             EXPECT_TRUE(Recusa([&] { e.Carregar(QStringLiteral("<Configuration><Relatorio>")); })
                             .startsWith("Definição de relatório inválida"));
             EXPECT_TRUE(Recusa([&] {
                             e.Carregar(QStringLiteral("<!DOCTYPE c [<!ENTITY a \"aaaa\">]><Configuration/>"));
                         }).startsWith("Definição de relatório inválida"));
         }},
        {"the kinds' texts",
         [] {
             // The last class can be added like the others but is no kind of filter, so it falls
             // to "Indefinido".
             TDadosRelatorioJasper d;
             ComItens(d, {{"TItemCampoValor", "A"}, {"TItemCampoData", "B"}, {"TItemCampoSelecao", "C"},
                          {"TItemCampoRadio", "D"}, {"TItemCampoBusca", "E"}, {"TItemRelatorioJasper", "F"}});
             QStringList t;
             for (const auto& i : d.Items)
                 t << DescreverTipoItem(i.get());
             EXPECT_EQ(t, QStringList({"Campo Valor", "Campo de Data ou Período", "ComboBox", "Radio",
                                       "LooKup de Busca", "Indefinido"}));
         }},
        {"a two-line text is stored as CR LF, line 1, CR LF, line 2",
         [] {
             // Worked through: "<a>", LF, "</a>", LF gains a CR LF in front, has its inner LF
             // turned into CR LF and loses its final break.
             EXPECT_EQ(TDMXMLRelatorio::TextoArmazenado(QStringLiteral("<a>\n</a>\n")), "\r\n<a>\r\n</a>");
         }},
        {"the round trip through the row keeps '<', '&' and line breaks in Itens and SQL",
         [&] {
             TDadosRelatorioJasper d;
             d.Nome = QStringLiteral("Vendas & <cia>");
             d.Jasper = QStringLiteral("tv_vendas.jasper");
             ComItens(d, {{"TItemCampoSelecao", "P_ORDEM"}, {"TItemCampoBusca", "P_CLI"}, {"TItemCampoRadio", "P_T"}});
             // CR LF and bare LF are mixed and the text ends in a break. Storing rewrites the
             // breaks of the document itself, so comparing the values exactly shows that breaks
             // inside an attribute are kept apart from that rewriting.
             const QString itens = QStringLiteral("Data\r\nValor & <qtde>\nFim\r\n");
             const QString busca = QStringLiteral("select parcod, pardes\r\nfrom par\nwhere pardes <> 'a&b'");
             d.Items[0]->AtribuirPropriedade(QStringLiteral("Itens"), itens);
             d.Items[1]->AtribuirPropriedade(QStringLiteral("SQL"), busca);
             d.Items[1]->AtribuirPropriedade(QStringLiteral("Largura2"), QStringLiteral("200"));
             TDMXMLRelatorio::GravarXMLRelatorio(dbkuo(), 5, d.Salvar());
             // 17 characters are the leading CR LF, 2, plus the 15 of "<Configuration>". The
             // comparison is made in the database, so it sees the stored text before any reading
             // code touches it.
             EXPECT_EQ(valor("select left(relatorioxml, 17) = E'\\r\\n<Configuration>' from relatorio where relatoriocod = 5"),
                       "t")
                 << valor("select left(relatorioxml, 40) from relatorio where relatoriocod = 5").toStdString();
             TDadosRelatorioJasper e;
             TDMXMLRelatorio::CarregarDefinicao(dbkuo(), 5, e);
             EXPECT_EQ(e.Nome, d.Nome);
             EXPECT_EQ(e.Jasper, d.Jasper);
             EXPECT_EQ(e.ClasseItems, d.ClasseItems);
             EXPECT_EQ(e.Items[0]->ObterPropriedade(QStringLiteral("Itens")), itens);
             EXPECT_EQ(e.Items[1]->ObterPropriedade(QStringLiteral("SQL")), busca);
             EXPECT_EQ(e.Items[1]->ObterPropriedade(QStringLiteral("Largura2")), "200");
             // Altura was never set on this radio; 20 is its default, read back like any other
             // attribute.
             EXPECT_EQ(e.Items[2]->ObterPropriedade(QStringLiteral("Altura")), "20");
             // Written back, it is the same text again.
             EXPECT_EQ(TDMXMLRelatorio::TextoArmazenado(e.Salvar()), TDMXMLRelatorio::TextoArmazenado(d.Salvar()));
         }},
        {"a new report of code 12 gets the key rel12, active, not secret, named as the report",
         [&] {
             // The next value drawn after setval 11 is 12. Report 5 was inserted with an explicit
             // code and did not move the sequence.
             sql("select setval('relatorio_relatoriocod_seq', 11)");
             TDMRelatorio dm;
             dm.Novo();
             dm.QRelatorio[u"relatoriodes"].SetAsString(QStringLiteral("Vendas"));
             dm.QRelatorio[u"relatorioarqjasper"].SetAsString(QStringLiteral("tv_vendas"));
             dm.Gravar(TDadosRelatorioJasper().Salvar());
             // The query has no condition, so it also proves that this is the only menu entry so
             // far; a row added earlier in the table must not leave one behind.
             EXPECT_EQ(linhas("select menuform, menuativo, menu_secreto, menudes, menurelatoriocod from menurel"),
                       "rel12,S,N,Vendas,12");
         }},
        {"a report without its name or file is refused by the required field's message, nothing written",
         [&] {
             TDMRelatorio dm;
             dm.Novo();
             // The name is filled and the file is not, so the message must name the file's field.
             dm.QRelatorio[u"relatoriodes"].SetAsString(QStringLiteral("Sem arquivo"));
             EXPECT_EQ(Recusa([&] { dm.Gravar(QString()); }),
                       "É obrigatório o preenchimento do campo \"Arquivo Jasper\"");
             EXPECT_EQ(valor("select count(*) from relatorio where relatoriodes = 'Sem arquivo'"), "0");
         }},
        {"deleting a report takes its menu entry with it",
         [&] {
             TDMRelatorio dm;
             // Report 12 and its entry come from the row of the new report above.
             dm.Abrir(12);
             dm.Excluir();
             EXPECT_EQ(valor("select count(*) from menurel where menurelatoriocod = 12"), "0");
             EXPECT_EQ(valor("select count(*) from relatorio where relatoriocod = 12"), "0");
         }},
    };
    for (const auto& c : casos) {
        // Names the case in every failure. The cases are functions, so an ASSERT inside one ends
        // that case alone and the loop goes on to the next.
        SCOPED_TRACE(c.caso);
        c.verificar();
    }
}

// ---- the designer -------------------------------------------------------------------------------------------------

TEST_F(RelatorioUsuarioTest, FiveFiltersSavedOpenedFromTheMenuAndRunInTheViewer)
{
    // Kept outside the block: the designer is destroyed at its end, and the menu part below has
    // only the stored report to work from.
    int codigo = 0;
    {
        TFormCriacaoFiltrosJasper f;
        MostrarAtiva(&f);
        novoRelatorio(f, QStringLiteral("Vendas por Empresa"), QStringLiteral("select parcod, pardes from par"));
        // The preview follows the definition: the radio group where and as large as its attributes say.
        auto* radio = Achar<QGroupBox>(f.TbSPreview, "RadioP_TIPO");
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->size(), QSize(180, 60));
        // The group box sits inside a holder, and it is the holder that is placed. 200 is the PosX
        // typed above; 100 is the default PosY, which was not changed.
        EXPECT_EQ(radio->parentWidget()->pos(), QPoint(200, 100));
        auto* lista = Achar<QComboBox>(f.TbSPreview, "ComboBoxP_ORDEM");
        // "Data", CR LF, "Valor & <quantidade>" must give two entries, with no stray one from the
        // two-character break.
        EXPECT_EQ(lista->count(), 2);
        EXPECT_EQ(lista->itemText(1), "Valor & <quantidade>");
        // The attributes never list the name; a value item's in alphabetical order.
        selecionar(f, QStringLiteral("P_EMP"));
        QStringList atributos;
        // Names are read from column 0 as the grid shows them. Nome is left out because it
        // identifies the filter in the grid beside it.
        for (int i = 0; i < f.sgAtributos->rowCount(); ++i)
            atributos << f.sgAtributos->item(i, 0)->text();
        EXPECT_EQ(atributos, QStringList({"Cor", "Largura", "PosX", "PosY", "Rotulo", "SomenteNumero"}));
        EXPECT_FALSE(Achar<QWidget>(&f, "bbSubir")->isEnabled()) << "first row";
        selecionar(f, QStringLiteral("P_CLI"));
        EXPECT_FALSE(Achar<QWidget>(&f, "bbDescer")->isEnabled()) << "last row";
        f.tbGravar->click();
        EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
        // With no such row the text is empty and toInt gives 0, which the next line stops on.
        codigo = valor("select relatoriocod from relatorio where relatoriodes = 'Vendas por Empresa'").toInt();
        ASSERT_GT(codigo, 0);
        EXPECT_EQ(linhas("select menuform, menugrupo, menudes from menurel where menurelatoriocod = " +
                         QString::number(codigo)),
                  QStringLiteral("rel%1,19000,Vendas por Empresa").arg(codigo));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("rel%1.xml").arg(codigo));
    }
    // The tree's entry passes its key to the dispatcher.
    const QString chave = valor("select menuform from menurel where menurelatoriocod = " + QString::number(codigo));
    ASSERT_TRUE(AbrirMenuForm(chave));
    TFormFiltroJasperArquivo* tela = nullptr;
    // AbrirMenuForm returns only whether it opened something, so the screen is looked for among
    // the application's windows; hidden ones are passed over.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<TFormFiltroJasperArquivo*>(w); t && t->isVisible())
            tela = t;
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), "Vendas por Empresa");
    EXPECT_EQ(tela->PanelTitulo->text(), "Vendas por Empresa");
    // The widgets are named by a prefix and the filter's own name: "DTP" and "P_DTINI" here.
    // Renaming a filter in novoRelatorio therefore changes the names searched for.
    Achar<QDateEdit>(tela, "DTPP_DTINI")->setDate(QDate(2024, 3, 5));
    Achar<QRadioButton>(tela, "RadioP_TIPO_1")->setChecked(true);
    Achar<QComboBox>(tela, "ComboBoxP_ORDEM")->setCurrentIndex(1);
    Achar<QRadioButton>(tela, "rgFormato_0")->setChecked(true);
    Achar<QAbstractButton>(tela, "tbGerar")->click();
    QString relatorio;
    // The parameters follow the filters' order, after the user. Choices are sent by position from
    // 0, so the second radio and the second list entry both give 1. P_EMP and P_CLI were left
    // empty and go as 0.
    EXPECT_EQ(enviados(&relatorio),
              QStringList({"P_USU=30", "P_EMP=0", "P_DTINI=2024-03-05", "P_TIPO=1", "P_ORDEM=1", "P_CLI=0"}));
    EXPECT_EQ(relatorio, "relatorios/tv_vendas.jasper");
}

TEST_F(RelatorioUsuarioTest, ExecutarRunsTheDefinitionOnScreenNotTheLastSaved)
{
    TFormCriacaoFiltrosJasper f;
    MostrarAtiva(&f);
    // The report is never saved and does not even have a name, so the run can only take its
    // definition from the designer.
    f.tbNovo->click();
    Redigitar(Achar(&f, "DBEdit2"), QStringLiteral("tv_rascunho"));
    novoFiltro(f, QStringLiteral("P_NOVO"), 0);
    f.tbExecutar->click();
    ASSERT_TRUE(f.Execucao);
    EXPECT_EQ(f.Execucao->windowTitle(), "Filtro Arquivo");
    Achar<QLineEdit>(f.Execucao, "EditP_NOVO")->setText(QStringLiteral("7"));
    Achar<QRadioButton>(f.Execucao, "rgFormato_0")->setChecked(true);
    Achar<QAbstractButton>(f.Execucao, "tbGerar")->click();
    // P_NOVO exists nowhere but on the screen; finding it with its 7 among the arguments proves
    // which definition was run.
    EXPECT_EQ(enviados(), QStringList({"P_USU=30", "P_NOVO=7"}));
    f.Execucao->close();
}

TEST_F(RelatorioUsuarioTest, ASaveFailingOnTheMenuRowLeavesNoReport)
{
    // The next report's key is taken by an entry left behind: its menu row cannot be written.
    sql("select setval('relatorio_relatoriocod_seq', 40);"
        "insert into menurel (menucod, menudes, menuform) values (900, 'antigo', 'rel41')");
    TFormCriacaoFiltrosJasper f;
    MostrarAtiva(&f);
    f.tbNovo->click();
    Redigitar(Achar(&f, "DBEdit1"), QStringLiteral("Falha"));
    Redigitar(Achar(&f, "DBEdit2"), QStringLiteral("tv_falha"));
    novoFiltro(f, QStringLiteral("P_EMP"), 0);
    respostas.AceitarAvisos();
    f.tbGravar->click();
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    // The menu row fails only after the report has its code, so a count of 0 shows that both
    // writes stand or fall together.
    EXPECT_EQ(valor("select count(*) from relatorio"), "0");
    EXPECT_EQ(linhas("select menucod, menudes from menurel"), "900,antigo");
    EXPECT_TRUE(f.Editando()) << "the report stays as typed, to be saved again";
    // Once the old entry is gone, the same report saves as typed.
    sql("delete from menurel where menucod = 900");
    // Forgets the warning of the first attempt, so that the second one starts with no messages
    // recorded.
    respostas.Limpar();
    f.tbGravar->click();
    // Code 41 again: a PostgreSQL sequence does not go back when a transaction is undone, so
    // drawing a second number would give 42 and the key rel42.
    EXPECT_EQ(linhas("select relatoriocod, relatoriodes from relatorio"), "41,Falha");
    EXPECT_EQ(valor("select menuform from menurel"), "rel41");
}

TEST_F(RelatorioUsuarioTest, TwoConnectionsEditingTwoReportsEachKeepTheirOwn)
{
    // Designer b works on this second connection and a on the program's own. Both are destroyed at
    // the end of the block, before the connection they use is closed.
    TDatabase outra;
    outra.Open(params());
    {
        TFormCriacaoFiltrosJasper a;
        TFormCriacaoFiltrosJasper b(nullptr, &outra);
        MostrarAtiva(&a);
        a.tbNovo->click();
        Redigitar(Achar(&a, "DBEdit1"), QStringLiteral("Relatorio A"));
        Redigitar(Achar(&a, "DBEdit2"), QStringLiteral("tv_a"));
        novoFiltro(a, QStringLiteral("P_A"), 0);
        MostrarAtiva(&b);
        b.tbNovo->click();
        Redigitar(Achar(&b, "DBEdit1"), QStringLiteral("Relatorio B"));
        Redigitar(Achar(&b, "DBEdit2"), QStringLiteral("tv_b"));
        novoFiltro(b, QStringLiteral("P_B"), 1);
        // The saves come in the opposite order of the openings, so a state shared by the two
        // designers would let one report take the other's filters.
        b.tbGravar->click();
        MostrarAtiva(&a);
        a.tbGravar->click();
        EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
        // Each edits its own again, one after the other, with the other's edit open.
        MostrarAtiva(&b);
        b.tbAlterar->click();
        novoFiltro(b, QStringLiteral("P_B2"), 0);
        MostrarAtiva(&a);
        a.tbAlterar->click();
        selecionar(a, QStringLiteral("P_A"));
        atributo(a, QStringLiteral("Rotulo"), QStringLiteral("Só A"));
        // A is saved while b still has an unsaved P_B2, and b is saved after it. Neither save may
        // carry or drop the other's change.
        a.tbGravar->click();
        b.tbGravar->click();
    }
    outra.Close();
    // Both reports are read through the first connection, which sees what b wrote only if it was
    // committed. B must have its two filters and A only its own.
    for (const auto& [nome, jasper, itens] : {std::tuple{"Relatorio A", "tv_a", QStringList{"P_A"}},
                                             std::tuple{"Relatorio B", "tv_b", QStringList{"P_B", "P_B2"}}}) {
        SCOPED_TRACE(nome);
        TDadosRelatorioJasper d;
        TDMXMLRelatorio::CarregarDefinicao(
            dbkuo(), valor(QStringLiteral("select relatoriocod from relatorio where relatoriodes = '%1'").arg(nome)).toInt(),
            d);
        EXPECT_EQ(d.Jasper, jasper);
        EXPECT_EQ(Nomes(d), itens);
    }
    TDadosRelatorioJasper a;
    TDMXMLRelatorio::CarregarDefinicao(dbkuo(), valor("select relatoriocod from relatorio where relatoriodes = 'Relatorio A'").toInt(), a);
    // The names alone would not show a lost attribute change, so the label typed during the second
    // edit is checked too.
    EXPECT_EQ(a.Items[0]->ObterPropriedade(QStringLiteral("Rotulo")), "Só A");
}

TEST_F(RelatorioUsuarioTest, ANewRadioFilterIsDrawnByItsDefaultsAndFollowsItsAttributes)
{
    TFormCriacaoFiltrosJasper f;
    MostrarAtiva(&f);
    f.tbNovo->click();
    novoFiltro(f, QStringLiteral("P_TIPO"), 4);
    // Searches again at each call: a change of attribute rebuilds the preview, and a pointer kept
    // from before would lead to a destroyed widget.
    const auto radio = [&] { return f.TbSPreview->findChild<QGroupBox*>(QStringLiteral("RadioP_TIPO")); };
    ASSERT_NE(radio(), nullptr);
    // The defaults of a new radio: placed at 50, 100 and 50 wide by 20 high.
    EXPECT_EQ(radio()->parentWidget()->pos(), QPoint(50, 100));
    EXPECT_EQ(radio()->size(), QSize(50, 20));
    EXPECT_TRUE(radio()->findChildren<QRadioButton*>().isEmpty()) << "no choices until Itens is filled";
    // Not numbers: the defaults.
    atributo(f, QStringLiteral("Altura"), QStringLiteral("abc"));
    atributo(f, QStringLiteral("QtdeColunas"), QString());
    // Itens is still empty here, so the text goes through the grid cell; the same call further
    // down finds a value and takes the memo.
    atributo(f, QStringLiteral("Itens"), QStringLiteral("Um\nDois"));
    ASSERT_NE(radio(), nullptr);
    EXPECT_EQ(radio()->height(), 20);
    EXPECT_EQ(radio()->findChildren<QRadioButton*>().size(), 2);
    // The first choice starts checked, so the filter has a value before the user touches it.
    EXPECT_TRUE(radio()->findChild<QRadioButton*>(QStringLiteral("RadioP_TIPO_0"))->isChecked());
    // With a value, the long text opens in the memo, whose every change rebuilds the preview.
    atributo(f, QStringLiteral("Itens"), QStringLiteral("Um\nDois\nTrês"));
    EXPECT_TRUE(f.gbMultiLinha->isVisible());
    EXPECT_EQ(f.ItemAtual()->ObterPropriedade(QStringLiteral("Itens")), "Um\nDois\nTrês");
    ASSERT_NE(radio(), nullptr);
    EXPECT_EQ(radio()->findChildren<QRadioButton*>().size(), 3);
}

TEST_F(RelatorioUsuarioTest, TheDesignerFindsAReportAndDeletesItWithItsEntryOnceConfirmed)
{
    {
        TFormCriacaoFiltrosJasper f;
        MostrarAtiva(&f);
        novoRelatorio(f, QStringLiteral("Para excluir"), QStringLiteral("select parcod, pardes from par"));
        f.tbGravar->click();
    }
    // No condition is needed, as the block above saved the only report. The designer used below is
    // a new one and has to load it from the database.
    const int codigo = valor("select relatoriocod from relatorio").toInt();
    TFormCriacaoFiltrosJasper f;
    MostrarAtiva(&f);
    EXPECT_FALSE(f.tbExecutar->isEnabled());
    // The search list opens inside the click that follows, so its answer, the row with this code,
    // is queued first.
    respostas.ResponderDialogo(escolherNaLista("relatoriocod", codigo));
    f.tbBuscar->click();
    EXPECT_EQ(f.vlParametros->rowCount(), 5);
    EXPECT_TRUE(f.tbExecutar->isEnabled());
    EXPECT_NE(f.TbSPreview->findChild<QLineEdit*>(QStringLiteral("EditCodP_CLI")), nullptr);
    // Answering no must leave the report and the form as they are, so that the same button can ask
    // again just below.
    respostas.Responder(mrNo);
    f.tbExcluir->click();
    EXPECT_EQ(valor("select count(*) from relatorio"), "1");
    respostas.Responder(mrYes);
    f.tbExcluir->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("\"Para excluir\"")));
    // Both tables must end empty and the grid must lose its five rows: the form may not go on
    // showing a report that no longer exists.
    EXPECT_EQ(valor("select count(*) from relatorio"), "0");
    EXPECT_EQ(valor("select count(*) from menurel"), "0");
    EXPECT_EQ(f.vlParametros->rowCount(), 0);
}

// ---- the lookup's SELECT --------------------------------------------------------------------------------------------

TEST_F(RelatorioUsuarioTest, ALookupSelectThatCouldWriteIsRefusedAtSaveAndNothingChanges)
{
    // A report and its entry that stand before each attempt. The destructive texts aim at this
    // table, so one that ran would be seen in its row.
    sql("insert into relatorio (relatoriocod, relatoriodes, relatorioarqjasper) values (3, 'Existente', 'tv_e');"
        "insert into menurel (menucod, menudes, menuform, menurelatoriocod) values (3, 'Existente', 'rel3', 3)");
    const struct {
        // A null reason checks only the opening of the message. The first text has a single column
        // and is refused for that; the second has the two required, so the count of columns cannot
        // be what stops its delete. The fifth hides a delete in a WITH whose outer statement is a
        // SELECT.
        const char* sql;
        const char* motivo; // the refusal's end
    } casos[] = {
        {"select 1; delete from relatorio", "o SELECT deve trazer o código na primeira coluna e a descrição na segunda."},
        {"select relatoriocod, 'x' from relatorio; delete from relatorio", nullptr},
        {"update relatorio set relatoriodes = 'x'", "somente um SELECT é aceito."},
        {"delete from relatorio", "somente um SELECT é aceito."},
        {"with d as (delete from relatorio returning relatoriocod) select relatoriocod, 'x' from d",
         "somente um SELECT é aceito."},
        {"select parcod, pardes from tabela_que_nao_existe", nullptr},
        {"", "informe o SELECT da busca (código, descrição)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        TFormCriacaoFiltrosJasper f;
        MostrarAtiva(&f);
        f.tbNovo->click();
        Redigitar(Achar(&f, "DBEdit1"), QStringLiteral("Com busca"));
        Redigitar(Achar(&f, "DBEdit2"), QStringLiteral("tv_busca"));
        novoFiltro(f, QStringLiteral("P_CLI"), 2);
        atributo(f, QStringLiteral("SQL"), QString::fromUtf8(c.sql));
        // Cleared before each save, so that the last message read below belongs to this case and
        // not to the one before.
        respostas.Limpar();
        respostas.AceitarAvisos();
        f.tbGravar->click();
        ASSERT_FALSE(respostas.Mensagens().isEmpty());
        const QString m = respostas.Ultima().mensagem;
        EXPECT_TRUE(m.startsWith(QStringLiteral("A SQL do filtro \"P_CLI\" não pode ser gravada: "))) << m.toStdString();
        if (c.motivo)
            EXPECT_TRUE(m.endsWith(QString::fromUtf8(c.motivo))) << m.toStdString();
        EXPECT_TRUE(f.Editando());
        // Two things at once: the existing report kept its name, and the new one was not written
        // beside it.
        EXPECT_EQ(linhas("select relatoriocod, relatoriodes from relatorio"), "3,Existente");
        EXPECT_EQ(valor("select count(*) from menurel"), "1");
        // The refused report is still being edited, so its edit is given up before the form is
        // destroyed and the next case begins.
        f.DM().Cancelar();
    }
    // An empty result means accepted, which shows that the check does not simply refuse
    // everything, an ORDER BY included.
    EXPECT_EQ(ValidarSQLBusca(QStringLiteral("P_CLI"), QStringLiteral("select parcod, pardes from par order by pardes")),
              QString());
}

TEST_F(RelatorioUsuarioTest, TheLookupOfAUserReportRunsOnTheReportingRole)
{
    // Stored by an older designer, unchecked: what it runs is still limited to the reporting role's reads.
    TDadosRelatorioJasper d;
    d.Jasper = QStringLiteral("tv_quem");
    auto* item = d.AdicionarCampoBusca();
    item->AtribuirPropriedade(QStringLiteral("Nome"), QStringLiteral("P_PAR"));
    item->AtribuirPropriedade(QStringLiteral("Largura"), QStringLiteral("60"));
    item->AtribuirPropriedade(QStringLiteral("Largura2"), QStringLiteral("200"));
    // The second column is the description, so asking for current_user makes the screen itself
    // show which database role ran the query.
    item->AtribuirPropriedade(QStringLiteral("SQL"), QStringLiteral("select parcod, current_user from par"));
    // The lookup needs a row with the code typed below. If 77 is already there it serves as well,
    // since its name is not read.
    sql("insert into par (parcod, pardes) values (77, 'X') on conflict do nothing");
    TFormFiltroJasperArquivo f;
    // The definition goes straight into the filter screen as text, past the designer's save and
    // the check made there.
    f.MontarFiltros(d.Salvar());
    MostrarAtiva(&f);
    auto* codigo = Achar<QLineEdit>(&f, "EditCodP_PAR");
    FocarEDigitar(codigo, QStringLiteral("77"));
    // Leaving the code field is what makes the lookup search, and the events are then processed so
    // that the description is filled before it is read.
    Achar<QLineEdit>(&f, "EditDesP_PAR")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Achar<QLineEdit>(&f, "EditDesP_PAR")->text(), "consulta");
    Achar<QAbstractButton>(&f, "tbGerar")->click();
    // Only the code reaches the report; the description beside it is for the user alone.
    EXPECT_EQ(enviados(), QStringList({"P_USU=30", "P_PAR=77"}));
}

// ---- pictures ---------------------------------------------------------------------------------------------------------

// docs/relatorio-usuario-designer.png: a report with its five filters, the radio's attributes and the preview.
TEST_F(RelatorioUsuarioTest, ScreenshotOfTheDesigner)
{
    TFormCriacaoFiltrosJasper f;
    MostrarAtiva(&f);
    novoRelatorio(f, QStringLiteral("Vendas por Empresa"), QStringLiteral("select parcod, pardes from par"));
    // P_TIPO is the third filter added, so it is row 2 of the grid, the cell [2,1] named below.
    // Without this selection the attributes on view would be those of P_CLI, added last.
    selecionar(f, QStringLiteral("P_TIPO"));
    FotografarTela(&f, {.Abas = "PageControl1",
                        .Aba = 0,
                        .Textos = {{"PanelTitulo", "FILTROS DE RELATÓRIOS [v16.02.03.01]"},
                                   {"DBEdit1", "Vendas por Empresa"},
                                   {"gbAtributos", "Atributos - P_TIPO"},
                                   {"vlParametros[2,1]", "Radio"},
                                   {"LabelP_EMP", "Empresa"}}});
}

// docs/relatorio-usuario-filtros.png: the filter screen the menu opens for that report.
TEST_F(RelatorioUsuarioTest, ScreenshotOfAGeneratedFilterScreen)
{
    {
        TFormCriacaoFiltrosJasper f;
        MostrarAtiva(&f);
        novoRelatorio(f, QStringLiteral("Vendas por Empresa"), QStringLiteral("select parcod, pardes from par"));
        // The designer is destroyed right after this save, leaving the screen the menu opens as
        // the one to be photographed.
        f.tbGravar->click();
    }
    // The report just saved has the only entry in the menu table, so the query needs no condition.
    ASSERT_TRUE(AbrirMenuForm(valor("select menuform from menurel")));
    TFormFiltroJasperArquivo* tela = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<TFormFiltroJasperArquivo*>(w); t && t->isVisible())
            tela = t;
    ASSERT_NE(tela, nullptr);
    MostrarAtiva(tela);
    // Filled so that the picture shows a field in use; the same 1 is among the texts given below.
    Achar<QLineEdit>(tela, "EditP_EMP")->setText(QStringLiteral("1"));
    FotografarTela(tela, {.Textos = {{"PanelTitulo", "Vendas por Empresa"},
                                     {"LabelP_EMP", "Empresa"},
                                     {"EditP_EMP", "1"},
                                     {"LabelP_DTINI", "Data inicial"},
                                     {"tbGerar", "&Gerar"}}});
}

} // namespace
} // namespace tavoren::test
