/*
 * Checks the cache that holds the daemon's records, above all when it may send them back. A record
 * can be pushed only if its latest fetch succeeded; otherwise the push is withheld and the old
 * contents stay for display. A failure starts a probe timer that asks the daemon again at growing
 * intervals, and signals tell of an outage and of its end. Fetches let the event loop run while
 * they wait, so timers and further fetches can come in between, and several tests depend on that.
 */
#include "model/daemon/RecordCache.h"

#include "platform/Notifications.h"

#include "support/Testing.h"
#include "support/ports/ScriptedPort.h"

#include <QSemaphore>

namespace fenlock {
namespace {

using namespace test;

using namespace std::chrono_literals;

// A record is set under the id after its get, so 18 in the lists below sets the stop list.
constexpr int getPredefinedFirewall = 10;
constexpr int getFirewall = 11;
constexpr int getSettings = 13;
constexpr int getStopList = 17;

// Reduces requests to their ids. The id is a big-endian 32-bit number at offset 8, so byte 11
// holds all of it for small ids.
QList<int> idsOf(const QList<QByteArray>& requests)
{
    QList<int> ids;
    for (const QByteArray& request : requests)
        ids << request[11];
    return ids;
}

// Finds the private timer by its object name, which therefore has to stay the same in the cache.
QTimer& probeOf(RecordCache& records)
{
    return *records.findChild<QTimer*>("probeTimer_");
}

TEST(RecordCache, ARecordThatCouldNotBeFetchedIsKeptButNeverSent)
{
    ScriptedPort port(ports::firewall);
    RecordCache records;
    // Nothing has been fetched yet, and sending the empty record would overwrite the daemon's own.
    EXPECT_EQ(records.MPSetFirewall(), PortStatus::Withheld);

    port.answer(getFirewall, padded("first", 258));
    ASSERT_EQ(records.MPGetFirewall(), PortStatus::Success);
    const quint64 generation = records.gFirewall.generation();

    // Four bytes are too few for a firewall. The failed fetch changes neither contents nor
    // generation, but it takes back the permission to send.
    port.answer(getFirewall, "junk");
    EXPECT_EQ(records.MPGetFirewall(), PortStatus::BadReply);
    EXPECT_EQ(records.gFirewall->name.toString(), "first");
    EXPECT_EQ(records.gFirewall.generation(), generation);
    EXPECT_EQ(records.MPSetFirewall(), PortStatus::Withheld);
    // Both are gets: the two withheld pushes never reached the port.
    EXPECT_EQ(port.takeRequests().size(), 2);

    port.answer(getFirewall, padded("second", 258));
    records.MPGetFirewall();
    EXPECT_NE(records.gFirewall.generation(), generation);
    EXPECT_EQ(records.MPSetFirewall(), PortStatus::Success);
}

// The log event must not claim a change that the daemon never received, so it shares the fate of
// the push.
TEST(RecordCache, WhatALogTellsOfAChangeGoesOutOnlyAfterIt)
{
    ScriptedPort port(ports::firewall);
    RecordCache records;
    QList<PortStatus> causes;
    QObject::connect(&records, &RecordCache::pushFailed, [&](PortStatus cause) { causes << cause; });
    const ChangeLog log{frontEndEvent(LogKind::HostBlocked, 0xC0000201, 0)};

    port.answer(getStopList, "junk");
    EXPECT_EQ(records.MPGetStopList(), PortStatus::BadReply);
    EXPECT_EQ(records.MPSetStopList(log), PortStatus::Withheld);
    // The report carries the status of the failed fetch rather than Withheld, which would not tell
    // what went wrong.
    EXPECT_EQ(causes, QList<PortStatus>({PortStatus::BadReply})) << "the daemon answered, but not readably";
    EXPECT_EQ(idsOf(port.takeRequests()), QList<int>({getStopList}));

    // An empty list that can be read: 256 bytes of name and two zero bytes.
    port.answer(getStopList, padded({}, 256) + hex("0000"));
    ASSERT_EQ(records.MPGetStopList(), PortStatus::Success);
    EXPECT_EQ(records.MPSetStopList(log), PortStatus::Success);
    // The get, the set and then the log event, in this order.
    EXPECT_EQ(idsOf(port.takeRequests()), QList<int>({getStopList, 18, 23}));
}

TEST(RecordCache, AFailedFetchOfThePredefinedSetsRefillsThoseBeforeTheFailure)
{
    ScriptedPort port(ports::firewall);
    RecordCache records;
    const auto names = [&] {
        QStringList shown;
        for (const FLFirewall& set : *records.gPredefinedFirewall)
            shown << set.name.toString();
        return shown;
    };
    port.answer(getPredefinedFirewall, padded("first", 258));
    ASSERT_EQ(records.MPGetPredefinedFirewall(), PortStatus::Success);

    int asked = 0; // The daemon garbles the third set.
    // The new answer takes effect from the next request on. The second request still gets a good
    // reply and the third gets junk, so sets 0 and 1 are refilled and 2 to 4 keep their old names.
    port.answer(getPredefinedFirewall, padded("second", 258), [&] {
        if (++asked == 2)
            port.answer(getPredefinedFirewall, "junk");
    });
    quint64 generation = records.gPredefinedFirewall.generation();
    EXPECT_EQ(records.MPGetPredefinedFirewall(), PortStatus::BadReply);
    EXPECT_EQ(names(), QStringList({"second", "second", "first", "first", "first"}));
    EXPECT_NE(records.gPredefinedFirewall.generation(), generation);

    // The junk is still in place, so this round already fails at the first set.
    generation = records.gPredefinedFirewall.generation();
    EXPECT_EQ(records.MPGetPredefinedFirewall(), PortStatus::BadReply);
    EXPECT_EQ(records.gPredefinedFirewall.generation(), generation) << "nothing was refilled";
}

TEST(RecordCache, TellsWhichPredefinedSetsWereEverRead)
{
    ScriptedPort port(ports::firewall);
    RecordCache records;
    const auto read = [&] {
        QList<int> sets;
        // Starts one below and ends one above the valid indexes, which must simply count as not
        // read.
        for (int index = -1; index <= int(records.gPredefinedFirewall->size()); ++index)
            if (records.isPredefinedFirewallRead(index))
                sets << index;
        return sets;
    };
    int asked = 0; // The daemon garbles the third set.
    port.answer(getPredefinedFirewall, padded("set", 258), [&] {
        if (++asked == 2)
            port.answer(getPredefinedFirewall, "junk");
    });
    EXPECT_EQ(records.MPGetPredefinedFirewall(), PortStatus::BadReply);
    EXPECT_EQ(read(), QList<int>({0, 1}));

    port.answer(getPredefinedFirewall, "junk");
    records.MPGetPredefinedFirewall();
    EXPECT_EQ(read(), QList<int>({0, 1})) << "what was read once stays read";
    port.answer(getPredefinedFirewall, padded("set", 258));
    EXPECT_EQ(records.MPGetPredefinedFirewall(), PortStatus::Success);
    EXPECT_EQ(read(), QList<int>({0, 1, 2, 3, 4}));
}

TEST(RecordCache, AsksAgainLessAndLessOftenAndSoonAfterANotification)
{
    RecordCache records;
    QTimer& probe = probeOf(records);
    EXPECT_EQ(records.MPGetSettings(), PortStatus::NoSuchPort);
    ASSERT_TRUE(probe.isActive());
    QList<int> intervals{probe.interval()};
    for (int attempt = 0; attempt < 7; ++attempt) {
        // Fires the timer at once instead of after its real interval. No port is open, so the
        // attempt fails and the timer is set anew; an interval above 0 shows that this has
        // happened.
        probe.start(0);
        ASSERT_TRUE(waitUntil([&] { return probe.isActive() && probe.interval() > 0; }, 5s));
        intervals << probe.interval();
    }
    // The interval doubles from one second; after 32000 the next would be 64000, which is capped
    // at 60000.
    EXPECT_EQ(intervals, QList<int>({1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000}));

    // A notification suggests that the daemon is there, so the long wait is cut back to the first
    // interval.
    postDistributedNotification(frontEnd::notification, frontEnd::stopListChanged);
    EXPECT_TRUE(waitUntil([&] { return probe.interval() == 1000; }, 5s));
    EXPECT_TRUE(probe.isActive());
}

TEST(RecordCache, NothingWaitsWhileTheDaemonIsAskedAgain)
{
    ScriptedPort port(ports::firewall);
    RecordCache records;
    int returns = 0;
    QObject::connect(&records, &RecordCache::daemonAnswersAgain, [&] { ++returns; });
    // The port exists but has no answer yet, so this get fails and sets the probe going.
    EXPECT_EQ(records.MPGetSettings(), PortStatus::BadReply);

    // The daemon answers this try only when the test has seen that it was asked, and garbles every later one.
    std::atomic<bool> asked = false;
    // Holds the reply back until the test releases it. If the probe blocked this thread while
    // waiting, the release below would never be reached, and the one good reply would not arrive
    // in time.
    QSemaphore reply;
    port.answer(getSettings, Serialize(FLSettings{}), [&] {
        asked = true;
        reply.acquire();
        port.answer(getSettings, "junk");
    });
    probeOf(records).start(0);
    ASSERT_TRUE(waitUntil([&] { return asked.load(); }));
    reply.release();
    EXPECT_TRUE(waitUntil([&] { return returns == 1; }, 5s));
}

// The first get waits with the event loop running, so the timer starts a second get inside it.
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
        // The new answer has to be in place before the first reply is released, or the inner get
        // could receive the old one.
        port.answer(getFirewall, padded("third", 258));
        replying.release();
        records.MPGetFirewall();
    });
    EXPECT_EQ(records.MPGetFirewall(), PortStatus::Success);
    EXPECT_EQ(seen, "first");
    // The outer get finishes with the older reply, second, which must not replace what the later
    // fetch stored.
    EXPECT_EQ(records.gFirewall->name.toString(), "third");
    EXPECT_EQ(port.takeRequests().size(), 3);
}

