// The Banese client against a stand-in answering its files from a thread in a temporary folder, with a recording
// fiscal printer.

#include "DuplosTEF.h"

#include "tests/support/Digitacao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavoren;
using tavoren::test::ClienteTEFLinhas;
using tavoren::test::ImpressoraTEF;

namespace {

// An answer's first line: 18 characters, the status, 4 more, then the text.
QString linhaResposta(const QString& status, const QString& texto)
{
    return QStringLiteral("BANESE000000000000") + status + QStringLiteral("0000") + texto;
}

class TEFBaneseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        impressora.Ligar(tef);
        tef.SetPathBackup(pasta.filePath(QStringLiteral("backup")));
        tef.SetArqLOG(pasta.filePath(QStringLiteral("logtef.txt")));
        tef.AutoFinalizarCupom = false;
        TVUVuTEFDBanese& b = tef.TEFBanese;
        b.SetArqTemp(pasta.filePath(QStringLiteral("req/pergunta.tmp")));
        b.SetArqReq(pasta.filePath(QStringLiteral("req/pergunta.txt")));
        b.SetArqSTS(pasta.filePath(QStringLiteral("resp/status.txt")));
        b.SetArqResp(pasta.filePath(QStringLiteral("resp/resposta.txt")));
        b.SetArqRespBkp(pasta.filePath(QStringLiteral("resposta.txt")));
        b.ArqRespMovBkp = pasta.filePath(QStringLiteral("copiamovimento.txt"));
        b.OnObtemInformacao = [this](int& i) { i = opcao; };
        QDir().mkpath(pasta.filePath(QStringLiteral("resp")));
        cliente.Responder = [this](const QStringList& req) -> QList<ClienteTEFLinhas::Arquivo> {
            if (!req.value(0).startsWith(QStringLiteral("SP")))
                return {};
            return {{tef.TEFBanese.ArqSTS(), {QStringLiteral("OK")}}, {tef.TEFBanese.ArqResp(), {resposta}}};
        };
        tef.Inicializar(gpBanese);
    }
    QStringList requisicoes() const
    {
        QStringList r;
        for (const QStringList& l : cliente.Requisicoes())
            r << l.join(u'|');
        return r;
    }
    QStringList backups() const { return QDir(tef.PathBackup()).entryList(QDir::Files); }

    QTemporaryDir pasta;
    TVUVuTEFD tef;
    ImpressoraTEF impressora;
    ClienteTEFLinhas cliente{pasta.filePath(QStringLiteral("req/pergunta.txt"))};
    QString resposta;
    int opcao = -1;
};

TEST_F(TEFBaneseTest, APaymentWritesItsRequestConfirmsAtOnceAndBuildsTheAnswerFromTheReceipt)
{
    resposta = linhaResposta(QStringLiteral("00"), QString(40, u'A') + QString(40, u'B'));
    impressora.AbrirCupom(12.34);
    ASSERT_TRUE(tef.TEFBanese.CRT(12.34, QStringLiteral("01")));
    const QStringList r = requisicoes();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0], QStringLiteral("SP0001TTTTC000000001234"));
    EXPECT_EQ(r[0].size(), 23);
    EXPECT_EQ(r[1], QStringLiteral("CF0000TTTT00"));  // the client's protocol: confirmed right after approval
    EXPECT_EQ(LerLinhasTEF(tef.TEFBanese.ArqRespBkp()), QStringList{resposta});

    ASSERT_EQ(tef.RespostasPendentes().Count(), 1);
    const TVUVuTEFDResp& p = *tef.RespostasPendentes()[0];
    EXPECT_EQ(p.Header, QStringLiteral("CRT"));
    EXPECT_EQ(p.Rede, QStringLiteral("CRT"));
    EXPECT_EQ(p.ValorTotal, 12.34);
    EXPECT_EQ(p.NSU.size(), 6);  // the request's time, HHNNSS
    EXPECT_EQ(p.TextoEspecialOperador, QStringLiteral("IMPRIMINDO..."));
    EXPECT_EQ(p.ImagemComprovante1aVia, (QStringList{QString(40, u'A'), QString(40, u'B')}));
    EXPECT_EQ(p.ImagemComprovante2aVia, p.ImagemComprovante1aVia);
    EXPECT_EQ(backups().size(), 1);
}

