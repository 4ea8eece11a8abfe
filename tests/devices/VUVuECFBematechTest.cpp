// The Bematech driver through the fiscal printer component, on the simulated Bematech printer of a pseudo-terminal
// (the devices' clock ten times faster): frames byte for byte, acknowledgements and status bytes, the state, the
// sales' commands, whole coupons of both generations, non-fiscal receipts, reports in blocks, the last Reducao Z
// against a golden text, and the cheque layouts.

#include "devices/VUVuECF.h"
#include "devices/bematech/VUVuCHQClass.h"
#include "devices/bematech/VUVuECFBematech.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "platform/IniFile.h"
#include "tests/devices/DocumentosLinhaRuim.h"
#include "tests/support/BematechSimulada.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/FalhaTeste.h"
#include "tests/support/ImpressoraFiscalTeste.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

// The list takes ints because a braced list of char would reject 255 as a narrowing conversion;
// the cast keeps the low eight bits. The result carries its own size, so frames with zeros inside,
// such as {2, 4, 0, 0x1C, 0x13, 0x2F, 0}, keep all seven bytes where a plain string literal would
// end at the first zero when read as text.
QByteArray bytes(std::initializer_list<int> b)
{
    QByteArray r;
    for (int v : b)
        r += char(v);
    return r;
}

// Turns a command kept as text back into the bytes of the line: every character up to code 255
// becomes exactly one byte, so QChar(27) is compared as 0x1B and not as a UTF-8 sequence.
QByteArray latin1(const QString& s) { return s.toLatin1(); }

