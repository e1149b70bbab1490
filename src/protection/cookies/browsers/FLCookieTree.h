#pragma once

#include "protection/cookies/browsers/CookieBrowser.h"
#include "protection/tree/TreeNode.h"

namespace fenlock {

/// The root, a browser, or one of a browser's domains. Cookies are not nodes.
struct FLCookieNode {
    enum class Type { Root, Browser, Domain };

    Type type = Type::Root;
    std::shared_ptr<CookieBrowser> browser;
    int index = 0; ///< A domain's position, both in the browser's array and among its siblings.

    bool isLeaf() const { return type == Type::Domain; }
    CookieDomain& domain() const { return browser->array.domains.at(size_t(index)); }
    QString name() const { return isLeaf() ? domain().domain : browser ? browser->name : QString(); }
};

using FLCookieTree = TreeNode<FLCookieNode>;

std::unique_ptr<FLCookieTree> buildTreeWithBrowsers(const CookieBrowsers& browsers);

/// Each browser takes the place of the one of the same name, or else comes last.
void replaceBrowserNodeWithBrowsers(FLCookieTree& root, const CookieBrowsers& browsers);

/// Removes leaves of one browser together with their domains, and renumbers those that remain.
void removeDomains(FLCookieTree& browserNode, const FLCookieTree::Nodes& leaves);

/// The browser nodes that the nodes are or belong to, each once, in order.
FLCookieTree::Nodes browsersOf(const FLCookieTree::Nodes& nodes);

struct CookieCounts {
    qsizetype domains = 0;
    qsizetype cookies = 0;
};

/// What lies in the browsers or domains given.
CookieCounts countCookies(const FLCookieTree::Nodes& nodes);

struct StoreProblem {
    QString browser;
    QString path;
    QString message; ///< which names the path
    bool unreadable = false;
};

/// Why the stores of these browsers could not be read, or a change to them could not be saved now: one for each store
/// that has a problem, in the order of the browsers.
std::vector<StoreProblem> storeProblems(const FLCookieTree::Nodes& browsers);

} // namespace fenlock
