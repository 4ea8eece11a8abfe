// The purchase order screen driven offscreen: an order typed from the supplier's list with its defaults, items,
// totals, locking of supplier and operation, installments from the plan and save, the orders bringing a product;
// typed installments; the supplier's minimum; a save or an exclusion of an order another workstation changed since
// it was loaded.
#include "tests/invoicing/FaturamentoTeste.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"
#include "purchasing/UnFormPedCompra.h"
#include "purchasing/UnFormPedCompraIncluiPCI.h"
#include "tests/products/TelaTeste.h"

#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Drives the screen through its widgets and public members, with each question and modal dialog
// answered from `respostas`. The answers are queued before the click that raises them, because the
// screen blocks inside that click until it has its answer.
class FormPedCompraTest : public FaturamentoTeste, public TelaTeste {
protected:
    void SetUp() override
    {
        // The base comes first, then the connection, the session and the menu, then the rows, and
        // the form last, so it finds all of them when it is built.
        FaturamentoTeste::SetUp();
        dbkuo().Open(params());
        // This pointer is shared state outside the fixture, so TearDown sets it back to null
        // before the connection it points to is closed.
        TControleTransacao::DefinirDatabase(&dbkuo());
        Sessao().Login = QStringLiteral("tavoren");
        DefinirMenuAtual(QStringLiteral("formpedcompra"));
        // Supplier 20 (CIF, 10 days, bank slip, "30;60;90", minimum 500,00) with representative 30 delivers 100 and
        // 101 in the company.
        sql("insert into par (parcod, pardes, parsit) values (20, 'FORNECEDOR VINTE', 'A'), (30, 'REPRESENTANTE', 'A');"
            "insert into forn (forparcod, forpze, formargsegest, fortf, fortccod, forcpg, fornvlminpedcompra) values"
            " (20, 10, 5, 'C', 2, '30;60;90', 500);"
            "insert into rep (repparcod) values (30);"
            "insert into fornrep (fornrep_forparcod, fornrep_repparcod) values (20, 30);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta) values"
            " (700, 'COMPRA', 'E', 'A', 'CO', 'GC');"
            "update tc set tcdispcompra = 'S';"
            "insert into plpg (plpgcod, plpgdes, plpgnumparc, plpgdisp, plpgcondicao) values"
            " (3, '30/60/90', 3, 'S', '30;60;90');"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult) values (1, 100, 20, 'P', 1),"
            " (1, 101, 20, 'P', 1);");
        // Created only after the rows above are in, so nothing the form reads while starting can
        // miss them.
        f = new TFormPedCompra;
        Mostrar(f);
    }
    void TearDown() override
    {
        // The reverse of SetUp: the form goes while its connection and session still stand, and
        // the base is torn down last.
        Fechar();
        Sessao().Login.clear();
        TControleTransacao::DefinirDatabase(nullptr);
        dbkuo().Close();
        FaturamentoTeste::TearDown();
    }
    // The reference reaches into the form's data module, so it is good only while the form lives,
    // and it shows whichever order is loaded at the moment of the call.
    TQuery& pc() { return f->DM->QueryPC; }
    // A new order of supplier 20 on operation 700, its defaults taken.
    void novo()
    {
        // The supplier is entered before the operation. The order is left in edition with no item,
        // ready for comprar().
        clicar("tbNovo");
        digitarCodigo("DBEditFor", QStringLiteral("20"), "DBEditOpnfCod");
        digitarCodigo("DBEditOpnfCod", QStringLiteral("700"), "DBEditPlpg");
    }
    // The product of the list bought in one package at that value, through the item dialog.
    void comprar(int produto, const QString& valor)
    {
        f->PageControl1->setCurrentIndex(TFormPedCompra::AbaBusca);
        // The list is loaded once and kept open for later purchases, so marks such as "presente"
        // can be followed on the same rows.
        if (!f->QProd.Active())
            f->bbSelProClick();
        // The double click takes no argument and works on the current row. A failed ASSERT leaves
        // only this helper, and the calling test goes on.
        ASSERT_TRUE(f->QProd.Locate(QStringLiteral("est_pro_cod"), produto));
        // Queued before the double click that opens the dialog. Package and unit quantity are both
        // 1, so the item's total equals the value given.
        respostas.ResponderDialogo([valor](QWidget& w) {
            auto& d = static_cast<TFormPedCompraIncluiPCI&>(w);
            d.E("EditQtde")->setText(QStringLiteral("1"));
            d.E("EditQtdeUnit")->setText(QStringLiteral("1"));
            d.E("EditVlCompra")->setText(valor);
            // Setting an edit's text from code does not fire the events of leaving it, so the
            // value is applied by hand before the item is included.
            d.AplicarValorCompra();
            d.bbIncluirItem->click();
            return d.result();
        });
        f->DBGrid_ListaProdutosDblClick();
    }
    // The item of the product removed through its change-or-remove question.
    void remover(int produto)
    {
        // TratarItemPedido() takes no product either, so the item has to be the current record
        // first.
        ASSERT_TRUE(f->DM->QueryPCI.Locate(QStringLiteral("pciprocod"), produto));
        respostas.Responder(mrNo).Responder(mrYes); // "Excluir", and sure
        f->TratarItemPedido();
    }
    // Save with no representative (not asked for) and every further question answered Yes.
    void gravar(int perguntasSim = 2)
    {
        // The order of answers matters. The default of 2 covers the save question and the
        // supplier's minimum; with a minimum of 0 and no installments to recalculate, the caller
        // passes 1.
        respostas.Responder(mrNo);
        for (int i = 0; i < perguntasSim; ++i)
            respostas.Responder(mrYes);
        clicar("tbGravar");
    }
    // Edit and button must both be open, so an expected false is already met when one of the two
    // is locked.
    bool fornecedorLivre() { return !achar("DBEditFor")->isReadOnly() && achar<QToolButton>("bbFor")->isEnabled(); }
    QString mensagens() { return respostas.TextosMensagens().join(QLatin1Char('|')); }

    // Becomes null by itself if the window is destroyed during a test, as closing the screen may
    // do.
    QPointer<TFormPedCompra> f;
};

} // namespace

