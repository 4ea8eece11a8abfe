// The retail order's header, items and save, driven by component names: the defaults of a company without retail
// settings, the operations a CPF client is offered, a client of another price book asking before re-pricing, the
// item checks, an order discount spread to the cent, the save's outcomes (cut, refused, budget, nickname, coupon), a
// save failing inside leaving nothing, and two workstations saving for the last units or one client's credit.
#include "framework/data/EventosConsulta.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/routines/EventosImpressoraFiscal.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/FormL.h"
#include "retail/TelasVarejo.h"
#include "retail/UnGravacaoPVvarejo.h"
#include "retail/UnPVvarejo.h"
#include "framework/widgets/DBGrid.h"
#include "tests/retail/VarejoTeste.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ImpressoraFiscalTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>

#include <chrono>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class PedidoVarejoTest : public VarejoTeste {
protected:
    void SetUp() override
    {
        VarejoTeste::SetUp();
        // The company has no invoice number sequence: an approved order's billing fails (its warning taken) and puts
        // the order back to "AA", so these tests see what the save itself stores. The billing: FaturamentoVarejoTest.
        respostas.AceitarAvisos();
    }
};

// A company without retail settings: no client, the user (a rep) sells, operation 211, the first sellable cash type,
// the sellable plan of fewest days; the client code is the first missing. A CPF client is offered the operations
// sold to individuals only, a CNPJ client every one.
TEST_F(PedidoVarejoTest, HeaderDefaultsWithoutSettingsAndTheOperationsOfACPFClient)
{
    f = new TFormPVvarejo;
    MostrarAtiva(f);
    f->tbNovo->click();
    TQuery& pv = f->QueryPV;
    EXPECT_EQ(pv[u"pvcliparcod"].AsInteger(), 0);
    EXPECT_EQ(pv[u"pvparcod"].AsInteger(), 7);
    EXPECT_EQ(pv[u"pvopnfcod"].AsInteger(), 211);
    EXPECT_EQ(pv[u"pvtccod"].AsInteger(), 1);
    EXPECT_EQ(pv[u"pvppcod"].AsInteger(), 1);
    EXPECT_EQ(QApplication::focusWidget(), f->DBEditCliCod);

    struct Caso {
        int cliente, operacao;
        bool oferecida;
    } casos[] = {{60, 301, false}, {60, 302, true}, {50, 301, true}, {50, 302, true}, {0, 301, false}};
    for (const Caso& c : casos) {
        pv[u"pvcliparcod"].SetAsInteger(c.cliente);
        f->DBEditCliCodExit();
        EXPECT_EQ(Lookups::OperacaoSaidaVarejo.Existe(c.operacao, &pv), c.oferecida) << c.cliente << "/" << c.operacao;
        EXPECT_EQ(f->SomenteCPF(), c.cliente != 50);
    }
    pv.Cancel();
}

// Another client on an order with items: its book differs, so the seller is asked; No keeps the prices, Yes takes
// the new book's.
TEST_F(PedidoVarejoTest, AClientOfAnotherBookAsksBeforeRepricing)
{
    novo();
    item(100, QStringLiteral("2"));
    EXPECT_EQ(f->Livro(), 1);
    const QString pergunta = QStringLiteral("Esse cliente utiliza um outro livro de preço, os preços podem ser "
                                            "diferenciados.\r\nDeseja recalcular os preços dos itens?");
    respostas.Responder(mrNo);
    f->QueryPV[u"pvcliparcod"].SetAsInteger(80);
    f->DBEditCliCodExit();
    EXPECT_EQ(respostas.Ultima().mensagem, pergunta);
    EXPECT_EQ(f->QueryPVI[u"pvivvate"].AsDecimal().Texto(), QStringLiteral("3.3300"));
    EXPECT_EQ(f->Livro(), 2);

    respostas.Responder(mrYes);
    f->QueryPV[u"pvcliparcod"].SetAsInteger(50);
    f->DBEditCliCodExit();
    respostas.Responder(mrYes);
    f->QueryPV[u"pvcliparcod"].SetAsInteger(80);
    f->DBEditCliCodExit();
    EXPECT_EQ(f->QueryPVI[u"pvivvate"].AsDecimal().Texto(), QStringLiteral("4.0000"));
    EXPECT_EQ(Achar(f, "Edit11")->text(), QStringLiteral("8,00"));
    f->QueryPV.Cancel();
}

