// The fiscal printer routines against a double of the vendor's library, loaded by the program's own loader.

#include "framework/routines/EventosImpressoraFiscal.h"
#include "framework/widgets/EventosTela.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavoren;
using tavoren::test::ScriptedAnswers;

namespace {

// Runs the fiscal printer routines against a scripted double of the library and checks what they
// return and show. The fixture opens the same double twice: biblioteca is the loader handed to the
// routines, while controle reaches two control functions in that file. A test sets the return
// code, drawer state and three status bytes through definir, then calls a routine, which reads
// them back through the installed library. Message boxes are answered by handlers queued before
// the call that opens them.
class ImpressoraFiscalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here skips the test body, but TearDown still runs, so the members it
        // uses need defined values from the start.
        ASSERT_TRUE(biblioteca.Carregada()) << biblioteca.Erro().toStdString();
        controle.setFileName(tavoren::test::CaminhoCompilacao(TAVOREN_BEMAFI32_DUPLO));
        // resolve() loads the file on demand and returns an untyped function pointer. The cast
        // must match the exported signature exactly, since neither the compiler nor the loader
        // checks it.
        definir = reinterpret_cast<void (*)(int, int, int, int, int)>(controle.resolve("Duplo_Definir"));
        acionamentos = reinterpret_cast<int (*)()>(controle.resolve("Duplo_Acionamentos"));
        ASSERT_TRUE(definir && acionamentos);
        anterior = InstalarBibliotecaImpressoraFiscal(&biblioteca);
    }
    void TearDown() override
    {
        // The previous library goes back while biblioteca is still alive; the members are
        // destroyed after TearDown, and the routines would otherwise keep a pointer to a dead
        // object.
        InstalarBibliotecaImpressoraFiscal(anterior);
        // Drops the handler set by the NAK test, whose lambda captures a local counter by
        // reference.
        DefinirEncerramentoPrograma({});
    }

    // The text, caption and icon of the system message box answered next.
    struct Caixa {
        QString texto, titulo;
        // Starts at an icon no case expects, so a box that was not read cannot pass the icon
        // checks.
        QMessageBox::Icon icone = QMessageBox::NoIcon;
    };
    // The handler keeps a reference to caixa, which must therefore outlive the dialog. The
    // reference cast throws if the widget is not a message box, so another kind of dialog is not
    // taken for one.
    static std::function<int(QWidget&)> ler(Caixa& caixa)
    {
        return [&caixa](QWidget& w) {
            auto& m = dynamic_cast<QMessageBox&>(w);
            caixa = {m.text(), m.windowTitle(), m.icon()};
            return int(QMessageBox::Ok);
        };
    }

    TBibliotecaImpressoraFiscal biblioteca{tavoren::test::CaminhoCompilacao(TAVOREN_BEMAFI32_DUPLO)};
    QLibrary controle;
    void (*definir)(int retorno, int gaveta, int ack, int st1, int st2) = nullptr;
    int (*acionamentos)() = nullptr;
    // Null until SetUp installs biblioteca; TearDown hands it back as it stands.
    IBibliotecaImpressoraFiscal* anterior = nullptr;
};

TEST_F(ImpressoraFiscalTest, StatusBytesGiveOneLinePerSetBitFromBitSevenDown)
{
    // 6 is the ACK and 130 is 128 + 2, so bits 7 and 1 of the first status byte are set and the
    // second byte adds no line.
    definir(1, 1, 6, 130, 0);
    QPlainTextEdit log;
    const auto linhas = LerStatusImpressoraFiscal(&log);
    ASSERT_TRUE(linhas.has_value());
    EXPECT_EQ(*linhas, (QStringList{"BIT 7 - Fim de Papel", "BIT 1 - Cupom Aberto"}));
    EXPECT_EQ(log.toPlainText(), "BIT 7 - Fim de Papel\nBIT 1 - Cupom Aberto");

    // The first byte, 1, sets bit 0; the second, 129 = 128 + 1, sets bits 7 and 0. The lines of
    // the first byte precede those of the second, and bit 0 has a different text in each.
    definir(1, 1, 6, 1, 129);
    EXPECT_EQ(*LerStatusImpressoraFiscal(), (QStringList{"BIT 0 - Nº de Parâmetros Inválidos",
                                                          "BIT 7 - Tipo de Parâmetro Inválido",
                                                          "BIT 0 - Comando não Executado"}));
    // neither ACK nor NAK: nothing to read
    definir(0, 1, 0, 255, 255);
    // The optional holds a value and its list is empty, although both status bytes are 255. A NAK
    // differs: it gives no value.
    EXPECT_TRUE(LerStatusImpressoraFiscal()->isEmpty());
}

