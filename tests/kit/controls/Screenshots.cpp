/*
 * Shows the kit's controls on one sheet, in rows by control and columns by state, and takes a
 * second picture of the large type window. The small builder functions make one cell for a given
 * state, and inEachState calls them once per column. States are set on the widgets directly
 * instead of being caused by a pointer, so several can be seen at once.
 */
#include "kit/controls/ArrowButton.h"
#include "kit/controls/BackgroundViews.h"
#include "kit/controls/DVSearchTextField.h"
#include "kit/controls/FLBlueButton.h"
#include "kit/controls/FLRoundedTextField.h"
#include "kit/controls/NSTextViewWithLinks.h"
#include "kit/controls/PKBigTextWindow.h"
#include "kit/controls/TADisclosureTriangleView.h"
#include "kit/controls/TADrawingUtilities.h"
#include "kit/controls/TAGrayRoundButton.h"
#include "kit/controls/TALCDNumberView.h"
#include "kit/controls/TAPopUpButton.h"
#include "kit/controls/TAURLView.h"
#include "kit/forms/Layout.h"
#include "kit/look/Pictures.h"
#include "support/widgets/Driving.h"
#include "support/widgets/Screenshot.h"

namespace fenlock::test {
namespace {

// The order matches the column headings of the sheet, and inEachState lists the same four in the
// same order.
enum class State { Normal, Hovered, Pressed, Disabled };

// Sets the state by hand. WA_UnderMouse is the attribute Qt itself sets on a hovered widget, so no
// pointer is needed. The button comes back with its own type, so a caller can nest the call in a
// layout or go on with methods of that class.
template <class Button>
Button* inState(Button* button, State state, bool checked = false)
{
    button->setAttribute(Qt::WA_UnderMouse, state == State::Hovered);
    button->setDown(state == State::Pressed);
    button->setEnabled(state != State::Disabled);
    button->setChecked(checked);
    return button;
}

// Gives five cells, the title and one for each state, which is why the heading row starts with an
// empty cell. `make` is called anew for each column, since a widget can stand in only one place.
std::vector<LayoutItem> inEachState(const QString& title, const std::function<LayoutItem(State)>& make)
{
    std::vector<LayoutItem> row{new QLabel(title)};
    for (const State state : {State::Normal, State::Hovered, State::Pressed, State::Disabled})
        row.push_back(Row{make(state), Stretch{}});
    return row;
}

LayoutItem arrows(State state)
{
    return Row{
        inState(accessible(new TADisclosureTriangleView, "Closed"), state),
        inState(accessible(new TADisclosureTriangleView, "Open"), state, true),
        inState(new ArrowButton(Qt::LeftArrow, "Back"), state),
    };
}

LayoutItem link(State state)
{
    auto* view = inState(new TAURLView, state);
    view->setTitle("Visit the web site");
    return view;
}

LayoutItem chooser(State state)
{
    auto* label = inState(new FLRoundedTextField("Mail & News"), state);
    // This is what sets the chooser apart from the caption row, which uses the same class without
    // it.
    label->setRoundsAllBorders(true);
    return label;
}

LayoutItem segments(State state, const QIcon& icon = {})
{
    using enum FLBlueButton::Segment;
    std::vector<LayoutItem> bar;
    for (const auto& [title, segment] : {std::pair{"In", Left}, {"Out", Middle}, {"Both", Right}}) {
        // The left segment is on and the other two are off, so both looks appear in each state.
        auto* button = inState(new FLBlueButton(title, segment), state, segment == Left);
        button->setIcon(icon);
        bar.push_back(button);
    }
    // Without spacing the three segments touch and read as one bar.
    return Row(bar).spacing(0);
}

LayoutItem popUp(State state)
{
    // The pressed state has no picture here, and an empty item keeps the column in place. The
    // other states repeat by hand the parts of inState that apply.
    if (state == State::Pressed)
        return {};
    auto* button = accessible(new TAPopUpButton, "Unit");
    button->setAttribute(Qt::WA_UnderMouse, state == State::Hovered);
    button->setEnabled(state != State::Disabled);
    button->addItems({"Bytes per second", "Bits per second"});
    return button;
}

LayoutItem counter(quint32 value)
{
    auto* view = new TALCDNumberView;
    view->setValue(value);
    return view;
}

DVSearchTextField* search(const QString& content)
{
    auto* field = new DVSearchTextField;
    // The ticked scope gives the empty field a placeholder to show. The cancel button appears only
    // when there is text to clear.
    field->addSearchScope("Source Address", 1)->setChecked(true);
    field->setText(content);
    field->showCancelButton(!content.isEmpty());
    return field;
}

LayoutItem applications(int count)
{
    auto* label = new QLabel;
    label->setPixmap(TADrawingUtilities::imageOfSize({56, 56}, QStringList(count, "Not installed")));
    return label;
}

TEST(Screenshots, Controls)
{
    auto* linkedText = accessible(new NSTextViewWithLinks, "Text");
    linkedText->setHtml("Text with <a href='https://example.org/'>a link</a> in it.");
    linkedText->setFixedHeight(56);
    // Kept in a variable because it needs the focus later, once it is part of the sheet.
    DVSearchTextField* focused = search("192.168");

    auto* card = new TAWhiteBackgroundView;
    Row{counter(0), counter(2048), counter(1234567890)}.attachTo(card, CardMargins);

    QWidget sheet;
    Column{
        Grid{
            {{}, Heading{"Normal"}, Heading{"Hovered"}, Heading{"Pressed"}, Heading{"Disabled"}},
            inEachState("Round button", [](State state) { return inState(new TAGrayRoundButton, state); }),
            inEachState("Arrows", arrows),
            inEachState("Link", link),
            inEachState("Caption", [](State state) { return inState(new FLRoundedTextField("Address:"), state); }),
            inEachState("Chooser", chooser),
            inEachState("Segments", [](State state) { return segments(state); }),
            inEachState("With pictures", [](State state) { return segments(state, picture("Alert Informational")); }),
            inEachState("Pop-up", popUp),
        },
        Heading{"Search"},
        Row{search({}), search("eth0"), focused},
        Heading{"Counters, on a card"},
        card,
        Heading{"Applications and linked text"},
        Row{applications(1), applications(2), applications(3), applications(5), Grow{linkedText}},
    }
        .attachTo(&sheet);
    // Qt remembers the focus of a window that is not shown yet, so the field has it when the sheet
    // appears.
    focused->setFocus();
    showWindow(sheet);
    screenshot(sheet, "controls");
}

TEST(Screenshots, LargeType)
{
    PKBigTextWindow::displayText("192.168.1.20");
    // The large type opens its own window and is reachable only as the active one. The assertion
    // also guards the next line, which dereferences that pointer.
    ASSERT_TRUE(waitUntil([] { return qobject_cast<PKBigTextWindow*>(QApplication::activeWindow()) != nullptr; }));
    screenshot(*QApplication::activeWindow(), "large-type");
    QApplication::activeWindow()->close();
    // Lets the closing finish, so that the window does not reach into the next test.
    settle();
}

} // namespace
} // namespace fenlock::test
