// The fiscal printer component's configuration and activation: the model change, the port search.

#include "ECFSimulado.h"

#include "devices/VUVuECFModelos.h"
#include "devices/devicelayer/VUVuDevice.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

class VUVuECFTest : public ECFSimulado {
protected:
    void TearDown() override
    {
        TVUVuDevice::DefinirListaPortasSeriais({});
        ECFSimulado::TearDown();
    }
};

TEST_F(VUVuECFTest, PortSearchWrittenInCapitalsFindsThePrinterThatAnswers)
{
    TImpressoraSimulada muda{kFatorRelogio};
    for (int i = 0; i < 8; ++i)
        muda.Silenciar();
    TVUVuDevice::DefinirListaPortasSeriais([&] { return QStringList{muda.Porta(), impressora.Porta()}; });
    ecf.SetPorta(QStringLiteral("PROCURAR"));
    ecf.Ativar();
    EXPECT_TRUE(ecf.Ativo());
    EXPECT_EQ(ecf.Porta(), impressora.Porta());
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
        EXPECT_TRUE(e.Mensagem().startsWith(
            QStringLiteral("Modelo: NaoFiscal não consegue efetuar busca automática de Porta")));
    }
    EXPECT_FALSE(ecf.Ativo());
}

TEST_F(VUVuECFTest, ModelChangeCarriesTheSettingsAndTakesTheNewDriversOwn)
{
    ecf.SetModelo(ecfDaruma);
    EXPECT_EQ(ecf.PaginaDeCodigo(), 28591);
    TVUVuECFClass* daruma = &ecf.ECF();
    ecf.SetModelo(ecfDaruma);
    EXPECT_EQ(&ecf.ECF(), daruma);  // the same model keeps its driver

    ecf.SetTimeOut(7);
    ecf.SetTempoInicioMsg(10);
    EXPECT_EQ(ecf.TempoInicioMsg(), 7);  // never beyond the time-out
    ecf.SetMsgAguarde(QStringLiteral("Espere %d s"));
    ecf.SetOperador(QStringLiteral("MARIA"));
    ecf.SetDecimaisQtd(2);
    ecf.SetLinhasEntreCupons(3);
    ecf.SetMsgPausaRelatorio(QStringLiteral("outra"));
    ecf.SetPaginaDeCodigo(1252);
    ecf.InfoRodapeCupom().SetMD5(QStringLiteral("ABC"));
    ecf.InfoRodapeCupom().PreVenda = QStringLiteral("12");
    bool log = false;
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
    EXPECT_EQ(ecf.InfoRodapeCupom().PreVenda, QString());
    EXPECT_EQ(ecf.PaginaDeCodigo(), 850);  // the new driver's
    EXPECT_EQ(ecf.MsgPausaRelatorio(), QStringLiteral("Destaque a %dª via, <ENTER> proxima, %d seg."));
    EXPECT_TRUE(ecf.IdentificaConsumidorRodape());
    ecf.ECF().GravaLog(QStringLiteral("x"));
    EXPECT_TRUE(log);

    EXPECT_THROW(ecf.SetDecimaisPreco(4), EVUVuECFErro);
    EXPECT_THROW(ecf.SetModelo(ecfECFVirtual), EVUVuECFErro);
}

TEST_F(VUVuECFTest, EachModelHasItsNameAndRefusesWhatItsProtocolDoesNotYetBring)
{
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

TEST_F(VUVuECFTest, APlainFileIsNeverAPort)
{
    const QString arquivo = pasta.filePath(QStringLiteral("COM_FALSA"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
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
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("original"));
    EXPECT_FALSE(ecf.Ativo());
}

} // namespace
