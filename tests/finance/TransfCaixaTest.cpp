// The transfer between cash desks: the screen driven as the clerk does, its two linked legs reversed together, and
// a transfer racing the closing of its day.
#include "finance/cash/UnFormEstornoCaixa.h"
#include "finance/cash/UnFormTransfCaixa.h"
#include "finance/services/UnFechamentoCaixa.h"
#include "finance/services/UnTransferenciaCaixa.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QPointer>

#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class TransfCaixaTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Desk 1 closed up to 10/01/2026; desk 2 a bank account whose last cheque is 1234; desk 3 open.
        sql("insert into ban (bancod, bandes) values (1, 'BANCO DO BRASIL');"
            "insert into conta (conta_id, conta_descricao, conta_tipo) values (902, 'APORTE', 'E'), "
            "  (903, 'SANGRIA', 'S');"
            "insert into cx (cxcod, cxdes, cxempparcod, cxbancod, cxag, cxcc, cxcheque) values "
            "  (1, 'CAIXA', 1, null, null, null, null), (2, 'BANCO', 1, 1, '12345', '56789', 1234), "
            "  (3, 'COFRE', 1, null, null, null, null);"
            "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfsaldo) values (1, 1, '2026-01-10', 0);"
            "insert into tc (tccod, tcdes, tctdoc, tctransf) values (40, 'DINHEIRO TRANSF', 'DH', 'S'), "
            "  (41, 'CHEQUE TRANSF', 'CH', 'S')");
    }
    // A new transfer typed on the screen, each code left for the next edit as the clerk does (its lookup fills
    // the descriptions, the sending desk's cheque data and the observations).
    void digitar(TFormTransfCaixa& f, int origem, int destino, const char* valor, int cobranca, QDate debito,
                 QDate credito, const char* cheque = "")
    {
        f.tbNovo->click();
        const auto codigo = [](QLineEdit* e, int c, QWidget* proximo) {
            if (c > 0)
                Redigitar(e, QString::number(c));
            proximo->setFocus();
        };
        codigo(f.EditCxOrigem, origem, f.EditContaDebCod);
        codigo(f.EditContaDebCod, 903, f.EditTC);
        codigo(f.EditTC, cobranca, f.EditCxDestino);
        codigo(f.EditCxDestino, destino, f.EditContaCredCod);
        codigo(f.EditContaCredCod, 902, f.EditValor);
        if (*cheque)
            Redigitar(f.EditNumCheque, QString::fromUtf8(cheque));
        f.EditValor->setText(QString::fromUtf8(valor));
        f.DTPConcDeb->setDate(debito);
        f.DTPConcCred->setDate(credito);
    }
    // A transfer of the value from one desk to the other, both legs reconciled on the day.
    static TTransferenciaCaixa transferencia(int origem, int destino, QDate dia, const char* valor)
    {
        TTransferenciaCaixa t;
        t.Empresa = 1;
        t.Usuario = 2;
        t.CaixaOrigem = origem;
        t.CaixaDestino = destino;
        t.ContaDebito = 903;
        t.ContaCredito = 902;
        t.ConciliacaoDebito = t.ConciliacaoCredito = dia;
        t.Valor = *TDecimal::DeTexto(QString::fromLatin1(valor));
        return t;
    }
    QString movimentos()
    {
        return linhas("select string_agg(cxmvtipo || cxmvcxcod || '/' || cxmvnumdoc || '/' || cxmvv || '/' || "
                      "  case cxmv_cheq_id_transf when 0 then '0' when (select max(cheq_id) from cheque) then 'cheque' end || '/' || (cxmvcxmvcodtransf = (select o.cxmvcod from cxmv o where "
                      "  o.cxmvcod <> cxmv.cxmvcod)) || '/' || (select cxmvsobs from cxmvs where cxmvscxmvcod = "
                      "  cxmvcod), ' ' order by cxmvtipo desc) from cxmv");
    }
    ScriptedAnswers respostas;
};

