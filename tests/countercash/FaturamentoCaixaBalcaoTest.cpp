// Invoicing at the counter cash desk: a double click invoices the order ("FT") and hands the invoice to the issuer of
// its species (started once, with the suite's arguments in their order) or to the draft print; two connections
// invoicing one order make one invoice; the refusals before the database (blocked, overdue titles, the authorisation
// number) and the database's own; the cashier's corrections, re-pricing the items for a new plan.
#include "CaixaBalcaoTeste.h"

#include "countercash/UnCaixaBalcao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"

#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>

#include <chrono>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FaturamentoCaixaBalcaoTest : public CaixaBalcaoTeste {
protected:
    void SetUp() override
    {
        CaixaBalcaoTeste::SetUp();
        respostas.AceitarAvisos(); // warnings are read back from respostas.Ultima()
    }
    // Double click on the order after the question answered Yes.
    void faturar(TFormCaixaBalcao* f, int pedido)
    {
        ASSERT_TRUE(f->QueryPV.Locate(QStringLiteral("pvcod"), pedido));
        respostas.Responder(mrYes);
        f->DBGridBDblClick();
    }
    QString notas(int pedido)
    {
        return valor(QStringLiteral("select count(*) || ':' || coalesce(min(pvsta), '') from nf join pv on pvcod = "
                                    "nfpvcod where nfpvcod = %1")
                         .arg(pedido));
    }
};

// "NF" starts the NF-e issuer with the suite's command line, "CF" the NFC-e issuer, "G" opens the invoice draft;
// the invoiced order leaves the list and the screen moves to the settlement page.
TEST_F(FaturamentoCaixaBalcaoTest, AnInvoicedOrderGoesToTheIssuerOfItsSpecies)
{
    pedidoBalcao(1, 50, {{100, "2", "10"}});
    pedidoBalcao(2, 51, {{101, "1", "7.5"}}, 501);
    pedidoBalcao(3, 50, {{102, "1", "30"}}, 502);
    QString operacao, parametros;
    DefinirFabricaGerenciadorImpressao([&](const QString& o, const QString& p) {
        operacao = o;
        parametros = p;
        return std::make_unique<QWidget>();
    });
    auto* f = abrir();
    faturar(f, 1);
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Tem certeza que deseja FATURAR pedido 1 do cliente MERCADO CENTRAL LTDA?"));
    EXPECT_EQ(notas(1), QStringLiteral("1:FT"));
    EXPECT_EQ(partidas("NFe.exe"),
              QStringList{"db.local|5433|prog|segredo|tavoren|1|2|CAIXA"})
        << "started once, with server, port, user, password, database, company, user code and login";
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    EXPECT_EQ(pedidos(f), (QStringList{"1/3", "1/2"}));
    EXPECT_EQ(valor("select count(*) from cprpg join cpr on cprcod = cprpgcprcod join nf on nfcod = cprnfcod "
                    "where nfpvcod = 1"),
              QStringLiteral("1"))
        << "the receivable's installment waits for the settlement";

    f->PageControl1->setCurrentIndex(0);
    faturar(f, 2);
    EXPECT_EQ(notas(2), QStringLiteral("1:FT")) << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(partidas("NFCe.exe"), QStringList{"db.local|5433|prog|segredo|tavoren|1|2|CAIXA"});

    f->PageControl1->setCurrentIndex(0);
    respostas.ResponderDialogo(mrCancel);
    faturar(f, 3);
    EXPECT_EQ(operacao, QStringLiteral("RASCUNHO_NF"));
    EXPECT_EQ(parametros, QStringLiteral("P_NFCOD=") + valor("select nfcod from nf where nfpvcod = 3")
                              + QStringLiteral("&P_CARCOD=0&P_PVCOD=0&P_STA=0"));
    EXPECT_EQ(partidas("NFe.exe", 0).size(), 1) << "no second start";
    DefinirFabricaGerenciadorImpressao(nullptr);
    delete f;

    // With the settlement split the hand-over waits for the settlement.
    pedidoBalcao(4, 50, {{100, "1", "10"}});
    sql("update conf set confusadesdobramentocxbalcao = 'S' where confempparcod = 1");
    f = abrir();
    faturar(f, 4);
    EXPECT_EQ(notas(4), QStringLiteral("1:FT"));
    EXPECT_EQ(partidas("NFe.exe", 0).size(), 1);
    delete f;
}

