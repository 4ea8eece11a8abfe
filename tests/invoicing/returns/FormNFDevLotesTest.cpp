// The batches of a supplier return, over an entry with lots saved on the goods entry against a purchase order: a
// batch above what is left of it kept in edit, batches not adding up to their item refused, and the batches' stock
// leaving with the return.
#include "tests/invoicing/FaturamentoTeste.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "goods/orders/UnNFPedCompra.h"
#include "stock/release/UnServicoAtualizarEntrada.h"
#include "invoicing/returns/UnLNF.h"
#include "invoicing/returns/UnNFDev.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Fixture whose SetUp leaves one received entry in the database. The test creates f itself, so
// codigo() and lote() may be called only after that.
class FormNFDevLotesTest : public FaturamentoTeste {
public:
    // Lots 500 and 501 are inserted with explicit codes, which does not advance the table's
    // sequence. The closing setval does, so the next generated lotecod is 502 and cannot collide
    // with them.
    void SetUp() override
    {
        // Has to run first: the update of conf changes nothing unless company 1's row exists, and
        // product 100 and its packaging 1000 are used below without being inserted here.
        FaturamentoTeste::SetUp();
        // Purchase order 1 of supplier 60: 10 boxes of 12 of product 100; lots C and D of the product; a return
        // operation of the management stock (700) numbered by layout 5 from 300.
        sql("update conf set conf_usa_controledelote = 'S', confusaratualizentrada = 'N', confprorrogauto = 'N',"
            " conf_critica_tfrete = 'N', conf_perm_cpr_nfdev = 'N' where confempparcod = 1;"
            "insert into par (parcod, pardes, parcnpjcpf, parmuncod, parsit) values"
            " (60, 'FORNECEDOR SUL LTDA', '11222333000181', 5300108, 'A');"
            "insert into forn (forparcod, forpze) values (60, 5);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfcpr, opnfcped, opnfcv,"
            " opnftrat) values (900, 'COMPRA', 'E', 'A', 'CO', 'G', 'N', 'N', 'S', 'G');"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnftipoemissaonf,"
            " opnfcpr, opnfbloqest, opnfcfopcode, opnfcfopcodi, opnfpis_cst) values"
            " (700, 'DEVOLUCAO A FORNECEDOR', 'S', 'A', 'DF', 'G', 'NF', 'P', 'N', 'N', 5202, 6202, '98');"
            "insert into lay (laycod, laydes) values (5, 'DEVOLUCAO FORNECEDOR')"
            " on conflict (laycod) do update set laydes = excluded.laydes;"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 5, 300, '1');"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 700, 5);"
            "insert into cfop (cfopcod, cfopdes, cfopnat) values (5202, 'DEVOLUCAO DE COMPRA', 'S'),"
            " (6202, 'DEVOLUCAO INTERESTADUAL', 'S') on conflict (cfopcod) do nothing;"
            "insert into tdvnf (tdvnf_id, tdvnf_descricao, tdvnf_penalidade, tdvnf_trataavaria) values"
            " (40, 'MERCADORIA FORA DO PEDIDO', 0, 'N');"
            "insert into pc (pccod, pcempparcod, pcforparcod, pcopnfcod, pcsta, pctipofrete, pcvltotal, pccadhorario)"
            " values (1, 1, 60, 900, 'AA', 'C', 500, now());"
            "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciuvessegcod, pciuveun, pciuvemult,"
            " pciqtde, pcivl) values (1, 1, 100, 1000, 1, 'FD', 12, 10, 50);"
            "insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedes, ltempparcod, ltclassificacao,"
            " ltvalidade) values (500, 100, 'C', current_date, 'C', 1, 'BOA', current_date + 90),"
            " (501, 100, 'D', current_date, 'D', 1, 'BOA', current_date + 90);"
            "select setval(pg_get_serial_sequence('lote', 'lotecod'), 501);");
        respostas.AceitarAvisos();
        entrada = entrar();
    }
    void TearDown() override
    {
        // f is still null when SetUp fails or the test stops before creating the form. A failed
        // ASSERT can also leave the invoice in edit, so the edit is cancelled before the form is
        // deleted.
        if (f)
            f->QueryNF.CancelarEdicao();
        delete f.data();
        FaturamentoTeste::TearDown();
    }
    // The order's 10 boxes received as note 7001 with 6 of lot C and 4 of lot D. Its nfcod.
    int entrar()
    {
        QPointer<TFormNFPedCompra> t = new TFormNFPedCompra;
        MostrarAtiva(t);
        t->CarregarPedidoCompra(1);
        EXPECT_TRUE(t->QueryPCI.Locate(QStringLiteral("pciprocod"), 100));
        t->QueryPCI.Edit();
        // The whole order, in boxes of 12: 10 boxes are 120 units. The lots typed below are in
        // boxes too, and 6 + 4 matches this quantity.
        t->QueryPCI[u"pciqtdeent"].SetAsFloat(10);
        t->QueryPCI.Post();
        t->tbCalcular->click();
        t->QueryNF[u"nfnum"].SetAsInteger(7001);
        t->QueryNF[u"nfserie"].SetAsString(QStringLiteral("1"));
        t->QueryNF[u"nfdemi"].SetValue(QDate::currentDate());
        t->QueryNF[u"nfdsai"].SetValue(QDate::currentDate());
        t->cbModelo->setCurrentIndex(1);
        t->PageControl1->setCurrentIndex(3);
        for (const auto& [numero, qtde] : {std::pair{"C", "6"}, {"D", "4"}}) {
            Redigitar(t->EditLtNumero, QString::fromLatin1(numero));
            Redigitar(t->EditLtQtde, QString::fromLatin1(qtde));
            // Return in the quantity field enters the lot, so the number has to be typed before
            // it.
            QTest::keyClick(t->EditLtQtde, Qt::Key_Return);
        }
        t->tbGravar->click();
        delete t.data();
        // Read from the database because the form is already deleted. If the save was refused no
        // row matches, toInt() gives 0 and the next check prints the messages the screen showed.
        const int nota = valor("select nfcod from nf where nfnum = 7001 and nfparcod = 60").toInt();
        // EXPECT and not ASSERT: ASSERT returns without a value, which does not compile in a
        // function returning int. After a failure here the method carries on with code 0.
        EXPECT_GT(nota, 0) << respostas.TextosMensagens().join(u'|').toStdString();
        // Released into stock, as the entry update screen does.
        TServicoAtualizacaoEntrada liberacao;
        liberacao.AdicionarNota(nota, 7001, QStringLiteral("CO"), 900, 60, QStringLiteral("1"));
        EXPECT_EQ(liberacao.Atualizar(false, false), 1);
        return nota;
    }
    // Types a code and moves the focus to the notes, because the field is validated when it is
    // left.
    void codigo(QLineEdit* e, int v)
    {
        Redigitar(e, QString::number(v));
        f->Mnfobs->setFocus();
    }
    // Sets the boxes returned of one lot through the dataset, so Post applies the same check as
    // the screen. A failed ASSERT leaves just this helper, not the test calling it.
    void lote(int codigo, double qtde)
    {
        ASSERT_TRUE(f->QueryNFILote.Locate(QStringLiteral("nfilotelotecod"), codigo));
        f->QueryNFILote.Edit();
        f->QueryNFILote[u"qtde_devol"].SetAsFloat(qtde);
        f->QueryNFILote.Post();
    }
    // One "lot,estlote quantity,lote.ltestoque" group per lot, in units and ordered by lot. The
    // two quantities are kept in different tables and are expected to agree. The casts round to
    // whole units, so a fractional difference would not show.
    QString lotes()
    {
        return linhas("select estlotelotecod, estloteqtde::numeric(15,0), (select ltestoque::numeric(15,0) from lote "
                      "where lotecod = estlotelotecod) from estlote where estloteprocod = 100 order by 1");
    }
    ScriptedAnswers respostas;
    QPointer<TFormNFDev> f;
    // The nfcod of the received note, set by SetUp and looked up in the picker and in the check
    // that nothing was saved.
    int entrada = 0;
};

} // namespace

