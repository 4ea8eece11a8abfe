// "Importar Proposta" on the basket order screen: a produced order chosen in the list fills the header and the line
// as typed and the save links the order to it; the same production is no longer offered. The information pages:
// the rep's debit and credit (rep 0 without one), the client's statement (empty without titles), history and the
// sales-force program's answer to the order on display (empty for a new one).
#include "serviceorders/baskets/UnFormPVCB.h"
#include "serviceorders/baskets/UnInformacoesPedidoCesta.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include "framework/data/Sessao.h"
#include "framework/search/FormL.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Drives the basket order form the way a user would, with button handlers, typed boxes and tab
// changes, then checks what the boxes show and what the tables hold. SetUp prepares a client with
// complete selling conditions and production order 40, made from proposal 7. escolher queues the
// answer to the import's list, so it has to be called before the click that opens the list. The
// other tests follow the information pages as the order on display changes, and they end by
// photographing the pages.
class ImportacaoPedidoCestaTela : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        // The application 'CB' is created only when none has that code, so the stock rows find its
        // appcod by appsigla and do not assume 91. Products 210 and 211 are baskets made of
        // product 301, with 10 of each in stock. The company allows up to 20 % discount, which
        // leaves room for the proposal's 10 %.
        sql("insert into app (appcod, appdes, appsigla) select 91, 'CESTA BASICA', 'CB' where not exists (select 1 "
            "  from app where appsigla = 'CB');"
            "insert into app (appcod, appdes, appsigla) values (92, 'MERCEARIA', 'ME');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (210, 'CESTA A', 1, 1, '1'), "
            "  (211, 'CESTA B', 1, 1, '1'), (301, 'ARROZ', 1, 1, '1');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedivunit, uvessegcod, uvedispven) "
            "  values (6010, 210, 'P', 'CESTA', 'UN', 1, 1, 1, 'S'), (6011, 211, 'P', 'CESTA', 'UN', 1, 1, 1, 'S'), "
            "  (7001, 301, 'P', 'PCT', 'UN', 1, 1, 11, 'S');"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes, estappcod) values "
            "  (1, 210, 10, 0, (select appcod from app where appsigla = 'CB')), "
            "  (1, 211, 10, 0, (select appcod from app where appsigla = 'CB')), (1, 301, 100, 0, 92);"
            "insert into cbi (cbicbprocod, cbiitemprocod, cbiqtde) values (210, 301, 2), (211, 301, 3);"
            "insert into lp (lpcod, lpdes, lpempparcod) values (901, 'LIVRO', 1);"
            "insert into preco (precolpcod, precoprocod, precodisp, precovlvendaatual, precodesc, precoaum) values "
            "  (901, 210, 'S', 81, 5, 10), (901, 211, 'S', 90, 5, 10), (901, 301, 'S', 10, 0, 0);"
            "insert into tc (tccod, tcdes, tctdoc) values (1, 'CARTEIRA', 'CA');"
            "insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgdisp) values (3, '30 DIAS', 30, 'S');"
            "insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values (60, 'VENDEDOR', 'VEND', '', 'A'),"
            "  (50, 'MERCADO LTDA', 'MERCADO', '11444777000161', 'A');"
            "insert into rca (rcaparcod) values (60) on conflict do nothing;"
            "insert into cli (cliparcod, clilim, clipz, clibloq, clibloqauto, clinegociacao, cli_plano_pagamento, "
            "  clircaparcod, clilpcod) values (50, 10000, 30, 'N', 'N', 'N', 3, 60, 901);"
            "insert into clitc (clitccliparcod, clitctccod, clitcseq) values (50, 1, 1);"
            "update conf set confpercdescpv = 20 where confempparcod = 1;"
            "update pro set proref = 'REF-B' where procod = 211");
        // Production order 40 (PD) of proposal 7: 2 baskets 210 of client 50 at 81,00 sold at 72,90 (10 %).
        sql("insert into cbprop (cbpropcod, cbpropsta, cbpropdes, cbproplpcod, cbpropcliparcod, cbpropplpgcod, "
            "  cbproptccod, cbpropcbprocod, cbpropvl, cbpropvlven, cbproppercdesc, cbpropobs) values (7, 'A', "
            "  'CESTA A', 901, 50, 3, 1, 210, 81, 72.9, 10, 'OBS DA PROPOSTA');"
            "insert into op (opcod, opempparcod, opsta, opcbpropcod, opcadhorario) values (40, 1, 'PD', 7, now());"
            "insert into opi (opiopcod, opiprocod, opiqtde, opiqtdeate) values (40, 210, 2, 2);"
            "insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde, opimpvl, opimpvlven) values "
            "  (40, 210, 301, 2, 10, 9)");
    }
    // The import's list answered with the production order (0: closed without a choice); its OP codes kept.
    void escolher(int ordem, QStringList* oferecidas = nullptr)
    {
        // The row the cursor stops on is the choice, so the loop returns at once on a match. Each
        // code is noted before it is compared, and the list therefore includes the chosen order
        // but none after it. Order 0 matches no row here: all the codes are collected and the list
        // is cancelled. The string list is filled while the dialog is open, so it must still exist
        // then.
        respostas.ResponderDialogo([ordem, oferecidas](QWidget& w) {
            auto& l = static_cast<TFormL&>(w);
            for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next()) {
                if (oferecidas)
                    *oferecidas << l.QueryLoc.Fields(0).AsString().trimmed();
                if (l.QueryLoc.Fields(0).AsInteger() == ordem)
                    return int(mrOk);
            }
            return int(mrCancel);
        });
    }
};

