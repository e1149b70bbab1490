#include "firewall/rules/FLGeneralController.h"
#include "firewall/trojans/FLTrojanController.h"
#include "kit/controls/TALCDNumberView.h"
#include "kit/forms/PopUpButton.h"
#include "kit/forms/RadioGroup.h"
#include "kit/tables/ListView.h"
#include "panes/FLTabController.h"
#include "protection/antivandal/FLAlertController.h"
#include "protection/antivandal/FLApplicationListController.h"
#include "protection/antivandal/FLOptionsController.h"
#include "protection/filters/FLSurfFilterController.h"

#include "support/panes/DaemonTest.h"
#include "support/panes/RecordingNavigator.h"

#include <QCheckBox>
#include <QLabel>

namespace fenlock {
namespace {

using namespace test;

/// A pane that shows or edits a record, where it says that the record was never read, and the controls that stay
/// off until it has been.
struct Gated {
    // Labels the row in the trace of a failed expectation; it plays no part in finding the pane.
    const char* pane;
    std::function<std::unique_ptr<FLTabViewController>(PaneContext&)> make;
    /// A list, whose hint says it, or a line of the form.
    const char* place;
    // The whole text, compared for equality, so a change of wording in a pane has to be made here
    // too.
    QString said;
    // Object names. Their order is free, because enabledControls() filters this same list and
    // keeps whatever order stands here.
    QStringList controls;
};

// Gives the controllers one common signature that returns the base class, so that their factories
// fit into the same table.
template <class Controller>
std::unique_ptr<FLTabViewController> make(PaneContext& context)
{
    return std::make_unique<Controller>(context);
}

const QString listNotRead = "This list could not be read from the firewall daemon.";
const QString settingsNotRead =
    "These settings could not be read from the firewall daemon. They can be changed once they have been read.";
const QString modeNotRead = "The settings could not be read from the firewall daemon. The rules of the firewall mode "
                            "are shown once they have been read.";

// The order of the rows matters: open() makes the panes in this order, and the first test matches
// pane to row by index.
const std::vector<Gated>& gatedPanes()
{
    // Built at the first call, which comes from a running test, so the strings above have been
    // initialised by the time they are copied.
    static const std::vector<Gated> panes{
        {"rules",
         make<FLGeneralController>,
         "IBarray_",
         modeNotRead,
         {"IBmatrix_", "IBadd_", "IBaddSet_", "IBassistant_"}},
        {"options",
         make<FLOptionsController>,
         "IBnotRead_",
         settingsNotRead,
         {"IBmatrix_0", "IBmatrix_8", "IBpingSensitivity_", "IBscanSensitivity_", "IBsynSensitivity_",
          "IBresetCounter_"}},
        {"alerts",
         make<FLAlertController>,
         "IBnotRead_",
         settingsNotRead,
         {"IBmatrix_", "IBsoundCheck_", "IBemailCheck_", "IBstopPeriodMenu_"}},
        {"trojans", make<FLTrojanController>, "IBnotRead_", settingsNotRead, {"IBmatrix_"}},
        {"applications",
         make<FLApplicationListController>,
         "IBnotRead_",
         settingsNotRead,
         {"IBmatrix_", "IBadd_", "IBdefaultBehavior_", "IBsystemBehavior_", "IBclassicBehavior_"}},
        {"surf filter",
         make<FLSurfFilterController>,
         "IBnotRead_",
         settingsNotRead,
         {"IBcookiesStop_", "IBcookiesCount_", "IBhttpInfo_", "IBhttpReferer_", "IBresetCounter_"}},
    };
    return panes;
}

class NeverRead : public DaemonTest {
protected:
    NeverRead()
    {
        // Custom mode, in which the rule list can be edited once it has been read.
        setFirewallMode(FirewallMode::Customized);
    }

    /// Makes the pane of each row, as the application's start would.
    void open()
    {
        // Appends one pane for each row, so it is to be called once in a test; after a second call
        // the later panes would have no row at their index.
        for (const Gated& gated : gatedPanes()) {
            std::unique_ptr<FLTabViewController>& pane = panes.emplace_back(gated.make(context));
            pane->initTabViewValues();
            pane->view().resize(smallestPaneSize);
            showWindow(pane->view());
        }
    }

    /// What a pane says where the record's content would be; empty when it says nothing.
    static QString said(const Gated& gated, QWidget& view)
    {
        QWidget& place = findWidget(view, gated.place);
        // A list carries the message in its hint. Any other place named in the table must be a
        // QLabel, as the second cast's result is used directly.
        if (const auto* list = qobject_cast<ListView*>(&place))
            return list->unavailableHint();
        // isVisibleTo() asks whether the label would show along with its pane, so a hidden label
        // counts as silence, whatever text it still holds.
        return place.isVisibleTo(&view) ? qobject_cast<QLabel*>(&place)->text() : QString();
    }

    // Returns names rather than a count, so that a failed comparison tells which control is wrong.
    // A control inside a disabled parent counts as off, too.
    static QStringList enabledControls(const Gated& gated, QWidget& view)
    {
        QStringList enabled;
        for (const QString& name : gated.controls)
            if (findWidget(view, name).isEnabled())
                enabled << name;
        return enabled;
    }

