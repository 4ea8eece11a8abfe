// The goods entry against a purchase order: an approved order's items received, "Calcular Nota" giving the note its
// items, tax box and installments from the order, and the save's checks in their order (refusals, questions, and a
// note that passes all of them reaching the save).
#include "tests/invoicing/FaturamentoTeste.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/routines/UnFormEscolheImpr.h"
#include "framework/routines/UnFormImpressoras.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosDataSet.h"
#include "goods/orders/UnNFPedCompra.h"
#include "invoicing/returns/UnDevolucaoFornecedor.h"
#include "reports/EventosRascunho.h"
#include "reports/UnDMImpressao.h"
#include "tests/support/Digitacao.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/RespostasImpressao.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QPointer>
#include <QProcess>

#include <chrono>
#include <functional>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// The helpers build on each other. abrir() makes the screen, receber() posts an entry quantity
// through the order items' dataset, notaValida() uses both to reach a note that is ready to save,
// and gravar() clicks the save button and then asks the database, not the screen, whether it
// worked. Cases start from notaValida() and disturb one thing, so a change to its numbers (40 and
// 30 received, 500,00, note 7001, two installments) shifts the expected values of nearly the whole
// suite.
class FormNFPedCompraTest : public FaturamentoTeste {
public:
    // The cases of a table set their note up through the fixture.
    using FaturamentoTeste::sql;
    void SetUp() override
    {
        // The base set-up has to come first: the script below only updates the conf row of company
        // 1 and never inserts it. Without that row the update would match nothing, raise no error,
        // and leave the switches at whatever the defaults are.
        FaturamentoTeste::SetUp();
        // Supplier 60 (lead time 5 days), a purchase operation (management stock, payable, against an order) and
        // order 1: 100 of product 100 at 5,00 and 50 of product 101 at 10,00 (1.000,00), paid 400,00 and 600,00.
        sql("insert into par (parcod, pardes, parcnpjcpf, parmuncod, parsit) values"
            " (60, 'FORNECEDOR SUL LTDA', '11222333000181', 5300108, 'A');"
            "insert into forn (forparcod, forpze) values (60, 5);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfcpr, opnfcped, opnfcv,"
            " opnftrat) values (900, 'COMPRA', 'E', 'A', 'CO', 'G', 'S', 'S', 'S', 'G'),"
            " (901, 'COMPRA FISCAL', 'E', 'A', 'CO', 'GC', 'S', 'S', 'S', 'G'),"
            " (910, 'FRETE RATEADO', 'E', 'A', 'SE', 'G', 'N', 'N', 'N', 'G'),"
            " (911, 'DESPESA MANUAL', 'E', 'A', 'SE', 'G', 'N', 'N', 'N', 'P');"
            "insert into pc (pccod, pcempparcod, pcforparcod, pcopnfcod, pcsta, pctipofrete, pcplpgcod, pctccod,"
            " pcdtprog, pcvltotal, pccadhorario, pcea) values (1, 1, 60, 900, 'AA', 'C', 2, 2, current_date, 1000,"
            " now() - interval '20 days', 'N');"
            "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciuvessegcod, pciuveun, pciuvemult,"
            " pciqtde, pcivl) values (1, 1, 100, 1000, 1, 'FD', 1, 100, 5), (1, 1, 101, 1010, 1, 'FD', 1, 50, 10);"
            "insert into pcpg (pcpgpccod, pcpgcod, pcpgpcempparcod, pcpgtccod, pcpgvl, pcpgdtvenc) values"
            " (1, 1, 1, 2, 400, current_date + 10), (1, 2, 1, 2, 600, current_date + 40);"
            "update conf set confprorrogauto = 'N', conf_critica_tfrete = 'N', conf_nf_permite_lancar_valor_in = 'N',"
            " confmfparcnf = 1 where confempparcod = 1;");
    }
    void TearDown() override
    {
        // The screen goes before the base is torn down, so its datasets are destroyed while what
        // the base set up is still there. A test that never called abrir() holds a null pointer
        // here, and deleting null does nothing.
        delete tela.data();
        FaturamentoTeste::TearDown();
    }
    void abrir()
    {
        // Deletes the screen of an earlier case first, so one fixture can run a whole table of
        // cases, each on fresh datasets with nothing left in edit. References or pointers taken
        // from the old `tela` dangle after this call and have to be fetched again.
        delete tela.data();
        tela = new TFormNFPedCompra;
        MostrarAtiva(tela);
    }
    // Locate, Edit, set and Post follow the path of a clerk typing in the grid, so the checks and
    // events tied to the post run as well. A quantity above the ordered one makes Post throw
    // EAbort, which this helper lets through. The ASSERT only leaves the helper: when the product
    // is not found, the calling test goes on.
    void receber(int produto, double quantidade)
    {
        ASSERT_TRUE(tela->QueryPCI.Locate(QStringLiteral("pciprocod"), produto));
        tela->QueryPCI.Edit();
        tela->QueryPCI[u"pciqtdeent"].SetAsFloat(quantidade);
        tela->QueryPCI.Post();
    }
    // Order 1 with 40 of product 100 and 30 of product 101 received (note total 500,00), calculated, with number,
    // series and issue date typed: a note every check passes.
    void notaValida(int diasEmissao = 2)
    {
        // The order of steps matters. The quantities must be posted before the calculation,
        // because the items, tax box and installments come out of it, and the header is typed
        // after it. Issue and exit get the same date, so the date checks stay quiet whatever
        // `diasEmissao` is; a case that wants a gap between them moves the exit date afterwards.
        abrir();
        tela->CarregarPedidoCompra(1);
        receber(100, 40);
        receber(101, 30);
        Achar<QAbstractButton>(tela, "tbCalcular")->click();
        TDataSet& nf = tela->QueryNF;
        // gravar() looks for number 7001 by default, and many SQL checks and clean-up statements
        // name it too, so changing it here means changing it there.
        nf[u"nfnum"].SetAsInteger(7001);
        nf[u"nfserie"].SetAsString(QStringLiteral("1"));
        nf[u"nfdemi"].SetValue(QDate::currentDate().addDays(-diasEmissao));
        nf[u"nfdsai"].SetValue(QDate::currentDate().addDays(-diasEmissao));
        // Entry 0 of the box is model 55, which a fiscal operation cannot save without its access
        // key. Entry 1 keeps the key out of the standard note, so cases can switch to the fiscal
        // operation 901 without typing one.
        tela->cbModelo->setCurrentIndex(1);
        // The order's installments fall due at its terms from its creation; the note's issue date moves them.
        tela->QueryNFPg.First();
        // The order was created 20 days ago and its installments fall due 10 and 40 days from
        // today, which makes its terms 30 and 60 days. Adding 20 to each turns them into days
        // after the issue: a note issued 2 days ago gets due dates 28 and 58 days from today. The
        // loop relies on the note having exactly two installments, in due-date order.
        for (int dias : {10, 40}) {
            tela->QueryNFPg.Edit();
            tela->QueryNFPg[u"nfpgdvenc"].SetValue(nf[u"nfdemi"].AsDate().addDays(dias + 20));
            tela->QueryNFPg.Post();
            tela->QueryNFPg.Next();
        }
    }
    // Saves; true when the note is in the database afterwards.
    bool gravar(int numero = 7001)
    {
        // QAbstractButton::click() does nothing on a disabled button. If the note was changed and
        // not calculated again, the save never runs and the result is plain false with no message,
        // which is the first thing to look at when a case fails without any text.
        Achar<QAbstractButton>(tela, "tbGravar")->click();
        // The join with the items makes a bare header count as not saved. The duplicate-note case
        // depends on it: it inserts a header 7001 of supplier 60 without items, and the result
        // must still be false. The count is per item row, hence the comparison with "0" and not
        // with "1".
        return valor(QStringLiteral("select count(*) from nf join nfi on nfinfcod = nfcod where nfnum = %1 and "
                                    "nfparcod = 60").arg(numero)) != "0";
    }
    // Goes through the button, so it prints only while the screen has it enabled. The test of the
    // refusal without a note calls tbImprimirClick() directly for that reason.
    void imprimir() { Achar<QAbstractButton>(tela, "tbImprimir")->click(); }
    // QPointer turns null by itself when the form is destroyed, so abrir() and TearDown() can both
    // delete what it holds without tracking who did it last. It is null until the first abrir().
    QPointer<TFormNFPedCompra> tela;
};

} // namespace

