/*
 * Tests the pane that cleans the browsers' caches and histories, with real files below the test's
 * home folder. Tests put files there, select rows of the outline, press the clean button and
 * compare the page and the disk afterwards. The sheets' answers are queued before the button is
 * clicked. The time of the last cleaning outlasts the pane, so it is also checked after opening it
 * again.
 */
#include "protection/cleaning/CleaningPaneTest.h"

#include "platform/Clock.h"
#include "platform/Paths.h"
#include "support/FakeProgram.h"
#include "support/Unprivileged.h"

#include <sys/stat.h>

namespace fenlock {
namespace {

using namespace test;

TEST_F(CleaningPaneTest, ThePageFollowsTheSelection)
{
    putFile(homePath(".opera/global_history.dat"), QByteArray(1024, 'x'));
    putFile(homePath("Library/Safari/History.plist"), QByteArray(512, 'x'));
    context.defaults.setValue("NSDecimalSeparator", ",");
    // Takes the place of xdg-open and records its call, so no file manager starts.
    const FakeProgram opener("xdg-open");
    open();
    EXPECT_EQ(columnTexts(outline(), "Plug-ins"),
              (QStringList{"Cache", "iCab", "Opera", "Safari", "History", "iCab", "Opera", "Safari"}));

    clickCell(outline(), History);
    EXPECT_EQ(shown("IBtaskName_"), "History");

    // A kind with another kind, a kind with a browser, or browsers of different kinds have no page
    // in common.
    for (const QList<int>& rows : {QList<int>{Cache, History}, {Cache, ICabCache}, {OperaCache, OperaHistory}}) {
        selectRows(outline(), rows);
        EXPECT_TRUE(find(view(), "IBmultipleTypeView_").isVisible());
    }

    selectRows(outline(), {OperaHistory, SafariHistory});
    // 1024 and 512 bytes make 1536, which is 1.5 KB of 1024 bytes; the comma comes from the stored
    // separator.
    EXPECT_EQ(shown("IBobjectSizeOnDisk_"), "1,50 KB");
    EXPECT_EQ(shown("IBobjectCleanButton_"), "Clean All...");

    // From the list the keyboard goes past the size's pop-up to Clean: the page itself is no stop of the Tab key.
    clickCell(outline(), OperaHistory);
    QStringList order;
    for (int step = 0; step < 2; ++step) {
        press(view(), "Tab");
        order << view().focusWidget()->objectName();
    }
    EXPECT_THAT(order, testing::ElementsAre("IBobjectSizeOnDiskLabel_", "IBobjectCleanButton_"));

    clickCell(outline(), OperaHistory);
    chooseCommand(*find<FLRoundedTextField>(view(), "IBobjectSizeOnDiskLabel_").menu(), "Show in File Manager");
    // The folder is opened, not the history file in it.
    EXPECT_EQ(opener.firstCall(), QStringList{homePath(".opera")});
}

TEST_F(CleaningPaneTest, ACleanedCacheIsGoneAndDatedEvenWhileLocked)
{
    const QString question = "Do you really want to clean the cache of this browser?";
    const QString page = putFile(homePath(".cache/opera/page"), QByteArray(2 << 20, 'x'));
    // 86,400 seconds after the epoch is the start of 2 January 1970 in UTC; the page shows the
    // month first.
    setFixedTime(86'400);
    open();
    pane->setLocked(true);
    clickCell(outline(), OperaCache);
    EXPECT_EQ(shown("IBobjectSizeOnDisk_"), "2.00 MB");

    prompts.cancel(question);
    click(view(), "IBobjectCleanButton_");
    EXPECT_TRUE(QFile::exists(page));
    EXPECT_EQ(shown("IBobjectLastDelete_"), "Never");

    prompts.answer(question, "Clean");
    click(view(), "IBobjectCleanButton_");
    EXPECT_FALSE(QFile::exists(homePath(".cache/opera")));
    EXPECT_EQ(shown("IBobjectSizeOnDisk_"), "0.00 KB");
    EXPECT_EQ(shown("IBobjectLastDelete_"), "01/02/1970, 00:00:00");

    // Reopening shows that the date was stored and not just kept by the page.
    open();
    clickCell(outline(), OperaCache);
    EXPECT_EQ(shown("IBobjectLastDelete_"), "01/02/1970, 00:00:00");
    selectRows(outline(), {OperaCache, SafariCache});
    // Safari's cache was never cleaned, and that decides for the whole selection.
    EXPECT_EQ(shown("IBobjectLastDelete_"), "Never");
}

/// What the pane shows in a field at the moment each sheet opens.
class ShownAtSheets : public QObject {
public:
    // A filter on the application sees the events of all its widgets, so no sheet has to be known
    // in advance. Qt drops the filter when this object is destroyed.
    explicit ShownAtSheets(std::function<QString()> read) : read_(std::move(read)) { qApp->installEventFilter(this); }

    QStringList seen;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched))
            seen << read_();
        // False passes the event on; true would keep the sheet from handling it.
        return false;
    }

