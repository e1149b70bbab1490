/*
 * Checks the cache and history cleaning plug-ins on real files: which paths they name for a
 * browser, how many bytes they measure and what they remove. The fixture installs both plug-ins
 * before it loads them. Each test then lays out files under the home folder, runs the plug-ins and
 * compares what is left on disk with the browsers reported as cleaned or failed.
 */
#include "protection/cleaning/host/CleaningPlugIn.h"

#include "platform/Alias.h"
#include "platform/InternetConfig.h"
#include "support/Browsers.h"
#include "support/Testing.h"
#include "support/Unprivileged.h"

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

namespace fenlock {
namespace {

using namespace test;

class CleaningPlugInsTest : public testing::Test {
protected:
    CleaningPlugInsTest()
    {
        installCleaningPlugIn("CacheCleaning");
        installCleaningPlugIn("HistoryCleaning");
        plugIns = loadCleaningPlugIns().value();
    }

    // The tests rely on the load order: the cache plug-in comes first and the history plug-in
    // second.
    const CleaningPlugIn& cache() const { return *plugIns.at(0); }
    const CleaningPlugIn& history() const { return *plugIns.at(1); }

    // False means only that the browser is not in the cleaned list, not that it is in the failed
    // one.
    static bool clean(const CleaningPlugIn& plugIn, const QString& browser)
    {
        return plugIn.object->performTaskForBrowsers({browser}).cleaned.contains(browser);
    }

    static quint64 size(const CleaningPlugIn& plugIn, const QString& browser)
    {
        return plugIn.object->sizeOnDiskForBrowsers({browser});
    }

    static bool exists(const QString& relative) { return QFileInfo::exists(homePath(relative)); }

