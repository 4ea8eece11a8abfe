// The ESC/ECF driver through the fiscal printer component, on the simulated ESC/ECF printer of a pseudo-terminal
// (the devices' clock ten times faster; Bematech-, Daruma- or Epson-made) and on the Epson library's double (the
// hook port): the packet and the parameters' form, the synchronism, the status requests, busy answers, blocks and
// short answers, the re-sends, the error texts and the library transport.

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "devices/daruma/VUVuECFDaruma.h"
#include "devices/epson/VUVuECFEpson.h"
#include "devices/escecf/VUVuECFEscECF.h"
#include "platform/BibliotecaDaruma.h"
#include "platform/BibliotecaEpson.h"
#include "platform/BibliotecaImpressoraFiscal.h"
#include "tests/devices/DocumentosLinhaRuim.h"
#include "tests/support/ImpressoraFiscalTeste.h"
#include "tests/support/EscECFSimulada.h"
#include "tests/support/FalhaTeste.h"
#include "tests/support/duplos/InterfaceEpsonDuplo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace tavoren::test {
namespace {

using P = TProtocoloEscECFSimulado;
const QChar SOH(1);

// Each number becomes one QChar, so the string holds raw bytes as Latin-1 code units. NUL bytes
// survive because characters are appended one at a time, where a C string literal would stop at
// the first one; the frames below depend on that.
QString bytes(std::initializer_list<int> l)
{
    QString s;
    for (int b : l)
        s += QChar(b);
    return s;
}

// The bench for the serial transport: a simulated printer, a temporary folder and the component
// wired to both. It changes two process-wide things, the device clock and XDG_DATA_HOME, and its
// destructor puts them back, so benches alive at the same time must end in the reverse order of
// their creation. The scopes and loops of the cases below see to that.
struct Bancada {
    // With ativar false the component is configured but not started, which lets a case queue the
    // answer to the register 15 read, or prepare the information file, before Ativar() needs them.
    explicit Bancada(P::TFabricante fabricante = P::Epson, bool ativar = true)
        : impressora(std::make_unique<P>(fabricante), 10)
    {
        // Installed before activation, so the waits of the activation dialogue already run on the
        // fast clock. The former clock is kept for the destructor.
        anterior = InstalarRelogioDispositivo(&relogio);
        dadosAnterior = qgetenv("XDG_DATA_HOME");
        // Files looked up through the XDG data folder land in the temporary directory: no run sees
        // the information file of an earlier one, and nothing is left in the user's own folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(pasta.path()));
        ecf.SetModelo(ecfEscECF);
        ecf.SetPorta(impressora.Porta());
        ecf.SetTimeOut(3);
        ecf.SetExibeMensagem(false);
        ecf.SetBloqueiaMouseTeclado(false);
        ecf.SetReTentar(false);
        ecf.SetArqLOG(pasta.filePath(QStringLiteral("ecf.log")));
        // The handler holds the bench's address, so the bench has to stay where it was built. The
        // counter is how the cases tell a paper-out event from a failure.
        ecf.SetOnErrorSemPapel([this](TVUVuECFClass*) { ++semPapel; });
        if (ativar) {
            ecf.Ativar();
            // Activation talks to the printer by itself (register 15, for one). Clearing the
            // record here lets the cases count commands and frames from zero.
            impressora.LimparComandos();
        }
    }
    ~Bancada()
    {
        // Desativar() may throw, for instance when a case left the line broken, and an exception
        // leaving a destructor would end the program. It also has to run before the environment
        // and the clock are restored, as it still uses the device.
        try {
            ecf.Desativar();
        } catch (...) {
        }
        qputenv("XDG_DATA_HOME", dadosAnterior);
        InstalarRelogioDispositivo(anterior);
    }
    // An unchecked cast: it holds as long as the component's model is ecfEscECF, which the
    // constructor sets.
    TVUVuECFEscECF& driver() { return static_cast<TVUVuECFEscECF&>(ecf.ECF()); }
    void protocolo(const std::function<void(P&)>& f) { impressora.AlterarProtocolo<P>(f); }
    QString log() const
    {
        // A log that cannot be opened reads as empty text, so a case counting log lines sees zero
        // instead of failing here.
        QFile f(pasta.filePath(QStringLiteral("ecf.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // A register read; its fields joined by ";", or the failure.
    QString registro(const QString& r)
    {
        QString campos;
        // The fields are copied inside the guarded call, so they are filled only when the read
        // succeeded. "(nada)" is the helper's word for nothing thrown; an answer without fields
        // therefore comes back as an empty string, not as a failure.
        const QString f = MensagemFalha([&] {
            driver().RetornaInfoECF(r);
            campos = driver().Resposta().Params.join(u';');
        });
        return f == u"(nada)" ? campos : f;
    }

    TRelogioAcelerado relogio{10};
    const IRelogioDispositivo* anterior = nullptr;
    QByteArray dadosAnterior;
    // Declared before ecf, as is the folder below. Members are destroyed in reverse order, so the
    // component goes first, while its port and its log folder still exist.
    TImpressoraSimulada impressora;
    QTemporaryDir pasta;
    TVUVuECF ecf;
    int semPapel = 0;
};

// Builds one scripted answer of the simulated protocol. Answers pushed to Roteiro are used up in
// order, one for a command; once the queue is empty the simulator answers from its own state. That
// is why a case that scripts one refusal sees a resent command succeed with SIM0012345.
P::TResultado resultado(int CAT, int RET1, QList<QByteArray> campos = {}, int RET3 = 0)
{
    P::TResultado r;
    r.CAT = CAT;
    r.RET1 = RET1;
    r.RET3 = RET3;
    r.Campos = std::move(campos);
    return r;
}

TEST(VUVuECFEscECF, ProtocoloETransportes)
{
    // A case runs to one string, its parts joined by ";", compared whole with esperado. The lambda
    // runs in the loop at the end of the test and not while the table is built, so a case's bench
    // exists only during its own turn.
    struct Caso {
        const char* nome;
        std::function<QString()> executar;
        QString esperado;
    };
    const std::vector<Caso> casos = {
        {"o pacote do comando 26 com \"16|5\"",
         [] {
             TVUVuECFEscECFComando c;
             // SEQ is set before Zera(), which must leave it alone: the expected frame still
             // carries 0x41. The layout is SOH, sequence, command 26 (0x1A), extension 0, the
             // length 5 in two bytes, low one first, then "16|5|". The check byte adds everything
             // but the SOH: 65+26+0+5+0+49+54+124+53+124 = 500, and 500 & 0xFF = 244.
             c.SEQ = 0x41;
             c.Zera(26);
             c.AddParamString(QStringLiteral("16|5"));
             return c.MontaPacote();
         },
         bytes({1, 0x41, 0x1A, 0, 5, 0}) + QStringLiteral("16|5|") +
             QChar((0x41 + 0x1A + 5 + '1' + '6' + '|' + '5' + '|') & 0xFF)},
        {"\\x41 vira o byte, \\x4g fica como está",
         [] {
             TVUVuECFEscECFComando c;
             c.Zera(9);
             // Pushed straight into Params, past the escaping of AddParamString, to show
             // AreaParametros() undoing it: "\x41" has two hexadecimal digits and becomes "A",
             // while "\x4g" has one and is left as text.
             c.Params << QStringLiteral("\\x41") << QStringLiteral("\\x4g");
             return c.AreaParametros();
         },
         QStringLiteral("A|\\x4g|")},
        {"controle e acentos escapados, brancos finais tirados",
         [] { return TVUVuECFEscECFComando::Escapar(QStringLiteral("a\nç  ")); }, QStringLiteral("a\\x0A\\xE7")},
        {"um parâmetro em branco é só o \"|\"",
         [] {
             TVUVuECFEscECFComando c;
             c.Zera(9);
             // The trimming of final blanks leaves nothing of four spaces, but the parameter still
             // takes its place: the lone "|" keeps the ones after it in position.
             c.AddParamString(QStringLiteral("    "));
             return c.AreaParametros();
         },
         QStringLiteral("|")},
        {"valores em inteiros pela casa decimal",
         [] {
             TVUVuECFEscECFComando c;
             // 1.15 has no exact double and times 100 gives 114.99999999999999, so a bare cut
             // would send 114; the expected value is 115. The third value shows that this is not
             // ordinary rounding: 2.999 with two places goes as 299, not 300.
             c.AddParamDouble(2, 1.15);
             c.AddParamDouble(3, 1.5);
             c.AddParamDouble(2, 2.999);
             // 'D' writes day, month and year without separators (05032026), 'H' hours, minutes
             // and seconds (090807), and the optional third argument is added behind the digits.
             c.AddParamDateTime(u'D', QDateTime(QDate(2026, 3, 5), QTime(9, 8, 7)));
             c.AddParamDateTime(u'H', QDateTime(QDate(2026, 3, 5), QTime(9, 8, 7)), QStringLiteral("x"));
             return c.Params.join(u';');
         },
         QStringLiteral("115;1500;299;05032026;090807x")},
        {"255 sem extensão",
         [] {
             TVUVuECFEscECFComando c;
             c.Zera(255);
             return MensagemFalha([&] { c.MontaPacote(); });
         },
         QStringLiteral("Para comandos 255, EXT deve ser especificado")},
        {"campo final sem \"|\" é mais um campo",
         [] {
             QStringList r;
             // Three answers that differ in their last field: closed by a "|", one character left
             // open, two characters left open. An open last field must still be counted, and the
             // closing "|" must not add an empty one.
             for (const char* brs : {"a|b|", "a|b|c", "a|b|cd"}) {
                 TVUVuECFEscECFResposta resp;
                 const QString d = QString::fromLatin1(brs);
                 // An eleven-byte header ahead of the data, its last two bytes being the data's
                 // length, low byte first. The data is at most six characters here, so the high
                 // byte can stay zero.
                 QString t = bytes({1, 5, 26, 0, 0, 1, 0, 0, 0, int(d.size()), 0}) + d;
                 int s = 0;
                 // Starts at 1 because the SOH is outside the sum, as in the packets sent.
                 for (int i = 1; i < t.size(); ++i)
                     s += t[i].unicode();
                 resp.Ler(t + QChar(s & 0xFF));
                 r << resp.Params.join(u',');
             }
             return r.join(u';');
         },
         QStringLiteral("a,b;a,b,c;a,b,cd")},
        {"soma errada e resposta curta",
         [] {
             TVUVuECFEscECFResposta resp;
             // The first answer is the shortest complete one, twelve bytes with no data: 5 + 26 +
             // 1 = 32 is calculated against the 99 received. The second stops at ten bytes and is
             // refused for its size before its sum is looked at.
             return MensagemFalha([&] { resp.Ler(bytes({1, 5, 26, 0, 0, 1, 0, 0, 0, 0, 0, 99})); }) + u';' +
                    MensagemFalha([&] { resp.Ler(bytes({1, 5, 26, 0, 0, 1, 0, 0, 0, 0})); });
         },
         QStringLiteral("Erro CHK Resposta. Calculado:32 Recebido:99;Tamanho de Resposta muito curto: 10 bytes")},
        {"SOH incompleto abaixo de 11 bytes, qualquer que seja o tamanho dito",
         [] {
             Bancada k;
             // Ten bytes end in the low half of the length, the high half being still on its way.
             // No end can be worked out yet, so the reader has to go on waiting.
             QString r = bytes({1, 5, 26, 0, 0, 1, 0, 0, 0, 0});
             qint64 limite = 0;
             const bool dez = k.driver().VerificaFimLeitura(r, limite);
             return QString::number(dez);
         },
         QStringLiteral("0")},
        {"a marca do registrador 15 na ativação",
         [] {
             Bancada k(P::Daruma);
             // NumECF and NumVersao come from the activation's read too, and the two flags print
             // as "10": Daruma yes, Epson no.
             return k.driver().Marca + u';' + k.driver().NumECF + u';' + k.driver().NumVersao + u';' +
                    QString::number(k.driver().EhDaruma()) + QString::number(k.driver().EhEpson()) + u';' +
                    k.ecf.ECF().GetModeloStr();
         },
         QStringLiteral("Daruma Automacao;001;01.00.00;10;Daruma Automacao")},
        {"seis falhas do sincronismo: o comando vai com a sequência de antes",
         [] {
             Bancada k;
             const int antes = k.driver().Comando().SEQ;
             // Marking the link as out of step makes the next command start with the synchronism,
             // which the script then fails six times.
             k.driver().Protocolo().Sincronizado = false;
             k.protocolo([](P& p) { p.FalharSincronismo = 6; });
             const QString r = k.registro(QStringLiteral("15|4"));
             const QStringList c = k.impressora.Comandos();
             // Six SYN frames are indexes 0 to 5 of the record, so index 6 is the command's own
             // frame, and its byte 1, after the SOH, is the sequence. It must equal the value held
             // before the failures: the failed synchronism neither stops the command nor moves the
             // sequence.
             return r + u';' + QString::number(c.count(QStringLiteral("SYN"))) + u';' +
                    QString::number(k.log().count(QStringLiteral("Falha SYN: "))) + u';' +
                    QString::number(k.impressora.Quadros().value(6).mid(1, 1) == QByteArray(1, char(antes)));
         },
         QStringLiteral("SIM0012345;6;6;1")},
        {"NAK curto: categoria do segundo byte, RET dos quatro últimos",
         [] {
             Bancada k;
             TImpressoraSimulada::Resposta r;
             // NAK, category 2 and four return bytes. The explicit size of 6 is needed because of
             // the zeros inside. This goes in through the printer's Roteiro, which puts raw bytes
             // on the line in place of the answer to an ENQ; the Roteiro inside the protocol holds
             // results that the simulator frames itself.
             r.dados = QByteArray("\x15\x02\x02\x00\x00\x00", 6);
             r.paraComando = "ENQ";
             k.impressora.Roteiro(r);
             return k.registro(QStringLiteral("15|4"));
         },
         QStringLiteral("Erro retornado pela Impressora: EPSON\r\n\r\nCategoria: 2-Erro em parâmetro do comando\r\n"
                        "Motivo: 2-Falta parâmetro no comando")},
        {"um segundo bloco pedido com SeqStatus 1",
         [] {
             Bancada k;
             // Three fields at two to a block make two blocks, "a", "b" and then "c", so the
             // status is asked with 0 and again with 1. The joined fields show that the second
             // block adds to the first and does not replace it.
             k.protocolo([](P& p) {
                 p.CamposPorBloco = 2;
                 p.Roteiro.push_back(resultado(0, 0, {"a", "b", "c"}));
             });
             const QString r = k.registro(QStringLiteral("16|5"));
             return r + u';' + k.impressora.Comandos().filter(QStringLiteral("ENQ")).join(u',');
         },
         QStringLiteral("a;b;c;ENQ0,ENQ1")},
        {"ocupado três vezes, depois a resposta",
         [] {
             Bancada k;
             // Three busy answers and then the real one make four status requests for a single
             // command. The log numbers the repeats, hence the " (3)".
             k.protocolo([](P& p) { p.Ocupado = 3; });
             const QString r = k.registro(QStringLiteral("15|4"));
             return r + u';' + QString::number(k.impressora.Comandos().filter(QStringLiteral("ENQ")).size()) + u';' +
                    QString::number(k.log().contains(QStringLiteral(" (3)")));
         },
         QStringLiteral("SIM0012345;4;1")},
        {"CAT 12 com o evento de sem papel não falha",
         [] {
             Bancada k;
             // The scripted answer has no fields, so a read that succeeds gives an empty string
             // ahead of ";1"; a failure text would stand there if category 12 were taken as an
             // error.
             k.protocolo([](P& p) { p.Roteiro.push_back(resultado(12, 0)); });
             const QString r = k.registro(QStringLiteral("15|4"));
             return r + u';' + QString::number(k.semPapel);
         },
         QStringLiteral(";1")},
        {"falha de SYN da impressora: sincroniza de novo e reenvia",
         [] {
             Bancada k;
             // Only the first answer is scripted. The driver synchronises again and repeats the
             // command, and the second copy is answered from the simulator's state.
             k.protocolo([](P& p) { p.Roteiro.push_back(resultado(15, 1)); });
             const QString r = k.registro(QStringLiteral("15|4"));
             return r + u';' + QString::number(k.impressora.Comandos().filter(QStringLiteral("1A|")).size()) + u';' +
                    QString::number(k.log().contains(QStringLiteral("Falha SYN - RX <- ")));
         },
         QStringLiteral("SIM0012345;2;1")},
        {"erro 140 da Daruma reenviado, não numa Epson",
         [] {
             QStringList r;
             for (P::TFabricante f : {P::Daruma, P::Epson}) {
                 Bancada k(f);
                 k.protocolo([](P& p) { p.Roteiro.push_back(resultado(16, 140, {}, 0)); });
                 // Takes the last line of the outcome: the whole text when it is a plain value,
                 // the "Motivo" line when it is the printer's error. The Daruma gets the command
                 // twice and succeeds; the Epson gets it once, and 140 is shown without words as
                 // it has no meaning there.
                 const QString falha = k.registro(QStringLiteral("15|4")).section(u'\n', -1);
                 r << falha + u'/' + QString::number(k.impressora.Comandos().filter(QStringLiteral("1A|")).size());
             }
             return r.join(u';');
         },
         QStringLiteral("SIM0012345/2;Motivo: 140/1")},
        {"categoria e motivo do fabricante",
         [] {
             Bancada k(P::Daruma);
             k.protocolo([](P& p) { p.Roteiro.push_back(resultado(16, 140, {}, 0)); });
             k.protocolo([](P& p) {
                 // With the one above, seven refusals in a row. The driver gives up before they
                 // run out, as an eighth send would have been answered normally and no error would
                 // be left to show.
                 for (int i = 0; i < 6; ++i)
                     p.Roteiro.push_back(resultado(16, 140, {}, 0));
             });
             return k.registro(QStringLiteral("15|4")).section(QStringLiteral("\r\n\r\n"), 1);
         },
         QStringLiteral("Categoria: 16-Erro específico do Fabricante\r\nMotivo: 140-Relógio está travado")},
        {"uma categoria desconhecida",
         [] {
             Bancada k;
             // A category outside the table keeps its number with nothing after the dash, and its
             // reason stands as the bare number. An unknown code must not stop the message from
             // being built.
             k.protocolo([](P& p) { p.Roteiro.push_back(resultado(40, 3)); });
             return k.registro(QStringLiteral("15|4")).section(QStringLiteral("\r\n\r\n"), 1);
         },
         QStringLiteral("Categoria: 40-\r\nMotivo: 3")},
        {"comando cru do componente",
         [] {
             Bancada k;
             const QString f = MensagemFalha([&] {
                 // In a raw command the first character is the code, the second the extension and
                 // the rest the parameters. The final line feed comes out as one more "|": "15|4"
                 // and the feed are sent as "15|4||".
                 k.driver().EnviaComando(QString(QChar(26)) + QChar(0) + QStringLiteral("15|4\n"));
             });
             // The two refusals happen before anything is written: extension 1 belongs to command
             // 255 alone, and "ab" is too short to be a command. The record therefore still holds
             // the one 1A.
             return f + u';' + k.impressora.Comandos().filter(QStringLiteral("1A|")).join(u',') + u';' +
                    MensagemFalha([&] { k.driver().EnviaComando(QString(QChar(26)) + QChar(1) + "12345"); }) +
                    u';' + MensagemFalha([&] { k.driver().EnviaComando(QStringLiteral("ab")); });
         },
         QStringLiteral("(nada);1A|15|4||;Erro ! EXT deve ser 0 quando comando <> 255;Comando EscECF inválido")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.executar(), c.esperado);
    }
}

// A register 15 answer of fourteen fields: the maker in the first, the printer's number in the
// fifth, and near the end the "2" and "3" that the cases expect as decimals of the price and of
// the quantity. The blanks keep those positions and must not be removed.
P::TResultado registro15(const QByteArray& marca, const QByteArray& numEcf)
{
    return resultado(0, 1, {marca, "MODELO", "", "", numEcf, "", "", "", "", "", "", "2", "3", "01.00.03"});
}

// Names the states so that a mismatch reads as words. States without a case of their own fall into
// "outro", which is also what situation code 99 is expected to give.
QString estado(TVUVuECFEstado e)
{
    switch (e) {
    case estLivre: return QStringLiteral("livre");
    case estVenda: return QStringLiteral("venda");
    case estPagamento: return QStringLiteral("pagamento");
    case estBloqueada: return QStringLiteral("bloqueada");
    case estRequerZ: return QStringLiteral("requerZ");
    case estRelatorio: return QStringLiteral("relatorio");
    case estNaoFiscal: return QStringLiteral("naofiscal");
    default: return QStringLiteral("outro");
    }
}

TEST(VUVuECFEscECF, AtivacaoRegistrosEstadoETabelas)
{
    struct Caso {
        const char* nome;
        std::function<QString()> executar;
        QString esperado;
    };
    const std::vector<Caso> casos = {
        {"a marca em qualquer caixa, e em branco",
         [] {
             QStringList r;
             for (const QByteArray& marca : {QByteArray("dArUmA Fiscal"), QByteArray("   ")}) {
                 Bancada k(P::Epson, false);
                 // Queued before Ativar(), so it answers the activation's register 15 read. The
                 // simulator itself is Epson-made: what the driver decides has to come from the
                 // maker's name in the answer, compared without regard to case. A blank name makes
                 // no maker and leaves the model as "EscECF".
                 k.protocolo([&](P& p) { p.Roteiro.push_back(registro15(marca, "1")); });
                 k.ecf.Ativar();
                 r << k.ecf.ECF().GetModeloStr() + u'/' + QString::number(k.driver().EhDaruma()) + u'/' +
                          QString::number(k.driver().ControlePorta);
             }
             return r.join(u';');
         },
         QStringLiteral("dArUmA Fiscal/1/0;EscECF/0/0")},
        {"NumECF 7 e 12345 no nome do arquivo de informações",
         [] {
             QStringList r;
             for (const QByteArray& n : {QByteArray("7"), QByteArray("12345")}) {
                 Bancada k(P::Epson, false);
                 k.protocolo([&](P& p) { p.Roteiro.push_back(registro15("EPSON", n)); });
                 k.ecf.Ativar();
                 // The file name takes three digits of the printer's number: "7" is filled to 007
                 // and "12345" is cut to its first three, 123. The two digits after the columns
                 // are the decimals of price (2) and of quantity (3).
                 r << QFileInfo(k.driver().ArqInfo).fileName() + u'/' + QString::number(k.driver().Colunas) + u'/' +
                          QString::number(k.driver().DecimaisPreco) + QString::number(k.driver().DecimaisQtd);
             }
             return r.join(u';');
         },
         QStringLiteral("VUVuECFEscECF007.txt/57/23;VUVuECFEscECF123.txt/57/23")},
        {"o arquivo de informações de outra venda bruta é deixado de lado",
         [] {
             QStringList r;
             for (int bruta : {0, 999}) {
                 Bancada k(P::Epson, false);
                 // The driver is not active and has read no number yet, but NomeArqInfo() builds
                 // the file name from it. It has to match what activation will read, 001, or the
                 // file written here would not be the one looked for.
                 k.driver().NumECF = QStringLiteral("1");
                 QDir().mkpath(QFileInfo(k.driver().NomeArqInfo()).path());
                 QFile f(k.driver().NomeArqInfo());
                 f.open(QIODevice::WriteOnly);
                 // The gross sale kept in the file is the proof that its contents belong to the
                 // printer's present state. The printer is set to 0 below, so the file with 0 is
                 // believed and gives COO 000123, and the one with 999 is ignored and gives
                 // nothing.
                 f.write("VendaBruta=" + QByteArray::number(bruta) + "\nCOO=000123\n");
                 f.close();
                 k.impressora.Alterar([&](TEstadoImpressoraSimulada& e) { e.VendaBruta = 0; });
                 k.ecf.Ativar();
                 r << k.driver().InfoTexto(QStringLiteral("COO"));
             }
             return r.join(u';');
         },
         QStringLiteral("000123;")},
        {"o arquivo de informações é gravado inteiro e travado enquanto ativa",
         [] {
             Bancada k;
             k.driver().DefineInfo(QStringLiteral("SubTotal"), QStringLiteral("1250"));
             // Changed behind the driver's back, to show GravaInfo() reading the printer's gross
             // sale and storing it beside the list. Values are kept in cents: 12.5 is written as
             // 1250.
             k.impressora.Alterar([&](TEstadoImpressoraSimulada& e) { e.VendaBruta = 12.5; });
             k.driver().GravaInfo();
             QFile f(k.driver().ArqInfo);
             f.open(QIODevice::ReadOnly);
             const QString texto = QString::fromUtf8(f.readAll());
             // The tail "112.5" is two results side by side: 1 for the file being locked, then the
             // subtotal 12.5 taken from the stored 1250.
             return texto + QString::number(k.driver().ArquivoInfo().Travado()) +
                    QString::number(k.ecf.ECF().GetSubTotal());
         },
         QStringLiteral("SubTotal=1250\nVendaBruta=1250\n112.5")},
        {"estados pelo 16|5",
         [] {
             QStringList r;
             // The situation codes of register 16|5, one bench for each: 0 free, 10 sale, 12
             // payment, 20 non-fiscal, 31 report. 99 stands for a code the driver does not know.
             for (int s : {0, 10, 12, 20, 31, 99}) {
                 Bancada k;
                 k.protocolo([&](P& p) { p.Situacao = s; });
                 r << estado(k.driver().GetEstado());
             }
             return r.join(u',');
         },
         QStringLiteral("livre,venda,pagamento,naofiscal,relatorio,outro")},
        {"RET4 bit 4 numa Daruma: bloqueada sem mais leituras; bit 5: requer Z",
         [] {
             QStringList r;
             // 0x10 is bit 4 and 0x20 is bit 5 of the fourth return byte. The count of 1A commands
             // is 1 in both, so the answer to the first read settles the state and no further
             // register is asked for.
             for (int bits : {0x10, 0x20}) {
                 Bancada k(P::Daruma);
                 k.protocolo([&](P& p) { p.RET4Situacao = bits; });
                 const QString e = estado(k.driver().GetEstado());
                 r << e + u'/' + QString::number(k.impressora.Comandos().filter(QStringLiteral("1A|")).size());
             }
             return r.join(u';');
         },
         QStringLiteral("bloqueada/1;requerZ/1")},
        {"99|10 bit 3 numa Bematech com Z pendente",
         [] {
             QStringList r;
             for (int bits : {8, 0}) {
                 Bancada k(P::Bematech);
                 // The printer owes the Z in both rounds. Bit 3 (value 8) of 99|10 is what
                 // separates a blocked printer from one that only needs its Z, so a caller is not
                 // told to make a Z that would be refused.
                 k.protocolo([&](P& p) {
                     p.SituacaoZ = 2;
                     p.Bits99_10 = bits;
                 });
                 r << estado(k.driver().GetEstado());
             }
             return r.join(u';');
         },
         QStringLiteral("bloqueada;requerZ")},
        {"venda subtotalizada é pagamento; 16|4 igual a 3 com a Z em dia volta a livre",
         [] {
             Bancada k(P::Bematech);
             k.protocolo([](P& p) { p.Situacao = 10; });
             // A flag of the driver's own: the printer still reports 10, a sale, and the driver
             // answers payment because it remembers the subtotal.
             k.driver().Subtotalizado = true;
             const QString a = estado(k.driver().GetEstado());
             // The flag stays set from above, yet with situation 0 the answer is free: it bears on
             // an open sale only. A 3 in 16|4 does not block by itself while the Z is up to date.
             k.protocolo([](P& p) {
                 p.Situacao = 0;
                 p.Bloqueio = 3;
             });
             return a + u';' + estado(k.driver().GetEstado());
         },
         QStringLiteral("pagamento;livre")},
        {"nove campos de alíquotas dão duas",
         [] {
             Bancada k;
             k.protocolo([](P& p) {
                 // Groups of four: number, kind, rate and total. Nine fields make two groups and
                 // one left over, which must not become a third rate. The index joins kind and
                 // number (T01), and "1800" and "05,00" are both accepted as rates, read as 18 and
                 // 5; the totals 1000 and 250 are cents.
                 p.Aliquotas = {"01", "T", "1800", "1000", "02", "S", "05,00", "250", "03"};
             });
             k.ecf.ECF().CarregaAliquotas();
             QStringList r;
             for (int i = 0; i < k.ecf.ECF().Aliquotas()->Count(); ++i) {
                 const auto* a = (*k.ecf.ECF().Aliquotas())[i];
                 r << a->Indice + u'/' + QString::number(a->Aliquota) + u'/' + QString::number(a->Total);
             }
             return r.join(u';');
         },
         QStringLiteral("T01/18/10;S02/5/2.5")},
        {"T1 e t01 acham TT01 na tabela",
         [] {
             Bancada k;
             k.protocolo([](P& p) { p.Aliquotas = {"01", "T", "1800", "0"}; });
             QStringList r;
             // A short "T1" and a lower-case "t01" have to reach the table's "T01", which the test
             // expects as the index returned and not the text that was asked for.
             for (QString t : {QStringLiteral("T1"), QStringLiteral("t01")}) {
                 auto* a = k.ecf.ECF().AchaICMSAliquotaPorTexto(t);
                 r << (a ? a->Indice : QStringLiteral("-"));
             }
             return r.join(u';');
         },
         QStringLiteral("T01;T01")},
        {"a alíquota 18 vai como \"1800\"",
         [] {
             Bancada k;
             // The kind given in lower case goes out as "T", the rate goes in hundredths, and with
             // no position given the next free one, 3, is used.
             k.ecf.ECF().ProgramaAliquota(18, u't', QString());
             return k.impressora.Comandos().filter(QStringLiteral("51|")).join(u',');
         },
         QStringLiteral("51|3|T|1800|")},
        {"Redução Z sem data: dois parâmetros vazios antes do 0; a lista esvaziada",
         [] {
             Bancada k;
             k.driver().DefineInfo(QStringLiteral("SubTotal"), QStringLiteral("100"));
             // An invalid date leaves the date and time parameters empty but present, so the 0
             // stays third. Afterwards the remembered sale is gone: SubTotal is empty and
             // VendaBruta is back to 0.
             k.ecf.ECF().ReducaoZ(QDateTime());
             return k.impressora.Comandos().filter(QStringLiteral("15|")).join(u',') + u';' +
                    k.driver().InfoTexto(QStringLiteral("SubTotal")) + u';' +
                    k.driver().InfoTexto(QStringLiteral("VendaBruta"));
         },
         QStringLiteral("15|||0|;;0")},
        {"Redução Z recusada com a data: de novo sem ela",
         [] {
             Bancada k;
             k.protocolo([](P& p) {
                 p.Roteiro.push_back(resultado(0, 1, {"4", "0"}));  // the closings counter read first
                 // The refusal of the Z sent with its date. It is the second answer in the queue
                 // because the counter is read before the Z; were that order to change, the
                 // refusal would fall on the read. The repeat without the date finds the queue
                 // empty and succeeds.
                 p.Roteiro.push_back(resultado(13, 3));
             });
             k.ecf.ECF().ReducaoZ(QDateTime(QDate(2026, 3, 15), QTime(23, 50, 1)));
             return k.impressora.Comandos().filter(QStringLiteral("15|")).join(u',');
         },
         QStringLiteral("15|15032026|235001|0|,15|||0|")},
        {"registradores",
         [] {
             Bancada k;
             k.impressora.Alterar([](TEstadoImpressoraSimulada& e) {
                 e.COO = 321;
                 e.VendaBruta = 45.67;
             });
             return k.ecf.ECF().GetNumCupom() + u';' + QString::number(k.ecf.ECF().GetVendaBruta()) + u';' +
                    k.ecf.ECF().GetNumSerie();
         },
         QStringLiteral("321;45.67;SIM0012345")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.executar(), c.esperado);
    }
}

// The commands of one code sent since the last clearing, in the library's text form.
QString enviados(Bancada& k, const char* codigo)
{
    // Anchored at the start because the plain filter looks for the text anywhere: "02|" would also
    // match a payment such as "04|02|...".
    return k.impressora.Comandos().filter(QRegularExpression(QStringLiteral("^") + QLatin1String(codigo) +
                                                             QStringLiteral("\\|"))).join(u',');
}

TEST(VUVuECFEscECF, Documentos)
{
    struct Caso {
        const char* nome;
        std::function<QString()> executar;
        QString esperado;
    };
    const std::vector<Caso> casos = {
        {"código \"7\" vai como \"007\"; um de 20 pelos 14 primeiros",
         [] {
             Bancada k;
             // The quantity goes in thousandths (1.5 as 1500 with 3 places), the price in cents
             // (299 with 2), and the unit "U-N." keeps its letters alone. The second sale brings
             // the subtotal to 1.5 x 2.99 + 1.00 = 5.485, kept as 549.
             k.driver().VendeItem(QStringLiteral("7"), QStringLiteral("Produto"), QStringLiteral("T01"), 1.5, 2.99, 0,
                                  QStringLiteral("U-N."), QStringLiteral("%"), QStringLiteral("D"), 0);
             k.driver().VendeItem(QStringLiteral("12345678901234567890"), QStringLiteral("X"), QStringLiteral("T01"),
                                  1, 1, 0, QStringLiteral("KG"), QStringLiteral("%"), QStringLiteral("D"), 0);
             return enviados(k, "02") + u';' + k.driver().InfoTexto(QStringLiteral("SubTotal"));
         },
         QStringLiteral("02|007|Produto|T01|UN|1500|3|299|2|T|,02|12345678901234|X|T01|KG|1000|3|100|2|T|;549")},
        {"estorno de pagamento, cancelamentos em parte e de descontos, segunda via e reimpressão do vinculado",
         [] {
             Bancada k;
             // The four answers are used up by the first four operations below in this same order:
             // the reversed payment, the part of an item, the item's discount and the subtotal's
             // surcharge. An operation moved among them would read another one's fields. The later
             // ones need nothing back and are left to the simulator.
             k.protocolo([](P& p) {
                 p.Roteiro.push_back(resultado(0, 1, {"000120", "15032026120000", "5000", "SERIE"}));
                 p.Roteiro.push_back(resultado(0, 1, {"850", "1990"}));
                 p.Roteiro.push_back(resultado(0, 1, {"3", "1850"}));
                 p.Roteiro.push_back(resultado(0, 1, {"1700"}));
             });
             // Ninety letters are given and 84 are sent: the text is cut to what the command
             // takes. The 10 goes as 1000 cents, and the first field of the answer is kept as the
             // COO.
             k.driver().EstornaPagamento(QStringLiteral("01"), QStringLiteral("02"), 10,
                                         QString(90, u'o'));
             const QString coo = k.driver().InfoTexto(QStringLiteral("COO"));
             // The answer's two values are the item's total and the new subtotal, 850 and 1990,
             // stored as they came in cents. The quantity 1.5 goes as 1500.
             k.driver().CancelaItemVendidoParcial(2, 1.5);
             const QString parcial = k.driver().InfoTexto(QStringLiteral("TotalItem")) + u'/' +
                                     k.driver().InfoTexto(QStringLiteral("SubTotal"));
             // "D" goes as 0 and, in the next call, 'A' goes as 1: a discount and a surcharge
             // share the command and differ in this one digit.
             k.driver().CancelaDescontoAcrescimoItem(3, QStringLiteral("D"));
             k.driver().CancelaDescontoAcrescimoSubTotal(u'A');
             const QString sub = k.driver().InfoTexto(QStringLiteral("SubTotal"));
             k.driver().CancelaItemNaoFiscal(1);
             k.driver().SegundaViaVinculado();
             k.driver().ReimpressaoVinculado();
             return enviados(k, "13") + u';' + coo + u';' + enviados(k, "97") + u';' + parcial + u';' +
                    enviados(k, "1C") + u',' + enviados(k, "1E") + u';' + sub + u';' + enviados(k, "03") + u',' +
                    enviados(k, "0E") + u',' + enviados(k, "0F");
         },
         QStringLiteral("13|01|02|1000|1|") + QString(84, u'o') +
             QStringLiteral("|;000120;97|2|1500|;850/1990;1C|0|3|,1E|1|;1700;03|1|,0E|,0F|")},
        {"desconto no item logo depois da venda",
         [] {
             Bancada k;
             // The sale command has no place for the discount, which follows in a command of its
             // own: 1.5 as a value goes as 150 cents. A failure between the two leaves the item
             // sold at its full price.
             k.driver().VendeItem(QStringLiteral("1"), QStringLiteral("P"), QStringLiteral("T01"), 1, 10, 1.5,
                                  QStringLiteral("UN"), QStringLiteral("$"), QStringLiteral("D"), 0);
             return enviados(k, "1B");
         },
         QStringLiteral("1B|0|1|150|0|")},
        {"meios 0 e 9 vão como 7; o 3 como está",
         [] {
             Bancada k;
             // Means of payment without a code the printer takes are sent as 7; a valid one is
             // kept. The list of payments stores value and means as well ("01|1|3"), and the total
             // paid, 3.00, is in cents.
             for (int meio : {0, 9, 3})
                 k.driver().EfetuaPagamento(QStringLiteral("01"), 1, QStringLiteral("obs"), false, meio);
             return enviados(k, "04") + u';' + k.driver().InfoTexto(QStringLiteral("NumPagtos")) + u';' +
                    k.driver().InfoTexto(QStringLiteral("Pagto3")) + u';' + k.driver().InfoTexto(QStringLiteral("TotalPago"));
         },
         QStringLiteral("04|01|100|1|obs|7|,04|01|100|1|obs|7|,04|01|100|1|obs|3|;3;01|1|3;300")},
        {"dois pagamentos iguais ligados um de cada vez",
         [] {
             Bancada k(P::Daruma);
             // Code and value cannot tell these two apart. The driver marks a payment with "*"
             // once its receipt is opened, so the second opening skips the first and takes
             // sequence 2; without the mark both receipts would point to payment 1.
             k.driver().EfetuaPagamento(QStringLiteral("02"), 10, {}, true, 3);
             k.driver().EfetuaPagamento(QStringLiteral("02"), 10, {}, true, 3);
             k.driver().AbreCupomVinculado({}, QStringLiteral("02"), {}, 10);
             k.driver().AbreCupomVinculado({}, QStringLiteral("02"), {}, 10);
             return enviados(k, "08") + u';' + k.driver().InfoTexto(QStringLiteral("Pagto1")) + u';' +
                    k.driver().InfoTexto(QStringLiteral("Pagto2"));
         },
         QStringLiteral("08|1|02|1|1||||,08|2|02|1|1||||;*02|10|3;*02|10|3")},
        {"numa Epson só as formas que aceitam vinculado contam na sequência",
         [] {
             Bancada k(P::Epson);
             // A cash payment that takes no linked receipt. Form 03 is the third payment made but
             // the second one that counts here, so the receipt is opened with sequence 2.
             k.driver().EfetuaPagamento(QStringLiteral("01"), 5, {}, false, 1);
             k.driver().EfetuaPagamento(QStringLiteral("02"), 10, {}, true, 3);
             k.driver().EfetuaPagamento(QStringLiteral("03"), 10, {}, true, 3);
             k.driver().AbreCupomVinculado({}, QStringLiteral("03"), {}, 10);
             return enviados(k, "08");
         },
         QStringLiteral("08|2|03|1|1||||")},
        {"suprimento e comprovante não fiscal",
         [] {
             Bancada k;
             k.driver().Suprimento(50, QStringLiteral("troco"), {}, {}, 0);
             // The punctuation of the document number is removed before sending; the name goes as
             // given, and the missing address still takes its empty place.
             k.driver().AbreNaoFiscal(QStringLiteral("111.222.333-96"), QStringLiteral("Cliente"), {});
             k.driver().RegistraItemNaoFiscal(QStringLiteral("02"), 12.5, {});
             k.driver().EfetuaPagamento(QStringLiteral("01"), 12.5, {}, false, 1);
             k.driver().FechaNaoFiscal(QStringLiteral("fim"), 0);
             QString r = enviados(k, "17") + u',' + enviados(k, "10") + u',' + enviados(k, "11") + u',' +
                         enviados(k, "12");
             // The free texts end in a NUL, shown as "<0>" so that the expected string can be read
             // and a missing terminator is noticed.
             return r.replace(QChar(0), QStringLiteral("<0>")) + u';' + k.driver().InfoTexto(QStringLiteral("SubTotal"));
         },
         QStringLiteral("17|1|5000|troco<0>|,10|11122233396|Cliente||,11|02|1250|,12|1|fim<0>|;1250")},
        {"etiquetas pela tabela do fabricante; NUL e LF de um bloco atrás de ESC fora da Daruma",
         [] {
             QStringList r;
             {
                 Bancada k(P::Daruma);
                 r << QString::number(k.driver().TraduzirTag(QStringLiteral("<n>")) == DarumaTraduzirTag(QStringLiteral("<n>")));
             }
             {
                 Bancada k(P::Epson);
                 r << QString::number(k.driver().TraduzirTag(QStringLiteral("<e>")) ==
                                      EpsonTraduzirTag(QStringLiteral("<e>"), false));
                 // The NUL inside the bar code block has to come out as ESC NUL. The check is for
                 // that pair and not for the whole block, whose bytes are the library table's
                 // affair.
                 const QString bloco = k.driver().TraduzirTagBloco(QStringLiteral("<ean13>"), QStringLiteral("789123456789"));
                 r << QString::number(bloco.contains(QString(QChar(0x1B)) + QChar(0)));
             }
             return r.join(u',');
         },
         QStringLiteral("1,1,1")},
        {"subtotal sem desconto não envia nada mas subtotaliza",
         [] {
             Bancada k;
             // With no discount there is nothing for 1D to carry, so nothing is sent, but the
             // driver still has to know that the sale is totalled. The second call shows the sign
             // at work: -2.5 goes as a discount, 0, of 250 cents.
             k.driver().SubtotalizaCupom(0, QStringLiteral("rodape"));
             const QString antes = enviados(k, "1D");
             k.driver().SubtotalizaCupom(-2.5, QString());
             return antes + u';' + enviados(k, "1D") + u';' + QString::number(k.driver().Subtotalizado);
         },
         QStringLiteral(";1D|0|1|250|;1")},
        {"600 caracteres de relatório numa Daruma: 490 e 123 bytes",
         [] {
             Bancada k(P::Daruma);
             // Six hundred letters fold into lines of 48. Ten full lines with their feeds make 480
             // + 10 = 490 bytes, the first command. The other 120 letters need two feeds and the
             // final NUL, 123 bytes. Splitting at a line's end keeps a line from being broken
             // across two commands.
             k.driver().LinhaRelatorioGerencial(QString(600, u'a'), 0);
             QStringList r;
             for (const QString& c : k.impressora.Comandos().filter(QRegularExpression(QStringLiteral("^09\\|"))))
                 r << QString::number(c.size() - 4) + u'/' + QString::number(c.count(QChar(0x0A))) +
                          QString::number(c.endsWith(QString(QChar(0)) + u'|'));
             return r.join(u';') + u';' + QString::number(k.log().count(QStringLiteral("aaaa")) > 0);
         },
         QStringLiteral("490/100;123/21;1")},
        {"quebras de linha por fabricante",
         [] {
             QStringList r;
             for (P::TFabricante f : {P::Bematech, P::Daruma, P::Epson}) {
                 Bancada k(f);
                 // Four columns make the folding visible: "cdefg" is cut into "cdef" and "g".
                 k.driver().Colunas = 4;
                 // In hexadecimal the differences can be seen. A Bematech gets CR LF for a line
                 // feed and a bare LF for one marked with ESC, and its formatted lines are filled
                 // with blanks (20) to the width. The other two keep the feeds and the ESC as they
                 // are and do not fill. The formatted text ends in a NUL for all three.
                 r << k.driver().AjustaQuebrasDeLinha(QStringLiteral("a\nb") + QChar(0x1B) + QStringLiteral("\n"))
                          .toLatin1()
                          .toHex() +
                          u'/' + k.driver().FormataTexto(QStringLiteral("ab\ncdefg"), 0).toLatin1().toHex();
             }
             return r.join(u';');
         },
         QStringLiteral("610d0a620a/61622020" "0a63646566" "0a67202020" "00;"
                        "610a621b0a/61620a636465660a6700;"
                        "610a621b0a/61620a636465660a6700")},
        // Never the report closed alone reported as the coupon cancelled: the last coupon is then cancelled itself.
        {"cancelar com um relatório aberto o fecha e cancela o último cupom",
         [] {
             Bancada k;
             k.protocolo([](P& p) { p.Situacao = 31; });
             k.driver().CancelaCupom(0);
             QStringList r;
             // Reads, synchronism and status requests depend on how the driver learns the state;
             // what matters here is the documents touched and their order, so those are left out.
             for (const QString& c : k.impressora.Comandos())
                 if (!c.startsWith(u"1A|") && c != u"SYN" && !c.startsWith(u"ENQ"))
                     r << c;
             return r.join(u',');
         },
         QStringLiteral("0A|1|,07|100|")},
        {"o operador que a impressora já tem não é enviado",
         [] {
             QStringList r;
             for (P::TFabricante f : {P::Bematech, P::Daruma, P::Epson}) {
                 Bancada k(f);
                 k.driver().IdentificaOperador(QStringLiteral("CAIXA 1"));
                 // The simulator already has CAIXA 1, so the first call sends nothing and this one
                 // sends a single 9A, with whichever maker.
                 k.driver().IdentificaOperador(QStringLiteral("CAIXA 2"));
                 r << enviados(k, "9A");
             }
             return r.join(u';');
         },
         QStringLiteral("9A|CAIXA 2|;9A|CAIXA 2|;9A|CAIXA 2|")},
        {"estorno sem comprovante falha com o erro da impressora",
         [] {
             Bancada k;
             k.protocolo([](P& p) {
                 // The last COO, read to know what to reverse and before the reversal, which it would move.
                 p.Roteiro.push_back(resultado(0, 1, {"1", "50"}));
                 p.Roteiro.push_back(resultado(0, 1, {"1", "50"}));
                 p.Roteiro.push_back(resultado(7, 6));
             });
             // The last line of the printer's message is enough, its heading naming the maker. The
             // failed command carries 50, the COO from the scripted read, which shows that the
             // read came before the reversal.
             const QString falha = MensagemFalha([&] { k.driver().EstornaCCD(true); }).section(u'\n', -1);
             return falha + u';' + enviados(k, "0D");
         },
         QStringLiteral("Motivo: 6-Não existe CCD para o pagamento especificado.;0D|50||||")},
        {"PAF: o segundo texto preenchido às colunas, um branco a mais numa Bematech",
         [] {
             QStringList r;
             for (P::TFabricante f : {P::Bematech, P::Daruma}) {
                 Bancada k(f);
                 // "MD5" is filled to ten columns so the first text starts on a line of its own. A
                 // Bematech gets one blank more, eleven characters before "PAF 1.0" against ten.
                 k.driver().Colunas = 10;
                 k.driver().IdentificaPAF(QStringLiteral("PAF 1.0"), QStringLiteral("MD5"));
                 r << k.driver().PAF;
             }
             return r.join(u';');
         },
         QStringLiteral("MD5        PAF 1.0;MD5       PAF 1.0")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.executar(), c.esperado);
    }
}

// Register 99|30& of an Epson-made printer: no rates, one non-taxed and one ISSQN total after the counters.
QList<QByteArray> registro99_30()
{
    // Forty-seven fields, so 46 is the last index. After the counters come two lists, each with
    // its length first: one entry, F1 with 500, and one entry, FS1 with 250. Fields not set below
    // stay "0", which makes the other lists empty.
    QList<QByteArray> f(47, "0");
    f[11] = "7";       // GNF
    f[14] = "33";      // CCF
    f[15] = "2";       // CFD
    f[16] = "4";       // CCDC
    f[17] = "5";       // GRG
    f[19] = "6";       // CFC
    f[22] = "123456";  // grand total
    f[41] = "1";
    f[42] = "F1";
    f[43] = "500";
    f[44] = "1";
    f[45] = "FS1";
    f[46] = "250";
    return f;
}

TEST(VUVuECFEscECF, LeiturasTabelasEDadosDaReducaoZ)
{
    struct Caso {
        const char* nome;
        std::function<QString()> executar;
        QString esperado;
    };
    const std::vector<Caso> casos = {
        {"loja por fabricante, guardada depois da primeira leitura",
         [] {
             QStringList r;
             for (auto f : {P::Bematech, P::Epson, P::Daruma}) {
                 Bancada k(f);
                 // The store number sits in another register and at another place for each maker:
                 // second field of 99|5, tenth of 99|15, first of 200|129. All three are present
                 // in each round, so reading the wrong one gives a wrong number instead of an
                 // error.
                 k.protocolo([](P& p) {
                     p.Registros["99|5"] = {"5", "0007"};
                     p.Registros["99|15"] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "0008"};
                     p.Registros["200|129"] = {"0009"};
                 });
                 k.ecf.ECF().GetNumLoja();
                 // A read such as "1A|99|5|" has three bars, so bars divided by three is the
                 // number of reads. The first call's result was thrown away on purpose; the second
                 // must come from memory, leaving the count at 1.
                 r << k.ecf.ECF().GetNumLoja() + u'/' + QString::number(enviados(k, "1A").count(u'|') / 3);
             }
             return r.join(u';');
         },
         QStringLiteral("0007/1;0008/1;0009/1")},
        {"clichê, contadores, totais e data do movimento",
         [] {
             Bancada k;
             // Several of these answers repeat the register's number in front and hold the value
             // in the second field. The list of 6|0 goes in pairs and ends in a code without a
             // value, which is ignored: I1 gives 0. F1 and F2 add up to 3.5, while FS1 is counted
             // apart as ISSQN, 0.5.
             k.protocolo([](P& p) {
                 p.Registros["15|15"] = {"LOJA"};
                 p.Registros["15|16"] = {"RUA"};
                 p.Registros["15|17"] = {"CIDADE"};
                 p.Registros["1|9"] = {"9", "000012"};
                 p.Registros["4|4"] = {"4", "1050"};
                 p.Registros["7|21"] = {"21", "250"};
                 p.Registros["8|0"] = {"31022026", "0", "000777"};
                 p.Registros["6|0"] = {"F1", "100", "F2", "250", "N1", "300", "FS1", "50", "I1"};
             });
             // The register holds 31 February, which is no date. The expected outcome is an
             // invalid QDateTime, shown as "0", and not an exception; the initial COO is still
             // read from the same answer.
             const QDateTime mov = k.ecf.ECF().GetDataMovimento();
             return k.ecf.ECF().GetCliche() + u';' + k.ecf.ECF().GetNumGRG() + u';' +
                    QString::number(k.ecf.ECF().GetTotalDescontos()) + u';' +
                    QString::number(k.ecf.ECF().GetTotalTroco()) + u';' + k.ecf.ECF().GetNumCOOInicial() + u';' +
                    (mov.isValid() ? mov.toString() : QStringLiteral("0")) + u';' +
                    QString::number(k.ecf.ECF().GetTotalSubstituicaoTributaria()) + u'/' +
                    QString::number(k.ecf.ECF().GetTotalNaoTributado()) + u'/' +
                    QString::number(k.ecf.ECF().GetTotalSubstituicaoTributariaISSQN()) + u'/' +
                    QString::number(k.ecf.ECF().GetTotalIsencao()) + u';' + k.ecf.ECF().GetUsuarioAtual();
         },
         QStringLiteral("LOJA\r\nRUA\r\nCIDADE;000012;10.5;2.5;000777;0;3.5/3/0.5/0;1")},
        {"tipo do último documento numa Epson; as outras marcas ficam com o da base",
         [] {
             QStringList r;
             // Four known codes and 99, which falls on 19. That is the same value the Daruma gives
             // below without sending any command, so an unknown code and a maker without the
             // register look alike to the caller.
             for (const char* t : {"1", "22", "27", "29", "99"}) {
                 Bancada k;
                 k.protocolo([&](P& p) { p.Registros["99|09"] = {t}; });
                 r << QString::number(int(k.ecf.ECF().GetTipoUltimoDocumento()));
             }
             Bancada k(P::Daruma);
             return r.join(u',') + u';' + QString::number(int(k.ecf.ECF().GetTipoUltimoDocumento())) + u'/' +
                    QString::number(k.impressora.Comandos().size());
         },
         QStringLiteral("2,4,6,16,19;19/0")},
        {"horário de verão pelo V do relógio, e a troca pelo contrário",
         [] {
             Bancada k;
             k.protocolo([](P& p) { p.Registros["9|0"] = {"15032026120000V"}; });
             const bool verao = k.ecf.ECF().GetHorarioVerao();
             // The clock answers with the V, so summer time is on and the plain switch sends 0.
             // The next call names the wanted state and sends 1 whatever the clock says.
             k.ecf.ECF().MudaHorarioVerao();
             k.ecf.ECF().MudaHorarioVeraoPara(true);
             return QString::number(verao) + u';' + enviados(k, "50");
         },
         QStringLiteral("1;50|0|,50|1|")},
        {"leituras X e da memória fiscal pela serial viram linhas; as impressas só mandam",
         [] {
             Bancada k;
             // The second line is cut in the middle, "LIN" and "HA 2": pieces have to be joined
             // before they are split into lines, or three lines would come out where two are
             // expected.
             k.protocolo([](P& p) { p.Leitura = {"LINHA 1\r\nLIN", "HA 2"}; });
             QStringList x, mf, mfr;
             k.ecf.ECF().LeituraXSerial(x);
             k.ecf.ECF().LeituraMemoriaFiscalSerialPorData(QDateTime(QDate(2026, 3, 1), QTime()),
                                                           QDateTime(QDate(2026, 3, 31), QTime()), mf, true);
             k.ecf.ECF().LeituraMemoriaFiscalSerialPorReducao(3, 7, mfr, false);
             k.ecf.ECF().LeituraMemoriaFiscalPorReducao(3, 7, true);
             k.ecf.ECF().LeituraMemoriaFiscalPorData(QDateTime(QDate(2026, 3, 1), QTime()),
                                                     QDateTime(QDate(2026, 3, 2), QTime()), false);
             // "22" is two lines in each of the two lists. In the 16 commands the first digit is 1
             // for a reading sent to the computer and 0 for a printed one, the second is 2 when
             // the flag given is true and 1 when false, and the third is 1 for dates and 2 for
             // closings, followed by the range.
             return x.join(u'/') + u';' + QString::number(mf.size()) + QString::number(mfr.size()) + u';' +
                    enviados(k, "14") + u';' + enviados(k, "16");
         },
         QStringLiteral("LINHA 1/LINHA 2;22;14|1|;16|1|2|1|01032026|31032026|,16|1|1|2|3|7|,16|0|2|2|3|7|,"
                        "16|0|1|1|01032026|02032026|")},
        {"totais das formas, dos relatórios e dos comprovantes; índices que não existem ignorados",
         [] {
             Bancada k;
             // Payment forms and reports come in pairs, receipts in threes with a counter before
             // the total. Form 09 and receipt 05 are not in the printer's tables; they must be
             // skipped without disturbing the others, and form 02, not mentioned, stays at 0.
             k.protocolo([](P& p) {
                 p.Registros["7|0"] = {"01", "1500", "03", "250", "09", "999"};
                 p.Registros["2|0"] = {"01", "4"};
                 p.Registros["3|0"] = {"02", "3", "7500", "05", "1", "1"};
             });
             k.ecf.ECF().LerTotaisFormaPagamento();
             k.ecf.ECF().LerTotaisRelatoriosGerenciais();
             k.ecf.ECF().LerTotaisComprovanteNaoFiscal();
             QStringList r;
             for (auto* f : *k.ecf.ECF().FormasPagamento())
                 r << QString::number(f->Total);
             r << QString::number((*k.ecf.ECF().RelatoriosGerenciais())[0]->Contador);
             const auto* cnf = (*k.ecf.ECF().ComprovantesNaoFiscais())[1];
             r << QString::number(cnf->Contador) + u'/' + QString::number(cnf->Total);
             return r.join(u';');
         },
         QStringLiteral("15;0;2.5;4;3/75")},
        {"programação de forma, relatório e comprovante: descrição imprimível de 15, posição seguinte",
         [] {
             Bancada k;
             // Passed by reference and handed back as the printer will hold them: accents removed
             // and cut to fifteen characters, so "Cartão de Crédito Visa" returns as "Cartao de
             // Credi". A caller comparing descriptions later has to use the returned text.
             QString forma = QStringLiteral("Cartão de Crédito Visa"), rel = QStringLiteral("Conferência"),
                     cnf = QStringLiteral("Sangria"), cnf2 = QStringLiteral("Troco");
             k.ecf.ECF().ProgramaFormaPagamento(forma, false, {});
             k.ecf.ECF().ProgramaRelatorioGerencial(rel, QStringLiteral("7"));
             k.ecf.ECF().ProgramaComprovanteNaoFiscal(cnf, QStringLiteral("-"), {});
             k.ecf.ECF().ProgramaComprovanteNaoFiscal(cnf2, QStringLiteral("+"), {});
             // Searching for part of a description finds form 02, which the printer already had,
             // and not the one just programmed in position 4.
             auto* achada = k.ecf.ECF().AchaFPGDescricao(QStringLiteral("Cartão"), false, true, false);
             return forma + u';' + enviados(k, "54") + u';' + enviados(k, "56") + u';' + enviados(k, "55") + u';' +
                    (achada ? achada->Indice : QStringLiteral("-"));
         },
         QStringLiteral("Cartao de Credi;54|4|Cartao de Credi|0|;56|7|Conferencia|;55|3|Sangria|S|,55|3|Troco|E|;02")},
        {"dados da Z pelo registro 17 e pelo 99|30& numa Epson",
         [] {
             Bancada k;
             k.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.CRZ = 5; });
             k.protocolo([](P& p) {
                 // From the fifteenth field on the totals come in threes: code, rate and value.
                 // T01 gives 50.00. F2 carries -5 and is left out, and the two "x" at the end do
                 // not make a group of three. F1 contributes 3.00 here and 5.00 through 99|30&,
                 // which together are the 8 expected for tax substitution.
                 p.Registros["17|5"] = {"0005", "15032026", "15032026235900", "2", "000100", "000150", "", "12345",
                                        "100", "0", "200", "0", "0", "0", "T01", "1800", "5000", "F1", "0000", "300",
                                        "F2", "0000", "-5", "N1", "0000", "70", "x", "x"};
                 p.Registros["99|30&5"] = registro99_30();
             });
             k.ecf.ECF().GetDadosUltimaReducaoZ();
             const TVUVuECFDadosRZ& rz = k.driver().DadosReducaoZClass();
             QString aliquotas;
             // S02 appears with 0 although register 17 does not mention it: the list starts from
             // the printer's rates, and the Z's values are placed into them.
             for (auto* a : rz.TodasAliquotas)
                 aliquotas += a->Indice + u'=' + QString::number(a->Total) + u' ';
             return QString::number(rz.CRZ) + u'/' + QString::number(rz.CRO) + u'/' + QString::number(rz.COO) +
                    u'/' + rz.NumCOOInicial + u'/' + rz.DataDoMovimento.toString(QStringLiteral("dd/MM/yyyy")) +
                    u'/' + rz.DataHoraEmissao.toString(QStringLiteral("hh:mm")) + u';' +
                    QString::number(rz.VendaBruta) + u'/' + QString::number(rz.TotalDescontos) + u'/' +
                    QString::number(rz.TotalCancelamentos) + u';' + aliquotas.trimmed() + u';' +
                    QString::number(rz.TotalSubstituicaoTributaria) + u'/' + QString::number(rz.TotalNaoTributado) +
                    u'/' + QString::number(rz.TotalSubstituicaoTributariaISSQN) + u';' + QString::number(rz.GNF) +
                    u'/' + QString::number(rz.CCF) + u'/' + QString::number(rz.CFD) + u'/' +
                    QString::number(rz.CCDC) + u'/' + QString::number(rz.GRG) + u'/' + QString::number(rz.CFC) +
                    u'/' + QString::number(rz.GrandeTotal);
         },
         QStringLiteral("5/2/150/000100/15/03/2026/23:59;123.45/1/2;T01=50 S02=0;8/0.7/2.5;7/33/2/4/5/6/1234.56")},
        {"numa Bematech a Z de outro contador vem da leitura da memória fiscal",
         [] {
             Bancada k(P::Bematech);
             k.impressora.Alterar([](TEstadoImpressoraSimulada& e) {
                 e.CRZ = 5;
                 e.GrandeTotal = 999.99;
             });
             // The report prints two label and value pairs on a line, the second starting at
             // column 24. The fill places it there; with it elsewhere the cut would fall inside a
             // pair.
             const QString pares1 = QStringLiteral("DT=1,00").leftJustified(24) + QStringLiteral("T18,00%=50,00");
             const QString pares2 = QStringLiteral("F1=3,00").leftJustified(24) + QStringLiteral("F2=1,50");
             // A discount label for the second time and a negative value. The discounts are
             // expected to stay at 1, so the 9,00 neither replaces the first value nor adds to it.
             const QString pares3 = QStringLiteral("DT=9,00").leftJustified(24) + QStringLiteral("CT=-1,00");
             k.protocolo([&](P& p) {
                 // The register answers with closing 4 while the printer is at 5, so its data
                 // belongs to another Z and the memory reading is used instead.
                 p.Registros["17|5"] = {"0004", "x"};
                 // The heading line announces the line holding CRZ, CRO, COO and date. F1 and F2
                 // give 4.5; F3 stands after the long row of dashes, where the totals end, and
                 // must not be added. The single "-" near the top is no such end. The grand total,
                 // 999.99, is the printer's own.
                 p.Leitura = {"CABECALHO\r\n", "CRZ   CRO   COO\r\n",
                              "0005       002  000000150  15/03/2026\r\n", "-\r\n", "000012 12.345,67\r\n",
                              pares1.toLatin1() + "\r\n", pares2.toLatin1() + "\r\n", pares3.toLatin1() + "\r\n",
                              QByteArray(40, '-') + "\r\n", "F3=7,00\r\n"};
             });
             k.ecf.ECF().GetDadosUltimaReducaoZ();
             const TVUVuECFDadosRZ& rz = k.driver().DadosReducaoZClass();
             return QString::number(rz.CRZ) + u'/' + QString::number(rz.CRO) + u'/' + QString::number(rz.COO) +
                    u'/' + rz.DataDoMovimento.toString(QStringLiteral("dd/MM/yyyy")) + u';' +
                    QString::number(rz.CFC) + u'/' + QString::number(rz.VendaBruta, 'f', 2) + u'/' +
                    QString::number(rz.TotalDescontos) + u';' +
                    QString::number(rz.TodasAliquotas[0]->Total) + u'/' +
                    QString::number(rz.TotalSubstituicaoTributaria) + u'/' + QString::number(rz.GrandeTotal) + u';' +
                    enviados(k, "16");
         },
         QStringLiteral("5/2/150/15/03/2026;12/12345.67/1;50/4.5/999.99;16|1|1|2|5|5|")},
        {"registro 17 com ERRO:, sem resposta, e o CRZ que não é número",
         [] {
             QStringList r;
             {
                 Bancada k;
                 // Each attempt sits in a block of its own, so a bench is gone, with its clock and
                 // data folder undone, before the next one is built.
                 k.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.CRZ = 5; });
                 k.protocolo([](P& p) { p.Registros["17|5"] = {"ERRO: CRZ inexistente"}; });
                 r << MensagemFalha([&] { k.ecf.ECF().GetDadosUltimaReducaoZ(); });
             }
             {
                 Bancada k;
                 k.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.CRZ = 5; });
                 k.protocolo([](P& p) { p.Registros["17|5"] = {}; });
                 const QString f = MensagemFalha([&] { k.ecf.ECF().GetDadosUltimaReducaoZ(); });
                 // The "5/3" in the expected text is the closing number that ends the message,
                 // then the count: an empty answer to register 17 is asked for three times before
                 // the driver gives up.
                 r << f + u'/' + QString::number(enviados(k, "1A").count(QStringLiteral("1A|17|5|")));
             }
             {
                 Bancada k;
                 k.protocolo([](P& p) { p.Registros["1|4"] = {"4", "X"}; });
                 r << MensagemFalha([&] { k.ecf.ECF().GetDadosUltimaReducaoZ(); });
             }
             return r.join(u';');
         },
         QStringLiteral("ERRO: CRZ inexistente;Erro ao obter Dados da Redução Z: 5/3;Erro ao obter CRZ atual")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.executar(), c.esperado);
    }
}