// Follows one order from loading to calculation and back to the uncalculated state. It is the
// reference for how order columns become item columns, how the items add up to the tax box, and
// how the installments are scaled to the note.
TEST_F(FormNFPedCompraTest, TheOrderGivesTheNoteItsItemsTaxBoxAndInstallments)
{
    // Written before the screen loads the order, so the load picks the values up. Only product 100
    // gets them; product 101 keeps none, which shows that nothing leaks from one item to the
    // other. The amounts are for the full 100 ordered, so receiving 40 takes 40 % of each: freight
    // 50 gives 20, ICMS base 500 gives 200, IPI 25 gives 10. The 17 % rate is not an amount and is
    // carried whole.
    sql("update pci set pci_custo_frete = 50, pci_valor_vbcicms = 500, pcialiqicms = 17, pci_custo_vipi = 25,"
        " pci_valor_visento = 0 where pciprocod = 100");
    abrir();
    tela->CarregarPedidoCompra(1);
    EXPECT_EQ(tela->QueryNF[u"nfparcod"].AsInteger(), 60);
    EXPECT_EQ(tela->QueryNF[u"nfopnfcod"].AsInteger(), 900);
    EXPECT_EQ(tela->EditFornecedor->text(), "FORNECEDOR SUL LTDA");
    // The two buttons exclude each other: with an order loaded, only the calculation is offered,
    // and after it only the save. A note therefore cannot be saved with totals older than its
    // quantities.
    EXPECT_TRUE(tela->tbCalcular->isEnabled());
    EXPECT_FALSE(tela->tbGravar->isEnabled()) << "saved only after the note is calculated";
    EXPECT_TRUE(tela->PanelLotes->isHidden()) << "no lot panel without lot control";
    receber(100, 40);
    receber(101, 30);
    tela->tbCalcular->click();
    EXPECT_TRUE(tela->tbGravar->isEnabled());
    EXPECT_FALSE(tela->tbCalcular->isEnabled());

    // 40 of 100 at 500,00: 200,00 and 40 % of every proportional column; 30 of 50 at 500,00: 300,00.
    struct {
        int produto;
        const char* colunas;
        const char* valores;
    } const itens[] = {
        {100, "nfiqtde,nfivt,nfi_frete,nfivbcicms,nfialiqicms,nfivipi,nfippcod", "40,200,20,200,17,10,1"},
        {101, "nfiqtde,nfivt,nfi_frete,nfivbcicms,nfialiqicms,nfivipi,nfippcod", "30,300,0,0,0,0,1"},
    };
    ASSERT_EQ(tela->QueryNFI.RecordCount(), 2);
    // Each item is located by product, so the test does not depend on the order in which the
    // calculation creates the rows. The listed columns are joined into one text, and a failure
    // then shows the whole line instead of its first wrong value.
    for (const auto& c : itens) {
        ASSERT_TRUE(tela->QueryNFI.Locate(QStringLiteral("nfipprocod"), c.produto));
        QStringList v;
        // QString::number() writes a double with six significant digits and no trailing zeros, so
        // 20.0 reads "20" and binary noise further out does not disturb the comparison.
        for (const QString& col : QString::fromLatin1(c.colunas).split(u','))
            v << QString::number(tela->QueryNFI[col].AsFloat());
        EXPECT_EQ(v.join(u','), QString::fromLatin1(c.valores)) << c.produto;
    }
    // The tax box is the items' sum; the ICMS of each item rounded to the cent.
    const TDataSet& nf = tela->QueryNF;
    // How the box adds up: products 500 (200 + 300), ICMS base 200 at 17 % = 34, freight 20 and
    // IPI 10. The accounting total is 500 + 20 + 10 = 530; the ICMS is inside the price and is not
    // added.
    EXPECT_EQ(QStringList({QString::number(nf[u"nfvp"].AsFloat()), QString::number(nf[u"nfbcicms"].AsFloat()),
                           QString::number(nf[u"nfvicms"].AsFloat()), QString::number(nf[u"nfvf"].AsFloat()),
                           QString::number(nf[u"nfvipi"].AsFloat()), QString::number(nf[u"nfvc"].AsFloat())})
                  .join(u','),
              QStringLiteral("500,200,34,20,10,530"));
    // 400,00 and 600,00 of an accounting total of 1.000,00, for a note of 530,00: 212,00 and 318,00 with the
    // order's due dates and collection types.
    ASSERT_EQ(tela->QueryNFPg.RecordCount(), 2);
    // The order's installments are 40 % and 60 % of its total. The note's share is taken from the
    // accounting total of 530, freight and IPI included, and not from the 500 of products: 530 ×
    // 0,4 = 212 and 530 × 0,6 = 318.
    tela->QueryNFPg.First();
    EXPECT_EQ(tela->QueryNFPg[u"nfpgv"].AsFloat(), 212.0);
    EXPECT_EQ(tela->QueryNFPg[u"nfpgdvenc"].AsDate(), QDate::currentDate().addDays(10));
    EXPECT_EQ(tela->QueryNFPg[u"nfpgtccod"].AsInteger(), 2);
    tela->QueryNFPg.Next();
    EXPECT_EQ(tela->QueryNFPg[u"nfpgv"].AsFloat(), 318.0);

    // An entry quantity changed asks for the note to be calculated again.
    receber(101, 50);
    // Changing one quantity swaps the buttons back, since the tax box and installments still hold
    // the figures of the earlier quantity. A case that calls receber() after notaValida() must
    // therefore click the calculation again before gravar().
    EXPECT_TRUE(tela->tbCalcular->isEnabled());
    EXPECT_FALSE(tela->tbGravar->isEnabled());
    tela->PageControl1->setCurrentIndex(1);
    FotografarTela(tela, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBEditBCICMS", "200,00"}, {"DBEditBCICMSSub", "0,00"}, {"Label_DBEditBCICMS", "Base ICMS"}, {"cbModelo", "55 - NFe"}}});
}

TEST_F(FormNFPedCompraTest, AnEntryQuantityAboveTheOrderedIsRefused)
{
    abrir();
    tela->CarregarPedidoCompra(1);
    // Installed before the first post so that an unexpected message would be recorded. The check
    // after receiving 50 of 50 needs that: it proves the limit itself is accepted in silence.
    ScriptedAnswers respostas;
    receber(101, 50);
    EXPECT_EQ(respostas.TextosMensagens().size(), 0) << "50 of 50";
    // The message opens inside Post(), which does not return until it is answered, so the answer
    // has to be queued beforehand.
    respostas.Responder(mrOk);
    tela->QueryPCI.Edit();
    tela->QueryPCI[u"pciqtdeent"].SetAsFloat(51);
    // EAbort is how the dataset's event stops the post after telling the user. Because the
    // exception leaves the row in edit, the test has to Cancel() before trying Append(), which
    // must be refused as well and leave the two rows of the order.
    EXPECT_THROW(tela->QueryPCI.Post(), EAbort);
    EXPECT_EQ(respostas.Ultima().mensagem, "A Qtde de Entrada não pode ser maior do que a Qtde pedida.");
    EXPECT_TRUE(tela->QueryPCI.IsEditing()) << "the change stays to be corrected";
    // Rows cannot be added to the order's items.
    tela->QueryPCI.Cancel();
    EXPECT_THROW(tela->QueryPCI.Append(), EAbort);
    EXPECT_EQ(tela->QueryPCI.RecordCount(), 2);
}

// Each case takes a note that passes, spoils one thing and names the message that must be the last
// one shown. Since the checks run in sequence, a case also proves that the earlier checks let its
// note through. When a check is added or moved, a case may stop at a different message than the
// one it was written for.
TEST_F(FormNFPedCompraTest, TheSaveChecksRunInTheirOrder)
{
    // `respostas` covers only the questions; plain warnings are accepted by the loop. An empty
    // `mensagem` means the save must say nothing at all. `emissao` goes to notaValida(), so the
    // gap between issue and exit comes out of it together with the exit date the case sets: issued
    // 5 days ago with an exit 2 days ago is a gap of 3.
    struct Caso {
        const char* nome;
        std::function<void(FormNFPedCompraTest&)> preparar;
        QList<int> respostas; // answers to the questions, in order
        const char* mensagem; // the last message shown ('' none)
        bool grava;
        int emissao = 2;      // days from the issue to today
    };
    // Takes the fixture and looks the dataset up on each call. The loop rebuilds the screen for
    // every case, so a reference to QueryNF kept here would point into a deleted form.
    auto nf = [](FormNFPedCompraTest& t) -> TDataSet& { return t.tela->QueryNF; };
    // The access key is 43 digits followed by a modulo 11 check digit, 44 in all. The digit is
    // calculated instead of typed, so the valid key stays valid if its body is changed, and the
    // wrong one can be derived from it.
    const QString chave = [] {
        const QString d43 = QStringLiteral("5324121122233300018155001000007001100000001");
        return d43 + CalcularDigitoModulo11(d43);
    }();
    // An item of ICMS base 100,00 at 17 % (17,00) under a header of 17,01.
    const auto icms1701 = [&](FormNFPedCompraTest& t) {
        // The header must differ from the items by one cent and in nothing else. The header's base
        // is therefore set to the same 100 as the item's, and the other item carries no ICMS,
        // which leaves 17,00 as the items' total against the 17,01 typed. Two cases share this
        // set-up, with and without the override flag.
        t.tela->QueryNFI.First();
        t.tela->QueryNFI.Edit();
        t.tela->QueryNFI[u"nfialiqicms"].SetAsFloat(17);
        t.tela->QueryNFI[u"nfivbcicms"].SetAsFloat(100);
        t.tela->QueryNFI.Post();
        nf(t)[u"nfbcicms"].SetAsFloat(100);
        nf(t)[u"nfvicms"].SetAsFloat(17.01);
    };
    // The first case is the control: if it fails, notaValida() itself no longer gives a note that
    // passes, and the refusals below say little. The exit-date cases sit on both sides of the
    // limits: a gap of 3 days passes, 4 asks, and 11 asks with the stronger text.
    const Caso casos[] = {
        {"a note that passes", [](auto&) {}, {}, "", true},
        {"no quantities received",
         [](FormNFPedCompraTest& t) {
             // Both quantities go to zero and the calculation runs again. Without that click the
             // save button would be off after the change, and the check for a note without items
             // would not be reached.
             t.receber(100, 0);
             t.receber(101, 0);
             t.tela->tbCalcular->click();
         },
         {},
         "Informe os itens da nota fiscal.",
         false},
        {"no operation", [&](auto& t) { nf(t)[u"nfopnfcod"].Clear(); }, {}, "Informe a operação da nota fiscal.", false},
        {"exit 3 days after issue", [&](auto& t) { nf(t)[u"nfdsai"].SetValue(QDate::currentDate().addDays(-2)); },
         {}, "", true, 5},
        {"exit 4 days after issue: asked", [&](auto& t) { nf(t)[u"nfdsai"].SetValue(QDate::currentDate().addDays(-2)); },
         {mrNo}, "A data de saída pode estar errada. Ela supera em três dias a data de emissão. Deseja continuar?", false,
         6},
        {"exit 11 days after issue: asked harder",
         [&](auto& t) { nf(t)[u"nfdsai"].SetValue(QDate::currentDate().addDays(-1)); },
         {mrNo},
         "A data de saída não pode exceder em mais de dez dias a data de emissão! Deseja lançar mesmo assim?",
         false,
         12},
        {"exit 11 days after issue, Yes saves",
         [&](auto& t) { nf(t)[u"nfdsai"].SetValue(QDate::currentDate().addDays(-1)); },
         {mrYes},
         "A data de saída não pode exceder em mais de dez dias a data de emissão! Deseja lançar mesmo assim?",
         true,
         12},
        {"issue after exit",
         [&](auto& t) { nf(t)[u"nfdsai"].SetValue(nf(t)[u"nfdemi"].AsDate().addDays(-1)); },
         {},
         "Data de emissão não pode ser posterior à data de saída.",
         false},
        {"model 55 of a management operation needs no key", [](auto& t) { t.tela->cbModelo->setCurrentIndex(0); }, {},
         "", true},
        {"model 55 of a fiscal operation without its key",
         [&](auto& t) {
             // Operation 901 is registered with fiscal stock besides the management one, where 900
             // has management stock only. Model 55 alone does not ask for a key, as the case above
             // shows; it takes the model together with such an operation.
             nf(t)[u"nfopnfcod"].SetAsInteger(901);
             t.tela->cbModelo->setCurrentIndex(0);
         },
         {},
         "Informe a chave da nota fiscal.",
         false},
        {"a key whose check digit is wrong",
         [&](auto& t) {
             nf(t)[u"nfopnfcod"].SetAsInteger(901);
             t.tela->cbModelo->setCurrentIndex(0);
             QString errada = chave;
             // Moves the last digit on by one and wraps 9 to 0, so the result is still 44 digits
             // and can fail on nothing but the check digit.
             errada[43] = QChar(u'0' + (chave[43].digitValue() + 1) % 10);
             nf(t)[u"nfnfechave"].SetAsString(errada);
         },
         {},
         "Chave Inválida.",
         false},
        {"the right key typed with separators",
         [&](auto& t) {
             // A blank after 20 digits and a hyphen after 24 make a text of 46 characters. It must
             // be accepted, so the check has to look at the digits and not at the length typed.
             nf(t)[u"nfopnfcod"].SetAsInteger(901);
             t.tela->cbModelo->setCurrentIndex(0);
             nf(t)[u"nfnfechave"].SetAsString(chave.left(20) + QStringLiteral(" ") + chave.mid(20, 4) +
                                               QStringLiteral("-") + chave.mid(24));
         },
         {},
         "",
         true},
        {"delivered before the order's date",
         [](FormNFPedCompraTest& t) { t.sql("update pc set pcdpe = current_date + 3 where pccod = 1"); },
         {},
         "Esta nota não pode ser entregue antecipadamente.",
         false},
        {"delivered early where the order allows it",
         [](FormNFPedCompraTest& t) { t.sql("update pc set pcdpe = current_date + 3, pcea = 'S' where pccod = 1"); },
         {},
         "",
         true},
        {"no installments", [](auto& t) { ExcluirTodosRegistros(&t.tela->DsNFPg); }, {},
         "Informe as condições de pagamento.", false},
        {"ICMS of the header 17,01 against 17,00", icms1701,
         {},
         "Os Valores do ICMS não conferem.\r\n- Valor lançado no cabeçalho : 17,01\r\n- Total lançado nos itens    : "
         "17,00\r\n1 - Confira se a Nota Fiscal possui base de cálculo reduzida.\r\n2 - Confira o valor informado no "
         "campo Valor do ICMS.\r\n3 - Confira os valores informados no lançamento dos itens.\r\n4 - Confira o "
         "lançamento das despesas acessórias.",
         false},
        {"ICMS 17,01 against 17,00 with the override flag: asked, Yes saves",
         [&](auto& t) {
             // The flag is switched on after the note is filled in, and the reset at the top of
             // the loop switches it off again for the next case. With it the same one-cent
             // difference becomes a question, and Yes lets the save go on.
             t.sql("update conf set conf_nf_permite_lancar_valor_in = 'S' where confempparcod = 1");
             icms1701(t);
         },
         {mrYes},
         "Os Valores do ICMS não conferem.\r\n- Valor lançado no cabeçalho : 17,01\r\n- Total lançado nos itens    : "
         "17,00\r\nDeseja lançar assim mesmo?\r\n1 - Confira se a Nota Fiscal possui base de cálculo reduzida.\r\n2 - "
         "Confira o valor informado no campo Valor do ICMS.\r\n3 - Confira os valores informados no lançamento dos "
         "itens.\r\n4 - Confira o lançamento das despesas acessórias.",
         true},
        {"a products total that differs from the items",
         [&](auto& t) {
             // The accounting total is lowered together with the products total so the tax box
             // still adds up. If only the products were changed, two checks would have reason to
             // refuse and the case could not tell which one spoke.
             nf(t)[u"nfvp"].SetAsFloat(499.99);
             nf(t)[u"nfvc"].SetAsFloat(499.99);
         },
         {},
         "O Valor Total do produto não confere.\r\n- Valor lançado no cabeçalho : 499,99\r\n- Total lançado nos itens  "
         "  : 500,00",
         false},
        {"a tax box that does not add up",
         [&](auto& t) { nf(t)[u"nfvc"].SetAsFloat(501); },
         {},
         "O quadro:\"Cálculo do Imposto\" não está totalizado corretamente.\r\nValor calculado no quadro : 500?"
         "Valor contábil lançado : 501",
         false},
        {"a hand-distributed expense of 50,00 not distributed",
         [](FormNFPedCompraTest& t) {
             // The expense uses operation 911, the one registered for distribution by hand. Its
             // 50,00 is posted and no item receives a share, so the expense and the items' shares
             // are 50,00 apart.
             TDataSet& d = t.tela->QueryNFOD;
             d.Append();
             d[u"nfodopnfcod"].SetAsInteger(911);
             d[u"nfodforparcod"].SetAsInteger(60);
             d[u"nfodnum"].SetAsInteger(1);
             d[u"nfodserie"].SetAsString(QStringLiteral("1"));
             d[u"nfodvc"].SetAsFloat(50);
             d.Post();
         },
         {},
         "Erro no lançamento das despesas não rateadas.",
         false},
        {"three order installments, two on the note",
         [](FormNFPedCompraTest& t) {
             // The extra installment is worth 0, so the shares of the other two stay at 40 % and
             // 60 % of the order. Only the number of installments differs, three against the two
             // the note already took when it was calculated.
             t.sql("insert into pcpg (pcpgpccod, pcpgcod, pcpgpcempparcod, pcpgtccod, pcpgvl, pcpgdtvenc) values"
                   " (1, 3, 1, 2, 0, current_date + 70)");
         },
         {},
         "As condições de pagamento estão incompletas.",
         false},
        {"an installment outside the order's share and tolerance",
         [](FormNFPedCompraTest& t) {
             // The first installment should be 400/1000 of 500,00. At 197,90 it is 2,10 away and
             // refused; the next case puts it at 198,50, which is 1,50 away and passes although
             // the two installments then add up to 498,50 instead of 500,00.
             t.tela->QueryNFPg.First();
             t.tela->QueryNFPg.Edit();
             t.tela->QueryNFPg[u"nfpgv"].SetAsFloat(197.9); // 200,00 expected, 2,00 tolerated
             t.tela->QueryNFPg.Post();
         },
         {},
         "Valor da parcela não confere com o valor estabelecido no pedido.",
         false},
        {"an installment within the order's share and tolerance",
         [](FormNFPedCompraTest& t) {
             t.tela->QueryNFPg.First();
             t.tela->QueryNFPg.Edit();
             t.tela->QueryNFPg[u"nfpgv"].SetAsFloat(198.5);
             t.tela->QueryNFPg.Post();
         },
         {},
         "",
         true},
        {"an operation not against its order: only the installments' sum against the note",
         [&](auto& t) {
             // The operation's row changes in the database after the screen has already taken
             // operation 901, hence the explicit call to refresh what the screen knows of it.
             nf(t)[u"nfopnfcod"].SetAsInteger(901);
             t.sql("update opnf set opnfcped = 'N' where opnfcod = 901");
             t.tela->AtualizarCamposOperacao();
         },
         {},
         "",
         true},
        {"the note already entered",
         [](FormNFPedCompraTest& t) {
             // Inserted after notaValida(), so the screen was filled in while the number was still
             // free and the duplicate has to be found by the save. The next reset deletes the row.
             t.sql("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao) values"
                   " (1, 60, 7001, '1', 900, 'NA', 'T')");
         },
         {},
         "Nota Fiscal já cadastrada.",
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts back whatever any case may have changed, so the cases can be reordered or run
        // alone. The order's status is part of it: a case that saves leaves order 1 as "FT", and
        // it has to be "AA" again before the next note is built on it.
        sql("update conf set conf_nf_permite_lancar_valor_in = 'N' where confempparcod = 1;"
            "update pc set pcdpe = null, pcea = 'N' where pccod = 1; delete from pcpg where pcpgcod > 2;"
            "update opnf set opnfcped = 'S' where opnfcod = 901; delete from nf where nfnum = 7001;"
            "delete from nfpg; delete from nfi where nfinfnum = 7001;"
            "update pc set pcsta = 'AA' where pccod = 1;");
        // Reset, fill in, spoil: `preparar` works on the open screen and so has to run after
        // notaValida(), while the reset has to come before it, because the screen loads the order
        // from the database.
        notaValida(c.emissao);
        c.preparar(*this);
        // Created after the case is set up, so the list of messages holds what the save says and
        // nothing from the filling in. The scripted answers are queued in the order in which the
        // questions will come.
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        for (int r : c.respostas)
            respostas.Responder(r);
        EXPECT_EQ(gravar(), c.grava);
        EXPECT_EQ(respostas.TextosMensagens().isEmpty() ? QString() : respostas.TextosMensagens().last(),
                  QString::fromUtf8(c.mensagem));
        // The dataset's state must mirror the outcome. A refused note that left edit would lose
        // what the clerk typed, and a saved one that stayed in edit would look unsaved.
        EXPECT_EQ(tela->QueryNF.IsEditing(), !c.grava) << "a refused note stays in edit as typed";
    }
}

// A freight expense of type "CF" among the other documents holds the freight type while the company checks it.
TEST_F(FormNFPedCompraTest, AFreightExpenseOfTypeCFHoldsTheFreightType)
{
    // The switch that makes the company check the freight type is turned on here because the
    // fixture turns it off. Operation 912 is of type "CF", which is what marks the expense as
    // freight.
    sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta) values"
        " (912, 'FRETE CF', 'E', 'A', 'CF', 'G'); update conf set conf_critica_tfrete = 'S' where confempparcod = 1");
    notaValida();
    // The reference stays good to the end of the test because the screen is not rebuilt after this
    // point.
    TDataSet& nf = tela->QueryNF;
    ASSERT_EQ(nf[u"nftf"].AsString(), "C");
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    // No expense yet: the change goes through, and back.
    nf[u"nftf"].SetAsString(QStringLiteral("F"));
    // The change there and back without an expense shows that the switch alone does not hold the
    // field. It also returns the freight type to the "C" that came from the order, the value
    // expected back further down.
    nf[u"nftf"].SetAsString(QStringLiteral("C"));
    EXPECT_TRUE(respostas.Mensagens().isEmpty());
    tela->QueryNFOD.Append();
    tela->QueryNFOD[u"nfodopnfcod"].SetAsInteger(912);
    tela->QueryNFOD[u"nfodforparcod"].SetAsInteger(60);
    tela->QueryNFOD[u"nfodnum"].SetAsInteger(5);
    tela->QueryNFOD[u"nfodserie"].SetAsString(QStringLiteral("1"));
    tela->QueryNFOD.Post();
    nf[u"nftf"].SetAsString(QStringLiteral("F"));
    // Exactly one message: putting the old value back is itself a change of the field and must not
    // set the check off a second time.
    ASSERT_EQ(respostas.Mensagens().size(), 1);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("O Tipo de Frete não pode ser alterado quando existe uma "
                                                          "despesa do tipo frete em \"Outras Despesas.\""));
    EXPECT_EQ(respostas.Ultima().tipo, tmInformacao);
    EXPECT_EQ(nf[u"nftf"].AsString(), "C") << "the remembered value put back";
    // The switch is changed while the screen is open and the next change of freight type already
    // goes through, so the setting has to be consulted at the change and not remembered from the
    // opening.
    sql("update conf set conf_critica_tfrete = 'N' where confempparcod = 1");
    nf[u"nftf"].SetAsString(QStringLiteral("F"));
    EXPECT_EQ(nf[u"nftf"].AsString(), "F");
    EXPECT_EQ(respostas.Mensagens().size(), 1);
    nf.Cancel();
}