// One printer on its line and the component driving it.
struct Bancada {
    // Leaves the component configured but not activated, so a test can look at the activation's
    // own frames or change the printer first. The two flags are set on the simulated printer
    // alone; the driver has to find out the generation by itself when it activates.
    explicit Bancada(bool estendido = true, bool termica = true)
    {
        // The clock is installed globally by address, and the one before it is kept for the
        // destructor. It comes before everything else, so that the whole life of the component
        // runs on the fast clock.
        anterior = InstalarRelogioDispositivo(&relogio);
        impressora.AlterarProtocolo<TProtocoloBematechSimulado>([&](auto& p) {
            p.Estendido = estendido;
            p.Termica = termica;
        });
        // A fixed date and time in the printer, so the state by the clock, the Redução Z and its
        // golden text do not change with the day the tests run.
        impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.DataHora = QDateTime(QDate(2024, 3, 15), QTime(10, 0)); });
        ecf.SetModelo(ecfBematech);
        ecf.SetPorta(impressora.Porta());
        // Three seconds of the devices' clock, which is 0.3 s of real time at the factor of 10.
        ecf.SetTimeOut(3);
        ecf.SetExibeMensagem(false);
        ecf.SetBloqueiaMouseTeclado(false);
        ecf.SetReTentar(false);
        ecf.SetArqLOG(pasta.filePath(QStringLiteral("ecf.log")));
    }
    // Runs before any member is destroyed, so the deactivation still finds the printer on its line
    // and the log's folder on disk. A failure in it is swallowed: an exception leaving a
    // destructor would end the whole test program, and several cases finish with the line in a bad
    // state on purpose.
    ~Bancada()
    {
        try {
            ecf.Desativar();
        } catch (...) {
        }
        // Done after the deactivation, whatever became of it, and before `relogio` dies with the
        // bench; otherwise the global clock would point to a destroyed object in the next test.
        InstalarRelogioDispositivo(anterior);
    }
    // The cast is unchecked: it holds because the constructor chose ecfBematech. A test that sets
    // another model on this bench must not call it.
    TVUVuECFBematech& driver() { return static_cast<TVUVuECFBematech&>(ecf.ECF()); }
    // What the activation sent is forgotten, so the counts of commands and frames in a test begin
    // at zero: the case that expects exactly 3 frames after three refusals relies on it. Tests of
    // the activation itself call ecf.Ativar() instead, to keep those frames.
    void ativar()
    {
        ecf.Ativar();
        impressora.LimparComandos();
    }
    // The commands received, without their ESC or FS prefix.
    QStringList comandos() const
    {
        // With the prefix cut, the command's own byte comes first on both generations, so one
        // pattern such as "^\x06" finds the Leitura X whether it went after ESC or after FS.
        QStringList r;
        for (const QString& c : impressora.Comandos())
            r << c.mid(1);
        return r;
    }
    QString log() const
    {
        // A log that cannot be opened reads as empty text. A check that something is absent from
        // it would then pass by itself, so it needs a check beside it that something else is
        // present.
        QFile f(pasta.filePath(QStringLiteral("ecf.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // The same factor as the printer's below: delays scripted on the printer and time-outs counted
    // by the driver must be in the same time, or a pause of 2500 ms would no longer lie beyond the
    // driver's one second.
    TRelogioAcelerado relogio{10};
    const IRelogioDispositivo* anterior = nullptr;
    // Declared before the component, and therefore destroyed after it: the port the component was
    // given belongs to this printer.
    TImpressoraSimulada impressora{std::make_unique<TProtocoloBematechSimulado>(), 10};
    QTemporaryDir pasta;
    TVUVuECF ecf;
};

// MontaFrame is called with no printer and no activation. A frame is the byte 2, the length in two
// bytes with the low one first, the prefix, the command, and the sum of prefix and command in two
// bytes, again low first. The length counts prefix, command and sum: 1 + 1 + 2 = 4 for the status
// request, whose sum after ESC is 0x1B + 0x13 = 0x2E.
TEST(BematechQuadro, FramesOfStatusRequestAndPrefixedCommands)
{
    TVUVuECF ecf;
    ecf.SetModelo(ecfBematech);
    auto& d = static_cast<TVUVuECFBematech&>(ecf.ECF());
    // `quadro` is the whole expected frame, except for the command of 300 bytes, whose frame is
    // built in the loop. An empty command must give an empty frame, not one with a prefix alone.
    // The single byte 27 is taken as the command itself, hence the length 3 (one byte and the
    // sum).
    const struct {
        bool estendido;
        QString comando;
        QByteArray quadro;
    } casos[] = {
        {false, QString(QChar(19)), bytes({2, 4, 0, 0x1B, 0x13, 0x2E, 0})},
        {true, QString(QChar(19)), bytes({2, 4, 0, 0x1C, 0x13, 0x2F, 0})},
        // Already prefixed: no second prefix, the checksum over the command as given.
        {true, QString(QChar(27)) + QChar(19), bytes({2, 4, 0, 0x1B, 0x13, 0x2E, 0})},
        // The older printers' totalizers read is the single byte 27.
        {false, QString(QChar(27)), bytes({2, 3, 0, 0x1B, 0x1B, 0})},
        {false, QString(), QByteArray()},
        // The checksum's high byte: 300 bytes of 'A' (65) and the prefix.
        {false, QString(300, u'A'), QByteArray()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.comando.size());
        // Written directly, since no activation finds out the generation here; it alone decides
        // between the prefixes 28 and 27.
        d.StatusEstendido = c.estendido;
        QByteArray esperado = c.quadro;
        if (c.comando.size() == 300) {
            // The sum is 27 + 300 × 65 = 19527, that is 71 + 76 × 256, so the frame ends in the
            // bytes 71 and 76. The length is 1 + 300 + 2 = 303, sent as 47 and 1. A frame that
            // kept only the low bytes would pass the short cases and fail this one.
            const int soma = 27 + 300 * 65;
            esperado = bytes({2, 303 % 256, 303 / 256}) + QByteArray(1, 27) + QByteArray(300, 'A') + char(soma % 256)
                       + char(soma / 256);
        }
        EXPECT_EQ(latin1(d.MontaFrame(c.comando)), esperado);
    }
}

TEST(BematechAtivacao, ExtendedAndOlderPrintersAnswerTheirOwnFrames)
{
    {
        // Each bench lives in its own block: the first must put the clock back before the second
        // installs its own, and its printer must be gone from the test's view of frames.
        Bancada b(true);
        b.ecf.Ativar();
        ASSERT_FALSE(b.impressora.Quadros().isEmpty());
        EXPECT_EQ(b.impressora.Quadros().first(), bytes({2, 4, 0, 0x1C, 0x13, 0x2F, 0}));
        EXPECT_TRUE(b.driver().StatusEstendido);
        EXPECT_TRUE(b.ecf.MFD());
        EXPECT_EQ(b.ecf.NumVersao(), QStringLiteral("010100"));
        EXPECT_EQ(b.driver().GetSubModeloECF(), QStringLiteral("MP-4000 TH FI"));
    }
    {
        // An older printer refuses the FS frame three times; the driver falls back to ESC without asking.
        Bancada b(false, false);
        bool perguntou = false;
        // The answer goes back through the reference: false gives up the repetition. The question
        // is recorded to show that the refusal of the first prefix goes through the same path as
        // the refusal of any other command.
        b.ecf.SetOnMsgRetentar([&](const QString&, const QString&, bool& r) {
            perguntou = true;
            r = false;
        });
        b.ecf.Ativar();
        const QList<QByteArray> q = b.impressora.Quadros();
        // Frames 0 to 2 are the same status request with the FS prefix, refused each time, and
        // frame 3 is the first with ESC. At least four, since the activation goes on reading once
        // the older prefix is accepted; the assertion also keeps the indexes below in range.
        ASSERT_GE(q.size(), 4);
        EXPECT_EQ(q[0], bytes({2, 4, 0, 0x1C, 0x13, 0x2F, 0}));
        EXPECT_EQ(q[3], bytes({2, 4, 0, 0x1B, 0x13, 0x2E, 0}));
        EXPECT_TRUE(perguntou);  // the third refusal asks; "no" passes it on to the fallback
        EXPECT_FALSE(b.driver().StatusEstendido);
        EXPECT_FALSE(b.ecf.MFD());
        // The older generation gives a version of four digits, the extended one six ("010100");
        // the sales' commands and the barcodes are chosen by comparing these texts.
        EXPECT_EQ(b.ecf.NumVersao(), QStringLiteral("0310"));
    }
}

// A port that is not serial is refused with a message that names the model, and the failed
// activation must not leave the component marked active.
TEST(BematechAtivacao, RequiresASerialPort)
{
    TVUVuECF ecf;
    ecf.SetModelo(ecfBematech);
    ecf.SetPorta(QStringLiteral("USB"));
    try {
        ecf.Ativar();
        FAIL();
    } catch (const EVUVuECFErro& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("A impressora: Bematech requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)"));
    }
    EXPECT_FALSE(ecf.Ativo());
}

// The protocol's cases: acknowledgements, status bytes, paper, the end of an answer and of printing, the state by
// the clock, the firmware's barcodes and the columns by serial number.
TEST(BematechProtocolo, Casos)
{
    // The status request serves as the neutral command of the cases: it changes nothing in the
    // printer, so the driver may repeat it freely and only the handling of the answer is under
    // test.
    const QString status(QChar(19));
    // `executar` receives a bench already activated, with its list of commands empty. `estendido`
    // chooses both the extended status and the thermal printer.
    struct Caso {
        const char* nome;
        bool estendido;
        std::function<void(Bancada&)> executar;
    };
    const std::vector<Caso> casos = {
        {"ACK 255 is an acknowledgement", true,
         [&](Bancada& b) {
             // An extended answer is the acknowledgement, ST1, ST2 and ST3 in two bytes with the
             // low one first: five bytes. All zeros after the first mean no error, so only the
             // value 255 is being tried.
             b.impressora.Responder(bytes({255, 0, 0, 0, 0}));
             EXPECT_NO_THROW(b.driver().EnviaComando(status));
             EXPECT_EQ(b.driver().ACK, 255);
         }},
        {"NAK three times and no: the refusal passes on", true,
         [&](Bancada& b) {
             // Three refusals use up the driver's attempts. The handler is asked once, at the
             // third, and its "no" turns the refusal into the exception, so three frames went out
             // and not four.
             for (int i = 0; i < 3; ++i)
                 b.impressora.NAK();
             int perguntas = 0;
             b.ecf.SetOnMsgRetentar([&](const QString& m, const QString& passo, bool& r) {
                 ++perguntas;
                 EXPECT_EQ(passo, QStringLiteral("LerACK"));
                 EXPECT_TRUE(m.startsWith(QStringLiteral("Impressora Bematech não reconheceu o Comando\r\n (ACK = 21)")));
                 EXPECT_TRUE(m.contains(QStringLiteral("Se o problema persistir, verifique os cabos")));
                 r = false;
             });
             try {
                 b.driver().EnviaComando(status);
                 ADD_FAILURE();
             } catch (const EVUVuECFSemResposta& e) {
                 EXPECT_EQ(e.Mensagem(), QStringLiteral("Impressora Bematech não reconheceu o Comando\r\n (ACK = 21)"));
             }
             EXPECT_EQ(perguntas, 1);
             EXPECT_EQ(b.impressora.Quadros().size(), 3);
         }},
        {"NAK four times and yes: asked at the third and the fourth, the same frame again", true,
         [&](Bancada& b) {
             for (int i = 0; i < 4; ++i)
                 b.impressora.NAK();
             int perguntas = 0;
             // Counts the question and answers yes in one expression, as the count is already
             // above zero when it is compared.
             b.ecf.SetOnMsgRetentar([&](const QString&, const QString&, bool& r) { r = ++perguntas > 0; });
             EXPECT_NO_THROW(b.driver().EnviaComando(status));
             // Four refusals with questions from the third on: one at the third, one at the
             // fourth. The fifth frame is the one accepted, and it must be byte for byte the
             // first.
             EXPECT_EQ(perguntas, 2);
             const QList<QByteArray> q = b.impressora.Quadros();
             ASSERT_EQ(q.size(), 5);
             EXPECT_EQ(q[0], q[4]);
         }},
        {"silence once: the frame goes again", true,
         [&](Bancada& b) {
             // One answer withheld: the time-out is logged as ACK = 0 and the frame goes again
             // without any question. Blind repetition is right only for a command that prints and
             // stores nothing; the BematechRespostaIncerta tests hold the rule for the others.
             b.impressora.Silenciar();
             EXPECT_NO_THROW(b.driver().EnviaComando(status));
             EXPECT_EQ(b.impressora.Quadros().size(), 2);
             EXPECT_TRUE(b.log().contains(QStringLiteral("RX <- ACK = 0 Falha: 0")));
         }},
        {"another byte is an invalid answer", true,
         [&](Bancada& b) {
             // Queued once for each of the driver's attempts, as with the refusals above. The
             // message must quote the byte received, 7, and differ from the one for a refusal.
             for (int i = 0; i < 3; ++i)
                 b.impressora.Responder(bytes({7}));
             try {
                 b.driver().EnviaComando(status);
                 ADD_FAILURE();
             } catch (const EVUVuECFSemResposta& e) {
                 EXPECT_EQ(e.Mensagem(), QStringLiteral("Erro. Resposta da Impressora Bematech inválida\r\n (ACK = 7)"));
             }
         }},
        {"ST1 0x40 with ST3 0: only the paper-low notice", true,
         [&](Bancada& b) {
             // The bit 0x40 of ST1 is a warning. With no code in ST3 the command counts as done,
             // the event fires once and the paper-low state can be read afterwards.
             int avisos = 0;
             b.ecf.SetOnMsgPoucoPapel([&](TVUVuECFClass*) { ++avisos; });
             b.impressora.Responder(bytes({6, 0x40, 0, 0, 0}));
             EXPECT_NO_THROW(b.driver().EnviaComando(status));
             EXPECT_EQ(avisos, 1);
             EXPECT_TRUE(b.driver().GetPoucoPapel());
         }},
        {"ST1 0x01 with ST3 4: the code's message alone", true,
         [&](Bancada& b) {
             // Here ST3 is 4 (low byte 4, high byte 0). With a code in ST3 the message carries
             // that code's text alone, without adding a text for the ST1 bit.
             b.impressora.Responder(bytes({6, 0x01, 0, 4, 0}));
             try {
                 b.driver().EnviaComando(status);
                 ADD_FAILURE();
             } catch (const EVUVuECFSemResposta& e) {
                 EXPECT_EQ(e.Mensagem(),
                           QStringLiteral("Erro retornado pela Impressora: Bematech\r\n\r\nTipo de parâmetro inválido\r\n"));
             }
             // The failed command must leave no expected length behind, or the next one could wait
             // for data that never comes.
             EXPECT_EQ(b.driver().TamanhoResposta, 0);
         }},
        {"older printer: coupon open is no error for the status request only", false,
         [&](Bancada& b) {
             // An open coupon sets the bit 0x02 in ST1. To the status request it is information,
             // to be read in ST1; to a Leitura X the same bit is the reason the printer did not
             // print, and becomes the error.
             b.ecf.AbreCupom();
             EXPECT_NO_THROW(b.driver().EnviaComando(status));
             EXPECT_EQ(b.driver().ST1 & 0x02, 0x02);
             try {
                 b.ecf.LeituraX();
                 ADD_FAILURE();
             } catch (const EVUVuECFSemResposta& e) {
                 EXPECT_EQ(e.Mensagem(), QStringLiteral("Erro retornado pela Impressora: Bematech\r\n\r\nCupom aberto\r\n"));
             }
         }},
        {"ETX among the last bytes, then more within a second", true,
         [&](Bancada& b) {
             // The answer comes in two parts, each with its delay in milliseconds. The first
             // already ends in ETX (3), but the second comes 500 ms later, inside the second the
             // driver still listens: a driver that stopped at the first ETX would lose LINHA 2.
             TImpressoraSimulada::Resposta r;
             r.tipo = TImpressoraSimulada::Resposta::Partes;
             r.partes = {{bytes({6, 0, 0, 0, 0}) + "LINHA 1\n" + char(3), 0}, {"LINHA 2\n" + QByteArray(1, 3), 500}};
             b.impressora.Roteiro(r);
             QStringList linhas;
             b.driver().LeituraXSerial(linhas);
             EXPECT_TRUE(linhas.join(u'|').contains(QStringLiteral("LINHA 2")));
         }},
        {"ETX, then a second of silence ends the answer", true,
         [&](Bancada& b) {
             TImpressoraSimulada::Resposta r;
             r.tipo = TImpressoraSimulada::Resposta::Partes;
             // The same answer with the second part after 2500 ms, beyond the second of silence:
             // the first ETX stands as the end and the late text must not enter the result.
             r.partes = {{bytes({6, 0, 0, 0, 0}) + "LINHA 1\n" + char(3), 0}, {"TARDE\n" + QByteArray(1, 3), 2500}};
             b.impressora.Roteiro(r);
             QStringList linhas;
             b.driver().LeituraXSerial(linhas);
             // The text "LINHA 1" with its line feed splits into that line and an empty one, hence
             // the bar at the end of the joined list.
             EXPECT_EQ(linhas.join(u'|'), QStringLiteral("LINHA 1|"));
         }},
        {"an error status ends a variable answer at once", true,
         [&](Bancada& b) {
             // ST1 0x04 with ST3 1 and no data behind. A reading of variable length normally ends
             // at ETX, which will not come after an error, so the status has to end the wait by
             // itself.
             b.impressora.Responder(bytes({6, 0x04, 0, 1, 0}));
             QStringList linhas;
             try {
                 b.driver().LeituraXSerial(linhas);
                 ADD_FAILURE();
             } catch (const EVUVuECFSemResposta& e) {
                 EXPECT_TRUE(e.Mensagem().endsWith(QStringLiteral("Comando inválido\r\n")));
             }
         }},
        {"long printing: the polls keep the command alive past its time-out", true,
         [&](Bancada& b) {
             // 12000 ms of printing is four times the time-out of 3 s. The command survives
             // because each status poll answered while the printer works renews the wait.
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.ImpressaoMs = 12000; });
             const qint64 inicio = RelogioDispositivo().AgoraMs();
             EXPECT_NO_THROW(b.ecf.LeituraX());
             // Measured on the devices' clock, the same that counts the time-out: more than 9000
             // ms must pass, in about a second of real time. The log lines then prove that the
             // polls kept the command alive, and not a longer time-out.
             EXPECT_GT(RelogioDispositivo().AgoraMs() - inicio, 3000 * 3);
             EXPECT_TRUE(b.log().contains(QStringLiteral("VerificaFimImpressao: Pedindo o Status (19)")));
             EXPECT_TRUE(b.log().contains(QStringLiteral("OK... Aguardando ST1 e ST2")));
         }},
        {"off line while printing: polls wait for CTS", true,
         [&](Bancada& b) {
             TLinhasModemSimuladas linhas;
             b.ecf.Device().SetLinhasModem(&linhas);
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.ImpressaoMs = 1000; });
             // CTS is down before the command starts, so the printer counts as off line and the
             // reading fails before anything is printed.
             linhas.Cts = false;
             EXPECT_THROW(b.ecf.LeituraX(), EVUVuECFSemResposta);  // not on line before the command
             // `linhas` is local to this case while the component lives on until the bench is
             // destroyed; the pointer has to be taken back before the case returns.
             b.ecf.Device().SetLinhasModem(nullptr);
         }},
        {"01:59 after yesterday's movement is free, 02:00 requires a Z", true,
         [&](Bancada& b) {
             // Only the hour changes between the two checks. Yesterday's movement stays open until
             // two in the morning, so 01:59 on the 15th with a movement of the 14th is still free,
             // and one minute later the same printer requires the Z. The second Alterar leaves the
             // movement's date as it was.
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) {
                 e.DataMovimento = QDate(2024, 3, 14);
                 e.DataHora = QDateTime(QDate(2024, 3, 15), QTime(1, 59));
             });
             EXPECT_EQ(b.ecf.Estado(), estLivre);
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.DataHora = QDateTime(QDate(2024, 3, 15), QTime(2, 0)); });
             EXPECT_EQ(b.ecf.Estado(), estRequerZ);
         }},
        {"firmware 010000 drops code 39, 010001 prints it between asterisks", true,
         [&](Bancada& b) {
             // The version the driver keeps is written directly, to try both sides of the limit
             // without two printers. Below 010001 the whole tag, text included, gives nothing, so
             // no loose digits are printed where the bars would have been.
             b.driver().CacheNumVersao = QStringLiteral("010000");
             EXPECT_EQ(b.driver().TraduzirTagBloco(QStringLiteral("<code39>"), QStringLiteral("123")), QString());
             EXPECT_EQ(b.driver().TraduzirTagBloco(QStringLiteral("<codabar>"), QStringLiteral("123")), QString());
             b.driver().CacheNumVersao = QStringLiteral("010001");
             const QString barras = b.driver().TraduzirTagBloco(QStringLiteral("<code39>"), QStringLiteral("123"));
             // The length byte counts the asterisks too: 123 between them is 5 characters. A
             // length of 3 would cut the code short. The bars' width (2) and height (50) must go
             // before this command, which the next check sees to.
             EXPECT_TRUE(barras.endsWith(QString(QChar(29)) + u'k' + u'E' + QChar(5) + QStringLiteral("*123*")));
             EXPECT_TRUE(barras.startsWith(QString(QChar(29)) + u'w' + QChar(2) + QChar(29) + u'h' + QChar(50)));
             EXPECT_TRUE(b.driver().TraduzirTagBloco(QStringLiteral("<ean13>"), QStringLiteral("789"))
                             .endsWith(QStringLiteral("000000000789")));
         }},
        {"serial number 5708... prints 40 columns", true,
         [&](Bancada& b) {
             // The number is changed between a deactivation and an activation, so the result does
             // not depend on what the driver keeps from the first time it asked the printer. The
             // first check shows that 48 is the width of any other thermal printer here, not of
             // this bench alone.
             EXPECT_EQ(b.ecf.Colunas(), 48);
             b.ecf.Desativar();
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.NumSerie = QStringLiteral("5708123456"); });
             b.ecf.Ativar();
             EXPECT_EQ(b.ecf.Colunas(), 40);
         }},
    };
    // A new bench for each case: an answer queued and not used up, or a state left in the printer,
    // would otherwise reach the next case.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Bancada b(c.estendido, c.estendido);
        b.ativar();
        c.executar(b);
    }
}

