/*
 * Adds four menu commands that switch entries on or off, all built by one helper from a direction
 * and a choice of rows. Each command works through the callbacks of the list, asking canChange
 * first.
 */
#include "protection/filters/shared/EnableCommands.h"

#include "kit/menus/Command.h"
#include "platform/Text.h"

#include <QMenu>

namespace fenlock {
namespace {

QList<int> allRows(const Switchable& list)
{
    QList<int> rows;
    for (int row = 0; row < list.count(); ++row)
        rows << row;
    return rows;
}

void addCommand(QMenu* menu, const Switchable& list, bool enable, bool onSelection, const char* one,
                const char* several)
{
    // The list is captured by value, so the commands don't depend on the caller's object. Rows are
    // worked out at each call, not when the menu is built.
    const auto rows = [list, onSelection] { return onSelection ? list.selectedRows() : allRows(list); };
    // Qualified because the helper of the same name would hide the kit's function.
    Command* command = fenlock::addCommand(
        menu, text(one),
        [list, enable, rows] {
            if (!list.canChange())
                return;
            for (const int row : rows())
                list.setEnabled(row, enable);
            list.changed();
        },
        [list, enable, rows] {
            if (!list.canChange())
                return false;
            const QList<int> concerned = rows();
            // With one row on and one off, both directions are offered; with no rows, neither is.
            return std::ranges::any_of(concerned, [&](int row) { return list.isEnabled(row) != enable; });
        });
    if (several)
        command->setTitleSource([list, one, several] { return text(list.selectedRows().size() > 1 ? several : one); });
}

} // namespace

void addEnableCommands(QMenu* menu, const Switchable& list)
{
    addCommand(menu, list, true, true, "Enable", "Enable Selection");
    addCommand(menu, list, false, true, "Disable", "Disable Selection");
    menu->addSeparator();
    addCommand(menu, list, true, false, "Enable All", nullptr);
    addCommand(menu, list, false, false, "Disable All", nullptr);
}

} // namespace fenlock