TEST_F(FormPedCompraTest, AnOrderFromTheSuppliersListSavesItemsTotalsAndInstallments)
{
    respostas.AceitarAvisos();
    clicar("tbNovo");
    // Without a supplier the search page is refused and the screen goes back to the header page.
    f->PageControl1->setCurrentIndex(TFormPedCompra::AbaBusca);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione o Fornecedor."));
    EXPECT_EQ(f->PageControl1->currentIndex(), int(TFormPedCompra::AbaCabecalho));
    digitarCodigo("DBEditFor", QStringLiteral("20"), "DBEditOpnfCod");
    // the supplier's defaults
    EXPECT_EQ(pc()[u"pctipofrete"].AsString(), QStringLiteral("C"));
    EXPECT_EQ(pc()[u"pctccod"].AsInteger(), 2);
    // The supplier holds no plan code, only the text "30;60;90"; plan 3 is the one whose condition
    // has the same text.
    EXPECT_EQ(pc()[u"pcplpgcod"].AsInteger(), 3) << "the plan of the supplier's condition";
    // The supplier's 10 days are counted from the order's own registration date, not from the
    // clock at the time of the check.
    EXPECT_EQ(pc()[u"pcdtprog"].AsDate(), pc()[u"pccadhorario"].AsDateTime().date().addDays(10));
    digitarCodigo("DBEditOpnfCod", QStringLiteral("700"), "DBEditPlpg");

    // no item: refused after the questions (the minimum asked for a total of 0)
    gravar();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe os itens de pedido."));
    // A refusal must leave no header behind, even though the questions were already answered Yes.
    EXPECT_EQ(valor("select count(*) from pc"), QStringLiteral("0"));

    comprar(100, QStringLiteral("100,00"));
    EXPECT_DOUBLE_EQ(pc()[u"pcvltotal"].AsFloat(), 100);
    EXPECT_FALSE(fornecedorLivre()) << "supplier and operation fixed once the order has an item";
    comprar(101, QStringLiteral("50,00"));
    // The leading 0 is no product of the order; only 100 and 101 were bought.
    EXPECT_EQ(f->ListaItens(), QStringLiteral("0, 100, 101"));
    ASSERT_TRUE(f->QProd.Locate(QStringLiteral("est_pro_cod"), 101));
    EXPECT_EQ(f->QProd[u"presente"].AsString(), QStringLiteral("S"));
    remover(101);
    // 100,00 and 50,00 made 150,00; without product 101 the total falls back to 100,00.
    EXPECT_DOUBLE_EQ(pc()[u"pcvltotal"].AsFloat(), 100);
    ASSERT_TRUE(f->QProd.Locate(QStringLiteral("est_pro_cod"), 101));
    EXPECT_NE(f->QProd[u"presente"].AsString(), QStringLiteral("S")) << "removed: unmarked in the list";
    remover(100);
    EXPECT_TRUE(fornecedorLivre()) << "the last item removed frees them again";
    // The order was just emptied, and the installments and the save below need an item again.
    comprar(100, QStringLiteral("100,00"));
    // a click on a column's title searches it by the start of a value, case ignored
    TDBGrid& lista = *f->DBGrid_ListaProdutos;
    // One text for each of the two title clicks, used in this order: the first lands on 101, the
    // second finds nothing.
    respostas.ResponderTexto(QStringLiteral("fei")).ResponderTexto(QStringLiteral("MILHO"));
    lista.OnTitleClick(lista, *lista.ColumnByFieldName(QStringLiteral("est_pro_des")));
    EXPECT_EQ(f->QProd[u"est_pro_cod"].AsInteger(), 101);
    lista.OnTitleClick(lista, *lista.ColumnByFieldName(QStringLiteral("est_pro_des")));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Produto não encontrado."));
    EXPECT_EQ(f->QProd[u"est_pro_cod"].AsInteger(), 101) << "not found: the row stays";
    ASSERT_TRUE(f->QProd.Locate(QStringLiteral("est_pro_cod"), 100));
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBGrid_ListaProdutos[0,1]", "100"}, {"DBEditPeso", "5,00"}, {"DBEditVlTotal", "100,00"}, {"Label_EditBusca", "Busca"}, {"cbCondicao", "Todos"}}}); // the supplier's list with the product in the order in green (docs/pedido-compra.png)

    // installments of the plan: 100,00 by 30;60;90
    f->PageControl1->setCurrentIndex(TFormPedCompra::AbaPagamento);
    QStringList parcelas;
    // A third of 100,00 rounds to 33,33 and three of them give 99,99, so the missing cent goes to
    // the first installment: 33,34.
    f->DM->QueryPCPg.VisitarRegistros([&](bool) { parcelas << f->DM->QueryPCPg[u"pcpgvl"].AsDecimal().Texto(); });
    EXPECT_EQ(parcelas.join(u';'), QStringLiteral("33.3400;33.3300;33.3300"));

    gravar();
    // Only the first 60 characters are compared. As the last message is the minimum's question,
    // nothing was refused after it was answered Yes.
    EXPECT_EQ(respostas.Ultima().mensagem.left(60),
              QStringLiteral("O valor do pedido é menor do que o valor mínimo para pedido para esse fornecedor.").left(60));
    EXPECT_EQ(linhas("select pcsta, pcforparcod, pcopnfcod, pcvltotal from pc"), QStringLiteral("AA,20,700,100.00"));
    EXPECT_EQ(linhas("select pciprocod, pciqtde, pcivl from pci"), QStringLiteral("100,1.0000,100.0000"));
    // Due dates are read as days from the database's current date, so the expected text does not
    // depend on the day of the run.
    EXPECT_EQ(linhas("select pcpgcod, pcpgvl, pcpgdtvenc - current_date from pcpg order by 1"),
              QStringLiteral("1,33.34,30;2,33.33,60;3,33.33,90"));
    // Saving the order adds its quantity, 1 package of 1, to the stock on order of company 1.
    EXPECT_EQ(valor("select estqtdecompra from est where estempparcod = 1 and estprocod = 100"),
              QStringLiteral("1.0000"));
    EXPECT_EQ(f->estadoAtual(), TEstadoTela::tetConsulta);

    // brought back and saved again from the same screen: its own save is no change made elsewhere
    clicar("tbAlterar");
    // The order is still worth 100,00 against a minimum of 500,00, so the same three questions
    // come again.
    gravar();
    EXPECT_EQ(f->estadoAtual(), TEstadoTela::tetConsulta) << mensagens().toStdString();
    // Three and not six: saving again replaces the installments instead of adding to them.
    EXPECT_EQ(valor("select count(*) from pcpg"), QStringLiteral("3"));
    // Read before novo(), after which pc() stands on the new order.
    const int pedido = pc()[u"pccod"].AsInteger();

    // "Pedidos a Chegar" of the product in a new order: the saved order, alone on the screen until "Ok".
    novo();
    f->PageControl1->setCurrentIndex(TFormPedCompra::AbaBusca);
    f->bbSelProClick();
    ASSERT_TRUE(f->QProd.Locate(QStringLiteral("est_pro_cod"), 100));
    // The new order has no item yet, so this 1 comes from the order saved above.
    EXPECT_DOUBLE_EQ(f->QProd[u"est_qtcompra"].AsFloat(), 1);
    clicar("bbJustificar");
    EXPECT_TRUE(f->PageControl1->isTabVisible(TFormPedCompra::AbaPedidosAChegar));
    EXPECT_FALSE(f->PageControl1->isTabVisible(TFormPedCompra::AbaBusca));
    ASSERT_EQ(f->QPedidosAChegar.RecordCount(), 1);
    EXPECT_EQ(f->QPedidosAChegar[u"pccod"].AsInteger(), pedido);
    EXPECT_DOUBLE_EQ(f->QPedidosAChegar[u"qtdetotal"].AsFloat(), 1);
    clicar("bbOk");
    EXPECT_FALSE(f->PageControl1->isTabVisible(TFormPedCompra::AbaPedidosAChegar));
    EXPECT_EQ(f->PageControl1->currentIndex(), int(TFormPedCompra::AbaBusca));
}

