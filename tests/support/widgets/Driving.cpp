/*
 * Finds widgets, windows and menu items, and works them with synthetic mouse, key, context menu
 * and drag events. A lookup that must succeed ends in `giveUp`, which throws, so it can return a
 * reference. `click`, `type` and `choose` first insist that the widget is not hidden in its
 * window.
 */
#include "support/widgets/Driving.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <stdexcept>

namespace fenlock::test {
namespace {

// "&Save" becomes "Save" and "R&&D" becomes "R&D", since the character after a mark is kept even
// when it is an ampersand.
QString withoutMnemonic(QString title)
{
    return title.replace(QRegularExpression("&(.)"), "\\1");
}

void requireVisible(const QWidget& widget)
{
    if (!widget.isVisibleTo(widget.window()))
        giveUp(widget.objectName() + " is hidden");
}

// A menu may fill or update itself on aboutToShow, so a closed one gets the signal before its
// items are read.
void announceOpening(QWidget& widget)
{
    if (auto* menu = qobject_cast<QMenu*>(&widget); menu && !menu->isVisible())
        emit menu->aboutToShow();
}

// This menu's own items come before those of its submenus when titles are equal. Hidden actions,
// and the menus below them, are passed over.
QAction* searchMenu(QWidget& menu, const QString& title)
{
    announceOpening(menu);
    for (QAction* action : menu.actions())
        if (action->isVisible() && withoutMnemonic(action->text()) == title)
            return action;
    for (const QAction* action : menu.actions())
        if (QAction* found = action->menu() && action->isVisible() ? searchMenu(*action->menu(), title) : nullptr)
            return found;
    return nullptr;
}

} // namespace

void giveUp(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

void showWindow(QWidget& window)
{
    window.show();
    window.activateWindow();
    // The window system grants activation later, if at all, so it has to be waited for.
    if (!waitUntil([&] { return window.isActiveWindow(); }))
        giveUp("The window did not become active");
    settle();
}

void settle()
{
    // A layout that changes asks its parent's to follow, one level for each round.
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    // processEvents alone can leave deferred deletions waiting, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget& findWidget(const QWidget& root, const QString& name)
{
    const QWidgetList all = root.findChildren<QWidget*>(name);
    if (all.isEmpty())
        giveUp("There is no widget named " + name);
    // Comparing windows keeps out dialogs that are children of `root`. If no match is visible, the
    // first hidden one is returned, so that tests can examine it too.
    const auto shown = std::find_if(all.begin(), all.end(), [&](QWidget* widget) {
        return widget->window() == root.window() && widget->isVisibleTo(&root);
    });
    return shown != all.end() ? **shown : *all.front();
}

QAbstractButton& findButton(const QWidget& root, const QString& title)
{
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>())
        if (button->window() == root.window() && button->isVisibleTo(&root) && textOf(*button) == title)
            return *button;
    giveUp("There is no button titled " + title);
}

QWidget* findWindow(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == title)
            return window;
    return nullptr;
}

QString textOf(const QWidget& widget)
{
    // Buttons come first, because their `text` property would still hold the mnemonic marks.
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return withoutMnemonic(button->text());
    for (const char* property : {"text", "currentText", "plainText"})
        if (const QVariant value = widget.property(property); value.isValid())
            return value.toString();
    giveUp(widget.objectName() + " shows no text");
}

void click(QWidget& widget)
{
    requireVisible(widget);
    // These may be wider than the part that takes clicks.
    const bool atIndicator = qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget);
    QTest::mouseClick(&widget, Qt::LeftButton, {},
                      atIndicator ? QPoint(8, widget.height() / 2) : widget.rect().center());
}

