// The load invoicing screen driven by its components: the load chosen through "&Novo" (a blind-checked load only once
// released), the vehicle bringing its driver, the checks that stop a run before anything is written, a load with a
// refused order (nothing invoiced, the issuer not started), a load whose last order fails (every invoice of the run
// rolled back) and a load invoiced whole with the NF-e issuer started with the suite's command line.
#include "CargaTeste.h"
#include "invoicing/billing/UnFormFat.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <csignal>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormFatTest : public CargaTeste {
protected:
    void SetUp() override
    {
        CargaTeste::SetUp();
        sql("update conf set conf_cert_num_serie = '4A1B2C' where confempparcod = 1"); // the company signs its NF-e
        m_home = qgetenv("TAVOREN_HOME");
        m_odbc = qgetenv("ODBCINI");
        qputenv("TAVOREN_HOME", QFile::encodeName(m_pasta.path()));
        QFile ini(m_pasta.filePath(QStringLiteral("odbc.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Tavoren]\nServername=db.local\nPort=5433\nDatabase=tavoren\nUsername=prog\nPassword=s e\n");
        ini.close();
        qputenv("ODBCINI", QFile::encodeName(ini.fileName()));
        dbkuo().AliasName = QStringLiteral("Tavoren");
        // The NF-e issuer stood in for by a program that records its arguments and ends. It must not stay running
        // under the name "NFe.exe": the invoicing screens start the issuer only when no process of that name runs on
        // the machine, so a waiting stand-in kept every other test run's issuer from starting.
        QFile nfe(m_pasta.filePath(QStringLiteral("NFe.exe")));
        ASSERT_TRUE(nfe.open(QIODevice::WriteOnly));
        nfe.write("#!/bin/bash\nprintf '[%s]\\n' \"$@\" > \"$0.$$.tmp\"\nmv \"$0.$$.tmp\" \"$0.$$.args\"\n");
        nfe.close();
        nfe.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void TearDown() override
    {
        delete f.data();
        qputenv("TAVOREN_HOME", m_home);
        qputenv("ODBCINI", m_odbc);
        CargaTeste::TearDown();
    }
    // The starts of the issuer stand-in (waits a little for a start to write its arguments).
    QStringList inicios(int esperados)
    {
        QDir dir(m_pasta.path());
        const QStringList filtro{QStringLiteral("NFe.exe.*.args")};
        for (int i = 0; i < 250 && dir.entryList(filtro, QDir::Files).size() < esperados; ++i)
            QThread::msleep(20);
        QStringList linhas;
        for (const QString& a : dir.entryList(filtro, QDir::Files)) {
            QFile arq(dir.filePath(a));
            arq.open(QIODevice::ReadOnly);
            linhas << QString::fromUtf8(arq.readAll()).split(u'\n', Qt::SkipEmptyParts).join(u' ');
        }
        return linhas;
    }
    // The screen with load 10 taken through "&Novo".
    void abrir(int carga = 10)
    {
        f = new TFormFat;
        MostrarAtiva(f);
        respostas.ResponderDialogo(escolherNaLista("carcod", carga));
        clicar("tbNovo");
    }
    void clicar(const char* botao) { Achar<QToolButton>(f, botao)->click(); }
    QString log() const { return f->MemoMensagem->toPlainText(); }

    QTemporaryDir m_pasta;
    QByteArray m_home, m_odbc;
    QPointer<TFormFat> f;
};

TEST_F(FormFatTest, LoadIsChosenWithItsSummaryAndTheVehicleBringsItsDriver)
{
    sql("update conf set conf_usa_conf_cega = 'S'; update car set car_conf_cega_liberado = 'S' where carcod = 10;"
        "insert into car (carcod, carempparcod, carnum, carsta, car_conf_cega_liberado) values (11, 1, 2, 'MT', 'N')");
    f = new TFormFat;
    MostrarAtiva(f);
    EXPECT_FALSE(Achar<QToolButton>(f, "tbFaturar")->isEnabled());
    EXPECT_TRUE(Achar(f, "EditV")->isReadOnly());
    respostas.ResponderDialogo([](QWidget& w) {
        auto& l = static_cast<TFormL2&>(w);
        l.show();
        EXPECT_FALSE(l.QueryLoc.Locate(QStringLiteral("carcod"), 11)) << "a blind-checked load not yet released";
        EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("carcod"), 10));
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    clicar("tbNovo");
    EXPECT_TRUE(Achar<QToolButton>(f, "tbFaturar")->isEnabled());
    EXPECT_FALSE(Achar<QToolButton>(f, "tbNovo")->isEnabled());
    EXPECT_EQ(Achar<QLabel>(f, "PanelCodigo")->text(), QStringLiteral(" Código => 0000000010"));
    EXPECT_EQ(Achar(f, "DBEditQtde")->text(), QStringLiteral("00002"));
    EXPECT_EQ(Achar(f, "DBEditValor")->text(), QStringLiteral("101,90"));
    EXPECT_EQ(Achar(f, "DBEditPeso")->text(), QStringLiteral("36,00"));
    EXPECT_EQ(Achar(f, "EditV")->text() + Achar(f, "EditVDes")->text(), QStringLiteral("1CAMINHAO"));
    EXPECT_EQ(Achar(f, "EditM")->text() + Achar(f, "EditMDes")->text(), QStringLiteral("60JOSE MOTORISTA"));

    // A vehicle chosen while a driver is given keeps the driver; with none, the vehicle's own comes.
    sql("insert into vei (veicod, veides, veimotcod) values (2, 'FURGAO', 60)");
    Redigitar(Achar(f, "EditV"), QStringLiteral("2"));
    f->EditVExit();
    EXPECT_EQ(Achar(f, "EditVDes")->text(), QStringLiteral("FURGAO"));
    EXPECT_EQ(Achar(f, "EditM")->text(), QStringLiteral("60"));
    Achar(f, "EditM")->clear();
    Redigitar(Achar(f, "EditV"), QStringLiteral("1"));
    f->EditVExit();
    EXPECT_EQ(Achar(f, "EditM")->text() + Achar(f, "EditMDes")->text(), QStringLiteral("61PEDRO MOTORISTA"));
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBEditEntregas", "00002"}, {"DBEditPeso", "36,00"}, {"LabelDEmi", "Data de Emissão"}}});

    // Esc asks before leaving the invoicing; idle again, the manifest needs a load.
    respostas.Responder(mrYes);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_TRUE(Achar<QToolButton>(f, "tbNovo")->isEnabled());
    delete f.data();
    f = new TFormFat;
    MostrarAtiva(f);
    respostas.AceitarAvisos();
    clicar("tbImprRomaneio");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Fature o carregamento."));
}

// Each check stops the run before the transaction; nothing is written.
TEST_F(FormFatTest, ChecksStopTheRunBeforeAnythingIsWritten)
{
    abrir();
    const QDate hoje = QDate::fromString(valor("select current_date"), Qt::ISODate);
    struct Caso {
        int emissao, saida;
        const char* mensagem;
    };
    for (const Caso& c : {Caso{0, -1, "A data de saída não pode ser anterior à data atual."},
                          Caso{-2, 0, "A data de emissão não pode ser anterior à data de ontem."},
                          Caso{1, 0, "A data de Saída não pode ser anterior à data de Emissão."},
                          Caso{-1, 5, "A data de Saída não pode ser cinco dias a mais do que data de Emissão."}}) {
        f->DEmi->setDate(hoje.addDays(c.emissao));
        f->DSaida->setDate(hoje.addDays(c.saida));
        respostas.AceitarAvisos();
        clicar("tbFaturar");
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
    }
    f->DEmi->setDate(hoje);
    f->DSaida->setDate(hoje);
    // An order charged by a bank slip of no bank needs a bank-slip type.
    sql("insert into tc (tccod, tcdes, tctdoc, tccom) values (2, 'BOLETO GENERICO', 'BO', 'S');"
        "update pv set pvtccod = 2 where pvcod = 21");
    clicar("tbFaturar");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Selecione em \"Boleto\" uma cobrança boleto vinculada a um banco para os possíveis "
                             "boletos genéricos (as cobranças e o seu banco ficam em Financeiro > Tipos de Cobrança, "
                             "atalho 260)."));
    sql("update pv set pvtccod = 1");
    // No carrier: the user is asked; No stops.
    respostas.Responder(mrNo);
    clicar("tbFaturar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe a transportadora para continuar."));
    // Overdue titles of the load's clients: No abandons.
    sql("insert into doc (docempparcod, doccod, docdevparcod, docsta, docdvenc, docv) values (1, 1, 50, 'LA', "
        "current_date - 3, 10)");
    Digitar(Achar(f, "EditT"), QStringLiteral("70"));
    respostas.Responder(mrNo);
    clicar("tbFaturar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Operation aborted"));
    EXPECT_EQ(valor("select count(*) from nf"), QStringLiteral("0"));
    EXPECT_TRUE(inicios(0).isEmpty());
}

