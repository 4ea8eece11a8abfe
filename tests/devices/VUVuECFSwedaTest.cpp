// The Sweda driver through the fiscal printer component on the simulated Sweda printer of a pseudo-terminal (the
// devices' clock ten times faster): the answers and their check list, the paper rule, the generations from the
// model letter and version, the register reads, the line handshake around each send and the unpurged "++".

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "devices/sweda/VUVuECFSweda.h"
#include "tests/devices/DocumentosLinhaRuim.h"
#include "tests/support/FalhaTeste.h"
#include "tests/support/ScriptedAnswers.h"
#include "platform/BibliotecaSweda.h"
#include "tests/support/SwedaSimulada.h"
#include "tests/support/duplos/CONVECFDuplo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>

namespace tavoren::test {
namespace {

using P = TProtocoloSwedaSimulado;
using namespace Qt::StringLiterals;

// The identity a bench gives the simulated printer. Geracao goes to the simulator alone and is
// never handed to the driver, which has to work out its own generation from what the printer
// reports. The defaults make a case written with {} run on letter C, version 1.2, generation 3.
struct Modelo {
    char letra = 'C';
    const char* versao = "1.2";
    int geracao = 3;
};

// One complete bench: clock, simulated printer, temporary folder and component, built for a single
// case. The order of the members matters, since they are destroyed in reverse: the component goes
// first, while the printer it talks to, the folder of its log and the clock still exist.
struct Bancada {
    // With ativar false the component is configured but the port is not opened, so a test can call
    // Ativar itself and look at how it fails.
    explicit Bancada(Modelo m = {}, bool ativar = true)
    {
        // The installer returns the clock that was there before. It is kept because the destructor
        // has to put it back for the tests that follow.
        anterior = InstalarRelogioDispositivo(&relogio);
        // The letter, version and generation must be in place before Ativar, because the driver
        // settles its generation while activating and refuses to activate without one.
        impressora.AlterarProtocolo<P>([&](P& p) {
            p.Letra = m.letra;
            p.Versao = m.versao;
            p.Geracao = m.geracao;
        });
        // A fixed date and time keeps what the printer reports, and the dates the tests compare,
        // independent of the day the tests run.
        impressora.Alterar([](TEstadoImpressoraSimulada& e) {
            e.DataHora = QDateTime(QDate(2026, 3, 15), QTime(10, 0));
        });
        ecf.SetModelo(ecfSweda);
        ecf.SetPorta(impressora.Porta());
        ecf.SetTimeOut(3);
        ecf.SetExibeMensagem(false);
        ecf.SetBloqueiaMouseTeclado(false);
        ecf.SetReTentar(false);
        ecf.SetArqLOG(pasta.filePath(QStringLiteral("ecf.log")));
        // The two paper events are counted apart, so a case can tell a low-paper warning from the
        // end of the paper even though neither makes the command throw. The handlers hold this, so
        // the bench must stay where it was built.
        ecf.SetOnErrorSemPapel([this](TVUVuECFClass*) { ++semPapel; });
        ecf.SetOnMsgPoucoPapel([this](TVUVuECFClass*) { ++poucoPapel; });
        // Activation sends commands of its own. Clearing them here lets a case treat the list of
        // commands as its own traffic, and first() or last() on it means something.
        if (ativar) {
            ecf.Ativar();
            impressora.LimparComandos();
        }
    }
    ~Bancada()
    {
        // A case may leave the printer scripted to fail, so Desativar can throw here. An exception
        // leaving a destructor would end the whole test program.
        try {
            ecf.Desativar();
        } catch (...) {
        }
        // This comes after Desativar, which still runs on the bench's clock, and before the
        // members die, so the installed pointer never outlives relogio.
        InstalarRelogioDispositivo(anterior);
    }
    // The cast is unchecked. It holds because the constructor has set the model to ecfSweda; a
    // test that changed the model could no longer use it.
    TVUVuECFSweda& driver() { return static_cast<TVUVuECFSweda&>(ecf.ECF()); }
    // Returns an empty text when the log cannot be opened, for instance because nothing was
    // written yet, so an empty result does not tell the two apart.
    QString log() const
    {
        QFile f(pasta.filePath(QStringLiteral("ecf.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    TRelogioAcelerado relogio{10};
    const IRelogioDispositivo* anterior = nullptr;
    // The printer gets the same factor of 10 as the clock, which keeps its delays in step with the
    // driver's time-outs: a delay of 1000 ms in a script takes 100 ms here.
    TImpressoraSimulada impressora{std::make_unique<P>(), 10};
    QTemporaryDir pasta;
    // Declared after impressora and pasta so that it is destroyed before them.
    TVUVuECF ecf;
    int semPapel = 0;
    int poucoPapel = 0;
};

// The lines as the program set them, in order.
struct LinhasGravadas : TLinhasModemSimuladas {
    // Guards mudancas should the lines be set from more than one thread. The test reads the list
    // without the lock, after it has detached the object from the device.
    std::mutex m;
    QStringList mudancas;
    void SetDTR(bool Valor) override
    {
        // The base class is called first and outside the lock, so the simulated line already has
        // its new value when the change is recorded.
        TLinhasModemSimuladas::SetDTR(Valor);
        std::lock_guard l(m);
        mudancas << (Valor ? QStringLiteral("DTR+") : QStringLiteral("DTR-"));
    }
    void SetRTS(bool Valor) override
    {
        TLinhasModemSimuladas::SetRTS(Valor);
        std::lock_guard l(m);
        mudancas << (Valor ? QStringLiteral("RTS+") : QStringLiteral("RTS-"));
    }
};

// A table of cases run in one loop. Each case gets a fresh bench built from its own model, so
// scripted answers, paper counters and table changes cannot leak into the next one, and the traced
// name tells which case failed.
TEST(VUVuECFSweda, ProtocoloGeracoesERegistros)
{
    // The body receives a bench that is already active with an empty command list. A case that
    // must see the activation itself does not fit this table.
    struct Caso {
        const char* nome;
        Modelo modelo;
        std::function<void(Bancada&)> corpo;
    };
    const Caso casos[] = {
        {"an empty answer is the printer's time-out, refused with its text", {},
         [](Bancada& b) {
             // MensagemFalha runs the action and gives back the text of its failure, or "(nada)"
             // when nothing was thrown. Three blanks must count as no answer at all, so the check
             // covers trimming as well as the empty text.
             const QString f = MensagemFalha([&] { b.driver().DecodificaResposta(QStringLiteral("   ")); });
             EXPECT_TRUE(f.contains(QLatin1String("Erro retornado pela Impressora: Sweda"))) << f.toStdString();
             EXPECT_TRUE(f.contains(QLatin1String("^TIMEOU"))) << f.toStdString();
         }},
        {".-P with 5: a new sequence only warns of paper, the last one is the paper's end", {},
         [](Bancada& b) {
             // Sets the starting point for the comparison. The first answer carries 0008, which is
             // new against 0007 and only raises the low-paper event; the second carries 0007 again
             // and must be taken as the end of the paper.
             b.driver().UltimaSequencia = QStringLiteral("0007");
             b.impressora.Responder(".-P005  0008}");
             // The command itself must not fail in either case: the paper state reaches the caller
             // through the events, not through an exception.
             EXPECT_EQ(MensagemFalha([&] { b.driver().EnviaComando(QStringLiteral("04001")); }), u"(nada)");
             EXPECT_EQ(b.poucoPapel, 1);
             EXPECT_EQ(b.semPapel, 0);
             b.impressora.Responder(".-P005  0007}");
             EXPECT_EQ(MensagemFalha([&] { b.driver().EnviaComando(QStringLiteral("04001")); }), u"(nada)");
             EXPECT_EQ(b.semPapel, 1);
         }},
        {".-P's line status: off line with the check list; letter B ignores its fifth character", {},
         [](Bancada& b) {
             // The status is read by position. In .-P010 the fifth character is the 1 that means
             // off line, while the sixth, which carried the 5 of the paper cases, is 0.
             b.impressora.Responder(".-P010  0001}");
             const QString f = MensagemFalha([&] { b.driver().EnviaComando(QStringLiteral("04001")); });
             EXPECT_TRUE(f.contains(QLatin1String("Impressora fora de linha"))) << f.toStdString();
             EXPECT_TRUE(f.contains(u"- Os cabos estão conectados ?"_s));
             // Here the fifth character is 0 and the sixth is 2, which gives a different message:
             // the command did not reach the printer.
             b.impressora.Responder(".-P002}");
             EXPECT_TRUE(MensagemFalha([&] { b.driver().EnviaComando(QStringLiteral("04001")); })
                             .contains(u"Comando não foi enviado a Impressora."_s));
             // Without the P the answer is a refusal with the printer's own text. The four digits
             // are dropped and the text closes the message after a blank line.
             b.impressora.Responder(".-0001Item inexistente}");
             EXPECT_TRUE(MensagemFalha([&] { b.driver().EnviaComando(QStringLiteral("04001")); })
                             .endsWith(QLatin1String("\r\n\r\nItem inexistente")));
         }},
        {"letter B: a 1 in the fifth character is not an error", {'B', "1.2", 3},
         [](Bancada& b) {
             // The same bytes that mean off line for letter C in the case before. Only the letter
             // of the model differs, so this fails if the exception for B is lost or widened to
             // other letters.
             b.impressora.Responder(".-P010  0001}");
             EXPECT_EQ(MensagemFalha([&] { b.driver().EnviaComando(QStringLiteral("04001")); }), u"(nada)");
         }},
        {"version 1.A with letter A: generation 2 with rounding", {'A', "1.A", 2},
         [](Bancada& b) {
             EXPECT_EQ(b.driver().Geracao, 2);
             EXPECT_TRUE(b.driver().GetArredonda());
             EXPECT_EQ(b.driver().ModeloStr, u"Sweda 7000-III (B)");
         }},
        {"version 0.9 with letter A: generation 1 with rounding", {'A', "0.9", 1},
         [](Bancada& b) {
             EXPECT_EQ(b.driver().Geracao, 1);
             EXPECT_TRUE(b.driver().GetArredonda());
         }},
        {"version 1.1 with letter C: generation 2 without rounding", {'C', "1.1", 2},
         [](Bancada& b) {
             // Letter C separates its generations by version: 1.1 gives 2 here, while the default
             // 1.2 gives 3. Rounding does not follow from the generation alone, since letter A has
             // it at the same generation 2.
             EXPECT_EQ(b.driver().Geracao, 2);
             EXPECT_FALSE(b.driver().GetArredonda());
             EXPECT_EQ(b.driver().GetSubModeloECF(), u"7000-II / 9000-IIE");
         }},
        {"letter F with version 0.9: generation 4", {'F', "0.9", 4},
         [](Bancada& b) {
             // Version 0.9 gave generation 1 with letter A. With F it gives 4, so the letter has
             // to be looked at before the version.
             EXPECT_EQ(b.driver().Geracao, 4);
             EXPECT_EQ(b.driver().ModeloStr, u"Sweda 9000-IIIE (D)");
         }},
        {"letter G: the ST generation with detail memory and its long version", {'G', "1.0", 5},
         [](Bancada& b) {
             EXPECT_EQ(b.driver().Geracao, 5);
             EXPECT_TRUE(b.driver().MFD);
             // The long version has three parts and cannot come from the short "1.0" of the model;
             // the driver has to ask this generation for it.
             EXPECT_EQ(b.driver().GetNumVersao(), u"01.00.05");
             EXPECT_EQ(b.ecf.NumSerie(), u"SIM0012345");
         }},
        {"GetIE is the last user's whose CNPJ is set, its IE blank", {},
         [](Bancada& b) {
             // Index 2 is the third user, hence the 0003 expected below. All three getters must
             // speak of this same user: taking the first user, or mixing the fields of two users,
             // would fail here.
             b.impressora.AlterarProtocolo<P>([](P& p) { p.Usuarios[2] = {"99888777000166", "", "9"}; });
             EXPECT_EQ(b.driver().GetIE(), u"");
             EXPECT_EQ(b.driver().GetCNPJ(), u"99888777000166");
             EXPECT_EQ(b.driver().GetUsuarioAtual(), u"0003");
         }},
        {"CRZ 0100 leaves 3593 reductions", {},
         [](Bancada& b) {
             // The reductions left are counted down from a fixed total: 3593 left after 100 done
             // means a total of 3693. The 000100 expected next is the printer's COO, six digits
             // wide, and not this CRZ; the first coupon opened on a bench therefore takes 101.
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.CRZ = 100; });
             EXPECT_EQ(b.driver().GetNumReducoesZRestantes(), u"3593");
             EXPECT_EQ(b.driver().GetNumCupom(), u"000100");
         }},
        {"the state by the sale word, the payment and the closings", {},
         [](Bancada& b) {
             EXPECT_EQ(b.driver().GetEstado(), estLivre);
             // Alterar changes just the fields it names, so the subtotal of 10 stays for the
             // following steps. At the payment step 4 of those 10 are paid, which leaves the
             // coupon open in payment.
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) {
                 e.Estado = 'V';
                 e.Subtotal = 10;
             });
             EXPECT_EQ(b.driver().GetEstado(), estVenda);
             EXPECT_DOUBLE_EQ(b.driver().GetSubTotal(), 10);
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) {
                 e.Estado = 'P';
                 e.TotalPago = 4;
             });
             EXPECT_EQ(b.driver().GetEstado(), estPagamento);
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Estado = 'Z'; });
             EXPECT_EQ(b.driver().GetEstado(), estRequerZ);
         }},
        {"\"++\" is sent without purging the port, other commands purge it", {},
         [](Bancada& b) {
             // The answer arrives in two pieces. The driver ends its first read at the closing
             // brace and leaves the second piece to arrive in the port unread, which is the
             // situation where purging makes a difference.
             TImpressoraSimulada::Resposta r;
             r.tipo = TImpressoraSimulada::Resposta::Partes;
             // The rest comes well after the first block (1 s of the devices' clock, 100 ms here): a driver slowed
             // by a busy machine still reads the block alone before the rest lies waiting.
             r.partes = {{".+0001}", 0}, {"RESTO", 1000}};
             // The script names no command, so it serves whichever is sent next.
             b.impressora.Roteiro(r);
             b.driver().EnviaComando(QStringLiteral("13|"));
             // Real time, four times the 100 ms the second piece takes, so that piece is surely
             // waiting in the port before the next command goes.
             QThread::msleep(400);
             // In a reading by blocks the bytes already waiting belong to the reading, so "++"
             // must hand them over. A purge here would lose part of a report.
             EXPECT_TRUE(b.driver().EnviaComando(QStringLiteral("++")).startsWith(QLatin1String("RESTO")));
             b.impressora.Roteiro(r);
             b.driver().EnviaComando(QStringLiteral("13|"));
             QThread::msleep(400);
             // For an ordinary command the same leftover bytes would be taken for its answer. The
             // purge drops them, so the answer starts with the printer's own .+ mark.
             EXPECT_TRUE(b.driver().EnviaComando(QStringLiteral("28")).startsWith(QLatin1String(".+")));
         }},
        {"DTR goes down before each send and up after it", {},
         [](Bancada& b) {
             LinhasGravadas linhas;
             b.ecf.Device().SetLinhasModem(&linhas);
             b.driver().EnviaComando(QStringLiteral("28"));
             // Detached before the check because linhas is local to this case, while the bench
             // goes on to close the port afterwards and would otherwise touch a dead object.
             b.ecf.Device().SetLinhasModem(nullptr);
             // Two changes are compared and later ones ignored. An RTS change before or between
             // them would still fail the check.
             EXPECT_EQ(linhas.mudancas.mid(0, 2).join(u' '), u"DTR- DTR+");
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Bancada b(c.modelo);
        c.corpo(b);
    }
}

