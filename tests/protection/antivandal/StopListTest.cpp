#include "protection/antivandal/FLStopListController.h"

#include "platform/Clock.h"

#include "protection/antivandal/HostListTest.h"
#include <QClipboard>

namespace fenlock {
namespace {

using namespace test;

class StopList : public HostListTest<FLStopListController> {
protected:
    // The initializer of `now` runs before this body, so it reads the running clock once and the
    // clock is then held at that moment.
    StopList() { setFixedTime(now); }
    // Without this the held time would carry over into later tests of the same process.
    ~StopList() override { setFixedTime(std::nullopt); }

    // Replaces the whole list in the daemon, past the pane. A pane that is already open shows it
    // only after another fetch, hence the calls of initTabViewValues() in some tests.
    void store(std::initializer_list<FLStopListItem> items)
    {
        FLStopList list;
        for (const FLStopListItem& item : items)
            list.items.add(item);
        daemon.FLMPSetStopList(list);
        standin.sync();
    }

    /// Opens the pane on one blocked host, then lets one fetch fail: the record it fetches is kept, but not sent until
    /// it has been read again.
    void openWithAFailedFetch(PortStatus (RecordCache::*fetch)())
    {
        store({{.address = 0xC0000201, .endDate = -1}});
        open();
        standin.kill();
        (context.records.*fetch)();
        standin.start();
    }

    /// Types a host into the editor and presses OK; `refusal` is the title of the sheet that should answer.
    void enterHost(const QString& address, const QString& period, const QString& unit, const QString& comment = {},
                   const QString& refusal = {})
    {
        // The handler runs after enterHost() has returned, so it captures the arguments by value;
        // references would dangle.
        prompts.handle("Blocked Host", [=, this](QDialog& editor) {
            type(editor, "IBaddress_", address);
            // The unit comes first because the period field is disabled while the unit is
            // infinite.
            choose(editor, "IBperiodMenu_", unit);
            // A null period keeps the number that the editor starts with.
            if (!period.isNull())
                type(editor, "IBperiodField_", period);
            if (!comment.isEmpty())
                type(editor, "IBcomment_", comment);
            // The answer has to be waiting before OK is clicked. A refused editor stays open and
            // must be cancelled.
            if (!refusal.isEmpty())
                prompts.answer(refusal);
            click(editor, "IBok_");
            if (!refusal.isEmpty())
                click(editor, "IBcancel_");
        });
    }

