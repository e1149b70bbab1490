/*
 * Tests the pane for trusted hosts with the helpers that the Stop List's tests use too, but
 * without holding the clock. Own addresses may be trusted here, while a host that either list
 * covers is refused, so some tests fill both lists in the daemon before they open the pane.
 * Sorting, the selection across a fetch and the lookup of names are checked on the table and its
 * detail fields.
 */
#include "protection/antivandal/FLFriendListController.h"

#include "platform/Clock.h"
#include "platform/NameLookup.h"
#include "protection/antivandal/HostListTest.h"
#include "support/widgets/Pointer.h"

#include <QTextEdit>

namespace fenlock {
namespace {

using namespace test;

class TrustedGroup : public HostListTest<FLFriendListController> {
protected:
    void store(std::initializer_list<FLFriendListItem> items)
    {
        FLFriendList list;
        for (const FLFriendListItem& item : items)
            list.items.add(item);
        daemon.FLMPSetFriendList(list);
        standin.sync();
    }
};

// Without a stored column the list is sorted by address, descending, whatever direction is stored.
TEST_F(TrustedGroup, ReadsTheSortDirectionOnlyWithAStoredColumnAndSortsAnUnknownOneByAddress)
{
    store({{.address = 0xC0000201, .endDate = -1}, {.address = 0xC0000203, .endDate = -1}});
    // The second member of SortOrder is true for ascending. Both hosts are permanent and tie under
    // "delay", so their addresses decide, in the same direction. An unknown column falls back to
    // the address but keeps the stored direction.
    const struct {
        QVariant column;
        QVariant direction;
        SortOrder shown;
        QStringList addresses;
    } cases[] = {
        {{}, {}, {"address", false}, {"192.0.2.3", "192.0.2.1"}},
        {{}, 1, {"address", false}, {"192.0.2.3", "192.0.2.1"}},
        {"delay", 1, {"delay", true}, {"192.0.2.1", "192.0.2.3"}},
        {"delay", {}, {"delay", false}, {"192.0.2.3", "192.0.2.1"}},
        {"vanished", 1, {"address", true}, {"192.0.2.1", "192.0.2.3"}},
    };
    for (const auto& [column, direction, shown, addresses] : cases) {
        SCOPED_TRACE(column.toString().toStdString() + " " + direction.toString().toStdString());
        context.defaults.setValue("Sorted FriendList Column Name", column);
        context.defaults.setValue("Sort FriendList Direction", direction);
        // The stored column and direction are read when the pane opens, so each case opens it
        // anew.
        open();
        EXPECT_EQ(table().header()->sortOrder(), shown);
        EXPECT_EQ(columnTexts(table(), "address"), addresses);
    }
}

TEST_F(TrustedGroup, TrustsOwnAddressesButNoHostThatAListCovers)
{
    FLStopList stopList;
    stopList.items.add({.address = 0xC0000200, .mask = 0xFF, .endDate = -1});
    daemon.FLMPSetStopList(stopList);
    // The sync() in store() comes after both lists have been sent, so it serves the Stop List as
    // well.
    store({{.address = 0xCB007100, .mask = 0xFF, .endDate = -1}});
    open();
    for (const auto& [address, reason] :
         {std::pair(0xC0000209u, "This host is already in the Stop List."),
          {0xCB007105u, "This IP address is already contained by the Trusted Group."}}) {
        prompts.answer("The IP address was not added to the Trusted Group.");
        pane->addFromElsewhere(address, 0, &view());
        prompts.wait();
        EXPECT_EQ(prompts.lastAlert().message, reason);
    }
    pane->addFromElsewhere(ownAddress, 0, &view());
    EXPECT_EQ(storedFriendList().items.count(), 2);
    EXPECT_EQ(logged(), QStringList({"40a 0a000005/0"}));
}

TEST_F(TrustedGroup, ADroppedRangeIsTrustedOnceAndTheEditorRefusesAStoppedHost)
{
    FLStopList stopList;
    stopList.items.add({.address = 0xC0000201, .endDate = -1});
    daemon.FLMPSetStopList(stopList);
    standin.sync();
    open();
    // True tells just that the table took the text: the repeated range and the text without an
    // address return it too, but add nothing and log nothing.
    EXPECT_TRUE(dropText(table(), "10.0.0.*\tlab"));
    EXPECT_TRUE(dropText(table(), "10.0.0.*\tlab"));
    EXPECT_TRUE(dropText(table(), "no address here"));
    ASSERT_EQ(storedFriendList().items.count(), 1);
    // The clock runs in this fixture, so dateAdded is copied from the stored item and the
    // comparison covers the other fields.
    EXPECT_EQ(storedFriendList().items[0], (FLFriendListItem{.address = 0x0A000000,
                                                             .mask = 0xFF,
                                                             .endDate = -1,
                                                             .dateAdded = storedFriendList().items[0].dateAdded,
                                                             .comment = "lab"}));
    EXPECT_EQ(logged(), QStringList({"40a 0a000000/ff"}));

    prompts.handle("Trusted Host", [this](QDialog& editor) {
        type(editor, "IBaddress_", "192.0.2.1");
        // The refusal leaves the editor open, so another address can be typed into it and
        // accepted.
        prompts.answer("This host can't be added to the Trusted Group.");
        click(editor, "IBok_");
        EXPECT_EQ(prompts.lastAlert().message, "This host is already in the Stop List.");
        type(editor, "IBaddress_", "192.0.2.2");
        click(editor, "IBok_");
    });
    click(view(), "IBadd_");
    EXPECT_EQ(storedFriendList().items.count(), 2);
}

TEST_F(TrustedGroup, AFetchAfterTheDaemonsNoticeKeepsTheSelectedHost)
{
    const qint32 now = qint32(currentTime());
    store({{.address = 0xC0000201, .endDate = -1}, {.address = 0xC0000202, .endDate = now + 600, .dateAdded = now}});
    open();
    // The first click changes the column and keeps the descending direction, which puts the
    // permanent host first; the second click turns the direction round.
    clickTitle(table(), "delay");
    EXPECT_EQ(columnTexts(table(), "address"), QStringList({"192.0.2.1", "192.0.2.2"}));
    clickTitle(table(), "delay");
    EXPECT_EQ(columnTexts(table(), "address"), QStringList({"192.0.2.2", "192.0.2.1"}));
    selectRows(table(), {0});
    // The test does not tell the pane to fetch; it waits below until the pane has done so by
    // itself and shows three rows. The selection is then checked by its address, since rows may
    // shift when hosts are added.
    store({{.address = 0xC0000203, .endDate = -1},
           {.address = 0xC0000202, .endDate = now + 600, .dateAdded = now},
           {.address = 0xC0000201, .endDate = -1}});
    ASSERT_TRUE(waitUntil([&] { return rowCount(table()) == 3; }));
    ASSERT_EQ(table().selectedRows().size(), 1);
    EXPECT_EQ(cellText(table(), table().selectedRows().front(), "address"), "192.0.2.2");
    EXPECT_EQ(textOf(view(), "IBduration_"), "10 minutes");
}

TEST_F(TrustedGroup, TheAddressTurnsIntoItsNameAndTheNoteKeepsItsPrefix)
{
    setNameService(NameService{.name = [](quint32 address) {
        return address == 0xC0000228 ? std::optional<QString>("mail.example.org") : std::nullopt;
    }});
    store({{.address = 0xC0000228, .endDate = -1, .comment = "Mail server"},
           {.address = 0xC0000229, .endDate = -1},
           {.address = 0xCB007100, .mask = 0xFF, .endDate = -1}});
    open();
    // Finds the row by its text, because the table is sorted and its rows do not follow the stored
    // order.
    const auto select = [this](const QString& address) {
        selectRows(table(), {int(columnTexts(table(), "address").indexOf(address))});
    };

    select("192.0.2.40");
    click(view(), "IBdnrButton_");
    EXPECT_EQ(textOf(view(), "IBaddress_"), "mail.example.org");
    // This stub answers from name to address, the direction of the next click, which brings back
    // 192.0.2.40.
    setNameService(NameService{.addresses = [](const QString& name) {
        return name == "mail.example.org" ? std::vector<quint32>{0xC0000228} : std::vector<quint32>{};
    }});
    click(view(), "IBdnrButton_");
    EXPECT_EQ(textOf(view(), "IBaddress_"), "192.0.2.40");

    // A click into "Note:" and its tab lands right after them.
    auto& note = find<QTextEdit>(view(), "IBcomment_");
    clickAt(*note.viewport(), {2, 4});
    // "Note:" has five characters and the tab is the sixth, so position 6 is the first one of the
    // comment itself.
    EXPECT_EQ(note.textCursor().position(), 6);
    EXPECT_EQ(note.toPlainText(), "Note:\tMail server");

    select("192.0.2.41"); // which has no name
    click(view(), "IBdnrButton_");
    EXPECT_EQ(textOf(view(), "IBaddress_"), "192.0.2.41");
    EXPECT_EQ(prompts.takeBeeps(), 0);
    // A range is not one address that could be looked up, so the click beeps; a single host
    // without a name stays silent.
    select("203.0.113.*");
    click(view(), "IBdnrButton_");
    EXPECT_EQ(textOf(view(), "IBaddress_"), "203.0.113.*");
    EXPECT_EQ(prompts.takeBeeps(), 1);
    // Removes the stub again, so that later tests do not get its answers.
    setNameService(std::nullopt);
}

} // namespace
} // namespace fenlock
