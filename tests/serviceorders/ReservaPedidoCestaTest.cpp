// "Reservar" of the basket order against a loopback server recording the lines: the message's cases as one table
// (a rep of 12345 and of one digit, totals 1234,5 and 0, "CH", collection type 4 without its line, operation 223, the
// answer "ok", "", "fim"); a silent server ends with the timeout's message while the event loop keeps running.
#include "serviceorders/baskets/UnReservaPedidoCesta.h"
#include "tests/registers/RegistrosTest.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Records every line received; after "i!" answers with `Resposta` (nothing when silent).
class ServidorReserva : public QObject {
public:
    // The server lives in the test's own thread, so its slots run only while that thread's event
    // loop turns, which has to happen inside the call under test for any line to be read or
    // answered.
    explicit ServidorReserva(QStringList resposta, bool silencio = false)
        : m_resposta(std::move(resposta)), m_silencio(silencio)
    {
        // With no port given the system picks a free one, which `Porta` hands to the
        // configuration.
        m_servidor.listen(QHostAddress::LocalHost);
        connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* s = m_servidor.nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, this, [this, s] {
                // One `readyRead` may bring several lines or part of one: the loop takes the
                // complete lines and leaves an unfinished one buffered for the next signal.
                while (s->canReadLine()) {
                    // Drops the closing "\r\n", so an empty line sent by the client is recorded as
                    // an empty string and keeps its place in the sequence.
                    const QString l = QString::fromLatin1(s->readLine()).chopped(2);
                    Linhas << l;
                    if (l == QLatin1String("i!") && !m_silencio)
                        for (const QString& r : m_resposta)
                            s->write(r.toLatin1() + "\r\n");
                }
            });
        });
    }
    quint16 Porta() const { return m_servidor.serverPort(); }
    QStringList Linhas;

private:
    QTcpServer m_servidor;
    QStringList m_resposta;
    bool m_silencio;
};

class ReservaPedidoCestaTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        sql("insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (230, 'CESTA B', 1, 1, '1');"
            "insert into par (parcod, pardes, parsit) values (50, 'CLIENTE', 'A') on conflict do nothing;"
            "insert into cli (cliparcod) values (50) on conflict do nothing");
    }
    TConfigReservaCesta config(quint16 porta, int espera = 5000)
    {
        // The CNPJ goes in as 14 bare digits; the header expected below carries it punctuated,
        // 11.444.777/0001-61.
        return {QStringLiteral("127.0.0.1"), porta, QStringLiteral("777"), QStringLiteral("11444777000161"), espera};
    }
};

TEST_F(ReservaPedidoCestaTest, TheMessagesCasesAsTheServerReadsThem)
{
    struct Caso {
        const char* nome;
        // Pasted as it stands into the insert, so its order must follow the columns from
        // pvrcaparcod to pvpedcli.
        const char* pedido; // rep, total, operation, plan, collection type, client's order
        const char* linha;  // the basket line's quantity and sale value
        QStringList cabecalho;
        QStringList item;
    };
    const QString hoje = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // Rep 12345 goes out as its last four digits, 2345, and rep 7 as an empty line. Values take a
    // point and two decimals (81.5 gives 81.50), while the quantity takes a comma (12,25).
    // Operation 223 gives "5" and 213 gives "1". Type 2 adds the line "CH"; type 4 adds none, so
    // the second header has 17 lines against 18, its empty line after "4" being the null client's
    // order.
    const Caso casos[] = {
        {"rep 12345, 1234,5, CH, operation 223", "12345, 1234.5, 223, 2, 2, 'PC-9'", "12.25, 81.5",
         {"pvcabv2", "200", "2345", "900", "900", "1234.50", "777", "11.444.777/0001-61", "1", "5", "2", "2", "CH",
          "PC-9", "obs1", "50", hoje, "F"},
         {"pvdet", "230", "12,25", "81.50", "0"}},
        {"a one-digit rep, 0, type 4 without its line, operation 213", "7, 0, 213, 3, 4, null", "2, 0",
         {"pvcabv2", "200", "", "900", "900", "0.00", "777", "11.444.777/0001-61", "1", "1", "3", "4", "", "obs1", "50",
          hoje, "F"},
         {"pvdet", "230", "2", "0.00", "0"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case reuses order 900, so the previous one must go before the insert.
        sql("delete from pv where pvcod = 900");
        sql(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcanal, pvsta, pvcliparcod, pvdlanc, pvrcaparcod, "
                           "pvvltotal, pvopnfcod, pvplpgcod, pvtccod, pvpedcli) values (900, 1, 'BR', 'AA', 50, now(), %1);"
                           "insert into pvicb (pvipvempparcod, pvipvcod, pviprocod, pviuvecod, pviqtdeate, pvivlven) "
                           "values (1, 900, 230, 230, %2)")
                .arg(QString::fromLatin1(c.pedido), QString::fromLatin1(c.linha))
                .toUtf8()
                .constData());
        // A new server for each case starts `Linhas` empty.
        ServidorReserva servidor({QStringLiteral("ok"), QString(), QStringLiteral("fim")});
        const QStringList resposta = ReservarPedidoCesta(dbkuo(), 900, 1, config(servidor.Porta()));
        // Only "ok" comes back: the empty line and the closing "fim" are not part of the result.
        EXPECT_EQ(resposta, QStringList{QStringLiteral("ok")});
        // Compares the whole sequence, so an extra, missing or swapped line fails.
        EXPECT_EQ(servidor.Linhas, c.cabecalho + c.item + QStringList({"pvfim", "i!"}));
    }
}

TEST_F(ReservaPedidoCestaTest, ASilentServerEndsWithTheTimeoutsMessageTheLoopRunningMeanwhile)
{
    // This order has no basket line, yet the message still runs to its "i!".
    sql("insert into pv (pvcod, pvempparcod, pvcanal, pvsta, pvcliparcod, pvdlanc, pvrcaparcod, pvvltotal, pvopnfcod, "
        "pvplpgcod, pvtccod) values (900, 1, 'BR', 'AA', 50, now(), 12, 10, 213, 1, 1)");
    ServidorReserva servidor({}, true);
    int batidas = 0;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] { ++batidas; });
    relogio.start(20);
    // Stays empty if nothing is thrown, and the prefix check below then fails.
    QString erro;
    try {
        ReservarPedidoCesta(dbkuo(), 900, 1, config(servidor.Porta(), 400));
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    // The prefix stops at the colon because the port changes from run to run.
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Não foi possível concluir a reserva do pedido no servidor 127.0.0.1:")))
        << erro.toStdString();
    // Six ticks of 20 ms need about 120 ms of running event loop; a blocking wait would leave the
    // count near zero.
    EXPECT_GT(batidas, 5) << "the screen's events ran during the wait";
    // The message had been sent in full, so the wait that ran out was the one for the answer.
    EXPECT_EQ(servidor.Linhas.last(), "i!");
    // Not configured: said so, nothing sent.
    EXPECT_THROW(ReservarPedidoCesta(dbkuo(), 900, 1, TConfigReservaCesta{}), std::runtime_error);
}

} // namespace
