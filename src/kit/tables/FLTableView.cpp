/*
 * Handles selecting, editing, copying and dragging the rows of a flat list, while the model
 * decides what may be dragged, moved or dropped. A press notes where a drag may start, and moving
 * far enough from there starts it. An incoming drag is shown as a line at a gap or a ring around
 * the whole list; the drop then tries a move first. Alt with an arrow key takes the same way
 * through the model.
 */
#include "kit/tables/FLTableView.h"

#include "kit/look/Shapes.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>

namespace fenlock {

FLTableView::FLTableView()
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);
    setAcceptDrops(true);
    // A QTreeView otherwise holds its first column in place.
    header()->setFirstSectionMovable(true);
}

QList<int> FLTableView::selectedRows() const
{
    QList<int> rows;
    // The list may have shrunk without a reload so far.
    for (const QModelIndex& item : selectedItems())
        if (item.row() < tableModel()->numberOfRows())
            rows << item.row();
    std::ranges::sort(rows);
    return rows;
}

std::optional<int> FLTableView::selectedRow() const
{
    const QList<int> rows = selectedRows();
    return rows.size() == 1 ? std::optional(rows.front()) : std::nullopt;
}

void FLTableView::selectRows(QList<int> rows)
{
    std::ranges::sort(rows);
    // Only neighbours are compared, so this needs the sorted order.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QModelIndexList items;
    for (const int row : rows)
        if (model()->hasIndex(row, 0))
            items << model()->index(row, 0);
    selectItems(items);
}

void FLTableView::selectRow(int row)
{
    selectRows({row});
    scrollSelectedRowsToVisibility();
}

void FLTableView::editColumn(const QString& identifier, int row)
{
    selectRow(row);
    // AllEditTriggers makes Qt open the editor even where the view's own triggers would not,
    // provided that the cell is editable.
    edit(model()->index(row, tableModel()->columnWithIdentifier(identifier)), AllEditTriggers, nullptr);
}

void FLTableView::copy()
{
    const QList<int> rows = selectedRows();
    if (const QString content = rows.isEmpty() ? QString() : tableModel()->textOfRows(rows); !content.isEmpty())
        QApplication::clipboard()->setMimeData(tabularText(content).release());
}

QMenu* FLTableView::menuForEvent(const QPoint& position)
{
    const QModelIndex index = indexAt(position);
    if (!index.isValid()) {
        if (!menu())
            return nullptr;
        // A menu opened beside the rows must not act on rows selected earlier.
        deselectAll();
    } else if (!selectionModel()->isSelected(index) && tableModel()->isSelectableAt(index)) {
        selectRows({index.row()});
    }
    return menu();
}

// Dragging out. Qt's own drags only take selected rows, and remove them after a move.

void FLTableView::mousePressEvent(QMouseEvent* event)
{
    ListView::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    // Read after the base class has handled the press, which may itself open or close an editor.
    const bool mayDrag = event->button() == Qt::LeftButton && !event->modifiers() && index.isValid() && !isEditing();
    dragStart_ = mayDrag ? std::optional(event->pos()) : std::nullopt;
}

void FLTableView::mouseMoveEvent(QMouseEvent* event)
{
    if (dragStart_ && event->buttons().testFlag(Qt::LeftButton)) {
        if ((event->pos() - *dragStart_).manhattanLength() < QApplication::startDragDistance())
            return;
        // The start is cleared before the attempt, so one press tries at most one drag. If the
        // model offers no data, further moves go to the base class.
        if (dragRowsAt(*std::exchange(dragStart_, std::nullopt)))
            return;
    }
    ListView::mouseMoveEvent(event);
}

bool FLTableView::dragRowsAt(const QPoint& position)
{
    const QModelIndex index = indexAt(position);
    if (!index.isValid())
        return false;
    // A pressed row outside the selection is dragged alone, and the selection stays out of it.
    auto data = tableModel()->dragData(selectionModel()->isSelected(index) ? selectedRows() : QList{index.row()});
    if (!data)
        return false;

    auto* drag = new QDrag(this);
    drag->setMimeData(data.release());
    const QRect row(0, topOfRow(index.row()), viewport()->width(), rowHeight(index));
    drag->setPixmap(viewport()->grab(row));
    drag->setHotSpot({position.x(), -metrics::spacing}); // Below the pointer, clear of the line that shows the gap.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    return true;
}

