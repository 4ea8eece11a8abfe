// The service-order screen driven by its component names: items one per service, installments split and re-split,
// the save's refusals and what it writes, the client's automatic block and credit, the typed note of an emission
// type "E" operation invoiced at once; and two workstations: an order altered here while another invoices it, two
// orders spending one client's credit; the saved order's draft in the report viewer.
#include "tests/registers/RegistrosTest.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ProgramaSubstituto.h"

#include "framework/data/EventosConsulta.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "serviceorders/EventosServ.h"
#include "serviceorders/UnFormPVServIncluirNF.h"
#include "serviceorders/UnPVServ.h"
#include "serviceorders/UnPVServBusca.h"
#include "framework/search/BuscaIncrementalGrade.h"
#include "framework/search/ConsultaBusca.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>
#include <thread>
#include <vector>

namespace tavoren::test {
namespace {

class FormPVServTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        // Client 50 (limit 1000, plan 3 of 30 days, charge type 1 first), 51 and 52 automatically blocked with a
        // title 40 days overdue, 52 taking orders all the same; operation 7 for services, 8 with the note typed by
        // the clerk (emission type "E"), 9 issuing an NF-e, all numbered from layout 7.
        // The company issues the services' NF-e: its document, registration and address.
        sql("update par set parcnpjcpf = '11222333000181', parierg = '110042490114', parrua = 'RUA DA EMPRESA, 1', "
            "parbai = 'CENTRO', parmuncod = 3550308 where parcod = 1");
        sql("update conf set confdiasatraso = 5 where confempparcod = 1;"
            "insert into tc (tccod, tcdes, tctdoc) values (1, 'CARTEIRA', 'CA'), (2, 'CHEQUE', 'DH'), (3, 'BOLETO', 'BO');"
            "insert into plpg (plpgcod, plpgdes, plpgpzmedio) values (3, '30 DIAS', 30), (4, 'A VISTA', 0);"
            "insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values "
            "(50, 'CLIENTE EXEMPLO LTDA', 'EXEMPLO', '11444777000161', 'A'),"
            "(51, 'CLIENTE ATRASADO', 'ATRASADO', '11222333000181', 'A'),"
            "(52, 'CLIENTE NEGOCIADO', 'NEGOCIADO', '11222333000181', 'A');"
            "insert into cli (cliparcod, clilim, clibloqauto, clinegociacao, cli_plano_pagamento, cliruaent, clibaient) "
            "values (50, 1000, 'N', 'N', 3, 'RUA A', 'CENTRO'), (51, 1000, 'S', 'N', 3, 'RUA B', 'CENTRO'), "
            "(52, 1000, 'S', 'S', 3, 'RUA C', 'CENTRO');"
            "insert into clitc (clitccliparcod, clitctccod, clitcseq) values (50, 1, 1), (51, 1, 1), (52, 1, 1);"
            "insert into doc (docempparcod, doccod, docdevparcod, docsta, doctipo, docdvenc, docv) values "
            "(1, 1, 51, 'LA', 'CRC', current_date - 40, 10), (1, 2, 52, 'LA', 'CRC', current_date - 40, 10);"
            "insert into opnf (opnfcod, opnfdes, opnfesp, opnfsta, opnftopnfcod, opnfnat, opnfsit, opnfcpr, "
            "opnftipoemissaonf) values (7, 'PRESTACAO DE SERVICO', 'SE', 'GC', 'SE', 'S', 'A', 'S', 'P'), "
            "(8, 'SERVICO NOTA DIGITADA', 'SE', 'GC', 'SE', 'S', 'A', 'S', 'E'), "
            "(9, 'SERVICO COM NF-E', 'NF', 'GC', 'SE', 'S', 'A', 'S', 'P');"
            "insert into lay (laycod, laydes) values (7, 'NF SERVICO')"
            " on conflict (laycod) do update set laydes = excluded.laydes;"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 7, 7), (1, 8, 7), (1, 9, 7);"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 7, 500, '1');"
            "insert into proserv (proservcod, proservdes, proservvl) values (11, 'MANUTENCAO', 60), (12, 'INSTALACAO', 40)");
        respostas.AceitarAvisos();
    }

    TFormPVServ* abrirTela() { return abrir<TFormPVServ>("formpvserv"); }

    // Types a code and leaves the edit, as the user does.
    static void codigo(TFormPVServ* f, const char* nome, const QString& texto)
    {
        digitar(f, nome, texto);
        Achar<QWidget>(f, "DBEditArea")->setFocus();
    }
    // A new order of that client under that operation.
    void novo(TFormPVServ* f, int cliente, int operacao = 7)
    {
        clicar(f, "tbNovo");
        codigo(f, "DBEditOPNFCod", QString::number(operacao));
        codigo(f, "DBEditCliCod", QString::number(cliente));
    }
    // A service typed with its quantity (and total, else the service's value), committed with Enter.
    static void item(TFormPVServ* f, int servico, const QString& total = {}, const QString& quantidade = "1")
    {
        f->PageControl1->setCurrentIndex(1);
        Redigitar(f->EditProServCod, QString::number(servico));
        f->EditObs->setFocus();
        if (!total.isEmpty())
            Redigitar(f->EditVlTotal, total);
        Redigitar(f->EditQtde, quantidade);
        QTest::keyClick(f->EditQtde, Qt::Key_Return);
    }
    // The installment panel: count, charge type and first due date, generated with Enter.
    static void parcelas(TFormPVServ* f, int quantidade, int cobranca, const QDate& primeiro)
    {
        f->PageControl1->setCurrentIndex(0);
        Redigitar(f->EditCobCod, QString::number(cobranca));
        Redigitar(f->EditQtParc, QString::number(quantidade));
        Redigitar(f->EditIntervalo, QString());
        Redigitar(f->EditDtVenc, primeiro.toString(QStringLiteral("dd/MM/yyyy")));
        QTest::keyClick(f->EditDtVenc, Qt::Key_Return);
    }
    static QString Parcelas(TFormPVServ* f)
    {
        QStringList r;
        TQuery& p = f->QServPlpg;
        for (p.First(); !p.Eof(); p.Next())
            r << p[u"servplpgparc"].AsString() + u':' + QString::number(p[u"servplpgv"].AsFloat(), 'f', 2);
        return r.join(u' ');
    }
    // A value typed over an installment in the grid.
    static void valorParcela(TFormPVServ* f, int numero, double valor)
    {
        TQuery& p = f->QServPlpg;
        ASSERT_TRUE(p.Locate(QStringLiteral("servplpgparc"), numero));
        p.Edit();
        p[u"servplpgv"].SetAsFloat(valor);
        p.Post();
    }
    QString mensagens() { return respostas.TextosMensagens().join(u'|'); }
};

