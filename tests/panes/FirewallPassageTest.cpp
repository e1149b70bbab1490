/*
 * Tests the check made before a pane uses the network: first what the daemon reports for an
 * address and a port, then how a blocked result is told to the user.
 */
#include "panes/FirewallPassage.h"

#include "support/Testing.h"
#include "support/standin/Standin.h"
#include "support/widgets/Prompts.h"

namespace fenlock {
namespace {

using namespace test;

TEST(FirewallPassage, TheDaemonIsAskedAboutTheFirstAddressOnThePort)
{
    const Standin standin;
    const RecordCache records;
    FLStopList blocked;
    blocked.items.add({.address = 0xCB007109});
    standin.client().FLMPSetStopList(blocked);

    EXPECT_EQ(firewallPassage(records, {0xCB007109, 0xCB007101}, 43), Passage::PortBlocked);
    // The same two addresses in the other order: the blocked one is now second and is not asked
    // about.
    EXPECT_EQ(firewallPassage(records, {0xCB007101, 0xCB007109}, 43), Passage::Open);
    EXPECT_EQ(firewallPassage(records, {0xCB007109}), Passage::Open) << "without a port only DNS could be asked about";
}

TEST(FirewallPassage, OnlyABlockedPassageBeepsAndSaysWhy)
{
    Prompts prompts;
    QWidget window;
    window.show();
    const PassageRefusal refusal{"Let DNS out.", "The port is blocked.", "Let the port out."};
    EXPECT_TRUE(mayPass(&window, Passage::Open, refusal));
    // Having no address is not a block, so it passes without an alert and is left to the caller.
    EXPECT_TRUE(mayPass(&window, Passage::NoAddress, refusal));

    // A DNS block has a fixed title and takes just its advice from the refusal; a port block takes
    // both texts from it.
    const std::pair<Passage, Alert> blocked[] = {
        {Passage::DnsBlocked,
         {"The Fenlock Firewall rules settings is currently blocking the DNS service.", "Let DNS out."}},
        {Passage::PortBlocked, {"The port is blocked.", "Let the port out."}},
    };
    for (const auto& [passage, alert] : blocked) {
        prompts.answer(alert.title);
        EXPECT_FALSE(mayPass(&window, passage, refusal));
        prompts.wait();
        EXPECT_EQ(prompts.lastAlert().message, alert.message);
    }
    // One beep for each blocked passage and none for the two that passed.
    EXPECT_EQ(prompts.takeBeeps(), 2);
}

} // namespace
} // namespace fenlock
