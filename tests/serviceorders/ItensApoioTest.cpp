// The desk order's entry row "Itens do Pedido" driven offscreen: the product found by bar code or through the list
// of its packagings, an item taken again or removed, a sale above the table price, the user's discount limit, a
// header discount spread over the items, a plan change answered either way and the plans the order is offered.
#include "MesaApoioTest.h"

#include <QRegularExpression>

#include <cmath>

namespace tavoren::test {
namespace {

// Adds nothing to MesaApoioTest; the type gives these tests a suite name of their own, and the
// helpers they call, such as novoPedido, produto and confirmar, are not defined here.
class ItensApoioTest : public MesaApoioTest {};

// Each case types into the entry row of a new order, and afterwards the items, total, header
// discount and last message are compared. No case presses save; the order is cancelled at the end.
TEST_F(ItensApoioTest, TheEntryRowCases)
{
    // Empty strings do not all mean the same: an empty pvvt or pvdesc skips that check, while an
    // empty itens or mensagem is still compared and so demands no items or no message.
    struct Caso {
        const char* nome;
        std::function<void(TFrmApoio*)> passos;
        // One entry per item, parted by a space; after the first colon come quantity, table price
        // and sale price. "101/3:3.0000:50.0000:47.5000" is 3 of product 101, listed at 50 and
        // sold at 47,50, hence a total of 142.5000.
        const char* itens;     // itens() after the steps
        const char* pvvt;      // the order's total
        const char* pvdesc;    // the header discount ('' untouched)
        const char* mensagem;  // the last message ('' none)
    } casos[] = {
        {"a bar code of one packaging fills the row in one step",
         [this](TFrmApoio* f) {
             // This code belongs to packaging 5001 of product 100, so product, packaging, price
             // and stock can all be filled without asking. The checks up to the stock run before
             // confirmar, while the row still holds them.
             produto(f, "C.B.", "7892000");
             EXPECT_EQ(f->Editcodpro->text(), u"100");
             EXPECT_EQ(f->EditEmb->text(), u"5001");
             EXPECT_EQ(f->EditProDes->text(), u"ARROZ FD");
             EXPECT_EQ(f->EditValor->text(), u"50,00");
             EXPECT_EQ(f->EditEstoque->text(), u"100");
             // novoPedido already opened one dialog to pick the client, so a count of 2 here would
             // mean that the packaging list had opened as well.
             EXPECT_EQ(respostas.Dialogos().size(), 1); // the client list only
             confirmar(f, "2");
         },
         "100/2:2.0000:50.0000:50.0000", "100.0000", "0.0000", ""},
        {"a code of two packagings opens their list",
         [this](TFrmApoio* f) {
             // The answer has to be queued before the product is typed, because the list opens
             // while produto is still running.
             respostas.ResponderDialogo(embalagem(5000));
             produto(f, "Pro.", "100");
             // The client list and now the packaging list. The chosen packaging 5000 costs 100,00,
             // against 50,00 for 5001 of the same product.
             EXPECT_EQ(respostas.Dialogos().size(), 2);
             EXPECT_EQ(f->EditEmb->text(), u"5000");
             EXPECT_EQ(f->EditValor->text(), u"100,00");
             confirmar(f, "1");
         },
         "100/3:1.0000:100.0000:100.0000", "100.0000", "0.0000", ""},
        {"\"Alterar\" brings the item back and replaces it",
         [this](TFrmApoio* f) {
             produto(f, "C.B.", "7893000");
             // The second argument is the quantity and the third the discount in percent: 50 less
             // 5 % is the 47,50 expected further down.
             confirmar(f, "2", "5");
             respostas.Responder(mrYes); // Alterar
             produto(f, "C.B.", "7893000");
             // The row is refilled from the stored item, with its quantity of 2 and its discounted
             // price, and not from the product's table price.
             EXPECT_EQ(f->EditQtde->text(), u"2");
             EXPECT_EQ(f->EditVunvend->text(), u"47,50");
             // No discount is passed this time, yet the 5 % brought back with the item holds: 3 x
             // 47,50 = 142,50, and 3 x 2,50 = 7,50 of header discount. One item in the result
             // shows that it was replaced and not added.
             confirmar(f, "3");
         },
         "101/3:3.0000:50.0000:47.5000", "142.5000", "7.5000", "Registro já existente. O que deseja fazer?"},
        {"\"Excluir\" removes the item at once",
         [this](TFrmApoio* f) {
             produto(f, "C.B.", "7893000");
             confirmar(f, "2");
             produto(f, "C.B.", "7892000");
             confirmar(f, "1");
             // Two questions follow each other, so two answers are queued in that order: No to the
             // question about the existing item means "Excluir", and Yes confirms it. The last
             // message is therefore the confirmation.
             respostas.Responder(mrNo).Responder(mrYes); // Excluir, sure
             produto(f, "C.B.", "7893000");
             // Two items were confirmed, so a count of 1 shows that the order's own counter
             // follows the removal.
             EXPECT_EQ(f->QueryPV[u"pvqtdetitens"].AsInteger(), 1);
             // After a removal the row is left empty, unlike "Alterar", which fills it with the
             // item.
             EXPECT_TRUE(f->Editcodpro->text().isEmpty());
         },
         "100/2:1.0000:50.0000:50.0000", "50.0000", "0.0000", "Tem certeza que deseja excluir?"},
        {"a sale above the table price is a negative discount, accepted",
         [this](TFrmApoio* f) {
             produto(f, "C.B.", "7893000");
             // The null discount leaves that field alone and the sale price is typed instead. The
             // header takes table less sale, 50 - 55 = -5, so the sign must survive.
             confirmar(f, "1", nullptr, "55,00");
         },
         "101/3:1.0000:50.0000:55.0000", "55.0000", "-5.0000", ""},
        {"a user limit of 5 takes 5",
         [this](TFrmApoio* f) {
             produto(f, "C.B.", "7893000");
             // The limit itself is still allowed: 5 % of 50 is 2,50, leaving 47,50.
             confirmar(f, "1", "5");
         },
         "101/3:1.0000:50.0000:47.5000", "47.5000", "2.5000", ""},
        {"and refuses 5,01 although the region allows 20",
         [this](TFrmApoio* f) {
             produto(f, "C.B.", "7893000");
             // One hundredth above the limit is enough for a refusal, and no item is added, which
             // the empty itens checks.
             confirmar(f, "1", "5,01");
             EXPECT_EQ(f->EditDesconto->text(), u"5,01"); // the row stays as typed
         },
         "", "", "", "Desconto não permitido."},
        {"10 % over 100 and 50 gives 90 and 45",
         [this](TFrmApoio* f) {
             respostas.ResponderDialogo(embalagem(5000));
             produto(f, "Pro.", "100");
             confirmar(f, "1");
             produto(f, "C.B.", "7893000");
             confirmar(f, "1");
             // The handlers are called directly around setText, in the order a user would cause
             // them: enter the field, type, leave it. The spreading is expected once the exit
             // handler has run.
             f->EditPercDescontoEnter();
             f->EditPercDesconto->setText(QStringLiteral("10"));
             f->EditPercDescontoExit();
             // The table total stays at 100 + 50 = 150 while the items drop to 90 and 45, which
             // gives a total of 135 and a discount of 15. The user's limit of 5, which refuses
             // 5,01 on the entry row, is in force here too, and the header's 10 is still expected
             // to pass.
             EXPECT_EQ(f->EditValorTabela->text(), u"150,00");
             EXPECT_EQ(f->EditPercDesconto->text(), u"10,00");
         },
         "100/3:1.0000:100.0000:90.0000 101/3:1.0000:50.0000:45.0000", "135.0000", "15.0000", ""},
        {"a plan change answered No keeps every price",
         [this](TFrmApoio* f) {
             produto(f, "C.B.", "7893000");
             confirmar(f, "1", "5");
             // Queued before the plan field's exit handler runs, since that handler asks the
             // question.
             respostas.Responder(mrNo);
             f->QueryPV[u"pvppcod"].SetAsInteger(2);
             f->DBEditPlanoExit();
             // The price column follows the new plan even after a No; what the answer protects is
             // the item already typed, still 50,00 less 5 %.
             EXPECT_EQ(f->ColunaPrecoPlano, 4);
         },
         "101/3:1.0000:50.0000:47.5000", "47.5000", "2.5000",
         "Deseja recalcular os preços dos itens de acordo com o plano de pagamento selecionado?"},
        {"answered Yes prices them in the plan's column, keeping the discount",
         [this](TFrmApoio* f) {
             produto(f, "C.B.", "7893000");
             confirmar(f, "1", "5");
             respostas.Responder(mrYes);
             // Plan 2 lists the product at 55 instead of 50. The 5 % is applied again to the new
             // price: 55 - 2,75 = 52,25, so it is the percentage that is kept and not the 2,50.
             f->QueryPV[u"pvppcod"].SetAsInteger(2);
             f->DBEditPlanoExit();
         },
         "101/3:1.0000:55.0000:52.2500", "52.2500", "2.7500",
         "Deseja recalcular os preços dos itens de acordo com o plano de pagamento selecionado?"},
    };
    respostas.AceitarAvisos();
    sql("update usu set usu_desconto = 5 where usufunparcod = 2");
    // The update changes nothing when the user has no row, so one is inserted with the same limit;
    // otherwise the two limit cases would not test a limit of 5.
    if (valor("select count(*) from usu where usufunparcod = 2") == u"0")
        sql("insert into usu (usulogin, usufunparcod, usu_desconto) values ('tavoren', 2, 5)");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Cleared before novoPedido, because the cases count dialogs from the client list onwards
        // and compare the last message; leftovers of the previous case would upset both.
        respostas.Limpar();
        TFrmApoio* f = novoPedido();
        c.passos(f);
        EXPECT_EQ(itens(f), QString::fromUtf8(c.itens));
        if (*c.pvvt) {
            EXPECT_EQ(f->QueryPV[u"pvvt"].AsDecimal().Texto(), QString::fromLatin1(c.pvvt));
        }
        if (*c.pvdesc) {
            EXPECT_EQ(f->QueryPV[u"pvdesc"].AsDecimal().Texto(), QString::fromLatin1(c.pvdesc));
        }
        const QStringList m = respostas.TextosMensagens();
        // Just the last message counts, as a case may raise several: "Excluir" asks about the
        // existing item first and for confirmation after it.
        EXPECT_EQ(m.isEmpty() ? QString() : m.last(), QString::fromUtf8(c.mensagem));
        f->QueryPV.Cancel();
        delete f;
    }
}

// The plan's "...": the plans for sale on the client's book within the client's term, only once the order has a
// client; the chosen one shown with its name.
TEST_F(ItensApoioTest, ThePlanIsChosenAmongTheClientsBookPlans)
{
    // Besides plans 1 and 2: 3 beyond the client's 90 days, 4 not for sale, 5 on a column the book lacks.
    sql("insert into clp (clpcod, clpdes) values (5, 'COLUNA 5');"
        "insert into pp (ppcod, ppdes, ppclpcod, pp_pz_medio, ppcom) values (3, '120 DIAS', 3, 120, 'S'),"
        "  (4, 'INTERNO', 3, 0, 'N'), (5, 'OUTRO LIVRO', 5, 0, 'S')");
    respostas.AceitarAvisos();
    TFrmApoio* f = abrir<TFrmApoio>("frmapoio");
    auto* botao = Achar<QToolButton>(f, "bbPlano");
    EXPECT_FALSE(botao->isEnabled()); // no order being typed

    clicar(f, "tbNovo");
    ASSERT_TRUE(botao->isEnabled());
    clicar(f, "bbPlano");
    // The messages are joined so that one comparison proves both the text and that it was the sole
    // message.
    EXPECT_EQ(respostas.TextosMensagens().join(u'|'), QStringLiteral("Informe o cliente."));
    EXPECT_TRUE(f->QueryPV[u"pvppcod"].IsNull());

    // Client 50 is picked in the list that the next click opens; without a client the plan button
    // stops at the message checked above.
    respostas.ResponderDialogo(escolherNaLista("parcod", 50));
    clicar(f, "tbclibuscar");
    // Drops the message about the missing client, so that the check for no messages at the end
    // speaks of the plan choice alone.
    respostas.Limpar();
    respostas.AceitarAvisos();
    QStringList oferecidos;
    // Runs in place of the user while the list is open: it notes every plan offered, then picks
    // plan 1. oferecidos is captured by reference and is filled by the time the click on bbPlano
    // returns.
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        l.show();
        for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
            oferecidos << l.QueryLoc[u"ppcod"].AsString();
        // The loop left the query at its end, so the cursor must be put back on a plan before the
        // double click takes the current row.
        EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("ppcod"), 1));
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    clicar(f, "bbPlano");
    oferecidos.sort();
    // Plan 3 falls out because 120 days exceed the client's 90, plan 4 because its ppcom is 'N',
    // and plan 5 because of its price column. The codes are sorted first, so the list's own order
    // is not tested.
    EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(f->QueryPV[u"pvppcod"].AsInteger(), 1);
    EXPECT_EQ(Achar<QLineEdit>(f, "EditPlanoDes")->text(), u"A VISTA");
    EXPECT_EQ(f->ColunaPrecoPlano, 3); // checked as a typed plan is
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << qPrintable(respostas.TextosMensagens().join(u'|'));
    f->QueryPV.Cancel();
    delete f;
}