TEST(VUVuECFEscECF, UmCupomInteiroPorFabricante)
{
    for (P::TFabricante f : {P::Bematech, P::Daruma, P::Epson}) {
        SCOPED_TRACE(int(f));
        Bancada k(f);
        // Given before the opening so that it goes inside command 01; the document number travels
        // as digits only.
        k.driver().Consumidor().AtribuiConsumidor(QStringLiteral("123.456.789-09"), QStringLiteral("Fulano"), {});
        k.driver().AbreCupom();
        EXPECT_EQ(estado(k.driver().GetEstado()), QStringLiteral("venda"));
        k.driver().VendeItem(QStringLiteral("1"), QStringLiteral("Arroz"), QStringLiteral("T01"), 2, 10.5, 0,
                             QStringLiteral("UN"), QStringLiteral("%"), QStringLiteral("D"), 0);
        k.driver().VendeItem(QStringLiteral("2"), QStringLiteral("Feijão"), QStringLiteral("T01"), 1, 7, 0,
                             QStringLiteral("UN"), QStringLiteral("%"), QStringLiteral("D"), 0);
        // 2 x 10.50 + 7.00 = 28.00, less 1.00 leaves 27.00. The payments of 20 and 7 match it
        // exactly, so the grand total and the total paid are both 27.
        k.driver().SubtotalizaCupom(-1, {});
        EXPECT_EQ(estado(k.driver().GetEstado()), QStringLiteral("pagamento"));
        k.driver().EfetuaPagamento(QStringLiteral("01"), 20, {}, false, 1);
        k.driver().EfetuaPagamento(QStringLiteral("02"), 7, {}, false, 3);
        EXPECT_DOUBLE_EQ(k.driver().GetTotalPago(), 27);
        k.driver().FechaCupom(QStringLiteral("Obrigado\nVolte sempre"), 0);
        EXPECT_EQ(estado(k.driver().GetEstado()), QStringLiteral("livre"));
        const TEstadoImpressoraSimulada e = k.impressora.Estado();
        EXPECT_EQ(e.CuponsFechados, 1);
        EXPECT_DOUBLE_EQ(e.GrandeTotal, 27);
        EXPECT_EQ(enviados(k, "01"), QStringLiteral("01|12345678909|Fulano||"));
        // The observation's line breaks as each maker takes them.
        const QString fecha = enviados(k, "05");
        // Of the three makers only the Bematech is expected to get CR LF, so one comparison checks
        // its presence there and its absence for the other two.
        EXPECT_EQ(fecha.contains(QStringLiteral("\r\n")), f == P::Bematech) << fecha.toStdString();
        // The information file holds the coupon's closing.
        QFile arq(k.driver().ArqInfo);
        ASSERT_TRUE(arq.open(QIODevice::ReadOnly));
        const QString info = QString::fromUtf8(arq.readAll());
        // Compared with the simulator's own COO and not with a fixed number, so the file is held
        // to what the printer did. The amounts are in cents.
        EXPECT_TRUE(info.contains(QStringLiteral("COO=") + QString::number(e.COO))) << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("TotalPago=2700")));
    }
}