// Each check of an item refuses with its message and adds nothing.
TEST_F(PedidoVarejoTest, ItemChecks)
{
    struct Caso {
        int produto;
        const char* quantidade;
        const char* venda;
        const char* conf;
        const char* mensagem;
    } casos[] = {
        {103, "1", nullptr, nullptr, "Este produto está sem valor para venda. Escolha outro produto."},
        {100, "1", "2,0000", nullptr, "Desconto não permitido."},
        {100, "1,5", nullptr, nullptr,
         "O sistema está configurado para utilizar somente quantidades inteiras.\r\nNão é permitido inserir valores "
         "fracionados!\r\nSe você deseja trabalhar com quantidades fracionadas vá em: \r\nParâmetros -> Parâmetros, na "
         "aba Pedidos de venda e marque a opção \"usar quantidade fracionada.\" "},
        {101, "6", nullptr, "conftravaprodutosemestoque", "Estoque insuficiente!"},
        {104, "1", nullptr, nullptr,
         "Este produto não pode ser vendido enquanto não se configurar a comissão para a categoria deste R.C.A. e deste "
         "produto!"},
        {105, "1", nullptr, nullptr, "Este produto não pode ser vendido enquanto não se configurar sua TRIBUTAÇÃO!"},
    };
    for (const Caso& c : casos) {
        sql("update conf set conftravaprodutosemestoque = 'N', conf_usa_qtde_frac = 'N' where confempparcod = 1");
        if (c.conf)
            db().exec(QStringLiteral("update conf set %1 = 'S' where confempparcod = 1")
                          .arg(QLatin1String(c.conf))
                          .toUtf8()
                          .constData());
        novo();
        respostas.Responder(mrOk);
        item(c.produto, QString::fromLatin1(c.quantidade), c.venda ? QString::fromUtf8(c.venda) : QString());
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem)) << c.produto;
        EXPECT_EQ(f->QueryPVI.RecordCount(), 0) << c.produto;
        f->QueryPV.Cancel();
    }
    // With fractions allowed "1,5" is taken as 1.5.
    sql("update conf set conf_usa_qtde_frac = 'S' where confempparcod = 1");
    novo();
    item(100, QStringLiteral("1,5"));
    EXPECT_EQ(f->QueryPVI[u"pviqtde"].AsDecimal().Texto(), QStringLiteral("1.5000"));
    f->QueryPV.Cancel();
}

// 10 % over three lines whose prices do not add up: the first line takes what the rounded prices miss, so the total
// is the sub-total less the discount, to the cent, as saved.
TEST_F(PedidoVarejoTest, TenPercentOverThreeItemsAddsUpToTheCent)
{
    novo();
    item(100, QStringLiteral("1"));
    item(101, QStringLiteral("1"));
    item(102, QStringLiteral("3"));
    EXPECT_EQ(Achar(f, "Edit11")->text(), QStringLiteral("15,97"));
    Achar(f, "Edit10")->setText(QStringLiteral("10"));
    f->EditTotalPercDescExit();
    EXPECT_EQ(f->QueryPV[u"pvdesc"].AsDecimal().Texto(), QStringLiteral("1.6000"));
    EXPECT_EQ(f->QueryPV[u"pvvt"].AsDecimal().Texto(), QStringLiteral("14.3700"));
    EXPECT_EQ(Achar(f, "DBEditValor")->text(), QStringLiteral("14,37"));
    f->PageControl1->setCurrentIndex(1);
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"Edit11", "15,97"}, {"DBEditValor", "14,37"}}});
    f->tbGravar->click();
    EXPECT_EQ(valor("select pvvt from pv"), QStringLiteral("14.3700"));
    EXPECT_EQ(linhas(), QStringLiteral("100:1:1:2.994 101:1:1:6.003 102:3:3:1.791"));
}