TEST_F(FormNFPedCompraTest, LateDaysAndTheDuplicateOnLeavingTheNumber)
{
    // Entry 12 days after issue, lead time 5: 7 late days when the company prolongs due dates, 0 when it does not.
    for (const auto& [prorroga, dias] : {std::pair{"S", 7}, {"N", 0}}) {
        // Written before notaValida() so that the screen is opened with the setting already in
        // place.
        sql(QStringLiteral("update conf set confprorrogauto = '%1' where confempparcod = 1").arg(QLatin1String(prorroga))
                .toUtf8()
                .constData());
        notaValida(12);
        // The field is emptied first, so the value compared comes from CalcularDiasAtraso() and
        // not from something left by the filling in. 12 days since the issue less the lead time of
        // 5 gives 7.
        tela->QueryNF[u"nfqtdediasp"].Clear();
        tela->CalcularDiasAtraso();
        EXPECT_EQ(tela->QueryNF[u"nfqtdediasp"].AsInteger(), dias) << prorroga;
    }
    // Leaving the series of a note entered before warns at once (the save refuses it, above).
    sql("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao) values"
        " (1, 60, 7002, '1', 900, 'NA', 'T')");
    notaValida();
    ScriptedAnswers respostas;
    respostas.Responder(mrOk);
    // The series "1" and supplier 60 are already in the note, so typing 7002 completes the key of
    // the row inserted above.
    tela->QueryNF[u"nfnum"].SetAsInteger(7002);
    QWidget* serie = Achar<QWidget>(tela, "DBEditSerie");
    // The check hangs on leaving the series field, so the focus is first put there and then moved
    // on to the issue date. Focus only moves in a window that is active, which abrir() takes care
    // of.
    serie->setFocus();
    Achar<QWidget>(tela, "DBEditDemi")->setFocus();
    EXPECT_EQ(respostas.Ultima().mensagem, "Nota Fiscal já cadastrada.");
    // At this point the duplicate is an information and the clerk may go on typing; the refusal
    // comes with the save.
    EXPECT_EQ(respostas.Ultima().tipo, tmInformacao);
}