TEST_F(FormPVServTest, AnOrderHoldsOneItemPerServiceAndItsInstallmentsFollowTheTotal)
{
    TFormPVServ* f = abrirTela();
    novo(f, 50);
    EXPECT_EQ(f->EditTCDes->text(), u"CARTEIRA");
    EXPECT_EQ(f->EditPlPgDes->text(), u"30 DIAS");
    EXPECT_EQ(f->EditLimiteDisp->text(), u"1.000,00");

    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.TextosMensagens().value(0), u"Um Pedido deve ter ao menos um Item lançado.");
    item(f, 11);
    item(f, 12);
    EXPECT_EQ(f->QServ[u"servvltotal"].AsFloat(), 100.0);
    // The same service again: altered in place, never a second item; then put back.
    respostas.Responder(mrYes); // "Alterar"
    item(f, 11, QStringLiteral("70,00"));
    EXPECT_EQ(f->QServI.RecordCount(), 2);
    EXPECT_EQ(f->QServ[u"servvltotal"].AsFloat(), 110.0);
    respostas.Responder(mrYes);
    item(f, 11, QStringLiteral("60,00"));
    EXPECT_EQ(f->QServ[u"servvltotal"].AsFloat(), 100.0);
    respostas.Limpar();
    respostas.AceitarAvisos();
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.TextosMensagens().value(0), u"Um Pedido deve ter ao menos um plano de pagamento lançado.");

    // 100,00 in three, every 30 days; the first typed over re-splits the rest, or leaves it when it takes it all.
    const QDate primeiro = QDate::currentDate().addDays(10);
    parcelas(f, 3, 1, primeiro);
    EXPECT_EQ(Parcelas(f), u"1:33.34 2:33.33 3:33.33");
    EXPECT_EQ(linhas("select 1"), u"1");
    TQuery& p = f->QServPlpg;
    p.Last();
    EXPECT_EQ(p[u"servplpgdtvenc"].AsDate(), primeiro.addDays(60));
    EXPECT_EQ(p[u"tcdes"].AsString(), u"CARTEIRA");
    valorParcela(f, 1, 50);
    EXPECT_EQ(Parcelas(f), u"1:50.00 2:25.00 3:25.00");
    valorParcela(f, 1, 120);
    EXPECT_EQ(Parcelas(f), u"1:120.00 2:25.00 3:25.00");
    EXPECT_EQ(f->LabelDiferenca->text(), u"-70,00");
    // Deleting one renumbers the rest and splits the total evenly.
    ASSERT_TRUE(p.Locate(QStringLiteral("servplpgparc"), 2));
    respostas.Responder(mrYes);
    f->ExcluirParcela();
    EXPECT_EQ(Parcelas(f), u"1:50.00 2:50.00");
    EXPECT_EQ(f->LabelDiferenca->text(), u"0,00");

    f->MemoObs->setPlainText(QStringLiteral("SERVICO NO LOCAL"));
    respostas.Limpar();
    respostas.AceitarAvisos();
    clicar(f, "tbGravar");
    EXPECT_FALSE(f->QServ.IsEditing()) << qPrintable(mensagens());
    const QString chave = linhas("select servcod from serv");
    EXPECT_EQ(linhas("select servsta, servcliparcod, servopnfcod, servplpgcod, servtccod, servvltotal, servtipofrete, "
                     "servnumped, servobs, servcadusuparcod from serv"),
              u"AA,50,7,3,1,100.0000,0,0,SERVICO NO LOCAL,2");
    EXPECT_EQ(linhas("select serviproservcod, serviqtde, servivltotal, serviservempparcod, servicadusuparcod from servi "
                     "order by 1"),
              u"11,1.0000,60.0000,1,2;12,1.0000,40.0000,1,2");
    EXPECT_EQ(linhas("select servplpgparc, servplpgtccod, servplpgv, servplpgdtvenc - current_date from servplpg "
                     "order by 1"),
              u"1,1,50.0000,10;2,1,50.0000,70");
    EXPECT_EQ(linhas("select clibloqauto from cli where cliparcod = 50"), u"S");
    // The open order takes the client's credit; shown again, it is the one saved.
    EXPECT_EQ(f->EditLimiteDisp->text(), u"900,00");
    EXPECT_EQ(f->EditCliDesCab->text(), u"CLIENTE EXEMPLO LTDA");
    EXPECT_EQ(f->EditTCDes->text(), u"CARTEIRA");
    EXPECT_EQ(f->EditPlPgDes->text(), u"30 DIAS");
    EXPECT_TRUE(f->tbAlterar->isEnabled());
    EXPECT_TRUE(f->tbFaturar->isEnabled());
    EXPECT_EQ(f->QServ[u"servcod"].AsString(), chave);
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBGridServPlpg[0,0]", "1"}, {"DBEditCliCod", "50"}, {"DBEditOPNFCod", "7"}, {"LabelDiferenca", "0,00"}}});
}

