/*
 * Serves a tree to Qt from hooks that address items by path. updateRows reads the shape into
 * nodes, and each valid index points at its node, so parent, index and rowCount answer from that
 * stored shape. Contents are not stored: the hooks are asked each time, after exists has checked
 * the path against the present source.
 */
#include "kit/tables/OutlineModel.h"

namespace fenlock {

OutlineModel::OutlineModel(std::vector<TableColumn> columns, QObject* parent) : ListModel(std::move(columns), parent) {}

ItemPath OutlineModel::pathOf(const QModelIndex& index) const
{
    ItemPath path;
    // Stops at the root, which has no parent and adds no number: the first child of the third
    // top-level item gives {2, 0}.
    for (const Node* node = &nodeOf(index); node->parent; node = node->parent)
        path.prepend(node->row);
    return path;
}

QModelIndex OutlineModel::indexOf(const ItemPath& item) const
{
    QModelIndex result;
    // A row that is missing at any level ends the walk with an invalid index, as does the empty
    // path.
    for (const int row : item)
        if (result = index(row, 0, result); !result.isValid())
            break;
    return result;
}

Cell OutlineModel::cellAt(const QModelIndex& index) const
{
    const ItemPath item = pathOf(index);
    return exists(item) ? cell(item, columnAt(index)) : Cell();
}

QString OutlineModel::identityAt(const QModelIndex& index) const
{
    const ItemPath item = pathOf(index);
    // The parents' identities are part of it, so equal names under different parents stay apart:
    // with the default identities, {2, 0} gives "\n2\n0". The recursion ends at the root, which
    // yields an empty string.
    return exists(item) ? identityAt(index.parent()) + '\n' + identity(item) : QString();
}

bool OutlineModel::isSelectableAt(const QModelIndex& index) const
{
    const ItemPath item = pathOf(index);
    return exists(item) && shouldSelectItem(item);
}

QModelIndex OutlineModel::parent(const QModelIndex& index) const
{
    const Node* above = nodeOf(index).parent;
    // Top-level items report no parent, as Qt knows the root only as the invalid index.
    return above && above != &root_ ? createIndex(above->row, 0, above) : QModelIndex();
}

QModelIndex OutlineModel::index(int row, int column, const QModelIndex& parent) const
{
    return hasIndex(row, column, parent) ? createIndex(row, column, &nodeOf(parent).children[size_t(row)])
                                         : QModelIndex();
}

int OutlineModel::rowCount(const QModelIndex& parent) const
{
    return parent.column() > 0 ? 0 : int(nodeOf(parent).children.size());
}

const OutlineModel::Node& OutlineModel::nodeOf(const QModelIndex& index) const
{
    return index.isValid() ? *static_cast<const Node*>(index.constInternalPointer()) : root_;
}

bool OutlineModel::exists(const ItemPath& item) const
{
    // Goes from the top down, so that no hook is asked for the children of an item that is gone.
    for (qsizetype level = 0; level < item.size(); ++level)
        if (item[level] >= numberOfChildren(item.first(level)))
            return false;
    return !item.isEmpty();
}

void OutlineModel::readChildren(Node& node, const ItemPath& item) const
{
    // All siblings are made before any is filled, because indexes and the children's `parent` hold
    // addresses into this vector, which must not grow afterwards.
    node.children.assign(size_t(numberOfChildren(item)), {.parent = &node});
    for (int row = 0; Node & child : node.children) {
        child.row = row++;
        readChildren(child, item + ItemPath{child.row});
    }
}

void OutlineModel::updateRows()
{
    // Old nodes are destroyed in between, so the reset has to enclose the reading; it also
    // invalidates Qt's persistent indexes.
    beginResetModel();
    readChildren(root_, {});
    endResetModel();
}

void OutlineModel::setCheckedAt(const QModelIndex& index, bool checked)
{
    setChecked(pathOf(index), columnAt(index), checked);
}

} // namespace fenlock