// Saves three notes over the same order and compares what each wrote to the payables, then looks
// at stock and order after the last one. Two more saves cover an operation that creates no payable
// and an adjustment numbered by the program.
TEST_F(FormNFPedCompraTest, TheSaveWritesNoteStockPayablesAndOrder)
{
    // The order gets a third item that is not received; the payable follows the installments typed, not the order.
    sql("insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciuvessegcod, pciuveun, pciuvemult,"
        " pciqtde, pcivl) values (1, 1, 102, 1020, 1, 'CX', 1, 10, 7);"
        "update opnf set opnfcped = 'N', opnf_conta_id = null where opnfcod = 900;"
        "insert into lay (laycod, laydes) values (2, 'AJUSTE')"
        " on conflict (laycod) do update set laydes = excluded.laydes;"
        "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 2, 50, 'AJ');"
        "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfcpr, opnfcped, opnfcv) values"
        " (920, 'AJUSTE', 'E', 'A', 'AJ', 'G', 'N', 'N', 'N'), (930, 'BONIFICACAO', 'E', 'A', 'CO', 'G', 'N', 'N', 'N');"
        "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 920, 2);");
    const auto estoque = [this](int produto) {
        return valor(QStringLiteral("select estqtde || ',' || estqtdebloq from est where estprocod = %1 and "
                                    "estempparcod = 1").arg(produto));
    };
    // Builds one text per installment row: number and status, days from today, value, and the
    // installment it was invoiced as, with "-" when there is none. Days instead of dates keep the
    // expected texts valid whatever day the test runs.
    const auto parcelas = [this] {
        return valor("select string_agg(cprpgcod || cprpgsta || ':' || (cprpgdvenc - current_date) || ':' || cprpgv::numeric(15,2)"
                     " || ':' || coalesce(cprpgcodo::text, '-'), ' ' order by cprpgcod) from cprpg join cpr on"
                     " cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod where cprdocnum = 7001");
    };
    // Reaches the titles through the link to their installment, so an installment without a title
    // simply does not appear. The late case uses that: of its four rows only 2 and 4 have one.
    const auto titulos = [this] {
        return valor("select string_agg(cdecprpgcod || ':' || (docdvenc - current_date) || ':' || docv::numeric(15,2)"
                     " || ':' || doc_notafiscal, ' ' order by cdecprpgcod) from cde join doc on doccod = cdedoccod join"
                     " cpr on cprcod = cdecprpgcprcod where cprdocnum = 7001");
    };
    struct Caso {
        const char* nome;
        std::function<void(FormNFPedCompraTest&)> preparar;
        const char* parcelas; // cprpg: number, status, days from today, value, invoiced installment
        const char* titulos;  // installment: days from today, value, its note text
        const char* nota;     // nfsta, cprsta (authorised: the payables screens list it so), cprvt
    };
    // Replaces the calculated installments by given days and values, numbered from 1. Operation
    // 900 is set above as not against its order, so the values need not follow the order's 40 %
    // and 60 %, but they do have to add up to the note's 500,00.
    const auto parcelasDe = [](FormNFPedCompraTest& t, QList<std::pair<int, double>> p) {
        ExcluirTodosRegistros(&t.tela->DsNFPg);
        int n = 0;
        for (const auto& [dias, v] : p) {
            t.tela->QueryNFPg.Append();
            t.tela->QueryNFPg[u"nfpgcod"].SetAsInteger(++n);
            t.tela->QueryNFPg[u"nfpgtccod"].SetAsInteger(2);
            t.tela->QueryNFPg[u"nfpgv"].SetAsFloat(v);
            t.tela->QueryNFPg[u"nfpgdvenc"].SetValue(QDate::currentDate().addDays(dias));
            t.tela->QueryNFPg.Post();
        }
    };
    const Caso casos[] = {
        {"two installments", [&](auto& t) { parcelasDe(t, {{10, 200}, {40, 300}}); }, "1E:10:200.00:- 2E:40:300.00:-",
         "1:10:200.00:7001-1 2:40:300.00:7001-2", "NA,A,500.0000"},
        {"7 days late: each installment as invoiced and as due",
         [&](auto& t) {
             // The note is 12 days old against a lead time of 5, so 7 days late. Each installment
             // is written twice: a "D" row with the date typed and an "E" row 7 days later
             // pointing back to it. 10 becomes 17 and 40 becomes 47, and the numbers run 1D, 2E,
             // 3D, 4E. Titles belong to the "E" rows but keep the date typed.
             t.sql("update conf set confprorrogauto = 'S' where confempparcod = 1");
             parcelasDe(t, {{10, 200}, {40, 300}});
         },
         "1D:10:200.00:- 2E:17:200.00:1 3D:40:300.00:- 4E:47:300.00:3",
         "2:10:200.00:7001-2 4:40:300.00:7001-4", "NA,A,500.0000"},
        {"vendor 10,00 over three installments",
         [&](auto& t) {
             // 5 % on the first item's 200,00 adds 10,00 to the payable, which becomes 510,00.
             // Split over three installments it is 3,33 each with one cent left, and that cent
             // goes to the first: 103,34 + 203,33 + 203,33 = 510,00.
             t.tela->QueryNFI.First();
             t.tela->QueryNFI.Edit();
             t.tela->QueryNFI[u"nfivendor"].SetAsFloat(5); // 5 % of 200,00
             t.tela->QueryNFI.Post();
             parcelasDe(t, {{10, 100}, {20, 200}, {30, 200}});
         },
         "1E:10:103.34:- 2E:20:203.33:- 3E:30:203.33:-",
         "1:10:103.34:7001-1 2:20:203.33:7001-2 3:30:203.33:7001-3", "NA,A,510.0000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Dependent rows are deleted before the rows they hang on. Stock goes back to 100 for each
        // case, so the stock checks after the loop see one save, but the stock movements are not
        // deleted: two items in three cases is where the 6 expected further down comes from.
        sql("delete from cde; delete from docs; delete from doc; delete from cprpg; delete from cpr; delete from nfi;"
            "delete from nfpg; delete from nfs; delete from nf; update pc set pcsta = 'AA' where pccod = 1;"
            "update conf set confprorrogauto = 'N' where confempparcod = 1;"
            "update est set estqtde = 100, estqtdebloq = 0 where estempparcod = 1;");
        // An issue 12 days ago makes all three notes late, but only the second case turns the
        // prolonging of due dates on. The other two show that lateness alone changes nothing.
        notaValida(12);
        c.preparar(*this);
        tela->MemoObs->setPlainText(QStringLiteral("Conferida na doca"));
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        // An ASSERT and not an EXPECT: if the save was refused, the queries that follow would fail
        // one after another and hide the message printed here.
        ASSERT_TRUE(gravar()) << respostas.TextosMensagens().join(u'|').toStdString();
        // The observation goes in with the note, whose items, documents and stock movements carry its code.
        EXPECT_EQ(valor("select nfobs || ',' || (select count(*) from estmv where estmvdoccod = nfcod) from nf"
                        " where nfnum = 7001"),
                  "Conferida na doca,2");
        EXPECT_EQ(parcelas(), QString::fromLatin1(c.parcelas));
        EXPECT_EQ(titulos(), QString::fromLatin1(c.titulos));
        EXPECT_EQ(valor("select nfsta || ',' || cprsta || ',' || cprvt from nf join cpr on cprdocnum = nfnum"
                        " where nfnum = 7001"),
                  QString::fromLatin1(c.nota));
        EXPECT_FALSE(tela->QueryNF.IsEditing());
    }
    // Stock: received units in and blocked until the release, each change a movement of the product's statement.
    EXPECT_EQ(estoque(100), "140.0000,40.0000");
    EXPECT_EQ(estoque(101), "130.0000,30.0000");
    // The item on the order without an entry quantity must leave its stock row as it was, even
    // though the order itself gets a 0 written for it.
    EXPECT_EQ(estoque(102), "100.0000,0.0000") << "not received";
    EXPECT_EQ(valor("select count(*) from estmv where estmvprocod in (100, 101) and estmvnatcod = 'E' and"
                    " estmvhistorico = 'ENTRADA DE MERCADORIA NF 7001/1'"),
              "6");
    EXPECT_EQ(valor("select count(*) from estbloqmv where estmvprocod in (100, 101) and estmvnatcod = 'E'"), "6");
    // The order: every item with its entry quantity (the third 0), "FT", 3 items.
    EXPECT_EQ(valor("select string_agg(pciprocod || ':' || pciqtdeent::numeric(15,0), ' ' order by pciprocod) from pci"
                    " where pcipccod = 1"),
              "100:40 101:30 102:0");
    EXPECT_EQ(valor("select pcsta || ',' || pcqtdetitensent from pc where pccod = 1"), "FT,3");
    // No XML captured: the capture log left alone; the status period of the note.
    EXPECT_EQ(valor("select coalesce(nf_html_importacao, 'null') || ',' || nfsta from nf where nfnum = 7001"), "null,NA");
    EXPECT_EQ(valor("select nfsnfsta from nfs where nfsnfnum = 7001"), "NA");
    // 200,00 for 40 packages of one unit each is 5,00 a unit.
    EXPECT_EQ(valor("select nficre::numeric(15,2) from nfi where nfinfnum = 7001 and nfipprocod = 100"), "5.00")
        << "the line's cost per base unit";

    // No payable for an operation that generates none, even with installments typed.
    sql("delete from cprpg; delete from cpr; delete from nf; delete from nfpg; update pc set pcsta = 'AA' where pccod = 1;");
    notaValida();
    // Operation 930 is registered without the payables flag that 900 has. The two installments
    // from notaValida() are still on the screen, so the empty tables below show that they are
    // dropped at the save and not merely absent.
    tela->QueryNF[u"nfopnfcod"].SetAsInteger(930);
    {
        // The block ends the life of these answers with the save they belong to, before the next
        // set is created.
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        ASSERT_TRUE(gravar()) << respostas.TextosMensagens().join(u'|').toStdString();
    }
    EXPECT_EQ(valor("select count(*) from cpr"), "0");
    EXPECT_EQ(valor("select count(*) from nfpg"), "0");

    // An adjustment: numbered by its numbering routine, saved released, nothing blocked.
    sql("delete from nf; update pc set pcsta = 'AA' where pccod = 1; update est set estqtdebloq = 0;");
    notaValida();
    // The numbering row for series "AJ" stands at 50, so this note must come out as 51 in that
    // series, replacing the 7001 and "1" typed by notaValida(). gravar() is therefore asked for
    // 51.
    tela->QueryNF[u"nfopnfcod"].SetAsInteger(920);
    {
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        ASSERT_TRUE(gravar(51)) << respostas.TextosMensagens().join(u'|').toStdString();
    }
    EXPECT_EQ(valor("select nfserie || ',' || nfsta from nf where nfnum = 51"), "AJ,SA");
    // The blocked stock was zeroed just before this save, so any blocking done for the adjustment
    // would show here.
    EXPECT_EQ(valor("select estqtdebloq from est where estprocod = 100 and estempparcod = 1"), "0.0000");
}

// The PIS/COFINS situation and the packaging's unit of each line reach the columns the supplier returns read: a
// return of the entry takes its lines with the company regime's return situation instead of refusing them, and with
// the unit its NF-e declares.
TEST_F(FormNFPedCompraTest, TheLinesPisCofinsSituationAndUnitAreTheOnesTheSupplierReturnReads)
{
    // Product 100 has both codes and product 101 only the COFINS one, which covers the fallback
    // from one to the other. The return code is tied to the company's own tax regime and written
    // with an upsert, because the pair may already be registered.
    sql("update pci set pcipis_cst = '50', pcicofins_cst = '50' where pciprocod = 100;"
        "update pci set pcicofins_cst = '50' where pciprocod = 101;"
        "insert into cstpiscofins (cstpiscofins_cod, cstpiscofins_regtribcod, cstpiscofins_cstdevol) values"
        " ('50', (select empregtribcod from emp where empparcod = 1), '49') on conflict (cstpiscofins_cod,"
        " cstpiscofins_regtribcod) do update set cstpiscofins_cstdevol = excluded.cstpiscofins_cstdevol;"
        "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfcfopcode, opnfcfopcodi) values"
        " (960, 'DEVOLUCAO A FORNECEDOR', 'S', 'A', 'DF', 'G', 5202, 6202);");
    notaValida();
    {
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        ASSERT_TRUE(gravar()) << respostas.TextosMensagens().join(u'|').toStdString();
    }
    EXPECT_EQ(valor("select string_agg(nfiprocod || ':' || nficstpiscofinscod, ' ' order by nfiprocod) from nfi join nf"
                    " on nfcod = nfinfcod where nfnum = 7001"),
              "100:50 101:50")
        << "the COFINS situation when the PIS one is empty";
    const int entrada = valor("select nfcod from nf where nfnum = 7001").toInt();
    TItensDevolucaoFornecedor d;
    // The result is declared outside the macro because the code below reads it, while the
    // assignment inside lets a refusal by the loader fail the test here with its own message. 60
    // is the supplier and 960 the return operation registered above.
    ASSERT_NO_THROW(d = CarregarItensDevolucaoFornecedor(entrada, 1, 60, 960));
    QStringList itens;
    for (const QVariantMap& i : d.Itens)
        itens << i.value(QStringLiteral("nfiprocod")).toString() + u':' + i.value(QStringLiteral("nficstpiscofinscod")).toString();
    // The entry was saved with 50 and the return must carry 49, so the code is translated through
    // the table row written above instead of being copied.
    EXPECT_EQ(itens.join(u' '), "100:49 101:49");
    QStringList unidades;
    for (const QVariantMap& i : d.Itens)
        unidades << i.value(QStringLiteral("nfiuveun")).toString().trimmed();
    // The two lists can be compared by position because product 100 uses packaging 1000 and
    // product 101 uses 1010, so both queries give them in the same sequence.
    EXPECT_EQ(unidades.join(u' '), valor("select string_agg(trim(uveun), ' ' order by uvecod) from uve where uvecod in"
                                         " (1000, 1010)"));
    // If the unit were blank in the packagings and in the return alike, the comparison above would
    // still hold. This line keeps it from passing on blanks.
    EXPECT_FALSE(unidades.join(QString()).isEmpty());
}

// The failure is placed as late as possible, when note, payables and stock have been written
// inside the same save. If any of it were committed on its own, one of the counts or the stock
// text below would give it away.
TEST_F(FormNFPedCompraTest, ASaveThatFailsWritesNothing)
{
    // The whole stock table is taken as one text, so a product the note does not touch is covered
    // as well.
    const QString antes = valor("select string_agg(estprocod || ':' || estqtde || ':' || estqtdebloq, ' ' order by"
                                " estprocod) from est");
    // The last step fails: the blocked stock's movement of product 101.
    sql("create function f_falha() returns trigger language plpgsql as $$ begin if new.estmvprocod = 101 then"
        " raise exception 'falha planejada'; end if; return new; end $$;"
        "create trigger falha before insert on estbloqmv for each row execute function f_falha();");
    notaValida();
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    EXPECT_FALSE(gravar());
    // The message must carry both the plain statement that nothing was saved and the text raised
    // by the database, which is what lets a user report the cause.
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith("A nota fiscal não foi gravada.")) << respostas.Ultima().mensagem.toStdString();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains("falha planejada"));
    for (const char* t : {"nf", "nfi", "nfpg", "cpr", "cprpg", "doc", "estmv", "estbloqmv", "nfs"})
        EXPECT_EQ(valor(QStringLiteral("select count(*) from %1").arg(QLatin1String(t))), "0") << t;
    EXPECT_EQ(valor("select pcsta from pc where pccod = 1"), "AA");
    EXPECT_EQ(valor("select string_agg(estprocod || ':' || estqtde || ':' || estqtdebloq, ' ' order by estprocod) from"
                    " est"),
              antes);
    // The note stays as typed, and saves once the fault is gone.
    EXPECT_TRUE(tela->QueryNF.IsEditing());
    // Nothing is typed again between the failed save and the next one. The items must still be in
    // the dataset, and the second click must write them in full, so the failed attempt may not
    // have marked the rows as saved.
    EXPECT_EQ(tela->QueryNFI.RecordCount(), 2);
    sql("drop trigger falha on estbloqmv");
    EXPECT_TRUE(gravar()) << respostas.TextosMensagens().join(u'|').toStdString();
}

TEST_F(FormNFPedCompraTest, TwoWorkstationsOneOrderOrOneInvoice)
{
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    // The order invoiced on another workstation after this one loaded it.
    notaValida();
    // Changed straight in the database, so the open screen still believes the order is open. The
    // save has to look at the order's status again and not trust what it loaded.
    sql("update pc set pcsta = 'FT' where pccod = 1");
    EXPECT_FALSE(gravar());
    EXPECT_EQ(respostas.Ultima().mensagem,
              "A nota fiscal não foi gravada.\r\nO pedido de compra 1 não está mais em aberto (faturado ou excluído em "
              "outra estação).");
    EXPECT_EQ(valor("select count(*) from nf"), "0");
    // The supplier's invoice entered against another order on another workstation after the checks passed here:
    // the unique key of third-party entries refuses this one as the duplicate it is.
    sql("update pc set pcsta = 'AA' where pccod = 1");
    notaValida();
    // Checks and writing are called separately here, in place of one click on save, so that the
    // other workstation's row can be put in between them. That gap is where the checks have
    // nothing to object to and only the database can refuse.
    ASSERT_TRUE(tela->ConferirNota());
    sql("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao) values"
        " (1, 60, 7001, '1', 900, 'NA', 'T')");
    EXPECT_FALSE(tela->GravarNota());
    EXPECT_EQ(respostas.Ultima().mensagem, "Nota Fiscal já cadastrada.");
    // The one note is the other workstation's. Together with the order still at "AA", it shows
    // that the refused save was undone as a whole.
    EXPECT_EQ(valor("select count(*) from nf"), "1");
    EXPECT_EQ(valor("select pcsta from pc where pccod = 1"), "AA");
}

