/*
 * Drives the kit's buttons with simulated mouse and keyboard input and compares the signals and
 * the checked state with tables of expectations. The helpers press, drag and release at given
 * points, so a test can leave a button and come back as a user would. Signal spies count the
 * clicks, which shows the difference between a change of state and a report of it.
 */
#include "kit/controls/FLBlueButton.h"
#include "kit/controls/FLRoundedTextField.h"
#include "kit/controls/TADisclosureTriangleView.h"
#include "kit/controls/TAGrayRoundButton.h"
#include "support/widgets/Driving.h"
#include "support/widgets/Pointer.h"

#include <QSignalSpy>

namespace fenlock::test {
namespace {

constexpr QPointF inside(5, 5);
constexpr QPointF outside(-20, 5);

// The position of the release does not matter by itself. Without a drag the click counts even when
// released outside, and after drags only the last one decides. The disabled button is expected to
// give the same counts as the enabled one, unlike FLBlueButton below.
TEST(FLControl, TheLastDragDecidesAClick)
{
    const struct {
        const char* name;
        QList<QPointF> drags;
        QPointF release;
        int clicks;
    } cases[] = {
        {"no drag", {}, inside, 1},
        {"released outside without a drag", {}, outside, 1},
        {"dragged out", {outside}, outside, 0},
        {"dragged out, released inside", {outside}, inside, 0},
        {"dragged out and back", {outside, inside}, inside, 1},
    };
    for (const bool enabled : {true, false}) {
        for (const auto& [name, drags, release, clicks] : cases) {
            TAGrayRoundButton button;
            button.setEnabled(enabled);
            const QSignalSpy clicked(&button, &QAbstractButton::clicked);
            pressAt(button, inside);
            for (const QPointF point : drags)
                dragTo(button, point);
            releaseAt(button, release);
            EXPECT_EQ(clicked.size(), clicks) << name << ", enabled: " << enabled;
            // Whatever the drags did, the button must not stay pressed after the release.
            EXPECT_FALSE(button.isDown()) << name;
        }
    }
}

TEST(TADisclosureTriangleView, TurnsWithEachClickAndResetsSilently)
{
    TADisclosureTriangleView triangle;
    const QSignalSpy clicked(&triangle, &QAbstractButton::clicked);
    for (const bool open : {true, false, true}) {
        clickAt(triangle, inside);
        EXPECT_EQ(triangle.isChecked(), open);
    }
    // The triangle is open after the third click, so this really closes it. The count of 3 below
    // shows that no signal went out.
    triangle.resetDisclosure();
    EXPECT_FALSE(triangle.isChecked());
    EXPECT_EQ(clicked.size(), 3);
}

// Toggle changes and signals at both clicks. Radio stays on at the second click and does not
// signal again. Momentary signals twice but is off after each click.
TEST(FLBlueButton, TwoClicksByMouseOrKeyboard)
{
    using enum FLBlueButton::Behavior;
    const struct {
        FLBlueButton::Behavior behavior;
        int actions;
        bool onAfterFirst;
        bool onAfterSecond;
    } cases[] = {{Toggle, 2, true, false}, {Radio, 1, true, true}, {Momentary, 2, false, false}};

    for (const bool byMouse : {true, false}) {
        for (const auto& [behavior, actions, onAfterFirst, onAfterSecond] : cases) {
            FLBlueButton button("Day", FLBlueButton::Segment::Left, behavior);
            const QSignalSpy clicked(&button, &QAbstractButton::clicked);
            for (const bool on : {onAfterFirst, onAfterSecond}) {
                byMouse ? clickAt(button, inside) : QTest::keyClick(&button, Qt::Key_Space);
                EXPECT_EQ(button.isChecked(), on);
            }
            EXPECT_EQ(clicked.size(), actions);
        }
    }
}

TEST(FLBlueButton, IgnoresClicksWhenDisabledOrBorderless)
{
    FLBlueButton button("Day", FLBlueButton::Segment::Left);
    const QSignalSpy clicked(&button, &QAbstractButton::clicked);
    button.setEnabled(false);
    clickAt(button, inside);
    // Enabled again, so that the missing border alone has to stop the second click.
    button.setEnabled(true);
    button.setBordered(false);
    clickAt(button, inside);
    EXPECT_FALSE(button.isChecked());
    // The count matters beside the checked state: two clicks that both toggled would also leave
    // the button off.
    EXPECT_EQ(clicked.size(), 0);
}

TEST(FLRoundedTextField, DropsItsMenuBelowItself)
{
    QWidget window;
    FLRoundedTextField label("Mail & News", &window);
    window.setGeometry(100, 100, 300, 200);
    showWindow(window);
    // Qt makes a keyboard shortcut from an ampersand in a button's text, so an empty shortcut
    // shows that it is taken as a plain character.
    EXPECT_TRUE(label.shortcut().isEmpty());
    clickAt(label, inside);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    QMenu menu;
    menu.addAction("Copy");
    label.setMenu(&menu);
    // A press without a release must be enough to open the menu, aligned with the left edge and 5
    // below the label.
    pressAt(label, inside);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.geometry().topLeft(), label.mapToGlobal(QPoint(0, label.height() + 5)));

    menu.close();
    QTest::keyClick(&label, Qt::Key_Space);
    EXPECT_TRUE(menu.isVisible());
}

} // namespace
} // namespace fenlock::test
