#include "model/records/HostLists.h"

#include <limits>
#include <span>

namespace fenlock {
namespace {

/// Stands in for an item, which is large, while sorting.
struct SortEntry {
    std::pair<qint64, qint64> key;
    int index;
};

std::pair<qint64, qint64> sortKey(const FLStopListItem& item, StopListColumn column)
{
    const qint64 end = item.endDate == permanentHost ? std::numeric_limits<qint64>::max() : item.endDate;
    if (column == StopListColumn::EndDate)
        return {end, item.address};
    return {column == StopListColumn::Reason ? item.reason : item.address, end};
}

void quickSort(std::span<SortEntry> range)
{
    // Ties leave a partition with nothing to do, so a range of them skips it and does not take quadratic time.
    bool allTied = false;
    while (range.size() > 1) {
        std::swap(range.front(), range[(range.size() - 1) / 2]);
        size_t last = 0;
        if (!allTied) {
            allTied = true;
            for (size_t index = 1; index < range.size(); ++index) {
                allTied = allTied && range[index].key == range.front().key;
                if (range[index].key < range.front().key)
                    std::swap(range[++last], range[index]);
            }
        }
        std::swap(range.front(), range[last]);
        quickSort(range.first(last));
        range = range.subspan(last + 1);
    }
}

} // namespace

bool FLStopListIsIPv4AddressBlockeByStopList(const FLStopList& list, quint32 address)
{
    return std::ranges::any_of(list.items, [&](const auto& item) { return item.isEnabled() && covers(item, address); });
}

void FLStopListQuickSort(RecordList<FLStopListItem>& items, Qt::SortOrder direction, StopListColumn column)
{
    const int sign = direction == Qt::AscendingOrder ? 1 : -1;
    std::vector<SortEntry> entries;
    for (int index = 0; index < items.count(); ++index) {
        const auto [primary, secondary] = sortKey(items[index], column);
        entries.push_back({{sign * primary, sign * secondary}, index});
    }
    quickSort(entries);

    // Moves the items in place along the cycles of the permutation. An entry that is done points at itself.
    for (int start = 0; start < items.count(); ++start) {
        int place = start;
        while (true) {
            const int source = std::exchange(entries[size_t(place)].index, place);
            if (source == start || source == place)
                break;
            std::swap(items[place], items[source]);
            place = source;
        }
    }
}

} // namespace fenlock