void type(QWidget& field, const QString& keys)
{
    requireVisible(field);
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    // The first key typed replaces the selection; with no keys, Backspace has to empty the field.
    if (keys.isEmpty())
        QTest::keyClick(&field, Qt::Key_Backspace);
    // Going by code points keeps a character beyond 16 bits in one key event. "é" has no ASCII
    // key, so it is sent as Key_unknown with its text.
    for (const char32_t character : keys.toUcs4()) {
        const auto key = character < 0x80 ? QTest::asciiToKey(char(character)) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &field, key, QString::fromUcs4(&character, 1), {});
    }
}

void press(QWidget& window, const QString& keys)
{
    QWidget* focused = window.focusWidget();
    QTest::keySequence(focused ? focused : &window, QKeySequence(keys));
}

void choose(QComboBox& popUp, const QString& title)
{
    requireVisible(popUp);
    if (!popUp.isEnabled())
        return;
    popUp.showPopup();
    // For a title that is not there, findText gives -1 and the index is invalid, without flags. A
    // missing item thus fails the same check as a disabled one.
    const QModelIndex item = popUp.model()->index(popUp.findText(title), 0);
    if (!item.flags().testFlag(Qt::ItemIsEnabled)) {
        popUp.hidePopup();
        giveUp(popUp.objectName() + " does not offer " + title + " among " + itemTitles(popUp).join(", "));
    }
    popUp.view()->setCurrentIndex(item);
    // Setting the index only moves the highlight; Return makes the choice, so the pop-up also
    // emits its signals.
    QTest::keyPress(popUp.view(), Qt::Key_Return);
}

QStringList itemTitles(const QComboBox& popUp)
{
    QStringList titles;
    for (int index = 0; index < popUp.count(); ++index)
        titles << (popUp.itemData(index, Qt::AccessibleDescriptionRole) == "separator" ? "-" : popUp.itemText(index));
    return titles;
}

QStringList itemTitles(QMenu& menu)
{
    announceOpening(menu);
    QStringList titles;
    for (const QAction* action : menu.actions())
        if (action->isVisible())
            titles << (action->isSeparator() ? "-" : withoutMnemonic(action->text()));
    return titles;
}

QAction& findCommand(QWidget& menu, const QString& title)
{
    QAction* action = searchMenu(menu, title);
    if (!action)
        giveUp("There is no menu item titled " + title);
    return *action;
}

void chooseCommand(QWidget& menu, const QString& title)
{
    QAction& action = findCommand(menu, title);
    if (!action.isEnabled())
        giveUp("The menu item " + title + " is disabled");
    // The menu closes first, since `trigger` may not return until a dialog that it opens is
    // closed.
    if (qobject_cast<QMenu*>(&menu))
        menu.hide();
    action.trigger();
}

QMenu* openContextMenu(QWidget& widget, const QPoint& position)
{
    // With an older pop-up closed, the one found at the end was opened by this click.
    if (QWidget* open = QApplication::activePopupWidget())
        open->close();
    QTest::mousePress(&widget, Qt::RightButton, {}, position);
    // QTest's mouse press brings no context menu event, so one is sent by hand. A menu shown with
    // `exec` would hold up sendEvent until it closed.
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, widget.mapToGlobal(position));
    QApplication::sendEvent(&widget, &event);
    QTest::mouseRelease(&widget, Qt::RightButton, {}, position);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

bool drop(QWidget& widget, const QMimeData& data, const QPoint& position, Qt::DropAction action)
{
    QDragEnterEvent enter(position, action, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&widget, &enter);
    if (!enter.isAccepted())
        return false;

    QDragMoveEvent move(position, action, &data, Qt::LeftButton, {});
    // Drag events start out ignored. Accepting this one beforehand lets a widget that decides on
    // entering, and does not handle moves, still get the drop.
    move.accept();
    QApplication::sendEvent(&widget, &move);
    if (!move.isAccepted()) {
        // The widget had accepted the drag, so it is told of the end and can undo any
        // highlighting.
        QDragLeaveEvent leave;
        QApplication::sendEvent(&widget, &leave);
        return false;
    }

    QDropEvent release(position, action, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&widget, &release);
    return release.isAccepted();
}

} // namespace fenlock::test
