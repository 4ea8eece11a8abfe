// The retail order after an approved save, offscreen: billed on the workstation (a coupon operation in its mode), a
// billing error leaving "AA" with its two history rows and nothing printed, a management invoice with automatic
// drafts marked printed with only its draft printed; the payment page: its edge cases as one table, two installments
// settled by a cheque, a closed cash desk refused, two workstations settling one installment; the order's text print
// (28 items one page, 29 two, the desktop file without control bytes), the fiscal printer's commands, and the order
// print dispatched by the invoice's keys.
#include "tests/retail/VarejoTeste.h"

#include "finance/services/UnServicoEfetivacaoComContas.h"
#include "framework/data/EventosFiscais.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/UnBase.h"
#include "reports/EventosRascunho.h"
#include "printing/forms/ImpressaoFormulario.h"
#include "retail/UnFaturamentoPVvarejo.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/DinheiroTela.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/GoldenTeste.h"
#include "tests/support/RespostasImpressao.h"

#include <QFile>
#include <QTabWidget>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FaturamentoVarejoTest : public VarejoTeste {
protected:
    void SetUp() override
    {
        VarejoTeste::SetUp();
        prepararFaturamento();
    }
    // An approved order of the client on the operation, saved on the screen (and so billed).
    void venda(int operacao = 301, const QString& quantidade = QStringLiteral("3"))
    {
        novo(50, operacao);
        item(100, quantidade);
        f->tbGravar->click();
    }
    int pedido() { return valor("select max(pvcod) from pv").toInt(); }
    QString historico()
    {
        return valor("select string_agg(pvspvsta || '/' || (pvsdhf is not null), ',' order by pvsdhi, pvsdhf nulls "
                     "last) from pvs");
    }
    // The installments as "status:value" and the titles as "status:value:type", in order.
    QString escrito()
    {
        return valor("select coalesce((select string_agg(cprpgsta || ':' || trim_scale(cprpgv), ',' order by cprpgcod) "
                     "from cprpg), '') || ' | ' || coalesce((select string_agg(docsta || ':' || trim_scale(docv) || ':' "
                     "|| doctccod, ',' order by doccod) from doc), '') || ' | cde ' || (select count(*) from cde)");
    }
    // The invoice's installment split in two, 100,00 and 50,00, and the page loaded again.
    void duasParcelas()
    {
        sql("update cprpg set cprpgv = 100 where cprpgcod = 1;"
            "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgparc, cprpgdvenc, cprpgdvenco, cprpgv, "
            "  cprpgdescv, cprpgtccod, cprpgsta, cprpgnumdoc) select cprpgcprempparcod, cprpgcprcod, 2, '2/2', "
            "  cprpgdvenc + 30, cprpgdvenc + 30, 50, 0, cprpgtccod, 'A', cprpgnumdoc from cprpg where cprpgcod = 1;"
            "update pv set pvvtate = 187.5");
        f->CarregarParcelasEfetivacao();
    }
    QString painel(TBarraStatus* b, int i) { return b->TextoPainel(i); }
};

