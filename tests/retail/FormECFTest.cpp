// The coupon sale screen, opened from the menu panel and driven offscreen by its components' names: a new sale's
// header (natural persons only, the client's collection type and principal rep, a typed rep taken as typed), the
// client's blocks, a bar code two packagings share, an order discount leaving the total exact, the save with its
// cuts, finalisation, billing and print (a recording double), nothing served, a management invoice only marked
// printed, a failing save and a failing billing, the exclusion of the order shown; and two connections selling the
// last units.
#include "tests/retail/VarejoTeste.h"

#include "app/UnMenuArvore.h"
#include "app/UnMenuPrincipal.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/FormL.h"
#include "framework/widgets/EventosSistema.h"
#include "retail/UnFormECF.h"
#include "retail/UnGravacaoPVvarejo.h"
#include "sales/TelasVendas.h"
#include "sales/rules/UnAddCesta.h"

#include <QMessageBox>
#include <QToolButton>
#include "framework/data/EventosFiscais.h"
#include "framework/routines/EventosExportacao.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/GoldenTeste.h"

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include "tests/support/DinheiroTela.h"

#include <chrono>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormECFTest : public VarejoTeste {
protected:
    void SetUp() override
    {
        VarejoTeste::SetUp();
        prepararFaturamento();
        // The coupon sale's right; 302 the first operation of type "VV". Clients who are persons: 60 (rep 7, cash
        // first), 61 (rep 7, blocked automatically by its titles), 62 (no principal rep).
        sql("insert into priv values ('ana', 'VenPedECF', 'S', 'S', 'S'), ('ana', 'formecf', 'S', 'S', 'S');"
            "update opnf set opnftopnfcod = 'VV' where opnfcod in (302, 303);"
            "insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values "
            "  (61, 'MARIA SOUZA', 'MARIA', '98765432100', 'A'), (62, 'PEDRO LIMA', 'PEDRO', '11144477735', 'A');"
            "update par set parsit = 'A' where parcod in (7, 60);"
            "insert into cli (cliparcod, clicontricms, clilpcod, clipz, clilim) values (61, 'S', 1, 30, 1000), "
            "  (62, 'S', 1, 30, 1000);"
            "update cli set clircaparcod = 7, clibloqauto = 'N' where cliparcod in (60, 61);"
            "insert into clitc (clitccliparcod, clitctccod, clitcseq) values (60, 1, 1), (61, 1, 1), (62, 2, 1);"
            "update conf set confdiasatraso = 5, confimprascauto = 'N' where confempparcod = 1");
        DefinirMenuAtual(QStringLiteral("VenPedECF"));
    }
    void TearDown() override
    {
        menu.reset();
        VarejoTeste::TearDown();
    }
    TFormPVvarejo* criarTela() override
    {
        auto* e = new TFormECF;
        e->Despachante = [this](const TSelecaoNotasFormulario& s, const TOpcoesImpressaoFormulario&) {
            for (int n : s.Notas)
                impressas << n;
            return QList<TLayoutImpresso>{};
        };
        return e;
    }
    TFormECF* ecf() { return qobject_cast<TFormECF*>(f.data()); }
    // A new sale for the client on the cash plan.
    void venda(int cliente = 60)
    {
        novo(cliente, 302);
        f->QueryPV[u"pvppcod"].SetAsInteger(1);
        f->DBEditPlpgCodExit();
        f->Componentes.PreencherDescricoes(&f->DsPV);
    }
    QString historico()
    {
        return valor("select string_agg(pvspvsta || '/' || (pvsdhf is not null), ',' order by pvsdhi, pvsdhf nulls "
                     "last) from pvs");
    }
    QList<int> impressas;
    std::unique_ptr<TMenuPrincipal> menu;
};

