// The cash desk register and the reversal of cash movements, against the test's database.
#include "finance/cash/UnFormCx.h"
#include "finance/services/UnDMCaixa.h"
#include "finance/services/UnServicoEstornoLancamentoMovCaixa.h"
#include "framework/crud/EventosPermissao.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>
#include <QRadioButton>

#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Signs in as user 2, seeds bank 1 and two accounts, and offers two ways to act: typing and
// clicking on the TFormCx screen, or inserting movements by SQL, which skips the screen. Results
// are read back from the tables as text, with commas between columns and semicolons between rows.
// EstornoMovimentoTest starts from the same seed.
class CaixaTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        DefinirMenuAtual(QStringLiteral("formcx"));
        // The sequence is left at 40, so the first desk saved through the screen gets code 41, the
        // code the tests expect.
        sql("insert into ban (bancod, bandes) values (1, 'BANCO DO BRASIL');"
            "insert into conta (conta_id, conta_descricao, conta_tipo) values (900, 'VENDAS', 'R'), "
            "  (901, 'DESPESAS', 'D');"
            "select setval('seq_cx', 40)");
    }
    // Inserts a posted movement straight into the table.
    void movimento(int codigo, int caixa, const char* dia, const char* valor, const char* sigla = "EF",
                   int vinculado = 0, int conta = 900)
    {
        // The day fills both the entry and the conc date, and the status starts as 'B'. vinculado
        // goes into cxmvdoccod, which for a transfer holds the code of the other leg; 0 means no
        // link. The kind of movement is looked up by its sigla.
        sql(QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvcxcod, cxmvdlanc, cxmv_d_conc, "
                           "cxmvv, cxmvsta, cxmvtipo, cxmv_conta_id, cxmvdoccod) values (1, %1, (select tcxmvcod from "
                           "tcxmv where tcxmvsigla = '%2'), %3, '%4', '%4', %5, 'B', 'C', %6, %7)")
                .arg(codigo).arg(QLatin1String(sigla)).arg(caixa).arg(QLatin1String(dia)).arg(QLatin1String(valor))
                .arg(conta).arg(vinculado).toUtf8().constData());
    }
    static void digitar(TFormCx* f, const char* nome, const QString& texto) { Redigitar(Achar(f, nome), texto); }
    // Button 1 is saved as BANCO and button 2 as TRANSITORIO; a desk saved without touching the
    // group is a CAIXA.
    static void tipo(TFormCx* f, int i)
    {
        f->findChild<TDBRadioGroup*>(QStringLiteral("DBRGTipo"))->Botao(i)->click();
    }
    ScriptedAnswers respostas;
};

// A new desk is saved with its closing for the day before: yesterday refuses a movement, today takes one. An
// alteration writes no closing; a desk with movements is not deleted.
TEST_F(CaixaTest, ANewDeskStartsClosedForYesterday)
{
    QPointer<TFormCx> f = new TFormCx;
    MostrarAtiva(f);
    f->tbNovo->click();
    digitar(f, "DBEditDes", QStringLiteral("gaveta loja"));
    f->tbGravar->click();
    // The name was typed in lower case and is stored in capitals.
    EXPECT_EQ(linhas("select cxcod, cxempparcod, cxdes, cxtipo, cxsta from cx"), QStringLiteral("41,1,GAVETA LOJA,CAIXA,A"));
    // The closing carries no balance (cxfsaldo is null) and records user 2, who signed in during
    // SetUp.
    EXPECT_EQ(linhas("select cxfcxempparcod, cxfcxcod, cxfdfech::date = current_date - 1, cxfdlanc::date = current_date, "
                     "cxfsaldo is null, cxffunparcod from cxf"),
              QStringLiteral("1,41,t,t,t,2"));
    EXPECT_EQ(f->PanelCodigo->text(), QStringLiteral(" Código => 00041"));

    // Today is taken from the server, because the closing was dated by current_date and the
    // workstation's clock could be on another day.
    const QDate hoje = QDate::fromString(valor("select current_date"), Qt::ISODate);
    // The day must be later than the last closing, not equal to it: with the desk closed for
    // yesterday, yesterday gives false and today gives true.
    EXPECT_FALSE(TDMCx::DataAposFechamento(41, hoje.addDays(-1)));
    EXPECT_TRUE(TDMCx::DataAposFechamento(41, hoje));
    EXPECT_THROW(movimento(1, 41, "yesterday", "10"), std::exception) << "the database refuses it too";
    // This accepted movement is also what makes the deletion further down be refused.
    movimento(1, 41, "today", "10");

    f->tbAlterar->click();
    digitar(f, "DBEditSigla", QStringLiteral("12"));
    f->tbGravar->click();
    EXPECT_EQ(valor("select count(*) from cxf"), QStringLiteral("1")) << "an alteration writes no closing";

    // The answer is queued before the click, since the message is raised while the click is still
    // being handled.
    respostas.Responder(mrOk);
    f->tbExcluir->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Esse caixa não pode ser excluído pois possui movimentos."));
    EXPECT_EQ(respostas.Ultima().tipo, tmInformacao);
    EXPECT_EQ(valor("select count(*) from cx"), QStringLiteral("1"));
    FotografarTela(f, {.Textos = {{"DBEditCod", "41"}, {"DBEditDes", "GAVETA LOJA"}, {"Label_DBEditAg", "Agência"}}});
    delete f;
}