// What a save stores: an approved order with a cut, one with nothing in stock refused, a budget, the default client
// without its nickname, a coupon asking once for the buyer's document.
TEST_F(PedidoVarejoTest, WhatASaveStores)
{
    sql("update conf set conftravaprodutosemestoque = 'S' where confempparcod = 1");
    // Approved with the lock: product 101 has 5 of the 8 ordered.
    novo();
    item(100, QStringLiteral("2"));
    sql("update est set estqtde = 3 where estprocod = 101");
    item(101, QStringLiteral("3"));
    sql("update est set estqtde = 2 where estprocod = 101");
    f->tbGravar->click();
    EXPECT_EQ(valor("select pvsta || ':' || trim_scale(pvvtate) from pv"), QStringLiteral("AA:20"));
    EXPECT_EQ(linhas(), QStringLiteral("100:2:2:3.33 101:3:2:6.67"));
    EXPECT_EQ(valor("select string_agg(trim_scale(estqtderes)::text, ',' order by estprocod) from est where estprocod in "
                    "(100, 101)"),
              QStringLiteral("2,2"));
    EXPECT_TRUE(f->MemoCortes->isVisible());
    EXPECT_TRUE(f->MemoCortes->toPlainText().contains(QStringLiteral("Este pedido apresentou o(s) seguinte(s) corte(s) :")));
    EXPECT_TRUE(f->MemoCortes->toPlainText().contains(QStringLiteral("101       ")));
    EXPECT_EQ(valor("select string_agg(pvspvsta || '/' || pvsobs, ',' order by pvsdhi, pvspvsta desc) from pvs"),
              QStringLiteral("AA/Pedido Aceito e Aprovado,FN/Pedido Finalizado,AA/Pedido retornado AA devido a um erro "
                             "no faturamento"));
    EXPECT_EQ(valor("select clibloqauto || cliultpvcod from cli where cliparcod = 50"),
              QStringLiteral("S") + valor("select pvcod from pv"));
    EXPECT_EQ(valor("select string_agg(trim_scale(pvicrceperccom)::text, ',') from pvi"), QStringLiteral("2.5,2.5"));
    sql("delete from pvs; delete from pvi; delete from pv; update est set estqtderes = 0");

    // Nothing left in stock when saved: refused, nothing reserved.
    novo();
    item(100, QStringLiteral("2"));
    sql("update est set estqtde = 0 where estprocod = 100");
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nenhum Item foi atendido. Pedido Recusado."));
    EXPECT_EQ(valor("select pvsta || ':' || trim_scale(pvvtate) from pv"), QStringLiteral("RE:0"));
    EXPECT_EQ(valor("select trim_scale(sum(estqtderes)) from est"), QStringLiteral("0"));
    EXPECT_EQ(valor("select pvspvsta from pvs"), QStringLiteral("RE"));
    sql("delete from pvs; delete from pvi; delete from pv; update est set estqtde = 10 where estprocod = 100");

    // A budget: nothing attended, nothing reserved.
    novo();
    item(100, QStringLiteral("2"));
    f->DefinirSituacao(1);
    f->tbGravar->click();
    EXPECT_EQ(valor("select pvsta || ':' || trim_scale(pvvtate) || ':' || trim_scale(pvvt) from pv"),
              QStringLiteral("AP:0:6.66"));
    EXPECT_EQ(valor("select trim_scale(sum(estqtderes)) from est"), QStringLiteral("0"));
    EXPECT_EQ(valor("select pvsobs from pvs"), QStringLiteral("Pedido Aceito e Pendente"));
    EXPECT_EQ(f->StatusBar1->TextoPainel(0), QStringLiteral("Pedido gravado com sucesso."));
    sql("delete from pvs; delete from pvi; delete from pv");

    // The default client without the nickname the company requires.
    sql("update conf set conf_cli_pvvarejo = 60, conf_apel_obrig_pvvarejo = 'S' where confempparcod = 1");
    novo(60, 302);
    item(100, QStringLiteral("1"));
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("É necessário informar o apelido do cliente."));
    EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    EXPECT_EQ(valor("select count(*) from pv"), QStringLiteral("0"));
    f->QueryPV[u"pv_apelido"].SetAsString(QStringLiteral("DONA MARIA"));

    // A coupon without the buyer's document: asked once; No saves it with the printer's serial number.
    f->QueryPV[u"pvopnfcod"].SetAsInteger(303);
    respostas.Responder(mrNo);
    f->tbGravar->click();
    EXPECT_EQ(respostas.TextosMensagens().count(QStringLiteral("Deseja informar o CNPJ/CPF do cliente.")), 1);
    EXPECT_EQ(impressora.ChamadasSerie, 1);
    EXPECT_EQ(valor("select pv_numserieecf || ':' || pvecfnumserie || ':' || pv_apelido from pv"),
              QStringLiteral("BE0912345678901:BE0912345678901:DONA MARIA"));
}

