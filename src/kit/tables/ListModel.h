#pragma once

#include "kit/tables/TableColumn.h"

#include <QAbstractItemModel>

#include <vector>

namespace fenlock {

/// What TableModel and OutlineModel share: the columns, the lock, and the translation of cells into Qt's roles.
class ListModel : public QAbstractItemModel {
    Q_OBJECT

public:
    const std::vector<TableColumn>& columns() const { return columns_; }

    /// -1 when there is no such column.
    int columnWithIdentifier(const QString& identifier) const;

    /// A locked list takes no edit, click on a check box or drop. Unless the subclass says otherwise, its rows can
    /// neither be selected nor dragged.
    bool isLocked() const { return locked_; }
    void setLocked(bool locked);

    /// To be called after rows were added, removed, replaced or sorted. The selection follows the rows' identities.
    void reloadData();

    /// The rows are the same, but what they show has changed. Costs no more than painting the visible ones.
    void refresh();

    virtual Cell cellAt(const QModelIndex& index) const = 0;
    virtual QString identityAt(const QModelIndex& index) const = 0;
    virtual bool isSelectableAt(const QModelIndex& index) const = 0;
    virtual bool acceptsTextAt(const QModelIndex&, const QString&) { return true; }

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    /// Whether a click on the cell would change its state.
    bool isToggle(const QModelIndex& index) const;

signals:
    /// The rows may already be the new ones.
    void aboutToReload();
    void reloaded();
    void lockChanged();

protected:
    ListModel(std::vector<TableColumn> columns, QObject* parent);

    const TableColumn& columnAt(const QModelIndex& index) const { return columns_.at(size_t(index.column())); }
    /// Before the model is given to a view, which takes a copy of the columns.
    TableColumn& editColumn(size_t index) { return columns_.at(index); }

    /// Tells Qt of the rows that there are now.
    virtual void updateRows() = 0;

    virtual bool isEditableAt(const QModelIndex&) const { return true; }
    virtual void setCheckedAt(const QModelIndex& index, bool checked) = 0;
    virtual void setTextAt(const QModelIndex&, const QString&) {}

private:
    std::vector<TableColumn> columns_;
    bool locked_ = false;
};

} // namespace fenlock