// The steps share one form and build on each other: the item's 5 boxes and lot 500's 3 stay on
// screen after the refused save and are part of the one that succeeds.
TEST_F(FormNFDevLotesTest, TheBatchesOfAReturn)
{
    // Boxes turned into units: lot 500 has 6 x 12 = 72 and lot 501 has 4 x 12 = 48.
    ASSERT_EQ(lotes(), QStringLiteral("500,72,72;501,48,48"));
    f = new TFormNFDev;
    MostrarAtiva(f);
    f->tbNovo->click();
    codigo(f->DBEdit2, 60);
    codigo(f->DBEdit1, 700);
    // Registered before the click on bbLnf, which opens the picker and needs the answer ready. The
    // cast is unchecked, so the next dialog to open must be TFormLNF.
    respostas.ResponderDialogo([this](QWidget& w) {
        auto& l = static_cast<TFormLNF&>(w);
        l.show();
        EXPECT_TRUE(l.QueryNF.Locate(QStringLiteral("nfcod"), entrada));
        l.TomarNota();
        return l.ModalResult();
    });
    f->bbLnf->click();
    codigo(f->DBEdit24, 40);
    ASSERT_EQ(f->QueryNFI.RecordCount(), 1);
    EXPECT_FALSE(f->GroupBoxNFILotes->isHidden()) << "the item's batches shown";
    ASSERT_EQ(f->QueryNFILote.RecordCount(), 2);
    f->QueryNFI.Edit();
    // In boxes. It posts while the lots do not yet add up to 5, since their sum is compared when
    // the return is saved.
    f->QueryNFI[u"qtde_devol"].SetAsFloat(5);
    f->QueryNFI.Post();

    // More of a batch than is left of it: said, the row kept in edit.
    ASSERT_TRUE(f->QueryNFILote.Locate(QStringLiteral("nfilotelotecod"), 500));
    f->QueryNFILote.Edit();
    // Lot 500 received 6 boxes, so 7 is one too many.
    f->QueryNFILote[u"qtde_devol"].SetAsFloat(7);
    EXPECT_THROW(f->QueryNFILote.Post(), EAbort);
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("A Quantidade a devolver deve ser menor ou igual à Quantidade disponível para devolução!"));
    EXPECT_TRUE(f->QueryNFILote.IsEditing());
    // Discards the 7, so that lote() starts from a row no longer in edit.
    f->QueryNFILote.Cancel();

    // Batches not adding up to the item: said, nothing saved.
    lote(500, 3);
    // 3 + 1 = 4 against the item's 5, the two figures quoted in the message.
    lote(501, 1);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral(" A quantitdade devolvida do produto está inferior às somas das quantidades devolvidas nos "
                             "lotes. \r\n Produto : 100\r\n Quantidade devolvida calculada nos lotes  : 4\r\n Quantidade "
                             "devolvida no item : 5"));
    EXPECT_EQ(respostas.Ultima().tipo, tmInformacao);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from nf where nfdevolnfcod = %1").arg(entrada)), QStringLiteral("0"));
    // The refused save did not use up a number: the layout's counter is still at its starting 300.
    EXPECT_EQ(valor("select elnfnum from el where ellaycod = 5"), QStringLiteral("300"));

    // Adding up: the return's batches saved, their stock out with the item's.
    lote(501, 2);
    // Lot 501 now has 2, and 3 + 2 = 5 matches the item.
    f->tbGravar->click();
    const int devolucao = f->QueryNF[u"nfcod"].AsInteger();
    ASSERT_GT(devolucao, 0) << respostas.TextosMensagens().join(u'|').toStdString();
    // The saved lots stay in boxes, with packaging 1000, while the stock checked next is in units.
    EXPECT_EQ(linhas(QStringLiteral("select nfilotelotecod, nfiloteqtde, nfiloteuvecod from nfilote where nfilotenfcod = "
                                    "%1 order by 1")
                         .arg(devolucao)),
              QStringLiteral("500,3.0000,1000;501,2.0000,1000"));
    // 72 - 3 x 12 = 36 and 48 - 2 x 12 = 24, in both tables.
    EXPECT_EQ(lotes(), QStringLiteral("500,36,36;501,24,24"));
    EXPECT_FALSE(f->DBGridNFILotesGerado->isHidden());
}
