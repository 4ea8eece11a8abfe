// The Epson driver through the fiscal printer component, on the simulated Epson printer of a pseudo-terminal (the
// devices' clock ten times faster) and on the maker's library's double (the hook port): the frame, the
// acknowledgement and the answer's faults, the state, the sales' commands and a whole coupon on both transports,
// the cheque positions, and the memory files the library writes.

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "devices/epson/VUVuECFEpson.h"
#include "platform/BibliotecaEpson.h"
#include "tests/devices/DocumentosLinhaRuim.h"
#include "tests/support/EpsonSimulada.h"
#include "tests/support/FalhaTeste.h"
#include "tests/support/duplos/InterfaceEpsonDuplo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace tavoren::test {
namespace {

const QChar STX(2), ETX(3), ESC(27), FS(28);
using P = TProtocoloEpsonSimulado;

QByteArray b(int byte) { return QByteArray(1, char(byte)); }

struct Bancada {
    explicit Bancada(bool ativar = true)
    {
        anterior = InstalarRelogioDispositivo(&relogio);
        impressora.Alterar([](TEstadoImpressoraSimulada& e) {
            e.DataHora = QDateTime(QDate(2026, 3, 15), QTime(10, 0));
            e.Aliquotas = QStringLiteral("01T18.00;02T07.00;03S05.00");
            e.Formas = {QStringLiteral("DINHEIRO"), QStringLiteral("CARTAO"), QStringLiteral("CHEQUE")};
        });
        ecf.SetModelo(ecfEpson);
        ecf.SetPorta(impressora.Porta());
        ecf.SetTimeOut(3);
        ecf.SetExibeMensagem(false);
        ecf.SetBloqueiaMouseTeclado(false);
        ecf.SetReTentar(false);
        ecf.SetArqLOG(pasta.filePath(QStringLiteral("ecf.log")));
        ecf.SetOnErrorSemPapel([this](TVUVuECFClass*) { ++semPapel; });
        if (ativar) {
            ecf.Ativar();
            impressora.LimparComandos();
        }
    }
    ~Bancada()
    {
        try {
            ecf.Desativar();
        } catch (...) {
        }
        InstalarRelogioDispositivo(anterior);
    }
    TVUVuECFEpson& driver() { return static_cast<TVUVuECFEpson&>(ecf.ECF()); }
    int proxima() { return driver().EpsonComando().Sequencia >= 0xFF ? 0x81 : driver().EpsonComando().Sequencia + 1; }
    QString log() const
    {
        QFile f(pasta.filePath(QStringLiteral("ecf.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The printer's state command sent raw; its first field, or the failure.
    QString estado()
    {
        QString r;
        const QString f = MensagemFalha([&] {
            driver().EnviaComando(QStringLiteral("0810") + FS + QStringLiteral("0000"));
            r = driver().EpsonResposta().Campo(0);
        });
        return f == u"(nada)" ? QStringLiteral("ok:") + r : f;
    }

    TRelogioAcelerado relogio{10};
    const IRelogioDispositivo* anterior = nullptr;
    TImpressoraSimulada impressora{std::make_unique<P>(), 10};
    QTemporaryDir pasta;
    TVUVuECF ecf;
    int semPapel = 0;
};

P::TResposta resposta(int Retorno, QList<QByteArray> Campos = {})
{
    P::TResposta r;
    r.Retorno = Retorno;
    r.Campos = std::move(Campos);
    return r;
}

TEST(VUVuECFEpson, ComandoEQuadro)
{
    TVUVuECFEpsonComando k;
    k.SetComando(QStringLiteral("0802"));
    k.SetExtensao(QStringLiteral("0001"));
    // Stored escaped: 0x02 is one of the bytes an ESC goes before.
    EXPECT_EQ(k.Comando, QString(QChar(8)) + ESC + QChar(2));
    EXPECT_EQ(TVUVuECFEpsonComando::DesEscapar(k.Comando), QString(QChar(8)) + QChar(2));
    EXPECT_EQ(k.Extensao, QString(QChar(0)) + QChar(1));
    EXPECT_EQ(k.Sequencia, 0x82);
    k.SetExtensao(QStringLiteral("0000"));
    const QString sem = QString(STX) + QChar(0x82) + QChar(8) + ESC + QChar(2) + FS + QChar(0) + QChar(0) + ETX;
    EXPECT_EQ(k.Pacote(), sem + QStringLiteral("00C8"));
    EXPECT_EQ(k.PacoteDLL(), QStringLiteral("0802|0000"));

    k.SetComando(QStringLiteral("08"));
    EXPECT_EQ(k.Comando, QStringLiteral("08"));
    EXPECT_TRUE(MensagemFalha([&] { k.SetComando(QStringLiteral("080")); }).contains(u"4 Caracteres"));

    // An FS inside a parameter is escaped and both bytes enter the sum; the library's form takes it plain.
    k.SetComando(QStringLiteral("0A02"));
    k.AddParamString(QStringLiteral("A") + FS + QStringLiteral("|B"));
    const QString p = k.Pacote();
    EXPECT_TRUE(p.contains(QString(ESC) + FS + QStringLiteral("|B")));
    EXPECT_EQ(p.right(4), TVUVuECFEpsonComando::CheckSum(p.left(p.size() - 4)));
    EXPECT_EQ(k.PacoteDLL(), QStringLiteral("0A02|0000|A") + FS + QStringLiteral("/B"));

    // A long frame's sum passes 0xFFFF: five digits.
    k.AddParamString(QString(600, u'z'));
    EXPECT_EQ(k.Pacote().size() - k.Pacote().lastIndexOf(ETX) - 1, 5);

    // After 0xFF comes 0x81; 0x80 (the printer's working frame) never.
    k.Sequencia = 0xFE;
    k.SetComando(QStringLiteral("0001"));
    EXPECT_EQ(k.Sequencia, 0xFF);
    k.SetComando(QStringLiteral("0001"));
    EXPECT_EQ(k.Sequencia, 0x81);

    struct Caso {
        double valor;
        int decimais;
        const char* texto;
    } casos[] = {{12.5, 2, "1250"}, {1.2345, 3, "1235"}, {0, 2, "0"}};
    for (const Caso& c : casos) {
        k.SetComando(QStringLiteral("0001"));
        k.AddParamDouble(c.decimais, c.valor);
        EXPECT_EQ(k.Params.value(0), QLatin1String(c.texto)) << c.valor;
    }
}

// The exchange on the serial line, one row per case: what the printer wrote and what the program made of it.
TEST(VUVuECFEpson, ProtocoloSerial)
{
    struct Caso {
        const char* nome;
        std::function<void(Bancada&)> roteiro;
        QString esperado;           // the state command's result
        QStringList comandos = {};  // the commands the printer took, when they matter
        const char* log = nullptr;  // a line of the log
    };
    auto partes = [](std::function<std::vector<IProtocoloImpressoraSimulada::Trecho>(int)> f) {
        return [f](Bancada& k) {
            TImpressoraSimulada::Resposta r;
            r.tipo = TImpressoraSimulada::Resposta::Partes;
            r.partes = f(k.proxima());
            r.paraComando = "0810";
            k.impressora.Roteiro(r);
        };
    };
    const QByteArray trabalhando = b(2) + b(0x80) + b(3) + "0085";
    const QByteArray livre = "2";
    const Caso casos[] = {
        {"resposta sem ACK", partes([&](int s) {
             return std::vector<IProtocoloImpressoraSimulada::Trecho>{{P::Quadro(s, resposta(0, {livre}), "\x08\x10"), 0}};
         }),
         QStringLiteral("ok:2")},
        {"quadro de trabalho sozinho e a resposta depois", partes([&](int s) {
             return std::vector<IProtocoloImpressoraSimulada::Trecho>{
                 {b(6) + trabalhando, 0}, {P::Quadro(s, resposta(0, {livre}), "\x08\x10"), 800}};
         }),
         QStringLiteral("ok:2"), {}, "RI-"},
        {"quadro de trabalho seguido da resposta", partes([&](int s) {
             return std::vector<IProtocoloImpressoraSimulada::Trecho>{
                 {b(6) + trabalhando + P::Quadro(s, resposta(0, {livre}), "\x08\x10"), 0}};
         }),
         QStringLiteral("ok:2"), {}, "RI+"},
        {"checksum errado: NAK e a resposta de novo",
         [&](Bancada& k) {
             const int s = k.proxima();
             QByteArray ruim = P::Quadro(s, resposta(0, {"9"}), "\x08\x10");
             ruim[ruim.size() - 1] = ruim.endsWith('0') ? '1' : '0';
             TImpressoraSimulada::Resposta r;
             r.tipo = TImpressoraSimulada::Resposta::Partes;
             r.partes = {{b(6) + ruim, 0}};
             r.paraComando = "0810";
             k.impressora.Roteiro(r);
             TImpressoraSimulada::Resposta de;
             de.tipo = TImpressoraSimulada::Resposta::Partes;
             de.partes = {{P::Quadro(s, resposta(0, {livre}), "\x08\x10"), 0}};
             de.paraComando = "\x15";
             k.impressora.Roteiro(de);
         },
         QStringLiteral("ok:2"), {QStringLiteral("0810|0000"), QStringLiteral("\x15")}, "NACK enviado"},
        {"sequência antiga desprezada", partes([&](int s) {
             const int antiga = s == 0x81 ? 0xFF : s - 1;
             return std::vector<IProtocoloImpressoraSimulada::Trecho>{
                 {b(6) + P::Quadro(antiga, resposta(0, {"9"}), "\x08\x10"), 0},
                 {P::Quadro(s, resposta(0, {livre}), "\x08\x10"), 300}};
         }),
         QStringLiteral("ok:2"), {}, "Bloco Desprezado"},
        {"código desconhecido passa", partes([&](int s) {
             return std::vector<IProtocoloImpressoraSimulada::Trecho>{
                 {b(6) + P::Quadro(s, resposta(0x0B99, {livre}), "\x08\x10"), 0}};
         }),
         QStringLiteral("ok:2")},
        {"código conhecido é o erro da impressora", partes([&](int s) {
             return std::vector<IProtocoloImpressoraSimulada::Trecho>{
                 {b(6) + P::Quadro(s, resposta(0x0202), "\x08\x10"), 0}};
         }),
         QStringLiteral("Erro retornado pela Impressora: Epson\r\n\r\nErro: 0202 - Comando inválido.")},
        {"NAK da impressora", [](Bancada& k) { k.impressora.NAK(); },
         QStringLiteral("Impressora Epson não reconheceu o Comando\r\n (NACK)")},
        {"silêncio", [](Bancada& k) { k.impressora.Silenciar(); },
         QStringLiteral("Impressora Epson não responde (ACK = 0)")},
        {"outro byte no lugar do ACK", [](Bancada& k) {
             TImpressoraSimulada::Resposta r;
             r.tipo = TImpressoraSimulada::Resposta::Partes;
             r.partes = {{"x", 0}};
             k.impressora.Roteiro(r);
         },
         QStringLiteral("Erro. Resposta da Impressora Epson inválida\r\n (ACK = 120)")},
    };
    for (const Caso& c : casos) {
        Bancada k;
        c.roteiro(k);
        EXPECT_EQ(k.estado(), c.esperado) << c.nome;
        if (!c.comandos.isEmpty()) {
            EXPECT_EQ(k.impressora.Comandos().mid(0, c.comandos.size()), c.comandos) << c.nome;
        }
        if (c.log) {
            EXPECT_TRUE(k.log().contains(QLatin1String(c.log))) << c.nome;
        }
    }
}

TEST(VUVuECFEpson, AtivacaoEstadoRegistros)
{
    Bancada k;
    TVUVuECFEpson& d = k.driver();
    EXPECT_EQ(d.Colunas, 48);
    EXPECT_EQ(d.DecimaisQtd, 3);
    EXPECT_EQ(d.DecimaisPreco, 2);
    EXPECT_TRUE(d.SuportaCheque);
    EXPECT_FALSE(d.ModeloFBIII);
    EXPECT_EQ(k.ecf.Estado(), estLivre);
    EXPECT_EQ(d.GetNumSerie(), QStringLiteral("SIM0012345"));
    EXPECT_EQ(d.GetNumSerieMFD(), QStringLiteral("SIM0012345MFD"));
    EXPECT_EQ(d.GetNumLoja(), QStringLiteral("0001"));
    EXPECT_EQ(d.GetCNPJ(), QStringLiteral("11222333000181"));
    EXPECT_EQ(k.ecf.DataHora(), QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
    EXPECT_EQ(k.ecf.NumCupom(), QStringLiteral("000100"));
    // The counters come from one answer until an operation changes them.
    k.impressora.LimparComandos();
    EXPECT_EQ(d.GetNumCRO(), QStringLiteral("0001"));
    EXPECT_EQ(d.GetNumCRZ(), QStringLiteral("0000"));
    EXPECT_TRUE(k.impressora.Comandos().isEmpty());

    struct Caso {
        const char* nome;
        std::function<void(TEstadoImpressoraSimulada&)> estado;
        QByteArray roteiro;  // a scripted answer to the state command
        TVUVuECFEstado esperado;
    } casos[] = {
        {"bloqueada", [](auto& e) { e.Estado = 'B'; }, {}, estBloqueada},
        {"requer Z", [](auto& e) { e.Estado = 'Z'; }, {}, estRequerZ},
        {"relatório", [](auto& e) { e.Estado = 'R'; }, {}, estRelatorio},
        {"não fiscal", [](auto& e) { e.Estado = 'N'; }, {}, estNaoFiscal},
        {"venda", [](auto& e) { e.Estado = 'V'; }, {}, estVenda},
        {"pagamento", [](auto& e) { e.Estado = 'P'; }, {}, estPagamento},
        {"intervenção técnica (0106)", [](auto&) {}, "0000|C000|0106", estDesconhecido},
        {"não iniciada", [](auto&) {}, "0000|0000|0000|1", estDesconhecido},
    };
    for (const Caso& c : casos) {
        k.impressora.Alterar(c.estado);
        if (!c.roteiro.isEmpty())
            k.impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, c.roteiro, 0, {}, "0810"});
        EXPECT_EQ(d.GetEstado(), c.esperado) << c.nome;
        k.impressora.Alterar([](auto& e) { e.Estado = 'L'; });
    }
}

// A printer at 115200 baud: the first activation finds it after one switch; a later one does not switch.
TEST(VUVuECFEpson, VelocidadeTrocadaSoNaPrimeiraAtivacao)
{
    Bancada k(false);
    k.impressora.Silenciar();
    EXPECT_EQ(MensagemFalha([&] { k.ecf.Ativar(); }), QStringLiteral("(nada)"));
    EXPECT_EQ(k.driver().Device()->Baud, 115200);
    EXPECT_FALSE(k.driver().PrimeiraConexao);
    k.ecf.Desativar();
    k.impressora.Alterar([](auto&) {});
    k.driver().Colunas = -1;  // the register reads run again, as at a first activation
    k.impressora.Silenciar();
    EXPECT_TRUE(MensagemFalha([&] { k.ecf.Ativar(); }).contains(u"(ACK = 0)"));
    EXPECT_EQ(k.driver().Device()->Baud, 115200);
    EXPECT_FALSE(k.ecf.Ativo());
}

void cupomSimples(TVUVuECF& ecf);

QStringList sem(const QStringList& l, const QStringList& fora)
{
    QStringList r;
    for (const QString& s : l)
        if (!std::any_of(fora.begin(), fora.end(), [&](const QString& f) { return s.startsWith(f); }))
            r << s;
    return r;
}

// The commands of the fiscal operations, one row per case.
TEST(VUVuECFEpson, OperacoesFiscais)
{
    struct Caso {
        const char* nome;
        std::function<void(Bancada&)> acao;
        QStringList comandos;
        std::function<void(Bancada&)> confere = nullptr;
    };
    auto venda = [](Bancada& k) {
        k.ecf.AbreCupom();
        k.ecf.VendeItem(QStringLiteral("789-01"), QStringLiteral("ARROZ"), QStringLiteral("18"), 2, 10.5);
    };
    const QStringList leituras = {QStringLiteral("0810"), QStringLiteral("0A0A"), QStringLiteral("0907"),
                                  QStringLiteral("0903"), QStringLiteral("0A03"),
                                  QStringLiteral("0906"), QStringLiteral("080A"), QStringLiteral("0542"),
                                  QStringLiteral("0502"), QStringLiteral("0908"), QStringLiteral("050D"),
                                  QStringLiteral("0901")};
    const Caso casos[] = {
        {"subtotal zero não envia e marca o cupom",
         [&](Bancada& k) {
             venda(k);
             k.impressora.LimparComandos();
             k.ecf.SubtotalizaCupom(0);
         },
         {},
         [](Bancada& k) { EXPECT_EQ(k.driver().GetEstado(), estPagamento); }},
        {"\"d\" minúsculo é acréscimo",
         [&](Bancada& k) {
             venda(k);
             k.impressora.LimparComandos();
             k.driver().DescontoAcrescimoItemAnterior(1.5, QStringLiteral("d"), QStringLiteral("$"), 0);
         },
         {QStringLiteral("0A04|0005|150")}},
        {"desconto percentual no item",
         [&](Bancada& k) {
             venda(k);
             k.impressora.LimparComandos();
             k.driver().DescontoAcrescimoItemAnterior(10, QStringLiteral("D"), QStringLiteral("%"), 0);
         },
         {QStringLiteral("0A04|0000|1000")}},
        {"Z adiantada vai com o relógio + 5 minutos",
         [](Bancada& k) { k.ecf.ReducaoZ(QDateTime(QDate(2026, 3, 15), QTime(10, 10))); },
         {QStringLiteral("0801|0001|15032026|100500")}},
        {"data recusada (0503): a Z vai sem data",
         [](Bancada& k) {
             k.impressora.AlterarProtocolo<P>([](P& p) { p.RecusaDataZ = true; });
             k.ecf.ReducaoZ(QDateTime(QDate(2026, 3, 15), QTime(9, 58)));
         },
         {QStringLiteral("0801|0001|15032026|095800"), QStringLiteral("0801|0000||")}},
        {"forma na posição 0 toma a 4",
         [](Bancada& k) {
             k.ecf.CarregaFormasPagamento();
             k.impressora.LimparComandos();
             QString d = QStringLiteral("VALE");
             k.ecf.ProgramaFormaPagamento(d, true, QStringLiteral("0"));
         },
         {QStringLiteral("050C|0001|4|VALE")}},
        {"EstornaCCD(False) estorna um só",
         [](Bancada& k) {
             k.impressora.AlterarProtocolo<P>([](P& p) {
                 p.UltimoDocumento = 27;
                 p.VinculadosPendentes = 2;
             });
             EXPECT_EQ(k.ecf.EstornaCCD(false), 1);
         },
         {QStringLiteral("0E30|0001||||100"), QStringLiteral("0E06|0001")}},
        {"cheque de banco fora do arquivo usa o \"000\"",
         [](Bancada& k) {
             k.driver().ArqPosCheque = k.pasta.filePath(QStringLiteral("poscheque.dat"));
             QFile f(k.driver().ArqPosCheque);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("001=111,222,333,444,55,66,77,888,999,100,200,300,400,500,600\n"
                     "000=100,200,300,400,10,20,30,800,900,110,120,130,140,150,160\n");
             f.close();
             k.driver().ImprimeCheque(QStringLiteral("237"), 100, QStringLiteral("FULANO"), QStringLiteral("SAO PAULO"),
                                 QDateTime(QDate(2026, 3, 20), QTime(0, 0)), {});
         },
         {QStringLiteral("EE18|0000|01|110|120|130|140|150|160"),
          QStringLiteral("EE1A|0001|01|100|200|300|400|10|20|30|800|900"),
          QStringLiteral("EE10|0000|01|10000|FULANO|SAO PAULO|||20032026"), QStringLiteral("0001|0000")}},
        {"operador já atual não envia nada",
         [](Bancada& k) {
             k.impressora.AlterarProtocolo<P>([](P& p) { p.Operador = QStringLiteral("MARIA"); });
             k.ecf.IdentificaOperador(QStringLiteral(" maria "));
         },
         {QStringLiteral("0551|0000")}},
    };
    for (const Caso& c : casos) {
        Bancada k;
        c.acao(k);
        EXPECT_EQ(sem(k.impressora.Comandos(), leituras + QStringList{QStringLiteral("0551")}),
                  sem(c.comandos, QStringList{QStringLiteral("0551")}))
            << c.nome;
        if (QString::fromUtf8(c.nome).startsWith(u"operador")) {
            EXPECT_EQ(k.impressora.Comandos(), c.comandos) << c.nome;
        }
        if (c.confere)
            c.confere(k);
    }
}

// The tables, the serial readings, the non-fiscal receipt of a supply, a cancel that first reverses its linked
// receipt, and the data of the last Z.
TEST(VUVuECFEpson, TabelasLeiturasENaoFiscal)
{
    Bancada k;
    TVUVuECFEpson& d = k.driver();
    k.ecf.CarregaAliquotas();
    ASSERT_NE(k.ecf.Aliquotas(), nullptr);
    ASSERT_EQ(k.ecf.Aliquotas()->Count(), 3);
    EXPECT_EQ((*k.ecf.Aliquotas())[2]->Indice, QStringLiteral("S03"));
    EXPECT_EQ((*k.ecf.Aliquotas())[2]->Tipo(), u'S');
    EXPECT_DOUBLE_EQ((*k.ecf.Aliquotas())[0]->Aliquota, 18);
    struct Taxa {
        const char* texto;
        const char* indice;
    } taxas[] = {{"18", "T01"}, {"F", "F"}, {"SF", "FS"}, {"I1", "I"}, {"NS", "NS"}};
    for (const Taxa& t : taxas) {
        QString a = QLatin1String(t.texto);
        d.AchaICMSAliquotaPorTexto(a);
        EXPECT_EQ(a, QLatin1String(t.indice)) << t.texto;
    }

    QStringList linhas;
    d.LeituraXSerial(linhas);
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("LEITURA X"), QStringLiteral("BLOCO 1"), QStringLiteral("BLOCO 2")}));
    d.LeituraMemoriaFiscalSerialPorReducao(1, 2, linhas, false);
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("MEMORIA FISCAL"), QStringLiteral("BLOCO 1"), QStringLiteral("BLOCO 2")}));
    EXPECT_TRUE(k.impressora.Comandos().contains(QStringLiteral("0910|000C|1|2||")));

    // "SUPRIMENTO" is the printer's "FUNDO DE TROCO".
    k.impressora.Alterar([](auto& e) { e.CNFs = {QStringLiteral("SANGRIA"), QStringLiteral("FUNDO DE TROCO")}; });
    k.ecf.CarregaComprovantesNaoFiscais();
    k.ecf.CarregaFormasPagamento();
    k.impressora.LimparComandos();
    d.Suprimento(10, {}, QStringLiteral("Suprimento"), QStringLiteral("DINHEIRO"), 0);
    EXPECT_EQ(sem(k.impressora.Comandos(), {QStringLiteral("0810"), QStringLiteral("0E0B"), QStringLiteral("0907"),
                                           QStringLiteral("0906"), QStringLiteral("080A"), QStringLiteral("0E03")}),
              (QStringList{QStringLiteral("0E01|0000|"), QStringLiteral("0E15|0000|2|1000"),
                           QStringLiteral("0E1A|0000|1|1000||"), QStringLiteral("0E06|0001")}));
    EXPECT_EQ(k.impressora.Estado().Estado, 'L');

    // A coupon whose linked receipt must be reversed first.
    cupomSimples(k.ecf);
    k.impressora.AlterarProtocolo<P>([](P& p) {
        p.UltimoDocumento = 27;
        p.VinculadosPendentes = 1;
    });
    k.impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, "0000|C000|0A15", 0, {}, "0A18"});
    k.impressora.LimparComandos();
    k.ecf.CancelaCupom();
    const QStringList c = k.impressora.Comandos();
    EXPECT_EQ(c.filter(QStringLiteral("0A18|0008|1")).size(), 2);
    EXPECT_EQ(c.filter(QStringLiteral("0E30|0001")).size(), 1);

    k.ecf.ReducaoZ();
    k.ecf.DadosUltimaReducaoZ();
    TVUVuECFDadosRZ& rz = d.DadosReducaoZClass();
    EXPECT_EQ(rz.CRZ, 1);
    EXPECT_DOUBLE_EQ(rz.VendaBruta, 5);
    ASSERT_EQ(rz.AliquotasICMS.Count(), 1);
    EXPECT_DOUBLE_EQ(rz.AliquotasICMS[0]->Total, 5);
}

