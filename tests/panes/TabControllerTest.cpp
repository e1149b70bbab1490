/*
 * Tests how a tab creates its panes, passes locks and menu actions on to them, and switches
 * between them. Two sample panes record the calls they get, and the tab counts refused switches.
 * Loading the tab makes the panes; after that the tests click the pane bar or call the tab
 * directly.
 */
#include "panes/FLTabController.h"

#include "support/Testing.h"
#include "support/panes/RecordingNavigator.h"
#include "support/widgets/Driving.h"

#include <QTest>

namespace fenlock {
namespace {

using namespace test;

struct SamplePane : FLTabViewController {
    // Both widgets have their initializers below, which run before this body, so the pointer is
    // already valid here.
    explicit SamplePane(PaneContext& context) : FLTabViewController(context) { setZoomedOver({switches}); }

    QWidget& view() override { return form; }
    void initTabViewValues() override { calls << "fill"; }
    void lockTabView() override { calls << "lock"; }
    void copy() override { calls << "copy"; }
    bool validateMenuAction(StandardAction action) const override { return action == StandardAction::Copy; }
    bool tabViewCanBeSelected() const override { return available; }

    // Declared before its child, which needs it as a parent.
    QWidget form;
    QWidget* switches = new QWidget(&form);
    QStringList calls;
    bool available = true;
};

struct SampleTab : FLTabController {
    using FLTabController::FLTabController;

    void createPanes() override
    {
        rules = addPane<SamplePane>(Pane::Rules, "Rules");
        log = addPane<SamplePane>(Pane::Log, "Log");
    }
    void paneWasRefused(Pane) override { ++refusals; }

    SamplePane* rules = nullptr;
    SamplePane* log = nullptr;
    int refusals = 0;
};

class TabController : public testing::Test {
protected:
    QTabBar& bar() { return find<QTabBar>(tab.tabView(), "IBpaneBar_"); }
    // Clicks the middle of the tab with a real mouse event, so the bar's own handling of the
    // switch is tested too.
    void clickPane(int index) { QTest::mouseClick(&bar(), Qt::LeftButton, {}, bar().tabRect(index).center()); }

    RecordingNavigator navigator;
    PaneContext context{navigator};
    SampleTab tab{context};
};

TEST_F(TabController, PanesThatAreMadeLaterStartFilledAndLocked)
{
    tab.setLocked(true);
    // No pane exists yet, so there is none to ask and the action is off.
    EXPECT_FALSE(tab.validateMenuAction(StandardAction::Copy));
    tab.loadTab();
    // Loading twice must not fill the panes a second time.
    tab.loadTab();
    // The lock was set before the pane existed; it is applied after the filling.
    EXPECT_EQ(tab.log->calls, QStringList({"fill", "lock"}));
    EXPECT_TRUE(tab.log->locked());
}

TEST_F(TabController, LeavingAPaneUnzoomsItUnlessTheOtherRefuses)
{
    tab.loadTab();
    showWindow(tab.tabView());
    tab.rules->zoomUnZoom();

    tab.log->available = false;
    clickPane(1);
    EXPECT_EQ(tab.refusals, 1);
    EXPECT_EQ(bar().currentIndex(), 0);
    // The switch was refused, so the first pane stays current and keeps its zoom.
    EXPECT_TRUE(tab.rules->switches->isHidden());

    tab.log->available = true;
    clickPane(1);
    EXPECT_FALSE(tab.rules->switches->isHidden());
    // No pane was added under this value, so the selection fails.
    EXPECT_FALSE(tab.selectPane(Pane(7)));
    tab.perform(StandardAction::Copy);
    // Copy went to the pane now selected, and going there did not fill it again.
    EXPECT_EQ(tab.log->calls, QStringList({"fill", "copy"}));
}

} // namespace
} // namespace fenlock