// From the menu panel, once; a new sale's header: the user as rep, the first "VV" operation, status "AA"; the
// client lookup finds persons only; a client brings its document, fantasy name, first collection type and principal
// rep (none: told, rep 0); a rep typed is taken as typed.
TEST_F(FormECFTest, OpenedFromTheMenuPanelAndANewSalesHeader)
{
    menu = std::make_unique<TMenuPrincipal>();
    MontarMenuArvore(QStringLiteral("tavoren"), nullptr, QString());
    ASSERT_TRUE(AbrirRotinaMenu(QStringLiteral("ECF - Emissor de Cupom Fiscal"), QStringLiteral("124")));
    f = qobject_cast<TFormECF*>(TelaAberta(QStringLiteral("TFormECF")));
    ASSERT_TRUE(f);
    ASSERT_TRUE(AbrirRotinaMenu(QStringLiteral("ECF - Emissor de Cupom Fiscal"), QStringLiteral("124")));
    EXPECT_EQ(TelaAberta(QStringLiteral("TFormECF")), f.data()) << "one instance";
    EXPECT_TRUE(f->windowTitle().startsWith(QStringLiteral("ECF - Emissor de Cupom Fiscal")));
    MostrarAtiva(f);
    f->tbNovo->click();
    TQuery& pv = f->QueryPV;
    ASSERT_EQ(pv.State(), TDataSetState::dsInsert);
    EXPECT_EQ(QStringLiteral("%1/%2/%3/%4/%5").arg(pv[u"pvparcod"].AsInteger()).arg(pv[u"pvopnfcod"].AsInteger())
                  .arg(pv[u"pvsta"].AsString(), pv[u"pvca"].AsString()).arg(pv[u"pvfrete"].AsFloat()),
              QStringLiteral("7/302/AA/BL/0"));

    EXPECT_FALSE(Lookups::ClientePessoaFisica.Existe(50, &pv)) << "a 14-digit client is not found";
    EXPECT_TRUE(Lookups::ClientePessoaFisica.Existe(60, &pv));
    struct Caso {
        int cliente;
        const char* esperado; // client/rep/collection type/document/fantasy
        const char* mensagem;
    } casos[] = {
        {50, "0/7/0//", ""},
        {60, "60/7/1/123.456.789-09/JOAO", ""},
        {62, "62/0/2/111.444.777-35/PEDRO", "Não existe RCA configurado para este cliente. Informe um!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cliente);
        pv[u"pvparcod"].SetAsInteger(7);
        pv[u"pvcliparcod"].SetAsInteger(c.cliente);
        const int antes = int(respostas.Mensagens().size());
        if (*c.mensagem)
            respostas.Responder(mrOk);
        f->DBEditCliCodExit();
        EXPECT_EQ(QStringLiteral("%1/%2/%3/%4/%5").arg(pv[u"pvcliparcod"].AsInteger()).arg(pv[u"pvparcod"].AsInteger())
                      .arg(pv[u"pvtccod"].AsInteger()).arg(Achar(f, "EditCNPJCPFDes")->text(),
                                                           Achar(f, "EditFantDes")->text()),
                  QString::fromLatin1(c.esperado));
        EXPECT_EQ(int(respostas.Mensagens().size()) - antes, *c.mensagem ? 1 : 0);
        if (*c.mensagem) {
            EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
        }
    }
    // A rep typed is kept as typed: only the list checks it.
    pv[u"pvcliparcod"].SetAsInteger(60);
    f->DBEditCliCodExit();
    Redigitar(Achar(f, "DBEdit1"), QStringLiteral("80"));
    Achar(f, "DBEdit7")->setFocus();
    EXPECT_EQ(pv[u"pvparcod"].AsInteger(), 80);
    EXPECT_EQ(respostas.Dialogos().size(), 0u);
    pv.Cancel();
}

// The client list offers natural persons only (the company client 50 is not there) and, with none, says it offers
// natural persons only: never that no client is registered while a company client is.
TEST_F(FormECFTest, TheClientListOffersNaturalPersonsAndSaysItsRuleWhenEmpty)
{
    delete f;
    f = criarTela();
    MostrarAtiva(f);
    f->tbNovo->click();
    ASSERT_EQ(f->QueryPV.State(), TDataSetState::dsInsert);
    QStringList oferecidos;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        l.show();
        for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
            oferecidos << l.QueryLoc.Fields(0).AsString();
        l.QueryLoc.First();
        FotografarTela(&l, {.Textos = {{"DBGridB[0,1]", l.QueryLoc.Fields(1).AsString()}},
                            .Arquivo = "cupom-lista-clientes.png"});
        return int(mrCancel);
    });
    Achar<QToolButton>(f, "bbCli")->click();
    oferecidos.sort();
    EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("60"), QStringLiteral("61"), QStringLiteral("62")}));

    sql("update par set parcnpjcpf = '11222333000181' where parcod in (60, 61, 62)");
    respostas.Responder(mrOk);
    Achar<QToolButton>(f, "bbCli")->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Listagem vazia! A lista de \"Cliente\" mostra só clientes pessoa física (C.P.F., até 11 "
                             "dígitos), e nenhum registro cadastrado atende a isso; o cadastro fica em Vendas > "
                             "Clientes, atalho 101."));
    f->QueryPV.Cancel();
}

