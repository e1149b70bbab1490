#pragma once

// The lists of the banner filter and of the surf filter.

#include "model/records/ItemList.h"

namespace fenlock {

struct FLForbiddenItem {
    /// Any value but 0 means the second choice.
    enum class Part : quint8 { HostName, Path };
    enum class Comparison : quint8 { Is, Contains };
    enum class Flag : quint8 { Enabled = 0x1 };

    Part part = Part::HostName;
    Comparison comparison = Comparison::Is;
    Bits<Flag> flags;
    FixedText<64> value;

    bool operator==(const FLForbiddenItem&) const = default;
};

void layout(auto& wire, RecordOf<FLForbiddenItem> auto& item)
{
    wire(item.part, item.comparison, item.flags, item.value);
}

struct FLCookiesServerListItem {
    enum class Flag : quint32 { Enabled = 0x1 };

    Bits<Flag> flags;
    FixedText<256> serverName;

    bool operator==(const FLCookiesServerListItem&) const = default;
};

void layout(auto& wire, RecordOf<FLCookiesServerListItem> auto& item)
{
    wire(item.flags, item.serverName);
}

using FLForbiddenAds = ItemList<FLForbiddenItem>;
using FLCookiesServerList = ItemList<FLCookiesServerListItem>;

/// The first item whose name is `name` byte for byte, or null.
inline const FLCookiesServerListItem*
FLCookiesServerListFindCookiesServerListItemWithServerName(const FLCookiesServerList& list, const QString& name)
{
    const QByteArray bytes = name.toUtf8();
    return list.items.at(list.items.indexOf([&](const auto& item) { return item.serverName.view() == bytes; }));
}

} // namespace fenlock
