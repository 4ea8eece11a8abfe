// The transport data of orders and invoices driven by their components: every screen from the menu panel; the order
// volumes (one row per order, the weights proposed as the sum over its items and stored), the order carriers (the
// filters as a table, every company's orders, one transaction), the freight zones, the invoice volumes (the first
// save, an authorised NF-e refused even after "Alterar", matrix labels byte-exact on a pseudo-terminal, the thermal
// route), the lot control (a failed save told and undone, the sheet's project by the item count) and the transport
// control (the filters as a table, the driver of the marked invoices only, a failure leaving every invoice as it was).
#include "tests/registers/RegistrosTest.h"

#include "devices/labelprinting/TelasEtiquetas.h"
#include "devices/labelprinting/UnDMEtiqueta.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/routines/UnFormImpressoras.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "logistics/TelasLogistica.h"
#include "logistics/transport/UnFormCtrlTranspNF.h"
#include "logistics/transport/UnFormManVol.h"
#include "logistics/transport/UnFormManVolumePedido.h"
#include "logistics/transport/UnFormTranspPedido.h"
#include "logistics/transport/UnFormZona.h"
#include "logistics/transport/UnFrmCtrlLote.h"
#include "logistics/transport/UnServicoTransporte.h"
#include "printing/manager/UnImpressaoMatricial.h"
#include "reports/UnDMImpressao.h"
#include "tests/devices/labels/ImpressoraEtiquetaSimulada.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/GoldenTeste.h"
#include "tests/support/MenuTeste.h"
#include "tests/support/RespostasImpressao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tavoren::test {
namespace {

// SetUp loads the registers that both order and invoice rows refer to. Tests then call pedidos()
// or notas() for the rows they need, so a test about zones or menus runs without either.
class TransporteTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        // Rows that may already exist are inserted with "on conflict do nothing" or a "not exists"
        // test, so an earlier row wins and its text may differ from the one written here.
        RegistrosTest::SetUp();
        // Company 1 and 2; client 50 (delivery address in Porto Alegre), drivers 60 and 61, carriers 70 and 71 (71
        // inactive); products 100 and 101 with packaging weights 2.5/2 and 10/9.
        sql("insert into emp (empparcod) select 2 where not exists (select 1 from emp where empparcod = 2);"
            "insert into tforn (tforcod, tfordes) values ('TR', 'TRANSPORTADORA') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
            "insert into uf (ufsigla, ufdes) values ('RS', 'RIO GRANDE DO SUL') on conflict do nothing;"
            "insert into mun (muncod, mundes, munufsigla) values (4314902, 'PORTO ALEGRE', 'RS') on conflict do nothing;"
            "insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values (50, 'MERCADO BOA VISTA LTDA', "
            "  'BOA VISTA', '', 'A'), (60, 'JOSE MOTORISTA', 'JOSE', '', 'A'), (61, 'PEDRO MOTORISTA', 'PEDRO', '', "
            "  'A'), (70, 'TRANSPORTES SUL', 'SUL', '', 'A'), (71, 'TRANSPORTES NORTE', 'NORTE', '', 'I');"
            "insert into cli (cliparcod, cliruaent, clibaient, climuncodent) values (50, 'RUA DOS ANDRADAS 1000', "
            "  'CENTRO HISTORICO', 4314902);"
            "insert into mot (motparcod, motcnhvalidade) values (60, now() + interval '1 year'), (61, now() + "
            "  interval '1 year');"
            "insert into forn (forparcod, fortforcod) values (70, 'TR'), (71, 'TR');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
            "insert into unidade (uncod, undes) values ('FD', 'FARDO') on conflict do nothing;"
            "insert into pro (procod, prodes, proref, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 'A1', 1, 1, "
            "  '10063021'),"
            "  (101, 'FEIJAO', 'F1', 1, 1, '07133319');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvepesobruto, uvepesoliq) values "
            "  (1000, 100, 'P', 'FARDO', 'FD', 1, 2.5, 2), (1010, 101, 'P', 'FARDO', 'FD', 1, 10, 9);"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat, opnfsit) values (910, 'VENDA', 'G', "
            "  'VE', 'S', 'A'), (920, 'BONIFICACAO', 'G', 'BO', 'S', 'A') on conflict do nothing;");
    }
    // Orders 20 (two items, weights not stored), 21 (stored weight 7), 22 invoiced, 23 deleted, 30 of company 2.
    void pedidos()
    {
        // Zero weights on 20 and 30 call for a proposal from the items, while 21 carries weights
        // that its single item would not give. The statuses AA, MT, FT, EX and AP and the three
        // registration days are what the filter cases tell apart.
        sql("insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvvltotal, pvcadhorario, pvpesobruto, "
            "  pvpesoliq, pvdtentrega, pvtranspparcod) values (20, 1, 'AA', 910, 50, 100, '2026-12-10 09:00', 0, 0, "
            "  null, null), (21, 1, 'MT', 910, 50, 50, '2026-12-11 09:00', 7, 6, '2026-12-20', 70), (22, 1, 'FT', 910, "
            "  50, 10, '2026-12-11 10:00', 0, 0, null, null), (23, 1, 'EX', 910, 50, 10, '2026-12-11 11:00', 0, 0, "
            "  null, null), (30, 2, 'AP', 910, 50, 10, '2026-12-12 09:00', 0, 0, null, null);"
            "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviqtde, pviqtdeate, pvivlven, "
            "  pvivltotal) values (20, 1, 100, 1, 1000, 4, 4, 10, 40), (20, 1, 101, 2, 1010, 2, 2, 30, 60), "
            "  (21, 1, 100, 1, 1000, 1, 1, 50, 50), (22, 1, 100, 1, 1000, 1, 1, 10, 10), (30, 2, 100, 1, 1000, 3, 3, "
            "  10, 30)");
    }
    // Invoices: 901 of company 1 (number 101, nfvol empty, nfnumvol 3), 902 an NF-e with a protocol, 903 of company 2.
    void notas()
    {
        // Totals of 100, 250 and 50 separate the value filters. Invoice 904 uses the bonus
        // operation 920 and 905 has status EX; both are there to be left out of the transport
        // list. Only 901 has items.
        sql("insert into nf (nfcod, nfempparcod, nfnum, nfserie, nfparcod, nfopnfcod, nfsta, nfvc, nfvol, nfnumvol, "
            "  nfmodelo, nftipoemissao, nfdemi, nfdlan, nfdsai, nfpvcod, nfpvcarcod, nfmotcod, nfpesob, nfpesol) "
            "values (901, 1, 101, '1', 50, 910, 'N', 100, null, 3, '55', 'P', '2026-12-10', '2026-12-10', "
            "  '2026-12-11', 20, 500, 60, 12, 10), (902, 1, 102, '1', 50, 910, 'N', 250, 2, 2, '55', 'P', "
            "  '2026-12-11', '2026-12-11', '2026-12-11', 21, 0, 60, 5, 4), (903, 2, 103, '1', 50, 910, 'N', 50, 1, 1, "
            "  '55', 'P', '2026-12-12', '2026-12-12', '2026-12-12', 30, 0, null, 1, 1), (904, 1, 104, '1', 50, 920, 'N', "
            "  75, 1, 1, '55', 'P', '2026-12-12', '2026-12-12', '2026-12-12', 0, 0, null, 1, 1), (905, 1, 105, '1', 50, "
            "  910, 'EX', 75, 1, 1, '55', 'P', '2026-12-12', '2026-12-12', '2026-12-12', 0, 0, null, 1, 1);"
            "insert into nfe (nfenfcod, nfe_infprot_nprot) values (901, ''), (902, '143260000012345');"
            "insert into nfi (nfinfcod, nfinfempparcod, nfinfnum, nfinfserie, nfinfparcod, nfipprocod, "
            "  nfipuvessegcod, nfiqtde, nfipuveun) values (901, 1, 101, '1', 50, 100, 1, 4, 'FD'), (901, 1, 101, '1', "
            "  50, 101, 2, 2, 'FD')");
    }
    // Joins the display text of one column with commas, in list order, without moving the cursor.
    // A closed dataset gives an empty text, the same as one without rows.
    static QString coluna(TDataSet& d, const char* campo)
    {
        QStringList r;
        for (int i = 0; d.Active() && i < d.RecordCount(); ++i)
            r << d.RecordDisplayText(i, d[campo].Index());
        return r.join(u',');
    }
};

