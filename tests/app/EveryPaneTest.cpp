/*
 * Drives the whole application through its panes and compares what they show with what the daemon
 * holds. The fixture prepares two configurations with different contents and exports the second,
 * so that a switch or an import has a visible effect. The tests then change the active
 * configuration from outside the application, wait until the pane or dialog has followed, and
 * compare snapshots of the daemon's data to show that nothing was written on the way. The last
 * test uses the same snapshots to show that a locked interface leaves the data alone.
 */
#include "app/AppTest.h"
#include "kit/forms/RadioGroup.h"
#include "kit/tables/FLTableView.h"
#include "protection/antivandal/FLSensitivityView.h"
#include "support/widgets/Lists.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>

namespace fenlock {
namespace {

using namespace test;

/// What the daemon holds for the active configuration, as far as a pane shows it.
struct Held {
    FLSettings settings;
    FLFirewall firewall;
    FLStopList stopList;
    FLFriendList friendList;
    FLForbiddenAds ads;
    FLCookiesServerList cookieServers;
    FLTrojanDerby trojans;
    FLFilteredApplicationList applications;

    // Compares every member above, so a field added here is covered by the snapshot checks at
    // once.
    bool operator==(const Held&) const = default;
};

/// Two configurations that differ in what every pane shows: "Office", as a first start leaves it, and "Travel".
class Switch : public AppTest {
protected:
    Switch()
    {
        daemon.FLMPRenameConfiguration(standin.get(&DaemonClient::FLMPGetActiveConfiguratioName),
                                       ConfigurationName("Office"));
        // The copy is made before anything is changed, so the two differ only in what is set
        // below.
        daemon.FLMPDuplicateConfiguration(ConfigurationName("Office"), ConfigurationName("Travel"));
        // The setters name no configuration and act on the active one, so Travel has to be active
        // while it is filled.
        daemon.FLMPSetActiveConfigurationName(ConfigurationName("Travel"));
        Held travel = held();
        travel.settings.firewallMode = FirewallMode::ClientOnly;
        travel.settings.options.set(SettingsOption::TrojanFilter);
        travel.settings.filterSwitches = {FilterSwitch::Data, FilterSwitch::Ads};
        travel.settings.surfSwitches = {SurfSwitch::StopCookies};
        travel.settings.pingSensitivity = 9;
        travel.settings.stopPeriodValue = 42;
        travel.stopList.items.add({.address = 0x0A000009, .endDate = permanentHost, .comment = "Blocked"});
        travel.friendList.items.add({.address = 0x0A00000A, .endDate = permanentHost, .comment = "Trusted"});
        travel.ads.items.add({.flags = {FLForbiddenItem::Flag::Enabled}, .value = "ads.example.org"});
        travel.cookieServers.items.add(
            {.flags = {FLCookiesServerListItem::Flag::Enabled}, .serverName = "example.org"});
        travel.applications.mode.set(FLFilteredApplicationList::Mode::On);
        daemon.FLMPSetSettings(travel.settings);
        daemon.FLMPSetStopList(travel.stopList);
        daemon.FLMPSetFriendList(travel.friendList);
        daemon.FLMPSetForbiddenAds(travel.ads);
        daemon.FLMPSetCookiesServerList(travel.cookieServers);
        daemon.FLMPSetFilteredApplicationList(travel.applications);
        // The file is written while Travel is active and complete. An import of it later has to
        // make Travel active again.
        daemon.FLMPExportSettings(homePath("travel.fenl"));
        daemon.FLMPSetActiveConfigurationName(ConfigurationName("Office"));
        standin.sync();
    }

    Held held() const
    {
        return {standin.get(&DaemonClient::FLMPGetSettings),
                standin.get(&DaemonClient::FLMPGetFirewall),
                standin.get(&DaemonClient::FLMPGetStopList),
                standin.get(&DaemonClient::FLMPGetFriendList),
                standin.get(&DaemonClient::FLMPGetForbiddenAds),
                standin.get(&DaemonClient::FLMPGetCookiesServerList),
                standin.get(&DaemonClient::FLMPGetTrojanDerby),
                standin.get(&DaemonClient::FLMPGetFilteredApplicationList)};
    }

    QString activeName() const { return standin.get(&DaemonClient::FLMPGetActiveConfiguratioName).toString(); }

    /// Selects the last row of every list on show, which the next configuration may not have.
    void selectLastRows()
    {
        // With four rows this selects row 3, which is out of range once a list of two rows takes
        // its place.
        for (FLTableView* table : window().findChildren<FLTableView*>())
            if (table->isVisible() && rowCount(*table) > 0)
                table->selectRow(rowCount(*table) - 1);
    }

