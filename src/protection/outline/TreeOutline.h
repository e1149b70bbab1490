/*
 * Adapts an owned tree of nodes to the outline model. The view names an item by its path of child
 * positions, which nodeAt walks down from the root; the root itself is not shown as a row. Setting
 * a tree replaces the old one and reloads the view.
 */
#pragma once

#include "kit/tables/OutlineModel.h"
#include "protection/tree/TreeNode.h"

namespace fenlock {

/// Shows a tree of nodes in one column, by the `name` of their data. Until it is given a tree it is empty.
template <class Data>
class TreeOutline : public OutlineModel {
public:
    using Node = TreeNode<Data>;

    explicit TreeOutline(TableColumn column) : OutlineModel({std::move(column)}) {}

    Node* tree() const { return tree_.get(); }

    // Destroys the previous tree, so node pointers obtained from tree() or nodesAt() are invalid
    // afterwards.
    void setTree(std::unique_ptr<Node> tree)
    {
        tree_ = std::move(tree);
        reloadData();
    }

    typename Node::Nodes nodesAt(const QList<ItemPath>& items) const
    {
        typename Node::Nodes nodes;
        for (const ItemPath& item : items)
            nodes.push_back(&nodeAt(item));
        return nodes;
    }

    // The only check for a missing tree: reporting no children means there are no items to ask
    // cell() about.
    int numberOfChildren(const ItemPath& item) const override { return tree_ ? nodeAt(item).numberOfChildren() : 0; }

    Cell cell(const ItemPath& item, const TableColumn&) const override
    {
        const Data& content = nodeAt(item).nodeData();
        return {.text = content.name(), .emphasis = content.isLeaf() ? Cell::Emphasis::Normal : Cell::Emphasis::Strong};
    }

private:
    // Needs a tree. The path {2, 0} leads to the first child of the root's third child, and an
    // empty path to the root.
    Node& nodeAt(const ItemPath& item) const
    {
        Node* node = tree_.get();
        for (const int position : item)
            node = &node->childAtIndex(position);
        return *node;
    }

    std::unique_ptr<Node> tree_;
};

// Keeps the order of the nodes, and repeats a name that several of them share.
template <class Data>
QStringList namesOf(const std::vector<TreeNode<Data>*>& nodes)
{
    QStringList names;
    for (const TreeNode<Data>* node : nodes)
        names += node->nodeData().name();
    return names;
}

} // namespace fenlock