// With the settlement split, page 1 lists the invoiced order's installments and holds the cashier there until they
// are settled.
TEST_F(FaturamentoCaixaBalcaoTest, WithTheSplitPage1HoldsTheCashierUntilSettled)
{
    sql("update conf set confusadesdobramentocxbalcao = 'S' where confempparcod = 1");
    pedidoBalcao(1, 50, {{100, "2", "10"}});
    auto* f = abrir();
    faturar(f, 1);
    ASSERT_NE(f->PainelDesdobramento(), nullptr);
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    EXPECT_TRUE(f->PainelDesdobramento()->HaParcelasListadas()) << "the client's installments";
    f->PageControl1->setCurrentIndex(0);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Realize o desdobramento atual."));
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    f->PageControl1->setCurrentIndex(2);
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    delete f;
}

// An issuer already running is not started again (looked for by its executable's name, wherever it runs from).
TEST_F(FaturamentoCaixaBalcaoTest, ARunningIssuerIsNotStartedAgain)
{
    QTemporaryDir outra;
    const QString emissor = outra.filePath(executavel("NFe.exe"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), emissor));
    QProcess rodando;
    rodando.start(emissor, {QStringLiteral("30")});
    ASSERT_TRUE(rodando.waitForStarted());
    pedidoBalcao(1, 50, {{100, "2", "10"}});
    auto* f = abrir();
    faturar(f, 1);
    EXPECT_EQ(notas(1), QStringLiteral("1:FT"));
    EXPECT_TRUE(partidas("NFe.exe", 300).isEmpty());
    rodando.kill();
    rodando.waitForFinished();
    delete f;
}

