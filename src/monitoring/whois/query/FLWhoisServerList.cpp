/*
 * Converts the list of whois servers between its form in the user defaults, a list of maps with a
 * flags number and a name, and the structure that panes and queries use. Stored and bundled lists
 * go through the same conversion. The editing functions change the list in memory only, so a
 * caller must write it afterwards for the change to last.
 */
#include "monitoring/whois/query/FLWhoisServerList.h"

#include "platform/PropertyList.h"
#include "platform/UserDefaults.h"

namespace fenlock {
namespace {

constexpr char storedListKey[] = "Whois server";

FLWhoisServerList listFromStoredForm(const QVariantList& stored)
{
    FLWhoisServerList list;
    // An entry that is not a map still becomes a server, with flags 0, hence enabled, and an empty
    // name.
    for (const QVariant& entry : stored) {
        const QVariantMap server = entry.toMap();
        list.items.push_back(
            {.flags = quint8(server.value("Flags").toUInt()), .name = server.value("Name").toString()});
    }
    return list;
}

} // namespace

void FLWhoisServerListAddServer(FLWhoisServerList& list, FLWhoisServerListItem item)
{
    list.items.push_back(std::move(item));
}

void FLWhoisServerListAddServerAtIndex(FLWhoisServerList& list, FLWhoisServerListItem item, int index)
{
    // With three servers, an index of 7 becomes 3 and appends, and -1 becomes 0.
    index = std::clamp(index, 0, int(list.items.size()));
    list.items.insert(list.items.begin() + index, std::move(item));
}

void FLWhoisServerListRemoveServerAtIndex(FLWhoisServerList& list, int index)
{
    if (index >= 0 && index < int(list.items.size()))
        list.items.erase(list.items.begin() + index);
}

FLWhoisServerList FLWhoisServerUtility::readWhoisServerList(const UserDefaults& defaults)
{
    const QVariant stored = defaults.value(storedListKey);
    // The type is tested, not the length, so a stored list without servers stays empty.
    if (stored.typeId() == QMetaType::QVariantList)
        return listFromStoredForm(stored.toList());
    return listFromStoredForm(resourceList("Whois").toList());
}

void FLWhoisServerUtility::writeWhoisServerList(UserDefaults& defaults, const FLWhoisServerList& list)
{
    QVariantList stored;
    for (const FLWhoisServerListItem& item : list.items)
        stored.append(QVariantMap{{"Flags", int(item.flags)}, {"Name", item.name}});
    defaults.setValue(storedListKey, stored);
    defaults.synchronize();
}

} // namespace fenlock
