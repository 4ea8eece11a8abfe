// The fiscal printer component's configuration and activation: the model change, the port search.

#include "ECFSimulado.h"

#include "devices/VUVuECFModelos.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "devices/bematech/VUVuECFBematech.h"
#include "devices/fiscnet/VUVuECFFiscNET.h"
#include "devices/sweda/VUVuECFSweda.h"
#include "devices/sweda/VUVuECFSwedaSTX.h"
#include "platform/BibliotecaDaruma.h"
#include "platform/BibliotecaEpson.h"
#include "platform/BibliotecaImpressoraFiscal.h"
#include "platform/BibliotecaLeitura.h"
#include "platform/BibliotecaSweda.h"
#include "tests/devices/BancadaECF.h"
#include "tests/support/BematechSimulada.h"
#include "tests/support/EscECFSimulada.h"
#include "tests/support/FiscNETSimulada.h"
#include "tests/support/duplos/InterfaceEpsonDuplo.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Takes the printer component, its simulated printer and a scratch folder from ECFSimulado, and
// adds the clean-up of the one process-wide setting these tests touch: the list of serial ports
// that the search walks through.
class VUVuECFTest : public ECFSimulado {
protected:
    void TearDown() override
    {
        // The lister installed by the port search test captures that test's locals by reference.
        // They are already gone when TearDown runs, so it has to be dropped here before anything
        // else can call it.
        TVUVuDevice::DefinirListaPortasSeriais({});
        ECFSimulado::TearDown();
    }
};

TEST_F(VUVuECFTest, PortSearchWrittenInCapitalsFindsThePrinterThatAnswers)
{
    TImpressoraSimulada muda{kFatorRelogio};
    for (int i = 0; i < 8; ++i)
        muda.Silenciar();
    // The silent printer comes first in the list, so the search must give up on it and move on
    // before it reaches the one that answers.
    TVUVuDevice::DefinirListaPortasSeriais([&] { return QStringList{muda.Porta(), impressora.Porta()}; });
    ecf.SetPorta(QStringLiteral("PROCURAR"));
    ecf.Ativar();
    EXPECT_TRUE(ecf.Ativo());
    // After a successful search, Porta holds the port that was found and no longer the search
    // word.
    EXPECT_EQ(ecf.Porta(), impressora.Porta());
    // A silent port costs the search one command and no second try, so a long list of dead ports
    // is passed quickly.
    EXPECT_EQ(muda.Comandos(), QStringList{QStringLiteral("VE")});
    EXPECT_TRUE(ecf.ReTentar());  // the search's own settings are put back
    EXPECT_EQ(ecf.TimeOut(), 3);

    // A printer emulated on a plain printer has no port to search for.
    ecf.Desativar();
    ecf.SetModelo(ecfNaoFiscal);
    ecf.SetPorta(QStringLiteral("procurar"));
    try {
        ecf.Ativar();
        FAIL();
    } catch (const EVUVuECFErro& e) {
        // Just the start of the message is compared, as the component is free to add more text
        // after it.
        EXPECT_TRUE(e.Mensagem().startsWith(
            QStringLiteral("Modelo: NaoFiscal não consegue efetuar busca automática de Porta")));
    }
    EXPECT_FALSE(ecf.Ativo());
}