    std::function<QString()> read_;
};

TEST_F(CleaningPaneTest, BrowsersThatFailAreNamedAndNotDated)
{
    QByteArrayList folders;
    for (const QString folder : {"Library/Caches/iCab/a", ".cache/opera", "Library/Caches/Safari"}) {
        // The file has to be written before the chmod: mode 0500 takes away the right to add or
        // delete entries in the folder.
        putFile(homePath(folder + "/page"), QByteArray(2048, 'x'));
        folders += QFile::encodeName(homePath(folder));
        chmod(folders.last(), 0500);
    }
    open();
    // Root ignores permission bits, so with its rights the cleaning would succeed.
    const Unprivileged unprivileged;
    selectRows(outline(), {ICabCache, OperaCache, SafariCache});
    const auto cleanAll = [&](const QString& failure) {
        prompts.answer("Do you really want to clean the caches of these browsers?", "Clean");
        prompts.answer("The cleaning operation was not successful for the following " + failure);
        click(view(), "IBobjectCleanButton_");
        prompts.wait();
    };

    cleanAll("browsers: iCab, Opera & Safari.");
    // iCab and Safari can be cleaned now, which leaves Opera as the one failure.
    chmod(folders[0], 0700);
    chmod(folders[2], 0700);
    const QString before = shown("IBobjectSizeOnDisk_");
    const ShownAtSheets sizes([this] { return shown("IBobjectSizeOnDisk_"); });
    cleanAll("browser: Opera.");
    // The failure sheet comes before the sizes are measured anew.
    EXPECT_EQ(sizes.seen, QStringList({before, before}));
    EXPECT_NE(shown("IBobjectSizeOnDisk_"), before);
    // Gives the right to write back, so that the folder can be deleted after the test.
    chmod(folders[1], 0700);

    // One beep for each of the two runs that failed.
    EXPECT_EQ(prompts.takeBeeps(), 2);
    for (const int row : {ICabCache, OperaCache, SafariCache}) {
        clickCell(outline(), row);
        // Comparing two truth values checks both sides: Opera has no date, the other two have one.
        EXPECT_EQ(shown("IBobjectLastDelete_") == "Never", row == OperaCache);
    }
}

TEST_F(CleaningPaneTest, WithoutTheDaemonBundleThereIsNothingToSelectOrRecord)
{
    // The plug-ins are in this bundle, so without it the outline has no rows; nothing is written
    // to the cleaning history either.
    ASSERT_TRUE(QDir().rename(systemPath(daemonFiles::bundle), homePath("moved")));
    open();
    EXPECT_FALSE(pane->validateMenuAction(StandardAction::SelectAll));
    EXPECT_FALSE(context.defaults.contains("Cleaning History"));
}

} // namespace
} // namespace fenlock
