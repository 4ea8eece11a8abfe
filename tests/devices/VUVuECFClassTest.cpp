// The driver base: the command exchange with a printer on a pseudo-terminal (time-outs, retries, bytes that keep
// flowing, NAK, the busy flag, the log), the table finders and the defaults of the drivers' operations.

#include "ECFSimulado.h"

#include "devices/devicelayer/VUVuUtil.h"
#include "tests/support/ScriptedAnswers.h"

#include <QFileInfo>
#include <QWidget>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// The fixture adds nothing to ECFSimulado, whose ecf, impressora, relogio, pasta and log() the
// tests share. A test sets the script or state of impressora, drives the driver through ecf.ECF(),
// then checks the answer, the exception, the log or the commands received.
class VUVuECFClassTest : public ECFSimulado {};

TEST_F(VUVuECFClassTest, CommandExchangeWithTimeOutsRetriesFlowAndNak)
{
    struct Caso {
        const char* nome;
        std::function<void(TImpressoraSimulada&)> roteiro;
        bool reTentar;
        std::vector<int> respostas;  // answers to the retry question
        const char* resposta;        // the answer returned, or nothing when it raises
        const char* erro;            // the message raised
        int minimoMs;                // least time of the devices' clock the exchange took
    };
    // The silent rows differ only in retrying. Without it one wait of at least 3000 ms ends in the
    // error; with it, mrYes buys a second wait and mrNo gives up, so at least 6000 ms pass. The
    // byte-by-byte row must succeed although it outlasts a silent wait: the frame is STX, five
    // letters and ETX, seven bytes a second apart, so bytes that keep coming must keep the
    // exchange alive.
    const Caso casos[] = {
        {"silence without retry", [](TImpressoraSimulada& i) { i.Silenciar(); }, false, {}, nullptr,
         "Impressora Simulada não está respondendo", 3000},
        {"silence, retried once", [](TImpressoraSimulada& i) { i.Silenciar(); }, true, {mrYes, mrNo}, nullptr,
         "Impressora Simulada não está respondendo", 6000},
        {"a byte a second for seven seconds", [](TImpressoraSimulada& i) { i.ByteAByte("ABCDE", 1000); }, false, {},
         "ABCDE", nullptr, 6000},
        {"NAK", [](TImpressoraSimulada& i) { i.NAK(); }, false, {}, nullptr,
         "Impressora Simulada não reconheceu o Comando", 0},
    };
    ecf.Ativar();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedAnswers respostas;
        for (int r : c.respostas)
            respostas.Responder(r);
        ecf.SetReTentar(c.reTentar);
        c.roteiro(impressora);
        const qint64 inicio = relogio.AgoraMs();
        try {
            const QString r = ecf.ECF().EnviaComando(QStringLiteral("XX"));
            // A row that expects an error has no resposta, so a normal return is compared with
            // "(erro)" and fails. The handler does the reverse with "(sem erro)", so neither
            // outcome can pass unnoticed.
            EXPECT_EQ(r, QString::fromLatin1(c.resposta ? c.resposta : "(erro)"));
        } catch (const EVUVuECFErro& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.erro ? c.erro : "(sem erro)"));
        }
        EXPECT_GE(relogio.AgoraMs() - inicio, c.minimoMs);
        // The busy flag must be down after an exception as well as after an answer, or the next
        // row's command would be refused as busy.
        EXPECT_FALSE(ecf.ECF().AguardandoResposta());
        if (!c.respostas.empty()) {
            // Only the retry row scripts answers, and it must use both: one question after each
            // silent wait.
            EXPECT_EQ(respostas.Mensagens().size(), 2);
        }
        EXPECT_TRUE(impressora.RoteiroVazio());
    }
    // The time-out is logged with what was received (nothing), and the printer is still usable.
    EXPECT_TRUE(log().contains(QStringLiteral("RespostaComando: \r\n")));
    EXPECT_EQ(ecf.ECF().EnviaComando(QStringLiteral("VE")), QStringLiteral("1.00"));
}

