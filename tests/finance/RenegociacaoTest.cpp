// Renegotiation of titles: the receivable screen driven as the clerk does, and the save against two workstations.
#include "DadosReceber.h"
#include "finance/receivables/UnFormRenDocCReceb.h"
#include "finance/services/UnRenegociacaoTitulos.h"
#include "framework/data/Database.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QPointer>

#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class RenegociacaoTelaTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql(kDadosReceber);
    }
    // The screen with both titles ticked and one new title proposed from them.
    TFormRenDocCReceb* abrir()
    {
        auto* f = new TFormRenDocCReceb;
        MostrarAtiva(f);
        f->CheckQData->setChecked(true);
        f->EditCxCod->setText(QStringLiteral("1"));
        f->tbSelecionarClick();
        EXPECT_EQ(f->QueryDoc.RecordCount(), 2);
        f->MarcarTodos();
        f->InserirNovoTitulo();
        EXPECT_EQ(f->QueryDocRen.RecordCount(), 1);
        return f;
    }
    void alterar(TFormRenDocCReceb* f, std::initializer_list<std::pair<const char*, const char*>> campos)
    {
        f->QueryDocRen.Edit();
        for (const auto& [campo, texto] : campos)
            f->QueryDocRen[QString::fromLatin1(campo)].SetAsString(QString::fromLatin1(texto));
        f->QueryDocRen.Post();
    }
    ScriptedAnswers respostas;
};

// 100,00 and 50,00 with 5,00 off are proposed as one title of 150,00 with 5,00 of discount and stored as 155,00: the
// old titles 'RN' with their history, the new one 'LA' linked to both installments.
TEST_F(RenegociacaoTelaTest, TwoTitlesBecomeOneStoredWithItsDiscount)
{
    QPointer<TFormRenDocCReceb> f = abrir();
    EXPECT_TRUE(f->windowTitle().startsWith(QStringLiteral("Renegocição de Títulos a Receber - [")));
    EXPECT_EQ(f->QuantidadeSelecionada(), 2);
    EXPECT_EQ(f->QueryDocRen[u"docv"].AsDecimal().Texto(), QStringLiteral("150.0000"));
    EXPECT_EQ(f->QueryDocRen[u"docdesc"].AsDecimal().Texto(), QStringLiteral("5.0000"));
    EXPECT_EQ(f->QueryDocRen[u"docparc"].AsString(), QStringLiteral("1"));
    EXPECT_EQ(f->QueryDocRen[u"carteira"].AsString(), QStringLiteral("SIMPLES"));
    FotografarTela(f, {.Textos = {{"DBGrid1[0,0]", "X"}, {"DBGrid2[0,1]", "1"}, {"EditCxCod", "1"}, {"LabelCredito", "Crédito: 30,00"}, {"CBOrdem", "D.Vencimento"}}});

    respostas.Responder(mrYes); // "Número de documentos a renegociar: 2. Prosseguir renegociação?"
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Número de documentos a renegociar: 2. Prosseguir renegociação?"));
    EXPECT_EQ(linhas("select doccod, docsta, docv, doctipo, docparc, docobs, docdvenco = docdvenc, docdonocxcod "
                     "from doc order by doccod"),
              QStringLiteral("11,RN,100.0000,CRC,1,VENDA,,;12,RN,50.0000,CRC,2,VENDA,,;"
                             "101,LA,155.0000,CRC,1,VENDA,t,1"));
    EXPECT_EQ(linhas("select docsdoccod, docsdocsta, docsfunparcod from docs order by docsdoccod"),
              QStringLiteral("11,RN,2;12,RN,2;101,LA,2"));
    EXPECT_EQ(linhas("select cdecprpgcod from cde where cdedoccod = 101 order by 1"), QStringLiteral("1;2"));
    EXPECT_EQ(f->QueryDoc.RecordCount(), 1) << "the list runs again: the new title";
    delete f;
}