TEST_F(FormPVServTest, TheSaveRulesAsATable)
{
    struct Caso {
        const char* nome;
        const char* preparo;
        int cliente, operacao;
        std::vector<int> respostas; // message boxes before the save's (the blocked client's question)
        bool analise;               // the client analysis is shown (the client refused)
        const char* mensagem;       // of the save or the client; '' none
        const char* gravado;        // status, number, series of the order saved; '' none
    } casos[] = {
        {"overdue, not negotiating", "", 51, 7, {}, true,
         "Lançamento de Serviços bloqueado automaticamente devido parcela em atraso. Verifique a movimentação do "
         "cliente.",
         ""},
        {"overdue, negotiating and taken", "", 52, 7, {mrYes}, false, "", "AA,,"},
        {"overdue, negotiating but not taken", "", 52, 7, {mrNo}, true,
         "Lançamento de Serviços bloqueado automaticamente devido parcela em atraso. Verifique a movimentação do "
         "cliente.",
         ""},
        {"beyond the credit", "update cli set clilim = 50 where cliparcod = 50", 50, 7, {}, false,
         "Valor ultrapassa o limite de crédito disponível do cliente ou o cliente não possui nenhum limite "
         "disponível.\r\nValor:  100,00\r\nLimite: 50,00",
         ""},
        {"beyond the credit, by cheque", "update cli set clilim = 50 where cliparcod = 50; update clitc set clitctccod = 2",
         50, 7, {}, false, "", "AA,,"},
        {"beyond the credit, cash plan", "update cli set clilim = 50, cli_plano_pagamento = 4 where cliparcod = 50", 50, 7,
         {}, false, "", "AA,,"},
        {"beyond the credit, typed note", "update cli set clilim = 50 where cliparcod = 50", 50, 8, {}, false, "",
         "FT,777,9"},
        {"an NF-e operation, the client without a delivery street", "update cli set cliruaent = '' where cliparcod = 50",
         50, 9, {}, false,
         "Cliente não possui Endereço de Entrega.", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sql("delete from servplpg; delete from servi; delete from serv; delete from cpr; delete from nfeserv;"
            "update cli set clilim = 1000, cli_plano_pagamento = 3, cliruaent = 'RUA A' where cliparcod = 50;"
            "update clitc set clitctccod = 1");
        sql(c.preparo);
        sql("update conf set conf_usa_nfe = 'S' where confempparcod = 1");
        respostas.Limpar();
        respostas.AceitarAvisos();
        for (int r : c.respostas)
            respostas.Responder(r);
        if (c.analise)
            respostas.ResponderDialogo(mrCancel);
        TFormPVServ* f = abrirTela();
        novo(f, c.cliente, c.operacao);
        if (c.analise) {
            EXPECT_EQ(respostas.TextosMensagens().value(int(c.respostas.size())), QString::fromUtf8(c.mensagem));
            EXPECT_TRUE(f->QServ[u"servcliparcod"].IsNull());
            EXPECT_EQ(respostas.Dialogos().size(), 1);
            delete f;
            continue;
        }
        EXPECT_EQ(f->QServ[u"servcliparcod"].AsInteger(), c.cliente);
        item(f, 11);
        item(f, 12);
        parcelas(f, 2, 1, QDate::currentDate().addDays(30));
        if (c.operacao == 8) {
            EXPECT_TRUE(f->DBEditNFNum->isEnabled());
            codigo(f, "DBEditNFNum", QStringLiteral("777"));
            codigo(f, "DBEditNFSerie", QStringLiteral("9"));
        }
        const qsizetype antes = respostas.TextosMensagens().size();
        clicar(f, "tbGravar");
        const QStringList depois = respostas.TextosMensagens().mid(antes);
        EXPECT_EQ(depois.join(u'|'), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(linhas("select servsta, servnfnum, trim(servnfserie) from serv"), QString::fromUtf8(c.gravado));
        EXPECT_EQ(f->QServ.IsEditing(), *c.gravado == '\0');
        delete f;
    }
}

TEST_F(FormPVServTest, AnAlterationLosesToAnInvoicingOfAnotherWorkstation)
{
    TFormPVServ* f = abrirTela();
    novo(f, 50);
    item(f, 11);
    item(f, 12);
    parcelas(f, 1, 1, QDate::currentDate().addDays(30));
    clicar(f, "tbGravar");
    ASSERT_FALSE(f->QServ.IsEditing()) << qPrintable(mensagens());
    const int ordem = f->QServ[u"servcod"].AsInteger();
    clicar(f, "tbAlterar");
    ASSERT_TRUE(f->QServ.IsEditing());
    codigo(f, "DBEditArea", QStringLiteral("15"));

    // Another workstation invoices it and commits while this save waits on the order.
    TDatabase outra;
    outra.Open(params());
    outra.StartTransaction();
    EXPECT_EQ(AbrirConsultaValor(outra, QStringLiteral("select codigo from f_realizar_faturamento_nfs(5, 1, :0, 0, "
                                                       "current_date, now())"),
                                 ordem)
                  .toInt(),
              ordem);
    std::thread faturamento = QuandoBloquear([&] { outra.Commit(); });
    respostas.Limpar();
    respostas.AceitarAvisos();
    clicar(f, "tbGravar");
    faturamento.join();
    EXPECT_EQ(mensagens(), QStringLiteral("A nota de serviço %1 foi alterada, faturada ou cancelada em outra estação e "
                                          "não pode mais ser gravada.")
                               .arg(ordem));
    EXPECT_TRUE(f->QServ.IsEditing());
    EXPECT_EQ(linhas("select servsta, coalesce(servareatrabalhada, 0) from serv"), u"FT,0");

    // Saved elsewhere since it was read here: refused too.
    f->Abrir(0);
    sql("update serv set servsta = 'AA'");
    f->Abrir(ordem);
    clicar(f, "tbAlterar");
    sql("update serv set servalthorario = now()");
    respostas.Limpar();
    respostas.AceitarAvisos();
    clicar(f, "tbGravar");
    EXPECT_TRUE(mensagens().contains(QStringLiteral("em outra estação"))) << qPrintable(mensagens());
}

TEST_F(FormPVServTest, TwoOrdersBeyondOneClientsCreditTheSecondIsRefused)
{
    sql("update cli set clilim = 150 where cliparcod = 50");
    TFormPVServ* f = abrirTela();
    novo(f, 50);
    item(f, 11);
    item(f, 12);
    parcelas(f, 1, 1, QDate::currentDate().addDays(30));

    // Another workstation's order of 100,00 for the same client, saving while this one is.
    TDatabase outra;
    outra.Open(params());
    outra.StartTransaction();
    ExecutarComando(outra, QStringLiteral("select cliparcod from cli where cliparcod = 50 for update"));
    ExecutarComando(outra, QStringLiteral("insert into serv (servcod, servempparcod, servsta, servcliparcod, "
                                          "servopnfcod, servvltotal, servtipofrete) values (nextval('serv_servcod_seq'), "
                                          "1, 'AA', 50, 7, 100, '0')"));
    std::thread gravacao = QuandoBloquear([&] { outra.Commit(); });
    respostas.Limpar();
    respostas.AceitarAvisos();
    clicar(f, "tbGravar");
    gravacao.join();
    EXPECT_EQ(mensagens(), u"Valor ultrapassa o limite de crédito disponível do cliente ou o cliente não possui nenhum "
                           u"limite disponível.\r\nValor:  100,00\r\nLimite: 50,00");
    EXPECT_EQ(linhas("select count(*) from serv"), u"1");
    EXPECT_TRUE(f->QServ.IsEditing());
    // With the credit raised the same order is saved, new as it still is.
    sql("update cli set clilim = 250 where cliparcod = 50");
    respostas.Limpar();
    respostas.AceitarAvisos();
    clicar(f, "tbGravar");
    EXPECT_FALSE(f->QServ.IsEditing()) << qPrintable(mensagens());
    EXPECT_EQ(linhas("select count(*), sum(servvltotal) from serv where servsta = 'AA'"), u"2,200.0000");
    EXPECT_EQ(linhas("select count(*) from servi"), u"2");
}

// ---- search, attached invoices, cancellation -------------------------------------------------------------------

// Orders of every status: 120 and 121 open (121 of "XAB YCD"), 122 invoiced with note 501, 123 typed ("SA", note
// 77), 124 cancelled, 125 of a client without a locality.
class BuscaPVServTest : public FormPVServTest {
protected:
    void SetUp() override
    {
        FormPVServTest::SetUp();
        sql("insert into loc (loccod, locdes) values (901, 'CENTRO') on conflict do nothing;"
            "insert into mun (muncod, mundes, munufsigla) values (901, 'SEDE', 'SP') on conflict do nothing;"
            "update cli set climuncodent = 901, cliloccod = 901 where cliparcod in (50, 52);"
            "update par set pardes = 'XAB YCD' where parcod = 52;"
            "insert into opnf (opnfcod, opnfdes, opnfesp, opnfsta, opnftopnfcod, opnfnat, opnfsit, opnfcpr, "
            "opnftipoemissaonf) values (910, 'SERVICO GERENCIAL', 'SE', 'G', 'SE', 'S', 'A', 'S', 'P');"
            "insert into serv (servcod, servempparcod, servcliparcod, servopnfcod, servsta, servvltotal, servtipofrete, "
            "servnfnum, servtccod, servplpgcod, servdtemi, servdtlanc) values "
            "(120, 1, 50, 7, 'AA', 10, '0', 0, 1, 3, current_date, current_date), "
            "(121, 1, 52, 7, 'AA', 20, '0', 0, 1, 3, current_date, current_date), "
            "(122, 1, 50, 7, 'FT', 30, '0', 501, 1, 3, current_date, current_date), "
            "(123, 1, 50, 8, 'SA', 40, '0', 77, 1, 3, current_date, current_date), "
            "(124, 1, 50, 7, 'EX', 50, '0', 0, 1, 3, current_date, current_date), "
            "(125, 1, 51, 7, 'AA', 60, '0', 0, 1, 3, current_date, current_date);"
            "insert into servi (serviservempparcod, serviservcod, serviproservcod, serviqtde, servivltotal) values "
            "(1, 120, 11, 1, 10), (1, 121, 11, 1, 20);"
            "insert into servplpg (servplpgpvcod, servplpgparc, servplpgtccod, servplpgdtvenc, servplpgv) values "
            "(120, 1, 1, current_date + 30, 10), (121, 1, 1, current_date + 30, 20)");
    }
    static QString Codigos(TQuery& q)
    {
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q[u"servcod"].AsString();
        return r.join(u',');
    }
};

TEST_F(BuscaPVServTest, TheSearchCasesAsATable)
{
    struct Caso {
        bool aberto, faturado, entrada;
        const char* cliente;
        const char* nota;
        const char* coluna;
        const char* digitado;
        const char* codigos;
        const char* padrao;
    };
    const Caso casos[] = {
        {false, false, false, "", "", nullptr, "", "", "%"},     // the status list holds only '00'
        {false, false, true, "", "", nullptr, "", "123", "%"},   // "Entrada" alone
        {true, false, false, "", "", nullptr, "", "121,120", "%"},
        {true, true, true, "", "", nullptr, "", "123,122,121,120", "%"}, // never "EX", never without a locality
        {true, true, true, "", "77", nullptr, "", "123", "%"},  // "Nota" filters the note number
        {true, true, true, "52", "", nullptr, "", "121", "%"},
        {true, true, true, "", "", "cliente", "AB CD", "121", "%AB%CD%"},
        {true, true, true, "", "", "servcod", "12", "123,122,121,120", "12%"},
        {true, true, true, "", "", "servcod", "120", "120", "120%"},
    };
    // The client filter takes any party that is a client, an inactive one too.
    sql("update par set parsit = 'I' where parcod = 52");
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1%2%3 %4 %5 %6").arg(c.aberto).arg(c.faturado).arg(c.entrada)
                         .arg(QLatin1String(c.cliente), QLatin1String(c.nota), QLatin1String(c.digitado))
                         .toStdString());
        TFormPVServBusca b;
        MostrarAtiva(&b);
        b.cbFT->setChecked(c.faturado);
        b.cbSA->setChecked(c.entrada);
        b.cbAP->click();
        if (b.cbAP->isChecked() != c.aberto)
            b.cbAP->click();
        if (*c.cliente) { // validated on leaving: its name shown, the list again
            Redigitar(b.EditDev, QString::fromLatin1(c.cliente));
            b.EditNota->setFocus();
            EXPECT_EQ(b.EditDevDes->text(), u"XAB YCD");
        }
        if (*c.nota) { // left: the list again
            Redigitar(b.EditNota, QString::fromLatin1(c.nota));
            b.DBGridB->setFocus();
        }
        if (c.coluna) {
            b.DBGridB->SetSelectedIndex(b.DBGridB->ColumnByFieldName(QString::fromLatin1(c.coluna))->Index());
            QTest::keyClicks(b.DBGridB, QString::fromLatin1(c.digitado));
        }
        EXPECT_EQ(Codigos(b.QueryLoc), QString::fromLatin1(c.codigos));
        EXPECT_EQ(PadraoBusca(b.QueryLoc).toString(), QString::fromLatin1(c.padrao));
        // The picture: every status listed, the typed text in the status bar.
        if (c.coluna && QLatin1String(c.coluna) == QLatin1String("servcod") && QLatin1String(c.digitado) == "12") {
            b.QueryLoc.First();
            FotografarTela(&b, TRetrato{.Textos = {{"DBGridB[0,0]", "123"}, {"DBGridB[3,0]", "120"},
                                                   {"DBGridB[0,8]", "ENTRADA"}, {"DBGridB[1,8]", "FATURADO"}}});
        }
    }
}

