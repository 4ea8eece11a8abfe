// The order administration screens offscreen: the monthly count of operation 213's orders, the recalculation of
// commissions over the period's orders and invoices (a refusal reported as such), and the correction of the
// representative of invoiced sales, written to the order and its invoice together.
#include "VendasTeste.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "sales/admin/UnFormReCalcCom.h"
#include "sales/admin/UnFrmQtdePV.h"
#include "sales/admin/UnFrmVendasRCA.h"
#include "sales/TelasVendas.h"

#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class AdministracaoPedidosTest : public VendasTeste {
protected:
    void SetUp() override
    {
        VendasTeste::SetUp();
        // Representatives 30 and 31 active, 32 inactive; client 50's own representative is 31. Operation 213 a sale,
        // 212 a bonus.
        sql("insert into par (parcod, pardes, parsit) values (30, 'ANA', 'A'), (31, 'BETO', 'A'), (32, 'CAIO', 'I'), "
            "  (50, 'MERCADO BOM', 'A'), (10, 'FILIAL', 'A');"
            "insert into emp (empparcod) values (10);"
            "insert into rca (rcaparcod, rcacrcod) values (30, 2), (31, 3), (32, 2);"
            "insert into cli (cliparcod, clircaparcod) values (50, 31);"
            "insert into opnf (opnfcod, opnfdes, opnftopnfcod) values (213, 'VENDA', 'VE'), (212, 'BONIFICACAO', 'BO') "
            "  on conflict (opnfcod) do update set opnftopnfcod = excluded.opnftopnfcod");
    }
    void TearDown() override
    {
        delete tela.data();
        VendasTeste::TearDown();
    }
    template <class T> T* abrir()
    {
        auto* t = new T;
        tela = t;
        MostrarAtiva(t);
        return t;
    }
    void clicar(const char* nome) { Achar<QToolButton>(tela, nome)->click(); }

    QPointer<QWidget> tela;
};

// Months without orders do not appear; excluded, refused and rejected orders and other operations are not counted;
// every company's orders are.
TEST_F(AdministracaoPedidosTest, TheMonthlyCountTakesOperation213sLiveOrders)
{
    sql("insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvdlanc) values "
        "  (1, 1, 'AA', 213, '2024-01-10'), (2, 1, 'FT', 213, '2024-01-20'), (3, 10, 'AP', 213, '2024-01-05'), "
        "  (4, 1, 'EX', 213, '2024-01-11'), (5, 1, 'RJ', 213, '2024-03-01'), (6, 1, 'NC', 213, '2024-03-02'), "
        "  (7, 1, 'AA', 212, '2024-03-03'), (8, 1, 'AA', 213, '2024-03-04'), (9, 1, 'FT', 213, '2023-12-31')");
    sql("insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvdlanc) select g, 1, 'FT', 213, '2022-06-01' "
        "from generate_series(10, 1209) g");
    auto* f = abrir<TFrmQtdePV>();
    QStringList meses;
    for (f->QueryQtde.First(); !f->QueryQtde.Eof(); f->QueryQtde.Next())
        meses << QStringLiteral("%1/%2 %3").arg(f->QueryQtde[u"mes"].AsString(), f->QueryQtde[u"ano"].AsString(),
                                                f->QueryQtde[u"qtde"].DisplayText());
    EXPECT_EQ(meses, QStringList({"3/2024 1", "1/2024 3", "12/2023 1", "6/2022 1.200"}));
    EXPECT_EQ(f->StatusBar1->TextoPainel(0), QStringLiteral("Total de Pedidos: 1.205"));
}