// "&Gravar": the order posted with the visit served, the refusals that write nothing, a client-only attendance and
// an attempt that schedules the next call a working day ahead.
TEST_F(ItensApoioTest, TheAttendanceSave)
{
    // The first three cases differ in whether an order may be saved; the last two clear the plan
    // to reach an attendance without any order. gravado counts four things, so "0:0:1:1" is no
    // order, no items, one visit closed and one still open.
    struct Caso {
        const char* nome;
        bool itens;           // an item of FEIJAO typed
        bool semPlano;        // the plan cleared
        const char* visita;   // the visit's status
        const char* mensagem; // the first message
        const char* gravado;  // "orders:items:visits closed:visits open" afterwards
    } casos[] = {
        {"an order with items and a visit served", true, false, "Realizada", "Pedido Gravado com Sucesso", "1:1:1:0"},
        {"an order with items cannot be rescheduled", true, false, "Reagendar",
         "A visita deve ser finalizada quando se tem pedido lançado.", "0:0:0:0"},
        {"a plan typed without items", false, false, "Realizada", "Informe os Itens do Pedido", "0:0:0:0"},
        {"the client alone", false, true, "Realizada", "", "0:0:1:0"},
        {"an attempt schedules the next call", false, true, "Tentativa", "", "0:0:1:1"},
    };
    respostas.AceitarAvisos();
    // The orders below carry pvtccod 1, so that row is provided here, and the insert tolerates one
    // already present.
    sql("insert into tc (tccod, tcdes, tctdoc) values (1, 'CARTEIRA', 'CA') on conflict do nothing;"
        "update par set parsit = 'P' where parcod = 50");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The counts checked after the save cover whole tables, so rows of the previous case would
        // add to them. The client goes back to 'P' and loses its last visit, since a successful
        // save changes both.
        sql("delete from visitas; delete from pvs; delete from pvi; delete from pv; update par set parsit = 'P' where "
            "parcod = 50; update cli set cli_id_ult_visita = null");
        respostas.Limpar();
        TFrmApoio* f = novoPedido();
        f->QueryPV[u"pvtccod"].SetAsInteger(1);
        if (c.itens) {
            produto(f, "C.B.", "7893000");
            confirmar(f, "2");
            // Typed with a decimal comma and read back from the database as 5.25, which covers the
            // conversion as well as the storing.
            f->QueryPV[u"pvfrete"].SetAsString(QStringLiteral("5,25"));
            f->QueryPV[u"pvobs"].SetAsString(QStringLiteral("ENTREGAR CEDO"));
        }
        if (c.semPlano) {
            // Both fields have to go. With a plan and no items the save answers "Informe os Itens
            // do Pedido", as the third case expects; cleared, the attendance is saved without an
            // order.
            f->QueryPV[u"pvppcod"].Clear();
            f->QueryPV[u"pvtccod"].Clear();
        }
        f->ComboAtend->setCurrentText(QStringLiteral("Ativo"));
        f->ComboStatus->setCurrentText(QString::fromLatin1(c.visita));
        f->MemoObsVisita->setPlainText(QStringLiteral("LIGACAO"));
        QDate agendada;
        // An answer is queued for the one status that opens the scheduling dialog. In the other
        // cases agendada stays an invalid date.
        if (QByteArray(c.visita) == "Tentativa")
            respostas.ResponderDialogo([&agendada](QWidget& w) {
                auto& d = static_cast<TFrmAddVisita&>(w);
                // Read before anything is filled in, so this is the date the dialog itself
                // proposed.
                agendada = d.DataProVisita->date();
                d.ComboTipo->setCurrentIndex(1);
                d.memoaddobs->setPlainText(QStringLiteral("RETORNAR"));
                d.BtnOKClick();
                return d.ModalResult();
            });
        f->tbGravarClick();
        const QStringList m = respostas.TextosMensagens();
        // value(0) gives an empty string when there are no messages, which lets the same line
        // check the cases that expect silence.
        EXPECT_EQ(m.value(0), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(valor("select (select count(*) from pv where pvcliparcod = 50) || ':' || (select count(*) from pvi) "
                        "|| ':' || (select count(*) from visitas where visitas_data_realizacao is not null) || ':' || "
                        "(select count(*) from visitas where visitas_data_realizacao is null)"),
                  QString::fromLatin1(c.gravado));
        // True when an order was stored or a visit closed: "0:0:1:0" contains ":1:", while
        // "0:0:0:0" matches neither test. Such a save turns the client from 'P' to 'A', and a
        // refusal leaves it at 'P'.
        const bool gravou = QByteArray(c.gravado).startsWith("1") || QByteArray(c.gravado).contains(":1:");
        EXPECT_EQ(valor("select parsit from par where parcod = 50"), gravou ? u"A" : u"P");
        if (QByteArray(c.gravado).startsWith("1")) {
            // The order shown as stored, the visit naming it, the client pointing at the visit.
            EXPECT_GT(f->QueryPV[u"pvcod"].AsInteger(), 0);
            EXPECT_FALSE(f->QueryPV.IsEditing());
            EXPECT_EQ(f->QueryPVI.RecordCount(), 1);
            EXPECT_EQ(valor("select visitas_cod_pedido from visitas"), f->QueryPV[u"pvcod"].AsString());
            // The last part compares pvdprog with the database's current date, though no step here
            // sets that field.
            EXPECT_EQ(valor("select trim_scale(pvfrete) || ':' || pvobs || ':' || (pvdprog = current_date) from pv"),
                      QStringLiteral("5.25:ENTREGAR CEDO:true"));
            EXPECT_EQ(valor("select count(*) from cli join visitas on visitas_cod = cli_id_ult_visita where "
                            "cliparcod = 50"),
                      u"1");
        }
        // Checks both directions: the dialog opened for "Tentativa" and for no other status.
        EXPECT_EQ(agendada.isValid(), QByteArray(c.visita) == "Tentativa");
        if (agendada.isValid()) {
            // The search for a working day starts tomorrow, counted from the server's date and not
            // from the local clock, so a call is not proposed for today.
            EXPECT_EQ(agendada, ObterProximoDiaUtil(true, ObterDataHoraServidor().date().addDays(1)));
        }
        // A stored order has already left editing, as checked above; an order still being typed is
        // cancelled before its form goes.
        if (f->QueryPV.IsEditing())
            f->QueryPV.Cancel();
        delete f;
    }
}