// An approved order billed at once on its operation: the invoice, its open installment listed on the payment page,
// the history of the finalisation and the billing, the screen showing no order; a coupon operation in its mode.
TEST_F(FaturamentoVarejoTest, AnApprovedOrderIsBilledAndItsInstallmentsListed)
{
    EXPECT_EQ(TFaturamentoPVvarejo::ModoFaturamento(QStringLiteral("CF")), QStringLiteral("balcao_ecf"));
    EXPECT_EQ(TFaturamentoPVvarejo::ModoFaturamento(QStringLiteral("NF")), QStringLiteral("balcao_pvvarejo"));
    struct Caso {
        int operacao;
        const char* serieEcf;
    } casos[] = {{301, ""}, {303, "BE0912345678901"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.operacao);
        if (c.operacao == 303)
            respostas.Responder(mrNo); // the coupon asks for the buyer's document
        venda(c.operacao);
        const int p = pedido();
        EXPECT_EQ(valor(QStringLiteral("select count(*) || ':' || min(nfopnfcod) || ':' || trim_scale(min(nfvl)) from nf "
                                       "join nfi on nfinfcod = nfcod where nfippcod = %1").arg(p)),
                  QStringLiteral("1:%1:9.99").arg(c.operacao));
        EXPECT_EQ(valor(QStringLiteral("select coalesce(nf_numserieecf, '') from nf where nfpvcod = %1").arg(p)),
                  QString::fromLatin1(c.serieEcf));
        EXPECT_EQ(historico(), QStringLiteral("AA/true,FN/true,FT/false"));
        EXPECT_EQ(f->CodigoPedido(), 0) << "after invoicing the screen shows no order";
        EXPECT_EQ(f->PedidoEfetivacao(), p);
        EXPECT_EQ(f->PageControl1->currentIndex(), 2);
        EXPECT_EQ(f->QueryCPRPG.RecordCount(), 1);
        EXPECT_EQ(f->QueryCPRPG[u"cprpgsta"].AsString(), QStringLiteral("A"));
        EXPECT_TRUE(f->tbGravarEf->isEnabled());
        EXPECT_EQ(f->Edit_uti_valorAtendido->text(), QStringLiteral("9,9900"));
        EXPECT_EQ(valor("select clibloqauto from cli where cliparcod = 50"), QStringLiteral("S"));
        sql("delete from pvs");
    }
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 2, .Textos = {{"Edit_uti_valorAtendido", "9,9900"}}});
    EXPECT_EQ(DinheiroForaDaForma(f).join(QStringLiteral(" / ")), QString()); // its money as "1.234,50"
}

// A billing error (no number sequence for the operation): the order back to "AA" with "Pedido Finalizado" and the
// return as its two new rows, the billing's message, no invoice, nothing printed, the payment page inert.
TEST_F(FaturamentoVarejoTest, ABillingErrorLeavesTheOrderApprovedAndPrintsNothing)
{
    sql("delete from el; update conf set confimprascauto = 'S', confimpmapauto = 'S' where confempparcod = 1");
    TFilaImpressaoDuplo fila;
    sql(QStringLiteral("insert into esi (esiempparcod, esiserv, esilay, esiimp) values (1, 'RC', 0, '%1'), (1, 'MP', 0, '%1')")
            .arg(fila.Fila()).toUtf8().constData());
    respostas.Responder(mrOk);
    venda();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Problema no faturamento! Contate o suporte técnico.")));
    EXPECT_EQ(valor("select pvsta from pv"), QStringLiteral("AA"));
    EXPECT_EQ(valor("select string_agg(pvspvsta || '/' || pvsobs || '/' || (pvsdhf is not null), ',' order by pvsdhi, "
                    "pvsdhf nulls last) from pvs"),
              QStringLiteral("AA/Pedido Aceito e Aprovado/true,FN/Pedido Finalizado/true,AA/Pedido retornado AA devido "
                             "a um erro no faturamento/false"));
    EXPECT_EQ(valor("select count(*) from nf"), QStringLiteral("0"));
    EXPECT_EQ(fila.Recebido(), QByteArray());
    EXPECT_FALSE(f->tbGravarEf->isEnabled());
    EXPECT_EQ(f->PedidoEfetivacao(), 0);
}