TEST_F(VUVuECFClassTest, CommandTimeOutRaisedForOneCommandOnlyAlsoAfterAFailure)
{
    ecf.Ativar();
    ecf.SetReTentar(false);
    int durante = 0;
    // The handler also runs when the flag drops, so the time-out is sampled only while the driver
    // is waiting, which is when the temporary value applies.
    ecf.SetOnAguardandoRespostaChange([&](TVUVuECFClass* d) {
        if (d->AguardandoResposta())
            durante = d->TimeOut();
    });
    ecf.SetTimeOut(20);
    // The value passed is a minimum: 10 does not shorten the configured 20. Below, 10 does replace
    // 5 for the one command, and 5 must be back even though that command throws.
    ecf.ECF().EnviaComandoComTimeOut(QStringLiteral("VE"), 10);
    EXPECT_EQ(durante, 20);
    EXPECT_EQ(ecf.TimeOut(), 20);

    ecf.SetTimeOut(5);
    impressora.Silenciar();
    EXPECT_THROW(ecf.ECF().EnviaComandoComTimeOut(QStringLiteral("VE"), 10), EVUVuECFTimeOut);
    EXPECT_EQ(durante, 10);
    EXPECT_EQ(ecf.TimeOut(), 5);
}

TEST_F(VUVuECFClassTest, ACommandFromTheWaitMessageIsRefusedBusyWhileTheFirstGoesOn)
{
    QWidget principal;  // the wait window stands over the program's main window
    principal.show();
    ecf.SetExibeMensagem(true);
    ecf.SetTimeOut(6);
    ecf.SetTempoInicioMsg(1);
    ecf.Ativar();
    // Clears the recorded commands so that the final comparison sees only what this exchange sent.
    impressora.LimparComandos();
    QStringList recusas, mensagens;
    ecf.SetOnMsgAguarde([&](const QString& m) {
        mensagens << m;
        // An empty message marks the end of the wait, and one refusal is enough, so the nested
        // command is not tried again after it has been refused.
        if (m.isEmpty() || !recusas.isEmpty())
            return;
        try {
            ecf.ECF().EnviaComando(QStringLiteral("VE"));
        } catch (const EVUVuECFOcupado& e) {
            recusas << e.Mensagem();
        }
    });
    // With 1500 ms between bytes the answer takes long enough for the wait message to appear, yet
    // no gap reaches the time-out set above.
    impressora.ByteAByte("OK", 1500);
    EXPECT_EQ(ecf.ECF().EnviaComando(QStringLiteral("XX")), QStringLiteral("OK"));
    ASSERT_EQ(recusas.size(), 1);
    EXPECT_EQ(recusas[0], QStringLiteral("Componente VUVuECF ocupado\r\nAguardando resposta do comando anterior"));
    ASSERT_GE(mensagens.size(), 2);
    EXPECT_TRUE(mensagens[0] == QStringLiteral("Impressora está trabalhando")
                || mensagens[0].startsWith(QStringLiteral("Aguardando a resposta da Impressora: ")))
        << mensagens[0].toStdString();
    EXPECT_EQ(mensagens.last(), QString());
    // The refused VE must never reach the printer, where it would mix with the answer still
    // arriving for XX.
    EXPECT_EQ(impressora.Comandos(), QStringList{QStringLiteral("XX")});
}

TEST_F(VUVuECFClassTest, LogNamesControlBytesAndIsTheOwnersOnly)
{
    ecf.Ativar();
    // Control byte 2 has a name and is logged as [STX]; character 200 has none and is logged by
    // number. The text serves one command only, and the driver empties it afterwards.
    ecf.ECF().ComandoLOG = QStringLiteral("Teste ") + QChar(2) + QChar(200);
    ecf.ECF().EnviaComando(QStringLiteral("VE"));
    const QString texto = log();
    EXPECT_TRUE(texto.contains(QStringLiteral("Teste [STX][200]")));
    EXPECT_TRUE(texto.contains(QStringLiteral("TX -> [STX]VE[ETX]")));
    EXPECT_TRUE(texto.contains(QStringLiteral("RX <- [STX]1.00[ETX]")));
    EXPECT_TRUE(texto.contains(QStringLiteral("ATIVAR - ")));
    // In Qt's permission flags 0x0077 covers read, write and execute for group and others, so the
    // result is zero only when neither has access.
    EXPECT_EQ(QFileInfo(pasta.filePath(QStringLiteral("ecf.log"))).permissions() & 0x0077, 0);
    EXPECT_TRUE(ecf.ECF().ComandoLOG.isEmpty());

    // A log handler that takes the line keeps it out of the file.
    QStringList tomadas;
    ecf.SetOnGravarLog([&](const QString& l, bool& tratado) {
        tomadas << l;
        tratado = true;
    });
    const qint64 antes = QFileInfo(pasta.filePath(QStringLiteral("ecf.log"))).size();
    ecf.ECF().EnviaComando(QStringLiteral("VE"));
    EXPECT_FALSE(tomadas.isEmpty());
    EXPECT_EQ(QFileInfo(pasta.filePath(QStringLiteral("ecf.log"))).size(), antes);
}