TEST_F(TransporteTest, EveryScreenIsReachedFromTheMenuPanel)
{
    // The screens are installed before the menu is built, since the menu can open only what has
    // been registered.
    InstalarTelasLogistica();
    TMenuTeste menu;
    EXPECT_TRUE(menu.Rotina<TFormManVolumePedido>("Volumes do Pedido", "138", "TFormManVolumePedido"));
    EXPECT_TRUE(menu.Rotina<TFormTranspPedido>("Transporte de Pedidos", "135", "TFormTranspPedido"));
    EXPECT_TRUE(menu.Rotina<TFormZona>("Zona de Frete", "166", "TFormZona"));
    EXPECT_TRUE(menu.Rotina<TFormManVol>("Controle de Volumes", "173", "TFormManVol"));
    EXPECT_TRUE(menu.Rotina<TFrmCtrlLote>("Controle de Lote", "92", "TFrmCtrlLote"));
    // The pointer is kept to look at the title as well. Only its beginning is compared, so the
    // form is free to add text after the routine's name.
    auto* c = menu.Rotina<TFormCtrlTranspNF>("Controle do Transporte de Notas Fiscais", "174", "TFormCtrlTranspNF");
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->windowTitle().startsWith(QStringLiteral("Controle do Transporte de Notas Fiscais")));
}

TEST_F(TransporteTest, AnOrdersVolumesAreOneRowProposingTheSumOfItsItemsAndSavingStoresIt)
{
    pedidos();
    auto* f = abrir<TFormManVolumePedido>("formmanvolumepedido");
    f->Abrir(20);
    // Order 20 has two items, so a plain join would give two rows here.
    ASSERT_EQ(f->QPV.RecordCount(), 1) << "one row per order, not per item";
    // 4 x 2.5 + 2 x 10 gross, 4 x 2 + 2 x 9 net.
    EXPECT_DOUBLE_EQ(f->QPV[u"f_pvpesobruto"].AsFloat(), 30);
    EXPECT_DOUBLE_EQ(f->QPV[u"f_pvpesoliq"].AsFloat(), 26);
    // The items come from a query of their own, which is how the order can stay on one row and
    // still show both.
    EXPECT_EQ(f->QPVI.RecordCount(), 2);
    EXPECT_EQ(f->EditCliente->text(), QStringLiteral("MERCADO BOA VISTA LTDA"));
    // The form has to be in alteration mode before typing, and the confirmation is queued before
    // the save that asks for it.
    clicar(f, "tbAlterar");
    digitar(f, "DBEditVolumes", QStringLiteral("6"));
    respostas.Responder(mrYes);
    clicar(f, "tbGravar");
    // Only the volumes were typed. The weights were 0 in the table and become 30 and 26, so the
    // save writes the proposed values along with the typed one.
    EXPECT_EQ(linhas("select pvvol, pvpesobruto::float, pvpesoliq::float from pv where pvcod = 20"),
              QStringLiteral("6,30,26"));
    // A stored weight is kept as it is.
    f->Abrir(21);
    // Its one item would give 1 x 2.5 = 2.5, so a 7 can only be the stored weight.
    EXPECT_DOUBLE_EQ(f->QPV[u"f_pvpesobruto"].AsFloat(), 7);

    // The search offers the company's open orders only.
    TQuery busca(SQLBuscaVolumesPedido(1));
    // The bound "%" matches any text, leaving the statement's own conditions to do the filtering:
    // 22 is invoiced, 23 has status EX and 30 belongs to company 2.
    busca.Open(QVariantList{QStringLiteral("%")});
    EXPECT_EQ(coluna(busca, "pvcod"), QStringLiteral("20,21"));
}