// Out of paper in the answer to a memory command: the paper-out event, and the step left to its conference. A
// reading the printer printed before the paper ran out is done (handler or not); one it never printed is sent once
// more after the event put paper in, and without a handler ends with the printer's paper-out.
TEST(BematechProtocolo, PaperOutLeavesAReadingToItsConference)
{
    // `leituras` is what the printer printed, told by its COO; `enviados` is how often the command
    // went down the line. The two differ exactly where the driver sends again, so checking one
    // alone would miss a reading printed twice or one never printed.
    struct Caso {
        const char* nome;
        bool nada;         // out of paper before the printer acted: nothing printed
        bool manipulador;  // the paper-out event is handled, and puts paper in
        int leituras, enviados;
        bool falha;
    };
    // The third line sends twice and prints once, since the first sending found no paper. The
    // fourth also sends twice, but nobody put paper in between, so it prints nothing and ends with
    // the exception. In the first two the COO had already moved, and a second sending would print
    // a second reading.
    const Caso casos[] = {
        {"printed, then out of paper, no handler", false, false, 1, 1, false},
        {"printed, then out of paper, the event handled", false, true, 1, 1, false},
        {"nothing printed, the event puts paper in", true, true, 1, 2, false},
        {"nothing printed, no handler", true, false, 0, 2, true},
    };
    for (const bool estendido : {true, false})
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nome) + (estendido ? ", extended status" : ", older printer"));
            Bancada b(estendido, estendido);
            b.ativar();
            // Set only after the activation, which must not meet a printer without paper.
            b.impressora.AlterarProtocolo<TProtocoloBematechSimulado>([&](auto& p) { p.NadaSemPapel = c.nada; });
            b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.SemPapel = true; });
            int eventos = 0;
            if (c.manipulador)
                b.ecf.SetOnErrorSemPapel([&](TVUVuECFClass*) {
                    ++eventos;
                    // Paper goes in while the driver is still inside the event, so the sending
                    // that follows it already finds the printer ready.
                    b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.SemPapel = false; });
                });
            const int coo = b.impressora.Estado().COO;
            if (c.falha)
                EXPECT_THROW(b.ecf.LeituraX(), EVUVuECFSemPapel);
            else
                EXPECT_NO_THROW(b.ecf.LeituraX());
            EXPECT_EQ(b.impressora.Estado().COO, coo + c.leituras);
            // Anchored at both ends, since the command is this single byte; the reads the driver
            // makes to check the COO are not counted.
            EXPECT_EQ(b.comandos().filter(QRegularExpression(QStringLiteral("^\\x06$"))).size(), c.enviados);
            EXPECT_EQ(eventos, c.manipulador ? 1 : 0);
        }
}

// The three sale commands and their fields.
TEST(BematechVenda, CommandsBySaleKindAndPrinter)
{
    const QChar NUL(0);
    // One sale of 2 × `preco` through the component, with `valor` as discount or surcharge by
    // `tipo` and `descAcr`. `arredondaMFD` sets two things at once: the component asks for the
    // detail-memory sale, and the simulated printer is told to refuse it.
    struct Caso {
        const char* nome;
        bool estendido;
        QByteArray versao;  // the older printers' register 1
        double preco;
        double valor;
        const char* tipo;
        const char* descAcr;
        bool arredondaMFD;
        QStringList esperados;  // the last commands, in order
    };
    // The name is sold as "  CAFE " with blanks around it; the fields below show that it is
    // trimmed first and only then padded to 29.
    const QString cafe = QStringLiteral("CAFE").leftJustified(29);
    const QString codigo13 = QStringLiteral("123").leftJustified(13);
    // Older printers: a price of two decimals goes with command 9 and ends in 150 (1.50), one of
    // three with command 8 and ends in 1505. A discount in money takes eight digits, one in
    // percent four, so 10 % is 1000. Extended: price and quantity carry three decimals (000001500
    // and 0002000), and the surcharge goes as an amount: 10 % of 2 × 1.50 is 0.30, sent as
    // 0000000030.
    const std::vector<Caso> casos = {
        {"older, firmware 200", false, "0200", 1.50, 0, "$", "D", false,
         {QString(QChar(9)) + codigo13 + cafe + QStringLiteral("01000200000150") + QStringLiteral("00000000")}},
        {"older, firmware 300: the unit first", false, "0300", 1.50, 0, "$", "D", false,
         {QStringLiteral(">3UN"), QString(QChar(9)) + codigo13 + cafe + QStringLiteral("01000200000150") + QStringLiteral("00000000")}},
        {"older, three decimals of price", false, "0200", 1.505, 0, "$", "D", false,
         {QStringLiteral("8") + codigo13 + cafe + QStringLiteral("01000200001505") + QStringLiteral("00000000")}},
        {"older, 10 % discount", false, "0200", 1.50, 10, "%", "D", false,
         {QString(QChar(9)) + codigo13 + cafe + QStringLiteral("01000200000150") + QStringLiteral("1000")}},
        {"extended, 10 % surcharge: the amount", true, "", 1.50, 10, "%", "A", false,
         {QStringLiteral("?01") + QStringLiteral("000001500") + QStringLiteral("0002000") + QStringLiteral("0000000000")
          + QStringLiteral("0000000030") + QStringLiteral("01") + QString(20, u'0') + QStringLiteral("UN123") + NUL
          + QStringLiteral("CAFE") + NUL}},
        {"detail memory: >I refused, then ?", true, "", 1.50, 0, "$", "D", true,
         {QStringLiteral(">I") + QStringLiteral("123").leftJustified(14) + QStringLiteral("01UN") + QStringLiteral("0002000") + QStringLiteral("00001500") + QStringLiteral("0000") + NUL
              + QStringLiteral("0000") + NUL + QStringLiteral("CAFE") + NUL,
          QStringLiteral("?01") + QStringLiteral("000001500") + QStringLiteral("0002000") + QString(20, u'0')
              + QStringLiteral("01") + QString(20, u'0') + QStringLiteral("UN123") + NUL
              + QStringLiteral("CAFE") + NUL}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Bancada b(c.estendido, c.estendido);
        // Before the activation, where the driver learns the version by which it chooses between
        // the sale commands. An empty `versao` leaves the simulated printer its own.
        b.impressora.AlterarProtocolo<TProtocoloBematechSimulado>([&](auto& p) {
            if (!c.versao.isEmpty())
                p.VersaoAntiga = c.versao;
            p.RecusaVendaMFD = c.arredondaMFD;
        });
        b.ecf.Ativar();
        b.ecf.SetArredondaItemMFD(c.arredondaMFD);
        b.ecf.AbreCupom();
        // Cleared after the opening, so that what remains is only what the sale itself sent.
        b.impressora.LimparComandos();
        b.ecf.VendeItem(QStringLiteral("123"), QStringLiteral("  CAFE "), QStringLiteral("T01"), 2, c.preco, c.valor,
                        QStringLiteral("UN"), QLatin1String(c.tipo), QLatin1String(c.descAcr));
        QStringList vendas;
        // The sale may first read registers (#), the status (19) and the rates (26), depending on
        // what the driver already knows. Dropping them leaves the commands that act on the coupon,
        // compared below in number and order.
        for (const QString& cmd : b.comandos())
            if (!cmd.startsWith(u'#') && cmd != QString(QChar(19)) && cmd != QString(QChar(26)))  // reads and the rates
                vendas << cmd;
        EXPECT_EQ(vendas, c.esperados);
        EXPECT_FALSE(b.ecf.ArredondaItemMFD());
        // One item in every case: the refused detail-memory sale must not have left an item of its
        // own before the second form sold it.
        EXPECT_EQ(b.impressora.Estado().Itens, 1);
    }
}

TEST(BematechVenda, TaxRatesAndQuantityLimit)
{
    Bancada b;
    b.ativar();
    auto* a = b.ecf.Aliquotas();
    ASSERT_EQ(a->Count(), 3);
    EXPECT_EQ((*a)[2]->Indice, QStringLiteral("03"));
    EXPECT_EQ((*a)[2]->Tipo(), u'S');
    EXPECT_DOUBLE_EQ((*a)[0]->Aliquota, 18.0);
    const struct {
        // A text is accepted as an index without its zero and in either case (t1), as a rate's
        // value (18, the first rate), or as one of the exempt kinds, with or without a number: F1
        // gives FF, FS1 gives SF, I1 gives II and N gives NN.
        const char* texto;
        const char* indice;
    } textos[] = {{"t1", "01"}, {"18", "01"}, {"F1", "FF"}, {"FS1", "SF"}, {"I1", "II"}, {"N", "NN"}};
    for (const auto& t : textos) {
        // A copy for each text, because the driver writes the index found over its argument.
        QString texto = QLatin1String(t.texto);
        b.driver().AchaICMSAliquotaPorTexto(texto);
        EXPECT_EQ(texto, QLatin1String(t.indice)) << t.texto;
    }
    b.ecf.AbreCupom();
    try {
        // 10000 units do not fit the quantity's field. It must be refused as an invalid command,
        // not cut into a smaller quantity and sold.
        b.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("T01"), 10000, 1);
        FAIL();
    } catch (const EVUVuECFCMDInvalido& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Quantidade deve ser inferior a 9999."));
    }
}