TEST(VUVuECFSweda, SemGeracaoRecusaAtivar)
{
    // Letter A with 0.0 fits no generation. Activation is left out of the constructor on purpose:
    // if it threw there, the bench's destructor would not run and the global clock pointer would
    // stay on a destroyed clock.
    Bancada b({'A', "0.0", 1}, false);
    const QString f = MensagemFalha([&] { b.ecf.Ativar(); });
    EXPECT_TRUE(f.contains(QLatin1String("Erro inicializando a impressora Sweda"))) << f.toStdString();
    // A refused activation must not leave the component half open and believing it is active.
    EXPECT_FALSE(b.ecf.Ativo());
}

} // namespace
} // namespace tavoren::test

namespace tavoren::test {
namespace {

// Searches from the newest command back, by prefix. A null text means that no such command was
// sent, which the refusal cases rely on; a case that sent the same command earlier must clear the
// list first or it will find the old one.
QString ultimoComando(Bancada& b, const QString& inicio)
{
    const QStringList c = b.impressora.Comandos();
    for (int i = int(c.size()) - 1; i >= 0; --i)
        if (c[i].startsWith(inicio))
            return c[i];
    return {};
}

// Opens a coupon with 2 x 10.50 = 21.00. The payments in the cases below, 21 at once or 10 and 11,
// are chosen to settle exactly this total.
void abrirComItem(Bancada& b)
{
    b.ecf.AbreCupom();
    b.ecf.VendeItem(QStringLiteral("7891"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 2, 10.5);
}

// The same kind of table as the protocol test, here for coupons, tables, reports and cheques. The
// bodies use the public component where its path matters and the driver directly where a table or
// a driver method is the point.
TEST(VUVuECFSweda, CupomTabelasERelatorios)
{
    struct Caso {
        const char* nome;
        Modelo modelo;
        std::function<void(Bancada&)> corpo;
    };
    const Caso casos[] = {
        {"quantity 9999 passes, 9999.001 is refused before anything is sent", {},
         [](Bancada& b) {
             b.ecf.AbreCupom();
             // The limit is tested from both sides: 9999 itself is sold, and the next thousandth
             // above it is refused.
             b.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("PREGO"), QStringLiteral("T01"), 9999, 0.01);
             // Without this the accepted sale's own 01 command would be found by the check that
             // nothing was sent.
             b.impressora.LimparComandos();
             const QString f = MensagemFalha([&] {
                 b.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("PREGO"), QStringLiteral("T01"), 9999.001, 0.01);
             });
             EXPECT_TRUE(f.contains(QLatin1String("Quantidade deve ser inferior a 9999."))) << f.toStdString();
             EXPECT_TRUE(ultimoComando(b, QStringLiteral("01")).isEmpty());
         }},
        {"a surcharge on an item is refused", {},
         [](Bancada& b) {
             b.ecf.AbreCupom();
             const QString f = MensagemFalha([&] {
                 // The 1 is the amount, "$" says it is money rather than a percentage, and "A"
                 // makes it a surcharge; "D" would make it a discount, which this driver accepts.
                 b.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("PREGO"), QStringLiteral("T01"), 1, 5, 1,
                                 {}, QStringLiteral("$"), QStringLiteral("A"));
             });
             EXPECT_TRUE(f.contains(u"não permite Acréscimo por Item"_s)) << f.toStdString();
         }},
        {"a 24-character description is cut to 23, the rate and the total in place", {},
         [](Bancada& b) {
             b.ecf.AbreCupom();
             b.ecf.VendeItem(QStringLiteral("7891"), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX"), QStringLiteral("T01"),
                             2, 10.5);
             // The fields are packed by position: code 7891 padded to 13, quantity 0002000 for
             // 2.000, price 000010500 for 10.500, total 000000002100 for 21.00, then the mark, the
             // 23 letters A to W and the rate. A description one letter longer would push the rate
             // out of its place.
             EXPECT_EQ(ultimoComando(b, QStringLiteral("01")),
                       u"017891         0002000000010500000000002100~ABCDEFGHIJKLMNOPQRSTUVWT01"_s);
         }},
        {"a zero subtotal on generation 2 sends only \"10\"", {'A', "1.0", 2},
         [](Bancada& b) {
             abrirComItem(b);
             b.impressora.LimparComandos();
             b.ecf.SubtotalizaCupom(0);
             // The filter keeps the commands a totalling might send. The full list is compared, so
             // an added 03 for a discount of zero, or a repeated 10, fails as well.
             const QStringList enviados = b.impressora.Comandos().filter(QRegularExpression(QStringLiteral("^(03|11|10)")));
             EXPECT_EQ(enviados, QStringList{QStringLiteral("10")});
         }},
        {"a second linked payment: refused on generation 3", {'C', "1.2", 3},
         [](Bancada& b) {
             abrirComItem(b);
             b.ecf.SubtotalizaCupom(0);
             // The last argument marks the payment as one that will have a linked receipt. The
             // first is accepted on generation 3, and only a second in the same coupon goes past
             // what the printer can hold.
             b.ecf.EfetuaPagamento(QStringLiteral("01"), 10, {}, true);
             const QString f = MensagemFalha([&] { b.ecf.EfetuaPagamento(QStringLiteral("02"), 11, {}, true); });
             EXPECT_TRUE(f.contains(QLatin1String("aceita apenas 1 Compr.NAO Fiscal Viculado por Cupom."))) << f.toStdString();
         }},
        {"a second linked payment: taken on generation 4", {'F', "1.2", 4},
         [](Bancada& b) {
             abrirComItem(b);
             b.ecf.SubtotalizaCupom(0);
             b.ecf.EfetuaPagamento(QStringLiteral("01"), 10, {}, true);
             EXPECT_EQ(MensagemFalha([&] { b.ecf.EfetuaPagamento(QStringLiteral("02"), 11, {}, true); }), u"(nada)");
             // Both payments must stay counted as pending, since each one calls for a linked
             // receipt of its own after the coupon is closed.
             EXPECT_EQ(b.driver().VinculadosPendentes, 2);
         }},
        {"a ten-line observation closes with its first 8 lines", {},
         [](Bancada& b) {
             abrirComItem(b);
             b.ecf.SubtotalizaCupom(0);
             b.ecf.EfetuaPagamento(QStringLiteral("01"), 21);
             QStringList linhas;
             for (int i = 1; i <= 10; ++i)
                 linhas << QStringLiteral("LINHA %1").arg(i);
             b.ecf.FechaCupom(linhas.join(u'\n'));
             const QString cmd = ultimoComando(b, QStringLiteral("12"));
             // Four characters of header and eight fields of 41 make 332. The length proves that
             // the lines are padded, and the search for LINHA 8 and LINHA 9 shows where the text
             // was cut.
             EXPECT_EQ(cmd.size(), 4 + 8 * 41) << cmd.toStdString();
             EXPECT_TRUE(cmd.contains(QLatin1String("LINHA 8"))) << cmd.toStdString();
             EXPECT_FALSE(cmd.contains(QLatin1String("LINHA 9")));
             EXPECT_EQ(b.impressora.Estado().CuponsFechados, 1);
         }},
        {"a rate without position after T01 and S02 takes 03", {},
         [](Bancada& b) {
             // Positions are shared by both kinds of rate: T holds 01 and S holds 02, so the next
             // free one is 03. Counting the T rates alone would give 02 and overwrite the S rate.
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.Aliquotas = QStringLiteral("01T18.00;02S05.00"); });
             b.ecf.ProgramaAliquota(12, u'T');
             // After the command number come the kind T, the position 03 and the rate 1200, which
             // is 12.00 with two decimals.
             EXPECT_EQ(ultimoComando(b, QStringLiteral("33")), u"33T031200");
             ASSERT_NE(b.driver().AchaICMSIndice(QStringLiteral("T03")), nullptr);
         }},
        {"a non-fiscal type \"&+\" is refused with the valid types", {},
         [](Bancada& b) {
             QString d = QStringLiteral("TAXA");
             const QString f = MensagemFalha([&] { b.driver().ProgramaComprovanteNaoFiscal(d, QStringLiteral("&+")); });
             EXPECT_TRUE(f.startsWith(u"Os Tipos válidos para Sweda são:"_s)) << f.toStdString();
             // The type is checked before anything is sent, so a bad one leaves the printer's
             // table as it was.
             EXPECT_TRUE(ultimoComando(b, QStringLiteral("38N")).isEmpty());
         }},
        {"a non-fiscal receipt programmed is read back from the printer's table", {},
         [](Bancada& b) {
             QString d = QStringLiteral("TAXA");
             b.driver().ProgramaComprovanteNaoFiscal(d, QStringLiteral("+"));
             EXPECT_EQ(ultimoComando(b, QStringLiteral("38N")), u"38N+TAXA          "_s);
             TVUVuECFComprovanteNaoFiscal* c = b.driver().AchaCNFDescricao(QStringLiteral("TAXA"));
             ASSERT_NE(c, nullptr);
             // The index is the one the printer reports after the programming. It is 01 because
             // the fixed withdrawal and supply use "A " and "B " and take no number.
             EXPECT_EQ(c->Indice, u"01");
         }},
        {"a payment form programmed is read back", {'F', "1.2", 4},
         [](Bancada& b) {
             QString d = QStringLiteral("VALE");
             b.driver().ProgramaFormaPagamento(d, false);
             // The command carries the whole table, the two forms already in the printer followed
             // by the new one, so the driver must know the existing table before it programs. Each
             // name has S or N in front, and the false passed above became the N of VALE.
             EXPECT_EQ(ultimoComando(b, QStringLiteral("39")),
                       u"39SDINHEIRO       SCARTAO         NVALE           "_s);
             TVUVuECFFormaPagamento* f = b.driver().AchaFPGDescricao(QStringLiteral("VALE"));
             ASSERT_NE(f, nullptr);
             EXPECT_EQ(f->Indice, u"03");
         }},
        {"a non-fiscal table the printer does not give is refused, never used", {},
         [](Bancada& b) {
             // The printer accepts the table read but sends no table in the answer. Taking that as
             // an empty table would make every receipt type look absent, so it has to be an error.
             b.impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, ".+0001}", 0, {}, "297"});
             const QString f = MensagemFalha([&] { b.driver().AchaCNFDescricao(QStringLiteral("SANGRIA")); });
             EXPECT_TRUE(f.contains(u"Não foi possível ler os Comprovantes Não Fiscais"_s)) << f.toStdString();
             // The script served one read, so this second lookup gets the real table. It works
             // only if the failed read was not kept as the driver's table.
             EXPECT_EQ(b.driver().AchaCNFDescricao(QStringLiteral("SANGRIA"))->Indice, u"A ");
         }},
        {"a linked receipt of two copies on generation 2 opens one per copy", {'A', "1.0", 2},
         [](Bancada& b) {
             abrirComItem(b);
             b.ecf.SubtotalizaCupom(0);
             b.ecf.EfetuaPagamento(QStringLiteral("02"), 21, {}, true);
             b.ecf.FechaCupom();
             // The 101 is the COO of the coupon just closed, the first one opened on this bench.
             b.ecf.AbreCupomVinculado(QStringLiteral("101"), QStringLiteral("02"), 21);
             b.driver().CupomVinculado({QStringLiteral("COMPROVANTE")}, 2);
             // One opening comes from AbreCupomVinculado and the other from CupomVinculado, which
             // closes the first copy and opens a second. The state L at the end shows that the
             // second copy was closed too.
             EXPECT_EQ(b.impressora.Comandos().filter(QRegularExpression(QStringLiteral("^19000101"))).size(), 2);
             EXPECT_EQ(b.impressora.Estado().Impresso.filter(QStringLiteral("COMPROVANTE")).size(), 2);
             EXPECT_EQ(b.impressora.Estado().Estado, 'L');
         }},
        {"fifteen lines fed are nine", {},
         [](Bancada& b) {
             b.ecf.PulaLinhas(15);
             // The count is a single digit, so 15 is limited to 9. The remaining six lines are not
             // sent in a further command, or this last one would show them.
             EXPECT_EQ(ultimoComando(b, QStringLiteral("089")), u"0899");
         }},
        {"a bank that is not a number prints as 001", {},
         [](Bancada& b) {
             b.impressora.AlterarProtocolo<P>([](P& p) { p.Cheque = true; });
             b.driver().ImprimeCheque(QStringLiteral("ABC"), 150.5, QStringLiteral("FULANO"), QStringLiteral("SAO PAULO"),
                                      QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
             // Bank 001 stands in for text that is no number, followed by 150.50 as 000000015050
             // in cents. Letters left in the bank field would break the fixed positions behind it.
             EXPECT_TRUE(ultimoComando(b, QStringLiteral("24")).startsWith(QLatin1String("24001000000015050 ")));
             // The command ends with the date as day, month and four-digit year.
             EXPECT_TRUE(ultimoComando(b, QStringLiteral("24")).endsWith(QLatin1String("415032026")));
         }},
        {"a cancellation below generation 5 whose recovery succeeds reports nothing", {},
         [](Bancada& b) {
             abrirComItem(b);
             // The first 05 is refused with the coupon open. The driver then has to bring the
             // coupon to an end by other commands and cancel it; since that works, the refusal
             // must not reach the user.
             b.impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, ".-0001Cupom nao totalizado}", 0, {}, "05"});
             EXPECT_EQ(MensagemFalha([&] { b.ecf.CancelaCupom(); }), u"(nada)");
             EXPECT_EQ(b.impressora.Estado().Estado, 'L');
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Bancada b(c.modelo);
        c.corpo(b);
    }
}