// The Daruma library: every call recorded and done, the binary download written where asked.
struct BibliotecaDarumaRegistro : IBibliotecaDaruma {
    // The driver owns the library object and may destroy it before the test looks at the calls.
    // They are therefore kept in a list of the test's, which has to outlive the library.
    explicit BibliotecaDarumaRegistro(QStringList* c) : chamadas(c) {}
    int eDefinirModoRegistro(const QString& m) override { return chamar(QStringLiteral("eDefinirModoRegistro"), m); }
    int regAlterarValor(const QString& k, const QString& v) override
    {
        // Remembers the folder the driver configures, since rEfetuarDownloadMF may later be given
        // a bare name. The configuration must come before the download, or the file would go to
        // the current directory.
        if (k == u"START\\LocalArquivos")
            pasta = v;
        return chamar(QStringLiteral("regAlterarValor"), k + u'|' + v);
    }
    int rGerarEspelhoMFD(const QString& t, const QString& i, const QString& f) override
    {
        return chamar(QStringLiteral("rGerarEspelhoMFD"), t + u'|' + i + u'|' + f);
    }
    int rGerarRelatorio(const QString& a, const QString& b, const QString& c, const QString& d) override
    {
        return chamar(QStringLiteral("rGerarRelatorio"), QStringList{a, b, c, d}.join(u'|'));
    }
    int rGerarRelatorioOffline(const QString& a, const QString& b, const QString& c, const QString& d, const QString&,
                               const QString&, const QString&) override
    {
        return chamar(QStringLiteral("rGerarRelatorioOffline"), QStringList{a, b, c, d}.join(u'|'));
    }
    int rEfetuarDownloadMF(const QString& a) override
    {
        // A bare name lies in the folder the driver configured, as the library's own files do.
        QFile f(QFileInfo(a).isAbsolute() ? a : QDir(pasta).filePath(a));
        if (f.open(QIODevice::WriteOnly))
            f.write("MF");
        return chamar(QStringLiteral("rEfetuarDownloadMF"), a);
    }
    int rEfetuarDownloadMFD(const QString& t, const QString& i, const QString& f, const QString& a) override
    {
        return chamar(QStringLiteral("rEfetuarDownloadMFD"), QStringList{t, i, f, a}.join(u'|'));
    }
    int eCarregarBitmapPromocional(const QString&, const QString&, const QString&) override { return 1; }
    // Records the name with its arguments joined by "|" and answers 1, which the driver takes as
    // success.
    int chamar(const QString& nome, const QString& args)
    {
        *chamadas << nome + u'(' + args + u')';
        return 1;
    }
    QStringList* chamadas;
    QString pasta;
};

