#pragma once

#include "model/records/Wire.h"

namespace fenlock {

/// The shape of most of a configuration's lists: items under a name that the front end only carries.
template <class ItemType>
struct ItemList {
    using Item = ItemType;

    RecordList<Item> items;
    FixedText<256> name;

    bool operator==(const ItemList&) const = default;
};

template <class List>
requires RecordOf<List, ItemList<typename List::Item>>
void layout(auto& wire, List& list)
{
    if (wire.isFull())
        wire(list.name);
    wire(list.items);
}

} // namespace fenlock
