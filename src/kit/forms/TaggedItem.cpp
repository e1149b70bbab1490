/*
 * Makes a new model item from a TaggedItem, with its tag under tagRole; the caller owns it until a
 * model does.
 */
#include "kit/forms/TaggedItem.h"

#include <QStandardItem>

namespace fenlock {

QStandardItem* newModelItem(const TaggedItem& item)
{
    auto* result = new QStandardItem(item.title);
    result->setData(item.tag, tagRole);
    if (item.isSeparator) {
        result->setData("separator", Qt::AccessibleDescriptionRole); // How QComboBox recognizes one.
        result->setFlags(Qt::NoItemFlags);
    }
    return result;
}

} // namespace fenlock
