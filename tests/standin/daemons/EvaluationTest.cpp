#include "standin/Evaluation.h"
#include "model/daemon/DnsCheck.h"
#include "model/records/Predefined.h"
#include "standin/content/FirstState.h"
#include "standin/content/Notation.h"
#include "support/Testing.h"
#include "support/standin/Standin.h"

namespace fenlock::test {
namespace {

using namespace standin;
using enum Communication::Direction;
using enum FirewallMode;

constexpr quint32 neighbour = ip(192, 168, 1, 7);
constexpr quint32 stranger = ip(203, 0, 113, 9);

struct Evaluation : testing::Test {
    bool passes(Communication::Direction direction, quint32 address, quint16 port = 80) const
    {
        return allows(state, {direction, address, Protocol::TCP, port},
                      {{"lo", true, ip(127, 0, 0, 1), 0xFF000000}, {"eth0", false, ip(192, 168, 1, 2), 0xFFFFFF00}});
    }

    State state = firstState();
    // A reference into state, which must therefore be declared first. What a test changes here is
    // what passes() evaluates.
    Configuration& active = state.active();
};

TEST_F(Evaluation, ThePredefinedModesAreTrueToTheirNames)
{
    // Outgoing, incoming from the local network, incoming from elsewhere.
    const std::pair<FirewallMode, std::array<bool, 3>> cases[] = {
        {NoRestrictions, {true, true, true}},     {NoNetwork, {false, false, false}},
        {ClientLocalServer, {true, true, false}}, {ServerOnly, {false, true, true}},
        {ClientOnly, {true, false, false}},
    };
    for (const auto& [mode, expected] : cases) {
        active.settings.firewallMode = mode;
        EXPECT_EQ((std::array{passes(Outgoing, stranger), passes(Incoming, neighbour), passes(Incoming, stranger)}),
                  expected)
            << int(mode);
    }
}

TEST_F(Evaluation, TheTrustedGroupGoesBeforeTheStopListAndThatBeforeTheRules)
{
    active.stopList.items = {{.address = ip(203, 0, 113, 0), .mask = 0xFF},
                             {.address = neighbour, .flags = FLStopListItem::Flag::Disabled}};
    EXPECT_FALSE(passes(Outgoing, stranger));
    EXPECT_TRUE(passes(Outgoing, neighbour));

    // The stranger is now on both lists and the mode forbids everything, yet the friend list wins.
    active.friendList.items = {{.address = stranger}};
    active.settings.firewallMode = NoNetwork;
    EXPECT_TRUE(passes(Outgoing, stranger));
}

TEST_F(Evaluation, TheFirstMatchDecidesUnlessItSaysToGoOn)
{
    active.settings.firewallMode = Customized;
    const FLRule denyWeb = rule("", Verdict::Deny, PredefinedService::Web, Way::To, PredefinedNetwork::Internet);
    // A reference to the configuration's own rules, so the edits below take effect at once.
    auto& rules = active.firewall.rules = {denyWeb, rule("", Verdict::Allow, 0, Way::To, PredefinedNetwork::Any)};
    EXPECT_FALSE(passes(Outgoing, stranger));
    EXPECT_TRUE(passes(Outgoing, stranger, 81));
    EXPECT_TRUE(passes(Outgoing, neighbour));
    EXPECT_TRUE(passes(Incoming, stranger));

    // The denial still matches but no longer ends the search, so the later Allow decides. Once
    // that rule is inactive, the denial stands. A service that does not exist matches nothing.
    rules[0].flags.set(RuleFlag::Continue);
    EXPECT_TRUE(passes(Outgoing, stranger));
    rules[1].flags.set(RuleFlag::Active, false);
    EXPECT_FALSE(passes(Outgoing, stranger));
    rules[0].service = 999;
    EXPECT_TRUE(passes(Outgoing, stranger));
}

TEST_F(Evaluation, EachKindOfPartMatchesWhatItNames)
{
    using Type = FLNetworkPart::Type;
    active.settings.firewallMode = Customized;
    // The only rule denies whatever entries 0 of the warehouse describe, so below a refusal means
    // that the part matched.
    active.firewall.rules = {rule("", Verdict::Deny, 0, Way::To, 0)};
    state.warehouse.services[0].parts = {tcp(80, 82), udp(83)};

    // The part, an address in it, one outside.
    const std::tuple<FLNetworkPart, quint32, quint32> cases[] = {
        {{Type::OwnAddress}, ip(192, 168, 1, 2), neighbour},
        {{Type::OwnAddress}, ip(127, 0, 0, 53), stranger},
        {{Type::Address, stranger}, stranger, stranger + 1},
        {{Type::AddressWithMask, stranger, 0xFFFFFF00}, ip(203, 0, 113, 255), ip(203, 0, 114, 0)},
        {{Type::Range, neighbour, stranger}, stranger, neighbour - 1},
    };
    for (const auto& [part, inside, outside] : cases) {
        state.warehouse.networks[0].parts = {part};
        EXPECT_FALSE(passes(Outgoing, inside, 82));
        EXPECT_TRUE(passes(Outgoing, inside, 83));
        EXPECT_TRUE(passes(Outgoing, outside));
    }

    // The range of the last case is still in place and holds the stranger, so the interface alone
    // decides: eth with unit 0 is eth0, unit 1 is not.
    state.warehouse.interfaces[0].parts = {{FLInterfacePart::Kind::Named, "eth", 0}};
    EXPECT_FALSE(passes(Outgoing, stranger));
    state.warehouse.interfaces[0].parts[0].unit = 1;
    EXPECT_TRUE(passes(Outgoing, stranger));
}

TEST(DnsCheck, FailsWithoutNetworkAndPassesInTheClientModes)
{
    const Standin standin;
    const RecordCache records;
    for (const FirewallMode mode : {NoNetwork, ClientOnly, ClientLocalServer}) {
        standin.client().FLMPSetSettings({.firewallMode = mode});
        EXPECT_EQ(TAFirewallCheckDNSCommunication(records, {stranger}), mode != NoNetwork);
    }
}

} // namespace
} // namespace fenlock::test