TEST_F(FormPedCompraTest, TheSuppliersMinimumAsksForLessOnly)
{
    // The middle case is the boundary: a total equal to the minimum raises no question.
    struct Caso {
        const char* nome;
        const char* minimo;
        const char* valor;
        bool pergunta;
    } casos[] = {
        {"500,00 against 499,99", "500", "499,99", true},
        {"500,00 against 500,00", "500", "500,00", false},
        {"no minimum", "0", "10,00", false},
    };
    respostas.AceitarAvisos();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Changed before the order is started, so the screen finds the case's minimum whenever it
        // reads it.
        db().exec(QStringLiteral("update forn set fornvlminpedcompra = %1").arg(QLatin1String(c.minimo)).toUtf8());
        novo();
        comprar(100, QString::fromLatin1(c.valor));
        // Counted after the purchase, so messages of earlier cases and steps stay out of the check
        // below.
        const qsizetype antes = respostas.TextosMensagens().size();
        respostas.Responder(mrNo);   // no representative
        respostas.Responder(mrYes);  // save?
        // Queued only where the question is expected; an answer left over would be taken by a
        // question of the next case.
        if (c.pergunta)
            respostas.Responder(mrNo); // below the minimum: stop
        clicar("tbGravar");
        EXPECT_EQ(respostas.TextosMensagens().mid(antes).join(u'|').contains(QStringLiteral("valor mínimo")),
                  c.pergunta);
        // Holds both ways: the screen returns to consultation when nothing was asked, and stays in
        // edition when the clerk stopped.
        EXPECT_EQ(f->estadoAtual() == TEstadoTela::tetConsulta, !c.pergunta);
        if (c.pergunta) {
            // The stopped order is still being edited and has to be dropped, with its
            // confirmation, before the next novo().
            respostas.Responder(mrYes);
            f->Desistir();
        }
    }
    // The orders of 500,00 and 10,00; the one of 499,99 was given up.
    EXPECT_EQ(valor("select count(*) from pc"), QStringLiteral("2"));
}

