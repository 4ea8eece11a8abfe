// Receivable accounts: the split into installments, cancelling an account, the receivables screen with its search
// and print, the split dialog and the title history, driven as the clerk does on the test's database.
#include "DadosReceber.h"
#include "finance/receivables/UnCPRRec.h"
#include "finance/receivables/UnCRecebBusca.h"
#include "finance/services/UnContaParcelas.h"
#include "finance/services/UnRenegociacaoTitulos.h"
#include "finance/settlement/UnDivParc.h"
#include "finance/settlement/UnFormHistDoc.h"
#include "framework/data/Database.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "reports/UnDMImpressao.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QPointer>
#include <QTest>

using namespace tavoren;
using namespace tavoren::test;

namespace {

QString Parcelas(const QList<TParcelaGerada>& lista)
{
    QStringList l;
    for (const TParcelaGerada& p : lista)
        l << QStringLiteral("%1:%2@%3").arg(p.Numero).arg(p.Valor.Texto(), p.Vencimento.toString(Qt::ISODate));
    return l.join(u' ');
}

// Cut to cents with the remainder on the first; a day the month lacks falls on the month's last day.
TEST(GerarParcelasTest, ValuesAndDueDates)
{
    const auto d = [](const char* t) { return *TDecimal::DeTexto(QString::fromLatin1(t)); };
    struct Caso {
        int n;
        const char* total;
        QDate primeiro;
        int intervalo;
        bool mesmoDia;
        const char* esperado;
    } casos[] = {
        {3, "100", QDate(2030, 1, 1), 30, false,
         "1:33.3400@2030-01-01 2:33.3300@2030-01-31 3:33.3300@2030-03-02"},
        {3, "0.10", QDate(2032, 1, 1), 30, false,
         "1:0.0400@2032-01-01 2:0.0300@2032-01-31 3:0.0300@2032-03-01"},
        {3, "90", QDate(2030, 11, 15), 30, true, "1:30.0000@2030-11-15 2:30.0000@2030-12-15 3:30.0000@2031-01-15"},
        {3, "90", QDate(2031, 1, 31), 30, true, "1:30.0000@2031-01-31 2:30.0000@2031-02-28 3:30.0000@2031-03-31"},
        {0, "90", QDate(2031, 1, 31), 30, false, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Parcelas(GerarParcelas(c.n, d(c.total), c.primeiro, c.intervalo, c.mesmoDia)),
                  QString::fromLatin1(c.esperado));
}

// The display texts of one field over the dataset's rows.
QString linhasDe(TDataSet& d, const char* campo)
{
    QStringList l;
    d.VisitarRegistros([&](bool) { l << d[QString::fromLatin1(campo)].DisplayText(); });
    return l.join(u' ');
}

class ContaReceberTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql(kDadosReceber);
    }
    // The status of every title, the history rows and the live installments.
    QString situacao()
    {
        return linhas("select string_agg(doccod || docsta, ' ' order by doccod) from doc") + QLatin1Char('|') +
               linhas("select count(*) from docs") + QLatin1Char('|') +
               linhas("select count(*) from cprpg where cprpgsta = 'X'");
    }
    ScriptedAnswers respostas;
};