TEST_F(BuscaPVServTest, TheChosenOrderIsShownAndAnOrderOfAManagementOperationIsCancelledWithoutAQuestion)
{
    TFormPVServ* f = abrirTela();
    respostas.ResponderDialogo([](QWidget& w) {
        auto& b = static_cast<TFormPVServBusca&>(w);
        b.show();
        EXPECT_TRUE(b.QueryLoc.Locate(QStringLiteral("servcod"), 120));
        QChar enter(13);
        TEventosControle::De(b.DBGridB)->OnKeyPress(b.DBGridB, enter);
        return b.ModalResult();
    });
    clicar(f, "tbBuscar");
    EXPECT_EQ(f->QServ[u"servcod"].AsInteger(), 120);
    EXPECT_TRUE(f->tbFaturar->isEnabled());
    EXPECT_TRUE(f->tbNFse40->isEnabled());
    clicar(f, "tbAlterar");
    EXPECT_FALSE(f->tbFaturar->isEnabled()); // not while altering
    EXPECT_FALSE(f->tbNFse40->isEnabled());
    f->Controle()->Cancelar();

    // Faturar reads the order again: it shows "FT" and no longer offers to alter it.
    respostas.Responder(mrYes);
    clicar(f, "tbFaturar");
    EXPECT_EQ(f->QServ[u"servsta"].AsString(), u"FT") << qPrintable(mensagens());
    // The invoice says where its NF-e stands: invoicing neither built nor sent it.
    EXPECT_TRUE(mensagens().contains(QStringLiteral("A NF-e desta nota de serviço"))) << qPrintable(mensagens());
    EXPECT_FALSE(f->tbAlterar->isEnabled());
    EXPECT_FALSE(f->tbFaturar->isEnabled());

    // An order typed with its note (emission type "E") is never offered to invoice.
    f->Abrir(123);
    EXPECT_FALSE(f->tbFaturar->isEnabled());

    // "G": cancelled at once, no justification asked; the screen is left empty.
    sql("update serv set servopnfcod = 910 where servcod = 121");
    f->Abrir(121);
    EXPECT_FALSE(f->tbEnviar->isEnabled());
    respostas.Limpar();
    respostas.AceitarAvisos();
    clicar(f, "tbExcluir");
    EXPECT_TRUE(respostas.Entradas().isEmpty());
    EXPECT_EQ(linhas("select servsta from serv where servcod = 121"), u"EX");
    EXPECT_TRUE(f->QServ.IsEmpty());

    // Any other operation asks for the justification: cancelled, nothing happens; answered, an invoiced order is
    // cancelled through the NF-e route with the text, one not invoiced at once.
    QList<std::pair<int, QString>> cancelados;
    AcoesNFeServico().Cancelar = [&](int codigo, const QString& texto) { cancelados.append({codigo, texto}); };
    f->Abrir(122);
    respostas.CancelarTexto();
    clicar(f, "tbExcluir");
    EXPECT_TRUE(cancelados.isEmpty());
    EXPECT_EQ(f->QServ[u"servcod"].AsInteger(), 122);
    respostas.ResponderTexto(QStringLiteral("CLIENTE DESISTIU DO SERVICO"));
    clicar(f, "tbExcluir");
    ASSERT_EQ(cancelados.size(), 1);
    EXPECT_EQ(cancelados[0], (std::pair<int, QString>{122, QStringLiteral("CLIENTE DESISTIU DO SERVICO")}));
    EXPECT_EQ(respostas.Entradas().value(0).titulo, QStringLiteral("Justificativa"));
    f->Abrir(123);
    respostas.ResponderTexto(QStringLiteral("DIGITADA EM DUPLICIDADE"));
    clicar(f, "tbExcluir");
    AcoesNFeServico().Cancelar = nullptr;
    EXPECT_EQ(cancelados.size(), 1);
    EXPECT_EQ(linhas("select servsta from serv where servcod = 123"), u"EX");
}

