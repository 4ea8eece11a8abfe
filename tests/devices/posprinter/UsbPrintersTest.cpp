// The receipt-printer hooks against doubles of the makers' libraries, copied into a program folder of the test's
// own: what the hooks send and read through them, the port names, the refusals and the Epson status emulation.
#include "devices/posprinter/UsbPrinters.h"
#include "tests/support/CaminhosTeste.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

class HooksUSB : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        anterior = qgetenv("TAVOREN_HOME");
        qputenv("TAVOREN_HOME", pasta.path().toUtf8());
        const QDir duplos(CaminhoCompilacao(TAVOREN_DUPLOS_POSPRINTER));
        for (const char* nome : {"HprtPrinter.dll", "InterfaceEpsonNF.dll"})
            ASSERT_TRUE(QFile::copy(duplos.filePath(QLatin1String(nome)), pasta.filePath(QLatin1String(nome))));
        epson.setFileName(pasta.filePath(QStringLiteral("InterfaceEpsonNF.dll")));
        elgin.setFileName(pasta.filePath(QStringLiteral("HprtPrinter.dll")));
        ASSERT_TRUE(epson.load()) << epson.errorString().toStdString();
        ASSERT_TRUE(elgin.load()) << elgin.errorString().toStdString();
    }
    void TearDown() override { qputenv("TAVOREN_HOME", anterior); }

    // The double's own controls. A hook that finishes unloads the library, and Qt shares one handle per file among
    // its QLibrary objects, so each control opens it through a new one.
    template <typename F>
    static F controle(const QLibrary& biblioteca, const char* nome)
    {
        QLibrary outra(biblioteca.fileName());
        outra.load();
        auto f = reinterpret_cast<F>(outra.resolve(nome));
        EXPECT_TRUE(f) << nome;
        return f;
    }
    void definirEpson(int inicia, int status, const char* slip, const char* modelo = "TM-T88 FB", int gaveta = 0)
    {
        using F = void (*)(int, int, int, int, int, const char*, const char*);
        controle<F>(epson, "Duplo_Definir")(inicia, 1, 1, status, gaveta, slip, modelo);
    }
    QString escritoEpson()
    {
        using F = const char* (*)();
        return QString::fromLatin1(controle<F>(epson, "Duplo_Escrito")());
    }

    QTemporaryDir pasta;
    QByteArray anterior;
    QLibrary epson, elgin;
};

QString mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EVUVuPosPrinterHook& e) {
        return e.message();
    }
    return {};
}

TEST_F(HooksUSB, PortaDeBibliotecaViraUSBEOutraFicaComoDada)
{
    struct Caso {
        const char* dada;
        const char* guardada;
    };
    for (const Caso& c : {Caso{"usb001", "USB"}, Caso{"DLL", "USB"}, Caso{"COM3", "COM3"}}) {
        TEpsonUSBPrinter hook;
        definirEpson(1, 0, "111");
        hook.Inicializar();
        hook.Conectar(QLatin1String(c.dada));
        EXPECT_EQ(hook.Porta(), QLatin1String(c.guardada)) << c.dada;
        using F = const char* (*)();
        EXPECT_EQ(QString::fromLatin1(controle<F>(epson, "Duplo_Porta")()), QLatin1String(c.guardada));
        hook.Desconectar();
        EXPECT_TRUE(hook.Porta().isEmpty());
    }
}

TEST_F(HooksUSB, ElginCriaOObjetoI7AbrePelaPortaUSBEEscreveELeDireto)
{
    using Definir = void (*)(int, int, int, const char*);
    controle<Definir>(elgin, "Duplo_Definir")(0, 0, 0, "\x12OK");
    TElginUSBPrinter hook;
    EXPECT_TRUE(hook.BibliotecaExiste());
    hook.Inicializar();
    using Teste = int (*)();
    EXPECT_EQ(controle<Teste>(elgin, "Duplo_ModeloI7")(), 1);
    hook.Conectar(QStringLiteral("USB"));
    EXPECT_EQ(controle<Teste>(elgin, "Duplo_PortaUSB")(), 1);
    hook.EnviarDados(QByteArray("\x1B@Ola\n"));
    using Escrito = const char* (*)();
    EXPECT_EQ(QByteArray(controle<Escrito>(elgin, "Duplo_Escrito")()), QByteArray("\x1B@Ola\n"));
    EXPECT_EQ(hook.LerDados(), QByteArray("\x12OK"));
    hook.Finalizar();
    EXPECT_FALSE(hook.Inicializada());

    // A printer object the library refuses leaves the hook uninitialised; a port it refuses, unconnected.
    controle<Definir>(elgin, "Duplo_Definir")(7, 0, 0, "");
    EXPECT_EQ(mensagem([&] { hook.Inicializar(); }), QStringLiteral("Erro ao criar instância do Objeto da impressora ELGIN: 7"));
    EXPECT_FALSE(hook.Inicializada());
    controle<Definir>(elgin, "Duplo_Definir")(0, 3, 0, "");
    hook.Inicializar();
    EXPECT_EQ(mensagem([&] { hook.Conectar(QStringLiteral("usb")); }),
              QStringLiteral("Erro ao Abrir porta USB da impressora ELGIN"));
    EXPECT_FALSE(hook.Conectada());
    EXPECT_TRUE(hook.Porta().isEmpty());
}

