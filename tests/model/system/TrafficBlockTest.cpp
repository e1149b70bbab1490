/*
 * Checks the file through which the traffic counters are exchanged: readMonitoredData() takes a
 * file of exactly the right size or leaves the caller's block alone, and writeMonitoredData()
 * produces the same bytes again.
 */
#include "model/system/TrafficBlock.h"
#include "platform/Paths.h"

#include "support/Testing.h"

namespace fenlock {
namespace {

using namespace test;

TEST(TrafficBlock, OnlyAWholeBlockIsRead)
{
    const QString path = *runtimeFolder() + "/net.inet.ip.fenlock.flow";
    // Big-endian numbers, 484 + 8 = 492 bytes in total.
    const QByteArray bytes = padded(hex("0003 0000 0000000100000002"), 484) + hex("00000007 00000009");
    const FLMonitoredData before{.serviceCount = 99};
    FLMonitoredData block = before;

    // No file yet; then one of 491 bytes and one of 493. The 99 in serviceCount would reveal a
    // partial read.
    EXPECT_EQ(readMonitoredData(block), -1);
    for (const QByteArray& wrong : {bytes.chopped(1), QByteArray(bytes + 'x')}) {
        putFile(path, wrong);
        EXPECT_EQ(readMonitoredData(block), -1);
    }
    EXPECT_EQ(block, before);

    putFile(path, bytes);
    EXPECT_EQ(readMonitoredData(block), 0);
    EXPECT_EQ(block, (FLMonitoredData{3, {Flow{.in = 0x100000002}}, 7, 9}));

    putFile(path);
    EXPECT_EQ(writeMonitoredData(block), 0);
    EXPECT_EQ(contentOf(path), bytes);
}

} // namespace
} // namespace fenlock
