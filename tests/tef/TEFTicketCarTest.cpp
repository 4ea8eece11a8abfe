// The TicketCar client against a stand-in answering its files from a thread, the client program being a recorder of
// its arguments, with a recording fiscal printer.

#include "DuplosTEF.h"

#include "tests/support/CaminhosTeste.h"
#include "tests/support/Digitacao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace tavoren;
using tavoren::test::ClienteTEFLinhas;
using tavoren::test::ImpressoraTEF;

namespace {

class TEFTicketCarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The recorder is a separate program and learns from the environment where to write, so
        // the variable is set before any call can start it. TearDown removes it so that it does
        // not leak into later tests.
        qputenv("TAVOREN_REGISTRO_ARGUMENTOS", QFile::encodeName(argumentosArquivo()));
        impressora.Ligar(tef);
        tef.SetPathBackup(pasta.filePath(QStringLiteral("backup")));
        tef.SetArqLOG(pasta.filePath(QStringLiteral("logtef.txt")));
        tef.AutoFinalizarCupom = false;
        TVUVuTEFDTicketCar& t = tef.TEFTicketCar;
        t.SetArqTemp(pasta.filePath(QStringLiteral("TX/INTTCS.tmp")));
        t.SetArqReq(pasta.filePath(QStringLiteral("TX/INTTCS.001")));
        t.SetArqSTS(pasta.filePath(QStringLiteral("RX/INTTCS.RET")));
        t.SetArqResp(pasta.filePath(QStringLiteral("RX/INTTCS.001")));
        t.SetGPExeName(tavoren::test::CaminhoCompilacao(TAVOREN_REGISTRA_ARGUMENTOS));
        t.NumLoja = 3;
        t.NumCaixa = 7;
        QDir().mkpath(pasta.filePath(QStringLiteral("RX")));
        // Reads both lists when a request arrives, so a test can change them between calls. An
        // empty resposta leaves the answer file out and only the status goes back.
        cliente.Responder = [this](const QStringList&) -> QList<ClienteTEFLinhas::Arquivo> {
            QList<ClienteTEFLinhas::Arquivo> r;
            if (!resposta.isEmpty())
                r.append({tef.TEFTicketCar.ArqResp(), resposta});
            r.append({tef.TEFTicketCar.ArqSTS(), status});
            return r;
        };
        tef.Inicializar(gpTicketCar);
    }
    void TearDown() override { qunsetenv("TAVOREN_REGISTRO_ARGUMENTOS"); }
    QString argumentosArquivo() const { return pasta.filePath(QStringLiteral("argumentos.txt")); }
    // The client program's arguments, once it has run.
    QStringList argumentos() const
    {
        // The program runs at its own pace, so its file is polled for: 500 turns of 10 ms, about
        // five seconds at most.
        for (int i = 0; i < 500 && !QFile::exists(argumentosArquivo()); ++i)
            QThread::msleep(10);
        return LerLinhasTEF(argumentosArquivo());
    }
    QString campo(const QStringList& linhas, const char* chave) const
    {
        // Needs a seven-character key: with " = " that makes the ten characters mid(10) drops, so
        // "500-000 = CRT" gives "CRT". The first match wins, and an absent key gives a marker that
        // differs from an empty value.
        for (const QString& l : linhas)
            if (l.startsWith(QLatin1String(chave) + QStringLiteral(" = ")))
                return l.mid(10);
        return QStringLiteral("(ausente)");
    }

    QTemporaryDir pasta;
    TVUVuTEFD tef;
    ImpressoraTEF impressora;
    // The initializer calls pasta, so pasta has to stay declared above this member.
    ClienteTEFLinhas cliente{pasta.filePath(QStringLiteral("TX/INTTCS.001"))};
    QStringList resposta{QStringLiteral("514-000 = 2"), QStringLiteral("515-001 = 'LINHA 1'"),
                         QStringLiteral("515-002 = 'LINHA 2'")};
    QStringList status{QStringLiteral("517-000 = 0")};
};