// Follows production order 40 from the list to the stored order, then tries to import it a second
// time.
TEST_F(ImportacaoPedidoCestaTela, AProducedOrderBecomesANewOrderOnce)
{
    respostas.AceitarAvisos();
    Sessao().Usuario = 0;
    auto* f = abrir<TFormPVCB>("formpvcb");
    QStringList oferecidas;
    escolher(40, &oferecidas);
    f->tbImportarOPClick();
    EXPECT_EQ(oferecidas, QStringList{"40"});
    // Stops the test when the import did not open an order, since the remaining checks would only
    // repeat that failure; the messages shown by the form are printed as the reason.
    ASSERT_TRUE(f->Editando) << respostas.TextosMensagens().join('|').toStdString();
    // The proposal row has no rep; 60 is the one in the client's register. Plan 3 stands both
    // there and in the proposal, so this test cannot tell which of them was used, and the next one
    // separates them.
    EXPECT_EQ(f->EditRCA->text(), "60");
    EXPECT_EQ(f->EditCliente->text(), "50");
    EXPECT_EQ(f->EditPlano->text(), "3");
    EXPECT_EQ(f->EditCobranca->text(), "1");
    EXPECT_EQ(f->MemoObsPed->toPlainText(), "OBS DA PROPOSTA");
    // The proposal is for a single basket, 210, so one line is expected before saving.
    ASSERT_EQ(f->Pedido.Linhas.size(), 1) << respostas.TextosMensagens().join('|').toStdString();
    f->tbGravarClick();
    ASSERT_GT(f->NumeroPedido, 0) << respostas.TextosMensagens().join('|').toStdString();
    // This link is what takes the production order off the list. Without it the second import
    // below would offer order 40 again.
    EXPECT_EQ(valor(QStringLiteral("select pvcbopcod from pv where pvcod = %1").arg(f->NumeroPedido)), "40");
    EXPECT_EQ(f->OrdemProducao, 40);

    // Imported: no longer offered (the empty list is not even shown), and no order is left being typed.
    f->tbImportarOPClick();
    EXPECT_FALSE(f->Editando);
    // Still one order after the second click: the import neither repeated the first nor saved an
    // empty one.
    EXPECT_EQ(valor("select count(*) from pv where pvcbopcod = 40"), "1");
}

// A proposal typed without its conditions: the order keeps the plan the client's register gives, the proposal's
// empty plan and collection type not taken over it.
TEST_F(ImportacaoPedidoCestaTela, AProposalWithoutConditionsKeepsTheClientsPlan)
{
    // With both conditions null in the proposal, plan 3 can only come from the client's register.
    sql("update cbprop set cbpropplpgcod = null, cbproptccod = null where cbpropcod = 7");
    respostas.AceitarAvisos();
    Sessao().Usuario = 0;
    auto* f = abrir<TFormPVCB>("formpvcb");
    escolher(40);
    f->tbImportarOPClick();
    ASSERT_TRUE(f->Editando) << respostas.TextosMensagens().join('|').toStdString();
    EXPECT_EQ(f->EditCliente->text(), "50");
    EXPECT_EQ(f->EditPlano->text(), "3");
    // The description shows that the plan was really looked up and that the box does not hold a
    // bare code.
    EXPECT_FALSE(f->EditPlanoDes->text().isEmpty());
    // A null collection type read as a number would appear as 0, so that is the value ruled out.
    EXPECT_NE(f->EditCobranca->text(), "0");
}

