// "Impr.&Mapa" of the basket order against a stand-in report server: "AA" becomes "MP" once the map arrives (the PDF
// handed to the desktop's viewer); a failing or silent server keeps the status with a message; "AP", "MT" and "FT"
// are refused without a request.
#include "serviceorders/baskets/UnMapaPedidoCesta.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ServidorHTTPTeste.h"

#include "framework/routines/EventosFaixas.h"
#include "reports/UnVisorRelatorio.h"

#include <QUrl>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Points the report settings at a local test server and catches the addresses the program would
// open, so a test can see both ends of a map request.
class MapaPedidoCestaTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        // The server's base address goes whole into conf_jasper_ip, with the port left empty.
        sql(QStringLiteral("update conf set conf_jasper_ip = '%1', conf_jasper_porta = '', conf_jasper_caminho = "
                           "'/ym_jr/gerar_relatorio', conf_jasper_banco = 'tavoren' where confempparcod = 1")
                .arg(servidor.Base())
                .toUtf8()
                .constData());
        sql("insert into par (parcod, pardes, parsit) values (50, 'CLIENTE', 'A') on conflict do nothing;"
            "insert into cli (cliparcod) values (50) on conflict do nothing");
        // Addresses are collected in abertos instead of reaching the desktop.
        DefinirAbridorEndereco([this](const QUrl& u) { abertos << u; });
    }
    void TearDown() override
    {
        // The opener installed in SetUp captures this, so it must be removed before the fixture is
        // destroyed.
        DefinirAbridorEndereco({});
        RegistrosTest::TearDown();
    }
    // Builds the address with the program's own function and strips scheme and host, leaving the
    // path and query under which the server's answer is registered.
    QByteArray alvo(int carga)
    {
        const QUrl u(EnderecoMapaPedidoCesta(carga));
        return u.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    }
    ServidorHTTPTeste servidor;
    QList<QUrl> abertos;
};

TEST_F(MapaPedidoCestaTest, TheMapMovesTheOrderOnlyOnceTheServerAnswered)
{
    QWidget tela;
    TMapaPedidoCesta mapa(&tela);
    // Short enough for the silent case to give up well within the 10 seconds the loop waits.
    mapa.Visor->TempoLimiteMs = 800;
    bool concluido = false, mapeado = false;
    // The result arrives after Mapear has returned, so these flags are what the loop waits on and
    // checks.
    mapa.AoConcluir = [&](bool m) {
        concluido = true;
        mapeado = m;
    };
    respostas.AceitarAvisos();
    struct Caso {
        const char* nome;
        const char* status;
        int resposta; // HTTP status; 0 silent; -1 no request
        const char* depois;
    };
    const Caso casos[] = {
        {"answered", "AA", 200, "MP"},     {"mapped again", "MP", 200, "MP"}, {"failing", "AA", 500, "AA"},
        {"silent", "AA", 0, "AA"},         {"budget", "AP", -1, "AP"},        {"at the cash desk", "MT", -1, "MT"},
        {"invoiced", "FT", -1, "FT"},
    };
    // Raised before use, so the first order is 901, the number looked for in the request at the
    // end.
    int pedido = 900;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++pedido;
        // %1 fills both pvcod and pvcarcod, giving order and load the same number; that is why
        // alvo, which takes a load, can be called with pedido.
        sql(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcanal, pvsta, pvcliparcod, pvcarcod) values (%1, 1, "
                           "'BR', '%2', 50, %1)")
                .arg(pedido)
                .arg(QString::fromLatin1(c.status))
                .toUtf8()
                .constData());
        if (c.resposta > 0)
            servidor.Responder(alvo(pedido), {c.resposta, "%PDF-1.4 mapa", c.resposta == 200 ? "application/pdf" : "text/plain"});
        else if (c.resposta == 0)
            servidor.NaoResponder(alvo(pedido));
        respostas.Limpar();
        concluido = false;
        abertos.clear();
        // The server's list grows over the cases, so each case compares against its own starting
        // count.
        const qsizetype antes = servidor.Pedidos().size();
        // True means that a request was started, not that the map arrived. The last argument, 2,
        // is the user later found in pvusuparcod.
        const bool pedido_feito = mapa.Mapear(pedido, 1, 2);
        EXPECT_EQ(pedido_feito, c.resposta >= 0);
        if (pedido_feito)
            EXPECT_TRUE(TProgramaExternoDuplo::Aguardar([&] { return concluido; }, 10000));
        else
            EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Pedido não pode ser mapeado!")});
        EXPECT_EQ(servidor.Pedidos().size(), antes + (c.resposta >= 0 ? 1 : 0));
        EXPECT_EQ(valor(QStringLiteral("select pvsta from pv where pvcod = %1").arg(pedido)), c.depois);
        EXPECT_EQ(mapeado, c.resposta == 200);
        if (c.resposta == 200) {
            EXPECT_EQ(abertos.size(), 1);
            EXPECT_EQ(valor(QStringLiteral("select pvusuparcod from pv where pvcod = %1").arg(pedido)), "2");
        } else if (c.resposta >= 0) {
            EXPECT_FALSE(respostas.TextosMensagens().isEmpty()) << "a failure is told";
            EXPECT_TRUE(abertos.isEmpty());
        }
        // A refused order does not run the callback, so without this reset it would read the
        // result of an earlier case.
        mapeado = false;
    }
    // The request as the server reads it.
    const QUrl u(QString::fromLatin1(servidor.Pedidos().first()));
    // The first request belongs to the "answered" case, order 901.
    EXPECT_EQ(u.path(), "/ym_jr/gerar_relatorio");
    EXPECT_TRUE(u.query().contains(QStringLiteral("relatorio=ym_mapa_sep_pv_balcao")));
    EXPECT_TRUE(u.query().contains(QStringLiteral("formato=pdf")));
    EXPECT_TRUE(u.query().contains(QStringLiteral("P_CAR=901")));
}

} // namespace
