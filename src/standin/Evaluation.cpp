/*
 * Answers whether a communication would pass, from the state and the machine's addresses that the
 * caller hands in. allows() takes the firewall of the current mode and walks its rules; applies()
 * checks one rule by its flags and by the three warehouse objects it names, and the matches()
 * overloads check one part of such an object. Nothing here changes the state.
 */
#include "standin/Evaluation.h"

#include "standin/content/PredefinedFirewalls.h"

namespace fenlock::standin {
namespace {

using std::ranges::any_of;
using OwnAddresses = std::vector<InterfaceAddress>;

bool inSubnet(quint32 address, quint32 network, quint32 netmask)
{
    return (address & netmask) == (network & netmask);
}

bool matches(const FLNetworkPart& part, const Communication& communication, const OwnAddresses& own)
{
    using enum FLNetworkPart::Type;
    const quint32 address = communication.address;
    switch (part.type) {
    case Any:
        return true;
    case OwnAddress:
        return any_of(own, [&](const InterfaceAddress& each) {
            return each.loopback ? inSubnet(address, each.address, each.netmask) : address == each.address;
        });
    case OwnNetwork:
        return any_of(own, [&](const InterfaceAddress& each) { return inSubnet(address, each.address, each.netmask); });
    case Address:
        return address == part.first;
    case AddressWithMask:
        return inSubnet(address, part.first, part.second);
    case Range:
        return address >= part.first && address <= part.second;
    }
    return false;
}

bool matches(const FLServicePart& part, const Communication& communication, const OwnAddresses&)
{
    using enum FLServicePart::Mode;
    // A part for any protocol matches whatever mode and ports it holds.
    if (part.protocol == Protocol::Any)
        return true;
    if (part.protocol != communication.protocol)
        return false;
    return part.mode == Any || (part.mode == Single && communication.port == part.first) ||
           (part.mode == Interval && communication.port >= part.first && communication.port <= part.second);
}

/// The question names no interface, so every one that has an address is taken to carry it.
bool matches(const FLInterfacePart& part, const Communication&, const OwnAddresses& own)
{
    const QString name = part.name.toString() + QString::number(part.unit);
    return part.kind == FLInterfacePart::Kind::Any ||
           any_of(own, [&](const InterfaceAddress& each) { return each.name == name; });
}

bool applies(const FLRule& rule, const FLNAndSWarehouse& warehouse, const Communication& communication,
             const OwnAddresses& own)
{
    // One matching part is enough. An empty slot in the warehouse, or an object without parts,
    // matches nothing, so a rule that names it does not apply.
    const auto anyPartMatches = [&](const auto* object) {
        return object && any_of(object->parts, [&](const auto& part) { return matches(part, communication, own); });
    };
    const bool outgoing = communication.direction == Communication::Direction::Outgoing;
    return rule.flags.has(RuleFlag::Active) && rule.flags.has(RuleFlag::NetworkIsDestination) == outgoing &&
           anyPartMatches(warehouse.networks.at(rule.network)) && anyPartMatches(warehouse.services.at(rule.service)) &&
           anyPartMatches(warehouse.interfaces.at(rule.interface));
}

FLFirewall firewallInForce(const Configuration& configuration)
{
    const FirewallMode mode = configuration.settings.firewallMode;
    return mode == FirewallMode::Customized ? configuration.firewall : predefinedFirewall(mode).value_or(FLFirewall());
}

} // namespace

bool allows(const State& state, const Communication& communication, const OwnAddresses& own)
{
    const Configuration& configuration = state.active();
    if (any_of(configuration.friendList.items, [&](const auto& host) { return covers(host, communication.address); }))
        return true;
    if (FLStopListIsIPv4AddressBlockeByStopList(configuration.stopList, communication.address))
        return false;

    bool allowed = true;
    const FLFirewall firewall = firewallInForce(configuration);
    for (const FLRule& rule : firewall.rules) {
        if (!applies(rule, state.warehouse, communication, own))
            continue;
        // Continue makes a verdict provisional: if rule 1 denies with it and rule 3 allows without
        // it, the answer is yes and rule 4 is not looked at. If rule 1 is the sole match, its
        // denial stands.
        allowed = rule.flags.has(RuleFlag::Allow);
        if (!rule.flags.has(RuleFlag::Continue))
            break;
    }
    return allowed;
}

} // namespace fenlock::standin