// Visits the pages first without a rep, then with a client who has no titles, and last after
// titles and an invoice are added, all on the same open form.
TEST_F(ImportacaoPedidoCestaTela, TheInformationPagesAsTheyAreShown)
{
    respostas.AceitarAvisos();
    Sessao().Usuario = 0;
    auto* f = abrir<TFormPVCB>("formpvcb");
    auto* info = f->findChild<TInformacoesPedidoCesta*>();
    ASSERT_NE(info, nullptr);
    // The names must stand in the order of the tabs, because the position in this list is the
    // index passed to the control. The photographs below use the same numbers: 1 debit and credit,
    // 2 statement, 3 history.
    const auto pagina = [&](const char* nome) {
        const QStringList paginas{"TabPedido", "TabDebCred", "TabExtrato", "TabHistorico", "TabMensagem"};
        info->PageControl1->setCurrentIndex(int(paginas.indexOf(QString::fromLatin1(nome))));
    };
    const auto texto = [&](const char* nome) { return Achar<QLineEdit>(info, nome)->text(); };
    // No rep: the database's figures for rep 0.
    pagina("TabDebCred");
    EXPECT_EQ(texto("EditDebCredPedido"), "0,00");
    clicar(f, "tbNovo");
    digitar(f, "EditRCA", "60");
    // The exit handlers are called directly after typing. The rep goes in before the client, and
    // the statement is opened only once a client is there.
    f->EditRCAExit();
    digitar(f, "EditCliente", "50");
    f->EditClienteExit();
    // A client without titles: an empty statement, the boxes too.
    pagina("TabExtrato");
    EXPECT_EQ(info->QueryExt.RecordCount(), 0);
    // With no titles the boxes are blank, which is different from the 0,00 shown on the debit and
    // credit page.
    EXPECT_EQ(texto("EditExtCliente"), "");
    EXPECT_EQ(texto("EditExtVencido"), "");
    // Two titles due three days ago, 80 with status LA and 99 with status BA, plus one invoice of
    // 120 with a single item of product 301.
    sql("insert into doc (docempparcod, doccod, doctipo, docdevparcod, doctccod, docsta, docdvenc, docdlan, docv) "
        "values (1, 1, 'CRC', 50, 1, 'LA', current_date - 3, current_date - 33, 80), "
        "(1, 2, 'CRC', 50, 1, 'BA', current_date - 3, current_date - 33, 99);"
        "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat) values (902, 'VENDA', 'VE', 'S') on conflict do "
        "nothing;"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfopnfcod, nfvc, nfsta, nfdemi, nfnum, nfserie) values "
        "(700, 1, 50, 902, 120, 'IM', current_date, 1, '1');"
        "insert into nfi (nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod, nfiseq, nfiitem, nfiprocod, nfipprocod, "
        "nfipuvessegcod, nfiuveun, nficfopcod, nfiqtde, nfi_qtde_bon, nfivt, nfipuvemult) values "
        "(1, '1', 50, 1, 1, '1', 301, 301, 11, 'UN', 5102, 2, 0, 120, 1)");
    // The rows were added while the statement was already showing. Setting a tab that is already
    // current raises no change signal, so the test leaves the page and comes back to have it read
    // again.
    pagina("TabPedido");
    pagina("TabExtrato");
    // Only the LA title is listed, three days late, while the overdue box adds both: 80 + 99 =
    // 179. The largest purchase comes from the invoice, not from the titles.
    EXPECT_EQ(info->QueryExt.RecordCount(), 1);
    EXPECT_EQ(info->QueryExt[u"atraso"].AsInteger(), 3);
    EXPECT_EQ(texto("EditExtCliente"), "50 - MERCADO LTDA");
    EXPECT_EQ(texto("EditExtVencido"), "179,00");
    EXPECT_EQ(texto("EditExtMaiorCompra"), "120,00");
    // The window leaves its maximised or other special state first, so that the size set next is
    // the one photographed.
    f->setWindowState(Qt::WindowNoState);
    f->resize(1280, 720);
    RolarAteVer(info->PageControl1);
    // In the expected texts a grid cell is written as [row, column], both counted from zero.
    FotografarTela(f, TRetrato{.Abas = "PageControl1", .Aba = 2, .Textos = {{"DBGridExt[0,2]", "LA"}, {"EditExtCliente", "50 - MERCADO LTDA"}, {"EditExtVencido", "179,00"}}, .Arquivo = "pedido-cesta-informacoes.png"});
    pagina("TabHistorico");
    // The item grid already has its one row without a click on the invoice.
    EXPECT_EQ(info->QueryNF.RecordCount(), 1);
    EXPECT_EQ(info->QueryNFI.RecordCount(), 1);
    RolarAteVer(info->PageControl1);
    FotografarTela(f, TRetrato{.Abas = "PageControl1", .Aba = 3, .Textos = {{"DBGridNF[0,2]", "1"}, {"DBGridNFI[0,0]", "301"}, {"DBGridNFI[0,5]", "120,00"}, {"DBGridNF[0,7]", "VENDA"}}, .Arquivo = "pedido-cesta-historico.png"});
    // The rep is 60 by now, and having no movements he shows zeros just as rep 0 did.
    pagina("TabDebCred");
    EXPECT_EQ(texto("EditDebCredAcumulado"), "0,00");
    RolarAteVer(info->PageControl1);
    FotografarTela(f, TRetrato{.Abas = "PageControl1", .Aba = 1, .Textos = {{"EditDebCredPedido", "0,00"}, {"EditDebCredPrevisto", "0,00"}, {"EditDebCredAcumulado", "0,00"}}, .Arquivo = "pedido-cesta-debito-credito.png"});
}

