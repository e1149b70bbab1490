#pragma once

#include <QString>

class QStandardItem;

namespace fenlock {

/// An item of a pop-up or menu. A separator takes an index and a tag like any other item.
struct TaggedItem {
    QString title;
    int tag = 0;
    bool isSeparator = false;

    static TaggedItem separator(int tag = -1) { return {{}, tag, true}; }
    bool operator==(const TaggedItem&) const = default;
};

/// Where a pop-up, and the models that pop-ups share, keep the tag.
inline constexpr int tagRole = Qt::UserRole;

QStandardItem* newModelItem(const TaggedItem& item);

} // namespace fenlock