// "Impr.Rasc.NF": the order's draft in the report viewer, only for an order shown and saved.
TEST_F(BuscaPVServTest, TheDraftPrintCases)
{
    struct Caso {
        const char* nome;
        std::function<void(TFormPVServ*)> preparar;
        const char* mensagem;    // the information shown, or "" when the viewer starts
        const char* parametro;   // the order the viewer is given
    };
    const std::vector<Caso> casos = {
        {"nothing chosen", [](TFormPVServ*) {}, "Busque uma Nota de Serviço!", ""},
        {"a new order being typed", [](TFormPVServ* f) { clicar(f, "tbNovo"); },
         "É necessário gravar os dados antes de imprimir.", ""},
        {"an order being altered", [](TFormPVServ* f) { f->Abrir(120); clicar(f, "tbAlterar"); },
         "É necessário gravar os dados antes de imprimir.", ""},
        {"one order shown", [](TFormPVServ* f) { f->Abrir(120); }, "", "P_SERVCOD=120"},
        {"an invoiced order shown after another", [](TFormPVServ* f) { f->Abrir(120); f->Abrir(122); }, "",
         "P_SERVCOD=122"},
    };
    TProgramaExternoDuplo visualizador;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        respostas.Limpar();
        respostas.AceitarAvisos();
        TFormPVServ* f = abrirTela();
        c.preparar(f);
        EXPECT_TRUE(f->ToolButton5->isEnabled());
        clicar(f, "ToolButton5");
        EXPECT_EQ(mensagens(), QString::fromUtf8(c.mensagem));
        const QStringList argumentos = visualizador.Argumentos(*c.parametro ? 5000 : 300);
        if (*c.parametro) {
            const QString todos = argumentos.join(u' ');
            EXPECT_TRUE(todos.contains(QStringLiteral("tv_rascunho_nfserv_2vias"))) << qPrintable(todos);
            EXPECT_TRUE(argumentos.contains(QString::fromLatin1(c.parametro))) << qPrintable(todos);
            EXPECT_TRUE(argumentos.contains(QStringLiteral("VIS"))) << qPrintable(todos);
            EXPECT_TRUE(todos.contains(QStringLiteral("P_USU="))) << qPrintable(todos);
        } else {
            EXPECT_TRUE(argumentos.isEmpty()) << qPrintable(argumentos.join(u' '));
        }
        if (f->QServ.IsEditing())
            f->Controle()->Cancelar();
        delete f;
    }
}