// A whole coupon on each generation: the consumer, a discount, two payments, the closing text cut at 492.
TEST(BematechCupom, WholeCouponOnBothGenerations)
{
    for (const bool estendido : {true, false}) {
        SCOPED_TRACE(estendido);
        Bancada b(estendido, estendido);
        b.ativar();
        // With no limit by lines, the closing text below is cut by its length alone.
        b.driver().NumMaxLinhasRodape = 0;
        b.ecf.SetOperador(QStringLiteral("ANA"));
        b.ecf.AbreCupom(QStringLiteral("12345678909"), QStringLiteral("FULANO"), QStringLiteral("RUA A"));
        // The opening is the byte 0. The pattern writes it as an escape, and value(0) gives an
        // empty text instead of failing on an empty list, so a missing opening shows as a
        // difference in the comparison.
        const QString abertura = b.comandos().filter(QRegularExpression(QStringLiteral("^\\x00"))).value(0);
        // The older generation has room only for the document, in 29 characters. The extended one
        // adds the name in 30 and the address in 80, so its command is 140 characters with the
        // command byte.
        EXPECT_EQ(abertura, QString(QChar(0)) + QStringLiteral("12345678909").leftJustified(29)
                                + (estendido ? QStringLiteral("FULANO").leftJustified(30) + QStringLiteral("RUA A").leftJustified(80)
                                             : QString()));
        b.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 2, 10.00, 0, QStringLiteral("UN"),
                        QStringLiteral("$"));
        b.ecf.VendeItem(QStringLiteral("2"), QStringLiteral("FEIJAO"), QStringLiteral("II"), 1, 8.50, 0, QStringLiteral("UN"),
                        QStringLiteral("$"));
        // A negative value is a discount: 2 × 10.00 + 8.50 = 28.50, less 1.50, leaves 27.00, which
        // the payments of 20.00 and 7.00 cover exactly.
        b.ecf.SubtotalizaCupom(-1.50);
        b.ecf.EfetuaPagamento(QStringLiteral("01"), 20.00);
        b.ecf.EfetuaPagamento(QStringLiteral("02"), 7.00);
        EXPECT_DOUBLE_EQ(b.ecf.TotalPago(), 27.00);
        b.impressora.LimparComandos();
        b.ecf.FechaCupom(QString(600, u'M'));
        const QString fecha = b.comandos().filter(QRegularExpression(QStringLiteral("^\""))).value(0);
        // One character of command and 492 of text, out of the 600 given: the excess is cut, not
        // refused.
        EXPECT_EQ(fecha.size(), 1 + 492);
        EXPECT_TRUE(fecha.startsWith(QStringLiteral("\"MMMM")));
        // A copy of the printer's memory after the closing. The totals are read from the printer
        // and not from the component, so they show what was really recorded: the grand total
        // without the discount, and the second form with its own 7.00.
        const TEstadoImpressoraSimulada e = b.impressora.Estado();
        EXPECT_EQ(e.Estado, 'L');
        EXPECT_DOUBLE_EQ(e.GrandeTotal, 27.00);
        EXPECT_DOUBLE_EQ(e.Totais.at(QStringLiteral("DESCONTOS")), 1.50);
        EXPECT_DOUBLE_EQ(e.Totais.at(QStringLiteral("FP02")), 7.00);
        EXPECT_EQ(b.ecf.Estado(), estLivre);
    }
}

// A generation's bench for the bad-line tables, and a command of its frame (after the ESC or FS of its generation).
TCupomLinhaRuim LinhaRuimBematech(bool estendido)
{
    TCupomLinhaRuim c;
    c.Modelo = ecfBematech;
    // Captured by value: the function returns the configuration and the printer is prepared long
    // after `estendido` here is gone.
    c.PrepararImpressora = [estendido](TImpressoraSimulada& i) {
        i.AlterarProtocolo<TProtocoloBematechSimulado>([&](auto& p) { p.Estendido = p.Termica = estendido; });
    };
    c.PrepararComponente = [](TVUVuECF& ecf) { ecf.ECF().NumMaxLinhasRodape = 0; };
    // Negative, so the totalling step carries a discount, and an unclear answer to it has a
    // changed subtotal to be told by.
    c.DescontoSubtotal = -1.50;
    return c;
}

// The first two bytes by which the simulated printer recognises a command, for example 1C 06 for
// the Leitura X of the extended generation and 1B 06 for the older one. A byte array keeps its
// length, so the opening's zero byte still counts as part of the pattern.
QByteArray ComandoBematech(bool estendido, char c) { return QByteArray(1, estendido ? 28 : 27) + c; }

// The coupon of a generation: the opening, the sales, the totalling (with its discount), the payments and the
// closing are told by the coupon bits, the item counter and the total paid; an item's cancellation shows in no
// register and is said unknown.
std::vector<TPassoLinhaRuim> CupomBematech(bool estendido)
{
    const auto cmd = [&](char c) { return ComandoBematech(estendido, c); };
    // The item's sale is another command in each generation: '?' on the extended one and 9 on the
    // older.
    const char venda = estendido ? '?' : 9;
    using P = TPassoCupom;
    // One step may have several lines: `Comando` names the command whose answer is spoiled,
    // `Leitura` a table read inside the same step. The payment forms are read from register 49 on
    // the extended generation and 32 on the older, so a wrong number here would leave that read
    // without any fault.
    return {
        {.Passo = P::Abertura, .Comando = {cmd(0)}},
        {.Passo = P::Venda1, .Comando = {cmd(venda)}},
        {.Passo = P::Venda2, .Comando = {cmd(venda)}},
        {.Passo = P::CancelamentoItem, .Comando = {cmd(31)}, .Desfecho = TDesfecho::Incerto,
         .Verificar = QStringLiteral("se o item 2 foi cancelado")},
        {.Passo = P::Venda3, .Comando = {cmd(venda)}},
        {.Passo = P::Totalizacao, .Comando = {cmd(' ')}},
        {.Passo = P::Pagamento1, .Comando = {cmd('H')}},
        {.Passo = P::Pagamento2, .Comando = {cmd('H')}},
        {.Passo = P::Fechamento, .Comando = {cmd('"')}},
        // The rates (register 29) and the payment forms the first sale and the first payment read.
        {.Passo = P::Venda1, .Leitura = {cmd('#') + char(29)}},
        {.Passo = P::Pagamento1, .Leitura = {cmd('#') + char(estendido ? 49 : 32)}},
    };
}

void CupomNaLinhaRuim(bool estendido)
{
    TCupomLinhaRuim c = LinhaRuimBematech(estendido);
    // The bench and the steps are built for the same generation: commands with the other prefix
    // would match nothing the printer receives.
    c.Passos = CupomBematech(estendido);
    CorrerCupomLinhaRuim<TProtocoloBematechSimulado>(c);
}

// One test for each generation, so a failure names the generation and either can be run alone.
TEST(BematechRespostaIncerta, CupomNaLinhaRuimEstendida) { CupomNaLinhaRuim(true); }
TEST(BematechRespostaIncerta, CupomNaLinhaRuimAntiga) { CupomNaLinhaRuim(false); }

// The other documents of a generation. The readings by the COO (X) and the closings counter (Z), a coupon's
// cancellation by the coupon bits (open) or the COO moved by one (the last one); an item's discount and its
// cancellation by the subtotal; the documents that print by themselves - a report, a linked receipt, a non-fiscal
// receipt, the older printers' whole non-fiscal receipt - by the COO moved by one; a report's closing, a non-fiscal
// receipt's and its cancellation by register 65 where the thermal printers keep it (unknown on the older ones); a
// line and a non-fiscal receipt's totalling, which no read tells, are unknown.
std::vector<TRoteiroLinhaRuim> DocumentosBematech(const TCupomLinhaRuim& c, bool estendido)
{
    const auto cmd = [&](char k) { return ComandoBematech(estendido, k); };
    using P = TPassoCupom;
    using D = TDesfecho;
    const char venda = estendido ? '?' : 9;
    // Only the thermal printers can say afterwards whether a report is still open. On the older
    // ones a closing with an unclear answer has to end as unknown, not be guessed as done.
    const D fechamento = estendido ? D::Conferido : D::Incerto;
    std::vector<TRoteiroLinhaRuim> r;
    // The readings with the counters they are told by read before them.
    const QByteArray coo = cmd(30), crz = cmd('#') + char(9);
    // The same command 14 is given for both cancellations: the printer decides by its state
    // whether it is the open coupon or the last one closed. The two memory readings also share one
    // command, 8, and differ only in what follows it.
    std::vector<TDocumentoLinhaRuim> documentos = DocumentosPadrao(cmd(6), cmd(5), cmd(14), cmd(14));
    for (const TDocumentoLinhaRuim& l : LeiturasMemoriaFiscalLinhaRuim(cmd(8), cmd(8)))
        documentos.push_back(l);
    // Besides the command, the counter read is spoiled too, as the whole check rests on it. The
    // Leitura X and the memory readings rest on the COO, the Z on its own counter. The table of
    // RoteiroDocumento has exactly one line, so its index 0 is that document's command. The
    // cancellations get no such read.
    for (const TDocumentoLinhaRuim& d : documentos) {
        r.push_back(RoteiroDocumento(d));
        if (d.Comando.Inicio == cmd(6) || d.Comando.Inicio == cmd(8))
            r.back().Tabela[0].Leitura = {coo};
        else if (d.Comando.Inicio == cmd(5))
            r.back().Tabela[0].Leitura = {crz};
    }
    r.push_back(PagamentoAposFalhaLinhaRuim(c, {{.Passo = P::PagamentoUnico, .Comando = {cmd('H')}},
                                                 {.Passo = P::Fechamento, .Comando = {cmd('"')}}}));
    // The state correction: the open coupon cancelled, the report closed and the receipt cancelled where register 65
    // names them (an older printer names neither: its report and its collected receipt are left out), the Z owed.
    for (const TDocumentoLinhaRuim& d : CorrecoesEstado({.CancelaCupom = {cmd(14)}, .FechaRelatorio = {cmd(21)},
                                                         .CancelaNaoFiscal = {estendido ? cmd('Q') : QByteArray()},
                                                         .ReducaoZ = {cmd(5)}}))
        if (estendido || d.Comando.Inicio != cmd(21))
            r.push_back(RoteiroDocumento(d));
    // The discount travels inside the sale's own command, so there is no separate step for it. The
    // list is kept because the next script extends it.
    const std::vector<TPassoLinhaRuim> venderComDesconto = {
        {.Passo = P::Abertura, .Comando = {cmd(0)}},
        {.Passo = P::VendaComDesconto, .Comando = {cmd(venda)}},
        {.Passo = P::Totalizacao, .Comando = {cmd(' ')}},
        {.Passo = P::PagamentoUnico, .Comando = {cmd('H')}},
        {.Passo = P::Fechamento, .Comando = {cmd('"')}},
    };
    r.push_back(VendaComDescontoLinhaRuim(c, false, venderComDesconto));
    // Cancelling an item's discount is tried only on the extended generation; its extra step is
    // added to a copy, and the plain list stays as it was for the script already built.
    if (estendido) {
        std::vector<TPassoLinhaRuim> cancelando = venderComDesconto;
        cancelando.push_back({.Passo = P::CancelamentoDescontoItem, .Comando = {cmd('r')}});
        r.push_back(VendaComDescontoLinhaRuim(c, true, cancelando));
    }
    // The message must quote the very text of the line, since the operator finds out by looking at
    // the paper whether it was printed.
    const TPassoLinhaRuim linha = {.Passo = P::LinhaVinculado, .Comando = {cmd('C')}, .Desfecho = D::Incerto,
                                   .Verificar = QStringLiteral("se a linha \"COMPROVANTE DO CARTAO\" foi impressa")};
    r.push_back(VinculadoLinhaRuim(c, {
        {.Passo = P::AberturaVinculado, .Comando = {cmd('B')}},
        linha,
        {.Passo = P::FechamentoRelatorio, .Comando = {cmd(21)}, .Desfecho = fechamento,
         .Verificar = QStringLiteral("se o relatório foi fechado")},
    }));
    // The opening and the line share the command 20, so the step, and not the command's bytes,
    // tells which of them has its answer spoiled. They end differently: the opening moves the COO,
    // while a line moves nothing and stays unknown.
    r.push_back(RelatorioLinhaRuim({
        {.Passo = P::AberturaRelatorio, .Comando = {cmd(20)}},
        {.Passo = P::LinhaRelatorio, .Comando = {cmd(20)}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("se a linha \"RELATORIO DO CAIXA\" foi impressa")},
        {.Passo = P::FechamentoRelatorio, .Comando = {cmd(21)}, .Desfecho = fechamento,
         .Verificar = QStringLiteral("se o relatório foi fechado")},
    }));
    // Only the extended generation has the receipt's steps as commands of their own, each with its
    // own fault. On the older one the steps before the closing are gathered by the driver, so just
    // one command can fail.
    if (estendido) {
        const TPassoLinhaRuim totalizacao = {.Passo = P::TotalizacaoNaoFiscal, .Comando = {cmd('O')},
                                             .Desfecho = D::Incerto,
                                             .Verificar = QStringLiteral("se o comprovante não fiscal foi totalizado")};
        r.push_back(NaoFiscalLinhaRuim(c, {
            {.Passo = P::AberturaNaoFiscal, .Comando = {cmd('M')}},
            {.Passo = P::ItemNaoFiscal, .Comando = {cmd('N')}},
            totalizacao,
            {.Passo = P::PagamentoNaoFiscal, .Comando = {cmd('H')}},
            {.Passo = P::FechamentoNaoFiscal, .Comando = {cmd('"')}},
        }));
        // The withdrawal and the supply are the same receipt in one step (its totalling's faults are the receipt's
        // above: an unknown step in the middle of it cancels the receipt, and the operator does it again).
        for (const bool suprimento : {false, true}) {
            const P p = suprimento ? P::Suprimento : P::Sangria;
            // The four commands belong to one step, because a single call of the component sends
            // them all. A fault in any of them is therefore judged by how that one call ends.
            r.push_back(CaixaLinhaRuim(suprimento, {
                {.Passo = p, .Comando = {cmd('M')}},
                {.Passo = p, .Comando = {cmd('N')}},
                {.Passo = p, .Comando = {cmd('H')}},
                {.Passo = p, .Comando = {cmd('"')}},
            }));
        }
        // The last coupon's cancellation asked with a management report open: the report closed first, then the coupon
        // cancelled - each once.
        r.push_back(CancelamentoComDocumentoAbertoLinhaRuim(c, TDocumentoAberto::Relatorio,
                                                            {{.Passo = P::Documento, .Comando = {cmd(21)}},
                                                             {.Passo = P::Documento, .Comando = {cmd(14)}}}));
    } else {
        // The older printers print the whole receipt with its closing.
        r.push_back(NaoFiscalLinhaRuim(c, {{.Passo = P::FechamentoNaoFiscal, .Comando = {cmd(25)}}}));
    }
    return r;
}