// An operation of status "G" with automatic drafts: the invoice marked printed ('IM', its "FT" period closed and an
// "IM" one opened) without its form, and only the draft printed, on the company's draft printer.
TEST_F(FaturamentoVarejoTest, AManagementInvoiceWithAutomaticDraftsIsMarkedAndOnlyItsDraftPrinted)
{
    TFilaImpressaoDuplo fila;
    sql(QStringLiteral("update conf set confimprascauto = 'S', conflayrascunho = 1 where confempparcod = 1;"
                       
                       "insert into esi (esiempparcod, esiserv, esilay, esiimp) values (1, 'RC', 0, '%1')")
            .arg(fila.Fila()).toUtf8().constData());
    venda();
    EXPECT_EQ(valor("select nfsta from nf"), QStringLiteral("IM"));
    EXPECT_EQ(valor("select string_agg(nfsnfsta || '/' || (nfsdhf is not null), ',' order by nfsdhi, nfsnfsta) from nfs"),
              QStringLiteral("FT/true,IM/false"));
    const QByteArray impresso = fila.Recebido();
    EXPECT_TRUE(impresso.contains("ARROZ")) << "the draft";
    EXPECT_EQ(f->QueryCPRPG.RecordCount(), 1) << "the payment page lists the open installment";
}

// The payment page's edge cases in order, on one invoice of two installments, 100,00 and 50,00.
TEST_F(FaturamentoVarejoTest, ThePaymentPagesEdgeCases)
{
    venda();
    duasParcelas();
    ASSERT_EQ(f->QueryCPRPG.RecordCount(), 2);
    const auto marcados = [this] {
        return painel(f->StatusBar2, 1) + u'/' + painel(f->StatusBar2, 3) + u'/' + painel(f->StatusBar4, 1) + u'/' +
               painel(f->StatusBar4, 3);
    };
    const QString hoje = valor("select to_char(current_date, 'DD/MM/YYYY')");
    const auto digitar = [this](const QString& texto) { Redigitar(f->Edit_uti_valorPago, texto); };
    struct Caso {
        const char* nome;
        std::function<void()> acao;
        const char* esperado;
        std::function<QString()> obtido;
    } casos[] = {
        {"two marked", [&] { f->QueryCPRPG.First(); f->DBGridCPRPGDblClick(); f->QueryCPRPG.Next(); f->DBGridCPRPGDblClick(); },
         "02/150,00/02/150,00", marcados},
        {"the first unmarked", [&] { f->QueryCPRPG.First(); f->DBGridCPRPGDblClick(); }, "01/50,00/01/50,00", marcados},
        {"the title marks all, paid today",
         [&] { f->DBGridCPRPGTitleClick(0); },
         "02/150,00/02/150,00 paid", [&] {
             QStringList pagos;
             f->QueryCPRPG.VisitarRegistros([&](bool) {
                 pagos << f->QueryCPRPG[u"cprpgdpag"].AsDateTime().toString(QStringLiteral("dd/MM/yyyy"));
             });
             return marcados() + (pagos == QStringList{hoje, hoje} ? QStringLiteral(" paid") : QStringLiteral(" unpaid"));
         }},
        {"the title again clears all", [&] { f->DBGridCPRPGTitleClick(0); }, "00/00,00/00/0,00", marcados},
        {"a document refused on an unmarked installment",
         [&] { respostas.Responder(mrOk); f->InserirDocumentoParcela(); },
         "Indique o Parceiro padrão para a renegociação posicionando o cursor no registro desejado./0",
         [&] { return respostas.Ultima().mensagem + u'/' + QString::number(f->QueryDoc.RecordCount()); }},
        {"a document from the installment covers what is uncovered",
         [&] {
             f->DBGridCPRPG->setFocus(); // the installments all listed again
             f->DBGridCPRPGTitleClick(0);
             f->QueryCPRPG.First();
             f->QueryDoc.Append();
             f->QueryDoc[u"docv"].SetAsFloat(30);
             f->QueryDoc[u"doctccod"].SetAsInteger(1);
             f->QueryDoc.Post();
             f->QueryCPRPG.First();
             f->InserirDocumentoParcela();
         },
         "1:CRC:100:120.0000:02/150,00/00/0,00", [&] {
             return f->QueryDoc[u"doctccod"].AsString() + u':' + f->QueryDoc[u"doctipo"].AsString() + u':' +
                    f->QueryDoc[u"docnum"].AsString() + u':' + f->QueryDoc[u"docv"].AsDecimal().Texto() + u':' +
                    marcados();
         }},
        {"a bank slip without its number takes the invoice's",
         [&] {
             f->QueryDoc.Edit();
             f->QueryDoc[u"doctccod"].SetAsInteger(2);
             f->QueryDoc[u"docnum"].Clear();
             f->QueryDoc.Post();
         },
         "100",
         [&] { return f->QueryDoc[u"docnum"].AsString(); }},
        {"change on 200,00 against 187,5000", [&] { digitar(QStringLiteral("200,00")); }, "12,50",
         [&] { return f->Edit_uti_troco->text(); }},
        {"a smaller amount gives a negative change", [&] { digitar(QStringLiteral("180,00")); },
         "-7,50", [&] { return f->Edit_uti_troco->text(); }},
    };
    for (const Caso& c : casos) {
        c.acao();
        EXPECT_EQ(c.obtido(), QString::fromUtf8(c.esperado)) << c.nome;
    }
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 2, .Textos = {{"Edit_uti_troco", "-7,50"}}});
    // A user with a cash desk of his own, the company not letting it change: the page's desk is fixed.
    sql("insert into fun (funparcod, funempparcod, funcxcod) values (7, 1, 1) on conflict (funparcod, funempparcod) do "
        "update set funcxcod = 1; update conf set conf_pv_permite_alterar_caixa = 'N' where confempparcod = 1");
    delete f;
    f = new TFormPVvarejo;
    MostrarAtiva(f);
    EXPECT_FALSE(f->tbGravarEf->isEnabled()) << "inert until an invoice is loaded";
    venda(301, QStringLiteral("1"));
    EXPECT_TRUE(f->tbGravarEf->isEnabled());
    EXPECT_FALSE(f->EditCxCod->isEnabled());
    // An invoice without open installments: the page stays inert.
    sql("update cprpg set cprpgsta = 'E'");
    f->CarregarParcelasEfetivacao();
    EXPECT_FALSE(f->tbGravarEf->isEnabled());
}