// Dropping

int FLTableView::topOfRow(int row) const
{
    // Counts on all rows being as high as the first. So it also works for the gap after the last
    // row, where there is no item to ask.
    return row * rowHeight(model()->index(0, 0)) - verticalOffset();
}

/// The row before which a drop would go.
int FLTableView::gapAt(const QPoint& position) const
{
    const int step = std::max(1, rowHeight(model()->index(0, 0)));
    // The half step rounds to the nearer gap: with rows 20 high and no scrolling, y 29 gives 39 /
    // 20 = 1 and y 30 gives 40 / 20 = 2. Below the last row the gap is the row count. An empty
    // list has no row height, hence the step of at least 1.
    return std::clamp((position.y() + verticalOffset() + step / 2) / step, 0, model()->rowCount());
}

void FLTableView::showDropTarget(const QRect& target)
{
    if (std::exchange(dropTarget_, target) != target)
        viewport()->update();
}

void FLTableView::dragEnterEvent(QDragEnterEvent* event)
{
    event->setAccepted(tableModel() && !tableModel()->isLocked());
}

void FLTableView::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint position = event->position().toPoint();
    const int gap = gapAt(position);
    QRect target;
    if (tableModel()->canMoveBefore(*event->mimeData(), gap)) {
        // The line straddles the gap, but at the very top it is held inside the viewport.
        target = QRect(0, std::max(0, topOfRow(gap) - 1), viewport()->width(), 2);
        event->setDropAction(Qt::MoveAction);
    } else if (tableModel()->canDrop(*event->mimeData())) {
        target = viewport()->rect();
        event->setDropAction(Qt::CopyAction);
    }
    event->setAccepted(target.isValid());
    showDropTarget(target);
    // The base class would do this near the edges, but its handler is not called here. Leaving and
    // dropping therefore have to stop the scrolling themselves.
    if (position.y() < autoScrollMargin() || position.y() > viewport()->height() - autoScrollMargin())
        startAutoScroll();
}

void FLTableView::dragLeaveEvent(QDragLeaveEvent*)
{
    stopAutoScroll();
    showDropTarget({});
}

void FLTableView::keyPressEvent(QKeyEvent* event)
{
    const bool up = event->key() == Qt::Key_Up;
    if (event->modifiers() == Qt::AltModifier && (up || event->key() == Qt::Key_Down))
        moveSelectedRow(up ? -1 : 1);
    else
        ListView::keyPressEvent(event);
}

// As a drag would: the model decides, and the lock holds.
void FLTableView::moveSelectedRow(int step)
{
    const std::optional<int> row = selectedRow();
    const std::unique_ptr<QMimeData> data = row ? tableModel()->dragData({*row}) : nullptr;
    // The model takes a gap, not a row: row 3 goes up to gap 2, but down to gap 5, since gap 4 is
    // where it already stands.
    const std::optional<int> moved =
        data ? tableModel()->moveBefore(*data, step < 0 ? *row + step : *row + 1 + step) : std::nullopt;
    if (moved)
        selectRow(*moved);
}

void FLTableView::dropEvent(QDropEvent* event)
{
    stopAutoScroll();
    showDropTarget({});
    const std::optional<int> moved = tableModel()->moveBefore(*event->mimeData(), gapAt(event->position().toPoint()));
    if (moved)
        selectRow(*moved);
    event->setDropAction(moved ? Qt::MoveAction : Qt::CopyAction);
    // The data is offered as a drop only when it was not taken as a move, so it is never taken
    // twice.
    event->setAccepted(moved || tableModel()->drop(*event->mimeData()));
}

void FLTableView::paintEvent(QPaintEvent* event)
{
    ListView::paintEvent(event);
    if (dropTarget_.isValid()) {
        QPainter painter(viewport());
        drawFocusRing(painter, dropTarget_, Colors(palette()), 4);
    }
}

} // namespace fenlock
