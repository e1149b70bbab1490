#pragma once

#include "model/records/Fields.h"

#include <QList>

namespace fenlock {

/// Removes the items at these rows; the others keep their order.
template <class Item>
void removeRows(RecordList<Item>& items, const QList<int>& rows)
{
    int row = 0;
    items.removeIf([&](const Item&) { return rows.contains(row++); });
}

} // namespace fenlock
