/*
 * Turns nested item descriptions into Qt layouts. Each item is a light handle on a widget, a
 * layout or a space; the constructors of containers place their items at once, so the tree is
 * built from the inside out. On the way up, items carry facts that the container around them uses:
 * the first control, for the buddy of a label, whether a section starts, and whether there are
 * several lines. Widgets have no parent between becoming an item and attachTo, which gives them to
 * the form.
 */
#include "kit/forms/Layout.h"

#include "kit/look/Fonts.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace fenlock {
namespace {

// Multiplied before the division, so that little is lost to rounding: a control height of 24 would
// give 32, and a hint of 33 would count as several lines.
constexpr int tallestSingleLine = metrics::controlHeight * 4 / 3;

// Searches depth first, the widget itself before its children, and returns null if nothing in it
// takes the Tab key, as with a plain label.
QWidget* firstControlOf(QWidget* widget)
{
    if (widget->focusPolicy() & Qt::TabFocus)
        return widget;
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (QWidget* control = firstControlOf(child))
            return control;
    return nullptr;
}

QGridLayout* newGrid()
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins({});
    grid->setSpacing(metrics::spacing);
    return grid;
}

QWidget* filled(QWidget* container, const LayoutItem& content, Margins margins)
{
    content.attachTo(container, margins);
    return container;
}

QFrame* newLine(Qt::Orientation orientation)
{
    auto* line = new QFrame;
    line->setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    orientation == Qt::Horizontal ? line->setFixedHeight(1) : line->setFixedWidth(1);
    return line;
}

} // namespace

// The widget must exist and already have its content: its first control and its height are read
// here, once. Copies of the item share the widget, and none of them deletes it.
LayoutItem::LayoutItem(QWidget* widget)
    : widget_(widget),
      firstControl_(firstControlOf(widget)),
      hasSeveralLines_(widget->sizeHint().height() > tallestSingleLine)
{
    // The widget rejoins its form when the layout is attached, and so takes its place in the order of the Tab key.
    widget->setParent(nullptr);
    // Labels often show text from outside, which must never be taken for markup.
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->textFormat() == Qt::AutoText)
        label->setTextFormat(Qt::PlainText);
}

LayoutItem::LayoutItem(const QString& label) : LayoutItem(new QLabel(label))
{
    isCaption_ = true;
}

// The widget must not have a layout yet, because QWidget::setLayout does not replace one.
void LayoutItem::attachTo(QWidget* widget, Margins margins) const
{
    // An item without a layout is wrapped in a column of one. The temporary Column goes away, but
    // the layout that it created stays.
    QLayout* layout = layout_ ? layout_ : Column{*this}.layout_;
    layout->setContentsMargins(margins, margins, margins, margins);
    widget->setLayout(layout);
}

QWidget* LayoutItem::toWidget(Margins margins) const
{
    // A bare widget without margins serves as it is; anything else gets a new container.
    return widget_ && margins == NoMargins ? widget_ : filled(new QWidget, *this, margins);
}

// An empty item adds nothing. Neither does a Stretch, whose share Grid and Form read from stretch_
// themselves.
void LayoutItem::addTo(QGridLayout& grid, int row, int column) const
{
    if (widget_)
        grid.addWidget(widget_, row, column);
    else if (layout_)
        grid.addLayout(layout_, row, column);
    else if (space_)
        grid.addItem(new QSpacerItem(space_, space_, QSizePolicy::Fixed, QSizePolicy::Fixed), row, column);
}

Box::Box(Qt::Orientation orientation, const std::vector<LayoutItem>& items)
{
    const bool vertical = orientation == Qt::Vertical;
    auto* box = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    box->setContentsMargins({});
    box->setSpacing(metrics::spacing);
    layout_ = box;
    hasSeveralLines_ = vertical && items.size() > 1;
    // Passed upwards, so that a column that begins with a Group is set apart like the Group
    // itself.
    startsSection_ = !items.empty() && items.front().startsSection_;

    const LayoutItem* previous = nullptr;
    for (const LayoutItem& item : items) {
        // Adds only the difference, as the box puts its usual spacing there too; a later call of
        // spacing() changes just that usual part. The first item gets no extra room.
        if (previous && item.startsSection_)
            box->addSpacing(metrics::sectionSpacing - metrics::spacing);
        // Only a direct neighbour is named: a Space in between ends the link. The cast holds
        // because isCaption_ is set only on items made from a QLabel.
        if (previous && previous->isCaption_ && item.firstControl_)
            static_cast<QLabel*>(previous->widget_)->setBuddy(item.firstControl_);

        // The order matters: Grow sets a stretch on an item that has a widget or layout, so a
        // stretch counts as empty room only after both are ruled out.
        if (item.widget_)
            box->addWidget(item.widget_, item.stretch_);
        else if (item.layout_)
            box->addLayout(item.layout_, item.stretch_);
        else if (item.stretch_)
            box->addStretch(item.stretch_);
        else
            box->addSpacing(item.space_);

        firstControl_ = firstControl_ ? firstControl_ : item.firstControl_;
        hasSeveralLines_ |= item.hasSeveralLines_;
        previous = &item;
    }
}