// A client blocked automatically: a returned cheque wins over an overdue installment and opens the client's
// analysis; an installment not yet 5 days overdue blocks nothing; a client blocked by hand is told so. Each refused
// client is cleared.
TEST_F(FormECFTest, TheClientsBlocks)
{
    struct Caso {
        const char* titulos;
        const char* bloqueio;
        const char* mensagem; // '' accepted
        bool analise;
    } casos[] = {
        {"(1, 1, 61, 'LA', 'CRC', current_date - 10, 10), (1, 2, 61, 'DD', 'CRC', current_date, 10)", "N",
         "Recepção de Pedido bloqueada automaticamente devido devolução de cheque. Verifique a movimentação do cliente.",
         true},
        {"(1, 1, 61, 'LA', 'CRC', current_date - 10, 10)", "N",
         "Recepção de Pedido bloqueada automaticamente devido parcela em atraso. Verifique a movimentação do cliente.",
         true},
        {"(1, 1, 61, 'LA', 'CRC', current_date - 4, 10), (1, 2, 61, 'BA', 'CRC', current_date - 30, 10)", "N", "",
         false},
        {"(1, 1, 61, 'LA', 'CRC', current_date - 4, 10)", "S", "Cliente Bloqueado.", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        sql(QStringLiteral("delete from doc; insert into doc (docempparcod, doccod, docdevparcod, docsta, doctipo, "
                           "docdvenc, docv) values %1; update cli set clibloqauto = 'S', clibloq = '%2' where cliparcod "
                           "= 61")
                .arg(QLatin1String(c.titulos), QLatin1String(c.bloqueio))
                .toUtf8()
                .constData());
        novo(0, 302);
        QString analise;
        if (*c.mensagem)
            respostas.Responder(mrOk);
        if (c.analise)
            respostas.ResponderDialogo([&analise](QWidget& w) {
                analise = QString::fromLatin1(w.metaObject()->className());
                return int(mrOk);
            });
        const int antes = int(respostas.Mensagens().size());
        f->QueryPV[u"pvcliparcod"].SetAsInteger(61);
        f->DBEditCliCodExit();
        EXPECT_EQ(int(respostas.Mensagens().size()) - antes, *c.mensagem ? 1 : 0);
        if (*c.mensagem) {
            EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(analise, c.analise ? QStringLiteral("tavoren::TFormExt") : QString());
        EXPECT_EQ(f->QueryPV[u"pvcliparcod"].AsInteger(), *c.mensagem ? 0 : 61);
        f->QueryPV.Cancel();
    }
}

// In the bar-code mode a code two packagings of product 100 share lists that product's packagings; the one chosen is
// the entry's.
TEST_F(FormECFTest, ABarCodeTwoPackagingsShare)
{
    sql("update uve set uvecodbar = '7891000100103' where uvecod = 5100;"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uvedispven, uvepesob, "
        "  uvecodbar) values (5300, 100, 'A', 'FD', 'UN', 6, 1, 'S', 3, '7891000100103')");
    venda();
    while (f->ModoBuscaProduto() != QLatin1String("C.B."))
        f->bbsetaClick();
    QStringList vistas;
    listagem(vistas, {QStringLiteral("procod"), QStringLiteral("Embalagem")}, 5300);
    Achar(f, "EditProCod")->setText(QStringLiteral("7891000100103"));
    f->EditProCodExit();
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("100:5300"), QStringLiteral("100:5100")})) << "by description";
    EXPECT_EQ(Achar(f, "EditProCod")->text(), QStringLiteral("100"));
    EXPECT_EQ(Achar(f, "EditUVECod")->text(), QStringLiteral("5300"));
    f->QueryPV.Cancel();
}

// An order discount of 1,00 on three items leaves the total at the sub-total less the discount, to the cent, the
// first line taking the residue; the screen shows money as "25,90". The picture of docs/ is taken here.
TEST_F(FormECFTest, AnOrderDiscountLeavesTheTotalExact)
{
    venda();
    item(100, QStringLiteral("1"));
    item(101, QStringLiteral("1"));
    item(102, QStringLiteral("3"));
    EXPECT_EQ(Achar(f, "Edit11")->text(), QStringLiteral("15,97"));
    f->DBEditVlDescEnter();
    Redigitar(Achar(f, "DBEdit19"), QStringLiteral("1,00"));
    f->DBEditVlDescExit();
    EXPECT_EQ(f->QueryPV[u"pvvt"].AsDecimal().Texto(), QStringLiteral("14.9700"));
    TDecimal soma;
    f->QueryPVI.VisitarRegistros(
        [&](bool) { soma = soma + f->QueryPVI[u"pvivvate"].AsDecimal() * f->QueryPVI[u"pviqtde"].AsDecimal(); });
    EXPECT_EQ(soma.Texto(), QStringLiteral("14.9700"));
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"Edit11", "15,97"}, {"DBEditValor", "14,97"}}});
    EXPECT_EQ(DinheiroForaDaForma(f).join(QStringLiteral(" / ")), QString());
    f->QueryPV.Cancel();
}