void DocumentosNaLinhaRuim(bool estendido)
{
    const TCupomLinhaRuim c = LinhaRuimBematech(estendido);
    // Each script runs on its own, with the table built for the same generation as the bench.
    for (const TRoteiroLinhaRuim& r : DocumentosBematech(c, estendido))
        CorrerRoteiroLinhaRuim<TProtocoloBematechSimulado>(c, r);
}

TEST(BematechRespostaIncerta, DocumentosNaLinhaRuimEstendida) { DocumentosNaLinhaRuim(true); }
TEST(BematechRespostaIncerta, DocumentosNaLinhaRuimAntiga) { DocumentosNaLinhaRuim(false); }

// Random garbage in place of the answers of the coupon's and the documents' memory commands and table reads.
void LixoNaLinha(bool estendido)
{
    TCupomLinhaRuim c = LinhaRuimBematech(estendido);
    // The steps must be filled in before the call below, which takes the coupon from `c` and the
    // remaining documents as scripts derived from the same tables used for the single faults.
    c.Passos = CupomBematech(estendido);
    CorrerLixoLinhaRuim<TProtocoloBematechSimulado>(c, RoteirosDoLixo(c, DocumentosBematech(c, estendido)));
}

TEST(BematechRespostaIncerta, LixoNaLinhaEstendida) { LixoNaLinha(true); }
TEST(BematechRespostaIncerta, LixoNaLinhaAntiga) { LixoNaLinha(false); }

// A command the printer did not do before its answer was lost is sent once more; a state that cannot tell is
// reported, naming what to check, and nothing is sent again; the readings are told by their counters.
TEST(BematechRespostaIncerta, NotDoneSentOnceMoreUnknownNeverResentReadings)
{
    using R = TImpressoraSimulada::Resposta;
    for (const bool estendido : {true, false}) {
        SCOPED_TRACE(estendido);
        // The faults are aimed at one command by its first two bytes. With the other generation's
        // prefix the fault would never be used, and the test would pass through a good line.
        const char prefixo = estendido ? 28 : 27;
        const char venda = estendido ? '?' : 9;
        {
            // Not done: the printer took the frame but lost it (silence, no state changed).
            Bancada b(estendido, estendido);
            b.ativar();
            b.ecf.AbreCupom();
            // A silence bound to the sale's command: the frame is swallowed and the item not sold,
            // while the reads around it, the item counter among them, are answered normally. This
            // differs from `Perdida`, where the printer acts and only its answer is lost.
            R r;
            r.tipo = R::Silencio;
            r.paraComando = QByteArray(1, prefixo) + venda;
            b.impressora.Roteiro(r);
            b.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 1, 5.00, 0,
                            QStringLiteral("UN"), QStringLiteral("$"));
            // One item although two sales went out: the driver read the counter, saw that nothing
            // had been sold, and only then sent again. The pattern is escaped because '?' has a
            // meaning of its own in a regular expression.
            EXPECT_EQ(b.impressora.Estado().Itens, 1);
            EXPECT_EQ(b.comandos().filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(QString(QChar(venda))))).size(),
                      2) << "sent once more";
            EXPECT_TRUE(b.log().contains(QStringLiteral("não feito, enviado mais uma vez")));
        }
        {
            // Unknown: the coupon was opened before this driver knew its items, and an item cancellation shows in
            // no state: both reported, neither sent again.
            Bancada b(estendido, estendido);
            b.ativar();
            // The coupon is opened in the printer's memory behind the driver's back, so the driver
            // has no count of items from before to compare with the one it reads after the lost
            // answer.
            b.impressora.Alterar([](TEstadoImpressoraSimulada& e) {
                e.Estado = 'V';
                ++e.COO;
            });
            b.impressora.FalharResposta(R::Perdida, QByteArray(1, prefixo) + venda);
            try {
                b.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 1, 5.00, 0,
                                QStringLiteral("UN"), QStringLiteral("$"));
                ADD_FAILURE() << "an unknown state reported as done";
            } catch (const EVUVuECFEstadoIncerto& e) {
                EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("verifique se o item \"ARROZ\" foi registrado")))
                    << qPrintable(e.Mensagem());
            }
            // The item was in fact sold. Sending again on a guess would have charged it twice, so
            // the driver stops and names the item to be checked.
            EXPECT_EQ(b.impressora.Estado().Itens, 1);
            EXPECT_EQ(b.comandos().filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(QString(QChar(venda))))).size(),
                      1);
            // The cancellation's answer arrives cut. No register tells whether an item was
            // cancelled, so even with a printer that did it the result is unknown, and the command
            // is counted once.
            b.impressora.FalharResposta(R::Cortada, QByteArray(1, prefixo) + char(31));
            EXPECT_THROW(b.driver().CancelaItemVendido(1), EVUVuECFEstadoIncerto);
            EXPECT_EQ(b.comandos().filter(QRegularExpression(QStringLiteral("^\\x1f"))).size(), 1);
        }
        if (estendido) {
            // A non-fiscal receipt's item is told by the receipt's subtotal: done, never sent again.
            Bancada b(estendido, estendido);
            b.ativar();
            b.ecf.AbreNaoFiscal();
            // The printer registers the item and only the answer is lost. The receipt's subtotal
            // went from 0 to 10.00, which is proof enough: the call ends without error and the
            // command was sent once.
            b.impressora.FalharResposta(R::Perdida, QByteArray(1, prefixo) + 'N');
            EXPECT_NO_THROW(b.driver().RegistraItemNaoFiscal(QStringLiteral("SU"), 10.00, {}));
            EXPECT_EQ(b.comandos().filter(QRegularExpression(QStringLiteral("^N"))).size(), 1);
            EXPECT_DOUBLE_EQ(b.impressora.Estado().Subtotal, 10.00);
        }
        // The same end for an answer lost, cut or unreadable, each on a new printer so that the
        // Z's counter starts from zero.
        for (const R::Tipo falha : {R::Perdida, R::Cortada, R::Ilegivel}) {
            // The readings: X by the COO, Z by the closings counter.
            Bancada b(estendido, estendido);
            b.ativar();
            b.impressora.FalharResposta(falha, QByteArray(1, prefixo) + char(6));
            EXPECT_NO_THROW(b.ecf.LeituraX());
            b.impressora.FalharResposta(falha, QByteArray(1, prefixo) + char(5));
            EXPECT_NO_THROW(b.ecf.ReducaoZ());
            // Exactly one Z in the printer's memory: a second one is the worst outcome here, since
            // no later command undoes it.
            EXPECT_EQ(b.impressora.Estado().CRZ, 1);
            EXPECT_EQ(b.comandos().filter(QRegularExpression(QStringLiteral("^\\x06"))).size(), 1);
            EXPECT_EQ(b.comandos().filter(QRegularExpression(QStringLiteral("^\\x05"))).size(), 1);
        }
    }
}

// A status the frame does not vouch for is never the printer's refusal: an older printer's two status bytes (no code,
// no check) and a status with bytes behind it send the printer back to its item counter. A sale the printer did is
// reported done and sold once - the detail-memory sale's "unknown command" included, whose other form goes only for
// a sale the counter says was not made; a refusal the printer did state is read back, sent once more and reported.
TEST(BematechRespostaIncerta, AStatusNotVouchedForIsReadBack)
{
    using R = TImpressoraSimulada::Resposta;
    // `vendas` counts the sale commands on the line and `itens` what the printer sold. `falha`
    // expects the refusal for a rate that is not programmed, the one error these cases can end
    // with.
    struct Caso {
        const char* nome;
        bool estendido;
        QByteArray resposta;  // in place of the sale's answer; empty: the printer's own
        bool feito;           // the printer sold the item
        const char* aliquota;
        int vendas, itens;
        bool falha;
    };
    // Where the printer sold the item, an error status must not lead to a second sending: 1
    // command, 1 item, no error. In the second line the rate 09 does not exist among the three
    // programmed, so the refusal is real: the counter shows no sale, the command goes once more,
    // is refused again, and only then is reported.
    const Caso casos[] = {
        {"older printer, a garbled status behind a good acknowledgement", false, bytes({6, 0x10, 0x01}), true, "01", 1, 1,
         false},
        {"older printer, a refusal the printer stated", false, {}, false, "09", 2, 0, true},
        {"extended status, a refusal with bytes behind it", true, bytes({6, 0x01, 0, 4, 0, 0x41, 0x42}), true, "01", 1, 1,
         false},
        {"detail memory, a garbled status that reads as an unknown command", true, bytes({6, 0x04, 0, 1, 0}), true, "01",
         1, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Bancada b(c.estendido, c.estendido);
        b.ativar();
        // True only for the last case, whose answer begins with 6 and 0x04; the line that keeps
        // the printer's own answer has an empty array and gives false.
        const bool detalhe = c.resposta.startsWith(bytes({6, 0x04}));
        b.ecf.SetArredondaItemMFD(detalhe);
        b.ecf.AbreCupom();
        const char venda = detalhe ? '>' : c.estendido ? '?' : 9;
        if (!c.resposta.isEmpty()) {
            // The printer does the sale when `feito` says so, and these bytes go out in place of
            // its true answer, for this command alone.
            R r;
            r.tipo = R::Lixo;
            r.dados = c.resposta;
            r.feito = c.feito;
            r.paraComando = QByteArray(1, c.estendido ? 28 : 27) + venda;
            b.impressora.Roteiro(r);
        }
        b.impressora.LimparComandos();
        // Gives the text of the failure, or "(nada)" when the call ended well, so both outcomes
        // can be compared as text.
        const QString falha = MensagemFalha([&] {
            b.driver().VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QLatin1String(c.aliquota), 1, 5.00, 0,
                                 QStringLiteral("UN"), QStringLiteral("$"), QStringLiteral("D"), 0);
        });
        if (c.falha)
            EXPECT_TRUE(falha.contains(QStringLiteral("Alíquota não programada"))) << qPrintable(falha);
        else
            EXPECT_EQ(falha, QStringLiteral("(nada)"));
        // Proves that the scripted answer was really used. Without this check, a driver that chose
        // another sale command would pass on an undisturbed line.
        EXPECT_TRUE(b.impressora.RoteiroVazio());
        EXPECT_EQ(b.impressora.Estado().Itens, c.itens);
        // All the sale forms are counted together: a '?' sent after a '>I' that had already sold
        // would appear here as the second sale it is.
        const QRegularExpression vendas(QStringLiteral("^(\\?|>I|\\x09)"));
        EXPECT_EQ(b.comandos().filter(vendas).size(), c.vendas) << qPrintable(b.comandos().join(u' '));
    }
}

