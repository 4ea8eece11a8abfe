// The counter cash desk offscreen: the waiting orders of the company with their items and cash observation, handing
// an order back to the seller (only while it waits), the settlement summary's print and the pictures of the pages.
#include "CaixaBalcaoTeste.h"

#include "countercash/UnFormCaixaBalcao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "sales/counter/UnGravacaoPVBalcao.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormCaixaBalcaoTest : public CaixaBalcaoTeste {};

// Counter orders of the logged-in company waiting at the cash desk, newest first, with the approved ones blocked
// for a discount authorisation (no items shown); sales-force orders unless the company says 'N'; other companies'
// orders only with the right. The items and the cash observation follow the current order.
TEST_F(FormCaixaBalcaoTest, TheWaitingCounterOrdersOfTheCompany)
{
    // Order 1 saved by the counter screen's save service and handed over to the cash desk.
    pedido(1, 50, {{100, "2", "10"}, {101, "1", "7.5"}});
    sql("update pv set pvcanal = 'BL', pvobscx = 'ENTREGAR NA PORTARIA, AÇÃO' where pvcod = 1");
    TOpcoesGravacaoBalcao o;
    o.StatusEscolhido = QStringLiteral("AA");
    o.StatusLembrado = QStringLiteral("AA");
    EXPECT_EQ(TGravacaoPVBalcao(1, 1, o, dbkuo()).Gravar().Status, QStringLiteral("MP"));
    pedidoBalcao(2, 51, {{102, "1", "30"}});
    pedidoBalcao(3, 50, {{100, "1", "10"}});
    pedidoBalcao(4, 50, {{100, "1", "10"}});
    pedidoBalcao(5, 50, {{100, "1", "10"}});
    sql("update conf set confusafvnocaixabalcao = null where confempparcod = 1;" // not 'N': sales-force orders come
        "update pv set pvcanal = 'FV' where pvcod = 3;"
        "update pv set pvsta = 'AA', pvbloq = 'S' where pvcod = 4;"
        "update pv set pvsta = 'AP' where pvcod = 5;"
        "insert into emp (empparcod) select 2 where not exists (select 1 from emp where empparcod = 2);"
        "insert into pv (pvcod, pvempparcod, pvcliparcod, pvsta, pvcanal, pvopnfcod, pvtccod, pvplpgcod)"
        " values (9, 2, 50, 'MP', 'BL', 500, 1, 1);"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviqtde, pvivltotal)"
        " values (9, 2, 100, 1, 1000, 1, 10);");

    auto* f = abrir();
    EXPECT_EQ(pedidos(f), (QStringList{"1/4", "1/3", "1/2", "1/1"}));
    ASSERT_TRUE(f->QueryPV.Locate(QStringLiteral("pvcod"), 1));
    EXPECT_EQ(f->QPvi.RecordCount(), 2);
    EXPECT_EQ(f->QueryPV[u"subtotal"].AsDecimal().Texto(), QStringLiteral("27.5000"));
    EXPECT_EQ(f->QueryPV[u"cliente"].AsString(), QStringLiteral("MERCADO CENTRAL LTDA"));
    EXPECT_EQ(f->QueryPV[u"rca"].AsString(), QStringLiteral("VENDEDOR UM"));
    EXPECT_EQ(f->MemoObsCX->toPlainText(), QStringLiteral("ENTREGAR NA PORTARIA, ACAO"));
    ASSERT_TRUE(f->QueryPV.Locate(QStringLiteral("pvcod"), 4));
    EXPECT_EQ(f->QueryPV[u"pvbloq"].AsString(), QStringLiteral("S"));
    EXPECT_EQ(f->QPvi.RecordCount(), 0) << "a blocked order's items are not listed";
    EXPECT_TRUE(f->MemoObsCX->toPlainText().isEmpty());
    delete f;

    sql("update conf set confusafvnocaixabalcao = 'N' where confempparcod = 1");
    direito("VISUALIZAR_VENDA_DE_OUTRAS_EMPRESAS_CAIXA");
    f = abrir();
    EXPECT_EQ(pedidos(f), (QStringList{"2/9", "1/4", "1/2", "1/1"}));
    delete f;
}

