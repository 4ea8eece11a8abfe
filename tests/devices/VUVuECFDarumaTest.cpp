// The Daruma driver through the fiscal printer component, on the simulated Daruma printers of a pseudo-terminal
// (the devices' clock ten times faster): the frame and the answer, the errors, warnings and busy answers, the
// family found at activation, the registers and the state; the sales' commands, the tables and a whole coupon on
// each family; and the files of the maker's library through its double.

#include "devices/VUVuECF.h"
#include "devices/daruma/VUVuECFDaruma.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "platform/BibliotecaDaruma.h"
#include "tests/devices/DocumentosLinhaRuim.h"
#include "tests/support/DarumaSimulada.h"
#include "tests/support/FalhaTeste.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace tavoren::test {
namespace {

const QChar ESC(27), FS(28), GS(29), FF(255);

QString c(int byte) { return QString(QChar(byte)); }
QByteArray b(int byte) { return QByteArray(1, char(byte)); }

using Familia = TProtocoloDarumaSimulado::TFamilia;

// One printer on its line and the component driving it.
struct Bancada {
    explicit Bancada(Familia f = TProtocoloDarumaSimulado::MFD, QByteArray versao = "010001")
    {
        anterior = InstalarRelogioDispositivo(&relogio);
        impressora.AlterarProtocolo<TProtocoloDarumaSimulado>([&](auto& p) {
            p.Familia = f;
            p.Versao = versao;
        });
        impressora.Alterar([](TEstadoImpressoraSimulada& e) {
            e.DataHora = QDateTime(QDate(2026, 3, 15), QTime(10, 0));
            e.Aliquotas = QStringLiteral("01T18.00;02T07.00;03S05.00");
        });
        ecf.SetModelo(ecfDaruma);
        ecf.SetPorta(impressora.Porta());
        // 0,8 s of real time on the clock ten times fast: a sanitized build on a loaded machine answers well within it.
        // The identification's probe keeps its own 1 s (0,1 s real): a loaded machine's late answer to it must still
        // find the detail-memory printer (FamiliaNaAtivacao).
        ecf.SetTimeOut(8);
        ecf.SetExibeMensagem(false);
        ecf.SetBloqueiaMouseTeclado(false);
        ecf.SetReTentar(false);
        ecf.SetArqLOG(pasta.filePath(QStringLiteral("ecf.log")));
        ecf.SetOnMsgPoucoPapel([this](TVUVuECFClass*) { ++poucoPapel; });
        ecf.SetOnErrorSemPapel([this](TVUVuECFClass*) { ++semPapel; });
    }
    ~Bancada()
    {
        try {
            ecf.Desativar();
        } catch (...) {
        }
        InstalarRelogioDispositivo(anterior);
    }
    TVUVuECFDaruma& driver() { return static_cast<TVUVuECFDaruma&>(ecf.ECF()); }
    void ativar()
    {
        ecf.Ativar();
        impressora.LimparComandos();
    }
    QString log() const
    {
        QFile f(pasta.filePath(QStringLiteral("ecf.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    TRelogioAcelerado relogio{10};
    const IRelogioDispositivo* anterior = nullptr;
    TImpressoraSimulada impressora{std::make_unique<TProtocoloDarumaSimulado>(), 10};
    QTemporaryDir pasta;
    TVUVuECF ecf;
    int poucoPapel = 0, semPapel = 0;
};

QString falha(const std::function<void()>& f) { return MensagemFalha(f); }

TEST(VUVuECFDaruma, QuadroEResposta)
{
    struct Caso {
        const char* nome;
        QString entrada, esperado;
        bool quadro;  // EmpacotaComando, else ExtraiResposta
    };
        const Caso casos[] = {
        {"GS 06 leva o XOR e nenhum NUL", GS + c(6), GS + c(6) + c(0x1B), true},
        {"GS 05 termina em CR", GS + c(5), GS + c(5) + c(13), true},
        {"registrador sem CR", FS + QStringLiteral("R") + c(0xC8) + QStringLiteral("082"),
         FS + QStringLiteral("R") + c(0xC8) + QStringLiteral("082") + c(0x1C ^ 'R' ^ 0xC8 ^ '0' ^ '8' ^ '2'), true},
        {"NUL depois de um 1C", FS + QStringLiteral("AA"), FS + QStringLiteral("AA") + c(0x1C) + c(0), true},
        {"ESC com CR", ESC + c(0xC3), ESC + c(0xC3) + c(13), true},
        {"dois ':' tomam o segundo", QStringLiteral("xx::10043\r"), QStringLiteral(":10043\r"), false},
        {"sem CR depois do ':'", QStringLiteral("\r:10043"), QString(), false},
        {"sem ':'", QStringLiteral("10043\r"), QString(), false},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(k.quadro ? TVUVuECFDaruma::EmpacotaComando(k.entrada) : TVUVuECFDaruma::ExtraiResposta(k.entrada),
                  k.esperado)
            << k.nome;
}

// The exchange's answers, errors and busy tries on the simulated printer, one row per case.
TEST(VUVuECFDaruma, ProtocoloEstadoErros)
{
    using R = TProtocoloDarumaSimulado;
    const QString leituraX = FS + QStringLiteral("F") + c(0xEB) + QStringLiteral("0");
    struct Caso {
        const char* nome;
        Familia familia;
        std::function<void(Bancada&)> roteiro;
        std::function<QString(Bancada&)> acao;
        QString esperado;
    };
    // Scripted answers for the next commands that start as given (the reading X by default).
    auto responderPara = [](const QByteArray& comando, std::initializer_list<QByteArray> l) {
        const QList<QByteArray> respostas(l);
        return [comando, respostas](Bancada& k) {
            for (const QByteArray& r : respostas)
                k.impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, r, 0, {}, comando});
        };
    };
    auto responder = [&](std::initializer_list<QByteArray> l) { return responderPara("\x1c" "F\xeb", l); };
    auto responderFS2000 = [&](std::initializer_list<QByteArray> l) { return responderPara("\x1b\xfa", l); };
    auto responderRegistro = [&](std::initializer_list<QByteArray> l) { return responderPara("\x1cR\xc8" "078", l); };
    auto leitura = [&](Bancada& k) {
        const QString e = falha([&] { k.ecf.LeituraX(); });
        return QStringLiteral("%1|%2|%3").arg(e.left(60)).arg(k.poucoPapel).arg(k.semPapel);
    };
    const Caso casos[] = {
        {"Aviso 01 avisa pouco papel e segue", R::MFD, responder({R::RespostaMFD(0, 0, 1)}), leitura,
         QStringLiteral("(nada)|1|0")},
        {"Erro 50 vai ao sem papel", R::MFD, responder({R::RespostaMFD(50, 0, 0)}), leitura,
         QStringLiteral("(nada)|0|1")},
        {"estendido 72 vai ao sem papel", R::MFD, responder({R::RespostaMFD(10, 72, 0)}), leitura,
         QStringLiteral("(nada)|0|1")},
        {"Erro 12 passa na primeira vez", R::MFD, responder({R::RespostaMFD(12, 0, 0)}),
         [&](Bancada& k) {
             const QString e = falha([&] { k.ecf.LeituraX(); });
             return QStringLiteral("%1|%2").arg(e.contains(QStringLiteral("Não existe documento a cancelar"))).arg(
                 k.impressora.Comandos().count(leituraX));
         },
         QStringLiteral("1|1")},
        {"dez respostas ocupadas falham com a última", R::MFD,
         [](Bancada& k) {
             for (int i = 0; i < 10; ++i)
                 k.impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, R::RespostaMFD(10, 0, 40), 0, {}, "\x1c" "F\xeb"});
         },
         [&](Bancada& k) {
             const QString e = falha([&] { k.ecf.LeituraX(); });
             return QStringLiteral("%1|%2|%3")
                 .arg(e.contains(QStringLiteral("Documento sendo emitido")))
                 .arg(k.impressora.Comandos().count(leituraX))
                 .arg(k.log().count(QStringLiteral("Tentando novamente")));
         },
         QStringLiteral("1|10|9")},
        {"ocupada e depois pronta", R::MFD, responder({":35\r"}),
         [&](Bancada& k) {
             const QString e = falha([&] { k.ecf.LeituraX(); });
             return QStringLiteral("%1|%2").arg(e).arg(k.impressora.Comandos().count(leituraX));
         },
         QStringLiteral("(nada)|2")},
        {"erro estendido no texto", R::MFD, responder({R::RespostaMFD(16, 14, 0)}),
         [&](Bancada& k) { return falha([&] { k.ecf.LeituraX(); }).section(QStringLiteral("\r\n"), 2); },
         QStringLiteral("Erro de sintaxe no comando\r\nErro estendido (014 -> Comando não suportado)")},
        {"FS-2000: 08 não é erro", R::FS2000, responderFS2000({":0080\r"}), [&](Bancada& k) { return falha([&] { k.ecf.LeituraX(); }); },
         QStringLiteral("(nada)")},
        {"FS-2000: 16 é erro", R::FS2000, responderFS2000({":0160\r"}),
         [&](Bancada& k) { return falha([&] { k.ecf.LeituraX(); }).section(QStringLiteral("\r\n"), 2); },
         QStringLiteral("Erro de sintaxe no comando")},
        {"registrador 579", R::MFD, {}, [&](Bancada& k) { return falha([&] { k.ecf.RetornaInfoECF(QStringLiteral("579")); }); },
         QStringLiteral("Não existe nenhum Informação com o Registrador: 579(579)")},
        {"registrador 0", R::MFD, {}, [&](Bancada& k) { return falha([&] { k.ecf.RetornaInfoECF(QStringLiteral("0")); }); },
         QStringLiteral("Não existe nenhum Informação com o Registrador: 0(0)")},
        {"registrador nunca aceito falha", R::MFD, responderRegistro({":x\r", ":x\r", ":x\r"}),
         [&](Bancada& k) {
             const QString e = falha([&] { k.ecf.RetornaInfoECF(QStringLiteral("78")); });
             return QStringLiteral("%1|%2").arg(e.contains(QStringLiteral("Registrador: 078"))).arg(k.impressora.Comandos().size());
         },
         QStringLiteral("1|3")},
        {"FS-345 não pede registrador", R::FS345, {},
         [&](Bancada& k) {
             return QStringLiteral("[%1]%2").arg(k.ecf.RetornaInfoECF(QStringLiteral("78"))).arg(k.impressora.Comandos().size());
         },
         QStringLiteral("[]0")},
        {"três GS 06 ilegíveis: bloqueada", R::MFD,
         responderPara(QByteArray("\x1d\x06", 2), {":000Z00\r", ":000Z00\r", ":000Z00\r"}),
         [&](Bancada& k) { return NomeEstado(k.ecf.Estado()); }, QStringLiteral("estBloqueada")},
        {"GS 06 pede Z", R::MFD, [](Bancada& k) { k.impressora.Alterar([](auto& e) { e.Estado = 'Z'; }); },
         [&](Bancada& k) { return NomeEstado(k.ecf.Estado()); }, QStringLiteral("estRequerZ")},
    };
    for (const Caso& k : casos) {
        Bancada bancada(k.familia);
        bancada.ativar();
        if (k.roteiro)
            k.roteiro(bancada);
        EXPECT_EQ(k.acao(bancada), k.esperado) << k.nome;
    }
}

TEST(VUVuECFDaruma, FamiliaNaAtivacao)
{
    using R = TProtocoloDarumaSimulado;
    struct Caso {
        Familia familia;
        QByteArray respostaC3;  // the older printers' identification, scripted when not empty
        QString versao, submodelo;
        bool mfd;
        int atraso82 = 0;  // ms of the devices' clock before register 82's answer (the probe waits 1 s)
    };
    const Caso casos[] = {
        {R::MFD, {}, QStringLiteral("010001"), QStringLiteral("FS-700L"), true},
        {R::FS345, {}, QStringLiteral("345"), QStringLiteral("FS-345"), false},
        {R::FS2000, {}, QStringLiteral("2000"), QStringLiteral("FS-2000"), false},
        {R::FS345, ":10099\r", QStringLiteral("1009"), QString(), false},
        // Late past the probe, its answer lands in ESC C3's read: still the detail-memory printer.
        {R::MFD, {}, QStringLiteral("010001"), QStringLiteral("FS-700L"), true, 1500},
    };
    for (const Caso& k : casos) {
        Bancada bancada(k.familia);
        if (!k.respostaC3.isEmpty())
            bancada.impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, k.respostaC3, 0, {}, QByteArray(1, char(27)) + char(0xC3)});
        if (k.atraso82 > 0) {
            TImpressoraSimulada::Resposta r;
            r.tipo = TImpressoraSimulada::Resposta::Partes;
            r.paraComando = "\x1cR\xc8" "082";
            r.partes = {{TProtocoloDarumaSimulado::RespostaRegistrador(82, "010059"), k.atraso82}};
            bancada.impressora.Roteiro(r);
        }
        bancada.ecf.Ativar();
        EXPECT_EQ(bancada.driver().CacheNumVersao, k.versao) << k.versao.toStdString();
        EXPECT_EQ(bancada.driver().CacheSubModelo, k.submodelo) << k.versao.toStdString();
        EXPECT_EQ(bancada.driver().MFD, k.mfd) << k.versao.toStdString();
    }
    // The detail-memory printer takes its decimals from register 139 and hears GS 08 last.
    Bancada mfd;
    mfd.ecf.Ativar();
    EXPECT_EQ(mfd.driver().DecimaisQtd, 3);
    EXPECT_EQ(mfd.driver().DecimaisPreco, 2);
    EXPECT_TRUE(mfd.impressora.Comandos().contains(GS + c(8)));
}

