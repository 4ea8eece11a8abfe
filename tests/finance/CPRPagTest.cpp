// The payables screen on the test's database: a pending account waits without titles, authorised it gets one per
// installment; the save's checks; the cancellation over the account's titles; the print.
#include "finance/payables/UnCPRPag.h"
#include "finance/services/UnTitulosContaPagar.h"
#include "finance/settlement/UnDivParc.h"
#include "framework/widgets/DBGrid.h"
#include "reports/UnDMImpressao.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class CPRPagTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        Sessao().Configuracao.NivelMaximoCentroCusto = 1;
        sql("update conf set confusaautorizacaocpag = 'S' where confempparcod = 1;"
            "create sequence if not exists seq_cpr1;"
            "insert into par (parcod, pardes, parfan, parsit) values (60, 'FORNECEDOR SUL LTDA', 'SUL', 'A');"
            "insert into forn (forparcod) values (60);"
            "insert into tc (tccod, tcdes) values (1, 'BOLETO');"
            "insert into carteiras (cart_codigo, cart_descricao) values (1, 'CARTEIRA') "
            "on conflict (cart_codigo) do update set cart_descricao = excluded.cart_descricao;"
            "insert into conta (conta_id, conta_descricao, conta_tipo, conta_showtela_cpr) values (901, 'ALUGUEL', "
            "  'D', 'S');"
            "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (3, 'ADMINISTRATIVO', 1);"
            "create table chamadas (doccod integer);"
            "create or replace function f_tratar_cpr(p_doccod integer) "
            "returns table (fcprempparcod integer, fcprcod integer) language plpgsql as "
            "$$ begin insert into chamadas values (p_doccod); end $$;");
        respostas.AceitarAvisos();
    }
    TFormCPRPag* abrir()
    {
        auto* f = new TFormCPRPag;
        MostrarAtiva(f);
        return f;
    }
    // A new account of `valor` with installments typed in the panel (value, due date).
    void lancar(TFormCPRPag* f, const char* valor, QList<std::pair<const char*, QDate>> parcelas)
    {
        Achar<QAbstractButton>(f, "tbNovo")->click();
        ASSERT_EQ(f->QueryCPR.State(), TDataSetState::dsInsert);
        TDataSet& c = f->QueryCPR;
        c[u"cprparcod"].SetAsInteger(60);
        c[u"cpr_conta_id"].SetAsInteger(901);
        c[u"cpr_cc_id"].SetAsInteger(3);
        c[u"cprdocnum"].SetAsInteger(4711);
        c[u"cprdocserie"].SetAsString(QStringLiteral("1"));
        c[u"cprvt"].SetAsString(QString::fromLatin1(valor));
        f->Componentes.PreencherDescricoes(&f->DsCPR);
        int n = 0;
        for (const auto& [v, venc] : parcelas) {
            f->EditParcela->setText(QString::number(++n));
            f->EditValorParc->setText(QString::fromLatin1(v));
            f->EditTCCod->setText(QStringLiteral("1"));
            f->EditVenc->setText(venc.toString(QStringLiteral("dd/MM/yyyy")));
            f->EditComp->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
            f->GravarParcela();
        }
    }
    QString titulos()
    {
        return linhas("select coalesce(string_agg(c.cdecprpgcod || d.docsta || ':' || d.docv || ':' || d.docparc, ' ' "
                      "order by c.cdecprpgcod), '') from cde c join doc d on d.doccod = c.cdedoccod");
    }
    QString parcelas()
    {
        return linhas("select string_agg(cprpgcod || cprpgsta || ':' || cprpgparc, ' ' order by cprpgcod) from cprpg");
    }
    ScriptedAnswers respostas;
};

// Read when a test runs (after the test main has set the installation's time zone), not at start-up.
QDate venc1() { return QDate::currentDate().addDays(30); }
QDate venc2() { return QDate::currentDate().addDays(60); }