TEST_F(FormPedCompraTest, AnOrderChangedElsewhereSinceLoadingIsNeitherSavedNorExcluded)
{
    respostas.AceitarAvisos();
    db().exec("update forn set fornvlminpedcompra = 0");
    novo();
    comprar(100, QStringLiteral("100,00"));
    // With the minimum at 0 only the save question is left.
    gravar(1);
    const int pedido = pc()[u"pccod"].AsInteger();
    ASSERT_GT(pedido, 0);

    // The updates need no filter because the table holds this single order. The added second makes
    // the change time differ from the one loaded, however fast the test runs.
    struct Caso {
        const char* nome;
        const char* outraEstacao;
        const char* mensagem;
    } casos[] = {
        {"altered and saved by another workstation: its items and totals stand",
         "update pc set pcvltotal = 150, pcalthorario = now() + interval '1 second'; update pci set pcivl = 150",
         "Gravação Cancelada! Este pedido foi alterado em outra estação depois de carregado."},
        {"invoiced meanwhile", "update pc set pcsta = 'FT'",
         "Gravação Cancelada! Este pedido foi excluído ou faturado em outra estação"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Loads the order as the previous case left it; otherwise the second case would be refused
        // for the first one's change.
        f->DM->Abrir(pedido);
        const QString antes = linhas("select pcsta, pcvltotal from pc");
        clicar("tbAlterar");
        comprar(101, QStringLiteral("50,00"));
        db().exec(c.outraEstacao);
        // Taken after the outside change and before the save. In the first case the items read
        // 100=150.0000, so an added 101 or a restored 100.0000 would show.
        const QString depois = linhas("select pcsta, pcvltotal, (select string_agg(pciprocod || '=' || pcivl, ' ') "
                                      "from pci) from pc");
        gravar(2); // the installments recalculated for the new total
        EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QString::fromUtf8(c.mensagem)))
            << respostas.Ultima().mensagem.toStdString() << " (before: " << antes.toStdString() << ")";
        EXPECT_EQ(linhas("select pcsta, pcvltotal, (select string_agg(pciprocod || '=' || pcivl, ' ') from pci) from pc"),
                  depois)
            << "nothing of the refused save written";
        respostas.Responder(mrYes);
        f->Desistir();
    }

    // Excluding an order invoiced meanwhile changes nothing; an open one goes to "EX" with its stock on order.
    db().exec("update pc set pcsta = 'AA'");
    // Loaded while still open and invoiced only afterwards, so the screen holds a status that is
    // no longer true when the exclusion starts.
    f->DM->Abrir(pedido);
    db().exec("update pc set pcsta = 'FT'");
    respostas.Responder(mrYes);
    clicar("tbExcluir");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Exclusão Cancelada! Este pedido não mais está disponível para exclusão."));
    EXPECT_EQ(linhas("select pcsta, coalesce(pcobs, '') from pc"), QStringLiteral("FT,"));
    db().exec("update pc set pcsta = 'AA'");
    // The screen must load the reopened order again before it can be excluded.
    f->DM->Abrir(pedido);
    respostas.Responder(mrYes);
    clicar("tbExcluir");
    // Exclusion keeps the row: it changes the status, writes the remark and records the user.
    EXPECT_EQ(linhas("select pcsta, pcobs, pcaltusuparcod is not null from pc"),
              QStringLiteral("EX,Pedido Excluido na tela de Pedido de compra.,t"));
    EXPECT_EQ(valor("select count(*) from pci"), QStringLiteral("1")) << "items stay";
    // The 1 added when the order was saved is taken off again.
    EXPECT_EQ(valor("select estqtdecompra from est where estempparcod = 1 and estprocod = 100"),
              QStringLiteral("0.0000"));
}