TEST(VUVuECFDaruma, TagsETextos)
{
    Bancada k;
    k.ecf.ConfigBarras.Altura = 0;
    k.ecf.ConfigBarras.LarguraLinha = 9;
    k.ecf.ConfigBarras.MostrarCodigo = true;
    EXPECT_EQ(DarumaTraduzirTag(QStringLiteral("<i>")), QString());
    EXPECT_EQ(DarumaTraduzirTag(QStringLiteral("<e>")), ESC + QStringLiteral("W") + c(1));
    EXPECT_EQ(DarumaTraduzirTagBloco(QStringLiteral("<ean13>"), QStringLiteral("789"), &k.ecf.ECF()),
              ESC + QStringLiteral("b0150501789") + c(0));
    EXPECT_EQ(DarumaTraduzirTagBloco(QStringLiteral("<x>"), QStringLiteral("789"), &k.ecf.ECF()), QStringLiteral("789"));
    EXPECT_EQ(DarumaDescricaoErroEscECF(7, 2), QStringLiteral("Erro não catalogado!"));
    EXPECT_EQ(DarumaDescricaoErroEscECF(0, 140), QStringLiteral("Relógio está travado"));
    EXPECT_EQ(TVUVuECFDaruma::DescricaoErroExtendido(250), QStringLiteral("Erro não documentado"));
    EXPECT_EQ(TVUVuECFDaruma::DescricaoErroExtendido(78), QStringLiteral("CF aberto"));
    // The bitmap before a closing text: none with a barcode in the text, an index above 5 refused.
    EXPECT_EQ(k.driver().ValidaIndiceBitmap(2, QStringLiteral("x")), ESC + QStringLiteral("B2"));
    EXPECT_EQ(k.driver().ValidaIndiceBitmap(2, QStringLiteral("<ean13>789</ean13>")), QString());
    EXPECT_NE(falha([&] { k.driver().ValidaIndiceBitmap(6, {}); }).indexOf(QStringLiteral("entre 1 e 5")), -1);
}

// The commands the sales and documents send, by family and firmware.
TEST(VUVuECFDaruma, Comandos)
{
    using R = TProtocoloDarumaSimulado;
    struct Caso {
        const char* nome;
        Familia familia;
        QByteArray versao;
        std::function<void(Bancada&)> acao;
        std::function<bool(const QString&)> procura;  // the command looked for
        QString esperado;                             // its part after the prefix `procura` matched
        int prefixo;
    };
    auto abrir = [](Bancada& k) { k.ecf.AbreCupom(); };
    const Caso casos[] = {
        {"FS-345: 1,5 a 2,00 com E1", R::FS345, "", [&](Bancada& k) {
             abrir(k);
             k.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("TA"), 1.5, 2.00, 0,
                             QStringLiteral("UN"));
         },
         [](const QString& s) { return s.startsWith(ESC + c(0xE1)); },
         QStringLiteral("TA1            000") + QStringLiteral("00000") + QStringLiteral("000002000") + QStringLiteral("0001,5"),
         2},
        {"FS-345: 0,125 com DF", R::FS345, "", [&](Bancada& k) {
             abrir(k);
             k.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("TA"), 0.125, 2.00, 0,
                             QStringLiteral("UN"));
         },
         [](const QString& s) { return s.startsWith(ESC + c(0xDF)); },
         QStringLiteral("TA1            ") + QStringLiteral("00000") + QStringLiteral("0000002000") + QStringLiteral("00000125"),
         2},
        {"FS-700L 10001: CF com a letra de arredondar", R::MFD, "010001", [&](Bancada& k) {
             abrir(k);
             k.ecf.VendeItem(QStringLiteral("7"), QStringLiteral("FEIJAO"), QStringLiteral("T01"), 2, 3.5);
         },
         [](const QString& s) { return s.startsWith(FS + QStringLiteral("F") + c(0xCF)); },
         QStringLiteral("01") + QStringLiteral("0002000") + QStringLiteral("00000350") + QString(12, u'0') +
             QStringLiteral("18") + QStringLiteral("7").leftJustified(14) + QStringLiteral("UN ") + QStringLiteral("T") +
             QStringLiteral("FEIJAO") + FF,
         3},
        {"FS-700L 10000: C9", R::MFD, "010000", [&](Bancada& k) {
             abrir(k);
             k.ecf.VendeItem(QStringLiteral("7"), QStringLiteral("FEIJAO"), QStringLiteral("T01"), 2, 3.5);
         },
         [](const QString& s) { return s.startsWith(FS + QStringLiteral("F") + c(0xC9)); },
         QStringLiteral("01") + QStringLiteral("0002000") + QStringLiteral("00000350") + QString(12, u'0') +
             QStringLiteral("18") + QStringLiteral("7").leftJustified(14) + QStringLiteral("UN ") + QStringLiteral("FEIJAO") + FF,
         3},
        {"10 % de desconto segue com CA no item da resposta", R::MFD, "010001", [&](Bancada& k) {
             abrir(k);
             k.ecf.VendeItem(QStringLiteral("7"), QStringLiteral("FEIJAO"), QStringLiteral("T01"), 1, 10, 10,
                             QStringLiteral("UN"), QStringLiteral("%"), QStringLiteral("D"));
         },
         [](const QString& s) { return s.startsWith(FS + QStringLiteral("F") + c(0xCA)); },
         QStringLiteral("001") + QStringLiteral("01000") + QStringLiteral("0000000"), 3},
        {"fechamento: LF vira CR LF", R::MFD, "010001", [&](Bancada& k) {
             abrir(k);
             k.ecf.VendeItem(QStringLiteral("7"), QStringLiteral("FEIJAO"), QStringLiteral("T01"), 1, 10);
             k.ecf.SubtotalizaCupom();
             k.ecf.EfetuaPagamento(QStringLiteral("01"), 10);
             k.ecf.FechaCupom(QStringLiteral("a\nb"));
         },
         [](const QString& s) { return s.startsWith(FS + QStringLiteral("F") + c(0xD2)); },
         QStringLiteral("0a\r\nb"), 3},
        {"vinculado com forma B manda 02", R::MFD, "010001",
         [&](Bancada& k) { k.driver().AbreCupomVinculado(QStringLiteral("123"), QStringLiteral("B"), {}, 5.0); },
         [](const QString& s) { return s.startsWith(FS + QStringLiteral("F") + c(0xD4)); },
         QStringLiteral("0201000123000000000500"), 3},
    };
    for (const Caso& k : casos) {
        Bancada bancada(k.familia, k.versao.isEmpty() ? QByteArray("010001") : k.versao);
        bancada.ativar();
        EXPECT_EQ(falha([&] { k.acao(bancada); }), QStringLiteral("(nada)")) << k.nome;
        QString achado;
        for (const QString& s : bancada.impressora.Comandos())
            if (k.procura(s))
                achado = s.mid(k.prefixo);
        EXPECT_EQ(achado.left(k.esperado.size()), k.esperado) << k.nome;
    }
}