TEST_F(VUVuECFTest, ModelChangeCarriesTheSettingsAndTakesTheNewDriversOwn)
{
    ecf.SetModelo(ecfDaruma);
    EXPECT_EQ(ecf.PaginaDeCodigo(), 28591);
    // The driver's address is its identity here: choosing the same model again must leave the
    // object in place, so references taken from ECF() stay good. Choosing another model is what
    // replaces it.
    TVUVuECFClass* daruma = &ecf.ECF();
    ecf.SetModelo(ecfDaruma);
    EXPECT_EQ(&ecf.ECF(), daruma);  // the same model keeps its driver

    ecf.SetTimeOut(7);
    // The order matters. The time-out is already 7 when 10 is asked for, so the value is cut to 7.
    ecf.SetTempoInicioMsg(10);
    EXPECT_EQ(ecf.TempoInicioMsg(), 7);  // never beyond the time-out
    ecf.SetMsgAguarde(QStringLiteral("Espere %d s"));
    ecf.SetOperador(QStringLiteral("MARIA"));
    ecf.SetDecimaisQtd(2);
    ecf.SetLinhasEntreCupons(3);
    ecf.SetMsgPausaRelatorio(QStringLiteral("outra"));
    // Set away from Daruma's 28591 so that the check after the model change can tell three
    // outcomes apart: 1252 carried over, 28591 left behind, or Bematech's own 850.
    ecf.SetPaginaDeCodigo(1252);
    ecf.InfoRodapeCupom().SetMD5(QStringLiteral("ABC"));
    ecf.InfoRodapeCupom().PreVenda = QStringLiteral("12");
    bool log = false;
    // The handler is given to the component before the model change. The log line written further
    // down goes through the new driver, so the flag turns true only if the handler was passed on
    // to it.
    ecf.SetOnGravarLog([&](const QString&, bool&) { log = true; });

    ecf.SetModelo(ecfBematech);
    EXPECT_EQ(ecf.ModeloStr(), QStringLiteral("Bematech"));
    EXPECT_EQ(ecf.TimeOut(), 7);
    EXPECT_EQ(ecf.TempoInicioMsg(), 7);
    EXPECT_EQ(ecf.MsgAguarde(), QStringLiteral("Espere %d s"));
    EXPECT_EQ(ecf.Operador(), QStringLiteral("MARIA"));
    EXPECT_EQ(ecf.DecimaisQtd(), 2);
    EXPECT_EQ(ecf.LinhasEntreCupons(), 3);
    EXPECT_EQ(ecf.ArqLOG(), pasta.filePath(QStringLiteral("ecf.log")));
    EXPECT_EQ(ecf.InfoRodapeCupom().MD5(), QStringLiteral("ABC"));
    // The footer is carried in part: the MD5 survives the change of model, while the pre-sale
    // number comes back empty.
    EXPECT_EQ(ecf.InfoRodapeCupom().PreVenda, QString());
    EXPECT_EQ(ecf.PaginaDeCodigo(), 850);  // the new driver's
    EXPECT_EQ(ecf.MsgPausaRelatorio(), QStringLiteral("Destaque a %dª via, <ENTER> proxima, %d seg."));
    EXPECT_TRUE(ecf.IdentificaConsumidorRodape());
    ecf.ECF().GravaLog(QStringLiteral("x"));
    EXPECT_TRUE(log);

    EXPECT_THROW(ecf.SetDecimaisPreco(4), EVUVuECFErro);
    // This model is refused as soon as it is chosen, with no need to activate the component first.
    EXPECT_THROW(ecf.SetModelo(ecfECFVirtual), EVUVuECFErro);
}