// "Vendedor Alt." on the order page: the seller typed there too is refused by the save; another active seller is
// saved as the order's alternative representative. Both lists leave inactive sellers out.
TEST_F(ItensApoioTest, TheAlternativeSellerIsTypedOnTheOrderPage)
{
    respostas.AceitarAvisos();
    // Three more sellers, one for each state that matters to the lists: 61 active, 62 inactive and
    // 63 a prospect. All three get an rca row, so what keeps 62 out is its state.
    sql("insert into par (parcod, pardes, parcnpjcpf, parsit) values (61, 'RCA DOIS', '52998224725', 'A'),"
        "  (62, 'RCA INATIVO', '', 'I'), (63, 'RCA PROSPECT', '', 'P');"
        "insert into rca (rcaparcod, rcacrcod) values (61, 10), (62, 10), (63, 10)");
    const struct {
        int alternativo;
        const char* mensagem;
        const char* gravado; // the order's pvrcaaltparcod, '' none saved
    } casos[] = {
        {60, "O RCA Principal não pode ser igual ao RCA Alternativo .", ""},
        {61, "Pedido Gravado com Sucesso", "61"},
    };
    for (const auto& c : casos) {
        sql("delete from visitas; delete from pvs; delete from pvi; delete from pv");
        respostas.Limpar();
        TFrmApoio* f = novoPedido();
        auto* edit = f->findChild<QLineEdit*>(QStringLiteral("DBEditVendedorAlt"));
        ASSERT_TRUE(edit && edit->isVisible());
        f->QueryPV[u"pvtccod"].SetAsInteger(1);
        produto(f, "C.B.", "7893000");
        confirmar(f, "2");
        // 60 is the order's main seller, which is why the first case must be refused; 61 is
        // another active one.
        f->QueryPV[u"pvrcaaltparcod"].SetAsInteger(c.alternativo);
        f->ComboAtend->setCurrentText(QStringLiteral("Ativo"));
        f->ComboStatus->setCurrentText(QStringLiteral("Realizada"));
        f->tbGravarClick();
        EXPECT_EQ(respostas.TextosMensagens().value(0), QString::fromUtf8(c.mensagem)) << c.alternativo;
        // The aggregate over no rows is null and coalesce makes it empty, so the refused case also
        // proves that no order was written.
        EXPECT_EQ(valor("select coalesce(string_agg(pvrcaaltparcod::text, ','), '') from pv"), QString::fromLatin1(c.gravado))
            << c.alternativo;
        if (f->QueryPV.IsEditing())
            f->QueryPV.Cancel();
        delete f;
    }
    // The sellers offered by both edits: every one not inactive, each with its CPF.
    TFrmApoio* f = novoPedido();
    for (const char* botao : {"bbVendedor", "bbVendedorAlt"}) {
        QStringList oferecidos;
        // Reads the whole list and cancels it, so the order's sellers are not changed by looking.
        // Each entry joins code and CPF; trimming makes a blank CPF end in the bare slash.
        respostas.ResponderDialogo([&oferecidos](QWidget& w) {
            auto& l = static_cast<TFormL&>(w);
            for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
                oferecidos << l.QueryLoc.Fields(0).AsString() + u'/' + l.QueryLoc[u"CPF"].AsString().trimmed();
            return int(mrCancel);
        });
        f->findChild<QAbstractButton*>(QLatin1String(botao))->click();
        oferecidos.sort();
        // Seller 62 is missing from both lists, while the prospect 63 is offered: the lists leave
        // out the inactive ones and do not demand 'A'.
        EXPECT_EQ(oferecidos, (QStringList{"60/", "61/52998224725", "63/"})) << botao;
    }
    if (f->QueryPV.IsEditing())
        f->QueryPV.Cancel();
    delete f;
}