TEST(VUVuECFDaruma, ReducaoZComCupomAbertoCancelaERepete)
{
    Bancada k;
    k.ativar();
    k.ecf.AbreCupom();
    k.ecf.VendeItem(QStringLiteral("7"), QStringLiteral("FEIJAO"), QStringLiteral("T01"), 1, 10);
    k.impressora.LimparComandos();
    k.ecf.ReducaoZ(QDateTime(QDate(2026, 3, 15), QTime(18, 0)));
    QStringList z;
    for (const QString& s : k.impressora.Comandos())
        if (s.startsWith(FS + QStringLiteral("F")))
            z << QString::number(s[2].unicode(), 16);
    EXPECT_EQ(z, (QStringList{QStringLiteral("ea"), QStringLiteral("d3"), QStringLiteral("ea")}));
    EXPECT_EQ(k.impressora.Estado().CRZ, 1);
}

// The last Z's record read back from register 140 after a day of one coupon: the day's gross sales and the grand
// total are the coupon's, the counters the closing's; a second day's Z counts from the grand total the first left.
TEST(VUVuECFDaruma, DadosDaUltimaReducaoZLidosDoRegistrador140)
{
    Bancada k;
    k.ativar();
    const auto dia = [&k](double Preco) {
        k.ecf.AbreCupom();
        k.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("18"), 2, Preco);
        k.ecf.SubtotalizaCupom();
        k.ecf.EfetuaPagamento(QStringLiteral("01"), 2 * Preco);
        k.ecf.FechaCupom(QStringLiteral("Volte sempre"));
        k.ecf.ReducaoZ(QDateTime());
        const TEstadoImpressoraSimulada e = k.impressora.Estado();
        QStringList campos;
        for (const QString& l : k.ecf.DadosUltimaReducaoZ().split(QStringLiteral("\r\n")))
            if (l.startsWith(QStringLiteral("VendaBruta ")) || l.startsWith(QStringLiteral("GrandeTotal ")) ||
                l.startsWith(QStringLiteral("NumCRZ ")) || l.startsWith(QStringLiteral("NumCOO ")))
                campos << l;
        return campos.join(u'|') + QStringLiteral(" (COO %1)").arg(e.COO);
    };
    const int coo = k.impressora.Estado().COO;
    EXPECT_EQ(dia(10.5), QStringLiteral("NumCOO = %1|NumCRZ = 000001|VendaBruta = 21,00|GrandeTotal = 21,00 (COO %2)")
                             .arg(coo + 2, 6, 10, QLatin1Char('0'))
                             .arg(coo + 2));
    EXPECT_EQ(dia(2.25), QStringLiteral("NumCOO = %1|NumCRZ = 000002|VendaBruta = 4,50|GrandeTotal = 25,50 (COO %2)")
                             .arg(coo + 4, 6, 10, QLatin1Char('0'))
                             .arg(coo + 4));
}

TEST(VUVuECFDaruma, RelatorioDeMilCaracteresEmPedacosDeColunas)
{
    Bancada k;
    k.ativar();
    k.ecf.AbreRelatorioGerencial();
    k.impressora.LimparComandos();
    k.ecf.LinhaRelatorioGerencial(QString(1000, u'x'));
    QList<int> pedacos;
    for (const QString& s : k.impressora.Comandos())
        if (s.startsWith(FS + QStringLiteral("F") + c(0xE7)))
            pedacos << int(s.size()) - 4;
    // Without a line break in its first 619 characters a long text goes a line's width at a time, until what is
    // left fits one command.
    const int colunas = k.driver().Colunas;
    ASSERT_GT(pedacos.size(), 1);
    int soma = 0;
    for (int i = 0; i < pedacos.size(); ++i) {
        if (i + 1 < pedacos.size())
            EXPECT_EQ(pedacos[i], colunas);
        soma += pedacos[i];
    }
    EXPECT_LT(pedacos.last(), 620);
    EXPECT_EQ(soma, 1000);
}

TEST(VUVuECFDaruma, Tabelas)
{
    using R = TProtocoloDarumaSimulado;
    {  // FS-345: 'a1200' is the ISS rate TA, 'B0700' the ICMS rate TB.
        Bancada k(R::FS345);
        k.ativar();
        k.impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, ":0a1200B07000\r", 0, {}, QByteArray(1, char(27)) + char(0xE7)});
        k.ecf.CarregaAliquotas();
        auto* l = k.driver().Aliquotas();
        ASSERT_EQ(l->Count(), 2);
        EXPECT_EQ((*l)[0]->Indice, QStringLiteral("TA"));
        EXPECT_DOUBLE_EQ((*l)[0]->Aliquota, 12.0);
        EXPECT_EQ((*l)[0]->Tipo(), u'S');
        EXPECT_EQ((*l)[1]->Indice, QStringLiteral("TB"));
        EXPECT_EQ((*l)[1]->Tipo(), u'T');
        QString t = QStringLiteral("TB");
        ASSERT_NE(k.driver().AchaICMSAliquotaPorTexto(t), nullptr);
        EXPECT_EQ(t, QStringLiteral("TB"));
    }
    {  // MFD: three rates, the others FF; "t2" is "T02", "FS1" register 23.
        Bancada k;
        k.ativar();
        k.ecf.CarregaAliquotas();
        ASSERT_EQ(k.driver().Aliquotas()->Count(), 3);
        EXPECT_EQ((*k.driver().Aliquotas())[2]->Tipo(), u'S');
        QString t = QStringLiteral("t2");
        auto* a = k.driver().AchaICMSAliquotaPorTexto(t);
        ASSERT_NE(a, nullptr);
        EXPECT_DOUBLE_EQ(a->Aliquota, 7.0);
        k.driver().CarregaTotalizadoresNaoTributados();
        QString fs = QStringLiteral("FS1");
        k.driver().AchaICMSAliquotaPorTexto(fs);
        EXPECT_EQ(fs, QStringLiteral("23"));
    }
    {  // FS-2000: the 17th payment form is "51".
        Bancada k(R::FS2000);
        k.impressora.Alterar([](TEstadoImpressoraSimulada& e) {
            e.Formas.clear();
            for (int i = 1; i <= 17; ++i)
                e.Formas << QStringLiteral("FORMA %1").arg(i);
        });
        k.ativar();
        k.ecf.CarregaFormasPagamento();
        auto* f = k.driver().FormasPagamento();
        ASSERT_EQ(f->Count(), 17);
        EXPECT_EQ((*f)[16]->Indice, QStringLiteral("51"));
        EXPECT_EQ((*f)[15]->Indice, QStringLiteral("16"));
        EXPECT_FALSE((*f)[0]->PermiteVinculado);
    }
    {  // FS-345: the default name of a position is no payment form; the same name elsewhere is.
        Bancada k(R::FS345);
        k.ativar();
        k.impressora.Alterar([](TEstadoImpressoraSimulada& e) {
            e.Formas = {QStringLiteral("DINHEIRO"), QStringLiteral("CARTAO"), QStringLiteral("Pagamento Tipo C"),
                        QStringLiteral("Pagamento Tipo C")};
        });
        k.ecf.CarregaFormasPagamento();
        QStringList indices;
        for (auto* f : *k.driver().FormasPagamento())
            indices << f->Indice;
        EXPECT_EQ(indices, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D")}));
    }
    {  // FS-345: the COO of an ESC EF with '2' at 8 is the one before.
        Bancada k(R::FS345);
        k.ativar();
        k.impressora.Responder(":" + QByteArray(1, char(27)) + char(0xEF) + "00012000124" + QByteArray(46, '0') + "\r");
        EXPECT_EQ(k.ecf.NumCupom(), QStringLiteral("000123"));
        EXPECT_EQ(k.driver().GetDadosUltimaReducaoZ(), QString());
    }
}