TEST_F(FormNFPedCompraTest, TheLotsOfAnItem)
{
    // 10 packages of 12 of product 100; lot "C" of the product known in the company; order 2 the same.
    sql("update conf set conf_usa_controledelote = 'S' where confempparcod = 1;"
        "delete from pci where pciprocod = 101;"
        "update pci set pciqtde = 10, pciuvemult = 12, pcivl = 50 where pcipccod = 1;"
        "update opnf set opnfcped = 'N', opnfcpr = 'N' where opnfcod = 900; delete from pcpg;"
        "insert into pc (pccod, pcempparcod, pcforparcod, pcopnfcod, pcsta, pctipofrete, pcvltotal, pccadhorario)"
        " values (2, 1, 60, 900, 'AA', 'C', 500, now()), (3, 1, 60, 900, 'AA', 'C', 500, now());"
        "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciuvessegcod, pciuveun, pciuvemult,"
        " pciqtde, pcivl) values (2, 1, 100, 1000, 1, 'FD', 12, 10, 50), (3, 1, 100, 1000, 1, 'FD', 12, 10, 50);"
        "insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedes, ltempparcod, ltclassificacao,"
        " ltvalidade) values (500, 100, 'C', current_date, 'C', 1, 'BOA', current_date + 90);"
        "select setval(pg_get_serial_sequence('lote', 'lotecod'), 500);");
    // Takes the form as a parameter because two screens are filled in further down. 10 packages
    // are received, the full quantity ordered, so the lots of the item must add up to 10. It ends
    // on the lots tab, where lote() types.
    const auto nota = [this](TFormNFPedCompra* t, int pedido, int numero) {
        t->CarregarPedidoCompra(pedido);
        ASSERT_TRUE(t->QueryPCI.Locate(QStringLiteral("pciprocod"), 100));
        t->QueryPCI.Edit();
        t->QueryPCI[u"pciqtdeent"].SetAsFloat(10);
        t->QueryPCI.Post();
        t->tbCalcular->click();
        t->QueryNF[u"nfnum"].SetAsInteger(numero);
        t->QueryNF[u"nfserie"].SetAsString(QStringLiteral("1"));
        t->QueryNF[u"nfdemi"].SetValue(QDate::currentDate());
        t->QueryNF[u"nfdsai"].SetValue(QDate::currentDate());
        t->cbModelo->setCurrentIndex(1);
        t->PageControl1->setCurrentIndex(3);
    };
    // Return in the quantity field is what hands the lot over. What follows depends on the number:
    // a lot the company knows is attached at once, a new one first asks for its data and waits for
    // the save button of the lot.
    const auto lote = [](TFormNFPedCompra* t, const char* numero, const char* qtde) {
        Redigitar(t->EditLtNumero, QString::fromLatin1(numero));
        Redigitar(t->EditLtQtde, QString::fromLatin1(qtde));
        QTest::keyClick(t->EditLtQtde, Qt::Key_Return);
    };
    // One text per attached lot: number, quantity in packages, and the code of its row. A new lot
    // has code 0 since its row does not exist until the note is saved; lot "C" shows 500. The
    // number typed as "a" comes back as "A".
    const auto lotes = [](TFormNFPedCompra* t) {
        QStringList l;
        t->QNfiLote.VisitarRegistros([&](bool) {
            l << t->QNfiLote[u"nfiltnumero"].AsString() + QLatin1Char(':') + t->QNfiLote[u"nfiltqtde"].AsString() +
                     QLatin1Char(':') + t->QNfiLote[u"nfiltid"].AsString();
        });
        return l.join(u' ');
    };
    // Opened after lot control was switched on, which is why the panel that the first test expects
    // hidden has to be visible here.
    abrir();
    EXPECT_FALSE(tela->PanelLotes->isHidden());
    nota(tela, 1, 7001);
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    // A new lot: its data completed and saved before it is attached.
    lote(tela, "a", "6");
    EXPECT_TRUE(tela->bbGravarLote->isEnabled());
    EXPECT_EQ(lotes(tela), "") << "attached only once its data are saved";
    // Leaving the lot's data unsaved: the first time nothing is said, then the clerk is told and sent back.
    auto* classificacao = Achar<QLineEdit>(tela, "DBEditLtClassificacao");
    auto* numero = Achar<QLineEdit>(tela, "DBEditLtNumero");
    // A new lot moves the cursor to its classification. The steps below start from that, since
    // they test what happens when the focus leaves the lot's data.
    ASSERT_TRUE(classificacao->hasFocus());
    // Counted from here, because earlier steps may have shown messages of their own. The first
    // time the focus leaves adds none, the second adds exactly one.
    const qsizetype avisos = respostas.Mensagens().size();
    tela->DBGridNFI->setFocus();
    EXPECT_EQ(respostas.Mensagens().size(), avisos);
    classificacao->setFocus();
    tela->DBGridNFI->setFocus();
    ASSERT_EQ(respostas.Mensagens().size(), avisos + 1);
    EXPECT_EQ(respostas.Ultima().mensagem, "É necessário gravar ou cancelar as alterações nesse lote.");
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    EXPECT_TRUE(numero->hasFocus()) << "the cursor back on the lot's number";
    Redigitar(classificacao, QStringLiteral("BOA"));
    tela->bbGravarLote->click();
    // A lot the company knows: taken as it is.
    lote(tela, "C", "3");
    EXPECT_EQ(lotes(tela), "A:6:0 C:3:500");
    EXPECT_EQ(tela->DBGridLotes->model()->rowCount(), 2) << "the item's lots shown";
    FotografarTela(tela, {.Abas = "PageControl1", .Aba = 3, .Textos = {{"DBGridLotes[0,0]", "A"}, {"DBGridNFI[0,0]", "100"}, {"DBEditForn", "60"}, {"DBEditLtClassificacao", "BOA"}, {"LabelValidade", "Data de Validade"}}});
    // 6 and 3 packages against 10 on the item. The message states both figures, in packages and
    // not in units.
    EXPECT_FALSE(gravar());
    EXPECT_EQ(respostas.Ultima().mensagem,
              " A quantitdade do produto não está igual às somas das quantidades dos lotes. \r\n Produto : 100\r\n "
              "Quantidade calculada nos lotes  : 9\r\n Quantidade no item : 10");
    // Typed again, the lot keeps the last quantity.
    lote(tela, "C", "4");
    // Typing a lot that is already attached replaces its quantity: 4 and not 7, and no second row.
    // With 6 + 4 = 10 the note can be saved.
    EXPECT_EQ(lotes(tela), "A:6:0 C:4:500");
    ASSERT_TRUE(gravar()) << respostas.TextosMensagens().join(u'|').toStdString();
    // Reads the same stock from two places, the lot's own columns and the sum of its rows in the
    // stock by lot. They are written separately and have to agree.
    const auto lotesBanco = [this] {
        return valor("select string_agg(ltnumero || ':' || ltestoque::numeric(15,0) || ':' || ltqtdeentrada::numeric(15,0)"
                     " || ':' || coalesce((select sum(estloteqtde)::numeric(15,0) from estlote where estlotelotecod ="
                     " lotecod), 0), ' ' order by ltnumero) from lote where ltprocod = 100");
    };
    EXPECT_EQ(lotesBanco(), "A:72:72:72 C:48:48:48") << "6 and 4 packages of 12; the lot stock as the lots' own";
    // The note keeps its lots in packages, 6 and 4, while the lot stock above is in units, 72 and
    // 48. Mixing the two would be wrong by the packaging's factor of 12.
    EXPECT_EQ(valor("select string_agg(nfiltnumero || ':' || nfiltqtde::numeric(15,0), ' ' order by nfiltnumero) from"
                    " nfilote join nf on nfcod = nfilotenfcod where nfnum = 7001"),
              "A:6 C:4");

    // Two entries creating lot "D" at once: one row holding both.
    QPointer<TFormNFPedCompra> outra = new TFormNFPedCompra;
    MostrarAtiva(outra);
    abrir();
    nota(tela, 2, 7002);
    nota(outra, 3, 7003);
    // Both screens complete lot "D" before either is saved, so both hold it as new. The second
    // save then finds that the first has created the row and must add to it.
    for (TFormNFPedCompra* t : {tela.data(), outra.data()}) {
        lote(t, "D", "10");
        t->bbGravarLote->click();
    }
    ASSERT_TRUE(gravar(7002));
    // Clicked directly because gravar() works on the fixture's own screen; the database is then
    // asked for note 7003 by hand.
    outra->tbGravar->click();
    EXPECT_EQ(valor("select count(*) from nf join nfi on nfinfcod = nfcod where nfnum = 7003"), "1")
        << respostas.TextosMensagens().join(u'|').toStdString();
    // One row with 240 units: 10 packages of 12 from each of the two notes. Two rows, or 120,
    // would mean the second save ignored or overwrote the first.
    EXPECT_EQ(valor("select count(*) || ':' || sum(ltestoque)::numeric(15,0) from lote where ltnumero = 'D'"), "1:240");
    EXPECT_EQ(valor("select sum(estloteqtde)::numeric(15,0) from estlote join lote on lotecod = estlotelotecod where"
                    " ltnumero = 'D'"),
              "240");
    delete outra.data();

    // An item without lots passes (its lots are the release's check).
    sql("update pc set pcsta = 'AA' where pccod = 1");
    abrir();
    nota(tela, 1, 7004);
    EXPECT_TRUE(gravar(7004));
}

TEST_F(FormNFPedCompraTest, SharesRoundingAndTheInstallmentTab)
{
    notaValida();
    ScriptedAnswers respostas;
    // Header freight 30,00 over items of 200,00 and 300,00: shared by value, unrounded.
    tela->QueryNF[u"nfvf"].SetAsFloat(30);
    // The items are worth 200 and 300 of 500, so 30,00 of freight is shared as 12 and 18.
    tela->RatearDespesasItens();
    QStringList fretes;
    tela->QueryNFI.VisitarRegistros([&](bool) { fretes << QString::number(tela->QueryNFI[u"nfi_frete"].AsFloat()); });
    EXPECT_EQ(fretes.join(u','), "12,18");
    // Totals compared to the cent: 500,004 against 500,000 agree; 500,006 against 500,004 do not.
    tela->QueryNF[u"nfvf"].SetAsFloat(0);
    // Sharing again with zero clears the freight from the items, so the comparisons below work on
    // 200 + 300 alone.
    tela->RatearDespesasItens();
    // Both sides are rounded to the cent and then compared; there is no tolerance. In the first
    // row 500,000 and 500,004 both round to 500,00. In the second the items give 500,004, still
    // 500,00, and the header 500,006 gives 500,01: only 0,002 apart, and refused.
    struct {
        double item, cabecalho;
        bool confere;
    } const totais[] = {{200, 500.004, true}, {200.004, 500.006, false}};
    for (const auto& c : totais) {
        tela->QueryNFI.First();
        tela->QueryNFI.Edit();
        tela->QueryNFI[u"nfivt"].SetAsFloat(c.item);
        tela->QueryNFI.Post();
        tela->QueryNF[u"nfvc"].SetAsFloat(c.cabecalho);
        // An answer is queued only for the row that shows a message, so none is left over for a
        // later question.
        if (!c.confere)
            respostas.Responder(mrOk);
        EXPECT_EQ(tela->ConferirTotaisCabecalho(), c.confere) << c.cabecalho;
    }
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith("Os Valores total da nota não conferem."));
    tela->QueryNFI.First();
    tela->QueryNFI.Edit();
    // Item and header go back to 200 and 500 so that the save at the end of the test gets past the
    // totals and reaches the question about the installments.
    tela->QueryNFI[u"nfivt"].SetAsFloat(200);
    tela->QueryNFI.Post();
    tela->QueryNF[u"nfvc"].SetAsFloat(500);

    // Installment 5 typed on a list of two looks up the order's installment 3, which it lacks: asked, naming the
    // zero date; No adds nothing.
    tela->PageControl1->setCurrentIndex(4);
    tela->EditParcela->setText(QStringLiteral("5"));
    tela->EditTipoCobranca->setText(QStringLiteral("2"));
    tela->EditValorParcela->setText(QStringLiteral("10,00"));
    const QString vencimento = QDate::currentDate().addDays(5).toString(QStringLiteral("dd/MM/yyyy"));
    tela->EditVencimento->setText(vencimento);
    respostas.Responder(mrNo);
    // The handler is called directly, with the four fields already filled in. The queued No
    // answers the question it raises.
    tela->EditVencimentoEnter();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("O pedido não possui a parcela 3.\r\nPrazo informado no pedido: 0 dia(s).\r\nVencimento "
                             "previsto de acordo com a data de emissão da NF: 30/12/1899\r\nVencimento informado nas "
                             "condições de pagamento da NF: ") +
                  vencimento +
                  QStringLiteral("\r\nData de vencimento não confere com a negociação do pedido.\r\nDeseja continuar "
                                 "com a entrada mesmo assim?"));
    EXPECT_EQ(tela->QueryNFPg.RecordCount(), 2);
    // Yes adds it as the third, renumbered by due date; the save then asks about three against the order's two.
    respostas.Responder(mrYes);
    // The fields are not typed again after the No, so refusing must have left them as they were.
    tela->EditVencimentoEnter();
    ASSERT_EQ(tela->QueryNFPg.RecordCount(), 3);
    tela->QueryNFPg.First();
    // The new installment falls due in 5 days and the other two in 28 and 58, so it moves to the
    // front although it was typed last and with number 5.
    EXPECT_EQ(tela->QueryNFPg[u"nfpgv"].AsFloat(), 10.0) << "the earliest due first";
    respostas.AceitarAvisos();
    respostas.Responder(mrNo);
    // The No to the question about three installments against two is what stops this save, as the
    // last message below confirms.
    EXPECT_FALSE(gravar());
    EXPECT_EQ(respostas.Ultima().mensagem,
              "As condições de pagamento não estão de acordo com o que foi negociado no pedido.\r\nNo pedido têm-se: 2 "
              "parcela(s) Na nota :3 parcela(s)\r\n Deseja continuar mesmo assim?");
    tela->PageControl1->setCurrentIndex(4);
    FotografarTela(tela, {.Abas = "PageControl1", .Aba = 4, .Textos = {{"DBGridNFPg[0,0]", "1"}, {"DBEditForn", "60"}, {"EditCNPJ", "11222333000181"}, {"Label_DBEditForn", "Código"}}});
}

