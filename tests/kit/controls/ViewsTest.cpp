/*
 * Checks views whose result depends on the room they get: the digits of a counter, the place of a
 * centred box and the type size of the large text window. The first two are measured directly
 * after a resize. The large text window manages its own lifetime, so its tests hold it by a
 * guarded pointer and watch that pointer become null.
 */
#include "kit/controls/PKBigTextWindow.h"
#include "kit/controls/TACenteredBox.h"
#include "kit/controls/TALCDNumberView.h"
#include "kit/forms/Layout.h"
#include "support/widgets/Driving.h"

#include <QPointer>

namespace fenlock::test {
namespace {

// Digits are right-aligned and the leading ones are dropped: four cells show 123456 as 3456. A
// view too narrow for one cell shows nothing, and the largest 32-bit value needs ten cells.
TEST(TALCDNumberView, ShowsTheLastDigitsThatFit)
{
    const struct {
        int width;
        quint32 value;
        const char* cells;
    } cases[] = {{60, 0, "   0"}, {60, 105, " 105"}, {60, 123456, "3456"},           {12, 42, "2"},
                 {11, 42, ""},    {1, 42, ""},       {140, 4294967295, "4294967295"}};
    for (const auto& [width, value, cells] : cases) {
        TALCDNumberView view;
        view.resize(width, 19);
        view.setValue(value);
        EXPECT_EQ(view.cells(), cells) << width;
    }
}

// Unknown is different from zero, which still shows its digit.
TEST(TALCDNumberView, ACountThatIsNotKnownLeavesEveryCellEmpty)
{
    TALCDNumberView view;
    view.resize(60, 19);
    view.setValue(7);
    view.clearValue();
    EXPECT_EQ(view.cells(), "    ");
    EXPECT_FALSE(view.hasValue());
    EXPECT_EQ(view.accessibleDescription(), "");
    view.setValue(0);
    EXPECT_EQ(view.cells(), "   0");
}

TEST(TACenteredBox, FollowsItsParentAlongTheChosenAxes)
{
    QWidget parent;
    TACenteredBox box(&parent);
    box.setGeometry(0, 7, 50, 120);
    box.setCenteredHorizontally(true);
    showWindow(parent);
    parent.resize(105, 100);
    settle();
    // The spare width is 105 − 50 = 55, and half of it is cut to 27. Only the horizontal axis was
    // chosen, so y keeps its 7.
    EXPECT_EQ(box.pos(), QPoint(27, 7));

    box.setCenteredVertically(true);
    box.centerInSuperview();
    // The box is taller than its parent, so half of 100 − 120 puts it at −10, sticking out equally
    // above and below.
    EXPECT_EQ(box.pos(), QPoint(27, -10));

    // Measured from the bottom, the half of the spare room is truncated: an odd point goes above the box.
    for (const auto& [height, top] : {std::pair{75, 13}, {121, -11}}) {
        // For 75 the spare room is 25, and 12 go below, which leaves 13 above. For 121 it is −21,
        // cut to −10 below, which leaves −11 above.
        box.resize(50, height);
        box.centerInSuperview();
        EXPECT_EQ(box.y(), top) << height;
    }
}

TEST(TACenteredBox, CentersInTheCellOfALayout)
{
    QWidget parent;
    auto* box = new TACenteredBox;
    box->setCenteredHorizontally(true);
    Column{Row{Panel{box, Width{50, new QLabel("Empty")}}}}.attachTo(&parent);
    parent.resize(250, 100);
    showWindow(parent);
    // (250 − 50) / 2 = 100, with the box as wide as its content and not as its cell.
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(box->width(), 50);
}

// Waits for the window with this very text, since an earlier one may still be active. The QPointer
// turns null when the window is destroyed.
QPointer<QWidget> displayed(const QString& text)
{
    PKBigTextWindow::displayText(text);
    EXPECT_TRUE(waitUntil(
        [&] { return QApplication::activeWindow() && QApplication::activeWindow()->accessibleName() == text; }));
    return QApplication::activeWindow();
}

TEST(PKBigTextWindow, ClosesAtAClickAKeyAnotherTextOrAnotherWindow)
{
    QWidget other;
    const std::function<void(QWidget&)> endings[] = {
        [](QWidget& window) { QTest::mousePress(&window, Qt::LeftButton); },
        [](QWidget& window) { QTest::keyPress(&window, Qt::Key_A); },
        [](QWidget&) { displayed("10.0.0.2"); },
        [&](QWidget&) { showWindow(other); },
    };
    for (const auto& end : endings) {
        const QPointer<QWidget> window = displayed("10.0.0.1");
        ASSERT_TRUE(window);
        end(*window);
        settle();
        // Null means that the window was destroyed and not merely hidden.
        EXPECT_FALSE(window);
    }
}

TEST(PKBigTextWindow, TakesTheLargestSizeThatFits)
{
    const QString address = "192.168.100.200";
    EXPECT_EQ(PKBigTextWindow::fontForText(address, {3000, 1000}).pixelSize(), 110);
    EXPECT_EQ(PKBigTextWindow::fontForText(address, {200, 1000}).pixelSize(), 30);
    EXPECT_EQ(PKBigTextWindow::fontForText(address, {3000, 120}).pixelSize(), 30);

    QFont font = PKBigTextWindow::fontForText(address, {800, 600});
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(address), 600);
    // The text must fit into 600 of the 800 wide room, and the next size, 10 larger, must not.
    // Together the two checks pin down the largest fitting step.
    font.setPixelSize(font.pixelSize() + 10);
    EXPECT_GT(QFontMetrics(font).horizontalAdvance(address), 600);
}

} // namespace
} // namespace fenlock::test