// Invoices of client 50: 501 and 502 authorised, 503 held by order 122, 504 denied; and 505 of another client.
class NotasPVServTest : public BuscaPVServTest {
protected:
    void SetUp() override
    {
        BuscaPVServTest::SetUp();
        sql("insert into opnf (opnfcod, opnfdes, opnfesp, opnfsta, opnftopnfcod, opnfnat, opnfsit) values "
            "(920, 'VENDA', 'NF', 'C', 'VE', 'S', 'A');"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfdtemi, nfvl, nftipoemissao, "
            "nfservcod) values (501, 1, 50, 1001, '1', 920, current_date, 300, 'P', null), "
            "(502, 1, 50, 1002, '1', 920, current_date, 200, 'P', null), "
            "(503, 1, 50, 1003, '1', 920, current_date, 100, 'P', 122), "
            "(504, 1, 50, 1004, '1', 920, current_date, 100, 'P', null), "
            "(505, 1, 52, 1005, '1', 920, current_date, 100, 'P', null);"
            "insert into nfe (nfenfcod, nfe_infprot_nprot, nfe_infdeneg_nprot) values (501, '135260000000001', null), "
            "(502, '135260000000002', null), (503, '135260000000003', null), (504, '135260000000004', '1'), "
            "(505, '135260000000005', null)");
    }
    // "Adicionar Notas" answered: the listed numbers and their colour checked, those of `numeros` marked, "Incluir".
    void escolherNotas(TFormPVServ* f, QList<int> numeros, QString* listadas = nullptr, QString* verdes = nullptr,
                       bool retrato = false)
    {
        respostas.ResponderDialogo([=](QWidget& w) {
            auto& p = static_cast<TFormPVServIncluirNF&>(w);
            if (retrato) { // the client's two free invoices, neither yet on the order
                p.show();
                FotografarTela(&p, TRetrato{.Textos = {{"EditCliDes", "CLIENTE EXEMPLO LTDA"},
                                                       {"DBGridNFIncluir[0,1]", "1001"},
                                                       {"DBGridNFIncluir[1,1]", "1002"}}});
            }
            QStringList l, v;
            for (p.QueryNF.First(); !p.QueryNF.Eof(); p.QueryNF.Next()) {
                l << p.QueryNF[u"nfnum"].AsString();
                if (p.QueryNF[u"jaselecionada"].AsString() == u"S")
                    v << p.QueryNF[u"nfnum"].AsString();
            }
            if (listadas)
                *listadas = l.join(u',');
            if (verdes)
                *verdes = v.join(u',');
            for (int n : numeros) {
                EXPECT_TRUE(p.QueryNF.Locate(QStringLiteral("nfnum"), n)) << n;
                p.DBGridNFIncluir->OnDblClick(*p.DBGridNFIncluir);
            }
            p.bbIncluirItemClick();
            return int(mrOk);
        });
        Achar<QPushButton>(f, "bbIncluirNotas")->click();
    }
    static QString Listadas(TFormPVServ* f)
    {
        QStringList r;
        for (f->QNotas.First(); !f->QNotas.Eof(); f->QNotas.Next())
            r << f->QNotas[u"nfnum"].AsString();
        return r.join(u',');
    }
};

