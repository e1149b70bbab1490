#pragma once

#include "model/records/Wire.h"

namespace fenlock {

enum class RuleFlag : quint32 {
    /// Set: from this computer to the rule's network. Clear: from that network to this computer.
    NetworkIsDestination = 0x01,
    Active = 0x02,
    Log = 0x04,
    Allow = 0x08,
    /// Evaluation goes on after a match.
    Continue = 0x20,
};

enum class ExpirationMode : quint8 { Never, Remove, Disable };

struct FLRule {
    Bits<RuleFlag> flags;
    /// Indexes into the warehouse. They come from outside: look them up with `at`.
    quint16 network = 0;
    quint16 service = 0;
    quint16 interface = 0;
    ExpirationMode expirationMode = ExpirationMode::Never;
    qint32 expirationDate = 0;
    FixedText<128> name;

    bool operator==(const FLRule&) const = default;
};

void layout(auto& wire, RecordOf<FLRule> auto& rule)
{
    if (wire.isFull())
        wire(rule.name, rule.expirationDate, rule.expirationMode);
    wire(rule.flags, rule.network, rule.service, rule.interface);
}

struct FLFirewall {
    /// In the order of evaluation.
    RecordList<FLRule> rules;
    FixedText<256> name;

    bool operator==(const FLFirewall&) const = default;
};

void layout(auto& wire, RecordOf<FLFirewall> auto& firewall)
{
    if (wire.isFull())
        wire(firewall.name);
    wire(firewall.rules);
}

/// The rule sets of the five predefined firewall modes.
using PredefinedFirewalls = std::array<FLFirewall, 5>;

/// Unlike other lists, a firewall appends at an index above its count.
inline bool FLFirewallInsertRuleAtIndex(FLFirewall& firewall, const FLRule& rule, int index)
{
    return firewall.rules.insertAtIndex(rule, qMin(index, firewall.rules.count()));
}

} // namespace fenlock