TEST(VUVuECFEscECF, ArquivosPeloDriverDoFabricante)
{
    for (P::TFabricante f : {P::Bematech, P::Daruma, P::Epson}) {
        SCOPED_TRACE(int(f));
        Bancada k(f);
        ImpressoraFiscalTeste bematech;
        // The maker's library has a configuration file of its own, starting on COM1 and not on the
        // bench's port. It is kept in the temporary folder, so no installed one is touched.
        bematech.ArquivoINI = k.pasta.filePath(QStringLiteral("BemaFI32.INI"));
        {
            QFile ini(bematech.ArquivoINI);
            ini.open(QIODevice::WriteOnly);
            ini.write("[Sistema]\r\nPorta=COM1\r\n");
        }
        QStringList daruma;
        TInterfaceEpsonSimulada epson;
        // The library double lives on the stack, so the shared pointer gets a deleter that does
        // nothing: letting go of the library must not delete it. The former loader is kept in
        // order to be put back.
        const auto b = InstalarCarregadorBibliotecaImpressoraFiscal([&](const QString&) {
            return std::shared_ptr<IBibliotecaImpressoraFiscal>(&bematech, [](IBibliotecaImpressoraFiscal*) {});
        });
        const auto d = InstalarCarregadorBibliotecaDaruma(
            [&](const QString&) { return std::make_unique<BibliotecaDarumaRegistro>(&daruma); });
        const auto e = InstalarCarregadorBibliotecaEpson(epson.Carregador());
        k.ecf.ECF().PathDLL = k.pasta.path() + u'/';
        // Set after activation, so it differs from what was used to open the port and the check
        // below can tell a restored speed from a default one.
        k.ecf.Device().Baud = 38400;
        const QString destino = k.pasta.filePath(QStringLiteral("mf.bin"));
        const QString falha = MensagemFalha([&] { k.ecf.ECF().ArquivoMF_Binario_DLL(destino); });
        // The failure was caught as text above, so these three run whatever happened. They are
        // needed within the same turn of the loop: the loaders refer to locals that are gone when
        // the turn ends.
        InstalarCarregadorBibliotecaImpressoraFiscal(b);
        InstalarCarregadorBibliotecaDaruma(d);
        InstalarCarregadorBibliotecaEpson(e);
        EXPECT_EQ(falha, QStringLiteral("(nada)"));
        if (f == P::Bematech)
            EXPECT_EQ(bematech.Chamadas.filter(QStringLiteral("DownloadMF")).size(), 1) << bematech.Chamadas.join(u',').toStdString();
        else if (f == P::Daruma)
            EXPECT_EQ(daruma.filter(QStringLiteral("rEfetuarDownloadMF(")).size(), 1) << daruma.join(u',').toStdString();
        else
            EXPECT_EQ(epson.Chamadas.filter(QStringLiteral("EPSON_Obter_Arquivo_Binario_MF(")).size(), 1)
                << epson.Chamadas.join(u',').toStdString();
        // This driver active again on its own port and speed.
        EXPECT_TRUE(k.ecf.Ativo());
        EXPECT_EQ(&k.ecf.ECF(), &k.driver());
        EXPECT_EQ(k.ecf.Device().Porta(), k.impressora.Porta());
        EXPECT_EQ(k.ecf.Device().Baud, 38400);
        // PortaSalva holds this driver's port while the maker's driver uses it. Left filled, a
        // later operation could take an old port for the one to return to.
        EXPECT_TRUE(k.driver().PortaSalva.isEmpty());
        // An open port alone does not show that the dialogue still works; a register read right
        // after the change does.
        EXPECT_EQ(k.registro(QStringLiteral("15|4")), QStringLiteral("SIM0012345"));
    }
    // A maker with no driver of its own: the base's refusal.
    Bancada k(P::Epson, false);
    // Epson in the simulator, another maker in the answer: with no library to hand the job to, the
    // call must be refused while the component stays active.
    k.protocolo([](P& p) { p.Roteiro.push_back(registro15("OUTRA MARCA", "1")); });
    k.ecf.Ativar();
    EXPECT_TRUE(MensagemFalha([&] { k.ecf.ECF().ArquivoMF_Binario_DLL(k.pasta.filePath(QStringLiteral("x"))); })
                    .contains(QStringLiteral("não implementada")));
    EXPECT_TRUE(k.ecf.Ativo());
}