// 3 % less in the new titles: refused against a limit of 2, saved against 3. Equal totals never read the limits.
TEST_F(RenegociacaoTelaTest, ADiscountIsCheckedAgainstTheUsersLimit)
{
    for (const auto& [limite, salva] : {std::pair{"2", false}, std::pair{"3", true}}) {
        SCOPED_TRACE(limite);
        sql(QStringLiteral("update usu set usu_ren_ef_desc = %1 where usufunparcod = 2").arg(QLatin1String(limite))
                .toUtf8()
                .constData());
        QPointer<TFormRenDocCReceb> f = abrir();
        alterar(f, {{"docv", "145,50"}, {"docdesc", "9,50"}}); // 4,50 of 150,00 off, net 155,00 kept
        if (salva)
            respostas.Responder(mrYes);
        else
            respostas.AceitarAvisos();
        f->tbGravarClick();
        if (!salva) {
            EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("fora do intervalo permitido")));
            EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("Perc. desc. : 3,00")));
            respostas.AceitarAvisos(false);
        }
        EXPECT_EQ(linhas("select count(*) from doc where docsta = 'RN'"), salva ? QStringLiteral("2") : QStringLiteral("0"));
        delete f;
    }
    EXPECT_EQ(linhas("select docv from doc where doccod > 100"), QStringLiteral("155.0000"));
}

// 40,00 of credit against 30,00 is refused and the cell emptied; 30,00 passes, is lowered from the client with its
// ledger row, and the title is stored with its value and discount.
TEST_F(RenegociacaoTelaTest, CreditUsedMustBeTheClients)
{
    QPointer<TFormRenDocCReceb> f = abrir();
    respostas.AceitarAvisos();
    alterar(f, {{"docbaicredcli", "40"}});
    EXPECT_FALSE(f->ValidarCredito(f->QueryDocRen[u"docbaicredcli"]));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Crédito insuficiente para esse cliente. "));
    EXPECT_TRUE(f->QueryDocRen[u"docbaicredcli"].IsNull());
    f->QueryDocRen.Post();
    respostas.AceitarAvisos(false);

    alterar(f, {{"docbaicredcli", "30"}, {"docv", "120"}});
    EXPECT_TRUE(f->ValidarCredito(f->QueryDocRen[u"docbaicredcli"]));
    EXPECT_EQ(f->CalcularCreditoDisponivel().Texto(), QStringLiteral("0.0000"));
    respostas.Responder(mrYes);
    f->tbGravarClick();
    EXPECT_EQ(linhas("select docv, docbaicredcli from doc where doccod = 101"), QStringLiteral("125.0000,30.0000"));
    EXPECT_EQ(linhas("select clicred from cli where cliparcod = 50"), QStringLiteral("0.0000"));
    EXPECT_EQ(linhas("select clicredtipo, clicredv, clicreddoccod, clicredobs from clicred"),
              QStringLiteral("D,30.0000,101,LANÇAMENTO EFETUADO NA RENEGOCIAÇÃO"));
    delete f;
}

// A collection type that settles on launch and posts to the desk: the new title 'BA' with its 'RN' credit movement in
// the chosen desk, and its history 'LA' then 'BA'.
TEST_F(RenegociacaoTelaTest, ATitleSettledOnLaunchGetsItsMovement)
{
    QPointer<TFormRenDocCReceb> f = abrir();
    alterar(f, {{"doctccod", "2"}});
    EXPECT_EQ(f->QueryDocRen[u"cobranca"].AsString(), QStringLiteral("A VISTA"));
    respostas.Responder(mrYes);
    f->tbGravarClick();
    EXPECT_EQ(linhas("select docsta, docdbai = current_date, doccxmvcod is not null from doc where doccod = 101"),
              QStringLiteral("BA,t,t"));
    EXPECT_EQ(linhas("select trim(t.tcxmvsigla), cxmvtipo, cxmvv, cxmvcxcod, cxmvdoccod, cxmv_conta_id from cxmv "
                     "join tcxmv t on t.tcxmvcod = cxmvtcxmvcod"),
              QStringLiteral("RN,C,155.0000,1,101,900"));
    EXPECT_EQ(linhas("select string_agg(docsdocsta, ' ' order by docsdocsta desc) from docs where docsdoccod = 101"),
              QStringLiteral("LA BA"));
    delete f;
}