// An older printer's cancellation closes blind the linked receipt it may have left open: its refusal (nothing was
// open) is believed and the cancellation reported done, but a closing whose answer was lost is reported, not
// swallowed - the cancellation itself done once either way.
TEST(BematechCupom, ClosingAfterAnOlderPrintersCancellationReportsAnUnknownClosing)
{
    using R = TImpressoraSimulada::Resposta;
    // Both runs send the same two commands, the cancellation (14) and then the closing (21). What
    // differs is the closing's answer: a stated refusal says that nothing was open, while a lost
    // one says nothing at all.
    for (const bool perdida : {false, true}) {
        SCOPED_TRACE(perdida ? "the closing's answer lost" : "the closing refused");
        Bancada b(false, false);
        b.ativar();
        b.ecf.AbreCupom();
        b.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 1, 5.00);
        if (perdida)
            b.impressora.FalharResposta(R::Perdida, QByteArray(1, 27) + char(21));
        const QString falha = MensagemFalha([&] { b.ecf.CancelaCupom(); });
        if (perdida)
            EXPECT_TRUE(falha.contains(QStringLiteral("verifique se o relatório foi fechado"))) << qPrintable(falha);
        else
            EXPECT_EQ(falha, QStringLiteral("(nada)"));
        // Neither command is repeated in either run. Above all the cancellation must go once,
        // because a second could reach the coupon before this one.
        EXPECT_EQ(b.comandos().filter(QRegularExpression(QStringLiteral("^\\x0e$"))).size(), 1);
        EXPECT_EQ(b.comandos().filter(QRegularExpression(QStringLiteral("^\\x15$"))).size(), 1);
        EXPECT_EQ(b.impressora.Estado().Estado, 'L');
    }
}

TEST(BematechCupom, ClosingTextCarriesAConsumerNotSentAndTheOperator)
{
    Bancada b;
    b.ativar();
    b.ecf.SetOperador(QStringLiteral("ANA"));
    b.ecf.AbreCupom();
    b.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 1, 5.00);
    b.ecf.SubtotalizaCupom(0);
    b.ecf.EfetuaPagamento(QStringLiteral("01"), 5.00);
    // Given after the opening and the payment, so no earlier command could have carried it and the
    // closing text is the last place left for it.
    b.driver().Consumidor().AtribuiConsumidor(QStringLiteral("12345678909"), QStringLiteral("FULANO"), QString());
    b.impressora.LimparComandos();
    b.ecf.FechaCupom(QStringLiteral("OBRIGADO"));
    const QString fecha = b.comandos().filter(QRegularExpression(QStringLiteral("^\""))).value(0);
    // The consumer's lines come before the message and the operator after it. The empty address
    // gives no line, not even a label.
    EXPECT_EQ(fecha, QStringLiteral("\"CNPJ/CPF: 12345678909\nNome: FULANO\nOBRIGADO\nOperador: ANA\n"));
}

TEST(BematechCupom, CancellationOfAnEmptyCouponSellsOneCentFirstOnOlderPrinters)
{
    for (const bool estendido : {false, true}) {
        SCOPED_TRACE(estendido);
        Bancada b(estendido, estendido);
        b.ativar();
        b.ecf.AbreCupom();
        // Only the extended printer gets an item from the test. The older one keeps its coupon
        // empty, which is the case where the driver must act before cancelling.
        if (estendido)
            b.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 1, 5.00);
        b.impressora.LimparComandos();
        b.ecf.CancelaCupom();
        const QStringList c = b.comandos();
        const QStringList vendas = c.filter(QRegularExpression(QStringLiteral("^[\\x09?]")));
        if (!estendido) {
            ASSERT_EQ(vendas.size(), 1);
            // The driver's own item: one unit at one cent with the rate NN, under a name that
            // explains it on paper. It belongs to the coupon that is cancelled right after, so it
            // does not stay in the day's sales.
            EXPECT_EQ(vendas[0], QString(QChar(9)) + QStringLiteral("00000").leftJustified(13)
                                     + QStringLiteral("CUPOM SERA CANCELADO").leftJustified(29) + QStringLiteral("NN0001000000010000"));
        } else {
            EXPECT_TRUE(vendas.isEmpty());
        }
        EXPECT_TRUE(c.contains(QString(QChar(14))));
        EXPECT_EQ(b.impressora.Estado().Estado, 'L');
        EXPECT_TRUE(b.impressora.Estado().Impresso.contains(QStringLiteral("CANCELADO")));
    }
}

TEST(BematechNaoFiscal, OlderPrinterCollectsOneItemIntoOneCommand)
{
    Bancada b(false, false);
    b.ativar();
    b.ecf.AbreNaoFiscal();
    b.ecf.RegistraItemNaoFiscal(QStringLiteral("01"), 10.00);
    // The refusal comes from the driver, as nothing has gone to the printer yet. The first item
    // must survive it: the closing below still carries the first amount and not the second.
    try {
        b.ecf.RegistraItemNaoFiscal(QStringLiteral("01"), 5.00);
        FAIL();
    } catch (const EVUVuECFErro& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Essa versão de ECF apenas permite o registro de 1 Item não Fiscal"));
    }
    b.ecf.SubtotalizaNaoFiscal(-2.00);
    b.ecf.EfetuaPagamentoNaoFiscal(QStringLiteral("01"), 8.00);
    // Cleared just before the closing, which shows that the one command carrying the receipt goes
    // out there, and not with the item, the totalling or the payment.
    b.impressora.LimparComandos();
    b.ecf.FechaNaoFiscal();
    const QStringList naoFiscais = b.comandos().filter(QRegularExpression(QStringLiteral("^\\x19")));
    ASSERT_EQ(naoFiscais.size(), 1);
    // The index 01, then the net amount in cents, ending in 800: 10.00 less the discount of 2.00.
    // The payment form goes by its name, padded to 16, and not by its index.
    EXPECT_EQ(naoFiscais[0], QString(QChar(25)) + QStringLiteral("0100000000000800") + QStringLiteral("DINHEIRO").leftJustified(16));
    EXPECT_DOUBLE_EQ(b.impressora.Estado().Totais.at(QStringLiteral("CNF01")), 8.00);
}

TEST(BematechNaoFiscal, ExtendedPrinterStepByStepWithdrawalAndSupply)
{
    Bancada b;
    b.ativar();
    auto* cnfs = b.ecf.ComprovantesNaoFiscais();
    ASSERT_GE(cnfs->Count(), 3);
    // The withdrawal and the supply come first in the list, with letters for their indexes, and
    // the receipts programmed in the printer follow. Code that takes the first position as receipt
    // 01 would pick the withdrawal.
    EXPECT_EQ((*cnfs)[0]->Indice, QStringLiteral("SA"));
    EXPECT_EQ((*cnfs)[1]->Indice, QStringLiteral("SU"));
    EXPECT_EQ((*cnfs)[2]->Descricao, QStringLiteral("RECEBIMENTO"));
    // A single call opens, registers, pays and closes the receipt; the free state checked below
    // shows that none of these steps was left out.
    b.driver().Sangria(50.00, QString(), QStringLiteral("Sangria"), QStringLiteral("DINHEIRO"));
    const QStringList c = b.comandos();
    // The item's command ends in the amount in cents, 5000 for 50.00.
    EXPECT_TRUE(c.contains(QStringLiteral("N2900000000005000")));
    EXPECT_EQ(b.impressora.Estado().Estado, 'L');
    EXPECT_DOUBLE_EQ(b.impressora.Estado().Totais.at(QStringLiteral("SANGRIA")), 50.00);
}

TEST(BematechRelatorio, ThermalReportGoesInBlocksOfAtMost620)
{
    Bancada b;
    b.ativar();
    // Each line is filled to 48 characters and takes a line feed, 49 in all. Twelve lines make
    // 588, which fits in 620, and a thirteenth would make 637, so a block ends at a whole line and
    // not at the limit itself.
    QStringList linhas;
    for (int i = 0; i < 40; ++i)
        linhas << QStringLiteral("LINHA %1 ").arg(i, 2, 10, QLatin1Char('0')).leftJustified(48, u'.');
    b.ecf.AbreRelatorioGerencial();
    // The opening uses the same command 20 as the text, so it has to be forgotten before the
    // blocks are counted.
    b.impressora.LimparComandos();
    b.ecf.LinhaRelatorioGerencial(linhas.join(u'\n'));
    QStringList blocos = b.comandos().filter(QRegularExpression(QStringLiteral("^\\x14")));
    ASSERT_EQ(blocos.size(), 4);  // 40 lines of 49 bytes: 12, 12, 12 and 4
    QString junto;
    for (const QString& bloco : blocos) {
        // The command byte is taken off before measuring: the limit is on the text alone.
        EXPECT_LE(bloco.size() - 1, 620);
        EXPECT_TRUE(bloco.endsWith(u'\n'));
        junto += bloco.mid(1);
    }
    // The blocks put together must give back the report with nothing lost, repeated or split
    // differently; only the line feed after the last line is added.
    EXPECT_EQ(junto, linhas.join(u'\n') + u'\n');
    b.ecf.FechaRelatorio();
    EXPECT_EQ(b.impressora.Estado().Estado, 'L');
}

TEST(BematechRelatorio, OlderPrinterPrintsLineByLineAndLinkedReceiptNamesItsForm)
{
    Bancada b(false, false);
    b.ativar();
    b.ecf.AbreRelatorioGerencial();
    b.impressora.LimparComandos();
    b.ecf.LinhaRelatorioGerencial(QStringLiteral("A\nB"));
    // One command for each line, padded to the full 48 columns and without a line feed, unlike the
    // blocks of the thermal printers.
    EXPECT_EQ(b.comandos().filter(QRegularExpression(QStringLiteral("^\\x14"))),
              QStringList({QString(QChar(20)) + QStringLiteral("A").leftJustified(48), QString(QChar(20)) + QStringLiteral("B").leftJustified(48)}));
    b.ecf.FechaRelatorio();
    try {
        // The message must carry the payment form's index given by the caller, so the operator
        // knows which form was refused.
        b.ecf.AbreCupomVinculado(QStringLiteral("12"), QStringLiteral("09"), 5.0);
        FAIL();
    } catch (const EVUVuECFErro& e) {
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("09")));
    }
}

