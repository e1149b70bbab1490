#pragma once

#include "kit/tables/ListModel.h"

namespace fenlock {

/// An item of a tree: its position at each level. The empty path is the root, which is not shown.
using ItemPath = QList<int>;

/// The base of every tree. No hook is ever asked about an item that no longer exists, even before `reloadData`.
class OutlineModel : public ListModel {
    Q_OBJECT

public:
    virtual int numberOfChildren(const ItemPath& item) const = 0;
    virtual Cell cell(const ItemPath& item, const TableColumn& column) const = 0;

    /// What tells an item from its siblings, so that it stays selected and expanded. By default its position.
    virtual QString identity(const ItemPath& item) const { return QString::number(item.back()); }

    virtual bool shouldSelectItem(const ItemPath&) const { return !isLocked(); }

    ItemPath pathOf(const QModelIndex& index) const;
    QModelIndex indexOf(const ItemPath& item) const;

    Cell cellAt(const QModelIndex& index) const final;
    QString identityAt(const QModelIndex& index) const final;
    bool isSelectableAt(const QModelIndex& index) const final;

    using QObject::parent;
    QModelIndex parent(const QModelIndex& index) const final;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const final;
    int rowCount(const QModelIndex& parent = {}) const final;

protected:
    explicit OutlineModel(std::vector<TableColumn> columns, QObject* parent = nullptr);

    /// Not reached while the tree is locked.
    virtual void setChecked(const ItemPath&, const TableColumn&, bool /*checked*/) {}

private:
    /// The shape of the tree at the last reload.
    struct Node {
        const Node* parent = nullptr;
        int row = 0;
        std::vector<Node> children;
    };

    const Node& nodeOf(const QModelIndex& index) const;
    bool exists(const ItemPath& item) const;
    void readChildren(Node& node, const ItemPath& item) const;

    void updateRows() final;
    void setCheckedAt(const QModelIndex& index, bool checked) final;

    Node root_;
};

} // namespace fenlock