TEST_F(TEFTicketCarTest, APaymentSendsTheSaleItemAndKeepsTheReceiptInTheAnswer)
{
    tef.TEFTicketCar.OnObtemDadosVenda = [](TVUVuTEFDTicketCarDadosVenda& d) {
        d.NumCOO = 456;
        d.CodTCS = QStringLiteral("77");
        d.CodProduto = 12;
        d.DescricaoProduto = QStringLiteral("DIESEL S10");
        d.QuantProduto = 2.5;
        d.VlrUnitario = 10.2;
        d.VlrDesconto = 0.5;
    };
    impressora.AbrirCupom(25.5);
    ASSERT_TRUE(tef.TEFTicketCar.CRT(25.5, QStringLiteral("01")));
    ASSERT_EQ(cliente.Requisicoes().size(), 1);
    const QStringList req = cliente.Requisicoes()[0];
    // Decimals travel as scaled integers: quantity 2.5 becomes 250, discount 0.5 becomes 50 and
    // total 25.5 becomes 2550, all times 100, while unit price 10.2 becomes 10200, times 1000.
    const struct {
        const char* chave;
        const char* valor;
    } casos[] = {{"500-000", "CRT"}, {"502-000", "7"},   {"504-000", "456"}, {"505-000", "3"},
                 {"506-000", "77"},  {"507-000", "250"}, {"508-000", "50"},  {"509-000", "12"},
                 {"509-001", "DIESEL S10"}, {"510-000", "2550"}, {"519-000", "10200"}, {"999-999", "0"}};
    for (const auto& c : casos)
        EXPECT_EQ(campo(req, c.chave), QLatin1String(c.valor)) << c.chave;
    EXPECT_TRUE(argumentos().isEmpty());

    ASSERT_EQ(tef.RespostasPendentes().Count(), 1);
    const TVUVuTEFDResp& p = *tef.RespostasPendentes()[0];
    EXPECT_EQ(p.ImagemComprovante1aVia, (QStringList{"LINHA 1", "LINHA 2"}));
    // The answer carries a single set of 515 lines, so the second copy has to be filled from the
    // first.
    EXPECT_EQ(p.ImagemComprovante2aVia, p.ImagemComprovante1aVia);
    // Neither the amount nor the header is in the answer lines; both must come from the request.
    EXPECT_EQ(p.ValorTotal, 25.5);
    EXPECT_EQ(p.Header, QStringLiteral("CRT"));
    EXPECT_EQ(p.LeInformacao(514), QStringLiteral("2"));  // the client's own lines stay

    // The client takes no confirmation: nothing is written.
    tef.TEFTicketCar.CNF(p.Rede, p.NSU, {}, {});
    QThread::msleep(50);
    EXPECT_EQ(cliente.Requisicoes().size(), 1);
}

TEST_F(TEFTicketCarTest, PriceUpdateStartsTheClientWithSlashASendingOnlyTheApplicationsLines)
{
    tef.TEFTicketCar.AtualizaPrecos = true;
    const QStringList lista{QStringLiteral("500-000 = ADM"), QStringLiteral("600-001 = 12;DIESEL;5,99"),
                            QStringLiteral("999-999 = 0")};
    tef.TEFTicketCar.OnObtemListaProdutos = [&lista](QStringList& l) { l = lista; };
    ASSERT_TRUE(tef.TEFTicketCar.ADM());
    // Equality with a one-item list checks both that a single request was sent and that no line
    // was added to the application's own.
    EXPECT_EQ(cliente.Requisicoes(), QList<QStringList>{lista});
    EXPECT_EQ(argumentos(), QStringList{QStringLiteral("/A")});
    EXPECT_EQ(impressora.eventos, (QStringList{"opeAbreGerencial", "Via:trGerencial:1:LINHA 1/LINHA 2",
                                               "opeFechaGerencial"}));
    EXPECT_TRUE(impressora.mensagens.isEmpty());
}

TEST_F(TEFTicketCarTest, ARefusalOrAMissingAnswerEndsWithAnEmptyError)
{
    tef.TEFTicketCar.OnObtemDadosVenda = [](TVUVuTEFDTicketCarDadosVenda&) {};
    // First case: status 3 with a text, which must be shown once. Second case: status 0 without an
    // answer file, which must fail without any message.
    const struct {
        QStringList status, resposta, mensagens;
    } casos[] = {{{"517-000 = 3", "517-001 = CARTAO INVALIDO"}, {"514-000 = 0"}, {"CARTAO INVALIDO"}},
                 {{"517-000 = 0"}, {}, {}}};
    for (const auto& c : casos) {
        status = c.status;
        resposta = c.resposta;
        impressora.mensagens.clear();
        impressora.AbrirCupom(10);
        try {
            tef.TEFTicketCar.CRT(10, QStringLiteral("01"));
            // Reached only if CRT returns instead of throwing.
            ADD_FAILURE();
        } catch (const EVUVuTEFDErro& e) {
            EXPECT_TRUE(e.Mensagem().isEmpty());
        }
        EXPECT_EQ(impressora.Mensagens(QStringLiteral("opmOK")), c.mensagens);
        EXPECT_EQ(tef.RespostasPendentes().Count(), 0);
        EXPECT_FALSE(QFile::exists(tef.TEFTicketCar.ArqReq()));
    }
}

TEST_F(TEFTicketCarTest, ACancellationIsLeftToTheClient)
{
    // The call reports failure and tells the operator in one message, without writing a request.
    EXPECT_FALSE(tef.TEFTicketCar.CNC(QStringLiteral("CRT"), QStringLiteral("101010"), {}, 10));
    EXPECT_EQ(impressora.Mensagens(QStringLiteral("opmOK")).size(), 1);
    EXPECT_TRUE(impressora.Mensagens(QStringLiteral("opmOK")).value(0).contains(QStringLiteral("TicketCar")));
    EXPECT_TRUE(cliente.Requisicoes().isEmpty());
}

} // namespace
