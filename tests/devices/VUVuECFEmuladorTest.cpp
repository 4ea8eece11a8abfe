// The emulated fiscal printer on a pseudo-terminal: its state file as a table of cases (first activation, the legal
// warning switched off, printer commands, the header's lines, stale sections, the day change, a future fiscal day,
// the virtual printer's file), a coupon through the component against its golden text, the coupon's and the
// readings' cases, and the faults: a save that fails after printing, a second program on the same printer, a
// printer that stays off line.

#include "devices/VUVuECF.h"
#include "devices/emulated/VUVuECFEmulador.h"
#include "framework/data/PastaPrograma.h"
#include "platform/IniFile.h"
#include "tests/devices/ECFSimulado.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/GoldenTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QThread>

#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavoren::test {
namespace {

// A plain text printer: everything that arrives is printed, nothing is answered.
class TProtocoloTexto : public IProtocoloImpressoraSimulada {
public:
    // Takes everything received so far as one command, wherever the driver's writes began or
    // ended. Tests therefore look at the joined bytes and not at the separate frames.
    std::optional<Comando> Extrair(QByteArray& recebido) override
    {
        if (recebido.isEmpty())
            return std::nullopt;
        Comando c{recebido, recebido, true};
        // The buffer is emptied once its bytes are held in `c`. Left full, it would yield the same
        // bytes as a new command at the next call.
        recebido.clear();
        return c;
    }
    std::vector<Trecho> Responder(const QByteArray&, TEstadoImpressoraSimulada&) override { return {}; }
    QByteArray Enquadrar(const QByteArray& dados) override { return dados; }
    QByteArray Recusar() override { return {}; }
};

// Runs `f` and returns the text of the EVUVuECFErro it throws, or a null string when it ends
// normally, so a comparison with QString() asserts success. Exceptions of other types pass through
// and fail the test.
QString mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EVUVuECFErro& e) {
        return e.Mensagem();
    }
    return {};
}

// Returns the raw bytes, so two readings can be compared exactly. A file that can't be opened
// gives an empty array, the same as an empty file; StateFileCases relies on that to recognise that
// no state file was there.
QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compared whole with the text shown at the first activation, so blanks and line ends count too,
// such as the blank before the first \r\n.
const QString kAviso = QStringLiteral(
    "Este Emulador destina-se EXCLUSIVAMENTE para auxiliar no desenvolvimento de aplicativos para as impressoras "
    "fiscais. \r\n\r\nUsar o emulador para fins comerciais sem a devida impressão do Cupom Fiscal ou Nota Fiscal pode "
    "caracterizar crime de Sonegação Fiscal.\r\n\r\nContinua com o uso do Emulador ?");

// Google Test builds a new fixture for each TEST_F, so the driver, clock and data folder don't
// pass from one test to the next. The environment variable and the installed clock belong to the
// whole process and have to be put back by hand.
class VUVuECFEmuladorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is installed by pointer and the one it replaces is kept, so that TearDown can
        // put it back before `relogio` is destroyed.
        anterior = InstalarRelogioDispositivo(&relogio);
        dadosAnterior = qgetenv("XDG_DATA_HOME");
        // The data folder is redirected before the first activation, so the state, buffer and lock
        // files land in the temporary folder and not in the user's own.
        qputenv("XDG_DATA_HOME", QFile::encodeName(pasta.path()));
        ecf.SetModelo(ecfNaoFiscal);
        ecf.SetPorta(impressora.Porta());
        ecf.SetTimeOut(3);
        ecf.SetExibeMensagem(false);
        ecf.SetBloqueiaMouseTeclado(false);
        ecf.Device().SetLinhasModem(&linhas);
    }
    void TearDown() override
    {
        // A test may end with the printer off line or a coupon open. An error from the
        // deactivation is swallowed here so that the environment and the clock are still restored
        // for the next test.
        try {
            ecf.Desativar();
        } catch (...) {
        }
        qputenv("XDG_DATA_HOME", dadosAnterior);
        InstalarRelogioDispositivo(anterior);
    }
    // The cast is unchecked and holds only while the model is ecfNaoFiscal. The driver is fetched
    // anew on each call, so d() follows the one novoDriver puts in place; a reference kept from
    // before that call must not be used afterwards.
    TVUVuECFNaoFiscal& d() { return static_cast<TVUVuECFNaoFiscal&>(ecf.ECF()); }
    // Worked out on each call and not stored, because the case loops point XDG_DATA_HOME at a new
    // folder for every case.
    QString arquivo() const { return ArquivoPastaDados(QStringLiteral("VUVuECF001.INI")); }
    // Each call opens the file anew, so a check placed after an operation reads what the driver
    // has just saved and not an earlier reading.
    IniFile estado() const { return IniFile(arquivo()); }
    // A state file made by a first activation, its legal warning then switched off.
    void criarArquivo()
    {
        // The answer has to be queued before Ativar, which asks for confirmation of the legal
        // warning while it runs.
        respostas.Responder(mrYes);
        ecf.Ativar();
        ecf.Desativar();
        // Written once the driver is deactivated, so that the next activation reads it and starts
        // without a question.
        estado().writeString(QStringLiteral("Variaveis"), QStringLiteral("Aviso_Legal"), QStringLiteral("NAO"));
        // Drops the warning recorded above. A case can then assert that no message was shown,
        // counting only its own activation.
        respostas.Limpar();
    }
    // A driver with a memory of its own, as a program started anew.
    void novoDriver()
    {
        // The step through ecfNenhum makes the next call a real change of model, so what the new
        // driver knows must come from the state file.
        ecf.SetModelo(ecfNenhum);
        ecf.SetModelo(ecfNaoFiscal);
    }
    void ativar()
    {
        // Makes the file on a fresh folder only. A second activation in the same test keeps the
        // state that the first one saved.
        if (!QFile::exists(arquivo()))
            criarArquivo();
        ecf.Ativar();
        // Takes the initialisation bytes off the line, so the test's first reading holds only what
        // the test itself printed.
        impresso();
    }
    // Everything printed since the last call, once the line has been quiet for a moment.
    QByteArray impresso()
    {
        QElapsedTimer t;
        t.start();
        // Starts at -1 so that an empty first reading doesn't count as quiet: two equal sizes in a
        // row are needed. Sizes 0, 0 end after one sleep of 60 ms; 40, 90, 90 end after two.
        // Output that pauses for longer than a sleep can be split between two calls.
        qsizetype visto = -1;
        QByteArray tudo;
        // The limit ends the wait even if the line never goes quiet; what has arrived by then is
        // returned.
        while (t.elapsed() < 3000) {
            // The printer keeps its frames until LimparComandos, so the text is rebuilt from the
            // start on each turn. Without the clear, earlier frames would be counted twice and the
            // size would keep growing.
            tudo.clear();
            for (const QByteArray& q : impressora.Quadros())
                tudo += q;
            if (tudo.size() == visto)
                break;
            visto = tudo.size();
            QThread::msleep(60);
        }
        // Forgets what was returned. Many callers use impresso() for this effect alone, to discard
        // a heading before the lines they want to check.
        impressora.LimparComandos();
        return tudo;
    }
    // A coupon with these items (rate index, quantity, price), opened on the active printer.
    void cupom(std::initializer_list<std::tuple<const char*, double, double>> itens)
    {
        // Leaves the coupon open after its last item. Callers that need it finished go on with
        // SubtotalizaCupom, pagar and FechaCupom, in that order.
        d().AbreCupom();
        for (const auto& [aliquota, qtd, preco] : itens)
            d().VendeItem(QStringLiteral("123"), QStringLiteral("PRODUTO"), QLatin1String(aliquota), qtd, preco, 0,
                          QStringLiteral("UN"), QStringLiteral("%"), QStringLiteral("D"), 0);
    }
    // The default form "01" is DINHEIRO, which the first activation puts in the state file; any
    // other form must be programmed before it is used here.
    void pagar(double valor, const char* forma = "01")
    {
        d().EfetuaPagamento(QLatin1String(forma), valor);
    }

    // Stands still until a test assigns `agora`, so a change of day happens exactly where the test
    // asks for it.
    TRelogioCalendario relogio;
    const IRelogioDispositivo* anterior = nullptr;
    QByteArray dadosAnterior;
    QTemporaryDir pasta;
    TImpressoraSimulada impressora{std::make_unique<TProtocoloTexto>(), kFatorRelogio};
    // With Cts set to false the printer looks off line to the driver, though the pseudo-terminal
    // stays open.
    TLinhasModemSimuladas linhas;
    ScriptedAnswers respostas;
    // Declared last and so destroyed first, while the printer, modem lines and clock it was given
    // still exist.
    TVUVuECF ecf;
};