// A budget taken up again, a line removed and approved: the history closes the budget's row and opens the approval's,
// the removed line is logged, only the lines kept reserve; saved again unchanged, no further history.
TEST_F(PedidoVarejoTest, ABudgetApprovedLaterWritesItsHistory)
{
    novo();
    item(100, QStringLiteral("2"));
    item(101, QStringLiteral("1"));
    f->DefinirSituacao(1);
    f->tbGravar->click();
    ASSERT_EQ(valor("select pvsta from pv"), QStringLiteral("AP"));
    const int pedido = f->CodigoPedido();

    f->tbAlterar->click();
    ASSERT_TRUE(f->QueryPV.IsEditing());
    EXPECT_TRUE(f->GrupoSituacao->isEnabled()) << "a budget's status may be chosen again";
    respostas.Responder(mrNo).Responder(mrYes); // "Registro já existente": Excluir, and sure
    ASSERT_TRUE(f->QueryPVI.Locate(QStringLiteral("pviprocod"), 101));
    f->DBGridItens->OnDblClick(*f->DBGridItens); // the line picked in the grid
    EXPECT_EQ(respostas.Mensagens().at(respostas.Mensagens().size() - 2).mensagem,
              QStringLiteral("Registro já existente. O que deseja fazer?"));
    EXPECT_EQ(f->QueryPVI.RecordCount(), 1);
    f->DefinirSituacao(0);
    f->tbGravar->click();
    EXPECT_EQ(valor("select pvsta || ':' || trim_scale(pvvtate) from pv"), QStringLiteral("AA:6.66"));
    EXPECT_EQ(valor("select string_agg(pvspvsta || '/' || (pvsdhf is not null), ',' order by pvsdhi, pvsdhf nulls "
                    "last) from pvs"),
              QStringLiteral("AP/true,AA/true,FN/true,AA/false"));
    EXPECT_EQ(valor("select string_agg(pvixprocod::text, ',') from pvix"), QStringLiteral("101"));
    EXPECT_EQ(valor("select string_agg(trim_scale(estqtderes)::text, ',' order by estprocod) from est where estprocod "
                    "in (100, 101)"),
              QStringLiteral("2,0"));
    EXPECT_EQ(valor("select pvusuparcodalterando from pv"), QStringLiteral("0"));

    f->tbAlterar->click();
    f->tbGravar->click();
    EXPECT_EQ(valor("select count(*) from pvs"), QStringLiteral("6")) << "the save none, the billing's two again";
    EXPECT_EQ(valor("select trim_scale(estqtderes) from est where estprocod = 100"), QStringLiteral("2"))
        << "an approved order saved again keeps its reservation";
    EXPECT_EQ(f->CodigoPedido(), pedido);
}

