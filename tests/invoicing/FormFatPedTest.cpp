// The order invoicing screen offscreen: the list and its marks, a run with a refusal beside an invoiced order (a load
// made per order), a run whose second order fails leaving nothing, the checks before the transaction (marks, bank
// slip, dates, overdue titles), the vehicle's driver, and the NF-e issuer started with the suite's command line.
#include "FaturamentoTeste.h"

#include "framework/widgets/DBGrid.h"
#include "invoicing/billing/UnFaturamentoBanco.h"
#include "invoicing/billing/UnFormFatPed.h"
#include "sales/datamodule/UnDMVen.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QDateEdit>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormFatPedTest : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        // The issuer stood in for by a script of the program's folder that writes its arguments; the connection
        // data it is given come from the data source of the alias.
        m_home = qgetenv("TAVOREN_HOME");
        m_odbc = qgetenv("ODBCINI");
        qputenv("TAVOREN_HOME", QFile::encodeName(m_pasta.path()));
        QFile ini(m_pasta.filePath(QStringLiteral("odbc.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Tavoren]\nServername=db.local\nPort=5433\nDatabase=tavoren\nUsername=prog\nPassword=segredo\n");
        ini.close();
        qputenv("ODBCINI", QFile::encodeName(ini.fileName()));
        dbkuo().AliasName = QStringLiteral("Tavoren");
        QFile emissor(m_pasta.filePath(QStringLiteral("NFe.exe")));
        ASSERT_TRUE(emissor.open(QIODevice::WriteOnly));
        emissor.write("#!/bin/bash\nprintf '%s\\n' \"$@\" > \"$0.tmp\"\nmv \"$0.tmp\" \"$0.args\"\n");
        emissor.close();
        emissor.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        sql("update conf set conf_cert_num_serie = '4A1B2C' where confempparcod = 1"); // the company signs its NF-e
    }
    void TearDown() override
    {
        qputenv("TAVOREN_HOME", m_home);
        qputenv("ODBCINI", m_odbc);
        FaturamentoTeste::TearDown();
    }
    // The issuer's arguments, once it has written them (bounded wait); empty when it was not started.
    QStringList argumentosEmissor(int esperaMs = 5000)
    {
        QFile f(m_pasta.filePath(QStringLiteral("NFe.exe.args")));
        for (int i = 0; i < esperaMs / 20 && !f.exists(); ++i)
            QTest::qWait(20);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList l = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        f.close();
        f.remove();
        return l;
    }
    TFormFatPed* abrir()
    {
        auto* f = new TFormFatPed;
        MostrarAtiva(f);
        return f;
    }
    // The list selected with any date and these orders marked by double click.
    void selecionarEMarcar(TFormFatPed* f, const QList<int>& pedidos)
    {
        Achar<QCheckBox>(f, "CBQDataAb")->setChecked(true);
        Achar<QPushButton>(f, "bbImprimir")->click();
        for (int p : pedidos) {
            ASSERT_TRUE(f->QPv.Locate(QStringLiteral("pvcod"), p));
            f->DBGrid1DblClick();
        }
    }
    QStringList log(TFormFatPed* f) { return f->MemoLog->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

    ScriptedAnswers respostas;

private:
    QTemporaryDir m_pasta;
    QByteArray m_home, m_odbc;
};

// The list shows the approved orders on no load of the company with a value attended; marks are counted and the
// title of the mark column marks or unmarks every row.
TEST_F(FormFatPedTest, TheListAndItsMarks)
{
    pedido(1, 50, {{100, "2", "10"}});
    pedido(2, 51, {{101, "1", "7.5"}});
    pedido(3, 50, {{100, "1", "10"}});
    pedido(4, 50, {{100, "1", "10"}});
    sql("update pv set pvsta = 'AP' where pvcod = 3; insert into car (carcod, carempparcod, carnum, carsta)"
        " values (5, 1, 1, 'MT'); update pv set pvcarcod = 5 where pvcod = 4;");
    auto* f = abrir();
    EXPECT_FALSE(f->bbFaturar->isEnabled());
    respostas.AceitarAvisos();
    f->bbFaturarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione pelo menos um pedido para ser faturado."));

    selecionarEMarcar(f, {});
    EXPECT_EQ(f->QPv.RecordCount(), 2);
    EXPECT_TRUE(f->bbFaturar->isEnabled());
    ASSERT_TRUE(f->QPv.Locate(QStringLiteral("pvcod"), 2));
    EXPECT_EQ(f->QPv[u"pardes_1"].AsString(), QStringLiteral("VENDEDOR UM"));
    f->DBGrid1DblClick();
    EXPECT_EQ(f->QuantidadeMarcada(), 1);
    EXPECT_EQ(f->StatusBar1->TextoPainel(2), QStringLiteral("Valor Total: 7,50"));
    TColumn& marca = *f->DBGrid1->ColumnByFieldName(QStringLiteral("check"));
    f->DBGrid1TitleClick(marca);
    EXPECT_EQ(f->QuantidadeMarcada(), 2);
    EXPECT_EQ(f->ValorMarcado(), 27.5);
    f->DBGrid1TitleClick(marca);
    EXPECT_EQ(f->QuantidadeMarcada(), 0);

    // a filter narrows the list; a period that holds no order empties it
    Digitar(f->EditCliCod, QStringLiteral("51"));
    Achar<QPushButton>(f, "bbImprimir")->click();
    EXPECT_EQ(f->QPv.RecordCount(), 1);
    f->EditCliCod->clear();
    Achar<QCheckBox>(f, "CBQDataAb")->setChecked(false);
    f->PVDti->setDate(QDate::currentDate().addDays(-10));
    f->PVDtf->setDate(QDate::currentDate().addDays(-9));
    Achar<QPushButton>(f, "bbImprimir")->click();
    EXPECT_TRUE(f->QPv.IsEmpty());
    EXPECT_FALSE(f->bbFaturar->isEnabled());
    delete f;
}

// One order refused (its operation has no numbering) and one invoiced in the same run: the refusal is logged, the
// other order is invoiced on a load of its own (number 1: the company had none) and committed; the issuer starts.
TEST_F(FormFatPedTest, ARefusalBesideAnInvoicedOrderWithALoadPerOrder)
{
    sql("update conf set confcarregpvsta = 'A' where confempparcod = 1;"
        "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnfsta) values (501, 'SEM NUMERACAO', 'S', 'A', 'GC')");
    pedido(1, 50, {{100, "2", "10"}});
    pedido(2, 51, {{101, "1", "7.5"}});
    sql("update pv set pvopnfcod = 501 where pvcod = 1");
    auto* f = abrir();
    selecionarEMarcar(f, {1, 2});
    f->bbFaturarClick();
    EXPECT_EQ(log(f), (QStringList{"Operação 501 sem sequência de notas fiscais na empresa 1 (pedido 1).",
                                   "Carregamento: " + valor("select carcod from car") + " gerado com sucesso.",
                                   "Nota Fiscal: 1001 - Pedido 2 faturado - Nota Fiscal 1001/1"}));
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    EXPECT_EQ(linhas("select nfpvcod, nfnum, nftccod from nf"), QStringLiteral("2,1001,1"));
    EXPECT_EQ(linhas("select carnum, carsta, caracao, carobs from car"),
              QStringLiteral("1,FT, INSERT - FATURAMENTO DE PEDIDO., ATACADO GOIANO LTDA - CARREGAMENTO VIA "
                             "FATURAMENTO DE PEDIDO."));
    EXPECT_EQ(linhas("select pvcod, pvsta, pvcarcod is not null from pv order by 1"),
              QStringLiteral("1,AA,f;2,FT,t"));
    EXPECT_EQ(argumentosEmissor(),
              (QStringList{"db.local", "5433", "prog", "segredo", "tavoren", "1", "2", "tavoren"}));
    delete f;
}

// A company without its digital certificate: the order is invoiced, and the clerk is told that its NF-e was neither
// signed nor sent and where the certificate is given.
TEST_F(FormFatPedTest, WithoutACertificateTheClerkIsToldTheNFeWasNotSent)
{
    sql("update conf set confcarregpvsta = null, conf_cert_num_serie = null where confempparcod = 1");
    pedido(1, 50, {{100, "2", "10"}});
    auto* f = abrir();
    selecionarEMarcar(f, {1});
    respostas.AceitarAvisos();
    f->bbFaturarClick();
    const QString aviso = AvisoNFeSemCertificado();
    ASSERT_TRUE(aviso.startsWith(QStringLiteral("A NF-e não foi assinada nem enviada"))) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("certificado na Configuração da Empresa")));
    EXPECT_EQ(log(f).value(0), QStringLiteral("Nota Fiscal: 1001 - Pedido 1 faturado - Nota Fiscal 1001/1"));
    EXPECT_EQ(log(f).value(1), aviso);
    EXPECT_EQ(respostas.Ultima().mensagem, aviso);
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    EXPECT_EQ(linhas("select nfpvcod, nfnum from nf"), QStringLiteral("1,1001"));
    delete f;
}

