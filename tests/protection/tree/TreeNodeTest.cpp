/*
 * Builds small trees and checks sorting at every level and the reduction of a node list to its
 * topmost members.
 */
#include "protection/tree/TreeNode.h"

#include "support/Testing.h"

namespace fenlock {
namespace {

struct Letter {
    char letter = '-';

    std::weak_ordering compare(const Letter& other) const { return letter <=> other.letter; }
    QString description() const { return QChar(letter); }
};

using Node = TreeNode<Letter>;

TEST(TreeNode, SortsEveryLevelByItsData)
{
    Node root;
    Node& b = root.appendChild({'b'});
    // The reference b is used again after this append and after the sort, so nodes must keep their
    // address.
    root.appendChild({'a'});
    b.appendChild({'z'});
    b.appendChild({'y'});

    root.recursiveSortChildren();

    EXPECT_EQ(root.indexOfChild(&b), 1);
    EXPECT_EQ(b.childAtIndex(0).description(), "{y}");
}

TEST(TreeNode, NodesThatAllClaimToComeFirstKeepTheirOrder)
{
    TreeNode<TreeNodeData> root;
    for (int count = 0; count < 100; ++count)
        root.appendChild({});
    // Such a comparison is no valid ordering, and std::sort promises nothing for it, so the sort
    // must cope by itself.
    const auto before = root.children();

    root.recursiveSortChildren();

    EXPECT_EQ(root.children(), before);
}

TEST(TreeNode, TheCoverClimbsOnlyThroughListedParents)
{
    Node root;
    Node* g = &root.appendChild({'g'});
    Node* p = &g->appendChild({'p'});
    Node* c = &p->appendChild({'c'});

    // The order of the list matters. With p missing, {c, g} keeps both, but in {g, c} the cover
    // already has g when c is looked at, so c is dropped.
    const std::pair<Node::Nodes, Node::Nodes> cases[] = {
        {{p, c}, {p}}, {{c, p}, {p}}, {{c, g}, {c, g}}, {{g, c}, {g}}, {{c, c}, {c}}, {{c, g, p}, {g}}, {{}, {}}};
    for (const auto& [nodes, cover] : cases)
        EXPECT_EQ(Node::minimumNodeCoverFromNodesInArray(nodes), cover);
}

} // namespace
} // namespace fenlock
