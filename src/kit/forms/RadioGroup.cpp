/*
 * Builds a column or row of radio buttons whose ids in the button group are their tags, so a click
 * reports the tag directly.
 */
#include "kit/forms/RadioGroup.h"

#include "kit/forms/Layout.h"

#include <QEvent>

namespace fenlock {

RadioGroup::RadioGroup(const std::vector<Choice>& choices, Qt::Orientation orientation)
{
    std::vector<LayoutItem> items;
    for (const auto& [title, tag] : choices) {
        auto* button = new QRadioButton(title);
        // A tag of -1 would not be kept: QButtonGroup takes it as a request to assign an id
        // itself.
        group_.addButton(button, tag);
        // The list is empty only for the first choice, which therefore starts out selected.
        button->setChecked(items.empty());
        items.emplace_back(button);
    }
    if (orientation == Qt::Vertical) {
        Column(items).attachTo(this, NoMargins);
    } else {
        // Takes the spare width, so the buttons stay together at the left.
        items.push_back(Stretch{});
        Row(items).spacing(metrics::sectionSpacing).attachTo(this, NoMargins);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(&group_, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

void RadioGroup::selectCellWithTag(int tag)
{
    // An exclusive group does not let its checked button be unchecked. With the rule lifted, a tag
    // that no button has leaves none selected.
    group_.setExclusive(false);
    for (QAbstractButton* button : group_.buttons())
        button->setChecked(group_.id(button) == tag);
    group_.setExclusive(true);
}

void RadioGroup::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        for (QAbstractButton* button : group_.buttons())
            if (!isAncestorOf(button))
                button->setEnabled(isEnabled());
    QWidget::changeEvent(event);
}

} // namespace fenlock