TEST_F(TransporteTest, OrderCarriersListEveryCompanyByBoundFiltersAndSaveEachUnderItsCompany)
{
    pedidos();
    auto* f = abrir<TFormTranspPedido>("formtransppedido");
    // "Marcar/Desmarcar" leaves "FT" as it was.
    EXPECT_EQ(f->MontarFiltroStatus(), (QStringList{"AP", "AA", "MP", "MT"}));
    // Index 4 is the FT entry of the status list, apart from the four that are ticked when the
    // form opens.
    f->ListaStatus->item(4)->setCheckState(Qt::Checked);
    f->CheckMarcar->setChecked(false);
    // The handler is called directly after the box is set. It clears the four open statuses, and
    // the FT ticked by hand is what remains.
    f->CheckMarcarClick();
    EXPECT_EQ(f->MontarFiltroStatus(), QStringList{"FT"});

    // Each row states the whole filter, so cases do not depend on one another. "Nothing ticked"
    // must list nothing rather than drop the status condition. In the period case 22 and 23 are
    // also of 11/12, but their statuses FT and EX keep them out.
    const struct {
        const char* caso;
        bool marcar; // every status but FT
        bool ft;
        // Index of the delivery filter: 0 does not filter, 1 asks for an informed date (only 21
        // has one), 2 for a missing one.
        int entrega;
        const char* transp;
        bool qualquerData;
        const char* lista;
    } casos[] = {
        {"every company's open orders", true, false, 0, "", true, "20,21,30"},
        {"FT ticked too", true, true, 0, "", true, "20,21,22,30"},
        {"nothing ticked", false, false, 0, "", true, ""},
        {"delivery date informed", true, false, 1, "", true, "21"},
        {"delivery date not informed", true, false, 2, "", true, "20,30"},
        {"a carrier", true, false, 0, "70", true, "21"},
        {"the period of 11/12", true, false, 0, "", false, "21"},
    };
    // Set once for the whole table, because only the last case has CheckQualquerData off and so
    // makes use of the period.
    f->DTPInicio->setDate(QDate(2026, 12, 11));
    f->DTPFim->setDate(QDate(2026, 12, 11));
    for (const auto& c : casos) {
        f->CheckMarcar->setChecked(c.marcar);
        f->CheckMarcarClick();
        // FT is set on its own after the handler has run, as the mark-all box does not touch it.
        f->ListaStatus->item(4)->setCheckState(c.ft ? Qt::Checked : Qt::Unchecked);
        f->ComboEntrega->setCurrentIndex(c.entrega);
        f->EditTransp->setText(QString::fromLatin1(c.transp));
        f->CheckQualquerData->setChecked(c.qualquerData);
        clicar(f, "tbSelecionar");
        EXPECT_EQ(coluna(f->QPedidos, "pvcod"), QString::fromLatin1(c.lista)) << c.caso;
    }
    // The period on the delivery date.
    f->ComboTipoData->setCurrentIndex(1);
    // The last table row left CheckQualquerData off, so the period applies here as well, now
    // compared with the delivery date. Only 21 has 20/12.
    f->DTPInicio->setDate(QDate(2026, 12, 20));
    f->DTPFim->setDate(QDate(2026, 12, 20));
    clicar(f, "tbSelecionar");
    EXPECT_EQ(coluna(f->QPedidos, "pvcod"), QStringLiteral("21"));
    // Back to the registration date, so the later selections start from the default kind of date.
    f->ComboTipoData->setCurrentIndex(0);
    // None of the selections, the empty ones included, put a message on screen.
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join(u'|').toStdString();

    // Order 20's weight proposed from its items; 21's stored one.
    f->CheckMarcar->setChecked(true);
    // The filters are put back by hand, because the form keeps whatever the table's last row left
    // in it.
    f->CheckMarcarClick();
    f->ListaStatus->item(4)->setCheckState(Qt::Unchecked);
    f->ComboEntrega->setCurrentIndex(0);
    f->EditTransp->clear();
    f->CheckQualquerData->setChecked(true);
    clicar(f, "tbSelecionar");
    QList<double> pesos;
    for (int i = 0; i < f->QPedidos.RecordCount(); ++i)
        pesos << f->QPedidos.RecordValue(i, f->QPedidos[u"pesobruto"].Index()).toDouble();
    // In list order: 20 gives 4 x 2.5 + 2 x 10 = 30, 21 keeps its stored 7, and 30 gives 3 x 2.5 =
    // 7.5.
    EXPECT_EQ(pesos, (QList<double>{30, 7, 7.5}));

    // Alteration mode: only the three columns; a carrier that is not active refuses the whole save.
    EXPECT_TRUE(f->DBGridPedidos->Columns(0)->ReadOnly());
    clicar(f, "tbAlterar");
    // Modo is 0 while altering and 1 again after a successful save; the checks below rely on both
    // values.
    EXPECT_EQ(f->Modo, 0);
    EXPECT_FALSE(f->tbSelecionar->isEnabled());
    // Rows are found by order and company together, as the list mixes companies. Post settles the
    // values in the dataset only; they reach the table when tbGravar is clicked.
    const auto editar = [&](int pedido, int empresa, const QVariant& transp, double frete) {
        ASSERT_TRUE(f->QPedidos.Locate(QStringLiteral("pvcod;pvempparcod"), QVariantList{pedido, empresa}));
        f->QPedidos.Edit();
        f->QPedidos[u"pvtranspparcod"].SetValue(transp);
        f->QPedidos[u"pvvlfreteentrega"].SetAsFloat(frete);
        f->QPedidos[u"pvdtentrega"].SetAsDate(QDate(2026, 12, 24));
        f->QPedidos.Post();
    };
    // One valid row and one with carrier 71, whose parsit is 'I', so the save has something it
    // could have stored before the refusal.
    editar(20, 1, 70, 15.5);
    editar(30, 2, 71, 9);
    respostas.Limpar();
    respostas.Responder(mrYes).AceitarAvisos();
    clicar(f, "tbGravar");
    // Message 0 is the confirmation question and message 1 the outcome, here a refusal that names
    // the carrier.
    EXPECT_TRUE(respostas.TextosMensagens().value(1).contains(QStringLiteral("71"))) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(f->Modo, 0) << "stays in alteration mode";
    // No test row starts with a freight value, so a count of 0 proves that the valid row 20 was
    // not stored either.
    EXPECT_EQ(linhas("select count(*) from pv where pvvlfreteentrega is not null"), QStringLiteral("0"));
    // Only 30 is corrected. The values posted for 20 are still pending in the dataset and go out
    // with this second save.
    editar(30, 2, 70, 9);
    respostas.Limpar();
    respostas.Responder(mrYes).AceitarAvisos();
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.TextosMensagens().value(1), QStringLiteral("Alterações gravadas com sucesso"));
    EXPECT_EQ(f->Modo, 1);
    // Row 30 is stored under company 2 and row 20 under company 1. Order 21 was listed but not
    // edited, and does not appear.
    EXPECT_EQ(linhas("select pvcod, pvempparcod, pvtranspparcod, pvvlfreteentrega::float, pvdtentrega from pv where "
                     "pvvlfreteentrega is not null order by pvcod"),
              QStringLiteral("20,1,70,15.5,2026-12-24;30,2,70,9,2026-12-24"));
}

