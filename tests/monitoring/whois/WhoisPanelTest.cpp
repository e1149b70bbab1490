/*
 * Exercises the panel that edits the whois server list, inside a real preferences window. The
 * fixture stores the servers P, Q and R, builds the controller and shows the panel; the tests then
 * drag, remove, switch off, add and rename rows. Results are checked both in the cells of the
 * table and in the list as read back from the settings.
 */
#include "monitoring/whois/FLWhoisPanelController.h"

#include "kit/preferences/TAPreferencesController.h"
#include "platform/UserDefaults.h"

#include "support/widgets/Driving.h"
#include "support/widgets/Lists.h"
#include "support/widgets/Prompts.h"

namespace fenlock {
namespace {

using namespace test;

struct Preferences : TAPreferencesController {
    explicit Preferences(UserDefaults& defaults) : TAPreferencesController(defaults, {560, 360})
    {
        auto panel = std::make_unique<FLWhoisPanelController>(defaults);
        // Taken before the move, which leaves the local pointer empty; the controller owns the
        // panel from then on.
        whois = panel.get();
        addPanelController(std::move(panel));
    }
    QStringList panelNames() const override { return {"Whois"}; }

    FLWhoisPanelController* whois;
};

class WhoisPanel : public testing::Test {
protected:
    void SetUp() override
    {
        // Written before the controller is made, so the panel starts with three servers that are
        // turned on.
        FLWhoisServerUtility::writeWhoisServerList(defaults, {{{0, "P"}, {0, "Q"}, {0, "R"}}});
        preferences.emplace(defaults);
        preferences->showPanel();
        showWindow(*preferences->window());
    }

    FLTableView& table() { return find<FLTableView>(*preferences->window(), "IBarray_"); }
    // These are the names on show in the table; storedList() reads the settings instead.
    QStringList stored() { return columnTexts(table(), "Name"); }
    // Reads through a new UserDefaults rather than the fixture's own object.
    FLWhoisServerList storedList() { return FLWhoisServerUtility::readWhoisServerList(UserDefaults()); }

    UserDefaults defaults;
    std::optional<Preferences> preferences;
    Prompts prompts;
};

TEST_F(WhoisPanel, ServersMoveByDragAndTheNumbersFollow)
{
    // The target is a gap between rows, counted before the row is taken out: gap 3 lies below the
    // last row, so P ends at index 2.
    EXPECT_TRUE(moveRow(table(), 0, 3));
    EXPECT_EQ(stored(), QStringList({"Q", "R", "P"}));
    EXPECT_EQ(table().selectedRows(), QList<int>{2});
    EXPECT_TRUE(moveRow(table(), 2, 0));
    EXPECT_EQ(stored(), QStringList({"P", "Q", "R"}));
    // Gap 1 is directly below row 0, so nothing would move and the drop is refused.
    EXPECT_FALSE(moveRow(table(), 0, 1));
    // The numbers belong to the positions, not to the servers.
    EXPECT_EQ(columnTexts(table(), "Number"), QStringList({"1", "2", "3"}));
    defaults.synchronize();
    EXPECT_EQ(storedList().items.front().name, "P");
}

TEST_F(WhoisPanel, RemovesTheSelectedServersAfterAskingAndTurnsThemOffByTheirBox)
{
    auto& remove = find<QPushButton>(*preferences->window(), "IBremove_");
    EXPECT_FALSE(remove.isEnabled());
    // The rows are not adjacent, so removing the first must not shift which row counts as the
    // second.
    selectRows(table(), {0, 2});
    prompts.answer("Remove many entries", "Remove");
    click(remove);
    prompts.wait();
    EXPECT_EQ(stored(), QStringList{"Q"});
    EXPECT_FALSE(remove.isEnabled());

    clickCell(table(), 0, "Status");
    // Clicking the box of an enabled server sets its flags from 0 to 1, which turns it off.
    EXPECT_EQ(storedList().items, (std::vector<FLWhoisServerListItem>{{1, "Q"}}));
}

TEST_F(WhoisPanel, ANewServerIsNamedBeforeThePanelCanBeLeft)
{
    click(*preferences->window(), "IBadd_");
    EXPECT_TRUE(table().isEditing());
    // The new row is stored with a placeholder name while its editor is still open.
    EXPECT_EQ(storedList().items.back().name, "whois.example.net");
    enterText(table(), "whois.nic.test");
    EXPECT_FALSE(table().isEditing());
    EXPECT_EQ(storedList().items.back(), (FLWhoisServerListItem{0, "whois.nic.test"}));

    // Row 3 is the new server, below P, Q and R.
    doubleClickCell(table(), 3, "Name");
    ASSERT_TRUE(table().isEditing());
    enterText(table(), "");
    EXPECT_TRUE(table().isEditing()) << "a name cannot be emptied";
    // Cancelling gives up the empty text and brings the former name back.
    table().cancelEditing();
    EXPECT_EQ(stored().back(), "whois.nic.test");
}

} // namespace
} // namespace fenlock