TEST_F(NotasPVServTest, AnInvoiceHeldElsewhereIsNeverOfferedOneListedTwiceIsListedOnceAndRemovingFreesIt)
{
    TFormPVServ* f = abrirTela();
    f->Abrir(120);
    clicar(f, "tbAlterar");
    QString listadas, verdes;
    escolherNotas(f, {1001}, &listadas, &verdes);
    EXPECT_EQ(listadas, u"1001,1002"); // not 1003 (order 122's), 1004 (denied) nor 1005 (another client's)
    EXPECT_EQ(verdes, u"");
    // Offered again in green, and marked again it is still listed once.
    escolherNotas(f, {1001, 1002}, &listadas, &verdes);
    EXPECT_EQ(verdes, u"1001");
    EXPECT_EQ(Listadas(f), u"1001,1002");
    clicar(f, "tbGravar");
    ASSERT_FALSE(f->QServ.IsEditing()) << qPrintable(mensagens());
    EXPECT_EQ(linhas("select nfcod, nfservcod from nf where nfservcod is not null order by nfcod"),
              u"501,120;502,120;503,122");
    EXPECT_EQ(Listadas(f), u"1001,1002");
    f->PageControl1->setCurrentIndex(2);
    FotografarTela(f, TRetrato{.Abas = "PageControl1", .Aba = 2,
                               .Textos = {{"DBGridNotas[0,1]", "1001"}, {"DBGridNotas[1,1]", "1002"}}});

    // Removed on the screen and saved: freed.
    clicar(f, "tbAlterar");
    ASSERT_TRUE(f->QNotas.Locate(QStringLiteral("nfnum"), 1001));
    respostas.Responder(mrYes);
    f->DBGridNotas->OnDblClick(*f->DBGridNotas);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Tem certeza que deseja remover a nota: 1001?"));
    clicar(f, "tbGravar");
    ASSERT_FALSE(f->QServ.IsEditing()) << qPrintable(mensagens());
    EXPECT_EQ(linhas("select nfcod from nf where nfservcod = 120"), u"502");
    EXPECT_EQ(linhas("select nfservcod is null from nf where nfcod = 501"), u"t");
}

