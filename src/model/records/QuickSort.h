#pragma once

#include <compare>
#include <span>
#include <utility>

namespace fenlock {

/// Sorts by a three-way comparison, around the middle element. Not stable, but unlike with std::sort the order in
/// which ties end is fixed.
template <class Element>
void quickSort(std::span<Element> range, const auto& compare)
{
    // Ties leave a partition with nothing to do, so a range of them skips it and does not take quadratic time.
    bool allTied = false;
    while (range.size() > 1) {
        std::swap(range.front(), range[(range.size() - 1) / 2]);
        size_t last = 0;
        if (!allTied) {
            allTied = true;
            for (size_t index = 1; index < range.size(); ++index) {
                const std::weak_ordering order = compare(range[index], range.front());
                allTied = allTied && std::is_eq(order);
                if (std::is_lt(order))
                    std::swap(range[++last], range[index]);
            }
        }
        std::swap(range.front(), range[last]);
        quickSort(range.first(last), compare);
        range = range.subspan(last + 1);
    }
}

} // namespace fenlock
