/*
 * Drives a log reader by hand and notes what it passes to its views. A test writes a log file,
 * sets the switches of the two fake views and calls updateTableFromFile, which stands for one
 * round of polling. The views share one file and one reader, yet may pause, hide or force an
 * update on their own, so most checks ask whether one view's state holds back news from the other.
 * Counters and record counts are enough to tell, and the records themselves stay blank.
 */
#include "model/log/FLLogReader.h"
#include "model/log/LogFile.h"
#include "platform/NameLookup.h"
#include "support/Testing.h"

#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>

namespace fenlock::test {
namespace {

/// A view that notes what the reader gives it.
struct Feed : FLLogReader::Feed {
    bool canDraw() const override { return drawable; }
    bool play() const override { return playing; }
    // Reading the request also clears it, so setting the flag forces a single round.
    bool takeForceUpdate() override { return std::exchange(forced, false); }
    void updateArray(const std::vector<FLLogRecord>& records) override { shown.push_back(records.size()); }
    void reloadTable() override { ++reloads; }
    void fileIsMissing() override { ++missing; }

    bool drawable = true;
    bool playing = true;
    bool forced = false;
    /// The number of records of each update.
    std::vector<size_t> shown;
    int reloads = 0;
    int missing = 0;
};

struct Reader : testing::Test {
    /// Writes that many records, each version of the file with a date of its own.
    void writeLog(size_t count)
    {
        putFile(path, serializeLogFile(std::vector<FLLogRecord>(count)));
        // The date is set explicitly because two quick writes could otherwise carry the same one.
        // The braces are evaluated from left to right, so both entries get the raised version.
        const timespec times[] = {{1000, ++version}, {1000, version}};
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path), times, 0), 0);
    }

    const QString path = homePath("Log");
    long version = 0;
    FLDNRThreadPool names;
    Feed tab;
    Feed window;
    // The reader is built from the path, the pool and the tab, so it must be declared after them.
    FLLogReader reader{path, names, tab};
};

using Updates = std::vector<size_t>;

TEST_F(Reader, ReadsAChangedFileForEachViewThatPlays)
{
    writeLog(3);
    reader.updateTableFromFile();
    reader.updateTableFromFile();
    EXPECT_EQ(tab.shown, Updates{3});

    reader.setWindow(&window);
    // The file has not changed since the tab read it, so without the force the new window would
    // get nothing. The forced read reaches the tab as well, which therefore notes 3 twice.
    window.forced = true;
    reader.updateTableFromFile();
    EXPECT_EQ(window.shown, Updates{3});
    EXPECT_EQ(tab.shown, (Updates{3, 3}));

    // Paused, the pane keeps what it had, while the window follows the file.
    tab.playing = false;
    writeLog(2);
    reader.updateTableFromFile();
    EXPECT_EQ(tab.shown, (Updates{3, 3}));
    EXPECT_EQ(window.shown, (Updates{3, 2}));
    // The reader holds the newest records even though the paused tab was last given three.
    EXPECT_EQ(reader.saarray().size(), 2u);

    // Playing again, it reads the file whose date the window has already taken.
    tab.playing = tab.forced = true;
    reader.updateTableFromFile();
    EXPECT_EQ(tab.shown, (Updates{3, 3, 2}));
}

TEST_F(Reader, ReadsNothingWhileNoViewCanDrawOrPlays)
{
    writeLog(1);
    tab.drawable = false;
    reader.updateTableFromFile();
    tab.drawable = true;
    tab.playing = false;
    reader.updateTableFromFile();
    EXPECT_TRUE(tab.shown.empty());

    tab.playing = tab.forced = true;
    reader.updateTableFromFile();
    EXPECT_EQ(tab.shown, Updates{1});
}

// The tab goes on reading while the window is hidden, which uses up the file's new date. The
// reader has to remember that the window missed an update, as the window does not ask for one by
// force.
TEST_F(Reader, AHiddenWindowCatchesUpWhenItCanDrawAgain)
{
    writeLog(1);
    reader.setWindow(&window);
    reader.updateTableFromFile();
    window.drawable = false;
    writeLog(4);
    reader.updateTableFromFile();
    EXPECT_EQ(window.shown, Updates{1});

    window.drawable = true;
    reader.updateTableFromFile();
    EXPECT_EQ(window.shown, (Updates{1, 4}));
    reader.updateTableFromFile();
    EXPECT_EQ(window.shown, (Updates{1, 4}));
}

// Both a removed file and a directory in its place are reported as missing, and no empty list is
// sent, so a view can keep its last records.
TEST_F(Reader, AMissingFileEmptiesNothing)
{
    writeLog(2);
    reader.updateTableFromFile();
    ASSERT_TRUE(QFile::remove(path));
    reader.updateTableFromFile();
    ASSERT_TRUE(QDir().mkdir(path));
    reader.updateTableFromFile();
    EXPECT_EQ(tab.shown, Updates{2});
    EXPECT_EQ(tab.missing, 2);
}

TEST_F(Reader, NamesThatArriveRedrawEveryViewThatCanDraw)
{
    setNameService(NameService{.name = [](quint32) { return std::optional<QString>("host.example.org"); }});
    writeLog(1);
    reader.setWindow(&window);
    // Pausing stops new records, not new names: both views are paused and still have to redraw.
    tab.playing = window.playing = false;
    names.addRecordThreaded(1);
    ASSERT_TRUE(waitUntil([&] { return names.resolvedName(1).has_value(); }));

    reader.updateTableFromFile();
    EXPECT_EQ(tab.reloads, 1);
    EXPECT_EQ(window.reloads, 1);
    // The first round took the news of the name, so a second one must not redraw again.
    reader.updateTableFromFile();
    EXPECT_EQ(tab.reloads, 1);
    EXPECT_TRUE(tab.shown.empty() && window.shown.empty());
    setNameService({});
}

} // namespace
} // namespace fenlock::test