    /// Every list on show keeps a selection within its rows.
    void expectSaneSelections()
    {
        for (const FLTableView* table : window().findChildren<FLTableView*>()) {
            if (!table->isVisible())
                continue;
            for (const int row : table->selectedRows())
                EXPECT_LT(row, rowCount(*table)) << table->objectName().toStdString();
        }
    }
};

// The readers return text so that the table of panes can hold one expected string for each, even
// where it joins two readings.
QString tagOf(const QWidget& root, const char* name)
{
    return QString::number(find<RadioGroup>(root, name).selectedTag());
}

QString rowsOf(const QWidget& root, const char* name)
{
    return QString::number(rowCount(find<FLTableView>(root, name)));
}

QString checkOf(const QWidget& root, const char* name)
{
    return find<QCheckBox>(root, name).isChecked() ? "on" : "off";
}

TEST_F(Switch, EveryPaneShowsTheConfigurationThatASwitchOrAnImportBrings)
{
    using Fact = std::function<QString(const QWidget&)>;
    // Gives an empty string, which equals the empty expectations, so these panes are tested only
    // for sane selections, the active name and unchanged data.
    const Fact nothing = [](const QWidget&) { return QString(); };
    // For the rules, `0 2` means that tag 0 is selected and the list has two rows; after the
    // switch, `4 4` means tag 4 and four rows.
    const struct {
        Pane pane;
        Fact fact;
        QString office, travel;
    } rows[] = {
        {Pane::Rules, [](auto& w) { return tagOf(w, "IBmatrix_") + " " + rowsOf(w, "IBarray_"); }, "0 2", "4 4"},
        {Pane::Log, nothing, {}, {}},
        {Pane::Trojans, [](auto& w) { return tagOf(w, "IBmatrix_"); }, "1", "0"},
        {Pane::Options,
         [](auto& w) { return QString::number(find<FLSensitivityView>(w, "IBpingSensitivity_").value()); }, "5", "9"},
        {Pane::Alerts, [](auto& w) { return textOf(w, "IBstopPeriodField_"); }, "20", "42"},
        {Pane::StopList, [](auto& w) { return rowsOf(w, "IBarray_"); }, "0", "1"},
        {Pane::TrustedGroup, [](auto& w) { return rowsOf(w, "IBarray_"); }, "0", "1"},
        {Pane::Applications, [](auto& w) { return tagOf(w, "IBmatrix_"); }, "1", "0"},
        {Pane::DataVault, [](auto& w) { return tagOf(w, "IBmatrix_"); }, "1", "0"},
        {Pane::Banners, [](auto& w) { return tagOf(w, "IBmatrix_") + " " + rowsOf(w, "IBarray_"); }, "1 0", "0 1"},
        {Pane::Cookies, nothing, {}, {}},
        {Pane::Cleaning, nothing, {}, {}},
        {Pane::Surf, [](auto& w) { return checkOf(w, "IBcookiesStop_") + " " + rowsOf(w, "IBarray_"); }, "off 0",
         "on 1"},
        {Pane::Traffic, nothing, {}, {}},
        {Pane::Network, nothing, {}, {}},
        {Pane::Whois, nothing, {}, {}},
        {Pane::Traceroute, nothing, {}, {}},
        {Pane::Updates, nothing, {}, {}},
        {Pane::Overview,
         [](auto& w) { return textOf(w, "IBfirewallState_") + ", " + textOf(w, "IBstopListState_").trimmed(); },
         "No restrictions, No hosts", "Client only, 1 host"},
    };

    launch();
    // Both snapshots are taken after the start, so that whatever it may write is part of them and
    // not mistaken for a later change.
    const Held office = held();
    daemon.FLMPSetActiveConfigurationName(ConfigurationName("Travel"));
    const Held travel = held();
    daemon.FLMPSetActiveConfigurationName(ConfigurationName("Office"));
    standin.sync();
    const auto shows = [&](const auto& row, const QString& expected) {
        // The pane may follow after a delay, so the expected text is waited for. The fact is read
        // anew for the message, which then tells what the pane shows instead.
        if (!waitUntil([&] { return row.fact(window()) == expected; }))
            ADD_FAILURE() << row.fact(window()).toStdString() << " in place of " << expected.toStdString();
        expectSaneSelections();
        const FLConfigurationManager& list = *records().gConfigurationManager;
        // Guards the index before it is used below. An assertion in a lambda leaves only the
        // lambda, so the loop over the panes goes on.
        ASSERT_LT(list.activeIndex, list.names.count());
        EXPECT_EQ(list.names[list.activeIndex].toString(), activeName());
    };

    // The panes share one running application, so each round has to end with Office active, where
    // the next one begins.
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.pane));
        app->showPane(row.pane);
        shows(row, row.office);

        daemon.FLMPSetActiveConfigurationName(ConfigurationName("Travel")); // As the status menu does.
        standin.sync();
        shows(row, row.travel);
        // Selecting while Travel is shown makes the way back the hard case: the banners go from
        // one row to none, and row 0 must not stay selected.
        selectLastRows();
        daemon.FLMPSetActiveConfigurationName(ConfigurationName("Office"));
        standin.sync();
        shows(row, row.office);
        // Showing a pane and switching under it must not write Travel's values into Office.
        EXPECT_EQ(held(), office);

