/*
 * Checks the helpers that screens use on datasets and widgets: renumbering and emptying item rows,
 * collapsing blanks, tracking open partner registers, showing a dataset's state in the status bar,
 * ticking the rights tree and following the Ctrl key. Each test builds its dataset or widgets in
 * memory, calls free functions and compares the outcome with literal values. The list of
 * registers, the rights list and the Ctrl flag live outside the test objects, so the tests that
 * set them also clear them before they end.
 */
#include "framework/crud/PapelParceiro.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/UnBase.h"

#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

using namespace tavoren;

namespace {

// An in-memory item list with two counters fed by its delete handler. The source is built from the
// address of ds, so ds has to be declared first; the handler captures this, so an instance must
// stay where it was built.
struct Itens {
    TDataSet ds{TFieldDef("pviseq").DataType(TFieldType::ftInteger),
                TFieldDef("pvicod").DataType(TFieldType::ftInteger),
                TFieldDef("prodes").DataType(TFieldType::ftString).Size(20).ReadOnly()};
    TDataSource fonte{&ds};
    int exclusoes = 0;
    int exclusoesDuranteRenumeracao = 0;

    // (sequence, key, description) in record order
    explicit Itens(const std::vector<std::tuple<int, int, const char*>>& linhas)
    {
        ds.Open();
        // prodes is declared read-only, so the lock is lifted for the load and set again
        // afterwards; a test can then see whether the rebuild puts it back.
        ds["prodes"].SetReadOnly(false);
        for (const auto& [seq, chave, des] : linhas) {
            ds.Append();
            ds["pviseq"].SetAsInteger(seq);
            ds["pvicod"].SetAsInteger(chave);
            ds["prodes"].SetAsString(QLatin1String(des));
            ds.Post();
        }
        ds["prodes"].SetReadOnly(true);
        // A deletion guard of the screens: it must let the rebuild through.
        ds.BeforeDelete = [this](TDataSet&) {
            // The second counter grows only while the renumbering flag is up, so equal totals
            // prove that every deletion came from the rebuild.
            ++exclusoes;
            if (RenumerandoItens())
                ++exclusoesDuranteRenumeracao;
        };
    }
    QString linhas()
    {
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next())
            out << QStringLiteral("%1:%2:%3").arg(ds["pviseq"].AsInteger()).arg(ds["pvicod"].AsInteger()).arg(
                ds["prodes"].AsString());
        return out.join(u' ');
    }
};

TEST(RenumerarItensTest, RebuildsOnlyWhatIsOutOfOrder)
{
    struct Caso {
        const char* nome;
        std::vector<std::tuple<int, int, const char*>> linhas;
        const char* esperado;
        int exclusoes;
    };
    // Keys 12, 10, 12, 11 sort to 10 B-less order by key first: 10 A, 11 B, 12 C, 12 D, with C
    // ahead of D because it came first. Keys 10 and 12 are sorted already, but sequence 1, 3 has a
    // gap, which is enough to rebuild both rows. A rebuild deletes each row once, hence 2 and 4
    // deletions.
    const Caso casos[] = {
        {"in order", {{1, 10, "A"}, {2, 11, "B"}, {3, 12, "C"}}, "1:10:A 2:11:B 3:12:C", 0},
        {"line 2 deleted", {{1, 10, "A"}, {3, 12, "C"}}, "1:10:A 2:12:C", 2},
        {"keys out of order, equal keys keep their order",
         {{1, 12, "C"}, {2, 10, "A"}, {3, 12, "D"}, {4, 11, "B"}},
         "1:10:A 2:11:B 3:12:C 4:12:D",
         4},
    };
    for (const Caso& c : casos) {
        Itens itens(c.linhas);
        RenumerarItensDataSet(&itens.fonte, QStringLiteral("pviseq"), QStringLiteral("pvicod"));
        EXPECT_EQ(itens.linhas(), QLatin1String(c.esperado)) << c.nome;
        EXPECT_EQ(itens.exclusoes, c.exclusoes) << c.nome;
        EXPECT_EQ(itens.exclusoesDuranteRenumeracao, c.exclusoes) << c.nome;
        // Whatever the rebuild changes for its own use must be undone on return: the flag, the
        // disabled controls and the writable description.
        EXPECT_FALSE(RenumerandoItens());
        EXPECT_FALSE(itens.ds.ControlsDisabled());
        EXPECT_TRUE(itens.ds["prodes"].ReadOnly());
    }
}

