/*
 * Drives and paints a tree view over a ListModel. attach connects the model and runs the first
 * reload. During a reload, reloading_ keeps selectionChanged silent while the selection is rebuilt
 * from selectedIdentities_, and selectionDidChange follows only if the identities differ from
 * those noted before. Mouse, keys and menus first look at the state of an open edit, and ask the
 * model which rows can be selected or toggled.
 */
#include "kit/tables/ListView.h"

#include "kit/look/ListHint.h"
#include "kit/look/Shapes.h"
#include "kit/tables/CellDelegate.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QScrollBar>

namespace fenlock {

ListView::ListView()
{
    setHeader(new ListHeader(this));
    setItemDelegate(new CellDelegate(this));
    setUniformRowHeights(true);
    setSelectionMode(ExtendedSelection);
    setEditTriggers(DoubleClicked | EditKeyPressed);
    setVerticalScrollMode(ScrollPerPixel);
}

void ListView::attach(ListModel* model)
{
    Q_ASSERT(!listModel());
    setModel(model);
    header()->setColumns(model->columns());
    connect(model, &ListModel::lockChanged, this, &ListView::cancelEditing);
    // The edit is settled first, while edited_ can still be compared with the identity noted when
    // it began.
    connect(model, &ListModel::aboutToReload, this, [this] {
        cancelEditOfReplacedRow();
        reloading_ = true;
    });
    // The selection is restored while reloading_ is still set, so the noted identities stay those
    // from before the reload until noteSelection compares them. If A and B were selected and B is
    // gone, A is selected again, {A} differs from {A, B}, and one signal goes out.
    connect(model, &ListModel::reloaded, this, [this] {
        restoreAfterReload();
        reloading_ = false;
        viewport()->update();
        if (noteSelection())
            emit selectionDidChange();
    });
    // Last, so that the owner has sorted and reloaded by then.
    connect(header(), &ListHeader::sortOrderChanged, this, &ListView::scrollSelectedRowsToVisibility,
            Qt::QueuedConnection);
    // Comes after the connections, so that the first load takes the same path as every later one.
    model->reloadData();
}

void ListView::setDrawingRowsAlternated(bool alternated)
{
    drawingRowsAlternated_ = alternated;
    viewport()->update();
}

void ListView::setEmptyHint(const QString& hint)
{
    emptyHint_ = hint;
    viewport()->update();
}

void ListView::setUnavailableHint(const QString& hint)
{
    if (std::exchange(unavailableHint_, hint) != hint)
        viewport()->update();
}

QSize ListView::sizeHint() const
{
    return {header()->wantedWidth() + 2 * frameWidth(), 8 * metrics::rowHeight};
}

// Selection

int ListView::numberOfSelectedRows() const
{
    return int(selectedItems().size());
}

QModelIndexList ListView::selectedItems() const
{
    QModelIndexList items;
    // There is no selection model until a model is set.
    if (!selectionModel())
        return items;
    // Qt's own selectedRows() takes quadratic time for a scattered selection.
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); range.left() == 0 && row <= range.bottom(); ++row)
            items << model()->index(row, 0, range.parent());
    return items;
}

