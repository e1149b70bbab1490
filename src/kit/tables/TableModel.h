#pragma once

#include "kit/tables/ListModel.h"

class QMimeData;

namespace fenlock {

/// The base of every flat list. A subclass overrides `numberOfRows` and `cell`, and whichever of the other hooks its
/// list needs. No hook is ever asked about a row that is not below `numberOfRows`, even before `reloadData` is called.
class TableModel : public ListModel {
    Q_OBJECT

public:
    virtual int numberOfRows() const = 0;
    virtual Cell cell(int row, const TableColumn& column) const = 0;

    /// What makes a row the same row after a reload. By default its position.
    virtual QString identity(int row) const { return QString::number(row); }

    /// Asked for the user's clicks and keys; the program can select any row.
    virtual bool shouldSelectRow(int /*row*/) const { return !isLocked(); }

    /// What copying or dragging gives, for rows in ascending order. Empty when the list has no text form.
    virtual QString textOfRows(const QList<int>& /*rows*/) const { return {}; }
    virtual bool shouldDragRows(const QList<int>& /*rows*/) const { return !isLocked(); }

    /// What a drag of these rows carries; null when they cannot be dragged.
    std::unique_ptr<QMimeData> dragData(const QList<int>& rows) const;

    /// Whether `data` is a row of this list, dragged since its last reload, that would move if put before `row`.
    bool canMoveBefore(const QMimeData& data, int row) const;

    /// Makes that move, and returns the row's new position.
    std::optional<int> moveBefore(const QMimeData& data, int row);

    /// For data from elsewhere, which is dropped on the list as a whole.
    bool canDrop(const QMimeData& data) const;
    bool drop(const QMimeData& data);

    Cell cellAt(const QModelIndex& index) const final;
    QString identityAt(const QModelIndex& index) const final;
    bool isSelectableAt(const QModelIndex& index) const final;
    bool acceptsTextAt(const QModelIndex& index, const QString& typed) final;

    using QObject::parent;
    QModelIndex parent(const QModelIndex&) const final { return {}; }
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const final;
    int rowCount(const QModelIndex& parent = {}) const final { return parent.isValid() ? 0 : knownRows_; }
    Qt::ItemFlags flags(const QModelIndex& index) const final;

protected:
    explicit TableModel(std::vector<TableColumn> columns, QObject* parent = nullptr);

    // None of the hooks below is reached while the list is locked.

    /// Whether a check box, or the text of an editable column, can be changed.
    virtual bool shouldEdit(int /*row*/, const TableColumn&) const { return true; }
    virtual void setChecked(int /*row*/, const TableColumn&, bool /*checked*/) {}

    /// False keeps the edit going. It may show an alert.
    virtual bool textShouldEndEditing(int /*row*/, const TableColumn&, const QString& /*typed*/) { return true; }
    virtual void setText(int /*row*/, const TableColumn&, const QString& /*typed*/) {}

    /// The private type under which one row is dragged to another position. Empty while rows cannot be moved.
    virtual QString reorderType() const { return {}; }

    /// Moves a row so that it then stands at `to`. The list is reloaded afterwards.
    virtual void reorder(int /*from*/, int /*to*/) {}

    virtual bool validateDrop(const QMimeData&) const { return false; }
    virtual bool acceptDrop(const QMimeData&) { return false; }

private:
    bool exists(const QModelIndex& index) const { return index.isValid() && index.row() < numberOfRows(); }

    void updateRows() final;
    bool isEditableAt(const QModelIndex& index) const final;
    void setCheckedAt(const QModelIndex& index, bool checked) final;
    void setTextAt(const QModelIndex& index, const QString& typed) final;

    int knownRows_ = 0;
    quint64 reloadCount_ = 0;
};

/// The same text as a table and as plain text, for the clipboard or a drag.
std::unique_ptr<QMimeData> tabularText(const QString& content);

} // namespace fenlock