TEST_F(VUVuECFClassTest, TaxRateAndPaymentFormFinders)
{
    // Each entry is index, type letter and rate. Two rates share 18.00, so "18" must give the
    // first, 01, while "18S" uses the letter to reach 02.
    impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Aliquotas = QStringLiteral("01T18.00;02S18.00;03T18.50"); });
    ecf.Ativar();
    struct Caso {
        const char* texto;
        const char* indice;  // the rate found, or nothing
        const char* reescrito;
        const char* erro;
    };
    for (const Caso& c : {Caso{"18", "01", "01", nullptr}, Caso{"18S", "02", "02", nullptr},
                          Caso{"18,5T", "03", "03", nullptr}, Caso{"FF", nullptr, "F1", nullptr},
                          Caso{"S01", "01", "01", nullptr}, Caso{"abc", nullptr, "", "Aliquota inválida: abc"},
                          Caso{"7", nullptr, "", "Aliquota não encontrada: 7"}}) {
        SCOPED_TRACE(c.texto);
        QString texto = QLatin1String(c.texto);
        try {
            // The finder also rewrites its argument: to the index of the rate found, or to F1 for
            // "FF", which returns null without raising. For an unknown rate or unreadable text it
            // raises instead.
            TVUVuECFAliquota* a = ecf.ECF().AchaICMSAliquotaPorTexto(texto);
            EXPECT_EQ(a ? a->Indice : QString(), QLatin1String(c.indice));
            EXPECT_EQ(texto, QLatin1String(c.reescrito));
        } catch (const EVUVuECFCMDInvalido& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.erro ? c.erro : "(sem erro)"));
        }
    }
    // The value is matched to two decimals: 17.996 rounds to 18.00 and finds rate 01, while 17.994
    // rounds to 17.99 and finds nothing.
    TVUVuECFAliquota* quase = ecf.ECF().AchaICMSAliquotaPorValor(17.996, u'T');
    ASSERT_NE(quase, nullptr);
    EXPECT_EQ(quase->Indice, QStringLiteral("01"));
    EXPECT_EQ(ecf.ECF().AchaICMSAliquotaPorValor(17.994, u'T'), nullptr);

    impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Formas = {QStringLiteral("Dinheiro")}; });
    // "DIN" is only the start of "Dinheiro" and differs in case. It is found when the second
    // argument is false and refused when it is true.
    EXPECT_NE(ecf.ECF().AchaFPGDescricao(QStringLiteral("DIN"), false, true), nullptr);
    EXPECT_EQ(ecf.ECF().AchaFPGDescricao(QStringLiteral("DIN"), true, true), nullptr);
}

TEST_F(VUVuECFClassTest, StatesThatRefuseACouponAndOperationsTheDriverLacks)
{
    ecf.Ativar();
    impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Estado = 'P'; });
    try {
        ecf.ECF().TestaPodeAbrirCupom();
        // FAIL leaves the test at once, so a call that does not raise cannot slip past the message
        // check in the handler.
        FAIL();
    } catch (const EVUVuECFCMDInvalido& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Estado da impressora Simulada  é \r\n estPagamento (não é Livre) "));
    }
    impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Estado = 'L'; });
    EXPECT_TRUE(ecf.ECF().TestaPodeAbrirCupom());

    try {
        ecf.ECF().CancelaItemNaoFiscal(1);
        FAIL();
    } catch (const EVUVuECFCMDInvalido& e) {
        // No forum to send the user to: the message ends with the printer's name.
        EXPECT_EQ(e.Mensagem(),
                  QStringLiteral("Procedure: CancelaItemNaoFiscal \r\n não implementada para a Impressora: Simulada"));
    }
    // The name ends with the serial number's last five digits, 12345. The extension fits day,
    // month and year with letters counting on from A = 10: 25 gives P, 12 gives C and 13 gives D.
    EXPECT_EQ(NomeArqCAT52(QStringLiteral("SW"), QStringLiteral("ABC0012345"), QDate(2013, 12, 25)),
              QStringLiteral("SW112345.PCD"));
}

} // namespace