TEST_F(VUVuECFTest, EachModelHasItsNameAndRefusesWhatItsProtocolDoesNotYetBring)
{
    // One row per model: the name shown to the user, the code page, and the driver's flags for MFD
    // and for identifying the consumer in the footer.
    struct Caso {
        TVUVuECFModelo modelo;
        const char* nome;
        int pagina;
        bool mfd, consumidor;
    };
    const Caso casos[] = {{ecfBematech, "Bematech", 850, false, true},   {ecfDaruma, "Daruma", 28591, false, true},
                          {ecfEpson, "Epson", 850, true, true},          {ecfEscECF, "EscECF", 1252, true, true},
                          {ecfNaoFiscal, "NaoFiscal", 0, false, false},  {ecfSweda, "Sweda", 0, false, false},
                          {ecfSwedaSTX, "SWEDA", 1252, false, true},     {ecfQuattro, "Quattro", 0, false, false},
                          {ecfFiscNET, "FiscNET", 850, true, true},      {ecfNCR, "NCR 7167/7197", 0, true, true},
                          {ecfSchalter, "Schalter", 0, false, false},    {ecfMecaf, "Mecaf", 0, false, false},
                          {ecfDataRegis, "DataRegis", 0, false, false},  {ecfUrano, "Urano", 0, false, false},
                          {ecfYanco, "Yanco", 0, false, false},          {ecfICash, "ICash", 0, false, true}};
    // Built with their own tests (VUVuECFNCRTest.cpp, VUVuECFDataRegisTest.cpp, VUVuECFQuattroTest.cpp,
    // VUVuECFSchalterTest.cpp, VUVuECFMecafTest.cpp, VUVuECFICashTest.cpp, VUVuECFUranoTest.cpp,
    // VUVuECFYancoTest.cpp).
    const std::set<TVUVuECFModelo> comProtocolo = {ecfNCR,   ecfDataRegis, ecfQuattro, ecfSchalter,
                                                   ecfMecaf, ecfICash,     ecfUrano,   ecfYanco};
    // One component goes through all the rows in turn, so a value left over from the previous
    // driver would show. NaoFiscal, for example, must report code page 0 right after EscECF's
    // 1252, and MFD false after EscECF's true.
    for (const Caso& c : casos) {
        ecf.SetModelo(c.modelo);
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ecf.ModeloStr(), QString::fromUtf8(c.nome));
        EXPECT_EQ(ecf.PaginaDeCodigo(), c.pagina);
        EXPECT_EQ(ecf.MFD(), c.mfd);
        if (c.modelo == ecfSwedaSTX || c.modelo == ecfFiscNET) {  // built: VUVuECFSwedaSTXTest.cpp, VUVuECFFiscNETTest.cpp
            EXPECT_EQ(ecf.IdentificaConsumidorRodape(), c.consumidor);
            continue;
        }
        // Rows of these models are compared up to the MFD flag.
        if (comProtocolo.count(c.modelo))
            continue;
        EXPECT_EQ(ecf.IdentificaConsumidorRodape(), c.consumidor);
        if (c.modelo == ecfBematech || c.modelo == ecfDaruma || c.modelo == ecfNaoFiscal || c.modelo == ecfEpson ||
            c.modelo == ecfSweda || c.modelo == ecfEscECF)
            continue;  // built (VUVuECFBematechTest.cpp, VUVuECFDarumaTest.cpp, VUVuECFEmuladorTest.cpp,
                       // VUVuECFEpsonTest.cpp, VUVuECFSwedaTest.cpp,
                       // VUVuECFEscECFTest.cpp)
        try {
            ecf.ECF().AbreCupom();
            FAIL();
        } catch (const EVUVuECFCMDInvalido& e) {
            EXPECT_EQ(e.Mensagem(), QStringLiteral("Procedure: AbreCupom \r\n não implementada para a Impressora: ")
                                        + QString::fromUtf8(c.nome));
        }
    }
}

// The rounding of item totals is each driver's own (the emulated printer rounds, a printer's driver starts without)
// until the program sets it on the component; then every model chosen afterwards keeps what it set.
TEST_F(VUVuECFTest, ItemRoundingIsEachDriversOwnUntilTheProgramSetsIt)
{
    // Nothing has been set on the component yet, so each change of model shows the new driver's
    // own value: false for Bematech, then true for the emulated printer.
    ecf.SetModelo(ecfBematech);
    EXPECT_FALSE(ecf.ArredondaItemMFD());
    ecf.SetModelo(ecfNaoFiscal);
    EXPECT_TRUE(ecf.ArredondaItemMFD()) << "the previous driver's flag copied over the emulated printer's own";
    ecf.SetArredondaItemMFD(false);
    // The detour through another model is needed because choosing the current one again keeps its
    // driver. Coming back to NaoFiscal builds a new driver whose own value is true, so a result of
    // false can only come from the component.
    ecf.SetModelo(ecfBematech);
    ecf.SetModelo(ecfNaoFiscal);
    EXPECT_FALSE(ecf.ArredondaItemMFD());
    // The same check the other way round: the program's true must win over Bematech's own false.
    ecf.SetArredondaItemMFD(true);
    ecf.SetModelo(ecfBematech);
    EXPECT_TRUE(ecf.ArredondaItemMFD());
}

// A make's driver started only to load its maker's library, with a loader that records the file it is asked for and
// refuses it: the files asked for.
template <typename Carregador>
QStringList ArquivosPedidos(Carregador (*Instalar)(Carregador), TVUVuECFModelo Modelo,
                            const std::function<void(TVUVuECF&)>& Carregar)
{
    QStringList caminhos;
    // Instalar hands back the loader that was in place, which is kept so it can be restored. The
    // return type has to be spelled out: the body only throws, so it would be deduced as void and
    // would not convert to a loader that returns a library.
    const Carregador anterior = Instalar([&](const QString& a) -> typename Carregador::result_type {
        caminhos << a;
        throw EVUVuECFErro(QStringLiteral("biblioteca de teste"));
    });
    {
        // The inner block destroys the component while the recording loader is still installed, so
        // nothing it does on the way out reaches the real one.
        TVUVuECF ecf;
        ecf.SetModelo(Modelo);
        ecf.SetExibeMensagem(false);
        ecf.SetBloqueiaMouseTeclado(false);
        // With retries and messages off, the refused load comes straight back as an exception and
        // does not wait for an answer from a user.
        ecf.SetReTentar(false);
        // A non-fatal check, so the previous loader is put back even when the expected exception
        // does not come.
        EXPECT_THROW(Carregar(ecf), EVUVuECFErro);
    }
    Instalar(anterior);
    return caminhos;
}