// A refused order: its refusal logged, no order of the load invoiced, the issuer not started. Once nothing is refused
// the whole load is invoiced in one press, carrier 0 when none was given, and the issuer started; an order as the
// load by order screen leaves it ("MT") among them.
TEST_F(FormFatTest, LoadIsInvoicedWholeOnlyWhenNoOrderIsRefused)
{
    sql("update pv set pvbloq = 'S' where pvcod = 21; update pv set pvsta = 'MT' where pvcod = 20");
    abrir();
    respostas.Responder(mrYes); // no carrier: continue
    clicar("tbFaturar");
    EXPECT_TRUE(log().contains(QStringLiteral("21"))) << log().toStdString();
    EXPECT_EQ(valor("select count(*) from nf"), QStringLiteral("0"));
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    EXPECT_TRUE(inicios(0).isEmpty());

    sql("update pv set pvbloq = 'N'");
    delete f.data();
    abrir();
    respostas.Responder(mrYes);
    clicar("tbFaturar");
    EXPECT_EQ(linhas("select nfpvcod, nfnum, nfserie, coalesce(nftranspcod, 0), nfveicod, nfmotparcod, nfcarcod from nf "
                     "order by nfnum"),
              QStringLiteral("20,100,1,0,1,60,10;21,101,1,0,1,60,10"));
    const QStringList l = log().split(u'\n');
    ASSERT_EQ(l.size(), 2) << log().toStdString();
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("Nota Fiscal: 100 - "))) << l[0].toStdString();
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("Nota Fiscal: 101 - ")));
    EXPECT_EQ(linhas("select pvsta from pv order by pvcod"), QStringLiteral("FT;FT"));
    EXPECT_FALSE(Achar<QToolButton>(f, "tbFaturar")->isEnabled()) << "idle again";
    EXPECT_EQ(inicios(1), QStringList{QStringLiteral("[db.local] [5433] [prog] [s e] [tavoren] [1] [2] [tavoren]")});
}