    const qint64 now = currentTime();
};

TEST_F(StopList, BlocksFromElsewhereUnlessTheHostIsOwnOrListed)
{
    store({{.address = 0xC0000200, .mask = 0xFF, .endDate = -1, .reason = 0x406}});
    open();
    const std::vector<std::tuple<quint32, quint32, QString>> refused{
        {ownAddress, 0, "This IP address is one of your IP addresses."},
        {0x0A000000, 0xFF, "This host contains one of your IP addresses."},
        {0xC0000207, 0, "This IP address is already contained by the Stop List."},
    };
    for (const auto& [address, mask, reason] : refused) {
        prompts.answer("The IP address was not added to the Stop List.");
        pane->addFromElsewhere(address, mask, &view());
        prompts.wait();
        EXPECT_EQ(prompts.lastAlert().message, reason);
    }

    pane->addFromElsewhere(0xCB007101, 0, &view());
    const FLStopList stored = storedStopList();
    ASSERT_EQ(stored.items.count(), 2);
    EXPECT_EQ(stored.items[1],
              (FLStopListItem{.address = 0xCB007101, .endDate = -1, .dateAdded = qint32(now), .reason = 0x406}));
    EXPECT_EQ(logged(), QStringList({"406 cb007101/0"}));
    EXPECT_EQ(columnTexts(table(), "delay"), QStringList({"Permanent host", "Permanent host"}));
}

TEST_F(StopList, TheEditorAddsADatedHostAndRefusesDuplicates)
{
    store({{.address = 0xC0000201, .endDate = -1, .reason = 0x406}});
    open();
    enterHost("192.0.2.1", "5", "Minutes", {}, "This host can't be added to the Stop List.");
    click(view(), "IBadd_");
    EXPECT_EQ(prompts.alerts().back().message, "This host is already in the Stop List.");

    enterHost("10.0.0.*", "5", "Minutes", {}, "This host can't be added to the Stop List.");
    click(view(), "IBadd_");
    EXPECT_EQ(prompts.alerts().back().message,
              "This host contains one of your IP addresses. Your IP addresses can't be in the Stop List.");

    enterHost("192.0.2.*", "5", "Seconds", "a range");
    click(view(), "IBadd_");
    const FLStopList stored = storedStopList();
    ASSERT_EQ(stored.items.count(), 2);
    const FLStopListItem& added = stored.items[1];
    EXPECT_EQ(added.address, 0xC0000200u);
    EXPECT_EQ(added.mask, 0xFFu);
    EXPECT_EQ(added.endDate, now + 5);
    EXPECT_EQ(added.comment.toString(), "a range");
    EXPECT_EQ(logged(), QStringList({"406 c0000200/ff"}));
    EXPECT_EQ(table().selectedRows(), QList<int>({rowCount(table()) - 1}));
    EXPECT_EQ(textOf(view(), "IBduration_"), "5 seconds");
}

TEST_F(StopList, ChangingTheUnitKeepsTheTypedNumber)
{
    FLSettings settings = standin.get(&DaemonClient::FLMPGetSettings);
    // The editor starts from this period; the null period given below leaves the 0 in place, and
    // OK refuses it.
    settings.stopPeriodValue = 0;
    daemon.FLMPSetSettings(settings);
    standin.sync();
    open();
    enterHost("192.0.2.9", QString(), "Seconds", {}, "Invalid time period.");
    click(view(), "IBadd_");

    settings.stopPeriodValue = 7;
    settings.stopPeriodUnit = PeriodUnit::Infinite;
    daemon.FLMPSetSettings(settings);
    standin.sync();
    // The pane is open already, so the cached settings have to be read again before the editor can
    // start from them.
    context.records.MPGetSettings();
    prompts.handle("Blocked Host", [](QDialog& editor) {
        EXPECT_FALSE(find(editor, "IBperiodField_").isEnabled());
        choose(editor, "IBperiodMenu_", "Hours");
        EXPECT_EQ(textOf(editor, "IBperiodField_"), "7");
        type(editor, "IBperiodField_", "3");
        choose(editor, "IBperiodMenu_", "Days");
        EXPECT_EQ(textOf(editor, "IBperiodField_"), "3");
        type(editor, "IBaddress_", "192.0.2.4");
        click(editor, "IBok_");
    });
    click(view(), "IBadd_");
    // The typed 3 survives the change of unit and counts in days: 3 * 86400 = 259200 seconds. The
    // first editor was refused, so this host is item 0.
    EXPECT_EQ(storedStopList().items[0].endDate, now + 3 * 86400);
}

TEST_F(StopList, OnlyPermanentHostsHaveASwitchAndTheLockStopsEveryChange)
{
    store({{.address = 0xC0000201, .endDate = -1}, {.address = 0xC0000202, .endDate = qint32(now + 3600)}});
    open();
    // By address, descending.
    EXPECT_EQ(cellOf(table(), 1, "status").checked, true);
    // A host with an end date has no check box at all, which is not the same as an unchecked one.
    EXPECT_EQ(cellOf(table(), 0, "status").checked, std::nullopt);
    clickCell(table(), 0, "status");
    clickCell(table(), 1, "status");
    EXPECT_EQ(storedStopList().items[1].flags, FLStopListItem::Flag::Disabled);
    EXPECT_EQ(storedStopList().items[0].flags, Bits<FLStopListItem::Flag>());

    pane->setLocked(true);
    switchConfiguration();
    // This host is permanent, so it has a switch that would react if the lock did not hold.
    store({{.address = 0xC0000201, .endDate = -1}});
    pane->initTabViewValues();
    pane->setLocked(true);
    clickCell(table(), 0, "status");
    EXPECT_FALSE(dropText(table(), "192.0.2.77"));
    EXPECT_EQ(table().numberOfSelectedRows(), 0);
    EXPECT_EQ(contextMenu(table(), 0), nullptr);
    EXPECT_FALSE(find(view(), "IBadd_").isEnabled());
    EXPECT_EQ(storedStopList().items.count(), 1);
    EXPECT_EQ(storedStopList().items[0].flags, Bits<FLStopListItem::Flag>());
}

TEST_F(StopList, DropsTakeNewHostsOnlyAndRemovalsLogEachHost)
{
    store({{.address = 0xC0000201, .endDate = -1}});
    open();
    EXPECT_TRUE(dropText(table(), "10.0.0.5\r\n192.0.2.1\r\n198.51.100.*\tlab\r\nnothing\r\n"));
    ASSERT_EQ(storedStopList().items.count(), 2);
    EXPECT_EQ(storedStopList().items[0].comment.toString(), "lab");
    EXPECT_EQ(logged(), QStringList({"406 c6336400/ff"}));

    // A euro sign takes three bytes in UTF-8, so these 255 make 765 bytes and the 170 that are
    // stored make 510. A comment can thus pass the reader's limit of 255 characters and still be
    // shortened.
    EXPECT_TRUE(dropText(table(), "10.9.9.9\t" + QString(255, u'\u20ac')));
    EXPECT_EQ(storedStopList().items[2].comment.toString(), QString(170, u'\u20ac'));

    selectRows(table(), {0, 1});
    pane->perform(StandardAction::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), "198.51.100.*\tlab\n192.0.2.1\n");
    prompts.answer("Remove many entries", "Remove");
    click(view(), "IBremove_");
    ASSERT_EQ(storedStopList().items.count(), 1);
    // The first two log lines belong to the hosts dropped above; mid(2) leaves the removals, in
    // the order of the table.
    EXPECT_EQ(logged().mid(2), QStringList({"407 c6336400/ff", "407 c0000201/0"}));
}

TEST_F(StopList, ARemovalOrAnEditAfterAFetchChangesNothing)
{
    store({{.address = 0xC0000201, .endDate = -1}});
    open();
    selectRows(table(), {0});
    // The sheet stays open across the switch, so that Remove is clicked for rows that come from an
    // older fetch.
    prompts.leaveOpen("Remove one entry");
    click(view(), "IBremove_");
    switchConfiguration();
    prompts.answer("The active configuration was switched during the edition.");
    click(findButton(prompts.opened("Remove one entry"), "Remove"));
    prompts.wait();
    EXPECT_EQ(storedStopList().items.count(), 1);

    store({{.address = 0xC0000201, .endDate = -1, .comment = "kept"}});
    pane->initTabViewValues();
    selectRows(table(), {0});
    prompts.handle("Blocked Host", [this](QDialog& editor) {
        type(editor, "IBcomment_", "lost");
        // The list is fetched again under the open editor. OK must then discard the edit, or it
        // would write a host of the old list into the new one.
        pane->initTabViewValues();
        switchConfiguration("Other");
        click(editor, "IBok_");
    });
    prompts.answer("The active configuration was switched during the edition.");
    click(view(), "IBedit_");
    EXPECT_EQ(storedStopList().items[0].comment.toString(), "kept");
    EXPECT_TRUE(logged().isEmpty());
}

TEST_F(StopList, AListThatWasNeverReadSaysSoAndTakesNoHost)
{
    // The daemon is gone before the pane opens, so there is no earlier list to keep, unlike after
    // openWithAFailedFetch().
    standin.kill();
    open();
    EXPECT_FALSE(find(view(), "IBadd_").isEnabled());
    EXPECT_EQ(table().unavailableHint(), "This list could not be read from the firewall daemon.");
    EXPECT_FALSE(dropText(table(), "192.0.2.77"));
    prompts.answer("The IP address was not added to the Stop List.");
    pane->addFromElsewhere(0xCB007101, 0, &view());
    prompts.wait();
    EXPECT_EQ(prompts.lastAlert().message, "The Stop List could not be read from the firewall daemon.");
    EXPECT_EQ(rowCount(table()), 0);
    expectAddOnlyOnceRead();
    EXPECT_TRUE(logged().isEmpty());
}

TEST_F(StopList, AChangeThatIsNotSentIsNotLogged)
{
    openWithAFailedFetch(&RecordCache::MPGetStopList);
    // The host appears as a second row although it is not sent, which is why two rows can be
    // selected next.
    pane->addFromElsewhere(0xCB007101, 0, &view());
    selectRows(table(), {0, 1});
    prompts.answer("Remove many entries", "Remove");
    click(view(), "IBremove_");
    EXPECT_EQ(storedStopList().items.count(), 1);
    EXPECT_TRUE(logged().isEmpty());
}

// The trusted group would not be sent, and the host would be neither blocked nor trusted.
TEST_F(StopList, NoHostMovesToATrustedGroupThatCannotBeSent)
{
    openWithAFailedFetch(&RecordCache::MPGetFriendList);
    selectRows(table(), {0});
    EXPECT_FALSE(findCommand(*contextMenu(table(), 0), "Move to Trusted Group").isEnabled());
    // Calls the action directly as well: a disabled menu command does not prove that the action
    // itself refuses.
    pane->switchToTrustedGroup();
    EXPECT_EQ(storedStopList().items.count(), 1);
    EXPECT_EQ(rowCount(table()), 1);
    EXPECT_TRUE(logged().isEmpty());
}

// The reverse of the test above: the trusted group could be sent but the Stop List could not, so
// going ahead would leave the host in both lists.
TEST_F(StopList, AHostThatStaysBlockedIsNotTrustedAsWell)
{
    openWithAFailedFetch(&RecordCache::MPGetStopList);
    chooseContextCommand(table(), 0, "Move to Trusted Group");
    EXPECT_EQ(storedStopList().items.count(), 1);
    EXPECT_TRUE(storedFriendList().items.isEmpty());
    EXPECT_TRUE(logged().isEmpty());
}

TEST_F(StopList, MovesAHostToTheTrustedGroupWithItsTimeLeft)
{
    store({{.address = 0xC0000201, .endDate = qint32(now + 7200), .dateAdded = qint32(now - 60), .comment = "c"}});
    open();
    selectRows(table(), {0});
    chooseContextCommand(table(), 0, "Move to Trusted Group");
    EXPECT_TRUE(storedStopList().items.isEmpty());
    const FLFriendList trusted = storedFriendList();
    ASSERT_EQ(trusted.items.count(), 1);
    // Both dates go along, so the trust ends when the block would have ended.
    EXPECT_EQ(
        trusted.items[0],
        (FLFriendListItem{
            .address = 0xC0000201, .endDate = qint32(now + 7200), .dateAdded = qint32(now - 60), .comment = "c"}));
    EXPECT_EQ(logged(), QStringList({"407 c0000201/0", "40a c0000201/0"}));
}

TEST_F(StopList, AHostThatIsTrustedAlreadyStaysAtTheEndUnsorted)
{
    store({{.address = 0xC0000201, .endDate = -1}, {.address = 0xC0000202, .endDate = -1}});
    FLFriendList trusted;
    trusted.items.add({.address = 0xC0000201, .endDate = -1});
    daemon.FLMPSetFriendList(trusted);
    standin.sync();
    open();
    clickTitle(table(), "address");
    ASSERT_EQ(columnTexts(table(), "address"), QStringList({"192.0.2.1", "192.0.2.2"}));

    selectRows(table(), {0});
    chooseContextCommand(table(), 0, "Move to Trusted Group");
    // The sort is still by ascending address, yet the host that could not move is left at the
    // bottom. The stored order is unchanged, so this order was not sent.
    EXPECT_EQ(columnTexts(table(), "address"), QStringList({"192.0.2.2", "192.0.2.1"}));
    EXPECT_EQ(storedStopList().items.count(), 2);
    EXPECT_EQ(storedStopList().items[0].address, 0xC0000201);
    EXPECT_EQ(storedFriendList().items.count(), 1);
    EXPECT_TRUE(logged().isEmpty());
}

TEST_F(StopList, SortsByTheClickedColumnAndShowsTheSelectedHost)
{
    store({{.address = 0xC0000203, .endDate = -1},
           {.address = 0xC0000201, .endDate = qint32(now + 90061), .dateAdded = qint32(now)},
           {.address = 0xC0000202, .endDate = qint32(now + 60), .dateAdded = qint32(now)}});
    open();
    clickTitle(table(), "address");
    EXPECT_EQ(columnTexts(table(), "address"), QStringList({"192.0.2.1", "192.0.2.2", "192.0.2.3"}));
    EXPECT_EQ(table().header()->sortIndicatorOrder(), Qt::AscendingOrder);
    // Another column keeps the current direction, here ascending. A permanent host counts as the
    // longest delay, after 60 and 90061 seconds.
    clickTitle(table(), "delay");
    EXPECT_EQ(columnTexts(table(), "address"), QStringList({"192.0.2.2", "192.0.2.1", "192.0.2.3"}));
    EXPECT_EQ(context.defaults.value("Sorted StopList Column Name").toString(), "delay");

    selectRows(table(), {1});
    EXPECT_EQ(textOf(view(), "IBaddress_"), "192.0.2.1");
    EXPECT_EQ(textOf(view(), "IBduration_"), "1 day 1 hour 1 minute 1 second");
    EXPECT_EQ(cellText(table(), 1, "delay"), "1:01:01:01");
    chooseContextCommand(table(), 1, "Extend by One Hour");
    EXPECT_EQ(storedStopList().items[1].endDate, now + 90061 + 3600);
    // The host in row 0 has 60 seconds left, less than the hour that would be taken off.
    EXPECT_FALSE(findCommand(*contextMenu(table(), 0), "Shorten by One Hour").isEnabled());
}

} // namespace
} // namespace fenlock
