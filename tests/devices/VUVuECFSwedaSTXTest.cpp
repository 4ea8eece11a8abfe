// The Sweda STX driver through the fiscal printer component on the simulated STX printer of a pseudo-terminal (the
// devices' clock ten times faster): the frame and its sequence, the blocks of an answer (state blocks, stale
// sequences, wrong sums, noise, repeats), the register cache, the state, the documents, readings and tables, and the
// files through the library's double.

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "devices/sweda/VUVuECFSwedaSTX.h"
#include "platform/BibliotecaSweda.h"
#include "platform/IniFile.h"
#include "tests/devices/CupomLinhaRuim.h"
#include "tests/devices/DocumentosLinhaRuim.h"
#include "tests/support/FalhaTeste.h"
#include "tests/support/ImpressoraFiscalTeste.h"
#include "tests/support/SwedaSTXSimulada.h"
#include "tests/support/duplos/CONVECFDuplo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace tavoren::test {
namespace {

using P = TProtocoloSwedaSTXSimulado;
// The simulated printer's date and time in a bench. Being fixed, it lets the expected texts spell
// dates and hours out: a Z asked for ten minutes later, at 10:10, is expected to go out as
// 10:05:00.
const QDateTime kRelogio(QDate(2026, 3, 15), QTime(10, 0));

// One printer, one component and one temporary folder for a single case. It changes two things of
// the whole process, the devices' clock and TAVOREN_HOME, and puts back what it found, so benches
// that are alive together must end in the reverse order of their creation, as local variables do.
struct Bancada {
    // With `ativar` false the component stays closed, so that a case can change the registers that
    // activation reads before it calls Ativar itself.
    explicit Bancada(QChar letra = u'E', bool ativar = true)
    {
        // Both previous values are kept before anything is replaced. A second bench made inside a
        // case thus keeps the first one's clock and folder and gives them back when it goes.
        anterior = InstalarRelogioDispositivo(&relogio);
        casaAnterior = qgetenv("TAVOREN_HOME");
        qputenv("TAVOREN_HOME", QFile::encodeName(pasta.path()));
        // The letter and the registers must be in place before Ativar below, because activation
        // reads them: with a blank letter it fails, as the activation case shows.
        impressora.AlterarProtocolo<P>([&](P& p) {
            p.Letra = letra;
            p.Registros["H2"] = "000010001SNNS";
        });
        impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.DataHora = kRelogio; });
        ecf.SetModelo(ecfSwedaSTX);
        ecf.SetPorta(impressora.Porta());
        // Seconds of the accelerated clock, not of the wall. The cases that delay an answer are
        // measured against this 3: a pause of 6000 ms passes it unless the driver grants the
        // command a longer wait.
        ecf.SetTimeOut(3);
        ecf.SetExibeMensagem(false);
        ecf.SetBloqueiaMouseTeclado(false);
        ecf.SetReTentar(false);
        ecf.SetArqLOG(pasta.filePath(QStringLiteral("ecf.log")));
        // The events are counted in the bench. A case that installs its own paper-out handler
        // replaces this one and has to raise `semPapel` itself, as leituraXSemPapel does.
        ecf.SetOnErrorSemPapel([this](TVUVuECFClass*) { ++semPapel; });
        ecf.SetOnMsgPoucoPapel([this](TVUVuECFClass*) { ++poucoPapel; });
        if (ativar) {
            // Activation sends commands of its own, so the list is cleared after it and a case
            // finds in comandos() what it caused itself.
            ecf.Ativar();
            impressora.LimparComandos();
        }
    }
    // The body runs before the members are destroyed, so the printer still answers while the
    // component is closed.
    ~Bancada()
    {
        // A case may leave the printer refusing or silent, and Desativar may then throw. An
        // exception leaving a destructor would end the whole test program, and the lines below,
        // which restore the process, would not run.
        try {
            ecf.Desativar();
        } catch (...) {
        }
        qputenv("TAVOREN_HOME", casaAnterior);
        // The installed pointer leads to the member `relogio`, which dies right after this body.
        // The former clock has to be back before that, or the devices would hold a dangling
        // pointer.
        InstalarRelogioDispositivo(anterior);
    }
    // The cast is unchecked and holds because the constructor chose ecfSwedaSTX. A case that
    // changed the model would have to stop using it.
    TVUVuECFSwedaSTX& driver() { return static_cast<TVUVuECFSwedaSTX&>(ecf.ECF()); }
    void protocolo(const std::function<void(P&)>& f) { impressora.AlterarProtocolo<P>(f); }
    // The commands sent since the last clearing, without the driver's acknowledgements of the blocks.
    QStringList comandos() const
    {
        // Acknowledgements are dropped because their number follows the blocks of the answers and
        // not the commands. The case that counts NAKs therefore asks the printer's own Comandos().
        QStringList r = impressora.Comandos();
        r.removeAll(QStringLiteral("ACK"));
        r.removeAll(QStringLiteral("NAK"));
        return r;
    }
    // Joins with commas, in the order sent, the commands that start with `inicio`; the result is
    // empty when none does, so "nothing was sent" can be compared as text.
    QString enviados(const QString& inicio) const
    {
        // The escape matters because most prefixes end in "|". Unescaped, "^02|" would mean "02 or
        // nothing" and match all the commands.
        return comandos().filter(QRegularExpression(u'^' + QRegularExpression::escape(inicio))).join(u',');
    }
    // A log that cannot be opened reads as empty text, so a search in it gives 0 and the case
    // fails by its comparison instead of stopping.
    QString log() const
    {
        QFile f(pasta.filePath(QStringLiteral("ecf.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Declared first, so it is destroyed last, after the printer and the component that run by it.
    // Its factor of 10 is the one given to the printer below; with different factors the pauses
    // and the time-outs would no longer be comparable.
    TRelogioAcelerado relogio{10};
    const IRelogioDispositivo* anterior = nullptr;
    QByteArray casaAnterior;
    QTemporaryDir pasta;
    TImpressoraSimulada impressora{std::make_unique<P>(), 10};
    TVUVuECF ecf;
    int semPapel = 0, poucoPapel = 0;
};

// Shows the characters of a frame as hexadecimal pairs, one byte each, so that control characters
// can be read in a failure message: STX comes out as 02 and ETX as 03.
QString bytes(const QString& t)
{
    QStringList r;
    for (const QChar c : t)
        r << QString::number(c.unicode() & 0xFF, 16).rightJustified(2, u'0').toUpper();
    return r.join(u' ');
}

// A block as the printer would build it, turned into text by Latin-1. That gives one character for
// each byte, so positions and lengths in the text are those on the line.
QString bloco(int seq, const char* tarefa, char tipo, const char* codigo, const QByteArray& dados = {})
{
    return QString::fromLatin1(P::Bloco(seq, tarefa, tipo, codigo, dados));
}

// A case gives back one text holding all it observed, its parts usually divided by ";", and is
// compared once with `esperado`. A single failure thus shows the whole picture side by side.
struct Caso {
    const char* nome;
    std::function<QString()> executar;
    QString esperado;
};

void rodar(const std::vector<Caso>& casos)
{
    // EXPECT and not ASSERT: a case that differs is reported under its name and the others still
    // run. An exception that a case lets out does end the loop, which is why expected failures go
    // through MensagemFalha.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.executar(), c.esperado);
    }
}

TEST(VUVuECFSwedaSTX, ProtocoloRegistrosEEstado)
{
    rodar({
        {"sequências 43, 254 e 43 de novo; a ativação não volta a sequência",
         [] {
             // No port is opened here: building a frame needs just the model, and a fresh
             // component starts its numbers at 43.
             TVUVuECF ecf;
             ecf.SetModelo(ecfSwedaSTX);
             auto& d = static_cast<TVUVuECFSwedaSTX&>(ecf.ECF());
             QStringList r;
             // The first frame carries 43, the 212th 43 + 211 = 254, and the 213th starts again at
             // 43. The number is the second character of the frame, after the STX.
             for (int i = 1; i <= 213; ++i) {
                 const QString q = d.MontaPacote(QStringLiteral("34"));
                 if (i == 1 || i == 212 || i == 213)
                     r << QString::number(q[1].unicode());
             }
             Bancada k;
             // Had activation reset the number, it would end about where it stood before and not
             // above it. The comparison holds as long as these few commands do not reach 254.
             const int antes = k.driver().Sequencia;
             k.ecf.Desativar();
             k.ecf.Ativar();
             return r.join(u',') + u';' + QString::number(k.driver().Sequencia > antes);
         },
         QStringLiteral("43,254,43;1")},
        {"\"34\" enquadrado como 02 2B 33 34 03 97; comando vazio não tem quadro",
         [] {
             TVUVuECF ecf;
             ecf.SetModelo(ecfSwedaSTX);
             auto& d = static_cast<TVUVuECFSwedaSTX&>(ecf.ECF());
             // The last byte is the sum of all the others, STX included: 02 + 2B + 33 + 34 + 03 =
             // 97 in hexadecimal. The empty command adds nothing after the ";", since no frame is
             // built for it.
             return bytes(d.MontaPacote(QStringLiteral("34"))) + u';' + d.MontaPacote({});
         },
         QStringLiteral("02 2B 33 34 03 97;")},
        {"um bloco 98 entre o ACK e o \"+\" sai; um 110 fica",
         [] {
             Bancada k;
             // The printer slips a 98 in before its answer. The returned text must hold a single
             // STX, and its fifth character, the block's type after STX, sequence and two of the
             // task, must be "+".
             k.protocolo([](P& p) { p.BlocosEstado = {98}; });
             const QString r = k.driver().EnviaComando(QStringLiteral("11"));
             // Three blocks in a row: the answer, a 110 with data and a 98 without. The last one
             // measures 1 + 1 + 2 + 1 + 4 + 1 + 1 = 11 characters, so what should be left is the
             // text without its last 11, and without the "xx" put before it.
             const QString t = bloco(50, "24", '+', "0000") + bloco(50, "24", '!', "0110", "12345678") +
                               bloco(50, "24", '!', "0098");
             return QString::number(r.count(QChar(2))) + r.mid(4, 1) + u';' +
                    QString::number(k.log().contains(QStringLiteral("Alteração de Estado: 98-Processando..."))) + u';' +
                    QString::number(TVUVuECFSwedaSTX::RemoveBlocosEstado(QStringLiteral("xx") + t) == t.left(t.size() - 11));
         },
         QStringLiteral("1+;1;1")},
        {"soma errada: NAK e o bloco de novo; a quinta falha",
         [] {
             Bancada k;
             // One bad sum costs one NAK, after which the block comes again and the command
             // succeeds.
             k.protocolo([](P& p) { p.SomasErradas = 1; });
             k.driver().EnviaComando(QStringLiteral("11"));
             const int naks = int(k.impressora.Comandos().count(QStringLiteral("NAK")));
             // Five in a row use up the driver's patience, and the fifth is reported as "Falha:
             // 4".
             k.protocolo([](P& p) { p.SomasErradas = 5; });
             return QString::number(naks) + u';' +
                    MensagemFalha([&] { k.driver().EnviaComando(QStringLiteral("11")); });
         },
         QStringLiteral("1;Erro no digito Verificador da Resposta.\r\nFalha: 4")},
        {"sequência velha: confirmada, registrada e deixada de lado; ruído antes do STX",
         [] {
             Bancada k;
             // Both troubles at once: characters before the STX and a block with an old number.
             // The cliché must still come from the right block, and the log must tell that the
             // other was passed over.
             k.protocolo([](P& p) {
                 p.SequenciaVelha = true;
                 p.Ruido = "lixo";
                 p.Registros["H4"] = "LOJA TESTE";
             });
             const QString c = k.ecf.ECF().GetCliche();
             return c + u';' + QString::number(k.log().contains(QStringLiteral("Sequencia diferente da enviada (")));
         },
         QStringLiteral("LOJA TESTE;1")},
        {"0125 chama o evento de sem papel e a resposta segue; outro código falha com o texto",
         [] {
             Bancada k;
             // Scripted answers are used up in order, one for each "11": the code, the data, the
             // type and the command they belong to. Both are of type "-", yet 0125 must come back
             // as an answer while 0021 must raise.
             k.protocolo([](P& p) {
                 p.Roteiro.push_back({"0125", "X", '-', "11"});
                 p.Roteiro.push_back({"0021", "", '-', "11"});
             });
             const QString r = k.driver().EnviaComando(QStringLiteral("11"));
             // The event's count is followed by the type and the code cut from the returned block,
             // hence "1-0125" for one event and a "-" block of code 0125.
             return QString::number(k.semPapel) + r.mid(4, 5) + u';' +
                    MensagemFalha([&] { k.driver().EnviaComando(QStringLiteral("11")); });
         },
         QStringLiteral("1-0125;Erro retornado pela Impressora: SWEDA\r\n\r\nErro (0021) Alíquota de Imposto não programada")},
        {"ACK recusado: de novo; da terceira vez pergunta com \"LerACK\"; 217 é pouco papel",
         [] {
             Bancada k;
             QStringList situacoes;
             // Says yes to the first question and no to the second, so the case sees both that the
             // driver goes on and that it gives up.
             k.ecf.SetOnMsgRetentar([&](const QString&, const QString& s, bool& r) {
                 situacoes << s;
                 r = situacoes.size() < 2;
             });
             // A single refusal is repaired without asking: the command is found twice on the line
             // and the handler has not been called.
             k.impressora.NAK();
             k.driver().EnviaComando(QStringLiteral("11"));
             const int uma = int(k.comandos().filter(QStringLiteral("11")).size());
             // The first two refusals are repeated silently, the third asks and gets a yes, the
             // fourth asks again and gets a no, which ends in the failure. That makes the two
             // "LerACK" of the expected text.
             for (int i = 0; i < 4; ++i)
                 k.impressora.NAK();
             const QString f = MensagemFalha([&] { k.driver().EnviaComando(QStringLiteral("11")); });
             k.impressora.LimparComandos();
             // A second bench while the first is alive. It is destroyed first, so the first one's
             // clock and folder are in force again when its own destructor runs.
             Bancada p;
             p.protocolo([](P& x) { x.BlocosEstado = {217}; });
             p.driver().EnviaComando(QStringLiteral("11"));
             return QString::number(uma) + u';' + situacoes.join(u',') + u';' +
                    QString::number(f.contains(QStringLiteral("não reconheceu o Comando"))) + u';' +
                    QString::number(p.poucoPapel);
         },
         QStringLiteral("2;LerACK,LerACK;1;1")},
        {"I8 lido duas vezes vai duas; A4 uma vez, até uma venda",
         [] {
             Bancada k;
             // The clock moves, so I8 may not be kept and two calls make two reads. The coupon
             // number and the CRZ both come from A4, and the two calls make one read.
             k.ecf.ECF().GetDataHora();
             k.ecf.ECF().GetDataHora();
             k.ecf.ECF().GetNumCupom();
             k.ecf.ECF().GetNumCRZ();
             const int a = int(k.comandos().count(QStringLiteral("34|A4")));
             // A command that is not a register read drops what was kept, so the coupon number
             // asked next reads A4 again and the count goes from 1 to 2.
             k.driver().EnviaComando(QStringLiteral("11"));
             k.ecf.ECF().GetNumCupom();
             return QString::number(k.comandos().count(QStringLiteral("34|I8"))) + u';' + QString::number(a) + u';' +
                    QString::number(k.comandos().count(QStringLiteral("34|A4")));
         },
         QStringLiteral("2;1;2")},
        {"repetições expandidas; ESC depois do ETX é a soma",
         [] {
             Bancada k;
             // With compression on, the run of twelve zeros can travel shortened, and the driver
             // must give it back at its full length between AB and CD.
             k.protocolo([](P& p) {
                 p.Comprimir = true;
                 p.Registros["H4"] = "AB000000000000CD";
             });
             // The letter, ESC and hex 23 stand for five letters in all. The last character has
             // the value of ESC too, but coming after the ETX it is the checksum, and expanding it
             // would damage the block.
             const QString t = QStringLiteral("a\x1b\x23z") + QChar(3) + QChar(27);
             return k.ecf.ECF().GetCliche() + u';' +
                    QString::number(TVUVuECFSwedaSTX::ExpandeRepeticoes(t) == QStringLiteral("aaaaaz") + QChar(3) + QChar(27));
         },
         QStringLiteral("AB000000000000CD;1")},
        {"estados pelo \"34\"",
         [] {
             QStringList r;
             // State, sub-state and coupon bits, in the order of the expected list. For the pair A
             // and C the bits decide: 10 is a sale, 20 a payment, and none of them leaves the
             // state unknown instead of guessed.
             const std::vector<std::tuple<char, char, int>> estados = {
                 {'A', 'A', 0}, {'A', 'C', 0x10}, {'A', 'C', 0x20}, {'A', 'C', 0}, {'A', 'D', 0},
                 {'A', 'G', 0}, {'B', 'A', 0},    {'C', 'A', 0}};
             Bancada k;
             // One bench serves all eight, so this also shows that the state is asked of the
             // printer each time and not kept from the turn before.
             for (const auto& [l, s, b] : estados) {
                 k.protocolo([&](P& p) {
                     p.Estado = l;
                     p.SubEstado = s;
                     p.Cupom = b;
                 });
                 r << QString::number(int(k.ecf.ECF().GetEstado()));
             }
             return r.join(u',');
         },
         QString::number(estLivre) + u',' + QString::number(estVenda) + u',' + QString::number(estPagamento) + u',' +
             QString::number(estDesconhecido) + u',' + QString::number(estNaoFiscal) + u',' +
             QString::number(estRelatorio) + u',' + QString::number(estBloqueada) + u',' +
             QString::number(estRequerZ)},
        {"ativação: letra, decimais, 60 colunas pelo R2; sem letra não inicializa; porta que não é serial",
         [] {
             QStringList r;
             {
                 // Left closed, because R2 has to be changed before activation reads it.
                 Bancada k(u'E', false);
                 k.protocolo([](P& p) {
                     // Offsets count from zero, and each replacement brings as many bytes as it
                     // takes away, so the register keeps its 48 bytes and the later fields stay in
                     // place.
                     QByteArray r2(48, ' ');
                     r2.replace(35, 3, "A42");
                     r2.replace(44, 4, "2520");
                     p.Registros["R2"] = r2;
                 });
                 k.ecf.Ativar();
                 r << k.driver().LetraModelo + u'/' + QString::number(k.driver().DecimaisPreco) +
                          QString::number(k.driver().DecimaisQtd) + u'/' + QString::number(k.driver().Colunas) + u'/' +
                          QString::number(k.ecf.ECF().GetPermiteISS()) + u'/' + k.ecf.ECF().GetNumSerie() + u'/' +
                          k.ecf.ECF().GetNumECF();
             }
             {
                 // A blank letter makes activation fail, and the component must then say that it
                 // is not active rather than stay half open.
                 Bancada k(u' ', false);
                 r << MensagemFalha([&] { k.ecf.Ativar(); }) + u'/' + QString::number(k.ecf.Ativo());
             }
             {
                 // A file's path is refused as a port. The message is cut at 30 characters, 26 of
                 // the first line, two of the line break and "Po", which is enough to recognise
                 // it.
                 TVUVuECF ecf;
                 ecf.SetModelo(ecfSwedaSTX);
                 QTemporaryDir d;
                 ecf.SetPorta(d.filePath(QStringLiteral("arquivo.txt")));
                 r << MensagemFalha([&] { ecf.ECF().Ativar(); }).left(30);
             }
             return r.join(u';');
         },
         QStringLiteral("E/23/60/1/SIM0012345/0001;Erro inicializando a impressora SWEDA/0;A impressora: SWEDA requer\r\nPo")},
        {"gaveta e pouco papel pelo byte de estado",
         [] {
             Bancada k;
             // Two bits of one byte are set, one for each question. For the low-paper event it is
             // checked just that it came, not how often, since each reading of the byte may raise
             // it.
             k.protocolo([](P& p) { p.Status = 0x24; });
             const bool gaveta = k.ecf.ECF().GetGavetaAberta();
             return QString::number(gaveta) + QString::number(k.ecf.ECF().GetPoucoPapel()) + u';' +
                    QString::number(k.poucoPapel > 0);
         },
         QStringLiteral("11;1")},
    });
}

// A Leitura X out of paper, done before the paper ran out or (`Nada`) not at all, the paper-out event putting paper
// in: the failure, the COO moved, the readings sent and the events.
QString leituraXSemPapel(bool Nada)
{
    Bancada k;
    // Decides which of the two situations is met: a reading already printed when the paper ends,
    // or one never begun. The driver sees the same paper-out answer and has to find out by the
    // COO.
    k.protocolo([Nada](P& p) { p.NadaSemPapel = Nada; });
    k.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.SemPapel = true; });
    // Takes the place of the bench's counter, so it counts as well. Putting the paper in here,
    // inside the event, is what lets a command sent again succeed.
    k.ecf.SetOnErrorSemPapel([&](TVUVuECFClass*) {
        ++k.semPapel;
        k.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.SemPapel = false; });
    });
    const int coo = k.impressora.Estado().COO;
    const QString f = MensagemFalha([&] { k.ecf.LeituraX(); });
    // In both situations the COO must have moved by exactly 1. The commands tell them apart: "15"
    // when the reading had been printed, "15,15" when it had not.
    return f + u';' + QString::number(k.impressora.Estado().COO - coo) + u';' + k.enviados(QStringLiteral("15")) + u';'
           + QString::number(k.semPapel);
}

