/*
 * Fixes the byte layout of two kinds of log file and the moments at which a watched file is read
 * again. Hand-written bytes are parsed and the records serialized back, so reader and writer are
 * held to a given layout and cannot merely agree with each other. The watched-file test sets the
 * modification times itself, and its steps must run in order, since each compares with the date
 * taken before.
 */
#include "model/log/IPLogFile.h"
#include "model/log/LogFile.h"
#include "model/log/WatchedFile.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "support/Testing.h"

#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>

namespace fenlock::test {
namespace {

QByteArray logHeader(const char* count)
{
    // The header is 24 bytes long, with the record count in the four bytes from offset 12.
    return QByteArray(12, '\0') + hex(count) + QByteArray(8, '\0');
}

// One record takes 124 bytes, and its text fills the whole 64-byte field without a terminating
// zero.
const QByteArray storedRecord = hex("0403 0000 00000064 00000002 00000000 CB007109 00000000 0007") +
                                hex("0001 0001 0016 C350 0016 CB007109 C000020A 0002") + padded("eth", 10) +
                                hex("FFFF 0000") + QByteArray(64, 'x');

void setModificationTime(const QString& path, long nanoseconds)
{
    // The dates stay within second 1000 and differ in nanoseconds alone, so a comparison of whole
    // seconds would miss a change.
    const timespec times[] = {{1000, nanoseconds}, {1000, nanoseconds}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path), times, 0), 0);
}

TEST(LogFile, HasItsLayout)
{
    const QByteArray file = logHeader("00000001") + storedRecord;
    const std::vector<FLLogRecord> records = parseLogFile(file);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].date, 100);
    EXPECT_EQ(records[0].id, 7);
    EXPECT_EQ(records[0].unit, -1);
    EXPECT_EQ(records[0].text.toString(), QString(64, 'x'));
    EXPECT_EQ(serializeLogFile(records), file);
}

TEST(LogFile, GivesOnlyWholeRecordsWithinTheCountAndTheLimit)
{
    // With a count of 3 but the third record one byte short, two are given. A count of FFFFFFFF
    // stops at 2048 although 2050 records follow.
    const std::pair<QByteArray, size_t> cases[] = {
        {{}, 0},
        {logHeader("00000001").chopped(1), 0},
        {logHeader("00000000") + storedRecord, 0},
        {logHeader("00000002") + storedRecord.repeated(3), 2},
        {logHeader("00000003") + storedRecord.repeated(3).chopped(1), 2},
        {logHeader("FFFFFFFF") + storedRecord.repeated(2050), 2048},
    };
    for (const auto& [file, count] : cases)
        EXPECT_EQ(parseLogFile(file).size(), count) << file.size() << " bytes";
}

TEST(LogFile, LiesWhereTheUserSays)
{
    UserDefaults defaults;
    EXPECT_EQ(logLocation(defaults), systemRoot() + "/Library/Preferences/Tolvane/Fenlock/Log");
    defaults.setValue("Log location", "/var/log/firewall");
    EXPECT_EQ(logLocation(defaults), "/var/log/firewall");
}

TEST(IPLogFile, HasItsLayout)
{
    const QByteArray file = padded(hex("00000000 00000001"), 1812) + hex("00000064 FFFFFFFF") + padded("eth0", 16) +
                            hex("C000020A FFFFFF00");
    const std::vector<FLIPLogRecord> records{{100, -1, "eth0", 0xC000020A, 0xFFFFFF00}};
    EXPECT_EQ(parseIPLogFile(file), records);
    EXPECT_EQ(serializeIPLogFile(records), file);
}

TEST(WatchedFile, IsReadWhenItsDateChangesEitherWayOrWhenForced)
{
    const QString path = homePath("Log");
    WatchedFile file(path);
    EXPECT_FALSE(file.exists() || file.readIfChanged());

    setModificationTime(putFile(path, "first"), 2);
    EXPECT_EQ(file.readIfChanged(), "first");
    // The new content goes unnoticed because the date is still 2, until forceUpdate makes the next
    // read disregard that.
    setModificationTime(putFile(path, "second"), 2);
    EXPECT_EQ(file.readIfChanged(), std::nullopt);
    file.forceUpdate();
    EXPECT_EQ(file.readIfChanged(), "second");
    // The date moves back from 2 to 1, so what counts is a different date, not a later one.
    setModificationTime(putFile(path, "third"), 1);
    EXPECT_EQ(file.readIfChanged(), "third");

    // A directory in the file's place counts as no file.
    ASSERT_TRUE(QFile::remove(path) && QDir().mkdir(path));
    EXPECT_FALSE(file.exists() || file.readIfChanged());
}

} // namespace
} // namespace fenlock::test
