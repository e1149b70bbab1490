/*
 * Carries out one random user action for each call of step() and returns a line that says what was
 * done. An open popup is served first, then the active modal dialog, else one of the shown
 * windows; in a window the action is a key press or something done to one of its controls. Choices
 * are drawn through below() from a single generator, so a draw added, dropped or moved, or an
 * entry added to the lists, gives a different walk for the same seed. An event may open a dialog
 * with its own event loop, so step() can be entered again before it returns.
 */
#include "walk/Walker.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

namespace fenlock::test {
namespace {

/// Keys that every window may take, shortcuts among them. Quitting and closing are left to the menus, which reach them
/// less often: the walk starts the application again, but would spend its time starting.
const QStringList windowKeys = {"Escape", "Return",       "Tab",    "Shift+Tab", "Space",  "Up",     "Down",
                                "Left",   "Right",        "Delete", "Backspace", "Ctrl+A", "Ctrl+C", "Ctrl+X",
                                "Ctrl+V", "Ctrl+Z",       "Ctrl+N", "Ctrl+D",    "Ctrl+E", "Ctrl+I", "Ctrl+S",
                                "Ctrl+O", "Ctrl+P",       "Ctrl+L", "Ctrl+F",    "Ctrl+,", "Ctrl+1", "Ctrl+2",
                                "Ctrl+3", "Ctrl+Shift+M", "F1"};

/// What a user would type: addresses, jokers, names, bounds, text that means something to a format, and long lines.
const QStringList typed = {"10.0.0.1", "192.168.1.*", "255.255.255.255", "0",     "65535",   "99999",
                           "-1",       "localhost",   "example.org",     "a",     "Walk",    "%@ %d %s &",
                           "   ",      "é€😀",         QString(300, 'x'), "1.2.3", "*.*.*.*", "8080",
                           "12:30"};

// The size test matters to more than visibility: actOn() passes width and height to below(), whose
// bound must be at least 1. Disabled widgets are out, which is how the walk keeps off buttons that
// its caller has disabled.
bool usable(const QWidget& widget)
{
    return widget.isVisible() && widget.isEnabled() && widget.width() > 0 && widget.height() > 0;
}

/// The controls of a window that a click or a key can reach.
QList<QWidget*> controlsOf(const QWidget& window)
{
    QList<QWidget*> controls;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        // findChildren() also descends into dialogs that have this window as their parent; their
        // widgets belong to another window and are left out.
        if (!usable(*child) || child->window() != &window)
            continue;
        // The casts let in controls whose focus policy is NoFocus; the policy test at the end lets
        // in any other widget that takes focus.
        if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QComboBox*>(child) ||
            qobject_cast<QLineEdit*>(child) || qobject_cast<QAbstractSpinBox*>(child) ||
            qobject_cast<QAbstractSlider*>(child) || qobject_cast<QTabBar*>(child) || qobject_cast<QMenuBar*>(child) ||
            qobject_cast<QTextEdit*>(child) || qobject_cast<QPlainTextEdit*>(child) ||
            qobject_cast<QAbstractItemView*>(child) || child->focusPolicy() != Qt::NoFocus)
            controls << child;
    }
    return controls;
}

/// As keyClicks, which takes ASCII alone: other characters come as a key without a code, as an input method sends them.
void typeText(QWidget& field, const QString& text)
{
    // Goes by UTF-16 units but sends a surrogate pair as one event. "é€😀" has four units: two go
    // singly, then the pair at index 2 goes whole and moves the index to 3, so that the loop ends.
    // A high surrogate at the very end, left by a cut in typeInto(), goes alone.
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        if (character.unicode() < 0x80) {
            QTest::keyClick(&field, char(character.unicode()));
            continue;
        }
        const qsizetype length = character.isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, text.mid(at, length), Qt::NoModifier);
        at += length - 1;
    }
}

QString describe(const QWidget& widget)
{
    const QString name = widget.objectName().isEmpty() ? QString() : ' ' + widget.objectName();
    return widget.metaObject()->className() + name + " in \"" + widget.window()->windowTitle() + '"';
}

} // namespace

QString Walker::step()
{
    if (QWidget* menu = QApplication::activePopupWidget())
        return actInMenu(*menu);

    // Events are sent to the widgets straight, past Qt's modality: a user could not reach the other windows.
    QWidget* window = QApplication::activeModalWidget();
    if (!window) {
        QList<QWidget*> windows;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (usable(*top) && top->isWindow())
                windows << top;
        // topLevelWidgets() promises no order, so the windows are sorted by title and name before
        // the draw; otherwise the same number could pick another window in another run.
        std::ranges::sort(windows, {}, [](const QWidget* top) { return top->windowTitle() + top->objectName(); });
        if (windows.isEmpty())
            return "no window";
        window = windows[below(int(windows.size()))];
    }
    window->activateWindow();
    if (below(8) == 0)
        return pressKeys(*window);
    const QList<QWidget*> controls = controlsOf(*window);
    if (controls.isEmpty())
        return pressKeys(*window);
    return actOn(*controls[below(int(controls.size()))]);
}