// A bank account needs bank, agency and account; the last cheque has six digits; a transitory desk needs no bank.
TEST_F(CaixaTest, BankDataAndTheChequeNumberAreChecked)
{
    QPointer<TFormCx> f = new TFormCx;
    MostrarAtiva(f);
    f->tbNovo->click();
    digitar(f, "DBEditDes", QStringLiteral("conta movimento"));
    tipo(f, 1);
    struct Caso {
        const char* campo;
        const char* texto;
        const char* mensagem;
    };
    // Each row fills the field that the previous message asked for, so the messages also prove the
    // order of the checks: bank, agency, account. The first row types nothing and saves with all
    // three empty.
    for (const Caso& c : {Caso{nullptr, nullptr, "Informe o banco."}, Caso{"DBEditBanco", "1", "Informe a agência."},
                          Caso{"DBEditAg", "1234", "Informe a conta corrente."},
                          Caso{"DBEditCC", "55667", nullptr}}) {
        if (c.campo)
            digitar(f, c.campo, QString::fromLatin1(c.texto));
        // The last row has no message and leaves before saving, so the form stays in insertion
        // with its bank data complete and only the cheque number can still be refused.
        if (!c.mensagem)
            break;
        respostas.Responder(mrOk);
        f->tbGravar->click();
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(valor("select count(*) from cx"), QStringLiteral("0"));
    }
    digitar(f, "DBEditCheque", QStringLiteral("12345"));
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("O Cheque deve ter 6 dígitos"));
    digitar(f, "DBEditCheque", QStringLiteral("123456"));
    f->tbGravar->click();
    EXPECT_EQ(linhas("select cxtipo, cxbancod, cxag, cxcc, cxcheque from cx"), QStringLiteral("BANCO,1,1234,55667,123456"));

    // No answer is queued from here on: a transitory desk with the bank fields empty must save
    // without a message.
    f->tbNovo->click();
    digitar(f, "DBEditDes", QStringLiteral("transito"));
    tipo(f, 2);
    f->tbGravar->click();
    EXPECT_EQ(valor("select cxtipo from cx where cxdes = 'TRANSITO'"), QStringLiteral("TRANSITORIO"));
    delete f;
}

