// The daily closing of a cash desk and its reversal: the running balances, what stops a closing, the desk's lock
// against a movement on the day being closed or a reconciliation of it, and the two screens.
#include "finance/cash/UnFormFechCX.h"
#include "finance/services/UnConciliacaoCaixa.h"
#include "finance/services/UnFechamentoCaixa.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>

#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FechamentoCaixaTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql("insert into conta (conta_id, conta_descricao, conta_tipo) values (900, 'VENDAS', 'R'), "
            "  (901, 'DESPESAS', 'D'), (902, 'ENTRADA DE CREDITO', 'E');"
            "insert into cx (cxcod, cxdes, cxempparcod) values (1, 'CAIXA', 1), (2, 'NOVO', 1);"
            "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfsaldo) values (1, 1, '2026-01-10', 100)");
        // A credit account's movement counts as credit whatever its stored direction; reversed ('X') and 'E'
        // movements count nothing.
        movimento(1, "2026-01-11", "50", 900, "D");
        movimento(2, "2026-01-11", "20", 901);
        movimento(3, "2026-01-12", "1000", 900, "C", "X");
        movimento(4, "2026-01-12", "500", 900, "C", "E");
        movimento(5, "2026-01-13", "5", 902);
        banco.Open(params());
    }
    void TearDown() override
    {
        banco.Close();
        CadastroTest::TearDown();
    }
    void movimento(int codigo, const char* dia, const char* valor, int conta, const char* tipo = "C",
                   const char* sta = "B", const char* conciliado = "now()", const char* documento = "")
    {
        executar(QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvdlanc, cxmv_d_conc, cxmvv, "
                                "cxmvsta, cxmvtipo, cxmv_conta_id, cxmvcheckdt, cxmvnumdoc) values (1, %1, 1, '%2', "
                                "'%2', %3, '%4', '%5', %6, %7, '%8')")
                     .arg(codigo)
                     .arg(QLatin1String(dia), QLatin1String(valor), QLatin1String(sta), QLatin1String(tipo))
                     .arg(conta)
                     .arg(QLatin1String(conciliado), QLatin1String(documento)));
    }
    void executar(const QString& texto) { db().exec(texto.toUtf8().constData()); }
    QString fechamentos(int caixa = 1)
    {
        return linhas(QStringLiteral("select string_agg(to_char(cxfdfech, 'DD') || '=' || coalesce(cxfsaldo, 0), ' ' "
                                     "order by cxfdfech) from cxf where cxfcxcod = %1")
                          .arg(caixa));
    }
    static QString erro(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    int fechar(int caixa, QDate data) { return FecharCaixa(banco, 1, caixa, data, 2); }
    TDatabase banco;
};

// Three days closed at once write three running balances; an unreconciled movement stops a closing; a date already
// closed is refused; a desk without closing or movement starts at the closing date.
TEST_F(FechamentoCaixaTest, ClosingThreeDaysWritesThreeRunningBalances)
{
    EXPECT_EQ(fechar(1, QDate(2026, 1, 13)), 3);
    EXPECT_EQ(fechamentos(), QStringLiteral("10=100.0000 11=130.0000 12=130.0000 13=135.0000"));
    EXPECT_EQ(linhas("select count(*) from cxf where cxffunparcod = 2 and cxfdlanc is not null"), QStringLiteral("3"));
    EXPECT_EQ(erro([&] { fechar(1, QDate(2026, 1, 13)); }),
              QStringLiteral("Os movimentos desta data já foram fechados neste caixa!"));

    movimento(6, "2026-01-14", "7", 900, "C", "B", "null", "000777");
    movimento(7, "2026-01-15", "8", 901, "D", "X", "null", "000778");
    EXPECT_EQ(erro([&] { fechar(1, QDate(2026, 1, 15)); }),
              QStringLiteral("Existem 1 movimentos não conciliados para o caixa selecionado no periodo de 13/01/2026 "
                             "até 15/01/2026.\r\nTítulos: 000777,\r\nPor favor, realize a conciliação dos movimentos "
                             "antes de fechar a movimentação do caixa selecionado."));
    EXPECT_EQ(linhas("select count(*) from cxf where cxfcxcod = 1"), QStringLiteral("4"));

    EXPECT_EQ(fechar(2, QDate(2026, 1, 13)), 1);
    EXPECT_EQ(fechamentos(2), QStringLiteral("13=0.0000"));
}