// The save by what stock serves: partly served (cuts, "FN", invoiced, every invoice printed by key), nothing served
// ("RE", no invoice), a management operation with automatic drafts (marked "IM", not printed).
TEST_F(FormECFTest, SavedFinalisedInvoicedAndPrinted)
{
    struct Caso {
        const char* preparo;
        const char* quantidade;
        const char* pedido;    // status, attended
        const char* historico;
        const char* notas;     // invoices: count and status
        bool impressa;
        const char* cortes;
    } casos[] = {
        {"update opnf set opnfsta = 'GC' where opnfcod = 302", "8", "FT:5", "AA/true,FN/true,FT/false", "1:FT", true,
         "Este pedido apresentou o(s) seguinte(s) corte(s) :"},
        {"update opnf set opnfsta = 'GC' where opnfcod = 302; update est set estqtde = 0 where estprocod = 101", "2",
         "RE:0", "RE/false", "0:", false, "Pedido Recusado."},
        {"update conf set confimprascauto = 'S'", "2", "FT:2", "AA/true,FN/true,FT/false", "1:IM", false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.preparo);
        sql("delete from nfs; delete from nfi; delete from nf; delete from pvs; delete from pvi; delete from pv; "
            "update est set estqtde = 5, estqtderes = 0 where estprocod = 101; update conf set confimprascauto = 'N';"
            "update opnf set opnfsta = 'G' where opnfcod = 302");
        impressas.clear();
        venda();
        item(101, QString::fromLatin1(c.quantidade));
        sql(c.preparo);
        if (QString::fromLatin1(c.pedido).startsWith(u"RE"))
            respostas.Responder(mrOk);
        f->tbGravar->click();
        EXPECT_FALSE(f->UltimaGravacaoFalhou());
        EXPECT_EQ(valor("select pvsta || ':' || trim_scale(coalesce(sum(pviqtdeate), 0)) from pv left join pvi on "
                        "pvipvcod = pvcod group by pvsta"),
                  QString::fromLatin1(c.pedido));
        EXPECT_EQ(historico(), QString::fromLatin1(c.historico));
        EXPECT_EQ(valor("select count(*) || ':' || coalesce(min(nfsta), '') from nf"), QString::fromLatin1(c.notas));
        const QList<int> notas = valor("select coalesce(min(nfcod), 0) from nf").toInt() > 0
                                     ? QList<int>{valor("select min(nfcod) from nf").toInt()}
                                     : QList<int>{};
        EXPECT_EQ(impressas, c.impressa ? notas : QList<int>{});
        EXPECT_TRUE(f->MemoCortes->toPlainText().contains(QString::fromUtf8(c.cortes)));
        if (*c.cortes == 'E') {
            EXPECT_TRUE(f->MemoCortes->toPlainText().contains(QStringLiteral("Valor Atendido : ")));
        }
        EXPECT_EQ(valor("select trim_scale(estqtderes) from est where estprocod = 101"), QStringLiteral("0"))
            << "nothing held: refused, or invoiced";
        if (!QString::fromLatin1(c.pedido).startsWith(u"RE")) {
            EXPECT_EQ(f->CodigoPedido(), 0) << "after a sale the screen is empty";
        }
    }
}

// A save failing in its transaction (the credit, read under the client's lock) leaves every table as before and
// nothing after it runs; a billing failing (no invoice number) puts the sale back to "AA" with its history.
TEST_F(FormECFTest, AFailingSaveAndAFailingBilling)
{
    const auto tabelas = [this] {
        return valor("select (select count(*) from pv) || '/' || (select count(*) from pvi) || '/' || (select count(*) "
                     "from pvs) || '/' || (select trim_scale(sum(estqtderes)) from est) || '/' || (select "
                     "coalesce(clibloqauto, '-') from cli where cliparcod = 60) || '/' || (select count(*) from nf) || "
                     "'/' || (select count(*) from aux_info_est)");
    };
    sql("update cli set clilim = 5 where cliparcod = 60");
    const QString antes = tabelas();
    venda();
    f->QueryPV[u"pvppcod"].SetAsInteger(2);
    item(100, QStringLiteral("2"));
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Valor ultrapassa o limite de crédito")));
    EXPECT_TRUE(f->UltimaGravacaoFalhou());
    EXPECT_EQ(tabelas(), antes);
    EXPECT_TRUE(f->QueryPV.IsEditing());
    EXPECT_TRUE(impressas.isEmpty());

    sql("update cli set clilim = 1000 where cliparcod = 60; delete from el");
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Problema no faturamento! Contate o suporte técnico.")));
    EXPECT_EQ(valor("select pvsta from pv"), QStringLiteral("AA"));
    EXPECT_EQ(valor("select string_agg(pvspvsta || '/' || pvsobs || '/' || (pvsdhf is not null), ',' order by pvsdhi, "
                    "pvsdhf nulls last) from pvs"),
              QStringLiteral("AA/Pedido Aceito e Aprovado/true,FN/Pedido Finalizado/true,AA/Pedido retornado AA devido "
                             "a um erro no faturamento/false"));
    EXPECT_EQ(valor("select count(*) from nf"), QStringLiteral("0"));
    EXPECT_TRUE(impressas.isEmpty());
}