// The third order fails in the database's invoicing: the first two invoices go with it, their log lines stay and the
// error follows them; the issuer is not started.
TEST_F(FormFatTest, AFailingOrderRollsBackTheWholeLoad)
{
    pedido(22, 10, {{100, 1, 2, 3.00}});
    // An order of a coupon operation for a product without a coupon tax group fails when its items are taxed.
    sql("insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfesp, opnfnat, opnfsit) values"
        "  (2, 'CUPOM', 'GC', 'VE', 'CF', 'S', 'A');"
        "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 2, 1);"
        "update pv set pvopnfcod = 2 where pvcod = 22");
    abrir();
    Digitar(Achar(f, "EditT"), QStringLiteral("70"));
    respostas.AceitarAvisos();
    clicar("tbFaturar");
    const QStringList l = log().split(u'\n');
    ASSERT_EQ(l.size(), 3) << log().toStdString();
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("Nota Fiscal: 100")));
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("Nota Fiscal: 101")));
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("Erro no Faturamento do Pedido: 22 - "))) << l[2].toStdString();
    EXPECT_EQ(respostas.Ultima().mensagem, l[2]);
    EXPECT_EQ(valor("select count(*) from nf") + valor("select elnfnum from el where ellaycod = 1") + valor("select string_agg(pvsta, ',') "
                                                                                        "from pv"),
              QStringLiteral("099AA,AA,AA"));
    EXPECT_TRUE(Achar<QToolButton>(f, "tbFaturar")->isEnabled()) << "still invoicing";
    EXPECT_TRUE(inicios(0).isEmpty());
}

} // namespace