// A whole coupon on the 7000 of generation 2 and on the ST of generation 5: the printer closes it with its total.
TEST(VUVuECFSweda, CupomInteiroPorGeracao)
{
    for (const Modelo m : {Modelo{'A', "1.0", 2}, Modelo{'G', "1.0", 5}}) {
        SCOPED_TRACE(m.geracao);
        Bancada b(m);
        b.ecf.AbreCupom(QStringLiteral("12345678909"));
        b.ecf.VendeItem(QStringLiteral("7891"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 2, 10.5);
        // Ten per cent off 8.00 is 0.80. The two generations carry the same discount in different
        // layouts: the ST sends the amount alone, the older one the percentage and the amount, as
        // checked below.
        b.ecf.VendeItem(QStringLiteral("7892"), QStringLiteral("FEIJAO"), QStringLiteral("S02"), 1, 8, 10, {},
                        QStringLiteral("%"), QStringLiteral("D"));
        b.ecf.SubtotalizaCupom(-1);
        b.ecf.EfetuaPagamento(QStringLiteral("01"), 30);
        // The paid total is what was handed over, 30, and not the coupon's 27.20, so the change
        // does not reduce it.
        EXPECT_DOUBLE_EQ(b.driver().TotalPagoCupom, 30);
        b.ecf.FechaCupom(QStringLiteral("Obrigado"));
        const TEstadoImpressoraSimulada e = b.impressora.Estado();
        EXPECT_EQ(e.Estado, 'L');
        EXPECT_EQ(e.CuponsFechados, 1);
        // 21.00 + 8.00 - 0.80 - 1.00 = 27.20. Both discounts must be taken exactly once for the
        // printer's grand total to agree.
        EXPECT_NEAR(e.GrandeTotal, 21 + 8 - 0.8 - 1, 0.001);
        EXPECT_EQ(ultimoComando(b, QStringLiteral("17")), u"1712345678909         "_s);
        EXPECT_EQ(ultimoComando(b, QStringLiteral("02")),
                  m.geracao == 5 ? u"020000000000000080"_s : u"0210.00     000000000080"_s);
        EXPECT_EQ(ultimoComando(b, QStringLiteral("03")),
                  m.geracao == 5 ? u"030000000000000100"_s : u"03        R$000000000100S"_s);
        EXPECT_EQ(b.driver().GetEstado(), estLivre);
    }
}

// A sale whose answer is lost is read back by the item counter and not sold twice.
TEST(VUVuECFSweda, VendaComRespostaPerdidaNaoRepete)
{
    Bancada b;
    b.ecf.AbreCupom();
    // The printer registers the item and only its answer goes missing, so the driver alone cannot
    // tell a sale done from one that never arrived.
    b.impressora.FalharResposta(TImpressoraSimulada::Resposta::Perdida, "01");
    b.ecf.VendeItem(QStringLiteral("7891"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 1, 5);
    EXPECT_EQ(b.impressora.Estado().Itens, 1);
    // Checks the traffic as well as the item count: the driver must settle the doubt by reading,
    // not by sending the sale again.
    EXPECT_EQ(b.impressora.Comandos().filter(QRegularExpression(QStringLiteral("^01"))).size(), 1);
}

// The cheque left in the printer: after 25 seconds the user is asked to take it out; OK waits another round and
// asks again, Cancel stops waiting.
TEST(VUVuECFSweda, EsperaRetiradaCheque)
{
    Bancada b;
    // The printer holds a cheque that is never taken out, so the wait can end only by the user's
    // answer.
    b.impressora.AlterarProtocolo<P>([](P& p) {
        p.Cheque = true;
        p.RetirarCheque = false;
    });
    ScriptedAnswers respostas;
    // Answers are used in order: OK starts another wait, Cancel ends it. Two questions are
    // therefore expected, no more and no fewer.
    respostas.Responder(mrOk).Responder(mrCancel);
    b.driver().ImprimeCheque(QStringLiteral("001"), 10, QStringLiteral("FULANO"), QStringLiteral("SAO PAULO"),
                             QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
    ASSERT_EQ(respostas.Mensagens().size(), 2);
    EXPECT_EQ(respostas.Mensagens()[0].mensagem, u"Favor remover o cheque e pressionar OK");
    EXPECT_EQ(respostas.Mensagens()[0].botoes, (QStringList{QStringLiteral("&OK"), QStringLiteral("&Cancelar")}));
}

} // namespace
} // namespace tavoren::test

namespace tavoren::test {
namespace {

// A reading in blocks on the ST: the blocks kept when "++" breaks off, a piece without ".+" taken whole.
TEST(VUVuECFSweda, LeituraEmBlocos)
{
    {
        Bancada b({'G', "1.0", 5});
        // Three scripts play one reading: the first block answers the request, the second answers
        // the first "++", and the second "++" gets silence. What was received before the silence
        // must still be returned.
        b.impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, ".+0001BLOCO 1}", 0, {}, "15"});
        b.impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, ".+0002BLOCO 2}", 0, {}, "++"});
        b.impressora.Roteiro({TImpressoraSimulada::Resposta::Silencio, {}, 0, {}, "++"});
        QStringList linhas;
        b.driver().LeituraMemoriaFiscalSerialPorReducao(1, 2, linhas);
        EXPECT_EQ(linhas, (QStringList{QStringLiteral("BLOCO 1"), QStringLiteral("BLOCO 2")}));
        const QStringList c = b.impressora.Comandos();
        ASSERT_FALSE(c.isEmpty());
        // Reductions 1 and 2 travel as four digits each behind the command number.
        EXPECT_EQ(c.first(), u"1500010002|");
        // A reading that breaks off is ended with 41. The second bench, whose reading finishes by
        // itself, checks that the command is not sent then.
        EXPECT_EQ(c.last(), u"41");
    }
    {
        Bancada b({'G', "1.0", 5});
        // This piece has neither the .+ mark nor a sequence number, so there is nothing to strip
        // and the whole text up to the brace is the line. In the next piece the mark and 0002 are
        // removed, and the .] after FIM ends the reading without becoming a line.
        b.impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, "SEM SEQUENCIA}", 0, {}, "13|"});
        b.impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, ".+0002FIM}.]}", 0, {}, "++"});
        QStringList linhas;
        b.driver().LeituraXSerial(linhas);
        EXPECT_EQ(linhas, (QStringList{QStringLiteral("SEM SEQUENCIA"), QStringLiteral("FIM")}));
        EXPECT_FALSE(b.impressora.Comandos().contains(QStringLiteral("41")));
    }
    {
        Bancada b;  // generation 3: no serial X
        // Starts with old content because a caller that gets no reading must not be left with the
        // lines of an earlier one.
        QStringList linhas{QStringLiteral("velha")};
        b.driver().LeituraXSerial(linhas);
        EXPECT_TRUE(linhas.isEmpty());
    }
}