// "&Imprimir" as the report: the project's sixteen parameters from the note, the company, the supplier (its
// customer record's delivery address when it has one) and the user who entered it.
TEST_F(FormNFPedCompraTest, PrintingTheNoteAsTheReport)
{
    // The user matters here: the last parameter of the report is the name of whoever entered the
    // note, and the expected value is read from registration 2.
    Entrar(2, QStringLiteral("suporte"));
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    int vistos = 0;
    // Replaces the viewer by a counter, so the test can tell whether a report was produced without
    // opening anything. The function holds a reference to a local variable and must be taken out
    // again at the end of the test.
    DMImpressao().Visualizador = [&vistos](const QString&) { ++vistos; };

    // No note on the screen (the button is off then; the action still refuses).
    abrir();
    EXPECT_FALSE(Achar<QAbstractButton>(tela, "tbImprimir")->isEnabled());
    respostas.ResponderDialogo(tipoImpressora(1));
    // Calls the action itself, since a click on the disabled button would do nothing and prove
    // nothing.
    tela->tbImprimirClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nestas condições não há o que ser impresso."));
    EXPECT_EQ(vistos, 0);

    notaValida();
    ASSERT_TRUE(gravar()) << respostas.TextosMensagens().join(u'|').toStdString();
    // Gives the supplier a full address of its own. The first case must ignore it in favour of the
    // customer record's delivery address, the second must fall back to it.
    sql("update par set parfan = 'SUL', parierg = '0734', parrua = 'RUA DO FORNECEDOR', parbai = 'CENTRO',"
        " parcep = '70000000', parfone = '6133330000', parfax = '6133331111' where parcod = 60");
    // Expected company and user values are read from the database, so the test does not depend on
    // what the base set-up calls them.
    const QString empresa = valor("select pardes from par where parcod = 1");
    const QString usuario = valor("select pardes from par where parcod = 2");
    struct Caso {
        const char* nome;
        int tipo; // the printer-type dialog's answer
        const char* frete;
        const char* preparo;
        const char *tipoFrete, *rua, *bairro, *municipio, *fone, *fax;
    };
    // The first customer record has an empty delivery fax while the supplier has one. The report
    // must show it empty: the delivery address is taken as a whole, not filled up field by field
    // from the supplier's.
    const Caso casos[] = {
        // The screen's type is still empty: closing the dialog prints the report.
        {"closed without a choice, FOB, the customer's delivery address", -1, "F",
         "insert into cli (cliparcod, clicontricms, climuncodent, cliruaent, clibaient, clicepent, clifoneent,"
         " clifaxent) values (60, 'S', 5208707, 'RUA DA ENTREGA', 'SETOR SUL', '74000000', '6233334444', '')",
         "FOB", "RUA DA ENTREGA", "SETOR SUL", "Goiânia-GO  CEP:74000000", "6233334444", ""},
        {"inkjet, CIF, the supplier's own address", 1, "C", "delete from cli where cliparcod = 60", "CIF",
         "RUA DO FORNECEDOR", "CENTRO", "Brasília-DF  CEP:70000000", "6133330000", "6133331111"},
    };
    for (const Caso& c : casos) {
        sql(c.preparo);
        tela->QueryNF.Edit();
        tela->QueryNF[u"nftf"].SetAsString(QString::fromLatin1(c.frete));
        tela->QueryNF.Post();
        respostas.ResponderDialogo(tipoImpressora(c.tipo));
        const int antes = vistos;
        imprimir();
        ASSERT_EQ(vistos, antes + 1) << c.nome << respostas.TextosMensagens().join(u'|').toStdString();
        const TDMImpressao::TExecucao& e = DMImpressao().UltimaExecucao();
        EXPECT_EQ(e.Projeto, QStringLiteral("NotaFiscal.RAV"));
        QStringList obtidos;
        // The first entries of the list are standard parameters; skipping QuantidadePadrao of them
        // leaves the ones that belong to this report, in the order in which they are passed.
        for (const auto& [nome, valor] : e.Parametros.mid(e.QuantidadePadrao))
            obtidos << nome + u'=' + valor;
        const QString cnpj = FormatarCPFCNPJ(valor("select parcnpjcpf from par where parcod = 1"));
        const QStringList esperados{
            QStringLiteral("Vorizira1=") + empresa,
            QStringLiteral("Vorizira2=CNPJ:") + cnpj + QStringLiteral("  Inscr.Est.:") +
                valor("select coalesce(parierg, '') from par where parcod = 1"),
            QStringLiteral("Vorizira3=") +
                valor("select coalesce(parrua, '') || ', ' || coalesce(parbai, '') || ', ' || mundes || '-' ||"
                      " munufsigla from par join mun on muncod = parmuncod where parcod = 1"),
            QStringLiteral("Vorizira4=") +
                valor("select coalesce(parcep, '') || ' Fone: ' || coalesce(parfone, '') || ', Fax: ' ||"
                      " coalesce(parfax, '') from par where parcod = 1"),
            QStringLiteral("EntRazao=FORNECEDOR SUL LTDA"),
            QStringLiteral("EntFantasia=SUL"),
            QStringLiteral("EntCNPJ=11222333000181"),
            QStringLiteral("EntIE=0734"),
            QStringLiteral("EntRua=") + QString::fromUtf8(c.rua),
            QStringLiteral("EntBai=") + QString::fromUtf8(c.bairro),
            QStringLiteral("EntMun=") + QString::fromUtf8(c.municipio),
            QStringLiteral("EntFone=") + QString::fromUtf8(c.fone),
            QStringLiteral("EntFax=") + QString::fromLatin1(c.fax),
            QStringLiteral("TipoFrete=") + QString::fromLatin1(c.tipoFrete),
            QStringLiteral("Operacao=900 - COMPRA"),
            QStringLiteral("DesFunLancou=") + usuario};
        // Comparing one text with a line per parameter checks names, values, order and number at
        // once, and a failure prints both lists.
        EXPECT_EQ(obtidos.join(u'\n').toStdString(), esperados.join(u'\n').toStdString()) << c.nome;
        EXPECT_EQ(e.Linhas, 2) << "the note's items";
        EXPECT_TRUE(Achar<QAbstractButton>(tela, "tbImprimir")->isEnabled());
    }
    // A company whose city is not registered yet (a new installation's) still heads the report with its name.
    sql("update par set parmuncod = null where parcod = 1");
    respostas.ResponderDialogo(tipoImpressora(1));
    imprimir();
    EXPECT_EQ(DMImpressao().UltimaExecucao().Parametro(QStringLiteral("Vorizira1")), empresa);
    // Without a city the address line keeps its separators around empty parts. The point is that
    // the query behind the report still returns the company: a join that demanded a city would
    // lose the name as well.
    EXPECT_EQ(DMImpressao().UltimaExecucao().Parametro(QStringLiteral("Vorizira3")), QStringLiteral(", , -"));
    // The counter dies with this test. Left in place, the next report printed in the process would
    // write to a variable that no longer exists.
    DMImpressao().Visualizador = nullptr;
}

// "&Imprimir" on a dot-matrix printer: the note's draft in the company's draft layout, sent to the printer chosen;
// the note's values reach the selection bound.
TEST_F(FormNFPedCompraTest, PrintingTheNoteAsADraft)
{
    Entrar(2, QStringLiteral("suporte"));
    TFilaImpressaoDuplo fila;
    RegistrarDialogoImpressoras();
    notaValida();
    {
        ScriptedAnswers r;
        r.AceitarAvisos();
        ASSERT_TRUE(gravar()) << r.TextosMensagens().join(u'|').toStdString();
    }
    // The new installation's draft layout (1) prints.
    ScriptedAnswers respostas;

    // A cancelled printer choice prints nothing and says nothing.
    respostas.ResponderDialogo(tipoImpressora(0)).ResponderDialogo(impressora(QString()));
    imprimir();
    EXPECT_EQ(fila.Recebido(), QByteArray());
    // Compares with an empty list, so the cancelled choice may not show even a plain notice.
    EXPECT_EQ(respostas.TextosMensagens(), QStringList());

    // The type chosen stays: closing the dialog next time prints the draft again.
    QString pergunta;
    // Answers are queued in the order in which the dialogs open: printer type, printer, final
    // message. The type dialog is closed without a choice, so the dot-matrix type picked in the
    // cancelled attempt has to be remembered. `pergunta` receives the text of the printer dialog.
    respostas.ResponderDialogo(tipoImpressora(-1)).ResponderDialogo(impressora(fila.Fila(), &pergunta)).Responder(mrOk);
    imprimir();
    EXPECT_EQ(pergunta, valor("select upper(usulogin) from usu where usufunparcod = 2") +
                            QStringLiteral(",n prepare a impressora:"));
    const QByteArray rascunho = fila.Recebido();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Foi impresso um rascunho."));
    // The start codes contain a zero byte. QByteArrayLiteral keeps the full length, where an
    // ordinary C string would end at that byte and compare almost nothing.
    EXPECT_TRUE(rascunho.startsWith(QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1b\x43\x2c"))) << "start codes";
    EXPECT_TRUE(rascunho.endsWith('\x0c'));
    // Latin-1 maps each byte to one character, so the control codes stay in the text and can be
    // searched for together with the words around them.
    const QString texto = QString::fromLatin1(rascunho);
    const QString dia = QDate::currentDate().addDays(-2).toString(QStringLiteral("dd/MM/yyyy"));
    // Whole fragments with their padding are looked for, because the layout is made of fixed
    // columns. In the customer line the literal is split after the escape code: a C++ hex escape
    // takes as many hex digits as follow, and the "C" of the next word would be read as part of
    // it.
    for (const QString& trecho :
         {QStringLiteral("        PEDIDO: 0000000").leftJustified(38) + QStringLiteral("CONTROLE: 007001").leftJustified(25) +
              QStringLiteral("DATA DE EMISSAO: ") + dia,
          QStringLiteral("        OPERACAO : 3 COMPRA\r\n"),
          QStringLiteral("        \x1b\x32" "CLIENTE: 000000060 - FORNECEDOR SUL LTDA\r\n"),
          QStringLiteral("        C.N.P.J./C.P.F.: 11.222.333/0001-81"), QStringLiteral("\x1b\x30\r\n"),
          QStringLiteral("        COND. PAGAMENTO : \r\n        ") + QString(129, u'='),
          QStringLiteral("QTDE DE ITENS: 0002"), QStringLiteral("VALOR TOTAL   :        500,00\r\n")})
        EXPECT_TRUE(texto.contains(trecho)) << trecho.toStdString() << "\n" << texto.toStdString();
    // Item lines: quantity, description, packaging and unit cut to their widths, prices right-aligned.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("        40,00       .{35}.{17}FD       0000100    .{11}"
                                                                 "           5,00         200,00\r\n"))))
        << texto.toStdString();

    // The note no longer an entry the draft selects (excluded): nothing to print; layouts 0 and 8 (beyond the seven)
    // print nothing and say nothing.
    sql("update nf set nfsta = 'EX' where nfnum = 7001");
    respostas.ResponderDialogo(tipoImpressora(0)).ResponderDialogo(impressora(fila.Fila())).Responder(mrOk);
    imprimir();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não existe nada a ser impresso."));
    // Still equal to the first draft, so no byte was added, not even the start codes of an empty
    // page.
    EXPECT_EQ(fila.Recebido(), rascunho);
    const QList<TChaveNota> nota{{1, 60, 7001, valor("select nfserie from nf where nfnum = 7001")}};
    // Clears the messages so far; the checks for silence on the two layouts would otherwise find
    // the earlier texts.
    respostas.Limpar();
    sql("update conf set conflayrascunho = 0");
    ImprimirRascunhoNota(nota, fila.Fila(), true, false);
    EXPECT_EQ(respostas.TextosMensagens(), QStringList());
    sql("update conf set conflayrascunho = 8");
    ImprimirRascunhoNota(nota, fila.Fila(), true, false);
    EXPECT_EQ(respostas.TextosMensagens(), QStringList());
    EXPECT_EQ(fila.Recebido(), rascunho);
}