// Two installments (100,00 and 50,00) settled by one cheque of 150,00: one title for both, linked to each, the
// installments finalised, the cash movement posted, the drawer opened, the page loaded again with nothing open.
TEST_F(FaturamentoVarejoTest, TwoInstallmentsSettledByACheque)
{
    sql("update conf set conf_ecf_usa_gaveta = 'S' where confempparcod = 1");
    venda();
    duasParcelas();
    f->EditCxCod->setText(QStringLiteral("1"));
    f->DBGridCPRPGTitleClick(0);
    f->QueryCPRPG.First();
    f->QueryDoc.Append();
    f->QueryDoc[u"doctccod"].SetAsInteger(3);
    f->QueryDoc[u"docbancod"].SetAsInteger(341);
    f->QueryDoc[u"docag"].SetAsString(QStringLiteral("1234"));
    f->QueryDoc[u"doccc"].SetAsString(QStringLiteral("56789"));
    f->QueryDoc[u"docnum"].SetAsString(QStringLiteral("000123"));
    f->QueryDoc.Post();
    EXPECT_EQ(painel(f->StatusBar3, 3), QStringLiteral("150,00"));
    f->tbGravarEf->click();
    EXPECT_EQ(escrito(), QStringLiteral("E:100,E:50 | LA:150:3 | cde 2")) << respostas.TextosMensagens().join(u'\n').toStdString();
    EXPECT_EQ(valor("select count(*) from cxmv"), QStringLiteral("0")) << "a cheque is an open title: no money yet";
    EXPECT_EQ(impressora.GavetaAcionada, 1) << "the drawer opened";
    EXPECT_FALSE(f->tbGravarEf->isEnabled()) << "nothing open any more";
    EXPECT_EQ(f->QuantidadeMarcada(), 0);
}

