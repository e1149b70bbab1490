#include "firewall/assistant/FLRuleProcessEngine.h"

#include "firewall/rules/list/RuleEdits.h"
#include "model/records/Predefined.h"
#include "platform/Clock.h"
#include "platform/SystemLog.h"
#include "platform/Text.h"

#include <limits>

namespace fenlock {
namespace {

constexpr qint64 secondsPerDay = 24 * 60 * 60;

std::vector<FLRuleProcessEngine::PickItem> sortedByName(std::vector<FLRuleProcessEngine::PickItem> items)
{
    std::ranges::stable_sort(items, [](const auto& left, const auto& right) {
        return QString::compare(left.name, right.name, Qt::CaseInsensitive) < 0;
    });
    return items;
}

bool isNameTaken(const FLFirewall& firewall, const FixedText<128>& name)
{
    return std::ranges::any_of(firewall.rules, [&](const FLRule& rule) { return rule.name == name; });
}

} // namespace

FLRuleProcessEngine::FLRuleProcessEngine(RecordCache& records, std::function<bool()> bound)
    : records_(records), bound_(std::move(bound))
{
    clear();
}

void FLRuleProcessEngine::clear()
{
    ruleName.clear();
    allow = true;
    network = Anywhere;
    networkIndex = 0;
    service = AllServices;
    serviceIndex = 0;
    initier = ThisComputer;
    expiration = ExpirationMode::Never;
    log = false;
    disable = false;
    reverse = false;
    date = QDateTime::fromSecsSinceEpoch(currentTime() + secondsPerDay);

    // The fixed choices are not offered again in the lists.
    const FLNAndSWarehouse& warehouse = *records_.gWarehouse;
    std::vector<PickItem> networks;
    for (int index = 0; index < warehouse.networks.count(); ++index) {
        const FLNetwork& each = warehouse.networks[index];
        if (!each.flags.has(ObjectFlag::Predefined))
            networks.push_back({each.name.toString(), quint16(index)});
    }
    std::vector<PickItem> services;
    for (int index = 1; index < warehouse.services.count(); ++index) {
        if (index != PredefinedService::Web)
            services.push_back({warehouse.services[index].name.toString(), quint16(index)});
    }
    networkArray_ = sortedByName(std::move(networks));
    serviceArray_ = sortedByName(std::move(services));
}

std::optional<quint16> FLRuleProcessEngine::networkOfRule() const
{
    switch (network) {
    case Anywhere:
        return PredefinedNetwork::Any;
    case LocalNetwork:
        return PredefinedNetwork::LocalNetwork;
    case Internet:
        return PredefinedNetwork::Internet;
    }
    if (networkIndex < 0 || networkIndex >= std::ssize(networkArray_))
        return {};
    return networkArray_[size_t(networkIndex)].index;
}

std::optional<quint16> FLRuleProcessEngine::serviceOfRule() const
{
    switch (service) {
    case AllServices:
        return PredefinedService::Any;
    case Web:
        return PredefinedService::Web;
    }
    if (serviceIndex < 0 || serviceIndex >= std::ssize(serviceArray_))
        return {};
    return serviceArray_[size_t(serviceIndex)].index;
}

void FLRuleProcessEngine::endProcess()
{
    if (!bound_())
        return;
    FLFirewall& firewall = *records_.gFirewall;
    FLNAndSWarehouse& warehouse = *records_.gWarehouse;
    const std::optional<quint16> networkIndexOfRule = networkOfRule();
    const std::optional<quint16> serviceIndexOfRule = serviceOfRule();
    // The warehouse may have been fetched anew while the assistant was open.
    if (!networkIndexOfRule || !serviceIndexOfRule || !warehouse.networks.at(*networkIndexOfRule) ||
        !warehouse.services.at(*serviceIndexOfRule))
        return systemLog("The rule assistant's network or service no longer exists; no rule was made");

    FLRule rule{.network = *networkIndexOfRule,
                .service = *serviceIndexOfRule,
                .interface = PredefinedInterface::Any,
                .expirationMode = expiration,
                .name = ruleName};
    rule.flags.set(RuleFlag::Active, !disable);
    rule.flags.set(RuleFlag::Log, log);
    rule.flags.set(RuleFlag::Allow, allow);
    rule.flags.set(RuleFlag::NetworkIsDestination, initier == ThisComputer);
    if (expiration != ExpirationMode::Never) {
        // The field is signed and 32 bits wide, which ends in January 2038.
        constexpr qint64 lowest = std::numeric_limits<qint32>::min();
        constexpr qint64 highest = std::numeric_limits<qint32>::max();
        rule.expirationDate = qint32(std::clamp(date.toSecsSinceEpoch(), lowest, highest));
    }

    if (!firewall.rules.insertAtIndex(rule, 0))
        return systemLog("The firewall is full; the rule assistant made no rule");
    countRule(warehouse, rule);
    if (reverse) {
        FLRule& reversed = firewall.rules[0];
        reversed.flags.set(RuleFlag::NetworkIsDestination, initier != ThisComputer);
        reversed.name = reversedRuleName(rule.name, text(" Inv", "Assistant"), firewall);
        if (firewall.rules.insertAtIndex(rule, 1))
            countRule(warehouse, rule);
    }
    records_.MPSetFirewall();
    records_.MPSetWarehouse();
}

FixedText<128> reversedRuleName(const FixedText<128>& name, const QString& suffix, const FLFirewall& firewall)
{
    const QString plain = name.toString();
    for (int number = 1; number <= RecordList<FLRule>::maxCount; ++number) {
        const QString ending = number == 1 ? suffix : suffix + ' ' + QString::number(number);
        const qsizetype room = FixedText<128>::maxBytes - ending.toUtf8().size();
        const FixedText<128> candidate(QString::fromUtf8(utf8Prefix(plain, std::max<qsizetype>(room, 0))) + ending);
        if (!isNameTaken(firewall, candidate))
            return candidate;
    }
    return name;
}

} // namespace fenlock
