/*
 * Tests the pool that looks up host names in background threads, with a name service that the test
 * can hold back. Calls from pool threads wait until answer is called, whereas calls from the
 * test's own thread return at once, so a test can inspect the unfinished state and then let the
 * threads go. The names differ by origin, "host" from the background and "direct" from the test
 * thread, which shows whose answer was kept.
 */
#include "model/log/FLDNRThreadPool.h"
#include "platform/NameLookup.h"
#include "support/Testing.h"

namespace fenlock::test {
namespace {

using enum FLDNRHashRecord::State;
using View = FLDNRThreadPool::View;

constexpr quint32 nameless = 404;

/// A name service that keeps the resolver's threads waiting until `answer` is called.
struct Resolver : testing::Test {
    Resolver()
    {
        // The thread is identified while the fixture is constructed, on the test thread, and any
        // other caller counts as background.
        setNameService(NameService{.name = [this, testThread = std::this_thread::get_id()](quint32 address) {
            // This counts before the wait and answers counts after it, so the two tell started
            // look-ups from finished ones.
            ++lookUps;
            const bool inBackground = std::this_thread::get_id() != testThread;
            if (inBackground)
                answering.wait(false);
            const QString name = (inBackground ? "host" : "direct") + QString::number(address);
            ++answers;
            return address == nameless ? std::nullopt : std::optional(name);
        }});
    }

    // Threads still waiting have to be released before the members go, because destroying the pool
    // waits for them and would otherwise never end.
    ~Resolver() override { answer(); }

    void answer()
    {
        answering = true;
        answering.notify_all();
    }

    std::atomic<bool> answering = false;
    std::atomic<int> lookUps = 0;
    std::atomic<int> answers = 0;
    // Declared last, the pool is destroyed first, while the atomics its threads use still exist.
    // The optional lets a test end it early.
    std::optional<FLDNRThreadPool> pool{std::in_place};
};

TEST_F(Resolver, LooksEachAddressUpOnceAndTellsBothViews)
{
    EXPECT_EQ(pool->addRecordThreaded(1).state, Resolving);
    EXPECT_EQ(pool->addRecordThreaded(1).state, Resolving);
    EXPECT_EQ(pool->addRecordThreaded(nameless).state, Resolving);
    EXPECT_EQ(pool->resolvedName(1), std::nullopt);
    EXPECT_FALSE(pool->takeRefreshFlag(View::Tab));

    answer();
    ASSERT_TRUE(waitUntil([&] { return pool->resolvedName(1) && pool->addRecordThreaded(nameless).state == Failed; }));
    EXPECT_EQ(pool->addRecordThreaded(1).name, "host1");
    EXPECT_EQ(pool->addRecordWithIP(1), "host1");
    EXPECT_EQ(pool->addRecordWithIP(nameless), std::nullopt);
    // One look-up for address 1 and one for the nameless address: a failure is remembered too and
    // not tried again.
    EXPECT_EQ(lookUps, 2);

    // Taking the flag clears it for that view alone, so the window still sees its own.
    EXPECT_TRUE(pool->takeRefreshFlag(View::Tab));
    EXPECT_FALSE(pool->takeRefreshFlag(View::Tab));
    EXPECT_TRUE(pool->takeRefreshFlag(View::Window));
}

TEST_F(Resolver, RunsTenThreadsAndQueuesNothing)
{
    for (quint32 address = 1; address <= 10; ++address)
        EXPECT_EQ(pool->addRecordThreaded(address).state, Resolving);
    // Ten threads are busy, so the eleventh address stays New and has to be asked for again later.
    EXPECT_EQ(pool->addRecordThreaded(11).state, New);

    answer();
    // Each pass asks for all the addresses again, as repeated drawing would, so those turned away
    // earlier get a thread once one is free.
    const auto redraw = [&] {
        int resolved = 0;
        for (quint32 address = 1; address <= 100; ++address)
            resolved += pool->addRecordThreaded(address).state == Resolved;
        return resolved == 100;
    };
    ASSERT_TRUE(waitUntil(redraw));
    EXPECT_EQ(lookUps, 100);
}

TEST_F(Resolver, TheFirstAnswerCounts)
{
    pool->addRecordThreaded(1);
    // The direct call answers while the background thread for the same address is still held. That
    // thread's later "host1" is dropped, though its arrival still raises the refresh flag.
    EXPECT_EQ(pool->addRecordWithIP(1), "direct1");
    EXPECT_FALSE(pool->takeRefreshFlag(View::Tab));

    answer();
    ASSERT_TRUE(waitUntil([&] { return pool->takeRefreshFlag(View::Tab); }));
    EXPECT_EQ(pool->resolvedName(1), "direct1");
}

TEST_F(Resolver, NoThreadOutlivesThePool)
{
    for (quint32 address = 1; address <= 10; ++address)
        pool->addRecordThreaded(address);
    // The answer must come from another thread because reset blocks this one until the ten
    // look-ups have ended.
    const std::jthread later([this] { answer(); });
    pool.reset();
    EXPECT_EQ(answers, 10);
}

} // namespace
} // namespace fenlock::test