// Cancelling an account: refused while a title moved money ('BA', 'AN', 'CS'); a failure in its last statement
// leaves everything as it was; otherwise every title 'EX' with its note and history row, the installments 'X'.
TEST_F(ContaReceberTest, CancellingAnAccountIsWholeOrNothing)
{
    const QString antes = situacao();
    for (const char* status : {"BA", "AN", "CS"}) {
        sql(QStringLiteral("update doc set docsta = '%1' where doccod = 12").arg(QLatin1String(status)).toUtf8().constData());
        EXPECT_THROW(CancelarConta(dbkuo(), 1, 1, 2), std::runtime_error) << status;
    }
    sql("update doc set docsta = 'LA' where doccod = 12;"
        "create function falhar() returns trigger language plpgsql as $$ begin raise exception 'falhou'; end $$;"
        "create trigger falhar before update on cprpg for each row execute function falhar()");
    EXPECT_THROW(CancelarConta(dbkuo(), 1, 1, 2), std::exception);
    EXPECT_EQ(situacao(), antes);
    EXPECT_FALSE(dbkuo().InTransaction());

    sql("drop trigger falhar on cprpg");
    CancelarConta(dbkuo(), 1, 1, 2);
    EXPECT_EQ(situacao(), QStringLiteral("11EX 12EX|2|2"));
    EXPECT_EQ(linhas("select docobs from doc where doccod = 11"),
              QStringLiteral("VENDA * Documento excluído pela tela Manutenção de contas"));
}

// A new account of 100,00 split in 3 on the same day of each month from a 31st: 1 cpr, 3 cprpg, 3 titles 'LA' with
// their history rows and links, in one save; then printed through the project runner on the account's own page.
TEST_F(ContaReceberTest, ANewAccountOfThreeInstallmentsWritesItsTitles)
{
    sql("delete from cde; delete from doc; delete from cprpg; delete from cpr");
    QPointer<TFormCPRRec> f = new TFormCPRRec;
    MostrarAtiva(f);
    f->tbNovoClick();
    EXPECT_EQ(f->QueryCPR[u"cprtipo"].AsString(), QStringLiteral("CRO"));
    for (const auto& [campo, valor] : {std::pair{"cprparcod", "50"}, {"cpr_conta_id", "900"}, {"cpr_cc_id", "7"},
                                       {"cprdocnum", "123"}, {"cprdocserie", "1"}, {"cprvt", "100"}})
        f->QueryCPR[QString::fromLatin1(campo)].SetAsString(QString::fromLatin1(valor));
    f->EditQtdePar->setText(QStringLiteral("3"));
    respostas.ResponderDialogo([](QWidget& w) {
        auto& d = static_cast<TFormDivParc&>(w);
        d.EditTCCod->setText(QStringLiteral("1"));
        d.DtVenc->setDate(QDate(2031, 1, 31));
        d.CheckMesmodia->setChecked(true);
        return int(mrOk);
    });
    respostas.Responder(mrYes); // 3 x 30 days exceed the client's 60
    f->DividirTotal();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("O prazo dado excede o prazo máximo do cliente.")));
    ASSERT_EQ(f->QueryCPRPg.RecordCount(), 3);
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBGridCP[0,0]", "E"}, {"DBEdit10", "CRO"}, {"DBEdit4", "123"}, {"Label_DBEdit10", "Tipo"}}});

    respostas.Responder(mrYes); // "Tem certeza que deseja continuar?"
    f->tbGravarClick();
    EXPECT_EQ(linhas("select cprempparcod, cprtipo, cprparcod, cprdevparcod, cprvt, cpr_notafiscal from cpr"),
              QStringLiteral("1,CRO,50,50,100.0000,123"));
    EXPECT_EQ(linhas("select cprpgcod, cprpgv, cprpgdvenc, cprpgparc, cprpgsta from cprpg order by cprpgcod"),
              QStringLiteral("1,33.3400,2031-01-31,1,E;2,33.3300,2031-02-28,2,E;3,33.3300,2031-03-31,3,E"));
    EXPECT_EQ(linhas("select docsta, doctipo, docv, docnum, doc_notafiscal, docparc, doc_conta_id, doc_cc_id "
                     "from doc order by docparc"),
              QStringLiteral("LA,CRO,33.3400,123,123,1,900,7;LA,CRO,33.3300,123,123,2,900,7;"
                             "LA,CRO,33.3300,123,123,3,900,7"));
    EXPECT_EQ(linhas("select count(*) from docs where docsdocsta = 'LA'") +
                  linhas("select count(*) from cde join cprpg on cprpgcprcod = cdecprpgcprcod and "
                         "cprpgcod = cdecprpgcod join doc on doccod = cdedoccod and docparc = cprpgparc"),
              QStringLiteral("33"));
    EXPECT_FALSE(f->QueryCPR.UpdatesPending());

    QString pdf;
    DMImpressao().Visualizador = [&pdf](const QString& arquivo) { pdf = arquivo; };
    f->tbImprimirClick();
    DMImpressao().Visualizador = nullptr;
    const TDMImpressao::TExecucao& e = DMImpressao().UltimaExecucao();
    EXPECT_EQ(e.Projeto, QStringLiteral("ContaReceber.RAV"));
    EXPECT_EQ(e.Linhas, 3);
    EXPECT_TRUE(e.Parametro(QStringLiteral("Data")).endsWith(QStringLiteral(" de 2026")) ||
                e.Parametro(QStringLiteral("Data")).contains(QStringLiteral(" de ")));
    EXPECT_EQ(pdf, e.Pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    delete f;
}

