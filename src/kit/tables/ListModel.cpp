/*
 * Turns the cells that a subclass describes into Qt's item roles, and Qt's writes back into calls
 * on the subclass. Reads go from data to cellAt; writes go from setData through flags, which
 * weighs the lock, the column and isEditableAt, to setCheckedAt or setTextAt. New rows need
 * reloadData, whose two signals let a view act before and after the exchange, while new content
 * needs only refresh.
 */
#include "kit/tables/ListModel.h"

#include <algorithm>

namespace fenlock {

ListModel::ListModel(std::vector<TableColumn> columns, QObject* parent)
    : QAbstractItemModel(parent), columns_(std::move(columns))
{
}

int ListModel::columnWithIdentifier(const QString& identifier) const
{
    const auto found = std::ranges::find(columns_, identifier, &TableColumn::identifier);
    return found == columns_.end() ? -1 : int(found - columns_.begin());
}

void ListModel::setLocked(bool locked)
{
    if (std::exchange(locked_, locked) == locked)
        return;
    emit lockChanged();
    refresh();
}

void ListModel::reloadData()
{
    // Goes out before updateRows, while Qt's indexes are still those of the old rows.
    emit aboutToReload();
    updateRows();
    refresh();
    emit reloaded();
}

void ListModel::refresh()
{
    // Without rows there is no index to name. The range holds top-level rows only, which is enough
    // for ListView, as it repaints its whole viewport whatever the range.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int ListModel::columnCount(const QModelIndex&) const
{
    return int(columns_.size());
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const TableColumn& column = columns_[size_t(section)];
    const bool centered = column.kind == TableColumn::CheckBox || column.kind == TableColumn::Picture;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: // for a title that is shortened
        return column.title;
    case Qt::AccessibleTextRole:
        return column.title.isEmpty() ? column.identifier : column.title;
    case Qt::TextAlignmentRole:
        return int((centered ? Qt::AlignHCenter : column.alignment) | Qt::AlignVCenter);
    default:
        return {};
    }
}

// The views paint from cellAt. The roles serve the editor, the keyboard search and screen readers.
QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cellAt(index).text;
    case Qt::CheckStateRole:
        // Tests whether there is a state, not what it is: an unchecked box still answers
        // Qt::Unchecked.
        if (const std::optional<bool> checked = cellAt(index).checked)
            return *checked ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const TableColumn& column = columnAt(index);
    const bool hasState = column.kind == TableColumn::CheckBox || column.kind == TableColumn::Picture;
    // A column with states ignores `editable` and never gets a text editor; PictureAndText counts
    // as text here.
    if (!locked_ && (hasState || column.editable) && isEditableAt(index))
        flags |= hasState ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

bool ListModel::isToggle(const QModelIndex& index) const
{
    // The flag speaks for column and row, but a single cell may still have no box.
    return flags(index).testFlag(Qt::ItemIsUserCheckable) && cellAt(index).checked.has_value();
}

bool ListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Anything but Qt::Checked, a partial check included, is stored as unchecked.
    if (role == Qt::CheckStateRole && isToggle(index))
        setCheckedAt(index, value.toInt() == Qt::Checked);
    else if (role == Qt::EditRole && flags(index).testFlag(Qt::ItemIsEditable))
        setTextAt(index, value.toString());
    else
        return false;
    refresh();
    return true;
}

} // namespace fenlock