// An order saved, altered under the user's mark and saved again; another user's mark refuses the alteration.
TEST_F(ItensApoioTest, AnOrderIsAlteredUnderTheUsersMark)
{
    respostas.AceitarAvisos();
    sql("insert into tc (tccod, tcdes, tctdoc) values (1, 'CARTEIRA', 'CA') on conflict do nothing;"
        "update conf set confpercdescpv = 20; update rca set rcamargempedido = 20 where rcaparcod = 60");
    TFrmApoio* f = novoPedido();
    f->QueryPV[u"pvtccod"].SetAsInteger(1);
    produto(f, "C.B.", "7893000");
    confirmar(f, "2");
    f->ComboAtend->setCurrentText(QStringLiteral("Ativo"));
    f->ComboStatus->setCurrentText(QStringLiteral("Realizada"));
    f->tbGravarClick();
    // Kept in a variable because the marks and the queries below all need the code given by the
    // first save.
    const int pedido = f->QueryPV[u"pvcod"].AsInteger();
    ASSERT_GT(pedido, 0);
    EXPECT_TRUE(f->tbAlterar->isEnabled());

    // Marks the order in the name of 60, who is not the current user, so the alteration must be
    // refused with that person's name in the message.
    MarcarRegistroEmAlteracao(true, QStringLiteral("pedido"), pedido, 60);
    f->tbAlterarClick();
    EXPECT_FALSE(f->QueryPV.IsEditing());
    EXPECT_EQ(respostas.TextosMensagens().last(), u"Este pedido não pode ser alterado pois já está sendo pelo usuário :RCA!");
    // The foreign mark is lifted first; with it in place the second attempt would be refused like
    // the first.
    MarcarRegistroEmAlteracao(false, QStringLiteral("pedido"), pedido);

    f->tbAlterarClick();
    ASSERT_TRUE(f->QueryPV.IsEditing());
    // A successful "Alterar" sets the mark for the current user, which would keep others out until
    // the save.
    EXPECT_EQ(ObterUsuarioEmAlteracao(QStringLiteral("pedido"), pedido), ObterCodigoUsuario().toInt());
    respostas.Responder(mrYes); // Alterar
    produto(f, "C.B.", "7893000");
    confirmar(f, "5");
    // Applied to the altered item: 5 x 50 = 250 at table price, less 10 % is 225, leaving the 25
    // stored as header discount.
    f->EditPercDescontoEnter();
    f->EditPercDesconto->setText(QStringLiteral("10"));
    f->EditPercDescontoExit();
    f->tbGravarClick();
    EXPECT_FALSE(f->QueryPV.IsEditing());
    // One line with 5 shows that the stored item was replaced; a second line or a sum of 7 would
    // mean that the old quantity of 2 had survived.
    EXPECT_EQ(valor("select count(*) || ':' || trim_scale(sum(pviqtde)) from pvi where pvipvcod = " + QString::number(pedido)),
              QStringLiteral("1:5"))
        << respostas.TextosMensagens().join(u'|').toStdString();
    // The header discount stored with the order: what the lines lost against the table.
    EXPECT_EQ(valor("select trim_scale(pvvt) || ' ' || trim_scale(pvdesc) from pv where pvcod = " + QString::number(pedido)),
              QStringLiteral("225 25"));
    // Zero stands for nobody: the save has released the mark.
    EXPECT_EQ(ObterUsuarioEmAlteracao(QStringLiteral("pedido"), pedido), 0);
    delete f;
}