// An FBIII printer sells and discounts with its extended commands, naming the item.
TEST(VUVuECFEpson, FBIIIVendeComOsComandosEstendidos)
{
    Bancada k(false);
    k.impressora.AlterarProtocolo<P>([](P& p) { p.SubModelo = "TM-T900F FBIII"; });
    k.ecf.Ativar();
    EXPECT_TRUE(k.driver().ModeloFBIII);
    k.ecf.AbreCupom();
    k.impressora.LimparComandos();
    k.ecf.VendeItem(QStringLiteral("12.34-X"), QStringLiteral("CAFE"), QStringLiteral("18"), 1.5, 12, 1.5,
                    QStringLiteral("K-G"), QStringLiteral("$"), QStringLiteral("A"));
    k.driver().DescontoAcrescimoItemAnterior(5, QStringLiteral("D"), QStringLiteral("%"), 1);
    EXPECT_EQ(sem(k.impressora.Comandos(), {QStringLiteral("0810"), QStringLiteral("0A0A"), QStringLiteral("0542"),
                                           QStringLiteral("0903"), QStringLiteral("0A03")}),
              (QStringList{QStringLiteral("0A12|0000|1234X|CAFE|1500|KG|1200|T01|3|2|N|N"),
                           QStringLiteral("0A07|0011|0|150"), QStringLiteral("0A07|0000|1|500")}));
}

