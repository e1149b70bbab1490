#pragma once

#include "kit/forms/TaggedItem.h"

#include <QAction>

#include <functional>
#include <vector>

class QMenu;
class QWidget;

namespace fenlock {

/// A menu item that knows when it applies. It is validated when its menu opens, before its shortcut fires (even if it
/// was last seen disabled) and once more before it acts. In a tool bar, its owner calls `validate` as things change.
class Command : public QAction {
    Q_OBJECT

public:
    Command(const QString& title, QObject* parent, std::function<void()> action, std::function<bool()> validator = {});

    /// For a title that depends on the state.
    void setTitleSource(std::function<QString()> source);

    /// Gives the item a check mark, which shows the state and is never toggled by the click itself.
    void setCheckedSource(std::function<bool()> source);

    /// Brings title, check mark and enabling up to date. Returns whether the command applies.
    bool validate();

private:
    std::function<bool()> validator_;
    std::function<QString()> titleSource_;
    std::function<bool()> checkedSource_;
};

/// Appends a new command, which the menu owns.
Command* addCommand(QMenu* menu, const QString& title, std::function<void()> action,
                    std::function<bool()> validator = {});

/// Appends one command for each item. The items' tags are also the data of their actions.
void addTaggedCommands(QMenu* menu, const std::vector<TaggedItem>& items, const std::function<void(int tag)>& action);

/// Text from outside as the title of an item: "&" marks no mnemonic, and a tab starts no shortcut.
QString menuTitle(QString title);

/// The commands that every list and pane can be asked about.
enum class StandardAction { Copy, SelectAll, Print };

/// Whether the focused text field can do `action`; none when no text field has the focus, or for Print.
std::optional<bool> validateInTextField(StandardAction action);

/// Lets the focused text field do `action`. False when that is not a text field's business.
bool performInTextField(StandardAction action);

/// The command with its usual title and shortcut. A focused text field takes Copy and Select All first.
Command* newStandardCommand(StandardAction action, QObject* parent, std::function<void()> perform,
                            std::function<bool()> validator = {});

/// "Close Window", with the desktop's keys for it: `window` closes as by its close button. The window takes the keys
/// itself, so that they work in a window without a menu bar too; one with a menu bar also lists the command there.
Command* newCloseWindowCommand(QWidget& window);

} // namespace fenlock