// A whole coupon on each family: open, two items, subtotal, payment, closing; the printer's books follow.
TEST(VUVuECFDaruma, CupomInteiroEmCadaFamilia)
{
    using R = TProtocoloDarumaSimulado;
    struct Caso {
        Familia familia;
        const char* aliquota;
        const char* forma;
    };
    const Caso casos[] = {{R::MFD, "18", "01"}, {R::FS345, "18", "A"}, {R::FS2000, "18", "01"}};
    for (const Caso& k : casos) {
        Bancada bancada(k.familia);
        bancada.ativar();
        const QString falhou = falha([&] {
            bancada.ecf.AbreCupom();
            bancada.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QLatin1String(k.aliquota), 2, 10.5);
            bancada.ecf.VendeItem(QStringLiteral("2"), QStringLiteral("FEIJAO"), QLatin1String(k.aliquota), 1, 4.0);
            bancada.ecf.SubtotalizaCupom();
            bancada.ecf.EfetuaPagamento(QLatin1String(k.forma), 30);
            bancada.ecf.FechaCupom(QStringLiteral("Volte sempre"));
        });
        EXPECT_EQ(falhou, QStringLiteral("(nada)")) << int(k.familia) << bancada.impressora.Comandos().join(u'|').toStdString();
        const TEstadoImpressoraSimulada e = bancada.impressora.Estado();
        EXPECT_EQ(e.CuponsFechados, 1) << int(k.familia);
        EXPECT_DOUBLE_EQ(e.GrandeTotal, 25.0) << int(k.familia);
        EXPECT_EQ(NomeEstado(bancada.ecf.Estado()), QStringLiteral("estLivre")) << int(k.familia);
    }
}

// A family's bench for the bad-line tables and its commands: FS 'F' and the command byte on the detail-memory
// printers, ESC and the byte on the others; a register read of the detail-memory printers.
TCupomLinhaRuim LinhaRuimDaruma(Familia f)
{
    TCupomLinhaRuim c;
    c.Modelo = ecfDaruma;
    c.PrepararImpressora = [f](TImpressoraSimulada& i) {
        i.AlterarProtocolo<TProtocoloDarumaSimulado>([&](auto& p) { p.Familia = f; });
        i.Alterar([](TEstadoImpressoraSimulada& e) { e.Aliquotas = QStringLiteral("01T18.00;02T07.00;03S05.00"); });
    };
    // The time-out of the other Daruma cases: the identification's probe must find the detail-memory printer.
    c.PrepararComponente = [](TVUVuECF& ecf) { ecf.SetTimeOut(8); };
    c.Aliquota = QStringLiteral("18");
    if (f == TProtocoloDarumaSimulado::FS345)
        c.Forma1 = c.Forma2 = QStringLiteral("A");
    return c;
}

QByteArray ComandoDaruma(Familia f, int c)
{
    return f == TProtocoloDarumaSimulado::MFD ? QByteArray("\x1c" "F") + char(c) : QByteArray("\x1b") + char(c);
}

std::vector<TPassoLinhaRuim> CupomDaruma(Familia f)
{
    using R = TProtocoloDarumaSimulado;
    using P = TPassoCupom;
    using D = TDesfecho;
    const bool mfd = f == R::MFD, fs345 = f == R::FS345;
    const auto cmd = [&](int c) { return ComandoDaruma(f, c); };
    const auto reg = [](const char* r) { return QByteArray("\x1c" "R" "\xc8") + r; };
    const auto esc = [](int c) { return QByteArray("\x1b") + char(c); };
    const D venda = fs345 ? D::Incerto : D::Conferido;
    const D pagamento = mfd ? D::Conferido : D::Incerto;
    const QByteArray vende = mfd ? cmd(0xCF) : cmd(fs345 ? 0xE1 : 0xCA);
    const QByteArray paga = mfd ? cmd(0xD1) : cmd(fs345 ? 0xF2 : 0xCF);
    const QString item = QStringLiteral("se o item");
    return {
        {.Passo = P::Abertura, .Comando = {cmd(0xC8)}},
        {.Passo = P::Venda1, .Comando = {vende}, .Desfecho = venda, .Verificar = item},
        {.Passo = P::Venda2, .Comando = {vende}, .Desfecho = venda, .Verificar = item},
        {.Passo = P::CancelamentoItem, .Comando = {mfd ? cmd(0xCB) : cmd(fs345 ? 0xCD : 0xCC)},
         .Leitura = {mfd ? reg("047") : esc(fs345 ? 0xEF : 0xEB)}},
        {.Passo = P::Venda3, .Comando = {vende}, .Desfecho = venda, .Verificar = item},
        {.Passo = P::Totalizacao, .Comando = {mfd ? cmd(0xCE) : cmd(fs345 ? 0xF1 : 0xCE)},
         .Desfecho = fs345 ? D::Incerto : D::Conferido},
        {.Passo = P::Pagamento1, .Comando = {paga}, .Desfecho = pagamento},
        {.Passo = P::Pagamento2, .Comando = {paga}, .Desfecho = pagamento},
        {.Passo = P::Fechamento, .Comando = {mfd ? cmd(0xD2) : cmd(fs345 ? 0xF3 : 0xD1)}},
        // The rates and the payment forms the first sale and the first payment read.
        {.Passo = P::Venda1, .Leitura = {mfd ? reg("125") : esc(0xE7)}},
        {.Passo = P::Pagamento1, .Leitura = {mfd ? reg("126") : esc(fs345 ? 0xEE : 0xEA)}},
    };
}

// The bad-line table of a family. Where the family's state tells (coupon state, item counter, total paid, the
// subtotal an item's cancellation lowers) the step is reported done, or sent once more when the printer had not
// acted; where it cannot (the FS-345 keeps no item counter nor a payment state, the FS-2000 no total paid) the step
// is said unknown, naming what to check, and nothing is sent again. The subtotal read before an item's cancellation
// and the tables the first sale and the first payment read are simply read again.
void CupomNaLinhaRuim(Familia f)
{
    TCupomLinhaRuim c = LinhaRuimDaruma(f);
    c.Passos = CupomDaruma(f);
    CorrerCupomLinhaRuim<TProtocoloDarumaSimulado>(c);
}

TEST(VUVuECFDaruma, CupomNaLinhaRuimMFD) { CupomNaLinhaRuim(TProtocoloDarumaSimulado::MFD); }
TEST(VUVuECFDaruma, CupomNaLinhaRuimFS2000) { CupomNaLinhaRuim(TProtocoloDarumaSimulado::FS2000); }
TEST(VUVuECFDaruma, CupomNaLinhaRuimFS345) { CupomNaLinhaRuim(TProtocoloDarumaSimulado::FS345); }