// A generation-5 bench with a simulated library in place of the real one. Its destructor runs
// before the base class closes the port and before biblioteca is destroyed, so the global loader
// never points at a dead object.
struct BancadaBiblioteca : Bancada {
    BancadaBiblioteca() : Bancada({'G', "1.0", 5})
    {
        anteriorBib = InstalarCarregadorBibliotecaSweda(biblioteca.Carregador());
        dll = pasta.filePath(QStringLiteral("dll"));
        QDir().mkpath(dll);
        // The library and the output get separate folders, both apart from the bench's root. The
        // tests need three distinct places to show in which ones files are deleted.
        QDir().mkpath(pasta.filePath(QStringLiteral("saida")));
        // An empty file is enough, since these tests need it only to be found beside the library.
        criar(dll + QStringLiteral("/Swmfd.dll"));
        driver().PathDLL = dll;
        // Notes at each library call whether the driver is active. The library opens the serial
        // port itself, so the driver has to let go of it first.
        biblioteca.AoChamar = [this](const QString&) { ativoNaChamada << driver().Ativo(); };
    }
    ~BancadaBiblioteca() { InstalarCarregadorBibliotecaSweda(anteriorBib); }
    static void criar(const QString& f)
    {
        QFile a(f);
        a.open(QIODevice::WriteOnly);
    }
    QString saida(const QString& nome) { return pasta.filePath(QStringLiteral("saida/") + nome); }
    TCONVECFSimulada biblioteca;
    TCarregadorBibliotecaSweda anteriorBib;
    QString dll;
    QList<bool> ativoNaChamada;
};