// The last Reducao Z of a day with sales, a cancellation and a withdrawal, against its golden text.
TEST(BematechReducaoZ, LastReducaoZDataAgainstGolden)
{
    Bancada b;
    b.ativar();
    // Two equal coupons of 2 × 10.00 + 3 × 4.50 = 33.50, less 0.50, each paid with 33.00. The
    // second is cancelled below, after it was closed, so the day holds one good coupon and one
    // cancelled.
    for (int i = 0; i < 2; ++i) {
        b.ecf.AbreCupom();
        b.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 2, 10.00, 0, QStringLiteral("UN"), QStringLiteral("$"));
        b.ecf.VendeItem(QStringLiteral("2"), QStringLiteral("LEITE"), QStringLiteral("F1"), 3, 4.50, 0, QStringLiteral("UN"), QStringLiteral("$"));
        b.ecf.SubtotalizaCupom(-0.50);
        b.ecf.EfetuaPagamento(QStringLiteral("01"), 33.00);
        b.ecf.FechaCupom();
    }
    b.ecf.CancelaCupom();
    b.driver().Sangria(12.34, QString(), QStringLiteral("Sangria"), QStringLiteral("DINHEIRO"));
    // The hour of the Z is fixed as well, on the same day as the sales, since the golden text can
    // only match if every date and time in it does.
    b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.DataHora = QDateTime(QDate(2024, 3, 15), QTime(22, 30)); });
    b.ecf.ReducaoZ();
    const QString dados = b.ecf.DadosUltimaReducaoZ();
    QFile f(CaminhoFonte(TAVOREN_GOLDEN_DEVICES "/bematech_rz.txt"));
    // With this variable set the golden file is written from the present result and then compared
    // with itself, so such a run passes whatever the result. The new text has to be read before it
    // is kept. The file is closed first because it is opened again for reading below.
    if (qEnvironmentVariableIsSet("TAVOREN_GOLDEN_NOVO") && f.open(QIODevice::WriteOnly)) {
        f.write(dados.toUtf8());
        f.close();
    }
    // A golden file that is missing or cannot be read stops the test here, instead of being
    // compared as an empty text.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(dados, QString::fromUtf8(f.readAll()));
}

// The cheque layouts from the maker's file or the built-in table.
TEST(BematechCheque, LayoutsFromFileOrBuiltInTable)
{
    // Puts the layout's numbers in one text, so that a difference shows the whole layout. It reads
    // through the pointer unchecked, so a missing layout has to be ruled out before the call.
    auto numeros = [](const TVUVuCHQModelo* m) {
        QStringList r;
        for (int n : m->Numeros)
            r << QString::number(n);
        return r.join(u',');
    };
    struct Caso {
        const char* nome;
        const char* arquivo;  // the file's text, nullptr: no file
        const char* nomeArquivo;
        const char* banco;
        const char* esperado;  // nullptr: none
        bool falhaAoCarregar;
    };
    // Bank 1 is looked up as 001, and a bank the built-in table does not have takes 000. A file
    // with at least one good entry replaces the table completely, so with only 237 in it bank 1
    // has none. In the bad file the first entry has twelve numbers and the second an X in place of
    // the twelfth; with no entry left, the table is used after the message.
    const Caso casos[] = {
        {"no file: bank 1 is 001", nullptr, "", "1", "51,10,1,6,18,50,54,71,2,5,8,10,12", false},
        {"no file: an unknown bank takes 000", nullptr, "", "999", "51,4,1,5,6,60,65,81,1,6,8,11,14", false},
        {"bars for commas", "[Formato]\r\n341=54|08|01|05|18|50|54|72|02|06|09|12|15\r\n", "BemaFi32.ini", "341",
         "54,8,1,5,18,50,54,72,2,6,9,12,15", false},
        {"the file's name in another case", "[FORMATO]\r\n341=1,2,3,4,5,6,7,8,9,10,11,12,13\r\n", "BEMAFI32.INI", "341",
         "1,2,3,4,5,6,7,8,9,10,11,12,13", false},
        {"blanks after separators, text after the last number", "[Formato]\r\n001 = 51, 10, 01, 06, 18, 50, 54, 71, 02, 05, 08, 10, 12 banco\r\n",
         "BemaFi32.ini", "001", "51,10,1,6,18,50,54,71,2,5,8,10,12", false},
        {"only bad entries: once the message, then the table",
         "[Formato]\r\n001=1,2,3,4,5,6,7,8,9,10,11,12\r\n002=1,2,3,4,5,6,7,8,9,10,11,X,13\r\n", "BemaFi32.ini", "237",
         "50,1,1,4,18,50,54,71,2,6,9,11,14", true},
        {"only bank 237: another bank has none", "[Formato]\r\n237=1,2,3,4,5,6,7,8,9,10,11,12,13\r\n", "BemaFi32.ini",
         "1", nullptr, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir pasta;
        if (c.arquivo) {
            QFile f(pasta.filePath(QLatin1String(c.nomeArquivo)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.arquivo);
        }
        TVUVuCHQModelos modelos;
        // A folder of the case's own, empty unless the case wrote the file, so that no installed
        // file can take part.
        modelos.Pasta = pasta.path();
        if (c.falhaAoCarregar) {
            try {
                // Loading happens at this first search, and the message comes from it. The 90
                // layouts of the table are in place even so, and the same search made again
                // further down succeeds without a second message.
                modelos.AchaModeloBanco(QLatin1String(c.banco));
                ADD_FAILURE();
            } catch (const EVUVuECFErro& e) {
                EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral("Erro lendo arquivo: ")));
                EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("(Valores padrões serão utilizados.)")));
            }
            EXPECT_EQ(modelos.Count(), 90);
        }
        TVUVuCHQModelo* m = modelos.AchaModeloBanco(QLatin1String(c.banco));
        if (c.esperado) {
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(numeros(m), QLatin1String(c.esperado));
        } else {
            EXPECT_EQ(m, nullptr);
        }
    }
    TVUVuCHQModelos modelos;
    // A bank given by a name instead of a number is an error of the caller, told by an exception,
    // whereas a number without a layout gives a null pointer.
    EXPECT_THROW(modelos.AchaModeloBanco(QStringLiteral("ITAU")), EVUVuECFErro);
}