// Two cash desks invoicing one order: the second waits for the first and finds it invoiced; one invoice.
TEST_F(FaturamentoCaixaBalcaoTest, TwoConnectionsInvoiceOneOrderOnce)
{
    pedidoBalcao(1, 50, {{100, "2", "10"}});
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    primeira.StartTransaction();
    const TNotaBalcao nota = FaturarPedidoBalcao(primeira, 1, 1, QString(), 2, 1);
    QString erro;
    std::thread outra([&] {
        try {
            FaturarPedidoBalcao(segunda, 1, 1, QString(), 2, 1);
        } catch (const EPedidoForaDoCaixa& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    primeira.Commit();
    outra.join();
    EXPECT_GT(nota.NfCod, 0);
    EXPECT_EQ(nota.Especie, QStringLiteral("NF"));
    EXPECT_EQ(erro, QStringLiteral("O pedido 1 já foi faturado."));
    EXPECT_EQ(notas(1), QStringLiteral("1:FT"));

    // The screen that still lists it says so and reads the list again.
    pedidoBalcao(2, 50, {{100, "1", "10"}});
    auto* f = abrir();
    sql("update pv set pvsta = 'FT' where pvcod = 2");
    faturar(f, 2);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("O pedido 2 já foi faturado."));
    EXPECT_TRUE(f->QueryPV.IsEmpty());
    delete f;
}

// Overdue titles block an order unless it is paid by card, cash or other; a title due exactly the tolerance ago
// blocks, one due a day less does not; the final consumer never blocks.
TEST_F(FaturamentoCaixaBalcaoTest, OverdueTitlesBlockTheInvoicing)
{
    sql("update conf set confdiasatraso = 5 where confempparcod = 1;"
        "update tc set tctipo = 'DINHEIRO' where tccod = 1; update tc set tctipo = 'BOLETO' where tccod = 2;"
        "insert into par (parcod, pardes, parmuncod, parsit) values (60, 'CONSUMIDOR FINAL', 5300108, 'A');"
        "insert into cli (cliparcod, clicontricms, climuncodent) values (60, 'N', 5300108);");
    struct Caso {
        const char* nome;
        int cliente, cobranca, diasVencido;
        const char* tipoTitulo;
        bool faturado;
    };
    const Caso casos[] = {
        {"boleto due exactly the tolerance ago", 50, 2, 5, "CRC", false},
        {"a day less", 50, 2, 4, "CRC", true},
        {"paid in cash, a year overdue", 50, 1, 365, "CRC", true},
        {"final consumer", 60, 2, 30, "CRO", true},
    };
    int pedido = 0;
    for (const Caso& c : casos) {
        ++pedido;
        sql("delete from doc");
        pedidoBalcao(pedido, c.cliente, {{100, "1", "10"}}, 500, c.cobranca, 1);
        db().exec(QStringLiteral("insert into doc (doccod, docempparcod, doctipo, docsta, doctccod, docdevparcod, docv, "
                                 "docdvenc) values (1, 1, '%1', 'LA', 2, %2, 10, current_date - %3)")
                      .arg(QLatin1String(c.tipoTitulo))
                      .arg(c.cliente)
                      .arg(c.diasVencido)
                      .toUtf8()
                      .constData());
        auto* f = abrir();
        faturar(f, pedido);
        EXPECT_EQ(notas(pedido), QString::fromLatin1(c.faturado ? "1:FT" : "0:")) << c.nome;
        if (!c.faturado) {
            EXPECT_EQ(respostas.Ultima().mensagem,
                      QStringLiteral("Faturamento do Pedido bloqueado automaticamente devido parcela em atraso. "
                                     "Verifique a movimentação do cliente."))
                << c.nome;
        }
        delete f;
    }
}

// Refusals: an order blocked for a discount authorisation, the question answered No, the authorisation number left
// blank or cancelled (corrections stay written), and the database's refusal (the number stays).
TEST_F(FaturamentoCaixaBalcaoTest, RefusalsAndTheAuthorisationNumber)
{
    pedidoBalcao(1, 50, {{100, "1", "10"}});
    pedidoBalcao(2, 50, {{100, "1", "10"}});
    sql("update pv set pvsta = 'AA', pvbloq = 'S' where pvcod = 2;"
        "update tc set tc_usa_cod_operacao = 'S' where tccod = 1");
    auto* f = abrir();
    respostas.Responder(mrOk);
    ASSERT_TRUE(f->QueryPV.Locate(QStringLiteral("pvcod"), 2));
    f->DBGridBDblClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Pedido pendente de autorização de desconto!"));

    ASSERT_TRUE(f->QueryPV.Locate(QStringLiteral("pvcod"), 1));
    respostas.Responder(mrNo);
    f->DBGridBDblClick();
    EXPECT_EQ(notas(1), QStringLiteral("0:"));

    // only blanks: nothing invoiced; cancelled: the same
    respostas.ResponderTexto(QStringLiteral("   "));
    faturar(f, 1);
    EXPECT_EQ(respostas.Entradas().last().titulo, QStringLiteral("Aplicação"));
    EXPECT_EQ(notas(1), QStringLiteral("0:"));
    respostas.CancelarTexto();
    faturar(f, 1);
    EXPECT_EQ(notas(1), QStringLiteral("0:"));

    // nothing typed asks again; the number typed is stored with the invoicing
    respostas.ResponderTexto(QString()).ResponderTexto(QStringLiteral("AUT-778"));
    faturar(f, 1);
    EXPECT_EQ(valor("select pvnumautorizacao from pv where pvcod = 1"), QStringLiteral("AUT-778"));
    EXPECT_EQ(notas(1), QStringLiteral("1:FT"));
    delete f;

    // the database refuses (the operation has no numbering in the company): said, the number kept
    pedidoBalcao(3, 50, {{100, "1", "10"}});
    sql("delete from eol where eolopnfcod = 500");
    f = abrir();
    respostas.ResponderTexto(QStringLiteral("AUT-779"));
    faturar(f, 3);
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Erro no faturamento: Operação 500 sem")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(valor("select pvnumautorizacao || ':' || pvsta from pv where pvcod = 3"), QStringLiteral("AUT-779:MP"));
    delete f;
}

// A new plan typed under the right re-prices the items from the client's book keeping their discount ratio (9,00 of
// 10,00 becomes 10,80 of 12,00) and the order's totals; the corrections are written when the order is invoiced, and
// lost by reading the list again. Without the right the column is read-only.
TEST_F(FaturamentoCaixaBalcaoTest, APlanCorrectedUnderTheRightRepricesTheItems)
{
    sql("insert into lp (lpcod, lpdes, lpempparcod) values (1, 'LIVRO', 1); update cli set clilpcod = 1;"
        "insert into preco (precolpcod, precoprocod, precovlvendaatual) values (1, 100, 12), (1, 101, 3.33);"
        "update uve set uvedispven = 'S';"
        "update plpg set plpgpzmedio = 0 where plpgcod = 1; update plpg set plpgpzmedio = 45 where plpgcod = 2;"
        "update cli set clipz = 60 where cliparcod = 50;");
    pedidoBalcao(1, 50, {{100, "3", "9"}, {101, "1", "2"}});
    sql("update pvi set pvivltab = 10 where pviprocod = 100; update pvi set pvivltab = 3 where pviprocod = 101;");
    auto* f = abrir();
    EXPECT_TRUE(f->DBGridB->Columns(12)->ReadOnly()) << "without ALTERAR_PLPG_CAIXA_BALCAO";
    delete f;

    direito("ALTERAR_PLPG_CAIXA_BALCAO");
    f = abrir();
    ASSERT_FALSE(f->DBGridB->Columns(12)->ReadOnly());
    ASSERT_TRUE(f->QueryPV.Locate(QStringLiteral("pvcod"), 1));
    f->DBGridB->SetSelectedIndex(12);
    f->DBGridBColEnter();
    f->QueryPV.Edit();
    f->QueryPV[u"plpgcod"].SetAsInteger(2);
    f->DBGridBColExit();
    EXPECT_EQ(f->QueryPV[u"plpg"].AsString(), QStringLiteral("30/60"));
    QStringList itens;
    f->QPvi.VisitarRegistros([&](bool) {
        itens << f->QPvi[u"pvivltab"].AsDecimal().Texto() + QLatin1Char('/') + f->QPvi[u"pvivlven"].AsDecimal().Texto()
                     + QLatin1Char('/') + f->QPvi[u"pvivltotal"].AsDecimal().Texto() + QLatin1Char('/')
                     + f->QPvi[u"alterado"].AsString();
    });
    // 9 of 10 is 0,9 of the new 12,00; 2 of 3 is two thirds of 3,33: 2,22
    EXPECT_EQ(itens, (QStringList{"12.0000/10.8000/32.4000/S", "3.3300/2.2200/2.2200/S"}));
    EXPECT_EQ(f->QueryPV[u"pvvltotal"].AsDecimal().Texto(), QStringLiteral("34.6200"));
    EXPECT_EQ(f->QueryPV[u"pvvldesc"].AsDecimal().Texto(), QStringLiteral("4.7100"));
    EXPECT_EQ(valor("select pvplpgcod || ':' || string_agg(pvivlven::text, ',' order by pviseq) from pv join pvi on "
                    "pvipvcod = pvcod where pvcod = 1 group by pvplpgcod"),
              QStringLiteral("1:9.0000,2.0000"))
        << "nothing written before invoicing";

    // read again: lost
    f->tbSelecionarClick();
    EXPECT_EQ(f->QueryPV[u"plpgcod"].AsInteger(), 1);
    ASSERT_TRUE(f->QueryPV.Locate(QStringLiteral("pvcod"), 1));
    f->DBGridB->SetSelectedIndex(12);
    f->DBGridBColEnter();
    f->QueryPV.Edit();
    f->QueryPV[u"plpgcod"].SetAsInteger(2);
    f->DBGridBColExit();
    faturar(f, 1);
    EXPECT_EQ(valor("select pvplpgcod || ':' || string_agg(pvivlven::text || '/' || pvivltotal::text, ',' order by "
                    "pviseq) from pv join pvi on pvipvcod = pvcod where pvcod = 1 group by pvplpgcod"),
              QStringLiteral("2:10.8000/32.4000,2.2200/2.2200"));
    EXPECT_EQ(notas(1), QStringLiteral("1:FT"));
    delete f;
}

// A new operation typed under the right brings its species and kind into the row (colour and hand-over follow).
TEST_F(FaturamentoCaixaBalcaoTest, ANewOperationBringsItsSpecies)
{
    direito("ALTERAR_OPNF_CAIXA_BALCAO");
    sql("update par set parcnpjcpf = '12345678000199' where parcod = 50"); // a company: any operation of the desk
    pedidoBalcao(1, 50, {{100, "1", "10"}});
    auto* f = abrir();
    ASSERT_TRUE(f->QueryPV.Locate(QStringLiteral("pvcod"), 1));
    EXPECT_EQ(f->QueryPV[u"opnfesp"].AsString(), QStringLiteral("NF"));
    f->DBGridB->SetSelectedIndex(16);
    f->DBGridBColEnter();
    f->QueryPV.Edit();
    f->QueryPV[u"opnfcod"].SetAsInteger(501);
    f->DBGridBColExit();
    EXPECT_EQ(f->QueryPV[u"opnfesp"].AsString(), QStringLiteral("CF"));
    faturar(f, 1);
    EXPECT_EQ(valor("select pvopnfcod || ':' || pvsta from pv where pvcod = 1"), QStringLiteral("501:FT"));
    EXPECT_EQ(partidas("NFCe.exe").size(), 1);
    delete f;
}

// A user holding NAO_RECALCULAR_PRECO_TROCA_PLANO is asked; No keeps the old prices with the new plan.
TEST_F(FaturamentoCaixaBalcaoTest, ThePricesMayBeKeptWithTheNewPlan)
{
    direito("ALTERAR_PLPG_CAIXA_BALCAO");
    direito("NAO_RECALCULAR_PRECO_TROCA_PLANO");
    sql("update plpg set plpgpzmedio = 0; update cli set clipz = 30 where cliparcod = 50;");
    pedidoBalcao(1, 50, {{100, "3", "9"}});
    auto* f = abrir();
    ASSERT_TRUE(f->QueryPV.Locate(QStringLiteral("pvcod"), 1));
    f->DBGridB->SetSelectedIndex(12);
    f->DBGridBColEnter();
    f->QueryPV.Edit();
    f->QueryPV[u"plpgcod"].SetAsInteger(2);
    respostas.Responder(mrNo);
    f->DBGridBColExit();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Deseja recalcular os preços dos itens de acordo com o plano de pagamento selecionado?"));
    EXPECT_EQ(f->QPvi[u"pvivlven"].AsDecimal().Texto() + f->QPvi[u"alterado"].AsString(), QStringLiteral("9.0000N"));
    faturar(f, 1);
    EXPECT_EQ(valor("select pvplpgcod || ':' || pvsta from pv where pvcod = 1"), QStringLiteral("2:FT"));
    delete f;
}

// A promotion order's plan and collection type stay unless the company allows them: typed and left, the old value
// comes back with the message.
TEST_F(FaturamentoCaixaBalcaoTest, APromotionOrdersPlanIsKept)
{
    direito("ALTERAR_COBRANCA_CAIXA_BALCAO");
    pedidoBalcao(1, 50, {{100, "1", "10"}});
    sql("update pvi set pvipromcod = 4 where pvipvcod = 1");
    auto* f = abrir();
    ASSERT_TRUE(f->QueryPV.Locate(QStringLiteral("pvcod"), 1));
    f->DBGridB->SetSelectedIndex(9);
    f->DBGridBColEnter();
    f->QueryPV.Edit();
    f->QueryPV[u"tccod"].SetAsInteger(2);
    respostas.Responder(mrOk);
    f->DBGridBColExit();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Você não tem permissão para alterar Plano/Cobrança para pedidos com promoção"));
    EXPECT_EQ(f->QueryPV[u"tccod"].AsInteger(), 1);
    delete f;
}

} // namespace