// A cash desk closed today refuses the settlement: the message, nothing written, the marks kept; two workstations
// settling one installment: the second is refused and one title exists.
TEST_F(FaturamentoVarejoTest, AClosedCashDeskAndTwoWorkstationsSettleNothingTwice)
{
    venda();
    f->EditCxCod->setText(QStringLiteral("1"));
    f->DBGridCPRPGDblClick();
    sql("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (1, 1, current_date + time '08:00')");
    respostas.Responder(mrYes).Responder(mrOk);
    f->tbGravarEf->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Data de Lançamento não permitida. Caixa fechado.")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(escrito(), QStringLiteral("A:9.99 |  | cde 0"));
    EXPECT_EQ(f->QuantidadeMarcada(), 1);
    sql("delete from cxf");

    // Another workstation settles the installment first.
    TDatabase outro;
    outro.Open(params());
    {
        TQuery q(SQLParcelasEfetivacao(TTipoEfetivacao::NF, {valor("select nfcod from nf").toInt()}));
        q.SetDatabase(&outro);
        q.SetCachedUpdates(true);
        q.Open();
        q.Edit();
        q["check"].SetAsString(QStringLiteral("X"));
        q["cprpgdpag"].SetAsDate(QDate::currentDate());
        q.Post();
        TDataSource ds(&q);
        TServicoEfetivacaoComContas(TTipoEfetivacao::NF, outro).Efetivar(1, 0, ds);
    }
    outro.Close();
    respostas.Responder(mrYes).Responder(mrOk);
    f->tbGravarEf->click();
    EXPECT_EQ(valor("select count(*) from doc"), QStringLiteral("1"));
    EXPECT_EQ(valor("select string_agg(cprpgsta, ',') from cprpg"), QStringLiteral("E"));
}

// The text print: 28 items fill one page; the 29th starts a second, headed again after a form feed; the printer
// gets its set-up, the desktop file neither. Both compared byte for byte with their golden files.
TEST_F(FaturamentoVarejoTest, TheOrdersTextPrint)
{
    sql("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) select 200 + n, 'PRODUTO ' || n, 1, 1, "
        "'10063021' from generate_series(1, 29) n;"
        "insert into pv (pvcod, pvempparcod, pvsta, pvca, pvparcod, pvcliparcod, pvtccod, pvppcod, pvopnfcod, pvvt, "
        "  pvdlanc) values (900, 1, 'AP', 'BL', 7, 50, 1, 1, 301, 87, '2026-12-20'), (901, 1, 'AP', 'BL', 7, 50, 1, 1, "
        "  301, 90, '2026-12-20');"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviprodes, pviuveun, pviuvecod, pviuvemult, "
        "  pviqtde, pvivunit, pvivt) select p, 1, 200 + n, n, 'PRODUTO ' || n, 'UN', 0, 1, case when n = 1 then 1.5 "
        "  else 3 end, 1.2345, 3 from generate_series(1, 29) n, (values (900), (901)) v(p) where p = 901 or n <= 28");
    f = new TFormPVvarejo;
    MostrarAtiva(f);
    TFilaImpressaoDuplo fila;
    for (const auto& [pedido, golden] : {std::pair{900, "pedido-28-itens.prn"}, std::pair{901, "pedido-29-itens.prn"}}) {
        TFilaImpressaoDuplo uma(QStringLiteral("fila_%1").arg(pedido));
        f->ImprimirPedidoTexto(pedido, uma.Fila());
        const QByteArray impresso = uma.Recebido();
        EXPECT_TRUE(impresso.startsWith(QByteArray("\x1bx\x00\x1bM\x1b\x0f\x1b\x32\x1bO\x1b+B", 14)));
        EXPECT_EQ(impresso.count('\x0c'), pedido == 900 ? 0 : 1);
        ConferirGolden(dataFixa(impresso), CaminhoFonte(TAVOREN_GOLDEN "/") + QString::fromLatin1(golden));
    }
    conferirArquivoPedido(901, CaminhoFonte(TAVOREN_GOLDEN "/pedido-29-itens.txt"));
}