// "Excluir" excludes the order shown as a counter order, its reservation freed.
TEST_F(FormECFTest, ExcluirExcludesTheOrderShownAndFreesItsStock)
{
    InstalarTelasVendas();
    sql("delete from el; insert into tme (tmecod, tmedes, tmettme) values (1, 'DESISTIU', 'P')");
    venda();
    item(100, QStringLiteral("4"));
    respostas.Responder(mrOk); // the billing fails: the sale stays "AA", holding 4
    f->tbGravar->click();
    const int pedido = valor("select pvcod from pv").toInt();
    EXPECT_EQ(valor("select pvsta || ':' || (select trim_scale(estqtderes) from est where estprocod = 100) from pv"),
              QStringLiteral("AA:4"));
    f->QueryPV.Close();
    f->QueryPV.Open(QVariantList{pedido, 1});
    ASSERT_TRUE(f->tbExcluir->isEnabled());
    respostas.ResponderDialogo([](QWidget& w) {
        w.findChild<QLineEdit*>(QStringLiteral("EditMot"))->setText(QStringLiteral("1"));
        w.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->setPlainText(QStringLiteral("O CLIENTE DESISTIU DA COMPRA"));
        if (auto* b = w.findChild<QAbstractButton*>(QStringLiteral("ToolButton5")))
            b->click();
        return int(mrOk);
    });
    respostas.Responder(mrOk); // "Exclusão efetuada."
    f->tbExcluir->click();
    EXPECT_EQ(valor("select pvsta || ':' || (select trim_scale(estqtderes) from est where estprocod = 100) from pv"),
              QStringLiteral("EX:0"));
    EXPECT_EQ(f->CodigoPedido(), 0);
    DefinirFabricaExclusaoComMotivo(nullptr);
}

