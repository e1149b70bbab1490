#include "model/daemon/RecordCache.h"

#include "support/Testing.h"
#include "support/ports/ScriptedPort.h"

#include <QSemaphore>

namespace fenlock {
namespace {

using namespace test;

constexpr int getFirewall = 11;

TEST(RecordCache, ARecordThatCouldNotBeFetchedIsKeptButNeverSent)
{
    ScriptedPort port(ports::firewall);
    RecordCache records;
    EXPECT_EQ(records.MPSetFirewall(), PortStatus::Withheld);

    port.answer(getFirewall, padded("first", 258));
    ASSERT_EQ(records.MPGetFirewall(), PortStatus::Success);
    const quint64 generation = records.gFirewall.generation();

    port.answer(getFirewall, "junk");
    EXPECT_EQ(records.MPGetFirewall(), PortStatus::BadReply);
    EXPECT_EQ(records.gFirewall->name.toString(), "first");
    EXPECT_EQ(records.gFirewall.generation(), generation);
    EXPECT_EQ(records.MPSetFirewall(), PortStatus::Withheld);
    EXPECT_EQ(port.takeRequests().size(), 2);

    port.answer(getFirewall, padded("second", 258));
    records.MPGetFirewall();
    EXPECT_NE(records.gFirewall.generation(), generation);
    EXPECT_EQ(records.MPSetFirewall(), PortStatus::Success);
}

TEST(RecordCache, TimersDuringAGetSeeThePreviousRecordAndTheNewestFetchWins)
{
    ScriptedPort port(ports::firewall);
    RecordCache records;
    port.answer(getFirewall, padded("first", 258));
    ASSERT_EQ(records.MPGetFirewall(), PortStatus::Success);

    // The reply to the first get waits until a timer has looked and started a get of its own.
    QSemaphore replying;
    port.answer(getFirewall, padded("second", 258), [&] { replying.acquire(); });
    QString seen;
    QTimer::singleShot(0, [&] {
        seen = records.gFirewall->name.toString();
        port.answer(getFirewall, padded("third", 258));
        replying.release();
        records.MPGetFirewall();
    });
    EXPECT_EQ(records.MPGetFirewall(), PortStatus::Success);
    EXPECT_EQ(seen, "first");
    EXPECT_EQ(records.gFirewall->name.toString(), "third");
    EXPECT_EQ(port.takeRequests().size(), 3);
}

TEST(RecordCache, ASwitchAsksForAllEightRecordsWhateverFails)
{
    ScriptedPort port(ports::firewall);
    RecordCache().SwitchConfiguration();

    QList<int> ids;
    for (const QByteArray& request : port.takeRequests())
        ids << request[11];
    EXPECT_EQ(ids, QList<int>({19, 15, 17, 11, 13, 36, 42, 46}));
}

TEST(RecordCache, ReportsAnOutageOnceAndTellsWhenItIsOver)
{
    RecordCache records;
    int failures = 0;
    int returns = 0;
    QObject::connect(&records, &RecordCache::pushFailed, [&] { ++failures; });
    QObject::connect(&records, &RecordCache::daemonAnswersAgain, [&] { ++returns; });

    EXPECT_EQ(records.MPResetGauge(), PortStatus::NoSuchPort);
    records.MPResetLog();
    EXPECT_EQ(failures, 1);
    {
        ScriptedPort port(ports::firewall);
        port.answer(1, padded("Default", 256));
        ASSERT_TRUE(waitUntil([&] { return returns == 1; }));
        records.MPResetGauge();
    }
    records.MPResetGauge();
    EXPECT_EQ(failures, 2);
}

} // namespace
} // namespace fenlock