TEST_F(HooksUSB, SemConexaoOuSemBibliotecaRecusa)
{
    TEpsonUSBPrinter epsonHook;
    TElginUSBPrinter elginHook;
    EXPECT_EQ(mensagem([&] { epsonHook.EnviarDados("x"); }), QStringLiteral("Não conectado a impressora EPSON"));
    EXPECT_EQ(mensagem([&] { elginHook.LerDados(); }), QStringLiteral("Não conectado a impressora ELGIN"));
    EXPECT_EQ(mensagem([&] { elginHook.Conectar(QStringLiteral("USB")); }),
              QStringLiteral("TElginUSBPrinter não foi inicializada"));

    QTemporaryDir semBibliotecas;
    qputenv("TAVOREN_HOME", semBibliotecas.path().toUtf8());
    EXPECT_FALSE(elginHook.BibliotecaExiste());
    EXPECT_EQ(mensagem([&] { elginHook.Inicializar(); }),
              QStringLiteral("Erro ao carregar a função: PrtPrinterCreatorW na Biblioteca: HprtPrinter.dll"));
    EXPECT_FALSE(elginHook.Inicializada());
}

TEST_F(HooksUSB, ClasseRegistradaDuasVezesFicaUmaSo)
{
    auto conta = [](const QString& nome) {
        return std::count_if(ClassesHook().begin(), ClassesHook().end(), [&](const TClasseHook& c) { return c.Nome == nome; });
    };
    EXPECT_EQ(conta(QStringLiteral("TEpsonUSBPrinter")), 1);
    RegistrarClasseHook({QStringLiteral("TEpsonUSBPrinter"), QStringLiteral("EPSON"), [] { return std::make_unique<TEpsonUSBPrinter>(); }});
    EXPECT_EQ(conta(QStringLiteral("TEpsonUSBPrinter")), 1);
    EXPECT_EQ(conta(QStringLiteral("TElginUSBPrinter")), 1);
    auto hook = CriarHook(QStringLiteral("elgin"));
    ASSERT_TRUE(hook);
    EXPECT_EQ(hook->NomeBiblioteca(), QStringLiteral("HprtPrinter.dll"));
}

TEST_F(HooksUSB, EpsonEmulaStatusEInformacoes)
{
    struct Caso {
        QByteArray pedido;
        int status, gaveta;
        const char* slip;
        const char* modelo;
        QByteArray resposta;
    };
    const Caso casos[] = {
        {QByteArray("\x10\x04\x05", 3), 0, 0, "101", "TM-T88 FB", QByteArray(1, char(46))},  // 6 + 8 + 32
        {QByteArray("\x10\x04\x05", 3), 0, 0, "000", "TM-T88 FB", QByteArray(1, char(6 | 32 | 64))},
        {QByteArray("\x10\x04\x05", 3), 0, 0, "111", "TM-T88 FB", QByteArray(1, char(6 | 8))},
        {QByteArray("\x10\x04\x01", 3), 0, 2, "", "TM-T88 FB", QByteArray(1, char(4))},
        {QByteArray("\x10\x04\x02", 3), 0, 0, "", "TM-T88 FB", QByteArray(1, char(64))},
        {QByteArray("\x10\x04\x02", 3), 32, 0, "", "TM-T88 FB", QByteArray(1, char(32))},
        {QByteArray("\x10\x04\x04", 3), 5, 0, "", "TM-T88 FB", QByteArray(1, char(4))},
        {QByteArray("\x10\x04\x04", 3), 32, 0, "", "TM-T88 FB", QByteArray(1, char(64))},
        {QByteArray("\x10\x04\x07", 3), 32, 0, "", "TM-T88 FB", QByteArray(1, char(0))},
        {QByteArray("\x1DI2"), 0, 0, "", "TM-H6000 FB", QByteArray(1, char(10))},
        {QByteArray("\x1DI2"), 0, 0, "", "TM-T88 FB", QByteArray(1, char(2))},
        {QByteArray("\x1DIB"), 0, 0, "", "TM-T88 FB", QByteArray("_EPSON")},
        {QByteArray("\x1DIC"), 0, 0, "", "  TM-T88 FB ", QByteArray("TM-T88 FB")},
        {QByteArray("\x1DID"), 0, 0, "", "TM-T88 FB", QByteArray("EPS123")},
        {QByteArray("\x1C" "b"), 0, 0, "", "TM-T88 FB", QByteArray()},
    };
    for (const Caso& c : casos) {
        TEpsonUSBPrinter hook;
        definirEpson(1, c.status, c.slip, c.modelo, c.gaveta);
        hook.Inicializar();
        hook.Conectar(QStringLiteral("USB"));
        hook.EnviarDados(c.pedido);
        EXPECT_EQ(hook.LerDados(), c.resposta) << c.pedido.toHex().toStdString();
        EXPECT_TRUE(hook.LerDados().isEmpty()) << "the request is answered once";
        EXPECT_TRUE(escritoEpson().isEmpty()) << "status and information requests never reach the printer";
    }
    TEpsonUSBPrinter hook;
    definirEpson(1, 0, "", "TM-T88 FB");
    hook.Inicializar();
    hook.Conectar(QStringLiteral("USB"));
    hook.EnviarDados("\x1B@Texto\n");
    EXPECT_EQ(escritoEpson(), QStringLiteral("\x1B@Texto\n"));
    // The model is read from the library once and kept.
    hook.EnviarDados("\x1DIC");
    hook.LerDados();
    hook.EnviarDados("\x1DIC");
    hook.LerDados();
    using F = int (*)();
    EXPECT_EQ(controle<F>(epson, "Duplo_LeiturasModelo")(), 1);
}

} // namespace
} // namespace tavoren::test