// The maker's driver that fails (its library missing): the failure reaches the caller, and this driver is back on
// its own port, with every serial setting as it was, active and answering.
TEST(VUVuECFEscECF, ArquivosPeloDriverDoFabricanteQueFalha)
{
    for (P::TFabricante f : {P::Bematech, P::Daruma, P::Epson}) {
        SCOPED_TRACE(int(f));
        Bancada k(f);
        ImpressoraFiscalTeste bematech;
        // One routine is missing for each maker, so the failure comes while the maker's driver is
        // in charge and this driver's port has already been set aside.
        bematech.Ausentes = {QStringLiteral("Bematech_FI_VersaoDll")};
        struct DarumaSemRotina : BibliotecaDarumaRegistro {
            using BibliotecaDarumaRegistro::BibliotecaDarumaRegistro;
            QString RotinaAusente() const override { return QStringLiteral("rEfetuarDownloadMF_ECF_Daruma"); }
        };
        QStringList daruma;
        TInterfaceEpsonSimulada epson;
        epson.Ausente = QStringLiteral("EPSON_Obter_Arquivo_Binario_MF");
        const auto b = InstalarCarregadorBibliotecaImpressoraFiscal([&](const QString&) {
            return std::shared_ptr<IBibliotecaImpressoraFiscal>(&bematech, [](IBibliotecaImpressoraFiscal*) {});
        });
        const auto d = InstalarCarregadorBibliotecaDaruma(
            [&](const QString&) { return std::make_unique<DarumaSemRotina>(&daruma); });
        const auto e = InstalarCarregadorBibliotecaEpson(epson.Carregador());
        k.ecf.ECF().PathDLL = k.pasta.path() + u'/';
        TVUVuDevice& porta = k.ecf.Device();
        // Values away from the usual ones throughout. If the maker's driver left a setting of its
        // own behind, or the way back applied defaults, the lists compared below would differ.
        porta.Baud = 19200;
        porta.Data = 7;
        porta.Parity = pEven;
        porta.Stop = s2;
        porta.HardFlow = true;
        // Reads the device anew at each call, as strings, so a difference shows which setting was
        // lost. It holds a reference, so the same device object is examined before and after.
        const auto ajustes = [&porta] {
            return QStringList{porta.Porta(), QString::number(porta.Baud), QString::number(porta.Data),
                               QString::number(int(porta.Parity)), QString::number(int(porta.Stop)),
                               QString::number(int(porta.HandShake)), QString::number(porta.HardFlow),
                               QString::number(porta.SoftFlow)};
        };
        const QStringList antes = ajustes();
        const QString falha = MensagemFalha([&] { k.ecf.ECF().ArquivoMF_Binario_DLL(k.pasta.filePath(QStringLiteral("mf.bin"))); });
        InstalarCarregadorBibliotecaImpressoraFiscal(b);
        InstalarCarregadorBibliotecaDaruma(d);
        InstalarCarregadorBibliotecaEpson(e);
        // The start of the message is common to the three libraries; the routine's name differs
        // and is left out of the check. What matters is that the original failure arrives and not
        // one from the way back.
        EXPECT_TRUE(falha.contains(QStringLiteral("Erro ao carregar a função"))) << qPrintable(falha);
        EXPECT_EQ(ajustes(), antes);
        EXPECT_TRUE(k.ecf.Ativo());
        EXPECT_EQ(&k.ecf.ECF(), &k.driver());
        EXPECT_TRUE(k.driver().PortaSalva.isEmpty());
        EXPECT_EQ(k.registro(QStringLiteral("15|4")), QStringLiteral("SIM0012345"));
    }
}

