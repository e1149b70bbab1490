/*
 * Builds and edits the tree of browsers and their domains, and answers questions about chosen
 * nodes. A domain node holds no cookies itself: it shares its browser and finds its CookieDomain
 * through an index into that browser's array. Node order and array order must therefore stay
 * equal, which insertBrowser sets up and removeDomains restores. browsersOf turns a mix of browser
 * and domain nodes into the browser nodes that storeProblems needs.
 */
#include "protection/cookies/browsers/FLCookieTree.h"

namespace fenlock {
namespace {

using Type = FLCookieNode::Type;

void insertBrowser(FLCookieTree& root, const std::shared_ptr<CookieBrowser>& browser, int position)
{
    FLCookieTree& node = root.insertChild({Type::Browser, browser}, position);
    for (int index = 0; index < std::ssize(browser->array.domains); ++index)
        node.appendChild({Type::Domain, browser, index});
}

void rebuildChildrenIndex(FLCookieTree& browserNode)
{
    for (int index = 0; index < browserNode.numberOfChildren(); ++index)
        browserNode.childAtIndex(index).nodeData().index = index;
}

} // namespace

std::unique_ptr<FLCookieTree> buildTreeWithBrowsers(const CookieBrowsers& browsers)
{
    auto root = std::make_unique<FLCookieTree>();
    for (const auto& browser : browsers)
        insertBrowser(*root, browser, root->numberOfChildren());
    return root;
}

void replaceBrowserNodeWithBrowsers(FLCookieTree& root, const CookieBrowsers& browsers)
{
    for (const auto& browser : browsers) {
        // Taken anew on each pass, since the one before changed the children. With three children
        // and a match at 1, the new node enters at 1 after the old one is gone; without a match
        // the position is 3, the last place.
        const FLCookieTree::Nodes nodes = root.children();
        const auto old = std::ranges::find(nodes, browser->name, [](auto* node) { return node->nodeData().name(); });
        if (old != nodes.end())
            root.removeChildren({*old});
        insertBrowser(root, browser, int(old - nodes.begin()));
    }
}

void removeDomains(FLCookieTree& browserNode, const FLCookieTree::Nodes& leaves)
{
    // The order matters: the leaves that stay need their old indexes until their domains are moved
    // out. Removing B from A, B, C moves out entries 0 and 2, and only then does C's index fall
    // from 2 to 1.
    browserNode.removeChildren(leaves);
    std::vector<CookieDomain> remaining;
    for (const FLCookieTree* leaf : browserNode.children())
        remaining.push_back(std::move(leaf->nodeData().domain()));
    browserNode.nodeData().browser->array.domains = std::move(remaining);
    rebuildChildrenIndex(browserNode);
}

FLCookieTree::Nodes browsersOf(const FLCookieTree::Nodes& nodes)
{
    FLCookieTree::Nodes browsers;
    for (FLCookieTree* node : nodes) {
        FLCookieTree* browser = node->nodeData().isLeaf() ? node->nodeParent() : node;
        if (std::ranges::find(browsers, browser) == browsers.end())
            browsers.push_back(browser);
    }
    return browsers;
}

CookieCounts countCookies(const FLCookieTree::Nodes& nodes)
{
    CookieCounts total;
    for (const FLCookieTree* node : nodes) {
        const FLCookieNode& data = node->nodeData();
        const CookieCounts counts =
            data.isLeaf() ? CookieCounts{1, std::ssize(data.domain().cookies)} : countCookies(node->children());
        total.domains += counts.domains;
        total.cookies += counts.cookies;
    }
    return total;
}

std::vector<StoreProblem> storeProblems(const FLCookieTree::Nodes& browsers)
{
    std::vector<StoreProblem> problems;
    for (const FLCookieTree* node : browsers) {
        const CookieBrowser& browser = *node->nodeData().browser;
        const std::optional<QString> unreadable = browser.store.problem();
        // A read problem hides a write problem, so a store yields at most one entry.
        if (const std::optional<QString> problem = unreadable ? unreadable : browser.store.writeProblem())
            problems.push_back({browser.name, browser.store.path(), *problem, unreadable.has_value()});
    }
    return problems;
}

} // namespace fenlock