void ListView::selectItems(const QModelIndexList& items)
{
    QItemSelection selection;
    // Joins neighbouring siblings into one range: rows 2, 3, 4 and 7 become the ranges 2 to 4 and
    // 7. Items out of order are selected too, only in more ranges.
    for (qsizetype first = 0, last = 0; first < items.size(); first = ++last) {
        while (last + 1 < items.size() && items[last + 1] == items[last].siblingAtRow(items[last].row() + 1))
            ++last;
        selection.select(items[first], items[last].siblingAtColumn(model()->columnCount() - 1));
    }

    // The current row moves only if it is not among the items. NoUpdate leaves the selection to
    // the call below, and without auto scroll the view stays where it is.
    if (!items.isEmpty() && !items.contains(currentIndex().siblingAtColumn(0))) {
        const bool scrolls = hasAutoScroll();
        setAutoScroll(false);
        selectionModel()->setCurrentIndex(items.front(), QItemSelectionModel::NoUpdate);
        setAutoScroll(scrolls);
    }
    if (reloading_)
        selectionModel()->clearSelection(); // Spares Qt comparing every old range with every new one.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void ListView::forEachItem(const std::function<void(const QModelIndex&)>& visit, const QModelIndex& parent) const
{
    // The count is read once for each parent, so `visit` must not add or remove rows.
    for (int row = 0, rows = model()->rowCount(parent); row < rows; ++row) {
        const QModelIndex item = model()->index(row, 0, parent);
        visit(item);
        forEachItem(visit, item);
    }
}

void ListView::restoreAfterReload()
{
    if (selectedIdentities_.isEmpty())
        return clearSelection(); // Qt selects a neighbour when the current row goes.
    QModelIndexList items;
    // Identities that no row has any more simply drop out; rows that share a noted identity are
    // all selected.
    forEachItem([&](const QModelIndex& item) {
        if (selectedIdentities_.contains(listModel()->identityAt(item)))
            items << item;
    });
    selectItems(items);
}

bool ListView::noteSelection()
{
    QSet<QString> identities;
    for (const QModelIndex& item : selectedItems())
        identities << listModel()->identityAt(item);
    // After the swap `identities` holds the old set, so the comparison is between old and new.
    selectedIdentities_.swap(identities);
    return identities != selectedIdentities_;
}

void ListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Noting the selection now would overwrite the identities that restoreAfterReload still has to
    // look up. The handler of `reloaded` does the repainting and the signal instead.
    if (reloading_)
        return;
    QTreeView::selectionChanged(selected, deselected);
    viewport()->update();
    noteSelection();
    emit selectionDidChange();
}

void ListView::setAllowsEmptySelection(bool allowed)
{
    allowsEmptySelection_ = allowed;
    // Qt's SingleSelection still lets a Control-click deselect the row; selectionCommand refuses
    // that.
    setSelectionMode(allowed ? ExtendedSelection : SingleSelection);
}

QItemSelectionModel::SelectionFlags ListView::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    using Flag = QItemSelectionModel::SelectionFlag;
    // An invalid index, from a click beside the rows, passes on to Qt's own rules.
    if (index.isValid() && !listModel()->isSelectableAt(index))
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags command = QTreeView::selectionCommand(index, event);
    if (allowsEmptySelection_)
        return command;
    // A click beside the rows, or a Control-click on the one that is selected.
    const bool takesTheRow = index.isValid() && selectionModel()->isSelected(index) &&
                             (command.testFlag(Flag::Deselect) || command.testFlag(Flag::Toggle));
    const bool clears = command.testFlag(Flag::Clear) && !index.isValid();
    return takesTheRow || clears ? QItemSelectionModel::NoUpdate : command;
}

QRect ListView::rectOfSelectedRows() const
{
    QRect rect;
    if (!selectionModel())
        return rect;
    // Measuring both ends of a range covers the rows between. The column is the one at the
    // header's left edge, since column 0 may be moved or hidden. Rows under a collapsed parent
    // have no height and are skipped.
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (const QModelIndex corner : {range.topLeft(), range.bottomRight()})
            if (const QRect cell = visualRect(corner.siblingAtColumn(header()->logicalIndexAt(0))); cell.height() > 0)
                rect |= QRect(0, cell.y(), viewport()->width(), cell.height());
    return rect;
}

void ListView::scrollSelectedRowsToVisibility()
{
    const QRect rect = rectOfSelectedRows();
    if (rect.isNull())
        return;
    // Of a selection that is taller than the view, the top is shown.
    const int overhang = std::max(0, rect.bottom() + 1 - viewport()->height());
    // In a view 200 high, a selection from 250 to 269 has an overhang of 70 and scrolls down by
    // 70. One whose top is at -30 has none, and scrolls up by 30. One that is wholly visible gives
    // 0.
    verticalScrollBar()->setValue(verticalScrollBar()->value() + std::min(rect.top(), overhang));
}

// Menus and keys

QMenu* ListView::newMenu()
{
    setMenu(new QMenu(this));
    return menu_;
}

QMenu* ListView::menu() const
{
    return numberOfSelectedRows() >= numberOfSelectedRowForContextualMenu_ ? menu_ : nullptr;
}

bool ListView::validateMenuAction(StandardAction action) const
{
    if (menuValidator_)
        return menuValidator_(action);
    // Without an owner that answers, a list offers only Select All.
    return action == StandardAction::SelectAll && listModel() && listModel()->isSelectableAt(model()->index(0, 0));
}

