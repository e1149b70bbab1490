/*
 * Finds and clears out rules and hosts whose end date has come. findExpired() only reports which
 * lists are affected, and applyExpiry() changes them; both use the same test, so they agree for
 * the same `now`.
 */
#include "standin/state/Expiry.h"

namespace fenlock::standin {
namespace {

struct IsDue {
    qint64 now;

    bool operator()(const FLRule& rule) const
    {
        const bool expires =
            rule.expirationMode == ExpirationMode::Remove || rule.expirationMode == ExpirationMode::Disable;
        // A date equal to `now` already counts as due. Rules in other modes never expire, whatever
        // their date.
        return expires && rule.expirationDate <= now;
    }

    bool operator()(const auto& host) const { return host.endDate != permanentHost && host.endDate <= now; }
};

} // namespace

Expired findExpired(const Configuration& configuration, qint64 now)
{
    const IsDue isDue{now};
    return {.rules = std::ranges::any_of(configuration.firewall.rules, isDue),
            .stoppedHosts = std::ranges::any_of(configuration.stopList.items, isDue),
            .trustedHosts = std::ranges::any_of(configuration.friendList.items, isDue)};
}

void applyExpiry(Configuration& configuration, qint64 now)
{
    const IsDue isDue{now};
    // This pass must come before the removal: setting the mode to Never makes a disabled rule no
    // longer due, so removeIf() below keeps it.
    for (FLRule& rule : configuration.firewall.rules) {
        if (isDue(rule) && rule.expirationMode == ExpirationMode::Disable) {
            rule.flags.set(RuleFlag::Active, false);
            rule.expirationMode = ExpirationMode::Never;
        }
    }
    configuration.firewall.rules.removeIf(isDue);
    configuration.stopList.items.removeIf(isDue);
    configuration.friendList.items.removeIf(isDue);
}

} // namespace fenlock::standin
