/*
 * Checks how maximizing the main window replaces it with a small monitoring window, and how the
 * zoom button moves on from there. With Shift held, the button brings up a second form of the
 * small window; without it, the main window returns with the choices made meanwhile. What counts
 * is the state of the keys at the moment of the zoom, which the second test sets apart from the
 * mouse events.
 */
#include "app/AppTest.h"
#include "kit/controls/KeyState.h"

#include <QTest>

namespace fenlock {
namespace {

using namespace test;
using SmallWindows = AppTest;

TEST_F(SmallWindows, MaximizingShowsOneWhoseChoicesComeBackWithTheMainWindow)
{
    // Stored before the launch, this shows up below as the small window's stay-on-top flag.
    UserDefaults().setValue("Floating", true);
    launch(User::Standard);
    app->showPane(Pane::Traffic);
    const QSize size = window().size();
    window().showMaximized();
    ASSERT_TRUE(waitUntil([&] { return findWindow("Fenlock Monitoring"); }));
    QWidget& normal = *findWindow("Fenlock Monitoring");
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(normal.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(find(normal, "IBresetButton_").isEnabled());

    choose(normal, "IBpopUpButton1_", "Mail");
    QTest::mouseClick(&find(normal, "IBzoom_"), Qt::LeftButton, Qt::ShiftModifier);
    QWidget* special = findWindow("Fenlock Monitoring");
    // Both small windows bear the same title, so only their addresses tell them apart.
    ASSERT_TRUE(special && special != &normal);
    click(*special, "IBzoom_");
    EXPECT_TRUE(window().isVisible() && !window().isMaximized());
    EXPECT_EQ(window().size(), size);
    EXPECT_EQ(textOf(window(), "IBpopUpButton1_"), "Mail");

    chooseFromMenu("Zoom");
    EXPECT_FALSE(exitStatus);
    press(normal, "Ctrl+W"); // As the main window's Close Window does, this ends the program.
    EXPECT_EQ(exitStatus, EXIT_SUCCESS);
}

TEST_F(SmallWindows, TheKeysCountAsTheyAreAtTheZoomAndNotAsTheLastEventLeftThem)
{
    // A failed ASSERT leaves the test early; the guard clears the simulated keys even then, so
    // that they do not carry over into later tests.
    const auto release = qScopeGuard([] { setHeldKeys(std::nullopt); });
    launch(User::Standard);
    app->showPane(Pane::Traffic);
    // Shift was down at the last click in the window, and is up when the window manager zooms it.
    QTest::mouseClick(&find(window(), "IBhistogram_"), Qt::LeftButton, Qt::ShiftModifier);
    setHeldKeys(Qt::NoModifier);
    window().showMaximized();
    ASSERT_TRUE(waitUntil([&] { return findWindow("Fenlock Monitoring"); }));
    QWidget& normal = *findWindow("Fenlock Monitoring");

    setHeldKeys(Qt::ShiftModifier);
    click(normal, "IBzoom_");
    QWidget* special = findWindow("Fenlock Monitoring");
    ASSERT_TRUE(special && special != &normal);
    EXPECT_GT(special->width(), normal.width()) << "the strip of six gauges, after the block of three";
}

} // namespace
} // namespace fenlock