// "Excluir" of an account with an advanced title is refused and changes nothing.
TEST_F(ContaReceberTest, DeletingAnAccountWithAnAdvancedTitleIsRefused)
{
    sql("update doc set docsta = 'AN' where doccod = 12");
    const QString antes = situacao();
    QPointer<TFormCPRRec> f = new TFormCPRRec;
    MostrarAtiva(f);
    f->AbrirConta(1, 1);
    ASSERT_EQ(f->QueryCPRPg.RecordCount(), 2);
    respostas.Responder(mrYes).AceitarAvisos(); // "Deseja realmente excluir esta conta?"
    f->tbExcluirClick();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Exclusão cancelada!")));
    EXPECT_EQ(situacao(), antes);
    delete f;
}

// The search: every value bound (a quote is literal text), the logged-in company's entries unless another is typed,
// and a name typed into the "Razão" column found anywhere in it; the choice shows the entry.
TEST_F(ContaReceberTest, TheSearchBindsItsValuesAndKeepsToTheCompany)
{
    sql("insert into par (parcod, pardes) values (3, 'FILIAL'); insert into emp (empparcod) values (3);"
        "insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprvt, cprdocnum, cpr_notafiscal, cprdlan) values "
        "  (3, 1, 'CRO', 50, 10, 9, '9', now());"
        "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgtccod, cprpgsta) values "
        "  (3, 1, 1, 10, 1, 'E');"
        "update cpr set cprdocnum = 77, cpr_notafiscal = '77', cprdlan = now() where cprcod = 1;"
        "update cprpg set cprpgtccod = 1, cprpgsta = 'E', cprpgparc = cast(cprpgcod as text)");
    QList<std::pair<int, int>> escolhidas;
    TFormCRecebBusca b([&](int codigo, int empresa) { escolhidas.append({codigo, empresa}); });
    MostrarAtiva(&b);
    b.CheckQData->setChecked(true);
    b.Selecionar();
    EXPECT_EQ(b.QueryLoc.RecordCount(), 2) << "company 1's two installments only";
    EXPECT_EQ(b.QueryLoc[u"cprdocnum"].AsString().left(3), QStringLiteral("77-"));

    b.EditNota->setText(QStringLiteral("77' or '1'='1"));
    b.Selecionar();
    EXPECT_EQ(b.QueryLoc.RecordCount(), 0);
    b.EditNota->setText(QStringLiteral("77"));
    b.Selecionar();
    EXPECT_EQ(b.QueryLoc.RecordCount(), 2);
    b.EditNota->clear();
    b.EditEmp->setText(QStringLiteral("3"));
    b.Selecionar();
    EXPECT_EQ(b.QueryLoc.RecordCount(), 1);
    b.EditEmp->clear();

    b.DBGridB->SetSelectedIndex(b.DBGridB->ColumnByFieldName(QStringLiteral("razao"))->Index());
    for (QChar c : QStringLiteral("BOM")) {
        QChar k = c;
        b.TeclarGrade(k);
    }
    EXPECT_EQ(b.TextoBusca(), QStringLiteral("BOM"));
    EXPECT_EQ(b.QueryLoc.RecordCount(), 2);
    QChar enter(13);
    b.TeclarGrade(enter);
    ASSERT_EQ(escolhidas.size(), 1);
    EXPECT_EQ(escolhidas.first(), std::make_pair(1, 1));
}

