// The Sweda driver through the fiscal printer component on the simulated Sweda printer of a pseudo-terminal (the
// devices' clock ten times faster): the answers and their check list, the paper rule, the generations from the
// model letter and version, the register reads, the line handshake around each send and the unpurged "++".

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "devices/sweda/VUVuECFSweda.h"
#include "tests/support/FalhaTeste.h"
#include "tests/support/SwedaSimulada.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <mutex>

namespace tavoren::test {
namespace {

using P = TProtocoloSwedaSimulado;
using namespace Qt::StringLiterals;

struct Modelo {
    char letra = 'C';
    const char* versao = "1.2";
    int geracao = 3;
};

struct Bancada {
    explicit Bancada(Modelo m = {}, bool ativar = true)
    {
        anterior = InstalarRelogioDispositivo(&relogio);
        impressora.AlterarProtocolo<P>([&](P& p) {
            p.Letra = m.letra;
            p.Versao = m.versao;
            p.Geracao = m.geracao;
        });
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
        ecf.SetOnErrorSemPapel([this](TVUVuECFClass*) { ++semPapel; });
        ecf.SetOnMsgPoucoPapel([this](TVUVuECFClass*) { ++poucoPapel; });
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
    TVUVuECFSweda& driver() { return static_cast<TVUVuECFSweda&>(ecf.ECF()); }
    QString log() const
    {
        QFile f(pasta.filePath(QStringLiteral("ecf.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    TRelogioAcelerado relogio{10};
    const IRelogioDispositivo* anterior = nullptr;
    TImpressoraSimulada impressora{std::make_unique<P>(), 10};
    QTemporaryDir pasta;
    TVUVuECF ecf;
    int semPapel = 0;
    int poucoPapel = 0;
};

// The lines as the program set them, in order.
struct LinhasGravadas : TLinhasModemSimuladas {
    std::mutex m;
    QStringList mudancas;
    void SetDTR(bool Valor) override
    {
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

TEST(VUVuECFSweda, ProtocoloGeracoesERegistros)
{
    struct Caso {
        const char* nome;
        Modelo modelo;
        std::function<void(Bancada&)> corpo;
    };
    const Caso casos[] = {
        {"an empty answer is the printer's time-out, refused with its text", {},
         [](Bancada& b) {
             const QString f = MensagemFalha([&] { b.driver().DecodificaResposta(QStringLiteral("   ")); });
             EXPECT_TRUE(f.contains(QLatin1String("Erro retornado pela Impressora: Sweda"))) << f.toStdString();
             EXPECT_TRUE(f.contains(QLatin1String("^TIMEOU"))) << f.toStdString();
         }},
        {".-P with 5: a new sequence only warns of paper, the last one is the paper's end", {},
         [](Bancada& b) {
             b.driver().UltimaSequencia = QStringLiteral("0007");
             b.impressora.Responder(".-P005  0008}");
             EXPECT_EQ(MensagemFalha([&] { b.driver().EnviaComando(QStringLiteral("04001")); }), u"(nada)");
             EXPECT_EQ(b.poucoPapel, 1);
             EXPECT_EQ(b.semPapel, 0);
             b.impressora.Responder(".-P005  0007}");
             EXPECT_EQ(MensagemFalha([&] { b.driver().EnviaComando(QStringLiteral("04001")); }), u"(nada)");
             EXPECT_EQ(b.semPapel, 1);
         }},
        {".-P's line status: off line with the check list; letter B ignores its fifth character", {},
         [](Bancada& b) {
             b.impressora.Responder(".-P010  0001}");
             const QString f = MensagemFalha([&] { b.driver().EnviaComando(QStringLiteral("04001")); });
             EXPECT_TRUE(f.contains(QLatin1String("Impressora fora de linha"))) << f.toStdString();
             EXPECT_TRUE(f.contains(u"- Os cabos estão conectados ?"_s));
             b.impressora.Responder(".-P002}");
             EXPECT_TRUE(MensagemFalha([&] { b.driver().EnviaComando(QStringLiteral("04001")); })
                             .contains(u"Comando não foi enviado a Impressora."_s));
             b.impressora.Responder(".-0001Item inexistente}");
             EXPECT_TRUE(MensagemFalha([&] { b.driver().EnviaComando(QStringLiteral("04001")); })
                             .endsWith(QLatin1String("\r\n\r\nItem inexistente")));
         }},
        {"letter B: a 1 in the fifth character is not an error", {'B', "1.2", 3},
         [](Bancada& b) {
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
             EXPECT_EQ(b.driver().Geracao, 2);
             EXPECT_FALSE(b.driver().GetArredonda());
             EXPECT_EQ(b.driver().GetSubModeloECF(), u"7000-II / 9000-IIE");
         }},
        {"letter F with version 0.9: generation 4", {'F', "0.9", 4},
         [](Bancada& b) {
             EXPECT_EQ(b.driver().Geracao, 4);
             EXPECT_EQ(b.driver().ModeloStr, u"Sweda 9000-IIIE (D)");
         }},
        {"letter G: the ST generation with detail memory and its long version", {'G', "1.0", 5},
         [](Bancada& b) {
             EXPECT_EQ(b.driver().Geracao, 5);
             EXPECT_TRUE(b.driver().MFD);
             EXPECT_EQ(b.driver().GetNumVersao(), u"01.00.05");
             EXPECT_EQ(b.ecf.NumSerie(), u"SIM0012345");
         }},
        {"GetIE is the last user's whose CNPJ is set, its IE blank", {},
         [](Bancada& b) {
             b.impressora.AlterarProtocolo<P>([](P& p) { p.Usuarios[2] = {"99888777000166", "", "9"}; });
             EXPECT_EQ(b.driver().GetIE(), u"");
             EXPECT_EQ(b.driver().GetCNPJ(), u"99888777000166");
             EXPECT_EQ(b.driver().GetUsuarioAtual(), u"0003");
         }},
        {"CRZ 0100 leaves 3593 reductions", {},
         [](Bancada& b) {
             b.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.CRZ = 100; });
             EXPECT_EQ(b.driver().GetNumReducoesZRestantes(), u"3593");
             EXPECT_EQ(b.driver().GetNumCupom(), u"000100");
         }},
        {"the state by the sale word, the payment and the closings", {},
         [](Bancada& b) {
             EXPECT_EQ(b.driver().GetEstado(), estLivre);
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
             TImpressoraSimulada::Resposta r;
             r.tipo = TImpressoraSimulada::Resposta::Partes;
             r.partes = {{".+0001}", 0}, {"RESTO", 20}};
             b.impressora.Roteiro(r);
             b.driver().EnviaComando(QStringLiteral("13|"));
             QThread::msleep(150);
             EXPECT_TRUE(b.driver().EnviaComando(QStringLiteral("++")).startsWith(QLatin1String("RESTO")));
             b.impressora.Roteiro(r);
             b.driver().EnviaComando(QStringLiteral("13|"));
             QThread::msleep(150);
             EXPECT_TRUE(b.driver().EnviaComando(QStringLiteral("28")).startsWith(QLatin1String(".+")));
         }},
        {"DTR goes down before each send and up after it", {},
         [](Bancada& b) {
             LinhasGravadas linhas;
             b.ecf.Device().SetLinhasModem(&linhas);
             b.driver().EnviaComando(QStringLiteral("28"));
             b.ecf.Device().SetLinhasModem(nullptr);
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
    Bancada b({'A', "0.0", 1}, false);
    const QString f = MensagemFalha([&] { b.ecf.Ativar(); });
    EXPECT_TRUE(f.contains(QLatin1String("Erro inicializando a impressora Sweda"))) << f.toStdString();
    EXPECT_FALSE(b.ecf.Ativo());
}

} // namespace
} // namespace tavoren::test