TEST(BematechCheque, ChequeCommandCarriesTheBanksLayout)
{
    Bancada b;
    b.ativar();
    QTemporaryDir pasta;
    // An empty folder makes the driver use the built-in table for the first cheque.
    b.driver().Modelos().Pasta = pasta.path();
    b.driver().ImprimeCheque(QStringLiteral("1"), 123.45, QStringLiteral("FORNECEDOR"), QStringLiteral("SAO PAULO"),
                             QDateTime(QDate(2024, 3, 15), QTime()), QStringLiteral("OBS"));
    // The amount goes in cents (123.45 as 12345 after zeros), the payee is padded on the right to
    // 45, the city on the left to 27, and the date is day, month and year without separators.
    QString esperado = QStringLiteral("9") + QStringLiteral("00000000012345") + QStringLiteral("FORNECEDOR").leftJustified(45)
                       + QStringLiteral("SAO PAULO").rightJustified(27) + QStringLiteral("15032024");
    // Each number goes as one character of that code and not as digits: 51 is the single byte
    // 0x33. Thirteen numbers therefore take thirteen bytes, between the date and the remark.
    for (int n : {51, 10, 1, 6, 18, 50, 54, 71, 2, 5, 8, 10, 12})
        esperado += QChar(n);
    esperado += QStringLiteral("OBS");
    EXPECT_TRUE(b.comandos().contains(esperado));

    QFile f(pasta.filePath(QStringLiteral("BemaFi32.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Formato]\r\n237=1,2,3,4,5,6,7,8,9,10,11,12,13\r\n");
    f.close();
    // The layouts loaded for the first cheque stay in memory; without clearing them the file just
    // written would not be read and bank 1 would still be found.
    b.driver().Modelos().Clear();
    try {
        b.driver().ImprimeCheque(QStringLiteral("1"), 1, QString(), QString(), QDateTime::currentDateTime(), QString());
        FAIL();
    } catch (const EVUVuECFErro& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Modelo de cheque do Banco: 001 não encontrado"));
    }
}

// ---- the maker's library ---------------------------------------------------------------------------------------

// The printer on its line with the library's double loaded in the library's place under `PathDLL`, the signing
// keys and an owner set on the component.
struct BancadaBiblioteca : Bancada {
    // The base has already configured the component, and the double is in place before any
    // activation, so the maker's real library is not loaded by these tests. Keys and owner are set
    // on the component, where the driver takes them from for each operation.
    BancadaBiblioteca()
    {
        // The pointer returned owns nothing: its deleter is empty because the double is a member
        // of the bench. Each path asked for is recorded, so a test can tell that the library was
        // not even loaded.
        anteriorCarregador = InstalarCarregadorBibliotecaImpressoraFiscal([this](const QString& arquivo) {
            caminhos << arquivo;
            return std::shared_ptr<IBibliotecaImpressoraFiscal>(&biblioteca, [](IBibliotecaImpressoraFiscal*) {});
        });
        ecf.SetModelo(ecfBematech);
        ecf.ECF().PathDLL = pasta.path();
        ecf.ChaveAssinaturaMFD1 = kChave1;
        ecf.ChaveAssinaturaMFD2 = kChave2;
        ecf.Proprietario.RazaoSocial = QStringLiteral("DISTRIBUIDORA TAVOREN");
        ecf.Proprietario.Cidade = QStringLiteral("CURITIBA");
        ecf.Proprietario.Municipio = QStringLiteral("4106902");
        // The library's configuration is there, as an installation leaves it.
        biblioteca.ArquivoINI = pasta.filePath(QStringLiteral("BemaFI32.INI"));
        // Local to the constructor, so the text is flushed and the file closed when the
        // constructor ends, before any test reads or removes it.
        QFile f(biblioteca.ArquivoINI);
        f.open(QIODevice::WriteOnly);
        f.write("[Sistema]\r\nPorta=COM1\r\n");
    }
    // The loader captured this object's address, so the former one goes back before the members it
    // writes to are destroyed.
    ~BancadaBiblioteca() { InstalarCarregadorBibliotecaImpressoraFiscal(anteriorCarregador); }
    QString arquivo(const char* nome) const { return pasta.filePath(QLatin1String(nome)); }
    QStringList chamadasDe(const QString& nome) const { return biblioteca.Chamadas.filter(nome + u'('); }

    // Two different letters, so a call that swapped the keys would not match the expected text.
    static inline const QString kChave1 = QString(256, u'A'), kChave2 = QString(256, u'B');
    ImpressoraFiscalTeste biblioteca;
    TCarregadorBibliotecaImpressoraFiscal anteriorCarregador;
    QStringList caminhos;
};

TEST(BematechBiblioteca, SignedFilesHandThePortToTheLibraryAndBack)
{
    BancadaBiblioteca k;
    k.ativar();
    const QString destino = k.arquivo("mfd.txt");
    k.ecf.ECF().ArquivoMFD_DLLPorData(QDateTime(QDate(2026, 3, 1), QTime()), QDateTime(QDate(2026, 3, 31), QTime()),
                                      destino, {docTodos}, finMFD);
    EXPECT_TRUE(QFile::exists(destino));
    // Loaded once, from the folder given in `PathDLL`; a second path in the list would mean a
    // second load for the same operation.
    EXPECT_EQ(k.caminhos, QStringList{k.pasta.path() + QStringLiteral("/Bemafi32.dll")});
    // The full list is compared, so an extra call fails as much as a missing one. The
    // configuration is reloaded before the port is opened, since the library takes the port from
    // there, and the port is closed at the end, because driver and library use the same line and
    // cannot hold it together.
    const QStringList esperadas = {
        QStringLiteral("VersaoDll()"), QStringLiteral("ReloadINIFile()"), QStringLiteral("AbrePortaSerial()"),
        QStringLiteral("ArquivoMFDPath(|%1|01/03/2026|31/03/2026|D|1|1|%2|%3|1)").arg(destino, k.kChave1, k.kChave2),
        QStringLiteral("FechaPortaSerial()")};
    EXPECT_EQ(k.biblioteca.Chamadas, esperadas);
    EXPECT_TRUE(k.ecf.Ativo());
    // The configuration names the port and the target's folder.
    const IniFile ini(k.biblioteca.ArquivoINI);
    // The installation had left COM1 here: the driver must have replaced it with its own port
    // before the library read the file again.
    EXPECT_EQ(ini.readString(QStringLiteral("Sistema"), QStringLiteral("Porta")), k.impressora.Porta());
    EXPECT_EQ(ini.readString(QStringLiteral("Sistema"), QStringLiteral("ControlePorta")), QStringLiteral("1"));
    EXPECT_EQ(ini.readString(QStringLiteral("Sistema"), QStringLiteral("Path")), k.pasta.path() + u'/');
    EXPECT_EQ(ini.readString(QStringLiteral("Sistema"), QStringLiteral("ProtocoloUnico")), QStringLiteral("0"));
    // The log tells each step and never the keys.
    const QString log = k.log();
    // The presence of this step proves that the log was written and read, and gives the two
    // absences below their meaning.
    EXPECT_TRUE(log.contains(QStringLiteral("Ativar VUVu: SIM"))) << log.toStdString();
    // Only the first 32 characters are searched for, so a key logged cut short would be caught as
    // well.
    EXPECT_FALSE(log.contains(k.kChave1.left(32)));
    EXPECT_FALSE(log.contains(k.kChave2.left(32)));
}

TEST(BematechBiblioteca, ResultsRetriesAndOperations)
{
    // Each case activates the driver, changes one thing, runs one operation and compares the
    // message, the calls and whether the component is still as active as before.
    struct Caso {
        const char* nome;
        bool ativo;
        std::function<void(BancadaBiblioteca&)> preparo;
        std::function<void(BancadaBiblioteca&)> acao;  // empty: the MFD file of March by dates
        QString erro;                                    // the whole message ('(nada)': none)
        // Calls that must have been made, in order (%1: the folder, %2 and %3 the keys, %4 the printer's port); {"-"}:
        // none at all.
        QStringList chamadas;
    };
    // `r` is the library's answer to the version request, where 0 means that no version was given.
    // The text in `v` may come with commas or dots, both being forms the driver has to understand.
    auto versao = [](const char* v, int r = 1) {
        return [v, r](BancadaBiblioteca& k) {
            k.biblioteca.Versao = QLatin1String(v);
            k.biblioteca.Retornos[QStringLiteral("VersaoDll")] = r;
        };
    };
    // Makes one library function answer a chosen code. The name may carry an argument after a
    // blank, as in the CAT52 case, where only the call for 02/03/2026 fails.
    auto retorno = [](const char* chamada, int r) {
        return [chamada, r](BancadaBiblioteca& k) { k.biblioteca.Retornos[QLatin1String(chamada)] = r; };
    };
    // Captures by value, since the function returned runs in the loop below, after this call's
    // arguments are gone. The start is fixed at 1 March, so an end of 2 April makes the period of
    // two months that Sintegra refuses.
    auto porData = [](TVUVuECFFinalizaArqMFD f, QDate fim = QDate(2026, 3, 31)) {
        return [f, fim](BancadaBiblioteca& k) {
            k.ecf.ECF().ArquivoMFD_DLLPorData(QDateTime(QDate(2026, 3, 1), QTime()), QDateTime(fim, QTime()),
                                              k.arquivo("x.txt"), {docTodos}, f);
        };
    };
    auto cat52 = [](BancadaBiblioteca& k) {
        k.ecf.ECF().GerarArquivosCAT52(QDate(2026, 3, 1), QDate(2026, 3, 3), k.pasta.path(), {});
    };
    const QString porta = QStringLiteral("Erro em Bematech_FI_AbrePortaSerial\r\n");
    const Caso casos[] = {
        {"6,1,1,5 recusada", true, versao("6,1,1,5"), {},
         QStringLiteral("A versão de Bemafi32.dll é: 6.1.1.5\r\nVocê deve atualizar para no mímimo: 6.1.1.6"),
         {QStringLiteral("FechaPortaSerial()")}},
        {"6.2 aceita", true, versao("6.2"), {}, QStringLiteral("(nada)"), {}},
        {"versão não dada não é conferida", true, versao("1,0", 0), {}, QStringLiteral("(nada)"), {}},
        {"sem o INI: -4, o INI e outra tentativa", true,
         [](BancadaBiblioteca& k) { QFile::remove(k.biblioteca.ArquivoINI); }, {}, QStringLiteral("(nada)"),
         {QStringLiteral("AbrePortaSerial()"), QStringLiteral("AbrePortaSerial()")}},
        {"porta recusada, devolvida ao driver", true, retorno("AbrePortaSerial", -5), {},
         porta + QStringLiteral("Cod.: -5 - Erro ao Abrir a Porta de Comunicação\nPorta %4: a impressora fiscal não "
                                "respondeu."),
         {QStringLiteral("FechaPortaSerial()")}},
        {"código desconhecido sem texto", false, retorno("ArquivoMFDPath", -99), {},
         QStringLiteral("Erro ao executar xBematech_FI_ArquivoMFDPath.\r\nCod.: -99"), {}},
        {"função ausente", true, [](BancadaBiblioteca& k) { k.biblioteca.Ausentes << QStringLiteral("Bematech_FI_DownloadMF"); },
         {}, QStringLiteral("Erro ao carregar a função:Bematech_FI_DownloadMF de: Bemafi32.dll"), {}},
        {"arquivo não gerado", true, [](BancadaBiblioteca& k) { k.biblioteca.EscreveArquivos = false; },
         [](BancadaBiblioteca& k) { k.ecf.ECF().EspelhoMFD_DLLPorCOO(3, 40, k.arquivo("e.txt"), {docTodos}); },
         QStringLiteral("Erro na execução de Bematech_FI_EspelhoMFD.\r\nArquivo: \"%1/e.txt\" não gerado"),
         {QStringLiteral("EspelhoMFD(%1/e.txt|000003|000040|C|1|%2|%3)")}},
        {"sem chaves nada é chamado", true, [](BancadaBiblioteca& k) { k.ecf.ChaveAssinaturaMFD2.clear(); }, {},
         QStringLiteral("As chaves de assinatura dos arquivos da MFD não foram configuradas."), {QStringLiteral("-")}},
        {"Sintegra de dois meses recusado sem carregar", true, {}, porData(finSintegra, QDate(2026, 4, 2)),
         QStringLiteral("Permitido somente o período de um mês."), {QStringLiteral("-")}},
        {"Sintegra leva o dono do componente", true, {}, porData(finSintegra), QStringLiteral("(nada)"),
         {QStringLiteral("RelatorioSintegraMFD(63|%1/x.txt|03|2026|DISTRIBUIDORA TAVOREN|||||CURITIBA||||)")}},
        {"SPED leva a empresa e o município", true, {}, porData(finSPED), QStringLiteral("(nada)"),
         {QStringLiteral("GeraRegistrosSpedCompleto(|%1/x.txt|01/03/2026|31/03/2026|T|5102| |00,00|00,00|"
                         "DISTRIBUIDORA TAVOREN|4106902)")}},
        {"Reduções Z em 4 dígitos", true, {},
         [](BancadaBiblioteca& k) {
             // The range by Reduções Z goes in four digits, 0012 to 0015; the range by COO of the
             // mirror above takes six, 000003 to 000040.
             k.ecf.ECF().ArquivoMFD_DLLPorCOO(12, 15, k.arquivo("x.txt"), {docTodos}, finRZ, tpcCRZ);
         },
         QStringLiteral("(nada)"), {QStringLiteral("ArquivoMFDPath(|%1/x.txt|0012|0015|Z|1|3|%2|%3|1)")}},
        {"binário da MF de um driver inativo", false, {},
         [](BancadaBiblioteca& k) { k.ecf.ECF().ArquivoMF_Binario_DLL(k.arquivo("mf.bin")); }, QStringLiteral("(nada)"),
         {QStringLiteral("DownloadMF(%1/mf.bin)")}},
        {"binário da MFD por COO", true, {},
         [](BancadaBiblioteca& k) {
             // Here the range goes exactly as the caller wrote it, 1 and 9, without zeros added.
             k.ecf.ECF().ArquivoMFD_Binario_DLL(tfCOO, k.arquivo("mfd.bin"), QStringLiteral("1"), QStringLiteral("9"));
         },
         QStringLiteral("(nada)"), {QStringLiteral("DownloadMFD(%1/mfd.bin|2|1|9|1)")}},
        {"CAT52 dia a dia do mesmo arquivo", true, {}, cat52, QStringLiteral("(nada)"),
         {QStringLiteral("DownloadMFD(%1/download.mfd|1|01/03/2026|03/03/2026|1)"),
          QStringLiteral("GeraRegistrosCAT52MFD(%1/download.mfd|01/03/2026)"),
          QStringLiteral("GeraRegistrosCAT52MFD(%1/download.mfd|02/03/2026)"),
          QStringLiteral("GeraRegistrosCAT52MFD(%1/download.mfd|03/03/2026)"), QStringLiteral("FechaPortaSerial()")}},
        {"CAT52 nomeia o dia que falhou", true, retorno("GeraRegistrosCAT52MFD 02/03/2026", -2), cat52,
         QStringLiteral("Erro ao executar xBematech_FI_GeraRegistrosCAT52MFD.\r\nCod.: -2 - Parâmetro Inválido !\r\n"
                        "Para a data de: \"02/03/2026\""),
         {QStringLiteral("GeraRegistrosCAT52MFD(%1/download.mfd|02/03/2026)"), QStringLiteral("FechaPortaSerial()")}},
    };
    for (const Caso& c : casos) {
        BancadaBiblioteca k;
        k.ativar();
        // Deactivated after a full activation, not left unactivated, so the driver has already
        // been through its printer when the operation starts from the inactive state.
        if (!c.ativo)
            k.ecf.Desativar();
        if (c.preparo)
            c.preparo(k);
        // A case without an action runs the MFD file by dates, the common path for the failures
        // that any operation can meet.
        const QString e = MensagemFalha([&] { c.acao ? c.acao(k) : porData(finMFD)(k); });
        // Takes the text by value because the replacement edits it in place, and the expected
        // texts of the table have to stay as written. The folder, the port and the keys are known
        // only once the bench exists.
        auto trocar = [&](QString t) {
            return t.replace(QStringLiteral("%1"), k.pasta.path())
                .replace(QStringLiteral("%2"), k.kChave1)
                .replace(QStringLiteral("%3"), k.kChave2)
                .replace(QStringLiteral("%4"), k.impressora.Porta());
        };
        EXPECT_EQ(e, trocar(c.erro)) << c.nome;
        // Refused before the library: no call was made and the loader was not asked for any path.
        if (c.chamadas == QStringList{QStringLiteral("-")})
            EXPECT_TRUE(k.biblioteca.Chamadas.isEmpty() && k.caminhos.isEmpty()) << c.nome;
        // Each search starts after the last call found, so the expected calls must appear in this
        // order, with others allowed between them. It is also what makes two AbrePortaSerial in a
        // row require two separate calls.
        int desde = 0;
        for (const QString& chamada : c.chamadas) {
            if (chamada == QLatin1String("-"))
                break;
            const int i = k.biblioteca.Chamadas.indexOf(trocar(chamada), desde);
            EXPECT_GE(i, 0) << c.nome << ": " << chamada.toStdString() << " in "
                            << k.biblioteca.Chamadas.join(u' ').toStdString();
            desde = i + 1;
        }
        // Whether the operation worked or failed, the component ends as it began: an active driver
        // has its port back and is active again, and an inactive one was not activated by the way.
        EXPECT_EQ(k.ecf.Ativo(), c.ativo) << c.nome;
    }
}

} // namespace
} // namespace tavoren::test