// Each block has its own bench and checks one way the library path can end. Whatever the outcome,
// the driver must be active again afterwards, which is why nearly all the blocks end on that
// check.
TEST(VUVuECFSweda, ArquivosPelaBiblioteca)
{
    {
        SCOPED_TRACE("without Swmfd.dll nothing is looked up and the error names it");
        BancadaBiblioteca b;
        // The check for this file comes before the library is loaded, so the failure must leave no
        // load attempt and an untouched driver.
        QFile::remove(b.dll + QStringLiteral("/Swmfd.dll"));
        const QString f = MensagemFalha([&] { b.driver().ArquivoMF_Binario_DLL(b.saida(QStringLiteral("mf.bin"))); });
        EXPECT_TRUE(f.contains(QLatin1String("Swmfd.dll"))) << f.toStdString();
        EXPECT_TRUE(b.biblioteca.Carregados.isEmpty());
        EXPECT_TRUE(b.driver().Ativo());
    }
    {
        SCOPED_TRACE("by CRZ 12 to 15: \"0012\" and \"0015\", MF.BIN and SWC.INI deleted in their own folders only");
        BancadaBiblioteca b;
        // Four leftovers are planted: MF.BIN beside the output and SWC.INI beside the library,
        // which must go, and the same two names in the root folder, which must stay. A deletion by
        // bare name in the wrong folder would be caught.
        b.criar(b.saida(QStringLiteral("MF.BIN")));
        b.criar(b.dll + QStringLiteral("/SWC.INI"));
        b.criar(b.pasta.filePath(QStringLiteral("SWC.INI")));
        b.criar(b.pasta.filePath(QStringLiteral("MF.BIN")));
        const QString arquivo = b.saida(QStringLiteral("arquivo.txt"));
        b.driver().ArquivoMFD_DLLPorCOO(12, 15, arquivo, {docTodos}, finMFD, tpcCRZ);
        EXPECT_EQ(b.biblioteca.Carregados, QStringList{b.dll + QStringLiteral("/CONVECF.DLL")});
        EXPECT_TRUE(b.biblioteca.Chamadas.contains(QStringLiteral("ECF_ReproduzirMemoriaFiscalMFD(2, 0012, 0015, %1, %2)")
                                                       .arg(arquivo, b.saida(QStringLiteral("MF.BIN")))))
            << b.biblioteca.Chamadas.join(u'\n').toStdString();
        // The old MF.BIN has to be gone by the time the library is called, not merely at the end,
        // so that it cannot pass for the new result.
        EXPECT_FALSE(b.biblioteca.MFBinExistia);
        EXPECT_FALSE(QFileInfo::exists(b.dll + QStringLiteral("/SWC.INI")));
        EXPECT_TRUE(QFileInfo::exists(b.pasta.filePath(QStringLiteral("SWC.INI"))));
        EXPECT_TRUE(QFileInfo::exists(b.pasta.filePath(QStringLiteral("MF.BIN"))));
        EXPECT_TRUE(QFileInfo::exists(arquivo));
        EXPECT_TRUE(b.driver().Ativo());
        // Covers the whole list of calls, from the opening of the port to its closing, with the
        // driver inactive throughout.
        EXPECT_FALSE(b.ativoNaChamada.contains(true));
        EXPECT_EQ(b.biblioteca.Chamadas.last(), u"ECF_FechaPortaSerial()");
    }
    {
        SCOPED_TRACE("the mirror by dates written as dd/mm/yy; a library error shown with its code, the driver back");
        BancadaBiblioteca b;
        const QString arquivo = b.saida(QStringLiteral("espelho.txt"));
        b.driver().EspelhoMFD_DLLPorData(QDateTime(QDate(2026, 3, 1), QTime()), QDateTime(QDate(2026, 3, 15), QTime()),
                                    arquivo, {docTodos});
        EXPECT_TRUE(b.biblioteca.Chamadas.contains(
            QStringLiteral("ECF_DownloadMFD(%1, 1, 01/03/26, 15/03/26, 0)").arg(arquivo)));
        // From here the simulated routine fails with code 5. The error path has the same duties as
        // the good one: close the library's port, then activate the driver again.
        b.biblioteca.Retornos[QStringLiteral("ECF_DownloadMFD")] = 5;
        const QString f = MensagemFalha([&] { b.driver().EspelhoMFD_DLLPorCOO(1, 9, arquivo, {docTodos}); });
        EXPECT_TRUE(f.contains(QLatin1String("Erro ao executar ECF_DownloadMFD.\r\nCod.: 5"))) << f.toStdString();
        EXPECT_TRUE(b.driver().Ativo());
        EXPECT_FALSE(b.biblioteca.PortaAberta);
    }
    {
        SCOPED_TRACE("a routine missing from the library is named");
        BancadaBiblioteca b;
        // The missing name differs by one letter from ECF_DownloadMFD, so the message must quote
        // the exact routine that was looked up.
        b.biblioteca.Ausente = QStringLiteral("ECF_DownloadMF");
        const QString f = MensagemFalha([&] { b.driver().ArquivoMF_Binario_DLL(b.saida(QStringLiteral("mf.bin"))); });
        EXPECT_TRUE(f.contains(u"Erro ao carregar a função:ECF_DownloadMF de: CONVECF.DLL"_s))
            << f.toStdString();
        EXPECT_TRUE(b.driver().Ativo());
    }
    {
        SCOPED_TRACE("a file the library did not write is reported");
        BancadaBiblioteca b;
        // The routine still returns success but writes nothing. The driver has to check that the
        // file exists instead of relying on the return value.
        b.biblioteca.GerarArquivos = false;
        const QString arquivo = b.saida(QStringLiteral("mf.bin"));
        const QString f = MensagemFalha([&] { b.driver().ArquivoMF_Binario_DLL(arquivo); });
        EXPECT_TRUE(f.contains(QStringLiteral("Erro na execução de ECF_DownloadMF.\r\nArquivo: \"%1\" não gerado").arg(arquivo)))
            << f.toStdString();
        EXPECT_TRUE(b.driver().Ativo());
    }
}

