/*
 * Turns calls by model index into calls of a subclass's row hooks, and carries rows through drag
 * and drop. The view learns of a new row count only in `updateRows`, so until then an index can be
 * valid for Qt while its row is gone; `exists` therefore asks `numberOfRows`. A drag records its
 * model and reload count, by which `canMoveBefore` refuses a row number that a reload has made
 * stale. The list's own drags go to `moveBefore`, and other data to `drop`.
 */
#include "kit/tables/TableModel.h"

#include <QMimeData>

namespace fenlock {
namespace {

/// Within one program a drop gets the very object that the drag began with.
struct DraggedRows : QMimeData {
    // Only compared with the asking model and never followed, so it does no harm if the drag
    // outlives its model.
    const TableModel* source = nullptr;
    quint64 reloadCount = 0;
    std::optional<int> movableRow;
};

void putText(QMimeData& data, const QString& content)
{
    data.setText(content);
    data.setData("text/tab-separated-values", content.toUtf8());
}

const DraggedRows* draggedFrom(const TableModel* model, const QMimeData& data)
{
    const auto* dragged = dynamic_cast<const DraggedRows*>(&data);
    return dragged && dragged->source == model ? dragged : nullptr;
}

} // namespace

TableModel::TableModel(std::vector<TableColumn> columns, QObject* parent) : ListModel(std::move(columns), parent) {}

std::unique_ptr<QMimeData> TableModel::dragData(const QList<int>& rows) const
{
    // Rows are in ascending order, so checking the last one covers them all. The hook comes last,
    // and so is asked only about rows that exist.
    if (rows.isEmpty() || rows.back() >= numberOfRows() || !shouldDragRows(rows))
        return nullptr;

    auto data = std::make_unique<DraggedRows>();
    data->source = this;
    data->reloadCount = reloadCount_;
    if (const QString type = isLocked() ? QString() : reorderType(); rows.size() == 1 && !type.isEmpty()) {
        const qint32 row = rows.front();
        data->movableRow = row;
        // This also gives the data a format when the list has no text; without one the drag would
        // be dropped below as empty.
        data->setData(type, QByteArray(reinterpret_cast<const char*>(&row), sizeof row));
    }
    if (const QString content = textOfRows(rows); !content.isEmpty())
        putText(*data, content);
    return data->formats().isEmpty() ? nullptr : std::move(data);
}

bool TableModel::canMoveBefore(const QMimeData& data, int row) const
{
    const DraggedRows* dragged = draggedFrom(this, data);
    if (isLocked() || !dragged || !dragged->movableRow || dragged->reloadCount != reloadCount_ ||
        reorderType().isEmpty())
        return false;
    const int from = *dragged->movableRow;
    // `row` names a gap, and the row count itself means the end. Row 2 put before 2 or before 3
    // would stay where it is, so both are refused.
    return from < numberOfRows() && row >= 0 && row <= numberOfRows() && row != from && row != from + 1;
}

std::optional<int> TableModel::moveBefore(const QMimeData& data, int row)
{
    if (!canMoveBefore(data, row))
        return {};
    const int from = *draggedFrom(this, data)->movableRow;
    // Taking the row out shifts those after it up by one: from 1 to before 4 ends at 3, while from
    // 4 to before 1 ends at 1.
    const int to = row > from ? row - 1 : row;
    reorder(from, to);
    reloadData();
    return to;
}

bool TableModel::canDrop(const QMimeData& data) const
{
    // The list's own rows are refused here whatever `validateDrop` would say, since they can only
    // be reordered.
    return !isLocked() && !draggedFrom(this, data) && validateDrop(data);
}

bool TableModel::drop(const QMimeData& data)
{
    return canDrop(data) && acceptDrop(data);
}

Cell TableModel::cellAt(const QModelIndex& index) const
{
    return exists(index) ? cell(index.row(), columnAt(index)) : Cell();
}

QString TableModel::identityAt(const QModelIndex& index) const
{
    return exists(index) ? identity(index.row()) : QString();
}

bool TableModel::isSelectableAt(const QModelIndex& index) const
{
    return exists(index) && shouldSelectRow(index.row());
}

bool TableModel::acceptsTextAt(const QModelIndex& index, const QString& typed)
{
    // True lets the edit end, so an editor is not held open over a locked list or a row that is
    // gone.
    return isLocked() || !exists(index) || textShouldEndEditing(index.row(), columnAt(index), typed);
}

QModelIndex TableModel::index(int row, int column, const QModelIndex& parent) const
{
    return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? ListModel::flags(index) | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

// Rows only come and go at the end, as far as Qt is told. A reset would lose the scroll position and an open editor.
void TableModel::updateRows()
{
    // Counted even when the number of rows stays the same, since their order may have changed.
    ++reloadCount_;
    const int rows = numberOfRows();
    if (rows > knownRows_) {
        // Qt takes an inclusive range: growing from 3 rows to 5 inserts 3 to 4. `rowCount` returns
        // `knownRows_`, so that must change between the begin and end calls.
        beginInsertRows({}, knownRows_, rows - 1);
        knownRows_ = rows;
        endInsertRows();
    } else if (rows < knownRows_) {
        beginRemoveRows({}, rows, knownRows_ - 1);
        knownRows_ = rows;
        endRemoveRows();
    }
}

bool TableModel::isEditableAt(const QModelIndex& index) const
{
    return exists(index) && shouldEdit(index.row(), columnAt(index));
}

void TableModel::setCheckedAt(const QModelIndex& index, bool checked)
{
    setChecked(index.row(), columnAt(index), checked);
}

void TableModel::setTextAt(const QModelIndex& index, const QString& typed)
{
    setText(index.row(), columnAt(index), typed);
}

std::unique_ptr<QMimeData> tabularText(const QString& content)
{
    auto data = std::make_unique<QMimeData>();
    putText(*data, content);
    return data;
}

} // namespace fenlock
