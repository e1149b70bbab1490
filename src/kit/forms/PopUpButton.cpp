#include "kit/forms/PopUpButton.h"

#include <QStandardItemModel>
#include <QWheelEvent>

namespace fenlock {

PopUpButton::PopUpButton(const std::vector<TaggedItem>& items)
{
    setSizeAdjustPolicy(AdjustToContents);
    setMaxVisibleItems(20);
    setItems(items);
    connect(this, &QComboBox::activated, this, [this](int index) { emit chosen(tagAt(index)); });
}

void PopUpButton::setItems(const std::vector<TaggedItem>& items)
{
    auto* own = new QStandardItemModel(0, 1, this);
    for (const TaggedItem& item : items)
        own->appendRow(newModelItem(item));
    setModel(own); // Deletes the previous model if that was ours.
}

void PopUpButton::addSeparator(int tag)
{
    if (auto* items = qobject_cast<QStandardItemModel*>(model()))
        items->appendRow(newModelItem(TaggedItem::separator(tag)));
}

void PopUpButton::setItemEnabled(int index, bool enabled)
{
    if (const auto* items = qobject_cast<QStandardItemModel*>(model()); items && items->item(index))
        items->item(index)->setEnabled(enabled);
}

int PopUpButton::tagAt(int index) const
{
    const QVariant tag = itemData(index, tagRole);
    return tag.isValid() ? tag.toInt() : noTag;
}

bool PopUpButton::selectItemWithTag(int tag)
{
    const int index = indexOfItemWithTag(tag);
    if (index >= 0)
        setCurrentIndex(index);
    return index >= 0;
}

// A choice takes effect at once, so a wheel that merely passes over the button must not make one.
void PopUpButton::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

} // namespace fenlock
