#pragma once

#include <QList>

#include <functional>

class QMenu;

namespace fenlock {

/// A list whose entries each have an enabled bit.
struct Switchable {
    /// False while there is no record, or the pane is locked: then nothing is offered.
    std::function<bool()> canChange;
    std::function<int()> count;
    std::function<QList<int>()> selectedRows;
    std::function<bool(int row)> isEnabled;
    std::function<void(int row, bool enabled)> setEnabled;
    /// Sends the record and reloads the list; called once for each command.
    std::function<void()> changed;
};

/// Enable, Disable, Enable All and Disable All, each offered only when it would change an entry. The two that act on
/// the selection say so when several rows are selected.
void addEnableCommands(QMenu* menu, const Switchable& list);

} // namespace fenlock