// The other documents of a family. In every family the Z by the closings counter and a coupon's cancellation, open
// or the last one closed, by the COO moved by one with no coupon open; the X by the COO. On the detail-memory
// printers also: an item's discount (sent by the sale that carries it) and its cancellation by the coupon's subtotal;
// a payment's reversal by the total of the form it goes to; every document that prints - a report, a linked receipt,
// a non-fiscal receipt, the withdrawal and the supply - by the COO moved by one; a document's closing by register 56
// (the printer out of it); a non-fiscal receipt's item by its subtotal, its totalling by register 57, its payment by
// its total paid (register 48); a line, which no read tells, is unknown.
std::vector<TRoteiroLinhaRuim> DocumentosDaruma(const TCupomLinhaRuim& c, Familia f)
{
    using R = TProtocoloDarumaSimulado;
    using P = TPassoCupom;
    using D = TDesfecho;
    const bool mfd = f == R::MFD, fs345 = f == R::FS345;
    const auto cmd = [&](int k) { return ComandoDaruma(f, k); };
    std::vector<TRoteiroLinhaRuim> r;
    const QByteArray cancela = mfd ? cmd(0xD3) : cmd(fs345 ? 0xCE : 0xD3);
    for (const TDocumentoLinhaRuim& d : DocumentosPadrao(mfd ? cmd(0xEB) : cmd(fs345 ? 0xCF : 0xFA),
                                                         mfd ? cmd(0xEA) : cmd(fs345 ? 0xD0 : 0xFC), cancela, cancela,
                                                         c.Aliquota, c.Forma1))
        r.push_back(RoteiroDocumento(d));
    const QByteArray leitura = mfd ? cmd(0xE9) : cmd(fs345 ? 0xD1 : 0xFB);
    for (const TDocumentoLinhaRuim& d : LeiturasMemoriaFiscalLinhaRuim(leitura, leitura))
        r.push_back(RoteiroDocumento(d));
    if (!mfd)
        return r;
    for (const TDocumentoLinhaRuim& d : CorrecoesEstado({.CancelaCupom = {cmd(0xD3)}, .FechaRelatorio = {cmd(0xE8)},
                                                         .CancelaNaoFiscal = {cmd(0xE5)}, .ReducaoZ = {cmd(0xEA)},
                                                         .Aliquota = c.Aliquota, .Forma = c.Forma1, .CNF = c.CNF}))
        r.push_back(RoteiroDocumento(d));
    const std::vector<TPassoLinhaRuim> venderComDesconto = {
        {.Passo = P::Abertura, .Comando = {cmd(0xC8)}},
        {.Passo = P::VendaComDesconto, .Comando = {cmd(0xCF)}},
        {.Passo = P::VendaComDesconto, .Comando = {cmd(0xCA)}},
        {.Passo = P::Totalizacao, .Comando = {cmd(0xCE)}},
        {.Passo = P::PagamentoUnico, .Comando = {cmd(0xD1)}},
        {.Passo = P::Fechamento, .Comando = {cmd(0xD2)}},
    };
    r.push_back(VendaComDescontoLinhaRuim(c, false, venderComDesconto));
    std::vector<TPassoLinhaRuim> cancelando = venderComDesconto;
    cancelando.push_back({.Passo = P::CancelamentoDescontoItem, .Comando = {cmd(0xCD)}});
    r.push_back(VendaComDescontoLinhaRuim(c, true, cancelando));
    // The totalling's discount cancelled: the coupon closes at its items' 20,00, paid once.
    r.push_back(CancelamentoDescontoSubtotalLinhaRuim(c, {{.Passo = P::Documento, .Comando = {cmd(0xD0)}},
                                                          {.Passo = P::PagamentoUnico, .Comando = {cmd(0xD1)}},
                                                          {.Passo = P::Fechamento, .Comando = {cmd(0xD2)}}}));
    {
        // A payment's reversal after the coupon: 20,00 of the first form moved to the second, once.
        TRoteiroLinhaRuim estorno;
        estorno.Nome = "estorno do pagamento";
        estorno.Antes = [c](TVUVuECF& ecf) { linharuim::cupomPago(ecf, c, c.Forma1); };
        estorno.Passos = {P::Documento};
        estorno.Executar = [](TVUVuECF& ecf) { ecf.ECF().EstornaPagamento(QStringLiteral("01"), QStringLiteral("02"), 20.00, {}); };
        estorno.Tabela = {{.Passo = P::Documento, .Comando = {cmd(0xE4)}}};
        estorno.Conferir = [](const TEstadoImpressoraSimulada& a, const TEstadoImpressoraSimulada& d) {
            EXPECT_NEAR(d.Totais.at(QStringLiteral("FP01")), a.Totais.at(QStringLiteral("FP01")) - 20.00, 0.001);
            EXPECT_NEAR(d.Totais.at(QStringLiteral("FP02")), 20.00, 0.001) << "the reversal once";
        };
        r.push_back(estorno);
    }
    const QString fechado = QStringLiteral("se o relatório foi fechado");
    r.push_back(VinculadoLinhaRuim(c, {
        {.Passo = P::AberturaVinculado, .Comando = {cmd(0xD4)}},
        {.Passo = P::LinhaVinculado, .Comando = {cmd(0xD5)}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("se a linha \"COMPROVANTE DO CARTAO\" foi impressa")},
        {.Passo = P::FechamentoRelatorio, .Comando = {cmd(0xD6)}},
    }));
    r.push_back(RelatorioLinhaRuim({
        {.Passo = P::AberturaRelatorio, .Comando = {cmd(0xE6)}},
        {.Passo = P::LinhaRelatorio, .Comando = {cmd(0xE7)}, .Desfecho = D::Incerto,
         .Verificar = QStringLiteral("se a linha \"RELATORIO DO CAIXA\" foi impressa")},
        {.Passo = P::FechamentoRelatorio, .Comando = {cmd(0xE8)}},
    }));
    r.push_back(NaoFiscalLinhaRuim(c, {
        {.Passo = P::AberturaNaoFiscal, .Comando = {cmd(0xDB)}},
        {.Passo = P::ItemNaoFiscal, .Comando = {cmd(0xDC)}},
        {.Passo = P::TotalizacaoNaoFiscal, .Comando = {cmd(0xDF)}},
        {.Passo = P::PagamentoNaoFiscal, .Comando = {cmd(0xE1)}},
        {.Passo = P::FechamentoNaoFiscal, .Comando = {cmd(0xE2)}},
    }));
    // A payment the printer refused leaves what this driver paid as it was: the payment asked again is told by the
    // total paid (register 48) and paid once.
    r.push_back(PagamentoAposFalhaLinhaRuim(c, {{.Passo = P::PagamentoUnico, .Comando = {cmd(0xD1)}},
                                                {.Passo = P::Fechamento, .Comando = {cmd(0xD2)}}},
                                            {{TImpressoraSimulada::Resposta::Responder, R::RespostaMFD(38, 40, 0), 0, {},
                                              cmd(0xD1)}}));
    r.push_back(CaixaLinhaRuim(false, {{.Passo = P::Sangria, .Comando = {cmd(0xE3)}}}));
    r.push_back(CaixaLinhaRuim(true, {{.Passo = P::Suprimento, .Comando = {cmd(0xEC)}}}));
    // Part of an item worth less than the cent the subtotal shows cancelled (0,6 of 1,4 × 0,01: 0,006, which rounds
    // to a cent while the item's 0,01 stays 0,01): the subtotal the same tells nothing, so it is unknown.
    {
        TRoteiroLinhaRuim parcial;
        parcial.Nome = "cancelamento parcial abaixo do centavo";
        parcial.Antes = [c](TVUVuECF& ecf) {
            ecf.AbreCupom();
            linharuim::vender(ecf, c, "7894", "BALA", 1.4, 0.01);
            linharuim::vender(ecf, c, "7891", "ARROZ", 2, 10.00);
        };
        parcial.Passos = {P::Documento, P::Totalizacao, P::PagamentoUnico, P::Fechamento};
        parcial.Executar = [](TVUVuECF& ecf) { ecf.ECF().CancelaItemVendidoParcial(1, 0.6); };
        parcial.Tabela = {
            {.Passo = P::Documento, .Comando = {cmd(0xCC)}, .Desfecho = D::Incerto,
             .Verificar = QStringLiteral("se a quantidade do item 1 foi cancelada")},
            {.Passo = P::Totalizacao, .Comando = {cmd(0xCE)}},
            {.Passo = P::PagamentoUnico, .Comando = {cmd(0xD1)}},
            {.Passo = P::Fechamento, .Comando = {cmd(0xD2)}},
        };
        parcial.Conferir = [](const TEstadoImpressoraSimulada& a, const TEstadoImpressoraSimulada& d) {
            ASSERT_EQ(d.CuponsMemoria.size(), a.CuponsMemoria.size() + 1);
            EXPECT_NEAR(d.CuponsMemoria.back().Itens.front().Quantidade, 0.8, 0.001) << "the part cancelled once";
            EXPECT_NEAR(d.CuponsMemoria.back().Pago, d.CuponsMemoria.back().Total, 0.001);
        };
        r.push_back(parcial);
    }
    // The consumer given after the opening, printed by the closing: a text no read tells, the closing follows.
    r.push_back(ConsumidorNoFechamentoLinhaRuim(c, {
        {.Passo = P::Totalizacao, .Comando = {cmd(0xCE)}},
        {.Passo = P::PagamentoUnico, .Comando = {cmd(0xD1)}},
        {.Passo = P::Fechamento, .Comando = {cmd(0xF0)}, .Desfecho = D::Feito},
        {.Passo = P::Fechamento, .Comando = {cmd(0xD2)}},
    }));
    // The last coupon's cancellation asked with a management report open: the report closed first, then the coupon
    // cancelled - each once.
    r.push_back(CancelamentoComDocumentoAbertoLinhaRuim(c, TDocumentoAberto::Relatorio,
                                                        {{.Passo = P::Documento, .Comando = {cmd(0xE8)}},
                                                         {.Passo = P::Documento, .Comando = {cmd(0xD3)}}}));
    // The linked receipt's second copy and its reprint print a document no read tells: unknown, never sent again.
    r.push_back(CopiaVinculadoLinhaRuim(c, false, {cmd(0xD8)}, QStringLiteral("se a segunda via")));
    r.push_back(CopiaVinculadoLinhaRuim(c, true, {cmd(0xD9)}, QStringLiteral("se a reimpressão")));
    // The last coupon's cancellation with its linked receipt reversed first: the reversal a document of its own (the
    // COO moved by one), closed in turn (the second FS 'F' D6; the first finds no receipt open), then the coupon.
    const std::vector<TPassoLinhaRuim> estorno = {{.Passo = P::Documento, .Comando = {cmd(0xDA)}},
                                                  {.Passo = P::Documento, .Comando = {cmd(0xD6), 2}},
                                                  {.Passo = P::Documento, .Comando = {cmd(0xD3)}}};
    r.push_back(EstornoVinculadoLinhaRuim(c, estorno));
    // The same with the linked receipt still open: closed first (by the register 56 no longer naming it; that first
    // FS 'F' D6 the place here, the reversal's closing the script's above), then as above - never the receipt closed
    // alone reported as the coupon cancelled.
    r.push_back(CancelamentoComDocumentoAbertoLinhaRuim(c, TDocumentoAberto::Vinculado,
                                                        {{.Passo = P::Documento, .Comando = {cmd(0xD6)}},
                                                         {.Passo = P::Documento, .Comando = {cmd(0xDA)}},
                                                         {.Passo = P::Documento, .Comando = {cmd(0xD3)}}}));
    // A payment that never reached the line leaves what this driver paid as it was: asked again, told by the total
    // paid and paid once.
    r.push_back(PagamentoAposFalhaLinhaRuim(c, {{.Passo = P::PagamentoUnico, .Comando = {cmd(0xD1)}},
                                                {.Passo = P::Fechamento, .Comando = {cmd(0xD2)}}}));
    return r;
}

// The scripts from `De` up to `Ate`: the detail-memory printers' many in three parts side by side.
void DocumentosNaLinhaRuim(Familia f, std::size_t De = 0, std::size_t Ate = std::size_t(-1))
{
    const TCupomLinhaRuim c = LinhaRuimDaruma(f);
    CorrerRoteirosLinhaRuim<TProtocoloDarumaSimulado>(c, DocumentosDaruma(c, f), De, Ate);
}

TEST(VUVuECFDaruma, DocumentosNaLinhaRuimMFD) { DocumentosNaLinhaRuim(TProtocoloDarumaSimulado::MFD, 0, 12); }
TEST(VUVuECFDaruma, DocumentosNaLinhaRuimMFDOutros) { DocumentosNaLinhaRuim(TProtocoloDarumaSimulado::MFD, 12, 20); }
TEST(VUVuECFDaruma, DocumentosNaLinhaRuimMFDUltimos) { DocumentosNaLinhaRuim(TProtocoloDarumaSimulado::MFD, 20); }
TEST(VUVuECFDaruma, DocumentosNaLinhaRuimFS2000) { DocumentosNaLinhaRuim(TProtocoloDarumaSimulado::FS2000); }
TEST(VUVuECFDaruma, DocumentosNaLinhaRuimFS345) { DocumentosNaLinhaRuim(TProtocoloDarumaSimulado::FS345); }