// "Mensagem de Gravação": the stored answer of the order on display, read with the order; a new order shows none.
TEST_F(ImportacaoPedidoCestaTela, TheSaveMessagePageFollowsTheOrderOnDisplay)
{
    respostas.AceitarAvisos();
    Sessao().Usuario = 0;
    // chr(10) puts a real line feed in the stored answer, so the page has to show two lines. Order
    // 901 has a null answer, which must appear as empty text.
    sql("insert into pv (pvcod, pvempparcod, pvcanal, pvsta, pvcliparcod, pvrcaparcod, pvdlanc, pvfvresposta) values "
        "(900, 1, 'CB', 'AA', 50, 60, now(), 'PEDIDO 900 GRAVADO' || chr(10) || 'RESERVA OK'), "
        "(901, 1, 'CB', 'AA', 50, 60, now(), null)");
    auto* f = abrir<TFormPVCB>("formpvcb");
    // The sequence matters: both cases that expect an empty page come right after order 900, so
    // text left over from it would be noticed.
    const struct {
        const char* caso;
        int pedido; // 0: a new order
        const char* mensagem;
    } casos[] = {
        {"an order with its answer, both lines", 900, "PEDIDO 900 GRAVADO\nRESERVA OK"},
        {"an order without one", 901, ""},
        {"the answer again", 900, "PEDIDO 900 GRAVADO\nRESERVA OK"},
        {"a new order", 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.pedido > 0)
            f->CarregarPedido(c.pedido);
        else
            clicar(f, "tbNovo");
        EXPECT_EQ(f->Informacoes->MemoGravacao->toPlainText(), QString::fromUtf8(c.mensagem));
    }
    // The last case left a new order being typed. It is cancelled before order 900 is loaded for
    // the photograph.
    f->CancelarEdicao();
    f->CarregarPedido(900);
    // Index 4 is the message page, the fifth tab.
    f->Informacoes->PageControl1->setCurrentIndex(4);
    f->setWindowState(Qt::WindowNoState);
    f->resize(1280, 720);
    RolarAteVer(f->Informacoes->PageControl1);
    FotografarTela(f, TRetrato{.Abas = "PageControl1", .Aba = 4, .Textos = {{"MemoGravacao", "PEDIDO 900 GRAVADO\nRESERVA OK"}}, .Arquivo = "pedido-cesta-mensagem.png"});
}

} // namespace
