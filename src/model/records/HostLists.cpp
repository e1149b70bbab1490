/*
 * Tells whether a stop list blocks an address, and sorts stop list entries by a chosen column. The
 * sort builds a small key and index for each item, orders those, then rearranges the items to
 * match.
 */
#include "model/records/HostLists.h"

#include "model/records/QuickSort.h"

#include <limits>

namespace fenlock {
namespace {

/// Stands in for an item, which is large, while sorting.
struct SortEntry {
    std::pair<qint64, qint64> key;
    int index;
};

std::pair<qint64, qint64> sortKey(const FLStopListItem& item, StopListColumn column)
{
    // As -1, a permanent entry would sort before the real dates; the maximum puts it last in
    // ascending order.
    const qint64 end = item.endDate == permanentHost ? std::numeric_limits<qint64>::max() : item.endDate;
    if (column == StopListColumn::EndDate)
        return {end, item.address};
    return {column == StopListColumn::Reason ? item.reason : item.address, end};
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
        // Negating both halves reverses the tie-break too; even the largest qint64 can be negated
        // without overflow.
        entries.push_back({{sign * primary, sign * secondary}, index});
    }
    quickSort(std::span(entries),
              [](const SortEntry& first, const SortEntry& second) { return first.key <=> second.key; });

    // Moves the items in place along the cycles of the permutation. An entry that is done points at itself.
    for (int start = 0; start < items.count(); ++start) {
        int place = start;
        while (true) {
            // With items A, B, C and sorted indexes 2, 0, 1, the swaps give C, B, A, then C, A, B;
            // source 0 then closes the cycle.
            const int source = std::exchange(entries[size_t(place)].index, place);
            if (source == start || source == place)
                break;
            std::swap(items[place], items[source]);
            place = source;
        }
    }
}

} // namespace fenlock