// The clerk's transfers as one table: refusals write nothing and keep the screen in editing; a cash transfer
// writes two linked legs without cheque; a cheque transfer issues the cheque with the typed number.
TEST_F(TransfCaixaTest, TheTransfersOfTheScreen)
{
    struct Caso {
        int origem, destino;
        const char* valor;
        int cobranca;
        QDate debito, credito;
        const char* cheque;
        const char* mensagem; // nullptr: written
        const char* movimentos;
        const char* cheques;
    };
    const QDate hoje = QDate::currentDate(), fechado(2026, 1, 10);
    const Caso casos[] = {
        {2, 2, "10,00", 40, hoje, hoje, "", "A transferência deve ser feita entre caixas distintos.", "", ""},
        {2, 1, "10,00", 40, hoje, fechado, "", "Data de Lançamento não permitida. Caixa de destino fechado.", "", ""},
        {1, 2, "10,00", 40, fechado, hoje, "", "Data de Lançamento não permitida. Caixa de envio fechado.", "", ""},
        {2, 3, "", 40, hoje, hoje, "", "Informe o valor.", "", ""},
        {0, 3, "5", 40, hoje, hoje, "", "Informe de qual caixa saíra a transferência.", "", ""},
        {2, 3, "10,00", 40, hoje, hoje, "", nullptr,
         "D2/3/10.0000/0/true/Deb.Transf-Cx.Dest:3 C3/2/10.0000/0/true/Cred.Transf-Cx.Orig:2", "0/1234"},
        {2, 3, "1.234,56", 41, hoje, hoje, "001240", nullptr,
         "D2/3/1234.5600/cheque/true/Deb.Transf-Cx.Dest:3 C3/2/1234.5600/cheque/true/Cred.Transf-Cx.Orig:2",
         "1240 1234.5600 1 12345 56789 true/1240"},
    };
    for (const Caso& c : casos) {
        sql("delete from cxmvs; delete from cxmv; delete from cheque; update cx set cxcheque = 1234 where cxcod = 2");
        QPointer<TFormTransfCaixa> f = new TFormTransfCaixa;
        MostrarAtiva(f);
        digitar(*f, c.origem, c.destino, c.valor, c.cobranca, c.debito, c.credito, c.cheque);
        if (c.cobranca == 41)
            FotografarTela(f, {.Textos = {{"EditAgencia", "12345"}, {"EditCC", "56789"}, {"LabelConcCred", "Dt.Conc"}}}); // the documentation's picture: a cheque transfer typed
        if (c.mensagem)
            respostas.Responder(mrOk);
        const bool gravou = f->Gravar();
        SCOPED_TRACE(c.mensagem ? c.mensagem : c.movimentos);
        EXPECT_EQ(gravou, c.mensagem == nullptr);
        if (c.mensagem) {
            EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
            EXPECT_TRUE(f->Editando());
            EXPECT_EQ(f->EditCxOrigem->text(), c.origem ? QString::number(c.origem) : QString()) << "kept";
            EXPECT_EQ(valor("select count(*) from cxmv"), QStringLiteral("0"));
        } else {
            EXPECT_FALSE(f->Editando());
            EXPECT_TRUE(f->EditValor->text().isEmpty()) << "back to idle, cleared";
            EXPECT_EQ(movimentos(), QString::fromUtf8(c.movimentos));
            EXPECT_EQ(linhas("select coalesce(string_agg(cheq_numero || ' ' || cheq_valor || ' ' || cheq_ban_id || "
                             "' ' || cheq_agencia || ' ' || cheq_ccorr || ' ' || (cheq_emitente = (select pardes from par where parcod = 1)), ' '), '0') || '/' || "
                             "(select cxcheque from cx where cxcod = 2) from cheque"),
                      QString::fromUtf8(c.cheques));
        }
        delete f;
    }
}