// A whole coupon on a bad line, on a generation-3 and a generation-5 printer: a sale told by the item counter of
// "28" against the items this driver sold, an item's cancellation and the subtotal's discount by the subtotal of
// "28" read before them, the totalling by the payment state, a payment by the amount paid, the opening and closing
// by the state. The faults of the steps `Passos` only (all when none is named): a generation-3 printer waits long
// for a lost answer, so its table runs in two parts side by side.
void SwedaNaLinhaRuim(Modelo m, std::initializer_list<TPassoCupom> Passos = {})
{
    using C = TPassoCupom;
    // The reading the driver compares before and after a command. The rows that use it place
    // faults on the reading too, so a failed check is tested as well as a failed command.
    const TPontoLinha estado{"28"};
    TCupomLinhaRuim c;
    c.Modelo = ecfSweda;
    // The model is captured by value because this runs later, when the table is played.
    c.PrepararImpressora = [m](TImpressoraSimulada& i) {
        i.AlterarProtocolo<P>([m](P& p) {
            p.Letra = m.letra;
            p.Versao = m.versao;
            p.Geracao = m.geracao;
        });
    };
    // A discount other than zero makes the totalling send 03 as well as 10, which is why that step
    // has two rows in the table.
    c.DescontoSubtotal = -1.50;
    // One row is one place to put a fault: the step, the command whose exchange is disturbed and,
    // where given, the reading that settles the doubt.
    c.Passos = {
        {.Passo = C::Abertura, .Comando = {"17"}},
        {.Passo = C::Venda1, .Comando = {"01"}},
        {.Passo = C::Venda2, .Comando = {"01"}},
        {.Passo = C::CancelamentoItem, .Comando = {"04"}, .Leitura = estado},
        {.Passo = C::Venda3, .Comando = {"01"}},
        {.Passo = C::Totalizacao, .Comando = {"03"}, .Leitura = estado},
        {.Passo = C::Totalizacao, .Comando = {"10"}},
        {.Passo = C::Pagamento1, .Comando = {"10"}, .Leitura = estado},
        {.Passo = C::Pagamento2, .Comando = {"10"}, .Leitura = estado},
        {.Passo = C::Fechamento, .Comando = {"12"}},
        // The rates and the payment forms the first sale and the first payment read.
        {.Passo = C::Venda1, .Leitura = {"293"}},
        {.Passo = C::Pagamento1, .Leitura = {"295"}},
    };
    // An empty list keeps the whole table; otherwise the rows of the steps not named are removed.
    // A step named by a caller but absent from the table would simply add nothing.
    if (Passos.size() > 0)
        std::erase_if(c.Passos, [&](const TPassoLinhaRuim& t) {
            return std::find(Passos.begin(), Passos.end(), t.Passo) == Passos.end();
        });
    CorrerCupomLinhaRuim<P>(c);
}

TEST(VUVuECFSweda, CupomNaLinhaRuimGeracao3Vendas)
{
    // Together with the test below, this names every step of the table. A step added to the table
    // must be added to one of the two lists too, or generation 3 will not run it.
    SwedaNaLinhaRuim({'C', "1.2", 3}, {TPassoCupom::Abertura, TPassoCupom::Venda1, TPassoCupom::Venda2,
                                       TPassoCupom::CancelamentoItem, TPassoCupom::Venda3});
}
TEST(VUVuECFSweda, CupomNaLinhaRuimGeracao3Fechamento)
{
    SwedaNaLinhaRuim({'C', "1.2", 3}, {TPassoCupom::Totalizacao, TPassoCupom::Pagamento1, TPassoCupom::Pagamento2,
                                       TPassoCupom::Fechamento});
}
TEST(VUVuECFSweda, CupomNaLinhaRuimGeracao5) { SwedaNaLinhaRuim({'G', "1.0", 5}); }

// The X, the Z and both cancellations on a generation-5 printer (the others wait minutes for a reading's answer);
// the Z apart, each of its cases waiting out its own time-out.
void SwedaDocumentosNaLinhaRuim(bool ReducaoZ)
{
    std::vector<TDocumentoLinhaRuim> d = DocumentosPadrao("13N", "14", "05", "05");
    // Keeps one side of the split: with true the rows whose command is 14 stay, with false all the
    // others do. The two tests together therefore cover the full list.
    std::erase_if(d, [&](const TDocumentoLinhaRuim& x) { return (x.Comando.Inicio == "14") != ReducaoZ; });
    CorrerDocumentosLinhaRuim<P>(
        ecfSweda,
        [](TImpressoraSimulada& i) {
            i.AlterarProtocolo<P>([](P& p) {
                p.Letra = 'G';
                p.Versao = "1.0";
                p.Geracao = 5;
            });
        },
        d);
}

TEST(VUVuECFSweda, DocumentosNaLinhaRuim) { SwedaDocumentosNaLinhaRuim(false); }
TEST(VUVuECFSweda, ReducaoZNaLinhaRuim) { SwedaDocumentosNaLinhaRuim(true); }

// The bench of the other documents on a printer of `m`: a third kind of non-fiscal receipt ("01") beside the
// withdrawal ("A ") and the supply ("B "); `Preparar` sets the protocol's own.
TCupomLinhaRuim LinhaRuimSweda(Modelo m, const std::function<void(P&)>& Preparar = {})
{
    TCupomLinhaRuim c;
    c.Modelo = ecfSweda;
    // Both captures are copies, because the lambda is returned inside c and runs after this
    // function has ended.
    c.PrepararImpressora = [m, Preparar](TImpressoraSimulada& i) {
        i.AlterarProtocolo<P>([&](P& p) {
            p.Letra = m.letra;
            p.Versao = m.versao;
            p.Geracao = m.geracao;
            // Preparar may be empty, and calling an empty std::function throws. It runs after the
            // identity is set, so it can also override it.
            if (Preparar)
                Preparar(p);
        });
        i.Alterar([](TEstadoImpressoraSimulada& e) { e.CNFs << QStringLiteral("RECEBIMENTO"); });
    };
    return c;
}

const Modelo kST{'G', "1.0", 5};

