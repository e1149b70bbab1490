/*
 * Tests two records about files: aliases, which find a file again by its path or after a rename,
 * and codes kept with a file.
 */
#include "platform/Alias.h"
#include "platform/FileCodes.h"

#include "support/Testing.h"

#include <QFile>
#include <QtEndian>

#include <sys/xattr.h>

namespace fenlock {
namespace {

using namespace test;

TEST(Alias, FollowsARenamedFileButPrefersWhatLiesAtItsPath)
{
    const QString path = putFile(homePath("bin/prögram"));
    const QByteArray alias = createAlias(path);
    // Bytes 4 and 5 hold the length of the whole record, high byte first.
    EXPECT_EQ(qFromBigEndian<quint16>(alias.constData() + 4), alias.size());

    QFile::rename(path, path + ".old");
    EXPECT_EQ(resolveAlias(alias), path + ".old");
    putFile(path);
    // Both files exist now, and the new one at the recorded path wins over the renamed original.
    EXPECT_EQ(resolveAlias(alias), path);

    QFile::remove(path);
    QFile::remove(path + ".old");
    EXPECT_FALSE(resolveAlias(alias));
    EXPECT_EQ(createAlias(path), "");
}

TEST(Alias, ATruncatedRecordResolvesToNothing)
{
    const QByteArray alias = createAlias(putFile(homePath("file")));
    // Tries every shorter length, from empty to one byte less than the whole record.
    for (qsizetype size = 0; size < alias.size(); ++size)
        EXPECT_FALSE(resolveAlias(alias.first(size))) << size;
}

TEST(FileCodes, AreKeptWithTheFile)
{
    const QString path = putFile(homePath("file"));
    // Not every file system has user attributes, so a probe decides whether the test can run.
    if (setxattr(qPrintable(path), "user.probe", "", 0, 0) != 0)
        GTEST_SKIP() << "Needs extended attributes";
    // A file without codes gives no value, rather than codes of zero.
    EXPECT_FALSE(fileCodes(path));
    setFileCodes(path, {0x54455854, 0x46334C4B});
    EXPECT_EQ(fileCodes(path), (FileCodes{0x54455854, 0x46334C4B}));
}

} // namespace
} // namespace fenlock
