#pragma once

// The application filter: which programs may use the network.

#include "model/records/Wire.h"

#include <optional>

namespace fenlock {

struct FLFilteredApplicationItem {
    enum class Flag : quint32 { Filtered = 0x1, Connect = 0x2, Accept = 0x4 };

    Bits<Flag> flags;
    /// See platform/Alias.h; empty for none.
    QByteArray alias;

    bool operator==(const FLFilteredApplicationItem&) const = default;
};

void layout(auto& wire, RecordOf<FLFilteredApplicationItem> auto& item)
{
    wire(item.flags);
    wire.sized(item.alias, Terminator::None);
}

struct FLFilteredApplicationList {
    using Item = FLFilteredApplicationItem;
    /// A set bit means that the pane's check box is off.
    enum class Flag : quint32 { SystemApplicationsOff = 0x1, ClassicApplicationsOff = 0x2 };
    enum class Mode : quint8 { On = 0x1 };

    Bits<Flag> flags;
    Bits<Mode> mode;
    /// An index into the pane's menu of default behaviours.
    quint8 defaultBehaviour = 0;
    RecordList<Item> items;
    FixedText<256> name;

    bool operator==(const FLFilteredApplicationList&) const = default;
};

void layout(auto& wire, RecordOf<FLFilteredApplicationList> auto& list)
{
    if (wire.isFull())
        wire(list.name);
    wire(list.flags, list.mode, list.defaultBehaviour, list.items);
}

/// Where the item's application is now; none when its alias does not resolve.
std::optional<QString> FLFilteredApplicationItemFindPath(const FLFilteredApplicationItem& item);

/// `path` as an alias of it resolves, which is how the list knows it; unchanged when there is no such file.
QString FLFilteredApplicationItemSwitchToAliasPath(const QString& path);

/// The first item whose path matches, or null. A text that begins with a slash must be the whole path; any other must
/// first occur in it right after a slash.
const FLFilteredApplicationItem*
FLFilteredApplicationListFindFilteredApplicationItem(const FLFilteredApplicationList& list, const QString& text);

} // namespace fenlock