// "&Calcular" asks first; Yes stamps the rates of the period's orders and invoices of the company and reports the
// database's answer; a period the database refuses shows its reason and no success, and writes nothing.
TEST_F(AdministracaoPedidosTest, TheRecalculationReportsOnlyWhatTheDatabaseDid)
{
    // Product 100 of class 4: category 2 earns 1,5 %, category 3 earns 2 %. Order 1 (rep 30) and invoice 1 (rep 31)
    // of today; order 2 excluded, invoice 2 cancelled, order 3 and invoice 3 of another company.
    sql("insert into ce (cecod, cedes) values (4, 'MERCEARIA') on conflict do nothing;"
        "insert into est (estprocod, estempparcod, estcecod) values (100, 1, 4), (100, 10, 4);"
        "insert into crce (crceempparcod, crcecrcod, crcececod, crceperccom) values (1, 2, 4, 1.5), (1, 3, 4, 2), "
        "  (10, 2, 4, 9);"
        "insert into pv (pvcod, pvempparcod, pvsta, pvrcaparcod, pvcadhorario) values (1, 1, 'AA', 30, now()), "
        "  (2, 1, 'EX', 30, now()), (3, 10, 'AA', 30, now());"
        "insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod) values (1, 1, 1, 100), (2, 1, 1, 100), "
        "  (3, 10, 1, 100);"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfrcaparcod, nfdlan) values "
        "  (1, 1, 50, 1, '1', 'IM', 31, current_date), (2, 1, 50, 2, '1', 'EX', 31, current_date), "
        "  (3, 10, 50, 3, '1', 'IM', 31, current_date);"
        "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfipprocod) values "
        "  (1, 1, 50, 1, '1', 100), (2, 1, 50, 2, '1', 100), (3, 10, 50, 3, '1', 100)");
    const auto taxas = [&] {
        return linhas("select coalesce(pvicrceperccom, 0) from pvi order by pvipvcod") + QStringLiteral(" / ")
               + linhas("select coalesce(nfipcrceperccom, 0) from nfi order by nfinfcod");
    };
    auto* f = abrir<TFormReCalcCom>();
    EXPECT_EQ(f->DTPInicial->date(), QDate::currentDate());
    EXPECT_EQ(f->DTPFinal->date(), QDate::currentDate());

    respostas.Responder(mrNo);
    clicar("tbCalcular");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Deseja realmente recalcular o percentual de comissão para "
                                                          "todos os pedidos e notas fiscais lançados neste período?"));
    EXPECT_EQ(taxas(), QStringLiteral("0;0;0 / 0;0;0"));

    const struct {
        const char* caso;
        int deslocamentoInicio;
        QString memo, aviso, depois;
    } casos[] = {
        {"a day after the end", 1, QStringLiteral("Período inválido: a data inicial é posterior à final."),
         QStringLiteral("A comissão não foi recalculada.\r\nPeríodo inválido: a data inicial é posterior à final."),
         QStringLiteral("0;0;0 / 0;0;0")},
        {"today", 0, QStringLiteral("Comissão recalculada: 1 item(ns) de 1 pedido(s), 1 item(ns) de 1 nota(s) fiscal(is)."),
         QStringLiteral("Comissão recalculada."), QStringLiteral("1.5000;0;0 / 2.0000;0;0")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        f->DTPInicial->setDate(QDate::currentDate().addDays(c.deslocamentoInicio));
        respostas.Limpar();
        respostas.Responder(mrYes);
        respostas.AceitarAvisos();
        clicar("tbCalcular");
        EXPECT_EQ(f->MemoRetorno->toPlainText(), c.memo);
        EXPECT_EQ(respostas.TextosMensagens().last(), c.aviso);
        EXPECT_EQ(respostas.TextosMensagens().count(QStringLiteral("Comissão recalculada.")),
                  c.aviso == QStringLiteral("Comissão recalculada.") ? 1 : 0);
        EXPECT_EQ(taxas(), c.depois);
    }
}