// No answer is set, so each of the eight fetches fails, and none of the failures may stop those
// after it.
TEST(RecordCache, ASwitchAsksForAllEightRecordsWhateverFails)
{
    ScriptedPort port(ports::firewall);
    RecordCache().SwitchConfiguration();
    EXPECT_EQ(idsOf(port.takeRequests()), QList<int>({19, 15, 17, 11, 13, 36, 42, 46}));
}

TEST(RecordCache, ReportsAnOutageOnceAndTellsWhenItIsOver)
{
    RecordCache records;
    int failures = 0;
    int returns = 0;
    QObject::connect(&records, &RecordCache::pushFailed, [&](PortStatus cause) {
        EXPECT_EQ(cause, PortStatus::NoSuchPort);
        ++failures;
    });
    QObject::connect(&records, &RecordCache::daemonAnswersAgain, [&] { ++returns; });

    // The first failed push reports the outage; the second belongs to the same one and stays
    // silent.
    EXPECT_EQ(records.MPResetGauge(), PortStatus::NoSuchPort);
    records.MPResetLog();
    EXPECT_EQ(failures, 1);
    {
        ScriptedPort port(ports::firewall);
        // The probe asks for the active configuration's name, id 1, and needs a full 256 bytes to
        // count the daemon as back.
        port.answer(1, padded("Default", 256));
        ASSERT_TRUE(waitUntil([&] { return returns == 1; }));
        records.MPResetGauge();
    }
    // The port closed with the block. As the earlier outage was over, this failure is a new one
    // and is reported again.
    records.MPResetGauge();
    EXPECT_EQ(failures, 2);
}

} // namespace
} // namespace fenlock
