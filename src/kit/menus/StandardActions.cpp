/*
 * Lets Copy and Select All act on whichever text field has the focus, and otherwise on the pane
 * that made the command. `visitTextField` finds the field for both the validating and the
 * performing side, so the two agree on who is asked. An empty result means that no field is
 * concerned, and then the functions given to `newStandardCommand` decide. The command that closes
 * a window is made here too.
 */
#include "kit/menus/Command.h"
#include "platform/Text.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace fenlock {
namespace {

bool hasSelection(const QLineEdit& field)
{
    // QLineEdit copies nothing in the other echo modes, such as for passwords, so Copy is not
    // offered there.
    return field.hasSelectedText() && field.echoMode() == QLineEdit::Normal;
}

// The two text views share no base class with `textCursor`, hence the template; a QLineEdit
// prefers the overload above.
bool hasSelection(const auto& view)
{
    return view.textCursor().hasSelection();
}

/// What `visit` makes of the focused text field; none when there is no such field, or `action` is not for it.
std::optional<bool> visitTextField(StandardAction action, const auto& visit)
{
    QWidget* focused = action == StandardAction::Print ? nullptr : QApplication::focusWidget();
    // These widgets hold the focus on behalf of their inner line edit. A combo box that is not
    // editable has none, so `focused` becomes null and the casts below all fail.
    if (qobject_cast<QAbstractSpinBox*>(focused) || qobject_cast<QComboBox*>(focused))
        focused = focused->findChild<QLineEdit*>();
    if (auto* field = qobject_cast<QLineEdit*>(focused))
        return visit(*field);
    if (auto* view = qobject_cast<QTextEdit*>(focused))
        return visit(*view);
    if (auto* view = qobject_cast<QPlainTextEdit*>(focused))
        return visit(*view);
    return {};
}

std::pair<const char*, QKeySequence::StandardKey> titleAndKeyOf(StandardAction action)
{
    // Without a default, the compiler can warn when a new action is not handled.
    switch (action) {
    case StandardAction::Copy:
        return {"Copy", QKeySequence::Copy};
    case StandardAction::SelectAll:
        return {"Select All", QKeySequence::SelectAll};
    case StandardAction::Print:
        break;
    }
    return {"Print…", QKeySequence::Print};
}

} // namespace

std::optional<bool> validateInTextField(StandardAction action)
{
    // False is an answer too: a focused field without a selection disables Copy, whatever the
    // pane's own validator would say.
    return visitTextField(action,
                          [=](const auto& field) { return action != StandardAction::Copy || hasSelection(field); });
}

bool performInTextField(StandardAction action)
{
    const auto perform = [=](auto& field) {
        action == StandardAction::Copy ? field.copy() : field.selectAll();
        return true;
    };
    // Tells whether a field was found, not whether it copied something, so the pane does not step
    // in for a field without a selection.
    return visitTextField(action, perform).has_value();
}

Command* newStandardCommand(StandardAction action, QObject* parent, std::function<void()> perform,
                            std::function<bool()> validator)
{
    const auto [title, key] = titleAndKeyOf(action);
    auto* command = new Command(
        text(title), parent,
        [action, perform = std::move(perform)] {
            if (!performInTextField(action))
                perform();
        },
        [action, validator = std::move(validator)] {
            const std::optional<bool> answer = validateInTextField(action);
            // With no field and no validator, the command applies.
            return answer ? *answer : !validator || validator();
        });
    // Takes the first of the platform's key bindings for the action.
    command->setShortcut(key);
    return command;
}

Command* newCloseWindowCommand(QWidget& window)
{
    // The window is the command's parent, so the captured reference does not outlive it.
    auto* command = new Command(text("Close Window"), &window, [&window] { window.close(); });
    // The menu names the first, which the desktop's programs name too; the others still close.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    // Removed before it is put in front, so that it is not listed twice: Ctrl+F4, Ctrl+W becomes
    // Ctrl+W, Ctrl+F4.
    keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W));
    keys.prepend(QKeySequence(Qt::CTRL | Qt::Key_W));
    command->setShortcuts(keys);
    command->setShortcutContext(Qt::WindowShortcut);
    window.addAction(command);
    return command;
}

} // namespace fenlock
