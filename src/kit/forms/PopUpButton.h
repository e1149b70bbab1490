#pragma once

#include <QComboBox>

class QStandardItem;

namespace fenlock {

/// Where the items of a pop-up, and of the models that pop-ups share, keep their tag.
inline constexpr int tagRole = Qt::UserRole;

/// Items for a shared model. A separator takes an index like any other item.
QStandardItem* newTaggedItem(const QString& title, int tag);
QStandardItem* newSeparatorItem(int tag);

/// A pop-up whose items are known by their tags.
class PopUpButton : public QComboBox {
    Q_OBJECT

public:
    struct Choice {
        QString title;
        int tag;
    };

    static constexpr int noTag = -1;

    explicit PopUpButton(const std::vector<Choice>& choices = {});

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