// A save refused inside its transaction (the client's credit, read under its lock) leaves every table as it was,
// bills nothing, and keeps the order in edit with what was typed; the next save after the credit grows stores it.
TEST_F(PedidoVarejoTest, ASaveFailingInsideLeavesNothing)
{
    sql("update cli set clilim = 5 where cliparcod = 50");
    const auto tabelas = [this] {
        return valor("select (select count(*) from pv) || '/' || (select count(*) from pvi) || '/' || (select count(*) "
                     "from pvs) || '/' || (select trim_scale(sum(estqtderes)) from est) || '/' || (select "
                     "coalesce(clibloqauto, '-') from cli where cliparcod = 50) || '/' || (select count(*) from nf) || "
                     "'/' || (select count(*) from aux_info_est) || '/' || (select count(*) from estresmv)");
    };
    const QString antes = tabelas();
    novo();
    f->QueryPV[u"pvppcod"].SetAsInteger(2);
    item(100, QStringLiteral("2"));
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Valor ultrapassa o limite de crédito")));
    EXPECT_TRUE(f->UltimaGravacaoFalhou());
    EXPECT_EQ(tabelas(), antes);
    EXPECT_TRUE(f->QueryPV.IsEditing());
    EXPECT_EQ(f->QueryPVI.RecordCount(), 1);

    sql("update cli set clilim = 1000 where cliparcod = 50");
    f->tbGravar->click();
    EXPECT_FALSE(f->UltimaGravacaoFalhou());
    EXPECT_EQ(valor("select pvsta || ':' || trim_scale(pvvtate) from pv"), QStringLiteral("AA:6.66"));
}