// The component's own tags on an Epson-made printer's report: "<ce>" centred and "</pular_linhas>" as the lines
// between coupons (the component's fallbacks, the printer has neither), "<qrcode>" handed to the driver, which
// writes the maker's QR code command.
TEST(VUVuECFEscECF, TagsDoComponenteNoRelatorio)
{
    Bancada k(P::Epson);
    k.ecf.SetLinhasEntreCupons(3);
    k.ecf.AbreRelatorioGerencial();
    // The opening prints lines of its own. They are removed so that the checks, the absence of "<"
    // included, concern the tagged text alone.
    k.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Impresso.clear(); });
    k.ecf.LinhaRelatorioGerencial(QStringLiteral("<ce>TOTAL</ce>\nA</pular_linhas>B\n<qrcode>ABC</qrcode>"));
    const QString papel = k.impressora.Estado().Impresso.join(QString());
    // Five letters in 48 columns leave 43 blanks, split 21 and 22: the odd one goes to the right.
    const QString centrado = QString(21, u' ') + QStringLiteral("TOTAL") + QString(22, u' ');
    EXPECT_TRUE(papel.contains(centrado)) << qPrintable(papel);
    // Three line feeds, the number set as lines between coupons above, with the tag itself gone.
    EXPECT_TRUE(papel.contains(QStringLiteral("A\n\n\nB"))) << qPrintable(papel);
    // The pair ESC NUL in the middle is the command's NUL behind its escape, as in the bar code
    // blocks of the earlier test.
    const QString qr = QString(QChar(0x1B)) + QChar(0x40) + QChar(0xB1) + QChar(3) + QChar(0x1B) + QChar(0)
                       + QStringLiteral("2") + QChar(3) + QStringLiteral("0ABC");
    EXPECT_TRUE(papel.contains(qr)) << qPrintable(papel.toLatin1().toHex(' '));
    EXPECT_FALSE(papel.contains(u'<')) << "a tag printed as text: " << qPrintable(papel);
}