// Deleting a saved note: the refusals change nothing; a deletion undoes the save and opens the order again.
class ExclusaoNFPedCompraTest : public FormNFPedCompraTest {
public:
    void SetUp() override
    {
        FormNFPedCompraTest::SetUp();
        // Puts employee 2 in function 16, the one allowed to delete released notes. Cases that
        // need a refusal change it afterwards, so the reset between cases has to restore it.
        sql("delete from fun where funparcod = 2; insert into fun (funparcod, funempparcod, funfunccod) values"
            " (2, 1, 16);");
    }
    // Note 7001 of order 1 saved ("NA"): 40 of product 100 and 30 of 101, two installments with their titles.
    void salvar()
    {
        // Leaves the saved note on the screen, which is what excluir() then deletes. Messages are
        // accepted by answers that end with this helper, so they do not mix with those of the
        // deletion.
        notaValida();
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        ASSERT_TRUE(gravar()) << respostas.TextosMensagens().join(u'|').toStdString();
    }
    // Answers that let another workstation act while the question is on the screen.
    struct RespostasNoMeio : ScriptedAnswers {
        // Run when a confirmation is about to be answered, after the deletion has made its first
        // checks and before it starts writing. That is the window in which another workstation can
        // change the note.
        std::function<void()> aoPerguntar;
        int ExibirMensagem(TFormMens& janela, const TMensagemExibida& mensagem) override
        {
            // The callback is taken out of the member before it is called, so it runs once even if
            // a second question follows. It runs before the answer is given, so its SQL is in the
            // database when the deletion goes on.
            if (mensagem.tipo == tmConfirmacao && aoPerguntar)
                std::exchange(aoPerguntar, nullptr)();
            return ScriptedAnswers::ExibirMensagem(janela, mensagem);
        }
    };
    // "&Excluir" answered Yes to its question (a warning shown first takes the answer as OK), `AoPerguntar` run
    // while it is asked; the last message.
    QString excluir(std::function<void()> AoPerguntar = nullptr)
    {
        // These answers exist for one deletion, so Ultima() is its last message. The result is
        // empty when nothing was shown, for instance because the button was disabled.
        RespostasNoMeio respostas;
        respostas.AceitarAvisos().Responder(mrYes);
        respostas.aoPerguntar = std::move(AoPerguntar);
        Achar<QAbstractButton>(tela, "tbExcluir")->click();
        return respostas.Mensagens().isEmpty() ? QString() : respostas.Ultima().mensagem;
    }
    // Quantity, blocked and reserved, in that order, without decimals.
    QString estoque(int produto)
    {
        return valor(QStringLiteral("select estqtde::numeric(15,0) || ',' || estqtdebloq::numeric(15,0) || ',' ||"
                                    " estqtderes::numeric(15,0) from est where estprocod = %1 and estempparcod = 1")
                         .arg(produto));
    }
};

TEST_F(ExclusaoNFPedCompraTest, RefusalsChangeNothing)
{
    struct Caso {
        const char* nome;
        const char* preparar; // SQL after the save
        const char* noMeio;   // SQL of another workstation while the question is asked
        const char* mensagem; // the start of the last message
    };
    // The release as another workstation would leave it: status "SA" and nothing blocked. One case
    // applies it before the deletion and another during the question, which is why it has a name.
    const char* const liberada = "update nf set nfsta = 'SA' where nfnum = 7001; update est set estqtdebloq = 0;";
    // In the reserved-goods case the stock is 100 + 40 = 140, with 120 reserved and nothing
    // blocked. That leaves 20 available against the 40 the deletion would take out, the two
    // figures in the message.
    const Caso casos[] = {
        {"printed on the company's own form", "update nf set nf_p_form = 'S' where nfnum = 7001", nullptr,
         "Não é possível excluir uma nota impressa em próprio formulário nessa rotina."},
        {"released, the user of another function",
         "update nf set nfsta = 'SA' where nfnum = 7001; update est set estqtdebloq = 0;"
         "update fun set funfunccod = 5 where funparcod = 2",
         nullptr, "Esta Nota Fiscal já foi atualizada!"},
        {"released at another workstation meanwhile", "", liberada, "A situação desta nota fiscal mudou"},
        {"released, its goods reserved meanwhile", liberada, "update est set estqtderes = 120 where estprocod = 100",
         " O produto: 100 - ARROZ não possui quantidade disponível compatível com a quantidade do item na nota fiscal."
         "\r\n Qtde. a ser excluída: 40\r\n Qtde. disponível em estoque: 20\r\n"},
        {"a title settled meanwhile", "", "update doc set docsta = 'BA' where doccod = (select min(cdedoccod) from cde)",
         "A parcela 1 / 2 desta nota já foi baixada (título "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sql("delete from cde; delete from docs; delete from doc; delete from cprpg; delete from cpr; delete from nfi;"
            "delete from nfpg; delete from nfs; delete from nf; update pc set pcsta = 'AA' where pccod = 1;"
            "update est set estqtde = 100, estqtdebloq = 0, estqtderes = 0 where estempparcod = 1;"
            "update fun set funfunccod = 16 where funparcod = 2;");
        salvar();
        sql(c.preparar);
        const auto estado = [this] {
            return valor("select string_agg(estprocod || ':' || estqtde || ':' || estqtdebloq || ':' || estqtderes, ' '"
                         " order by estprocod) from est");
        };
        // The stock as it stands when the deletion starts: after what the other workstation did.
        QString antes = estado();
        // The stock is read again inside the question, after the other workstation's change,
        // because that change is not the deletion's doing. When the refusal comes before any
        // question the callback never runs, and the value read just above is the one that counts.
        const QString mensagem = excluir([&] {
            if (c.noMeio)
                sql(c.noMeio);
            antes = estado();
        });
        EXPECT_TRUE(mensagem.startsWith(QString::fromUtf8(c.mensagem))) << mensagem.toStdString();
        // One note, two items, two payable installments, two titles and the order still invoiced.
        // A deletion that stopped halfway would lower one of the counts.
        EXPECT_EQ(valor("select count(*) || ',' || (select count(*) from nfi where nfinfnum = 7001) || ',' ||"
                        " (select count(*) from cprpg) || ',' || (select count(*) from doc) || ',' ||"
                        " (select pcsta from pc where pccod = 1) from nf where nfnum = 7001"),
                  "1,2,2,2,FT");
        EXPECT_EQ(estado(), antes);
        EXPECT_EQ(tela->QueryNF[u"nfnum"].AsInteger(), 7001) << "the note still shown";
    }
}

TEST_F(ExclusaoNFPedCompraTest, APendingNoteIsUndoneAndItsOrderOpenAgain)
{
    // Lot control: 40 packages of product 100 in the known lot "C".
    sql("update conf set conf_usa_controledelote = 'S' where confempparcod = 1;"
        "insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedes, ltempparcod, ltclassificacao,"
        " ltvalidade) values (500, 100, 'C', current_date, 'C', 1, 'BOA', current_date + 90);");
    notaValida();
    // The lot typed below is attached to the current item, so product 100 has to be located before
    // the lots tab is used. Product 101 gets no lot, which the save accepts.
    ASSERT_TRUE(tela->QueryNFI.Locate(QStringLiteral("nfipprocod"), 100));
    tela->PageControl1->setCurrentIndex(3);
    {
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        Redigitar(tela->EditLtNumero, QStringLiteral("C"));
        Redigitar(tela->EditLtQtde, QStringLiteral("40"));
        QTest::keyClick(tela->EditLtQtde, Qt::Key_Return);
        ASSERT_TRUE(gravar()) << respostas.TextosMensagens().join(u'|').toStdString();
    }
    const auto lote = [this] {
        return valor("select ltestoque::numeric(15,0) || ',' || ltqtdeentrada::numeric(15,0) || ',' ||"
                     " (select count(*) from nfilote) from lote where lotecod = 500");
    };
    // Confirms the starting point. The packaging here holds one unit, so 40 packages are 40 units
    // in the lot; without this check the zeros after the deletion could be zeros that were never
    // anything else.
    ASSERT_EQ(lote(), "40,40,1");
    ASSERT_EQ(estoque(100), "140,40,0");
    EXPECT_EQ(excluir(), "Nota Excluída.");
    // Stock and blocked stock back where they were (the free stock never moved), each change a movement.
    EXPECT_EQ(estoque(100), "100,0,0");
    EXPECT_EQ(estoque(101), "100,0,0");
    // One outgoing movement per item: the deletion writes movements against those of the entry and
    // does not delete them, so the product's statement still explains its balance.
    EXPECT_EQ(valor("select count(*) from estmv where estmvnatcod = 'S' and estmvprocod in (100, 101)"), "2");
    EXPECT_EQ(lote(), "0,0,0") << "the lot stays, empty";
    // The entry and its reversal must name the same packaging. The description is read from the
    // packaging's registration, so only the sequence E then S and the codes are fixed here.
    EXPECT_EQ(valor("select string_agg(estlotemvnatcod || ':' || estlotemvuvecod || ':' || estlotemvuvedes || ':' ||"
                    " trim(estlotemvuveun), ' ' order by estlotemvcod) from estlotemv where estlotemvlotecod = 500"),
              valor("select 'E:1000:' || uvedes || ':FD S:1000:' || uvedes || ':FD' from uve where uvecod = 1000"))
        << "both lot movements name the item's packaging";
    // The note's rows, payables and titles gone; the order open again with the entry quantities typed.
    EXPECT_EQ(valor("select (select count(*) from nf) || ',' || (select count(*) from nfi) || ',' || (select count(*)"
                    " from nfpg) || ',' || (select count(*) from nfs) || ',' || (select count(*) from cpr) || ',' ||"
                    " (select count(*) from cprpg) || ',' || (select count(*) from cde) || ',' || (select count(*) from"
                    " doc)"),
              "0,0,0,0,0,0,0,0");
    // The count of items received on the order goes back to 0 but the entry quantities stay at 40
    // and 30, so the clerk can enter the corrected note without typing them again.
    EXPECT_EQ(valor("select pcsta || ',' || pc_pcsobs || ',' || pcqtdetitensent || ',' || (select string_agg(pciprocod"
                    " || ':' || pciqtdeent::numeric(15,0), ' ' order by pciprocod) from pci where pcipccod = 1) from pc"
                    " where pccod = 1"),
              "AA,Pedido Estornado na Exclusão de nota de compra.,0,100:40 101:30");
    EXPECT_EQ(valor("select estcre::numeric(15,2) || ',' || estcustoant::numeric(15,2) from est where estprocod = 100"
                    " and estempparcod = 1"),
              "0.00,0.00")
        << "no other entry gives the cost";
    EXPECT_TRUE(tela->QueryNF.IsEmpty());
    // The order's dataset is closed too, so the screen holds neither a deleted note nor the order
    // behind it, and a new entry has to load it again.
    EXPECT_FALSE(tela->QueryPC.Active());
    // "&Novo" offers the order again.
    abrir();
    tela->CarregarPedidoCompra(1);
    EXPECT_EQ(tela->QueryPC[u"pcsta"].AsString().trimmed(), "AA");
}

TEST_F(ExclusaoNFPedCompraTest, TheCostComesBackFromTheEntriesThatRemain)
{
    // Two older released entries of product 100 (costs 4,00 and 4,50) and the saved note, the newest (5,00).
    const auto entrada = [this](int cod, int num, int dias, double custo) {
        // Inserts the entry directly as released, without going through the screen, so the
        // product's stock row is not touched. The deletion has to find cost and date from the
        // notes and items themselves.
        sql(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdemi)"
                           " values (%1, 1, 60, %2, '1', 900, 'SA', current_date - %3);"
                           "insert into nfi (nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod, nfipprocod, nfiqtde,"
                           " nfipuvemult, nficre) values (%2, '1', 60, 1, 100, 10, 1, %4);")
                .arg(cod)
                .arg(num)
                .arg(dias)
                .arg(custo)
                .toUtf8()
                .constData());
    };
    // Current cost, previous cost, then number, series, quantity and age in days of the last
    // entry, with "-" for what is empty.
    const auto custo = [this] {
        return valor("select estcre::numeric(15,2) || ',' || estcustoant::numeric(15,2) || ',' ||"
                     " coalesce(est_uenfnum::text, '-') || ',' || coalesce(trim(est_uenfserie), '-') || ',' ||"
                     " estqtdeue::numeric(15,0) || ',' || coalesce((current_date - estdue)::text, '-')"
                     " from est where estprocod = 100 and estempparcod = 1");
    };
    struct Caso {
        const char* nome;
        int diasNova;       // the newer entry's days before today; 0: none
        const char* depois; // cost, previous cost, last entry number, series, quantity, days ago
    };
    // With 7001 gone, 6002 is the newest: its 4,50 becomes the cost and the 4,00 of 6001 the
    // previous one. In the second case 6003 is newer than the deleted note, so its 9,00 and the
    // last-entry columns stay as they are, and only the previous cost moves from 5,00 to 4,50.
    const Caso casos[] = {
        {"the newest of three", 0, "4.50,4.00,6002,1,10,10"},
        {"the second of three: only the previous cost", 1, "9.00,4.50,7001,1,40,0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The last-entry columns are reset along with the stock, otherwise the values of the first
        // case could pass for results of the second.
        sql("delete from cde; delete from docs; delete from doc; delete from cprpg; delete from cpr; delete from nfi;"
            "delete from nfpg; delete from nfs; delete from nf; update pc set pcsta = 'AA' where pccod = 1;"
            "update est set estqtde = 100, estqtdebloq = 0, estcre = 0, estcustoant = 0, est_uenfnum = null,"
            " est_uenfserie = null, estqtdeue = 0, estdue = null where estempparcod = 1;");
        entrada(9001, 6001, 20, 4);
        entrada(9002, 6002, 10, 4.5);
        salvar();
        if (c.diasNova > 0) {
            // Added after the save and dated today, while note 7001 was issued two days ago. The
            // update that follows sets the costs as they stand after such an entry: 9,00 now and
            // the 5,00 of note 7001 before it.
            entrada(9003, 6003, 0, 9);
            sql("update est set estcre = 9, estcustoant = 5 where estprocod = 100 and estempparcod = 1");
        }
        ASSERT_EQ(valor("select estcre::numeric(15,2) from est where estprocod = 100 and estempparcod = 1"),
                  c.diasNova > 0 ? "9.00" : "5.00");
        EXPECT_EQ(excluir(), "Nota Excluída.");
        EXPECT_EQ(custo(), QString::fromLatin1(c.depois));
    }
}