TEST_F(TEFBaneseTest, ReceiptPiecesAreFortyCharactersFromTheTwentyFifth)
{
    const struct {
        int tamanho;
        QStringList pecas;
    } casos[] = {{80, {QString(40, u'x'), QString(40, u'x')}},
                 {81, {QString(40, u'x'), QString(40, u'x')}},  // a piece at the line's last character is not taken
                 {82, {QString(40, u'x'), QString(40, u'x'), QStringLiteral("xx")}}};
    for (const auto& c : casos)
        EXPECT_EQ(tef.TEFBanese.MontarResposta(QStringLiteral("0"), {linhaResposta(QStringLiteral("00"), QString(c.tamanho, u'x'))}, 1),
                  c.pecas)
            << c.tamanho;
}

TEST_F(TEFBaneseTest, ARefusalShowsTheClientsMessageAndKeepsTheEarlierCopy)
{
    GravarLinhasTEF(tef.TEFBanese.ArqRespBkp(), {QStringLiteral("ANTERIOR")});
    resposta = linhaResposta(QStringLiteral("05"), QStringLiteral("CARTAO BLOQUEADO"));
    impressora.AbrirCupom(10);
    EXPECT_FALSE(tef.TEFBanese.CRT(10, QStringLiteral("01")));
    EXPECT_EQ(impressora.Mensagens(QStringLiteral("opmOK")), QStringList{QStringLiteral("CARTAO BLOQUEADO")});
    EXPECT_EQ(requisicoes().size(), 1);  // nothing confirmed
    EXPECT_EQ(LerLinhasTEF(tef.TEFBanese.ArqRespBkp()), QStringList{QStringLiteral("ANTERIOR")});
    EXPECT_EQ(tef.RespostasPendentes().Count(), 0);
    EXPECT_FALSE(QFile::exists(tef.TEFBanese.ArqResp()));
}

TEST_F(TEFBaneseTest, TheConfirmationWritesItsLineAndAwaitsNoAnswer)
{
    GravarLinhasTEF(tef.TEFBanese.ArqSTS(), {QStringLiteral("OK")});
    GravarLinhasTEF(tef.TEFBanese.ArqResp(), {QStringLiteral("VELHA")});
    tef.TEFBanese.CNF({}, {}, {}, {});
    EXPECT_EQ(requisicoes(), QStringList{QStringLiteral("CF0000TTTT00")});
    EXPECT_FALSE(QFile::exists(tef.TEFBanese.ArqSTS()));
    EXPECT_FALSE(QFile::exists(tef.TEFBanese.ArqResp()));
}

TEST_F(TEFBaneseTest, CancellingAndUndoingAreLeftToTheClientAndTheBackupStays)
{
    EXPECT_FALSE(tef.TEFBanese.CNC(QStringLiteral("CRT"), QStringLiteral("101010"), {}, 10));
    EXPECT_THROW(tef.TEFBanese.NCN(QStringLiteral("CRT"), QStringLiteral("101010"), {}), EVUVuTEFDErro);
    EXPECT_EQ(impressora.Mensagens(QStringLiteral("opmOK")).size(), 2);
    EXPECT_TRUE(impressora.Mensagens(QStringLiteral("opmOK")).value(0).contains(QStringLiteral("101010")));

    TVUVuTEFArquivo a;
    a.GravaInformacao(899, 100, QStringLiteral("CRT"));
    a.GravaInformacao(899, 1, InformacaoTEF::DeBoolean(true));
    a.GravaInformacao(12, 0, QStringLiteral("101010"));
    const QString backup = QDir(tef.PathBackup()).filePath(QStringLiteral("VUVu_Banese_001.tef"));
    a.GravarArquivo(backup);
    tef.CancelarTransacoesPendentes();
    EXPECT_TRUE(QFile::exists(backup));
    EXPECT_TRUE(requisicoes().isEmpty());
}

TEST_F(TEFBaneseTest, TheWaitHasNoLimitAndEndsWhenTheOperatorInterrupts)
{
    cliente.Responder = nullptr;  // takes the request, never answers
    int voltas = 0;
    tef.OnAguardaResp = [&voltas](const QString&, int segundos, bool& interromper) {
        if (segundos >= 0 && ++voltas == 20)
            interromper = true;
    };
    impressora.AbrirCupom(10);
    EXPECT_THROW(tef.TEFBanese.CRT(10, QStringLiteral("01")), EVUVuTEFArquivo);
    EXPECT_EQ(voltas, 21);  // the answer's wait still runs its one round
    EXPECT_FALSE(tef.TEFBanese.RequisicaoEmAndamento());
    EXPECT_FALSE(QFile::exists(tef.TEFBanese.ArqReq()));
}

} // namespace