// Only invoiced sales (an invoice not cancelled) of the company's sale operations in the period are listed, of every
// representative or of the one chosen; the representative typed in "RCA Venda" must be active; a change is written
// to the order and its invoice with the user and time, and a failed one changes neither.
TEST_F(AdministracaoPedidosTest, ARepresentativeChangeWritesTheOrderAndItsInvoiceTogether)
{
    respostas.AceitarAvisos();
    // Orders 1 (rep 30) and 2 (rep 31) invoiced; 3 not invoiced; 4 whose only invoice is cancelled; 5 a bonus;
    // 6 of another company; 7 of last month.
    sql("insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvrcaparcod, pvcliparcod, pvcadhorario, pvnumped, "
        "  pvvltotal) values (1, 1, 'FT', 213, 30, 50, now(), 101, 120.5), (2, 1, 'FT', 213, 31, 50, now(), 102, 80), "
        "  (3, 1, 'AA', 213, 30, 50, now(), 103, 10), (4, 1, 'FT', 213, 30, 50, now(), 104, 10), "
        "  (5, 1, 'FT', 212, 30, 50, now(), 105, 10), (6, 10, 'FT', 213, 30, 50, now(), 106, 10), "
        "  (7, 1, 'FT', 213, 30, 50, now() - interval '40 days', 107, 10);"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfpvcod, nfrcaparcod, nfdtemi, nfvl) "
        "  values (11, 1, 50, 1001, '1', 'IM', 1, 30, current_date, 120.5), (12, 1, 50, 1002, '1', 'IM', 2, 31, "
        "  current_date, 80), (14, 1, 50, 1004, '1', 'EX', 4, 30, current_date, 10), (15, 1, 50, 1005, '1', 'IM', 5, 30, "
        "  current_date, 10), (16, 10, 50, 1006, '1', 'IM', 6, 30, current_date, 10), (17, 1, 50, 1007, '1', 'IM', 7, "
        "  30, current_date, 10)");
    auto* f = abrir<TFrmVendasRCA>();
    const auto listados = [&] {
        QStringList r;
        for (f->QueryVendas.First(); !f->QueryVendas.Eof(); f->QueryVendas.Next())
            r << QStringLiteral("%1:%2:%3").arg(f->QueryVendas[u"pvcod"].AsString(),
                                                f->QueryVendas[u"pvrcaparcod"].AsString(),
                                                f->QueryVendas[u"vendes"].AsString());
        return r.join(u' ');
    };
    const struct {
        const char* filtro;
        const char* esperado;
    } filtros[] = {{"", "1:30:ANA 2:31:BETO"}, {"31", "2:31:BETO"}, {"32", ""}};
    for (const auto& c : filtros) {
        Redigitar(f->EditRCA, QString::fromLatin1(c.filtro));
        clicar("ToolButton1");
        EXPECT_EQ(listados(), QString::fromLatin1(c.esperado)) << c.filtro;
    }
    Redigitar(f->EditRCA, QString());
    EXPECT_FALSE(f->QueryVendas.Active()) << "a filter changed closes the list";
    clicar("ToolButton1");
    ASSERT_TRUE(f->QueryVendas.Locate(QStringLiteral("pvcod"), 1));
    EXPECT_EQ(f->QueryVendas[u"rca_cod"].AsInteger(), 31);
    EXPECT_EQ(f->QueryVendas[u"rca_nome"].AsString(), QStringLiteral("BETO"));
    EXPECT_EQ(f->QueryVendas[u"cliente"].AsString(), QStringLiteral("MERCADO BOM"));
    const auto gravados = [&] {
        return linhas("select pvrcaparcod from pv where pvcod = 1") + QStringLiteral(" ")
               + linhas("select nfrcaparcod, coalesce(nfaltusuparcod, 0), nfalthorario is not null from nf "
                        "where nfcod = 11");
    };

    // Typed into the cell: an inactive or unknown representative is refused and nothing is written.
    for (int codigo : {32, 99}) {
        SCOPED_TRACE(codigo);
        respostas.Limpar();
        f->QueryVendas.Edit();
        f->QueryVendas[u"pvrcaparcod"].SetAsInteger(codigo);
        EXPECT_THROW(f->QueryVendas.Post(), EAbort);
        EXPECT_EQ(respostas.TextosMensagens().join(u'|'),
                  QStringLiteral("RCA %1 não cadastrado ou inativo.").arg(codigo));
        EXPECT_EQ(f->QueryVendas.State(), TDataSetState::dsEdit);
        f->QueryVendas.Cancel();
        EXPECT_EQ(gravados(), QStringLiteral("30 30,0,f"));
    }

    // The invoice cannot be written: neither is changed, the row shows what is stored.
    sql("alter table nf add constraint nf_teste_rca check (nfcod <> 11 or nfrcaparcod <> 31)");
    f->QueryVendas.Edit();
    f->QueryVendas[u"pvrcaparcod"].SetAsInteger(31);
    EXPECT_ANY_THROW(f->QueryVendas.Post());
    EXPECT_EQ(gravados(), QStringLiteral("30 30,0,f"));
    EXPECT_EQ(f->QueryVendas[u"pvrcaparcod"].AsInteger(), 30);
    EXPECT_FALSE(f->QueryVendas.UpdatesPending());
    sql("alter table nf drop constraint nf_teste_rca");

    f->QueryVendas.Edit();
    f->QueryVendas[u"pvrcaparcod"].SetAsInteger(31);
    f->QueryVendas.Post();
    EXPECT_EQ(gravados(), QStringLiteral("31 31,2,t"));
    EXPECT_EQ(f->QueryVendas[u"vendes"].AsString(), QStringLiteral("BETO"));
    EXPECT_EQ(valor("select nfrcaparcod from nf where nfcod = 12"), "31") << "the other sale untouched";
    EXPECT_EQ(linhas("select pvcod, pvrcaparcod from pv where pvcod <> 1 order by pvcod"),
              QStringLiteral("2,31;3,30;4,30;5,30;6,30;7,30"));

    // Esc with the list open asks, then closes the list; the screen stays.
    respostas.Responder(mrYes);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Deseja realmente desistir da operação?"));
    EXPECT_FALSE(f->QueryVendas.Active());
    EXPECT_TRUE(f->isVisible());
    clicar("ToolButton1");
    f->QueryVendas.First();
    FotografarTela(f, {.Textos = {{"DBGrid1[0,0]", QStringLiteral("1")}, {"DBGrid1[0,6]", QStringLiteral("31")},
                                  {"DBGrid1[0,7]", QStringLiteral("BETO")}}});
}

} // namespace