// "&Devolver" hands a waiting order back to the seller ("AA", who, when, why, its history row); an order another
// workstation invoiced meanwhile stays invoiced.
TEST_F(FormCaixaBalcaoTest, HandingAnOrderBackOnlyWhileItWaits)
{
    pedidoBalcao(1, 50, {{100, "2", "10"}});
    pedidoBalcao(2, 51, {{101, "1", "7.5"}});
    auto* f = abrir();
    ASSERT_TRUE(f->QueryPV.Locate(QStringLiteral("pvcod"), 1));
    respostas.Responder(mrNo);
    Achar<QToolButton>(f, "ToolButton4")->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Tem certeza que deseja devolver o pedido do cliente \"MERCADO CENTRAL LTDA\" para o "
                             "vendedor?"));
    EXPECT_EQ(valor("select pvsta from pv where pvcod = 1"), QStringLiteral("MP"));

    respostas.Responder(mrYes).Responder(mrOk);
    Achar<QToolButton>(f, "ToolButton4")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Pedido devolvido com sucesso."));
    EXPECT_EQ(valor("select pvsta || ':' || pvacao || ':' || pvaltusuparcod || ':' || (pvalthorario is not null) || "
                    "':' || (select string_agg(pvspvsta, ',') from pvs where pvspvcod = 1 and pvsdhf is null) "
                    "from pv where pvcod = 1"),
              QStringLiteral("AA:DEVOLUCAO DE PEDIDO PARA O VENDEDOR:2:true:AA"));
    EXPECT_EQ(pedidos(f), QStringList{"1/2"});

    // invoiced by another cash desk after the list was read
    sql("update pv set pvsta = 'FT' where pvcod = 2");
    respostas.Responder(mrYes).Responder(mrOk);
    Achar<QToolButton>(f, "ToolButton4")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não é possível devolver pedido já faturado!"));
    EXPECT_EQ(valor("select pvsta from pv where pvcod = 2"), QStringLiteral("FT"));
    EXPECT_TRUE(f->QueryPV.IsEmpty());

    respostas.Responder(mrOk);
    Achar<QToolButton>(f, "ToolButton4")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione o pedido!"));
    delete f;
}

// Page 2 prints the settlement summary through the print manager with the date and the company typed.
TEST_F(FormCaixaBalcaoTest, TheSettlementSummaryPrint)
{
    QString operacao, parametros;
    DefinirFabricaGerenciadorImpressao([&](const QString& o, const QString& p) {
        operacao = o;
        parametros = p;
        return std::make_unique<QWidget>();
    });
    auto* f = abrir();
    respostas.ResponderDialogo(mrCancel);
    f->PageControl1->setCurrentIndex(2);
    f->DtEfet->setDate(QDate(2026, 3, 5));
    EXPECT_EQ(f->EditEmp->text(), QStringLiteral("1"));
    Achar<QPushButton>(f, "bbImprimir")->click();
    EXPECT_EQ(operacao, QStringLiteral("CAIXA_BALCAO"));
    EXPECT_EQ(parametros, QStringLiteral("P_DT=05/03/2026&P_EMP=1"));
    DefinirFabricaGerenciadorImpressao(nullptr);
    delete f;
}

// The pictures of docs/countercash.md (TAVOREN_CAPTURA): the waiting orders, page 0 ...
TEST_F(FormCaixaBalcaoTest, PicturePendingOrders)
{
    pedidoBalcao(1, 50, {{100, "2", "10"}, {101, "1", "7.5"}});
    pedidoBalcao(2, 51, {{102, "1", "30"}}, 501);
    pedidoBalcao(3, 50, {{100, "1", "10"}});
    sql("update pv set pvsta = 'AA', pvbloq = 'S' where pvcod = 3;"
        "update pv set pvobscx = 'CLIENTE RETIRA NO BALCAO' where pvcod = 1");
    auto* f = abrir();
    f->resize(1280, 760);
    ASSERT_TRUE(f->QueryPV.Locate(QStringLiteral("pvcod"), 1));
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBGrid3[0,1]", "100"}, {"DBGridB[0,0]", "1"}, {"LabelBloqueado", "Bloqueado"}}});
    delete f;
}

// ... and the settlement summary's filters, page 2.
TEST_F(FormCaixaBalcaoTest, PictureSettlementSummary)
{
    auto* f = abrir();
    f->resize(1280, 760);
    f->PageControl1->setCurrentIndex(2);
    FotografarTela(f, {"PageControl1", 2, {{"EditEmp", QStringLiteral("1")}, {"EditEmpDes", QStringLiteral("EMPRESA PADRÃO")},
                                            {"bbImprimir", QStringLiteral("&Imprimir")}}});
    delete f;
}

} // namespace