// "&Imprimir" with no order only says so; the printer-type dialog closed prints nothing and gives "&Imprimir" back.
// "Red. Z" declined sends nothing, accepted calls the reduction; "Leit.X" the reading, its error told; "Cat52" opens
// its screen, or says it is not in the program.
TEST_F(FaturamentoVarejoTest, ThePrintAndTheFiscalPrintersCommands)
{
    f = new TFormPVvarejo;
    MostrarAtiva(f);
    respostas.Responder(mrOk);
    f->tbImprimirClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nestas condições não há o que ser impresso."));
    sql("insert into pv (pvcod, pvempparcod, pvsta, pvca, pvparcod, pvcliparcod, pvtccod, pvppcod, pvopnfcod, pvvt, "
        "pvdlanc) values (900, 1, 'AP', 'BL', 7, 50, 1, 1, 301, 0, now())");
    f->QueryPV.Close();
    f->QueryPV.Open(QVariantList{900, 1});
    respostas.ResponderDialogo(tipoImpressora(-1));
    f->tbImprimirClick();
    EXPECT_TRUE(f->tbImprimir->isEnabled());

    respostas.Responder(mrNo);
    f->ToolButton2Click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("A Redução Z impossibilitará novas impressões\rde Cupons "
                                                          "Fiscais nas próximas 12Horas!\r\rContinuar ?"));
    EXPECT_TRUE(impressora.Chamadas.isEmpty()) << "a declined reduction sends nothing";
    respostas.Responder(mrYes);
    f->ToolButton2Click();
    impressora.Retornos[QStringLiteral("LeituraX")] = -5;
    respostas.ResponderDialogo(mrOk);
    f->ToolButton6Click();
    EXPECT_EQ(impressora.Chamadas, (QStringList{QStringLiteral("ReducaoZ()"), QStringLiteral("LeituraX()")}));
    EXPECT_EQ(respostas.Dialogos().size(), 2) << "the printer-type dialog, then the reading's error";

    // "Cat52": told missing while its screen is not in the program; opened modally by name once it is.
    RegistrarClasseTela(QStringLiteral("TFormCat52"), {});
    if (!TelaConstruida(QStringLiteral("TFormCat52"))) {
        respostas.Responder(mrOk);
        f->tbCat52Click();
        EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("Salvar Arquivo CAT-52")));
    }
    RegistrarClasseTela(QStringLiteral("TFormCat52"), [] { return new TFormBase; });
    respostas.ResponderDialogo(mrCancel);
    f->tbCat52Click();
    EXPECT_EQ(respostas.Dialogos().last().nome, QStringLiteral("FormCat52"));
    RegistrarClasseTela(QStringLiteral("TFormCat52"), {});
}

