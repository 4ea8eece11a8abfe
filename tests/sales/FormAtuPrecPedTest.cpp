// The re-pricing of open orders offscreen: the orders listed by status and filters with their products, each line
// priced again from the channel tables ("TA" and "TP" as telemarketing) in the client's column with both column
// sets and the totals following; all orders in one transaction, so a failure on the last leaves every one as it was;
// an order invoiced, or held in edit, since the selection left with its prices and named in the log.
#include "sales/admin/UnFormAtuPrecPed.h"

#include "framework/data/EventosConsulta.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/DBGrid.h"
#include "sales/TelasVendas.h"
#include "sales/rules/UnAtualizacaoPrecoPedido.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

namespace tavoren::test {
namespace {

class FormAtuPrecPedTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Book 1 prices column 3 in the telemarketing table (arroz 12,50, feijão 7,25; the counter's table 99) and
        // not the sugar. Clients 50 and 51 buy from book 1 on plan 1 (column 3).
        // Orders: 1 "AA" channel "TA" (arroz 2 of 2 attended at 10, feijão 4 of which 3 attended at 5, sugar 1 at 3),
        // 2 "MP" channel "TP" (arroz 1 at 10), 3 "FN" channel "TL" of client 51 (feijão 2 at 6, freight 1,50);
        // 4 pending, 5 invoiced, 6 deleted. Company 10 has a stray line under code 1.
        sql("insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into seg (segcod, segdes) values (1, 'GRAOS'); insert into sseg (ssegcod, ssegdes) values (10, 'UN');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, prosegcod) values "
            "  (100, 'ARROZ', 1, 1, '10063021', 1), (101, 'FEIJAO', 1, 1, '07133399', 1), "
            "  (102, 'ACUCAR', 1, 1, '17019900', 1);"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod) values "
            "  (5000, 100, 'P', 'UN', 1, 10), (5010, 101, 'P', 'UN', 1, 10), (5020, 102, 'P', 'UN', 1, 10);"
            "insert into lp (lpcod, lpdes, lpempparcod) values (1, 'LIVRO', 1);"
            "insert into tabelas_preco (tp_lp_codigo, tp_pro_codigo, tp_disp) values (1, 100, 'S'), (1, 101, 'S'), "
            "  (1, 102, 'S');"
            "insert into clp (clpcod, clpdes) values (3, 'COLUNA 3') on conflict (clpcod) do nothing;"
            "alter table tp_tl add column if not exists tp_cl_3 numeric(15, 4);"
            "alter table tp_bl add column if not exists tp_cl_3 numeric(15, 4);"
            "insert into tp_tl (tp_cl_lpcod, tp_cl_procod, tp_cl_ssegcod, tp_cl_3) values (1, 100, 10, 12.5), "
            "  (1, 101, 10, 7.25);"
            "insert into tp_bl (tp_cl_lpcod, tp_cl_procod, tp_cl_ssegcod, tp_cl_3) values (1, 100, 10, 99);"
            "insert into pp (ppcod, ppdes, ppclpcod, ppcom) values (1, 'A VISTA', 3, 'S');"
            "insert into tc (tccod, tcdes, tccom) values (3, 'DINHEIRO', 'S');"
            "insert into par (parcod, pardes) values (50, 'CLIENTE A'), (51, 'CLIENTE B'), (30, 'VENDEDOR'), "
            "  (40, 'MARIA'), (10, 'FILIAL');"
            "insert into emp (empparcod) values (10);"
            "insert into cli (cliparcod, clicontricms, clilpcod) values (50, 'S', 1), (51, 'S', 1);"
            "insert into rca (rcaparcod) values (30);"
            "insert into pv (pvcod, pvempparcod, pvsta, pvcliparcod, pvppcod, pvtccod, pvca, pvparcod, pvdlanc, "
            "  pvvlfrete) values "
            "  (1, 1, 'AA', 50, 1, 3, 'TA', 30, '2024-03-01 10:00', null), (2, 1, 'MP', 50, 1, 3, 'TP', 30, "
            "  '2024-03-02 10:00', null), (3, 1, 'FN', 51, 1, 3, 'TL', 30, '2024-03-05 10:00', 1.5), "
            "  (4, 1, 'AP', 50, 1, 3, 'TA', 30, '2024-03-01 10:00', null), (5, 1, 'FT', 50, 1, 3, 'TA', 30, "
            "  '2024-03-01 10:00', null), (6, 1, 'EX', 50, 1, 3, 'TA', 30, '2024-03-01 10:00', null);"
            "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviqtde, "
            "  pviqtdeate, pviqtdeatecar, pviuvemult, pvivv, pvivvate, pvi_val_vendido) values "
            "  (1, 1, 100, 1, 5000, 10, 2, 2, 2, 1, 10, 10, 10), (1, 1, 101, 2, 5010, 10, 4, 3, 3, 1, 5, 5, 5), "
            "  (1, 1, 102, 3, 5020, 10, 1, 1, 1, 1, 3, 3, 3), (2, 1, 100, 1, 5000, 10, 1, 1, 1, 1, 10, 10, 10), "
            "  (3, 1, 101, 1, 5010, 10, 2, 2, 2, 1, 6, 6, 6), (4, 1, 100, 1, 5000, 10, 1, 1, 1, 1, 10, 10, 10), "
            "  (5, 1, 100, 1, 5000, 10, 1, 1, 1, 1, 10, 10, 10), (6, 1, 100, 1, 5000, 10, 1, 1, 1, 1, 10, 10, 10), "
            "  (1, 10, 100, 1, 5000, 10, 1, 1, 1, 1, 10, 10, 10)");
    }
    void TearDown() override
    {
        delete f.data();
        Sessao().Login.clear();
        CadastroTest::TearDown();
    }
    TFormAtuPrecPed* abrir()
    {
        f = new TFormAtuPrecPed;
        MostrarAtiva(f);
        return f;
    }
    void selecionar()
    {
        f->CBQDataAb->setChecked(true);
        clicar("ToolButton3");
    }
    void clicar(const char* nome) { Achar<QAbstractButton>(f, nome)->click(); }
    void atualizar(int resposta = mrOk)
    {
        respostas.Responder(mrYes).Responder(resposta);
        clicar("tbGravar");
    }
    QString linhasPedido(int pedido)
    {
        return linhas(QStringLiteral("select pviseq, pvivv, pvivlven, pvivvate, pvi_val_vendido, pvivltab, pvivltotal "
                                     "from pvi where pvipvempparcod = 1 and pvipvcod = %1 order by pviseq")
                          .arg(pedido));
    }
    QString totais(int pedido)
    {
        return linhas(QStringLiteral("select pvvt, pvvtate, pvvtatecar, pvvltotal, pvvltotalate, pvvltotalatecar "
                                     "from pv where pvcod = %1").arg(pedido));
    }
    QString tudo()
    {
        return linhas(QStringLiteral("select * from pvi order by pvipvempparcod, pvipvcod, pviseq")) + u'|'
               + linhas(QStringLiteral("select pvcod, pvvt, pvvtate, pvvltotal from pv order by pvcod"));
    }
    QString log() const { return f->MemoLog->toPlainText(); }