// Several collection types picked in the list at once: "VÁRIOS" with their codes, and the search keeps to them.
TEST_F(ContaReceberTest, TheSearchTakesSeveralCollectionTypes)
{
    sql("insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx) values (3, 'BOLETO', 'DH', 'N', 'N');"
        "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgtccod, cprpgsta) values "
        "  (1, 1, 3, 10, 3, 'E');"
        "update cprpg set cprpgtccod = cprpgcod, cprpgsta = 'E' where cprpgcod < 3");
    TFormCRecebBusca b([](int, int) {});
    MostrarAtiva(&b);
    b.CheckQData->setChecked(true);
    // The list runs by code; the first and the third type are marked.
    respostas.ResponderDialogo([](QWidget& w) {
        auto& f = static_cast<TFormLAvanc&>(w);
        f.show();
        for (int linha : {1, 3}) {
            f.Consulta().SetRecNo(linha);
            f.DBGridB->OnDblClick(*f.DBGridB);
        }
        QTest::keyClick(f.DBGridB, Qt::Key_Return);
        return f.ModalResult();
    });
    b.findChild<QAbstractButton*>(QStringLiteral("bbCob"))->click();
    EXPECT_EQ(b.EditCob->text(), QStringLiteral("VÁRIOS"));
    EXPECT_EQ(b.EditCobDes->text(), QStringLiteral("1,3"));
    b.Selecionar();
    QStringList tipos = linhasDe(b.QueryLoc, "cprpgtccod").split(u' ');
    tipos.sort();
    EXPECT_EQ(tipos, QStringList({QStringLiteral("1"), QStringLiteral("3")})) << "type 2 left out";
}

// The split dialog closes only with a collection type and an interval of 1 to 31.
TEST_F(ContaReceberTest, TheSplitDialogNeedsATypeAndAnInterval)
{
    struct Caso {
        const char* tipo;
        const char* dias;
        const char* aviso; // nullptr: closes
    } casos[] = {{"", "30", "Informe o Tipo de Cobrança."},
                 {"1", "32", "O intervalo deve estar entre 01 a 31. Proceda a correção."},
                 {"1", "0", "O intervalo deve estar entre 01 a 31. Proceda a correção."},
                 {"1", "x", "O intervalo deve estar entre 01 a 31. Proceda a correção."},
                 {"1", "31", nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dias);
        QPointer<TFormDivParc> d = new TFormDivParc;
        MostrarAtiva(d);
        EXPECT_EQ(d->EditDias->text(), QStringLiteral("30"));
        d->EditTCCod->setText(QString::fromLatin1(c.tipo));
        d->EditDias->setText(QString::fromLatin1(c.dias));
        if (c.aviso)
            respostas.Responder(mrOk);
        d->close();
        if (c.aviso) {
            EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.aviso));
            EXPECT_TRUE(d && d->isVisible());
        } else
            EXPECT_TRUE(!d || !d->isVisible());
        delete d;
    }
}

