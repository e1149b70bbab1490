/*
 * Checks how traffic counters become what the gauges and graphs show. A block is written to the
 * shared file, FLSpooler reads it with spool(), and FLMonitoredDataSource turns the difference
 * between two readings into bytes per second. The clock is set by hand, so the gaps between
 * samples are exact.
 */
#include "model/system/TrafficBlock.h"
#include "model/traffic/FLMonitoredDataSource.h"
#include "platform/Clock.h"

#include "support/Testing.h"

#include <QFile>

namespace fenlock {
namespace {

TEST(Spooler, OtherTrafficSubtractsEachShownServiceOnceAndStopsAtZero)
{
    FLMonitoredData block;
    block.serviceFlow[1] = {10, 70};
    block.serviceFlow[2] = {20, 70};
    block.serviceFlow[allTrafficSlot] = {100, 100};
    writeMonitoredData(block);

    FLSpooler spooler;
    spooler.setPopUpIndexes({1, 2, 1, 2});
    // Incoming: 100 - 10 - 20 = 70, where counting the repeated indexes twice would give 40.
    // Outgoing: 100 - 70 - 70 is below zero and becomes 0.
    EXPECT_EQ(spooler.gaugesCount(otherTrafficSlot), (Flow{70, 0}));
}

TEST(Spooler, IsLoadedOnlyOnceABlockWasRead)
{
    // Another test in this process may have left a block behind.
    QFile::remove(monitoredDataPath().valueOr({}));
    FLSpooler spooler;
    spooler.spool();
    EXPECT_FALSE(spooler.isLoaded()) << "no block, so the counters' zeros were never read";
    FLMonitoredData block;
    block.cookiesCount = 3;
    writeMonitoredData(block);
    spooler.spool();
    EXPECT_TRUE(spooler.isLoaded());
    EXPECT_EQ(spooler.cookiesCount(), 3u);
    QFile::remove(monitoredDataPath().valueOr({}));
    spooler.spool();
    EXPECT_TRUE(spooler.isLoaded()) << "what was read stays";
}

class Sampler : public testing::Test {
protected:
    // The first reading is just the base for later differences and yields no sample.
    Sampler() { after(0, 500); }

    /// Samples when `seconds` have passed and the incoming counter stands at `bytes`. Returns the newest sample.
    quint64 after(qint64 seconds, quint64 bytes)
    {
        FLMonitoredData block;
        block.serviceFlow[slot] = {bytes, 0};
        writeMonitoredData(block);
        setFixedTime(now += seconds);
        spooler.spool();
        source.sample();
        return source.numberOfSamples() > 0 ? source.sampleForService(slot, 0)->front() : 0;
    }

    static constexpr int slot = 3;
    qint64 now = 1000;
    FLSpooler spooler;
    // Declared after spooler, which it is constructed from.
    FLMonitoredDataSource source{spooler};
};

TEST_F(Sampler, AveragesTwoSecondsAndSpreadsGaps)
{
    EXPECT_EQ(source.numberOfSamples(), 0);
    EXPECT_EQ(after(1, 1500), 1000u);
    // This second brought 3000 bytes and the one before it 1000, so the average is 2000. The first
    // sample had no predecessor and stood alone.
    EXPECT_EQ(after(1, 4500), 2000u);
    EXPECT_EQ(after(-50, 4500), 1500u) << "a clock set back counts as one second";
    // 10 bytes over 3 seconds are 3 per second, entered as three samples; hence 1 + 1 + 1 + 3 = 6
    // below.
    EXPECT_EQ(after(3, 4510), 3u);
    EXPECT_EQ(source.numberOfSamples(), 6);
    EXPECT_EQ(after(1, 7), 1u) << "a counter that was reset counts nothing";

    // The newest five are 1, 3, 3, 1 and 1500; the 2000 before them is out of reach.
    EXPECT_EQ(source.maxValueForService(slot, 5), (TrafficSample{1500, 0, 1500}));
    source.cleanService(slot);
    EXPECT_EQ(source.maxValueForService(slot), TrafficSample{});
}

TEST_F(Sampler, ALongSleepFillsTheRingOnce)
{
    after(1, 1'000'000);
    // 2^30 seconds, a multiple of the ring's 1024 places. Counted from 0, the newest of 1 + years
    // + 2 samples falls on place 2.
    const qint64 years = qint64(1024) << 20;
    EXPECT_EQ(after(years + 2, 1'000'000 + 5 * (years + 2)), 5u);
    EXPECT_EQ(source.numberOfSamples(), 1024);
    EXPECT_EQ(source.sampleIndex(), 2);
    // The 999'500 of the first second is gone, so the whole ring was overwritten.
    EXPECT_EQ(source.maxValueForService(slot).front(), 5u);
    EXPECT_EQ(source.sampleForService(slot, 1023)->front(), 5u);
}

} // namespace
} // namespace fenlock
