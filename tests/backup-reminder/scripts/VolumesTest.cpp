#include "backup-reminder/scripts/PartitionType.h"
#include "backup-reminder/scripts/SLAliasMgr.h"
#include "backup-reminder/scripts/SLScriptDetails.h"

#include "support/FakeProgram.h"
#include "support/Testing.h"

#include <QFile>

namespace fenlock {
namespace {

using namespace test;
using enum MountRequest::Kind;

constexpr char askForLogin[] = R"(printf 'Authentication Required\nDomain [WORKGROUP]: '; read -r domain
while :; do printf 'Password: '; read -r password; [ "$password" != 'p@ss:"w/\%41' ] || exit 0; done)";
constexpr char password[] = R"(p@ss:"w/\%41)";

TEST(Volumes, SourcesAndDestinationsNameAWholeVolumeDifferently)
{
    const struct {
        QVariantMap entry;
        StoredText source;
        StoredText destination;
    } cases[] = {
        {{{"PathOnVolume", "Disk"}, {"VolumeName", "Disk"}}, "/", "Disk"},
        {{{"PathOnVolume", ""}, {"VolumeName", ""}}, "/", "/"},
        {{{"PathOnVolume", ""}}, "/", ""},
        {{{"PathOnVolume", "/a"}, {"VolumeName", ""}}, "/a", "/a"},
        {{{"PathOnVolume", "/a"}, {"CompletePath", "/disk/a"}}, "/disk/a", "/disk/a"},
        {{}, {}, {}},
    };
    SLScriptDetails model;
    for (const auto& [entry, source, destination] : cases) {
        model.setSrcInfos(entry);
        model.setDestInfos(entry);
        EXPECT_EQ(model.srcCompletePathAtIndex(0), source);
        EXPECT_EQ(model.destCompletePath(), destination);
    }
    EXPECT_EQ(model.srcPathAtIndex(1), "/");
    EXPECT_EQ(model.srcCompletePathAtIndex(1), "");
    EXPECT_EQ(model.srcFullPathAtIndex(-1), "");
}

TEST(Volumes, AFileSystemIsNamedByItsType)
{
    const std::pair<std::optional<quint32>, QString> cases[] = {
        {0x15013346, "UDF"},     {0x4D44, "MS-DOS"},        {0x00011954, "UFS"},  {0x19540119, "UFS"},
        {0x4244, "HFS"},         {0x9660, "Iso 9660"},      {0x482B, "HFS Plus"}, {0xEF53, "unknown"},
        {0x65735546, "unknown"}, {std::nullopt, "unknown"},
    };
    for (const auto& [type, name] : cases)
        EXPECT_EQ(fileSystemName(type), name) << type.value_or(0);
    EXPECT_EQ(getPartitionType(homePath("missing")), "unknown");
}

TEST(Volumes, ALocalItemIsFoundThroughItsAlias)
{
    const QString path = putFile(homePath("Documents/file"));
    SLScriptDetails model;
    model.setTmpSrcs({QVariantMap{{"localDevice", "1"}, {"alias", SLAliasMgr::dataForFileAtPath(path).value()}},
                      QVariantMap{{"localDevice", "1"}, {"alias", QByteArray()}}});
    EXPECT_EQ(model.resolveSrcsAlias(), (QStringList{path, ""}));
    EXPECT_EQ(model.srcFullPathAtIndex(0), path);
    EXPECT_FALSE(model.srcFullPathAtIndex(1));
    EXPECT_FALSE(model.mountCommandForSrcAtIndex(0));

    QFile::link(path, homePath("first"));
    QFile::link(homePath("first"), homePath("second"));
    EXPECT_EQ(SLAliasMgr::resolveAlias(homePath("second")), path);
    EXPECT_FALSE(SLAliasMgr::resolveAlias(path));
}

TEST(Volumes, ALoginCannotChangeTheHost)
{
    SLScriptDetails model("8 chars!");
    model.setSrcInfos({{"protocol", "smb"}, {"ConnectionPath", "nas/share"}, {"user", "me@evil/"}});
    model.setDestInfos({{"protocol", "afp"}, {"ConnectionPath", "store/disk"}, {"user", "you"}});
    ASSERT_TRUE(model.setSrcPwd("a:b", 0) && model.setDestPwd("c@d"));

    EXPECT_EQ(model.srcFullPathAtIndex(0), "smb://me%40evil%2F@nas/share");
    EXPECT_EQ(model.mountCommandForSrcAtIndex(0), (MountRequest{MountVolume, "smb://me%40evil%2F:a%3Ab@nas/share"}));
    EXPECT_EQ(model.mountCommandForDest(), (MountRequest{MountVolume, "afp://store/disk", "you", "c@d"}));
    EXPECT_EQ(mountRequestFor("ftp", "host", "", "unused"), (MountRequest{OpenLocation, "ftp://host"}));
}

TEST(Volumes, ThePasswordReachesTheMountServiceButNoCommandLine)
{
    const FakeProgram gio("gio", askForLogin);
    const FakeProgram opener("xdg-open");
    for (const char* protocol : {"smb", "http", "ftp"})
        EXPECT_TRUE(mountRequestFor(protocol, "nas/my share", "me", password).run()) << protocol;

    EXPECT_EQ(gio.calls(), (QList<QStringList>{{"mount", "smb://me@nas/my%20share"},
                                               {"mount", "dav://me@nas/my%20share"},
                                               {"mount", "ftp://me@nas/my%20share"}}));
    EXPECT_EQ(opener.firstCall(), QStringList{"ftp://me@nas/my%20share"});

    const auto refused = mountRequestFor("smb", "nas/share", "me", "wrong").run();
    ASSERT_FALSE(refused);
    EXPECT_FALSE(refused.error().message.contains("wrong"));
}

} // namespace
} // namespace fenlock