// The history of a title renegotiated into three: at the renegotiation's moment the two old titles before, the three
// new ones after.
TEST_F(ContaReceberTest, TheHistoryShowsARenegotiationAsOneMoment)
{
    sql("insert into docs values (1, 11, 'LA', now() - interval '1 day', 2), (1, 12, 'LA', now() - interval '1 day', 2)");
    TRenegociacao r;
    r.Empresa = 1;
    r.Usuario = 2;
    r.Caixa = 1;
    r.Antigos = {11, 12};
    for (const char* valor : {"50", "50", "55"})
        r.Novos << QVariantHash{{QStringLiteral("doctipo"), QStringLiteral("CRC")},
                                {QStringLiteral("docdevparcod"), 50},
                                {QStringLiteral("doctccod"), 1},
                                {QStringLiteral("doc_conta_id"), 900},
                                {QStringLiteral("docv"), QString::fromLatin1(valor)}};
    const QList<int> novos = RenegociarTitulos(dbkuo(), TPoliticaRenegociacao::Receber(), r);
    QPointer<TFormHistDoc> h = new TFormHistDoc(11);
    MostrarAtiva(h);
    ASSERT_EQ(h->QueryNotas.RecordCount(), 1);
    ASSERT_EQ(h->QueryEtapas.RecordCount(), 2);
    h->QueryEtapas.Last();
    const auto codigos = [](TQuery& q) {
        QStringList l;
        for (q.First(); !q.Eof(); q.Next())
            l << q[u"doccod"].AsString() + q[u"status"].AsString();
        return l.join(u' ');
    };
    EXPECT_EQ(codigos(h->QueryAntes), QStringLiteral("11LA 12LA"));
    EXPECT_EQ(codigos(h->QueryDepois), QStringLiteral("%1LA %2LA %3LA").arg(novos[0]).arg(novos[1]).arg(novos[2]));
    h->QueryEtapas.First();
    EXPECT_EQ(codigos(h->QueryDepois), QStringLiteral("11LA 12LA")) << "their launch";
    delete h;
}

// Installments typed by hand are renumbered by due date while the account is new: one typed as 5 into an empty grid
// becomes 1; a second with an earlier due date becomes 1 and the other 2. The apportionment must total 100 % when
// there is one: 50 + 40 is refused, 33,33 + 33,33 + 33,34 saves.
TEST_F(ContaReceberTest, TypedInstallmentsAndTheApportionment)
{
    sql("delete from cde; delete from doc; delete from cprpg; delete from cpr;"
        "update centro_custo set cc_nivel = 0; insert into centro_custo (cc_id, cc_descricao, cc_nivel) values "
        "  (8, 'DEPOSITO', 0), (9, 'ESCRITORIO', 0)");
    QPointer<TFormCPRRec> f = new TFormCPRRec;
    MostrarAtiva(f);
    f->tbNovoClick();
    for (const auto& [campo, valor] : {std::pair{"cprparcod", "1"}, {"cpr_conta_id", "900"}, {"cprdocnum", "5"},
                                       {"cprdocserie", "1"}, {"cprvt", "90"}})
        f->QueryCPR[QString::fromLatin1(campo)].SetAsString(QString::fromLatin1(valor));
    const auto lancar = [&](const char* numero, const char* valor, const QDate& vencimento) {
        f->EditParcela->setText(QString::fromLatin1(numero));
        f->Edit2->setText(QString::fromLatin1(valor));
        f->EditTCCod->setText(QStringLiteral("1"));
        f->MEditVenc->setText(vencimento.toString(QStringLiteral("dd/MM/yyyy")));
        f->MkEditComp->setText(vencimento.toString(QStringLiteral("dd/MM/yyyy")));
        f->LancarParcela();
    };
    const QDate hoje = QDate::currentDate();
    lancar("5", "60,00", hoje.addDays(40));
    EXPECT_EQ(linhasDe(f->QueryCPRPg, "cprpgcod"), QStringLiteral("1"));
    lancar("2", "30,00", hoje.addDays(10));
    EXPECT_EQ(linhasDe(f->QueryCPRPg, "cprpgcod") + QLatin1Char('|') + linhasDe(f->QueryCPRPg, "cprpgv"),
              QStringLiteral("1 2|30,00 60,00"));
    EXPECT_EQ(f->EditQtdePar->text(), QStringLiteral("2"));

    const auto ratear = [&](std::initializer_list<std::pair<int, const char*>> linhas) {
        for (f->QueryRateio.First(); !f->QueryRateio.IsEmpty();)
            f->QueryRateio.Delete();
        for (const auto& [cc, perc] : linhas) {
            f->QueryRateio.Append();
            f->QueryRateio[u"rc_cc_id"].SetAsInteger(cc);
            f->QueryRateio[u"rc_perc"].SetAsString(QString::fromLatin1(perc));
            f->QueryRateio.Post();
        }
    };
    ratear({{7, "50"}, {8, "40"}});
    respostas.Responder(mrYes).Responder(mrOk);
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("O Rateio não está totalizando 100%"));
    EXPECT_EQ(linhas("select count(*) from cpr"), QStringLiteral("0"));

    ratear({{7, "33,33"}, {8, "33,33"}, {9, "33,34"}});
    respostas.Responder(mrYes);
    f->tbGravarClick();
    EXPECT_EQ(linhas("select string_agg(rc_cc_id || ':' || rc_perc, ' ' order by rc_cc_id) from rateio_conta "
                     "where rc_cprcod = (select cprcod from cpr)"),
              QStringLiteral("7:33.3300 8:33.3300 9:33.3400"));
    EXPECT_EQ(linhas("select string_agg(docparc || ':' || docv || ':' || (docdvenco = docdvenc), ' ' order by docparc) "
                     "from doc"),
              QStringLiteral("1:30.0000:true 2:60.0000:true"));
    delete f;
}