TEST_F(TransporteTest, FreightZonesTakeTheirSequenceAndAZoneInUseIsNotDeleted)
{
    // After setval at 40 the next value drawn is 41, which fixes the codes expected below.
    sql("select setval('seq_zona', 40)");
    auto* f = abrir<TFormZona>("formzona");
    // Creates a zone through the form and returns the code held by the dataset after the save, so
    // the sequence is checked where the user sees it.
    const auto nova = [&](const QString& descricao) {
        respostas.Limpar();
        respostas.AceitarAvisos();
        clicar(f, "tbNovo");
        digitar(f, "DBEditDescricao", descricao);
        clicar(f, "tbGravar");
        return f->QueryCadastro[u"zonacod"].AsInteger();
    };
    EXPECT_EQ(nova(QStringLiteral("zona sul")), 41);
    EXPECT_EQ(nova(QStringLiteral("zona norte")), 42);
    // The descriptions are typed in lower case and stored in capitals.
    EXPECT_EQ(linhas("select zonacod, zonades from zona order by zonacod"), QStringLiteral("41,ZONA SUL;42,ZONA NORTE"));

    // Zone 41 is a supplier's: refused with its message; 42 goes.
    sql("update forn set fornzonacod = 41 where forparcod = 70");
    // The order of the cases matters: 41 is refused and leaves both zones, then 42 is deleted and
    // leaves 41.
    const struct {
        int zona;
        const char* mensagem;
        const char* restam;
    } casos[] = {
        {41, "Exclusão Rejeitada. Zona está sendo utilizado em pelo menos um fornecedor!", "41,42"},
        {42, "", "41"},
    };
    for (const auto& c : casos) {
        f->QueryCadastro.Close();
        // Opening the register's query with the bound code places the form on that zone without
        // going through a search.
        f->QueryCadastro.Open(QVariantList{c.zona});
        respostas.Limpar();
        respostas.Responder(mrYes).AceitarAvisos();
        clicar(f, "tbExcluir");
        const QStringList m = respostas.TextosMensagens();
        // An empty text marks the case where no refusal is expected; the remaining codes alone
        // decide that one.
        if (*c.mensagem) {
            EXPECT_TRUE(m.contains(QString::fromUtf8(c.mensagem))) << m.join(u'|').toStdString();
        }
        EXPECT_EQ(linhas("select string_agg(zonacod::text, ',' order by zonacod) from zona"), QString::fromLatin1(c.restam));
    }

    // A copy is a new zone with a code of its own.
    f->QueryCadastro.Close();
    // Zone 42 is gone and the query still stood on it, so the form is placed on 41 before copying.
    f->QueryCadastro.Open(QVariantList{41});
    respostas.Limpar();
    respostas.AceitarAvisos();
    clicar(f, "tbCopiar");
    // Accepts a copy that waits for a save as well as one already stored.
    if (f->QueryCadastro.IsEditing())
        clicar(f, "tbGravar");
    // Two zones remain, 41 and its copy. The copy takes 43 and not 42, because deleting a row does
    // not turn a sequence back.
    EXPECT_EQ(linhas("select count(*), max(zonacod) from zona"), QStringLiteral("2,43"))
        << respostas.TextosMensagens().join(u'|').toStdString();
}

TEST_F(TransporteTest, InvoiceVolumesStoreTheShownCountAndAnAuthorisedNFeIsNeverChanged)
{
    notas();
    auto* f = abrir<TFormManVol>("formmanvol");
    f->Abrir(901);
    EXPECT_EQ(f->QNF[u"nfvol"].AsInteger(), 3) << "nfnumvol shown while nfvol is empty";
    // Invoice 901 is the one with nfi rows, two of them.
    EXPECT_EQ(f->StatusBar1->TextoPainel(1), QStringLiteral("Quantidade de Itens:  2"));
    clicar(f, "tbAlterar");
    // Alteration opens here because 901 has an nfe row with an empty protocol: having the row is
    // not what blocks it.
    ASSERT_TRUE(f->QNF.IsEditing());
    // Only the kind of volume is typed. The 3 shown from nfnumvol must be written to nfvol by the
    // same save, although the user did not touch it.
    digitar(f, "DBEditEspecie", QStringLiteral("caixa"));
    clicar(f, "tbGravar");
    EXPECT_EQ(linhas("select nfvol::int, nfespecievolume from nf where nfcod = 901"), QStringLiteral("3,CAIXA"));
    FotografarTela(f, {.Textos = {{"DBGridItens[0,0]", "20"}, {"DBEditCliente", "50"}, {"DBEditClienteDes", "MERCADO BOA VISTA LTDA"}, {"Label_ComboModo", "Modo de Impressão"}, {"ComboModo", "Gráfico  ( Laser,Jato de tinta )"}}, .Arquivo = "manutencao-volumes.png"});

    // 902 holds a protocol: "Alterar" refuses it.
    f->Abrir(902);
    respostas.Limpar();
    respostas.AceitarAvisos();
    clicar(f, "tbAlterar");
    // The refusal has to leave the dataset out of edit mode, not merely show its message.
    EXPECT_FALSE(f->QNF.IsEditing());
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QString::fromUtf8(kMensagemNotaAutorizada)});

    // 901 authorised while being edited: the save is refused and the database keeps its values.
    f->Abrir(901);
    clicar(f, "tbAlterar");
    digitar(f, "DBEditVolumes", QStringLiteral("9"));
    // The protocol arrives after "Alterar" has already let the invoice through, so only a check
    // made at the moment of saving can catch it.
    sql("update nfe set nfe_infprot_nprot = '143260000099999' where nfenfcod = 901");
    // These two conditions make sure the save is really attempted; otherwise the refusal below
    // could be confused with a form that was not editing.
    ASSERT_TRUE(f->QNF.IsEditing());
    ASSERT_TRUE(f->tbGravar->isEnabled());
    respostas.Limpar();
    respostas.AceitarAvisos();
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QString::fromUtf8(kMensagemNotaAutorizada)});
    EXPECT_EQ(linhas("select nfvol::int from nf where nfcod = 901"), QStringLiteral("3"));
    // The form drops the typed 9 and shows the stored 3 again, with the edit closed.
    EXPECT_EQ(f->QNF[u"nfvol"].AsInteger(), 3);
    EXPECT_FALSE(f->QNF.IsEditing());
}