const Box& Box::spacing(int pixels) const
{
    layout_->setSpacing(pixels);
    return *this;
}

Form::Form(const std::vector<Field>& fields)
{
    QGridLayout* grid = newGrid();
    grid->setColumnStretch(1, 1);
    layout_ = grid;
    hasSeveralLines_ = fields.size() > 1;

    for (int row = 0; const auto& [label, content] : fields) {
        label.addTo(*grid, row, 0);
        content.addTo(*grid, row, 1);
        // A Grow around the content gives its row that share of the spare height.
        grid->setRowStretch(row++, content.stretch_);
        firstControl_ = firstControl_ ? firstControl_ : content.firstControl_;

        // Equal limits mean a fixed width, as Width sets it. Without an alignment the grid would
        // center such a widget in its wide cell.
        if (content.widget_ && content.widget_->minimumWidth() == content.widget_->maximumWidth())
            grid->setAlignment(content.widget_, Qt::AlignLeft);
        // Null for a check box or an empty label, which need no buddy and keep their own
        // alignment.
        auto* caption = qobject_cast<QLabel*>(label.widget_);
        if (!caption)
            continue;
        caption->setBuddy(content.firstControl_);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (content.hasSeveralLines_) {
            // Level with the first line of the content.
            grid->setAlignment(caption, Qt::AlignTop);
            // The caption centers its text, so giving it the height of the first control levels
            // the two. The cap keeps it near the top of a tall control: with a control height of
            // 24, a hint of 20 gives 20, one of 200 gives 24, and an invalid -1 gives 0.
            if (content.firstControl_)
                caption->setMinimumHeight(
                    std::clamp(content.firstControl_->sizeHint().height(), 0, metrics::controlHeight));
        }
    }
}

Grid::Grid(const std::vector<std::vector<LayoutItem>>& rows)
{
    QGridLayout* grid = newGrid();
    layout_ = grid;
    hasSeveralLines_ = rows.size() > 1;

    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            const LayoutItem& item = rows[row][column];
            item.addTo(*grid, row, column);
            // Zero is skipped so that a plain cell does not cancel the share set by a row above;
            // of several shares in a column, the last one holds.
            if (item.stretch_)
                grid->setColumnStretch(column, item.stretch_);
            if (column > 0 && rows[row][column - 1].isCaption_ && item.firstControl_)
                static_cast<QLabel*>(rows[row][column - 1].widget_)->setBuddy(item.firstControl_);
            firstControl_ = firstControl_ ? firstControl_ : item.firstControl_;
        }
    }
}

// The box is filled before LayoutItem's constructor sees it, so the search for the first control
// finds those of the content.
Group::Group(QGroupBox* box, const LayoutItem& content) : LayoutItem(filled(box, content, CardMargins))
{
    startsSection_ = true;
}

Panel::Panel(QWidget* container, const LayoutItem& content) : LayoutItem(filled(container, content, NoMargins)) {}

Heading::Heading(QLabel* label) : LayoutItem(label)
{
    label->setFont(emphasized(label->font()));
    isCaption_ = true;
    startsSection_ = true;
}

// Made from a widget, not from a text, so it is no caption and does not become the label of the
// control after it.
Paragraph::Paragraph(QLabel* label) : LayoutItem(label)
{
    label->setWordWrap(true);
}

Note::Note(QLabel* label) : Paragraph(label)
{
    label->setForegroundRole(QPalette::PlaceholderText);
}

Separator::Separator(Qt::Orientation orientation) : LayoutItem(newLine(orientation)) {}

} // namespace fenlock
