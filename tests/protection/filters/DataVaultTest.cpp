#include "protection/filters/FLDataFilterController.h"

#include "support/panes/PaneTest.h"
#include "support/widgets/Lists.h"

namespace fenlock {
namespace {

using namespace test;

class DataVault : public PaneTest<FLDataFilterController> {
protected:
    FLTableView& table() { return find<FLTableView>(view(), "IBarray_"); }
    FLDataVault stored() const { return standin.get(&DaemonClient::FLMPGetDataVault); }

    static QString clearText(FLDataVaultListItem item)
    {
        // The item is passed by value, so unscrambling it leaves the caller's entry as it was.
        FLDataVaultListItemDecrypt(item, *readVaultKeys());
        return item.data.toString();
    }
};

TEST_F(DataVault, KeepsATextWithAPortScrambledAndShowsOnlyBullets)
{
    open();
    prompts.handle("Protected Data", [this](QDialog& editor) {
        type(editor, "IBlabel_", "Card");
        type(editor, "IBdata_", "abc");
        // Three characters are refused. The editor stays open after the message, so the same
        // handler can go on to type a longer text.
        prompts.answer("The data is too small to be protected.");
        click(editor, "IBok_");
        type(editor, "IBdata_", "4111-1111");
        prompts.handle("Allowed Port", [](QDialog& port) {
            type(port, "IBport_", "");
            click(port, "IBok_");
            type(port, "IBport_", "47123");
            click(port, "IBok_");
        });
        // This answers the message that the empty port causes in the inner dialog, and must be in
        // place before the click on the add button.
        prompts.answer("Incorrect port data.");
        click(editor, "IBadd_");
        // The port dialog has to be finished before its row can be looked for in the editor's
        // table.
        prompts.wait();
        EXPECT_EQ(columnTexts(find<FLTableView>(editor, "IBarray_"), "Port"), QStringList({"47123"}));
        click(editor, "IBok_");
    });
    click(view(), "IBadd_");

    open();
    const FLDataVault vault = stored();
    ASSERT_EQ(vault.items.count(), 1);
    EXPECT_EQ(vault.items[0].label.toString(), "Card");
    EXPECT_EQ(vault.items[0].ports, RecordList<quint16>({47123}));
    // The raw bytes are searched for a part of the text; the next check shows that the keys still
    // bring the whole text back.
    EXPECT_FALSE(vault.items[0].data.view().contains("4111"));
    EXPECT_EQ(clearText(vault.items[0]), "4111-1111");
    // "4111-1111" has 9 characters, so the cell shows 9 bullets: the length is visible, the text
    // is not.
    EXPECT_EQ(cellText(table(), 0, "data"), QString(9, u'\u2022'));
    EXPECT_EQ(cellText(table(), 0, "label"), "Card");

    prompts.printTo(homePath("vault.pdf"));
    pane->perform(StandardAction::Print);
    prompts.wait();
    const QString paper = textOfPdf(homePath("vault.pdf"));
    EXPECT_TRUE(paper.contains("Card")) << paper.toStdString();
    // On paper the same 9 characters are printed as asterisks instead of bullets.
    EXPECT_TRUE(paper.contains("*********")) << paper.toStdString();
    EXPECT_FALSE(paper.contains("4111")) << paper.toStdString();
}

TEST_F(DataVault, APortAndItsServiceFollowEachOther)
{
    open();
    prompts.handle("Protected Data", [this](QDialog& editor) {
        type(editor, "IBdata_", "4111-1111");
        prompts.handle("Allowed Port", [](QDialog& port) {
            type(port, "IBport_", "443");
            EXPECT_EQ(textOf(port, "IBpopUpButton_"), "HTTPS");
            type(port, "IBport_", "");
            EXPECT_EQ(textOf(port, "IBpopUpButton_"), "Unknown");
            type(port, "IBport_", "47123");
            // "Unknown" stands for no particular port, so choosing it must leave the typed number
            // alone, whereas choosing a named service overwrites it.
            choose(port, "IBpopUpButton_", "Unknown");
            EXPECT_EQ(textOf(port, "IBport_"), "47123");
            choose(port, "IBpopUpButton_", "HTTPS");
            EXPECT_EQ(textOf(port, "IBport_"), "443");
            click(port, "IBok_");
        });
        click(editor, "IBadd_");
        prompts.wait();
        // A port with a known service is listed by the service's name, but the record keeps the
        // number 443.
        EXPECT_EQ(columnTexts(find<FLTableView>(editor, "IBarray_"), "Port"), QStringList({"HTTPS"}));
        click(editor, "IBok_");
    });
    click(view(), "IBadd_");
    ASSERT_EQ(stored().items.count(), 1);
    EXPECT_EQ(stored().items[0].ports, RecordList<quint16>({443}));
}

TEST_F(DataVault, AFieldRefusesWhatItsRecordCannotHold)
{
    open();
    prompts.handle("Protected Data", [](QDialog& editor) {
        type(editor, "IBdata_", QString(40, u'é'));
        // The limit counts UTF-8 bytes, not characters: 31 times "é" is 62 bytes and fits, a 32nd
        // would make 64.
        EXPECT_EQ(textOf(editor, "IBdata_"), QString(31, u'é'));
        type(editor, "IBlabel_", QString(70, 'l'));
        // The label is all ASCII, so here 63 characters are also 63 bytes.
        EXPECT_EQ(textOf(editor, "IBlabel_").size(), 63);
        click(editor, "IBok_");
    });
    click(view(), "IBadd_");
    EXPECT_EQ(clearText(stored().items[0]), QString(31, u'é'));
}

TEST_F(DataVault, AnEditOfAVaultFetchedAnewIsDroppedWithASheet)
{
    FLDataVault vault;
    vault.items.add({.flags = FLDataVaultListItem::Flag::Enabled, .data = "kept-text", .label = "Old"});
    // The pane unscrambles what it reads, so an entry stored directly has to be scrambled first
    // for the editor to show "kept-text".
    FLDataVaultListItemEncrypt(vault.items[0], *readVaultKeys());
    daemon.FLMPSetDataVault(vault);
    standin.sync();
    open();
    selectRows(table(), {0});
    prompts.handle("Protected Data", [this](QDialog& editor) {
        EXPECT_EQ(textOf(editor, "IBdata_"), "kept-text");
        type(editor, "IBlabel_", "New");
        // Fetching the vault while the editor is open is enough to make the edit stale, even
        // though its content has not changed. The entry the editor was opened for may no longer be
        // the one in that row.
        context.records.MPGetDataVault();
        click(editor, "IBok_");
    });
    prompts.answer("The active configuration was switched during the edition.");
    click(view(), "IBedit_");
    EXPECT_EQ(stored().items[0].label.toString(), "Old");
}

TEST_F(DataVault, TheInformationBoxAndTheMenuFollowTheEntries)
{
    FLDataVault vault;
    for (const char* label : {"one", "two", "three"})
        vault.items.add({.flags = FLDataVaultListItem::Flag::Enabled, .data = "text", .label = label});
    // Only the middle entry is off, which gives the menu one selection with nothing to enable and
    // one with something.
    vault.items[1].flags = {};
    daemon.FLMPSetDataVault(vault);
    standin.sync();
    open();
    clickButton(view(), "Off");
    EXPECT_TRUE(find(view(), "IBinfo_").isVisible());
    click(*table().header()->zoomButton());
    EXPECT_FALSE(find(view(), "IBinfo_").isVisible());
    // Zooming the table hides the box. Undoing the zoom and showing the pane again must bring it
    // back, as the filter is still off.
    pane->resetZoom();
    view().hide();
    view().show();
    settle();
    EXPECT_TRUE(find(view(), "IBinfo_").isVisible());
    clickButton(view(), "On");
    EXPECT_FALSE(find(view(), "IBinfo_").isVisible());
    EXPECT_TRUE(standin.get(&DaemonClient::FLMPGetSettings).filterSwitches.has(FilterSwitch::Data));

    selectRows(table(), {0, 2});
    // Rows 0 and 2 are both on already, so the command would change nothing; with row 1 in the
    // selection it has work to do.
    EXPECT_FALSE(findCommand(*contextMenu(table(), 0), "Enable Selection").isEnabled());
    selectRows(table(), {0, 1});
    chooseContextCommand(table(), 0, "Enable Selection");
    EXPECT_TRUE(stored().items[1].flags.has(FLDataVaultListItem::Flag::Enabled));

    // Under the lock, a click on the status cell must not switch the entry off.
    pane->setLocked(true);
    clickCell(table(), 2, "status");
    EXPECT_TRUE(stored().items[2].flags.has(FLDataVaultListItem::Flag::Enabled));
}

} // namespace
} // namespace fenlock