// Saved pending, the account has 'P' installments and no title; chosen "Aprovado" and saved again, it gets one
// 'LA' title per installment, f_tratar_cpr once for each, and its installments become 'E'.
TEST_F(CPRPagTest, APendingAccountGetsItsTitlesWhenAuthorised)
{
    QPointer<TFormCPRPag> f = abrir();
    lancar(f, "150,00", {{"100,00", venc1()}, {"50,00", venc2()}});
    EXPECT_EQ(f->QueryCPR[u"cprsta"].AsString(), QStringLiteral("P")) << "the company approves its payables";
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBGridParc[0,0]", "E"}, {"DBEditCC", "3"}, {"DBEditConta", "901"}, {"Label_DBEditCC", "Centro de Custo"}}});
    Achar<QAbstractButton>(f, "tbGravar")->click();
    ASSERT_FALSE(f->QueryCPR.IsEditing()) << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(linhas("select cprcod > 0, cprsta, cprvt, cprdevparcod, cpr_notafiscal from cpr"),
              QStringLiteral("t,P,150.0000,60,4711"));
    EXPECT_EQ(parcelas(), QStringLiteral("1P:1 / 2 2P:2 / 2"));
    EXPECT_EQ(titulos(), QString());

    Achar<QAbstractButton>(f, "tbAlterar")->click();
    ASSERT_EQ(f->QueryCPR.State(), TDataSetState::dsEdit) << "no title yet";
    Achar<QAbstractButton>(f, "rgSituacao_1")->click();
    Achar<QAbstractButton>(f, "tbGravar")->click();
    EXPECT_EQ(linhas("select cprsta from cpr"), QStringLiteral("A"));
    EXPECT_EQ(titulos(), QStringLiteral("1LA:100.0000:1 / 2 2LA:50.0000:2 / 2"));
    EXPECT_EQ(parcelas(), QStringLiteral("1E:1 / 2 2E:2 / 2"));
    EXPECT_EQ(linhas("select count(*), count(distinct c.doccod) from chamadas c join doc d on d.doccod = c.doccod"),
              QStringLiteral("2,2"));
    EXPECT_EQ(linhas("select count(*) from docs where docsdocsta = 'LA'"), QStringLiteral("2"));

    // An authorised account never goes back to pending; with live titles it is not altered here.
    respostas.Responder(mrNo);
    Achar<QAbstractButton>(f, "tbAlterar")->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Esta conta não pode ser alterada")));
    EXPECT_FALSE(f->QueryCPR.IsEditing());
    delete f;
}

// Authorising an account while another workstation approved one of its installments meanwhile: refused, and no
// installment gets a second title.
TEST_F(CPRPagTest, AuthorisingAfterAnotherWorkstationApprovedMakesNoSecondTitle)
{
    QPointer<TFormCPRPag> f = abrir();
    lancar(f, "150,00", {{"100,00", venc1()}, {"50,00", venc2()}});
    Achar<QAbstractButton>(f, "tbGravar")->click();
    Achar<QAbstractButton>(f, "tbAlterar")->click();
    Achar<QAbstractButton>(f, "rgSituacao_1")->click();

    TDatabase outra;
    outra.Open(params());
    ASSERT_TRUE(AprovarParcelaPagar(outra, 1, f->QueryCPR[u"cprcod"].AsInteger(), 1, QDate(), 2));
    Achar<QAbstractButton>(f, "tbGravar")->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Esta conta já possui títulos")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(titulos(), QStringLiteral("1LA:100.0000:1 / 2"));
    EXPECT_EQ(parcelas(), QStringLiteral("1E:1 / 2 2P:2 / 2"));
    outra.Close();
    delete f;
}

// Enter in "Qt.Parcelas" splits the value through the split dialog: 100,00 in three is 33,34, 33,33 and 33,33,
// due on the same day of each month or the month's last.
TEST_F(CPRPagTest, TheValueIsSplitThroughTheDialog)
{
    QPointer<TFormCPRPag> f = abrir();
    lancar(f, "100,00", {});
    f->EditQtParc->setText(QStringLiteral("3"));
    respostas.ResponderDialogo([](QWidget& w) {
        auto& d = static_cast<TFormDivParc&>(w);
        d.EditTCCod->setText(QStringLiteral("1"));
        d.DtVenc->setDate(QDate(2031, 1, 31));
        d.CheckMesmodia->setChecked(true);
        return int(mrOk);
    });
    f->DividirParcelas();
    QStringList l;
    for (f->QueryCPRPg.First(); !f->QueryCPRPg.Eof(); f->QueryCPRPg.Next())
        l << f->QueryCPRPg[u"cprpgcod"].AsString() + QLatin1Char(':') + f->QueryCPRPg[u"cprpgv"].AsDecimal().Texto() +
                 QLatin1Char(':') + f->QueryCPRPg[u"cprpgdvenc"].AsDate().toString(Qt::ISODate);
    EXPECT_EQ(l.join(u' '), QStringLiteral("1:33.3400:2031-01-31 2:33.3300:2031-02-28 3:33.3300:2031-03-31"));
    Achar<QAbstractButton>(f, "tbGravar")->click();
    EXPECT_EQ(linhas("select sum(cprpgv), count(*) from cprpg where cprpgsta = 'P'"), QStringLiteral("100.0000,3"));
    delete f;
}

