/*
 * Fills the item models and lists behind shared pop-up menus, in which a tag, not a row,
 * identifies an item. Port menus are filled together by `buildMenus`, the sound menu at its first
 * request, and the gauge services are cached until a rebuild is asked for. Lists of names are
 * sorted before they go into a menu.
 */
#include "kit/menus/FLMenuServer.h"

#include "kit/prompts/Sounds.h"
#include "model/address/PortNames.h"
#include "platform/Text.h"

#include <algorithm>

namespace fenlock {
namespace {

void append(QStandardItemModel& menu, const std::vector<TaggedItem>& items)
{
    for (const TaggedItem& item : items)
        menu.appendRow(newModelItem(item));
}

// Appends without clearing, so a second call for the same model would double its items.
void fillPortMenu(QStandardItemModel& menu, PortList list)
{
    append(menu, {{text("Unknown"), FLMenuServer::unknownTag}, TaggedItem::separator(FLMenuServer::portSeparatorTag)});
    // `names` is declared in the loop's head so that the table outlives the iteration over its
    // entries.
    for (const PortNames names(list); const auto& [name, number] : names.entries())
        menu.appendRow(newModelItem({name, number}));
}

std::vector<TaggedItem> gaugeServices(const FLMonitoredServicesBase& base)
{
    std::vector<TaggedItem> items;
    // The tag is the slot from before the sorting, and free slots leave gaps: "web" in slot 0 and
    // "DNS" in slot 2 give DNS with tag 2, then web with tag 0.
    for (int slot = 0; slot < std::min(gaugeSlotCount, base.services.count()); ++slot)
        if (const FLMonitoredService& service = base.services[slot]; !service.isFree())
            items.push_back({QString::fromUtf8(service.name), slot});
    sortByTitle(items);
    return items;
}

} // namespace

void FLMenuServer::buildMenus()
{
    fillPortMenu(sharedTCPMenu_, PortList::TCP);
    fillPortMenu(sharedUDPMenu_, PortList::UDP);
    fillPortMenu(sharedTCPUDPMenu_, PortList::TCPUDP);
    fillPortMenu(sharedICMPMenu_, PortList::ICMP);
}

QStandardItemModel* FLMenuServer::sharedSoundMenu()
{
    // If no sounds were found, the model is still empty and the next call looks again.
    if (sharedSoundMenu_.rowCount() == 0) {
        std::vector<TaggedItem> items;
        for (const QString& name : soundNames())
            items.push_back({name});
        sortByTitle(items);
        append(sharedSoundMenu_, items);
    }
    return &sharedSoundMenu_;
}

std::vector<TaggedItem> FLMenuServer::buildGaugeMenu(Rebuild rebuild, const FLMonitoredServicesBase& services)
{
    if (!tSharedServiceNameArray || rebuild == Rebuild::Yes)
        tSharedServiceNameArray = gaugeServices(services);
    // A copy, so that the separator and "Modify..." do not pile up in the cache from call to call.
    std::vector<TaggedItem> items = *tSharedServiceNameArray;
    items.push_back(TaggedItem::separator(gaugeSeparatorTag));
    items.push_back({text("Modify...", "Monitoring"), modifyTag});
    return items;
}

std::optional<QString> titleOfItemWithTag(const QStandardItemModel& menu, int tag)
{
    // The search runs down from the first row and stops at one hit; an empty model gives none.
    const QModelIndexList found = menu.match(menu.index(0, 0), tagRole, tag, 1, Qt::MatchExactly);
    return found.isEmpty() ? std::nullopt : std::optional(found.front().data().toString());
}

void sortByTitle(std::vector<TaggedItem>& items)
{
    // Stable, so services whose names differ only in case stay in slot order. The comparison goes
    // by character codes, not by the locale, which puts "Éclair" after "Zebra".
    std::ranges::stable_sort(items, [](const TaggedItem& first, const TaggedItem& second) {
        return first.title.compare(second.title, Qt::CaseInsensitive) < 0;
    });
}

} // namespace fenlock