    CleaningPlugIns plugIns;
};

TEST_F(CleaningPlugInsTest, EveryListedBrowserHasALocationOfItsOwnAndCleansTwice)
{
    const QString directory = QDir::currentPath();
    for (const QString browser : {"Camino", "wDesk", "wKids", "wKiosk"})
        putFile(homePath("Library/Application Support/" + browser + "/Profiles/default/salt/bookmarks"));

    for (const auto& plugIn : plugIns) {
        const QStringList paths = plugIn->object->pathOnDiskForBrowsers(plugIn->browsers);
        // The set drops duplicates, so two browsers with the same location would make the count
        // fall short.
        EXPECT_EQ(QSet<QString>(paths.begin(), paths.end()).size(), plugIn->browsers.size());

        QStringList files;
        for (const QString& path : paths) {
            // Asserted before the write, so a path outside the home folder ends the test instead
            // of getting a file.
            ASSERT_TRUE(path.startsWith(homePath("")));
            // A cache location is a folder, so the file goes inside it, for iCab one folder
            // deeper. A history location is the file itself.
            const QString inside = path.endsWith("iCab") ? "/z/page" : "/cache.waf";
            files += putFile(plugIn->kind == "Cache" ? path + inside : path, "content");
        }
        for (const QString& browser : plugIn->browsers)
            EXPECT_GT(size(*plugIn, browser), 0u) << browser.toStdString();

        // The second round finds the files already gone, and a browser with nothing left to remove
        // must still count as cleaned.
        for (int round = 0; round < 2; ++round)
            EXPECT_EQ(plugIn->object->performTaskForBrowsers(plugIn->browsers).cleaned, plugIn->browsers);
        for (const QString& file : files)
            EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
    }
    EXPECT_TRUE(exists("Library/Application Support/wKids/Profiles/default/salt/bookmarks"));
    // The plug-ins must leave the working directory of the process as they found it.
    EXPECT_EQ(QDir::currentPath(), directory);
    EXPECT_FALSE(clean(cache(), "OmniWeb"));
}

TEST_F(CleaningPlugInsTest, LinksAreNeitherMeasuredNorFollowed)
{
    const QString precious = putFile(homePath("Documents/a/thesis"), QByteArray(1 << 20, 'x'));
    putFile(homePath(".cache/opera/page"), QByteArray(1 << 16, 'x'));
    QDir().mkpath(homePath("Library/Caches"));
    ASSERT_EQ(link(qPrintable(putFile(homePath("shared"), QByteArray(1 << 20, 'x'))),
                   qPrintable(homePath(".cache/opera/hard"))),
              0);
    for (const char* name : {".cache/opera/soft", "Library/Caches/Safari", "Library/Caches/iCab"})
        QFile::link(homePath("Documents"), homePath(name));

    const quint64 measured = cache().object->sizeOnDiskForBrowsers({"Opera", "Safari", "iCab"});
    // Only the page of 65,536 bytes may count. The hard-linked file and the thesis behind the soft
    // links have 1,048,576 bytes each, so counting either would pass the upper bound of 131,072.
    EXPECT_THAT(measured, testing::AllOf(testing::Ge(1u << 16), testing::Lt(1u << 17)));
    // Where the cache folder itself is a link, Safari's is removed as a link, while iCab's is
    // reported as a failure.
    EXPECT_EQ(cache().object->performTaskForBrowsers({"Opera", "Safari", "iCab"}).failed, QStringList{"iCab"});

    EXPECT_FALSE(exists(".cache/opera"));
    EXPECT_FALSE(exists("Library/Caches/Safari"));
    EXPECT_TRUE(QFile::exists(precious));
}

TEST_F(CleaningPlugInsTest, OnlyItemsOfTheExpectedNameAndSortAreRemoved)
{
    // Each of these has a wrong name or is the wrong sort of item. For instance, cache.cab and
    // History.plist are folders here, and .cache/opera is a file.
    const QStringList kept{
        "Library/Caches/iCab/cache.cab/inside",      "Library/Caches/iCab/b", "Library/Caches/iCab/aa/x",
        "Library/Safari/History.plist/inside",       ".cache/opera",          "Elsewhere/letter",
        "Library/Caches/MS Internet Cache/cache.waf"};
    for (const QString& name : kept)
        putFile(homePath(name), "kept");
    putFile(homePath("Elsewhere/IE Cache.waf"), "123");
    // The alias in these preferences leads to Elsewhere, where IE Cache.waf with its content "123"
    // makes up the 3 bytes expected below.
    putFile(internetConfigPath("WebCachePrefs"), hex("00000000") + createAlias(homePath("Elsewhere")));

    EXPECT_EQ(cache().object->sizeOnDiskForBrowsers(cache().browsers), 3u);
    for (const auto& plugIn : plugIns)
        EXPECT_EQ(plugIn->object->performTaskForBrowsers(plugIn->browsers).failed, QStringList());

    EXPECT_FALSE(exists("Elsewhere/IE Cache.waf"));
    EXPECT_THAT(kept, testing::Each(testing::Truly(exists)));
}

TEST_F(CleaningPlugInsTest, ALocationIsNeverTheHomeFolderOrOutsideIt)
{
    // "a/.." comes back to the home folder itself and "../root" lies beside it, so neither may be
    // given as a location.
    putFile(cache().bundle.resourcePath("Cache.strings"),
            R"("Opera Cache" = ""; "Safari Cache" = "a/.."; "Watson Cache" = "../root"; "Camino Base" = "/";)");
    putFile(homePath("Sherlock Cache/Cache/kept"));

    EXPECT_EQ(cache().object->pathOnDiskForBrowsers(cache().browsers), QStringList());
    cache().object->performTaskForBrowsers(cache().browsers);
    EXPECT_TRUE(exists("Sherlock Cache/Cache/kept"));
}

TEST_F(CleaningPlugInsTest, AnyRemovalThatFailsIsAFailure)
{
    // Mode 0500 leaves a folder readable but lets nothing in it be deleted. Mode 0 also stops the
    // file in it from being looked up.
    const std::tuple<const CleaningPlugIn&, const char*, const char*, mode_t> cases[] = {
        {cache(), "Safari", "Library/Caches/Safari/locked/page", 0500},
        {cache(), "iCab", "Library/Caches/iCab/a/page", 0500},
        {history(), "Opera", ".opera/global_history.dat", 0500},
        {history(), "Safari", "Library/Safari/History.plist", 0},
    };
    putFile(homePath("Library/Caches/iCab/b/page"));
    // Permission bits do not hold root back, so the modes below work only without its privileges.
    const Unprivileged unprivileged;
    for (const auto& [plugIn, browser, file, mode] : cases) {
        const QByteArray folder = QFile::encodeName(QFileInfo(putFile(homePath(file))).path());
        chmod(folder, mode);
        EXPECT_FALSE(clean(plugIn, browser)) << file;
        chmod(folder, 0700);
    }
    EXPECT_FALSE(exists("Library/Caches/iCab/b")) << "the rest is still removed";
}

} // namespace
} // namespace fenlock