// A failing save is told and keeps what was typed; without a 'TR' movement type nothing is written either.
TEST_F(TransfCaixaTest, AFailingSaveIsToldAndWritesNothing)
{
    QPointer<TFormTransfCaixa> f = new TFormTransfCaixa;
    MostrarAtiva(f);
    const QDate hoje = QDate::currentDate();
    // The credit leg fails after the cheque and the debit leg were written.
    sql("create function teste_recusa_credito() returns trigger language plpgsql as $$ begin "
        "  if new.cxmvtipo = 'C' then raise exception 'credito recusado'; end if; return new; end $$;"
        "create trigger teste_recusa_credito before insert on cxmv for each row "
        "  execute function teste_recusa_credito()");
    digitar(*f, 2, 3, "50,00", 41, hoje, hoje, "001300");
    respostas.Responder(mrOk);
    EXPECT_FALSE(f->Gravar());
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Não foi possível gravar a transferência.")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_TRUE(f->Editando());
    EXPECT_EQ(f->EditValor->text(), QStringLiteral("50,00"));
    EXPECT_EQ(linhas("select (select count(*) from cxmv) || '/' || (select count(*) from cheque) || '/' || "
                     "(select cxcheque from cx where cxcod = 2)"),
              QStringLiteral("0/0/1234"));

    sql("drop trigger teste_recusa_credito on cxmv; drop function teste_recusa_credito()");
    sql("update tcxmv set tcxmvsigla = 'TX' where tcxmvsigla = 'TR'");
    respostas.Responder(mrOk);
    EXPECT_FALSE(f->Gravar());
    EXPECT_NE(respostas.Ultima().mensagem.indexOf(QStringLiteral("\"TR\" não cadastrado")), -1)
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(linhas("select (select count(*) from cxmv) || '/' || (select count(*) from cheque)"),
              QStringLiteral("0/0"));
    sql("update tcxmv set tcxmvsigla = 'TR' where tcxmvsigla = 'TX'");
    EXPECT_TRUE(f->Gravar());
    delete f;
}

// Reversing one leg on the bulk reversal screen reverses both.
TEST_F(TransfCaixaTest, ReversingOneLegReversesBoth)
{
    const TTransferenciaFeita feita =
        TransferirEntreCaixas(dbkuo(), transferencia(2, 3, QDate::currentDate(), "75"));

    QPointer<TFormEstornoCaixa> f = new TFormEstornoCaixa;
    MostrarAtiva(f);
    Achar<QAbstractButton>(f, "bbSelecionar")->click();
    ASSERT_TRUE(f->QueryCxmv.Locate(QStringLiteral("cxmvcod"), feita.Credito));
    f->DBGridCxmv->OnDblClick(*f->DBGridCxmv);
    respostas.Responder(mrYes).Responder(mrOk);
    f->bbGravar->click();
    EXPECT_EQ(linhas("select string_agg(cxmvsta, '' order by cxmvcod) from cxmv"), QStringLiteral("XX"));
    delete f;
}

// A transfer racing the closing of its day: committed first, it is in the closing's balance; the closing first, the
// transfer waits on the desk and is refused.
TEST_F(TransfCaixaTest, ATransferRacingTheClosingOfItsDay)
{
    const QDate dia(2026, 1, 11);
    TTransferenciaCaixa t = transferencia(3, 1, dia, "40");
    TDatabase fechando;
    fechando.Open(params());
    const auto esperarBloqueio = [this] {
        for (int i = 0; i < 500 && linhas("select count(*) from pg_stat_activity where datname = current_database() "
                                          "and wait_event_type = 'Lock'").toInt() < 1; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };

    TDatabase transferindo;
    transferindo.Open(params());
    transferindo.StartTransaction();
    TransferirEntreCaixas(transferindo, t);
    std::string recusa;
    std::thread fechamento([&] {
        try {
            FecharCaixa(fechando, 1, 1, dia, 2);
        } catch (const std::exception& e) {
            recusa = e.what();
        }
    });
    esperarBloqueio();
    // Reconciled before it commits, so the closing that waited may count it.
    transferindo.Exec("update cxmv set cxmvcheckdt = now()");
    transferindo.Commit();
    fechamento.join();
    EXPECT_EQ(recusa, "");
    EXPECT_EQ(linhas("select cxfsaldo from cxf where cxfcxcod = 1 and cxfdfech::date = '2026-01-11'"),
              QStringLiteral("40.0000"));

    // The closing of the 12th holds desk 1: the transfer waits and meets the closed day.
    t.ConciliacaoDebito = t.ConciliacaoCredito = dia.addDays(1);
    fechando.StartTransaction();
    FecharCaixa(fechando, 1, 1, dia.addDays(1), 2);
    std::thread transferencia([&] {
        try {
            TransferirEntreCaixas(transferindo, t);
        } catch (const std::exception& e) {
            recusa = e.what();
        }
    });
    esperarBloqueio();
    fechando.Commit();
    transferencia.join();
    EXPECT_EQ(recusa, "Data de Lançamento não permitida. Caixa de destino fechado.");
    EXPECT_EQ(linhas("select count(*) from cxmv"), QStringLiteral("2"));
    transferindo.Close();
    fechando.Close();
}

} // namespace
