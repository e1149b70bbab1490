#include "protection/cleaning/host/FLCleaningTree.h"

#include "platform/Desktop.h"

namespace fenlock {
namespace {

using Type = FLCleaningTreeNode::Type;

void buildKindWithParent(FLCleaningTree& kind)
{
    const auto& plugIn = kind.nodeData().plugIn;
    for (const QString& browser : plugIn->browsers) {
        if (findApplication(browser))
            kind.appendChild({Type::Browser, plugIn, browser});
    }
}

} // namespace

QString FLCleaningTreeNode::name() const
{
    return type == Type::Kind ? plugIn->bundle.localizedString("Kind") : browser;
}

std::unique_ptr<FLCleaningTree> buildWithBundleArray(const CleaningPlugIns& plugIns)
{
    auto root = std::make_unique<FLCleaningTree>();
    for (const auto& plugIn : plugIns)
        buildKindWithParent(root->appendChild({Type::Kind, plugIn}));
    return root;
}

} // namespace fenlock