TEST_F(FormPedCompraTest, TypedInstallmentsAreCheckedAndRenumbered)
{
    respostas.AceitarAvisos();
    db().exec("update forn set fornvlminpedcompra = 0");
    novo();
    comprar(100, QStringLiteral("100,00"));
    // Opening this page builds the plan's installments, which the typed one then joins.
    f->PageControl1->setCurrentIndex(TFormPedCompra::AbaPagamento); // 33,34 at 30, 33,33 at 60 and 90 days
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QString amanha = QDate::currentDate().addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
    // Each refused case has a single thing wrong, so its message can have no other cause. The
    // valid one comes last because it leaves an installment 4 behind, and a code already in the
    // list raises a question.
    struct Caso {
        const char *cod, *tc, *valor;
        QString venc;
        const char* mensagem;
    } casos[] = {
        {"", "2", "10,00", amanha, "Informe o codigo da parcela."},
        {"4", "", "10,00", amanha, "Informe a cobrança da parcela."},
        {"4", "2", "0", amanha, "Informe o valor da parcela."},
        {"4", "2", "10,00", QString(), "Informe a data de vencimento da parcela."},
        {"4", "2", "10,00", hoje, "A data de vencimento da parcela deve ser posterior à data de hoje."},
        {"4", "2", "10,00", amanha, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem ? c.mensagem : "written");
        const qsizetype antes = respostas.TextosMensagens().size();
        // All four edits are filled in every case, so nothing typed in the previous one carries
        // over.
        f->Edit_pcpg_cod->setText(QLatin1String(c.cod));
        f->Edit_pcpg_tccod->setText(QLatin1String(c.tc));
        f->Edit_pcpg_valor->setText(QLatin1String(c.valor));
        f->Edit_pcpg_venc->setText(c.venc);
        f->Edit_pcpg_venc->setFocus();
        // Return in the due date is what submits the installment, hence the focus set first.
        QTest::keyClick(f->Edit_pcpg_venc, Qt::Key_Return);
        EXPECT_EQ(respostas.TextosMensagens().mid(antes).join(u'|'),
                  c.mensagem ? QString::fromUtf8(c.mensagem) : QString());
    }
    const auto parcelas = [&] {
        QStringList l;
        f->DM->QueryPCPg.VisitarRegistros([&](bool) {
            l << f->DM->QueryPCPg[u"pcpgcod"].AsString() + QLatin1Char('=') + f->DM->QueryPCPg[u"pcpgvl"].AsDecimal().Texto();
        });
        return l.join(u' ');
    };
    // The typed 10,00 is added without touching the other three, which now sum to 110,00 with it.
    EXPECT_EQ(parcelas(), QStringLiteral("1=33.3400 2=33.3300 3=33.3300 4=10.0000"));
    // Installment 2 typed again and removed: the rest numbered 1 to 3 by due date.
    f->Edit_pcpg_cod->setFocus();
    f->Edit_pcpg_cod->setText(QStringLiteral("2"));
    // No chooses removal and Yes confirms it. Both are queued before the focus moves, since
    // leaving the code field raises the question.
    respostas.Responder(mrNo).Responder(mrYes);
    f->Edit_pcpg_valor->setFocus();
    // Tomorrow's 10,00 falls due first and becomes 1, the 30 days' 33,34 becomes 2, and the 90
    // days' 33,33 becomes 3.
    EXPECT_EQ(parcelas(), QStringLiteral("1=10.0000 2=33.3400 3=33.3300"));
}