// A due date beyond the issue date plus the client's term: refused for a user without the right, accepted with it.
TEST_F(RenegociacaoTelaTest, TheClientsTermBoundsTheDueDate)
{
    Entrar(2, QStringLiteral("caixa"));
    for (bool direito : {false, true}) {
        SCOPED_TRACE(direito);
        if (direito)
            sql("insert into privesp (privespacao, privespusucod) values "
                "('PERMITIR_RENEGOCIAR_CONTAS_RECEBER_ACIMA_PRAZO_MAXIMO_CLIENTE', 2)");
        QPointer<TFormRenDocCReceb> f = abrir();
        const QDate alem = f->QueryDocRen[u"docdemi"].AsDate().addDays(61);
        f->QueryDocRen.Edit();
        respostas.AceitarAvisos();
        bool recusada = false;
        try {
            f->QueryDocRen[u"docdvenc"].SetAsDate(alem);
        } catch (const EAbort&) {
            recusada = true;
        }
        EXPECT_EQ(recusada, !direito);
        if (!direito) {
            EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(
                QStringLiteral("A Data de Vencimento informada excede o prazo máximo para esse Cliente.")));
        }
        respostas.AceitarAvisos(false);
        f->QueryDocRen.Cancel();
        delete f;
    }
}

// The value filter finds 150,5 as 150,50; with conf_esv_docnn 'S' a new title leaves the bank number and remittance
// behind; a title sent in a remittance is renegotiated only after the warning is confirmed.
TEST_F(RenegociacaoTelaTest, ValueFilterOwnNumberAndRemittance)
{
    sql("update doc set docv = 150.5, docnn = '777', doc_arq_remessa = 'REM01' where doccod = 12;"
        "update conf set conf_esv_docnn = 'S' where confempparcod = 1");
    QPointer<TFormRenDocCReceb> f = new TFormRenDocCReceb;
    MostrarAtiva(f);
    f->CheckQData->setChecked(true);
    f->EditCxCod->setText(QStringLiteral("1"));
    f->EditValorAb->setText(QStringLiteral("150,5"));
    f->tbSelecionarClick();
    ASSERT_EQ(f->QueryDoc.RecordCount(), 1);
    EXPECT_EQ(f->QueryDoc[u"doccod"].AsInteger(), 12);
    f->AlternarMarcacao();
    f->InserirNovoTitulo();
    EXPECT_TRUE(f->QueryDocRen[u"docnn"].IsNull());
    EXPECT_TRUE(f->QueryDocRen[u"doc_arq_remessa"].IsNull());
    respostas.Responder(mrNo); // the remittance warning
    f->tbGravarClick();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("Remessa: REM01")));
    EXPECT_EQ(linhas("select docsta from doc where doccod = 12"), QStringLiteral("LA"));
    respostas.Responder(mrYes).Responder(mrYes);
    f->tbGravarClick();
    EXPECT_EQ(linhas("select docsta from doc where doccod = 12"), QStringLiteral("RN"));
    delete f;
}

// ---- the save against the database -----------------------------------------------------------------------------------

class RenegociacaoBancoTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        db().exec(kDadosReceber);
        banco.Open(params());
        outro.Open(params());
    }
    void TearDown() override
    {
        outro.Close();
        banco.Close();
        DatabaseTest::TearDown();
    }
    static TRenegociacao renegociacao(QList<int> antigos, QList<QVariantHash> novos)
    {
        TRenegociacao r;
        r.Empresa = 1;
        r.Usuario = 2;
        r.Caixa = 1;
        r.Antigos = antigos;
        r.Novos = novos;
        return r;
    }
    static QVariantHash novo(const char* valor, const char* credito = nullptr, const char* lancado = nullptr)
    {
        QVariantHash n{{QStringLiteral("doctipo"), QStringLiteral("CRC")},
                       {QStringLiteral("docdevparcod"), 50},
                       {QStringLiteral("doctccod"), 1},
                       {QStringLiteral("doc_conta_id"), 900},
                       {QStringLiteral("docdvenc"), QDate(2030, 1, 10)},
                       {QStringLiteral("docv"), QString::fromLatin1(valor)}};
        if (credito)
            n.insert(QStringLiteral("docbaicredcli"), QString::fromLatin1(credito));
        if (lancado)
            n.insert(QStringLiteral("doclanccredcli"), QString::fromLatin1(lancado));
        return n;
    }
    // Both workstations' saves, started while `porteiro` holds its lock and let go together.
    std::string concorrer(const char* trava, const TRenegociacao& a, const TRenegociacao& b)
    {
        pg::Connection porteiro;
        porteiro.open(params());
        porteiro.exec((QByteArray("begin; ") + trava).constData());
        std::string erros[2];
        auto salvar = [](TDatabase& d, const TRenegociacao& r, std::string& erro) {
            try {
                RenegociarTitulos(d, TPoliticaRenegociacao::Receber(), r);
            } catch (const std::exception& e) {
                erro = e.what();
            }
        };
        std::thread ta(salvar, std::ref(banco), std::cref(a), std::ref(erros[0]));
        std::thread tb(salvar, std::ref(outro), std::cref(b), std::ref(erros[1]));
        for (int i = 0; i < 500 && linhas("select count(*) from pg_stat_activity where datname = current_database() "
                                          "and wait_event_type = 'Lock'").toInt() < 2; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        porteiro.exec("rollback");
        ta.join();
        tb.join();
        EXPECT_TRUE(erros[0].empty() != erros[1].empty()) << erros[0] << " / " << erros[1];
        return erros[0] + erros[1];
    }
    TDatabase banco, outro;
};

// Two workstations renegotiate one title: the first through writes its titles; the second, let in after it, finds
// the title renegotiated and writes nothing.
TEST_F(RenegociacaoBancoTest, TwoWorkstationsRenegotiateOneTitleOnce)
{
    const std::string erro = concorrer("select 1 from doc where doccod = 11 for update",
                                       renegociacao({11}, {novo("100")}), renegociacao({11}, {novo("100")}));
    EXPECT_NE(erro.find("não está mais em aberto (situação RN)"), std::string::npos) << erro;
    EXPECT_EQ(linhas("select count(*) from doc where doccod > 100"), QStringLiteral("1"));
    EXPECT_EQ(linhas("select count(*) from docs where docsdoccod = 11"), QStringLiteral("1"));
    // A settled title is refused alike.
    db().exec("update doc set docsta = 'BA', docdbai = current_date where doccod = 12");
    EXPECT_THROW(RenegociarTitulos(banco, TPoliticaRenegociacao::Receber(), renegociacao({12}, {novo("50")})),
                 std::runtime_error);
}

// Two renegotiations spend the client's 30,00 of credit at once: one passes, the other is refused, and the balance
// never goes below zero.
TEST_F(RenegociacaoBancoTest, TwoSpendOneCreditOnce)
{
    const std::string erro = concorrer("select 1 from cli where cliparcod = 50 for update",
                                       renegociacao({11}, {novo("70", "30")}), renegociacao({12}, {novo("20", "30")}));
    EXPECT_EQ(erro, "Crédito insuficiente para esse cliente. ");
    EXPECT_EQ(linhas("select clicred from cli where cliparcod = 50"), QStringLiteral("0.0000"));
    EXPECT_EQ(linhas("select count(*) from clicred"), QStringLiteral("1"));
    EXPECT_EQ(linhas("select count(*) from doc where docsta = 'RN'"), QStringLiteral("1"));
}

// A failure at the last new title: the old titles stay open, the credit moved for the first new title is undone and
// no ledger row is left.
TEST_F(RenegociacaoBancoTest, AFailureAtTheLastNewTitleLeavesNothing)
{
    try {
        RenegociarTitulos(banco, TPoliticaRenegociacao::Receber(),
                          renegociacao({11, 12}, {novo("100", nullptr, "10"), novo("0")}));
        FAIL() << "refused";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Não é possivel realizar um lançamento com valor R$0,00.");
    }
    EXPECT_EQ(linhas("select string_agg(doccod || docsta, ' ' order by doccod) from doc"), QStringLiteral("11LA 12LA"));
    EXPECT_EQ(linhas("select clicred from cli where cliparcod = 50"), QStringLiteral("30.0000"));
    EXPECT_EQ(linhas("select count(*) from clicred") + linhas("select count(*) from docs"), QStringLiteral("00"));
    EXPECT_FALSE(banco.InTransaction());
}

} // namespace