// A new operator: the printer is read until it answers again; a printer that never does ends the wait at the port's
// time-out with its own error.
TEST(VUVuECFEpson, OperadorEsperaPeloTempoDaPorta)
{
    Bancada k;
    k.ecf.IdentificaOperador(QStringLiteral("Joao"));
    EXPECT_TRUE(k.impressora.Comandos().contains(QStringLiteral("0550|0001|Joao")));
    for (int i = 0; i < 50; ++i)
        k.impressora.Roteiro({TImpressoraSimulada::Resposta::Silencio, {}, 0, {}, "0907"});
    const qint64 inicio = k.relogio.AgoraMs();
    EXPECT_TRUE(MensagemFalha([&] { k.ecf.IdentificaOperador(QStringLiteral("Maria")); }).contains(u"(ACK = 0)"));
    EXPECT_LT(k.relogio.AgoraMs() - inicio, 20000);
    EXPECT_FALSE(k.impressora.RoteiroVazio());
}

void cupomSimples(TVUVuECF& ecf)
{
    ecf.AbreCupom();
    ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ITEM"), QStringLiteral("18"), 1, 5);
    ecf.SubtotalizaCupom(0);
    ecf.EfetuaPagamento(QStringLiteral("1"), 5);
    ecf.FechaCupom();
}