// An answer is believed only whole and of its own command: a change of state ("!") of another sequence is stale,
// never the answer; a COO the printer's register does not hold as a number is no COO; out of paper in the answer to a
// memory command, the paper-out event and the command left to its conference - a reading printed before the paper
// ran out is done, one never printed is sent once more after the event put paper in.
TEST(VUVuECFSwedaSTX, SoARespostaInteiraESemPapel)
{
    rodar({
        {"um \"!\" de outra sequência antes da resposta é velho",
         [] {
             Bancada k;
             // The coming command takes the next number, so the block is given the one before it.
             // Numbers run from 43 to 254, which is why the predecessor of 43 is 254 and not 42.
             const int seq = k.driver().Sequencia + 1;
             k.protocolo([seq](P& p) { p.Ruido = P::Bloco(seq == 43 ? 254 : seq - 1, "11", '!', "0002", {}); });
             return MensagemFalha([&] { k.driver().EnviaComando(QStringLiteral("11")); });
         },
         QStringLiteral("(nada)")},
        {"leitura X de resposta perdida com o COO ilegível depois: não se sabe, nada vai de novo",
         [] {
             Bancada k;
             // Reads a good A4 before the trouble starts, and it is kept. The scripted answers are
             // thus left for the check that follows the lost answer, which then has a known COO on
             // one side and "XXXXXX" on the other.
             k.ecf.ECF().GetNumCupom();
             // The printer does the reading but its answer never arrives, so the driver has to ask
             // the registers. As the COO is no number, sending again could print twice: it must
             // stop and have the operator look.
             k.impressora.FalharResposta(TImpressoraSimulada::Resposta::Perdida, "15");
             k.protocolo([](P& p) {
                 for (int i = 0; i < 3; ++i)
                     p.Roteiro.push_back({"0000", "0001000000000000000000000000000000XXXXXX", '+', "34|A4"});
             });
             const QString f = MensagemFalha([&] { k.ecf.LeituraX(); });
             return QString::number(f.contains(QStringLiteral("verifique se a Leitura X foi emitida"))) + u';'
                    + k.enviados(QStringLiteral("15"));
         },
         QStringLiteral("1;15")},
        {"sem papel depois da leitura X: feita, enviada uma vez", [] { return leituraXSemPapel(false); },
         QStringLiteral("(nada);1;15;1")},
        {"sem papel antes da leitura X, o evento põe papel: enviada mais uma vez, impressa uma",
         [] { return leituraXSemPapel(true); }, QStringLiteral("(nada);1;15,15;1")},
    });
}

