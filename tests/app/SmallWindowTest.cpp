#include "app/AppTest.h"

#include <QTest>

namespace fenlock {
namespace {

using namespace test;
using SmallWindows = AppTest;

TEST_F(SmallWindows, MaximizingShowsOneWhoseChoicesComeBackWithTheMainWindow)
{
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
    ASSERT_TRUE(special && special != &normal);
    click(*special, "IBzoom_");
    EXPECT_TRUE(window().isVisible() && !window().isMaximized());
    EXPECT_EQ(window().size(), size);
    EXPECT_EQ(textOf(window(), "IBpopUpButton1_"), "Mail");

    chooseFromMenu("Zoom");
    EXPECT_FALSE(exitStatus);
    normal.close();
    EXPECT_EQ(exitStatus, EXIT_SUCCESS);
}

} // namespace
} // namespace fenlock
