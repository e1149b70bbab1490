#pragma once

#include "protection/cleaning/host/CleaningPlugIn.h"
#include "protection/tree/TreeNode.h"

namespace fenlock {

/// The root, a kind of cleaning (one for each plug-in), or a browser under its kind.
struct FLCleaningTreeNode {
    enum class Type { Root, Kind, Browser };

    Type type = Type::Root;
    std::shared_ptr<const CleaningPlugIn> plugIn;
    QString browser;

    bool isLeaf() const { return type == Type::Browser; }
    QString name() const;
};

using FLCleaningTree = TreeNode<FLCleaningTreeNode>;

/// Each kind lists those of its browsers that are installed.
std::unique_ptr<FLCleaningTree> buildWithBundleArray(const CleaningPlugIns& plugIns);

} // namespace fenlock