// Without PathDLL every make that loads a maker's library loads it from the program's folder, never by a bare name
// the system's library path would decide.
TEST(VUVuECFBibliotecaTest, MakersLibraryFromTheProgramsFolderWhenNoPathIsSet)
{
    // Each make reaches its library by a different route, so a row carries its own way of getting
    // there along with the file name expected inside the program's folder.
    struct Caso {
        const char* nome;
        QString arquivo;
        // Loads the make's library with the program's folder `Programa` and no PathDLL; the files asked for.
        std::function<QStringList(const QString& Programa)> carregar;
    };
    // Epson and ESC/ECF share a library and go through a whole activation against a simulated one,
    // where the other makes stop at a refused load. The result is a function that builds all its
    // simulated parts afresh when called.
    const auto epson = [](TVUVuECFModelo Modelo) {
        return [Modelo](const QString&) {
            TRelogioAcelerado relogio{kFatorRelogio};
            const IRelogioDispositivo* anterior = InstalarRelogioDispositivo(&relogio);
            TInterfaceEpsonSimulada biblioteca;
            TProtocoloEscECFSimulado escecf{TProtocoloEscECFSimulado::Epson};
            // Only the ESC/ECF driver sends that protocol's texts through the library, so the
            // simulated protocol is connected for that model alone. It shares the library's
            // printer state.
            if (Modelo == ecfEscECF)
                biblioteca.EscECF = [&](const QByteArray& c) { return escecf.Texto(c, biblioteca.Estado); };
            const auto carregador = InstalarCarregadorBibliotecaEpson(biblioteca.Carregador());
            {
                // The component lives in a block of its own because it uses the simulated library
                // and clock, which must outlive it. Both are replaced by the earlier ones only
                // after it is gone.
                TVUVuECF ecf;
                ecf.SetModelo(Modelo);
                ecf.SetPorta(QStringLiteral("USB"));
                ecf.SetTimeOut(3);
                ecf.SetExibeMensagem(false);
                ecf.SetBloqueiaMouseTeclado(false);
                ecf.SetReTentar(false);
                try {
                    ecf.Ativar();
                } catch (const std::exception& e) {
                    // The failure is recorded without leaving the function, so that the loader and
                    // the clock are still restored.
                    ADD_FAILURE() << e.what();
                }
                ecf.Desativar();
            }
            InstalarCarregadorBibliotecaEpson(carregador);
            InstalarRelogioDispositivo(anterior);
            return biblioteca.Carregados;
        };
    };
    // Creates a file in the given folder and returns its full path. The file is flushed and closed
    // as the helper returns, so the caller can use it at once.
    const auto arquivo = [](const QString& Pasta, const char* Nome, const QByteArray& Conteudo) {
        QFile f(Pasta + u'/' + QLatin1String(Nome));
        f.open(QIODevice::WriteOnly);
        f.write(Conteudo);
        return f.fileName();
    };
    const Caso casos[] = {
        {"Epson", QStringLiteral("InterfaceEpson.dll"), epson(ecfEpson)},
        {"ESC/ECF", QStringLiteral("InterfaceEpson.dll"), epson(ecfEscECF)},
        {"Bematech", QStringLiteral("Bemafi32.dll"),
         [](const QString&) {
             return ArquivosPedidos(InstalarCarregadorBibliotecaImpressoraFiscal, ecfBematech, [](TVUVuECF& ecf) {
                 // The cast is valid because ArquivosPedidos has just chosen the matching model,
                 // and it is needed because the loading method is called on the concrete driver.
                 // The Sweda and FiscNET rows rely on the same pairing.
                 static_cast<TVUVuECFBematech&>(ecf.ECF()).CarregaFuncoesDLL();
             });
         }},
        {"Daruma", QStringLiteral("DarumaFrameWork.dll"),
         [&](const QString& Programa) {
             // Daruma's library is reached by programming a bitmap, so a file must exist to be
             // passed. It holds just the two letters every BMP file starts with, as the load is
             // refused before a picture is needed.
             const QString bmp = arquivo(Programa, "logo.bmp", "BM");
             return ArquivosPedidos(InstalarCarregadorBibliotecaDaruma, ecfDaruma, [bmp](TVUVuECF& ecf) {
                 ecf.ECF().MFD = true;
                 ecf.ECF().ProgramarBitmapPromocional(1, bmp, 0);
             });
         }},
        {"Sweda STX", QStringLiteral("CONVECF.DLL"),
         [](const QString&) {
             return ArquivosPedidos(InstalarCarregadorBibliotecaSweda, ecfSwedaSTX, [](TVUVuECF& ecf) {
                 static_cast<TVUVuECFSwedaSTX&>(ecf.ECF()).CarregaFuncoesDLL();
             });
         }},
        {"Sweda", QStringLiteral("CONVECF.DLL"),
         [&](const QString& Programa) {
             // An empty Swmfd.dll is placed in the folder beforehand, and CONVECF.DLL must still
             // be the first file asked for.
             arquivo(Programa, "Swmfd.dll", {});
             return ArquivosPedidos(InstalarCarregadorBibliotecaSweda, ecfSweda, [](TVUVuECF& ecf) {
                 static_cast<TVUVuECFSweda&>(ecf.ECF()).CarregaFuncoesDLL();
             });
         }},
        {"FiscNET", QStringLiteral("Leitura.dll"),
         [](const QString&) {
             return ArquivosPedidos(InstalarCarregadorBibliotecaLeitura, ecfFiscNET, [](TVUVuECF& ecf) {
                 static_cast<TVUVuECFFiscNET&>(ecf.ECF()).CarregaFuncoesDLL();
             });
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh folder for each make, named as the program's folder through TAVOREN_HOME, so
        // files laid down for one row cannot influence another.
        QTemporaryDir programa;
        const QByteArray homeAnterior = qgetenv("TAVOREN_HOME");
        qputenv("TAVOREN_HOME", QFile::encodeName(programa.path()));
        const QStringList carregados = c.carregar(programa.path());
        // Only the first file asked for counts, and it must be the full path: a bare
        // "Bemafi32.dll" would fail. If nothing was asked for, value(0) gives an empty string and
        // the check fails without reading past the list.
        EXPECT_EQ(carregados.value(0), programa.filePath(c.arquivo)) << carregados.join(u'|').toStdString();
        // qgetenv gives an empty array for a variable that was not set, and in that case it is
        // removed again.
        if (homeAnterior.isEmpty())
            qunsetenv("TAVOREN_HOME");
        else
            qputenv("TAVOREN_HOME", homeAnterior);
    }
}

// The payment-form table read at the coupon's first payment, its answer lost, cut or garbled: read again at once; a
// read that fails every time leaves the table unread - never empty - so the next payment reads it again, with the
// printer made inactive and active in between or not, and the coupon is paid and closed.
template <typename Protocolo>
void formasPagamentoLidasDeNovo(TVUVuECFModelo Modelo, std::initializer_list<TImpressoraSimulada::Resposta::Tipo> Falhas,
                                const QByteArray& Leitura, const QByteArray& Pagamento, const QString& Forma,
                                const std::function<void(TVUVuECF&)>& Vender, const std::function<void(TVUVuECF&)>& Fechar)
{
    using R = TImpressoraSimulada::Resposta;
    const int todas = 3;  // the tries of a read (ExecutarLeitura)
    // Each kind of failure gets three runs: one failed try, three failed tries, and three failed
    // tries with the printer deactivated and activated before paying again.
    for (const R::Tipo falha : Falhas)
        for (const int vezes : {1, todas})
            for (const bool reativar : {false, true}) {
                // A single failed try is made good inside the same payment, so there is no second
                // payment for a reactivation to come before.
                if (vezes == 1 && reativar)
                    continue;
                SCOPED_TRACE(QStringLiteral("falha %1, %2 vez(es)%3").arg(int(falha)).arg(vezes).arg(reativar ? ", reativada" : "")
                                 .toStdString());
                TBancadaECF<Protocolo> b(Modelo);
                Vender(b.ecf);
                // The table may already have been read by now. Discarding it forces the payment
                // below to read it, which is where the failures are waiting.
                b.ecf.ECF().DescartarTabela(TVUVuECFClass::TTabelaECF::FormasPagamento);
                // The failures are tied to the table's read command, so the sale and the payment
                // themselves are answered normally.
                for (int i = 0; i < vezes; ++i)
                    b.impressora.FalharResposta(falha, Leitura);
                try {
                    b.ecf.EfetuaPagamento(Forma, 10);
                    // Getting here without an exception is right only when one try failed and the
                    // next one succeeded. With three failures the payment must not go through.
                    EXPECT_EQ(vezes, 1) << "paid with a table never read";
                } catch (const EVUVuECFErro& e) {
                    EXPECT_EQ(vezes, todas) << qPrintable(e.Mensagem());
                    // An error about the payment form would mean the failed read was taken as an
                    // empty table in which the form was not found. The error must come from the
                    // read itself.
                    EXPECT_FALSE(e.Mensagem().contains(QStringLiteral("Forma de Pagamento"))) << qPrintable(e.Mensagem());
                    if (reativar) {
                        b.ecf.Desativar();
                        b.ecf.Ativar();
                    }
                    // The failures are used up by now, so this payment reads the table properly,
                    // provided the driver still counts it as unread.
                    b.ecf.EfetuaPagamento(Forma, 10);
                }
                // No failure may be left over. One that remained would show that the table was
                // read fewer times than the run intends.
                EXPECT_TRUE(b.impressora.RoteiroVazio());
                Fechar(b.ecf);
                EXPECT_EQ(b.impressora.Estado().CuponsFechados, 1);
                int pagamentos = 0;
                // Counts the payment commands the printer received, each match adding one. A
                // payment stopped by the failed read must not have sent its own command, so the
                // total stays at 1 even when EfetuaPagamento was called twice.
                for (const QString& c : b.impressora.Comandos())
                    pagamentos += c.toLatin1().startsWith(Pagamento);
                EXPECT_EQ(pagamentos, 1) << "paid once";
            }
}

TEST(VUVuECFFormasPagamentoTest, AReadThatFailsLeavesTheTableUnreadForTheNextPayment)
{
    {
        SCOPED_TRACE("Bematech");
        formasPagamentoLidasDeNovo<TProtocoloBematechSimulado>(
            ecfBematech, {TImpressoraSimulada::Resposta::Cortada}, QByteArray("\x1c#") + char(49), "\x1cH", QStringLiteral("01"),
            [](TVUVuECF& ecf) {
                // The sale has to end with the subtotal, because the shared routine goes on
                // directly to the payment.
                ecf.AbreCupom();
                ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 1, 10.00, 0,
                              QStringLiteral("UN"), QStringLiteral("$"));
                ecf.SubtotalizaCupom(0);
            },
            [](TVUVuECF& ecf) { ecf.FechaCupom(); });
    }
    {
        SCOPED_TRACE("FiscNET");
        formasPagamentoLidasDeNovo<TProtocoloFiscNETSimulado>(
            ecfFiscNET,
            {TImpressoraSimulada::Resposta::Perdida, TImpressoraSimulada::Resposta::Cortada,
             TImpressoraSimulada::Resposta::Ilegivel},
            "LeMeioPagamento;", "PagaCupom;", QStringLiteral("-2"),
            [](TVUVuECF& ecf) {
                // Here the sale is made on the driver itself and not through the component, so the
                // arguments the component would otherwise supply are written out. The payment
                // still goes through the component.
                ecf.ECF().AbreCupom();
                ecf.ECF().VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("0"), 1, 10.00, 0,
                                    QStringLiteral("UN"), QStringLiteral("$"), QStringLiteral("D"), -1);
                ecf.ECF().SubtotalizaCupom(0, {});
            },
            [](TVUVuECF& ecf) { ecf.ECF().FechaCupom({}, 0); });
    }
}

TEST_F(VUVuECFTest, APlainFileIsNeverAPort)
{
    // A file in the scratch folder whose name begins like a serial port's, given by its full path,
    // so that neither the name nor the file's existence may be enough to accept it as a port.
    const QString arquivo = pasta.filePath(QStringLiteral("COM_FALSA"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Known content, so that the read at the end can show whether activation wrote to the file
        // or truncated it. The block closes the file before the component is given its path.
        f.write("original");
    }
    ecf.SetPorta(arquivo);
    try {
        ecf.Ativar();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  QStringLiteral("A porta \"%1\" não é um dispositivo nem uma fila de impressão.").arg(arquivo));
    }
    // Refusing the port is not enough: the file must also be untouched, with no command bytes
    // written to it, and the component must stay inactive.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("original"));
    EXPECT_FALSE(ecf.Ativo());
}

} // namespace