// Two connections sell the last 5 units of product 101 as the coupon sale saves (what free stock covers): 5 served
// in all and estqtderes right.
TEST_F(FormECFTest, TwoConnectionsSellTheLastFiveUnits)
{
    const auto gravar = [](TDatabase& banco, int pedido) {
        TOpcoesGravacaoVarejo o;
        o.StatusEscolhido = QStringLiteral("AA");
        o.Novo = true;
        o.Operacao = 302;
        o.AtenderDisponivel = true;
        QVariantMap linha{{"pviprocod", 101}, {"pviuvecod", 5101}, {"pviuvessegcod", 1}, {"pviuvemult", "1"},
                          {"pviqtde", "3"}, {"pviqtdeate", "3"}, {"pviqtdeatecar", "0"}, {"pvivltab", "6.6700"},
                          {"pvivv", "6.6700"}, {"pvivvate", "6.6700"}};
        return TGravacaoPVvarejo(pedido, 1, o, banco)
            .Gravar(
                [&] {
                    ExecutarComando(banco,
                                    QStringLiteral("insert into pv (pvcod, pvempparcod, pvca, pvsta, pvparcod, "
                                                   "pvcliparcod, pvopnfcod, pvtccod, pvppcod, pvdprog) values (:0, 1, "
                                                   "'BL', 'AA', 7, 60, 302, 1, 1, now())"),
                                    pedido);
                },
                {linha});
    };
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    primeira.StartTransaction();
    EXPECT_EQ(gravar(primeira, 1).Status, QStringLiteral("AA"));
    QString erro;
    std::thread outra([&] {
        try {
            gravar(segunda, 2);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    primeira.Commit();
    outra.join();
    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(valor("select string_agg(trim_scale(pviqtdeate)::text, ',' order by pvipvcod) from pvi"),
              QStringLiteral("3,2"));
    EXPECT_EQ(valor("select trim_scale(estqtderes) from est where estprocod = 101"), QStringLiteral("5"));
    EXPECT_EQ(valor("select count(*) from aux_info_est"), QStringLiteral("0"));
}

} // namespace

namespace {

// A basket launched on the sale (the company sells baskets): its lines at value 0, with their packaging, saved and
// served beside the typed one; outside an edit the button is off.
TEST_F(FormECFTest, ABasketIsLaunchedOnTheSale)
{
    sql("update conf set conf_cestabasica = 'S' where confempparcod = 1;"
        "update uve set uveestempparcod = 1, uveestprocod = uveprocod;"
        "insert into seg (segcod, segdes) values (2, 'SAL') on conflict (segcod) do nothing;"
        "insert into sseg (ssegcod, ssegdes) values (1, 'PACOTE') on conflict (ssegcod) do nothing;"
        "update pro set prosegcod = 2 where procod = 102;"
        "insert into cesta (cesta_id, cesta_descricao) values (1, 'CESTA BASICA');"
        "insert into cesta_item values (1, 102, 1, 2)");
    venda();
    ASSERT_TRUE(Achar<QWidget>(f, "sbCesta")->isVisible());
    item(100, QStringLiteral("1"));
    respostas.ResponderDialogo([](QWidget& w) {
        auto& d = dynamic_cast<TFrmAddCesta&>(w);
        d.EditCesta->setText(QStringLiteral("1"));
        d.AbrirItensCesta();
        d.EditQtde->setText(QStringLiteral("1"));
        Achar<QToolButton>(&d, "SbIncluir")->click();
        return int(mrOk);
    });
    Achar<QToolButton>(f, "sbCesta")->click();
    EXPECT_EQ(f->QueryPVI.RecordCount(), 2);
    sql("delete from el"); // the billing fails: the sale stays as saved
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Problema no faturamento!")));
    EXPECT_EQ(valor("select string_agg(pviprocod || ':' || trim_scale(pviqtdeate) || ':' || coalesce(pvi_cesta_id, 0) "
                    "|| ':' || trim_scale(coalesce(pvivvate, 0)), ' ' order by pviprocod) from pvi"),
              QStringLiteral("100:1:0:3.33 102:2:1:0"));
    EXPECT_FALSE(Achar<QToolButton>(f, "sbCesta")->isEnabled()) << "outside an edit";
}

// The order's text print to a printer on a pseudo-terminal and to the desktop file, byte for byte against their golden
// files: each line once (the product's other packaging adds none), the
// product named by its segment, brand and sub-segment, the unit value of its own packaging; 28 items a page, the 29th
// after a form feed with the header again; the desktop file without the printer's set-up or form feeds.
TEST_F(FormECFTest, TheOrdersTextPrintToAPseudoTerminalAndToTheDesktopFile)
{
    sql("insert into unidade (uncod, undes) values ('FD', 'FARDO'), ('UN', 'UNIDADE') on conflict do nothing;"
        "insert into seg (segcod, segdes) values (2, 'SAL') on conflict (segcod) do nothing;"
        "insert into sseg (ssegcod, ssegdes) values (1, 'PACOTE') on conflict (ssegcod) do nothing;"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, prosegcod, prossegcod) select 200 + n, "
        "  'PRODUTO ' || n, 1, 1, '10063021', 2, 1 from generate_series(1, 29) n;"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uvedispven, uveestprocod, "
        "  uveestempparcod) select u + n, 200 + n, 'V', d, d, m, 1, 'S', 200 + n, 1 from generate_series(1, 29) n, "
        "  (values (6000, 'FD', 12), (7000, 'UN', 1)) v(u, d, m);"
        "insert into pv (pvcod, pvempparcod, pvsta, pvca, pvparcod, pvcliparcod, pvtccod, pvppcod, pvopnfcod, pvvt, "
        "  pvdlanc) values (901, 1, 'AP', 'BL', 7, 60, 1, 1, 303, 1380, '2026-12-20');"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviprodes, pviuveun, pviuvecod, pviuvemult, "
        "  pviqtde, pvivvate, pvivunit, pvivt) select 901, 1, 200 + n, n, 'PRODUTO ' || n, 'FD', 6000 + n, 12, "
        "  case when n = 1 then 1.5 else 2 end, 24, 2, 48 from generate_series(1, 29) n");
    f = criarTela();
    MostrarAtiva(f);

    int mestre = -1, escravo = -1;
    char nome[256] = {};
    ASSERT_EQ(::openpty(&mestre, &escravo, nome, nullptr, nullptr), 0);
    termios modo{};
    ::tcgetattr(escravo, &modo);
    ::cfmakeraw(&modo);
    ::tcsetattr(escravo, TCSANOW, &modo);
    // The matrix printer on the line, registered as the program's printers are.
    db().exec(QStringLiteral("insert into impressora (impr_nome, impr_porta) values ('MATRICIAL', '%1')")
                  .arg(QString::fromLocal8Bit(nome)).toUtf8().constData());
    f->ImprimirPedidoTexto(901, QString::fromLocal8Bit(nome));
    QByteArray impresso;
    for (pollfd p{mestre, POLLIN, 0}; ::poll(&p, 1, 300) > 0;) {
        char bloco[4096];
        const ssize_t n = ::read(mestre, bloco, sizeof bloco);
        if (n <= 0)
            break;
        impresso.append(bloco, n);
    }
    ::close(escravo);
    ::close(mestre);
    EXPECT_TRUE(impresso.startsWith(QByteArray("\x1bx\x00\x1bM\x1b\x0f\x1b\x32\x1bO\x1b+B", 14)));
    EXPECT_EQ(impresso.count('\x0c'), 1);
    EXPECT_EQ(impresso.count("Pedido de Venda"), 2) << "the header again on the second page";
    ConferirGolden(dataFixa(impresso), CaminhoFonte(TAVOREN_GOLDEN "/cupom-pedido-29-itens.prn"));

    conferirArquivoPedido(901, CaminhoFonte(TAVOREN_GOLDEN "/cupom-pedido-29-itens.txt"));
}

// The printer's readings: "Red.Z" declined sends nothing and a failing one is told; "Leit. X" told likewise; "Lei.
// Fiscal" reads the current month of the server's clock and tells each return code by its message.
TEST_F(FormECFTest, TheFiscalPrintersReadingsTellTheirCodes)
{
    f = criarTela();
    MostrarAtiva(f);
    respostas.Responder(mrNo);
    Achar<QToolButton>(f, "tbRedZ")->click();
    EXPECT_TRUE(impressora.Chamadas.isEmpty());
    impressora.PortaINI = QStringLiteral("/dev/ttyS1");
    impressora.Retornos[QStringLiteral("ReducaoZ")] = -5;
    impressora.Retornos[QStringLiteral("LeituraX")] = 0;
    QStringList contados;
    const auto contar = [&](QWidget& w) {
        contados << qobject_cast<QMessageBox*>(&w)->text();
        return int(QMessageBox::Ok);
    };
    respostas.Responder(mrYes).ResponderDialogo(contar).ResponderDialogo(contar);
    Achar<QToolButton>(f, "tbRedZ")->click();
    Achar<QToolButton>(f, "tbLeitX")->click();
    const QString porta = QStringLiteral("\nPorta /dev/ttyS1: a impressora fiscal não respondeu.");
    EXPECT_EQ(contados, (QStringList{QStringLiteral("Erro ao Abrir a Porta de Comunicação") + porta,
                                     QStringLiteral("Erro de Comunicação !") + porta}));

    const QDate hoje = QDate::fromString(valor("select current_date::text"), Qt::ISODate);
    const QString mes = QStringLiteral("LeituraMemoriaFiscalData(%1|%2)")
                            .arg(QDate(hoje.year(), hoje.month(), 1).toString(QStringLiteral("dd/MM/yyyy")),
                                 QDate(hoje.year(), hoje.month(), hoje.daysInMonth()).toString(QStringLiteral("dd/MM/yyyy")));
    const struct {
        int codigo;
        const char* mensagem;
    } casos[] = {
        {1, "O Retorno foi: OK."},
        {0, "O Retorno foi: Erro de comunicação."},
        {-2, "O Retorno foi: Parâmetro inválido na função."},
        {-4, "O Retorno foi: O arquivo de inicialização BemaFI32.ini não foi encontrado no diretório de sistema do "
             "Windows."},
        {-5, "O Retorno foi: Erro ao abrir a porta de comunicação."},
        {-27, "O Retorno foi: Status da impressora diferente de 6,0,0 (ACK, ST1 e ST2)."},
        {-3, "Nao foi possivel obter o retorno"},
    };
    for (const auto& c : casos) {
        impressora.Chamadas.clear();
        impressora.Retornos[QStringLiteral("LeituraMemoriaFiscalData")] = c.codigo;
        respostas.Responder(mrOk);
        Achar<QToolButton>(f, "ToolButton2")->click();
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem)) << c.codigo;
        EXPECT_EQ(impressora.Chamadas, QStringList{mes}) << c.codigo;
    }
}