TEST_F(TransporteTest, MatrixLabelsReachThePortByteExactAndTheLastRowHoldsOnlyTheLabelsLeft)
{
    notas();
    // confgetiqce is the number of labels across the sheet. Layout 3 has 0 and serves the refusal
    // cases further down.
    sql("insert into confgetiq (confgetiqid, confgetiqdes, confgetiqimpr, confgetiqpag, confgetiqfonte, confgetiqce) values (1, 'UMA', "
        "'EPSON', 'A4', 'ARIAL', 1), (2, 'DUAS', 'EPSON', 'A4', 'ARIAL', 2), (3, 'NENHUMA', 'EPSON', 'A4', 'ARIAL', 0)");
    // A street of 59 characters: cut to its column.
    sql("update cli set cliruaent = 'RUA DOS ANDRADAS 1000 - SALA 1201 - EDIFICIO CENTRO COMERCI' where cliparcod = 50");
    RegistrarDialogoImpressoras();
    TImpressoraEtiquetaSimulada linha; // the matrix printer on a pseudo-terminal
    // The port is the pseudo-terminal's path, known only once the simulator exists, so the printer
    // is registered at run time.
    db().exec(QStringLiteral("insert into impressora (impr_nome, impr_porta) values ('MATRICIAL', '%1')")
                  .arg(linha.Porta())
                  .toUtf8()
                  .constData());
    auto* f = abrir<TFormManVol>("formmanvol");
    f->Abrir(901);
    // Index 1 of the mode list is the matrix route; the other label test uses the default graphic
    // mode and index 2 for the thermal one.
    f->ComboModo->setCurrentIndex(1);
    // N is the number of volumes and C the labels per row. With 3 volumes on 2 columns the second
    // row has one label and an empty place, which is where a surplus label would show up.
    const struct {
        const char* caso;
        int volumes, layout;
        bool primeira;
        const char* golden;
    } casos[] = {
        {"N 3 with C 1", 3, 1, false, "etiquetas-volume-3x1.prn"},
        {"N 3 with C 2", 3, 2, false, "etiquetas-volume-3x2.prn"},
        {"N 5 with C 2, the short first row", 5, 2, true, "etiquetas-volume-5x2-primeira.prn"},
    };
    for (const auto& c : casos) {
        // The count is changed in the table first and the invoice opened afterwards, so the form
        // works from the new value.
        sql(QStringLiteral("update nf set nfvol = %1 where nfcod = 901").arg(c.volumes).toUtf8().constData());
        f->Abrir(901);
        f->EditLayout->setText(QString::number(c.layout));
        f->CheckPrimeira->setChecked(c.primeira);
        respostas.Limpar();
        respostas.ResponderDialogo(impressora(linha.Porta()));
        clicar(f, "tbImprimir");
        EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << c.caso << respostas.TextosMensagens().join(u'|').toStdString();
        // Read once into a variable, since the same bytes are examined several times and the next
        // case must compare only its own output.
        const QByteArray recebido = linha.Recebido();
        EXPECT_TRUE(recebido.startsWith(SequenciaEtiquetaVolume())) << c.caso;
        // The short first row applies to a single print: the box is cleared afterwards, so the
        // next sheet starts full.
        EXPECT_FALSE(f->CheckPrimeira->isChecked()) << c.caso;
        // The golden file is compared byte by byte, so column padding, accents and control
        // sequences all count.
        ConferirGolden(recebido, CaminhoFonte(TAVOREN_GOLDEN "/") + QString::fromLatin1(c.golden));
        // The printer receives Windows-1252, so the bytes are decoded before searching for text.
        const QString texto = TextoDeWindows1252(recebido);
        // For 3 volumes this looks for "4 de 3", the label that filling the last row of two
        // columns would produce.
        EXPECT_FALSE(texto.contains(QStringLiteral("%1 de %2").arg(c.volumes + 1).arg(c.volumes))) << c.caso;
        EXPECT_TRUE(texto.contains(QStringLiteral("%1 de %1 Volume(s)").arg(c.volumes))) << c.caso;
    }

    // "<Arquivo>": the desktop file without the set-up bytes, opened on the desktop.
    {
        // Takes the place of the desktop's file opener for this block and keeps the paths asked
        // for, so no outside program starts.
        AbridorArquivos abridor;
        sql("update nf set nfvol = 3 where nfcod = 901");
        f->Abrir(901);
        f->EditLayout->setText(QStringLiteral("2"));
        respostas.Limpar();
        respostas.ResponderDialogo(impressora(QStringLiteral("<Arquivo>")));
        clicar(f, "tbImprimir");
        const QString caminho = ObterPastaDesktop() + QStringLiteral("/Volume.txt");
        EXPECT_EQ(abridor.abertos, QStringList{caminho});
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        const QByteArray conteudo = arquivo.readAll();
        EXPECT_FALSE(conteudo.contains('\x1b') || conteudo.contains('\x0e')) << "no control bytes in the file";
        // Layout 2 has two columns, so the first line holds the same heading twice, each padded to
        // 56 characters. Number 101 is printed with six digits.
        EXPECT_TRUE(conteudo.startsWith(QByteArray("NOTA FISCAL: 000101").leftJustified(56, ' ').repeated(2)));
    }

    // Refusals print nothing and say why.
    const struct {
        const char* caso;
        const char* layout;
        const char* porta; // nullptr: the printer dialog is never asked
        const char* mensagem;
    } recusas[] = {
        {"a layout without columns", "3", nullptr, "Selecione um layout de etiqueta com pelo menos uma coluna."},
        {"no layout", "", nullptr, "Selecione um layout de etiqueta com pelo menos uma coluna."},
        {"the printer choice cancelled", "2", "", "Nenhuma impressora escolhida: as etiquetas não foram impressas."},
    };
    for (const auto& r : recusas) {
        f->EditLayout->setText(QString::fromLatin1(r.layout));
        respostas.Limpar();
        respostas.AceitarAvisos();
        // A dialog answer is queued only where the dialog is expected, so the layout refusals are
        // tried without one.
        if (r.porta)
            respostas.ResponderDialogo(impressora(QString::fromLatin1(r.porta)));
        clicar(f, "tbImprimir");
        EXPECT_EQ(respostas.TextosMensagens().value(0), QString::fromUtf8(r.mensagem)) << r.caso;
        // The output of the earlier prints has already been read, so whatever arrived here would
        // belong to the refused print.
        EXPECT_TRUE(linha.Recebido().isEmpty()) << r.caso;
    }
}