// An order taken on a price plan alone (the service desk's: pvppcod, no payment plan) is listed and invoiced as any
// approved order.
TEST_F(FormFatPedTest, AnOrderOnAPricePlanAloneIsListedAndInvoiced)
{
    pedido(1, 50, {{100, "2", "10"}});
    sql("insert into pp (ppcod, ppdes, ppclpcod, ppcom) values (7, 'A VISTA', 1, 'S');"
        "update pv set pvplpgcod = null, pvppcod = 7 where pvcod = 1");
    auto* f = abrir();
    selecionarEMarcar(f, {1});
    EXPECT_EQ(f->QuantidadeMarcada(), 1);
    respostas.AceitarAvisos();
    f->bbFaturarClick();
    EXPECT_TRUE(log(f).contains(QStringLiteral("Nota Fiscal: 1001 - Pedido 1 faturado - Nota Fiscal 1001/1")))
        << log(f).join(u'|').toStdString();
    EXPECT_EQ(linhas("select nfpvcod, nfppcod, nfplpgcod is null, nfvc from nf"), QStringLiteral("1,7,t,20.0000"));
    delete f;
}

// The second order of a run fails in the invoicing: nothing of the first stays (its number comes back), the log
// shows the first invoice's line and the error, and the issuer is still started.
TEST_F(FormFatPedTest, ASecondOrderFailingLeavesNothing)
{
    sql("update conf set confcarregpvsta = null where confempparcod = 1"); // orders invoiced without loads
    pedido(1, 50, {{100, "2", "10"}});
    pedido(2, 51, {{101, "1", "7.5"}});
    sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnfsta, opnfesp) values"
        " (502, 'CUPOM', 'S', 'A', 'GC', 'CF');"
        "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 502, 1);"
        "update pv set pvopnfcod = 502 where pvcod = 2");
    auto* f = abrir();
    selecionarEMarcar(f, {1, 2});
    respostas.AceitarAvisos();
    f->bbFaturarClick();
    const QString erro = QStringLiteral("Erro no Faturamento do Pedido: 2 - Pedido 2: É necessário configurar um grupo "
                                        "de tributação ECF para o produto: 101");
    EXPECT_EQ(log(f), (QStringList{"Nota Fiscal: 1001 - Pedido 1 faturado - Nota Fiscal 1001/1", erro}));
    EXPECT_EQ(respostas.Ultima().mensagem, erro);
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    EXPECT_EQ(valor("select count(*) from nf"), QStringLiteral("0"));
    EXPECT_EQ(linhas("select pvsta from pv order by pvcod"), QStringLiteral("AA;AA"));
    EXPECT_EQ(valor("select elnfnum from el where ellaycod = 1"), QStringLiteral("1000"));
    EXPECT_EQ(argumentosEmissor().value(4), QStringLiteral("tavoren"));
    delete f;
}

