/*
 * Checks the UTC offset attached to a wall-clock time, taken from the state and date, from a fixed
 * text or from the machine's zone. The mode and the fixed text sit in one process-wide
 * configuration, so each test restores it through a guard before the next one runs.
 */
#include "dfe/DFeException.h"
#include "dfe/DFeFusoHorario.h"

#include <gtest/gtest.h>

using namespace tavoren::dfe;

namespace {
struct ConfGuard {
    TTimeZoneConf antes = TimeZoneConfGlobal();
    ~ConfGuard() { TimeZoneConfGlobal() = antes; }
};
} // namespace

TEST(FusoHorario, OffsetOfEachStatesClock)
{
    ConfGuard guard;
    TimeZoneConfGlobal().ModoDeteccao = tzDFe;
    struct C {
        int uf;
        QDateTime quando;
        const char* esperado;
    } casos[] = {
        {35, QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)), "2024-03-05T10:20:30-03:00"},
        {35, QDateTime(QDate(2018, 1, 15), QTime(10, 0)), "2018-01-15T10:00:00-02:00"}, // summer time
        {23, QDateTime(QDate(2018, 1, 15), QTime(10, 0)), "2018-01-15T10:00:00-03:00"}, // none in the north-east
        {13, QDateTime(QDate(2024, 3, 5), QTime(10, 0)), "2024-03-05T10:00:00-04:00"},
        {12, QDateTime(QDate(2024, 3, 5), QTime(10, 0)), "2024-03-05T10:00:00-05:00"},
        {12, QDateTime(QDate(2010, 3, 5), QTime(10, 0)), "2010-03-05T10:00:00-04:00"}, // Acre between 2008 and 2013
        {91, QDateTime(QDate(2024, 3, 5), QTime(10, 0)), "2024-03-05T10:00:00-03:00"}, // no state: Brasília
    };
    for (const C& c : casos)
        EXPECT_EQ(DataHoraComFuso(c.quando, c.uf), c.esperado) << c.uf;
    EXPECT_EQ(OffsetUTC(QStringLiteral("ms"), QDateTime(QDate(2024, 1, 1), QTime(0, 0))), "-04:00");
}

TEST(FusoHorario, FixedTextAndMachineZone)
{
    ConfGuard guard;
    TTimeZoneConf& conf = TimeZoneConfGlobal();
    const QDateTime quando(QDate(2024, 3, 5), QTime(10, 0));
    conf.ModoDeteccao = tzManual;
    conf.setTimeZoneStr(QStringLiteral("-02:00"));
    EXPECT_EQ(DataHoraComFuso(quando, 12), "2024-03-05T10:00:00-02:00");
    // In turn: one hour digit, no sign, a letter among the minutes, an hour beyond the day, and no
    // offset at all. A refused text must leave the earlier "-02:00" in place.
    for (const char* ruim : {"-3:00", "03:00", "-03:0x", "-25:00", "UTC"})
        EXPECT_THROW(conf.setTimeZoneStr(QString::fromLatin1(ruim)), EVUVuDFeException) << ruim;
    EXPECT_EQ(conf.TimeZoneStr(), "-02:00");

    conf.ModoDeteccao = tzSistema;
    // Qt works out the expected offset for the same date, so the check holds in whatever zone the
    // machine runs.
    const int s = QDateTime(quando.date(), quando.time(), Qt::LocalTime).offsetFromUtc();
    const QString offset = OffsetUTC(35, quando);
    EXPECT_EQ(offset.size(), 6);
    // Turns the text back into seconds: "-03:00" gives 3 * 3600 + 0, negated, which is -10800.
    EXPECT_EQ((offset.mid(1, 2).toInt() * 3600 + offset.mid(4, 2).toInt() * 60) * (offset[0] == '-' ? -1 : 1), s);
}