TEST_F(TransporteTest, GraphicLabelsGoToThePrintManagerAndThermalOnesToTheLabelPrinter)
{
    notas();
    {
        // Graphic: the print manager's operation with the invoice's order.
        QString operacao, parametros;
        // The lambda writes to locals of this block by reference, so the factory is removed before
        // the block ends.
        DefinirFabricaGerenciadorImpressao([&](const QString& o, const QString& p) {
            operacao = o;
            parametros = p;
            return std::make_unique<QWidget>();
        });
        auto* g = abrir<TFormManVol>("formmanvol");
        g->Abrir(901);
        respostas.ResponderDialogo(mrCancel);
        clicar(g, "tbImprimir");
        DefinirFabricaGerenciadorImpressao(nullptr);
        // The parameter is the invoice's nfpvcod, 20, and not its own code 901.
        EXPECT_EQ(operacao + u'|' + parametros, QStringLiteral("ETIQUETA_VOLUME|P_PVCOD=20"));
    }
    TImpressoraEtiquetaSimulada impressora;
    // The view presents the invoice under the column names the layout reads: its code as procod
    // and "NF " plus the number as prodes, the layout's single printed field. QString::arg fills
    // both places marked %1, so the printer and the layout share the same port.
    db().exec(QStringLiteral("insert into impressora (impr_nome, impr_porta) values ('ETIQUETAS', '%1');"
                             "create view vw_etiqueta_volume as select nfcod as procod, 'NF ' || nfnum as prodes from nf;"
                             "insert into layetiq (leempparcod, lecod, ledes, letipo, leview, lemodelo, leporta, "
                             "lecolunas, le_dif_colunas) values (1, 5, 'VOLUMES', 0, 'vw_etiqueta_volume', 1, '%1', 1, 0);"
                             "insert into layetiq_it (itempparcod, itlecod, itcampo, itfonte, itmultiplicadorh, "
                             "itmultiplicadorv, itvertical, ithorizontal) values (1, 5, 'prodes', 2, 1, 1, 20, 10)")
                  .arg(impressora.Porta())
                  .toUtf8()
                  .constData());
    auto* f = abrir<TFormManVol>("formmanvol");
    f->Abrir(901);
    // "+" beside the general layout opens the sheets of labels register.
    InstalarTelasEtiquetas();
    // The button is found by its object name and clicked; the register can open because its
    // screens were installed just before.
    Achar<QToolButton>(f, "bbCadLayout")->click();
    EXPECT_TRUE(TelaAberta(QStringLiteral("TFrmConfGEtiq")));
    FecharTelasDoTeste();
    // The form has to be active again, as the steps below depend on focus moving between its
    // fields.
    MostrarAtiva(f);
    f->EditLayout->setText(QStringLiteral("1"));
    f->ComboModo->setCurrentIndex(2);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand to run the form's handler.
    emit f->ComboModo->activated(2);
    EXPECT_TRUE(f->EditLayout->text().isEmpty()) << "the mode's change clears the layout";
    // The thermal layout field takes the place of the general one, so only the field that belongs
    // to the mode is on screen.
    EXPECT_TRUE(f->EditLayoutZebra->isVisibleTo(f));
    EXPECT_FALSE(f->EditLayout->isVisibleTo(f));
    respostas.AceitarAvisos();
    // The layout cleared by the mode change is still empty, so this print stops at the thermal
    // layout's own message.
    clicar(f, "tbImprimir");
    EXPECT_EQ(respostas.TextosMensagens().value(0), QStringLiteral("Selecione um layout de impressão Zebra."));
    f->EditLayoutZebra->setFocus();
    digitar(f, "EditLayoutZebra", QStringLiteral("5"));
    // Moving the focus away completes the typing, after which the layout's description is expected
    // beside the code.
    f->CheckPrimeira->setFocus();
    EXPECT_EQ(texto(f, "EditLayoutZebraDes"), QStringLiteral("VOLUMES")) << "the company's layout by its lookup";
    respostas.Limpar();
    // Asked where, as every print: the layout's label printer comes chosen.
    RegistrarDialogoImpressoras();
    respostas.ResponderDialogo(mrOk);
    clicar(f, "tbImprimir");
    const QByteArray recebido = impressora.Recebido();
    // The view covers the five invoices in the table, yet the label of 101 must come out exactly
    // once.
    EXPECT_EQ(recebido.count("NF 101"), 1) << recebido.toStdString() << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_FALSE(f->MemoLog->toPlainText().isEmpty());
}