// The split dialog cancelled makes no installment; confirmed, each installment keeps its due date as the original
// one, and so does its title.
TEST_F(ContaReceberTest, SplitInstallmentsKeepTheirOriginalDueDate)
{
    sql("delete from cde; delete from doc; delete from cprpg; delete from cpr");
    QPointer<TFormCPRRec> f = new TFormCPRRec;
    MostrarAtiva(f);
    f->tbNovoClick();
    for (const auto& [campo, valor] : {std::pair{"cprparcod", "1"}, {"cpr_conta_id", "900"}, {"cprdocnum", "7"},
                                       {"cprdocserie", "1"}, {"cprvt", "50"}})
        f->QueryCPR[QString::fromLatin1(campo)].SetAsString(QString::fromLatin1(valor));
    f->EditQtdePar->setText(QStringLiteral("2"));
    respostas.ResponderDialogo([](QWidget&) { return int(mrCancel); });
    f->DividirTotal();
    EXPECT_EQ(f->QueryCPRPg.RecordCount(), 0);
    respostas.ResponderDialogo([](QWidget& w) {
        auto& d = static_cast<TFormDivParc&>(w);
        d.EditTCCod->setText(QStringLiteral("1"));
        d.DtVenc->setDate(QDate(2031, 1, 10));
        return int(mrOk);
    });
    f->DividirTotal();
    respostas.Responder(mrYes); // "Tem certeza que deseja continuar?"
    f->tbGravarClick();
    EXPECT_EQ(linhas("select string_agg(cprpgcod || ':' || cprpgdvenco::date, ' ' order by cprpgcod) from cprpg") +
                  QLatin1Char('|') +
                  linhas("select string_agg(docparc || ':' || docdvenco::date, ' ' order by docparc) from doc"),
              QStringLiteral("1:2031-01-10 2:2031-02-09|1:2031-01-10 2:2031-02-09"));
    delete f;
}

// "Baixar" of an account: the settlement screen when a title is open; otherwise why not.
TEST_F(ContaReceberTest, SettlingAnAccountSaysWhyNot)
{
    QPointer<TFormCPRRec> f = new TFormCPRRec;
    MostrarAtiva(f);
    respostas.AceitarAvisos();
    f->tbBaixarClick();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("O documento selecionado não esta efetivado, portanto não pode ser baixado."));
    sql("update doc set docsta = 'BA'");
    f->AbrirConta(1, 1);
    f->tbBaixarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Documento já baixado anteriormente."));
    delete f;
}

} // namespace