// The order's invoices printed on their forms by their keys: the printer asked for every layout when the logged-in
// company chooses it, each layout's own printer silently otherwise; the invoices' company is the argument's.
TEST_F(FaturamentoVarejoTest, ImprimirNotasPedidoAsksThePrinterByTheLoggedInCompanysSetting)
{
    sql("insert into par (parcod, pardes) values (9, 'FILIAL') on conflict do nothing;"
        "insert into emp (empparcod) values (9) on conflict do nothing;"
        "insert into conf (confempparcod, conf_balcao_nf_escolhe_impr) values (9, 'S') on conflict (confempparcod) do "
        "update set conf_balcao_nf_escolhe_impr = 'S'");
    struct Caso {
        const char* conf;
        int empresa;
        const char* esperado;
    } casos[] = {
        {"S", 1, "1:{77}:Escolhe:1:1:S"},
        {"N", 1, "1:{77}::0:1:S"},
        {"", 1, "1:{77}::0:1:S"},
        {"N", 9, "9:{77}::0:1:S"}, // company 9 would ask: its setting is not the logged-in company's
    };
    for (const Caso& c : casos) {
        db().exec(QStringLiteral("update conf set conf_balcao_nf_escolhe_impr = '%1' where confempparcod = 1")
                      .arg(QLatin1String(c.conf)).toUtf8().constData());
        QString visto;
        TSelecaoNotasFormulario notas;
        notas.Empresa = c.empresa;
        notas.Notas = {77};
        notas.Natureza = u'E';
        ImprimirNotasPedido(notas, [&](const TSelecaoNotasFormulario& s, const TOpcoesImpressaoFormulario& o) {
            QStringList n;
            for (int i : s.Notas)
                n << QString::number(i);
            visto = QStringLiteral("%1:{%2}:%3:%4:%5:%6")
                        .arg(s.Empresa).arg(n.join(u',')).arg(o.Impressora).arg(int(o.Interativo))
                        .arg(int(o.ForcarRascunho)).arg(s.Natureza);
            return QList<TLayoutImpresso>{};
        });
        EXPECT_EQ(visto, QString::fromLatin1(c.esperado)) << c.conf << "/" << c.empresa;
    }
    // The drafts: layouts 0 and 8 (beyond the seven) print nothing and say nothing although the selection has rows
    // (no second copy either).
    venda();
    TFilaImpressaoDuplo fila;
    const TSelecaoLayout s = MontarSelecaoLayout(TSelecaoNotasFormulario{.Empresa = 1, .Natureza = u'S'}, {}, 0);
    for (const char* layout : {"0", "8"}) {
        db().exec(QStringLiteral("update conf set conflayrascunho = %1").arg(QLatin1String(layout)).toUtf8().constData());
        const int antes = int(respostas.Mensagens().size());
        ImprimirRascunhoNota(ChavesNotas(s), fila.Fila(), false, true);
        EXPECT_EQ(int(respostas.Mensagens().size()) - antes, 0) << layout;
    }
    EXPECT_EQ(fila.Recebido(), QByteArray());
}

// The bank slips after the billing are the new invoice's only: another invoice of the company on no load, with a
// slip installment of its own, is not printed.
TEST_F(FaturamentoVarejoTest, TheSlipsOfTheNewInvoiceOnly)
{
    venda();
    TFilaImpressaoDuplo fila;
    sql(QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tcban) values (9, 'BOLETO BRADESCO', 'BO', 237);"
                       "update cprpg set cprpgtccod = 9;"
                       "insert into esi (esiempparcod, esiserv, esilay, esiimp) values (1, 'BO', 237, '%1');"
                       // Invoice 555 of the same client, on no load, with a slip installment.
                       "insert into nf (nfcod, nfempparcod, nfnum, nfserie, nfparcod, nfsta, nfvl, nfopnfcod, nfdtemi) "
                       "  values (555, 1, 555, '1', 50, 'FT', 70, 301, now());"
                       "insert into cpr (cprempparcod, cprcod, cprtipo, cprnfcod, cprparcod, cprdevparcod, cprdocnum, "
                       "  cprdocserie, cprdlan) values (1, 555, 'CRC', 555, 50, 50, 555, '1', now());"
                       "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgsta, cprpgv, cprpgtccod, "
                       "  cprpgdvenc) values (1, 555, 1, 'A', 70, 9, current_date + 30)")
            .arg(fila.Fila()).toUtf8().constData());
    const std::optional<TNotaPedidoVarejo> nota = TFaturamentoPVvarejo(pedido(), 1).Nota();
    ASSERT_TRUE(nota.has_value());
    ImprimirBoletosNota(*nota);
    const QByteArray impresso = fila.Recebido();
    EXPECT_TRUE(impresso.contains("100-1/1")) << impresso.toStdString();
    EXPECT_FALSE(impresso.contains("555-1/1"));
    EXPECT_EQ(impresso.count('\x0c'), 1) << "one slip";
}

} // namespace