// The checks before any transaction: a bank slip without a bank needs the run's bank-slip type; the dates; the
// overdue titles' question, whose No ends the run with nothing invoiced.
TEST_F(FormFatPedTest, TheChecksBeforeTheTransaction)
{
    const QDate hoje = QDate::currentDate();
    const struct {
        int emissao, saida; // days from today
        const char* mensagem;
    } datas[] = {
        {-1, 0, ""},
        {0, 5, ""},
        {-2, 0, "A data de emissão não pode ser anterior à data de ontem."},
        {0, -1, "A data de saída não pode ser anterior à data atual."},
        {1, 0, "A data de Saída não pode ser anterior à data de Emissão."},
        {0, 6, "A data de Saída não pode ser cinco dias a mais do que data de Emissão."},
    };
    for (const auto& d : datas) {
        QString recusa;
        try {
            ValidarDatasFaturamento(hoje.addDays(d.emissao), hoje.addDays(d.saida), hoje);
        } catch (const std::exception& e) {
            recusa = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(recusa, QString::fromUtf8(d.mensagem)) << d.emissao << " " << d.saida;
    }

    pedido(1, 50, {{100, "2", "10"}}, 1, 2);
    pedido(2, 51, {{101, "1", "7.5"}});
    sql("insert into doc (docempparcod, doccod, docdevparcod, docsta, docv, docdvenc) values"
        " (1, 1, 51, 'LA', 10, now() - interval '3 days')");
    auto* f = abrir();
    selecionarEMarcar(f, {1, 2});
    respostas.AceitarAvisos();
    f->bbFaturarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, 
              QStringLiteral("Selecione em \"Boleto\" uma cobrança boleto vinculada a um banco para os possíveis "
                             "boletos genéricos (as cobranças e o seu banco ficam em Financeiro > Tipos de Cobrança, "
                             "atalho 260)."));
    EXPECT_EQ(f->PageControl1->currentIndex(), 0);

    Digitar(f->EditBol, QStringLiteral("3"));
    f->DEmi->setDate(hoje.addDays(-2));
    f->bbFaturarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("A data de emissão não pode ser anterior à data de ontem."));

    f->DEmi->setDate(hoje);
    // An NF-e's layout and a company left as shipped: refused before anything is written, no load made.
    const QString endereco = linhas("select parcnpjcpf || '|' || parierg from par where parcod = 1");
    sql("update lay set laymodelo = '55' where laycod = 1; update par set parcnpjcpf = '*' where parcod = 1");
    f->bbFaturarClick();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(u"A empresa 1 - EMPRESA PADRÃO não pode emitir NF-e que a SEFAZ "
                                                       u"autorize: falta"))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(log(f), QStringList{respostas.Ultima().mensagem}) << "no load said made";
    EXPECT_EQ(valor("select count(*) from car"), QStringLiteral("0"));
    sql(QStringLiteral("update lay set laymodelo = null where laycod = 1; update par set parcnpjcpf = '%1' where "
                       "parcod = 1")
            .arg(endereco.section(u'|', 0, 0))
            .toUtf8()
            .constData());
    respostas.Responder(mrNo);
    f->bbFaturarClick();
    EXPECT_EQ(respostas.TextosMensagens().value(respostas.TextosMensagens().size() - 2),
              QStringLiteral("O cliente: ATACADO GOIANO LTDA cliente possui títulos em atraso, deseja continuar?"));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Operation aborted"));
    EXPECT_EQ(valor("select count(*) from nf"), QStringLiteral("0"));
    EXPECT_TRUE(argumentosEmissor(300).isEmpty()) << "nothing was invoiced";

    // Yes goes on: the bank slip without a bank takes the run's bank-slip type on its installments
    respostas.Responder(mrYes);
    f->bbFaturarClick();
    EXPECT_EQ(linhas("select nfpvcod, nftccod from nf order by 1"), QStringLiteral("1,3;2,1"));
    EXPECT_EQ(linhas("select cprpgtccod from cprpg join cpr on cprcod = cprpgcprcod order by cprdocnum"),
              QStringLiteral("3;1"));
    delete f;
}