        prompts.chooseFile("Import", homePath("travel.fenl"));
        chooseFromMenu("Import Settings…");
        prompts.wait();
        standin.sync();
        ASSERT_EQ(activeName(), "Travel");
        shows(row, row.travel);
        // The import has to restore all that the snapshot holds, not only what this pane shows.
        EXPECT_EQ(held(), travel);

        daemon.FLMPSetActiveConfigurationName(ConfigurationName("Office"));
        standin.sync();
        shows(row, row.office);
        EXPECT_EQ(held(), office);
    }
}

TEST_F(Switch, TheConfigurationsDialogFollowsASwitchFromOutside)
{
    launch();
    prompts.handle("Configurations", [&](QDialog& dialog) {
        auto& table = find<FLTableView>(dialog, "IBarray_");
        // Travel is not active yet, so selecting its row enables the button.
        clickCell(table, int(columnTexts(table, "name").indexOf("Travel")));
        EXPECT_TRUE(find(dialog, "IBselect_").isEnabled());
        daemon.FLMPSetActiveConfigurationName(ConfigurationName("Travel"));
        EXPECT_TRUE(waitUntil([&] { return textOf(dialog, "IBname_") == "Travel"; }));
        // The selected row is now the active configuration, which can be neither chosen again nor
        // removed.
        EXPECT_FALSE(find(dialog, "IBselect_").isEnabled());
        EXPECT_FALSE(find(dialog, "IBremove_").isEnabled());
        clickButton(dialog, "Done");
    });
    chooseFromMenu("Configurations…");
    prompts.wait();
    // Closing the dialog must not bring back the configuration that was active when it opened.
    EXPECT_EQ(activeName(), "Travel");
}

/// A lock that comes while rows are selected refuses what every key, command and drop would change.
TEST_F(Switch, TheLockRefusesEveryChangeOnEveryPane)
{
    const struct {
        Pane pane;
        const char* list;
    } rows[] = {
        {Pane::Rules, "IBarray_"},        {Pane::Log, "IBarray_"},          {Pane::Trojans, "IBarray_"},
        {Pane::Options, nullptr},         {Pane::Alerts, nullptr},          {Pane::StopList, "IBarray_"},
        {Pane::TrustedGroup, "IBarray_"}, {Pane::Applications, "IBarray_"}, {Pane::DataVault, "IBarray_"},
        {Pane::Banners, "IBarray_"},      {Pane::Cookies, nullptr},         {Pane::Cleaning, nullptr},
        {Pane::Surf, "IBarray_"},         {Pane::Traffic, nullptr},         {Pane::Network, nullptr},
        {Pane::Updates, nullptr},         {Pane::Overview, nullptr},
    };
    // Travel is used because several of its lists have rows, which gives the keys something to
    // delete.
    daemon.FLMPSetActiveConfigurationName(ConfigurationName("Travel"));
    FLSettings settings = standin.get(&DaemonClient::FLMPGetSettings);
    settings.firewallMode = FirewallMode::Customized;
    daemon.FLMPSetSettings(settings);
    // Two rules are needed so that Alt+Up has a neighbour to swap the last one with.
    daemon.FLMPSetFirewall({{FLRule{.flags = RuleFlag::Active, .network = 3, .name = "One"},
                             FLRule{.flags = RuleFlag::Active, .network = 3, .name = "Two"}},
                            "Custom"});
    standin.sync();
    launch();
    const Held before = held();
    // Without a plausible address on the clipboard, the refusal of Ctrl+V would prove nothing.
    QApplication::clipboard()->setText("10.1.2.3");

    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.pane));
        app->showPane(row.pane);
        FLTableView* list = row.list ? &find<FLTableView>(window(), row.list) : nullptr;
        if (list && rowCount(*list) > 0)
            clickCell(*list, rowCount(*list) - 1);
        chooseFromMenu("Lock Interface");
        if (list)
            list->setFocus();
        for (const char* keys : {"Delete", "Backspace", "Ctrl+V", "Ctrl+X", "Alt+Up", "Alt+Down", "Space", "Return"})
            press(list ? *static_cast<QWidget*>(list) : window(), keys);
        if (list) {
            EXPECT_FALSE(dropText(*list, "10.1.2.3"));
            // A copy changes nothing; the log keeps its selection through the lock.
            const QStringList reading{"Copy", "Copy Source", "Copy Destination"};
            if (QMenu* menu = contextMenu(*list, rowCount(*list) > 0 ? 0 : -1)) {
                for (QAction* action : menu->actions())
                    if (action->isEnabled() && !action->menu() && !action->isSeparator() &&
                        !reading.contains(action->text()))
                        ADD_FAILURE() << "offered: " << action->text().toStdString();
                menu->close();
            }
        }
        // Pending events and requests are let through first, or a change still on its way would be
        // missed.
        settle();
        standin.sync();
        EXPECT_EQ(held(), before);
        chooseFromMenu("Unlock Interface");
    }
}

} // namespace
} // namespace fenlock