    QPointer<TFormAtuPrecPed> f;
    ScriptedAnswers respostas;
};

TEST_F(FormAtuPrecPedTest, RepricesEveryLineFromItsChannelTableAndTheTotalsFollow)
{
    abrir();
    EXPECT_FALSE(Achar<QWidget>(f, "tbGravar")->isEnabled());
    EXPECT_EQ(f->PVDti->date(), QDate::currentDate());

    // The launch date of today finds nothing; any date the approved, separating and "FN" ones.
    clicar("ToolButton3");
    EXPECT_TRUE(f->PedidosListados().isEmpty());
    EXPECT_FALSE(Achar<QWidget>(f, "tbGravar")->isEnabled());
    respostas.Responder(mrOk);
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione pelo menos um pedido."));
    f->PVDti->setDate(QDate(2024, 3, 1));
    f->PVDtf->setDate(QDate(2024, 3, 2));
    clicar("ToolButton3");
    EXPECT_EQ(f->PedidosListados(), (QList<int>{1, 2}));
    selecionar();
    EXPECT_EQ(f->PedidosListados(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    EXPECT_TRUE(Achar<QWidget>(f, "tbGravar")->isEnabled());
    ASSERT_TRUE(f->QueryProdutos.Locate("pviprocod", 100));
    EXPECT_EQ(f->QueryProdutos["prodes"].AsString(), QStringLiteral("GRAOS MARCA UN"));
    EXPECT_DOUBLE_EQ(f->QueryProdutos["valor"].AsFloat(), 20);
    EXPECT_EQ(f->QueryProdutos["qtde"].AsInteger(), 2);
    EXPECT_DOUBLE_EQ(f->QueryProdutos["media"].AsFloat(), 10);

    atualizar();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Preços atualizados com sucesso."));
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    // "TA" and "TP" read the telemarketing table; the sugar, without a price there, keeps its own.
    EXPECT_EQ(linhasPedido(1), QStringLiteral("1,12.5000,12.5000,12.5000,12.5000,12.5000,25.0000;"
                                              "2,7.2500,7.2500,7.2500,7.2500,7.2500,21.7500;"
                                              "3,3.0000,3.0000,3.0000,3.0000,0.0000,0.0000"));
    EXPECT_EQ(totais(1), QStringLiteral("57.0000,49.7500,49.7500,57.0000,49.7500,49.7500"));
    EXPECT_EQ(linhasPedido(2), QStringLiteral("1,12.5000,12.5000,12.5000,12.5000,12.5000,12.5000"));
    EXPECT_EQ(totais(3), QStringLiteral("14.5000,14.5000,14.5000,16.0000,16.0000,16.0000")) << "with its freight";
    EXPECT_EQ(linhas("select pvivv, pvivlfrete from pvi where pvipvcod = 3"), QStringLiteral("7.2500,1.5000"));
    // What was not listed, and the other company's line under the same code, kept.
    EXPECT_EQ(linhas("select pvipvcod, pvipvempparcod, pvivv from pvi where pvipvcod in (4, 5, 6) or "
                     "pvipvempparcod = 10 order by 1, 2"),
              QStringLiteral("1,10,10.0000;4,1,10.0000;5,1,10.0000;6,1,10.0000"));

    const QStringList l = log().split(u'\n');
    EXPECT_EQ(l.value(0), QStringLiteral("Atualizando pedido: 1"));
    EXPECT_EQ(l.value(1), QStringLiteral("produto: 100 - ARROZ"));
    EXPECT_EQ(l.value(2), QStringLiteral("preço: 12,50"));
    EXPECT_TRUE(l.value(6).startsWith(QStringLiteral("preço: sem preço no livro 1"))) << l.value(6).toStdString();
    EXPECT_EQ(l.value(7), QStringLiteral("preço final do pedido: 49,75"));
    EXPECT_EQ(l.value(8), QString(76, u'-'));
    // The grid shows the new totals.
    ASSERT_TRUE(f->QueryPedidos.Locate("pvcod", 1));
    EXPECT_DOUBLE_EQ(f->QueryPedidos["pvvt"].AsFloat(), 57);
}

TEST_F(FormAtuPrecPedTest, AFailureOnTheLastOrderLeavesEveryOrderAsItWas)
{
    abrir();
    selecionar();
    const QString antes = tudo();
    sql("create function recusar_pv() returns trigger language plpgsql as $$ begin if new.pvcod = 3 then "
        "raise exception 'recusado'; end if; return new; end $$;"
        "create trigger recusar_pv before update on pv for each row execute function recusar_pv()");
    atualizar();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Houve um erro na atualização dos preços do pedidos."));
    EXPECT_EQ(tudo(), antes);
    EXPECT_TRUE(log().contains(QStringLiteral("Atualizando pedido: 3")));
    EXPECT_TRUE(log().contains(QStringLiteral("recusado")));
}

TEST_F(FormAtuPrecPedTest, AnOrderInvoicedOrHeldInEditSinceTheSelectionKeepsItsPrices)
{
    abrir();
    selecionar();
    ASSERT_EQ(f->PedidosListados(), (QList<int>{1, 2, 3}));
    // After the selection order 1 is invoiced by another station, order 3 taken into an order screen by Maria; order
    // 2 is being invoiced by a third one, whose commit comes while the re-pricing waits on the order's lock.
    sql("update pv set pvsta = 'FT' where pvcod = 1; update pv set pvusuparcodalterando = 40 where pvcod = 3");
    TDatabase terceira;
    terceira.Open(params());
    terceira.StartTransaction();
    ExecutarComando(terceira, QStringLiteral("update pv set pvsta = 'FT' where pvcod = 2"));
    std::thread faturamento = QuandoBloquear([&] { terceira.Commit(); });
    const QString antes = tudo();
    atualizar();
    faturamento.join();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Preços atualizados com sucesso."));
    EXPECT_EQ(tudo().section(u'|', 0, 0), antes.section(u'|', 0, 0)) << "no line re-priced";
    EXPECT_TRUE(log().contains(QStringLiteral("pedido 1 mantido: faturado.")));
    EXPECT_TRUE(log().contains(QStringLiteral("pedido 2 mantido: faturado.")));
    EXPECT_TRUE(log().contains(QStringLiteral("pedido 3 mantido: em alteração por MARIA.")));
}

TEST_F(FormAtuPrecPedTest, OpenedByItsClassFromTheMenuAndRenders)
{
    EXPECT_EQ(linhas("select menuform from menu where menudes = 'Atualização de Preços de Pedido'"),
              QStringLiteral("formatuprecped"));
    InstalarTelasVendas();
    f = qobject_cast<TFormAtuPrecPed*>(AbrirTela(QStringLiteral("TFormAtuPrecPed")));
    ASSERT_NE(f, nullptr);
    MostrarAtiva(f);
    selecionar();
    atualizar();
    f->PageControl1->setCurrentIndex(0);
    FotografarTela(f, {"PageControl1", 0, {{"DBGridPedidos[0,2]", QStringLiteral("CLIENTE A")},
                                           {"DBGridPedidos[0,3]", QStringLiteral("57,00")}}});
}

} // namespace
} // namespace tavoren::test