// A vehicle taken writes its driver over the one typed; the carrier, vehicle and driver reach the invoice.
TEST_F(FormFatPedTest, TheVehiclesDriverAndTheInvoicingData)
{
    sql("insert into par (parcod, pardes, parfan, parsit) values (60, 'JOAO MOTORISTA', 'JOAO', 'A'),"
        " (61, 'PEDRO MOTORISTA', 'PEDRO', 'A'), (70, 'TRANSPORTES RAPIDO LTDA', 'RAPIDO', 'A');"
        "insert into mot (motparcod) values (60), (61);"
        "insert into tforn (tforcod, tfordes) values ('TR', 'TRANSPORTADORA') on conflict do nothing;"
        "insert into forn (forparcod, fortforcod) values (70, 'TR');"
        "insert into vei (veicod, veides, veiplaca, veimotcod) values (8, 'CAMINHAO BAU', 'ABC1D23', 60)");
    pedido(1, 50, {{100, "2", "10"}, {101, "3", "7.5"}});
    auto* f = abrir();
    FocarEDigitar(f->EditM, QStringLiteral("61"));
    FocarEDigitar(f->EditV, QStringLiteral("8"));
    f->EditT->setFocus();
    EXPECT_EQ(Achar(f, "EditVDes")->text(), QStringLiteral("CAMINHAO BAU"));
    EXPECT_EQ(f->EditM->text(), QStringLiteral("60"));
    EXPECT_EQ(Achar(f, "EditMDes")->text(), QStringLiteral("JOAO MOTORISTA"));
    Digitar(f->EditT, QStringLiteral("70"));
    f->EditBol->setFocus();
    EXPECT_EQ(Achar(f, "EditTDes")->text(), QStringLiteral("TRANSPORTES RAPIDO LTDA"));

    selecionarEMarcar(f, {1});
    f->bbFaturarClick();
    EXPECT_EQ(linhas("select nftranspcod, nfveicod, nfmotcod from nf"), QStringLiteral("70,8,60"));
    f->PageControl1->setCurrentIndex(0);
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBGrid1[0,0]", "X"}, {"EditM", "60"}, {"EditMDes", "JOAO MOTORISTA"}, {"LabelDEmi", "Data de Emissão"}, {"ComboPVData", "Lançamento"}}});
    delete f;
}