TEST(RenumerarItensTest, EmptyingAndClosedDatasets)
{
    Itens vazio({});
    ExcluirTodosRegistros(&vazio.fonte);
    EXPECT_EQ(vazio.exclusoes, 0);

    Itens itens({{1, 10, "A"}, {2, 11, "B"}});
    itens.ds.DisableControls();
    ExcluirTodosRegistros(&itens.fonte);
    EXPECT_TRUE(itens.ds.IsEmpty());
    EXPECT_TRUE(itens.ds.ControlsDisabled()) << "controls disabled by the caller stay so";
    itens.ds.EnableControls();

    itens.ds.Close();
    // A closed dataset stays closed: the call neither opens it nor throws.
    RenumerarItensDataSet(&itens.fonte, QStringLiteral("pviseq"), QStringLiteral("pvicod"));
    EXPECT_FALSE(itens.ds.Active());
}

TEST(AjustarEspacosTest, CollapsesBlanksExceptInThePasswordAndTaggedFields)
{
    // One field per rule: plain text is cleaned, ususenha is exempt by its name, parobs by its Tag
    // of 1, and the integer holds no text to clean.
    TDataSet ds{TFieldDef("pardes").DataType(TFieldType::ftString).Size(60),
                TFieldDef("ususenha").DataType(TFieldType::ftString).Size(60),
                TFieldDef("parobs").DataType(TFieldType::ftString).Size(60).Tag(1),
                TFieldDef("parcod").DataType(TFieldType::ftInteger)};
    ds.Open();
    ds.Append();
    const QString sujo = QStringLiteral("  JOSE   DA  SILVA ");
    for (const char* campo : {"pardes", "ususenha", "parobs"})
        ds[campo].SetAsString(sujo);
    ds["parcod"].SetAsInteger(5);
    for (int i = 0; i < ds.FieldCount(); ++i)
        AjustarEspacosCampo(ds.Fields(i));
    EXPECT_EQ(ds["pardes"].AsString(), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(ds["ususenha"].AsString(), sujo);
    EXPECT_EQ(ds["parobs"].AsString(), sujo);
    EXPECT_EQ(ds["parcod"].AsInteger(), 5);
}

TEST(PapeisAbertosTest, TheRegisterOpenedLastWinsAndClosedOnesAreForgotten)
{
    TDataSet cli, sup;
    // The register hands back these very addresses, so both roles have to outlive the
    // registrations made below.
    TPapelParceiro papelCli{QStringLiteral("cli"), QStringLiteral("cliparcod"), u'A', &cli};
    TPapelParceiro papelSup{QStringLiteral("supervisor"), QStringLiteral("sup_parcod"), u'A', &sup};
    // Null means that no register is open; the check also relies on earlier tests in the process
    // leaving none behind.
    EXPECT_EQ(PapelParceiroAberto(), nullptr);
    EXPECT_EQ(TelaParceiroAberta(), nullptr);

    auto cliente = std::make_unique<QWidget>();
    auto supervisor = std::make_unique<QWidget>();
    RegistrarPapelParceiro(cliente.get(), &papelCli);
    RegistrarPapelParceiro(supervisor.get(), &papelSup);
    EXPECT_EQ(PapelParceiroAberto(), &papelSup);
    EXPECT_EQ(TelaParceiroAberta(), supervisor.get());
    EXPECT_EQ(PapeisParceiroAbertos(), (QList<TPapelParceiro*>{&papelCli, &papelSup}));

    // A dialog over a register belongs to it.
    auto* dialogo = new QWidget(cliente.get(), Qt::Dialog);
    // The dialog was never registered itself; its role is found through its parent, the client
    // screen.
    EXPECT_EQ(PapelParceiroDaTela(dialogo), &papelCli);
    EXPECT_EQ(PapelParceiroDaTela(nullptr), nullptr);

    RegistrarPapelParceiro(cliente.get(), &papelCli); // registered again: now the last one
    EXPECT_EQ(PapelParceiroAberto(), &papelCli);
    cliente.reset();
    EXPECT_EQ(PapelParceiroAberto(), &papelSup) << "a destroyed screen is forgotten";
    // A null role takes a screen that still exists out of the list.
    RegistrarPapelParceiro(supervisor.get(), nullptr);
    EXPECT_EQ(PapelParceiroAberto(), nullptr);
}

TEST(StatusTelaTest, StateTextAndCodePanel)
{
    TDataSet ds{TFieldDef("cod").DataType(TFieldType::ftInteger).DisplayFormat("0000")};
    TDataSource fonte(&ds);
    auto tela = std::make_unique<TFormBase>();
    auto* painel = new QLabel(tela->AreaCliente());
    painel->setObjectName(QStringLiteral("PanelCodigo"));
    ds.Open();
    ds.Append();
    ds["cod"].SetAsInteger(42);
    ds.Post();

    tela->StatusBar1->DefinirTextoPainel(0, QStringLiteral("Busca por NOME:"));
    AtualizarStatusTela(&fonte, tela.get());
    EXPECT_EQ(tela->StatusBar1->TextoPainel(1), QStringLiteral("Consultando"));
    // While browsing, the search hint in panel 0 survives the update; once the dataset is being
    // edited the same call clears it.
    EXPECT_EQ(tela->StatusBar1->TextoPainel(0), QStringLiteral("Busca por NOME:"));
    ds.Edit();
    AtualizarStatusTela(&fonte, tela.get());
    EXPECT_EQ(tela->StatusBar1->TextoPainel(1), QStringLiteral("Alterando"));
    EXPECT_EQ(tela->StatusBar1->TextoPainel(0), QString());
    ds.Append();
    AtualizarStatusTela(&fonte, tela.get());
    EXPECT_EQ(tela->StatusBar1->TextoPainel(1), QStringLiteral("Incluindo"));
    ds.Cancel();

    MostrarCodigoRegistro(tela.get(), ds);
    EXPECT_EQ(painel->text(), QStringLiteral(" Código => 0042"));
}

// The rights tree: a group with two screens and a group with one, under one top node.
struct Arvore {
    // Declared before the nodes because raiz is built from its address and the other nodes from
    // their parents. The tree owns all of them and deletes them.
    QTreeWidget arvore;
    QTreeWidgetItem* raiz = new QTreeWidgetItem(&arvore, {QStringLiteral("Cadastros")});
    QTreeWidgetItem* grupo1 = new QTreeWidgetItem(raiz, {QStringLiteral("Parceiros")});
    QTreeWidgetItem* cli = new QTreeWidgetItem(grupo1, {QStringLiteral("Clientes")});
    QTreeWidgetItem* forn = new QTreeWidgetItem(grupo1, {QStringLiteral("Fornecedores")});
    QTreeWidgetItem* grupo2 = new QTreeWidgetItem(raiz, {QStringLiteral("Produtos")});
    QTreeWidgetItem* pro = new QTreeWidgetItem(grupo2, {QStringLiteral("Produtos")});
    // One digit per node in top-down order: raiz, grupo1, cli, forn, grupo2, pro. "110111"
    // therefore means that cli alone is unmarked.
    QString marcas() const
    {
        QString s;
        for (auto* n : {raiz, grupo1, cli, forn, grupo2, pro})
            s += NoMarcado(n) ? u'1' : u'0';
        return s;
    }
};

TEST(ArvoreDireitosTest, MarkingAndUnmarkingKeepParentsConsistent)
{
    Arvore a;
    MarcarNoEFilhos(a.grupo1);
    // Going down and going up are separate steps: the call before marks grupo1, cli and forn, this
    // one adds raiz.
    MarcarNosPais(a.grupo1);
    EXPECT_EQ(a.marcas(), QStringLiteral("111100"));
    MarcarNoEFilhos(a.pro);
    MarcarNosPais(a.pro);
    EXPECT_EQ(a.marcas(), QStringLiteral("111111"));

    // A marked sibling keeps the parent marked.
    DesmarcarNoEFilhos(a.cli);
    // True as long as an ancestor keeps its mark, false once the climb has cleared them all.
    EXPECT_TRUE(DesmarcarNosPais(a.cli));
    EXPECT_EQ(a.marcas(), QStringLiteral("110111"));

    // The last marked child unmarks its parent; the other group keeps the top node.
    DesmarcarNoEFilhos(a.forn);
    EXPECT_TRUE(DesmarcarNosPais(a.forn));
    EXPECT_EQ(a.marcas(), QStringLiteral("100011"));

    // And the last of all unmarks every ancestor.
    DesmarcarNoEFilhos(a.pro);
    EXPECT_FALSE(DesmarcarNosPais(a.pro));
    EXPECT_EQ(a.marcas(), QStringLiteral("000000"));
}

TEST(ArvoreDireitosTest, TicksGoToTheEntriesOfTheNodeAndEverythingBelow)
{
    Arvore a;
    EXPECT_EQ(IndiceAbsolutoNo(a.raiz), 0);
    // A depth-first count from zero over the whole tree: raiz 0, grupo1 1, cli 2, forn 3, grupo2
    // 4, pro 5.
    EXPECT_EQ(IndiceAbsolutoNo(a.forn), 3);
    EXPECT_EQ(IndiceAbsolutoNo(a.pro), 5);
    QListWidget chk;
    for (const char* t : {"Alterar", "Incluir", "Excluir"}) {
        auto* item = new QListWidgetItem(QLatin1String(t), &chk);
        item->setCheckState(Qt::Unchecked);
    }
    chk.item(0)->setCheckState(Qt::Checked);
    chk.item(2)->setCheckState(Qt::Checked);
    // The number in each entry is the absolute index of its node, so these three belong to cli,
    // forn and pro.
    std::vector<TEntradaPrivilegio> lista{{QStringLiteral("formcli"), 2, {}},
                                          {QStringLiteral("formforn"), 3, {}},
                                          {QStringLiteral("formpro"), 5, {}}};
    DefinirListaPrivilegios(&chk, &lista);
    MarcarNoEFilhos(a.grupo1);
    auto letras = [&](size_t i) { return lista[i].priva + lista[i].privi + lista[i].prive; };
    EXPECT_EQ(letras(0), QStringLiteral("SNS"));
    EXPECT_EQ(letras(1), QStringLiteral("SNS"));
    EXPECT_EQ(letras(2), QStringLiteral("NNN"));

    chk.item(1)->setCheckState(Qt::Checked);
    GravarMarcasNoEFilhos(a.raiz);
    for (size_t i = 0; i < lista.size(); ++i)
        EXPECT_EQ(letras(i), QStringLiteral("SSS")) << i;
    // lista and chk are locals, so the stored pointers are dropped before both go out of scope.
    DefinirListaPrivilegios(nullptr, nullptr);
}

TEST(TeclaCtrlTest, OnlyTheCtrlKeySetsAndClearsTheFlag)
{
    PressionarTeclaCtrl(Qt::Key_Shift);
    EXPECT_FALSE(TeclaCtrlPressionada());
    PressionarTeclaCtrl(Qt::Key_Control);
    SoltarTeclaCtrl(Qt::Key_Shift);
    EXPECT_TRUE(TeclaCtrlPressionada());
    SoltarTeclaCtrl(Qt::Key_Control);
    EXPECT_FALSE(TeclaCtrlPressionada());
}

} // namespace