// Installments typed out of due-date order into a new account are renumbered by due date, rows and numbers alike,
// so the account saves: 1 falls on the earlier date.
TEST_F(CPRPagTest, TypedInstallmentsFollowTheirDueDates)
{
    QPointer<TFormCPRPag> f = abrir();
    lancar(f, "100,00", {{"60,00", venc2()}, {"40,00", venc1()}});
    Achar<QAbstractButton>(f, "tbGravar")->click();
    EXPECT_FALSE(f->QueryCPR.IsEditing()) << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(linhas("select string_agg(cprpgcod || ':' || cprpgv || ':' || cprpgparc || ':' || "
                     "(cprpgdvenc = current_date + 30), ' ' order by cprpgcod) from cprpg"),
              QStringLiteral("1:40.0000:1 / 2:true 2:60.0000:2 / 2:false"));
    delete f;
}

// Installments of 99,99 against an account of 100,00 are refused and nothing is written; 100,00 in two rows of
// 50,00 passes.
TEST_F(CPRPagTest, InstallmentsMustAddUpToTheAccountsValue)
{
    QPointer<TFormCPRPag> f = abrir();
    lancar(f, "100,00", {{"60,00", venc1()}, {"39,99", venc2()}});
    Achar<QAbstractButton>(f, "tbGravar")->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Valor total da conta não confere com o valor total das parcelas."));
    EXPECT_EQ(linhas("select count(*) from cpr") + linhas("select count(*) from cprpg"), QStringLiteral("00"));
    EXPECT_TRUE(f->QueryCPR.IsEditing()) << "left to be corrected";

    // The installment typed again is offered to alter: the panel takes its values, corrected and recorded.
    f->EditParcela->setText(QStringLiteral("2"));
    respostas.Responder(mrYes); // "Alterar"
    f->EditParcelaExit();
    EXPECT_EQ(f->EditVenc->text(), venc2().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(f->EditTCCod->text(), QStringLiteral("1"));
    f->EditValorParc->setText(QStringLiteral("40,00"));
    f->GravarParcela();
    EXPECT_EQ(f->QueryCPRPg.RecordCount(), 2);
    Achar<QAbstractButton>(f, "tbGravar")->click();
    EXPECT_FALSE(f->QueryCPR.IsEditing()) << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(linhas("select sum(cprpgv) from cprpg"), QStringLiteral("100.0000"));
    delete f;
}

// The apportionment must add up to the account's value; corrected through its panel, it is saved with its key and
// points at the last installment's title.
TEST_F(CPRPagTest, TheApportionmentMustAddUpAndPointsAtTheLastTitle)
{
    sql("update conf set confusaautorizacaocpag = 'N' where confempparcod = 1");
    QPointer<TFormCPRPag> f = abrir();
    lancar(f, "150,00", {{"100,00", venc1()}, {"50,00", venc2()}});
    const auto ratear = [&](const char* valor) {
        f->EditRatCC->setText(QStringLiteral("3"));
        f->EditRatValor->setText(QString::fromLatin1(valor));
        f->MemoRatObs->setPlainText(QStringLiteral("ALUGUEL"));
        f->LancarRateio();
    };
    ratear("100,00");
    EXPECT_EQ(f->LabelTotalValor->text(), QStringLiteral("100,00"));
    Achar<QAbstractButton>(f, "tbGravar")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Valor total do rateio não confere com o valor total das parcelas."));
    EXPECT_EQ(linhas("select count(*) from cpr"), QStringLiteral("0"));

    ratear("150,00");
    EXPECT_EQ(f->QueryRateio.RecordCount(), 1) << "the cost centre's row corrected";
    EXPECT_EQ(f->LabelTotalPerc->text(), QStringLiteral("100,00"));
    Achar<QAbstractButton>(f, "tbGravar")->click();
    EXPECT_EQ(linhas("select r.rc_id > 0, r.rc_vl, r.rc_perc, r.rc_obs, r.rc_conta_id, c.cdecprpgcod from rateio_conta r "
                     "join cde c on c.cdedoccod = r.rc_doccod"),
              QStringLiteral("t,150.0000,100.0000,ALUGUEL,901,2"));
    delete f;
}

// Leaving the apportionment grid's note recomputes the row's percentage from its value, leaving its value column
// the value from the percentage; a row not being edited, another column or an account of no value change nothing.
TEST_F(CPRPagTest, LeavingTheApportionmentGridsColumnsRecomputesTheRow)
{
    QPointer<TFormCPRPag> f = abrir();
    lancar(f, "200,00", {});
    f->EditRatCC->setText(QStringLiteral("3"));
    f->EditRatValor->setText(QStringLiteral("50,00"));
    f->MemoRatObs->setPlainText(QStringLiteral("ALUGUEL"));
    f->LancarRateio();
    ASSERT_EQ(f->QueryRateio.RecordCount(), 1);
    auto* grade = Achar<TDBGrid>(f, "DBGridRateio");
    const auto coluna = [&](const char* campo) { return grade->ColumnByFieldName(QString::fromLatin1(campo))->Index(); };
    struct Caso {
        const char* total;
        double perc;
        const char* deixada;
        bool editando;
        const char* esperado; // rc_vl/rc_perc after leaving
    } casos[] = {
        {"200", 0, "rc_obs", true, "50/25"},
        {"200", 40, "rc_vl", true, "80/40"},
        {"200", 40, "rc_cc_id", true, "50/40"},
        {"200", 0, "rc_obs", false, "50/0"},
        {"0", 40, "rc_vl", true, "50/40"},
        {"0", 40, "rc_obs", true, "50/40"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.deixada) + " of " + c.total);
        f->QueryCPR[u"cprvt"].SetAsString(QString::fromLatin1(c.total));
        grade->SetSelectedIndex(coluna(c.deixada));
        f->QueryRateio.Edit();
        f->QueryRateio[u"rc_vl"].SetAsFloat(50);
        f->QueryRateio[u"rc_perc"].SetAsFloat(c.perc);
        if (!c.editando)
            f->QueryRateio.Post();
        grade->SetSelectedIndex(coluna(c.deixada) == coluna("rc_cc_id") ? coluna("rc_vl") : coluna("rc_cc_id"));
        EXPECT_EQ(QStringLiteral("%1/%2").arg(f->QueryRateio[u"rc_vl"].AsFloat()).arg(f->QueryRateio[u"rc_perc"].AsFloat()),
                  QString::fromLatin1(c.esperado));
        if (f->QueryRateio.IsEditing())
            f->QueryRateio.Post();
    }
    EXPECT_TRUE(grade->ColumnByFieldName(QStringLiteral("rc_vl"))->ReadOnly());
    f->QueryCPR.Cancel();
    delete f;
}