TEST_F(TransporteTest, TheLotControlSavesInOneTransactionAndAFailedSaveIsToldAndUndone)
{
    notas();
    auto* f = abrir<TFrmCtrlLote>("frmctrllote");
    // The invoice is found by number, series, client and company, the same four values its nfi
    // rows carry.
    f->Abrir(101, QStringLiteral("1"), 50, 1);
    ASSERT_EQ(f->QNFI.RecordCount(), 2);
    // Outside "Alterar" the lot is not editable.
    try {
        // Edit may either throw EAbort or simply leave the dataset as it is; both are accepted,
        // and the state checked below is what counts.
        f->QNFI.Edit();
    } catch (const EAbort&) {
    }
    EXPECT_FALSE(f->QNFI.IsEditing());
    clicar(f, "tbAlterar");
    f->QNFI.First();
    f->QNFI.Edit();
    f->QNFI[u"nfi_lote"].SetAsString(QStringLiteral("L-2026-01"));
    // No Post is called here: the save itself has to settle the row still being edited.
    clicar(f, "tbGravar");
    // Product 101 was not touched, and coalesce shows its null lot as an empty text after the
    // comma.
    EXPECT_EQ(linhas("select nfipprocod, coalesce(nfi_lote, '') from nfi where nfinfcod = 901 order by nfipprocod"),
              QStringLiteral("100,L-2026-01;101,"));

    // A save the server refuses: told, nothing kept, the stored lot shown again.
    sql("alter table nfi add constraint lote_teste check (coalesce(nfi_lote, '') <> 'RECUSADO')");
    // The constraint could be added because the rows stored so far satisfy it; from here on the
    // server refuses just the text RECUSADO.
    clicar(f, "tbAlterar");
    f->QNFI.First();
    f->QNFI.Edit();
    f->QNFI[u"nfi_lote"].SetAsString(QStringLiteral("RECUSADO"));
    respostas.AceitarAvisos();
    clicar(f, "tbGravar");
    ASSERT_FALSE(respostas.TextosMensagens().isEmpty());
    // Only the beginning is fixed by the test, leaving room for details after it.
    EXPECT_TRUE(respostas.TextosMensagens().last().startsWith(QStringLiteral("As alterações não foram gravadas")));
    EXPECT_EQ(linhas("select nfi_lote from nfi where nfinfcod = 901 and nfipprocod = 100"), QStringLiteral("L-2026-01"));
    // The cursor goes back to product 100 before reading, because the query may have been read
    // again after the failure.
    f->QNFI.First();
    EXPECT_EQ(f->QNFI[u"nfi_lote"].AsString(), QStringLiteral("L-2026-01"));
    EXPECT_FALSE(f->QNF.IsEditing());
}

TEST_F(TransporteTest, TheLotSheetTakesItsProjectByTheItemCountWithTheCompanyHeader)
{
    // Twelve items is the last count that takes the first project; thirteen takes the second.
    for (const auto& [itens, projeto] : {std::pair{1, "CtrlLote.RAV"}, {12, "CtrlLote.RAV"}, {13, "CtrlLote2.RAV"}})
        EXPECT_EQ(ProjetoControleLote(itens), QString::fromLatin1(projeto)) << itens;
    notas();
    // The parameters checked below are composed from these company fields, including the digits
    // that come out formatted as a CNPJ.
    sql("update par set pardes = 'DISTRIBUIDORA TAVOREN', parcnpjcpf = '11222333000181', parierg = '123', parrua = "
        "'RUA A', parbai = 'CENTRO', parmuncod = 4314902, parcep = '90000000', parfone = '5133334444', parfax = '' "
        "where parcod = 1");
    auto* f = abrir<TFrmCtrlLote>("frmctrllote");
    respostas.AceitarAvisos();
    // No invoice has been opened yet, so printing answers with a message instead of an empty
    // sheet.
    clicar(f, "tbImprimir");
    EXPECT_EQ(respostas.TextosMensagens().value(0), QStringLiteral("Nestas condições não há o que ser impresso."));
    // The viewer is replaced by one that does nothing; the run is examined through UltimaExecucao
    // instead of on screen.
    DMImpressao().Visualizador = [](const QString&) {};
    f->Abrir(101, QStringLiteral("1"), 50, 1);
    clicar(f, "tbImprimir");
    const auto& x = DMImpressao().UltimaExecucao();
    EXPECT_EQ(x.Projeto, QStringLiteral("CtrlLote.RAV"));
    EXPECT_EQ(x.Parametro(QStringLiteral("Vorizira1")), QStringLiteral("DISTRIBUIDORA TAVOREN"));
    EXPECT_EQ(x.Parametro(QStringLiteral("Vorizira2")), QStringLiteral("CNPJ:11.222.333/0001-81  Inscr.Est.:123"));
    // The name is read back because the municipality is inserted with "on conflict do nothing": an
    // existing row may spell it differently.
    const QString cidade = linhas("select mundes from mun where muncod = 4314902");
    EXPECT_EQ(x.Parametro(QStringLiteral("Vorizira3")), QStringLiteral("RUA A, CENTRO, ") + cidade + QStringLiteral("-RS"));
    // What follows the city depends on the day the test runs, so only the beginning is compared.
    EXPECT_TRUE(x.Parametro(QStringLiteral("Data")).startsWith(cidade + QStringLiteral(", ")));
    EXPECT_EQ(x.Linhas, 2);
    // The button must be usable again once the print has ended.
    EXPECT_TRUE(f->tbImprimir->isEnabled());
}