TEST(VUVuECFSwedaSTX, DocumentosLeiturasETabelas)
{
    rodar({
        {"2,500 / 10,00 / T18,00% / \"|A\" na letra E",
         [] {
             Bancada k;
             // On letter E the flag puts "A" at the end of the item. The whole coupon further down
             // leaves it off and gets "T" there.
             k.driver().ArredondaItemMFD = true;
             k.ecf.ECF().VendeItem(QStringLiteral("7891"), QStringLiteral("Produto"), QStringLiteral("T01"), 2.5, 10,
                                   0, QStringLiteral("UN"), QStringLiteral("%"), QStringLiteral("D"), 0);
             return k.enviados(QStringLiteral("02|"));
         },
         QStringLiteral("02|2,500|7891|10,00|UN|T18,00%|Produto|A")},
        {"letra \"D\" sem sufixo e sem arredondar; FF vai como veio; alíquota que não há",
         [] {
             Bancada k(u'D');
             k.driver().ArredondaItemMFD = true;
             // "FF" is not looked up in the table of rates but goes into the command as it is. The
             // flag set above is turned off by the sale, since letter D has no such field, and the
             // expected 0 shows it.
             k.ecf.ECF().VendeItem(QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("FF"), 1, 1, 0,
                                   QStringLiteral("KG"), QStringLiteral("%"), QStringLiteral("D"), 0);
             // A rate that is not in the table must fail before anything is sent: the commands are
             // gathered after this attempt and still hold the first sale alone.
             const QString f = MensagemFalha([&] {
                 k.ecf.ECF().VendeItem(QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("T09"), 1, 1, 0,
                                       QStringLiteral("KG"), QStringLiteral("%"), QStringLiteral("D"), 0);
             });
             return k.enviados(QStringLiteral("02|")) + u';' + QString::number(k.driver().ArredondaItemMFD) + u';' + f;
         },
         QStringLiteral("02|1,000|1|1,00|KG|FF|X;0;Aliquota não encontrada: T09")},
        {"venda de resposta perdida: o contador de itens diz que foi feita, nada vai de novo",
         [] {
             Bancada k;
             // The item is registered although its answer is lost. Sending it again would charge
             // the customer twice, so the driver must learn the truth from the counter and end
             // without an error.
             k.impressora.FalharResposta(TImpressoraSimulada::Resposta::Perdida, "02|");
             const QString f = MensagemFalha([&] {
                 k.ecf.ECF().VendeItem(QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("T01"), 1, 1, 0,
                                       QStringLiteral("UN"), QStringLiteral("%"), QStringLiteral("D"), 0);
             });
             return f + u';' + QString::number(k.comandos().filter(QRegularExpression(QStringLiteral("^02\\|"))).size());
         },
         QStringLiteral("(nada);1")},
        {"subtotal zero só \"64\"; desconto e acréscimo antes dele",
         [] {
             Bancada k;
             // The sign chooses the command and is not sent: zero gives just "64", -1.5 gives
             // "55|1,50" and then "64", and 2 gives "54|2,00" and then "64".
             k.ecf.ECF().SubtotalizaCupom(0, {});
             k.ecf.ECF().SubtotalizaCupom(-1.5, {});
             k.ecf.ECF().SubtotalizaCupom(2, {});
             return k.comandos().filter(QRegularExpression(QStringLiteral("^(64|54|55)"))).join(u',');
         },
         QStringLiteral("64,55|1,50,64,54|2,00,64")},
        {"relatório de índice 1 abre o \"02\"; um que não há",
         [] {
             Bancada k;
             // The printer is given the description, filled with blanks to 15 characters, and not
             // the index. Index 5 has no description and fails before a second "43" can go.
             k.ecf.ECF().AbreRelatorioGerencial(1);
             const QString f = MensagemFalha([&] { k.ecf.ECF().AbreRelatorioGerencial(5); });
             return k.enviados(QStringLiteral("43|")) + u';' + f;
         },
         QStringLiteral("43|CONFERENCIA    ;Relatório Gerencial: 5 não foi cadastrado.")},
        {"relatório térmico: 40 linhas esperam 10 s; 12 linhas só 3",
         [] {
             QStringList r;
             // The same pause of 6 s for both texts: it fits in the 10 s granted to 40 lines but
             // not in the 3 s of the port that 12 lines get.
             for (int linhas : {40, 12}) {
                 Bancada k;
                 QStringList texto;
                 for (int i = 0; i < linhas; ++i)
                     texto << QStringLiteral("linha %1").arg(i);
                 // The printer takes 6 s of its clock to answer: more than the port's 3 s.
                 k.protocolo([](P& p) { p.PausaResposta = 6000; });
                 const QString f = MensagemFalha([&] { k.ecf.ECF().LinhaRelatorioGerencial(texto.join(u'\n'), 0); });
                 // The number of "25" commands is checked too: the text goes as one command, and
                 // the one that timed out is not sent again, which could print it twice.
                 r << QString::number(k.enviados(QStringLiteral("25|")).count(QStringLiteral("25|"))) + u'/' +
                          (f == u"(nada)" ? f : QStringLiteral("falhou"));
             }
             return r.join(u';');
         },
         QStringLiteral("1/(nada);1/falhou")},
        {"Z pedida 10 minutos depois do relógio vai com o relógio mais 5",
         [] {
             Bancada k;
             // The request is for 10:10 while the printer says 10:00. The driver holds the
             // difference to five minutes, so 10:05:00 is sent.
             k.ecf.ECF().ReducaoZ(kRelogio.addSecs(600));
             return k.enviados(QStringLiteral("16"));
         },
         QStringLiteral("16|15/03/2026|10:05:00")},
        {"\"<code128>\" cai na letra E; vai na F; ean13 com 12 dígitos",
         [] {
             QStringList r;
             {
                 // On letter E the code128 block gives an empty text, while ean13 is drawn, its
                 // digits filled with zeros on the left up to twelve: "789" becomes
                 // "000000000789".
                 Bancada k(u'E');
                 r << k.ecf.ECF().TraduzirTagBloco(QStringLiteral("<code128>"), QStringLiteral("ABC"));
                 r << k.ecf.ECF().TraduzirTagBloco(QStringLiteral("<ean13>"), QStringLiteral("789")).mid(1);
             }
             Bancada k(u'F');
             // The blanks around the content are removed before it goes into the command. The
             // leading control character is cut off and the ETX made visible, so that the expected
             // text can be read.
             r << k.ecf.ECF().TraduzirTagBloco(QStringLiteral("<code128>"), QStringLiteral(" ABC ")).mid(1);
             return r.join(u';').replace(QChar(3), QStringLiteral("<ETX>"));
         },
         QStringLiteral(";10|C|000000000789|1|16|2|2|A|0<ETX>;10|J|ABC|1|16|2|2|A|0<ETX>")},
        {"leitura da memória fiscal de 1 a 101 espera 80 s; de 1 a 1 só 30",
         [] {
             QStringList r;
             // The wait grows with the range asked for. A pause of 45 s is within the 80 s of the
             // reductions 1 to 101 and beyond the 30 s of a single one.
             for (int fim : {101, 1}) {
                 Bancada k;
                 k.protocolo([](P& p) {
                     p.PausaResposta = 45000;
                     // The two blocks are cut in the middle of a line, so the driver must join
                     // them before it splits the text; otherwise "LIN" and "HA 2" would be two
                     // lines. The byte 97 is a dash in the Windows code page and comes out as a
                     // hyphen.
                     p.Textos = {"LINHA 1\r\nLIN", "HA 2\x97"};
                 });
                 QStringList linhas;
                 const QString f = MensagemFalha([&] { k.ecf.ECF().LeituraMemoriaFiscalSerialPorReducao(1, fim, linhas, true); });
                 r << k.enviados(QStringLiteral("17|")) + u'/' + (f == u"(nada)" ? linhas.join(u'+') : QStringLiteral("falhou"));
             }
             return r.join(u';');
         },
         QStringLiteral("17|1|101|S|TXT|CPWIN/LINHA 1+LINHA 2-;17|1|1|S|TXT|CPWIN/falhou")},
        {"tabelas: alíquotas do D4 e E4, totais do D2, formas do B4, comprovantes do C4",
         [] {
             Bancada k;
             k.protocolo([](P& p) {
                 // Totals of 13 digits, the last two being cents: 0000000001234 is 12.34 for T01
                 // and 0000000000500 is 5.00 for T02. The E2 below holds 0.10 for S01 in the same
                 // form.
                 p.Registros["D2"] = "00000000012340000000000500";
                 p.Registros["E2"] = "0000000000010";
             });
             // Without this call the entries would be listed without the totals just put into D2
             // and E2.
             k.ecf.ECF().LerTotaisAliquota();
             QStringList r;
             for (auto* a : *k.ecf.ECF().Aliquotas())
                 r << a->Indice + u'=' + QString::number(a->Aliquota) + u'/' + QString::number(a->Total);
             for (auto* f : *k.ecf.ECF().FormasPagamento())
                 r << f->Indice + f->Descricao.trimmed() + QString::number(f->PermiteVinculado);
             for (auto* c : *k.ecf.ECF().ComprovantesNaoFiscais())
                 r << c->Indice + c->Descricao.trimmed();
             // A variable rather than a literal, used by both programming calls. The second
             // command still says "VALE", so the first left the text as it was.
             QString desc = QStringLiteral("VALE");
             // The tables were copied into `r` before this point, so what is programmed now cannot
             // appear in the first part of the expected text.
             k.ecf.ECF().ProgramaAliquota(18, u'T', {});
             k.ecf.ECF().ProgramaFormaPagamento(desc, true, {});
             k.ecf.ECF().ProgramaComprovanteNaoFiscal(desc, QStringLiteral("+"), {});
             return r.join(u' ') + u';' + k.enviados(QStringLiteral("32|")) + u',' + k.enviados(QStringLiteral("36|")) +
                    u',' + k.enviados(QStringLiteral("37|"));
         },
         QStringLiteral("T01=18/12.34 T02=7/5 S01=5/0.1 01DINHEIRO0 02CARTAO1 01SANGRIA 02SUPRIMENTO;"
                        "32|T18,00,36|2|VALE,37|+VALE")},
        {"não tributados do H8 e seus totais do D1",
         [] {
             Bancada k;
             k.protocolo([](P& p) {
                 p.Registros["H8"] = "210000";
                 // Fields of 13 digits at offsets 39, 52 and 78. The first two, 1.50 and 0.50, add
                 // up to the 2 of the tax substitution; the 3.00 of the last must appear in
                 // neither of the other totals, which stay 0.
                 QByteArray d1(160, '0');
                 d1.replace(39, 13, "0000000000150");
                 d1.replace(52, 13, "0000000000050");
                 d1.replace(78, 13, "0000000000300");
                 p.Registros["D1"] = d1;
             });
             return QString::number(k.ecf.ECF().GetTotalSubstituicaoTributaria()) + u'/' +
                    QString::number(k.ecf.ECF().GetTotalNaoTributado()) + u'/' +
                    QString::number(k.ecf.ECF().GetTotalIsencao());
         },
         QStringLiteral("2/0/0")},
        {"comprovante não fiscal: o índice do CNF e o valor \"#0.00\"; índice que não há",
         [] {
             Bancada k;
             // The index is changed into the receipt's description, and the value is written with
             // a decimal comma and no thousands separator: 1234.5 becomes "1234,50". Index 9 has
             // no receipt and must fail.
             k.ecf.ECF().RegistraItemNaoFiscal(QStringLiteral("2"), 1234.5, {});
             return k.enviados(QStringLiteral("21|")) + u';' +
                    MensagemFalha([&] { k.ecf.ECF().RegistraItemNaoFiscal(QStringLiteral("9"), 1, {}); });
         },
         QStringLiteral("21|SUPRIMENTO|1234,50;Indice não encontrado!")},
        {"dados da última Z pelo \"65|9999\"",
         [] {
             Bancada k;
             QByteArray r(400, ' ');
             // Positions are counted from one, so the offset is one less. The value overwrites as
             // many bytes as it has, which keeps the record at 400 and the later positions valid.
             auto por = [&](int p, const QByteArray& v) { r.replace(p - 1, v.size(), v); };
             por(51, "SERIE-STX");
             por(168, "0042");
             por(172, "15/03/2026");
             por(183, "23:10:00");
             // The coupon number is compared as the number 321, but the initial one below as the
             // text "000300", with its zeros: the driver keeps the two in different types.
             por(193, "000321");
             por(199, "15/03/2026");
             por(210, "000300");
             por(216, "0003");
             // A name filled to five characters and a value of 18 digits with cents: 123456 is
             // 1234.56. The two F entries below, 2.00 and 1.00, are expected added together as 3.
             por(230, "GT   000000000000123456");
             por(260, "T1800000000000000005000");
             por(300, "F1   000000000000000200");
             por(330, "F2   000000000000000100");
             // Seven bytes go before the record, so the positions given to `por` count from after
             // them. Changing their number would shift all the fields.
             k.protocolo([&](P& p) { p.Roteiro.push_back({"0000", QByteArray(7, 'x') + r, '+', "65"}); });
             k.ecf.ECF().GetDadosUltimaReducaoZ();
             const TVUVuECFDadosRZ& rz = k.driver().DadosReducaoZClass();
             return rz.NumSerie + u'/' + QString::number(rz.CRZ) + u'/' + QString::number(rz.COO) + u'/' +
                    rz.NumCOOInicial + u'/' + QString::number(rz.CRO) + u'/' +
                    rz.DataHoraEmissao.toString(QStringLiteral("hh:mm")) + u';' + QString::number(rz.GrandeTotal) +
                    u'/' + QString::number(rz.TodasAliquotas[0]->Total) + u'/' +
                    QString::number(rz.TotalSubstituicaoTributaria);
         },
         QStringLiteral("SERIE-STX/42/321/000300/3/23:10;1234.56/50/3")},
    });
}

