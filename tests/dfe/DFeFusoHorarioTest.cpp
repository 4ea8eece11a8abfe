#include "dfe/DFeException.h"
#include "dfe/DFeFusoHorario.h"

#include <gtest/gtest.h>

#include <QTimeZone>

using namespace tavoren::dfe;

namespace {
// The process-wide setting and the machine's zone, put back at the end.
struct ConfGuard {
    TTimeZoneConf antes = TimeZoneConfGlobal();
    QByteArray tz = qgetenv("TZ");
    bool tinhaTz = qEnvironmentVariableIsSet("TZ");
    explicit ConfGuard(const char* zonaDaMaquina) { qputenv("TZ", zonaDaMaquina); }
    ~ConfGuard()
    {
        TimeZoneConfGlobal() = antes;
        if (tinhaTz)
            qputenv("TZ", tz);
        else
            qunsetenv("TZ");
    }
};
} // namespace

// A reading of a state's clock is written with that state's offset; a reading of the machine's clock (here São
// Paulo's) is first taken to the state's clock, so that the instant stays the same.
TEST(FusoHorario, OffsetOfEachStatesClock)
{
    ConfGuard guard("America/Sao_Paulo");
    TimeZoneConfGlobal().ModoDeteccao = tzDFe;
    struct C {
        int uf;
        QDateTime quando;
        const char* naUF;     // `quando` read on the state's clock
        const char* daMaquina; // `quando` read on the machine's clock
    } casos[] = {
        {35, QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)), "2024-03-05T10:20:30-03:00", "2024-03-05T10:20:30-03:00"},
        {35, QDateTime(QDate(2018, 1, 15), QTime(10, 0)), "2018-01-15T10:00:00-02:00", // summer time
         "2018-01-15T10:00:00-02:00"},
        {23, QDateTime(QDate(2018, 1, 15), QTime(10, 0)), "2018-01-15T10:00:00-03:00", // none in the north-east
         "2018-01-15T09:00:00-03:00"},
        {13, QDateTime(QDate(2024, 3, 5), QTime(10, 0)), "2024-03-05T10:00:00-04:00", "2024-03-05T09:00:00-04:00"},
        {12, QDateTime(QDate(2024, 3, 5), QTime(10, 0)), "2024-03-05T10:00:00-05:00", "2024-03-05T08:00:00-05:00"},
        {12, QDateTime(QDate(2010, 3, 5), QTime(10, 0)), "2010-03-05T10:00:00-04:00", // Acre between 2008 and 2013
         "2010-03-05T09:00:00-04:00"},
        {13, QDateTime(QDate(2024, 3, 1), QTime(0, 30)), "2024-03-01T00:30:00-04:00", // still February there
         "2024-02-29T23:30:00-04:00"},
        {91, QDateTime(QDate(2024, 3, 5), QTime(10, 0)), "2024-03-05T10:00:00-03:00", // no state: Brasília
         "2024-03-05T10:00:00-03:00"},
    };
    for (const C& c : casos) {
        EXPECT_EQ(DataHoraComFuso(c.quando, c.uf), c.naUF) << c.uf;
        EXPECT_EQ(DataHoraComFuso(DataHoraNaUF(c.quando, c.uf), c.uf), c.daMaquina) << c.uf;
    }
    EXPECT_EQ(OffsetUTC(QStringLiteral("ms"), QDateTime(QDate(2024, 1, 1), QTime(0, 0))), "-04:00");

    // A date-time read from a document carries its offset: the same instant on any machine, in any mode.
    const QDateTime lido(QDate(2024, 3, 4), QTime(22, 20, 30), QTimeZone(-3 * 3600));
    qputenv("TZ", "Asia/Tokyo");
    EXPECT_EQ(DataHoraComFuso(DataHoraNaUF(lido, 35), 35), "2024-03-04T22:20:30-03:00");
    EXPECT_EQ(DataHoraComFuso(DataHoraNaUF(lido, 13), 13), "2024-03-04T21:20:30-04:00");
    TimeZoneConfGlobal().ModoDeteccao = tzSistema;
    EXPECT_EQ(DataHoraComFuso(DataHoraNaUF(lido, 35), 35), "2024-03-05T10:20:30+09:00");
}

TEST(FusoHorario, FixedTextAndMachineZone)
{
    ConfGuard guard("America/Sao_Paulo");
    TTimeZoneConf& conf = TimeZoneConfGlobal();
    const QDateTime quando(QDate(2024, 3, 5), QTime(10, 0));
    conf.ModoDeteccao = tzManual;
    conf.setTimeZoneStr(QStringLiteral("-02:00"));
    EXPECT_EQ(DataHoraComFuso(quando, 12), "2024-03-05T10:00:00-02:00");
    EXPECT_EQ(DataHoraComFuso(DataHoraNaUF(quando, 12), 12), "2024-03-05T11:00:00-02:00");
    // Any year reads as QDateTime writes it; an invalid date-time has the offset alone.
    for (int ano : {-44, 5, 999, 10000}) {
        const QDateTime dt(QDate(ano, 12, 31), QTime(23, 59, 58));
        EXPECT_EQ(DataHoraComFuso(dt, 12), dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + "-02:00") << ano;
    }
    EXPECT_EQ(DataHoraComFuso(QDateTime(), 12), "-02:00");
    for (const char* ruim : {"-3:00", "03:00", "-03:0x", "-25:00", "UTC"})
        EXPECT_THROW(conf.setTimeZoneStr(QString::fromLatin1(ruim)), EVUVuDFeException) << ruim;
    EXPECT_EQ(conf.TimeZoneStr(), "-02:00");

    // The machine's zone: its reading as it is, with its offset.
    conf.ModoDeteccao = tzSistema;
    EXPECT_EQ(DataHoraComFuso(DataHoraNaUF(quando, 13), 13), "2024-03-05T10:00:00-03:00");
    qputenv("TZ", "America/Manaus");
    EXPECT_EQ(DataHoraComFuso(DataHoraNaUF(quando, 35), 35), "2024-03-05T10:00:00-04:00");
}