// An order with a price index: its companion is invoiced after it, on the load made for it; closing with a load of
// the sales module shown and carrier and vehicle typed asks to invoice first, and Cancel keeps the screen.
TEST_F(FormFatPedTest, TheIndexCompanionSharesTheLoadAndClosingAsksFirst)
{
    sql("update conf set confcarregpvsta = 'M' where confempparcod = 1; select setval('pv_pvcod_seq', 40)");
    pedido(1, 50, {{100, "2", "10"}});
    sql("update pv set pvindice = 0.5 where pvcod = 1");
    TDMVen modulo;
    auto* f = abrir();
    selecionarEMarcar(f, {1});
    f->bbFaturarClick();
    const QString carga = valor("select carcod from car");
    EXPECT_EQ(log(f), (QStringList{"Carregamento: " + carga + " gerado com sucesso.",
                                   "Nota Fiscal: 1001 - Pedido 1 faturado - Nota Fiscal 1001/1",
                                   "Nota Fiscal: 1002 - Pedido 41 faturado - Nota Fiscal 1002/1"}));
    EXPECT_EQ(linhas("select nfpvcod, nfpvcarcod, nfvl from nf order by nfnum"),
              QStringLiteral("1,") + carga + QStringLiteral(",20.0000;41,") + carga + QStringLiteral(",10.0000"));

    modulo.QueryCar.Close();
    modulo.QueryCar.Open(QVariantList{carga.toInt(), 1});
    Digitar(f->EditT, QStringLiteral("70"));
    Digitar(f->EditV, QStringLiteral("8"));
    respostas.Responder(mrCancel);
    f->close();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Deseja faturar antes de sair?"));
    EXPECT_TRUE(f->isVisible());
    respostas.Responder(mrNo);
    f->close();
    EXPECT_FALSE(modulo.QueryCar.Active());
}

} // namespace
