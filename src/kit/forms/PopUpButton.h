#pragma once

#include "kit/forms/TaggedItem.h"

#include <QComboBox>

#include <vector>

namespace fenlock {

/// A pop-up whose items are known by their tags.
class PopUpButton : public QComboBox {
    Q_OBJECT

public:
    static constexpr int noTag = -1;

    explicit PopUpButton(const std::vector<TaggedItem>& items = {});

    /// Replaces the items. A shared model is left as it is, and no longer shown.
    void setItems(const std::vector<TaggedItem>& items);

    void addSeparator(int tag = noTag);
    void setItemEnabled(int index, bool enabled);

    int tagAt(int index) const;
    int selectedTag() const { return tagAt(currentIndex()); }

    /// -1 when no item has the tag.
    int indexOfItemWithTag(int tag) const { return findData(tag, tagRole); }

    /// False, with the selection left as it was, when no item has the tag.
    bool selectItemWithTag(int tag);

signals:
    /// The user chose an item, which may be the one that was already selected.
    void chosen(int tag);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace fenlock
