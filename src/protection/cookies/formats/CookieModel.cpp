/*
 * Sorts a model's domains and gathers a flat list of cookies under their domains, in the order in
 * which the domains first appear.
 */
#include "protection/cookies/formats/CookieModel.h"

#include <algorithm>

namespace fenlock {
namespace {

bool compareInsensitiveDomainArray(const CookieDomain& first, const CookieDomain& second)
{
    return first.domain.compare(second.domain, Qt::CaseInsensitive) < 0;
}

} // namespace

void sortDomains(CookieModel& model)
{
    std::ranges::stable_sort(model.domains, compareInsensitiveDomainArray);
}

void DomainGrouper::add(const QString& domain, Cookie cookie)
{
    // The list's size stands for a domain not yet known, and is also the index that its new entry
    // gets.
    const size_t position = positions_.value(domain, model_.domains.size());
    if (position == model_.domains.size()) {
        positions_.insert(domain, position);
        model_.domains.push_back({.domain = domain});
    }
    model_.domains[position].cookies.push_back(std::move(cookie));
}

} // namespace fenlock
