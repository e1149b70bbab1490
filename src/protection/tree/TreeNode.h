#pragma once

#include <QSet>
#include <QString>

#include <algorithm>
#include <compare>
#include <memory>
#include <optional>
#include <vector>

namespace fenlock {

/// A base for node data without an order of its own: it claims to come before every other.
struct TreeNodeData {
    std::weak_ordering compare(const TreeNodeData&) const { return std::weak_ordering::less; }
};

/// A node of an outline: a value, and the children that it owns. A node keeps its address for life.
template <class Data>
class TreeNode {
public:
    using Nodes = std::vector<TreeNode*>;

    explicit TreeNode(Data data = {}) : nodeData_(std::move(data)) {}
    Q_DISABLE_COPY_MOVE(TreeNode)

    Data& nodeData() { return nodeData_; }
    const Data& nodeData() const { return nodeData_; }
    TreeNode* nodeParent() const { return nodeParent_; }

    int numberOfChildren() const { return int(nodeChildren_.size()); }
    TreeNode& childAtIndex(int index) const { return *nodeChildren_.at(size_t(index)); }

    /// The children as they are now; later changes don't show in the list.
    Nodes children() const
    {
        Nodes nodes(nodeChildren_.size());
        std::ranges::transform(nodeChildren_, nodes.begin(), &std::unique_ptr<TreeNode>::get);
        return nodes;
    }

    std::optional<int> indexOfChild(const TreeNode* child) const
    {
        const auto found = std::ranges::find(nodeChildren_, child, &std::unique_ptr<TreeNode>::get);
        return found == nodeChildren_.end() ? std::nullopt : std::optional(int(found - nodeChildren_.begin()));
    }

    TreeNode& insertChild(Data data, int index)
    {
        TreeNode& child = **nodeChildren_.insert(nodeChildren_.begin() + index, //
                                                 std::make_unique<TreeNode>(std::move(data)));
        child.nodeParent_ = this;
        return child;
    }

    TreeNode& appendChild(Data data) { return insertChild(std::move(data), numberOfChildren()); }

    /// Destroys those of `nodes` that are children of this node, in one pass.
    void removeChildren(const Nodes& nodes)
    {
        const QSet<TreeNode*> doomed(nodes.begin(), nodes.end());
        std::erase_if(nodeChildren_, [&](const auto& child) { return doomed.contains(child.get()); });
    }

    /// A node counts as its own descendant.
    bool isDescendantOfNode(const TreeNode* ancestor) const
    {
        return this == ancestor || (nodeParent_ && nodeParent_->isDescendantOfNode(ancestor));
    }

    bool isDescendantOfNodeInArray(const Nodes& nodes) const
    {
        return std::ranges::any_of(nodes, [this](const TreeNode* node) { return isDescendantOfNode(node); });
    }

    std::weak_ordering compare(const TreeNode& other) const { return nodeData_.compare(other.nodeData_); }

    /// Two nodes that each claim to come first count as equal, and equal nodes keep their order.
    void recursiveSortChildren()
    {
        std::ranges::stable_sort(nodeChildren_, [](const auto& first, const auto& second) {
            return std::is_lt(first->compare(*second)) && !std::is_lt(second->compare(*first));
        });
        for (const auto& child : nodeChildren_)
            child->recursiveSortChildren();
    }

    QString description() const { return '{' + nodeData_.description() + '}'; }

    /// Drops each node whose parent is listed too, or that lies below a node kept before it.
    static Nodes minimumNodeCoverFromNodesInArray(Nodes queue)
    {
        Nodes cover;
        while (!queue.empty()) {
            TreeNode* node = queue.front();
            std::erase(queue, node);
            while (node->nodeParent_ && std::erase(queue, node->nodeParent_) > 0)
                node = node->nodeParent_;
            if (!node->isDescendantOfNodeInArray(cover))
                cover.push_back(node);
        }
        return cover;
    }

private:
    TreeNode* nodeParent_ = nullptr;
    Data nodeData_;
    std::vector<std::unique_ptr<TreeNode>> nodeChildren_;
};

} // namespace fenlock
