/*
 * Keeps the four pop-up choices in the user defaults as slot numbers. Reading checks each one
 * against the services of the current menu, since a stored slot may be gone from it; writing does
 * no checks.
 */
#include "monitoring/traffic/GaugeChoices.h"

#include "model/records/Traffic.h"

namespace fenlock {
namespace {

constexpr std::array defaultServices{"Web", "FTP", "Mail", "iChat/AIM/ICQ"};

QString keyOf(size_t popUp)
{
    return formatText("Gauge%d", popUp + 1);
}

} // namespace

GaugeChoices storedGaugeChoices(const UserDefaults& defaults, const std::vector<TaggedItem>& menu)
{
    const std::vector<TaggedItem> services = servicesOf(menu);
    GaugeChoices choices;
    for (size_t popUp = 0; popUp < choices.size(); ++popUp) {
        const auto usual = std::ranges::find(services, QString(defaultServices[popUp]), &TaggedItem::title);
        const bool hasUsual = usual != services.end();

        int slot = hasUsual ? usual->tag : int(popUp);
        // storeGaugeChoices writes all four keys together, so "Gauge1" stands for the rest.
        if (defaults.contains(keyOf(0)))
            slot = quint8(defaults.value(keyOf(popUp)).toInt());
        if (std::ranges::count(services, slot, &TaggedItem::tag) == 0)
            slot = hasUsual ? usual->tag : services.empty() ? unusedSlot : services.front().tag;
        choices[popUp] = slot;
    }
    return choices;
}

void storeGaugeChoices(UserDefaults& defaults, const GaugeChoices& choices)
{
    for (size_t popUp = 0; popUp < choices.size(); ++popUp)
        defaults.setValue(keyOf(popUp), choices[popUp]);
    defaults.synchronize();
}

std::vector<TaggedItem> servicesOf(std::vector<TaggedItem> menu)
{
    // A tag of gaugeSlotCount or more belongs to no service.
    std::erase_if(menu, [](const TaggedItem& item) { return item.tag >= gaugeSlotCount; });
    return menu;
}

} // namespace fenlock