// Paper out (category 12) in the answer to a memory command: the paper-out event, and the command left to its
// conference - the Leitura X the printer did not print is sent once more and printed once, never reported done.
TEST(VUVuECFEscECF, SemPapelNumComandoDeMemoria)
{
    Bancada k;
    const int coo = k.impressora.Estado().COO;
    TImpressoraSimulada::Resposta r;
    r.tipo = TImpressoraSimulada::Resposta::Partes;
    // NAK, category 0x0C (12) and return 1, put on the line at once in place of the printer's
    // answer. The Leitura X is not carried out, which is why the COO must move by one and not by
    // two after the second send.
    r.partes = {{QByteArray("\x15\x0C\x01\x00\x00\x00", 6), 0}};
    r.paraComando = "14|";
    k.impressora.Roteiro(r);
    EXPECT_EQ(MensagemFalha([&] { k.driver().LeituraX(); }), QStringLiteral("(nada)"));
    EXPECT_EQ(k.semPapel, 1);
    EXPECT_EQ(k.impressora.Estado().COO, coo + 1) << "printed once";
    EXPECT_EQ(k.impressora.Comandos().filter(QRegularExpression(QStringLiteral("^14\\|"))).size(), 2);
}

TEST(VUVuECFEscECF, RespostaPerdidaNaoReenviaAsCegas)
{
    // The opening done and its answer lost: told by the document state, nothing sent again.
    Bancada k;
    // The command is carried out and only its answer is dropped, so a driver that simply repeated
    // it would be opening a coupon already open.
    k.impressora.FalharResposta(TImpressoraSimulada::Resposta::Perdida, "01|");
    EXPECT_EQ(MensagemFalha([&] { k.driver().AbreCupom(); }), QStringLiteral("(nada)"));
    EXPECT_EQ(k.impressora.Comandos().filter(QRegularExpression(QStringLiteral("^01\\|"))).size(), 1);
    // A sale whose answer is lost: no state tells it, so it is never sold twice.
    k.impressora.FalharResposta(TImpressoraSimulada::Resposta::Perdida, "02|");
    const QString falha = MensagemFalha([&] {
        k.driver().VendeItem(QStringLiteral("1"), QStringLiteral("P"), QStringLiteral("T01"), 1, 1, 0,
                             QStringLiteral("UN"), QStringLiteral("%"), QStringLiteral("D"), 0);
    });
    EXPECT_TRUE(falha.contains(QStringLiteral("não confirmou: VendeItem"))) << falha.toStdString();
    EXPECT_EQ(k.impressora.Comandos().filter(QRegularExpression(QStringLiteral("^02\\|"))).size(), 1);
    // The printer did make the sale although the caller was told it is unconfirmed. The message
    // has to leave both outcomes open, and a blind repeat would have made this 2.
    EXPECT_EQ(k.impressora.Estado().Itens, 1);
}

// Bytes in place of a sale's acknowledgement (the printer never took it): a refusal is six bytes, NAK and a category
// the protocol has, and stands as the printer's; anything else is noise - never a refusal of a sale the printer may
// have made (the operator would make it twice), nor, with category 0, a sale made - and no state tells a sale: unknown,
// the packet written once. A busy answer with bytes behind it is no reason to write the packet again either.
TEST(VUVuECFEscECF, RespostaQueNaoSeSustentaNaoEhRecusaNemVenda)
{
    // The sizes are given by hand because the bytes contain zeros. Where the sizes are alike, the
    // first byte and the category tell the rows apart: 0x15 is a refusal, 0x11 is busy.
    struct Caso {
        const char* nome;
        QByteArray bytes;
        const char* esperado;  // a piece of the failure
    } casos[] = {
        {"recusa inteira", QByteArray("\x15\x05\x07\x00\x00\x00", 6), "Categoria: 5-Erro em Cupom Fiscal"},
        {"NAK de categoria 0", QByteArray("\x15\x00\x01\x00\x00\x00", 6), "não confirmou: VendeItem"},
        {"NAK com bytes a mais", QByteArray("\x15\x05\x07\x00\x00\x00\x41\x42", 8), "não confirmou: VendeItem"},
        {"NAK de categoria que não existe", QByteArray("\x15\xC8\x01\x00\x00\x00", 6), "não confirmou: VendeItem"},
        {"DC1 com bytes a mais", QByteArray("\x11\x00\x00\x00\x00\x00\x11\x00", 8), "não confirmou: VendeItem"},
        // Busy before the acknowledgement: the printer may have taken the packet, which is not written again.
        {"DC1 antes do ACK", QByteArray("\x11\x00\x00\x00\x00\x00", 6), "não confirmou: VendeItem"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Bancada k;
        // The coupon is opened before the script is set, so the bytes meet a sale the printer
        // would otherwise accept, and the count of 02 starts from a cleared record.
        k.ecf.AbreCupom();
        k.impressora.LimparComandos();
        TImpressoraSimulada::Resposta r;
        r.tipo = TImpressoraSimulada::Resposta::Partes;
        r.partes = {{c.bytes, 0}};
        r.paraComando = "02|";
        k.impressora.Roteiro(r);
        const QString falha = MensagemFalha([&] {
            k.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("P"), QStringLiteral("T01"), 1, 1);
        });
        EXPECT_TRUE(falha.contains(QString::fromUtf8(c.esperado))) << falha.toStdString();
        EXPECT_EQ(k.impressora.Comandos().filter(QRegularExpression(QStringLiteral("^02\\|"))).size(), 1);
        // The bytes took the place of the command, so nothing was sold in any of the cases. The
        // driver cannot know that from the line, which is why five of the six must end as unknown.
        EXPECT_EQ(k.impressora.Estado().Itens, 0);
    }
}

// The bench for the library transport. The component is left inactive so that a test can remove a
// routine or change an answer before the first Ativar(). Its clock and its library loader are
// process-wide and put back at the end.
struct BancadaHook {
    BancadaHook()
    {
        anterior = InstalarRelogioDispositivo(&relogio);
        carregador = InstalarCarregadorBibliotecaEpson(biblioteca.Carregador());
        // The library double hands each command to the same simulated protocol as the serial
        // bench, in text form and on the library's own printer state. A test replaces this
        // function to make the library answer badly.
        biblioteca.EscECF = [this](const QByteArray& c) { return protocolo.Texto(c, biblioteca.Estado); };
        ecf.SetModelo(ecfEscECF);
        // A port that is no serial device: it makes the driver choose the library as its
        // transport.
        ecf.SetPorta(QStringLiteral("USB"));
        ecf.SetTimeOut(3);
        ecf.SetExibeMensagem(false);
        ecf.SetBloqueiaMouseTeclado(false);
        ecf.SetReTentar(false);
        // Without a final slash; the path loaded is still expected as
        // "/opt/epson/InterfaceEpson.dll".
        ecf.ECF().PathDLL = QStringLiteral("/opt/epson");
    }
    ~BancadaHook()
    {
        // Deactivated while the double is still installed, so that the port is closed through it;
        // the failure is swallowed because a destructor must not throw.
        try {
            ecf.Desativar();
        } catch (...) {
        }
        InstalarCarregadorBibliotecaEpson(carregador);
        InstalarRelogioDispositivo(anterior);
    }
    TVUVuECFEscECF& driver() { return static_cast<TVUVuECFEscECF&>(ecf.ECF()); }
    TRelogioAcelerado relogio{10};
    const IRelogioDispositivo* anterior = nullptr;
    TInterfaceEpsonSimulada biblioteca;
    P protocolo{P::Epson};
    TCarregadorBibliotecaEpson carregador;
    TVUVuECF ecf;
};