// Random garbage in place of the answers of the coupon's and the documents' memory commands, the reads before them
// and the table reads, the scripts from `De` up to `Ate`.
void LixoNaLinha(Familia f, std::size_t De = 0, std::size_t Ate = std::size_t(-1))
{
    TCupomLinhaRuim c = LinhaRuimDaruma(f);
    c.Passos = CupomDaruma(f);
    std::vector<TRoteiroLinhaRuim> roteiros = RoteirosDoLixo(c, DocumentosDaruma(c, f), {.SemTextos = true});
    roteiros = {roteiros.begin() + qsizetype(std::min(De, roteiros.size())),
                roteiros.begin() + qsizetype(std::min(Ate, roteiros.size()))};
    // Every answer of garbage without its CR waits out the time-out (the older families' Z its 180 s): once the
    // printer is identified (whose probe keeps its own pace), the devices' clock runs four times faster still.
    for (TRoteiroLinhaRuim& r : roteiros)
        r.Antes = [antes = r.Antes, rapido = RelogioMaisRapido(40)](TVUVuECF& ecf) {
            rapido(ecf);
            if (antes)
                antes(ecf);
        };
    // The detail-memory printers' many scripts in two halves side by side.
    const bool mfd = f == TProtocoloDarumaSimulado::MFD;
    CorrerLixoLinhaRuim<TProtocoloDarumaSimulado>(c, roteiros, {.Voltas = 16, .Respostas = mfd ? 120 : 40});
}

TEST(VUVuECFDaruma, LixoNaLinhaMFD) { LixoNaLinha(TProtocoloDarumaSimulado::MFD, 0, 12); }
TEST(VUVuECFDaruma, LixoNaLinhaMFDDocumentos) { LixoNaLinha(TProtocoloDarumaSimulado::MFD, 12); }
TEST(VUVuECFDaruma, LixoNaLinhaFS2000) { LixoNaLinha(TProtocoloDarumaSimulado::FS2000); }
TEST(VUVuECFDaruma, LixoNaLinhaFS345) { LixoNaLinha(TProtocoloDarumaSimulado::FS345); }

// The older families' totalling, with and without its discount, its answer lost, cut, garbled or garbage of the
// protocol's shapes (a good ':' with the rest garbled, a frame of the right length with a letter in its error fields,
// a refusal inside a longer answer): the FS-2000 tells it by its state, reported done or sent once more; the FS-345
// keeps no payment state, so it is unknown - never a plain failure of a totalling the printer did.
TEST(VUVuECFDaruma, TotalizacaoDasFamiliasAntigasNaLinhaRuim)
{
    using R = TProtocoloDarumaSimulado;
    using P = TPassoCupom;
    for (const Familia f : {R::FS2000, R::FS345})
        for (const double desconto : {0.0, -1.50}) {
            SCOPED_TRACE(std::string(f == R::FS2000 ? "FS-2000" : "FS-345") + (desconto < 0 ? " com desconto" : ""));
            TCupomLinhaRuim c = LinhaRuimDaruma(f);
            c.DescontoSubtotal = desconto;
            const bool fs345 = f == R::FS345;
            TRoteiroLinhaRuim r = linharuim::arrozNoCupom(
                c, "totalizacao", {P::Totalizacao, P::PagamentoUnico, P::Fechamento},
                {{.Passo = P::Totalizacao, .Comando = {ComandoDaruma(f, fs345 ? 0xF1 : 0xCE)},
                  .Desfecho = fs345 ? TDesfecho::Incerto : TDesfecho::Conferido,
                  .Verificar = QStringLiteral("se o cupom foi totalizado")}});
            CorrerRoteiroLinhaRuim<R>(c, r);
            r.Antes = [antes = r.Antes, rapido = RelogioMaisRapido(40)](TVUVuECF& ecf) {
                rapido(ecf);
                antes(ecf);
            };
            CorrerLixoLinhaRuim<R>(c, {r}, {.Voltas = 48, .Respostas = 12});
        }
}

// The cancellations under the same rule, in each family, with their answer lost, cut or garbled in turn: an item
// cancelled, whole or (detail memory) in part, is told by the coupon's subtotal (lower by the item), a coupon cancelled (open, or the last one closed) by
// the COO moved by one with no coupon open. Each is reported done and never sent again: the item leaves the coupon
// once (the coupon closes with the other item's 4,00), and a cancellation never cancels a second document.
TEST(VUVuECFDaruma, CancelamentosComRespostaPerdidaCortadaOuIlegivel)
{
    using R = TProtocoloDarumaSimulado;
    using Resposta = TImpressoraSimulada::Resposta;
    struct Caso {
        Familia familia;
        const char* forma;
        const char* cancelaItem;
        const char* cancelaCupom;
    };
    const Caso casos[] = {
        {R::MFD, "01", "\x1c" "F" "\xCB", "\x1c" "F" "\xD3"},
        {R::FS2000, "01", "\x1b\xCC", "\x1b\xD3"},
        {R::FS345, "A", "\x1b\xCD", "\x1b\xCE"},
    };
    const Resposta::Tipo falhas[] = {Resposta::Perdida, Resposta::Cortada, Resposta::Ilegivel};
    const auto enviados = [](Bancada& b, const char* comando) {
        return b.impressora.Comandos()
            .filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(QString::fromLatin1(comando))))
            .size();
    };
    for (const Caso& k : casos)
        for (const Resposta::Tipo f : falhas) {
            SCOPED_TRACE(QStringLiteral("família %1, falha %2").arg(int(k.familia)).arg(int(f)).toStdString());
            const auto vender = [&](Bancada& b) {
                b.ecf.AbreCupom();
                b.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("18"), 2, 10.5);
                b.ecf.VendeItem(QStringLiteral("2"), QStringLiteral("FEIJAO"), QStringLiteral("18"), 1, 4.0);
            };
            {
                Bancada b(k.familia);
                b.ativar();
                const QString falhou = falha([&] {
                    vender(b);
                    b.impressora.FalharResposta(f, k.cancelaItem);
                    b.ecf.ECF().CancelaItemVendido(1);
                    b.ecf.SubtotalizaCupom();
                    b.ecf.EfetuaPagamento(QLatin1String(k.forma), 4);
                    b.ecf.FechaCupom(QStringLiteral("Volte sempre"));
                });
                EXPECT_EQ(falhou, QStringLiteral("(nada)")) << "item";
                EXPECT_TRUE(b.impressora.RoteiroVazio());
                EXPECT_EQ(enviados(b, k.cancelaItem), 1) << "item";
                const TEstadoImpressoraSimulada e = b.impressora.Estado();
                EXPECT_EQ(e.CuponsFechados, 1);
                EXPECT_DOUBLE_EQ(e.GrandeTotal, 4.0);
                ASSERT_EQ(e.CuponsMemoria.size(), 1u);
                ASSERT_EQ(e.CuponsMemoria.back().Itens.size(), 2u);
                EXPECT_TRUE(e.CuponsMemoria.back().Itens[0].Cancelado);
                EXPECT_FALSE(e.CuponsMemoria.back().Itens[1].Cancelado);
            }
            if (k.familia == R::MFD) {
                // Part of an item (one of the two kilos of rice): the coupon closes with 10,50 + 4,00.
                Bancada b(k.familia);
                b.ativar();
                const QString falhou = falha([&] {
                    vender(b);
                    b.impressora.FalharResposta(f, "\x1c" "F" "\xCC");
                    b.ecf.ECF().CancelaItemVendidoParcial(1, 1);
                    b.ecf.SubtotalizaCupom();
                    b.ecf.EfetuaPagamento(QLatin1String(k.forma), 14.5);
                    b.ecf.FechaCupom(QStringLiteral("Volte sempre"));
                });
                EXPECT_EQ(falhou, QStringLiteral("(nada)")) << "parte do item";
                EXPECT_EQ(enviados(b, "\x1c" "F" "\xCC"), 1) << "parte do item";
                const TEstadoImpressoraSimulada e = b.impressora.Estado();
                EXPECT_EQ(e.CuponsFechados, 1);
                EXPECT_DOUBLE_EQ(e.GrandeTotal, 14.5);
            }
            for (const bool fechado : {false, true}) {
                Bancada b(k.familia);
                b.ativar();
                int coo = 0;
                const QString falhou = falha([&] {
                    vender(b);
                    if (fechado) {
                        b.ecf.SubtotalizaCupom();
                        b.ecf.EfetuaPagamento(QLatin1String(k.forma), 25);
                        b.ecf.FechaCupom(QStringLiteral("Volte sempre"));
                    }
                    coo = b.impressora.Estado().COO;
                    b.impressora.FalharResposta(f, k.cancelaCupom);
                    b.ecf.CancelaCupom(0);
                });
                EXPECT_EQ(falhou, QStringLiteral("(nada)")) << (fechado ? "cupom fechado" : "cupom aberto");
                EXPECT_TRUE(b.impressora.RoteiroVazio());
                EXPECT_EQ(enviados(b, k.cancelaCupom), 1) << (fechado ? "cupom fechado" : "cupom aberto");
                const TEstadoImpressoraSimulada e = b.impressora.Estado();
                EXPECT_EQ(e.COO, coo + 1) << "one cancellation document";
                EXPECT_EQ(e.Estado, 'L');
                EXPECT_EQ(NomeEstado(b.ecf.Estado()), QStringLiteral("estLivre"));
                EXPECT_EQ(e.CuponsFechados, fechado ? 1 : 0);
            }
        }
}