TEST_F(NotasPVServTest, TwoWorkstationsAttachingOneInvoiceOneHoldsItTheOtherIsTold)
{
    TFormPVServ* f = abrirTela();
    f->Abrir(120);
    clicar(f, "tbAlterar");
    escolherNotas(f, {1001}, nullptr, nullptr, true);

    // Another workstation attaches the same invoice to order 121 and commits while this save waits on its row.
    TDatabase outra;
    outra.Open(params());
    outra.StartTransaction();
    ExecutarComando(outra, QStringLiteral("update nf set nfservcod = 121 where nfcod = 501 and nfservcod is null"));
    std::thread confirmar = QuandoBloquear([&] { outra.Commit(); });
    respostas.Limpar();
    respostas.AceitarAvisos();
    clicar(f, "tbGravar");
    confirmar.join();
    EXPECT_EQ(mensagens(), QStringLiteral("A nota fiscal 1001 já está vinculada a outra nota de serviço."));
    EXPECT_TRUE(f->QServ.IsEditing());
    EXPECT_EQ(linhas("select nfservcod from nf where nfcod = 501"), u"121");
}

// The NFS-e program goes through the main window's launcher: started once however often the button is pressed.
TEST_F(FormPVServTest, TheNFSeProgramIsStartedOnceHoweverOftenPressed)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QByteArray home = qgetenv("TAVOREN_HOME");
    qputenv("TAVOREN_HOME", QFile::encodeName(pasta.path()));
    // A name of this run's own: parallel runs would otherwise find each other's program running.
    const QString nome = QStringLiteral("nfse-%1").arg(QCoreApplication::applicationPid());
    QFile programas(pasta.filePath(QStringLiteral("programas.ini")));
    ASSERT_TRUE(programas.open(QIODevice::WriteOnly));
    programas.write(QStringLiteral("[Programas]\nnfse40=%1\n").arg(nome).toUtf8());
    programas.close();
    CriarProgramaSubstituto(pasta.path(), nome);

    TFormPVServ* f = abrirTela();
    EXPECT_EQ(f->tbNFse40->text(), u"NFSe"); // the company is not in the Federal District
    clicar(f, "tbNFse40");
    EXPECT_EQ(ChamadasProgramaSubstituto(pasta.path(), nome).size(), 8); // connection, company, user, login
    for (int i = 0; i < 1500 && !VerificarProcessoExecucao(pasta.filePath(nome)); ++i)
        QThread::msleep(20);
    clicar(f, "tbNFse40");
    clicar(f, "tbNFse40");
    QThread::msleep(300);
    EXPECT_EQ(QDir(pasta.path()).entryList({nome + QStringLiteral(".*.args")}, QDir::Files).size(), 1);
    PararProgramasSubstitutos(pasta.path());
    qputenv("TAVOREN_HOME", home);
}

} // namespace
} // namespace tavoren::test
