/*
 * Builds pop-up items from the warehouse's lists. Items carry the object's own index as their tag,
 * so sorting and separators never change what a choice refers to. Networks and interfaces share
 * one routine that keeps list order, while services have their own, which sorts a leading run by
 * title.
 */
#include "firewall/rules/RulePopUps.h"

#include <algorithm>

namespace fenlock {
namespace {

TaggedItem itemOf(const auto& object, int index)
{
    return {object.name.toString(), index};
}

std::vector<TaggedItem> predefinedFirst(const auto& list)
{
    std::vector<TaggedItem> items;
    bool separated = false;
    for (int index = 0; index < list.count(); ++index) {
        // For predefined, custom, predefined the separator goes in before index 1, and the later
        // predefined object stays below it.
        if (!separated && !list[index].isPredefined()) {
            items.push_back(TaggedItem::separator());
            separated = true;
        }
        items.push_back(itemOf(list[index], index));
    }
    return items;
}

} // namespace

std::vector<TaggedItem> networkItems(const FLNAndSWarehouse& warehouse)
{
    return predefinedFirst(warehouse.networks);
}

std::vector<TaggedItem> serviceItems(const FLNAndSWarehouse& warehouse)
{
    const auto& services = warehouse.services;
    std::vector<TaggedItem> items;
    if (services.isEmpty())
        return items;
    items.push_back(itemOf(services[0], 0));

    int index = 1;
    std::vector<TaggedItem> predefined;
    // The run ends at the first service that is not predefined, so `index` then marks where the
    // last group begins.
    for (; index < services.count() && services[index].isPredefined(); ++index)
        predefined.push_back(itemOf(services[index], index));
    std::ranges::stable_sort(predefined, [](const TaggedItem& left, const TaggedItem& right) {
        return left.title.compare(right.title, Qt::CaseInsensitive) < 0;
    });
    items.insert(items.end(), predefined.begin(), predefined.end());

    // Added only when something follows, so the list never ends in a separator.
    if (index < services.count())
        items.push_back(TaggedItem::separator());
    for (; index < services.count(); ++index)
        items.push_back(itemOf(services[index], index));
    return items;
}

std::vector<TaggedItem> interfaceItems(const FLNAndSWarehouse& warehouse)
{
    return predefinedFirst(warehouse.interfaces);
}

} // namespace fenlock