// A read a conference makes whose answer holds its frame but no number is no counter: read again, then the step is
// unknown - never "not done", which would sell the first item twice.
TEST(VUVuECFDaruma, ContadorIlegivelDeixaAVendaIncerta)
{
    using R = TProtocoloDarumaSimulado;
    using Resposta = TImpressoraSimulada::Resposta;
    struct Caso {
        Familia familia;
        QByteArray venda, leitura, resposta;
        int leituras;
    };
    const QByteArray eb = ":000001000101XY" + QByteArray(13, '0') + QByteArray(30, '0') + "\r";
    const Caso casos[] = {
        {R::MFD, "\x1c" "F\xcf", "\x1cR\xc8" "058", R::RespostaRegistrador(58, "0X1"), 3},
        // The state and the counter are one answer: each try reads it twice.
        {R::FS2000, "\x1b\xca", "\x1b\xeb", eb, 6},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(int(k.familia));
        Bancada b(k.familia);
        b.ativar();
        b.ecf.AbreCupom();
        b.impressora.FalharResposta(Resposta::Perdida, k.venda);
        // The conference's state read goes through; every read of the counter is noise in its frame.
        for (int i = 0; i < k.leituras; ++i)
            b.impressora.Roteiro({Resposta::Responder, k.resposta, 0, {}, k.leitura});
        const QString e = falha([&] {
            b.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("18"), 2, 10);
        });
        EXPECT_TRUE(e.contains(u"não confirmou: venda do item")) << e.toStdString();
        EXPECT_EQ(b.impressora.Comandos().filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(QString::fromLatin1(k.venda)))).size(), 1);
        EXPECT_EQ(b.impressora.Estado().ItensCupom.size(), 1u) << "sold once";
        EXPECT_TRUE(b.impressora.RoteiroVazio());
    }
}

// Paper out in the answer to a memory command: the paper-out event, and the command left to its conference - the
// Leitura X the printer printed before the paper ran out is reported done; the sale it could not make is sent once
// more, and fails while the paper is out.
TEST(VUVuECFDaruma, SemPapelNumComandoDeMemoria)
{
    using R = TProtocoloDarumaSimulado;
    using Resposta = TImpressoraSimulada::Resposta;
    {
        Bancada b;
        b.ativar();
        const int coo = b.impressora.Estado().COO;
        Resposta r{Resposta::Responder, R::RespostaMFD(50, 72, 0), 0, [](TEstadoImpressoraSimulada& e) { ++e.COO; },
                   "\x1c" "F\xeb"};
        b.impressora.Roteiro(r);
        EXPECT_EQ(falha([&] { b.ecf.LeituraX(); }), QStringLiteral("(nada)"));
        EXPECT_EQ(b.semPapel, 1);
        EXPECT_EQ(b.impressora.Estado().COO, coo + 1) << "printed once";
    }
    {
        Bancada b;
        b.ativar();
        b.ecf.AbreCupom();
        b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.SemPapel = true; });
        EXPECT_NE(falha([&] {
                      b.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("18"), 2, 10);
                  }),
                  QStringLiteral("(nada)"));
        EXPECT_EQ(b.semPapel, 2) << "the sale sent once more, out of paper again";
        EXPECT_TRUE(b.impressora.Estado().ItensCupom.empty());
    }
}

// The whole non-fiscal receipt: a payment the printer refuses is no receipt done - the receipt, surely open, is
// cancelled and the refusal reaches the caller.
TEST(VUVuECFDaruma, NaoFiscalCompletoNaoEngoleUmPagamentoRecusado)
{
    using R = TProtocoloDarumaSimulado;
    Bancada b;
    b.ativar();
    b.impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, R::RespostaMFD(38, 40, 0), 0, {}, "\x1c" "F\xe1"});
    EXPECT_TRUE(falha([&] { b.ecf.ECF().NaoFiscalCompleto(QStringLiteral("01"), 10, QStringLiteral("01"), {}, 0); })
                    .contains(u"não programada"));
    const TEstadoImpressoraSimulada e = b.impressora.Estado();
    ASSERT_EQ(e.DocumentosMemoria.size(), 1u);
    EXPECT_TRUE(e.DocumentosMemoria.back().Cancelado);
    EXPECT_EQ(e.Estado, 'L');
}

// The last coupon cancelled on a detail-memory printer, then the document state it reads to close a report left
// after the cancellation that does not read: the cancellation, done, is reported done and the coupon cancelled once.
TEST(VUVuECFDaruma, CancelamentoFeitoNaoFalhaPeloFechamentoDepois)
{
    using R = TProtocoloDarumaSimulado;
    using Resposta = TImpressoraSimulada::Resposta;
    Bancada b;
    b.ativar();
    b.ecf.AbreCupom();
    b.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("18"), 2, 10);
    b.ecf.SubtotalizaCupom();
    b.ecf.EfetuaPagamento(QStringLiteral("01"), 20);
    b.ecf.FechaCupom();
    // The cancellation answered as the printer answers; every read of the state after it noise.
    b.impressora.Roteiro({Resposta::Padrao, {}, 0, {}, "\x1c" "F\xd3"});
    for (int i = 0; i < 3; ++i)
        b.impressora.Roteiro({Resposta::Responder, R::RespostaRegistrador(56, "X"), 0, {}, "\x1cR\xc8" "056"});
    b.impressora.LimparComandos();
    EXPECT_EQ(falha([&] { b.ecf.CancelaCupom(); }), QStringLiteral("(nada)"));
    EXPECT_TRUE(b.impressora.RoteiroVazio());
    const TEstadoImpressoraSimulada e = b.impressora.Estado();
    ASSERT_EQ(e.CuponsMemoria.size(), 1u);
    EXPECT_TRUE(e.CuponsMemoria.back().Cancelado);
    EXPECT_EQ(b.impressora.Comandos().filter(QRegularExpression(QStringLiteral("^\\x1cF\\xd3"))).size(), 1);
}

// The older families' whole non-fiscal receipt, its item refused: the receipt never opened, so nothing is cancelled -
// a cancellation there takes the last coupon - and the refusal reaches the caller.
TEST(VUVuECFDaruma, NaoFiscalCompletoDasFamiliasAntigasNaoCancelaOUltimoCupom)
{
    using R = TProtocoloDarumaSimulado;
    struct Caso {
        Familia familia;
        const char* forma;
        QByteArray cancela;
    };
    const Caso casos[] = {{R::FS2000, "01", "\x1b\xd3"}, {R::FS345, "A", "\x1b\xce"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(int(k.familia));
        Bancada b(k.familia);
        b.ativar();
        b.ecf.AbreCupom();
        b.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("18"), 2, 10);
        b.ecf.SubtotalizaCupom();
        b.ecf.EfetuaPagamento(QLatin1String(k.forma), 20);
        b.ecf.FechaCupom();
        b.impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, ":E30\r", 0, {}, "\x1b\xd9"});
        EXPECT_TRUE(falha([&] {
                        b.ecf.ECF().NaoFiscalCompleto(QStringLiteral("A"), 10, QLatin1String(k.forma), {}, 0);
                    }).contains(u"não programado"));
        EXPECT_TRUE(b.impressora.RoteiroVazio());
        EXPECT_TRUE(b.impressora.Comandos().filter(QString::fromLatin1(k.cancela)).isEmpty()) << "a cancellation sent";
        const TEstadoImpressoraSimulada e = b.impressora.Estado();
        ASSERT_EQ(e.CuponsMemoria.size(), 1u);
        EXPECT_FALSE(e.CuponsMemoria.back().Cancelado) << "the last coupon cancelled";
    }
}

// ---- the maker's library ---------------------------------------------------------------------------------------

// The library's double: the calls with their arguments, the code each returns (by routine, 1 when not set), the
// configured folder, and the files the library would write there.
struct BibliotecaDarumaTeste : IBibliotecaDaruma {
    QStringList* chamadas;
    QMap<QString, int>* retornos;
    QString ausente;
    QString pasta;
    explicit BibliotecaDarumaTeste(QStringList* c, QMap<QString, int>* r, QString a) : chamadas(c), retornos(r), ausente(std::move(a)) {}
    QString RotinaAusente() const override { return ausente; }
    int chamar(const QString& nome, const QStringList& args)
    {
        *chamadas << nome + u'(' + args.join(u'|') + u')';
        return retornos->value(nome, 1);
    }
    void escrever(const QString& nome)
    {
        QFile f(pasta + nome);
        if (f.open(QIODevice::WriteOnly))
            f.write("DARUMA\r\n");
    }
    int eDefinirModoRegistro(const QString& m) override { return chamar(QStringLiteral("eDefinirModoRegistro"), {m}); }
    int regAlterarValor(const QString& k, const QString& v) override
    {
        if (k == QLatin1String("START\\LocalArquivos"))
            pasta = v;
        return chamar(QStringLiteral("regAlterarValor"), {k, v});
    }
    int rGerarEspelhoMFD(const QString& t, const QString& i, const QString& f) override
    {
        const int r = chamar(QStringLiteral("rGerarEspelhoMFD"), {t, i, f});
        if (r == 1)
            escrever(QStringLiteral("Espelho_MFD.txt"));
        return r;
    }
    int rGerarRelatorio(const QString& fin, const QString& c, const QString& i, const QString& f) override
    {
        const int r = chamar(QStringLiteral("rGerarRelatorio"), {fin, c, i, f});
        if (r == 1)
            escrever(fin == QLatin1String("SPED")       ? QStringLiteral("SPED_DRM.TXT")
                     : fin == QLatin1String("SINTEGRA") ? QStringLiteral("SINTEGRA.TXT")
                     : c == QLatin1String("DATAM")      ? QStringLiteral("ATO_%1_DATA.TXT").arg(fin)
                                                        : QStringLiteral("ATO_%1_%2.TXT").arg(fin, c));
        return r;
    }
    int rGerarRelatorioOffline(const QString& fin, const QString& c, const QString& i, const QString& f, const QString& mf,
                               const QString& mfd, const QString& inf) override
    {
        return chamar(QStringLiteral("rGerarRelatorioOffline"), {fin, c, i, f, mf, mfd, inf});
    }
    int rEfetuarDownloadMF(const QString& a) override { return chamar(QStringLiteral("rEfetuarDownloadMF"), {a}); }
    int rEfetuarDownloadMFD(const QString& t, const QString& i, const QString& f, const QString& a) override
    {
        return chamar(QStringLiteral("rEfetuarDownloadMFD"), {t, i, f, a});
    }
    int eCarregarBitmapPromocional(const QString& a, const QString& p, const QString& al) override
    {
        return chamar(QStringLiteral("eCarregarBitmapPromocional"), {a, p, al});
    }
};

