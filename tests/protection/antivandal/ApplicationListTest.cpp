#include "protection/antivandal/FLApplicationListController.h"

#include "protection/antivandal/HostListTest.h"

#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace fenlock {
namespace {

using namespace test;

class ApplicationList : public HostListTest<FLApplicationListController> {
protected:
    static QString program(const QString& name)
    {
        // Creates the file and then makes it executable, so that it can be chosen as a program.
        const QString path = putFile(homePath("bin/" + name), "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    FLFilteredApplicationList stored() const { return standin.get(&DaemonClient::FLMPGetFilteredApplicationList); }

    /// The front end's own log texts, in their order.
    QStringList loggedNames()
    {
        standin.sync();
        QStringList names;
        // Without a log file nothing has been logged, which gives an empty list rather than a
        // failed read.
        if (QFile::exists(systemPath(logFilePath)))
            for (const FLLogRecord& record : parseLogFile(contentOf(systemPath(logFilePath))))
                if (record.frontEndMark == 1 && record.kind != LogKind::FrontEndStarted)
                    names << QString::asprintf("%x ", unsigned(record.kind)) + record.text.toString();
        return names;
    }

    // Drops all paths at once on the middle of the table and returns whether the drop was
    // accepted.
    bool dropFiles(const QStringList& paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        return drop(*table().viewport(), data, table().viewport()->rect().center());
    }
};

TEST_F(ApplicationList, AddsProgramsOnceAndShowsThemSorted)
{
    const QString zeta = program("zeta");
    const QString alpha = program("Alpha");
    putFile(homePath("Tool.app/Contents/MacOS/Tool"), "#!/bin/sh\n");
    open();
    prompts.chooseFiles("Select", {zeta, alpha});
    click(view(), "IBadd_");
    // zeta was chosen first, so this order comes from sorting. Both new rows end up selected.
    EXPECT_EQ(columnTexts(table(), "Application"), QStringList({"Alpha", "zeta"}));
    EXPECT_EQ(table().selectedRows(), QList<int>({0, 1}));
    prompts.chooseFiles("Select", {zeta});
    click(view(), "IBadd_");
    // One path is already listed and the other is a plain folder, so nothing is left to add and
    // the drop is refused.
    EXPECT_FALSE(dropFiles({alpha, homePath("bin")}));
    EXPECT_TRUE(dropFiles({homePath("Tool.app")}));

    const FLFilteredApplicationList list = stored();
    // Still three after zeta was chosen again. The daemon's list keeps the order of adding, so
    // Tool is item 2 there although the table shows it in row 1.
    ASSERT_EQ(list.items.count(), 3);
    EXPECT_EQ(list.items[2].flags, FLFilteredApplicationItem::Flag::Filtered);
    // Dropping the bundle's folder must lead to the program inside it.
    EXPECT_EQ(FLFilteredApplicationItemFindPath(list.items[2]), homePath("Tool.app/Contents/MacOS/Tool"));
    EXPECT_EQ(columnTexts(table(), "Application"), QStringList({"Alpha", "Tool", "zeta"}));
    EXPECT_EQ(loggedNames(), QStringList({"412 zeta", "412 Alpha", "412 Tool"}));
}

TEST_F(ApplicationList, TogglesStopTheConnectionsAndAMissingProgramIsNotFound)
{
    const QString path = program("viewer");
    open();
    prompts.chooseFile("Select", path);
    click(view(), "IBadd_");
    EXPECT_EQ(cellOf(table(), 0, "Connect").picture, "Go");
    clickCell(table(), 0, "Connect");
    EXPECT_EQ(cellOf(table(), 0, "Connect").picture, "Stop");
    EXPECT_EQ(stored().items[0].flags,
              (Bits{FLFilteredApplicationItem::Flag::Filtered, FLFilteredApplicationItem::Flag::Connect}));

    // The entry outlives its program: after reopening only the name changes, while the stored
    // Connect flag still shows as Stop.
    QFile::remove(path);
    open();
    EXPECT_EQ(cellText(table(), 0, "Application"), "Not found");
    EXPECT_EQ(cellOf(table(), 0, "Application").emphasis, Cell::Bad);
    EXPECT_EQ(cellOf(table(), 0, "Connect").picture, "Stop");
}

TEST_F(ApplicationList, TheSwitchesAndThePopUpReachTheDaemon)
{
    open();
    clickButton(view(), "Filter the applications below");
    click(view(), "IBsystemBehavior_");
    choose(view(), "IBdefaultBehavior_", "Refuse the connection");
    const FLFilteredApplicationList list = stored();
    EXPECT_TRUE(list.mode.has(FLFilteredApplicationList::Mode::On));
    // Compares the whole word, so any other flag set by accident would fail too.
    EXPECT_EQ(list.flags.word, quint32(FLFilteredApplicationList::Flag::SystemApplicationsOff));
    EXPECT_EQ(list.defaultBehaviour, 2);
}

TEST_F(ApplicationList, RemovesWhatIsSelectedUnlessTheListWasFetchedMeanwhile)
{
    const QString first = program("first");
    const QString second = program("second");
    open();
    prompts.chooseFiles("Select", {first, second});
    click(view(), "IBadd_");

    selectRows(table(), {1});
    // Leaves the question open while the configuration is switched beneath it. The selected row
    // then belongs to a list that was replaced, so confirming must bring the notice and remove
    // nothing.
    prompts.leaveOpen("Remove one application");
    click(view(), "IBdelete_");
    switchConfiguration();
    prompts.answer("The active configuration was switched during the edition.");
    click(findButton(prompts.opened("Remove one application"), "Remove"));
    prompts.wait();
    EXPECT_EQ(stored().items.count(), 2);

    selectRows(table(), {0, 1});
    prompts.answer("Remove many applications", "Remove");
    click(view(), "IBdelete_");
    EXPECT_TRUE(stored().items.isEmpty());
    // Skips the two entries for adding. What follows shows that the abandoned removal was not
    // logged and that the higher row was removed first.
    EXPECT_EQ(loggedNames().mid(2), QStringList({"413 second", "413 first"}));
}

TEST_F(ApplicationList, ALockedPaneTakesNoClickOrDrop)
{
    const QString path = program("locked");
    open();
    prompts.chooseFile("Select", path);
    click(view(), "IBadd_");
    pane->setLocked(true);
    // Fetching a new configuration refreshes the pane, which must not unlock it. The clicks below
    // therefore change neither the item, the flags nor the selection.
    switchConfiguration();
    clickCell(table(), 0, "Status");
    clickCell(table(), 0, "Accept");
    EXPECT_FALSE(dropFiles({program("other")}));
    click(view(), "IBsystemBehavior_");
    click(view(), "IBadd_");
    EXPECT_EQ(table().numberOfSelectedRows(), 0);
    const FLFilteredApplicationList list = stored();
    ASSERT_EQ(list.items.count(), 1);
    EXPECT_EQ(list.items[0].flags, FLFilteredApplicationItem::Flag::Filtered);
    EXPECT_EQ(list.flags.word, 0u);
}

TEST_F(ApplicationList, ALongNameIsLoggedCutAtACharacterBoundary)
{
    open();
    // The name takes 80 bytes in UTF-8. 31 characters fill 62, and the 32nd would need bytes 63
    // and 64, so it is left out whole instead of being split.
    prompts.chooseFile("Select", program(QString(40, u'é')));
    click(view(), "IBadd_");
    EXPECT_EQ(loggedNames(), QStringList({"412 " + QString(31, u'é')}));
}

TEST_F(ApplicationList, AListThatWasNeverReadSaysSoAndCannotBeChanged)
{
    const QString path = program("viewer");
    // Stopped before the pane opens, so no list has ever arrived. Sending changes from that state
    // would replace the daemon's real list with an almost empty one.
    standin.kill();
    open();
    for (const char* control :
         {"IBadd_", "IBdelete_", "IBmatrix_", "IBdefaultBehavior_", "IBsystemBehavior_", "IBclassicBehavior_"})
        EXPECT_FALSE(find(view(), control).isEnabled()) << control;
    EXPECT_EQ(table().unavailableHint(), "This list could not be read from the firewall daemon.");
    EXPECT_FALSE(dropFiles({path}));
    expectAddOnlyOnceRead();
}

TEST_F(ApplicationList, AChangeThatIsNotSentIsNotLogged)
{
    const QString path = program("viewer");
    open();
    standin.kill();
    // The order matters: this fetch has to fail, so the daemon is down for it and runs again
    // before the program is added. An empty stored list then means that the change was held back,
    // not that the daemon was away.
    context.records.MPGetFilteredApplicationList(); // Kept, but not sent until it has been read again.
    standin.start();
    prompts.chooseFile("Select", path);
    click(view(), "IBadd_");
    EXPECT_EQ(rowCount(table()), 1);
    EXPECT_TRUE(stored().items.isEmpty());
    EXPECT_TRUE(loggedNames().isEmpty());
}

} // namespace
} // namespace fenlock