TEST(VUVuECFSwedaSTX, UmCupomInteiro)
{
    Bancada k;
    TVUVuECF& ecf = k.ecf;
    // Set before the opening because the buyer goes out first, in the "12" ahead of "01".
    ecf.ECF().Consumidor().AtribuiConsumidor(QStringLiteral("111.222.333-96"), QStringLiteral("Cliente"), {});
    ecf.ECF().AbreCupom();
    // The discount of 1 in money is not part of the item: it follows as a command of its own,
    // "04|1,00", right after the "02".
    ecf.ECF().VendeItem(QStringLiteral("1"), QStringLiteral("Arroz"), QStringLiteral("T01"), 2, 5.5, 1,
                        QStringLiteral("UN"), QStringLiteral("$"), QStringLiteral("D"), 0);
    ecf.ECF().SubtotalizaCupom(0, {});
    ecf.ECF().EfetuaPagamento(QStringLiteral("01"), 20, QStringLiteral("obs"), false, 0);
    ecf.ECF().FechaCupom(QStringLiteral("Obrigado"), 0);
    // The filter leaves out the register reads made along the way, so the comparison is about the
    // order of the coupon's own commands and not about how often the driver looks things up.
    EXPECT_EQ(k.comandos().filter(QRegularExpression(QStringLiteral("^(0[1-7]|12|64)"))).join(u','),
              QStringLiteral("12|111.222.333-96|Cliente||0,01,02|2,000|1|5,50|UN|T18,00%|Arroz|T,04|1,00,64,"
                             "06|01|20,00|obs,07|Obrigado"));
    EXPECT_EQ(ecf.ECF().GetEstado(), estLivre);
    EXPECT_EQ(k.impressora.Estado().CuponsFechados, 1);
}