// On a new installation, with nothing planted but the client: a person registered on the client register takes the
// installation's default client, so the coupon brings its cash collection type and lists it; the installation's book
// carrying its column at sight, the plan list offers the installation's plan at sight, which the header takes.
class CupomInstalacaoNovaTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        DefinirMenuAtual(QStringLiteral("VenPedECF"));
        // Nothing but the rows the client register writes for a person left in no book of its own, then its first
        // save's call: the book, its column and the plan are the installation's.
        sql("insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values "
            "  (3, 'JOANA PEREIRA', 'JOANA', '12345678909', 'A');"
            "insert into cli (cliparcod, clicontricms) values (3, 'N');"
            "select f_inserir_cliente_padrao(3)");
    }
    void TearDown() override
    {
        delete f.data();
        CadastroTest::TearDown();
    }
    // The codes and descriptions a list button offers, the row of `escolher` taken (0: none).
    QStringList listar(const char* botao, int escolher)
    {
        QStringList linhas;
        respostas.ResponderDialogo([&](QWidget& w) {
            auto& l = static_cast<TFormL&>(w);
            l.show();
            for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
                linhas << l.QueryLoc.Fields(0).AsString() + QLatin1Char(':') + l.QueryLoc.Fields(1).AsString();
            if (escolher <= 0 || !l.QueryLoc.Locate(l.QueryLoc.Fields(0).FieldName(), escolher))
                return int(mrCancel);
            if (QLatin1String(botao) == QLatin1String("bbTC"))
                FotografarTela(&l, {.Textos = {{"DBGridB[0,1]", QStringLiteral("DINHEIRO")}},
                                    .Arquivo = "cupom-tipo-cobranca.png"});
            l.DBGridBDblClick();
            return l.ModalResult();
        });
        Achar<QToolButton>(f, botao)->click();
        return linhas;
    }
    ScriptedAnswers respostas;
    QPointer<TFormECF> f;
};

