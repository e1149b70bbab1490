#pragma once

// Uses windows as a user would. What a user could not do (the widget is missing or hidden, the item is not offered)
// ends the test with a failure. A disabled control takes the click and, as on the screen, does nothing.

#include "support/Testing.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QMenu>
#include <QTest>

class QMimeData;

namespace fenlock::test {

/// Ends the test with a failure.
[[noreturn]] void giveUp(const QString& reason);

/// Shows a window and makes it the active one, so that focus and shortcuts work.
void showWindow(QWidget& window);

/// Lets pending layouts, paintings and deletions happen.
void settle();

QWidget& findWidget(const QWidget& root, const QString& name);

/// The widget that is the member `name` of a form below `root`; of several, the one that is visible.
template <class Widget = QWidget>
Widget& find(const QWidget& root, const QString& name)
{
    auto* widget = dynamic_cast<Widget*>(&findWidget(root, name));
    if (!widget)
        giveUp(name + " is of another class");
    return *widget;
}

/// The visible button (push, check or radio) with that title.
QAbstractButton& findButton(const QWidget& root, const QString& title);

/// The visible window with that title; null when there is none.
QWidget* findWindow(const QString& title);

/// What a label, field, button, pop-up or text view shows.
QString textOf(const QWidget& widget);
inline QString textOf(const QWidget& root, const QString& name)
{
    return textOf(find(root, name));
}

void click(QWidget& widget);
inline void click(const QWidget& root, const QString& name)
{
    click(find(root, name));
}
inline void clickButton(const QWidget& root, const QString& title)
{
    click(findButton(root, title));
}

/// Selects all that a field holds and types `keys` over it, one character at a time.
void type(QWidget& field, const QString& keys);
inline void type(const QWidget& root, const QString& name, const QString& keys)
{
    type(find(root, name), keys);
}

/// Presses keys such as "Ctrl+C" or "Escape" in a window: shortcuts see them first, then the focused widget.
void press(QWidget& window, const QString& keys);

/// Chooses an item of a pop-up.
void choose(QComboBox& popUp, const QString& title);
inline void choose(const QWidget& root, const QString& name, const QString& title)
{
    choose(find<QComboBox>(root, name), title);
}

/// The titles of a pop-up or menu; a separator reads "-".
QStringList itemTitles(const QComboBox& popUp);
QStringList itemTitles(QMenu& menu);

/// An item of a menu or menu bar, or of a menu below it, in the state in which the user would find it.
QAction& findCommand(QWidget& menu, const QString& title);

/// Chooses such an item, which must be enabled.
void chooseCommand(QWidget& menu, const QString& title);

/// Right-clicks and returns the menu that opened, if any.
QMenu* openContextMenu(QWidget& widget, const QPoint& position);

/// Drags data to a point of a widget and lets go. False when it was not accepted.
bool drop(QWidget& widget, const QMimeData& data, const QPoint& position, Qt::DropAction action = Qt::CopyAction);

} // namespace fenlock::test