// Two entries of product 100 against two orders: the later one saved is its last entry with its cost; deleted, the
// earlier one is again, and deleting that one too leaves the product with no last entry and no cost.
TEST_F(ExclusaoNFPedCompraTest, TheLastEntryGoesBackToTheEntryBefore)
{
    // The same columns as the last entry's data on the stock row, with the costs at the end. Taken
    // after each step, it shows the row moving forward with two saves and back with two deletions.
    const auto ultima = [this] {
        return valor("select coalesce(est_uenfnum::text, '-') || ',' || coalesce(trim(est_uenfserie), '-') || ',' ||"
                     " estqtdeue::numeric(15,0) || ',' || coalesce((current_date - estdue)::text, '-') || ',' ||"
                     " estcre::numeric(15,2) || ',' || estcustoant::numeric(15,2) from est where estprocod = 100"
                     " and estempparcod = 1");
    };
    salvar();
    EXPECT_EQ(ultima(), "7001,1,40,0,5.00,0.00") << "the save date; the order's price as the cost";
    // Order 2: 20 of product 100 at 6,00, one installment.
    sql("insert into pc (pccod, pcempparcod, pcforparcod, pcopnfcod, pcsta, pctipofrete, pcplpgcod, pctccod, pcdtprog,"
        " pcvltotal, pccadhorario, pcea) values (2, 1, 60, 900, 'AA', 'C', 2, 2, current_date, 120, now() - interval"
        " '20 days', 'N');"
        "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciuvessegcod, pciuveun, pciuvemult, pciqtde,"
        " pcivl) values (2, 1, 100, 1000, 1, 'FD', 1, 20, 6);"
        "insert into pcpg (pcpgpccod, pcpgcod, pcpgpcempparcod, pcpgtccod, pcpgvl, pcpgdtvenc) values"
        " (2, 1, 1, 2, 120, current_date + 10);");
    // The second note is filled in by hand because notaValida() is tied to order 1 and its two
    // installments. It is issued one day ago, so it is newer than note 7001, issued two days ago.
    abrir();
    tela->CarregarPedidoCompra(2);
    receber(100, 20);
    Achar<QAbstractButton>(tela, "tbCalcular")->click();
    tela->QueryNF[u"nfnum"].SetAsInteger(7002);
    tela->QueryNF[u"nfserie"].SetAsString(QStringLiteral("2"));
    tela->QueryNF[u"nfdemi"].SetValue(QDate::currentDate().addDays(-1));
    tela->QueryNF[u"nfdsai"].SetValue(QDate::currentDate().addDays(-1));
    tela->cbModelo->setCurrentIndex(1);
    tela->QueryNFPg.First();
    tela->QueryNFPg.Edit();
    // The order's term is 30 days (created 20 days ago, due in 10). Counted from an issue
    // yesterday, that is 29 days from today.
    tela->QueryNFPg[u"nfpgdvenc"].SetValue(QDate::currentDate().addDays(29));
    tela->QueryNFPg.Post();
    {
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        ASSERT_TRUE(gravar(7002)) << respostas.TextosMensagens().join(u'|').toStdString();
    }
    // The cost is now 6,00 and the 5,00 of note 7001 has moved to the previous cost.
    EXPECT_EQ(ultima(), "7002,2,20,0,6.00,5.00");
    EXPECT_EQ(excluir(), "Nota Excluída.");
    EXPECT_EQ(ultima(), "7001,1,40,2,5.00,0.00") << "the first entry's number, series, quantity and issue date";
    // The first deletion emptied the screen, so note 7001 is opened by its key: number, series,
    // supplier, company.
    tela->QueryNF.Close();
    tela->QueryNF.Open(QVariantList{7001, QStringLiteral("1"), 60, 1});
    EXPECT_EQ(excluir(), "Nota Excluída.");
    EXPECT_EQ(ultima(), "-,-,0,-,0.00,0.00") << "the only entry gone";
}

TEST_F(ExclusaoNFPedCompraTest, AReleasedNoteByAUserOfFunction16)
{
    salvar();
    // Released: its goods free in stock, nothing blocked.
    sql("update nf set nfsta = 'SA' where nfnum = 7001; update est set estqtdebloq = 0;");
    // Does not use excluir(), which returns only the last message: here the whole list is
    // compared, to show that a released note is deleted after a question of its own and without
    // any other text.
    ScriptedAnswers respostas;
    respostas.AceitarAvisos().Responder(mrYes);
    tela->tbExcluirClick();
    ASSERT_EQ(respostas.TextosMensagens(),
              QStringList({QStringLiteral("Nota já atualizada!\r\nTem certeza que deseja excluir esta nota fiscal?"),
                           QStringLiteral("Nota Excluída.")}));
    // The goods were free and not blocked, so the deletion takes them out of the plain quantity;
    // the blocked stock must stay at 0 and not go negative.
    EXPECT_EQ(estoque(100), "100,0,0");
    EXPECT_EQ(estoque(101), "100,0,0");
    EXPECT_EQ(valor("select (select count(*) from nf) || ',' || pcsta from pc where pccod = 1"), "0,AA");
}

// A deletion here and a release of the same pending note at once on another workstation (the day's workstation
// program: its own process and connection, the entry update screen): a third connection holds product 100's stock
// row so that whichever took the note's row first waits there holding it, and is then let go. The one that took the
// note wins; the other is refused, or finds nothing left and says so; the stock is what the winner left.
TEST_F(ExclusaoNFPedCompraTest, ADeletionAndAReleaseOfOneNoteAtOnce)
{
    // Each case states both sides of the race: what the deletion says here and what the release
    // says in the other process. Exactly one of them may succeed, and note and stock must match
    // the one that did.
    struct Caso {
        const char* nome;
        bool exclusaoPrimeiro;
        const char* exclusao;  // the start of the deletion's last message
        const char* liberacao; // the release's last message, its line breaks as blanks
        const char* nota;      // what is left of the note
        const char* estoque;   // products 100 and 101: quantity, blocked
    };
    const Caso casos[] = {
        {"the deletion takes the note first", true, "Nota Excluída.",
         "Nenhuma nota liberada. Nota(s) excluída(s) por outra estação: 7001.", "", "100:100:0 101:100:0"},
        {"the release takes the note first", false, "A situação desta nota fiscal mudou", "Estoque liberado!", "SA",
         "100:140:0 101:130:0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The movements of the blocked stock are deleted as well, unlike in the other tests,
        // because the last check of the loop adds them up and compares them with the stock row.
        sql("delete from cde; delete from docs; delete from doc; delete from cprpg; delete from cpr; delete from nfi;"
            "delete from nfpg; delete from nfs; delete from nf; update pc set pcsta = 'AA' where pccod = 1;"
            "update est set estqtde = 100, estqtdebloq = 0, estqtderes = 0 where estempparcod = 1; delete from estbloqmv;");
        salvar();
        const QString nota = valor("select nfcod from nf where nfnum = 7001");
        TDatabase trava;
        trava.Open(params());
        // Row locks and the transaction's advisory lock last until the transaction ends, so the
        // Commit() further down is the single act that lets both sides go.
        trava.StartTransaction();
        if (c.exclusaoPrimeiro) // the release waits to be let go
            ExecutarComando(trava, QStringLiteral("select pg_advisory_xact_lock(139)"));
        // Both the deletion and the release need this row, so whichever holds the note stops here.
        // The winner is then decided before anything moves on, and not by which process happens to
        // be faster.
        ExecutarComando(trava, QStringLiteral("select 1 from est where estempparcod = 1 and estprocod = 100 for update"));
        QProcess estacao;
        QProcessEnvironment amb = AmbienteEstacao(QStringLiteral("TAVOREN_DIA_"));
        amb.insert(QStringLiteral("TAVOREN_DIA_LOGIN"), QStringLiteral("tavoren"));
        amb.insert(QStringLiteral("TAVOREN_DIA_FUNCIONARIO"), QStringLiteral("2"));
        amb.insert(QStringLiteral("TAVOREN_DIA_SESSAO"), QStringLiteral("0"));
        estacao.setProcessEnvironment(amb);
        QStringList argumentos{QStringLiteral("liberar"), nota};
        // Passing the number of the advisory lock makes the release wait on it before it takes the
        // note, which leaves the note free for the deletion. Without the argument the release goes
        // straight on and stops at the stock row with the note in its hands.
        if (c.exclusaoPrimeiro)
            argumentos << QStringLiteral("139");
        estacao.start(CaminhoCompilacao(TAVOREN_ESTACAO_DIA), argumentos);
        QByteArray saida;
        // Reads until the program reports that it has listed the note. Output arrives in pieces,
        // so it is collected before being searched; if nothing comes for 60 seconds the loop ends
        // and the assertion prints what there is.
        while (!saida.contains("LISTADA") && estacao.waitForReadyRead(60000))
            saida += estacao.readAllStandardOutput();
        ASSERT_TRUE(saida.contains("LISTADA " + nota.toLatin1())) << saida.toStdString();
        // The release waits: to be let go, or on the stock row holding the note it took.
        ASSERT_TRUE(AguardarBloqueio(1));
        // The deletion waits too - on the stock row holding the note, or on the note the release holds: both are let go.
        std::thread soltar = QuandoBloquear([&] { trava.Commit(); }, 2);
        const QString mensagem = excluir();
        // Joined directly after the deletion, before any ASSERT can leave the test: destroying a
        // std::thread that has not been joined ends the whole program.
        soltar.join();
        ASSERT_TRUE(estacao.waitForFinished(60000));
        // Collects what the program wrote after the listing, up to its end. The release's messages
        // are in this part.
        saida += estacao.readAllStandardOutput();
        EXPECT_TRUE(mensagem.startsWith(QString::fromUtf8(c.exclusao))) << mensagem.toStdString();
        EXPECT_TRUE(saida.contains(QByteArray("LIBERACAO Deseja realmente liberar o estoque dos produtos? | ") +
                                   c.liberacao + " | "))
            << saida.toStdString();
        // A deleted note gives an empty text instead of no row, so both outcomes can be compared
        // in the same way.
        EXPECT_EQ(valor("select coalesce((select nfsta from nf where nfnum = 7001), '')"), c.nota);
        EXPECT_EQ(valor("select string_agg(estprocod || ':' || estqtde::numeric(15,0) || ':' || estqtdebloq::numeric(15,0),"
                        " ' ' order by estprocod) from est where estprocod in (100, 101)"),
                  c.estoque);
        // Every quantity is its opening plus its movements.
        EXPECT_EQ(valor("select count(*) from est where estprocod in (100, 101) and estqtdebloq <> coalesce((select"
                        " sum(case estmvnatcod when 'E' then 1 else -1 end * estmvqtde * estmvuvemult) from estbloqmv"
                        " where estmvprocod = estprocod and estmvempparcod = estempparcod), 0)"),
                  "0");
    }
}
