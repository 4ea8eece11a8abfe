// The label printer component: each language's whole print run on the wire against its golden file, the model
// change, the label states and the command list, the text's code pages, failed runs, the port's USB identification
// and the pause between blocks.

#include "EtiquetaTeste.h"

#include "devices/devicelayer/RelogioDispositivo.h"
#include "tests/support/CaminhosTeste.h"

#include <QRegularExpression>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class VUVuETQTest : public EtiquetaTeste {};

QByteArray golden(const QString& nome)
{
    QFile f(CaminhoFonte(TAVOREN_GOLDEN_DEVICES "/labels/") + nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(VUVuETQTest, TwoLabelsOfEachLanguageInOneWriteMatchTheirGoldenFiles)
{
    struct Caso {
        TVUVuETQModelo modelo;
        const char* arquivo;
        const char* fonte;
        int multH, multV;
        const char* tipoBarras;
    };
    const Caso casos[] = {
        {etqPpla, "ppla.prn", "2", 1, 1, "F"},
        {etqZPLII, "zplii.prn", "0", 20, 30, "E"},
        {etqEpl2, "epl2.prn", "2", 1, 1, "E30"},
        {etqEscLabel, "esclabel.prn", "0", 20, 30, "E"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        etq.SetModelo(c.modelo);
        // The settings the program leaves: tenths of a millimetre, 203 dpi, temperature 10, no speed.
        ASSERT_EQ(etq.Unidade(), etqDecimoDeMilimetros);
        etq.IniciarEtiqueta();
        etq.ImprimirTexto(orNormal, QString::fromLatin1(c.fonte), c.multH, c.multV, 100, 50,
                          QStringLiteral("Açúcar 5kg"));
        etq.ImprimirBarras(orNormal, QString::fromLatin1(c.tipoBarras), 3, 2, 200, 50, QStringLiteral("7891234567895"),
                           100, becSIM);
        etq.FinalizarEtiqueta(2, 0);
        etq.IniciarEtiqueta();
        etq.ImprimirCaixa(10, 20, 400, 300, 2, 5, 3);
        etq.Imprimir(1, 0);
        EXPECT_EQ(impressora.Recebido(), golden(QString::fromLatin1(c.arquivo)));
        EXPECT_EQ(etq.ListaCmd().Count(), 0);
        etq.Desativar();
        etq.SetModelo(etqNenhum);
    }
    // The log: the model changes, each call with its arguments, and the bytes sent with control bytes by name.
    const QString l = log();
    EXPECT_TRUE(l.contains(QStringLiteral("- SetModelo. etqZPLII"))) << l.toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("- ImprimirTexto:  Orientacao:orNormal, Fonte:2, MultiplicadorH:1, "
                                          "MultiplicadorV:1, Vertical:100, Horizontal:50, Texto:Açúcar 5kg, "
                                          "SubFonte:0, ImprimirReverso:False")));
    EXPECT_TRUE(l.contains(QStringLiteral("- ImprimirCaixa:  Vertical:10, Horizontal:20, Largura:400, Altura:300, "
                                          "EspessuraVertical:2, EspessuraHorizontal:5, Canto:3")));
    EXPECT_TRUE(l.contains(QStringLiteral("[STX]L[CR][STX]V0[CR]")));
    EXPECT_TRUE(l.contains(QStringLiteral("DESATIVAR")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^-- \\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3} \\r\\n-{80}\\r\\nATIVAR - "),
                                   QRegularExpression::MultilineOption)
                    .match(l)
                    .hasMatch())
        << l.left(200).toStdString();
    EXPECT_EQ(QFile(etq.ArqLOG).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

TEST_F(VUVuETQTest, ModelChangesLabelStatesCopiesFontsWidthsAndAccents)
{
    // A model change carries six settings over and gives the new driver its own five.
    etq.SetTemperatura(7);
    etq.SetLimparMemoria(false);
    etq.SetAvanco(3);
    etq.SetUnidade(etqPolegadas);
    etq.SetDPI(dpi300);
    etq.SetVelocidade(2);
    etq.SetOrigem(ogTop);
    etq.SetBackFeed(bfOn);
    etq.SetDeteccaoEtiqueta(mdeBlackMark);
    etq.SetGuilhotina(true);
    etq.SetPaginaDeCodigo(pce850);
    etq.SetModelo(etqZPLII);
    EXPECT_EQ(etq.ModeloStr(), QStringLiteral("ZPLII"));
    EXPECT_EQ(etq.Temperatura(), 7);
    EXPECT_FALSE(etq.LimparMemoria());
    EXPECT_EQ(etq.Avanco(), 3);
    EXPECT_EQ(etq.Unidade(), etqPolegadas);
    EXPECT_EQ(etq.DPI(), dpi300);
    EXPECT_EQ(etq.Velocidade(), 2);
    EXPECT_EQ(etq.Origem(), ogNone);
    EXPECT_EQ(etq.BackFeed(), bfNone);
    EXPECT_EQ(etq.DeteccaoEtiqueta(), mdeGap);
    EXPECT_FALSE(etq.Guilhotina());
    EXPECT_EQ(etq.PaginaDeCodigo(), pceNone);

    // The same model again only logs; a change while active is refused and keeps the driver.
    TVUVuETQClass* antes = &etq.Driver();
    etq.SetModelo(etqZPLII);
    EXPECT_EQ(&etq.Driver(), antes);
    etq.Ativar();
    EXPECT_EQ(erro([&] { etq.SetModelo(etqEpl2); }), QStringLiteral("Não é possível mudar o Modelo com VUVuETQ Ativo"));
    EXPECT_EQ(&etq.Driver(), antes);
    EXPECT_EQ(etq.Modelo(), etqZPLII);
    etq.Desativar();
    EXPECT_EQ(log().count(QStringLiteral("- SetModelo. etqZPLII")), 2);

    // PPLB printers speak EPL2.
    etq.SetModelo(etqPplb);
    EXPECT_EQ(etq.ModeloStr(), QStringLiteral("EPL2"));
    // Back to the settings the program leaves, which every later model carries over.
    etq.SetTemperatura(10);
    etq.SetLimparMemoria(true);
    etq.SetAvanco(0);
    etq.SetUnidade(etqDecimoDeMilimetros);
    etq.SetDPI(dpi203);
    etq.SetVelocidade(-1);

    // What one print run sends, on the wire.
    struct Caso {
        const char* nome;
        TVUVuETQModelo modelo;
        std::function<void(TVUVuETQ&)> run;
        QByteArray esperado;  // the whole run, or a part of it with `contem`
        bool contem;
    };
    const Caso casos[] = {
        {"a print without a label opened is a whole label: opening, elements, closing", etqEpl2,
         [](TVUVuETQ& e) {
             e.ImprimirTexto(orNormal, 1, 1, 1, 0, 0, QStringLiteral("X"));
             e.Imprimir(1, 0);
         },
         "R0,0\nO\nN\nD10\nZB\nA0,0,0,1,1,1,N,\"X\"\nP1\nN\n", false},
        {"an element added before the label opens follows the opening block", etqEpl2,
         [](TVUVuETQ& e) {
             e.ImprimirTexto(orNormal, 1, 1, 1, 0, 0, QStringLiteral("X"));
             e.IniciarEtiqueta();
             e.ImprimirTexto(orNormal, 1, 1, 1, 0, 0, QStringLiteral("Y"));
             e.Imprimir(1, 0);
         },
         "ZB\nA0,0,0,1,1,1,N,\"X\"\nA0,0,0,1,1,1,N,\"Y\"\nP1\nN\n", true},
        {"copies and feed of FinalizarEtiqueta are kept by Imprimir(1, 0)", etqPpla,
         [](TVUVuETQ& e) {
             e.IniciarEtiqueta();
             e.FinalizarEtiqueta(3, 5);
             e.Imprimir(1, 0);
         },
         "Q0003\rE\r\x02" "f225\r\x02Q\r", true},
        {"copies above 1 and a feed given to Imprimir replace them", etqPpla,
         [](TVUVuETQ& e) {
             e.FinalizarEtiqueta(3, 5);
             e.Imprimir(4, 7);
         },
         "Q0004\rE\r\x02" "f227\r\x02Q\r", true},
        {"copies 0 are 1", etqZPLII,
         [](TVUVuETQ& e) {
             e.FinalizarEtiqueta(0, 0);
             e.Imprimir(0, 0);
         },
         "^PQ1\r\n^XZ\r\n^MCY\r\n", true},
        {"font 12 is font C", etqZPLII,
         [](TVUVuETQ& e) {
             e.ImprimirTexto(orNormal, 12, 5, 5, 0, 0, QStringLiteral("X"));
             e.Imprimir();
         },
         "^FO0,0^ACN,5,5^FDX^FS\r\n", true},
        {"the left margin moves every element", etqZPLII,
         [](TVUVuETQ& e) {
             e.MargemEsquerda = 100;
             e.ImprimirCaixa(0, 0, 10, 10, 1, 1);
             e.MargemEsquerda = 0;
             e.Imprimir();
         },
         "^FO80,0^GB8,8,1,B,0^FS^FS\r\n", true},
        {"without a code page accents are dropped, other characters are blanks", etqEpl2,
         [](TVUVuETQ& e) {
             e.ImprimirTexto(orNormal, 1, 1, 1, 0, 0, QStringLiteral("ÀÅÆÇËÏÑÖÜÝ àåæçëïñöüý ß€"));
             e.Imprimir();
         },
         "\"AAACEINOUY aaaceinouy   \"\n", true},
        {"with code page 850 the text goes in its bytes", etqZPLII,
         [](TVUVuETQ& e) {
             e.SetPaginaDeCodigo(pce850);
             e.ImprimirTexto(orNormal, 1, 5, 5, 0, 0, QStringLiteral("Ação"));
             e.Imprimir();
         },
         "^PON\r\n^CI13\r\n^FO0,0^A1N,5,5^FH\\^FDA\\87\\C6o^FS\r\n", true},
        {"bar code text is sent unchanged", etqEpl2,
         [](TVUVuETQ& e) {
             e.SetPaginaDeCodigo(pce1252);
             e.ImprimirBarras(orNormal, QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2"), 0, 0,
                              QStringLiteral("AB-12"), 10);
             e.Imprimir();
         },
         "I8,A,001\nB0,0,0,1,2,3,8,N,\"AB-12\"\n", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        etq.SetModelo(c.modelo);
        c.run(etq);
        const QByteArray recebido = impressora.Recebido();
        if (c.contem)
            EXPECT_TRUE(recebido.contains(c.esperado)) << recebido.toStdString();
        else
            EXPECT_EQ(recebido, c.esperado);
        etq.Desativar();
        etq.SetModelo(etqNenhum);
    }

    // Clearing the memory goes twice a run: in the first opening and after the last closing.
    etq.SetModelo(etqZPLII);
    etq.SetLimparMemoria(true);
    etq.Imprimir();
    EXPECT_EQ(impressora.Recebido().count("^MCY"), 2);
    etq.SetLimparMemoria(false);
    etq.Imprimir();
    EXPECT_EQ(impressora.Recebido().count("^MCY"), 0);
    etq.Desativar();

    // The widths as the layouts keep them.
    const std::pair<const char*, int> larguras[] = {{"3", 3}, {"12", 12}, {"B", 11}, {"b", 11}, {"", 10}, {"A", 10}};
    for (const auto& [texto, valor] : larguras)
        EXPECT_EQ(TVUVuETQ::ConverterLarguraBarra(QString::fromLatin1(texto)), valor) << texto;

    // A driver of no language draws nothing.
    etq.SetModelo(etqNenhum);
    EXPECT_EQ(erro([&] { etq.ImprimirTexto(orNormal, 1, 1, 1, 0, 0, QStringLiteral("X")); }),
              QStringLiteral("Metodo: ComandoImprimirTexto não implementada em: Não Definida"));
    EXPECT_EQ(erro([&] { TVUVuETQClass semDono(nullptr); }), QStringLiteral("Essa Classe deve ser instanciada por TVUVuETQ"));
}

TEST_F(VUVuETQTest, AFailedPrintSendsNothingAndLeavesNothingForTheNextLabel)
{
    etq.SetModelo(etqZPLII);
    etq.IniciarEtiqueta();
    etq.ImprimirTexto(orNormal, QStringLiteral("0"), 5, 5, 10, 10, QStringLiteral("PRIMEIRA"));
    const int antes = etq.ListaCmd().Count();
    // A range check adds nothing.
    EXPECT_EQ(erro([&] { etq.ImprimirTexto(orNormal, QStringLiteral("a"), 5, 5, 10, 10, QStringLiteral("X")); }),
              QStringLiteral("Fonte deve \"0\" a \"9\" e \"A\" a \"Z\""));
    EXPECT_EQ(erro([&] { etq.ImprimirCaixa(32001, 0, 10, 10, 1, 1); }),
              QStringLiteral("Vertical deve estar entre 0 e 32000"));
    EXPECT_EQ(etq.ListaCmd().Count(), antes);
    // The closing block refuses 1000 copies: nothing is sent, and the list and the label are gone.
    EXPECT_EQ(erro([&] { etq.Imprimir(1000, 0); }), QStringLiteral("NumCopias deve ser de 1 a 999"));
    EXPECT_EQ(impressora.Recebido(), QByteArray());
    EXPECT_EQ(etq.ListaCmd().Count(), 0);
    EXPECT_FALSE(etq.EtiquetaIniciada());
    EXPECT_FALSE(etq.EtiquetaFinalizada());
    // The next label is whole and holds nothing of the failed one.
    etq.ImprimirTexto(orNormal, QStringLiteral("0"), 5, 5, 10, 10, QStringLiteral("SEGUNDA"));
    etq.Imprimir(2, 0);
    const QByteArray recebido = impressora.Recebido();
    EXPECT_TRUE(recebido.startsWith("^XA\r\n"));
    EXPECT_TRUE(recebido.contains("SEGUNDA"));
    EXPECT_FALSE(recebido.contains("PRIMEIRA"));
    EXPECT_TRUE(recebido.endsWith("^PQ2\r\n^XZ\r\n^MCY\r\n"));

    // A setting refused while the next label opens leaves the closed label's list as it was.
    etq.IniciarEtiqueta();
    etq.FinalizarEtiqueta(1, 0);
    const int fechada = etq.ListaCmd().Count();
    etq.SetTemperatura(31);
    EXPECT_EQ(erro([&] { etq.IniciarEtiqueta(); }), QStringLiteral("Temperatura deve ser de 0 a 30"));
    EXPECT_EQ(etq.ListaCmd().Count(), fechada);
    // A port that cannot be written: the run fails and still leaves nothing behind.
    etq.SetTemperatura(10);
    etq.Desativar();
    etq.SetPorta(QStringLiteral("/dev/null/nada"));
    EXPECT_THROW(etq.Imprimir(), EVUVuDeviceErro);
    EXPECT_FALSE(etq.Ativo());
    EXPECT_EQ(etq.ListaCmd().Count(), 0);
}

TEST_F(VUVuETQTest, AUsbPrinterNamesItsLanguageAndAPrinterOfAnotherKindIsRefused)
{
    struct Caso {
        const char* deviceID;
        int tipo, protocolo;
    };
    const Caso casos[] = {
        {"MFG:Zebra Technologies;CMD:ZPL;MDL:ZD220;CLS:PRINTER;", 2, 3},
        {"MANUFACTURER:Zebra;COMMAND SET:EPL2,ZPL;MODEL:LP 2844;", 2, 4},
        {"MFG:Argox;CMD:PPLA;MDL:OS-214plus;", 2, 1},
        {"MFG:Argox;CMD:PPLB;MDL:OS-214;", 2, 2},
        {"MFG:EPSON;CMD:ESC/Label,ESCPOS;MDL:CW-C6000;", 2, 5},
        {"MFG:EPSON;CMD:ESC/POS;MDL:TM-T20;CLS:PRINTER;", 1, 0},
        {"MFG:HP;MDL:LaserJet;CLS:PRINTER;", 0, 0},
        {"", 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.deviceID);
        const TVUVuIdentificacaoUSB id = TVUVuDevice::IdentificarDeviceID(QString::fromLatin1(c.deviceID));
        EXPECT_EQ(id.Tipo, c.tipo);
        EXPECT_EQ(id.Protocolo, c.protocolo);
    }

    // A serial line (the pseudo-terminal) is not identified: the model stays.
    etq.SetModelo(etqEpl2);
    etq.Ativar();
    EXPECT_EQ(etq.Modelo(), etqEpl2);
    etq.Desativar();

    // The printer says it speaks ZPL: that is the model from then on.
    TVUVuDevice::DefinirLeitorDeviceID([](const QString&) { return QStringLiteral("MFG:Zebra;CMD:ZPL;"); });
    etq.Ativar();
    EXPECT_EQ(etq.Modelo(), etqZPLII);
    etq.Imprimir();
    EXPECT_TRUE(impressora.Recebido().startsWith("^XA\r\n"));
    etq.Desativar();

    // A receipt printer on the port is refused and the component stays inactive.
    TVUVuDevice::DefinirLeitorDeviceID([](const QString&) { return QStringLiteral("MFG:EPSON;CMD:ESC/POS;"); });
    EXPECT_EQ(erro([&] { etq.Ativar(); }),
              QStringLiteral("Porta: ") + impressora.Porta() + QStringLiteral(" não está conectada a uma Impressora de Etiquetas"));
    EXPECT_FALSE(etq.Ativo());
    EXPECT_FALSE(etq.Device().Ativo());
}

TEST_F(VUVuETQTest, TheDeviceWaitsSendBytesIntervalBetweenBlocks)
{
    TRelogioAcelerado relogio(10);
    const IRelogioDispositivo* anterior = InstalarRelogioDispositivo(&relogio);
    etq.SetModelo(etqEpl2);
    etq.Ativar();
    const QString texto = QString(35, QLatin1Char('x'));
    struct Caso {
        int intervalo;
        qint64 minimo;  // of the devices' clock
    };
    // 35 bytes in blocks of 10: three pauses between four blocks.
    for (const Caso& c : {Caso{0, 0}, Caso{100, 300}}) {
        SCOPED_TRACE(c.intervalo);
        etq.Device().SendBytesCount = 10;
        etq.Device().SendBytesInterval = c.intervalo;
        const qint64 inicio = relogio.AgoraMs();
        etq.Device().EnviaString(texto);
        const qint64 levou = relogio.AgoraMs() - inicio;
        EXPECT_GE(levou, c.minimo);
        EXPECT_EQ(impressora.Recebido(), texto.toLatin1());
    }
    etq.Desativar();
    InstalarRelogioDispositivo(anterior);
}

} // namespace
