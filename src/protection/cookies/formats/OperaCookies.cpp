#include "protection/cookies/formats/OperaCookies.h"

#include "protection/cookies/formats/OperaFile.h"

#include <algorithm>
#include <map>

namespace fenlock {
namespace {

void buildOperaCookies(std::vector<Cookie>& cookies, FLOperaPathComponentNode& node, const QString& path)
{
    for (Cookie& cookie : node.cookies) {
        if (!path.isEmpty())
            cookie.path = path;
        cookie.secure = cookie.browserOptions.contains(char(OperaTag::SecureFlag));
        cookies.push_back(std::move(cookie));
    }
    for (FLOperaPathComponentNode& child : node.children)
        buildOperaCookies(cookies, child, path + '/' + child.name);
}

/// The first and the third filter pass down to the subdomains that set none; the second does not.
OperaFilters inherit(const OperaFilters& own, const OperaFilters& inherited)
{
    return {own.filter1 ? own.filter1 : inherited.filter1, own.filter2, own.filter3 ? own.filter3 : inherited.filter3};
}

void buildOperaCookies(CookieModel& model, FLOperaDomainNode& node, const CookieDomain& parent)
{
    const CookieDomain domain{.domain = parent.domain.isEmpty() ? node.name : node.name + '.' + parent.domain,
                              .niamod = parent.niamod + QStringList{node.name},
                              .filters = inherit(node.filters, parent.filters)};
    if (!node.pathTree.isEmpty())
        buildOperaCookies(model.domains.emplace_back(domain).cookies, node.pathTree, {});
    for (FLOperaDomainNode& child : node.children)
        buildOperaCookies(model, child, domain);
}

/// The items ordered by a text, without regard to case. The model's own order must stay: its tree counts on it.
template <class Item>
std::vector<const Item*> sortedBy(const std::vector<Item>& items, const auto& textOf)
{
    std::vector<std::pair<QString, const Item*>> keyed;
    for (const Item& item : items)
        keyed.emplace_back(std::invoke(textOf, item).toCaseFolded(), &item);
    std::ranges::sort(keyed); // Equal texts are ordered by address, which keeps them as they were.

    std::vector<const Item*> sorted;
    for (const auto& [key, item] : keyed)
        sorted.push_back(item);
    return sorted;
}

/// Finds a child by its name without a walk over the siblings, of which "com" may have many thousands.
template <class Node>
class ChildIndex {
public:
    /// The child, appended if it was missing, and whether it was.
    std::pair<Node*, bool> child(Node& parent, const QString& name)
    {
        const auto [place, isNew] = children_.try_emplace({&parent, name});
        if (isNew)
            place->second = &parent.children.emplace_back(Node{.name = name});
        return {place->second, isNew};
    }

private:
    std::map<std::pair<const Node*, QString>, Node*> children_;
};

/// Merges domains, given in the order of their reversed names, into one tree.
class OperaTreeBuilder {
public:
    explicit OperaTreeBuilder(OperaFile& file) : topLevel_(file.domains) {}

    Result<> expandDomainTree(const CookieDomain& domain)
    {
        const QString lastLabel = domain.niamod.value(0);
        bool isNew = topLevel_.empty() || topLevel_.back().name != lastLabel;
        FLOperaDomainNode* node =
            isNew ? &topLevel_.emplace_back(FLOperaDomainNode{.name = lastLabel}) : &topLevel_.back();
        for (const QString& label : domain.niamod.mid(1))
            std::tie(node, isNew) = labels_.child(*node, label);
        if (isNew)
            node->filters = domain.filters;

        for (const Cookie* cookie : sortedBy(domain.cookies, &Cookie::effectivePath)) {
            if (Result<> added = expandPathComponentTree(node->pathTree, *cookie); !added)
                return added;
        }
        return {};
    }

private:
    Result<> expandPathComponentTree(FLOperaPathComponentNode& root, const Cookie& cookie)
    {
        const QStringList components = cookie.effectivePath().split('/', Qt::SkipEmptyParts);
        if (components.size() > operaDepthLimit)
            return Error{"A cookie's path has too many parts"};
        FLOperaPathComponentNode* node = &root;
        for (const QString& component : components)
            node = components_.child(*node, component).first;
        node->cookies.push_front(cookie); // Reading reverses them again.
        return {};
    }

    std::list<FLOperaDomainNode>& topLevel_;
    ChildIndex<FLOperaDomainNode> labels_;
    ChildIndex<FLOperaPathComponentNode> components_;
};

} // namespace

Result<CookieModel> readOperaCookies(const QByteArray& bytes)
{
    Result<OperaFile> file = parseOperaFile(bytes);
    if (!file)
        return file.error();
    CookieModel model{.fileLengths = file->lengths};
    for (FLOperaDomainNode& node : file->domains)
        buildOperaCookies(model, node, {});
    return model;
}

Result<QByteArray> writeOperaCookies(const CookieModel& model)
{
    OperaFile file{.lengths = model.fileLengths};
    OperaTreeBuilder builder(file);
    const auto reversedName = [](const CookieDomain& domain) { return domain.niamod.join('.'); };
    for (const CookieDomain* domain : sortedBy(model.domains, reversedName)) {
        if (const Result<> added = builder.expandDomainTree(*domain); !added)
            return added.error();
    }
    return serializeOperaFile(file);
}

} // namespace fenlock