// Two workstations: orders for the last 5 units with the lock on attend 5 in all; two orders of one client beyond
// its credit, the second refused. Each save runs on its connection, the second waiting for the first's locks.
TEST_F(PedidoVarejoTest, TwoWorkstationsTheLastUnitsAndOneClientsCredit)
{
    sql("update conf set conftravaprodutosemestoque = 'S' where confempparcod = 1;"
        "update est set estqtde = 5 where estprocod = 100; update cli set clilim = 30 where cliparcod = 50");
    const auto gravar = [](TDatabase& banco, int pedido, int plano) {
        TOpcoesGravacaoVarejo o;
        o.StatusEscolhido = QStringLiteral("AA");
        o.Novo = true;
        o.Operacao = 301;
        QVariantMap linha{{"pviprocod", 100}, {"pviuvecod", 5100}, {"pviuvessegcod", 1}, {"pviuvemult", "1"},
                          {"pviqtde", "3"}, {"pviqtdeate", "3"}, {"pviqtdeatecar", "0"}, {"pvivltab", "3.3300"},
                          {"pvivv", "3.3300"}, {"pvivvate", "3.3300"}};
        if (plano == 2)
            linha[QStringLiteral("pviqtde")] = linha[QStringLiteral("pviqtdeate")] = QStringLiteral("2");
        return TGravacaoPVvarejo(pedido, 1, o, banco)
            .Gravar(
                [&] {
                    ExecutarComando(banco,
                                    QStringLiteral("insert into pv (pvcod, pvempparcod, pvca, pvsta, pvparcod, "
                                                   "pvcliparcod, pvopnfcod, pvtccod, pvppcod, pvdprog) values (:0, 1, "
                                                   "'BL', 'AA', 7, 50, 301, 1, :1, now())"),
                                    QVariantList{pedido, plano});
                },
                {linha});
    };
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    primeira.StartTransaction();
    EXPECT_EQ(gravar(primeira, 1, 1).Status, QStringLiteral("AA"));
    QString erro;
    std::thread outra([&] {
        try {
            gravar(segunda, 2, 1);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    primeira.Commit();
    outra.join();
    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(valor("select string_agg(trim_scale(pviqtdeate)::text, ',' order by pvipvcod) from pvi"), QStringLiteral("3,2"));
    EXPECT_EQ(valor("select trim_scale(estqtderes) from est where estprocod = 100"), QStringLiteral("5"));

    // The credit: 30,00 left, orders of 6,66 on 30 days (the cash plan skips it) until the limit.
    sql("delete from pvs; delete from pvi; delete from pv; update est set estqtde = 100, estqtderes = 0;"
        "update cli set clilim = 10 where cliparcod = 50");
    primeira.StartTransaction();
    EXPECT_EQ(gravar(primeira, 3, 2).Status, QStringLiteral("AA"));
    std::thread terceira([&] {
        try {
            gravar(segunda, 4, 2);
        } catch (const EGravacaoPedido& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    primeira.Commit();
    terceira.join();
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Valor ultrapassa o limite de crédito"))) << erro.toStdString();
    EXPECT_EQ(valor("select string_agg(pvcod::text, ',') from pv"), QStringLiteral("3"));
}

} // namespace

// The product listing by the company's layout: over the packagings for sale with stock for sale in the order's book
// (102 out of the book, 104 not for sale in stock, 105's packaging not for sale), layout 0 with the stock as it
// stands, layout 1 with the plan's price for the client (103 has none) and the promotion's; a promoted product marked.
// The row chosen is the entry's product, priced.
TEST_F(PedidoVarejoTest, TheProductListingsOfBothLayouts)
{
    sql("update tabelas_preco set tp_disp = 'N' where tp_pro_codigo = 102; update est set estdispven = 'N' where "
        "estprocod = 104; update uve set uvedispven = 'N' where uveprocod = 105;"
        "update est set estqtderes = 3, estqtdebloq = 1 where estprocod = 100;"
        "insert into preco (precolpcod, precoprocod, precovlvendaatual) values (1, 101, 6.67);"
        "insert into promocao (promcod, promdes, promsta, promdtini, promdtfim, promtipo, promtipovalor, promvalor) "
        "  values (7, 'FEIJAO', 'A', current_date, current_date, 'P', 'P', 0);"
        "insert into promocaoi (promipromcod, promiprocod, promiuvecod, promivalor) values (7, 101, 0, 10)");
    struct Caso {
        int layout;
        QStringList colunas, linhas;
    } casos[] = {
        {0, {"procod", "qtde", "qtderes", "qtdebloq", "estoque", "tem_promocao"},
         {"100:10:3:1:6:N", "101:5:0:0:5:S", "103:10:0:0:10:N"}},
        {1, {"procod", "preco", "estoque", "tem_promocao"}, {"100:3,33:6:N", "101:0,9:5:S"}},
    };
    for (const Caso& c : casos) {
        sql(QStringLiteral("update conf set conf_lay_col_disp_pvi = %1 where confempparcod = 1").arg(c.layout).toUtf8().constData());
        novo();
        QStringList vistas;
        listagem(vistas, c.colunas, 5101);
        if (c.layout == 0) {
            // A code of no product opens the listing.
            Achar(f, "EditProCod")->setText(QStringLiteral("999"));
            f->EditProCodExit();
        } else {
            f->bbProClick();
        }
        vistas.sort();
        EXPECT_EQ(vistas, c.linhas) << c.layout;
        EXPECT_EQ(Achar(f, "EditProCod")->text(), QStringLiteral("101"));
        EXPECT_EQ(Achar(f, "EditProDes")->text(), QStringLiteral("FEIJAO UN"));
        EXPECT_EQ(Achar(f, "EditValor")->text(), QStringLiteral("0,9000")) << "the promotion's price";
        EXPECT_EQ(QApplication::focusWidget(), Achar(f, "EditQtde"));
        f->QueryPV.Cancel();
    }
}

// A promoted product's sale value and discount are the promotion's: read-only while it is in the entry, its code
// kept with the line, typed again once another product is entered.
TEST_F(PedidoVarejoTest, APromotedProductsPriceIsNotTyped)
{
    sql("insert into preco (precolpcod, precoprocod, precovlvendaatual) values (1, 101, 6.67);"
        "insert into promocao (promcod, promdes, promsta, promdtini, promdtfim, promtipo, promtipovalor, promvalor) "
        "  values (7, 'FEIJAO', 'A', current_date, current_date, 'P', 'P', 0);"
        "insert into promocaoi (promipromcod, promiprocod, promiuvecod, promivalor) values (7, 101, 0, 10)");
    novo();
    const auto bloqueados = [this] {
        return QStringLiteral("%1/%2").arg(Achar(f, "EditVunvend")->isReadOnly()).arg(Achar(f, "EditDesconto")->isReadOnly());
    };
    Achar(f, "EditProCod")->setText(QStringLiteral("101"));
    f->EditProCodExit();
    EXPECT_EQ(Achar(f, "EditPromocao")->text(), QStringLiteral("7"));
    EXPECT_EQ(bloqueados(), QStringLiteral("1/1"));
    Achar(f, "EditQtde")->setText(QStringLiteral("2"));
    f->InserirItem();
    EXPECT_EQ(bloqueados(), QStringLiteral("0/0")) << "the entry cleared";
    EXPECT_EQ(f->QueryPVI[u"pvipopcod"].AsInteger(), 7);
    item(100, QStringLiteral("1"));
    EXPECT_EQ(f->QueryPVI.RecordCount(), 2);

    // The line taken again (Alterar) keeps its promotion.
    Achar(f, "EditQtde")->setFocus(); // the code left, as typing it and Tab would
    respostas.Responder(mrYes);       // "Registro já existente": Alterar
    Achar(f, "EditProCod")->setText(QStringLiteral("101"));
    f->EditProCodExit();
    EXPECT_EQ(bloqueados(), QStringLiteral("1/1"));
    f->tbGravar->click();
    EXPECT_EQ(valor("select string_agg(pviprocod || ':' || coalesce(pvipopcod, 0), ',' order by pviseq) from pvi"),
              QStringLiteral("101:7,100:0"));
}

// Stock short of one packaging (a box of 12 with 10 units): "Estoque" shows none, and the units there are are told;
// with none at all the warning, the stock lock clearing the entry; a budget is not told. The product has two
// packagings, so its packagings are listed first.
TEST_F(PedidoVarejoTest, LessThanOnePackagingInStock)
{
    sql("insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uvedispven, uvecodbar) "
        "values (5200, 100, 'A', 'CX 12', 'UN', 12, 2, 'S', '7890000000002')");
    struct Caso {
        int estoque;
        const char* trava;
        int situacao;
        const char* mensagem;
        bool limpa;
    } casos[] = {
        {10, "N", 0, "Existe no estoque! 10 unidades deste produto.", false},
        {10, "S", 0, "Existe no estoque! 10 unidades deste produto.", false},
        {0, "N", 0, "Não existe estoque deste produto.", false},
        {0, "S", 0, "Não existe estoque deste produto.", true},
        {10, "N", 1, nullptr, false},
        {24, "S", 0, nullptr, false},
    };
    for (const Caso& c : casos) {
        sql(QStringLiteral("update est set estqtde = %1 where estprocod = 100; update conf set "
                           "conftravaprodutosemestoque = '%2' where confempparcod = 1")
                .arg(c.estoque)
                .arg(QLatin1String(c.trava))
                .toUtf8().constData());
        novo();
        f->DefinirSituacao(c.situacao);
        QStringList vistas;
        listagem(vistas, {"Embalagem", "Codigo_Barras"}, 5200);
        respostas.AceitarAvisos();
        respostas.Limpar();
        Achar(f, "EditProCod")->setText(QStringLiteral("100"));
        f->EditProCodExit();
        vistas.sort();
        EXPECT_EQ(vistas, (QStringList{QStringLiteral("5100:"), QStringLiteral("5200:7890000000002")}));
        EXPECT_EQ(respostas.TextosMensagens(), c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList())
            << c.estoque << c.trava << c.situacao;
        EXPECT_EQ(Achar(f, "EditUVECod")->text(), c.limpa ? QString() : QStringLiteral("5200")) << c.estoque << c.trava;
        if (!c.limpa)
            EXPECT_EQ(Achar(f, "EditEstoque")->text(), QString::number(c.estoque / 12)) << c.estoque;
        respostas.AceitarAvisos(false);
        f->QueryPV.Cancel();
    }
}

// The bank slip's minimums count the installments of the order's price plan (plan 2: "30;60;90"), not of the payment
// plan of the same code (one installment): told when the type is typed, checked at saving over what was attended.
TEST_F(PedidoVarejoTest, TheBankSlipMinimumCountsThePricePlansInstallments)
{
    sql("update pp set ppparc = '30;60;90' where ppcod = 2;"
        "insert into plpg (plpgcod, plpgdes, plpgnumparc) values (2, 'A VISTA', 1);"
        "insert into tbe (tbetccod, tbeempparcod, tbebolcod) values (2, 1, 1);"
        "update cli set clidespbol = 2.5 where cliparcod = 50");
    novo();
    f->QueryPV[u"pvppcod"].SetAsInteger(2);
    respostas.Responder(mrOk);
    f->QueryPV[u"pvtccod"].SetAsInteger(2);
    f->DBEditTcCodExit();
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Valor mínimo para boleto: 07,50")});
    f->QueryPV.Cancel();

    struct Caso {
        int produto;
        const char* quantidade;
        int minimoParcela;
        const char* recusa;
    } casos[] = {
        {100, "10", 12, "As parcelas deste pedido estão abaixo do valor mínimo para boleto!\r\nNúmero de Parcelas:3\r\n"
                        "Valor das Parcelas: 11,10\r\nValor Mínimo para Boleto: 12,00"},
        {102, "3", 0, "O valor atendido neste pedido é insuficiente para pagamento boleto."},
        {100, "10", 11, nullptr},
    };
    for (const Caso& c : casos) {
        sql(QStringLiteral("update cli set cli_valorminbol = %1 where cliparcod = 50").arg(c.minimoParcela).toUtf8().constData());
        novo();
        f->QueryPV[u"pvppcod"].SetAsInteger(2);
        f->QueryPV[u"pvtccod"].SetAsInteger(2);
        item(c.produto, QString::fromLatin1(c.quantidade));
        respostas.Limpar();
        if (c.recusa)
            respostas.Responder(mrOk);
        f->tbGravar->click();
        if (c.recusa) {
            EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.recusa)) << c.produto;
            EXPECT_EQ(valor("select (select count(*) from pv) || '/' || (select trim_scale(sum(estqtderes)) from "
                            "est)"),
                      QStringLiteral("0/0"));
            EXPECT_TRUE(f->QueryPV.IsEditing());
            f->QueryPV.Cancel();
        } else {
            EXPECT_EQ(valor("select pvsta || ':' || trim_scale(pvvtate) from pv"), QStringLiteral("AA:33.3"));
        }
    }
}

// The collection type's rates a saved line copies are the ones of the order's company, never another company's rate
// for the same category and type.
TEST_F(PedidoVarejoTest, LinesTakeTheCollectionTypeRatesOfTheOrdersCompany)
{
    sql("insert into crtc values (2, 1, 1, 9, 9, 9), (2, 1, 2, 9, 9, 9), (1, 1, 1, 2.5, 1, 0.5), (1, 1, 2, 2.5, 1, 0.5)");
    novo();
    item(100, QStringLiteral("2"));
    f->tbGravar->click();
    EXPECT_EQ(valor("select string_agg(trim_scale(pvicrtcperccom) || '/' || trim_scale(pvicrtcpercdesc) || '/' || "
                    "trim_scale(pvicrtcpercded), ',') from pvi"),
              QStringLiteral("2.5/1/0.5"));
}
