#pragma once

#include "firewall/rules/FLGeneralController.h"
#include "model/records/Predefined.h"

#include "support/panes/PaneTest.h"
#include "support/widgets/Lists.h"

namespace fenlock::test {

class RulesPaneTest : public PaneTest<FLGeneralController> {
protected:
    using PaneTest::PaneTest;

    static constexpr quint16 local = PredefinedNetwork::LocalNetwork;
    static constexpr quint16 internet = PredefinedNetwork::Internet;
    static constexpr quint16 anyNetwork = PredefinedNetwork::Any;
    static constexpr quint16 web = PredefinedService::Web;
    static constexpr quint16 ssh = PredefinedService::Ssh;

    /// An active rule from `network` to this computer.
    static FLRule rule(const char* name, quint16 network = local, quint16 service = web, bool allows = true)
    {
        FLRule made{.flags = RuleFlag::Active, .network = network, .service = service, .name = name};
        made.flags.set(RuleFlag::Allow, allows);
        return made;
    }

    /// The daemon holds these rules, with their use counts, and the mode; then the pane opens.
    void start(const RecordList<FLRule>& rules, FirewallMode mode = FirewallMode::Customized)
    {
        FLNAndSWarehouse warehouse = standin.get(&DaemonClient::FLMPGetWarehouse);
        for (const FLRule& each : rules) {
            ++warehouse.networks[each.network].useCount;
            ++warehouse.services[each.service].useCount;
        }
        daemon.FLMPSetWarehouse(warehouse);
        daemon.FLMPSetFirewall({rules, "Custom"});
        FLSettings settings = standin.get(&DaemonClient::FLMPGetSettings);
        settings.firewallMode = mode;
        daemon.FLMPSetSettings(settings);
        standin.sync();
        open();
    }

    FLTableView& table() { return find<FLTableView>(view(), "IBarray_"); }
    QStringList shownNames() { return columnTexts(table(), "Name"); }
    bool isEnabled(const char* name) { return find(view(), name).isEnabled(); }

    /// What the daemon holds once it has handled every request, and its echo has been heard.
    FLFirewall stored()
    {
        standin.sync();
        return standin.get(&DaemonClient::FLMPGetFirewall);
    }
    QStringList storedNames()
    {
        QStringList names;
        for (const FLRule& each : stored().rules)
            names << each.name.toString();
        return names;
    }
    FLNAndSWarehouse storedWarehouse() { return standin.get(&DaemonClient::FLMPGetWarehouse); }
    FirewallMode storedMode() { return standin.get(&DaemonClient::FLMPGetSettings).firewallMode; }

    /// Another front end changes the firewall; returns once the pane has fetched it.
    void changeFromOutside(const RecordList<FLRule>& rules)
    {
        const quint64 before = context.records.gFirewall.generation();
        daemon.FLMPSetFirewall({rules, "Custom"});
        EXPECT_TRUE(waitUntil([&] { return context.records.gFirewall.generation() != before; }));
    }

    /// Drives the rule editor, which must be closed by `drive`.
    void edit(const std::function<void(QDialog&)>& drive) { prompts.handle("Rule", drive); }
};

} // namespace fenlock::test