TEST(VUVuECFSwedaSTX, ReducaoZRecusadaComDocumentoAberto)
{
    {
        // "0058" three times: the open document cancelled each time, then the Z goes.
        Bancada k;
        // Each scripted refusal serves one "16" and is then gone, so the fourth attempt meets a
        // printer that accepts.
        k.protocolo([](P& p) {
            for (int i = 0; i < 3; ++i)
                p.Roteiro.push_back({"0058", "", '-', "16"});
        });
        EXPECT_EQ(MensagemFalha([&] { k.ecf.ECF().ReducaoZ(QDateTime()); }), QStringLiteral("(nada)"));
        // Counting the digit 6 counts the commands because a null date sends "16" alone. With a
        // date such as 15/03/2026 in it, each command would count more than once.
        EXPECT_EQ(k.enviados(QStringLiteral("16")).count(u'6'), 4);
        EXPECT_EQ(k.enviados(QStringLiteral("08")).count(QStringLiteral("08")), 3);
        // Four requests but a single reduction: the three refused ones must leave no trace in the
        // counter.
        EXPECT_EQ(k.impressora.Estado().CRZ, 1);
    }
    {
        // Always "0058": no loop without end, the printer's error once the port's time-out is over.
        Bancada k;
        // Unlike the script above, this refusal is not used up, so no number of cancellations will
        // get the Z through.
        k.protocolo([](P& p) { p.Recusas["16"] = "0058"; });
        const QString f = MensagemFalha([&] { k.ecf.ECF().ReducaoZ(QDateTime()); });
        EXPECT_TRUE(f.contains(QStringLiteral("Erro (0058) Comando ou operação inválida!"))) << f.toStdString();
        // How many attempts fit before the time-out depends on the machine's speed, so just the
        // repetition itself is required.
        EXPECT_GE(k.enviados(QStringLiteral("16")).count(u'6'), 2);
    }
}