TEST_F(VUVuECFEmuladorTest, StateFileCases)
{
    const QString v = QStringLiteral("Variaveis");
    // An empty function has a meaning in this table. Without `preparar` the case starts from the
    // file of criarArquivo; without `conferir` the activation must be refused and leave the file
    // as it was.
    const struct {
        const char* caso;
        std::function<void()> preparar;  // on a fresh data folder, before the activation
        std::function<void()> conferir;
    } casos[] = {
        {"the first activation warns, then makes the file with its sections and a serial ending in a blank",
         [&] { respostas.Responder(mrYes); },
         [&] {
             // Fatal, because the next line reads the last message and there has to be one.
             ASSERT_EQ(respostas.Mensagens().size(), 1);
             EXPECT_EQ(respostas.Ultima().mensagem, kAviso);
             const IniFile ini = estado();
             EXPECT_EQ(QFileInfo(arquivo()).fileName(), QStringLiteral("VUVuECF001.INI"));
             for (const char* s : {"Variaveis", "Cabecalho", "Cabecalho_Item", "Impressora", "Forma_Pagamento00",
                                   "Aliquota00", "Aliquota01", "Aliquota02"})
                 EXPECT_TRUE(ini.sectionExists(QLatin1String(s))) << s;
             // Together with the loop above this fixes the number of rates at three, sections 00
             // to 02. Other tests count on it: the next rate programmed gets index "04".
             EXPECT_FALSE(ini.sectionExists(QStringLiteral("Aliquota03")));
             EXPECT_EQ(ini.readString(QStringLiteral("Forma_Pagamento00"), QStringLiteral("Indice")), QStringLiteral("01"));
             EXPECT_EQ(ini.readString(QStringLiteral("Forma_Pagamento00"), QStringLiteral("Descricao")),
                       QStringLiteral("DINHEIRO"));
             QStringList aliquotas;
             for (int i = 0; i < 3; ++i)
                 aliquotas << ini.readString(QStringLiteral("Aliquota0%1").arg(i), QStringLiteral("Descricao"));
             EXPECT_EQ(aliquotas.join(u','), QStringLiteral("FF,NN,II"));
             // The digits are the clock's reading at the first activation, 02/03/26 09:30:15, as
             // set in the loop below. Changing that date or time changes this text as well.
             EXPECT_EQ(d().GetNumSerie(), QStringLiteral("VUVU01NF020326093015 "));
             EXPECT_EQ(ini.readString(v, QStringLiteral("Aviso_Legal")), QStringLiteral("SIM"));
             EXPECT_EQ(ini.readString(QStringLiteral("Impressora"), QStringLiteral("Comando_Incializacao")),
                       QStringLiteral("#27,#64"));
             EXPECT_EQ(ini.readString(QStringLiteral("Impressora"), QStringLiteral("Comando_Abrir_Gaveta")), QString());
             EXPECT_EQ(d().GetEstado(), estLivre);
         }},
        {"refusing the legal warning refuses the activation and makes no file",
         [&] { respostas.Responder(mrNo); }, {}},
        {"Aviso_Legal other than SIM: no warning, the value kept by every save", [&] { criarArquivo(); },
         [&] {
             EXPECT_TRUE(respostas.Mensagens().isEmpty());
             // The clock change and the coupon each cause a save. HorarioVerao going to 1 proves
             // that the file was really written, so the NAO still found there has survived a save
             // and wasn't merely left untouched.
             d().MudaHorarioVerao();
             cupom({{"01", 1, 2}});
             EXPECT_EQ(estado().readString(v, QStringLiteral("Aviso_Legal")), QStringLiteral("NAO"));
             EXPECT_EQ(estado().readString(v, QStringLiteral("HorarioVerao")), QStringLiteral("1"));
         }},
        {"#27,#64 sends the bytes 27 and 64", [&] { criarArquivo(); },
         [&] {
             ecf.Desativar();
             // The condensed-mode command follows the initialisation and would add the byte 0x0f,
             // as the next case shows. Emptying it leaves 27 and 64, that is 0x1b and 0x40, alone
             // on the line.
             estado().writeString(QStringLiteral("Impressora"), QStringLiteral("Comando_Ativar_Condensado"), {});
             ecf.Ativar();
             EXPECT_EQ(impresso(), QByteArray("\x1b\x40"));
         }},
        {"#27,x sends byte 27 and the letter x; an empty command nothing", [&] { criarArquivo(); },
         [&] {
             ecf.Desativar();
             estado().writeString(QStringLiteral("Impressora"), QStringLiteral("Comando_Incializacao"),
                                  QStringLiteral("#27,x"));
             ecf.Ativar();
             // The escape \x1b ends at the letter x only because x is not a hexadecimal digit; a
             // letter from a to f in its place would be read as part of the number. The 0x0f is
             // the condensed-mode command, still at its default here.
             EXPECT_EQ(impresso(), QByteArray("\x1bx\x0f"));
             ecf.Desativar();
             estado().writeString(QStringLiteral("Impressora"), QStringLiteral("Comando_Incializacao"), {});
             estado().writeString(QStringLiteral("Impressora"), QStringLiteral("Comando_Ativar_Condensado"), {});
             ecf.Ativar();
             EXPECT_EQ(impresso(), QByteArray());
         }},
        {"lines of a document left in the print-buffer file are printed at the next activation", {},
         [&] {
             // The driver is stopped before its buffer file is written by hand, as if a program
             // had ended in the middle of a document.
             ecf.Desativar();
             QFile buffer(ArquivoPastaDados(QStringLiteral("VUVuECF001.BUF")));
             ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
             buffer.write("LINHA PENDENTE 1\nLINHA PENDENTE 2\n");
             buffer.close();
             ecf.Ativar();
             // Only the end is compared, since the initialisation bytes come first. Each \n in the
             // file reaches the paper as \r\n.
             EXPECT_TRUE(impresso().endsWith("LINHA PENDENTE 1\r\nLINHA PENDENTE 2\r\n"));
             // Lines once printed must leave the file as well as the driver's memory, or the next
             // activation would print them again.
             EXPECT_EQ(buffer.size(), 0);
             EXPECT_TRUE(d().BufferImpressao.isEmpty());
         }},
        {"a cut command missing from the file takes its default, one present but empty sends nothing", {},
         [&] {
             IniFile ini(arquivo());
             ini.deleteKey(QStringLiteral("Impressora"), QStringLiteral("Comando_Corta_Papel_Parcial"));
             // The partial cut's key has just been deleted, so these two bytes can only be the
             // driver's default. An absent key and an empty one must stay distinct: the empty one
             // is how a user switches a command off.
             d().CortaPapel(true);
             EXPECT_EQ(impresso(), QByteArray("\x1b\x6d"));
             d().CortaPapel(false);
             EXPECT_EQ(impresso(), QByteArray());  // the full cut's key is there, empty
             d().AbreGaveta();
             EXPECT_EQ(impresso(), QByteArray());
         }},
        {"a gap in the LIN numbering ends the header there",
         [&] {
             criarArquivo();
             IniFile ini(arquivo());
             // The old lines go first, since a LIN002 left in the section would fill the gap this
             // case is about.
             ini.eraseSection(QStringLiteral("Cabecalho"));
             ini.writeString(QStringLiteral("Cabecalho"), QStringLiteral("LIN000"), QStringLiteral("LOJA NOVA"));
             ini.writeString(QStringLiteral("Cabecalho"), QStringLiteral("LIN001"), QStringLiteral("RUA DOIS"));
             ini.writeString(QStringLiteral("Cabecalho"), QStringLiteral("LIN003"), QStringLiteral("DEPOIS DA FALHA"));
         },
         [&] {
             // Reading goes up from LIN000 and stops at the first number not found, so LIN003 is
             // never reached.
             EXPECT_EQ(d().Cabecalho, QStringList({QStringLiteral("LOJA NOVA"), QStringLiteral("RUA DOIS")}));
             d().AbreCupom();
             const QString p = QString::fromLatin1(impresso());
             EXPECT_TRUE(p.contains(QStringLiteral("LOJA NOVA")));
             EXPECT_FALSE(p.contains(QStringLiteral("DEPOIS DA FALHA")));
         }},
        {"a save with fewer payments leaves no payment section behind", {},
         [&] {
             // One item of 30 paid as 10 and 20 gives two payment sections, 00 and 01. The next
             // coupon has no payment yet, so both must be gone after its save; left behind, they
             // could be read back as payments of the wrong coupon.
             cupom({{"01", 1, 30}});
             d().SubtotalizaCupom(0);
             pagar(10);
             pagar(20);
             d().FechaCupom();
             EXPECT_TRUE(estado().sectionExists(QStringLiteral("Pagamento_Cupom01")));
             cupom({{"01", 1, 5}});
             EXPECT_FALSE(estado().sectionExists(QStringLiteral("Pagamento_Cupom00")));
             EXPECT_FALSE(estado().sectionExists(QStringLiteral("Pagamento_Cupom01")));
         }},
        {"the day after a Z asks for the X, the day after an open day for the Z, both saved at once", {},
         [&] {
             d().ReducaoZ();
             EXPECT_EQ(d().GetEstado(), estBloqueada);
             // The days run as follows: Z on 2 March, X on the 3rd, which opens that day, and on
             // the 4th the day of the 3rd is still open and needs its Z.
             relogio.agora = relogio.agora.addDays(1);
             EXPECT_EQ(d().GetEstado(), estRequerX);
             // GetEstado both works out the new state and saves it, so it has to be called before
             // the file is read. The plain field Estado does no such check of the date.
             EXPECT_EQ(estado().readInteger(v, QStringLiteral("Estado")), int(estRequerX));
             d().LeituraX();
             relogio.agora = relogio.agora.addDays(1);
             EXPECT_EQ(d().GetEstado(), estRequerZ);
             EXPECT_EQ(estado().readInteger(v, QStringLiteral("Estado")), int(estRequerZ));
         }},
        {"a fiscal day in the future refuses every document",
         [&] {
             criarArquivo();
             // Three days ahead of the case's clock, 02/03/2026. The activation itself still
             // succeeds; it is the opening of a document that is refused.
             estado().writeString(v, QStringLiteral("DiaMovimento"), QStringLiteral("05/03/2026"));
         },
         [&] {
             EXPECT_EQ(mensagem([&] { d().AbreCupom(); }),
                       QStringLiteral("Erro ! A Data da Impressora: 05/03/2026‚ maior do que a Data atual: 02/03/2026"));
             // The first 27 characters reach the end of "Impressora". The dates that follow are
             // already checked by the comparison above.
             EXPECT_EQ(mensagem([&] { d().AbreRelatorioGerencial(); }).left(27),
                       QStringLiteral("Erro ! A Data da Impressora"));
             // The refusal comes before anything is counted: no COO is used up and the state stays
             // free.
             EXPECT_EQ(d().NumCupom, 0);
             EXPECT_EQ(d().Estado, estLivre);
         }},
        {"the virtual printer's file under this name is refused and left alone",
         [&] {
             QFile f(arquivo());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             // This file has [Variaveis] but no [Impressora], so one section of the two is not
             // enough for the driver to accept it.
             f.write("[Variaveis]\r\nEstado=2\r\nNumCupom=41\r\n[Formas_Pagamento]\r\n00=00|TROCO|0|0|30/12/1899||\r\n"
                     "[Aliquotas]\r\n00=1|F1|0|T|0|\r\n");
         },
         {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Lives until the end of the turn and takes the folder with it, so the deactivation below
        // must come before that.
        QTemporaryDir dados;
        qputenv("XDG_DATA_HOME", QFile::encodeName(dados.path()));
        // After the change of folder, so that the new driver starts from this case's files and
        // nothing is left of the previous case in its memory.
        novoDriver();
        relogio.agora = {QDate(2026, 3, 2), QTime(9, 30, 15)};
        respostas.Limpar();
        caso.preparar ? caso.preparar() : criarArquivo();
        // Read between the preparation and the activation. It is empty for the refused warning,
        // where no file exists yet, and holds the foreign file in the virtual printer's case.
        const QByteArray antes = ler(arquivo());
        const QString erro = mensagem([&] { ecf.Ativar(); });
        impresso();
        if (caso.conferir) {
            ASSERT_EQ(erro, QString());
            // A failed ASSERT inside the function leaves only that function, so the deactivation
            // and the remaining cases still run.
            caso.conferir();
        } else {
            EXPECT_FALSE(ecf.Ativo());
            EXPECT_EQ(ler(arquivo()), antes);
            // What was there before tells the two refusals apart: with no file the user turned
            // down the warning, with a file its sections were wrong.
            if (antes.isEmpty())
                EXPECT_EQ(erro, QStringLiteral("Uso indevido do emulador"));
            else
                EXPECT_TRUE(erro.contains(QStringLiteral("faltam as seções [Variaveis] e [Impressora]"))) << erro.toStdString();
        }
        ecf.Desativar();
        impresso();
    }
}

TEST_F(VUVuECFEmuladorTest, CouponThroughTheComponentMatchesItsGoldenText)
{
    ativar();
    // Fourth in the table after FF, NN and II, so the sale below names it T04 and its totals are
    // in TabelaAliquotas[3].
    d().ProgramaAliquota(18, u'T');
    QString cheque = QStringLiteral("CHEQUE");
    d().ProgramaFormaPagamento(cheque);
    d().Consumidor().AtribuiConsumidor(QStringLiteral("123.456.789-09"), QStringLiteral("MARIA DA SILVA"), {});
    ecf.AbreCupom();
    ecf.VendeItem(QStringLiteral("7891000100103"), QStringLiteral("ARROZ AGULHINHA TIPO 1 PACOTE 5 KG"),
                  QStringLiteral("T04"), 2, 12.5, 0, QStringLiteral("PC"), QStringLiteral("%"), QStringLiteral("D"), 0);
    ecf.VendeItem(QStringLiteral("42"), QStringLiteral("SABAO"), QStringLiteral("FF"), 1.5, 3.333, 10,
                  QStringLiteral("KG"), QStringLiteral("%"), QStringLiteral("D"), 0);
    // Items count from 1, so this is the soap just sold. Its sale and cancellation stay on the
    // paper while its value leaves the totals.
    d().CancelaItemVendido(2);
    ecf.VendeItem(QStringLiteral("43"), QStringLiteral("VASSOURA"), QStringLiteral("II"), 1, 9.9, 0,
                  QStringLiteral("UN"), QStringLiteral("%"), QStringLiteral("D"), 0);
    ecf.SubtotalizaCupom(-1.9);
    ecf.EfetuaPagamento(QStringLiteral("02"), 20, QStringLiteral("CHEQUE 000123 BANCO 001"));
    ecf.EfetuaPagamento(QStringLiteral("01"), 20);
    ecf.FechaCupom(QStringLiteral("OBRIGADO PELA PREFERENCIA"));
    const QByteArray papel = impresso();
    ConferirGolden(papel, CaminhoFonte(TAVOREN_GOLDEN_DEVICES "/cupom_emulado.txt"));
    // 2 x 12.50 + 9.90 = 34.90, less the discount of 1.90; the cancelled soap is not in the sum.
    EXPECT_DOUBLE_EQ(d().SubTotal, 33);
    EXPECT_DOUBLE_EQ(d().TabelaFormasPagamento[0].TotalDia, 13);  // 20 paid, 7 change
    // The subtotal discount is shared in proportion to value: 25 x 33 / 34.90 = 23.639, rounded to
    // 23.64, and 9.90 x 33 / 34.90 = 9.361, rounded to 9.36. The two parts add up to 33.00 again.
    EXPECT_DOUBLE_EQ(d().TabelaAliquotas[3].TotalDia, 23.64);
    EXPECT_DOUBLE_EQ(d().TabelaAliquotas[2].TotalDia, 9.36);
}

TEST_F(VUVuECFEmuladorTest, CouponCases)
{
    const struct {
        const char* caso;
        std::function<void()> conferir;  // on an active printer with a rate T18 at "04"
    } casos[] = {
        {"0.135 rounds by ABNT to 0.14, truncated to 0.13; 0.125 gives 0.12 and 2 x 1.005 2.01 either way",
         [&] {
             // ABNT rounding sends an exact half to the even digit: 0.135 goes up to 0.14, while
             // 0.125 stays at 0.12. The product 2 x 1.005 has no exact binary form, so a careless
             // cut could give 2.00; that is why it is tried in both modes.
             const struct { double qtd, preco; bool abnt; double total; } itens[] = {
                 {1, 0.135, true, 0.14}, {1, 0.135, false, 0.13}, {1, 0.125, true, 0.12},
                 {1, 0.125, false, 0.12}, {2, 1.005, true, 2.01},  {2, 1.005, false, 2.01}};
             d().AbreCupom();
             for (const auto& i : itens) {
                 d().ArredondaItemMFD = i.abnt;
                 // All six items go into one coupon, so each one's share is measured as the growth
                 // of the subtotal.
                 const double antes = d().SubTotal;
                 d().VendeItem(QStringLiteral("1"), QStringLiteral("ITEM"), QStringLiteral("04"), i.qtd, i.preco, 0,
                               QStringLiteral("UN"), QStringLiteral("%"), QStringLiteral("D"), 0);
                 EXPECT_DOUBLE_EQ(d().ItensCupom.back().BaseICMS, i.total) << i.preco << " abnt " << i.abnt;
                 // A difference of running sums carries binary error, hence the tolerance here and
                 // not on the item's own value.
                 EXPECT_NEAR(d().SubTotal - antes, i.total, 1e-9);
             }
         }},
        {"10 % off an item of 33.33 takes 3.333 and leaves 30.00",
         [&] {
             d().AbreCupom();
             impresso();
             d().VendeItem(QStringLiteral("1"), QStringLiteral("ITEM"), QStringLiteral("04"), 1, 33.33, 10,
                           QStringLiteral("UN"), QStringLiteral("%"), QStringLiteral("D"), 0);
             // The discount is kept negative and with its third decimal. Only the item's value is
             // rounded: 33.33 - 3.333 = 29.997, which gives 30.00, while the paper shows the
             // discount as -3,33.
             EXPECT_NEAR(d().ItensCupom.back().Desconto, -3.333, 1e-9);
             EXPECT_DOUBLE_EQ(d().ItensCupom.back().BaseICMS, 30);
             const QString p = QString::fromLatin1(impresso());
             EXPECT_TRUE(p.contains(QStringLiteral("DESCONTO")));
             EXPECT_TRUE(p.contains(QStringLiteral("-10,00%")));
             EXPECT_TRUE(p.contains(QStringLiteral("R$ -3,33")));
             EXPECT_TRUE(p.contains(QStringLiteral("30,00\r\n")));
             EXPECT_EQ(mensagem([&] {
                           d().VendeItem(QStringLiteral("1"), QStringLiteral("ITEM"), QStringLiteral("04"), 1, 10,
                                         100, QStringLiteral("UN"), QStringLiteral("%"), QStringLiteral("A"), 0);
                       }),
                       QStringLiteral("ACRESCIMO maior do que 99,99%"));
             // The refused surcharge of 100 % must not have added its item to the coupon.
             EXPECT_EQ(d().ItensCupom.size(), 1u);
         }},
        {"50 paid on 30: TROCO 20.00 and no SOMA line; the change comes off form 01",
         [&] {
             QString cartao = QStringLiteral("CARTAO");
             d().ProgramaFormaPagamento(cartao);
             cupom({{"04", 1, 30}});
             d().SubtotalizaCupom(0);
             impresso();
             pagar(50, "02");
             const QString p = QString::fromLatin1(impresso());
             EXPECT_TRUE(p.contains(QStringLiteral("TROCO")));
             EXPECT_TRUE(p.contains(QStringLiteral("20,00")));
             EXPECT_FALSE(p.contains(QStringLiteral("SOMA")));
             // Form 02 is credited with the full 50 and the change of 20 leaves the cash form,
             // which goes below zero because nothing was paid in it. The two together give the 30
             // of the coupon.
             EXPECT_DOUBLE_EQ(d().TabelaFormasPagamento[0].TotalDia, -20);
             EXPECT_DOUBLE_EQ(d().TabelaFormasPagamento[1].TotalDia, 50);
             EXPECT_DOUBLE_EQ(d().TotalPago, 50);
             d().FechaCupom();
             EXPECT_EQ(d().Estado, estLivre);
         }},
        {"closing before the coupon is paid is refused",
         [&] {
             cupom({{"04", 1, 30}});
             d().SubtotalizaCupom(0);
             pagar(10);
             EXPECT_EQ(mensagem([&] { d().FechaCupom(); }), QStringLiteral("Total Pago é inferior ao Total do Cupom"));
             // The refused closing leaves the coupon in payment, so the missing 20 can still be
             // paid and the closing tried again.
             EXPECT_EQ(d().Estado, estPagamento);
             pagar(20);
             impresso();
             d().FechaCupom();
             EXPECT_TRUE(QString::fromLatin1(impresso()).contains(QStringLiteral("N A O   E   C U P O M")));
         }},
        {"cancelling after closing takes a new COO and takes the coupon's values back out",
         [&] {
             cupom({{"04", 2, 15}});
             d().SubtotalizaCupom(0);
             pagar(50);
             d().FechaCupom();
             // The cancellation is a document of its own: it takes the next number and also prints
             // this one. Both appear with six digits, so 12 would be printed as 000012.
             const int coo = d().NumCupom;
             impresso();
             d().CancelaCupom();
             const QString p = QString::fromLatin1(impresso());
             EXPECT_TRUE(p.contains(QStringLiteral("*** CUPOM CANCELADO ***")));
             EXPECT_TRUE(p.contains(QStringLiteral("COO:%1").arg(coo + 1, 6, 10, QLatin1Char('0'))));
             EXPECT_TRUE(p.contains(QStringLiteral("COO do Cupom Cancelado:")));
             EXPECT_TRUE(p.contains(QStringLiteral("%1\r\n").arg(coo, 6, 10, QLatin1Char('0'))));
             EXPECT_TRUE(p.contains(QStringLiteral("30,00")));
             EXPECT_EQ(d().NumCupom, coo + 1);
             EXPECT_DOUBLE_EQ(d().TabelaAliquotas[3].TotalDia, 0);
             // Paying 50 on a coupon of 30 left 50 - 20 = 30 in the cash form. The cancellation
             // must take out that net amount; taking the 50 would leave -20.
             EXPECT_DOUBLE_EQ(d().TabelaFormasPagamento[0].TotalDia, 0);
             EXPECT_EQ(d().CuponsCancelados, 1);
             EXPECT_DOUBLE_EQ(d().CuponsCanceladosTotal, 30);
             // The grand total is not reduced by a cancellation; the 30 is shown in the cancelled
             // total instead.
             EXPECT_DOUBLE_EQ(d().GrandeTotal, 30);
             // The last document is now the cancellation, so a second call can't take the same
             // values out twice.
             EXPECT_EQ(mensagem([&] { d().CancelaCupom(); }), QStringLiteral("Último Documento não é Cupom"));
         }},
        {"a subtotal discount of 10 on 100 lowers every item and rate by 10 %, and rewrites the item sections",
         [&] {
             cupom({{"04", 1, 60}, {"01", 2, 20}});
             d().SubtotalizaCupom(-10);
             // 60 + 2 x 20 = 100, so the 10 takes a tenth from each item: 60 gives 54 and 40 gives
             // 36. The rates follow, "04" at position 3 and "01" at position 0.
             EXPECT_DOUBLE_EQ(d().ItensCupom[0].BaseICMS, 54);
             EXPECT_DOUBLE_EQ(d().ItensCupom[1].BaseICMS, 36);
             EXPECT_DOUBLE_EQ(d().TabelaAliquotas[3].TotalDia, 54);
             EXPECT_DOUBLE_EQ(d().TabelaAliquotas[0].TotalDia, 36);
             EXPECT_DOUBLE_EQ(d().SubTotal, 90);
             // All items change at the subtotal, so the sections saved when they were sold are out
             // of date and must be written again, or a restart would bring back 60 and 40.
             EXPECT_EQ(estado().readString(QStringLiteral("Item_Cupom000"), QStringLiteral("BaseICMS")),
                       QStringLiteral("54"));
             EXPECT_EQ(estado().readString(QStringLiteral("Item_Cupom001"), QStringLiteral("BaseICMS")),
                       QStringLiteral("36"));
         }},
        {"tables: a missing form is made on first use, a rate of another kind is a new one, cancelled items count",
         [&] {
             auto* f = d().AchaFPGDescricao(QStringLiteral("CARTAO"));
             ASSERT_NE(f, nullptr);
             EXPECT_EQ(f->Indice, QStringLiteral("02"));
             EXPECT_EQ(f->Descricao, QStringLiteral("CARTAO              "));
             // Sections count from 00 and indices from 01, so index "02" is stored in
             // Forma_Pagamento01.
             EXPECT_EQ(estado().readString(QStringLiteral("Forma_Pagamento01"), QStringLiteral("Indice")),
                       QStringLiteral("02"));
             d().ProgramaAliquota(18, u'T');
             // The loop has already programmed T18 for this case, and the same rate of the same
             // kind is not added twice. With S it is ISS, a different kind, and takes a fifth
             // place with index "05".
             EXPECT_EQ(d().TabelaAliquotas.size(), 4u);
             d().ProgramaAliquota(18, u'S');
             ASSERT_EQ(d().TabelaAliquotas.size(), 5u);
             EXPECT_TRUE(d().TabelaAliquotas[4].ISS);
             cupom({{"04", 1, 2}, {"05", 1, 3}});
             d().CancelaItemVendido(1);
             // A cancelled item keeps its place with a quantity of 0 and the ones after it keep
             // their numbers. Item 2 is therefore still the last one and 3 is out of range.
             EXPECT_EQ(d().GetNumUltimoItem(), 2);
             EXPECT_EQ(mensagem([&] { d().CancelaItemVendido(1); }), QStringLiteral("Item (001) já foi cancelado."));
             EXPECT_EQ(mensagem([&] { d().CancelaItemVendido(3); }), QStringLiteral("Item (003) fora da Faixa."));
             EXPECT_DOUBLE_EQ(d().SubTotal, 3);
             EXPECT_EQ(estado().readString(QStringLiteral("Item_Cupom000"), QStringLiteral("Qtd")), QStringLiteral("0"));
         }},
        {"a non-fiscal receipt adds to its kind and its form, under one COO",
         [&] {
             QString cnf = QStringLiteral("SUPRIMENTO");
             d().ProgramaComprovanteNaoFiscal(cnf);
             const int coo = d().NumCupom;
             d().AbreNaoFiscal();
             d().RegistraItemNaoFiscal(QStringLiteral("01"), 10);
             d().SubtotalizaCupom(0);
             pagar(10);
             d().FechaCupom();
             EXPECT_DOUBLE_EQ(d().TabelaComprovantes[0].TotalDia, 10);
             EXPECT_DOUBLE_EQ(d().TabelaFormasPagamento[0].TotalDia, 10);
             EXPECT_EQ(d().NumCupom, coo + 1);
             // A withdrawal under a kind the table lacks makes it and goes through the same receipt.
             d().Sangria(25, QStringLiteral("TROCO DO DIA"), QStringLiteral("SANGRIA"), QStringLiteral("DINHEIRO"));
             ASSERT_EQ(d().TabelaComprovantes.size(), 2u);
             EXPECT_EQ(d().TabelaComprovantes[1].Descricao.trimmed(), QStringLiteral("SANGRIA"));
             EXPECT_DOUBLE_EQ(d().TabelaComprovantes[1].TotalDia, 25);
             // The withdrawal is added to the form as a payment is: 10 from the first receipt and
             // 25 from this one.
             EXPECT_DOUBLE_EQ(d().TabelaFormasPagamento[0].TotalDia, 35);
             EXPECT_EQ(d().Estado, estLivre);
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        QTemporaryDir dados;
        qputenv("XDG_DATA_HOME", QFile::encodeName(dados.path()));
        novoDriver();
        ativar();
        // Set for each case because the rounding case switches it, and with truncation some
        // expected values would change: 29.997 would give 29.99.
        d().ArredondaItemMFD = true;
        d().ProgramaAliquota(18, u'T');
        caso.conferir();
        ecf.Desativar();
        impresso();
    }
}

TEST_F(VUVuECFEmuladorTest, ReadingsAndLinkedReceipts)
{
    ativar();
    d().ProgramaAliquota(18, u'T');
    QString cheque = QStringLiteral("CHEQUE");
    d().ProgramaFormaPagamento(cheque);
    // 110 in all, paid below as 10 in cash and 100 by cheque. A linked receipt for form "02" is
    // possible only because that form has a part in the payment.
    cupom({{"04", 1, 100}, {"01", 1, 10}});
    d().SubtotalizaCupom(0);
    pagar(10);
    pagar(100, "02");
    d().FechaCupom();
    const int cooCupom = d().NumCupom;
    // The program started anew between the coupon and its linked receipt.
    ecf.Desativar();
    // What the linked receipt needs from the coupon, its total and the forms it was paid with, has
    // to come back from the state file now.
    novoDriver();
    ecf.Ativar();

    // Linked receipts: only for a form paid in the last coupon, once.
    EXPECT_EQ(mensagem([&] { d().AbreCupomVinculado(QStringLiteral("  "), QStringLiteral("02"), {}, 100); }),
              QStringLiteral("COO inválido"));
    EXPECT_EQ(mensagem([&] { d().AbreCupomVinculado(QStringLiteral("1"), QStringLiteral("07"), {}, 100); }),
              QStringLiteral("Posição de Pagamento: 07 inválida"));
    impresso();
    // The blanks around the COO are dropped and it is printed with six digits, 000123. The two
    // refused calls above must not have used up the coupon's only receipt for this form.
    d().AbreCupomVinculado(QStringLiteral(" 123 "), QStringLiteral("02"), {}, 100);
    d().LinhaCupomVinculado(QString(100, u'x'));
    QString p = QString::fromLatin1(impresso());
    EXPECT_TRUE(p.contains(QStringLiteral("COMPROVANTE NAO FISCAL VINCULADO")));
    EXPECT_TRUE(p.contains(QStringLiteral("COO do documento de compra:")));
    EXPECT_TRUE(p.contains(QStringLiteral("000123\r\n")));
    EXPECT_TRUE(p.contains(QStringLiteral("110,00")));
    // A line of 100 characters is broken at the paper's 48 columns: 48 + 48 + 4.
    EXPECT_TRUE(p.endsWith(QString(48, u'x') + QStringLiteral("\r\n") + QString(48, u'x') + QStringLiteral("\r\nxxxx\r\n")));
    EXPECT_EQ(d().Estado, estRelatorio);
    d().FechaRelatorio();
    EXPECT_EQ(d().Estado, estLivre);
    impresso();
    // No report is open any more, so closing again must print nothing.
    d().FechaRelatorio();
    EXPECT_EQ(impresso(), QByteArray());
    EXPECT_EQ(mensagem([&] { d().AbreCupomVinculado(QStringLiteral("1"), QStringLiteral("02"), {}, 100); }),
              QStringLiteral("Ultimo Documento não é Cupom"));
    // Paid in cash only. The last document is a coupon once more, so the refusal that follows is
    // about the form and not about the document.
    cupom({{"01", 1, 5}});
    d().SubtotalizaCupom(0);
    pagar(5);
    d().FechaCupom();
    EXPECT_EQ(mensagem([&] { d().AbreCupomVinculado(QStringLiteral("1"), QStringLiteral("02"), {}, 5); }),
              QStringLiteral("Forma de Pagamento: CHEQUE não foi utilizada no Cupom anterior"));  // read back trimmed

    // The Leitura X shows the day; the Z zeroes it, keeps the grand total, and blocks the day.
    impresso();
    d().LeituraX();
    p = QString::fromLatin1(impresso());
    EXPECT_TRUE(p.contains(QStringLiteral("LEITURA X")));
    // The blanks are part of the check, since the amount ends at column 48: 14 characters of
    // label, 28 blanks and 6 for the amount. The value is 100 + 10 + 5 from the two coupons.
    EXPECT_TRUE(p.contains(QStringLiteral("T O T A L   R$") + QString(28, u' ') + QStringLiteral("115,00")));
    EXPECT_TRUE(p.contains(QStringLiteral("03") + QString(16, u' ') + QStringLiteral("T18,00%")));
    d().ReducaoZ();
    p = QString::fromLatin1(impresso());
    EXPECT_TRUE(p.contains(QStringLiteral("REDUCAO Z")));
    EXPECT_TRUE(p.contains(QStringLiteral("Venda Bruta Diaria:") + QString(23, u' ') + QStringLiteral("115,00")));
    for (const auto& a : d().TabelaAliquotas)
        EXPECT_EQ(a.TotalDia, 0);
    for (const auto& f : d().TabelaFormasPagamento)
        EXPECT_EQ(f.TotalDia, 0);
    // The Z clears the day's totals but not this one, which the next day's X prints again as
    // 115,00.
    EXPECT_DOUBLE_EQ(d().GrandeTotal, 115);
    EXPECT_DOUBLE_EQ(d().VendaBruta, 0);
    EXPECT_GT(d().NumCupom, cooCupom);
    EXPECT_EQ(d().GetEstado(), estBloqueada);
    EXPECT_EQ(mensagem([&] { d().ReducaoZ(); }), QStringLiteral("Dia já foi fechado. Redução Z já emitida"));

    // The next day: the X is required, opens the day and takes its COO as the day's first.
    relogio.agora = relogio.agora.addDays(1);
    EXPECT_EQ(d().GetEstado(), estRequerX);
    // Asked through the component, to show that the refusal reaches a caller that never looks at
    // the driver's state.
    EXPECT_TRUE(mensagem([&] { ecf.AbreCupom(); }).contains(QStringLiteral("requer Leitura X")));
    d().LeituraX();
    EXPECT_EQ(d().COOInicial, d().NumCupom);
    EXPECT_EQ(d().DiaMovimento.date(), relogio.agora.date());
    EXPECT_EQ(d().GetEstado(), estLivre);
    p = QString::fromLatin1(impresso());
    EXPECT_TRUE(p.contains(QStringLiteral("Totalizador Geral:") + QString(24, u' ') + QStringLiteral("115,00")));

    // A management report through the component counts in GNF, GRG and CER and frees the printer when closed.
    ecf.AbreRelatorioGerencial();
    ecf.LinhaRelatorioGerencial(QStringLiteral("RELATORIO DO CAIXA"));
    EXPECT_EQ(d().Estado, estRelatorio);
    ecf.FechaRelatorio();
    EXPECT_EQ(d().Estado, estLivre);
    // Only the management report counts here; the linked receipt printed earlier in the test is
    // not in it.
    EXPECT_EQ(d().NumCER, 1);
    p = QString::fromLatin1(impresso());
    EXPECT_TRUE(p.contains(QStringLiteral("RELATORIO GERENCIAL")));
    EXPECT_TRUE(p.contains(QStringLiteral("RELATORIO DO CAIXA\r\n")));
    EXPECT_TRUE(p.contains(QStringLiteral("N A O   E   C U P O M")));

    // A day left open: its Z starts the new day at once.
    relogio.agora = relogio.agora.addDays(1);
    EXPECT_EQ(d().GetEstado(), estRequerZ);
    d().ReducaoZ();
    // This Z closes the day before, so the new day is free without an X. The earlier Z closed the
    // current day and left the printer blocked until the next.
    EXPECT_EQ(d().GetEstado(), estLivre);
}

TEST_F(VUVuECFEmuladorTest, SaveFailingAfterPrintingReachesTheCallerWithTheFileAsBefore)
{
    ativar();
    cupom({{"01", 1, 30}});
    // Sells one item of 5 on the coupon already holding one of 30. The steps build on each other:
    // the 30 is then cancelled, 1 comes off the 5, and 50 covers the 4 left so that the closing is
    // accepted.
    auto vender = [&] {
        d().VendeItem(QStringLiteral("9"), QStringLiteral("X"), QStringLiteral("01"), 1, 5, 0, QStringLiteral("UN"),
                      QStringLiteral("%"), QStringLiteral("D"), 0);
    };
    const struct {
        const char* operacao;
        std::function<void()> fazer;
    } passos[] = {
        {"VendeItem", vender},
        {"CancelaItemVendido", [&] { d().CancelaItemVendido(1); }},
        {"SubtotalizaCupom", [&] { d().SubtotalizaCupom(-1); }},
        {"EfetuaPagamento", [&] { pagar(50); }},
        {"FechaCupom", [&] { d().FechaCupom(); }},
    };
    // Each step first fails on a broken disk, then runs on a sound one, so the next step finds its state.
    for (const auto& passo : passos) {
        SCOPED_TRACE(passo.operacao);
        const QByteArray antes = ler(arquivo());
        const auto itens = d().ItensCupom.size();
        const double subTotal = d().SubTotal, totalPago = d().TotalPago, gt = d().GrandeTotal;
        const TVUVuECFEstado estado = d().Estado;
        // The hook runs just before the new file would replace the old one, when the lines are
        // already printed. Throwing there imitates a full disk at the latest moment before the
        // save counts.
        d().ArquivoEstado().AntesDeSubstituir = [](const QString&) { throw EVUVuECFErro(QStringLiteral("disco cheio")); };
        const QString erro = mensagem(passo.fazer);
        // The error must start with the operation's name, so the caller learns which step was not
        // saved.
        EXPECT_TRUE(erro.startsWith(QLatin1String(passo.operacao))) << erro.toStdString();
        EXPECT_TRUE(erro.contains(QStringLiteral("disco cheio"))) << erro.toStdString();
        EXPECT_EQ(ler(arquivo()), antes);
        // The memory has to go back together with the file. If the item stayed in memory, the next
        // good save would write a sale the caller was told had failed.
        EXPECT_EQ(d().ItensCupom.size(), itens);
        EXPECT_EQ(d().SubTotal, subTotal);
        EXPECT_EQ(d().TotalPago, totalPago);
        EXPECT_EQ(d().GrandeTotal, gt);
        EXPECT_EQ(d().Estado, estado);
        // Removes the hook, so that the same step now succeeds and leaves the state the next one
        // needs.
        d().ArquivoEstado().AntesDeSubstituir = {};
        passo.fazer();
    }
    EXPECT_EQ(d().Estado, estLivre);
    EXPECT_EQ(estado().readInteger(QStringLiteral("Variaveis"), QStringLiteral("Estado")), int(estLivre));
}

// The printer's "bad line": the plain printer goes off line at a step of the coupon. Its memory is the program's own
// file, saved whole after the lines were printed, so a step that fails has changed nothing (the file as it was) and
// the step done again is done once: the coupon holds each item and payment once and closes with the program's total.
TEST_F(VUVuECFEmuladorTest, APrinterOffLineAtAnyStepLeavesTheMemoryAsItWas)
{
    ativar();
    d().ProgramaAliquota(18, u'T');
    const double gtAntes = d().GrandeTotal;
    const int cupomAntes = d().NumCupom;
    auto vender = [&](const char* codigo, double qtd, double preco) {
        // The parameters are gone when `vender` returns, so the inner function copies them;
        // `codigo` is copied as a pointer, which is enough because every caller passes a string
        // literal.
        return [=, this] {
            ecf.VendeItem(QLatin1String(codigo), QStringLiteral("PRODUTO"), QStringLiteral("T04"), qtd, preco, 0,
                          QStringLiteral("UN"), QStringLiteral("$"));
        };
    };
    const struct {
        const char* passo;
        std::function<void()> fazer;
    } passos[] = {
        {"abertura", [&] { ecf.AbreCupom(); }},
        {"venda 1", vender("7891", 2, 10)},
        {"venda 2", vender("7893", 1, 5)},
        {"cancelamento do item", [&] { ecf.ECF().CancelaItemVendido(2); }},
        {"venda 3", vender("7892", 1, 8.5)},
        {"totalizacao", [&] { ecf.SubtotalizaCupom(-1.5); }},
        {"pagamento 1", [&] { ecf.EfetuaPagamento(QStringLiteral("01"), 20); }},
        {"pagamento 2", [&] { ecf.EfetuaPagamento(QStringLiteral("01"), 7); }},
        {"fechamento", [&] { ecf.FechaCupom(QStringLiteral("Volte sempre")); }},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.passo);
        const QByteArray antes = ler(arquivo());
        const auto itens = d().ItensCupom.size();
        const double subTotal = d().SubTotal, totalPago = d().TotalPago;
        const TVUVuECFEstado estado = d().Estado;
        // Only the modem line changes; the port stays open, as with a printer switched off line by
        // its own button.
        linhas.Cts = false;
        EXPECT_TRUE(mensagem(p.fazer).contains(QStringLiteral("não está pronta")));
        EXPECT_EQ(ler(arquivo()), antes);
        EXPECT_EQ(d().ItensCupom.size(), itens);
        EXPECT_EQ(d().SubTotal, subTotal);
        EXPECT_EQ(d().TotalPago, totalPago);
        EXPECT_EQ(d().Estado, estado);
        linhas.Cts = true;
        // Discards anything still on the line from the failed attempt before the step is repeated.
        impresso();
        EXPECT_EQ(mensagem(p.fazer), QString());
    }
    EXPECT_EQ(d().Estado, estLivre);
    // The opening was tried twice, the first time off line, and only the second may take a number.
    EXPECT_EQ(d().NumCupom, cupomAntes + 1) << "one coupon";
    // The grand total adds each item's gross value as it is sold: 20,00 + 5,00 + 8,50, each once.
    EXPECT_NEAR(d().GrandeTotal - gtAntes, 33.50, 0.001) << "an item sold twice";
}

TEST_F(VUVuECFEmuladorTest, SecondProgramOnTheSamePrinterIsRefusedAndAnOffLinePrinterStopsAtTheTimeOut)
{
    ativar();
    // A separate pseudo-terminal for the second driver, so its port is free and the refusal can
    // only come from the state file that both share through the same data folder.
    TImpressoraSimulada outraImpressora{std::make_unique<TProtocoloTexto>(), kFatorRelogio};
    TVUVuECF outro;
    outro.SetModelo(ecfNaoFiscal);
    outro.SetPorta(outraImpressora.Porta());
    outro.SetExibeMensagem(false);
    const QString erro = mensagem([&] { outro.Ativar(); });
    EXPECT_TRUE(erro.contains(QStringLiteral("já está ativa em outro programa"))) << erro.toStdString();
    EXPECT_FALSE(outro.Ativo());
    // The refused activation has left the first program as it was: its coupon counter is untouched
    // and its next coupon is number 1.
    EXPECT_EQ(d().NumCupom, 0);
    d().AbreCupom();
    EXPECT_EQ(d().NumCupom, 1);

    // Deactivated, the printer is free again.
    ecf.Desativar();
    EXPECT_EQ(mensagem([&] { outro.Ativar(); }), QString());
    outro.Desativar();

    // The lock of a program that ended without releasing it is taken over.
    const pid_t filho = ::fork();
    if (filho == 0) {
        // Taken without waiting. The child leaves through _exit, so the lock is not released and
        // its file stays on disk; nor do the exit handlers that the fork copied from the test
        // program run.
        QLockFile trava(arquivo() + QStringLiteral(".lock"));
        ::_exit(trava.tryLock(0) ? 0 : 1);
    }
    int situacao = 0;
    ::waitpid(filho, &situacao, 0);
    // Waiting for the child also clears its process entry, so its id no longer belongs to a living
    // process, which is how QLockFile recognises an abandoned lock. Had the child failed to get
    // the lock, the takeover below would prove nothing.
    ASSERT_TRUE(WIFEXITED(situacao) && WEXITSTATUS(situacao) == 0);
    // The abandoned lock file must still be there, or the activation below would find nothing to
    // take over.
    ASSERT_TRUE(QFile::exists(arquivo() + QStringLiteral(".lock")));

    ecf.Ativar();
    impresso();
    linhas.Cts = false;
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(mensagem([&] { d().LinhaRelatorioGerencial(QStringLiteral("linha")); }),
              QStringLiteral("Impressora: NaoFiscal não está pronta."));
    // Real time, not the test's clock: the driver has to give up by itself and not wait until the
    // line comes back.
    EXPECT_LT(t.elapsed(), 3000);
    // After the failure the driver must not be left waiting for an answer that will not come.
    EXPECT_FALSE(d().AguardandoResposta());
}

} // namespace
} // namespace tavoren::test