// A coupon cancelled through its recovery: the cancellation refused with the coupon open on a generation-3
// printer (paid with form 01 by the amount paid, closed by the state, then the last coupon cancelled by its COO), and
// refused for a linked receipt on a generation-5 printer (the receipt reversed by the COO its own receipt takes,
// closed, then the coupon cancelled).
std::vector<std::pair<TCupomLinhaRuim, TRoteiroLinhaRuim>> CancelamentosSweda()
{
    using C = TPassoCupom;
    std::vector<std::pair<TCupomLinhaRuim, TRoteiroLinhaRuim>> r;
    // Builds one cancellation script. Antes brings the printer to the starting state, Executar is
    // the operation the faults fall on, and Conferir compares the printer's state before it, a,
    // with the state after it, d.
    const auto roteiro = [](const char* Nome, std::function<void(TVUVuECF&)> Antes, std::vector<TPassoLinhaRuim> Tabela,
                            int Estornos) {
        TRoteiroLinhaRuim x;
        x.Nome = Nome;
        x.Antes = std::move(Antes);
        x.Passos = {C::Documento};
        x.Executar = [](TVUVuECF& ecf) { ecf.CancelaCupom(); };
        x.Tabela = std::move(Tabela);
        x.Conferir = [Estornos](const TEstadoImpressoraSimulada& a, const TEstadoImpressoraSimulada& d) {
            ASSERT_EQ(d.CuponsMemoria.size(), 1u) << "one coupon";
            EXPECT_TRUE(d.CuponsMemoria.back().Cancelado) << "the coupon cancelled";
            // The coupon is worth 20.00. A payment repeated after a lost answer would show here as
            // more than that.
            EXPECT_NEAR(d.CuponsMemoria.back().Pago, 20.00, 0.001) << "paid once";
            // The cancellation takes one COO and each reversal another: one more without a linked
            // receipt, two more with one. A document printed twice would go past it.
            EXPECT_EQ(d.COO, a.COO + 1 + Estornos) << "each document printed once";
            EXPECT_EQ(d.Estado, 'L');
            if (Estornos > 0) {
                EXPECT_EQ(d.Contadores.at(QStringLiteral("ESTORNOS")), Estornos) << "the linked receipt reversed once";
            }
        };
        return x;
    };
    // Makes the printer refuse to cancel an open coupon, which forces the driver into the recovery
    // of paying, closing and cancelling again.
    const TCupomLinhaRuim g3 = LinhaRuimSweda({'C', "1.2", 3}, [](P& p) { p.RecusarCancelamentoAberto = true; });
    // The coupon is left unpaid on purpose, so the 20.00 found paid at the end comes from the
    // recovery. The 2 beside 05 aims at the second such command, because the first is the one the
    // printer refuses.
    r.push_back({g3, roteiro("recuperacao do cancelamento",
                             [](TVUVuECF& ecf) {
                                 ecf.AbreCupom();
                                 ecf.VendeItem(QStringLiteral("7891"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 2, 10);
                             },
                             {{.Passo = C::Documento, .Comando = {"1001"}, .Leitura = {"28"}},
                              {.Passo = C::Documento, .Comando = {"12"}},
                              {.Passo = C::Documento, .Comando = {"05", 2}}},
                             0)});
    // One linked receipt already stands against the coupon, so the printer refuses the
    // cancellation until that receipt is reversed.
    const TCupomLinhaRuim st = LinhaRuimSweda(kST, [](P& p) { p.Vinculados = 1; });
    r.push_back({st, roteiro("estorno do vinculado no cancelamento",
                             [st](TVUVuECF& ecf) { linharuim::cupomPago(ecf, st, st.Forma1); },
                             {{.Passo = C::Documento, .Comando = {"53"}},
                              {.Passo = C::Documento, .Comando = {"12"}},
                              {.Passo = C::Documento, .Comando = {"05", 2}}},
                             1)});
    return r;
}

// The other documents on a generation-5 printer: a sale's item discount by the subtotal of "28"; the totalling's
// discount cancelled by the subtotal; a report and a linked receipt opened by the COO moved by one, each line
// unknown, closed by the printer free again; the non-fiscal receipt, the withdrawal and the supply opened with their
// first item by the COO, the item by the subtotal, the totalling by the payment state, the payment by the amount
// paid, the closing by the state.
std::vector<TRoteiroLinhaRuim> DocumentosSweda(const TCupomLinhaRuim& c)
{
    using C = TPassoCupom;
    using D = TDesfecho;
    std::vector<TRoteiroLinhaRuim> r;
    // The item and its discount are separate commands, 01 and 02, and each has its own row: a
    // doubt about the discount must not lead to the item being sold again.
    r.push_back(VendaComDescontoLinhaRuim(c, false, {
        {.Passo = C::Abertura, .Comando = {"17"}},
        {.Passo = C::VendaComDesconto, .Comando = {"01"}},
        {.Passo = C::VendaComDesconto, .Comando = {"02"}, .Leitura = {"28"}},
        {.Passo = C::Totalizacao, .Comando = {"10"}},
        {.Passo = C::PagamentoUnico, .Comando = {"10"}},
        {.Passo = C::Fechamento, .Comando = {"12"}},
    }));
    r.push_back(CancelamentoDescontoSubtotalLinhaRuim(c, {{.Passo = C::Documento, .Comando = {"630"}, .Leitura = {"28"}},
                                                          {.Passo = C::PagamentoUnico, .Comando = {"10"}},
                                                          {.Passo = C::Fechamento, .Comando = {"12"}}}));
    // The printed line is the one step no reading can confirm. Its outcome is expected to stay
    // uncertain, and the text in Verificar is what the clerk is asked to look for on the paper.
    r.push_back(VinculadoLinhaRuim(c, {
        {.Passo = C::AberturaVinculado, .Comando = {"1900"}},
        {.Passo = C::LinhaVinculado, .Comando = {"080"}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("se a linha \"COMPROVANTE DO CARTAO\" foi impressa")},
        {.Passo = C::FechamentoRelatorio, .Comando = {"12"}, .Leitura = {"28"}},
    }));
    r.push_back(RelatorioLinhaRuim({
        {.Passo = C::AberturaRelatorio, .Comando = {"13S"}, .Leitura = {"27H"}},
        {.Passo = C::LinhaRelatorio, .Comando = {"080"}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("se a linha \"RELATORIO DO CAIXA\" foi impressa")},
        {.Passo = C::FechamentoRelatorio, .Comando = {"12"}},
    }));
    // The item step has two rows because the first item goes with the opening command 19 and the
    // following one with 07.
    r.push_back(NaoFiscalLinhaRuim(c, {
        {.Passo = C::ItemNaoFiscal, .Comando = {"19"}},
        {.Passo = C::ItemNaoFiscal, .Comando = {"07"}},
        {.Passo = C::TotalizacaoNaoFiscal, .Comando = {"10"}},
        {.Passo = C::PagamentoNaoFiscal, .Comando = {"10"}},
        {.Passo = C::FechamentoNaoFiscal, .Comando = {"12"}},
    }));
    // Several scripts come back for the cash withdrawal and supply. They are taken by non-const
    // reference so that they can be moved instead of copied.
    for (TRoteiroLinhaRuim& x : CaixasLinhaRuim({{.Comando = {"19"}}, {.Comando = {"07"}}, {.Comando = {"1001"}}, {.Comando = {"12"}}}))
        r.push_back(std::move(x));
    return r;
}

TEST(VUVuECFSweda, CancelamentosNaLinhaRuim)
{
    // Each script is paired with its own bench, because the two need different generations and
    // different refusals from the printer.
    for (const auto& [c, r] : CancelamentosSweda())
        CorrerRoteiroLinhaRuim<P>(c, r);
}

// On a generation-5 printer: the fiscal memory's printed readings by the COO they take; a coupon's cancellation asked
// with a report open, which closes the report by the printer free again and then cancels the last coupon by its
// COO; a payment the printer refused, asked again, by the amount paid.
TEST(VUVuECFSweda, LeiturasCancelamentoNoRelatorioEPagamentoRecusadoNaLinhaRuim)
{
    using C = TPassoCupom;
    const TCupomLinhaRuim c = LinhaRuimSweda(kST);
    for (const TDocumentoLinhaRuim& d : LeiturasMemoriaFiscalLinhaRuim("16", "15"))
        CorrerRoteiroLinhaRuim<P>(c, RoteiroDocumento(d));
    // The order of the rows follows the operation: the open report is closed first, confirmed by
    // 28, and only then is the coupon cancelled, confirmed by 27H.
    CorrerRoteiroLinhaRuim<P>(c, CancelamentoComDocumentoAbertoLinhaRuim(
                                     c, TDocumentoAberto::Relatorio,
                                     {{.Passo = C::Documento, .Comando = {"12"}, .Leitura = {"28"}},
                                      {.Passo = C::Documento, .Comando = {"05"}, .Leitura = {"27H"}}}));
    // The NAK refuses the first payment command, so the payment has to be asked for again. That is
    // why the row aims at the second 28 reading.
    CorrerRoteiroLinhaRuim<P>(c, PagamentoAposFalhaLinhaRuim(c,
                                                             {{.Passo = C::PagamentoUnico, .Comando = {"1001"}, .Leitura = {"28", 2}},
                                                              {.Passo = C::Fechamento, .Comando = {"12"}}},
                                                             {{TImpressoraSimulada::Resposta::NAK, {}, 0, {}, "1001"}}));
}

// The state correction of each document a printer can be left in, on the ST: the coupon left open cancelled by the
// state, the report closed by the printer free again, the non-fiscal receipt, which its closing would not take
// unpaid, cancelled, and the Z owed made once by the CRZ.
TEST(VUVuECFSweda, CorrecaoDeEstadoNaLinhaRuim)
{
    TCupomLinhaRuim c = LinhaRuimSweda(kST);
    // The Z's lost answer is waited for its whole time-out.
    c.PrepararComponente = RelogioMaisRapido(30);
    // Names the command that clears each kind of document left open. The coupon and the non-fiscal
    // receipt share 05, the report is closed with 12 and an owed Z is made with 14.
    for (const TDocumentoLinhaRuim& d : CorrecoesEstado({.CancelaCupom = {"05"}, .FechaRelatorio = {"12"}, .CancelaNaoFiscal = {"05"},
                                                         .ReducaoZ = {"14"}}))
        CorrerRoteiroLinhaRuim<P>(c, RoteiroDocumento(d));
}

// The driver's own whole non-fiscal receipt (the withdrawal): its opening goes with the first item, so one the
// printer refused leaves nothing to cancel - no cancellation goes, which with no receipt open would take the last
// coupon; a receipt that opened and then failed is cancelled, and the clerk told it was not made.
TEST(VUVuECFSweda, SangriaRecusadaSoCanceladaQuandoAberta)
{
    using R = TImpressoraSimulada::Resposta;
    // Used here for its payment form and descriptions; the printer of each block below is the
    // bench's own.
    const TCupomLinhaRuim c = LinhaRuimSweda(kST);
    const auto sangria = [&](Bancada& b) {
        b.ecf.ECF().Sangria(10.00, QStringLiteral("Troco"), c.DescricaoSangria, c.DescricaoFormaCaixa, 0);
    };
    {
        SCOPED_TRACE("the opening refused");
        Bancada b(kST, true);
        // A paid coupon is closed first so that there is a last coupon to lose: a stray 05 would
        // cancel this one.
        linharuim::cupomPago(b.ecf, c, c.Forma1);
        b.impressora.LimparComandos();
        // The refusal falls on the opening, so no receipt exists when the driver handles the
        // error.
        b.impressora.Roteiro({R::Partes, {}, 0, {}, "19", {{".-0001Comando fora de sequencia}", 0}}});
        EXPECT_THROW(sangria(b), EVUVuECFErro);
        EXPECT_TRUE(b.impressora.Comandos().filter(QRegularExpression(QStringLiteral("^05"))).isEmpty());
        EXPECT_FALSE(b.impressora.Estado().CuponsMemoria.back().Cancelado) << "the last coupon cancelled";
    }
    {
        SCOPED_TRACE("the closing refused");
        Bancada b(kST, true);
        // Here the opening and the payment go through and the closing is refused, so a receipt
        // really is open and has to be cancelled.
        b.impressora.Roteiro({R::Partes, {}, 0, {}, "12", {{".-0001Pagamento nao efetuado}", 0}}});
        // A type of its own, different from the plain error above, lets the caller tell the clerk
        // that the document was opened and then cancelled.
        EXPECT_THROW(sangria(b), EVUVuECFDocumentoCancelado);
        const TEstadoImpressoraSimulada e = b.impressora.Estado();
        ASSERT_EQ(e.DocumentosMemoria.size(), 1u);
        EXPECT_TRUE(e.DocumentosMemoria.back().Cancelado);
        EXPECT_EQ(e.Estado, 'L');
    }
}

// Reads that hold nothing are never a value: a CRZ that is no number leaves the Z unknown after its answer is lost,
// sent once (never again as "not done"); an item's discount below the cent, its answer lost, is unknown and not
// given twice; the closing of a generation-2 linked receipt by "13N" left unknown is said so, never reported done.
TEST(VUVuECFSweda, LeiturasSemValorNuncaNaoFeito)
{
    using R = TImpressoraSimulada::Resposta;
    // An answer of the right shape and length whose CRZ field holds AB12. Read carelessly it could
    // become 0 or 12, and the comparison before and after the Z would then give a false result.
    const auto semCRZ = P::Campos(".+C0011", 125, {{8, "150326"}, {14, "0100"}, {41, "AB12"}, {125, "G"}});
    {
        SCOPED_TRACE("the Z");
        Bancada b(kST);
        // The reading's answer lost is waited for its whole time-out.
        TRelogioAcelerado rapido{200};
        InstalarRelogioDispositivo(&rapido);
        // Three answers of the same kind, so that asking again does not bring a usable number.
        for (int i = 0; i < 3; ++i)
            b.impressora.Roteiro({R::Responder, semCRZ, 0, {}, "271"});
        b.impressora.FalharResposta(R::Perdida, "14");
        // The printer did make the Z. With no usable CRZ to compare, neither done nor not done can
        // be shown, and uncertain is the only correct outcome.
        EXPECT_THROW(b.ecf.ReducaoZ(), EVUVuECFEstadoIncerto);
        // Reporting the Z as not done would invite a second one, which cannot be taken back.
        EXPECT_EQ(b.impressora.Comandos().filter(QRegularExpression(QStringLiteral("^14"))).size(), 1);
        EXPECT_EQ(b.impressora.Estado().CRZ, 1) << "one Z";
    }
    {
        SCOPED_TRACE("an item's discount below the cent");
        Bancada b(kST);
        abrirComItem(b);
        b.impressora.FalharResposta(R::Perdida, "02");
        // 0.004 rounds to 0.00 in cents, so the subtotal is the same whether or not the printer
        // took the discount. An unchanged subtotal proves nothing here and must not lead to a
        // repeat.
        EXPECT_THROW(b.ecf.ECF().DescontoAcrescimoItemAnterior(0.004, QStringLiteral("D"), QStringLiteral("$")),
                     EVUVuECFEstadoIncerto);
        EXPECT_EQ(b.impressora.Comandos().filter(QRegularExpression(QStringLiteral("^02"))).size(), 1);
    }
    {
        SCOPED_TRACE("the 13N closing");
        // On this generation the linked receipt is closed with 13N rather than the 12 used on the
        // ST.
        Bancada b({'C', "1.1", 2});
        abrirComItem(b);
        b.ecf.SubtotalizaCupom(0);
        b.ecf.EfetuaPagamento(QStringLiteral("02"), 21, {}, true);
        b.ecf.FechaCupom();
        b.ecf.AbreCupomVinculado(QStringLiteral("101"), QStringLiteral("02"), 21);
        b.impressora.FalharResposta(R::Ilegivel, "13N");
        // The readings that could show whether the closing took effect are made unreadable too,
        // leaving the driver with nothing to decide by.
        for (int i = 0; i < 3; ++i)
            b.impressora.FalharResposta(R::Ilegivel, "271");
        EXPECT_THROW(b.ecf.FechaRelatorio(), EVUVuECFEstadoIncerto);
        EXPECT_EQ(b.impressora.Comandos().filter(QRegularExpression(QStringLiteral("^13N"))).size(), 1);
    }
}

TEST(VUVuECFSweda, ReceitasELinhasNaLinhaRuim)
{
    const TCupomLinhaRuim c = LinhaRuimSweda(kST);
    // All the scripts share one setup, while each runs through its own call.
    for (const TRoteiroLinhaRuim& r : DocumentosSweda(c))
        CorrerRoteiroLinhaRuim<P>(c, r);
}

// Random garbage in place of the answers of the coupon's and the documents' memory commands and table reads, on a
// generation-5 printer.
TEST(VUVuECFSweda, LixoNaLinha)
{
    TCupomLinhaRuim c = LinhaRuimSweda(kST);
    c.DescontoSubtotal = -1.50;
    // A shorter table than the bad-line one: a single row per step carries both the command and,
    // where useful, the reading, since garbage can replace either answer.
    c.Passos = {
        {.Passo = TPassoCupom::Abertura, .Comando = {"17"}},
        {.Passo = TPassoCupom::Venda1, .Comando = {"01"}, .Leitura = {"293"}},
        {.Passo = TPassoCupom::CancelamentoItem, .Comando = {"04"}, .Leitura = {"28"}},
        {.Passo = TPassoCupom::Totalizacao, .Comando = {"03"}},
        {.Passo = TPassoCupom::Pagamento1, .Comando = {"10"}, .Leitura = {"295"}},
        {.Passo = TPassoCupom::Pagamento2, .Comando = {"10"}},
        {.Passo = TPassoCupom::Fechamento, .Comando = {"12"}},
    };
    // The coupon itself and the other documents are combined into one set of scripts for the
    // garbage run.
    const std::vector<TRoteiroLinhaRuim> roteiros = RoteirosDoLixo(c, DocumentosSweda(c));
    // Each garbage answer without its "}" waits out a time-out: the devices' clock runs faster here.
    c.PrepararComponente = RelogioMaisRapido(30);
    CorrerLixoLinhaRuim<P>(c, roteiros, {.Voltas = 30, .Respostas = 300});
}

// The same for the one-step documents, each printing long and waiting out long time-outs: the readings (X, Z, the
// fiscal memory's), both cancellations, the cancellation with a report open, and the cancellations' recoveries (a
// refused one paid, closed and cancelled again on a generation-3 printer, a linked receipt reversed first on the
// ST).
TEST(VUVuECFSweda, LixoNaLinhaLeiturasECancelamentos)
{
    using C = TPassoCupom;
    TCupomLinhaRuim c = LinhaRuimSweda(kST);
    std::vector<TRoteiroLinhaRuim> r;
    // Matched by position with the list of DocumentosPadrao: the X, the Z and the two
    // cancellations, each with the reading that confirms it. A document added to that list needs
    // an entry here, or the loop reads past the end.
    const char* const leituras[] = {"27H", "271", "28", "27H"};
    const std::vector<TDocumentoLinhaRuim> padrao = DocumentosPadrao("13N", "14", "05", "05");
    for (std::size_t i = 0; i < padrao.size(); ++i) {
        r.push_back(RoteiroDocumento(padrao[i]));
        // Adds the reading to the script's first row, so that garbage can also hit the
        // confirmation and not just the command.
        r.back().Tabela[0].Leitura = {leituras[i]};
    }
    for (const TDocumentoLinhaRuim& d : LeiturasMemoriaFiscalLinhaRuim("16", "15")) {
        r.push_back(RoteiroDocumento(d));
        r.back().Tabela[0].Leitura = {"27H"};
    }
    r.push_back(CancelamentoComDocumentoAbertoLinhaRuim(c, TDocumentoAberto::Relatorio,
                                                        {{.Passo = C::Documento, .Comando = {"12"}, .Leitura = {"28"}},
                                                         {.Passo = C::Documento, .Comando = {"05"}, .Leitura = {"27H"}}}));
    c.PrepararComponente = RelogioMaisRapido(30);
    // The coupon is left out because the test before this one already covers it. The fixed seed
    // makes the same garbage come back on each run, so a failure can be repeated.
    CorrerLixoLinhaRuim<P>(c, RoteirosDoLixo(c, std::move(r), {.Cupom = false}), {.Semente = 2771, .Voltas = 10, .Respostas = 60});
    // The pair is copied, not bound by reference, because the faster clock has to be set on the
    // bench before it runs.
    for (auto [cancelamento, roteiro] : CancelamentosSweda()) {
        cancelamento.PrepararComponente = RelogioMaisRapido(30);
        CorrerLixoLinhaRuim<P>(cancelamento, {roteiro}, {.Semente = 2772, .Voltas = 10, .Respostas = 10});
    }
}

} // namespace
} // namespace tavoren::test