TEST_F(ImpressoraFiscalTest, ANakAsksTheProgramToEndThroughItsWindowsInsteadOfAborting)
{
    ScriptedAnswers respostas;
    Caixa caixa;
    respostas.ResponderDialogo(ler(caixa));
    int pedidos = 0;
    DefinirEncerramentoPrograma([&] { ++pedidos; });
    definir(1, 1, 21, 0, 0);
    EXPECT_FALSE(LerStatusImpressoraFiscal().has_value());
    EXPECT_EQ(caixa.texto, "A Impressora retornou NAK. O programa será abortado!");
    EXPECT_EQ(caixa.titulo, "Erro");
    EXPECT_EQ(caixa.icone, QMessageBox::Critical);
    // The request runs once the routine's caller has returned, so nothing is cut short in between.
    EXPECT_EQ(pedidos, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(pedidos, 1);
}

TEST_F(ImpressoraFiscalTest, ReturnCodesShowTheirMessageOrPassSilently)
{
    struct Caso {
        int codigo;
        const char* texto; // nullptr: silent, true
        const char* titulo;
    };
    // The text for code 0 is the one for an unconfigured port, because the fixture's library
    // reports an empty Porta().
    const Caso casos[] = {
        {1, nullptr, nullptr},
        {-9, nullptr, nullptr},
        {-17, nullptr, nullptr},
        {0, "Erro de Comunicação !\nA porta da impressora fiscal não está configurada (BemaFI32.ini).\nInforme a "
            "porta em \"Utilitário ECF\", campo \"Porta\": a primeira operação do utilitário com a impressora a grava "
            "no BemaFI32.ini.", "Erro"},
        {-2, "Parâmetro Inválido !", "Erro"},
        {-3, "Alíquota não programada !", "Atenção"},
        {-8, "Erro ao Criar ou Gravar no Arquivo Retorno.txt ou Status.txt", "Erro"},
        {-18, "Não foi possível abrir arquivo INTPOS.001 !", "Atenção"},
        {-27, "Status da impressora diferente de 6,0,0 (ACK, ST1 e ST2).", "Atenção"},
        {-28, "Não há Informações para serem Impressas !", "Atenção"},
    };
    for (const Caso& c : casos) {
        ScriptedAnswers respostas;
        Caixa caixa;
        // A handler is queued just for codes with a text. For -2 the routine returns false and
        // shows one dialog; for -9 it returns true and shows none.
        if (c.texto)
            respostas.ResponderDialogo(ler(caixa));
        EXPECT_EQ(MostrarRetornoImpressoraFiscal(c.codigo), c.texto == nullptr) << c.codigo;
        EXPECT_EQ(respostas.Dialogos().size(), c.texto ? 1 : 0) << c.codigo;
        if (c.texto) {
            EXPECT_EQ(caixa.texto, QString::fromUtf8(c.texto));
            EXPECT_EQ(caixa.titulo, QString::fromUtf8(c.titulo));
            // The icon follows the caption: code -2 is "Erro" and critical, code -3 is "Atenção"
            // and informational.
            EXPECT_EQ(caixa.icone, caixa.titulo == "Erro" ? QMessageBox::Critical : QMessageBox::Information);
        }
    }
}

// A code of the line to the printer names the port the library's BemaFI32.ini gives it and what did not answer
// there; the other codes stand alone.
TEST_F(ImpressoraFiscalTest, ALineErrorNamesThePortThatDidNotAnswer)
{
    QTemporaryDir pasta;
    {
        // The inner scope closes the file, so its content is on disk before Porta() reads it.
        QFile ini(pasta.filePath(QStringLiteral("bemafi32.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Sistema]\r\nPorta=/dev/ttyUSB0\r\n");
    }
    // The folder holds just the ini, so the port is found beside the given path even with no
    // library file there.
    TBibliotecaImpressoraFiscal aqui(pasta.filePath(QStringLiteral("BEMAFI32")));
    EXPECT_EQ(aqui.Porta(), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(biblioteca.Porta(), QString());
    const QString porta = QStringLiteral("\nPorta /dev/ttyUSB0: a impressora fiscal não respondeu.");
    for (const auto& [codigo, texto] : {std::pair{0, "Erro de Comunicação !"},
                                        {-5, "Erro ao Abrir a Porta de Comunicação"},
                                        {-6, "Impressora Desligada ou Desconectada"}})
        EXPECT_EQ(MensagemRetornoImpressoraFiscal(codigo, nullptr, aqui.Porta()), QString::fromUtf8(texto) + porta);
    EXPECT_EQ(MensagemRetornoImpressoraFiscal(-2, nullptr, aqui.Porta()), QStringLiteral("Parâmetro Inválido !"));

    // As the counter shows it, the port read from the library in use.
    InstalarBibliotecaImpressoraFiscal(&aqui);
    ScriptedAnswers respostas;
    // The handler shows the box and processes events itself, so that it is laid out and painted
    // before the picture is taken. "qt_msgbox_label" is the object name Qt gives the text label of
    // a QMessageBox.
    respostas.ResponderDialogo([&](QWidget& w) {
        w.show();
        QCoreApplication::processEvents();
        tavoren::test::FotografarTela(
            &w, {.Textos = {{"qt_msgbox_label", QStringLiteral("Erro de Comunicação !") + porta}},
                 .Arquivo = "ecf-erro-comunicacao.png"});
        return int(QMessageBox::Ok);
    });
    EXPECT_FALSE(MostrarRetornoImpressoraFiscal(0));
    EXPECT_EQ(respostas.Dialogos().size(), 1);
    // aqui is local to this test, so the fixture's library replaces it before it is destroyed.
    InstalarBibliotecaImpressoraFiscal(&biblioteca);
}

TEST_F(ImpressoraFiscalTest, DrawerStateAndOpening)
{
    // The double's drawer value 0 reads as open and 1 as closed.
    definir(1, 0, 6, 0, 0);
    EXPECT_TRUE(VerificarGavetaAberta());
    definir(1, 1, 6, 0, 0);
    EXPECT_FALSE(VerificarGavetaAberta());
    definir(-6, 1, 6, 0, 0);
    // The library's error code comes back unchanged, and the double's counter shows that the call
    // did reach it.
    EXPECT_EQ(AcionarGaveta(), -6);
    EXPECT_EQ(acionamentos(), 1);
}

// The serial number comes through the library's buffer of 15 characters with the call's return code; a library
// without the call (or none at all) answers the communication error and leaves the number empty.
TEST_F(ImpressoraFiscalTest, SerialNumberThroughTheLibrarysBuffer)
{
    definir(1, 1, 6, 0, 0);
    QString serie;
    EXPECT_EQ(biblioteca.NumeroSerie(serie), 1);
    // The expected number has exactly 15 characters, so a lost last character or a stray one after
    // it fails here.
    EXPECT_EQ(serie, QStringLiteral("BE0912345678901"));
    definir(-5, 1, 6, 0, 0);
    EXPECT_EQ(biblioteca.NumeroSerie(serie), -5);
    TBibliotecaImpressoraFiscal ausente(QStringLiteral("/nao/existe/BEMAFI32"));
    QString nenhuma;
    EXPECT_EQ(ausente.NumeroSerie(nenhuma), 0);
    EXPECT_TRUE(nenhuma.isEmpty());
}

TEST_F(ImpressoraFiscalTest, AMissingLibraryAnswersTheCommunicationError)
{
    TBibliotecaImpressoraFiscal ausente(QStringLiteral("/nao/existe/BEMAFI32"));
    EXPECT_FALSE(ausente.Carregada());
    EXPECT_FALSE(ausente.Erro().isEmpty());
    InstalarBibliotecaImpressoraFiscal(&ausente);
    EXPECT_EQ(AcionarGaveta(), 0);
    EXPECT_FALSE(VerificarGavetaAberta());
    // With no library the list is empty but present, so the caller does not mistake the absence
    // for a NAK.
    EXPECT_TRUE(LerStatusImpressoraFiscal()->isEmpty());
}

// The calls of the signed files through the library file: the version read from its buffer, a null origin passed
// as null, and a function the file lacks told before it is called.
TEST_F(ImpressoraFiscalTest, SignedFileCallsThroughTheLibraryFile)
{
    definir(1, 1, 6, 0, 0);
    QString versao;
    EXPECT_EQ(biblioteca.VersaoDll(versao), 1);
    EXPECT_EQ(versao.trimmed(), QStringLiteral("6,1,1,6"));
    // The double answers 1 when the origin arrives as null and -2 when it is given, so the return
    // code reveals which pointer was passed.
    EXPECT_EQ(biblioteca.ArquivoMFDPath({}, QStringLiteral("/tmp/a.txt"), QStringLiteral("01/03/2026"),
                                        QStringLiteral("31/03/2026"), QStringLiteral("D"), QStringLiteral("1"), 1,
                                        QStringLiteral("AA"), QStringLiteral("BB"), 1),
              1);
    EXPECT_EQ(biblioteca.ArquivoMFDPath(QStringLiteral("origem.mfd"), QStringLiteral("/tmp/a.txt"),
                                        QStringLiteral("01/03/2026"), QStringLiteral("31/03/2026"), QStringLiteral("D"),
                                        QStringLiteral("1"), 1, QStringLiteral("AA"), QStringLiteral("BB"), 1),
              -2);
    EXPECT_TRUE(biblioteca.PossuiFuncao(QStringLiteral("Bematech_FI_VersaoDll")));
    EXPECT_FALSE(biblioteca.PossuiFuncao(QStringLiteral("Bematech_FI_DownloadMF")));
    // The double lacks this function, and the wrapper answers 0, the same code as for a library
    // that is not there.
    EXPECT_EQ(biblioteca.DownloadMF(QStringLiteral("/tmp/mf.bin")), 0);
}

} // namespace
