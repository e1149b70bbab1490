/*
 * Keeps an integer tag with each item of a combo box, so that callers select and receive choices
 * by tag and need not know the order of the items. The tags live in the model under tagRole, where
 * items made for a shared model keep them too.
 */
#include "kit/forms/PopUpButton.h"

#include <QStandardItemModel>
#include <QWheelEvent>

namespace fenlock {

QStandardItem* newTaggedItem(const QString& title, int tag)
{
    auto* item = new QStandardItem(title);
    item->setData(tag, tagRole);
    return item;
}

QStandardItem* newSeparatorItem(int tag)
{
    QStandardItem* item = newTaggedItem({}, tag);
    item->setData("separator", Qt::AccessibleDescriptionRole); // How QComboBox recognizes one.
    item->setFlags(Qt::NoItemFlags);
    return item;
}

PopUpButton::PopUpButton(const std::vector<Choice>& choices)
{
    setSizeAdjustPolicy(AdjustToContents);
    setMaxVisibleItems(20);
    // addItem stores its second argument under Qt::UserRole, which is tagRole.
    for (const auto& [title, tag] : choices)
        addItem(title, tag);
    // activated comes only from the user, so selectItemWithTag does not emit chosen.
    connect(this, &QComboBox::activated, this, [this](int index) { emit chosen(tagAt(index)); });
}

void PopUpButton::addSeparator(int tag)
{
    // Appended as an item of our own, because insertSeparator takes no tag. Another kind of model
    // is left unchanged.
    if (auto* items = qobject_cast<QStandardItemModel*>(model()))
        items->appendRow(newSeparatorItem(tag));
}

void PopUpButton::setItemEnabled(int index, bool enabled)
{
    // item() is null for an index out of range, which is then ignored.
    if (const auto* items = qobject_cast<QStandardItemModel*>(model()); items && items->item(index))
        items->item(index)->setEnabled(enabled);
}

int PopUpButton::tagAt(int index) const
{
    // An index out of range, such as -1 when nothing is selected, has no data and gives noTag.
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
    // An ignored event goes on to the parent, so a scroll area around the button still scrolls.
    event->ignore();
}

} // namespace fenlock
