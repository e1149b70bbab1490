/*
 * Checks small helpers that have little in common: byte counts with units, conversions of codes,
 * addresses, versions and times, the search for running processes, and the creation of files. The
 * conversions are plain functions of their arguments, while the last two tests start a real
 * process and write real files.
 */
#include "model/system/ByteWeight.h"
#include "model/system/Conversions.h"
#include "model/system/ProcessChecks.h"
#include "model/system/TFiles.h"
#include "platform/Accounts.h"

#include "support/FakeProgram.h"
#include "support/Testing.h"

#include <QFile>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

namespace fenlock {
namespace {

using namespace test;

TEST(ByteWeight, TheUnitChangesAfter999)
{
    using enum ByteWeight::Unit;
    // Fractions are cut, not rounded: 1023 / 1024 = 0.999 gives 0.99. 1'024'000 bytes are 1000
    // kilobytes, one more than 999, so they become 0.97 megabytes. Past petabytes there is no
    // further unit, so 2^60 stays at 1024.
    const std::pair<quint64, ByteWeight> cases[] = {
        {1023, {0, 99, Kilobytes}},      {1536, {1, 50, Kilobytes}},       {1'023'999, {999, 99, Kilobytes}},
        {1'024'000, {0, 97, Megabytes}}, {3ull << 29, {1, 50, Gigabytes}}, {1ull << 60, {1024, 0, Petabytes}}};
    for (const auto& [bytes, weight] : cases)
        EXPECT_EQ(TAByteWeightHarmonize(bytes), weight) << bytes;
}

TEST(Conversions, CodesAndAddresses)
{
    // The first four characters fill the number from the top byte down, and missing ones count as
    // zero.
    EXPECT_EQ(TCFOSTypeFromString("TEXTS"), 0x54455854u);
    EXPECT_EQ(TCFOSTypeFromString("A"), 0x41000000u);
    for (const QString& text : {QString(), QString("????"), QString("TÉXT"), QString(100, 'A')})
        EXPECT_EQ(TCFOSTypeFromString(text), 0u);

    EXPECT_EQ(TCFIPv4AddressFromString("192.168.0.257.9"), 0xC0A80001u);
    EXPECT_EQ(TCFIPv4AddressFromString("10.1"), 0x0A010000u);
}

TEST(Conversions, VersionsCompareByNumber)
{
    EXPECT_EQ(TCFStringCompareVersion("1.2", "1.10"), -1);
    // An additional part makes a version newer even if it is 0, while a leading zero and a suffix
    // such as b3 do not count.
    EXPECT_EQ(TCFStringCompareVersion("1.2.0", "1.2"), 1);
    EXPECT_EQ(TCFStringCompareVersion("1.02b3", "1.2"), 0);
}

TEST(Conversions, TheTimeBaseOf1904)
{
    EXPECT_EQ(TCFCarbonTimeToUnixTime(2'082'848'400), 0u);
    // The sum wraps at 32 bits: 0xFFFFFFFF acts as -1. The first two functions shift by
    // 2'082'848'400 seconds, the UTC one below by 3600 less.
    EXPECT_EQ(TCFUnixTimeToCarbonTime(0xFFFFFFFF), 2'082'848'399u);
    EXPECT_EQ(TCFUTCDateTimeToUnixTime(1, 2'082'844'800), 1ll << 32);
}

TEST(ProcessChecks, AServerCountsByItsName)
{
    QProcess server;
    // Waits for a line of input that does not come, so it runs until it is killed.
    server.start(FakeProgram("smbd", "read line").path());
    ASSERT_TRUE(server.waitForStarted());
    const auto pid = pid_t(server.processId());

    EXPECT_TRUE(waitUntil([] { return serverStatus().fileSharing; }));
    EXPECT_TRUE(IsProcessAlreadyRunning(pid));
    EXPECT_FALSE(IsProcessAlreadyRunning(0));

    server.kill();
    // Reaps the child; until then a killed process keeps its pid as a zombie.
    server.waitForFinished();
    EXPECT_FALSE(IsProcessAlreadyRunning(pid));
}

TEST(TFiles, AFileIsCreatedOnceWithItsModeAndNowhereElse)
{
    if (getuid() != 0 && groupNamed("admin") && !isInGroup("admin"))
        GTEST_SKIP() << "Needs the group admin";

    const QString neighbour = putFile(homePath("folder/neighbour"), "kept");
    ASSERT_EQ(TFilesCreateFileWithMode(neighbour, "new", 0666), FileStatus::NoError);
    struct stat status {};
    stat(qPrintable(homePath("folder/new")), &status);
    // The mode is exact whatever the umask; a usual 022 would have left 0644.
    EXPECT_EQ(status.st_mode & 07777, 0666u);

    EXPECT_EQ(TFilesCreateFileWithMode(neighbour, "neighbour", 0600), FileStatus::Exists);
    EXPECT_EQ(contentOf(neighbour), "kept");
    EXPECT_EQ(TFilesCreateFileWithMode(neighbour, "../escaped", 0600), FileStatus::BadName);
    // One character more than the 255 that Linux file systems commonly allow in a name.
    EXPECT_EQ(TFilesCreateFileWithMode(neighbour, QString(256, 'n'), 0600), FileStatus::BadName);
    EXPECT_EQ(TFilesCreateFileWithMode(homePath("missing/neighbour"), "new", 0600), FileStatus::NotFound);
}

} // namespace
} // namespace fenlock
