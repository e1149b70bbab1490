#pragma once

#include <QString>

#include <vector>

namespace fenlock {

class UserDefaults;

struct FLWhoisServerListItem {
    /// 0 is enabled; any other value counts as disabled.
    quint8 flags = 0;
    QString name;

    bool enabled() const { return flags == 0; }
    bool operator==(const FLWhoisServerListItem&) const = default;
};

/// The whois servers in the order in which a query asks them.
struct FLWhoisServerList {
    std::vector<FLWhoisServerListItem> items;

    bool operator==(const FLWhoisServerList&) const = default;
};

void FLWhoisServerListAddServer(FLWhoisServerList& list, FLWhoisServerListItem item);
/// `index` may be at most the count.
void FLWhoisServerListAddServerAtIndex(FLWhoisServerList& list, FLWhoisServerListItem item, int index);
/// An index at or beyond the count changes nothing.
void FLWhoisServerListRemoveServerAtIndex(FLWhoisServerList& list, int index);

/// The list's home is the user defaults, which are written after every change: whoever edits it and whoever queries
/// read it from there.
namespace FLWhoisServerUtility {
/// The stored list or, while none is stored, the one that comes with the application.
FLWhoisServerList readWhoisServerList(const UserDefaults& defaults);
/// Stores the list and writes the defaults at once.
void writeWhoisServerList(UserDefaults& defaults, const FLWhoisServerList& list);
} // namespace FLWhoisServerUtility

} // namespace fenlock