class EstornoMovimentoTest : public CaixaTest {
protected:
    void SetUp() override
    {
        CaixaTest::SetUp();
        // Desk 1 is closed up to the 10th and desk 2 has no closing, so the movements of the 11th
        // and 12th below fall on open days. Movements 1 and 2 are the two legs of one transfer,
        // each naming the other; movement 3 stands alone.
        sql("insert into cx (cxcod, cxdes, cxempparcod) values (1, 'CAIXA', 1), (2, 'BANCO', 1);"
            "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (1, 1, '2026-01-10')");
        movimento(1, 1, "2026-01-12", "50", "TR", 2, 901);
        movimento(2, 2, "2026-01-12", "50", "TR", 1);
        movimento(3, 1, "2026-01-11", "20");
    }
    // Gives the text of the exception, or an empty string when nothing was thrown, so a reversal
    // that wrongly succeeds fails the comparison with the expected message.
    static QString erro(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    // The last argument, 7, is what the tests later find in cxmvtmecod of the reversed movements.
    void estornar(int codigo) { TServicoEstornoLancamentoMovCaixa().Estornar(1, codigo, QStringLiteral("DUPLICADO"), 7); }
};

// A transfer's legs go together; a closed day is refused for both; a movement reversed before is refused.
TEST_F(EstornoMovimentoTest, ATransfersLegsAreReversedTogetherAndAClosedDayIsRefused)
{
    // Only desk 2 is closed for the 12th. Movement 1 is on desk 1, still open that day, so the
    // refusal can come only from its linked leg.
    sql("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (1, 2, '2026-01-12')");
    EXPECT_EQ(erro([&] { estornar(1); }), QStringLiteral("Exclusão Rejeitada. Caixa fechado."))
        << "the other leg's desk closed the day";
    // Neither leg may be left half reversed: the three movements keep status B.
    EXPECT_EQ(linhas("select string_agg(cxmvsta, '' order by cxmvcod) from cxmv"), QStringLiteral("BBB"));

    sql("delete from cxf where cxfcxcod = 2");
    estornar(1);
    EXPECT_EQ(linhas("select cxmvcod, cxmvsta, cxmvtmecod from cxmv order by cxmvcod"),
              QStringLiteral("1,X,7;2,X,7;3,B,"));
    EXPECT_EQ(linhas("select cxmvscxmvcod, cxmvsobs, cxmvsdhf is not null from cxmvs where cxmvscxmvsta = 'X' "
                     "order by 1"),
              QStringLiteral("1,DUPLICADO,t;2,DUPLICADO Estornado automaticamente pelo estorno do movimento: 1,t"));
    // Movement 2 was never reversed by its own code, only along with movement 1, and that counts
    // as reversed.
    EXPECT_EQ(erro([&] { estornar(2); }), QStringLiteral("Exclusão Rejeitada. Movimento já estornado."));
    // The closing now falls on movement 3's own day, which shows that the closing date itself is
    // closed.
    sql("update cxf set cxfdfech = '2026-01-11' where cxfcxcod = 1");
    EXPECT_EQ(erro([&] { estornar(3); }), QStringLiteral("Exclusão Rejeitada. Caixa fechado."));
    // The two refusals left no trace: the only X rows are those of the transfer's legs.
    EXPECT_EQ(valor("select count(*) from cxmvs where cxmvscxmvsta = 'X'"), QStringLiteral("2"));
}

// Two workstations reverse one movement: the row's lock lets one through, the other finds it reversed.
TEST_F(EstornoMovimentoTest, TwoWorkstationsReverseOneMovementOnce)
{
    // Holds movement 3's row so that both reversals are under way and waiting before either can go
    // on.
    pg::Connection porteiro;
    porteiro.open(params());
    porteiro.exec("begin; select 1 from cxmv where cxmvcod = 3 for update");
    TDatabase bancos[2];
    std::string erros[2];
    std::thread estacoes[2];
    for (int i = 0; i < 2; ++i) {
        bancos[i].Open(params());
        // i is captured by value because the loop changes it while the thread runs. Each thread
        // uses its own connection and error slot, and the slots are read only after the joins.
        estacoes[i] = std::thread([&, i] {
            // An exception leaving a thread's function would end the whole test program, so it is
            // kept as text.
            try {
                TServicoEstornoLancamentoMovCaixa(bancos[i]).Estornar(1, 3, QStringLiteral("DUPLICADO"), 7);
            } catch (const std::exception& e) {
                erros[i] = e.what();
            }
        });
    }
    // Waits until two sessions of this database are blocked on a lock, for about 500 pauses of 10
    // ms at most. Releasing the row sooner could let the reversals run one after the other, and
    // the race would not be tested.
    for (int i = 0; i < 500 && linhas("select count(*) from pg_stat_activity where datname = current_database() "
                                      "and wait_event_type = 'Lock'").toInt() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    porteiro.exec("rollback");
    for (auto& t : estacoes)
        t.join();
    // Joining both texts makes the winner irrelevant: two refusals would give the message twice,
    // and two successes an empty string.
    EXPECT_EQ(erros[0] + erros[1], "Exclusão Rejeitada. Movimento já estornado.");
    EXPECT_EQ(valor("select count(*) from cxmvs where cxmvscxmvcod = 3 and cxmvscxmvsta = 'X'"), QStringLiteral("1"));
    for (auto& b : bancos)
        b.Close();
}

} // namespace