// Puts the double in place of the real library for the life of the object. With two of them alive,
// the inner one must end first, so that each gives back the loader it found.
struct Biblioteca {
    Biblioteca() { anterior = InstalarCarregadorBibliotecaSweda(s.Carregador()); }
    // The loader comes from `s`, so the former one is restored here, before `s` is destroyed.
    ~Biblioteca() { InstalarCarregadorBibliotecaSweda(anterior); }
    TCONVECFSimulada s;
    TCarregadorBibliotecaSweda anterior;
};

TEST(VUVuECFSwedaSTX, ArquivosPelaBiblioteca)
{
    rodar({
        {"espelho por COO de 15 a 230: 000015 e 000230; o porto e a atividade devolvidos",
         [] {
             Bancada k;
             Biblioteca b;
             // Starts as true so that the case fails if the download is never called: the expected
             // 0 can come just from the callback.
             bool ativoNaChamada = true;
             // Looks at the driver and its device from inside the library's call. Both must have
             // let go of the port by then, since the library opens the same one.
             b.s.AoChamar = [&](const QString& r) {
                 if (r == u"ECF_DownloadMFD")
                     ativoNaChamada = k.driver().Ativo() || k.ecf.Device().Ativo();
             };
             const QString arq = k.pasta.filePath(QStringLiteral("espelho.txt"));
             k.ecf.ECF().EspelhoMFD_DLLPorCOO(15, 230, arq, {});
             // The folder's name changes from run to run, so the path is replaced by a mark. The
             // "010" after it reads: not active during the call, active again afterwards, and the
             // library's port closed.
             return b.s.Chamadas.filter(QStringLiteral("DownloadMFD")).join(u',').replace(arq, QStringLiteral("<arq>")) +
                    u';' + QString::number(ativoNaChamada) + QString::number(k.ecf.Ativo()) +
                    QString::number(b.s.PortaAberta) + u';' +
                    QString::number(b.s.Carregados.value(0) == k.pasta.path() + QStringLiteral("/CONVECF.DLL"));
         },
         QStringLiteral("ECF_DownloadMFD(<arq>, 2, 000015, 000230, 0);010;1")},
        {"arquivo por CRZ de 1 a 12: 0001 e 0012; por COO 0000001 e 0000012",
         [] {
             Bancada k;
             Biblioteca b;
             const QString arq = k.pasta.filePath(QStringLiteral("mf.txt"));
             // The kind of range decides the width of the numbers: four digits for the CRZ, seven
             // for the COO. The mirror in the case above writes its COO with six.
             k.ecf.ECF().ArquivoMFD_DLLPorCOO(1, 12, arq, {}, finMFD, tpcCRZ);
             k.ecf.ECF().ArquivoMFD_DLLPorCOO(1, 12, arq, {}, finMFD, tpcCOO);
             return b.s.Chamadas.filter(QStringLiteral("Reproduzir")).join(u',').replace(arq, QStringLiteral("<arq>"));
         },
         QStringLiteral("ECF_ReproduzirMemoriaFiscalMFD(2, 0001, 0012, <arq>, ),"
                        "ECF_ReproduzirMemoriaFiscalMFD(2, 0000001, 0000012, <arq>, )")},
        {"-27 com o seu texto",
         [] {
             Bancada k;
             Biblioteca b;
             // The failure must leave things as a success does: the driver active again and the
             // library's port closed, hence the "10" at the end.
             b.s.Retornos[QStringLiteral("ECF_DownloadMFD")] = -27;
             return MensagemFalha([&] {
                        k.ecf.ECF().EspelhoMFD_DLLPorData(kRelogio, kRelogio, k.pasta.filePath(QStringLiteral("e")), {});
                    }) +
                    u';' + QString::number(k.ecf.Ativo()) + QString::number(b.s.PortaAberta);
         },
         QStringLiteral("Erro ao executar ECF_DownloadMFD.\r\nCod.: -27 - Status do ECF diferente de 6,0,0,0 "
                        "(Ack,St1,St2,St3).;10")},
        {"CAT52 uma vez por dia; uma só com as datas trocadas",
         [] {
             QStringList r;
             // The first pair gives one call for each of the three days. The second has its end
             // before its start and still gives one call, for the start date, and no more.
             for (const auto& [de, ate] : {std::pair{QDate(2026, 3, 1), QDate(2026, 3, 3)},
                                           std::pair{QDate(2026, 3, 3), QDate(2026, 3, 1)}}) {
                 Bancada k;
                 Biblioteca b;
                 k.ecf.ECF().GerarArquivosCAT52(de, ate, k.pasta.path());
                 r << b.s.Chamadas.filter(QStringLiteral("CAT52")).join(u',');
             }
             return r.join(u';');
         },
         QStringLiteral("ECF_GeraRegistrosCAT52MFD(VUVu.MF, 01/03/2026),ECF_GeraRegistrosCAT52MFD(VUVu.MF, 02/03/2026),"
                        "ECF_GeraRegistrosCAT52MFD(VUVu.MF, 03/03/2026);ECF_GeraRegistrosCAT52MFD(VUVu.MF, 03/03/2026)")},
        {"um driver inativo fica inativo; o arquivo pedido conferido",
         [] {
             Bancada k;
             Biblioteca b;
             // The library reports success but writes nothing, so the error can come just from the
             // driver looking for the file it asked for.
             b.s.GerarArquivos = false;
             // Closed beforehand, so that restoring the previous state means staying closed. The
             // final 0 shows that even the failure path does not open it.
             k.ecf.Desativar();
             const QString arq = k.pasta.filePath(QStringLiteral("nada.txt"));
             QString f = MensagemFalha([&] { k.ecf.ECF().EspelhoMFD_DLLPorCOO(1, 2, arq, {}); });
             return f.replace(arq, QStringLiteral("<arq>")) + u';' + QString::number(k.ecf.Ativo());
         },
         QStringLiteral("Erro na execução de ECF_DownloadMFD.\r\nArquivo: \"<arq>\" não gerado;0")},
        {"SWC.INI de qualquer caixa: porta, velocidade, log e pasta; as outras chaves ficam",
         [] {
             Bancada k;
             Biblioteca b;
             // The name is in small letters on purpose: the driver has to find this file and
             // change it, not make a second SWC.INI beside it, which the last check of the case
             // rules out.
             QFile f(k.pasta.filePath(QStringLiteral("swc.ini")));
             f.open(QIODevice::WriteOnly);
             // One key that has to be replaced, PORTA, among others that the driver does not own
             // and must leave as they are, in the same section and in another.
             f.write("[COMUNICAÇÃO]\r\nPORTA=9\r\nOUTRA=sim\r\n[GERAL]\r\nX=1\r\n");
             f.close();
             k.ecf.ECF().EspelhoMFD_DLLPorCOO(1, 2, k.pasta.filePath(QStringLiteral("e.txt")), {});
             IniFile ini(k.pasta.filePath(QStringLiteral("swc.ini")));
             // The library wants a number, and the driver gives it the digits of the port's name:
             // a port called /dev/pts/5 gives 5.
             const QString porta = QString(k.ecf.Device().Porta()).remove(QRegularExpression(QStringLiteral("\\D")));
             return QString::number(ini.readString(QStringLiteral("COMUNICAÇÃO"), QStringLiteral("PORTA")) == porta) + u'/' +
                    ini.readString(QStringLiteral("COMUNICAÇÃO"), QStringLiteral("OUTRA")) + u'/' +
                    ini.readString(QStringLiteral("GERAL"), QStringLiteral("X")) + u'/' +
                    QString::number(ini.readString(QStringLiteral("SWEDA"), QStringLiteral("DIRETORIO")) ==
                                    k.pasta.path() + u'/') +
                    u'/' + QString::number(!QFileInfo::exists(k.pasta.filePath(QStringLiteral("SWC.INI"))));
         },
         QStringLiteral("1/sim/1/1/1")},
        {"binário da MF copiado da pasta da biblioteca; a função que falta",
         [] {
             Bancada k;
             Biblioteca b;
             // Asked before the download because the callback below builds the library's folder
             // and file name from it.
             const QString serie = k.ecf.ECF().GetNumSerie();
             // Plays the library's part: the file appears in its own folder, under the serial
             // number, and not where the caller asked. The driver then has to copy it to the
             // destination.
             b.s.AoChamar = [&](const QString& r) {
                 if (r != u"ECF_DownloadMF")
                     return;
                 QDir().mkpath(k.pasta.filePath(QStringLiteral("SWEDA/") + serie));
                 QFile f(k.pasta.filePath(QStringLiteral("SWEDA/%1/%1.MF").arg(serie)));
                 f.open(QIODevice::WriteOnly);
                 f.write("BINARIO");
             };
             // The destination lies in a subfolder, while the library is given the bare name
             // "mf.bin". Finding the contents here proves that the copy was made.
             const QString arq = k.pasta.filePath(QStringLiteral("saida/mf.bin"));
             QDir().mkpath(k.pasta.filePath(QStringLiteral("saida")));
             k.ecf.ECF().ArquivoMF_Binario_DLL(arq);
             QFile f(arq);
             f.open(QIODevice::ReadOnly);
             const QString conteudo = QString::fromLatin1(f.readAll());
             Bancada k2;
             Biblioteca b2;
             // The routine taken away is not the one this call needs. The failure shows that the
             // functions are looked up together when the library is loaded, and not at their first
             // use.
             b2.s.Ausente = QStringLiteral("ECF_GeraRegistrosCAT52MFD");
             return b.s.Chamadas.filter(QStringLiteral("DownloadMF(")).join(u',') + u';' + conteudo + u';' +
                    MensagemFalha([&] { k2.ecf.ECF().ArquivoMF_Binario_DLL(arq); });
         },
         QStringLiteral("ECF_DownloadMF(mf.bin);BINARIO;Erro ao carregar a função:ECF_GeraRegistrosCAT52MFD de: "
                        "CONVECF.DLL")},
    });
}