TEST_F(TransporteTest, TheTransportControlListsEveryCompanyByBoundFilters)
{
    notas();
    auto* f = abrir<TFormCtrlTranspNF>("formctrltranspnf");
    f->CheckQualquerData->setChecked(true);
    // The second value belongs to "Entre :" alone and starts hidden.
    EXPECT_FALSE(f->EditValor2->isVisibleTo(f));
    // The bounds are worked out on totals 100, 250 and 50. From 60 to 120 only 100 fits. An empty
    // lower bound counts as 0, so 0 to 60 gives 50; an empty upper bound also counts as 0, so 60
    // to 0 gives nothing.
    const struct {
        const char* caso;
        const char* edit;
        const char* valor;
        int condicao;
        const char* v1;
        const char* v2;
        const char* lista;
    } casos[] = {
        {"sales of every company, none cancelled", nullptr, nullptr, 0, "", "", "101,102,103"},
        {"a number", "EditNumero", "102", 0, "", "", "102"},
        {"a series", "EditSerie", "2", 0, "", "", ""},
        {"a driver", "EditMotorista", "60", 0, "", "", "101,102"},
        {"a load", "EditCarga", "500", 0, "", "", "101"},
        {"at least 100", nullptr, nullptr, 0, "100", "", "101,102"},
        {"below 100", nullptr, nullptr, 1, "100", "", "103"},
        {"Entre : both bounds", nullptr, nullptr, 2, "60", "120", "101"},
        {"Entre : only the upper, from 0", nullptr, nullptr, 2, "", "60", "103"},
        {"Entre : only the lower, up to 0", nullptr, nullptr, 2, "60", "", ""},
    };
    for (const auto& c : casos) {
        // The fields are cleared for each case, otherwise the number typed in one would still
        // narrow the next.
        for (QLineEdit* e : {f->EditNumero, f->EditSerie, f->EditMotorista, f->EditCarga, f->EditCliente})
            e->clear();
        // Cases that filter by value alone have no field name, and skip this step.
        if (c.edit)
            Achar(f, c.edit)->setText(QString::fromLatin1(c.valor));
        f->ComboValor->setCurrentIndex(c.condicao);
        // Sent by hand, as setCurrentIndex alone does not emit it; the second value's visibility
        // is checked after the loop.
        emit f->ComboValor->activated(c.condicao);
        f->EditValor1->setText(QString::fromLatin1(c.v1));
        f->EditValor2->setText(QString::fromLatin1(c.v2));
        Achar<QPushButton>(f, "bbSelecionar")->click();
        EXPECT_EQ(coluna(f->QNotas, "nfnum"), QString::fromLatin1(c.lista)) << c.caso;
    }
    EXPECT_TRUE(f->EditValor2->isVisibleTo(f)) << "shown for Entre :";
    // The load list offers the loads whose invoices still have an open installment.
    sql("insert into car (carcod, carempparcod, carnum, carsta, carparcod) values (500, 1, 1, 'FT', 60), (501, 1, 2, "
        "'FT', 60); update nf set nfpvcarcod = 501 where nfcod = 902;"
        "insert into cpr (cprcod, cprempparcod, cprnfcod) values (7001, 1, 901), (7002, 1, 902);"
        "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgsta) values (1, 7001, 1, 'A'), "
        "(1, 7002, 1, 'B')");
    // Load 500 is reached through invoice 901, whose installment has status A. Load 501 is reached
    // through 902, moved to it above, whose installment has status B.
    EXPECT_TRUE(Lookups::CarregamentoEmAberto.Existe(500));
    EXPECT_FALSE(Lookups::CarregamentoEmAberto.Existe(501)) << "its only installment is settled";
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join(u'|').toStdString();
    // The loop's last case listed nothing, and the count in the status bar agrees.
    EXPECT_EQ(f->StatusBar1->TextoPainel(0), QStringLiteral("Qtde de Notas: 0"));

    // Typed text never reaches the statement; a value that is no number is refused.
    TFiltroCtrlTransp filtro;
    filtro.Serie = QStringLiteral("1' or '1'='1");
    filtro.Valor1 = QStringLiteral("12,5");
    QVariantList valores;
    // The statement comes back as text and the values to bind in the list. From here to the end of
    // the test the local name sql hides the fixture's helper.
    const QString sql = SQLNotasCtrlTransp(filtro, valores);
    EXPECT_FALSE(sql.contains(QStringLiteral("or '1'"))) << sql.toStdString();
    // The decimal comma is understood: "12,5" is bound as the number 12.5, not as text.
    EXPECT_TRUE(valores.contains(12.5));
    filtro.Valor1 = QStringLiteral("abc");
    // Text that is no number stops the query with an exception instead of being taken as 0 or left
    // out of the filter.
    EXPECT_THROW(SQLNotasCtrlTransp(filtro, valores), ETransporte);
}

TEST_F(TransporteTest, TheDriverChangeTouchesTheMarkedInvoicesOnlyInOneTransaction)
{
    notas();
    auto* f = abrir<TFormCtrlTranspNF>("formctrltranspnf");
    f->CheckQualquerData->setChecked(true);
    const auto selecionar = [&] { Achar<QPushButton>(f, "bbSelecionar")->click(); };
    // Returns the messages of this attempt only. A Yes is queued even for attempts refused before
    // the question, so the same helper serves both outcomes.
    const auto aplicar = [&] {
        respostas.Limpar();
        respostas.Responder(mrYes).AceitarAvisos();
        Achar<QPushButton>(f, "bbAplicar")->click();
        return respostas.TextosMensagens();
    };
    // The double click acts on the current row, so the invoice has to be located first.
    const auto marcar = [&](int numero) {
        ASSERT_TRUE(f->QNotas.Locate(QStringLiteral("nfnum"), numero));
        f->Marcas->DuploClique();
    };
    // Invoices without a driver are shown as 0, so they can be compared too; the refusals and the
    // failed save must leave this text unchanged.
    const QString antes = linhas("select nfnum, coalesce(nfmotcod, 0) from nf order by nfnum");
    // The refusals come one at a time as conditions are met: first no list, then no driver, then
    // no marked invoice.
    EXPECT_EQ(aplicar(), QStringList{QStringLiteral("Não há notas para serem alteradas")});
    selecionar();
    EXPECT_EQ(aplicar(), QStringList{QStringLiteral("Selecione o novo motorista para as notas")});
    f->EditNovoMotorista->setText(QStringLiteral("61"));
    EXPECT_EQ(aplicar(), QStringList{QStringLiteral("Marque as notas que terão o motorista alterado.")});
    EXPECT_EQ(linhas("select nfnum, coalesce(nfmotcod, 0) from nf order by nfnum"), antes);

    // A failure on the second marked invoice leaves the first as it was.
    sql("alter table nf add constraint motorista_teste check (not (nfnum = 103 and nfmotcod = 61))");
    // The constraint refuses driver 61 for invoice 103 only, so the change to 101 is valid in
    // itself and can be undone only by the shared transaction.
    marcar(101);
    marcar(103);
    EXPECT_EQ(f->StatusBar1->TextoPainel(2), QStringLiteral("2"));
    const QStringList falha = aplicar();
    // The constraint's name in the message shows that the server's reason reaches the user.
    EXPECT_TRUE(falha.join(u'|').contains(QStringLiteral("motorista_teste"))) << falha.join(u'|').toStdString();
    EXPECT_EQ(linhas("select nfnum, coalesce(nfmotcod, 0) from nf order by nfnum"), antes);

    // Marked rows only, each under its own company.
    sql("alter table nf drop constraint motorista_teste");
    // Nothing is marked or typed again: the marks and the new driver have to survive the failed
    // attempt.
    const QStringList ok = aplicar();
    EXPECT_EQ(ok.value(1), QStringLiteral("Notas alteradas com sucesso")) << ok.join(u'|').toStdString();
    // Invoice 102 was listed but not marked and keeps driver 60. Invoice 103 had none, belongs to
    // company 2 and now has 61.
    EXPECT_EQ(linhas("select nfnum, coalesce(nfmotcod, 0) from nf where nfnum < 104 order by nfnum"),
              QStringLiteral("101,61;102,60;103,61"));
    // The list is closed after a successful change, so the invoices must be selected again before
    // another one.
    EXPECT_FALSE(f->QNotas.Active());
}

} // namespace
} // namespace tavoren::test