// A sale whose acknowledgement and answer are lost: the retry sends the same frame (same sequence) and the printer
// answers it again without selling the item twice.
// A sale whose answer is lost goes again as the same frame, without a question: the printer answers it again
// without selling twice. Lost every time, the sale is read back by the item counter: done, reported done; never
// taken, sent once more as a new frame.
TEST(VUVuECFEpson, RespostaPerdidaNaoVendeDuasVezes)
{
    using R = TImpressoraSimulada::Resposta;
    {
        Bancada k;
        int perguntas = 0;
        k.ecf.SetOnMsgRetentar([&](const QString&, const QString&, bool& r) {
            ++perguntas;
            r = false;
        });
        k.ecf.AbreCupom();
        k.impressora.FalharResposta(R::Perdida, "0A02");
        k.impressora.LimparComandos();
        k.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ITEM"), QStringLiteral("18"), 1, 5);
        EXPECT_EQ(perguntas, 0);
        const QList<QByteArray> q = k.impressora.Quadros();
        const QStringList c = k.impressora.Comandos();
        QList<QByteArray> vendas;
        for (qsizetype i = 0; i < c.size(); ++i)
            if (c[i].startsWith(u"0A02"))
                vendas << q[i];
        ASSERT_EQ(vendas.size(), 2);
        EXPECT_EQ(vendas[0], vendas[1]);
        EXPECT_EQ(k.impressora.Estado().Itens, 1);
        EXPECT_DOUBLE_EQ(k.impressora.Estado().Subtotal, 5);
    }
    struct Caso {
        const char* nome;
        R::Tipo falha;
        int vendas;  // the sale's frames taken by the printer, each new one a sale
    };
    const Caso casos[] = {{"done, its answer lost three times", R::Perdida, 1}, {"never taken", R::Silencio, 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Bancada k;
        k.ecf.AbreCupom();
        for (int i = 0; i < 3; ++i)
            k.impressora.FalharResposta(c.falha, "0A02");
        k.impressora.LimparComandos();
        EXPECT_EQ(MensagemFalha([&] { k.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ITEM"), QStringLiteral("18"), 1, 5); }),
                  QStringLiteral("(nada)"));
        QSet<QByteArray> quadros;
        const QList<QByteArray> q = k.impressora.Quadros();
        const QStringList cs = k.impressora.Comandos();
        for (qsizetype i = 0; i < cs.size(); ++i)
            if (cs[i].startsWith(u"0A02"))
                quadros.insert(q[i]);
        EXPECT_EQ(quadros.size(), c.vendas);
        EXPECT_EQ(k.impressora.Estado().Itens, 1);
        EXPECT_DOUBLE_EQ(k.impressora.Estado().Subtotal, 5);
    }
}

// Paper out ("0304") in the answer to a memory command: the paper-out event, and the command left to its conference
// - the Leitura X the printer printed before the paper ran out is reported done; the sale it could not make is sent
// once more (a frame of its own) and fails while the paper is out.
TEST(VUVuECFEpson, SemPapelNumComandoDeMemoria)
{
    using R = TImpressoraSimulada::Resposta;
    {
        Bancada k;
        const int coo = k.impressora.Estado().COO;
        k.impressora.Roteiro({R::Responder, "0000|C000|0304", 0, [](TEstadoImpressoraSimulada& e) { ++e.COO; }, "0802"});
        EXPECT_EQ(MensagemFalha([&] { k.ecf.LeituraX(); }), QStringLiteral("(nada)"));
        EXPECT_EQ(k.semPapel, 1);
        EXPECT_EQ(k.impressora.Estado().COO, coo + 1) << "printed once";
    }
    {
        Bancada k;
        k.ecf.AbreCupom();
        k.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.SemPapel = true; });
        EXPECT_TRUE(MensagemFalha([&] { k.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ITEM"), QStringLiteral("18"), 1, 5); })
                        .contains(u"0304"));
        EXPECT_EQ(k.semPapel, 2);
        EXPECT_EQ(k.impressora.Estado().Itens, 0);
    }
}

// A sale done whose three answers were lost, and the item counter read back as no number in a frame that holds: no
// counter - the sale unknown, never "not done" and sold twice.
TEST(VUVuECFEpson, ContadorIlegivelDeixaAVendaIncerta)
{
    using R = TImpressoraSimulada::Resposta;
    Bancada k;
    k.ecf.AbreCupom();
    k.impressora.Roteiro({R::Padrao, {}, 0, {}, "0903"});
    for (int i = 0; i < 3; ++i)
        k.impressora.FalharResposta(R::Perdida, "0A02");
    k.impressora.Roteiro({R::Responder, "0000|C001|0000|XY", 0, {}, "0903"});
    const QString f = MensagemFalha([&] { k.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ITEM"), QStringLiteral("18"), 1, 5); });
    EXPECT_TRUE(f.contains(u"não confirmou: venda do item")) << f.toStdString();
    EXPECT_EQ(k.impressora.Estado().Itens, 1) << "sold once";
    EXPECT_TRUE(k.impressora.RoteiroVazio());
}

// The bench of the bad-line tables: the printer's rates, its payment forms (the second and third allow a linked
// receipt) and its non-fiscal kinds (the supply is its "FUNDO DE TROCO", the third a kind of its own).
TCupomLinhaRuim LinhaRuimEpson()
{
    TCupomLinhaRuim c;
    c.Modelo = ecfEpson;
    c.PrepararImpressora = [](TImpressoraSimulada& i) {
        i.Alterar([](TEstadoImpressoraSimulada& e) {
            e.Aliquotas = QStringLiteral("01T18.00;02T07.00;03S05.00");
            e.Formas = {QStringLiteral("DINHEIRO"), QStringLiteral("CARTAO"), QStringLiteral("CHEQUE")};
            e.CNFs = {QStringLiteral("SANGRIA"), QStringLiteral("FUNDO DE TROCO"), QStringLiteral("RECEBIMENTO")};
        });
    };
    c.Aliquota = QStringLiteral("18");
    c.Forma1 = QStringLiteral("1");
    c.Forma2 = QStringLiteral("2");
    c.FormaVinculado = QStringLiteral("2");
    c.CNF = QStringLiteral("3");
    c.DescontoSubtotal = -1.50;
    c.QuadroRepetidoUmaVez = true;
    return c;
}

std::vector<TPassoLinhaRuim> CupomEpson()
{
    using C = TPassoCupom;
    using D = TDesfecho;
    return {
        {.Passo = C::Abertura, .Comando = {"0A01"}, .Desfecho = D::Feito, .Leitura = {"0907"}},
        {.Passo = C::Venda1, .Comando = {"0A02"}, .Desfecho = D::Feito, .Leitura = {"0903"}},
        {.Passo = C::Venda2, .Comando = {"0A02"}, .Desfecho = D::Feito, .Leitura = {"0903"}},
        {.Passo = C::CancelamentoItem, .Comando = {"0A18|0004"}, .Desfecho = D::Feito, .Leitura = {"0A03"}},
        {.Passo = C::Venda3, .Comando = {"0A02"}, .Desfecho = D::Feito, .Leitura = {"0903"}},
        {.Passo = C::Totalizacao, .Comando = {"0A04|0006"}, .Desfecho = D::Feito, .Leitura = {"0A03"}},
        {.Passo = C::Pagamento1, .Comando = {"0A05"}, .Desfecho = D::Feito, .Leitura = {"0A0A"}},
        {.Passo = C::Pagamento2, .Comando = {"0A05"}, .Desfecho = D::Feito, .Leitura = {"0A0A"}},
        {.Passo = C::Fechamento, .Comando = {"0A06"}, .Desfecho = D::Feito},
        // The rates and the payment forms the first sale and the first payment read.
        {.Passo = C::Venda1, .Leitura = {"0542"}},
        {.Passo = C::Pagamento1, .Leitura = {"0901"}},
    };
}

// The bad-line table: every unclear answer is sent again as the same frame, which the printer answers again without
// doing it twice, so each step ends done whatever was lost (a frame sent again counts once).
TEST(VUVuECFEpson, CupomNaLinhaRuim)
{
    TCupomLinhaRuim c = LinhaRuimEpson();
    c.Passos = CupomEpson();
    CorrerCupomLinhaRuim<P>(c);
}

// The other documents, each fault put on the line three times in a row, so the same frame's three sendings are all
// unclear and the printer is read back: a document that prints (the X, a report, a linked receipt, a non-fiscal
// receipt - the withdrawal and the supply are ones -, a reversal of a linked receipt, the last coupon's
// cancellation) by the COO moved by one; the Z by the closings counter; an item's discount, its cancellation, the
// totalling's discount and a non-fiscal item by the subtotal; a payment by the amount paid; a document's closing and
// an open coupon's cancellation by no document left open; a line, which no read tells, is unknown. The readings,
// the cancellations and the sales with an item's discount, or (`ForaDoCupom`) the documents outside the coupon.
std::vector<TRoteiroLinhaRuim> DocumentosEpson(const TCupomLinhaRuim& c, bool ForaDoCupom)
{
    using C = TPassoCupom;
    using D = TDesfecho;
    std::vector<TRoteiroLinhaRuim> r;
    if (!ForaDoCupom) {
        for (const TDocumentoLinhaRuim& d :
             DocumentosPadrao("0802", "0801", "0A18|0008", "0A18|0008", c.Aliquota, c.Forma1))
            r.push_back(RoteiroDocumento(d));
        const std::vector<TPassoLinhaRuim> venda = {
            {.Passo = C::Abertura, .Comando = {"0A01"}},
            {.Passo = C::VendaComDesconto, .Comando = {"0A02"}},
            {.Passo = C::VendaComDesconto, .Comando = {"0A04|0004"}},
            {.Passo = C::Totalizacao, .Comando = {"0A04|0006"}},
            {.Passo = C::PagamentoUnico, .Comando = {"0A05"}},
            {.Passo = C::Fechamento, .Comando = {"0A06"}},
        };
        r.push_back(VendaComDescontoLinhaRuim(c, false, venda));
        // The same sale with its discount cancelled: the other steps are the sale's above.
        r.push_back(VendaComDescontoLinhaRuim(c, true, {{.Passo = C::CancelamentoDescontoItem, .Comando = {"0A18|0000"}}}));
        for (const TDocumentoLinhaRuim& d : LeiturasMemoriaFiscalLinhaRuim("0910", "0910"))
            r.push_back(RoteiroDocumento(d));
        for (const TDocumentoLinhaRuim& d : CorrecoesEstado({.CancelaCupom = {"0A18|0008"}, .FechaRelatorio = {"0E06"},
                                                             .CancelaNaoFiscal = {"0E18"}, .ReducaoZ = {"0801"},
                                                             .Aliquota = c.Aliquota, .Forma = c.Forma1, .CNF = c.CNF}))
            r.push_back(RoteiroDocumento(d));
        // The texts before the closing - the consumer given after the opening, the observation, the PAF lines -
        // show in no read: whatever became of each, the closing follows and the coupon is not left open.
        TRoteiroLinhaRuim textos = ConsumidorNoFechamentoLinhaRuim(c, {
            {.Passo = C::Totalizacao, .Comando = {"0A04|0006"}},
            {.Passo = C::PagamentoUnico, .Comando = {"0A05"}},
            {.Passo = C::Fechamento, .Comando = {"0A20|0002"}, .Desfecho = D::Feito},
            {.Passo = C::Fechamento, .Comando = {"0A22"}, .Desfecho = D::Feito},
            {.Passo = C::Fechamento, .Comando = {"0A23"}, .Desfecho = D::Feito},
            {.Passo = C::Fechamento, .Comando = {"0A06"}},
        });
        textos.Antes = [antes = textos.Antes](TVUVuECF& ecf) {
            ecf.ECF().IdentificaPAF(QStringLiteral("TAVOREN 1.0"), QStringLiteral("MD5 DO PAF"));
            antes(ecf);
        };
        r.push_back(textos);
        return r;
    }
    r.push_back(VinculadoLinhaRuim(c, {
        {.Passo = C::AberturaVinculado, .Comando = {"0E30|0000"}},
        {.Passo = C::LinhaVinculado, .Comando = {"0E02|0000|COMPROVANTE"}, .Desfecho = D::Incerto,
         .Verificar = TVUVuECFClass::VerificarLinha(linharuim::kLinhaVinculado)},
        {.Passo = C::FechamentoRelatorio, .Comando = {"0E06"}},
    }));
    r.push_back(RelatorioLinhaRuim({
        {.Passo = C::AberturaRelatorio, .Comando = {"0E01|0004"}},
        {.Passo = C::LinhaRelatorio, .Comando = {"0E02|0000|RELATORIO"}, .Desfecho = D::Incerto,
         .Verificar = TVUVuECFClass::VerificarLinha(linharuim::kLinhaRelatorio)},
        {.Passo = C::FechamentoRelatorio, .Comando = {"0E06"}},
    }));
    r.push_back(NaoFiscalLinhaRuim(c, {
        {.Passo = C::AberturaNaoFiscal, .Comando = {"0E01|0000"}},
        {.Passo = C::ItemNaoFiscal, .Comando = {"0E15"}},
        {.Passo = C::PagamentoNaoFiscal, .Comando = {"0E1A"}},
        {.Passo = C::FechamentoNaoFiscal, .Comando = {"0E06"}},
    }));
    for (const C caixa : {C::Sangria, C::Suprimento})
        r.push_back(CaixaLinhaRuim(caixa == C::Suprimento, {
            {.Passo = caixa, .Comando = {"0E01|0000"}},
            {.Passo = caixa, .Comando = {"0E15"}},
            {.Passo = caixa, .Comando = {"0E1A"}},
            {.Passo = caixa, .Comando = {"0E06"}},
        }));
    // The cancellation refused while the linked receipt stands, which is reversed and closed; the cancellation
    // sent again (the second "0A18|0008"). The refusal itself is no place: read back, it is rightly sent again.
    r.push_back(EstornoVinculadoLinhaRuim(c, {{.Passo = C::Documento, .Comando = {"0E30|0001"}},
                                                  {.Passo = C::Documento, .Comando = {"0E06"}},
                                                  {.Passo = C::Documento, .Comando = {"0A18|0008", 2}}}));
    // The same cancellation asked while the linked receipt is still open: refused, the receipt closed first (its
    // closing the place here; the reversal's is the script's above), then as above - never the receipt closed alone
    // reported as the coupon cancelled.
    r.push_back(CancelamentoComDocumentoAbertoLinhaRuim(c, TDocumentoAberto::Vinculado,
                                                        {{.Passo = C::Documento, .Comando = {"0E06"}},
                                                         {.Passo = C::Documento, .Comando = {"0E30|0001"}},
                                                         {.Passo = C::Documento, .Comando = {"0A18|0008", 3}}}));
    // The same with a management report open: the cancellation refused, the report closed, the cancellation asked
    // once more.
    r.push_back(CancelamentoComDocumentoAbertoLinhaRuim(c, TDocumentoAberto::Relatorio,
                                                        {{.Passo = C::Documento, .Comando = {"0E06"}},
                                                         {.Passo = C::Documento, .Comando = {"0A18|0008", 2}}}));
    r.push_back(PagamentoAposFalhaLinhaRuim(c, {{.Passo = C::PagamentoUnico, .Comando = {"0A05"}},
                                                {.Passo = C::Fechamento, .Comando = {"0A06"}}}));
    return r;
}

// In two halves, each within its time.
void DocumentosNaLinhaRuim(bool ForaDoCupom)
{
    TCupomLinhaRuim c = LinhaRuimEpson();
    c.Repeticoes = 3;
    for (const TRoteiroLinhaRuim& r : DocumentosEpson(c, ForaDoCupom))
        CorrerRoteiroLinhaRuim<P>(c, r);
}

TEST(VUVuECFEpson, DocumentosNaLinhaRuim) { DocumentosNaLinhaRuim(false); }
TEST(VUVuECFEpson, NaoFiscaisNaLinhaRuim) { DocumentosNaLinhaRuim(true); }

// Random garbage in place of the answers of the coupon's and the documents' memory commands and table reads: the
// exchange sends the same frame again, which the printer answers without doing it twice, or reads the printer back.
TEST(VUVuECFEpson, LixoNaLinha)
{
    TCupomLinhaRuim c = LinhaRuimEpson();
    c.Passos = CupomEpson();
    std::vector<TRoteiroLinhaRuim> documentos = DocumentosEpson(c, false);
    for (TRoteiroLinhaRuim& r : DocumentosEpson(c, true))
        documentos.push_back(std::move(r));
    CorrerLixoLinhaRuim<P>(c, RoteirosDoLixo(c, std::move(documentos)), {.Voltas = 60, .Respostas = 600});
}

void cupomInteiro(TVUVuECF& ecf)
{
    ecf.AbreCupom();
    ecf.VendeItem(QStringLiteral("7891"), QStringLiteral("ARROZ 5KG"), QStringLiteral("18"), 2, 10.5, 0,
                  QStringLiteral("UN"));
    ecf.VendeItem(QStringLiteral("7892"), QStringLiteral("FEIJAO"), QStringLiteral("7"), 1, 8, 10,
                  QStringLiteral("KG"), QStringLiteral("%"), QStringLiteral("D"));
    ecf.SubtotalizaCupom(-1);
    ecf.EfetuaPagamento(QStringLiteral("1"), 30);
    ecf.FechaCupom(QStringLiteral("OBRIGADO PELA PREFERENCIA"));
}

const QStringList kCupom = {
    QStringLiteral("0A01|0000||"),
    QStringLiteral("0A02|0000|7891|ARROZ 5KG|2000|UN|1050|T01"),
    QStringLiteral("0A02|0000|7892|FEIJAO|1000|KG|800|T02"),
    QStringLiteral("0A04|0000|1000"),
    QStringLiteral("0A04|0006|100"),
    QStringLiteral("0A05|0000|1|3000||"),
    QStringLiteral("0A22|0000|OBRIGADO PELA PREFERENCIA|||||||"),
    QStringLiteral("0A06|0001"),
};

TEST(VUVuECFEpson, CupomInteiroSerial)
{
    Bancada k;
    cupomInteiro(k.ecf);
    const QStringList leituras = {QStringLiteral("0810"), QStringLiteral("0A0A"), QStringLiteral("0907"),
                                  QStringLiteral("0903"), QStringLiteral("0A03"),
                                  QStringLiteral("0906"), QStringLiteral("080A"), QStringLiteral("0542"),
                                  QStringLiteral("0502"), QStringLiteral("0901"), QStringLiteral("050D")};
    EXPECT_EQ(sem(k.impressora.Comandos(), leituras), kCupom);
    const TEstadoImpressoraSimulada e = k.impressora.Estado();
    EXPECT_EQ(e.Estado, 'L');
    EXPECT_EQ(e.CuponsFechados, 1);
    EXPECT_DOUBLE_EQ(e.GrandeTotal, 27.2);
    EXPECT_EQ(k.ecf.Estado(), estLivre);
    EXPECT_DOUBLE_EQ(k.driver().TotalPagoLocal, 0);
}

struct BancadaHook {
    BancadaHook()
    {
        anterior = InstalarRelogioDispositivo(&relogio);
        carregador = InstalarCarregadorBibliotecaEpson(biblioteca.Carregador());
        biblioteca.Estado.DataHora = QDateTime(QDate(2026, 3, 15), QTime(10, 0));
        biblioteca.Estado.Formas = {QStringLiteral("DINHEIRO"), QStringLiteral("CARTAO")};
        ecf.SetModelo(ecfEpson);
        ecf.SetPorta(QStringLiteral("USB"));
        ecf.SetTimeOut(3);
        ecf.SetExibeMensagem(false);
        ecf.SetBloqueiaMouseTeclado(false);
        ecf.SetReTentar(false);
        ecf.ECF().PathDLL = QStringLiteral("/opt/epson");
    }
    ~BancadaHook()
    {
        try {
            ecf.Desativar();
        } catch (...) {
        }
        InstalarCarregadorBibliotecaEpson(carregador);
        InstalarRelogioDispositivo(anterior);
    }
    TVUVuECFEpson& driver() { return static_cast<TVUVuECFEpson&>(ecf.ECF()); }
    TRelogioAcelerado relogio{10};
    const IRelogioDispositivo* anterior = nullptr;
    TInterfaceEpsonSimulada biblioteca;
    TCarregadorBibliotecaEpson carregador;
    QTemporaryDir pasta;
    TVUVuECF ecf;
};

TEST(VUVuECFEpson, CupomInteiroPelaBiblioteca)
{
    BancadaHook k;
    k.ecf.Ativar();
    EXPECT_TRUE(k.driver().UsandoDLL);
    EXPECT_EQ(k.driver().PaginaDeCodigo, 852);
    EXPECT_EQ(k.biblioteca.Carregados.value(0), QStringLiteral("/opt/epson/InterfaceEpson.dll"));
    EXPECT_EQ(k.biblioteca.Chamadas.mid(0, 2),
              (QStringList{QStringLiteral("EPSON_Serial_Abrir_Porta(38400, 0)"),
                           QStringLiteral("EPSON_Config_Habilita_EAD(0)")}));
    k.biblioteca.Comandos.clear();
    cupomInteiro(k.ecf);
    const QStringList leituras = {QStringLiteral("0810"), QStringLiteral("0A0A"), QStringLiteral("0907"),
                                  QStringLiteral("0903"), QStringLiteral("0A03"),
                                  QStringLiteral("0906"), QStringLiteral("080A"), QStringLiteral("0542"),
                                  QStringLiteral("0502"), QStringLiteral("0901"), QStringLiteral("050D")};
    EXPECT_EQ(sem(k.biblioteca.Comandos, leituras), kCupom);
    EXPECT_EQ(k.biblioteca.Estado.CuponsFechados, 1);
    EXPECT_DOUBLE_EQ(k.biblioteca.Estado.GrandeTotal, 27.2);
    // A tag's flags off on the hook give a blank in place of the zero byte.
    EXPECT_EQ(k.driver().TraduzirTag(QStringLiteral("<n>")), QString(ESC) + QChar(1));
    EXPECT_EQ(k.driver().TraduzirTag(QStringLiteral("</n>")), QString(ESC) + QChar(0x20));
    // A failed call with the library's error in its status.
    k.biblioteca.Retornos[QStringLiteral("EPSON_Send_From_FileEXX")] = 5;
    EXPECT_EQ(MensagemFalha([&] { k.driver().GetNumSerie(); }),
              QStringLiteral("Erro ao enviar comandos para a Impressora Epson "));
    // The same failure of a command that changes the memory: the printer may have done it, and no read tells it now.
    k.biblioteca.Comandos.clear();
    EXPECT_TRUE(MensagemFalha([&] { k.ecf.AbreRelatorioGerencial(); })
                    .contains(u"não confirmou: abertura do relatório gerencial"));
    EXPECT_EQ(k.biblioteca.Comandos.filter(QStringLiteral("0E01|")).size(), 1);
    k.biblioteca.Retornos.clear();
    k.ecf.Desativar();
    EXPECT_FALSE(k.biblioteca.PortaAberta);
}

TEST(VUVuECFEpsonBiblioteca, ArquivosDaMemoria)
{
    // Through the hook: the library's port stays open.
    {
        BancadaHook k;
        k.ecf.Ativar();
        k.biblioteca.Chamadas.clear();
        const QString pasta = k.pasta.path() + u'/';
        // A stale work file of an earlier run is deleted before the call; files of other names stay.
        for (const char* n : {"VUVu_ESP.txt", "VUVu_CTP.txt", "VUVu_outro.txt", "notas.txt"}) {
            QFile f(pasta + QLatin1String(n));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("velho");
        }
        k.biblioteca.GerarArquivos = false;
        EXPECT_EQ(MensagemFalha([&] {
                      k.driver().EspelhoMFD_DLLPorData(QDateTime(QDate(2026, 3, 1), QTime()),
                                                       QDateTime(QDate(2026, 3, 2), QTime()),
                                                       pasta + QStringLiteral("espelho.txt"), {docTodos});
                  }),
                  QStringLiteral("Erro na execução de EPSON_Obter_Dados_MF_MFD.\r\nArquivo: ") + pasta +
                      QStringLiteral("VUVu_ESP.txt não gerado"));
        EXPECT_FALSE(QFile::exists(pasta + QStringLiteral("VUVu_CTP.txt")));
        EXPECT_TRUE(QFile::exists(pasta + QStringLiteral("VUVu_outro.txt")));
        EXPECT_TRUE(QFile::exists(pasta + QStringLiteral("notas.txt")));
        k.biblioteca.GerarArquivos = true;
        k.driver().EspelhoMFD_DLLPorCOO(10, 20, pasta + QStringLiteral("espelho.txt"), {});
        QFile f(pasta + QStringLiteral("espelho.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("ARQUIVO 000010-000020"));
        EXPECT_EQ(k.biblioteca.Chamadas.last(), QStringLiteral("EPSON_Obter_Dados_MF_MFD(000010, 000020, 2, 65535, 0, 0, ") +
                                                     pasta + QStringLiteral("VUVu)"));
        EXPECT_FALSE(k.biblioteca.Chamadas.contains(QStringLiteral("EPSON_Serial_Fechar_Porta()")));
        EXPECT_TRUE(k.biblioteca.PortaAberta);
        EXPECT_TRUE(k.ecf.Ativo());
        // By COO the legal file is refused before the library is called.
        const int chamadas = int(k.biblioteca.Chamadas.size());
        EXPECT_EQ(MensagemFalha([&] {
                      k.driver().ArquivoMFD_DLLPorCOO(1, 2, pasta + QStringLiteral("legal.txt"), {}, finMFD, tpcCOO);
                  }),
                  QStringLiteral("Função não suportada pelo modelo de ECF utilizado"));
        EXPECT_EQ(k.biblioteca.Chamadas.size(), chamadas);
    }
    // On the serial line: the port goes to the library and the component comes back active, also after a failure.
    {
        Bancada k;
        TInterfaceEpsonSimulada biblioteca;
        const auto anterior = InstalarCarregadorBibliotecaEpson(biblioteca.Carregador());
        const QString pasta = k.pasta.path() + u'/';
        // By COO the legal file is refused before the library is even loaded.
        EXPECT_EQ(MensagemFalha([&] {
                      k.driver().ArquivoMFD_DLLPorCOO(1, 2, pasta + QStringLiteral("legal.txt"), {}, finMFD, tpcCOO);
                  }),
                  QStringLiteral("Função não suportada pelo modelo de ECF utilizado"));
        EXPECT_TRUE(biblioteca.Carregados.isEmpty());
        k.driver().ArquivoMFD_DLLPorCOO(3, 4, pasta + QStringLiteral("legal.txt"), {}, finSintegra, tpcCRZ);
        EXPECT_EQ(biblioteca.Chamadas.value(2), QStringLiteral("EPSON_Obter_Dados_MF_MFD(0003, 0004, 1, 0, 3, 127, ") +
                                                    pasta + QStringLiteral("VUVu)"));
        EXPECT_EQ(biblioteca.Chamadas.value(3), QStringLiteral("EPSON_Serial_Fechar_Porta()"));
        EXPECT_TRUE(k.ecf.Ativo());
        EXPECT_TRUE(QFile::exists(pasta + QStringLiteral("legal.txt")));
        biblioteca.Retornos[QStringLiteral("EPSON_Obter_Arquivo_Binario_MF")] = 7;
        EXPECT_EQ(MensagemFalha([&] { k.driver().ArquivoMF_Binario_DLL(pasta + QStringLiteral("mf.bin")); }),
                  QStringLiteral("Erro ao executar EPSON_Obter_Arquivo_Binario_MF.\r\nCod.: 7"));
        EXPECT_TRUE(k.ecf.Ativo());
        EXPECT_EQ(k.ecf.Estado(), estLivre);
        biblioteca.Retornos.clear();
        k.driver().ArquivoMFD_Binario_DLL(tfData, pasta + QStringLiteral("mfd.bin"), QStringLiteral("01032026"),
                                          QStringLiteral("02032026"));
        EXPECT_TRUE(QFile::exists(pasta + QStringLiteral("MF.bin")));
        EXPECT_TRUE(biblioteca.Chamadas.contains(QStringLiteral("EPSON_Obter_Arquivos_Binarios(01032026, 02032026, 0, ") +
                                                 pasta + QStringLiteral("MF.bin, ") + pasta +
                                                 QStringLiteral("mfd.bin)")));
        // A routine the library lacks.
        biblioteca.Ausente = QStringLiteral("EPSON_Obter_Arquivo_Binario_MFD");
        EXPECT_EQ(MensagemFalha([&] {
                      k.driver().ArquivoMFD_Binario_DLL(tfCRZ, pasta + QStringLiteral("x.bin"), {}, {});
                  }),
                  QStringLiteral("Erro ao carregar a função:EPSON_Obter_Arquivo_Binario_MFD de: InterfaceEpson.dll"));
        InstalarCarregadorBibliotecaEpson(anterior);
    }
}

// The formatting flags are one for the process: a tag through one printer shows in the next tag of another.
TEST(VUVuECFEpson, EtiquetasDeFormatacaoECodigos)
{
    TVUVuECF a, b;
    a.SetModelo(ecfEpson);
    b.SetModelo(ecfEpson);
    EXPECT_EQ(a.ECF().TraduzirTag(QStringLiteral("<n>")), QString(ESC) + QChar(1));
    EXPECT_EQ(b.ECF().TraduzirTag(QStringLiteral("<e>")), QString(ESC) + QChar(5));
    EXPECT_EQ(a.ECF().TraduzirTag(QStringLiteral("</n>")), QString(ESC) + QChar(4));
    EXPECT_EQ(b.ECF().TraduzirTag(QStringLiteral("</e>")), QString(ESC) + QChar(0));
    EXPECT_EQ(a.ECF().TraduzirTag(QStringLiteral("<c>")), QString());

    TVUVuECFConfigBarras barras;
    barras.Altura = 0;
    barras.LarguraLinha = 9;
    EXPECT_EQ(EpsonTraduzirTagBloco(QStringLiteral("<ean13>"), QStringLiteral("789"), barras, false),
              QString(ESC) + QChar(0x80) + u'C' + QChar(32) + QChar(6) + u'2' + u'0' + QStringLiteral("789"));
    barras.MostrarCodigo = false;
    EXPECT_EQ(EpsonTraduzirTagBloco(QStringLiteral("<code128>"), QStringLiteral("AB"), barras, true),
              QString(ESC) + QChar(0x80) + u'I' + QChar(32) + QChar(6) + u'0' + u'0' + QStringLiteral("{BAB") + QChar(0));
    const QString qr(300, u'x');
    EXPECT_EQ(EpsonTraduzirTagBloco(QStringLiteral("<qrcode>"), qr, barras, false),
              QString(ESC) + QChar(0x40) + QChar(0xB1) + QChar(300 & 0xFF) + QChar(1) + u'2' + QChar(3) + u'0' + qr);
    EXPECT_EQ(EpsonTraduzirTagBloco(QStringLiteral("<ad>"), QStringLiteral("x"), barras, false), QStringLiteral("x"));
}

TEST(VUVuECFEpsonBiblioteca, MascaraEBarras)
{
    EXPECT_EQ(TVUVuECFEpson::DocumentosParaEpson({}), 0xFFFF);
    EXPECT_EQ(TVUVuECFEpson::DocumentosParaEpson({docTodos}), 0xFFFF);
    EXPECT_EQ(TVUVuECFEpson::DocumentosParaEpson({docCF, docRZ, docCCD}), 1 + 2 + 32);
    EXPECT_EQ(TVUVuECFEpson::DobraBarras(QStringLiteral("C:\\dados\\")), QStringLiteral("C:\\\\dados\\\\"));
    EXPECT_EQ(TVUVuECFEpson::DobraBarras(QStringLiteral("C:\\\\dados\\\\")), QStringLiteral("C:\\\\dados\\\\"));
    EXPECT_EQ(TVUVuECFEpson::DobraBarras(QStringLiteral("/tmp/dados/")), QStringLiteral("/tmp/dados/"));
}

} // namespace
} // namespace tavoren::test