TEST(VUVuECFEscECF, TransporteDaBiblioteca)
{
    BancadaHook k;
    k.ecf.Ativar();
    EXPECT_TRUE(k.driver().UsandoDLL());
    EXPECT_EQ(k.driver().Marca, QStringLiteral("EPSON"));
    // The library's page, then the Epson-made printer's own.
    EXPECT_EQ(k.driver().PaginaDeCodigo, 850);
    EXPECT_EQ(k.biblioteca.Carregados, QStringList{QStringLiteral("/opt/epson/InterfaceEpson.dll")});
    EXPECT_TRUE(k.biblioteca.Chamadas.contains(QStringLiteral("EPSON_Serial_Abrir_Porta(115200, 0)")));
    // The first command is the same register 15 read as on the serial line, in the library's form:
    // the code in hexadecimal, then the parameters, with neither sequence nor check byte.
    EXPECT_EQ(k.biblioteca.Comandos.value(0), QStringLiteral("1A|15|0|"));

    // A NUL byte travels as "[NULL]"; the fields after the return code are the answer's.
    k.protocolo.Roteiro.push_back(resultado(0, 1, {"x", "y"}));
    // Built by hand on the driver's own command object: Zera() starts it, the parameters follow
    // and Envia() sends it. Anything left from the command before would show in the text compared
    // below.
    k.driver().Comando().Zera(9);
    k.driver().Comando().AddParamString(QString(QChar(0)) + QStringLiteral("fim"));
    k.driver().Envia();
    EXPECT_EQ(k.biblioteca.Comandos.last(), QStringLiteral("09|[NULL]fim|"));
    EXPECT_EQ(k.driver().Resposta().Params, (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_EQ(k.driver().Resposta().BRS, QStringLiteral("x|y|"));

    // Category and reason are worded exactly as on the serial line: the error texts do not depend
    // on the transport.
    k.protocolo.Roteiro.push_back(resultado(7, 6));
    EXPECT_EQ(MensagemFalha([&] { k.driver().RetornaInfoECF(QStringLiteral("1|1")); }),
              QStringLiteral("Erro retornado pela Impressora: EPSON\r\n\r\nCategoria: 7-Erro em Relatório Gerencial ou "
                             "CCD\r\nMotivo: 6-Não existe CCD para o pagamento especificado."));
    // Here the library itself fails, before there is any answer from the printer, so the message
    // carries its return code and the routine's name and no category.
    k.biblioteca.Retornos[QStringLiteral("EPSON_Send_From_FileEX")] = 5;
    EXPECT_EQ(MensagemFalha([&] { k.driver().RetornaInfoECF(QStringLiteral("1|1")); }),
              QStringLiteral("Erro: 5 ao executar EPSON_Send_From_FileEX"));
    k.biblioteca.Retornos.clear();
    // Three parts are too few to hold the category and the return codes, so the answer as a whole
    // is refused.
    k.biblioteca.EscECF = [](const QByteArray&) { return QByteArray("0|1|0"); };
    EXPECT_EQ(MensagemFalha([&] { k.driver().RetornaInfoECF(QStringLiteral("1|1")); }),
              QStringLiteral("Resposta Inválida de EPSON_Send_From_FileEX"));
    // A sale answered so is not one the printer refused: unknown, sent once.
    k.biblioteca.EscECF = [&k](const QByteArray& c) {
        // A letter stands where a return code belongs. The other commands still get the normal
        // answer, so the reads around the sale work and the sale alone stays unclear.
        return c.startsWith("02|") ? QByteArray("0|A|0|0|0|") : k.protocolo.Texto(c, k.biblioteca.Estado);
    };
    k.biblioteca.Comandos.clear();
    EXPECT_TRUE(MensagemFalha([&] {
                    k.driver().VendeItem(QStringLiteral("1"), QStringLiteral("P"), QStringLiteral("T01"), 1, 1, 0,
                                         QStringLiteral("UN"), QStringLiteral("%"), QStringLiteral("D"), 0);
                }).contains(u"não confirmou: VendeItem"));
    EXPECT_EQ(k.biblioteca.Comandos.filter(QRegularExpression(QStringLiteral("^02\\|"))).size(), 1);
    // Deactivating gives the library's port back, so the next activation can open it.
    k.biblioteca.EscECF = [&k](const QByteArray& c) { return k.protocolo.Texto(c, k.biblioteca.Estado); };
    k.ecf.Desativar();
    EXPECT_FALSE(k.biblioteca.PortaAberta);
    k.ecf.Ativar();
    EXPECT_TRUE(k.biblioteca.PortaAberta);
}

TEST(VUVuECFEscECF, BibliotecaAusenteDeixaUmTransporteSerialNovo)
{
    BancadaHook k;
    // The missing routine makes the first activation fail halfway, with the driver already moving
    // from one transport to the other.
    k.biblioteca.Ausente = QStringLiteral("EPSON_Serial_Abrir_Porta");
    EXPECT_EQ(MensagemFalha([&] { k.ecf.Ativar(); }),
              QStringLiteral("Erro ao carregar a função:EPSON_Serial_Abrir_Porta de: InterfaceEpson.dll"));
    EXPECT_FALSE(k.ecf.Ativo());
    // The transport held is a fresh serial one of this driver (the old one was freed): it still refuses the hook
    // port as a serial port would, without touching freed memory.
    EXPECT_FALSE(k.driver().UsandoDLL());
    EXPECT_EQ(k.driver().Protocolo().ECF, &k.driver());
    // A second failure on the same component, with another routine missing: it must give its own
    // message again, which a transport left half changed by the first could not.
    k.biblioteca.Ausente = QStringLiteral("EPSON_Send_From_FileEX");
    EXPECT_EQ(MensagemFalha([&] { k.ecf.Ativar(); }),
              QStringLiteral("Erro ao carregar a função:EPSON_Send_From_FileEX de: InterfaceEpson.dll"));
    // The two failures must not stick: once the routine is there, the same component activates
    // through the library.
    k.biblioteca.Ausente.clear();
    k.ecf.Ativar();
    EXPECT_TRUE(k.driver().UsandoDLL());
}

// A whole coupon on a bad line, on a printer of each maker: an unclear answer never writes the packet again, the
// status is asked for instead ("ENQ"); the opening, totalling and closing are told by the document state (16|5), a
// sale, an item's cancellation and a payment by nothing the printer reports, so they are said unknown.
TCupomLinhaRuim LinhaRuimEscECF(P::TFabricante Fabricante = P::Epson)
{
    TCupomLinhaRuim c;
    c.Modelo = ecfEscECF;
    // The maker is captured by value in both lambdas, as they are called after this function has
    // returned.
    c.PrepararImpressora = [Fabricante](TImpressoraSimulada& i) {
        i.AlterarProtocolo<P>([Fabricante](P& p) { p.Fabricante = Fabricante; });
    };
    // Negative, so it is a discount. With zero the driver would send no 1D at all and the
    // totalling step would have no command to disturb.
    c.DescontoSubtotal = -1.50;
    return c;
}

// What the operator is told to check when a step ends as unknown. The constants are shared so that
// the coupon's script and the documents' scripts expect the same words.
const QString kItensEscECF = QStringLiteral("os itens do cupom"), kPagamentosEscECF = QStringLiteral("os pagamentos do cupom");

// The expected behaviour of each step when its line fails. The commands are prefixes closed by
// "|", so a code cannot match the start of a longer text. Steps without a Desfecho keep the
// default and are settled by reading the state; the Incerto ones must end unknown, naming in
// Verificar what to look at.
std::vector<TPassoLinhaRuim> CupomEscECF()
{
    using C = TPassoCupom;
    const TPontoLinha enq{"ENQ"};
    return {
        {.Passo = C::Abertura, .Comando = {"01|"}, .Pedido = enq},
        {.Passo = C::Venda1, .Comando = {"02|"}, .Desfecho = TDesfecho::Incerto, .Pedido = enq, .Verificar = kItensEscECF},
        {.Passo = C::Venda2, .Comando = {"02|"}, .Desfecho = TDesfecho::Incerto, .Pedido = enq, .Verificar = kItensEscECF},
        {.Passo = C::CancelamentoItem, .Comando = {"03|"}, .Desfecho = TDesfecho::Incerto, .Pedido = enq,
         .Verificar = kItensEscECF},
        {.Passo = C::Venda3, .Comando = {"02|"}, .Desfecho = TDesfecho::Incerto, .Pedido = enq, .Verificar = kItensEscECF},
        {.Passo = C::Totalizacao, .Comando = {"1D|"}, .Pedido = enq},
        {.Passo = C::Pagamento1, .Comando = {"04|"}, .Desfecho = TDesfecho::Incerto, .Pedido = enq,
         .Verificar = kPagamentosEscECF},
        {.Passo = C::Pagamento2, .Comando = {"04|"}, .Desfecho = TDesfecho::Incerto, .Pedido = enq,
         .Verificar = kPagamentosEscECF},
        {.Passo = C::Fechamento, .Comando = {"05|"}, .Pedido = enq},
        // The rates and the payment forms the first sale and the first payment read.
        {.Passo = C::Venda1, .Leitura = {"1A|5|0|"}},
        {.Passo = C::Pagamento1, .Leitura = {"1A|14|0|"}},
    };
}

// The maker is set by the printer's preparation, so the one list of steps serves the three makers
// and they are held to the same outcomes.
void EscECFNaLinhaRuim(P::TFabricante Fabricante)
{
    TCupomLinhaRuim c = LinhaRuimEscECF(Fabricante);
    c.Passos = CupomEscECF();
    CorrerCupomLinhaRuim<P>(c);
}

// One test for each maker, so they can be run, and can fail, on their own.
TEST(VUVuECFEscECF, CupomNaLinhaRuimBematech) { EscECFNaLinhaRuim(P::Bematech); }
TEST(VUVuECFEscECF, CupomNaLinhaRuimDaruma) { EscECFNaLinhaRuim(P::Daruma); }
TEST(VUVuECFEscECF, CupomNaLinhaRuimEpson) { EscECFNaLinhaRuim(P::Epson); }

// The X by the COO, the Z by the closings counter, the open coupon's cancellation by the document state, the last
// one's by the COO its cancellation takes (an Epson-made printer).
TEST(VUVuECFEscECF, DocumentosNaLinhaRuim)
{
    std::vector<TDocumentoLinhaRuim> d = DocumentosPadrao("14|", "15|", "1F|", "07|");
    // The same prefix twice: readings by date and by closing are one command, told apart by a
    // parameter.
    for (const TDocumentoLinhaRuim& l : LeiturasMemoriaFiscalLinhaRuim("16|", "16|"))
        d.push_back(l);
    // The state correction; the printer owes the Z by its register 8.
    for (TDocumentoLinhaRuim& k : CorrecoesEstado({.CancelaCupom = {"1F|"}, .FechaRelatorio = {"0A|"},
                                                   .CancelaNaoFiscal = {"1F|"}, .ReducaoZ = {"15|"}})) {
        // Without a pending Z the printer's state would call for no correction, and the step would
        // have no 15 to test. The other corrections start from an open document and need nothing
        // set here.
        if (k.Comando.Inicio == "15|")
            k.AntesNaImpressora = [](TImpressoraSimulada& i) { i.AlterarProtocolo<P>([](P& p) { p.SituacaoZ = 2; }); };
        d.push_back(k);
    }
    CorrerDocumentosLinhaRuim<P>(ecfEscECF, {}, d);
}

// The documents besides the coupon, on an Epson-made printer: every document that prints - a report, a linked
// receipt, a non-fiscal receipt, the withdrawal, the supply, a linked receipt's reversal - by the COO moved by one;
// a document's closing by the state (16|5) out of it; the totalling by the state. A line, an item's discount and its
// cancellation, a non-fiscal item and a payment show in nothing the printer reports: unknown. The discount is given
// by a step of its own after the sale, so the operator who finds it not done repeats the discount alone.
std::vector<TRoteiroLinhaRuim> DocumentosEscECF(const TCupomLinhaRuim& c)
{
    using C = TPassoCupom;
    using D = TDesfecho;
    // The status asked for the answer of a document's opening or closing: the block that says done or refused.
    const TPontoLinha enq{"ENQ"};
    std::vector<TRoteiroLinhaRuim> r;
    {
        // The ready-made script is taken for its steps and then changed, so that the item's
        // discount becomes the operation under test, separate from the sale.
        TRoteiroLinhaRuim desconto = VendaComDescontoLinhaRuim(c, false, {
            {.Passo = C::Documento, .Comando = {"1B|"}, .Desfecho = D::Incerto, .Verificar = kItensEscECF},
            {.Passo = C::Totalizacao, .Comando = {"1D|"}},
            {.Passo = C::PagamentoUnico, .Comando = {"04|"}, .Desfecho = D::Incerto, .Verificar = kPagamentosEscECF},
            {.Passo = C::Fechamento, .Comando = {"05|"}},
        });
        // Opening and sale happen here, ahead of the disturbed part, so the fault can only fall on
        // the discount or on what follows it. The settings are captured by value, so the script
        // does not depend on the caller's object.
        desconto.Antes = [c](TVUVuECF& ecf) {
            ecf.AbreCupom();
            linharuim::vender(ecf, c, "7891", "ARROZ", 2, 10.00);
        };
        // The steps that take part, in order. Opening and sale are missing because they were done
        // beforehand.
        desconto.Passos = {C::Documento, C::Totalizacao, C::PagamentoUnico, C::Fechamento};
        desconto.Executar = [c](TVUVuECF& ecf) {
            ecf.ECF().DescontoAcrescimoItemAnterior(c.DescontoItem, QStringLiteral("D"), QStringLiteral("$"), 0);
        };
        r.push_back(desconto);
    }
    // With true the script goes on to cancel the item's discount, command 1C, which the printer's
    // state shows no more than the discount itself.
    r.push_back(VendaComDescontoLinhaRuim(c, true, {{.Passo = C::CancelamentoDescontoItem, .Comando = {"1C|"},
                                                     .Desfecho = D::Incerto, .Verificar = kItensEscECF}}));
    r.push_back(VinculadoLinhaRuim(c, {
        {.Passo = C::AberturaVinculado, .Comando = {"08|"}, .Pedido = enq},
        {.Passo = C::LinhaVinculado, .Comando = {"09|"}, .Desfecho = D::Incerto, .Verificar = TVUVuECFClass::VerificarLinha(linharuim::kLinhaVinculado)},
        {.Passo = C::FechamentoRelatorio, .Comando = {"0A|"}, .Pedido = enq},
    }));
    // Lines and closing use the same commands as the linked receipt, 09 and 0A; only the opening,
    // 0C, is different. The text to verify still has to name the right document.
    r.push_back(RelatorioLinhaRuim({
        {.Passo = C::AberturaRelatorio, .Comando = {"0C|"}, .Pedido = enq},
        {.Passo = C::LinhaRelatorio, .Comando = {"09|"}, .Desfecho = D::Incerto, .Verificar = TVUVuECFClass::VerificarLinha(linharuim::kLinhaRelatorio)},
        {.Passo = C::FechamentoRelatorio, .Comando = {"0A|"}, .Pedido = enq},
    }));
    // The payment is the coupon's own command, 04, but the closing is 12 and not 05.
    r.push_back(NaoFiscalLinhaRuim(c, {
        {.Passo = C::AberturaNaoFiscal, .Comando = {"10|"}, .Pedido = enq},
        {.Passo = C::ItemNaoFiscal, .Comando = {"11|"}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("os itens do comprovante")},
        {.Passo = C::PagamentoNaoFiscal, .Comando = {"04|"}, .Desfecho = D::Incerto, .Verificar = kPagamentosEscECF},
        {.Passo = C::FechamentoNaoFiscal, .Comando = {"12|"}, .Pedido = enq},
    }));
    // Withdrawal and supply are one command, 17, told apart by its first parameter. The flag
    // chooses which of the two the script asks for.
    r.push_back(CaixaLinhaRuim(false, {{.Passo = C::Sangria, .Comando = {"17|"}, .Pedido = enq}}));
    r.push_back(CaixaLinhaRuim(true, {{.Passo = C::Suprimento, .Comando = {"17|"}, .Pedido = enq}}));
    // The linked receipt reversed and closed first (the reversal of the COO before it, the coupon's, is refused
    // and ends the reversals), then the cancellation.
    r.push_back(EstornoVinculadoLinhaRuim(c, {{.Passo = C::Documento, .Comando = {"0D|"}},
                                                  {.Passo = C::Documento, .Comando = {"0A|"}},
                                                  {.Passo = C::Documento, .Comando = {"07|"}}}));
    // The same cancellation asked while the linked receipt is still open: the receipt closed first (its closing the
    // place here; the reversal's is the script's above), then as above - never the receipt closed alone reported as
    // the coupon cancelled.
    r.push_back(CancelamentoComDocumentoAbertoLinhaRuim(c, TDocumentoAberto::Vinculado,
                                                        {{.Passo = C::Documento, .Comando = {"0A|"}},
                                                         {.Passo = C::Documento, .Comando = {"0D|"}},
                                                         {.Passo = C::Documento, .Comando = {"07|"}}}));
    // The same cancellation with a management report open: the report closed first, then the last coupon cancelled.
    r.push_back(CancelamentoComDocumentoAbertoLinhaRuim(c, TDocumentoAberto::Relatorio,
                                                        {{.Passo = C::Documento, .Comando = {"0A|"}, .Pedido = enq},
                                                         {.Passo = C::Documento, .Comando = {"07|"}}}));
    r.push_back(PagamentoAposFalhaLinhaRuim(c, {{.Passo = C::PagamentoUnico, .Comando = {"04|"}, .Desfecho = D::Incerto,
                                                 .Verificar = kPagamentosEscECF},
                                                {.Passo = C::Fechamento, .Comando = {"05|"}}}));
    // The consumer given after the opening (149): a text of the closing, which follows whatever became of it.
    r.push_back(ConsumidorNoFechamentoLinhaRuim(c, {
        {.Passo = C::Totalizacao, .Comando = {"1D|"}},
        {.Passo = C::PagamentoUnico, .Comando = {"04|"}, .Desfecho = D::Incerto, .Verificar = kPagamentosEscECF},
        {.Passo = C::Fechamento, .Comando = {"95|"}, .Desfecho = D::Feito},
        {.Passo = C::Fechamento, .Comando = {"05|"}},
    }));
    // A linked receipt's second copy and its reprint: a document no read tells, unknown, sent once.
    r.push_back(CopiaVinculadoLinhaRuim(c, false, {"0E|"}, QStringLiteral("se a segunda via do comprovante vinculado")));
    // The flag turns the second copy into the reprint: another command and another text to verify,
    // with the same outcome.
    r.push_back(CopiaVinculadoLinhaRuim(c, true, {"0F|"}, QStringLiteral("se a reimpressão do comprovante vinculado")));
    return r;
}

TEST(VUVuECFEscECF, NaoFiscaisNaLinhaRuim)
{
    // One configuration for all the scripts, on the default maker. The scripts are built from it
    // as well, so values such as the discount agree between what is done and what is expected.
    const TCupomLinhaRuim c = LinhaRuimEscECF();
    for (const TRoteiroLinhaRuim& r : DocumentosEscECF(c))
        CorrerRoteiroLinhaRuim<P>(c, r);
}

// Random garbage in place of the answers of the coupon's and the documents' memory commands and table reads: noise
// never a refusal nor a success, and the printer read back or the step said unknown.
TEST(VUVuECFEscECF, LixoNaLinha)
{
    // The steps and scripts are those of the tests above, so a command added there meets the
    // garbage here too without a list of its own.
    TCupomLinhaRuim c = LinhaRuimEscECF();
    c.Passos = CupomEscECF();
    // Each garbage answer without an end waits out the time-out: the devices' clock three times faster.
    c.PrepararComponente = RelogioMaisRapido(30);
    CorrerLixoLinhaRuim<P>(c, RoteirosDoLixo(c, DocumentosEscECF(c), {.SemTextos = true}), {.Voltas = 50, .Respostas = 300});
}

} // namespace
} // namespace tavoren::test