struct BancadaBiblioteca : Bancada {
    BancadaBiblioteca()
    {
        anteriorCarregador = InstalarCarregadorBibliotecaDaruma([this](const QString& arquivo) {
            caminhos << arquivo;
            return std::make_unique<BibliotecaDarumaTeste>(&chamadas, &retornos, ausente);
        });
        ecf.ECF().PathDLL = pasta.path();
    }
    ~BancadaBiblioteca() { InstalarCarregadorBibliotecaDaruma(anteriorCarregador); }
    QStringList chamadasDe(const QString& rotina) const { return chamadas.filter(rotina + u'('); }
    TCarregadorBibliotecaDaruma anteriorCarregador;
    QStringList chamadas, caminhos;
    QMap<QString, int> retornos;
    QString ausente;
};

TEST(VUVuECFDarumaBiblioteca, ArquivosLegais)
{
    BancadaBiblioteca k;
    k.ativar();
    const QString destino = k.pasta.filePath(QStringLiteral("sped.txt"));
    k.ecf.ArquivoMFD_DLL(QDateTime(QDate(2026, 3, 1), QTime()), QDateTime(QDate(2026, 3, 31), QTime()), destino,
                         {docTodos}, finSPED);
    EXPECT_TRUE(QFile::exists(destino));
    EXPECT_FALSE(QFile::exists(k.pasta.filePath(QStringLiteral("SPED_DRM.TXT"))));
    EXPECT_EQ(k.chamadasDe(QStringLiteral("rGerarRelatorio")),
              QStringList{QStringLiteral("rGerarRelatorio(SPED|DATAM|01032026|31032026)")});
    EXPECT_EQ(k.caminhos.value(0), k.pasta.path() + QStringLiteral("/DarumaFrameWork.dll"));
    EXPECT_TRUE(k.chamadas.contains(QStringLiteral("regAlterarValor(ECF\\PortaSerial|%1)").arg(k.impressora.Porta())));
    EXPECT_TRUE(k.ecf.Ativo());
    // A second operation loads the library again.
    k.ecf.ArquivoMFD_DLL(QDateTime(QDate(2026, 3, 1), QTime()), QDateTime(QDate(2026, 3, 31), QTime()), destino,
                         {docTodos}, finMFD);
    EXPECT_EQ(k.caminhos.size(), 2);
    // The mirror: copied onto another name (its working file gone), left alone under its own.
    const QString espelho = k.pasta.filePath(QStringLiteral("espelho.txt"));
    k.ecf.ECF().EspelhoMFD_DLLPorCOO(1, 5, espelho, {docTodos});
    EXPECT_TRUE(QFile::exists(espelho));
    EXPECT_FALSE(QFile::exists(k.pasta.filePath(QStringLiteral("Espelho_MFD.txt"))));
    k.ecf.ECF().EspelhoMFD_DLLPorCOO(1, 5, k.pasta.filePath(QStringLiteral("Espelho_MFD.txt")), {docTodos});
    EXPECT_TRUE(QFile::exists(k.pasta.filePath(QStringLiteral("Espelho_MFD.txt"))));
    EXPECT_TRUE(k.chamadas.contains(QStringLiteral("rGerarEspelhoMFD(2|000001|000005)")));
}

TEST(VUVuECFDarumaBiblioteca, ErrosEModos)
{
    struct Caso {
        const char* nome;
        bool ativo;
        std::function<void(BancadaBiblioteca&)> preparo;
        std::function<void(BancadaBiblioteca&)> acao;
        QString erro;  // a part of the message ('' none)
        QString chamada;  // a call that must have been made ('' none)
    };
    auto porData = [](TVUVuECFFinalizaArqMFD f) {
        return [f](BancadaBiblioteca& k) {
            k.ecf.ECF().ArquivoMFD_DLLPorData(QDateTime(QDate(2026, 3, 1), QTime()), QDateTime(QDate(2026, 3, 2), QTime()),
                                              k.pasta.filePath(QStringLiteral("x.txt")), {docTodos}, f);
        };
    };
    const Caso casos[] = {
        {"SINTEGRA por contador falha antes de carregar", true, {},
         [](BancadaBiblioteca& k) {
             k.ecf.ECF().ArquivoMFD_DLLPorCOO(1, 2, k.pasta.filePath(QStringLiteral("x.txt")), {docTodos}, finSintegra, tpcCOO);
         },
         QStringLiteral("Finalidades SINTEGRA e SPED somente podem ser utilizadas por DATA DE MOVIMENTO"), {}},
        {"RZ por contador: as cinco finalidades", true, {},
         [](BancadaBiblioteca& k) {
             k.ecf.ECF().ArquivoMFD_DLLPorCOO(1, 2, k.pasta.filePath(QStringLiteral("x.txt")), {docTodos}, finRZ, tpcCOO);
         },
         QStringLiteral("finalidades válidas: MF, MFD, TDM, NFP, NFPTDM"), {}},
        {"inativo: fora de linha, dos arquivos da pasta", false, {}, porData(finMF),
         QStringLiteral("Modo: Off-Line"),
         QStringLiteral("rGerarRelatorioOffline(MF|DATAM|01032026|02032026|%1/Daruma.mf|%1/Daruma.mfd|%1/Daruma.inf)")},
        {"código da biblioteca no texto", true, [](BancadaBiblioteca& k) { k.retornos[QStringLiteral("rGerarRelatorio")] = -6; },
         porData(finMFD), QStringLiteral("Erro ao executar xrGerarRelatorio_ECF_Daruma.\r\nCod.: -6 Impressora Desligada."), {}},
        {"configuração recusada", true, [](BancadaBiblioteca& k) { k.retornos[QStringLiteral("eDefinirModoRegistro")] = -4; },
         porData(finMFD), QStringLiteral("xeDefinirModoRegistro_Daruma( \"2\" )"), {}},
        {"rotina ausente", true, [](BancadaBiblioteca& k) { k.ausente = QStringLiteral("rGerarRelatorio_ECF_Daruma"); },
         porData(finMFD), QStringLiteral("Erro ao carregar a função: rGerarRelatorio_ECF_Daruma de: DarumaFrameWork.dll"), {}},
        {"CAT52 numa pasta", true, {},
         [](BancadaBiblioteca& k) {
             k.ecf.ECF().GerarArquivosCAT52(QDate(2026, 3, 1), QDate(2026, 3, 3), k.pasta.path() + u'/', {});
         },
         {}, QStringLiteral("rGerarRelatorio(NFPTDM|DATAM|01032026|03032026)")},
        {"logo.png não é bitmap", true,
         [](BancadaBiblioteca& k) {
             QFile f(k.pasta.filePath(QStringLiteral("logo.png")));
             f.open(QIODevice::WriteOnly);
         },
         [](BancadaBiblioteca& k) { k.ecf.ECF().ProgramarBitmapPromocional(1, k.pasta.filePath(QStringLiteral("logo.png")), 0); },
         QStringLiteral("deve ser um arquivo do tipo bitmap."), {}},
        {"logo.bmp vai à biblioteca", true,
         [](BancadaBiblioteca& k) {
             QFile f(k.pasta.filePath(QStringLiteral("logo.bmp")));
             f.open(QIODevice::WriteOnly);
         },
         [](BancadaBiblioteca& k) { k.ecf.ECF().ProgramarBitmapPromocional(2, k.pasta.filePath(QStringLiteral("logo.bmp")), 2); },
         {}, QStringLiteral("eCarregarBitmapPromocional(%1/logo.bmp|02|000)")},
        {"IdentificaPAF engole a falha da biblioteca", true,
         [](BancadaBiblioteca& k) { k.retornos[QStringLiteral("regAlterarValor")] = 0; },
         [](BancadaBiblioteca& k) { k.ecf.ECF().IdentificaPAF(QStringLiteral("TAVOREN 1.0"), QStringLiteral("MD5")); },
         {}, QStringLiteral("eDefinirModoRegistro(2)")},
    };
    for (const Caso& c : casos) {
        BancadaBiblioteca k;
        k.ativar();
        if (!c.ativo)
            k.ecf.Desativar();
        if (c.preparo)
            c.preparo(k);
        const QString e = falha([&] { c.acao(k); });
        if (c.erro.isEmpty())
            EXPECT_EQ(e, QStringLiteral("(nada)")) << c.nome;
        else
            EXPECT_TRUE(e.contains(c.erro)) << c.nome << ": " << e.toStdString();
        if (!c.chamada.isEmpty())
            EXPECT_TRUE(k.chamadas.contains(QString(c.chamada).replace(QStringLiteral("%1"), k.pasta.path()))) << c.nome << ": " << k.chamadas.join(u' ').toStdString();
        EXPECT_EQ(k.ecf.Ativo(), c.ativo) << c.nome;
    }
}

} // namespace
} // namespace tavoren::test