TEST_F(CupomInstalacaoNovaTest, TheFirstCouponOffersTheInstallationsCollectionTypeAndPlan)
{
    f = new TFormECF;
    MostrarAtiva(f);
    f->tbNovo->click();
    TQuery& pv = f->QueryPV;
    ASSERT_EQ(pv.State(), TDataSetState::dsInsert);
    // The support login's employee is no representative: the R.C.A. is left for the client's own, not given "2".
    EXPECT_EQ(pv[u"pvparcod"].AsInteger(), 0);
    EXPECT_EQ(Achar(f, "EditRCADes")->text(), QString());
    pv[u"pvcliparcod"].SetAsInteger(3);
    respostas.Responder(mrOk); // a new installation has no representatives yet: the clerk is told to type one
    f->DBEditCliCodExit();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não existe RCA configurado para este cliente. Informe um!"));
    EXPECT_EQ(QStringLiteral("%1/%2").arg(pv[u"pvtccod"].AsInteger()).arg(Achar(f, "EditTCDes")->text()),
              QStringLiteral("10/DINHEIRO"));
    // The client shown and no R.C.A. yet: the lists of its collection types and plans are the client's, offered.
    ASSERT_EQ(pv[u"pvparcod"].AsInteger(), 0);

    EXPECT_EQ(listar("bbTC", 10), QStringList{QStringLiteral("10:DINHEIRO")});
    EXPECT_EQ(pv[u"pvtccod"].AsInteger(), 10);
    const int mensagens = int(respostas.Mensagens().size());
    EXPECT_EQ(listar("bbPP", 10), QStringList{QStringLiteral("10:A VISTA")});
    EXPECT_EQ(QStringLiteral("%1/%2").arg(pv[u"pvppcod"].AsInteger()).arg(Achar(f, "EditCPDes")->text()),
              QStringLiteral("10/A VISTA"));
    EXPECT_EQ(int(respostas.Mensagens().size()), mensagens) << respostas.Ultima().mensagem.toStdString();
    pv.Cancel();
}

// A login whose employee is a representative sells the coupon: a new sale starts with it as R.C.A., its name shown.
TEST_F(CupomInstalacaoNovaTest, ALoginThatIsARepresentativeStartsTheSaleAsItsRCA)
{
    sql("insert into rca (rcaparcod) values (2); update par set parsit = 'A' where parcod = 2");
    f = new TFormECF;
    MostrarAtiva(f);
    f->tbNovo->click();
    EXPECT_EQ(f->QueryPV[u"pvparcod"].AsInteger(), 2);
    EXPECT_EQ(Achar(f, "EditRCADes")->text(), valor("select pardes from par where parcod = 2"));
    f->QueryPV.Cancel();
}

} // namespace