// The party, account and cost centre typed by CNPJ/CPF or accounting code reach their fields as system codes, by the
// search button or by leaving the edit; an alternative code that names nothing leaves the field empty, and the
// code form is untouched.
TEST_F(CPRPagTest, AlternativeCodesBecomeSystemCodes)
{
    sql("update par set parcnpjcpf = '12345678000190' where parcod = 60;"
        "update conta set conta_conta_contabil = '1.01.02' where conta_id = 901;"
        "update centro_custo set cc_codigo = ' 3.1 ' where cc_id = 3");
    QPointer<TFormCPRPag> f = abrir();
    Achar<QAbstractButton>(f, "tbNovo")->click();
    ASSERT_EQ(f->QueryCPR.State(), TDataSetState::dsInsert);
    auto* obs = Achar<QWidget>(f, "DBEditDoc");
    struct Caso {
        const char *edit, *busca, *forma, *digitado;
        bool pelaBusca;
        const char *campo, *esperado, *legenda;
    } casos[] = {
        {"DBEditPar", "sbPar", "sbParForma", "12.345.678/0001-90", true, "cprparcod", "60", "CNPJ/CPF"},
        {"DBEditConta", "sbConta", "sbContaForma", "1.01.02", false, "cpr_conta_id", "901", "Cont."},
        {"DBEditCC", "sbCC", "sbCCForma", "9.9", false, "cpr_cc_id", "", "Cont."},
        {"DBEditCC", "sbCC", "sbCCForma", "3.1", true, "cpr_cc_id", "3", "Cont."},
        {"DBEditCC", "sbCC", "sbCCForma", "3", false, "cpr_cc_id", "3", "Sist."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        auto* busca = Achar<QAbstractButton>(f, c.busca);
        if (busca->text() != QString::fromUtf8(c.legenda))
            Achar<QAbstractButton>(f, c.forma)->click();
        EXPECT_EQ(busca->text(), QString::fromUtf8(c.legenda));
        f->QueryCPR[QString::fromLatin1(c.campo)].Clear();
        auto* e = Achar<QLineEdit>(f, c.edit);
        FocarEDigitar(e, QString::fromLatin1(c.digitado));
        if (c.pelaBusca)
            busca->click();
        obs->setFocus();
        EXPECT_EQ(f->QueryCPR[QString::fromLatin1(c.campo)].AsString(), QString::fromLatin1(c.esperado));
        EXPECT_EQ(e->text(), QString::fromLatin1(c.esperado));
    }
    EXPECT_EQ(Achar<QLineEdit>(f, "EditParDes")->text(), QStringLiteral("FORNECEDOR SUL LTDA"));
    f->QueryCPR.Cancel();
    delete f;
}

// "&Excluir" of an account with an advanced title is refused, naming it, and changes nothing; with 'LA' titles only
// it cancels them with their history rows and sets every installment 'X'.
TEST_F(CPRPagTest, CancellingIsRefusedWhileATitleIsNeitherOpenNorCancelled)
{
    sql("update conf set confusaautorizacaocpag = 'N' where confempparcod = 1");
    QPointer<TFormCPRPag> f = abrir();
    lancar(f, "150,00", {{"100,00", venc1()}, {"50,00", venc2()}});
    Achar<QAbstractButton>(f, "tbGravar")->click();
    ASSERT_EQ(titulos(), QStringLiteral("1LA:100.0000:1 / 2 2LA:50.0000:2 / 2"));
    sql("update doc set docsta = 'AN' where doccod = (select cdedoccod from cde where cdecprpgcod = 2)");

    respostas.Responder(mrYes);
    Achar<QAbstractButton>(f, "tbExcluir")->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("parcela 2 / 2): AN")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(titulos(), QStringLiteral("1LA:100.0000:1 / 2 2AN:50.0000:2 / 2"));
    EXPECT_EQ(parcelas(), QStringLiteral("1E:1 / 2 2E:2 / 2"));

    sql("update doc set docsta = 'EX' where docsta = 'AN'");
    respostas.Responder(mrYes);
    Achar<QAbstractButton>(f, "tbExcluir")->click();
    EXPECT_EQ(titulos(), QStringLiteral("1EX:100.0000:1 / 2 2EX:50.0000:2 / 2"));
    EXPECT_EQ(parcelas(), QStringLiteral("1X:1 / 2 2X:2 / 2"));
    EXPECT_EQ(linhas("select count(*) from docs where docsdocsta = 'EX'"), QStringLiteral("1"))
        << "the title cancelled now";
    EXPECT_EQ(linhas("select count(*) from cpr"), QStringLiteral("1")) << "the account row stays";
    delete f;
}

// The print hands the project "ContaPagar.RAV" the company's city and day, and the installments.
TEST_F(CPRPagTest, PrintsTheAccountWithItsInstallments)
{
    sql("update conf set confusaautorizacaocpag = 'N' where confempparcod = 1");
    DMImpressao().Visualizador = [](const QString&) {};
    QPointer<TFormCPRPag> f = abrir();
    EXPECT_FALSE(Achar<QAbstractButton>(f, "tbImprimir")->isEnabled());
    f->tbImprimirClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nestas condições não há o que ser impresso."));
    lancar(f, "150,00", {{"100,00", venc1()}, {"50,00", venc2()}});
    Achar<QAbstractButton>(f, "tbGravar")->click();
    Achar<QAbstractButton>(f, "tbImprimir")->click();
    const TDMImpressao::TExecucao& e = DMImpressao().UltimaExecucao();
    EXPECT_EQ(e.Projeto, QStringLiteral("ContaPagar.RAV"));
    EXPECT_EQ(e.Linhas, 2);
    EXPECT_TRUE(e.Parametro(QStringLiteral("Data")).contains(QString::number(QDate::currentDate().year())));
    delete f;
}

} // namespace