// Reversing from a middle day moves that day and the later ones to the history; after the last one there is nothing
// to reverse.
TEST_F(FechamentoCaixaTest, ReversingFromAMiddleDayMovesTheLaterRowsToTheHistory)
{
    fechar(1, QDate(2026, 1, 13));
    EXPECT_EQ(erro([&] { EstornarFechamento(banco, 1, QDate(2026, 1, 14), 9); }),
              QStringLiteral("Não há estorno para ser realizado!"));
    EXPECT_EQ(EstornarFechamento(banco, 1, QDate(2026, 1, 12), 9), 2);
    EXPECT_EQ(fechamentos(), QStringLiteral("10=100.0000 11=130.0000"));
    EXPECT_EQ(linhas("select string_agg(to_char(hcxfdfech, 'DD') || '=' || hcxfsaldo || '/' || hcxffunparcod || '/' "
                     "|| hcxffun_estornou, ' ' order by hcxfdfech) from hcxf where hcxfdata_estorno is not null"),
              QStringLiteral("12=130.0000/2/9 13=135.0000/2/9"));
    EXPECT_EQ(fechar(1, QDate(2026, 1, 12)), 1) << "the days reopened close again";
}

// A movement posted on the day being closed either commits first and is in the balance, or waits for the closing
// and is refused.
TEST_F(FechamentoCaixaTest, AMovementOnTheDayBeingClosedIsCountedOrRefused)
{
    pg::Connection lancando;
    lancando.open(params());
    lancando.exec("begin; insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvdlanc, cxmv_d_conc, cxmvv, cxmvsta, "
                  "cxmvtipo, cxmv_conta_id, cxmvcheckdt) values (1, 20, 1, '2026-01-13', '2026-01-13', 40, 'B', 'C', "
                  "900, now())");
    std::thread fechamento([&] { fechar(1, QDate(2026, 1, 13)); });
    for (int i = 0; i < 500 && linhas("select count(*) from pg_stat_activity where datname = current_database() "
                                      "and wait_event_type = 'Lock'").toInt() < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    lancando.exec("commit");
    fechamento.join();
    EXPECT_EQ(fechamentos(), QStringLiteral("10=100.0000 11=130.0000 12=130.0000 13=175.0000"));

    // The closing holds the desk until it commits: the movement waits and meets the closed day.
    banco.StartTransaction();
    fechar(1, QDate(2026, 1, 14));
    std::string recusa;
    std::thread lancamento([&] {
        try {
            lancando.exec("insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvdlanc, cxmv_d_conc, cxmvv, cxmvsta, "
                          "cxmvtipo, cxmv_conta_id) values (1, 21, 1, '2026-01-14', '2026-01-14', 40, 'B', 'C', 900)");
        } catch (const std::exception& e) {
            recusa = e.what();
        }
    });
    for (int i = 0; i < 500 && linhas("select count(*) from pg_stat_activity where datname = current_database() "
                                      "and wait_event_type = 'Lock'").toInt() < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    banco.Commit();
    lancamento.join();
    EXPECT_NE(recusa.find("Caixa fechado para a Data : 14/01/2026"), std::string::npos) << recusa;
    EXPECT_EQ(linhas("select count(*) from cxmv where cxmvcod = 21"), QStringLiteral("0"));
}

// A closed day's movements keep their reconciliation state, whichever way it would change: undone, reconciled at
// once, reconciled against bank lines, or moved onto a closed day by the bank's posting day. Open days change.
TEST_F(FechamentoCaixaTest, AClosedDaysReconciliationsStayAsTheyAre)
{
    movimento(6, "2026-01-12", "30", 900, "C", "B", "null");
    fechar(1, QDate(2026, 1, 11));
    // Movement 2 left unreconciled on the closed day, as data from before the closing's check can be.
    sql("update cxmv set cxmvcheckdt = null where cxmvcod = 2;"
        "update cxmv set cxmvcheckusuparcod = 2, cxmvcxmvofxcod = 9 where cxmvcheckdt is not null;"
        "insert into cxmvofx (cxmvofxcod, cxmvofxempparcod, cxmvofxcxcod, cxmvofxdtposted, cxmvofxtrntype, "
        "  cxmvofxtrnamt) values (1, 1, 1, '2026-01-11 10:00', 'C', 100), (2, 1, 1, '2026-01-12 10:00', 'C', 1000), "
        "  (3, 1, 1, '2026-01-13 10:00', 'D', -100)");
    // code=reconciled by whom ("-" not reconciled)/bank line/day
    const auto estado = [&] {
        return linhas("select string_agg(cxmvcod || '=' || case when cxmvcheckdt is null then '-' else "
                      "cxmvcheckusuparcod::text end || '/' || coalesce(cxmvcxmvofxcod::text, '-') || '/' || "
                      "to_char(cxmv_d_conc, 'DD'), ' ' order by cxmvcod) from cxmv where cxmvcod in (1, 2, 5, 6)");
    };
    const QString antes = estado();
    ASSERT_EQ(antes, QStringLiteral("1=2/9/11 2=-/-/11 5=2/9/13 6=-/-/12"));

    const struct {
        const char* caso;
        std::function<void()> operacao;
    } recusas[] = {
        {"undo on the closed day", [&] { DesconciliarMovimento(banco, 1, 1); }},
        {"reconcile on the closed day", [&] { ConciliarMovimento(banco, 1, 2, 7); }},
        {"bank lines of an open day for a closed day's movement",
         [&] { ConciliarPorExtratoBancario(banco, 1, 2, {QDate(2026, 1, 13)}, 7); }},
        {"an open day's movement onto a closed bank day",
         [&] { ConciliarPorExtratoBancario(banco, 1, 6, {QDate(2026, 1, 11)}, 7); }},
    };
    for (const auto& r : recusas) {
        EXPECT_EQ(erro(r.operacao), QStringLiteral("Data de Conciliação não permitida. Caixa fechado.")) << r.caso;
        EXPECT_EQ(estado(), antes) << r.caso;
    }
    EXPECT_FALSE(banco.InTransaction()) << "rolled back";

    DesconciliarMovimento(banco, 1, 5);
    ConciliarPorExtratoBancario(banco, 1, 6, {QDate(2026, 1, 12)}, 7);
    EXPECT_EQ(estado(), QStringLiteral("1=2/9/11 2=-/-/11 5=-/-/13 6=7/-/12"));
}

// Two workstations, one closing a day while the other undoes a reconciliation of it: they take turns on the desk.
// The undo first: the closing then finds the movement unreconciled and refuses. The closing first: the undo then
// finds the day closed and is refused.
TEST_F(FechamentoCaixaTest, AClosingAndAnUndoOfItsDayTakeTurns)
{
    const auto esperarBloqueio = [&] {
        for (int i = 0; i < 500 && linhas("select count(*) from pg_stat_activity where datname = current_database() "
                                          "and wait_event_type = 'Lock'").toInt() < 1; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    TDatabase outra;
    outra.Open(params());

    outra.StartTransaction();
    DesconciliarMovimento(outra, 1, 5);
    QString recusa;
    std::thread fechamento([&] { recusa = erro([&] { fechar(1, QDate(2026, 1, 13)); }); });
    esperarBloqueio();
    outra.Commit();
    fechamento.join();
    EXPECT_TRUE(recusa.startsWith(QStringLiteral("Existem 1 movimentos não conciliados"))) << recusa.toStdString();
    EXPECT_EQ(fechamentos(), QStringLiteral("10=100.0000"));

    sql("update cxmv set cxmvcheckdt = now() where cxmvcod = 5");
    banco.StartTransaction();
    fechar(1, QDate(2026, 1, 13));
    std::thread desfazer([&] { recusa = erro([&] { DesconciliarMovimento(outra, 1, 5); }); });
    esperarBloqueio();
    banco.Commit();
    desfazer.join();
    EXPECT_EQ(recusa, QStringLiteral("Data de Conciliação não permitida. Caixa fechado."));
    EXPECT_EQ(linhas("select cxmvcheckdt is not null from cxmv where cxmvcod = 5"), QStringLiteral("t"));
    EXPECT_EQ(fechamentos(), QStringLiteral("10=100.0000 11=130.0000 12=130.0000 13=135.0000"));
    outra.Close();
}

// Closing today asks before 18:00 and not from 18:00 on; another day asks whether the date is meant.
TEST_F(FechamentoCaixaTest, TheClockAndTheDateQuestions)
{
    const QDate hoje(2026, 3, 2);
    const QString antes = QStringLiteral("Tem certeza que deseja fechar este caixa antes das 18:00 horas?");
    const QString outro = QStringLiteral("Deseja realmente fechar este caixa com data de fechamento diferente de hoje?");
    EXPECT_EQ(TFormFechCX::Confirmacoes(hoje, QDateTime(hoje, QTime(17, 59))), QStringList{antes});
    EXPECT_EQ(TFormFechCX::Confirmacoes(hoje, QDateTime(hoje, QTime(18, 0))), QStringList{});
    EXPECT_EQ(TFormFechCX::Confirmacoes(hoje.addDays(-1), QDateTime(hoje, QTime(9, 0))), QStringList{outro});
}

// The screens: a closing with its questions, the list of the days with the open ones marked, the reversal.
TEST_F(FechamentoCaixaTest, TheClosingAndReversalScreens)
{
    ScriptedAnswers respostas;
    QPointer<TFormFechCX> f = new TFormFechCX;
    MostrarAtiva(f);
    f->EditCxCod->setText(QStringLiteral("1"));
    f->DTPDataFech->setDate(QDate(2026, 1, 12));
    respostas.Responder(mrYes).Responder(mrYes).Responder(mrOk);
    Achar<QAbstractButton>(f, "bbFechar")->click();
    EXPECT_EQ(respostas.TextosMensagens(),
              (QStringList{QStringLiteral("Deseja realmente realizar o fechamento deste caixa?"),
                           QStringLiteral("Deseja realmente fechar este caixa com data de fechamento diferente de hoje?"),
                           QStringLiteral("Fechamento Concluído!")}));
    EXPECT_EQ(fechamentos(), QStringLiteral("10=100.0000 11=130.0000 12=130.0000"));

    f->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    f->EditCxRelCod->setText(QStringLiteral("1"));
    f->DTPDe->setDate(QDate(2026, 1, 10));
    f->DTPAte->setDate(QDate(2026, 1, 14));
    Achar<QAbstractButton>(f, "bbSelecionar")->click();
    QStringList dias;
    for (f->QueryFech.First(); !f->QueryFech.Eof(); f->QueryFech.Next())
        dias << f->QueryFech[u"dia"].AsDate().toString(QStringLiteral("dd")) + QLatin1Char('=') +
                    f->QueryFech[u"funcionario"].AsString();
    EXPECT_EQ(dias.join(QLatin1Char(' ')).toStdString(),
              "14= CAIXA ABERTO  13= CAIXA ABERTO  12=SUPORTE TAVOREN 11=SUPORTE TAVOREN 10=");
    f->QueryFech.First();
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBGridFech[2,0]", "1"}, {"EditCxRelCod", "1"}, {"LabelDe", "Fechamento"}}});
    delete f;

    QPointer<TFormEstFechCX> e = new TFormEstFechCX;
    MostrarAtiva(e);
    e->EditCxCod->setText(QStringLiteral("1"));
    e->DTPDataFech->setDate(QDate(2026, 1, 11));
    respostas.Responder(mrYes).Responder(mrOk);
    Achar<QAbstractButton>(e, "bbEstornar")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Estorno Realizado."));
    EXPECT_EQ(fechamentos(), QStringLiteral("10=100.0000"));
    delete e;
}

} // namespace