// An order that goes on to be served tells a first sale from a returning client and moves a client of the first
// sales area to the second; a budget-like status writes no kind of sale.
TEST_F(ItensApoioTest, AFirstSaleAndAReturningClient)
{
    respostas.AceitarAvisos();
    sql("insert into tc (tccod, tcdes, tctdoc) values (1, 'CARTEIRA', 'CA') on conflict do nothing;"
        "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfsit, opnfnat, opnfsta) values "
        "(100, 'VENDA', 'VE', 'A', 'S', 'C') on conflict do nothing;"
        "update cli set cli_av_codigo = 1, cli_cg_codigo = 1 where cliparcod = 50");
    // gravado shows '-' for a missing kind of sale. In "P:2:2" the order and the client both end
    // in area 2, while "-:1:1" leaves both in area 1.
    struct Caso {
        const char* nome;
        const char* status;
        bool notaAnterior;
        const char* gravado; // pv_tipo_venda:pv_av_codigo:cli_av_codigo
    } casos[] = {
        {"a first sale", "AA", false, "P:2:2"},
        {"a returning client", "AA", true, "A:2:2"},
        {"a credit analysis writes no kind", "CA", true, "-:1:1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The area is set back to 1 because a case that succeeds moves the client to 2, and
        // earlier invoices are removed because one would turn a first sale into a returning
        // client.
        sql("delete from visitas; delete from pvs; delete from pvi; delete from pv; delete from nf;"
            "update cli set cli_av_codigo = 1, cli_cg_codigo = 1 where cliparcod = 50; update est set estqtderes = 0");
        // This one invoice is the sole difference between the first two cases. The credit analysis
        // has it too, so its missing kind of sale comes from the status and not from the client's
        // history.
        if (c.notaAnterior)
            sql("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfopnfcod, nfdemi, nfsta) values "
                "(1, 1, 50, 10, 100, current_date - 3, 'NF')");
        respostas.Limpar();
        TFrmApoio* f = novoPedido();
        f->QueryPV[u"pvtccod"].SetAsInteger(1);
        // The status is chosen through its position in the combo, looked up by code, so the test
        // does not depend on the order of the entries.
        f->CBSituacao->setCurrentIndex(f->LocalizarSituacao(QString::fromLatin1(c.status)));
        produto(f, "C.B.", "7893000");
        confirmar(f, "1");
        f->ComboAtend->setCurrentText(QStringLiteral("Ativo"));
        f->ComboStatus->setCurrentText(QStringLiteral("Realizada"));
        f->tbGravarClick();
        EXPECT_EQ(valor("select coalesce(pv_tipo_venda, '-') || ':' || coalesce(pv_av_codigo, 0) || ':' || "
                        "(select cli_av_codigo from cli where cliparcod = 50) from pv"),
                  QString::fromLatin1(c.gravado))
            << respostas.TextosMensagens().join(u'|').toStdString();
        delete f;
    }
}

// The picture of the order page: two items, the header discount spread over them, the totals.
TEST_F(ItensApoioTest, TheOrderPageWithItsItems)
{
    respostas.AceitarAvisos();
    sql("update usu set usu_desconto = 0 where usufunparcod = 2");
    TFrmApoio* f = novoPedido();
    // Maximised on the offscreen screen; the picture is of the desk's own size.
    f->setWindowState(Qt::WindowNoState);
    f->resize(1280, 720);
    f->PageControlPrincipal->setCurrentIndex(1);
    // Packaging 5000 at 100,00 taken twice and product 101 at 50,00 taken three times give the
    // 350,00 of table value seen in the picture.
    respostas.ResponderDialogo(embalagem(5000));
    produto(f, "Pro.", "100");
    confirmar(f, "2");
    produto(f, "C.B.", "7893000");
    confirmar(f, "3");
    f->EditPercDescontoEnter();
    f->EditPercDesconto->setText(QStringLiteral("5"));
    f->EditPercDescontoExit();
    // Left unconfirmed on purpose of the checks: the entry row shows ARROZ FD while the items and
    // the table total stay those of the two lines above.
    produto(f, "C.B.", "7892000");
    // The item grid: its eleven columns, the values of each line in money form.
    QStringList titulos;
    for (int i = 0; i < f->DBGrid7->ColumnCount(); ++i)
        titulos << f->DBGrid7->Columns(i)->TitleCaption();
    EXPECT_EQ(titulos, (QStringList{"Código", "Descrição", "Vl. Unit.", "Valor Tab.", "Desc(R$)", "Desc(%)",
                                    "Valor Un. Ate", "Qtde. Ped", "Qtde. Ate", "Vl. Total", "Vl. Total Ate."}));
    {
        TQuery& i = f->QueryPVI;
        // 47,50 is 50 less the header's 5 %, so this finds the line of product 101. The test stops
        // if it is absent, as the checks that follow read the current record.
        ASSERT_TRUE(i.Locate(QStringLiteral("pvivvate"), 47.5));
        const double tabela = i[u"pvivv"].AsFloat();
        EXPECT_FALSE(i[u"ProDes"].AsString().trimmed().isEmpty());
        // Table less sale price, rounded to cents: 50 - 47,50 = 2,50. The line total is 3 x 47,50
        // = 142,50.
        EXPECT_DOUBLE_EQ(i[u"Desconto"].AsFloat(), std::round((tabela - 47.5) * 100) / 100);
        EXPECT_DOUBLE_EQ(i[u"ValorTotal"].AsFloat(), i[u"pviqtde"].AsFloat() * 47.5);
        // The unit price divides the sale price by the line's pviuvemult and rounds to cents, so
        // it differs from 47,50 whenever that factor is not 1.
        EXPECT_DOUBLE_EQ(i[u"ValorUnit"].AsFloat(), std::round(47.5 / i[u"pviuvemult"].AsFloat() * 100) / 100);
        // Dots must part the thousands and a comma two decimals: "1.234,56" and "-5,00" match,
        // while "47.5" does not.
        for (const char* c : {"ValorUnit", "Desconto", "DescontoPerc", "ValorTotal", "VlTotalAte"})
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2}$"))
                            .match(i[QString::fromLatin1(c)].DisplayText())
                            .hasMatch())
                << c << " " << i[QString::fromLatin1(c)].DisplayText().toStdString();
    }
    // Grid cells are named by row and column from zero, so [1,6] is the second item under "Valor
    // Un. Ate".
    EXPECT_TRUE(MostraRetrato(f, {"PageControlPrincipal", 1,
                                  {{"EditValorTabela", QStringLiteral("350,00")},
                                   {"EditPercDesconto", QStringLiteral("5,00")},
                                   {"EditProDes", QStringLiteral("ARROZ FD")},
                                   {"DBGrid7[1,6]", QStringLiteral("47,50")},
                                   {"EditVendedorDes", QStringLiteral("RCA")},
                                   {"EditPlanoDes", QStringLiteral("A VISTA")}}}));
    FotografarTela(f, {.Abas = "PageControlPrincipal", .Aba = 1, .Textos = {{"DBGrid7[0,0]", "100"}, {"DBEdit55", "0,00"}, {"DBEdit56", "0,00"}, {"Label_CBCanal", "Canal de Atendimento"}, {"CBSituacao", "CA - Crédito Analisado"}}});
    f->QueryPV.Cancel();
}

} // namespace
} // namespace tavoren::test
