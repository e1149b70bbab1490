#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace fenlock {

/// A line of the status menu, as its template describes it.
struct MenuLine {
    bool isSeparator = false;
    QString title;
    /// The name of the action; empty for an item without one.
    QString action;
    std::optional<int> tag;

    bool operator==(const MenuLine&) const = default;
};

/// The action of the configurations' items when the template names none.
inline constexpr char defaultConfigurationAction[] = "switchFLConfiguration:";

/// The lines of an array of template entries, with one item for each configuration in place of the entry that
/// asks for them. Entries that cannot be read are left out.
QList<MenuLine> menuLines(const QVariant& menuTemplate, const QStringList& configurationNames);

} // namespace fenlock