// A whole coupon on a bad line: an acknowledgement garbled, like one lost, may follow a command the printer did, so
// neither sends the frame again (only a NAK says it was not taken). A sale is told by the item counter (L2), an
// item's cancellation, the subtotal's discount and a payment by the subtotal and amount paid (L1) read before them,
// the opening, totalling and closing by the state of "34".
TEST(VUVuECFSwedaSTX, CupomNaLinhaRuim)
{
    using C = TPassoCupom;
    // The reads by which a doubtful command is judged: L2 for sales, L1 for amounts. Giving them
    // to a step makes the bad line strike the read as well as the command.
    const TPontoLinha itens{"34|L2"}, totais{"34|L1"};
    TCupomLinhaRuim c;
    c.Modelo = ecfSwedaSTX;
    // These scripts do not use Bancada, so the register it sets before activation has to be set
    // here too.
    c.PrepararImpressora = [](TImpressoraSimulada& i) {
        i.AlterarProtocolo<P>([](P& p) { p.Registros["H2"] = "000010001SNNS"; });
    };
    // Negative, so the totalling sends "55" before "64". That is why the totalling appears twice
    // in the table below, the first time with the read of L1.
    c.DescontoSubtotal = -1.50;
    // The steps without a read, "01", "64" and "07", are those told by the printer's state. The
    // last two entries name a read and no command, which puts the table reads made inside those
    // steps on the bad line too.
    c.Passos = {
        {.Passo = C::Abertura, .Comando = {"01"}},
        {.Passo = C::Venda1, .Comando = {"02|"}, .Leitura = itens},
        {.Passo = C::Venda2, .Comando = {"02|"}, .Leitura = itens},
        {.Passo = C::CancelamentoItem, .Comando = {"05|"}, .Leitura = totais},
        {.Passo = C::Venda3, .Comando = {"02|"}, .Leitura = itens},
        {.Passo = C::Totalizacao, .Comando = {"55|"}, .Leitura = totais},
        {.Passo = C::Totalizacao, .Comando = {"64"}},
        {.Passo = C::Pagamento1, .Comando = {"06|"}, .Leitura = totais},
        {.Passo = C::Pagamento2, .Comando = {"06|"}, .Leitura = totais},
        {.Passo = C::Fechamento, .Comando = {"07|"}},
        // The rates and the payment forms the first sale and the first payment read.
        {.Passo = C::Venda1, .Leitura = {"34|D4"}},
        {.Passo = C::Pagamento1, .Leitura = {"34|B4"}},
    };
    CorrerCupomLinhaRuim<P>(c);
}

// The bench of the other documents: a third kind of non-fiscal receipt beside the withdrawal and the supply, and
// `Vinculados` linked receipts still to reverse before a cancellation.
TCupomLinhaRuim LinhaRuimSTX(int Vinculados = 0)
{
    TCupomLinhaRuim c;
    c.Modelo = ecfSwedaSTX;
    c.PrepararImpressora = [Vinculados](TImpressoraSimulada& i) {
        i.AlterarProtocolo<P>([Vinculados](P& p) {
            p.Registros["H2"] = "000010001SNNS";
            // Entries of 20 characters, the sign first and the description after it. The order
            // gives the index, so the third is "03", the one chosen as CNF below.
            p.Registros["C4"] = QByteArray("-SANGRIA").leftJustified(20, ' ') + QByteArray("+SUPRIMENTO").leftJustified(20, ' ')
                                + QByteArray("+RECEBIMENTO").leftJustified(20, ' ');
            p.Vinculados = Vinculados;
        });
    };
    c.CNF = QStringLiteral("03");
    return c;
}