    RecordingNavigator navigator;
    PaneContext context{navigator};
    // Declared after the context and therefore destroyed before it, since each pane was made with
    // a reference to it.
    std::vector<std::unique_ptr<FLTabViewController>> panes;
};

TEST_F(NeverRead, EachPaneSaysSoAndKeepsItsControlsOffUntilTheDaemonAnswers)
{
    // The daemon has to be gone before load(), so that the fetches get no answer and the records
    // stay unread.
    standin.kill();
    context.load();
    open();
    for (size_t row = 0; row < panes.size(); ++row) {
        const Gated& gated = gatedPanes()[row];
        FLTabViewController& pane = *panes[row];
        SCOPED_TRACE(gated.pane);
        EXPECT_EQ(said(gated, pane.view()), gated.said);
        EXPECT_EQ(enabledControls(gated, pane.view()), QStringList());
        // An empty record's zeros are no one's choice, nor a count.
        for (const RadioGroup* choice : pane.view().findChildren<RadioGroup*>())
            EXPECT_EQ(choice->selectedTag(), -1) << "a choice that was never read is none";
        for (const PopUpButton* menu : pane.view().findChildren<PopUpButton*>())
            EXPECT_EQ(menu->currentIndex(), -1) << qPrintable(menu->objectName());
        for (const QCheckBox* box : pane.view().findChildren<QCheckBox*>())
            EXPECT_FALSE(box->isChecked()) << qPrintable(box->objectName());
        for (const TALCDNumberView* counter : pane.view().findChildren<TALCDNumberView*>())
            EXPECT_FALSE(counter->hasValue()) << qPrintable(counter->objectName());
        // Being read and being unlocked are separate conditions, and a control needs both. This
        // changes the lock alone, while the record is still unread.
        pane.setLocked(true);
        pane.setLocked(false);
        EXPECT_EQ(enabledControls(gated, pane.view()), QStringList()) << "unlocking does not turn them on";
    }

    standin.start();
    // What the shell does when the daemon answers again; it reads the traffic block all along.
    context.records.fetchEverything();
    // The traffic block is not taken from fetchEverything() but spooled, so the condition itself
    // asks for it again until it is loaded.
    ASSERT_TRUE(waitUntil([&] {
        context.spooler.spool();
        return context.spooler.isLoaded();
    }));
    for (size_t row = 0; row < panes.size(); ++row) {
        const Gated& gated = gatedPanes()[row];
        FLTabViewController& pane = *panes[row];
        SCOPED_TRACE(gated.pane);
        // The opposite case: the record has been read but the lock is on, so filling in the values
        // must not turn anything on. Only the unlocking below does, and then for the row's full
        // list.
        pane.setLocked(true);
        pane.initTabViewValues();
        EXPECT_EQ(enabledControls(gated, pane.view()), QStringList()) << "a locked pane stays locked";
        pane.setLocked(false);
        EXPECT_EQ(said(gated, pane.view()), QString());
        EXPECT_EQ(enabledControls(gated, pane.view()), gated.controls);
    }
}

// The settings say which list the rule list shows.
TEST_F(NeverRead, TheRuleListSaysThatTheSettingsWereNotReadWhenItsListWas)
{
    setFirewallMode(FirewallMode::ClientOnly);
    standin.kill();
    context.load();
    standin.start();
    // The rule sets are fetched but the settings are not, so the rules are at hand while the mode
    // that selects among them is unknown.
    context.records.MPGetWarehouse();
    context.records.MPGetFirewall();
    context.records.MPGetPredefinedFirewall();
    FLGeneralController rules(context);
    rules.initTabViewValues();
    auto& list = find<ListView>(rules.view(), "IBarray_");
    EXPECT_EQ(list.unavailableHint(), modeNotRead);
    EXPECT_EQ(list.model()->rowCount(), 0);

    context.records.MPGetSettings();
    // The test does not count on the fetch alone to refresh the pane; the values are filled in
    // again explicitly.
    rules.initTabViewValues();
    EXPECT_TRUE(list.unavailableHint().isEmpty());
    // The mode's enum value serves as the index of its set.
    const int shown = context.records.gPredefinedFirewall->at(size_t(FirewallMode::ClientOnly)).rules.count();
    // Keeps the next comparison meaningful: with an empty set, the unread list's 0 rows would
    // match as well.
    EXPECT_GT(shown, 0);
    EXPECT_EQ(list.model()->rowCount(), shown);
}

// The sets of the other modes are read apart from the settings.
TEST_F(NeverRead, APredefinedSetThatWasNeverReadIsNotShownAsEmpty)
{
    setFirewallMode(FirewallMode::ClientOnly);
    standin.kill();
    context.load();
    standin.start();
    // Now the mode is known and its set is not, which calls for listNotRead instead of
    // modeNotRead, and leaves the choice of mode usable.
    context.records.MPGetSettings();
    context.records.MPGetWarehouse();
    FLGeneralController rules(context);
    rules.initTabViewValues();
    auto& list = find<ListView>(rules.view(), "IBarray_");
    EXPECT_EQ(list.unavailableHint(), listNotRead);
    EXPECT_EQ(list.model()->rowCount(), 0);
    EXPECT_TRUE(find(rules.view(), "IBmatrix_").isEnabled()) << "the settings were read";

    context.records.MPGetPredefinedFirewall();
    rules.initTabViewValues();
    EXPECT_TRUE(list.unavailableHint().isEmpty());
    const int shown = context.records.gPredefinedFirewall->at(size_t(FirewallMode::ClientOnly)).rules.count();
    EXPECT_GT(shown, 0);
    EXPECT_EQ(list.model()->rowCount(), shown);
}

} // namespace
} // namespace fenlock