void ListView::contextMenuEvent(QContextMenuEvent* event)
{
    // While a refused text keeps its editor open, no menu appears.
    if (!listModel() || !endEditing())
        return;
    // A right click may change the selection first, through menuForEvent; the menu key takes the
    // selection as it is.
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    if (QMenu* offered = byMouse ? menuForEvent(event->pos()) : menu())
        offered->popup(event->globalPos());
}

void ListView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        if (validateMenuAction(StandardAction::Copy))
            copy();
    } else if (event->matches(QKeySequence::SelectAll)) {
        if (validateMenuAction(StandardAction::SelectAll))
            selectAll();
    } else if (event->key() == Qt::Key_Space && !event->modifiers() && currentIndex().isValid()) {
        toggleCurrentRow();
    } else if (!isEditing() || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)) {
        // The Return that ends an edit comes by here too, and is kept from the window's default button.
        QTreeView::keyPressEvent(event);
    }
}

void ListView::toggleCurrentRow()
{
    // Goes through the columns as they are shown, not as they are numbered, and flips the first
    // visible toggle. Only a row without one is selected instead. isToggle has made sure that
    // `checked` holds a value.
    for (int position = 0; position < header()->count(); ++position) {
        const QModelIndex index = currentIndex().siblingAtColumn(header()->logicalIndex(position));
        if (!isColumnHidden(index.column()) && listModel()->isToggle(index)) {
            model()->setData(index, *listModel()->cellAt(index).checked ? Qt::Unchecked : Qt::Checked,
                             Qt::CheckStateRole);
            return;
        }
    }
    if (listModel()->isSelectableAt(currentIndex()))
        selectionModel()->select(currentIndex(), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// What a right click selects is up to menuForEvent.
void ListView::mousePressEvent(QMouseEvent* event)
{
    // An editor that is still open has had its text refused as the click took the focus from it.
    if (event->button() == Qt::LeftButton && !(isEditing() && textRefused_))
        QTreeView::mousePressEvent(event);
}

void ListView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !isEditing())
        QTreeView::mouseReleaseEvent(event);
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (event->button() != Qt::LeftButton || !index.isValid() || isEditing())
        return;
    // The second of two quick clicks on a box counts as a press of its own.
    if (listModel()->isToggle(index))
        return mousePressEvent(event);
    QTreeView::mouseDoubleClickEvent(event);
    // Asked after the base call, which may have opened an editor; then the double click meant the
    // edit.
    if (!isEditing() && selectionModel()->isSelected(indexAt(event->pos())))
        emit doubleAction(index.row());
}

// Painting

void ListView::dataChanged(const QModelIndex&, const QModelIndex&, const QList<int>&)
{
    // Qt would look at every cell of the range, and put the stored text back into an open editor.
    viewport()->update();
}

void ListView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    if (drawingRowsAlternated_) {
        const int step = model() && model()->rowCount() > 0 ? rowHeight(model()->index(0, 0)) : metrics::rowHeight;
        // Stripes lie under every second row and go on below the last one. With a step of 20 and
        // an offset of 50, the first starts at 20 - 50 % 40 = 10, which is row 3 counted from 0. A
        // step of 0 would never advance, so the loop does not start.
        for (int top = step - verticalOffset() % std::max(1, 2 * step); step > 0 && top < viewport()->height();
             top += 2 * step)
            painter.fillRect(0, top, viewport()->width(), step, palette().alternateBase());
    }
    if (model() && model()->rowCount() == 0)
        drawListHint(painter, *this, unavailableHint_.isEmpty() ? emptyHint_ : unavailableHint_);
    // The base class opens its own painter on the viewport, and two cannot be active on it at
    // once. Its rows then cover the stripes.
    painter.end();
    QTreeView::paintEvent(event);
}

void ListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect row(0, option.rect.y(), viewport()->width(), option.rect.height());
    const bool selected = selectionModel()->isSelected(index);
    // Filled before the base call, so that the cells are drawn over it, and across the whole
    // viewport rather than just the columns.
    if (selected)
        painter->fillRect(row, palette().highlight());
    QTreeView::drawRow(painter, option, index);

    const bool usesKeyboard = hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
    // A selected row already stands out; the box marks a current row that is not selected,
    // whichever of its columns is current.
    if (usesKeyboard && !selected && index.siblingAtColumn(0) == currentIndex().siblingAtColumn(0))
        drawBox(*painter, row, 4, Qt::transparent, Colors(palette()).accent);
}

} // namespace fenlock