// The readings by the COO and the CRZ read before them, a cancellation by the COO it takes with no coupon left
// open - and the linked receipt reversed inside it first by the COO its own receipt takes, then closed; a sale's item
// discount and its cancellation by the subtotal (L1); a report and a linked receipt opened by the COO, each line
// unknown, closed by the printer free again; the non-fiscal receipt, the withdrawal and the supply: the opening by
// the state, the item by the subtotal, the totalling by the payment bit of "34", the payment by the amount paid, the
// closing by the state.
std::vector<std::pair<TCupomLinhaRuim, TRoteiroLinhaRuim>> DocumentosSTX(bool Leituras)
{
    using C = TPassoCupom;
    using D = TDesfecho;
    const TCupomLinhaRuim c = LinhaRuimSTX();
    std::vector<std::pair<TCupomLinhaRuim, TRoteiroLinhaRuim>> r;
    // The flag divides the scripts between two tests: with it the function returns the readings,
    // reductions and cancellations and leaves before the sales, receipts and reports.
    if (Leituras) {
        std::vector<TDocumentoLinhaRuim> documentos = DocumentosPadrao("15", "16", "08", "08");
        for (const TDocumentoLinhaRuim& l : LeiturasMemoriaFiscalLinhaRuim("18|", "17|"))
            documentos.push_back(l);
        for (const TDocumentoLinhaRuim& d : documentos) {
            r.push_back({c, RoteiroDocumento(d)});
            // The readings with the counters they are told by read before them.
            if (d.Comando.Inicio != "08")
                r.back().second.Tabela[0].Leitura = {"34|A4"};
        }
        // The amount paid is read with the subtotal the script pays (one "34|L1", kept).
        r.push_back({c, PagamentoAposFalhaLinhaRuim(c, {{.Passo = C::PagamentoUnico, .Comando = {"06|"}},
                                                         {.Passo = C::Fechamento, .Comando = {"07|"}}})});
        for (const TDocumentoLinhaRuim& d : CorrecoesEstado({.CancelaCupom = {"08"}, .FechaRelatorio = {"07|"},
                                                             .CancelaNaoFiscal = {"08"}, .ReducaoZ = {"16"}}))
            r.push_back({c, RoteiroDocumento(d)});
        TRoteiroLinhaRuim estorno;
        estorno.Nome = "cancelamento com o vinculado estornado";
        // The bench is captured by value because the script outlives this function: a reference to
        // the local `c` would dangle by the time the test runs it.
        estorno.Antes = [c](TVUVuECF& ecf) { linharuim::cupomPago(ecf, c, c.Forma1); };
        estorno.Passos = {C::Documento};
        estorno.Executar = [](TVUVuECF& ecf) { ecf.CancelaCupom(); };
        // The order is the one the printer demands: the linked receipt is reversed by "52" first,
        // and the coupon can be cancelled by "08" after that.
        estorno.Tabela = {{.Passo = C::Documento, .Comando = {"52"}, .Leitura = {"34|A4"}},
                          {.Passo = C::Documento, .Comando = {"08"}}};
        // `a` is the printer before the step and `d` after it. The COO must rise by 2, one for the
        // reversal and one for the cancellation; 3 would mean that one of them was printed twice.
        estorno.Conferir = [](const TEstadoImpressoraSimulada& a, const TEstadoImpressoraSimulada& d) {
            ASSERT_EQ(d.CuponsMemoria.size(), 1u);
            EXPECT_TRUE(d.CuponsMemoria.back().Cancelado) << "the coupon cancelled";
            EXPECT_EQ(d.Contadores.at(QStringLiteral("ESTORNOS")), 1) << "the linked receipt reversed once";
            EXPECT_EQ(d.COO, a.COO + 2) << "the reversal and the cancellation printed once each";
            ASSERT_FALSE(d.DocumentosMemoria.empty());
            EXPECT_FALSE(d.DocumentosMemoria.back().Aberto) << "the reversal closed";
        };
        // This script needs its own bench with one linked receipt pending; with the common `c`
        // there would be nothing to reverse.
        r.push_back({LinhaRuimSTX(1), estorno});
        return r;
    }
    // Shared by the two sales below. The second works on a copy with the cancellation of the
    // discount added, so that the first does not expect a "69" it never sends.
    const std::vector<TPassoLinhaRuim> venda = {
        {.Passo = C::Abertura, .Comando = {"01"}},
        {.Passo = C::VendaComDesconto, .Comando = {"02|"}},
        {.Passo = C::VendaComDesconto, .Comando = {"04|"}, .Leitura = {"34|L1"}},
        {.Passo = C::Totalizacao, .Comando = {"64"}},
        {.Passo = C::PagamentoUnico, .Comando = {"06|"}},
        {.Passo = C::Fechamento, .Comando = {"07|"}},
    };
    r.push_back({c, VendaComDescontoLinhaRuim(c, false, venda)});
    std::vector<TPassoLinhaRuim> cancelando = venda;
    cancelando.push_back({.Passo = C::CancelamentoDescontoItem, .Comando = {"69"}});
    r.push_back({c, VendaComDescontoLinhaRuim(c, true, cancelando)});
    // A printed line changes no counter that could tell whether it came out, so its outcome is
    // uncertain and the driver has to ask the operator, with the question given in `Verificar`.
    r.push_back({c, VinculadoLinhaRuim(c, {
        {.Passo = C::AberturaVinculado, .Comando = {"50|"}},
        {.Passo = C::LinhaVinculado, .Comando = {"25|"}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("se a linha \"COMPROVANTE DO CARTAO\" foi impressa")},
        {.Passo = C::FechamentoRelatorio, .Comando = {"07|"}},
    })});
    r.push_back({c, RelatorioLinhaRuim({
        {.Passo = C::AberturaRelatorio, .Comando = {"43|"}, .Leitura = {"34|A4"}},
        {.Passo = C::LinhaRelatorio, .Comando = {"25|"}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("se a linha \"RELATORIO DO CAIXA\" foi impressa")},
        {.Passo = C::FechamentoRelatorio, .Comando = {"07|"}},
    })});
    r.push_back({c, NaoFiscalLinhaRuim(c, {
        {.Passo = C::AberturaNaoFiscal, .Comando = {"20"}},
        {.Passo = C::ItemNaoFiscal, .Comando = {"21|"}, .Leitura = {"34|L1"}},
        {.Passo = C::TotalizacaoNaoFiscal, .Comando = {"64"}},
        {.Passo = C::PagamentoNaoFiscal, .Comando = {"06|"}},
        {.Passo = C::FechamentoNaoFiscal, .Comando = {"07|"}},
    }, QStringLiteral("RECEBIMENTO"))});
    // The helper returns its scripts by value and the loop takes them by a plain reference, which
    // is what allows them to be moved into the result.
    for (TRoteiroLinhaRuim& x : CaixasLinhaRuim({{.Comando = {"20"}}, {.Comando = {"21|"}}, {.Comando = {"64"}},
                                                  {.Comando = {"06|"}}, {.Comando = {"07|"}}}))
        r.push_back({c, std::move(x)});
    // The last coupon's cancellation asked with a management report open: the report closed first, then the coupon
    // cancelled - each once.
    r.push_back({c, CancelamentoComDocumentoAbertoLinhaRuim(c, TDocumentoAberto::Relatorio,
                                                            {{.Passo = C::Documento, .Comando = {"07|"}},
                                                             {.Passo = C::Documento, .Comando = {"08"}}})});
    return r;
}

TEST(VUVuECFSwedaSTX, DocumentosNaLinhaRuim)
{
    // Each script runs with the bench it was made with, since the one with the linked receipt
    // depends on a printer prepared differently.
    for (const auto& [c, r] : DocumentosSTX(true))
        CorrerRoteiroLinhaRuim<P>(c, r);
}

TEST(VUVuECFSwedaSTX, ReceitasELinhasNaLinhaRuim)
{
    for (const auto& [c, r] : DocumentosSTX(false))
        CorrerRoteiroLinhaRuim<P>(c, r);
}

// Random garbage in place of the answers of the coupon's and the documents' memory commands and table reads.
TEST(VUVuECFSwedaSTX, LixoNaLinha)
{
    // The documents' scripts are the bench's of DocumentosSTX: the coupon here has no totalling's discount either.
    TCupomLinhaRuim c = LinhaRuimSTX();
    // Here the steps carry the table reads, D4 for the rates and B4 for the payment forms, so the
    // garbage falls on them as well as on the commands.
    c.Passos = {
        {.Passo = TPassoCupom::Abertura, .Comando = {"01"}},
        {.Passo = TPassoCupom::Venda1, .Comando = {"02|"}, .Leitura = {"34|D4"}},
        {.Passo = TPassoCupom::CancelamentoItem, .Comando = {"05|"}, .Leitura = {"34|L1"}},
        {.Passo = TPassoCupom::Totalizacao, .Comando = {"64"}},
        {.Passo = TPassoCupom::Pagamento1, .Comando = {"06|"}, .Leitura = {"34|B4"}},
        {.Passo = TPassoCupom::Pagamento2, .Comando = {"06|"}},
        {.Passo = TPassoCupom::Fechamento, .Comando = {"07|"}},
    };
    std::vector<TRoteiroLinhaRuim> roteiros = {RoteiroCupom(c)};
    // The benches that come with the scripts are left aside and all run on `c`. This works because
    // that half of the scripts uses the same LinhaRuimSTX() without a linked receipt. Scripts of a
    // single step are passed over.
    for (auto& [bancada, r] : DocumentosSTX(false))
        if (r.Passos.size() > 1)
            roteiros.push_back(std::move(r));
    CorrerLixoLinhaRuim<P>(c, roteiros, {.Voltas = 40, .Respostas = 300});
}

} // namespace
} // namespace tavoren::test
