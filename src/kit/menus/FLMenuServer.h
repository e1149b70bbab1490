#pragma once

#include "kit/forms/TaggedItem.h"
#include "model/records/Traffic.h"

#include <QStandardItemModel>

#include <optional>
#include <vector>

namespace fenlock {

/// The menus that several panes share. A pop-up shows one with `setModel`.
class FLMenuServer {
public:
    /// The two items at the head of a port menu. The tag of every other item is its port number or ICMP type.
    static constexpr int unknownTag = -1;
    static constexpr int portSeparatorTag = -2;

    /// The two items at the end of a gauge menu. The tag of every other item is the slot of its service.
    static constexpr int gaugeSeparatorTag = 40000;
    static constexpr int modifyTag = 32768;

    enum class Rebuild { No, Yes };

    /// Fills the four port menus, which are empty until then. Called once.
    void buildMenus();

    QStandardItemModel* sharedTCPMenu() { return &sharedTCPMenu_; }
    QStandardItemModel* sharedUDPMenu() { return &sharedUDPMenu_; }
    QStandardItemModel* sharedTCPUDPMenu() { return &sharedTCPUDPMenu_; }
    QStandardItemModel* sharedICMPMenu() { return &sharedICMPMenu_; }

    /// The names of the sounds, as they were at the first call.
    QStandardItemModel* sharedSoundMenu();

    /// The gauge services by name, a separator and "Modify...". `services` is read at the first call, and then
    /// only to rebuild.
    std::vector<TaggedItem> buildGaugeMenu(Rebuild rebuild, const FLMonitoredServicesBase& services);

private:
    QStandardItemModel sharedTCPMenu_;
    QStandardItemModel sharedUDPMenu_;
    QStandardItemModel sharedTCPUDPMenu_;
    QStandardItemModel sharedICMPMenu_;
    QStandardItemModel sharedSoundMenu_;
    std::optional<std::vector<TaggedItem>> tSharedServiceNameArray;
};

/// The title of the first item with that tag.
std::optional<QString> titleOfItemWithTag(const QStandardItemModel& menu, int tag);

/// The order of every menu of names: by title, in either case.
void sortByTitle(std::vector<TaggedItem>& items);

} // namespace fenlock
