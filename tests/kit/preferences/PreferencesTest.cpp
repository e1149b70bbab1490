/*
 * Drives the preferences window by mouse and keyboard, and compares its geometry, its stored panel
 * index and the log of panel hooks with what is expected. The tests share a fixture that holds the
 * prompts, the defaults and the sample controller. Most of them show a panel, switch with drag(),
 * and then read the window or the log.
 */
#include "Samples.h"
#include "platform/UserDefaults.h"
#include "support/widgets/Driving.h"
#include "support/widgets/Prompts.h"

#include <QWindow>

namespace fenlock::test {
namespace {

using testing::ElementsAre;

constexpr char lastPanelKey[] = "Last Preference Panel Index";

struct Preferences : testing::Test {
    /// Presses at the first of these positions, drags over the others, and lets go over the first panel.
    void drag(const QList<int>& xs)
    {
        auto& strip = find(*preferences.window(), "preferenceView_");
        QTest::mousePress(&strip, Qt::LeftButton, {}, {xs.front(), 30});
        for (const int x : xs)
            QTest::mouseMove(&strip, {x, 30});
        // The release is over the first panel on purpose: only the press and the moves choose a
        // panel, so after drag({200}) the second one stays.
        QTest::mouseRelease(&strip, Qt::LeftButton, {}, {1, 30});
        settle();
    }

    Prompts prompts;
    // Declared before the controller, which is constructed with a reference to it.
    UserDefaults defaults;
    SamplePreferences preferences{defaults};
};

} // namespace

TEST_F(Preferences, SwitchWithTheTopEdgeFixedAndSaveOnlyTheLastPanel)
{
    preferences.showPanel();
    settle();
    EXPECT_EQ(defaults.value(lastPanelKey), 0);
    const QRect before = preferences.window()->geometry();

    drag({10, 400, 10});
    drag({200, 5000});
    const QRect after = preferences.window()->geometry();
    EXPECT_EQ(after.topRight(), before.topRight());
    EXPECT_EQ(after.width(), 430);
    EXPECT_GT(after.height(), before.height());

    // A position left of the strip counts as the first panel, whose geometry has to come back
    // exactly.
    drag({200, -50});
    EXPECT_EQ(preferences.window()->geometry(), before);
    drag({200});
    preferences.window()->close();
    // A panel is initialized when it is first shown and not when it is shown again; the close
    // saves only the panel that is then in view.
    EXPECT_THAT(preferences.calls, ElementsAre("init 0", "init 2", "init 1", "save 1"));

    UserDefaults reread;
    SamplePreferences restarted(reread);
    restarted.showPanel();
    EXPECT_THAT(restarted.calls, ElementsAre("init 1"));
}

TEST_F(Preferences, ATallerPanelMovesTheWindowUpRatherThanBelowTheScreen)
{
    preferences.showPanel();
    settle();
    QWidget& window = *preferences.window();
    const QRect area = window.screen()->availableGeometry();
    // Leaves 10 pixels of the screen free below the window's frame.
    window.move(window.x(), area.bottom() - window.frameGeometry().height() - 10);
    settle();
    const QRect before = window.geometry();

    drag({400});
    // Growing by more than those 10 pixels proves that the window had to move up to fit.
    EXPECT_GT(window.height(), before.height() + 10);
    EXPECT_TRUE(area.contains(window.frameGeometry()));
    EXPECT_EQ(window.geometry().x(), before.x());
    drag({10});
    EXPECT_EQ(window.height(), before.height()) << "a shorter panel keeps the top edge where it was moved";
    EXPECT_LT(window.y(), before.y());
}

TEST_F(Preferences, TheStripPlacesItsIconsAndLabelsFromItsEdges)
{
    preferences.showPanel();
    const auto& strip = find<TAPreferenceView>(*preferences.window(), "preferenceView_");
    ASSERT_EQ(strip.size(), QSize(430, 71));
    // The numbers agree with cells that begin at 430 * i / 3 in whole numbers: 0, 143 and 286. The
    // last cell is 144 wide, so its icon begins at 286 + (144 - 40) / 2 = 338.
    EXPECT_EQ(strip.iconRect(0), QRect(51, 6, 40, 40));
    EXPECT_EQ(strip.iconRect(1), QRect(194, 6, 40, 40));
    EXPECT_EQ(strip.iconRect(2), QRect(338, 6, 40, 40));
    const QRect label = strip.labelRect(2);
    EXPECT_EQ(label.left(), 286);
    EXPECT_EQ(label.right(), 429);
    // QRect::bottom() is the last row inside the rectangle, hence 71 - 6 - 1 = 64.
    EXPECT_EQ(label.bottom(), 64) << "6 above the strip's bottom edge";
    EXPECT_GT(label.top(), strip.iconRect(2).bottom());
}

TEST_F(Preferences, TheWindowIsADialogOfItsOwnerAndClosesWithCtrlW)
{
    QWidget owner;
    showWindow(owner);
    preferences.showPanel(&owner);
    QWidget& window = *preferences.window();
    EXPECT_EQ(window.windowType(), Qt::Dialog);
    EXPECT_EQ(window.windowHandle()->transientParent(), owner.windowHandle()) << "so that it stays above the owner";
    EXPECT_FALSE(window.isModal());
    press(window, "Ctrl+W");
    EXPECT_FALSE(window.isVisible());
    EXPECT_THAT(preferences.calls, ElementsAre("init 0", "save 0"));
}

TEST_F(Preferences, APanelCanHoldTheWindow)
{
    preferences.showPanel();
    preferences.setCanSwitchPanel(false);
    drag({200});
    EXPECT_FALSE(preferences.window()->close());
    // One beep is for the refused switch and one for the refused close.
    EXPECT_EQ(prompts.takeBeeps(), 2);
    EXPECT_THAT(preferences.calls, ElementsAre("init 0"));
}

TEST_F(Preferences, OnlyPanelsWithANameAndAControllerAreOffered)
{
    // The numbers are names, controllers and the stored index. In the first case index 2 has a
    // name but no controller, so the first panel is shown instead.
    for (const auto& [names, controllers, stored] :
         {std::tuple{3, 2, 2}, {2, 3, 2}, {3, 3, -1}, {0, 3, 0}, {3, 0, 0}}) {
        defaults.setValue(lastPanelKey, stored);
        SamplePreferences odd(defaults, controllers);
        odd.names.resize(names);
        odd.showPanel();
        EXPECT_EQ(odd.calls, names && controllers ? QStringList{"init 0"} : QStringList());
        // Falling back to another panel must not overwrite the stored choice.
        EXPECT_EQ(defaults.value(lastPanelKey), stored);
        click(*odd.window(), "preferenceView_");
        EXPECT_TRUE(odd.window()->close());
    }
}

} // namespace fenlock::test