// The header's codes are resolved when the clerk leaves them by Tab, as by Enter; leaving the order with
// "Deseja salvar alterações antes de sair?" answered "Não" drops it and closes the window.
TEST_F(FormPedCompraTest, CodesResolveOnTabAndNoClosesWithoutSaving)
{
    respostas.AceitarAvisos();
    clicar("tbNovo");
    QLineEdit* fornecedor = achar("DBEditFor");
    fornecedor->setFocus();
    Digitar(fornecedor, QStringLiteral("20"));
    QTest::keyClick(fornecedor, Qt::Key_Tab);
    EXPECT_EQ(achar("EditForDes")->text(), QStringLiteral("FORNECEDOR VINTE"));
    EXPECT_EQ(pc()[u"pctccod"].AsInteger(), 2) << "the supplier's defaults";
    QLineEdit* operacao = achar("DBEditOpnfCod");
    QTest::mouseClick(operacao, Qt::LeftButton);
    Digitar(operacao, QStringLiteral("700"));
    QTest::keyClick(operacao, Qt::Key_Return);
    EXPECT_EQ(achar("EditOPNFDes")->text(), QStringLiteral("COMPRA"));
    QLineEdit* plano = achar("DBEditPlpg");
    // Return in the operation may already have brought the focus here, so the click is made only
    // when it has not.
    if (!plano->hasFocus())
        QTest::mouseClick(plano, Qt::LeftButton);
    Digitar(plano, QStringLiteral("3"));
    // Checked before Tab, so a failure in typing is told apart from a code that was not resolved.
    EXPECT_EQ(plano->text(), "3");
    QTest::keyClick(plano, Qt::Key_Tab);
    EXPECT_EQ(achar("EditPPDes")->text(), QStringLiteral("30/60/90"));
    comprar(100, QStringLiteral("10,00"));
    // Makes sure there is unsaved work to lose before the window is closed.
    ASSERT_EQ(f->DM->QueryPCI.RecordCount(), 1) << mensagens().toStdString();

    respostas.Responder(mrNo); // "Deseja salvar alterações antes de sair?"
    QPointer<TFormPedCompra> tela = f;
    f->close();
    // A deletion put off with deleteLater waits for the event loop, which does not run here, so it
    // is carried out explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Destroyed or merely hidden both count as closed; the null test comes first so that
    // isVisible() is not called on a window already gone.
    EXPECT_TRUE(tela.isNull() || !tela->isVisible()) << mensagens().toStdString();
    EXPECT_EQ(linhas("select count(*) from pc"), "0");
}