QString Walker::actInMenu(QWidget& menu)
{
    auto* opened = qobject_cast<QMenu*>(&menu);
    // A popup that is no QMenu, such as the list of a combo box, is closed at once and without a
    // draw; a menu is closed one time in six.
    if (!opened || below(6) == 0) {
        QTest::keyClick(&menu, Qt::Key_Escape);
        return "closes a menu";
    }
    QList<QAction*> actions;
    for (QAction* action : opened->actions())
        if (action->isVisible() && !action->isSeparator())
            actions << action;
    if (actions.isEmpty()) {
        QTest::keyClick(&menu, Qt::Key_Escape);
        return "closes an empty menu";
    }
    QAction* chosen = actions[below(int(actions.size()))];
    // Read before the click, which may run a whole dialog and outlast the menu and its action. If
    // the entry has a submenu, that becomes the active popup and the next step goes on in it.
    const QString title = chosen->text();
    const QRect place = opened->actionGeometry(chosen);
    QTest::mouseClick(opened, Qt::LeftButton, {}, place.center());
    return "chooses \"" + title + "\" from a menu";
}

QString Walker::actOn(QWidget& widget)
{
    // Built first because the events below may destroy the widget before the line is returned.
    const QString what = describe(widget);
    if (auto* bar = qobject_cast<QMenuBar*>(&widget)) {
        const QList<QAction*> menus = bar->actions();
        if (menus.isEmpty())
            return "finds an empty menu bar";
        QAction* menu = menus[below(int(menus.size()))];
        // The menu that this opens is left for the next step, which finds it as the active popup.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu).center());
        return "opens the menu " + menu->text();
    }
    if (qobject_cast<QLineEdit*>(&widget) || qobject_cast<QAbstractSpinBox*>(&widget) ||
        qobject_cast<QTextEdit*>(&widget) || qobject_cast<QPlainTextEdit*>(&widget))
        return typeInto(widget);
    if (qobject_cast<QComboBox*>(&widget)) {
        widget.setFocus(Qt::OtherFocusReason);
        // The arrow keys change the choice without opening the list.
        QTest::keyClick(&widget, below(2) ? Qt::Key_Down : Qt::Key_Up);
        return "steps through " + what;
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) {
        QWidget* area = view->viewport();
        // The viewport can be empty although the view is not: a width of 0 becomes below(1), which
        // is 0. Clicks go to the viewport, keys to the view itself.
        const QPoint point(below(std::max(1, area->width())), below(std::max(1, area->height())));
        switch (below(5)) {
        case 0:
            QTest::mouseDClick(area, Qt::LeftButton, {}, point);
            return "double-clicks " + what;
        case 1:
            QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, point);
            return "shift-clicks " + what;
        case 2: {
            view->setFocus(Qt::OtherFocusReason);
            const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Delete, Qt::Key_Space, Qt::Key_Return};
            QTest::keyClick(view, keys[below(5)]);
            return "presses a key in " + what;
        }
        // Takes 3 and 4, so two in five are plain clicks.
        default:
            QTest::mouseClick(area, Qt::LeftButton, {}, point);
            return "clicks " + what;
        }
    }
    // A button is clicked in its centre without a draw; other widgets get the centre half the
    // time, else any point from 0 to width - 1 and height - 1.
    if (qobject_cast<QAbstractButton*>(&widget) || below(2)) {
        QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center());
        return "clicks " + what;
    }
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(below(widget.width()), below(widget.height())));
    return "clicks somewhere in " + what;
}

QString Walker::pressKeys(QWidget& window)
{
    const QString keys = windowKeys[below(int(windowKeys.size()))];
    // The focus may be in another window, whose widget must not get these keys; the window itself
    // then takes them.
    QWidget* target = QApplication::focusWidget() && QApplication::focusWidget()->window() == &window
                          ? QApplication::focusWidget()
                          : &window;
    QTest::keySequence(target, QKeySequence(keys));
    return "presses " + keys + " in \"" + window.windowTitle() + '"';
}

QString Walker::typeInto(QWidget& field)
{
    field.setFocus(Qt::OtherFocusReason);
    // Selects the old content, so that the typed text replaces it.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    const QString text = typed[below(int(typed.size()))];
    // Half the time the whole text, else its first 1 to size characters: for "8080", 1 + below(4)
    // gives 1 to 4. An entry of the list must therefore not be empty, or below() would get 0.
    typeText(field, text.left(below(2) ? int(text.size()) : 1 + below(int(text.size()))));
    // Return commits the text one time in three; otherwise it stays as typed, for later steps to
    // leave or change.
    if (below(3) == 0)
        QTest::keyClick(&field, Qt::Key_Return);
    return "types into " + describe(field);
}

} // namespace fenlock::test
